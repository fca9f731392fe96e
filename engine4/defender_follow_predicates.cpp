// The defender's follow tests: the trick in progress seen from the deciding
// defender, with s the suit led (icouldemandee). Reads of the per-suit tables
// go through ParCouleur, so a suit led of 5 (trumps) reads as an empty row.
#include <algorithm>

#include "engine4/defender.h"
#include "engine4/defender_detail.h"
#include "engine4/predicates.h"

namespace belvorix {

using defense::CarteDuPli;
using defense::Meneur;
using defense::MeneurOuvreur;
using namespace defense;

namespace {

// Every predicate below reads the suit led through this one accessor, so the per-suit helpers all
// look at the same suit unless a caller passes another one.
int S(const GameState& g) { return g.icouldemandee; }

// Both wrappers give ParJoueur the observer g.iobs and a player index p that is relative to that
// observer, so callers never work with absolute seats.
i16 NAMIN(const GameState& g, int p) { return ParJoueur(g.NAMIN, g.iobs, p); }
i16 ideratout(const GameState& g, int p) { return ParJoueur(g.ideratout, g.iobs, p); }

// Per-player suit tables at the suit led (or any plain suit).
i16 mincoul(const GameState& g, int p, int s) { return ParCouleur(g.nbmincoul, g.iobs, s, p); }
// The player index p works as in ParJoueur; this file passes 0 for the observer's own row, for
// example in HautDansDemandee4.
i16 pcmax(const GameState& g, int p, int s) { return ParCouleur(g.npcmax, g.iobs, s, p); }
i16 cmax(const GameState& g, int p, int s) { return ParCouleur(g.ncmax, g.iobs, s, p); }
i16 cmin(const GameState& g, int p, int s) { return ParCouleur(g.ncmin, g.iobs, s, p); }
i16 dercoul(const GameState& g, int p, int s) { return ParCouleur(g.idercoul, g.iobs, s, p); }
i16 signal(const GameState& g, int p, int s) { return ParCouleur(g.isignalcoul, g.iobs, s, p); }
// The observer's own per-suit counts.
i16 acoul(const GameState& g, int s) { return ParCouleur(g.nbacoul, g.iobs, s); }
i16 mcoul(const GameState& g, int s) { return ParCouleur(g.nbmcoul, g.iobs, s); }
i16 surcoul(const GameState& g, int s) { return ParCouleur(g.nbsurcoul, g.iobs, s); }
i16 entamecoul(const GameState& g, int s) { return ParCouleur(g.nbentamecoul, g.iobs, s); }
i16 entamepreneur(const GameState& g, int s) { return ParCouleur(g.nbentamepreneur, g.iobs, s); }

// Only codes strictly above kExcuse count, so kExcuse itself and every lower code give false.
bool EstAtout(i16 c) { return c > kExcuse; }

// The petit lies with relative player k, or nobody is placed and k showed it.
bool PetitChez(const GameState& g, int k)
{
    const int o = g.iobs;
    // The placement IPAT(o, 1) is compared with -k, so the petit is with player 2 when that value
    // is -2. A placement of 0 falls back to the announcement flag of player k. Any other
    // placement, such as -1 when k is 2, gives false whatever was announced.
    return g.IPAT(o, 1) == -k || (g.IPAT(o, 1) == 0 && g.IPETITANNONCE(o, k) == 1);
}

// The final argument is fixed to false. The code this returns is only tested against fixed values
// by HonneursEnTrois and HonneursDemandee4.
int HonneursTenus(const GameState& g, int s) { return defense::CodeHonneurs(g.ipct, g.iobs, s, false); }

// Only these six codes pass; 0 and every other value give false.
bool HonneursEnTrois(int h) { return h == 1 || h == 10 || h == 11 || h == 101 || h == 110 || h == 111; }

// Unplayed cards of s in the seat's hand ranked above the winning rank.
int CartesAuDessus(const GameState& g, int s, float pointsSous = 99)
{
    // Any suit that CouleurSimple rejects counts zero cards above, so on a trump lead every caller
    // gets 0.
    if (!CouleurSimple(s)) return 0;
    // A negative irangmaitre is clamped to 0, so irangmaitre -1 becomes DeCouleurAuDessus(s, 0).
    // pointsSous narrows the set through Sous: PetiteCarteGagnante4 passes 1, and SeulAPrendre4
    // keeps the default 99.
    return MainDuJoueur(g).Compte(DeCouleurAuDessus(s, std::max<int>(g.irangmaitre, 0)).Sous(pointsSous));
}

} // namespace

// ---- The petit and the Excuse ----

bool PetitSelonEntameur4(const GameState& g)
{
    // The result depends only on Meneur(g) and the placement IPAT(o, 1). With 3 it is true unless
    // the placement is -3. With 2 it is true only when the placement is -1. Any other Meneur value
    // gives false.
    switch (Meneur(g)) {
    case 3: return g.IPAT(g.iobs, 1) != -3;
    case 2: return g.IPAT(g.iobs, 1) == -1;
    default: return false;
    }
}

bool PetitPresumeHorsPreneur4(const GameState& g)
{
    const int o = g.iobs, lieu = g.IPAT(o, 1);
    bool f = false;
    // The placement must not be -T(g) and must be at most 1. A nonzero value that passes, a
    // negative one or exactly 1, sets f outright. A placement of 0 falls back to whether P1 or P2
    // announced.
    if (lieu != -T(g) && lieu <= 1) {
        if (lieu != 0)
            f = true;
        else
            f = ParJoueur(g.IPETITANNONCE, o, P1(g)) == 1 || ParJoueur(g.IPETITANNONCE, o, P2(g)) == 1;
    }
    // Exclu overrides the test above, so f can be true even when the placement equals -T(g).
    if (Exclu(g.IPNAT(o, 1), T(g))) f = true;
    return f;
}

bool PetitChezSuivants4(const GameState& g)
{
    // Any positive placement returns false before any seat is examined.
    if (g.IPAT(g.iobs, 1) > 0) return false;
    const int s = S(g);
    // Player 1 counts only when PetitChez holds for him and his pcmax in the suit led is below 1.
    const bool chez1 = PetitChez(g, 1) && pcmax(g, 1, s) < 1;
    // With Meneur 2, T(g) == 1 blocks the only test. With Meneur 3, player 2 is still tried when
    // T(g) is 1 or 3, and is skipped when T(g) is 2.
    switch (Meneur(g)) {
    case 2: return T(g) != 1 && chez1;
    case 3: {
        const bool f = T(g) != 1 && chez1;
        if (T(g) == 2) return f;
        return f || (PetitChez(g, 2) && pcmax(g, 2, s) < 1);
    }
    default: return false;
    }
}

bool PetitSignale4(const GameState& g)
{
    const int o = g.iobs;
    // Either the observer's own trump lead (ientameatoutobs == 1) or IAT(o, 1) above 1 is enough
    // on its own.
    if (g.ientameatoutobs(o) == 1 || g.IAT(o, 1) > 1) return true;
    // Otherwise ideratout(o, 0) must be nonzero and strictly below the observer's NAMAX.
    return g.ideratout(o, 0) != 0 && g.ideratout(o, 0) < g.NAMAX(o, 0);
}

bool ChassePetit4(const GameState& g)
{
    const int o = g.iobs;
    int i = 0, a = 1;
    // The loop scans from rank 21 down to 1. i counts placements that are 0, -P1 or -P2. a starts
    // at 1 and grows only for -T(g) placements seen before i first moves. Example: 21 and 20 at
    // -T(g), then 19 at 0, gives a = 3, and later -T(g) entries add nothing. Other placement
    // values feed neither count.
    for (int t = 21; t >= 1; --t) {
        const i16 lieu = g.IPAT(o, t);
        if (lieu == 0 || lieu == -P1(g) || lieu == -P2(g))
            ++i;
        else if (lieu == -T(g) && i == 0)
            ++a;
    }
    // a must be below both the observer's trump count and i.
    bool f = a < g.NBATOUT(o) && a < i;
    // When nbsuratout is positive, f survives only if natdessus is at least NBATOUT or below a -
    // 1.
    if (f && g.nbsuratout(o) > 0) f = g.natdessus(o) >= g.NBATOUT(o) || g.natdessus(o) < a - 1;
    // A partner playing after the taker may hold a trump above the observer's.
    const int moi = g.NAMAX(o, 0);
    // This line and the next can only turn f on. With T(g) 1, either P1 or P2 holding a higher
    // NAMAX than the observer is enough. With T(g) 2, only P2 is checked.
    if (T(g) == 1 && (NAMAX(g, P1(g)) > moi || NAMAX(g, P2(g)) > moi)) f = true;
    if (T(g) == 2 && NAMAX(g, P2(g)) > moi) f = true;
    return f;
}

// Only a value above 1 counts; 0 and 1 both read as not played.
bool ExcuseDejaJouee4(const GameState& g) { return g.IPAT(g.iobs, 0) > 1; }

bool ExcuseEtCoupes4(const GameState& g)
{
    const int o = g.iobs, t = T(g), s = S(g);
    // Returns false at once unless IAT(o, 0) is exactly 1.
    if (g.IAT(o, 0) != 1) return false;
    // aucunSignal(l) holds when neither P1 nor P2 has a signal of 1 or more in suit l.
    auto aucunSignal = [&](int l) { return signal(g, P1(g), l) < 1 && signal(g, P2(g), l) < 1; };
    // Covers the four plain suits except the suit led. With a trump lead (5), all four are
    // examined.
    for (int l = 1; l <= 4; ++l) {
        if (l == s) continue;
        const int n = g.nbacoul(o, l);
        const bool courte = n == 1 || n == 2;
        const bool entamee = g.nbentamecoul(o, l) > 0;
        // The checks differ for a suit the observer has not seen led. There, a true result needs
        // one or two cards, no nbmcoul, and a qualifying ncmin. Example: one card with ncmin 12
        // gives true, while two cards with ncmin 10 move on to the next suit.
        if (!entamee) {
            // A short unguarded honour the Excuse will not save.
            if (courte && g.nbmcoul(o, l) == 0 &&
                ((n == 1 && (g.ncmin(o, l, 0) == 12 || g.ncmin(o, l, 0) == 13)) || (n == 2 && g.ncmin(o, l, 0) > 10)))
                return true;
            continue;
        }
        // This tests whether T(g) is out of suit l, going by nbmaxcoul below 1.
        const bool preneurVide = g.nbmaxcoul(o, l, t) < 1;
        // Five conditions must all hold: T(g) out of l, fewer than 14 cards counting nct, a short
        // holding, ncmin above 11, and no nbsuratout.
        if (preneurVide && n + g.nct(o, l) < 14 && courte && g.ncmin(o, l, 0) > 11 && g.nbsuratout(o) == 0)
            return true;
        // T(g) still holds l and at least one partner is out of it. The observer also holds fewer
        // cards of l than T(g), no signal was given in l, and nbsurcoul is positive.
        if (!preneurVide && (g.nbmaxcoul(o, l, P1(g)) < 1 || g.nbmaxcoul(o, l, P2(g)) < 1) &&
            n < g.nbmaxcoul(o, l, t) && aucunSignal(l) && g.nbsurcoul(o, l) > 0)
            return true;
        // T(g) has led l and still holds it. The observer then needs either nbmcoul, or nbsurcoul
        // with no signal from the partners.
        if (!preneurVide && g.nbentamepreneur(o, l) > 0 &&
            (g.nbmcoul(o, l) > 0 || (g.nbsurcoul(o, l) > 0 && aucunSignal(l))))
            return true;
    }
    const int n = g.NBATOUT(o);
    // With no suit qualifying, trump counts decide. The first return needs a nonzero count exactly
    // one above NBMATOUT, defence in trumps, and ipreneur not playing first in tordrejeu.
    if (n > 0 && g.idefenseatout(o) == 1 && n == g.NBMATOUT(o) + 1 && g.ipreneur != g.tordrejeu(1)) return true;
    // The last test is true when the observer has fewer trumps than T(g) and IAT(o, 1) == 1.
    return n < NBMAX(g, t) && g.IAT(o, 1) == 1;
}

// ---- The suit led and the observer's cards in it ----

bool DemandeeFinie4(const GameState& g)
{
    const int s = S(g);
    // Either a dercoul of -2 in the observer's row, or an nct above 12 for the suit led, ends the
    // test as true.
    return dercoul(g, 0, s) == -2 || ParCouleur(g.nct, g.iobs, s) > 12;
}

// On a trump lead the reads go through ParCouleur's row for suit 5, like every per-suit helper.
bool HautDansDemandee4(const GameState& g) { return pcmax(g, 0, S(g)) > 10; }

bool BasDemandeeHonneur4(const GameState& g) { return cmin(g, 0, S(g)) > 11; }

bool HonneursDemandee4(const GameState& g)
{
    const int s = S(g);
    // Fails at once when pcmax is below 11 or the observer has any nbmcoul in the suit.
    if (pcmax(g, 0, s) < 11 || mcoul(g, s) != 0) return false;
    const int h = HonneursTenus(g, s), n = acoul(g, s);
    // Length picks the rule. One or two cards are always accepted. Three cards need a
    // HonneursEnTrois code, and four need code 1 or 111. Five or more fail at this step.
    bool r = false;
    if (n == 1 || n == 2)
        r = true;
    else if (n == 3)
        r = HonneursEnTrois(h);
    else if (n == 4)
        r = h == 1 || h == 111;
    // The fallback runs only for a nonzero code and a contract above Garde. Example: five cards
    // with code 1 fail under Garde. Above Garde they pass when surcoul is 0 or ncouldessus exceeds
    // 1.
    if (!r && h > 0 && g.icontrat > Garde)
        r = surcoul(g, s) == 0 || ParCouleur(g.ncouldessus, g.iobs, s) > 1;
    return r;
}

bool HonneursDemandeeTrois4(const GameState& g)
{
    const int s = S(g), n = acoul(g, s);
    // This is stricter than HonneursDemandee4: it needs fewer than four cards and has no fallback
    // on the contract.
    if (!(pcmax(g, 0, s) > 10 && n < 4 && mcoul(g, s) == 0)) return false;
    return n == 1 || n == 2 || (n == 3 && HonneursEnTrois(HonneursTenus(g, s)));
}

bool HonneursTenusDemandee4(const GameState& g)
{
    const int o = g.iobs, s = S(g);
    // Column 11 of ict set for the suit is enough on its own.
    if (ParCouleur(g.ict, o, s, 11) == 1) return true;
    const bool haut = ParCouleur(g.ict, o, s, 12) == 1 || ParCouleur(g.ict, o, s, 13) == 1;
    // Columns 12 or 13 need a short holding (under 3), or the suit already led more than twice.
    return haut && (acoul(g, s) < 3 || entamecoul(g, s) > 2);
}

// Cards above the winning rank are counted only after Sous(1) filters them.
bool PetiteCarteGagnante4(const GameState& g) { return CartesAuDessus(g, S(g), 1) > 0; }

bool SeulAPrendre4(const GameState& g)
{
    const int s = S(g), r = g.irangmaitre;
    // Exactly one card must beat the winning rank, and T(g) must hold a higher pcmax than r while
    // both partners sit below it. Neither partner may show a trump by NAMAX, and iptspli must be
    // under 5.
    return CartesAuDessus(g, s) == 1 && r < pcmax(g, T(g), s) && pcmax(g, P1(g), s) < r && pcmax(g, P2(g), s) < r &&
           NAMAX(g, P1(g)) < 1 && NAMAX(g, P2(g)) < 1 && g.iptspli < 5;
}

// ---- The taker in the current trick ----

bool PreneurEntame4(const GameState& g) { return g.touvreur(g.ipli) == g.ipreneur; }

// True only when ipreneur sits at position 3 of tordrejeu.
bool PreneurJoueAvant4(const GameState& g) { return g.ipreneur == g.tordrejeu(3); }

bool PreneurMaitreDuPli4(const GameState& g) { return g.ijmaitre == g.ipreneur; }

// The comparison is strict: a tie between NPAMAX of T(g) and the winning rank gives false.
bool PreneurSurcoupe4(const GameState& g) { return g.irangmaitre < NPAMAX(g, T(g)); }

bool PreneurBatDemandee4(const GameState& g) { return g.irangmaitre < pcmax(g, T(g), S(g)); }

bool PreneurACoupe4(const GameState& g)
{
    // Reads the cards already in the trick through CarteDuPli and tests them with EstAtout. Any
    // Meneur value other than 1 or 2 gives false.
    switch (Meneur(g)) {
    case 1:
        return (g.ipreneur == g.tordrejeu(2) && EstAtout(CarteDuPli(g, 2))) ||
               (g.ipreneur == g.tordrejeu(3) && EstAtout(CarteDuPli(g, 3)));
    case 2: return g.ipreneur == g.tordrejeu(3) && EstAtout(CarteDuPli(g, 2));
    default: return false;
    }
}

bool PreneurNeFournitPas4(const GameState& g)
{
    const int o = g.iobs, s = S(g), t = T(g);
    const int c = maxcoul(g, t, s);
    // f starts true when T(g) shows no card of s through maxcoul.
    bool f = c == 0;
    // When T(g) does hold s, the suit was led twice by the observer's count, and T(g) never led
    // it, dercoul decides: 0 counts, and so does 14 at iniveau 4.
    if (c != 0 && entamecoul(g, s) == 2 && entamepreneur(g, s) == 0) {
        const int der = dercoul(g, t, s);
        f = der == 0 || (der == 14 && g.iniveau == 4);
    }
    // Runs only when T(g) still has trumps and nothing above settled it.
    if (NBMAX(g, t) > 0 && !f) {
        // Out of a suit he never led, though he leads his own suits.
        int i = 0, k = 0;
        // i counts the suits T(g) has led. k counts the suits he has not led and holds none of.
        // Example: two suits led and no void among the rest gives i = 2 and k = 0, so f is true.
        for (int l = 1; l <= 4; ++l) {
            if (g.nbentamepreneur(o, l) > 0)
                ++i;
            else if (g.nbmaxcoul(o, l, t) <= 0)
                ++k;
        }
        f = k < 2 && i > 1;
    }
    // Even a true f needs T(g) without s, or a suit he has led fewer than twice.
    if (f) return c <= 0 || entamepreneur(g, s) < 2;
    // Otherwise, with the observer out of s and IAT(o, 1) == 1, the answer rests on ipreneuratout
    // being 0.
    if (acoul(g, s) == 0 && g.IAT(o, 1) == 1) return g.ipreneuratout(o) == 0;
    return false;
}

bool PreneurPlusDAtouts4(const GameState& g)
{
    const int o = g.iobs, n = NBMAX(g, T(g));
    const int p1 = NBMAX(g, P1(g)), p2 = NBMAX(g, P2(g));
    // A trump lead by ipreneur returns true before any counts are compared.
    if (g.iouvreur == g.ipreneur && S(g) == Atout) return true;
    if (!(g.NBATOUT(o) < n && n >= p1 && n >= p2)) return false;
    // If T(g) only ties a partner's count and the observer defends in trumps, both partners' NBMIN
    // must be below 1.
    if ((n == p1 || n == p2) && g.idefenseatout(o) == 1) return NBMIN(g, P1(g)) < 1 && NBMIN(g, P2(g)) < 1;
    return true;
}

// Delegates to the overload, using the suit led.
bool PreneurImbattable4(const GameState& g) { return PreneurImbattable4(g, S(g)); }

bool PreneurImbattable4(const GameState& g, int s)
{
    const int t = T(g), p1 = P1(g), p2 = P2(g);
    const int nbmin = NBMIN(g, t);
    const bool sansAtoutPartenaires = NBMAX(g, p1) < 1 && NBMAX(g, p2) < 1;
    const bool partenairesBattent =
        nbmin <= NBMAX(g, p1) || nbmin <= NBMAX(g, p2) || (NAMIN(g, t) <= NAMAX(g, p1) && NAMIN(g, t) <= NAMAX(g, p2));
    // Four conditions must all hold. T(g)'s NBMIN must be within one of nbreste for T(g), and the
    // partners must be either without trumps or unable to beat him. The suit must be plain, and
    // T(g) must still hold it through cmax or maxcoul.
    bool r = nbmin >= nbreste(g, t) - 1 && (sansAtoutPartenaires || !partenairesBattent) && CouleurSimple(s) &&
             (cmax(g, t, s) > 0 || maxcoul(g, t, s) > 0);
    if (!r) return false;
    // Meneur then decides. With 1, the answer is false only when T(g) is 1. With 2, it turns on
    // player 1's dercoul, NAMIN or ideratout. With 3 and T(g) 3, it is false only when players 1
    // and 2 both have dercoul below 1 and ideratout below 0.
    switch (Meneur(g)) {
    case 1: return t != 1;
    case 2:
        if (t == 1) {
            if (g.icoulmaitre == Atout) return NAMAX(g, 1) <= g.irangmaitre || dercoul(g, 1, s) >= 1;
            return dercoul(g, 1, s) >= 1 || NAMIN(g, 1) <= 0;
        }
        if (g.icoulmaitre == Atout) return ideratout(g, 1) >= 0;
        return dercoul(g, 1, s) >= 0 || ideratout(g, 1) >= 0;
    case 3:
        if (t == 3) return !(dercoul(g, 1, s) < 1 && ideratout(g, 1) < 0 && dercoul(g, 2, s) < 1 && ideratout(g, 2) < 0);
        return true;
    default: return true;
    }
}

bool CouperMaintenant4(const GameState& g)
{
    const int o = g.iobs, s = S(g), t = T(g);
    int b, c;
    // b and c compare the observer's trumps with T(g)'s. On a plain lead, b drops by one. c also
    // drops by one, but only when T(g) has no card of s.
    if (s == Atout) {
        b = g.NBATOUT(o);
        c = NBMAX(g, t);
    } else {
        b = g.NBATOUT(o) - 1;
        c = maxcoul(g, t, s) < 1 ? NBMAX(g, t) - 1 : NBMAX(g, t);
    }
    // Example: b = 5 and c = 3 gives 3 < 4, so true. With c = 4, only the b == c + 1 test on the
    // next line can still fire.
    bool f = c < b - 1;
    // In that tie-plus-one case, f turns on if the observer holds any suit T(g) lacks. This
    // applies only when c is not nbreste for T(g), s is plain, and T(g) still has s.
    if (!f && b == c + 1 && c != nbreste(g, t) && CouleurSimple(s) && maxcoul(g, t, s) >= 1)
        for (int l = 1; l <= 4; ++l)
            if (g.nbacoul(o, l) > 0 && g.nbmaxcoul(o, l, t) < 1) f = true;
    // When the observer's trump count equals nbreste(g, 0), T(g) having fewer than nbreste trumps
    // decides.
    if (!f && g.NBATOUT(o) == nbreste(g, 0)) f = NBMAX(g, t) < nbreste(g, t);
    // This last test is true whenever T(g)'s NBMAX is under the observer's trump count minus one,
    // whatever the b and c tests gave.
    return f || NBMAX(g, t) < g.NBATOUT(o) - 1;
}

bool CartesPreneurEnTrop4(const GameState& g)
{
    const int o = g.iobs, t = T(g);
    int somme = 0;
    // In a suit the observer holds, only suits T(g) has led and holds more than one card of count.
    // They add T(g)'s count minus the observer's, which can be negative. A suit the observer lacks
    // adds T(g)'s full count when it is over 1. Example: 4 − 1 = 3 plus a void suit of 3 gives 6,
    // which meets 5 trumps.
    for (int l = 1; l <= 4; ++l) {
        const int preneur = g.nbmaxcoul(o, l, t), miennes = g.nbacoul(o, l);
        if (miennes > 0) {
            if (preneur > 1 && g.nbentamepreneur(o, l) > 0) somme += preneur - miennes;
        } else if (preneur > 1) {
            somme += preneur;
        }
    }
    return somme >= g.NBATOUT(o);
}

// ---- The players still to play and the partners ----

bool VoisinSurcoupe4(const GameState& g) { return NPAMAX(g, 1) >= g.irangmaitre; }

// Unlike PreneurSurcoupe4, this uses ≥, so equal to the winning rank counts.
bool SecondVoisinSurcoupe4(const GameState& g) { return NPAMAX(g, 2) >= g.irangmaitre; }

bool SecondSurcoupable4(const GameState& g)
{
    // Only MeneurOuvreur 3 is considered. There, T(g) 1 checks player 2 against both the rank and
    // player 1. T(g) 2 checks player 1. Any other T(g) gives false.
    if (MeneurOuvreur(g) != 3) return false;
    if (T(g) == 1) return g.irangmaitre < NPAMAX(g, 2) && NPAMAX(g, 2) >= NPAMAX(g, 1);
    if (T(g) == 2) return g.irangmaitre < NPAMAX(g, 1);
    return false;
}

bool SuivantsBattentMaitre4(const GameState& g)
{
    const int s = S(g), r = g.irangmaitre;
    // With MeneurOuvreur 2 only player 1 is tested. When trumps are winning, player 1 must be out
    // of s and hold a trump above the rank. With 3, the first of players 1 and 2 that beats the
    // card returns true, and T(g) is never compared.
    switch (MeneurOuvreur(g)) {
    case 2:
        if (g.icoulmaitre == Atout) return r < NPAMAX(g, 1) && maxcoul(g, 1, s) == 0;
        return (r < pcmax(g, 1, s) && pcmax(g, 1, s) >= pcmax(g, T(g), s)) ||
               (maxcoul(g, 1, s) == 0 && NPAMAX(g, 1) > 0);
    case 3:
        for (int k = 1; k <= 2; ++k)
            if ((r < pcmax(g, k, s) && maxcoul(g, k, s) > 0) || (maxcoul(g, k, s) == 0 && NPAMAX(g, k) > 0))
                return true;
        return false;
    default: return false;
    }
}

bool SuivantsBattentDemandee4(const GameState& g)
{
    const int s = S(g);
    auto bat = [&](int k) {
        // Player k beats the card by a higher pcmax in s, or by being out of s while holding any
        // trump.
        return g.irangmaitre < pcmax(g, k, s) || (maxcoul(g, k, s) == 0 && NPAMAX(g, k) > 0);
    };
    const int L = MeneurOuvreur(g);
    bool f = false;
    // The seat equal to T(g) is excluded. L 2 skips the test when T(g) is 3. L 3 skips it when
    // T(g) is 2.
    if (L == 2 && T(g) != 3) f = bat(1);
    if (L == 3 && T(g) != 2 && (bat(1) || bat(2))) f = true;
    // After a single lead of s, a winning rank of exactly 13 turns the result off.
    if (f && entamecoul(g, s) == 1) f = g.irangmaitre != 13;
    return f;
}

bool AtoutsSuivantsHauts4(const GameState& g)
{
    const int o = g.iobs, r = g.irangmaitre;
    const int L = MeneurOuvreur(g);
    // Only MeneurOuvreur 2 or 3 are considered; any other value gives false.
    if (L != 2 && L != 3) return false;
    bool f;
    if (L == 2)
        f = NAMAX(g, 2) < NAMAX(g, 1) && r < NAMAX(g, 1);
    else
        f = (NAMAX(g, 3) < NAMAX(g, 2) && r < NAMAX(g, 2)) || (NAMAX(g, 3) < NAMAX(g, 1) && r < NAMAX(g, 1));
    if (f) return true;
    int libres = 0;
    // The count starts at max(r, 0), so a negative winning rank counts from 0. A rank whose IAT is
    // 0 counts as free. Either the free count is at least the observer's trumps minus one, or it
    // is over 3.
    for (int t = std::max(r, 0); t <= 21; ++t)
        if (g.IAT(o, t) == 0) ++libres;
    return libres >= g.NBATOUT(o) - 1 || libres > 3;
}

bool HonneurChezSuivant4(const GameState& g)
{
    const int s = S(g);
    // A seat counts only with a pcmax above 10 and when it is not ipreneur in tordrejeu.
    auto honneur = [&](int k) { return pcmax(g, k, s) > 10 && g.tordrejeu(k) != g.ipreneur; };
    switch (MeneurOuvreur(g)) {
    case 2: return honneur(1);
    case 3: return honneur(2) || honneur(1);
    default: return false;
    }
}

bool PartenaireACoupe4(const GameState& g)
{
    const int s = S(g);
    auto pasPreneur = [&](int k) { return g.tordrejeu(k) != g.ipreneur; };
    auto peutCouper = [&](int k) { return maxcoul(g, k, s) == 0 && NPAMAX(g, k) > 0 && pasPreneur(k); };
    // Case 1 looks at trick cards already played as trumps by non-takers. Cases 2 and 3 test
    // whether a seat still to play is out of s and holds a trump.
    switch (MeneurOuvreur(g)) {
    case 1:
        return (EstAtout(CarteDuPli(g, 2)) && pasPreneur(2)) || (EstAtout(CarteDuPli(g, 3)) && pasPreneur(3));
    case 2: return peutCouper(1) || (EstAtout(CarteDuPli(g, 2)) && pasPreneur(3));
    case 3: return peutCouper(1) || peutCouper(2);
    default: return false;
    }
}

bool PartenaireTientDemandee4(const GameState& g)
{
    const int s = S(g);
    // A nonzero ioption1 switches the test to signals exactly 1. Otherwise any positive mincoul
    // from a partner is enough.
    if (g.ioption1 != 0) return signal(g, P1(g), s) == 1 || signal(g, P2(g), s) == 1;
    return mincoul(g, P1(g), s) > 0 || mincoul(g, P2(g), s) > 0;
}

bool PartenairesSurcoupentPreneur4(const GameState& g)
{
    const int s = S(g), t = T(g);
    // T(g) must be out of s. Then either a partner has at least as many trumps, or cmax for T(g)
    // is 0 or less.
    if (maxcoul(g, t, s) == 0 &&
        (NBMAX(g, t) <= NBMAX(g, P1(g)) || cmax(g, t, s) <= 0 || NBMAX(g, t) <= NBMAX(g, P2(g))))
        return true;
    // The same twice-led, never-led-by-T(g) rule as in PreneurNeFournitPas4 decides the remaining
    // case.
    if (entamepreneur(g, s) == 0 && entamecoul(g, s) == 2) {
        const int der = dercoul(g, t, s);
        return der == 0 || (der == 14 && g.iniveau == 4);
    }
    return false;
}

bool PartenairesCoupent4(const GameState& g)
{
    const int o = g.iobs, t = T(g), p1 = P1(g), p2 = P2(g);
    // The branch depends on whether either partner is known to hold a trump.
    if (NBMAX(g, p1) >= 1 || NBMAX(g, p2) >= 1) {
        for (int l = 1; l <= 4; ++l) {
            if (g.nbacoul(o, l) <= 0) continue;
            auto coupe = [&](int p) { return g.nbmaxcoul(o, l, p) < 1 && NBMIN(g, p) > 0; };
            // For a suit the observer holds, either a partner out of it who still has NBMIN
            // trumps, or T(g) out of it with no nbmcoul for the observer, is enough.
            if (coupe(p1) || coupe(p2) || (g.nbmaxcoul(o, l, t) < 1 && g.nbmcoul(o, l) == 0)) return true;
        }
    } else {
        int maitres = 0;
        for (int l = 1; l <= 4; ++l) {
            // maitres adds nbmcoul before the skip, so suits the observer no longer holds still
            // count toward matching nbreste(g, 0).
            maitres += g.nbmcoul(o, l);
            if (g.nbacoul(o, l) <= 0 || g.nbmaxcoul(o, l, t) >= 1) continue;
            const int m = g.nbmcoul(o, l);
            if (m == 0 || g.nbmaxcoul(o, l, p1) > m || g.nbmaxcoul(o, l, p2) > m) return true;
        }
        if (maitres == nbreste(g, 0)) return true;
    }
    // If nothing above fired, the answer rests on the observer's trump length against T(g) with
    // the placement at -T(g), or on defence in trumps with any trump left.
    return (g.NBATOUT(o) >= NBMAX(g, t) && g.IPAT(o, 1) == -t) || (g.idefenseatout(o) == 1 && g.NBATOUT(o) > 0);
}

bool SansAtoutDecision4(const GameState& g)
{
    const int o = g.iobs, t = T(g), p1 = P1(g), p2 = P2(g), s = S(g);
    // A suit of his, out of the taker's hand, that a partner may trump.
    auto couleurCoupee = [&] {
        for (int l = 1; l <= 4; ++l) {
            if (g.nbacoul(o, l) <= 0 || g.nbmaxcoul(o, l, t) >= 1) continue;
            for (int p : {p1, p2})
                if (g.nbmaxcoul(o, l, p) < 1 && NBMAX(g, p) > 0) return true;
        }
        return false;
    };
    bool r = true;
    // With no trumps, defence in trumps, a partner holding trumps, and T(g)'s NBMIN below both
    // partners' NBMAX, the answer is whether a cut suit exists.
    if (g.NBATOUT(o) == 0 && g.idefenseatout(o) == 1 && (NBMAX(g, p1) > 0 || NBMAX(g, p2) > 0) &&
        NBMIN(g, t) < NBMAX(g, p1) && NBMIN(g, t) < NBMAX(g, p2))
        r = couleurCoupee();
    if (g.NBATOUT(o) == 1 && g.IAT(o, 0) == 1 && t == 1) r = couleurCoupee();
    if (CouleurSimple(s) && g.nbacoul(o, s) == 2 && g.nbsurcoul(o, s) == 1 && g.ncmax(o, s, 0) > 11 &&
        g.IAT(o, 0) != 1)
        r = true;
    return r;
}

bool DecisionSelonChien4(const GameState& g)
{
    const int o = g.iobs, s = S(g), t = T(g);
    int d = 0, points = 0;
    // Below GardeSans the six tchien cards are scanned. d counts codes 14*s−2 and 14*s−1. points
    // adds 1 per code above kExcuse and 2 per card with ptcarte above 4. Example: two trumps worth
    // at most 4 plus one card worth 5 give 2 + 2 = 4, so chienFort. From GardeSans up, both stay
    // 0.
    if (g.icontrat < GardeSans) {
        for (int i = 1; i <= 6; ++i) {
            const i16 c = g.tchien(i);
            if (CouleurSimple(s) && (c == 14 * s - 2 || c == 14 * s - 1)) ++d;
            if (c > kExcuse) ++points;
            if (c >= 1 && c <= 78 && g.ptcarte(c) > 4) points += 2;
        }
    }
    const bool chienFort = points > 3;
    int k = 0, m = 0;
    // k counts the led suits other than s that T(g) still holds; m counts the ones he is out of.
    for (int l = 1; l <= 4; ++l) {
        if (l == s || g.nbentamecoul(o, l) <= 0) continue;
        if (g.nbmaxcoul(o, l, t) > 0)
            ++k;
        else
            ++m;
    }
    // Integer division: NAT 6 gives v = 4, and NAT 0 gives 5.
    const int v = (22 - g.NAT(o)) / 4;
    const int n = g.NBATOUT(o);
    const bool casX = g.ipreneur == g.tordrejeu(2) || (g.ipreneur == g.tordrejeu(1) && g.iouvreur == g.tordrejeu(2));
    const bool casY = g.ipreneur == g.tordrejeu(1) && g.iouvreur == g.tordrejeu(3);
    // Any seating that is neither casX nor casY returns false before any threshold is tried.
    if (!casX && !casY) return false;

    bool r;
    if (g.icontrat >= GardeSans) {
        r = mcoul(g, s) > 1 || g.iptspli > 0 || (acoul(g, s) < 7 && k < 3 && n >= v - 1);
    } else if (casX) {
        if (mcoul(g, s) > 1)
            r = !(n < v && k > 2 && d <= 1);
        else if (g.ioption2 <= 0)
            r = n >= v && acoul(g, s) < 5;
        else if (signal(g, P2(g), s) != 1)
            r = k < 2;
        else if (n < v)
            r = acoul(g, s) < 4;
        else
            r = acoul(g, s) < 5 || d > 1 || chienFort;
    } else {
        if (mcoul(g, s) > 1)
            r = !(n <= v && k >= 2 && d <= 1);
        else if (g.ioption2 <= 0)
            r = n > v && acoul(g, s) < 4;
        else if (signal(g, P2(g), s) != 1)
            r = k < 2;
        else if (n <= v)
            r = m > 0;
        else
            r = acoul(g, s) < 4 || d > 1 || chienFort;
    }
    // A true answer with no trumps is cancelled when P2 holds a suit. It is also cancelled when
    // T(g) holds a suit the observer lacks and P1 holds it too.
    if (r && n == 0)
        for (int l = 1; l <= 4; ++l)
            if (g.nbmaxcoul(o, l, P2(g)) > 0 ||
                (g.nbmaxcoul(o, l, t) > 0 && g.nbacoul(o, l) == 0 && g.nbmaxcoul(o, l, P1(g)) > 0))
                return false;
    return r;
}

bool FinDeDonneSure4(const GameState& g)
{
    const int o = g.iobs;
    int surs = g.nbsuratout(o);
    for (int s = 1; s <= 4; ++s) surs += g.nbsurcoul(o, s);
    // Needs trick 13 or later and T(g) 1, with more sure winners than (18 − ipli) / 2. Example:
    // trick 14 gives 2, so 3 sure winners are needed.
    const bool f = g.ipli > 12 && T(g) == 1 && (18 - g.ipli) / 2 < surs;
    // With a single trump left, any trick after 14 is enough by itself.
    if (g.NBATOUT(o) == 1) return g.ipli > 14 || f;
    return f;
}

} // namespace belvorix
