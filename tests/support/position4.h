// A small four-player position for the play trees: the hands, the cards gone
// in earlier tricks, the trick in progress, and the deciding seat's knowledge
// as a careful player would hold it from what he has seen (his hand, the
// cards played, his own discard). A case then adjusts that knowledge (a void,
// no trump left, a presumed petit) and asks for the summaries again.
#pragma once

#include <vector>

#include "state/game_state.h"

namespace belvorix::testing {

constexpr i16 Pi(int rang) { return static_cast<i16>(rang); }
constexpr i16 Co(int rang) { return static_cast<i16>(14 + rang); }
constexpr i16 Tr(int rang) { return static_cast<i16>(28 + rang); }
constexpr i16 Ca(int rang) { return static_cast<i16>(42 + rang); }
constexpr i16 At(int t) { return static_cast<i16>(57 + t); }
constexpr i16 Exc = kExcuse;
constexpr int Valet = 11, Cavalier = 12, Dame = 13, Roi = 14;

class Position4 {
public:
    // Four players, the taker at `preneur` with `contrat`, trick 2 by default.
    explicit Position4(int preneur = 1, int contrat = 2);

    GameState g;

    // The seat's cards still in hand.
    Position4& Main(int siege, const std::vector<int>& cartes);
    // Cards the seat played in earlier tricks.
    Position4& Tombees(int siege, const std::vector<int>& cartes);
    // The trick in progress: its number, its leader and the cards on it so
    // far; the seat after the last card is the one to play.
    Position4& Pli(int numero, int ouvreur, const std::vector<int>& cartes = {});
    // Seats the deciding seat as the card choice does, and gives him the
    // knowledge of what he has seen.
    Position4& Decide(int siege);

    // Adjustments of the deciding seat's knowledge, by relative player.
    Position4& Vide(int p, int s);
    Position4& SansAtout(int p);
    Position4& AtoutMax(int p, int t);
    Position4& AtoutsConnus(int p, const std::vector<int>& atouts);
    Position4& Resume();

    // The trick state of the follow trees, from the cards on the trick.
    Position4& EtatPli();

private:
    struct Carte {
        int code;
        bool jouee;
    };
    std::vector<Carte> mains_[5];
    void Ecrit(int siege);
    int Relatif(int siege) const;
    int Joueur(int code) const;
};

} // namespace belvorix::testing
