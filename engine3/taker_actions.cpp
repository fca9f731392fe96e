/*
 * Carries out the taker's plays at the leaves of the three-player lead and follow trees. Each play
 * reads the knowledge row of iobs through GameState's counters, scans the hand of ipreneur through
 * Main with card ranges (Genre), and stores its card in icartchoisie. Remplace and RemplaceSiCarte
 * overwrite an earlier choice, while ChoisitSiAucune only fills an empty one, so within a play the
 * order of the calls decides which card stands. The follow plays also read the trick state
 * (icouldemandee, irangmaitre, icoulmaitre, irelmaitre) that EtatPli3 sets before the follow tree
 * runs.
 */
#include <algorithm>

#include "engine3/predicates.h"
#include "engine3/taker.h"
#include "engines/hand_scan.h"

namespace belvorix {

namespace {

// The cards come from seat ipreneur, while the knowledge tables used below are all read at row
// iobs.
Main MainPreneur(const GameState& g) { return Main(g, g.ipreneur); }

// An IAT value of 1 marks a trump the observer holds; index 0 is tested before the Excuse is
// played and index 1 before the petit.
bool TientCarte(const GameState& g, int t) { return g.IAT(g.iobs, t) == 1; }

// The cards of the suit led; nothing when no suit is set.
Genre Demandee(const GameState& g)
{
    const int s = g.icouldemandee;
    // Colours 1 to 5 are accepted here. The fallback range runs from code 1 up to code 0, so no
    // card lies in it and every scan over it finds nothing.
    if (s < 1 || s > 5) return {1, 0, 0, 99};
    return DeCouleur(s);
}

// The cards of the suit led that beat the best card of the trick.
Genre DemandeeGagnante(const GameState& g)
{
    const int s = g.icouldemandee;
    // Unlike Demandee, only CouleurSimple colours are taken.
    if (!CouleurSimple(s)) return {1, 0, 0, 99};
    // The bar is clamped to 0..14, the ranks of a suit, so an irangmaitre set by a winning trump
    // cannot push it outside them.
    return DeCouleurAuDessus(s, std::clamp<int>(g.irangmaitre, 0, 14));
}

// Trumps from code `dessus` + 1 to the trump of index `plafond`.
Genre AtoutsEntre(int dessus, int plafond) { return {static_cast<i16>(dessus + 1), static_cast<i16>(57 + plafond), 0, 99}; }

// Overwriting: replaces the choice only when the scan found a card.
void RemplaceSiCarte(GameState& g, i16 carte)
{
    if (carte != 0) Remplace(g, carte);
}

// The first card from the lowest slot that the test accepts.
template <class F>
i16 PlusBasseSi(const GameState& g, F accepte)
{
    const Main main = MainPreneur(g);
    // Walks the slots from kCartesMain3 down to 1 and returns the first accepted card; a slot
    // holding 0 is empty and is passed over. It returns 0 when nothing passes, which callers read
    // as no card found.
    for (int k = kCartesMain3; k >= 1; --k) {
        const i16 c = main.Case(k);
        if (c > 0 && accepte(c)) return c;
    }
    return 0;
}

// The opponents presumed to hold trumps, and whether each of them may still
// follow suit u (cleared when one of them is void in it, or when fewer
// cards are out than there are such opponents).
struct Suivent {
    // True while each opponent presumed to hold trumps may still follow u and enough cards of u
    // are out for all of them.
    bool ok;
    // How many opponents are presumed to hold a trump: 2, less one for each with NPAMAX of 0.
    int n;
};
Suivent SuiventTous(const GameState& g, int u)
{
    const int o = g.iobs;
    Suivent r{true, 2};
    for (int p = 1; p <= 2; ++p) {
        if (g.NPAMAX(o, p) > 0) {
            if (g.nbmaxcoul(o, u, p) == 0) r.ok = false;
        } else {
            --r.n;
        }
    }
    // Example: both opponents presumed with trumps and one card of u out. n stays 2 and 1 < 2, so
    // ok turns false even though neither is known void.
    if (g.nbdcoul(o, u) < r.n) r.ok = false;
    return r;
}

// No opponent presumed to hold a trump is void in u.
bool PersonneNeCoupe(const GameState& g, int u)
{
    // An opponent with no presumed trump cannot ruff, so only those with NPAMAX of at least 1 are
    // checked for a void.
    for (int p = 1; p <= 2; ++p)
        if (g.NPAMAX(g.iobs, p) >= 1 && g.nbmaxcoul(g.iobs, u, p) == 0) return false;
    return true;
}

} // namespace

// ---- The lead ----

void EntamePlusHaute3(GameState& g) { RemplaceSiCarte(g, MainPreneur(g).PlusHaute(Toutes())); }

// Leads a trump chosen by K, the number of trumps not held that must lie above it. The walk from
// trump 21 down keeps updating to each held trump and stops at the first one with at least K such
// trumps above it. K 0 gives his highest trump. K 21 can never be reached by the at most 20 trumps
// counted, so it ends on his lowest held trump from 2 up; trump 1 is never led here.
void EntameAtout3(GameState& g)
{
    const int o = g.iobs;
    const int maitres = g.NBMATOUT(o);
    // How many trumps out must lie above the one he leads.
    auto selonPorteur = [&](int p) {
        // A holder with no more trumps than the taker's masters gets K 0. Otherwise, when the
        // masters are fewer than the depth AtoutsSousAnnonce3 gives for his petit hint, K 21 makes
        // the lead low.
        if (g.NBMAX(o, p) <= maitres) return 0;
        return maitres < AtoutsSousAnnonce3(g, g.INIVPETITANNONCE(o, p)) ? 21 : 0;
    };
    int K = 0;
    // No hint anywhere: neither opponent announced the petit and IPAT of trump 1 is still 0.
    const bool sansIndice = g.IPETITANNONCE(o, 1) != 1 && g.IPAT(o, 1) == 0 && g.IPETITANNONCE(o, 2) != 1;
    // With no trump led yet or no hint, K is 2 without masters, else 6 when his trumps plus twice
    // his masters stay within 24 minus NAT, else 0. Example: 5 trumps, 2 masters, NAT 14: 9 <= 10
    // gives K 6.
    if (g.nbentameatout(o) == 0 || sansIndice) {
        if (maitres == 0)
            K = 2;
        else
            K = g.NBATOUT(o) + 2 * maitres <= 24 - g.NAT(o) ? 6 : 0;
    } else if (g.IPETITANNONCE(o, 1) == 1 || g.IPAT(o, 1) == -1) {
        // Trump 1 announced by opponent 1 or placed with him (IPAT -1); the next branch does the
        // same for opponent 2.
        K = selonPorteur(1);
    } else if (g.IPAT(o, 1) == -2 || g.IPETITANNONCE(o, 2) == 1) {
        K = selonPorteur(2);
    }

    i16 choix = 0;
    int dehors = 0;
    // Example with K 2: trumps 21 and 20 not held (dehors 2), 19 held: 19 is taken and, with 2 >=
    // 2, the walk stops there. An IAT above 1 counts as neither held nor out.
    for (int t = 21; t >= 2; --t) {
        if (g.IAT(o, t) == 1) {
            choix = static_cast<i16>(57 + t);
            if (dehors >= K) break;
        } else if (g.IAT(o, t) < 1) {
            ++dehors;
        }
    }
    Remplace(g, choix);
}

// Leads the first held trump, walking down from 21, at which his own count reaches his sure trumps
// and exceeds a nonzero count of trumps out. With fewer than two sure trumps, or no such trump, he
// leads the trump NBATOUT/2 (at least 1) from the bottom among those above the petit.
void EntameAtoutPlace3(GameState& g)
{
    const int o = g.iobs;
    const int surs = g.nbsuratout(o);
    // qui is 1 or 2 when only that opponent is presumed to have more than one trump, 3 for both, 0
    // for neither.
    const int qui = (g.NPAMAX(o, 1) > 1 ? 1 : 0) + (g.NPAMAX(o, 2) > 1 ? 2 : 0);
    if (surs > 1 && AucuneChoisie(g)) {
        int miens = 0, dehors = 0;
        // Example with two sure trumps: 21 out (dehors 1), 20 held (miens 1), 19 held (miens 2): 2
        // reaches 2 and beats 1, so 19 is led.
        for (int t = 21; t >= 2 && AucuneChoisie(g); --t) {
            const i16 lieu = g.IPAT(o, t);
            if (lieu == 1) {
                ++miens;
                if (miens >= surs && miens > dehors && dehors > 0) ChoisitSiAucune(g, static_cast<i16>(57 + t));
            } else if (qui == 1 || qui == 2) {
                // One opponent left with trumps: count his, and those he is
                // presumed not to hold as good as ours.
                if (lieu != 0) {
                    if (lieu == -qui) ++dehors;
                } else if (g.IPNAT(o, t) != qui) {
                    ++dehors;
                } else {
                    ++miens;
                }
            } else if (lieu == 0) {
                // With both or neither opponent holding trumps, only trumps of unknown place (IPAT
                // 0) count as out.
                ++dehors;
            }
        }
    }
    if (AucuneChoisie(g))
        ChoisitSiAucune(g, MainPreneur(g).NiemeDepuisBas(std::max(1, g.NBATOUT(o) / 2), CodesAuDessus(kPetit)));
}

// Two master trumps lead his highest card outright. Otherwise the first held trump, from 21 down,
// at which his count passes a nonzero count of unplaced trumps is led, with JoueAtoutMoyen3 as
// fallback; a card chosen before entry skips both. Example: 21 out, 20 held (1 against 1), 19 held
// (2 against 1): 19 is led.
void EntameHauteOuAtout3(GameState& g)
{
    const int o = g.iobs;
    if (g.NBMATOUT(o) >= 2) {
        RemplaceSiCarte(g, MainPreneur(g).PlusHaute(Toutes()));
        return;
    }
    int miens = 0, dehors = 0;
    for (int t = 21; t >= 2 && AucuneChoisie(g); --t) {
        if (g.IPAT(o, t) == 1) {
            ++miens;
            if (dehors < miens && dehors > 0) ChoisitSiAucune(g, static_cast<i16>(57 + t));
        } else if (g.IPAT(o, t) == 0) {
            ++dehors;
        }
    }
    if (AucuneChoisie(g)) JoueAtoutMoyen3(g);
}

void JoueMaitreLePlusBas3(GameState& g)
{
    // Counts NBMATOUT cards down from his highest card of any kind.
    RemplaceSiCarte(g, MainPreneur(g).NiemeDepuisHaut(g.NBMATOUT(g.iobs), Toutes()));
}

// Chooses the suit: the last suit held with no master, else the longest suit whose masters are
// fewer than h, the rounds its outstanding cards need to drop. With neither, OuvreCouleur3 in mode
// 0 decides.
void EntameLongue3(GameState& g)
{
    const int o = g.iobs;
    int a = 0;
    for (int u = 1; u <= 4; ++u)
        if (g.nbacoul(o, u) > 0 && g.nbmcoul(o, u) == 0) a = u;
    if (a == 0) {
        int longueur = 0;
        for (int u = 1; u <= 4; ++u) {
            const int maitres = g.nbmcoul(o, u), tenues = g.nbacoul(o, u);
            if (!(maitres > 0 && maitres < tenues)) continue;
            int part = 2;
            for (int p = 1; p <= 2; ++p)
                if (g.npcmax(o, u, p) == 0) --part;
            int h = 0;
            if (part > 0) {
                // h is the cards out, plus one when he lacks the Excuse, shared over the opponents
                // who may hold the suit and rounded up, then raised to each opponent's known
                // minimum. Example: 5 out, Excuse held, 2 holders: 5/2 = 2 and 4 < 5, so h is 3.
                const int d = g.nbdcoul(o, u) + (g.IAT(o, 0) <= 0 ? 1 : 0);
                h = d / part;
                if (part * h < g.nbdcoul(o, u)) ++h;
            }
            h = std::max<int>({h, g.nbmincoul(o, u, 1), g.nbmincoul(o, u, 2)});
            if (maitres < h && tenues > longueur) {
                a = u;
                longueur = tenues;
            }
        }
    }
    if (a == 0) {
        OuvreCouleur3(g, 0);
        return;
    }
    const Main main = MainPreneur(g);
    // A suit without masters leads its lowest card.
    if (g.nbmcoul(o, a) == 0) {
        RemplaceSiCarte(g, main.PlusBasse(DeCouleur(a)));
        return;
    }
    // Only for contracts up to 2 is the dog searched for a card of code 14 * a. Finding it, or
    // being unable to purge trumps, makes him lead his highest card of the suit; otherwise his
    // lowest.
    bool roiAuChien = false;
    if (g.icontrat <= 2)
        for (int i = 1; i <= 6; ++i)
            if (g.tchien(i) == 14 * a) roiAuChien = true;
    if (!PeutPurgerAtouts3(g) || roiAuChien)
        RemplaceSiCarte(g, main.PlusHaute(DeCouleur(a)));
    else
        RemplaceSiCarte(g, main.PlusBasse(DeCouleur(a)));
}

// Leads from a suit where he holds no master, in three passes of falling priority: the lowest card
// of such a suit that also has no sure card, then the highest card the Sous(2) filter leaves, then
// its highest card. With no such suit, he leads the lowest card of the suit with the most masters
// that is not all masters.
void EntamePetiteCarte3(GameState& g)
{
    const int o = g.iobs;
    const Main main = MainPreneur(g);
    auto sansMaitre = [&](int u) { return g.nbacoul(o, u) > 0 && g.nbmcoul(o, u) == 0; };
    // Each pass keeps the last suit that qualifies; the first pass that
    // finds a card ends it.
    auto passe = [&](auto qualifie, auto carte) {
        i16 choix = 0;
        for (int u = 1; u <= 4; ++u)
            if (qualifie(u)) {
                const i16 c = carte(u);
                if (c != 0) choix = c;
            }
        if (choix != 0) Remplace(g, choix);
        return choix != 0;
    };
    if (passe([&](int u) { return sansMaitre(u) && g.nbsurcoul(o, u) == 0; },
              [&](int u) { return main.PlusBasse(DeCouleur(u)); }))
        return;
    if (passe(sansMaitre, [&](int u) { return main.PlusHaute(DeCouleur(u).Sous(2)); })) return;
    if (passe(sansMaitre, [&](int u) { return main.PlusHaute(DeCouleur(u)); })) return;
    int meilleure = 0, maitres = 0;
    for (int u = 1; u <= 4; ++u) {
        // The count must rise strictly, so among suits with equal masters the earlier one is kept.
        if (g.nbacoul(o, u) > 0 && g.nbmcoul(o, u) != g.nbacoul(o, u) && g.nbmcoul(o, u) > maitres) {
            meilleure = u;
            maitres = g.nbmcoul(o, u);
        }
    }
    if (meilleure != 0) RemplaceSiCarte(g, main.PlusBasse(DeCouleur(meilleure)));
}

// A held suit with a master qualifies when every opponent either holds a card of it (nbmincoul
// above 0) or has no trump. Each qualifying suit overwrites with its highest card, so the last one
// from 1 to 4 is led; with none the choice is left as it was.
void EntameCoupeFranche3(GameState& g)
{
    const int o = g.iobs;
    for (int u = 1; u <= 4; ++u) {
        if (g.nbacoul(o, u) <= 0 || g.nbmcoul(o, u) <= 0) continue;
        bool sure = true;
        for (int p = 1; p <= 2; ++p)
            if (!(g.nbmincoul(o, u, p) > 0 || g.NBMAX(o, p) < 1)) sure = false;
        if (sure) RemplaceSiCarte(g, MainPreneur(g).PlusHaute(DeCouleur(u)));
    }
}

// With no master in the chosen suit he leads a low card or one under a gap. With masters, he plays
// high, middle or low by how many opponents with trumps still follow, how many cards are out and
// how many sure tricks he has elsewhere. Mode 0 may then overwrite with a card of a second suit.
void OuvreCouleur3(GameState& g, const i16& mode)
{
    const int o = g.iobs;
    const Main main = MainPreneur(g);

    // The suit: the longest against the cards out, the most led breaking ties.
    int b = 1, c = 0, d = 14;
    // The running best starts at 0 - 14, below any held suit's value, so the first held suit takes
    // b; b stays 1 when he holds no suit. A candidate's value adds its lead count but is compared
    // with the best's length minus cards out alone.
    for (int i = 1; i <= 4; ++i) {
        if (g.nbacoul(o, i) <= 0) continue;
        const int valeur = g.nbacoul(o, i) - g.nbdcoul(o, i) + g.nbentamecoul(o, i);
        if (valeur > c - d) {
            b = i;
            c = g.nbacoul(o, i);
            d = g.nbdcoul(o, i);
        } else if (valeur == c - d && g.nbmcoul(o, i) >= g.nbmcoul(o, b)) {
            b = i;
        }
    }

    if (g.nbmcoul(o, b) < 1) {
        // j counts ranks 11 to 14 he does not hold, k those he holds.
        int j = 0, k = 0;
        for (int r = 11; r <= 14; ++r) {
            if (g.ict(o, b, r) < 1) ++j;
            if (g.ict(o, b, r) == 1) ++k;
        }
        bool ok = PersonneNeCoupe(g, b);
        // With trumps still out, the suit also needs nbmaxcoulautre of at least 5 and nbmdcoul of
        // at most 2.
        ok = ok && (g.NBDATOUT(o) <= 0 || (g.nbmaxcoulautre(o, b) >= 5 && g.nbmdcoul(o, b) <= 2));
        i16 choix = 0;
        if (ok) {
            if (g.nbdcoul(o, b) <= 1 || g.ncmax(o, b, 0) <= 10 || g.nbsurcoul(o, b) <= 1 || g.ncouldessus(o, b) != 2 ||
                (2 * g.nbacoul(o, b) >= g.nbdcoul(o, b) && g.NBDATOUT(o) >= g.NBATOUT(o) / 2)) {
                const Genre petites = DeCouleur(b).Sous(1);
                // More than one honour held, or exactly one missing, plays the highest of the
                // Sous(1) cards; otherwise the lowest.
                choix = k > 1 || j == 1 ? main.PlusHaute(petites) : main.PlusBasse(petites);
            } else {
                // A card right under a gap of one card.
                int dehors = 0;
                bool vu = false;
                // vu marks that the rank just above was his, and dehors is never reset. So a card
                // qualifies when exactly one card out lies above it and the rank over it is held;
                // later matches overwrite. Example: 14 out, 13, 12 and 11 held: 12, then 11, so 11
                // is led.
                for (int r = 14; r >= 1; --r) {
                    const i16 lieu = g.ipct(o, b, r);
                    if (lieu < 1) {
                        ++dehors;
                        vu = false;
                    } else if (lieu == 1) {
                        if (dehors == 1 && vu) choix = static_cast<i16>(CodeCarte(b, r));
                        vu = true;
                    }
                }
            }
        }
        // A failed test, or no card found, leads the lowest card of b.
        if (choix == 0) choix = main.PlusBasse(DeCouleur(b));
        RemplaceSiCarte(g, choix);
        return;
    }

    const Suivent suivent = SuiventTous(g, b);
    i16 choix = 0;
    if (suivent.ok) {
        int f = g.nbsuratout(o);
        for (int u = 1; u <= 4; ++u)
            if (u != b) f += g.nbsurcoul(o, u);
        // S grades his sure tricks outside b against the tricks left. With ipli 3 the bounds are
        // 14 and 10: f 15 gives 0, f 12 gives 1, f 8 gives 2.
        const int S = f > (48 - 2 * g.ipli) / 3 ? 0 : f <= (24 - g.ipli) / 2 ? 2 : 1;
        bool Q = false;
        // True when some rank from 11 to 13 of b is not his.
        for (int r = 11; r <= 13; ++r)
            if (g.ict(o, b, r) < 1) Q = true;
        int C = 0;
        const int dehors = g.nbdcoul(o, b);
        // Both opponents with trumps still follow: the more cards out, the higher he plays; with
        // one or none out C stays 0.
        if (suivent.n == 2) {
            if (dehors > 3)
                C = 2;
            else if (dehors == 3)
                C = S != 0 || Q ? 2 : 1;
            else if (dehors == 2)
                C = S != 0 || Q ? 1 : 0;
        } else {
            C = 2;
            // With fewer opponents holding trumps, the last player with NAMAX above 0 decides: C 2
            // when his minimum plus maximum in b reach 2, else 1.
            for (int p = 1; p <= 2; ++p)
                if (g.NAMAX(o, p) > 0) C = (g.nbmincoul(o, b, p) + g.nbmaxcoul(o, b, p)) / 2 > 0 ? 2 : 1;
        }
        if (C == 2) {
            choix = main.PlusHaute(DeCouleur(b));
        } else if (C == 1) {
            // C 1 counts his masters down from his top card of b.
            choix = main.NiemeDepuisHaut(g.nbmcoul(o, b), DeCouleur(b));
        } else {
            // C 0 keeps the lowest of his top nbmcoul cards worth under 2 by ptcarte, else the
            // lowest card of b.
            for (int n = 1; n <= g.nbmcoul(o, b); ++n) {
                const i16 carte = main.NiemeDepuisHaut(n, DeCouleur(b));
                if (carte != 0 && g.ptcarte(carte) < 2) choix = carte;
            }
            if (choix == 0) choix = main.PlusBasse(DeCouleur(b));
        }
    } else {
        choix = main.PlusBasse(DeCouleur(b));
    }
    RemplaceSiCarte(g, choix);

    // A high card of a suit an opponent may ruff: rather open a second suit.
    if (mode != 0 || suivent.ok || choix == 0 || g.ptcarte(choix) <= 1) return;
    // The second suit is picked on length minus cards out alone, a strictly larger master count
    // breaking ties; the zero check lets the first candidate in.
    int a = 0, gg = 0, h = 14;
    for (int j = 1; j <= 4; ++j) {
        if (j == b || g.nbacoul(o, j) <= 0) continue;
        const int valeur = g.nbacoul(o, j) - g.nbdcoul(o, j);
        if (a == 0 || valeur > gg - h) {
            a = j;
            gg = g.nbacoul(o, j);
            h = g.nbdcoul(o, j);
        } else if (valeur == gg - h && g.nbmcoul(o, j) > g.nbmcoul(o, a)) {
            a = j;
        }
    }
    if (a == 0) return;
    i16 second = 0;
    // Without masters he plays high under the Sous(1) filter only on the same ruff conditions as
    // for b. With masters he plays high when all opponents with trumps still follow and they
    // number fewer than nbmaxcoulautre; otherwise low.
    if (g.nbmcoul(o, a) < 1) {
        if (PersonneNeCoupe(g, a) && g.nbmaxcoulautre(o, a) > 4 && g.nbmdcoul(o, a) < 3)
            second = main.PlusHaute(DeCouleur(a).Sous(1));
    } else {
        const Suivent s2 = SuiventTous(g, a);
        if (s2.ok && s2.n < g.nbmaxcoulautre(o, a)) second = main.PlusHaute(DeCouleur(a));
    }
    if (second == 0) second = main.PlusBasse(DeCouleur(a));
    RemplaceSiCarte(g, second);
}

void JoueHauteHorsAtout3(GameState& g)
{
    // His highest card outside trumps; the second call supplies his highest card of all only when
    // the first found none.
    ChoisitSiAucune(g, MainPreneur(g).PlusHaute(HorsAtout()));
    ChoisitSiAucune(g, MainPreneur(g).PlusHaute(Toutes()));
}

// ---- The follow ----

void JoueExcuse3(GameState& g) { Remplace(g, kExcuse); }

void JouePetit3(GameState& g) { Remplace(g, kPetit); }

void JouePlusHaute3(GameState& g) { ChoisitSiAucune(g, MainPreneur(g).PlusHaute(Toutes())); }

// With no suit set, Demandee is empty and no card is chosen.
void JoueBasseDemandee3(GameState& g) { ChoisitSiAucune(g, MainPreneur(g).PlusBasse(Demandee(g))); }

void JoueHauteDemandee3(GameState& g) { RemplaceSiCarte(g, MainPreneur(g).PlusHaute(Demandee(g))); }

void CoupeJuste3(GameState& g) { ChoisitSiAucune(g, MainPreneur(g).PlusBasse(AtoutsAuDessus(g.irangmaitre))); }

// Only codes above kPetit qualify, so the lowest trump other than the petit is played and the
// petit stays in hand.
void JoueAtoutSurPetit3(GameState& g) { ChoisitSiAucune(g, MainPreneur(g).PlusBasse(CodesAuDessus(kPetit))); }

void CoupeAuDessus3(GameState& g)
{
    int barre = g.irangmaitre;
    // Second in the trick he must also clear NPAMAX of player 1. Example: best trump 8, NPAMAX 15:
    // the lowest trump above 15.
    if (PlaceDansPli3(g) == Place3::Second) barre = std::max<int>(barre, g.NPAMAX(g.iobs, 1));
    ChoisitSiAucune(g, MainPreneur(g).PlusBasse(AtoutsAuDessus(barre)));
}

void SurcoupeDeuxieme3(GameState& g)
{
    const Main main = MainPreneur(g);
    const Genre gagnants = AtoutsAuDessus(g.irangmaitre);
    // The third lowest winning trump, or his highest winner when he has fewer than three. Example:
    // winners 12, 14, 17 and 20 give 17.
    const int n = std::min(main.Compte(gagnants), 3);
    if (n > 0) ChoisitSiAucune(g, main.NiemeDepuisBas(n, gagnants));
}

void CoupeSelonPosition3(GameState& g)
{
    const Main main = MainPreneur(g);
    // The trumps that beat the best one, and the Excuse before any trump.
    const Genre gagnants = CodesAuDessus(56 + g.irangmaitre);
    const int k = main.Compte(gagnants);
    if (k == 0) return;
    // Last, the k-th from the top is his lowest winner; earlier, k / 2 + 1 from the top. Example:
    // k 5 gives the third highest, k 1 the only one.
    const int cible = PlaceDansPli3(g) == Place3::Dernier ? k : k / 2 + 1;
    RemplaceSiCarte(g, main.NiemeDepuisHaut(cible, gagnants));
}

void JoueAtoutMoyen3(GameState& g)
{
    const int o = g.iobs;
    const Main main = MainPreneur(g);
    // With a single trump the middle one is that trump.
    const int h = std::max(1, g.NBATOUT(o) / 2);
    // Example: 7 trumps give h 3, the third highest code above the Excuse.
    ChoisitSiAucune(g, main.NiemeDepuisHaut(h, CodesAuDessus(kExcuse)));
    // Holding the petit with two trumps, his highest trump overwrites any choice, earlier ones
    // included.
    if (TientCarte(g, 1) && g.NBATOUT(o) == 2) RemplaceSiCarte(g, main.PlusHaute(CodesAuDessus(kExcuse)));
}

void JoueBasAtout3(GameState& g)
{
    const int o = g.iobs;
    const int maitres = g.NBMATOUT(o);
    // When his masters outnumber the trumps out and his sure cards reach nbreste(o, 0) minus 2,
    // his highest card overwrites. Otherwise the lowest trump over the petit, and the petit itself
    // only when he holds both Excuse and petit and nothing else was found.
    if (maitres > g.NBDATOUT(o) && maitres > 0 && SommeSures3(g) >= g.nbreste(o, 0) - 2) EntamePlusHaute3(g);
    ChoisitSiAucune(g, MainPreneur(g).PlusBasse(CodesAuDessus(kPetit)));
    if (AucuneChoisie(g) && TientCarte(g, 0) && TientCarte(g, 1)) ChoisitSiAucune(g, kPetit);
}

void FournitSousTrou3(GameState& g)
{
    const int o = g.iobs, s = g.icouldemandee;
    if (!CouleurSimple(s)) return;
    const Main main = MainPreneur(g);
    // The lowest card with exactly one card out above it.
    int dehors = 0;
    // Each held rank with exactly one card out above it overwrites, so the lowest of them is
    // played. Example: 14 out, 13 and 12 held, 11 out: 13, then 12, and 12 stays.
    for (int r = 14; r >= 1; --r) {
        const i16 lieu = g.ipct(o, s, r);
        if (lieu < 1)
            ++dehors;
        else if (lieu == 1 && dehors == 1)
            Remplace(g, static_cast<i16>(CodeCarte(s, r)));
    }
    // Fallbacks: the lowest winner the Sous(2) filter leaves, then his lowest card of the suit.
    if (AucuneChoisie(g)) RemplaceSiCarte(g, main.PlusBasse(DemandeeGagnante(g).Sous(2)));
    if (AucuneChoisie(g)) RemplaceSiCarte(g, main.PlusBasse(Demandee(g)));
}

void FournitPetiteGagnante3(GameState& g)
{
    // Last to play, his highest card of the suit. Earlier, the highest winner under the Sous(1)
    // filter, else his lowest card of the suit.
    if (PlaceDansPli3(g) == Place3::Dernier) {
        JoueHauteDemandee3(g);
        return;
    }
    RemplaceSiCarte(g, MainPreneur(g).PlusHaute(DemandeeGagnante(g).Sous(1)));
    if (AucuneChoisie(g)) JoueBasseDemandee3(g);
}

void CoupeFenetre3(GameState& g, const i16& fenetre)
{
    const int o = g.iobs;
    const Main main = MainPreneur(g);
    // The ceiling is NAMAX at row 0, one lower for fenetre 1.
    const int haut = g.NAMAX(o, 0) - (fenetre == 1 ? 1 : 0);
    // The bar is the best card's rank when a trump leads the trick, else 0.
    const int bas = g.icoulmaitre == Atout ? g.irangmaitre : 0;
    int suivant = 0;
    // Second in the trick, when player 1 is presumed void in the suit led but holds trumps, the
    // floor of the first pass rises to his presumed top trump.
    if (PlaceDansPli3(g) == Place3::Second && ParCouleur(g.nbmaxcoul, o, g.icouldemandee, 1) == 0 &&
        g.NPAMAX(o, 1) > 0)
        suivant = g.NPAMAX(o, 1);
    // Trump t has code 57 + t, so AtoutsEntre(57 + x, haut) holds trumps x + 1 to haut. Passes:
    // lowest in that window, highest above the bar up to the ceiling, highest above the bar with
    // no ceiling. Example: bar 8, player 1's top 14, ceiling 20: lowest from 15 to 20, else
    // highest from 9 to 20, else highest above 8.
    ChoisitSiAucune(g, main.PlusBasse(AtoutsEntre(57 + std::max(bas, suivant), haut)));
    ChoisitSiAucune(g, main.PlusHaute(AtoutsEntre(57 + bas, haut)));
    ChoisitSiAucune(g, main.PlusHaute(AtoutsAuDessus(bas)));
}

void FournitCouleurPreneur3(GameState& g)
{
    const int o = g.iobs, s = g.icouldemandee;
    if (!CouleurSimple(s)) return;
    const Main main = MainPreneur(g);
    const Genre gagnantes = DemandeeGagnante(g);
    // n counts the honours 11 to 14 he holds, m his masters in the suit.
    int n = 0;
    for (int r = 11; r <= 14; ++r)
        if (g.ict(o, s, r) == 1) ++n;
    const int m = g.nbmcoul(o, s);
    const bool dernier = PlaceDansPli3(g) == Place3::Dernier;

    // Honours beyond his masters: last, or after a signal in the suit by either player, the winner
    // m + 1 from his top if nothing is chosen yet; otherwise the highest winner under the Sous(1)
    // filter.
    if (n > m) {
        if (dernier || g.isignalcoul(o, s, 1) == 1 || g.isignalcoul(o, s, 2) == 1)
            ChoisitSiAucune(g, main.NiemeDepuisHaut(m + 1, gagnantes));
        else
            RemplaceSiCarte(g, main.PlusHaute(gagnantes.Sous(1)));
    } else if (dernier) {
        // Last with a singleton and the Excuse, the Excuse is played and the final fallback is
        // skipped.
        if (g.nbacoul(o, s) == 1 && TientCarte(g, 0)) {
            JoueExcuse3(g);
            return;
        }
        if (main.Compte(gagnantes) > m) RemplaceSiCarte(g, main.PlusBasse(gagnantes));
    } else if (g.nbacoul(o, s) == m) {
        if (TientCarte(g, 0)) {
            JoueExcuse3(g);
            return;
        }
        // icartchoisie is cleared so that ChoisitSiAucune, which keeps an existing choice, can
        // store the lowest card.
        g.icartchoisie = 0;
        ChoisitSiAucune(g, main.PlusBasse(Demandee(g)));
    } else {
        const i16 petite = main.PlusHaute(gagnantes.Sous(1));
        RemplaceSiCarte(g, petite);
        const int c = main.Compte(gagnantes);
        // The cheap winner stands only when his winners differ in number from his masters, exceed
        // his honours and one was found; otherwise the lowest card of the suit replaces it.
        if (!(c != m && c > n && petite != 0)) {
            g.icartchoisie = 0;
            ChoisitSiAucune(g, main.PlusBasse(Demandee(g)));
        }
    }
    if (AucuneChoisie(g)) RemplaceSiCarte(g, main.PlusBasse(Demandee(g)));
}

void DefausseSansHonneur3(GameState& g)
{
    const int o = g.iobs;
    auto couleur = [&](i16 c) { return static_cast<int>(g.tcouleur(c)); };
    // Each try keeps an earlier choice, so the first try to find a card decides. Codes below
    // kExcuse leave out the Excuse and every code above it, trumps included.
    auto essaie = [&](auto accepte) {
        ChoisitSiAucune(g, PlusBasseSi(g, [&](i16 c) { return c < kExcuse && accepte(c); }));
    };
    // First a suit with no master and no sure card, then a suit that is not all masters.
    essaie([&](i16 c) { return g.nbmcoul(o, couleur(c)) == 0 && g.nbsurcoul(o, couleur(c)) == 0; });
    essaie([&](i16 c) { return g.nbmcoul(o, couleur(c)) != g.nbacoul(o, couleur(c)); });
    // Then, for v from 1 to 5, a card worth less than v or of a suit where player irelmaitre holds
    // none, then one worth less than v or of a suit with no card out.
    for (int v = 1; v <= 5; ++v) {
        essaie([&](i16 c) { return g.ptcarte(c) < v || g.nbmaxcoul(o, couleur(c), g.irelmaitre) < 1; });
        essaie([&](i16 c) { return g.ptcarte(c) < v || g.nbdcoul(o, couleur(c)) == 0; });
    }
}

void DefausseMoinsChere3(GameState& g)
{
    // Sous is tried with 2.5, 3.5, 4.5 and lastly 99; the first value that yields a card stands.
    for (float v : {2.5f, 3.5f, 4.5f, 99.0f}) ChoisitSiAucune(g, MainPreneur(g).PlusBasse(Toutes().Sous(v)));
}

} // namespace belvorix
