/*
 * Bilan3 takes its state, knowledge and i16 arguments and does nothing.
 */
#include "engine3/knowledge.h"

namespace belvorix {

void Bilan3(GameState&, Connaissance3&, i16) {}

} // namespace belvorix
