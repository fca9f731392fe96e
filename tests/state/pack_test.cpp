/*
 * Tests CoupeJeu, which cuts g.tpaquet with draws from a given callable or from g.rng. It also
 * tests the kept pack file JEU.T, which EcritJeu writes into g.strepdonnees and LitJeu reads back.
 * TirageScripte scripts the draws to pin the pass count and the cut points, and counts how many
 * draws a cut asks for. The KeptPack fixture gives each test a temporary folder, a FakeClock and
 * four seats. Salit soils the pack and dealer before each read, and PaquetNeuf records the fresh
 * pack that LitJeu falls back to at the fixture's clock time.
 */
#include "state/pack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <numeric>
#include <string>
#include <vector>

#include "state/cards.h"
#include "tests/support/fake_window.h"
#include "tests/support/temp_dir.h"

namespace belvorix {
namespace {

using testing::FakeClock;
using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

std::vector<int> Paquet(const GameState& g)
{
    return std::vector<int>(g.tpaquet.begin() + 1, g.tpaquet.end());
}

void PosePaquet(GameState& g, const std::vector<int>& p)
{
    for (int i = 1; i <= 78; ++i) g.tpaquet(i) = static_cast<i16>(p[static_cast<std::size_t>(i - 1)]);
}

bool EstPermutation(std::vector<int> p)
{
    std::sort(p.begin(), p.end());
    std::vector<int> ordre(78);
    std::iota(ordre.begin(), ordre.end(), 1);
    return p == ordre;
}

std::vector<int> Suite(int de, int a)
{
    std::vector<int> v;
    for (int i = de; i <= a; ++i) v.push_back(i);
    return v;
}

// Draws from a list, counting them; past its end it keeps answering 0.
struct TirageScripte {
    std::vector<float> valeurs;
    std::size_t pris = 0;
    // Draws past the end are still counted, so a test can check exactly how many draws CoupeJeu
    // asked for.
    float operator()() { return pris < valeurs.size() ? valeurs[pris++] : (++pris, 0.0f); }
};

// A draw that gives exactly cut point c out of e.
float Point(int c, int e) { return (static_cast<float>(c) + 0.5f) / static_cast<float>(e); }

// ---- The cut ----

TEST(CoupeJeu, OnePassWithKnownCutPointsStacksThePacketsInReverse)
{
    struct Cas {
        std::vector<int> points;  // c(1) > c(2) > ..
        std::vector<int> attendu;
    };
    auto concat = [](std::initializer_list<std::vector<int>> parts) {
        std::vector<int> r;
        for (const auto& p : parts) r.insert(r.end(), p.begin(), p.end());
        return r;
    };
    // For cut points 70, 50, 20, 10 and 5, the packet above each point moves to the front in turn:
    // 71 to 78 first, then 51 to 70, and so on down to 1 to 5 last.
    const Cas cas[] = {
        {{70, 50, 20, 10, 5}, concat({Suite(71, 78), Suite(51, 70), Suite(21, 50), Suite(11, 20), Suite(6, 10), Suite(1, 5)})},
        {{40, 0, 0, 0, 0}, concat({Suite(41, 78), Suite(1, 40)})},
        {{77, 76, 75, 74, 73}, concat({{78, 77, 76, 75, 74}, Suite(1, 73)})},
        {{0, 0, 0, 0, 0}, Suite(1, 78)},
    };
    for (const Cas& c : cas) {
        GameState g;
        // A first draw of 0.0 asks for one pass of five cut draws, six draws in all.
        TirageScripte t{{0.0f}};  // one pass
        int e = 78;
        for (const int p : c.points) {
            // Each point is drawn out of the previous one, starting at 78; once e is 0 the draw
            // value no longer picks a point, and 0.5 is used.
            t.valeurs.push_back(e == 0 ? 0.5f : Point(p, e));
            e = p;
        }
        CoupeJeu(g, std::ref(t));
        EXPECT_EQ(Paquet(g), c.attendu) << "first cut point " << c.points[0];
        EXPECT_EQ(t.pris, 6u);
        for (int i = 1; i <= 78; ++i) ASSERT_EQ(g.tdonne(i), g.tpaquet(i)) << "the scratch keeps the cut pack";
    }
}

TEST(CoupeJeu, FirstCutPointZeroLeavesAnyPackUnchangedInThatPass)
{
    GameState g;
    std::vector<int> p = Suite(1, 78);
    std::reverse(p.begin(), p.end());
    // Reversed and rotated by 17 so the check does not rest on codes being in order.
    std::rotate(p.begin(), p.begin() + 17, p.end());
    PosePaquet(g, p);
    // One pass whose first cut is 0; the test expects the later draws 0.7 to 0.1 to leave the pack
    // as it was.
    TirageScripte t{{0.0f, 0.0f, 0.7f, 0.3f, 0.9f, 0.1f}};
    CoupeJeu(g, std::ref(t));
    EXPECT_EQ(Paquet(g), p);
}

TEST(CoupeJeu, NumberOfPassesFollowsTheFirstDraw)
{
    struct Cas {
        float tirage;
        std::size_t passes;
    };
    // Passes come to 1 plus ten times the draw, rounded down: 0.09 gives 1, 0.1 gives 2 and 0.5
    // gives 6, while draws just under 1 stop at 10.
    const Cas cas[] = {{0.0f, 1}, {0.09f, 1}, {0.1f, 2}, {0.5f, 6}, {0.95f, 10},
                       {std::nextafter(1.0f, 0.0f), 10}};
    for (const Cas& c : cas) {
        GameState g;
        TirageScripte t{{c.tirage}};
        CoupeJeu(g, std::ref(t));
        // One draw for the pass count, then five per pass.
        EXPECT_EQ(t.pris, 1 + 5 * c.passes) << c.tirage;
    }
}

TEST(CoupeJeu, DrawsOutsideTheUnitRangeStayInsideThePack)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Out-of-range, NaN and infinite draws must still leave a permutation and take at most 51
    // draws, the 1 + 5 × 10 of ten passes.
    for (const float r : {1.0f, 2.5f, -0.5f, nan, inf, -inf}) {
        GameState g;
        TirageScripte t{std::vector<float>(60, r)};
        CoupeJeu(g, std::ref(t));
        EXPECT_TRUE(EstPermutation(Paquet(g))) << r;
        EXPECT_LE(t.pris, 51u) << r;
    }
}

TEST(CoupeJeu, GeneratorCutsAreReproduciblePermutations)
{
    GameState a, b, c;
    a.rng.Seed(2024);
    b.rng.Seed(2024);
    c.rng.Seed(2025);
    // Each of 500 cuts in a row starts from the last one's pack, and same-seed states must match
    // at every step.
    for (int k = 0; k < 500; ++k) {
        CoupeJeu(a);
        CoupeJeu(b);
        CoupeJeu(c);
        ASSERT_TRUE(EstPermutation(Paquet(a)));
        ASSERT_EQ(Paquet(a), Paquet(b));
    }
    // Another seed, and the run of cuts itself, must each lead to some other order.
    EXPECT_NE(Paquet(a), Paquet(c));
    EXPECT_NE(Paquet(a), Suite(1, 78));
}

// ---- The kept pack ----

class KeptPack : public ::testing::Test {
protected:
    KeptPack()
    {
        g.clock = &horloge;
        g.strepdonnees = dir.path();
        FixeGeometrie(g, 4);
    }

