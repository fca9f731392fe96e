// What each computer player of the five-player game knows of where the cards
// can be, and whom he takes for the taker's partner, kept up to date after
// every event of the play.
#pragma once

#include "state/game_state.h"

namespace belvorix {

// Bilan5's private record: the trick as each observer (0..4) has followed it.
struct Connaissance5 {
    Tab<i16, 4> tpreneurajoue, tappeleajoue, tcouldemandee, tcartemaitre, trelmaitre, trelouvreur;
    // Tricks of each suit trumped by the taker, by somebody else; only the
    // taker's own view (observer 0) counts them.
    Tab2<i16, 4, 4> tcoupepreneur, tcoupeautre;
    // Cards the self-check found misplaced since this record was made; the
    // game stays silent about them.
    int contradictions = 0;
};

// evenement: 0 start of play, -1 a handful was accepted, else the card that
// ijoueur is about to play. Leaves iobs = 4 with observer 4's seating.
void Bilan5(GameState& g, Connaissance5& k, i16 evenement);

// Whether the seat at relative position p is in the camp of ijoueur, as
// observer iobs sees it with the seating the card choice set.
bool EstAllie5(const GameState& g, i16 p);

// Does nothing: the place where a contradiction would be traced.
void TraceObservateur5(GameState& g, i16 o);

// The player at relative position p (0..4) has played a trump in a way that
// says he has not the petit.
void NoteIndicePetit5(GameState& g, i16 o, i16 p);

// p (1..4) is presumed not to hold one card (suit 5 and a trump index 0..21,
// or a suit 1..4 and a rank). change becomes 1 when that was more than a
// first bit.
void AjouteExclusion5(GameState& g, i16 o, i16 s, i16 indice, i16 p, i16& change);

// p cannot hold the card: a bound of p sitting on it moves past it. connue 1
// works on the known bounds, anything else on the presumed ones.
void BorneJoueur5(GameState& g, i16 o, i16 s, i16 valeur, i16 p, i16 connue);

// Exclusion bits of p (1..4). The setters leave a settled mask (-1) alone;
// the tests answer false for it.
void PoseBitIPNAT5(GameState& g, i16 o, i16 t, i16 p);
bool TesteBitIPNAT5(const GameState& g, i16 o, i16 t, i16 p);
bool TesteBitINAT5(const GameState& g, i16 o, i16 t, i16 p);
void PoseBitExclusionCouleur5(GameState& g, i16 o, i16 s, i16 r, i16 p);
bool TesteBitInct5(const GameState& g, i16 o, i16 s, i16 r, i16 p);

} // namespace belvorix
