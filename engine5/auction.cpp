#include <cstdlib>
#include <utility>

#include "engine5/engine5.h"
#include "state/cards.h"
#include "state/discard.h"

namespace belvorix {

namespace {

constexpr int kMain5 = 15;
constexpr int kMainChien5 = 18;

} // namespace

void Enchere5(Moteur5& m, i16& nbouts, i16& points, i16& enchere, i16)
{
    GameState& g = m.g;
    const int j = g.ijoueur;
    auto carte = [&](int slot) { return static_cast<int>(std::abs(g.tmains(j, slot))); };

    Tab<i16, 5> longueur;
    int v = 0;
    int bouts = 0;
    bool petit = false;
    for (int k = 1; k <= kMain5; ++k) {
        const int c = carte(k);
        ++longueur(g.tcouleur(c));
        if (c == kExcuse) {
            v += 9;
            ++bouts;
        } else if (c == kPetit) {
            ++bouts;
            petit = true;
        } else if (c == k21) {
            v += 12;
            ++bouts;
        }
    }

    // The Excuse counts among the trumps here.
    const int atouts = longueur(Atout);
    if (atouts > 4) {
        v += 3 * atouts;
        if (petit) v += atouts >= 7 ? 12 : 9;
    }

    int hauts = 0;
    for (int k = 1; k <= atouts; ++k) {
        if (carte(k) > 72) {
            v += 2;
            ++hauts;
        }
    }

    // Runs among the trumps from the 16 up; with five of them a run that goes
    // on lower keeps earning.
    bool suite = false;
    for (int k = 1; k < atouts; ++k) {
        const bool enSuite = carte(k + 1) == carte(k) - 1;
        if (carte(k) > 72) {
            if (enSuite) {
                v += suite ? 1 : 2;
                suite = true;
            } else {
                suite = false;
            }
        } else if (suite && hauts > 4) {
            if (enSuite)
                v += 3;
            else
                suite = false;
        }
    }

    for (int s = 1; s <= 4; ++s) {
        const int n = longueur(s);
        bool roi = false;
        for (int k = 1; k <= kMain5; ++k) {
            const int c = carte(k);
            if (g.tcouleur(c) != s) continue;
            switch (RangCouleur(c, s)) {
            case 14:
                v += n <= 3 ? 9 : n <= 5 ? 7 : 5;
                roi = true;
                break;
            case 13: v += n >= 3 ? 3 : roi ? 6 : 4; break;
            case 12: v += 2; break;
            default: break;
            }
        }
        if (n > 4)
            v += 5;
        else if (n == 0)
            v += 9;
    }

    if (j != 3) v += 6 * g.iaudace;
    v += g.iniveau / 2 - 1;

    // Lowest values of prise, garde, garde sans and garde contre by oudlers.
    static constexpr int kSeuils[4][4] = {{40, 45, 70, 80}, {33, 38, 65, 75}, {31, 36, 62, 72}, {29, 34, 60, 70}};
    int contrat = Passe;
    for (int k = 0; k < 4; ++k)
        if (v >= kSeuils[bouts][k]) contrat = k + 1;

    if (contrat < g.icontrat)
        contrat = Passe;
    else if (contrat == g.icontrat)
        contrat = contrat != Passe && g.iaudace > 0 && contrat != GardeContre ? contrat + 1 : Passe;

    nbouts = static_cast<i16>(bouts);
    points = static_cast<i16>(v);
    enchere = static_cast<i16>(contrat);
}

namespace {

// Per plain suit: length, top honours, honours the length guards, and the
// points of the face cards, walking the suit from its highest card
// (place 1) down. carte(s, place) reads the suit's cards in a sorted row.
template <class Carte>
void CompteHonneurs(const GameState& g, int s, int n, Carte carte, i16& honneurs, i16& gardes, float& pts)
{
    for (int k = 1; k <= n; ++k) {
        switch (RangCouleur(carte(s, k), s)) {
        case 14:
            ++honneurs;
            pts += g.ptcarte(carte(s, k));
            break;
        case 13:
            pts += g.ptcarte(carte(s, k));
            if (k == 2)
                ++honneurs;
            else if (n > 1)
                ++gardes;
            break;
        case 12:
            pts += g.ptcarte(carte(s, k));
            if (k == 3)
                ++honneurs;
            else if (n > 2)
                ++gardes;
            if (honneurs == 0 && k == 2) ++honneurs;
            break;
        case 11:
            pts += g.ptcarte(carte(s, k));
            if (k == 4)
                ++honneurs;
            else if (n > 3)
                ++gardes;
            if (honneurs == 1 && k == 3) ++honneurs;
            break;
        default: break;
        }
    }
}

// Where each suit begins in a row sorted from the highest code. The first
// slot begins its suit too: a row without trumps starts with a plain suit.
template <class Ligne>
void DebutsCouleurs(const GameState& g, int n, Ligne ligne, Tab<i16, 5>& debut)
{
    debut.fill(0);
    for (int k = 1; k <= n; ++k) {
        const int s = g.tcouleur(ligne(k));
        if (k == 1 || s != g.tcouleur(ligne(k - 1))) debut(s) = static_cast<i16>(k);
    }
}

// The four plain suits from the shortest; equal lengths keep the order the
// exchanges leave.
void OrdreParLongueur(const Tab<i16, 5>& longueur, Tab<i16, 4>& ordre)
{
    for (int i = 1; i <= 4; ++i) ordre(i) = static_cast<i16>(i);
    for (int i = 1; i <= 3; ++i)
        for (int a = i + 1; a <= 4; ++a)
            if (longueur(ordre(i)) > longueur(ordre(a))) std::swap(ordre(i), ordre(a));
}

} // namespace

void AppelRoi5(Moteur5& m, i16& couleur)
{
    GameState& g = m.g;
    g.ijoueur = g.ipreneur;
    auto ligne = [&](int slot) { return static_cast<int>(g.tmains(g.ipreneur, slot)); };

    Tab<i16, 4> roi;
    Tab<i16, 5> longueur, debut;
    Tab<i16, 4> honneurs, gardes, ordre;
    Tab<float, 4> pts;
    int bouts = 0;
    for (int k = 1; k <= kMain5; ++k) {
        const int c = ligne(k);
        if (c < kExcuse && g.ptcarte(c) > 4) roi(g.tcouleur(c)) = 1;
        ++longueur(g.tcouleur(c));
        if (EstBout(c)) ++bouts;
    }
    DebutsCouleurs(g, kMain5, ligne, debut);
    OrdreParLongueur(longueur, ordre);
    auto carte = [&](int s, int place) { return ligne(debut(s) + place - 1); };
    for (int s = 1; s <= 4; ++s) CompteHonneurs(g, s, longueur(s), carte, honneurs(s), gardes(s), pts(s));

    const int rois = roi(1) + roi(2) + roi(3) + roi(4);
    const int atouts = longueur(Atout);
    const bool fort = atouts > 5 && bouts > 1 && atouts + honneurs(1) + honneurs(2) + honneurs(3) + honneurs(4) > 8;
    // The first suit from the shortest that meets the test, 0 when none does.
    auto premiere = [&](auto test) -> i16 {
        for (int i = 1; i <= 4; ++i)
            if (test(ordre(i))) return ordre(i);
        return 0;
    };

    couleur = 0;
    // A strong hand or all four kings: one of his own kings, and he plays alone.
    if (fort || rois == 4) {
        couleur = premiere([&](int s) { return roi(s) == 1 && honneurs(s) > 1; });
        if (couleur == 0) couleur = premiere([&](int s) { return roi(s) == 1; });
    }
    if (couleur == 0 && rois == 3) couleur = premiere([&](int s) { return roi(s) == 0; });
    if (couleur != 0) return;

    const bool priseOuGarde = g.icontrat == Prise || g.icontrat == Garde;
    auto passe = [&](int test, int s) {
        const int l = longueur(s);
        switch (test) {
        case 1:
            return priseOuGarde ? (l == 1 || l == 2) && pts(s) == 0 && gardes(s) == 0
                                : l <= 2 && pts(s) > 0 && gardes(s) == 0;
        case 2: return priseOuGarde ? (l == 1 || l == 2) && gardes(s) == 0 : l <= 2 && pts(s) > 0;
        case 3: return l >= 1 && l <= 3;
        case 4: return l >= 1;
        default: return true;
        }
    };
    for (int test = 1; test <= 5 && couleur == 0; ++test)
        couleur = premiere([&](int s) { return roi(s) == 0 && passe(test, s); });
}

namespace {

bool Figure(const GameState& g, int c) { return g.ptcarte(c) > 0.5f; }

// The discard being built, one suit at a time.
struct Ecarteur5 {
    GameState& g;
    Travail5& w;
    int appelee;  // the called king's suit
    int vides = 0;
    int visees = 0;

