/*
 * Moves the shared GameState through a deal without any window: the auction reset and bids, the
 * taker's new hand and discard, the called king with five players, the handful, the cards laid on
 * tricks and the next leader. Each routine writes seat, trick and position fields that the next
 * one reads, so they are called in deal, auction, discard, play order.
 */
#include "state/flow.h"

#include <algorithm>
#include <functional>

#include "state/discard.h"

namespace belvorix {

i16 SiegeSuivant(const GameState& g, int siege)
{
    // Seats run 1..njoueurs: with 4 players, seat 4 gives 1 and seat 2 gives 3.
    return static_cast<i16>(siege % g.njoueurs + 1);
}

void DonneurSuivant(GameState& g)
{
    g.idonneur = SiegeSuivant(g, g.idonneur);
}

void NoteDonne(GameState& g)
{
    for (int i = 1; i <= g.njoueurs; ++i)
        for (int j = 1; j <= g.ncartes; ++j) g.tdonne((i - 1) * g.ncartes + j) = g.tmains(i, j);
    // The dog fills the last nchien entries; with 4 players the hands fill 1..72 and the dog
    // 73..78.
    for (int k = 1; k <= g.nchien; ++k) g.tdonne(78 - g.nchien + k) = g.tchien(k);
}

void RefaitMainPreneur(GameState& g, i16 mode)
{
    if (mode != 1) return;
    const int total = g.ncartes + g.nchien;
    for (int k = 1; k <= g.ncartes; ++k) g.tmainchien(k) = g.tmains(g.ipreneur, k);
    for (int k = 1; k <= g.nchien; ++k) g.tmainchien(g.ncartes + k) = g.tecart(k);
    // Sorted high to low, the slot order the hand scans rely on.
    std::sort(g.tmainchien.begin() + 1, g.tmainchien.begin() + 1 + total, std::greater<i16>());
    int slot = 0;
    for (int k = 1; k <= total; ++k) {
        const i16 c = g.tmainchien(k);
        bool duChien = false;
        for (int d = 1; d <= g.nchien; ++d)
            if (g.tchien(d) == c) duChien = true;
        // Cards found in tchien are skipped, and at most ncartes slots are refilled.
        if (!duChien && slot < g.ncartes) g.tmains(g.ipreneur, ++slot) = c;
    }
}

void RemiseEncheres(GameState& g)
{
    g.nbecart = 0;
    g.icontrat = Passe;
    g.ipoignee = 0;
    g.ichelem = ChelemAucun;
    g.ipreneur = 0;
    g.iposition = 1;
    // The seat after the dealer speaks first; the contract stays Passe until someone bids above
    // it.
    g.ijoueur = SiegeSuivant(g, g.idonneur);
}

void EnregistreEnchere(GameState& g, i16 enchere)
{
    // Any bid above Passe replaces the taker and contract, without being compared to the current
    // contract.
    if (enchere > Passe) {
        g.ipreneur = g.ijoueur;
        g.icontrat = enchere;
    }
}

void NouvelleMainPreneur(GameState& g)
{
    int slot = 0;
    for (int k = 1; k <= g.ncartes + g.nchien; ++k) {
        const i16 c = g.tmainchien(k);
        bool ecartee = false;
        for (int e = 1; e <= g.nchien; ++e)
            if (g.tecart(e) == c) ecartee = true;
        // Cards found in tecart are dropped, and the slot cap keeps the hand at ncartes.
        if (!ecartee && slot < g.ncartes) g.tmains(g.ipreneur, ++slot) = c;
    }
    i16* main = &g.tmains(g.ipreneur, 1);
    // Only the slots just filled are sorted, high to low.
    std::sort(main, main + slot, std::greater<i16>());
    for (int k = 1; k <= g.nchien; ++k) g.tecartsauve(k) = g.tecart(k);
}

void ChienCommeEcart(GameState& g)
{
    for (int k = 1; k <= g.nchien; ++k) {
        g.tecart(k) = g.tchien(k);
        g.tecartsauve(k) = g.tchien(k);
    }
}

bool EcartAccepte(GameState& g)
{
    WindowServices* const ui = g.ui;
    const std::string message = g.stmessage;
    // The check runs against a window that shows nothing; the real window and the message text are
    // restored afterwards, so only the answer comes out of the call.
    SilentWindow muette;
    g.ui = &muette;
    i16 ok = 0;
    VerifieEcart(g, ok);
    g.ui = ui;
    g.stmessage = message;
    return ok == 1;
}

void EcartLegal(GameState& g)
{
    const int n = g.ncartes + g.nchien;
    g.nbecart = 0;
    auto prend = [&](auto admis) {
        // Walks from the last slot, so the lowest admitted cards go first, and stops once nchien
        // cards are chosen.
        for (int k = n; k >= 1 && g.nbecart < g.nchien; --k) {
            const i16 c = g.tmainchien(k);
            if (c > 0 && admis(c)) AjouteEcart(g, c);
        }
    };
    // The first pass takes plain cards below the kings, those worth under 4 points.
    prend([&](i16 c) { return c < kExcuse && g.ptcarte(c) < 4; });
    // The second pass adds something only if the dog is not yet full: trumps strictly between the
    // petit and the 21. AjouteEcart skips any repeats.
    prend([&](i16 c) { return c > kPetit && c < k21; });
}

void ChercheAppele5(GameState& g)
{
    g.iappeleconnu = 0;
    g.iappele = 0;
    for (int s = 1; s <= 5; ++s)
        for (int k = 1; k <= 15; ++k)
            if (g.tmains(s, k) == g.iroiappele) g.iappele = static_cast<i16>(s);
    // When no hand holds the king, the taker is his own partner.
    if (g.iappele == 0) {
        g.iappele = g.ipreneur;
        // The dog is shown with prise and garde: everybody sees the king there.
        if (g.icontrat == Prise || g.icontrat == Garde) g.iappeleconnu = g.ipreneur;
    }
}

void PreparationJeu(GameState& g)
{
    g.iouvreur = SiegeSuivant(g, g.idonneur);
    g.ijoueur = g.iouvreur;
    g.ipli = 1;
    g.touvreur(1) = g.iouvreur;
    g.iposition = 1;
}

void EntameChelem(GameState& g)
{
    g.iouvreur = g.ipreneur;
    g.ijoueur = g.ipreneur;
    g.touvreur(1) = g.ipreneur;
    g.ipli = 1;
    g.iposition = 1;
}

void EnregistrePoignee(GameState& g)
{
    const bool preneur = g.ijoueur == g.ipreneur;
    const i16 signe = preneur ? 1 : -1;
    // The sign marks the camp (+ for the taker, - for the defence) and the count sets the size.
    // With 4 players, 13 trumps give ±2, any count other than 10 or 13 gives ±3, and 10 gives ±1
    // for a first handful.
    if (g.nbpoignee == g.npoigneedouble) {
        g.ipoignee = static_cast<i16>(2 * signe);
    } else if (g.nbpoignee != g.npoigneesimple) {
        g.ipoignee = static_cast<i16>(3 * signe);
    } else if (g.ipoignee == 0) {
        g.ipoignee = signe;
    } else if ((g.ipoignee == 1 && !preneur) || (g.ipoignee != 1 && preneur)) {
        g.ipoignee = 4;
    }

    Tab<i16, 18>& montrees = preneur ? g.tpoigneepreneur : g.tpoigneedefense;
    if (!preneur) g.idefpoignee = g.ijoueur;
    // Cleared first, so a shorter handful leaves no cards from an earlier one.
    montrees.fill(0);
    for (int i = 1; i <= g.nbpoignee; ++i) montrees(i) = g.tpoignee(i);
    // The Excuse may be shown only with every trump, and the knowledge reads
    // it as the last card of the list.
    std::sort(montrees.begin() + 1, montrees.begin() + 1 + g.nbpoignee, std::greater<i16>());
}

void PoseCarte(GameState& g, i16 carte)
{
    g.tplis(g.iposition, g.ipli) = carte;
    for (int k = 1; k <= g.ncartes; ++k) {
        if (g.tmains(g.ijoueur, k) == carte) {
            // The slot keeps the card negated, so the hand order stays and the card reads as
            // played.
            g.tmains(g.ijoueur, k) = static_cast<i16>(-carte);
            break;
        }
    }
    ++g.iposition;
}

void OuvrePli(GameState& g)
{
    // touvreur records each trick's leader; ipli must already name the new trick.
    g.touvreur(g.ipli) = g.igagnant;
    g.iposition = 1;
    g.iouvreur = g.igagnant;
    g.ijoueur = g.igagnant;
}

} // namespace belvorix
