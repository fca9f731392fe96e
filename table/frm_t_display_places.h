// Where the deal's cards, bubbles, marks and piles stand, for three, four and
// five players. Window pixels from the play-area variables of the state,
// except the design points (converted by Transfo) and the thumbnail points
// (pixels of a card-back image). Divisions truncate toward zero.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include "state/game_state.h"

namespace belvorix {

// Top of the user's row of cards, above the assistant's strip.
int YRangee(const GameState& g);

// Left edge of slot s of the user's hand as dealt (auction and start of play).
int XMain(const GameState& g, int slot);
// Left edge of the k-th card still held once the user has played in trick ipli.
int XMainResserree(const GameState& g, int k);

// The card seat s has played in the trick: its place, and the place just off
// the play area where a computer seat's card enters from.
QPoint PlacePli(const GameState& g, int siege);
QPoint PlaceEntree(const GameState& g, int siege);

// The seat that played position p of the trick ipli, from ijoueur and iposition.
int SiegeDuPli(const GameState& g, int p);

// The pile that receives a trick won by this seat.
int PileDuPli(const GameState& g, int gagnant);

// Dog card i laid face up in the middle.
QPoint PlaceChien(const GameState& g, int i);

// Card k of the row of the taker's hand and the dog, not raised (the handful
// screen uses the same spacing). A row that would hide what stands at its
// left starts at gaucheLibre instead and ends about where it would have.
int XRangeeEcart(const GameState& g, int k, int gaucheLibre = 0);
// The area that row covers, raised cards included, from its usual start.
QRect RangeeEcart(const GameState& g);

// Card k of the discard laid at the bottom left beside the shown tricks, from
// gaucheLibre at the least.
QPoint PlaceEcartVu(const GameState& g, int k, int gaucheLibre = 0);

// Card i (from 1) of a handful of n cards fanned out in front of a seat.
QPoint PlacePoignee(const GameState& g, int siege, int n, int i);

// Where a seat's bid bubble stands by its photograph.
enum class CoteBulle { GauchePhoto, DroitePhoto, AuDessusMain };
CoteBulle CoteDeBulle(int njoueurs, int siege);

// Design point of the taker's mark by a seat; (0, 0) outside the count.
QPoint PointMarque(int njoueurs, int siege);

// A trick thumbnail: the size of a small card and its top-left corner for a
// seat, in the card back's pixels.
QSize TaillePetiteCarte(const GameState& g);
QPoint PointVignette(const GameState& g, int siege);

// How far the last-trick view stands from the place of the pile that holds it.
QPoint DecalageDernierPli(const GameState& g, int pile);

} // namespace belvorix
