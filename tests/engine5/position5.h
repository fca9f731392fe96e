// A five-player decision set up by hand: the deciding seat, its hand and the
// knowledge row it reads, every other player free to hold anything unless a
// case says otherwise.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine5/trees.h"
#include "tests/support/table5.h"

namespace belvorix::testing::cinq {

struct Position5 : Table5 {
    int o = 0;  // the deciding seat's knowledge row

    static i16 Siege(int s) { return static_cast<i16>((s - 1 + 10) % 5 + 1); }
    int Relatif(int siege) const { return (siege - g.ijoueur + 5) % 5; }

    // Hearts called, garde at level 4; seat `joueur` decides on trick `pli`
    // (leading it until Suit says otherwise).
    Position5(int preneur, int joueur, int pli = 5)
    {
        g.ipreneur = static_cast<i16>(preneur);
        g.ijoueur = static_cast<i16>(joueur);
        g.iroiappele = 14 * Coeur;
        g.icontrat = Garde;
        g.iniveau = 4;
        for (int k = 0; k <= 4; ++k) g.tordrejeu(k) = Siege(joueur + k);
        g.irelpreneur = static_cast<i16>(Relatif(preneur));
        o = g.irelpreneur == 0 ? 0 : 5 - g.irelpreneur;
        g.iobs = static_cast<i16>(o);
        g.ipli = static_cast<i16>(pli);
        Pli(joueur, {});
        for (int p = 0; p <= 4; ++p) {
            g.NAMAX(o, p) = g.NPAMAX(o, p) = 21;
            g.NBMAX(o, p) = 5;
            g.nbreste(o, p) = static_cast<i16>(16 - pli);
            for (int s = 1; s <= 4; ++s) {
                g.ncmax(o, s, p) = g.npcmax(o, s, p) = 14;
                g.ncmin(o, s, p) = g.npcmin(o, s, p) = 1;
                // As in play, the suit counts are kept for the others only.
                if (p > 0) g.nbmaxcoul(o, s, p) = 3;
            }
        }
        Presume(0);
    }

    // The seat `suppose` (0: nobody) is taken for the partner; the fellow
    // seats follow as the card choice sets them.
    void Presume(int suppose)
    {
        g.iappelesuppose(o) = static_cast<i16>(suppose);
        g.irelappele(o) = static_cast<i16>(suppose > 0 ? Relatif(suppose) : -1);
        const int exclu = suppose > 0 && suppose != g.ijoueur && suppose != g.ipreneur ? Relatif(suppose) : 0;
        i16* const part[3] = {&g.irelpart1, &g.irelpart2, &g.irelpart3};
        int n = 0;
        for (int rel = 1; rel <= 4; ++rel)
            if (rel != g.irelpreneur && rel != exclu && n < 3) *part[n++] = static_cast<i16>(rel);
    }

    // The deciding seat's hand, and what it knows of it.
    void Tient(std::vector<i16> cartes)
    {
        Main(g.ijoueur, cartes);
        g.NBATOUT(o) = 0;
        g.NAMAX(o, 0) = g.NPAMAX(o, 0) = 0;
        for (int s = 1; s <= 4; ++s) {
            g.nbacoul(o, s) = 0;
            g.ncmax(o, s, 0) = g.npcmax(o, s, 0) = 0;
            g.ncmin(o, s, 0) = g.npcmin(o, s, 0) = 0;
        }
        for (i16 c : cartes) {
            if (c >= kExcuse) {
                const int t = c - 57;
                g.IAT(o, t) = g.IPAT(o, t) = 1;
                ++g.NBATOUT(o);
                if (t > g.NAMAX(o, 0)) g.NAMAX(o, 0) = g.NPAMAX(o, 0) = static_cast<i16>(t);
                continue;
            }
            const int s = g.tcouleur(c), r = c - 14 * (s - 1);
            g.ict(o, s, r) = g.ipct(o, s, r) = 1;
            ++g.nbacoul(o, s);
            if (r > g.ncmax(o, s, 0)) g.ncmax(o, s, 0) = g.npcmax(o, s, 0) = static_cast<i16>(r);
            if (g.ncmin(o, s, 0) == 0 || r < g.ncmin(o, s, 0))
                g.ncmin(o, s, 0) = g.npcmin(o, s, 0) = static_cast<i16>(r);
        }
        g.nbreste(o, 0) = static_cast<i16>(cartes.size());
        g.NBMIN(o, 0) = g.NBMAX(o, 0) = g.NBATOUT(o);
    }

    // The cards already in the trick, the deciding seat playing next.
    void Suit(std::initializer_list<i16> cartes)
    {
        Pli(Siege(g.ijoueur - static_cast<int>(cartes.size())), cartes);
    }

    // Every other player void in suit s.
    void TousVides(int s)
    {
        for (int p = 1; p <= 4; ++p) g.nbmaxcoul(o, s, p) = 0;
    }
};

} // namespace belvorix::testing::cinq
