/*
 * Unit tests for the four-player defender's predicates, which choose a suit to lead and decide
 * whether to trump, draw trumps, hunt the petit or play points. Each test builds a GameState,
 * seats it with Assoit, writes only the counters a predicate reads, then checks its answer.
 * Table-driven tests list Cas entries and hand them to Verifie, which gives each case a fresh
 * state. The suit choosers are also checked for what they leave in icouldemandee, not only for
 * what they return.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine4/defender.h"
#include "state/cards.h"
#include "tests/support/position4.h"

namespace belvorix {
namespace {

using namespace belvorix::testing;

// A defender at seat 2 with the taker at seat 2 + rT (wrapping): the taker
// at relative place rT, the fellow defenders as the card choice seats them.
void Assoit(GameState& g, int rT)
{
    // FixeGeometrie runs first so the seat and place fields written below are not overwritten by
    // it.
    FixeGeometrie(g, 4);
    g.ijoueur = 2;
    // Seats run 1 to 4 and wrap, so rT 1, 2 and 3 put the taker at seats 3, 4 and 1.
    g.ipreneur = static_cast<i16>((2 + rT - 1) % 4 + 1);
    // Play order starts at the defender: place 0 is seat 2, then seats 3, 4 and 1, so
    // tordrejeu(rT) is always ipreneur.
    for (int k = 0; k <= 3; ++k) g.tordrejeu(k) = static_cast<i16>((2 + k - 1) % 4 + 1);
    g.irelpreneur = static_cast<i16>(rT);
    // The two partner places are the two of 1 to 3 that rT leaves free. For example, rT 1 gives
    // partners at 2 and 3, and rT 3 gives partners at 1 and 2.
    g.irelpart1 = static_cast<i16>(rT == 1 ? 2 : 1);
    g.irelpart2 = static_cast<i16>(rT == 3 ? 2 : 3);
    // iobs is 3, 2 or 1 for rT 1, 2 or 3. Every test indexes the observation tables with it.
    g.iobs = static_cast<i16>(4 - rT);
    g.ipli = 5;
    // The defender opens trick 5 and is first to play, so a default state is a lead under a Garde
    // at level 4.
    g.touvreur(5) = 2;
    g.iouvreur = 2;
    g.iposition = 1;
    g.icontrat = Garde;
    g.iniveau = 4;
}

// One table row: a name printed on failure, the taker's relative place for Assoit, the setup
// applied after seating, and the expected answer.
struct Cas {
    std::string nom;
    int rT;
    std::function<void(GameState&)> pose;
    bool attendu;
};

// Only one-argument predicates fit this pointer, so an overloaded name such as PreneurImbattable4
// resolves to that form here.
void Verifie(const std::vector<Cas>& cas, bool (*predicat)(const GameState&))
{
    for (const Cas& c : cas) {
        // A fresh state per case keeps one case's setup from leaking into the next.
        GameState g;
        Assoit(g, c.rT);
        // The setup runs after Assoit, so a case can override any default, such as ijoueur or
        // icontrat.
        c.pose(g);
        EXPECT_EQ(predicat(g), c.attendu) << c.nom;
    }
}

// ---- The suit choosers ----

TEST(ChoisitCouleur, MasterSuitsRecordTheLastOrTheRichest)
{
    GameState g;
    Assoit(g, 3);
    const int o = g.iobs;
    g.icouldemandee = 5;
    // With no master counted in any suit the chooser fails and leaves the previously requested
    // suit (5) as it was.
    EXPECT_FALSE(ChoisitCouleurMaitre4(g));
    EXPECT_EQ(g.icouldemandee, 5) << "a chooser that finds nothing and does not clear leaves the suit";
    g.nbmcoul(o, 2) = 1;
    g.nbmcoul(o, 3) = 2;
    // With masters in suits 2 and 3, the chooser records suit 3.
    EXPECT_TRUE(ChoisitCouleurMaitre4(g));
    EXPECT_EQ(g.icouldemandee, 3);

    // Masters are cleared from suits 2 and 3 so only suits 1 and 4 compete below.
    g.nbmcoul(o, 2) = g.nbmcoul(o, 3) = 0;
    g.nbmcoul(o, 1) = 2;
    g.nbmcoul(o, 4) = 2;
    EXPECT_TRUE(ChoisitCouleurPlusMaitres4(g));
    EXPECT_EQ(g.icouldemandee, 1) << "a tie goes to the lower suit";
    g.nbmcoul(o, 4) = 3;
    EXPECT_TRUE(ChoisitCouleurPlusMaitres4(g));
    EXPECT_EQ(g.icouldemandee, 4);
    // Marking suit 4 as already led drops it even though it has the most masters.
    g.nbentamecoul(o, 4) = 1;
    EXPECT_TRUE(ChoisitCouleurPlusMaitres4(g));
    EXPECT_EQ(g.icouldemandee, 1) << "a suit led already does not count";
    g.nbentamecoul(o, 1) = 1;
    // Once both candidate suits are marked as led, nothing is left to choose.
    EXPECT_FALSE(ChoisitCouleurPlusMaitres4(g));
    EXPECT_EQ(g.icouldemandee, 0) << "it clears the suit first";
}

TEST(ChoisitCouleur, ShortSuitSkipsALoneMasterTheTakerCanOutlast)
{
    GameState g;
    // rT 1 puts the taker at relative place 1, which is the T used to index the taker's counts
    // below.
    Assoit(g, 1);
    const int o = g.iobs, T = 1;
    g.nbmcoul(o, 1) = 2;
    g.nbdcoul(o, 1) = 5;
    g.nbmcoul(o, 2) = 1;
    g.nbdcoul(o, 2) = 3;
    g.nbmaxcoul(o, 2, T) = 3;
    // Suit 1 has 2 masters and 5 cards out. Suit 2 has 1 master and 3 out, but the taker may hold
    // up to 3 of them, so suit 1 is chosen.
    EXPECT_TRUE(ChoisitCouleurCourte4(g));
    EXPECT_EQ(g.icouldemandee, 1) << "one master of hearts against three hearts of the taker";
    // When the taker can hold at most one heart, the single master is enough and the suit with
    // fewer cards out wins.
    g.nbmaxcoul(o, 2, T) = 1;
    EXPECT_TRUE(ChoisitCouleurCourte4(g));
    EXPECT_EQ(g.icouldemandee, 2) << "the fewest cards out";
    g.nbmcoul(o, 1) = g.nbmcoul(o, 2) = 0;
    // Seeding 3 shows that the failing call resets icouldemandee to 0 rather than leaving it.
    g.icouldemandee = 3;
    EXPECT_FALSE(ChoisitCouleurCourte4(g));
    EXPECT_EQ(g.icouldemandee, 0);
}

TEST(ChoisitCouleur, WithoutMasterStopsOnASuitAlreadyRecorded)
{
    // Clubs pass only the second pass: held without a master, the taker may
    // hold them, a partner may hold as high and has signalled them.
    auto pose = [](GameState& g) {
        Assoit(g, 3);
        const int o = g.iobs;
        // Clubs: two held and no master. The taker may hold two, up to the 12, while the partner
        // at place 1 may hold up to the 13.
        g.nbacoul(o, 3) = 2;
        g.nbmaxcoul(o, 3, 3) = 2;
        g.ncmax(o, 3, 3) = 12;
        g.ncmax(o, 3, 1) = 13;
        g.isignalcoul(o, 3, 2) = 1;
    };
    {
        GameState g;
        pose(g);
        // A non-zero suit left in icouldemandee blocks the second pass, so the call fails and the
        // value is kept.
        g.icouldemandee = 2;
        EXPECT_FALSE(ChoisitCouleurSansMaitre4(g)) << "no second pass over a suit left from before";
        EXPECT_EQ(g.icouldemandee, 2);
    }
    {
        GameState g;
        pose(g);
        g.icouldemandee = 0;
        EXPECT_TRUE(ChoisitCouleurSansMaitre4(g));
        EXPECT_EQ(g.icouldemandee, 3);
        g.icouldemandee = 0;
        g.isignalcoul(g.iobs, 3, 2) = 0;
        // Clearing the signal at index 2 makes the same clubs fail.
        EXPECT_FALSE(ChoisitCouleurSansMaitre4(g)) << "with the signals on, an unsignalled suit does not pass";
        // Setting ioption2 to 0 lets the unsignalled clubs pass again.
        g.ioption2 = 0;
        EXPECT_TRUE(ChoisitCouleurSansMaitre4(g));
    }
    {
        // A diamond the taker is void in, with higher diamonds out: the
        // first pass takes it whatever was recorded before.
        GameState g;
        pose(g);
        const int o = g.iobs;
        g.icouldemandee = 1;
        g.nbacoul(o, 4) = 1;
        // One diamond held, two higher diamonds out and no taker diamonds counted: this is the
        // first-pass case, which overrides the seeded suit 1.
        g.nbmdcoul(o, 4) = 2;
        EXPECT_TRUE(ChoisitCouleurSansMaitre4(g));
        EXPECT_EQ(g.icouldemandee, 4);
    }
}

// ---- Tests of the lead ----

TEST(DefenderLeadTests, TrumpLengthAndRace)
{
    auto troisAtouts = [](int haut) {
        return [haut](GameState& g) {
            const int o = g.iobs;
            // Trumps already led once, three trumps held, and the highest held set by haut. With
            // the taker next (rT 1) the 20 passes and the 19 does not.
            g.nbentameatout(o) = 1;
            g.NBATOUT(o) = 3;
            g.NPAMAX(o, 0) = static_cast<i16>(haut);
        };
    };
    Verifie({{"trumps led once, three up to the 20, taker next", 1, troisAtouts(20), true},
             {"the same up to the 19", 1, troisAtouts(19), false},
             {"taker last, three trumps", 3, troisAtouts(5), true},
             {"not led once, more trumps than the taker", 2, [](GameState& g) {
                  // With rT 2 the taker's trump bound is NBMAX(iobs, 2). Holding two trumps
                  // against at most one of his is expected to fail, while holding two against up
                  // to five is expected to pass.
                  g.NBATOUT(g.iobs) = 2;
                  g.NBMAX(g.iobs, 2) = 1;
              }, false},
             {"not led once, two trumps", 2, [](GameState& g) {
                  g.NBATOUT(g.iobs) = 2;
                  g.NBMAX(g.iobs, 2) = 5;
              }, true}},
            LongueurAtoutDefense4);

    // The 21 and the 20 against a taker with one trump at most, the 5 the
    // only trump he may hold: the 21 draws it and the 20 stays.
    auto course = [](GameState& g) {
        const int o = g.iobs;
        // Every trump is first set to -1, then the 21 and 20 are set to 1 and the 5 to 0. These
        // are the values the case comment reads as "placed" and "the taker's possible trump".
        for (int t = 1; t <= 21; ++t) g.IAT(o, t) = -1;
        g.IAT(o, 21) = g.IAT(o, 20) = 1;
        g.IAT(o, 5) = 0;
        g.NBATOUT(o) = 2;
        g.NBMAX(o, 3) = 1;
    };
    // The lambdas capture course by reference, which is valid because Verifie runs them before
    // course goes out of scope.
    Verifie({{"the 21 draws the taker's last trump", 3, course, true},
             {"two trumps of the taker and every partner out", 3, [&](GameState& g) {
                  course(g);
                  g.IAT(g.iobs, 4) = 0;
                  // Opening the 4 to the taker as well and raising his bound to 3 trumps makes the
                  // race fail.
                  g.NBMAX(g.iobs, 3) = 3;
              }, false},
             {"short against partners with trumps", 3, [&](GameState& g) {
                  course(g);
                  g.IAT(g.iobs, 4) = 0;
                  g.NBMAX(g.iobs, 3) = 3;
                  // Same as above, but the partner at place 1 may hold at most one trump, which
                  // makes the predicate true again.
                  g.NBMAX(g.iobs, 1) = 1;
              }, true}},
            GagneCourseAtout4);
}

TEST(DefenderLeadTests, SuitsHeldAtTheStrongLevels)
{
    // One master among two cards, two others may hold the suit, three cards
    // out, the Excuse gone, no trump out: d = 3 \ 2 = 1 = c.
    auto pose = [](GameState& g) {
        const int o = g.iobs;
        // Hearts (suit 1): 2 held, 1 master, 3 out, and the taker and the partner at place 1 may
        // each hold 2.
        g.nbacoul(o, 1) = 2;
        g.nbmcoul(o, 1) = 1;
        g.nbdcoul(o, 1) = 3;
        g.nbmaxcoul(o, 1, 1) = 2;
        g.nbmaxcoul(o, 1, 3) = 2;
        g.IAT(o, 0) = 3;
    };
    // Each row below changes one input of the pose above. The Excuse still out, trumps out, a
    // third holder, or level 2 each turn the answer false.
    Verifie({{"one master covers the share", 3, pose, true},
             {"the Excuse still out adds a card", 3, [&](GameState& g) {
                  pose(g);
                  g.IAT(g.iobs, 0) = 0;
              }, false},
             {"trumps out add a round", 3, [&](GameState& g) {
                  pose(g);
                  g.NBDATOUT(g.iobs) = 3;
              }, false},
             {"three holders of one card each", 3, [&](GameState& g) {
                  pose(g);
                  g.nbmaxcoul(g.iobs, 1, 2) = 1;
              }, false},
             {"at the low levels only all-master suits hold", 3, [&](GameState& g) {
                  pose(g);
                  g.iniveau = 2;
              }, false}},
            CouleursTenues4);
}

TEST(DefenderLeadTests, AggressivenessDoesNotColourTheUsersAdvice)
{
    // Eight trumps, nine settled: 8 - 3 + a > 5 only with a strong setting.
    auto pose = [](int siege) {
        return [siege](GameState& g) {
            g.ijoueur = static_cast<i16>(siege);
            g.iagressivite = 1;
            g.NBATOUT(g.iobs) = 8;
            g.NAT(g.iobs) = 9;
        };
    };
    // With the same cards, seat 2 is expected true and seat 3 false. The tests treat seat 3 as the
    // user's seat.
    Verifie({{"a computer seat", 3, pose(2), true}, {"the user's seat", 3, pose(3), false}}, AtoutsAgressifs4);
    Verifie({{"a computer seat, the taker surely short", 3, [](GameState& g) {
                  g.iagressivite = 1;
                  // Six trumps held against a taker holding between 7 and 9. Only the computer
                  // seat from Assoit (seat 2) is expected true.
                  g.NBATOUT(g.iobs) = 6;
                  g.NBMAX(g.iobs, 3) = 9;
                  g.NBMIN(g.iobs, 3) = 7;
              }, true},
             {"the user's seat", 3, [](GameState& g) {
                  g.ijoueur = 3;
                  g.iagressivite = 1;
                  g.NBATOUT(g.iobs) = 6;
                  g.NBMAX(g.iobs, 3) = 9;
                  g.NBMIN(g.iobs, 3) = 7;
              }, false},
             {"no trump at all", 3, [](GameState& g) { g.NBMIN(g.iobs, 3) = 0; }, false}},
            AtoutsContrePreneur4);
}

TEST(DefenderLeadTests, TheTrickHoldsNoPointsWhenLeading)
{
    // iptspli still holds the points of an earlier trick.
    auto pose = [](GameState& g) { g.iptspli = 4; };
    Verifie({{"leading", 3, pose, false},
             {"second after an Excuse lead", 3, [&](GameState& g) {
                  pose(g);
                  g.iposition = 2;
                  // Trick 5's first card sits in tplis(1, 5). An Excuse lead does not make the
                  // trick count as holding points.
                  g.tplis(1, 5) = kExcuse;
              }, false},
             {"following a king", 3, [&](GameState& g) {
                  pose(g);
                  g.iposition = 2;
                  g.tplis(1, 5) = Pi(14);
              }, true},
             {"the Excuse with a partner", 3, [&](GameState& g) { g.IPAT(g.iobs, 0) = -1; }, true},
             {"the Excuse with the taker, nothing on the trick", 3, [&](GameState& g) {
                  g.IPAT(g.iobs, 0) = -3;
              }, false}},
            ExcuseOuPoints4);
}

TEST(DefenderLeadTests, HighTrumpsAndThePetitNeverTested)
{
    auto atouts = [](std::vector<int> cartes) {
        return [cartes](GameState& g) {
            // Slots 1 to 18 of seat 2's hand are cleared first so only the listed cards remain.
            for (int k = 1; k <= 18; ++k) g.tmains(2, k) = 0;
            for (std::size_t k = 0; k < cartes.size(); ++k) g.tmains(2, static_cast<long>(k + 1)) = static_cast<i16>(cartes[k]);
            g.NBATOUT(g.iobs) = static_cast<i16>(cartes.size());
        };
    };
    // The row names match integer division: 46 / 3 = 15 and 23 / 3 = 7.
    Verifie({{"21, 20 and 5: average 15", 3, atouts({At(21), At(20), At(5)}), true},
             {"12, 11 and the Excuse: average 7", 3, atouts({At(12), At(11), Exc}), false}},
            AtoutsHauts4);
    GameState g;
    // With rT 2, -2 places the petit with the taker, yet TestPorteurPetit4 is expected false.
    Assoit(g, 2);
    g.IPAT(g.iobs, 1) = -2;
    g.IAT(g.iobs, 1) = -2;
    EXPECT_FALSE(TestPorteurPetit4(g));
}

TEST(DefenderLeadTests, TheTakersSuitFromHisLeads)
{
    // The taker (seat 1) led spades twice and hearts once before trick 5.
    auto pose = [](GameState& g) {
        Assoit(g, 3);
        g.ipreneur = 1;
        // Seat 1 opened tricks 1 to 3 with the 3 of spades, the 4 of hearts and the 5 of spades.
        // Seat 3 opened trick 4, so that lead is not the taker's.
        g.touvreur(1) = g.touvreur(2) = g.touvreur(3) = 1;
        g.tplis(1, 1) = Pi(3);
        g.tplis(1, 2) = Co(4);
        g.tplis(1, 3) = Pi(5);
        g.touvreur(4) = 3;
        g.tplis(1, 4) = Co(6);
        // The taker has 14 cards left, holding 2 to 5 spades.
        g.nbreste(g.iobs, 3) = 14;
        g.nbmaxcoul(g.iobs, 1, 3) = 5;
        g.nbmincoul(g.iobs, 1, 3) = 2;
        g.ioption1 = 0;
    };
    Verifie({{"nobody can follow the taker's spades", 3, pose, false},
             {"a partner may hold a spade above his", 3, [&](GameState& g) {
                  pose(g);
                  // A partner may hold up to the 13 of spades while the taker's highest is the 12.
                  g.npcmax(g.iobs, 1, 1) = 13;
                  g.npcmax(g.iobs, 1, 3) = 12;
              }, true},
             {"the taker holds only trumps", 3, [&](GameState& g) {
                  pose(g);
                  g.npcmax(g.iobs, 1, 1) = 13;
                  // If all 14 of the taker's remaining cards must be trumps, spades stop counting
                  // as his suit.
                  g.NBMIN(g.iobs, 3) = 14;
              }, false},
             {"no suit of his: a rich dog", 3, [](GameState& g) {
                  Assoit(g, 3);
                  g.ipreneur = 1;
                  g.nbreste(g.iobs, 3) = 14;
                  // With no leads from the taker to go on, the answer turns on the dog. A dog
                  // holding the 21 and the 3 is expected false, and one holding only the 3 is
                  // expected true.
                  g.tchien(1) = At(21);
                  g.tchien(2) = At(3);
                  g.ioption1 = 0;
              }, false},
             {"no suit of his: a poor dog", 3, [](GameState& g) {
                  Assoit(g, 3);
                  g.ipreneur = 1;
                  g.nbreste(g.iobs, 3) = 14;
                  g.tchien(1) = At(3);
              }, true}},
            CouleurPreneurSure4);
}

// ---- Tests of the follow ----

TEST(DefenderFollowTests, HonoursInTheSuitLed)
{
    auto pose = [](int n, std::vector<int> honneurs) {
        return [n, honneurs](GameState& g) {
            const int o = g.iobs;
            // Suit 2 is the suit led. Its highest held card is the 13, with one sure card and one
            // card above counted, and each listed rank is marked as held in ipct.
            g.icouldemandee = 2;
            g.nbacoul(o, 2) = static_cast<i16>(n);
            g.npcmax(o, 2, 0) = 13;
            g.nbsurcoul(o, 2) = 1;
            g.ncouldessus(o, 2) = 1;
            for (int r : honneurs) g.ipct(o, 2, r) = 1;
        };
    };
    Verifie({{"queen and jack among three", 3, pose(3, {13, 11}), true},
             {"the queen alone among three", 3, pose(3, {13}), false},
             {"the queen alone among three, garde sans, no sure card", 3, [&](GameState& g) {
                  pose(3, {13})(g);
                  g.icontrat = GardeSans;
                  g.nbsurcoul(g.iobs, 2) = 0;
              }, true},
             {"queen, knight and jack among four", 3, pose(4, {13, 12, 11}), true},
             {"a master held", 3, [&](GameState& g) {
                  pose(2, {13})(g);
                  // Holding a master in the suit turns the answer false even with the queen.
                  g.nbmcoul(g.iobs, 2) = 1;
              }, false}},
            HonneursDemandee4);
}

TEST(DefenderFollowTests, TakerCannotBeBeaten)
{
    // The taker holds three trumps and one spade; no partner has a trump.
    auto pose = [](GameState& g) {
        const int o = g.iobs;
        g.icouldemandee = 1;
        // The taker has 4 cards left, at least 3 of them trumps, and at most one spade, topped by
        // the 9.
        g.NBMIN(o, 3) = 3;
        g.nbreste(o, 3) = 4;
        g.ncmax(o, 1, 3) = 9;
        g.nbmaxcoul(o, 1, 3) = 1;
    };
    Verifie({{"leading: the first stage stands", 3, pose, true},
             {"trumps led", 3, [&](GameState& g) {
                  pose(g);
                  g.icouldemandee = 5;
              }, false},
             {"a partner may overtrump", 3, [&](GameState& g) {
                  pose(g);
                  // A partner at place 1 with up to 4 trumps, reaching the 20, can overtrump the
                  // taker.
                  g.NBMAX(g.iobs, 1) = 4;
                  g.NAMAX(g.iobs, 1) = 20;
              }, false},
             {"the taker leads and both followers are out of everything", 3, [&](GameState& g) {
                  pose(g);
                  // Seat 1 is the taker when rT is 3, so the taker opens trick 5. The followers
                  // marked -2 in both spades and trumps are expected to make the predicate false.
                  g.touvreur(5) = 1;  // tordrejeu(3)
                  g.idercoul(g.iobs, 1, 1) = -2;
                  g.idercoul(g.iobs, 1, 2) = -2;
                  g.ideratout(g.iobs, 1) = -2;
                  g.ideratout(g.iobs, 2) = -2;
              }, false}},
            PreneurImbattable4);
    // The lead asks it of the suit it is about to lead, not of a suit left
    // over from another trick.
    GameState g;
    Assoit(g, 3);
    pose(g);
    g.icouldemandee = 5;
    // With icouldemandee still 5, the two-argument form is judged on the suit passed in: spades
    // pass and suit 2 fails.
    EXPECT_TRUE(PreneurImbattable4(g, 1));
    EXPECT_FALSE(PreneurImbattable4(g, 2));
}

TEST(DefenderFollowTests, TrumpNowAndTheDog)
{
    Verifie({{"trumps led, five own, the taker three at most", 2, [](GameState& g) {
                  g.icouldemandee = 5;
                  g.NBATOUT(g.iobs) = 5;
                  // With rT 2 the taker's bound is index 2. Holding five trumps against at most
                  // three is expected true, but against five it is expected false.
                  g.NBMAX(g.iobs, 2) = 3;
                  g.nbreste(g.iobs, 2) = 10;
                  g.nbreste(g.iobs, 0) = 10;
              }, true},
             {"trumps led, five own, the taker five", 2, [](GameState& g) {
                  g.icouldemandee = 5;
                  g.NBATOUT(g.iobs) = 5;
                  g.NBMAX(g.iobs, 2) = 5;
                  g.nbreste(g.iobs, 2) = 10;
                  g.nbreste(g.iobs, 0) = 10;
              }, false}},
            CouperMaintenant4);

    // Whatever the dog and the cards, not with the taker playing just before.
    for (int contrat : {Garde, GardeSans})
        Verifie({{"taker before the observer", 3, [contrat](GameState& g) {
                      // contrat is captured by value, so each loop pass checks its own contract.
                      g.icontrat = static_cast<i16>(contrat);
                      g.icouldemandee = 1;
                      // The taker at seat 1 opens, so the observer at seat 2 plays right after
                      // him.
                      g.iouvreur = g.tordrejeu(3);
                      g.nbmcoul(g.iobs, 1) = 3;
                      g.iptspli = 6;
                      g.tchien(1) = Pi(12);
                  }, false}},
                DecisionSelonChien4);
}

TEST(DefenderFollowTests, PetitHunt)
{
    // No trump with a partner and none unplaced: the count gives nothing and
    // only a partner above the observer after the taker makes it true.
    auto pose = [](GameState& g) {
        const int o = g.iobs;
        // Every trump is placed with the taker through its negative relative place. Then the 18 is
        // set to 1, and the observer holds 4 trumps topped by the 18.
        for (int t = 1; t <= 21; ++t) g.IPAT(o, t) = -g.irelpreneur;
        g.IPAT(o, 18) = 1;
        g.NBATOUT(o) = 4;
        g.NAMAX(o, 0) = 18;
    };
    Verifie({{"taker next, partners below", 1, pose, false},
             {"taker next, a partner above", 1, [&](GameState& g) {
                  pose(g);
                  // With the taker at 1, a partner at place 3 plays after him and reaching the 20
                  // makes the hunt true.
                  g.NAMAX(g.iobs, 3) = 20;
              }, true},
             {"taker last, a partner above", 3, [&](GameState& g) {
                  pose(g);
                  // With the taker at 3, a partner at place 2 plays before him, so reaching the 20
                  // there does not count.
                  g.NAMAX(g.iobs, 2) = 20;
              }, false}},
            ChassePetit4);
}

TEST(DefenderFollowTests, PetitWithinReach)
{
    // The next player is presumed to hold the petit and to hold no trump
    // above the 12; the observer's highest is the 15.
    auto pose = [](GameState& g) {
        const int o = g.iobs;
        // The observer tops at the 15. With rT 1, -1 gives the petit to the taker at place 1,
        // whose highest is the 12.
        g.NPAMAX(o, 0) = 15;
        g.IPAT(o, 1) = -1;
        g.NPAMAX(o, 1) = 12;
    };
    Verifie({{"his highest below ours", 1, pose, true},
             {"his highest above ours", 1, [&](GameState& g) {
                  pose(g);
                  g.NPAMAX(g.iobs, 1) = 17;
              }, false},
             {"shown up to the 17, nothing unplaced from the 15 up", 1, [&](GameState& g) {
                  pose(g);
                  const int o = g.iobs;
                  // Here the petit is unplaced, but the taker announced it at the 17 and tops at
                  // the 18. Every trump from the 2 up is set to 3, which the case name reads as
                  // nothing unplaced from the 15 up.
                  g.IPAT(o, 1) = 0;
                  g.IPETITANNONCE(o, 1) = 1;
                  g.INIVPETITANNONCE(o, 1) = 17;
                  g.NPAMAX(o, 1) = 18;
                  for (int t = 2; t <= 21; ++t) g.IPAT(o, t) = 3;
              }, true}},
            PetitChezVoisinPrenable4);
}

} // namespace
} // namespace belvorix
