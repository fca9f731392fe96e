#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "state/cards.h"
#include "state/discard.h"
#include "state/game_state.h"
#include "tests/support/fake_window.h"

namespace belvorix {
namespace {

using testing::FakeWindow;

constexpr int A(int t) { return 57 + t; }

const char* const kRoisOuBouts = "Vous n'avez pas le droit de mettre\ndes rois ou des bouts dans le chien!";
const char* const kAtoutsInterdits =
    "Vous n'avez le droit de mettre des atouts dans\nle chien que si vous ne pouvez faire autrement !";

struct Ecart : ::testing::Test {
    GameState g;
    FakeWindow fenetre;

    // The taker's hand and the dog together, sorted high to low, and the
    // discard he chose.
    void Pose(int joueurs, std::vector<int> mainChien, const std::vector<int>& ecart)
    {
        FixeGeometrie(g, joueurs);
        g.ui = &fenetre;
        g.ipreneur = 2;
        g.tnomjoueur(2) = "  Albertine  ";
        std::sort(mainChien.rbegin(), mainChien.rend());
        for (int k = 1; k <= 30; ++k)
            g.tmainchien(k) = static_cast<i16>(k <= static_cast<int>(mainChien.size()) ? mainChien[k - 1] : 0);
        g.nbecart = 0;
        for (int c : ecart) AjouteEcart(g, static_cast<i16>(c));
        ASSERT_EQ(g.nbecart, g.nchien);
    }
    int Verifie()
    {
        i16 ok = -1;
        VerifieEcart(g, ok);
        return ok;
    }
    void AttendBoite(const std::string& texte, const std::string& titre, Icone icone)
    {
        ASSERT_EQ(fenetre.boites.size(), 1u);
        const auto& b = fenetre.boites[0];
        EXPECT_EQ(b.texte, texte);
        EXPECT_EQ(b.titre, titre);
        EXPECT_EQ(b.icone, icone);
        EXPECT_EQ(b.boutons, Boutons::Ok);
        EXPECT_EQ(b.aide, 3940);
        EXPECT_EQ(g.stmessage, texte);
    }
};

// Four players: 24 cards, of which only four plain cards besides the kings.
std::vector<int> MainPauvreEnCouleurs()
{
    std::vector<int> m = {14, 28, 42, 56, 2, 17, 31, 45};  // four kings, four small cards
    for (int t = 1; t <= 16; ++t) m.push_back(A(t));       // sixteen trumps, the petit among them
    return m;
}

TEST_F(Ecart, UnRoiEstRefuseAvantToutAutreRegle)
{
    for (int interdite : {56, 57, 58, 78}) {
        fenetre.boites.clear();
        Pose(4, MainPauvreEnCouleurs(), {interdite, A(3), A(12), 2, 17, 31});
        EXPECT_EQ(Verifie(), 0) << interdite;
        AttendBoite(kRoisOuBouts, "Erreur", Icone::Avertissement);
    }
}

TEST_F(Ecart, SixCartesBassesAccepteesSansMessage)
{
    // Queens and knights are fine too: only kings and oudlers weigh more than 4.
    Pose(4, {13, 12, 11, 10, 9, 8, 1, 2, 3}, {13, 12, 11, 10, 9, 8});
    EXPECT_EQ(Verifie(), 1);
    EXPECT_TRUE(fenetre.boites.empty());
}

TEST_F(Ecart, AtoutsObligesListesDansLOrdreDeLEcart)
{
    Pose(4, MainPauvreEnCouleurs(), {2, 17, A(3), 31, A(12), 45});
    EXPECT_EQ(Verifie(), 1);
    AttendBoite("Albertine est obligé d'écarter les atouts suivants \n  3 12", "Attention", Icone::Information);
}

TEST_F(Ecart, AtoutRefuseQuandUneCarteBasseResteEnMain)
{
    Pose(4, MainPauvreEnCouleurs(), {2, 17, 31, A(3), A(12), A(5)});  // the 45 stays in hand
    EXPECT_EQ(Verifie(), 0);
    AttendBoite(kAtoutsInterdits, "Erreur", Icone::Avertissement);
}

TEST_F(Ecart, LaVerificationCouvreToutLaMainEtLeChien)
{
    // Five players: 15 + 3 cards. A stale card past slot 18 is not his.
    std::vector<int> cinq = {14, 28, 42, 56, 2, 17};
    for (int t = 1; t <= 12; ++t) cinq.push_back(A(t));
    Pose(5, cinq, {2, 17, A(4)});
    g.tmainchien(19) = 3;
    EXPECT_EQ(Verifie(), 1);
    AttendBoite("Albertine est obligé d'écarter les atouts suivants \n  4", "Attention", Icone::Information);

    // The same with a small card in slot 18, kept in hand.
    fenetre.boites.clear();
    cinq.back() = 1;
    Pose(5, cinq, {2, 17, A(4)});
    EXPECT_EQ(Verifie(), 0);
    AttendBoite(kAtoutsInterdits, "Erreur", Icone::Avertissement);

    // Three players: 24 + 6 cards, a small card in slot 30.
    fenetre.boites.clear();
    std::vector<int> trois = {14, 28, 42, 56, 2, 17, 31, 45};
    for (int t = 1; t <= 21; ++t) trois.push_back(A(t));
    trois.push_back(1);
    Pose(3, trois, {2, 17, 31, 45, A(2), A(3)});
    EXPECT_EQ(Verifie(), 0);
    AttendBoite(kAtoutsInterdits, "Erreur", Icone::Avertissement);
}

TEST_F(Ecart, AjouteEcartSansDoublonNiDebordement)
{
    FixeGeometrie(g, 5);
    AjouteEcart(g, 2);
    AjouteEcart(g, 2);
    EXPECT_EQ(g.nbecart, 1);
    AjouteEcart(g, 3);
    AjouteEcart(g, 4);
    AjouteEcart(g, 5);  // the discard of five players is full at 3
    EXPECT_EQ(g.nbecart, 3);
    EXPECT_EQ(g.tecart(1), 2);
    EXPECT_EQ(g.tecart(2), 3);
    EXPECT_EQ(g.tecart(3), 4);
    EXPECT_EQ(g.tecart(4), 0);

    FixeGeometrie(g, 4);
    g.nbecart = 0;
    for (int c = 1; c <= 10; ++c) AjouteEcart(g, static_cast<i16>(c));
    EXPECT_EQ(g.nbecart, 6);
    EXPECT_EQ(g.tecart(6), 6);
}

} // namespace
} // namespace belvorix
