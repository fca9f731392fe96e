// Small positions for the defenders' plays: the deciding defender's hand,
// the trick so far, the other hands filled up with cards he cannot see, his
// knowledge from what he has seen, and the card a play chooses there.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <vector>

#include "tests/support/position4.h"

namespace belvorix::testing {

// Gives seat `siege` n cards that nobody holds, played or not, and that are
// not in the dog: unseen by the decider, only their number matters to him.
inline void Bourre(Position4& p, int siege, int n)
{
    std::set<int> pris;
    for (int s = 1; s <= 4; ++s)
        for (int k = 1; k <= 24; ++k) pris.insert(std::abs(p.g.tmains(s, k)));
    for (int i = 1; i <= 6; ++i) pris.insert(p.g.tchien(i));
    std::vector<int> cartes;
    for (int c = 78; c >= 1 && static_cast<int>(cartes.size()) < n; --c)
        if (!pris.count(c)) cartes.push_back(c);
    p.Main(siege, cartes);
}

struct CasJeu {
    const char* nom;
    int siege;                // the deciding defender; the taker sits at 1
    std::vector<int> main;    // his cards still in hand
    int ouvreur;              // leader of the trick in progress
    std::vector<int> pli;     // the cards on it so far
    std::function<void(Position4&)> avant = nullptr;  // before the knowledge
    std::function<void(GameState&)> apres = nullptr;  // adjusts the knowledge
    std::function<void(GameState&)> joue = nullptr;
    int attendu = 0;
    int autres = 6;           // unseen cards given to each other seat
};

inline void Prepare(Position4& p, const CasJeu& c, int numero = 5)
{
    p.Main(c.siege, c.main);
    p.Pli(numero, c.ouvreur, c.pli);
    if (c.avant) c.avant(p);
    for (int s = 1; s <= 4; ++s)
        if (s != c.siege) Bourre(p, s, c.autres);
    p.Decide(c.siege);
    if (!c.pli.empty()) p.EtatPli();
    if (c.apres) c.apres(p.g);
}

inline void VerifieJeux(const std::vector<CasJeu>& cas, int numero = 5)
{
    for (const CasJeu& c : cas) {
        Position4 p(1);
        Prepare(p, c, numero);
        ASSERT_EQ(p.g.ijoueur, c.siege) << c.nom;
        p.g.icartchoisie = 0;
        c.joue(p.g);
        EXPECT_EQ(p.g.icartchoisie, c.attendu) << c.nom;
    }
}

} // namespace belvorix::testing
