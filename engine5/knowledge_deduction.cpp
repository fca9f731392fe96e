// The deduction passes and the summaries of one observer's knowledge.
#include <cstdio>
#include <cstdlib>

#include "engine5/knowledge_detail.h"

namespace belvorix::connaissance5 {

namespace {

// Every change that calls for a pass adds a bit or places a card, so a few
// hundred passes can only mean a rule that undoes another.
constexpr int kPassesMax = 1000;

[[maybe_unused]] void PassesSansFin(int o)
{
    std::fprintf(stderr, "belvorix: the five-player knowledge of observer %d does not settle\n", o);
    std::abort();
}

// The masks in the order they are tried; a bit added by one row can make a
// later row apply to the same card.
constexpr i16 kLignes[] = {1, 2, 4, 8, 3, 5, 9, 6, 10, 12, 7, 11, 13, 14};

int NombreBits(int m) { return (m & 1) + ((m >> 1) & 1) + ((m >> 2) & 1) + ((m >> 3) & 1); }

bool HorsBornes(const Couche& c, int s, int p, int k) { return k < c.Min(s, p) || k > c.Max(s, p); }

void Borne(const Couche& c, int s, int k, int p)
{
    BorneJoueur5(c.g, static_cast<i16>(c.o), static_cast<i16>(s), static_cast<i16>(k), static_cast<i16>(p),
                 static_cast<i16>(c.connue ? 1 : 0));
}

// Own bounds from the cards the observer still holds.
void BornesPropres(GameState& g, int o, int s)
{
    const Couche connue{g, o, true};
    int haut = 0, bas = s == kSuitAtout ? 21 : 14;
    bool trouve = false;
    for (int k = Haut(s); k >= Bas(s); --k) {
        if (connue.Lieu(s, k) != 1) continue;
        if (!trouve) haut = k;
        trouve = true;
        bas = k;
    }
    const Couche presumee{g, o, false};
    connue.Max(s, 0) = presumee.Max(s, 0) = static_cast<i16>(haut);
    connue.Min(s, 0) = presumee.Min(s, 0) = static_cast<i16>(bas);
}

// A card only m may still hold.
void Place(const Couche& c, int s, int k, int m)
{
    GameState& g = c.g;
    i16& lieu = c.Lieu(s, k);
    i16& masque = c.Masque(s, k);
    // The dog was seen: a trump left for one player is his. A plain card may
    // hide in the discard, except for the taker who made it.
    const bool chezM = ChienVu(g) && (s == kSuitAtout || c.o == 0);
    if (chezM) {
        lieu = static_cast<i16>(-m);
        masque = -1;
    } else if (HorsBornes(c, s, m, k)) {
        CompteRegle(g, c.o, s, k);
        lieu = kHorsJeu;
        masque = -1;
    }
}

// Located cards shrink the others' ranges; an unlocated card is excluded
// for whoever's range misses it, and given away once one holder is left.
void DeduitCouche(GameState& g, int o, int s, bool connue)
{
    const Couche c{g, o, connue};
    for (int k = Haut(s); k >= Bas(s); --k) {
        const i16 lieu = c.Lieu(s, k);
        if (lieu != 0) {
            for (int p = 1; p <= 4; ++p)
                if (lieu > 0 || p != -lieu) Borne(c, s, k, p);
            continue;
        }
        i16& m = c.Masque(s, k);
        if (m == 0)
            for (int p = 1; p <= 4; ++p)
                if (HorsBornes(c, s, p, k)) AjouteBit(m, p);
        for (i16 ligne : kLignes) {
            if (m != ligne) continue;
            for (int p = 1; p <= 4; ++p)
                if (Exclut(ligne, p)) Borne(c, s, k, p);
            if (NombreBits(ligne) < 3) {
                for (int p = 1; p <= 4; ++p)
                    if (!Exclut(ligne, p) && HorsBornes(c, s, p, k)) AjouteBit(m, p);
                continue;
            }
            int seul = 1;
            while (Exclut(ligne, seul)) ++seul;
            Place(c, s, k, seul);
            break;
        }
    }
}

// A presumed bound is never looser than the known one.
void BornesPresumees(GameState& g, int o, int s)
{
    const Couche connue{g, o, true}, presumee{g, o, false};
    for (int p = 1; p <= 4; ++p) {
        if (connue.Max(s, p) < presumee.Max(s, p)) presumee.Max(s, p) = connue.Max(s, p);
        if (connue.Min(s, p) > presumee.Min(s, p)) presumee.Min(s, p) = connue.Min(s, p);
    }
}

void CopiePresumee(GameState& g, int o, int s)
{
    const Couche connue{g, o, true}, presumee{g, o, false};
    for (int k = Haut(s); k >= Bas(s); --k) {
        const i16 lieu = connue.Lieu(s, k);
        i16& lieuP = presumee.Lieu(s, k);
        i16& mP = presumee.Masque(s, k);
        if (lieu != 0) {
            // A card presumed out of play turns up in a hand: no longer settled.
            if (lieuP >= 2 && lieu < 2) {
                if (s == kSuitAtout)
                    --g.NAT(o);
                else
                    --g.nct(o, s);
            }
            lieuP = lieu;
            mP = connue.Masque(s, k);
        } else if (lieuP == 0) {
            for (int p = 1; p <= 4; ++p)
                if (Exclut(connue.Masque(s, k), p)) AjouteBit(mP, p);
        }
    }
}

// Steps 1 to 7 of a pass: false when the full-hand rule changed something
// and a new pass must start at once.
bool Passe(GameState& g, int o, i16& change)
{
    for (int s : {kSuitAtout, 1, 2, 3, 4}) {
        BornesPropres(g, o, s);
        DeduitCouche(g, o, s, true);
        BornesPresumees(g, o, s);
        CopiePresumee(g, o, s);
        DeduitCouche(g, o, s, false);
    }

    change = 0;
    if (!(g.iniveau == 2 || g.iniveau == 4 || g.ipli > 10)) return true;
    const Couche presumee{g, o, false};
    for (int p = 1; p <= 4; ++p) {
        int tenues = 0;
        for (int s = 1; s <= kSuitAtout; ++s)
            for (int k = Bas(s); k <= Haut(s); ++k)
                if (presumee.Lieu(s, k) == -p) ++tenues;
        if (tenues != g.nbreste(o, p)) continue;
        for (int t = 0; t <= 21; ++t)
            AjouteExclusion5(g, static_cast<i16>(o), kSuitAtout, static_cast<i16>(t), static_cast<i16>(p), change);
        for (int s = 1; s <= 4; ++s)
            for (int r = 1; r <= 14; ++r)
                AjouteExclusion5(g, static_cast<i16>(o), static_cast<i16>(s), static_cast<i16>(r),
                                 static_cast<i16>(p), change);
    }
    return change == 0;
}

int SommeMinCouleurs(const GameState& g, int o, int p)
{
    int somme = 0;
    for (int s = 1; s <= 4; ++s) somme += g.nbmincoul(o, s, p);
    return somme;
}

// A defender void in a suit that nobody but the taker can hold: what is
// still out of it is with the taker (or in his discard).
void CouleursDuPreneur(GameState& g, int o, int rT)
{
    if (o == 0 || !ChienVu(g)) return;
    for (int s = 1; s <= 4; ++s) {
        if (g.nbacoul(o, s) != 0 || g.nbmaxcoul(o, s, rT) < 1) continue;
        bool autres = false;
        for (int p = 1; p <= 4; ++p)
            if (p != rT && g.nbmaxcoul(o, s, p) >= 1) autres = true;
        if (autres) continue;
        i16& mini = g.nbmincoul(o, s, rT);
        mini = g.nbmaxcoul(o, s, rT);
        // His minimums cannot take more than his cards left: the rest of the
        // suit lies in his discard.
        const int x = g.nbreste(o, rT) - g.NBMIN(o, rT) - SommeMinCouleurs(g, o, rT);
        if (x < 0) mini = static_cast<i16>(mini + x < 0 ? 0 : mini + x);
    }
}

void MinimumsEtMaximums(GameState& g, int o, i16& change)
{
    for (int p = 1; p <= 4; ++p) {
        int x = 22 - g.NAT(o) - g.NBATOUT(o);
        for (int q = 1; q <= 4; ++q)
            if (q != p && g.NBMAX(o, q) > 0) x -= g.NBMAX(o, q);
        if (g.NBMIN(o, p) < x) {
            g.NBMIN(o, p) = static_cast<i16>(x < g.nbreste(o, p) ? x : g.nbreste(o, p));
            if (g.NBMAX(o, p) < g.NBMIN(o, p)) g.NBMAX(o, p) = g.NBMIN(o, p);
        }
        int y = g.nbreste(o, p) - g.NBMIN(o, p) - SommeMinCouleurs(g, o, p);
        if (y < 0) y = 0;
        for (int s = 1; s <= 4; ++s) {
            i16& maxi = g.nbmaxcoul(o, s, p);
            if (maxi <= 0 || g.nbmincoul(o, s, p) + y >= maxi) continue;
            maxi = static_cast<i16>(g.nbmincoul(o, s, p) + y);
            if (maxi > 0) continue;
            for (int r = 1; r <= 14; ++r)
                AjouteExclusion5(g, static_cast<i16>(o), static_cast<i16>(s), static_cast<i16>(r),
                                 static_cast<i16>(p), change);
            g.npcmax(o, s, p) = 0;
        }
    }
}

// Sure cards are those the observer can cash whatever the others hold (n own
// cards against c - 1 cards out above them).
void CompteSurs(GameState& g, int o, int s, int total, i16& surs, i16& dessus)
{
    const Couche presumee{g, o, false};
    surs = 0;
    dessus = 0;
    int c = 1;
    for (int i = Haut(s); i >= 1; --i) {
        const int lieu = presumee.Lieu(s, i);
        if (lieu == 1) {
            if (total - surs >= c) {
                ++surs;
                if (surs == 1) dessus = static_cast<i16>(c);
            }
        } else if (lieu < 1) {
            ++c;
        }
    }
}

void ResumeAtouts(GameState& g, int o)
{
    g.NBATOUT(o) = g.NBMATOUT(o) = g.NBDATOUT(o) = 0;
    bool maitre = true;
    for (int t = 21; t >= 0; --t) {
        const int lieu = g.IPAT(o, t);
        if (lieu == 1) {
            ++g.NBATOUT(o);
            if (maitre) ++g.NBMATOUT(o);
        } else if (lieu < 1) {
            ++g.NBDATOUT(o);
            maitre = false;
        }
    }
    g.NBMIN(o, 0) = g.NBMAX(o, 0) = g.NBATOUT(o);
    g.nbmaxatoutautre(o) = 0;

    int n = 0;
    for (int p = 1; p <= 4; ++p) {
        i16& mini = g.NBMIN(o, p);
        i16& maxi = g.NBMAX(o, p);
        mini = maxi = 0;
        if (g.NPAMAX(o, p) < 0) g.NPAMAX(o, p) = 0;
        if (g.NAMAX(o, p) < 0) g.NAMAX(o, p) = 0;
        for (int t = 0; t <= 21; ++t) {
            const int lieu = g.IPAT(o, t);
            if (lieu == -p) {
                ++mini;
                ++maxi;
            } else if (lieu == 0 && t <= g.NPAMAX(o, p) && !Exclut(g.IPNAT(o, t), p)) {
                ++maxi;
            }
        }
        if (g.NPAMAX(o, p) > 0) ++n;
        if (maxi > g.nbreste(o, p)) maxi = g.nbreste(o, p);
        if (maxi > g.nbmaxatoutautre(o)) g.nbmaxatoutautre(o) = maxi;
    }
    const int dehors = g.NBDATOUT(o);
    g.npartatout(o) = static_cast<i16>(n < 1 ? 0 : (dehors % n + dehors) / n);
    CompteSurs(g, o, kSuitAtout, g.NBATOUT(o), g.nbsuratout(o), g.natdessus(o));
}

void ResumeCouleur(GameState& g, int o, int rT, int s)
{
    i16& nbacoul = g.nbacoul(o, s);
    i16& nbmcoul = g.nbmcoul(o, s);
    i16& nbdcoul = g.nbdcoul(o, s);
    i16& nbmdcoul = g.nbmdcoul(o, s);
    nbacoul = nbmcoul = nbdcoul = nbmdcoul = 0;
    bool dehorsVu = false, propreVu = false;
    for (int r = 14; r >= 1; --r) {
        const int lieu = g.ipct(o, s, r);
        if (lieu == 1) {
            ++nbacoul;
            if (!dehorsVu) ++nbmcoul;
            propreVu = true;
        } else if (lieu < 1) {
            ++nbdcoul;
            if (!propreVu) ++nbmdcoul;
            dehorsVu = true;
        }
    }

    g.nbmaxcoulautre(o, s) = 0;
    int n = 0;
    for (int p = 1; p <= 4; ++p) {
        i16& mini = g.nbmincoul(o, s, p);
        i16& maxi = g.nbmaxcoul(o, s, p);
        mini = maxi = 0;
        for (int r = 1; r <= 14; ++r) {
            const int lieu = g.ipct(o, s, r);
            if (lieu == -p) {
                ++mini;
                ++maxi;
            } else if (lieu == 0 && g.ncmin(o, s, p) <= r && r <= g.npcmax(o, s, p)) {
                ++maxi;
            }
        }
        if (maxi > 0 && p != rT) ++n;
        if (maxi > g.nbreste(o, p)) maxi = g.nbreste(o, p);
        if (p != rT && maxi > g.nbmaxcoulautre(o, s)) g.nbmaxcoulautre(o, s) = maxi;
    }
    g.npartcoul(o, s) = static_cast<i16>(n < 1 ? 0 : (nbdcoul % n + nbdcoul) / n);
    CompteSurs(g, o, s, nbacoul, g.nbsurcoul(o, s), g.ncouldessus(o, s));
}

} // namespace

void Resume(GameState& g, int o, int rT)
{
    ResumeAtouts(g, o);
    for (int s = 1; s <= 4; ++s) ResumeCouleur(g, o, rT, s);
}

void Deduit(GameState& g, int o, int rT)
{
    for (int passe = 1;; ++passe) {
        if (passe > kPassesMax) {
#if BELVORIX_CHECKS_BOUNDS
            PassesSansFin(o);
#endif
            return;
        }
        i16 change = 0;
        if (!Passe(g, o, change)) continue;
        Resume(g, o, rT);
        CouleursDuPreneur(g, o, rT);
        MinimumsEtMaximums(g, o, change);
        if (change == 0) return;
    }
}

} // namespace belvorix::connaissance5
