// Checks the three-player card knowledge against the real deal, and the card
// step of the game flow for tests that drive a deal by hand.
#pragma once

#include <string>
#include <vector>

#include "engine3/knowledge.h"

namespace belvorix::testing {

// What is wrong with the knowledge of observers 0..2, one text per fault;
// empty when all is well. The real deal is read from g: unplayed cards in
// tmains (seats 1..3, 24 slots), played cards negated there, the discard (or
// the unseen dog) in tecart. enCours is the card just given to Bilan3 and not
// yet negated in the hand of ijoueur (0 after a start of play or a handful).
// Checked: every known location is true; no known exclusion bit excludes the
// real holder; the known bounds hold the real holder's cards; the cards left
// and the trumps played of each player, the observer's own trump and suit
// counts; a card located in the known layer has the same code and mask in the
// presumed layer; presumed bounds are within the known ones; NAT and nct count
// each settled card once (a trump presumed in an unseen dog by the range rule,
// its presumed mask settled while its known place is open, does not count).
std::vector<std::string> VerifieConnaissance3(const GameState& g, i16 enCours = 0);

// The trick state that the card choice leaves for the seat to play
// (icouldemandee, iptspli, irangmaitre, icoulmaitre, ijmaitre, irelmaitre),
// from the cards already in the trick.
void EtatDuPli3(GameState& g);

// Winner seat of the complete trick ipli.
i16 GagnantPli3(const GameState& g);

// Plays the card of ijoueur as the flow does: trick state, Bilan3(card), the
// card into tplis and negated in the hand, then the next seat, or at the end
// of a trick the winner leads the next one.
void JoueCarte3(GameState& g, Connaissance3& k, i16 carte);

} // namespace belvorix::testing
