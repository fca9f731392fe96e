#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine4/defender_trees.h"
#include "engine4/engine4.h"
#include "engines/leaf_stats.h"
#include "tests/support/position4.h"

namespace belvorix {
namespace {

using namespace belvorix::testing;

// A small position, the card the defender's tree gives there and the leaf it
// reaches on the way.
struct Cas {
    std::string nom;
    std::function<void(Position4&)> pose;
    int carte;
    std::string feuille;
    int preneur = 1;
};

enum class Arbre { Entame, Suite };

void Verifie(const std::vector<Cas>& cas, Arbre arbre)
{
    for (const Cas& c : cas) {
        Position4 p(c.preneur);
        c.pose(p);
        Feuilles f;
        if (arbre == Arbre::Entame) {
            EnTeteDefense4(p.g, f);
        } else {
            p.EtatPli();
            FournitDefense4(p.g, f);
        }
        EXPECT_EQ(p.g.icartchoisie, c.carte) << c.nom;
        ASSERT_NE(f.Derniere(), nullptr) << c.nom;
        EXPECT_EQ(f.Derniere()->label, c.feuille) << c.nom;
    }
}

// The other seats' hands only need to hold as many cards as the trick number
// leaves them; what they are does not matter to the deciding seat.
Position4& Autres(Position4& p, int siege, int n)
{
    static const int kRemplissage[4][3] = {{Ca(1), Ca(2), Ca(3)}, {Ca(4), Ca(5), Ca(6)}, {Ca(7), Ca(8), Ca(9)},
                                           {Ca(10), Ca(11), Ca(12)}};
    std::vector<int> main(kRemplissage[siege - 1], kRemplissage[siege - 1] + n);
    return p.Main(siege, main);
}

// ---- The lead ----

TEST(DefenderLead, EdgesOfTheTree)
{
    const std::vector<Cas> cas = {
        {"trick 17: the Excuse goes whatever else the hand holds",
         [](Position4& p) {
             p.Main(2, {Exc, Pi(14)});
             Autres(p, 1, 2);
             Autres(p, 3, 2);
             Autres(p, 4, 2);
             p.Pli(17, 2).Decide(2);
         },
         Exc, "defence lead, trick 17: Excuse"},
        {"trick 1, the Excuse as only trump: a side suit, its highest small card",
         [](Position4& p) {
             p.Main(2, {Exc, Pi(9), Pi(4), Pi(2)});
             Autres(p, 1, 3);
             p.Pli(1, 2).Decide(2);
         },
         Pi(9), "defence lead, trick 1, no trumps: side suit"},
        {"trick 1, no trump: from queen to small card the small one",
         [](Position4& p) {
             p.Main(2, {Pi(13), Pi(4), Co(7)});
             Autres(p, 1, 3);
             p.Pli(1, 2).Decide(2);
         },
         Pi(4), "defence lead, trick 1, no trumps: side suit"},
        {"second after the taker's Excuse: the second pass, where the points are",
         [](Position4& p) {
             p.Main(2, {Pi(14), Pi(3), Co(5), Co(2)});
             Autres(p, 1, 3);
             Autres(p, 3, 3);
             Autres(p, 4, 3);
             p.Pli(5, 1, {Exc}).Decide(2);
         },
         Pi(14), "defence lead, after the taker's Excuse, no trumps: suit with points"},
        {"second after a fellow's Excuse: the first pass stands",
         [](Position4& p) {
             p.Main(2, {Pi(14), Pi(3), Co(5), Co(2)});
             Autres(p, 1, 3);
             Autres(p, 3, 3);
             Autres(p, 4, 3);
             p.Pli(5, 1, {Exc}).Decide(2);
         },
         Pi(3), "defence lead, petit's holder unknown: default lead", 3},
        {"trick 17, the taker holding the Excuse: the petit goes now",
         [](Position4& p) {
             p.Main(2, {At(1), Pi(5)});
             p.Main(1, {Exc, Co(3)});
             Autres(p, 3, 2);
             Autres(p, 4, 2);
             p.Pli(17, 2).Decide(2).AtoutsConnus(3, {0});
         },
         At(1), "defence lead, trick 17, taker's Excuse, petit and taker has trumps: petit"},
        {"a suit for the fellows' ruff with any card, the lead for the ruff wants a small one: no card",
         [](Position4& p) {
             p.Main(2, {At(5), At(1), Pi(12), Co(4), Co(2)});
             Autres(p, 1, 3);
             Autres(p, 3, 3);
             Autres(p, 4, 3);
             p.Pli(6, 2).Decide(2).SansAtout(3).Vide(3, 1).Vide(1, 1);
         },
         0, "defence lead, petit, a fellow has trumps and suit for the fellows' ruff, any card: lead for the fellows' ruff"},
        {"petit gone, nobody left with a trump, no suit to choose: the default lead",
         [](Position4& p) {
             p.Main(2, {Pi(9), Pi(4), Co(7)});
             Autres(p, 1, 3);
             Autres(p, 3, 3);
             Autres(p, 4, 3);
             p.Tombees(4, {At(1)}).Tombees(3, {Exc});
             p.Pli(6, 2).Decide(2).SansAtout(1).SansAtout(2).SansAtout(3);
             p.g.icouldemandee = 1;  // left from an earlier trick
         },
         Pi(9), "defence lead, petit gone: default lead"},
    };
    Verifie(cas, Arbre::Entame);
}

// ---- The follow ----

// The queen and the 4 of spades for seat 3, the taker (seat 1, two places
// on) out of trumps; spades led a first or a later time, the taker still to
// play or already played.
void DameQuatre(Position4& p, bool preneurAJoue, int foisEntamee)
{
    p.Main(3, {Pi(13), Pi(4), Co(5), At(3)});
    Autres(p, 1, 2);
    Autres(p, 2, 2);
    Autres(p, 4, 2);
    if (preneurAJoue)
        p.Pli(5, 4, {Pi(7), Pi(9), Pi(2)});
    else
        p.Pli(5, 2, {Pi(7)});
    p.Decide(3).SansAtout(2);
    const int o = p.g.iobs;
    p.g.nbentamecoul(o, 1) = static_cast<i16>(foisEntamee);
    if (foisEntamee > 1) p.g.idercoul(o, 1, 2) = 5;  // the taker followed with the 5
}

TEST(DefenderFollow, EdgesOfTheTree)
{
    const std::vector<Cas> cas = {
        {"trick 17: the Excuse before any forced card",
         [](Position4& p) {
             p.Main(2, {Exc, Pi(3)});
             Autres(p, 1, 1);
             Autres(p, 3, 2);
             Autres(p, 4, 2);
             p.Pli(17, 1, {Pi(5)}).Decide(2);
         },
         Exc, "defence follow, trick 17: Excuse"},
        {"one card of the suit led: forced, nothing else asked",
         [](Position4& p) {
             p.Main(2, {Pi(3), Co(5), At(4)});
             Autres(p, 3, 3);
             Autres(p, 4, 3);
             p.Pli(6, 1, {Pi(5)}).Decide(2);
         },
         Pi(3), "defence follow: forced card"},
        {"first round, the taker to play: the small card", [](Position4& p) { DameQuatre(p, false, 1); }, Pi(4),
         "defence follow suit, led once, can win: middle or low card"},
        {"later round, the taker to play and out of trumps: the queen", [](Position4& p) { DameQuatre(p, false, 2); },
         Pi(13), "defence follow suit, taker out of trumps: highest of the suit"},
        {"first round, the taker played: the queen on his 9", [](Position4& p) { DameQuatre(p, true, 1); }, Pi(13),
         "defence follow suit, taker out of trumps, honours: highest of the suit"},
        {"later round, the taker played: the queen on his 9", [](Position4& p) { DameQuatre(p, true, 2); }, Pi(13),
         "defence follow suit, taker played, taker winning, can win, as without trumps: highest of the suit"},
    };
    Verifie(cas, Arbre::Suite);
}

// Void in spades, seat 3 after the other three; the taker (seat 1) played
// second.
void VideEnPique(Position4& p, const std::vector<int>& main, const std::vector<int>& pli)
{
    p.Main(3, main);
    Autres(p, 1, 2);
    Autres(p, 2, 2);
    Autres(p, 4, 2);
    p.Pli(5, 4, pli).Decide(3);
}

TEST(DefenderFollowVoid, WithoutTrumpsNoRuff)
{
    const std::vector<Cas> cas = {
        {"the Excuse alone: not a trump, the Excuse on the taker's winning card",
         [](Position4& p) { VideEnPique(p, {Exc, Co(5), Co(3), Tr(5)}, {Pi(7), Pi(9), Pi(2)}); }, Exc,
         "defence follow void, taker played, Excuse: Excuse"},
        {"neither trump nor Excuse, a fellow winning: the king loaded on the trick",
         [](Position4& p) { VideEnPique(p, {Co(14), Co(3), Tr(5)}, {Pi(9), Pi(7), Pi(2)}); }, Co(14),
         "defence follow void, taker not winning, taker has trumps: load points"},
    };
    Verifie(cas, Arbre::Suite);
}

// Trumps led by the taker (seat 1), seat 4 last; the Excuse is his only trump.
void AtoutEntame(Position4& p, bool petitTombe)
{
    p.Main(4, {Exc, Co(5), Co(3), Tr(5)});
    Autres(p, 1, 3);
    Autres(p, 2, 3);
    Autres(p, 3, 3);
    if (petitTombe) p.Tombees(2, {At(1)});
    p.Pli(5, 1, {At(10), At(2), At(4)}).Decide(4);
}

TEST(DefenderFollowTrumps, TheExcuseAloneWhileThePetitIsOutOrGone)
{
    const std::vector<Cas> cas = {
        {"the petit out: the Excuse under the taker's trump", [](Position4& p) { AtoutEntame(p, false); }, Exc,
         "defence follow trumps, Excuse, Excuse free: Excuse"},
        {"the petit gone: a discard, never the Excuse", [](Position4& p) { AtoutEntame(p, true); }, Tr(5),
         "defence follow trumps, taker has trumps, taker longer in trumps: low discard"},
    };
    Verifie(cas, Arbre::Suite);
}

// ---- Second after a fellow's Excuse, through the card choice ----

// The taker at seat 3; seat 1, a fellow defender, led the Excuse and seat 2
// chooses: the lead tree first, then the follow tree on the suit it finds in
// icouldemandee (here one left by an earlier trick). The taker (relative
// player 1) has no trump left.
struct ApresExcuse {
    Position4 p{3};
    Moteur4 m{p.g};

