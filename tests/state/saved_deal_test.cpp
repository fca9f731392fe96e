#include "state/saved_deal.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "state/cards.h"
#include "state/pack.h"
#include "tests/support/fake_window.h"
#include "tests/support/temp_dir.h"

namespace belvorix {
namespace {

using testing::FakeWindow;
using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

// Deals the cut pack in blocks, each hand and the dog sorted high to low,
// and records the deal as dealt.
void Donne(GameState& g, std::uint64_t graine, i16 donneur)
{
    g.rng.Seed(graine);
    CoupeJeu(g);
    // Element 0 of tpaquet is skipped, so p holds the pack from position 1 on; p needs at least 78
    // entries for the tdonne copy below.
    std::vector<int> p(g.tpaquet.begin() + 1, g.tpaquet.end());
    const auto debut = p.begin();
    // Each seat's block of ncartes cards is sorted high to low, then the rest, which is the dog.
    // With 4 seats of 18 cards the blocks start at 0, 18, 36 and 54 and the dog is p[72..77]; 5
    // seats of 15 leave p[75..77].
    for (int s = 0; s < g.njoueurs; ++s)
        std::sort(debut + s * g.ncartes, debut + (s + 1) * g.ncartes, std::greater<>());
    std::sort(debut + g.njoueurs * g.ncartes, p.end(), std::greater<>());
    // Reading p in the same order gives seat s the block s-1, and k carries on into the dog.
    int k = 0;
    for (int s = 1; s <= g.njoueurs; ++s)
        for (int slot = 1; slot <= g.ncartes; ++slot) g.tmains(s, slot) = static_cast<i16>(p[k++]);
    for (int c = 1; c <= g.nchien; ++c) g.tchien(c) = static_cast<i16>(p[k++]);
    // tdonne gets the same sequence, hands then dog, which is the order the saved file is expected
    // to keep.
    for (int i = 1; i <= 78; ++i) g.tdonne(i) = static_cast<i16>(p[static_cast<std::size_t>(i - 1)]);
    g.idonneur = donneur;
}

// Splits on '\n' only and keeps any '\r'. A trailing newline adds no empty line, so "a\nb\n" and
// "a\nb" both give {"a","b"}, while "a\n\nb" keeps the empty middle line.
std::vector<std::string> Lignes(const std::string& texte)
{
    std::vector<std::string> r;
    std::size_t debut = 0;
    for (std::size_t fin; (fin = texte.find('\n', debut)) != std::string::npos; debut = fin + 1)
        r.push_back(texte.substr(debut, fin - debut));
    if (debut < texte.size()) r.push_back(texte.substr(debut));
    return r;
}

// fin follows every line, the last one included, so lines split by Lignes and joined with "\n"
// give back a file that ends in a newline.
std::string Joint(const std::vector<std::string>& lignes, const std::string& fin = "\n")
{
    std::string s;
    for (const auto& l : lignes) s += l + fin;
    return s;
}

// What a load may change, and what it must leave alone.
struct Instantane {
    // The defaulted == compares the dealer and all four tables; a load that changed only other
    // fields would still compare equal.
    explicit Instantane(const GameState& g)
        : idonneur(g.idonneur), tmains(g.tmains), tchien(g.tchien), tpaquet(g.tpaquet), tdonne(g.tdonne)
    {
    }
    bool operator==(const Instantane&) const = default;
    i16 idonneur;
    Tab2<i16, 5, 24> tmains;
    Tab<i16, 6> tchien;
    Tab<i16, 78> tpaquet;
    Tab<i16, 78> tdonne;
};

class SavedDeal : public ::testing::Test {
protected:
    // Boxes that ChargeDonne shows through g.ui land in fenetre.boites, where AttendRefus inspects
    // them.
    SavedDeal() { g.ui = &fenetre; }

    // A deal on the table that a refused load must leave as it is.
    void Table(int joueurs)
    {
        FixeGeometrie(g, joueurs);
        Donne(g, 99, 2);
    }

    // The text that every refused read shows, except a refusal for a wrong player count.
    std::string Lecture(const std::string& chemin) { return "Erreur à la lecture de " + chemin; }

    void AttendRefus(const std::string& chemin, const std::string& message, const Instantane& avant,
                     const std::string& quoi)
    {
        // ok starts at 1 so that a load returning without setting it fails the check, and the
        // boxes are cleared so only this load's box is counted.
        i16 ok = 1;
        fenetre.boites.clear();
        ChargeDonne(g, chemin, ok);
        EXPECT_EQ(ok, 0) << quoi;
        EXPECT_TRUE(Instantane(g) == avant) << quoi << ": the state changed";
        ASSERT_EQ(fenetre.boites.size(), 1u) << quoi;
        const auto& b = fenetre.boites[0];
        EXPECT_EQ(b.texte, message) << quoi;
        EXPECT_EQ(b.titre, "Erreur");
        EXPECT_EQ(b.icone, Icone::Avertissement);
        EXPECT_EQ(b.boutons, Boutons::Ok);
        EXPECT_EQ(b.aide, 0);
        EXPECT_EQ(g.stmessage, message);
    }

