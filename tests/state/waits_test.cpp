#include <gtest/gtest.h>

#include "state/game_state.h"
#include "state/waits.h"
#include "tests/support/fake_window.h"

namespace belvorix {
namespace {

using testing::FakeClock;
using testing::FakeWindow;

// A window whose every round of event processing lets the clock of the day
// move on by a fixed step, wrapping at midnight like the real one.
class FenetreQuiAvanceLHeure : public FakeWindow {
public:
    FenetreQuiAvanceLHeure(FakeClock& horloge, float pas) : horloge_(horloge), pas_(pas) {}
    void TraiteEvenements(Evenements quels) override
    {
        FakeWindow::TraiteEvenements(quels);
        horloge_.maintenant += pas_;
        if (horloge_.maintenant >= 86400.0f) horloge_.maintenant -= 86400.0f;
    }

private:
    FakeClock& horloge_;
    float pas_;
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
    FenetreQuiAvanceLHeure fenetre(horloge, 0.25f);
    Branche(fenetre);
    for (float duree : {0.0f, -1.0f}) {
        AttenteEvenements(g, duree);
        EXPECT_EQ(fenetre.evenementsTous + fenetre.evenementsSaufSaisie, 0) << duree;
    }
}

TEST_F(Attente, LAttenteActiveDureUnMillemeDePlus)
{
    // Each round moves the clock 0.4 ms: 0, 0.4 and 0.8 ms are not enough.
    FenetreQuiAvanceLHeure fenetre(horloge, 0.0004f);
    Branche(fenetre);
    AttenteActive(g, 0);
    EXPECT_EQ(fenetre.evenementsSaufSaisie, 3);
    EXPECT_EQ(fenetre.evenementsTous, 0);
}

TEST_F(Attente, ChaqueAttenteTraiteSaSorteDEvenements)
{
    FenetreQuiAvanceLHeure fenetre(horloge, 0.25f);
    Branche(fenetre);
    AttenteEvenements(g, 1.0f);
    EXPECT_EQ(fenetre.evenementsTous, 4);
    EXPECT_EQ(fenetre.evenementsSaufSaisie, 0);
    EXPECT_EQ(horloge.maintenant, 1001.0f);

    fenetre.evenementsTous = 0;
    AttenteActive(g, 1.0f);
    EXPECT_EQ(fenetre.evenementsTous, 0);
    EXPECT_EQ(fenetre.evenementsSaufSaisie, 5);  // 1.0 s is not more than 1.001 s
    EXPECT_EQ(horloge.maintenant, 1002.25f);
}

TEST_F(Attente, PasserMinuitRepartDeMinuit)
{
    // Begun at 23:59:59, a 2 s wait ends 2 s after midnight, not 1 s.
    FenetreQuiAvanceLHeure fenetre(horloge, 0.5f);
    Branche(fenetre);
    horloge.maintenant = 86399.0f;
    AttenteEvenements(g, 2.0f);
    EXPECT_EQ(horloge.maintenant, 2.0f);

    horloge.maintenant = 86399.0f;
    AttenteActive(g, 2.0f);
    EXPECT_EQ(horloge.maintenant, 2.5f);  // the first reading past 2.001 s
}

} // namespace
} // namespace belvorix
