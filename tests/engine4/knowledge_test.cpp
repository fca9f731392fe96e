#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "engine4/knowledge.h"
#include "engine4/knowledge_detail.h"
#include "state/cards.h"
#include "tests/support/knowledge_oracle.h"

using namespace belvorix;
using namespace belvorix::testing;

namespace {

constexpr i16 At(int t) { return static_cast<i16>(57 + t); }
constexpr i16 Pi(int r) { return static_cast<i16>(r); }
constexpr i16 Co(int r) { return static_cast<i16>(14 + r); }
constexpr i16 Tr(int r) { return static_cast<i16>(28 + r); }
constexpr i16 Ca(int r) { return static_cast<i16>(42 + r); }

using Mains = std::array<std::vector<i16>, 5>;

// A deal as the flow leaves it at the start of play. The given cards go where
// they are put; the rest fill the hands in seat order, trumps first, then the
// dog. The seats in sansAtout (a bit per seat) get no trump beyond theirs, so
// that the cards a test plays are legal. With prise or garde the dog cards
// not discarded join the taker's hand.
void DonneFixe(GameState& g, i16 preneur, i16 contrat, Mains mains, std::vector<i16> chien = {},
               std::vector<i16> ecart = {}, int sansAtout = 0)
{
    FixeGeometrie(g, 4);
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
        while (s <= 4 && (mains[s].size() >= 18 || (sansAtout & (1 << s)) != 0)) ++s;
        (s <= 4 ? mains[s] : chien).push_back(static_cast<i16>(c));
    }
    for (int c = 1; c < kExcuse; ++c) {
        if (pris[c]) continue;
        int s = 1;
        while (s <= 4 && mains[s].size() >= 18) ++s;
        (s <= 4 ? mains[s] : chien).push_back(static_cast<i16>(c));
    }
    if (!vu) ecart = chien;
    ASSERT_EQ(chien.size(), 6u);
    ASSERT_EQ(ecart.size(), 6u);
    auto decroissant = [](std::vector<i16>& v) { std::sort(v.begin(), v.end(), std::greater<i16>()); };
    decroissant(chien);
    decroissant(ecart);
    for (int i = 1; i <= 6; ++i) {
        g.tchien(i) = chien[i - 1];
        g.tecart(i) = g.tecartsauve(i) = ecart[i - 1];
    }
    for (int s = 1; s <= 4; ++s) {
        ASSERT_EQ(mains[s].size(), 18u) << "seat " << s;
        decroissant(mains[s]);
        for (int slot = 1; slot <= 18; ++slot) g.tmains(s, slot) = mains[s][slot - 1];
    }
}

// Relative position of a seat seen by observer o.
int Rel(const GameState& g, int o, int siege) { return ((siege - g.ipreneur - o) % 4 + 8) % 4; }

// A trick from its first card on, each card checked by the oracle.
void Pli(GameState& g, Connaissance4& k, int pli, i16 ouvreur, std::vector<i16> cartes)
{
    g.ipli = static_cast<i16>(pli);
    g.iposition = 1;
    g.ijoueur = g.iouvreur = g.touvreur(pli) = ouvreur;
    for (i16 c : cartes) {
        JoueCarte4(g, k, c);
        const auto fautes = VerifieConnaissance4(g);
        ASSERT_TRUE(fautes.empty()) << fautes.front();
    }
}

} // namespace

// ---------------------------------------------------------------------------
// Start of play

// Taker seat 2. The dog: king and two low spades, the ace of hearts, trumps 5
// and 7; the taker discards the two spades, the 7 (shown) and three hearts.
struct DebutCas {
    i16 contrat;
    int o;
    i16 carte;
    i16 lieu, lieuP, masque, masqueP;
};

class DebutDeJeu4 : public ::testing::TestWithParam<DebutCas> {};

void DonneDebut(GameState& g, i16 contrat)
{
    const std::vector<i16> chien = {Pi(14), Pi(2), Pi(3), Co(1), At(5), At(7)};
    const std::vector<i16> ecart = {Pi(2), Pi(3), At(7), Co(2), Co(3), Co(4)};
    const bool vu = contrat == Prise || contrat == Garde;
    Mains m;
    if (!vu) m[2] = {Co(2), Co(3), Co(4)};  // the same hand before the discard
    DonneFixe(g, 2, contrat, m, chien, vu ? ecart : std::vector<i16>{});
}

TEST_P(DebutDeJeu4, PlacesDogAndDiscard)
{
    const DebutCas& c = GetParam();
    GameState g;
    Connaissance4 k;
    DonneDebut(g, c.contrat);
    Bilan4(g, k, 0);
    int s = 0, i = 0;
    connaissance4::IndiceCarte(c.carte, s, i);
    const bool atout = s == 5;
    EXPECT_EQ(atout ? g.IAT(c.o, i) : g.ict(c.o, s, i), c.lieu);
    EXPECT_EQ(atout ? g.IPAT(c.o, i) : g.ipct(c.o, s, i), c.lieuP);
    EXPECT_EQ(atout ? g.INAT(c.o, i) : g.inct(c.o, s, i), c.masque);
    EXPECT_EQ(atout ? g.IPNAT(c.o, i) : g.ipnct(c.o, s, i), c.masqueP);
    EXPECT_TRUE(VerifieConnaissance4(g).empty());
    EXPECT_EQ(k.contradictions, 0);
}

