/*
 * Checks the engine's four-player predicates one table setting at a time. Each case seats a
 * defender or the taker as observer, writes only the knowledge entries a rule reads, and Verifie
 * compares the predicate's answer with the expected one, naming the case on failure. Neighbouring
 * cases differ in one or two entries, so each pair pins one edge of a rule. PliForce4 is driven
 * instead through Position4, which lays out real hands and a trick in progress, and is judged both
 * by its return value and by icartchoisie. The last tests check that suit-indexed tables read
 * through ParCouleur give zero outside the plain suits, and how predicates behave when the led
 * suit is 0 or 5.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine4/predicates.h"
#include "engine4/taker.h"
#include "tests/support/position4.h"

namespace belvorix {
namespace {

using namespace belvorix::testing;

// A predicate case: the tables a rule reads, set by hand on a seated
// observer, and the answer the rule gives.
struct Cas {
    // Printed with each failed expectation, so a broken case can be found among its neighbours.
    std::string nom;
    // Runs after the seating function, so it may overwrite seating fields as well as the tables a
    // rule reads.
    std::function<void(GameState&)> pose;
    bool attendu;
};

// The defender just after the taker's partner-less seat: seat 2 with the
// taker at seat 1, so T = 3, P1 = 1, P2 = 2 and observer 1.
void AssoitDefenseur(GameState& g)
{
    g.ipreneur = 1;
    g.ijoueur = 2;
    // For k = 0..3 this gives seats 2, 3, 4, 1, the play order from the observer's seat. That puts
    // the taker at index 3, matching irelpreneur below.
    for (int k = 0; k <= 3; ++k) g.tordrejeu(k) = static_cast<i16>((2 + k - 1) % 4 + 1);
    g.irelpreneur = 3;
    g.irelpart1 = 1;
    g.irelpart2 = 2;
    g.iobs = 1;
    g.ipli = 5;
    // With iposition 1 the observer leads trick 5. Cases where the taker leads set touvreur(5)
    // back to 1 and iposition to 2.
    g.touvreur(5) = 2;
    g.iposition = 1;
    g.icontrat = 2;
}

// Seats the taker at seat 1 as observer 0, with play order 1, 2, 3, 4, leading trick 5 under the
// same contract value 2 as the defender's seating.
void AssoitPreneur(GameState& g)
{
    g.ipreneur = 1;
    g.ijoueur = 1;
    for (int k = 0; k <= 3; ++k) g.tordrejeu(k) = static_cast<i16>(k + 1);
    g.irelpreneur = 0;
    g.iobs = 0;
    g.ipli = 5;
    g.touvreur(5) = 1;
    g.iposition = 1;
    g.icontrat = 2;
}

// Each case gets a fresh GameState, seated first and then given its tables, so no case sees
// another's settings. EXPECT_EQ does not stop the loop, so every case is checked and reported by
// name.
void Verifie(const std::vector<Cas>& cas, void (*assoit)(GameState&), bool (*predicat)(const GameState&))
{
    for (const Cas& c : cas) {
        GameState g;
        assoit(g);
        c.pose(g);
        EXPECT_EQ(predicat(g), c.attendu) << c.nom;
    }
}

// ---- GarderAtouts4 ----

// Sure trumps below an outside 21, fellow defenders with trumps, the
// observer leads: keep the trumps.
void GardeDeBase(GameState& g)
{
    // The observer's index, as AssoitDefenseur sets iobs. In the second index of these tables, 0
    // is the observer, 1 and 2 the fellow defenders and 3 the taker, matching the seating's
    // irelpart1, irelpart2 and irelpreneur.
    const int o = 1;
    // Both fellow defenders may hold trumps; the case that zeroes these two entries turns the
    // answer to false.
    g.NBMAX(o, 1) = 3;
    g.NBMAX(o, 2) = 3;
    g.NAT(o) = 0;
    g.NBATOUT(o) = 4;
    // Three sure trumps with natdessus 2; raising natdessus to 3 is the case of sure trumps too
    // high up.
    g.nbsuratout(o) = 3;
    g.natdessus(o) = 2;
    g.NBMATOUT(o) = 0;
    // The taker may hold the 21, above the observer's 20 in NPAMAX and NAMAX. The cases that lower
    // this to 12 then depend on how high the fellow defenders may go.
    g.NPAMAX(o, 3) = 21;
    g.NPAMAX(o, 0) = 20;
    g.NAMAX(o, 0) = 20;
    // Twelve cards left; the hand-not-short case lowers this to 6.
    g.nbreste(o, 0) = 12;
}

// Following a spade led by the taker, without sure trumps, two trumps known
// elsewhere above the observer's first.
void GardeSansSurs(GameState& g, int connusDessus)
{
    // Starts from the base and then removes the sure trumps, so only the known higher trumps and
    // the seat order decide.
    GardeDeBase(g);
    const int o = 1;
    g.nbsuratout(o) = 0;
    g.natdessus(o) = 0;
    // The observer's best trump becomes 15, the one IAT then marks as his.
    g.NPAMAX(o, 0) = g.NAMAX(o, 0) = 15;
    // With connusDessus 4 the loop marks 21 down to 18, and with 5 it marks 21 down to 17: the
    // edge between the two cases that call this.
    for (int t = 21; t > 21 - connusDessus; --t) g.IAT(o, t) = -1;
    g.IAT(o, 15) = 1;
    g.touvreur(5) = 1;  // the taker, tordrejeu(3)
    // The observer plays second, following the spade the taker led.
    g.iposition = 2;
    g.icouldemandee = 1;
    // Both fellow defenders may still hold spades. Each void case zeroes one of these and gives
    // that defender an 18, above the observer's 15.
    g.nbmaxcoul(o, 1, 1) = 3;
    g.nbmaxcoul(o, 1, 2) = 3;
}

TEST(GarderAtouts, FromTheCasesOfTheRule)
{
    const int o = 1;
    // Each case changes one or two entries of a base, so each flip of the expected answer ties one
    // entry to one edge of GarderAtouts4.
    const std::vector<Cas> cas = {
        {"sure trumps not above the rest", GardeDeBase, true},
        {"sure trumps too high up", [](GameState& g) { GardeDeBase(g); g.natdessus(o) = 3; }, false},
        {"two trumps, one sure", [](GameState& g) {
             GardeDeBase(g);
             // Two trumps, one of them sure and one above: the trumps are kept, as in the base.
             g.NBATOUT(o) = 2;
             g.nbsuratout(o) = 1;
             g.natdessus(o) = 1;
         }, true},
        {"no fellow defender may hold a trump", [](GameState& g) {
             GardeDeBase(g);
             g.NBMAX(o, 1) = g.NBMAX(o, 2) = 0;
         }, false},
        {"long in trumps", [](GameState& g) { GardeDeBase(g); g.NBATOUT(o) = 5; }, false},
        {"shorter than a fellow defender", [](GameState& g) {
             GardeDeBase(g);
             g.NBATOUT(o) = 5;
             // Five trumps is long, but NBMIN puts a fellow defender at 6, more than the observer,
             // so keeping is allowed again.
             g.NBMIN(o, 2) = 6;
         }, true},
        {"holds the petit", [](GameState& g) { GardeDeBase(g); g.IPAT(o, 1) = 1; }, false},
        {"four trumps known above the first own", [](GameState& g) { GardeSansSurs(g, 4); }, true},
        {"five trumps known above the first own", [](GameState& g) { GardeSansSurs(g, 5); }, false},
        {"no sure trump and leading", [](GameState& g) {
             GardeSansSurs(g, 2);
             // Back to leading: without a sure trump the trumps are not kept.
             g.touvreur(5) = 2;
             g.iposition = 1;
         }, false},
        {"the next defender, void, trumps higher", [](GameState& g) {
             GardeSansSurs(g, 2);
             g.nbmaxcoul(o, 1, 1) = 0;
             g.NPAMAX(o, 1) = 18;
         }, false},
        {"the defender after him, void, trumps higher", [](GameState& g) {
             GardeSansSurs(g, 2);
             g.nbmaxcoul(o, 1, 2) = 0;
             g.NPAMAX(o, 2) = 18;
         }, false},
        {"already discarded on the suit", [](GameState& g) {
             GardeSansSurs(g, 2);
             // A -2 in the observer's own spade entry is the mark this case names as an earlier
             // discard on the suit.
             g.idercoul(o, 1, 0) = -2;
         }, false},
        {"the taker plays right after", [](GameState& g) {
             GardeDeBase(g);
             // Rotating the relative seats puts the taker right after the observer. NBMAX(o,3)
             // gives the seat now counted as a fellow defender trumps, so only the seat order
             // differs from the base.
             g.irelpreneur = 1;
             g.irelpart1 = 2;
             g.irelpart2 = 3;
             g.NBMAX(o, 3) = 3;
         }, false},
        {"a master trump", [](GameState& g) { GardeDeBase(g); g.NBMATOUT(o) = 1; }, false},
        {"above the taker, a fellow defender higher", [](GameState& g) {
             GardeDeBase(g);
             // The taker's best possible trump drops to 12, under the observer's 20, so the fellow
             // defenders' highest trumps decide the case.
             g.NPAMAX(o, 3) = 12;
             g.NPAMAX(o, 1) = 21;
         }, false},
        {"above the taker and both fellow defenders", [](GameState& g) {
             GardeDeBase(g);
             // Both fellow defenders, at 19 and 7, stay under the observer's 20, so this time the
             // trumps are kept.
             g.NPAMAX(o, 3) = 12;
             g.NPAMAX(o, 1) = 19;
             g.NPAMAX(o, 2) = 7;
         }, true},
        {"the taker has led trumps", [](GameState& g) { GardeDeBase(g); g.ipreneuratout(o) = 1; }, false},
        // Petit gone, trumps led: the weak defender keeps his trumps.
        {"petit gone, trumps led, few trumps", [](GameState& g) {
             GardeDeBase(g);
             g.NBMAX(o, 1) = g.NBMAX(o, 2) = 0;
             // The cases call 3 in these entries the petit gone, and -3 the petit with the taker.
             g.IAT(o, 1) = g.IPAT(o, 1) = 3;
             g.icouldemandee = 5;
             g.NBATOUT(o) = 3;
             g.nbsuratout(o) = 1;
             g.touvreur(5) = 1;
             g.iposition = 2;
         }, true},
        {"petit with the taker, plain suit, a fellow defender higher", [](GameState& g) {
             GardeDeBase(g);
             g.NBMAX(o, 1) = g.NBMAX(o, 2) = 0;
             g.IAT(o, 1) = g.IPAT(o, 1) = -3;
             g.icouldemandee = 2;
             g.nbsuratout(o) = 1;
             g.NAMAX(o, 0) = 9;
             g.NPAMAX(o, 0) = 9;
             // A fellow defender may hold a 14, above the observer's 9, so the trumps are kept.
             // With 6 and 6 in the next case they are spent.
             g.NAMAX(o, 2) = 14;
             g.NPAMAX(o, 3) = 21;
             g.nbmaxcoul(o, 2, 1) = g.nbmaxcoul(o, 2, 2) = 2;
             g.touvreur(5) = 1;
             g.iposition = 2;
         }, true},
        {"petit with the taker, plain suit, fellow defenders lower", [](GameState& g) {
             GardeDeBase(g);
             g.NBMAX(o, 1) = g.NBMAX(o, 2) = 0;
             g.IAT(o, 1) = g.IPAT(o, 1) = -3;
             g.icouldemandee = 2;
             g.nbsuratout(o) = 1;
             g.NAMAX(o, 0) = g.NPAMAX(o, 0) = 9;
             g.NAMAX(o, 1) = g.NAMAX(o, 2) = 6;
             g.touvreur(5) = 1;
             g.iposition = 2;
         }, false},
        // Strong enough to keep by count, but trumps led after a fallen
        // petit by the defender just before: spend them.
        {"petit gone, trumps led from the seat before", [](GameState& g) {
             GardeDeBase(g);
             // Long by count but shorter than the defender after the observer, so in this case and
             // the next only the seat that led trumps decides.
             g.NBATOUT(o) = 5;
             g.NBMIN(o, 1) = 6;
             g.IAT(o, 1) = g.IPAT(o, 1) = 4;
             g.icouldemandee = 5;
             g.touvreur(5) = 4;  // tordrejeu(2)
             g.iposition = 3;
         }, false},
        {"petit gone, trumps led by the taker", [](GameState& g) {
             GardeDeBase(g);
             g.NBATOUT(o) = 5;
             g.NBMIN(o, 1) = 6;
             g.IAT(o, 1) = g.IPAT(o, 1) = 4;
             g.icouldemandee = 5;
             // The same table, but the taker leads, so the trumps are kept.
             g.touvreur(5) = 1;
             g.iposition = 2;
         }, true},
        {"petit with the taker, trumps led, hand not short", [](GameState& g) {
             GardeDeBase(g);
             g.NBMAX(o, 1) = g.NBMAX(o, 2) = 0;
             g.IAT(o, 1) = g.IPAT(o, 1) = -3;
             g.icouldemandee = 5;
             g.nbsuratout(o) = 1;
             // Fewer cards left than the base's 12.
             g.nbreste(o, 0) = 6;
             g.touvreur(5) = 1;
             g.iposition = 2;
         }, true},
    };
    Verifie(cas, AssoitDefenseur, GarderAtouts4);
}

// After the observer's own trump lead, with the switch for the petit: keep
// trumps only when neither fellow defender may hold the petit.
TEST(GarderAtouts, PetitSwitchWeighsTheFellowDefenders)
{
    const int o = 1;
    // The observer led trumps himself, and entries 1, 2 and 0 hold 2, the value the first case
    // reads as "without it". Each later case undoes one of these.
    auto pose = [](GameState& g) {
        GardeDeBase(g);
        g.ientameatoutobs(o) = 1;
        g.IPETITANNONCE(o, 1) = g.IPETITANNONCE(o, 2) = 2;
        g.IPETITANNONCE(o, 0) = 2;
    };
    const std::vector<Cas> cas = {
        {"both fellow defenders without it", pose, true},
        {"one fellow defender unknown", [&](GameState& g) { pose(g); g.IPETITANNONCE(o, 2) = 0; }, false},
        {"presumed with a fellow defender", [&](GameState& g) { pose(g); g.IPAT(o, 1) = -1; }, false},
        {"nobody presumes the observer without it", [&](GameState& g) { pose(g); g.IPETITANNONCE(o, 0) = 0; }, false},
        {"trumps led", [&](GameState& g) { pose(g); g.icouldemandee = 5; }, false},
        {"switch off", [&](GameState& g) {
             pose(g);
             // With the switch off, an unknown fellow defender no longer turns the answer to
             // false, unlike the second case.
             g.ioption3 = 0;
             g.IPETITANNONCE(o, 1) = 0;
         }, true},
        // The petit presumed with the taker (not known there): the fellow
        // defenders' holding is no longer the question.
        {"presumed with the taker", [&](GameState& g) {
             pose(g);
             // -3 in IPAT but not in IAT is what the case calls presumed with the taker rather
             // than known.
             g.IPAT(o, 1) = -3;
             g.IPETITANNONCE(o, 1) = g.IPETITANNONCE(o, 2) = 0;
         }, true},
    };
    Verifie(cas, AssoitDefenseur, GarderAtouts4);
}

TEST(PorteurPetitConnu, ForTheTakerAndForADefender)
{
    // First the taker as observer 0, for whom index 3 is a defender; then a defender as observer
    // 1, for whom index 3 is the taker.
    const int o = 1;
    Verifie({{"presumed with a defender", [](GameState& g) { g.IPAT(0, 1) = -2; }, true},
             {"announced by a defender", [](GameState& g) { g.IPETITANNONCE(0, 3) = 1; }, true},
             {"nothing known", [](GameState&) {}, false}},
            AssoitPreneur, PorteurPetitConnu4);
    Verifie({{"known with the taker", [](GameState& g) { g.IAT(o, 1) = g.IPAT(o, 1) = -3; }, true},
             {"presumed with the taker, the longest in trumps", [](GameState& g) {
                  g.IPAT(o, 1) = -3;
                  // Presumed with the taker counts when NBMAX gives him 8 against the fellow
                  // defenders' 5. In the next case, 4 against one defender's 5 does not count.
                  g.NBMAX(o, 3) = 8;
                  g.NBMAX(o, 1) = g.NBMAX(o, 2) = 5;
              }, true},
             {"presumed with the taker, shorter than a defender", [](GameState& g) {
                  g.IPAT(o, 1) = -3;
                  g.NBMAX(o, 3) = 4;
                  g.NBMAX(o, 1) = 5;
              }, false},
             {"already played", [](GameState& g) { g.IPAT(o, 1) = 3; }, false},
             {"presumed with a fellow defender", [](GameState& g) { g.IPAT(o, 1) = -1; }, true},
             {"announced by a fellow defender", [](GameState& g) { g.IPETITANNONCE(o, 2) = 1; }, true},
             {"both fellow defenders without it", [](GameState& g) {
                  // Both fellow defenders marked 2 settles who holds it; one of them alone does
                  // not.
                  g.IPETITANNONCE(o, 1) = g.IPETITANNONCE(o, 2) = 2;
              }, true},
             {"one fellow defender without it", [](GameState& g) { g.IPETITANNONCE(o, 1) = 2; }, false},
             {"the taker excluded", [](GameState& g) { g.IPNAT(o, 1) = 4; }, true},
             {"everybody excluded", [](GameState& g) { g.IPNAT(o, 1) = 7; }, false}},
            AssoitDefenseur, PorteurPetitConnu4);
}

// Spades led; the observer's sure cards S, cards N, cards out above D, and
// the taker's most spades MT.
void Tenue(GameState& g, int S, int N, int D, int MT, int autre)
{
    // Each argument goes to one spade entry (suit 1) as seen by observer 1; autre goes to
    // nbmaxcoulautre.
    const int o = 1;
    g.icouldemandee = 1;
    g.nbsurcoul(o, 1) = static_cast<i16>(S);
    g.nbacoul(o, 1) = static_cast<i16>(N);
    g.ncouldessus(o, 1) = static_cast<i16>(D);
    g.nbmaxcoul(o, 1, 3) = static_cast<i16>(MT);
    g.nbmaxcoulautre(o, 1) = static_cast<i16>(autre);
    // The taker may hold five trumps; the case that zeroes this entry turns a too-short holding
    // into a hold.
    g.NBMAX(o, 3) = 5;
}

TEST(TenueDemandee, FromTheCasesOfTheRule)
{
    const int o = 1;
    // Worked edges: with autre 0, MT 3 holds and 2 fails; with N 3 and D 2, MT 3 holds and 2
    // fails; N 2 against D 2 fails unless the taker has no trump.
    Verifie({{"no sure card", [](GameState& g) { Tenue(g, 0, 4, 1, 5, 2); }, false},
             {"too short under the cards out", [](GameState& g) { Tenue(g, 1, 2, 2, 5, 2); }, false},
             {"too short, but the taker has no trump", [](GameState& g) {
                  Tenue(g, 1, 2, 2, 5, 2);
                  g.NBMAX(o, 3) = 0;
              }, true},
             {"deep, only the taker holds it, long enough", [](GameState& g) { Tenue(g, 2, 4, 3, 3, 0); }, true},
             {"deep, only the taker holds it, too short", [](GameState& g) { Tenue(g, 2, 4, 3, 2, 0); }, false},
             {"deep, taker long enough, no signal", [](GameState& g) { Tenue(g, 2, 4, 3, 4, 2); }, true},
             {"deep, a fellow defender signalled", [](GameState& g) {
                  Tenue(g, 2, 4, 3, 4, 2);
                  // A signal from a fellow defender turns the otherwise held deep case to false.
                  g.isignalcoul(o, 1, 2) = 1;
              }, false},
             {"deep, taker too short", [](GameState& g) { Tenue(g, 2, 4, 3, 2, 2); }, false},
             {"near the top with a master", [](GameState& g) {
                  Tenue(g, 1, 3, 2, 0, 3);
                  // The taker shows no spades (MT 0), yet a master in nbmcoul makes the holding
                  // count.
                  g.nbmcoul(o, 1) = 1;
              }, true},
             {"near the top, taker longer", [](GameState& g) { Tenue(g, 1, 3, 2, 3, 3); }, true},
             {"near the top, taker shorter", [](GameState& g) { Tenue(g, 1, 3, 2, 2, 3); }, false},
             {"garde sans, honour held, two above", [](GameState& g) {
                  Tenue(g, 1, 3, 2, 3, 3);
                  g.icontrat = 3;
                  // Under contract 3, which the case names garde sans, a 12 in the observer's
                  // ncmax entry turns the taker-longer case to false.
                  g.ncmax(o, 1, 0) = 12;
              }, false}},
            AssoitDefenseur, TenueDemandee4);
}

TEST(CartesPlusHautesDehors, FromTheCasesOfTheRule)
{
    const int o = 1;
    // The same entries as Tenue, without the taker's length and trump count.
    auto pose = [](GameState& g, int S, int N, int D, int autre) {
        g.icouldemandee = 1;
        g.nbsurcoul(o, 1) = static_cast<i16>(S);
        g.nbacoul(o, 1) = static_cast<i16>(N);
        g.ncouldessus(o, 1) = static_cast<i16>(D);
        g.nbmaxcoulautre(o, 1) = static_cast<i16>(autre);
    };
    // N 3 over D 2 holds with autre 0 but not with autre 1. N equal to D holds only with a master,
    // here even with autre 1.
    Verifie({{"longer than the cards above, fellow defenders void", [&](GameState& g) { pose(g, 1, 3, 2, 0); }, true},
             {"longer, a fellow defender holds it", [&](GameState& g) { pose(g, 1, 3, 2, 1); }, false},
             {"as long, with a master", [&](GameState& g) {
                  pose(g, 1, 2, 2, 1);
                  g.nbmcoul(o, 1) = 1;
              }, true},
             {"as long, no master", [&](GameState& g) { pose(g, 1, 2, 2, 0); }, false},
             {"shorter", [&](GameState& g) { pose(g, 1, 1, 2, 0); }, false},
             {"no sure card, a fellow defender holds it", [&](GameState& g) { pose(g, 0, 3, 0, 2); }, false},
             {"no sure card, queen under the king out, two cards", [&](GameState& g) {
                  pose(g, 0, 2, 0, 0);
                  // A 1 at rank 13, which the case names the queen, with rank 14 not marked.
                  g.ipct(o, 1, 13) = 1;
              }, true},
             {"no sure card, queen under the king out, alone", [&](GameState& g) {
                  pose(g, 0, 1, 0, 0);
                  g.ipct(o, 1, 13) = 1;
              }, false},
             {"a played king does not count", [&](GameState& g) {
                  pose(g, 0, 1, 0, 0);
                  // A 3 at rank 14, the mark this case names as played, lets a lone 13 count.
                  g.ipct(o, 1, 14) = 3;
                  g.ipct(o, 1, 13) = 1;
              }, true}},
            AssoitDefenseur, CartesPlusHautesDehors4);
}

// ---- PliForce4: the forced card goes into icartchoisie ----

struct Force {
    std::string nom;
    // The hand of seat 1, the taker.
    std::vector<int> main;
    std::vector<int> pli;  // the trick so far, led by seat 2; the taker (seat 1) plays last
    bool choix;            // the answer: a real choice
    int carte;             // the forced card, 0 when none
};

TEST(PliForce, ForcedCardsAndRealChoices)
{
    // Against trick values 5, 7 and 2 the top is 7. A hand with 3 and 9 has one value above, so 9
    // is forced; one with 8 and 9 keeps a choice. In the trumped-trick cases the 10 is the value
    // to beat, so 16 is forced.
    const std::vector<Force> cas = {
        {"holds the Excuse with one spade", {Pi(3), Exc, Co(2)}, {Pi(5), Pi(7), Pi(9)}, true, 0},
        {"trumps led, no trump", {Pi(3), Co(2)}, {At(5), At(7), At(2)}, true, 0},
        {"trumps led, one trump", {At(3), Co(2), Pi(1)}, {At(5), At(7), At(2)}, false, At(3)},
        {"trumps led, none beats the best", {At(3), At(4), Co(2)}, {At(5), At(7), At(2)}, true, 0},
        {"trumps led, exactly one beats the best", {At(3), At(9), Co(2)}, {At(5), At(7), At(2)}, false, At(9)},
        {"trumps led, two beat the best", {At(8), At(9), Co(2)}, {At(5), At(7), At(2)}, true, 0},
        {"one card of the suit led", {Pi(3), Co(2), At(4)}, {Pi(5), Pi(7), Pi(9)}, false, Pi(3)},
        {"two cards of the suit led", {Pi(3), Pi(1), At(4)}, {Pi(5), Pi(7), Pi(9)}, true, 0},
        {"void with one trump", {Co(2), At(4)}, {Pi(5), Pi(7), Pi(9)}, false, At(4)},
        {"void with trumps, none in the trick", {Co(2), At(4), At(6)}, {Pi(5), Pi(7), Pi(9)}, true, 0},
        {"void, trick trumped, one trump above", {Co(2), At(4), At(16)}, {Pi(5), At(10), Pi(9)}, false, At(16)},
        {"void, trick trumped, none above", {Co(2), At(4), At(6)}, {Pi(5), At(10), Pi(9)}, true, 0},
    };
    for (const Force& c : cas) {
        // The three other seats get one card each, the same in every case.
        Position4 p(1);
        p.Main(1, c.main).Main(2, {Pi(14)}).Main(3, {Ca(1)}).Main(4, {Tr(1)});
        // Decide and EtatPli come after the hands and the trick, in this order, in every PliForce
        // test.
        p.Pli(6, 2, c.pli).Decide(1).EtatPli();
        // A real choice must leave icartchoisie at 0, and a forced card must be written there.
        EXPECT_EQ(PliForce4(p.g), c.choix) << c.nom;
        EXPECT_EQ(p.g.icartchoisie, c.carte) << c.nom;
    }
}

TEST(PliForce, KeepsACardAlreadyChosen)
{
    Position4 p(1);
    p.Main(1, {Pi(3), Co(2)}).Main(2, {Pi(14)}).Main(3, {Ca(1)}).Main(4, {Tr(1)});
    p.Pli(6, 2, {Pi(5), Pi(7), Pi(9)}).Decide(1).EtatPli();
    // The hand alone would force Pi(3), as in the case with one card of the suit led. With Co(2)
    // already chosen, the call returns false and keeps it.
    p.g.icartchoisie = Co(2);
    EXPECT_FALSE(PliForce4(p.g));
    EXPECT_EQ(p.g.icartchoisie, Co(2));
}

TEST(SimplePredicates, EdgesOfTheTable)
{
    // Together with IPAT(0,0), an NBATOUT of 1 is not a trump held while 2 is. Without IPAT(0,0),
    // 1 is.
    Verifie({{"the Excuse alone", [](GameState& g) { g.IPAT(0, 0) = 1; g.NBATOUT(0) = 1; }, false},
             {"the Excuse and one trump", [](GameState& g) { g.IPAT(0, 0) = 1; g.NBATOUT(0) = 2; }, true},
             {"one trump", [](GameState& g) { g.NBATOUT(0) = 1; }, true}},
            AssoitPreneur, TientAtout4);
    // With suit 2 led, a 12 under master rank 11 reads false, and a 9 over master rank 8 reads
    // true.
    Verifie({{"master rank above the 10", [](GameState& g) {
                  g.icouldemandee = 2;
                  g.irangmaitre = 11;
                  g.ipct(0, 2, 12) = 1;
              }, false},
             {"a 9 over an 8", [](GameState& g) {
                  g.icouldemandee = 2;
                  g.irangmaitre = 8;
                  g.ipct(0, 2, 9) = 1;
              }, true}},
            AssoitPreneur, PetiteGagnanteDemandee4);
}

// ---- ValeurPli4 ----

// The taker observer with every card of his hand a master and nothing
// known of the others, unless a case says otherwise.
void Valeur(GameState& g)
{
    // Every opponent may hold trumps up to 21 and, in each suit, ranks up to 14 with npcmax 9.
    // Each case lowers one of these at a time.
    AssoitPreneur(g);
    const int o = 0;
    g.nbreste(o, 0) = 10;
    g.NBATOUT(o) = 5;
    g.NBMATOUT(o) = 1;
    g.NBDATOUT(o) = 8;
    for (int p = 1; p <= 3; ++p) {
        g.NPAMAX(o, p) = 21;
        g.NBMAX(o, p) = 4;
        for (int s = 1; s <= 4; ++s) {
            g.npcmax(o, s, p) = 9;
            g.ncmax(o, s, p) = 14;
            g.nbmaxcoul(o, s, p) = 3;
        }
    }
    g.ipli = 5;
}

void Mene(GameState& g, int meneur, int couleur, int points)
{
    // With seat 2 leading, the order 2, 3, 4, 1 puts the taker last. With seat 3 leading, 3, 4, 1,
    // 2 puts him third, with relative seat 1 still to play.
    g.touvreur(5) = static_cast<i16>(meneur);
    g.icouldemandee = static_cast<i16>(couleur);
    g.iptspli = static_cast<i16>(points);
}

TEST(ValeurPli, EstimatesThePointsAtStake)
{
    const int o = 0;
    // Worked numbers: led from seat 2, 1 point passes and 3 fails. A king or queen still to come
    // adds 4 or 3 to the 1, and the total fails.
    Verifie({{"trumps led, last, one point", [](GameState& g) { Valeur(g); Mene(g, 2, 5, 1); }, true},
             {"trumps led, last, three points", [](GameState& g) { Valeur(g); Mene(g, 2, 5, 3); }, false},
             // Third: player 1 has no trump and may throw a king: 1 + 4.
             {"a discard of a king counted", [](GameState& g) {
                  Valeur(g);
                  Mene(g, 3, 5, 1);
                  g.NPAMAX(o, 1) = 0;
                  g.npcmax(o, 2, 1) = 14;
              }, false},
             {"a discard of nothing", [](GameState& g) {
                  Valeur(g);
                  Mene(g, 3, 5, 1);
                  g.NPAMAX(o, 1) = 0;
                  // With nothing counted in any suit, the seat still to play adds nothing, so the
                  // 1 point stands.
                  for (int s = 1; s <= 4; ++s) g.npcmax(o, s, 1) = 0;
              }, true},
             {"two trumps, no master, whatever the points", [](GameState& g) {
                  Valeur(g);
                  Mene(g, 2, 5, 9);
                  // Two trumps and no master give true even at 9 points.
                  g.NBATOUT(o) = 2;
                  g.NBMATOUT(o) = 0;
              }, true},
             {"the petit held lowers the stake by two", [](GameState& g) {
                  Valeur(g);
                  Mene(g, 2, 5, 3);
                  g.IAT(o, 1) = 1;
              }, true},
             // Third after a heart: player 1 may put the queen on it, 1 + 3.
             {"an honour of the suit led to come", [](GameState& g) {
                  Valeur(g);
                  Mene(g, 3, 2, 1);
                  g.npcmax(o, 2, 1) = 13;
              }, false}},
            Valeur, ValeurPli4);
}

// ---- A suit led outside 1..4 reads as empty ----

TEST(SuitTables, ASuitOutsideThePlainSuitsReadsEmpty)
{
    // Every plain-suit entry is nonzero, so a zero read for another suit comes from ParCouleur and
    // not from a default value.
    GameState g;
    for (int s = 1; s <= 4; ++s) {
        g.nbacoul(0, s) = 7;
        g.nbmaxcoul(0, s, 1) = 3;
        g.ipct(0, s, 14) = 1;
    }
    for (int s : {0, 5, -1, 6}) {
        EXPECT_EQ(ParCouleur(g.nbacoul, 0, s), 0) << s;
        EXPECT_EQ(ParCouleur(g.nbmaxcoul, 0, s, 1), 0) << s;
        EXPECT_EQ(ParCouleur(g.ipct, 0, s, 14), 0) << s;
    }
    // Rank 15 reads zero as well, while suit 4 still reads its 7.
    EXPECT_EQ(ParCouleur(g.ipct, 0, 1, 15), 0);
    EXPECT_EQ(ParCouleur(g.nbacoul, 0, 4), 7);
}

// After an Excuse lead the taker second runs his lead tree with the suit led
// left at 5 by an earlier trick: his holding in it reads as none, so one
// trump counts as going on this trick.
TEST(SuitTables, LongSuitsAfterAnExcuseLeadReadNoHoldingInALeftOverFive)
{
    Position4 p(1);
    // The taker holds the values 21 down to 18 and six cards from 14 down; each other seat gets
    // one card.
    p.Main(1, {At(21), At(20), At(19), At(18), Pi(14), Pi(13), Pi(12), Pi(11), Pi(10), Pi(9)})
        .Main(2, {Co(1)})
        .Main(3, {Co(2)})
        .Main(4, {Co(3)});
    // Seat 4 led the Excuse in trick 6, and seat 1 decides.
    p.Pli(6, 4, {Exc}).Decide(1);
    GameState& g = p.g;
    g.icouldemandee = 5;
    // One opponent who may hold eight trumps: four own trumps just keep him
    // in check after the spades, three do not.
    g.NBMAX(0, 1) = 8;
    g.NBMAX(0, 2) = g.NBMAX(0, 3) = 0;
    g.nbreste(0, 0) = 12;
    const i16 zero = 0;
    EXPECT_FALSE(PlisLonguesCouleurs4(g, zero));
    g.icouldemandee = 0;
    EXPECT_FALSE(PlisLonguesCouleurs4(g, zero));
    g.icouldemandee = 1;  // holding the suit led: no trump goes on this trick
    EXPECT_TRUE(PlisLonguesCouleurs4(g, zero));
    // With suit 0 or 5 both holding predicates report nothing. The other calls only have to run,
    // and their results are discarded.
    for (int s : {0, 5}) {
        g.icouldemandee = static_cast<i16>(s);
        EXPECT_FALSE(TientDemandee4(g));
        EXPECT_FALSE(MaitreDansDemandee4(g));
        (void)FautCouper4(g);
        (void)SuivantsPeuventCharger4(g);
        (void)ValeurPli4(g);
        (void)CompteSurDemandee4(g);
        (void)AutreCouleurPlusLongue4(g);
        (void)CouleurVierge4(g);
    }
}

} // namespace
} // namespace belvorix
