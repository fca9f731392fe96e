/*
 * Decides whether the seat to play, ijoueur, may put a card on trick ipli at position iposition:
 * it checks following suit, then trumping and overtrumping. It also picks a fallback card when a
 * computer seat's choice is refused. The helpers read only unplayed slots of the hand (played
 * cards are negative) and the cards already at positions 1..iposition-1 of tplis. PositionGagnante
 * names the winner once the trick is complete.
 */
#include "state/card_rules.h"

namespace belvorix {

namespace {

// The suit the trick asks for: the leader's, or the second card's after an
// Excuse lead.
int CouleurAFournir(const GameState& g)
{
    const int premiere = g.tplis(1, g.ipli);
    // After an Excuse lead, the second card sets the suit once it is on the table (iposition > 2);
    // at position 2 the player is free, as Legale allows.
    if (premiere == kExcuse && g.iposition > 2) return g.tcouleur(g.tplis(2, g.ipli));
    return g.tcouleur(premiere);
}

int PlusHautAtoutJoue(const GameState& g)
{
    int haut = 0;
    for (int p = 1; p < g.iposition; ++p) {
        const int c = g.tplis(p, g.ipli);
        // Only codes above kExcuse are trumps, so the Excuse never becomes the trump to beat.
        if (c > kExcuse && c > haut) haut = c;
    }
    return haut;
}

bool DansLaMain(const GameState& g, int carte)
{
    if (carte <= 0) return false;
    for (int k = 1; k <= g.ncartes; ++k)
        if (g.tmains(g.ijoueur, k) == carte) return true;
    return false;
}

bool PeutSurcouper(const GameState& g, int hautAtout)
{
    for (int k = 1; k <= g.ncartes; ++k)
        if (g.tmains(g.ijoueur, k) > hautAtout && g.tmains(g.ijoueur, k) > kExcuse) return true;
    return false;
}

bool PossedeCouleur(const GameState& g, int couleur)
{
    for (int k = 1; k <= g.ncartes; ++k) {
        const int c = g.tmains(g.ijoueur, k);
        // The Excuse carries the trump suit code in tcouleur, but it does not count here as
        // holding that suit.
        if (c > 0 && c != kExcuse && g.tcouleur(c) == couleur) return true;
    }
    return false;
}

bool PossedeAtout(const GameState& g)
{
    for (int k = 1; k <= g.ncartes; ++k)
        if (g.tmains(g.ijoueur, k) > kExcuse) return true;
    return false;
}

// Five players, first trick: the called suit may be led only with the king.
bool CouleurAppeleeInterdite(const GameState& g, int carte)
{
    return g.njoueurs == 5 && g.ipli == 1 && g.iroiappele > 0 &&
           g.tcouleur(carte) == g.tcouleur(g.iroiappele) && carte != g.iroiappele;
}

bool Legale(const GameState& g, int carte)
{
    if (!DansLaMain(g, carte)) return false;
    // On the lead any card is allowed, except with five players on the first trick: then no card
    // of the called king's suit may be led other than the king itself.
    if (g.iposition <= 1) return !CouleurAppeleeInterdite(g, carte);
    if (carte == kExcuse) return true;
    if (g.tplis(1, g.ipli) == kExcuse && g.iposition == 2) return true;
    const int afournir = CouleurAFournir(g);
    const int haut = PlusHautAtoutJoue(g);
    const int couleur = g.tcouleur(carte);
    if (couleur == afournir) {
        if (afournir != Atout) return true;
        // When trumps are asked for, a lower trump is legal only if no card in the hand beats
        // haut. For example, with haut at 65, a trump of 62 passes only when the hand holds
        // nothing above 65.
        return carte > haut || !PeutSurcouper(g, haut);
    }
    // Discarding while still holding the suit asked for is refused.
    if (PossedeCouleur(g, afournir)) return false;
    if (couleur == Atout) return carte > haut || !PeutSurcouper(g, haut);
    // A plain discard is legal only when no trump is left.
    return !PossedeAtout(g);
}

} // namespace

void CarteValide(GameState& g, i16& carte, i16& ok)
{
    ok = Legale(g, carte) ? 1 : 0;
    // Seat 3 gets ok = 0 back with its card unchanged; every other seat has its card replaced by
    // CarteSecours and gets ok = 1.
    if (ok == 0 && g.ijoueur != 3) {
        CarteSecours(g, carte);
        ok = 1;
    }
}

void CarteSecours(GameState& g, i16& carte)
{
    carte = 0;
    const int j = g.ijoueur;
    const bool entame = g.iposition <= 1;
    // When leading, or when second after an Excuse lead, every card is legal, so the slot scan
    // takes the lowest one.
    if (entame || (g.tplis(1, g.ipli) == kExcuse && g.iposition == 2)) {
        // The lowest card, but never a card of the called suit that may not
        // be led on the first trick with five players.
        i16 repli = 0;
        for (int k = 1; k <= g.ncartes; ++k) {
            const i16 c = g.tmains(j, k);
            if (c <= 0) continue;
            repli = c;
            // Slots run from high to low, so the last card kept is the lowest allowed one. repli
            // is the lowest of all cards and is used when only forbidden cards remain.
            if (!(entame && CouleurAppeleeInterdite(g, c))) carte = c;
        }
        if (carte == 0) carte = repli;
        return;
    }
    const int afournir = CouleurAFournir(g);
    const int haut = PlusHautAtoutJoue(g);
    for (int k = 1; k <= g.ncartes; ++k) {
        const i16 c = g.tmains(j, k);
        // This keeps the lowest card of the suit to follow; when trumps are asked, the Excuse
        // counts as of that suit.
        if (c > 0 && g.tcouleur(c) == afournir) carte = c;
    }
    if (carte != 0) {
        if (afournir == Atout && carte != kExcuse && carte < haut && PeutSurcouper(g, haut)) {
            for (int k = 1; k <= g.ncartes; ++k) {
                const i16 c = g.tmains(j, k);
                // The last card above haut that is met is the lowest card able to overtrump.
                if (c > haut) carte = c;
            }
        }
        return;
    }
    if (afournir != Atout) {
        for (int k = 1; k <= g.ncartes && carte == 0; ++k) {
            const i16 c = g.tmains(j, k);
            // Stops at the first trump met from slot 1, which is the highest trump held.
            if (c > 0 && g.tcouleur(c) == Atout) carte = c;
        }
    }
    for (int k = 1; k <= g.ncartes && carte == 0; ++k)
        if (g.tmains(j, k) > 0) carte = g.tmains(j, k);
}

int PositionGagnante(const GameState& g, int pli, int joueurs, int premier, int couleur)
{
    auto carte = [&](int position) { return static_cast<int>(g.tplis(position, pli)); };
    bool coupe = false;
    // Any code above 57 is a trump; the Excuse, at 57, does not make the trick trumped.
    for (int i = 1; i <= joueurs; ++i)
        if (carte(i) > 57) coupe = true;
    int f = premier;
    for (int i = 2; i <= joueurs; ++i) {
        if (coupe) {
            // Once the trick is trumped, cards are compared by code alone, and trumps hold the
            // highest codes, so a plain card never wins.
            if (carte(i) >= carte(f)) f = i;
        } else if (g.tcouleur(carte(i)) == couleur && carte(i) >= carte(f)) {
            f = i;
        }
    }
    return f;
}

} // namespace belvorix