// Observer 1 is seat 3 (taker at 3), 2 is seat 4 (taker at 2), 3 is seat 1 (taker at 1).
// The dog's low cards get their bits in the known mask; the passes that close
// the start of play copy them into the presumed one.
INSTANTIATE_TEST_SUITE_P(
    Cas, DebutDeJeu4,
    ::testing::Values(DebutCas{Garde, 0, Pi(2), 20, 20, -1, -1}, DebutCas{Garde, 0, Co(3), 20, 20, -1, -1},
                      DebutCas{Garde, 0, At(7), 20, 20, -1, -1}, DebutCas{Garde, 1, Pi(14), -3, -3, -1, -1},
                      DebutCas{Garde, 1, Pi(2), 0, 0, 3, 3}, DebutCas{Garde, 2, Pi(2), 0, 0, 5, 5},
                      DebutCas{Garde, 3, Pi(3), 0, 0, 6, 6}, DebutCas{Garde, 3, Co(1), 0, 0, 6, 6},
                      DebutCas{Garde, 2, At(5), -2, -2, -1, -1}, DebutCas{Garde, 1, At(7), 20, 20, -1, -1},
                      DebutCas{Garde, 3, Co(2), 0, 0, 0, 0}, DebutCas{Prise, 3, Pi(14), -1, -1, -1, -1},
                      DebutCas{GardeSans, 0, Pi(2), 0, 0, 0, 0}, DebutCas{GardeSans, 1, Pi(14), 0, 0, 0, 0},
                      DebutCas{GardeContre, 2, At(5), 0, 0, 0, 0}));

TEST(DebutDeJeu4Comptes, DiscardTrumpCountedOnceAndUnseenDogLeavesOnlyOwnCards)
{
    for (i16 contrat : {Prise, Garde, GardeSans, GardeContre}) {
        GameState g;
        Connaissance4 k;
        DonneDebut(g, contrat);
        g.iobs = 2;
        Bilan4(g, k, 0);
        const bool vu = contrat <= Garde;
        for (int o = 0; o <= 3; ++o) {
            // The 7 went from the dog into the discard: once for everybody.
            EXPECT_EQ(g.NAT(o), vu ? 1 : 0) << "contract " << contrat << " observer " << o;
            int propres = 0, autres = 0;
            for (int t = 0; t <= 21; ++t) {
                propres += g.IAT(o, t) == 1;
                autres += g.IAT(o, t) != 0 && g.IAT(o, t) != 1;
            }
            for (int s = 1; s <= 4; ++s)
                for (int r = 1; r <= 14; ++r) {
                    propres += g.ict(o, s, r) == 1;
                    autres += g.ict(o, s, r) != 0 && g.ict(o, s, r) != 1;
                }
            EXPECT_EQ(propres, 18);
            if (!vu) {
                EXPECT_EQ(autres, 0) << "contract " << contrat << " observer " << o;
            }
        }
        if (vu) {
            EXPECT_EQ(g.nct(0, 1), 2);  // the taker's own discard
            EXPECT_EQ(g.nct(0, 2), 3);
            EXPECT_EQ(g.nct(1, 1), 0);
        }
        // Back with observer 3's seating: the taker sits next.
        EXPECT_EQ(g.iobs, 4);
        EXPECT_EQ(g.tordrejeu(0), 1);
        EXPECT_EQ(g.tordrejeu(1), 2);
        EXPECT_EQ(g.tordrejeu(3), 4);
        EXPECT_EQ(g.irelpreneur, 1);
        EXPECT_EQ(g.irelpart1, 2);
        EXPECT_EQ(g.irelpart2, 3);
    }
}

// ---------------------------------------------------------------------------
// Handfuls

