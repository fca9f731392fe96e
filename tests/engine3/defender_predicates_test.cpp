// The three-player defenders' tests, on small positions whose knowledge is
// set by hand: the trumps, the petit and the Excuse; the plain suits and the
// trick; the suit choosers.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/engine3/defender_support.h"

namespace belvorix::testing::trois {
namespace {

using Test = bool (*)(const GameState&);

// One table row for Verifie: the name shown on failure, the hand and seat given to Defenseur, an
// optional setup run after construction, the predicate checked and the result it must return.
struct Cas {
    std::string nom;
    std::vector<i16> main;
    int siege;  // the taker sits at 1
    // May be left empty, as the rows passing nullptr do; Verifie then checks the position exactly
    // as Defenseur builds it.
    std::function<void(Defenseur&)> regle;
    // A plain function pointer, so any lambda stored here must capture nothing; rows that need an
    // extra argument wrap the call in a captureless lambda, as with CouleurCoupePartenaires3.
    Test test;
    bool attendu;
};

// Builds a fresh Defenseur for every row, so no row's setup leaks into the next and the order of
// rows does not matter.
void Verifie(const std::vector<Cas>& cas)
{
    for (const Cas& c : cas) {
        // All rows share one EXPECT line, so this tag is what tells a failure's row apart.
        SCOPED_TRACE(c.nom);
        Defenseur d(c.main, c.siege);
        // Runs after construction, so the setup overrides whatever the constructor put in the
        // GameState.
        if (c.regle) c.regle(d);
        // EXPECT rather than ASSERT: a failing row is reported and the remaining rows still run.
        EXPECT_EQ(c.test(d.g), c.attendu);
    }
}

// ---- Trumps, the petit and the Excuse ----

TEST(DefenseAtouts3, TrumpCountsAgainstTheTaker)
{
    // Shared by the first four rows, which keep one position and change a single factor each, so
    // each expectation isolates that factor.
    const std::vector<i16> dix = {A(20), A(19), A(18), A(17), A(16), A(15), A(14), A(13), A(12), A(11), P(1)};
    // Two trumps in the dog, two trumps settled.
    auto chien = [](Defenseur& d) {
        d.Chien({A(2), A(3), P(2), P(3), P(4), P(5)});
        d.g.NAT(d.o) = 2;
    };
    // The three rows after the first keep its dog and change one thing each: the contract, then
    // the aggressiveness, then the seat with that same aggressiveness.
    Verifie({
        // 10 trumps, 1 settled: 10 - 1 - 2 dog trumps is not above 7.
        {"the dog's trumps count against the attack at garde", dix, 2, [&](Defenseur& d) { chien(d); },
         AtoutsAgressifs3, false},
        {"garde sans: the dog stays unseen", dix, 2,
         [&](Defenseur& d) {
             chien(d);
             // Only the contract differs from the first row, and the expectation turns to true.
             d.g.icontrat = GardeSans;
         },
         AtoutsAgressifs3, true},
        {"aggressiveness tips it for a computer seat", dix, 2,
         [&](Defenseur& d) {
             chien(d);
             // At seat 2 this alone turns the result to true; the next row repeats it at seat 3
             // and expects false.
             d.g.iagressivite = 1;
         },
         AtoutsAgressifs3, true},
        {"but not for the user's seat", dix, 3,
         [&](Defenseur& d) {
             chien(d);
             d.g.iagressivite = 1;
         },
         AtoutsAgressifs3, false},
        {"master trumps equal to the largest count dominate", {A(21), A(20), P(1)}, 2,
         [](Defenseur& d) {
             // Two master trumps; the third arguments to Atouts below are 2 and 1, so the largest
             // is 2 and equals the master count.
             d.g.NBMATOUT(d.o) = 2;
             d.Atouts(1, 0, 2);
             d.Atouts(2, 0, 1);
         },
         AtoutsMaitresDominent3, true},
        {"one short of it they do not", {A(21), A(20), P(1)}, 2,
         [](Defenseur& d) {
             d.g.NBMATOUT(d.o) = 2;
             // A single third argument of 3 is one above the two masters, which turns the
             // expectation to false.
             d.Atouts(1, 0, 3);
         },
         AtoutsMaitresDominent3, false},
        // Taker next, 4 trumps: short enough once he leads trumps.
        {"trump length, taker next, no trump led yet", {A(21), A(18), A(9), A(4), P(1)}, 3,
         [](Defenseur& d) { d.Atouts(1, 0, 8); }, LongueurAtoutDefense3, true},
        {"more trumps than the taker may hold", {A(21), A(18), A(9), A(4), P(1)}, 3,
         [](Defenseur& d) { d.Atouts(1, 0, 3); }, LongueurAtoutDefense3, false},
        {"after one trump lead, taker two seats on: under 7 trumps", {A(21), A(18), A(9), A(4), A(3), A(2), P(1)}, 2,
         [](Defenseur& d) { d.g.nbentameatout(d.o) = 1; }, LongueurAtoutDefense3, true},
        {"one master trump against a taker with trumps", {A(21), A(9), P(1)}, 2,
         [](Defenseur& d) {
             d.g.NBMATOUT(d.o) = 1;
             // The row's name reads this as a seat holding trumps; with one master set above, the
             // row expects true.
             d.Atouts(2, 0, 5, 18);
         },
         AtoutsContrePorteurPetit3, true},
        {"no master: the taker's top trump above the petit holder's", {A(9), P(1)}, 2,
         [](Defenseur& d) {
             d.g.IPAT(d.o, 1) = -1;
             // Seat 2 gets 18 as fourth argument and seat 1 gets 12; the row's name calls the
             // first the taker's top trump above the petit holder's, and it expects true.
             d.Atouts(2, 0, 5, 18);
             d.Atouts(1, 0, 5, 12);
         },
         AtoutsContrePorteurPetit3, true},
    });
}

// Each row sets one clue about the petit and checks one of three predicates; only the second row
// puts an extra card in the hand, the one its name calls the petit in his own hand.
TEST(DefenseAtouts3, WhereThePetitIs)
{
    // The first and third rows differ only in the value written for the petit's entry, and both
    // expect false under PetitPresumePreneur3.
    Verifie({
        {"petit placed with the taker: not away from him", {A(9), P(1)}, 2,
         [](Defenseur& d) { d.g.IPAT(d.o, 1) = -2; }, PetitPresumePreneur3, false},
        {"petit in his own hand: away from the taker", {A(9), A(1), P(1)}, 2, nullptr, PetitPresumePreneur3, true},
        {"petit played: not away from the taker", {A(9), P(1)}, 2, [](Defenseur& d) { d.g.IPAT(d.o, 1) = 3; },
         PetitPresumePreneur3, false},
        {"unplaced, the taker presumed without it", {A(9), P(1)}, 2, [](Defenseur& d) { d.g.IPNAT(d.o, 1) = 2; },
         PetitPresumePreneur3, true},
        // The partner's hint 2: presumed not to hold it, so the taker may.
        {"unplaced, the partner presumed without it", {A(9), P(1)}, 2,
         [](Defenseur& d) { d.g.IPETITANNONCE(d.o, d.p) = 2; }, PreneurPeutAvoirPetit3, true},
        {"unplaced, the partner presumed to hold it", {A(9), P(1)}, 2,
         [](Defenseur& d) { d.g.IPETITANNONCE(d.o, d.p) = 1; }, PreneurPeutAvoirPetit3, false},
        {"presumed with the taker who may hold fewer trumps than the partner", {A(9), P(1)}, 2,
         [](Defenseur& d) {
             // Placed as in the first row; the counts then differ, 3 for seat 2 against 4 for seat
             // 1, and the row expects false.
             d.g.IPAT(d.o, 1) = -2;
             d.Atouts(2, 0, 3);
             d.Atouts(1, 0, 4);
         },
         PreneurPeutAvoirPetit3, false},
        {"signalled with the next seat, whose top trump is under his", {A(15), P(1)}, 2,
         [](Defenseur& d) {
             // The partner rows below read hint 1 as presumed to hold it; here it is given to seat
             // 1.
             d.g.IPETITANNONCE(d.o, 1) = 1;
             // A top of 12 stays under the 15 in hand, which is what makes the row true; the last
             // row keeps the 12 without the hint and expects false.
             d.g.NPAMAX(d.o, 1) = 12;
         },
         PetitChezVoisinPrenable3, true},
        // With the level switch the hint's trump counts: the 16 and the 15
        // are placed, so nothing can lie between his 15 and the 16.
        {"signalled at the 16 with every trump down to his placed", {A(15), P(1)}, 2,
         [](Defenseur& d) {
             // The level switch named in the comment above; the two rows using it differ only in
             // the hinted level, 16 against 17.
             d.g.ioption3 = 2;
             d.g.IPETITANNONCE(d.o, 1) = 1;
             // Hinted at 16 with the 16 placed, no unplaced trump can lie between the 15 in hand
             // and the hint.
             d.g.INIVPETITANNONCE(d.o, 1) = 16;
             d.g.NPAMAX(d.o, 1) = 18;
             d.g.IPAT(d.o, 16) = -1;
         },
         PetitChezVoisinPrenable3, true},
        {"signalled at the 17, the 16 still unplaced", {A(15), P(1)}, 2,
         [](Defenseur& d) {
             d.g.ioption3 = 2;
             d.g.IPETITANNONCE(d.o, 1) = 1;
             // At 17 with only the 17 placed, the 16 stays free to sit above the 15, so the row
             // expects false though the top is still 18.
             d.g.INIVPETITANNONCE(d.o, 1) = 17;
             d.g.NPAMAX(d.o, 1) = 18;
             d.g.IPAT(d.o, 17) = -1;
         },
         PetitChezVoisinPrenable3, false},
        {"nothing tells the next seat has it", {A(15), P(1)}, 2, [](Defenseur& d) { d.g.NPAMAX(d.o, 1) = 12; },
         PetitChezVoisinPrenable3, false},
    });
}

// The ExcuseEtCoupes3 rows differ by one card at a time; the FinDeDonneSure3 rows vary the trick
// number and the seat.
TEST(DefenseAtouts3, TheExcuseAndTheEndOfTheDeal)
{
    // The first two rows differ by a single card, the one their names call the Excuse, and the
    // expectation flips with it.
    Verifie({
        {"a lone queen never led, without the Excuse", {C(13), A(9)}, 2, nullptr, ExcuseEtCoupes3, false},
        {"a lone queen never led, with the Excuse", {C(13), A(0), A(9)}, 2, nullptr, ExcuseEtCoupes3, true},
        {"the Excuse and a small doubleton", {C(3), C(2), A(0), A(9)}, 2, nullptr, ExcuseEtCoupes3, false},
        {"the Excuse with the petit and fewer trumps than the taker", {C(3), C(2), A(0), A(1)}, 2,
         [](Defenseur& d) { d.Atouts(2, 0, 4); }, ExcuseEtCoupes3, true},
        {"trick 17, one trump", {A(9), P(2)}, 2, [](Defenseur& d) { d.g.ipli = 17; }, FinDeDonneSure3, false},
        {"trick 20, one trump, taker two seats on", {A(9), P(2)}, 2, [](Defenseur& d) { d.g.ipli = 20; },
         FinDeDonneSure3, true},
        {"trick 20, the Excuse alone, taker next", {A(0), P(2)}, 3, [](Defenseur& d) { d.g.ipli = 20; },
         FinDeDonneSure3, true},
        // Trick 18 with the taker next: 3 tricks to come after this one.
        {"trick 18, taker next, four sure cards", {A(21), A(20), P(14), P(13), C(2)}, 3,
         [](Defenseur& d) {
             // Two sure trumps and two sure cards in suit 1 make four, against the three tricks
             // the comment above counts after this one.
             d.g.ipli = 18;
             d.g.nbsuratout(d.o) = 2;
             d.g.nbsurcoul(d.o, 1) = 2;
         },
         FinDeDonneSure3, true},
        {"trick 18, taker two seats on", {A(21), A(20), P(14), P(13), C(2)}, 2,
         [](Defenseur& d) {
             // Only the seat differs from the row above, and the expectation turns to false.
             d.g.ipli = 18;
             d.g.nbsuratout(d.o) = 2;
             d.g.nbsurcoul(d.o, 1) = 2;
         },
         FinDeDonneSure3, false},
    });
}

// The taker (seat 1) holds nothing but trumps, at least the 4, and may
// still hold a spade; the partner holds no trump. Spades led: the places in
// the trick decide, with what the next seat has shown (his last spade, -2
// when he failed to follow; his last trump, -2 when he showed none).
TEST(DefenseAtouts3, AnUnbeatableTaker)
{
    // One row of this table; pli is played through Joues by ouvreur before the check, and an empty
    // pli leaves the row's seat to lead.
    struct Position {
        const char* nom;
        int siege, ouvreur;
        std::initializer_list<i16> pli;
        // Written as the next seat's last spade: 0 when none shown, 5 after following, -2 after
        // failing to follow, as the rows' names read.
        int derPique;
        bool attendu;
    };
    const Position positions[] = {
        {"he leads", 3, 3, {}, 0, true},
        {"third, the taker led", 3, 1, {P(3), P(5)}, 0, false},
        {"third, the partner led", 2, 3, {P(3), P(5)}, 0, true},
        {"second, the taker next, who has shown no spade", 3, 2, {P(3)}, 0, false},
        {"second, the taker next, who followed spades", 3, 2, {P(3)}, 5, true},
        {"second after the taker, the partner void in spades without trumps", 2, 1, {P(3)}, -2, false},
        {"second after the taker, the partner followed spades", 2, 1, {P(3)}, 5, true},
    };
    // Each position builds its own Defenseur, so the cards played through Joues in one row never
    // carry into the next.
    for (const Position& pos : positions) {
        SCOPED_TRACE(pos.nom);
        Defenseur d({P(9), P(4), A(2)}, pos.siege);
        // These lines build the fixed part of the comment above the test; only the seat, the
        // opener, the trick and the last-spade marker change between rows.
        d.Atouts(d.t, 5, 6, 21);
        d.g.NAMIN(d.o, d.t) = 4;
        // Paired with the 6 given to Atouts above, the same pairing a row in
        // TheTakersSuitAndHisVoids calls holding nothing but known trumps.
        d.g.nbreste(d.o, d.t) = 6;
        d.Couleur(Pique, d.t, 1);
        d.g.icouldemandee = Pique;
        // The trump marker stays -2 in every row; only the spade marker varies.
        d.g.ideratout(d.o, 1) = -2;
        d.g.idercoul(d.o, Pique, 1) = static_cast<i16>(pos.derPique);
        // Skipped for the leading row, whose pli is empty.
        if (pos.pli.size() > 0) d.Joues(pos.ouvreur, pos.pli);
        EXPECT_EQ(PreneurImbattable3(d.g), pos.attendu);
    }
}

// ---- Plain suits and the trick ----

TEST(DefenseCouleurs3, TheSuitChoosers)
{
    // Carreau gets two masters against one in Pique, and Coeur is asked, so the chooser is
    // expected to overwrite it with Carreau.
    Defenseur d({P(14), P(3), K(14), K(13), K(2), A(5)});
    d.g.nbmcoul(d.o, Pique) = 1;
    d.g.nbmcoul(d.o, Carreau) = 2;
    d.g.icouldemandee = Coeur;
    EXPECT_TRUE(ChoisitCouleurMaitre3(d.g));
    // The chooser writes its pick into icouldemandee, which is why each check reads that field
    // after the call.
    EXPECT_EQ(d.g.icouldemandee, Carreau);

    // The same count of masters: the lower suit; spades led before.
    d.g.nbmcoul(d.o, Pique) = 2;
    // Pique now ties Carreau at two masters and, being the lower suit, is picked.
    EXPECT_TRUE(ChoisitCouleurPlusMaitres3(d.g));
    EXPECT_EQ(d.g.icouldemandee, Pique);
    // One earlier lead of Pique is enough to send the tie to Carreau.
    d.g.nbentamecoul(d.o, Pique) = 1;
    EXPECT_TRUE(ChoisitCouleurPlusMaitres3(d.g));
    EXPECT_EQ(d.g.icouldemandee, Carreau);

    // Equal cards out: the lower suit; a lone master the taker can outlast
    // is passed over.
    d.g.nbdcoul(d.o, Pique) = d.g.nbdcoul(d.o, Carreau) = 6;
    EXPECT_TRUE(ChoisitCouleurCourte3(d.g));
    EXPECT_EQ(d.g.icouldemandee, Pique);
    // Pique drops back to one master and the taker is given three spades, the lone master the
    // comment above says is passed over.
    d.g.nbmcoul(d.o, Pique) = 1;
    d.Couleur(Pique, d.t, 3);
    EXPECT_TRUE(ChoisitCouleurCourte3(d.g));
    EXPECT_EQ(d.g.icouldemandee, Carreau);

    // Nothing found: the choosers that clear leave 0, the other its suit.
    for (int s = 1; s <= 4; ++s) d.g.nbmcoul(d.o, s) = 0;
    // Reset so the next two checks can tell a chooser that leaves the field from one that clears
    // it.
    d.g.icouldemandee = Coeur;
    EXPECT_FALSE(ChoisitCouleurMaitre3(d.g));
    EXPECT_EQ(d.g.icouldemandee, Coeur);
    EXPECT_FALSE(ChoisitCouleurCourte3(d.g));
    EXPECT_EQ(d.g.icouldemandee, 0);
    // Set again because the call above cleared it to 0; without it the last check could not tell a
    // clearing chooser from an untouched 0.
    d.g.icouldemandee = Coeur;
    EXPECT_FALSE(ChoisitCouleurPlusMaitres3(d.g));
    EXPECT_EQ(d.g.icouldemandee, 0);
}

// The second pass runs only from icouldemandee 0: from Trefle the call fails and leaves Trefle,
// from 0 it picks Coeur.
TEST(DefenseCouleurs3, ASuitWithoutMasterSecondPassOnlyFromNoSuit)
{
    // Hearts: no master, the taker may hold it, the partner's top above his.
    Defenseur d({C(9), C(3), A(5)});
    // The taker may hold four hearts up to the 12, the partner three up to the 13, so the
    // partner's top is above his.
    d.Couleur(Coeur, d.t, 4, 12);
    d.Couleur(Coeur, d.p, 3, 13);
    d.g.icouldemandee = Trefle;
    EXPECT_FALSE(ChoisitCouleurSansMaitre3(d.g));
    EXPECT_EQ(d.g.icouldemandee, Trefle);
    d.g.icouldemandee = 0;
    EXPECT_TRUE(ChoisitCouleurSansMaitre3(d.g));
    EXPECT_EQ(d.g.icouldemandee, Coeur);
    // A suit the taker is void in, with higher cards out, wins in pass 1.
    d.Couleur(Coeur, d.t, 0);
    d.g.nbmdcoul(d.o, Coeur) = 2;
    d.g.icouldemandee = Trefle;
    EXPECT_TRUE(ChoisitCouleurSansMaitre3(d.g));
    EXPECT_EQ(d.g.icouldemandee, Coeur);
}

TEST(DefenseCouleurs3, SuitsHeld)
{
    // Level 3: two diamond masters among three, the taker alone may hold
    // diamonds, two out and the Excuse his: two masters asked, one more when
    // the trumps out are more than that.
    auto carreaux = [](Defenseur& d, int nbdatout) {
        // The rows without this setup are named for levels 1 and 2.
        d.g.iniveau = 3;
        d.g.nbmcoul(d.o, Carreau) = 2;
        d.g.nbdcoul(d.o, Carreau) = 2;
        d.Couleur(Carreau, d.t, 2);
        // The only value that varies: with two masters the rows put the limit between 2 and 3
        // trumps out.
        d.g.NBDATOUT(d.o) = static_cast<i16>(nbdatout);
    };
    // The first two rows need no setup; one holds no plain card, the other a suit without all
    // masters.
    Verifie({
        {"levels 1 and 2: void in every suit", {A(9), A(0)}, 2, nullptr, CouleursTenues3, true},
        {"levels 1 and 2: a suit not all masters", {P(9), A(9)}, 2, nullptr, CouleursTenues3, false},
        {"level 3: masters enough while the trumps out are few", {K(14), K(13), K(2), A(0)}, 2,
         [&](Defenseur& d) { carreaux(d, 2); }, CouleursTenues3, true},
        {"level 3: the trumps out ask one more master", {K(14), K(13), K(2), A(0)}, 2,
         [&](Defenseur& d) { carreaux(d, 3); }, CouleursTenues3, false},
    });
}

TEST(DefenseCouleurs3, HonoursInTheSuitLed)
{
    // Three hearts headed by the queen alone, one sure card.
    auto coeurs = [](Defenseur& d, int contrat, int dessus, int surs) {
        // Every row fixes the suit led and sets the contract, the count of cards out above and the
        // count of sure cards.
        d.g.icouldemandee = Coeur;
        d.g.icontrat = static_cast<i16>(contrat);
        d.g.ncouldessus(d.o, Coeur) = static_cast<i16>(dessus);
        d.g.nbsurcoul(d.o, Coeur) = static_cast<i16>(surs);
    };
    const std::vector<i16> reine = {C(13), C(5), C(2), A(9)};
    // The queen-alone hand at Garde with 2 and 1 is false, the same at GardeSans is true, and
    // dropping the count above to 1 makes it false again.
    Verifie({
        {"the queen alone of three at garde", reine, 2, [&](Defenseur& d) { coeurs(d, Garde, 2, 1); },
         HonneursDemandee3, false},
        // One card out above his sure one is enough: the rule reads
        // ncouldessus above 1.
        {"garde sans, one card out above his sure card", reine, 2, [&](Defenseur& d) { coeurs(d, GardeSans, 2, 1); },
         HonneursDemandee3, true},
        {"garde sans, nothing out above his sure card", reine, 2, [&](Defenseur& d) { coeurs(d, GardeSans, 1, 1); },
         HonneursDemandee3, false},
        {"garde contre, no sure card", reine, 2, [&](Defenseur& d) { coeurs(d, GardeContre, 1, 0); },
         HonneursDemandee3, true},
        {"queen and jack of three", {C(13), C(11), C(2), A(9)}, 2, [&](Defenseur& d) { coeurs(d, Garde, 2, 1); },
         HonneursDemandee3, true},
        {"three headed by the queen alone: not to be played high", reine, 2,
         [&](Defenseur& d) { coeurs(d, Garde, 2, 1); }, HonneursDemandeeTrois3, false},
        {"three with the knight", {C(13), C(12), C(2), A(9)}, 2, [&](Defenseur& d) { coeurs(d, Garde, 2, 1); },
         HonneursDemandeeTrois3, true},
    });
}

TEST(DefenseCouleurs3, TheTakersSuitAndHisVoids)
{
    // The taker led spades on trick 2 and 3; hearts led now.
    auto entames = [](Defenseur& d) {
        // Seat 1 opens tricks 2 and 3, with P(4) then P(5) as its card, since each is P(k + 2).
        for (int k : {2, 3}) {
            d.g.touvreur(k) = 1;
            d.g.tplis(1, k) = P(k + 2);
        }
        // Three spade leads are recorded, and the taker may still hold two spades.
        d.g.nbacoul(d.o, Pique) = 3;
        d.Couleur(Pique, d.t, 2);
    };
    Verifie({
        {"the taker's suit held longer than he may", {P(9), P(8), P(7), A(5)}, 2, entames, CouleurPreneurSure3, true},
        {"but not when the taker holds nothing but known trumps", {P(9), P(8), P(7), A(5)}, 2,
         [&](Defenseur& d) {
             entames(d);
             // Six and six again, with six left below: the taker's remaining cards are all
             // accounted for as trumps, and the row expects false.
             d.Atouts(d.t, 6, 6);
             d.g.nbreste(d.o, d.t) = 6;
         },
         CouleurPreneurSure3, false},
        {"no suit of the taker's, a dog of trumps and kings", {P(9), A(5)}, 2,
         [](Defenseur& d) { d.Chien({A(21), A(20), P(14), K(14), P(2), P(3)}); }, CouleurPreneurSure3, false},
        {"taker void in the suit led, partner with as many trumps", {C(9), C(8), A(5)}, 2,
         [](Defenseur& d) {
             d.g.icouldemandee = Coeur;
             // Four for each side, the equal count the row's name calls as many trumps.
             d.Atouts(d.t, 0, 4);
             d.Atouts(d.p, 0, 4);
         },
         PartenairesSurcoupentPreneur3, true},
        {"led twice, never by the taker, who showed nothing", {C(9), C(8), A(5)}, 2,
         [](Defenseur& d) {
             d.g.icouldemandee = Coeur;
             // The taker may hold three hearts and hearts have been led twice, the situation the
             // row's name describes.
             d.Couleur(Coeur, d.t, 3);
             d.g.nbentamecoul(d.o, Coeur) = 2;
         },
         PreneurNeFournitPas3, true},
        {"void and holding the petit before the taker led a trump", {P(9), A(1)}, 2,
         [](Defenseur& d) {
             d.g.icouldemandee = Coeur;
             d.Couleur(Coeur, d.t, 3);
         },
         PreneurNeFournitPas3, true},
    });
}

// ---- The trick, the suit to lead and the trumps ----

TEST(DefenseJeu3, NeverTrueAndPlaceInTheTrick)
{
    // Seat 2 third after seat 3 led; seat 3 second after the taker led.
    Defenseur tiers({P(9), P(2), A(5)}, 2);
    // Seat 3 leads two cards, so seat 2 plays third; four predicates are expected false on this
    // trick.
    tiers.g.NAMAX(tiers.o, 1) = 21;
    tiers.g.npcmax(tiers.o, Pique, 1) = 14;
    tiers.g.icouldemandee = Pique;
    tiers.Joues(3, {P(5), P(6)});
    EXPECT_FALSE(SuivantsBattentDemandee3(tiers.g));
    EXPECT_FALSE(AtoutsSuivantsHauts3(tiers.g));
    EXPECT_FALSE(HonneurChezSuivant3(tiers.g));
    EXPECT_FALSE(TestPorteurPetit3(tiers.g));
    // The same trick with the second card a trump instead, and PreneurACoupe3 now expects true.
    tiers.Joues(3, {P(5), A(7)});
    EXPECT_TRUE(PreneurACoupe3(tiers.g));

    // Seat 3 second after his partner, the taker next.
    Defenseur second({P(9), P(2), A(5)}, 3);
    second.g.npcmax(second.o, Pique, 1) = 14;
    // Here the partner leads a trump and seat 3 plays second, and PreneurACoupe3 expects false.
    second.Joues(2, {A(7)});
    EXPECT_FALSE(PreneurACoupe3(second.g));
    // A queen on the first round of the suit is let through.
    second.Joues(2, {P(13)});
    // One spade lead so far, the first round of the suit, and the queen is expected to go through.
    second.g.nbentamecoul(second.o, Pique) = 1;
    EXPECT_FALSE(SuivantsBattentDemandee3(second.g));
    // A second lead flips the same check to true.
    second.g.nbentamecoul(second.o, Pique) = 2;
    EXPECT_TRUE(SuivantsBattentDemandee3(second.g));
}

TEST(DefenseJeu3, SuitsForAPartnersRuff)
{
    // Seat 3: the taker next (relative 1), the partner relative 2. Hearts
    // held without master, the taker may follow, the partner void.
    auto coeurs = [](Defenseur& d) {
        // Three hearts possible for the taker, none for the partner, the base of the first two
        // rows.
        d.Couleur(Coeur, d.t, 3);
        d.Couleur(Coeur, d.p, 0);
    };
    Verifie({
        {"the partner surely holds a trump", {C(9), C(3), A(5)}, 3,
         [&](Defenseur& d) {
             coeurs(d);
             // Index 2 is the partner relative to seat 3, so a trump surely held there makes the
             // row true.
             d.g.NBMIN(d.o, 2) = 2;
         },
         CouleurPourCoupePartenaire3, true},
        // The next seat's trumps are the taker's, not the partner's.
        {"only the taker surely holds trumps", {C(9), C(3), A(5)}, 3,
         [&](Defenseur& d) {
             coeurs(d);
             // Index 1 is the taker next to seat 3, so the same count there gives false.
             d.g.NBMIN(d.o, 1) = 2;
         },
         CouleurPourCoupePartenaire3, false},
        {"both void, the partner with trumps, a low card", {C(9), C(3), A(5)}, 3,
         [](Defenseur& d) {
             d.Couleur(Coeur, d.t, 0);
             d.Couleur(Coeur, d.p, 0);
             // Both seats void in hearts and the partner given three trumps; the low-card and
             // honours rows differ only in the hand.
             d.Atouts(d.p, 0, 3);
         },
         [](const GameState& g) { return CouleurCoupePartenaires3(g, 0); }, true},
        {"only honours: mode 0 leaves it, mode 1 takes it", {C(13), C(12), A(5)}, 3,
         [](Defenseur& d) {
             d.Couleur(Coeur, d.t, 0);
             d.Couleur(Coeur, d.p, 0);
             d.Atouts(d.p, 0, 3);
         },
         [](const GameState& g) { return !CouleurCoupePartenaires3(g, 0) && CouleurCoupePartenaires3(g, 1); }, true},
        {"the petit presumed with the partner, a suit the taker cannot follow", {C(9), A(5)}, 2,
         [](Defenseur& d) {
             // The partner's seat value negated, the placing the row's name calls presumed with
             // the partner.
             d.g.IPAT(d.o, 1) = static_cast<i16>(-d.p);
             d.Couleur(Coeur, d.p, 2);
         },
         CouleurPetitConnu3, true},
    });
}

TEST(DefenseJeu3, KeepingOrSpendingTrumps)
{
    // Few trumps, the partner with more, no sure trump and few known above.
    auto faible = [](Defenseur& d) {
        // The partner's trumps are set above the hand's own, and three trumps are recorded in the
        // NAT field.
        d.Atouts(d.p, 6, 8);
        d.g.NAT(d.o) = 3;
    };
    Verifie({
        {"taker two seats on, his lead: trumps too weak to keep", {A(9), A(6), P(3), P(2)}, 2,
         [&](Defenseur& d) {
             faible(d);
             // Taker two seats on and leading: one sure trump and none known above keep the row
             // true.
             d.Atouts(d.t, 0, 6);
             d.g.nbsuratout(d.o) = 1;
             d.g.natdessus(d.o) = 0;
         },
         GarderAtouts3, true},
        {"taker next: never on a plain suit", {A(9), A(6), P(3), P(2)}, 3,
         [&](Defenseur& d) {
             faible(d);
             d.g.nbsuratout(d.o) = 1;
             d.g.natdessus(d.o) = 0;
             // A plain suit asked with the taker next makes the same counts false.
             d.g.icouldemandee = Coeur;
         },
         GarderAtouts3, false},
        {"taker next: trumps led, the petit gone", {A(9), A(6), P(3), P(2)}, 3,
         [&](Defenseur& d) {
             faible(d);
             d.g.IAT(d.o, 1) = 3;
             // Trumps asked with the petit played turns it true.
             d.g.icouldemandee = Atout;
         },
         GarderAtouts3, true},
        {"his trumps outnumber the taker's by two", {A(9), A(6), A(4), P(3)}, 2,
         [](Defenseur& d) {
             d.g.icouldemandee = Atout;
             // One trump for the taker against the hand's count passes the outnumber-by-two test;
             // two, in the next row, falls a trump short.
             d.Atouts(d.t, 0, 1);
         },
         CouperMaintenant3, true},
        {"a trump short of it", {A(9), A(6), A(4), P(3)}, 2,
         [](Defenseur& d) {
             d.g.icouldemandee = Atout;
             d.Atouts(d.t, 0, 2);
             // Five cards left for the taker keeps that row false.
             d.g.nbreste(d.o, d.t) = 5;
         },
         CouperMaintenant3, false},
        {"as many trumps as the taker may hold, the partner has some", {A(9), A(6), P(3)}, 2,
         [](Defenseur& d) {
             d.Atouts(d.t, 0, 2);
             d.Atouts(d.p, 0, 1);
         },
         AtoutsContrePreneur3, true},
        {"nine trumps against a taker sure of eight", {A(21), A(20), A(19), A(18), A(17), A(16), A(15), A(14), A(13)},
         2, [](Defenseur& d) { d.Atouts(d.t, 8, 12); }, AtoutsContrePreneur3, true},
        {"eight trumps: aggressiveness -1 asks nine", {A(21), A(20), A(19), A(18), A(17), A(16), A(15), A(14)}, 2,
         [](Defenseur& d) {
             d.Atouts(d.t, 8, 12);
             // Eight trumps against a sure eight pass at default aggressiveness but fail at -1,
             // which asks nine.
             d.g.iagressivite = -1;
         },
         AtoutsContrePreneur3, false},
        {"the taker has more trumps than both", {A(9), P(3)}, 2,
         [](Defenseur& d) {
             d.Atouts(d.t, 0, 5);
             // Five against four: the taker is expected to have more trumps than the partner.
             d.Atouts(d.p, 0, 4);
         },
         PreneurPlusDAtouts3, true},
        {"as many as the partner, who is not sure of one after a defence trump lead", {A(9), P(3)}, 2,
         [](Defenseur& d) {
             d.Atouts(d.t, 0, 5);
             d.Atouts(d.p, 0, 5);
             // Equal counts of five now depend on the partner's sure count; the row after it
             // raises that to 1 and expects false.
             d.g.idefenseatout(d.o) = 1;
         },
         PreneurPlusDAtouts3, true},
        {"as many as the partner, who surely holds one", {A(9), P(3)}, 2,
         [](Defenseur& d) {
             d.Atouts(d.t, 0, 5);
             d.Atouts(d.p, 1, 5);
             d.g.idefenseatout(d.o) = 1;
         },
         PreneurPlusDAtouts3, false},
    });
}

// The race: his 21, 20 and 5 against the taker's possible trumps, all
// those not located. Against three he keeps the last trick of it; against
// five the taker outlasts him.
TEST(DefenseJeu3, TheTrumpRace)
{
    // Two high trumps and a low one, with the taker given three possible trumps; the row expects
    // him to win the race.
    Defenseur d({A(21), A(20), A(5), P(3)});
    d.Atouts(d.t, 0, 3);
    EXPECT_TRUE(GagneCourseAtout3(d.g));
    // Four trumps of the taker's, above his 5: he runs out first.
    d.Atouts(d.t, 0, 5);
    EXPECT_FALSE(GagneCourseAtout3(d.g));
    // The partner with trumps and the taker at most one more: true anyway.
    d.Atouts(d.p, 0, 2);
    d.Atouts(d.t, 0, 4);
    EXPECT_TRUE(GagneCourseAtout3(d.g));
}

TEST(DefenseJeu3, HoldingTheSuitLed)
{
    // Hearts led; two sure cards, one out above them.
    auto tenue = [](Defenseur& d, int m, int autre) {
        // All rows built here share the suit, two sure cards, one card out above them and no
        // masters; only the taker's count and the other count vary.
        d.g.icouldemandee = Coeur;
        d.g.nbsurcoul(d.o, Coeur) = 2;
        d.g.ncouldessus(d.o, Coeur) = 2;
        d.g.nbmcoul(d.o, Coeur) = 0;
        // Three hearts for the taker make him longer than the guard; two, in a later row, leave
        // the partner able to hold it.
        d.Couleur(Coeur, d.t, m);
        d.g.nbmaxcoulautre(d.o, Coeur) = static_cast<i16>(autre);
        d.Atouts(d.t, 0, 5);
    };
    const std::vector<i16> coeurs = {C(13), C(12), C(4), A(5)};
    Verifie({
        {"the taker longer than his guard", coeurs, 2, [&](Defenseur& d) { tenue(d, 3, 2); }, TenueDemandee3, true},
        {"the partner signalled the suit", coeurs, 2,
         [&](Defenseur& d) {
             tenue(d, 3, 2);
             // A partner's signal in hearts is enough to turn the first row's true into false.
             d.g.isignalcoul(d.o, Coeur, d.p) = 1;
         },
         TenueDemandee3, false},
        {"the taker shorter, the partner may hold it", coeurs, 2, [&](Defenseur& d) { tenue(d, 2, 2); },
         TenueDemandee3, false},
        {"short of a guard but the taker out of trumps", {C(9), C(4), A(5)}, 2,
         [](Defenseur& d) {
             d.g.icouldemandee = Coeur;
             // Zero trumps for the taker make one sure card against three above still a hold.
             d.Atouts(d.t, 0, 0);
             d.g.nbsurcoul(d.o, Coeur) = 1;
             d.g.ncouldessus(d.o, Coeur) = 3;
         },
         TenueDemandee3, true},
        {"longer than the cards out above, the partner void", coeurs, 2,
         [](Defenseur& d) {
             d.g.icouldemandee = Coeur;
             d.g.nbsurcoul(d.o, Coeur) = 1;
             d.g.ncouldessus(d.o, Coeur) = 2;
         },
         CartesPlusHautesDehors3, true},
        // The king out, the queen played: his knight and four outlast it.
        {"no sure card: his cards counted against those out above", {C(12), C(4), A(5)}, 2,
         [](Defenseur& d) {
             d.g.icouldemandee = Coeur;
             // The king placed with one marker and the queen with another; the row's name reads
             // this as the king out and the queen played.
             d.g.ipct(d.o, Coeur, 14) = -1;
             d.g.ipct(d.o, Coeur, 13) = 3;
         },
         CartesPlusHautesDehors3, true},
        {"the king and the queen out", {C(12), C(4), A(5)}, 2,
         [](Defenseur& d) {
             d.g.icouldemandee = Coeur;
             // With only the king placed, the row's name counts both king and queen still out, and
             // the result is false.
             d.g.ipct(d.o, Coeur, 14) = -1;
         },
         CartesPlusHautesDehors3, false},
        {"no trump, the partner led trumps, no suit for him to ruff", {C(9), C(4), P(9)}, 2,
         [](Defenseur& d) {
             d.g.icouldemandee = Coeur;
             // A partner with trumps who led trumps, and three hearts and three spades for the
             // taker, leave no suit for him to ruff.
             d.Atouts(d.p, 0, 3);
             d.g.idefenseatout(d.o) = 1;
             d.Couleur(Coeur, d.t, 3);
             d.Couleur(Pique, d.t, 3);
         },
         SansAtoutDecision3, false},
        {"the same with two hearts, one sure, headed by the queen", {C(13), C(4), P(9)}, 2,
         [](Defenseur& d) {
             d.g.icouldemandee = Coeur;
             d.Atouts(d.p, 0, 3);
             d.g.idefenseatout(d.o) = 1;
             d.Couleur(Coeur, d.t, 3);
             d.Couleur(Pique, d.t, 3);
             // One sure heart is all that separates this row from the one above, and it turns the
             // result to true.
             d.g.nbsurcoul(d.o, Coeur) = 1;
         },
         SansAtoutDecision3, true},
        {"the Excuse alone, taker next, no suit for the partner to ruff", {C(9), C(4), A(0)}, 3,
         [](Defenseur& d) { d.g.icouldemandee = Pique; }, SansAtoutDecision3, false},
    });
}

} // namespace
} // namespace belvorix::testing::trois
