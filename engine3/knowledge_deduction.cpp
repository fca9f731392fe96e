// The deduction passes and the summaries of one observer's knowledge.
#include <cstdio>
#include <cstdlib>

#include "engine3/knowledge_detail.h"

namespace belvorix::connaissance3 {

namespace {

// Every repeated pass places one more card in the dog, so a few hundred
// passes can only mean a rule that undoes another.
constexpr int kPassesMax = 400;

[[maybe_unused]] void PassesSansFin(int o)
{
    std::fprintf(stderr, "belvorix: the knowledge of observer %d does not settle\n", o);
    std::abort();
}

// p cannot hold card k: a bound sitting on k moves past it.
void Bords(const Couche& c, int s, int p, int k)
{
    i16& mx = c.Max(s, p);
    if (mx == k) --mx;
    i16& mn = c.Min(s, p);
    if (mn == k) ++mn;
}

void BordsDeux(const Couche& c, int s, int k)
{
    Bords(c, s, 1, k);
    Bords(c, s, 2, k);
}

bool HorsBornes(const Couche& c, int s, int p, int k) { return k < c.Min(s, p) || k > c.Max(s, p); }

void ExclutHorsBornes(const Couche& c, int s, int p, int k, i16& m)
{
    if (HorsBornes(c, s, p, k)) AjouteBit(m, p);
}

// A located card narrows the range of whoever cannot hold it.
void BordsSelonLieu(const Couche& c, int s, int lieu, int k)
{
    if (lieu == -1)
        Bords(c, s, 2, k);
    else if (lieu == -2)
        Bords(c, s, 1, k);
    else if (lieu >= 1)
        BordsDeux(c, s, k);
}

// Own bounds from the cards the observer still holds.
void BornesPropres(GameState& g, int o, int s)
{
    const Couche connue{g, o, true};
    int haut = 0, bas = Haut(s);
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

// Known trumps: a trump out of one player's range is excluded for him; one
// that neither may hold lies in the dog or the discard.
void AtoutsConnus(GameState& g, int o)
{
    const Couche c{g, o, true};
    for (int t = 21; t >= 0; --t) {
        i16& lieu = c.Lieu(kSuitAtout, t);
        if (lieu != 0) {
            BordsSelonLieu(c, kSuitAtout, lieu, t);
            continue;
        }
        i16& m = c.Masque(kSuitAtout, t);
        if (m == 0) {
            ExclutHorsBornes(c, kSuitAtout, 1, t, m);
            ExclutHorsBornes(c, kSuitAtout, 2, t, m);
        }
        if (m == 1) Bords(c, kSuitAtout, 1, t);
        if (m == 2) Bords(c, kSuitAtout, 2, t);
        if (m >= 3) {
            CompteRegle(g, o, kSuitAtout, t);
            lieu = kHorsJeu;
            m = -1;
        }
    }
}

// Presumed trumps: one out of a player's presumed range goes to the other, or
// to the dog when nobody saw it.
void AtoutsPresumes(GameState& g, int o)
{
    const Couche c{g, o, false};
    const bool vu = ChienVu(g);
    for (int t = 21; t >= 0; --t) {
        i16& lieu = c.Lieu(kSuitAtout, t);
        if (lieu != 0) {
            BordsSelonLieu(c, kSuitAtout, lieu, t);
            continue;
        }
        i16& m = c.Masque(kSuitAtout, t);
        if (m != 0) continue;
        if (HorsBornes(c, kSuitAtout, 1, t)) {
            lieu = static_cast<i16>(vu ? -2 : kHorsJeu);
            m = -1;
        }
        if (HorsBornes(c, kSuitAtout, 2, t)) {
            lieu = static_cast<i16>(vu ? -1 : kHorsJeu);
            m = -1;
        }
    }
}

// Cards of a suit in one layer: a card with one player excluded re-tests the
// other player's range at once; excluded for both, it lies in the dog or the
// discard.
void CouleurCouche(GameState& g, int o, int s, bool connue)
{
    const Couche c{g, o, connue};
    for (int r = 14; r >= 1; --r) {
        i16& lieu = c.Lieu(s, r);
        if (lieu != 0) {
            BordsSelonLieu(c, s, lieu, r);
            continue;
        }
        i16& m = c.Masque(s, r);
        if (m == 0) {
            ExclutHorsBornes(c, s, 1, r, m);
            ExclutHorsBornes(c, s, 2, r, m);
        }
        if (m == 1) {
            Bords(c, s, 1, r);
            ExclutHorsBornes(c, s, 2, r, m);
        }
        if (m == 2) {
            Bords(c, s, 2, r);
            ExclutHorsBornes(c, s, 1, r, m);
        }
        if (m == 3) {
            if (!connue) BordsDeux(c, s, r);
            CompteRegle(g, o, s, r);
            lieu = kHorsJeu;
            m = -1;
        }
    }
}

// A presumed bound is never looser than the known one.
void BornesPresumees(GameState& g, int o, int s)
{
    const Couche connue{g, o, true}, presumee{g, o, false};
    for (int p = 1; p <= 2; ++p) {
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
            // A card presumed in the dog turns up in a hand: no longer settled.
            if (lieu < 2 && DejaCompte(g, o, s, k)) {
                if (s == kSuitAtout)
                    --g.NAT(o);
                else
                    --g.nct(o, s);
            }
            lieuP = lieu;
            mP = connue.Masque(s, k);
        } else if (lieuP == 0) {
            const i16 m = connue.Masque(s, k);
            for (int p = 1; p <= 2; ++p)
                if (m >= 0 && (m & Bit(p)) != 0) AjouteBit(mP, p);
        }
    }
}

// One pass, up to the rule on fully known hands.
void Passe(GameState& g, int o, i16& change)
{
    BornesPropres(g, o, kSuitAtout);
    AtoutsConnus(g, o);
    BornesPresumees(g, o, kSuitAtout);
    CopiePresumee(g, o, kSuitAtout);
    AtoutsPresumes(g, o);
    for (int s = 1; s <= 4; ++s) {
        BornesPropres(g, o, s);
        CouleurCouche(g, o, s, true);
        BornesPresumees(g, o, s);
        CopiePresumee(g, o, s);
        CouleurCouche(g, o, s, false);
    }

    if (!(g.iniveau == 2 || g.iniveau == 4 || g.ipli > 13)) return;
    const Couche presumee{g, o, false};
    for (int p = 1; p <= 2; ++p) {
        int connues = 0;
        for (int s = 1; s <= kSuitAtout; ++s)
            for (int k = Bas(s); k <= Haut(s); ++k)
                if (presumee.Lieu(s, k) == -p) ++connues;
        if (connues != g.nbreste(o, p)) continue;
        for (int s = 1; s <= kSuitAtout; ++s)
            for (int k = Bas(s); k <= Haut(s); ++k)
                AjouteExclusion3(g, static_cast<i16>(o), static_cast<i16>(s), static_cast<i16>(k),
                                 static_cast<i16>(p), change);
    }
}

// Counts of cards above: sure cards are those the observer can cash whatever
// the others hold (n own cards against k-1 cards out above them).
void CompteSurs(GameState& g, int o, int s, int total, i16& surs, i16& dessus)
{
    const Couche presumee{g, o, false};
    surs = 0;
    dessus = 0;
    int k = 1;
    for (int i = Haut(s); i >= 1; --i) {
        const int lieu = presumee.Lieu(s, i);
        if (lieu == 1) {
            if (total - surs >= k) {
                ++surs;
                if (surs == 1) dessus = static_cast<i16>(k);
            }
        } else if (lieu < 1) {
            ++k;
        }
    }
}

void ResumeAtouts(GameState& g, int o)
{
    g.NBATOUT(o) = g.NBMATOUT(o) = g.NBDATOUT(o) = g.nbmaxatoutautre(o) = 0;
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

    for (int p = 1; p <= 2; ++p) {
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
            } else if (lieu == 0 && t <= g.NPAMAX(o, p) && g.IPNAT(o, t) != Bit(p)) {
                ++maxi;
            }
        }
        if (maxi > g.nbreste(o, p)) maxi = g.nbreste(o, p);
        if (maxi > g.nbmaxatoutautre(o)) g.nbmaxatoutautre(o) = maxi;
    }
    CompteSurs(g, o, kSuitAtout, g.NBATOUT(o), g.nbsuratout(o), g.natdessus(o));
}

