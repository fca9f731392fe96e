#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "engine3/knowledge.h"
#include "engine3/knowledge_detail.h"
#include "state/cards.h"
#include "tests/support/knowledge_oracle3.h"

using namespace belvorix;
using namespace belvorix::testing;

namespace {

constexpr i16 At(int t) { return static_cast<i16>(57 + t); }
constexpr i16 Pi(int r) { return static_cast<i16>(r); }
constexpr i16 Co(int r) { return static_cast<i16>(14 + r); }
constexpr i16 Tr(int r) { return static_cast<i16>(28 + r); }
constexpr i16 Ca(int r) { return static_cast<i16>(42 + r); }

using Mains = std::array<std::vector<i16>, 4>;

// A deal as the flow leaves it at the start of play. The given cards go where
// they are put; the rest fill the hands in seat order, trumps first, then the
// dog. The seats in sansAtout (a bit per seat) get no trump beyond theirs, so
// that the cards a test plays are legal. With prise or garde the dog cards
// not discarded join the taker's hand.
void DonneFixe(GameState& g, i16 preneur, i16 contrat, Mains mains, std::vector<i16> chien = {},
               std::vector<i16> ecart = {}, int sansAtout = 0)
{
    FixeGeometrie(g, 3);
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
        while (s <= 3 && (mains[s].size() >= 24 || (sansAtout & (1 << s)) != 0)) ++s;
        (s <= 3 ? mains[s] : chien).push_back(static_cast<i16>(c));
    }
    for (int c = 1; c < kExcuse; ++c) {
        if (pris[c]) continue;
        int s = 1;
        while (s <= 3 && mains[s].size() >= 24) ++s;
        (s <= 3 ? mains[s] : chien).push_back(static_cast<i16>(c));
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
    for (int s = 1; s <= 3; ++s) {
        ASSERT_EQ(mains[s].size(), 24u) << "seat " << s;
        decroissant(mains[s]);
        for (int slot = 1; slot <= 24; ++slot) g.tmains(s, slot) = mains[s][slot - 1];
    }
}

// Relative position of a seat seen by observer o.
int Rel(const GameState& g, int o, int siege) { return ((siege - g.ipreneur - o) % 3 + 6) % 3; }

// A trick from its first card on, each card checked by the oracle.
void Pli(GameState& g, Connaissance3& k, int pli, i16 ouvreur, std::vector<i16> cartes)
{
    g.ipli = static_cast<i16>(pli);
    g.iposition = 1;
    g.ijoueur = g.iouvreur = g.touvreur(pli) = ouvreur;
    for (i16 c : cartes) {
        JoueCarte3(g, k, c);
        const auto fautes = VerifieConnaissance3(g);
        ASSERT_TRUE(fautes.empty()) << fautes.front();
    }
}

// Start of play with the first trick led by ouvreur.
void Debut(GameState& g, Connaissance3& k, i16 ouvreur = 2)
{
    g.ipli = 1;
    g.iposition = 1;
    g.ijoueur = g.iouvreur = g.touvreur(1) = ouvreur;
    Bilan3(g, k, 0);
}

// Shows a handful of seat siege, the list sorted from the highest code as the
// flow leaves it.
void Poignee(GameState& g, Connaissance3& k, i16 siege, std::vector<i16> atouts)
{
    std::sort(atouts.begin(), atouts.end(), std::greater<i16>());
    Tab<i16, 18>& liste = siege == g.ipreneur ? g.tpoigneepreneur : g.tpoigneedefense;
    liste.fill(0);
    for (std::size_t i = 0; i < atouts.size(); ++i) liste(static_cast<long>(i) + 1) = atouts[i];
    g.nbpoignee = static_cast<i16>(atouts.size());
    g.ijoueur = siege;
    Bilan3(g, k, -1);
}

void Deduit(GameState& g, int o)
{
    const int a = connaissance3::PlaceObservateur(g, o);
    connaissance3::Deduit(g, o, a);
}

} // namespace

// ---------------------------------------------------------------------------
// Start of play

// Taker seat 2. The dog: the king and two low spades, the ace of hearts,
// trumps 5 and 7; the taker discards the two spades, the 7 (shown) and three
// hearts. Observer 1 is seat 3 (taker at 2), observer 2 is seat 1 (taker at 1).
struct DebutCas {
    i16 contrat;
    int o;
    i16 carte;
    i16 lieu, lieuP, masque, masqueP;
};

class DebutDeJeu3 : public ::testing::TestWithParam<DebutCas> {};

void DonneDebut(GameState& g, i16 contrat)
{
    const std::vector<i16> chien = {Pi(14), Pi(2), Pi(3), Co(1), At(5), At(7)};
    const std::vector<i16> ecart = {Pi(2), Pi(3), At(7), Co(2), Co(3), Co(4)};
    const bool vu = contrat == Prise || contrat == Garde;
    Mains m;
    if (!vu) m[2] = {Co(2), Co(3), Co(4)};  // the same hand before the discard
    DonneFixe(g, 2, contrat, m, chien, vu ? ecart : std::vector<i16>{});
}

TEST_P(DebutDeJeu3, PlacesDogAndDiscard)
{
    const DebutCas& c = GetParam();
    GameState g;
    Connaissance3 k;
    DonneDebut(g, c.contrat);
    Debut(g, k);
    int s = 0, i = 0;
    connaissance3::IndiceCarte(c.carte, s, i);
    const connaissance3::Couche connue{g, c.o, true}, presumee{g, c.o, false};
    EXPECT_EQ(connue.Lieu(s, i), c.lieu);
    EXPECT_EQ(presumee.Lieu(s, i), c.lieuP);
    EXPECT_EQ(connue.Masque(s, i), c.masque);
    EXPECT_EQ(presumee.Masque(s, i), c.masqueP);
    EXPECT_TRUE(VerifieConnaissance3(g).empty());
    EXPECT_EQ(k.contradictions, 0);
}

