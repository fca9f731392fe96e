// Thousands of corrupted settings and statistics files: the readers never
// crash and do exactly what a small oracle of their rules, written apart
// from them, says they must.
#include <gtest/gtest.h>

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "state/settings.h"
#include "state/statistics.h"
#include "state/text_file.h"
#include "tests/support/settings_values.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_random.h"

namespace belvorix {
namespace {

using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

using testing::Alea;

// ---- The oracle's own reading of a text file ----

std::vector<std::string> Decoupe(const std::string& octets)
{
    // Splits on '\n' and drops one '\r' at the end of each line. A final piece without a newline
    // still counts, so "a\r\nb" gives {"a","b"} and "a\n\r" gives {"a",""}, while a trailing
    // newline adds no empty line.
    std::vector<std::string> lignes;
    std::string courante;
    for (std::size_t i = 0; i < octets.size(); ++i) {
        if (octets[i] == '\n') {
            if (!courante.empty() && courante.back() == '\r') courante.pop_back();
            lignes.push_back(courante);
            courante.clear();
        } else {
            courante += octets[i];
        }
    }
    if (!courante.empty()) {
        if (courante.back() == '\r') courante.pop_back();
        lignes.push_back(courante);
    }
    return lignes;
}

// Well-formed UTF-8 after the table of well-formed byte sequences of the
// Unicode standard.
bool Utf8(const std::string& s)
{
    // b reads a byte as 0..255 whatever the signedness of char.
    const auto b = [&](std::size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(s[i])); };
    const auto dans = [](unsigned v, unsigned lo, unsigned hi) { return v >= lo && v <= hi; };
    std::size_t i = 0;
    while (i < s.size()) {
        const unsigned c = b(i);
        std::size_t n = 0;
        // lo and hi bound only the first continuation byte; every later one must lie in
        // 0x80..0xBF.
        unsigned lo = 0x80, hi = 0xBF;
        // A lead of 0xE0 or 0xF0 raises the floor to refuse overlong forms, 0xED lowers the
        // ceiling to refuse surrogates, and 0xF4 stops at U+10FFFF; 0x80 to 0xC1 and 0xF5 to 0xFF
        // as leads fall to the else and fail.
        if (c <= 0x7F) n = 0;
        else if (dans(c, 0xC2, 0xDF)) n = 1;
        else if (c == 0xE0) n = 2, lo = 0xA0;
        else if (dans(c, 0xE1, 0xEC) || dans(c, 0xEE, 0xEF)) n = 2;
        else if (c == 0xED) n = 2, hi = 0x9F;
        else if (c == 0xF0) n = 3, lo = 0x90;
        else if (dans(c, 0xF1, 0xF3)) n = 3;
        else if (c == 0xF4) n = 3, hi = 0x8F;
        else return false;
        // Fewer than n bytes after the lead: "\xC3" as the last byte of a 2-byte string gives i +
        // 1 = 2, so the string is refused.
        if (i + n >= s.size() && n > 0) return false;
        for (std::size_t k = 1; k <= n; ++k)
            if (!dans(b(i + k), k == 1 ? lo : 0x80, k == 1 ? hi : 0xBF)) return false;
        i += n + 1;
    }
    return true;
}

// A line that is not well-formed UTF-8 is taken as Latin-1 as a whole. Each byte from 0x80 up
// becomes two bytes, so 0xE9 gives 0xC3 (0xC0 + 3) and 0xA9 (0x80 + 41), and ASCII bytes stay as
// they are.
std::string Texte(const std::string& ligne)
{
    if (Utf8(ligne)) return ligne;
    std::string r;
    for (const char ch : ligne) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            r += ch;
        } else {
            r += static_cast<char>(0xC0 + c / 64);
            r += static_cast<char>(0x80 + c % 64);
        }
    }
    return r;
}

// Only spaces and tabs are trimmed; a second '\r' still left in a field stays and makes it fail
// the number checks.
std::string Elague(const std::string& s)
{
    std::size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\t')) ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t')) --b;
    return s.substr(a, b - a);
}

// Moves i past the ASCII digits at i and is true only when it passed at least one.
bool Chiffres(const std::string& s, std::size_t& i)
{
    const std::size_t debut = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    return i > debut;
}

