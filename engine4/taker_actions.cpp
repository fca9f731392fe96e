/*
 * Leaf plays for the computer taker in the four-player game: each one picks a card from the
 * observer's hand and records it in icartchoisie. Cards are found through Main queries (highest,
 * lowest, n-th from top or bottom) over Genre filters by suit, rank window or value bar. Remplace
 * overwrites an earlier choice while ChoisitSiAucune only fills an empty one, so the order of
 * those calls inside a play decides which rule wins. Some plays hand over to others, as
 * EntameLongue4 to OuvreCouleur4 and FournitPetiteGagnante4 to JoueHauteDemandee4. Trump t is
 * handled as card code 57 + t throughout.
 */
#include <algorithm>

#include "engine4/predicates.h"
#include "engine4/taker.h"

namespace belvorix {

namespace {

// Whether the observer holds trump t (knowledge value 1); index 0 is tested before the Excuse is
// played and index 1 before the Petit.
bool TientCarte(const GameState& g, int t) { return g.IAT(g.iobs, t) == 1; }

// Sure tricks the observer counts in trumps plus each of the four plain suits; JoueBasAtout4
// compares this with nbreste(o, 0) - 2.
int SommeSures(const GameState& g)
{
    int n = g.nbsuratout(g.iobs);
    for (int s = 1; s <= 4; ++s) n += g.nbsurcoul(g.iobs, s);
    return n;
}

// The bar a trump must pass to stay master of the trick once the players
// still to come have played their highest presumed trumps.
int BarreAtout(const GameState& g)
{
    int b = g.irangmaitre;
    const Place place = PlaceDansPli(g);
    // Only players still to come raise the bar: from third seat the next player's top presumed
    // trump, from second the next two. Example: master rank 8, next player may hold up to 15, seat
    // third: the bar is 15. Leader and last seat keep irangmaitre.
    if (place == Place::Troisieme || place == Place::Second) b = std::max<int>(b, g.NPAMAX(g.iobs, 1));
    if (place == Place::Second) b = std::max<int>(b, g.NPAMAX(g.iobs, 2));
    return b;
}

// Counts ranks 11 to 14 of suit s where the observer's ict entry is 1.
int HonneursTenus(const GameState& g, int s)
{
    int n = 0;
    for (int r = 11; r <= 14; ++r)
        if (ParCouleur(g.ict, g.iobs, s, r) == 1) ++n;
    return n;
}

// The opponents who may still trump, and whether each of them may still
// hold suit s.
int AdversairesAtoutPositif(const GameState& g)
{
    int h = 0;
    for (int p = 1; p <= 3; ++p)
        if (g.NPAMAX(g.iobs, p) > 0) ++h;
    return h;
}
bool TousPeuventTenir(const GameState& g, int s)
{
    // An opponent with no trump left is skipped; one who may trump but may hold no card of s makes
    // the answer false.
    for (int p = 1; p <= 3; ++p)
        if (g.NPAMAX(g.iobs, p) > 0 && g.nbmaxcoul(g.iobs, s, p) == 0) return false;
    return true;
}

} // namespace

void EntameAtoutPlace4(GameState& g)
{
    const int o = g.iobs;
    const int surs = g.nbsuratout(o);
    int q = 0, porteurs = 0;
    // porteurs counts opponents who may hold more than one trump; q keeps the last of them, which
    // matters only when porteurs is 1.
    for (int p = 1; p <= 3; ++p)
        if (g.NPAMAX(o, p) > 1) {
            ++porteurs;
            q = p;
        }
    // Runs only with at least two sure trumps and nothing chosen yet; each walk stops as soon as a
    // trump is chosen.
    if (surs > 1 && AucuneChoisie(g)) {
        int c = 0;
        if (porteurs == 1) {
            // One opponent left with trumps: lead the trump that clears his
            // above the count of our sure ones.
            int i = 0;
            // Walking down from 21: c counts our trumps, i the trumps known with q or unplaced and
            // not excluded from him, while unplaced ones excluded from q count with ours. A held
            // trump is led once c reaches the sure count while 0 < i < c.
            for (int t = 21; t >= 2 && AucuneChoisie(g); --t) {
                const i16 lieu = g.IPAT(o, t);
                if (lieu == 1) {
                    ++c;
                    if (c >= surs && 0 < i && i < c) ChoisitSiAucune(g, static_cast<i16>(57 + t));
                } else if (lieu == -q) {
                    ++i;
                } else if (lieu == 0) {
                    if (Exclu(g.IPNAT(o, t), q))
                        ++c;
                    else
                        ++i;
                }
            }
        } else {
            // u counts unplaced trumps seen so far. Example with two sure trumps: 21 held, 20
            // unplaced, 19 held gives c = 2 and u = 1, so trump 19 (code 76) is led.
            int u = 0;
            for (int t = 21; t >= 2 && AucuneChoisie(g); --t) {
                const i16 lieu = g.IPAT(o, t);
                if (lieu == 1) {
                    ++c;
                    if (c >= surs && c > u && u > 0) ChoisitSiAucune(g, static_cast<i16>(57 + t));
                } else if (lieu == 0) {
                    ++u;
                }
            }
        }
    }
    // Otherwise the trump at half the trump count from the bottom among trumps above the Petit,
    // e.g. the third lowest with six trumps.
    if (AucuneChoisie(g))
        ChoisitSiAucune(g, MainDuJoueur(g).NiemeDepuisBas(g.NBATOUT(o) / 2, AtoutsAuDessus(1)));
}

void EntameHauteOuAtout4(GameState& g)
{
    const int o = g.iobs;
    // Two or more master trumps: overwrite with the highest card of the hand.
    if (g.NBMATOUT(o) >= 2) {
        Remplace(g, MainDuJoueur(g).PlusHaute(Toutes()));
        return;
    }
    // Lead the first held trump, from 21 down, at which the held count exceeds the unplaced trumps
    // above it, at least one being unplaced; otherwise JoueAtoutMoyen4.
    int c = 0, u = 0;
    for (int t = 21; t >= 2 && AucuneChoisie(g); --t) {
        const i16 lieu = g.IPAT(o, t);
        if (lieu == 1) {
            ++c;
            if (c > u && u > 0) ChoisitSiAucune(g, static_cast<i16>(57 + t));
        } else if (lieu == 0) {
            ++u;
        }
    }
    if (AucuneChoisie(g)) JoueAtoutMoyen4(g);
}

void FournitSousTrou4(GameState& g)
{
    const int o = g.iobs, s = g.icouldemandee;
    // The lowest card lying under exactly one card still out: it wins unless
    // that one card comes.
    int manquantes = 0;
    // Walking from rank 14 down, manquantes counts cards not with the observer; each qualifying
    // held card overwrites the previous one, so the lowest wins.
    for (int r = 14; r >= 1; --r) {
        const i16 lieu = ParCouleur(g.ipct, o, s, r);
        if (lieu < 1)
            ++manquantes;
        else if (lieu == 1 && manquantes == 1)
            Remplace(g, static_cast<i16>(CodeCarte(s, r)));
    }
    // For a non-plain asked colour only the walk above applies. Then a beater of the master under
    // value bar 2, then the lowest card of the suit, each only if nothing is chosen yet.
    if (!CouleurSimple(s)) return;
    const Main main = MainDuJoueur(g);
    ChoisitSiAucune(g, main.PlusBasse(DeCouleurAuDessus(s, g.irangmaitre).Sous(2)));
    ChoisitSiAucune(g, main.PlusBasse(DeCouleur(s)));
}

void CoupeFenetre4(GameState& g, const i16& n)
{
    const int o = g.iobs, s = g.icouldemandee;
    // The ceiling is NAMAX(o, 0), one lower when n is 1; the floor is the master's rank if a trump
    // masters the trick, otherwise 0.
    const int haut = g.NAMAX(o, 0) - (n == 1 ? 1 : 0);
    const int bas = g.icoulmaitre == Atout ? g.irangmaitre : 0;
    // Stay above what the players still to come may trump with.
    int e = 0;
    const Place place = PlaceDansPli(g);
    auto npamax = [&](int p) { return static_cast<int>(g.NPAMAX(o, p)); };
    auto maxcoul = [&](int p) { return static_cast<int>(ParCouleur(g.nbmaxcoul, o, s, p)); };
    // e is the highest presumed trump of a player still to come who may be void in s; from second
    // seat, when both next players may hold at most one card of s and either may trump, e takes
    // the larger of their maximums.
    if (place == Place::Troisieme || place == Place::Second)
        if (maxcoul(1) == 0 && npamax(1) > 0) e = npamax(1);
    if (place == Place::Second) {
        if (maxcoul(2) == 0 && npamax(2) > e) e = npamax(2);
        if (maxcoul(1) == 1 && maxcoul(2) == 1 && (npamax(1) > 0 || npamax(2) > 0))
            e = std::max({e, npamax(1), npamax(2)});
    }
    const Main main = MainDuJoueur(g);
    auto fenetre = [&](int dessus) {
        Genre genre = AtoutsAuDessus(dessus);
        // The ceiling becomes a card code capped to 0..78.
        genre.codeMax = static_cast<i16>(std::clamp(57 + haut, 0, 78));
        return genre;
    };
    // First the lowest trump in the window above both floor and e, then the highest in the window
    // above the floor, then the highest above the floor with no ceiling. Example: floor 0, e 12,
    // ceiling 18 gives the lowest held trump from 13 to 18.
    i16 carte = main.PlusBasse(fenetre(std::max(bas, e)));
    if (carte == 0) carte = main.PlusHaute(fenetre(bas));
    if (carte == 0) carte = main.PlusHaute(AtoutsAuDessus(bas));
    ChoisitSiAucune(g, carte);
}

void EntameAtout4(GameState& g)
{
    const int o = g.iobs;
    const int maitres = g.NBMATOUT(o), atouts = g.NBATOUT(o);
    // How many trumps still out must lie above the trump led.
    int T;
    // annonceSur: the Petit is known with p or p announced it. sousAnnonce: one plus the unplaced
    // trumps below p's announce level, capped at 21.
    auto annonceSur = [&](int p) { return g.IPAT(o, 1) == -p || g.IPETITANNONCE(o, p) == 1; };
    auto sousAnnonce = [&](int p) {
        int u = 1;
        for (int t = std::min(g.INIVPETITANNONCE(o, p) - 1, 21); t >= 2; --t)
            if (g.IPAT(o, t) == 0) ++u;
        return u;
    };
    // Before any trump lead, T is 2 with no master trump, else 6 if trumps plus three times the
    // masters fit under 18 - NAT, else 0. Example: 5 trumps, 2 masters, NAT 7: 11 <= 11 so T = 6.
    if (g.nbentameatout(o) == 0) {
        T = maitres <= 0 ? 2 : (atouts + 3 * maitres <= 18 - g.NAT(o) ? 6 : 0);
    } else if (annonceSur(1)) {
        T = g.NBMAX(o, 1) <= maitres ? 0 : (maitres < sousAnnonce(1) ? 21 : 0);
    } else if (annonceSur(2)) {
        T = g.NBMAX(o, 2) <= maitres ? 0 : (maitres < sousAnnonce(2) ? 21 : 0);
    } else if (g.IPAT(o, 1) != 0 || g.IPETITANNONCE(o, 3) == 1) {
        T = g.NBMAX(o, 3) > maitres && g.IPETITANNONCE(o, 3) != 1 && maitres < sousAnnonce(3) ? 6 : 0;
    } else {
        T = maitres <= 0 ? 2 : (atouts + 2 * maitres <= 18 - g.NAT(o) ? 6 : 0);
    }
    int dessus = 0;
    i16 carte = 0, derniere = 0;
    // dessus counts trumps above t not held by the observer; carte is the first held trump with at
    // least T of them above, derniere ends as the lowest held trump.
    for (int t = 21; t >= 2; --t) {
        const i16 lieu = g.IAT(o, t);
        if (lieu < 1) {
            ++dessus;
        } else if (lieu == 1) {
            derniere = static_cast<i16>(57 + t);
            if (carte == 0 && dessus >= T) carte = derniere;
        }
    }
    Remplace(g, carte != 0 ? carte : derniere);
}

void DefausseSansHonneur4(GameState& g)
{
    const int o = g.iobs;
    const Main main = MainDuJoueur(g);
    // From the lowest plain card up, the first that passes the test.
    auto premiere = [&](auto ok) {
        // Slots are read from the last to the first; only codes from 1 up to below kExcuse count
        // as plain cards.
        for (int k = kCartesMain4; k >= 1; --k) {
            const i16 c = main.Case(k);
            if (c >= 1 && c < kExcuse && ok(c, g.tcouleur(c))) return c;
        }
        return i16{0};
    };
    // Tests in order: a suit with no sure or master card; a suit not wholly master; then, raising
    // the value bar a from 1 to 5, a card worth less than a or in a suit the master's seat cannot
    // hold, then a card worth less than a or in a suit with nothing out.
    i16 carte = premiere([&](i16, int s) { return g.nbsurcoul(o, s) == 0 && g.nbmcoul(o, s) == 0; });
    if (carte == 0) carte = premiere([&](i16, int s) { return g.nbmcoul(o, s) != g.nbacoul(o, s); });
    for (int a = 1; a <= 5 && carte == 0; ++a) {
        carte = premiere([&](i16 c, int s) { return g.ptcarte(c) < a || g.nbmaxcoul(o, s, g.irelmaitre) < 1; });
        if (carte == 0) carte = premiere([&](i16 c, int s) { return g.ptcarte(c) < a || g.nbdcoul(o, s) == 0; });
    }
    ChoisitSiAucune(g, carte);
}

void DefausseMoinsChere4(GameState& g)
{
    const Main main = MainDuJoueur(g);
    i16 carte = 0;
    // Lowest card under value bars 2.5, 3.5 and 4.5 in turn, then the lowest card of all.
    for (float bar : {2.5f, 3.5f, 4.5f})
        if (carte == 0) carte = main.PlusBasse(Toutes().Sous(bar));
    if (carte == 0) carte = main.PlusBasse(Toutes());
    ChoisitSiAucune(g, carte);
}

void FournitCouleurPreneur4(GameState& g)
{
    const int o = g.iobs, s = g.icouldemandee;
    if (!CouleurSimple(s)) return;
    const Main main = MainDuJoueur(g);
    // n counts honours held in s, m master cards; battantes are cards of s above the master's
    // rank.
    const int n = HonneursTenus(g, s), m = g.nbmcoul(o, s);
    const Genre battantes = DeCouleurAuDessus(s, g.irangmaitre);
    const Place place = PlaceDansPli(g);
    const bool dernier = place == Place::Dernier;

    // Some honour is not master: last, or third after a signal in s from relative player 1 or 2,
    // plays the (m + 1)-th highest beater, passing over m top ones; third without a signal
    // overwrites with the highest beater under value bar 1.
    if (n > m) {
        const bool signal = g.isignalcoul(o, s, 1) == 1 || g.isignalcoul(o, s, 2) == 1;
        if (dernier || (place == Place::Troisieme && signal))
            ChoisitSiAucune(g, main.NiemeDepuisHaut(m + 1, battantes));
        else if (place == Place::Troisieme) {
            if (const i16 c = main.PlusHaute(battantes.Sous(1))) Remplace(g, c);
        }
    } else if (dernier) {
        // Last with a single card in s and the Excuse: the Excuse; otherwise the lowest beater
        // when beaters outnumber masters.
        if (g.nbacoul(o, s) == 1 && TientCarte(g, 0)) {
            Remplace(g, kExcuse);
            return;
        }
        if (main.Compte(battantes) > m) Remplace(g, main.PlusBasse(battantes));
    } else if (g.nbacoul(o, s) == m) {
        if (TientCarte(g, 0)) {
            Remplace(g, kExcuse);
            return;
        }
        Remplace(g, main.PlusBasse(DeCouleur(s)));
    } else {
        // Otherwise a low beater, replaced by the lowest card of s when all beaters are masters,
        // when they number no more than the honours, or when none was found.
        const int k = main.Compte(battantes);
        if (const i16 petite = main.PlusHaute(battantes.Sous(1))) Remplace(g, petite);
        if (k == m || k <= n || AucuneChoisie(g)) Remplace(g, main.PlusBasse(DeCouleur(s)));
    }
    ChoisitSiAucune(g, main.PlusBasse(DeCouleur(s)));
}

void EntamePetiteCarte4(GameState& g)
{
    const int o = g.iobs;
    const Main main = MainDuJoueur(g);
    auto sansMaitre = [&](int s) { return g.nbacoul(o, s) > 0 && g.nbmcoul(o, s) == 0; };
    // Each rule keeps the last suit that qualifies.
    auto regle = [&](auto qualifie, auto carteDe) {
        // A rule runs only while nothing is chosen, so later rules apply only when earlier ones
        // found no card.
        if (!AucuneChoisie(g)) return;
        for (int s = 1; s <= 4; ++s)
            if (qualifie(s))
                if (const i16 c = carteDe(s)) Remplace(g, c);
    };
    // Rules over suits held without masters: the lowest card when the suit has no sure card; then
    // the highest under value bar 2; then the highest.
    regle([&](int s) { return sansMaitre(s) && g.nbsurcoul(o, s) == 0; },
          [&](int s) { return main.PlusBasse(DeCouleur(s)); });
    regle(sansMaitre, [&](int s) { return main.PlusHaute(DeCouleur(s).Sous(2)); });
    regle(sansMaitre, [&](int s) { return main.PlusHaute(DeCouleur(s)); });
    // Last resort: the lowest card of the suit with the most masters among suits held but not
    // wholly master; ties keep the first such suit.
    if (AucuneChoisie(g)) {
        int meilleure = 0;
        for (int s = 1; s <= 4; ++s)
            if (g.nbacoul(o, s) > 0 && g.nbmcoul(o, s) != g.nbacoul(o, s) &&
                (meilleure == 0 || g.nbmcoul(o, s) > g.nbmcoul(o, meilleure)))
                meilleure = s;
        if (meilleure != 0) Remplace(g, main.PlusBasse(DeCouleur(meilleure)));
    }
}

void JoueHauteHorsAtout4(GameState& g)
{
    const Main main = MainDuJoueur(g);
    i16 carte = main.PlusHaute(HorsAtout());
    if (carte == 0) carte = main.PlusHaute(Toutes());
    ChoisitSiAucune(g, carte);
}

void EntameCoupeFranche4(GameState& g)
{
    const int o = g.iobs;
    for (int s = 1; s <= 4; ++s) {
        // A held suit with masters qualifies when each opponent is known to hold at least one card
        // of it or can have no trump; the highest card of the last such suit overwrites.
        if (g.nbacoul(o, s) <= 0 || g.nbmcoul(o, s) <= 0) continue;
        bool franche = true;
        for (int p = 1; p <= 3; ++p)
            if (!(g.nbmincoul(o, s, p) > 0 || g.NBMAX(o, p) < 1)) franche = false;
        if (franche)
            if (const i16 c = MainDuJoueur(g).PlusHaute(DeCouleur(s))) Remplace(g, c);
    }
}

void EntameLongue4(GameState& g)
{
    const int o = g.iobs;
    int a = 0;
    // First choice: the last held suit with no master card, led low below.
    for (int s = 1; s <= 4; ++s)
        if (g.nbacoul(o, s) > 0 && g.nbmcoul(o, s) == 0) a = s;
    if (a == 0) {
        // A suit whose masters fall short of the longest opponent's share.
        for (int s = 1; s <= 4; ++s) {
            const int maitres = g.nbmcoul(o, s), tenues = g.nbacoul(o, s);
            if (maitres <= 0 || maitres == tenues) continue;
            int c = 0;
            // c counts opponents who may still hold s; among suits whose masters fall short of
            // PartCouleur4's share, the longest holding wins.
            for (int p = 1; p <= 3; ++p)
                if (g.npcmax(o, s, p) != 0) ++c;
            const int t = PartCouleur4(g, s, c);
            if (maitres < t && (a == 0 || tenues > g.nbacoul(o, a))) a = s;
        }
    }
    if (a == 0) {
        OuvreCouleur4(g, 0);
        return;
    }
    const Main main = MainDuJoueur(g);
    bool roiAuChien = false;
    // In contracts up to 2, roiAuChien is set when one of the six dog cards equals 14 * a.
    if (g.icontrat <= 2)
        for (int i = 1; i <= 6; ++i)
            if (g.tchien(i) == 14 * a) roiAuChien = true;
    // With masters: the highest if trumps cannot be purged or roiAuChien holds, else the lowest.
    i16 carte;
    if (g.nbmcoul(o, a) < 1)
        carte = main.PlusBasse(DeCouleur(a));
    else if (!PeutPurgerAtouts4(g) || roiAuChien)
        carte = main.PlusHaute(DeCouleur(a));
    else
        carte = main.PlusBasse(DeCouleur(a));
    if (carte != 0) Remplace(g, carte);
}

// Overwrites any earlier choice.
void JoueExcuse4(GameState& g) { Remplace(g, kExcuse); }

void JoueBasseDemandee4(GameState& g)
{
    // Asked colours outside 1..5 choose nothing.
    if (g.icouldemandee < 1 || g.icouldemandee > 5) return;
    ChoisitSiAucune(g, MainDuJoueur(g).PlusBasse(DeCouleur(g.icouldemandee)));
}

void OuvreCouleur4(GameState& g, const i16& n)
{
    const int o = g.iobs;
    const Main main = MainDuJoueur(g);
    auto tenues = [&](int s) { return static_cast<int>(g.nbacoul(o, s)); };
    auto dehors = [&](int s) { return static_cast<int>(g.nbdcoul(o, s)); };
    auto maitres = [&](int s) { return static_cast<int>(g.nbmcoul(o, s)); };

    // The suit to open: the longest against what is out, led least.
    int c = 1, A = 0, B = 14;
    for (int s = 1; s <= 4; ++s) {
        if (tenues(s) <= 0) continue;
        // droite is the best suit's margin so far less the leads already made in s; starting from
        // A = 0, B = 14, the first held suit wins outright. Ties go to the later suit with at
        // least as many masters; c stays 1 if no suit is held.
        const int gauche = tenues(s) - dehors(s), droite = A - g.nbentamecoul(o, s) - B;
        if (gauche > droite) {
            c = s;
            A = tenues(s);
            B = dehors(s);
        } else if (gauche == droite && maitres(s) >= maitres(c)) {
            c = s;
        }
    }

    bool F;
    // With masters in c, F asks that every opponent who may trump may also hold c and that at
    // least as many cards of c are out as such opponents; without it the lowest card of c is led.
    if (maitres(c) > 0) {
        const int h = AdversairesAtoutPositif(g);
        F = TousPeuventTenir(g, c) && dehors(c) >= h;
        if (!F) {
            if (const i16 carte = main.PlusBasse(DeCouleur(c))) Remplace(g, carte);
        } else {
            // How far to push the masters: by what is out in the suit and how
            // many sure tricks the rest of the hand holds.
            int S = g.nbsuratout(o);
            for (int s = 1; s <= 4; ++s)
                if (s != c) S += g.nbsurcoul(o, s);
            const int reste = 19 - g.ipli;
            // H grades sure tricks elsewhere against reste = 19 - ipli: with ipli 7, reste is 12,
            // so S of 9 gives H 0, 7 gives 1, 6 gives 2. X is true when one of ranks 11 to 13 of c
            // is not held.
            const int H = S > (2 * reste) / 3 ? 0 : (S > reste / 2 ? 1 : 2);
            const bool X = g.ict(o, c, 11) < 1 || g.ict(o, c, 12) < 1 || g.ict(o, c, 13) < 1;
            const int D = dehors(c);
            int E;
            // E sets the lead by h opponents with trumps and D cards out: 2 the highest card, 1
            // the card at position maitres(c) from the top, 0 the lowest master worth under 2
            // points. Example: h 3, D 5, H 0 gives E 0.
            if (h == 3) {
                if (D > 7)
                    E = 2;
                else if (D >= 6)
                    E = H != 0 ? 2 : (X ? 2 : 1);
                else if (D == 5)
                    E = H == 0 ? 0 : (X || H == 2 ? 2 : 1);
                else if (D >= 3)
                    E = H == 2 ? 1 : 0;
                else
                    E = 0;
            } else if (h == 2) {
                if (D > 3)
                    E = 2;
                else if (D == 3)
                    E = H != 0 || X ? 2 : 1;
                else if (D == 2)
                    E = H == 0 && X ? 1 : 0;
                else
                    E = 0;
            } else {
                // With at most one opponent with trumps, E is 2 unless the last opponent with
                // NAMAX above 0 has max plus min of c halving to 0, which gives 1.
                E = 2;
                for (int p = 1; p <= 3; ++p)
                    if (g.NAMAX(o, p) > 0) E = (g.nbmaxcoul(o, c, p) + g.nbmincoul(o, c, p)) / 2 > 0 ? 2 : 1;
            }
            i16 carte = 0;
            if (E == 2) {
                carte = main.PlusHaute(DeCouleur(c));
            } else if (E == 1) {
                carte = main.NiemeDepuisHaut(maitres(c), DeCouleur(c));
            } else {
                // The lowest card worth less than 2 points among the masters.
                for (int k = maitres(c); k >= 1 && carte == 0; --k) {
                    const i16 m = main.NiemeDepuisHaut(k, DeCouleur(c));
                    if (m != 0 && g.ptcarte(m) < 2) carte = m;
                }
            }
            // E = 0 with no cheap master falls back to the lowest card of c.
            if (carte != 0)
                Remplace(g, carte);
            else if (E == 0)
                ChoisitSiAucune(g, main.PlusBasse(DeCouleur(c)));
        }
    } else {
        // Without masters, F needs each opponent who may trump to hold c as well, and either no
        // trumps out or at least 5 cards of c presumed elsewhere with nbmdcoul at most 2.
        F = true;
        for (int p = 1; p <= 3; ++p)
            if (g.nbmaxcoul(o, c, p) == 0 && g.NPAMAX(o, p) > 0) F = false;
        F = F && (g.NBDATOUT(o) <= 0 || (g.nbmaxcoulautre(o, c) >= 5 && g.nbmdcoul(o, c) <= 2));
        if (!F) {
            if (const i16 carte = main.PlusBasse(DeCouleur(c))) Remplace(g, carte);
        } else {
            const bool petiteOuverture = (dehors(c) <= 2 * tenues(c) && g.NBDATOUT(o) >= g.NBATOUT(o) / 2) ||
                                         g.ncmax(o, c, 0) <= 10 || dehors(c) <= 1 || g.nbsurcoul(o, c) <= 1 ||
                                         g.ncouldessus(o, c) != 2;
            if (!petiteOuverture) {
                // Lead the lower of two touching cards under a single card
                // still out.
                int auDessus = 0;
                bool aLaSuite = false;
                // aLaSuite marks that the card just above was held; a held pair under exactly one
                // missing card overwrites, so the lowest such pair wins.
                for (int r = 14; r >= 1; --r) {
                    const i16 lieu = g.ipct(o, c, r);
                    if (lieu < 1) {
                        ++auDessus;
                        aLaSuite = false;
                    } else if (lieu == 1) {
                        if (aLaSuite && auDessus == 1) Remplace(g, static_cast<i16>(CodeCarte(c, r)));
                        aLaSuite = true;
                    }
                }
            } else {
                int honneursDehors = 0;
                for (int r = 11; r <= 14; ++r)
                    if (g.ict(o, c, r) < 1) ++honneursDehors;
                const Genre petites = DeCouleur(c).Sous(1);
                // Two honours held or a single honour out: the highest card under value bar 1,
                // else the lowest.
                const i16 carte = HonneursTenus(g, c) >= 2 || honneursDehors == 1 ? main.PlusHaute(petites)
                                                                                  : main.PlusBasse(petites);
                if (carte != 0) Remplace(g, carte);
            }
            ChoisitSiAucune(g, main.PlusBasse(DeCouleur(c)));
        }
    }

    // A second suit is tried only when n is 0, F is false, c has masters and the chosen card is
    // worth more than 1 point; icartchoisie is clamped at 0 before the lookup.
    if (n != 0 || F || g.ptcarte(std::max<i16>(g.icartchoisie, 0)) <= 1 || maitres(c) == 0) return;

    // An honour would go first: open a second suit rather.
    int second = 1;
    A = 0;
    B = 14;
    // Same choice as for c, without the lead count and skipping c; ties go to more masters.
    for (int s = 1; s <= 4; ++s) {
        if (s == c || tenues(s) <= 0) continue;
        if (tenues(s) - dehors(s) > A - B) {
            second = s;
            A = tenues(s);
            B = dehors(s);
        } else if (tenues(s) - dehors(s) == A - B && maitres(second) < maitres(s)) {
            second = s;
        }
    }
    // No master in the second suit: the highest under value bar 1 if no trumping opponent is void
    // in it and at least 5 cards are presumed elsewhere with nbmdcoul at most 2, else the lowest.
    if (maitres(second) == 0) {
        bool coupee = false;
        for (int p = 1; p <= 3; ++p)
            if (g.NPAMAX(o, p) > 0 && g.nbmaxcoul(o, second, p) == 0) coupee = true;
        if (!coupee && g.nbmaxcoulautre(o, second) >= 5 && g.nbmdcoul(o, second) <= 2) {
            if (const i16 carte = main.PlusHaute(DeCouleur(second).Sous(1))) Remplace(g, carte);
        } else if (const i16 carte = main.PlusBasse(DeCouleur(second))) {
            Remplace(g, carte);
        }
    } else {
        // With masters: the highest when every trumping opponent may hold it and fewer opponents
        // trump than cards presumed elsewhere, else the lowest.
        const bool haute = TousPeuventTenir(g, second) && AdversairesAtoutPositif(g) < g.nbmaxcoulautre(o, second);
        const i16 carte = haute ? main.PlusHaute(DeCouleur(second)) : main.PlusBasse(DeCouleur(second));
        if (carte != 0) Remplace(g, carte);
    }
}

void JoueMaitreLePlusBas4(GameState& g)
{
    // The card at position NBMATOUT from the top of the whole hand overwrites, e.g. the third
    // highest with three master trumps.
    if (const i16 c = MainDuJoueur(g).NiemeDepuisHaut(g.NBMATOUT(g.iobs), Toutes())) Remplace(g, c);
}

void EntamePlusHaute4(GameState& g)
{
    if (const i16 c = MainDuJoueur(g).PlusHaute(Toutes())) Remplace(g, c);
}

void JoueBasAtout4(GameState& g)
{
    const int o = g.iobs;
    // With more master trumps than trumps out, before fourth position and with sure tricks
    // reaching nbreste(o, 0) - 2, the highest card is led instead.
    if (g.NBMATOUT(o) > g.NBDATOUT(o) && g.NBMATOUT(o) > 0 && g.iposition < 4 && SommeSures(g) >= g.nbreste(o, 0) - 2)
        EntamePlusHaute4(g);
    const Main main = MainDuJoueur(g);
    ChoisitSiAucune(g, main.PlusBasse(AtoutsAuDessus(1)));
    // The Petit goes only when nothing is chosen yet and the Excuse is also held.
    if (TientCarte(g, 0) && TientCarte(g, 1)) ChoisitSiAucune(g, kPetit);
}

void JoueAtoutMoyen4(GameState& g)
{
    const int o = g.iobs;
    const Main main = MainDuJoueur(g);
    // k is half the trumps: with 5 trumps, the second highest.
    const int k = g.NBATOUT(o) / 2;
    if (k > 0) {
        ChoisitSiAucune(g, main.NiemeDepuisHaut(k, AtoutsAuDessus(0)));
    } else if (main.Case(1) <= kExcuse) {
        // Nothing to count: slot 1 as it stands, a played card included.
        ChoisitSiAucune(g, main.Case(1));
    }
    // With exactly two trumps and no Petit, the lower trump overwrites.
    if (g.NBATOUT(o) == 2 && !TientCarte(g, 1))
        if (const i16 c = main.PlusBasse(AtoutsAuDessus(0))) Remplace(g, c);
}

void FournitPetiteGagnante4(GameState& g)
{
    const int o = g.iobs, s = g.icouldemandee;
    // Last seat plays the highest of the asked suit.
    if (PlaceDansPli(g) == Place::Dernier) {
        JoueHauteDemandee4(g);
        return;
    }
    if (CouleurSimple(s)) {
        const Main main = MainDuJoueur(g);
        const Genre battantes = DeCouleurAuDessus(s, g.irangmaitre);
        // A beater under value bar 1 overwrites; with none, from position 3 on and under two sure
        // cards in s, the highest beater if nothing is chosen; the lowest of the suit fills any
        // gap.
        if (const i16 c = main.PlusHaute(battantes.Sous(1)))
            Remplace(g, c);
        else if (g.nbsurcoul(o, s) < 2 && g.iposition > 2)
            ChoisitSiAucune(g, main.PlusHaute(battantes));
    }
    JoueBasseDemandee4(g);
}

void JouePetit4(GameState& g) { Remplace(g, kPetit); }

void SurcoupeDeuxieme4(GameState& g)
{
    const Main main = MainDuJoueur(g);
    const Genre dessus = AtoutsAuDessus(g.irangmaitre);
    // The third lowest trump above the master, else the second, else the lowest.
    i16 carte = main.NiemeDepuisBas(3, dessus);
    if (carte == 0) carte = main.NiemeDepuisBas(2, dessus);
    if (carte == 0) carte = main.NiemeDepuisBas(1, dessus);
    ChoisitSiAucune(g, carte);
}

void JouePlusHaute4(GameState& g) { ChoisitSiAucune(g, MainDuJoueur(g).PlusHaute(Toutes())); }

void CoupeJuste4(GameState& g) { ChoisitSiAucune(g, MainDuJoueur(g).PlusBasse(AtoutsAuDessus(g.irangmaitre))); }

void CoupeSelonPosition4(GameState& g)
{
    const Main main = MainDuJoueur(g);
    const Genre dessus = CodesAuDessus(56 + g.irangmaitre);
    const int n = main.Compte(dessus);
    // Last seat takes the lowest of the n codes above, others the (n / 2 + 1)-th from the top:
    // with 5, the third.
    const int rang = PlaceDansPli(g) == Place::Dernier ? n : n / 2 + 1;
    if (const i16 c = main.NiemeDepuisHaut(rang, dessus)) Remplace(g, c);
}

void JoueAtoutSurPetit4(GameState& g) { ChoisitSiAucune(g, MainDuJoueur(g).PlusBasse(AtoutsAuDessus(1))); }

void JoueHauteDemandee4(GameState& g)
{
    if (g.icouldemandee < 1 || g.icouldemandee > 5) return;
    if (const i16 c = MainDuJoueur(g).PlusHaute(DeCouleur(g.icouldemandee))) Remplace(g, c);
}

// The lowest trump above BarreAtout, so it stays master once the next players' presumed trumps are
// down.
void CoupeAuDessus4(GameState& g) { ChoisitSiAucune(g, MainDuJoueur(g).PlusBasse(AtoutsAuDessus(BarreAtout(g)))); }

} // namespace belvorix
