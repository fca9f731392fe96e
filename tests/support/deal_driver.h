// A whole deal without a window, for three or four players, in the order the
// game flow calls the engine: cut and deal, record, bids, dog and discard,
// start of play, slam, every card with the handfuls of the first trick, end
// of each trick, gathering and score. The engine is reached only through the
// flow's interface MoteurJeu, so the same steps play every count (five
// players once the king call is part of the interface). Every seat, the
// user's included, plays the engine's choice. A check can be hooked in after
// every event.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine3/engine3.h"
#include "engine4/engine4.h"
#include "engine5/engine5.h"
#include "engines/moteurs.h"
#include "tests/support/fake_window.h"

namespace belvorix::testing {

enum class Etape {
    Donne,      // dealt and recorded; valeur: the lone-petit flag
    Annulee,    // lone petit: gathered, the next dealer deals
    Enchere,    // siege bid valeur
    TousPasse,  // gathered, the next dealer deals
    Ecart,      // the taker's discard was made; valeur: VerifieEcart's verdict
    DebutJeu,   // Bilan(0) done
    Chelem,     // a slam was announced: the taker leads
    Choix,      // the card choice for siege gave valeur (icartchoisie)
    Poignee,    // siege's handful of valeur trumps accepted, Bilan(-1) done
    Carte,      // siege plays valeur: validated and Bilan done, not yet in the trick
    FinPli,     // trick valeur closed, won by siege
    Ramassage,  // the pack for the next deal is gathered
    Score,      // scored; siege the taker, valeur the deal's total
    Roi         // five players: the taker called a king; siege its holder, valeur the king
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

// How many times the total the taker's running score moves by.
int PartDuPreneur(const GameState& g);

// The data folder of the driven deals. The kept pack and the statistics are
// written and synced after every deal, so the folder lives in memory where
// the machine has a tmpfs; otherwise under the system's temporary folder.
class DossierDonnees {
public:
    DossierDonnees();
    ~DossierDonnees();
    DossierDonnees(const DossierDonnees&) = delete;
    DossierDonnees& operator=(const DossierDonnees&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

class DealDriver {
public:
    // joueurs: the player count, 3, 4 or 5.
    explicit DealDriver(std::uint64_t graine = 141, int joueurs = 4);

    DossierDonnees dossier;
    FakeWindow fenetre;
    GameState g;

    // The engine of the count, as the flow sees it.
    MoteurJeu& moteur() { return *moteur_; }
    // The same engine by its type, for the checks and tests that read its
    // records or swap its trees; null for the other count.
    Moteur3* moteur3 = nullptr;
    Moteur4* moteur4 = nullptr;
    Moteur5* moteur5 = nullptr;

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
    std::unique_ptr<MoteurJeu> moteur_;
    Feuilles* feuilles_ = nullptr;

    void Signale(Etape etape, int siege, int valeur);
    void ChoixCarte();
};

} // namespace belvorix::testing
