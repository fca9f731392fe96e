// Checks the five-player card knowledge against the real deal, and a few
// helpers that set up and play a five-player deal the way the game flow
// does, for the knowledge tests and benchmarks.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine5/knowledge.h"

namespace belvorix::testing {

// What is wrong with the knowledge of observers 0..4, one text per fault;
// empty when all is well. The real deal is read from g: unplayed cards in
// tmains (slots 1..15), played cards negated there, the discard (or the
// unseen dog) in tecart 1..3. enCours is the card just given to Bilan5 and
// not yet negated in the hand of ijoueur (0 after a start of play or a
// handful).
// Checked: every known location is true; no known exclusion bit excludes the
// real holder; the known bounds hold the real holder's cards; a card located
// in the known layer has the same code and mask in the presumed layer;
// presumed bounds are within the known ones; NAT and nct count each settled
// card once; once the called king is played, iappeleconnu and every view's
// presumed partner are its player.
std::vector<std::string> VerifieConnaissance5(const GameState& g, i16 enCours = 0);

// A five-player deal from a seeded shuffle with the king of suit roi called,
// left as the flow leaves it at the start of play: iappele is the king's
// holder (the taker when it lies in the dog); with prise or garde the taker
// has taken the dog and made a plain discard (low cards, never a king or an
// oudler; trumps only when he must) and a king in the dog is public
// (iappeleconnu); with garde sans or garde contre the dog is the discard.
void DonneAuHasard5(GameState& g, std::uint32_t graine, i16 preneur, i16 contrat, i16 roi);

// Start of play: first trick, leader premier, then Bilan5(0).
void CommenceJeu5(GameState& g, Connaissance5& k, i16 premier);

// The trick state that the card choice leaves for the seat to play
// (icouldemandee, iptspli, icoulmaitre, ...), from the cards already in the trick.
void EtatDuPli5(GameState& g);

// Plays the card of ijoueur as the flow does: trick state, Bilan5(card),
// the card into tplis and negated in the hand, then the next seat, or at the
// end of a trick the winner leads the next one.
void JoueCarte5(GameState& g, Connaissance5& k, i16 carte);

// Winner seat of the complete trick ipli.
i16 GagnantPli5(const GameState& g);

// A legal card of ijoueur, drawn at random.
i16 CarteLegaleAuHasard5(GameState& g, std::mt19937& rng);

// On trick 1, a seat with enough trumps shows a handful of its highest
// trumps (all of them, the Excuse last, when it has no more than a simple
// handful allows), then Bilan5(-1). True when it showed.
bool MontrePoigneeSiPossible5(GameState& g, Connaissance5& k);

} // namespace belvorix::testing
