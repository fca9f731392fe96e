// The five-player trees over many random deals: every card action at every
// decision stays inside the hand, and whole deals played by the trees keep
// every card legal, every player's knowledge true and every leaf within the
// misses its rule allows.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine5/predicates.h"
#include "engine5/trees.h"
#include "state/card_rules.h"
#include "state/flow.h"
#include "state/pack.h"
#include "tests/support/knowledge_oracle5.h"
#include "tests/support/table5.h"

namespace belvorix::testing::cinq {
namespace {

// Card 0 never matches, so an action that chose nothing fails this check where a hand card is
// required.
bool EnMain(const GameState& g, i16 carte)
{
    // Fifteen slots per hand in five-player deals.
    for (int k = 1; k <= 15; ++k)
        if (carte > 0 && g.tmains(g.ijoueur, k) == carte) return true;
    return false;
}

// The taker's tree is used only when the seat to play is the taker; every other seat, partner
// included, uses the defence tree.
void Choisit(Moteur5& m)
{
    if (m.g.ijoueur == m.g.ipreneur)
        JouePreneur5(m);
    else
        JoueDefense5(m);
}

using Action = std::function<void(GameState&)>;

// Each entry runs one leaf action on the state; mode variants are added below under one shared
// name, so counts and messages for them are per mode but labelled alike.
std::vector<std::pair<std::string, Action>> Actions()
{
    std::vector<std::pair<std::string, Action>> a = {
        {"EntamePlusHaute5", EntamePlusHaute5},
        {"JouePlusHaute5", JouePlusHaute5},
        {"JoueHauteDemandee5", JoueHauteDemandee5},
        {"JoueBasseDemandee5", JoueBasseDemandee5},
        {"JoueHauteCouleur5", JoueHauteCouleur5},
        {"CoupeJuste5", CoupeJuste5},
        {"JoueRangMaitres5", JoueRangMaitres5},
        {"JoueBasAtout5", JoueBasAtout5},
        {"JoueAtoutMoyen5", JoueAtoutMoyen5},
        {"FournitPetiteGagnante5", FournitPetiteGagnante5},
        {"CoupeSelonPosition5", CoupeSelonPosition5},
        {"OuvreSelonHonneurs5", OuvreSelonHonneurs5},
        {"OuvreSelonCoupesAllies5", OuvreSelonCoupesAllies5},
        {"OuvreLongue5", OuvreLongue5},
        {"OuvreCouleurAppelee5", OuvreCouleurAppelee5},
        {"OuvreContrePreneur5", OuvreContrePreneur5},
        {"OuvreHonneurPreneur5", OuvreHonneurPreneur5},
        {"EntameAtout5", EntameAtout5},
        {"EntameAtoutCodes5", EntameAtoutCodes5},
        {"Charge5", Charge5},
        {"DefausseBasse5", DefausseBasse5},
        // The tree plays these two only to a seat that holds the card.
        {"JoueExcuse5", [](GameState& g) { if (TientExcuse5(g)) JoueExcuse5(g); }},
        {"JouePetit5", [](GameState& g) { if (TientPetit5(g)) JouePetit5(g); }},
    };
    for (i16 mode : {0, 1}) a.push_back({"CoupeFenetre5", [mode](GameState& g) { CoupeFenetre5(g, mode); }});
    for (i16 mode : {-1, 0, 1}) a.push_back({"EntameCouleur5", [mode](GameState& g) { EntameCouleur5(g, mode); }});
    for (i16 mode : {0, 1, 2}) a.push_back({"OuvreCouleur5", [mode](GameState& g) { OuvreCouleur5(g, mode); }});
    return a;
}

// Every leaf is run at every decision of random deals, so each must either choose nothing or
// choose a card of the hand.
TEST(Arbres5Hasard, EveryActionAtEveryDecisionStaysInTheHand)
{
    const auto actions = Actions();
    std::vector<int> trouvees(actions.size(), 0);
    const i16 contrats[] = {Prise, Garde, GardeSans, GardeContre};
    for (std::uint32_t graine = 1; graine <= 240; ++graine) {
        SCOPED_TRACE(graine);
        Table5 t;
        GameState& g = t.g;
        // A distinct, reproducible generator per seed drives the random legal plays.
        std::mt19937 rng(graine * 104729u);
        // Level cycles 1 to 4 and aggressiveness -1 to 1; the option switch is on only at levels 3
        // and 4.
        g.iniveau = static_cast<i16>(1 + graine % 4);
        g.iagressivite = static_cast<i16>(graine % 3) - 1;
        g.ioption2 = g.iniveau >= 3 ? 2 : 0;
        DonneAuHasard5(g, graine, static_cast<i16>(1 + graine % 5), contrats[graine % 4],
                       static_cast<i16>(1 + graine / 5 % 4));
        CommenceJeu5(g, t.m.connaissance, static_cast<i16>(1 + (graine + 1) % 5));
        // Fifteen tricks of five cards.
        for (int n = 0; n < 75; ++n) {
            // The card choice seats the deciding player and reads the trick;
            // then every action runs from nothing chosen.
            Choisit(t.m);
            ASSERT_TRUE(EnMain(g, g.icartchoisie)) << "trick " << g.ipli;
            for (std::size_t a = 0; a < actions.size(); ++a) {
                // Resetting before each action makes a zero afterwards mean that action declined,
                // not that the tree's earlier choice leaked through.
                g.icartchoisie = 0;
                actions[a].second(g);
                ASSERT_TRUE(g.icartchoisie == 0 || EnMain(g, g.icartchoisie))
                    << actions[a].first << " chose " << g.icartchoisie << " at trick " << g.ipli;
                trouvees[a] += g.icartchoisie != 0;
            }
            // Random legal play reaches positions the trees would avoid.
            JoueCarte5(g, t.m.connaissance, CarteLegaleAuHasard5(g, rng));
        }
    }
    // Across all 240 deals every action and mode must have chosen a card at least once.
    for (std::size_t a = 0; a < actions.size(); ++a) EXPECT_GT(trouvees[a], 0) << actions[a].first << " never chose";
}

// Whole deals in the order the game flow calls the engine, every seat
// playing the trees' card; the knowledge oracle after every event.
TEST(Arbres5Hasard, WholeDealsByTheTreesAreLegalAndKnowledgeStaysTrue)
{
    // One table is reused across deals, so its knowledge, leaves and scores accumulate; the fixed
    // seed makes the run repeatable.
    Table5 t;
    GameState& g = t.g;
    g.rng.Seed(77);
    int jouees = 0, apresExcuse = 0;
    // n counts every deal, redeals included, while only completed deals reach 300.
    for (int n = 0; jouees < 300; ++n) {
        SCOPED_TRACE(n);
        g.iniveau = static_cast<i16>(1 + n % 4);
        const i16 interrupteur = g.iniveau >= 3 ? 2 : 0;
        g.ioption1 = g.ioption2 = g.ioption3 = g.ioption4 = interrupteur;
        g.iagressivite = static_cast<i16>(n / 4 % 3 - 1);
        CoupeJeu(g);
        i16 petitSeul = 0;
        Distribue5(t.m, petitSeul);
        // A lone petit cancels the deal: cards are gathered, the dealer moves on and nothing is
        // counted.
        if (petitSeul == 1) {
            g.ipreneur = 0;
            RamasseCartes5(t.m);
            DonneurSuivant(g);
            continue;
        }
        RemiseEncheres(g);
        // The seat advances only between bids, so after the fifth bid it is left on the last
        // bidder.
        for (int k = 1; k <= 5; ++k) {
            i16 bouts = 0, points = 0;
            Enchere5(t.m, bouts, points, g.ienchere, 0);
            EnregistreEnchere(g, g.ienchere);
            if (k < 5) g.ijoueur = SiegeSuivant(g, g.ijoueur);
        }
        if (g.ipreneur == 0) {
            DonneurSuivant(g);
            RamasseCartes5(t.m);
            continue;
        }
        i16 couleur = 0;
        AppelRoi5(t.m, couleur);
        g.iroiappele = static_cast<i16>(14 * couleur);
        ChercheAppele5(g);
        // Up to garde the taker takes the dog and discards; above it the dog itself serves as the
        // discard.
        if (g.icontrat <= Garde) {
            Ecart5(t.m);
            NouvelleMainPreneur(g);
        } else {
            ChienCommeEcart(g);
        }
        PreparationJeu(g);
        Bilan5(t.m, 0);
        auto fautes = VerifieConnaissance5(g);
        // The message is built only when the assertion fails, so front() is never read on an empty
        // list.
        ASSERT_TRUE(fautes.empty()) << fautes.front();

        auto choisit = [&] {
            // Counts decisions made second in a trick led by the Excuse, a case checked below to
            // have occurred.
            apresExcuse += g.iposition == 2 && g.tplis(1, g.ipli) == kExcuse;
            Choisit(t.m);
            ASSERT_TRUE(EnMain(g, g.icartchoisie)) << "trick " << g.ipli;
        };
        choisit();
        for (;;) {
            // The first trick: a seat may show a handful, then chooses again.
            if (g.ipli == 1 && MontrePoigneeSiPossible5(g, t.m.connaissance)) {
                fautes = VerifieConnaissance5(g);
                ASSERT_TRUE(fautes.empty()) << "handful: " << fautes.front();
                choisit();
            }
            i16 carte = g.icartchoisie;
            i16 ok = 0;
            // CarteValide is expected to leave a legal card as it is, so any change means the tree
            // chose an illegal card.
            CarteValide(g, carte, ok);
            ASSERT_EQ(carte, g.icartchoisie) << "an illegal card at trick " << g.ipli;
            Bilan5(t.m, carte);
            fautes = VerifieConnaissance5(g, carte);
            ASSERT_TRUE(fautes.empty()) << "trick " << g.ipli << ": " << fautes.front();
            PoseCarte(g, carte);
            // A position up to 5 means the trick is still open; past it the trick is complete and
            // is closed by FinPli5.
            if (g.iposition <= 5) {
                g.ijoueur = SiegeSuivant(g, g.ijoueur);
                choisit();
                continue;
            }
            FinPli5(t.m);
            ++g.ipli;
            if (g.ipli > 15) break;
            OuvrePli(g);
            choisit();
        }
        ++jouees;
        RamasseCartes5(t.m);
        MarqueDonne5(t.m, 1);
        DonneurSuivant(g);
        ++g.nbdonnes;
    }
    EXPECT_EQ(t.m.connaissance.contradictions, 0);
    EXPECT_GT(apresExcuse, 0) << "no seat ever played second to an Excuse lead";
    int feuilles = 0;
    // Each leaf's tally of decisions left without a card or with a card outside the hand must stay
    // at zero.
    for (const Feuilles::Compte& f : t.m.feuilles.Table()) {
        ++feuilles;
        EXPECT_EQ(f.Fautes(), 0) << f.label << ": " << f.sansCarte << " without a card, " << f.horsMain
                                 << " outside the hand";
    }
    EXPECT_GT(feuilles, 100);
}

} // namespace
} // namespace belvorix::testing::cinq
