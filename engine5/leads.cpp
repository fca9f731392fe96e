// The side-suit leads from the second trick on: the special leads of each
// role, then the general rule.
#include "engine5/knowledge.h"
#include "engine5/trees.h"
#include "engines/hand_scan.h"

namespace belvorix {

namespace {

// Asks EstAllie5 with the relative position, so 0 is always an ally.
bool Allie(const GameState& g, int p) { return EstAllie5(g, static_cast<i16>(p)); }
// The observer holds at least one card of s.
bool Tenue(const GameState& g, int s) { return g.nbacoul(g.iobs, s) > 0; }

// May be void in s and may still trump.
bool Coupeur(const GameState& g, int s, int p) { return g.nbmaxcoul(g.iobs, s, p) <= 0 && g.NBMAX(g.iobs, p) >= 1; }

// Players 1..4 who may still hold a trump.
int DetenteursAtout(const GameState& g)
{
    // Counts players whose presumed top trump index is above 0, so a player presumed to hold only
    // the Excuse does not count.
    int n = 0;
    for (int p = 1; p <= 4; ++p)
        if (g.NPAMAX(g.iobs, p) > 0) ++n;
    return n;
}

// No opponent who may still trump is void in s.
bool SansCoupeAdverse(const GameState& g, int s)
{
    // Only a count of exactly 0 cards in s marks an opponent as void.
    for (int p = 1; p <= 4; ++p)
        if (!Allie(g, p) && g.NPAMAX(g.iobs, p) > 0 && g.nbmaxcoul(g.iobs, s, p) == 0) return false;
    return true;
}

i16 Haute(const GameState& g, int s) { return MainDuJoueur(g).PlusHaute(DeCouleur(s)); }
i16 Basse(const GameState& g, int s) { return MainDuJoueur(g).PlusBasse(DeCouleur(s)); }
i16 MaitreBasse(const GameState& g, int s)
{
    // Takes the n-th card from the top, where n is the number of masters held. With 2 masters this
    // is the second-highest card of s.
    return MainDuJoueur(g).NiemeDepuisHaut(g.nbmcoul(g.iobs, s), DeCouleur(s));
}

// A special lead leads only while nothing is chosen.
void Mene(GameState& g, i16 carte) { ChoisitSiAucune(g, carte); }

// Haute plays the top card and Maitre the lowest master. Economie plays the lowest master worth
// under 2 points, or else the lowest card.
enum class Plan { Haute, Maitre, Economie };

Plan PlanAvecMaitre(const GameState& g, int c, int n)
{
    const int o = g.iobs;
    // surs counts sure tricks in trumps and in the side suits other than c.
    int surs = g.nbsuratout(o);
    for (int s = 1; s <= 4; ++s)
        if (s != c) surs += g.nbsurcoul(o, s);
    const int L = 16 - g.ipli;
    // L is the number of tricks left, counting this one. At trick 4, L is 12: surs above 8 gives d
    // = 0, above 6 gives d = 1, otherwise d = 2.
    const int d = surs > 2 * L / 3 ? 0 : surs > L / 2 ? 1 : 2;
    const bool H = g.ict(o, c, 11) >= 1 && g.ict(o, c, 12) >= 1 && g.ict(o, c, 13) >= 1;
    const int dehors = g.nbdcoul(o, c);
    const Plan maitreOuHaute = H ? Plan::Maitre : Plan::Haute;
    const Plan economieOuMaitre = H ? Plan::Economie : Plan::Maitre;
    // More trump holders demand more cards of c still out before the top card is cashed. With n =
    // 3, dehors = 6, d = 0 and H set, the plan is Maitre.
    switch (n) {
    case 4:
        if (dehors >= 10) return Plan::Haute;
        if (dehors >= 8) return d == 0 ? maitreOuHaute : Plan::Haute;
        if (dehors == 7) return d == 0 ? Plan::Economie : d == 1 ? maitreOuHaute : Plan::Haute;
        return d == 2 ? Plan::Maitre : Plan::Economie;
    case 3:
        if (dehors >= 8) return Plan::Haute;
        if (dehors >= 6) return d == 0 ? maitreOuHaute : Plan::Haute;
        if (dehors == 5) return d == 0 ? Plan::Economie : d == 1 ? maitreOuHaute : Plan::Haute;
        if (dehors == 4) return d == 2 ? Plan::Maitre : Plan::Economie;
        return Plan::Economie;
    case 2:
        if (dehors >= 4) return Plan::Haute;
        if (dehors == 3) return d == 0 ? maitreOuHaute : Plan::Haute;
        return d == 0 ? economieOuMaitre : Plan::Economie;
    default: {
        // Nobody or one player left with trumps: the last who may hold one
        // says whether the top card can stand.
        Plan plan = Plan::Haute;
        // Trump holders were counted on the presumed layer, but this loop reads the known layer.
        // The last player with a known trump decides, and with none the plan stays Haute.
        for (int p = 1; p <= 4; ++p)
            if (g.NAMAX(o, p) > 0)
                plan = (g.nbmincoul(o, c, p) + g.nbmaxcoul(o, c, p)) / 2 > 0 ? Plan::Haute : Plan::Maitre;
        return plan;
    }
    }
}

// The general rule: the suit by length against the cards out, then the card.
void RegleGenerale(GameState& g, i16 mode)
{
    const int o = g.iobs;
    const Main main = MainDuJoueur(g);
    int c = 1, mien = 0, dehors = 14;
    for (int s = 1; s <= 4; ++s) {
        if (!Tenue(g, s)) continue;
        // gauche is cards held minus cards out. droite combines the current best suit's counts
        // with this suit's lead count. Starting from mien 0 and dehors 14, any held suit beats the
        // first bar, since gauche is at least -13.
        const int gauche = g.nbacoul(o, s) - g.nbdcoul(o, s);
        const int droite = mien - dehors - g.nbentamecoul(o, s);
        if (gauche > droite) {
            c = s;
            mien = g.nbacoul(o, s);
            dehors = g.nbdcoul(o, s);
        } else if (gauche == droite && g.nbmcoul(o, s) >= g.nbmcoul(o, c)) {
            c = s;
        }
    }

    const int n = DetenteursAtout(g);
    bool nonSure = false;
    if (g.nbmcoul(o, c) > 0) {
        // With masters held, c is unsafe when an opponent may ruff or fewer cards are out than
        // trump holders. It then leads low and records nonSure for the second-suit test.
        if (!(SansCoupeAdverse(g, c) && g.nbdcoul(o, c) >= n)) {
            Remplace(g, Basse(g, c));
            nonSure = true;
        } else {
            switch (PlanAvecMaitre(g, c, n)) {
            case Plan::Haute: Remplace(g, Haute(g, c)); break;
            case Plan::Maitre: Remplace(g, MaitreBasse(g, c)); break;
            case Plan::Economie: {
                // The lowest master worth less than a knight.
                const i16 m = MaitreBasse(g, c);
                Remplace(g, m != 0 && g.ptcarte(m) < 2 ? m : Basse(g, c));
                break;
            }
            }
        }
    } else {
        const int datout = g.NBDATOUT(o);
        // With no master held, sure needs no opposing ruff. It also needs at least 5 other cards
        // of c, or no trumps out, and at most 2 masters out, or no trumps out.
        const bool sure = SansCoupeAdverse(g, c) && (g.nbmaxcoulautre(o, c) >= 5 || datout <= 0) &&
                          (g.nbmdcoul(o, c) <= 2 || datout <= 0);
        if (!sure) {
            Remplace(g, Basse(g, c));
        } else if ((g.nbdcoul(o, c) <= 2 * g.nbacoul(o, c) && datout >= g.NBATOUT(o) / 2) || g.ncmax(o, c, 0) <= 10 ||
                   g.nbdcoul(o, c) <= 1 || g.nbsurcoul(o, c) <= 1 || g.ncouldessus(o, c) != 2) {
            // Counts ranks 11 to 14 held by the observer (location 1) and gone (location below 1).
            int miens = 0, sortis = 0;
            for (int r = 11; r <= 14; ++r) {
                if (g.ict(o, c, r) == 1) ++miens;
                if (g.ict(o, c, r) < 1) ++sortis;
            }
            const Genre simples = DeCouleur(c).Sous(1);
            // The card comes from the `simples` subset: lowest when at most one honour is ours and
            // the gone count is not exactly one, otherwise highest. A result of 0 falls back to
            // the lowest card of c.
            i16 carte = miens <= 1 && sortis != 1 ? main.PlusBasse(simples) : main.PlusHaute(simples);
            Remplace(g, carte != 0 ? carte : Basse(g, c));
        } else {
            // Under exactly one card out, from the second of a run of ours.
            int dehorsVus = 0, choisi = 0;
            bool drapeau = false;
            // Walking down from the king, each card out counts and breaks the run. Locations above
            // 1 do neither. The lowest own card that follows another own card, after exactly one
            // card out, is kept. With 14 out and 13, 12, 11 ours, the pick is 11.
            for (int r = 14; r >= 1; --r) {
                const int lieu = g.ipct(o, c, r);
                if (lieu < 1) {
                    ++dehorsVus;
                    drapeau = false;
                } else if (lieu == 1) {
                    if (dehorsVus == 1 && drapeau) choisi = r;
                    drapeau = true;
                }
            }
            Remplace(g, choisi != 0 ? static_cast<i16>(CodeCarte(c, choisi)) : Basse(g, c));
        }
    }

    // An honour led unprotected: lead a second suit instead.
    if (!(nonSure && mode == 0 && g.icartchoisie != 0 && g.ptcarte(g.icartchoisie) > 1)) return;
    int c2 = 1;
    mien = 0;
    dehors = 14;
    for (int s = 1; s <= 4; ++s) {
        // The first suit is skipped. Ties here need strictly more masters.
        if (s == c || !Tenue(g, s)) continue;
        const int gauche = g.nbacoul(o, s) - g.nbdcoul(o, s);
        if (gauche > mien - dehors) {
            c2 = s;
            mien = g.nbacoul(o, s);
            dehors = g.nbdcoul(o, s);
        } else if (gauche == mien - dehors && g.nbmcoul(o, s) > g.nbmcoul(o, c2)) {
            c2 = s;
        }
    }
    const bool sansCoupe = SansCoupeAdverse(g, c2);
    i16 carte = 0;
    if (g.nbmcoul(o, c2) > 0) {
        // With masters, the top card goes only when no opponent ruffs and the other hands hold
        // more than n cards of c2.
        carte = sansCoupe && g.nbmaxcoulautre(o, c2) > n ? Haute(g, c2) : Basse(g, c2);
    } else if (sansCoupe && g.nbmaxcoulautre(o, c2) >= 5 && g.nbmdcoul(o, c2) <= 2) {
        carte = main.PlusHaute(DeCouleur(c2).Sous(1));
    } else {
        carte = Basse(g, c2);
    }
    // A 0 card keeps the first choice.
    if (carte != 0) Remplace(g, carte);
}

} // namespace

void OuvreSelonHonneurs5(GameState& g)
{
    // Like every special lead, it works only while no card has been chosen.
    if (!AucuneChoisie(g)) return;
    const int o = g.iobs;
    int choisie = 0, plusBas = 0;
    for (int s = 1; s <= 4; ++s) {
        if (!Tenue(g, s)) continue;
        bool honneurDehors = false;
        // A suit qualifies only if some player, the observer included, has a presumed top card of
        // 12 or more.
        for (int p = 0; p <= 4; ++p)
            if (g.npcmax(o, s, p) >= 12) honneurDehors = true;
        if (!honneurDehors) continue;
        // haut is the highest presumed card among the observer and the players who cannot ruff.
        // coupeur is the ruffer with the highest presumed trump.
        int haut = g.ncmax(o, s, 0), coupeur = 0;
        for (int q = 1; q <= 4; ++q) {
            if (!Coupeur(g, s, q)) {
                if (g.npcmax(o, s, q) > haut) haut = g.npcmax(o, s, q);
            } else if (coupeur == 0 || g.NPAMAX(o, q) > g.NPAMAX(o, coupeur)) {
                coupeur = q;
            }
        }
        // The strongest ruffer must be an ally. Among such suits, the one with the lowest haut
        // wins.
        if (coupeur != 0 && Allie(g, coupeur) && (choisie == 0 || haut < plusBas)) {
            choisie = s;
            plusBas = haut;
        }
    }
    if (choisie != 0) Mene(g, g.npcmax(o, choisie, 0) > 10 ? Haute(g, choisie) : Basse(g, choisie));
}

void OuvreSelonCoupesAllies5(GameState& g)
{
    if (!AucuneChoisie(g)) return;
    const int o = g.iobs;
    int choisie = 0, valeur = 0;
    for (int s = 1; s <= 4; ++s) {
        if (!Tenue(g, s)) continue;
        // a and adv hold the best presumed trump among allied and opposing ruffers, with -1 for
        // none. Both camps must be able to ruff.
        int a = -1, adv = -1;
        for (int q = 1; q <= 4; ++q) {
            if (!Coupeur(g, s, q)) continue;
            int& camp = Allie(g, q) ? a : adv;
            if (g.NPAMAX(o, q) > camp) camp = g.NPAMAX(o, q);
        }
        if (a < 0 || adv < 0) continue;
        if (a > adv) {
            // Where the ally outranks, the suit with the higher known top card wins. A suit where
            // he does not is taken only first, with its known low card as the value, and a later
            // outranking suit replaces it once its top card beats that value.
            if (g.ncmax(o, s, 0) > valeur) {
                choisie = s;
                valeur = g.ncmax(o, s, 0);
            }
        } else if (choisie == 0) {
            choisie = s;
            valeur = g.ncmin(o, s, 0);
        }
    }
    // Lowest card when the value is at most 10, otherwise the top card.
    if (choisie != 0) Mene(g, valeur <= 10 ? Basse(g, choisie) : Haute(g, choisie));
}

// Its scores start at 0 and only ever go down: it never finds a suit.
void OuvreSelonCoupes5(GameState&, i16) {}

void OuvreLongue5(GameState& g)
{
    if (!AucuneChoisie(g)) return;
    const int o = g.iobs;
    int choisie = 0;
    for (int s = 1; s <= 4; ++s) {
        // Only suits never led, with no master held, and whose king is not presumed with the taker
        // count. The longest wins, and ties keep the earlier suit.
        if (!Tenue(g, s) || g.nbentamecoul(o, s) != 0 || g.nbmcoul(o, s) != 0 || g.ipct(o, s, 14) == -g.irelpreneur)
            continue;
        if (choisie == 0 || g.nbacoul(o, s) > g.nbacoul(o, choisie)) choisie = s;
    }
    if (choisie != 0) Mene(g, Basse(g, choisie));
}

void OuvreCouleurAppelee5(GameState& g)
{
    if (!AucuneChoisie(g)) return;
    const int s = CouleurAppelee5(g);
    if (s == 0 || !Tenue(g, s)) return;
    // The top card goes only when the observer holds the king and the suit has never been led.
    const bool roi = g.ict(g.iobs, s, 14) == 1 && g.nbentamecoul(g.iobs, s) == 0;
    Mene(g, roi ? Haute(g, s) : Basse(g, s));
}

void OuvreContrePreneur5(GameState& g)
{
    if (!AucuneChoisie(g)) return;
    const int o = g.iobs, rT = g.irelpreneur;
    int choisie = 0;
    for (int s = 1; s <= 4; ++s) {
        // Suits the taker has led, where he may still hold a card and his presumed lowest card is
        // at most 11. The suit he led most wins.
        if (!Tenue(g, s) || g.nbentamepreneur(o, s) <= 0 || g.nbmaxcoul(o, s, rT) < 1 || g.npcmin(o, s, rT) > 11)
            continue;
        if (choisie == 0 || g.nbentamepreneur(o, s) > g.nbentamepreneur(o, choisie)) choisie = s;
    }
    if (choisie != 0) Mene(g, Basse(g, choisie));
}

void OuvreHonneurPreneur5(GameState& g)
{
    if (!AucuneChoisie(g)) return;
    const int o = g.iobs, rT = g.irelpreneur;
    auto honneurPreneur = [&](int s) { return g.ipct(o, s, 14) == -rT || g.ipct(o, s, 13) == -rT; };
    int honoree = 0, longue = 0;
    for (int s = 1; s <= 4; ++s) {
        if (!Tenue(g, s) || g.nbentamecoul(o, s) != 0 || g.nbmcoul(o, s) != 0) continue;
        // The last suit with the taker's presumed king or queen takes precedence over the longest
        // suit.
        if (honneurPreneur(s)) honoree = s;
        if (longue == 0 || g.nbacoul(o, s) > g.nbacoul(o, longue)) longue = s;
    }
    const int s = honoree != 0 ? honoree : longue;
    if (s == 0) return;
    // The top card goes when the observer's presumed top is above 10 and either the taker holds
    // the king or the observer has no sure trick in the suit.
    const bool haute = g.npcmax(o, s, 0) > 10 && (g.ipct(o, s, 14) == -rT || g.nbsurcoul(o, s) == 0);
    Mene(g, haute ? Haute(g, s) : Basse(g, s));
}

void OuvreCouleur5(GameState& g, i16 mode)
{
    // Each special lead chooses only if nothing is chosen yet, so the first one in this order that
    // finds a suit decides.
    const int rT = g.irelpreneur;
    // pasPublic: the called player's identity is not yet public, and some leads depend on it.
    const bool pasPublic = g.iappeleconnu == 0;
    if (g.ijoueur == g.ipreneur) {
        if (mode != 2) OuvreSelonHonneurs5(g);
        OuvreSelonCoupes5(g, mode);
        if (mode != 2) OuvreSelonCoupesAllies5(g);
    } else if (g.irelappele(g.iobs) == 0) {
        // He holds the called king.
        if (mode != 2) OuvreSelonHonneurs5(g);
        // For the holder of the called king, the taker's relative seat picks the leads against
        // him.
        if (rT == 1 || rT == 2) OuvreContrePreneur5(g);
        if (rT == 3 || rT == 4) {
            OuvreHonneurPreneur5(g);
            OuvreContrePreneur5(g);
        }
        OuvreSelonCoupesAllies5(g);
        if ((rT == 1 || rT == 2) && pasPublic) OuvreCouleurAppelee5(g);
    } else if (mode != 2) {
        OuvreSelonHonneurs5(g);
        OuvreSelonCoupes5(g, mode);
        if (rT == 2 || (rT == 1 && pasPublic)) OuvreLongue5(g);
        if (rT == 4 || (rT == 3 && pasPublic)) OuvreCouleurAppelee5(g);
        OuvreSelonCoupesAllies5(g);
    }
    // The general rule runs only when no special lead chose a card.
    if (AucuneChoisie(g)) RegleGenerale(g, mode);
}

} // namespace belvorix
