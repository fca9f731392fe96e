#include "engine4/knowledge.h"

namespace belvorix {

void Bilan4(GameState&, Connaissance4&, i16) {}
void NoteIndicePetit4(GameState&, Connaissance4&, i16, i16) {}
void AjouteExclusion4(GameState&, i16, i16, i16, i16, i16&) {}

} // namespace belvorix
