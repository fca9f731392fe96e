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

// ---------------------------------------------------------------------------
// Observer frame

struct CadreCas {
    int o;
    i16 suppose;          // iappelesuppose of the observer
    i16 siege, rT;        // his seat, the taker's relative position
    i16 rA;               // irelappele after the frame (-1 kept when none)
    i16 p1, p2, p3;       // irelpart1..3 (9: left as it was)
};

TEST(Cadre5, SeatsEachObserverAndChoosesHisFellowPlayers)
{
    // Taker at seat 2.
    const CadreCas cas[] = {
        {0, 0, 2, 0, -1, 1, 2, 3}, {0, 2, 2, 0, 0, 1, 2, 3}, {0, 4, 2, 0, 2, 1, 3, 4},
        {1, 0, 3, 4, -1, 1, 2, 3}, {1, 3, 3, 4, 0, 1, 2, 3}, {1, 2, 3, 4, 4, 1, 2, 3},
        {1, 5, 3, 4, 2, 1, 3, 9},  {4, 4, 1, 1, 3, 2, 4, 9}, {3, 3, 5, 2, 3, 1, 4, 9},
    };
    for (const CadreCas& c : cas) {
        GameState g;
        g.ipreneur = 2;
        g.iappelesuppose(c.o) = c.suppose;
        g.irelappele(c.o) = -1;
        g.irelpart3 = 9;
        EXPECT_EQ(connaissance5::PlaceObservateur(g, c.o), c.rT);
        const std::string quoi = "observer " + std::to_string(c.o) + " partner " + std::to_string(c.suppose);
        EXPECT_EQ(g.iobs, c.o) << quoi;
        EXPECT_EQ(g.tordrejeu(0), c.siege) << quoi;
        EXPECT_EQ(g.tordrejeu(4), (c.siege + 3) % 5 + 1) << quoi;
        EXPECT_EQ(g.irelpreneur, c.rT) << quoi;
        EXPECT_EQ(g.irelappele(c.o), c.rA) << quoi;
        EXPECT_EQ(g.irelpart1, c.p1) << quoi;
        EXPECT_EQ(g.irelpart2, c.p2) << quoi;
        EXPECT_EQ(g.irelpart3, c.p3) << quoi;
    }
}

// ---------------------------------------------------------------------------
// Start of play

// Taker seat 2, hearts called, the king of hearts with seat 4. The dog: the
// king and queen of spades and trump 5; the taker discards trump 5 (shown)
// and two low clubs.
void DonneDebut(GameState& g, i16 contrat)
{
    const bool vu = contrat == Prise || contrat == Garde;
    Mains m;
    m[4] = {Co(14)};
    if (!vu) m[2] = {Tr(2), Tr(3)};
    DonneFixe(g, 2, contrat, Coeur, m, {Pi(14), Pi(12), At(5)}, vu ? std::vector<i16>{At(5), Tr(2), Tr(3)}
                                                                   : std::vector<i16>{});
}

struct DebutCas {
    i16 contrat;
    int o;
    i16 carte;
    i16 lieu, masque, masqueP;
};

