// A three-player defender about to play, for the tests of the defence: his
// seat, the taker's, the trick so far, and what he knows of his own hand set
// as the knowledge would. Every other table starts empty and is set by each
// case.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "engine3/defender.h"
#include "state/cards.h"
#include "tests/support/table3.h"

namespace belvorix::testing::trois {

struct Defenseur : Table3 {
    int o = 0;  // his observer index
    int t = 0;  // the taker's relative place
    int p = 0;  // the partner's

    // Seat 2 defends against the taker at seat 1 by default: the taker plays
    // two seats on (irelpreneur 2, observer 1). Seat 3 has the taker next.
    explicit Defenseur(std::vector<i16> main, int siege = 2, int preneur = 1, int pli = 5)
    {
        g.ipreneur = static_cast<i16>(preneur);
        g.ijoueur = static_cast<i16>(siege);
        for (int k = 0; k <= 2; ++k) g.tordrejeu(k) = static_cast<i16>((siege + k - 1) % 3 + 1);
        t = g.tordrejeu(1) == preneur ? 1 : 2;
        p = 3 - t;
        o = 3 - t;
        g.irelpreneur = static_cast<i16>(t);
        g.irelpart1 = static_cast<i16>(p);
        g.iobs = static_cast<i16>(o);
        g.ipli = static_cast<i16>(pli);
        g.icontrat = Garde;
        g.ioption1 = g.ioption2 = g.ioption3 = g.ioption4 = 0;
        g.iniveau = 2;
        Tient(main);
        // The others hold as many cards as he does.
        g.nbreste(o, 1) = g.nbreste(o, 2) = static_cast<i16>(main.size());
        Pli(siege, {});
    }

    // His hand and what he knows of it; the rest of the tables stay as set.
    void Tient(std::vector<i16> main)
    {
        Main(g.ijoueur, main);
        for (int s = 1; s <= 4; ++s) {
            g.nbacoul(o, s) = 0;
            g.ncmax(o, s, 0) = g.npcmax(o, s, 0) = 0;
            g.ncmin(o, s, 0) = g.npcmin(o, s, 0) = 14;
            for (int r = 1; r <= 14; ++r)
                if (g.ict(o, s, r) == 1) g.ict(o, s, r) = g.ipct(o, s, r) = 0;
        }
        for (int k = 0; k <= 21; ++k)
            if (g.IAT(o, k) == 1) g.IAT(o, k) = g.IPAT(o, k) = 0;
        g.NBATOUT(o) = 0;
        g.NAMAX(o, 0) = g.NPAMAX(o, 0) = 0;
        g.NAMIN(o, 0) = 21;
        for (i16 c : main) {
            if (c >= kExcuse) {
                const int k = c - 57;
                g.IAT(o, k) = g.IPAT(o, k) = 1;
                ++g.NBATOUT(o);
                if (k > g.NAMAX(o, 0)) g.NAMAX(o, 0) = g.NPAMAX(o, 0) = static_cast<i16>(k);
                if (k < g.NAMIN(o, 0)) g.NAMIN(o, 0) = static_cast<i16>(k);
            } else {
                const int s = g.tcouleur(c), r = RangCouleur(c, s);
                g.ict(o, s, r) = g.ipct(o, s, r) = 1;
                ++g.nbacoul(o, s);
                g.ncmax(o, s, 0) = g.npcmax(o, s, 0) = std::max<i16>(g.ncmax(o, s, 0), static_cast<i16>(r));
                g.ncmin(o, s, 0) = g.npcmin(o, s, 0) = std::min<i16>(g.ncmin(o, s, 0), static_cast<i16>(r));
            }
        }
        g.nbreste(o, 0) = static_cast<i16>(main.size());
    }

    // The trick so far from its leader, with the trick state the follow
    // tree computes.
    void Joues(int ouvreur, std::initializer_list<i16> cartes)
    {
        Pli(ouvreur, cartes);
        EtatPliDefense3(m, nullptr);
    }

    // Where each of the other two may hold cards of suit s, and trumps.
    void Couleur(int s, int qui, int nbmax, int rangMax = 14)
    {
        g.nbmaxcoul(o, s, qui) = static_cast<i16>(nbmax);
        g.ncmax(o, s, qui) = g.npcmax(o, s, qui) = static_cast<i16>(nbmax > 0 ? rangMax : 0);
    }
    void Atouts(int qui, int nbmin, int nbmax, int haut = 21)
    {
        g.NBMIN(o, qui) = static_cast<i16>(nbmin);
        g.NBMAX(o, qui) = static_cast<i16>(nbmax);
        g.NAMAX(o, qui) = g.NPAMAX(o, qui) = static_cast<i16>(nbmax > 0 ? haut : 0);
    }

    i16 Carte(void (*action)(GameState&))
    {
        g.icartchoisie = 0;
        action(g);
        return g.icartchoisie;
    }
};

} // namespace belvorix::testing::trois
