// The five-player engine: the computer players of the five-player game, with
// the king call and the taker's hidden partner. One Moteur5 lives as long as
// the game; it holds the shared state it works on, the players' card
// knowledge and its own scratch record, so that nothing of a decision hides
// in a function static.
#pragma once

#include "engine5/knowledge.h"
#include "engines/leaf_stats.h"
#include "state/game_state.h"

namespace belvorix {

struct Moteur5;

// The discard's scratch; refilled by every call. The trick as each observer
// follows it is the knowledge's, not kept here.
struct Travail5 {
    Tab<i16, 5> tnbcoul;     // cards of each suit code among the 18
    Tab<i16, 5> tdebutcoul;  // slot of tmainchien where each suit begins
    Tab<i16, 4> tordrecoul;  // plain suits by increasing length
    Tab<float, 4> tptscoul;  // points of the suit's face cards
    Tab<i16, 4> thonneurs;   // top honours of the suit
    Tab<i16, 4> tgardes;     // lower honours the suit's length guards
};

// A decision tree: leaves its card in icartchoisie, or 0 when it chose none.
using Arbre5 = void (*)(Moteur5&);

// One lead tree and one follow tree serve every seat, the taker's included.
// The entries call them through this table so that the frame stays the same
// whatever the trees become.
struct Arbres5 {
    Arbre5 EnTete;
    Arbre5 Fournit;
};

struct Moteur5 {
    explicit Moteur5(GameState& etat);
    Moteur5(const Moteur5&) = delete;
    Moteur5& operator=(const Moteur5&) = delete;

    GameState& g;
    Connaissance5 connaissance;
    Travail5 ttravail5;
    Arbres5 arbres;
    // How the leaves of the trees fared in the choices made so far.
    Feuilles feuilles;
};

// ---- Deal and gathering (deal.cpp) ----
void Distribue5(Moteur5& m, i16& petitSeul);
// The pack for the next deal into tpaquet, written as the kept pack.
void RamasseCartes5(Moteur5& m);
// The same pack, the kept pack left as it is.
void RamassePaquet5(Moteur5& m);

// ---- Bid, king call and discard (auction.cpp) ----
// mode is not read.
void Enchere5(Moteur5& m, i16& nbouts, i16& points, i16& enchere, i16 mode);
// The suit 1..4 of the king the taker calls; makes the taker the seat to act.
void AppelRoi5(Moteur5& m, i16& couleur);
void Ecart5(Moteur5& m);

// ---- Card choice (play.cpp) ----
void JouePreneur5(Moteur5& m);
void JoueDefense5(Moteur5& m);
// The trees: each leaves its card in icartchoisie, or 0 when it chose none.
void EnTete5(Moteur5& m);
void Fournit5(Moteur5& m);

// ---- End of trick, score, slam and handful (trick.cpp) ----
void FinPli5(Moteur5& m);
void MarqueDonne5(Moteur5& m, i16 mode);
// No slam is announced with five players.
void DecideChelem5(Moteur5& m, i16 demande);
// A computer seat with enough trumps always shows the largest handful it can.
bool MontrePoignee5(Moteur5& m);

// ---- Knowledge ----
inline void Bilan5(Moteur5& m, i16 evenement) { Bilan5(m.g, m.connaissance, evenement); }

} // namespace belvorix
