// Stand-ins for the kept pack and the statistics while their real code lives
// on other branches. Weak, so that the real definitions win when linked in.
// Delete this file once state/pack.cpp and state/statistics.cpp are merged:
// a weak definition here would keep the archive member holding the real one
// from being pulled into the test programs.
#include <string>

#include "state/pack.h"
#include "state/statistics.h"
#include "state/text_file.h"

namespace belvorix {

__attribute__((weak)) bool EcritJeu(GameState& g)
{
    std::string texte = std::to_string(g.idonneur) + "\n";
    for (int k = 1; k <= 78; ++k) texte += std::to_string(g.tpaquet(k)) + "\n";
    return EcritFichierAtomique(CheminDonnees(g.strepdonnees, kFichierJeu), texte);
}

__attribute__((weak)) void CoupeJeu(GameState& g)
{
    const int passes = static_cast<int>(g.rng.Rnd() * 10 + 1);
    for (int passe = 0; passe < passes; ++passe) {
        int fin = 78;
        int j = 0;
        for (int k = 1; k <= 5; ++k) {
            const int coupe = static_cast<int>(fin * g.rng.Rnd());
            for (int i = coupe + 1; i <= fin; ++i) g.tdonne(++j) = g.tpaquet(i);
            fin = coupe;
        }
        for (int i = 1; i <= fin; ++i) g.tdonne(++j) = g.tpaquet(i);
        for (int i = 1; i <= 78; ++i) g.tpaquet(i) = g.tdonne(i);
    }
}

__attribute__((weak)) bool MajStatistiques(GameState&, i16&)
{
    return true;
}

} // namespace belvorix
