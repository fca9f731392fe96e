// What a three-player defender throws when he can neither follow nor trump:
// the discard choice, the charge that gives points to a trick his side
// takes, and the low discard. Each is a series of passes over the suits;
// a pass runs only while no card is chosen and every suit it takes stores
// its card, so the last one stands.
#include <algorithm>

#include "engine3/defender.h"
#include "engine3/defender_detail.h"

namespace belvorix {

using namespace defense3;

namespace {

// The shorthand reads of the discard rules for plain suit s.
struct Lecture {
    const GameState& g;

    int held(int s) const { return acoul(g, s); }
    int masters(int s) const { return mcoul(g, s); }
    int sure(int s) const { return surcoul(g, s); }
    // Unlike the other reads, out, partnerPlayed and settled index their tables directly and not
    // through ParCouleur, so they rely on s being in 1..4, as it is in every loop of this file.
    int out(int s) const { return g.nbdcoul(g.iobs, s); }
    int above(int s) const { return dessus(g, s); }
    int led(int s) const { return entamees(g, s); }
    int takerLed(int s) const { return entameesPreneur(g, s); }
    int partnerPlayed(int s) const { return g.nbjouecoul(g.iobs, s); }
    int settled(int s) const { return g.nct(g.iobs, s); }
    // The taker's and partner's seats come from T and P at each call, so these reads follow the
    // relative places of the current trick.
    int takerMax(int s) const { return maxcoul(g, s, T(g)); }
    int partnerMax(int s) const { return maxcoul(g, s, P(g)); }
    int ownSignal(int s) const { return signal(g, s, 0); }
    int partnerSignal(int s) const { return signal(g, s, P(g)); }
    int myTop(int s) const { return pcmax(g, s, 0); }
    int myBottom(int s) const { return cmin(g, s, 0); }
    int takerTop(int s) const { return pcmax(g, s, T(g)); }
};

// Runs only if no card is chosen on entry. Each suit passing prend then stores carte(s) through
// RemplaceSiCarte, so a later suit overwrites an earlier one: if suits 2 and 4 qualify, suit 4's
// card stands. A suit whose carte is 0 leaves the previous choice as it was.
template <class Prend, class Carte>
void Balaye(GameState& g, Prend prend, Carte carte)
{
    // The check is made once. After a suit stores a card, the loop still visits the remaining
    // suits.
    if (!AucuneChoisie(g)) return;
    for (int s = 1; s <= 4; ++s)
        if (prend(s)) RemplaceSiCarte(g, carte(s));
}

// A pass that takes only the longest suit so far: each suit above the
// running length L (or at least as long, with auMoins) resets it.
template <class Prend, class Carte>
void PasseLongue(GameState& g, int L, bool auMoins, Prend prend, Carte carte)
{
    // With L 3 and auMoins false, suits of 4, 2, 5 and 5 cards that all pass prend give: suit 1
    // taken (L 4), suit 3 taken (L 5), suit 4 skipped because 5 is not above 5, so suit 3's card
    // stands. With auMoins, suit 4 would replace it.
    if (!AucuneChoisie(g)) return;
    for (int s = 1; s <= 4; ++s) {
        const int n = acoul(g, s);
        if ((auMoins ? n >= L : n > L) && prend(s)) {
            // L rises even when carte(s) returns 0, so a suit that offers no card still shuts out
            // later suits that are not longer.
            L = n;
            RemplaceSiCarte(g, carte(s));
        }
    }
}

// Scanning each suit's cards from the lowest up, a card worth strictly more
// than the best so far is taken: the card of most points, ties to the
// earlier suit and the lower card.
template <class Prend>
void PasseDePoints(GameState& g, Prend prend)
{
    if (!AucuneChoisie(g)) return;
    // Starting at 0.5 admits only cards worth more than half a point. When none is found, nothing
    // is chosen and the next pass in the caller runs.
    float v = 0.5f;
    for (int s = 1; s <= 4; ++s) {
        if (!prend(s)) continue;
        DepuisBas(g, s, [&](i16 c) {
            if (g.ptcarte(c) > v) {
                v = g.ptcarte(c);
                // Writes the choice directly, so every later pass guarded by AucuneChoisie is
                // skipped.
                g.icartchoisie = c;
            }
        });
    }
}

// The card worth least of the longest suits so far, scanning each from its
// highest card down so that a tie goes to the lower card; the bound on the
// points carries from suit to suit.
template <class Prend>
void PasseMoinsDePoints(GameState& g, bool auMoins, Prend prend)
{
    if (!AucuneChoisie(g)) return;
    // Only cards worth at most 5 qualify. Since the test is <=, a later card of equal worth wins.
    // Within a suit the scan goes downward, so the lower card wins. Across suits the later of two
    // equally long suits wins when auMoins lets it in.
    float v = 5;
    int L = 0;
    for (int s = 1; s <= 4; ++s) {
        const int n = acoul(g, s);
        // L grows only over suits that pass prend; a suit shorter than the longest taken so far is
        // never scanned.
        if (!(auMoins ? n >= L : n > L) || !prend(s)) continue;
        L = n;
        DepuisHaut(g, s, [&](i16 c) {
            if (g.ptcarte(c) <= v) {
                v = g.ptcarte(c);
                g.icartchoisie = c;
            }
        });
    }
}

} // namespace

// ---- The discard choice ----

void DefausseDefense3(GameState& g, const i16& mode)
{
    const Lecture l{g};
    const Main main = MainDuJoueur(g);
    // Mode 1 is the giving variant. It admits cards of any worth, runs the winners count and the
    // most-cards-out passes, lets the closing passes take the high card, and can end in Charge3.
    const bool donne = mode == 1;
    // A qualifying card: any with points to give, else a card under a point.
    const float plafond = donne ? 99.0f : 1.0f;
    auto haute = [&](int s) { return main.PlusHaute(DeCouleur(s)); };
    auto basse = [&](int s) { return main.PlusBasse(DeCouleur(s)); };
    // With plafond 99 these cover the whole suit; otherwise only cards under one point.
    auto hauteQ = [&](int s) { return main.PlusHaute(DeCouleur(s).Sous(plafond)); };
    auto basseQ = [&](int s) { return main.PlusBasse(DeCouleur(s).Sous(plafond)); };
    auto tenue = [&](int s) { return l.held(s) > 0; };
    // K keeps the count of qualifying cards from the suit where it was last taken; the lone-card
    // resets below read it.
    int K = 0;

    // Cleared only when the giving branch has found its card among the most-cards-out passes. The
    // main passes are then skipped, but the closing passes still run.
    bool principales = true;
    if (donne) {
        // w: tricks his masters will make; e: the cards the partner may
        // have to follow with beyond them.
        int w = 0, e = 0;
        for (int s = 1; s <= 4; ++s) {
            if (!tenue(s)) continue;
            const int m = l.masters(s), h = l.held(s);
            // Partner cards beyond his masters are ones the partner must follow with. A partnerMax
            // of 4 against 3 masters adds 1 to e.
            auto exces = [&] {
                if (l.partnerMax(s) > m) e += l.partnerMax(s) - m;
            };
            // A taker who may hold none of the suit cannot stop it, so all his cards there count
            // as tricks.
            if (m >= 1 && l.takerMax(s) == 0) {
                w += h;
                exces();
            } else if (m >= 1) {
                // If the taker may hold fewer cards than his masters, the masters draw them and
                // the whole suit counts: 5 held and 3 masters against at most 2 gives w += 5;
                // against 3 it gives only w += 3.
                if (l.takerMax(s) < m) {
                    w += h;
                    exces();
                } else {
                    w += m;
                }
            } else if (l.sure(s) == 0) {
                if (l.takerMax(s) == 0)
                    e += h;
                else if (l.partnerSignal(s) == 1)
                    e += h - l.sure(s);
            } else if (l.takerMax(s) == 0 || l.partnerSignal(s) == 1) {
                e += h - l.sure(s);
            }
        }
        // This runs when his winners fall at least two short of his cards left and the partner has
        // no excess, or when he has no winners at all.
        if ((w < nbreste(g, 0) - 1 && e == 0) || w == 0) {
            // The suit with the most cards still out.
            auto plusDehors = [&](int depart, auto prend) {
                if (!AucuneChoisie(g)) return;
                int m = depart;
                for (int s = 1; s <= 4; ++s)
                    if (tenue(s) && prend(s) && l.out(s) > m) {
                        m = l.out(s);
                        RemplaceSiCarte(g, haute(s));
                    }
            };
            // The first scan needs more cards out than e and a master in the suit. The second runs
            // only if the first chose nothing.
            plusDehors(e, [&](int s) { return l.masters(s) > 0; });
            plusDehors(0, [](int) { return true; });
            principales = AucuneChoisie(g);
        }
    }

    if (principales) {
        if (g.ioption2 > 0)
            PasseLongue(g, 3, false, [&](int s) { return l.masters(s) > 0 && l.ownSignal(s) == 0; },
                        [&](int s) { return BassePetiteDe(g, s); });
        // The taker is presumed to hold the top of the suit.
        auto teteAuPreneur = [&](int s) { return l.takerTop(s) >= pcmax(g, s, 1) && l.takerTop(s) >= pcmax(g, s, 2); };
        auto sansSure = [&](int s) { return l.sure(s) == 0 && tenue(s); };
        // Four narrowing sweeps over suits with no sure card. Each runs only while nothing is
        // chosen, so the first sweep that finds a card decides.
        Balaye(g, [&](int s) { return sansSure(s) && l.led(s) == 0 && teteAuPreneur(s); }, hauteQ);
        Balaye(g, [&](int s) { return sansSure(s) && teteAuPreneur(s); }, basseQ);
        Balaye(g, [&](int s) { return sansSure(s) && l.led(s) == 0; }, basseQ);
        Balaye(g, [&](int s) { return sansSure(s) && l.takerMax(s) > 0; }, basseQ);

        // Suits where he has no master, the taker may hold cards and he has sure cards.
        auto gardee = [&](int s) { return l.masters(s) == 0 && tenue(s) && l.takerMax(s) > 0 && l.sure(s) > 0; };
        if (AucuneChoisie(g)) {
            for (int s = 1; s <= 4; ++s) {
                // Suits held by fewer cards than above(s) + 1 are skipped.
                if (!gardee(s) || l.held(s) < l.above(s) + 1) continue;
                if (l.ownSignal(s) == 0) {
                    RemplaceSiCarte(g, HautePetiteDe(g, s));
                    continue;
                }
                // Counts his jack, knight, queen and king of the suit (ranks 11 to 14).
                int h = 0;
                for (int r = 11; r <= 14; ++r)
                    if (ict(g, s, r) == 1) ++h;
                if (h < 2) {
                    if (l.sure(s) >= 2 && h >= 1) {
                        RemplaceSiCarte(g, hauteQ(s));
                    } else {
                        K = main.Compte(DeCouleur(s).Sous(plafond));
                        RemplaceSiCarte(g, basseQ(s));
                        // A lone small card is kept to guard the suit.
                        if (!donne && !AucuneChoisie(g) && K < 2) g.icartchoisie = 0;
                    }
                } else {
                    // With two or more honours he gives his lowest card when fewer than two are
                    // sure, else his highest.
                    RemplaceSiCarte(g, l.sure(s) < 2 ? basse(s) : haute(s));
                }
            }
        }
        if (AucuneChoisie(g)) {
            for (int s = 1; s <= 4; ++s) {
                if (!gardee(s) || l.above(s) <= 2) continue;
                if (l.ownSignal(s) != 0) {
                    K = main.Compte(DeCouleur(s).Sous(plafond));
                    RemplaceSiCarte(g, hauteQ(s));
                } else {
                    RemplaceSiCarte(g, donne ? haute(s) : basse(s));
                }
                // The lone-card reset applies in both branches. In the no-signal branch K is not
                // recounted and keeps the last count taken.
                if (!donne && !AucuneChoisie(g) && K < 2) g.icartchoisie = 0;
            }
        }
        // In giving mode, throws the highest card of a guarded suit with more than two cards
        // above, whatever its worth.
        if (donne) Balaye(g, [&](int s) { return gardee(s) && l.above(s) > 2; }, haute);
        if (AucuneChoisie(g)) {
            for (int s = 1; s <= 4; ++s) {
                // Suits where he has masters but not every card is one, and the taker may follow.
                if (!(tenue(s) && l.masters(s) > 0 && l.takerMax(s) > 0 && l.masters(s) < l.held(s))) continue;
                if (!donne) {
                    RemplaceSiCarte(g, basse(s));
                    continue;
                }
                // The lowest honour among his top masters but one.
                int n = 0;
                DepuisHaut(g, s, [&](i16 c) {
                    ++n;
                    // DepuisHaut visits his cards from the highest, so n counts them top down. Of
                    // his first masters(s) - 1 cards, each one worth more than a point is stored,
                    // and the lowest of them stands. With 3 masters only his top two are looked
                    // at.
                    if (n < l.masters(s) && g.ptcarte(c) > 1) g.icartchoisie = c;
                });
                if (AucuneChoisie(g)) RemplaceSiCarte(g, basse(s));
            }
        }
        if (donne && AucuneChoisie(g)) {
            bool honneurLibre = false, maitreAuPreneur = false;
            for (int s = 1; s <= 4; ++s) {
                // A high card of his in a suit where the taker's presumed top is below 1, against
                // any suit where his masters face a taker who may follow.
                if (tenue(s) && cmax(g, s, 0) > 10 && l.takerTop(s) < 1) honneurLibre = true;
                if (tenue(s) && l.masters(s) > 0 && l.takerMax(s) > 0) maitreAuPreneur = true;
            }
            if (honneurLibre && !maitreAuPreneur) {
                float v = 0.5f;
                // This scan covers his whole hand, not one suit, and keeps the first card of
                // greatest worth.
                for (int k = 1; k <= g.ncartes; ++k) {
                    const i16 c = main.Case(k);
                    if (c > 0 && g.ptcarte(c) > v) {
                        v = g.ptcarte(c);
                        g.icartchoisie = c;
                    }
                }
            }
        }
    }

    // Closing passes: they replace whatever was chosen.
    for (int s = 1; s <= 4; ++s) {
        const int reste = nbreste(g, 0);
        // Every card he has left is in s, all of them above, and none a master: in giving mode his
        // highest honour there replaces the choice.
        if (donne && tenue(s) && l.held(s) == reste && l.above(s) == reste && l.masters(s) == 0)
            RemplaceSiCarte(g, main.PlusHaute(DeCouleurAuDessus(s, 10)));
    }
    // The total equals one suit's sure count when the other suits add nothing to it.
    int toutesSures = 0;
    for (int s = 1; s <= 4; ++s) toutesSures += l.sure(s);
    for (int s = 1; s <= 4; ++s) {
        // The seat now winning the trick may still hold s while cards of s are out.
        const bool gagnantSuit = maxcoul(g, s, g.irelmaitre) != 0 && l.out(s) >= 1;
        // After trick 16 the single-suit condition on sure cards no longer applies.
        if (tenue(s) && l.masters(s) > 0 && !gagnantSuit && (toutesSures == l.sure(s) || g.ipli > 16))
            RemplaceSiCarte(g, donne ? haute(s) : basse(s));
    }

    if (AucuneChoisie(g)) {
        // If the taker may hold no trumps, or this is not the giving variant, the low discard
        // follows. Otherwise the charge runs, and it falls back to the low discard itself.
        if (NBMAX(g, T(g)) < 1 || !donne)
            DefausseBasse3(g);
        else
            Charge3(g);
    }
}

// ---- The charge ----

void Charge3(GameState& g)
{
    const Lecture l{g};
    auto tenue = [&](int s) { return l.held(s) > 0; };
    auto haute = [&](int s) { return PlusHauteDe(g, s); };
    // Points go first to suits the taker may not hold. The first of these passes also needs cards
    // out and his lowest card above rank 10.
    PasseDePoints(g, [&](int s) {
        return l.takerMax(s) == 0 && tenue(s) && l.out(s) > 0 && l.myBottom(s) > 10;
    });
    PasseDePoints(g, [&](int s) { return l.takerMax(s) == 0 && tenue(s); });
    PasseDePoints(g, [&](int s) { return l.led(s) == 0 && l.masters(s) > 1 && tenue(s); });
    auto sansMaitre = [&](int s) { return l.masters(s) == 0 && tenue(s); };
    Balaye(g, [&](int s) { return sansMaitre(s) && l.sure(s) == 0 && l.myTop(s) > 10; }, haute);
    Balaye(g, [&](int s) { return sansMaitre(s) && l.myTop(s) > 10 && l.above(s) > 2; }, haute);
    Balaye(g, [&](int s) { return sansMaitre(s) && l.sure(s) > 0 && l.above(s) < l.held(s); }, haute);
    Balaye(g, [&](int s) { return sansMaitre(s) && l.sure(s) > 1 && l.myTop(s) > 10; }, haute);
    Balaye(g, [&](int s) { return l.masters(s) > 1 && tenue(s) && l.myTop(s) > 10; }, haute);
    Balaye(g,
          [&](int s) {
              return sansMaitre(s) && l.sure(s) > 0 && l.myTop(s) > 10 && l.above(s) == l.held(s) &&
                     l.held(s) == nbreste(g, 0);
          },
          haute);

    // The taker still has trumps for more of the tricks left than not.
    const int t = T(g);
    // With ipli 15, (25 - 15) / 2 is 5, so the taker must be able to hold at least 6 trumps.
    if (AucuneChoisie(g) && g.ipli > 10 && NBMAX(g, t) > (25 - g.ipli) / 2) {
        int a = 0;
        for (int s = 1; s <= 4; ++s) {
            // A counts suits that show the taker: those led by both sides, those led with the
            // taker holding a card, and unled suits whose king is placed with him.
            if ((l.led(s) > 0 && l.takerLed(s) > 0) || (l.led(s) > 0 && l.takerLed(s) == 0 && cmax(g, s, t) >= 1) ||
                (l.led(s) == 0 && ict(g, s, 14) == -t))
                ++a;
        }
        const Main main = MainDuJoueur(g);
        for (int s = 1; s <= 4; ++s) {
            if (!tenue(s) || l.myTop(s) <= 10) continue;
            const bool signale = l.partnerSignal(s) == 1;
            i16 c = 0;
            if (l.masters(s) == 0) {
                if (signale) c = haute(s);
            } else if (l.led(s) == 0) {
                if (a >= 2) {
                    c = haute(s);
                } else {
                    // Without two such suits he gives his queen, else his knight, else his jack;
                    // the king is kept.
                    for (int r : {13, 12, 11})
                        if (c == 0 && main.Tient(static_cast<i16>(CodeCarte(s, r)))) c = static_cast<i16>(CodeCarte(s, r));
                }
            } else if (l.takerLed(s) > 0) {
                if (a > 2 && signale) c = haute(s);
            } else if (a >= 3) {
                c = haute(s);
            } else if (l.ownSignal(s) == 1 || l.sure(s) < 2) {
                if (signale && l.sure(s) >= 2 && l.takerTop(s) <= 10) c = haute(s);
            } else if (signale || l.partnerMax(s) > 0) {
                c = haute(s);
            }
            // No guard on the choice here, so each qualifying suit replaces the last; the last
            // non-zero card stands.
            RemplaceSiCarte(g, c);
        }
    }

    // The last charge: when the trumps out are few enough that the tricks
    // left will be won by trumps anyway, the biggest card goes now.
    int m = 0;
    // The number of the other two seats that may still hold trumps.
    for (int p = 1; p <= 2; ++p)
        if (NBMAX(g, p) > 0) ++m;
    // Trumps out are shared among those m seats, rounded up. With NAT 16 and m 2, r is (6 + 1) / 2
    // = 3. With m 0, r is 0.
    const int r = m >= 1 ? (22 - g.NAT(g.iobs) + m - 1) / m : 0;
    // A seat whose fewest possible trumps equals its cards left holds nothing but trumps.
    const bool toutAtout = NBMIN(g, 1) == nbreste(g, 1) || NBMIN(g, 2) == nbreste(g, 2);
    if (toutAtout || r >= nbreste(g, 0) - 1) {
        float v = 0;
        i16 carte = 0;
        for (int k = 1; k <= g.ncartes; ++k) {
            const i16 c = g.tmains(g.ijoueur, k);
            // v starts at 0, so only a card with points qualifies. The strict test keeps the first
            // of equal worth in hand order, and the Excuse is never taken.
            if (c > 0 && c != kExcuse && g.ptcarte(c) > v) {
                v = g.ptcarte(c);
                carte = c;
            }
        }
        RemplaceSiCarte(g, carte);
    }
    if (AucuneChoisie(g)) DefausseBasse3(g);
}

// ---- The low discard ----

void DefausseBasse3(GameState& g)
{
    const Lecture l{g};
    auto tenue = [&](int s) { return l.held(s) > 0; };
    auto bassePetite = [&](int s) { return BassePetiteDe(g, s); };
    auto basse = [&](int s) { return PlusBasseDe(g, s); };

    // Only suits of five or more cards that pass prend, each longer than the last taken.
    PasseLongue(g, 4, false,
                [&](int s) { return l.masters(s) > 0 && l.led(s) == 0 && l.partnerPlayed(s) == 0; }, bassePetite);
    if (AucuneChoisie(g)) {
        for (int s = 1; s <= 4; ++s) {
            if (!(l.led(s) == 0 && l.held(s) > 4 && l.above(s) > 0 && l.above(s) < 3 && l.settled(s) == 0)) continue;
            // The count is taken before the choice, so the guard sees the suit as it was.
            const int k = MainDuJoueur(g).Compte(DeCouleur(s).Sous(1));
            RemplaceSiCarte(g, bassePetite(s));
            // A lone small card stays to guard the honours.
            if (!AucuneChoisie(g) && k < 2) g.icartchoisie = 0;
        }
    }
    Balaye(g,
          [&](int s) {
              return l.masters(s) == 0 && tenue(s) && l.sure(s) == 0 && l.myTop(s) < 11 && l.takerMax(s) > 0;
          },
          [&](int s) { return g.ioption3 != 0 ? PlusHauteDe(g, s) : basse(s); });
    Balaye(g, [&](int s) { return l.takerMax(s) == 0 && tenue(s) && l.myTop(s) < 11; }, bassePetite);
    Balaye(g,
          [&](int s) { return l.takerMax(s) > 0 && tenue(s) && l.masters(s) > 0 && l.takerMax(s) < l.masters(s); },
          bassePetite);
    Balaye(g, [&](int s) { return l.takerMax(s) == 0 && tenue(s) && l.myBottom(s) < 11 && l.out(s) < 2; },
          bassePetite);
    Balaye(g, [&](int s) { return l.takerMax(s) > 0 && tenue(s) && l.sure(s) == 0 && l.led(s) > 0; }, bassePetite);
    Balaye(g, [&](int s) { return l.takerMax(s) >= 1 && tenue(s) && l.above(s) >= 3 && l.held(s) < l.above(s); },
          bassePetite);
    Balaye(g,
          [&](int s) {
              return (l.masters(s) == 0 || l.takerLed(s) == 0) && tenue(s) && l.takerMax(s) >= 1 &&
                     ((l.above(s) < l.held(s) && l.sure(s) > 0) || l.sure(s) == 0);
          },
          bassePetite);
    Balaye(g,
          [&](int s) {
              return l.masters(s) == 0 && (l.partnerSignal(s) == 1 || l.above(s) >= 4) && l.takerMax(s) >= 1 &&
                     tenue(s);
          },
          [&](int s) { return HautePetiteDe(g, s); });
    Balaye(g, [&](int s) { return l.takerMax(s) > 0 && tenue(s) && l.masters(s) > 0 && l.takerLed(s) == 0; },
          bassePetite);
    // From here the passes widen. This one takes the longest suit the taker may not hold.
    PasseLongue(g, 0, false, [&](int s) { return l.takerMax(s) < 1; }, bassePetite);
    PasseLongue(g, 0, false,
                [&](int s) {
                    return l.takerMax(s) > 0 && l.masters(s) > 0 && l.led(s) == 0 &&
                           (l.masters(s) > 2 || l.masters(s) != l.held(s));
                },
                basse);
    Balaye(g,
          [&](int s) {
              return l.takerMax(s) > 0 && tenue(s) && l.sure(s) > 0 && l.led(s) == 0 && l.above(s) < l.held(s);
          },
          basse);
    auto partielle = [&](int s) {
        return l.takerMax(s) > 0 && tenue(s) && l.masters(s) > 0 && l.masters(s) != l.held(s);
    };
    Balaye(g, partielle, bassePetite);
    Balaye(g, partielle, basse);
    // auMoins lets an equally long later suit compete on points.
    PasseMoinsDePoints(g, true, [&](int s) { return l.takerMax(s) < 1; });
    Balaye(g, [&](int s) { return l.led(s) == 0 && l.takerMax(s) > 0 && tenue(s) && l.masters(s) > 1; }, basse);
    PasseLongue(g, 0, false,
                [&](int s) { return l.takerMax(s) > 0 && l.partnerMax(s) > 0 && l.sure(s) == 0; }, basse);
    PasseLongue(g, 0, false, [&](int s) { return l.takerMax(s) > 0 && l.partnerMax(s) > 0; }, basse);
    Balaye(g, [&](int s) { return l.takerMax(s) > 0 && tenue(s) && l.sure(s) > 0 && l.held(s) < l.above(s); },
          basse);
    // The last resort, over every suit. Since the length test is strict, a later suit only as long
    // as the longest so far is not scanned.
    PasseMoinsDePoints(g, false, [](int) { return true; });
}

} // namespace belvorix
