/*
 * Tests the three-player deal and the gathering of the cards back into the pack. Distribue3 is
 * checked for its packets of four, the dog card after each round, the lone-petit flag and the
 * clearing of the tricks. RamasseCartes3 is checked for the pack order it rebuilds with and
 * without a taker, and for the JEU.T file it writes: first the dealer's seat, then the pack codes.
 * The helpers read the one-based state tables into vectors and build a pack that deals chosen
 * hands.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/table3.h"

namespace belvorix::testing::trois {
namespace {

// Gives the seat i places after the dealer, wrapping over 1 to 3: with dealer 3, i = 1 gives seat
// 1, and i = 3 is the dealer himself.
int SiegeApres(int donneur, int i) { return (donneur - 1 + i) % 3 + 1; }

std::vector<i16> MainDe(const GameState& g, int siege)
{
    std::vector<i16> main;
    for (int k = 1; k <= 24; ++k) main.push_back(g.tmains(siege, k));
    return main;
}

// Skips slot 0 of the one-based table, so element n - 1 holds pack position n.
std::vector<i16> Paquet(const GameState& g) { return {g.tpaquet.begin() + 1, g.tpaquet.end()}; }

// vus[c]++ yields the earlier count, so a second copy of a code fails; the size check catches a
// short pack of distinct codes.
bool EstPermutation(const std::vector<i16>& paquet)
{
    std::vector<int> vus(79, 0);
    for (int c : paquet)
        if (c < 1 || c > 78 || vus[c]++) return false;
    return paquet.size() == 78;
}

TEST(Distribue3, PacketsOfFourFromTheSeatAfterTheDealerAndTheThirteenthToTheDog)
{
    for (int donneur = 1; donneur <= 3; ++donneur) {
        SCOPED_TRACE(donneur);
        Table3 t;
        for (int k = 1; k <= 78; ++k) t.g.tpaquet(k) = static_cast<i16>(k);
        t.g.idonneur = static_cast<i16>(donneur);
        // The tricks are marked with 99 so the test can see Distribue3 clear them, and petitSeul
        // starts at 9 so it must be written.
        t.g.tplis(3, 24) = 99;
        t.g.tplis(1, 1) = 99;
        i16 petitSeul = 9;
        Distribue3(t.m, petitSeul);
        EXPECT_EQ(petitSeul, 0);
        EXPECT_EQ(t.g.tplis(3, 24), 0);
        EXPECT_EQ(t.g.tplis(1, 1), 0);
        for (int i = 1; i <= 3; ++i) {
            std::vector<i16> attendu;
            for (int r = 0; r <= 5; ++r)
                for (int k = 1; k <= 4; ++k) attendu.push_back(static_cast<i16>(13 * r + 4 * (i - 1) + k));
            std::sort(attendu.begin(), attendu.end(), std::greater<i16>());
            EXPECT_EQ(MainDe(t.g, SiegeApres(donneur, i)), attendu) << "seat " << i << " after the dealer";
        }
        // Pack cards 13, 26, 39, 52, 65 and 78, high to low.
        for (int r = 0; r <= 5; ++r) EXPECT_EQ(t.g.tchien(r + 1), 78 - 13 * r);
        EXPECT_EQ(Paquet(t.g)[77], 78) << "the pack is read, not changed";
    }
}

// A pack that deals these hands to seats 1..3 with dealer 3.
void PaquetPourMains(GameState& g, const std::vector<std::vector<i16>>& mains, const std::vector<i16>& chien)
{
    // Dealer 3 makes seat 1 the first after him, so seat i's packet of round r fills positions 13r
    // + 4(i - 1) + 1 to + 4, and the dog card goes to 13r + 13.
    g.idonneur = 3;
    for (int r = 0; r <= 5; ++r) {
        for (int i = 1; i <= 3; ++i)
            for (int k = 1; k <= 4; ++k) g.tpaquet(13 * r + 4 * (i - 1) + k) = mains[i - 1][4 * r + k - 1];
        g.tpaquet(13 * r + 13) = chien[r];
    }
}

TEST(Distribue3, LonePetitOnlyWhenThePetitIsTheOnlyTrumpAndNoExcuse)
{
    struct Cas {
        const char* nom;
        int siege;
        std::vector<i16> avecLePetit;
        i16 attendu;
    };
    const Cas cas[] = {
        {"petit alone, first seat", 1, {A(1)}, 1},
        {"petit alone, the dealer", 3, {A(1)}, 1},
        {"petit and Excuse", 2, {A(1), A(0)}, 0},
        {"petit and the 2", 2, {A(1), A(2)}, 0},
        {"no petit", 2, {}, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // The seat holds the listed cards and the lowest plain cards; the rest goes round.
        std::vector<i16> reste;
        // Codes are listed high to low, so the seat takes the lowest codes from the back and the
        // other seats take from the front; the six codes left over become the dog.
        for (int code = 78; code >= 1; --code)
            if (std::find(c.avecLePetit.begin(), c.avecLePetit.end(), code) == c.avecLePetit.end())
                reste.push_back(static_cast<i16>(code));
        std::vector<i16> main = c.avecLePetit;
        while (main.size() < 24) {
            main.push_back(reste.back());
            reste.pop_back();
        }
        std::vector<std::vector<i16>> mains(3);
        mains[c.siege - 1] = main;
        for (int s = 0; s < 3; ++s) {
            if (s == c.siege - 1) continue;
            for (int k = 0; k < 24; ++k) {
                mains[s].push_back(reste.front());
                reste.erase(reste.begin());
            }
        }
        Table3 t;
        PaquetPourMains(t.g, mains, reste);
        i16 petitSeul = 9;
        Distribue3(t.m, petitSeul);
        EXPECT_EQ(petitSeul, c.attendu);
    }
}

TEST(RamasseCartes3, WithATakerTheDiscardThenHisTricksThenTheOthersInTrickOrder)
{
    for (const std::vector<int>& plisDuPreneur : {std::vector<int>{}, {2, 5, 24}, {1}}) {
        Table3 t;
        // Tricks of consecutive codes after a discard of 1..6.
        t.g.ipreneur = 2;
        t.g.idonneur = 1;
        for (int k = 1; k <= 6; ++k) t.g.tecart(k) = static_cast<i16>(k);
        for (int pli = 1; pli <= 24; ++pli) {
            for (int p = 1; p <= 3; ++p) t.g.tplis(p, pli) = static_cast<i16>(6 + 3 * (pli - 1) + p);
            const bool auPreneur =
                std::find(plisDuPreneur.begin(), plisDuPreneur.end(), pli) != plisDuPreneur.end();
            // Tricks the taker did not win alternate between seats 1 and 3; the expected order
            // depends only on whether the taker won them.
            t.g.tgagnant(pli) = auPreneur ? 2 : (pli % 2 ? 1 : 3);
        }
        RamasseCartes3(t.m);
        std::vector<int> ordre = plisDuPreneur;
        for (int pli = 1; pli <= 24; ++pli)
            if (std::find(ordre.begin(), ordre.end(), pli) == ordre.end()) ordre.push_back(pli);
        std::vector<i16> attendu = {1, 2, 3, 4, 5, 6};
        for (int pli : ordre)
            for (int p = 1; p <= 3; ++p) attendu.push_back(static_cast<i16>(6 + 3 * (pli - 1) + p));
        EXPECT_EQ(Paquet(t.g), attendu);
        // JEU.T starts with the dealer, 1, then the pack codes, the first of which are the
        // discard's 1, 2 and 3.
        EXPECT_EQ(ReadFile(t.dossier.file("JEU.T")).substr(0, 7), "1\n1\n2\n3");
    }
}

TEST(RamasseCartes3, WithoutATakerTheHandsGoBackAsDealtWhateverTheDealer)
{
    // Holds the pack rebuilt with dealer 1; each later dealer must give the same order.
    std::vector<i16> premier;
    for (int donneur = 1; donneur <= 3; ++donneur) {
        SCOPED_TRACE(donneur);
        Table3 t;
        for (int k = 1; k <= 78; ++k) t.g.tpaquet(k) = static_cast<i16>(79 - k);
        t.g.idonneur = static_cast<i16>(donneur);
        i16 petitSeul = 0;
        Distribue3(t.m, petitSeul);
        // With no taker, the hands are gathered back as dealt.
        t.g.ipreneur = 0;
        RamasseCartes3(t.m);
        const std::vector<i16> paquet = Paquet(t.g);
        EXPECT_TRUE(EstPermutation(paquet));
        if (premier.empty()) premier = paquet;
        EXPECT_EQ(paquet, premier);
        // The first seat's packets, the second seat's, the dog, then the
        // dealer's; the pack held 79 - n at position n.
        auto position = [](int n) { return static_cast<i16>(79 - n); };
        EXPECT_EQ(paquet[0], position(1));
        EXPECT_EQ(paquet[4], position(14));   // the first seat's second packet
        EXPECT_EQ(paquet[24], position(5));   // the second seat's first card
        EXPECT_EQ(paquet[48], position(13));  // the first dog card
        EXPECT_EQ(paquet[53], position(78));  // the last dog card
        EXPECT_EQ(paquet[54], position(9));   // the dealer's first card
        EXPECT_EQ(paquet[77], position(77));  // the dealer's last card
        // The hands and the dog stay as dealt, unsorted.
        EXPECT_EQ(t.g.tmains(SiegeApres(donneur, 1), 5), position(14));
        EXPECT_EQ(t.g.tmains(donneur, 24), position(77));
        EXPECT_EQ(t.g.tchien(1), position(13));
        const std::string fichier = ReadFile(t.dossier.file("JEU.T"));
        // The dealer's seat, then the first pack code, which is position(1) = 78.
        EXPECT_EQ(fichier.substr(0, 5), std::to_string(donneur) + "\n78\n");
    }
}

} // namespace
} // namespace belvorix::testing::trois