    ApresExcuse(const std::vector<int>& main, int couleurRestee)
    {
        p.Main(2, main);
        Autres(p, 1, 3);
        Autres(p, 3, 3);
        Autres(p, 4, 3);
        p.Pli(5, 1, {Exc}).Decide(2).SansAtout(1);
        p.g.icouldemandee = static_cast<i16>(couleurRestee);
    }
    i16 Joue()
    {
        JoueDefense4(m);
        return p.g.icartchoisie;
    }
    std::string Feuille() const
    {
        const Feuilles::Compte* c = m.feuilles.Derniere();
        return c ? std::string(c->label) : std::string();
    }
};

TEST(DefenderCardChoice, SecondAfterAFellowsExcuseTheFollowTreeHasTheLastWord)
{
    // The lead tree alone would lead the 3 of spades.
    {
        ApresExcuse a({Pi(14), Pi(3), Co(5), Co(2)}, 2);
        Feuilles f;
        EnTeteDefense4(a.p.g, f);
        EXPECT_EQ(a.p.g.icartchoisie, Pi(3));
    }
    // A play that writes its card replaces the lead's: the taker out of
    // trumps, the highest heart.
    ApresExcuse remplacee({Pi(14), Pi(3), Co(5), Co(2)}, 2);
    EXPECT_EQ(remplacee.Joue(), Co(5));
    EXPECT_EQ(remplacee.Feuille(), "defence follow suit, taker out of trumps: highest of the suit");
    // A single card of the suit would be forced, but the lead's card is kept.
    ApresExcuse gardee({Pi(14), Pi(3), Co(5), Co(2), Tr(4)}, 3);
    EXPECT_EQ(gardee.Joue(), Pi(3));
    EXPECT_EQ(gardee.Feuille(), "defence follow: forced card");
}

} // namespace
} // namespace belvorix