TEST(Debut5, PlacesTheDogAndTheDiscardAsEachObserverSawThem)
{
    // Observer 1 is seat 3 (taker at 4), 2 is seat 4 (taker at 3).
    const DebutCas cas[] = {
        {Garde, 0, Tr(2), 20, -1, -1},  {Garde, 0, At(5), 20, -1, -1}, {Garde, 1, Pi(14), -4, -1, -1},
        {Garde, 1, Pi(12), 0, 7, 7},    {Garde, 2, Pi(12), 0, 11, 11}, {Garde, 1, At(5), 20, -1, -1},
        {Prise, 3, Tr(3), 0, 0, 0},     {GardeSans, 0, Pi(12), 0, 0, 0}, {GardeSans, 1, Pi(14), 0, 0, 0},
        {GardeContre, 2, At(5), 0, 0, 0},
    };
    for (const DebutCas& c : cas) {
        GameState g;
        Connaissance5 k;
        DonneDebut(g, c.contrat);
        Bilan5(g, k, 0);
        int s = 0, i = 0;
        connaissance5::IndiceCarte(c.carte, s, i);
        const bool atout = s == 5;
        const std::string quoi = "contract " + std::to_string(c.contrat) + " observer " + std::to_string(c.o) +
                                 " card " + std::to_string(c.carte);
        EXPECT_EQ(atout ? g.IAT(c.o, i) : g.ict(c.o, s, i), c.lieu) << quoi;
        EXPECT_EQ(atout ? g.INAT(c.o, i) : g.inct(c.o, s, i), c.masque) << quoi;
        EXPECT_EQ(atout ? g.IPNAT(c.o, i) : g.ipnct(c.o, s, i), c.masqueP) << quoi;
        const auto fautes = VerifieConnaissance5(g);
        EXPECT_TRUE(fautes.empty()) << quoi << ": " << fautes.front();
        EXPECT_EQ(k.contradictions, 0);
        // The discarded trump counts once for everybody who saw it.
        EXPECT_EQ(g.NAT(c.o), c.contrat <= Garde ? 1 : 0) << quoi;
        EXPECT_EQ(g.iobs, 4);
        EXPECT_EQ(g.tordrejeu(0), 1);  // observer 4's seat
    }
}

TEST(Debut5, PartnerPresumptionAtTheStart)
{
    // The king with seat 4: he knows, nobody else does, and the scores start at 0.
    {
        GameState g;
        Connaissance5 k;
        DonneDebut(g, Garde);
        for (int o = 0; o <= 4; ++o)
            for (int p = 1; p <= 4; ++p) g.PROBAPP(o, p) = 0.7f;
        Bilan5(g, k, 0);
        for (int o = 0; o <= 4; ++o) {
            const bool porteur = o == 2;
            EXPECT_EQ(g.iappelesuppose(o), porteur ? 4 : 0) << o;
            EXPECT_EQ(g.irelappele(o), porteur ? 0 : -1) << o;
            for (int p = 1; p <= 4; ++p) EXPECT_EQ(g.PROBAPP(o, p), 0.0f);
        }
    }
    // The called king in a shown dog: the taker plays alone, all know it from
    // the first card, and the old scores are left alone.
    for (i16 contrat : {Garde, GardeSans}) {
        GameState g;
        Connaissance5 k;
        DonneFixe(g, 2, contrat, Pique, {}, {Pi(14), Pi(12), At(5)},
                  contrat == Garde ? std::vector<i16>{At(5), Pi(12), Tr(3)} : std::vector<i16>{});
        EXPECT_EQ(g.iappeleconnu, contrat == Garde ? 2 : 0);
        for (int o = 0; o <= 4; ++o) g.PROBAPP(o, 1) = 0.7f;
        Bilan5(g, k, 0);
        for (int o = 0; o <= 4; ++o) {
            const i16 rT = static_cast<i16>(o == 0 ? 0 : 5 - o);
            EXPECT_EQ(g.iappelesuppose(o), contrat == Garde ? 2 : 0) << o;
            EXPECT_EQ(g.irelappele(o), contrat == Garde ? rT : -1) << o;
            EXPECT_EQ(g.PROBAPP(o, 1), contrat == Garde ? 0.7f : 0.0f) << o;
        }
    }
    // A taker holding the called king knows he is alone.
    {
        GameState g;
        Connaissance5 k;
        Mains m;
        m[2] = {Ca(14)};
        DonneFixe(g, 2, Prise, Carreau, m, {Pi(1), Pi(2), Pi(3)}, {Pi(1), Pi(2), Pi(3)});
        Bilan5(g, k, 0);
        EXPECT_EQ(g.iappelesuppose(0), 2);
        EXPECT_EQ(g.irelappele(0), 0);
        EXPECT_EQ(g.irelappele(1), -1);
    }
}

// ---------------------------------------------------------------------------
// Handfuls

