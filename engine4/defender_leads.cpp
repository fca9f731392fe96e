// The defenders' trump leads, weak-suit lead, default lead and side-suit
// lead.
#include <algorithm>

#include "engine4/defender.h"
#include "engine4/defender_detail.h"
#include "engine4/predicates.h"

namespace belvorix {

using namespace defense;

namespace {



// Card code 0 is what the hand lookups here return when nothing matches (carteBasse below tests c
// != 0 the same way), so only a card actually found is passed on to Remplace.
void RemplaceSiCarte(GameState& g, i16 carte)
{
    if (carte != 0) Remplace(g, carte);
}

// The observer's lowest and highest card under the filter AtoutsAuDessus(1); trump i has card code
// 57 + i, so the 21 is code 78.
i16 PlusBasseAtout(const GameState& g) { return MainDuJoueur(g).PlusBasse(AtoutsAuDessus(1)); }
i16 PlusHauteAtout(const GameState& g) { return MainDuJoueur(g).PlusHaute(AtoutsAuDessus(1)); }

// Walks the trumps from the 21 down, setting his own and those the taker
// cannot hold against those the taker holds or may hold; leads his trump
// once his side is ahead (and, to relaunch, once the taker is in the count).
void CompteAtouts(GameState& g, bool relance)
{
    // O counts the trumps on the defence's side of the count, P those the taker holds or may hold.
    const int o = g.iobs, t = T(g);
    // The walk runs only when g.nbsuratout(o) is at least 2 and no card has been chosen yet.
    if (g.nbsuratout(o) <= 1 || !AucuneChoisie(g)) return;
    int O = 0, P = 0;
    // The loop stops at the trump 2 and as soon as a card is chosen. For example, with the 21 and
    // 20 in hand and relance false, i = 21 gives O = 1 > P = 0 and code 78 is chosen. With relance
    // true that first step chooses nothing because P is 0. If the 21 sits with the taker and the
    // 20 and 19 are in hand, P = 1, the 20 ties O = 1, and the 19 makes O = 2 > 1, so code 76 is
    // chosen.
    for (int i = 21; i >= 2 && AucuneChoisie(g); --i) {
        const i16 lieu = g.IPAT(o, i);
        if (lieu == 1) {
            ++O;
            if (O > P && (!relance || P > 0)) ChoisitSiAucune(g, static_cast<i16>(57 + i));
        } else if (lieu == 0) {
            // An unplaced trump counts for the defence only when Exclu rules the taker out of
            // holding it; otherwise it counts against.
            if (Exclu(g.IPNAT(o, i), t))
                ++O;
            else
                ++P;
        } else if (lieu == -t) {
            ++P;
        }
    }
}

// The trump over the petit at half his trump count from the top.
void RegleMoitie(GameState& g)
{
    // Integer half of the trump count, raised to at least 1 so a single trump still names a card.
    // For example, 7 trumps give the 3rd from the top above the petit.
    const int n = g.NBATOUT(g.iobs) / 2;
    ChoisitSiAucune(g, MainDuJoueur(g).NiemeDepuisHaut(std::max(n, 1), AtoutsAuDessus(1)));
}

} // namespace

// ---- Trump and weak-suit leads ----

void EntameAtoutCodes4(GameState& g)
{
    // The count walk has first claim; the seat rules below act only if it chose nothing.
    CompteAtouts(g, false);
    if (!AucuneChoisie(g)) return;
    bool bas;
    // T(g) is the taker's seat. The low trump is led when the seats that play after, as the cases
    // read them, still show trumps by NBMAX; any seat other than 1 to 3 leads nothing here.
    switch (T(g)) {
    case 1: bas = NBMAX(g, 2) > 0 || NBMAX(g, 3) > 0; break;
    case 2: bas = NBMAX(g, 3) > 0; break;
    case 3: bas = NBMAX(g, 1) > 0 && NBMAX(g, 2) > 0; break;
    default: return;
    }
    if (bas)
        ChoisitSiAucune(g, PlusBasseAtout(g));
    else
        RegleMoitie(g);
}

void RelanceAtout4(GameState& g)
{
    const int o = g.iobs, s = g.icouldemandee;
    // In relance mode the count leads a trump only once the taker has shown at least one trump
    // above the observer's.
    CompteAtouts(g, true);
    if (AucuneChoisie(g)) {
        // Codes below Atout are the four suits, so this is true only when a side suit was led.
        const bool couleurDemandee = s < Atout;
        if (T(g) == 1) {
            if (g.iposition == 2 && couleurDemandee) {
                // With the taker in seat 1 and the observer second, the half rule applies when
                // seat 2 holds at least as many trumps as the taker and has no known minimum in
                // the led suit; otherwise the top trump is led.
                if (NBMAX(g, 2) >= NBMAX(g, 1) && ParCouleur(g.nbmincoul, o, s, 2) <= 0)
                    RegleMoitie(g);
                else
                    ChoisitSiAucune(g, PlusHauteAtout(g));
            } else if (g.iposition == 3) {
                ChoisitSiAucune(g, PlusHauteAtout(g));
            } else {
                RegleMoitie(g);
            }
        } else if (T(g) == 2) {
            if (g.iposition == 2 && couleurDemandee) {
                if (ParCouleur(g.nbmincoul, o, s, 1) >= 1 || NBMAX(g, 1) <= 0)
                    RegleMoitie(g);
                else
                    ChoisitSiAucune(g, PlusHauteAtout(g));
            } else {
                RegleMoitie(g);
            }
        }
    }
    // Final fallback to the lowest trump, reached on every path through this function.
    ChoisitSiAucune(g, PlusBasseAtout(g));
}

void EntameCouleurFaible4(GameState& g)
{
    const int o = g.iobs, t = T(g), p1 = P1(g), p2 = P2(g);
    // A suit the observer holds without a single master card.
    auto sansMaitre = [&](int s) { return g.nbacoul(o, s) > 0 && g.nbmcoul(o, s) == 0; };
    if (AucuneChoisie(g)) {
        // The taker is void: the suit with the fewest cards out above his top.
        int barre = 14, choisie = 0;
        // barre starts at 14, above any suit count, so the first taker-void suit qualifies. The
        // strict < keeps the earliest suit when counts are equal.
        for (int s = 1; s <= 4; ++s)
            if (sansMaitre(s) && g.nbmaxcoul(o, s, t) == 0 && g.nbmdcoul(o, s) < barre) {
                barre = g.nbmdcoul(o, s);
                choisie = s;
            }
        if (choisie != 0) RemplaceSiCarte(g, PlusHauteDe(g, choisie));
    }
    if (AucuneChoisie(g))
        for (int s = 1; s <= 4; ++s) {
            const int haut = g.ncmax(o, s, t);
            // A partner's top card in the suit reaches the taker's top, so the lead can win for
            // the defence.
            const bool partenaireTient = g.ncmax(o, s, p1) >= haut || g.ncmax(o, s, p2) >= haut;
            const bool signale = g.isignalcoul(o, s, p1) == 1 || g.isignalcoul(o, s, p2) == 1;
            // With ioption2 set, the suit must also have been signalled by a partner.
            if (sansMaitre(s) && partenaireTient && (g.ioption2 == 0 || signale)) RemplaceSiCarte(g, PlusHauteDe(g, s));
        }
    if (AucuneChoisie(g))
        for (int s = 1; s <= 4; ++s)
            if (sansMaitre(s) && g.nbmaxcoul(o, s, t) > 0 && g.nbmdcoul(o, s) > 1) RemplaceSiCarte(g, PlusBasseDe(g, s));
}

// ---- Default lead ----

void EntameParDefaut4(GameState& g, const i16& mode)
{
    const int o = g.iobs, t = T(g), p1 = P1(g), p2 = P2(g);
    auto maxcoul = [&](int p, int s) { return static_cast<int>(g.nbmaxcoul(o, s, p)); };
    auto pcmax = [&](int p, int s) { return static_cast<int>(g.npcmax(o, s, p)); };
    auto pcmin = [&](int p, int s) { return static_cast<int>(g.npcmin(o, s, p)); };
    auto tenue = [&](int s) { return g.nbacoul(o, s) > 0; };
    auto preneurVide = [&](int s) { return maxcoul(t, s) < 1; };
    // A rule: every suit that qualifies replaces the card of an earlier one.
    auto regle = [&](auto qualifie, auto carteDe) {
        for (int s = 1; s <= 4; ++s)
            if (qualifie(s)) RemplaceSiCarte(g, carteDe(s));
    };
    auto basse = [&](int s) { return PlusBasseDe(g, s); };

    // The taker still holds trumps, so his void suits are ruffs. The three rules that follow
    // loosen in turn: both partners follow; then either partner follows; then at least one partner
    // with a low card and a known top.
    if (NBMAX(g, t) > 0) {
        auto base = [&](int s) { return preneurVide(s) && tenue(s) && g.ncmin(o, s, 0) < 12; };
        // A partner's known top is at least 0 and his known bottom is below the 12.
        auto bas = [&](int p, int s) { return pcmax(p, s) >= 0 && pcmin(p, s) < 12; };
        // A low card the partners can follow, short of the taker's ruff.
        regle([&](int s) { return base(s) && maxcoul(p1, s) > 0 && maxcoul(p2, s) > 0 && bas(p1, s) && bas(p2, s); },
              basse);
        if (AucuneChoisie(g))
            regle([&](int s) {
                return base(s) && (maxcoul(p1, s) > 0 || maxcoul(p2, s) > 0) && bas(p1, s) && bas(p2, s);
            }, basse);
        if (AucuneChoisie(g))
            regle([&](int s) {
                return base(s) && maxcoul(p1, s) + maxcoul(p2, s) > 0 &&
                       ((pcmin(p1, s) < 12 && pcmax(p1, s) > 0) || (pcmin(p2, s) < 12 && pcmax(p2, s) > 0));
            }, basse);

        // A suit led once by a partner that the taker has not shown he holds.
        auto rejoue = [&](int s) {
            // A two-card suit with no master and exactly one card above ends this replay test.
            const bool faible = g.nbacoul(o, s) == 2 && g.nbmcoul(o, s) == 0 && g.nbsurcoul(o, s) == 1;
            auto suit = [&](int p) { return maxcoul(p, s) == 0 || (pcmin(p, s) < 12 && pcmax(p, s) >= 0); };
            // The last clause fails only when the taker's known top beats both partners' tops.
            return tenue(s) && g.nbentamecoul(o, s) == 1 && g.nbentamepreneur(o, s) == 0 && !faible && suit(p1) &&
                   suit(p2) && (!(pcmax(t, s) > pcmax(p2, s)) || !(pcmax(t, s) > pcmax(p1, s)));
        };
        auto signale = [&](int s) {
            return g.isignalcoul(o, s, p1) == 1 || g.isignalcoul(o, s, p2) == 1 || g.isignalcoul(o, s, 0) == 1;
        };
        // The default lead treats contracts up to Garde as small. The side-suit lead below tests
        // against GardeSans.
        const bool petitContrat = g.icontrat <= Garde;
        if (AucuneChoisie(g))
            regle([&](int s) {
                const int der = g.idercoul(o, s, t);
                // der 0 and der 14 are the only taker's-last-card values that allow a replay; 14
                // also needs a signal from a partner or the observer.
                return rejoue(s) && (der == 0 || (der == 14 && signale(s)));
            }, [&](int s) {
                if (g.nbmcoul(o, s) == 0 || petitContrat) return MainDuJoueur(g).PlusHaute(DeCouleur(s).Sous(1));
                return PlusHauteDe(g, s);
            });
        if (AucuneChoisie(g)) {
            // The replay with a signal is tried only once more than two suits have been led.
            int entamees = 0;
            for (int s = 1; s <= 4; ++s)
                if (g.nbentamecoul(o, s) >= 1) ++entamees;
            if (entamees > 2)
                regle([&](int s) { return rejoue(s) && signale(s) && g.idercoul(o, s, t) < 11; },
                      [&](int s) { return g.nbmcoul(o, s) == 0 || petitContrat ? PlusBasseDe(g, s) : PlusHauteDe(g, s); });
        }
        // Mode 1 adds the taker's void suits, those without masters first, then those with
        // masters, each led low.
        if (AucuneChoisie(g) && mode == 1) {
            regle([&](int s) { return preneurVide(s) && tenue(s) && g.nbmcoul(o, s) == 0; }, basse);
            if (AucuneChoisie(g)) regle([&](int s) { return preneurVide(s) && tenue(s) && g.nbmcoul(o, s) > 0; }, basse);
        }
        if (AucuneChoisie(g)) EntameCouleur4(g, 0);
        return;
    }

    // The taker has no trump left: lead his void suits for the partners.
    regle([&](int s) {
        return preneurVide(s) && tenue(s) &&
               (NBMAX(g, p2) < 1 || (maxcoul(p2, s) > 0 && NBMAX(g, p1) < 1) || maxcoul(p1, s) > 0);
    }, [&](int s) {
        const int n = g.nbacoul(o, s);
        // The low card is led when the observer has no master and both partners hold fewer cards
        // than his n. For example, n = 3 against partner counts 2 and 1 leads low.
        if (g.nbmcoul(o, s) == 0 && maxcoul(p1, s) < n && maxcoul(p2, s) < n) return PlusBasseDe(g, s);
        return PlusHauteDe(g, s);
    });
    if (!AucuneChoisie(g)) return;
    // Holding trumps, the observer may still lead any held suit the taker is void in, low.
    if (g.NBATOUT(o) > 0) regle([&](int s) { return preneurVide(s) && tenue(s); }, basse);
    if (AucuneChoisie(g)) EntameCouleur4(g, 0);
}

// ---- Side-suit lead ----

void EntameCouleur4(GameState& g, const i16& mode)
{
    const int o = g.iobs, t = T(g), p1 = P1(g), p2 = P2(g);
    // The side-suit lead counts every contract below GardeSans as small.
    const bool petitContrat = g.icontrat < GardeSans;
    auto entamee = [&](int s) { return g.nbentamecoul(o, s) >= 1; };
    auto roiChezPreneur = [&](int s) { return g.ict(o, s, 14) == -t; };
    auto preneurTient = [&](int s) { return g.ncmax(o, s, t) > 0; };

    // How many suits look like the taker's, and how many he already trumps.
    int nbcoulpreneur = 0, nbcoulcoupees = 0;
    for (int s = 1; s <= 4; ++s) {
        // An unled suit counts as the taker's only when his king there is known. A led suit counts
        // when he still shows cards in it. A suit he no longer holds counts as trumped, and also
        // as his if he led it himself.
        if (!entamee(s)) {
            if (roiChezPreneur(s)) ++nbcoulpreneur;
        } else if (preneurTient(s)) {
            ++nbcoulpreneur;
        } else {
            ++nbcoulcoupees;
            if (g.nbentamepreneur(o, s) > 0) ++nbcoulpreneur;
        }
    }

    // How likely the taker is to trump each suit: 0 he follows, 2 he trumps.
    int trisquecoupe[5] = {};
    for (int s = 1; s <= 4; ++s) {
        const bool neuf = g.nbentamepreneur(o, s) == 0;
        int r = 0;
        if (!entamee(s)) {
            // For example, an unled suit with no trumped suits, a small contract and two suits
            // judged the taker's gets risk 2.
            if (nbcoulcoupees <= 1) {
                if (petitContrat)
                    r = nbcoulpreneur <= 1 ? 1 : 2;
                else
                    r = nbcoulpreneur <= 1 ? 0 : 1;
            } else if (nbcoulcoupees == 2) {
                r = g.icontrat == Prise && nbcoulpreneur != 0 ? 1 : 0;
            }
        } else if (preneurTient(s)) {
            switch (nbcoulcoupees) {
            case 0:
                if (!petitContrat)
                    r = nbcoulpreneur == 3 ? 1 : 0;
                else if (nbcoulpreneur == 1)
                    r = neuf ? 1 : 0;
                else
                    r = neuf ? 2 : 0;
                break;
            case 1:
                if (nbcoulpreneur == 0)
                    r = neuf ? 1 : 0;
                else
                    r = neuf ? 2 : 0;
                break;
            case 2: r = neuf ? 1 : 0; break;
            default: r = 0;
            }
        } else {
            r = 2;
        }
        // The overrides apply in this order: a taker whose last card there was ranked 11 to 13
        // gets risk 1, a known king with the taker makes it 0, and in big contracts a led suit he
        // still holds drops from 2 to 1.
        if (entamee(s) && preneurTient(s)) {
            const int der = g.idercoul(o, s, t);
            if (der == 11 || der == 12 || der == 13) r = 1;
        }
        if (roiChezPreneur(s)) r = 0;
        if (entamee(s) && r == 2 && !petitContrat && preneurTient(s)) r = 1;
        trisquecoupe[s] = r;
    }

    // The dog, counted against the length of each suit.
    int chien[5] = {}, roisAuChien[5] = {};
    for (int i = 1; i <= 6; ++i) {
        const i16 c = g.tchien(i);
        // Only codes from 1 up to below kExcuse are counted as suit cards of the dog.
        if (c < 1 || c >= kExcuse) continue;
        const int s = g.tcouleur(c);
        ++chien[s];
        // Dog cards worth more than 4 by ptcarte bar their suit in sansRoiAuChien.
        if (g.ptcarte(c) > 4) ++roisAuChien[s];
    }
    // choisie and meilleure are shared by every plusLongue pass. Each later pass runs only while
    // choisie is still 0, so a pass that finds nothing leaves meilleure at -6. That is below any
    // held suit's margin: one card less six dog cards gives -5.
    int choisie = 0, meilleure = -6;
    auto marge = [&](int s, bool chienCompte) { return g.nbacoul(o, s) - (chienCompte ? chien[s] : 0); };
    // The longest qualifying suit once the dog's cards are set against it;
    // with the tie-break, equal length goes to as many masters or more.
    auto plusLongue = [&](auto qualifie, bool departage, bool chienCompte = true) {
        for (int s = 1; s <= 4; ++s) {
            if (!qualifie(s)) continue;
            const int m = marge(s, chienCompte);
            if (m > meilleure ||
                (departage && choisie != 0 && m == meilleure && g.nbmcoul(o, s) >= g.nbmcoul(o, choisie))) {
                meilleure = m;
                choisie = s;
            }
        }
    };
    auto neufTenue = [&](int s) { return g.nbentamecoul(o, s) == 0 && g.nbacoul(o, s) > 0; };
    auto sansRoiAuChien = [&](int s) { return roisAuChien[s] == 0; };
    // Under ioption2 1 or 2 the rank given must be below 6. Option 0 accepts any rank, and any
    // other option value rejects the suit.
    auto basOption = [&](int bas) { return ((g.ioption2 == 1 || g.ioption2 == 2) && bas < 6) || g.ioption2 == 0; };
    // True when the taker is first in tordrejeu.
    const bool preneurApres = g.ipreneur == g.tordrejeu(1);
    auto longueSansMaitre = [&](int s) {
        return sansRoiAuChien(s) && chien[s] < 3 && g.nbmcoul(o, s) == 0 && g.nbsurcoul(o, s) > 0;
    };

    if (petitContrat) {
        plusLongue([&](int s) {
            return neufTenue(s) && longueSansMaitre(s) && g.nbacoul(o, s) > 3 && g.ncouldessus(o, s) == 2 &&
                   basOption(g.ncmin(o, s, 0));
        }, false);
        if (choisie == 0)
            plusLongue([&](int s) {
                return neufTenue(s) && longueSansMaitre(s) && g.nbacoul(o, s) > 5 && g.ncouldessus(o, s) > 2;
            }, false);
        if (choisie == 0)
            plusLongue([&](int s) {
                return neufTenue(s) && sansRoiAuChien(s) && chien[s] < 3 && !preneurApres && g.nbmcoul(o, s) > 0 &&
                       g.nbacoul(o, s) > 3 && basOption(g.ncmin(o, s, 0));
            }, false);
        if (choisie == 0)
            plusLongue([&](int s) { return neufTenue(s) && sansRoiAuChien(s); }, t != 3);
    } else {
        plusLongue([&](int s) {
            return neufTenue(s) && longueSansMaitre(s) && g.nbacoul(o, s) > 3 && g.ncouldessus(o, s) == 2 &&
                   basOption(g.ncmax(o, s, 0));
        }, false);
        if (choisie == 0)
            plusLongue([&](int s) {
                return neufTenue(s) && longueSansMaitre(s) && g.nbacoul(o, s) > 5 && g.ncouldessus(o, s) > 2;
            }, false);
        if (choisie == 0)
            plusLongue([&](int s) {
                return neufTenue(s) && chien[s] < 3 && !preneurApres && g.nbmcoul(o, s) > 1 && g.nbacoul(o, s) > 3;
            }, false);
        if (choisie == 0)
            plusLongue([&](int s) {
                return neufTenue(s) && chien[s] < 3 && !preneurApres && g.nbmcoul(o, s) > 0 && g.nbacoul(o, s) > 3;
            }, false);
        if (choisie == 0) plusLongue([&](int s) { return neufTenue(s) && sansRoiAuChien(s); }, true);
    }
    if (choisie == 0 && mode == 1)
        for (int s = 1; s <= 4; ++s)
            if (neufTenue(s)) choisie = s;
    if (choisie == 0) {
        auto pcmax = [&](int p, int s) { return g.npcmax(o, s, p); };
        auto pasAuPreneur = [&](int s) {
            return !(pcmax(t, s) > pcmax(p1, s)) || g.nbmcoul(o, s) > 0 || !(pcmax(t, s) > pcmax(p2, s));
        };
        // In these fallbacks the dog is set against length only in small contracts.
        plusLongue([&](int s) { return g.nbacoul(o, s) > 0 && g.nbentamepreneur(o, s) == 0 && pasAuPreneur(s); }, true,
                   petitContrat);
        if (choisie == 0)
            plusLongue([&](int s) { return g.nbacoul(o, s) > 0 && pasAuPreneur(s); }, true, petitContrat);
        if (choisie == 0) plusLongue([&](int s) { return g.nbacoul(o, s) > 0; }, true, petitContrat);
    }
    if (choisie == 0) return;

    // The card in the chosen suit.
    const int s = choisie;
    const Main main = MainDuJoueur(g);
    const int maitres = g.nbmcoul(o, s);
    const i16 plusBasse = main.PlusBasse(DeCouleur(s));
    const i16 plusHaute = main.PlusHaute(DeCouleur(s));
    // The maitres-th card from the top of the suit, the lowest of his masters when they are his
    // top cards.
    const i16 maitreBas = main.NiemeDepuisHaut(maitres, DeCouleur(s));
    const bool optionSignal = g.ioption2 == 1 || g.ioption2 == 2;
    auto carteBasse = [&] {
        const i16 c = main.PlusBasse(DeCouleur(s).Sous(1));
        // Falls back to his highest card of the suit when the Sous(1) filter finds none.
        return c != 0 ? c : plusHaute;
    };
    i16 carte = 0;
    if (g.nbentamecoul(o, s) == 0) {
        if (maitres < 1) {
            // Without the signalling option the lowest card is led. With it, the lowest is led
            // when the top card out is 13 and the bottom card out is below 6; otherwise his
            // highest under the Sous(1) filter is led, or the lowest if there is none.
            if (!optionSignal)
                carte = plusBasse;
            else if (g.npcmax(o, s, 0) == 13 && g.npcmin(o, s, 0) < 6)
                carte = plusBasse;
            else if (const i16 c = main.PlusHaute(DeCouleur(s).Sous(1)))
                carte = c;
            else
                carte = plusBasse;
        } else if (petitContrat || g.iniveau < 2) {
            // The knight and the queen of the suit seen in the dog.
            int honneursAuChien = 0;
            for (int i = 1; i <= 6; ++i)
                if (g.tchien(i) == CodeCarte(s, 12) || g.tchien(i) == CodeCarte(s, 13)) ++honneursAuChien;
            // The lowest master is led when the knight or queen lay in the dog at level 2 or more,
            // when a suit of under four cards has idercoul below 0, or when he holds more than two
            // masters.
            if ((honneursAuChien > 0 && g.iniveau >= 2) || (g.nbacoul(o, s) < 4 && g.idercoul(o, s, 0) < 0) ||
                maitres > 2)
                carte = maitreBas;
            else if (!optionSignal)
                carte = plusBasse;
            else if (g.npcmin(o, s, 0) > 5)
                carte = main.PlusHaute(DeCouleur(s).Sous(2)) != 0 ? main.PlusHaute(DeCouleur(s).Sous(2)) : maitreBas;
            else
                carte = plusBasse;
        } else if (maitres == 1) {
            carte = trisquecoupe[s] < 2 ? plusHaute : plusBasse;
        } else {
            carte = trisquecoupe[s] < 2 ? plusHaute : maitreBas;
        }
    } else if (maitres < 1) {
        const int surs = g.nbsurcoul(o, s);
        // Below level 3, or with no card above, the lowest card is led.
        if (surs < 1 || g.iniveau < 3) {
            carte = plusBasse;
        } else if (surs == 1) {
            carte = PreneurImbattable4(g, s) ? plusHaute : plusBasse;
        } else {
            // His lowest card between the two highest cards still out.
            int dehors = 0;
            // The walk goes down from the king. Cards not in hand count as out, and his cards seen
            // after the first out card overwrite carte, so the last one kept is his lowest before
            // the second out card. For example, with 14 out, 13 and 12 his and 11 out, carte ends
            // as 12.
            for (int r = 14; r >= 1 && dehors < 2; --r) {
                const i16 lieu = g.ipct(o, s, r);
                if (lieu < 1)
                    ++dehors;
                else if (lieu == 1 && dehors == 1)
                    carte = static_cast<i16>(CodeCarte(s, r));
            }
            if (carte == 0) carte = plusBasse;
        }
    } else {
        const bool forte = !petitContrat && g.iniveau >= 3;
        switch (trisquecoupe[s]) {
        case 0: carte = plusHaute; break;
        // With risk 1 a weaker defence leads low only when CartesPreneurEnTrop4 holds, and the
        // lowest master otherwise.
        case 1: carte = forte ? plusHaute : (CartesPreneurEnTrop4(g) ? carteBasse() : maitreBas); break;
        default: carte = forte ? (CartesPreneurEnTrop4(g) ? carteBasse() : maitreBas) : carteBasse(); break;
        }
    }
    RemplaceSiCarte(g, carte);
}

} // namespace belvorix
