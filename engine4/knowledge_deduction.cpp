// The deduction passes and the summaries of one observer's knowledge.
#include <cstdio>
#include <cstdlib>

#include "engine4/knowledge_detail.h"

namespace belvorix::connaissance4 {

namespace {

// Every change of a pass adds a bit or places a card, so a few hundred passes
// can only mean a rule that undoes another.
constexpr int kPassesMax = 400;

// Prints the observer index and aborts. Deduit calls it only when bound checks are compiled in and
// the pass limit is passed.
[[maybe_unused]] void PassesSansFin(int o)
{
    std::fprintf(stderr, "belvorix: the knowledge of observer %d does not settle\n", o);
    std::abort();
}

// p cannot hold card k: a bound sitting on k moves past it.
void Retrecit(const Couche& c, int s, int p, int k)
{
    // Max and Min are references into the layer, so the shrink is stored. A bound moves only when
    // it sits exactly on k; a card strictly inside the range leaves it unchanged. Example: Max 12
    // with k 12 gives Max 11.
    i16& mx = c.Max(s, p);
    if (mx == k) --mx;
    i16& mn = c.Min(s, p);
    if (mn == k) ++mn;
}

// Once Retrecit has pushed Min above Max, the range is empty and every card tests out of bounds.
bool HorsBornes(const Couche& c, int s, int p, int k) { return k < c.Min(s, p) || k > c.Max(s, p); }

void ExclutHorsBornes(const Couche& c, int s, int p, int k, i16& m)
{
    if (HorsBornes(c, s, p, k)) AjouteBit(m, p);
}

// Own bounds from the cards the observer still holds.
void BornesPropres(GameState& g, int o, int s)
{
    const Couche connue{g, o, true};
    // If the observer holds no card of the suit, the range stays at Max 0 and Min 21 (trumps) or
    // 14, with Min above Max.
    int haut = 0, bas = s == kSuitAtout ? 21 : 14;
    bool trouve = false;
    // The walk runs from Haut downward. The first held card sets haut, and each later held card
    // lowers bas, so bas ends on the lowest held card.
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

// Located cards shrink the others' ranges; an unlocated card is excluded
// for whoever's range misses it, and given away once only one holder is left.
void DeduitCouche(GameState& g, int o, int s, bool connue)
{
    const Couche c{g, o, connue};
    for (int k = Haut(s); k >= Bas(s); --k) {
        i16& lieu = c.Lieu(s, k);
        // A located card is taken out of every range that sits on it. For lieu -p the card is with
        // player p, so p's own range is spared.
        if (lieu != 0) {
            for (int p = 1; p <= 3; ++p)
                if (lieu >= 0 || p != -lieu) Retrecit(c, s, p, k);
            continue;
        }
        i16& m = c.Masque(s, k);
        // A card with no exclusion yet is tested against all three ranges. A card that already has
        // bits is handled only by the single-bit step below.
        if (m == 0)
            for (int p = 1; p <= 3; ++p) ExclutHorsBornes(c, s, p, k, m);
        // When p is the only player excluded, k leaves p's range and the other two are tested
        // against theirs. This can leave a single candidate for the check that follows.
        for (int p = 1; p <= 3; ++p) {
            if (m != Bit(p)) continue;
            Retrecit(c, s, p, k);
            for (int q = 1; q <= 3; ++q)
                if (q != p) ExclutHorsBornes(c, s, q, k, m);
        }
        // Masks 3, 5 and 6 each carry two of the bits 1, 2 and 4, leaving one candidate q. Any
        // other mask ends the work on this card. Example: m 5 excludes players 1 and 3, so q is 2.
        if (m != 3 && m != 5 && m != 6) continue;
        const int q = m == 3 ? 3 : (m == 5 ? 2 : 1);
        // The card can only be q's or out of play, so it leaves the two other ranges.
        for (int p = 1; p <= 3; ++p)
            if (p != q) Retrecit(c, s, p, k);
        // Trumps never hide in a discard that was shown; plain cards may,
        // except for the taker who made it.
        const bool chezQ = s == kSuitAtout ? ChienVu(g) : (o == 0 && ChienVu(g));
        if (chezQ) {
            // The card is placed with q, and its mask becomes -1. A mask of -1 matches none of the
            // tests above, so later passes leave the card alone.
            lieu = static_cast<i16>(-q);
            m = -1;
        } else if (HorsBornes(c, s, q, k)) {
            CompteRegle(g, o, s, k);
            lieu = kHorsJeu;
            m = -1;
        }
    }
}

// A presumed bound is never looser than the known one.
void BornePresumees(GameState& g, int o, int s)
{
    const Couche connue{g, o, true}, presumee{g, o, false};
    for (int p = 1; p <= 3; ++p) {
        // Clamp rule: presumed Max never rises above known Max, and presumed Min never falls below
        // known Min. Example: known Max 12 and presumed Max 15 give a presumed Max of 12.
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
        // A card located in the known layer overwrites the presumed place and mask.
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
            for (int p = 1; p <= 3; ++p)
                if (Exclut(connue.Masque(s, k), p) && !Exclut(mP, p)) AjouteBit(mP, p);
        }
    }
}

// Steps of one pass, up to the full-hand rule.
void Passe(GameState& g, int o, i16& change)
{
    // Within each suit the order matters. Own bounds come first, then known deductions. The
    // presumed bounds are then clamped and the known results copied, so the presumed deductions
    // run on them.
    for (int s : {kSuitAtout, 1, 2, 3, 4}) {
        BornesPropres(g, o, s);
        DeduitCouche(g, o, s, true);
        BornePresumees(g, o, s);
        CopiePresumee(g, o, s);
        DeduitCouche(g, o, s, false);
    }

    if (!(g.iniveau == 2 || g.iniveau == 4 || g.ipli > 13)) return;
    const Couche presumee{g, o, false};
    // If the cards presumed with p already equal nbreste(o, p), p's hand is full. Every card is
    // then passed to AjouteExclusion4 for p, which reports through change.
    for (int p = 1; p <= 3; ++p) {
        int connues = 0;
        for (int s = 1; s <= kSuitAtout; ++s)
            for (int k = Bas(s); k <= Haut(s); ++k)
                if (presumee.Lieu(s, k) == -p) ++connues;
        if (connues != g.nbreste(o, p)) continue;
        for (int s = 1; s <= kSuitAtout; ++s)
            for (int k = Bas(s); k <= Haut(s); ++k)
                AjouteExclusion4(g, static_cast<i16>(o), static_cast<i16>(s), static_cast<i16>(k),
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
    // k is 1 plus the count of cards above the current rank that the observer does not hold.
    // Out-of-play places (2 or more) change neither k nor surs.
    int k = 1;
    for (int i = Haut(s); i >= 1; --i) {
        const int lieu = presumee.Lieu(s, i);
        if (lieu == 1) {
            // Example: the observer holds 14, 12 and 11 with 13 out. At 14, k is 1 and the card is
            // sure. At 12, k is 2 and 3-1 >= 2, so it is sure. At 11, 3-2 < 2, so it is not sure.
            if (total - surs >= k) {
                ++surs;
                // dessus is the k of the first sure card. Here that is 1, with no outstanding card
                // above it.
                if (surs == 1) dessus = static_cast<i16>(k);
            }
        } else if (lieu < 1) {
            ++k;
        }
    }
}

void ResumeAtouts(GameState& g, int o)
{
    g.NBATOUT(o) = g.NBMATOUT(o) = g.NBDATOUT(o) = g.npartatout(o) = g.nbmaxatoutautre(o) = 0;
    bool maitre = true;
    // The walk runs from 21 down to 0. NBMATOUT counts the held trumps met before the first
    // outstanding one. Out-of-play trumps do not stop the run.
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

    int n = 0;
    for (int p = 1; p <= 3; ++p) {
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
    // The outstanding trumps are split among the n players with a presumed top above 0, with the
    // remainder added first. Example: 7 out and n 2 give (1 + 7) / 2 = 4.
    g.npartatout(o) = static_cast<i16>(n == 0 ? 0 : (dehors % n + dehors) / n);
    CompteSurs(g, o, kSuitAtout, g.NBATOUT(o), g.nbsuratout(o), g.natdessus(o));
}

void ResumeCouleur(GameState& g, int o, int rT, int s)
{
    i16& nbacoul = g.nbacoul(o, s);
    i16& nbmcoul = g.nbmcoul(o, s);
    i16& nbdcoul = g.nbdcoul(o, s);
    i16& nbmdcoul = g.nbmdcoul(o, s);
    nbacoul = nbmcoul = nbdcoul = nbmdcoul = 0;
    bool dehorsVue = false, propreVue = false;
    // nbmcoul counts held cards above every outstanding card. nbmdcoul counts outstanding cards
    // above every held card.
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
    int n = 0;
    for (int p = 1; p <= 3; ++p) {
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
        // Only players other than rT who may hold a card of the suit count toward n and
        // nbmaxcoulautre.
        if (maxi > 0 && p != rT) ++n;
        if (maxi > g.nbreste(o, p)) maxi = g.nbreste(o, p);
        if (p != rT && maxi > g.nbmaxcoulautre(o, s)) g.nbmaxcoulautre(o, s) = maxi;
    }
    g.npartcoul(o, s) = static_cast<i16>(n == 0 ? 0 : (nbdcoul % n + nbdcoul) / n);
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

// A defender void in a suit that the other defenders cannot hold either:
// what is still out of it is with the taker (or in his discard).
void CouleursDuPreneur(GameState& g, int o, int rT)
{
    if (o == 0 || !ChienVu(g)) return;
    for (int s = 1; s <= 4; ++s) {
        if (g.nbacoul(o, s) != 0 || g.nbmaxcoul(o, s, rT) < 1) continue;
        bool autres = false;
        for (int p = 1; p <= 3; ++p)
            if (p != rT && g.nbmaxcoul(o, s, p) >= 1) autres = true;
        if (autres) continue;
        g.nbmincoul(o, s, rT) = g.nbmaxcoul(o, s, rT);
        // x is what remains of rT's hand after his trump minimum and all his suit minimums,
        // including the one just raised. Example: 5 left, 2 trumps and 4 in suits give x of -1, so
        // the new minimum drops by 1.
        const int x = g.nbreste(o, rT) - g.NBMIN(o, rT) - SommeMinCouleurs(g, o, rT);
        if (x < 0) g.nbmincoul(o, s, rT) = static_cast<i16>(g.nbmincoul(o, s, rT) + x);
    }
}

void MinimumsEtMaximums(GameState& g, int o, i16& change)
{
    for (int p = 1; p <= 3; ++p) {
        // Of the 22 trumps, those neither counted in NAT nor held must be with the three others.
        // What the other two can hold at most leaves p's minimum. Example: 22-6-5 = 11, and maxima
        // of 4 and 3 give 4.
        int x = 22 - g.NAT(o) - g.NBATOUT(o);
        for (int q = 1; q <= 3; ++q)
            if (q != p && g.NBMAX(o, q) > 0) x -= g.NBMAX(o, q);
        if (g.NBMIN(o, p) < x) {
            g.NBMIN(o, p) = static_cast<i16>(x < g.nbreste(o, p) ? x : g.nbreste(o, p));
            if (g.NBMAX(o, p) < g.NBMIN(o, p)) g.NBMAX(o, p) = g.NBMIN(o, p);
        }
        int y = g.nbreste(o, p) - g.NBMIN(o, p) - SommeMinCouleurs(g, o, p);
        if (y < 0) y = 0;
        for (int s = 1; s <= 4; ++s) {
            i16& maxi = g.nbmaxcoul(o, s, p);
            // A suit maximum is cut to its minimum plus the spare room y. When the cut reaches 0,
            // p is void, every card of the suit is excluded for p, and npcmax is zeroed.
            if (maxi <= 0 || g.nbmincoul(o, s, p) + y >= maxi) continue;
            maxi = static_cast<i16>(g.nbmincoul(o, s, p) + y);
            if (maxi > 0) continue;
            for (int r = 1; r <= 14; ++r)
                AjouteExclusion4(g, static_cast<i16>(o), static_cast<i16>(s), static_cast<i16>(r),
                                 static_cast<i16>(p), change);
            g.npcmax(o, s, p) = 0;
        }
    }
}

} // namespace

void Resume(GameState& g, int o, int rT, i16& change)
{
    // The trump summary runs first because CouleursDuPreneur and MinimumsEtMaximums read NBMIN.
    // The suit summaries must precede CouleursDuPreneur.
    ResumeAtouts(g, o);
    for (int s = 1; s <= 4; ++s) ResumeCouleur(g, o, rT, s);
    CouleursDuPreneur(g, o, rT);
    MinimumsEtMaximums(g, o, change);
}

void Deduit(GameState& g, int o, int rT)
{
    // Passes repeat until one changes nothing. The summaries then run, and if they add exclusions
    // the passes start again. Past kPassesMax the loop returns without settling.
    for (int passe = 1;; ++passe) {
        if (passe > kPassesMax) {
#if BELVORIX_CHECKS_BOUNDS
            PassesSansFin(o);
#endif
            return;
        }
        i16 change = 0;
        Passe(g, o, change);
        if (change != 0) continue;
        Resume(g, o, rT, change);
        if (change == 0) return;
    }
}

} // namespace belvorix::connaissance4