// [+|-]digits, within [min, max].
bool Entier(const std::string& champ, long long min, long long max, long long& v)
{
    const std::string s = Elague(champ);
    // One optional sign, then digits up to the end: "+2", "-0" and " 7 " pass, while "", "1,5",
    // "0x10", "--1" and "2.5" fail.
    std::size_t i = (!s.empty() && (s[0] == '+' || s[0] == '-')) ? 1 : 0;
    if (!Chiffres(s, i) || i != s.size()) return false;
    // strtoll sets errno on overflow, so a 20-digit value fails before the range check, while
    // "32768" fails only the range of a 16-bit field.
    errno = 0;
    v = std::strtoll(s.c_str(), nullptr, 10);
    return errno == 0 && v >= min && v <= max;
}

// [+|-] digits [. digits] | . digits, then an optional exponent; finite.
bool Reel(const std::string& champ, double& v)
{
    const std::string s = Elague(champ);
    std::size_t i = (!s.empty() && (s[0] == '+' || s[0] == '-')) ? 1 : 0;
    const bool entiere = Chiffres(s, i);
    bool fraction = false;
    if (i < s.size() && s[i] == '.') {
        ++i;
        fraction = Chiffres(s, i);
    }
    // There must be digits on at least one side of the point, so "2." and ".5" pass and "." fails.
    if (!entiere && !fraction) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        // An exponent needs digits: "1e" and "1e+" fail, while "1e3" and "1e-3" pass.
        if (!Chiffres(s, i)) return false;
    }
    if (i != s.size()) return false;
    errno = 0;
    // The syntax is checked first, so strtod never sees words or hex forms; errno then refuses
    // out-of-range results such as 1e400.
    v = std::strtod(s.c_str(), nullptr);
    return errno == 0 && std::isfinite(v);
}

// ---- Settings ----

const std::vector<std::string> kDefauts = {
    "Personnage01", "Orbel", "Personnage02", "Tessaly", "Personnage03", "Mon_Nom", "Personnage04", "Vandrine",
    "Personnage05", "Prosbert", "Tapis_3_vert.jpg", "Tapis_4_vert.jpg", "Tapis_5_vert.jpg",
    "0", "2", "2", "2", "2", "4", "0", "0", "0", "0", "2", "2", "100", "5"};

// The 27 defaults, one per line, each ending in '\n'; a reset must write exactly these bytes back.
std::string FichierDefaut()
{
    std::string r;
    for (const auto& v : kDefauts) r += v + "\n";
    return r;
}

// The game's 27 settings as text, compared in file order with the oracle's list.
std::vector<std::string> Champs(const GameState& g) { return testing::ValeursConfig(g); }

bool EstControleC1(const std::string& s, std::size_t i)
{
    // C1 controls U+0080 to U+009F are C2 80 to C2 9F in UTF-8; i + 1 is checked before the second
    // byte is read.
    return static_cast<unsigned char>(s[i]) == 0xC2 && i + 1 < s.size() &&
           static_cast<unsigned char>(s[i + 1]) >= 0x80 && static_cast<unsigned char>(s[i + 1]) <= 0x9F;
}

// Judged as the window joins it: without its blanks at both ends.
bool NomSur(const std::string& brut)
{
    std::size_t debut = 0, fin = brut.size();
    while (debut < fin && brut[debut] == ' ') ++debut;
    while (fin > debut && brut[fin - 1] == ' ') --fin;
    const std::string s = brut.substr(debut, fin - debut);
    // A name that trims to nothing, ".", or ".." is refused, so "  " fails while "a..b" passes.
    if (s.empty() || s == "." || s == "..") return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 32 || c == 127 || c == '/' || c == '\\' || c == ':') return false;
        if (EstControleC1(s, i)) return false;
    }
    return true;
}

// A player's name less its C0, DEL and C1 characters.
std::string NomLisible(const std::string& s)
{
    std::string r;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        // A C1 pair is dropped whole by skipping its second byte; C0 bytes and DEL are dropped
        // alone, so "A\x01B" gives "AB".
        if (EstControleC1(s, i))
            ++i;
        else if (c >= 32 && c != 127)
            r += s[i];
    }
    return r;
}

// defauts is true when the whole file was refused, and champs then holds kDefauts.
struct AttenduConfig {
    bool defauts = false;
    std::vector<std::string> champs;
};