TEST(Poignee5, ShownTrumpsPlacedAndAPetitLessHandfulPresumesNoPetit)
{
    for (bool excuse : {false, true}) {
        GameState g;
        Connaissance5 k;
        Mains m;
        // Seat 4 holds trumps 14..21 (and the Excuse when it shows all).
        for (int t = 14; t <= 21; ++t) m[4].push_back(At(t));
        if (excuse) m[4].push_back(At(0));
        DonneFixe(g, 1, GardeSans, Coeur, m, {}, {}, 1 << 4);
        Bilan5(g, k, 0);
        const Tab2<i16, 4, 21> avant = g.IPNAT;
        g.ipli = 1;
        g.ijoueur = 4;
        g.tpoigneedefense.fill(0);
        g.nbpoignee = static_cast<i16>(m[4].size());
        for (size_t i = 0; i < m[4].size(); ++i) g.tpoigneedefense(static_cast<long>(i + 1)) = m[4][m[4].size() - 1 - i];
        if (excuse) {
            for (int i = 1; i < g.nbpoignee; ++i) g.tpoigneedefense(i) = At(22 - i);
            g.tpoigneedefense(g.nbpoignee) = kExcuse;
        }
        Bilan5(g, k, -1);
        const auto fautes = VerifieConnaissance5(g);
        ASSERT_TRUE(fautes.empty()) << fautes.front();
        // Seat 4 is observer 3: his own view learns nothing.
        for (int t = 0; t <= 21; ++t) EXPECT_EQ(g.IPNAT(3, t), avant(3, t));
        // Observer 1 (seat 2) sees seat 4 at relative 2.
        EXPECT_EQ(g.IAT(1, 21), -2);
        EXPECT_EQ(g.IAT(1, 14), -2);
        EXPECT_TRUE(TesteBitIPNAT5(g, 1, 1, 2)) << "no petit shown";
        EXPECT_EQ(TesteBitINAT5(g, 1, 10, 2), excuse) << "all trumps shown only with the Excuse";
        EXPECT_EQ(g.iobs, 4);
    }
}

// ---------------------------------------------------------------------------
// The called king falls

TEST(RoiAppele5, ThePlayerOfTheCalledKingBecomesEveryViewsPartner)
{
    // Taker seat 1, hearts called; the king with seat 3, or the taker's own.
    for (i16 porteur : {i16{3}, i16{1}}) {
        GameState g;
        Connaissance5 k;
        Mains m;
        m[porteur] = {Co(14)};
        for (int s = 1; s <= 5; ++s)
            if (s != porteur) m[s].push_back(Co(static_cast<i16>(s)));
        DonneFixe(g, 1, Garde, Coeur, m, {Pi(1), Pi(2), Pi(3)}, {Pi(1), Pi(2), Pi(3)});
        g.iniveau = 4;
        CommenceJeu5(g, k, porteur);
        const Tab2<float, 4, 4> scores = g.PROBAPP;
        JoueCarte5(g, k, Co(14));
        EXPECT_EQ(g.iappeleconnu, porteur);
        for (int o = 0; o <= 4; ++o) {
            const int siege = (1 - 1 + o) % 5 + 1;
            EXPECT_EQ(g.iappelesuppose(o), porteur) << o;
            EXPECT_EQ(g.irelappele(o), ((porteur - siege) % 5 + 5) % 5) << o;
        }
        // No score moves once the partner is known, whatever follows.
        for (int n = 1; n <= 4; ++n) JoueCarte5(g, k, Co(static_cast<i16>(g.ijoueur)));
        EXPECT_TRUE(g.PROBAPP == scores);
        const auto fautes = VerifieConnaissance5(g);
        EXPECT_TRUE(fautes.empty()) << fautes.front();
    }
}

// ---------------------------------------------------------------------------
// What the rules of play prove