// The dog's low cards get the partner's bit in the known mask; the passes
// that close the start of play copy it into the presumed one.
INSTANTIATE_TEST_SUITE_P(
    Cas, DebutDeJeu3,
    ::testing::Values(DebutCas{Garde, 0, Pi(2), 20, 20, -1, -1}, DebutCas{Garde, 0, Co(3), 20, 20, -1, -1},
                      DebutCas{Garde, 0, At(7), 20, 20, -1, -1}, DebutCas{Garde, 1, Pi(14), -2, -2, -1, -1},
                      DebutCas{Garde, 1, Pi(2), 0, 0, 1, 1}, DebutCas{Garde, 2, Pi(3), 0, 0, 2, 2},
                      DebutCas{Garde, 2, Co(1), 0, 0, 2, 2}, DebutCas{Garde, 1, At(5), -2, -2, -1, -1},
                      DebutCas{Garde, 2, At(7), 20, 20, -1, -1}, DebutCas{Garde, 1, Co(2), 0, 0, 0, 0},
                      DebutCas{Prise, 2, Pi(14), -1, -1, -1, -1}, DebutCas{GardeSans, 0, Pi(2), 0, 0, 0, 0},
                      DebutCas{GardeSans, 1, Pi(14), 0, 0, 0, 0}, DebutCas{GardeContre, 2, At(5), 0, 0, 0, 0}));

TEST(DebutDeJeu3Comptes, DiscardTrumpCountedOnceUnseenDogLeavesOwnCardsAndLastSeatingStays)
{
    for (i16 contrat : {Prise, Garde, GardeSans, GardeContre}) {
        GameState g;
        Connaissance3 k;
        DonneDebut(g, contrat);
        g.irelpreneur = 7;
        Debut(g, k);
        const bool vu = contrat <= Garde;
        for (int o = 0; o <= 2; ++o) {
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
            EXPECT_EQ(propres, 24);
            EXPECT_EQ(g.nbreste(o, 2), 24);
            if (!vu) {
                EXPECT_EQ(autres, 0) << "contract " << contrat << " observer " << o;
            }
        }
        if (vu) {
            EXPECT_EQ(g.nct(0, 1), 2);  // the taker's own discard
            EXPECT_EQ(g.nct(0, 2), 3);
            EXPECT_EQ(g.nct(1, 1), 0);
        }
        // Observer 2's seating is left: seat 1, the taker next.
        EXPECT_EQ(g.iobs, 3);
        EXPECT_EQ(g.tordrejeu(0), 1);
        EXPECT_EQ(g.tordrejeu(1), 2);
        EXPECT_EQ(g.tordrejeu(2), 3);
        EXPECT_EQ(g.irelpreneur, 1);
        EXPECT_EQ(g.irelpart1, 2);
    }
}

// ---------------------------------------------------------------------------
// Handfuls

// Taker seat 1: observer 1 is seat 2, observer 2 is seat 3.
TEST(Poignee3, TakersTrumpsPlacedThenExcuseExcludesTheRestOnce)
{
    GameState g;
    Connaissance3 k;
    Mains m;
    for (int t = 9; t <= 21; ++t) m[1].push_back(At(t));
    m[2] = {kExcuse};
    for (int t = 2; t <= 8; ++t) m[2].push_back(At(t));
    m[3] = {kPetit};
    DonneFixe(g, 1, GardeSans, m);
    Debut(g, k);

    // The taker shows his thirteen trumps: placed for the defenders, nothing
    // excluded, no petit presumption.
    std::vector<i16> preneur;
    for (int t = 9; t <= 21; ++t) preneur.push_back(At(t));
    Poignee(g, k, 1, preneur);
    ASSERT_TRUE(VerifieConnaissance3(g).empty());
    for (int o = 1; o <= 2; ++o) {
        EXPECT_EQ(g.IAT(o, 15), -Rel(g, o, 1)) << o;
        EXPECT_EQ(g.IPAT(o, 15), -Rel(g, o, 1)) << o;
        EXPECT_EQ(g.INAT(o, 15), 0) << o;
    }
    EXPECT_EQ(g.IPNAT(1, 1), 0);
    EXPECT_EQ(g.INAT(1, 1), 0);

    // Observer 0 already knows seat 2 (at 1) lacks the petit; seat 2 shows all
    // his trumps with the Excuse: the bit stays, it is not added twice (which
    // would exclude seat 3, the real holder).
    g.INAT(0, 1) = 1;
    std::vector<i16> defense = {kExcuse};
    for (int t = 2; t <= 8; ++t) defense.push_back(At(t));
    Poignee(g, k, 2, defense);
    ASSERT_TRUE(VerifieConnaissance3(g).empty());
    EXPECT_EQ(g.IAT(0, 5), -1);
    EXPECT_EQ(g.IPAT(0, 0), -1);
    EXPECT_EQ(g.INAT(0, 1), 1);
    EXPECT_EQ(g.IPNAT(0, 1), 1);
    // The shower learns nothing; the petit's holder keeps it.
    EXPECT_EQ(g.IAT(1, 0), 1);
    EXPECT_EQ(g.IAT(2, 1), 1);
    EXPECT_EQ(k.contradictions, 0);
}

TEST(Poignee3, DefenderHandfulWithoutPetitPresumesHeLacksIt)
{
    // Seat 3 holds the petit; seat 2 (at 1 for the taker) shows ten trumps.
    for (bool dejaPresume : {false, true}) {
        GameState g;
        Connaissance3 k;
        Mains m;
        for (int t = 2; t <= 11; ++t) m[2].push_back(At(t));
        m[3] = {kPetit};
        DonneFixe(g, 1, GardeSans, m);
        Debut(g, k);
        if (dejaPresume) g.IPNAT(0, 1) = 1;
        std::vector<i16> atouts;
        for (int t = 2; t <= 11; ++t) atouts.push_back(At(t));
        Poignee(g, k, 2, atouts);
        EXPECT_EQ(g.IPNAT(0, 1), 1) << dejaPresume;
        EXPECT_EQ(g.INAT(0, 1), 0);
        EXPECT_EQ(g.IPAT(2, 1), 1);  // the holder's own petit stays his
        EXPECT_TRUE(VerifieConnaissance3(g).empty());
    }
}

