// TEMPORARY: stand-ins for the settings file routines until the core's own
// settings code is on this branch. Weak, and linked after the core, so the
// core's definitions win as soon as they exist. Delete this file then.
#include <fstream>
#include <string>
#include <vector>

#include "state/cards.h"  // kSautLigne only: no symbol of the core
#include "state/settings.h"

namespace belvorix {

namespace {

// Joins the data folder held in the state and the settings file name; every read and write here
// goes through this path.
std::string Fichier(const GameState& g)
{
    return g.strepdonnees + "/" + kFichierConfig;
}

// Trims spaces only, not tabs: "  Ann " gives "Ann", and an empty or all-space string gives an
// empty one, since find_first_not_of then returns npos.
std::string Sans(const std::string& s)
{
    const auto debut = s.find_first_not_of(' ');
    if (debut == std::string::npos) return {};
    return s.substr(debut, s.find_last_not_of(' ') - debut + 1);
}

} // namespace

// Refuses the empty name, ".", "..", and any name holding a slash, backslash, colon or byte below
// 32. Casting to unsigned char keeps bytes of 128 and above, such as accented letters, from
// reading as negative and being refused.
__attribute__((weak)) bool NomDeFichierSur(const std::string& nom)
{
    if (nom.empty() || nom == "." || nom == "..") return false;
    for (const char c : nom)
        if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 32) return false;
    return true;
}

// Writes 27 lines ending in CR LF: the five character and name pairs for seats 1 to 5, the three
// carpet files, then 14 numbers. LitConfig reads them back by index, so both orders must change
// together. Returns false if the file will not open or a write left the stream failed.
__attribute__((weak)) bool EcritConfig(GameState& g)
{
    std::ofstream f(Fichier(g), std::ios::trunc);
    if (!f) return false;
    for (int s = 1; s <= 5; ++s) f << g.tpersonnage(s) << "\r\n" << g.tnomjoueur(s) << "\r\n";
    f << g.sttapis3 << "\r\n" << g.sttapis4 << "\r\n" << g.sttapis5 << "\r\n";
    f << g.imasquemessages << "\r\n"
      << g.ioption1 << "\r\n"
      << g.ioption2 << "\r\n"
      << g.ioption3 << "\r\n"
      << g.ioption4 << "\r\n"
      << g.iniveau << "\r\n"
      << g.iaudace << "\r\n"
      << g.iagressivite << "\r\n"
      << g.icouleurdessin << "\r\n"
      << g.idos << "\r\n"
      << g.delaipli << "\r\n"
      << g.ianimjeu << "\r\n"
      << g.ivitesseanim << "\r\n"
      << g.ivitesseassist << "\r\n";
    return static_cast<bool>(f);
}

__attribute__((weak)) void ParametresDefaut(GameState& g)
{
    // Slot 0 of each table is unused, so that seat s reads element s in the loop over seats 1 to
    // 5.
    const char* const personnages[6] = {"", "Personnage01", "Personnage02", "Personnage03", "Personnage04",
                                        "Personnage05"};
    const char* const noms[6] = {"", "Orbel", "Tessaly", "Mon_Nom", "Vandrine", "Prosbert"};
    for (int s = 1; s <= 5; ++s) {
        g.tpersonnage(s) = personnages[s];
        g.tnomjoueur(s) = noms[s];
    }
    g.sttapis3 = "Tapis_3_vert.jpg";
    g.sttapis4 = "Tapis_4_vert.jpg";
    g.sttapis5 = "Tapis_5_vert.jpg";
    g.imasquemessages = 0;
    g.ioption1 = g.ioption2 = g.ioption3 = g.ioption4 = g.ioption5 = 2;
    g.iniveau = 4;
    g.iaudace = 0;
    g.iagressivite = 0;
    g.icouleurdessin = 0;
    g.idos = 0;
    g.delaipli = 2;
    g.ianimjeu = 2;
    g.ivitesseanim = 100;
    g.ivitesseassist = 5;
    // Saved at once, so the next LitConfig finds a full file instead of falling back to the
    // defaults again.
    EcritConfig(g);
}

