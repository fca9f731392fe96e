#include "engine4/defender.h"

namespace belvorix {

void HauteurFourniture4(GameState&, const i16&) {}
void FournitGagnanteSiPlusieurs4(GameState&) {}
void FournitSelonHonneurs4(GameState&) {}
void CoupeConnaissance4(GameState&) {}
void JoueExcuseDefense4(GameState&) {}
void JouePetitDefense4(GameState&) {}
void JoueVingtEtUn4(GameState&) {}
void JoueHauteCouleur4(GameState&) {}
void JoueHauteDemandeeDefense4(GameState&) {}
void JoueHauteCouleurMaitresse4(GameState&) {}
void JoueAtoutHaut4(GameState&) {}
void JoueAtoutBasOuPetit4(GameState&) {}
void JoueAtoutMilieuDefense4(GameState&) {}
void JoueBasHonneurDemandee4(GameState&) {}
void FournitCarteVoisine4(GameState&) {}
void EntameSingleton4(GameState&) {}
void FournitSelonMaitres4(GameState&) {}
void CoupeJusteDefense4(GameState&) {}
void FournitGagnanteDefense4(GameState&) {}
void JouePetiteDemandee4(GameState&) {}
void JouePetiteDemandeeOuHaute4(GameState&) {}
void EntameRoiSecond4(GameState&) {}
void EntameAtoutParite4(GameState&) {}
void EntameCoupePreneur4(GameState&) {}
void EntamePourCoupePartenaire4(GameState&, const i16&) {}
void EntameChoixCouleur4(GameState&) {}
void EntameCouleurPoints4(GameState&) {}
void EntamePetite4(GameState&) {}
void FournitMoyenneOuBasse4(GameState&) {}
void SurcoupeConnaissance4(GameState&) {}
void FournitBasseGagnante4(GameState&) {}

} // namespace belvorix
