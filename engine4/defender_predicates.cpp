#include "engine4/defender.h"

namespace belvorix {

bool ACoupeFranche4(const GameState&) { return false; }
bool ADoubleton4(const GameState&) { return false; }
bool ASingleton4(const GameState&) { return false; }
bool APlusDeNeufAtouts4(const GameState&) { return false; }
bool ATroisAtouts4(const GameState&) { return false; }
bool AtoutsHauts4(const GameState&) { return false; }
bool AtoutsAgressifs4(const GameState&) { return false; }
bool MaitresSelonAgressivite4(const GameState&) { return false; }
bool AtoutsMaitresContrePreneur4(const GameState&) { return false; }
bool AtoutsMaitresDominent4(const GameState&) { return false; }
bool AtoutsPreneurContreMiens4(const GameState&) { return false; }
bool AtoutsPartenairesContrePreneur4(const GameState&) { return false; }
bool LongueurAtoutDefense4(const GameState&) { return false; }
bool AtoutsContrePreneur4(const GameState&) { return false; }
bool GagneCourseAtout4(const GameState&) { return false; }
bool PreneurAAtouts4(const GameState&) { return false; }
bool PreneurAEntameAtout4(const GameState&) { return false; }
bool PreneurAtoutPlusHaut4(const GameState&) { return false; }
bool PreneurAtoutsPeuMaitres4(const GameState&) { return false; }
bool PreneurJoueApres4(const GameState&) { return false; }
bool PreneurNAQueAtouts4(const GameState&) { return false; }
bool PreneurTientExcuse4(const GameState&) { return false; }
bool ExcuseOuPoints4(const GameState&) { return false; }
bool SuivantsSurcoupentMaitre4(const GameState&) { return false; }
bool PartenaireAEntameAtout4(const GameState&) { return false; }
bool PartenaireASignale4(const GameState&) { return false; }
bool PartenaireAtoutPlusHaut4(const GameState&) { return false; }
bool PreneurPeutAvoirPetit4(const GameState&) { return false; }
bool AtoutsContrePorteurPetit4(const GameState&) { return false; }
bool PetitChezVoisinPrenable4(const GameState&) { return false; }
bool CouleurPetitConnu4(const GameState&) { return false; }
bool TestPorteurPetit4(const GameState&) { return false; }
bool CoupeFrancheContrePreneur4(const GameState&) { return false; }
bool CouleurPourPartenaires4(const GameState&) { return false; }
bool CouleurPourCoupePartenaire4(const GameState&) { return false; }
bool CouleurCoupePartenaires4(const GameState&, const i16&) { return false; }
bool CouleursTenues4(const GameState&) { return false; }
bool CouleurPreneurSure4(const GameState&) { return false; }
bool ChoisitCouleurMaitre4(GameState&) { return false; }
bool ChoisitCouleurPlusMaitres4(GameState&) { return false; }
bool ChoisitCouleurCourte4(GameState&) { return false; }
bool ChoisitCouleurSansMaitre4(GameState&) { return false; }

} // namespace belvorix