    int Nombre(int s) const { return w.tnbcoul(s); }
    // The card at place p (1 = highest) of suit s.
    i16 Carte(int s, int p) const { return g.tmainchien(w.tdebutcoul(s) + p - 1); }
    int Rang(int s, int p) const { return RangCouleur(Carte(s, p), s); }
    bool Tient(int s) const { return Nombre(s) <= 3 - g.nbecart; }
    bool Plein() const { return g.nbecart >= 3; }

    void DepuisLeHaut(int s)
    {
        for (int p = 1; p <= Nombre(s); ++p) AjouteEcart(g, Carte(s, p));
    }
    void DepuisLeBas(int s)
    {
        for (int p = Nombre(s); p >= 1; --p) AjouteEcart(g, Carte(s, p));
    }
    void PetitesDepuisLeBas(int s)
    {
        for (int p = Nombre(s); p >= 1; --p)
            if (!Figure(g, Carte(s, p))) AjouteEcart(g, Carte(s, p));
    }
    void FiguresDAbord(int s)
    {
        for (int p = 1; p <= Nombre(s); ++p)
            if (Figure(g, Carte(s, p))) AjouteEcart(g, Carte(s, p));
        PetitesDepuisLeBas(s);
    }
    // The honours that cannot stand on their own, then the small cards. Some
    // honours stand no longer once the suit holds several.
    void Degarnie(int s, bool plusieurs)
    {
        for (int p = 1; p <= Nombre(s); ++p) {
            const int r = Rang(s, p);
            if ((r == 13 && (p == 1 || plusieurs)) || (r == 12 && (p <= 2 || plusieurs)) || (r == 11 && p <= 3))
                AjouteEcart(g, Carte(s, p));
        }
        PetitesDepuisLeBas(s);
    }

