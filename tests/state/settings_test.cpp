/*
 * Tests the settings file end to end. EcritConfig writes a GameState as 27 lines, one value per
 * line, and LitConfig reads it back into a state whose data folder has been set first. A file
 * LitConfig cannot use at all makes it apply every default and write kFichierDefaut back. A usable
 * file with some bad values has only those values replaced, and the file is not rewritten.
 * NomDeFichierSur and NomDeDossierStable decide which character and cloth names pass as file
 * names, and QuestionsAccueil asks the first-run questions through a FakeWindow and then writes
 * the answers.
 */
#include "state/settings.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "state/text_file.h"
#include "tests/support/fake_window.h"
#include "tests/support/settings_values.h"
#include "tests/support/temp_dir.h"

namespace belvorix {
namespace {

using testing::FakeWindow;
using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

const std::string kFichierDefaut =
    "Personnage01\nOrbel\nPersonnage02\nTessaly\nPersonnage03\nMon_Nom\nPersonnage04\nVandrine\n"
    "Personnage05\nProsbert\nTapis_3_vert.jpg\nTapis_4_vert.jpg\nTapis_5_vert.jpg\n"
    "0\n2\n2\n2\n2\n4\n0\n0\n0\n0\n2\n2\n100\n5\n";

// One string per file line, so index n-1 holds what line n holds; every comparison of states below
// goes through it.
std::vector<std::string> Valeurs(const GameState& g) { return testing::ValeursConfig(g); }

// Defaults as ParametresDefaut sets them, with the data folder aimed at a path that does not exist
// so no file work it does can reach the test folder.
std::vector<std::string> ValeursDefaut()
{
    GameState g;
    g.strepdonnees = "/nonexistent-belvorix";
    ParametresDefaut(g);
    return Valeurs(g);
}

// Splits on LF only. A final LF adds no empty element, an empty text gives none, and a CR stays
// inside its line. For example, "a\n\nb" gives "a", "", "b".
std::vector<std::string> Lignes(const std::string& texte)
{
    std::vector<std::string> l;
    std::size_t debut = 0;
    while (debut < texte.size()) {
        std::size_t fin = texte.find('\n', debut);
        if (fin == std::string::npos) fin = texte.size();
        l.push_back(texte.substr(debut, fin - debut));
        // Steps past the LF; when the last line had none this goes past the end and stops the
        // loop.
        debut = fin + 1;
    }
    return l;
}

// Puts the ending after every line, the last one included, so Joint(Lignes(t)) gives t back when t
// ends in LF; fin lets a case build CRLF files.
std::string Joint(const std::vector<std::string>& lignes, const std::string& fin = "\n")
{
    std::string r;
    for (const auto& l : lignes) r += l + fin;
    return r;
}

class Reglages : public ::testing::Test {
protected:
    // Each test gets its own temporary data folder, so every config file lives and dies with the
    // fixture.
    Reglages() { g.strepdonnees = dir.path(); }
    std::string Fichier() const { return dir.file(kFichierConfig); }

    // Values that differ from every default, so a default shows.
    static void ValeursDeBase(GameState& e)
    {
        // Index 0 is only filler so seats count from 1; seat 3 is the name the first-run questions
        // edit.
        const char* noms[6] = {"", "Ana", "Bo", "Moi", "Di", "Eve"};
        for (int s = 1; s <= 5; ++s) {
            e.tpersonnage(s) = "Perso" + std::to_string(s);
            e.tnomjoueur(s) = noms[s];
        }
        e.sttapis3 = "t3.jpg";
        e.sttapis4 = "t4.jpg";
        e.sttapis5 = "t5.jpg";
        e.imasquemessages = 1;
        e.ioption1 = 0, e.ioption2 = 1, e.ioption3 = 0, e.ioption4 = 0;
        e.iniveau = 3;
        e.iaudace = 1;
        e.iagressivite = -1;
        e.icouleurdessin = 7;
        e.idos = 3;
        e.delaipli = 1;
        e.ianimjeu = 0;
        e.ivitesseanim = 50;
        e.ivitesseassist = 8;
    }

