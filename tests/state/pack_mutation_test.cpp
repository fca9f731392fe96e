// Thousands of damaged kept packs and saved deals: the readers must never
// crash and must do exactly what a small independent reading of the same
// bytes says.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "state/cards.h"
#include "state/pack.h"
#include "state/saved_deal.h"
#include "tests/support/fake_window.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_random.h"

namespace belvorix {
namespace {

using testing::FakeClock;
using testing::FakeWindow;
using testing::TempDir;
using testing::WriteFile;

using testing::Alea;

// ---- The oracle: how the game is to read these files ----

// Lines split at LF, one CR before it dropped.
std::vector<std::string> LignesDe(const std::string& t)
{
    // Splits at each LF. Text after the last LF still makes a line, but a final LF adds no empty
    // one, so "a\r\nb\n" gives {"a", "b"} and an empty text gives no lines; only one CR is
    // dropped, so "a\r\r" keeps "a\r".
    std::vector<std::string> r;
    std::size_t debut = 0;
    while (debut < t.size()) {
        std::size_t fin = t.find('\n', debut);
        if (fin == std::string::npos) fin = t.size();
        std::string l = t.substr(debut, fin - debut);
        if (!l.empty() && l.back() == '\r') l.pop_back();
        r.push_back(l);
        debut = fin + 1;
    }
    return r;
}

// A whole number alone on its line: blanks or tabs around it, a '+' and/or a
// '-' before the digits (the shared reader takes "+-5" as -5), within 64 bits.
std::optional<long long> NombreDe(const std::string& l)
{
    std::size_t i = 0, n = l.size();
    while (i < n && (l[i] == ' ' || l[i] == '\t')) ++i;
    while (n > i && (l[n - 1] == ' ' || l[n - 1] == '\t')) --n;
    // One '+' and then one '-' may come before the digits, so "+-5" reads as -5 while "-+5" and
    // "--5" fail on a non-digit.
    if (i < n && l[i] == '+') ++i;
    bool negatif = false;
    if (i < n && l[i] == '-') negatif = true, ++i;
    // Nothing left once blanks and signs are gone, as with "" or " + ", is not a number.
    if (i == n) return std::nullopt;
    // Digits go into 128 bits and stop past 2^63, so no run of digits can overflow. 2^63 itself is
    // let through because "-9223372036854775808" must become INT64_MIN, and the range check below
    // rejects it when positive.
    __int128 v = 0;
    for (; i < n; ++i) {
        if (l[i] < '0' || l[i] > '9') return std::nullopt;
        v = v * 10 + (l[i] - '0');
        if (v > (static_cast<__int128>(1) << 63)) return std::nullopt;
    }
    if (negatif) v = -v;
    if (v > INT64_MAX || v < INT64_MIN) return std::nullopt;
    return static_cast<long long>(v);
}

// The 78 codes from line `premiere` on, when they hold each card once.
std::optional<std::vector<int>> PaquetDe(const std::vector<std::string>& l, std::size_t premiere)
{
    // Lines past the 78 codes are ignored; fewer than 78 lines means no pack.
    if (l.size() < premiere + 78) return std::nullopt;
    std::vector<int> p;
    for (std::size_t i = premiere; i < premiere + 78; ++i) {
        const auto c = NombreDe(l[i]);
        // A repeated code fails here even when the total of the codes is right.
        if (!c || *c < 1 || *c > 78 || std::find(p.begin(), p.end(), *c) != p.end()) return std::nullopt;
        p.push_back(static_cast<int>(*c));
    }
    return p;
}

// ---- The damage ----

std::string Joint(const std::vector<std::string>& l)
{
    std::string s;
    // Ends every line with LF, so LignesDe gives back the same lines when none of them holds a LF.
    for (const auto& x : l) s += x + "\n";
    return s;
}

std::string NombreAuHasard(Alea& a)
{
    // Values a reader must handle: small ones around the seat range, ones straddling the 1 to 78
    // code bounds, valid codes, a value past 64 bits, a negative, and wide values.
    switch (a.Sous(6)) {
    case 0: return std::to_string(a.Entre(-3, 9));
    case 1: return std::to_string(a.Entre(75, 82));
    case 2: return std::to_string(a.Entre(1, 78));
    case 3: return "99999999999999999999999";
    case 4: return "-" + std::to_string(a.Entre(0, 100));
    default: return std::to_string(a.Entre(-40000, 40000));
    }
}

char OctetAuHasard(Alea& a)
{
    // Weighted toward bytes that change parsing: digits, blanks, tabs, CR, LF, signs, and
    // characters that make a number invalid.
    static const char kChoix[] = "0123456789      \t\t\r\r\n\n--++.,xE\xe9\xc3";
    // When Pile(5) holds, any of the 256 byte values may come out.
    if (a.Pile(5)) return static_cast<char>(a.Sous(256));
    // sizeof counts the closing NUL, so taking one off keeps it from being drawn.
    return kChoix[a.Sous(sizeof kChoix - 1)];
}

std::string Abime(Alea& a, std::vector<std::string> l)
{
    // When Pile(4) holds the file stays whole apart from line ends; otherwise one to three damage
    // steps follow.
    const int nombre = a.Pile(4) ? 0 : a.Entre(1, 3);
    std::string t;
    bool texte = false;  // once the lines are joined, only byte damage follows
    for (int k = 0; k < nombre; ++k) {
        const std::size_t op = a.Sous(12);
        // Ops 0 to 6 act on whole lines while the text is still a list. Any other op, or any op
        // once the list is empty, joins the lines, and only byte damage follows from then on.
        if (!texte && op < 7 && !l.empty()) {
            const std::size_t i = a.Sous(l.size());
            switch (op) {
            case 0: l.erase(l.begin() + static_cast<long>(i)); break;
            // Inserts a copy of line i before it.
            case 1: l.insert(l.begin() + static_cast<long>(i), l[i]); break;
            case 2: std::swap(l[i], l[a.Sous(l.size())]); break;
            case 3: l[i] = NombreAuHasard(a); break;
            // Pads the line with blanks before it and tabs after it, which the readers must
            // accept.
            case 4: l[i] = std::string(a.Sous(3), ' ') + l[i] + std::string(a.Sous(3), '\t'); break;
            case 5: l[i] = a.Pile(2) ? "valet" : ""; break;
            default: l.resize(i); break;  // cut after a whole line
            }
            continue;
        }
        if (!texte) t = Joint(l), texte = true;
        // An empty text has no byte to pick, so Sous is never called with 0.
        if (t.empty()) continue;
        const std::size_t i = a.Sous(t.size());
        // op % 5 maps ops 7 to 11, and any op after joining, onto five byte changes.
        switch (op % 5) {
        case 0: t[i] = OctetAuHasard(a); break;
        case 1: t.insert(i, 1, OctetAuHasard(a)); break;
        case 2: t.erase(i, 1); break;
        case 3: t.resize(i); break;  // cut anywhere
        // Removes 1 to 6 bytes from i, cut short at the end of the text.
        default: t.erase(i, std::min<std::size_t>(t.size() - i, 1 + a.Sous(6))); break;
        }
    }
    if (!texte) t = Joint(l);
    // Line ends of another system, for all lines or none.
    if (a.Pile(4)) {
        std::string crlf;
        for (const char c : t) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        t = crlf;
    }
    return t;
}

std::vector<int> PermutationAuHasard(Alea& a)
{
    std::vector<int> p(78);
    std::iota(p.begin(), p.end(), 1);
    // Swaps each position, from the end, with one drawn at or before it, giving a shuffle of codes
    // 1 to 78.
    for (std::size_t i = 77; i > 0; --i) std::swap(p[i], p[a.Sous(i + 1)]);
    return p;
}

bool EstPermutation(std::vector<int> p)
{
    // True only when the sorted codes are exactly 1 to 78.
    std::sort(p.begin(), p.end());
    for (int i = 0; i < 78; ++i)
        if (p[static_cast<std::size_t>(i)] != i + 1) return false;
    return p.size() == 78;
}

// ---- The kept pack ----

TEST(PackMutation, DamagedKeptPacksGiveTheStoredPackOrAFreshOne)
{
    TempDir dir;
    FakeClock horloge(30000.5f);
    const std::string chemin = dir.file("JEU.T");

    // Every fallback at this clock time deals the same fresh pack.
    std::vector<int> neuf;
    {
        // An empty folder gives LitJeu no file, so it falls back; the fixed clock makes every
        // later fallback deal this same pack.
        TempDir vide;
        GameState r;
        r.clock = &horloge;
        r.strepdonnees = vide.path();
        LitJeu(r);
        neuf.assign(r.tpaquet.begin() + 1, r.tpaquet.end());
        ASSERT_TRUE(EstPermutation(neuf));
    }

    // A fixed seed makes each run damage the same 3000 files, so a failure reproduces from its
    // trial number.
    Alea a(20240611);
    int pris = 0, neufs = 0, donneurCorrige = 0;
    for (int essai = 0; essai < 3000; ++essai) {
        GameState g;
        g.clock = &horloge;
        g.strepdonnees = dir.path();
        // Three to five seats change which dealer numbers count as seats.
        FixeGeometrie(g, 3 + static_cast<int>(a.Sous(3)));
        const std::vector<int> ancien = PermutationAuHasard(a);
        // A random earlier pack and dealer 2 mean a result left over from before shows as a
        // mismatch.
        for (int i = 1; i <= 78; ++i) g.tpaquet(i) = static_cast<i16>(ancien[static_cast<std::size_t>(i - 1)]);
        g.idonneur = 2;

        // A dealer line of 0 to 6 puts some dealers outside the seats even before any damage.
        std::vector<std::string> lignes{std::to_string(a.Entre(0, 6))};
        for (const int c : PermutationAuHasard(a)) lignes.push_back(std::to_string(c));
        const std::string contenu = Abime(a, lignes);
        WriteFile(chemin, contenu);

        LitJeu(g);

        const std::vector<int> lu(g.tpaquet.begin() + 1, g.tpaquet.end());
        const auto l = LignesDe(contenu);
        const auto d = l.empty() ? std::nullopt : NombreDe(l[0]);
        const auto p = d ? PaquetDe(l, 1) : std::nullopt;
        if (p) {
            const bool siege = *d >= 1 && *d <= g.njoueurs;
            donneurCorrige += !siege;
            ++pris;
            // A dealer outside 1 to njoueurs does not cost the pack; the dealer becomes 1.
            ASSERT_EQ(g.idonneur, siege ? *d : 1) << "file " << essai << ":\n" << contenu;
            ASSERT_EQ(lu, *p) << "file " << essai << ":\n" << contenu;
        } else {
            ++neufs;
            // Any other file gives the fresh pack with dealer 1.
            ASSERT_EQ(g.idonneur, 1) << "file " << essai << ":\n" << contenu;
            ASSERT_EQ(lu, neuf) << "file " << essai << ":\n" << contenu;
        }
    }
    // The damage must reach both outcomes often enough to mean something.
    EXPECT_GT(pris, 600);
    EXPECT_GT(neufs, 600);
    // Enough kept packs must also have needed their dealer corrected.
    EXPECT_GT(donneurCorrige, 100);
}

// ---- Saved deals ----

TEST(PackMutation, DamagedSavedDealsLoadWholeOrChangeNothing)
{
    TempDir dir;
    FakeWindow fenetre;
    Alea a(77031);
    int charges = 0, autreNombre = 0, illisibles = 0;
    for (int essai = 0; essai < 3000; ++essai) {
        GameState g;
        g.ui = &fenetre;
        fenetre.boites.clear();
        // The game's seat count; the file may claim another.
        const int n = 3 + static_cast<int>(a.Sous(3));
        FixeGeometrie(g, n);
        // What was on the table before.
        const std::vector<int> avant = PermutationAuHasard(a);
        int k = 0;
        for (int s = 1; s <= n; ++s)
            for (int slot = 1; slot <= g.ncartes; ++slot) g.tmains(s, slot) = static_cast<i16>(avant[k++]);
        for (int c = 1; c <= g.nchien; ++c) g.tchien(c) = static_cast<i16>(avant[k++]);
        for (int i = 1; i <= 78; ++i) {
            // tpaquet holds avant reversed and tdonne holds the codes in order.
            g.tpaquet(i) = static_cast<i16>(avant[static_cast<std::size_t>(78 - i)]);
            g.tdonne(i) = static_cast<i16>(i);
        }
        g.idonneur = static_cast<i16>(n);
        const auto mains = g.tmains;
        const auto chien = g.tchien;
        const auto paquet = g.tpaquet;
        const auto donne = g.tdonne;

        // A file of this count most of the time, as dealt: each block sorted.
        const int nFichier = a.Pile(6) ? 3 + static_cast<int>(a.Sous(3)) : n;
        // ncartes depends on the count, so the blocks are cut at the file's size before the
        // geometry goes back to n.
        FixeGeometrie(g, nFichier);
        std::vector<int> cartes = PermutationAuHasard(a);
        for (int s = 0; s < nFichier; ++s)
            std::sort(cartes.begin() + s * g.ncartes, cartes.begin() + (s + 1) * g.ncartes, std::greater<>());
        std::sort(cartes.begin() + nFichier * g.ncartes, cartes.end(), std::greater<>());
        FixeGeometrie(g, n);
        std::vector<std::string> lignes{std::to_string(nFichier), std::to_string(a.Entre(1, nFichier))};
        for (const int c : cartes) lignes.push_back(std::to_string(c));
        const std::string contenu = Abime(a, lignes);
        // The name ends in the game's seat count, and only seven names are used, so later trials
        // overwrite earlier files.
        const std::string chemin = dir.file("donne" + std::to_string(essai % 7) + ".tr" + std::to_string(n));
        WriteFile(chemin, contenu);

        // 7 is neither 0 nor 1, so an ok flag left unwritten fails both branches.
        i16 ok = 7;
        ChargeDonne(g, chemin, ok);

        const auto l = LignesDe(contenu);
        const auto lu = l.empty() ? std::nullopt : NombreDe(l[0]);
        const long long nombreLu = lu.value_or(0);
        const auto d = l.size() >= 2 ? NombreDe(l[1]) : std::nullopt;
        const auto p = PaquetDe(l, 2);
        const std::string contexte = "file " + std::to_string(essai) + " in a game of " + std::to_string(n) +
                                     ":\n" + contenu;
        // Whatever the file holds, the pack and tdonne come out untouched.
        ASSERT_TRUE(g.tpaquet == paquet && g.tdonne == donne) << contexte;
        // The oracle: the deal loads only when the count equals n, the dealer is within 1 to n,
        // and lines from 2 on give 78 distinct codes.
        if (lu && nombreLu == n && d && *d >= 1 && *d <= n && p) {
            ++charges;
            ASSERT_EQ(ok, 1) << contexte;
            ASSERT_TRUE(fenetre.boites.empty()) << contexte;
            ASSERT_EQ(g.idonneur, *d) << contexte;
            // Each block of the file, sorted high to low.
            std::vector<int> attendu = *p;
            for (int s = 0; s < n; ++s)
                std::sort(attendu.begin() + s * g.ncartes, attendu.begin() + (s + 1) * g.ncartes,
                          std::greater<>());
            std::sort(attendu.begin() + n * g.ncartes, attendu.end(), std::greater<>());
            std::vector<int> charge;
            for (int s = 1; s <= n; ++s)
                for (int slot = 1; slot <= g.ncartes; ++slot) charge.push_back(g.tmains(s, slot));
            for (int c = 1; c <= g.nchien; ++c) charge.push_back(g.tchien(c));
            ASSERT_EQ(charge, attendu) << contexte;
        } else {
            std::string message;
            // A readable count other than n gets its own first paragraph, even when the rest of
            // the file is also bad; a matching count with a bad dealer or pack gets only the read
            // error.
            if (lu && nombreLu != n) {
                ++autreNombre;
                message = chemin + " est un fichier pour " + Str(static_cast<long>(nombreLu)) + " joueurs\r\n\r\n";
            } else {
                ++illisibles;
            }
            message += "Erreur à la lecture de " + chemin;
            ASSERT_EQ(ok, 0) << contexte;
            // A failed load leaves the hands, dog and dealer as they were.
            ASSERT_TRUE(g.tmains == mains && g.tchien == chien && g.idonneur == n) << contexte;
            ASSERT_EQ(fenetre.boites.size(), 1u) << contexte;
            ASSERT_EQ(fenetre.boites[0].texte, message) << contexte;
            ASSERT_EQ(fenetre.boites[0].titre, "Erreur") << contexte;
            ASSERT_EQ(fenetre.boites[0].icone, Icone::Avertissement) << contexte;
        }
    }
    EXPECT_GT(charges, 500);
    EXPECT_GT(autreNombre, 300);
    EXPECT_GT(illisibles, 600);
}

} // namespace
} // namespace belvorix
