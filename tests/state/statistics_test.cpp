/*
 * Tests the statistics files kept per player count. MajStatistiques adds one finished deal to
 * stat3.cfg, stat4.cfg or stat5.cfg in the data folder, and LitStatistiques reads one of them
 * back. Each file holds the points as a real, then eight defence counters, eight attack counters
 * and five slam counters, one group per line. The fixture copies each deal into the game state
 * before the update, and the cases show that seat 3 is the user's seat. Reading stops at the first
 * unreadable field and reports through a flag whether every value was found.
 */
#include "state/statistics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace belvorix {

// Lets gtest print a Statistiques in failure messages. It sits in belvorix itself rather than the
// unnamed namespace, so argument-dependent lookup finds it.
void PrintTo(const Statistiques& s, std::ostream* os)
{
    *os << "points " << s.points << " | defense";
    for (const i32 v : s.defense) *os << ' ' << v;
    *os << " | attaque";
    for (const i32 v : s.attaque) *os << ' ' << v;
    *os << " | chelems";
    for (const i32 v : s.chelems) *os << ' ' << v;
}

namespace {

using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

// One finished deal: player count, taker and called seats, contract, margin, slam kind and the
// deal total.
struct Donne {
    int njoueurs;
    i16 ipreneur, iappele, icontrat, imarge, ichelem, total;
};

struct CasDonne {
    const char* nom;
    Donne donne;
    Statistiques attendu;  // from an empty file
};

Statistiques Stats(double points, std::array<i32, 8> d, std::array<i32, 8> a, std::array<i32, 5> c)
{
    Statistiques s;
    s.points = points;
    s.defense = d;
    s.attaque = a;
    s.chelems = c;
    return s;
}

class StatistiquesFichier : public ::testing::Test {
protected:
    StatistiquesFichier() { g.strepdonnees = dir.path(); }
    // Copies the deal into g and applies it to the file for its player count; returns whether
    // MajStatistiques succeeded.
    bool Compte(const Donne& d)
    {
        g.njoueurs = static_cast<i16>(d.njoueurs);
        g.ipreneur = d.ipreneur;
        g.iappele = d.iappele;
        g.icontrat = d.icontrat;
        g.imarge = d.imarge;
        g.ichelem = d.ichelem;
        i16 total = d.total;
        return MajStatistiques(g, total);
    }
    TempDir dir;
    GameState g;
};

TEST_F(StatistiquesFichier, FirstFourPlayerDealAsTakerOfAGardeMadeBy12)
{
    // The user takes a Garde in four players: 74 × 3 = 222 points, and the made Garde goes into
    // attack column 2.
    ASSERT_TRUE(Compte({4, 3, 0, Garde, 12, 0, 74}));
    EXPECT_EQ(ReadFile(dir.file("stat4.cfg")), "222\n0 0 0 0 0 0 0 0\n0 0 1 0 0 0 0 0\n0 0 0 0 0\n");
    // Only the file for four players is created.
    EXPECT_FALSE(std::filesystem::exists(dir.file("stat3.cfg")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("stat5.cfg")));
}

TEST_F(StatistiquesFichier, EachDealCountsOnTheUsersSide)
{
    const std::array<i32, 8> z8{};
    const std::array<i32, 5> z5{};
    // Columns come in made/failed pairs: Prise 0-1, Garde 2-3, GardeSans 4-5, GardeContre 6-7, and
    // a margin of 0 counts as made. The taker gets 3 times the total in four players, 2 times in
    // three, and in five 2 times with a partner or 4 times alone. A partner gets the total once
    // and each defender gets its negative.
    const std::vector<CasDonne> cas = {
        {"five players, taker holding the called king", {5, 3, 3, Prise, 4, 0, 60},
         Stats(240, z8, {1, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 1})},
        {"five players, king in the dog: the taker alone", {5, 3, 3, GardeSans, -3, 0, -168},
         Stats(-672, z8, {0, 0, 0, 0, 0, 1, 0, 0}, {0, 0, 0, 0, 1})},
        {"five players, taker with a partner", {5, 3, 2, Garde, 10, 0, 70},
         Stats(140, z8, {0, 0, 1, 0, 0, 0, 0, 0}, z5)},
        {"five players, the user is the partner", {5, 1, 3, Garde, -5, 0, -60},
         Stats(-60, z8, {0, 0, 0, 1, 0, 0, 0, 0}, {0, 0, 0, 0, 1})},
        {"five players, defending", {5, 1, 2, Prise, 0, 0, 25}, Stats(-25, {1, 0, 0, 0, 0, 0, 0, 0}, z8, z5)},
        {"margin 0 counts as made", {4, 1, 0, GardeSans, 0, 0, 100},
         Stats(-100, {0, 0, 0, 0, 1, 0, 0, 0}, z8, z5)},
        {"four players: a left-over partner seat is no attack", {4, 2, 3, GardeContre, -1, 0, -156},
         Stats(156, {0, 0, 0, 0, 0, 0, 0, 1}, z8, z5)},
        {"three players: a left-over partner seat is no attack", {3, 1, 3, Prise, 2, 0, 27},
         Stats(-27, {1, 0, 0, 0, 0, 0, 0, 0}, z8, z5)},
        {"three players, taker", {3, 3, 0, Prise, 2, 0, 27}, Stats(54, z8, {1, 0, 0, 0, 0, 0, 0, 0}, z5)},
        {"slam made against the user", {4, 1, 0, Prise, 40, ChelemNonAnnonce, 265},
         Stats(-265, {1, 0, 0, 0, 0, 0, 0, 0}, z8, {1, 0, 0, 0, 0})},
        {"announced slam failed against the user", {4, 1, 0, Garde, 5, ChelemAnnonceChute, -140},
         Stats(140, {0, 0, 1, 0, 0, 0, 0, 0}, z8, {0, 1, 0, 0, 0})},
        {"slam made by the user", {4, 3, 0, GardeContre, 50, ChelemAnnonceReussi, 900},
         Stats(2700, z8, {0, 0, 0, 0, 0, 0, 1, 0}, {0, 0, 1, 0, 0})},
        {"announced slam failed by the user", {4, 3, 0, Garde, -10, ChelemAnnonceChute, -270},
         Stats(-810, z8, {0, 0, 0, 1, 0, 0, 0, 0}, {0, 0, 0, 1, 0})},
        {"every trick to the defence counts in no slam column", {4, 3, 0, Prise, -56, ChelemDefense, -281},
         Stats(-843, z8, {0, 1, 0, 0, 0, 0, 0, 0}, z5)},
    };
    // Slam columns: 0 is a slam made against the user, 1 an announced slam failed against the
    // user, 2 made by the user and 3 failed by the user. Column 4 grows in each five-player deal
    // whose called seat is 3.
    for (const CasDonne& c : cas) {
        SCOPED_TRACE(c.nom);
        // Each case starts from no file, so the expected record is that deal alone.
        std::filesystem::remove(FichierStatistiques(g, c.donne.njoueurs));
        ASSERT_TRUE(Compte(c.donne));
        bool complet = false;
        EXPECT_EQ(LitStatistiques(g, c.donne.njoueurs, &complet), c.attendu);
        // The file written by the update holds every value.
        EXPECT_TRUE(complet);
    }
}

TEST_F(StatistiquesFichier, CountsAddUpOnAnExistingFile)
{
    WriteFile(dir.file("stat4.cfg"), "-12.5\n1 2 3 4 5 6 7 8\n9 10 11 12 13 14 15 16\n17 18 19 20 21\n");
    // -12.5 + 3 × -27 = -93.5, and the Prise failed by 2 moves attack column 1 from 10 to 11.
    ASSERT_TRUE(Compte({4, 3, 0, Prise, -2, 0, -27}));
    EXPECT_EQ(ReadFile(dir.file("stat4.cfg")),
              "-93.5\n1 2 3 4 5 6 7 8\n9 11 11 12 13 14 15 16\n17 18 19 20 21\n");

    // A five-player file with attack column 0 and slam column 4 at the i32 maximum; the deal below
    // adds to both of them.
    const i32 max = std::numeric_limits<i32>::max();
    WriteFile(dir.file("stat5.cfg"), "0\n0 0 0 0 0 0 0 0\n" + std::to_string(max) + " 0 0 0 0 0 0 0\n0 0 0 0 " +
                                         std::to_string(max) + "\n");
    ASSERT_TRUE(Compte({5, 3, 3, Prise, 1, 0, 26}));
    const Statistiques s = LitStatistiques(g, 5);
    EXPECT_EQ(s.attaque[0], max) << "a full counter stays full";
    EXPECT_EQ(s.chelems[4], max);
}

// contenu null means no file; complet is the flag LitStatistiques must report.
struct CasLecture {
    const char* nom;
    const char* contenu;  // nullptr: no file
    Statistiques attendu;
    bool complet;
};

TEST_F(StatistiquesFichier, ReadsWhatItCanInOrderAndZerosTheRest)
{
    const std::array<i32, 8> z8{};
    const std::array<i32, 5> z5{};
    const std::array<i32, 8> d{1, 2, 3, 4, 5, 6, 7, 8};
    const std::array<i32, 8> a{9, 10, 11, 12, 13, 14, 15, 16};
    const std::array<i32, 5> c{17, 18, 19, 20, 21};
    // Values are read in file order, and the first field that is missing or unreadable ends the
    // read, leaving it and everything after it at zero.
    const std::vector<CasLecture> cas = {
        {"missing", nullptr, Stats(0, z8, z8, z5), false},
        {"empty", "", Stats(0, z8, z8, z5), false},
        {"points only", "12.5\n", Stats(12.5, z8, z8, z5), false},
        {"short line 2", "7\n1 2 3 4 5\n", Stats(7, {1, 2, 3, 4, 5, 0, 0, 0}, z8, z5), false},
        {"a bad word stops the reading", "7\n1 2 x 4 5 6 7 8\n9 10 11 12 13 14 15 16\n",
         Stats(7, {1, 2, 0, 0, 0, 0, 0, 0}, z8, z5), false},
        {"unreadable points stop everything", "abc\n1 2 3 4 5 6 7 8\n", Stats(0, z8, z8, z5), false},
        {"count beyond 32 bits", "7\n1 2 3 4 5 6 7 8\n9 10 4294967296 12 13 14 15 16\n",
         Stats(7, d, {9, 10, 0, 0, 0, 0, 0, 0}, z5), false},
        {"whole file", "-40\n1 2 3 4 5 6 7 8\n9 10 11 12 13 14 15 16\n17 18 19 20 21\n", Stats(-40, d, a, c), true},
        {"CRLF and blanks", " -40 \r\n 1  2 3 4 5 6 7\t8 \r\n9 10 11 12 13 14 15 16\r\n17 18 19 20 21\r\n",
         Stats(-40, d, a, c), true},
        {"real points", "1.25e2\n1 2 3 4 5 6 7 8\n9 10 11 12 13 14 15 16\n17 18 19 20 21", Stats(125, d, a, c), true},
    };
    for (const CasLecture& k : cas) {
        SCOPED_TRACE(k.nom);
        std::filesystem::remove(dir.file("stat3.cfg"));
        if (k.contenu) WriteFile(dir.file("stat3.cfg"), k.contenu);
        // Starts opposite to the expected flag, so a read that never sets the flag fails.
        bool complet = !k.complet;
        EXPECT_EQ(LitStatistiques(g, 3, &complet), k.attendu);
        EXPECT_EQ(complet, k.complet);
    }

    // A deal counted over a partial file writes it whole again.
    WriteFile(dir.file("stat3.cfg"), "7\n1 2 3\n");
    // The user defends a Prise made by 3 in three players: 7 - 28 = -21, defence column 0 goes
    // from 1 to 2, and the missing values are written as zeros.
    ASSERT_TRUE(Compte({3, 1, 0, Prise, 3, 0, 28}));
    EXPECT_EQ(ReadFile(dir.file("stat3.cfg")), "-21\n2 2 3 0 0 0 0 0\n0 0 0 0 0 0 0 0\n0 0 0 0 0\n");
}

TEST_F(StatistiquesFichier, FailedWriteIsReportedAndLeavesTheOldFile)
{
    g.strepdonnees = dir.file("absent");
    // With no data folder, the update reports failure.
    EXPECT_FALSE(Compte({4, 3, 0, Prise, 1, 0, 26}));

    WriteFile(dir.file("stat4.cfg"), "5\n");
    g.strepdonnees = dir.file("stat4.cfg");  // a file where the folder should be
    EXPECT_FALSE(Compte({4, 3, 0, Prise, 1, 0, 26}));
    // The file standing where the folder should be is left as it was.
    EXPECT_EQ(ReadFile(dir.file("stat4.cfg")), "5\n");
}

} // namespace
} // namespace belvorix
