#include "engine3/engine3.h"
#include "engine3/taker.h"

namespace belvorix {

// The handful question of the state makes a three-player computer seat show
// whenever it can, so this engine plugs no handful answer into g.
Moteur3::Moteur3(GameState& etat)
    : g(etat), arbres{EnTete3, Fournit3, AucunArbre3, AucunArbre3}
{
}

void AucunArbre3(Moteur3&) {}

} // namespace belvorix
