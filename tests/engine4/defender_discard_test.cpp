#include <gtest/gtest.h>

#include "engine4/defender.h"
#include "tests/engine4/defender_plays_support.h"

namespace belvorix {
namespace {

using namespace belvorix::testing;

// Seat 2 discards on the taker's diamond lead (seat 1): he holds no diamond.
CasJeu SurCarreau(const char* nom, std::vector<int> main)
{
    return {.nom = nom, .siege = 2, .main = std::move(main), .ouvreur = 1, .pli = {Ca(5)}};
}

auto Mode(i16 mode)
{
    return [mode](GameState& g) { DefausseDefense4(g, mode); };
}

template <class F>
CasJeu Avec(CasJeu c, std::function<void(GameState&)> joue, int attendu, F apres)
{
    c.joue = std::move(joue);
    c.attendu = attendu;
    c.apres = apres;
    return c;
}
CasJeu Avec(CasJeu c, std::function<void(GameState&)> joue, int attendu)
{
    return Avec(std::move(c), std::move(joue), attendu, [](GameState&) {});
}

void VideChezPreneur(GameState& g, int s) { g.nbmaxcoul(g.iobs, s, g.irelpreneur) = 0; }

TEST(DefausseDefense, TheDiscardChoice)
{
    // Jack and 5 of spades, king and queen out: no sure card.
    const CasJeu valet = SurCarreau("", {Pi(11), Pi(5)});
    // A 4-card and a 5-card suit, each headed by its master king.
    const CasJeu quatreCinq = SurCarreau("", {Pi(14), Pi(7), Pi(5), Pi(3), Co(14), Co(9), Co(6), Co(4), Co(2)});
    const CasJeu cinqQuatre = SurCarreau("", {Pi(14), Pi(9), Pi(6), Pi(4), Pi(2), Co(14), Co(7), Co(5), Co(3)});
    // Knight, jack, 2 of spades under king and queen out; king and 3 of hearts.
    const CasJeu garde = SurCarreau("", {Pi(12), Pi(11), Pi(2), Co(14), Co(3)});
    // Jack and 5 of spades; king and 4 of hearts, the only sure card.
    const CasJeu roiSec = SurCarreau("", {Pi(11), Pi(5), Co(14), Co(4)});
    std::vector<CasJeu> cas = {
        Avec(valet, Mode(0), Pi(5)),
        Avec(valet, Mode(1), Pi(11)),
        Avec(quatreCinq, Mode(0), Co(2)),
        Avec(cinqQuatre, Mode(0), Pi(2)),
        Avec(garde, Mode(0), Co(3)),
        Avec(roiSec, Mode(0), Co(4), [](GameState& g) { g.nbmaxcoul(g.iobs, 2, g.irelmaitre) = 0; }),
        Avec(roiSec, Mode(0), Pi(5)),
    };
    const char* noms[] = {
        "mode 0 keeps to the small card",
        "mode 1 gives the jack",
        "4 then 5 cards with masters: the longer suit's small card",
        "5 then 4 cards: the first suit keeps it",
        "a guard thrown and taken back, then the low card under a master",
        "all his sure cards in a suit the winner is void in: its low card",
        "the winner may follow hearts: the first choice stands",
    };
    for (std::size_t i = 0; i < cas.size(); ++i) cas[i].nom = noms[i];
    VerifieJeux(cas);
}

TEST(DefausseDefense, NearTheEndTheSureCardsNoLongerMatter)
{
    // A second sure card in clubs: the hearts rule needs the end of the deal.
    CasJeu c = SurCarreau("", {Pi(11), Pi(5), Co(14), Co(4), Tr(14), Tr(3)});
    c.apres = [](GameState& g) { g.nbmaxcoul(g.iobs, 2, g.irelmaitre) = 0; };
    c.joue = Mode(0);
    for (int pli : {10, 17}) {
        Position4 p(1);
        Prepare(p, c, pli);
        DefausseDefense4(p.g, 0);
        EXPECT_EQ(p.g.icartchoisie, pli == 17 ? Co(4) : Pi(5)) << pli;
    }
}

TEST(DefausseDefense, ModeOneChargesOnlyWhileTheTakerHasTrumps)
{
    // No plain card: only the charge's last rule can find a card.
    CasJeu c = SurCarreau("", {At(21), At(5)});
    c.joue = Mode(1);
    c.attendu = At(21);
    CasJeu sansAtout = c;
    sansAtout.apres = [](GameState& g) { g.NBMAX(g.iobs, g.irelpreneur) = 0; };
    sansAtout.attendu = 0;
    VerifieJeux({c, sansAtout});
}

TEST(Charge, GivingPoints)
{
    // Clubs to keep the hand long, so that the final charge stays out.
    const std::vector<int> trefles = {Tr(9), Tr(8), Tr(7), Tr(6), Tr(5), Tr(4), Tr(3), Tr(2)};
    auto avec = [&](std::vector<int> cartes) {
        cartes.insert(cartes.end(), trefles.begin(), trefles.end());
        return cartes;
    };
    auto videsPiqueCoeur = [](GameState& g) {
        VideChezPreneur(g, 1);
        VideChezPreneur(g, 2);
    };
    VerifieJeux({
        Avec(SurCarreau("the king alone against the queen alone: the king", avec({Pi(14), Co(13)})), Charge4, Pi(14),
             videsPiqueCoeur),
        Avec(SurCarreau("two lone kings: the earlier suit", avec({Pi(14), Co(14)})), Charge4, Pi(14), videsPiqueCoeur),
        Avec(SurCarreau("short hand: the most valuable card, never the Excuse", {Exc, Co(13), Pi(14)}), Charge4, Pi(14),
             [](GameState& g) { VideChezPreneur(g, 2); }),
    });
}

TEST(DefausseBasse, LowDiscard)
{
    VerifieJeux({
        Avec(SurCarreau("five honours-headed spades with one small: thrown back, hearts instead",
                        {Pi(14), Pi(13), Pi(12), Pi(11), Pi(5), Co(7), Co(4)}),
             DefausseBasse4, Co(7), [](GameState& g) { g.nbjouecoul(g.iobs, 1) = 1; }),
        Avec(SurCarreau("a weak suit, the signal switch on: its highest", {Pi(8), Pi(3)}), DefausseBasse4, Pi(8)),
        Avec(SurCarreau("a weak suit, the signal switch off: its lowest", {Pi(8), Pi(3)}), DefausseBasse4, Pi(3),
             [](GameState& g) { g.ioption3 = 0; }),
        Avec(SurCarreau("only honours in a suit the taker is void in: the cheapest", {Pi(14), Pi(13)}), DefausseBasse4,
             Pi(13), [](GameState& g) { VideChezPreneur(g, 1); }),
        Avec(SurCarreau("no plain card: nothing", {At(3), Exc}), DefausseBasse4, 0),
    });
}

} // namespace
} // namespace belvorix