AttenduConfig OracleConfig(const std::string& octets, bool existe)
{
    AttenduConfig a;
    std::vector<std::string> l = Decoupe(octets);
    // Lines are converted before any check, so a Latin-1 é is judged in its two-byte UTF-8 form.
    for (auto& x : l) x = Texte(x);
    // No file, fewer than 27 lines, or an empty first line resets every field; lines past 27 are
    // ignored.
    if (!existe || l.size() < 27 || l[0].empty()) {
        a.defauts = true;
        a.champs = kDefauts;
        return a;
    }
    // n is indexed by field number, with line i as field i, so n[0] to n[13] stay unused.
    long long n[28] = {};
    // Each integer field from 14 to 27 must fit in 16 bits or the whole file is refused; 24 is
    // skipped because it is read as a real.
    for (int i = 14; i <= 27; ++i) {
        if (i == 24) continue;
        if (!Entier(l[i - 1], -32768, 32767, n[i])) {
            a.defauts = true;
            a.champs = kDefauts;
            return a;
        }
    }
    double d = 0;
    // Field 24 is a real that must also fit a float: "1e99" passes Reel but exceeds FLT_MAX and
    // resets everything.
    if (!Reel(l[23], d) || std::fabs(d) > FLT_MAX) {
        a.defauts = true;
        a.champs = kDefauts;
        return a;
    }
    for (int i = 1; i <= 13; ++i) {
        const bool nom = i <= 10 && i % 2 == 0;
        a.champs.push_back(nom ? NomLisible(l[i - 1]) : NomSur(l[i - 1]) ? l[i - 1] : kDefauts[i - 1]);
    }
    // Unlike a field that is not an integer, an integer outside its set replaces only that field
    // with its default and keeps the rest of the file.
    const auto parmi = [](long long v, std::initializer_list<long long> ok, const char* defaut) {
        for (const long long x : ok)
            if (v == x) return std::to_string(v);
        return std::string(defaut);
    };
    // Fields 14, 22 and 26 keep any 16-bit value.
    a.champs.push_back(std::to_string(n[14]));
    for (int i = 15; i <= 18; ++i) a.champs.push_back(parmi(n[i], {0, 1, 2}, "2"));
    a.champs.push_back(parmi(n[19], {1, 2, 3, 4}, "4"));
    a.champs.push_back(parmi(n[20], {-1, 0, 1}, "0"));
    a.champs.push_back(parmi(n[21], {-1, 0, 1}, "0"));
    a.champs.push_back(std::to_string(n[22]));
    a.champs.push_back(parmi(n[23], {0, 1, 2, 3, 4, 5}, "0"));
    // Field 24 is narrowed to float and kept only when it is exactly 0, 1, 2 or 3, written as an
    // integer: "3e0" gives "3", while "2.5" gives the default "2".
    const float f = static_cast<float>(d);
    a.champs.push_back(f == 0 || f == 1 || f == 2 || f == 3 ? std::to_string(static_cast<int>(f)) : "2");
    a.champs.push_back(parmi(n[25], {0, 2}, "2"));
    a.champs.push_back(std::to_string(n[26]));
    a.champs.push_back(parmi(n[27], {2, 5, 8}, "5"));
    return a;
}

std::string FichierConfigAuHasard(Alea& r)
{
    const std::vector<std::string> noms = {"Orbel", "Dupont, Jean", "Le \"Grand\"", "  blancs  ", "Zoé", "Ça", "",
                                           "x"};
    const std::vector<std::string> dossiers = {"Personnage01", "Perso été", "P", "a..b", "Tapis_4_vert.jpg"};
    std::string t;
    for (int s = 1; s <= 5; ++s) t += r.Un(dossiers) + "\n" + r.Un(noms) + "\n";
    for (int k = 0; k < 3; ++k) t += r.Un(dossiers) + "\n";
    t += std::to_string(r.Entre(0, 1)) + "\n";
    for (int k = 0; k < 4; ++k) t += std::to_string(r.Un(std::vector<int>{0, 1, 2})) + "\n";
    t += std::to_string(r.Entre(1, 4)) + "\n";
    t += std::to_string(r.Entre(-1, 1)) + "\n" + std::to_string(r.Entre(-1, 1)) + "\n";
    t += std::to_string(r.Entre(-5, 5)) + "\n" + std::to_string(r.Entre(0, 5)) + "\n";
    t += std::to_string(r.Entre(0, 3)) + "\n";
    t += std::to_string(r.Un(std::vector<int>{0, 2})) + "\n";
    t += std::to_string(r.Un(std::vector<int>{50, 100, 150})) + "\n";
    t += std::to_string(r.Un(std::vector<int>{2, 5, 8})) + "\n";
    return t;
}

// ---- Corruptions, shared by both files ----

