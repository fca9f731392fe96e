// The three-player defenders' plays on small positions: following the suit
// led, the trump plays, the leads and the discards.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/engine3/defender_support.h"

namespace belvorix::testing::trois {
namespace {

using Action = std::function<void(GameState&)>;

struct Cas {
    std::string nom;
    std::vector<i16> main;
    std::function<void(Defenseur&)> regle;
    Action action;
    i16 attendu;
    i16 deja = 0;  // a card already chosen when the play runs
};

// Seat 2 plays, the taker at seat 1 two seats on.
void Verifie(const std::vector<Cas>& cas)
{
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Defenseur d(c.main);
        if (c.regle) c.regle(d);
        d.g.icartchoisie = c.deja;
        c.action(d.g);
        EXPECT_EQ(d.g.icartchoisie, c.attendu);
    }
}

Action Hauteur(i16 mode)
{
    return [mode](GameState& g) { HauteurFourniture3(g, mode); };
}

// ---- Following the suit led ----

// Hearts led by the taker (seat 1), seat 2 second.
TEST(DefenseFournit3, PlaysInTheSuitLed)
{
    auto coeur = [](int rang) {
        return [rang](Defenseur& d) { d.Joues(1, {C(rang)}); };
    };
    Verifie({
        {"two winners: the lower of them", {C(13), C(12), C(2), A(5)}, coeur(10), FournitDeuxiemeGagnante3, C(12)},
        {"one winner: the lowest heart, not the winner", {C(13), C(5), C(2), A(5)}, coeur(10),
         FournitDeuxiemeGagnante3, C(2)},
        {"three masters of three, levels 1 and 2: the second from the top", {C(14), C(13), C(12), A(5)},
         [](Defenseur& d) {
             d.Joues(1, {C(3)});
             d.g.nbmcoul(d.o, Coeur) = 3;
         },
         FournitSelonHonneurs3, C(13)},
        {"the same at levels 3 and 4: the top", {C(14), C(13), C(12), A(5)},
         [](Defenseur& d) {
             d.Joues(1, {C(3)});
             d.g.nbmcoul(d.o, Coeur) = 3;
             d.g.ioption2 = 2;
         },
         FournitSelonHonneurs3, C(14)},
        {"the 9 wins, the 10 and the jack are his: the jack", {C(11), C(10), C(9), C(2), A(5)}, coeur(8),
         FournitBasseGagnante3, C(11)},
        {"a lower winner already chosen stays", {C(11), C(10), C(9), C(2), A(5)}, coeur(8), FournitBasseGagnante3,
         A(5), A(5)},
        {"a run from his top heart: its lowest", {C(13), C(12), C(11), C(5), A(5)}, coeur(3), FournitCarteVoisine3,
         C(11)},
        {"the lowest honour", {C(13), C(11), C(5), A(5)}, coeur(3), JoueBasHonneurDemandee3, C(11)},
        {"his highest small heart", {C(13), C(9), C(5), A(5)}, coeur(3), JouePetiteDemandee3, C(9)},
        {"the highest heart replaces a card chosen", {C(13), C(9), A(5)}, coeur(3), JoueHauteDemandeeDefense3, C(13),
         A(5)},
        {"his second winner: as far down as his masters go", {C(14), C(13), C(12), C(2), A(5)},
         [](Defenseur& d) {
             d.Joues(1, {C(3)});
             d.g.nbmcoul(d.o, Coeur) = 2;
         },
         FournitGagnanteDefense3, C(13)},
        // Levels 3 and 4, the taker's first lead of hearts and void in them.
        {"first round of the taker's suit, taker void: the higher of two", {C(9), C(3), A(5)},
         [](Defenseur& d) {
             d.Joues(1, {C(4)});
             d.g.ioption1 = d.g.ioption2 = 2;
             d.g.nbentamecoul(d.o, Coeur) = d.g.nbentamepreneur(d.o, Coeur) = 1;
         },
         FournitMoyenneOuBasse3, C(9)},
        {"the same at levels 1 and 2: the lowest", {C(9), C(3), A(5)},
         [](Defenseur& d) {
             d.Joues(1, {C(4)});
             d.g.nbentamecoul(d.o, Coeur) = d.g.nbentamepreneur(d.o, Coeur) = 1;
         },
         FournitMoyenneOuBasse3, C(3)},
    });
}

// The taker led the 6 of hearts; seat 2 second. The taker may hold three
// hearts up to the king, so no heart of his is above the taker's.
TEST(DefenseFournit3, HowHighToFollow)
{
    auto premierTour = [](Defenseur& d) {
        d.Couleur(Coeur, d.t, 3);
        d.g.nbentamecoul(d.o, Coeur) = 1;
        d.g.ipct(d.o, Coeur, 6) = 4;
        d.Joues(1, {C(6)});
    };
    Verifie({
        // King, queen, knight: the lowest above the taker's 6, which no run
        // of his lifts past the 9.
        {"king, queen and knight: the lowest card above", {C(14), C(13), C(12), C(8), C(3), A(5)}, premierTour,
         Hauteur(0), C(8)},
        {"queen and knight without the king: the highest card above", {C(13), C(12), C(8), C(3), A(5)}, premierTour,
         Hauteur(0), C(13)},
        // No honour: the 7 beats the 6, and the 8 above it is out.
        {"a 7 chosen stays a 7", {C(7), C(2), A(5)}, premierTour, Hauteur(1), C(7)},
        // The 9 beats it; the 10 is played, the jack is his: up to the jack.
        {"a 9 raised over the played 10 to his jack", {C(11), C(9), C(2), A(5)},
         [&](Defenseur& d) {
             premierTour(d);
             d.g.ict(d.o, Coeur, 10) = d.g.ipct(d.o, Coeur, 10) = 3;
         },
         Hauteur(1), C(11)},
    });
}

// ---- Trump plays ----

TEST(DefenseAtout3, TrumpPlays)
{
    auto atoutsMenes = [](int rang) {
        return [rang](Defenseur& d) { d.Joues(1, {A(rang)}); };
    };
    Verifie({
        {"the petit his only trump: no high trump", {A(1), P(5)}, nullptr, JoueAtoutHaut3, 0},
        {"the petit and the Excuse: the petit", {A(1), A(0), P(5)}, nullptr, JoueAtoutHaut3, A(1)},
        {"a card already chosen stays", {A(15), A(3), P(5)}, nullptr, JoueAtoutHaut3, P(5), P(5)},
        {"lowest over the petit, else the petit", {A(15), A(3), A(1), P(5)}, nullptr, JoueAtoutBasOuPetit3, A(3)},
        {"the 3, 6, 9, 14 and the Excuse: an even trump, the 6", {A(14), A(9), A(6), A(3), A(0)}, nullptr,
         EntameAtoutParite3, A(6)},
        {"nine trumps whose lowest are the 3 and the 6: the 3",
         {A(21), A(20), A(19), A(18), A(17), A(16), A(15), A(6), A(3)}, nullptr, EntameAtoutParite3, A(3)},
        {"nine even trumps: the lowest", {A(18), A(16), A(14), A(12), A(10), A(8), A(6), A(4), A(2)}, nullptr,
         EntameAtoutParite3, A(2)},
        {"the 21, the 15, the 4 and the Excuse: the third, the 4", {A(21), A(15), A(4), A(0), P(5)}, nullptr,
         JoueAtoutMilieuDefense3, A(4)},
        {"the Excuse never goes over a trump in the trick", {A(3), A(0), P(5)}, atoutsMenes(2), CoupeJusteDefense3,
         A(3)},
        {"just over the best trump", {A(15), A(9), A(3), P(5)}, atoutsMenes(7), CoupeJusteDefense3, A(9)},
        {"a card already chosen stays", {A(15), A(9), A(3), P(5)}, atoutsMenes(7), CoupeJusteDefense3, P(5), P(5)},
        {"the Excuse replaces a card chosen", {A(15), A(0), P(5)}, nullptr, JoueExcuseDefense3, A(0), P(5)},
    });
}

// The 21 and the 20 are sure: the trump lead plays the 21 at once; the
// second lead wants a trump of the taker's passed first and falls back on
// the second highest of his four.
TEST(DefenseAtout3, TrumpLeadsByCount)
{
    auto surs = [](Defenseur& d) { d.g.nbsuratout(d.o) = 2; };
    Verifie({
        {"by count: the 21 at once", {A(21), A(20), A(6), A(3), P(5)}, surs, EntameAtoutCodes3, A(21)},
        {"again: the second highest", {A(21), A(20), A(6), A(3), P(5)}, surs, RelanceAtout3, A(20)},
        {"again, the taker presumed to hold the 19: the 18 over it", {A(21), A(18), A(6), A(3), P(5)},
         [&](Defenseur& d) {
             surs(d);
             d.g.IPAT(d.o, 20) = 3;
             d.g.IPAT(d.o, 19) = static_cast<i16>(-d.t);
         },
         RelanceAtout3, A(18)},
        {"by count, no sure trumps and the partner with trumps: the lowest", {A(21), A(6), A(3), P(5)},
         [](Defenseur& d) { d.Atouts(d.p, 0, 3); }, EntameAtoutCodes3, A(3)},
    });
}

// The petit presumed with the next seat (seat 3), his presumed top trump the
// 15; the 15 is presumed his, the 14 is the defender's own: the first trump
// that may still be out is the 13.
TEST(DefenseAtout3, TrumpOverThePetitsHolder)
{
    auto porteur = [](Defenseur& d) {
        d.g.IPAT(d.o, 1) = -1;
        d.g.NPAMAX(d.o, 1) = 15;
        d.g.IPAT(d.o, 15) = -1;
        d.g.icouldemandee = Coeur;
        d.g.icoulmaitre = Coeur;
    };
    Verifie({
        {"the lowest trump over the 13", {A(14), A(12), A(2), P(5)}, porteur, CoupeConnaissance3, A(14)},
        {"nothing over it: his top trump only above the holder's", {A(12), A(2), P(5)}, porteur, CoupeConnaissance3,
         0},
        {"a card already chosen stays", {A(14), A(12), A(2), P(5)}, porteur, CoupeConnaissance3, P(5), P(5)},
    });
}

// ---- Leads ----

TEST(DefenseEntame3, SmallLeads)
{
    Verifie({
        {"masters in spades and diamonds: the highest diamond", {P(14), P(3), K(13), K(12), K(2)},
         [](Defenseur& d) {
             d.g.nbmcoul(d.o, Pique) = 1;
             d.g.nbmcoul(d.o, Carreau) = 2;
         },
         JoueHauteCouleurMaitresse3, K(13)},
        {"a singleton seen in play is not led", {P(5), C(7), K(3), K(4)},
         [](Defenseur& d) { d.g.nct(d.o, Pique) = 2; }, EntameSingleton3, C(7)},
        {"king second of hearts and queen second of clubs: the king", {C(14), C(7), T(13), T(2)}, nullptr,
         EntameRoiSecond3, C(14)},
        {"no king second: the cheapest card, the first met", {C(7), C(3), T(11), T(4)}, nullptr, EntameRoiSecond3,
         C(3)},
        {"the petit presumed with the taker: no suit to lead for his ruff", {C(7), C(3), T(11)},
         [](Defenseur& d) { d.g.IPAT(d.o, 1) = static_cast<i16>(-d.t); }, EntameCoupePreneur3, 0},
        // Spades and hearts: no master, the taker void, as many cards out
        // above his highest: the earlier suit.
        {"weak suits level: spades", {P(9), P(2), C(9), C(3)},
         [](Defenseur& d) { d.g.nbmdcoul(d.o, Pique) = d.g.nbmdcoul(d.o, Coeur) = 3; }, EntameCouleurFaible3, P(9)},
        // His king of hearts, the partner void there without trumps: the
        // partner's queen of clubs adds to it.
        {"points: the king where the partner discards", {C(14), P(5), P(3)},
         [](Defenseur& d) {
             d.Couleur(Pique, d.t, 3);
             d.Couleur(Coeur, d.t, 3);
             d.Couleur(Pique, d.p, 3, 14);
             d.Couleur(Trefle, d.p, 3, 13);
         },
         EntameCouleurPoints3, C(14)},
        {"points: the partner may trump hearts, his king of spades counts", {C(14), P(5), P(3)},
         [](Defenseur& d) {
             d.Couleur(Pique, d.t, 3);
             d.Couleur(Coeur, d.t, 3);
             d.Couleur(Pique, d.p, 3, 14);
             d.Couleur(Trefle, d.p, 3, 13);
             d.Atouts(d.p, 0, 3);
         },
         EntameCouleurPoints3, P(3)},
        {"both void in hearts, the partner's trump above the taker's: the highest", {C(9), C(3), P(5)},
         [](Defenseur& d) {
             d.Couleur(Pique, d.t, 3);
             d.Atouts(d.p, 0, 3, 15);
             d.Atouts(d.t, 0, 5, 12);
         },
         [](GameState& g) { EntamePourCoupePartenaire3(g, 0); }, C(9)},
        {"the taker's trump above the partner's: the lowest", {C(9), C(3), P(5)},
         [](Defenseur& d) {
             d.Couleur(Pique, d.t, 3);
             d.Atouts(d.p, 0, 3, 12);
             d.Atouts(d.t, 0, 5, 15);
         },
         [](GameState& g) { EntamePourCoupePartenaire3(g, 0); }, C(3)},
        {"the low lead never takes a suit he holds whole", {P(14), P(13), P(12), P(11), P(10), P(9), P(8), P(7),
                                                          P(6), P(5), P(4), P(3), P(2), P(1), C(5), C(2)},
         nullptr, EntamePetite3, C(5)},
    });
}

// The default lead: the taker at seat 1 with no trumps, void in spades and
// hearts.
TEST(DefenseEntame3, DefaultLead)
{
    const std::vector<i16> main = {P(5), P(3), C(9), C(4), T(6)};
    auto sansAtout = [](Defenseur& d) { d.Couleur(Trefle, d.t, 3); };
    Verifie({
        {"two suits the taker is void in: the later, diamonds before clubs before hearts before spades", main,
         sansAtout, [](GameState& g) { EntameParDefaut3(g, 0); }, C(4)},
        {"the partner may hold as many: the highest", main,
         [&](Defenseur& d) {
             sansAtout(d);
             d.Couleur(Coeur, d.p, 2);
         },
         [](GameState& g) { EntameParDefaut3(g, 0); }, C(9)},
        // The mode is never read.
        {"mode 1 leads the same", main, sansAtout, [](GameState& g) { EntameParDefaut3(g, 1); }, C(4)},
        {"a hand of trumps: nothing", {A(15), A(9), A(0)}, sansAtout, [](GameState& g) { EntameParDefaut3(g, 0); },
         0},
    });
}

// The taker may hold trumps and every suit. Spades and hearts were led once
// by the partner; the partner may hold them higher than the taker.
TEST(DefenseEntame3, DefaultLeadInSuitsThePartnerOpened)
{
    auto ouvertes = [](Defenseur& d, bool maitrePique, bool coeurOuvert) {
        d.Atouts(d.t, 0, 5);
        for (int s = 1; s <= 4; ++s) d.Couleur(s, d.t, 3, 12);
        for (int s : {Pique, Coeur}) {
            d.Couleur(s, d.p, 3, 14);
            d.g.nbentamecoul(d.o, s) = 1;
        }
        if (!coeurOuvert) d.g.nbentamecoul(d.o, Coeur) = 0;
        // Two spades, one sure: a guarded card, skipped without a master.
        d.g.nbsurcoul(d.o, Pique) = 1;
        if (maitrePique) d.g.nbmcoul(d.o, Pique) = 1;
    };
    const std::vector<i16> main = {P(9), P(5), C(8), C(3), T(6), T(2)};
    Verifie({
        {"the guarded spade skipped: hearts", main, [&](Defenseur& d) { ouvertes(d, false, true); },
         [](GameState& g) { EntameParDefaut3(g, 0); }, C(8)},
        {"with a master the spades take part", main, [&](Defenseur& d) { ouvertes(d, true, false); },
         [](GameState& g) { EntameParDefaut3(g, 0); }, P(9)},
    });
    // Without the master and with hearts unopened, nothing of those passes
    // fits: the side-suit lead decides before the suits the taker is void in.
    Defenseur d(main);
    ouvertes(d, false, false);
    Defenseur e(main);
    ouvertes(e, false, false);
    EntameParDefaut3(d.g, 0);
    EntameCouleur3(e.g, 0);
    EXPECT_NE(d.g.icartchoisie, 0);
    EXPECT_EQ(d.g.icartchoisie, e.g.icartchoisie);
}

// Three suits led: the second pass takes a suit the partner signalled where
// the taker showed a small card.
TEST(DefenseEntame3, DefaultLeadAfterThreeSuitsLed)
{
    auto signale = [](Defenseur& d, int ouvertes) {
        d.Atouts(d.t, 0, 5);
        for (int s = 1; s <= 4; ++s) d.Couleur(s, d.t, 3, 12);
        d.Couleur(Coeur, d.p, 3, 14);
        d.g.nbentamecoul(d.o, Coeur) = 1;
        d.g.isignalcoul(d.o, Coeur, d.p) = 1;
        d.g.idercoul(d.o, Coeur, d.t) = 5;
        if (ouvertes >= 3) d.g.nbentamecoul(d.o, Pique) = d.g.nbentamecoul(d.o, Trefle) = 2;
    };
    const std::vector<i16> main = {P(9), P(5), C(8), C(3), T(6), T(2)};
    Defenseur d(main);
    signale(d, 3);
    EntameParDefaut3(d.g, 0);
    EXPECT_EQ(d.g.icartchoisie, C(3));
    // Two suits led: the pass does not run.
    Defenseur e(main);
    signale(e, 2);
    Defenseur f(main);
    signale(f, 2);
    EntameParDefaut3(e.g, 0);
    EntameCouleur3(f.g, 0);
    EXPECT_EQ(e.g.icartchoisie, f.g.icartchoisie);
}

// The side-suit lead: its passes by contract, the dog and the mode.
TEST(DefenseEntame3, SideSuitLead)
{
    auto suite = [](std::vector<i16>& main, auto carte, int n) {
        for (int r = 2; r < 2 + n; ++r) main.push_back(carte(r));
    };
    // Six spades (one sure, one card above it out, no master), seven clubs
    // without a sure card.
    std::vector<i16> main;
    suite(main, P, 6);
    suite(main, T, 7);
    auto longues = [](Defenseur& d, int piquesAuChien) {
        d.g.icontrat = Prise;
        d.g.nbsurcoul(d.o, Pique) = 1;
        d.g.ncouldessus(d.o, Pique) = 2;
        std::vector<i16> chien = {K(1), K(2), K(3), K(4), K(5), K(6)};
        for (int k = 0; k < piquesAuChien; ++k) chien[k] = P(8 + k);
        d.Chien(chien);
    };
    Verifie({
        {"at prise a long spade suit with one sure card", main, [&](Defenseur& d) { longues(d, 0); },
         [](GameState& g) { EntameCouleur3(g, 0); }, P(2)},
        // Three spades in the dog: six less three is under the seven clubs.
        {"three of its cards in the dog", main, [&](Defenseur& d) { longues(d, 3); },
         [](GameState& g) { EntameCouleur3(g, 0); }, T(2)},
    });

    // Garde sans, the taker two seats on: seven spades with two in the dog
    // and a master against seven hearts with a master.
    std::vector<i16> sept;
    suite(sept, P, 7);
    suite(sept, C, 7);
    auto gardeSans = [](Defenseur& d) {
        d.g.icontrat = GardeSans;
        d.g.nbmcoul(d.o, Pique) = d.g.nbmcoul(d.o, Coeur) = 1;
        d.Chien({P(12), P(13), K(1), K(2), K(3), K(4)});
    };
    Verifie({
        {"garde sans: the dog's cards count against a suit", sept, gardeSans,
         [](GameState& g) { EntameCouleur3(g, 0); }, C(8)},
        // Both led before: scored on the hand alone, a tie kept by the suit
        // with more masters; the taker is void in both, so its smallest card.
        {"garde sans, both led: the hand alone counts", sept,
         [&](Defenseur& d) {
             gardeSans(d);
             d.g.nbentamecoul(d.o, Pique) = d.g.nbentamecoul(d.o, Coeur) = 1;
             d.g.nbmcoul(d.o, Coeur) = 0;
         },
         [](GameState& g) { EntameCouleur3(g, 0); }, P(2)},
    });

    // The king of spades in the dog: no pass takes the spades but mode 1.
    const std::vector<i16> court = {P(9), P(3), C(9), C(8), C(3)};
    auto roi = [](Defenseur& d) {
        d.g.icontrat = Prise;
        d.Chien({P(14), K(1), K(2), K(3), K(4), K(5)});
        d.g.nbentamecoul(d.o, Coeur) = 1;
    };
    Verifie({
        {"the king in the dog, mode 0: the longer suit", court, roi, [](GameState& g) { EntameCouleur3(g, 0); }, C(3)},
        {"the king in the dog, mode 1: the suit never led", court, roi, [](GameState& g) { EntameCouleur3(g, 1); },
         P(3)},
        // Led before, no master, two sure cards: under the highest card out.
        {"queen, jack and five with the king and the ten out: the jack", {P(13), P(11), P(5), A(3)},
         [](Defenseur& d) {
             d.g.iniveau = 3;
             d.g.nbentamecoul(d.o, Pique) = 1;
             d.g.nbsurcoul(d.o, Pique) = 2;
             d.g.ipct(d.o, Pique, 14) = -1;
             d.g.ipct(d.o, Pique, 12) = 3;
             for (int r : {9, 8, 7, 6, 4, 3, 2, 1}) d.g.ipct(d.o, Pique, r) = 3;
         },
         [](GameState& g) { EntameCouleur3(g, 0); }, P(11)},
    });
}

// ---- Discards ----

TEST(DefenseDefausse3, TheDiscardChoice)
{
    // A king and a seven of spades the taker is presumed to head, no sure
    // card, never led.
    auto piques = [](Defenseur& d) { d.Couleur(Pique, d.t, 3, 14); };
    // Two small spades, both sure, the taker void in them: nothing fits
    // until the fallback.
    auto rien = [](Defenseur& d, int atoutsPreneur) {
        d.g.nbsurcoul(d.o, Pique) = 2;
        d.g.ncouldessus(d.o, Pique) = 1;
        d.Atouts(d.t, 0, atoutsPreneur);
    };
    Verifie({
        {"points may go: the king", {P(14), P(7)}, piques, [](GameState& g) { DefausseDefense3(g, 1); }, P(14)},
        {"no points: only the seven", {P(14), P(7)}, piques, [](GameState& g) { DefausseDefense3(g, 0); }, P(7)},
        // Hearts only, no master, its cards out above his sure one as many
        // as his cards left: its honour goes, whatever a pass chose.
        {"one suit left and all above his sure card: the honour", {C(12), C(7), C(3)},
         [](Defenseur& d) {
             d.Couleur(Coeur, d.t, 3, 14);
             d.g.nbentamecoul(d.o, Coeur) = 1;
             d.g.ncouldessus(d.o, Coeur) = 3;
         },
         [](GameState& g) { DefausseDefense3(g, 1); }, C(12)},
        {"nothing fits, the taker without trumps: the low discard", {P(5), P(4)},
         [&](Defenseur& d) { rien(d, 0); }, [](GameState& g) { DefausseDefense3(g, 1); }, P(4)},
        {"nothing fits, the taker with trumps: the charge", {P(5), P(4)}, [&](Defenseur& d) { rien(d, 5); },
         [](GameState& g) { DefausseDefense3(g, 1); }, P(5)},
    });
}

TEST(DefenseDefausse3, TheCharge)
{
    // Kings of spades and hearts, both suits the taker cannot hold.
    auto rois = [](Defenseur& d) { d.Couleur(Carreau, d.t, 3); };
    Verifie({
        {"two kings: the lower suit's", {P(14), C(14), K(3)}, rois, Charge3, P(14)},
        // The taker holds nothing but trumps: the last charge replaces it
        // with the first card of most points from the top of the hand.
        {"the last charge: the higher suit's king", {P(14), C(14), K(3)},
         [&](Defenseur& d) {
             rois(d);
             d.Atouts(d.t, 4, 4);
             d.g.nbreste(d.o, d.t) = 4;
         },
         Charge3, C(14)},
        {"the last charge never gives the Excuse", {A(0), K(3)},
         [](Defenseur& d) {
             d.Couleur(Carreau, d.t, 3);
             d.Atouts(d.t, 4, 4);
             d.g.nbreste(d.o, d.t) = 4;
         },
         Charge3, K(3)},
    });
}

} // namespace
} // namespace belvorix::testing::trois
