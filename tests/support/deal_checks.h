// Oracles for whole deals played by the driver, for any player count, written
// apart from the engines and from the rule code of the game state: the cards
// dealt and gathered, the bids, the discard, the handfuls, the legality of
// each card, the winner of each trick and the score of each deal.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/deal_driver.h"

namespace belvorix::testing {

// Played deals of a randomized run: BELVORIX_DEALS when set, else parDefaut.
int NombreDeDonnes(int parDefaut = 2000);

// Every level with every boldness and aggressiveness, then levels 3 and 4
// with each of the first four switches at 1.
std::vector<OptionsJeu> JeuxDOptions();

// A pack mixed by the seed, the same on every platform.
void MelangePaquet(GameState& g, std::uint64_t graine);

// Whether seat holds the card unplayed.
bool Tient(const GameState& g, int siege, int carte);

// The rules of following and trumping, as the players know them, for the
// card ijoueur is about to play in trick ipli.
bool Legale(const GameState& g, int carte);

// The seat that wins the complete trick ipli.
int Gagnant(const GameState& g);

// The 78 cards, each once.
bool PaquetComplet(const GameState& g);

// Every check after one event, reported through GoogleTest with the event
// that showed the fault. Hook it in as the driver's controle.
struct VerificateurDonne {
    // The contradiction counter of the engine's knowledge record.
    std::function<int()> contradictions;
    // The knowledge oracle of the count: one text per fault of any
    // observer, given the card just passed to the knowledge update (0 after
    // the start of play, a handful or a trick).
    std::function<std::vector<std::string>(const GameState&, i16)> connaissance;
    // Every seat with enough trumps shows the largest handful it can (three
    // and five players). The question reads the trump count that the
    // knowledge update keeps, so this holds only with the real update.
    bool montreToujours = false;

    int plisVus = 0;
    int poignees = 0;
    int chelems = 0;

    void operator()(GameState& g, const Evenement& ev);

private:
    Tab<i32, 5> scoresAvant;
    i16 contratAvant = 0;
    Tab<bool, 5> aMontre;
};

// The leaves of the decision trees over all the drivers of a run.
struct Feuillage {
    std::map<std::string_view, Feuilles::Compte> comptes;

    void Ajoute(const Feuilles& f);
    // Prints the leaves that missed (all of them with BELVORIX_LEAVES=1) and
    // fails for every miss a leaf's rule does not allow.
    void Rapporte() const;
};

} // namespace belvorix::testing