std::string Nombre(Alea& r)
{
    static const std::vector<std::string> pool = {
        "-1", "0", "1", "2", "3", "4", "5", "6", "8", "50", "100", "150", "-32768", "32767", "32768", "-32769",
        "99999", "2147483647", "2147483648", "-2147483648", "2.5", "1.0", "1e3", "3e0", " 7 ", "+2", "-0", "",
        "1,5", "0x10", "--1", "2.", ".5", "1e99", "1e-3"};
    // Kind 0 gives any integer within 70000 of zero, often outside 16 bits; kind 1 gives small
    // values around the allowed sets; kinds 2 and 3, half the draws, give a text from the pool of
    // edge cases.
    const int genre = r.Entre(0, 3);
    if (genre == 0) return std::to_string(r.Entre(-70000, 70000));
    if (genre == 1) return std::to_string(r.Entre(-3, 10));
    return r.Un(pool);
}

std::string Corrompt(std::string t, Alea& r)
{
    // One to three edits, each working on the result of the one before.
    const int n = r.Entre(1, 3);
    for (int k = 0; k < n; ++k) {
        // Line edits re-split t each round, and since Decoupe drops one '\r' per line, rejoining
        // after a line edit turns CRLF endings into LF.
        std::vector<std::string> l = Decoupe(t);
        // rejoint keeps a final newline only if t had one, so a line edit neither adds nor removes
        // it.
        const bool finNette = !t.empty() && t.back() == '\n';
        const auto rejoint = [&](const std::vector<std::string>& v) {
            std::string s;
            for (std::size_t i = 0; i < v.size(); ++i) s += v[i] + (i + 1 < v.size() || finNette ? "\n" : "");
            return s;
        };
        // i is a valid line index only when l is not empty, and each case that uses it checks this
        // first.
        const std::size_t i = l.empty() ? 0 : r.Suivant() % l.size();
        switch (r.Entre(0, 10)) {
        case 0:  // byte flip
            if (!t.empty()) {
                static const std::string choix = "\r\n \t-+.e/:\\0123456789";
                // Half the time any byte, half the time one of the separators, signs and digits
                // the parsers react to.
                t[r.Suivant() % t.size()] = r.Entre(0, 1) ? static_cast<char>(r.Entre(0, 255))
                                                          : choix[r.Suivant() % choix.size()];
            }
            break;
        case 1:
            if (!l.empty()) l.erase(l.begin() + static_cast<long>(i));
            t = rejoint(l);
            break;
        case 2:
            if (!l.empty()) l.insert(l.begin() + static_cast<long>(i), l[i]);
            t = rejoint(l);
            break;
        case 3:
            if (!l.empty()) std::swap(l[i], l[r.Suivant() % l.size()]);
            t = rejoint(l);
            break;
        case 4:
            // Cuts to a random shorter length, possibly to nothing, which can leave half a line or
            // a split UTF-8 pair.
            t.resize(t.empty() ? 0 : r.Suivant() % t.size());
            break;
        case 5:
        // Sharing two of the eleven draws, a number in place of a line is twice as likely as any
        // other edit.
        case 6:
            if (!l.empty()) l[i] = Nombre(r);
            t = rejoint(l);
            break;
        case 7:  // Latin-1 bytes
            // A lone \xE9 or \xE0\xE7 is not UTF-8, so the whole line goes through the Latin-1
            // conversion.
            if (!l.empty()) l[i].insert(r.Suivant() % (l[i].size() + 1), r.Entre(0, 1) ? "\xE9" : "\xE0\xE7 ");
            t = rejoint(l);
            break;
        case 8: {  // CR/LF changes
            const int quoi = r.Entre(0, 2);
            if (quoi == 0) {
                std::string s;
                // Every LF gets a CR before it; a line that already ended in CR now has two, and
                // Decoupe removes only one.
                for (const char c : t) s += c == '\n' ? std::string("\r\n") : std::string(1, c);
                t = s;
            } else if (quoi == 1) {
                std::string s;
                for (const char c : t)
                    if (c != '\r') s += c;
                t = s;
            } else if (!l.empty()) {
                // One extra CR at the end of a line, which Decoupe removes when it is the only
                // one.
                l[i] += '\r';
                t = rejoint(l);
            }
            break;
        }
        case 9:
            // Elague trims these blanks from numbers; a folder field with the tab is refused by
            // NomSur, and a name loses only the tab.
            if (!l.empty()) l[i] = std::string(static_cast<std::size_t>(r.Entre(0, 2)), ' ') + l[i] + "\t ";
            t = rejoint(l);
            break;
        default:
            if (!l.empty()) l[i].clear();
            t = rejoint(l);
            break;
        }
    }
    return t;
}

