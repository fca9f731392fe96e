#include "engine4/defender.h"

namespace belvorix {

void EntameAtoutCodes4(GameState&) {}
void RelanceAtout4(GameState&) {}
void EntameCouleurFaible4(GameState&) {}
void EntameParDefaut4(GameState&, const i16&) {}
void EntameCouleur4(GameState&, const i16&) {}

} // namespace belvorix
