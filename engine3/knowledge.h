// What each computer player of the three-player game knows of where the cards
// can be, kept up to date after every event of the play.
#pragma once

#include "state/game_state.h"

namespace belvorix {

// Bilan3's private record: the trick as each observer (0..2) has followed it.
struct Connaissance3 {
    Tab<i16, 2> icoulentame, icartehaute, irelhaute, irelentame;
    Tab<bool, 2> ipreneurjoue;
    // Ruffs of each suit's leads, counted in the taker's record only.
    Tab2<i16, 2, 4> nbcoupepreneur, nbcoupedefense;
    // Cards the self-check found misplaced since this record was made; the
    // game stays silent about them.
    int contradictions = 0;
};

// evenement: 0 start of play, -1 a handful was accepted, else the card that
// ijoueur is about to play.
void Bilan3(GameState& g, Connaissance3& k, i16 evenement);

// Observer o presumes that the player at relative position p lacks the petit
// (p 0: o himself has led a trump as a defender).
void NoteIndicePetit3(GameState& g, Connaissance3& k, i16 o, i16 p);

// Observer o presumes that the player at relative position p (1 or 2) lacks
// the card of suit s (5: trumps) and index x (trump 0..21, rank 1..14); change
// becomes 1 when nobody is left to hold it and it goes to the dog.
void AjouteExclusion3(GameState& g, i16 o, i16 s, i16 x, i16 p, i16& change);

// A place to look at an observer's tables while debugging; it shows nothing.
void TraceObservateur3(GameState& g, i16 o);

} // namespace belvorix
