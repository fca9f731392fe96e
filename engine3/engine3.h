// The three-player engine: the computer players of the three-player game. One
// Moteur3 lives as long as the game; it holds the shared state it works on,
// the players' card knowledge and its own scratch record, so that nothing of
// a decision hides in a function static.
#pragma once

#include "engine3/knowledge.h"
#include "engines/leaf_stats.h"
#include "state/game_state.h"

namespace belvorix {

struct Moteur3;

inline constexpr int kCartesMain3 = 24;
inline constexpr int kChien3 = 6;
inline constexpr int kPlis3 = 24;

// Scratch of the bid and the discard; refilled by every call.
struct Travail3 {
    Tab<i16, 5> nbcoulmain;      // bid: cards of each suit code in the hand
    Tab<i16, 5> nbcoulecart;     // discard: cards of each suit code among the 30
    Tab<i16, 4> tordrecoul;      // discard: plain suits by increasing length
    Tab<float, 4> ptshonneurs;   // discard: points of the suit's face cards
    Tab<i16, 4> nbhontete;       // discard: honours heading the suit
    Tab<i16, 4> nbhongardes;     // discard: other honours with enough guards
    i16 nbcoupes = 0;            // discard: void suits, made or found
    i16 nbcoupesvisees = 0;      // discard: voids aimed at
    i16 irelance = 0;            // discard: 1 while a second attempt is allowed
};

// A decision tree: leaves its card in icartchoisie, or 0 when it chose none.
using Arbre3 = void (*)(Moteur3&);

// The four trees the card choice runs. The entries call them through this
// table so that the frame stays the same whatever the trees become.
struct Arbres3 {
    Arbre3 EnTete;
    Arbre3 Fournit;
    Arbre3 EnTeteDefense;
    Arbre3 FournitDefense;
};

// A tree that chooses nothing: the entry's second try and the rule card play.
void AucunArbre3(Moteur3& m);

struct Moteur3 {
    explicit Moteur3(GameState& etat);
    Moteur3(const Moteur3&) = delete;
    Moteur3& operator=(const Moteur3&) = delete;

    GameState& g;
    Connaissance3 connaissance;
    Travail3 ttravail3;
    Arbres3 arbres;
    // How the leaves of the trees fared in the choices made so far. The
    // entries open each choice and charge its first card; the trees only
    // mark the leaves they reach (Feuille).
    Feuilles feuilles;
};

// ---- Deal and gathering (deal.cpp) ----
void Distribue3(Moteur3& m, i16& petitSeul);
// The pack for the next deal into tpaquet, written as the kept pack.
void RamasseCartes3(Moteur3& m);
// The same pack, the kept pack left as it is.
void RamassePaquet3(Moteur3& m);

// ---- Bid and discard (auction.cpp) ----
// mode 0 in the auction, 1 for the evaluation of a hand during play.
void Enchere3(Moteur3& m, i16& nbouts, i16& points, i16& enchere, i16 mode);
void Ecart3(Moteur3& m);

// ---- Card choice (play.cpp) ----
// Both leave a card of the seat's hand in icartchoisie and the seat's
// observer index in iobs, whose trump count the handful question reads.
void JouePreneur3(Moteur3& m);
void JoueDefense3(Moteur3& m);

// ---- End of trick, score and slam (trick.cpp) ----
void FinPli3(Moteur3& m);
void MarqueDonne3(Moteur3& m, i16 mode);
// No slam is ever announced with three players.
void DecideChelem3(Moteur3& m, i16 demande);

// ---- Knowledge ----
inline void Bilan3(Moteur3& m, i16 evenement) { Bilan3(m.g, m.connaissance, evenement); }

} // namespace belvorix
