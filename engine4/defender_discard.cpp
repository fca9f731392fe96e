#include "engine4/defender.h"

namespace belvorix {

void DefausseDefense4(GameState&, const i16&) {}
void Charge4(GameState&) {}
void DefausseBasse4(GameState&) {}

} // namespace belvorix
