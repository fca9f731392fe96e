// The three-player defenders' tests: their trumps against the taker's, the
// petit and the Excuse, the plain suits and the trick in progress, and the
// suit choosers of the lead.
#include <algorithm>

#include "engine3/defender.h"
#include "engine3/defender_detail.h"
#include "engine3/predicates.h"

namespace belvorix {

using namespace defense3;

namespace {

// Calls f on suit numbers 1 to 4 in that order and stops at the first that returns true, so later
// suits are never evaluated; with no match the result is false.
template <class F>
bool UneCouleur(F f)
{
    for (int s = 1; s <= 4; ++s)
        if (f(s)) return true;
    return false;
}

// Used below to give up early, before any per-suit count is read, when the suit in play is not one
// CouleurSimple accepts.
bool Plain(int s) { return CouleurSimple(s); }

// The petit is known with the taker, or known played or in the dog.
bool PetitChezPreneurOuTombe(const GameState& g) { return IAT(g, 1) == -T(g) || IAT(g, 1) > 1; }

} // namespace

// ---- Trumps, the petit and the Excuse ----

bool PreneurAEntameAtout3(const GameState& g) { return g.ipreneuratout(g.iobs) == 1; }

// Needs both conditions: the observer plays second in the trick and IPAT for the petit (index 1)
// reads -1, the same negative seat coding that -T(g) uses elsewhere for the taker.
bool PetitSelonEntameur3(const GameState& g) { return JoueSecond(g) && IPAT(g, 1) == -1; }

// An equal value counts as true, so NPAMAX of seat 1 that merely matches the rank now master of
// the trick is enough.
bool VoisinSurcoupe3(const GameState& g) { return NPAMAX(g, 1) >= g.irangmaitre; }

bool ATroisAtouts3(const GameState& g)
{
    const int n = g.NBATOUT(g.iobs);
    // Three or more trumps always pass; two pass only when IAT for the Excuse (index 0) is not 1.
    // For example, n=2 with IAT(g,0)==1 gives false, while n=3 gives true whatever the Excuse
    // shows.
    return n >= 3 || (n == 2 && IAT(g, 0) != 1);
}

bool APlusDeDouzeAtouts3(const GameState& g) { return g.NBATOUT(g.iobs) > 12; }

bool PartenaireAEntameAtout3(const GameState& g)
{
    // The defence-trump flag of the observer is a precondition; without it the trick history is
    // not scanned at all.
    if (g.idefenseatout(g.iobs) != 1) return false;
    const int siege = g.tordrejeu(P(g));
    // Looks only at finished tricks 1 to ipli-1, keeping those opened by the partner's seat whose
    // first card code is above kExcuse.
    for (int k = 1; k < g.ipli; ++k)
        if (g.touvreur(k) == siege && g.tplis(1, k) > kExcuse) return true;
    return false;
}

bool PartenaireACoupe3(const GameState& g)
{
    // All three must hold: the trick was opened from tordrejeu(1), the taker is not at
    // tordrejeu(2), and the second card of the trick has a code above kExcuse.
    return g.iouvreur == g.tordrejeu(1) && g.ipreneur != g.tordrejeu(2) && CarteDuPli(g, 2) > kExcuse;
}

bool PartenaireAtoutPlusHaut3(const GameState& g) { return NAMAX(g, T(g)) < NAMAX(g, P(g)); }

bool PartenaireASignale3(const GameState& g) { return ideratout(g, P(g)) > 0; }

bool AtoutsPartenairesContrePreneur3(const GameState& g)
{
    const int p = P(g);
    // Two routes. Either the partner may still hold trumps and his isignalatout entry, read from
    // the observer's side, is positive, or his minimum trump count reaches the taker's maximum
    // less Agressivite. Example: NBMAX(T)=6, Agressivite 2, NBMIN(P)=4 gives true.
    return (NBMAX(g, p) > 0 && ParJoueur(g.isignalatout, g.iobs, p) > 0) ||
           NBMIN(g, p) >= NBMAX(g, T(g)) - Agressivite(g);
}

bool PetitSignale3(const GameState& g)
{
    // A petit past IAT value 1 or an observer trump lead answers at once; only otherwise is seat
    // 0's ideratout compared with NAMAX.
    if (IAT(g, 1) > 1 || g.ientameatoutobs(g.iobs) == 1) return true;
    const int a = ideratout(g, 0);
    return a != 0 && a < NAMAX(g, 0);
}

bool ExcuseDejaJouee3(const GameState& g) { return IPAT(g, 0) > 1; }

bool PreneurAAtouts3(const GameState& g) { return NAMAX(g, T(g)) > 0; }

bool PreneurAtoutsPeuMaitres3(const GameState& g)
{
    // Both are needed: the taker shows at least one in NPAMAX, and the observer has fewer than two
    // sure trumps.
    return NPAMAX(g, T(g)) >= 1 && g.nbsuratout(g.iobs) < 2;
}

bool AtoutsMaitresDominent3(const GameState& g)
{
    const int m = g.NBMATOUT(g.iobs);
    // The observer's master trumps must reach the maximum trump count of seat 1 and of seat 2
    // alike; meeting one of the two is not enough.
    return m >= NBMAX(g, 1) && m >= NBMAX(g, 2);
}

bool AtoutsMaitresContrePreneur3(const GameState& g)
{
    const int m = g.nbmaxatoutautre(g.iobs), maitres = g.NBMATOUT(g.iobs);
    // With nbmaxatoutautre nonzero, the taker's maximum is cut by half of it, using integer
    // division, and at least one master is required. Example: m=3, NBMAX(T)=5 needs maitres >= 4.
    // With m=0, zero masters pass when NBMAX(T) is 0.
    if (m != 0) return maitres >= NBMAX(g, T(g)) - m / 2 && maitres > 0;
    return maitres >= NBMAX(g, T(g));
}

bool MaitresSelonAgressivite3(const GameState& g)
{
    const int o = g.iobs, a = Agressivite(g);
    // The bar depends on the taker's seat: seat 2 allows natdessus below 4+a with one sure trump,
    // seat 1 below 3+a but needs two, and any other seat is false.
    if (T(g) == 2) return g.natdessus(o) < 4 + a && g.nbsuratout(o) >= 1;
    if (T(g) == 1) return g.natdessus(o) < 3 + a && g.nbsuratout(o) >= 2;
    return false;
}

bool AtoutsAgressifs3(const GameState& g)
{
    const int o = g.iobs;
    // The trumps the taker took from the dog count against the attack; the
    // dog stays unseen at garde sans and garde contre.
    int c = 0;
    if (g.icontrat == Prise || g.icontrat == Garde)
        for (int i = 1; i <= 6; ++i)
            if (g.tchien(i) > 56) ++c;
    // Subtracting Agressivite lowers the penalty, so a bolder level makes the test easier to pass.
    c -= Agressivite(g);
    // Example: 10 trumps, NAT 6 and two dog codes above 56 at Agressivite 1 give 10-3-1 = 6, not
    // above 7, so false.
    return g.NBATOUT(o) - g.NAT(o) / 2 - c > 7;
}

bool PreneurPeutAvoirPetit3(const GameState& g)
{
    const int t = T(g), p = P(g);
    // Checks run in order. IAT placing the petit with the taker answers first; then IPAT decides;
    // and only when IPAT is 0 does the partner's IPETITANNONCE entry being 2 count.
    if (IAT(g, 1) == -t) return true;
    if (IPAT(g, 1) == -t) return NBMAX(g, t) >= 0 && NBMAX(g, t) >= NBMAX(g, p);
    if (IPAT(g, 1) != 0) return false;
    return ParJoueur(g.IPETITANNONCE, g.iobs, p) == 2;
}

bool PetitPresumePreneur3(const GameState& g)
{
    const int t = T(g), p = P(g), lieu = IPAT(g, 1);
    // The rejections (taker, or a value above 1) are checked before the acceptances, so an IPAT
    // value can never both reject and accept.
    if (lieu == -t || lieu > 1) return false;
    if (lieu == 1 || lieu == -p) return true;
    if (lieu == 0 && ParJoueur(g.IPETITANNONCE, g.iobs, p) == 1) return true;
    // The last resort is IPNAT for the petit, which must name the same seat the taker sits in, 1
    // or 2.
    const int exclu = g.IPNAT(g.iobs, 1);
    return (exclu == 1 && t == 1) || (exclu == 2 && t == 2);
}

bool LongueurAtoutDefense3(const GameState& g)
{
    const int o = g.iobs, n = g.NBATOUT(o), v = g.iniveau, t = T(g);
    // The thresholds differ once the observer has led trumps exactly once. Before that, a holding
    // longer than the taker's maximum is rejected outright.
    if (g.nbentameatout(o) == 1) {
        if (t == 2) return n < 7;
        if (t == 1) return NPAMAX(g, 0) > 15 + v && n < 10 - v;
        return false;
    }
    if (n > NBMAX(g, t)) return false;
    // The bars rise with iniveau. Example: v=2 and the taker at seat 1 give true for n<5, or for
    // NAMAX(0)>17 with n<6.
    if (t == 1) return n < 5 || (NAMAX(g, 0) > 15 + v && n < 6);
    if (t == 2) return n < 5 || (NAMAX(g, 0) > 13 + v && n < 7);
    return false;
}

bool AtoutsContrePorteurPetit3(const GameState& g)
{
    const int o = g.iobs, t = T(g), p = P(g);
    int h = 0;
    // h is the seat IPAT gives for the petit, or the partner if he may still hold trumps,
    // otherwise 0. With 0, the final comparison uses seat 0's NPAMAX.
    if (IPAT(g, 1) != 0)
        h = -IPAT(g, 1);
    else if (NAMAX(g, p) > 0)
        h = p;
    const int m = g.NBMATOUT(o);
    // Holding any master trump, the observer passes only with exactly one, and only when the taker
    // is at seat 1 or 2 and still shows trumps.
    if (m > 0) return NPAMAX(g, t) > 0 && (t == 1 || t == 2) && m < 2;
    return g.ipreneuratout(o) == 1 || (NPAMAX(g, t) > 0 && NPAMAX(g, t) > NPAMAX(g, h));
}

bool PetitChezSuivants3(const GameState& g)
{
    const int lieu = IPAT(g, 1);
    // A positive location rejects at once; after that, a taker at seat 1, or not playing second,
    // also rejects.
    if (lieu > 0) return false;
    if (!JoueSecond(g) || T(g) == 1) return false;
    if (lieu == -1 || (lieu == 0 && ParJoueur(g.IPETITANNONCE, g.iobs, 1) == 1))
        return pcmax(g, Demandee(g), 1) < 1;
    return false;
}

bool PetitChezVoisinPrenable3(const GameState& g)
{
    const int o = g.iobs;
    const bool annonce = ParJoueur(g.IPETITANNONCE, o, 1) == 1;
    // Without an announcement the petit must be placed with seat 1 by IPAT, or the test stops
    // here.
    if (!annonce && IPAT(g, 1) != -1) return false;
    bool r = NPAMAX(g, 1) < NPAMAX(g, 0);
    if (annonce && g.ioption3 > 0) {
        const int niveau = ParJoueur(g.INIVPETITANNONCE, o, 1);
        r = r || niveau < NPAMAX(g, 0);
        if (!r) {
            r = true;
            // Walks ranks from min(niveau, 21) down to max(NPAMAX(0), 0), and any rank with IPAT 0
            // clears r. Example: niveau 15 and NPAMAX(0) 12 check ranks 15 to 12.
            for (int t = std::min(niveau, 21); t >= std::max<int>(NPAMAX(g, 0), 0); --t)
                if (IPAT(g, t) == 0) r = false;
        }
    }
    return r;
}

bool ChassePetit3(const GameState& g)
{
    const int o = g.iobs, t = T(g), p = P(g), n = g.NBATOUT(o);
    int i = 0, a = 1;
    // From trump 21 down, a starts at 1 and counts the taker's trumps met before the first trump
    // IPAT leaves with the partner or unplaced; i counts the latter. Example: 21 taker, 20
    // unplaced, 19 taker give a=2, i=1.
    for (int k = 21; k >= 1; --k) {
        const int lieu = IPAT(g, k);
        if (lieu == -t) {
            if (i == 0) ++a;
        } else if (lieu == -p || lieu == 0) {
            ++i;
        }
    }
    bool r = a < n && a < i;
    // When the observer has sure trumps, his natdessus must also cover all n or stay under a-1.
    if (g.nbsuratout(o) > 0) r = r && (g.natdessus(o) >= n || g.natdessus(o) < a - 1);
    // If seat 0's NAMAX is below the partner's, a taker at seat 1 passes even when r failed.
    if (NAMAX(g, 0) < NAMAX(g, p)) return r || t == 1;
    return r;
}

bool ExcuseEtCoupes3(const GameState& g)
{
    const int o = g.iobs, t = T(g), p = P(g), s = Demandee(g);
    // Nothing here applies unless IAT for the Excuse equals 1.
    if (IAT(g, 0) != 1) return false;
    // The suit in play is skipped. Each other suit falls in one of three cases: not yet led, led
    // with the taker's maximum below 1, or led with the taker possibly still holding it.
    for (int u = 1; u <= 4; ++u) {
        if (u == s) continue;
        const int n = acoul(g, u);
        if (entamees(g, u) == 0) {
            if (n < 3 && mcoul(g, u) == 0) {
                // An unled short holding with no masters passes as a single 12 or 13, or as a
                // doubleton whose lowest card ranks above 10.
                if (n == 1 && (cmin(g, u, 0) == 13 || cmin(g, u, 0) == 12)) return true;
                if (n == 2 && cmin(g, u, 0) > 10) return true;
            }
        } else if (maxcoul(g, u, t) < 1) {
            if (n + g.nct(o, u) < 14 && n > 0 && n < 3 && cmin(g, u, 0) > 11 && g.nbsuratout(o) == 0) return true;
        } else {
            if (maxcoul(g, u, p) < 1 && n < maxcoul(g, u, t) && signal(g, u, p) < 1 && surcoul(g, u) > 0) return true;
            if (entameesPreneur(g, u) > 0 &&
                (mcoul(g, u) >= 1 || (surcoul(g, u) > 0 && signal(g, u, p) < 1)))
                return true;
        }
    }
    const int n = g.NBATOUT(o);
    // Trump tail: one trump short of all masters, with the defence-trump flag set and the taker
    // not at tordrejeu(1).
    if (n > 0 && g.idefenseatout(o) == 1 && g.NBMATOUT(o) == n - 1 && g.ipreneur != g.tordrejeu(1)) return true;
    return n < NBMAX(g, t) && IAT(g, 1) == 1;
}

bool PreneurImbattable3(const GameState& g)
{
    const int t = T(g), p = P(g), s = Demandee(g);
    // Each line is a gate. First, the taker's minimum trump count may lag nbreste(t) by at most
    // one; with nbreste 8 he needs NBMIN 7.
    if (NBMIN(g, t) < nbreste(g, t) - 1) return false;
    if (!(NBMAX(g, p) <= 0 || (NBMAX(g, p) < NBMIN(g, t) && NAMAX(g, p) < NAMIN(g, t)))) return false;
    if (!Plain(s) || !(maxcoul(g, s, t) > 0 || cmax(g, s, t) > 0)) return false;
    // Playing third, only who opened the trick matters; playing neither third nor second returns
    // true below.
    if (JoueTroisieme(g)) return g.touvreur(g.ipli) != g.ipreneur;
    if (!JoueSecond(g)) return true;
    // Playing second, the checks look at seat 1's trumps and last cards in the suit, and which
    // ones depends on whether the taker sits at seat 1 and whether a trump is master.
    if (g.ipreneur == g.tordrejeu(1)) {
        if (g.icoulmaitre == Atout) return !(g.irangmaitre < NAMAX(g, 1) && dercoul(g, s, 1) < 1);
        return !(dercoul(g, s, 1) <= 0 && NAMIN(g, 1) > 0);
    }
    if (g.icoulmaitre == Atout) return !(ideratout(g, 1) < 0);
    return !(ideratout(g, 1) < 0 && dercoul(g, s, 1) < 0);
}

bool FinDeDonneSure3(const GameState& g)
{
    const int o = g.iobs;
    // From trick 18 on, with the taker at seat 1, sure winners in trumps and all four suits are
    // summed. At ipli 20 the bar is (24-20)/2 = 2, so three are needed.
    if (g.ipli > 17 && T(g) == 1) {
        int surs = g.nbsuratout(o);
        for (int s = 1; s <= 4; ++s) surs += surcoul(g, s);
        if (surs > (24 - g.ipli) / 2) return true;
    }
    // Independent of the count above: a single trump after trick 19 also passes.
    return g.NBATOUT(o) == 1 && g.ipli > 19;
}

// ---- Plain suits and the trick ----

bool ACoupeFranche3(const GameState& g)
{
    return UneCouleur([&](int s) { return acoul(g, s) == 0; });
}

bool ADoubleton3(const GameState& g)
{
    return UneCouleur([&](int s) { return acoul(g, s) == 2; });
}

bool ASingleton3(const GameState& g)
{
    // On the first trick any singleton counts; later tricks also require the observer's nct for
    // that suit to be 0.
    if (g.ipli == 1) return UneCouleur([&](int s) { return acoul(g, s) == 1; });
    return UneCouleur([&](int s) { return acoul(g, s) == 1 && g.nct(g.iobs, s) == 0; });
}

bool CoupeFrancheContrePreneur3(const GameState& g)
{
    return UneCouleur([&](int u) {
        // The suit must be void in the observer's hand, the taker's minimum in it above 0, and the
        // observer's nct for it nonzero.
        return acoul(g, u) == 0 && mincoul(g, u, T(g)) > 0 && g.nct(g.iobs, u) > 0;
    });
}

bool DemandeeFinie3(const GameState& g)
{
    const int s = Demandee(g);
    // Either the dercoul value -2 for seat 0 or an nct count above 12 marks the suit as finished.
    return dercoul(g, s, 0) == -2 || ParCouleur(g.nct, g.iobs, s) > 12;
}

bool HautDansDemandee3(const GameState& g) { return pcmax(g, Demandee(g), 0) > 10; }

bool BasDemandeeHonneur3(const GameState& g) { return cmin(g, Demandee(g), 0) > 11; }

bool PreneurEntame3(const GameState& g) { return g.touvreur(g.ipli) == g.ipreneur; }

bool PartenaireTientDemandee3(const GameState& g)
{
    const int s = Demandee(g);
    // ioption1 chooses the evidence: the partner's signal when set, his minimum count in the suit
    // otherwise.
    if (g.ioption1 != 0) return signal(g, s, P(g)) == 1;
    return mincoul(g, s, P(g)) >= 1;
}

bool SuivantsBattentMaitre3(const GameState& g)
{
    // Only tricks opened from tordrejeu(2) qualify; for any other opener the answer is false.
    if (g.iouvreur != g.tordrejeu(2)) return false;
    const int s = Demandee(g);
    // Seat 1 must beat the master rank strictly and match or top the taker, or have a maximum of 0
    // in the suit while still showing trumps.
    return (pcmax(g, s, 1) > g.irangmaitre && pcmax(g, s, 1) >= pcmax(g, s, T(g))) ||
           (maxcoul(g, s, 1) == 0 && NPAMAX(g, 1) > 0);
}

bool PartenairesSurcoupentPreneur3(const GameState& g)
{
    const int s = Demandee(g), t = T(g);
    // A taker possibly void in the suit passes when the partner's trump maximum matches his, or
    // when the taker's top card there is below 1.
    if (maxcoul(g, s, t) == 0 && (NBMAX(g, t) <= NBMAX(g, P(g)) || cmax(g, s, t) < 1)) return true;
    const int der = dercoul(g, s, t);
    // Exactly two leads of the suit, none by the taker, with dercoul 0, or 14 only at iniveau 4.
    return entamees(g, s) == 2 && entameesPreneur(g, s) == 0 && (der == 0 || (der == 14 && g.iniveau == 4));
}

bool CouleurPourPartenaires3(const GameState& g)
{
    const int t = T(g), p = P(g);
    return UneCouleur([&](int u) {
        // Suits where the observer is void, or holds only masters, are excluded.
        if (acoul(g, u) == 0 || mcoul(g, u) == acoul(g, u)) return false;
        if (maxcoul(g, u, t) < 1) return true;
        // Once the taker may hold the suit, ioption2 decides between the partner's signal and
        // comparing top cards.
        if (g.ioption2 != 0) return signal(g, u, p) == 1;
        return cmax(g, u, p) >= cmax(g, u, t);
    });
}

bool ChoisitCouleurMaitre3(GameState& g)
{
    bool trouve = false;
    // The loop never breaks, so the highest-numbered suit with a master wins. With none,
    // icouldemandee is left as it was and false is returned.
    for (int u = 1; u <= 4; ++u)
        if (mcoul(g, u) > 0) {
            g.icouldemandee = static_cast<i16>(u);
            trouve = true;
        }
    return trouve;
}

bool ChoisitCouleurPlusMaitres3(GameState& g)
{
    // Reset first, so false also leaves icouldemandee at 0. The comparison is strict, so a tie
    // keeps the lower suit: masters 2 in suits 1 and 3 choose suit 1.
    g.icouldemandee = 0;
    for (int u = 1; u <= 4; ++u)
        if (entamees(g, u) == 0 && mcoul(g, u) > 0 &&
            (g.icouldemandee == 0 || mcoul(g, u) > mcoul(g, g.icouldemandee)))
            g.icouldemandee = static_cast<i16>(u);
    return g.icouldemandee != 0;
}

bool ChoisitCouleurCourte3(GameState& g)
{
    const int t = T(g), o = g.iobs;
    g.icouldemandee = 0;
    for (int u = 1; u <= 4; ++u) {
        const int m = mcoul(g, u);
        if (m <= 0) continue;
        // One master does not hold a suit the taker can follow longer.
        if (m <= 1 && maxcoul(g, u, t) > 0 && maxcoul(g, u, t) > m) continue;
        // Among the suits kept, the one with the lowest nbdcoul count wins, and a tie keeps the
        // earlier suit.
        if (g.icouldemandee == 0 || g.nbdcoul(o, u) < g.nbdcoul(o, g.icouldemandee))
            g.icouldemandee = static_cast<i16>(u);
    }
    return g.icouldemandee != 0;
}

bool HonneursDemandee3(const GameState& g)
{
    const int s = Demandee(g);
    bool r = false;
    int h = 0;
    if (pcmax(g, s, 0) >= 11 && mcoul(g, s) == 0) {
        // h packs held honours into digits: hundreds for 13, tens for 12, units for 11. Holding 13
        // and 11 gives 101.
        h = (ipct(g, s, 13) == 1 ? 100 : 0) + (ipct(g, s, 12) == 1 ? 10 : 0) + (ipct(g, s, 11) == 1 ? 1 : 0);
        const int f = acoul(g, s);
        // One or two cards always pass. Three pass with any honour except 13 alone, and four only
        // with 11 alone or all three.
        if (f == 1 || f == 2)
            r = true;
        else if (f == 3)
            r = h != 0 && h != 100;
        else if (f == 4)
            r = h == 1 || h == 111;
    }
    // Fallback for contracts above 2: any honour held passes if more than one card is above it or
    // no sure winner exists in the suit.
    if (!r && h > 0 && g.icontrat > 2) r = dessus(g, s) > 1 || surcoul(g, s) == 0;
    return r;
}

bool PreneurNeFournitPas3(const GameState& g)
{
    const int s = Demandee(g), t = T(g);
    bool r;
    if (maxcoul(g, s, t) == 0) {
        r = true;
    } else {
        const int der = dercoul(g, s, t);
        r = entamees(g, s) == 2 && entameesPreneur(g, s) == 0 && (der == 0 || (der == 14 && g.iniveau == 4));
    }
    // If the suit test failed and the taker still has trumps, the decision turns on all suits:
    // none where he may be void without having led it, and more than one suit he has led.
    if (NBMAX(g, t) > 0 && !r) {
        int k = 0, i = 0;
        for (int u = 1; u <= 4; ++u) {
            if (maxcoul(g, u, t) < 1 && entameesPreneur(g, u) == 0) ++k;
            if (entameesPreneur(g, u) > 0) ++i;
        }
        r = k < 1 && i > 1;
    }
    // A suit the taker has led more than once and may still hold cancels a positive answer.
    if (r && maxcoul(g, s, t) > 0 && entameesPreneur(g, s) > 1) r = false;
    // Void in the suit with IAT(1)==1, the answer becomes whether the taker has not led trumps.
    if (!r && acoul(g, s) == 0 && IAT(g, 1) == 1) r = g.ipreneuratout(g.iobs) == 0;
    return r;
}

bool DecisionSelonChien3(const GameState& g)
{
    const int o = g.iobs, s = Demandee(g), t = T(g);
    int d = 0;
    // The dog is read only at Garde or below: d counts the 12 and 13 of the suit in play among its
    // six cards.
    if (g.icontrat <= Garde && Plain(s))
        for (int i = 1; i <= 6; ++i)
            if (g.tchien(i) == CodeCarte(s, 12) || g.tchien(i) == CodeCarte(s, 13)) ++d;
    int k = 0;
    for (int u = 1; u <= 4; ++u)
        if (u != s && entamees(g, u) > 0 && maxcoul(g, u, t) > 0) ++k;
    // The seat condition is checked after d and k are computed, so they cost work even when the
    // answer is false.
    if (!(g.ipreneur == g.tordrejeu(2) || (g.ipreneur == g.tordrejeu(1) && g.iouvreur == g.tordrejeu(2))))
        return false;
    // q = (22-NAT)/4, using integer division; NAT 6 gives q 4.
    const int q = (22 - g.NAT(o)) / 4, n = g.NBATOUT(o);
    bool r;
    if (g.icontrat > 2) {
        if (mcoul(g, s) >= 2 || g.iptspli >= 1)
            r = true;
        else
            r = acoul(g, s) < 7 && k <= 2 && n >= q - 1;
    } else if (mcoul(g, s) >= 2) {
        r = n >= q || k <= 2 || d >= 2;
    } else if (g.ioption2 <= 0) {
        r = acoul(g, s) < 5 && n >= q;
    } else {
        r = k < 2;
    }
    // With no trumps, any void suit that both the taker and the partner may still hold vetoes the
    // decision.
    if (r && n == 0 &&
        UneCouleur([&](int u) { return acoul(g, u) == 0 && maxcoul(g, u, t) > 0 && maxcoul(g, u, P(g)) > 0; }))
        r = false;
    return r;
}

bool CouleurPreneurSure3(const GameState& g)
{
    const int o = g.iobs, t = T(g), p = P(g);
    int entames[5] = {0, 0, 0, 0, 0};
    int u = 0;
    // Counts finished tricks opened by the taker per suit of their first card, skipping codes
    // outside 1 to 56 and suits whose nct is 14 or more.
    for (int k = 1; k < g.ipli; ++k) {
        const int c = g.tplis(1, k);
        if (g.touvreur(k) != g.ipreneur || c < 1 || c > 56) continue;
        const int s = g.tcouleur(c);
        if (g.nct(o, s) >= 14) continue;
        ++entames[s];
    }
    for (int s = 1; s <= 4; ++s)
        if (entames[s] > 0 && (u == 0 || entames[s] > entames[u])) u = s;
    bool r;
    if (u != 0) {
        if (g.ioption1 != 0) {
            r = false;
            if (signal(g, u, 0) == 1 && acoul(g, u) > 0) r = surcoul(g, u) > 0;
            // With ioption1, the partner's signal, tested second, overrides the result of the
            // observer's own signal.
            if (signal(g, u, p) == 1 && maxcoul(g, u, p) > 0) r = pcmax(g, u, p) >= pcmax(g, u, t);
        } else {
            r = acoul(g, u) >= maxcoul(g, u, t) || (acoul(g, u) > 0 && surcoul(g, u) > 0) ||
                maxcoul(g, u, p) >= mincoul(g, u, t) || pcmax(g, u, t) < pcmax(g, u, p);
        }
    } else {
        // No suit of the taker to go by: the dog he took up tells how strong he is.
        int somme = 0;
        if (g.icontrat < GardeSans)
            for (int i = 1; i <= 6; ++i) {
                // Each dog code above 57 adds 1 and each card with ptcarte above 4 adds 2. A total
                // above 3, or ipoignee 1, makes the taker look strong.
                if (g.tchien(i) > 57) somme += 1;
                if (g.ptcarte(g.tchien(i)) > 4) somme += 2;
            }
        r = !(somme > 3 || g.ipoignee == 1);
    }
    // Overrides everything above: if the taker's minimum trump count equals nbreste, the answer is
    // false.
    if (NBMIN(g, t) == nbreste(g, t)) return false;
    return r;
}

bool CouleursTenues3(const GameState& g)
{
    const int o = g.iobs;
    // At level 2 or below, every suit held must consist only of masters.
    if (g.iniveau <= 2) return !UneCouleur([&](int u) { return acoul(g, u) > 0 && mcoul(g, u) != acoul(g, u); });
    bool r = true;
    for (int u = 1; u <= 4; ++u) {
        const int n = acoul(g, u), m = mcoul(g, u);
        if (n == 0 || m == n) continue;
        // b counts seats 1 and 2 that may still hold the suit. d spreads the observer's nbdcoul,
        // plus one without the Excuse, over b, and d rises by one when b*d falls short of
        // NBDATOUT.
        int b = 2;
        for (int p = 1; p <= 2; ++p)
            if (maxcoul(g, u, p) < 1) --b;
        int d = 0;
        if (b > 0) {
            d = (g.nbdcoul(o, u) + (IAT(g, 0) < 1 ? 1 : 0)) / b;
            // Example: 5 cards and b=2 give d=2; with NBDATOUT 5, 4<5 raises d to 3.
            if (b * d < g.NBDATOUT(o)) ++d;
        }
        if (!(m >= d && m > 0)) r = false;
        // An exact match with both opponents present fails when d is 1, or when d is above 2.
        if (d == m && b > 1 && ((d == 1 && b == 2) || d > 2)) r = false;
    }
    return r;
}

bool SeulAPrendre3(const GameState& g)
{
    const int s = Demandee(g);
    if (!Plain(s)) return false;
    int n = 0;
    // Counts the cards of the suit, walked from the top, whose rank beats the current master;
    // exactly one must.
    DepuisHaut(g, s, [&](i16 c) {
        if (Rang(g, c) > g.irangmaitre) ++n;
    });
    if (n != 1) return false;
    if (pcmax(g, s, T(g)) <= g.irangmaitre || pcmax(g, s, P(g)) >= g.irangmaitre) return false;
    return NAMAX(g, P(g)) < 1 && g.iptspli < 5;
}

// ---- The suit to lead, the trick and the trumps ----

bool ChoisitCouleurSansMaitre3(GameState& g)
{
    const int t = T(g), p = P(g), o = g.iobs;
    bool r = false;
    for (int u = 1; u <= 4; ++u)
        if (acoul(g, u) > 0 && mcoul(g, u) == 0 && maxcoul(g, u, t) == 0 && g.nbmdcoul(o, u) > 0) {
            g.icouldemandee = static_cast<i16>(u);
            r = true;
        }
    // The second loop runs only when icouldemandee is still 0 at this point.
    if (g.icouldemandee != 0) return r;
    for (int u = 1; u <= 4; ++u)
        if (mcoul(g, u) == 0 && acoul(g, u) > 0 && maxcoul(g, u, t) > 0 && cmax(g, u, p) >= cmax(g, u, t) &&
            (signal(g, u, p) == 1 || g.ioption2 == 0)) {
            g.icouldemandee = static_cast<i16>(u);
            r = true;
        }
    return r;
}

bool CouleurPourCoupePartenaire3(const GameState& g)
{
    const int t = T(g), p = P(g);
    return UneCouleur([&](int u) {
        return acoul(g, u) > 0 && mcoul(g, u) == 0 && maxcoul(g, u, t) > 0 && maxcoul(g, u, p) <= 0 &&
               NBMIN(g, p) > 0;
    });
}

bool CouleurPetitConnu3(const GameState& g)
{
    // A negative IPAT for the petit names its holder's seat; otherwise the partner is used.
    const int k = IPAT(g, 1) < 0 ? -IPAT(g, 1) : P(g);
    return UneCouleur([&](int u) { return acoul(g, u) > 0 && maxcoul(g, u, T(g)) < 1 && maxcoul(g, u, k) > 0; });
}

bool CouleurCoupePartenaires3(const GameState& g, const i16& mode)
{
    const int t = T(g), p = P(g);
    return UneCouleur([&](int u) {
        // mode 1 lifts the requirement that the observer's lowest card rank below 12.
        return acoul(g, u) > 0 && (cmin(g, u, 0) < 12 || mode == 1) && maxcoul(g, u, t) < 1 &&
               maxcoul(g, u, p) < 1 && NBMAX(g, p) > 0;
    });
}

bool SuivantsSurcoupentMaitre3(const GameState& g)
{
    // Leading the trick, only a taker at seat 1 with seat 2's NPAMAX at least seat 1's passes.
    if (g.iposition == 1) return T(g) == 1 && NPAMAX(g, 2) >= NPAMAX(g, 1);
    return g.iouvreur == g.tordrejeu(2) && g.irangmaitre < NPAMAX(g, 1);
}

bool AtoutsSuivantsHauts3(const GameState& g)
{
    if (g.iouvreur != g.tordrejeu(2)) return false;
    if (NAMAX(g, 1) > NAMAX(g, 2) && NAMAX(g, 1) > g.irangmaitre) return true;
    int n = 0;
    // Counts ranks from the master rank, or 0, up to 21 with IAT 0. Example: master 15 and four
    // such ranks give n=4, above 3.
    for (int t = std::max<int>(g.irangmaitre, 0); t <= 21; ++t)
        if (IAT(g, t) == 0) ++n;
    return n >= g.NBATOUT(g.iobs) - 1 || n > 3;
}

bool SuivantsBattentDemandee3(const GameState& g)
{
    if (g.iouvreur != g.tordrejeu(2)) return false;
    const int s = Demandee(g);
    // A queen on the first round is let through.
    if (entamees(g, s) == 1 && g.irangmaitre == 13) return false;
    // Seat 1 must beat the master rank or, with a maximum of 0 in the suit, still show trumps.
    return pcmax(g, s, 1) > g.irangmaitre || (maxcoul(g, s, 1) == 0 && NPAMAX(g, 1) > 0);
}

bool PetiteCarteGagnante3(const GameState& g)
{
    const int s = Demandee(g);
    if (!Plain(s)) return false;
    bool trouve = false;
    DepuisHaut(g, s, [&](i16 c) {
        // A card with ptcarte below 1 that ranks above the current master sets the flag.
        if (g.ptcarte(c) < 1 && Rang(g, c) > g.irangmaitre) trouve = true;
    });
    return trouve;
}

bool CartesPreneurEnTrop3(const GameState& g)
{
    const int t = T(g);
    int somme = 0;
    for (int u = 1; u <= 4; ++u) {
        const int m = maxcoul(g, u, t), n = acoul(g, u);
        // A suit void in the observer's hand adds the taker's full maximum there. A suit the taker
        // has led adds the excess over the observer's count. Example: 4 against 2 adds 2.
        if (n < 1 && m > 1)
            somme += m;
        else if (n >= 1 && m > 1 && entameesPreneur(g, u) > 0)
            somme += m - n;
    }
    return somme >= g.NBATOUT(g.iobs);
}

bool TestPorteurPetit3(const GameState&) { return false; }

bool AtoutsHauts3(const GameState& g)
{
    const int n = g.NBATOUT(g.iobs);
    if (n <= 0) return false;
    // The slots as they stand: his trumps sort first until he plays one.
    int somme = 0;
    // Adds each slot code minus 57 and averages by integer division: 70, 68, 66 give 33/3 = 11,
    // not above 11.
    for (int k = 1; k <= std::min<int>(n, g.ncartes); ++k) somme += g.tmains(g.ijoueur, k) - 57;
    return somme / n > 11;
}

bool HonneursDemandeeTrois3(const GameState& g)
{
    const int s = Demandee(g), n = acoul(g, s);
    if (!(pcmax(g, s, 0) > 10 && n < 4 && mcoul(g, s) == 0)) return false;
    if (n == 1 || n == 2) return true;
    if (n != 3) return false;
    const int h = (ipct(g, s, 13) == 1 ? 100 : 0) + (ipct(g, s, 12) == 1 ? 10 : 0) + (ipct(g, s, 11) == 1 ? 1 : 0);
    // Same honour digits as above. With three cards, every code except 0 and 100 passes.
    return h == 1 || h == 10 || h == 11 || h == 101 || h == 110 || h == 111;
}

bool PreneurACoupe3(const GameState& g)
{
    return JoueTroisieme(g) && g.tordrejeu(2) == g.ipreneur && CarteDuPli(g, 2) > kExcuse;
}

bool PreneurTientExcuse3(const GameState& g) { return IPAT(g, 0) == -T(g); }

bool PreneurJoueApres3(const GameState& g) { return g.tordrejeu(1) == g.ipreneur; }

bool AtoutsPreneurContreMiens3(const GameState& g)
{
    // Compares the taker's trump maximum with the observer's own count. Fewer means false; exactly
    // as many requires at most one master without all being masters; one more requires the partner
    // to show none.
    const int tm = NBMAX(g, T(g)), n = g.NBATOUT(g.iobs), m = g.NBMATOUT(g.iobs);
    if (tm < n) return false;
    if (tm == n) return m <= 1 && m != n;
    if (tm == n + 1) return NBMAX(g, P(g)) <= 0;
    return tm >= NBMAX(g, P(g));
}

bool PreneurAtoutPlusHaut3(const GameState& g) { return NPAMAX(g, T(g)) >= NPAMAX(g, P(g)); }

bool PreneurMaitreDuPli3(const GameState& g) { return g.ijmaitre == g.ipreneur; }

bool PreneurNAQueAtouts3(const GameState& g) { return NBMIN(g, T(g)) == nbreste(g, T(g)); }

bool PreneurSurcoupe3(const GameState& g) { return g.irangmaitre < NPAMAX(g, T(g)); }

bool PreneurBatDemandee3(const GameState& g) { return g.irangmaitre < pcmax(g, Demandee(g), T(g)); }

bool ExcuseOuPoints3(const GameState& g)
{
    const int lieu = IPAT(g, 0);
    // The Excuse placed with the observer's side, or with a seat other than the taker, answers
    // true; otherwise any points in the trick decide.
    if (lieu > 0) return true;
    if (lieu < 0 && lieu != -T(g)) return true;
    return g.iptspli > 0;
}

bool PreneurPlusDAtouts3(const GameState& g)
{
    const int tm = NBMAX(g, T(g)), pm = NBMAX(g, P(g));
    // A trump lead by the taker answers true before any count is read.
    if (g.iouvreur == g.ipreneur && Demandee(g) == Atout) return true;
    if (g.NBATOUT(g.iobs) >= tm) return false;
    // Equal maxima with the defence-trump flag set turn on whether the partner's minimum is 0.
    if (tm == pm && g.idefenseatout(g.iobs) == 1) return NBMIN(g, P(g)) < 1;
    return tm >= pm;
}

bool HonneursTenusDemandee3(const GameState& g)
{
    const int s = Demandee(g);
    if (ict(g, s, 11) == 1) return true;
    // Holding 11 is enough. Holding 12 or 13 needs three leads of the suit, or at most two cards.
    return (ict(g, s, 12) == 1 || ict(g, s, 13) == 1) && (entamees(g, s) >= 3 || acoul(g, s) <= 2);
}

bool HonneurChezSuivant3(const GameState& g)
{
    return g.iouvreur == g.tordrejeu(2) && pcmax(g, Demandee(g), 1) > 10 && g.tordrejeu(1) != g.ipreneur;
}

bool AtoutsDehorsPreneur3(const GameState& g) { return g.NBATOUT(g.iobs) + g.NAT(g.iobs) < 13; }

bool PartenaireAAtouts3(const GameState& g) { return NPAMAX(g, P(g)) > 0; }

bool PeuDAtoutsSurs3(const GameState& g)
{
    const int o = g.iobs;
    return g.nbsuratout(o) > 0 && g.natdessus(o) < 4 && g.NBATOUT(o) >= g.natdessus(o);
}

bool LongueurDemandee3(const GameState& g)
{
    const int s = Demandee(g);
    // Requires two sure winners and more remaining cards than dessus counts.
    return surcoul(g, s) >= 2 && acoul(g, s) - 1 >= dessus(g, s);
}

bool GagneCourseAtout3(const GameState& g)
{
    const int o = g.iobs, t = T(g);
    const bool coupe = UneCouleur([&](int u) { return acoul(g, u) == 0 && maxcoul(g, u, t) > 0; });
    // w copies IAT for ranks 1 to 21 so the race can mark cards as played; entries 1 are treated
    // as the observer's trumps.
    int w[22] = {};
    for (int k = 1; k <= 21; ++k) w[k] = IAT(g, k);
    // The Excuse is not counted as racing material.
    int mien = g.NBATOUT(o) - (IAT(g, 0) == 1 ? 1 : 0);
    int sien = NBMAX(g, t);
    bool gagne = true;
    auto sienPossible = [&](int k) { return w[k] == 0 || w[k] == -t; };
    while (mien > 0 && sien > 0) {
        int k = 21;
        while (k >= 1 && w[k] != 1 && !sienPossible(k)) --k;
        // Tables that place fewer trumps than the counts say end the race.
        if (k < 1) break;
        // When the observer's trump is highest, the taker gives up his lowest possible trump. When
        // the taker's is highest, the observer plays his next lower trump, and one low trump as
        // well when he is void in a suit the taker holds.
        if (w[k] == 1) {
            w[k] = 2;
            --mien;
            gagne = true;
            for (int u = 1; u < k; ++u)
                if (sienPossible(u)) {
                    w[u] = t + 2;
                    --sien;
                    break;
                }
        } else {
            w[k] = t + 2;
            --sien;
            gagne = false;
            if (coupe)
                for (int u = 1; u < k; ++u)
                    if (w[u] == 1) {
                        w[u] = 2;
                        --mien;
                        break;
                    }
            // Example: mine 20, taker possible 21 and 5, mien 1, sien 2. The taker plays 21 and
            // the observer plays 20, so mien is 0, sien is 1 and the result is false.
            for (int u = k - 1; u >= 1; --u)
                if (w[u] == 1) {
                    w[u] = 2;
                    --mien;
                    gagne = true;
                    break;
                }
        }
    }
    const bool course = mien > 0 || (sien == 0 && gagne);
    // Overrides the race when the taker's maximum exceeds the observer's count by at most one and
    // the partner may hold trumps.
    if (NBMAX(g, t) <= g.NBATOUT(o) + 1 && NBMAX(g, P(g)) > 0) return true;
    return course;
}

bool CouperMaintenant3(const GameState& g)
{
    const int o = g.iobs, t = T(g), s = Demandee(g), n = g.NBATOUT(o);
    int mien, sien;
    if (s == Atout) {
        mien = n;
        sien = NBMAX(g, t);
    } else {
        mien = n - 1;
        // For a plain suit the observer keeps one trump in reserve, and a taker void in the suit
        // counts one trump fewer.
        sien = maxcoul(g, s, t) <= 0 ? NBMAX(g, t) - 1 : NBMAX(g, t);
    }
    bool r = mien - 1 > sien;
    // A tie is enough when the taker still holds the suit and the observer has a suit the taker
    // cannot follow.
    if (mien - 1 == sien && sien != nbreste(g, t) && s != Atout && maxcoul(g, s, t) > 0 &&
        UneCouleur([&](int u) { return acoul(g, u) > 0 && maxcoul(g, u, t) < 1; }))
        r = true;
    if (!r && n == nbreste(g, 0)) r = NBMAX(g, t) < nbreste(g, t);
    // The final test holds whatever r is: n-1 above the taker's maximum.
    return r || n - 1 > NBMAX(g, t);
}

bool AtoutsContrePreneur3(const GameState& g)
{
    const int o = g.iobs, t = T(g), n = g.NBATOUT(o), a = Agressivite(g);
    if (n == 0) return false;
    if (n < NBMAX(g, t) && g.icontrat > 2) return true;
    // Matching or outnumbering the taker passes if the partner may have trumps, or if the observer
    // has a trump to spare and two sure trumps.
    if (n >= NBMAX(g, t) && (NBMAX(g, P(g)) > 0 || (n - 1 >= NBMAX(g, t) && g.nbsuratout(o) > 1))) return true;
    return NBMIN(g, t) < 9 + a && n > 8 - a;
}

bool SansAtoutDecision3(const GameState& g)
{
    const int o = g.iobs, t = T(g), p = P(g), s = Demandee(g), n = g.NBATOUT(o);
    // Evaluated only in the two cases that ask for it.
    auto coupe = [&] {
        return UneCouleur([&](int u) {
            return acoul(g, u) > 0 && maxcoul(g, u, t) < 1 && maxcoul(g, u, p) < 1 && NBMAX(g, p) > 0;
        });
    };
    bool r = true;
    if (n == 0 && NBMAX(g, p) > 0 && g.idefenseatout(o) == 1 && NBMAX(g, p) > NBMIN(g, t)) r = coupe();
    if (n == 1 && IAT(g, 0) == 1 && t == 1) r = coupe();
    // Overrides both cases: a doubleton of the suit in play with one sure winner ranking above 11,
    // without the Excuse.
    if (Plain(s) && acoul(g, s) == 2 && surcoul(g, s) == 1 && cmax(g, s, 0) > 11 && IAT(g, 0) != 1) r = true;
    return r;
}

bool PartenairesCoupent3(const GameState& g)
{
    const int o = g.iobs, t = T(g), p = P(g);
    bool r;
    if (NBMAX(g, p) >= 1) {
        r = UneCouleur([&](int u) {
            return acoul(g, u) > 0 &&
                   ((maxcoul(g, u, p) <= 0 && NBMIN(g, p) > 0) || (maxcoul(g, u, t) <= 0 && mcoul(g, u) == 0));
        });
    } else {
        r = UneCouleur([&](int u) {
            return acoul(g, u) > 0 && maxcoul(g, u, t) < 1 && (mcoul(g, u) == 0 || maxcoul(g, u, p) > mcoul(g, u));
        });
        // Also true when the masters in all four suits equal nbreste(0).
        if (!r) r = mcoul(g, 1) + mcoul(g, 2) + mcoul(g, 3) + mcoul(g, 4) == nbreste(g, 0);
    }
    if (g.NBATOUT(o) >= NBMAX(g, t) && IPAT(g, 1) == -t) r = true;
    if (g.NBATOUT(o) > 0 && g.idefenseatout(o) == 1) r = true;
    return r;
}

bool GarderAtouts3(const GameState& g)
{
    const int o = g.iobs, t = T(g), p = P(g), s = Demandee(g), n = g.NBATOUT(o);
    const bool atoutsMenes = s == Atout;
    bool r = false;
    // First route: the partner may hold trumps, the observer is short, and the petit is not his.
    if (NBMAX(g, p) >= 1 && (n < (21 - g.NAT(o)) / 3 || n < NBMIN(g, p)) && IPAT(g, 1) != 1) {
        if (g.nbsuratout(o) > 0) {
            r = g.natdessus(o) < n - 1 || (g.natdessus(o) == n - 1 && n == 2);
        } else {
            int dehors = 0;
            // Counts trumps placed elsewhere, from 21 down to the first of the observer's.
            for (int k = 21; k >= 1 && IAT(g, k) != 1; --k)
                if (IAT(g, k) < 0) ++dehors;
            r = dehors < 5;
        }
    }
    if (!r && PetitChezPreneurOuTombe(g)) {
        if (!atoutsMenes)
            r = t == 2 && g.nbsuratout(o) < 2 && g.NBMATOUT(o) == 0 && n < 5 && NAMAX(g, p) > NAMAX(g, 0);
        else
            r = g.nbsuratout(o) < 2 && g.NBMATOUT(o) == 0 && n < 5 && n < nbreste(g, 0) / 2;
    }
    // Vetoes applied in order once r is true. A taker at seat 1, any master trump held, or a trump
    // lead by the taker cancels it.
    if (r) {
        if (g.ioption3 > 0 && IAT(g, 1) < 1 && g.ientameatoutobs(o) == 1) {
            if (AtoutDansPli3(g) || atoutsMenes) r = false;
            if (IPAT(g, 1) != -t || IPAT(g, 1) == 0) {
                if (IPAT(g, 1) == -p || ParJoueur(g.IPETITANNONCE, o, p) < 2) r = false;
            }
            if (IAT(g, 1) == 0 && ParJoueur(g.IPETITANNONCE, o, 0) < 2) r = false;
        }
        if (t == 1) r = false;
        if (g.NBMATOUT(o) > 0) r = false;
        if (r && NPAMAX(g, t) < NPAMAX(g, 0) && NPAMAX(g, p) > NPAMAX(g, 0)) r = false;
        if (g.ipreneuratout(o) == 1) r = false;
        if (r) {
            if (g.iposition > 1 && Plain(s) && dercoul(g, s, 0) < 0) r = false;
            if (g.iposition == 1 && g.nbsuratout(o) == 0) r = false;
        }
    }
    // Restores r for a trump lead with the petit gone or with the taker, whatever the vetoes did.
    if (!r && PetitChezPreneurOuTombe(g) && atoutsMenes && g.nbsuratout(o) < 2 && g.NBMATOUT(o) == 0 && n < 5)
        r = true;
    return r;
}

bool TenueDemandee3(const GameState& g)
{
    const int s = Demandee(g), t = T(g);
    const int k = dessus(g, s), m = maxcoul(g, s, t), o = ParCouleur(g.nbmaxcoulautre, g.iobs, s);
    const int sig = signal(g, s, P(g));
    bool r;
    // Without a sure winner, or when fewer cards remain than dessus requires, the answer is false.
    if (surcoul(g, s) <= 0 || acoul(g, s) - 1 < k)
        r = false;
    else if (k > 2)
        r = o == 0 ? m >= k : m >= k && sig != 1;
    else
        r = mcoul(g, s) != 0 || ((m > k || o <= 0) && sig != 1);
    // Contracts above 2 reject a holding whose top card ranks above 10 when dessus exceeds 1.
    if (r && g.icontrat > 2 && cmax(g, s, 0) > 10 && k > 1) r = false;
    // A taker with no trumps left makes any sure winner enough.
    if (!r && NBMAX(g, t) == 0 && surcoul(g, s) > 0) r = true;
    return r;
}

bool CartesPlusHautesDehors3(const GameState& g)
{
    const int s = Demandee(g), n = acoul(g, s);
    const int autre = ParCouleur(g.nbmaxcoulautre, g.iobs, s);
    if (surcoul(g, s) >= 1) {
        if (n > dessus(g, s)) return autre == 0;
        if (n == dessus(g, s)) return mcoul(g, s) > 0;
        return false;
    }
    if (autre != 0) return false;
    int i = 1;
    // Ranks 14 down: each rank not held by the observer raises i. The observer's card at rank r
    // passes if n reaches i. Example: 14 elsewhere and 13 held with n=2 give true.
    for (int r = 14; r >= 1; --r) {
        const int lieu = ipct(g, s, r);
        if (lieu == 1) {
            if (n >= i) return true;
        } else if (lieu < 1) {
            ++i;
        }
    }
    return false;
}

} // namespace belvorix
