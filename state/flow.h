// The bookkeeping of the game flow that needs no window: the window's step
// routine and the headless deal driver of the tests call the same code.
#pragma once

#include "state/game_state.h"

namespace belvorix {

// The seat after this one, wrapping after njoueurs.
i16 SiegeSuivant(const GameState& g, int siege);
// The deal passes to the next seat.
void DonneurSuivant(GameState& g);

// The deal as dealt, into tdonne: each seat's hand in turn, the dog last.
void NoteDonne(GameState& g);
// The replay of a deal (mode 1): the taker's hand goes back to the hand he
// was dealt, his hand and his discard less the dog.
void RefaitMainPreneur(GameState& g, i16 mode);

// A new auction (after a deal, or to replay one): nobody has bid yet and the
// seat after the dealer speaks first.
void RemiseEncheres(GameState& g);
// The bid of ijoueur: any bid above a pass makes him the taker.
void EnregistreEnchere(GameState& g, i16 enchere);

// Prise or garde, discard accepted: the taker keeps the cards of tmainchien
// that are not in the discard, sorted high to low; the discard is kept for
// the replay.
void NouvelleMainPreneur(GameState& g);
// Garde sans or garde contre: the unseen dog is the discard.
void ChienCommeEcart(GameState& g);

// Whether the discard rules accept tecart, asked without any box.
bool EcartAccepte(GameState& g);
// A discard the rules accept, from the taker's hand and the dog in
// tmainchien: the lowest plain cards other than the kings, then, only when
// these run out, the lowest trumps that are not oudlers.
void EcartLegal(GameState& g);

// Five players, once the king is called: who holds iroiappele (iappele),
// the taker himself when it lies in the dog or in his own hand. Only a king
// in the dog with prise or garde is known to all (iappeleconnu); his own
// king the taker keeps to himself.
void ChercheAppele5(GameState& g);

// Seats and trick number when play starts: the seat after the dealer leads.
void PreparationJeu(GameState& g);
// A slam was announced: the taker leads the first trick instead.
void EntameChelem(GameState& g);

// The handful in tpoignee, shown by ijoueur, has been accepted: the handful
// code of the deal and the shown trumps, stored high to low so that an
// Excuse comes last.
void EnregistrePoignee(GameState& g);

// The card of ijoueur goes to the trick and is marked played in his hand.
void PoseCarte(GameState& g, i16 carte);
// After a trick is closed: the winner leads the trick ipli.
void OuvrePli(GameState& g);

} // namespace belvorix
