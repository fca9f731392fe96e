// A five-player table for the engine's unit tests: the state, a recording
// window and the engine, with helpers to name cards and lay out hands.
#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine5/engine5.h"
#include "state/cards.h"
#include "tests/support/fake_window.h"
#include "tests/support/temp_dir.h"

namespace belvorix::testing::cinq {

// Card codes by suit and rank (1 ace .. 14 king), trumps by number (0 the Excuse).
constexpr i16 P(int r) { return static_cast<i16>(r); }
constexpr i16 C(int r) { return static_cast<i16>(14 + r); }
constexpr i16 T(int r) { return static_cast<i16>(28 + r); }
constexpr i16 K(int r) { return static_cast<i16>(42 + r); }
constexpr i16 A(int t) { return static_cast<i16>(57 + t); }

struct Table5 {
    TempDir dossier;  // the kept pack and the statistics go there, never in the current folder
    FakeWindow fenetre;
    GameState g;
    Moteur5 m{g};

    Table5()
    {
        g.ui = &fenetre;
        g.strepdonnees = dossier.path();
        FixeGeometrie(g, 5);
        for (int s = 1; s <= 5; ++s) g.tnomjoueur(s) = "Joueur" + std::to_string(s) + "  ";
    }

    // The hand of a seat, sorted high to low; missing slots stay 0.
    void Main(int siege, std::vector<i16> cartes)
    {
        std::sort(cartes.begin(), cartes.end(), std::greater<i16>());
        for (int k = 1; k <= 24; ++k) g.tmains(siege, k) = 0;
        for (std::size_t k = 0; k < cartes.size(); ++k) g.tmains(siege, static_cast<int>(k) + 1) = cartes[k];
    }

    void Chien(std::vector<i16> cartes)
    {
        std::sort(cartes.begin(), cartes.end(), std::greater<i16>());
        for (std::size_t k = 0; k < cartes.size(); ++k) g.tchien(static_cast<int>(k) + 1) = cartes[k];
    }

    // The cards of trick ipli so far, from the leader.
    void Pli(int ouvreur, std::initializer_list<i16> cartes)
    {
        g.touvreur(g.ipli) = static_cast<i16>(ouvreur);
        g.iouvreur = static_cast<i16>(ouvreur);
        int p = 0;
        for (i16 c : cartes) g.tplis(++p, g.ipli) = c;
        for (int q = p + 1; q <= 5; ++q) g.tplis(q, g.ipli) = 0;
        g.iposition = static_cast<i16>(p + 1);
    }
};

} // namespace belvorix::testing::cinq
