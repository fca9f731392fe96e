// The four-player engine: the computer players of the four-player game. One
// Moteur4 lives as long as the game; it holds the shared state it works on,
// the players' card knowledge and its own scratch records, so that nothing
// of a decision hides in a function static.
#pragma once

#include "engine4/knowledge.h"
#include "engines/leaf_stats.h"
#include "state/game_state.h"

namespace belvorix {

struct Moteur4;

// Scratch of the bid and the discard; refilled by every call.
struct Travail4 {
    Tab<i16, 5> nbcoulmain;     // bid: cards of each suit code in the hand
    Tab<i16, 5> nbcoulecart;    // discard: cards of each suit code among the 24
    Tab<i16, 5> tdebutcoul;     // discard: slot where each suit begins
    Tab<i16, 4> tordrecoul;     // discard: plain suits by increasing length
    Tab<float, 4> ptcoul;       // discard: points of the suit's face cards
    Tab<i16, 4> nbmaitrescoul;  // discard: honour tricks of the suit
    Tab<i16, 4> nbgardees;      // discard: guarded honours of the suit
};

// A decision tree: leaves its card in icartchoisie, or 0 when it chose none.
using Arbre4 = void (*)(Moteur4&);

// The four trees the card choice runs. The entries call them through this
// table so that the frame stays the same whatever the trees become.
struct Arbres4 {
    Arbre4 EnTete;
    Arbre4 Fournit;
    Arbre4 EnTeteDefense;
    Arbre4 FournitDefense;
};

struct Moteur4 {
    // Plugs the computer's handful answer into g for as long as it lives.
    explicit Moteur4(GameState& etat);
    ~Moteur4();
    Moteur4(const Moteur4&) = delete;
    Moteur4& operator=(const Moteur4&) = delete;

    GameState& g;
    Connaissance4 connaissance;
    Travail4 ttravail4;
    Arbres4 arbres;
    // How the leaves of the trees fared in the choices made so far.
    Feuilles feuilles;
};

// ---- Deal and gathering (deal.cpp) ----
void Distribue4(Moteur4& m, i16& petitSeul);
// The pack for the next deal into tpaquet, written as the kept pack.
void RamasseCartes4(Moteur4& m);
// The same pack, the kept pack left as it is.
void RamassePaquet4(Moteur4& m);

// ---- Bid and discard (auction.cpp) ----
// mode 0 in the auction, 1 for the evaluation of a hand during play.
void Enchere4(Moteur4& m, i16& nbouts, i16& points, i16& enchere, i16 mode);
void Ecart4(Moteur4& m);

// ---- Card choice (play.cpp) ----
void JouePreneur4(Moteur4& m);
void JoueDefense4(Moteur4& m);
// The trees: each leaves its card in icartchoisie, or 0 when it chose none.
void EnTete4(Moteur4& m);
void Fournit4(Moteur4& m);
void EnTeteDefense4(Moteur4& m);
void FournitDefense4(Moteur4& m);
// The trick as the seat about to follow sees it; run at the head of both
// follow trees. enTete is the lead tree of the seat's side.
void EtatPli4(Moteur4& m, Arbre4 enTete);

// ---- End of trick, score, slam and handful (trick.cpp) ----
void FinPli4(Moteur4& m);
void MarqueDonne4(Moteur4& m, i16 mode);
void DecideChelem4(Moteur4& m, i16 demande);
bool MontrePoignee4(Moteur4& m);

// ---- Knowledge ----
inline void Bilan4(Moteur4& m, i16 evenement) { Bilan4(m.g, m.connaissance, evenement); }

} // namespace belvorix
