// The yes/no tests of the five-player lead and follow trees. Each answers for
// the deciding seat, observer iobs, from its knowledge row, the seating the
// card choice set (tordrejeu, irelpreneur), the trick state and the ally
// test; only PliForce5 writes, and only the card.
#pragma once

#include "state/game_state.h"

namespace belvorix {

// ---- Lead tree (some also serve the follow tree) ----
bool PetitTombe5(const GameState& g);
bool TientAtout5(const GameState& g);
bool TientPetit5(const GameState& g);
bool TientExcuse5(const GameState& g);
bool NAQueAtouts5(const GameState& g);
bool AtoutPlusHautPresume5(const GameState& g);
bool VoisinAllie5(const GameState& g);
bool VoisinAAtouts5(const GameState& g);
bool CampConnuOuAppel5(const GameState& g);
bool AllieAtoutPlusHaut5(const GameState& g);
bool CouleurCoupable5(const GameState& g);
bool AdversairesOntAtouts5(const GameState& g);
bool PartenaireAEntameAtout5(const GameState& g);
// Asked only of a hand of trumps, where it finds no suit to choose.
bool ChoisitCouleurSansMaitre5(const GameState& g);
bool PetitChezAdversaire5(const GameState& g);
bool PetitChezAllie5(const GameState& g);
bool ChassePetitCamp5(const GameState& g);
bool SequenceAtouts5(const GameState& g);
bool AtoutsAdverseConnus5(const GameState& g);
bool EntameAtoutRentable5(const GameState& g);
bool FautEntamerAtout5(const GameState& g);
bool ControleAtout5(const GameState& g);
bool PeutPurgerAtouts5(const GameState& g);
bool CouleursCouvertes5(const GameState& g);
bool AssezDePlisContrat5(const GameState& g);
bool CouperMaintenant5(const GameState& g);

// ---- Follow tree ----
bool JoueDernier5(const GameState& g);
bool PliAvecPoints5(const GameState& g);
bool AtoutDansPli5(const GameState& g);
bool PetitDansPli5(const GameState& g);
bool PetitLocalise5(const GameState& g);
bool PorteurPetitAllie5(const GameState& g);
bool PetitSelonPosition5(const GameState& g);
bool PorteurPetitSansDemandee5(const GameState& g);
bool PorteurPetitSurcoupe5(const GameState& g);
bool TientDemandee5(const GameState& g);
bool HautDansDemandee5(const GameState& g);
bool BasDemandeeHonneur5(const GameState& g);
bool GagneDemandee5(const GameState& g);
bool MaitreDansDemandee5(const GameState& g);
bool PlusieursMaitresDemandee5(const GameState& g);
bool HonneursDemandeeTrois5(const GameState& g);
bool AtoutBatMaitre5(const GameState& g);
bool AssezDAtouts5(const GameState& g);
bool MaitreDuPliAllie5(const GameState& g);
// True when the seat has a real choice; otherwise the forced card goes into
// icartchoisie (unless a card is already chosen there) and the answer is false.
bool PliForce5(GameState& g);
bool AdversaireBatMaitre5(const GameState& g);
bool AlliePeutPrendre5(const GameState& g);
bool SuivantsCoupentDemandee5(const GameState& g);
bool SuivantsPeuventCharger5(const GameState& g);
bool AllieDernierMaitre5(const GameState& g);
bool ComptesSuivantsDemandee5(const GameState& g);
bool AdversairesDemandee5(const GameState& g);
bool DangerExcuse5(const GameState& g);

// The players after the deciding seat in the trick, from its leader: 0 to 3
// (relative positions 1 .. that number).
int SuivantsDansPli5(const GameState& g);

} // namespace belvorix