TEST(CarteJouee5, DiscardsAndRuffsBoundTheirPlayers)
{
    // Taker seat 1, hearts called. Seat 2 leads a spade; seat 3 has neither
    // spades nor trumps and throws a club; seat 4 ruffs with the 10; seat 5
    // has only lower trumps and plays the 8; the taker follows.
    GameState g;
    Connaissance5 k;
    Mains m;
    for (int r = 1; r <= 14; ++r) m[3].push_back(Tr(r));
    m[3].push_back(Ca(1));
    m[4] = {At(10), Ca(2)};
    for (int r = 1; r <= 13; ++r) m[4].push_back(Co(r));
    m[5] = {At(8), At(2), Co(14)};
    for (int r = 3; r <= 14; ++r) m[5].push_back(Ca(r));
    m[2] = {Pi(5)};
    m[1] = {Pi(6)};
    DonneFixe(g, 1, GardeSans, Coeur, m, {}, {}, (1 << 3) | (1 << 4) | (1 << 5));
    Bilan5(g, k, 0);
    Pli(g, k, 1, 2, {Pi(5), Tr(4), At(10), At(8), Pi(6)});

    // The taker's view: seats 2..5 at 1..4.
    EXPECT_EQ(g.ncmax(0, Pique, 2), 0);
    EXPECT_EQ(g.NAMAX(0, 2), 0);
    EXPECT_EQ(g.isignalcoul(0, Pique, 2), 2);
    EXPECT_EQ(g.idercoul(0, Pique, 2), -2);
    EXPECT_EQ(g.ideratout(0, 2), -2);
    EXPECT_EQ(g.ncmax(0, Pique, 3), 0);
    EXPECT_EQ(g.ideratout(0, 3), 10);
    EXPECT_EQ(g.isignalcoul(0, Pique, 3), 2);
    EXPECT_EQ(k.tcoupeautre(0, Pique), 2) << "both ruffs";
    EXPECT_EQ(k.tcoupepreneur(0, Pique), 0);
    EXPECT_LE(g.NAMAX(0, 4), 10) << "he could not overtrump";
    EXPECT_EQ(g.nbentamecoul(0, Pique), 1);
    EXPECT_EQ(g.nbentamepreneur(0, Pique), 0);
    // Throwing a club proves there is no petit, in every view, his own too.
    EXPECT_EQ(g.IPETITANNONCE(2, 0), 2);
    EXPECT_EQ(g.IPETITANNONCE(3, 4), 2);
    // Only the taker's view counts ruffs.
    for (int o = 1; o <= 4; ++o) EXPECT_EQ(k.tcoupeautre(o, Pique), 0) << o;
    EXPECT_EQ(g.nbjouecoul(1, Pique), 1) << "observer 1 played one spade himself";
    EXPECT_EQ(g.nbreste(1, 0), 14);
}

// ---------------------------------------------------------------------------
// Partner scores

TEST(ScoresPartenaire5, PetitLedByADefenderMovesOnlyTheViewsWithoutAPresumption)
{
    // Taker seat 1, hearts called, the king with seat 5; seat 3 leads the
    // petit. Either the taker holds the 21, or seat 4 has shown it in a
    // handful of trumps 14..21.
    for (bool preneur21 : {true, false}) {
        GameState g;
        Connaissance5 k;
        Mains m;
        m[5] = {Co(14)};
        m[3] = {At(1)};
        if (preneur21)
            m[1].push_back(At(21));
        else
            for (int t = 14; t <= 21; ++t) m[4].push_back(At(t));
        DonneFixe(g, 1, GardeSans, Coeur, m, {}, {}, preneur21 ? 0 : 1 << 4);
        CommenceJeu5(g, k, 3);
        if (!preneur21) {
            g.ijoueur = 4;
            g.nbpoignee = 8;
            for (int i = 1; i <= 8; ++i) g.tpoigneedefense(i) = At(22 - i);
            Bilan5(g, k, -1);
            g.ijoueur = 3;
        }
        JoueCarte5(g, k, At(1));
        // Observer 2 is the leader, observer 4 holds the king: unmoved.
        for (int p = 1; p <= 4; ++p) {
            EXPECT_EQ(g.PROBAPP(2, p), 0.0f);
            EXPECT_EQ(g.PROBAPP(4, p), 0.0f);
        }
        // The taker's view: +1 with a master trump, -1 without.
        EXPECT_EQ(g.PROBAPP(0, 2), preneur21 ? 1.0f : -1.0f);
        // Seat 2 (observer 1) sees seat 3 at 1: -1 once a trump above the
        // taker's highest is shown elsewhere.
        EXPECT_EQ(g.PROBAPP(1, 1), preneur21 ? 1.0f : -1.0f);
        // Seat 4 (observer 3) holds the 21 himself or knows nothing above the taker.
        EXPECT_EQ(g.PROBAPP(3, 4), 1.0f);
    }
}

