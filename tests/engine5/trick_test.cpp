/*
 * Tests trick closing, deal scoring and handful showing in the five-player engine on a Table5
 * harness. Each FinPli5 case sets the contract, trick number, partner and five cards with the
 * taker at seat 2, then checks the winner, each camp's points, the taker's trick count, which seat
 * holds each oudler and who opens next. Each MarqueDonne5 case sets final points and oudler
 * holders, then checks the margin, slam code, score line, running scores and the order of window
 * calls, which FenetreOrdonnee records. A last test checks which handful level each trump count
 * gives.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/handful.h"
#include "state/statistics.h"
#include "tests/support/table5.h"

namespace belvorix::testing::cinq {
namespace {

TEST(FinPli5, WinnerCampPointsAndOudlers)
{
    struct Cas {
        const char* nom;
        int contrat;
        int pli;
        int appele;  // the taker is seat 2
        int ouvreur;
        std::vector<i16> cartes;
        int plisAvant;  // nbplispreneur before the trick
        i16 premier14;  // first card of trick 14
        int gagnant;
        float preneurGagne;  // points won by each camp in this trick (the discard included on trick 1)
        float defenseGagne;
        int plisApres;
        // Expected seat credited with the Excuse, petit, 21 and petit au bout after the trick, 0
        // for none.
        int excuse, petit, vingtEtUn, petitBout;
        int ouvreurApres;
    };
    // In the two trick-1 cases the five low cards count 2.5 and the discard (the 21 and two low
    // cards) 5.5: garde contre gives the discard to the defence, garde sans to the taker.
    const Cas cas[] = {
        {"garde contre, trick 1: the discard to the defence, to no owner", GardeContre, 1, 4, 1,
         {P(7), P(8), P(9), P(10), P(3)}, 0, 0, 4, 2.5f, 5.5f, 1, 0, 0, 0, 0, 1},
        {"garde sans, trick 1: the 21 of the dog is the taker's", GardeSans, 1, 4, 3,
         {P(7), P(8), P(9), P(10), P(3)}, 0, 0, 1, 5.5f, 2.5f, 0, 0, 0, 2, 0, 3},
        {"the partner's king wins for the camp", Garde, 3, 4, 3, {C(7), C(14), P(3), C(2), C(13)}, 1, 0, 4, 9.5f,
         0, 2, 0, 0, 0, 0, 3},
        {"alone: seat 4 defends", Garde, 3, 2, 3, {C(7), C(14), P(3), C(2), C(13)}, 1, 0, 4, 0, 9.5f, 1, 0, 0, 0,
         0, 3},
        {"a defender's Excuse led, the partner wins: it goes back", Garde, 5, 4, 1,
         {A(0), K(5), K(2), K(14), K(3)}, 2, 0, 4, 6.5f, 4, 3, 1, 0, 0, 0, 1},
        {"the partner's Excuse, a discard of a higher code: the defence wins", Garde, 4, 4, 5,
         {C(5), C(9), K(14), C(2), A(0)}, 2, 0, 1, 4, 6.5f, 2, 4, 0, 0, 0, 5},
        {"the petit trumps for a defender", Prise, 6, 4, 3, {C(14), A(0), C(2), A(1), C(3)}, 2, 0, 1, 4, 10.5f, 2,
         4, 1, 0, 0, 3},
        {"the Excuse led to the last trick after a clean sweep", Garde, 15, 4, 4,
         {A(0), A(5), P(1), A(21), C(3)}, 14, A(1), 2, 10.5f, 0, 15, 2, 0, 2, 2, 2},
        {"the taker's camp plays the Excuse last without the sweep", Garde, 15, 4, 1,
         {P(3), A(0), P(5), P(2), P(6)}, 10, 0, 5, 0, 6.5f, 10, 0, 0, 0, 0, 1},
        {"a defender's Excuse last, the defence wins: the taker's camp gets it", Garde, 15, 4, 1,
         {P(2), P(3), A(0), P(5), P(9)}, 9, 0, 5, 4, 2.5f, 9, 2, 0, 0, 0, 1},
        {"a defender's Excuse last, the camp wins", Garde, 15, 4, 1, {P(2), P(9), A(0), P(5), P(3)}, 9, 0, 2,
         6.5f, 0, 10, 2, 0, 0, 0, 1},
        {"the petit in the last trick won by a defender", Garde, 15, 4, 3, {A(1), A(2), A(3), A(5), A(4)}, 9, 0,
         1, 0, 6.5f, 9, 0, 1, 0, 1, 3},
    };
    const std::vector<i16> ecart = {A(21), P(1), P(2)};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Table5 t;
        t.g.icontrat = static_cast<i16>(c.contrat);
        t.g.ipreneur = 2;
        t.g.iappele = static_cast<i16>(c.appele);
        for (int k = 1; k <= 3; ++k) t.g.tecart(k) = ecart[k - 1];
        t.g.ipli = static_cast<i16>(c.pli);
        t.g.nbplispreneur = static_cast<i16>(c.plisAvant);
        t.g.ptpreneur = t.g.ptdefense = 0;
        // Starts every case from zero points and no oudler owner, so the expectations read as what
        // this one trick added.
        t.g.ipexcuse = t.g.ippetit = t.g.ip21 = t.g.ipetitbout = 0;
        // Only the sweep case sets this; it is the first card of the trick before the last.
        t.g.tplis(1, 14) = c.premier14;
        t.Pli(c.ouvreur, {c.cartes[0], c.cartes[1], c.cartes[2], c.cartes[3], c.cartes[4]});
        FinPli5(t.m);
        EXPECT_EQ(t.g.igagnant, c.gagnant);
        EXPECT_EQ(t.g.tgagnant(c.pli), c.gagnant);
        EXPECT_FLOAT_EQ(t.g.ptpreneur, c.preneurGagne);
        EXPECT_FLOAT_EQ(t.g.ptdefense, c.defenseGagne);
        EXPECT_EQ(t.g.nbplispreneur, c.plisApres);
        EXPECT_EQ(t.g.ipexcuse, c.excuse);
        EXPECT_EQ(t.g.ippetit, c.petit);
        EXPECT_EQ(t.g.ip21, c.vingtEtUn);
        EXPECT_EQ(t.g.ipetitbout, c.petitBout);
        EXPECT_EQ(t.g.iouvreur, c.ouvreurApres);
    }
}

// Records the three calls of the scoring in the order they come.
class FenetreOrdonnee : public FakeWindow {
public:
    // Call names in order, checked against PLAY_RES, MAJP, MAJSCORE.
    std::vector<std::string> appels;
    void MAJP(const std::string& st) override
    {
        appels.push_back("MAJP");
        FakeWindow::MAJP(st);
    }
    void MAJSCORE(const std::string& st) override
    {
        appels.push_back("MAJSCORE");
        FakeWindow::MAJSCORE(st);
    }
    // Only records the call.
    void PLAY_RES() override { appels.push_back("PLAY_RES"); }
};

TEST(MarqueDonne5, MarginTotalScoreLineAndRunningScores)
{
    struct Cas {
        const char* nom;
        int appele;  // the taker is seat 2
        int contrat;
        float points;
        int excuse, petit, vingtEtUn;  // who holds each oudler
        int poignee;
        int petitBout;
        int plis;
        int marge, total, chelem;
        const char* ligne;
    };
    // Two oudlers in the camp need 41, so 41 makes it by 0 for 25; alone with only the petit, 50.5
    // against 51 fails by one, giving -(25 + 1) x 2 = -52.
    const Cas cas[] = {
        {"exactly made, the partner's oudler counts", 4, Prise, 41, 2, 1, 4, 0, 0, 8, 0, 25, 0,
         "Joueur2 (Joueur4)  P passée de  0 : Total =  25"},
        {"alone, half a point short", 2, Garde, 50.5f, 3, 2, 5, 0, 0, 8, -1, -52, 0,
         "Joueur2 (Joueur2)  G chutée de  1 : Total = -52"},
        {"the partner's petit au bout though the contract fails", 4, GardeSans, 40, 1, 4, 5, 0, 4, 8, -11, -104,
         0, "Joueur2 (Joueur4)  GS chutée de  11 + petit au bout  : Total = -104"},
        {"petit au bout to the defence, a defender's handful", 4, Prise, 60, 1, 5, 3, -1, 5, 8, 4, 39, 0,
         "Joueur2 (Joueur4)  P passée de  4 - petit au bout  + poignée  : Total =  39"},
        {"a double handful, made", 4, Garde, 51, 4, 3, 1, 2, 0, 8, 0, 80, 0,
         "Joueur2 (Joueur4)  G passée de  0 + db poignée  : Total =  80"},
        {"two handfuls, garde contre failed", 4, GardeContre, 30, 1, 3, 5, 4, 0, 8, -26, -346, 0,
         "Joueur2 (Joueur4)  GC chutée de  26 - 2 poignées : Total = -346"},
        {"a triple handful, failed", 2, Prise, 50, 1, 3, 5, 3, 0, 8, -6, -71, 0,
         "Joueur2 (Joueur2)  P chutée de  6 - tr poignée : Total = -71"},
        {"every trick to the camp", 4, Prise, 91, 2, 4, 2, 0, 0, 15, 55, 280, 4,
         "Joueur2 (Joueur4)  P passée de  55 + chelem non annoncé  : Total =  280"},
        {"every trick to the defence", 2, Garde, 1.5f, 1, 3, 5, 0, 0, 0, -55, -360, 5,
         "Joueur2 (Joueur2)  G chutée de  55 + chelem  : Total = -360"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Table5 t;
        FenetreOrdonnee fenetre;
        t.g.ui = &fenetre;
        t.g.ipreneur = 2;
        t.g.iappele = static_cast<i16>(c.appele);
        t.g.icontrat = static_cast<i16>(c.contrat);
        t.g.ptpreneur = c.points;
        // The two camps always share 91 points.
        t.g.ptdefense = 91 - c.points;
        t.g.ipexcuse = static_cast<i16>(c.excuse);
        t.g.ippetit = static_cast<i16>(c.petit);
        t.g.ip21 = static_cast<i16>(c.vingtEtUn);
        t.g.ipoignee = static_cast<i16>(c.poignee);
        t.g.ipetitbout = static_cast<i16>(c.petitBout);
        t.g.nbplispreneur = static_cast<i16>(c.plis);
        // Seat 1 starts at 100 so its line checks the total is subtracted from a prior score.
        t.g.tscore(1) = 100;
        // A negative card code here must come back positive after scoring.
        t.g.tmains(5, 15) = -K(7);
        t.g.nbparties = 4;
        MarqueDonne5(t.m, 1);
        EXPECT_EQ(t.g.imarge, c.marge);
        EXPECT_EQ(t.g.ichelem, c.chelem);
        EXPECT_EQ(t.g.stscore, c.ligne);
        const bool seul = c.appele == 2;
        // With a partner the taker takes twice the total and the partner once; alone the taker
        // takes four times it and seat 4 pays like any defender.
        EXPECT_EQ(t.g.tscore(2), (seul ? 4 : 2) * c.total);
        EXPECT_EQ(t.g.tscore(4), (seul ? -1 : 1) * c.total);
        EXPECT_EQ(t.g.tscore(1), 100 - c.total);
        EXPECT_EQ(t.g.tscore(3), -c.total);
        EXPECT_EQ(t.g.tscore(5), -c.total);
        EXPECT_EQ(t.g.tmains(5, 15), K(7));
        EXPECT_EQ(t.g.nbparties, 5);
        EXPECT_EQ(fenetre.appels, (std::vector<std::string>{"PLAY_RES", "MAJP", "MAJSCORE"}));
        EXPECT_EQ(fenetre.statuts, std::vector<std::string>{c.ligne});
    }
}

// Mode 0 still scores and records statistics but shows nothing and leaves nbparties at zero.
TEST(MarqueDonne5, TheUserAsPartnerCountsAsAttackingAndAnotherModeShowsNothing)
{
    Table5 t;
    t.g.ipreneur = 1;
    t.g.iappele = 3;
    t.g.icontrat = Garde;
    t.g.ptpreneur = 60;
    t.g.ipexcuse = 3;
    t.g.nbplispreneur = 8;
    MarqueDonne5(t.m, 0);
    // One oudler (the partner's Excuse) needs 51, so 60 makes it by 9; garde doubles 25 + 9.
    const int total = 2 * (9 + 25);
    EXPECT_EQ(t.g.tscore(1), 2 * total);
    EXPECT_EQ(t.g.tscore(3), total);
    const Statistiques s = LitStatistiques(t.g, 5);
    EXPECT_EQ(s.attaque[2], 1);
    EXPECT_EQ(s.chelems[4], 1);
    EXPECT_DOUBLE_EQ(s.points, total);
    EXPECT_EQ(t.g.nbparties, 0);
    EXPECT_EQ(t.fenetre.sonsResultat, 0);
    EXPECT_TRUE(t.fenetre.statuts.empty());
    EXPECT_TRUE(t.fenetre.feuille.empty());
}

TEST(MontrePoignee5, AComputerShowsTheLargestHandfulItHas)
{
    struct Cas {
        int atouts, niveau;
    };
    // Trump counts 7, 8 to 9, 10 to 12 and 13 map to levels 0, 1, 2 and 3.
    for (const Cas& c : {Cas{7, 0}, Cas{8, 1}, Cas{9, 1}, Cas{10, 2}, Cas{12, 2}, Cas{13, 3}}) {
        SCOPED_TRACE(c.atouts);
        Table5 t;
        t.g.ipreneur = 2;
        t.g.ijoueur = 4;
        t.g.iobs = 2;
        t.g.NBATOUT(2) = static_cast<i16>(c.atouts);
        i16 niveau = -1;
        DemandePoignee(t.g, niveau, 1);
        EXPECT_EQ(niveau, c.niveau);
        EXPECT_TRUE(MontrePoignee5(t.m));
        // A computer seat shows without any dialog box.
        EXPECT_TRUE(t.fenetre.boites.empty());
    }
}

} // namespace
} // namespace belvorix::testing::cinq