    // A short suit with face cards but no honour trick: made void while voids
    // are wanted, else rid of its face cards when it no longer fits.
    void CourteSansMaitre(int s)
    {
        if (!Tient(s)) {
            FiguresDAbord(s);
        } else if (vides < visees) {
            DepuisLeHaut(s);
            ++vides;
        }
    }

    // One sweep of the six passes; true when the discard is full.
    bool Balayage()
    {
        for (int s = 1; s <= 4; ++s)
            if (Nombre(s) == 0) ++vides;
        for (int passe = 1; passe <= 6; ++passe) {
            for (int place = 1; place <= 4; ++place) {
                const int s = w.tordrecoul(place);
                const bool court = Nombre(s) < 5;
                const bool figure = w.tptscoul(s) > 0;
                const bool maitre = w.thonneurs(s) > 0;
                const bool gardee = w.tgardes(s) > 0;
                switch (passe) {
                case 1:
                    if (!maitre && figure && court && !gardee && s != appelee) CourteSansMaitre(s);
                    break;
                case 2:
                    if (!maitre && !figure && court && !gardee && s != appelee) {
                        if (Tient(s) && vides < visees)
                            DepuisLeHaut(s);
                        else
                            DepuisLeBas(s);
                    }
                    break;
                case 3:
                    if (gardee && figure && court) Degarnie(s, false);
                    break;
                case 4:
                    if (!maitre && figure && court && gardee) CourteSansMaitre(s);
                    break;
                case 5:
                    if (!maitre && figure && !court) FiguresDAbord(s);
                    break;
                case 6:
                    if (!maitre && !figure && !court) DepuisLeBas(s);
                    break;
                }
            }
            if (Plein()) return true;
        }
        return false;
    }
};

} // namespace

void Ecart5(Moteur5& m)
{
    GameState& g = m.g;
    Travail5& w = m.ttravail5;

    g.ijoueur = g.ipreneur;
    for (int k = 1; k <= kMain5; ++k) g.tmainchien(k) = g.tmains(g.ipreneur, k);
    for (int k = 1; k <= 3; ++k) g.tmainchien(kMain5 + k) = g.tchien(k);
    for (int i = 1; i < kMainChien5; ++i)
        for (int a = i + 1; a <= kMainChien5; ++a)
            if (g.tmainchien(i) < g.tmainchien(a)) std::swap(g.tmainchien(i), g.tmainchien(a));

    w.tnbcoul.fill(0);
    w.tptscoul.fill(0);
    w.thonneurs.fill(0);
    w.tgardes.fill(0);
    g.nbecart = 0;
    auto ligne = [&](int slot) { return static_cast<int>(g.tmainchien(slot)); };
    DebutsCouleurs(g, kMainChien5, ligne, w.tdebutcoul);
    int bouts = 0;
    for (int k = 1; k <= kMainChien5; ++k) {
        ++w.tnbcoul(g.tcouleur(ligne(k)));
        if (EstBout(ligne(k))) ++bouts;
    }
    OrdreParLongueur(w.tnbcoul, w.tordrecoul);
    auto carte = [&](int s, int place) { return ligne(w.tdebutcoul(s) + place - 1); };
    for (int i = 1; i <= 4; ++i) {
        const int s = w.tordrecoul(i);
        CompteHonneurs(g, s, w.tnbcoul(s), carte, w.thonneurs(s), w.tgardes(s), w.tptscoul(s));
    }

    // How many voids to aim at, from the trumps and the honour tricks.
    struct Visee {
        int atouts, maitres, viseeMaitres, viseeSinon;
    };
    static constexpr Visee kVisees[4] = {{10, 6, 3, 2}, {9, 6, 2, 1}, {8, 7, 2, 1}, {7, 6, 2, 1}};
    const int atouts = w.tnbcoul(Atout);
    const int maitres = w.thonneurs(1) + w.thonneurs(2) + w.thonneurs(3) + w.thonneurs(4);
    const Visee& v = kVisees[bouts];
    Ecarteur5 e{g, w, g.tcouleur(g.iroiappele)};
    int garde = 0;
    if (atouts >= v.atouts) {
        e.visees = 3;
    } else if (maitres >= v.maitres) {
        e.visees = v.viseeMaitres;
    } else {
        e.visees = v.viseeSinon;
        garde = 1;
    }
    if (garde == 0) w.tgardes.fill(0);

    if (e.Balayage()) return;
    if (atouts > 3 && garde == 1) {
        // Once more from an empty discard, aiming at one void more.
        garde = 0;
        g.nbecart = 0;
        ++e.visees;
        if (e.Balayage()) return;
    }

    for (int place = 1; place <= 4; ++place) {
        const int s = w.tordrecoul(place);
        if (w.thonneurs(s) > 0 && w.tptscoul(s) > 0 && e.Nombre(s) >= 5) e.Degarnie(s, w.thonneurs(s) > 1);
    }
    if (e.Plein()) return;
    for (int place = 4; place >= 1; --place) {
        const int s = w.tordrecoul(place);
        for (int p = 1; p <= e.Nombre(s); ++p) {
            const int r = e.Rang(s, p);
            if ((r == 13 && p == 2) || (r == 12 && p == 3) || (r == 11 && p <= 3)) AjouteEcart(g, e.Carte(s, p));
        }
    }
    if (e.Plein()) return;
    for (int place = 1; place <= 4; ++place) {
        const int s = w.tordrecoul(place);
        for (int p = 1; p <= e.Nombre(s); ++p)
            if (e.Rang(s, p) != 14) AjouteEcart(g, e.Carte(s, p));
    }
    if (e.Plein()) return;
    for (int k = atouts; k >= 1; --k)
        if (g.ptcarte(g.tmainchien(k)) < 4) AjouteEcart(g, g.tmainchien(k));
}

} // namespace belvorix