// ---------------------------------------------------------------------------
// The ally test

struct AllieCas {
    const char* nom;
    i16 joueur;                              // the deciding seat; taker at seat 1
    std::function<void(GameState&, int)> pose;  // given the observer row
    std::vector<std::pair<i16, bool>> reponses;
};

TEST(EstAllie5, AnswersByPresumptionScoresAndLevel)
{
    auto partenaire = [](i16 siege) { return [siege](GameState& g, int o) { g.iappelesuppose(o) = siege; }; };
    auto scores = [](i16 niveau, std::array<float, 4> v) {
        return [niveau, v](GameState& g, int o) {
            g.iniveau = niveau;
            for (int p = 1; p <= 4; ++p) g.PROBAPP(o, p) = v[p - 1];
        };
    };
    const AllieCas cas[] = {
        // Seat 3 presumed partner: he sides with the taker (seat 1, his 3).
        {"partner", 3, partenaire(3), {{0, true}, {3, true}, {1, false}, {2, false}}},
        // Seat 4 sees the partner at 4 and the taker at 2.
        {"defender", 4, partenaire(3), {{1, true}, {2, false}, {4, false}, {3, true}}},
        // The taker alone: every defender is a defender's ally.
        {"taker alone", 2, partenaire(1), {{1, true}, {2, true}, {3, true}, {4, false}}},
        {"taker, tie", 1, scores(3, {0.3f, 0.3f, 0, 0}), {{1, false}, {2, false}, {3, false}}},
        {"taker, above 0.5", 1, scores(3, {0.6f, 0.3f, 0, 0}), {{1, true}, {2, false}}},
        {"taker, highest", 1, scores(4, {0.4f, 0.3f, 0.2f, -1}), {{1, true}, {2, false}, {4, false}}},
        {"taker, level 2", 1, scores(2, {0.9f, 0, 0, 0}), {{1, false}}},
        {"taker, garde sans mask", 1,
         [](GameState& g, int o) {
             g.iniveau = 1;
             g.icontrat = GardeSans;
             g.ipnct(o, Coeur, 14) = 13;
         },
         {{2, true}, {1, false}}},
        {"defender, level 1", 2,
         [](GameState& g, int o) {
             g.iniveau = 1;
             g.npcmax(o, Coeur, 1) = 13;
             g.npcmax(o, Coeur, 4) = 13;
         },
         {{1, true}, {2, false}, {4, false}}},
        {"defender, level 4, no score", 2, scores(4, {0, 0, 0, 0}), {{1, false}, {2, false}}},
        {"defender, level 4", 2, scores(4, {0, 0.2f, 0, 0}), {{1, true}, {2, false}, {3, true}, {4, false}}},
        {"defender, level 3, 0.2", 2, scores(3, {0, 0.2f, 0, 0}), {{1, false}}},
        {"defender, level 3, 0.4", 2, scores(3, {0, 0.2f, 0.2f, 0}), {{1, true}}},
    };
    for (const AllieCas& c : cas) {
        GameState g;
        g.ipreneur = 1;
        g.icontrat = Garde;
        g.iroiappele = Co(14);
        g.ijoueur = c.joueur;
        const int o = (c.joueur - g.ipreneur + 5) % 5;
        connaissance5::PlaceObservateur(g, o);
        g.iappelesuppose(o) = 0;
        for (int p = 1; p <= 4; ++p) g.npcmax(o, Coeur, p) = 14;
        c.pose(g, o);
        for (const auto& [p, attendu] : c.reponses) EXPECT_EQ(EstAllie5(g, p), attendu) << c.nom << ", " << p;
    }
}

