// Inside the five-player knowledge update: one layer of one observer seen
// through a single set of accessors, so that the trump tables (suit 5, index
// 0..21) and the suit tables (suits 1..4, ranks 1..14) share one walk.
#pragma once

#include "engine5/knowledge.h"

namespace belvorix::connaissance5 {

inline constexpr i16 kCartesParMain = 15;
inline constexpr i16 kCartesEcart = 3;
inline constexpr i16 kHorsJeu = 20;
inline constexpr int kSuitAtout = 5;

// Bit of the relative player p (1..4) in an exclusion mask.
inline i16 Bit(int p) { return static_cast<i16>(1 << (p - 1)); }

// Whether mask m excludes p; -1 (settled) excludes nobody.
inline bool Exclut(int m, int p) { return p >= 1 && p <= 4 && m >= 0 && m <= 15 && (m & Bit(p)) != 0; }

// ORs p's bit into a mask that is not settled: a bit already there changes
// nothing, and -1 never turns into a sum.
inline void AjouteBit(i16& m, int p)
{
    if (p >= 1 && p <= 4 && m >= 0) m = static_cast<i16>(m | Bit(p));
}

// Top and bottom index of a suit: trumps 21..0 (the Excuse is 0), ranks 14..1.
inline int Haut(int s) { return s == kSuitAtout ? 21 : 14; }
inline int Bas(int s) { return s == kSuitAtout ? 0 : 1; }

// The card of suit s (5: trumps) and index k.
inline i16 CodeCarte(int s, int k) { return static_cast<i16>(s == kSuitAtout ? 57 + k : 14 * (s - 1) + k); }

// Suit (5 for a trump and the Excuse) and index of a card code 1..78.
inline void IndiceCarte(int carte, int& s, int& k)
{
    if (carte >= kExcuse) {
        s = kSuitAtout;
        k = carte - 57;
    } else {
        s = (carte - 1) / 14 + 1;
        k = carte - 14 * (s - 1);
    }
}

// Prise or garde: the dog was shown and the discard is the taker's.
inline bool ChienVu(const GameState& g) { return g.icontrat == Prise || g.icontrat == Garde; }

// One observer's known or presumed layer.
struct Couche {
    GameState& g;
    int o;
    bool connue;

    i16& Lieu(int s, int k) const
    {
        if (s == kSuitAtout) return connue ? g.IAT(o, k) : g.IPAT(o, k);
        return connue ? g.ict(o, s, k) : g.ipct(o, s, k);
    }
    i16& Masque(int s, int k) const
    {
        if (s == kSuitAtout) return connue ? g.INAT(o, k) : g.IPNAT(o, k);
        return connue ? g.inct(o, s, k) : g.ipnct(o, s, k);
    }
    i16& Max(int s, int p) const
    {
        if (s == kSuitAtout) return connue ? g.NAMAX(o, p) : g.NPAMAX(o, p);
        return connue ? g.ncmax(o, s, p) : g.npcmax(o, s, p);
    }
    i16& Min(int s, int p) const
    {
        if (s == kSuitAtout) return connue ? g.NAMIN(o, p) : g.NPAMIN(o, p);
        return connue ? g.ncmin(o, s, p) : g.npcmin(o, s, p);
    }
};

// A card placed for good in both layers.
inline void PlaceDeuxCouches(GameState& g, int o, int s, int k, int lieu)
{
    for (bool connue : {true, false}) {
        const Couche c{g, o, connue};
        c.Lieu(s, k) = static_cast<i16>(lieu);
        c.Masque(s, k) = -1;
    }
}

// Counts one more settled card (played or out of play) for observer o. A card
// already settled in the presumed layer was counted when it got there, so it
// is never counted twice. Call it before the presumed location changes.
void CompteRegle(GameState& g, int o, int s, int k);

// Seats observer o: iobs, tordrejeu, irelappele, irelpreneur and irelpart1..3.
// Returns the taker's relative position.
i16 PlaceObservateur(GameState& g, int o);

// Relative position of a seat seen from the observer now seated.
i16 PositionRelative(const GameState& g, int siege);

// The event rules.
void DebutDeJeu(GameState& g, Connaissance5& k, int o, int rT);
void PoigneeMontree(GameState& g, int o, int rT);
void CarteJouee(GameState& g, Connaissance5& k, int o, int rT, i16 carte);

// The partner scores moved by a card; x is the card's record.
struct Coup;
void ScorePartenaire(const Coup& x);

// The deduction passes with the summaries, until nothing changes.
void Deduit(GameState& g, int o, int rT);
// The summary counts of one pass.
void Resume(GameState& g, int o, int rT);
// The known layer against the real hands; the number of failures.
int AutoControle(GameState& g, int o);

// One card as one observer sees it, after its trick state is recorded.
struct Coup {
    GameState& g;
    Connaissance5& k;
    int o;
    int rT;
    i16 c;
    int s = 0;             // suit, 5 for a trump and the Excuse
    int r = 0;             // rank of a plain card, index of a trump (0 the Excuse)
    int p = 0;             // relative position of its player
    bool atout = false;    // a trump, not the Excuse
    bool excuse = false;
    int s0 = 0;            // the trick's suit, once this card is recorded
    i16 ancienMaitre = 0;  // card winning the trick before this one
    bool prend = false;    // this card wins the trick so far
    int saut = 0;          // unlocated trumps between the old winner and this one

    int A() const { return g.irelappele(o); }
    bool Entame() const { return g.iposition <= 1; }
    // The players after this one in the trick.
    int Restants() const { return 5 - g.iposition; }
    int Apres(int n) const { return (p + n) % 5; }
    // Trump index of the card winning so far; 0 when it is a plain card.
    int IndiceMaitre() const { return k.tcartemaitre(o) > kExcuse ? k.tcartemaitre(o) - 57 : 0; }
    // Rank of the winner in the trick's suit; any trump is above every rank.
    int RangMaitre() const
    {
        const int m = k.tcartemaitre(o);
        if (m >= kExcuse) return 15;
        return m - 14 * (s0 - 1);
    }
    bool PreneurAJoue() const { return k.tpreneurajoue(o) == -1; }
    bool AppeleAJoue() const { return k.tappeleajoue(o) == -1; }
    // A later player who failed to follow this suit before and has not shown
    // he has no trump: he may trump over.
    bool Menace() const;
};

} // namespace belvorix::connaissance5
