// The card actions at the leaves of the five-player trees and the two
// discards, each on a small position set up by hand.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "tests/engine5/position5.h"

namespace belvorix::testing::cinq {
namespace {

// Seat 3 decides, seat 1 takes: observer 2, the taker at relative 3.
struct Cas {
    std::string nom;
    std::vector<i16> main;
    // Optional setup run after the hand is held and before the action; a null pose is skipped.
    std::function<void(Position5&)> pose;
    // The choice under test; it gets only the GameState and must leave its pick in icartchoisie.
    std::function<void(GameState&)> action;
    i16 attendu;
};

// Runs each case on a fresh Position5, so neither cards nor counters set by one case reach the
// next. The order is fixed: the hand first, then the pose, which may preset a choice, fill the
// trick or set counters on top of it, then the action. Only icartchoisie is compared, and 0 there
// means no card was chosen.
void Verifie(const std::vector<Cas>& cas)
{
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Position5 t(1, 3);
        t.Tient(c.main);
        if (c.pose) c.pose(t);
        c.action(t.g);
        EXPECT_EQ(t.g.icartchoisie, c.attendu);
    }
}

TEST(Actions5, HighestLowestAndMiddleTrumps)
{
    const int O = 2;
    Verifie({
        {"the highest card replaces a choice", {A(9), P(3)}, [](Position5& t) { t.g.icartchoisie = P(3); },
         EntamePlusHaute5, A(9)},
        {"the highest card held keeps a choice", {A(9), P(3)}, [](Position5& t) { t.g.icartchoisie = P(3); },
         JouePlusHaute5, P(3)},
        {"low trump: the petit and the Excuse alone give the petit", {A(1), A(0), P(3)}, nullptr, JoueBasAtout5, A(1)},
        {"low trump: the petit alone gives nothing", {A(1), P(3)}, nullptr, JoueBasAtout5, 0},
        {"low trump: the lowest above the petit", {A(15), A(7), A(1), P(3)}, nullptr, JoueBasAtout5, A(7)},
        {"low trump: masters for every trump out, second to play: the top",
         {A(21), A(20), A(7), P(3)},
         [O](Position5& t) {
             // The comma operator sets the three observer counters in one statement. With one
             // spade already on the trick the decider plays second, and the expected card is the
             // top trump A(21). The next case keeps the counters and changes only the cards played
             // before him.
             t.g.NBMATOUT(O) = 2, t.g.NBDATOUT(O) = 1, t.g.nbsuratout(O) = 2;
             t.Suit({P(5)});
         },
         JoueBasAtout5, A(21)},
        {"low trump: the same from fourth place",
         {A(21), A(20), A(7), P(3)},
         [O](Position5& t) {
             t.g.NBMATOUT(O) = 2, t.g.NBDATOUT(O) = 1, t.g.nbsuratout(O) = 2;
             // Three cards ahead of him make the decider fourth to play, and the expected card
             // drops to A(7), the lowest he holds.
             t.Suit({P(5), P(6), P(7)});
         },
         JoueBasAtout5, A(7)},
        {"middle trump: the Excuse and one trump, no master", {A(0), A(9), P(3)}, nullptr, JoueAtoutMoyen5, A(9)},
        {"middle trump: five trumps give the second", {A(18), A(14), A(9), A(6), A(4)},
         [O](Position5& t) { t.g.NBMATOUT(O) = 1; }, JoueAtoutMoyen5, A(14)},
    });
}

TEST(Actions5, TrumpsAboveTheBest)
{
    const int O = 2;
    // Spades led by seat 1, trumped with the 8 or 10; seats 4 and 5 to come.
    auto coupe = [](int rang) {
        // The spade lead and the trump go onto the trick, and the led suit, the winning suit and
        // the winning rank are written by hand to match them.
        return [rang](Position5& t) {
            t.Suit({P(5), static_cast<i16>(A(rang))});
            t.g.icouldemandee = Pique, t.g.icoulmaitre = Atout, t.g.irangmaitre = static_cast<i16>(rang);
        };
    };
    auto dernier = [](int rang) {
        return [rang](Position5& t) {
            // Four cards already played leave the decider last. With the 8 winning and 20, 14, 9
            // in hand the expected card is the 9, where coupe(8), with two cards played, expects
            // the 14.
            t.Suit({P(5), P(6), P(7), static_cast<i16>(A(rang))});
            t.g.icouldemandee = Pique, t.g.icoulmaitre = Atout, t.g.irangmaitre = static_cast<i16>(rang);
        };
    };
    // Seat 4 (relative 1) is void in spades and may overruff up to `menace`.
    auto fenetre = [coupe, O](int menace) {
        // Worked: over the 10, with 21, 15, 12, 6 in hand and a threat of 13, the 15 is expected
        // as the lowest above 13. At 16 the expected card is still the 15, now the highest below
        // the 21.
        return [coupe, menace, O](Position5& t) {
            coupe(10)(t);
            t.g.nbmaxcoul(O, Pique, 1) = 0;
            t.g.NPAMAX(O, 1) = static_cast<i16>(menace);
        };
    };
    // Binds relative seat 1, the seat given the window, so the call fits the one-argument action
    // of Cas.
    auto coupeFenetre = [](GameState& g) { CoupeFenetre5(g, 1); };
    Verifie({
        {"by position, playing last: the lowest that beats", {A(20), A(14), A(9)}, dernier(8), CoupeSelonPosition5,
         A(9)},
        {"by position, playing earlier: the middle one", {A(20), A(14), A(9)}, coupe(8), CoupeSelonPosition5, A(14)},
        {"window over a threat of 13", {A(21), A(15), A(12), A(6)}, fenetre(13), coupeFenetre, A(15)},
        {"window, the threat at 16: the highest under the top", {A(21), A(15), A(12), A(6)}, fenetre(16), coupeFenetre,
         A(15)},
        {"window, only the 21 beats", {A(21), A(6), A(3)}, fenetre(13), coupeFenetre, A(21)},
        {"just above the best", {A(21), A(15), A(12), A(6)}, coupe(10), CoupeJuste5, A(12)},
    });
}

TEST(Actions5, CardsOfTheSuitLed)
{
    const int O = 2;
    auto pique = [](int rang) {
        return [rang](Position5& t) {
            t.Suit({static_cast<i16>(P(rang))});
            t.g.icouldemandee = Pique, t.g.icoulmaitre = Pique, t.g.irangmaitre = static_cast<i16>(rang);
        };
    };
    auto dernier = [](Position5& t) {
        // Four spades played with the 5 winning, so the decider plays last to a trick won by rank
        // 5.
        t.Suit({P(5), P(1), P(2), P(4)});
        t.g.icouldemandee = Pique, t.g.icoulmaitre = Pique, t.g.irangmaitre = 5;
    };
    Verifie({
        {"low winner: the highest plain card that beats, never an honour", {P(14), P(12), P(9), P(7), P(2)}, pique(5),
         FournitPetiteGagnante5, P(9)},
        {"low winner: none, the lowest of the suit", {P(14), P(3)}, pique(5), FournitPetiteGagnante5, P(3)},
        {"low winner: playing last, the highest", {P(14), P(9), P(3)}, dernier, FournitPetiteGagnante5, P(14)},
        {"by the master count, counted from the lowest", {P(14), P(13), P(5), P(3)},
         [pique, O](Position5& t) { pique(4)(t), t.g.nbmcoul(O, Pique) = 2; }, JoueRangMaitres5, P(5)},
        {"a stale suit finds no card", {P(14), A(3)}, [](Position5& t) { t.g.icouldemandee = 0; }, JoueHauteDemandee5,
         0},
    });
}

TEST(Camps5, SlotsByRoleAndPresumedPartner)
{
    // preneur, joueur and suppose are seat numbers, suppose 0 meaning nobody is presumed. allies
    // and adversaires are the exact fixed-length arrays expected from CampsDuJoueur5. In the rows,
    // a camp with fewer members than slots repeats a member, and zeros appear only in the two rows
    // where the taker plays alone.
    struct Ligne {
        std::string nom;
        int preneur, joueur, suppose;
        std::array<int, 3> allies;
        std::array<int, 4> adversaires;
    };
    // Seat 3 decides: with the taker at seat 1 he sees him at relative 3.
    const std::vector<Ligne> lignes = {
        {"the taker alone", 3, 3, 0, {0, 0, 0}, {1, 2, 3, 4}},
        {"the taker holding his own king", 3, 3, 3, {0, 0, 0}, {1, 2, 3, 4}},
        {"the taker presuming seat 5", 3, 3, 5, {2, 2, 2}, {1, 3, 4, 4}},
        // The partner's slots name his second fellow seat thrice, never the third.
        {"the partner himself", 1, 3, 3, {3, 3, 3}, {1, 2, 2, 2}},
        {"a defender presuming seat 5", 1, 3, 5, {1, 4, 4}, {3, 2, 2, 2}},
        {"a defender presuming the taker alone", 1, 3, 1, {1, 2, 2}, {3, 3, 3, 3}},
        {"a defender presuming nobody", 1, 3, 0, {1, 2, 4}, {3, 3, 3, 3}},
    };
    // Each row builds its own Position5 and applies the presumption before reading the camps. The
    // arrays compare slot by slot, so the order of seats is checked as well as who is in each
    // camp.
    for (const Ligne& l : lignes) {
        SCOPED_TRACE(l.nom);
        Position5 t(l.preneur, l.joueur);
        t.Presume(l.suppose);
        const Camps5 c = CampsDuJoueur5(t.g);
        EXPECT_EQ(c.allies, l.allies);
        EXPECT_EQ(c.adversaires, l.adversaires);
    }
}

TEST(Charge5, LoadsTheCampsTrick)
{
    const int O = 2;
    // Few trumps left out, nobody known to hold only trumps: the last rule
    // of the load stays quiet unless a case wakes it.
    auto calme = [O](Position5& t) { t.g.NAT(O) = 20; };
    auto tardif = [calme, O](int pli, int atouts) {
        // Each call sets the trick number, one club master for O and the taker's NBMAX. Worked
        // against the cases below: trick 12 with 3 and trick 13 with 2 both expect T(13), while
        // trick 12 with 2 falls through to the low discard K(2).
        return [calme, pli, atouts, O](Position5& t) {
            calme(t);
            t.g.ipli = static_cast<i16>(pli);
            t.g.nbmcoul(O, Trefle) = 1;
            t.g.NBMAX(O, 3) = static_cast<i16>(atouts);  // the taker
        };
    };
    Verifie({
        {"king and queen of a suit every opponent is void in: the king", {P(14), P(13), P(2), T(3)},
         [calme](Position5& t) { calme(t), t.TousVides(Pique); }, Charge5, P(14)},
        {"trick 12, an opponent may hold three trumps: the queen of an unled suit", {T(13), T(12), T(4), K(2)},
         tardif(12, 3), Charge5, T(13)},
        {"trick 13, two are enough", {T(13), T(12), T(4), K(2)}, tardif(13, 2), Charge5, T(13)},
        {"trick 12 with two: no load, a low discard", {T(13), T(12), T(4), K(2)}, tardif(12, 2), Charge5, K(2)},
        {"a player known to hold only trumps: the richest card but the Excuse", {A(0), P(12), T(14), K(1)},
         [calme, O](Position5& t) {
             // Chained assignment gives relative seat 2 equal NBMIN and nbreste, 2 each, and
             // spades are emptied for all opponents. The expected card is T(14), not the Excuse
             // A(0).
             calme(t), t.TousVides(Pique);
             t.g.NBMIN(O, 2) = t.g.nbreste(O, 2) = 2;
         },
         Charge5, T(14)},
    });
    // Low cards never pass the half point: nothing to load, the low discard.
    for (std::vector<i16> main : {std::vector<i16>{P(2), P(5), T(3)}, std::vector<i16>{P(7), K(4), K(1)}}) {
        // Two identical positions, one per function, so neither call sees what the other changed.
        // The NE check keeps the equality from passing when both choose nothing.
        Position5 a(1, 3), b(1, 3);
        for (Position5* t : {&a, &b}) {
            t->Tient(main);
            calme(*t);
            t->TousVides(Pique);
        }
        Charge5(a.g);
        DefausseBasse5(b.g);
        EXPECT_NE(a.g.icartchoisie, 0);
        EXPECT_EQ(a.g.icartchoisie, b.g.icartchoisie);
    }
}

TEST(DefausseBasse5, RulesInOrder)
{
    // These poses write their counters under observer 0, where the tests above use 2.
    const int O = 0;
    // The taker (seat 3) presuming seat 5 (relative 2): opponents 1, 3, 4.
    struct CasPreneur {
        std::string nom;
        std::vector<i16> main;
        std::function<void(Position5&)> pose;
        i16 attendu;
    };
    const std::vector<CasPreneur> cas = {
        {"six of an unled suit with its master: the lower of two low cards",
         {P(14), P(13), P(12), P(11), P(6), P(3), T(2)},
         [O](Position5& t) { t.g.nbmcoul(O, Pique) = 4; }, P(3)},
        // Two long unled suits with few cards still out above them: spades
        // gives its lowest low card, then clubs, with a single low card,
        // clears the choice; a short suit without an honour decides.
        {"a long suit with a single low card clears the long suits' choice",
         {P(13), P(12), P(11), P(7), P(3), T(14), T(13), T(12), T(11), T(2), K(5)},
         [O](Position5& t) {
             t.g.ncouldessus(O, Pique) = 2, t.g.ncouldessus(O, Trefle) = 1;
             t.g.nbsurcoul(O, Pique) = t.g.nbsurcoul(O, Trefle) = 1;
         },
         K(5)},
        // Two suits of the same length, an opponent void in both.
        {"an opponent void in two suits of one length: the first suit's lowest low card", {P(12), P(4), T(11), T(2)},
         [O](Position5& t) { t.g.nbmaxcoul(O, Pique, 1) = t.g.nbmaxcoul(O, Trefle, 1) = 0; }, P(4)},
        {"the same without low cards: the cheapest card, the later suit on equal points", {P(12), P(11), T(13), T(11)},
         [O](Position5& t) { t.g.nbmaxcoul(O, Pique, 1) = t.g.nbmaxcoul(O, Trefle, 1) = 0; }, T(11)},
    };
    for (const CasPreneur& c : cas) {
        SCOPED_TRACE(c.nom);
        // The taker decides for himself here. Presume runs before Tient, then the pose writes its
        // counters over the held hand.
        Position5 t(3, 3);
        t.Presume(5);
        t.Tient(c.main);
        c.pose(t);
        DefausseBasse5(t.g);
        EXPECT_EQ(t.g.icartchoisie, c.attendu);
    }
}

TEST(DefausseBasse5, ACardAlreadyChosenStands)
{
    // The preset T(5) must survive although the hand also holds P(2), so DefausseBasse5 is shown
    // not to override an existing choice.
    Position5 t(1, 3);
    t.Tient({P(9), P(2), T(5)});
    t.g.icartchoisie = T(5);
    DefausseBasse5(t.g);
    EXPECT_EQ(t.g.icartchoisie, T(5));
}

} // namespace
} // namespace belvorix::testing::cinq
