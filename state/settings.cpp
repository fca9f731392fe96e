/*
 * Keeps the player settings in a 27-line text file under strepdonnees and asks the first-run
 * questions. EcritConfig writes the fields in a fixed order and LitConfig reads them back by line
 * position, so the two must change together. LitConfig falls back to ParametresDefaut, which also
 * rewrites the file, whenever the file is short or a number is unreadable. Names are checked with
 * NomDeFichierSur, and each value that indexes something is held to its range.
 */
#include "state/settings.h"

#include <cfloat>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "state/cards.h"
#include "state/text_file.h"

namespace belvorix {

namespace {

constexpr const char* kTitre = "Belvorix";
constexpr int kAideAccueil = 10;
constexpr int kLignesConfig = 27;

const char* const kPersonnagesDefaut[6] = {"", "Personnage01", "Personnage02", "Personnage03",
                                           "Personnage04", "Personnage05"};
// Index 0 is unused because seats count from 1.
const char* const kNomsDefaut[6] = {"", "Orbel", "Tessaly", "Mon_Nom", "Vandrine", "Prosbert"};
constexpr const char* kTapis3Defaut = "Tapis_3_vert.jpg";
constexpr const char* kTapis4Defaut = "Tapis_4_vert.jpg";
constexpr const char* kTapis5Defaut = "Tapis_5_vert.jpg";

// Length of the control character starting at s[i] (C0, DEL, or C1 in its
// UTF-8 form, which holds the NEL line break), 0 when there is none.
std::size_t LongueurControle(const std::string& s, std::size_t i)
{
    const auto c = static_cast<unsigned char>(s[i]);
    // Tab, CR and LF fall in C0, so RemplaceControles removes every line break.
    if (c < 0x20 || c == 0x7F) return 1;
    // U+0080 to U+009F are encoded as C2 followed by 80 to 9F; a lone C2 at the end of s is kept.
    if (c == 0xC2 && i + 1 < s.size()) {
        const auto d = static_cast<unsigned char>(s[i + 1]);
        if (d >= 0x80 && d <= 0x9F) return 2;
    }
    return 0;
}

// Each control character of s becomes remplacement (a blank, or nothing).
std::string RemplaceControles(const std::string& s, const char* remplacement)
{
    std::string r;
    r.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = LongueurControle(s, i);
        if (n > 0) {
            r += remplacement;
            i += n;
        } else {
            r += s[i++];
        }
    }
    return r;
}

// One line of the file never holds a line break, whatever the user typed.
std::string LigneTexte(const std::string& s) { return RemplaceControles(s, " "); }

std::optional<i16> Entier16(const std::string& champ)
{
    const auto v = LitEntier(champ);
    // A value outside the 16-bit range counts as unreadable rather than wrapping.
    if (!v || *v < -32768 || *v > 32767) return std::nullopt;
    return static_cast<i16>(*v);
}

std::optional<float> Simple(const std::string& champ)
{
    const auto v = LitReel(champ);
    // A double past FLT_MAX, such as 1e39, would not fit in a float and counts as unreadable.
    if (!v || !std::isfinite(*v) || std::fabs(*v) > FLT_MAX) return std::nullopt;
    return static_cast<float>(*v);
}

i16 DansOuDefaut(i16 v, i16 min, i16 max, i16 defaut) { return v >= min && v <= max ? v : defaut; }

std::string NomOuDefaut(const std::string& nom, const char* defaut)
{
    return NomDeFichierSur(nom) ? nom : std::string(defaut);
}

} // namespace

bool NomDeFichierSur(const std::string& nom)
{
    // The window joins the name trimmed: that is the name to judge.
    const std::string joint = Trim(nom);
    // The name is judged after Trim: " .. " becomes ".." and is refused.
    if (joint.empty() || joint == "." || joint == "..") return false;
    for (std::size_t i = 0; i < joint.size(); ++i) {
        const char c = joint[i];
        // No separator and no colon are allowed, so the name stays a single component.
        if (c == '/' || c == '\\' || c == ':') return false;
        if (LongueurControle(joint, i) > 0) return false;
    }
    return true;
}

bool NomDeDossierStable(const std::string& nom)
{
    // The name must also have no blanks around it, so the stored name is the same one the window
    // joins.
    return NomDeFichierSur(nom) && Trim(nom) == nom;
}

bool EcritConfig(GameState& g)
{
    std::string contenu;
    // Text passes through LigneTexte, so every field takes exactly one line and the line positions
    // LitConfig reads stay valid.
    const auto texte = [&](const std::string& s) { contenu += LigneTexte(s) + "\n"; };
    const auto entier = [&](i16 v) { contenu += std::to_string(v) + "\n"; };
    for (int s = 1; s <= 5; ++s) {
        texte(g.tpersonnage(s));
        texte(g.tnomjoueur(s));
    }
    texte(g.sttapis3);
    texte(g.sttapis4);
    texte(g.sttapis5);
    entier(g.imasquemessages);
    entier(g.ioption1);
    entier(g.ioption2);
    entier(g.ioption3);
    entier(g.ioption4);
    entier(g.iniveau);
    entier(g.iaudace);
    entier(g.iagressivite);
    entier(g.icouleurdessin);
    entier(g.idos);
    contenu += EcritReel(g.delaipli) + "\n";
    entier(g.ianimjeu);
    entier(g.ivitesseanim);
    entier(g.ivitesseassist);
    return EcritFichierAtomique(CheminDonnees(g.strepdonnees, kFichierConfig), contenu);
}