void ResumeCouleur(GameState& g, int o, int a, int s)
{
    i16& nbacoul = g.nbacoul(o, s);
    i16& nbmcoul = g.nbmcoul(o, s);
    i16& nbdcoul = g.nbdcoul(o, s);
    i16& nbmdcoul = g.nbmdcoul(o, s);
    nbacoul = nbmcoul = nbdcoul = nbmdcoul = 0;
    bool dehorsVue = false, propreVue = false;
    for (int r = 14; r >= 1; --r) {
        const int lieu = g.ipct(o, s, r);
        if (lieu == 1) {
            ++nbacoul;
            if (!dehorsVue) ++nbmcoul;
            propreVue = true;
        } else if (lieu < 1) {
            ++nbdcoul;
            if (!propreVue) ++nbmdcoul;
            dehorsVue = true;
        }
    }

    g.nbmaxcoulautre(o, s) = 0;
    for (int p = 1; p <= 2; ++p) {
        i16& mini = g.nbmincoul(o, s, p);
        i16& maxi = g.nbmaxcoul(o, s, p);
        mini = maxi = 0;
        for (int r = 1; r <= 14; ++r) {
            const int lieu = g.ipct(o, s, r);
            if (lieu == -p) {
                ++mini;
                ++maxi;
            } else if (lieu == 0 && g.npcmin(o, s, p) <= r && r <= g.npcmax(o, s, p)) {
                ++maxi;
            }
        }
        if (maxi > g.nbreste(o, p)) maxi = g.nbreste(o, p);
        if (p != a && maxi > g.nbmaxcoulautre(o, s)) g.nbmaxcoulautre(o, s) = maxi;
    }
    CompteSurs(g, o, s, nbacoul, g.nbsurcoul(o, s), g.ncouldessus(o, s));
    if (g.isignalcoul(o, s, 0) == 2 && nbacoul >= g.ncouldessus(o, s) && g.nbsurcoul(o, s) > 0)
        g.isignalcoul(o, s, 0) = 1;
}