TEST(Poignee4, ShownTrumpsPlacedMasksKeptAndExcuseExcludesTheRest)
{
    GameState g;
    Connaissance4 k;
    Mains m;
    for (int t = 12; t <= 21; ++t) m[1].push_back(At(t));
    m[2] = {At(11)};
    m[3] = {kExcuse};
    for (int t = 2; t <= 10; ++t) m[3].push_back(At(t));
    m[4] = {kPetit};
    DonneFixe(g, 1, GardeSans, m);
    Bilan4(g, k, 0);
    g.ipli = 1;

    // The taker shows his ten trumps: placed, nothing excluded, no petit presumption.
    g.ijoueur = 1;
    g.nbpoignee = 10;
    for (int i = 1; i <= 10; ++i) g.tpoigneepreneur(i) = At(22 - i);
    Bilan4(g, k, -1);
    ASSERT_TRUE(VerifieConnaissance4(g).empty());
    for (int o = 1; o <= 3; ++o) {
        EXPECT_EQ(g.IAT(o, 15), -Rel(g, o, 1));
        EXPECT_EQ(g.IPAT(o, 15), -Rel(g, o, 1));
        EXPECT_EQ(g.IPETITANNONCE(o, Rel(g, o, 1)), 0);
        if (o != 3) {
            EXPECT_EQ(g.IPNAT(o, 1), 0) << o;
        }
    }
    EXPECT_EQ(g.INAT(2, 11), 0);

    // Observer 0 already knows seat 2 lacks the trump 5, and seat 3 the 11;
    // the handful keeps the one and does not add the other twice.
    g.INAT(0, 5) = 1;
    g.INAT(0, 11) = 2;
    // Seat 3 shows all his trumps with the Excuse.
    g.ijoueur = 3;
    g.nbpoignee = 10;
    for (int i = 1; i <= 9; ++i) g.tpoigneedefense(i) = At(11 - i);
    g.tpoigneedefense(10) = kExcuse;
    Bilan4(g, k, -1);
    ASSERT_TRUE(VerifieConnaissance4(g).empty());
    EXPECT_EQ(g.IAT(0, 5), -2);
    EXPECT_EQ(g.INAT(0, 5), 1);
    EXPECT_EQ(g.IPNAT(0, 5), 1);
    EXPECT_EQ(g.IPAT(0, 0), -2);
    EXPECT_EQ(g.INAT(0, 0), 0);
    // The petit and the 11 are excluded for seat 3 by the known mask, once.
    EXPECT_EQ(g.INAT(0, 11), 2);
    EXPECT_EQ(g.INAT(0, 1), 2);
    EXPECT_EQ(g.IPNAT(0, 1), 2);
    EXPECT_EQ(g.INAT(1, 1), 1);
    EXPECT_EQ(g.INAT(3, 11), 4);
    // The shower learns nothing.
    EXPECT_EQ(g.IAT(2, 0), 1);
    EXPECT_EQ(g.INAT(2, 11), 0);
    EXPECT_EQ(k.contradictions, 0);
}

TEST(Poignee4, DefenderHandfulWithoutPetitPresumesHeLacksIt)
{
    GameState g;
    Connaissance4 k;
    Mains m;
    for (int t = 2; t <= 11; ++t) m[2].push_back(At(t));
    m[4] = {kPetit};
    DonneFixe(g, 1, GardeSans, m);
    Bilan4(g, k, 0);
    g.ipli = 1;
    g.ijoueur = 2;
    g.nbpoignee = 10;
    for (int i = 1; i <= 10; ++i) g.tpoigneedefense(i) = At(12 - i);
    Bilan4(g, k, -1);
    EXPECT_EQ(g.IPNAT(0, 1), 1);
    EXPECT_EQ(g.INAT(0, 1), 0);
    EXPECT_EQ(g.IPNAT(2, 1), 4);
    EXPECT_EQ(g.IPAT(3, 1), 1);  // the holder's own petit stays his
    EXPECT_TRUE(VerifieConnaissance4(g).empty());
}

// ---------------------------------------------------------------------------
// A card played

// Seat 2 leads spades, seat 3 follows, seat 4 (no spade, no trump) discards a
// heart and the taker (seat 1, no spade) trumps.
TEST(CarteJouee4, DiscardOnPlainLeadProvesVoidAndNoTrump)
{
    GameState g;
    Connaissance4 k;
    Mains m;
    for (int t = 1; t <= 18; ++t) m[1].push_back(At(t));
    for (int r : {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14}) m[2].push_back(Pi(r));
    for (int r = 6; r <= 10; ++r) m[2].push_back(Tr(r));
    m[3] = {Pi(9)};
    for (int r = 2; r <= 14; ++r) m[4].push_back(Co(r));
    for (int r = 1; r <= 5; ++r) m[4].push_back(Tr(r));
    DonneFixe(g, 1, GardeSans, m);
    Bilan4(g, k, 0);
    Pli(g, k, 1, 2, {Pi(5), Pi(9), Co(3), At(4)});
    for (int o = 0; o <= 2; ++o) {
        const int p = Rel(g, o, 4);
        EXPECT_EQ(g.ncmax(o, 1, p), 0) << o;
        EXPECT_EQ(g.ncmin(o, 1, p), 0) << o;
        EXPECT_EQ(g.NAMAX(o, p), 0) << o;
        EXPECT_EQ(g.ideratout(o, p), -2) << o;
        EXPECT_EQ(g.isignalcoul(o, 1, p), 2) << o;
        EXPECT_EQ(g.IPETITANNONCE(o, p), 2) << o;
        EXPECT_EQ(g.idercoul(o, 2, p), 3) << o;
    }
    EXPECT_EQ(k.tcoupepreneur(0, 1), 1);
    EXPECT_EQ(k.tcoupedefense(0, 1), 0);
    // Spades of the player at the observer's own index: the taker for 0 and
    // 2, the seat opposite him (seat 3) for 1 and 3.
    const int attendu[4] = {0, 1, 0, 1};
    for (int o = 0; o <= 3; ++o) EXPECT_EQ(g.nbjouecoul(o, 1), attendu[o]) << o;
    for (int o = 0; o <= 3; ++o) EXPECT_EQ(g.nbentamecoul(o, 1), 1);
    EXPECT_EQ(g.nbreste(1, Rel(g, 1, 4)), 17);
    EXPECT_EQ(k.contradictions, 0);
}

