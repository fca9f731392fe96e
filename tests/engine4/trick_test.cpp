/*
 * Tests the four-player bookkeeping around play on a Table4 fixture: FinPli4 at the end of a
 * trick, MarqueDonne4 for scoring a deal, DecideChelem4 for the slam, MontrePoignee4 and
 * DemandePoignee for handfuls, and Moteur4's handful hook. Each test fills GameState fields by
 * hand, calls one function and checks the fields it writes. Where the fake window is involved, the
 * test also checks the boxes shown, status lines and the order of window calls. The answers a box
 * should return are queued on the fake window before the call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/handful.h"
#include "tests/support/table4.h"

namespace belvorix::testing {
namespace {

// One end-of-trick case; the last four fields are the expected seats owning the Excuse, the petit,
// the 21 and the petit au bout, 0 for none.
struct CasPli {
    const char* nom;
    int contrat;
    int pli;
    int preneur;
    int ouvreur;
    std::vector<i16> cartes;
    int plisAvant;       // nbplispreneur before the trick
    i16 premier17;       // first card of trick 17
    int gagnant;
    float preneurGagne;  // points won by each side in this trick (the discard included on trick 1)
    float defenseGagne;
    int plisApres;
    int excuse, petit, vingtEtUn, petitBout;
};

TEST(FinPli4, WinnerPointsAndOudlers)
{
    const std::vector<i16> ecartAvec21 = {A(21), P(1), P(2), P(3), P(4), C(12)};
    // Worked case: the taker's Excuse led in trick 18 after 17 tricks won ends the slam. Seat 2
    // wins, the taker's tricks become 18, and the Excuse is credited to seat 2. Without the slam,
    // after 10 tricks, the Excuse earns the taker nothing and his trick count stays 10.
    const CasPli cas[] = {
        // Garde contre: the discard, an oudler in it, goes to the defence and to no owner.
        {"garde contre, trick 1", GardeContre, 1, 2, 1, {P(7), P(8), P(9), P(10)}, 0, 0, 4, 0, 9 + 2, 0, 0, 0, 0, 0},
        // Garde sans: the 21 of the dog is the taker's from trick 1 on.
        {"garde sans, trick 1", GardeSans, 1, 2, 1, {P(7), P(8), P(9), P(10)}, 0, 0, 4, 9, 2, 0, 0, 0, 2, 0},
        {"the king wins over a discard and the Excuse", Garde, 3, 2, 1, {C(7), C(14), P(3), A(0)}, 1, 0, 2, 6, 4, 2, 4, 0,
         0, 0},
        {"the petit trumps the king", Garde, 3, 1, 3, {C(14), A(1), C(2), C(3)}, 1, 0, 4, 0, 10, 1, 0, 4, 0, 0},
        {"a discard above the card led does not win a trumped trick", Garde, 3, 1, 1, {P(3), K(14), A(2), A(1)}, 1,
         0, 3, 0, 10, 1, 0, 3, 0, 0},
        {"a defender's Excuse led", Garde, 5, 1, 3, {A(0), P(5), P(14), P(2)}, 2, 0, 1, 6, 4, 3, 3, 0, 0, 0},
        {"the taker's Excuse ends a slam", Garde, 18, 2, 2, {A(0), A(3), P(1), A(4)}, 17, A(1), 2, 6, 0, 18, 2, 0,
         0, 2},
        {"the taker's Excuse at the end without the slam", Garde, 18, 2, 1, {P(3), A(0), P(5), P(6)}, 10, 0, 4, 0, 6,
         10, 0, 0, 0, 0},
        {"the petit in the last trick won by a defender", Garde, 18, 1, 3, {A(1), A(2), A(3), A(5)}, 9, 0, 2, 0, 6, 9,
         0, 2, 0, 2},
        {"a defender's Excuse at the end goes to the taker", Garde, 18, 1, 1, {P(2), P(3), A(0), P(9)}, 9, 0, 4, 4, 2,
         9, 1, 0, 0, 0},
    };
    // Points, trick count and oudler owners are reset per case, so the expected values are exactly
    // what FinPli4 adds for this one trick. The first card of trick 17 is seeded for the
    // last-trick cases.
    for (const CasPli& c : cas) {
        SCOPED_TRACE(c.nom);
        Table4 t;
        t.g.icontrat = static_cast<i16>(c.contrat);
        t.g.ipreneur = static_cast<i16>(c.preneur);
        // The six-card discard with the 21 in it is the same for every case. Only the contract
        // decides to whom it goes, as the two trick-1 cases show.
        for (int k = 1; k <= 6; ++k) t.g.tecart(k) = ecartAvec21[k - 1];
        t.g.ipli = static_cast<i16>(c.pli);
        t.g.nbplispreneur = static_cast<i16>(c.plisAvant);
        t.g.ptpreneur = t.g.ptdefense = 0;
        t.g.ipexcuse = t.g.ippetit = t.g.ip21 = t.g.ipetitbout = 0;
        t.g.tplis(1, 17) = c.premier17;
        t.Pli(c.ouvreur, {c.cartes[0], c.cartes[1], c.cartes[2], c.cartes[3]});
        FinPli4(t.m);
        EXPECT_EQ(t.g.igagnant, c.gagnant);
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
    // Names of the window calls in the order they came. MAJP and MAJSCORE also forward to
    // FakeWindow, so its status lines are still kept, while PLAY_RES only records.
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
    void PLAY_RES() override { appels.push_back("PLAY_RES"); }
};

TEST(MarqueDonne4, MarginTotalAndScoreLine)
{
    struct Cas {
        const char* nom;
        int contrat;
        float points;
        int bouts;  // oudlers won by the taker (seat 2)
        int poignee;
        int petitBout;  // 0, or the seat that won it
        int chelem;
        int plis;
        int marge, total, chelemFinal;
        const char* ligne;
    };
    // The expected totals fit multiplier × (margin + 25). A prise made by 0 gives 25, a garde made
    // by 12 gives 2 × 37 = 74, and a garde down by 1 gives -2 × 26 = -52. Handfuls and the petit
    // au bout then move these.
    const Cas cas[] = {
        {"exactly made", Prise, 41, 2, 0, 0, 0, 9, 0, 25, 0, "Joueur2  P passée de  0 : Total =  25"},
        {"half a point short", Garde, 50.5f, 1, 0, 0, 0, 9, -1, -52, 0, "Joueur2  G chutée de  1 : Total = -52"},
        {"garde made by 12", Garde, 53, 2, 0, 0, 0, 9, 12, 74, 0, "Joueur2  G passée de  12 : Total =  74"},
        {"garde contre failed, taker's handful", GardeContre, 41, 1, 1, 0, 0, 9, -10, -230, 0,
         "Joueur2  GC chutée de  10 - poignée : Total = -230"},
        {"petit au bout to the defence", Prise, 61, 0, 0, 4, 0, 9, 5, 20, 0,
         "Joueur2  P passée de  5 - petit au bout  : Total =  20"},
        {"petit au bout and a double handful", GardeSans, 60, 1, -2, 2, 0, 9, 9, 34 * 4 + 30 + 40, 0,
         "Joueur2  GS passée de  9 + petit au bout  + db poignée  : Total =  206"},
        {"two handfuls, failed", Garde, 30, 0, 4, 0, 0, 9, -26, -142, 0,
         "Joueur2  G chutée de  26 - 2 poignées : Total = -142"},
        {"triple handful made", Prise, 56, 0, 3, 0, 0, 9, 0, 65, 0, "Joueur2  P passée de  0 + tr poignée  : Total =  65"},
        {"slam announced and made", Prise, 66, 3, 0, 0, 1, 18, 30, 455, 2,
         "Joueur2  P passée de  30 + chelem annoncé  : Total =  455"},
        {"slam announced and failed", Prise, 66, 3, 0, 0, 1, 17, 30, -145, 3,
         "Joueur2  P passée de  30 + chelem chuté  : Total = -145"},
        {"slam unannounced", Prise, 91, 3, 0, 0, 0, 18, 55, 280, 4,
         "Joueur2  P passée de  55 + schelem non annoncé  : Total =  280"},
        {"every trick to the defence", Prise, 6, 0, 0, 0, 0, 0, -50, -275, 5,
         "Joueur2  P chutée de  50 + schelem  : Total = -275"},
    };
    // Defence points are 91 minus the taker's. The taker owns the Excuse from one oudler on, the
    // 21 from two and the petit from three, and otherwise they sit with other seats. Seat 1 starts
    // at 100 so the subtraction shows.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Table4 t;
        FenetreOrdonnee fenetre;
        t.g.ui = &fenetre;
        t.g.ipreneur = 2;
        t.g.icontrat = static_cast<i16>(c.contrat);
        t.g.ptpreneur = c.points;
        t.g.ptdefense = 91 - c.points;
        t.g.ipexcuse = c.bouts >= 1 ? 2 : 3;
        t.g.ip21 = c.bouts >= 2 ? 2 : 4;
        t.g.ippetit = c.bouts >= 3 ? 2 : 1;
        t.g.ipoignee = static_cast<i16>(c.poignee);
        t.g.ipetitbout = static_cast<i16>(c.petitBout);
        t.g.ichelem = static_cast<i16>(c.chelem);
        t.g.nbplispreneur = static_cast<i16>(c.plis);
        t.g.tscore(1) = 100;
        t.g.tmains(3, 5) = -K(7);
        t.g.nbparties = 4;
        MarqueDonne4(t.m, 1);
        EXPECT_EQ(t.g.imarge, c.marge);
        EXPECT_EQ(t.g.ichelem, c.chelemFinal);
        EXPECT_EQ(t.g.stscore, c.ligne);
        // The taker's score takes three times the total and each defender loses it once, so the
        // deal sums to zero apart from seat 1's start.
        EXPECT_EQ(t.g.tscore(2), 3 * c.total);
        EXPECT_EQ(t.g.tscore(1), 100 - c.total);
        EXPECT_EQ(t.g.tscore(3), -c.total);
        EXPECT_EQ(t.g.tscore(4), -c.total);
        // A card stored negated in a hand record is expected back as positive after scoring, and
        // the deal counter goes from 4 to 5.
        EXPECT_EQ(t.g.tmains(3, 5), K(7));
        EXPECT_EQ(t.g.nbparties, 5);
        // The result sound comes before both window updates, and the status lines hold exactly the
        // score line.
        EXPECT_EQ(fenetre.appels, (std::vector<std::string>{"PLAY_RES", "MAJP", "MAJSCORE"}));
        EXPECT_EQ(fenetre.statuts, std::vector<std::string>{c.ligne});
    }
}

TEST(MarqueDonne4, AnotherModeCountsButShowsNothing)
{
    Table4 t;
    t.g.ipreneur = 1;
    t.g.icontrat = Garde;
    t.g.ptpreneur = 60;
    t.g.ipexcuse = 1;
    t.g.nbplispreneur = 8;
    // Mode 0 still credits the taker, here 3 × 2 × (9 + 25) = 204, but leaves the deal counter,
    // the sound, the status lines and the score sheet untouched.
    MarqueDonne4(t.m, 0);
    EXPECT_EQ(t.g.tscore(1), 3 * (2 * (9 + 25)));
    EXPECT_EQ(t.g.nbparties, 0);
    EXPECT_EQ(t.fenetre.sonsResultat, 0);
    EXPECT_TRUE(t.fenetre.statuts.empty());
    EXPECT_TRUE(t.fenetre.feuille.empty());
}

TEST(DecideChelem4, SureTricksOfTheTaker)
{
    struct Couleur {
        int miennes, maitres, dehors;
    };
    struct Cas {
        const char* nom;
        int atouts, maitres, dehors;
        std::vector<Couleur> couleurs;
        int preneur, demande;
        Reponse reponse;
        int chelem, questions;
    };
    // 12 trumps with the 21, 20 and 19 and 9 out: all 12 are sure.
    const Cas cas[] = {
        {"masters a third of the trumps out, 17", 12, 3, 9, {{5, 5, 0}}, 1, 1, Reponse::Non, 1, 0},
        {"masters a third of the trumps out, 16", 12, 3, 9, {{4, 4, 0}}, 1, 1, Reponse::Non, 0, 0},
        {"too few masters: only they count", 12, 2, 9, {{5, 5, 0}}, 1, 1, Reponse::Non, 0, 0},
        {"king and queen over two small, five out", 12, 3, 9, {{4, 2, 5}, {3, 3, 0}}, 4, 1, Reponse::Non, 1, 0},
        {"three masters over one small, five out", 13, 3, 9, {{4, 3, 5}}, 4, 1, Reponse::Non, 1, 0},
        {"the user is asked above 10 and says no", 9, 3, 9, {{2, 2, 0}}, 3, 1, Reponse::Non, 0, 1},
        {"the user is asked and says yes", 9, 3, 9, {{2, 2, 0}}, 3, 1, Reponse::Oui, 1, 1},
        {"10 is not enough to ask", 8, 3, 9, {{2, 2, 0}}, 3, 1, Reponse::Oui, 0, 0},
        {"no question when not allowed", 9, 3, 9, {{2, 2, 0}}, 3, 0, Reponse::Oui, 0, 0},
    };
    // Per the case names, 12 sure trumps with 5 master hearts make 17 and the slam is taken, while
    // 4 hearts make 16 and it is not. For seat 3 the user is asked when the count passes 10: 9 + 2
    // asks, 8 + 2 does not, and no box appears when demande is 0.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Table4 t;
        t.g.iobs = 2;
        t.g.ipreneur = static_cast<i16>(c.preneur);
        t.g.NBATOUT(0) = static_cast<i16>(c.atouts);
        t.g.NBMATOUT(0) = static_cast<i16>(c.maitres);
        t.g.NBDATOUT(0) = static_cast<i16>(c.dehors);
        for (std::size_t s = 0; s < c.couleurs.size(); ++s) {
            t.g.nbacoul(0, s + 1) = static_cast<i16>(c.couleurs[s].miennes);
            t.g.nbmcoul(0, s + 1) = static_cast<i16>(c.couleurs[s].maitres);
            t.g.nbdcoul(0, s + 1) = static_cast<i16>(c.couleurs[s].dehors);
        }
        t.fenetre.reponses.push_back(c.reponse);
        DecideChelem4(t.m, static_cast<i16>(c.demande));
        // iobs starts at 2 and must come back as 0 after the call.
        EXPECT_EQ(t.g.iobs, 0);
        EXPECT_EQ(t.g.ichelem, c.chelem);
        ASSERT_EQ(t.fenetre.boites.size(), static_cast<std::size_t>(c.questions));
        if (c.questions == 1) {
            const BoiteMontree& b = t.fenetre.boites[0];
            EXPECT_EQ(b.texte, "Voulez-vous tenter le chelem ?");
            EXPECT_EQ(b.titre, "Chelem");
            EXPECT_EQ(b.icone, Icone::Question);
            EXPECT_EQ(b.boutons, Boutons::OuiNon);
            EXPECT_EQ(b.aide, 3950);
        }
    }
}

TEST(MontrePoignee4, DefendersBySureTrumpsAndWhereThePetitIs)
{
    struct Cas {
        const char* nom;
        int petit;  // IAT(iobs, 1)
        int surs, dessus;
        bool montre;
    };
    // Seat 3 defends; the taker sits just before him (relative position 3).
    const Cas cas[] = {
        {"petit in hand, 4 sure", 1, 4, 5, true},
        {"petit with the taker, 4 sure", -3, 4, 5, true},
        {"petit unknown, 4 sure, 2 above", 0, 4, 2, true},
        {"petit unknown, 4 sure, 3 above", 0, 4, 3, false},
        {"petit with a partner, 4 sure, 3 above", -1, 4, 3, false},
        {"petit in hand, 3 sure", 1, 3, 1, false},
    };
    // Seat 3 defends with the taker just before him. Four sure trumps show when the petit is in
    // hand or with the taker. With the petit unknown, they show at two trumps above but not at
    // three, and with a partner's petit they do not show at three. Three sure trumps do not show.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Table4 t;
        t.g.ipreneur = 2;
        t.g.ijoueur = 3;
        t.g.iobs = 1;
        t.g.irelpreneur = 3;
        t.g.IAT(1, 1) = static_cast<i16>(c.petit);
        t.g.nbsuratout(1) = static_cast<i16>(c.surs);
        t.g.natdessus(1) = static_cast<i16>(c.dessus);
        EXPECT_EQ(MontrePoignee4(t.m), c.montre);
    }
}

TEST(MontrePoignee4, TheTakerShowsWhenHisHandIsStillWorth60)
{
    const std::vector<i16> main = {A(21), A(20), A(19), A(12), A(8), A(5), A(0), P(14), P(13),
                                   P(10), P(4),  C(14), C(11), C(3),  T(7), T(2), K(13), K(9)};
    struct Cas {
        int niveau, audace;
        bool montre;
    };
    // The same eighteen-card hand shows at level 4 and at level 1 with audace 0, but not at level
    // 1 with audace -1. Each time the bid must stay at 3.
    for (const Cas& c : {Cas{4, 0, true}, Cas{1, 0, true}, Cas{1, -1, false}}) {
        Table4 t;
        t.g.ipreneur = 1;
        t.g.ijoueur = 1;
        t.g.ienchere = 3;
        t.g.iniveau = static_cast<i16>(c.niveau);
        t.g.iaudace = static_cast<i16>(c.audace);
        t.Main(1, main);
        EXPECT_EQ(MontrePoignee4(t.m), c.montre);
        EXPECT_EQ(t.g.ienchere, 3);
    }
}

TEST(DemandePoignee, FourPlayersTakeTheEnginesAnswer)
{
    struct Cas {
        const char* nom;
        int siege;
        int atouts;
        int surs;  // the defender's sure trumps, petit in his hand
        std::vector<Reponse> reponses;
        int niveau;
        const char* question;  // empty: no box
        const char* titre;
    };
    const Cas cas[] = {
        {"a computer defender with 9 trumps", 4, 9, 9, {}, 0, "", ""},
        {"a computer defender that shows", 4, 11, 4, {}, 1, "", ""},
        {"a computer defender that keeps them", 4, 11, 3, {}, 0, "", ""},
        {"the user with 13 trumps", 3, 13, 0, {Reponse::Oui}, 2, " Voulez-vous présenter une poignée ( simple ou double ) ?",
         "Vous avez  13 atouts"},
        {"the user says no", 3, 15, 9, {Reponse::Non}, 0, " Voulez-vous présenter une poignée ( simple,double ou triple) ?",
         "Vous avez  15 atouts"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Table4 t;
        t.g.ipreneur = 2;
        t.g.ijoueur = static_cast<i16>(c.siege);
        // Seat 4 maps to iobs 2 and seat 3 to iobs 1. Per the case names, seat 4 is a computer
        // that answers through the engine and seat 3 is the user who gets a box.
        t.g.iobs = static_cast<i16>(c.siege - 2);
        t.g.NBATOUT(t.g.iobs) = static_cast<i16>(c.atouts);
        t.g.IAT(t.g.iobs, 1) = 1;
        t.g.nbsuratout(t.g.iobs) = static_cast<i16>(c.surs);
        for (Reponse r : c.reponses) t.fenetre.reponses.push_back(r);
        // Starting at -1 shows that DemandePoignee always writes a level, 0 included.
        i16 niveau = -1;
        DemandePoignee(t.g, niveau, 1);
        EXPECT_EQ(niveau, c.niveau);
        // An empty question means the case expects no box at all. Otherwise exactly one box, whose
        // wording depends on the trump count (13 against 15 here).
        if (std::string(c.question).empty()) {
            EXPECT_TRUE(t.fenetre.boites.empty());
        } else {
            ASSERT_EQ(t.fenetre.boites.size(), 1u);
            EXPECT_EQ(t.fenetre.boites[0].texte, c.question);
            EXPECT_EQ(t.fenetre.boites[0].titre, c.titre);
        }
    }
}

// The handful hook is set while a Moteur4 exists on the state and cleared when it is destroyed at
// the end of the inner scope.
TEST(Moteur4, UnplugsItsHandfulAnswerWhenItGoes)
{
    GameState g;
    {
        Moteur4 m(g);
        EXPECT_TRUE(static_cast<bool>(g.montrePoigneeOrdinateur));
    }
    EXPECT_FALSE(static_cast<bool>(g.montrePoigneeOrdinateur));
}

} // namespace
} // namespace belvorix::testing
