/*
 * Binds a Moteur5 to the game state and installs EnTete5 and Fournit5 as its lead and follow
 * trees.
 */
#include "engine5/engine5.h"

namespace belvorix {

Moteur5::Moteur5(GameState& etat) : g(etat), arbres{EnTete5, Fournit5} {}

} // namespace belvorix
