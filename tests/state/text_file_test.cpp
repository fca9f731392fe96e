/*
 * Covers the low-level text helpers. LitLignes reads lines with mixed endings and converts each
 * line from Latin-1 to UTF-8 on its own. LitEntier and LitReel parse one field strictly, EcritReel
 * prints a short float that reads back exactly, EcritFichierAtomique replaces a whole file through
 * a temporary file, and CheminDonnees joins a data folder with a file name.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "state/text_file.h"
#include "tests/support/temp_dir.h"

namespace belvorix {
namespace {

using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

using Lignes = std::vector<std::string>;

TEST(LitLignes, FinsDeLigneEtCodages)
{
    TempDir dossier;
    struct Cas {
        const char* nom;
        std::string contenu;
        Lignes lignes;
    };
    // LF, CRLF and mixed endings all split alike; a blank line in between is kept, and a missing
    // final ending loses nothing. Valid UTF-8 lines stay as they are and any other line is read as
    // Latin-1, so a lead byte cut off at the end of a line is converted as a Latin-1 byte.
    const Cas cas[] = {
        {"LF", "4\n12\nAlbert\n", {"4", "12", "Albert"}},
        {"CRLF", "4\r\n12\r\nAlbert\r\n", {"4", "12", "Albert"}},
        {"melange, derniere ligne sans fin", "4\r\n\n12\nAlbert", {"4", "", "12", "Albert"}},
        {"vide", "", {}},
        {"Latin-1", "Ren\xE9\r\nGa\xEBl\r\n", {"Ren\xC3\xA9", "Ga\xC3\xABl"}},
        {"UTF-8 garde tel quel", "Ren\xC3\xA9\n", {"Ren\xC3\xA9"}},
        {"chaque ligne pour elle-meme", "Ren\xC3\xA9\nRen\xE9\n", {"Ren\xC3\xA9", "Ren\xC3\xA9"}},
        {"UTF-8 tronque en fin de ligne", "Ren\xC3\n", {"Ren\xC3\x83"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        WriteFile(dossier.file("f.txt"), c.contenu);
        const auto lues = LitLignes(dossier.file("f.txt"));
        ASSERT_TRUE(lues.has_value());
        EXPECT_EQ(*lues, c.lignes);
    }
    // A missing file and a folder both give no value rather than an empty list.
    EXPECT_FALSE(LitLignes(dossier.file("absent.txt")).has_value());
    EXPECT_FALSE(LitLignes(dossier.path()).has_value());
}

TEST(LitNombres, BlancsSignesEtRefus)
{
    struct Cas {
        const char* champ;
        std::optional<long> entier;
        std::optional<double> reel;
    };
    // One optional sign and blanks around the field are allowed; inner blanks, hex, a decimal
    // comma, infinities, NaN and out-of-range values are refused. "99999999999999999999" overflows
    // long, so only the real reading takes it, as 1e20, while 1e999 overflows double and both
    // readings refuse it.
    const Cas cas[] = {
        {"5", 5, 5.0},
        {"  12  ", 12, 12.0},
        {"\t-1 ", -1, -1.0},
        {"+5", 5, 5.0},
        {"2.5", std::nullopt, 2.5},
        {" 1.25e1 ", std::nullopt, 12.5},
        {"5x", std::nullopt, std::nullopt},
        {"x5", std::nullopt, std::nullopt},
        {"5 5", std::nullopt, std::nullopt},
        {"1,5", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"   ", std::nullopt, std::nullopt},
        {"+", std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt},
        {"+-5", std::nullopt, std::nullopt},
        {"++5", std::nullopt, std::nullopt},
        {"- 5", std::nullopt, std::nullopt},
        {"0x10", std::nullopt, std::nullopt},
        {"99999999999999999999", std::nullopt, 1e20},
        {"inf", std::nullopt, std::nullopt},
        {"-infinity", std::nullopt, std::nullopt},
        {"nan", std::nullopt, std::nullopt},
        {"1e999", std::nullopt, std::nullopt},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.champ);
        EXPECT_EQ(LitEntier(c.champ), c.entier);
        EXPECT_EQ(LitReel(c.champ), c.reel);
    }
}

TEST(EcritReel, TexteCourtQuiRelitLaMemeValeur)
{
    // The shortest text that gives the same float back: 2 prints with no decimal part, and 0.1f
    // prints as 0.1 rather than its longer exact value.
    EXPECT_EQ(EcritReel(2.0f), "2");
    EXPECT_EQ(EcritReel(0.1f), "0.1");
    EXPECT_EQ(EcritReel(-1234.5), "-1234.5");
    // A round trip through LitReel must give back the exact float.
    for (float v : {0.1f, 1.0f / 3.0f, -7.75f, 123456.789f})
        EXPECT_EQ(static_cast<float>(*LitReel(EcritReel(v))), v);
}

TEST(EcritFichierAtomique, RemplaceLeFichierEnEntier)
{
    TempDir dossier;
    const std::string cible = dossier.file("BELVORIN.CFG");
    // Longer old content shows the file is replaced whole, with no tail left behind.
    WriteFile(cible, "un ancien contenu bien plus long que le nouveau\n");
    // umask 022 fixes the expected mode at 0644 whatever the runner's umask is; it is restored
    // right after the write.
    const mode_t masque = ::umask(022);
    EXPECT_TRUE(EcritFichierAtomique(cible, "4\r\n2\r\n"));
    ::umask(masque);
    EXPECT_EQ(ReadFile(cible), "4\r\n2\r\n");
    struct stat st {};
    ASSERT_EQ(::stat(cible.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);  // an ordinary file, not a private temporary
    int fichiers = 0;
    for (const auto& e : std::filesystem::directory_iterator(dossier.path())) {
        (void)e;
        ++fichiers;
    }
    // One entry only: no temporary file is left next to the target.
    EXPECT_EQ(fichiers, 1);
}

TEST(EcritFichierAtomique, EchecSansResteNiDegat)
{
    TempDir dossier;
    // Inside a folder that does not exist.
    EXPECT_FALSE(EcritFichierAtomique(dossier.file("absent/JEU.T"), "1\n"));
    // The missing folder is not created.
    EXPECT_FALSE(std::filesystem::exists(dossier.file("absent")));

    // Over a folder: the temporary file is made, the rename fails, and the
    // temporary goes away again.
    std::filesystem::create_directory(dossier.file("stat4.cfg"));
    WriteFile(dossier.file("stat4.cfg/garde"), "x");
    EXPECT_FALSE(EcritFichierAtomique(dossier.file("stat4.cfg"), "0\n"));
    // The folder and its contents are untouched.
    EXPECT_EQ(ReadFile(dossier.file("stat4.cfg/garde")), "x");
    std::vector<std::string> noms;
    for (const auto& e : std::filesystem::directory_iterator(dossier.path()))
        noms.push_back(e.path().filename().string());
    // Only the folder remains, so the temporary file was removed.
    EXPECT_EQ(noms, std::vector<std::string>{"stat4.cfg"});
}

TEST(CheminDonnees, DansLeDossierDesDonnees)
{
    // A single separator goes between folder and name, whether or not the folder already ends with
    // one.
    EXPECT_EQ(CheminDonnees("/home/jeu/donnees", "JEU.T"), "/home/jeu/donnees/JEU.T");
    EXPECT_EQ(CheminDonnees("/home/jeu/donnees/", "stat3.cfg"), "/home/jeu/donnees/stat3.cfg");
}

} // namespace
} // namespace belvorix
