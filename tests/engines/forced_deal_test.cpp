// The forced-deal search with the four-player engine's real deal, bid and
// gather, against the same search reading the kept pack at every attempt and
// rewriting it at every gather: same seat, same hands, same file.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engines/donne_forcee.h"
#include "engines/moteurs.h"
#include "state/cards.h"
#include "state/pack.h"
#include "tests/support/fake_window.h"
#include "tests/support/temp_dir.h"

namespace belvorix {
namespace {

using namespace belvorix::testing;

// Every attempt goes through the file: read before the cut, written by the gather.
i16 RechercheParLeFichier(GameState& g, MoteurJeu& m, i16 ic, int essais)
{
    for (int essai = 1; essai <= essais; ++essai) {
        ReensemenceHorloge(g);
        LitJeu(g);
        CoupeJeu(g);
        i16 petitSeul = 0;
        m.Distribue(petitSeul);
        const i16 b = petitSeul == 1 ? i16{0} : SiegeDuContrat(g, m, ic);
        if (b != 0) return b;
        g.ipreneur = 0;
        m.RamasseCartes();
    }
    return 0;
}

// One side of the comparison: its own data folder, clock and engine.
struct Table {
    Table(const std::optional<std::string>& jeu, float heure, i16 joueurs) : horloge(heure, 0.37f)
    {
        g.clock = &horloge;
        FixeGeometrie(g, joueurs);
        g.strepdonnees = dossier.path();
        if (jeu) WriteFile(dossier.file(kFichierJeu), *jeu);
        moteur = CreeMoteur(g);
    }
    std::string Fichier() const { return ReadFile(dossier.file(kFichierJeu)); }

    TempDir dossier;
    FakeClock horloge;
    GameState g;
    std::unique_ptr<MoteurJeu> moteur;
};

// Dealer 2 and the pack from the 21 down, written by hand with CRLF: a file
// the game never writes itself, so any rewrite shows.
std::string JeuALaMain()
{
    std::string s = "2\r\n";
    for (int c = 78; c >= 1; --c) s += std::to_string(c) + "\r\n";
    return s;
}

TEST(DonneForcee, TheKeptPackEndsAsIfEveryAttemptRewroteIt)
{
    enum class Issue { DesLaPremiere, ApresPlusieurs, EnVain };
    struct Cas {
        const char* nom;
        std::optional<std::string> jeu;
        float heure;
        i16 ic;
        int essais;
        Issue issue;
        i16 joueurs = 4;
    };
    const Cas cas[] = {
        {"found at once", JeuALaMain(), 1000.0f, Prise, 500, Issue::DesLaPremiere},
        {"found after several attempts", JeuALaMain(), 2000.0f, Garde, 500, Issue::ApresPlusieurs},
        {"in vain", JeuALaMain(), 1000.0f, GardeContre, 60, Issue::EnVain},
        {"no kept pack yet", std::nullopt, 50000.0f, Garde, 500, Issue::ApresPlusieurs},
        {"three players, after several attempts", JeuALaMain(), 2000.0f, GardeSans, 500, Issue::ApresPlusieurs, 3},
        {"three players, in vain", JeuALaMain(), 1000.0f, GardeContre, 12, Issue::EnVain, 3},
        {"five players, after several attempts", JeuALaMain(), 2000.0f, GardeContre, 500, Issue::ApresPlusieurs, 5},
        {"five players, in vain", JeuALaMain(), 1000.0f, Prise, 3, Issue::EnVain, 5},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Table fichier(c.jeu, c.heure, c.joueurs);
        Table memoire(c.jeu, c.heure, c.joueurs);
        const i16 attendu = RechercheParLeFichier(fichier.g, *fichier.moteur, c.ic, c.essais);
        const i16 b = ChercheDonneForcee(memoire.g, *memoire.moteur, c.ic, c.essais, {});

        // Every attempt re-seeds from the clock (a missing pack once more).
        const int essais = fichier.horloge.lectures - (c.jeu ? 0 : 1);
        // The deals of the reference make the case what its name says.
        const bool couvert = c.issue == Issue::DesLaPremiere   ? attendu != 0 && essais == 1
                             : c.issue == Issue::ApresPlusieurs ? attendu != 0 && essais > 1
                                                                : attendu == 0 && essais == c.essais;
        ASSERT_TRUE(couvert) << "seat " << attendu << " after " << essais << " attempts";

        EXPECT_EQ(b, attendu);
        EXPECT_EQ(memoire.horloge.lectures, fichier.horloge.lectures);
        EXPECT_EQ(memoire.g.tmains, fichier.g.tmains);
        EXPECT_EQ(memoire.g.tchien, fichier.g.tchien);
        EXPECT_EQ(memoire.g.tpaquet, fichier.g.tpaquet);
        EXPECT_EQ(memoire.g.idonneur, fichier.g.idonneur);
        EXPECT_EQ(memoire.Fichier(), fichier.Fichier());
        // Nothing gathered, nothing written: the file as the user left it.
        if (c.issue == Issue::DesLaPremiere) {
            EXPECT_EQ(memoire.Fichier(), *c.jeu);
        }
    }
}

} // namespace
} // namespace belvorix
