/*
 * Drives the five-player play functions on a Table5 holding five hands: which relative seats count
 * as the deciding seat's fellows, the retry when a tree returns a bad card or none, the last trick
 * played without any tree, and whole deals run in game-flow order. Scripted trees replace EnTete
 * and Fournit; they take their cards from the global gScript and record the retry flag at each
 * run. The whole-deal test checks the 91 points, the deck as a permutation of 78 cards and
 * zero-sum scoring.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/card_rules.h"
#include "state/flow.h"
#include "state/pack.h"
#include "tests/support/table5.h"

namespace belvorix::testing::cinq {
namespace {

// Five hands of a trick in progress; seat 2 takes.
void Mains(Table5& t)
{
    t.g.ipreneur = 2;
    // Seat 1 holds A(21), so the retry cases use it as a card outside the deciding seat's hand.
    t.Main(1, {A(21), A(4), P(12), P(1), C(9), T(5)});
    t.Main(2, {A(18), A(6), P(13), C(8), K(2), K(1)});
    t.Main(3, {A(0), A(11), P(11), C(10), T(3), K(3)});
    t.Main(4, {A(15), P(9), C(12), C(2), T(6), K(4)});
    t.Main(5, {A(16), P(8), C(13), C(3), T(7), K(5)});
}

TEST(JoueDefense5, FellowSeatsLeaveOutTheTakerAndThePresumedPartner)
{
    struct Cas {
        int relPreneur;
        int relSuppose;  // 0: nobody presumed, -1: himself, 5: the taker
        std::vector<i16> part;
    };
    const Cas cas[] = {
        {1, 0, {2, 3, 4}}, {1, -1, {2, 3, 4}}, {1, 5, {2, 3, 4}}, {1, 2, {3, 4}}, {1, 3, {2, 4}}, {1, 4, {2, 3}},
        {2, 0, {1, 3, 4}}, {2, 1, {3, 4}},     {2, 3, {1, 4}},    {2, 4, {1, 3}}, {3, 0, {1, 2, 4}}, {3, 1, {2, 4}},
        {3, 2, {1, 4}},    {3, 4, {1, 2}},     {4, 0, {1, 2, 3}}, {4, 1, {2, 3}}, {4, 2, {1, 3}},    {4, 3, {1, 2}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(::testing::Message() << "taker at " << c.relPreneur << ", presumed " << c.relSuppose);
        Table5 t;
        Mains(t);
        // The deciding seat sits relPreneur places before the taker, seat 2: relPreneur 1 gives
        // (2-1+4)%5+1 = 1, and relPreneur 3 gives seat 4, from which 5, 1, 2 puts the taker at
        // relative 3.
        const int siege = (2 - c.relPreneur + 5 - 1) % 5 + 1;
        // Same knowledge row as Position5 uses: 5 minus the taker's relative place, so relPreneur
        // 1 reads row 4.
        const int obs = 5 - c.relPreneur;
        int suppose = 0;
        // -1 presumes the deciding seat itself, 5 presumes the taker, and any other positive value
        // counts seats onward from siege: siege 1 with relSuppose 3 gives seat 4.
        if (c.relSuppose == -1)
            suppose = siege;
        else if (c.relSuppose == 5)
            suppose = 2;
        else if (c.relSuppose > 0)
            suppose = (siege + c.relSuppose - 1) % 5 + 1;
        t.g.iappelesuppose(obs) = static_cast<i16>(suppose);
        // 7 is not a relative seat, so the check at the end can see that irelpart3 was left
        // untouched when only two fellows exist.
        t.g.irelpart3 = 7;
        // Deliberately different from obs, since 5-obs equals relPreneur, so the later check
        // proves JoueDefense5 sets iobs itself.
        t.g.iobs = 5 - obs;
        t.g.ipli = 3;
        t.Pli(siege, {});
        t.g.ijoueur = static_cast<i16>(siege);
        JoueDefense5(t.m);
        EXPECT_EQ(t.g.irelpreneur, c.relPreneur);
        EXPECT_EQ(t.g.iobs, obs);
        // Order slot 0 is the deciding seat, and the taker's slot is his relative place.
        EXPECT_EQ(t.g.tordrejeu(0), siege);
        EXPECT_EQ(t.g.tordrejeu(c.relPreneur), 2);
        EXPECT_EQ(t.g.irelpart1, c.part[0]);
        EXPECT_EQ(t.g.irelpart2, c.part[1]);
        EXPECT_EQ(t.g.irelpart3, c.part.size() == 3 ? c.part[2] : 7) << "two fellows leave the third as it was";
    }
}

// Trees that play from a script and note the retry flag of each run.
struct Script {
    std::vector<i16> cartes;
    std::vector<int> tete, fournit;  // iretente at each run of either tree
    std::size_t n = 0;
};
Script gScript;

i16 Suivante(Moteur5& m)
{
    // Each call reaches the "scripte" leaf; once the script runs out it returns 0, which stands
    // for no card chosen.
    Feuille(m.g, m.feuilles, "scripte");
    const std::size_t n = gScript.n++;
    return n < gScript.cartes.size() ? gScript.cartes[n] : 0;
}
void TeteScriptee(Moteur5& m)
{
    // Records the retry flag at entry, so the test can tell a first try (0) from a second (1).
    gScript.tete.push_back(m.g.iretente);
    m.g.icartchoisie = Suivante(m);
}
void FournitScripte(Moteur5& m)
{
    gScript.fournit.push_back(m.g.iretente);
    m.g.icartchoisie = Suivante(m);
}

TEST(JouePreneur5, SecondTryThenTheRuleCardOnlyAfterTwoMisses)
{
    struct Cas {
        const char* nom;
        int siege;    // the seat to play; the taker is seat 2
        int ouvreur;  // who leads the trick
        std::vector<i16> cartes;
        int essais;
        i16 attendu;
        int horsMain, sansCarte;  // the first decision's miss, charged to its leaf
    };
    const Cas cas[] = {
        {"the taker leads a card of his hand", 2, 2, {A(6)}, 1, A(6), 0, 0},
        {"a played card, then a good one", 2, 2, {A(18), K(2)}, 2, K(2), 1, 0},
        {"another seat's card twice: his lowest card", 2, 2, {A(21), A(21)}, 2, P(13), 1, 0},
        {"no card at all", 2, 2, {}, 2, P(13), 0, 1},
        {"the taker follows", 2, 1, {C(8)}, 1, C(8), 0, 0},
        {"a defender follows, misses twice: his lowest spade", 4, 3, {A(21), 0}, 2, P(9), 1, 0},
        {"the partner leads his second answer", 4, 4, {0, T(6)}, 2, T(6), 0, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Table5 t;
        Mains(t);
        // A negative entry marks the taker's A(18) as already played, which the "a played card"
        // case relies on.
        t.g.tmains(2, 1) = -A(18);
        t.g.ipli = 4;
        t.Pli(c.ouvreur, {});
        // The trick so far: the leader's spade and the seats up to this one.
        int position = 1;
        // One spade per seat from the leader up to the deciding seat, starting at P(3): leader 3
        // and seat 4 give tplis(1,4) = P(3) and position 2, while a leader leaves position at 1.
        for (int s = c.ouvreur; s != c.siege; s = s % 5 + 1, ++position) t.g.tplis(position, 4) = P(2 + position);
        t.g.iposition = static_cast<i16>(position);
        t.g.ijoueur = static_cast<i16>(c.siege);
        t.m.arbres.EnTete = TeteScriptee;
        t.m.arbres.Fournit = FournitScripte;
        gScript = {c.cartes, {}, {}, 0};
        if (c.siege == 2)
            JouePreneur5(t.m);
        else
            JoueDefense5(t.m);
        EXPECT_EQ(t.g.icartchoisie, c.attendu);
        // A leader runs only EnTete and a follower only Fournit; one good answer gives the record
        // {0}, and a miss adds the retry {0, 1}.
        const bool mene = c.ouvreur == c.siege;
        const std::vector<int>& couru = mene ? gScript.tete : gScript.fournit;
        EXPECT_TRUE((mene ? gScript.fournit : gScript.tete).empty()) << "the other tree ran";
        const std::vector<int> essais = c.essais == 1 ? std::vector<int>{0} : std::vector<int>{0, 1};
        EXPECT_EQ(couru, essais);
        EXPECT_EQ(t.g.iretente, 0);
        const Feuilles::Compte* f = t.m.feuilles.Cherche("scripte");
        ASSERT_NE(f, nullptr);
        // Both runs pass the same leaf, yet it is counted reached once, with the first miss
        // charged as off-hand or no-card.
        EXPECT_EQ(f->atteinte, 1) << "the second try repeats the first";
        EXPECT_EQ(f->horsMain, c.horsMain);
        EXPECT_EQ(f->sansCarte, c.sansCarte);
    }
}

TEST(JouePreneur5, TheLastTrickPlaysTheLastCardWithoutATree)
{
    Table5 t;
    t.g.ipreneur = 1;
    t.g.ipli = 15;
    // Negative cards are played, so seat 1 has only A(4) left on trick 15, and the script's A(11)
    // must never be asked for.
    t.Main(1, {-A(21), A(4), -P(3)});
    t.Main(2, {-A(11), -P(11), K(3), -C(10)});
    t.m.arbres.EnTete = TeteScriptee;
    t.m.arbres.Fournit = FournitScripte;
    gScript = {{A(11), A(11)}, {}, {}, 0};

    // The knowledge update leaves an observer index past the tables; the
    // taker reads his own, 0, even when no tree runs.
    t.g.iobs = 5;
    t.Pli(1, {});
    t.g.ijoueur = 1;
    JouePreneur5(t.m);
    EXPECT_EQ(t.g.icartchoisie, A(4));
    EXPECT_EQ(t.g.iobs, 0);

    t.g.iobs = 5;
    t.Pli(1, {A(4)});
    t.g.ijoueur = 2;
    // Seat 2's only unplayed card is K(3), and taker seat 1 is (1-2+5)%5 = 4 places on, so the
    // observer row is 5-4 = 1.
    JoueDefense5(t.m);
    EXPECT_EQ(t.g.icartchoisie, K(3));
    EXPECT_EQ(t.g.iobs, 1);
    EXPECT_EQ(t.g.irelpreneur, 4);
    EXPECT_TRUE(gScript.tete.empty());
    EXPECT_TRUE(gScript.fournit.empty());
}

bool EstPermutation(const GameState& g)
{
    // Index 0 is unused; vus[c]++ returns nonzero on a card's second appearance, rejecting
    // duplicates as well as values out of 1..78.
    std::vector<int> vus(79, 0);
    for (int k = 1; k <= 78; ++k) {
        const int c = g.tpaquet(k);
        if (c < 1 || c > 78 || vus[c]++) return false;
    }
    return true;
}

// Whole deals in the order the game flow calls the engine. The trees choose
// nothing yet, so every card is the rule card after two misses: the deals
// still have to end with 91 points and scores that add up to nothing.
TEST(Moteur5, WholeDealsKeepTheCountsWhateverTheCards)
{
    Table5 t;
    GameState& g = t.g;
    // A fixed seed makes the 200 deals the same on every run.
    g.rng.Seed(55);
    int jouees = 0, seul = 0, appeleConnu = 0;
    for (int donne = 0; donne < 200; ++donne) {
        SCOPED_TRACE(donne);
        CoupeJeu(g);
        i16 petitSeul = 0;
        Distribue5(t.m, petitSeul);
        // A lone petit cancels the deal: the cards are gathered and the deal passes to the next
        // dealer without bidding.
        if (petitSeul == 1) {
            g.ipreneur = 0;
            RamasseCartes5(t.m);
            ASSERT_TRUE(EstPermutation(g));
            DonneurSuivant(g);
            continue;
        }
        RemiseEncheres(g);
        for (int n = 1; n <= 5; ++n) {
            i16 bouts = 0, points = 0;
            Enchere5(t.m, bouts, points, g.ienchere, 0);
            // Each bid is either a pass or strictly above the contract reached so far.
            ASSERT_TRUE(g.ienchere == 0 || g.ienchere > g.icontrat);
            EnregistreEnchere(g, g.ienchere);
            if (n < 5) g.ijoueur = SiegeSuivant(g, g.ijoueur);
        }
        if (g.ipreneur == 0) {
            DonneurSuivant(g);
            RamasseCartes5(t.m);
            ASSERT_TRUE(EstPermutation(g));
            continue;
        }
        i16 couleur = 0;
        AppelRoi5(t.m, couleur);
        // Suits come in blocks of 14 cards, so 14 times the suit number is its king.
        g.iroiappele = static_cast<i16>(14 * couleur);
        ChercheAppele5(g);
        if (g.iappele == g.ipreneur) ++seul;
        // Contracts up to Garde discard after taking the dog; higher ones count the dog as the
        // discard.
        if (g.icontrat <= Garde) {
            Ecart5(t.m);
            ASSERT_TRUE(EcartAccepte(g));
            NouvelleMainPreneur(g);
        } else {
            ChienCommeEcart(g);
        }
        PreparationJeu(g);
        Bilan5(t.m, 0);
        // The update leaves iobs at 5, past the tables; choisit asserts the engine brings it back
        // to 0..4.
        g.iobs = 5;
        DecideChelem5(t.m, 1);
        ASSERT_EQ(g.ichelem, 0);

        auto choisit = [&] {
            if (g.ijoueur == g.ipreneur)
                JouePreneur5(t.m);
            else
                JoueDefense5(t.m);
            ASSERT_TRUE(g.iobs >= 0 && g.iobs <= 4) << "iobs " << g.iobs;
        };
        choisit();
        for (;;) {
            i16 carte = g.icartchoisie;
            i16 ok = 0;
            // CarteValide may alter the card, so both the flag and an unchanged card are required.
            CarteValide(g, carte, ok);
            ASSERT_EQ(ok, 1);
            ASSERT_EQ(carte, g.icartchoisie) << "an illegal card at trick " << g.ipli;
            Bilan5(t.m, carte);
            g.iobs = 5;
            // Playing the called king must make its holder the known partner.
            if (carte == g.iroiappele) {
                ASSERT_EQ(g.iappeleconnu, g.ijoueur);
                ++appeleConnu;
            }
            PoseCarte(g, carte);
            if (g.iposition <= 5) {
                g.ijoueur = SiegeSuivant(g, g.ijoueur);
                choisit();
                continue;
            }
            FinPli5(t.m);
            ++g.ipli;
            // Fifteen tricks of five use 75 cards, and the three left over make the dog.
            if (g.ipli > 15) break;
            OuvrePli(g);
            choisit();
        }
        ++jouees;
        EXPECT_FLOAT_EQ(g.ptpreneur + g.ptdefense, 91);
        int plisCamp = 0;
        // Tricks won by the taker or the called seat belong to the taking side; when the taker
        // called himself both tests name the same seat.
        for (int pli = 1; pli <= 15; ++pli) plisCamp += g.tgagnant(pli) == g.ipreneur || g.tgagnant(pli) == g.iappele;
        EXPECT_EQ(g.nbplispreneur, plisCamp);
        RamasseCartes5(t.m);
        ASSERT_TRUE(EstPermutation(g));
        // Old scores are subtracted and new ones added, leaving the total change, which must be
        // zero.
        i32 somme = 0;
        for (int s = 1; s <= 5; ++s) somme -= g.tscore(s);
        MarqueDonne5(t.m, 1);
        for (int s = 1; s <= 5; ++s) somme += g.tscore(s);
        EXPECT_EQ(somme, 0);
        const std::string ligne = Trim(g.tnomjoueur(g.ipreneur)) + " (" + Trim(g.tnomjoueur(g.iappele)) + ") ";
        EXPECT_EQ(g.stscore.substr(0, ligne.size()), ligne);
        DonneurSuivant(g);
        ++g.nbdonnes;
    }
    EXPECT_GT(jouees, 100);
    EXPECT_GT(seul, 0);
    EXPECT_GT(appeleConnu, 0);
}

} // namespace
} // namespace belvorix::testing::cinq
