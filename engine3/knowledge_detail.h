// Inside the three-player knowledge update: one layer of one observer seen
// through a single set of accessors, so that the trump tables (suit 5, index
// 0..21) and the suit tables (suits 1..4, ranks 1..14) share one walk.
#pragma once

#include "engine3/knowledge.h"

namespace belvorix::connaissance3 {

inline constexpr i16 kCartesParMain = 24;
inline constexpr i16 kHorsJeu = 20;
inline constexpr int kSuitAtout = 5;

// Bit of the relative player p (1 or 2) in an exclusion mask; 3 excludes both.
inline i16 Bit(int p) { return static_cast<i16>(p); }

// Adds p's bit to a mask that is not settled; never a sum, so a bit already
// there changes nothing.
inline void AjouteBit(i16& m, int p)
{
    if (m >= 0) m = static_cast<i16>(m | Bit(p));
}

// Top and bottom index of a suit: trumps 21..0 (the Excuse is 0), ranks 14..1.
inline int Haut(int s) { return s == kSuitAtout ? 21 : 14; }
inline int Bas(int s) { return s == kSuitAtout ? 0 : 1; }

// The card of suit s (5: trumps) and index k.
inline i16 CodeCarte(int s, int k) { return static_cast<i16>(s == kSuitAtout ? 57 + k : 14 * (s - 1) + k); }

// Suit (5 for trumps and the Excuse) and index of a card code 1..78.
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

// Prise or garde: the dog was shown and the taker's discard is his own.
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

// Whether the card already counts in NAT or nct. A trump that the range rule
// presumed in an unseen dog does not (its presumed mask is settled while its
// known place is still open); one put there by an exclusion keeps its bit.
bool DejaCompte(GameState& g, int o, int s, int k);

// Counts one more settled card (played or out of play) for observer o, unless
// it already counts. Call it before the presumed location changes.
void CompteRegle(GameState& g, int o, int s, int k);

// Seats observer o: iobs, tordrejeu and, for a defender, irelpreneur and
// irelpart1. Returns the taker's relative position.
i16 PlaceObservateur(GameState& g, int o);

// Relative position of a seat seen from the observer seated last.
i16 PositionRelative(const GameState& g, int siege);

// The event rules.
void DebutDeJeu(GameState& g, Connaissance3& k, int o, int a);
void PoigneeMontree(GameState& g, int o, int a);
void CarteJouee(GameState& g, Connaissance3& k, int o, int a, i16 carte);

// The deduction passes with the summaries, until nothing changes.
void Deduit(GameState& g, int o, int a);
// The summaries; sets change when an exclusion they add calls for a new pass.
void Resume(GameState& g, int o, int a, i16& change);
// The known layer against the real hands; the number of failures.
int AutoControle(GameState& g, int o);

} // namespace belvorix::connaissance3
