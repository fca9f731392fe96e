#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine3/predicates.h"
#include "engine3/taker.h"
#include "state/card_rules.h"
#include "state/discard.h"
#include "tests/support/table3.h"
#include "tests/support/test_random.h"

namespace belvorix::testing::trois {
namespace {

// The taker sits at seat 1 (observer 0), seats 2 and 3 after him, on trick
// 5; `ouvreur` led it (1: he leads, 2: he plays last, 3: he plays second).
// His hand is laid out, and what he knows of his own cards is set as the
// knowledge would: every other table is left to each case.
struct Preneur : Table3 {
    explicit Preneur(std::vector<i16> main, int ouvreur = 1)
    {
        g.ipreneur = 1;
        g.ijoueur = 1;
        for (int k = 0; k <= 2; ++k) g.tordrejeu(k) = static_cast<i16>(k + 1);
        g.irelpreneur = 0;
        g.iobs = 0;
        g.ipli = 5;
        g.icontrat = Garde;
        Main(1, main);
        for (int s = 1; s <= 4; ++s) g.ncmin(0, s, 0) = 14;
        g.NAMIN(0, 0) = 21;
        for (i16 c : main) {
            if (c >= kExcuse) {
                const int t = c - 57;
                g.IAT(0, t) = g.IPAT(0, t) = 1;
                ++g.NBATOUT(0);
                if (t > g.NAMAX(0, 0)) g.NAMAX(0, 0) = g.NPAMAX(0, 0) = static_cast<i16>(t);
            } else {
                const int s = g.tcouleur(c), r = RangCouleur(c, s);
                g.ict(0, s, r) = g.ipct(0, s, r) = 1;
                ++g.nbacoul(0, s);
                g.ncmax(0, s, 0) = g.npcmax(0, s, 0) = std::max<i16>(g.ncmax(0, s, 0), static_cast<i16>(r));
                g.ncmin(0, s, 0) = std::min<i16>(g.ncmin(0, s, 0), static_cast<i16>(r));
            }
        }
        g.nbreste(0, 0) = static_cast<i16>(main.size());
        Pli(ouvreur, {});
    }

