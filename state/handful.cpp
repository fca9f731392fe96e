/*
 * Offers and prepares a handful of trumps. DemandePoignee sets niveau from 0 to 3 by comparing the
 * trump count NBATOUT(iobs) with the three thresholds, then lets the four-player hook or the box
 * refuse. PreparePoignee fills tpoignee with nbpoignee trumps of seat ijoueur, and DansPoignee
 * searches that pick.
 */
#include "state/handful.h"

#include <algorithm>
#include <functional>

#include "state/cards.h"
#include "state/discard.h"

namespace belvorix {

bool DansPoignee(const GameState& g, int carte)
{
    for (int k = 1; k <= g.nbpoignee && k <= 18; ++k)
        if (g.tpoignee(k) == carte) return true;
    return false;
}

void DemandePoignee(GameState& g, i16& niveau, i16 demande)
{
    niveau = 0;
    const int n = g.NBATOUT(g.iobs);
    if (n < g.npoigneesimple) return;
    g.stmessage = "Vous avez " + Str(n) + " atouts";
    niveau = 1;
    std::string question = " Voulez-vous présenter une poignée ? ";
    // With thresholds of, say, 10, 13 and 15, a count of 14 gives niveau 2.
    if (n >= g.npoigneedouble) {
        niveau = 2;
        question = " Voulez-vous présenter une poignée ( simple ou double ) ?";
        if (n >= g.npoigneetriple) {
            niveau = 3;
            question = " Voulez-vous présenter une poignée ( simple,double ou triple) ?";
        }
    }
    bool oui = true;
    if (g.njoueurs == 4 && g.montrePoigneeOrdinateur) oui = g.montrePoigneeOrdinateur(g);
    // For seat 3 with demande 1, the box answer overrides the hook; other computer players show
    // unless the four-player hook refuses.
    if (demande == 1 && g.ijoueur == 3)
        oui = g.ui->MessageBox(question, g.stmessage, Icone::Question, Boutons::OuiNon, kAidePoignee) ==
              Reponse::Oui;
    if (!oui) niveau = 0;
}

void PreparePoignee(GameState& g, i16 mode)
{
    const int n = g.NBATOUT(g.iobs);
    if (mode == 1) {
        std::string invite;
        if (n < g.npoigneedouble) {
            invite = "Préparation de la poignée. Sélectionnez les " + Format2(g.npoigneesimple) + " atouts.";
        } else if (n < g.npoigneetriple) {
            invite = "Préparation de la (double)poignée. Sélectionnez les " + Format2(g.npoigneesimple) + " ou " +
                     Format2(g.npoigneedouble) + " atouts.";
        } else {
            invite = "Préparation de la (triple)poignée. Sélectionnez les " + Format2(g.npoigneesimple) + "/" +
                     Format2(g.npoigneedouble) + " ou " + Format2(g.npoigneetriple) + " atouts.";
        }
        g.ui->MAJP(invite);
    }
    // nbpoignee becomes the largest threshold the count reaches: with 14 trumps and thresholds
    // 10/13/15 it drops from 15 to 13.
    g.nbpoignee = g.npoigneetriple;
    if (n < g.nbpoignee) g.nbpoignee = g.npoigneedouble;
    if (n < g.nbpoignee) g.nbpoignee = g.npoigneesimple;
    const int j = g.ijoueur;
    // With exactly that many trumps, the first slots are taken as they stand, which are the
    // highest codes of a hand kept high to low.
    if (n <= g.nbpoignee) {
        for (int i = 1; i <= g.nbpoignee; ++i) g.tpoignee(i) = g.tmains(j, i);
        return;
    }
    auto enMain = [&](int carte) {
        for (int k = 1; k <= g.ncartes; ++k)
            if (g.tmains(j, k) == carte) return true;
        return false;
    };
    int pris = 0;
    auto dejaPris = [&](int carte) {
        for (int i = 1; i <= pris; ++i)
            if (g.tpoignee(i) == carte) return true;
        return false;
    };
    auto prend = [&](int carte) {
        if (pris < g.nbpoignee && !dejaPris(carte)) g.tpoignee(++pris) = static_cast<i16>(carte);
    };
    // The dog's trumps are shown first: everybody has seen them already. Only
    // those still in the hand: one that went into the discard is not his.
    if ((g.icontrat == Prise || g.icontrat == Garde) && j == g.ipreneur)
        for (int k = 1; k <= g.nchien; ++k)
            if (g.tchien(k) > kExcuse && enMain(g.tchien(k))) prend(g.tchien(k));
    // Hand trumps above the Petit are taken from the last slot up, so the lowest go in first; then
    // the Petit, then the Excuse, each only if room is left. prend skips duplicates, so a trump
    // taken from the dog is not taken twice.
    for (int k = g.ncartes; k >= 1; --k)
        if (g.tmains(j, k) > kPetit) prend(g.tmains(j, k));
    if (enMain(kPetit)) prend(kPetit);
    if (enMain(kExcuse)) prend(kExcuse);
    std::sort(g.tpoignee.begin() + 1, g.tpoignee.begin() + 1 + pris, std::greater<i16>());
}

} // namespace belvorix
