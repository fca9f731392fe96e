#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <random>
#include <vector>

#include "engine5/knowledge.h"
#include "engine5/knowledge_detail.h"
#include "state/cards.h"
#include "tests/support/knowledge_oracle5.h"

using namespace belvorix;
using namespace belvorix::testing;

namespace {

constexpr i16 At(int t) { return static_cast<i16>(57 + t); }
constexpr i16 Pi(int r) { return static_cast<i16>(r); }
constexpr i16 Co(int r) { return static_cast<i16>(14 + r); }
constexpr i16 Tr(int r) { return static_cast<i16>(28 + r); }
constexpr i16 Ca(int r) { return static_cast<i16>(42 + r); }

using Mains = std::array<std::vector<i16>, 6>;

// A five-player deal as the flow leaves it at the start of play. The given
// cards go where they are put; the rest fill the hands in seat order, trumps
// first, then the dog. The seats in sansAtout (a bit per seat) get no trump
// beyond theirs. With prise or garde the dog cards not discarded join the
// taker's hand. The king of suit roi is called.
void DonneFixe(GameState& g, i16 preneur, i16 contrat, i16 roi, Mains mains, std::vector<i16> chien = {},
               std::vector<i16> ecart = {}, int sansAtout = 0)
{
    FixeGeometrie(g, 5);
    g.ipreneur = preneur;
    g.icontrat = contrat;
    const bool vu = contrat == Prise || contrat == Garde;
    std::array<bool, 79> pris{};
    for (const auto& m : mains)
        for (i16 c : m) pris[c] = true;
    for (i16 c : chien) pris[c] = true;
    for (i16 c : ecart) pris[c] = true;
    if (vu)
        for (i16 c : chien)
            if (std::find(ecart.begin(), ecart.end(), c) == ecart.end()) mains[preneur].push_back(c);
    for (int c = 78; c >= 1; --c) {
        if (pris[c] || c < kExcuse) continue;
        int s = 1;
        while (s <= 5 && (mains[s].size() >= 15 || (sansAtout & (1 << s)) != 0)) ++s;
        (s <= 5 ? mains[s] : chien).push_back(static_cast<i16>(c));
    }
    for (int c = 1; c < kExcuse; ++c) {
        if (pris[c]) continue;
        int s = 1;
        while (s <= 5 && mains[s].size() >= 15) ++s;
        (s <= 5 ? mains[s] : chien).push_back(static_cast<i16>(c));
    }
    if (!vu) ecart = chien;
    ASSERT_EQ(chien.size(), 3u);
    ASSERT_EQ(ecart.size(), 3u);
    auto decroissant = [](std::vector<i16>& v) { std::sort(v.begin(), v.end(), std::greater<i16>()); };
    decroissant(chien);
    decroissant(ecart);
    for (int i = 1; i <= 3; ++i) {
        g.tchien(i) = chien[i - 1];
        g.tecart(i) = g.tecartsauve(i) = ecart[i - 1];
    }
    g.iroiappele = static_cast<i16>(14 * roi);
    g.iappele = preneur;
    g.iappeleconnu = 0;
    for (int s = 1; s <= 5; ++s) {
        ASSERT_EQ(mains[s].size(), 15u) << "seat " << s;
        decroissant(mains[s]);
        for (int slot = 1; slot <= 15; ++slot) {
            g.tmains(s, slot) = mains[s][slot - 1];
            if (mains[s][slot - 1] == g.iroiappele) g.iappele = static_cast<i16>(s);
        }
    }
    if (vu && std::find(chien.begin(), chien.end(), g.iroiappele) != chien.end()) g.iappeleconnu = preneur;
}

// A trick from its first card on, each card checked by the oracle.
void Pli(GameState& g, Connaissance5& k, int pli, i16 ouvreur, std::vector<i16> cartes)
{
    g.ipli = static_cast<i16>(pli);
    g.iposition = 1;
    g.ijoueur = g.iouvreur = g.touvreur(pli) = ouvreur;
    for (i16 c : cartes) {
        JoueCarte5(g, k, c);
        const auto fautes = VerifieConnaissance5(g);
        ASSERT_TRUE(fautes.empty()) << fautes.front();
    }
}

} // namespace

// ---------------------------------------------------------------------------
// Whole deals: random legal play, the oracle after every event.

TEST(Connaissance5Hasard, EveryEventKeepsTheKnowledgeTrueAndSettles)
{
    const i16 contrats[] = {Prise, Garde, GardeSans, GardeContre};
    int donnes = 0, roisAuChien = 0;
    for (std::uint32_t graine = 1; graine <= 120; ++graine) {
        GameState g;
        Connaissance5 k;
        std::mt19937 rng(graine * 7919u);
        g.iniveau = static_cast<i16>(1 + graine % 4);
        const i16 preneur = static_cast<i16>(1 + graine % 5);
        i16 roi = static_cast<i16>(1 + (graine / 4) % 4);
        DonneAuHasard5(g, graine, preneur, contrats[graine % 4], roi);
        // Now and then the king of the dog, when there is one, is called.
        for (int i = 1; i <= 3 && graine % 2 == 0; ++i)
            if (g.tchien(i) < kExcuse && g.tchien(i) % 14 == 0) roi = static_cast<i16>(g.tchien(i) / 14);
        DonneAuHasard5(g, graine, preneur, contrats[graine % 4], roi);
        roisAuChien += g.iappeleconnu != 0;
        CommenceJeu5(g, k, static_cast<i16>(1 + (graine + 2) % 5));
        auto fautes = VerifieConnaissance5(g);
        ASSERT_TRUE(fautes.empty()) << "seed " << graine << ": " << fautes.front();
        for (int n = 0; n < 75; ++n) {
            if (graine % 3 == 0 && MontrePoigneeSiPossible5(g, k)) {
                fautes = VerifieConnaissance5(g);
                ASSERT_TRUE(fautes.empty()) << "seed " << graine << " handful: " << fautes.front();
            }
            const i16 carte = CarteLegaleAuHasard5(g, rng);
            ASSERT_NE(carte, 0) << "seed " << graine;
            EtatDuPli5(g);
            Bilan5(g, k, carte);
            fautes = VerifieConnaissance5(g, carte);
            ASSERT_TRUE(fautes.empty()) << "seed " << graine << " card " << carte << ": " << fautes.front();
            ASSERT_EQ(g.iobs, 4);
            ASSERT_EQ(g.iretente, 0);
            // The rest of the flow's play, without a second update.
            g.tplis(g.iposition, g.ipli) = carte;
            for (int slot = 1; slot <= 15; ++slot)
                if (g.tmains(g.ijoueur, slot) == carte) g.tmains(g.ijoueur, slot) = static_cast<i16>(-carte);
            if (g.iposition < 5) {
                ++g.iposition;
                g.ijoueur = static_cast<i16>(g.ijoueur % 5 + 1);
            } else {
                g.igagnant = g.tgagnant(g.ipli) = GagnantPli5(g);
                if (g.ipli < 15) {
                    ++g.ipli;
                    g.iposition = 1;
                    g.ijoueur = g.iouvreur = g.touvreur(g.ipli) = g.igagnant;
                }
            }
        }
        EXPECT_EQ(k.contradictions, 0) << "seed " << graine;
        for (int o = 0; o <= 4; ++o) EXPECT_EQ(g.nbreste(o, 0), 0);
        ++donnes;
    }
    EXPECT_EQ(donnes, 120);
    EXPECT_GT(roisAuChien, 0) << "no deal had the called king in a shown dog";
}
