// Every test and every play of the three-player defence, asked at every
// defender's decision of whole deals played by the engine: no read outside
// the tables, and no play names a card that is not in the hand, whatever the
// position. The trees then choose the card actually played.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "engine3/defender.h"
#include "engine3/predicates.h"
#include "state/card_rules.h"
#include "state/flow.h"
#include "state/handful.h"
#include "state/pack.h"
#include "tests/support/table3.h"

namespace belvorix::testing::trois {
namespace {

// Counts, for each play's name, how often it chose a card that is not in the hand; each play's
// total is reported as one failure after all the deals.
std::map<std::string, int> horsMain;
// The number of defender decisions swept; the test requires more than 10000 so that the sweep has
// real coverage.
int decisions = 0;

// Looks through the 24 hand slots of the seat to play. A card of 0, meaning nothing chosen, is
// never found.
bool EnMain(const GameState& g, i16 c)
{
    for (int k = 1; k <= 24; ++k)
        if (c > 0 && g.tmains(g.ijoueur, k) == c) return true;
    return false;
}

// Asks every test (each suit chooser from the suit recorded on entry) and
// every play (each from no card chosen), then leaves the state as it was.
void Tout(GameState& g)
{
    ++decisions;
    // The suit asked on entry is kept so that it can be restored before each chooser and each
    // play; this stops one call's change to it from reaching the next call.
    const i16 suit = g.icouldemandee;
    bool (*tests[])(const GameState&) = {
        PreneurAEntameAtout3, PetitSelonEntameur3, VoisinSurcoupe3, ATroisAtouts3, APlusDeDouzeAtouts3,
        PartenaireAEntameAtout3, PartenaireACoupe3, PartenaireAtoutPlusHaut3, PartenaireASignale3,
        AtoutsPartenairesContrePreneur3, PetitSignale3, ExcuseDejaJouee3, PreneurAAtouts3, PreneurAtoutsPeuMaitres3,
        AtoutsMaitresDominent3, AtoutsMaitresContrePreneur3, MaitresSelonAgressivite3, AtoutsAgressifs3,
        PreneurPeutAvoirPetit3, PetitPresumePreneur3, LongueurAtoutDefense3, AtoutsContrePorteurPetit3,
        PetitChezSuivants3, PetitChezVoisinPrenable3, ChassePetit3, ExcuseEtCoupes3, PreneurImbattable3,
        FinDeDonneSure3, ACoupeFranche3, ADoubleton3, ASingleton3, CoupeFrancheContrePreneur3, DemandeeFinie3,
        HautDansDemandee3, BasDemandeeHonneur3, PreneurEntame3, PartenaireTientDemandee3, SuivantsBattentMaitre3,
        PartenairesSurcoupentPreneur3, CouleurPourPartenaires3, HonneursDemandee3, PreneurNeFournitPas3,
        DecisionSelonChien3, CouleurPreneurSure3, CouleursTenues3, SeulAPrendre3, CouleurPourCoupePartenaire3,
        CouleurPetitConnu3, SuivantsSurcoupentMaitre3, AtoutsSuivantsHauts3, SuivantsBattentDemandee3,
        PetiteCarteGagnante3, CartesPreneurEnTrop3, TestPorteurPetit3, AtoutsHauts3, HonneursDemandeeTrois3,
        PreneurACoupe3, PreneurTientExcuse3, PreneurJoueApres3, AtoutsPreneurContreMiens3, PreneurAtoutPlusHaut3,
        PreneurMaitreDuPli3, PreneurNAQueAtouts3, PreneurSurcoupe3, PreneurBatDemandee3, ExcuseOuPoints3,
        PreneurPlusDAtouts3, HonneursTenusDemandee3, HonneurChezSuivant3, AtoutsDehorsPreneur3, PartenaireAAtouts3,
        PeuDAtoutsSurs3, LongueurDemandee3, GagneCourseAtout3, CouperMaintenant3, AtoutsContrePreneur3,
        SansAtoutDecision3, PartenairesCoupent3, GarderAtouts3, TenueDemandee3, CartesPlusHautesDehors3};
    // The answers are discarded; each test only has to run on every position the deals reach.
    for (auto t : tests) (void)t(g);
    const i16 zero = 0, un = 1;
    (void)CouleurCoupePartenaires3(g, zero);
    (void)CouleurCoupePartenaires3(g, un);
    // Each suit chooser starts again from the recorded suit, not from whatever suit the previous
    // chooser left.
    for (auto choisit : {ChoisitCouleurMaitre3, ChoisitCouleurPlusMaitres3, ChoisitCouleurCourte3,
                         ChoisitCouleurSansMaitre3}) {
        g.icouldemandee = suit;
        (void)choisit(g);
    }
    // Every play but those that name their one card (the Excuse, the petit,
    // the 21), which the trees reach only holding it.
    struct Jeu {
        const char* nom;
        std::function<void(GameState&)> joue;
    };
    // Each entry is named, with its argument where there is one, so that a card outside the hand
    // is tallied under the exact call that produced it.
    const Jeu jeux[] = {
        {"HauteurFourniture3 0", [&](GameState& s) { HauteurFourniture3(s, zero); }},
        {"HauteurFourniture3 1", [&](GameState& s) { HauteurFourniture3(s, un); }},
        {"FournitMoyenneOuBasse3", FournitMoyenneOuBasse3}, {"FournitDeuxiemeGagnante3", FournitDeuxiemeGagnante3},
        {"FournitSelonHonneurs3", FournitSelonHonneurs3}, {"FournitCarteVoisine3", FournitCarteVoisine3},
        {"JoueBasHonneurDemandee3", JoueBasHonneurDemandee3}, {"JoueHauteDemandeeDefense3", JoueHauteDemandeeDefense3},
        {"FournitGagnanteDefense3", FournitGagnanteDefense3}, {"CoupeJusteDefense3", CoupeJusteDefense3},
        {"FournitBasseGagnante3", FournitBasseGagnante3}, {"JouePetiteDemandee3", JouePetiteDemandee3},
        {"JoueAtoutHaut3", JoueAtoutHaut3}, {"JoueAtoutBasOuPetit3", JoueAtoutBasOuPetit3},
        {"JoueAtoutMilieuDefense3", JoueAtoutMilieuDefense3}, {"EntameAtoutParite3", EntameAtoutParite3},
        {"EntameAtoutCodes3", EntameAtoutCodes3}, {"RelanceAtout3", RelanceAtout3},
        {"CoupeConnaissance3", CoupeConnaissance3},
        {"EntameParDefaut3 0", [&](GameState& s) { EntameParDefaut3(s, zero); }},
        {"EntameCouleur3 0", [&](GameState& s) { EntameCouleur3(s, zero); }},
        {"EntameCouleur3 1", [&](GameState& s) { EntameCouleur3(s, un); }},
        {"EntamePetite3", EntamePetite3}, {"JoueHauteCouleurMaitresse3", JoueHauteCouleurMaitresse3},
        {"JoueHauteCouleur3", JoueHauteCouleur3}, {"FournitSelonLongueur3", FournitSelonLongueur3},
        {"EntameSingleton3", EntameSingleton3}, {"EntameRoiSecond3", EntameRoiSecond3},
        {"EntameCoupePreneur3", EntameCoupePreneur3}, {"EntameCouleurFaible3", EntameCouleurFaible3},
        {"EntameChoixCouleur3", EntameChoixCouleur3},
        {"EntamePourCoupePartenaire3 0", [&](GameState& s) { EntamePourCoupePartenaire3(s, zero); }},
        {"EntamePourCoupePartenaire3 1", [&](GameState& s) { EntamePourCoupePartenaire3(s, un); }},
        {"EntameCouleurPoints3", EntameCouleurPoints3},
        {"DefausseDefense3 0", [&](GameState& s) { DefausseDefense3(s, zero); }},
        {"DefausseDefense3 1", [&](GameState& s) { DefausseDefense3(s, un); }},
        {"Charge3", Charge3}, {"DefausseBasse3", DefausseBasse3},
    };
    for (const Jeu& j : jeux) {
        // Clearing the choice first means a play that picks nothing leaves 0 and is not counted;
        // only a nonzero card missing from the hand counts.
        g.icartchoisie = 0;
        g.icouldemandee = suit;
        j.joue(g);
        if (g.icartchoisie != 0 && !EnMain(g, g.icartchoisie)) ++horsMain[j.nom];
    }
    // Restores the suit and clears the choice, so the real tree that runs after the sweep starts
    // from the same state it would have had without the sweep.
    g.icouldemandee = suit;
    g.icartchoisie = 0;
}

// The defenders' trees for the sweep: everything is asked on the trick state
// the trees see, then the real tree chooses.
void Entame(Moteur3& m)
{
    // On a lead the trick holds no card, so these master fields are zeroed before the sweep reads
    // them, to keep values from the last trick out.
    m.g.irangmaitre = m.g.ijmaitre = m.g.irelmaitre = 0;
    Tout(m.g);
    EnTeteDefense3(m);
}
void Suit(Moteur3& m)
{
    // The trick state is computed first, so that the sweep reads the same state the follow tree
    // will read.
    EtatPliDefense3(m, nullptr);
    Tout(m.g);
    FournitDefense3(m);
}

// The card of the seat to play; on the first trick the seat is asked about
// a handful right after, and chooses again once it is shown.
void Joue(Moteur3& m)
{
    GameState& g = m.g;
    auto choisit = [&] {
        if (g.ijoueur == g.ipreneur)
            JouePreneur3(m);
        else
            JoueDefense3(m);
    };
    choisit();
    // Handfuls are asked about only on the first trick.
    if (g.ipli != 1) return;
    i16 niveau = 0;
    DemandePoignee(g, niveau, 0);
    // A level below 1 means no handful is shown. Otherwise the handful is recorded and passed to
    // the knowledge with -1, and the seat chooses again because what it knows has changed.
    if (niveau < 1) return;
    PreparePoignee(g, 1);
    EnregistrePoignee(g);
    Bilan3(m, -1);
    choisit();
}

TEST(DefenseBalayage3, EveryTestAndPlayAtEveryDefendersDecision)
{
    horsMain.clear();
    decisions = 0;
    Table3 t;
    GameState& g = t.g;
    Moteur3& m = t.m;
    // Swapping in these trees makes every defender's lead and follow run the full sweep before the
    // real tree picks the card.
    m.arbres.EnTeteDefense = Entame;
    m.arbres.FournitDefense = Suit;
    // A fixed seed makes the same deals, and so the same failures, come back on every run.
    g.rng.Seed(7);
    for (int k = 1; k <= 78; ++k) g.tpaquet(k) = static_cast<i16>(k);
    int jouees = 0;
    // Only deals that are actually played count toward the 240; redeals and all-pass deals go on
    // to the next dealer without counting.
    for (int donne = 0; jouees < 240; ++donne) {
        // The level cycles through 1 to 4, the options are 2 from level 3 up, and the
        // aggressiveness cycles through -1, 0, 1; for example, deal 5 gives level 2, options 0 and
        // aggressiveness 1.
        g.iniveau = static_cast<i16>(donne % 4 + 1);
        g.ioption1 = g.ioption2 = g.ioption3 = g.ioption4 = g.iniveau >= 3 ? 2 : 0;
        g.iagressivite = static_cast<i16>(donne % 3 - 1);
        CoupeJeu(g);
        i16 petitSeul = 0;
        Distribue3(m, petitSeul);
        // A deal flagged petitSeul by the deal is gathered without bidding and dealt again by the
        // next dealer.
        if (petitSeul) {
            g.ipreneur = 0;
            RamasseCartes3(m);
            DonneurSuivant(g);
            continue;
        }
        RemiseEncheres(g);
        // Three bids, one per seat. The seat moves on only between bids, but the position advances
        // after each one.
        for (int n = 1; n <= 3; ++n) {
            i16 bouts = 0, points = 0;
            Enchere3(m, bouts, points, g.ienchere, 0);
            EnregistreEnchere(g, g.ienchere);
            if (n < 3) g.ijoueur = SiegeSuivant(g, g.ijoueur);
            ++g.iposition;
        }
        if (g.ipreneur == 0) {
            RamasseCartes3(m);
            DonneurSuivant(g);
            continue;
        }
        ++jouees;
        // Contracts up to Garde take the dog and discard. Stronger contracts use the dog itself as
        // the discard.
        if (g.icontrat <= Garde) {
            Ecart3(m);
            NouvelleMainPreneur(g);
        } else {
            ChienCommeEcart(g);
        }
        PreparationJeu(g);
        Bilan3(m, 0);
        Joue(m);
        for (;;) {
            i16 carte = g.icartchoisie;
            i16 ok = 0;
            // A card the rules reject is swapped for a fallback card, so the deal always finishes
            // even when a tree names an illegal card.
            CarteValide(g, carte, ok);
            if (ok == 0) CarteSecours(g, carte);
            Bilan3(m, carte);
            PoseCarte(g, carte);
            // While the trick is still open, the next seat plays. Otherwise the trick is closed,
            // and play stops after the last of ncartes tricks.
            if (g.iposition <= 3) {
                g.ijoueur = SiegeSuivant(g, g.ijoueur);
                Joue(m);
                continue;
            }
            FinPli3(m);
            ++g.ipli;
            if (g.ipli > g.ncartes) break;
            OuvrePli(g);
            Joue(m);
        }
        RamasseCartes3(m);
        MarqueDonne3(m, 0);
        DonneurSuivant(g);
    }
    EXPECT_GT(decisions, 10000);
    // Each play that ever named a card outside the hand adds one failure giving its name and
    // count.
    for (const auto& [nom, n] : horsMain) ADD_FAILURE() << nom << " named a card outside the hand " << n << " times";
}

} // namespace
} // namespace belvorix::testing::trois
