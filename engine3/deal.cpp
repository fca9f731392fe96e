#include <algorithm>
#include <functional>

#include "engine3/engine3.h"
#include "state/pack.h"

namespace belvorix {

namespace {

// The seat i places after the dealer (i = 3 is the dealer himself).
int SiegeApresDonneur(const GameState& g, int i)
{
    return (g.idonneur - 1 + i) % 3 + 1;
}

// Packets of four to each seat in turn, the thirteenth card of each series to
// the dog: the fixed pattern both the deal and the gather without a taker use.
void PoseSelonDonne(GameState& g)
{
    for (int r = 0; r <= 5; ++r) {
        for (int i = 1; i <= 3; ++i) {
            const int siege = SiegeApresDonneur(g, i);
            for (int k = 1; k <= 4; ++k) g.tmains(siege, 4 * r + k) = g.tpaquet(13 * r + 4 * (i - 1) + k);
        }
        g.tchien(r + 1) = g.tpaquet(13 * r + 13);
    }
}

} // namespace

void Distribue3(Moteur3& m, i16& petitSeul)
{
    GameState& g = m.g;
    for (int p = 1; p <= 3; ++p)
        for (int t = 1; t <= kPlis3; ++t) g.tplis(p, t) = 0;
    PoseSelonDonne(g);
    for (int s = 1; s <= 3; ++s) {
        i16* debut = &g.tmains(s, 1);
        std::sort(debut, debut + kCartesMain3, std::greater<i16>());
    }
    std::sort(g.tchien.begin() + 1, g.tchien.begin() + 1 + kChien3, std::greater<i16>());

    petitSeul = 0;
    for (int s = 1; s <= 3; ++s)
        if (g.tmains(s, 1) == kPetit && g.tmains(s, 2) != kExcuse) petitSeul = 1;
}

void RamassePaquet3(Moteur3& m)
{
    GameState& g = m.g;
    int n = 0;
    if (g.ipreneur != 0) {
        auto ajoute = [&](i16 carte) { g.tpaquet(++n) = carte; };
        for (int k = 1; k <= kChien3; ++k) ajoute(g.tecart(k));
        for (int t = 1; t <= kPlis3; ++t)
            if (g.tgagnant(t) == g.ipreneur)
                for (int p = 1; p <= 3; ++p) ajoute(g.tplis(p, t));
        for (int t = 1; t <= kPlis3; ++t)
            if (g.tgagnant(t) != g.ipreneur)
                for (int p = 1; p <= 3; ++p) ajoute(g.tplis(p, t));
    } else {
        // Nobody played: the hands go back as dealt, unsorted, and are stacked
        // in an order fixed relative to the dealer.
        PoseSelonDonne(g);
        Tab<i16, 78> paquet;
        auto prendMain = [&](int i) {
            for (int k = 1; k <= kCartesMain3; ++k) paquet(++n) = g.tmains(SiegeApresDonneur(g, i), k);
        };
        prendMain(1);
        prendMain(2);
        for (int k = 1; k <= kChien3; ++k) paquet(++n) = g.tchien(k);
        prendMain(3);
        for (int k = 1; k <= 78; ++k) g.tpaquet(k) = paquet(k);
    }
}

void RamasseCartes3(Moteur3& m)
{
    RamassePaquet3(m);
    EcritJeu(m.g);
}

} // namespace belvorix
