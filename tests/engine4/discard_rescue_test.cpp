// The legal discard the game flow would put in place of a computer taker's
// discard that the rules refuse, and the engine's discards, which never need it.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "state/discard.h"
#include "state/flow.h"
#include "tests/support/table4.h"
#include "tests/support/test_random.h"

namespace belvorix::testing {
namespace {

// tmainchien: the taker's 18 cards and the dog, high to low.
void MainEtChien(GameState& g, std::vector<i16> cartes)
{
    // Sorted descending, then written from slot 1 (the tables are 1-based), so slot 1 holds the
    // highest card.
    std::sort(cartes.begin(), cartes.end(), std::greater<i16>());
    for (std::size_t k = 0; k < cartes.size(); ++k) g.tmainchien(static_cast<int>(k) + 1) = cartes[k];
}

// Copies slots 1 to nbecart of tecart and sorts them low to high, so the comparison ignores the
// order in which EcartLegal wrote the cards.
std::vector<i16> Ecart(const GameState& g)
{
    std::vector<i16> e(g.tecart.begin() + 1, g.tecart.begin() + 1 + g.nbecart);
    std::sort(e.begin(), e.end());
    return e;
}

TEST(EcartLegal, LowestPlainCardsButKingsThenLowestTrumps)
{
    struct Cas {
        const char* nom;
        std::vector<i16> cartes;  // 24 cards
        std::vector<i16> ecart;   // sorted low to high
    };
    // Case two: after the four kings only four plain cards are left, so the last two places go to
    // the lowest trumps past A(0) and A(1), namely A(2) and A(3); case three has no plain card to
    // take, so all six are trumps, A(2) to A(7).
    const Cas cas[] = {
        {"plenty of plain cards",
         {P(1), P(2), P(14), C(3), C(13), T(5), T(12), K(1), K(14), A(0), A(1), A(2), A(3), A(4), A(5), A(6),
          A(7), A(8), A(9), A(10), A(11), A(12), A(21), A(20)},
         {P(1), P(2), C(3), C(13), T(5), T(12)}},
        {"four plain cards and the four kings",
         {P(3), P(14), C(14), T(14), K(14), C(2), T(9), K(12), A(0), A(1), A(21), A(2), A(3), A(4), A(5), A(6),
          A(7), A(8), A(9), A(10), A(11), A(12), A(13), A(14)},
         {C(2), T(9), K(12), P(3), A(2), A(3)}},
        {"no plain card but the kings",
         {P(14), C(14), T(14), K(14), A(0), A(1), A(21), A(2), A(3), A(4), A(5), A(6), A(7), A(8), A(9), A(10),
          A(11), A(12), A(13), A(14), A(15), A(16), A(17), A(18)},
         {A(2), A(3), A(4), A(5), A(6), A(7)}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Table4 t;
        t.g.ipreneur = 2;
        MainEtChien(t.g, c.cartes);
        // Whatever was chosen before is replaced.
        t.g.nbecart = 6;
        // Six copies of P(14), a king the rules refuse, so a discard that EcartLegal failed to
        // replace would fail both checks below.
        for (int k = 1; k <= 6; ++k) t.g.tecart(k) = P(14);
        EcartLegal(t.g);
        std::vector<i16> attendu = c.ecart;
        // The expected lists are not all written in order (case two is not), so they are sorted
        // like Ecart's result.
        std::sort(attendu.begin(), attendu.end());
        EXPECT_EQ(Ecart(t.g), attendu);
        EXPECT_TRUE(EcartAccepte(t.g));
    }
}

TEST(EcartAccepte, AsksTheRulesWithoutABox)
{
    Table4 t;
    t.g.ipreneur = 2;
    MainEtChien(t.g, {P(1), P(2), P(14), C(3), C(13), T(5), T(12), K(1), K(14), A(0), A(1), A(2), A(3), A(4),
                      A(5), A(6), A(7), A(8), A(9), A(10), A(11), A(12), A(21), A(20)});
    // Checked again at the end, showing that EcartAccepte leaves the message untouched.
    t.g.stmessage = "avant";
    const std::vector<std::vector<i16>> refuses = {
        {P(14), P(1), P(2), C(3), C(13), T(5)},  // a king
        {A(21), P(1), P(2), C(3), C(13), T(5)},  // an oudler
        {A(4), P(1), P(2), C(3), C(13), T(5)},   // a trump while plain cards remain
    };
    for (const auto& e : refuses) {
        t.g.nbecart = 6;
        for (int k = 1; k <= 6; ++k) t.g.tecart(k) = e[static_cast<std::size_t>(k - 1)];
        EXPECT_FALSE(EcartAccepte(t.g));
    }
    t.g.nbecart = 6;
    const std::vector<i16> bon = {P(1), P(2), C(3), C(13), T(5), T(12)};
    for (int k = 1; k <= 6; ++k) t.g.tecart(k) = bon[static_cast<std::size_t>(k - 1)];
    EXPECT_TRUE(EcartAccepte(t.g));
    // No box was opened and ui still points at the table's window: the check asks the rules
    // without any dialog.
    EXPECT_TRUE(t.fenetre.boites.empty());
    EXPECT_EQ(t.g.stmessage, "avant");
    EXPECT_EQ(t.g.ui, &t.fenetre);
}

// Every seat takes every random deal at every level: the engine's discard
// always passes the rules, so the flow never has to replace it.
TEST(Ecart4, NeverNeedsTheRescue)
{
    // A fixed seed, so the same 1000 deals are drawn on every run.
    Alea alea(20261214);
    int donnes = 0;
    for (int n = 0; n < 1000; ++n) {
        Table4 t;
        std::vector<i16> paquet(78);
        std::iota(paquet.begin(), paquet.end(), static_cast<i16>(1));
        // Shuffles from the top down, swapping each position with one picked by alea.Sous(i + 1).
        for (std::size_t i = 77; i > 0; --i) std::swap(paquet[i], paquet[alea.Sous(i + 1)]);
        for (int k = 1; k <= 78; ++k) t.g.tpaquet(k) = paquet[static_cast<std::size_t>(k - 1)];
        t.g.idonneur = static_cast<i16>(alea.Entre(1, 4));
        // Receives Distribue4's petit output, which this test never reads.
        i16 petit = 0;
        Distribue4(t.m, petit);
        // Levels cycle 1 to 4 with n; levels 3 and 4 set every option to 2, so n = 2 gives level 3
        // with options 2.
        t.g.iniveau = static_cast<i16>(1 + n % 4);
        t.g.ioption1 = t.g.ioption2 = t.g.ioption3 = t.g.ioption4 = t.g.iniveau >= 3 ? 2 : 0;
        for (int preneur = 1; preneur <= 4; ++preneur) {
            for (i16 contrat : {Prise, Garde}) {
                Table4 u;
                for (int s = 1; s <= 4; ++s)
                    for (int k = 1; k <= 18; ++k) u.g.tmains(s, k) = t.g.tmains(s, k);
                for (int k = 1; k <= 6; ++k) u.g.tchien(k) = t.g.tchien(k);
                u.g.iniveau = t.g.iniveau;
                u.g.ioption1 = u.g.ioption2 = u.g.ioption3 = u.g.ioption4 = t.g.ioption1;
                u.g.ipreneur = static_cast<i16>(preneur);
                u.g.icontrat = contrat;
                Ecart4(u.m);
                ASSERT_EQ(u.g.nbecart, 6);
                // ASSERT stops at the first refused discard and names its deal and taker.
                ASSERT_TRUE(EcartAccepte(u.g)) << "deal " << n << " taker " << preneur;
                ++donnes;
            }
        }
    }
    EXPECT_EQ(donnes, 1000 * 8);
}

} // namespace
} // namespace belvorix::testing
