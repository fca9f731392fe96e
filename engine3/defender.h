// The computer defenders' play in the three-player game: the lead and follow
// trees, the tests they ask and the plays at their leaves. Everything reads
// the knowledge of observer iobs (the deciding defender), the seating
// (tordrejeu, irelpreneur for the taker, irelpart1 for the other defender)
// and the trick state. The tests write nothing, except the suit choosers,
// which record their suit in icouldemandee; the plays write only
// icartchoisie, and leave it as it was when they find nothing.
#pragma once

#include "engine3/engine3.h"
#include "state/game_state.h"

namespace belvorix {

// ---- The trees ----

// A defender leads; also run first by the follow tree when the Excuse was
// led and he plays second.
void EnTeteDefense3(Moteur3& m);
// A defender follows: sets the trick state, then chooses.
void FournitDefense3(Moteur3& m);
// The trick state of the card to play: the suit led, the points on the
// trick and its best card so far. After an Excuse lead with the seat second
// the suit is left as it was and enTete, when given, chooses first.
void EtatPliDefense3(Moteur3& m, Arbre3 enTete);

// ---- Tests: trumps, the petit and the Excuse ----
bool PreneurAEntameAtout3(const GameState& g);
bool PetitSelonEntameur3(const GameState& g);
bool VoisinSurcoupe3(const GameState& g);
bool ATroisAtouts3(const GameState& g);
bool APlusDeDouzeAtouts3(const GameState& g);
bool PartenaireAEntameAtout3(const GameState& g);
bool PartenaireACoupe3(const GameState& g);
bool PartenaireAtoutPlusHaut3(const GameState& g);
bool PartenaireASignale3(const GameState& g);
bool AtoutsPartenairesContrePreneur3(const GameState& g);
bool PetitSignale3(const GameState& g);
bool ExcuseDejaJouee3(const GameState& g);
bool PreneurAAtouts3(const GameState& g);
bool PreneurAtoutsPeuMaitres3(const GameState& g);
bool AtoutsMaitresDominent3(const GameState& g);
bool AtoutsMaitresContrePreneur3(const GameState& g);
bool MaitresSelonAgressivite3(const GameState& g);
bool AtoutsAgressifs3(const GameState& g);
bool PreneurPeutAvoirPetit3(const GameState& g);
// The petit is presumed away from the taker.
bool PetitPresumePreneur3(const GameState& g);
bool LongueurAtoutDefense3(const GameState& g);
bool AtoutsContrePorteurPetit3(const GameState& g);
bool PetitChezSuivants3(const GameState& g);
bool PetitChezVoisinPrenable3(const GameState& g);
bool ChassePetit3(const GameState& g);
bool ExcuseEtCoupes3(const GameState& g);
// Judges the suit in icouldemandee.
bool PreneurImbattable3(const GameState& g);
bool FinDeDonneSure3(const GameState& g);

// ---- Tests: plain suits and the trick ----
bool ACoupeFranche3(const GameState& g);
bool ADoubleton3(const GameState& g);
bool ASingleton3(const GameState& g);
bool CoupeFrancheContrePreneur3(const GameState& g);
bool DemandeeFinie3(const GameState& g);
bool HautDansDemandee3(const GameState& g);
bool BasDemandeeHonneur3(const GameState& g);
bool PreneurEntame3(const GameState& g);
bool PartenaireTientDemandee3(const GameState& g);
bool SuivantsBattentMaitre3(const GameState& g);
bool PartenairesSurcoupentPreneur3(const GameState& g);
bool CouleurPourPartenaires3(const GameState& g);
bool HonneursDemandee3(const GameState& g);
bool PreneurNeFournitPas3(const GameState& g);
bool DecisionSelonChien3(const GameState& g);
bool CouleurPreneurSure3(const GameState& g);
bool CouleursTenues3(const GameState& g);
bool SeulAPrendre3(const GameState& g);

// The suit choosers: true when they found a plain suit, which they record in
// icouldemandee for the plays that lead "the suit chosen".
bool ChoisitCouleurMaitre3(GameState& g);
bool ChoisitCouleurPlusMaitres3(GameState& g);
bool ChoisitCouleurCourte3(GameState& g);
bool ChoisitCouleurSansMaitre3(GameState& g);

// ---- Tests: the suit to lead, the trick and the trumps ----
bool CouleurPourCoupePartenaire3(const GameState& g);
bool CouleurPetitConnu3(const GameState& g);
// mode 1 drops the test on the height of his cards.
bool CouleurCoupePartenaires3(const GameState& g, const i16& mode);
bool SuivantsSurcoupentMaitre3(const GameState& g);
bool AtoutsSuivantsHauts3(const GameState& g);
bool SuivantsBattentDemandee3(const GameState& g);
bool PetiteCarteGagnante3(const GameState& g);
bool CartesPreneurEnTrop3(const GameState& g);
// Never true.
bool TestPorteurPetit3(const GameState& g);
bool AtoutsHauts3(const GameState& g);
bool HonneursDemandeeTrois3(const GameState& g);
bool PreneurACoupe3(const GameState& g);
bool PreneurTientExcuse3(const GameState& g);
bool PreneurJoueApres3(const GameState& g);
bool AtoutsPreneurContreMiens3(const GameState& g);
bool PreneurAtoutPlusHaut3(const GameState& g);
bool PreneurMaitreDuPli3(const GameState& g);
bool PreneurNAQueAtouts3(const GameState& g);
bool PreneurSurcoupe3(const GameState& g);
bool PreneurBatDemandee3(const GameState& g);
bool ExcuseOuPoints3(const GameState& g);
bool PreneurPlusDAtouts3(const GameState& g);
bool HonneursTenusDemandee3(const GameState& g);
bool HonneurChezSuivant3(const GameState& g);
bool AtoutsDehorsPreneur3(const GameState& g);
bool PartenaireAAtouts3(const GameState& g);
bool PeuDAtoutsSurs3(const GameState& g);
bool LongueurDemandee3(const GameState& g);
bool GagneCourseAtout3(const GameState& g);
bool CouperMaintenant3(const GameState& g);
bool AtoutsContrePreneur3(const GameState& g);
bool SansAtoutDecision3(const GameState& g);
bool PartenairesCoupent3(const GameState& g);
bool GarderAtouts3(const GameState& g);
bool TenueDemandee3(const GameState& g);
bool CartesPlusHautesDehors3(const GameState& g);

// ---- Follow plays ----
// mode 1 plays up on the taker's winning card more readily.
void HauteurFourniture3(GameState& g, const i16& mode);
void FournitMoyenneOuBasse3(GameState& g);
void FournitDeuxiemeGagnante3(GameState& g);
void FournitSelonHonneurs3(GameState& g);
void FournitCarteVoisine3(GameState& g);
void JoueBasHonneurDemandee3(GameState& g);
void JoueHauteDemandeeDefense3(GameState& g);
void FournitGagnanteDefense3(GameState& g);
void CoupeJusteDefense3(GameState& g);
void FournitBasseGagnante3(GameState& g);
void JouePetiteDemandee3(GameState& g);

// ---- Trump plays ----
void JoueExcuseDefense3(GameState& g);
void JouePetitDefense3(GameState& g);
void JoueVingtEtUn3(GameState& g);
void JoueAtoutHaut3(GameState& g);
void JoueAtoutBasOuPetit3(GameState& g);
void JoueAtoutMilieuDefense3(GameState& g);
void EntameAtoutParite3(GameState& g);
void EntameAtoutCodes3(GameState& g);
void RelanceAtout3(GameState& g);
void CoupeConnaissance3(GameState& g);

// ---- Leads ----
// The mode is never read: every pass runs whatever it is.
void EntameParDefaut3(GameState& g, const i16& mode);
// mode 1, when no suit is chosen, falls back on the last suit never led.
void EntameCouleur3(GameState& g, const i16& mode);
void EntamePetite3(GameState& g);
void JoueHauteCouleurMaitresse3(GameState& g);
void JoueHauteCouleur3(GameState& g);
void FournitSelonLongueur3(GameState& g);
void EntameSingleton3(GameState& g);
void EntameRoiSecond3(GameState& g);
void EntameCoupePreneur3(GameState& g);
void EntameCouleurFaible3(GameState& g);
void EntameChoixCouleur3(GameState& g);
// mode 0 keeps to suits whose lowest card is below the knight.
void EntamePourCoupePartenaire3(GameState& g, const i16& mode);
void EntameCouleurPoints3(GameState& g);

// ---- Discards ----
// mode 1 when the defence should win the trick (points may go), 0 when
// the taker should (only cards under a point).
void DefausseDefense3(GameState& g, const i16& mode);
void Charge3(GameState& g);
void DefausseBasse3(GameState& g);

} // namespace belvorix
