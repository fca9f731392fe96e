// The trump leads: how deep under the trumps out to lead by where the petit
// is, and the lead read from the trump location codes.
#include <algorithm>

#include "engine5/knowledge.h"
#include "engine5/trees.h"
#include "engines/hand_scan.h"

namespace belvorix {

void EntameAtout5(GameState& g)
{
    const int o = g.iobs;
    const int maitres = g.NBMATOUT(o);
    // Trumps still out below the level the petit's presumed holder showed,
    // with the petit itself.
    auto sousAnnonce = [&](int k) {
        int n = 1;
        for (int t = 2; t <= std::min(g.INIVPETITANNONCE(o, k) - 1, 21); ++t)
            if (g.IPAT(o, t) == 0) ++n;
        return n;
    };
    auto sansPetitVu = [&](int fois) {
        if (maitres <= 0) return 2;
        return g.NBATOUT(o) + fois * maitres <= 15 - g.NAT(o) ? 6 : 0;
    };

    int saut = 0;
    int porteur = 0;
    for (int k = 1; k <= 3 && porteur == 0; ++k)
        if (g.IPAT(o, 1) == -k || g.IPETITANNONCE(o, k) == 1) porteur = k;
    if (g.nbentameatout(o) == 0) {
        saut = sansPetitVu(4);
    } else if (g.IPAT(o, 1) == 0) {
        saut = sansPetitVu(3);
    } else if (porteur != 0) {
        saut = g.NBMAX(o, porteur) <= maitres ? 0 : (maitres < sousAnnonce(porteur) ? 21 : 0);
    } else if (maitres < g.NBMAX(o, 4) && g.IPETITANNONCE(o, 4) != 1) {
        saut = maitres < sousAnnonce(4) ? 6 : 0;
    }

    // The first trump of ours with at least `saut` trumps out above it.
    int dehors = 0;
    i16 carte = 0, plusBas = 0;
    for (int t = 21; t >= 2; --t) {
        const int lieu = g.IAT(o, t);
        if (lieu < 1) {
            ++dehors;
        } else if (lieu == 1) {
            plusBas = static_cast<i16>(57 + t);
            if (carte == 0 && dehors >= saut) carte = plusBas;
        }
    }
    if (carte == 0) carte = plusBas;
    if (carte != 0) Remplace(g, carte);
}

void EntameAtoutCodes5(GameState& g)
{
    if (!AucuneChoisie(g)) return;
    const int o = g.iobs;
    auto allie = [&](int p) { return EstAllie5(g, static_cast<i16>(p)); };

    if (g.nbsuratout(o) > 1) {
        // Ours against theirs from the 21 down: the first trump of ours that
        // puts us ahead.
        int nous = 0, eux = 0;
        for (int t = 21; t >= 2; --t) {
            const int lieu = g.IPAT(o, t);
            if (lieu == 1) {
                if (++nous > eux) {
                    Remplace(g, static_cast<i16>(57 + t));
                    return;
                }
            } else if (lieu == 0) {
                bool possible = false;
                for (int k = 1; k <= 4; ++k)
                    if (!allie(k) && !TesteBitIPNAT5(g, static_cast<i16>(o), static_cast<i16>(t), static_cast<i16>(k)))
                        possible = true;
                ++(possible ? eux : nous);
            } else if (lieu <= -1 && lieu >= -4 && !allie(-lieu)) {
                ++eux;
            }
        }
    }

    int adversaire = 0;
    for (int k = 1; k <= 4 && adversaire == 0; ++k)
        if (!allie(k)) adversaire = k;
    if (adversaire == 0) return;
    // The seats looked at, by where the first opponent sits, whoever they are.
    static constexpr int kVoisins[5][4] = {{}, {2, 3, 4, 0}, {3, 4, 0, 0}, {1, 2, 4, 0}, {1, 2, 3, 0}};
    bool allieAtout = false;
    for (int p : kVoisins[adversaire])
        if (p != 0 && g.NBMAX(o, p) > 0) allieAtout = true;
    const Main main = MainDuJoueur(g);
    const i16 carte = allieAtout ? main.PlusBasse(AtoutsAuDessus(1))
                                 : main.NiemeDepuisHaut(std::max(1, g.NBATOUT(o) / 2), AtoutsAuDessus(1));
    if (carte != 0) Remplace(g, carte);
}

} // namespace belvorix
