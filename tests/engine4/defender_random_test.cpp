// Every test and every play of the defence, asked at every defender's
// decision of many whole deals (the trees replaced by this sweep, the cards
// then played by the fallback): no read outside the tables, and no play
// names a card that is not in the hand, whatever the position.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "engine4/defender.h"
#include "tests/support/deal_driver.h"

namespace belvorix::testing {
namespace {

// Counts, per action label, how often that action left a nonzero icartchoisie that EnMain rejects;
// the test turns each entry into one failure. It persists across all deals, so the test clears it
// before starting.
std::map<std::string, int> horsMain;
// Number of times Tout ran across all deals; the test requires more than 5000, so the sweep is
// known to have reached many defender decisions.
int decisions = 0;

// True only when c is positive and sits in one of the 18 hand slots of seat ijoueur; a played card
// is stored negated in its slot (see the flow test's PoseCarte check), so it never matches.
bool EnMain(const GameState& g, i16 c)
{
    // The c > 0 test means an action that writes zero, or any negative value, never counts as
    // holding a card of the hand.
    for (int k = 1; k <= 18; ++k)
        if (c > 0 && g.tmains(g.ijoueur, k) == c) return true;
    return false;
}

// Asks every test (each suit chooser from the suit recorded on entry) and
// every play (each from no card chosen), then leaves no card chosen.
void Tout(GameState& g)
{
    ++decisions;
    // The choosers below may change icouldemandee, so it is restored from this copy before each
    // one, before each action and again on return.
    const i16 sauve = g.icouldemandee;
    // Each test's result is thrown away; calling it only exercises its reads against the current
    // position.
    bool (*preds[])(const GameState&) = {ACoupeFranche4, ADoubleton4, ASingleton4, APlusDeNeufAtouts4, ATroisAtouts4,
        AtoutsAgressifs4, MaitresSelonAgressivite4, AtoutsMaitresContrePreneur4, AtoutsMaitresDominent4,
        AtoutsPreneurContreMiens4, AtoutsPartenairesContrePreneur4, LongueurAtoutDefense4, AtoutsContrePreneur4,
        GagneCourseAtout4, PreneurAAtouts4, PreneurAEntameAtout4, PreneurAtoutPlusHaut4, PreneurAtoutsPeuMaitres4,
        PreneurJoueApres4, PreneurNAQueAtouts4, PreneurTientExcuse4, ExcuseOuPoints4, SuivantsSurcoupentMaitre4,
        PartenaireAEntameAtout4, PartenaireASignale4, PartenaireAtoutPlusHaut4, PreneurPeutAvoirPetit4,
        AtoutsContrePorteurPetit4, PetitChezVoisinPrenable4, CouleurPetitConnu4, TestPorteurPetit4,
        CoupeFrancheContrePreneur4, CouleurPourPartenaires4, CouleurPourCoupePartenaire4, CouleursTenues4,
        CouleurPreneurSure4, PetitSelonEntameur4, PetitPresumeHorsPreneur4, PetitChezSuivants4, PetitSignale4,
        ChassePetit4, ExcuseDejaJouee4, ExcuseEtCoupes4, DemandeeFinie4, HautDansDemandee4, BasDemandeeHonneur4,
        HonneursDemandee4, HonneursDemandeeTrois4, HonneursTenusDemandee4, PetiteCarteGagnante4, SeulAPrendre4,
        PreneurEntame4, PreneurJoueAvant4, PreneurMaitreDuPli4, PreneurSurcoupe4, PreneurBatDemandee4, PreneurACoupe4,
        PreneurNeFournitPas4, PreneurPlusDAtouts4, CouperMaintenant4, CartesPreneurEnTrop4,
        VoisinSurcoupe4, SecondVoisinSurcoupe4, SecondSurcoupable4, SuivantsBattentMaitre4, SuivantsBattentDemandee4,
        AtoutsSuivantsHauts4, HonneurChezSuivant4, PartenaireACoupe4, PartenaireTientDemandee4,
        PartenairesSurcoupentPreneur4, PartenairesCoupent4, SansAtoutDecision4, DecisionSelonChien4, FinDeDonneSure4};
    for (auto p : preds) (void)p(g);
    (void)PreneurImbattable4(g);
    // The suit-taking form is asked for each of the four suits, 1 to 4.
    for (int s = 1; s <= 4; ++s) (void)PreneurImbattable4(g, s);
    // Named values for the two-way calls below, each of which is made once with 0 and once with 1.
    const i16 un = 1, zero = 0;
    (void)CouleurCoupePartenaires4(g, zero);
    (void)CouleurCoupePartenaires4(g, un);
    for (auto ch : {ChoisitCouleurMaitre4, ChoisitCouleurPlusMaitres4, ChoisitCouleurCourte4, ChoisitCouleurSansMaitre4}) {
        g.icouldemandee = sauve;
        (void)ch(g);
    }
    g.icouldemandee = sauve;
    // Pairs each action with a label so horsMain can name the one that misplayed; std::function
    // lets plain functions and the lambdas that bind a second argument share one array.
    struct A { const char* n; std::function<void(GameState&)> f; };
    A actions[] = {
        {"HauteurFourniture4 0", [&](GameState& g) { HauteurFourniture4(g, zero); }},
        {"HauteurFourniture4 1", [&](GameState& g) { HauteurFourniture4(g, un); }},
        {"FournitGagnanteSiPlusieurs4", FournitGagnanteSiPlusieurs4}, {"FournitSelonHonneurs4", FournitSelonHonneurs4},
        {"CoupeConnaissance4", CoupeConnaissance4}, {"EntameAtoutCodes4", EntameAtoutCodes4},
        {"RelanceAtout4", RelanceAtout4}, {"EntameCouleurFaible4", EntameCouleurFaible4},
        {"EntameParDefaut4 0", [&](GameState& g) { EntameParDefaut4(g, zero); }},
        {"EntameParDefaut4 1", [&](GameState& g) { EntameParDefaut4(g, un); }},
        {"EntameCouleur4 0", [&](GameState& g) { EntameCouleur4(g, zero); }},
        {"EntameCouleur4 1", [&](GameState& g) { EntameCouleur4(g, un); }},
        {"JoueHauteCouleur4", JoueHauteCouleur4}, {"JoueHauteCouleurMaitresse4", JoueHauteCouleurMaitresse4},
        {"JoueAtoutHaut4", JoueAtoutHaut4}, {"JoueAtoutBasOuPetit4", JoueAtoutBasOuPetit4},
        {"JoueAtoutMilieuDefense4", JoueAtoutMilieuDefense4}, {"JoueBasHonneurDemandee4", JoueBasHonneurDemandee4},
        {"FournitCarteVoisine4", FournitCarteVoisine4}, {"EntameSingleton4", EntameSingleton4},
        {"FournitSelonMaitres4", FournitSelonMaitres4}, {"CoupeJusteDefense4", CoupeJusteDefense4},
        {"FournitGagnanteDefense4", FournitGagnanteDefense4}, {"JouePetiteDemandee4", JouePetiteDemandee4},
        {"JouePetiteDemandeeOuHaute4", JouePetiteDemandeeOuHaute4}, {"EntameRoiSecond4", EntameRoiSecond4},
        {"EntameAtoutParite4", EntameAtoutParite4}, {"EntameCoupePreneur4", EntameCoupePreneur4},
        {"EntamePourCoupePartenaire4", [&](GameState& g) { EntamePourCoupePartenaire4(g, zero); }},
        {"EntameChoixCouleur4", EntameChoixCouleur4}, {"EntameCouleurPoints4", EntameCouleurPoints4},
        {"EntamePetite4", EntamePetite4}, {"FournitMoyenneOuBasse4", FournitMoyenneOuBasse4},
        {"SurcoupeConnaissance4", SurcoupeConnaissance4}, {"FournitBasseGagnante4", FournitBasseGagnante4},
        {"DefausseDefense4 0", [&](GameState& g) { DefausseDefense4(g, zero); }},
        {"DefausseDefense4 1", [&](GameState& g) { DefausseDefense4(g, un); }},
        {"Charge4", Charge4}, {"DefausseBasse4", DefausseBasse4},
    };
    // Each action starts from no card chosen and the entry suit, so a card written by one action
    // is never blamed on the next, and an action that chooses nothing (card 0) is never counted.
    for (auto& a : actions) {
        g.icartchoisie = 0;
        g.icouldemandee = sauve;
        a.f(g);
        if (g.icartchoisie != 0 && !EnMain(g, g.icartchoisie)) ++horsMain[a.n];
    }
    g.icouldemandee = sauve;
    g.icartchoisie = 0;
}

// The lead and follow trees for this sweep: the trick state as the real
// trees set it, then everything.
void Lead(Moteur4& m)
{
    // Zeroed so that no value left from the previous trick reaches the calls made during a lead.
    m.g.irangmaitre = m.g.ijmaitre = m.g.irelmaitre = 0;
    Tout(m.g);
}
void Follow(Moteur4& m)
{
    EtatPli4(m, Lead);
    Tout(m.g);
}

TEST(DefenderPlays, NeverACardOutsideTheHand)
{
    // The globals outlive a single test, so they are reset before the deals.
    horsMain.clear();
    decisions = 0;
    // Seeds 1 to 150, each giving a fresh DealDriver whose deal depends on its seed.
    for (int graine = 1; graine <= 150; ++graine) {
        DealDriver d(static_cast<std::uint64_t>(graine));
        // With both trees replaced, every defender lead and follow in the deal goes through Lead
        // or Follow.
        d.moteur4->arbres.EnTeteDefense = Lead;
        d.moteur4->arbres.FournitDefense = Follow;
        // The options cycle with the seed: seed 5 gives 5 % 4 + 1 = 2 and 5 % 3 - 1 = 1, so {2, 0,
        // 1, 0}; over the seeds the third value takes -1, 0 and 1.
        RegleOptions(d.g, {static_cast<i16>(graine % 4 + 1), 0, static_cast<i16>(graine % 3 - 1), 0});
        d.garderTrace = false;
        d.JoueDonne();
    }
    EXPECT_GT(decisions, 5000);
    // One failure per offending action, carrying its count, so every bad action is reported in a
    // single run instead of stopping at the first.
    for (const auto& [nom, n] : horsMain) ADD_FAILURE() << nom << " named a card outside the hand " << n << " times";
}

} // namespace
} // namespace belvorix::testing
