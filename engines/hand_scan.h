// Scans of a hand as the decision trees read it, and safe reads of the
// per-suit knowledge tables. A hand's ncartes slots run from the highest card
// code to the lowest and a played card stays in its slot, negated; so the
// highest card of a kind is the first unplayed one met from slot 1 and the
// lowest the last one. The scans read ncartes, so they serve every player
// count.
#pragma once

#include "state/game_state.h"

namespace belvorix {

// What a scan looks for: a range of codes, optionally one suit code (the
// Excuse is of suit 5 like the trumps) and a ceiling on the card's points.
struct Genre {
    i16 codeMin = 1;
    i16 codeMax = 78;
    i16 couleur = 0;         // 1..5, 0 for any suit
    float pointsSous = 99;   // only cards worth strictly less

    // Only cards worth less than `points`.
    Genre Sous(float points) const
    {
        Genre g = *this;
        g.pointsSous = points;
        return g;
    }
};

inline Genre Toutes() { return {}; }
inline Genre DeCouleur(int s) { return {1, 78, static_cast<i16>(s), 99}; }
// Cards of plain suit s ranked above `rang` (0 gives the whole suit).
inline Genre DeCouleurAuDessus(int s, int rang)
{
    return {static_cast<i16>(14 * (s - 1) + rang + 1), 78, static_cast<i16>(s), 99};
}
// Every code above `code`: codes above 57 are the trumps, above 58 the
// trumps over the petit, above 57 + t the trumps beating trump t.
inline Genre CodesAuDessus(int code) { return {static_cast<i16>(code + 1), 78, 0, 99}; }
inline Genre AtoutsAuDessus(int t) { return CodesAuDessus(57 + t); }
// Plain cards only: neither a trump nor the Excuse.
inline Genre HorsAtout() { return {1, 56, 0, 99}; }

class Main {
public:
    Main(const GameState& g, int siege) : g_(g), siege_(siege) {}

    // The slot as stored: a card, a played card (negative) or 0.
    i16 Case(int slot) const { return g_.tmains(siege_, slot); }
    bool Tient(i16 carte) const;

    i16 PlusHaute(const Genre& genre) const;
    i16 PlusBasse(const Genre& genre) const;
    int Compte(const Genre& genre) const;
    // The n-th unplayed card of the kind counted from the highest (n = 1 is
    // the highest), or from the lowest; 0 when there are fewer than n.
    i16 NiemeDepuisHaut(int n, const Genre& genre) const;
    i16 NiemeDepuisBas(int n, const Genre& genre) const;

    bool EstDuGenre(i16 carte, const Genre& genre) const;

private:
    const GameState& g_;
    int siege_;
};

// The hand of the seat about to play.
inline Main MainDuJoueur(const GameState& g) { return Main(g, g.ijoueur); }

// The per-suit knowledge tables hold the plain suits 1..4. The suit led can
// still hold a 5 (trumps) or a 0 from an earlier trick when the Excuse was
// led; such a read is of an empty row: 0, and never outside the table.
inline bool CouleurSimple(int s) { return s >= 1 && s <= 4; }
inline i16 ParCouleur(const Tab2<i16, 4, 4>& t, int o, int s) { return CouleurSimple(s) ? t(o, s) : 0; }
inline i16 ParCouleur(const Tab3<i16, 4, 4, 4>& t, int o, int s, int p)
{
    return CouleurSimple(s) ? t(o, s, p) : 0;
}
inline i16 ParCouleur(const Tab3<i16, 4, 4, 14>& t, int o, int s, int rang)
{
    return CouleurSimple(s) && rang >= 0 && rang <= 14 ? t(o, s, rang) : 0;
}

// Card code of rank r in plain suit s; the rank is held to 0..14 so that a
// bound read from the tables never names a card of another suit.
int CodeCarte(int s, int rang);
// Points of the card of rank r in plain suit s; 0 for rank 0 (a void).
float PointsRang(const GameState& g, int s, int rang);

// The two ways an action writes its card into icartchoisie: it replaces
// whatever was chosen, or it chooses only while nothing is chosen yet. It
// matters when the follow tree runs after the lead tree, and inside the
// actions made of several rules.
inline void Remplace(GameState& g, i16 carte) { g.icartchoisie = carte; }
inline void ChoisitSiAucune(GameState& g, i16 carte)
{
    if (g.icartchoisie == 0) g.icartchoisie = carte;
}
inline bool AucuneChoisie(const GameState& g) { return g.icartchoisie == 0; }

} // namespace belvorix
