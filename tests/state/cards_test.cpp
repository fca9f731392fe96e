/*
 * Pins the card tables held in GameState: each code's suit, point value and two-character name,
 * plus the suit, contract and dog labels. It also checks the deal sizes FixeGeometrie sets for
 * three, four and five players and the number and text helpers used for display.
 */
#include <gtest/gtest.h>

#include "state/cards.h"
#include "state/game_state.h"

namespace belvorix {
namespace {

TEST(Cartes, TablesDesCartes)
{
    GameState g;
    struct Cas {
        int carte, couleur;
        float points;
        const char* nom;
    };
    // Code 0 is an empty slot with no suit, value or name. Kings, the excuse (57), trump 1 (58)
    // and trump 21 (78) are worth 4.5, and small cards 0.5.
    const Cas cas[] = {
        {0, 0, 0.0f, ""},          {1, Pique, 0.5f, " 1"},     {9, Pique, 0.5f, " 9"},
        {10, Pique, 0.5f, "10"},   {11, Pique, 1.5f, " V"},    {12, Pique, 2.5f, " C"},
        {13, Pique, 3.5f, " D"},   {14, Pique, 4.5f, " R"},    {15, Coeur, 0.5f, " 1"},
        {28, Coeur, 4.5f, " R"},   {29, Trefle, 0.5f, " 1"},   {42, Trefle, 4.5f, " R"},
        {43, Carreau, 0.5f, " 1"}, {55, Carreau, 3.5f, " D"},  {56, Carreau, 4.5f, " R"},
        {57, Atout, 4.5f, " E"},   {58, Atout, 4.5f, " 1"},    {66, Atout, 0.5f, " 9"},
        {67, Atout, 0.5f, "10"},   {77, Atout, 0.5f, "20"},    {78, Atout, 4.5f, "21"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.carte);
        EXPECT_EQ(g.tcouleur(c.carte), c.couleur);
        EXPECT_EQ(g.ptcarte(c.carte), c.points);
        EXPECT_EQ(g.tnomcarte(c.carte), c.nom);
    }
    // RangCouleur gives the rank within the suit: 56 is the king of diamonds, 29 the ace of clubs.
    EXPECT_EQ(RangCouleur(56, Carreau), 14);
    EXPECT_EQ(RangCouleur(29, Trefle), 1);
    // Trump index 0 is the excuse, so trump t sits at index t.
    EXPECT_EQ(IndiceAtout(kExcuse), 0);
    EXPECT_EQ(IndiceAtout(k21), 21);

    // Summed in the game's own single precision, card by card.
    float total = 0;
    for (int c = 1; c <= 78; ++c) {
        total += g.ptcarte(c);
        EXPECT_EQ(g.tnomcarte(c).size(), 2u) << c;
        // Only codes above 56 worth more than 4 are oudlers, which keeps the kings out.
        EXPECT_EQ(EstBout(c), g.ptcarte(c) > 4 && c > 56) << c;
    }
    // Each suit is 10 × 0.5 + 1.5 + 2.5 + 3.5 + 4.5 = 17, so four suits make 68. Trumps are 3 ×
    // 4.5 + 19 × 0.5 = 23, for 91 in all. Halves add exactly in float, so exact equality holds.
    EXPECT_EQ(total, 91.0f);

    // Index 0 of each suit table is the no-suit entry, and full suit names are padded to seven
    // characters.
    const char* const lettres[] = {"", "P", "C", "T", "K", "A"};
    const char* const noms[] = {"", "PIQUE  ", "COEUR  ", "TREFLE ", "CARREAU", "ATOUT  "};
    for (int s = 0; s <= 5; ++s) {
        EXPECT_EQ(g.tlettrecouleur(s), lettres[s]);
        EXPECT_EQ(g.tnomcouleur(s), noms[s]);
    }
    const char* const contrats[] = {"Passe", "PRISE", "GARDE", "GARDE SANS", "GARDE CONTRE"};
    const char* const sigles[] = {"", " P", " G", " GS", " GC"};
    for (int k = 0; k <= 4; ++k) {
        EXPECT_EQ(g.tnomcontrat(k), contrats[k]);
        EXPECT_EQ(g.tsiglecontrat(k), sigles[k]);
    }
    // Seat 0 names the dog, padded to eight characters.
    EXPECT_EQ(g.tnomjoueur(0), "CHIEN   ");
}

TEST(Cartes, GeometrieDeLaDonne)
{
    GameState g;
    // Before a count is chosen: four players, everything else still 0.
    EXPECT_EQ(g.njoueurs, 4);
    EXPECT_EQ(g.ncartes + g.nchien + g.npoigneesimple + g.npoigneedouble + g.npoigneetriple, 0);

    struct Cas {
        int nombre, ncartes, nchien, simple, dbl, triple;
    };
    // Hands and dog fill the 78-card pack: 4 × 18 + 6, 5 × 15 + 3 and 3 × 24 + 6. The last three
    // numbers of each row are the handful sizes.
    const Cas cas[] = {{4, 18, 6, 10, 13, 15}, {5, 15, 3, 8, 10, 13}, {3, 24, 6, 13, 15, 18}};
    for (const Cas& c : cas) {
        FixeGeometrie(g, c.nombre);
        EXPECT_EQ(g.njoueurs, c.nombre);
        EXPECT_EQ(g.ncartes, c.ncartes);
        EXPECT_EQ(g.nchien, c.nchien);
        EXPECT_EQ(g.npoigneesimple, c.simple);
        EXPECT_EQ(g.npoigneedouble, c.dbl);
        EXPECT_EQ(g.npoigneetriple, c.triple);
        EXPECT_EQ(g.njoueurs * g.ncartes + g.nchien, 78);
    }
    // A count the game does not play leaves the last one in place.
    for (int faux : {0, 2, 6}) {
        FixeGeometrie(g, faux);
        EXPECT_EQ(g.njoueurs, 3);
        EXPECT_EQ(g.ncartes, 24);
    }
}

TEST(Cartes, TextesDesNombres)
{
    // Str leaves a leading space where a minus sign would go, and Format2 turns 0 into an empty
    // string.
    EXPECT_EQ(Str(13), " 13");
    EXPECT_EQ(Str(0), " 0");
    EXPECT_EQ(Str(-40), "-40");
    EXPECT_EQ(Format2(0), "");
    EXPECT_EQ(Format2(8), "8");
    EXPECT_EQ(Format2(15), "15");
    EXPECT_EQ(Trim("  Marie Ange  "), "Marie Ange");
    EXPECT_EQ(Trim("CHIEN   "), "CHIEN");
    EXPECT_EQ(Trim("   "), "");
    EXPECT_EQ(Trim(""), "");
}

} // namespace
} // namespace belvorix
