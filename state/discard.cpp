/*
 * Builds and checks the taker's discard, held in tecart and nbecart cards long. AjouteEcart
 * refuses a card once the dog size is reached or when the card is already chosen. VerifieEcart
 * reports the first broken rule in a box through g.ui, sets ok to 1 only for an allowed discard,
 * and announces any trumps the discard holds.
 */
#include "state/discard.h"

#include "state/cards.h"

namespace belvorix {

bool DansEcart(const GameState& g, int carte)
{
    // Reads at most 6 slots, the largest dog size in the geometry table.
    for (int k = 1; k <= g.nbecart && k <= 6; ++k)
        if (g.tecart(k) == carte) return true;
    return false;
}

void AjouteEcart(GameState& g, i16 carte)
{
    if (g.nbecart >= g.nchien || DansEcart(g, carte)) return;
    g.nbecart = static_cast<i16>(g.nbecart + 1);
    g.tecart(g.nbecart) = carte;
}

void VerifieEcart(GameState& g, i16& ok)
{
    ok = 0;
    for (int k = 1; k <= g.nbecart; ++k) {
        // Points above 4 belong only to kings and oudlers (4.5); the first such card ends the
        // check.
        if (g.ptcarte(g.tecart(k)) > 4) {
            g.stmessage = "Vous n'avez pas le droit de mettre\ndes rois ou des bouts dans le chien!";
            g.ui->MessageBox(g.stmessage, "Erreur", Icone::Avertissement, Boutons::Ok, kAideEcart);
            return;
        }
    }
    bool atouts = false;
    for (int k = 1; k <= g.nbecart; ++k)
        if (g.tecart(k) > 56) atouts = true;
    if (!atouts) {
        ok = 1;
        return;
    }
    // Trumps go to the discard only when every plain card but the kings is there.
    for (int k = 1; k <= g.ncartes + g.nchien; ++k) {
        const i16 c = g.tmainchien(k);
        // c >= 56 leaves out the trumps and the Excuse; kings are left out by their points.
        if (c <= 0 || c >= 56 || g.ptcarte(c) >= 4) continue;
        bool ecartee = false;
        for (int e = 1; e <= g.nbecart; ++e)
            if (g.tecart(e) == c) ecartee = true;
        // A plain card below king, in the hand or the dog but not discarded, means the trumps
        // could have been avoided.
        if (!ecartee) {
            g.stmessage = "Vous n'avez le droit de mettre des atouts dans\nle chien que si vous ne pouvez faire autrement !";
            g.ui->MessageBox(g.stmessage, "Erreur", Icone::Avertissement, Boutons::Ok, kAideEcart);
            return;
        }
    }
    ok = 1;
    // When a discard with trumps is accepted, the box lists each of those trumps by name.
    g.stmessage = Trim(g.tnomjoueur(g.ipreneur)) + " est obligé d'écarter les atouts suivants \n";
    for (int k = 1; k <= g.nbecart; ++k)
        if (g.tecart(k) > 56) {
            g.stmessage += ' ';
            g.stmessage += g.tnomcarte(g.tecart(k));
        }
    g.ui->MessageBox(g.stmessage, "Attention", Icone::Information, Boutons::Ok, kAideEcart);
}

} // namespace belvorix
