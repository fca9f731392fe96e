/*
 * Tests the three-player play flow: how the deciding seat is placed relative to the taker, how
 * each seat's tree is asked (a second time with the retry flag up) before the rule card is played,
 * the last trick played without a tree, how leaves are charged, the trick-1 handful question, and
 * whole deals from the deal to the score. Each case builds a Table3, lays hands with Mains or Main
 * and the trick with Pli, sets the seat to play in g.ijoueur, then calls Joue or the flow
 * directly. Scripted trees read and record through the global gScript, which each test resets
 * before the flow runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "state/card_rules.h"
#include "state/discard.h"
#include "state/handful.h"
#include "tests/support/table3.h"
#include "tests/support/test_random.h"

namespace belvorix::testing::trois {
namespace {

// Three hands of a trick in progress.
void Mains(Table3& t, int preneur)
{
    // The taker is set before the hands. The trick and ipli are left to each test.
    t.g.ipreneur = static_cast<i16>(preneur);
    t.Main(1, {A(21), A(4), P(12), P(1), C(9), T(5)});
    t.Main(2, {A(18), A(6), P(13), C(8), K(2), K(1)});
    t.Main(3, {A(0), A(11), P(11), C(10), T(3), K(3)});
}

void Joue(Table3& t)
{
    // The seat to play goes through the taker's flow only when it is the taker's seat. Every other
    // seat goes through the defence flow.
    if (t.g.ijoueur == t.g.ipreneur)
        JouePreneur3(t.m);
    else
        JoueDefense3(t.m);
}

// The expected values follow one pattern. relPreneur is (taker − seat) mod 3, relPart1 is −1 for
// the taker and otherwise 3 − relPreneur, obs is 0 for the taker and otherwise equals relPart1.
// For example, taker 2 at seat 3 gives (2−3) mod 3 = 2, so relPart1 is 1 and obs is 1.
TEST(JoueDefense3, SeatsTheDeciderByWhereTheTakerSits)
{
    struct Cas {
        int preneur, siege;
        int relPreneur, relPart1, obs;
        // The play order is the three seats starting from the deciding seat, wrapping after 3.
        std::vector<int> ordre;
    };
    const Cas cas[] = {
        {2, 2, 0, -1, 0, {2, 3, 1}}, {2, 1, 1, 2, 2, {1, 2, 3}}, {2, 3, 2, 1, 1, {3, 1, 2}},
        {1, 3, 1, 2, 2, {3, 1, 2}},  {1, 2, 2, 1, 1, {2, 3, 1}}, {3, 2, 1, 2, 2, {2, 3, 1}},
        {3, 1, 2, 1, 1, {1, 2, 3}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE("taker " + std::to_string(c.preneur) + ", seat " + std::to_string(c.siege));
        Table3 t;
        Mains(t, c.preneur);
        // Seat `siege` leads an empty trick on trick 3.
        t.g.ipli = 3;
        t.Pli(c.siege, {});
        t.g.ijoueur = static_cast<i16>(c.siege);
        // irelpart1 −1 and iobs 7 are preset so that a value the flow fails to write shows up as a
        // mismatch.
        t.g.irelpart1 = -1;
        t.g.iobs = 7;
        Joue(t);
        EXPECT_EQ(t.g.irelpreneur, c.relPreneur);
        EXPECT_EQ(t.g.irelpart1, c.relPart1);
        EXPECT_EQ(t.g.iobs, c.obs);
        EXPECT_EQ((std::vector<int>{t.g.tordrejeu(0), t.g.tordrejeu(1), t.g.tordrejeu(2)}), c.ordre);
    }
}

// Trees that play from a script and note which tree ran with which retry flag.
struct Script {
    // cartes[n] is the card the n-th tree call answers. appels records each call's tree name, with
    // a trailing "*" when the retry flag was up.
    std::vector<i16> cartes;
    std::vector<std::string> appels;
};
// The tree signature takes only the engine, so the script lives in a global. Every test assigns it
// before running the flow.
Script gScript;

// Each instantiation is a distinct plain function, so it can be stored in m.arbres. It opens a
// leaf under its name, records the call, and answers the next scripted card, or 0 once the script
// runs out.
template <const char* kNom>
void ArbreScripte(Moteur3& m)
{
    // The call index is taken before the push_back, so the first call reads cartes[0].
    const std::size_t n = gScript.appels.size();
    gScript.appels.push_back(std::string(kNom) + (m.g.iretente ? "*" : ""));
    Feuille(m.g, m.feuilles, kNom);
    m.g.icartchoisie = n < gScript.cartes.size() ? gScript.cartes[n] : 0;
}
// Named constexpr char arrays have linkage, so they can be template arguments, which string
// literals cannot.
constexpr char kEnTete[] = "EnTete";
constexpr char kFournit[] = "Fournit";
constexpr char kEnTeteDefense[] = "EnTeteDefense";
constexpr char kFournitDefense[] = "FournitDefense";

// A tree's answer that is not a card of the seat's hand sends the flow back to the same tree with
// iretente set. After a second miss the rule card is played. In "another seat's card twice", A(21)
// is held by seat 1, so seat 2 is asked twice and ends with P(13).
TEST(JouePreneur3, TheTreeOfTheSeatIsAskedTwiceThenTheRuleCardPlays)
{
    struct Cas {
        const char* nom;
        int siege, ouvreur;
        std::vector<i16> cartes;
        std::vector<std::string> appels;
        i16 attendu;
    };
    // Seat 2 takes; seat 2 holds a played 18; seat 3 leads hearts to seat 1.
    const Cas cas[] = {
        {"the taker leads a card of his hand", 2, 2, {A(6)}, {"EnTete"}, A(6)},
        {"the taker follows", 2, 1, {K(2)}, {"Fournit"}, K(2)},
        {"a played card, then a good one", 2, 2, {A(18), K(2)}, {"EnTete", "EnTete*"}, K(2)},
        {"another seat's card twice: the rule card", 2, 2, {A(21), A(21)}, {"EnTete", "EnTete*"}, P(13)},
        {"no card at all: the rule card", 2, 2, {}, {"EnTete", "EnTete*"}, P(13)},
        {"a defender leads", 3, 3, {T(3)}, {"EnTeteDefense"}, T(3)},
        {"a defender follows, second try", 1, 3, {0, P(1)}, {"FournitDefense", "FournitDefense*"}, P(1)},
        {"a defender misses twice: the rule card", 1, 3, {K(3), P(14)}, {"FournitDefense", "FournitDefense*"}, C(9)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Table3 t;
        Mains(t, 2);
        // Seat 2's 18 is marked played by negating its slot, so answering A(18) counts as a miss.
        t.g.tmains(2, 1) = -A(18);
        t.g.ipli = 4;
        // Seat 3 as leader always opens with C(10). Any other leader opens an empty trick when he
        // is the deciding seat, or has played P(5) when the decision comes later.
        if (c.ouvreur == 3)
            t.Pli(3, {C(10)});
        else
            t.Pli(c.ouvreur, c.ouvreur == c.siege ? std::initializer_list<i16>{} : std::initializer_list<i16>{P(5)});
        t.g.ijoueur = static_cast<i16>(c.siege);
        // The trees are stored in the order EnTete, Fournit, EnTeteDefense, FournitDefense. The
        // expected call names show which one the flow picks for a leader or a follower, taker or
        // defender.
        t.m.arbres = {ArbreScripte<kEnTete>, ArbreScripte<kFournit>, ArbreScripte<kEnTeteDefense>,
                      ArbreScripte<kFournitDefense>};
        gScript = {c.cartes, {}};
        Joue(t);
        EXPECT_EQ(t.g.icartchoisie, c.attendu);
        EXPECT_EQ(gScript.appels, c.appels);
        // The retry flag is cleared when the flow ends, whether or not a retry took place.
        EXPECT_EQ(t.g.iretente, 0);
    }
}

// AucunArbre3 trees choose nothing, so both flows fall back to the rule card.
TEST(JouePreneur3, TreesThatChooseNothingLeaveTheRuleCard)
{
    Table3 t;
    t.m.arbres = {AucunArbre3, AucunArbre3, AucunArbre3, AucunArbre3};
    Mains(t, 1);
    t.g.ipli = 6;
    // Seat 2 leads K(2). Defender seat 3 then follows with K(3). After K(2) and K(3), taker seat 1
    // plays A(21).
    t.Pli(2, {K(2)});
    t.g.ijoueur = 3;
    JoueDefense3(t.m);
    EXPECT_EQ(t.g.icartchoisie, K(3));
    t.g.ijoueur = 1;
    t.Pli(2, {K(2), K(3)});
    JouePreneur3(t.m);
    EXPECT_EQ(t.g.icartchoisie, A(21));
    EXPECT_EQ(t.g.iretente, 0);
}

TEST(JouePreneur3, TheLastTrickPlaysTheOneCardLeftWithoutATree)
{
    Table3 t;
    t.g.ipreneur = 1;
    t.g.ipli = 24;
    // 23 cards played, negated in their slots; one card left among them.
    auto main = [&](int siege, i16 reste) {
        std::vector<i16> cartes = {reste};
        for (int c = 2; cartes.size() < 24; c += 3)
            if (c != reste) cartes.push_back(static_cast<i16>(-c));
        std::sort(cartes.begin(), cartes.end(), [](i16 a, i16 b) { return std::abs(a) > std::abs(b); });
        for (int k = 1; k <= 24; ++k) t.g.tmains(siege, k) = cartes[k - 1];
    };
    main(1, C(9));
    main(2, K(3));
    t.m.arbres = {ArbreScripte<kEnTete>, ArbreScripte<kFournit>, ArbreScripte<kEnTeteDefense>,
                  ArbreScripte<kFournitDefense>};
    // These cards would be answered if a tree were asked. The empty call log at the end shows that
    // none was.
    gScript = {{A(4), A(11)}, {}};

    // The taker leads it and keeps the observer he had.
    t.Pli(1, {});
    t.g.ijoueur = 1;
    // iobs is preset to 2 and must survive the taker's last-trick play unchanged.
    t.g.iobs = 2;
    JouePreneur3(t.m);
    EXPECT_EQ(t.g.icartchoisie, C(9));
    EXPECT_EQ(t.g.iobs, 2);

    // The defender after him is seated as always.
    t.Pli(1, {C(9)});
    t.g.ijoueur = 2;
    // A defender is still reseated on the last trick, so iobs becomes 1 for seat 2.
    JoueDefense3(t.m);
    EXPECT_EQ(t.g.icartchoisie, K(3));
    EXPECT_EQ(t.g.iobs, 1);
    EXPECT_TRUE(gScript.appels.empty());
    // No leaf is opened when no tree runs.
    EXPECT_TRUE(t.m.feuilles.Table().empty());
}

TEST(JouePreneur3, OnlyAFirstDecisionIsChargedToItsLeaf)
{
    Table3 t;
    Mains(t, 2);
    t.g.ipli = 4;
    t.Pli(2, {});
    t.g.ijoueur = 2;
    // The taker leads, so only the EnTete slot matters here.
    t.m.arbres.EnTete = ArbreScripte<kEnTete>;
    // A(21) is not in seat 2's hand, so the first answer is a miss and A(6) is played on the
    // retry.
    gScript = {{A(21), A(6)}, {}};
    JouePreneur3(t.m);
    // The status bar asks again with the retry flag up: nothing is counted.
    gScript = {{A(21), A(6)}, {}};
    // With iretente already up, the second decision is not charged to the leaf. atteinte and
    // horsMain therefore stay at 1 from the first call only.
    t.g.iretente = 1;
    JouePreneur3(t.m);
    const Feuilles::Compte* f = t.m.feuilles.Cherche(kEnTete);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->atteinte, 1);
    EXPECT_EQ(f->horsMain, 1);
}

// On trick 1 the flow asks the seat that has just chosen its card about a
// handful: its own trump count is read, and a computer seat shows the
// largest handful it can.
TEST(JoueDefense3, TheHandfulQuestionReadsTheSeatThatJustChose)
{
    // niveau and taille are the expected handful level and nbpoignee. boites is the number of
    // dialog boxes shown, and reponses are the user's queued answers. The cases give 13 trumps →
    // level 1 of 13, 17 → level 2 of 15, 18 → level 3 of 18, and 12 → no handful.
    struct Cas {
        const char* nom;
        int siege;
        int atouts;
        std::vector<Reponse> reponses;
        int niveau, taille, boites;
    };
    const Cas cas[] = {
        {"a computer with 12 trumps", 2, 12, {}, 0, 0, 0},
        {"a computer with 13 trumps", 2, 13, {}, 1, 13, 0},
        {"a computer with 17 trumps", 2, 17, {}, 2, 15, 0},
        {"a computer with 18 trumps", 2, 18, {}, 3, 18, 0},
        {"the user says yes", 3, 16, {Reponse::Oui}, 2, 15, 1},
        {"the user says no", 3, 16, {Reponse::Non}, 0, 0, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Table3 t;
        t.g.ipreneur = 1;
        std::vector<i16> main;
        // The trumps are taken from the 21 downward, and the hand is filled up to 24 cards with
        // clubs.
        for (int k = 0; k < c.atouts; ++k) main.push_back(A(21 - k));
        for (int k = 1; main.size() < 24; ++k) main.push_back(T(k));
        t.Main(c.siege, main);
        t.g.ipli = 1;
        t.Pli(c.siege, {});
        t.g.ijoueur = static_cast<i16>(c.siege);
        // Seats 2 and 3 play after the taker: observers 1 and 2.
        t.g.NBATOUT(0) = 20;
        // The deciding seat's own trump count sits at index siege − 1, and the other defender's
        // count (3) at index 4 − siege. Seat 2 uses indexes 1 and 2, seat 3 uses 2 and 1.
        t.g.NBATOUT(c.siege - 1) = static_cast<i16>(c.atouts);
        t.g.NBATOUT(4 - c.siege) = 3;
        for (Reponse r : c.reponses) t.fenetre.reponses.push_back(r);
        JoueDefense3(t.m);
        EXPECT_EQ(t.g.iobs, c.siege - 1);
        i16 niveau = -1;
        // niveau starts at −1 so a level the call never writes fails the check. A computer seat
        // opens no box, and the user seat opens one.
        DemandePoignee(t.g, niveau, 1);
        EXPECT_EQ(niveau, c.niveau);
        EXPECT_EQ(t.fenetre.boites.size(), static_cast<std::size_t>(c.boites));
        // The handful is only prepared when one was declared.
        if (niveau > 0) {
            PreparePoignee(t.g, 1);
            EXPECT_EQ(t.g.nbpoignee, c.taille);
        }
    }
}

// Whole deals through the engine with the rule card for every seat: every
// answer is a legal card of the seat's hand, the 91 points are shared out,
// the pack comes back whole and the running scores add up to zero.
TEST(Moteur3, DealsRunFromTheDealToTheScore)
{
    // The fixed seed makes the 60 deals the same on every run.
    Alea alea(11);
    Table3 t;
    t.m.arbres = {AucunArbre3, AucunArbre3, AucunArbre3, AucunArbre3};
    GameState& g = t.g;
    for (int k = 1; k <= 78; ++k) g.tpaquet(k) = static_cast<i16>(k);
    int jouees = 0;
    for (int donne = 0; donne < 60; ++donne) {
        SCOPED_TRACE(donne);
        // The pack is shuffled in place, each slot from 78 down swapped with a slot drawn by alea.
        for (int k = 78; k > 1; --k) std::swap(g.tpaquet(k), g.tpaquet(1 + static_cast<int>(alea.Sous(k))));
        g.idonneur = static_cast<i16>(donne % 3 + 1);
        g.iaudace = static_cast<i16>(alea.Entre(-1, 1));
        i16 petitSeul = 0;
        Distribue3(t.m, petitSeul);
        g.icontrat = 0;
        g.ipreneur = 0;
        // Bidding starts at the seat after the dealer and is skipped when petitSeul is set. A
        // strictly higher bid is needed to take, so on a tie the earlier bidder keeps the
        // contract.
        for (int i = 1; i <= 3 && !petitSeul; ++i) {
            g.ijoueur = static_cast<i16>((g.idonneur + i - 1) % 3 + 1);
            i16 bouts = 0, points = 0;
            Enchere3(t.m, bouts, points, g.ienchere, 0);
            if (g.ienchere > g.icontrat) {
                g.icontrat = g.ienchere;
                g.ipreneur = g.ijoueur;
            }
        }
        // A deal nobody takes is gathered and not counted in jouees.
        if (g.ipreneur == 0) {
            RamasseCartes3(t.m);
            continue;
        }
        ++jouees;
        // Up to Garde, the taker discards from his 30 cards (hand and dog), and the 24 not
        // discarded are written back as his hand. Above Garde, the dog becomes the discard unseen.
        if (g.icontrat <= Garde) {
            Ecart3(t.m);
            i16 ok = 0;
            VerifieEcart(g, ok);
            ASSERT_EQ(ok, 1);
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
        g.iouvreur = static_cast<i16>(g.idonneur % 3 + 1);
        // The zero call sets up knowledge before any card is played. Later calls pass each played
        // card in turn.
        Bilan3(t.m, 0);
        DecideChelem3(t.m, 1);
        for (g.ipli = 1; g.ipli <= 24; ++g.ipli) {
            g.touvreur(g.ipli) = g.iouvreur;
            for (g.iposition = 1; g.iposition <= 3; ++g.iposition) {
                // This gives the seat at each position. Leader 3 gives seat 3, then 1, then 2.
                g.ijoueur = static_cast<i16>((g.iouvreur + g.iposition - 2) % 3 + 1);
                Joue(t);
                i16 carte = g.icartchoisie;
                i16 ok = 0;
                // CarteValide may replace an illegal card, so an unchanged card proves the answer
                // was legal.
                CarteValide(g, carte, ok);
                ASSERT_EQ(carte, g.icartchoisie) << "trick " << g.ipli << ": an illegal card";
                Bilan3(t.m, carte);
                g.tplis(g.iposition, g.ipli) = carte;
                // A played card is negated in its hand slot, the same convention the other tests
                // use.
                for (int k = 1; k <= 24; ++k)
                    if (g.tmains(g.ijoueur, k) == carte) g.tmains(g.ijoueur, k) = static_cast<i16>(-carte);
            }
            FinPli3(t.m);
            g.iouvreur = g.igagnant;
        }
        // The taker's and the defence's points must share out the full 91.
        EXPECT_FLOAT_EQ(g.ptpreneur + g.ptdefense, 91.0f);
        RamasseCartes3(t.m);
        // Once the cards are gathered, slots 1..78 must again hold each code from 1 to 78 exactly
        // once.
        std::vector<i16> paquet(g.tpaquet.begin() + 1, g.tpaquet.end());
        std::sort(paquet.begin(), paquet.end());
        for (int k = 0; k < 78; ++k) ASSERT_EQ(paquet[k], k + 1);
        MarqueDonne3(t.m, 1);
        EXPECT_EQ(g.tscore(1) + g.tscore(2) + g.tscore(3), 0);
    }
    EXPECT_GT(jouees, 10);
    // Each played deal is scored once, so nbparties must match the count of taken deals.
    EXPECT_EQ(g.nbparties, jouees);
}

} // namespace
} // namespace belvorix::testing::trois