    // The trick so far, from the leader, with the trick state the follow
    // tree would set.
    void Joues(std::vector<i16> cartes)
    {
        for (std::size_t k = 0; k < cartes.size(); ++k) g.tplis(static_cast<int>(k) + 1, g.ipli) = cartes[k];
        g.iposition = static_cast<i16>(cartes.size() + 1);
        EtatPli3(g);
    }
};

using Action = std::function<void(GameState&)>;

// ---- Plays of the follow ----

TEST(ActionsSuite3, TrumpsOverTheBestOne)
{
    struct Cas {
        std::string nom;
        std::vector<i16> main;
        int ouvreur;
        std::vector<i16> pli;
        Action action;
        i16 attendu;
    };
    const std::vector<Cas> cas = {
        {"second overtrump: the third from the bottom", {A(21), A(15), A(9), A(7), P(2)}, 2, {A(6), A(3)},
         SurcoupeDeuxieme3, A(15)},
        {"second overtrump of two: the higher", {A(21), A(9), A(3), P(2)}, 2, {A(6), A(4)}, SurcoupeDeuxieme3, A(21)},
        {"second overtrump of one", {A(9), A(3), P(2)}, 2, {A(6), A(4)}, SurcoupeDeuxieme3, A(9)},
        {"second overtrump of none", {A(5), A(3), P(2)}, 2, {A(6), A(4)}, SurcoupeDeuxieme3, 0},
        {"by position, second: the third from the top", {A(21), A(15), A(9), A(7), A(2)}, 3, {A(6)},
         CoupeSelonPosition3, A(9)},
        {"by position, last: the lowest", {A(21), A(15), A(9), A(7), A(2)}, 2, {A(6), A(1)},
         CoupeSelonPosition3, A(7)},
        {"by position, second of three: the second", {A(21), A(15), A(9), A(2)}, 3, {A(6)}, CoupeSelonPosition3,
         A(15)},
        {"by position, none over", {A(5), A(2)}, 3, {A(6)}, CoupeSelonPosition3, 0},
        {"just overtrump", {A(21), A(15), A(9), A(2)}, 3, {A(6)}, CoupeJuste3, A(9)},
        {"lowest over the petit", {A(21), A(15), A(1), P(2)}, 3, {A(16)}, JoueAtoutSurPetit3, A(15)},
        {"cheapest discard: a low spade before a low diamond", {K(1), P(11), P(3), C(12), T(13)}, 3, {A(16)},
         DefausseMoinsChere3, P(3)},
        {"cheapest discard: the spade jack before a diamond 2", {K(2), P(11), C(12)}, 3, {A(16)},
         DefausseMoinsChere3, P(11)},
        {"cheapest discard: a knight before a queen", {K(13), C(12)}, 3, {A(16)}, DefausseMoinsChere3, C(12)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Preneur t(c.main, c.ouvreur);
        t.Joues(c.pli);
        c.action(t.g);
        EXPECT_EQ(t.g.icartchoisie, c.attendu);
    }
}

TEST(ActionsSuite3, CoupeAuDessusClearsTheNextPlayersPresumedTrump)
{
    Preneur t({A(21), A(15), A(11), A(9), P(2)}, 3);
    t.Joues({P(5)});
    t.g.NPAMAX(0, 1) = 12;
    CoupeAuDessus3(t.g);
    EXPECT_EQ(t.g.icartchoisie, A(15));
    // Playing last nobody comes after him: the lowest that wins.
    Preneur d({A(21), A(15), A(11), A(9), P(2)}, 2);
    d.Joues({A(8), P(5)});
    d.g.NPAMAX(0, 1) = 12;
    CoupeAuDessus3(d.g);
    EXPECT_EQ(d.g.icartchoisie, A(9));
}

// Hearts led by seat 3, the taker second; the next player presumed void in
// hearts with trumps up to the 12. His top trump is the 18.
TEST(ActionsSuite3, CoupeFenetre)
{
    struct Cas {
        std::string nom;
        std::vector<i16> main;
        std::vector<i16> pli;
        i16 fenetre;
        i16 attendu;
    };
    const std::vector<Cas> cas = {
        {"above the next player's trump", {A(18), A(14), A(13), A(5), P(2)}, {C(4)}, 0, A(13)},
        {"only the top trump clears it", {A(18), A(11), A(5), P(2)}, {C(4)}, 0, A(18)},
        {"a lower window keeps the top trump", {A(18), A(11), A(5), P(2)}, {C(4)}, 1, A(11)},
        {"the top trump alone: the third pass plays it", {A(18), P(2)}, {C(4)}, 1, A(18)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Preneur t(c.main, 3);
        t.Joues(c.pli);
        t.g.nbmaxcoul(0, Coeur, 1) = 0;
        t.g.NPAMAX(0, 1) = 12;
        CoupeFenetre3(t.g, c.fenetre);
        EXPECT_EQ(t.g.icartchoisie, c.attendu);
    }
    // Trumps in the trick: the window starts above the best one.
    Preneur t({A(18), A(14), A(9), A(5), P(2)}, 2);
    t.Joues({C(4), A(10)});
    CoupeFenetre3(t.g, 0);
    EXPECT_EQ(t.g.icartchoisie, A(14));
}

// Clubs led, the taker holds king and jack; the queen is out, every other
// club is placed (played or in the dog).
TEST(ActionsSuite3, FournitSousTrou)
{
    Preneur t({T(14), T(11), A(4), P(2)}, 3);
    t.Joues({T(3)});
    for (int r = 1; r <= 12; ++r)
        if (r != 11) t.g.ipct(0, Trefle, r) = r == 3 ? 3 : 20;
    t.g.ipct(0, Trefle, 13) = 0;
    FournitSousTrou3(t.g);
    EXPECT_EQ(t.g.icartchoisie, T(11));

    // Two cards out above everything he holds: the lowest winning card under
    // two points, else his lowest club.
    Preneur u({T(12), T(9), T(8), P(2)}, 3);
    u.Joues({T(3)});
    FournitSousTrou3(u.g);
    EXPECT_EQ(u.g.icartchoisie, T(8));
}

TEST(ActionsSuite3, LowTrumpsAndTheMiddleTrump)
{
    struct Cas {
        std::string nom;
        std::vector<i16> main;
        Action action;
        i16 attendu;
    };
    const std::vector<Cas> cas = {
        {"low trump: the petit and the Excuse left", {A(1), A(0), P(3)}, JoueBasAtout3, A(1)},
        {"low trump: the Excuse alone", {A(0), P(3)}, JoueBasAtout3, 0},
        {"low trump: the lowest over the petit", {A(17), A(6), A(1), P(3)}, JoueBasAtout3, A(6)},
        {"middle trump of four", {A(17), A(12), A(6), A(2), P(3)}, JoueAtoutMoyen3, A(12)},
        {"middle trump with the Excuse counted", {A(17), A(12), A(0), P(3)}, JoueAtoutMoyen3, A(17)},
        {"middle trump: the petit and one trump, the higher", {A(9), A(1), P(3)}, JoueAtoutMoyen3, A(9)},
        {"middle trump: the petit and one trump replace a card chosen", {A(9), A(1), P(3)}, [](GameState& g) {
             g.icartchoisie = P(3);
             JoueAtoutMoyen3(g);
         }, A(9)},
        {"middle trump of four keeps a card chosen", {A(17), A(12), A(6), A(2), P(3)}, [](GameState& g) {
             g.icartchoisie = P(3);
             JoueAtoutMoyen3(g);
         }, P(3)},
        {"middle trump of a single trump: that trump", {A(9), P(3)}, JoueAtoutMoyen3, A(9)},
        {"middle trump: the Excuse alone gives none", {A(0), P(3)}, JoueAtoutMoyen3, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Preneur t(c.main, 3);
        t.Joues({C(3)});
        c.action(t.g);
        EXPECT_EQ(t.g.icartchoisie, c.attendu);
    }
}

TEST(ActionsSuite3, AnActionThatFindsNothingKeepsTheChoice)
{
    Preneur t({A(0), P(3)}, 3);
    t.Joues({C(3)});
    t.g.icartchoisie = P(3);
    JoueBasAtout3(t.g);
    CoupeJuste3(t.g);
    JoueHauteDemandee3(t.g);
    EXPECT_EQ(t.g.icartchoisie, P(3));
}

// Spades led by seat 3; the taker holds the spade king (master) and queen.
TEST(ActionsSuite3, FournitCouleurPreneur)
{
    struct Cas {
        std::string nom;
        std::vector<i16> main;
        int ouvreur;
        std::vector<i16> pli;
        int maitres;
        i16 attendu;
    };
    const std::vector<Cas> cas = {
        // Honours not all masters: last, the first winner below the masters.
        {"last, queen not master: the queen", {P(14), P(13), P(4), A(3)}, 2, {P(6), P(2)}, 1, P(13)},
        // Second without a signal: the highest small winner.
        {"second, queen not master: the highest small winner", {P(14), P(13), P(9), P(7), P(4)}, 3, {P(6)}, 1, P(9)},
        // All his honours masters, last: the lowest of the winners beyond them.
        {"last, king master: the lowest winner", {P(14), P(9), P(7), P(4)}, 2, {P(6), P(2)}, 1, P(7)},
        {"last, the king alone wins: his lowest spade", {P(14), P(4), P(3)}, 2, {P(6), P(2)}, 1, P(3)},
        // Second, every card of the suit a master: the lowest of the suit.
        {"second, all masters: the lowest", {P(14), P(13), A(3)}, 3, {P(6)}, 2, P(13)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Preneur t(c.main, c.ouvreur);
        t.Joues(c.pli);
        t.g.nbmcoul(0, Pique) = static_cast<i16>(c.maitres);
        FournitCouleurPreneur3(t.g);
        EXPECT_EQ(t.g.icartchoisie, c.attendu);
    }
    // With the Excuse, playing second with only masters: the Excuse.
    Preneur t({P(14), A(0), A(3)}, 3);
    t.Joues({P(6)});
    t.g.nbmcoul(0, Pique) = 1;
    FournitCouleurPreneur3(t.g);
    EXPECT_EQ(t.g.icartchoisie, kExcuse);
}

TEST(ActionsSuite3, DefausseSansHonneur)
{
    // Void in diamonds led, no trump: a card of a suit with neither a master
    // nor a sure card first, lowest first.
    Preneur t({P(14), P(3), C(13), C(2), T(11)}, 3);
    t.Joues({K(5)});
    t.g.nbmcoul(0, Pique) = 1;
    t.g.nbsurcoul(0, Pique) = 1;
    t.g.nbmcoul(0, Coeur) = 0;
    t.g.nbmcoul(0, Trefle) = 1;
    t.g.nbacoul(0, Trefle) = 1;
    DefausseSansHonneur3(t.g);
    EXPECT_EQ(t.g.icartchoisie, C(2));
}

// ---- Plays of the lead ----

TEST(ActionsEntame3, EntameAtout)
{
    struct Cas {
        std::string nom;
        std::vector<i16> main;
        std::function<void(GameState&)> pose;
        i16 attendu;
    };
    auto rien = [](GameState&) {};
    // The petit presumed with the seat after him, trumps led already; he
    // holds two master trumps (21, 20).
    auto petitAuSuivant = [](GameState& g) {
        g.nbentameatout(0) = 1;
        g.IPAT(0, 1) = -1;
        g.NBMATOUT(0) = 2;
        g.INIVPETITANNONCE(0, 1) = 9;
    };
    const std::vector<Cas> cas = {
        {"no trump", {P(3), C(4)}, rien, 0},
        {"only the petit and the Excuse: never led", {A(1), A(0), P(3)}, rien, 0},
        {"the 21 held, no master counted, none out: the lowest over the petit", {A(21), A(2), P(3)}, rien, A(2)},
        {"the 21 with masters and a long hand: his highest", {A(21), A(20), A(5), P(3)}, [](GameState& g) {
             g.NBMATOUT(0) = 2;
             g.NAT(0) = 20;
         }, A(21)},
        {"the petit with the next seat, who cannot outlast the masters: the highest", {A(21), A(20), A(5), P(3)},
         [&](GameState& g) {
             petitAuSuivant(g);
             g.NBMAX(0, 1) = 2;
         }, A(21)},
        {"the petit with the next seat, deep under the masters: the lowest over the petit",
         {A(21), A(20), A(5), P(3)}, [&](GameState& g) {
             petitAuSuivant(g);
             g.NBMAX(0, 1) = 6;
         }, A(5)},
        {"two trumps out above before his: skip them", {A(17), A(12), A(5), P(3)}, [](GameState& g) {
             // No master: two outstanding trumps must lie above the lead.
             g.IAT(0, 21) = -1;
             g.IAT(0, 20) = 3;
             g.IAT(0, 19) = 0;
         }, A(17)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Preneur t(c.main);
        for (int k = 2; k <= 21; ++k)
            if (t.g.IAT(0, k) != 1) t.g.IAT(0, k) = 3;
        c.pose(t.g);
        t.g.icartchoisie = P(3);
        EntameAtout3(t.g);
        EXPECT_EQ(t.g.icartchoisie, c.attendu) << "it stores its card, 0 included";
    }
}

TEST(ActionsEntame3, LeadsOfTheHighestAndTheMasters)
{
    Preneur t({A(21), A(20), A(9), P(13), C(2)});
    t.g.NBMATOUT(0) = 0;
    JoueMaitreLePlusBas3(t.g);
    EXPECT_EQ(t.g.icartchoisie, 0) << "no master trump, no card";
    t.g.NBMATOUT(0) = 2;
    JoueMaitreLePlusBas3(t.g);
    EXPECT_EQ(t.g.icartchoisie, A(20));
    JoueHauteHorsAtout3(t.g);
    EXPECT_EQ(t.g.icartchoisie, A(20)) << "it chooses only while none is chosen";
    t.g.icartchoisie = 0;
    JoueHauteHorsAtout3(t.g);
    EXPECT_EQ(t.g.icartchoisie, C(2)) << "the highest code below the Excuse";
    EntamePlusHaute3(t.g);
    EXPECT_EQ(t.g.icartchoisie, A(21));
}

TEST(ActionsEntame3, EntameLongueLeadsTheLowestOfTheLastSuitWithoutMaster)
{
    Preneur t({P(12), P(4), C(9), C(5), T(14), A(3)});
    t.g.nbmcoul(0, Trefle) = 1;
    EntameLongue3(t.g);
    EXPECT_EQ(t.g.icartchoisie, C(5));
}

TEST(ActionsEntame3, EntamePetiteCarte)
{
    // Spades and hearts without master; hearts holds a sure card, spades not.
    Preneur t({P(12), P(4), C(13), C(11), C(5), A(3)});
    t.g.nbsurcoul(0, Coeur) = 1;
    EntamePetiteCarte3(t.g);
    EXPECT_EQ(t.g.icartchoisie, P(4));
    // Both with a sure card: the highest card under two points of the last
    // suit without master.
    t.g.nbsurcoul(0, Pique) = 1;
    EntamePetiteCarte3(t.g);
    EXPECT_EQ(t.g.icartchoisie, C(11));
}

// A suit without master opened by a small card; with masters a high card,
// and with mode 0 a second suit when the first may be ruffed.
TEST(ActionsEntame3, OuvreCouleur)
{
    // Spades: king master, the 3; hearts: queen and small cards. The next
    // seat, presumed to hold trumps, is void in spades.
    auto pose = [](Preneur& t) {
        t.g.nbmcoul(0, Pique) = 1;
        t.g.nbdcoul(0, Pique) = 6;
        t.g.nbdcoul(0, Coeur) = 9;
        t.g.nbentamecoul(0, Pique) = 3;
        t.g.NPAMAX(0, 1) = 15;
        t.g.NPAMAX(0, 2) = 15;
        t.g.nbmaxcoul(0, Pique, 1) = 0;
        t.g.nbmaxcoul(0, Pique, 2) = 6;
        t.g.nbmaxcoul(0, Coeur, 1) = 9;
        t.g.nbmaxcoul(0, Coeur, 2) = 9;
        t.g.nbmaxcoulautre(0, Coeur) = 9;
        t.g.nbmdcoul(0, Coeur) = 1;
    };
    Preneur t({P(14), P(3), C(13), C(6), C(4), A(8)});
    pose(t);
    OuvreCouleur3(t.g, 1);
    EXPECT_EQ(t.g.icartchoisie, P(3)) << "a suit the next seat ruffs: its lowest card, and no switch";
    Preneur u({P(14), C(13), C(6), C(4), A(8)});
    pose(u);
    OuvreCouleur3(u.g, 1);
    EXPECT_EQ(u.g.icartchoisie, P(14)) << "mode 1 keeps the king";
    OuvreCouleur3(u.g, 0);
    EXPECT_EQ(u.g.icartchoisie, C(6)) << "mode 0 switches to the hearts' highest small card";
}

// A suit without master, long enough out and with two sure cards: the card
// right under a gap of one card, else the lowest.
TEST(ActionsEntame3, OuvreCouleurUnderAGap)
{
    auto pose = [](Preneur& t) {
        t.g.nbdcoul(0, Pique) = 7;
        t.g.nbsurcoul(0, Pique) = 2;
        t.g.ncouldessus(0, Pique) = 2;
        for (int r = 1; r <= 10; ++r)
            if (t.g.ipct(0, Pique, r) != 1) t.g.ipct(0, Pique, r) = 3;
    };
    // King out, queen his, knight out: the queen has no card of his above it.
    Preneur t({P(13), P(3), A(8)});
    pose(t);
    OuvreCouleur3(t.g, 1);
    EXPECT_EQ(t.g.icartchoisie, P(3));
    // The knight played: the jack sits under the queen and one card out; the
    // 10 out keeps the 3 from the same place.
    Preneur u({P(13), P(11), P(3), A(8)});
    pose(u);
    u.g.ipct(0, Pique, 12) = 4;
    u.g.ipct(0, Pique, 10) = 0;
    OuvreCouleur3(u.g, 1);
    EXPECT_EQ(u.g.icartchoisie, P(11));
}

// ---- Tests of the taker ----

TEST(TestsPreneur3, SuivantPeutChargerIsTheFullRule)
{
    // Trumps led by seat 3, the taker second; the next seat holds no trump
    // and may hold the heart king, a suit the taker holds too.
    Preneur t({C(3), A(12), A(4)}, 3);
    t.Joues({A(5)});
    t.g.NPAMAX(0, 1) = 0;
    t.g.npcmax(0, Coeur, 1) = 14;
    EXPECT_TRUE(SuivantPeutCharger3(t.g));
    t.g.NPAMAX(0, 1) = 3;
    EXPECT_FALSE(SuivantPeutCharger3(t.g)) << "he may trump instead";
    // A plain suit he may still follow: his presumed highest card of it.
    Preneur u({C(3), A(12)}, 3);
    u.Joues({P(5)});
    u.g.nbmaxcoul(0, Pique, 1) = 3;
    u.g.npcmax(0, Pique, 1) = 10;
    u.g.npcmax(0, Coeur, 1) = 14;
    EXPECT_FALSE(SuivantPeutCharger3(u.g));
    u.g.npcmax(0, Pique, 1) = 11;
    EXPECT_TRUE(SuivantPeutCharger3(u.g));
    Preneur d({C(3), A(12)}, 2);
    d.Joues({P(5), P(13)});
    d.g.npcmax(0, Pique, 1) = 14;
    d.g.nbmaxcoul(0, Pique, 1) = 3;
    EXPECT_FALSE(SuivantPeutCharger3(d.g)) << "nobody after him";
}

TEST(TestsPreneur3, DangerExcuse)
{
    struct Cas {
        std::string nom;
        std::vector<i16> main;
        std::function<void(GameState&)> pose;
        bool attendu;
    };
    auto rien = [](GameState&) {};
    const std::vector<Cas> cas = {
        {"no Excuse", {T(13), A(5)}, rien, false},
        {"a lone queen never led", {T(13), A(0), A(5)}, rien, true},
        {"a lone jack never led", {T(11), A(0), A(5)}, rien, false},
        {"queen and jack never led", {T(13), T(11), A(0), A(5)}, rien, true},
        {"queen and 9 never led", {T(13), T(9), A(0), A(5)}, rien, false},
        {"a lone queen that is master", {T(13), A(0), A(5)}, [](GameState& g) { g.nbmcoul(0, Trefle) = 1; }, false},
        {"a suit he no longer holds, led, ruffable, not all seen", {P(2), A(0), A(5)}, [](GameState& g) {
             g.nbentamecoul(0, Trefle) = 1;
             g.nbmaxcoul(0, Trefle, 1) = 0;
             g.NAMAX(0, 1) = 12;
             g.nbmaxcoul(0, Trefle, 2) = 3;
             g.nct(0, Trefle) = 9;
         }, true},
        {"led, every card accounted for", {P(2), A(0), A(5)}, [](GameState& g) {
             g.nbentamecoul(0, Trefle) = 1;
             g.nbmaxcoul(0, Trefle, 1) = 0;
             g.NAMAX(0, 1) = 12;
             g.nct(0, Trefle) = 14;
         }, false},
        {"led, holding the knight", {T(12), A(0), A(5)}, [](GameState& g) {
             g.nbentamecoul(0, Trefle) = 1;
             g.nbmaxcoul(0, Trefle, 1) = 0;
             g.NAMAX(0, 1) = 12;
         }, true},
        {"led, holding the jack", {T(11), A(0), A(5)}, [](GameState& g) {
             g.nbentamecoul(0, Trefle) = 1;
             g.nbmaxcoul(0, Trefle, 1) = 0;
             g.NAMAX(0, 1) = 12;
         }, false},
        {"the petit and a longer opponent", {A(1), A(0), A(5)}, [](GameState& g) { g.NBMAX(0, 2) = 4; }, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Preneur t(c.main, 3);
        t.Joues({P(3)});
        c.pose(t.g);
        EXPECT_EQ(DangerExcuse3(t.g), c.attendu);
    }
}

// Spades led by seat 2 (the taker last), the 9 best, nothing in the trick
// but small cards; his spade king is his only master.
void PoseFautCouper(Preneur& t)
{
    t.Joues({P(9), P(4)});
    t.g.nbmcoul(0, Pique) = 1;
    t.g.nbdcoul(0, Pique) = 4;
    for (int p = 1; p <= 2; ++p) {
        t.g.nbmaxcoul(0, Pique, p) = 2;
        t.g.NBMAX(0, p) = 3;
    }
    t.g.NBDATOUT(0) = 8;
}

TEST(TestsPreneur3, FautCouper)
{
    {
        Preneur t({P(14), P(5), A(3), A(2)}, 2);
        PoseFautCouper(t);
        EXPECT_TRUE(FautCouper3(t.g)) << "four cards out with one master";
        t.g.nbdcoul(0, Pique) = 2;
        EXPECT_TRUE(FautCouper3(t.g)) << "each opponent may still follow twice";
        t.g.nbmaxcoul(0, Pique, 2) = 1;
        EXPECT_FALSE(FautCouper3(t.g)) << "one opponent may ruff the next round";
    }
    {
        Preneur t({P(14), A(1), A(3)}, 2);
        PoseFautCouper(t);
        EXPECT_FALSE(FautCouper3(t.g)) << "only masters of the suit and the petit to keep";
    }
    {
        // Nothing at or above the best rank: only the last rules can ask
        // him to win.
        Preneur t({P(5), A(4), A(3)}, 2);
        PoseFautCouper(t);
        t.g.iniveau = 3;
        t.g.NBDATOUT(0) = 0;
        EXPECT_FALSE(FautCouper3(t.g));
        t.g.iniveau = 4;
        EXPECT_TRUE(FautCouper3(t.g)) << "no trump out and no void suit the winner may hold";
        t.g.nbmaxcoul(0, Coeur, 1) = 2;
        EXPECT_FALSE(FautCouper3(t.g)) << "the winner may still hold hearts, where he is void";
    }
}

TEST(TestsPreneur3, SurcoupeSureStopsCountingOnceACardIsChosen)
{
    Preneur t({A(21), A(18), A(16), P(3)}, 2);
    t.Joues({A(12), P(4)});
    t.g.NBMATOUT(0) = 2;
    EXPECT_FALSE(SurcoupeSure3(t.g)) << "three winning trumps, two masters";
    t.g.icartchoisie = P(3);
    EXPECT_TRUE(SurcoupeSure3(t.g));
    t.g.NBMATOUT(0) = 0;
    EXPECT_FALSE(SurcoupeSure3(t.g));
}

TEST(TestsPreneur3, ValeurPli)
{
    Preneur t({P(14), P(3), C(2), A(16), A(9), A(4)}, 2);
    t.Joues({T(3), T(5)});
    t.g.NBDATOUT(0) = 10;
    EXPECT_TRUE(ValeurPli3(t.g)) << "a worthless trick, whatever the hand";
    t.Joues({T(14), T(5)});
    EXPECT_FALSE(ValeurPli3(t.g)) << "a king in it and no sure tricks";
    t.g.NBATOUT(0) = 2;
    EXPECT_TRUE(ValeurPli3(t.g)) << "two trumps without master";
    t.g.NBATOUT(0) = 3;
    t.Joues({T(12), T(5)});
    t.g.IAT(0, 1) = 1;
    EXPECT_TRUE(ValeurPli3(t.g)) << "a knight less two for the petit to keep";
}

TEST(TestsPreneur3, TheLeadTestsEdges)
{
    Preneur t({P(14), P(3), C(2), A(16), A(4)});
    // Only the Excuse out, nowhere settled.
    t.g.NBDATOUT(0) = 1;
    EXPECT_FALSE(AtoutsDehors3(t.g));
    EXPECT_TRUE(PlisLonguesCouleurs3(t.g, 1));
    t.g.IPAT(0, 0) = -1;
    EXPECT_FALSE(AtoutsDehors3(t.g)) << "the one out is the Excuse, placed with an opponent";
    t.g.IPAT(0, 0) = 4;
    EXPECT_TRUE(AtoutsDehors3(t.g)) << "the Excuse played: the one out is a trump";

    t.g.NBMATOUT(0) = 2;
    t.g.nbmcoul(0, Pique) = 1;
    t.g.nbacoul(0, Pique) = 1;
    t.g.nbacoul(0, Coeur) = 0;
    for (int niveau = 1; niveau <= 2; ++niveau) {
        t.g.iniveau = static_cast<i16>(niveau);
        EXPECT_FALSE(ToutEstMaitre3(t.g)) << "level " << niveau;
    }

    // The contract's bar: 17 on trick 1, 0 on trick 24.
    Preneur c({P(14), A(16)});
    c.g.iniveau = 1;
    c.g.ipli = 1;
    c.g.nbsuratout(0) = 17;
    EXPECT_FALSE(AssezDePlisContrat3(c.g));
    c.g.nbsuratout(0) = 18;
    EXPECT_TRUE(AssezDePlisContrat3(c.g));
    c.g.ipli = 24;
    c.g.nbsuratout(0) = 0;
    c.g.nbsurcoul(0, Pique) = 1;
    EXPECT_TRUE(AssezDePlisContrat3(c.g));
    c.g.nbsurcoul(0, Pique) = 0;
    EXPECT_FALSE(AssezDePlisContrat3(c.g));
}

TEST(TestsPreneur3, ControleAtoutLeavesTheExcuseOut)
{
    // One master trump; three trumps out, the Excuse among them, the petit
    // in the dog: two real trumps out, one for each opponent.
    Preneur t({A(21), A(20), P(3)});
    t.g.NBMATOUT(0) = 1;
    t.g.NBDATOUT(0) = 3;
    t.g.NPAMAX(0, 1) = 15;
    t.g.NPAMAX(0, 2) = 15;
    t.g.IAT(0, 1) = 20;
    t.g.nbdcoul(0, Pique) = 4;
    EXPECT_TRUE(ControleAtout3(t.g));
    t.g.IAT(0, 0) = 3;  // the Excuse played: three real trumps out
    EXPECT_FALSE(ControleAtout3(t.g));
}

TEST(TestsPreneur3, MainAffaiblieWeighsTheWholeHandAsDealt)
{
    // The hand after the discard; half of it played later.
    std::vector<i16> main = {A(21), A(20), A(19), A(18), A(17), A(16), A(15), A(14), A(1), A(0),
                             P(14), P(13), C(14), C(13), T(14), T(13), K(14), K(13), P(2), C(2), T(2), K(2), P(3), C(3)};
    Preneur t(main);
    const bool debut = MainAffaiblie3(t.m);
    for (int k = 1; k <= 24; k += 2) t.g.tmains(1, k) = static_cast<i16>(-t.g.tmains(1, k));
    EXPECT_EQ(MainAffaiblie3(t.m), debut);
    EXPECT_FALSE(debut);
}

// ---- The trees ----

TEST(ArbresPreneur3, OnlyTrumpsWithNoTrumpOut)
{
    for (int lost = 0; lost <= 1; ++lost) {
        SCOPED_TRACE(lost ? "a trick lost" : "every trick won");
        Preneur t({A(21), A(12), A(0)});
        t.g.nbplispreneur = static_cast<i16>(4 - lost);
        t.g.NBDATOUT(0) = 0;
        EnTete3(t.m);
        EXPECT_EQ(t.g.icartchoisie, lost ? kExcuse : A(21));
    }
}

TEST(ArbresPreneur3, TheExcuseGoesOnTrick23OnceATrickIsLost)
{
    for (int gagnes : {21, 22}) {
        SCOPED_TRACE(gagnes);
        Preneur t({P(14), A(0)});
        t.g.ipli = 23;
        t.g.nbplispreneur = static_cast<i16>(gagnes);
        t.g.NBDATOUT(0) = 3;
        t.g.nbdcoul(0, Pique) = 3;
        EnTete3(t.m);
        if (gagnes == 22)
            EXPECT_NE(t.g.icartchoisie, kExcuse);
        else
            EXPECT_EQ(t.g.icartchoisie, kExcuse);
    }
}

TEST(ArbresPreneur3, TheFollowTree)
{
    struct Cas {
        std::string nom;
        std::vector<i16> main;
        int ouvreur;
        std::vector<i16> pli;
        i16 attendu;
        const char* feuille;
    };
    const std::vector<Cas> cas = {
        {"one card of the suit: forced", {C(4), P(3), A(5), A(2)}, 3, {C(9)}, C(4), "follow: forced card"},
        {"void, no trump: a discard", {P(3), T(5)}, 3, {C(9)}, P(3), "follow, void, no trump: discard without honours"},
        {"void, no trump, the Excuse: the Excuse", {P(3), T(5), A(0)}, 3, {C(9)}, kExcuse,
         "follow, void, no trump, Excuse: Excuse"},
        {"trumps led, no trump: the cheapest", {P(13), P(3), T(5)}, 3, {A(9)}, P(3),
         "follow, trumps led, no trump: cheapest discard"},
        {"beaten in the suit: its lowest card", {C(5), C(4), P(3)}, 2, {C(9), C(13)}, C(4),
         "follow suit, beaten: lowest of the suit"},
        {"last with the winner of the suit: its highest", {C(12), C(10), C(4), P(3)}, 2, {C(9), C(2)}, C(12),
         "follow suit, winning, last: highest of the suit"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Preneur t(c.main, c.ouvreur);
        for (std::size_t k = 0; k < c.pli.size(); ++k) t.g.tplis(static_cast<int>(k) + 1, 5) = c.pli[k];
        t.g.iposition = static_cast<i16>(c.pli.size() + 1);
        t.m.feuilles.Nouvelle();
        Fournit3(t.m);
        EXPECT_EQ(t.g.icartchoisie, c.attendu);
        ASSERT_NE(t.m.feuilles.Derniere(), nullptr);
        EXPECT_EQ(t.m.feuilles.Derniere()->label, c.feuille);
    }
}

// After an Excuse lead with the taker second, the lead tree chooses first;
// a leaf that stores its card replaces it, one that chooses only while none
// is chosen keeps it.
TEST(ArbresPreneur3, AnExcuseLeadRunsTheLeadTreeFirst)
{
    // Only trumps and no trump out: the lead tree plays his highest card.
    Preneur t({A(21), A(12), A(2)}, 3);
    t.g.NBDATOUT(0) = 0;
    t.g.icouldemandee = Coeur;  // from an earlier trick
    t.g.tplis(1, 5) = A(0);
    t.g.iposition = 2;
    t.m.feuilles.Nouvelle();
    Fournit3(t.m);
    // The old suit stays: void in it with trumps, no trump in the trick, a
    // low trump only while none is chosen.
    EXPECT_EQ(t.g.icouldemandee, Coeur);
    EXPECT_EQ(t.g.icartchoisie, A(21));
    EXPECT_EQ(std::string(t.m.feuilles.Derniere()->label), "ruff: low trump");

    // Short of trumps with the petit: the petit, stored over the lead
    // tree's card.
    Preneur u({A(21), A(12), A(1)}, 3);
    u.g.NBDATOUT(0) = 10;
    u.g.NPAMAX(0, 1) = 15;
    u.g.NPAMAX(0, 2) = 15;
    u.g.nbreste(0, 1) = 8;
    u.g.nbreste(0, 2) = 8;
    u.g.nbmaxcoul(0, Coeur, 1) = 3;
    u.g.icouldemandee = Coeur;
    u.g.tplis(1, 5) = A(0);
    u.g.iposition = 2;
    u.m.feuilles.Nouvelle();
    Fournit3(u.m);
    EXPECT_EQ(u.g.icartchoisie, kPetit);
    EXPECT_EQ(std::string(u.m.feuilles.Derniere()->label), "ruff, petit, trumps short: petit");
}

// ---- Whole deals ----

int NombreDeDonnes()
{
    if (const char* v = std::getenv("BELVORIX_TAKER_DEALS")) {
        const int n = std::atoi(v);
        if (n > 0) return n;
    }
    return 300;
}

// Whole three-player deals through the engine, the taker choosing by his
// trees: his first choice is a card of his hand, and a legal one, except at
// the leaves whose rule allows a miss. BELVORIX_TAKER_DEALS sets the number
// of deals; BELVORIX_LEAVES=1 prints every leaf reached.
TEST(ArbresPreneur3, WholeDealsKeepTheFirstChoiceInTheHand)
{
    Alea alea(2024);
    Table3 t;
    GameState& g = t.g;
    for (int k = 1; k <= 78; ++k) g.tpaquet(k) = static_cast<i16>(k);
    const int voulues = NombreDeDonnes();
    int jouees = 0, entamesPremierPli = 0;
    for (int essai = 0; jouees < voulues && essai < 4 * voulues; ++essai) {
        for (int k = 78; k > 1; --k) std::swap(g.tpaquet(k), g.tpaquet(1 + static_cast<int>(alea.Sous(k))));
        g.idonneur = static_cast<i16>(essai % 3 + 1);
        g.iniveau = static_cast<i16>(alea.Entre(1, 4));
        const i16 interrupteur = g.iniveau == 4 ? 2 : g.iniveau == 3 ? 2 : 0;
        g.ioption1 = g.ioption2 = g.ioption3 = g.ioption4 = interrupteur;
        g.ioption5 = g.iniveau == 4 ? 2 : 0;
        g.iaudace = static_cast<i16>(alea.Entre(-1, 1));
        i16 petitSeul = 0;
        Distribue3(t.m, petitSeul);
        g.icontrat = 0;
        g.ipreneur = 0;
        for (int i = 1; i <= 3 && !petitSeul; ++i) {
            g.ijoueur = static_cast<i16>((g.idonneur + i - 1) % 3 + 1);
            i16 bouts = 0, points = 0;
            Enchere3(t.m, bouts, points, g.ienchere, 0);
            if (g.ienchere > g.icontrat) {
                g.icontrat = g.ienchere;
                g.ipreneur = g.ijoueur;
            }
        }
        if (g.ipreneur == 0) {
            RamasseCartes3(t.m);
            continue;
        }
        if (g.icontrat <= Garde) {
            Ecart3(t.m);
            int slot = 0;
            for (int k = 1; k <= 30; ++k)
                if (!DansEcart(g, g.tmainchien(k))) g.tmains(g.ipreneur, ++slot) = g.tmainchien(k);
            ASSERT_EQ(slot, 24);
        } else {
            for (int k = 1; k <= 6; ++k) g.tecart(k) = g.tchien(k);
            g.nbecart = 6;
        }
        g.ichelem = 0;
        g.ipoignee = 0;
        g.nbplispreneur = 0;
        g.iouvreur = static_cast<i16>(g.idonneur % 3 + 1);
        Bilan3(t.m, 0);
        if (g.nbreste(0, 0) != 24) GTEST_SKIP() << "the three-player knowledge is not kept yet";
        ++jouees;
        for (g.ipli = 1; g.ipli <= 24; ++g.ipli) {
            g.touvreur(g.ipli) = g.iouvreur;
            for (g.iposition = 1; g.iposition <= 3; ++g.iposition) {
                g.ijoueur = static_cast<i16>((g.iouvreur + g.iposition - 2) % 3 + 1);
                const bool preneur = g.ijoueur == g.ipreneur;
                if (preneur)
                    JouePreneur3(t.m);
                else
                    JoueDefense3(t.m);
                i16 carte = g.icartchoisie;
                i16 ok = 0;
                CarteValide(g, carte, ok);
                if (preneur && carte != g.icartchoisie) t.m.feuilles.NoteIllegale();
                if (preneur && g.ipli == 1 && g.iposition == 1) {
                    ++entamesPremierPli;
                    EXPECT_NE(carte, kExcuse) << "the first lead is never the Excuse";
                    EXPECT_NE(carte, kPetit) << "the first lead is never the petit";
                }
                Bilan3(t.m, carte);
                g.tplis(g.iposition, g.ipli) = carte;
                for (int k = 1; k <= 24; ++k)
                    if (g.tmains(g.ijoueur, k) == carte) g.tmains(g.ijoueur, k) = static_cast<i16>(-carte);
            }
            FinPli3(t.m);
            g.iouvreur = g.igagnant;
        }
        RamasseCartes3(t.m);
    }
    EXPECT_EQ(jouees, voulues);
    EXPECT_GT(entamesPremierPli, 0);

    const bool tout = std::getenv("BELVORIX_LEAVES") && std::string(std::getenv("BELVORIX_LEAVES")) == "1";
    int atteintes = 0;
    for (const Feuilles::Compte& c : t.m.feuilles.Table()) {
        atteintes += c.atteinte;
        EXPECT_EQ(c.Fautes(), 0) << c.label << ": " << c.sansCarte << " without a card, " << c.horsMain
                                 << " not in the hand, " << c.illegale << " illegal in " << c.atteinte;
        if (tout)
            std::printf("%7d %5d %5d %5d  %s\n", c.atteinte, c.sansCarte, c.horsMain, c.illegale,
                        std::string(c.label).c_str());
    }
    EXPECT_GT(atteintes, 0);
}

} // namespace
} // namespace belvorix::testing::trois