TEST(EstAllie5, OnceTheKingFallsTheCampsAreTheTrueOnes)
{
    for (std::uint32_t graine = 1; graine <= 12; ++graine) {
        GameState g;
        Connaissance5 k;
        std::mt19937 rng(graine);
        g.iniveau = static_cast<i16>(1 + graine % 4);
        DonneAuHasard5(g, graine, static_cast<i16>(1 + graine % 5), Garde, static_cast<i16>(1 + graine % 4));
        CommenceJeu5(g, k, 1);
        for (int n = 0; n < 75 && g.iappeleconnu == 0; ++n) JoueCarte5(g, k, CarteLegaleAuHasard5(g, rng));
        if (g.iappeleconnu == 0) continue;  // the king lay in the discard
        auto attaque = [&](int siege) { return siege == g.ipreneur || siege == g.iappele; };
        for (int joueur = 1; joueur <= 5; ++joueur) {
            g.ijoueur = static_cast<i16>(joueur);
            connaissance5::PlaceObservateur(g, (joueur - g.ipreneur + 5) % 5);
            for (i16 p = 0; p <= 4; ++p)
                EXPECT_EQ(EstAllie5(g, p), attaque(joueur) == attaque(g.tordrejeu(p)))
                    << "seed " << graine << " seat " << joueur << " sees " << p;
        }
    }
}

// ---------------------------------------------------------------------------
// Bit helpers and presumed exclusions

TEST(Bits5, MasksGainBitsByOrNeverBySumAndSettledMasksStay)
{
    GameState g;
    g.IPNAT(1, 4) = 5;
    PoseBitIPNAT5(g, 1, 4, 1);  // already there
    EXPECT_EQ(g.IPNAT(1, 4), 5);
    PoseBitIPNAT5(g, 1, 4, 4);
    EXPECT_EQ(g.IPNAT(1, 4), 13);
    g.IPNAT(1, 5) = -1;
    PoseBitIPNAT5(g, 1, 5, 2);
    EXPECT_EQ(g.IPNAT(1, 5), -1);
    PoseBitIPNAT5(g, 1, 4, 0);
    PoseBitIPNAT5(g, 1, 4, 5);
    EXPECT_EQ(g.IPNAT(1, 4), 13);
    g.ipnct(2, 3, 7) = 8;
    PoseBitExclusionCouleur5(g, 2, 3, 7, 2);
    EXPECT_EQ(g.ipnct(2, 3, 7), 10);

    g.INAT(0, 9) = 15;
    g.inct(0, 1, 1) = -1;
    for (i16 p = 1; p <= 4; ++p) {
        EXPECT_TRUE(TesteBitINAT5(g, 0, 9, p));
        EXPECT_FALSE(TesteBitInct5(g, 0, 1, 1, p)) << "a settled mask excludes nobody";
        EXPECT_EQ(TesteBitIPNAT5(g, 1, 4, p), p != 2) << p;
    }
    EXPECT_FALSE(TesteBitINAT5(g, 0, 9, 0));
    EXPECT_FALSE(TesteBitINAT5(g, 0, 9, 5));
}

TEST(Bits5, BorneJoueurMovesOnlyTheBoundSittingOnTheCard)
{
    GameState g;
    g.NAMAX(0, 2) = 12;
    g.NAMIN(0, 2) = 12;
    BorneJoueur5(g, 0, 5, 12, 2, 1);
    EXPECT_EQ(g.NAMAX(0, 2), 11);
    EXPECT_EQ(g.NAMIN(0, 2), 13);
    g.npcmax(0, 3, 1) = 14;
    g.npcmin(0, 3, 1) = 1;
    BorneJoueur5(g, 0, 3, 14, 1, 0);
    BorneJoueur5(g, 0, 3, 5, 1, 0);
    EXPECT_EQ(g.npcmax(0, 3, 1), 13);
    EXPECT_EQ(g.npcmin(0, 3, 1), 1);
    EXPECT_EQ(g.ncmax(0, 3, 1), 0) << "the known bounds are not touched";
}

struct ExclusionCas {
    i16 lieu, masque, p;
    i16 lieuApres, masqueApres, change, compte;
};

