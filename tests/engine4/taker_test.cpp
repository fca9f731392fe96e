/*
 * Tests the four-player taker at three levels: whole card choices made through JouePreneur4 on an
 * engine wrapped round a Position4, the predicates its decision trees consult, and the single
 * plays that write icartchoisie. Every test is table-driven. Each case gets a fresh position or
 * state, a setup lambda, one call to the code under test, and a comparison tagged with the case
 * name. The whole-choice tests also read the Feuilles counters of the leaf reached, so they check
 * both which card was played and how it was reached. Position setups chain Main, Pli and Decide,
 * and some then patch GameState fields directly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine4/engine4.h"
#include "engine4/predicates.h"
#include "engine4/taker.h"
#include "tests/support/position4.h"

namespace belvorix {
namespace {

using namespace belvorix::testing;

// A position with the engine around it: the taker (seat 1) chooses through
// the card choice, so the trick state, the retry and the fallback are the
// game's own.
struct Partie {
    // Declared before m because members initialise in declaration order and m is built on p.g.
    Position4 p{1};
    Moteur4 m{p.g};

    // Makes the taker the player to move, runs the engine's taker play and returns the card it
    // left in icartchoisie, the fallback included.
    i16 Joue()
    {
        p.g.ijoueur = p.g.ipreneur;
        JouePreneur4(m);
        return p.g.icartchoisie;
    }
    std::string Feuille() const
    {
        // Derniere may give null when no leaf was recorded; the empty string then stands for no
        // leaf.
        const Feuilles::Compte* c = m.feuilles.Derniere();
        return c ? std::string(c->label) : std::string();
    }
};

// Opponents with a few cards each, so that they may hold what is out.
void Adversaires(Position4& p)
{
    // Each of seats 2 to 4 gets three cards, one of them a heart.
    p.Main(2, {Pi(1), Pi(2), Co(1)}).Main(3, {Tr(1), Tr(2), Co(4)}).Main(4, {Ca(1), Ca(2), Co(6)});
}

// One whole-choice case: pose builds the position on a fresh Partie and attendu is the card Joue
// must return.
struct CasCarte {
    std::string nom;
    std::function<void(Position4&)> pose;
    int attendu;
};

// Fourteen cards headed by the eight trumps 21 down to 14, trick 5 with the slam announced.
// plisGagnes counts the taker's tricks before it: 4 means all four earlier tricks were won, 3
// means one was lost.
void HuitAtoutsMaitres(Position4& p, int plisGagnes)
{
    p.Main(1, {At(21), At(20), At(19), At(18), At(17), At(16), At(15), At(14), Pi(14), Pi(13), Co(14), Co(13), Tr(14),
               Ca(14)});
    Adversaires(p);
    p.Pli(5, 1);
    p.g.ichelem = 1;
    p.g.nbplispreneur = static_cast<i16>(plisGagnes);
    p.Decide(1);
}

// Trick 17, taker to lead with the Excuse and a small heart. plisGagnes 16 means every earlier
// trick was won, 15 means one was lost.
void ExcuseAuDixSeptieme(Position4& p, int plisGagnes)
{
    p.Main(1, {Exc, Co(5)}).Main(2, {Co(13), Pi(3)}).Main(3, {Co(12), Tr(3)}).Main(4, {Co(11), Ca(3)});
    p.Pli(17, 1);
    p.g.nbplispreneur = static_cast<i16>(plisGagnes);
    p.Decide(1);
}

// Trumps 1 to 19 are marked fallen among the three opponents, so with the 21, 20 and Excuse in
// hand no trump is out. At trick 10, 9 tricks won means none lost and 8 means one lost.
void QueDesAtouts(Position4& p, int plisGagnes)
{
    p.Main(1, {At(21), At(20), Exc});
    p.Tombees(2, {At(1), At(2), At(3), At(4), At(5), At(6), At(7)});
    p.Tombees(3, {At(8), At(9), At(10), At(11), At(12), At(13)});
    p.Tombees(4, {At(14), At(15), At(16), At(17), At(18), At(19)});
    Adversaires(p);
    p.Pli(10, 1);
    p.g.nbplispreneur = static_cast<i16>(plisGagnes);
    p.Decide(1);
}

// Seat 2 opens trick 17 with the cards in pli before the taker follows. Each opponent holds a
// single spade.
void DixSeptiemeEnSuite(Position4& p, const std::vector<int>& main, const std::vector<int>& pli)
{
    p.Main(1, main).Main(2, {Pi(2)}).Main(3, {Pi(3)}).Main(4, {Pi(4)});
    p.Pli(17, 2, pli).Decide(1);
}

TEST(TakerTrees, CardsThePositionsPin)
{
    const std::vector<CasCarte> cas = {
        {"trick 1, slam announced: the highest card",
         [](Position4& p) {
             p.Main(1, {Co(14), Pi(1), At(5), At(21), Exc, Tr(3)});
             Adversaires(p);
             p.Pli(1, 1);
             p.g.ichelem = 1;
             p.Decide(1);
         },
         At(21)},
        {"slam with every trick won: the highest card", [](Position4& p) { HuitAtoutsMaitres(p, 4); }, At(21)},
        {"slam with a trick lost: the lowest master trump", [](Position4& p) { HuitAtoutsMaitres(p, 3); }, At(14)},
        {"trick 17, a trick lost, Excuse held: the Excuse", [](Position4& p) { ExcuseAuDixSeptieme(p, 15); }, Exc},
        {"trick 17, every trick won: the leaf's card", [](Position4& p) { ExcuseAuDixSeptieme(p, 16); }, Co(5)},
        {"only trumps, none out, a trick lost: the Excuse", [](Position4& p) { QueDesAtouts(p, 8); }, Exc},
        {"only trumps, none out, every trick won: the highest", [](Position4& p) { QueDesAtouts(p, 9); }, At(21)},
        {"follow on trick 17 with the Excuse, no petit: the Excuse",
         [](Position4& p) { DixSeptiemeEnSuite(p, {Exc, Co(3)}, {Co(10), Co(12), At(5)}); }, Exc},
        {"follow on trick 17, petit and Excuse, nobody trumps: the petit",
         [](Position4& p) { DixSeptiemeEnSuite(p, {Exc, At(1)}, {Pi(5), Pi(7), Pi(9)}); }, At(1)},
        {"follow on trick 17, petit and Excuse, trick trumped: the Excuse",
         [](Position4& p) { DixSeptiemeEnSuite(p, {Exc, At(1)}, {Pi(5), At(7), Pi(9)}); }, Exc},
        {"follow on trick 17, petit and Excuse, trumps led: the Excuse",
         [](Position4& p) { DixSeptiemeEnSuite(p, {Exc, At(1)}, {At(5), At(7), At(9)}); }, Exc},
        {"follow on trick 17, petit and Excuse, no trump out: the Excuse",
         [](Position4& p) {
             p.Tombees(2, {At(2), At(3), At(4), At(5), At(6), At(7), At(8), At(9), At(10), At(11)});
             p.Tombees(3, {At(12), At(13), At(14), At(15), At(16), At(17), At(18), At(19), At(20), At(21)});
             DixSeptiemeEnSuite(p, {Exc, At(1)}, {Pi(5), Pi(7), Pi(9)});
         },
         Exc},
        {"a single card of the suit led is forced",
         [](Position4& p) {
             p.Main(1, {Pi(3), Co(2), Co(9), At(4), At(17)}).Main(2, {Pi(2)}).Main(3, {Pi(4)}).Main(4, {Pi(6)});
             p.Pli(6, 2, {Pi(5), Pi(7), Pi(9)}).Decide(1);
         },
         Pi(3)},
        {"void without trumps: no honour discarded",
         [](Position4& p) {
             p.Main(1, {Co(14), Co(2), Tr(13), Tr(1)}).Main(2, {Pi(2)}).Main(3, {Pi(4)}).Main(4, {Pi(6)});
             p.Pli(6, 2, {Pi(5), Pi(7), Pi(9)}).Decide(1);
         },
         Co(2)},
    };
    // A new Partie per case keeps leaf counters and state from carrying over between cases.
    for (const CasCarte& c : cas) {
        Partie partie;
        c.pose(partie.p);
        EXPECT_EQ(partie.Joue(), c.attendu) << c.nom;
        const Feuilles::Compte* f = partie.m.feuilles.Derniere();
        ASSERT_NE(f, nullptr) << c.nom;
        // horsMain counts a leaf whose card was not in the hand, as AMissIsChargedToItsLeaf shows.
        // The sum must be zero, so the card checked above came from the leaf itself and not from
        // the fallback.
        EXPECT_EQ(f->sansCarte + f->horsMain, 0) << c.nom;
    }
}

// Pi(3) is the taker's only spade, so the choice is forced. A table of one entry shows no other
// leaf of the follow tree was tried.
TEST(TakerTrees, AForcedCardRunsNoTestOfTheFollowTree)
{
    Partie partie;
    partie.p.Main(1, {Pi(3), Co(2), At(4), At(17)}).Main(2, {Pi(2)}).Main(3, {Pi(4)}).Main(4, {Pi(6)});
    partie.p.Pli(6, 2, {Pi(5), Pi(7), Pi(9)}).Decide(1);
    EXPECT_EQ(partie.Joue(), Pi(3));
    EXPECT_EQ(partie.Feuille(), "follow: forced card");
    EXPECT_EQ(partie.m.feuilles.Table().size(), 1u);
}

// After an Excuse lead the taker second decides as if he led, then follows
// in the suit the last writer left: a follow play that chooses only while
// nothing is chosen keeps the lead tree's card, one that replaces does not.
TEST(TakerTrees, AfterAnExcuseLeadTheLeadCardStandsOnlyUnderAPlayThatWaits)
{
    // Twelve-card hand, trick 6 opened by seat 4 with the Excuse. icouldemandee and icoulmaitre
    // are written after Decide so the values an earlier trick left stay in place for the follow.
    auto pose = [](Position4& p, const std::vector<int>& coeurs) {
        std::vector<int> main = {At(8), At(6), Pi(14), Pi(13), Pi(12), Pi(11), Pi(10), Pi(9), Tr(5), Ca(3)};
        main.insert(main.end(), coeurs.begin(), coeurs.end());
        p.Main(1, main);
        Adversaires(p);
        p.Pli(6, 4, {Exc}).Decide(1);
        p.g.icouldemandee = 2;  // left by an earlier heart trick
        p.g.icoulmaitre = 5;
    };
    // The lead tree alone, on the same position.
    auto entame = [&](const std::vector<int>& coeurs) {
        Partie partie;
        pose(partie.p, coeurs);
        GameState& g = partie.p.g;
        Feuilles f;
        EnTete4(g, f, [&](GameState&, i16& bouts, i16& points) {
            i16 enchere = 0;
            Enchere4(partie.m, bouts, points, enchere, 1);
        });
        return g.icartchoisie;
    };

    // Small hearts, none a master: follow low, which waits for no card.
    {
        // With only low hearts, the full play must return the lead tree's spade, and the leaf
        // reached must be the one that takes the lowest card of the suit.
        const i16 seule = entame({Co(3), Co(2)});
        EXPECT_TRUE(seule >= Pi(1) && seule <= Pi(14)) << "the lead tree opens the spades: " << seule;
        Partie partie;
        pose(partie.p, {Co(3), Co(2)});
        EXPECT_EQ(partie.Joue(), seule);
        EXPECT_EQ(partie.Feuille(), "follow suit: lowest of the suit");
    }
    // The master heart: the highest of the suit replaces the lead card.
    {
        // With the heart ace held, the follow leaf overwrites the lead card, so the result differs
        // from what the lead tree picked alone.
        const i16 seule = entame({Co(14), Co(2)});
        Partie partie;
        pose(partie.p, {Co(14), Co(2)});
        EXPECT_EQ(partie.Joue(), Co(14));
        EXPECT_EQ(partie.Feuille(), "follow suit, master held: highest of the suit");
        EXPECT_NE(seule, Co(14));
    }
}

// A leaf whose card is not in the hand is charged with it and the fallback
// card is played: the knowledge says the taker still holds the Excuse.
TEST(TakerTrees, AMissIsChargedToItsLeaf)
{
    Partie partie;
    QueDesAtouts(partie.p, 8);
    partie.p.Main(1, {});
    GameState& g = partie.p.g;
    // The Excuse went in an earlier trick, but the taker's knowledge missed it.
    for (int k = 1; k <= 18; ++k)
        if (g.tmains(1, k) == Exc) g.tmains(1, k) = -Exc;
    // The leaf offers the Excuse, which is not in the hand, so the fallback must pick one of the
    // two trumps still held.
    const i16 carte = partie.Joue();
    EXPECT_NE(carte, Exc);
    EXPECT_TRUE(carte == At(21) || carte == At(20));
    // Cherche finds the leaf by its label. It was reached once, charged once with a card outside
    // the hand, and that single miss is its only fault.
    const Feuilles::Compte* f = partie.m.feuilles.Cherche("lead, only trumps, a trick lost: Excuse");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->atteinte, 1);
    EXPECT_EQ(f->horsMain, 1);
    EXPECT_EQ(f->Fautes(), 1);
}

// ---- The taker's tests at the edges their rules name ----

struct CasTest {
    // One predicate case: pose adjusts the baseline state from Preneur, test calls the predicate,
    // attendu is its expected answer.
    std::string nom;
    std::function<void(GameState&)> pose;
    std::function<bool(GameState&)> test;
    bool attendu;
};

// Baseline every predicate case starts from: taker in seat 1 to play, seats 1 to 4 in order, trick
// 5 opened by seat 1, with fixed contract and level that cases override.
void Preneur(GameState& g)
{
    g.ipreneur = 1;
    g.ijoueur = 1;
    for (int k = 0; k <= 3; ++k) g.tordrejeu(k) = static_cast<i16>(k + 1);
    g.iobs = 0;
    g.ipli = 5;
    g.touvreur(5) = 1;
    g.iposition = 1;
    g.icontrat = 2;
    g.iniveau = 4;
}

// Builds an evaluation callback that ignores the state and reports fixed oudlers and points, so
// MainAffaiblie4 can be probed at exact thresholds.
EvaluationMain4 Evalue(int bouts, int points)
{
    return [=](GameState&, i16& b, i16& p) {
        b = static_cast<i16>(bouts);
        p = static_cast<i16>(points);
    };
}

std::function<bool(GameState&)> Affaiblie(int bouts, int points)
{
    return [=](GameState& g) { return MainAffaiblie4(g, Evalue(bouts, points)); };
}

// Spreads n sure tricks over suit 1, suit 3 and one sure trump so they total n. For n = 13 that is
// 6 + 6 + 1, for n = 14 it is 7 + 6 + 1.
void SursDe(GameState& g, int n)
{
    g.iniveau = 2;
    g.nbsurcoul(0, 1) = static_cast<i16>(n / 2);
    g.nbsurcoul(0, 3) = static_cast<i16>(n - n / 2 - 1);
    g.nbsuratout(0) = 1;
}

TEST(TakerTests, EdgesOfTheRules)
{
    auto rien = [](GameState&) {};
    auto contrat = [](GameState& g) { return AssezDePlisContrat4(g); };
    auto dehors = [](GameState& g) { return AtoutsDehors4(g); };
    auto surcoupe = [](GameState& g) { return SurcoupeSure4(g); };
    auto connus = [](GameState& g) { return AtoutsAdverseConnus4(g); };
    // Cases come in pairs straddling one limit. One oudler is weakened at 59 points but not at 60,
    // none at 64 but not 65, and 13 sure tricks at trick 1 are not enough where 14 are.
    const std::vector<CasTest> cas = {
        {"one oudler, 60 points", rien, Affaiblie(1, 60), false},
        {"one oudler, 59 points", rien, Affaiblie(1, 59), true},
        {"no oudler, 64 points", rien, Affaiblie(0, 64), true},
        {"no oudler, 65 points", rien, Affaiblie(0, 65), false},
        {"two oudlers, 54 points", rien, Affaiblie(2, 54), true},
        {"three oudlers, 55 points", rien, Affaiblie(3, 55), false},
        {"level 2, trick 1, 13 sure", [](GameState& g) { SursDe(g, 13); g.ipli = 1; }, contrat, false},
        {"level 2, trick 1, 14 sure", [](GameState& g) { SursDe(g, 14); g.ipli = 1; }, contrat, true},
        {"level 2, trick 18, nothing sure", [](GameState& g) { g.iniveau = 2; g.ipli = 18; }, contrat, false},
        {"level 2, trick 18, one sure trump", [](GameState& g) {
             g.iniveau = 2;
             g.ipli = 18;
             g.nbsuratout(0) = 1;
         }, contrat, true},
        {"one trump out, the Excuse", [](GameState& g) { g.NBDATOUT(0) = 1; }, dehors, false},
        {"one trump out, a real one", [](GameState& g) {
             g.NBDATOUT(0) = 1;
             g.IPAT(0, 0) = 3;
         }, dehors, true},
        {"two out", [](GameState& g) { g.NBDATOUT(0) = 2; }, dehors, true},
        {"a master trump and a card already chosen", [](GameState& g) {
             g.NBMATOUT(0) = 1;
             g.icartchoisie = Pi(1);
         }, surcoupe, true},
        {"no master trump", [](GameState& g) { g.icartchoisie = Pi(1); }, surcoupe, false},
        {"an opponent known to hold as many trumps, garde", [](GameState& g) {
             g.NBATOUT(0) = 2;
             g.NBMIN(0, 2) = 3;
             g.IAT(0, 20) = g.IAT(0, 19) = -2;
         }, connus, true},
        {"the same at garde sans", [](GameState& g) {
             g.NBATOUT(0) = 2;
             g.NBMIN(0, 2) = 3;
             g.IAT(0, 20) = g.IAT(0, 19) = -2;
             g.icontrat = 3;
         }, connus, false},
        {"the same at garde contre, following", [](GameState& g) {
             g.NBATOUT(0) = 2;
             g.NBMIN(0, 2) = 3;
             g.iposition = 2;
             g.irelmaitre = 2;
             g.icontrat = 4;
         }, connus, false},
        {"every trick left to win, at level 2", [](GameState& g) { g.iniveau = 2; }, ToutEstMaitre4, false},
    };
    // Fresh GameState per case, so only Preneur and the case's own setup shape what the predicate
    // sees.
    for (const CasTest& c : cas) {
        GameState g;
        Preneur(g);
        c.pose(g);
        EXPECT_EQ(c.test(g), c.attendu) << c.nom;
    }
}

// Eight master trumps against thirteen out: the taker controls and can draw
// them, but his masters alone do not cover every trump out.
TEST(TakerTests, TrumpCountsOnAClearHand)
{
    Position4 p(1);
    p.Main(1, {At(21), At(20), At(19), At(18), At(17), At(16), At(15), At(14), Pi(14), Pi(13), Co(14), Co(13), Tr(14),
               Ca(14)});
    Adversaires(p);
    p.Pli(5, 1).Decide(1);
    EXPECT_TRUE(ControleAtout4(p.g));
    EXPECT_TRUE(PeutPurgerAtouts4(p.g));
    EXPECT_FALSE(AtoutsMaitresCouvrent4(p.g));
    EXPECT_FALSE(AtoutsSursInsuffisants4(p.g));
    EXPECT_FALSE(CouleurCoupable4(p.g));
    // An opponent void in spades may trump the taker's master spades.
    p.Vide(1, 1);
    EXPECT_TRUE(CouleurCoupable4(p.g));
}

// ---- The plays at the edges their rules name ----

struct CasAction {
    std::string nom;
    std::function<void(Position4&)> pose;
    std::function<void(GameState&)> action;
    int avant;  // icartchoisie before the play
    int attendu;
};

// Seat 2 opens trick 6 with the three cards in pli, the taker plays fourth, and each opponent
// keeps two cards. EtatPli runs last, after Decide.
void Suivi(Position4& p, const std::vector<int>& main, const std::vector<int>& pli)
{
    p.Main(1, main).Main(2, {Pi(2), Co(1)}).Main(3, {Pi(4), Co(3)}).Main(4, {Pi(6), Tr(4)});
    p.Pli(6, 2, pli).Decide(1).EtatPli();
}

// The taker leads trick 6 against the three-card opponents.
void Mene(Position4& p, const std::vector<int>& main)
{
    p.Main(1, main);
    Adversaires(p);
    p.Pli(6, 1).Decide(1);
}

TEST(TakerPlays, EdgesOfTheRules)
{
    // For the overtrump plays the highest trump on the table is the 16. From 20 and 18 the lowest
    // above it is the 18, from 20 and 17 just overtrumping gives the 17, and from 21, 20 and 18
    // trumping last gives the 18.
    const std::vector<CasAction> cas = {
        {"overtrump the bar: no trump above it", [](Position4& p) { Suivi(p, {At(10), At(3), Co(2)}, {At(15), At(16), At(4)}); },
         CoupeAuDessus4, 0, 0},
        {"overtrump the bar: the lowest above it", [](Position4& p) { Suivi(p, {At(20), At(18), At(3)}, {At(15), At(16), At(4)}); },
         CoupeAuDessus4, 0, At(18)},
        {"trump lead with no trump above the petit writes none",
         [](Position4& p) { Mene(p, {At(1), Exc, Pi(3)}); }, EntameAtout4, Pi(3), 0},
        {"lowest master trump without a master writes nothing",
         [](Position4& p) { Mene(p, {At(10), Pi(3)}); }, JoueMaitreLePlusBas4, Pi(3), Pi(3)},
        {"opening a suit with no plain card chooses none",
         [](Position4& p) { Mene(p, {At(10), At(4), Exc}); }, [](GameState& g) { OuvreCouleur4(g, 0); }, 0, 0},
        {"the long suit with no plain card chooses none",
         [](Position4& p) { Mene(p, {At(10), At(4), Exc}); }, EntameLongue4, 0, 0},
        {"discard without honour never a trump",
         [](Position4& p) { Suivi(p, {At(5), Exc}, {Tr(5), Tr(7), Tr(9)}); }, DefausseSansHonneur4, 0, 0},
        {"discard without honour: the small card beside the king",
         [](Position4& p) { Suivi(p, {At(5), Exc, Co(14), Co(2)}, {Tr(5), Tr(7), Tr(9)}); }, DefausseSansHonneur4, 0, Co(2)},
        {"last, the Excuse and a master of the suit led: the Excuse",
         [](Position4& p) { Suivi(p, {Exc, Co(14), At(5)}, {Co(5), Co(7), Co(9)}); }, FournitCouleurPreneur4, 0, Exc},
        {"last, the Excuse and a small card of the suit led: the Excuse",
         [](Position4& p) { Suivi(p, {Exc, Co(4), At(5)}, {Co(5), Co(7), Co(9)}); }, FournitCouleurPreneur4, 0, Exc},
        {"middle trump of two, no petit: the lower",
         [](Position4& p) { Suivi(p, {At(12), At(6), Pi(3)}, {Co(5), Co(7), Co(9)}); }, JoueAtoutMoyen4, 0, At(6)},
        {"middle trump of one and the Excuse: that trump",
         [](Position4& p) { Suivi(p, {At(12), Exc, Pi(3)}, {Co(5), Co(7), Co(9)}); }, JoueAtoutMoyen4, 0, At(12)},
        {"the Excuse replaces a card chosen", [](Position4& p) { Mene(p, {Exc, Pi(3)}); }, JoueExcuse4, Pi(3), Exc},
        {"the highest card waits for none chosen", [](Position4& p) { Mene(p, {Exc, Pi(3)}); }, JouePlusHaute4, Pi(3),
         Pi(3)},
        {"the cheapest discard from the bottom",
         [](Position4& p) { Suivi(p, {Co(14), Co(13), Co(1), Tr(12)}, {At(5), At(7), At(9)}); }, DefausseMoinsChere4, 0, Co(1)},
        {"just overtrump", [](Position4& p) { Suivi(p, {At(20), At(17), At(3)}, {At(15), At(16), At(4)}); }, CoupeJuste4, 0,
         At(17)},
        {"overtrump by the second of three above",
         [](Position4& p) { Suivi(p, {At(21), At(20), At(18), At(17), At(3)}, {At(15), At(16), At(4)}); }, SurcoupeDeuxieme4,
         0, At(20)},
        {"trump by position, last: the highest of those above",
         [](Position4& p) { Suivi(p, {At(21), At(20), At(18), At(3)}, {At(15), At(16), At(4)}); }, CoupeSelonPosition4, 0,
         At(18)},
    };
    for (const CasAction& c : cas) {
        Position4 p(1);
        c.pose(p);
        // Written after the setup so the play starts from the case's own prior choice.
        p.g.icartchoisie = static_cast<i16>(c.avant);
        c.action(p.g);
        EXPECT_EQ(p.g.icartchoisie, c.attendu) << c.nom;
    }
}

} // namespace
} // namespace belvorix
