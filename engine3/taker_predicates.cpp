/*
 * Yes/no predicates that the taker's play engine consults at nodes of its lead tree and its follow
 * tree, each read from the counts GameState reports for the observed seat g.iobs, with opponents
 * indexed 1 and 2. The anonymous helpers at the top share estimates among the tests: SansExcuse
 * takes the Excuse off one side, PartBrute, PartAtout and AvecSignaux give the largest trump share
 * an opponent may hold, and BesoinCouleur does the same for a side suit. Several exported tests
 * build on others: PlisLonguesCouleurs3 falls back on ControleAtout3, FautCouper3 combines
 * PeutPurgerAtouts3 with ControleAtout3, and PeuDeMaitres3 ends with DangerExcuse3.
 */
#include <algorithm>

#include "engine3/predicates.h"
#include "engine3/taker.h"
#include "engines/hand_scan.h"

namespace belvorix {

namespace {

// An IAT value of exactly 1 at index t is read as the card being his; ExcuseDehors treats any
// value below 1 at index 0 as the Excuse not being his.
bool TientCarte(const GameState& g, int t) { return g.IAT(g.iobs, t) == 1; }
bool ExcuseDehors(const GameState& g) { return g.IAT(g.iobs, 0) < 1; }

// His trumps and the trumps out, the Excuse left out of whichever side it
// is not certainly on.
struct AtoutsSansExcuse {
    int miens;
    int dehors;
};
// Starts from NBATOUT and NBDATOUT and removes one from miens when IAT(o,0) is 1 and one from
// dehors when it is below 1. Any value above 1 leaves both counts unchanged.
AtoutsSansExcuse SansExcuse(const GameState& g)
{
    const int o = g.iobs;
    AtoutsSansExcuse r{g.NBATOUT(o), g.NBDATOUT(o)};
    if (g.IAT(o, 0) == 1)
        --r.miens;
    else if (g.IAT(o, 0) < 1)
        --r.dehors;
    return r;
}

// The longest holding an opponent with a trump-lead signal may still have.
int AjusteSignalAtout(const GameState& g, int q)
{
    // Only an opponent with a positive signal and a positive NBMAX changes q. reste is 10 minus
    // the trumps he has played. Example with q=5 and reste=4: NBMAX 3 makes q 6, while NBMAX 5
    // leaves q at 5.
    const int o = g.iobs;
    for (int p = 1; p <= 2; ++p) {
        if (g.isignalatout(o, p) <= 0 || g.NBMAX(o, p) <= 0) continue;
        const int reste = 10 - g.natjoues(o, p);
        if (reste > g.NBMAX(o, p))
            ++q;
        else
            q = std::max(q, reste);
    }
    return q;
}

// How many trumps the longest opponent may be expected to hold when `dehors`
// are out, shared among those presumed to hold trumps; `partage` gets how
// many share them.
int PartBrute(const GameState& g, int dehors, int* partage = nullptr)
{
    // Counts opponents with a nonzero NPAMAX, capped at dehors, so one trump out among two holders
    // gives c=1 and a result of 1.
    int c = 0;
    for (int p = 1; p <= 2; ++p)
        if (g.NPAMAX(g.iobs, p) != 0) ++c;
    c = std::min(c, dehors);
    if (partage) *partage = c;
    // With no presumed holder the result is 1 if any trump is out, else 0.
    if (c <= 0) return dehors > 0 ? 1 : 0;
    // Ceiling division: dehors 5 with c 2 gives 2, then 4<5 raises it to 3.
    int q = dehors / c;
    if (q * c < dehors) ++q;
    return q;
}

// The same, raised to what an opponent is known to hold.
int PartAtout(const GameState& g, int dehors, int* partage = nullptr)
{
    // Only the value is raised to the known minimums; partage still reports PartBrute's holder
    // count.
    return std::max<int>({PartBrute(g, dehors, partage), g.NBMIN(g.iobs, 1), g.NBMIN(g.iobs, 2)});
}

int AvecSignaux(const GameState& g, int dehors) { return AjusteSignalAtout(g, PartAtout(g, dehors)); }

// The share of suit s the longest opponent may hold, with m opponents who
// may still hold it (an Excuse not yet his counts as one more card).
int BesoinCouleur(const GameState& g, int s, int m)
{
    const int o = g.iobs;
    int besoin = 0;
    if (m > 0) {
        // The division counts an outside Excuse, but the round-up compares against the suit cards
        // alone. With nbdcoul 5 and m 2, an outside Excuse gives 6/2=3 with no round-up, and
        // without it 5/2=2 rounds up to 3. When m is 0 only the known minimums remain.
        const int a = g.nbdcoul(o, s) + (ExcuseDehors(g) ? 1 : 0);
        besoin = a / m;
        if (besoin * m < g.nbdcoul(o, s)) ++besoin;
    }
    return std::max<int>({besoin, g.nbmincoul(o, s, 1), g.nbmincoul(o, s, 2)});
}

// Counts the opponents whose nbmaxcoul in s is nonzero; TenantsPresumes counts those with a
// nonzero npcmax instead.
int TenantsPossibles(const GameState& g, int s)
{
    int m = 0;
    for (int p = 1; p <= 2; ++p)
        if (g.nbmaxcoul(g.iobs, s, p) != 0) ++m;
    return m;
}

int TenantsPresumes(const GameState& g, int s)
{
    int m = 0;
    for (int p = 1; p <= 2; ++p)
        if (g.npcmax(g.iobs, s, p) != 0) ++m;
    return m;
}

// True when he holds suit s and not every card he holds there is a master.
bool TenueNonMaitresse(const GameState& g, int s)
{
    const int o = g.iobs;
    return g.nbacoul(o, s) > 0 && g.nbmcoul(o, s) != g.nbacoul(o, s);
}

// Some opponent void in s who may still trump it.
bool AdversaireCoupe(const GameState& g, int s)
{
    for (int p = 1; p <= 2; ++p)
        if (g.nbmaxcoul(g.iobs, s, p) < 1 && g.NBMAX(g.iobs, p) > 0) return true;
    return false;
}

// Adds nbmcoul over the four suits; master trumps are not included.
int SommeMaitres(const GameState& g)
{
    int n = 0;
    for (int s = 1; s <= 4; ++s) n += g.nbmcoul(g.iobs, s);
    return n;
}

// True when an opponent's NBMIN equals his nbreste.
bool UnAdversaireToutAtout(const GameState& g)
{
    for (int p = 1; p <= 2; ++p)
        if (g.NBMIN(g.iobs, p) == g.nbreste(g.iobs, p)) return true;
    return false;
}

// True when player p's npcmax is above 10 in any suit.
bool HonneurPresume(const GameState& g, int p)
{
    for (int s = 1; s <= 4; ++s)
        if (g.npcmax(g.iobs, s, p) > 10) return true;
    return false;
}

} // namespace

// Sure trumps plus sure cards in each of the four suits.
int SommeSures3(const GameState& g)
{
    int n = g.nbsuratout(g.iobs);
    for (int s = 1; s <= 4; ++s) n += g.nbsurcoul(g.iobs, s);
    return n;
}

// Starts at 1 and counts the trumps from min(annonce-1, 21) down to 2 with an IPAT of 0. With
// annonce 6 it checks 5 to 2; with annonce 2 or less the loop is empty and the result is 1.
int AtoutsSousAnnonce3(const GameState& g, int annonce)
{
    int n = 1;
    for (int t = std::min(annonce - 1, 21); t >= 2; --t)
        if (g.IPAT(g.iobs, t) == 0) ++n;
    return n;
}

// ---- Tests of the lead tree ----

bool MainAffaiblie3(Moteur3& m)
{
    // The threshold falls as bouts rise: below 65 with none, below 60 with one, and below 55 with
    // two or more.
    i16 bouts = 0, points = 0, enchere = 0;
    Enchere3(m, bouts, points, enchere, 1);
    if (bouts == 0) return points < 65;
    if (bouts == 1) return points < 60;
    return points < 55;
}

bool AtoutsDehors3(const GameState& g)
{
    const int o = g.iobs;
    // A single trump out is enough only when IPAT(o,0) is at least 1.
    return g.NBDATOUT(o) >= 2 || (g.NBDATOUT(o) == 1 && g.IPAT(o, 0) >= 1);
}

bool CouleurCoupable3(const GameState& g)
{
    // Needs a suit he holds that contains a master and that some opponent may trump.
    for (int s = 1; s <= 4; ++s)
        if (g.nbacoul(g.iobs, s) > 0 && g.nbmcoul(g.iobs, s) > 0 && AdversaireCoupe(g, s)) return true;
    return false;
}

bool CouleurSure3(const GameState& g)
{
    const int o = g.iobs;
    for (int s = 1; s <= 4; ++s) {
        if (g.nbacoul(o, s) <= 0 || g.nbmcoul(o, s) <= 0) continue;
        bool sure = true;
        for (int p = 1; p <= 2; ++p)
            if (!(g.nbmincoul(o, s, p) > 0 || g.NBMAX(o, p) < 1)) sure = false;
        if (sure) return true;
    }
    return false;
}

bool PetiteCouleurCoupable3(const GameState& g)
{
    for (int s = 1; s <= 4; ++s)
        if (g.nbacoul(g.iobs, s) > 0 && g.ncmin(g.iobs, s, 0) < 11 && AdversaireCoupe(g, s)) return true;
    return false;
}

bool TropDePerdantes3(const GameState& g)
{
    const int o = g.iobs;
    // N is the suits with cards out, S the sure cards and K the suits yielding them, and L the
    // losers. A held suit with nothing sure adds one loser, and an unheld suit adds all its
    // outside cards.
    int N = 0, S = 0, K = 0, L = 0;
    for (int s = 1; s <= 4; ++s) {
        const int dehors = g.nbdcoul(o, s);
        if (dehors <= 0) continue;
        ++N;
        if (g.nbacoul(o, s) > 0) {
            if (g.nbsurcoul(o, s) > 0) {
                S += g.nbsurcoul(o, s);
                ++K;
            } else {
                ++L;
            }
        } else {
            L += dehors;
        }
    }
    // Example: nbreste 10, S 4 and L 5 gives 6>5, so true. The second branch fires when all but at
    // most one live suit yield sure cards and more than two suits are live.
    return g.nbreste(o, 0) - S > L || (K >= N - 1 && N > 2);
}

bool CouleurMalCouverte3(const GameState& g)
{
    const int o = g.iobs;
    for (int s = 1; s <= 4; ++s) {
        if (!TenueNonMaitresse(g, s)) continue;
        const int m = TenantsPossibles(g, s);
        const int besoin = BesoinCouleur(g, s, m);
        const int maitres = g.nbmcoul(o, s);
        // A suit fails if it has fewer masters than the share, no masters, or exactly the share
        // when both opponents may hold it.
        if (maitres < besoin || maitres == 0 || (maitres == besoin && besoin >= 1 && m == 2)) return true;
    }
    return false;
}

bool CouleursCouvertes3(const GameState& g)
{
    const int o = g.iobs;
    for (int s = 1; s <= 4; ++s) {
        if (!TenueNonMaitresse(g, s)) continue;
        // Unlike CouleurMalCouverte3, the holder count is capped at the cards out, and a tie with
        // two holders fails only for a share of 1 or of 3 and more.
        const int m = std::min<int>(TenantsPossibles(g, s), g.nbdcoul(o, s));
        const int besoin = BesoinCouleur(g, s, m);
        const int maitres = g.nbmcoul(o, s);
        if (maitres < besoin || maitres == 0 || (maitres == besoin && m == 2 && (besoin == 1 || besoin >= 3)))
            return false;
    }
    return true;
}

bool AtoutsMaitresCouvrent3(const GameState& g)
{
    const int o = g.iobs;
    const int maitres = g.NBMATOUT(o), miens = g.NBATOUT(o), dehors = g.NBDATOUT(o);
    if (maitres <= 0) return false;
    // When he holds trump 1 and no trumps are out, or only the Excuse is, he needs more than one
    // trump.
    if (TientCarte(g, 1)) {
        if (dehors == 0 || (dehors == 1 && ExcuseDehors(g))) return miens > 1;
        // One master is discounted unless at least two of his trumps are not masters. Example: 3
        // masters, 4 trumps and 3 out gives M=2, so false.
        const int M = maitres - (miens - maitres < 2 ? 1 : 0);
        return M >= dehors;
    }
    if (dehors == 0) return true;
    // Without trump 1, one master is discounted unless at least one of his trumps is not a master.
    const int M = maitres - (miens - maitres < 1 ? 1 : 0);
    return M >= dehors;
}

bool AtoutsAdverseConnus3(const GameState& g)
{
    const int o = g.iobs;
    const int miens = g.NBATOUT(o);
    // Only contracts up to 2 qualify.
    if (g.icontrat > 2) return false;
    if (g.iposition == 1) {
        // In position 1 one opponent's minimum must reach his trump count. Then trumps 1 to 21
        // located at -1 or -2 are counted, and one side needs at least that many.
        if (g.NBMIN(o, 1) < miens && g.NBMIN(o, 2) < miens) return false;
        int chez1 = 0, chez2 = 0;
        for (int t = 1; t <= 21; ++t) {
            if (g.IAT(o, t) == -1) ++chez1;
            if (g.IAT(o, t) == -2) ++chez2;
        }
        return chez1 >= miens || chez2 >= miens;
    }
    // Elsewhere he must have no sure trump, or exactly one with two trumps. irelmaitre's known
    // minimum must then reach his count less one, or equal it when he holds two.
    if (!(g.nbsuratout(o) == 0 || (g.nbsuratout(o) == 1 && miens == 2))) return false;
    const int connus = g.NBMIN(o, g.irelmaitre);
    return connus > miens - 1 || (connus == miens - 1 && miens == 2);
}

bool AtoutsSursInsuffisants3(const GameState& g)
{
    const int o = g.iobs;
    // Also true when natdessus is at least his trump count less one.
    if (g.nbsuratout(o) <= 0 || g.natdessus(o) >= g.NBATOUT(o) - 1) return true;
    return g.nbsuratout(o) <= PartAtout(g, g.NBDATOUT(o));
}

bool ControleAtout3(const GameState& g)
{
    const int o = g.iobs;
    const int M = g.NBMATOUT(o);
    if (M <= 0) return false;
    // T drops one outside position 1, but the Excuse check below overrides it when the Excuse is
    // his.
    int T = g.NBATOUT(o) - (g.iposition > 1 ? 1 : 0);
    int A = g.NBDATOUT(o);
    if (g.IAT(o, 0) == 1)
        T = g.NBATOUT(o) - 1;
    else if (g.IAT(o, 0) < 1)
        --A;
    // A trump 1 that is not his is taken off the trumps out as well.
    if (g.IAT(o, 1) < 1) --A;
    int c = 0;
    const int Q = PartAtout(g, A, &c);
    if (M > Q) return true;
    if (M < Q) return false;
    // On a tie he keeps control unless T equals M, c is at least 2 and Q is 1. In that case a held
    // suit with cards still out denies it.
    if (T != M || c <= 1 || Q > 1) return true;
    for (int s = 1; s <= 4; ++s)
        if (g.nbacoul(o, s) > 0 && g.nbdcoul(o, s) > 0) return false;
    return true;
}

bool PeutPurgerAtouts3(const GameState& g)
{
    const int o = g.iobs;
    // No trump that NAMAX counts for seat 0 means no purge.
    if (g.NAMAX(o, 0) <= 0) return false;
    if (g.NBMATOUT(o) >= g.NBDATOUT(o)) return true;
    const AtoutsSansExcuse a = SansExcuse(g);
    int T = a.miens;
    int Q = AvecSignaux(g, a.dehors);

    // Tricks his side suits give him before he must touch his trumps.
    int W = 0;
    bool V = false, X = false;
    for (int s = 1; s <= 4; ++s) {
        const int tenues = g.nbacoul(o, s), dehors = g.nbdcoul(o, s);
        if (tenues > 0 && dehors == 0)
            W += tenues;
        else
            W += std::max(0, g.nbmcoul(o, s) - dehors);
        // V marks a suit he is void in that has been led and still has cards out. X marks an
        // opponent void there with more than one known trump.
        if (tenues == 0 && dehors > 0 && g.nbentamecoul(o, s) > 0) {
            V = true;
            for (int p = 1; p <= 2; ++p)
                if (g.nbmaxcoul(o, s, p) < 1 && g.NBMIN(o, p) > 1) X = true;
        }
    }

    // Trump rounds, he leads the first.
    int M = g.NBMATOUT(o);
    bool mene = true;
    // The loop ends because each pass either sets Q to 0, lowers Q, or lowers T. Example with T 5,
    // Q 3, M 1, W 0 and no V: his lead sends Q to 2 and T to 4, the lead is never regained, and T
    // drains to 0, so false.
    while (T > 0 && Q > 0) {
        if (mene) {
            // Leading with enough masters clears the remaining trumps at once.
            if (M >= Q) {
                Q = 0;
            } else {
                --Q;
                if (W > 0)
                    --W;
                else
                    --T;
                mene = false;
            }
        } else {
            --T;
            // Without V he never regains the lead, and each further pass costs a trump.
            if (V) {
                mene = true;
                if (X) {
                    --M;
                    --Q;
                }
            }
        }
    }
    // Holding trump 1 with exactly one trump left counts as failure.
    if (TientCarte(g, 1) && T == 1) return false;
    return T > Q && T > 0;
}

bool ToutEstMaitre3(const GameState& g)
{
    const int o = g.iobs;
    // Levels 1 and 2 never qualify.
    if (g.iniveau <= 2) return false;
    const AtoutsSansExcuse a = SansExcuse(g);
    const int T = a.miens;
    const int Q = AvecSignaux(g, a.dehors);
    // Requires more master trumps than the opponent share, or trumps exceeding it by more than 2.
    if (!((g.NBMATOUT(o) > Q || T > Q + 2) && T > 0)) return false;

    int V = 0, K = 0, J = 0, I = 0, E = 0;
    for (int s = 1; s <= 4; ++s) {
        const int tenues = g.nbacoul(o, s), maitres = g.nbmcoul(o, s);
        if (tenues == 0) {
            ++V;
        } else if (maitres == 0) {
            E += tenues;
            // K takes suits with no master whose highest rank is below 11; other masterless suits
            // count as J only if he has led them or holds more than three cards.
            if (g.ncmax(o, s, 0) < 11)
                ++K;
            else if (g.nbentamepreneur(o, s) > 0 || tenues > 3)
                ++J;
        } else if (maitres == tenues) {
            ++I;
        } else {
            const int m = TenantsPresumes(g, s);
            const int besoin = BesoinCouleur(g, s, m);
            if (maitres < besoin) {
                ++J;
                E += tenues - maitres;
            } else if (maitres > besoin) {
                ++I;
            } else if (m >= 2 && (besoin == 1 || besoin >= 3)) {
                ++J;
                ++E;
            } else {
                ++I;
            }
        }
    }
    bool forme = false;
    // The shape must show exactly one weak suit of either kind, or two J when he has two voids.
    // Voids change how many covered suits are needed.
    switch (V) {
    case 3: forme = J == 1 || K == 1; break;
    case 2: forme = (I == 1 && (K == 1 || J == 1)) || J == 2; break;
    case 1: forme = (I == 2 && K == 1) || (I == 1 && J == 1 && K == 1); break;
    default: forme = (I == 3 && (J == 1 || K == 1)) || (I == 2 && (K == 1 || J == 1)); break;
    }
    return forme && T > 0 && (g.NBMATOUT(o) > E + Q || T > E + Q || Q == 0);
}

bool AssezDePlisSurs3(const GameState& g)
{
    const int o = g.iobs;
    // S counts the sure side-suit cards and P the non-trump cards left. V is his trumps plus S
    // minus P, and H is half the trumps out, rounded down. Example: 5 trumps, S 3, 12 cards left
    // and 6 out gives V=-1 and H=3, so false.
    const int S = SommeSures3(g) - g.nbsuratout(o);
    const int P = g.nbreste(o, 0) - g.NBATOUT(o);
    const int V = g.NBATOUT(o) + S - P;
    const int H = g.NBDATOUT(o) / 2;
    bool r = false;
    if (g.NBMATOUT(o) > 0)
        r = V > H;
    else if (g.nbsuratout(o) <= 0)
        r = false;
    else
        r = (g.natdessus(o) == 2 && V > H + 1) || (g.nbsuratout(o) > 3 && V > H + 2);

    // The petit signalled behind him may still hide under his masters.
    const int annonce = g.INIVPETITANNONCE(o, 2);
    // Applies only when ioption3 is on, the petit is signalled at opponent 2, and that opponent's
    // NAMAX exceeds the announced level.
    if (r && g.ioption3 > 0 && (g.IPAT(o, 1) == -2 || g.IPETITANNONCE(o, 2) == 1) && g.NAMAX(o, 1) > annonce) {
        const int n = AtoutsSousAnnonce3(g, annonce);
        // The cover is his master trumps, or, when he has none, all his trumps but one.
        const int couverture = g.NBMATOUT(o) > 0 ? g.NBMATOUT(o) : g.NBATOUT(o) - 1;
        if (n > couverture) r = false;
    }
    return r;
}

bool AssezDePlisContrat3(const GameState& g)
{
    const int o = g.iobs;
    // The tricks after this one, not counting it.
    const int seuil = ((24 - g.ipli) * 3) / 4;
    // Up to level 2 only the sure cards are compared.
    if (g.iniveau <= 2) return SommeSures3(g) > seuil;

    const AtoutsSansExcuse at = SansExcuse(g);
    // a estimates trump tricks as his trumps plus masters minus the largest opponent share. It is
    // floored at his sure trumps and capped at his trumps without the Excuse.
    int a = g.NBATOUT(o) + g.NBMATOUT(o) - PartBrute(g, at.dehors);
    a = std::max<int>(a, g.nbsuratout(o));
    a = std::min(a, at.miens);

    int F = 0;
    for (int s = 1; s <= 4; ++s) {
        // r counts the opponents presumed in the suit, and t is the share of the longest one,
        // rounded up.
        int r = 2;
        for (int p = 1; p <= 2; ++p)
            if (g.npcmax(o, s, p) == 0) --r;
        const int dehors = g.nbdcoul(o, s);
        int t = 0;
        if (r > 0)
            t = (dehors + r - 1) / r;
        else
            t = dehors > 0 ? 1 : 0;
        const int maitres = g.nbmcoul(o, s), tenues = g.nbacoul(o, s);
        if (maitres > 0) {
            // With enough masters a suit gives 3, or only 1 when a is zero or less. A suit of all
            // masters also gives 3, and otherwise the masters count one each.
            if (maitres >= t)
                F += a <= 0 ? 1 : 3;
            else if (maitres == tenues)
                F += 3;
            else
                F += maitres;
        } else if (tenues == 0) {
            // A void suit gives 2 for possible ruffs, but only 1 if it has been led or a is zero
            // or less.
            F += g.nbentamecoul(o, s) != 0 || a <= 0 ? 1 : 2;
        } else if (g.ncouldessus(o, s) < tenues && g.nbsurcoul(o, s) > 1) {
            F += 1;
        }
    }
    return a + F > seuil;
}

bool PlisLonguesCouleurs3(const GameState& g, const i16& marge)
{
    const int o = g.iobs;
    // R[p] counts extra length credited to opponent p, L the losers, W the winners beyond the
    // opponents' length, and N the held suits with a master.
    int R[3] = {0, 0, 0};
    int L = 0, W = 0, N = 0;
    for (int s = 1; s <= 4; ++s) {
        const int tenues = g.nbacoul(o, s), maitres = g.nbmcoul(o, s);
        if (tenues <= 0) continue;
        if (maitres > 0) ++N;
        int d = g.nbdcoul(o, s);
        const bool videPossible = g.nbmaxcoul(o, s, 1) <= 0 || g.nbmaxcoul(o, s, 2) <= 0;
        for (int k = 1; k <= tenues; ++k) {
            // When some opponent may be void, each card is a loser; an opponent who cannot follow
            // adds to his R if he still has trumps.
            if (videPossible) {
                for (int p = 1; p <= 2; ++p) {
                    if (g.nbmaxcoul(o, s, p) >= 1 && d > 0)
                        --d;
                    else if (g.NBMAX(o, p) > 0)
                        ++R[p];
                }
                ++L;
            } else if (d > 2) {
                if (k <= maitres) {
                    ++W;
                    if (g.nbentamepreneur(o, s) > 0) ++L;
                } else {
                    ++L;
                }
                d -= 2;
            } else {
                ++R[1];
                ++R[2];
                ++L;
                d = 0;
            }
        }
    }
    const int maitres = g.NBMATOUT(o), miens = g.NBATOUT(o);
    // Master trumps add to the R of each opponent with a trump, in position 1 or when he holds at
    // least two non-master trumps.
    if (maitres > 0 && (miens > maitres + 1 || g.iposition == 1))
        for (int p = 1; p <= 2; ++p)
            if (g.NBMAX(o, p) > 0) R[p] += maitres;

    // T keeps every trump in position 1 or when he can follow the led suit, and otherwise keeps
    // one fewer.
    const int T = g.iposition == 1 || ParCouleur(g.nbacoul, o, g.icouldemandee) > 0 ? miens : miens - 1;
    const int moitie = g.nbreste(o, 0) / 2;
    bool r = false;
    if (W + T - L - marge >= 0) {
        const int Y = T - L - marge;
        r = true;
        for (int p = 1; p <= 2; ++p)
            if (g.NBMAX(o, p) != 0 && Y < (g.NBMAX(o, p) + g.NBMIN(o, p)) / 2 - R[p]) r = false;
    }
    if (N == 1 && (T + W > moitie + 2 || (T + W > moitie + 1 && g.nbsuratout(o) > 2))) r = true;
    if (N == 2 && (T + W > moitie + 1 || (T + W > moitie && g.nbsuratout(o) > 2))) r = true;
    // Later lines override earlier ones: an opponent with only trumps, or too few tricks, forces
    // false. More trumps than the trumps out plus one, or no trump out but the Excuse, forces
    // true.
    if (UnAdversaireToutAtout(g)) r = false;
    if (T + W - marge < moitie) r = false;
    if (miens > g.NBDATOUT(o) + 1)
        r = true;
    else if (!r && miens > 2 && g.NBDATOUT(o) <= miens)
        r = ControleAtout3(g);
    if (g.NBDATOUT(o) == 0 || (g.NBDATOUT(o) == 1 && ExcuseDehors(g))) r = true;
    return r;
}

// ---- Tests of the follow tree ----

bool DernierDuPli3(const GameState& g) { return PlaceDansPli3(g) == Place3::Dernier; }

// Always true, whatever the state.
bool TestAtoutSuivants3(const GameState&) { return true; }

// True when he holds trump 1 and idefenseatout is nonzero.
bool PetitMenace3(const GameState& g) { return TientCarte(g, 1) && g.idefenseatout(g.iobs) != 0; }

bool CompteSurDemandee3(const GameState& g)
{
    const int o = g.iobs, s = g.icouldemandee;
    // Needs a sure card in the led suit and a ncouldessus there below 3.
    return ParCouleur(g.ncouldessus, o, s) < 3 && ParCouleur(g.nbsurcoul, o, s) > 0;
}

bool MaitreBattable3(const GameState& g)
{
    // Only second in the trick, when player 1's presumed best in the led suit beats the current
    // master rank.
    return PlaceDansPli3(g) == Place3::Second && ParCouleur(g.npcmax, g.iobs, g.icouldemandee, 1) > g.irangmaitre;
}

bool AtoutGagnant3(const GameState& g)
{
    const int o = g.iobs;
    // His best trump must reach the master rank; last to play that wins, and second it must also
    // beat player 1's best trump.
    if (g.NPAMAX(o, 0) < g.irangmaitre) return false;
    switch (PlaceDansPli3(g)) {
    case Place3::Dernier: return true;
    case Place3::Second: return g.NPAMAX(o, 0) > g.NPAMAX(o, 1);
    default: return false;
    }
}

bool PetitPrenable3(const GameState& g)
{
    const int o = g.iobs;
    const int maitres = g.NBMATOUT(o);
    // True when an opponent holding trump 1 has a best trump below his master-trump count.
    return (g.IPAT(o, 1) == -1 && g.NPAMAX(o, 1) < maitres) || (g.IPAT(o, 1) == -2 && g.NPAMAX(o, 2) < maitres);
}

bool CouleurVierge3(const GameState& g)
{
    const int o = g.iobs, s0 = g.icouldemandee;
    for (int s = 1; s <= 4; ++s)
        if (s != s0 && g.nbacoul(o, s) == 0 && g.nbentamecoul(o, s) == 0 && g.nct(o, s) <= ParCouleur(g.nct, o, s0) + 1)
            return true;
    return false;
}

bool SurcoupeSure3(const GameState& g)
{
    const int o = g.iobs;
    if (g.NBMATOUT(o) == 0) return false;
    int r = g.irangmaitre;
    // When second, the rank to beat is raised to player 1's best trump.
    if (PlaceDansPli3(g) == Place3::Second) r = std::max<int>(r, g.NPAMAX(o, 1));
    // Counts only while no card is chosen.
    int n = 0;
    // Once a card is chosen the loop does not run, so the result is true for any positive master
    // count.
    for (int k = kCartesMain3; k >= 1 && g.icartchoisie == 0; --k)
        if (g.tmains(g.ipreneur, k) > r + 57) ++n;
    return n <= g.NBMATOUT(o);
}

bool SuivantsPeuventCouper3(const GameState& g)
{
    const int o = g.iobs, s0 = g.icouldemandee;
    if (PlaceDansPli3(g) != Place3::Second) return false;
    // In a side suit player 1 may hold, it depends on player 1's presumed best there being above
    // 10.
    if (s0 != Atout && ParCouleur(g.nbmaxcoul, o, s0, 1) > 0) return ParCouleur(g.npcmax, o, s0, 1) > 10;
    // Otherwise only a player 1 with no trump left qualifies, through a presumed card above 10 in
    // any suit.
    if (g.NPAMAX(o, 1) >= 1) return false;
    return HonneurPresume(g, 1);
}

bool AutreCouleurPlusLongue3(const GameState& g)
{
    const int o = g.iobs, s0 = g.icouldemandee;
    if (UnAdversaireToutAtout(g)) return false;
    if (g.iniveau == 1 && ParCouleur(g.nbentamecoul, o, s0) == 1) return false;
    const int demandee = ParCouleur(g.nbdcoul, o, s0);
    for (int s = 1; s <= 4; ++s) {
        if (s == s0) continue;
        const int tenues = g.nbacoul(o, s);
        // For a held suit the outside count is reduced by twice his holding. Example: 7 out with 2
        // held gives 3.
        const int dehors = tenues == 0 ? g.nbdcoul(o, s) : g.nbdcoul(o, s) - 2 * tenues;
        if (dehors > demandee) return true;
    }
    return false;
}

bool DangerExcuse3(const GameState& g)
{
    const int o = g.iobs, s0 = g.icouldemandee;
    // Only a player holding the Excuse can be in danger.
    if (!TientCarte(g, 0)) return false;
    for (int s = 1; s <= 4; ++s) {
        if (s == s0) continue;
        const int tenues = g.nbacoul(o, s);
        if (g.nbentamecoul(o, s) == 0) {
            if (tenues >= 3 || g.nbmcoul(o, s) != 0) continue;
            // In an unled suit with no master and fewer than three cards, a single card of rank 12
            // or 13, or two cards all above 10, is at risk.
            if (tenues == 1 && (g.ncmax(o, s, 0) == 12 || g.ncmax(o, s, 0) == 13)) return true;
            if (tenues == 2 && g.ncmin(o, s, 0) > 10) return true;
        } else {
            bool tousFournissent = true;
            for (int p = 1; p <= 2; ++p)
                if (!(g.nbmaxcoul(o, s, p) >= 1 || g.NAMAX(o, p) <= 0)) tousFournissent = false;
            // In a led suit, the test fires when some opponent may not follow while still holding
            // trumps, with a short holding whose lowest card is above 11.
            if (!tousFournissent && tenues + g.nct(o, s) < 14 && tenues < 3 && g.ncmin(o, s, 0) > 11) return true;
        }
    }
    // Holding trump 1 on a side suit is risky when an opponent may hold more trumps than he does.
    if (TientCarte(g, 1) && s0 != Atout)
        for (int p = 1; p <= 2; ++p)
            if (g.NBATOUT(o) < g.NBMAX(o, p)) return true;
    return false;
}

bool PeuDeMaitres3(const GameState& g)
{
    const int o = g.iobs, s0 = g.icouldemandee;
    bool r = false;
    // Without master trumps, any other held suit lacking a master, or an idefenseatout of 1,
    // counts as few masters.
    if (g.NBMATOUT(o) == 0) {
        r = g.idefenseatout(o) == 1;
        for (int s = 1; s <= 4; ++s)
            if (s != s0 && g.nbacoul(o, s) > 0 && g.nbmcoul(o, s) == 0) r = true;
    } else {
        // Example: 12 cards left gives 9, so fewer than 9 masters in all counts as few.
        r = g.NBMATOUT(o) + SommeMaitres(g) < (g.nbreste(o, 0) * 3) / 4;
    }
    return r || DangerExcuse3(g);
}

bool ValeurPli3(const GameState& g)
{
    const int o = g.iobs, s0 = g.icouldemandee;
    auto pts = [&](int s, int rang) { return PointsRang(g, s, rang); };
    // f starts at the points already in the trick; when second, it may add what player 1 could
    // still play.
    float f = g.iptspli;
    // The most player 1 could throw from a suit.
    float B = 0;
    for (int s = 1; s <= 4; ++s) B = std::max(B, pts(s, g.npcmax(o, s, 1)) - 0.5f);

    bool D = false;
    if (PlaceDansPli3(g) == Place3::Second) {
        if (s0 == Atout) {
            // On a trump lead, a player 1 with no trump may throw his best value B.
            if (g.NPAMAX(o, 1) < 1) f = g.iptspli + B;
        } else if (ParCouleur(g.npcmax, o, s0, 1) > 10) {
            f = g.iptspli + pts(s0, g.npcmax(o, s0, 1)) - 0.5f;
        } else if (ParCouleur(g.nbmaxcoul, o, s0, 1) == 0 && g.NPAMAX(o, 1) < 1) {
            D = true;
            f = g.iptspli + B;
        }
    }

    // H adds the value of each card of rank 11 to 14 whose ict is below 1, less 0.5 each.
    float H = 0;
    for (int s = 1; s <= 4; ++s)
        for (int r = 11; r <= 14; ++r)
            if (g.ict(o, s, r) < 1) H += pts(s, r) - 0.5f;

    int E = 0;
    for (int s = 1; s <= 4; ++s) {
        if (g.nbacoul(o, s) <= 0) continue;
        int e = 0;
        // A suit counts all its cards if its masters exceed the longest opponent's mean length
        // plus one, else only its masters.
        for (int p = 1; p <= 2; ++p) e = std::max(e, (g.nbmaxcoul(o, s, p) + g.nbmincoul(o, s, p)) / 2 + 1);
        E += g.nbmcoul(o, s) > e ? g.nbacoul(o, s) : g.nbmcoul(o, s);
    }
    int e = 0;
    for (int p = 1; p <= 2; ++p) e = std::max(e, (g.NBMIN(o, p) + g.NBMAX(o, p)) / 2 + 1);
    // Trumps count his masters when they fall short of the longest opponent's mean plus one, else
    // all his trumps but one.
    E += g.NBMATOUT(o) < e ? g.NBMATOUT(o) : g.NBATOUT(o) - 1;

    // The estimate for a player 1 void in the suit is dropped when he has fewer masters than
    // trumps out, or any held suit with losers has an ncmax(o,s,1) below 1.
    if (D) {
        bool retombe = g.NBMATOUT(o) < g.NBDATOUT(o);
        for (int s = 1; s <= 4; ++s)
            if (g.nbacoul(o, s) > 0 && g.nbmcoul(o, s) < g.nbacoul(o, s) && g.ncmax(o, s, 1) < 1) retombe = true;
        if (retombe) f = g.iptspli;
    }
    // Holding trump 1 with trumps still out lowers f by 2.
    if (TientCarte(g, 1) && g.NBDATOUT(o) > 0) f -= 2;

    const int reste = g.nbreste(o, 0);
    bool r = false;
    // The more points at stake, the more nearly every remaining trick must be counted a winner.
    if (f < 2)
        r = true;
    else if (f < 3)
        r = g.NBDATOUT(o) == 0 || E >= reste - 2;
    else if (f < 4)
        r = E >= reste - 1;
    else
        r = E == reste - 1 && f < H;
    return r || (g.NBATOUT(o) == 2 && g.NBMATOUT(o) == 0);
}

bool FautCouper3(const GameState& g)
{
    const int o = g.iobs, s0 = g.icouldemandee;
    const int N1 = g.iniveau == 1 ? 1 : 0;
    // K is true when the trumps can be purged and either he keeps control or he holds more than
    // one trump beyond those out.
    const bool K = PeutPurgerAtouts3(g) && (ControleAtout3(g) || g.NBATOUT(o) > g.NBDATOUT(o) + 1);

    int i = 0, j = 0;
    // i counts the led-suit ranks from the master rank (floored at 0) up to 14 that he holds; j
    // counts the ranks above 10 in that span, held or not.
    for (int r = std::max<int>(g.irangmaitre, 0); r <= 14; ++r) {
        if (ParCouleur(g.ict, o, s0, r) == 1) ++i;
        if (r > 10) ++j;
    }
    const int maitres = ParCouleur(g.nbmcoul, o, s0), tenues = ParCouleur(g.nbacoul, o, s0);
    const int dehors = ParCouleur(g.nbdcoul, o, s0);

    bool F = false;
    if (i > 0 && g.iptspli == 0) {
        const Place3 place = PlaceDansPli3(g);
        if (place == Place3::Dernier && maitres == 1) {
            // Last to play, with one master, the cut is also taken when no opponent short in the
            // suit still has trumps.
            F = dehors >= N1 + 4 || K || (dehors > N1 + 2 && j > 1);
            bool menace = false;
            for (int p = 1; p <= 2; ++p)
                if (ParCouleur(g.nbmaxcoul, o, s0, p) <= 1 && g.NBMAX(o, p) >= 1) menace = true;
            if (!menace) F = true;
        } else if (place == Place3::Second && maitres == 1) {
            F = dehors > N1 + 4 || K || j > 1;
        } else {
            F = maitres != tenues && K;
        }
    }
    // The checks after the first choice override it in order; the level-4 rule can still force a
    // cut on an empty trick with no trumps out.
    if (F && maitres == tenues && TientCarte(g, 1) && !K) F = false;
    if (!F && TientCarte(g, 0) && K) F = g.NBMATOUT(o) + SommeMaitres(g) >= g.nbreste(o, 0) - 2;
    if (PetitMenace3(g) && !(g.NBATOUT(o) > g.NBDATOUT(o) + N1 || g.NBATOUT(o) >= 5)) F = false;
    if (!F && g.iniveau == 4 && g.iptspli == 0 && g.NBDATOUT(o) == 0) {
        bool tenable = false;
        for (int s = 1; s <= 4; ++s)
            if (g.nbacoul(o, s) == 0 && g.nbmaxcoul(o, s, g.irelmaitre) > 0) tenable = true;
        F = !tenable;
    }
    return F;
}

bool AtoutsSuffisent3(const GameState& g, const i16& garde)
{
    const int o = g.iobs;
    const int N1 = g.iniveau == 1 ? 1 : 0;
    const int miens = g.NBATOUT(o), maitres = g.NBMATOUT(o);
    // D is the trumps left after keeping garde. M discounts garde masters when every trump is a
    // master, and one when his only non-master trump is trump 1.
    const int D = miens - garde;
    int M = maitres;
    if (maitres == miens)
        M = maitres - garde;
    else if (miens - maitres == 1 && TientCarte(g, 1))
        M = maitres - 1;

    // Enough masters to cover both opponents' maximums is sufficient, except when he holds trump
    // 1, his best trump is below the master rank, and D is 2.
    if (M > 0 && M >= g.NBMAX(o, 1) && M >= g.NBMAX(o, 2))
        return !(TientCarte(g, 1) && g.NPAMAX(o, 0) < g.irangmaitre && D == 2);
    if (D == g.nbreste(o, 0)) return true;
    if (D <= 0) return false;
    const int G = N1 + PartAtout(g, g.NBDATOUT(o));
    // Holding trump 1 needs D strictly above G; otherwise D equal to G is enough.
    if (g.IPAT(o, 1) == 1 ? D > G : D >= G) return true;
    if (M <= 0 || D + M <= G) return false;
    // When masters still add enough, a held suit with no cards out decides it.
    for (int s = 1; s <= 4; ++s)
        if (g.nbacoul(o, s) > 0 && g.nbdcoul(o, s) == 0) return true;
    return false;
}

} // namespace belvorix
