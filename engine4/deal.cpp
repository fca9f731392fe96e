#include <algorithm>
#include <functional>

#include "engine4/engine4.h"
#include "state/pack.h"

namespace belvorix {

namespace {

constexpr int kMain4 = 18;
constexpr int kChien4 = 6;
constexpr int kPlis4 = 18;

// The seat i places after the dealer (i = 4 is the dealer himself).
int SiegeApresDonneur(const GameState& g, int i)
{
    return (g.idonneur - 1 + i) % 4 + 1;
}

// Packets of three to each seat in turn, the thirteenth card of each block to
// the dog: the fixed pattern both the deal and the gather without a taker use.
void PoseSelonDonne(GameState& g)
{
    for (int r = 0; r <= 5; ++r) {
        for (int i = 1; i <= 4; ++i) {
            const int siege = SiegeApresDonneur(g, i);
            for (int k = 1; k <= 3; ++k) g.tmains(siege, 3 * r + k) = g.tpaquet(13 * r + 3 * (i - 1) + k);
        }
        g.tchien(r + 1) = g.tpaquet(13 * r + 13);
    }
}

} // namespace

void Distribue4(Moteur4& m, i16& petitSeul)
{
    GameState& g = m.g;
    for (int p = 1; p <= 4; ++p)
        for (int t = 1; t <= kPlis4; ++t) g.tplis(p, t) = 0;
    PoseSelonDonne(g);
    for (int s = 1; s <= 4; ++s) {
        i16* debut = &g.tmains(s, 1);
        std::sort(debut, debut + kMain4, std::greater<i16>());
    }
    std::sort(g.tchien.begin() + 1, g.tchien.begin() + 1 + kChien4, std::greater<i16>());

    petitSeul = 0;
    for (int s = 1; s <= 4; ++s)
        if (g.tmains(s, 1) == kPetit && g.tmains(s, 2) != kExcuse) petitSeul = 1;
}

void RamassePaquet4(Moteur4& m)
{
    GameState& g = m.g;
    int n = 0;
    auto ajoute = [&](i16 carte) { g.tpaquet(++n) = carte; };
    if (g.ipreneur != 0) {
        for (int k = 1; k <= kChien4; ++k) ajoute(g.tecart(k));
        for (int t = 1; t <= kPlis4; ++t)
            if (g.tgagnant(t) == g.ipreneur)
                for (int p = 1; p <= 4; ++p) ajoute(g.tplis(p, t));
        for (int t = 1; t <= kPlis4; ++t)
            if (g.tgagnant(t) != g.ipreneur)
                for (int p = 1; p <= 4; ++p) ajoute(g.tplis(p, t));
    } else {
        // Nobody played: the hands go back as dealt, unsorted, and are stacked
        // in an order fixed relative to the dealer.
        PoseSelonDonne(g);
        Tab<i16, 78> paquet;
        auto prendMain = [&](int i) {
            for (int k = 1; k <= kMain4; ++k) paquet(++n) = g.tmains(SiegeApresDonneur(g, i), k);
        };
        prendMain(1);
        prendMain(2);
        for (int k = 1; k <= kChien4; ++k) paquet(++n) = g.tchien(k);
        prendMain(3);
        prendMain(4);
        for (int k = 1; k <= 78; ++k) g.tpaquet(k) = paquet(k);
    }
}

void RamasseCartes4(Moteur4& m)
{
    RamassePaquet4(m);
    EcritJeu(m.g);
}

} // namespace belvorix