TEST(MutationReglages, EveryCorruptedFileGivesAllDefaultsOrEachFieldItsOwn)
{
    TempDir dir;
    const std::string chemin = dir.file(kFichierConfig);
    // A fixed seed gives the same 3000 files on every run.
    Alea r(20240611);
    int defauts = 0, lus = 0;
    for (int essai = 0; essai < 3000; ++essai) {
        // Every 97th trial, trial 0 included, has no file at all.
        const bool existe = essai % 97 != 0;
        std::string octets = Corrompt(FichierConfigAuHasard(r), r);
        // The previous trial's file is removed, so only this trial's bytes, or none, are read.
        std::remove(chemin.c_str());
        if (existe) WriteFile(chemin, octets);
        const AttenduConfig attendu = OracleConfig(octets, existe);

        GameState g;
        g.strepdonnees = dir.path();
        LitConfig(g);
        SCOPED_TRACE("essai " + std::to_string(essai));
        ASSERT_EQ(Champs(g), attendu.champs) << "file:\n" << octets;
        if (attendu.defauts) {
            ++defauts;
            // ioption5 is 2 after a reset and 0 after a read.
            ASSERT_EQ(g.ioption5, 2);
            ASSERT_EQ(ReadFile(chemin), FichierDefaut()) << "the defaults are written back";
        } else {
            ++lus;
            ASSERT_EQ(g.ioption5, 0);
            // A read leaves the file byte for byte as it was, even when single fields fell back to
            // their defaults.
            ASSERT_EQ(ReadFile(chemin), octets) << "the file is left as it was";
        }
    }
    // Both ways out are exercised in earnest.
    EXPECT_GT(defauts, 300);
    EXPECT_GT(lus, 300);
}

// ---- Statistics ----

struct AttenduStats {
    double points = 0;
    // The 21 counts in file order: 8 for defence, 8 for attack and 5 for slams, as Compare maps
    // them.
    long long n[21] = {};
    int lus = 0;  // values read: 0..22
};

AttenduStats OracleStats(const std::string& octets, bool existe)
{
    AttenduStats a;
    if (!existe) return a;
    const std::vector<std::string> l = Decoupe(octets);
    if (l.empty() || !Reel(Texte(l[0]), a.points)) {
        a.points = 0;
        return a;
    }
    a.lus = 1;
    const int taille[3] = {8, 8, 5};
    int k = 0;
    for (int ligne = 0; ligne < 3; ++ligne) {
        // A missing line ends the read; a file holding only the points line gives lus 1.
        if (static_cast<std::size_t>(ligne + 1) >= l.size()) return a;
        std::vector<std::string> mots;
        std::string mot;
        // The appended space flushes the last word, and runs of spaces or tabs give no empty
        // words.
        for (const char c : l[static_cast<std::size_t>(ligne + 1)] + " ") {
            if (c == ' ' || c == '\t') {
                if (!mot.empty()) mots.push_back(mot);
                mot.clear();
            } else {
                mot += c;
            }
        }
        for (int j = 0; j < taille[ligne]; ++j, ++k) {
            long long v = 0;
            if (static_cast<std::size_t>(j) >= mots.size() ||
                !Entier(mots[static_cast<std::size_t>(j)], INT32_MIN, INT32_MAX, v))
                return a;
            a.n[k] = v;
            ++a.lus;
        }
    }
    return a;
}

void Compare(const Statistiques& s, const AttenduStats& a)
{
    EXPECT_EQ(s.points, a.points);
    for (int k = 0; k < 8; ++k) EXPECT_EQ(s.defense[static_cast<std::size_t>(k)], a.n[k]) << "defense " << k;
    for (int k = 0; k < 8; ++k) EXPECT_EQ(s.attaque[static_cast<std::size_t>(k)], a.n[8 + k]) << "attaque " << k;
    for (int k = 0; k < 5; ++k) EXPECT_EQ(s.chelems[static_cast<std::size_t>(k)], a.n[16 + k]) << "chelem " << k;
}

