/*
 * Checks how four-player deals are dealt, recorded, gathered back into the pack and rebuilt, using
 * hand-built packs. Each round of thirteen pack positions gives three-card packets to the four
 * seats, starting with the seat after the dealer, and then one card to the dog. So position 13r +
 * 3(i-1) + k goes to the i-th seat and position 13r + 13 goes to the dog. PaquetPourMains reverses
 * that layout to produce chosen hands. The gathering tests read tpaquet from slot 1, because slot
 * 0 is unused.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <vector>

#include "state/flow.h"
#include "tests/support/deal_driver.h"
#include "tests/support/table4.h"
#include "tests/support/temp_dir.h"

namespace belvorix::testing {
namespace {

// Seat of the i-th player after the dealer, for i from 1 to 4, where i = 4 is the dealer himself.
// Dealer 4, i = 1: (3 + 1) % 4 + 1 = 1; dealer 2, i = 1: seat 3.
int SiegeApres(int donneur, int i) { return (donneur - 1 + i) % 4 + 1; }

std::vector<i16> MainDe(const GameState& g, int siege, int n = 18)
{
    std::vector<i16> main;
    for (int k = 1; k <= n; ++k) main.push_back(g.tmains(siege, k));
    return main;
}

void PaquetEnOrdre(GameState& g)
{
    for (int k = 1; k <= 78; ++k) g.tpaquet(k) = static_cast<i16>(k);
}

bool EstPermutation(const GameState& g)
{
    // Index 0 is unused. vus[c]++ yields the earlier count, so a repeated code fails the check,
    // and so does any code outside 1..78.
    std::vector<int> vus(79, 0);
    for (int k = 1; k <= 78; ++k) {
        const int c = g.tpaquet(k);
        if (c < 1 || c > 78 || vus[c]++) return false;
    }
    return true;
}

TEST(Distribue4, PacketsOfThreeFromTheSeatAfterTheDealerAndTheThirteenthToTheDog)
{
    for (int donneur = 1; donneur <= 4; ++donneur) {
        SCOPED_TRACE(donneur);
        Table4 t;
        PaquetEnOrdre(t.g);
        t.g.idonneur = static_cast<i16>(donneur);
        // A stale value that the deal must reset to 0.
        t.g.tplis(4, 18) = 99;
        i16 petitSeul = 9;
        Distribue4(t.m, petitSeul);
        EXPECT_EQ(t.g.tplis(4, 18), 0);
        for (int i = 1; i <= 4; ++i) {
            std::vector<i16> attendu;
            // Seat i takes positions 3(i-1)+1 to 3(i-1)+3 of each round r, and its hand is
            // expected to be sorted highest first.
            for (int r = 0; r <= 5; ++r)
                for (int k = 1; k <= 3; ++k) attendu.push_back(static_cast<i16>(13 * r + 3 * (i - 1) + k));
            std::sort(attendu.begin(), attendu.end(), std::greater<i16>());
            EXPECT_EQ(MainDe(t.g, SiegeApres(donneur, i)), attendu) << "seat " << i << " after the dealer";
        }
        // The dog gets positions 13, 26, ..., 78, highest first: tchien(1) = 78 and tchien(6) =
        // 13.
        for (int r = 0; r <= 5; ++r) EXPECT_EQ(t.g.tchien(r + 1), 78 - 13 * r);
    }
    // The worked cases: dealer 4 serves seat 1 first; dealer 2 serves seat 3
    // first and takes positions 10-12, 23-25, ... himself.
    Table4 t;
    PaquetEnOrdre(t.g);
    t.g.idonneur = 2;
    i16 petitSeul = 0;
    Distribue4(t.m, petitSeul);
    // With the hands sorted highest first, seat 3's slot 18 holds 1, and the dealer's slots 16-18
    // hold 12, 11, 10, which leaves 23 in slot 15.
    EXPECT_EQ(t.g.tmains(3, 18), 1);
    EXPECT_EQ(t.g.tmains(2, 18), 10);
    EXPECT_EQ(t.g.tmains(2, 15), 23);
}

// Builds a pack that deals these hands to seats 1..4 with dealer 4.
void PaquetPourMains(GameState& g, const std::vector<std::vector<i16>>& mains, const std::vector<i16>& chien)
{
    // Dealer 4 makes seat 1 the first seat served, so mains[0] is seat 1's hand. Each hand must
    // hold 18 cards and the dog 6.
    g.idonneur = 4;
    for (int r = 0; r <= 5; ++r) {
        for (int i = 1; i <= 4; ++i)
            for (int k = 1; k <= 3; ++k) g.tpaquet(13 * r + 3 * (i - 1) + k) = mains[i - 1][3 * r + k - 1];
        g.tpaquet(13 * r + 13) = chien[r];
    }
}

TEST(Distribue4, LonePetitOnlyWhenThePetitIsTheOnlyTrumpAndNoExcuse)
{
    struct Cas {
        const char* nom;
        std::vector<i16> avecLePetit;
        i16 attendu;
    };
    const std::vector<Cas> cas = {
        {"petit alone", {A(1)}, 1},
        {"petit and Excuse", {A(1), A(0)}, 0},
        {"petit and the 5", {A(1), A(5)}, 0},
        {"no petit", {}, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Seat 2 holds the listed cards and plain cards; the rest goes round.
        std::vector<i16> reste;
        for (int code = 78; code >= 1; --code)
            if (std::find(c.avecLePetit.begin(), c.avecLePetit.end(), code) == c.avecLePetit.end())
                reste.push_back(static_cast<i16>(code));
        std::vector<i16> seat2 = c.avecLePetit;
        // Plain cards first from the bottom of the list so that seat 2 gets no trump.
        while (seat2.size() < 18) {
            seat2.push_back(reste.back());
            reste.pop_back();
        }
        std::vector<std::vector<i16>> mains(4);
        mains[1] = seat2;
        // Seats 1, 3 and 4 each take 18 of the highest codes left, and the 6 codes that remain
        // become the dog.
        for (int s : {0, 2, 3})
            for (int k = 0; k < 18; ++k) {
                mains[s].push_back(reste.front());
                reste.erase(reste.begin());
            }
        Table4 t;
        PaquetPourMains(t.g, mains, reste);
        // 9 is neither 0 nor 1, so a value that Distribue4 leaves unwritten fails the check.
        i16 petitSeul = 9;
        Distribue4(t.m, petitSeul);
        EXPECT_EQ(petitSeul, c.attendu);
    }
}

TEST(NoteDonne, HandsOfEverySeatThenTheDogAtTheEndForEveryPlayerCount)
{
    for (int n : {3, 4, 5}) {
        SCOPED_TRACE(n);
        Table4 t;
        // FixeGeometrie sets ncartes and nchien for n players. For tdonne(k) to equal k, NoteDonne
        // must record seat 1's hand, then each later seat's hand, then the dog.
        FixeGeometrie(t.g, n);
        int code = 0;
        for (int s = 1; s <= n; ++s)
            for (int k = 1; k <= t.g.ncartes; ++k) t.g.tmains(s, k) = static_cast<i16>(++code);
        for (int k = 1; k <= t.g.nchien; ++k) t.g.tchien(k) = static_cast<i16>(++code);
        NoteDonne(t.g);
        for (int k = 1; k <= 78; ++k) EXPECT_EQ(t.g.tdonne(k), k);
    }
}

// A played deal: tricks of consecutive codes after a discard of 1..6.
void DonneJouee(Table4& t, const std::vector<int>& plisDuPreneur)
{
    // Taker 2 discarded codes 1-6, and trick pli holds 6 + 4(pli - 1) + p, so trick 1 is 7-10 and
    // trick 18 is 75-78. Tricks the taker did not win alternate between seats 1 and 4.
    t.g.ipreneur = 2;
    for (int k = 1; k <= 6; ++k) t.g.tecart(k) = static_cast<i16>(k);
    for (int pli = 1; pli <= 18; ++pli) {
        for (int p = 1; p <= 4; ++p) t.g.tplis(p, pli) = static_cast<i16>(6 + 4 * (pli - 1) + p);
        const bool auPreneur = std::find(plisDuPreneur.begin(), plisDuPreneur.end(), pli) != plisDuPreneur.end();
        t.g.tgagnant(pli) = auPreneur ? 2 : (pli % 2 ? 1 : 4);
    }
}

TEST(RamasseCartes4, WithATakerTheDiscardThenHisTricksThenTheOthersInTrickOrder)
{
    struct Cas {
        std::vector<int> plisDuPreneur;
    };
    for (const Cas& c : {Cas{{}}, Cas{{2, 5}}, Cas{{18}}}) {
        Table4 t;
        TempDir dossier;
        t.g.strepdonnees = dossier.path();
        DonneJouee(t, c.plisDuPreneur);
        RamasseCartes4(t.m);
        // With {2, 5}, the expected pack is 1-6, then 11-14 and 23-26, then 7-10, 15-18, and so
        // on.
        std::vector<int> ordre = c.plisDuPreneur;
        for (int pli = 1; pli <= 18; ++pli)
            if (std::find(ordre.begin(), ordre.end(), pli) == ordre.end()) ordre.push_back(pli);
        std::vector<i16> attendu = {1, 2, 3, 4, 5, 6};
        for (int pli : ordre)
            for (int p = 1; p <= 4; ++p) attendu.push_back(static_cast<i16>(6 + 4 * (pli - 1) + p));
        std::vector<i16> paquet(t.g.tpaquet.begin() + 1, t.g.tpaquet.end());
        EXPECT_EQ(paquet, attendu);
    }
}

TEST(RamasseCartes4, WithoutATakerTheHandsGoBackAsDealtWhateverTheDealer)
{
    std::vector<i16> premier;
    for (int donneur = 1; donneur <= 4; ++donneur) {
        SCOPED_TRACE(donneur);
        Table4 t;
        TempDir dossier;
        t.g.strepdonnees = dossier.path();
        // The pack is reversed, so every dealt hand already arrives in descending order.
        for (int k = 1; k <= 78; ++k) t.g.tpaquet(k) = static_cast<i16>(79 - k);
        t.g.idonneur = static_cast<i16>(donneur);
        i16 petitSeul = 0;
        Distribue4(t.m, petitSeul);
        t.g.ipreneur = 0;
        RamasseCartes4(t.m);
        EXPECT_TRUE(EstPermutation(t.g));
        std::vector<i16> paquet(t.g.tpaquet.begin() + 1, t.g.tpaquet.end());
        if (premier.empty()) premier = paquet;
        EXPECT_EQ(paquet, premier);
        // The first seat's packets, then the second's, then the dog.
        EXPECT_EQ(paquet[0], 78);
        // paquet[3] = 65 is pack position 14, and paquet[18] = 75 is position 4. paquet[36] = 66
        // and paquet[41] = 1 are positions 13 and 78, the first and last cards of the dog.
        EXPECT_EQ(paquet[3], 78 - 13);
        EXPECT_EQ(paquet[18], 78 - 3);
        EXPECT_EQ(paquet[36], 78 - 12);
        EXPECT_EQ(paquet[41], 78 - 77);
        // The hands stay as dealt, unsorted.
        EXPECT_EQ(t.g.tmains(SiegeApres(donneur, 1), 4), 78 - 13);
        // The kept pack is written: the dealer, then the pack.
        const std::string fichier = ReadFile(dossier.file("JEU.T"));
        // The file starts with the dealer's number on a line of its own, followed by the pack's
        // first code, 78.
        EXPECT_EQ(fichier.substr(0, 5), std::to_string(donneur) + "\n78\n");
    }
}

TEST(RefaitMainPreneur, GardeSansGivesTheTakerBackHisFinalHand)
{
    Table4 t;
    t.g.ipreneur = 1;
    t.Main(1, {A(21), A(15), A(3), A(0), P(14), P(2), C(13), C(5), C(1), T(11), T(10), T(9), T(8), K(14),
               K(12), K(4), K(3), K(2)});
    const std::vector<i16> avant = MainDe(t.g, 1);
    t.Chien({A(4), P(7), C(6), T(1), K(1), K(5)});
    // The discard is made equal to the dog, so rebuilding must give back exactly the 18 cards set
    // above.
    for (int k = 1; k <= 6; ++k) t.g.tecart(k) = t.g.tchien(k);
    RefaitMainPreneur(t.g, 1);
    EXPECT_EQ(MainDe(t.g, 1), avant);
}

// Every played deal of the driver, replayed: the four hands are those of the
// deal record, the dog and dealer unchanged.
TEST(RefaitMainPreneur, ReplayGivesBackTheDealtHands)
{
    DealDriver d(7);
    int rejouees = 0;
    // Plays up to 200 deals and checks only the first 30 that were played out. If fewer than 30
    // were played, the final check fails.
    for (int n = 0; n < 200 && rejouees < 30; ++n) {
        const ResultatDonne r = d.JoueDonne();
        if (r.issue == Issue::Jouee) {
            const i16 donneur = d.g.idonneur;
            const std::vector<i16> chien(d.g.tchien.begin() + 1, d.g.tchien.begin() + 7);
            // Afterwards, seat s's slot k must equal tdonne(18(s-1) + k), the seat-by-seat layout
            // checked in the NoteDonne test.
            RefaitMainPreneur(d.g, 1);
            for (int s = 1; s <= 4; ++s)
                for (int k = 1; k <= 18; ++k)
                    ASSERT_EQ(d.g.tmains(s, k), d.g.tdonne(18 * (s - 1) + k)) << "seat " << s << " slot " << k;
            EXPECT_EQ(std::vector<i16>(d.g.tchien.begin() + 1, d.g.tchien.begin() + 7), chien);
            EXPECT_EQ(d.g.idonneur, donneur);
            ++rejouees;
            d.DonneSuivante();
        }
    }
    EXPECT_EQ(rejouees, 30);
}

} // namespace
} // namespace belvorix::testing
