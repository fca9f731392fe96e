#include <gtest/gtest.h>

#include "state/game_state.h"
#include "state/waits.h"
#include "tests/support/fake_window.h"

namespace belvorix {
namespace {

using testing::FakeClock;
using testing::FakeWindow;

// A window whose every round of event processing lets both clocks move on by
// a fixed step, as a real second would.
class FenetreQuiAvanceLHeure : public FakeWindow {
public:
    FenetreQuiAvanceLHeure(FakeClock& horloge, double pas) : horloge_(horloge), pas_(pas) {}
    void TraiteEvenements(Evenements quels) override
    {
        FakeWindow::TraiteEvenements(quels);
        horloge_.Avance(pas_);
    }

private:
    FakeClock& horloge_;
    double pas_;
};

struct Attente : ::testing::Test {
    GameState g;
    FakeClock horloge{1000.0f};
    void Branche(FakeWindow& fenetre)
    {
        g.ui = &fenetre;
        g.clock = &horloge;
    }
};

TEST_F(Attente, ZeroSecondeSansAucunEvenement)
{
    FenetreQuiAvanceLHeure fenetre(horloge, 0.25);
    Branche(fenetre);
    for (float duree : {0.0f, -1.0f}) {
        AttenteEvenements(g, duree);
        EXPECT_EQ(fenetre.evenementsTous + fenetre.evenementsSaufSaisie, 0) << duree;
    }
}

TEST_F(Attente, LAttenteActiveDureUnMillemeDePlus)
{
    // Each round moves the clock 0.4 ms: 0, 0.4 and 0.8 ms are not enough.
    FenetreQuiAvanceLHeure fenetre(horloge, 0.0004);
    Branche(fenetre);
    AttenteActive(g, 0);
    EXPECT_EQ(fenetre.evenementsSaufSaisie, 3);
    EXPECT_EQ(fenetre.evenementsTous, 0);
}

TEST_F(Attente, ChaqueAttenteTraiteSaSorteDEvenements)
{
    FenetreQuiAvanceLHeure fenetre(horloge, 0.25);
    Branche(fenetre);
    AttenteEvenements(g, 1.0f);
    EXPECT_EQ(fenetre.evenementsTous, 4);
    EXPECT_EQ(fenetre.evenementsSaufSaisie, 0);

    fenetre.evenementsTous = 0;
    AttenteActive(g, 1.0f);
    EXPECT_EQ(fenetre.evenementsTous, 0);
    EXPECT_EQ(fenetre.evenementsSaufSaisie, 5);  // 1.0 s is not more than 1.001 s
}

// An animation frame of 10 ms at 1 ms per look: the same number of looks at
// every hour of the day, across midnight included, and far from the origin
// of the steady clock, where a single-precision reading would lose the
// milliseconds.
TEST_F(Attente, DixMillisecondesAToutesLesHeures)
{
    struct Cas {
        const char* nom;
        float heure;
        double continu;
    };
    for (const Cas& c : {Cas{"00:00:01", 1.0f, 5000.0}, Cas{"18:30", 66600.0f, 5000.0},
                         Cas{"23:59:59.995", 86399.995f, 5000.0}, Cas{"a month after boot", 43200.0f, 2.6e6}}) {
        horloge.maintenant = c.heure;
        horloge.continu = c.continu;
        FenetreQuiAvanceLHeure fenetre(horloge, 0.001);
        Branche(fenetre);
        const double debut = horloge.continu;
        AttenteEvenements(g, 0.010f);
        EXPECT_NEAR(horloge.continu - debut, 0.010, 0.0011) << c.nom;
        EXPECT_NEAR(fenetre.evenementsTous, 10, 1) << c.nom;

        const double debutActive = horloge.continu;
        AttenteActive(g, 0.010f);
        EXPECT_NEAR(horloge.continu - debutActive, 0.012, 0.0011) << c.nom;
    }
}

// The time of day jumping back (midnight, or the system clock set back) or
// forward changes nothing: only the steady clock counts.
TEST_F(Attente, LHeureQuiSauteNeChangeRien)
{
    for (float saut : {-86000.0f, 3600.0f}) {
        int tours = 0;
        class Fenetre : public FakeWindow {
        public:
            Fenetre(FakeClock& h, float s, int& n) : h_(h), s_(s), n_(n) {}
            void TraiteEvenements(Evenements quels) override
            {
                FakeWindow::TraiteEvenements(quels);
                if (++n_ == 2) h_.maintenant += s_;
                h_.continu += 0.5;
            }

        private:
            FakeClock& h_;
            float s_;
            int& n_;
        } fenetre(horloge, saut, tours);
        Branche(fenetre);
        horloge.maintenant = 86399.0f;
        AttenteEvenements(g, 2.0f);
        EXPECT_EQ(tours, 4) << saut;
    }
}

} // namespace
} // namespace belvorix
