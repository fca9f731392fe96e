/*
 * Builds the fixed card tables: the suit, points and two-character name of each code 1..78, plus
 * the names of suits, contracts and the dog. It also sets the deal sizes for 3 to 5 players and
 * supplies the number and blank formatting used in messages. Codes 1..56 are four plain suits of
 * 14 ranks, 57 is the Excuse and 58..78 are trumps 1..21.
 */
#include "state/cards.h"

namespace belvorix {

void RemplitTablesCartes(GameState& g)
{
    g.tcouleur(0) = 0;
    g.ptcarte(0) = 0;
    for (int c = 1; c <= 78; ++c) {
        // For example, code 15 gives 14 / 14 + 1 = suit 2; codes 57..78, the Excuse included, take
        // the trump suit.
        g.tcouleur(c) = static_cast<i16>(c <= 56 ? (c - 1) / 14 + 1 : Atout);
        // Every card starts at half a point; kings, queens, knights, jacks and oudlers are raised
        // below.
        g.ptcarte(c) = 0.5f;
    }
    for (int c = 57; c <= 78; ++c) {
        const std::string t = Str(c - 57);
        // Keeps the last two characters of Str(index): trump 5 gives " 5" and trump 21 gives "21".
        // Code 57 is renamed " E" just after.
        g.tnomcarte(c) = t.substr(t.size() - 2);
    }
    g.tnomcarte(57) = " E";
    static const char* const kLabels[14] = {" R", " D", " C", " V", "10", " 9", " 8",
                                            " 7", " 6", " 5", " 4", " 3", " 2", " 1"};
    for (int s = 1; s <= 4; ++s) {
        // Within suit s the king is code 14*s and the ace is 14*s-13; k counts down from the king.
        for (int k = 0; k < 14; ++k) g.tnomcarte(14 * s - k) = kLabels[k];
        g.ptcarte(14 * s) = 4.5f;
        g.ptcarte(14 * s - 1) = 3.5f;
        g.ptcarte(14 * s - 2) = 2.5f;
        g.ptcarte(14 * s - 3) = 1.5f;
    }
    g.ptcarte(kExcuse) = g.ptcarte(kPetit) = g.ptcarte(k21) = 4.5f;

    static const char* const kLettres[6] = {"", "P", "C", "T", "K", "A"};
    static const char* const kNoms[6] = {"", "PIQUE  ", "COEUR  ", "TREFLE ", "CARREAU", "ATOUT  "};
    for (int s = 0; s <= 5; ++s) {
        g.tlettrecouleur(s) = kLettres[s];
        g.tnomcouleur(s) = kNoms[s];
    }

    static const char* const kContrats[5] = {"Passe", "PRISE", "GARDE", "GARDE SANS", "GARDE CONTRE"};
    static const char* const kSigles[5] = {"", " P", " G", " GS", " GC"};
    for (int k = 0; k <= 4; ++k) {
        g.tnomcontrat(k) = kContrats[k];
        g.tsiglecontrat(k) = kSigles[k];
    }
    g.tnomjoueur(0) = "CHIEN   ";
}

void FixeGeometrie(GameState& g, int nombre)
{
    struct Geometrie {
        i16 ncartes, nchien, simple, dbl, triple;
    };
    // The rows are for 3, 4 and 5 players: cards per hand, dog size, then the trump counts of a
    // single, double and triple handful. Each row covers all 78 cards, for example 18 × 4 + 6 for
    // four players.
    static const Geometrie kTable[3] = {{24, 6, 13, 15, 18}, {18, 6, 10, 13, 15}, {15, 3, 8, 10, 13}};
    // Any other count leaves the state unchanged.
    if (nombre < 3 || nombre > 5) return;
    const Geometrie& geo = kTable[nombre - 3];
    g.njoueurs = static_cast<i16>(nombre);
    g.ncartes = geo.ncartes;
    g.nchien = geo.nchien;
    g.npoigneesimple = geo.simple;
    g.npoigneedouble = geo.dbl;
    g.npoigneetriple = geo.triple;
}

std::string Str(long n)
{
    std::string s = std::to_string(n);
    // Str(5) gives " 5" and Str(-5) gives "-5", so numbers keep the same width.
    if (n >= 0) s.insert(s.begin(), ' ');
    return s;
}

std::string Format2(long n)
{
    return n == 0 ? std::string() : std::to_string(n);
}

std::string Trim(const std::string& s)
{
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(' ');
    // Only blanks are stripped, not tabs or line breaks.
    return s.substr(first, last - first + 1);
}

} // namespace belvorix
