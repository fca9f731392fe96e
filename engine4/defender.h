// The computer defenders' play in the four-player game: the tests their lead
// and follow trees ask and the plays at the leaves. Everything reads the
// knowledge of observer iobs (the deciding defender), the seating and the
// trick state that the card choice set. The tests write nothing, except the
// four suit choosers, which record their suit in icouldemandee; the plays
// write only icartchoisie.
#pragma once

#include "engines/hand_scan.h"
#include "state/game_state.h"

namespace belvorix {

// ---- Tests of the lead tree (several asked when following too) ----

// The observer's hand.
bool ACoupeFranche4(const GameState& g);
bool ADoubleton4(const GameState& g);
bool ASingleton4(const GameState& g);
bool APlusDeNeufAtouts4(const GameState& g);
bool ATroisAtouts4(const GameState& g);
bool AtoutsHauts4(const GameState& g);
bool AtoutsAgressifs4(const GameState& g);
bool MaitresSelonAgressivite4(const GameState& g);
bool AtoutsMaitresContrePreneur4(const GameState& g);
bool AtoutsMaitresDominent4(const GameState& g);
bool AtoutsPreneurContreMiens4(const GameState& g);
bool AtoutsPartenairesContrePreneur4(const GameState& g);
bool LongueurAtoutDefense4(const GameState& g);
bool AtoutsContrePreneur4(const GameState& g);
bool GagneCourseAtout4(const GameState& g);

// The taker and the partners.
bool PreneurAAtouts4(const GameState& g);
bool PreneurAEntameAtout4(const GameState& g);
bool PreneurAtoutPlusHaut4(const GameState& g);
bool PreneurAtoutsPeuMaitres4(const GameState& g);
bool PreneurJoueApres4(const GameState& g);
bool PreneurNAQueAtouts4(const GameState& g);
bool PreneurTientExcuse4(const GameState& g);
bool ExcuseOuPoints4(const GameState& g);
bool SuivantsSurcoupentMaitre4(const GameState& g);
bool PartenaireAEntameAtout4(const GameState& g);
bool PartenaireASignale4(const GameState& g);
bool PartenaireAtoutPlusHaut4(const GameState& g);

// The petit.
bool PreneurPeutAvoirPetit4(const GameState& g);
bool AtoutsContrePorteurPetit4(const GameState& g);
bool PetitChezVoisinPrenable4(const GameState& g);
bool CouleurPetitConnu4(const GameState& g);
bool TestPorteurPetit4(const GameState& g);

// Suits.
bool CoupeFrancheContrePreneur4(const GameState& g);
bool CouleurPourPartenaires4(const GameState& g);
bool CouleurPourCoupePartenaire4(const GameState& g);
// x = 1 drops the tests on the height of the cards.
bool CouleurCoupePartenaires4(const GameState& g, const i16& x);
bool CouleursTenues4(const GameState& g);
bool CouleurPreneurSure4(const GameState& g);

// The suit choosers: true when they found a plain suit, which they record in
// icouldemandee for the plays that lead in "the suit chosen".
bool ChoisitCouleurMaitre4(GameState& g);
bool ChoisitCouleurPlusMaitres4(GameState& g);
bool ChoisitCouleurCourte4(GameState& g);
bool ChoisitCouleurSansMaitre4(GameState& g);

// ---- Tests of the follow tree (s is the suit led, icouldemandee) ----

// The petit and the Excuse.
bool PetitSelonEntameur4(const GameState& g);
bool PetitPresumeHorsPreneur4(const GameState& g);
bool PetitChezSuivants4(const GameState& g);
bool PetitSignale4(const GameState& g);
bool ChassePetit4(const GameState& g);
bool ExcuseDejaJouee4(const GameState& g);
bool ExcuseEtCoupes4(const GameState& g);

// The suit led and the observer's cards in it.
bool DemandeeFinie4(const GameState& g);
bool HautDansDemandee4(const GameState& g);
bool BasDemandeeHonneur4(const GameState& g);
bool HonneursDemandee4(const GameState& g);
bool HonneursDemandeeTrois4(const GameState& g);
bool HonneursTenusDemandee4(const GameState& g);
bool PetiteCarteGagnante4(const GameState& g);
bool SeulAPrendre4(const GameState& g);

// The taker in the current trick.
bool PreneurEntame4(const GameState& g);
bool PreneurJoueAvant4(const GameState& g);
bool PreneurMaitreDuPli4(const GameState& g);
bool PreneurSurcoupe4(const GameState& g);
bool PreneurBatDemandee4(const GameState& g);
bool PreneurACoupe4(const GameState& g);
bool PreneurNeFournitPas4(const GameState& g);
bool PreneurPlusDAtouts4(const GameState& g);
bool PreneurImbattable4(const GameState& g);
// The same test for plain suit s, which a lead asks of the suit it is about
// to lead.
bool PreneurImbattable4(const GameState& g, int s);
bool CouperMaintenant4(const GameState& g);
bool CartesPreneurEnTrop4(const GameState& g);

// The players still to play and the partners.
bool VoisinSurcoupe4(const GameState& g);
bool SecondVoisinSurcoupe4(const GameState& g);
bool SecondSurcoupable4(const GameState& g);
bool SuivantsBattentMaitre4(const GameState& g);
bool SuivantsBattentDemandee4(const GameState& g);
bool AtoutsSuivantsHauts4(const GameState& g);
bool HonneurChezSuivant4(const GameState& g);
bool PartenaireACoupe4(const GameState& g);
bool PartenaireTientDemandee4(const GameState& g);
bool PartenairesSurcoupentPreneur4(const GameState& g);
bool PartenairesCoupent4(const GameState& g);
bool SansAtoutDecision4(const GameState& g);
bool DecisionSelonChien4(const GameState& g);
bool FinDeDonneSure4(const GameState& g);

// ---- Follow and ruff plays ----

// mode 1 plays up on the taker's winning card more readily.
void HauteurFourniture4(GameState& g, const i16& mode);
void FournitGagnanteSiPlusieurs4(GameState& g);
void FournitSelonHonneurs4(GameState& g);
void CoupeConnaissance4(GameState& g);

// ---- Trump and weak-suit leads ----
void EntameAtoutCodes4(GameState& g);
void RelanceAtout4(GameState& g);
void EntameCouleurFaible4(GameState& g);

// ---- Default and side-suit leads ----
// mode 1 first tries a low card in a suit the taker is void in.
void EntameParDefaut4(GameState& g, const i16& mode);
// mode 1 (after the first trick) falls back on the last suit never led.
void EntameCouleur4(GameState& g, const i16& mode);

// ---- Other plays ----
void JoueExcuseDefense4(GameState& g);
void JouePetitDefense4(GameState& g);
void JoueVingtEtUn4(GameState& g);
void JoueHauteCouleur4(GameState& g);
void JoueHauteDemandeeDefense4(GameState& g);
void JoueHauteCouleurMaitresse4(GameState& g);
void JoueAtoutHaut4(GameState& g);
void JoueAtoutBasOuPetit4(GameState& g);
void JoueAtoutMilieuDefense4(GameState& g);
void JoueBasHonneurDemandee4(GameState& g);
void FournitCarteVoisine4(GameState& g);
void EntameSingleton4(GameState& g);
void FournitSelonMaitres4(GameState& g);
void CoupeJusteDefense4(GameState& g);
void FournitGagnanteDefense4(GameState& g);
void JouePetiteDemandee4(GameState& g);
void JouePetiteDemandeeOuHaute4(GameState& g);
void EntameRoiSecond4(GameState& g);
void EntameAtoutParite4(GameState& g);
void EntameCoupePreneur4(GameState& g);
// x = 1 drops the test on the height of the partner's cards.
void EntamePourCoupePartenaire4(GameState& g, const i16& x);
void EntameChoixCouleur4(GameState& g);
void EntameCouleurPoints4(GameState& g);
void EntamePetite4(GameState& g);
void FournitMoyenneOuBasse4(GameState& g);
void SurcoupeConnaissance4(GameState& g);
void FournitBasseGagnante4(GameState& g);

// ---- Discards ----
// mode 1 gives points away where it can; mode 0 keeps to small cards.
void DefausseDefense4(GameState& g, const i16& mode);
void Charge4(GameState& g);
void DefausseBasse4(GameState& g);

} // namespace belvorix