void ParametresDefaut(GameState& g)
{
    for (int s = 1; s <= 5; ++s) {
        g.tpersonnage(s) = kPersonnagesDefaut[s];
        g.tnomjoueur(s) = kNomsDefaut[s];
    }
    g.sttapis3 = kTapis3Defaut;
    g.sttapis4 = kTapis4Defaut;
    g.sttapis5 = kTapis5Defaut;
    g.imasquemessages = 0;
    g.ioption1 = 2;
    g.ioption2 = 2;
    g.ioption3 = 2;
    g.ioption4 = 2;
    g.ioption5 = 2;
    g.iniveau = 4;
    g.iaudace = 0;
    g.iagressivite = 0;
    g.icouleurdessin = 0;
    g.idos = 0;
    g.delaipli = 2;
    g.ianimjeu = 2;
    g.ivitesseanim = 100;
    g.ivitesseassist = 5;
    // The defaults are written out at once.
    EcritConfig(g);
}

void LitConfig(GameState& g)
{
    const auto lignes = LitLignes(CheminDonnees(g.strepdonnees, kFichierConfig));
    // An empty first line counts as no file.
    if (!lignes || lignes->size() < kLignesConfig || (*lignes)[0].empty()) {
        ParametresDefaut(g);
        return;
    }
    const std::vector<std::string>& l = *lignes;

    // Every number must read as its type before anything is taken, so that
    // an unreadable file gives the defaults alone.
    std::optional<i16> n[kLignesConfig + 1];
    for (int i = 14; i <= 27; ++i) {
        if (i == 24) continue;
        n[i] = Entier16(l[i - 1]);
        if (!n[i]) {
            ParametresDefaut(g);
            return;
        }
    }
    const std::optional<float> delai = Simple(l[23]);
    if (!delai) {
        ParametresDefaut(g);
        return;
    }

    // Names are bare folder and file names; a value that would reach an
    // index, a resource or a check mark stays in its range.
    for (int s = 1; s <= 5; ++s) {
        g.tpersonnage(s) = NomOuDefaut(l[2 * s - 2], kPersonnagesDefaut[s]);
        // The writer would turn a control character into a blank: dropped
        // here, the name reads back the same after it is written.
        g.tnomjoueur(s) = RemplaceControles(l[2 * s - 1], "");
    }
    g.sttapis3 = NomOuDefaut(l[10], kTapis3Defaut);
    g.sttapis4 = NomOuDefaut(l[11], kTapis4Defaut);
    g.sttapis5 = NomOuDefaut(l[12], kTapis5Defaut);
    // imasquemessages, icouleurdessin and ivitesseanim are taken as read, with no range check.
    g.imasquemessages = *n[14];
    g.ioption1 = DansOuDefaut(*n[15], 0, 2, 2);
    g.ioption2 = DansOuDefaut(*n[16], 0, 2, 2);
    g.ioption3 = DansOuDefaut(*n[17], 0, 2, 2);
    g.ioption4 = DansOuDefaut(*n[18], 0, 2, 2);
    g.iniveau = DansOuDefaut(*n[19], 1, 4, 4);
    g.iaudace = DansOuDefaut(*n[20], -1, 1, 0);
    g.iagressivite = DansOuDefaut(*n[21], -1, 1, 0);
    g.icouleurdessin = *n[22];
    g.idos = DansOuDefaut(*n[23], 0, 5, 0);
    const float d = *delai;
    // Only 0, 1, 2 or 3 are kept; anything else becomes 2.
    g.delaipli = (d == 1.0f || d == 2.0f || d == 3.0f) ? d : d == 0.0f ? 0.0f : 2.0f;  // "-0" is 0
    g.ianimjeu = (*n[25] == 0 || *n[25] == 2) ? *n[25] : i16{2};
    g.ivitesseanim = *n[26];
    g.ivitesseassist = (*n[27] == 2 || *n[27] == 5 || *n[27] == 8) ? *n[27] : i16{5};
}

void QuestionsAccueil(GameState& g)
{
    g.stmessage = std::string(" Les questions suivantes vont vous aider à bien démarrer.") + kSautLigne +
                  " Savez-vous jouer au tarot ? " + kSautLigne;
    const Reponse sait = g.ui->MessageBox(g.stmessage, kTitre, Icone::Question, Boutons::OuiNon, kAideAccueil);
    // Any answer other than Non, such as SilentWindow's Oui, gives level 4.
    if (sait == Reponse::Non) {
        g.iniveau = 2;
        g.stmessage = std::string(" L'assistance automatique est activée. ") + kSautLigne +
                      " L'aide vous explique le jeu de tarot ";
    } else {
        g.iniveau = 4;
        g.stmessage = std::string(" L'assistance est disponible en cliquant sur le petit tivrak. ") +
                      kSautLigne + " L'aide vous explique toutes les fonctionalités du logiciel";
    }
    g.ui->MessageBox(g.stmessage, kTitre, Icone::Information, Boutons::Ok, kAideAccueil);

    std::string nom;
    do {
        // The empty text means Cancel, so the box comes back until a name is given; the default is
        // seat 3's current name, trimmed.
        nom = g.ui->InputBox(" Quel est votre prénom ou votre pseudonyme ?", kTitre, Trim(g.tnomjoueur(3)));
    } while (nom.empty());
    g.tnomjoueur(3) = Trim(nom);

    g.stmessage = std::string(" Rappel :") + kSautLigne + " La touche F1 permet afficher l'aide " + kSautLigne +
                  " La touche F2 lance le jeu " + kSautLigne + kSautLigne +
                  " Souhaitez-vous voir ces messages la prochaine fois ?";
    // Only a Non answer hides the messages; Oui leaves imasquemessages as it was.
    if (g.ui->MessageBox(g.stmessage, kTitre, Icone::Question, Boutons::OuiNon, 0) == Reponse::Non)
        g.imasquemessages = 1;
    EcritConfig(g);
}

} // namespace belvorix