TEST(CarteJouee4, ExcuseLeadLeavesTheSuitToTheNextCard)
{
    GameState g;
    Connaissance4 k;
    Mains m;
    m[1] = {Tr(14)};
    m[2] = {Tr(2)};
    m[3] = {kExcuse};
    m[4] = {Tr(7)};
    DonneFixe(g, 1, GardeSans, m);
    Bilan4(g, k, 0);
    Pli(g, k, 1, 3, {kExcuse});
    for (int o = 0; o <= 3; ++o) {
        EXPECT_EQ(k.tcoulpli(o), 0);
        EXPECT_EQ(k.tmaitrepli(o), 0);
        EXPECT_EQ(g.ideratout(o, Rel(g, o, 3)), 0);
    }
    JoueCarte4(g, k, Tr(7));
    for (int o = 0; o <= 3; ++o) {
        EXPECT_EQ(k.tcoulpli(o), 3);
        EXPECT_EQ(k.tmaitrepli(o), Tr(7));
        EXPECT_EQ(g.nbentamecoul(o, 3), 1);
        EXPECT_EQ(k.trelouvreurpli(o), Rel(g, o, 3));
    }
    JoueCarte4(g, k, Tr(14));
    JoueCarte4(g, k, Tr(2));
    for (int o = 0; o <= 3; ++o) EXPECT_EQ(k.tmaitrepli(o), Tr(14));
    EXPECT_TRUE(VerifieConnaissance4(g).empty());
}

TEST(CarteJouee4, TrumpsUnderTheMasterCapTheBoundWithoutRaisingIt)
{
    // 21, 20 and 19 on a trump lead, the 18 unseen in the dog: every other
    // player's known top is 18 after the third card.
    GameState g;
    Connaissance4 k;
    Mains m;
    m[2] = {At(21)};
    m[3] = {At(20)};
    m[4] = {At(19)};
    DonneFixe(g, 1, GardeSans, m, {At(18), Pi(1), Pi(2), Pi(3), Pi(4), Pi(5)});
    Bilan4(g, k, 0);
    Pli(g, k, 1, 2, {At(21), At(20), At(19)});
    for (int o = 0; o <= 3; ++o)
        for (int p = 1; p <= 3; ++p) EXPECT_EQ(g.NAMAX(o, p), 18) << o << " " << p;

    // Under a 15 (the 16 to 21 unseen in the dog), seat 3's top drops to the
    // 15 at most; seat 4's, already known at 8, is not raised.
    GameState h;
    Connaissance4 kh;
    Mains mh;
    mh[2] = {At(15)};
    mh[3] = {At(3)};
    mh[4] = {At(2)};
    DonneFixe(h, 1, GardeSans, mh, {At(16), At(17), At(18), At(19), At(20), At(21)}, {}, 1 << 3 | 1 << 4);
    Bilan4(h, kh, 0);
    for (int o = 0; o <= 2; ++o) h.NAMAX(o, Rel(h, o, 4)) = h.NPAMAX(o, Rel(h, o, 4)) = 8;
    Pli(h, kh, 1, 2, {At(15), At(3), At(2)});
    for (int o = 0; o <= 3; ++o) {
        if (o != 2) {
            EXPECT_LE(h.NAMAX(o, Rel(h, o, 3)), 15) << o;
        }
        if (o != 3) {
            EXPECT_LE(h.NAMAX(o, Rel(h, o, 4)), 8) << o;
        }
    }
}

struct SignalCas {
    int pli;
    int atout;
    i16 niveau, option4;
    i16 signal;
};

class SignalAtout4 : public ::testing::TestWithParam<SignalCas> {};