// ---------------------------------------------------------------------------
// A card played

// Seat 2 leads spades, seat 3 (no spade, no trump) discards a heart and the
// taker (seat 1, no spade) trumps.
TEST(CarteJouee3, DiscardOnPlainLeadProvesVoidAndNoTrump)
{
    GameState g;
    Connaissance3 k;
    Mains m;
    for (int t = 0; t <= 21; ++t) m[1].push_back(At(t));
    m[1].push_back(Co(1));
    m[1].push_back(Co(2));
    for (int r = 1; r <= 14; ++r) m[2].push_back(Pi(r));
    for (int r = 1; r <= 10; ++r) m[2].push_back(Tr(r));
    for (int r = 3; r <= 14; ++r) m[3].push_back(Co(r));
    for (int r = 11; r <= 14; ++r) m[3].push_back(Tr(r));
    for (int r = 1; r <= 8; ++r) m[3].push_back(Ca(r));
    DonneFixe(g, 1, GardeSans, m);
    Debut(g, k);
    Pli(g, k, 1, 2, {Pi(5), Co(3), At(4)});
    for (int o = 0; o <= 2; ++o) {
        const int p = Rel(g, o, 3);
        if (p != 0) {
            EXPECT_EQ(g.ncmax(o, 1, p), 0) << o;
            EXPECT_EQ(g.ncmin(o, 1, p), 0) << o;
            EXPECT_EQ(g.NAMAX(o, p), 0) << o;
        }
        EXPECT_EQ(g.ideratout(o, p), -2) << o;
        EXPECT_EQ(g.isignalcoul(o, 1, p), 2) << o;
        EXPECT_EQ(g.IPETITANNONCE(o, p), 2) << o;
        EXPECT_EQ(g.idercoul(o, 2, p), 3) << o;
        EXPECT_EQ(g.idercoul(o, 1, p), -2) << o;
        EXPECT_EQ(g.nbreste(o, p), 23) << o;
        EXPECT_EQ(g.nbentamecoul(o, 1), 1) << o;
    }
    // Only the taker's record counts ruffs.
    EXPECT_EQ(k.nbcoupepreneur(0, 1), 1);
    EXPECT_EQ(k.nbcoupedefense(0, 1), 0);
    EXPECT_EQ(k.nbcoupepreneur(1, 1) + k.nbcoupepreneur(2, 1), 0);
    // Spades of the player at the observer's own index: the taker for 0, the
    // partner for the defenders (seat 3 for observer 1, seat 2 for 2).
    const int attendu[3] = {0, 0, 1};
    for (int o = 0; o <= 2; ++o) EXPECT_EQ(g.nbjouecoul(o, 1), attendu[o]) << o;
    EXPECT_EQ(k.contradictions, 0);
}

TEST(CarteJouee3, ExcuseLeadLeavesTheSuitToTheNextCard)
{
    GameState g;
    Connaissance3 k;
    Mains m;
    m[1] = {Tr(7)};
    m[2] = {Tr(14)};
    m[3] = {kExcuse};
    DonneFixe(g, 1, GardeSans, m);
    Debut(g, k);
    Pli(g, k, 1, 3, {kExcuse});
    for (int o = 0; o <= 2; ++o) {
        EXPECT_EQ(k.icoulentame(o), 0);
        EXPECT_EQ(k.icartehaute(o), 0);
        EXPECT_EQ(g.nbentameatout(o), 0);
        EXPECT_EQ(g.ideratout(o, Rel(g, o, 3)), 0);
    }
    // The taker's club fixes the trick: a lead of clubs, not one of his.
    JoueCarte3(g, k, Tr(7));
    for (int o = 0; o <= 2; ++o) {
        EXPECT_EQ(k.icoulentame(o), 3);
        EXPECT_EQ(k.icartehaute(o), Tr(7));
        EXPECT_EQ(g.nbentamecoul(o, 3), 1);
        EXPECT_EQ(g.nbentamepreneur(o, 3), 0);
        EXPECT_EQ(k.irelentame(o), Rel(g, o, 3));
        EXPECT_EQ(g.idercoul(o, 3, Rel(g, o, 1)), 7);
    }
    JoueCarte3(g, k, Tr(14));
    for (int o = 0; o <= 2; ++o) EXPECT_EQ(k.irelhaute(o), Rel(g, o, 2));
    EXPECT_TRUE(VerifieConnaissance3(g).empty());
}

TEST(CarteJouee3, TrumpsUnderTheHighestCapTheBoundAtItWithoutRaisingIt)
{
    // 21, 20 and 19 on a trump lead, the 18 unseen in the dog: every other
    // player's known top is 18 after the trick.
    GameState g;
    Connaissance3 k;
    Mains m;
    m[1] = {At(19)};
    m[2] = {At(21)};
    m[3] = {At(20)};
    DonneFixe(g, 1, GardeSans, m, {At(18), Pi(1), Pi(2), Pi(3), Pi(4), Pi(5)});
    Debut(g, k);
    Pli(g, k, 1, 2, {At(21), At(20), At(19)});
    for (int o = 0; o <= 2; ++o)
        for (int p = 1; p <= 2; ++p) EXPECT_EQ(g.NAMAX(o, p), 18) << o << " " << p;

    // Under a 15 (the 16 to 21 unseen in the dog) seat 3's top drops to the
    // 15, then past it for the taker; the taker's, already known at 8 to the
    // defenders, is not raised.
    GameState h;
    Connaissance3 kh;
    Mains mh;
    mh[1] = {At(2)};
    mh[2] = {At(15)};
    mh[3] = {At(3)};
    DonneFixe(h, 1, GardeSans, mh, {At(16), At(17), At(18), At(19), At(20), At(21)}, {}, 1 << 1 | 1 << 3);
    Debut(h, kh);
    for (int o = 1; o <= 2; ++o) h.NAMAX(o, Rel(h, o, 1)) = h.NPAMAX(o, Rel(h, o, 1)) = 8;
    Pli(h, kh, 1, 2, {At(15), At(3), At(2)});
    EXPECT_EQ(h.NAMAX(0, Rel(h, 0, 3)), 14);
    for (int o = 1; o <= 2; ++o) EXPECT_LE(h.NAMAX(o, Rel(h, o, 1)), 8) << o;
}

