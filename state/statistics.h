// Statistics files "stat3.cfg", "stat4.cfg", "stat5.cfg".
#pragma once

#include <array>
#include <string>

#include "state/game_state.h"

namespace belvorix {

struct Statistiques {
    double points = 0;
    std::array<i32, 8> defense{};  // prise made, prise failed, garde made, ...
    std::array<i32, 8> attaque{};
    std::array<i32, 5> chelems{};  // made and failed defending, attacking; called king held
    bool operator==(const Statistiques&) const = default;
};

std::string FichierStatistiques(const GameState& g, int njoueurs);
// What the file holds, read in order up to the first value that cannot be
// read; the values after it read as 0. complet, when given, tells whether
// every value was read (the statistics window deletes only such a file).
Statistiques LitStatistiques(const GameState& g, int njoueurs, bool* complet = nullptr);
// Counts the deal just scored. False when the file could not be written.
bool MajStatistiques(GameState& g, i16& total);

} // namespace belvorix
