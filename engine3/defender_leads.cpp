// The three-player defenders' leads in the plain suits: the default lead,
// the side-suit lead by its per-suit evaluation, the low lead, and the
// small leads of the lead tree's leaves.
#include <algorithm>

#include "engine3/defender.h"
#include "engine3/defender_detail.h"

namespace belvorix {

using namespace defense3;

namespace {

// A suit counts as held when acoul is positive; every pass below tests this before its own
// condition.
bool Tenue(const GameState& g, int s) { return acoul(g, s) > 0; }
// A suit counts as mastered when mcoul is positive.
bool Maitre(const GameState& g, int s) { return mcoul(g, s) > 0; }

// A pass over the suits 1 to 4, only while no card is chosen; every suit it
// takes stores its card, so the last one stands.
template <class Prend, class Carte>
void Balaye(GameState& g, Prend prend, Carte carte)
{
    // The check runs once on entry, so a pass that stores a card still goes on through the later
    // suits. Across consecutive calls, though, the first pass that stores anything silences every
    // later one, which makes the order of calls the callers' priority.
    if (!AucuneChoisie(g)) return;
    for (int s = 1; s <= 4; ++s)
        if (Tenue(g, s) && prend(s)) RemplaceSiCarte(g, carte(s));
}

} // namespace

// ---- The default lead ----

void EntameParDefaut3(GameState& g, const i16&)
{
    // o is the observing player, used for the trump counts through NBATOUT.
    const int t = T(g), p = P(g), o = g.iobs;
    auto preneurVide = [&](int s) { return maxcoul(g, s, t) < 1; };
    auto basse = [&](int s) { return PlusBasseDe(g, s); };
    auto haute = [&](int s) { return PlusHauteDe(g, s); };

    // The two branches split on NBMAX for t being below 1, and each branch has its own chain of
    // passes.
    if (NBMAX(g, t) < 1) {
        // Takes suits where maxcoul for t is below 1, but skips those where p has maxcoul of 0 or
        // less while NBMAX for p is at least 1.
        Balaye(g, [&](int s) { return preneurVide(s) && !(maxcoul(g, s, p) <= 0 && NBMAX(g, p) >= 1); },
              [&](int s) {
                  if (Maitre(g, s)) return haute(s);
                  // Without a master, lead low only when the suit is longer than maxcoul for p,
                  // else high: acoul 4 against maxcoul 2 gives the lowest card.
                  return acoul(g, s) > maxcoul(g, s, p) ? basse(s) : haute(s);
              });
        // A fallback on the same suits, leading low, only while the observer still has trumps.
        Balaye(g, [&](int s) { return preneurVide(s) && g.NBATOUT(o) > 0; }, basse);
        // Mode 0 gives EntameCouleur3 no fallback to the last never-opened suit.
        if (AucuneChoisie(g)) EntameCouleur3(g, 0);
    } else {
        // Requires cmin for index 0 and pcmin for p both below 12, with p showing maxcoul above 0
        // and pcmax at least 0.
        Balaye(g,
              [&](int s) {
                  return preneurVide(s) && cmin(g, s, 0) < 12 && maxcoul(g, s, p) > 0 && pcmax(g, s, p) >= 0 &&
                         pcmin(g, s, p) < 12;
              },
              basse);
        // Suits the other defender opened, where the taker showed nothing.
        auto ouverteParPartenaire = [&](int s) {
            // Beyond the partner-opened test, this drops a doubleton with surcoul 1 and no master,
            // and needs p's presumed top to be at least the taker's.
            return entamees(g, s) == 1 && entameesPreneur(g, s) == 0 &&
                   !(acoul(g, s) == 2 && surcoul(g, s) == 1 && mcoul(g, s) == 0) &&
                   (maxcoul(g, s, p) == 0 || (pcmin(g, s, p) < 12 && pcmax(g, s, p) >= 0)) &&
                   pcmax(g, s, p) >= pcmax(g, s, t);
        };
        // A signal counts from p or from index 0.
        auto signale = [&](int s) { return signal(g, s, p) == 1 || signal(g, s, 0) == 1; };
        // Contracts from GardeSans upward count as strong, which widens when a master is led from
        // the top.
        const bool forte = g.icontrat >= GardeSans;
        Balaye(g,
              [&](int s) {
                  const int der = dercoul(g, s, t);
                  // dercoul for t must be 0, or 14 with a signal in the suit.
                  return ouverteParPartenaire(s) && (der == 0 || (der == 14 && signale(s)));
              },
              [&](int s) { return Maitre(g, s) && forte ? haute(s) : HautePetiteDe(g, s); });
        // Counts the suits opened at least once; the next pass runs only when three or four are
        // open.
        int ouvertes = 0;
        for (int s = 1; s <= 4; ++s)
            if (entamees(g, s) > 0) ++ouvertes;
        if (ouvertes >= 3)
            Balaye(g, [&](int s) { return ouverteParPartenaire(s) && signale(s) && dercoul(g, s, t) < 11; },
                  [&](int s) { return Maitre(g, s) && forte ? haute(s) : basse(s); });
        // The two passes after EntameCouleur3 run only if it chose nothing, trying suits without a
        // master before suits with one.
        if (AucuneChoisie(g)) EntameCouleur3(g, 0);
        Balaye(g, [&](int s) { return !Maitre(g, s) && preneurVide(s); }, basse);
        Balaye(g, [&](int s) { return Maitre(g, s) && preneurVide(s); }, basse);
    }

    // Suits the other defender signalled, or where he holds a master.
    auto carteU = [&](int s) {
        // Lead the lowest master when the observer holds a master and more than one trump, or at
        // least two masters. Otherwise lead the lowest card.
        if ((Maitre(g, s) && g.NBATOUT(o) > 1) || mcoul(g, s) >= 2) return BasseMaitresseDe(g, s);
        return basse(s);
    };
    auto vaut = [&](int s) { return signal(g, s, p) == 1 || Maitre(g, s); };
    // The four passes go from the suit opened once with no taker lead, to several openings, to one
    // taker opening, and finally to any qualifying suit.
    Balaye(g, [&](int s) { return vaut(s) && entamees(g, s) == 1 && entameesPreneur(g, s) == 0; }, carteU);
    Balaye(g, [&](int s) { return vaut(s) && entamees(g, s) >= 2 && entameesPreneur(g, s) == 0; }, carteU);
    Balaye(g, [&](int s) { return vaut(s) && entamees(g, s) == 1 && entameesPreneur(g, s) == 1; }, carteU);
    Balaye(g, vaut, carteU);
    // Last resort: the lowest card of the last held suit. If no plain suit is held, nothing is
    // stored.
    if (AucuneChoisie(g)) {
        int dernier = 0;
        for (int s = 1; s <= 4; ++s)
            if (Tenue(g, s)) dernier = s;
        if (dernier != 0) RemplaceSiCarte(g, basse(dernier));
    }
}

// ---- The side-suit lead ----

void EntameCouleur3(GameState& g, const i16& mode)
{
    if (!AucuneChoisie(g)) return;
    const int t = T(g), p = P(g);
    const bool forte = g.icontrat >= GardeSans;
    auto entamee = [&](int s) { return entamees(g, s) > 0; };
    // Tests whether ict for rank 14 of the suit equals minus t.
    auto roiPreneur = [&](int s) { return ict(g, s, 14) == -t; };

    // cotePreneur and videsPreneur summarise the taker across all four suits before any suit is
    // classed. Unopened suits add to cotePreneur only through roiPreneur.
    int cotePreneur = 0, videsPreneur = 0;
    for (int s = 1; s <= 4; ++s) {
        if (!entamee(s)) {
            if (roiPreneur(s)) ++cotePreneur;
            continue;
        }
        if (entameesPreneur(g, s) > 0 || cmax(g, s, t) >= 1) ++cotePreneur;
        if (cmax(g, s, t) < 1) ++videsPreneur;
    }

    // Arrays are indexed by suit 1 to 4, and slot 0 stays unused.
    int auChien[5] = {}, classe[5] = {};
    bool roiAuChien[5] = {};
    for (int s = 1; s <= 4; ++s) {
        // Scans the six tchien slots, ignoring codes outside 1 to 56.
        for (int i = 1; i <= 6; ++i) {
            const i16 c = g.tchien(i);
            if (c >= 1 && c <= 56 && g.tcouleur(c) == s) {
                ++auChien[s];
                if (g.ptcarte(c) > 4) roiAuChien[s] = true;
            }
        }
        int k;
        if (!entamee(s)) {
            // Example: videsPreneur 0, a weak contract and cotePreneur 2 give class 2.
            if (videsPreneur == 0)
                k = forte ? (cotePreneur <= 1 ? 0 : 1) : (cotePreneur <= 1 ? 1 : 2);
            else
                k = videsPreneur == 1 && !forte ? 1 : 0;
            if (roiPreneur(s)) k = 0;
        } else {
            if (cmax(g, s, t) < 1) {
                // An opened suit where cmax for t is below 1 gets class 2 before the overrides.
                k = 2;
            } else {
                const bool parPreneur = entameesPreneur(g, s) > 0;
                if (videsPreneur >= 2)
                    k = 0;
                else if (videsPreneur == 1)
                    k = parPreneur ? 0 : (cotePreneur != 0 ? 2 : 1);
                else if (forte)
                    k = cotePreneur == 3 ? 1 : 0;
                else
                    k = parPreneur ? 0 : (cotePreneur == 1 ? 1 : 2);
                const int der = dercoul(g, s, t);
                // dercoul for t from 11 to 13 forces class 1, overriding the table above.
                if (der >= 11 && der <= 13) k = 1;
            }
            if (roiPreneur(s)) k = 0;
            // In strong contracts class 2 is lowered to 1 whenever cmax for t is positive.
            if (k == 2 && forte && cmax(g, s, t) > 0) k = 1;
        }
        classe[s] = k;
    }
    auto regleRang = [&](int s) {
        // With ioption2 1 or 2 the suit needs cmin for index 0 below 6. Otherwise only ioption2 0
        // passes.
        if (g.ioption2 == 1 || g.ioption2 == 2) return cmin(g, s, 0) < 6;
        return g.ioption2 == 0;
    };
    auto jamais = [&](int s) { return !entamee(s) && Tenue(g, s); };
    // True when the first player in tordrejeu is not the taker.
    auto preneurPasApres = [&] { return g.tordrejeu(1) != g.ipreneur; };

    // A score must exceed -6 to be taken at all.
    int choisie = 0, meilleur = -6;
    // A pass keeps the best score; ties go to the earlier suit, or with
    // parMaitres to a later suit holding as many masters.
    auto passe = [&](auto prend, bool parMaitres, bool chienDeduit) {
        // Once any pass picks a suit, every later pass is skipped.
        if (choisie != 0) return;
        for (int s = 1; s <= 4; ++s) {
            if (!prend(s)) continue;
            const int score = acoul(g, s) - (chienDeduit ? auChien[s] : 0);
            // Example with parMaitres: suits 1 and 3 both score 5, and suit 3 has as many masters
            // as suit 1 or more, so suit 3 replaces suit 1.
            if (score > meilleur ||
                (parMaitres && score == meilleur && choisie != 0 && mcoul(g, s) >= mcoul(g, choisie))) {
                choisie = s;
                meilleur = score;
            }
        }
    };
    auto p1 = [&](int s) {
        return jamais(s) && !roiAuChien[s] && auChien[s] < 3 && mcoul(g, s) == 0 && acoul(g, s) >= 6 &&
               surcoul(g, s) >= 1 && dessus(g, s) == 2 && regleRang(s);
    };
    auto p2 = [&](int s) {
        return jamais(s) && !roiAuChien[s] && auChien[s] < 3 && mcoul(g, s) == 0 && acoul(g, s) >= 8 &&
               surcoul(g, s) >= 1 && dessus(g, s) >= 3;
    };
    auto p4 = [&](int s) { return jamais(s) && !roiAuChien[s]; };
    if (!forte) {
        passe(p1, false, true);
        passe(p2, false, true);
        passe([&](int s) {
            return jamais(s) && !roiAuChien[s] && auChien[s] < 3 && preneurPasApres() && mcoul(g, s) >= 1 &&
                   acoul(g, s) >= 6 && regleRang(s);
        }, false, true);
        passe(p4, true, true);
    } else {
        if (g.ioption2 == 0) passe(p1, false, true);
        passe(p2, false, true);
        passe([&](int s) {
            return jamais(s) && auChien[s] < 3 && preneurPasApres() && mcoul(g, s) >= 2 && acoul(g, s) >= 6;
        }, false, true);
        passe([&](int s) {
            return jamais(s) && auChien[s] < 3 && preneurPasApres() && mcoul(g, s) >= 1 && acoul(g, s) >= 7;
        }, false, true);
        passe(p4, true, true);
    }
    // Mode 1 falls back to the last held never-opened suit before the general passes.
    if (mode == 1 && choisie == 0)
        for (int s = 1; s <= 4; ++s)
            if (jamais(s)) choisie = s;
    // The taker's presumed tops beat the partner's where he holds no master.
    auto exception = [&](int s) { return pcmax(g, s, t) > pcmax(g, s, p) && mcoul(g, s) == 0; };
    // The dog count is taken off the score only in weak contracts.
    passe([&](int s) { return entameesPreneur(g, s) == 0 && Tenue(g, s) && !exception(s); }, true, !forte);
    passe([&](int s) { return Tenue(g, s) && !exception(s); }, true, !forte);
    passe([&](int s) { return Tenue(g, s); }, true, !forte);
    if (choisie == 0) return;

    // The card rule below depends on whether the suit was opened, on its masters and on its class
    // k.
    const int s = choisie, k = classe[s];
    const Main main = MainDuJoueur(g);
    const i16 basse = PlusBasseDe(g, s), haute = PlusHauteDe(g, s);
    auto bassePetiteOuHaute = [&] {
        const i16 c = BassePetiteDe(g, s);
        return c != 0 ? c : haute;
    };
    const bool optionRang = g.ioption2 == 1 || g.ioption2 == 2;
    i16 carte = 0;
    // No card of the dog is taken to mark a suit for its lowest master.
    if (!entamee(s) && Maitre(g, s)) {
        // At iniveau 2 or more in strong contracts, class 2 leads low and other classes lead the
        // top.
        if (forte && g.iniveau >= 2) {
            if (mcoul(g, s) >= 2)
                carte = k == 2 ? BasseMaitresseDe(g, s) : haute;
            else
                carte = k == 2 ? basse : haute;
        } else if ((acoul(g, s) < 4 && dercoul(g, s, 0) < 0) || mcoul(g, s) > 2) {
            carte = BasseMaitresseDe(g, s);
        } else if (!optionRang || pcmin(g, s, 0) < 6) {
            carte = basse;
        } else {
            // If that selection gives 0, the lowest master is led instead.
            const i16 c = main.PlusHaute(DeCouleur(s).Sous(2));
            carte = c != 0 ? c : BasseMaitresseDe(g, s);
        }
    } else if (!entamee(s)) {
        if (!optionRang || (pcmin(g, s, 0) < 6 && pcmax(g, s, 0) == 13)) {
            carte = basse;
        } else {
            const i16 c = HautePetiteDe(g, s);
            carte = c != 0 ? c : basse;
        }
    } else if (Maitre(g, s)) {
        const bool haut = g.iniveau > 2 && forte;
        // Class 0 leads the top, as does class 1 at iniveau above 2 in a strong contract.
        if (k == 0 || (k == 1 && haut))
            carte = haute;
        else if (k == 1 || (k == 2 && haut))
            carte = CartesPreneurEnTrop3(g) ? bassePetiteOuHaute() : BasseMaitresseDe(g, s);
        else
            carte = bassePetiteOuHaute();
    } else if (surcoul(g, s) < 1 || g.iniveau < 3) {
        carte = basse;
    } else if (surcoul(g, s) >= 2) {
        // His card just under the highest card out, above the next one out.
        int marque = 0;
        // Ranks go from 14 down to 1. The first rank with ipct below 1 sets marque to 1, and a
        // second one sets it to -1 for good. Every rank with ipct 1 seen while marque is 1
        // overwrites carte. Example: 14 out, 13 and 12 at 1, then 11 out leaves rank 12.
        for (int r = 14; r >= 1; --r) {
            const int lieu = ipct(g, s, r);
            if (lieu < 1)
                marque = marque == 0 ? 1 : -1;
            else if (lieu == 1 && marque == 1)
                carte = static_cast<i16>(CodeCarte(s, r));
        }
        // If no such card is found, the lowest card is led.
        if (carte == 0) carte = basse;
    } else {
        carte = PreneurImbattable3(g) ? haute : basse;
    }
    RemplaceSiCarte(g, carte);
}

// ---- The low lead ----

void EntamePetite3(GameState& g)
{
    const int t = T(g), p = P(g);
    // The passes narrow step by step: opened suits the taker never led where both t and p hold,
    // then never-opened suits, then suits only the taker holds.
    auto preneurTient = [&](int s) { return maxcoul(g, s, t) > 0; };
    auto deuxTiennent = [&](int s) { return preneurTient(s) && maxcoul(g, s, p) > 0; };
    // The taker leads from the presumed tops of the suit.
    auto tetes = [&](int s) { return pcmax(g, s, t) > pcmax(g, s, p) && pcmax(g, s, t) >= pcmax(g, s, 0); };
    auto jamais = [&](int s) { return entamees(g, s) == 0; };
    auto basse = [&](int s) { return PlusBasseDe(g, s); };
    auto haute = [&](int s) { return PlusHauteDe(g, s); };
    Balaye(g, [&](int s) { return !jamais(s) && entameesPreneur(g, s) == 0 && deuxTiennent(s) && !tetes(s); },
          basse);
    Balaye(g, [&](int s) { return jamais(s) && deuxTiennent(s) && !tetes(s); }, basse);
    Balaye(g, [&](int s) { return jamais(s) && preneurTient(s) && !tetes(s); }, basse);
    // Any suit the taker holds: top card with a master, else the lowest.
    Balaye(g, preneurTient, [&](int s) { return Maitre(g, s) ? haute(s) : basse(s); });
    // The last pass reverses that choice: the lowest card with a master, else the top, in any suit
    // whose acoul is not 14.
    Balaye(g, [&](int s) { return acoul(g, s) != 14; }, [&](int s) { return Maitre(g, s) ? basse(s) : haute(s); });
}

// ---- Small leads ----

void JoueHauteCouleurMaitresse3(GameState& g)
{
    // Takes the last mastered suit in order 1 to 4.
    int derniere = 0;
    for (int s = 1; s <= 4; ++s)
        if (Maitre(g, s)) derniere = s;
    if (derniere != 0) RemplaceSiCarte(g, PlusHauteDe(g, derniere));
}

void JoueHauteCouleur3(GameState& g)
{
    // Acts only when the asked suit passes CouleurSimple.
    const int s = Demandee(g);
    if (CouleurSimple(s)) RemplaceSiCarte(g, PlusHauteDe(g, s));
}

void FournitSelonLongueur3(GameState& g)
{
    const int s = Demandee(g);
    // Two or more masters play the top card, fewer the lowest.
    if (CouleurSimple(s)) RemplaceSiCarte(g, mcoul(g, s) >= 2 ? PlusHauteDe(g, s) : PlusBasseDe(g, s));
}

void EntameSingleton3(GameState& g)
{
    // Each suit with acoul 1 and nct 0 for the observer stores its card, so the last one stands.
    for (int s = 1; s <= 4; ++s)
        if (acoul(g, s) == 1 && g.nct(g.iobs, s) == 0) RemplaceSiCarte(g, PlusHauteDe(g, s));
}

void EntameRoiSecond3(GameState& g)
{
    i16 roi = 0;
    // The last doubleton holding the rank-14 card wins, and Remplace stores it without the checks
    // of RemplaceSiCarte.
    for (int s = 1; s <= 4; ++s)
        if (acoul(g, s) == 2 && MainDuJoueur(g).Tient(static_cast<i16>(CodeCarte(s, 14)))) roi = static_cast<i16>(CodeCarte(s, 14));
    if (roi != 0) {
        Remplace(g, roi);
        return;
    }
    // The card worth least among the doubletons: lower card and earlier suit
    // first on equal points.
    float borne = 5;
    i16 carte = 0;
    for (int s = 1; s <= 4; ++s) {
        if (acoul(g, s) != 2) continue;
        DepuisBas(g, s, [&](i16 c) {
            if (g.ptcarte(c) < borne) {
                borne = g.ptcarte(c);
                carte = c;
            }
        });
    }
    // carte stays 0 when no doubleton card qualifies.
    RemplaceSiCarte(g, carte);
}

void EntameCoupePreneur3(GameState& g)
{
    // h is the negation of IPAT(g, 1) when that value is negative, else p.
    const int h = IPAT(g, 1) < 0 ? -IPAT(g, 1) : P(g);
    // Every suit that qualifies stores its lowest card, so the last one stands.
    for (int s = 1; s <= 4; ++s)
        if (Tenue(g, s) && maxcoul(g, s, T(g)) < 1 && maxcoul(g, s, h) > 0) RemplaceSiCarte(g, PlusBasseDe(g, s));
}

void EntameCouleurFaible3(GameState& g)
{
    const int t = T(g), p = P(g), o = g.iobs;
    auto faible = [&](int s) { return Tenue(g, s) && mcoul(g, s) == 0; };
    // Only counts below 14 qualify, and the strict comparison keeps the earlier suit on ties.
    int meilleur = 14, choisie = 0;
    for (int s = 1; s <= 4; ++s)
        if (faible(s) && maxcoul(g, s, t) == 0 && g.nbmdcoul(o, s) < meilleur) {
            meilleur = g.nbmdcoul(o, s);
            choisie = s;
        }
    if (choisie != 0) RemplaceSiCarte(g, PlusHauteDe(g, choisie));
    // These passes run only if the first step stored nothing: first suits with a signal from p or
    // ioption2 0, then long enough suits the taker holds.
    Balaye(g,
          [&](int s) {
              return faible(s) && cmax(g, s, p) >= cmax(g, s, t) && (signal(g, s, p) == 1 || g.ioption2 == 0);
          },
          [&](int s) { return PlusHauteDe(g, s); });
    Balaye(g, [&](int s) { return faible(s) && maxcoul(g, s, t) > 0 && g.nbmdcoul(o, s) > 1; },
          [&](int s) { return PlusBasseDe(g, s); });
}

void EntameChoixCouleur3(GameState& g)
{
    const int t = T(g), p = P(g);
    // Each qualifying suit stores its lowest card, the last one standing, and the later steps run
    // only if none did.
    for (int s = 1; s <= 4; ++s)
        if (Tenue(g, s) && !Maitre(g, s) && maxcoul(g, s, t) > 0 && maxcoul(g, s, p) < 1 && NBMIN(g, p) > 0)
            RemplaceSiCarte(g, PlusBasseDe(g, s));
    if (!AucuneChoisie(g)) return;
    int maitresse = 0, tenue = 0;
    for (int s = 1; s <= 4; ++s) {
        if (Tenue(g, s) && Maitre(g, s)) maitresse = s;
        if (Tenue(g, s)) tenue = s;
    }
    // The last mastered suit leads its top card, else the last held suit leads its lowest.
    if (maitresse != 0)
        RemplaceSiCarte(g, PlusHauteDe(g, maitresse));
    else if (tenue != 0)
        RemplaceSiCarte(g, PlusBasseDe(g, tenue));
}

void EntamePourCoupePartenaire3(GameState& g, const i16& mode)
{
    const int t = T(g), p = P(g);
    for (int s = 1; s <= 4; ++s) {
        // Mode 1 lifts the cmin below 12 requirement.
        if (!Tenue(g, s) || !(mode == 1 || cmin(g, s, 0) < 12)) continue;
        if (maxcoul(g, s, t) < 1 && maxcoul(g, s, p) < 1 && NBMAX(g, p) > 0)
            RemplaceSiCarte(g, NPAMAX(g, p) > NPAMAX(g, t) ? PlusHauteDe(g, s) : PlusBasseDe(g, s));
    }
}

void EntameCouleurPoints3(GameState& g)
{
    const int t = T(g), p = P(g);
    // The partner's best card in his other suits, for a suit he can only
    // discard on.
    float ailleurs = 0;
    // ailleurs is the highest PointsRang of p's top card over the suits he holds.
    for (int u = 1; u <= 4; ++u)
        if (maxcoul(g, u, p) > 0) ailleurs = std::max(ailleurs, PointsRang(g, u, cmax(g, u, p)));
    auto valeur = [&](int s) {
        float v = PointsRang(g, s, cmax(g, s, 0));
        if (maxcoul(g, s, p) > 0)
            v += PointsRang(g, s, cmax(g, s, p));
        else if (NBMAX(g, p) < 1)
            v += ailleurs;
        return v;
    };
    auto choisit = [&](auto prend) {
        int choisie = 0;
        float meilleure = 0;
        for (int s = 1; s <= 4; ++s)
            if (Tenue(g, s) && prend(s) && (choisie == 0 || valeur(s) > meilleure)) {
                choisie = s;
                meilleure = valeur(s);
            }
        return choisie;
    };
    int s = choisit([&](int u) { return maxcoul(g, u, t) < 1; });
    // If no held suit leaves the taker empty, any held suit is chosen.
    if (s == 0) s = choisit([](int) { return true; });
    if (s == 0) return;
    const i16 haute = PlusHauteDe(g, s);
    // The top card is led only when it is worth more than 1 point, else the lowest.
    RemplaceSiCarte(g, g.ptcarte(haute) > 1 ? haute : PlusBasseDe(g, s));
}

} // namespace belvorix
