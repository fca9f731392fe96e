// How each leaf of the decision trees fared in play: how often a first
// decision reached it, and how often the card it chose then missed (none,
// not in the hand, or refused as breaking the rules). The registry lives with
// the engine and is handed to the trees; a test reads it after many deals.
#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "state/game_state.h"

namespace belvorix {

class Feuilles {
public:
    // The misses a leaf's rule allows: its action may find no card, name a
    // card that is not in the hand, or one that breaks the rules of play.
    enum Tolere : unsigned { Aucun = 0, Vide = 1, HorsMain = 2, Illegale = 4 };

    struct Compte {
        std::string_view label;
        unsigned tolere = Aucun;
        i32 atteinte = 0;
        i32 sansCarte = 0;
        i32 horsMain = 0;
        i32 illegale = 0;

        // Misses the leaf's rule does not allow.
        i32 Fautes() const;
    };

    // A new card choice begins: no leaf reached yet.
    void Nouvelle() { derniere_ = nullptr; }
    // The decision reached this leaf; the last leaf reached is the one the
    // outcome of the choice is charged to.
    void Atteint(std::string_view label, unsigned tolere = Aucun);
    // The first decision's card: none, or not an unplayed card of the hand.
    void NoteChoix(i16 carte, bool enMain);
    // The game flow replaced the chosen card as breaking the rules.
    void NoteIllegale();

    const Compte* Derniere() const { return derniere_; }
    const Compte* Cherche(std::string_view label) const;
    // Every leaf reached so far, by label.
    std::vector<Compte> Table() const;

private:
    // Node-based: a Compte stays where it is when others are added.
    std::unordered_map<std::string_view, Compte> comptes_;
    Compte* derniere_ = nullptr;
};

// At a leaf of a tree: counts it for the first decision only, since the
// second decision of a card choice repeats the first one.
inline void Feuille(const GameState& g, Feuilles& feuilles, std::string_view label,
                    unsigned tolere = Feuilles::Aucun)
{
    if (g.iretente == 0) feuilles.Atteint(label, tolere);
}

} // namespace belvorix
