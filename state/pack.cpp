#include "state/pack.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "state/text_file.h"

namespace belvorix {

namespace {

// The integer part of n * r, kept within 0..n-1 (0 when n is 0) whatever a
// rounding or a stray draw gives.
int PartieEntiere(int n, float r)
{
    if (n <= 0) return 0;
    const double v = std::floor(static_cast<double>(n) * static_cast<double>(r));
    if (!(v >= 0)) return 0;  // NaN too
    if (v > n - 1) return n - 1;
    return static_cast<int>(v);
}

// The numbers of a kept pack: the dealer, then the cards 1..78.
using JeuBrut = std::array<long, 79>;

void Adopte(GameState& g, const std::optional<JeuBrut>& jeu)
{
    // Checked whole before anything is taken: a bad pack leaves nothing behind.
    bool bon = jeu.has_value();
    std::array<bool, 79> vu{};
    for (std::size_t i = 1; bon && i <= 78; ++i) {
        const long c = (*jeu)[i];
        // The sum alone would let a doubled card hide a missing one.
        bon = c >= 1 && c <= 78 && !vu[static_cast<std::size_t>(c)];
        if (bon) vu[static_cast<std::size_t>(c)] = true;
    }
    if (bon) {
        // A file from a game with more players: its dealer has no seat here.
        const long d = (*jeu)[0];
        g.idonneur = (d >= 1 && d <= g.njoueurs) ? static_cast<i16>(d) : i16{1};
        for (int i = 1; i <= 78; ++i) g.tpaquet(i) = static_cast<i16>((*jeu)[static_cast<std::size_t>(i)]);
        return;
    }
    g.idonneur = 1;
    for (int i = 1; i <= 78; ++i) g.tpaquet(i) = static_cast<i16>(i);
    ReensemenceHorloge(g);
    for (int k = 1; k <= 10; ++k) CoupeJeu(g);
}

} // namespace

JeuGarde JeuActuel(const GameState& g)
{
    JeuGarde jeu;
    jeu.donneur = g.idonneur;
    jeu.paquet = g.tpaquet;
    return jeu;
}

bool EcritJeu(const std::string& repertoire, const JeuGarde& jeu)
{
    std::string contenu = std::to_string(jeu.donneur) + "\n";
    for (int i = 1; i <= 78; ++i) contenu += std::to_string(jeu.paquet(i)) + "\n";
    return EcritFichierAtomique(CheminDonnees(repertoire, kFichierJeu), contenu);
}

bool EcritJeu(GameState& g)
{
    return EcritJeu(g.strepdonnees, JeuActuel(g));
}

void LitJeu(GameState& g)
{
    std::optional<JeuBrut> jeu;
    if (const auto lignes = LitLignes(CheminDonnees(g.strepdonnees, kFichierJeu)); lignes && lignes->size() >= 79) {
        JeuBrut lu{};
        bool bon = true;
        for (std::size_t i = 0; bon && i <= 78; ++i) {
            const auto v = LitEntier((*lignes)[i]);
            bon = v.has_value();
            if (bon) lu[i] = *v;
        }
        if (bon) jeu = lu;
    }
    Adopte(g, jeu);
}

void PrendJeu(GameState& g, const JeuGarde& jeu)
{
    JeuBrut brut{};
    brut[0] = jeu.donneur;
    for (int i = 1; i <= 78; ++i) brut[static_cast<std::size_t>(i)] = jeu.paquet(i);
    Adopte(g, brut);
}

void CoupeJeu(GameState& g, const std::function<float()>& rnd)
{
    const int passes = PartieEntiere(10, rnd()) + 1;
    for (int passe = 1; passe <= passes; ++passe) {
        int e = 78;
        int j = 0;
        for (int k = 1; k <= 5; ++k) {
            // Drawn even once e is 0, so the generator moves the same way.
            const int c = PartieEntiere(e, rnd());
            for (int i = c + 1; i <= e; ++i) g.tdonne(++j) = g.tpaquet(i);
            e = c;
        }
        for (int i = 1; i <= e; ++i) g.tdonne(++j) = g.tpaquet(i);
        for (int i = 1; i <= 78; ++i) g.tpaquet(i) = g.tdonne(i);
    }
}

void CoupeJeu(GameState& g)
{
    CoupeJeu(g, [&g] { return g.rng.Rnd(); });
}

void ReensemenceHorloge(GameState& g)
{
    // Milliseconds since midnight, so that two fresh packs drawn within the
    // same second still differ.
    const double s = g.clock->SecondesDepuisMinuit();
    const double ms = (s >= 0 && s <= 86400.0) ? std::round(s * 1000.0) : 0.0;
    g.rng.Seed(static_cast<std::uint64_t>(ms));
}

} // namespace belvorix
