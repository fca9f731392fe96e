#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "state/discard.h"
#include "tests/support/table3.h"
#include "tests/support/test_random.h"

namespace belvorix::testing::trois {
namespace {

// 12 trumps with the 21, the petit and the Excuse and a run 21-20-19-18;
// K-Q of spades, K-J of hearts, Q of diamonds: 83 points before the level.
const std::vector<i16> kMainForte = {A(21), A(20), A(19), A(18), A(15), A(12), A(10), A(8),
                                     A(5),  A(3),  A(1),  A(0),  P(14), P(13), P(5),  P(3),
                                     C(14), C(11), C(7),  T(9),  T(4),  K(13), K(6),  K(2)};
// 8 trumps with the 21 and the Excuse, spades 6, hearts 5, clubs 5, no
// diamond: exactly 60 points before the level.
const std::vector<i16> kMainSoixante = {A(21), A(14), A(11), A(9), A(7), A(6), A(4), A(0),
                                        P(14), P(9),  P(8),  P(7), P(6), P(5), C(11), C(5),
                                        C(4),  C(3),  C(2),  T(7), T(6), T(5), T(4),  T(3)};
// The trumps 21 down to 14: six high trumps in a run that goes on below them.
const std::vector<i16> kMainSuite = {A(21), A(20), A(19), A(18), A(17), A(16), A(15), A(14),
                                     P(1),  P(2),  P(3),  P(4),  C(1),  C(2),  C(3),  C(4),
                                     T(1),  T(2),  T(3),  T(4),  K(1),  K(2),  K(3),  K(4)};
// Three low trumps and three suits of seven small cards.
const std::vector<i16> kMainFaible = {A(4), A(3), A(2), P(1), P(2), P(3), P(4), P(5), P(6), P(7), C(1), C(2),
                                      C(3), C(4), C(5), C(6), C(7), T(1), T(2), T(3), T(4), T(5), T(6), T(7)};

TEST(Enchere3, PointsAndBidOfAHand)
{
    struct Cas {
        const char* nom;
        const std::vector<i16>* main;
        int siege, niveau, audace, contrat, mode;
        int bouts, points, enchere;
    };
    const Cas cas[] = {
        {"strong hand", &kMainForte, 1, 4, 0, 0, 0, 3, 84, GardeSans},
        {"level 1", &kMainForte, 1, 1, 0, 0, 0, 3, 82, GardeSans},
        {"bold computer", &kMainForte, 2, 4, 1, 0, 0, 3, 86, GardeContre},
        {"the user gets no boldness points", &kMainForte, 3, 4, 1, 0, 0, 3, 84, GardeSans},
        {"timid computer", &kMainForte, 1, 4, -1, 0, 0, 3, 82, GardeSans},
        {"a higher contract stands", &kMainForte, 1, 4, 0, Garde, 0, 3, 84, GardeSans},
        {"a lower contract is a pass", &kMainForte, 1, 4, 0, GardeContre, 0, 3, 84, Passe},
        {"equal contract, normal boldness", &kMainForte, 1, 4, 0, GardeSans, 0, 3, 84, Passe},
        {"equal contract, bold computer: one higher", &kMainForte, 1, 1, 1, GardeSans, 0, 3, 84, GardeContre},
        {"equal contract, bold user: one higher", &kMainForte, 3, 4, 1, GardeSans, 0, 3, 84, GardeContre},
        {"equal garde contre stays a pass", &kMainForte, 2, 4, 1, GardeContre, 0, 3, 86, Passe},
        {"no bonus for voids at exactly 60", &kMainSoixante, 1, 2, 0, 0, 0, 2, 60, Garde},
        {"in play the void counts", &kMainSoixante, 1, 2, 0, 0, 1, 2, 66, Garde},
        {"a long run under six high trumps", &kMainSuite, 1, 2, 0, 0, 0, 1, 48, Passe},
        {"a pass stays a pass, even bold", &kMainFaible, 1, 4, 1, 0, 0, 0, 30, Passe},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Table3 t;
        t.Main(c.siege, *c.main);
        t.g.ijoueur = static_cast<i16>(c.siege);
        t.g.iniveau = static_cast<i16>(c.niveau);
        t.g.iaudace = static_cast<i16>(c.audace);
        t.g.icontrat = static_cast<i16>(c.contrat);
        i16 bouts = -1, points = -1, enchere = -1;
        Enchere3(t.m, bouts, points, enchere, static_cast<i16>(c.mode));
        EXPECT_EQ(bouts, c.bouts);
        EXPECT_EQ(points, c.points);
        EXPECT_EQ(enchere, c.enchere);
    }
}

TEST(Enchere3, PlayedCardsCountAsHeldInPlay)
{
    Table3 t;
    t.Main(2, kMainForte);
    t.g.ijoueur = 2;
    for (int k : {1, 12, 13, 24}) t.g.tmains(2, k) = static_cast<i16>(-t.g.tmains(2, k));
    i16 bouts = 0, points = 0, enchere = 0;
    Enchere3(t.m, bouts, points, enchere, 1);
    EXPECT_EQ(bouts, 3);
    EXPECT_EQ(points, 84);
}

struct CasEcart {
    const char* nom;
    std::vector<i16> main;
    std::vector<i16> chien;
    std::vector<i16> ecart;  // in the order the cards were added
};

TEST(Ecart3, DiscardsOfWorkedHands)
{
    const CasEcart cas[] = {
        // Aim 3: the small hearts go whole, K-Q-x-x keeps its king and
        // queen, and the diamonds make up the count from the bottom.
        {"K-Q-x-x and a short small suit",
         {A(21), A(20), A(18), A(16), A(14), A(12), A(10), A(9), A(7), A(5), A(3), A(0), P(14), P(13), P(4), P(3),
          C(7), C(6), T(14), T(10), T(9), T(8), T(7), T(6)},
         {T(5), K(14), K(9), K(8), K(6), K(5)},
         {C(7), C(6), P(3), P(4), K(5), K(6)}},
        // Aim 1 with a second attempt allowed: Q-x waits for its guarded pass,
        // after the single heart.
        {"Q-x guarded",
         {A(21), A(15), A(12), A(9), A(6), A(2), P(13), P(5), C(3), T(14), T(10), T(9), T(8), T(7), T(6), T(5), T(4),
          T(3), T(2), T(1), K(14), K(10), K(9), K(8)},
         {K(7), K(6), K(5), K(4), K(3), K(2)},
         {C(3), P(13), P(5), K(2), K(3), K(4)}},
        // The same shape with nine trumps aims at 3 voids: Q-x is loose and
        // goes first.
        {"Q-x loose",
         {A(21), A(15), A(12), A(9), A(6), A(5), A(4), A(3), A(2), P(13), P(5), C(3), T(14), T(10), T(9), T(8),
          T(7), T(6), T(5), T(4), K(14), K(10), K(9), K(8)},
         {K(7), K(6), K(5), K(4), K(3), K(2)},
         {P(13), P(5), C(3), T(4), T(5), T(6)}},
        // Aim 1, and the void of diamonds reaches it: the loose jack of
        // spades stays and the clubs fill the discard from the bottom.
        {"a void already reaches the aim",
         {A(21), A(16), A(12), A(8), A(4), A(0), P(11), P(4), P(3), C(14), C(10), C(9), C(8), C(7), C(6), C(5),
          C(4), C(3), C(2), C(1), T(14), T(10), T(9), T(8)},
         {T(7), T(6), T(5), T(4), T(3), T(2)},
         {T(2), T(3), T(4), T(5), T(6), T(7)}},
        // The aim is reached, yet the small hearts go, from the lowest.
        {"small cards go even when the aim is reached",
         {A(21), A(16), A(12), A(8), A(4), A(0), C(7), C(6), C(5), C(4), P(14), P(10), P(9), P(8), P(7), P(6),
          P(5), P(4), P(3), P(2), T(14), T(10), T(9), T(8)},
         {T(7), T(6), T(5), T(4), T(3), T(2)},
         {C(4), C(5), C(6), C(7), T(2), T(3)}},
        // Aim 3: two loose suits go whole, the second one just fitting.
        {"a suit that just fits goes whole",
         {A(21), A(15), A(13), A(11), A(9), A(7), A(5), A(3), A(2), P(13), P(5), P(3), C(11), C(4), C(2), T(14),
          T(9), T(8), T(7), T(6), T(5), T(4), T(3), K(14)},
         {K(9), K(8), K(7), K(6), K(5), K(4)},
         {P(13), P(5), P(3), C(11), C(4), C(2)}},
        // Aim 1 leaves the discard short; the second attempt aims at 2.
        {"second attempt",
         {A(21), A(19), A(15), A(12), A(10), A(7), A(5), A(3), P(13), P(2), C(13), C(3), C(2), T(14), T(8), T(7),
          T(6), T(5), T(4), T(3), T(2), K(14), K(9), K(8)},
         {K(7), K(6), K(5), K(4), K(3), K(2)},
         {P(13), P(2), C(13), C(3), C(2), T(2)}},
        // Four plain cards besides the kings: they go, then the lowest trumps
        // that are not oudlers.
        {"trumps forced",
         {A(21), A(20), A(19), A(18), A(17), A(16), A(15), A(14), A(13), A(12), A(11), A(10), A(9), A(8), A(7),
          A(4), A(3), A(2), A(1), A(0), P(14), C(14), T(14), K(14)},
         {A(5), A(6), P(1), C(1), T(1), K(1)},
         {P(1), C(1), T(1), K(1), A(2), A(3)}},
    };
    for (const CasEcart& c : cas) {
        SCOPED_TRACE(c.nom);
        ASSERT_EQ(c.main.size(), 24u);
        Table3 t;
        t.g.ipreneur = 2;
        t.g.ijoueur = 3;
        t.g.nbecart = 4;
        t.Main(2, c.main);
        t.Chien(c.chien);
        Ecart3(t.m);
        EXPECT_EQ(t.g.ijoueur, 2);
        ASSERT_EQ(t.g.nbecart, 6);
        EXPECT_EQ(std::vector<i16>(t.g.tecart.begin() + 1, t.g.tecart.end()), c.ecart);
        for (int k = 1; k < 30; ++k) EXPECT_GT(t.g.tmainchien(k), t.g.tmainchien(k + 1));
    }
}

TEST(Ecart3, ForcedTrumpsAreAnnounced)
{
    Table3 t;
    t.g.ipreneur = 1;
    t.Main(1, {A(21), A(20), A(19), A(18), A(17), A(16), A(15), A(14), A(13), A(12), A(11), A(10),
               A(9),  A(8),  A(7),  A(4),  A(3),  A(2),  A(1),  A(0),  P(14), C(14), T(14), K(14)});
    t.Chien({A(5), A(6), P(1), C(1), T(1), K(1)});
    Ecart3(t.m);
    i16 ok = 0;
    VerifieEcart(t.g, ok);
    EXPECT_EQ(ok, 1);
    ASSERT_EQ(t.fenetre.boites.size(), 1u);
    EXPECT_EQ(t.fenetre.boites[0].titre, "Attention");
    EXPECT_EQ(t.fenetre.boites[0].texte, "Joueur1 est obligé d'écarter les atouts suivants \n  2  3");
}

// Whatever the hand and the dog: six cards of the 30, no king, no oudler, a
// trump only when nothing else is left, and the rules accept it silently.
TEST(Ecart3, AnyHandGivesADiscardTheRulesAccept)
{
    Alea alea(3);
    int forcees = 0;
    for (int n = 0; n < 300; ++n) {
        SCOPED_TRACE(n);
        // Thirty random cards; one deal in four holds the four kings and
        // most trumps, so that trumps must go.
        std::vector<i16> paquet;
        std::vector<i16> reste;
        const bool charge = alea.Pile(4);
        const int atouts = charge ? alea.Entre(19, 22) : 0;
        for (int c = 78; c >= 1; --c) {
            if (c >= 79 - atouts || (charge && c <= 56 && c % 14 == 0))
                paquet.push_back(static_cast<i16>(c));
            else
                reste.push_back(static_cast<i16>(c));
        }
        while (paquet.size() < 30) {
            const std::size_t k = alea.Sous(reste.size());
            paquet.push_back(reste[k]);
            reste.erase(reste.begin() + static_cast<long>(k));
        }
        for (std::size_t k = 0; k < 30; ++k) std::swap(paquet[k], paquet[k + alea.Sous(30 - k)]);
        Table3 t;
        t.g.ipreneur = static_cast<i16>(alea.Entre(1, 3));
        t.Main(t.g.ipreneur, {paquet.begin(), paquet.begin() + 24});
        t.Chien({paquet.begin() + 24, paquet.begin() + 30});
        Ecart3(t.m);
        ASSERT_EQ(t.g.nbecart, 6);
        std::vector<i16> trente(t.g.tmainchien.begin() + 1, t.g.tmainchien.begin() + 31);
        int plainesGardees = 0;
        for (i16 c : trente)
            if (c <= 56 && t.g.ptcarte(c) < 4 && !DansEcart(t.g, c)) ++plainesGardees;
        for (int k = 1; k <= 6; ++k) {
            const i16 c = t.g.tecart(k);
            EXPECT_NE(std::find(trente.begin(), trente.end(), c), trente.end()) << c;
            EXPECT_LT(t.g.ptcarte(c), 4.0f) << c;
            if (c > 56) {
                EXPECT_EQ(plainesGardees, 0) << "trump " << c << " with plain cards left";
            }
        }
        i16 ok = 0;
        VerifieEcart(t.g, ok);
        EXPECT_EQ(ok, 1);
        for (const BoiteMontree& b : t.fenetre.boites) EXPECT_EQ(b.titre, "Attention");
        forcees += static_cast<int>(t.fenetre.boites.size());
    }
    EXPECT_GT(forcees, 0) << "no deal forced trumps into the discard";
}

} // namespace
} // namespace belvorix::testing::trois