// ---------------------------------------------------------------------------
// Presumptions and signals

struct SignalCas {
    int pli;
    int atout;
    i16 niveau, option4;
    i16 signal;
};

class SignalAtout3 : public ::testing::TestWithParam<SignalCas> {};

// Taker seat 1; seat 2 leads the deal's first trump, seat 3 holds the petit.
TEST_P(SignalAtout3, FirstDefenderTrumpLead)
{
    const SignalCas& c = GetParam();
    GameState g;
    Connaissance3 k;
    g.iniveau = c.niveau;
    g.ioption4 = c.option4;
    Mains m;
    m[2] = {At(8), At(9), At(10)};
    m[3] = {kPetit};
    DonneFixe(g, 1, GardeSans, m);
    Debut(g, k);
    Pli(g, k, c.pli, 2, {At(c.atout)});
    for (int o = 0; o <= 2; ++o) EXPECT_EQ(g.isignalatout(o, Rel(g, o, 2)), c.signal) << o;
    EXPECT_EQ(g.ientameatoutobs(1), 1);
    EXPECT_EQ(g.idefenseatout(0), 1);
    // The taker presumes the leader lacks the petit; its holder records nothing.
    EXPECT_EQ(g.IPETITANNONCE(0, 1), 2);
    EXPECT_EQ(g.IPNAT(0, 1), 1);
    EXPECT_EQ(g.INAT(0, 1), 0);
    EXPECT_EQ(g.IPETITANNONCE(2, Rel(g, 2, 2)), 0);
}

INSTANTIATE_TEST_SUITE_P(Cas, SignalAtout3,
                         ::testing::Values(SignalCas{3, 8, 4, 2, -1}, SignalCas{3, 8, 3, 2, -1},
                                           SignalCas{3, 9, 4, 2, 1}, SignalCas{3, 10, 4, 2, 1},
                                           SignalCas{5, 8, 4, 2, 1}, SignalCas{3, 8, 2, 0, 1},
                                           SignalCas{3, 8, 4, 0, 1}, SignalCas{4, 8, 3, 1, -1}));

TEST(Presomption3, ExcuseOnTheFirstTrumpLeadHintsThePetitAndTheLevelDecidesItsTrump)
{
    // The taker leads the first trump, seat 2 plays the Excuse; the petit is
    // in the unseen dog.
    for (i16 option3 : {0, 2}) {
        GameState g;
        Connaissance3 k;
        g.ioption3 = option3;
        Mains m;
        m[1] = {At(12)};
        m[2] = {kExcuse};
        DonneFixe(g, 1, GardeSans, m, {kPetit, Pi(1), Pi(2), Pi(3), Pi(4), Pi(5)});
        Debut(g, k);
        Pli(g, k, 1, 1, {At(12), kExcuse});
        EXPECT_EQ(g.IPETITANNONCE(0, 1), 1) << option3;
        EXPECT_EQ(g.INIVPETITANNONCE(0, 1), option3 == 0 ? 21 : 0) << option3;
        EXPECT_EQ(g.ideratout(0, 1), -1);
    }
}

TEST(Presomption3, PartnerLeadingAfterHisPartnersTrumpLeadIsPresumedWithThePetit)
{
    // Seat 2 leads a trump, seat 3 takes it with the 21 and leads a spade. The
    // taker saw seat 2 lead trumps, which already speaks of the petit; seat 2
    // presumes his partner holds it. The petit lies in the unseen dog. No
    // jump hint at this level.
    GameState g;
    Connaissance3 k;
    g.ioption3 = 0;
    Mains m;
    m[1] = {At(2)};
    m[2] = {At(3)};
    m[3] = {At(21), At(15), Pi(9)};
    DonneFixe(g, 1, GardeSans, m, {kPetit, Pi(1), Pi(2), Pi(3), Pi(4), Pi(5)}, {}, 1 << 1);
    Debut(g, k);
    Pli(g, k, 1, 2, {At(3), At(21), At(2)});
    Pli(g, k, 2, 3, {Pi(9)});
    for (int o = 0; o <= 2; ++o) EXPECT_EQ(g.idefenseatout(o), 2) << o;
    EXPECT_EQ(g.IPETITANNONCE(1, 1), 1);
    EXPECT_EQ(g.IPETITANNONCE(0, 2), 0);
    EXPECT_EQ(g.IPETITANNONCE(0, 1), 2);
}

TEST(Presomption3, TakersJackHoldingTheTrickHidesNoKnightOrQueenBehindTheFollower)
{
    struct Cas {
        i16 option1;
        i16 entame;
        bool exclut;
    };
    const Cas cas[] = {{2, Pi(11), true}, {1, Pi(11), true}, {0, Pi(11), false}, {2, Pi(10), false}};
    for (const Cas& c : cas) {
        GameState g;
        Connaissance3 k;
        g.ioption1 = c.option1;
        Mains m;
        m[1] = {Pi(11), Pi(10)};
        m[2] = {Pi(3)};
        m[3] = {Pi(12), Pi(13)};
        DonneFixe(g, 1, GardeSans, m);
        Debut(g, k);
        Pli(g, k, 1, 1, {c.entame, Pi(3)});
        // Seat 2 is at 1 for the taker.
        EXPECT_EQ(g.ipnct(0, 1, 12) == 1, c.exclut) << c.option1 << " " << c.entame;
        EXPECT_EQ(g.ipnct(0, 1, 13) == 1, c.exclut) << c.option1 << " " << c.entame;
        EXPECT_EQ(g.inct(0, 1, 12), 0);
    }
}