TEST(Bits5, AjouteExclusion)
{
    const ExclusionCas cas[] = {
        {-2, 0, 1, -2, 0, 0, 0},  // placed: nothing
        {0, 0, 3, 0, 4, 0, 0},    // a first bit is no change
        {0, 4, 3, 0, 4, 0, 0},    // already there
        {0, -1, 3, 0, -1, 0, 0},  // settled
        {0, 4, 1, 0, 5, 1, 0},    // a further bit
        {0, 13, 2, 20, 13, 1, 1}, // the fourth player: out of play
        {0, 7, 4, 20, 7, 1, 1},
    };
    for (bool atout : {true, false}) {
        for (const ExclusionCas& c : cas) {
            GameState g;
            i16& lieu = atout ? g.IPAT(2, 6) : g.ipct(2, 4, 6);
            i16& masque = atout ? g.IPNAT(2, 6) : g.ipnct(2, 4, 6);
            lieu = c.lieu;
            masque = c.masque;
            i16 change = 0;
            AjouteExclusion5(g, 2, atout ? 5 : 4, 6, c.p, change);
            EXPECT_EQ(lieu, c.lieuApres);
            EXPECT_EQ(masque, c.masqueApres);
            EXPECT_EQ(change, c.change);
            EXPECT_EQ(atout ? g.NAT(2) : g.nct(2, 4), c.compte);
        }
    }
}

TEST(Bits5, NoteIndicePetit)
{
    GameState g;
    NoteIndicePetit5(g, 1, 0);
    EXPECT_EQ(g.ientameatoutobs(1), 1);
    EXPECT_EQ(g.IPNAT(1, 1), 0);
    EXPECT_EQ(g.IPETITANNONCE(1, 0), 0);
    g.IPETITANNONCE(1, 3) = 1;
    g.INIVPETITANNONCE(1, 3) = 17;
    NoteIndicePetit5(g, 1, 3);
    EXPECT_EQ(g.IPNAT(1, 1), 4);
    EXPECT_EQ(g.IPETITANNONCE(1, 3), 2);
    EXPECT_EQ(g.INIVPETITANNONCE(1, 3), 0);
    g.IAT(1, 1) = -2;  // located: no mark
    NoteIndicePetit5(g, 1, 2);
    EXPECT_EQ(g.IPETITANNONCE(1, 2), 0);
    EXPECT_EQ(g.IPNAT(1, 1), 4);
}

// ---------------------------------------------------------------------------
// The deduction loop, on an observer who knows nothing yet

struct Vierge {
    GameState g;
    Connaissance5 k;
    int o;
    i16 rT;
    Vierge(int obs, i16 contrat, i16 niveau = 4, i16 pli = 1) : o(obs)
    {
        FixeGeometrie(g, 5);
        g.ipreneur = 1;
        g.icontrat = contrat;
        g.iniveau = niveau;
        g.ipli = pli;
        rT = connaissance5::PlaceObservateur(g, o);
        connaissance5::DebutDeJeu(g, k, o, rT);
    }
    void Deduit() { connaissance5::Deduit(g, o, rT); }
};

TEST(Deductions5, ATrumpLeftForOnePlayer)
{
    struct Cas {
        i16 contrat, masque, max4;
        i16 lieu, masqueApres;
    };
    // Mask 1 with players 2 and 3 unable to reach trump 15 grows to 7 within
    // the pass and is placed at once under garde; under garde sans it goes to
    // the dog only when player 4 cannot reach it either. A mask that fills at
    // once (player 4 out of reach too) is nobody's and stays.
    const Cas cas[] = {
        {Garde, 1, 21, -4, -1},     {GardeSans, 1, 21, 0, 7},   {Garde, 7, 10, -4, -1},
        {GardeSans, 7, 10, 20, -1}, {Garde, 1, 10, 0, 15},      {GardeSans, 1, 10, 0, 15},
    };
    for (const Cas& c : cas) {
        Vierge v(1, c.contrat);
        v.g.INAT(1, 15) = c.masque;
        v.g.NAMAX(1, 2) = v.g.NAMAX(1, 3) = 14;
        v.g.NAMAX(1, 4) = c.max4;
        v.Deduit();
        const std::string quoi = "contract " + std::to_string(c.contrat) + " mask " + std::to_string(c.masque) +
                                 " max " + std::to_string(c.max4);
        EXPECT_EQ(v.g.IAT(1, 15), c.lieu) << quoi;
        EXPECT_EQ(v.g.IPAT(1, 15), c.lieu) << quoi;
        EXPECT_EQ(v.g.INAT(1, 15), c.masqueApres) << quoi;
        EXPECT_EQ(v.g.NAT(1), c.lieu == 20 ? 1 : 0) << quoi << ": counted once";
    }
}

