/*
 * Tests the five-player engine's predicates by filling the knowledge tables of one seated observer
 * by hand. Assoit seats seat 3 as the deciding player on trick 5 with bounds loose enough that
 * every other player may hold anything. Each case's pose lambda then tightens only the tables its
 * rule reads, and Verifie runs the predicate on that state. The order is always Assoit, then pose,
 * then the predicate, so a case only has to state what differs from the open table. Suit and Camps
 * are helpers that poses call to set the trick being followed and the presumed partner.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine5/knowledge.h"
#include "engine5/predicates.h"
#include "state/cards.h"

namespace belvorix {
namespace {

// A predicate case: the tables a rule reads, set by hand on a seated
// observer, and the answer the rule gives.
struct Cas {
    // Streamed into the failure message, so a failing case can be told apart inside one Verifie
    // call.
    std::string nom;
    // Runs after Assoit, so it only overrides what Assoit set.
    std::function<void(GameState&)> pose;
    bool attendu;
};

// Assoit also sets iobs to this value, so every knowledge table in these tests is read through
// this row.
constexpr int O = 2;  // the deciding seat's row

// Taker seat 1, hearts called, nobody presumed; the deciding seat is seat 3
// (observer 2: the taker at 3), leading trick 5 at level 4. Every other
// player may hold anything.
void Assoit(GameState& g)
{
    FixeGeometrie(g, 5);
    g.ipreneur = 1;
    g.ijoueur = 3;
    g.iobs = O;
    // Play order starting from the deciding seat: k = 0..4 gives seats 3, 4, 5, 1, 2, which puts
    // the taker (seat 1) at relative 3.
    for (int k = 0; k <= 4; ++k) g.tordrejeu(k) = static_cast<i16>((3 + k - 1) % 5 + 1);
    g.irelpreneur = 3;
    // Minus one means no called partner is known to this observer.
    g.irelappele(O) = -1;
    // Same encoding the whole-deal test builds from the called suit: fourteen times the suit.
    g.iroiappele = 14 * Coeur;
    g.icontrat = Garde;
    g.iniveau = 4;
    g.ipli = 5;
    g.touvreur(5) = 3;
    g.iposition = 1;
    // Relative player 0 is the deciding seat itself, so its own tables start as open as the
    // others' until a case narrows them.
    for (int p = 0; p <= 4; ++p) {
        g.NAMAX(O, p) = g.NPAMAX(O, p) = 21;
        // Trick 5 of 15 means four cards are gone and eleven remain in each hand.
        g.nbreste(O, p) = 11;
        for (int s = 1; s <= 4; ++s) {
            g.ncmax(O, s, p) = g.npcmax(O, s, p) = 14;
            g.ncmin(O, s, p) = 1;
            g.nbmaxcoul(O, s, p) = 3;
        }
    }
}

// The deciding seat follows: the trick led by seat `meneur`.
void Suit(GameState& g, i16 meneur, i16 demandee, i16 maitre, i16 rang)
{
    g.touvreur(5) = meneur;
    // Gives seat 3's place in the trick from the leader: leader 4 gives 5 (last), 5 gives 4, 1
    // gives 3, 2 gives 2, 3 gives 1.
    g.iposition = static_cast<i16>((3 - meneur + 5) % 5 + 1);
    g.icouldemandee = demandee;
    g.icoulmaitre = maitre;
    g.irangmaitre = rang;
}

// Seat 5 (relative 2) presumed partner: seat 3 is then a defender with
// seats 4 and 2 (relative 1 and 4) as allies.
void Camps(GameState& g) { g.iappelesuppose(O) = 5; }

// Each case gets a fresh GameState, so nothing set by one pose leaks into the next.
void Verifie(const std::vector<Cas>& cas, bool (*predicat)(const GameState&))
{
    for (const Cas& c : cas) {
        GameState g;
        Assoit(g);
        c.pose(g);
        EXPECT_EQ(predicat(g), c.attendu) << c.nom;
    }
}

TEST(Predicats5, TrumpHoldings)
{
    // NBATOUT counts the Excuse too: a count of 1 that is the Excuse (IPAT(O, 0) = 1) must read as
    // no trump, while 2 must read as holding one.
    Verifie({{"only the Excuse", [](GameState& g) { g.NBATOUT(O) = 1, g.IPAT(O, 0) = 1; }, false},
             {"the Excuse and one", [](GameState& g) { g.NBATOUT(O) = 2, g.IPAT(O, 0) = 1; }, true},
             {"none", [](GameState& g) { g.NBATOUT(O) = 0; }, false}},
            TientAtout5);
    // True only when the trump count equals the cards left, so a single plain card makes it false.
    Verifie({{"only the Excuse left", [](GameState& g) { g.NBATOUT(O) = 1, g.nbreste(O, 0) = 1; }, true},
             {"a plain card too", [](GameState& g) { g.NBATOUT(O) = 1, g.nbreste(O, 0) = 2; }, false}},
            NAQueAtouts5);
    // Assoit gives every player 21, so the tie case needs no setting; only a strict lead of the
    // deciding seat counts.
    Verifie({{"strictly highest", [](GameState& g) { g.NPAMAX(O, 0) = 21, g.NPAMAX(O, 1) = g.NPAMAX(O, 2) = g.NPAMAX(O, 3) = g.NPAMAX(O, 4) = 20; }, true},
             {"a tie", [](GameState& g) { g.NPAMAX(O, 0) = 21; }, false},
             {"no trump", [](GameState& g) { for (int p = 0; p <= 4; ++p) g.NPAMAX(O, p) = 0; }, false}},
            AtoutPlusHautPresume5);
    // NAT plus NBATOUT reaching 22 covers the whole trump suit with the Excuse; at 21 the missing
    // card is the Excuse unless IPAT places it with another seat. In the last case, Camps makes
    // relatives 2 and 3 the opponents and their trump tops are set to zero.
    Verifie({{"all accounted for", [](GameState& g) { g.NAT(O) = 12, g.NBATOUT(O) = 10; }, false},
             {"one left, Excuse accounted", [](GameState& g) { g.NAT(O) = 11, g.NBATOUT(O) = 10, g.IPAT(O, 0) = 3; }, true},
             {"one left, the Excuse", [](GameState& g) { g.NAT(O) = 11, g.NBATOUT(O) = 10; }, false},
             {"an opponent may have some", [](GameState& g) { g.NAT(O) = 5; }, true},
             {"only allies may", [](GameState& g) { Camps(g), g.NAT(O) = 5, g.NPAMAX(O, 2) = g.NPAMAX(O, 3) = 0; }, false}},
            AdversairesOntAtouts5);
    // With NAT at 1 and two sure trumps, four trumps in hand pass and three fail.
    Verifie({{"NAT 1 asks 4", [](GameState& g) { g.NAT(O) = 1, g.NBATOUT(O) = 4, g.nbsuratout(O) = 2; }, true},
             {"three are not enough", [](GameState& g) { g.NAT(O) = 1, g.NBATOUT(O) = 3, g.nbsuratout(O) = 2; }, false}},
            AssezDAtouts5);
}

TEST(Predicats5, KnownOpponentTrumpsAndLeads)
{
    // Builds a pose per contract: allies at relatives 1 and 4 are shut out of trumps and trumps 20
    // and 15 are placed at relative 3, so the opponents' trumps are known.
    auto connus = [](i16 contrat) {
        return [contrat](GameState& g) {
            Camps(g);
            g.icontrat = contrat;
            g.NBATOUT(O) = 2;
            g.NBMIN(O, 3) = 3;  // relative 3 must be strictly longer
            g.IAT(O, 20) = g.IAT(O, 15) = -3;
            // The third case reopens relative 4 with NAMAX 3, which must turn the answer to false.
            for (int p : {1, 4}) g.NAMAX(O, p) = 0;
        };
    };
    Verifie({{"garde", connus(Garde), true},
             {"garde sans", connus(GardeSans), false},
             {"an ally may hold a trump", [&](GameState& g) { connus(Garde)(g), g.NAMAX(O, 4) = 3; }, false}},
            AtoutsAdverseConnus5);
    // The presumed partner with the taker at relative 4 never; below 3 trumps always.
    auto partenaire = [](i16 rT, i16 nb) {
        // Here the deciding seat itself is the presumed partner, so only the taker's relative
        // place and the trump count vary.
        return [rT, nb](GameState& g) {
            g.iappelesuppose(O) = 3;
            g.irelpreneur = rT;
            g.NBATOUT(O) = nb;
            g.NPAMAX(O, 0) = 21;
        };
    };
    Verifie({{"taker at 4", partenaire(4, 2), false},
             {"taker at 1, two trumps", partenaire(1, 2), true},
             {"taker at 3, two trumps", partenaire(3, 2), true},
             {"taker at 2, many trumps", partenaire(2, 9), false}},
            FautEntamerAtout5);
    // Aggressiveness moves the bar by 4.
    auto rentable = [](i16 agressivite) {
        // Fixes eight trumps, none master, among eleven cards; only aggressiveness differs between
        // the two cases.
        return [agressivite](GameState& g) {
            g.iagressivite = agressivite;
            g.NBATOUT(O) = 8;
            g.NAT(O) = 0;
            g.nbreste(O, 0) = 11;
            g.NBMATOUT(O) = 0;
        };
    };
    // 2 x 8 - 11 = 5 against 14 \ 4 - 2a + 2: 3 when bold, 7 when cautious.
    Verifie({{"bold", rentable(1), true}, {"cautious", rentable(-1), false}}, EntameAtoutRentable5);
    // Twelve trumps without a master must fail; the passing case adds masters and the trumps 0 and
    // 1 marked in hand.
    Verifie({{"no master trump", [](GameState& g) { g.NBATOUT(O) = 12, g.NBMATOUT(O) = 0; }, false},
             {"masters for every round", [](GameState& g) { g.NBATOUT(O) = 8, g.NBMATOUT(O) = 5, g.NBDATOUT(O) = 6, g.IAT(O, 0) = 1, g.IAT(O, 1) = 1; }, true}},
            ControleAtout5);
    // An opponent who may hold as many trumps as the ally with the petit.
    auto chasse = [](i16 adverse) {
        // IPAT(O, 1) = -1 places the petit at relative 1, an ally under Camps; relative 3 is an
        // opponent whose maximum trump count is compared with the ally's four.
        return [adverse](GameState& g) {
            Camps(g);
            g.IPAT(O, 1) = -1;
            g.NBMAX(O, 1) = 4;
            g.NBMAX(O, 3) = adverse;
        };
    };
    Verifie({{"equal", chasse(4), true}, {"fewer", chasse(3), false}}, ChassePetitCamp5);
    // A negative IPAT value names the relative seat: -4 is an ally under Camps, -3 the taker. A
    // petit marked for relative 1 counts unless IPNAT excludes it there.
    Verifie({{"presumed with an ally", [](GameState& g) { Camps(g), g.IPAT(O, 1) = -4; }, true},
             {"with an opponent", [](GameState& g) { Camps(g), g.IPAT(O, 1) = -3; }, false},
             {"marked ally", [](GameState& g) { Camps(g), g.IPETITANNONCE(O, 1) = 1; }, true},
             {"marked but excluded", [](GameState& g) { Camps(g), g.IPETITANNONCE(O, 1) = 1, g.IPNAT(O, 1) = 1; }, false}},
            PetitChezAllie5);
}

// Checks the predicate has no side effect on the suit led even when it answers false.
TEST(Predicats5, ChoisitCouleurSansMaitreWritesNothing)
{
    GameState g;
    Assoit(g);
    g.icouldemandee = 3;
    EXPECT_FALSE(ChoisitCouleurSansMaitre5(g));
    // Three stays three after the call.
    EXPECT_EQ(g.icouldemandee, 3);
}

TEST(Predicats5, LaterPlayers)
{
    // The leader fixes who plays after seat 3: seat 4 leads, all others are
    // before; seat 2 leads, relative 1, 2, 3 follow.
    struct Position {
        i16 meneur;
        int suivants;
        bool dernier;
    };
    // Each entry pairs a leader with the number of players still to play after seat 3 and whether
    // seat 3 closes the trick.
    for (const Position& c : {Position{4, 0, true}, Position{5, 1, false}, Position{1, 2, false}, Position{2, 3, false}}) {
        GameState g;
        Assoit(g);
        Suit(g, c.meneur, Pique, Pique, 5);
        EXPECT_EQ(SuivantsDansPli5(g), c.suivants) << c.meneur;
        EXPECT_EQ(JoueDernier5(g), c.dernier) << c.meneur;
        // With seat 4 leading seat 3 plays fifth; every later-player rule must then answer false
        // even with all others void in spades.
        if (c.dernier) {
            // Nobody after: no later threat nor help.
            for (int p = 1; p <= 4; ++p) g.nbmaxcoul(O, Pique, p) = 0;
            EXPECT_FALSE(SuivantsCoupentDemandee5(g));
            EXPECT_FALSE(SuivantsPeuventCharger5(g));
            EXPECT_FALSE(AlliePeutPrendre5(g));
            EXPECT_FALSE(AllieDernierMaitre5(g));
            // The petit rule is the one expected true when nobody follows.
            EXPECT_TRUE(PetitSelonPosition5(g));
        }
    }
}

// Cases that use Suit(g, 5, ...) leave only relative 1 after seat 3, so its spade and trump bounds
// alone decide these answers.
TEST(Predicats5, FollowTests)
{
    // Void in the plain suit led, a trump and the Excuse in hand: an
    // untrumped trick can be beaten.
    Verifie({{"void with the Excuse", [](GameState& g) { Suit(g, 5, Pique, Pique, 5), g.IAT(O, 0) = 1, g.NAMAX(O, 0) = 9, g.nbacoul(O, Pique) = 0, g.NPAMAX(O, 1) = 0; }, true},
             {"void, opponent overtrumps", [](GameState& g) { Suit(g, 5, Pique, Pique, 5), g.NAMAX(O, 0) = 9, g.nbmaxcoul(O, Pique, 1) = 0; }, true},
             {"void, next is out of trumps", [](GameState& g) { Suit(g, 5, Pique, Pique, 5), g.NAMAX(O, 0) = 9, g.nbmaxcoul(O, Pique, 1) = 0, g.NPAMAX(O, 1) = 1; }, false},
             {"taker blind", [](GameState& g) { g.ijoueur = 1, g.iobs = O, g.iappelesuppose(O) = 0, Suit(g, 5, Coeur, Coeur, 5), g.nbacoul(O, Coeur) = 2; }, false}},
            AdversaireBatMaitre5);
    // Without Camps relative 1 is not an ally, so the same card beating rank 12 with 13 must give
    // false.
    Verifie({{"taker blind", [](GameState& g) { g.ijoueur = 1, Suit(g, 4, Coeur, Coeur, 5); }, true},
             {"ally can beat", [](GameState& g) { Camps(g), Suit(g, 5, Pique, Pique, 12), g.npcmax(O, Pique, 1) = 13; }, true},
             {"opponent only", [](GameState& g) { Suit(g, 5, Pique, Pique, 12), g.npcmax(O, Pique, 1) = 13; }, false}},
            AlliePeutPrendre5);
    // Only the number of spades held and the honours marked by ipct change; the queen with two low
    // cards fails, the knight with two passes.
    Verifie({{"one card of three", [](GameState& g) { g.icouldemandee = Pique, g.npcmax(O, Pique, 0) = 13, g.nbacoul(O, Pique) = 2, g.nbmcoul(O, Pique) = 0; }, true},
             {"queen with two low", [](GameState& g) { g.icouldemandee = Pique, g.npcmax(O, Pique, 0) = 13, g.nbacoul(O, Pique) = 3, g.ipct(O, Pique, 13) = 1; }, false},
             {"knight with two low", [](GameState& g) { g.icouldemandee = Pique, g.npcmax(O, Pique, 0) = 12, g.nbacoul(O, Pique) = 3, g.ipct(O, Pique, 12) = 1; }, true}},
            HonneursDemandeeTrois5);
    // Leader 1 puts two players after seat 3 (relatives 1 and 2); both must be capped at one spade
    // for true.
    Verifie({{"two later, both short", [](GameState& g) { Suit(g, 1, Pique, Pique, 5), g.nbmaxcoul(O, Pique, 1) = g.nbmaxcoul(O, Pique, 2) = 1; }, true},
             {"two later, one long", [](GameState& g) { Suit(g, 1, Pique, Pique, 5), g.nbmaxcoul(O, Pique, 1) = 1; }, false},
             {"a void follower with trumps", [](GameState& g) { Suit(g, 5, Pique, Pique, 5), g.nbmaxcoul(O, Pique, 1) = 0; }, true}},
            SuivantsCoupentDemandee5);
    // The first and third cases differ in the leader and in relative 1 holding a club above the
    // seat's suits where seat 3 has no clubs.
    Verifie({{"without trumps, nothing high where the seat is void", [](GameState& g) { Suit(g, 1, Atout, Atout, 5), g.NPAMAX(O, 1) = 0, g.nbacoul(O, Pique) = g.nbacoul(O, Coeur) = g.nbacoul(O, Carreau) = 2, g.npcmax(O, Trefle, 1) = 9; }, false},
             {"opponent with a high card of the suit", [](GameState& g) { Suit(g, 1, Pique, Pique, 5), g.npcmax(O, Pique, 2) = 12, g.npcmax(O, Pique, 1) = 9; }, true},
             {"without trumps, high where the seat is void", [](GameState& g) { Suit(g, 5, Atout, Atout, 5), g.NPAMAX(O, 1) = 0, g.nbacoul(O, Trefle) = 0, g.nbacoul(O, Pique) = g.nbacoul(O, Coeur) = g.nbacoul(O, Carreau) = 2, g.npcmax(O, Trefle, 1) = 13; }, true}},
            SuivantsPeuventCharger5);
    // Leader 2 leaves relatives 1, 2 and 3 to play; capping the opponents at relatives 2 and 3 to
    // spade rank 4 under the master 5 leaves ally relative 1 as the last who can win.
    Verifie({{"taker blind, nobody void", [](GameState& g) { g.ijoueur = 1, Suit(g, 4, Coeur, Coeur, 14); }, true},
             {"last contender an ally", [](GameState& g) { Camps(g), Suit(g, 2, Pique, Pique, 5), g.npcmax(O, Pique, 2) = g.npcmax(O, Pique, 3) = 4; }, true},
             {"last contender an opponent", [](GameState& g) { Camps(g), Suit(g, 2, Pique, Pique, 5); }, false}},
            AllieDernierMaitre5);
    // The danger needs the taker's seat holding the Excuse and a lone card of rank 13 in a suit
    // neither led nor called.
    Verifie({{"lone queen in an unled suit", [](GameState& g) { g.ijoueur = 1, g.IAT(O, 0) = 1, g.icouldemandee = Pique, g.nbacoul(O, Trefle) = 1, g.ncmin(O, Trefle, 0) = 13; }, true},
             {"not for the called suit", [](GameState& g) { g.ijoueur = 1, g.IAT(O, 0) = 1, g.icouldemandee = Pique, g.nbacoul(O, Coeur) = 1, g.ncmin(O, Coeur, 0) = 13; }, false},
             {"another seat", [](GameState& g) { g.IAT(O, 0) = 1, g.icouldemandee = Pique, g.nbacoul(O, Trefle) = 1, g.ncmin(O, Trefle, 0) = 13; }, false}},
            DangerExcuse5);
}

TEST(Predicats5, PliForceChoosesTheOnlyCard)
{
    // main is the seat's hand in slot order, demandee and rang set the suit led and master rank,
    // pli the cards already in the trick, choix and carte the expected return and chosen card.
    struct Force {
        std::string nom;
        std::vector<i16> main;
        i16 demandee, rang;
        std::vector<i16> pli;
        bool choix;
        i16 carte;
    };
    // Codes from 57 up are trumps and 57 is the Excuse, as the loop below reads them.
    const std::vector<Force> cas = {
        {"the Excuse always leaves a choice", {57, 3}, Pique, 5, {1}, true, 0},
        {"one spade", {70, 60, 5, 20}, Pique, 6, {2}, false, 5},
        {"one trump on trumps", {66, 40, 20}, Atout, 3, {60}, false, 66},
        {"one trump above the trick", {75, 62, 20}, Atout, 10, {67}, false, 75},
        {"void, one trump above the trumped trick", {77, 60, 20}, Pique, 12, {2, 69}, false, 77},
        {"void, not yet trumped", {77, 60, 20}, Pique, 12, {12}, true, 0},
    };
    for (const Force& c : cas) {
        GameState g;
        Assoit(g);
        int atouts = 0, demandees = 0;
        for (size_t i = 0; i < c.main.size(); ++i) {
            g.tmains(3, static_cast<long>(i + 1)) = c.main[i];
            // Trumps and the Excuse are counted together, matching NBATOUT elsewhere.
            if (c.main[i] >= 57) ++atouts;
            if (c.main[i] < 57 && g.tcouleur(c.main[i]) == c.demandee) ++demandees;
            if (c.main[i] == 57) g.IPAT(O, 0) = 1;
        }
        g.NBATOUT(O) = static_cast<i16>(atouts);
        // The led-suit count is written only into the spade slot.
        g.nbacoul(O, Pique) = static_cast<i16>(demandees);
        // Treats the first card as the top trump: for hand {75, 62, 20} this gives 18, and for
        // {57, 3} it gives 0.
        g.NPAMAX(O, 0) = static_cast<i16>(c.main[0] - 57);
        g.icouldemandee = c.demandee;
        g.irangmaitre = c.rang;
        // Seat 3 plays right after the cards already laid, so two cards in pli put it third.
        g.iposition = static_cast<i16>(c.pli.size() + 1);
        // Column 5 is the trick Assoit opened.
        for (size_t i = 0; i < c.pli.size(); ++i) g.tplis(static_cast<long>(i + 1), 5) = c.pli[i];
        // Zero means nothing chosen, so the expected card 0 checks that the call left the choice
        // open.
        g.icartchoisie = 0;
        EXPECT_EQ(PliForce5(g), c.choix) << c.nom;
        EXPECT_EQ(g.icartchoisie, c.carte) << c.nom;
    }
    // A card already chosen stays.
    GameState g;
    // A single spade would otherwise force that card, yet a choice already made must survive and
    // the call return false.
    Assoit(g);
    g.tmains(3, 1) = 5;
    g.nbacoul(O, Pique) = 1;
    g.icouldemandee = Pique;
    g.icartchoisie = 9;
    EXPECT_FALSE(PliForce5(g));
    EXPECT_EQ(g.icartchoisie, 9);
}

TEST(Predicats5, CountsOfTricksAndCovers)
{
    // Every suit held is all masters: covered; a suit without a master fails.
    Verifie({{"all masters", [](GameState& g) { g.nbacoul(O, Pique) = 2, g.nbmcoul(O, Pique) = 2; }, true},
             {"no master", [](GameState& g) { g.nbacoul(O, Pique) = 2, g.nbdcoul(O, Pique) = 6; }, false},
             {"taker's called suit without a partner", [](GameState& g) { g.ijoueur = 1, g.nbacoul(O, Coeur) = 2, g.nbdcoul(O, Coeur) = 6; }, true}},
            CouleursCouvertes5);
    // At level 2 nine sure cards (five trumps and four of a suit) pass and eight fail.
    Verifie({{"level 2, enough sure cards", [](GameState& g) { g.iniveau = 2, g.nbsuratout(O) = 5, g.nbsurcoul(O, 1) = 4; }, true},
             {"level 2, too few", [](GameState& g) { g.iniveau = 2, g.nbsuratout(O) = 5, g.nbsurcoul(O, 1) = 3; }, false}},
            AssezDePlisContrat5);
    // The case sets all eight of its tables so top trump 21, five trumps, three masters and three
    // cashable read as a purge; a trump top of zero fails.
    Verifie({{"the opponents' trumps gone", [](GameState& g) { g.NAMAX(O, 0) = 21, g.NBATOUT(O) = 5, g.NBMATOUT(O) = 3, g.NBDATOUT(O) = 3; }, true},
             {"no trump", [](GameState& g) { g.NAMAX(O, 0) = 0; }, false}},
            PeutPurgerAtouts5);
    // Camps makes relatives 2 and 3 the opponents; the failing case gives relative 2 exactly four
    // trumps, as many as seat 3.
    Verifie({{"opponents without trumps", [](GameState& g) { Camps(g), g.icouldemandee = Atout, g.NBATOUT(O) = 4, g.NAMAX(O, 2) = g.NAMAX(O, 3) = 0; }, true},
             {"an opponent as long", [](GameState& g) { Camps(g), g.icouldemandee = Atout, g.NBATOUT(O) = 4, g.NBMAX(O, 2) = 4, g.NBMIN(O, 2) = 4, g.NAMAX(O, 3) = 0, g.NAMAX(O, 0) = 0; }, false}},
            CouperMaintenant5);
}

} // namespace
} // namespace belvorix
