/*
 * Implements the hand scans: each walks the seat's ncartes slots from slot 1 (the highest code)
 * down, or from the last slot up, and keeps only the cards EstDuGenre admits. A played card is
 * stored negated, so it falls below the codeMin of every Genre built in hand_scan.h and is
 * skipped. CodeCarte and PointsRang turn a plain suit and rank into a card code and its points.
 */
#include "engines/hand_scan.h"

#include <algorithm>

namespace belvorix {

bool Main::EstDuGenre(i16 carte, const Genre& genre) const
{
    if (carte < genre.codeMin || carte > genre.codeMax) return false;
    if (genre.couleur != 0 && g_.tcouleur(carte) != genre.couleur) return false;
    // The test is strictly below: Sous(4) keeps cards worth 0.5 to 3.5 and drops kings and
    // oudlers, which are worth 4.5.
    return g_.ptcarte(carte) < genre.pointsSous;
}

bool Main::Tient(i16 carte) const
{
    if (carte <= 0) return false;
    for (int k = 1; k <= g_.ncartes; ++k)
        if (Case(k) == carte) return true;
    return false;
}

i16 Main::PlusHaute(const Genre& genre) const { return NiemeDepuisHaut(1, genre); }

i16 Main::PlusBasse(const Genre& genre) const { return NiemeDepuisBas(1, genre); }

int Main::Compte(const Genre& genre) const
{
    int n = 0;
    for (int k = 1; k <= g_.ncartes; ++k)
        if (EstDuGenre(Case(k), genre)) ++n;
    return n;
}

i16 Main::NiemeDepuisHaut(int n, const Genre& genre) const
{
    if (n < 1) return 0;
    for (int k = 1; k <= g_.ncartes; ++k)
        if (EstDuGenre(Case(k), genre) && --n == 0) return Case(k);
    return 0;
}

i16 Main::NiemeDepuisBas(int n, const Genre& genre) const
{
    if (n < 1) return 0;
    for (int k = g_.ncartes; k >= 1; --k)
        if (EstDuGenre(Case(k), genre) && --n == 0) return Case(k);
    return 0;
}

// For example, suit 2 and rank 14 give 14 + 14 = 28, and rank 20 is held at 14 so the code stays
// in suit 2.
int CodeCarte(int s, int rang) { return 14 * (s - 1) + std::clamp(rang, 0, 14); }

float PointsRang(const GameState& g, int s, int rang)
{
    // Rank 0 and suits 0 or 5 give 0 points without reading the table.
    if (!CouleurSimple(s) || rang < 1) return 0;
    return g.ptcarte(CodeCarte(s, rang));
}

} // namespace belvorix