    TempDir dir;
    GameState g;
};

// Names with commas, quotes, accents, blanks around or nothing at all, and numbers at the 16-bit
// limits, must all come back unchanged after one write and one read.
TEST_F(Reglages, RoundTripKeepsEveryValueIncludingExtremesAndAwkwardNames)
{
    ValeursDeBase(g);
    g.tnomjoueur(1) = "Dupont, Jean";
    g.tnomjoueur(2) = "Le \"Grand\" Zoé";
    g.tnomjoueur(3) = "  blancs autour  ";
    g.tnomjoueur(4) = "";
    g.tnomjoueur(5) = "Çà, \"là\" ";
    g.tpersonnage(2) = "Personnage été";
    g.sttapis4 = "Tapis, \"rouge\".jpg";
    g.delaipli = 0;
    g.iaudace = -1;
    g.iagressivite = -1;
    // -32768 and 32767 are the i16 limits; the reader must accept both.
    g.icouleurdessin = -32768;
    g.ivitesseanim = 32767;
    g.ioption2 = 1;
    g.idos = 5;
    g.iniveau = 1;
    ASSERT_TRUE(EcritConfig(g));

    const std::string texte = ReadFile(Fichier());
    // Exactly one line per value, nothing more.
    EXPECT_EQ(Lignes(texte).size(), 27u);
    // Lignes would leave a CR inside each value, so a CR is looked for on its own here.
    EXPECT_EQ(texte.find('\r'), std::string::npos);
    EXPECT_EQ(Lignes(texte)[23], "0");  // delaipli, written as a real

    GameState lu;
    lu.strepdonnees = dir.path();
    LitConfig(lu);
    EXPECT_EQ(Valeurs(lu), Valeurs(g));
    EXPECT_EQ(lu.ioption5, 0) << "a readable file leaves the fifth switch alone";
    EXPECT_EQ(ReadFile(Fichier()), texte) << "a good file is not rewritten";
}

// On writing, each control character becomes one blank, so every value stays on its own line; the
// read gives back the blanked text.
TEST_F(Reglages, LineBreaksAndControlCharactersNeverBreakTheLayout)
{
    ValeursDeBase(g);
    g.tnomjoueur(2) = "Jean\r\nPaul\tX";
    g.tnomjoueur(4) = "Neuf\xC2\x85Lignes";  // NEL, a line break for some readers
    g.sttapis3 = "t\n3.jpg";
    ASSERT_TRUE(EcritConfig(g));
    EXPECT_EQ(Lignes(ReadFile(Fichier())).size(), 27u);

    GameState lu;
    lu.strepdonnees = dir.path();
    LitConfig(lu);
    std::vector<std::string> attendu = Valeurs(g);
    // CR and LF become two blanks and the tab one: "Jean\r\nPaul\tX" turns into "Jean  Paul X".
    attendu[3] = "Jean  Paul X";
    // The two-byte NEL becomes a single blank.
    attendu[7] = "Neuf Lignes";
    attendu[10] = "t 3.jpg";
    EXPECT_EQ(Valeurs(lu), attendu);
}

// One malformed-file case. A null file maker means no file should exist at all, and defauts says
// whether the whole file must be rejected.
struct CasFichier {
    const char* nom;
    // Turns the lines of a good file into the file under test; returns its text.
    std::function<std::string(std::vector<std::string>)> fichier;
    bool defauts;
    // What the reader must take instead of the good values (line number, value).
    std::vector<std::pair<int, std::string>> remplace;
};

// Builds a case that swaps line n (counted from 1) for valeur; the lambda takes the lines by
// value, so the shared good lines stay intact.
std::function<std::string(std::vector<std::string>)> Ligne(int n, std::string valeur)
{
    return [n, valeur](std::vector<std::string> l) {
        l[n - 1] = valeur;
        return Joint(l);
    };
}

TEST_F(Reglages, MalformedFilesGiveAllDefaultsOrEachValueItsOwnDefault)
{
    // Rejected whole: a missing, empty or short file, an empty first or 27th line, or a numeric
    // field that is not an integer within 16 bits or a readable single-precision pause. Kept, with
    // one value replaced: numbers outside their own range, character and cloth names that fail as
    // file names, and names, which only lose their control characters.
    const std::vector<CasFichier> cas = {
        {"missing file", nullptr, true, {}},
        {"empty file", [](auto) { return std::string(); }, true, {}},
        {"first line empty", Ligne(1, ""), true, {}},
        {"26 lines", [](auto l) { l.pop_back(); return Joint(l); }, true, {}},
        {"27th line empty", Ligne(27, ""), true, {}},
        {"word for a number", Ligne(19, "quatre"), true, {}},
        {"99999 in a 16-bit field", Ligne(22, "99999"), true, {}},
        {"-32769 in a 16-bit field", Ligne(26, "-32769"), true, {}},
        {"real for an integer", Ligne(15, "2.5"), true, {}},
        {"word for the pause", Ligne(24, "deux"), true, {}},
        {"pause beyond single precision", Ligne(24, "1e50"), true, {}},
        {"number with a trailing word", Ligne(23, "3 dos"), true, {}},
        {"CRLF and blanks around numbers",
         [](auto l) {
             for (int i = 14; i <= 27; ++i) l[i - 1] = " \t" + l[i - 1] + "  ";
             return Joint(l, "\r\n");
         },
         false, {}},
        {"no end of line after the last value", [](auto l) { auto t = Joint(l); t.pop_back(); return t; }, false,
         {}},
        {"lines after the 27th ignored", [](auto l) { l.push_back("junk"); return Joint(l); }, false, {}},
        {"16-bit limits kept", [](auto l) { l[21] = "-32768"; l[25] = "32767"; return Joint(l); }, false,
         {{22, "-32768"}, {26, "32767"}}},
        {"Latin-1 line read as Latin-1", Ligne(8, "Ren\xE9" "e \xE0 l'\xE9t\xE9"), false, {{8, "Renée à l'été"}}},
        {"level 0", Ligne(19, "0"), false, {{19, "4"}}},
        {"level 5", Ligne(19, "5"), false, {{19, "4"}}},
        {"card back 6", Ligne(23, "6"), false, {{23, "0"}}},
        {"card back -1", Ligne(23, "-1"), false, {{23, "0"}}},
        {"pause 1.5", Ligne(24, "1.5"), false, {{24, "2"}}},
        {"pause 7", Ligne(24, "7"), false, {{24, "2"}}},
        {"pause -1", Ligne(24, "-1"), false, {{24, "2"}}},
        {"pause 3.0", Ligne(24, "3.0"), false, {{24, "3"}}},
        {"animation 1", Ligne(25, "1"), false, {{25, "2"}}},
        {"assistant speed 3", Ligne(27, "3"), false, {{27, "5"}}},
        {"boldness 2", Ligne(20, "2"), false, {{20, "0"}}},
        {"aggressiveness -2", Ligne(21, "-2"), false, {{21, "0"}}},
        {"switches 3 and -1", [](auto l) { l[14] = "3"; l[16] = "-1"; return Joint(l); }, false,
         {{15, "2"}, {17, "2"}}},
        {"kept as read", [](auto l) { l[13] = "9"; l[21] = "-5"; l[25] = "7"; return Joint(l); }, false,
         {{14, "9"}, {22, "-5"}, {26, "7"}}},
        {"character ../x", Ligne(3, "../x"), false, {{3, "Personnage02"}}},
        {"character ..", Ligne(5, ".."), false, {{5, "Personnage03"}}},
        {"character a\\b", Ligne(9, "a\\b"), false, {{9, "Personnage05"}}},
        {"character with a control character", Ligne(7, "x\x01y"), false, {{7, "Personnage04"}}},
        {"first character with DEL", Ligne(1, "Perso\x7F"), false, {{1, "Personnage01"}}},
        {"cloth a/b", Ligne(12, "a/b"), false, {{12, "Tapis_4_vert.jpg"}}},
        {"cloth C:x", Ligne(13, "C:x"), false, {{13, "Tapis_5_vert.jpg"}}},
        {"cloth empty", Ligne(11, ""), false, {{11, "Tapis_3_vert.jpg"}}},
        {"names are free", Ligne(2, "../x, \"y\""), false, {{2, "../x, \"y\""}}},
        {"a name is taken whole, less its control characters", Ligne(4, "Bo\r\r"), false, {{4, "Bo"}}},
        {"C0, DEL and C1 dropped from a name", Ligne(6, "\tMon\x01Nom\x7F\xC2\x85!\xC2\x9F"), false,
         {{6, "MonNom!"}}},
        {"character \".. \"", Ligne(3, ".. "), false, {{3, "Personnage02"}}},
        {"character \" .\"", Ligne(5, " ."), false, {{5, "Personnage03"}}},
        {"character of blanks", Ligne(7, "   "), false, {{7, "Personnage04"}}},
        {"cloth of blanks", Ligne(11, "   "), false, {{11, "Tapis_3_vert.jpg"}}},
        {"blanks around a good name kept", Ligne(9, " Perso5 "), false, {{9, " Perso5 "}}},
    };

    // The good file comes from EcritConfig itself, so each case starts from real output with every
    // value off its default.
    GameState base;
    ValeursDeBase(base);
    base.strepdonnees = dir.path();
    ASSERT_TRUE(EcritConfig(base));
    const std::vector<std::string> bon = Lignes(ReadFile(Fichier()));
    ASSERT_EQ(bon.size(), 27u);
    const std::vector<std::string> defauts = ValeursDefaut();

    for (const CasFichier& c : cas) {
        SCOPED_TRACE(c.nom);
        // Removed every round, since the previous case or a defaults write-back would otherwise
        // leave a file behind for the missing-file case.
        std::filesystem::remove(Fichier());
        std::string texte;
        // A null maker leaves no file at all.
        if (c.fichier) {
            texte = c.fichier(bon);
            WriteFile(Fichier(), texte);
        }
        GameState lu;
        lu.strepdonnees = dir.path();
        LitConfig(lu);
        // A rejected file gives every default, sets the fifth switch to 2 and writes
        // kFichierDefaut in place. A kept file leaves that switch at 0 and is not rewritten, even
        // when values were corrected.
        if (c.defauts) {
            EXPECT_EQ(Valeurs(lu), defauts);
            EXPECT_EQ(lu.ioption5, 2);
            EXPECT_EQ(ReadFile(Fichier()), kFichierDefaut) << "the defaults are written back";
        } else {
            std::vector<std::string> attendu = Valeurs(base);
            // Line n lives at index n-1.
            for (const auto& [ligne, valeur] : c.remplace) attendu[ligne - 1] = valeur;
            EXPECT_EQ(Valeurs(lu), attendu);
            EXPECT_EQ(lu.ioption5, 0);
            EXPECT_EQ(ReadFile(Fichier()), texte) << "corrections are not written back";
        }
    }
}

// NomDeFichierSur judges the trimmed name. Blanks around it and dots inside it are fine, but
// empty, dot-only, separator, drive or control-character names are not.
TEST(NomDeFichier, BareNamesOnlyJudgedTrimmed)
{
    for (const char* sur : {"Tapis_3_vert.jpg", "Personnage été", "a..b", ".x", "nom, \"cité\" ", " x", "..."})
        EXPECT_TRUE(NomDeFichierSur(sur)) << sur;
    // ".. " still fails because it is trimmed before the dot check.
    for (const char* dangereux : {"", ".", "..", "   ", ".. ", " ..", " . ", "../x", "a/b", "a\\b", "C:x", "x\ty",
                                  "x\ry", "\x7F", "a\xC2\x85" "b"})
        EXPECT_FALSE(NomDeFichierSur(dangereux)) << dangereux;
    // The choosers offer only names that stay the same trimmed.
    EXPECT_TRUE(NomDeDossierStable("Personnage01"));
    // " x" is a good file name but not a stable folder name, since trimming would change it.
    for (const char* instable : {" x", "x ", ".. ", "C:x", ""}) EXPECT_FALSE(NomDeDossierStable(instable)) << instable;
}

// Reading drops control characters instead of blanking them, so a cleaned name must survive a
// second write and read unchanged.
TEST_F(Reglages, ANameReadWrittenAndReadAgainStaysTheSame)
{
    ValeursDeBase(g);
    ASSERT_TRUE(EcritConfig(g));
    std::vector<std::string> l = Lignes(ReadFile(Fichier()));
    l[1] = "Mon\x01Nom";
    // Only the escape byte and DEL go; the printable "[31m" after the escape stays.
    l[3] = "\x1B[31mRouge\x7F";
    // Both two-byte C1 characters are dropped, leaving "NeufLignes" with no blank.
    l[5] = "Neuf\xC2\x85Lignes\xC2\x9B";
    WriteFile(Fichier(), Joint(l));

    GameState lu;
    lu.strepdonnees = dir.path();
    LitConfig(lu);
    EXPECT_EQ(lu.tnomjoueur(1), "MonNom");
    EXPECT_EQ(lu.tnomjoueur(2), "[31mRouge");
    EXPECT_EQ(lu.tnomjoueur(3), "NeufLignes");
    // Second round: writing the cleaned values and reading them again must change nothing.
    ASSERT_TRUE(EcritConfig(lu));
    GameState relu;
    relu.strepdonnees = dir.path();
    LitConfig(relu);
    EXPECT_EQ(Valeurs(relu), Valeurs(lu));
}

TEST_F(Reglages, UnwritableDataFolderReportsFailureAndKeepsTheOldFile)
{
    ValeursDeBase(g);
    ASSERT_TRUE(EcritConfig(g));
    const std::string ancien = ReadFile(Fichier());
    // A changed level, so any write that got through would show in the file.
    g.iniveau = 1;

    // Runs as root in CI, where permissions stop nothing: break the path instead.
    g.strepdonnees = Fichier();  // a file where a folder should be
    EXPECT_FALSE(EcritConfig(g));
    // A data folder that does not exist fails too.
    g.strepdonnees = dir.file("absent");
    EXPECT_FALSE(EcritConfig(g));
    LitConfig(g);  // defaults that cannot be written: still no crash
    // Even when the write-back fails, the state holds every default.
    EXPECT_EQ(Valeurs(g), ValeursDefaut());

    // A full disk: the write itself fails half-way.
    g.strepdonnees = dir.path();
    // LitConfig above put defaults into g, so the test values are set again.
    ValeursDeBase(g);
    g.iniveau = 1;
    // Going past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default; with the signal
    // ignored, the write fails with an error that EcritConfig can report instead.
    struct sigaction ignore {}, avant {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &avant);
    rlimit limite{}, ancienne{};
    getrlimit(RLIMIT_FSIZE, &ancienne);
    limite = ancienne;
    // 16 bytes is far less than the 27-line file, so the write stops part of the way through.
    limite.rlim_cur = 16;
    setrlimit(RLIMIT_FSIZE, &limite);
    const bool ecrit = EcritConfig(g);
    // Limit and handler are restored before any check, so later writes in the run are not capped.
    setrlimit(RLIMIT_FSIZE, &ancienne);
    sigaction(SIGXFSZ, &avant, nullptr);
    EXPECT_FALSE(ecrit);
    // The earlier file is still there, byte for byte.
    EXPECT_EQ(ReadFile(Fichier()), ancien);
    int fichiers = 0;
    // The folder must hold only the config file afterwards.
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++fichiers;
    EXPECT_EQ(fichiers, 1) << "no temporary file left behind";
}

// One run of the first-run questions: the queued answers and typed entries go in, and the level,
// seat 3's name, the message mask and the number of name prompts must come out.
struct CasAccueil {
    const char* nom;
    std::vector<Reponse> reponses;  // knows tarot?, the OK box, see again?
    std::vector<std::string> saisies;
    i16 niveau;
    const char* nomJoueur;
    i16 masque;
    std::size_t questionsNom;
};

// Knowing tarot sets level 4 and not knowing it sets level 2. The name is trimmed, and No to
// seeing the messages again sets the mask to 1.
TEST_F(Reglages, FirstRunQuestionsSetLevelNameAndMaskThenWrite)
{
    const std::vector<CasAccueil> cas = {
        {"No, a name, No", {Reponse::Non, Reponse::Ok, Reponse::Non}, {"  Alice  "}, 2, "Alice", 1, 1},
        {"Yes path", {Reponse::Oui, Reponse::Ok, Reponse::Oui}, {"Bob"}, 4, "Bob", 0, 1},
        {"blanks only give an empty name", {Reponse::Oui, Reponse::Ok, Reponse::Oui}, {"   "}, 4, "", 0, 1},
        {"Cancel and empty ask again", {Reponse::Non, Reponse::Ok, Reponse::Oui}, {"", "", "Zoé"}, 2, "Zoé", 0, 3},
        {"the proposed name is the trimmed current one", {Reponse::Oui, Reponse::Ok, Reponse::Non}, {}, 4,
         "Moi", 1, 1},
    };
    for (const CasAccueil& c : cas) {
        SCOPED_TRACE(c.nom);
        GameState e;
        e.strepdonnees = dir.path();
        ValeursDeBase(e);
        // Blanks around the current name show that the proposed name is the trimmed one.
        e.tnomjoueur(3) = "  Moi ";
        // The mask starts at 0, so both outcomes are checked against a known start.
        e.imasquemessages = 0;
        FakeWindow w;
        w.reponses.assign(c.reponses.begin(), c.reponses.end());
        w.saisies.assign(c.saisies.begin(), c.saisies.end());
        e.ui = &w;
        QuestionsAccueil(e);
        EXPECT_EQ(e.iniveau, c.niveau);
        EXPECT_EQ(e.tnomjoueur(3), c.nomJoueur);
        EXPECT_EQ(e.imasquemessages, c.masque);
        // Each empty entry brings the name prompt back, so two empty entries make three prompts.
        EXPECT_EQ(w.invites.size(), c.questionsNom);
        // Three boxes, whatever the answers.
        EXPECT_EQ(w.boites.size(), 3u);
        // The level alone changes, not the switches.
        EXPECT_EQ(e.ioption1, 0);
        EXPECT_EQ(e.ioption2, 1);

        GameState lu;
        lu.strepdonnees = dir.path();
        LitConfig(lu);
        // QuestionsAccueil writes the config itself, so reading the file back gives the answered
        // state.
        EXPECT_EQ(Valeurs(lu), Valeurs(e)) << "the answers are written";
    }
}

// Text, icon, buttons, help topic and title of each box are checked character for character, CRLF
// included.
TEST_F(Reglages, FirstRunQuestionsShowTheExactBoxes)
{
    FakeWindow w;
    w.reponses = {Reponse::Non, Reponse::Ok, Reponse::Oui};
    w.saisies = {"Léa"};
    g.ui = &w;
    QuestionsAccueil(g);
    ASSERT_EQ(w.boites.size(), 3u);
    EXPECT_EQ(w.boites[0].texte,
              " Les questions suivantes vont vous aider à bien démarrer.\r\n Savez-vous jouer au tarot ? \r\n");
    EXPECT_EQ(w.boites[0].icone, Icone::Question);
    EXPECT_EQ(w.boites[0].boutons, Boutons::OuiNon);
    // Help topic 10 for the first two boxes, 0 for the last.
    EXPECT_EQ(w.boites[0].aide, 10);
    EXPECT_EQ(w.boites[1].texte, " L'assistance automatique est activée. \r\n L'aide vous explique le jeu de tarot ");
    EXPECT_EQ(w.boites[1].icone, Icone::Information);
    EXPECT_EQ(w.boites[1].boutons, Boutons::Ok);
    EXPECT_EQ(w.boites[1].aide, 10);
    EXPECT_EQ(w.boites[2].texte,
              " Rappel :\r\n La touche F1 permet afficher l'aide \r\n La touche F2 lance le jeu \r\n\r\n"
              " Souhaitez-vous voir ces messages la prochaine fois ?");
    EXPECT_EQ(w.boites[2].icone, Icone::Question);
    EXPECT_EQ(w.boites[2].boutons, Boutons::OuiNon);
    EXPECT_EQ(w.boites[2].aide, 0);
    for (const auto& b : w.boites) EXPECT_EQ(b.titre, "Belvorix");
    ASSERT_EQ(w.invites.size(), 1u);
    EXPECT_EQ(w.invites[0], " Quel est votre prénom ou votre pseudonyme ?");

    // A Yes to the first question gives the second box another text; only that box is checked
    // here.
    FakeWindow oui;
    oui.reponses = {Reponse::Oui};
    oui.saisies = {"Léa"};
    g.ui = &oui;
    QuestionsAccueil(g);
    EXPECT_EQ(oui.boites[1].texte,
              " L'assistance est disponible en cliquant sur le petit tivrak. \r\n"
              " L'aide vous explique toutes les fonctionalités du logiciel");
}

} // namespace
} // namespace belvorix
