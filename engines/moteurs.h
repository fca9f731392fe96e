// The computer players of the current player count, behind one interface: the
// game flow calls these and never names an engine. Plain C++, no Qt.
#pragma once

#include <memory>

#include "state/game_state.h"

namespace belvorix {

class MoteurJeu {
public:
    virtual ~MoteurJeu() = default;

    virtual int Joueurs() const = 0;
    // Deals tpaquet; petitSeul := 1 when a hand holds the petit alone.
    virtual void Distribue(i16& petitSeul) = 0;
    // The bid of ijoueur into ienchere (the auction's mode).
    virtual void Enchere() = 0;
    // Five players: the suit 1..4 of the king the taker would call, and the
    // taker becomes the seat to act. Three and four players call no king:
    // this default gives 0 and changes nothing else.
    virtual void AppelRoi(i16& couleur) { couleur = 0; }
    // A computer taker's discard into tecart, his hand and the dog into tmainchien.
    virtual void Ecart() = 0;
    // 0 at the start of play, -1 after a handful, or the card about to be played.
    virtual void Bilan(i16 evenement) = 0;
    virtual void DecideChelem(i16 demande) = 0;
    virtual void JouePreneur() = 0;
    virtual void JoueDefense() = 0;
    virtual void FinPli() = 0;
    // The pack for the next deal into tpaquet, written as the kept pack.
    virtual void RamasseCartes() = 0;
    // The same pack, the kept pack left as it is.
    virtual void RamassePaquet() = 0;
    virtual void MarqueDonne(i16 mode) = 0;
};

// The engine of g.njoueurs players, living as long as the pointer; null for a
// count whose engine does not exist yet.
std::unique_ptr<MoteurJeu> CreeMoteur(GameState& g);

} // namespace belvorix
