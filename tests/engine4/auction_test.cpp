#include <gtest/gtest.h>

#include <vector>

#include "state/discard.h"
#include "tests/support/table4.h"

namespace belvorix::testing {
namespace {

// The worked hand of the bid and the discard.
const std::vector<i16> kMainExemple = {A(21), A(20), A(19), A(12), A(8), A(5), A(0), P(14), P(13),
                                       P(10), P(4),  C(14), C(11), C(3),  T(7), T(2), K(13), K(9)};

TEST(Enchere4, PointsAndBidOfAHand)
{
    // Three trumps in a row at the top with the 21 and the Excuse; the petit
    // with four trumps in all; a long weak hand with two voids; a hand of
    // three oudlers on the prise threshold.
    const std::vector<i16> petitQuatreAtouts = {A(1), A(2), A(3), A(0), P(1), P(2), P(3), P(4), P(5),
                                                P(6), P(7), C(1), C(2), C(3), C(4), C(5), C(6), C(7)};
    const std::vector<i16> longueFaible = {A(2), A(3), A(4), P(1), P(2), P(3), P(4), P(5), P(6),
                                           P(7), P(8), P(9), C(1), C(2), C(3), C(4), C(5), C(6)};
    const std::vector<i16> troisBouts = {A(21), A(1), A(0), A(2), A(3), P(14), P(1), P(2), P(3),
                                         C(13), C(1), C(2), C(3), T(1), T(2), T(3), T(4), K(1)};
    struct Cas {
        const char* nom;
        const std::vector<i16>* main;
        int siege, niveau, audace, contrat, mode;
        int bouts, points, enchere;
    };
    const Cas cas[] = {
        {"worked hand", &kMainExemple, 1, 4, 0, 0, 0, 2, 62, Garde},
        {"garde already bid", &kMainExemple, 1, 4, 0, Garde, 0, 2, 62, Passe},
        {"prise already bid", &kMainExemple, 1, 4, 0, Prise, 0, 2, 62, Garde},
        {"user at level 1, bold", &kMainExemple, 3, 1, 1, 0, 0, 2, 60, Garde},
        {"user gets no boldness", &kMainExemple, 3, 4, 1, 0, 0, 2, 62, Garde},
        {"bold computer", &kMainExemple, 2, 4, 1, 0, 0, 2, 64, Garde},
        {"timid computer", &kMainExemple, 4, 4, -1, 0, 0, 2, 60, Garde},
        {"in play", &kMainExemple, 1, 4, 0, 0, 1, 2, 62, Garde},
        {"petit with four trumps", &petitQuatreAtouts, 1, 4, 0, 0, 0, 2, 27, Passe},
        {"voids count only above 55", &longueFaible, 1, 4, 0, 0, 0, 0, 17, Passe},
        {"voids always count in play", &longueFaible, 1, 4, 0, 0, 1, 0, 29, Passe},
        {"three oudlers, 44", &troisBouts, 1, 2, 0, 0, 0, 3, 44, Prise},
        {"three oudlers, 43", &troisBouts, 1, 1, 0, 0, 0, 3, 43, Passe},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Table4 t;
        t.Main(c.siege, *c.main);
        t.g.ijoueur = static_cast<i16>(c.siege);
        t.g.iniveau = static_cast<i16>(c.niveau);
        t.g.iaudace = static_cast<i16>(c.audace);
        t.g.icontrat = static_cast<i16>(c.contrat);
        i16 bouts = -1, points = -1, enchere = -1;
        Enchere4(t.m, bouts, points, enchere, static_cast<i16>(c.mode));
        EXPECT_EQ(bouts, c.bouts);
        EXPECT_EQ(points, c.points);
        EXPECT_EQ(enchere, c.enchere);
    }
}

TEST(Enchere4, PlayedCardsCountAsHeldInPlay)
{
    Table4 t;
    t.Main(2, kMainExemple);
    t.g.ijoueur = 2;
    for (int k : {1, 7, 8, 18}) t.g.tmains(2, k) = static_cast<i16>(-t.g.tmains(2, k));
    i16 bouts = 0, points = 0, enchere = 0;
    Enchere4(t.m, bouts, points, enchere, 1);
    EXPECT_EQ(bouts, 2);
    EXPECT_EQ(points, 62);
}

struct CasEcart {
    const char* nom;
    std::vector<i16> main;
    std::vector<i16> chien;
    std::vector<i16> ecart;  // in the order the cards were added
};

TEST(Ecart4, DiscardsOfWorkedHands)
{
    const CasEcart cas[] = {
        // Aim 3 without a second attempt: the clubs made void, then the
        // diamonds that no longer fit, face card first.
        {"worked discard", kMainExemple, {A(3), P(6), C(9), T(12), K(1), K(5)}, {T(12), T(7), T(2), K(13), K(1), K(5)}},
        // No oudler, 7 trumps, one honour trick: the first attempt makes two
        // voids and stops short, the second aims at three.
        {"second attempt",
         {A(2), A(3), A(4), A(5), A(6), A(7), A(8), P(13), P(2), C(13), C(2), T(13), T(2), K(14), K(10), K(9), K(8), K(7)},
         {K(6), K(5), K(4), K(3), K(2), K(1)},
         {P(13), P(2), C(13), C(2), T(13), T(2)}},
        // Four plain cards besides the kings: they go, then the two lowest
        // trumps that are not oudlers.
        {"trumps forced",
         {A(15), A(14), A(13), A(12), A(11), A(10), A(9), A(8), A(7), A(6), A(5), A(4), A(3), A(2), A(1), A(0), P(14), C(14)},
         {T(14), K(14), P(1), C(1), T(1), K(1)},
         {P(1), C(1), T(1), K(1), A(2), A(3)}},
    };
    for (const CasEcart& c : cas) {
        SCOPED_TRACE(c.nom);
        Table4 t;
        t.g.ipreneur = 2;
        t.g.ijoueur = 4;
        t.Main(2, c.main);
        t.Chien(c.chien);
        Ecart4(t.m);
        EXPECT_EQ(t.g.ijoueur, 2);
        ASSERT_EQ(t.g.nbecart, 6);
        EXPECT_EQ(std::vector<i16>(t.g.tecart.begin() + 1, t.g.tecart.end()), c.ecart);
        for (int k = 1; k < 24; ++k) EXPECT_GT(t.g.tmainchien(k), t.g.tmainchien(k + 1));
        i16 ok = 0;
        VerifieEcart(t.g, ok);
        EXPECT_EQ(ok, 1);
    }
}

TEST(Ecart4, ForcedTrumpsAreAnnounced)
{
    Table4 t;
    t.g.ipreneur = 2;
    t.Main(2, {A(15), A(14), A(13), A(12), A(11), A(10), A(9), A(8), A(7), A(6), A(5), A(4), A(3), A(2), A(1), A(0),
               P(14), C(14)});
    t.Chien({T(14), K(14), P(1), C(1), T(1), K(1)});
    Ecart4(t.m);
    i16 ok = 0;
    VerifieEcart(t.g, ok);
    ASSERT_EQ(t.fenetre.boites.size(), 1u);
    EXPECT_EQ(t.fenetre.boites[0].titre, "Attention");
    EXPECT_EQ(t.fenetre.boites[0].texte, "Joueur2 est obligé d'écarter les atouts suivants \n  2  3");
}

} // namespace
} // namespace belvorix::testing