int SommeMinCouleurs(const GameState& g, int o, int p)
{
    int somme = 0;
    for (int s = 1; s <= 4; ++s) somme += g.nbmincoul(o, s, p);
    return somme;
}

// A defender void in a suit that his partner cannot hold either: what is
// still out of it is with the taker (or in his discard).
void CouleursDuPreneur(GameState& g, int o, int a)
{
    if (o == 0 || !ChienVu(g)) return;
    const int partenaire = 3 - a;
    for (int s = 1; s <= 4; ++s) {
        if (g.nbacoul(o, s) != 0 || g.nbmaxcoul(o, s, a) < 1 || g.nbmaxcoul(o, s, partenaire) >= 1) continue;
        g.nbmincoul(o, s, a) = g.nbmaxcoul(o, s, a);
        const int x = g.nbreste(o, a) - g.NBMIN(o, a) - SommeMinCouleurs(g, o, a);
        if (x < 0) g.nbmincoul(o, s, a) = static_cast<i16>(g.nbmincoul(o, s, a) + x);
    }
}

void MinimumsEtMaximums(GameState& g, int o, i16& change)
{
    for (int p = 1; p <= 2; ++p) {
        int x = 22 - g.NBATOUT(o) - g.NAT(o);
        if (g.NBMAX(o, 3 - p) > 0) x -= g.NBMAX(o, 3 - p);
        if (g.NBMIN(o, p) < x) {
            g.NBMIN(o, p) = static_cast<i16>(x < g.nbreste(o, p) ? x : g.nbreste(o, p));
            if (g.NBMAX(o, p) < g.NBMIN(o, p)) g.NBMAX(o, p) = g.NBMIN(o, p);
        }
        int libres = g.nbreste(o, p) - g.NBMIN(o, p) - SommeMinCouleurs(g, o, p);
        if (libres < 0) libres = 0;
        for (int s = 1; s <= 4; ++s) {
            i16& maxi = g.nbmaxcoul(o, s, p);
            if (maxi <= 0 || g.nbmincoul(o, s, p) + libres >= maxi) continue;
            maxi = static_cast<i16>(g.nbmincoul(o, s, p) + libres);
            if (maxi > 0) continue;
            for (int r = 1; r <= 14; ++r)
                AjouteExclusion3(g, static_cast<i16>(o), static_cast<i16>(s), static_cast<i16>(r),
                                 static_cast<i16>(p), change);
            g.npcmax(o, s, p) = 0;
        }
    }
}

} // namespace

void Resume(GameState& g, int o, int a, i16& change)
{
    ResumeAtouts(g, o);
    for (int s = 1; s <= 4; ++s) ResumeCouleur(g, o, a, s);
    CouleursDuPreneur(g, o, a);
    MinimumsEtMaximums(g, o, change);
}

void Deduit(GameState& g, int o, int a)
{
    for (int passe = 1;; ++passe) {
        if (passe > kPassesMax) {
#if BELVORIX_CHECKS_BOUNDS
            PassesSansFin(o);
#endif
            return;
        }
        // Cleared on every pass, whatever the level: a void presumed by the
        // summaries would otherwise start passes for ever.
        i16 change = 0;
        Passe(g, o, change);
        if (change != 0) continue;
        Resume(g, o, a, change);
        if (change == 0) return;
    }
}

} // namespace belvorix::connaissance3