    TempDir dir;
    FakeWindow fenetre;
    GameState g;
};

TEST_F(SavedDeal, SavedDealLoadsBackForEachPlayerCount)
{
    for (const int n : {3, 4, 5}) {
        FixeGeometrie(g, n);
        g.tmains.fill(0);  // nothing left from a larger hand
        g.tchien.fill(0);
        Donne(g, 10 + n, static_cast<i16>(n));
        const Instantane donne(g);
        // The extension carries the count, e.g. donne.tr3 for three players.
        const std::string chemin = dir.file("donne.tr" + std::to_string(n));
        ASSERT_TRUE(SauveDonne(g, chemin));

        // Line 1 the count, line 2 the dealer, then the deal as dealt: the dog last.
        const auto lignes = Lignes(ReadFile(chemin));
        // 80 lines: the count, the dealer and 78 cards.
        ASSERT_EQ(lignes.size(), 80u);
        EXPECT_EQ(lignes[0], std::to_string(n));
        EXPECT_EQ(lignes[1], std::to_string(n));
        for (int c = 1; c <= g.nchien; ++c)
            EXPECT_EQ(lignes[static_cast<std::size_t>(80 - g.nchien + c - 1)], std::to_string(g.tchien(c)));

        g.tmains.fill(0);
        g.tchien.fill(0);
        g.idonneur = 1;
        // A leftover message that a good load must clear.
        g.stmessage = "reste";
        i16 ok = 0;
        ChargeDonne(g, chemin, ok);
        EXPECT_EQ(ok, 1) << n << " players";
        EXPECT_TRUE(Instantane(g) == donne) << n << " players";
        EXPECT_EQ(g.stmessage, "");
        EXPECT_TRUE(fenetre.boites.empty());
    }
}

TEST_F(SavedDeal, FiveSeatFileEndsWithTheDogOnLines78To80)
{
    FixeGeometrie(g, 5);
    Donne(g, 3, 1);
    const std::string chemin = dir.file("cinq.tr5");
    ASSERT_TRUE(SauveDonne(g, chemin));
    const auto lignes = Lignes(ReadFile(chemin));
    ASSERT_EQ(lignes.size(), 80u);
    // With five seats, 75 hand cards follow the two header lines, so the 3-card dog takes indices
    // 77 to 79 and the last card of seat 5 takes index 76.
    EXPECT_EQ(lignes[77], std::to_string(g.tchien(1)));
    EXPECT_EQ(lignes[78], std::to_string(g.tchien(2)));
    EXPECT_EQ(lignes[79], std::to_string(g.tchien(3)));
    EXPECT_EQ(lignes[76], std::to_string(g.tmains(5, 15)));
}

TEST_F(SavedDeal, HandEditedOrderAndLineEndsAreAccepted)
{
    Table(4);
    // Each hand and the dog in rising order, CRLF, blanks around the numbers.
    std::vector<std::string> lignes{" 4 ", "\t3"};
    for (int s = 1; s <= 4; ++s)
        for (int slot = 18; slot >= 1; --slot) lignes.push_back(" " + std::to_string(g.tmains(s, slot)) + " ");
    for (int c = 6; c >= 1; --c) lignes.push_back(std::to_string(g.tchien(c)));
    const Instantane donne(g);
    const std::string chemin = dir.file("main.tr4");
    WriteFile(chemin, Joint(lignes, "\r\n"));
    g.tmains.fill(0);
    g.tchien.fill(0);

    i16 ok = 0;
    ChargeDonne(g, chemin, ok);
    ASSERT_EQ(ok, 1);
    EXPECT_EQ(g.idonneur, 3);
    // The load must sort each hand back high to low to match the snapshot.
    EXPECT_TRUE(g.tmains == donne.tmains) << "each hand sorted high to low";
    EXPECT_TRUE(g.tchien == donne.tchien);
}

TEST_F(SavedDeal, FileForAnotherCountIsRefusedWithTheTwoPartMessage)
{
    struct Cas {
        int fichier;  // count on line 1
        int jeu;
        const char* nombre;  // as the message writes it
    };
    // nombre shows the count in a two-character field: " 3" for 3 but "-1" for -1.
    const Cas cas[] = {{3, 5, " 3"}, {5, 4, " 5"}, {4, 3, " 4"}, {-1, 4, "-1"}, {0, 4, " 0"}};
    for (const Cas& c : cas) {
        Table(c.fichier >= 3 ? c.fichier : 4);
        const std::string chemin = dir.file("autre.tr" + std::to_string(c.fichier));
        ASSERT_TRUE(SauveDonne(g, chemin));
        auto lignes = Lignes(ReadFile(chemin));
        lignes[0] = std::to_string(c.fichier);
        WriteFile(chemin, Joint(lignes));
        // The table for the game's own count is dealt after the file is written, and its snapshot
        // is what the refusal must keep.
        Table(c.jeu);
        AttendRefus(chemin,
                    chemin + " est un fichier pour " + c.nombre + " joueurs\r\n\r\nErreur à la lecture de " +
                        chemin,
                    Instantane(g), std::to_string(c.fichier) + " in a game of " + std::to_string(c.jeu));
    }
}

TEST_F(SavedDeal, MalformedFilesChangeNothingAndSayErreur)
{
    Table(4);
    const std::string bon = dir.file("bon.tr4");
    ASSERT_TRUE(SauveDonne(g, bon));
    const auto lignes = Lignes(ReadFile(bon));
    // The good file with one line replaced: index 0 is the count, 1 the dealer, 2 to 79 the cards.
    auto avec = [&](std::size_t ligne, const std::string& texte) {
        auto l = lignes;
        l[ligne] = texte;
        return Joint(l);
    };
    // 78 and 1 twice, 77 and 2 missing: the sum of the codes is still 3081.
    std::vector<std::string> doublon{"4", "1"};
    // A check on the sum of the codes alone would pass this file; only a check of each card
    // refuses it.
    for (int c = 78; c >= 1; --c) doublon.push_back(std::to_string(c == 77 ? 78 : c == 2 ? 1 : c));

    struct Cas {
        const char* nom;
        std::string contenu;  // empty with dossier: a folder in place of the file
        bool dossier = false;
    };
    const Cas cas[] = {
        {"empty file", ""},
        {"count only", "4\n"},
        {"79 lines", Joint(std::vector<std::string>(lignes.begin(), lignes.end() - 1))},
        {"dealer 0", avec(1, "0")},
        {"dealer 5 of 4", avec(1, "5")},
        {"dealer a word", avec(1, "nord")},
        {"card 79", avec(40, "79")},
        {"card 0", avec(79, "0")},
        {"card doubled, sum kept", Joint(doublon)},
        {"word for a card", avec(10, "roi")},
        {"word for the count", avec(0, "quatre")},
        {"blank card line", avec(20, "  ")},
        {"folder", "", true},
    };
    int k = 0;
    for (const Cas& c : cas) {
        // A new name for each case keeps a folder or file made by an earlier case out of the way.
        const std::string chemin = dir.file("mauvais" + std::to_string(++k) + ".tr4");
        if (c.dossier)
            std::filesystem::create_directory(chemin);
        else
            WriteFile(chemin, c.contenu);
        // Every malformed or unreadable file gets the same plain read error, without the two-part
        // text of a wrong count.
        AttendRefus(chemin, Lecture(chemin), Instantane(g), c.nom);
    }
    AttendRefus(dir.file("absent.tr4"), Lecture(dir.file("absent.tr4")), Instantane(g), "missing file");
}

TEST_F(SavedDeal, FailedSaveReportsFailureAndKeepsWhatWasThere)
{
    Table(4);
    // The missing parent folder makes the save fail, and the save must not create that folder.
    EXPECT_FALSE(SauveDonne(g, dir.file("absent/donne.tr4")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("absent")));

    const std::string dossier = dir.file("dossier.tr4");
    std::filesystem::create_directory(dossier);
    WriteFile(dossier + "/dedans", "garde");
    // A folder in place of the target makes the save fail and leaves the folder's content alone.
    EXPECT_FALSE(SauveDonne(g, dossier));
    EXPECT_EQ(ReadFile(dossier + "/dedans"), "garde");
    // The count is 1 because dossier.tr4 is the only entry this test has made so far.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1)
        << "no temporary file left behind";

    if (::geteuid() != 0) {  // permissions do not stop root
        const std::string chemin = dir.file("garde.tr4");
        ASSERT_TRUE(SauveDonne(g, chemin));
        const std::string avant = ReadFile(chemin);
        // With the folder readable and searchable only, no entry can be created, removed or
        // renamed in it.
        std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_read |
                                                     std::filesystem::perms::owner_exec);
        // A new deal makes any overwrite of garde.tr4 show in its bytes.
        Donne(g, 5, 1);
        EXPECT_FALSE(SauveDonne(g, chemin));
        // Write rights come back before the check, so the folder can be changed again.
        std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all);
        EXPECT_EQ(ReadFile(chemin), avant);
    }
}

} // namespace
} // namespace belvorix
