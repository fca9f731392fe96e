// The card play of the five-player trees: the card actions at their leaves,
// the side-suit and trump leads, and the two discards of a seat that can
// neither follow nor trump. Every one answers for the deciding seat ijoueur,
// observer iobs, with the seating and the trick state the card choice set,
// and leaves its card in icartchoisie (0 when it finds none).
#pragma once

#include <array>

#include "state/game_state.h"

namespace belvorix {

// The called king's suit, 0 when no king is called.
int CouleurAppelee5(const GameState& g);

// ---- Card actions (actions.cpp) ----
// "Direct" actions replace whatever was chosen; the others choose only while
// nothing is. It matters when the follow tree runs after the lead tree.
void JoueExcuse5(GameState& g);             // direct
void JouePetit5(GameState& g);              // direct
void EntamePlusHaute5(GameState& g);        // direct: the highest card held
void JouePlusHaute5(GameState& g);          // the highest card held
void JoueHauteDemandee5(GameState& g);      // the highest card of the suit led
void JoueBasseDemandee5(GameState& g);      // the lowest card of the suit led
void CoupeJuste5(GameState& g);             // the lowest trump above the best rank
void JoueRangMaitres5(GameState& g);        // direct
void JoueBasAtout5(GameState& g);
void JoueAtoutMoyen5(GameState& g);
void FournitPetiteGagnante5(GameState& g);
void CoupeSelonPosition5(GameState& g);     // direct
void CoupeFenetre5(GameState& g, i16 a);
// The highest card of the suit icouldemandee; its only branch in the lead
// tree asks a question that is never true there.
void JoueHauteCouleur5(GameState& g);

// ---- Leads (opening_lead.cpp, leads.cpp, trump_leads.cpp) ----
void EntameCouleur5(GameState& g, i16 mode);
void OuvreCouleur5(GameState& g, i16 mode);
void OuvreSelonHonneurs5(GameState& g);
void OuvreSelonCoupesAllies5(GameState& g);
void OuvreSelonCoupes5(GameState& g, i16 mode);
void OuvreLongue5(GameState& g);
void OuvreCouleurAppelee5(GameState& g);
void OuvreContrePreneur5(GameState& g);
void OuvreHonneurPreneur5(GameState& g);
void EntameAtout5(GameState& g);
void EntameAtoutCodes5(GameState& g);

// ---- Discards (discard.cpp) ----
// The seat's camp as the discards see it: three allied and four opponent
// slots, each a relative position (0 the seat itself); one position may
// fill several slots.
struct Camps5 {
    std::array<int, 3> allies{};
    std::array<int, 4> adversaires{};
};
Camps5 CampsDuJoueur5(const GameState& g);
void Charge5(GameState& g);
void DefausseBasse5(GameState& g);

} // namespace belvorix
