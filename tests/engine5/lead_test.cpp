// The five-player leads: the opening side suit, the later side-suit leads,
// the trump leads and the lead tree, each on a small position set up by hand.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/engine5/position5.h"

namespace belvorix::testing::cinq {
namespace {

// Seat 3 leads; seat 1 takes unless a case says otherwise (observer 2).
struct Cas {
    std::string nom;
    std::vector<i16> main;
    std::function<void(Position5&)> pose;
    std::function<void(GameState&)> action;
    i16 attendu;
    int preneur = 1;
};

void Verifie(const std::vector<Cas>& cas, int pli)
{
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Position5 t(c.preneur, 3, pli);
        t.g.ioption2 = 2;
        t.Tient(c.main);
        if (c.pose) c.pose(t);
        c.action(t.g);
        EXPECT_EQ(t.g.icartchoisie, c.attendu);
    }
}

auto Entame(i16 mode)
{
    return [mode](GameState& g) { EntameCouleur5(g, mode); };
}
auto Ouvre(i16 mode)
{
    return [mode](GameState& g) { OuvreCouleur5(g, mode); };
}

TEST(EntameCouleur5, SuitAndCardOfTheOpeningLead)
{
    const int O = 2;
    auto contrat = [](i16 c) { return [c](Position5& t) { t.g.icontrat = c; }; };
    // The kings of spades and diamonds went to the taker with the dog.
    auto deuxRoisAuChien = [](Position5& t) { t.g.icontrat = Prise, t.Chien({P(14), K(14), T(1)}); };
    // A long spade suit with its king: the dog mark decides the card.
    auto marque = [O](i16 chien) {
        return [O, chien](Position5& t) {
            t.g.icontrat = Prise, t.g.nbmcoul(O, Pique) = 1, t.Chien({chien, K(2), T(1)});
        };
    };
    const std::vector<i16> longuePique = {P(14), P(9), P(8), P(7), A(4)};
    Verifie({
        {"the called suit is never led", {C(13), C(12), C(11), C(10), C(9), C(8), P(3), A(5)}, contrat(Prise),
         Entame(0), P(3)},
        {"only the called suit: nothing", {C(13), C(5), A(5)}, contrat(Garde), Entame(0), 0},
        {"kings in the dog: the longer suit by the last passes", {P(9), P(5), P(2), K(10), K(3)}, deuxRoisAuChien,
         Entame(0), P(9)},
        {"mode -1 is mode 0", {P(9), P(5), P(2), K(10), K(3)}, deuxRoisAuChien, Entame(-1), P(9)},
        {"mode 1: the highest-numbered suit held", {P(9), P(5), P(2), K(10), K(3)}, deuxRoisAuChien, Entame(1), K(10)},
        {"garde sans counts the unseen dog: three spades in it", {P(10), P(9), P(8), T(7), T(6)},
         [](Position5& t) { t.g.icontrat = GardeSans, t.Chien({P(2), P(3), P(4)}); }, Entame(0), T(7)},
        {"garde sans, a master: the highest", {P(14), P(8), P(3), P(2)},
         [O](Position5& t) { t.g.icontrat = GardeSans, t.g.nbmcoul(O, Pique) = 1; }, Entame(0), P(14)},
        {"garde, a master and a low card: the lowest", {P(14), P(8), P(3), P(2)},
         [O](Position5& t) { t.g.nbmcoul(O, Pique) = 1; }, Entame(0), P(2)},
        {"no dog mark: the highest card under a knight", longuePique, marque(P(11)), Entame(0), P(9)},
        {"the knight of the suit in the dog: the lowest master", longuePique, marque(P(12)), Entame(0), P(14)},
        {"the queen of the suit in the dog: the lowest master", longuePique, marque(P(13)), Entame(0), P(14)},
        {"no master, switch 2 at 0: the lowest", {P(10), P(6), P(2), A(4)},
         [](Position5& t) { t.g.ioption2 = 0; }, Entame(0), P(2)},
        {"no master, switch 2 set: the highest plain card", {P(10), P(6), P(2), A(4)}, nullptr, Entame(0), P(10)},
        {"equal scores: the later suit", {P(9), P(5), T(8), T(4)}, contrat(Prise), Entame(0), T(8)},
        // Seat 2 takes: relative 4, and the tie stays with the first suit.
        {"equal scores, the taker at relative 4: the first suit", {P(9), P(5), T(8), T(4)}, contrat(Prise), Entame(0),
         P(9), 2},
    },
            1);
}

TEST(OuvreCouleur5, SpecialLeadsAndTheGeneralRule)
{
    const int O = 2;
    // Spades chosen by length; the taker (relative 3) may ruff it.
    auto honneurNonSur = [O](Position5& t) {
        t.g.nbmcoul(O, Pique) = 2;
        t.g.nbdcoul(O, Trefle) = 8;
        t.g.nbmaxcoul(O, Pique, 3) = 0;
        t.g.nbmaxcoulautre(O, Trefle) = 5;
    };
    // A safe suit with masters; d from the sure cards, H from the honours.
    auto plan = [O](int dehors, int surs, int maitres, bool honneurs) {
        return [O, dehors, surs, maitres, honneurs](Position5& t) {
            t.g.nbmcoul(O, Pique) = static_cast<i16>(maitres);
            t.g.nbdcoul(O, Pique) = static_cast<i16>(dehors);
            t.g.nbsuratout(O) = static_cast<i16>(surs);
            if (honneurs)
                for (int r = 12; r <= 13; ++r) t.g.ict(O, Pique, r) = 3;
        };
    };
    const std::vector<i16> mainePlan = {P(14), P(11), P(4), A(3)};
    Verifie({
        {"the called suit led against a taker at 3", {C(9), C(3), P(10), P(8), P(6), P(4)}, nullptr, Ouvre(0), C(3)},
        {"mode 2: straight to the general rule", {C(9), C(3), P(10), P(8), P(6), P(4)}, nullptr, Ouvre(2), P(4)},
        {"an honour led unsafe: kept at mode 1", {P(14), P(13), T(9), T(5), T(2)}, honneurNonSur, Ouvre(1), P(13)},
        {"an honour led unsafe: a second suit at mode 0", {P(14), P(13), T(9), T(5), T(2)}, honneurNonSur, Ouvre(0),
         T(9)},
        // Without a master card the unsafe honour stays, whatever the mode.
        {"an honour led unsafe, no master: kept at mode 0", {P(13), P(12), T(9), T(5), T(2)},
         [honneurNonSur, O](Position5& t) { honneurNonSur(t), t.g.nbmcoul(O, Pique) = 0; }, Ouvre(0), P(12)},
        {"plan: ten out, top", mainePlan, plan(10, 0, 1, false), Ouvre(0), P(14)},
        {"plan: seven out, many sure cards, cheap: the jack", mainePlan, plan(7, 8, 2, false), Ouvre(0), P(11)},
        {"plan: seven out, many sure cards, cheap without a cheap master: the lowest", mainePlan, plan(7, 8, 1, false),
         Ouvre(0), P(4)},
        {"plan: eight out, many sure cards, the honours seen: lowest master", mainePlan, plan(8, 8, 2, true), Ouvre(0),
         P(11)},
        {"plan: eight out, many sure cards, honours out: top", mainePlan, plan(8, 8, 2, false), Ouvre(0), P(14)},
    },
            5);

    // The holder of the called king, the taker at relative 1, leads the king
    // of a suit not led yet; once led, its lowest card. With the taker at 3
    // the called suit is not his special lead: his longest unled suit is.
    struct Roi {
        int preneur, entames;
        i16 carte;
    };
    for (const Roi& r : {Roi{4, 0, C(14)}, Roi{4, 1, C(6)}, Roi{1, 0, P(4)}}) {
        Position5 t(r.preneur, 3);
        t.Tient({C(14), C(6), P(10), P(4)});
        t.Presume(3);
        t.g.nbmcoul(t.o, Coeur) = 1;
        t.g.nbentamecoul(t.o, Coeur) = static_cast<i16>(r.entames);
        OuvreCouleur5(t.g, 0);
        EXPECT_EQ(t.g.icartchoisie, r.carte) << r.preneur << " " << r.entames;
    }
}

TEST(EntameAtout5, HowDeepUnderTheTrumpsOut)
{
    const int O = 2;
    Verifie({
        {"the petit and the Excuse: no trump lead", {A(1), A(0), P(3)}, nullptr, EntameAtout5, 0},
        {"the petit and the Excuse: none by the codes either", {A(1), A(0), P(3)}, nullptr, EntameAtoutCodes5, 0},
        {"first trump lead, no master: two out above", {A(19), A(12), A(6)},
         [O](Position5& t) { t.g.IAT(O, 20) = 4; }, EntameAtout5, A(12)},
        {"the petit with the next seat, no master: the lowest above the petit", {A(15), A(9), A(4), P(3)},
         [O](Position5& t) { t.g.nbentameatout(O) = 1, t.g.IPAT(O, 1) = -1; }, EntameAtout5, A(4)},
        {"codes: ahead from the 19 under an opponent's 21", {A(20), A(19), A(5)},
         [O](Position5& t) {
             t.g.nbsuratout(O) = 2, t.g.IPAT(O, 21) = -1;
             for (int k = 2; k <= 18; ++k)
                 if (k != 5) t.g.IPAT(O, k) = 3;
         },
         EntameAtoutCodes5, A(19)},
        // The seats looked at for the first opponent at 1 are 2, 3 and 4,
        // the taker at 3 among them.
        {"codes: one sure trump, the taker may hold trumps: the lowest above the petit", {A(20), A(12), A(5)},
         [O](Position5& t) { t.g.NBMAX(O, 2) = t.g.NBMAX(O, 4) = 0; }, EntameAtoutCodes5, A(5)},
        {"codes: nobody else with trumps: the h-th from the top", {A(20), A(12), A(5)},
         [O](Position5& t) { t.g.NBMAX(O, 2) = t.g.NBMAX(O, 3) = t.g.NBMAX(O, 4) = 0; }, EntameAtoutCodes5, A(20)},
    },
            5);

    // Every other seat an ally, and too few sure trumps to lead by the codes: nothing.
    Position5 t(3, 3);
    t.Tient({A(20), A(12), A(5)});
    for (int p = 1; p <= 4; ++p) t.g.PROBAPP(0, p) = 0.6f;
    EntameAtoutCodes5(t.g);
    EXPECT_EQ(t.g.icartchoisie, 0);
}

// The lead tree through the card choice, with the leaf it reached.
struct Arbre {
    std::string nom;
    int pli;
    std::vector<i16> main;
    std::function<void(Position5&)> pose;
    i16 carte;
    std::string feuille;
};

TEST(EnTete5, LeavesOfTheLeadTree)
{
    const int O = 2;
    auto excuse14 = [O](int plis) {
        return [O, plis](Position5& t) { t.g.nbplispreneur = static_cast<i16>(plis), t.g.IPAT(O, 0) = 1; };
    };
    // Trumps and the Excuse only, every trump accounted for.
    auto atoutsSeuls = [O](int plis) {
        return [O, plis](Position5& t) { t.g.nbplispreneur = static_cast<i16>(plis), t.g.NAT(O) = 19; };
    };
    const std::vector<Arbre> cas = {
        {"trick 14, tricks on both sides", 14, {A(0), P(2)}, excuse14(6), A(0),
         "lead, trick 14, tricks on both sides: Excuse"},
        {"trick 14, the taker's side took all", 14, {A(0), P(2)}, excuse14(13), P(2), "lead: open a suit"},
        {"trick 1 without a trump", 1, {A(0), P(7), P(2), T(5)}, nullptr, P(7),
         "lead, trick 1, no trump: open a side suit"},
        {"only trumps, no trump out, both sides scored", 6, {A(0), A(12), A(3)}, atoutsSeuls(2), A(0),
         "lead, only trumps, tricks on both sides: Excuse"},
        {"only trumps, no trump out, one side took all", 6, {A(0), A(12), A(3)}, atoutsSeuls(5), A(12),
         "lead, only trumps: highest card"},
        {"the petit, no opponent's trump", 6, {A(1), A(9), P(4)},
         [O](Position5& t) { t.g.NAT(O) = 20; }, P(4), "lead, petit, no opponent's trump: open a suit, no switch"},
    };
    for (const Arbre& c : cas) {
        SCOPED_TRACE(c.nom);
        Position5 t(1, 3, c.pli);
        t.Tient(c.main);
        if (c.pose) c.pose(t);
        JoueDefense5(t.m);
        EXPECT_EQ(t.g.icartchoisie, c.carte);
        ASSERT_NE(t.m.feuilles.Derniere(), nullptr);
        EXPECT_EQ(std::string(t.m.feuilles.Derniere()->label).substr(0, c.feuille.size()), c.feuille);
        // The retry asks the same questions and gets the same card.
        const i16 premier = t.g.icartchoisie;
        t.g.icartchoisie = 0;
        t.g.iretente = 1;
        EnTete5(t.m);
        t.g.iretente = 0;
        EXPECT_EQ(t.g.icartchoisie, premier);
    }
}

} // namespace
} // namespace belvorix::testing::cinq
