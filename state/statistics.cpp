/*
 * Keeps one statistics file per player count, four lines long: a real running score, then eight
 * defence counts, eight attack counts and five slam counts, each line blank-separated.
 * LitStatistiques reads the lines in that order and stops at the first that fails, leaving later
 * arrays at zero. MajStatistiques reads the current file, adds the deal just scored from the game
 * state and rewrites all four lines through the atomic writer. Counters stop at the i32 maximum.
 */
#include "state/statistics.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "state/text_file.h"

namespace belvorix {

namespace {

// Splits on runs of blanks and tabs, so "  3\t 4 " gives "3" and "4"; a blank line gives no words.
std::vector<std::string> Mots(const std::string& ligne)
{
    std::vector<std::string> mots;
    std::size_t i = 0;
    while (i < ligne.size()) {
        const std::size_t debut = ligne.find_first_not_of(" \t", i);
        if (debut == std::string::npos) break;
        std::size_t fin = ligne.find_first_of(" \t", debut);
        if (fin == std::string::npos) fin = ligne.size();
        mots.push_back(ligne.substr(debut, fin - debut));
        i = fin;
    }
    return mots;
}

// Fills counts from the words of one line; false at the first word that is
// no 32-bit integer or when the line runs out of words.
template <std::size_t N>
bool LitCompteurs(const std::string& ligne, std::array<i32, N>& compteurs)
{
    // Words past the N-th are ignored, so a longer line still reads.
    const std::vector<std::string> mots = Mots(ligne);
    for (std::size_t k = 0; k < N; ++k) {
        if (k >= mots.size()) return false;
        const auto v = LitEntier(mots[k]);
        // LitEntier returns a long, which may be wider than i32, so the range is checked before
        // narrowing.
        if (!v || *v < std::numeric_limits<i32>::min() || *v > std::numeric_limits<i32>::max()) return false;
        compteurs[k] = static_cast<i32>(*v);
    }
    return true;
}

// A counter that has reached the top stays there rather than turn negative.
void Ajoute1(i32& compteur)
{
    if (compteur < std::numeric_limits<i32>::max()) ++compteur;
}

template <std::size_t N>
std::string LigneCompteurs(const std::array<i32, N>& compteurs)
{
    std::string r;
    for (std::size_t k = 0; k < N; ++k) {
        if (k > 0) r += ' ';
        r += std::to_string(compteurs[k]);
    }
    // One array per line, e.g. {1,0,2} writes "1 0 2\n", the form LitCompteurs reads back.
    return r + "\n";
}

} // namespace

std::string FichierStatistiques(const GameState& g, int njoueurs)
{
    return CheminDonnees(g.strepdonnees, "stat" + std::to_string(njoueurs) + ".cfg");
}

Statistiques LitStatistiques(const GameState& g, int njoueurs, bool* complet)
{
    Statistiques s;
    // Set false first so that every early return reports an incomplete file.
    if (complet) *complet = false;
    const auto lignes = LitLignes(FichierStatistiques(g, njoueurs));
    if (!lignes || lignes->empty()) return s;
    const std::vector<std::string>& l = *lignes;
    const auto points = LitReel(l[0]);
    if (!points || !std::isfinite(*points)) return s;
    s.points = *points;
    if (l.size() < 2 || !LitCompteurs(l[1], s.defense)) return s;
    if (l.size() < 3 || !LitCompteurs(l[2], s.attaque)) return s;
    if (l.size() < 4 || !LitCompteurs(l[3], s.chelems)) return s;
    if (complet) *complet = true;
    return s;
}

bool MajStatistiques(GameState& g, i16& total)
{
    Statistiques s = LitStatistiques(g, g.njoueurs);
    // Player 3 is on the attack when taking, or when called as partner in a five-player game.
    const bool attaque = g.ipreneur == 3 || (g.njoueurs == 5 && g.iappele == 3);
    const bool reussi = g.imarge >= 0;
    // A contract code outside 1..4 has no column to count in.
    const bool contratConnu = g.icontrat >= Prise && g.icontrat <= GardeContre;
    // Made and failed share a pair of columns: code 2 failed lands in 2*(2-1)+1 = 3. An unknown
    // code leaves 0, which no increment uses since each checks contratConnu.
    const std::size_t colonne = contratConnu ? static_cast<std::size_t>(2 * (g.icontrat - 1) + (reussi ? 0 : 1)) : 0;
    const bool chelemReussi = g.ichelem == ChelemAnnonceReussi || g.ichelem == ChelemNonAnnonce;
    const bool chelemChute = g.ichelem == ChelemAnnonceChute;

    if (!attaque) {
        if (contratConnu) Ajoute1(s.defense[colonne]);
        if (chelemReussi) Ajoute1(s.chelems[0]);
        if (chelemChute) Ajoute1(s.chelems[1]);
        s.points -= total;
    } else {
        if (g.njoueurs == 5 && g.iappele == 3) Ajoute1(s.chelems[4]);
        if (contratConnu) Ajoute1(s.attaque[colonne]);
        if (chelemReussi) Ajoute1(s.chelems[2]);
        if (chelemChute) Ajoute1(s.chelems[3]);
        // Player 3's share of the total when attacking: 2 at three players, 3 at four; at five, 1
        // as called partner, 4 as a taker who called himself, 2 as a taker who called another.
        int part = 3;
        if (g.njoueurs == 3) {
            part = 2;
        } else if (g.njoueurs == 5) {
            if (g.ipreneur != 3)
                part = 1;
            else
                part = g.iappele == 3 ? 4 : 2;
        }
        s.points += static_cast<double>(part) * total;
    }

    const std::string contenu = EcritReel(s.points) + "\n" + LigneCompteurs(s.defense) +
                                LigneCompteurs(s.attaque) + LigneCompteurs(s.chelems);
    // The whole file is rewritten, so values that read as 0 from a short file are written as 0.
    return EcritFichierAtomique(FichierStatistiques(g, g.njoueurs), contenu);
}

} // namespace belvorix
