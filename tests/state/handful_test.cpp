/*
 * Checks how the handful (poignée) is asked for and prepared. DemandePoignee returns a level from
 * 0 to 3 for the seat about to play, either through a yes/no box or through the computer hook.
 * PreparePoignee posts a status-bar prompt and fills tpoignee with the proposed trumps. The
 * Poignee fixture sets a FakeWindow as g.ui, which records boxes and statuses and replays scripted
 * answers, and puts a counting hook in place of montrePoigneeOrdinateur. Each check calls Pose to
 * set the seat count, the playing seat and a hand whose trump count goes into NBATOUT(g.iobs),
 * then calls Demande or PreparePoignee, then reads the box, the status or Proposition.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "state/cards.h"
#include "state/game_state.h"
#include "state/handful.h"
#include "tests/support/fake_window.h"

namespace belvorix {
namespace {

using testing::FakeWindow;

// Maps a trump number t to its card code, so A(1) is 58 and A(21) is 78.
constexpr int A(int t) { return 57 + t; }
constexpr int E = kExcuse;

const char* const kQuestionSimple = " Voulez-vous présenter une poignée ? ";
const char* const kQuestionDouble = " Voulez-vous présenter une poignée ( simple ou double ) ?";
const char* const kQuestionTriple = " Voulez-vous présenter une poignée ( simple,double ou triple) ?";

struct Poignee : ::testing::Test {
    GameState g;
    FakeWindow fenetre;
    int appelsDuCrochet = 0;
    // What the counting hook hands back as the computer's decision; a case sets it before calling
    // Demande.
    bool reponseOrdinateur = true;

    void SetUp() override
    {
        g.ui = &fenetre;
        // Stands in for the computer's choice and counts each call, so a case can check that
        // three- and five-player games, and hands below the simple threshold, never consult it.
        g.montrePoigneeOrdinateur = [this](GameState&) {
            ++appelsDuCrochet;
            return reponseOrdinateur;
        };
    }
    // The seat about to play with these trumps (and plain cards to fill the
    // hand); its trump count as its card choice left it.
    void Pose(int joueurs, int siege, std::vector<int> atouts)
    {
        // FixeGeometrie sets the per-count sizes, ncartes among them, before the hand is filled to
        // that length.
        FixeGeometrie(g, joueurs);
        g.ijoueur = static_cast<i16>(siege);
        g.iobs = 1;
        // The trump count is taken from NBATOUT(g.iobs), not from the hand, so the two are set
        // together; with iobs fixed at 1 the count slot is the same whatever seat plays.
        g.NBATOUT(g.iobs) = static_cast<i16>(atouts.size());
        std::vector<int> main = atouts;
        // Fills the rest of the hand with codes 1, 2, 3 and so on, so n trumps leave codes 1 up to
        // ncartes minus n.
        for (int c = 1; static_cast<int>(main.size()) < g.ncartes; ++c) main.push_back(c);
        // Sorting from the high end stores the hand in descending order, so tmains(siege, 1) holds
        // the highest code.
        std::sort(main.rbegin(), main.rend());
        for (int k = 1; k <= g.ncartes; ++k) g.tmains(siege, k) = static_cast<i16>(main[k - 1]);
    }
    int Demande(int demande = 1)
    {
        // Starts at -1 so a case can tell a level written by DemandePoignee from one left
        // untouched.
        i16 niveau = -1;
        DemandePoignee(g, niveau, static_cast<i16>(demande));
        return niveau;
    }
    std::vector<int> Proposition() const
    {
        // tpoignee is read from index 1, so the proposed cards are tpoignee(1) to
        // tpoignee(nbpoignee).
        return std::vector<int>(g.tpoignee.begin() + 1, g.tpoignee.begin() + 1 + g.nbpoignee);
    }
};

std::vector<int> Atouts(int n)  // the n highest trumps
{
    std::vector<int> r;
    // Counts down from 21: Atouts(3) gives A(21), A(20), A(19), that is 78, 77, 76, already in the
    // descending order Pose stores.
    for (int t = 21; t > 21 - n; --t) r.push_back(A(t));
    return r;
}

TEST_F(Poignee, QuestionsEtNiveaux)
{
    struct Cas {
        const char* nom;
        int joueurs, siege, atouts;
        bool ordinateur;  // the computer's answer, four players
        std::vector<Reponse> reponses;
        int niveau;
        const char* question;  // nullptr: no box
    };
    // Levels traced here: four players need 10, 13 and 15 trumps for simple, double and triple,
    // and 9 gives nothing; three players give 1 at 13, 3 at 18 and nothing at 12; five players
    // need 8, 10 and 13. Only the seat-3 cases expect a question box, and in three- and
    // five-player games the other seats show whenever the count allows, whatever the hook says.
    const Cas cas[] = {
        {"quatre, ordinateur a 9 atouts", 4, 2, 9, true, {}, 0, nullptr},
        {"quatre, l'utilisateur a 9 atouts", 4, 3, 9, true, {}, 0, nullptr},
        {"quatre, simple", 4, 3, 10, false, {Reponse::Oui}, 1, kQuestionSimple},
        {"quatre, double", 4, 3, 13, false, {Reponse::Oui}, 2, kQuestionDouble},
        {"quatre, triple", 4, 3, 15, false, {Reponse::Oui}, 3, kQuestionTriple},
        {"l'utilisateur repond non", 4, 3, 15, true, {Reponse::Non}, 0, kQuestionTriple},
        {"quatre, l'ordinateur montre", 4, 1, 13, true, {}, 2, nullptr},
        {"quatre, l'ordinateur ne montre pas", 4, 4, 15, false, {}, 0, nullptr},
        {"trois, l'ordinateur montre toujours", 3, 2, 18, false, {}, 3, nullptr},
        {"trois, simple", 3, 1, 13, false, {}, 1, nullptr},
        {"trois, 12 atouts", 3, 1, 12, false, {}, 0, nullptr},
        {"cinq, l'ordinateur montre toujours", 5, 5, 10, false, {}, 2, nullptr},
        {"cinq, simple", 5, 4, 8, false, {}, 1, nullptr},
        {"cinq, l'utilisateur a 13 atouts", 5, 3, 13, false, {Reponse::Oui}, 3, kQuestionTriple},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // The fixture is shared across cases, so the boxes, scripted answers, hook answer and hook
        // count are reset before each one.
        fenetre.boites.clear();
        fenetre.reponses.assign(c.reponses.begin(), c.reponses.end());
        reponseOrdinateur = c.ordinateur;
        appelsDuCrochet = 0;
        Pose(c.joueurs, c.siege, Atouts(c.atouts));
        EXPECT_EQ(Demande(), c.niveau);
        if (c.question == nullptr) {
            EXPECT_TRUE(fenetre.boites.empty());
        } else {
            ASSERT_EQ(fenetre.boites.size(), 1u);
            EXPECT_EQ(fenetre.boites[0].texte, c.question);
            // The title carries the trump count through Str; TitreDeLaQuestion pins the spacing
            // this gives.
            EXPECT_EQ(fenetre.boites[0].titre, "Vous avez " + Str(c.atouts) + " atouts");
            EXPECT_EQ(fenetre.boites[0].icone, Icone::Question);
            EXPECT_EQ(fenetre.boites[0].boutons, Boutons::OuiNon);
            EXPECT_EQ(fenetre.boites[0].aide, 3960);
        }
        // The hook is only checked where it must stay silent; four-player seats at or above the
        // simple threshold may call it.
        if (c.joueurs != 4 || c.atouts < g.npoigneesimple) {
            EXPECT_EQ(appelsDuCrochet, 0);
        }
    }
}

TEST_F(Poignee, TitreDeLaQuestion)
{
    Pose(4, 3, Atouts(13));
    fenetre.reponses = {Reponse::Non};
    EXPECT_EQ(Demande(), 0);
    ASSERT_EQ(fenetre.boites.size(), 1u);
    // Two blanks before 13: Str's result is matched as it stands, and the same text is left in
    // g.stmessage.
    EXPECT_EQ(fenetre.boites[0].titre, "Vous avez  13 atouts");
    EXPECT_EQ(g.stmessage, "Vous avez  13 atouts");
}

TEST_F(Poignee, SansQuestionLUtilisateurAUneReponseDOrdinateur)
{
    Pose(4, 3, Atouts(13));
    reponseOrdinateur = false;
    // With demande 0 no box is shown even at this seat, and the result follows the hook: 0 when it
    // says no, and 2 (a double handful for 13 trumps) when it says yes.
    EXPECT_EQ(Demande(0), 0);
    reponseOrdinateur = true;
    EXPECT_EQ(Demande(0), 2);
    EXPECT_TRUE(fenetre.boites.empty());
}

TEST_F(Poignee, InvitesDeLaBarreDEtat)
{
    struct Cas {
        int atouts;
        const char* invite;
    };
    // Each prompt names every size the count reaches: 11 still offers only 10, 14 offers 10 or 13,
    // and 17 offers all three sizes.
    const Cas cas[] = {
        {10, "Préparation de la poignée. Sélectionnez les 10 atouts."},
        {11, "Préparation de la poignée. Sélectionnez les 10 atouts."},
        {14, "Préparation de la (double)poignée. Sélectionnez les 10 ou 13 atouts."},
        {15, "Préparation de la (triple)poignée. Sélectionnez les 10/13 ou 15 atouts."},
        {17, "Préparation de la (triple)poignée. Sélectionnez les 10/13 ou 15 atouts."},
    };
    for (const Cas& c : cas) {
        fenetre.statuts.clear();
        Pose(4, 3, Atouts(c.atouts));
        PreparePoignee(g, 1);
        ASSERT_EQ(fenetre.statuts.size(), 1u);
        EXPECT_EQ(fenetre.statuts[0], c.invite);
    }
    // Five players shift the sizes to 8, 10 and 13, matching the levels above.
    Pose(5, 3, Atouts(13));
    fenetre.statuts.clear();
    PreparePoignee(g, 1);
    EXPECT_EQ(fenetre.statuts,
              std::vector<std::string>{"Préparation de la (triple)poignée. Sélectionnez les 8/10 ou 13 atouts."});
    fenetre.statuts.clear();
    // With 0 in place of 1, PreparePoignee posts no prompt.
    PreparePoignee(g, 0);
    EXPECT_TRUE(fenetre.statuts.empty());
}

TEST_F(Poignee, PropositionDeToutesLesCartesQuandIlNEnAPasDePlus)
{
    // Exactly 10 with the Excuse: all of them, the Excuse too.
    std::vector<int> dix = {A(20), A(17), A(15), A(11), A(9), A(7), A(5), A(2), A(1), E};
    // A count of exactly ten that includes the Excuse leaves no choice, so every card goes in and
    // the proposal ends with the Excuse.
    Pose(4, 2, dix);
    PreparePoignee(g, 1);
    EXPECT_EQ(g.nbpoignee, 10);
    EXPECT_EQ(Proposition(), dix);

    // Thirteen trumps: the double handful holds them all.
    Pose(4, 3, Atouts(13));
    PreparePoignee(g, 1);
    EXPECT_EQ(g.nbpoignee, 13);
    EXPECT_EQ(Proposition(), Atouts(13));
}

TEST_F(Poignee, LePreneurMontreDAbordLesAtoutsDuChien)
{
    // Prise, 12 trumps of which three came from the dog: those three, then
    // his lowest trumps; the petit is not needed.
    Pose(4, 1, {A(21), A(20), A(19), A(18), A(16), A(14), A(13), A(12), A(10), A(9), A(5), A(1)});
    g.ipreneur = 1;
    g.icontrat = Prise;
    // The dog is tchien(1) to tchien(6): three trumps, then three codes below the trump range.
    const int chien[] = {A(21), A(18), A(16), 50, 30, 5};
    for (int k = 1; k <= 6; ++k) g.tchien(k) = static_cast<i16>(chien[k - 1]);
    PreparePoignee(g, 1);
    EXPECT_EQ(g.nbpoignee, 10);
    // Traced: the dog trumps 21, 18 and 16 come first, then seven more of his other nine trumps
    // taken from the bottom while skipping A(1), namely 5, 9, 10, 12, 13, 14 and 19; 20 stays out.
    // The list comes out high to low.
    EXPECT_EQ(Proposition(),
              (std::vector<int>{A(21), A(19), A(18), A(16), A(14), A(13), A(12), A(10), A(9), A(5)}));

    // Garde sans: the dog was never his, so his lowest trumps alone.
    g.icontrat = GardeSans;
    // Garde sans: the ten lowest of the twelve without the petit, so 21 and A(1) are the two left
    // out.
    PreparePoignee(g, 1);
    EXPECT_EQ(Proposition(),
              (std::vector<int>{A(20), A(19), A(18), A(16), A(14), A(13), A(12), A(10), A(9), A(5)}));

    // A defender does not take the dog's trumps either.
    g.icontrat = Prise;
    // Same Prise contract with seat 2 as taker, so seat 1 now defends and the dog trumps earn no
    // place.
    g.ipreneur = 2;
    PreparePoignee(g, 1);
    EXPECT_EQ(Proposition(),
              (std::vector<int>{A(20), A(19), A(18), A(16), A(14), A(13), A(12), A(10), A(9), A(5)}));
}

TEST_F(Poignee, LePetitSeulementQuandIlManqueDesAtouts)
{
    Pose(4, 1, {A(21), A(19), A(17), A(15), A(13), A(11), A(9), A(7), A(5), A(1), E});
    g.ipreneur = 1;
    g.icontrat = Garde;
    // A dog of codes 1 to 6 holds no trump, so only the hand counts.
    for (int k = 1; k <= 6; ++k) g.tchien(k) = static_cast<i16>(k);
    PreparePoignee(g, 1);
    // Ten trumps and the Excuse: the petit is needed to reach ten and goes in, while the Excuse
    // stays out, unlike the nine-plus-Excuse hand above.
    EXPECT_EQ(Proposition(),
              (std::vector<int>{A(21), A(19), A(17), A(15), A(13), A(11), A(9), A(7), A(5), A(1)}));
}

TEST_F(Poignee, UnAtoutDuChienEcarteNEstJamaisMontre)
{
    // Garde: the 20 of the dog went into the discard; his hand no longer holds it.
    Pose(4, 2, {A(21), A(19), A(18), A(17), A(16), A(15), A(14), A(13), A(12), A(11), A(3), A(1)});
    g.ipreneur = 2;
    g.icontrat = Garde;
    const int chien[] = {A(20), A(18), A(16), 40, 20, 3};
    for (int k = 1; k <= 6; ++k) g.tchien(k) = static_cast<i16>(chien[k - 1]);
    PreparePoignee(g, 1);
    const std::vector<int> proposee = Proposition();
    // Traced: of the dog trumps only 18 and 16 are still in hand; with them come the eight lowest
    // other trumps without the petit, namely 3, 11, 12, 13, 14, 15, 17 and 19.
    EXPECT_EQ(proposee, (std::vector<int>{A(19), A(18), A(17), A(16), A(15), A(14), A(13), A(12), A(11), A(3)}));
    // Each proposed code must sit in seat 2's hand, which rules out the discarded 20.
    for (int c : proposee) {
        bool enMain = false;
        for (int k = 1; k <= g.ncartes; ++k) enMain = enMain || g.tmains(2, k) == c;
        EXPECT_TRUE(enMain) << c;
    }
}

} // namespace
} // namespace belvorix