TEST(Presomption3, FaceCardOnTheTakersTrickMovesOnlyThePresumedLowestRankAndTheMaximumCount)
{
    // The taker leads his king of spades, seat 2 plays a low spade, seat 3
    // throws his jack last.
    GameState g;
    Connaissance3 k;
    Mains m;
    m[1] = {Pi(14)};
    m[2] = {Pi(2), Pi(13)};
    m[3] = {Pi(11), Pi(12), Pi(1)};
    DonneFixe(g, 1, GardeSans, m);
    Debut(g, k);
    Pli(g, k, 1, 1, {Pi(14), Pi(2), Pi(11)});
    // Seat 3 is at 2 for the taker: presumed to hold nothing under the jack.
    EXPECT_EQ(g.npcmin(0, 1, 2), 12);
    EXPECT_EQ(g.ncmin(0, 1, 2), 1);
    // The most spades he may hold are counted from the presumed lowest rank:
    // the queen and the knight.
    EXPECT_EQ(g.nbmaxcoul(0, 1, 2), 2);
}

TEST(Presomption3, RuffsPresumeNoLowerTrumpOnlyForTheRightObservers)
{
    // Taker seat 1. Trick 1: seat 2 leads the ace of spades, seat 3 plays the
    // 2, the taker his king. Trick 2: the taker leads the 4, seat 2 plays the 3
    // and seat 3, void, ruffs with the 9: the taker (holding the petit) presumes
    // seat 3 has no trump 2 to 8; seat 2 reads nothing into his partner's ruff.
    GameState g;
    Connaissance3 k;
    Mains m;
    m[1] = {Pi(14), Pi(4), kPetit, At(6)};
    m[2] = {Pi(1), Pi(3), At(5)};
    m[3] = {Pi(2), At(9)};
    DonneFixe(g, 1, GardeSans, m);
    Debut(g, k);
    Pli(g, k, 1, 2, {Pi(1), Pi(2), Pi(14)});
    Pli(g, k, 2, 1, {Pi(4), Pi(3), At(9)});
    EXPECT_EQ(g.IPNAT(0, 5), 2);
    EXPECT_EQ(g.INAT(0, 5), 0);
    EXPECT_EQ(g.IPNAT(1, 6), 0);

    // The taker ruffing a first lead with the 12, then with the petit: the
    // defenders presume he lacks the 2 to 11, the petit tells nothing.
    for (int atout : {12, 1}) {
        GameState h;
        Connaissance3 kh;
        Mains mh;
        mh[1] = {At(atout)};
        for (int r = 1; r <= 14; ++r) mh[1].push_back(Co(r));
        for (int r = 1; r <= 9; ++r) mh[1].push_back(Tr(r));
        mh[2] = {Pi(5), At(6)};
        mh[3] = {Pi(6), At(7)};
        DonneFixe(h, 1, GardeSans, mh);
        Debut(h, kh);
        Pli(h, kh, 1, 2, {Pi(5), Pi(6), At(atout)});
        const bool exclut = atout == 12;
        EXPECT_EQ(h.IPNAT(1, 7), exclut ? 2 : 0) << atout;  // seat 3's 7, the taker at 2
        EXPECT_EQ(h.IPNAT(2, 6), exclut ? 1 : 0) << atout;  // seat 2's 6, the taker at 1
        EXPECT_EQ(h.IPNAT(0, 7), 0) << atout;               // never about his own ruff
    }
}

TEST(Presomption3, PartnerOvertakingTheTakersExcuseLeadAfterHisDiscardStartsAtTheExcuse)
{
    // The taker, without trumps, discards on a spade (his last trump word is
    // then -2), wins a diamond and leads the Excuse; seat 2 plays the 5. Seat
    // 3 presumes his partner lacks the trumps from the Excuse up to the 5;
    // the taker has none either, so seat 3 puts them in the dog. The taker
    // reads the same of seat 2.
    GameState g;
    Connaissance3 k;
    Mains m;
    m[1] = {kExcuse, Ca(14)};
    for (int r = 1; r <= 14; ++r) m[1].push_back(Co(r));
    for (int r = 1; r <= 8; ++r) m[1].push_back(Tr(r));
    m[2] = {Pi(1), At(5), Ca(3)};
    m[3] = {Pi(2), Ca(2), At(6)};
    DonneFixe(g, 1, GardeSans, m);
    Debut(g, k);
    Pli(g, k, 1, 2, {Pi(1), Pi(2), Co(2)});
    ASSERT_EQ(g.ideratout(2, 1), -2);
    Pli(g, k, 2, 3, {Ca(2), Ca(14), Ca(3)});
    Pli(g, k, 3, 1, {kExcuse, At(5)});
    EXPECT_EQ(g.IPAT(2, 3), 20);
    EXPECT_EQ(g.IAT(2, 3), 0);
    EXPECT_EQ(g.IPNAT(0, 3), 1);
    EXPECT_EQ(k.contradictions, 0);
}

// ---------------------------------------------------------------------------
// Deductions

struct ExclusionCas {
    i16 s, x, masque, p;
    i16 masqueApres, lieuApres, change, compte;
};