TEST(Deductions5, APlainCardLeftForOnePlayerIsHisOnlyInTheTakersView)
{
    for (int o : {0, 2}) {
        for (i16 max : {i16{14}, i16{5}}) {
            Vierge v(o, Prise);
            const int m = 4;
            v.g.inct(o, 2, 9) = 7;
            v.g.ncmax(o, 2, m) = max;
            v.Deduit();
            const i16 attendu = o == 0 ? -m : (max < 9 ? 20 : 0);
            EXPECT_EQ(v.g.ict(o, 2, 9), attendu) << "observer " << o << " max " << max;
            EXPECT_EQ(v.g.nct(o, 2), attendu == 20 ? 1 : 0) << "observer " << o;
        }
    }
}

TEST(Deductions5, BoundsFromLocatedCardsAndMasksOfNobody)
{
    Vierge v(1, GardeSans);
    // The 21, 20 and 19 are located away from player 1, the Excuse away from
    // player 2 whose highest trump is 0.
    v.g.IAT(1, 21) = v.g.IAT(1, 20) = -3;
    v.g.IAT(1, 19) = 1;
    v.g.IAT(1, 0) = -1;
    v.g.NAMAX(1, 2) = 0;
    // Trumps 9 down to 2 are beyond everybody's reach.
    for (int p = 1; p <= 4; ++p) v.g.NAMIN(1, p) = 10;
    v.Deduit();
    EXPECT_EQ(v.g.NAMAX(1, 1), 18) << "one downward pass trims three trumps";
    EXPECT_EQ(v.g.NAMAX(1, 2), 0) << "the summaries lift -1 back to 0";
    EXPECT_EQ(v.g.INAT(1, 5), 15) << "a mask of everybody matches no row";
    EXPECT_EQ(v.g.IAT(1, 5), 0);
}

TEST(Deductions5, AFullHandExcludesItsPlayerFromTheRestByLevelAndTrick)
{
    struct Cas {
        i16 niveau, pli;
        bool exclu;
    };
    for (const Cas& c : {Cas{1, 5, false}, Cas{3, 10, false}, Cas{1, 11, true}, Cas{2, 1, true}, Cas{4, 1, true}}) {
        Vierge v(0, GardeSans, c.niveau, c.pli);
        v.g.nbreste(0, 1) = 1;
        v.g.IAT(0, 5) = -1;
        v.Deduit();
        EXPECT_EQ(TesteBitIPNAT5(v.g, 0, 10, 1), c.exclu) << "level " << c.niveau << " trick " << c.pli;
        EXPECT_FALSE(TesteBitINAT5(v.g, 0, 10, 1)) << "a presumption only";
    }
}

TEST(Deductions5, TakersSuitMinimumFitsHisCardsLeft)
{
    // Observer 1 (taker at 4) holds no spade and the other defenders are
    // void there: the spades out are the taker's, but he has 3 cards left of
    // which two are known trumps.
    Vierge v(1, Prise);
    for (int p = 1; p <= 3; ++p) v.g.ncmax(1, 1, p) = v.g.ncmin(1, 1, p) = 0;
    v.g.nbreste(1, 4) = 3;
    v.g.IAT(1, 21) = v.g.IAT(1, 20) = -4;
    v.Deduit();
    EXPECT_EQ(v.g.nbmincoul(1, 1, 4), 1);
    EXPECT_EQ(v.g.nbmaxcoul(1, 1, 4), 1);
    EXPECT_EQ(v.g.NBMIN(1, 4), 2);
}
