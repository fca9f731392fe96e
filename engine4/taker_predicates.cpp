/*
 * Answers the yes-or-no and counting questions behind the taker's play, all read from GameState
 * for the seat g.iobs. Helpers in the anonymous namespace tally per-suit and per-opponent facts,
 * and the exported predicates build on them. LongueurAdverse4 and PartCouleur4 estimate the
 * longest opponent holding, which ControleAtout4, PeutPurgerAtouts4, ToutEstMaitre4 and the
 * coverage tests weigh against the taker's masters. No predicate keeps state between calls, and
 * only MainAffaiblie4 hands g on, to the evaluator. Several predicates read irangmaitre,
 * irelmaitre or icouldemandee, so their answers depend on how those are set for the current trick.
 */
#include <algorithm>

#include "engine4/predicates.h"
#include "engine4/taker.h"

namespace belvorix {

namespace {

// A card counts as held when IAT for the observed seat is exactly 1; every caller passes 0 or 1.
bool TientCarte(const GameState& g, int t) { return g.IAT(g.iobs, t) == 1; }
// Any IAT value below 1 counts as out, including the negative values that AtoutsAdverseConnus4
// reads as tying a trump to an opponent.
bool ExcuseDehors(const GameState& g) { return g.IAT(g.iobs, 0) < 1; }

// Trumps an opponent who showed a strong trump lead may still hold: raise
// the longest holding q accordingly.
int AjusteSignalAtout(const GameState& g, int q)
{
    const int o = g.iobs;
    for (int p = 1; p <= 3; ++p) {
        // Only opponents with a positive isignalatout and NBMAX above 0 adjust q. With natjoues 2,
        // reste is 7 - 2 = 5: if NBMAX is 4, below that, q grows by one (3 becomes 4); if NBMAX is
        // 6, q is raised to 5 unless it is already higher.
        if (g.isignalatout(o, p) <= 0 || g.NBMAX(o, p) <= 0) continue;
        const int reste = 7 - g.natjoues(o, p);
        if (reste > g.NBMAX(o, p))
            ++q;
        else if (q < reste)
            q = reste;
    }
    return q;
}

// Too few masters in s to see the suit through, against a share e among c.
bool ManqueDeMaitres(const GameState& g, int s, int e, int c)
{
    // A suit lacks masters with none at all or fewer than the share e. On a tie it lacks them when
    // c is above 1 and either e is at least 3, or e is 1 or 2 with c at 3. With e 2 and m 2, c 3
    // gives true and c 2 gives false.
    const int m = g.nbmcoul(g.iobs, s);
    return m == 0 || m < e || (m == e && c > 1 && (e >= 3 || (e == 1 && c == 3) || (e == 2 && c == 3)));
}

int AdversairesTenant(const GameState& g, int s)
{
    // Counts opponents whose nbmaxcoul in s is nonzero; AdversairesPresumes below counts the same
    // way on npcmax.
    int c = 0;
    for (int p = 1; p <= 3; ++p)
        if (g.nbmaxcoul(g.iobs, s, p) != 0) ++c;
    return c;
}

int AdversairesPresumes(const GameState& g, int s)
{
    int c = 0;
    for (int p = 1; p <= 3; ++p)
        if (g.npcmax(g.iobs, s, p) != 0) ++c;
    return c;
}

bool CouleurTenueNonMaitresse(const GameState& g, int s)
{
    const int o = g.iobs;
    // True when s is held but not every held card in it is master; both coverage tests skip a suit
    // that is fully master or empty.
    return g.nbacoul(o, s) > 0 && g.nbmcoul(o, s) != g.nbacoul(o, s);
}

// Some opponent void in s who may still trump it.
bool AdversaireCoupe(const GameState& g, int s)
{
    // An opponent qualifies when his nbmaxcoul in s is below 1 while his NBMAX is positive; the
    // first one found ends the loop.
    for (int p = 1; p <= 3; ++p)
        if (g.nbmaxcoul(g.iobs, s, p) < 1 && g.NBMAX(g.iobs, p) > 0) return true;
    return false;
}

bool HonneurPresume(const GameState& g, int p)
{
    // An npcmax above 10 in any of the four suits counts as a presumed honour for opponent p.
    for (int s = 1; s <= 4; ++s)
        if (g.npcmax(g.iobs, s, p) > 10) return true;
    return false;
}

int SommeMaitres(const GameState& g)
{
    int n = 0;
    // Trump masters are not included; both callers add NBMATOUT themselves.
    for (int s = 1; s <= 4; ++s) n += g.nbmcoul(g.iobs, s);
    return n;
}

int SommeSures(const GameState& g)
{
    int n = 0;
    for (int s = 1; s <= 4; ++s) n += g.nbsurcoul(g.iobs, s);
    return n;
}

bool UnAdversaireToutAtout(const GameState& g)
{
    // True when some opponent's NBMIN equals his nbreste.
    for (int p = 1; p <= 3; ++p)
        if (g.NBMIN(g.iobs, p) == g.nbreste(g.iobs, p)) return true;
    return false;
}

// Trumps nobody is known or presumed to hold, from trump `depuis` - 1 down to
// the 2, plus one: how many trumps a petit holder may still hide it under.
int AtoutsSousAnnonce(const GameState& g, int depuis)
{
    // Starts at 1 and adds each trump whose IPAT is 0, scanning from min(depuis - 1, 21) down to
    // 2. With depuis 8 it scans 7 to 2; if three of those have IPAT 0 the result is 4. With depuis
    // 2 or below the loop is empty and 1 is returned.
    int u = 1;
    for (int t = std::min(depuis - 1, 21); t >= 2; --t)
        if (g.IPAT(g.iobs, t) == 0) ++u;
    return u;
}

} // namespace

int LongueurAdverse4(const GameState& g, int n, int h)
{
    // Spreads n cards over h holders, rounding up, then takes any larger NBMIN. With n 7 and h 3:
    // 7 / 3 = 2, and 6 < 7 raises it to 3. h is clamped to n; with h at 0 or below, q starts at 0
    // and becomes 1 when n is positive.
    if (h > n) h = n;
    int q = h <= 0 ? 0 : n / h;
    if (q * h < n) ++q;
    for (int p = 1; p <= 3; ++p) q = std::max<int>(q, g.NBMIN(g.iobs, p));
    return q;
}

// The share of suit s the longest opponent may hold, with c opponents who
// may still hold it (the Excuse still out counts as one more card to share).
int PartCouleur4(const GameState& g, int s, int c)
{
    const int o = g.iobs;
    const int dehors = g.nbdcoul(o, s);
    int e = 0;
    // The Excuse out is added to the dividend, but the round-up compares with dehors alone: dehors
    // 5, Excuse out and c 2 give 6 / 2 = 3; dehors 4, Excuse out and c 3 give 5 / 3 = 1, raised to
    // 2 since 3 < 4. With c 0, e stays 0 before the nbmincoul floor.
    if (c > 0) {
        e = (dehors + (ExcuseDehors(g) ? 1 : 0)) / c;
        if (e * c < dehors) ++e;
    }
    for (int p = 1; p <= 3; ++p) e = std::max<int>(e, g.nbmincoul(o, s, p));
    return e;
}

int AdversairesAvecAtouts4(const GameState& g)
{
    // Counts opponents with a nonzero NPAMAX, so at most 3; several predicates pass it to
    // LongueurAdverse4 as the number of holders.
    int h = 0;
    for (int p = 1; p <= 3; ++p)
        if (g.NPAMAX(g.iobs, p) != 0) ++h;
    return h;
}

// Needs slot 1 held and a nonzero idefenseatout for the observed seat.
bool PetitMenace4(const GameState& g) { return TientCarte(g, 1) && g.idefenseatout(g.iobs) != 0; }

bool DangerExcuse4(const GameState& g)
{
    const int o = g.iobs, icd = g.icouldemandee;
    // Without slot 0 in hand there is no danger at all.
    if (!TientCarte(g, 0)) return false;
    // A suit other than the led one is bare in two ways. If it was never led: at most two cards
    // and no master, with a single 12 or 13, or two cards whose lowest is above 10. If it was led:
    // an opponent void in it with NAMAX above 0, fewer than three cards whose lowest is above 11,
    // and n + nct below 14.
    for (int s = 1; s <= 4; ++s) {
        if (s == icd) continue;
        const int n = g.nbacoul(o, s), bas = g.ncmin(o, s, 0);
        bool degarnie;
        if (g.nbentamecoul(o, s) == 0) {
            degarnie = n < 3 && g.nbmcoul(o, s) == 0 && ((n == 1 && (bas == 12 || bas == 13)) || (n == 2 && bas > 10));
        } else {
            bool coupe = false;
            for (int p = 1; p <= 3; ++p)
                if (g.nbmaxcoul(o, s, p) < 1 && g.NAMAX(o, p) > 0) coupe = true;
            degarnie = coupe && n + g.nct(o, s) < 14 && n < 3 && bas > 11;
        }
        if (degarnie) return true;
    }
    // Besides bare suits, holding slot 1 when the led suit is not Atout signals danger as soon as
    // any opponent's NBMAX exceeds the taker's NBATOUT.
    if (TientCarte(g, 1) && icd != Atout)
        for (int p = 1; p <= 3; ++p)
            if (g.NBATOUT(o) < g.NBMAX(o, p)) return true;
    return false;
}

bool MainAffaiblie4(GameState& g, const EvaluationMain4& evalue)
{
    // The evaluator fills bouts and points, and the bar falls with each bout up to two: below 65
    // points with none, 60 with one, 55 with two or more. A hand with one bout and 58 points is
    // weakened; one with two bouts and 58 is not.
    i16 bouts = 0, points = 0;
    evalue(g, bouts, points);
    if (bouts == 0) return points < 65;
    if (bouts == 1) return points < 60;
    return points < 55;
}

bool CouleurMalCouverte4(const GameState& g)
{
    // The share here is spread over every opponent still holding s, while CouleursCouvertes4 caps
    // that count at the cards out, so one test is not simply the negation of the other.
    for (int s = 1; s <= 4; ++s) {
        if (!CouleurTenueNonMaitresse(g, s)) continue;
        const int c = AdversairesTenant(g, s);
        if (ManqueDeMaitres(g, s, PartCouleur4(g, s, c), c)) return true;
    }
    return false;
}

bool CouleurCoupable4(const GameState& g)
{
    // Needs a held suit with at least one master and a void opponent as found by AdversaireCoupe.
    for (int s = 1; s <= 4; ++s)
        if (g.nbacoul(g.iobs, s) > 0 && g.nbmcoul(g.iobs, s) > 0 && AdversaireCoupe(g, s)) return true;
    return false;
}

bool CouleurSure4(const GameState& g)
{
    const int o = g.iobs;
    for (int s = 1; s <= 4; ++s) {
        // A suit with a master is sure when each opponent either has an nbmincoul above 0 in it or
        // an NBMAX below 1.
        if (g.nbacoul(o, s) <= 0 || g.nbmcoul(o, s) <= 0) continue;
        bool sure = true;
        for (int p = 1; p <= 3; ++p)
            if (!(g.nbmincoul(o, s, p) > 0 || g.NBMAX(o, p) < 1)) sure = false;
        if (sure) return true;
    }
    return false;
}

bool DernierDuPli4(const GameState& g) { return PlaceDansPli(g) == Place::Dernier; }

bool PeutPurgerAtouts4(const GameState& g)
{
    const int o = g.iobs;
    // NAMAX(o, 0) below 1 rules out any draw; master trumps at least equal to NBDATOUT settle it
    // at once.
    if (g.NAMAX(o, 0) < 1) return false;
    if (g.NBMATOUT(o) >= g.NBDATOUT(o)) return true;

    // Slot 0 is left out of the taker's trumps and an Excuse out is left out of the count; q is
    // the longest opponent holding, raised for trump signals.
    int mien = g.NBATOUT(o) - (TientCarte(g, 0) ? 1 : 0);
    const int dehors = g.NBDATOUT(o) - (ExcuseDehors(g) ? 1 : 0);
    int q = AjusteSignalAtout(g, LongueurAdverse4(g, dehors, AdversairesAvecAtouts4(g)));
    int maitres = g.NBMATOUT(o);

    // cote counts side winners: every card of a held suit with nothing out, or the masters beyond
    // the cards out. coupable marks a suit the taker lacks that was led and still has cards out;
    // danger marks such a suit where a void opponent has NBMIN above 1.
    int cote = 0;
    bool coupable = false, danger = false;
    for (int s = 1; s <= 4; ++s) {
        const int n = g.nbacoul(o, s), d = g.nbdcoul(o, s);
        if (n > 0 && d == 0)
            cote += n;
        else if (g.nbmcoul(o, s) - d > 0)
            cote += g.nbmcoul(o, s) - d;
        if (n == 0 && d > 0 && g.nbentamecoul(o, s) > 0) {
            coupable = true;
            for (int p = 1; p <= 3; ++p)
                if (g.nbmaxcoul(o, s, p) < 1 && g.NBMIN(o, p) > 1) danger = true;
        }
    }

    // Draw the trumps lead by lead: a master trump or a side winner wins the
    // lead, and an opponent may come back by trumping a suit the taker lacks.
    bool premier = true;
    // With mien 6, q 4, maitres 2, cote 1 and a ruffable suit without danger: the first lead
    // spends the side winner (cote 0, q 3); a trump follows (mien 5) and premier comes back. With
    // no winner left, a trump wins the lead (mien 4, q 2), another trump follows (mien 3), then
    // the masters cover q, which drops to 0, and 3 > 0 answers true.
    while (mien > 0 && q > 0) {
        if (premier) {
            if (maitres >= q) {
                q = 0;
            } else {
                if (cote > 0)
                    --cote;
                else
                    --mien;
                --q;
                premier = false;
            }
        } else {
            --mien;
            if (coupable) {
                if (danger) {
                    --maitres;
                    --q;
                }
                premier = true;
            }
        }
    }
    // Holding slot 1 with exactly one trump left answers false; otherwise the trumps left must
    // exceed what remains of q.
    if (TientCarte(g, 1) && mien == 1) return false;
    return mien > q && mien > 0;
}

bool CouleursCouvertes4(const GameState& g)
{
    const int o = g.iobs;
    // True only when every held suit that is not all master passes ManqueDeMaitres. c is capped at
    // the cards out: with three opponents holding s but two cards out, c is 2, so one master
    // against a share of 1 passes, where c 3 would fail.
    for (int s = 1; s <= 4; ++s) {
        if (!CouleurTenueNonMaitresse(g, s)) continue;
        const int c = std::min<int>(AdversairesTenant(g, s), g.nbdcoul(o, s));
        if (ManqueDeMaitres(g, s, PartCouleur4(g, s, c), c)) return false;
    }
    return true;
}

bool CompteSurDemandee4(const GameState& g)
{
    // In the led suit: fewer than 3 ncouldessus and at least one sure card, both looked up through
    // ParCouleur for icouldemandee.
    const int o = g.iobs, s = g.icouldemandee;
    return ParCouleur(g.ncouldessus, o, s) < 3 && ParCouleur(g.nbsurcoul, o, s) > 0;
}

bool SurcoupeSure4(const GameState& g)
{
    const int o = g.iobs;
    // No master trump answers false. b starts from irangmaitre; in second or third place it is
    // raised to opponent 1's NPAMAX, and in second place also to opponent 2's. Trumps above b are
    // counted only when AucuneChoisie holds; otherwise n stays 0 and any master trump answers
    // true.
    if (g.NBMATOUT(o) == 0) return false;
    int b = g.irangmaitre;
    const Place place = PlaceDansPli(g);
    if (place == Place::Troisieme || place == Place::Second) b = std::max<int>(b, g.NPAMAX(o, 1));
    if (place == Place::Second) b = std::max<int>(b, g.NPAMAX(o, 2));
    int n = 0;
    if (AucuneChoisie(g)) n = Main(g, g.ipreneur).Compte(AtoutsAuDessus(b));
    return n <= g.NBMATOUT(o);
}

bool PeuDeMaitres4(const GameState& g)
{
    const int o = g.iobs;
    if (DangerExcuse4(g)) return true;
    // With master trumps, all masters together must reach three quarters of nbreste(o, 0), rounded
    // down: with 12 cards left the bar is 9, so 8 answer true. Without master trumps,
    // idefenseatout 1, or a held suit other than the led one with no master, answers true.
    if (g.NBMATOUT(o) != 0) return SommeMaitres(g) + g.NBMATOUT(o) < (3 * g.nbreste(o, 0)) / 4;
    if (g.idefenseatout(o) == 1) return true;
    for (int s = 1; s <= 4; ++s)
        if (s != g.icouldemandee && g.nbacoul(o, s) > 0 && g.nbmcoul(o, s) == 0) return true;
    return false;
}

bool CouleurVierge4(const GameState& g)
{
    const int o = g.iobs, icd = g.icouldemandee;
    // Looks for a suit other than the led one that the taker lacks, that was never led, and whose
    // nct is at most one above the led suit's.
    for (int s = 1; s <= 4; ++s)
        if (s != icd && g.nbacoul(o, s) == 0 && g.nbentamecoul(o, s) == 0 &&
            g.nct(o, s) <= ParCouleur(g.nct, o, icd) + 1)
            return true;
    return false;
}

bool AssezDePlisSurs4(const GameState& g)
{
    const int o = g.iobs;
    const int atouts = g.NBATOUT(o), dehors = g.NBDATOUT(o);
    // V is trumps minus the other cards left plus sure side cards: 6 trumps among 15 cards with 4
    // sure side cards give 6 - 9 + 4 = 1. With a master trump, V must beat dehors / 3, which is 3
    // against 9 out. Without one: no sure trump is false, natdessus 2 adds 1 to the bar, 1 to 3
    // sure trumps are otherwise false, and more add 2.
    const int V = atouts - (g.nbreste(o, 0) - atouts) + SommeSures(g);
    bool r;
    if (g.NBMATOUT(o) > 0) {
        r = V > dehors / 3;
    } else if (g.nbsuratout(o) <= 0) {
        r = false;
    } else if (g.natdessus(o) == 2) {
        r = V > dehors / 3 + 1;
    } else if (g.nbsuratout(o) <= 3) {
        r = false;
    } else {
        r = V > dehors / 3 + 2;
    }
    if (r && g.ioption3 > 0) {
        // A petit presumed behind the taker can still be saved under trumps
        // nobody has placed: too many of them and the count is not safe.
        const int K = g.NBMATOUT(o) > 0 ? g.NBMATOUT(o) : atouts - 1;
        const int niv3 = g.INIVPETITANNONCE(o, 3), niv2 = g.INIVPETITANNONCE(o, 2);
        if ((g.IPAT(o, 1) == -3 || g.IPETITANNONCE(o, 3) == 1) && (g.NAMAX(o, 1) > niv3 || g.NAMAX(o, 2) > niv3) &&
            (g.NAMAX(o, 1) < 1 || g.NAMAX(o, 2) < 1) && AtoutsSousAnnonce(g, niv3) > K)
            r = false;
        if ((g.IPAT(o, 1) == -2 || g.IPETITANNONCE(o, 2) == 1) && g.NAMAX(o, 1) > niv2 &&
            AtoutsSousAnnonce(g, niv2) > K)
            r = false;
    }
    return r;
}

bool SuivantsPeuventCharger4(const GameState& g)
{
    const int o = g.iobs, icd = g.icouldemandee;
    const Place place = PlaceDansPli(g);
    // Only second and third place are weighed; every other place answers false.
    if (place != Place::Troisieme && place != Place::Second) return false;
    auto npamax = [&](int p) { return g.NPAMAX(o, p); };
    // On a trump lead, an opponent counts only with NPAMAX below 1 and HonneurPresume; in second
    // place, both opponents having NPAMAX answers false at once.
    if (icd == Atout) {
        if (place == Place::Troisieme) return npamax(1) < 1 && HonneurPresume(g, 1);
        if (npamax(1) >= 1 && npamax(2) >= 1) return false;
        return (npamax(1) < 1 && HonneurPresume(g, 1)) || (npamax(2) < 1 && HonneurPresume(g, 2));
    }
    // In a plain suit, an opponent with nbmaxcoul of at least 1 counts when his npcmax in that
    // suit is above 10; one without it counts only with no NPAMAX and an honour presumed in some
    // suit.
    auto tient = [&](int p) { return ParCouleur(g.nbmaxcoul, o, icd, p) >= 1; };
    auto honneur = [&](int p) { return ParCouleur(g.npcmax, o, icd, p) > 10; };
    if (place == Place::Troisieme) {
        if (tient(1)) return honneur(1);
        if (npamax(1) >= 1) return false;
        return HonneurPresume(g, 1);
    }
    const bool f1 = tient(1) ? honneur(1) : (npamax(1) < 1 && HonneurPresume(g, 1));
    if (tient(2)) return f1 || honneur(2);
    if (npamax(2) >= 1) return f1;
    return f1 || HonneurPresume(g, 2);
}

bool ControleAtout4(const GameState& g)
{
    const int o = g.iobs;
    const int maitres = g.NBMATOUT(o);
    if (maitres <= 0) return false;
    // e is the taker's trumps, one fewer when iposition is above 1; with slot 0 held it is one
    // fewer whatever the position.
    int e = g.NBATOUT(o) - (g.iposition > 1 ? 1 : 0);
    if (TientCarte(g, 0)) e = g.NBATOUT(o) - 1;
    // d leaves out an Excuse out and, when the taker lacks slot 1, one more card.
    const int d = g.NBDATOUT(o) - (ExcuseDehors(g) ? 1 : 0) - (g.IAT(o, 1) < 1 ? 1 : 0);
    const int h = std::min(AdversairesAvecAtouts4(g), d);
    const int l = LongueurAdverse4(g, d, h);
    // Masters beyond the longest holding l give control, and fewer do not. On a tie: true if
    // masters differ from e or at most one opponent has trumps; false with three; true when l is
    // above 1; and with l 1 only when no held suit has cards out. With 2 masters, d 4 and h 2, l
    // is 2, and e 3 then answers true.
    if (maitres > l) return true;
    if (maitres < l) return false;
    if (maitres != e || h <= 1) return true;
    if (h == 3) return false;
    if (l > 1) return true;
    for (int s = 1; s <= 4; ++s)
        if (g.nbacoul(o, s) > 0 && g.nbdcoul(o, s) > 0) return false;
    return true;
}

bool PlisLonguesCouleurs4(const GameState& g, const i16& n)
{
    const int o = g.iobs;
    int A = 0, B = 0, NS = 0;
    int T[4] = {0, 0, 0, 0};  // T[1..3]
    for (int s = 1; s <= 4; ++s) {
        const int tenues = g.nbacoul(o, s), maitres = g.nbmcoul(o, s);
        if (tenues <= 0) continue;
        int r = g.nbdcoul(o, s);
        if (maitres > 0) ++NS;
        const bool tousTiennent =
            g.nbmaxcoul(o, s, 1) > 0 && g.nbmaxcoul(o, s, 2) > 0 && g.nbmaxcoul(o, s, 3) > 0;
        // In a suit all three opponents hold, masters add to A, and non-masters, or every card
        // after an earlier lead by the taker, add to B; each round uses 2 of the r cards out. Once
        // r is 2 or less, a round adds to every T[p] and to B. With r 5, 3 held, 2 masters and no
        // earlier lead: A 2, B 1, every T[p] 1.
        for (int k = 1; k <= tenues; ++k) {
            if (tousTiennent) {
                if (r > 2) {
                    if (k <= maitres) ++A;
                    if (k > maitres || g.nbentamepreneur(o, s) > 0) ++B;
                    r -= 2;
                } else {
                    for (int p = 1; p <= 3; ++p) ++T[p];
                    r = 0;
                    ++B;
                }
            } else {
                // Otherwise each opponent holding s takes one of r, while one who lacks it, or
                // finds r spent, and has NBMAX above 0 adds to his T[p]; every card adds to B.
                for (int p = 1; p <= 3; ++p) {
                    if (g.nbmaxcoul(o, s, p) >= 1 && r != 0)
                        --r;
                    else if (g.NBMAX(o, p) > 0)
                        ++T[p];
                }
                ++B;
            }
        }
    }
    const int maitresAtout = g.NBMATOUT(o), atouts = g.NBATOUT(o), dehors = g.NBDATOUT(o);
    // Master trumps are added to every T[p] of opponents with NBMAX when at least two trumps are
    // not masters or iposition is 1.
    if (maitresAtout > 0 && (atouts > maitresAtout + 1 || g.iposition == 1))
        for (int p = 1; p <= 3; ++p)
            if (g.NBMAX(o, p) > 0) T[p] += maitresAtout;

    // Not first and without the suit led, one trump goes on this trick. A
    // suit led that is no plain suit (after an Excuse lead, a 5 left from an
    // earlier trick) reads as not held.
    const int X = atouts - (g.iposition > 1 && ParCouleur(g.nbacoul, o, g.icouldemandee) <= 0 ? 1 : 0);
    const int Y = X + A, Z = Y - n;
    const int moitie = g.nbreste(o, 0) / 2;

    // r starts from Z - B and each opponent's bound, then later lines override it in order. One or
    // two suits with masters may force true; an opponent all trump or Z below half the cards
    // forces false; trumps exceeding NBDATOUT by two force true; ControleAtout4 is the fallback;
    // and no trump out, or only the Excuse, forces true last.
    bool r = Z - B >= 0;
    for (int p = 1; p <= 3; ++p)
        if (g.NBMAX(o, p) != 0 && !(X - B - n >= (g.NBMAX(o, p) + g.NBMIN(o, p)) / 2 - T[p])) r = false;
    if (NS == 1 && (Y > moitie + 2 || (Y > moitie + 1 && g.nbsuratout(o) > 2))) r = true;
    if (NS == 2 && (Y > moitie + 1 || (Y > moitie && g.nbsuratout(o) > 2))) r = true;
    if (UnAdversaireToutAtout(g)) r = false;
    if (Z < moitie) r = false;
    if (atouts > dehors + 1) r = true;
    if (!r && atouts > 2 && dehors <= atouts) r = ControleAtout4(g);
    if (dehors == 0 || (dehors == 1 && ExcuseDehors(g))) r = true;
    return r;
}

bool AtoutsSursInsuffisants4(const GameState& g)
{
    const int o = g.iobs;
    // True with no sure trump, when natdessus reaches all trumps but one, or when sure trumps do
    // not exceed the longest opponent holding: 3 sure against 7 out among 2 holders (longest 4) is
    // too few.
    const int surs = g.nbsuratout(o);
    return surs <= 0 || g.natdessus(o) >= g.NBATOUT(o) - 1 ||
           surs <= LongueurAdverse4(g, g.NBDATOUT(o), AdversairesAvecAtouts4(g));
}

bool PetiteCouleurCoupable4(const GameState& g)
{
    // Like CouleurCoupable4, but keyed on a lowest held card below 11 instead of a master.
    for (int s = 1; s <= 4; ++s)
        if (g.nbacoul(g.iobs, s) > 0 && g.ncmin(g.iobs, s, 0) < 11 && AdversaireCoupe(g, s)) return true;
    return false;
}

bool FautCouper4(const GameState& g)
{
    const int o = g.iobs, icd = g.icouldemandee;
    // L1 is 1 at iniveau 1 and raises each cards-out bound by one. Q needs the draw together with
    // control or at least two trumps more than are out.
    const int L1 = g.iniveau == 1 ? 1 : 0;
    const bool Q = (ControleAtout4(g) || g.NBATOUT(o) > g.NBDATOUT(o) + 1) && PeutPurgerAtouts4(g);
    const bool points = PliAvecPoints4(g);
    int i = 0, j = 0;
    // i counts the ranks from irangmaitre (never below 0) to 14 where ict is 1 in the led suit; j
    // counts the ranks above 10 in that span, so irangmaitre 12 gives j 3 and irangmaitre 14 gives
    // j 1.
    for (int r = std::max<int>(g.irangmaitre, 0); r <= 14; ++r) {
        if (ParCouleur(g.ict, o, icd, r) == 1) ++i;
        if (r > 10) ++j;
    }
    const int maitres = ParCouleur(g.nbmcoul, o, icd), tenues = ParCouleur(g.nbacoul, o, icd);
    const int dehors = ParCouleur(g.nbdcoul, o, icd);
    const Place place = PlaceDansPli(g);

    bool R = false;
    // R is weighed only with such a rank and no points in the trick. Last with one master, it
    // holds on enough cards out, Q, j above 1, or no opponent with nbmaxcoul of at most 1 and
    // NBMAX of 1 or more. Third with one master, it needs more cards out, Q or j above 1.
    // Otherwise the masters must fall short of the held cards and Q must hold.
    if (i > 0 && !points) {
        if (place == Place::Dernier && maitres == 1) {
            R = dehors >= L1 + 6 || Q;
            if (dehors > L1 + 4 && j > 1) R = true;
            bool coupeur = false;
            for (int p = 1; p <= 3; ++p)
                if (ParCouleur(g.nbmaxcoul, o, icd, p) <= 1 && g.NBMAX(o, p) >= 1) coupeur = true;
            if (!coupeur) R = true;
        } else if (place == Place::Troisieme && maitres == 1) {
            R = dehors > L1 + 7 || Q || j > 1;
        } else {
            R = maitres != tenues && Q;
        }
    }
    // The following lines override R in turn: an all-master led suit with slot 1 and no Q clears
    // it; slot 0 with Q sets it from masters reaching nbreste - 2; PetitMenace4 without enough
    // trumps clears it; above iniveau 3, with no trumps out and no points, it is set unless
    // opponent irelmaitre holds a suit the taker lacks.
    if (R && maitres == tenues && TientCarte(g, 1) && !Q) R = false;
    if (!R && TientCarte(g, 0) && Q) R = SommeMaitres(g) + g.NBMATOUT(o) >= g.nbreste(o, 0) - 2;
    if (PetitMenace4(g) && !(g.NBATOUT(o) > g.NBDATOUT(o) + L1 || g.NBATOUT(o) >= 5)) R = false;
    if (!R && g.iniveau > 3 && !points && g.NBDATOUT(o) == 0) {
        bool laCoupe = false;
        for (int s = 1; s <= 4; ++s)
            if (g.nbmaxcoul(o, s, g.irelmaitre) > 0 && g.nbacoul(o, s) == 0) laCoupe = true;
        if (!laCoupe) R = true;
    }
    return R;
}

bool MaitreBattable4(const GameState& g)
{
    const int o = g.iobs, icd = g.icouldemandee;
    // Compares npcmax in the led suit with irangmaitre: opponent 1's in third place, opponent 1's
    // or 2's in second; any other place answers false.
    switch (PlaceDansPli(g)) {
    case Place::Troisieme: return ParCouleur(g.npcmax, o, icd, 1) > g.irangmaitre;
    case Place::Second:
        return ParCouleur(g.npcmax, o, icd, 1) > g.irangmaitre || ParCouleur(g.npcmax, o, icd, 2) > g.irangmaitre;
    default: return false;
    }
}

bool AtoutGagnant4(const GameState& g)
{
    const int o = g.iobs;
    const int T0 = g.NPAMAX(o, 0);
    // T0 equal to irangmaitre passes this test. Last place needs nothing more, third must beat
    // opponent 1's NPAMAX, and second must beat both opponents'; first answers false.
    if (T0 < g.irangmaitre) return false;
    switch (PlaceDansPli(g)) {
    case Place::Dernier: return true;
    case Place::Troisieme: return T0 > g.NPAMAX(o, 1);
    case Place::Second: return T0 > g.NPAMAX(o, 1) && T0 > g.NPAMAX(o, 2);
    default: return false;
    }
}

bool AtoutsMaitresCouvrent4(const GameState& g)
{
    const int o = g.iobs;
    const int maitres = g.NBMATOUT(o), atouts = g.NBATOUT(o), dehors = g.NBDATOUT(o);
    if (maitres <= 0) return false;
    // With slot 1 held, one master is held back unless two non-master trumps remain: 3 masters
    // among 4 trumps against 3 out give 3 - 1 = 2, not enough. With nothing out but perhaps the
    // Excuse, more than one trump suffices. Without slot 1, a master is held back only when every
    // trump is master.
    if (TientCarte(g, 1)) {
        if (dehors == 0 || (dehors == 1 && ExcuseDehors(g))) return atouts > 1;
        return maitres - (atouts - maitres < 2 ? 1 : 0) >= dehors;
    }
    if (dehors == 0) return true;
    return maitres - (atouts - maitres < 1 ? 1 : 0) >= dehors;
}

bool ToutEstMaitre4(const GameState& g)
{
    const int o = g.iobs;
    // At iniveau 2 or below the answer is always false.
    if (g.iniveau <= 2) return false;
    const int a = g.NBATOUT(o) - (TientCarte(g, 0) ? 1 : 0);
    const int c = g.NBDATOUT(o) - (ExcuseDehors(g) ? 1 : 0);
    const int b = AjusteSignalAtout(g, LongueurAdverse4(g, c, AdversairesAvecAtouts4(g)));
    // The trumps, slot 0 aside, must beat the adjusted longest opponent holding b, either by
    // masters or by three cards.
    if (!(a > 0 && (g.NBMATOUT(o) > b || a > b + 2))) return false;

    // Void suits, suits with nothing to fear (all masters or enough of
    // them), suits to lose and small suits without honour; SUM the losers.
    int V = 0, I = 0, J = 0, K = 0, SUM = 0;
    for (int s = 1; s <= 4; ++s) {
        const int tenues = g.nbacoul(o, s), maitres = g.nbmcoul(o, s);
        if (tenues == 0) {
            ++V;
        } else if (maitres == 0) {
            // A suit with no master counts in K when its top card is below 11, and in J when
            // longer than 3 or led by the taker; every one of its cards adds to SUM.
            if (g.ncmax(o, s, 0) < 11)
                ++K;
            else if (tenues > 3 || g.nbentamepreneur(o, s) > 0)
                ++J;
            SUM += tenues;
        } else if (maitres == tenues) {
            ++I;
        } else {
            // A mixed suit repeats ManqueDeMaitres' test inline with the presumed holders n: short
            // of masters adds every non-master to SUM, and the tie case adds one.
            const int n = AdversairesPresumes(g, s);
            const int t = PartCouleur4(g, s, n);
            if (maitres < t) {
                ++J;
                SUM += tenues - maitres;
            } else if (maitres == t && n > 1 && (t >= 3 || (t == 1 && n == 3) || (t == 2 && n == 3))) {
                ++J;
                SUM += 1;
            } else {
                ++I;
            }
        }
    }
    // Only the listed mixes of void, safe, losing and small suits pass, and no mix allows two
    // small suits. After that, masters or trumps must exceed SUM + b, or b must be 0.
    const bool forme = (V == 3 && (J == 1 || K == 1)) ||
                       (V == 2 && ((I == 1 && (K == 1 || J == 1)) || J == 2)) ||
                       (V == 1 && ((I == 2 && K == 1) || (I == 1 && J == 1 && K == 1))) ||
                       (V == 0 && ((I == 3 && (J == 1 || K == 1)) || (I == 2 && (K == 1 || J == 1))));
    return forme && (g.NBMATOUT(o) > SUM + b || a > SUM + b || b == 0);
}

bool PetitPrenable4(const GameState& g)
{
    const int o = g.iobs;
    // An IPAT(o, 1) of -1 to -3 names opponent p; his NPAMAX is then compared with the count of
    // master trumps.
    const int p = -g.IPAT(o, 1);
    return p >= 1 && p <= 3 && g.NPAMAX(o, p) < g.NBMATOUT(o);
}

bool AutreCouleurPlusLongue4(const GameState& g)
{
    const int o = g.iobs, icd = g.icouldemandee;
    const int demandee = ParCouleur(g.nbdcoul, o, icd);
    bool plusLongue = false;
    for (int s = 1; s <= 4; ++s) {
        if (s == icd) continue;
        const int tenues = g.nbacoul(o, s), dehors = g.nbdcoul(o, s);
        // A void suit qualifies with more cards out than the led suit, a held one after
        // subtracting three per held card: 8 out against 1 held gives 5, longer than 4 in the led
        // suit.
        if (tenues == 0 ? dehors > demandee : dehors - 3 * tenues > demandee) plusLongue = true;
    }
    // Even then, an opponent all trump, or a led suit led once at iniveau 1, answers false.
    if (!plusLongue || UnAdversaireToutAtout(g)) return false;
    return !(ParCouleur(g.nbentamecoul, o, icd) == 1 && g.iniveau == 1);
}

bool AtoutsSuffisent4(const GameState& g, const i16& n)
{
    const int o = g.iobs;
    const int L1 = g.iniveau == 1 ? 1 : 0;
    const int atouts = g.NBATOUT(o), maitresAtout = g.NBMATOUT(o);
    int m = maitresAtout;
    const int d = atouts - n;
    // n trumps are spent first: d is what is left, and m the masters kept, n fewer when all trumps
    // are masters, one fewer when the single non-master is slot 1.
    if (maitresAtout == atouts)
        m = maitresAtout - n;
    else if (maitresAtout == atouts - 1 && TientCarte(g, 1))
        m = maitresAtout - 1;

    // If m covers every opponent's NBMAX, the answer is true except with slot 1 held, NPAMAX(o, 0)
    // below irangmaitre and exactly 2 trumps left.
    bool couvreTous = m > 0;
    for (int p = 1; p <= 3; ++p)
        if (m < g.NBMAX(o, p)) couvreTous = false;
    if (couvreTous) return !(TientCarte(g, 1) && g.NPAMAX(o, 0) < g.irangmaitre && d == 2);

    // Only trumps left answers true and none left false. Otherwise d must reach the longest
    // opponent holding plus L1, strictly so when IPAT(o, 1) is 1, or with m get past that bar and
    // hold a suit with no cards out.
    if (d == g.nbreste(o, 0)) return true;
    if (d <= 0) return false;
    const int seuil = LongueurAdverse4(g, g.NBDATOUT(o), AdversairesAvecAtouts4(g)) + L1;
    if (g.IPAT(o, 1) == 1 ? d > seuil : d >= seuil) return true;
    if (m <= 0 || d + m <= seuil) return false;
    for (int s = 1; s <= 4; ++s)
        if (g.nbacoul(o, s) > 0 && g.nbdcoul(o, s) == 0) return true;
    return false;
}

bool AtoutsDehors4(const GameState& g)
{
    const int o = g.iobs;
    // Two or more trumps out always count; a single one counts only when IPAT(o, 0) is at least 1.
    return g.NBDATOUT(o) > 1 || (g.NBDATOUT(o) == 1 && g.IPAT(o, 0) >= 1);
}

bool AtoutsAdverseConnus4(const GameState& g)
{
    const int o = g.iobs;
    const int atouts = g.NBATOUT(o);
    // An icontrat above 2 answers false. When leading, the count of trumps with IAT equal to -p is
    // checked only if some NBMIN reaches the taker's trumps: for opponents 1 and 2 equality is
    // enough, opponent 3 must exceed it.
    if (g.icontrat > 2) return false;
    if (g.iposition == 1) {
        if (g.NBMIN(o, 1) < atouts && g.NBMIN(o, 2) < atouts && g.NBMIN(o, 3) <= atouts) return false;
        for (int p = 1; p <= 3; ++p) {
            int connus = 0;
            for (int t = 1; t <= 21; ++t)
                if (g.IAT(o, t) == -p) ++connus;
            if (connus >= atouts) return true;
        }
        return false;
    }
    // When not leading, sure trumps rule it out except 1 sure among 2 trumps; then opponent
    // irelmaitre's NBMIN must exceed trumps - 1, or be 1 with 2 trumps.
    if (g.nbsuratout(o) != 0 && !(atouts == 2 && g.nbsuratout(o) == 1)) return false;
    const int mini = g.NBMIN(o, g.irelmaitre);
    return mini > atouts - 1 || (mini == atouts - 1 && atouts == 2);
}

bool TropDePerdantes4(const GameState& g)
{
    const int o = g.iobs;
    int OUT = 0, SURE = 0, NSURE = 0, LOSE = 0;
    // Only suits with cards out count: a held suit adds its sure cards, or one loser if none is
    // sure, and a void suit adds every card out as a loser. With 10 cards left, 4 sure and 5
    // losers, 10 - 4 = 6 > 5 answers true.
    for (int s = 1; s <= 4; ++s) {
        const int dehors = g.nbdcoul(o, s);
        if (dehors <= 0) continue;
        ++OUT;
        if (g.nbacoul(o, s) > 0) {
            if (g.nbsurcoul(o, s) > 0) {
                SURE += g.nbsurcoul(o, s);
                ++NSURE;
            } else {
                ++LOSE;
            }
        } else {
            LOSE += dehors;
        }
    }
    return g.nbreste(o, 0) - SURE > LOSE || (OUT > 2 && NSURE >= OUT - 1);
}

bool AssezDePlisContrat4(const GameState& g)
{
    const int o = g.iobs;
    // Below iniveau 3 the bar falls as tricks pass: at trick 1 it is (57 - 3) / 4 = 13, so 14 sure
    // cards are needed; at trick 5 it is 42 / 4 = 10.
    if (g.iniveau < 3) return SommeSures(g) + g.nbsuratout(o) > (57 - 3 * g.ipli) / 4;

    const int A = g.NBATOUT(o) - (TientCarte(g, 0) ? 1 : 0);
    const int n = g.NBDATOUT(o) - (ExcuseDehors(g) ? 1 : 0);
    const int h = std::min(AdversairesAvecAtouts4(g), n);
    // f is the longest opponent trump holding, rounded up as in LongueurAdverse4 but without the
    // NBMIN floor. a is trumps plus master trumps minus f, at least the sure trumps and at most A.
    int f = h <= 0 ? 0 : n / h;
    if (f * h < n) ++f;
    int a = g.NBATOUT(o) + g.NBMATOUT(o) - f;
    a = std::max<int>(a, g.nbsuratout(o));
    a = std::min(a, A);

    int compte = 0;
    for (int s = 1; s <= 4; ++s) {
        const int tenues = g.nbacoul(o, s), maitres = g.nbmcoul(o, s), dehors = g.nbdcoul(o, s);
        const int m = AdversairesPresumes(g, s);
        int part = m <= 0 ? 0 : dehors / m;
        if (part * m < dehors) ++part;
        // Per suit: masters at least the share of its presumed holders score 3, or 1 when a is not
        // positive; fewer score 3 when the suit is all master, else one per master. A void scores
        // 2 unless it was led before or a is not positive. A held suit without masters scores 1
        // when ncouldessus is below its length and more than one card is sure.
        if (maitres > 0) {
            if (maitres >= part)
                compte += a > 0 ? 3 : 1;
            else
                compte += maitres == tenues ? 3 : maitres;
        } else if (tenues == 0) {
            compte += g.nbentamecoul(o, s) > 0 || a <= 0 ? 1 : 2;
        } else if (g.ncouldessus(o, s) < tenues && g.nbsurcoul(o, s) > 1) {
            compte += 1;
        }
    }
    // From iniveau 3 up the bar is (54 - 3 * ipli) / 4: 12 at trick 1, so a + compte must reach
    // 13.
    return a + compte > (54 - 3 * g.ipli) / 4;
}

} // namespace belvorix