__attribute__((weak)) void LitConfig(GameState& g)
{
    std::ifstream f(Fichier(g));
    std::vector<std::string> lignes;
    for (std::string l; std::getline(f, l);) {
        // Drops the CR that EcritConfig puts before each line feed.
        if (!l.empty() && l.back() == '\r') l.pop_back();
        lignes.push_back(l);
    }
    // Fewer than the 27 lines EcritConfig writes, or a blank first line (which an empty or missing
    // file also gives), counts as no file: the defaults are set and saved.
    if (lignes.size() < 27 || lignes[0].empty()) {
        ParametresDefaut(g);
        return;
    }
    // std::stoi and std::stof throw on a line with no number at its start; the catch then resets
    // every setting to the defaults, including those already copied from the file.
    try {
        for (int s = 1; s <= 5; ++s) {
            g.tpersonnage(s) = lignes[static_cast<std::size_t>(2 * s - 2)];
            g.tnomjoueur(s) = lignes[static_cast<std::size_t>(2 * s - 1)];
        }
        g.sttapis3 = lignes[10];
        g.sttapis4 = lignes[11];
        g.sttapis5 = lignes[12];
        auto entier = [&](std::size_t i) { return static_cast<i16>(std::stoi(lignes[i])); };
        g.imasquemessages = entier(13);
        g.ioption1 = entier(14);
        g.ioption2 = entier(15);
        g.ioption3 = entier(16);
        g.ioption4 = entier(17);
        g.iniveau = entier(18);
        g.iaudace = entier(19);
        g.iagressivite = entier(20);
        g.icouleurdessin = entier(21);
        g.idos = entier(22);
        g.delaipli = std::stof(lignes[23]);
        g.ianimjeu = entier(24);
        g.ivitesseanim = entier(25);
        g.ivitesseassist = entier(26);
    } catch (...) {
        ParametresDefaut(g);
    }
}

__attribute__((weak)) void QuestionsAccueil(GameState& g)
{
    const std::string titre = "Belvorix";
    std::string st = std::string(" Les questions suivantes vont vous aider à bien démarrer.") + kSautLigne +
                     " Savez-vous jouer au tarot ? " + kSautLigne;
    // A No to knowing the game sets level 2 with the assistance on; any other answer sets level 4.
    if (g.ui->MessageBox(st, titre, Icone::Question, Boutons::OuiNon, 10) == Reponse::Non) {
        g.iniveau = 2;
        st = std::string(" L'assistance automatique est activée. ") + kSautLigne +
             " L'aide vous explique le jeu de tarot ";
    } else {
        g.iniveau = 4;
        st = std::string(" L'assistance est disponible en cliquant sur le petit tivrak. ") + kSautLigne +
             " L'aide vous explique toutes les fonctionalités du logiciel";
    }
    g.ui->MessageBox(st, titre, Icone::Information, Boutons::Ok, 10);
    std::string nom;
    // Asks again until the box returns a non-empty string; the box opens on the stored seat 3 name
    // with its spaces trimmed.
    do {
        nom = g.ui->InputBox(" Quel est votre prénom ou votre pseudonyme ?", titre, Sans(g.tnomjoueur(3)));
    } while (nom.empty());
    g.tnomjoueur(3) = Sans(nom);
    st = std::string(" Rappel :") + kSautLigne + " La touche F1 permet afficher l'aide " + kSautLigne +
         " La touche F2 lance le jeu " + kSautLigne + kSautLigne +
         " Souhaitez-vous voir ces messages la prochaine fois ?";
    // Only an explicit No sets the mask; the new name, level and mask are then saved.
    if (g.ui->MessageBox(st, titre, Icone::Question, Boutons::OuiNon, 0) == Reponse::Non) g.imasquemessages = 1;
    EcritConfig(g);
}

} // namespace belvorix
