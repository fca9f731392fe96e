/*
 * Checks one defender's follow and lead plays in small positions where the taker sits at seat 1.
 * For each case, VerifieJeux lays out the decider's hand and the trick so far, fills the other
 * seats with cards he cannot see, and builds his knowledge, with optional lambdas adjusting the
 * position before and the knowledge after. It then runs the play with icartchoisie cleared. The
 * card left there must equal the expected card, and 0 means that nothing was chosen.
 */
#include <gtest/gtest.h>

#include "engine4/defender.h"
#include "tests/engine4/defender_plays_support.h"

namespace belvorix {
namespace {

using namespace belvorix::testing;

// Seats with the taker at seat 1: seat 2 plays right after him (he is at
// relative place 3), seat 3 sits opposite (place 2), seat 4 plays right
// before him (place 1).

auto Avec(i16 mode, void (*action)(GameState&, const i16&))
{
    // Captures the mode by value, so the reference handed to the play points at the closure's own
    // copy.
    return [mode, action](GameState& g) { action(g, mode); };
}

TEST(DefenderFollowPlays, FollowingTheSuitLed)
{
    // Worked numbers: over the led Pi(12), the king and queen both win, so the lower, Pi(13), is
    // expected; with only the king over it, Pi(3) goes. HauteurFourniture4 gives Pi(13) at level 1
    // but Pi(4) at the default level, and it raises the 9 to the 10 when the 10 is held and the
    // jack is out.
    VerifieJeux({
        {.nom = "two cards over the knight: the lower of them",
         .siege = 2, .main = {Pi(14), Pi(13), Pi(3), Co(5)}, .ouvreur = 1, .pli = {Pi(12)},
         .joue = FournitGagnanteSiPlusieurs4, .attendu = Pi(13)},
        {.nom = "only the king over the knight: keep it, play low",
         .siege = 2, .main = {Pi(14), Pi(7), Pi(3), Co(5)}, .ouvreur = 1, .pli = {Pi(12)},
         .joue = FournitGagnanteSiPlusieurs4, .attendu = Pi(3)},
        {.nom = "three masters in four cards, no signals: the second",
         .siege = 2, .main = {Pi(14), Pi(13), Pi(12), Pi(5)}, .ouvreur = 1, .pli = {Pi(2)},
         .apres = [](GameState& g) { g.ioption2 = 0; },
         .joue = FournitSelonHonneurs4, .attendu = Pi(13)},
        {.nom = "three masters, signals on, no partner's signal: the top",
         .siege = 2, .main = {Pi(14), Pi(13), Pi(12), Pi(5)}, .ouvreur = 1, .pli = {Pi(2)},
         .joue = FournitSelonHonneurs4, .attendu = Pi(14)},
        {.nom = "three masters, the partner after him signalled: the third",
         .siege = 2, .main = {Pi(14), Pi(13), Pi(12), Pi(5)}, .ouvreur = 1, .pli = {Pi(2)},
         .apres = [](GameState& g) { g.isignalcoul(g.iobs, 1, g.irelpart2) = 1; },
         .joue = FournitSelonHonneurs4, .attendu = Pi(12)},
        {.nom = "level 1, an honour on top: the highest card",
         .siege = 2, .main = {Pi(13), Pi(4), Co(5)}, .ouvreur = 1, .pli = {Pi(2)},
         .apres = [](GameState& g) { g.iniveau = 1; },
         .joue = Avec(0, HauteurFourniture4), .attendu = Pi(13)},
        {.nom = "level 4, the same queen unguarded: the lowest",
         .siege = 2, .main = {Pi(13), Pi(4), Co(5)}, .ouvreur = 1, .pli = {Pi(2)},
         .joue = Avec(0, HauteurFourniture4), .attendu = Pi(4)},
        {.nom = "the 9 with the 10 held and the jack out: the 10",
         .siege = 2, .main = {Pi(10), Pi(9), Co(5)}, .ouvreur = 1, .pli = {Pi(2)},
         .joue = Avec(0, HauteurFourniture4), .attendu = Pi(10)},
        {.nom = "the 5, the 6 gone, the 7 held, the 8 out: the 5 stays",
         .siege = 2, .main = {Pi(7), Pi(5), Co(5)}, .ouvreur = 1, .pli = {Pi(2)},
         .avant = [](Position4& p) { p.Tombees(3, {Pi(6)}); },
         .joue = Avec(0, HauteurFourniture4), .attendu = Pi(5)},
        {.nom = "a run from the highest: the jack",
         .siege = 2, .main = {Pi(14), Pi(13), Pi(12), Pi(11), Pi(8)}, .ouvreur = 1, .pli = {Pi(2)},
         .joue = FournitCarteVoisine4, .attendu = Pi(11)},
        {.nom = "the run breaks where the knight is missing: the queen",
         .siege = 2, .main = {Pi(14), Pi(13), Pi(11), Pi(8)}, .ouvreur = 1, .pli = {Pi(2)},
         .joue = FournitCarteVoisine4, .attendu = Pi(13)},
        {.nom = "the king, queen and jack over a 10, two masters: the queen",
         .siege = 2, .main = {Pi(14), Pi(13), Pi(11), Co(5)}, .ouvreur = 1, .pli = {Pi(10)},
         .apres = [](GameState& g) { g.nbmcoul(g.iobs, 1) = 2; },
         .joue = FournitGagnanteDefense4, .attendu = Pi(13)},
        {.nom = "the lowest winner, raised to the cards equal to it",
         .siege = 2, .main = {Pi(12), Pi(9), Pi(7), Co(5)}, .ouvreur = 1, .pli = {Pi(6)},
         .avant = [](Position4& p) { p.Tombees(4, {Pi(8), Pi(10), Pi(11)}); },
         .joue = FournitBasseGagnante4, .attendu = Pi(12)},
        {.nom = "switches off: the lowest card",
         .siege = 2, .main = {Pi(9), Pi(7), Pi(3)}, .ouvreur = 1, .pli = {Pi(2)},
         .apres = [](GameState& g) { g.ioption1 = g.ioption2 = 0; },
         .joue = FournitMoyenneOuBasse4, .attendu = Pi(3)},
        {.nom = "switches at 1, first round: a middle card",
         .siege = 2, .main = {Pi(9), Pi(7), Pi(3)}, .ouvreur = 1, .pli = {Pi(2)},
         .apres = [](GameState& g) {
             // Both switches are on and spades are marked as led once. From Pi(9), Pi(7) and
             // Pi(3), the middle card Pi(7) is expected here, whereas Pi(3) is expected with the
             // switches off.
             g.ioption1 = g.ioption2 = 1;
             g.nbentamecoul(g.iobs, 1) = 1;
         },
         .joue = FournitMoyenneOuBasse4, .attendu = Pi(7)},
    });
}

TEST(DefenderFollowPlays, ACardAlreadyChosen)
{
    Position4 p(1);
    CasJeu c{.nom = "", .siege = 2, .main = {Pi(14), Pi(13), Pi(12), Pi(11), Pi(8)}, .ouvreur = 1, .pli = {Pi(2)}};
    // Prepare runs no play, so icartchoisie can be set by hand.
    Prepare(p, c);
    // The run goes on from the card chosen.
    p.g.icartchoisie = Pi(13);
    // From Pi(13), the held run continues to Pi(12) and Pi(11) and stops at the missing 10.
    FournitCarteVoisine4(p.g);
    EXPECT_EQ(p.g.icartchoisie, Pi(11));
    // A gated play keeps it; a play that stores its card replaces it.
    p.g.icartchoisie = Pi(13);
    JouePetiteDemandee4(p.g);
    EXPECT_EQ(p.g.icartchoisie, Pi(13));
    // Pi(8) is the lowest spade in hand.
    JouePetiteDemandeeOuHaute4(p.g);
    EXPECT_EQ(p.g.icartchoisie, Pi(8));
}

TEST(DefenderFollowPlays, TrumpingAgainstThePetitsHolder)
{
    // Worked numbers: with At(12), At(5), At(1) and the Excuse, At(1) is expected. Over a winning
    // At(14), At(15) is the only higher trump. Over At(15), CoupeJusteDefense4 takes At(16), the
    // lowest of At(21), At(17), At(16) and At(3) that beats it.
    VerifieJeux({
        {.nom = "no presumption: the lowest trump, the petit, never the Excuse",
         .siege = 2, .main = {At(12), At(5), At(1), Exc, Co(3)}, .ouvreur = 1, .pli = {Pi(14)},
         .joue = CoupeConnaissance4, .attendu = At(1)},
        {.nom = "the holder's bound 12, the 12 and 11 gone, the 10 out: over the 10",
         .siege = 2, .main = {At(15), At(13), At(9), Co(3)}, .ouvreur = 1, .pli = {Pi(5)},
         .avant = [](Position4& p) { p.Tombees(4, {At(12), At(11)}); },
         .apres = [](GameState& g) {
             // Sets entry 1 of IPAT, and a bound of 12 in NPAMAX for relative place 1, which is
             // seat 3 for this decider. With the 12 and the 11 fallen, At(13) is the lowest of
             // At(15), At(13) and At(9) that beats the 10.
             g.IPAT(g.iobs, 1) = -1;
             g.NPAMAX(g.iobs, 1) = 12;
         },
         .joue = CoupeConnaissance4, .attendu = At(13)},
        {.nom = "trumps led: over the winning trump too",
         .siege = 2, .main = {At(15), At(13), At(9), At(1)}, .ouvreur = 1, .pli = {At(14)},
         .joue = CoupeConnaissance4, .attendu = At(15)},
        {.nom = "no trump over the winner: the highest card",
         .siege = 2, .main = {At(3), Pi(14), Co(2)}, .ouvreur = 1, .pli = {At(20)},
         .joue = CoupeConnaissance4, .attendu = At(3)},
        {.nom = "the petit gone while a bound came from a presumption: no bound",
         .siege = 2, .main = {Pi(3), Pi(1)}, .ouvreur = 1, .pli = {At(20)},
         .apres = [](GameState& g) {
             // Writes entry 1 of IPAT, and for relative place 2 (seat 4) the announce entries and
             // a bound of 18. The decider holds no trump against At(20), so his higher card,
             // Pi(3), is expected.
             const int o = g.iobs;
             g.IPAT(o, 1) = 5;
             g.IPETITANNONCE(o, 2) = 1;
             g.INIVPETITANNONCE(o, 2) = 18;
             g.NPAMAX(o, 2) = 18;
         },
         .joue = CoupeConnaissance4, .attendu = Pi(3)},
        {.nom = "overtrumping with the 21 and two sure trumps",
         .siege = 3, .main = {At(21), At(20), At(3), Co(4)}, .ouvreur = 1, .pli = {Pi(14), At(15)},
         .joue = SurcoupeConnaissance4, .attendu = At(21)},
        {.nom = "the lowest trump over the winning one",
         .siege = 3, .main = {At(21), At(17), At(16), At(3)}, .ouvreur = 1, .pli = {Pi(14), At(15)},
         .joue = CoupeJusteDefense4, .attendu = At(16)},
    });
}

// In every lead case the decider leads an empty trick, so Prepare skips EtatPli.
TEST(DefenderLeadPlays, TrumpLeads)
{
    // Writes one value into both IAT and IPAT for trump 20, and another into both INAT and IPNAT.
    // With this, EntameAtoutCodes4 leads At(21), while RelanceAtout4 leads At(19).
    auto vingtAuPreneur = [](GameState& g) {
        g.IAT(g.iobs, 20) = g.IPAT(g.iobs, 20) = -3;
        g.INAT(g.iobs, 20) = g.IPNAT(g.iobs, 20) = -1;
    };
    // Worked numbers: from At(14), At(9), At(5), the petit and the Excuse, a last defender with no
    // trumps gets At(9), and one holding trumps gets At(5). EntameAtoutParite4 takes At(4) from
    // six trumps, At(3) from seven, and At(2) from seven even ones. JoueAtoutMilieuDefense4 counts
    // the Excuse among five cards and takes At(10), the third from the top.
    VerifieJeux({
        {.nom = "21, 19, 18 against the 20 in the taker's hand: lead the 21",
         .siege = 2, .main = {At(21), At(19), At(18), Pi(5)}, .ouvreur = 2, .pli = {},
         .apres = vingtAuPreneur, .joue = EntameAtoutCodes4, .attendu = At(21)},
        {.nom = "the same, relaunching once the taker is in the count: the 19",
         .siege = 2, .main = {At(21), At(19), At(18), Pi(5)}, .ouvreur = 2, .pli = {},
         .apres = vingtAuPreneur, .joue = RelanceAtout4, .attendu = At(19)},
        {.nom = "half rule: Excuse, petit and three: the second from the top",
         .siege = 3, .main = {At(14), At(9), At(5), At(1), Exc, Pi(4)}, .ouvreur = 3, .pli = {},
         .apres = [](GameState& g) { g.NBMAX(g.iobs, 3) = 0; },
         .joue = EntameAtoutCodes4, .attendu = At(9)},
        {.nom = "the same with the last defender holding trumps: the lowest",
         .siege = 3, .main = {At(14), At(9), At(5), At(1), Exc, Pi(4)}, .ouvreur = 3, .pli = {},
         .joue = EntameAtoutCodes4, .attendu = At(5)},
        {.nom = "only the Excuse and the petit: nothing",
         .siege = 3, .main = {At(1), Exc, Pi(4)}, .ouvreur = 3, .pli = {},
         .apres = [](GameState& g) { g.NBMAX(g.iobs, 3) = 0; },
         .joue = EntameAtoutCodes4, .attendu = 0},
        {.nom = "relaunching with only the Excuse and the petit: nothing",
         .siege = 3, .main = {At(1), Exc, Pi(4)}, .ouvreur = 3, .pli = {},
         .joue = RelanceAtout4, .attendu = 0},
        {.nom = "middle trump, the Excuse alone",
         .siege = 2, .main = {Exc, Pi(3)}, .ouvreur = 2, .pli = {},
         .joue = JoueAtoutMilieuDefense4, .attendu = Exc},
        {.nom = "middle trump among five: the third from the top",
         .siege = 2, .main = {At(21), At(15), At(10), At(4), Exc}, .ouvreur = 2, .pli = {},
         .joue = JoueAtoutMilieuDefense4, .attendu = At(10)},
        {.nom = "six trumps: the lowest even one",
         .siege = 2, .main = {At(12), At(10), At(8), At(7), At(4), At(3)}, .ouvreur = 2, .pli = {},
         .joue = EntameAtoutParite4, .attendu = At(4)},
        {.nom = "seven trumps: the lowest odd one over the petit",
         .siege = 2, .main = {At(15), At(12), At(10), At(8), At(7), At(4), At(3)}, .ouvreur = 2, .pli = {},
         .joue = EntameAtoutParite4, .attendu = At(3)},
        {.nom = "seven even trumps: the lowest over the petit",
         .siege = 2, .main = {At(14), At(12), At(10), At(8), At(6), At(4), At(2)}, .ouvreur = 2, .pli = {},
         .joue = EntameAtoutParite4, .attendu = At(2)},
        {.nom = "highest trump, none but the petit and the Excuse: the petit",
         .siege = 2, .main = {At(1), Exc, Pi(3)}, .ouvreur = 2, .pli = {},
         .joue = JoueAtoutHaut4, .attendu = At(1)},
        {.nom = "highest trump, the petit alone: nothing",
         .siege = 2, .main = {At(1), Pi(3)}, .ouvreur = 2, .pli = {},
         .joue = JoueAtoutHaut4, .attendu = 0},
        {.nom = "lowest trump or the petit, the petit alone",
         .siege = 2, .main = {At(1), Pi(3)}, .ouvreur = 2, .pli = {},
         .joue = JoueAtoutBasOuPetit4, .attendu = At(1)},
    });
}

TEST(DefenderLeadPlays, SuitLeads)
{
    // Sets the taker's longest possible holding to 0 in each listed suit; suit 1 holds the Pi
    // cards and suit 2 the Co cards here.
    auto videChezPreneur = [](std::vector<int> couleurs) {
        return [couleurs](GameState& g) {
            for (int s : couleurs) g.nbmaxcoul(g.iobs, s, g.irelpreneur) = 0;
        };
    };
    // Worked numbers: only the king lies over Co(13), against three cards over Pi(11), so Co(13)
    // is led. With Pi(13) and Co(13) on top the two suits tie, and the lower suit gives Pi(13).
    VerifieJeux({
        {.nom = "weak suits the taker is void in: the fewer cards over the top",
         .siege = 2, .main = {Pi(11), Pi(3), Co(13), Co(2)}, .ouvreur = 2, .pli = {},
         .apres = videChezPreneur({1, 2}), .joue = EntameCouleurFaible4, .attendu = Co(13)},
        {.nom = "weak suits, one card over the top in each: the lower suit",
         .siege = 2, .main = {Pi(13), Pi(3), Co(13), Co(2)}, .ouvreur = 2, .pli = {},
         .apres = videChezPreneur({1, 2}), .joue = EntameCouleurFaible4, .attendu = Pi(13)},
        {.nom = "king second in spades and in diamonds: the king of diamonds",
         .siege = 2, .main = {Pi(14), Pi(5), Co(2), Co(3), Co(4), Ca(14), Ca(3)}, .ouvreur = 2, .pli = {},
         .joue = EntameRoiSecond4, .attendu = Ca(14)},
        {.nom = "no king second: the cheapest card of the doubletons",
         .siege = 2, .main = {Pi(13), Pi(5), Co(7), Co(3), Tr(2), Tr(3), Tr(4)}, .ouvreur = 2, .pli = {},
         .joue = EntameRoiSecond4, .attendu = Pi(5)},
        {.nom = "a singleton never seen",
         .siege = 2, .main = {Pi(5), Co(7), Co(3)}, .ouvreur = 2, .pli = {},
         .joue = EntameSingleton4, .attendu = Pi(5)},
        {.nom = "points: equal stakes in two suits, the first; a numeral on top, its lowest",
         .siege = 2, .main = {Pi(7), Pi(3), Co(8), Co(2)}, .ouvreur = 2, .pli = {},
         .apres = videChezPreneur({1, 2}), .joue = EntameCouleurPoints4, .attendu = Pi(3)},
        {.nom = "points: the king makes hearts the richer suit",
         .siege = 2, .main = {Pi(7), Pi(3), Co(14), Co(2)}, .ouvreur = 2, .pli = {},
         .apres = videChezPreneur({1, 2}), .joue = EntameCouleurPoints4, .attendu = Co(14)},
        {.nom = "for the partner's ruff, the taker's trumps as high: low",
         .siege = 2, .main = {Pi(9), Pi(4), Co(5)}, .ouvreur = 2, .pli = {},
         .apres = [](GameState& g) {
             // Seat 3 (place 1) and the taker (place 3) are both void in spades, so the low Pi(4)
             // is expected.
             g.nbmaxcoul(g.iobs, 1, 3) = 0;
             g.nbmaxcoul(g.iobs, 1, 1) = 0;
         },
         .joue = Avec(0, EntamePourCoupePartenaire4), .attendu = Pi(4)},
        {.nom = "for the partner's ruff over the taker's trumps: high, whatever the argument",
         .siege = 2, .main = {Pi(9), Pi(4), Co(5)}, .ouvreur = 2, .pli = {},
         .apres = [](GameState& g) {
             // Adding a bound of 10 for the taker's place makes Pi(9) the expected card.
             g.nbmaxcoul(g.iobs, 1, 3) = 0;
             g.nbmaxcoul(g.iobs, 1, 1) = 0;
             g.NPAMAX(g.iobs, 3) = 10;
         },
         .joue = Avec(1, EntamePourCoupePartenaire4), .attendu = Pi(9)},
    });
}

TEST(DefenderLeadPlays, DefaultLead)
{
    // Takes the place first and the suit second, which is the reverse of nbmaxcoul's index order.
    auto vide = [](int p, int s) {
        return [p, s](GameState& g) { g.nbmaxcoul(g.iobs, s, p) = 0; };
    };
    VerifieJeux({
        {.nom = "two suits for the partners under the taker's void: the later suit",
         .siege = 2, .main = {Pi(5), Co(14), Ca(7)}, .ouvreur = 2, .pli = {},
         .apres = [](GameState& g) {
             // The taker is void in spades and diamonds, suits 1 and 4. Of Pi(5) and Ca(7), the
             // later suit's card, Ca(7), is expected.
             g.nbmaxcoul(g.iobs, 1, 3) = 0;
             g.nbmaxcoul(g.iobs, 4, 3) = 0;
         },
         .joue = Avec(0, EntameParDefaut4), .attendu = Ca(7)},
        {.nom = "mode 1: a low card where everybody is void, before the side-suit lead",
         .siege = 2, .main = {Pi(8), Pi(6), Co(9), Co(4)}, .ouvreur = 2, .pli = {},
         .apres = [](GameState& g) {
             // All three other places are void in hearts. Mode 1 leads Co(4), while mode 0 in the
             // next case keeps Pi(8).
             for (int p = 1; p <= 3; ++p) g.nbmaxcoul(g.iobs, 2, p) = 0;
         },
         .joue = Avec(1, EntameParDefaut4), .attendu = Co(4)},
        {.nom = "mode 0: the side-suit lead first",
         .siege = 2, .main = {Pi(8), Pi(6), Co(9), Co(4)}, .ouvreur = 2, .pli = {},
         .apres = [](GameState& g) {
             for (int p = 1; p <= 3; ++p) g.nbmaxcoul(g.iobs, 2, p) = 0;
         },
         .joue = Avec(0, EntameParDefaut4), .attendu = Pi(8)},
        {.nom = "a partner's suit held by honours only, with prise: nothing there",
         .siege = 2, .main = {Pi(12), Pi(11), Ca(6), Ca(4)}, .ouvreur = 2, .pli = {},
         .avant = [](Position4& p) { p.g.icontrat = Prise; },
         .apres = [](GameState& g) { g.nbentamecoul(g.iobs, 1) = 1; },
         .joue = Avec(0, EntameParDefaut4), .attendu = Ca(6)},
        {.nom = "the taker without trumps, partners shorter: his low club",
         .siege = 2, .main = {Tr(8), Tr(3), Co(14)}, .ouvreur = 2, .pli = {},
         .apres = [&](GameState& g) {
             // The taker is void in clubs (suit 3) and has no trump, and places 1 and 2 hold at
             // most one club. So Tr(3) is expected, whereas in the next case, without those
             // limits, Tr(8) is expected.
             vide(3, 3)(g);
             g.NBMAX(g.iobs, 3) = 0;
             g.nbmaxcoul(g.iobs, 3, 1) = g.nbmaxcoul(g.iobs, 3, 2) = 1;
         },
         .joue = Avec(0, EntameParDefaut4), .attendu = Tr(3)},
        {.nom = "the taker without trumps, a partner as long: his high club",
         .siege = 2, .main = {Tr(8), Tr(3), Co(14)}, .ouvreur = 2, .pli = {},
         .apres = [&](GameState& g) {
             vide(3, 3)(g);
             g.NBMAX(g.iobs, 3) = 0;
         },
         .joue = Avec(0, EntameParDefaut4), .attendu = Tr(8)},
    });
}

TEST(DefenderLeadPlays, SideSuitLead)
{
    // Marks suit s as led once, and stores parPreneur to record whether the taker led it.
    auto entamee = [](int s, int parPreneur) {
        return [s, parPreneur](GameState& g) {
            g.nbentamecoul(g.iobs, s) = 1;
            g.nbentamepreneur(g.iobs, s) = static_cast<i16>(parPreneur);
        };
    };
    // Writes the cards into dog slots 1 onward. It runs before Bourre, which keeps them out of the
    // other hands.
    auto chien = [](std::vector<int> cartes) {
        return [cartes](Position4& p) {
            for (std::size_t i = 0; i < cartes.size(); ++i) p.g.tchien(static_cast<long>(i + 1)) = static_cast<i16>(cartes[i]);
        };
    };
    const auto jeu = Avec(0, EntameCouleur4);
    // Worked numbers: with equal spades and hearts, seat 2, where the taker plays last, leads
    // Pi(6), while seat 4, where the taker plays next, leads Co(5). From Pi(13), Pi(12) and
    // Pi(10), the knight Pi(12) is led.
    VerifieJeux({
        {.nom = "equal never-led suits, the taker last: the first",
         .siege = 2, .main = {Pi(6), Pi(4), Co(5), Co(3)}, .ouvreur = 2, .pli = {},
         .joue = jeu, .attendu = Pi(6)},
        {.nom = "equal never-led suits, the taker next: the later one",
         .siege = 4, .main = {Pi(6), Pi(4), Co(5), Co(3)}, .ouvreur = 4, .pli = {},
         .joue = jeu, .attendu = Co(5)},
        {.nom = "king and queen masters in a suit the taker led: the king",
         .siege = 2, .main = {Pi(14), Pi(13), Pi(4)}, .ouvreur = 2, .pli = {},
         .apres = entamee(1, 1), .joue = jeu, .attendu = Pi(14)},
        {.nom = "the same suit now void with the taker, prise: a low card",
         .siege = 2, .main = {Pi(14), Pi(13), Pi(4)}, .ouvreur = 2, .pli = {},
         .avant = [](Position4& p) { p.g.icontrat = Prise; },
         .apres = [&](GameState& g) {
             // Spades are marked as led by a defender, and the taker (place 3) is void in spades
             // in all three tables, so the low Pi(4) goes.
             entamee(1, 0)(g);
             g.ncmax(g.iobs, 1, 3) = g.npcmax(g.iobs, 1, 3) = 0;
             g.nbmaxcoul(g.iobs, 1, 3) = 0;
         },
         .joue = jeu, .attendu = Pi(4)},
        {.nom = "honours only, void with the taker, prise: the king",
         .siege = 2, .main = {Pi(14), Pi(13)}, .ouvreur = 2, .pli = {},
         .avant = [](Position4& p) { p.g.icontrat = Prise; },
         .apres = [&](GameState& g) {
             entamee(1, 0)(g);
             g.ncmax(g.iobs, 1, 3) = g.npcmax(g.iobs, 1, 3) = 0;
             g.nbmaxcoul(g.iobs, 1, 3) = 0;
         },
         .joue = jeu, .attendu = Pi(14)},
        {.nom = "sure cards between the king and the jack out: the knight",
         .siege = 2, .main = {Pi(13), Pi(12), Pi(10)}, .ouvreur = 2, .pli = {},
         .apres = entamee(1, 0), .joue = jeu, .attendu = Pi(12)},
        {.nom = "sure cards under king and queen out: the lowest card",
         .siege = 2, .main = {Pi(11), Pi(10), Pi(9), Pi(8), Pi(7)}, .ouvreur = 2, .pli = {},
         .apres = entamee(1, 0), .joue = jeu, .attendu = Pi(7)},
        {.nom = "garde sans, two spades in the dog: hearts",
         .siege = 2, .main = {Pi(8), Pi(6), Pi(4), Co(7), Co(5), Co(3)}, .ouvreur = 2, .pli = {},
         .avant = [&](Position4& p) {
             // The two three-card suits are otherwise equal, so the dog's spades decide: the lead
             // here is hearts, and in the next case it is spades.
             p.g.icontrat = GardeSans;
             chien({Pi(2), Pi(9)})(p);
         },
         .joue = jeu, .attendu = Co(7)},
        {.nom = "garde sans, two hearts in the dog: spades",
         .siege = 2, .main = {Pi(8), Pi(6), Pi(4), Co(7), Co(5), Co(3)}, .ouvreur = 2, .pli = {},
         .avant = [&](Position4& p) {
             p.g.icontrat = GardeSans;
             chien({Co(2), Co(9)})(p);
         },
         .joue = jeu, .attendu = Pi(8)},
        {.nom = "the knight of hearts in the dog: the lowest master of hearts",
         .siege = 2, .main = {Co(14), Co(13), Co(8), Co(5)}, .ouvreur = 2, .pli = {},
         .avant = chien({Co(12)}), .joue = jeu, .attendu = Co(13)},
        {.nom = "hearts 2 and 3 in the dog count for nothing: the lowest heart",
         .siege = 2, .main = {Co(14), Co(13), Co(8), Co(5)}, .ouvreur = 2, .pli = {},
         .avant = chien({Co(2), Co(3)}), .joue = jeu, .attendu = Co(5)},
        {.nom = "no plain card: nothing",
         .siege = 2, .main = {At(5), Exc}, .ouvreur = 2, .pli = {},
         .joue = jeu, .attendu = 0},
    });
}

} // namespace
} // namespace belvorix