    // A pack left over from earlier play, so nothing read can pass unnoticed.
    void Salit()
    {
        std::vector<int> p = Suite(1, 78);
        // Rotated by 31 with dealer 3, so a pack or dealer that LitJeu did not write shows up.
        std::rotate(p.begin(), p.begin() + 31, p.end());
        PosePaquet(g, p);
        g.idonneur = 3;
    }

    // The fresh pack of a start with no usable file at this clock time.
    std::vector<int> PaquetNeuf()
    {
        TempDir vide;
        // A separate clock at the fixture's time, so building the reference pack leaves the
        // fixture clock alone.
        FakeClock h(horloge.maintenant);
        GameState r;
        r.clock = &h;
        r.strepdonnees = vide.path();
        LitJeu(r);
        return Paquet(r);
    }

    TempDir dir;
    FakeClock horloge{45296.25f};
    GameState g;
};

std::string Fichier(const std::string& donneur, const std::vector<std::string>& cartes,
                    const std::string& fin = "\n")
{
    std::string s = donneur + fin;
    // Every line, the last one included, ends with fin; passing "\r\n" or "\r" gives other
    // systems' line ends.
    for (const auto& c : cartes) s += c + fin;
    return s;
}

std::vector<std::string> Textes(const std::vector<int>& p)
{
    std::vector<std::string> r;
    for (const int c : p) r.push_back(std::to_string(c));
    return r;
}

// A pack that is not the order of codes nor the left-over one.
std::vector<int> PaquetMele()
{
    std::vector<int> p;
    // 29 shares no factor with 78, so the values are each code once: 1, 30, 59, 10, and so on.
    for (int i = 0; i < 78; ++i) p.push_back(1 + (i * 29) % 78);
    return p;
}

TEST_F(KeptPack, TableOfFiles)
{
    const std::vector<int> mele = PaquetMele();
    ASSERT_TRUE(EstPermutation(mele));
    const auto cartes = Textes(mele);
    auto avec = [&](int position, const std::string& texte) {
        auto c = cartes;
        c[static_cast<std::size_t>(position - 1)] = texte;
        return c;
    };
    auto doublon = Textes(Suite(1, 78));  // 1 twice, 2 missing; 78 twice, 77 missing: sum 3081
    doublon[1] = "1";
    doublon[76] = "78";
    auto blancs = cartes;
    // Blanks and tabs around every code, which must be accepted as they are on the dealer line.
    for (auto& c : blancs) c = " \t" + c + "  ";

    struct Cas {
        const char* nom;
        std::string contenu;
        int donneur;  // 0: the fresh pack
    };
    const Cas cas[] = {
        {"valid pack", Fichier("2", cartes), 2},
        {"dealer 4 of 4", Fichier("4", cartes), 4},
        {"dealer 5 in a four-player game", Fichier("5", cartes), 1},
        {"dealer 0", Fichier("0", cartes), 1},
        {"dealer -3", Fichier("-3", cartes), 1},
        {"CRLF and blanks", Fichier(" 3 ", blancs, "\r\n"), 3},
        {"no end of line after the last card", Fichier("2", cartes).substr(0, Fichier("2", cartes).size() - 1), 2},
        {"lines after the pack are ignored", Fichier("2", cartes) + "junk\n", 2},
        {"77 card lines", Fichier("2", std::vector<std::string>(cartes.begin(), cartes.end() - 1)), 0},
        {"code 0", Fichier("2", avec(40, "0")), 0},
        {"code 79", Fichier("2", avec(78, "79")), 0},
        {"code -5", Fichier("2", avec(1, "-5")), 0},
        {"duplicates keeping the sum", Fichier("2", doublon), 0},
        {"word for a card", Fichier("2", avec(12, "roi")), 0},
        {"number and word", Fichier("2", avec(12, "12a")), 0},
        {"real number", Fichier("2", avec(12, "12.0")), 0},
        {"blank card line", Fichier("2", avec(30, "")), 0},
        {"word for the dealer", Fichier("un", cartes), 0},
        {"empty dealer line", Fichier("", cartes), 0},
        {"dealer beyond any integer", Fichier("99999999999999999999999", cartes), 0},
        {"empty file", "", 0},
        {"old Mac line ends", Fichier("2", cartes, "\r"), 0},
    };
    // The fresh pack must be a shuffle that differs from codes in order, or a fallback could pass
    // for a file that was read.
    const std::vector<int> neuf = PaquetNeuf();
    ASSERT_TRUE(EstPermutation(neuf));
    ASSERT_NE(neuf, Suite(1, 78));
    // Each case overwrites the same JEU.T and soils the pack again, so no case sees another's
    // result.
    for (const Cas& c : cas) {
        WriteFile(dir.file("JEU.T"), c.contenu);
        Salit();
        LitJeu(g);
        if (c.donneur != 0) {
            EXPECT_EQ(g.idonneur, c.donneur) << c.nom;
            EXPECT_EQ(Paquet(g), mele) << c.nom;
        } else {
            EXPECT_EQ(g.idonneur, 1) << c.nom;
            EXPECT_EQ(Paquet(g), neuf) << c.nom;
        }
    }
}

TEST_F(KeptPack, MissingFileOrFolderTakesAFreshPackSeededFromTheClock)
{
    Salit();
    LitJeu(g);  // no file yet
    EXPECT_EQ(g.idonneur, 1);
    const std::vector<int> premier = Paquet(g);
    EXPECT_TRUE(EstPermutation(premier));
    EXPECT_EQ(premier, PaquetNeuf());

    // A folder named JEU.T cannot be read as the file and leads to the same fallback.
    std::filesystem::create_directory(dir.file("JEU.T"));
    Salit();
    LitJeu(g);
    EXPECT_EQ(Paquet(g), premier) << "a folder in place of the file";

    // A quarter second later the clock value differs, and so does the fresh pack.
    horloge.maintenant += 0.25f;  // a quarter second later
    Salit();
    LitJeu(g);
    EXPECT_TRUE(EstPermutation(Paquet(g)));
    EXPECT_NE(Paquet(g), premier);
}

TEST_F(KeptPack, WrittenPackReadsBackAndTheFileHoldsOneNumberPerLine)
{
    g.rng.Seed(7);
    CoupeJeu(g);
    g.idonneur = 4;
    const std::vector<int> p = Paquet(g);
    // EcritJeu writes g.tpaquet and g.idonneur to JEU.T in g.strepdonnees and reports success.
    ASSERT_TRUE(EcritJeu(g));

    // The file holds the dealer and then the 78 codes, each on its own LF-ended line.
    EXPECT_EQ(ReadFile(dir.file("JEU.T")), Fichier("4", Textes(p)));
    Salit();
    LitJeu(g);
    EXPECT_EQ(g.idonneur, 4);
    EXPECT_EQ(Paquet(g), p);
}

TEST_F(KeptPack, WriteToAMissingFolderFailsAndKeepsNothing)
{
    g.strepdonnees = dir.file("absent");
    // Writing into a folder that does not exist fails without creating the folder.
    EXPECT_FALSE(EcritJeu(g));
    EXPECT_FALSE(std::filesystem::exists(dir.file("absent")));

    // A good file stays whole when a later write cannot take its place.
    g.strepdonnees = dir.path();
    ASSERT_TRUE(EcritJeu(g));
    const std::string avant = ReadFile(dir.file("JEU.T"));
    std::filesystem::remove(dir.file("JEU.T"));
    // A folder now stands where JEU.T goes, holding the old content as garde, so the write cannot
    // put its file in place.
    std::filesystem::create_directory(dir.file("JEU.T"));
    WriteFile(dir.file("JEU.T") + "/garde", avant);
    EXPECT_FALSE(EcritJeu(g));
    EXPECT_EQ(ReadFile(dir.file("JEU.T") + "/garde"), avant);
    // After the failed write, the data folder holds only the JEU.T folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1)
        << "no temporary file left behind";
}

} // namespace
} // namespace belvorix
