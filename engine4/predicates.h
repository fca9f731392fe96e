// The play tests that the taker's and the defenders' trees share, and the
// estimate of what the trick in progress will be worth. Each reads the
// knowledge of the deciding seat (row iobs), its seating and the trick state;
// only PliForce4 writes, and only the card.
#pragma once

#include "engines/hand_scan.h"
#include "state/game_state.h"

namespace belvorix {

// The four-player hand. The trees that walk every slot of a hand by number
// were written for this count only; the shared scans read ncartes instead.
inline constexpr int kCartesMain4 = 18;

// Where the deciding seat plays in the trick, read from the trick's leader.
enum class Place { Premier, Second, Troisieme, Dernier };
Place PlaceDansPli(const GameState& g);

// Whether an exclusion mask keeps relative player p (1..3) from holding its
// card. A mask of 7 (nobody may hold it) or -1 (settled) excludes nobody here.
bool Exclu(i16 masque, int p);

bool AtoutsDehorsPreneur4(const GameState& g);
bool PartenaireAAtouts4(const GameState& g);
bool PeuDAtoutsDessus4(const GameState& g);
bool LongueurDemandee4(const GameState& g);
bool PetitAuChien4(const GameState& g);
bool PetitSelonPosition4(const GameState& g);
bool ChienSansGrosAtout4(const GameState& g);
bool PetitDansPli4(const GameState& g);
bool PetitTombe4(const GameState& g);
bool TientAtout4(const GameState& g);
bool TientPetit4(const GameState& g);
bool PetitEtExcuseSeuls4(const GameState& g);
bool TientVingtEtUn4(const GameState& g);
bool TientExcuse4(const GameState& g);
bool AtoutDansPli4(const GameState& g);
bool PorteurPetitSurcoupe4(const GameState& g);
bool TientDemandee4(const GameState& g);
bool GardeSansOuContre4(const GameState& g);
bool MaitreDansDemandee4(const GameState& g);
bool AtoutPlusHautPresume4(const GameState& g);
bool PlusieursAtoutsMaitres4(const GameState& g);
bool NAQueAtouts4(const GameState& g);
bool JoueDernier4(const GameState& g);
bool JoueSecond4(const GameState& g);
bool AtoutEntameUneFois4(const GameState& g);
bool AtoutBatMaitre4(const GameState& g);
bool GagneDemandee4(const GameState& g);
bool PetiteGagnanteDemandee4(const GameState& g);
bool PliAvecPoints4(const GameState& g);
bool DemandeeEntameeUneFois4(const GameState& g);
bool PreneurAJoue4(const GameState& g);
bool SuivantPeutCouper4(const GameState& g);
bool SuivantsCoupentDemandee4(const GameState& g);
bool SuivantsCoupentPlusHaut4(const GameState& g);
bool TenueDemandee4(const GameState& g);
bool CartesPlusHautesDehors4(const GameState& g);
// True when the seat has a real choice; otherwise the forced card goes into
// icartchoisie (unless a card is already chosen there) and the answer is false.
bool PliForce4(GameState& g);
bool GarderAtouts4(const GameState& g);
bool PorteurPetitConnu4(const GameState& g);

// True when the trick in progress may be let go cheaply.
bool ValeurPli4(const GameState& g);

} // namespace belvorix