TEST(AjouteExclusion3, AddsOneBitAndPutsTheCardInTheDogWhenNobodyElseMayHoldIt)
{
    const ExclusionCas cas[] = {
        {5, 10, 0, 2, 2, 0, 0, 0},   {5, 10, 1, 2, 1, 20, 1, 1}, {5, 10, 2, 2, 2, 0, 0, 0},
        {5, 10, 3, 1, 3, 0, 0, 0},   {5, 10, -1, 2, -1, 0, 0, 0}, {1, 5, 2, 1, 2, 20, 1, 1},
        {1, 5, 0, 0, 0, 0, 0, 0},    {5, 12, 0, 1, -1, 1, 0, 0},  // the observer's own trump: untouched
    };
    for (const ExclusionCas& c : cas) {
        GameState g;
        Connaissance3 k;
        Mains m;
        m[2] = {At(12)};
        m[3] = {At(10), Pi(5)};
        DonneFixe(g, 1, GardeSans, m);
        Debut(g, k);
        const connaissance3::Couche presumee{g, 1, false};
        if (presumee.Lieu(c.s, c.x) == 0) presumee.Masque(c.s, c.x) = c.masque;
        const int avant = c.s == 5 ? g.NAT(1) : g.nct(1, c.s);
        i16 change = 0;
        AjouteExclusion3(g, 1, c.s, c.x, c.p, change);
        SCOPED_TRACE(::testing::Message() << "suit " << c.s << " mask " << c.masque << " player " << c.p);
        EXPECT_EQ(presumee.Masque(c.s, c.x), c.masqueApres);
        EXPECT_EQ(presumee.Lieu(c.s, c.x), c.lieuApres);
        EXPECT_EQ(change, c.change);
        EXPECT_EQ((c.s == 5 ? g.NAT(1) : g.nct(1, c.s)) - avant, c.compte);
        // The known layer is never touched.
        EXPECT_EQ(connaissance3::Couche({g, 1, true}).Lieu(c.s, c.x), c.x == 12 ? 1 : 0);
    }
}

TEST(Deduction3, VoidPresumedBySummariesEndsTheLoopAtLevelOneBeforeTrickFourteen)
{
    // Observer 0 presumes seat 2 (at 1) holds the 20 and the 19 and nothing
    // else: his last two cards. The summaries presume him void everywhere,
    // which leaves the 5 of spades, already presumed away from seat 3, to the
    // dog; the passes must still come to an end.
    GameState g;
    Connaissance3 k;
    g.iniveau = 1;
    Mains m;
    m[2] = {At(20), At(19), Pi(5)};
    DonneFixe(g, 1, GardeSans, m);
    Debut(g, k);
    g.ipli = 5;
    g.IPAT(0, 20) = g.IPAT(0, 19) = -1;
    g.IPNAT(0, 20) = g.IPNAT(0, 19) = -1;
    g.nbreste(0, 1) = 2;
    g.ipnct(0, 1, 5) = 2;
    const int avant = g.nct(0, 1);
    Deduit(g, 0);
    EXPECT_EQ(g.ipct(0, 1, 5), 20);
    EXPECT_EQ(g.nct(0, 1) - avant, 1);
    for (int s = 1; s <= 4; ++s) {
        EXPECT_EQ(g.npcmax(0, s, 1), 0) << s;
        EXPECT_EQ(g.nbmaxcoul(0, s, 1), 0) << s;
    }
    EXPECT_EQ(g.ipnct(0, 2, 7), 1);
}