std::string FichierStatsAuHasard(Alea& r)
{
    std::string t = r.Entre(0, 1) ? std::to_string(r.Entre(-5000, 5000))
                                  : std::to_string(r.Entre(-999, 999)) + "." + std::to_string(r.Entre(0, 9));
    t += "\n";
    const int taille[3] = {8, 8, 5};
    for (const int n : taille) {
        for (int j = 0; j < n; ++j) {
            if (j > 0) t += ' ';
            // About one count in 21 is INT32_MAX, so the capped increment is exercised.
            t += r.Entre(0, 20) == 0 ? std::string("2147483647") : std::to_string(r.Entre(0, 300));
        }
        t += "\n";
    }
    return t;
}

TEST(MutationStatistiques, EveryCorruptedFileReadsWhatTheOracleReadsAndCountsOnTopOfIt)
{
    TempDir dir;
    Alea r(7031);
    int complets = 0, partiels = 0;
    for (int essai = 0; essai < 2000; ++essai) {
        SCOPED_TRACE("essai " + std::to_string(essai));
        GameState g;
        g.strepdonnees = dir.path();
        // 3 to 5 seats, each count with its own file from FichierStatistiques.
        g.njoueurs = static_cast<i16>(r.Entre(3, 5));
        const std::string chemin = FichierStatistiques(g, g.njoueurs);
        // Every 89th trial has no file.
        const bool existe = essai % 89 != 0;
        const std::string octets = Corrompt(FichierStatsAuHasard(r), r);
        std::remove(chemin.c_str());
        if (existe) WriteFile(chemin, octets);
        AttenduStats a = OracleStats(octets, existe);

        bool complet = false;
        Compare(LitStatistiques(g, g.njoueurs, &complet), a);
        // complet must be true exactly when all 22 values were read.
        ASSERT_EQ(complet, a.lus == 22) << "file:\n" << octets;
        (a.lus == 22 ? complets : partiels)++;

        // One more deal on top of what was read.
        g.ipreneur = static_cast<i16>(r.Entre(1, g.njoueurs));
        g.iappele = static_cast<i16>(r.Entre(1, 5));
        g.icontrat = static_cast<i16>(r.Entre(1, 4));
        g.imarge = static_cast<i16>(r.Entre(-40, 40));
        g.ichelem = static_cast<i16>(r.Entre(0, 5));
        i16 total = static_cast<i16>(r.Entre(-1000, 1000));
        const bool cinq = g.njoueurs == 5;
        // The deal goes on the attack counts when seat 3 took, or, with five seats, was called.
        const bool attaque = g.ipreneur == 3 || (cinq && g.iappele == 3);
        // A count already at INT32_MAX stays there.
        const auto plus1 = [](long long& v) { v = v < INT32_MAX ? v + 1 : v; };
        const int base = attaque ? 8 : 0;
        // Two counts per contract, won then lost: attack, contract 3 and marge -5 give 8 + 4 + 1 =
        // 13.
        plus1(a.n[base + 2 * (g.icontrat - 1) + (g.imarge < 0 ? 1 : 0)]);
        // Slam outcomes 2 and 4 share one count and 3 has another, on the side the deal went to;
        // n[20] counts deals where seat 3 was called in a five-seat game.
        if (g.ichelem == 2 || g.ichelem == 4) plus1(a.n[attaque ? 18 : 16]);
        if (g.ichelem == 3) plus1(a.n[attaque ? 19 : 17]);
        if (attaque && cinq && g.iappele == 3) plus1(a.n[20]);
        // part multiplies total into points: -1 in defence, 2 with three seats, 3 with four; with
        // five, 1 when seat 3 was only called, 4 when it took and called itself, and 2 when it
        // took with another partner. For example, five seats, seat 3 taking alone and total 100
        // add 400.
        int part = -1;
        if (attaque) {
            part = g.njoueurs == 3 ? 2 : g.njoueurs == 4 ? 3 : g.ipreneur != 3 ? 1 : g.iappele == 3 ? 4 : 2;
        }
        a.points += static_cast<double>(part) * total;
        // The update starts from what was read, with unread values as 0, and must write a complete
        // file.
        ASSERT_TRUE(MajStatistiques(g, total));

        const std::string ecrit = ReadFile(chemin);
        const AttenduStats relu = OracleStats(ecrit, true);
        // However little was read, the written file holds all 22 values.
        ASSERT_EQ(relu.lus, 22) << "written:\n" << ecrit;
        EXPECT_EQ(relu.points, a.points);
        for (int k = 0; k < 21; ++k) EXPECT_EQ(relu.n[k], a.n[k]) << "count " << k;
    }
    EXPECT_GT(complets, 300);
    EXPECT_GT(partiels, 300);
}

} // namespace
} // namespace belvorix
