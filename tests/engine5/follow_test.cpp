// The five-player follow tree: the state of the trick it reads, and its
// leaves on small positions set up by hand.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/engine5/position5.h"

namespace belvorix::testing::cinq {
namespace {

// Seat 3 follows, seat 1 takes (observer 2, the taker at relative 3);
// nobody is presumed partner, so every other seat is an opponent unless a
// case makes one an ally.
constexpr int O = 2;

TEST(Fournit5, TheStateOfTheTrick)
{
    struct Etat {
        std::string nom;
        std::vector<i16> pli;
        i16 demandee, couleur, rang, siege, relatif, points;
    };
    const std::vector<Etat> cas = {
        {"after the Excuse, the second card's suit; the Excuse never wins", {A(0), A(5)}, Atout, Atout, 5, 2, 4, 0},
        {"the first trump beats a king", {P(14), A(2)}, Pique, Atout, 2, 2, 4, 4},
        {"another suit never wins", {P(5), C(14)}, Pique, Pique, 5, 1, 3, 4},
        {"a king, a jack and the Excuse hold 5 points", {P(14), P(11), A(0)}, Pique, Pique, 14, 5, 2, 5},
    };
    for (const Etat& c : cas) {
        SCOPED_TRACE(c.nom);
        Position5 t(1, 3);
        t.Tient({A(9), A(4), P(3), T(6)});
        t.Pli(Position5::Siege(3 - static_cast<int>(c.pli.size())), {});
        for (std::size_t i = 0; i < c.pli.size(); ++i) t.g.tplis(static_cast<int>(i) + 1, t.g.ipli) = c.pli[i];
        t.g.iposition = static_cast<i16>(c.pli.size() + 1);
        JoueDefense5(t.m);
        EXPECT_EQ(t.g.icouldemandee, c.demandee);
        EXPECT_EQ(t.g.icoulmaitre, c.couleur);
        EXPECT_EQ(t.g.irangmaitre, c.rang);
        EXPECT_EQ(t.g.ijmaitre, c.siege);
        EXPECT_EQ(t.g.irelmaitre, c.relatif);
        EXPECT_EQ(t.g.iptspli, c.points);
    }
}

struct Feuille5 {
    std::string nom;
    int pli;
    std::vector<i16> main;
    std::vector<i16> jouees;
    std::function<void(Position5&)> pose;
    i16 carte;
    std::string feuille;
};

void Verifie(const std::vector<Feuille5>& cas)
{
    for (const Feuille5& c : cas) {
        SCOPED_TRACE(c.nom);
        Position5 t(1, 3, c.pli);
        t.Tient(c.main);
        t.Pli(Position5::Siege(3 - static_cast<int>(c.jouees.size())), {});
        for (std::size_t i = 0; i < c.jouees.size(); ++i) t.g.tplis(static_cast<int>(i) + 1, t.g.ipli) = c.jouees[i];
        t.g.iposition = static_cast<i16>(c.jouees.size() + 1);
        if (c.pose) c.pose(t);
        JoueDefense5(t.m);
        EXPECT_EQ(t.g.icartchoisie, c.carte);
        const Feuilles::Compte* f = t.m.feuilles.Derniere();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->label, c.feuille);
        EXPECT_EQ(f->Fautes(), 0);
    }
}

TEST(Fournit5, LeavesOfTheFollowTree)
{
    auto petitTombe = [](Position5& t) { t.g.IPAT(O, 1) = 3; };
    Verifie({
        {"trick 14 with the Excuse", 14, {A(0), P(9)}, {P(5)}, nullptr, A(0), "follow, trick 14: Excuse"},
        {"a single card of the suit", 5, {P(9), T(3), A(5)}, {P(5)}, nullptr, P(9), "follow: forced card"},
        {"the Excuse leaves a choice", 5, {P(9), A(0), T(3)}, {P(5)}, nullptr, P(9),
         "follow the suit, low cards only, winning: highest of the suit"},
        {"trumps, petit fallen, an opponent may still beat: the top", 5, {A(15), A(12), P(3)}, {A(10)}, petitTombe,
         A(15), "follow, trumps led, petit fallen, an opponent may beat: highest card"},
        {"trumps, petit fallen, playing last against an opponent: just above", 5, {A(15), A(12), P(3)},
         {A(10), A(2), A(3), A(4)}, petitTombe, A(12), "follow, trumps led, petit fallen: just above"},
    });
}

// Void in the suit led with two low trumps; the petit with an ally to come
// who can follow, a later opponent void but short of trumps: the lowest trump
// above the rank of the spade finds nothing, and the entry falls back.
TEST(Fournit5, JustAboveARankMayFindNothing)
{
    Position5 t(1, 3);
    t.Tient({A(9), A(4), T(3)});
    t.Suit({P(12)});
    t.g.npcmax(O, Coeur, 1) = 13;  // seat 4 has not the called king: an ally
    t.g.IPAT(O, 1) = -1;
    t.g.nbmaxcoul(O, Pique, 2) = 0;
    t.g.NPAMAX(O, 2) = 1;
    JoueDefense5(t.m);
    const Feuilles::Compte* f = t.m.feuilles.Cherche("ruff, petit with an ally, no opponent to beat: just above");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->sansCarte, 1);
    EXPECT_EQ(f->Fautes(), 0) << "the miss is allowed";
    EXPECT_TRUE(t.g.icartchoisie == A(9) || t.g.icartchoisie == A(4)) << t.g.icartchoisie;
}

// After an Excuse lead the second seat chooses as if it led, then the
// follow tree goes on with the suit of an earlier trick: a leaf that
// chooses only while nothing is chosen keeps the lead, one that stores its
// card directly replaces it.
TEST(Fournit5, SecondAfterTheExcuse)
{
    struct Cas {
        std::string nom;
        std::vector<i16> main;
        std::function<void(Position5&)> pose;
        bool remplace;
        i16 carte;
        std::string feuille;
    };
    const std::vector<Cas> cas = {
        {"a low discard keeps the lead", {T(9), T(4), K(8)}, nullptr, false, 0,
         "discard, our trick, an opponent may beat: low discard"},
        {"the highest card replaces it", {A(15), A(6), T(9), K(8)},
         [](Position5& t) { t.g.nbmaxcoul(O, Pique, 1) = 0; }, true, A(15),
         "ruff, petit not to come, an opponent may overruff, points: highest card"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Position5 t(1, 3);
        t.Tient(c.main);
        if (c.pose) c.pose(t);
        t.Suit({A(0)});
        t.g.icouldemandee = Pique;  // left by an earlier trick

        // The lead tree alone on the same position.
        Position5 seul(1, 3);
        seul.Tient(c.main);
        if (c.pose) c.pose(seul);
        EnTete5(seul.m);
        const i16 entame = seul.g.icartchoisie;
        ASSERT_NE(entame, 0);

        JoueDefense5(t.m);
        EXPECT_EQ(t.g.icartchoisie, c.remplace ? c.carte : entame);
        if (c.remplace) {
            EXPECT_NE(entame, c.carte);
        }
        ASSERT_NE(t.m.feuilles.Derniere(), nullptr);
        EXPECT_EQ(t.m.feuilles.Derniere()->label, c.feuille);
        EXPECT_EQ(t.g.irangmaitre, 0);
    }
}

} // namespace
} // namespace belvorix::testing::cinq
