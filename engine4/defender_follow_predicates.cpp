#include "engine4/defender.h"

namespace belvorix {

bool PetitSelonEntameur4(const GameState&) { return false; }
bool PetitPresumeHorsPreneur4(const GameState&) { return false; }
bool PetitChezSuivants4(const GameState&) { return false; }
bool PetitSignale4(const GameState&) { return false; }
bool ChassePetit4(const GameState&) { return false; }
bool ExcuseDejaJouee4(const GameState&) { return false; }
bool ExcuseEtCoupes4(const GameState&) { return false; }
bool DemandeeFinie4(const GameState&) { return false; }
bool HautDansDemandee4(const GameState&) { return false; }
bool BasDemandeeHonneur4(const GameState&) { return false; }
bool HonneursDemandee4(const GameState&) { return false; }
bool HonneursDemandeeTrois4(const GameState&) { return false; }
bool HonneursTenusDemandee4(const GameState&) { return false; }
bool PetiteCarteGagnante4(const GameState&) { return false; }
bool SeulAPrendre4(const GameState&) { return false; }
bool PreneurEntame4(const GameState&) { return false; }
bool PreneurJoueAvant4(const GameState&) { return false; }
bool PreneurMaitreDuPli4(const GameState&) { return false; }
bool PreneurSurcoupe4(const GameState&) { return false; }
bool PreneurBatDemandee4(const GameState&) { return false; }
bool PreneurACoupe4(const GameState&) { return false; }
bool PreneurNeFournitPas4(const GameState&) { return false; }
bool PreneurPlusDAtouts4(const GameState&) { return false; }
bool PreneurImbattable4(const GameState&) { return false; }
bool CouperMaintenant4(const GameState&) { return false; }
bool CartesPreneurEnTrop4(const GameState&) { return false; }
bool VoisinSurcoupe4(const GameState&) { return false; }
bool SecondVoisinSurcoupe4(const GameState&) { return false; }
bool SecondSurcoupable4(const GameState&) { return false; }
bool SuivantsBattentMaitre4(const GameState&) { return false; }
bool SuivantsBattentDemandee4(const GameState&) { return false; }
bool AtoutsSuivantsHauts4(const GameState&) { return false; }
bool HonneurChezSuivant4(const GameState&) { return false; }
bool PartenaireACoupe4(const GameState&) { return false; }
bool PartenaireTientDemandee4(const GameState&) { return false; }
bool PartenairesSurcoupentPreneur4(const GameState&) { return false; }
bool PartenairesCoupent4(const GameState&) { return false; }
bool SansAtoutDecision4(const GameState&) { return false; }
bool DecisionSelonChien4(const GameState&) { return false; }
bool FinDeDonneSure4(const GameState&) { return false; }

} // namespace belvorix
