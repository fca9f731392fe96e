/*
 * Tests the three-player engine's end-of-trick handling, deal scoring and slam decision against
 * tables of worked cases. Each case builds a fresh Table3, writes the game state fields by hand,
 * calls one engine function through t.m and compares the state and the fake window afterwards.
 * FinPli3 cases check who wins a trick, where its points go and who now owns each oudler.
 * MarqueDonne3 cases check the margin, score line, score split, deal count and the order of the
 * three window calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/statistics.h"
#include "tests/support/table3.h"

namespace belvorix::testing::trois {
namespace {

// One row of the trick table; the seat fields hold seat numbers 1 to 3.
struct CasPli {
    const char* nom;
    int contrat;
    int pli;
    int preneur;
    int ouvreur;
    // The three cards in playing order from ouvreur, wrapping from seat 3 to seat 1: with ouvreur
    // 3, {C(14), A(1), C(2)} are played by seats 3, 1 and 2, so the petit's seat 1 wins.
    std::vector<i16> cartes;
    int plisAvant;       // nbplispreneur before the trick
    // A(1) here lets the sweep case expect petitBout 2, while its twin rows with 0 expect 0.
    i16 premier23;       // first card of trick 23
    // Expected winning seat; the taker's trick count rises only when it equals preneur, as in the
    // king case going from 1 to 2.
    int gagnant;
    float preneurGagne;  // points of each side after the trick (the discard included on trick 1)
    float defenseGagne;
    int plisApres;
    // Expected owning seat of the Excuse, petit and 21 and the seat credited with petit au bout, 0
    // while unowned.
    int excuse, petit, vingtEtUn, petitBout;
};

// On trick 1 the six discard cards are counted too: garde contre gives the defence 9 + 1.5 and
// leaves the 21 unowned, garde sans gives the taker 9 and the 21 to seat 2.
TEST(FinPli3, WinnerPointsAndOudlers)
{
    // The discard: the 21, four small spades and a knight, 9 points.
    const std::vector<i16> ecart = {A(21), P(1), P(2), P(3), P(4), C(12)};
    const CasPli cas[] = {
        {"garde contre, trick 1: the discard to the defence, no owner", GardeContre, 1, 2, 1, {P(7), P(8), P(9)}, 0,
         0, 3, 0, 9 + 1.5f, 0, 0, 0, 0, 0},
        {"garde sans, trick 1: the 21 of the discard is the taker's", GardeSans, 1, 2, 1, {P(7), P(8), P(9)}, 0, 0,
         3, 9, 1.5f, 0, 0, 0, 2, 0},
        {"the king wins; the defender's Excuse goes back", Garde, 3, 2, 1, {C(7), C(14), A(0)}, 1, 0, 2, 5.5f, 4, 2,
         3, 0, 0, 0},
        {"the petit trumps the king", Garde, 3, 1, 3, {C(14), A(1), C(2)}, 1, 0, 1, 9.5f, 0, 2, 0, 1, 0, 0},
        {"a discard above the card led does not win", Garde, 3, 2, 1, {P(3), K(14), C(2)}, 1, 0, 1, 0, 5.5f, 1, 0,
         0, 0, 0},
        {"a defender's Excuse led, the defence wins", Garde, 5, 1, 3, {A(0), P(5), P(14)}, 2, 0, 2, 0, 9.5f, 2, 3, 0,
         0, 0},
        {"a defender's Excuse led, the taker wins", Garde, 5, 1, 3, {A(0), P(14), P(5)}, 2, 0, 1, 5.5f, 4, 3, 3, 0, 0,
         0},
        {"the taker's Excuse comes back to him", Garde, 5, 2, 1, {P(9), A(0), P(10)}, 2, 0, 3, 4, 1.5f, 2, 2, 0, 0, 0},
        {"the taker's Excuse ends a clean sweep", Garde, 24, 2, 2, {A(0), A(3), P(1)}, 23, A(1), 2, 5.5f, 0, 24, 2, 0,
         0, 2},
        {"the clean sweep's Excuse wins a trumped trick", Garde, 24, 2, 2, {A(0), A(5), A(21)}, 23, 0, 2, 9.5f, 0, 24,
         2, 0, 2, 0},
        {"the taker's Excuse at the end without the sweep is lost", Garde, 24, 2, 1, {P(3), A(0), P(5)}, 10, 0, 3, 0,
         5.5f, 10, 0, 0, 0, 0},
        {"the taker leads the Excuse at the end without the sweep", Garde, 24, 2, 2, {A(0), P(3), P(5)}, 10, 0, 1, 0,
         5.5f, 10, 0, 0, 0, 0},
        {"the petit in the last trick won by a defender", Garde, 24, 1, 3, {A(1), A(2), A(3)}, 9, 0, 2, 0, 5.5f, 9, 0,
         2, 0, 2},
        {"the petit in the last trick won by the taker", Garde, 24, 2, 3, {A(1), A(2), A(3)}, 9, 0, 2, 5.5f, 0, 10, 0,
         2, 0, 2},
        {"a defender's Excuse at the end, the taker wins", Garde, 24, 1, 1, {P(9), A(0), P(2)}, 9, 0, 1, 5.5f, 0, 10,
         1, 0, 0, 0},
        // The Excuse changes sides and the defence keeps a half-point card.
        {"a defender's Excuse at the end, the defence wins", Garde, 24, 1, 1, {P(2), A(0), P(9)}, 9, 0, 3, 4, 1.5f, 9,
         1, 0, 0, 0},
    };
    // Every row starts from a fresh table, so no points or owners carry over between rows.
    for (const CasPli& c : cas) {
        SCOPED_TRACE(c.nom);
        Table3 t;
        t.g.icontrat = static_cast<i16>(c.contrat);
        t.g.ipreneur = static_cast<i16>(c.preneur);
        for (int k = 1; k <= 6; ++k) t.g.tecart(k) = ecart[k - 1];
        t.g.ipli = static_cast<i16>(c.pli);
        t.g.nbplispreneur = static_cast<i16>(c.plisAvant);
        t.g.ptpreneur = t.g.ptdefense = 0;
        // Owners are cleared so each expected owner comes from this trick alone.
        t.g.ipexcuse = t.g.ippetit = t.g.ip21 = t.g.ipetitbout = 0;
        t.g.tplis(1, 23) = c.premier23;
        // The trick is laid on the table before FinPli3 scores it.
        t.Pli(c.ouvreur, {c.cartes[0], c.cartes[1], c.cartes[2]});
        FinPli3(t.m);
        EXPECT_EQ(t.g.igagnant, c.gagnant);
        // The winner must also be recorded in the per-trick array at index pli.
        EXPECT_EQ(t.g.tgagnant(c.pli), c.gagnant);
        EXPECT_FLOAT_EQ(t.g.ptpreneur, c.preneurGagne);
        EXPECT_FLOAT_EQ(t.g.ptdefense, c.defenseGagne);
        EXPECT_EQ(t.g.nbplispreneur, c.plisApres);
        EXPECT_EQ(t.g.ipexcuse, c.excuse);
        EXPECT_EQ(t.g.ippetit, c.petit);
        EXPECT_EQ(t.g.ip21, c.vingtEtUn);
        EXPECT_EQ(t.g.ipetitbout, c.petitBout);
    }
}

// Records the three calls of the scoring in the order they come.
class FenetreOrdonnee : public FakeWindow {
public:
    // Call names in arrival order.
    std::vector<std::string> appels;
    void MAJP(const std::string& st) override
    {
        appels.push_back("MAJP");
        // Forwarding keeps the base window's recording, on which the status and sheet checks of
        // the scoring test depend.
        FakeWindow::MAJP(st);
    }
    void MAJSCORE(const std::string& st) override
    {
        appels.push_back("MAJSCORE");
        FakeWindow::MAJSCORE(st);
    }
    // Only the call is recorded here; the base class is not reached.
    void PLAY_RES() override { appels.push_back("PLAY_RES"); }
};

TEST(MarqueDonne3, MarginTotalAndScoreLine)
{
    // One deal to score with seat 2 as taker.
    struct Cas {
        const char* nom;
        int contrat;
        float points;
        int bouts;  // oudlers won by the taker (seat 2)
        // Negative for a defender's handful, as in the double-handful row with -2.
        int poignee;
        int petitBout;  // 0, or the seat that won it
        int plis;
        // Expected margin, signed total and ichelem; the last two rows, with 24 and 0 taker
        // tricks, expect 4 and 5.
        int marge, total, chelem;
        const char* ligne;
    };
    const Cas cas[] = {
        {"exactly made", Prise, 41, 2, 0, 0, 9, 0, 25, 0, "Joueur2  P passée de  0 : Total =  25"},
        {"half a point short", Garde, 50.5f, 1, 0, 0, 9, -1, -52, 0, "Joueur2  G chutée de  1 : Total = -52"},
        {"garde made by 12", Garde, 53, 2, 0, 0, 9, 12, 74, 0, "Joueur2  G passée de  12 : Total =  74"},
        {"garde contre failed, a handful", GardeContre, 41, 1, 1, 0, 9, -10, -230, 0,
         "Joueur2  GC chutée de  10 - poignée : Total = -230"},
        {"petit au bout to the defence of a made contract", Prise, 61, 0, 0, 3, 9, 5, 20, 0,
         "Joueur2  P passée de  5 - petit au bout  : Total =  20"},
        {"petit au bout to the taker of a failed contract", Garde, 45, 1, 0, 2, 9, -6, -42, 0,
         "Joueur2  G chutée de  6 + petit au bout  : Total = -42"},
        {"a defender's double handful, made", GardeSans, 60, 1, -2, 0, 9, 9, 166, 0,
         "Joueur2  GS passée de  9 + db poignée  : Total =  166"},
        {"two handfuls, failed", Garde, 30, 0, 4, 0, 9, -26, -142, 0,
         "Joueur2  G chutée de  26 - 2 poignées : Total = -142"},
        {"triple handful made", Prise, 56, 0, 3, 0, 9, 0, 65, 0, "Joueur2  P passée de  0 + tr poignée  : Total =  65"},
        {"every trick to the taker", Prise, 91, 3, 0, 0, 24, 55, 280, 4,
         "Joueur2  P passée de  55 + chelem non annoncé  : Total =  280"},
        {"every trick to the defence", Prise, 6, 0, 0, 0, 0, -50, -275, 5,
         "Joueur2  P chutée de  50 + chelem  : Total = -275"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Table3 t;
        FenetreOrdonnee fenetre;
        // The scoring writes to this recording window instead of the table's own fake.
        t.g.ui = &fenetre;
        t.g.ipreneur = 2;
        t.g.icontrat = static_cast<i16>(c.contrat);
        t.g.ptpreneur = c.points;
        // The two sides share 91 points.
        t.g.ptdefense = 91 - c.points;
        // bouts is spread over owners: 1 gives seat 2 the Excuse, 2 adds the 21, 3 adds the petit;
        // otherwise they go to seats 3, 1 and nobody.
        t.g.ipexcuse = c.bouts >= 1 ? 2 : 3;
        t.g.ip21 = c.bouts >= 2 ? 2 : 1;
        t.g.ippetit = c.bouts >= 3 ? 2 : 0;
        t.g.ipoignee = static_cast<i16>(c.poignee);
        t.g.ipetitbout = static_cast<i16>(c.petitBout);
        t.g.nbplispreneur = static_cast<i16>(c.plis);
        t.g.tscore(1) = 100;
        // Two hand cards are stored negated; the scoring is expected to write them back positive.
        t.g.tmains(3, 24) = -K(7);
        t.g.tmains(1, 1) = -A(21);
        t.g.nbparties = 4;
        MarqueDonne3(t.m, 1);
        EXPECT_EQ(t.g.imarge, c.marge);
        EXPECT_EQ(t.g.ichelem, c.chelem);
        EXPECT_EQ(t.g.stscore, c.ligne);
        // Zero-sum split: the taker gets twice the total and each defender loses it once, seat 1
        // from its prior 100; seat 4 is untouched.
        EXPECT_EQ(t.g.tscore(2), 2 * c.total);
        EXPECT_EQ(t.g.tscore(1), 100 - c.total);
        EXPECT_EQ(t.g.tscore(3), -c.total);
        EXPECT_EQ(t.g.tscore(4), 0);
        EXPECT_EQ(t.g.tmains(3, 24), K(7));
        EXPECT_EQ(t.g.tmains(1, 1), A(21));
        EXPECT_EQ(t.g.nbparties, 5);
        // The result sound comes before the status line and the score sheet.
        EXPECT_EQ(fenetre.appels, (std::vector<std::string>{"PLAY_RES", "MAJP", "MAJSCORE"}));
        EXPECT_EQ(fenetre.statuts, std::vector<std::string>{c.ligne});
        EXPECT_EQ(fenetre.feuille, std::vector<std::string>{c.ligne});
    }
}

TEST(MarqueDonne3, AnotherModeScoresButNeitherCountsNorShows)
{
    Table3 t;
    t.g.ipreneur = 1;
    t.g.icontrat = Garde;
    t.g.ptpreneur = 60;
    t.g.ipexcuse = 1;
    t.g.nbplispreneur = 8;
    // Mode 0 still updates the score but leaves the deal count and the window untouched.
    MarqueDonne3(t.m, 0);
    // The taker holds one oudler with 60 points, so the expected gain is twice the garde value of
    // 25 + 9.
    EXPECT_EQ(t.g.tscore(1), 2 * (2 * (9 + 25)));
    EXPECT_EQ(t.g.nbparties, 0);
    EXPECT_EQ(t.fenetre.sonsResultat, 0);
    EXPECT_TRUE(t.fenetre.statuts.empty());
    EXPECT_TRUE(t.fenetre.feuille.empty());
}

// The user's statistics count two deals: one he defends, one he takes.
TEST(MarqueDonne3, TheUsersStatisticsOfThreePlayers)
{
    Table3 t;
    t.g.ipreneur = 1;
    t.g.icontrat = Garde;
    t.g.ptpreneur = 53;
    t.g.ipexcuse = t.g.ip21 = 1;
    t.g.nbplispreneur = 10;
    MarqueDonne3(t.m, 1);  // made by 12: 74

    t.g.ipreneur = 3;
    t.g.icontrat = Prise;
    t.g.ptpreneur = 91;
    t.g.ipexcuse = t.g.ip21 = t.g.ippetit = 3;
    t.g.nbplispreneur = 24;
    t.g.ichelem = 0;
    MarqueDonne3(t.m, 1);  // made by 55 with every trick: 280

    // Read with 3, the record holds both deals; read with 4, it holds nothing.
    const Statistiques s = LitStatistiques(t.g, 3);
    // Defending the first deal costs 74 and taking the second gains 2 × 280 = 560.
    EXPECT_DOUBLE_EQ(s.points, -74 + 2 * 280);
    // Each deal adds exactly one count: one in defence, one in attack, and the sweep one in
    // chelems.
    EXPECT_EQ(s.defense, (std::array<i32, 8>{0, 0, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(s.attaque, (std::array<i32, 8>{1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(s.chelems, (std::array<i32, 5>{0, 0, 1, 0, 0}));
    EXPECT_EQ(LitStatistiques(t.g, 4), Statistiques{});
}

TEST(DecideChelem3, NoSlamIsEverAnnounced)
{
    Table3 t;
    t.g.ipreneur = 3;
    t.g.NBATOUT(0) = 22;
    t.g.NBMATOUT(0) = 22;
    // Even with both counts at 22 for the taker's seat, no slam is set and no box is shown.
    DecideChelem3(t.m, 1);
    EXPECT_EQ(t.g.ichelem, 0);
    EXPECT_TRUE(t.fenetre.boites.empty());
}

} // namespace
} // namespace belvorix::testing::trois
