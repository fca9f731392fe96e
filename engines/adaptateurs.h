// The engine interface over each count's engine. The engines' own records
// stay reachable through m for the headless driver and the tests; the game
// flow only ever sees MoteurJeu.
#pragma once

#include "engine3/engine3.h"
#include "engine4/engine4.h"
#include "engine5/engine5.h"
#include "engines/moteurs.h"

namespace belvorix {

// Adapts the three-player engine. Each MoteurJeu call forwards to the matching free function,
// which receives the record m built over the game state passed in.
class MoteurJeu3 final : public MoteurJeu {
public:
    explicit MoteurJeu3(GameState& g) : m(g) {}

    int Joueurs() const override { return 3; }
    void Distribue(i16& petitSeul) override { Distribue3(m, petitSeul); }
    // Asks the engine for the current seat's bid. The bid lands in m.g.ienchere, and the bouts and
    // points the engine evaluates are dropped on return.
    void Enchere() override
    {
        i16 bouts = 0, points = 0;
        Enchere3(m, bouts, points, m.g.ienchere, 0);
    }
    void Ecart() override { Ecart3(m); }
    void Bilan(i16 evenement) override { Bilan3(m, evenement); }
    void DecideChelem(i16 demande) override { DecideChelem3(m, demande); }
    void JouePreneur() override { JouePreneur3(m); }
    void JoueDefense() override { JoueDefense3(m); }
    void FinPli() override { FinPli3(m); }
    void RamasseCartes() override { RamasseCartes3(m); }
    void RamassePaquet() override { RamassePaquet3(m); }
    void MarqueDonne(i16 mode) override { MarqueDonne3(m, mode); }

    // Public, so code outside the game flow can reach the engine's own record.
    Moteur3 m;
};

// The same forwarding, over the four-player engine and its record.
class MoteurJeu4 final : public MoteurJeu {
public:
    explicit MoteurJeu4(GameState& g) : m(g) {}

    int Joueurs() const override { return 4; }
    void Distribue(i16& petitSeul) override { Distribue4(m, petitSeul); }
    void Enchere() override
    {
        // The two evaluation results are not read by the flow.
        i16 bouts = 0, points = 0;
        Enchere4(m, bouts, points, m.g.ienchere, 0);
    }
    void Ecart() override { Ecart4(m); }
    void Bilan(i16 evenement) override { Bilan4(m, evenement); }
    void DecideChelem(i16 demande) override { DecideChelem4(m, demande); }
    void JouePreneur() override { JouePreneur4(m); }
    void JoueDefense() override { JoueDefense4(m); }
    void FinPli() override { FinPli4(m); }
    void RamasseCartes() override { RamasseCartes4(m); }
    void RamassePaquet() override { RamassePaquet4(m); }
    void MarqueDonne(i16 mode) override { MarqueDonne4(m, mode); }

    Moteur4 m;
};

// Of the three adapters, only this one overrides AppelRoi. It passes the called king's suit back
// through couleur.
class MoteurJeu5 final : public MoteurJeu {
public:
    explicit MoteurJeu5(GameState& g) : m(g) {}

    int Joueurs() const override { return 5; }
    void Distribue(i16& petitSeul) override { Distribue5(m, petitSeul); }
    void Enchere() override
    {
        i16 bouts = 0, points = 0;
        Enchere5(m, bouts, points, m.g.ienchere, 0);
    }
    void AppelRoi(i16& couleur) override { AppelRoi5(m, couleur); }
    void Ecart() override { Ecart5(m); }
    void Bilan(i16 evenement) override { Bilan5(m, evenement); }
    // DecideChelem5 has an empty body, so a slam request has no effect with five players.
    void DecideChelem(i16 demande) override { DecideChelem5(m, demande); }
    void JouePreneur() override { JouePreneur5(m); }
    void JoueDefense() override { JoueDefense5(m); }
    void FinPli() override { FinPli5(m); }
    void RamasseCartes() override { RamasseCartes5(m); }
    void RamassePaquet() override { RamassePaquet5(m); }
    void MarqueDonne(i16 mode) override { MarqueDonne5(m, mode); }

    Moteur5 m;
};

} // namespace belvorix
