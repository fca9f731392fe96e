/*
 * Tests the engine's three-player predicates over GameState. Each case seats seat 1 as the decider
 * with Assoit, writes only the knowledge tables the predicate reads, and checks its answer.
 * EtatPli3 and PliForce3 are checked on the fields they write. Verifie runs a list of named setups
 * through one predicate, each on a fresh Table3. The defaults are trick 5, a Garde contract and a
 * natural play order 1, 2, 3.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine3/predicates.h"
#include "tests/support/table3.h"

namespace belvorix::testing::trois {
namespace {

// Seat 1 decides on trick 5; seat `ouvreur` led it. Seat 1 is the taker
// (observer 0) unless `preneur` says otherwise, then a defender whose
// relative positions follow from where the taker sits.
void Assoit(Table3& t, int ouvreur, int preneur = 1)
{
    // The observer, relative and position values match what the play flow computes for seat 1.
    GameState& g = t.g;
    g.ipreneur = static_cast<i16>(preneur);
    g.ijoueur = 1;
    for (int k = 0; k <= 2; ++k) g.tordrejeu(k) = static_cast<i16>(k + 1);
    // With seat 1 deciding, the taker's relative place is preneur − 1. A taker at seat 3 is
    // relative 2.
    g.irelpreneur = static_cast<i16>(preneur - 1);
    g.irelpart1 = static_cast<i16>(preneur == 2 ? 2 : 1);
    // The taker reads his own knowledge as observer 0. A defender reads it as observer 4 −
    // preneur, so 2 for a taker at seat 2 and 1 for a taker at seat 3.
    g.iobs = static_cast<i16>(preneur == 1 ? 0 : 4 - preneur);
    g.ipli = 5;
    g.touvreur(5) = static_cast<i16>(ouvreur);
    // Seat 1's place in the trick: it leads, plays second after seat 3, or plays last after seat
    // 2.
    g.iposition = static_cast<i16>(ouvreur == 1 ? 1 : ouvreur == 3 ? 2 : 3);
    g.icontrat = Garde;
}

struct Cas {
    std::string nom;
    std::function<void(Table3&)> pose;
    // The answer the predicate must give for this setup.
    bool attendu;
};

// A fresh Table3 per case keeps one case's tables from leaking into the next. The case name is
// printed on failure.
void Verifie(const std::vector<Cas>& cas, bool (*predicat)(const GameState&))
{
    for (const Cas& c : cas) {
        Table3 t;
        c.pose(t);
        EXPECT_EQ(predicat(t.g), c.attendu) << c.nom;
    }
}

TEST(Predicats3, TheExcuseAloneIsNoTrumpButLeavesOnlyTrumps)
{
    Table3 t;
    Assoit(t, 1);
    // With one trump counted and only the Excuse held, he holds no trump. Yet with one card left,
    // he holds only trumps.
    t.g.NBATOUT(0) = 1;
    t.g.IPAT(0, 0) = 1;
    t.g.nbreste(0, 0) = 1;
    EXPECT_FALSE(TientAtout3(t.g));
    EXPECT_TRUE(NAQueAtouts3(t.g));
    EXPECT_TRUE(TientExcuse3(t.g));
    // Adding the petit makes two trumps, of which the petit and the Excuse are the only ones.
    t.g.NBATOUT(0) = 2;
    t.g.IPAT(0, 1) = 1;
    EXPECT_TRUE(TientAtout3(t.g));
    EXPECT_TRUE(PetitEtExcuseSeuls3(t.g));
    EXPECT_FALSE(NAQueAtouts3(t.g));
}

TEST(Predicats3, TheDogIsReadAsDealtWhateverTheContract)
{
    Table3 t;
    Assoit(t, 1);
    // Under GardeContre, the dog is still read as dealt. The Garde-without-or-against predicate
    // also answers true here.
    t.g.icontrat = GardeContre;
    t.Chien({A(1), A(0), P(3), C(14), T(2), K(7)});
    EXPECT_TRUE(PetitAuChien3(t.g));
    EXPECT_TRUE(ChienSansGrosAtout3(t.g));
    EXPECT_TRUE(GardeSansOuContre3(t.g));
    // Replacing the petit in the dog makes both dog predicates false.
    t.Chien({A(2), A(0), P(3), C(14), T(2), K(7)});
    EXPECT_FALSE(PetitAuChien3(t.g));
    EXPECT_FALSE(ChienSansGrosAtout3(t.g));
}

TEST(Predicats3, TheSeatInTheTrick)
{
    struct Place {
        int ouvreur, preneur;
        i16 petit;  // IPAT of the petit
        bool dernier, selonPosition, preneurAJoue;
    };
    // Seat 1 decides: a leader at seat 2 leaves him last, at seat 3 second.
    const Place cas[] = {
        {1, 1, 0, false, false, true},   // he leads: the taker has "played"
        {2, 1, -1, true, true, true},    // last: the petit cannot come after him
        {3, 1, -1, false, false, true},  // second, the petit presumed with the next seat
        {3, 1, -2, false, true, true},   // second, the petit with the leader
        {3, 1, 0, false, true, true},
        {3, 2, 0, false, true, false},   // second, the taker still to play
        {3, 3, 0, false, true, true},    // second after the taker's lead
        {2, 3, 0, true, true, true},
    };
    for (const Place& c : cas) {
        SCOPED_TRACE("leader " + std::to_string(c.ouvreur) + ", taker " + std::to_string(c.preneur));
        Table3 t;
        Assoit(t, c.ouvreur, c.preneur);
        // The petit's place is written in the deciding seat's own observer table: 0 for unplaced,
        // −1 for with the next seat, −2 for with the seat after.
        t.g.IPAT(t.g.iobs, 1) = c.petit;
        EXPECT_EQ(JoueDernier3(t.g), c.dernier);
        EXPECT_EQ(PetitSelonPosition3(t.g), c.selonPosition);
        EXPECT_EQ(PreneurAJoue3(t.g), c.preneurAJoue);
    }
}

TEST(Predicats3, TheCardsAlreadyInTheTrick)
{
    Table3 t;
    Assoit(t, 2);
    // Seat 2 leads P(5) and seat 3 plays A(1), so seat 1 plays last.
    t.Pli(2, {P(5), A(1)});
    EXPECT_TRUE(PetitDansPli3(t.g));
    EXPECT_TRUE(AtoutDansPli3(t.g));
    // The Excuse led and a plain card do not count as the petit or as a trump in the trick.
    t.Pli(2, {A(0), P(5)});
    EXPECT_FALSE(PetitDansPli3(t.g));
    EXPECT_FALSE(AtoutDansPli3(t.g)) << "the Excuse is no trump in the trick";
    // Only the cards before his own count.
    t.Pli(1, {});
    t.g.tplis(1, 5) = A(1);
    EXPECT_FALSE(PetitDansPli3(t.g));
    EXPECT_FALSE(AtoutDansPli3(t.g));
}

TEST(Predicats3, TheNextPlayerRuffs)
{
    // Hearts led by seat 3, seat 1 second, seat 2 after him; his top trump 15.
    auto base = [](Table3& t) {
        // Seat 3 leads hearts, so seat 1 plays second. The next seat is presumed void in hearts,
        // with trumps up to 16 against seat 1's top trump of 15.
        Assoit(t, 3);
        t.g.icouldemandee = Coeur;
        t.g.nbmaxcoul(0, Coeur, 1) = 0;
        t.g.NPAMAX(0, 1) = 16;
        t.g.NAMAX(0, 0) = 15;
    };
    const std::vector<Cas> coupe = {
        {"void and trumps presumed", base, true},
        {"may still follow", [&](Table3& t) { base(t); t.g.nbmaxcoul(0, Coeur, 1) = 1; }, false},
        {"no trump presumed", [&](Table3& t) { base(t); t.g.NPAMAX(0, 1) = 0; }, false},
        {"playing last", [&](Table3& t) { base(t); t.g.touvreur(5) = 2; }, false},
    };
    Verifie(coupe, SuivantsCoupentDemandee3);
    const std::vector<Cas> plusHaut = {
        {"above his top trump", base, true},
        {"level with his top trump", [&](Table3& t) { base(t); t.g.NPAMAX(0, 1) = 15; }, false},
        {"may still follow", [&](Table3& t) { base(t); t.g.nbmaxcoul(0, Coeur, 1) = 2; }, false},
    };
    Verifie(plusHaut, SuivantsCoupentPlusHaut3);
}

TEST(Predicats3, TheSuitLedAgainstTheBestCard)
{
    // Clubs led, the best card the clubs 9 (rank 9).
    auto base = [](Table3& t) {
        // Seat 2 leads, so seat 1 plays last on clubs. His best club is rank 12, with one master
        // and three clubs held.
        Assoit(t, 2);
        t.g.icouldemandee = Trefle;
        t.g.irangmaitre = 9;
        t.g.icoulmaitre = Trefle;
        t.g.npcmax(0, Trefle, 0) = 12;
        t.g.nbmcoul(0, Trefle) = 1;
        t.g.nbacoul(0, Trefle) = 3;
    };
    Verifie({{"his knight beats the 9 and he holds a master", base, true},
             {"no master", [&](Table3& t) { base(t); t.g.nbmcoul(0, Trefle) = 0; }, false},
             {"his best is below", [&](Table3& t) { base(t); t.g.npcmax(0, Trefle, 0) = 9; }, false}},
            MaitreDansDemandee3);
    Verifie({{"nobody trumped", base, true},
             {"trumped", [&](Table3& t) { base(t); t.g.icoulmaitre = Atout; }, false}},
            GagneDemandee3);
    // Against a best card of 9, his 10 or 9 answers true but his jack alone does not. With the
    // best card a jack, his 10 answers false.
    Verifie({{"his 10", [&](Table3& t) { base(t); t.g.ipct(0, Trefle, 10) = 1; }, true},
             {"his 9, level with the best", [&](Table3& t) { base(t); t.g.ipct(0, Trefle, 9) = 1; }, true},
             {"only a jack", [&](Table3& t) { base(t); t.g.ipct(0, Trefle, 11) = 1; }, false},
             {"the best is a jack", [&](Table3& t) {
                  base(t);
                  t.g.irangmaitre = 11;
                  t.g.ipct(0, Trefle, 10) = 1;
              }, false}},
            PetiteGagnanteDemandee3);
    Verifie({{"holds clubs", base, true},
             {"a stale trump suit reads as void", [&](Table3& t) { base(t); t.g.icouldemandee = 0; }, false}},
            TientDemandee3);
}

TEST(Predicats3, ThePetitsHolderOvertrumps)
{
    // The best card is ranked 12. The petit's place, and the presumed top trumps of the next seat
    // (index 1) and the seat after (index 2), come from each case.
    auto base = [](Table3& t, i16 petit, i16 haut1, i16 haut2) {
        Assoit(t, 3);
        t.g.irangmaitre = 12;
        t.g.IPAT(0, 1) = petit;
        t.g.NPAMAX(0, 1) = haut1;
        t.g.NPAMAX(0, 2) = haut2;
    };
    // The next seat's trump is compared when the petit is placed there (−1), and the seat after's
    // when it is placed there (−2). Only a trump strictly above 12 counts, and an unplaced (0) or
    // played (4) petit always answers true.
    Verifie({{"with the next seat, above", [&](Table3& t) { base(t, -1, 13, 0); }, true},
             {"with the next seat, level", [&](Table3& t) { base(t, -1, 12, 21); }, false},
             {"with the seat after, above", [&](Table3& t) { base(t, -2, 0, 14); }, true},
             {"with the seat after, below", [&](Table3& t) { base(t, -2, 21, 11); }, false},
             {"not placed", [&](Table3& t) { base(t, 0, 0, 0); }, true},
             {"played", [&](Table3& t) { base(t, 4, 0, 0); }, true}},
            PorteurPetitSurcoupe3);
}

TEST(Predicats3, TheTrumpsAgainstTheTrick)
{
    Table3 t;
    Assoit(t, 2);
    t.g.irangmaitre = 14;
    t.g.NPAMAX(0, 0) = 14;
    // His top trump equal to the best rank already beats it.
    EXPECT_TRUE(AtoutBatMaitre3(t.g)) << "level counts";
    t.g.NPAMAX(0, 0) = 13;
    EXPECT_FALSE(AtoutBatMaitre3(t.g));
    t.g.NPAMAX(0, 1) = 13;
    // Only a top trump strictly above every opponent's presumed top trump answers true.
    EXPECT_FALSE(AtoutPlusHautPresume3(t.g)) << "level with an opponent";
    t.g.NPAMAX(0, 1) = 12;
    EXPECT_TRUE(AtoutPlusHautPresume3(t.g));
    t.g.NPAMAX(0, 0) = 0;
    // −1 for both opponents and 0 for himself means no trump anywhere, which answers false.
    t.g.NPAMAX(0, 1) = -1;
    t.g.NPAMAX(0, 2) = -1;
    EXPECT_FALSE(AtoutPlusHautPresume3(t.g)) << "no trump at all";
}

// A defender asks who holds the petit. Seat 1 decides with the taker at
// seat 2 (relative 1) or seat 3 (relative 2).
TEST(Predicats3, PorteurPetitConnu)
{
    // Both other seats are presumed to hold at most six trumps, read through the decider's
    // observer table.
    auto base = [](Table3& t, int preneur) {
        Assoit(t, 1, preneur);
        const int o = t.g.iobs;
        t.g.NBMAX(o, 1) = 6;
        t.g.NBMAX(o, 2) = 6;
    };
    // With seat 1 deciding, a taker at seat 2 is relative 1 and plays right after him. A taker at
    // seat 3 is relative 2 and plays after the other defender.
    const int T1 = 2, T2 = 3;  // the taker's seat
    auto obs = [](Table3& t) { return t.g.iobs; };
    const std::vector<Cas> cas = {
        {"known with the taker", [&](Table3& t) { base(t, T1); t.g.IAT(obs(t), 1) = -1; }, true},
        {"presumed with the taker, who may hold as many trumps", [&](Table3& t) {
             base(t, T2);
             t.g.IPAT(obs(t), 1) = -2;
         }, true},
        {"presumed with the taker, who holds fewer trumps", [&](Table3& t) {
             base(t, T2);
             t.g.IPAT(obs(t), 1) = -2;
             // The taker presumed short of trumps and flagged in IPNAT makes a petit merely
             // presumed with him no longer count as known.
             t.g.NBMAX(obs(t), 2) = 5;
             t.g.IPNAT(obs(t), 1) = 2;
         }, false},
        {"played", [&](Table3& t) { base(t, T1); t.g.IPAT(obs(t), 1) = 20; t.g.IPNAT(obs(t), 1) = 1; }, false},
        {"his own", [&](Table3& t) { base(t, T1); t.g.IPAT(obs(t), 1) = 1; }, true},
        {"with the other defender", [&](Table3& t) { base(t, T1); t.g.IPAT(obs(t), 1) = -2; }, true},
        {"unplaced, no hint", [&](Table3& t) { base(t, T1); }, false},
        {"unplaced, the other defender hints he holds it", [&](Table3& t) {
             base(t, T1);
             t.g.IPETITANNONCE(obs(t), 2) = 1;
         }, true},
        {"unplaced, the other defender hints he lacks it", [&](Table3& t) {
             base(t, T1);
             t.g.IPETITANNONCE(obs(t), 2) = 2;
         }, true},
        {"unplaced, the taker presumed without it", [&](Table3& t) {
             base(t, T1);
             t.g.IPNAT(obs(t), 1) = 1;
         }, true},
        {"unplaced, the other defender presumed without it", [&](Table3& t) {
             base(t, T1);
             t.g.IPNAT(obs(t), 1) = 2;
         }, false},
        {"taker after the other defender, presumed without it", [&](Table3& t) {
             base(t, T2);
             t.g.IPNAT(obs(t), 1) = 2;
         }, true},
    };
    Verifie(cas, PorteurPetitConnu3);
}

// The trick as the seat to follow sees it. Seat 1 decides; the leader is
// seat 2 (seat 1 last) or seat 3 (seat 1 second).
TEST(Predicats3, EtatPli)
{
    // pli lists the cards played so far from the leader. The other fields are the expected suit
    // led, trick points, best rank and suit, and the best card's seat and relative place.
    struct Etat {
        std::string nom;
        int ouvreur;
        std::vector<i16> pli;
        i16 demandee, points, rang, couleur, siege, rel;
    };
    // In "a discard leaves the leader's card best", seat 2's P(9) stays best against C(14). The
    // best card's seat is therefore 2, which is relative 1 in the order 1, 2, 3.
    const std::vector<Etat> cas = {
        {"the Excuse led, the suit of the second card, no points for the Excuse", 2, {A(0), C(13)},
         Coeur, 3, 13, Coeur, 3, 2},
        {"seat 3 leads, the best card from seat 1's ring", 3, {K(4)}, Carreau, 0, 4, Carreau, 3, 2},
        {"the second card wins: seat 2, relative 1", 2, {T(2), T(14)}, Trefle, 4, 14, Trefle, 3, 2},
        {"a ruff with the 5 beats the king", 2, {P(14), A(5)}, Pique, 4, 5, Atout, 3, 2},
        {"a discard leaves the leader's card best", 2, {P(9), C(14)}, Pique, 4, 9, Pique, 2, 1},
        {"the Excuse led and a trump second: trumps", 2, {A(0), A(3)}, Atout, 0, 3, Atout, 3, 2},
        {"trumps led, the higher trump wins, the Excuse never", 2, {A(6), A(0)}, Atout, 0, 6, Atout, 2, 1},
        {"trumps led, the 21 counts four", 2, {A(6), A(21)}, Atout, 4, 21, Atout, 3, 2},
    };
    for (const Etat& c : cas) {
        SCOPED_TRACE(c.nom);
        Table3 t;
        Assoit(t, c.ouvreur);
        GameState& g = t.g;
        // Trick 5's cards are written from position 1 and seat 1 plays next, so iposition is one
        // past the last card.
        for (std::size_t k = 0; k < c.pli.size(); ++k) g.tplis(static_cast<int>(k) + 1, 5) = c.pli[k];
        g.iposition = static_cast<i16>(c.pli.size() + 1);
        // The out-of-range presets 9 and 7 show whether EtatPli3 rewrites the suit and the
        // relative place.
        g.icouldemandee = 9;
        g.irelmaitre = 7;
        EtatPli3(g);
        EXPECT_EQ(g.icouldemandee, c.demandee);
        EXPECT_EQ(g.iptspli, c.points);
        EXPECT_EQ(g.irangmaitre, c.rang);
        EXPECT_EQ(g.icoulmaitre, c.couleur);
        EXPECT_EQ(g.ijmaitre, c.siege);
        EXPECT_EQ(g.irelmaitre, c.rel);
    }
}

TEST(Predicats3, AnExcuseLedLeavesTheSecondSeatWithoutASuit)
{
    Table3 t;
    Assoit(t, 3);
    // Seat 3 leads the Excuse and seat 1 comes second, with no suit yet set by a real card.
    t.g.tplis(1, 5) = A(0);
    t.g.iposition = 2;
    // The suit led and the best card are preset from outside. EtatPli3 must keep the suit and
    // reset the rest.
    EXPECT_TRUE(ExcuseEnTete3(t.g));
    t.g.icouldemandee = Trefle;
    t.g.icoulmaitre = Trefle;
    t.g.ijmaitre = 0;
    t.g.irelmaitre = 0;
    EtatPli3(t.g);
    EXPECT_EQ(t.g.icouldemandee, Trefle) << "the suit stays as it was";
    EXPECT_EQ(t.g.iptspli, 0);
    EXPECT_EQ(t.g.irangmaitre, 0);
    EXPECT_EQ(t.g.irelmaitre, 0);
    // Once a second card is in the trick, the Excuse lead no longer leaves the next seat without a
    // suit.
    t.g.tplis(2, 5) = P(3);
    t.g.iposition = 3;
    EXPECT_FALSE(ExcuseEnTete3(t.g));
}

// The forced card: the answer, and the card it leaves in icartchoisie.
TEST(Predicats3, PliForce)
{
    struct Force {
        std::string nom;
        std::vector<i16> main;
        i16 demandee, rangMaitre;
        // attendu true means a choice is still open and icartchoisie stays 0. False means the one
        // legal card is written in carte.
        std::vector<i16> pli;  // cards before his, from seat 2 (he plays last)
        bool attendu;
        i16 carte;
    };
    const std::vector<Force> cas = {
        {"the Excuse and one card of the suit: still a choice", {A(0), P(4), C(2)}, Pique, 9, {P(9)}, true, 0},
        {"one card of the suit", {A(5), P(4), C(2), C(3)}, Pique, 9, {P(9)}, false, P(4)},
        {"two cards of the suit", {P(4), P(2), C(3)}, Pique, 9, {P(9)}, true, 0},
        {"void, one trump", {A(5), C(2), C(3)}, Pique, 9, {P(9)}, false, A(5)},
        {"void, two trumps, no trump yet in the trick", {A(5), A(3), C(3)}, Pique, 9, {P(9)}, true, 0},
        {"void, trumped, one trump over it", {A(7), A(3), C(3)}, Pique, 5, {P(9), A(5)}, false, A(7)},
        {"void, trumped, two trumps over it", {A(7), A(6), C(3)}, Pique, 5, {P(9), A(5)}, true, 0},
        {"void, trumped, none over it", {A(4), A(3), C(3)}, Pique, 5, {P(9), A(5)}, true, 0},
        {"void, nothing to trump with", {C(2), C(3)}, Pique, 9, {P(9)}, true, 0},
        {"trumps led, one trump that cannot win", {A(3), C(2)}, Atout, 12, {A(12)}, false, A(3)},
        {"trumps led, one trump over the best", {A(14), A(3), C(2)}, Atout, 12, {A(12)}, false, A(14)},
        {"trumps led, two trumps over the best", {A(14), A(13), C(2)}, Atout, 12, {A(12)}, true, 0},
        {"trumps led, none over the best", {A(11), A(3), C(2)}, Atout, 12, {A(12)}, true, 0},
        {"trumps led, no trump", {C(2), C(3)}, Atout, 12, {A(12)}, true, 0},
    };
    for (const Force& c : cas) {
        SCOPED_TRACE(c.nom);
        Table3 t;
        Assoit(t, 2);
        GameState& g = t.g;
        t.Main(1, c.main);
        // A negated slot is a played card, and must not be taken as held.
        t.g.tmains(1, 24) = -P(1);  // a played card never counts
        // The counts PliForce3 reads are built from the hand. Trump codes fill NBATOUT, IPAT and
        // the top trump NPAMAX, and plain cards are counted per suit in nbacoul.
        for (i16 carte : c.main) {
            if (carte >= kExcuse) {
                ++g.NBATOUT(0);
                g.IPAT(0, carte - 57) = 1;
                g.NPAMAX(0, 0) = std::max<i16>(g.NPAMAX(0, 0), static_cast<i16>(carte - 57));
            } else {
                ++g.nbacoul(0, g.tcouleur(carte));
            }
        }
        // Seat 2 leads, so with two cards in the trick seat 1 plays last. The trick's cards are
        // then written over positions 1 and on.
        t.Pli(2, {});
        for (std::size_t k = 0; k < c.pli.size(); ++k) g.tplis(static_cast<int>(k) + 1, 5) = c.pli[k];
        g.iposition = static_cast<i16>(c.pli.size() + 1);
        g.icouldemandee = c.demandee;
        g.irangmaitre = c.rangMaitre;
        EXPECT_EQ(PliForce3(g), c.attendu);
        EXPECT_EQ(g.icartchoisie, c.carte);
        // A card already chosen stays; the answer does not change.
        g.icartchoisie = C(3);
        EXPECT_EQ(PliForce3(g), c.attendu);
        EXPECT_EQ(g.icartchoisie, C(3));
    }
}

} // namespace
} // namespace belvorix::testing::trois
