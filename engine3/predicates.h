// The play tests that the three-player taker's and defenders' trees share.
// Each reads the knowledge of the deciding seat (row iobs), its seating
// (tordrejeu) and the trick state the follow trees set; only PliForce3
// writes, and only the card.
#pragma once

#include "engines/hand_scan.h"
#include "state/game_state.h"

namespace belvorix {

// Where the deciding seat plays in the trick in progress, read from the
// trick's leader: with three seats, a leader at tordrejeu(2) leaves one
// player after him, a leader at tordrejeu(1) none.
enum class Place3 { Premier, Second, Dernier };
Place3 PlaceDansPli3(const GameState& g);

// The Excuse was led and the seat plays second: nothing tells the suit yet,
// and the seat first chooses as if it led.
bool ExcuseEnTete3(const GameState& g);
// The trick as the seat about to follow sees it: icouldemandee (left as it
// was after an Excuse lead with the seat second), iptspli, irangmaitre,
// icoulmaitre, and ijmaitre and irelmaitre when some card wins. Run by both
// follow trees, after the lead tree when the Excuse was led.
void EtatPli3(GameState& g);

bool PetitEtExcuseSeuls3(const GameState& g);
bool TientVingtEtUn3(const GameState& g);
bool TientExcuse3(const GameState& g);
bool TientPetit3(const GameState& g);
// A trump other than the Excuse.
bool TientAtout3(const GameState& g);
// Played, or lying in the dog or the discard.
bool PetitTombe3(const GameState& g);
// Every card left is a trump or the Excuse.
bool NAQueAtouts3(const GameState& g);
bool AtoutPlusHautPresume3(const GameState& g);
bool PlusieursAtoutsMaitres3(const GameState& g);
// Both read the dog as dealt, whatever the contract.
bool PetitAuChien3(const GameState& g);
bool ChienSansGrosAtout3(const GameState& g);
bool GardeSansOuContre3(const GameState& g);
bool PetitSelonPosition3(const GameState& g);
bool PreneurAJoue3(const GameState& g);
bool JoueDernier3(const GameState& g);
bool PetitDansPli3(const GameState& g);
bool AtoutDansPli3(const GameState& g);
bool PliAvecPoints3(const GameState& g);
bool SuivantsCoupentDemandee3(const GameState& g);
bool SuivantsCoupentPlusHaut3(const GameState& g);
bool PorteurPetitSurcoupe3(const GameState& g);
bool TientDemandee3(const GameState& g);
bool MaitreDansDemandee3(const GameState& g);
bool GagneDemandee3(const GameState& g);
bool PetiteGagnanteDemandee3(const GameState& g);
bool AtoutBatMaitre3(const GameState& g);
bool AtoutEntameUneFois3(const GameState& g);
bool DemandeeEntameeUneFois3(const GameState& g);
// Asked by a defender: irelpreneur and irelpart1 name the taker and the
// other defender.
bool PorteurPetitConnu3(const GameState& g);
// True when the seat has a real choice. Otherwise the card is forced: it goes
// into icartchoisie unless a card is already chosen there, and the answer is
// false either way.
bool PliForce3(GameState& g);

} // namespace belvorix
