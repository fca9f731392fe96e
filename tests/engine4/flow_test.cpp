/*
 * Checks the game-flow steps on a Table4: turning handfuls into a signed code and into sorted
 * lists of shown trumps, rebuilding the taker's hand after the discard, using the dog as the
 * discard, seat and dealer rotation, the auction reset and bids, the start of play, and laying a
 * card into a trick. Each test sets only the GameState fields that a step reads, then checks the
 * fields it writes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "state/flow.h"
#include "tests/support/table4.h"

namespace belvorix::testing {
namespace {

TEST(EnregistrePoignee, HandfulCodesInTheOrderTheyAreShown)
{
    struct Montre {
        int siege, taille;
    };
    struct Cas {
        const char* nom;
        std::vector<Montre> montrees;
        int code;
    };
    // Seat 2 takes; sizes 10, 13 and 15 trumps.
    const Cas cas[] = {
        {"taker's single", {{2, 10}}, 1},
        {"defender's triple", {{4, 15}}, -3},
        {"taker's single, then a defender's single", {{2, 10}, {3, 10}}, 4},
        {"defender's single, then the taker's double", {{1, 10}, {2, 13}}, 2},
        {"defender's double, then the taker's single", {{1, 13}, {2, 10}}, 4},
        {"two defenders' singles", {{3, 10}, {4, 10}}, -1},
        {"taker's double, then a defender's single", {{2, 13}, {4, 10}}, 2},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Table4 t;
        t.g.ipreneur = 2;
        // Each show is recorded in turn with ijoueur set to its seat, so a later show meets the
        // code left by the earlier one.
        for (const Montre& m : c.montrees) {
            t.g.ijoueur = static_cast<i16>(m.siege);
            t.g.nbpoignee = static_cast<i16>(m.taille);
            // Only the count matters here: a show of 10 uses A(3) to A(12).
            for (int i = 1; i <= m.taille; ++i) t.g.tpoignee(i) = A(i + 2);
            EnregistrePoignee(t.g);
        }
        EXPECT_EQ(t.g.ipoignee, c.code);
    }
}

TEST(EnregistrePoignee, ShownTrumpsAreKeptHighToLowWithTheExcuseLast)
{
    const std::vector<i16> cliquees = {A(0), A(3), A(21), A(7), A(1), A(15), A(9), A(12), A(4), A(18)};
    // The clicked order, sorted high to low, but with A(0) put last even though it is the lowest
    // value.
    const std::vector<i16> attendu = {A(21), A(18), A(15), A(12), A(9), A(7), A(4), A(3), A(1), A(0)};
    for (int siege : {2, 3}) {
        SCOPED_TRACE(siege);
        Table4 t;
        t.g.ipreneur = 2;
        t.g.ijoueur = static_cast<i16>(siege);
        t.g.nbpoignee = 10;
        // Slots 11 to 18 are filled with 99, so the check that slot 11 reads 0 shows the list is
        // closed right after the ten shown trumps.
        for (int k = 11; k <= 18; ++k) t.g.tpoigneepreneur(k) = t.g.tpoigneedefense(k) = 99;
        for (int i = 1; i <= 10; ++i) t.g.tpoignee(i) = cliquees[i - 1];
        EnregistrePoignee(t.g);
        const auto& montrees = siege == 2 ? t.g.tpoigneepreneur : t.g.tpoigneedefense;
        EXPECT_EQ(std::vector<i16>(montrees.begin() + 1, montrees.begin() + 11), attendu);
        EXPECT_EQ(montrees(11), 0);
        EXPECT_EQ(t.g.idefpoignee, siege == 2 ? 0 : 3);
    }
}

TEST(Flow, TakersHandAfterTheDiscardAndTheUnseenDog)
{
    Table4 t;
    t.g.ipreneur = 4;
    // Fills the cards 76, 74, down to 30; taking out the six discarded cards leaves the 18 listed
    // in attendu, still high to low.
    for (int k = 1; k <= 24; ++k) t.g.tmainchien(k) = static_cast<i16>(78 - 2 * k);
    const std::vector<i16> ecart = {30, 32, 74, 44, 40, 36};
    for (int k = 1; k <= 6; ++k) t.g.tecart(k) = ecart[k - 1];
    NouvelleMainPreneur(t.g);
    std::vector<i16> main;
    for (int k = 1; k <= 18; ++k) main.push_back(t.g.tmains(4, k));
    const std::vector<i16> attendu = {76, 72, 70, 68, 66, 64, 62, 60, 58, 56, 54, 52, 50, 48, 46, 42, 38, 34};
    EXPECT_EQ(main, attendu);
    // The saved discard keeps the order in which it was given, not a sorted one.
    EXPECT_EQ(std::vector<i16>(t.g.tecartsauve.begin() + 1, t.g.tecartsauve.end()), ecart);

    t.Chien({A(2), P(3), C(4), T(5), K(6), A(0)});
    ChienCommeEcart(t.g);
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(t.g.tecart(k), t.g.tchien(k));
        EXPECT_EQ(t.g.tecartsauve(k), t.g.tchien(k));
    }
}

TEST(Flow, SeatsDealerAndAuctionResets)
{
    Table4 t;
    // Seat 4 wraps around to seat 1.
    EXPECT_EQ(SiegeSuivant(t.g, 4), 1);
    EXPECT_EQ(SiegeSuivant(t.g, 2), 3);
    t.g.idonneur = 4;
    DonneurSuivant(t.g);
    EXPECT_EQ(t.g.idonneur, 1);

    t.g.nbecart = 6;
    t.g.icontrat = GardeSans;
    t.g.ipoignee = 4;
    t.g.ichelem = ChelemAnnonceReussi;
    t.g.ipreneur = 2;
    t.g.idonneur = 4;
    RemiseEncheres(t.g);
    EXPECT_EQ(t.g.nbecart, 0);
    EXPECT_EQ(t.g.icontrat, 0);
    EXPECT_EQ(t.g.ipoignee, 0);
    EXPECT_EQ(t.g.ichelem, 0);
    EXPECT_EQ(t.g.ipreneur, 0);
    // After the reset the auction starts at position 1 with seat 1 to speak.
    EXPECT_EQ(t.g.iposition, 1);
    EXPECT_EQ(t.g.ijoueur, 1);

    EnregistreEnchere(t.g, Prise);
    t.g.ijoueur = 2;
    // Seat 1 bids Prise and seat 2 passes; the pass leaves seat 1 as taker with its contract.
    EnregistreEnchere(t.g, Passe);
    EXPECT_EQ(t.g.ipreneur, 1);
    EXPECT_EQ(t.g.icontrat, Prise);

    // Play starts from the seat after the dealer, or from the taker of a slam.
    PreparationJeu(t.g);
    // With dealer 4, the first trick is opened by seat 1.
    EXPECT_EQ(t.g.iouvreur, 1);
    EXPECT_EQ(t.g.touvreur(1), 1);
    EXPECT_EQ(t.g.ipli, 1);
    t.g.ipreneur = 3;
    EntameChelem(t.g);
    EXPECT_EQ(t.g.ijoueur, 3);
    EXPECT_EQ(t.g.touvreur(1), 3);
}

TEST(Flow, ACardGoesToTheTrickAndIsMarkedPlayed)
{
    Table4 t;
    t.Main(2, {A(4), P(9), C(1)});
    t.g.ijoueur = 2;
    t.g.ipli = 7;
    t.g.iposition = 3;
    PoseCarte(t.g, P(9));
    EXPECT_EQ(t.g.tplis(3, 7), P(9));
    // The card leaves its hand slot negated rather than removed, here in slot 3, and the position
    // moves on to 4.
    EXPECT_EQ(t.g.tmains(2, 3), -P(9));
    EXPECT_EQ(t.g.iposition, 4);

    t.g.igagnant = 4;
    t.g.ipli = 8;
    // Trick 8 is opened by the winner of the last trick, seat 4, who also becomes the player to
    // act, at position 1.
    OuvrePli(t.g);
    EXPECT_EQ(t.g.touvreur(8), 4);
    EXPECT_EQ(t.g.ijoueur, 4);
    EXPECT_EQ(t.g.iouvreur, 4);
    EXPECT_EQ(t.g.iposition, 1);
}

} // namespace
} // namespace belvorix::testing
