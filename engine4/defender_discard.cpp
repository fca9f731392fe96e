// What a defender throws when he can neither follow nor trump: the discard
// choice, the charge that gives points to a trick his side takes, and the
// low discard.
#include <algorithm>

#include "engine4/defender.h"
#include "engine4/defender_detail.h"
#include "engine4/predicates.h"

namespace belvorix {

using namespace defense;

namespace {



// A card of 0 is how the hand reads report that no card fits, so a rule whose suit has nothing of
// the kind asked for leaves the earlier choice in place.
void RemplaceSiCarte(GameState& g, i16 carte)
{
    if (carte != 0) Remplace(g, carte);
}

// The cards of suit s from the lowest up, or from the highest down.
template <class F>
void DepuisBas(const Main& main, const GameState& g, int s, F f)
{
    // Walks the hand slots from the last to the first and hands on only the cards of suit s,
    // skipping empty slots, the Excuse and any card numbered above it.
    for (int k = kCartesMain4; k >= 1; --k) {
        const i16 c = main.Case(k);
        if (c > 0 && c < kExcuse && g.tcouleur(c) == s) f(c);
    }
}
template <class F>
void DepuisHaut(const Main& main, const GameState& g, int s, F f)
{
    // The same filter as DepuisBas, walking the slots from the first to the last.
    for (int k = 1; k <= kCartesMain4; ++k) {
        const i16 c = main.Case(k);
        if (c > 0 && c < kExcuse && g.tcouleur(c) == s) f(c);
    }
}

// The common reads of the discard rules for plain suit s.
struct Couleurs {
    // Every read below is taken from the observer o's row of the location tables, so one Couleurs
    // holds for a whole decision.
    const GameState& g;
    int o;

