/*
 * Tests of four-seat play: how JouePreneur4 and JoueDefense4 read the trick in progress into the
 * state's trick fields, seat the player relative to the taker, and re-run a decision tree whose
 * card is not in the hand. Each test builds a Table4, deals with Mains, sets the trick number and
 * opener through t.Pli, then calls an entry point and checks fields of t.g. Trees are swapped for
 * small functions that only write icartchoisie. ArbreScripte reads and writes the global gScript,
 * so every test resets it before the call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/table4.h"

namespace belvorix::testing {
namespace {

// Four hands of a trick in progress; seat 2 takes.
void Mains(Table4& t)
{
    // The seat tables of the tests below assume this taker at seat 2.
    t.g.ipreneur = 2;
    t.Main(1, {A(21), A(4), P(12), P(1), C(9), T(5)});
    t.Main(2, {A(18), A(6), P(13), C(8), K(2), K(1)});
    t.Main(3, {A(0), A(11), P(11), C(10), T(3), K(3)});
    t.Main(4, {A(15), P(9), C(12), C(2), T(6), K(4)});
}

TEST(EtatPli4, TheTrickAsTheFollowingSeatSeesIt)
{
    struct Cas {
        const char* nom;
        int ouvreur;
        std::vector<i16> pli;
        int siege;  // the seat about to play
        // relMaitre counts seats from the one about to play to the master's: seat 4 to play under
        // seat 3's card gives (3 - 4) mod 4 = 3.
        int couleur, points, rang, couleurMaitre, jMaitre, relMaitre;
    };
    const Cas cas[] = {
        {"trumps led, a discard, a higher trump", 1, {A(5), P(3), A(10)}, 4, Atout, 0, 10, Atout, 3, 3},
        {"10, king, then the petit trumping", 2, {C(10), C(14), A(1)}, 1, Coeur, 8, 1, Atout, 4, 3},
        {"Excuse led, third seat", 3, {A(0), T(5)}, 1, Trefle, 0, 5, Trefle, 4, 3},
        {"king, Excuse and the 21", 1, {P(14), A(0), A(21)}, 4, Pique, 8, 21, Atout, 3, 3},
        {"a lower card of the suit does not take over", 4, {K(9), K(3)}, 2, Carreau, 0, 9, Carreau, 4, 2},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Table4 t;
        Mains(t);
        t.g.ipli = 5;
        // An empty list only sets the opener; the cards already played are written straight into
        // trick 5.
        t.Pli(c.ouvreur, {});
        int p = 0;
        for (i16 carte : c.pli) t.g.tplis(++p, 5) = carte;
        // One past the last card played: three cards give position 4.
        t.g.iposition = static_cast<i16>(p + 1);
        t.g.ijoueur = static_cast<i16>(c.siege);
        if (c.siege == t.g.ipreneur)
            JouePreneur4(t.m);
        else
            JoueDefense4(t.m);
        EXPECT_EQ(t.g.icouldemandee, c.couleur);
        EXPECT_EQ(t.g.iptspli, c.points);
        EXPECT_EQ(t.g.irangmaitre, c.rang);
        EXPECT_EQ(t.g.icoulmaitre, c.couleurMaitre);
        EXPECT_EQ(t.g.ijmaitre, c.jMaitre);
        EXPECT_EQ(t.g.irelmaitre, c.relMaitre);
    }
}

// Expected values follow (2 - siege) mod 4 for relPreneur and (siege - 2) mod 4 for iobs: seat 3
// gives 3 and 1; the two partner indexes are the remaining ones of 1 to 3, in ascending order.
TEST(JoueDefense4, SeatsTheDefenderByWhereTheTakerSits)
{
    struct Cas {
        int siege, relPreneur, relPart1, relPart2, obs;
    };
    // Taker at seat 2.
    const Cas cas[] = {{3, 3, 1, 2, 1}, {4, 2, 1, 3, 2}, {1, 1, 2, 3, 3}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.siege);
        Table4 t;
        Mains(t);
        t.g.ipli = 3;
        t.Pli(c.siege, {});
        t.g.ijoueur = static_cast<i16>(c.siege);
        JoueDefense4(t.m);
        EXPECT_EQ(t.g.irelpreneur, c.relPreneur);
        EXPECT_EQ(t.g.irelpart1, c.relPart1);
        EXPECT_EQ(t.g.irelpart2, c.relPart2);
        EXPECT_EQ(t.g.iobs, c.obs);
        EXPECT_EQ(t.g.tordrejeu(0), c.siege);
        EXPECT_EQ(t.g.tordrejeu(c.relPreneur), 2);
    }
}

// A tree that plays from a script and notes the retry flag of each run.
struct Script {
    // Cards handed out one per run, in order.
    std::vector<i16> cartes;
    // iretente as seen by each run.
    std::vector<int> retentes;
};
Script gScript;

void ArbreScripte(Moteur4& m)
{
    // The count of earlier runs picks the card; once the script runs out the choice is 0.
    const std::size_t n = gScript.retentes.size();
    gScript.retentes.push_back(m.g.iretente);
    m.g.icartchoisie = n < gScript.cartes.size() ? gScript.cartes[n] : 0;
}

TEST(JouePreneur4, ACardNotInTheHandIsDecidedAgainThenReplacedByTheRuleCard)
{
    struct Cas {
        const char* nom;
        std::vector<i16> cartes;
        int appels;
        i16 attendu;
    };
    const Cas cas[] = {
        {"a card of the hand", {A(6)}, 1, A(6)},
        {"a played card, then a good one", {A(18), K(2)}, 2, K(2)},
        {"another seat's card twice", {A(21), A(21)}, 2, P(13)},
        {"no card at all", {}, 2, P(13)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Table4 t;
        Mains(t);
        // A negative slot marks the card as played, so picking it is rejected.
        t.g.tmains(2, 1) = -A(18);
        t.g.ipli = 4;
        t.Pli(2, {});
        t.g.ijoueur = 2;
        t.m.arbres.EnTete = ArbreScripte;
        gScript = {c.cartes, {}};
        JouePreneur4(t.m);
        EXPECT_EQ(t.g.icartchoisie, c.attendu);
        // At most two runs: the first with retry flag 0, the second with 1; after two bad picks
        // the result is P(13), as the cases expect.
        ASSERT_EQ(gScript.retentes.size(), static_cast<std::size_t>(c.appels));
        EXPECT_EQ(gScript.retentes[0], 0);
        if (c.appels == 2) {
            EXPECT_EQ(gScript.retentes[1], 1);
        }
        EXPECT_EQ(t.g.iretente, 0);
        EXPECT_EQ(t.g.iobs, 0);
    }
}

// Seat 2 has a single unplayed card, which is played without calling FournitDefense, yet the
// master and points still come from seat 1's lead.
TEST(JoueDefense4, TheLastTrickPlaysTheLastCardWithoutATreeButReadsTheTrick)
{
    Table4 t;
    t.g.ipreneur = 1;
    t.g.ipli = 18;
    t.Main(2, {-A(11), -P(11), K(3), -C(10), -T(3), -A(0)});
    t.Main(1, {-A(21), A(4)});
    t.Pli(1, {A(4)});
    t.g.ijoueur = 2;
    t.m.arbres.FournitDefense = ArbreScripte;
    gScript = {{A(11)}, {}};
    JoueDefense4(t.m);
    EXPECT_EQ(t.g.icartchoisie, K(3));
    EXPECT_TRUE(gScript.retentes.empty());
    EXPECT_EQ(t.g.icoulmaitre, Atout);
    EXPECT_EQ(t.g.irangmaitre, 4);
    EXPECT_EQ(t.g.ijmaitre, 1);
    EXPECT_EQ(t.g.iptspli, 0);

    // The taker on the last trick keeps his observer index.
    t.g.ijoueur = 1;
    // A stale observer index that JouePreneur4 must reset to 0.
    t.g.iobs = 4;
    t.Pli(1, {});
    JouePreneur4(t.m);
    EXPECT_EQ(t.g.icartchoisie, A(4));
    EXPECT_EQ(t.g.iobs, 0);
}

TEST(JoueDefense4, SecondAfterTheExcuseTheLeadTreeRunsBeforeTheFollowTree)
{
    Table4 t;
    Mains(t);
    t.g.ipli = 6;
    t.Pli(3, {A(0)});
    t.g.ijoueur = 4;
    t.g.icouldemandee = 0;
    // Static so the captureless lambdas can record the order; cleared because it outlives the
    // test.
    static std::vector<const char*> ordre;
    ordre.clear();
    t.m.arbres.EnTeteDefense = [](Moteur4& m) {
        ordre.push_back("lead");
        m.g.icouldemandee = Coeur;
        m.g.ijmaitre = 0;
        m.g.irelmaitre = 0;
    };
    t.m.arbres.FournitDefense = [](Moteur4& m) {
        // The follow tree calls EtatPli4 with the lead tree itself, so the lead tree's suit and
        // cleared master are the values checked after JoueDefense4 returns.
        EtatPli4(m, m.arbres.EnTeteDefense);
        ordre.push_back("follow");
        m.g.icartchoisie = C(12);
    };
    JoueDefense4(t.m);
    EXPECT_EQ(ordre, (std::vector<const char*>{"lead", "follow"}));
    EXPECT_EQ(t.g.icouldemandee, Coeur);
    EXPECT_EQ(t.g.irangmaitre, 0);
    EXPECT_EQ(t.g.ijmaitre, 0);
    EXPECT_EQ(t.g.icartchoisie, C(12));
}

} // namespace
} // namespace belvorix::testing
