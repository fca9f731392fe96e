// A whole four-player deal without a window, in the order the game flow
// calls the engine: cut and deal, record, bids, dog and discard, start of
// play, slam, every card with the handfuls of the first trick, end of each
// trick, gathering and score. Every seat, the user's included, plays the
// engine's choice. A check can be hooked in after every event.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine4/engine4.h"
#include "tests/support/fake_window.h"
#include "tests/support/temp_dir.h"

namespace belvorix::testing {

enum class Etape {
    Donne,      // dealt and recorded; valeur: the lone-petit flag
    Annulee,    // lone petit: gathered, the next dealer deals
    Enchere,    // siege bid valeur
    TousPasse,  // gathered, the next dealer deals
    Ecart,      // the taker's discard was made; valeur: VerifieEcart's verdict
    DebutJeu,   // Bilan4(0) done
    Chelem,     // a slam was announced: the taker leads
    Choix,      // the card choice for siege gave valeur (icartchoisie)
    Poignee,    // siege's handful of valeur trumps accepted, Bilan4(-1) done
    Carte,      // siege plays valeur: validated and Bilan4 done, not yet in the trick
    FinPli,     // trick valeur closed, won by siege
    Ramassage,  // the pack for the next deal is gathered
    Score       // scored; siege the taker, valeur the deal's total
};

struct Evenement {
    Etape etape;
    i16 siege = 0;
    i16 valeur = 0;
};

// One line of the deal trace.
std::string Decrit(const Evenement& ev);

// Called after every event, with the state as the event left it.
using Controle = std::function<void(GameState&, const Evenement&)>;

struct OptionsJeu {
    i16 niveau = 4;
    i16 audace = 0;
    i16 agressivite = 0;
    i16 interrupteurUn = 0;  // 1..4: that switch set to 1, as only an edited settings file can
};

// The level menu's switch table, then boldness and aggressiveness.
void RegleOptions(GameState& g, const OptionsJeu& o);

enum class Issue { Annulee, TousPasse, Jouee };

struct ResultatDonne {
    Issue issue = Issue::Annulee;
    i16 preneur = 0;
    i16 contrat = 0;
    i32 total = 0;
};

class DealDriver {
public:
    explicit DealDriver(std::uint64_t graine = 141);

    TempDir dossier;  // the data folder
    FakeWindow fenetre;
    GameState g;
    Moteur4 moteur;

    Controle controle;
    bool couper = true;       // cut the pack before dealing
    bool garderTrace = true;  // keep the trace of the last deal
    std::vector<std::string> trace;

    int secoursSiege3 = 0;  // the user's advice refused by CarteValide, replaced by CarteSecours
    int remplacements = 0;  // computer cards that CarteValide replaced

    // One deal from the cut to the score line (or to its cancellation).
    // After a played deal the state is that of the end of the deal; call
    // DonneSuivante before the next one.
    ResultatDonne JoueDonne();
    // The next-deal button.
    void DonneSuivante();

private:
    void Signale(Etape etape, int siege, int valeur);
    void ChoixCarte();
};

} // namespace belvorix::testing
