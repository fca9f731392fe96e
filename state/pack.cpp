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

} // namespace

bool EcritJeu(GameState& g)
{
    std::string contenu = std::to_string(g.idonneur) + "\n";
    for (int i = 1; i <= 78; ++i) contenu += std::to_string(g.tpaquet(i)) + "\n";
    return EcritFichierAtomique(CheminDonnees(g.strepdonnees, kFichierJeu), contenu);
}

void LitJeu(GameState& g)
{
    // Read into temporaries: a bad file must leave nothing behind.
    i16 donneur = 0;
    std::array<i16, 79> paquet{};
    bool bon = false;
    if (const auto lignes = LitLignes(CheminDonnees(g.strepdonnees, kFichierJeu));
        lignes && lignes->size() >= 79) {
        const auto d = LitEntier((*lignes)[0]);
        bon = d.has_value();
        // A file from a game with more players: its dealer has no seat here.
        if (bon) donneur = (*d >= 1 && *d <= g.njoueurs) ? static_cast<i16>(*d) : i16{1};
        std::array<bool, 79> vu{};
        for (int i = 1; bon && i <= 78; ++i) {
            const auto c = LitEntier((*lignes)[static_cast<std::size_t>(i)]);
            // The sum alone would let a doubled card hide a missing one.
            bon = c && *c >= 1 && *c <= 78 && !vu[static_cast<std::size_t>(*c)];
            if (bon) {
                vu[static_cast<std::size_t>(*c)] = true;
                paquet[static_cast<std::size_t>(i)] = static_cast<i16>(*c);
            }
        }
    }
    if (bon) {
        g.idonneur = donneur;
        for (int i = 1; i <= 78; ++i) g.tpaquet(i) = paquet[static_cast<std::size_t>(i)];
        return;
    }
    g.idonneur = 1;
    for (int i = 1; i <= 78; ++i) g.tpaquet(i) = static_cast<i16>(i);
    ReensemenceHorloge(g);
    for (int k = 1; k <= 10; ++k) CoupeJeu(g);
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
