/*
 * Checks the five-player deal, the gathering of cards back into the pack and the search for the
 * called king's holder, each against a pack laid out by hand. The helpers map the i-th seat after
 * the dealer to the fifteen pack positions it receives, read hands and the pack back out of the
 * 1-based GameState tables, and build a pack that deals chosen hands to seats 1 to 5 with dealer
 * 5. Each test resets the pack, or fills the trick tables directly, before calling the function
 * under test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "state/flow.h"
#include "tests/support/table5.h"

namespace belvorix::testing::cinq {
namespace {

// Seat of the i-th player after the dealer, wrapping past 5. Dealer 5 with i 1 gives (5-1+1)%5+1 =
// 1, and dealer 3 with i 3 gives 1 as well.
int SiegeApres(int donneur, int i) { return (donneur - 1 + i) % 5 + 1; }

std::vector<i16> MainDe(const GameState& g, int siege)
{
    std::vector<i16> main;
    for (int k = 1; k <= 15; ++k) main.push_back(g.tmains(siege, k));
    return main;
}

// Drops the unused slot 0 of the 1-based pack.
std::vector<i16> Paquet(const GameState& g) { return std::vector<i16>(g.tpaquet.begin() + 1, g.tpaquet.end()); }

void PaquetEnOrdre(GameState& g)
{
    for (int k = 1; k <= 78; ++k) g.tpaquet(k) = static_cast<i16>(k);
}

// The pack positions the i-th seat after the dealer is dealt, slot by slot.
std::vector<i16> PositionsDuSiege(int i)
{
    // Start offset of each round of fifteen cards. The gaps at 16, 32 and 48 go to the dog after
    // rounds one to three: round two covers 17 to 31, round four 49 to 63 and round five 64 to 78.
    static constexpr int kDebutTour[5] = {0, 16, 32, 48, 63};
    std::vector<i16> positions;
    for (int tour = 0; tour < 5; ++tour)
        for (int k = 1; k <= 3; ++k) positions.push_back(static_cast<i16>(kDebutTour[tour] + 3 * (i - 1) + k));
    return positions;
}

TEST(Distribue5, PacketsOfThreeFromTheSeatAfterTheDealerAndTheDogAfterTheFirstThreeRounds)
{
    for (int donneur = 1; donneur <= 5; ++donneur) {
        SCOPED_TRACE(donneur);
        Table5 t;
        PaquetEnOrdre(t.g);
        t.g.idonneur = static_cast<i16>(donneur);
        // Sentinels: a stale trick card and a petit flag of 9, both of which the deal must reset
        // to 0.
        t.g.tplis(5, 15) = 99;
        i16 petitSeul = 9;
        Distribue5(t.m, petitSeul);
        EXPECT_EQ(petitSeul, 0);
        EXPECT_EQ(t.g.tplis(5, 15), 0);
        for (int i = 1; i <= 5; ++i) {
            std::vector<i16> attendu = PositionsDuSiege(i);
            // Hands come back sorted high to low, so the expected positions are sorted the same
            // way.
            std::sort(attendu.begin(), attendu.end(), std::greater<i16>());
            EXPECT_EQ(MainDe(t.g, SiegeApres(donneur, i)), attendu) << "seat " << i << " after the dealer";
        }
        // The dog holds the three gap positions, latest first.
        EXPECT_EQ(t.g.tchien(1), 48);
        EXPECT_EQ(t.g.tchien(2), 32);
        EXPECT_EQ(t.g.tchien(3), 16);
        EXPECT_EQ(t.g.tpaquet(16), 16) << "the pack keeps its order";
    }
    // The worked case: dealer 5 serves seat 1 first.
    EXPECT_EQ(PositionsDuSiege(1), (std::vector<i16>{1, 2, 3, 17, 18, 19, 33, 34, 35, 49, 50, 51, 64, 65, 66}));
}

// A pack that deals these hands to seats 1..5 with dealer 5. A listed hand
// is topped up with the lowest plain cards, so that no trump slips into it;
// the hands left empty and the dog share the rest, trumps first.
void PaquetPourMains(GameState& g, std::vector<std::vector<i16>> mains)
{
    // Cards in no listed hand, from 78 down, so back() is always the lowest number still free.
    std::vector<i16> reste;
    for (int c = 78; c >= 1; --c) {
        bool pris = false;
        for (const auto& main : mains) pris = pris || std::find(main.begin(), main.end(), c) != main.end();
        if (!pris) reste.push_back(static_cast<i16>(c));
    }
    for (auto& main : mains) {
        if (main.empty()) continue;
        // Listed hands take from the back, the lowest numbers. The empty hands and then the dog
        // take from the front, in order, through the shared index n.
        while (main.size() < 15) {
            main.push_back(reste.back());
            reste.pop_back();
        }
    }
    std::size_t n = 0;
    for (auto& main : mains)
        while (main.size() < 15) main.push_back(reste[n++]);
    // With dealer 5 the i-th seat after the dealer is seat i, so mains[i - 1] lines up with
    // PositionsDuSiege(i).
    g.idonneur = 5;
    for (int i = 1; i <= 5; ++i) {
        const std::vector<i16> positions = PositionsDuSiege(i);
        for (int k = 0; k < 15; ++k) g.tpaquet(positions[k]) = mains[i - 1][k];
    }
    for (int pos : {16, 32, 48}) g.tpaquet(pos) = reste[n++];
}

TEST(Distribue5, LonePetitOnlyWhenThePetitIsTheOnlyTrumpAndNoExcuse)
{
    struct Cas {
        const char* nom;
        std::vector<i16> seat2;
        i16 attendu;
    };
    const Cas cas[] = {
        {"petit alone", {A(1)}, 1},
        {"petit and Excuse", {A(1), A(0)}, 0},
        {"petit and the 5", {A(1), A(5)}, 0},
        {"the petit among the trumps of another hand", {A(2)}, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Table5 t;
        std::vector<std::vector<i16>> mains(5);
        mains[1] = c.seat2;
        PaquetPourMains(t.g, mains);
        // 9 is a sentinel; every case expects 0 or 1 written over it.
        i16 petitSeul = 9;
        Distribue5(t.m, petitSeul);
        EXPECT_EQ(petitSeul, c.attendu);
    }
}

TEST(RamasseCartes5, WithoutATakerTheHandsGoBackAsDealtAndAreStackedFromTheDealer)
{
    std::vector<i16> attendu;
    for (int i : {1, 2, 3}) {
        const std::vector<i16> p = PositionsDuSiege(i);
        attendu.insert(attendu.end(), p.begin(), p.end());
    }
    // Expected pack: the first three seats after the dealer as dealt, then the three dog
    // positions, then seats four and five.
    attendu.insert(attendu.end(), {16, 32, 48});
    for (int i : {4, 5}) {
        const std::vector<i16> p = PositionsDuSiege(i);
        attendu.insert(attendu.end(), p.begin(), p.end());
    }
    for (int donneur = 1; donneur <= 5; ++donneur) {
        SCOPED_TRACE(donneur);
        Table5 t;
        PaquetEnOrdre(t.g);
        t.g.idonneur = static_cast<i16>(donneur);
        i16 petitSeul = 0;
        Distribue5(t.m, petitSeul);
        // With no taker, each hand goes back in its dealt order.
        t.g.ipreneur = 0;
        RamasseCartes5(t.m);
        EXPECT_EQ(Paquet(t.g), attendu);
        for (int i = 1; i <= 5; ++i) EXPECT_EQ(MainDe(t.g, SiegeApres(donneur, i)), PositionsDuSiege(i)) << i;
        EXPECT_EQ(t.g.tchien(1), 16);
        // The saved file opens with the dealer's number on its own line, then the first pack
        // entries 1 and 2.
        const std::string fichier = ReadFile(t.dossier.file("JEU.T"));
        EXPECT_EQ(fichier.substr(0, 5), std::to_string(donneur) + "\n1\n2");
    }
}

TEST(RamasseCartes5, WithATakerTheDiscardThenTheTricksOfHisCampThenTheOthers)
{
    struct Cas {
        const char* nom;
        int appele;
        std::vector<int> plisPreneur, plisAppele;
        std::vector<int> ordre;  // the tricks in the order they are stacked
    };
    const Cas cas[] = {
        {"the partner's tricks are the camp's", 4, {2}, {5, 15}, {2, 5, 15}},
        {"alone: seat 4 defends", 2, {7}, {5}, {7}},
        {"no trick for the camp", 4, {}, {}, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Table5 t;
        t.g.ipreneur = 2;
        t.g.iappele = static_cast<i16>(c.appele);
        for (int k = 1; k <= 3; ++k) t.g.tecart(k) = static_cast<i16>(k);
        for (int pli = 1; pli <= 15; ++pli) {
            // Numbers every card once: the discard holds 1 to 3, trick 1 holds 4 to 8 and trick 15
            // holds 74 to 78. Every trick defaults to seat 1.
            for (int p = 1; p <= 5; ++p) t.g.tplis(p, pli) = static_cast<i16>(3 + 5 * (pli - 1) + p);
            t.g.tgagnant(pli) = 1;
        }
        for (int pli : c.plisPreneur) t.g.tgagnant(pli) = 2;
        for (int pli : c.plisAppele) t.g.tgagnant(pli) = 4;
        RamasseCartes5(t.m);
        // Expected order after the discard 1, 2, 3: the camp's tricks as listed, then every other
        // trick by number.
        std::vector<int> ordre = c.ordre;
        for (int pli = 1; pli <= 15; ++pli)
            if (std::find(ordre.begin(), ordre.end(), pli) == ordre.end()) ordre.push_back(pli);
        std::vector<i16> attendu = {1, 2, 3};
        for (int pli : ordre)
            for (int p = 1; p <= 5; ++p) attendu.push_back(static_cast<i16>(3 + 5 * (pli - 1) + p));
        EXPECT_EQ(Paquet(t.g), attendu);
    }
}

TEST(ChercheAppele5, TheHolderOfTheCalledKingOrTheTakerAlone)
{
    struct Cas {
        const char* nom;
        int siegeDuRoi;  // 0: in the dog
        int contrat;
        int appele, connu;
    };
    // Seat 2 takes and calls the king of hearts.
    const Cas cas[] = {
        {"another seat holds it", 4, Garde, 4, 0},
        {"his own king: alone, and nobody is told", 2, Prise, 2, 0},
        {"in the dog with prise: shown to all", 0, Prise, 2, 2},
        {"in the dog with garde", 0, Garde, 2, 2},
        {"in the dog with garde sans: the dog stays hidden", 0, GardeSans, 2, 0},
        {"in the dog with garde contre", 0, GardeContre, 2, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Table5 t;
        PaquetEnOrdre(t.g);
        t.g.idonneur = 5;
        i16 petitSeul = 0;
        Distribue5(t.m, petitSeul);
        // The identity pack deals the king of hearts to seat 4; move it.
        i16* roi = std::find(&t.g.tmains(4, 1), &t.g.tmains(4, 1) + 15, C(14));
        ASSERT_EQ(*roi, C(14));
        // Swaps the king with the first card of the target hand, or with the first dog slot when
        // the case puts it in the dog.
        if (c.siegeDuRoi != 4) std::swap(*roi, c.siegeDuRoi == 0 ? t.g.tchien(1) : t.g.tmains(c.siegeDuRoi, 1));
        t.g.ipreneur = 2;
        t.g.icontrat = static_cast<i16>(c.contrat);
        t.g.iroiappele = C(14);
        // 9 in both fields is a sentinel, so each case shows what ChercheAppele5 writes.
        t.g.iappele = 9;
        t.g.iappeleconnu = 9;
        ChercheAppele5(t.g);
        EXPECT_EQ(t.g.iappele, c.appele);
        EXPECT_EQ(t.g.iappeleconnu, c.connu);
    }
}

} // namespace
} // namespace belvorix::testing::cinq
