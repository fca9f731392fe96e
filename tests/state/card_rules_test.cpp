/*
 * Checks CarteValide and CarteSecours against hand-built positions and against Oracle, a separate
 * statement of the rules of play. Pose writes a Position into GameState the way play leaves it, so
 * each table row only gives the hand, the trick so far, the trick number and the called king. The
 * random test plays tricks with Oracle-chosen legal cards up to a chosen seat. It then requires
 * the fallback card to be legal and CarteValide to agree with Oracle on every code from -3 to 80.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "state/card_rules.h"
#include "state/cards.h"
#include "state/game_state.h"

namespace belvorix {
namespace {

// Cards by suit and rank (1 = ace .. 14 = king), trumps by number.
constexpr int P(int r) { return r; }
// Hearts follow spades at 15..28, then clubs at 29..42 and diamonds at 43..56, so C(6) is 20 and
// C(14), the king of hearts, is 28.
constexpr int C(int r) { return 14 + r; }
constexpr int T(int r) { return 28 + r; }
constexpr int K(int r) { return 42 + r; }
// Trumps start after the excuse at 57, so A(1) is 58 and A(21) is 78, and Oracle can compare
// trumps by their codes.
constexpr int A(int t) { return 57 + t; }
constexpr int E = kExcuse;

// The defaults describe trick 2 of a four-player game with no called king, with seat 3 to play.
struct Position {
    int joueurs = 4;
    int pli = 2;
    int roi = 0;
    int siege = 3;
    std::vector<int> main;  // negative: already played
    std::vector<int> levee;  // the cards of the trick so far
};

// Lays the position out in the shared state as the game flow does: the hand
// sorted from the highest code, the trick in tplis, iposition after it.
void Pose(GameState& g, const Position& p)
{
    FixeGeometrie(g, p.joueurs);
    g.ipli = static_cast<i16>(p.pli);
    g.iroiappele = static_cast<i16>(p.roi);
    g.ijoueur = static_cast<i16>(p.siege);
    // The seat to play comes right after the cards already on the table, so an empty trick makes
    // it the leader at position 1.
    g.iposition = static_cast<i16>(p.levee.size() + 1);
    std::vector<int> main = p.main;
    // Sorting by absolute value keeps a played card, stored negative, where its positive code
    // would sit: {-C(2), C(5)} becomes C(5), -C(2).
    std::sort(main.begin(), main.end(), [](int a, int b) { return std::abs(a) > std::abs(b); });
    // All 24 slots are written, the size of a three-player hand, so zeros clear every slot past
    // the given cards.
    for (int k = 1; k <= 24; ++k)
        g.tmains(p.siege, k) = static_cast<i16>(k <= static_cast<int>(main.size()) ? main[k - 1] : 0);
    // Five positions cover the largest table, and positions past the trick so far are set to 0.
    for (int pos = 1; pos <= 5; ++pos)
        g.tplis(pos, p.pli) = static_cast<i16>(pos <= static_cast<int>(p.levee.size()) ? p.levee[pos - 1] : 0);
}

// carteJouee differs from carte only in rows where a computer seat's illegal card is expected to
// be replaced.
struct CasValide {
    const char* nom;
    Position position;
    int carte;
    int ok;
    int carteJouee;  // the card left in the caller's variable
};

TEST(CarteValide, CasDeJeu)
{
    // Seat 3 rows expect a bare verdict on the user's card. Rows on other seats expect ok 1 and,
    // for an illegal card, the fallback: seat 2 asking for P(3) on a led C(6) while holding C(9)
    // and C(2) gets C(2), the lowest heart.
    const CasValide cas[] = {
        {"entame libre au pli 2 a cinq", {5, 2, C(14), 3, {C(3), P(5), A(4)}, {}}, C(3), 1, C(3)},
        {"entame libre au pli 1 a quatre", {4, 1, 0, 3, {C(3), A(4)}, {}}, C(3), 1, C(3)},
        {"entame libre au pli 1 a trois", {3, 1, 0, 3, {C(3), A(4)}, {}}, C(3), 1, C(3)},
        {"couleur appelee refusee au pli 1", {5, 1, C(14), 3, {C(3), P(5), E, A(4)}, {}}, C(3), 0, C(3)},
        {"roi appele accepte au pli 1", {5, 1, C(14), 3, {C(14), C(3), P(5)}, {}}, C(14), 1, C(14)},
        {"atout accepte au pli 1", {5, 1, C(14), 3, {C(3), A(4)}, {}}, A(4), 1, A(4)},
        {"excuse acceptee au pli 1", {5, 1, C(14), 3, {C(3), E}, {}}, E, 1, E},
        {"autre couleur acceptee au pli 1", {5, 1, C(14), 3, {C(3), P(5)}, {}}, P(5), 1, P(5)},
        {"atout qui monte", {4, 2, 0, 3, {A(12), A(4), P(2)}, {A(5), A(10)}}, A(12), 1, A(12)},
        {"atout qui ne monte pas", {4, 2, 0, 3, {A(12), A(4), P(2)}, {A(5), A(10)}}, A(4), 0, A(4)},
        {"sous-coupe forcee", {4, 2, 0, 3, {A(4), A(3), P(2)}, {A(5), A(10)}}, A(3), 1, A(3)},
        {"couleur sur atout avec atouts", {4, 2, 0, 3, {A(4), A(3), P(2)}, {A(5), A(10)}}, P(2), 0, P(2)},
        {"defausse refusee avec atouts", {4, 2, 0, 3, {A(13), A(3), E, P(5)}, {C(6), A(8)}}, P(5), 0, P(5)},
        {"coupe trop basse", {4, 2, 0, 3, {A(13), A(3), E, P(5)}, {C(6), A(8)}}, A(3), 0, A(3)},
        {"surcoupe", {4, 2, 0, 3, {A(13), A(3), E, P(5)}, {C(6), A(8)}}, A(13), 1, A(13)},
        {"excuse sur couleur", {4, 2, 0, 3, {A(13), A(3), E, P(5)}, {C(6), A(8)}}, E, 1, E},
        {"coupe basse sans pouvoir surcouper", {4, 2, 0, 3, {A(3), P(5)}, {C(6), A(8)}}, A(3), 1, A(3)},
        {"premiere coupe", {4, 2, 0, 3, {A(3), P(5)}, {C(6)}}, A(3), 1, A(3)},
        {"atout sans fournir", {4, 2, 0, 3, {C(2), A(13)}, {C(6), A(8)}}, A(13), 0, A(13)},
        {"fournir", {4, 2, 0, 3, {C(2), A(13)}, {C(6), A(8)}}, C(2), 1, C(2)},
        {"defausse sans atout", {4, 2, 0, 3, {P(5), E}, {C(6)}}, P(5), 1, P(5)},
        {"deuxieme carte libre apres l'excuse", {4, 2, 0, 3, {C(2), P(3)}, {E}}, P(3), 1, P(3)},
        {"apres l'excuse la deuxieme carte donne la couleur", {4, 2, 0, 3, {C(2), P(3)}, {E, C(6)}}, P(3), 0, P(3)},
        {"apres l'excuse fournir a la deuxieme carte", {4, 2, 0, 3, {C(2), P(3)}, {E, C(6)}}, C(2), 1, C(2)},
        {"apres l'excuse monter sur l'atout", {4, 2, 0, 3, {A(12), A(4)}, {E, A(10)}}, A(4), 0, A(4)},
        {"atout demande sans atout", {4, 2, 0, 3, {C(2), P(3)}, {A(5)}}, P(3), 1, P(3)},
        {"atout demande, l'excuse seule n'oblige pas", {4, 2, 0, 3, {E, C(2)}, {A(5)}}, C(2), 1, C(2)},
        // The user's card must be an unplayed card of his own hand.
        {"carte d'un autre joueur", {4, 2, 0, 3, {C(2), P(3)}, {}}, P(9), 0, P(9)},
        {"carte deja jouee", {4, 2, 0, 3, {-C(2), C(5)}, {C(6)}}, C(2), 0, C(2)},
        {"carte negative", {4, 2, 0, 3, {-C(2), C(5)}, {C(6)}}, -C(2), 0, -C(2)},
        {"aucune carte", {4, 2, 0, 3, {C(2), P(3)}, {}}, 0, 0, 0},
        {"code hors du jeu", {4, 2, 0, 3, {C(2), P(3)}, {C(6)}}, 200, 0, 200},
        // A computer seat never has its card refused: the fallback replaces it.
        {"ordinateur qui ne fournit pas", {4, 2, 0, 2, {C(9), C(2), P(3)}, {C(6)}}, P(3), 1, C(2)},
        {"ordinateur qui sous-coupe", {4, 2, 0, 4, {A(12), A(11), A(4)}, {A(5), A(10)}}, A(4), 1, A(11)},
        {"ordinateur avec une carte absente", {4, 3, 0, 4, {K(5), P(3)}, {}}, P(9), 1, P(3)},
        {"ordinateur sans carte", {3, 3, 0, 1, {K(5), P(3)}, {C(6)}}, 0, 1, K(5)},
        {"ordinateur qui entame la couleur appelee", {5, 1, C(14), 1, {A(1), T(2), C(3), C(1)}, {}}, C(1), 1,
         T(2)},
        {"ordinateur dont la carte est bonne", {4, 2, 0, 2, {C(9), C(2), P(3)}, {C(6)}}, C(9), 1, C(9)},
    };
    for (const CasValide& c : cas) {
        SCOPED_TRACE(c.nom);
        GameState g;
        Pose(g, c.position);
        // The card asked for, where another seat holds it.
        const int autre = c.position.siege == 2 ? 1 : 2;
        g.tmains(autre, 1) = P(9);
        i16 carte = static_cast<i16>(c.carte);
        // Starting at -1 shows whether CarteValide wrote ok at all.
        i16 ok = -1;
        CarteValide(g, carte, ok);
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(carte, c.carteJouee);
    }
}

struct CasSecours {
    const char* nom;
    Position position;
    int attendue;
};

TEST(CarteSecours, CasDeJeu)
{
    // Rows play from seat 2 unless stated. With five players on trick 1, the hand {A(1), T(2),
    // C(3), C(1)} with C(14) called skips the hearts 15..28 and falls to T(2), which is 30, the
    // lowest card left.
    const CasSecours cas[] = {
        {"entame: la plus basse non jouee", {4, 3, 0, 2, {A(3), C(5), -P(2), P(4)}, {}}, P(4)},
        {"deuxieme apres l'excuse: la plus basse", {4, 3, 0, 2, {A(10), C(5), P(9)}, {E}}, P(9)},
        {"fournir au plus bas", {4, 3, 0, 2, {C(12), C(2), P(1)}, {C(6)}}, C(2)},
        {"apres l'excuse fournir a la deuxieme", {4, 3, 0, 2, {C(9), C(2), P(1)}, {E, C(6)}}, C(2)},
        {"atout demande: l'excuse", {4, 3, 0, 2, {A(15), A(2), E}, {A(10)}}, E},
        {"atout demande: le plus petit qui monte", {4, 3, 0, 2, {A(15), A(12), A(2)}, {A(10)}}, A(12)},
        {"atout demande: sous-coupe au plus bas", {4, 3, 0, 2, {A(5), A(2), P(3)}, {A(10)}}, A(2)},
        {"apres l'excuse monter sur l'atout", {4, 3, 0, 2, {A(15), A(12), A(2)}, {E, A(10)}}, A(12)},
        {"coupe: le plus gros atout", {4, 3, 0, 2, {A(13), A(3), P(5)}, {C(6), A(8)}}, A(13)},
        {"coupe: l'excuse quand elle est seule", {4, 3, 0, 2, {E, P(5), P(2)}, {C(6)}}, E},
        {"ni couleur ni atout: la plus haute", {4, 3, 0, 2, {P(5), K(2)}, {C(6)}}, K(2)},
        {"atout demande sans atout: la plus haute", {4, 3, 0, 2, {P(5), K(2)}, {A(5)}}, K(2)},
        {"cinq, pli 1: la couleur appelee est sautee", {5, 1, C(14), 2, {A(1), T(2), C(3), C(1)}, {}}, T(2)},
        {"cinq, pli 1: le roi appele lui-meme", {5, 1, C(14), 2, {C(14), C(5), C(1)}, {}}, C(14)},
        {"cinq, pli 2: plus de restriction", {5, 2, C(14), 2, {T(2), C(1)}, {}}, C(1)},
        {"quatre, pli 1: un roi appele oublie ne compte pas", {4, 1, C(14), 2, {T(2), C(1)}, {}}, C(1)},
    };
    for (const CasSecours& c : cas) {
        SCOPED_TRACE(c.nom);
        GameState g;
        Pose(g, c.position);
        // 99 is no card code, so a call that does not write carte cannot pass.
        i16 carte = 99;
        CarteSecours(g, carte);
        EXPECT_EQ(carte, c.attendue);
    }
}

// ---- Property: on random legal positions the fallback card is always legal ----

// The rules of play, written apart from the game's code.
bool Oracle(const std::vector<int>& mainNonJouee, const std::vector<int>& levee, int joueurs, int pli, int roi,
            int carte)
{
    // The excuse counts as suit 5 with the trumps. couleur(roi) is read only in the five-player
    // branch, where roi is a king code.
    auto couleur = [](int c) { return c >= 57 ? 5 : (c - 1) / 14 + 1; };
    // A card outside the unplayed hand is illegal, and that includes 0, negative codes and codes
    // past 78.
    if (std::find(mainNonJouee.begin(), mainNonJouee.end(), carte) == mainNonJouee.end()) return false;
    // Leading is free except on trick 1 with five players, where the called king's suit may be led
    // only with the king itself.
    if (levee.empty())
        return !(joueurs == 5 && pli == 1 && couleur(carte) == couleur(roi) && carte != roi);
    // Once the trick has begun, the excuse may be played whatever the hand.
    if (carte == E) return true;
    std::size_t tete = 0;
    // A lone led excuse leaves the second seat free. Otherwise the card after the excuse sets the
    // suit asked.
    if (levee[0] == E) {
        if (levee.size() == 1) return true;
        tete = 1;
    }
    const int demandee = couleur(levee[tete]);
    // plusHaut is the highest trump in the trick, or 0 when there is none. The > E test skips the
    // excuse.
    int plusHaut = 0;
    for (int c : levee)
        if (c > E) plusHaut = std::max(plusHaut, c);
    bool fournit = false, atouts = false, surcoupe = false;
    for (int c : mainNonJouee) {
        if (c != E && couleur(c) == demandee) fournit = true;
        if (c > E) atouts = true;
        if (c > E && c > plusHaut) surcoupe = true;
    }
    // When a plain suit is asked, following it is legal and holding it forbids anything else. When
    // trumps are asked, the code goes straight to the trump rules.
    if (demandee != 5) {
        if (couleur(carte) == demandee) return true;
        if (fournit) return false;
    }
    // With no trump besides the excuse, any card goes. This is why {E, C(2)} may play C(2) on
    // A(5).
    if (!atouts) return true;
    if (carte < A(1)) return false;
    // A trump must overtake when the hand can. On {C(6), A(8)}, plusHaut is 65, so with A(13) (70)
    // held, A(3) (60) is refused.
    return carte > plusHaut || !surcoupe;
}

TEST(CarteSecours, ToujoursLegaleSurDesPositionsAuHasard)
{
    Random hasard(2024);
    // tirage(n) draws a value in 0..n-1 by remainder.
    auto tirage = [&](int n) { return static_cast<int>(hasard.Next() % static_cast<std::uint32_t>(n)); };
    int essais = 0;
    for (int iteration = 0; iteration < 1500; ++iteration) {
        GameState g;
        // Iterations cycle through three, four and five players, 500 of each.
        const int n = 3 + iteration % 3;
        FixeGeometrie(g, n);
        std::vector<int> paquet;
        for (int c = 1; c <= 78; ++c) paquet.push_back(c);
        // Fisher-Yates shuffle of the 78 codes. Each seat then takes a consecutive slice of
        // ncartes cards, and the leftover cards are unused.
        for (int i = 77; i > 0; --i) std::swap(paquet[i], paquet[tirage(i + 1)]);
        for (int s = 1; s <= n; ++s) {
            std::vector<int> main(paquet.begin() + (s - 1) * g.ncartes, paquet.begin() + s * g.ncartes);
            std::sort(main.rbegin(), main.rend());
            for (int k = 1; k <= g.ncartes; ++k) g.tmains(s, k) = static_cast<i16>(main[k - 1]);
        }
        // With five players the called king is 14, 28, 42 or 56. Otherwise it is 0, which Oracle
        // does not read.
        const int roi = n == 5 ? 14 * (1 + tirage(4)) : 0;
        g.iroiappele = static_cast<i16>(roi);
        // A quarter of the draws force trick 1 on top of its share of the uniform draw, so the
        // trick-1 lead rule is reached often.
        const int pliVise = tirage(4) == 0 ? 1 : 1 + tirage(g.ncartes);
        const int positionVisee = 1 + tirage(n);

        auto nonJouees = [&](int s) {
            std::vector<int> r;
            for (int k = 1; k <= g.ncartes; ++k)
                if (g.tmains(s, k) > 0) r.push_back(g.tmains(s, k));
            return r;
        };
        for (int pli = 1; pli <= pliVise; ++pli) {
            // Each trick gets a random opener, regardless of who took the previous trick. Only
            // each card's legality at its own turn matters.
            const int ouvreur = 1 + tirage(n);
            std::vector<int> levee;
            for (int pos = 1; pos <= n; ++pos) {
                // Seats rotate from the opener: with four players and opener 3, positions 1 to 4
                // are seats 3, 4, 1 and 2.
                const int s = (ouvreur - 1 + pos - 1) % n + 1;
                // The tested seat stops the trick here, leaving the earlier positions in tplis as
                // the trick so far.
                if (pli == pliVise && pos == positionVisee) {
                    g.ipli = static_cast<i16>(pli);
                    g.iposition = static_cast<i16>(pos);
                    g.ijoueur = static_cast<i16>(s);
                    break;
                }
                const std::vector<int> main = nonJouees(s);
                std::vector<int> legales;
                for (int c : main)
                    if (Oracle(main, levee, n, pli, roi, c)) legales.push_back(c);
                // Every seat has played once per earlier trick and pli is at most ncartes, so the
                // hand still holds cards and one of them must be legal.
                ASSERT_FALSE(legales.empty());
                const int c = legales[tirage(static_cast<int>(legales.size()))];
                levee.push_back(c);
                g.tplis(pos, pli) = static_cast<i16>(c);
                for (int k = 1; k <= g.ncartes; ++k)
                    if (g.tmains(s, k) == c) g.tmains(s, k) = static_cast<i16>(-c);
            }
            if (pli == pliVise) {
                const std::vector<int> main = nonJouees(g.ijoueur);
                SCOPED_TRACE("joueurs " + std::to_string(n) + ", pli " + std::to_string(pli) + ", position " +
                             std::to_string(g.iposition) + ", siege " + std::to_string(g.ijoueur));
                // -1 is not in any hand, so Oracle rejects it if CarteSecours leaves it unchanged.
                i16 secours = -1;
                CarteSecours(g, secours);
                ASSERT_TRUE(Oracle(main, levee, n, pli, roi, secours)) << "secours " << secours;

                // CarteValide against the same rules, for every code and a few
                // that are no cards at all.
                for (int code = -3; code <= 80; ++code) {
                    const bool legale = Oracle(main, levee, n, pli, roi, code);
                    i16 carte = static_cast<i16>(code);
                    i16 ok = -1;
                    CarteValide(g, carte, ok);
                    // Seat 3, the user's seat in these cases, gets a verdict with its card kept.
                    // Any other seat is reported ok and gets the fallback for an illegal code.
                    if (g.ijoueur == 3) {
                        ASSERT_EQ(ok, legale ? 1 : 0) << "carte " << code;
                        ASSERT_EQ(carte, code);
                    } else {
                        ASSERT_EQ(ok, 1);
                        ASSERT_EQ(carte, legale ? code : secours) << "carte " << code;
                    }
                }
                // pliVise is at most ncartes and positionVisee at most n, so each iteration
                // reaches exactly one check and the total comes to 1500.
                ++essais;
            }
        }
    }
    EXPECT_EQ(essais, 1500);
}

} // namespace
} // namespace belvorix
