// The three-player defenders' lead and follow trees on small positions: the
// card and the leaf each reaches.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/engine3/defender_support.h"

namespace belvorix::testing::trois {
namespace {

using Arbre = void (*)(Moteur3&);

struct Cas {
    std::string nom;
    std::vector<i16> main;
    int siege;
    std::function<void(Defenseur&)> regle;
    Arbre arbre;
    i16 attendu;
    std::string feuille;
};

void Verifie(const std::vector<Cas>& cas)
{
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Defenseur d(c.main, c.siege);
        if (c.regle) c.regle(d);
        d.g.icartchoisie = 0;
        d.m.feuilles.Nouvelle();
        c.arbre(d.m);
        EXPECT_EQ(d.g.icartchoisie, c.attendu);
        ASSERT_NE(d.m.feuilles.Derniere(), nullptr);
        EXPECT_EQ(d.m.feuilles.Derniere()->label, c.feuille);
    }
}

// The card a play gives on the same position, for the leaves that hand
// over to it.
i16 CarteDe(const std::vector<i16>& main, int siege, const std::function<void(Defenseur&)>& regle,
            const std::function<void(GameState&)>& action)
{
    Defenseur d(main, siege);
    if (regle) regle(d);
    d.g.icartchoisie = 0;
    action(d.g);
    return d.g.icartchoisie;
}

// ---- The lead ----

TEST(DefenseArbres3, LeadTree)
{
    const std::vector<i16> excuseSeule = {A(0), P(13), P(5), C(9), C(2), T(7), K(4)};
    auto premierPli = [](Defenseur& d) { d.g.ipli = 1; };
    // Thirteen high trumps with the petit, no club.
    const std::vector<i16> treize = {A(21), A(20), A(19), A(18), A(17), A(16), A(15), A(14), A(13), A(12), A(11),
                                     A(10), A(1), P(13), P(5), C(9), C(2), K(4), K(3)};
    // Trumps only, not the petit, his 15 above the others' presumed tops.
    auto topAtout = [](Defenseur& d) {
        d.g.NPAMAX(d.o, 1) = d.g.NPAMAX(d.o, 2) = 10;
        d.g.ipli = 10;
    };
    // Trick 23, the taker keeps the Excuse and may hold trumps.
    auto excusePreneur = [](Defenseur& d) {
        d.g.ipli = 23;
        d.g.IPAT(d.o, 0) = static_cast<i16>(-d.t);
        d.Atouts(d.t, 0, 2, 12);
    };
    Verifie({
        {"trick 23 with the Excuse: the Excuse", {A(0), P(5)}, 2,
         [&](Defenseur& d) { d.g.ipli = 23; }, EnTeteDefense3, A(0), "defence lead, trick 23, the Excuse: Excuse"},
        {"trick 1, the Excuse his only trump: side suit", excuseSeule, 2, premierPli, EnTeteDefense3,
         CarteDe(excuseSeule, 2, premierPli, [](GameState& g) { EntameCouleur3(g, 0); }),
         "defence lead, trick 1, no trump: side suit"},
        {"trick 1, the petit and 13 trumps, a void: side suit", treize, 2, premierPli, EnTeteDefense3,
         CarteDe(treize, 2, premierPli, [](GameState& g) { EntameCouleur3(g, 0); }),
         "defence lead, trick 1, petit and 13 trumps, a void or low trumps: side suit"},
        {"only trumps, no petit, the top trump: his highest", {A(15), A(9), A(0)}, 2, topAtout, EnTeteDefense3, A(15),
         "defence lead, only trumps, top trump: high trump"},
        {"trick 23, the taker keeps the Excuse: the petit goes", {A(1), P(5)}, 2, excusePreneur, EnTeteDefense3, A(1),
         "defence lead, trick 23, taker keeps the Excuse, petit: petit"},
        // Only trumps, no top trump, the taker out of trumps: the low trump
        // chosen first stands.
        {"trick 23, the taker keeps the Excuse, only trumps: the card chosen stands", {A(15), A(9)}, 2,
         [&](Defenseur& d) {
             d.g.ipli = 23;
             d.g.IPAT(d.o, 0) = static_cast<i16>(-d.t);
             d.g.NPAMAX(d.o, d.p) = 18;
         },
         EnTeteDefense3, A(9), "defence lead, trick 23, taker keeps the Excuse, only trumps: the card chosen, or high trump"},
    });
}

// The default lead's mode (1 at some leaves) changes nothing: the petit
// gone, no trump of his, the taker with trumps and the partner without.
TEST(DefenseArbres3, DefaultLeadLeafWithMode1)
{
    const std::vector<i16> main = {P(9), P(4), C(12), C(3), T(7)};
    auto regle = [](Defenseur& d) {
        d.g.IPAT(d.o, 1) = 3;
        d.Atouts(d.t, 0, 5);
        for (int s = 1; s <= 4; ++s) d.Couleur(s, d.t, 3, 12);
    };
    Verifie({{"petit gone, no trump, the taker with trumps", main, 2, regle, EnTeteDefense3,
              CarteDe(main, 2, regle, [](GameState& g) { EntameParDefaut3(g, 0); }),
              "defence lead, petit gone, no trump, taker has trumps: default lead"}});
}

// After the taker's Excuse lead the defender second chooses again; after
// his partner's, the lead stands.
TEST(DefenseArbres3, LeadAfterAnExcuse)
{
    const std::vector<i16> main = {P(9), P(4), C(12), C(3), T(7)};
    auto apresPreneur = [](Defenseur& d) { d.Pli(1, {A(0)}); };
    Verifie({
        {"after the taker's Excuse, no trump: the suit worth most", main, 2, apresPreneur, EnTeteDefense3,
         CarteDe(main, 2, nullptr, EntameCouleurPoints3),
         "defence after the taker's Excuse, no trump: suit with most points"},
        {"after the partner's Excuse: the lead itself", main, 3, [](Defenseur& d) { d.Pli(2, {A(0)}); }, EnTeteDefense3,
         CarteDe(main, 3, nullptr, [](GameState& g) { EntameParDefaut3(g, 0); }),
         "defence lead, petit unplaced, no trump: default lead"},
    });
}

// ---- The follow ----

TEST(DefenseArbres3, FollowTree)
{
    Verifie({
        {"trick 23 with the Excuse: before the forced card", {A(0), C(5)}, 2,
         [](Defenseur& d) {
             d.g.ipli = 23;
             d.Pli(1, {C(9)});
         },
         FournitDefense3, A(0), "defence follow, trick 23, the Excuse: Excuse"},
        {"a single heart: forced", {C(5), P(9), A(7)}, 2, [](Defenseur& d) { d.Pli(1, {C(9)}); }, FournitDefense3,
         C(5), "defence follow, forced card"},
        // The Excuse his only trump and void in hearts: he discards.
        {"void with the Excuse alone: a discard, not a ruff", {A(0), P(9), P(3)}, 2,
         [](Defenseur& d) {
             d.Atouts(d.t, 0, 5);
             d.Couleur(Coeur, d.t, 3);
             d.Pli(1, {C(9)});
         },
         FournitDefense3, A(0), "defence discard, taker wins, Excuse: Excuse"},
        {"void in hearts, two trumps, the taker leading: a low trump", {A(12), A(7), P(3)}, 2,
         [](Defenseur& d) {
             d.Atouts(d.t, 0, 8);
             d.Couleur(Coeur, d.t, 3);
             d.Pli(1, {C(9)});
         },
         FournitDefense3, A(7), "defence ruff, taker led and wins: low trump"},
    });
}

// The partner (seat 2) led the Excuse and seat 3 plays second: the lead tree
// chooses first, then the follow tree goes on with the suit of the trick
// before. A play that chooses only while nothing is chosen keeps the lead's
// card; one that stores its card replaces it.
TEST(DefenseArbres3, FollowAfterThePartnersExcuse)
{
    // Hearts led to the trick before; void in hearts, two trumps.
    const std::vector<i16> coupe = {A(12), A(7), P(9), P(3), T(5)};
    auto regle = [](Defenseur& d) {
        d.g.icouldemandee = Coeur;
        d.g.IPAT(d.o, 1) = 3;
        d.Atouts(d.t, 0, 5);
        d.Couleur(Coeur, d.t, 3);
        d.Pli(2, {A(0)});
    };
    Defenseur lead(coupe, 3);
    regle(lead);
    lead.g.icartchoisie = 0;
    EnTeteDefense3(lead.m);
    const i16 carteLead = lead.g.icartchoisie;
    ASSERT_NE(carteLead, 0);
    Verifie({{"a low trump chooses only on an empty choice: the lead's card stands", coupe, 3, regle, FournitDefense3,
              carteLead, "defence ruff, partner led, second: low trump"}});

    // Holding hearts the follow plays a heart, replacing the lead's card.
    Defenseur f({C(9), C(3), P(9), P(3), T(5)}, 3);
    f.g.icouldemandee = Coeur;
    f.Couleur(Coeur, f.t, 3);
    f.Pli(2, {A(0)});
    f.g.icartchoisie = 0;
    FournitDefense3(f.m);
    EXPECT_EQ(f.g.tcouleur(f.g.icartchoisie), Coeur);
}

// The trees are those of the card choice: a defender's card comes from them.
TEST(DefenseArbres3, TheCardChoiceRunsTheDefendersTrees)
{
    Defenseur d({P(9), P(4), C(12), C(3), T(7)}, 2);
    d.Main(1, {P(14), P(13), C(5), C(4), T(2)});
    d.Main(3, {P(12), P(11), C(7), C(6), T(3)});
    d.g.ipli = 20;
    d.Pli(1, {P(14)});
    JoueDefense3(d.m);
    EXPECT_EQ(d.g.tcouleur(d.g.icartchoisie), Pique);
    const Feuilles::Compte* f = d.m.feuilles.Derniere();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->label.substr(0, 14), "defence follow");
}

} // namespace
} // namespace belvorix::testing::trois
