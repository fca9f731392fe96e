// The computer taker's play in the three-player game: his lead and follow
// trees, the tests they ask and the plays at their leaves. Everything reads
// the knowledge of observer iobs (the taker, 0), the seating and the trick
// state that the card choice set, and writes only icartchoisie (the follow
// tree also sets the trick state).
#pragma once

#include "engine3/engine3.h"
#include "state/game_state.h"

namespace belvorix {

// ---- The trees ----
// The taker leads; also run first when the Excuse was led and he plays second.
void EnTete3(Moteur3& m);
// The taker follows: sets the trick state, lets a forced card settle it,
// then walks the tree.
void Fournit3(Moteur3& m);

// ---- Tests of the lead tree ----
// The in-play points formula of the bid on the whole hand of ijoueur.
bool MainAffaiblie3(Moteur3& m);
bool AtoutsDehors3(const GameState& g);
bool CouleurCoupable3(const GameState& g);
bool CouleurSure3(const GameState& g);
bool PetiteCouleurCoupable3(const GameState& g);
bool TropDePerdantes3(const GameState& g);
bool CouleurMalCouverte3(const GameState& g);
bool CouleursCouvertes3(const GameState& g);
bool AtoutsMaitresCouvrent3(const GameState& g);
bool AtoutsAdverseConnus3(const GameState& g);
// True when the sure trumps do not suffice.
bool AtoutsSursInsuffisants3(const GameState& g);
bool ControleAtout3(const GameState& g);
bool PeutPurgerAtouts3(const GameState& g);
bool ToutEstMaitre3(const GameState& g);
bool AssezDePlisSurs3(const GameState& g);
bool AssezDePlisContrat3(const GameState& g);
// marge: 0 when the taker holds only trumps, 1 otherwise.
bool PlisLonguesCouleurs3(const GameState& g, const i16& marge);

// ---- Tests of the follow tree ----
bool DernierDuPli3(const GameState& g);
bool TestAtoutSuivants3(const GameState& g);
bool PetitMenace3(const GameState& g);
bool CompteSurDemandee3(const GameState& g);
bool MaitreBattable3(const GameState& g);
bool AtoutGagnant3(const GameState& g);
bool PetitPrenable3(const GameState& g);
bool CouleurVierge3(const GameState& g);
bool SurcoupeSure3(const GameState& g);
// The next player may still throw an honour on the trick. The follow tree
// asks it as SuivantPeutCharger3.
bool SuivantsPeuventCouper3(const GameState& g);
inline bool SuivantPeutCharger3(const GameState& g) { return SuivantsPeuventCouper3(g); }
bool AutreCouleurPlusLongue3(const GameState& g);
bool DangerExcuse3(const GameState& g);
bool PeuDeMaitres3(const GameState& g);
// True when the trick may be let go.
bool ValeurPli3(const GameState& g);
bool FautCouper3(const GameState& g);
// garde: the trumps the taker is about to spend.
bool AtoutsSuffisent3(const GameState& g, const i16& garde);

// ---- Plays at the leaves of the lead tree ----
void EntamePlusHaute3(GameState& g);
void EntameAtoutPlace3(GameState& g);
void EntameAtout3(GameState& g);
void EntameHauteOuAtout3(GameState& g);
void JoueMaitreLePlusBas3(GameState& g);
void EntameLongue3(GameState& g);
void EntamePetiteCarte3(GameState& g);
void EntameCoupeFranche3(GameState& g);
// mode 0 may switch to a second suit; any other mode never does.
void OuvreCouleur3(GameState& g, const i16& mode);
void JoueHauteHorsAtout3(GameState& g);

// ---- Plays at the leaves of the follow tree ----
void JoueExcuse3(GameState& g);
void JouePetit3(GameState& g);
void JouePlusHaute3(GameState& g);
void JoueBasseDemandee3(GameState& g);
void JoueHauteDemandee3(GameState& g);
void CoupeJuste3(GameState& g);
void JoueAtoutSurPetit3(GameState& g);
void CoupeAuDessus3(GameState& g);
void SurcoupeDeuxieme3(GameState& g);
void CoupeSelonPosition3(GameState& g);
void JoueAtoutMoyen3(GameState& g);
void JoueBasAtout3(GameState& g);
void FournitSousTrou3(GameState& g);
void FournitPetiteGagnante3(GameState& g);
// fenetre 1 keeps the highest trump out of the first two passes.
void CoupeFenetre3(GameState& g, const i16& fenetre);
void FournitCouleurPreneur3(GameState& g);
void DefausseSansHonneur3(GameState& g);
void DefausseMoinsChere3(GameState& g);

// ---- Shared by the taker's tests and plays ----
// His sure cards: sure trumps and sure cards of the four suits.
int SommeSures3(const GameState& g);
// The trumps nobody is known or presumed to hold below the trump that went
// with a petit hint, plus one: how deep its holder may still hide the petit.
int AtoutsSousAnnonce3(const GameState& g, int annonce);

} // namespace belvorix
