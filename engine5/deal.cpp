#include <algorithm>
#include <functional>

#include "engine5/engine5.h"
#include "state/pack.h"

namespace belvorix {

namespace {

constexpr int kMain5 = 15;
constexpr int kChien5 = 3;
constexpr int kPlis5 = 15;

// The seat i places after the dealer (i = 5 is the dealer himself).
int SiegeApresDonneur(const GameState& g, int i)
{
    return (g.idonneur - 1 + i) % 5 + 1;
}

// Five rounds of packets of three, from the seat after the dealer; after each
// of the first three rounds one card to the dog. The deal and the gather
// without a taker both use this pattern.
void PoseSelonDonne(GameState& g)
{
    int n = 0;
    for (int tour = 1; tour <= 5; ++tour) {
        for (int i = 1; i <= 5; ++i) {
            const int siege = SiegeApresDonneur(g, i);
            for (int k = 1; k <= 3; ++k) g.tmains(siege, 3 * (tour - 1) + k) = g.tpaquet(++n);
        }
        if (tour <= kChien5) g.tchien(tour) = g.tpaquet(++n);
    }
}

} // namespace

void Distribue5(Moteur5& m, i16& petitSeul)
{
    GameState& g = m.g;
    for (int p = 1; p <= 5; ++p)
        for (int t = 1; t <= kPlis5; ++t) g.tplis(p, t) = 0;
    PoseSelonDonne(g);
    for (int s = 1; s <= 5; ++s) {
        i16* debut = &g.tmains(s, 1);
        std::sort(debut, debut + kMain5, std::greater<i16>());
    }
    std::sort(g.tchien.begin() + 1, g.tchien.begin() + 1 + kChien5, std::greater<i16>());

    petitSeul = 0;
    for (int s = 1; s <= 5; ++s)
        if (g.tmains(s, 1) == kPetit && g.tmains(s, 2) != kExcuse) petitSeul = 1;
}

void RamassePaquet5(Moteur5& m)
{
    GameState& g = m.g;
    int n = 0;
    if (g.ipreneur != 0) {
        auto ajoute = [&](i16 carte) { g.tpaquet(++n) = carte; };
        auto duCampPreneur = [&](int t) { return g.tgagnant(t) == g.ipreneur || g.tgagnant(t) == g.iappele; };
        for (int k = 1; k <= kChien5; ++k) ajoute(g.tecart(k));
        for (int t = 1; t <= kPlis5; ++t)
            if (duCampPreneur(t))
                for (int p = 1; p <= 5; ++p) ajoute(g.tplis(p, t));
        for (int t = 1; t <= kPlis5; ++t)
            if (!duCampPreneur(t))
                for (int p = 1; p <= 5; ++p) ajoute(g.tplis(p, t));
    } else {
        // Nobody played: the hands go back as dealt, unsorted, and are stacked
        // in an order fixed relative to the dealer.
        PoseSelonDonne(g);
        Tab<i16, 78> paquet;
        auto prendMain = [&](int i) {
            for (int k = 1; k <= kMain5; ++k) paquet(++n) = g.tmains(SiegeApresDonneur(g, i), k);
        };
        prendMain(1);
        prendMain(2);
        prendMain(3);
        for (int k = 1; k <= kChien5; ++k) paquet(++n) = g.tchien(k);
        prendMain(4);
        prendMain(5);
        for (int k = 1; k <= 78; ++k) g.tpaquet(k) = paquet(k);
    }
}

void RamasseCartes5(Moteur5& m)
{
    RamassePaquet5(m);
    EcritJeu(m.g);
}

} // namespace belvorix