TEST_P(SignalAtout4, FirstDefenderTrumpLead)
{
    const SignalCas& c = GetParam();
    GameState g;
    Connaissance4 k;
    g.iniveau = c.niveau;
    g.ioption4 = c.option4;
    Mains m;
    m[2] = {At(8), At(9)};
    m[4] = {kPetit};
    DonneFixe(g, 1, GardeSans, m);
    Bilan4(g, k, 0);
    Pli(g, k, c.pli, 2, {At(c.atout)});
    for (int o = 0; o <= 3; ++o) {
        const int p = Rel(g, o, 2);
        EXPECT_EQ(g.isignalatout(o, p), c.signal) << o;
        if (o == 1) {
            EXPECT_EQ(g.ientameatoutobs(1), 1);
        } else if (o == 3) {
            // The petit is his own: nothing recorded.
            EXPECT_EQ(g.IPETITANNONCE(3, p), 0);
        } else {
            EXPECT_EQ(g.IPETITANNONCE(o, p), 2) << o;
            EXPECT_TRUE(connaissance4::Exclut(g.IPNAT(o, 1), p)) << o;
            EXPECT_EQ(g.INAT(o, 1), 0) << o;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cas, SignalAtout4,
                         ::testing::Values(SignalCas{3, 8, 4, 2, -1}, SignalCas{3, 9, 4, 2, 1},
                                           SignalCas{5, 8, 4, 2, 1}, SignalCas{3, 8, 2, 0, 1},
                                           SignalCas{3, 8, 4, 0, 1}, SignalCas{4, 8, 3, 1, -1}));

TEST(CarteJouee4, TakerReadsEveryDefenderBeforeALeadSignal)
{
    // Seat 3 leads the king of diamonds first: no signal for observer 0 when
    // another defender already signalled diamonds.
    for (bool signalAvant : {false, true}) {
        GameState g;
        Connaissance4 k;
        Mains m;
        m[3] = {Ca(14)};
        DonneFixe(g, 1, GardeSans, m);
        Bilan4(g, k, 0);
        if (signalAvant) g.isignalcoul(0, 4, 1) = 1;
        Pli(g, k, 1, 3, {Ca(14)});
        EXPECT_EQ(g.isignalcoul(0, 4, 2), signalAvant ? 0 : 1);
    }
}

TEST(CarteJouee4, DefenderTrumpingAPlainLeadHintsAtThePetitAndOnlyHisFirstTrumpSetsItsLevel)
{
    struct PliCas {
        i16 ouvreur;
        std::vector<i16> cartes;
    };
    struct Cas {
        const char* nom;
        std::vector<PliCas> plis;
        i16 annonce, niveau;  // seat 3, seen by observers 0 and 1
    };
    // Seat 3 has no spade, heart or diamond beside the ace; his first trump
    // below 11 tells nothing.
    const PliCas premier{2, {Pi(2), At(8)}};
    const Cas cas[] = {
        {"first trump above 10", {{2, {Pi(2), At(12)}}}, 1, 12},
        {"first trump below 11", {premier}, 0, 0},
        {"lower on a new suit, the taker still to play", {premier, {2, {Co(5), At(5)}}}, 1, 0},
        {"lower on a suit the taker trumped, the taker still to play",
         {{2, {Pi(2), At(8), Pi(3), At(20)}}, {2, {Pi(4), At(5)}}},
         1,
         0},
        {"lower under the taker's trump", {premier, {4, {Co(2), At(20), Co(3), At(5)}}}, 1, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        GameState g;
        Connaissance4 k;
        Mains m;
        m[1] = {At(20)};
        m[2] = {Pi(2), Pi(4), Co(3), Co(5)};
        m[3] = {At(12), At(8), At(5), Ca(1)};
        for (int r = 1; r <= 14; ++r) m[3].push_back(Tr(r));
        m[4] = {kPetit, Pi(3), Co(2)};
        DonneFixe(g, 1, GardeSans, m);
        Bilan4(g, k, 0);
        int numero = 0;
        for (const PliCas& pli : c.plis) Pli(g, k, ++numero, pli.ouvreur, pli.cartes);
        for (int o = 0; o <= 1; ++o) {
            EXPECT_EQ(g.IPETITANNONCE(o, Rel(g, o, 3)), c.annonce) << o;
            EXPECT_EQ(g.INIVPETITANNONCE(o, Rel(g, o, 3)), c.niveau) << o;
        }
        // The petit's holder presumes nothing.
        EXPECT_EQ(g.IPETITANNONCE(3, Rel(g, 3, 3)), 0);
        EXPECT_EQ(k.contradictions, 0);
    }
}

TEST(CarteJouee4, DefenderOvertakingTheTakersTrumpIsPresumedWithoutTheTrumpsBetween)
{
    GameState g;
    Connaissance4 k;
    Mains m;
    m[1] = {At(3)};
    m[2] = {At(15)};
    m[4] = {At(10)};
    DonneFixe(g, 1, GardeSans, m);
    Bilan4(g, k, 0);
    Pli(g, k, 1, 1, {At(3), At(15)});
    // Seat 3 sees seat 2 (at 3) jump over the 10 that seat 4 (at 1) holds.
    EXPECT_EQ(g.IPAT(2, 10), 0);
    EXPECT_TRUE(connaissance4::Exclut(g.IPNAT(2, 10), 3));
    EXPECT_EQ(g.INAT(2, 10), 0);
    // The taker has played a trump himself: no such presumption for him.
    EXPECT_FALSE(connaissance4::Exclut(g.IPNAT(0, 10), 1));
}

// ---------------------------------------------------------------------------
// Deductions

struct DeductionCas {
    i16 contrat;
    int o;
    i16 carte;
    i16 masque;
    int q;        // the one player left
    i16 borneQ;   // q's top bound
    i16 lieu;     // expected known location
};

class Deduction4 : public ::testing::TestWithParam<DeductionCas> {};

TEST_P(Deduction4, CardExcludedForTwoPlayers)
{
    const DeductionCas& c = GetParam();
    GameState g;
    Connaissance4 k;
    Mains m;
    m[4] = {c.carte};
    const std::vector<i16> chien = {Co(1), Co(2), Co(3), Co(4), Co(5), Co(6)};
    DonneFixe(g, 1, c.contrat, m, chien, c.contrat <= Garde ? chien : std::vector<i16>{});
    Bilan4(g, k, 0);
    int s = 0, i = 0;
    connaissance4::IndiceCarte(c.carte, s, i);
    const connaissance4::Couche connue{g, c.o, true};
    connue.Masque(s, i) = c.masque;
    connue.Max(s, c.q) = c.borneQ;
    const int avant = s == 5 ? g.NAT(c.o) : g.nct(c.o, s);
    const int rT = connaissance4::PlaceObservateur(g, c.o);
    connaissance4::Deduit(g, c.o, rT);
    EXPECT_EQ(connue.Lieu(s, i), c.lieu);
    EXPECT_EQ((s == 5 ? g.NAT(c.o) : g.nct(c.o, s)) - avant, c.lieu == 20 ? 1 : 0);
    if (c.lieu != 0) {
        EXPECT_EQ(connue.Masque(s, i), -1);
        EXPECT_EQ(connaissance4::Couche({g, c.o, false}).Lieu(s, i), c.lieu);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cas, Deduction4,
    ::testing::Values(
        // Trumps never hide in a seen discard: with garde the last player has it.
        DeductionCas{Garde, 1, At(10), 5, 2, 21, -2},
        // Unseen dog: only once the last player's range misses it.
        DeductionCas{GardeSans, 1, At(10), 5, 2, 21, 0}, DeductionCas{GardeSans, 1, At(10), 5, 2, 9, 20},
        // Plain cards may lie in the discard, even with prise...
        DeductionCas{Prise, 1, Pi(5), 3, 3, 4, 20}, DeductionCas{Prise, 1, Pi(5), 3, 3, 14, 0},
        // ...but not for the taker who made it.
        DeductionCas{Prise, 0, Pi(5), 3, 3, 4, -3}, DeductionCas{Prise, 0, Pi(5), 3, 3, 14, -3}));

struct ExclusionCas {
    i16 s, rang, masque, p;
    i16 masqueApres, lieuApres, change, compte;
};

TEST(AjouteExclusion4, AddsOneBitAndPlacesTheCardWhenNobodyElseMayHoldIt)
{
    const ExclusionCas cas[] = {
        {5, 10, 0, 2, 2, 0, 0, 0},   {5, 10, 1, 2, 3, 0, 1, 0},   {5, 10, 3, 3, 3, 20, 1, 1},
        {5, 10, 2, 2, 2, 0, 0, 0},   {5, 10, 5, 1, 5, 0, 0, 0},   {5, 10, 7, 2, 7, 0, 0, 0},
        {5, 10, -1, 2, -1, 0, 0, 0}, {1, 5, 6, 1, 6, 20, 1, 1},   {1, 5, 4, 1, 5, 0, 1, 0},
        {5, 12, 0, 1, -1, 1, 0, 0},  // the observer's own trump: untouched
    };
    for (const ExclusionCas& c : cas) {
        GameState g;
        Connaissance4 k;
        Mains m;
        m[2] = {At(12)};
        m[4] = {At(10), Pi(5)};
        DonneFixe(g, 1, GardeSans, m);
        Bilan4(g, k, 0);
        const connaissance4::Couche presumee{g, 1, false};
        if (presumee.Lieu(c.s, c.rang) == 0) presumee.Masque(c.s, c.rang) = c.masque;
        const int avant = c.s == 5 ? g.NAT(1) : g.nct(1, c.s);
        i16 change = 0;
        AjouteExclusion4(g, 1, c.s, c.rang, c.p, change);
        SCOPED_TRACE(::testing::Message() << "suit " << c.s << " mask " << c.masque << " player " << c.p);
        EXPECT_EQ(presumee.Masque(c.s, c.rang), c.masqueApres);
        EXPECT_EQ(presumee.Lieu(c.s, c.rang), c.lieuApres);
        EXPECT_EQ(change, c.change);
        EXPECT_EQ((c.s == 5 ? g.NAT(1) : g.nct(1, c.s)) - avant, c.compte);
        // The known layer is never touched.
        EXPECT_EQ(connaissance4::Couche({g, 1, true}).Lieu(c.s, c.rang), c.rang == 12 ? 1 : 0);
    }
}

TEST(Deduction4Main, FullyKnownHandExcludesTheRestFromLevelAndTrick)
{
    struct Cas {
        i16 niveau, pli;
        bool exclut;
    };
    const Cas cas[] = {{1, 5, false}, {1, 14, true}, {2, 1, true}, {3, 13, false}, {3, 14, true}, {4, 1, true}};
    for (const Cas& c : cas) {
        GameState g;
        Connaissance4 k;
        Mains m;
        m[3] = {At(6), At(7)};
        DonneFixe(g, 1, GardeSans, m);
        g.iniveau = c.niveau;
        Bilan4(g, k, 0);
        g.ipli = c.pli;
        // Observer 1 presumes seat 3 (at 1) holds the 6 and has one card left.
        g.IPAT(1, 6) = -1;
        g.nbreste(1, 1) = 1;
        const int rT = connaissance4::PlaceObservateur(g, 1);
        connaissance4::Deduit(g, 1, rT);
        EXPECT_EQ(connaissance4::Exclut(g.IPNAT(1, 7), 1), c.exclut) << c.niveau << " " << c.pli;
    }
}

// ---------------------------------------------------------------------------
// Summaries and self-check

TEST(Resume4, CountsOwnMasterAndSureTrumps)
{
    GameState g;
    Connaissance4 k;
    Mains m;
    m[1] = {At(21), At(20), At(18)};
    for (int r = 1; r <= 14; ++r) m[1].push_back(Co(r));
    m[1].push_back(Pi(1));
    m[2] = {At(19)};
    DonneFixe(g, 1, GardeSans, m);
    Bilan4(g, k, 0);
    EXPECT_EQ(g.NBATOUT(0), 3);
    EXPECT_EQ(g.NBMATOUT(0), 2);
    EXPECT_EQ(g.nbsuratout(0), 2);
    EXPECT_EQ(g.natdessus(0), 1);
    EXPECT_EQ(g.NBDATOUT(0), 19);
    EXPECT_EQ(g.npartatout(0), 6);  // 19 among 3
    EXPECT_EQ(g.nbacoul(0, 2), 14);
    EXPECT_EQ(g.nbsurcoul(0, 2), 14);
    EXPECT_EQ(g.nbdcoul(0, 2), 0);
    EXPECT_EQ(g.NBMIN(0, 0), 3);
    EXPECT_EQ(g.NBMAX(0, 0), 3);
}

TEST(Resume4, TrumpMaximaMinimaAndShares)
{
    struct Cas {
        const char* nom;
        std::function<void(GameState&)> prepare;
        std::function<void(const GameState&)> verifie;
    };
    const Cas cas[] = {
        {"a mask of 7 counts for everybody",
         [](GameState& g) { g.IPNAT(0, 10) = 7; g.IPNAT(0, 11) = 3; },
         [](const GameState& g) {
             // 19 trumps out; the 11 is not the first two players'.
             EXPECT_EQ(g.NBMAX(0, 1), 18);
             EXPECT_EQ(g.NBMAX(0, 2), 18);
             EXPECT_EQ(g.NBMIN(0, 3), 0);
         }},
        {"nobody may hold a trump",
         [](GameState& g) {
             for (int p = 1; p <= 3; ++p) g.NPAMAX(0, p) = 0;
         },
         [](const GameState& g) { EXPECT_EQ(g.npartatout(0), 0); }},
        {"a minimum above the maximum raises it",
         [](GameState& g) {
             g.NPAMAX(0, 1) = g.NPAMAX(0, 2) = 0;
             g.NPAMAX(0, 3) = 5;
         },
         [](const GameState& g) {
             // 19 out, the others absorb at most the Excuse and the 1..5.
             EXPECT_EQ(g.NBMIN(0, 1), 12);
             EXPECT_EQ(g.NBMAX(0, 1), 12);
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        GameState g;
        Connaissance4 k;
        Mains m;
        m[1] = {At(21), At(20), At(18)};
        DonneFixe(g, 1, GardeSans, m, {}, {}, 1 << 1);
        Bilan4(g, k, 0);
        c.prepare(g);
        i16 change = 0;
        connaissance4::PlaceObservateur(g, 0);
        connaissance4::Resume(g, 0, 0, change);
        c.verifie(g);
    }
}

TEST(AutoControle4, CountsContradictionsSilentlyAndLeavesTheRetryFlag)
{
    for (i16 retente : {0, 1}) {
        GameState g;
        Connaissance4 k;
        Mains m;
        m[2] = {At(10), Pi(2)};
        m[3] = {Pi(3)};
        DonneFixe(g, 1, GardeSans, m);
        Bilan4(g, k, 0);
        ASSERT_EQ(k.contradictions, 0);
        g.iretente = retente;
        // Observer 0 wrongly places the 10 with seat 3 and excludes seat 3
        // from the 3 of spades he holds.
        g.IAT(0, 10) = -2;
        g.inct(0, 1, 3) = 2;
        g.ijoueur = 1;
        g.nbpoignee = 0;
        Bilan4(g, k, -1);
        EXPECT_EQ(k.contradictions, 2);
        EXPECT_EQ(g.iretente, retente);
        EXPECT_TRUE(g.ui != nullptr);
    }
}

// ---------------------------------------------------------------------------
// The oracle itself

TEST(Oracle4, CleanOnAPlayedDealAndReportsEachKindOfFault)
{
    struct Cas {
        const char* nom;
        std::function<void(GameState&)> corrompt;
        const char* mot;
    };
    const Cas cas[] = {
        {"own card elsewhere", [](GameState& g) { g.ict(0, 2, 14) = g.ipct(0, 2, 14) = -1; }, "own"},
        {"mask excludes the holder", [](GameState& g) { g.INAT(2, 10) = 7; }, "mask"},
        {"bound below the holder's card", [](GameState& g) { g.NAMAX(1, 3) = 9; g.NPAMAX(1, 3) = 9; }, "bounds"},
        {"presumed looser", [](GameState& g) { g.npcmax(3, 1, 2) = 14; g.ncmax(3, 1, 2) = 13; }, "npcmax"},
        {"layers differ", [](GameState& g) { g.IPNAT(0, 21) = 0; }, "layers"},
        {"count twice", [](GameState& g) { ++g.NAT(2); }, "NAT"},
        {"played card unlocated", [](GameState& g) { g.IAT(3, 1) = 0; }, "played"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        GameState g;
        Connaissance4 k;
        Mains m;
        m[1] = {At(21), Co(14)};
        m[2] = {At(1), At(10)};
        m[3] = {At(11)};
        m[4] = {At(2)};
        DonneFixe(g, 1, Garde, m, {Pi(14), Pi(2), Pi(3), Pi(4), Pi(6), Pi(7)},
                  {Pi(2), Pi(3), Pi(4), Pi(6), Pi(7), Pi(8)}, 1 << 3 | 1 << 4);
        CommenceJeu4(g, k, 2);
        ASSERT_TRUE(VerifieConnaissance4(g).empty());
        // Trumps: 1, 11, 2 and the taker's 21.
        Pli(g, k, 1, 2, {At(1), At(11), At(2), At(21)});
        EXPECT_EQ(k.contradictions, 0);
        c.corrompt(g);
        const auto fautes = VerifieConnaissance4(g);
        ASSERT_FALSE(fautes.empty());
        bool trouve = false;
        for (const auto& f : fautes) trouve = trouve || f.find(c.mot) != std::string::npos;
        EXPECT_TRUE(trouve) << fautes.front();
    }
}

// ---------------------------------------------------------------------------
// Random deals played with random legal cards: the known layer never lies.

TEST(Connaissance4Hasard, KnownLayerMatchesRandomDeals)
{
    int fautes = 0;
    for (std::uint32_t graine = 1; graine <= 150 && fautes < 10; ++graine) {
        GameState g;
        Connaissance4 k;
        std::mt19937 rng(graine * 7919u);
        g.iniveau = static_cast<i16>(1 + graine % 4);
        const i16 opt = g.iniveau >= 3 ? 2 : 0;
        g.ioption1 = g.ioption2 = g.ioption3 = g.ioption4 = (graine % 7 == 0) ? 1 : opt;
        const i16 contrat = static_cast<i16>(1 + graine % 4);
        DonneAuHasard4(g, graine, static_cast<i16>(1 + rng() % 4), contrat);
        CommenceJeu4(g, k, static_cast<i16>(1 + rng() % 4));
        std::vector<std::string> v = VerifieConnaissance4(g);
        for (int n = 0; n < 72 && v.empty(); ++n) {
            if (MontrePoigneeSiPossible4(g, k)) v = VerifieConnaissance4(g);
            const i16 c = CarteLegaleAuHasard4(g, rng);
            ASSERT_NE(c, 0);
            EtatDuPli4(g);
            Bilan4(g, k, c);
            const auto w = VerifieConnaissance4(g, c);
            v.insert(v.end(), w.begin(), w.end());
            g.tplis(g.iposition, g.ipli) = c;
            for (int s = 1; s <= 18; ++s)
                if (g.tmains(g.ijoueur, s) == c) g.tmains(g.ijoueur, s) = static_cast<i16>(-c);
            if (g.iposition < 4) {
                ++g.iposition;
                g.ijoueur = static_cast<i16>(g.ijoueur % 4 + 1);
            } else if (g.ipli < 18) {
                const i16 gagnant = GagnantPli4(g);
                ++g.ipli;
                g.iposition = 1;
                g.ijoueur = g.iouvreur = g.touvreur(g.ipli) = gagnant;
            }
        }
        for (const auto& s : v) {
            ++fautes;
            ADD_FAILURE() << "seed " << graine << " contract " << contrat << ": " << s;
        }
        EXPECT_EQ(k.contradictions, 0) << "seed " << graine;
    }
}
