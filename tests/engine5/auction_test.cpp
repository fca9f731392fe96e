#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "state/flow.h"
#include "tests/support/table5.h"
#include "tests/support/test_random.h"

namespace belvorix::testing::cinq {
namespace {

// The 21, 20, 19 in a row, spades king and queen of three, a void.
const std::vector<i16> kMainRun = {A(21), A(20), A(19), A(10), A(7), P(14), P(13), P(5),
                                   C(12), C(3),  C(2),  C(1),  T(4), T(3),  T(2)};
// Four trumps with the petit.
const std::vector<i16> kMainQuatre = {A(1),  A(6),  A(9), A(14), P(14), P(12), P(11), P(2),
                                      P(1), C(13), C(4), T(14), T(13), T(6),  T(5)};
// The Excuse and six trumps with the petit, king and queen of hearts, two voids.
const std::vector<i16> kMainSept = {A(0), A(1), A(2), A(3), A(4), A(5), A(6), C(14),
                                    C(13), P(1), P(2), P(3), P(4), P(5), P(6)};
// The 21 down to the 14 and seven spades.
const std::vector<i16> kMainHuit = {A(21), A(20), A(19), A(18), A(17), A(16), A(15), A(14),
                                    P(1),  P(2),  P(3),  P(4),  P(5),  P(6),  P(7)};

TEST(Enchere5, HandValueAndBid)
{
    struct Cas {
        const char* nom;
        const std::vector<i16>* main;
        int siege, audace, niveau, contrat;
        int points, enchere;
    };
    const Cas cas[] = {
        {"runs 2 + 1, king 9, queen 3, knight 2, a void", &kMainRun, 1, 0, 4, 0, 60, Garde},
        {"level 1 is 2 points below level 4", &kMainRun, 1, 0, 1, 0, 58, Garde},
        {"boldness +1 adds 6", &kMainRun, 1, 1, 4, 0, 66, GardeSans},
        {"boldness -1 takes 6", &kMainRun, 1, -1, 4, 0, 54, Garde},
        {"the user's seat gets no boldness points", &kMainRun, 3, 1, 4, 0, 60, Garde},
        {"equal to the contract so far: a pass", &kMainRun, 1, 0, 4, Garde, 60, Passe},
        {"equal, bold: one step higher", &kMainRun, 3, 1, 4, Garde, 60, GardeSans},
        {"below the contract so far: a pass", &kMainRun, 1, 0, 4, GardeSans, 60, Passe},
        {"above the contract so far stands", &kMainRun, 1, 0, 4, Prise, 60, Garde},
        {"four trumps: no length, no petit bonus", &kMainQuatre, 1, 0, 4, 0, 38, Garde},
        {"the same at level 2", &kMainQuatre, 1, 0, 2, 0, 37, Prise},
        {"seven trumps with the petit and the Excuse", &kMainSept, 1, 0, 4, 0, 81, GardeContre},
        {"garde contre is never raised", &kMainSept, 1, 1, 4, GardeContre, 87, Passe},
        {"six trumps from the 16 run on below", &kMainHuit, 1, 0, 4, 0, 91, GardeContre},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Table5 t;
        t.Main(c.siege, *c.main);
        t.g.ijoueur = static_cast<i16>(c.siege);
        t.g.iaudace = static_cast<i16>(c.audace);
        t.g.iniveau = static_cast<i16>(c.niveau);
        t.g.icontrat = static_cast<i16>(c.contrat);
        i16 bouts = -1, points = -1;
        Enchere5(t.m, bouts, points, t.g.ienchere, 0);
        EXPECT_EQ(points, c.points);
        EXPECT_EQ(t.g.ienchere, c.enchere);
    }
    Table5 t;
    t.Main(1, kMainSept);
    t.g.ijoueur = 1;
    i16 bouts = 0, points = 0, enchere = 0;
    Enchere5(t.m, bouts, points, enchere, 0);
    EXPECT_EQ(bouts, 2);
}

TEST(AppelRoi5, KingCalledFromTheTakersHand)
{
    // Five trumps, spades five with the king, the 7 of hearts alone, the
    // jack of clubs alone, diamonds three with the king.
    const std::vector<i16> exemple = {A(3), A(5), A(8), A(11), A(13), P(14), P(9), P(6),
                                      P(4), P(2), C(7), T(11), K(14), K(8),  K(3)};
    // All four kings, not strong: spades king and queen, clubs king, knight, jack.
    const std::vector<i16> quatreRois = {P(14), P(13), P(2), C(14), T(14), T(12), T(11), T(1),
                                         K(14), K(5),  A(2), A(4),  A(6),  A(9),  A(12)};
    std::vector<i16> quatreRoisSansDame = quatreRois;
    std::replace(quatreRoisSansDame.begin(), quatreRoisSansDame.end(), P(13), P(3));
    const std::vector<i16> troisRois = {P(14), P(5), C(14), C(6), T(14), T(3), K(9), K(4),
                                        K(2),  A(2), A(5),  A(7), A(9),  A(11), A(15)};
    std::vector<i16> troisRoisFort = troisRois;
    std::replace(troisRoisFort.begin(), troisRoisFort.end(), A(2), A(21));
    std::replace(troisRoisFort.begin(), troisRoisFort.end(), A(15), A(1));
    const std::vector<i16> videsSansRoi = {P(14), P(10), P(3), C(14), C(11), C(4), C(2), A(2),
                                           A(4),  A(6),  A(8), A(10), A(12), A(14), A(16)};
    const std::vector<i16> carreauLong = {P(14), P(10), P(3), C(14), C(11), C(4), C(2), K(13),
                                          K(12), K(11), K(9), K(5),  A(3),  A(6), A(9)};
    // Hearts queen and 3, clubs jack and 2, diamonds three small.
    const std::vector<i16> valetSec = {C(13), C(3), T(11), T(2), K(9), K(5), K(2), P(14),
                                       P(8),  P(7), P(6),  A(4), A(8), A(12), A(16)};
    // Not a trump: the hand opens on the king and queen of diamonds.
    const std::vector<i16> sansAtout = {K(14), K(13), K(3), K(2), P(14), P(3), P(2), C(14),
                                        C(3),  C(2),  T(14), T(5), T(4), T(3), T(2)};
    struct Cas {
        const char* nom;
        const std::vector<i16>* main;
        int contrat;
        i16 couleur;
    };
    const Cas cas[] = {
        {"prise: the short suit without honours", &exemple, Prise, Coeur},
        {"garde: the same", &exemple, Garde, Coeur},
        {"garde sans: the short suit with honour points", &exemple, GardeSans, Trefle},
        {"garde contre: the same", &exemple, GardeContre, Trefle},
        {"four kings: his own, first where the queen backs it", &quatreRois, Prise, Pique},
        {"four kings: knight and jack back it too", &quatreRoisSansDame, Prise, Trefle},
        {"three kings: the fourth", &troisRois, Prise, Carreau},
        {"three kings, strong hand: his own", &troisRoisFort, Prise, Pique},
        {"the suits he lacks the king of are void: a void suit", &videsSansRoi, Prise, Trefle},
        {"one such suit is not void: that one, however long", &carreauLong, Prise, Carreau},
        {"prise: a guarded honour makes a doubleton wait", &valetSec, Prise, Trefle},
        {"four kings and no trump: the queen backs the first suit too", &sansAtout, Prise, Carreau},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Table5 t;
        t.g.ipreneur = 4;
        t.g.ijoueur = 1;
        t.g.icontrat = static_cast<i16>(c.contrat);
        t.Main(4, *c.main);
        i16 couleur = 0;
        AppelRoi5(t.m, couleur);
        EXPECT_EQ(couleur, c.couleur);
        EXPECT_EQ(t.g.ijoueur, 4);
    }
}

TEST(AppelRoi5, SuitsOfEqualLengthKeepTheOrderTheExchangesLeave)
{
    // Lengths 2, 2, 1, 4 for spades to diamonds, no king: the order is
    // clubs, hearts, spades, diamonds, hearts before spades. With prise the
    // first short suit without honours is called; the lone queen of clubs
    // has some.
    Table5 t;
    t.g.ipreneur = 1;
    t.g.icontrat = Prise;
    t.Main(1, {P(5), P(3), C(6), C(2), T(13), K(9), K(7), K(5), K(3), A(2), A(3), A(5), A(6), A(7), A(8)});
    i16 couleur = 0;
    AppelRoi5(t.m, couleur);
    EXPECT_EQ(couleur, Coeur);
    // With garde sans the short suit with honour points.
    t.g.icontrat = GardeSans;
    AppelRoi5(t.m, couleur);
    EXPECT_EQ(couleur, Trefle);
}

std::vector<i16> Ecart(const GameState& g)
{
    std::vector<i16> e;
    for (int k = 1; k <= g.nbecart; ++k) e.push_back(g.tecart(k));
    return e;
}

TEST(Ecart5, WorkedDiscards)
{
    // Seven trumps with the 21; spades king, knight and two; hearts two small;
    // clubs queen and two small; diamonds jack and one.
    const std::vector<i16> base = {A(21), A(18), A(15), A(10), A(7), A(4), A(2), P(14), P(12),
                                   P(8),  P(5),  C(9),  C(4),  T(13), T(6), T(3), K(11), K(2)};
    // Two trumps more for two spades: the guards no longer count.
    const std::vector<i16> neufAtouts = {A(21), A(18), A(15), A(12), A(10), A(9), A(7), A(4), A(2),
                                         P(14), P(12), C(9),  C(4),  T(13), T(6), T(3), K(11), K(2)};
    // A lone knight of hearts, then the jack of clubs with two small: no room.
    const std::vector<i16> sansPlace = {A(21), A(17), A(13), A(9), A(6),  A(3),  C(12), T(11), T(4),
                                        T(2),  P(14), P(13), P(7), P(3),  K(13), K(10), K(8),  K(6)};
    // No oudler, few honours: two lone honours emptied, then a second sweep.
    const std::vector<i16> deuxBalayages = {A(19), A(16), A(12), A(8), A(5), A(3), C(12), T(11), P(14),
                                            P(7),  P(5),  P(3),  P(2), K(14), K(9), K(6), K(4),  K(1)};
    // Four kings, spades five long.
    const std::vector<i16> quatreRoisLongue = {A(21), A(20), A(17), A(14), A(11), A(9), A(7), A(4), A(2),
                                               P(14), P(11), P(6),  P(4),  P(1),  C(14), C(13), T(14), K(14)};
    // Four kings, no suit of five.
    const std::vector<i16> quatreRoisCourtes = {A(21), A(20), A(17), A(14), A(11), A(9), A(7), A(4), A(2),
                                                P(14), P(11), P(6),  C(14), C(13), C(2),  T(14), T(12), K(14)};
    // Four kings and one plain card besides.
    const std::vector<i16> atouts = {P(14), C(14), T(14), K(14), K(3), A(21), A(20), A(19), A(18),
                                     A(16), A(13), A(11), A(8),  A(6), A(4),  A(2),  A(1),  A(0)};
    struct Cas {
        const char* nom;
        const std::vector<i16>* cartes;
        i16 roi;
        std::vector<i16> ecart;
    };
    const Cas cas[] = {
        {"a small doubleton emptied, then the queen of a guarded suit", &base, K(14), {C(9), C(4), T(13)}},
        {"the called suit is spared: a lone honour elsewhere goes", &base, C(14), {K(11), K(2), T(13)}},
        {"nine trumps: the queen's suit emptied whole", &neufAtouts, K(14), {T(13), T(6), T(3)}},
        {"a suit with no room gives its honour, then its lowest", &sansPlace, K(14), {C(12), T(11), T(2)}},
        {"the second sweep forgets the first", &deuxBalayages, P(14), {C(12), P(2), P(3)}},
        {"four kings: the long suit's jack and small cards", &quatreRoisLongue, K(14), {P(11), P(1), P(4)}},
        {"four kings: second honours, then any card but a king", &quatreRoisCourtes, K(14),
         {C(13), P(11), T(12)}},
        {"trumps only when the plain cards run out", &atouts, K(14), {K(3), A(2), A(4)}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Table5 t;
        t.g.ipreneur = 2;
        t.g.ijoueur = 5;
        t.g.icontrat = Prise;
        t.g.iroiappele = c.roi;
        t.Main(2, std::vector<i16>(c.cartes->begin(), c.cartes->begin() + 15));
        t.Chien(std::vector<i16>(c.cartes->begin() + 15, c.cartes->end()));
        t.g.nbecart = 2;
        Ecart5(t.m);
        EXPECT_EQ(Ecart(t.g), c.ecart);
        EXPECT_EQ(t.g.ijoueur, 2);
        std::vector<i16> tries = *c.cartes;
        std::sort(tries.begin(), tries.end(), std::greater<i16>());
        EXPECT_EQ(std::vector<i16>(t.g.tmainchien.begin() + 1, t.g.tmainchien.begin() + 19), tries);
        EXPECT_TRUE(EcartAccepte(t.g));
    }
}

TEST(Ecart5, RandomHandsAlwaysMakeADiscardTheRulesAccept)
{
    Alea alea(5);
    int avecAtouts = 0;
    Table5 t;
    for (int essai = 0; essai < 3000; ++essai) {
        std::vector<i16> jeu(78);
        std::iota(jeu.begin(), jeu.end(), 1);
        for (std::size_t k = jeu.size() - 1; k > 0; --k) std::swap(jeu[k], jeu[alea.Sous(k + 1)]);
        // A taker long in trumps now and then, so that the last passes run.
        if (alea.Pile(4)) std::partition(jeu.begin(), jeu.end(), [](i16 c) { return c >= kExcuse; });
        t.Main(1, std::vector<i16>(jeu.begin(), jeu.begin() + 15));
        t.Chien(std::vector<i16>(jeu.begin() + 15, jeu.begin() + 18));
        t.g.ipreneur = 1;
        t.g.icontrat = alea.Pile(2) ? Prise : Garde;
        i16 couleur = 0;
        AppelRoi5(t.m, couleur);
        ASSERT_TRUE(couleur >= 1 && couleur <= 4);
        t.g.iroiappele = static_cast<i16>(14 * couleur);
        Ecart5(t.m);
        ASSERT_EQ(t.g.nbecart, 3) << essai;
        ASSERT_TRUE(EcartAccepte(t.g)) << essai;
        for (int k = 1; k <= 3; ++k) {
            const i16 c = t.g.tecart(k);
            ASSERT_TRUE(std::find(t.g.tmainchien.begin() + 1, t.g.tmainchien.begin() + 19, c) !=
                        t.g.tmainchien.begin() + 19);
            if (c > kExcuse) ++avecAtouts;
        }
    }
    EXPECT_GT(avecAtouts, 0) << "no hand reached the trump pass";
}

} // namespace
} // namespace belvorix::testing::cinq
