// Many whole five-player deals through the driver, every event checked
// against the oracles of deal_checks, written apart from the engine: the
// cards dealt, the bids, the discard, the handfuls, the legality of each
// card, the winner of each trick, the points and scores of each deal, the
// pack between deals, and what every player knows of the cards after each
// knowledge update. BELVORIX_DEALS sets how many played deals (2000 by
// default). The leaves of the trees are counted as in the four-player run.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/deal_checks.h"
#include "tests/support/deal_driver.h"
#include "tests/support/knowledge_oracle5.h"

namespace belvorix::testing {
namespace {

TEST(RandomDeals5, EveryEventKeepsTheRules)
{
    const int voulues = NombreDeDonnes();
    const std::vector<OptionsJeu> options = JeuxDOptions();
    int jouees = 0, dealt = 0, annulees = 0, passees = 0, poignees = 0, plis = 0;
    Tab<int, 4> contrats;
    Feuillage feuillage;
    for (std::uint64_t graine = 1; jouees < voulues; ++graine) {
        DealDriver d(graine, 5);
        d.garderTrace = false;
        MelangePaquet(d.g, graine);
        d.g.idonneur = static_cast<i16>(graine % 5 + 1);
        VerificateurDonne v;
        v.contradictions = [&d] { return d.moteur5->connaissance.contradictions; };
        // What the five observers know, against the real hands.
        v.connaissance = [](const GameState& g, i16 enCours) { return VerifieConnaissance5(g, enCours); };
        v.montreToujours = true;
        d.controle = std::ref(v);
        for (int n = 0; n < 50 && jouees < voulues; ++n, ++dealt) {
            RegleOptions(d.g, options[dealt % options.size()]);
            const ResultatDonne r = d.JoueDonne();
            if (r.issue == Issue::Annulee) ++annulees;
            if (r.issue == Issue::TousPasse) ++passees;
            if (r.issue == Issue::Jouee) {
                ++jouees;
                ++contrats(r.contrat);
                d.DonneSuivante();
            }
            if (::testing::Test::HasFailure()) {
                ADD_FAILURE() << "seed " << graine << ", deal " << n;
                return;
            }
        }
        feuillage.Ajoute(d.moteur5->feuilles);
        EXPECT_EQ(d.secoursSiege3, 0);
        EXPECT_EQ(d.remplacements, 0);
        poignees += v.poignees;
        plis += v.plisVus;
    }
    EXPECT_EQ(plis, 15 * voulues);
    // Garde contre is too rare to be sure to turn up; the others always do.
    if (voulues >= 2000) {
        for (int c = 1; c <= 3; ++c) EXPECT_GT(contrats(c), 0) << "contract " << c;
    }
    std::printf("[ deals ] %d played, %d dealt, %d lone petit, %d passed; prise %d, garde %d, garde sans %d, "
                "garde contre %d; %d handfuls\n",
                jouees, dealt, annulees, passees, contrats(1), contrats(2), contrats(3), contrats(4), poignees);
    feuillage.Rapporte();
}

std::vector<std::string> Trace(std::uint64_t graine, bool couper, int donnes)
{
    DealDriver d(graine, 5);
    d.couper = couper;
    MelangePaquet(d.g, 3);
    d.g.idonneur = 2;
    std::vector<std::string> trace;
    for (int n = 0; n < donnes; ++n) {
        RegleOptions(d.g, {static_cast<i16>(n % 4 + 1), static_cast<i16>(n % 3 - 1), static_cast<i16>(n % 2), 0});
        if (d.JoueDonne().issue == Issue::Jouee) d.DonneSuivante();
        trace.insert(trace.end(), d.trace.begin(), d.trace.end());
    }
    return trace;
}

TEST(RandomDeals5, TheSamePackDealerAndOptionsGiveTheSameDeal)
{
    // The same seed cuts the same way.
    EXPECT_EQ(Trace(11, true, 20), Trace(11, true, 20));
    // Without the cut the generator plays no part at all.
    const std::vector<std::string> a = Trace(5, false, 6);
    EXPECT_EQ(a, Trace(99, false, 6));
    EXPECT_GT(a.size(), 6u * 5);
}

} // namespace
} // namespace belvorix::testing