TEST(Deduction3, TrumpRangesPlaceInTheDogOrWithTheOtherPlayer)
{
    struct Cas {
        const char* nom;
        i16 contrat;
        std::function<void(GameState&)> prepare;
        i16 lieu, lieuP, masqueP, nat;
    };
    // Observer 1 (seat 2, the taker at 2) holds the 11 to 21; the 10 is seat
    // 3's (at 1).
    const Cas cas[] = {
        {"known ranges miss it for both: the dog, counted", GardeSans,
         [](GameState& g) { g.NAMAX(1, 1) = g.NAMAX(1, 2) = 9; }, 20, 20, -1, 1},
        {"one known bit never tests the other range", GardeSans,
         [](GameState& g) {
             g.INAT(1, 10) = 1;
             g.NAMAX(1, 2) = 9;
         },
         0, 0, 1, 0},
        {"presumed range of one, unseen dog: the dog, not counted", GardeSans,
         [](GameState& g) { g.NPAMAX(1, 2) = 9; }, 0, 20, -1, 0},
        {"presumed range of one, seen dog: the other player", Garde,
         [](GameState& g) { g.NPAMAX(1, 2) = 9; }, 0, -1, -1, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        GameState g;
        Connaissance3 k;
        Mains m;
        for (int t = 11; t <= 21; ++t) m[2].push_back(At(t));
        m[3] = {At(10)};
        const std::vector<i16> chien = {Co(1), Co(2), Co(3), Co(4), Co(5), Co(6)};
        DonneFixe(g, 1, c.contrat, m, chien, c.contrat == Garde ? chien : std::vector<i16>{});
        Debut(g, k);
        const int nat = g.NAT(1);
        c.prepare(g);
        Deduit(g, 1);
        EXPECT_EQ(g.IAT(1, 10), c.lieu);
        EXPECT_EQ(g.IPAT(1, 10), c.lieuP);
        EXPECT_EQ(g.IPNAT(1, 10), c.masqueP);
        EXPECT_EQ(g.NAT(1) - nat, c.nat);
    }
}

TEST(Deduction3, CardPresumedInTheDogCountsOnceWhenPlayedAndNoLongerWhenShownInAHand)
{
    // Observer 1 is seat 2; seat 3 is at 1, the taker (seat 1) at 2.
    GameState g;
    Connaissance3 k;
    Mains m;
    for (int t = 9; t <= 21; ++t) m[1].push_back(At(t));
    m[3] = {Pi(5), Pi(6), Pi(7)};
    m[2] = {Pi(8)};
    DonneFixe(g, 1, GardeSans, m);
    Debut(g, k, 3);
    i16 change = 0;
    AjouteExclusion3(g, 1, 1, 5, 2, change);
    AjouteExclusion3(g, 1, 1, 5, 1, change);
    AjouteExclusion3(g, 1, 5, 15, 1, change);
    AjouteExclusion3(g, 1, 5, 15, 2, change);
    ASSERT_EQ(g.ipct(1, 1, 5), 20);
    ASSERT_EQ(g.IPAT(1, 15), 20);
    ASSERT_EQ(g.nct(1, 1), 1);
    ASSERT_EQ(g.NAT(1), 1);

    // The taker's handful shows the 15: in his hand after all.
    std::vector<i16> atouts;
    for (int t = 9; t <= 21; ++t) atouts.push_back(At(t));
    Poignee(g, k, 1, atouts);
    EXPECT_EQ(g.IPAT(1, 15), -2);
    EXPECT_EQ(g.NAT(1), 0);
    EXPECT_TRUE(VerifieConnaissance3(g).empty());

    // Seat 3 plays the 5 of spades the observer thought in the dog.
    Pli(g, k, 1, 3, {Pi(5)});
    EXPECT_EQ(g.ipct(1, 1, 5), 3);
    EXPECT_EQ(g.nct(1, 1), 1);
    EXPECT_EQ(k.contradictions, 0);
}

TEST(Deduction3, FullyKnownHandExcludesTheRestFromLevelAndTrick)
{
    struct Cas {
        i16 niveau, pli;
        bool exclut;
    };
    const Cas cas[] = {{1, 5, false}, {1, 14, true}, {2, 1, true}, {3, 13, false}, {3, 14, true}, {4, 1, true}};
    for (const Cas& c : cas) {
        GameState g;
        Connaissance3 k;
        Mains m;
        m[3] = {At(6), At(7)};
        DonneFixe(g, 1, GardeSans, m);
        g.iniveau = c.niveau;
        Debut(g, k);
        g.ipli = c.pli;
        // Observer 1 presumes seat 3 (at 1) holds the 6 and has one card left.
        g.IPAT(1, 6) = -1;
        g.nbreste(1, 1) = 1;
        Deduit(g, 1);
        EXPECT_EQ(g.IPNAT(1, 7) == 1, c.exclut) << c.niveau << " " << c.pli;
    }
}

// ---------------------------------------------------------------------------
// Summaries and self-check

TEST(Resume3, OwnMasterAndSureTrumpsAndAnObserverWithoutTrumps)
{
    GameState g;
    Connaissance3 k;
    Mains m;
    m[1] = {At(21), At(20), At(18)};
    for (int r = 1; r <= 14; ++r) m[1].push_back(Co(r));
    m[2] = {At(19)};
    DonneFixe(g, 1, GardeSans, m, {}, {}, 1 << 1 | 1 << 3);
    Debut(g, k);
    EXPECT_EQ(g.NBATOUT(0), 3);
    EXPECT_EQ(g.NBMATOUT(0), 2);
    EXPECT_EQ(g.nbsuratout(0), 2);
    EXPECT_EQ(g.natdessus(0), 1);
    EXPECT_EQ(g.NBDATOUT(0), 19);
    EXPECT_EQ(g.NBMIN(0, 0), 3);
    EXPECT_EQ(g.NBMAX(0, 0), 3);
    EXPECT_EQ(g.nbacoul(0, 2), 14);
    EXPECT_EQ(g.nbsurcoul(0, 2), 14);
    EXPECT_EQ(g.ncouldessus(0, 2), 1);
    EXPECT_EQ(g.nbdcoul(0, 2), 0);
    // Seat 3 (observer 2) holds neither a trump nor the Excuse.
    EXPECT_EQ(g.NAMAX(2, 0), 0);
    EXPECT_EQ(g.NAMIN(2, 0), 21);
    EXPECT_EQ(g.NBATOUT(2), 0);
    EXPECT_EQ(g.nbsuratout(2), 0);
    EXPECT_EQ(g.natdessus(2), 0);
}

TEST(Resume3, TrumpCountsMasksCapsMinimumsAndOwnSignal)
{
    struct Cas {
        const char* nom;
        std::function<void(GameState&)> prepare;
        std::function<void(const GameState&)> verifie;
    };
    // Observer 0 holds the 21, 20, 18 and every heart: 19 trumps out.
    const Cas cas[] = {
        {"a mask of exactly the player's bit stops the count, 3 does not",
         [](GameState& g) {
             g.IPNAT(0, 10) = 3;
             g.IPNAT(0, 11) = 1;
         },
         [](const GameState& g) {
             EXPECT_EQ(g.NBMAX(0, 1), 18);
             EXPECT_EQ(g.NBMAX(0, 2), 19);
             EXPECT_EQ(g.nbmaxatoutautre(0), 19);
         }},
        {"a maximum capped at the cards left raises the other's minimum",
         [](GameState& g) { g.nbreste(0, 2) = 5; },
         [](const GameState& g) {
             EXPECT_EQ(g.NBMAX(0, 2), 5);
             EXPECT_EQ(g.NBMIN(0, 1), 14);
             EXPECT_EQ(g.NBMIN(0, 2), 0);
         }},
        {"a minimum above the maximum raises it",
         [](GameState& g) {
             g.NPAMAX(0, 2) = 0;
             g.NPAMAX(0, 1) = 5;
         },
         [](const GameState& g) {
             // 19 out; seat 3 may hold only the Excuse.
             EXPECT_EQ(g.NBMIN(0, 1), 18);
             EXPECT_EQ(g.NBMAX(0, 1), 18);
         }},
        {"the own signal 2 becomes 1 with enough sure cards",
         [](GameState& g) {
             g.isignalcoul(0, 2, 0) = 2;
             g.isignalcoul(0, 3, 0) = 2;
         },
         [](const GameState& g) {
             EXPECT_EQ(g.isignalcoul(0, 2, 0), 1);
             EXPECT_EQ(g.isignalcoul(0, 3, 0), 2);
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        GameState g;
        Connaissance3 k;
        Mains m;
        m[1] = {At(21), At(20), At(18)};
        for (int r = 1; r <= 14; ++r) m[1].push_back(Co(r));
        DonneFixe(g, 1, GardeSans, m, {}, {}, 1 << 1);
        Debut(g, k);
        c.prepare(g);
        i16 change = 0;
        connaissance3::PlaceObservateur(g, 0);
        connaissance3::Resume(g, 0, 0, change);
        c.verifie(g);
    }
}

TEST(Resume3, DefenderVoidWithAVoidPartnerGivesTheTakerTheSuitLessHisExcess)
{
    // Garde, taker seat 1. Observer 1 (seat 2) holds no heart and his partner
    // (seat 3, at 1) is known void in hearts: the taker (at 2) keeps every
    // heart still out, within his cards left; his four known trumps make the
    // minimum six of ten, and with no card free that is his maximum too.
    GameState g;
    Connaissance3 k;
    Mains m;
    for (int r = 1; r <= 14; ++r) m[1].push_back(Co(r));
    const std::vector<i16> chien = {Pi(1), Pi(2), Pi(3), Pi(4), Pi(5), Pi(6)};
    DonneFixe(g, 1, Garde, m, chien, chien);
    Debut(g, k);
    g.ncmax(1, 2, 1) = g.ncmin(1, 2, 1) = 0;
    g.npcmax(1, 2, 1) = 0;
    g.nbreste(1, 2) = 10;
    for (int t = 2; t <= 5; ++t) g.IPAT(1, t) = -2;
    i16 change = 0;
    connaissance3::PlaceObservateur(g, 1);
    connaissance3::Resume(g, 1, 2, change);
    EXPECT_EQ(g.nbmincoul(1, 2, 2), 6);
    EXPECT_EQ(g.nbmaxcoul(1, 2, 2), 6);
    EXPECT_EQ(g.nbmaxcoul(1, 2, 1), 0);
}

TEST(AutoControle3, CountsContradictionsSilentlyAndClearsTheRetryFlag)
{
    struct Cas {
        i16 retente;
        bool fausse;
    };
    for (const Cas& c : {Cas{0, true}, Cas{1, true}, Cas{1, false}}) {
        GameState g;
        Connaissance3 k;
        Mains m;
        m[2] = {At(10), Pi(2)};
        m[3] = {Pi(3)};
        DonneFixe(g, 1, GardeSans, m);
        Debut(g, k);
        ASSERT_EQ(k.contradictions, 0);
        g.iretente = c.retente;
        if (c.fausse) {
            // Observer 0 wrongly places the 10 with seat 3 and excludes seat 3
            // from the 3 of spades he holds.
            g.IAT(0, 10) = -2;
            g.inct(0, 1, 3) = 2;
        }
        g.ijoueur = 1;
        g.nbpoignee = 0;
        Bilan3(g, k, -1);
        EXPECT_EQ(k.contradictions, c.fausse ? 2 : 0);
        EXPECT_EQ(g.iretente, 0);
    }
}

TEST(NoteIndicePetit3, AddsTheBitOnceAndLeavesASettledMaskAlone)
{
    struct Cas {
        i16 lieuP, masqueP, p;
        i16 masqueApres, annonce;
    };
    const Cas cas[] = {
        {0, 0, 1, 1, 2}, {0, 2, 1, 3, 2}, {0, 1, 1, 1, 2}, {0, 1, 2, 3, 2},
        {-2, -1, 1, -1, 2}, {-1, -1, 2, -1, 2},  // presumed placed: its mask stays settled
        {0, 0, 0, 0, 0},
    };
    for (const Cas& c : cas) {
        GameState g;
        Connaissance3 k;
        Mains m;
        DonneFixe(g, 1, GardeSans, m, {kPetit, Pi(1), Pi(2), Pi(3), Pi(4), Pi(5)});
        Debut(g, k);
        g.IPAT(0, 1) = c.lieuP;
        g.IPNAT(0, 1) = c.masqueP;
        g.INIVPETITANNONCE(0, c.p) = 9;
        NoteIndicePetit3(g, k, 0, c.p);
        SCOPED_TRACE(::testing::Message() << "mask " << c.masqueP << " player " << c.p);
        EXPECT_EQ(g.IPNAT(0, 1), c.masqueApres);
        EXPECT_EQ(g.IPETITANNONCE(0, c.p), c.annonce);
        EXPECT_EQ(g.INIVPETITANNONCE(0, c.p), c.p == 0 ? 9 : 0);
        EXPECT_EQ(g.ientameatoutobs(0), c.p == 0 ? 1 : 0);
    }
}

// ---------------------------------------------------------------------------
// The oracle itself

TEST(Oracle3, CleanOnAPlayedDealAndReportsEachKindOfFault)
{
    struct Cas {
        const char* nom;
        std::function<void(GameState&)> corrompt;
        const char* mot;
    };
    const Cas cas[] = {
        {"own card elsewhere", [](GameState& g) { g.ict(0, 2, 14) = g.ipct(0, 2, 14) = -1; }, "own"},
        {"mask excludes the holder", [](GameState& g) { g.INAT(2, 10) = 3; }, "mask"},
        {"bound below the holder's card", [](GameState& g) { g.NAMAX(1, 2) = 9; g.NPAMAX(1, 2) = 9; }, "bounds"},
        {"presumed looser", [](GameState& g) { g.npcmax(2, 1, 2) = 14; g.ncmax(2, 1, 2) = 13; }, "npcmax"},
        {"layers differ", [](GameState& g) { g.IPNAT(0, 21) = 0; }, "layers"},
        {"count twice", [](GameState& g) { ++g.NAT(2); }, "NAT"},
        {"played card unlocated", [](GameState& g) { g.IAT(2, 1) = 0; }, "played"},
        {"cards left", [](GameState& g) { ++g.nbreste(1, 2); }, "nbreste"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        GameState g;
        Connaissance3 k;
        Mains m;
        m[1] = {At(21), Co(14)};
        m[2] = {At(1), At(10)};
        m[3] = {At(11)};
        DonneFixe(g, 1, Garde, m, {Pi(14), Pi(2), Pi(3), Pi(4), Pi(6), Pi(7)},
                  {Pi(2), Pi(3), Pi(4), Pi(6), Pi(7), Pi(8)}, 1 << 2 | 1 << 3);
        Debut(g, k);
        ASSERT_TRUE(VerifieConnaissance3(g).empty());
        Pli(g, k, 1, 2, {At(1), At(11), At(21)});
        EXPECT_EQ(k.contradictions, 0);
        c.corrompt(g);
        const auto fautes = VerifieConnaissance3(g);
        ASSERT_FALSE(fautes.empty());
        bool trouve = false;
        for (const auto& f : fautes) trouve = trouve || f.find(c.mot) != std::string::npos;
        EXPECT_TRUE(trouve) << fautes.front();
    }
}