    int acoul(int s) const { return g.nbacoul(o, s); }
    int mcoul(int s) const { return g.nbmcoul(o, s); }
    int surcoul(int s) const { return g.nbsurcoul(o, s); }
    int dcoul(int s) const { return g.nbdcoul(o, s); }
    int dessus(int s) const { return g.ncouldessus(o, s); }
    // A suit counts as held when the observer has at least one card of it.
    bool tenue(int s) const { return acoul(s) > 0; }
    bool entamee(int s) const { return g.nbentamecoul(o, s) > 0; }
    int maxcoul(int p, int s) const { return g.nbmaxcoul(o, s, p); }
    // True when either fellow defender has signal value 1 in suit s; other signal values do not
    // count.
    bool fellowSignale(int s) const { return g.isignalcoul(o, s, P1(g)) == 1 || g.isignalcoul(o, s, P2(g)) == 1; }
    int monSignal(int s) const { return g.isignalcoul(o, s, 0); }
    bool hautHonneur(int s) const { return g.npcmax(o, s, 0) > 10; }
};

} // namespace

// ---- The discard choice ----

void DefausseDefense4(GameState& g, const i16& mode)
{
    // Relative places: o the observer, t the taker, p1 and p2 the fellow defenders.
    const int o = g.iobs, t = T(g), p1 = P1(g), p2 = P2(g);
    const Couleurs c{g, o};
    const Main main = MainDuJoueur(g);
    // Only mode 1 asks for the charge; any other value gets the small discard rules and, at the
    // end, DefausseBasse4.
    const bool charge = mode == 1;
    // The cards a rule may throw: all of them to give points, else the small.
    const float plafond = charge ? 99.0f : 1.0f;
    auto preneurVide = [&](int s) { return c.maxcoul(t, s) == 0; };
    auto preneurTient = [&](int s) { return c.maxcoul(t, s) > 0; };
    auto plusHaute = [&](int s) { return main.PlusHaute(DeCouleur(s)); };
    auto plusBasse = [&](int s) { return main.PlusBasse(DeCouleur(s)); };
    auto hauteQualifiee = [&](int s) { return main.PlusHaute(DeCouleur(s).Sous(plafond)); };
    auto basseQualifiee = [&](int s) { return main.PlusBasse(DeCouleur(s).Sous(plafond)); };
    auto basseSmall = [&](int s) { return main.PlusBasse(DeCouleur(s).Sous(1)); };

    if (charge) {
        // K: cards his masters will make; U: cards out the partners may
        // still have to follow with.
        int K = 0, U = 0;
        // How many more cards of s partner p may hold than the observer has masters in it, never
        // below 0: a maxcoul of 5 against 2 masters gives 3.
        auto exces = [&](int p, int s) { return std::max(0, c.maxcoul(p, s) - c.mcoul(s)); };
        for (int s = 1; s <= 4; ++s) {
            if (!c.tenue(s)) continue;
            // A suit with masters adds all its cards to K if the taker is void or short of the
            // masters, but only the masters if he holds at least as many; a suit with no masters
            // adds its non-sure cards to U when the taker is void or a fellow signalled.
            if (c.mcoul(s) > 0) {
                if (preneurVide(s)) {
                    K += c.acoul(s);
                    U += exces(p1, s) + exces(p2, s);
                } else if (c.maxcoul(t, s) >= c.mcoul(s)) {
                    K += c.mcoul(s);
                } else {
                    U += exces(p1, s) + exces(p2, s);
                    K += c.acoul(s);
                }
            } else if (preneurVide(s) || c.fellowSignale(s)) {
                U += c.acoul(s) - c.surcoul(s);
            }
        }
        // With no cards to make, or with too few of them and nothing for the partners to follow,
        // the charge throws the top of a suit instead of points.
        if (K == 0 || (K < nbreste(g, 0) - 1 && U == 0)) {
            // The bar starts at U, so a suit only wins with a dcoul above U: with U 1 and two
            // suits of dcoul 2 and 3, both pass in turn and the second decides.
            int barre = U;
            for (int s = 1; s <= 4; ++s)
                if (c.tenue(s) && c.mcoul(s) > 0 && c.dcoul(s) > barre) {
                    barre = c.dcoul(s);
                    RemplaceSiCarte(g, plusHaute(s));
                }
            // If no suit with masters beat the bar, the same scan is run over every held suit from
            // a bar of 0.
            if (AucuneChoisie(g)) {
                barre = 0;
                for (int s = 1; s <= 4; ++s)
                    if (c.tenue(s) && c.dcoul(s) > barre) {
                        barre = c.dcoul(s);
                        RemplaceSiCarte(g, plusHaute(s));
                    }
            }
        }
    }

    // Each rule is tried while nothing is chosen; within a rule the last
    // qualifying suit decides.
    auto regle = [&](auto qualifie, auto carteDe) {
        if (!AucuneChoisie(g)) return;
        for (int s = 1; s <= 4; ++s)
            if (qualifie(s)) RemplaceSiCarte(g, carteDe(s));
    };
    // With ioption2 set, the longest suit with masters that the observer has not signalled, past 3
    // cards, gives its lowest small card: lengths 4 and 6 leave the 6-card suit's card.
    if (g.ioption2 > 0 && AucuneChoisie(g)) {
        int barre = 3;
        for (int s = 1; s <= 4; ++s)
            if (c.mcoul(s) > 0 && c.monSignal(s) == 0 && c.acoul(s) > barre) {
                barre = c.acoul(s);
                RemplaceSiCarte(g, basseSmall(s));
            }
    }
    // True when no relative place 1 to 3 has a higher npcmax in s than the taker; the loop also
    // compares the taker with himself, which never fails.
    auto preneurPlusHaut = [&](int s) {
        for (int p = 1; p <= 3; ++p)
            if (g.npcmax(o, s, t) < g.npcmax(o, s, p)) return false;
        return true;
    };
    auto sansSure = [&](int s) { return c.tenue(s) && c.surcoul(s) == 0; };
    // These four rules go from the narrowest to the widest: no sure card, unled and the taker
    // highest first, then dropping one or two of the conditions.
    regle([&](int s) { return sansSure(s) && !c.entamee(s) && preneurPlusHaut(s); }, hauteQualifiee);
    regle([&](int s) { return sansSure(s) && preneurPlusHaut(s); }, basseQualifiee);
    regle([&](int s) { return sansSure(s) && !c.entamee(s); }, basseQualifiee);
    regle([&](int s) { return sansSure(s) && preneurTient(s); }, basseQualifiee);

    // The clearing count of the counting scans below.
    int Q = 0;
    // compte leaves the count in Q as a side effect; the guard rules read Q after the card is
    // chosen.
    auto compte = [&](int s) {
        Q = main.Compte(DeCouleur(s).Sous(plafond));
        return Q;
    };
    // Counts the ranks 11 to 14 of suit s that the ict table marks 1 for the observer.
    auto honneurs = [&](int s) {
        int h = 0;
        for (int r = 11; r <= 14; ++r)
            if (g.ict(o, s, r) == 1) ++h;
        return h;
    };
    // A guarded suit: held, no masters, the taker still holds it, and at least one sure card.
    auto garde = [&](int s) { return c.tenue(s) && c.mcoul(s) == 0 && preneurTient(s) && c.surcoul(s) > 0; };
    if (AucuneChoisie(g))
        for (int s = 1; s <= 4; ++s) {
            // The suit must be longer than its dessus count by at least one card.
            if (!(garde(s) && c.acoul(s) >= c.dessus(s) + 1)) continue;
            if (c.monSignal(s) == 0) {
                // Without his own signal in the suit he throws his highest small card.
                RemplaceSiCarte(g, main.PlusHaute(DeCouleur(s).Sous(1)));
            } else if (const int h = honneurs(s); h > 1) {
                // With two or more honours he throws his top card when he has more than one sure
                // card, else his lowest.
                RemplaceSiCarte(g, c.surcoul(s) > 1 ? plusHaute(s) : plusBasse(s));
            } else if (c.surcoul(s) > 1 && h == 1) {
                RemplaceSiCarte(g, hauteQualifiee(s));
            } else {
                // The last branch counts the qualifying cards first; in small mode a choice from
                // fewer than two of them is reset to 0 so a later rule decides.
                compte(s);
                RemplaceSiCarte(g, basseQualifiee(s));
                if (!charge && !AucuneChoisie(g) && Q < 2) Remplace(g, 0);
            }
        }
    if (AucuneChoisie(g))
        for (int s = 1; s <= 4; ++s) {
            // Guarded suits with a dessus count above 2: unsignalled ones give the top card in the
            // charge and the lowest otherwise.
            if (!(garde(s) && c.dessus(s) > 2)) continue;
            if (c.monSignal(s) == 0) {
                RemplaceSiCarte(g, charge ? plusHaute(s) : plusBasse(s));
            } else {
                compte(s);
                RemplaceSiCarte(g, hauteQualifiee(s));
            }
            if (!charge && !AucuneChoisie(g) && Q < 2) Remplace(g, 0);
        }
    if (AucuneChoisie(g))
        for (int s = 1; s <= 4; ++s) {
            // Suits where he has masters, the taker still holds cards, and there are cards beyond
            // the masters.
            if (!(c.tenue(s) && c.mcoul(s) > 0 && preneurTient(s) && c.acoul(s) > c.mcoul(s))) continue;
            if (!charge) {
                RemplaceSiCarte(g, plusBasse(s));
                continue;
            }
            // A scoring card just under his top masters.
            int p = 0;
            // p counts the suit's cards in scan order; with 3 masters only the first two scanned
            // may be chosen, and of those the last worth more than 1 point stays.
            DepuisHaut(main, g, s, [&](i16 carte) {
                ++p;
                if (p < c.mcoul(s) && g.ptcarte(carte) > 1) Remplace(g, carte);
            });
            // When no such scoring card exists, the lowest card of the suit is thrown.
            if (AucuneChoisie(g)) RemplaceSiCarte(g, plusBasse(s));
        }
    if (charge && AucuneChoisie(g)) {
        bool honneurCoupe = false, maitresPrenables = false;
        for (int s = 1; s <= 4; ++s) {
            if (!c.tenue(s)) continue;
            // An honour counts as cut when the observer's top card in s is above 10 and the taker
            // has npcmax below 1 in it.
            if (g.ncmax(o, s, 0) > 10 && g.npcmax(o, s, t) < 1) honneurCoupe = true;
            if (c.mcoul(s) > 0 && preneurTient(s)) maitresPrenables = true;
        }
        if (honneurCoupe && !maitresPrenables) {
            // The bar starts at 0.5 and rises only on a strictly higher value, so the first card
            // found at the top value is kept.
            float meilleure = 0.5f;
            for (int k = 1; k <= kCartesMain4; ++k) {
                const i16 carte = main.Case(k);
                if (carte > 0 && g.ptcarte(carte) > meilleure) {
                    meilleure = g.ptcarte(carte);
                    Remplace(g, carte);
                }
            }
        }
    }

    // Last touches, whatever was chosen.
    const int reste = nbreste(g, 0);
    // In the charge, a suit that is all his remaining cards, with no masters and a dessus count
    // equal to them, gives its highest card above 10.
    if (charge)
        for (int s = 1; s <= 4; ++s)
            if (c.acoul(s) == reste && c.mcoul(s) == 0 && c.dessus(s) == reste)
                RemplaceSiCarte(g, main.PlusHaute(DeCouleurAuDessus(s, 10)));
    // The total of sure cards over all suits, compared below with one suit's share.
    int sures = 0;
    for (int s = 1; s <= 4; ++s) sures += c.surcoul(s);
    // An irelmaitre outside 0 to 3 is read as place 0 so the table read stays in range.
    const int maitreDuPli = g.irelmaitre >= 0 && g.irelmaitre <= 3 ? g.irelmaitre : 0;
    // These touches override the choice: a suit with masters where the trick's master is void or
    // dcoul is under 1, holding all his sure cards or played after trick 16, gives its top card in
    // the charge, else its lowest.
    for (int s = 1; s <= 4; ++s) {
        if (!(c.tenue(s) && c.mcoul(s) > 0)) continue;
        if (!(c.maxcoul(maitreDuPli, s) == 0 || c.dcoul(s) < 1)) continue;
        if (!(sures == c.surcoul(s) || g.ipli > 16)) continue;
        RemplaceSiCarte(g, charge ? plusHaute(s) : plusBasse(s));
    }

    // Only when every rule came up empty is the choice handed on.
    if (!AucuneChoisie(g)) return;
    // The charge proper runs only while the taker may still hold a trump; otherwise the low
    // discard is used.
    if (charge && NBMAX(g, t) > 0)
        Charge4(g);
    else
        DefausseBasse4(g);
}

// ---- The charge ----

void Charge4(GameState& g)
{
    const int o = g.iobs, t = T(g);
    const Couleurs c{g, o};
    const Main main = MainDuJoueur(g);
    // Here a suit counts as void for the taker at a maxcoul of 0 or below.
    auto preneurVide = [&](int s) { return c.maxcoul(t, s) <= 0; };
    auto plusHaute = [&](int s) { return main.PlusHaute(DeCouleur(s)); };
    // The most valuable card of the qualifying suits, each scanned from its
    // lowest card up; the earlier suit keeps a tie.
    auto barrePoints = [&](auto qualifie) {
        // Only cards worth more than half a point can win; a strictly higher value is needed, so
        // among equals the first scanned is kept.
        if (!AucuneChoisie(g)) return;
        float barre = 0.5f;
        for (int s = 1; s <= 4; ++s) {
            if (!qualifie(s)) continue;
            DepuisBas(main, g, s, [&](i16 carte) {
                if (g.ptcarte(carte) > barre) {
                    barre = g.ptcarte(carte);
                    Remplace(g, carte);
                }
            });
        }
    };
    auto regle = [&](auto qualifie) {
        if (!AucuneChoisie(g)) return;
        for (int s = 1; s <= 4; ++s)
            if (qualifie(s)) RemplaceSiCarte(g, plusHaute(s));
    };
    // The first three rules pick points in suits the taker is void of, first where dcoul is
    // positive and the lowest card is above 10, then any such suit, then unled suits with two or
    // more masters.
    barrePoints([&](int s) { return preneurVide(s) && c.tenue(s) && c.dcoul(s) > 0 && g.ncmin(o, s, 0) > 10; });
    barrePoints([&](int s) { return preneurVide(s) && c.tenue(s); });
    barrePoints([&](int s) { return c.tenue(s) && c.mcoul(s) > 1 && !c.entamee(s); });
    auto sansMaitre = [&](int s) { return c.tenue(s) && c.mcoul(s) == 0; };
    // Without points to give, these rules throw the top card of a suit with a high honour, from
    // the suits with no masters and no sure card outward.
    regle([&](int s) { return sansMaitre(s) && c.surcoul(s) == 0 && c.hautHonneur(s); });
    regle([&](int s) { return sansMaitre(s) && c.hautHonneur(s) && c.dessus(s) > 2; });
    regle([&](int s) { return sansMaitre(s) && c.surcoul(s) > 0 && c.dessus(s) < c.acoul(s); });
    regle([&](int s) { return sansMaitre(s) && c.surcoul(s) > 1 && c.hautHonneur(s); });
    regle([&](int s) { return c.tenue(s) && c.mcoul(s) > 1 && c.hautHonneur(s); });
    regle([&](int s) {
        return sansMaitre(s) && c.surcoul(s) > 0 && c.hautHonneur(s) && c.dessus(s) == c.acoul(s) &&
               c.acoul(s) == nbreste(g, 0);
    });

    // Late in the deal, while the taker still has trumps.
    if (AucuneChoisie(g) && g.ipli > 10 && NBMAX(g, t) > (19 - g.ipli) / 2) {
        // G counts suits the taker has shown a hand in: led ones he led or can still hold, and
        // unled ones whose king ict marks as -t; the gate needs NBMAX above (19 - ipli) / 2, 3 at
        // trick 13.
        int G = 0;
        for (int s = 1; s <= 4; ++s) {
            if (c.entamee(s)) {
                if (g.nbentamepreneur(o, s) > 0 || g.ncmax(o, s, t) >= 1) ++G;
            } else if (g.ict(o, s, 14) == -t) {
                ++G;
            }
        }
        for (int s = 1; s <= 4; ++s) {
            if (!(c.tenue(s) && c.hautHonneur(s))) continue;
            // True when either fellow defender may hold no card of s.
            const bool fellowVide = c.maxcoul(P1(g), s) <= 0 || c.maxcoul(P2(g), s) <= 0;
            const int surs = c.surcoul(s);
            // An unled suit with masters gives its top card when G is over 1, else the highest of
            // his queen, knight and jack.
            if (c.mcoul(s) > 0 && !c.entamee(s)) {
                if (G > 1) {
                    RemplaceSiCarte(g, plusHaute(s));
                } else {
                    // The highest of his queen, knight and jack.
                    Genre figures = DeCouleurAuDessus(s, 10);
                    // Capping the kind at rank 13 keeps the king out of this pick.
                    figures.codeMax = static_cast<i16>(CodeCarte(s, 13));
                    RemplaceSiCarte(g, main.PlusHaute(figures));
                }
            } else if (c.mcoul(s) > 0 && g.nbentamepreneur(o, s) == 0) {
                if (G > 2) {
                    RemplaceSiCarte(g, plusHaute(s));
                } else if (surs >= 2 && c.monSignal(s) != 1) {
                    // With two or more sure cards and no signal of his own, he throws the top card
                    // unless no fellow signalled while one fellow may be void.
                    if (!(!c.fellowSignale(s) && fellowVide)) RemplaceSiCarte(g, plusHaute(s));
                } else if (c.fellowSignale(s) && surs >= 2 && g.npcmax(o, s, t) < 11) {
                    RemplaceSiCarte(g, plusHaute(s));
                }
            } else if (c.mcoul(s) > 0) {
                if (G > 2 && c.fellowSignale(s)) RemplaceSiCarte(g, plusHaute(s));
            } else if (c.fellowSignale(s)) {
                RemplaceSiCarte(g, plusHaute(s));
            }
        }
    }

    // When the trumps out cannot stop the defence, the most valuable card.
    int k = 0;
    bool queAtouts = false;
    // k counts the places 1 to 3 that may still hold trumps; queAtouts is set when some place's
    // minimum trump count equals its remaining cards.
    for (int p = 1; p <= 3; ++p) {
        if (NBMAX(g, p) > 0) ++k;
        if (NBMIN(g, p) == nbreste(g, p)) queAtouts = true;
    }
    // A rounded-up share over the k places: with NAT 16 and k 2, (6 + 1) / 2 gives 3; with k 0 the
    // share is 0.
    const int part = k == 0 ? 0 : (22 - g.NAT(o) + k - 1) / k;
    // The most valuable non-Excuse card goes when a place holds only trumps or the share reaches
    // his remaining cards less one.
    if (queAtouts || part >= nbreste(g, 0) - 1) {
        float meilleure = 0;
        for (int i = 1; i <= kCartesMain4; ++i) {
            const i16 carte = main.Case(i);
            if (carte > 0 && carte != kExcuse && g.ptcarte(carte) > meilleure) {
                meilleure = g.ptcarte(carte);
                Remplace(g, carte);
            }
        }
    }

    // If still nothing is chosen the low discard decides.
    if (AucuneChoisie(g)) DefausseBasse4(g);
}

// ---- The low discard ----

void DefausseBasse4(GameState& g)
{
    const int o = g.iobs, t = T(g), p1 = P1(g), p2 = P2(g);
    const Couleurs c{g, o};
    const Main main = MainDuJoueur(g);
    auto preneurVide = [&](int s) { return c.maxcoul(t, s) <= 0; };
    auto preneurTient = [&](int s) { return c.maxcoul(t, s) > 0; };
    // The small and the plain pickers of suit s, used as the card each low-discard rule throws.
    auto basseSmall = [&](int s) { return main.PlusBasse(DeCouleur(s).Sous(1)); };
    auto hauteSmall = [&](int s) { return main.PlusHaute(DeCouleur(s).Sous(1)); };
    auto plusBasse = [&](int s) { return main.PlusBasse(DeCouleur(s)); };
    auto plusHaute = [&](int s) { return main.PlusHaute(DeCouleur(s)); };
    auto regle = [&](auto qualifie, auto carteDe) {
        if (!AucuneChoisie(g)) return;
        for (int s = 1; s <= 4; ++s)
            if (qualifie(s)) RemplaceSiCarte(g, carteDe(s));
    };
    // With a length bar the longest suit wins; the bar rises even when the
    // suit has no card of the kind wanted.
    auto regleLongueur = [&](int depart, bool egalPasse, auto qualifie, auto carteDe) {
        // The bar starts at depart and rises to each passing suit's length; with egalPasse an
        // equal length also passes, so a later suit wins ties.
        if (!AucuneChoisie(g)) return;
        int barre = depart;
        for (int s = 1; s <= 4; ++s) {
            const int n = c.acoul(s);
            if (!qualifie(s) || !(n > barre || (egalPasse && n == barre))) continue;
            barre = n;
            carteDe(s);
        }
    };
    // Turns a card picker into the action regleLongueur calls on each suit that raises the bar.
    auto prend = [&](auto carteDe) { return [&, carteDe](int s) { RemplaceSiCarte(g, carteDe(s)); }; };
    // The cheapest card across the suits, scanned from the top: the lowest
    // card of the least value wins, a later suit on a tie.
    float barrePoints = 5;
    // barrePoints is shared across suits and calls, so it must be reset to 5 before each scan;
    // starting at 5 lets only cards of at most 5 points in.
    auto moinsChere = [&](int s) {
        DepuisHaut(main, g, s, [&](i16 carte) {
            if (g.ptcarte(carte) <= barrePoints) {
                barrePoints = g.ptcarte(carte);
                Remplace(g, carte);
            }
        });
    };
    // The number of small cards of suit s in his hand.
    auto petites = [&](int s) { return main.Compte(DeCouleur(s).Sous(1)); };
    auto tenue = [&](int s) { return c.tenue(s); };
    // With ioption3 at 0 the rule below throws the suit's lowest card, else its highest.
    const bool bas3 = g.ioption3 == 0;

    // The longest unled suit with masters and none of it yet played, past 4 cards, gives its
    // lowest small card.
    regleLongueur(4, false, [&](int s) { return c.mcoul(s) > 0 && !c.entamee(s) && g.nbjouecoul(o, s) == 0; },
                  prend(basseSmall));
    if (AucuneChoisie(g))
        for (int s = 1; s <= 4; ++s) {
            // An unled suit of more than 4 cards with dessus 1 or 2 and an nct of 0; a choice made
            // from fewer than two small cards is reset to 0.
            if (!(!c.entamee(s) && c.acoul(s) > 4 && (c.dessus(s) == 1 || c.dessus(s) == 2) && g.nct(o, s) == 0))
                continue;
            RemplaceSiCarte(g, basseSmall(s));
            if (!AucuneChoisie(g) && petites(s) < 2) Remplace(g, 0);
        }
    // The rules then move from suits he cannot hold through ones where his masters or length keep
    // a guard, each throwing the lowest small card unless named otherwise.
    regle([&](int s) {
        return tenue(s) && c.mcoul(s) == 0 && c.surcoul(s) == 0 && g.ncmax(o, s, 0) < 11 && preneurTient(s);
    }, [&](int s) { return bas3 ? plusBasse(s) : plusHaute(s); });
    regle([&](int s) { return preneurVide(s) && tenue(s) && g.npcmax(o, s, 0) < 11; }, basseSmall);
    regle([&](int s) { return preneurTient(s) && tenue(s) && c.mcoul(s) > 0 && c.mcoul(s) > c.maxcoul(t, s); },
          basseSmall);
    regle([&](int s) { return preneurVide(s) && tenue(s) && g.ncmin(o, s, 0) < 11 && c.dcoul(s) < 2; }, basseSmall);
    regle([&](int s) { return preneurTient(s) && tenue(s) && c.surcoul(s) == 0 && c.entamee(s); }, basseSmall);
    regle([&](int s) { return preneurTient(s) && tenue(s) && c.dessus(s) > 2 && c.dessus(s) > c.acoul(s); },
          basseSmall);
    regle([&](int s) {
        return tenue(s) && preneurTient(s) && !(g.nbentamepreneur(o, s) > 0 && c.mcoul(s) > 0) &&
               (c.surcoul(s) == 0 || c.acoul(s) > c.dessus(s));
    }, basseSmall);
    regle([&](int s) {
        return c.mcoul(s) == 0 && preneurTient(s) && tenue(s) && (c.fellowSignale(s) || c.dessus(s) > 3);
    }, hauteSmall);
    regle([&](int s) { return preneurTient(s) && tenue(s) && c.mcoul(s) > 0 && g.nbentamepreneur(o, s) == 0; },
          basseSmall);
    // With a bar of 0 and a strict test only held suits pass, so the longest suit the taker is
    // void of gives its lowest small card.
    regleLongueur(0, false, preneurVide, prend(basseSmall));
    regleLongueur(0, false, [&](int s) {
        return preneurTient(s) && c.mcoul(s) > 0 && !c.entamee(s) && !(c.mcoul(s) == c.acoul(s) && c.mcoul(s) <= 2);
    }, prend(plusBasse));
    regle([&](int s) {
        return preneurTient(s) && tenue(s) && c.surcoul(s) > 0 && !c.entamee(s) && c.dessus(s) < c.acoul(s);
    }, plusBasse);
    // The same suits are tried twice: first for a small card, then for the plain lowest card when
    // no small one is left.
    auto d15 = [&](int s) { return preneurTient(s) && tenue(s) && c.mcoul(s) > 0 && c.mcoul(s) != c.acoul(s); };
    regle(d15, basseSmall);
    regle(d15, plusBasse);
    barrePoints = 5;
    // Each suit that ties or beats the length bar is scanned against the shared point bar, so the
    // cheapest card among those suits is kept.
    regleLongueur(0, true, preneurVide, moinsChere);
    regle([&](int s) { return preneurTient(s) && tenue(s) && !c.entamee(s) && c.mcoul(s) > 1; }, plusBasse);
    // With tous both fellow defenders must still hold the suit, else either one is enough.
    auto fellows = [&](int s, bool tous) {
        const bool a = c.maxcoul(p1, s) > 0, b = c.maxcoul(p2, s) > 0;
        return tous ? a && b : a || b;
    };
    // Suits both fellows hold with no sure card come first, then those one fellow holds, then
    // both-held suits whatever their sure cards.
    regleLongueur(0, false, [&](int s) { return preneurTient(s) && fellows(s, true) && c.surcoul(s) == 0; },
                  prend(plusBasse));
    regleLongueur(0, false, [&](int s) { return preneurTient(s) && fellows(s, false) && c.surcoul(s) == 0; },
                  prend(plusBasse));
    regleLongueur(0, false, [&](int s) { return preneurTient(s) && fellows(s, true); }, prend(plusBasse));
    regle([&](int s) { return preneurTient(s) && tenue(s) && c.surcoul(s) > 0 && c.dessus(s) > c.acoul(s); },
          plusBasse);
    // As a last resort the cheapest card of any held suit, up to 5 points, is thrown.
    if (AucuneChoisie(g)) {
        barrePoints = 5;
        for (int s = 1; s <= 4; ++s)
            if (tenue(s)) moinsChere(s);
    }
}

} // namespace belvorix
