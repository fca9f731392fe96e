// The computer taker's play in the four-player game: his lead and follow
// trees, the tests they ask and the plays at their leaves. Everything reads
// the knowledge of observer iobs (the taker, 0), the seating and the trick
// state that the card choice set, and writes only icartchoisie.
#pragma once

#include <functional>

#include "engines/hand_scan.h"
#include "engines/leaf_stats.h"
#include "state/game_state.h"

namespace belvorix {

// The bid's points formula run in its in-play mode on the hand of ijoueur:
// gives the oudlers and the points.
using EvaluationMain4 = std::function<void(GameState& g, i16& nbouts, i16& points)>;

// ---- The trees ----
// The taker leads; also run first when the Excuse was led and he plays second.
void EnTete4(GameState& g, Feuilles& feuilles, const EvaluationMain4& evalue);
// The taker follows. The trick state (icouldemandee, iptspli, irangmaitre,
// icoulmaitre, ijmaitre, irelmaitre) is already set, and after an Excuse lead
// with the taker second the lead tree has already run.
void Fournit4(GameState& g, Feuilles& feuilles);

// ---- Tests of the taker's trees ----
bool PetitMenace4(const GameState& g);
bool DangerExcuse4(const GameState& g);
bool MainAffaiblie4(GameState& g, const EvaluationMain4& evalue);
bool CouleurMalCouverte4(const GameState& g);
bool CouleurCoupable4(const GameState& g);
bool CouleurSure4(const GameState& g);
bool DernierDuPli4(const GameState& g);
bool PeutPurgerAtouts4(const GameState& g);
bool CouleursCouvertes4(const GameState& g);
bool CompteSurDemandee4(const GameState& g);
bool SurcoupeSure4(const GameState& g);
bool PeuDeMaitres4(const GameState& g);
bool CouleurVierge4(const GameState& g);
bool AssezDePlisSurs4(const GameState& g);
bool SuivantsPeuventCharger4(const GameState& g);
bool ControleAtout4(const GameState& g);
// n: how many of the observer's trumps to leave out of the count.
bool PlisLonguesCouleurs4(const GameState& g, const i16& n);
bool AtoutsSursInsuffisants4(const GameState& g);
bool PetiteCouleurCoupable4(const GameState& g);
bool FautCouper4(const GameState& g);
bool MaitreBattable4(const GameState& g);
bool AtoutGagnant4(const GameState& g);
bool AtoutsMaitresCouvrent4(const GameState& g);
bool ToutEstMaitre4(const GameState& g);
bool PetitPrenable4(const GameState& g);
bool AutreCouleurPlusLongue4(const GameState& g);
bool AtoutsSuffisent4(const GameState& g, const i16& n);
bool AtoutsDehors4(const GameState& g);
bool AtoutsAdverseConnus4(const GameState& g);
bool TropDePerdantes4(const GameState& g);
bool AssezDePlisContrat4(const GameState& g);

// ---- Plays at the leaves ----
void EntameAtoutPlace4(GameState& g);
void EntameHauteOuAtout4(GameState& g);
void FournitSousTrou4(GameState& g);
// n = 1 lowers the ceiling of the window by one trump.
void CoupeFenetre4(GameState& g, const i16& n);
void EntameAtout4(GameState& g);
void DefausseSansHonneur4(GameState& g);
void DefausseMoinsChere4(GameState& g);
void FournitCouleurPreneur4(GameState& g);
void EntamePetiteCarte4(GameState& g);
void JoueHauteHorsAtout4(GameState& g);
void EntameCoupeFranche4(GameState& g);
void EntameLongue4(GameState& g);
void JoueExcuse4(GameState& g);
void JoueBasseDemandee4(GameState& g);
// n = 1 forbids switching to a second suit.
void OuvreCouleur4(GameState& g, const i16& n);
void JoueMaitreLePlusBas4(GameState& g);
void EntamePlusHaute4(GameState& g);
void JoueBasAtout4(GameState& g);
void JoueAtoutMoyen4(GameState& g);
void FournitPetiteGagnante4(GameState& g);
void JouePetit4(GameState& g);
void SurcoupeDeuxieme4(GameState& g);
void JouePlusHaute4(GameState& g);
void CoupeJuste4(GameState& g);
void CoupeSelonPosition4(GameState& g);
void JoueAtoutSurPetit4(GameState& g);
void JoueHauteDemandee4(GameState& g);
void CoupeAuDessus4(GameState& g);

// ---- Shared by the taker's tests and plays ----
// How many trumps the longest opponent holding may count when n trumps are
// shared among h opponents, raised to what some opponent is known to hold.
int LongueurAdverse4(const GameState& g, int n, int h);
// The share of plain suit s the longest opponent may hold when c opponents
// may still hold it (the Excuse still out counts as one more card).
int PartCouleur4(const GameState& g, int s, int c);
// The opponents who may still hold a trump.
int AdversairesAvecAtouts4(const GameState& g);

} // namespace belvorix
