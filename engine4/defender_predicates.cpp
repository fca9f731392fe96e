// The defender's lead tests, asked from the lead tree and some from the
// follow tree, and the suit choosers of the lead.
#include <algorithm>

#include "engine4/defender.h"
#include "engine4/defender_detail.h"
#include "engine4/predicates.h"

namespace belvorix {

using defense::Agressivite;
using namespace defense;

namespace {




// Tries suits 1 to 4 in order and returns true at the first that f accepts; later suits are not
// evaluated.
template <class F>
bool UneCouleur(F f)
{
    for (int s = 1; s <= 4; ++s)
        if (f(s)) return true;
    return false;
}

} // namespace

// ---- The observer's hand ----

bool ACoupeFranche4(const GameState& g)
{
    return UneCouleur([&](int s) { return g.nbacoul(g.iobs, s) == 0; });
}

bool ADoubleton4(const GameState& g)
{
    return UneCouleur([&](int s) { return g.nbacoul(g.iobs, s) == 2; });
}

bool ASingleton4(const GameState& g)
{
    const int o = g.iobs;
    // On the first trick any singleton counts; later the suit's g.nct must also be 0.
    if (g.ipli == 1) return UneCouleur([&](int s) { return g.nbacoul(o, s) == 1; });
    return UneCouleur([&](int s) { return g.nbacoul(o, s) == 1 && g.nct(o, s) == 0; });
}

bool APlusDeNeufAtouts4(const GameState& g) { return g.NBATOUT(g.iobs) > 9; }

bool ATroisAtouts4(const GameState& g)
{
    const int o = g.iobs;
    // NBATOUT counts the entry at IAT index 0, so two trumps count only when that entry is not
    // held (not 1).
    return g.NBATOUT(o) >= 3 || (g.NBATOUT(o) == 2 && g.IAT(o, 0) != 1);
}

bool AtoutsHauts4(const GameState& g)
{
    const int n = g.NBATOUT(g.iobs);
    if (n <= 0) return false;
    // The trumps sit at the top of the sorted hand; the Excuse adds nothing.
    const Main main = MainDuJoueur(g);
    int somme = 0;
    // The average trump rank over his n top codes, in integer division. For example, the 21, 15
    // and 4 give 40 / 3 = 13 > 11.
    for (int k = 1; k <= n; ++k) {
        const i16 c = main.NiemeDepuisHaut(k, CodesAuDessus(kExcuse - 1));
        if (c > 0) somme += c - 57;
    }
    return somme / n > 11;
}

bool AtoutsAgressifs4(const GameState& g)
{
    const int o = g.iobs;
    int d = 0;
    // In Prise and Garde, dog codes above 56 are counted against him. For example, 8 trumps, NAT
    // 9, one such dog card and aggressiveness 0 give 8 - 3 - 1 + 0 = 4, which is not above 5.
    if (g.icontrat == Prise || g.icontrat == Garde)
        for (int i = 1; i <= 6; ++i)
            if (g.tchien(i) > 56) ++d;
    return g.NBATOUT(o) - g.NAT(o) / 3 - d + Agressivite(g) > 5;
}

bool MaitresSelonAgressivite4(const GameState& g)
{
    const int o = g.iobs, a = Agressivite(g);
    // The cap b on natdessus and the floor c on nbsuratout tighten when the taker sits first or
    // second.
    int b = a + 4, c = 1;
    if (T(g) == 1) {
        b = a + 3;
        c = 2;
    } else if (T(g) == 2) {
        c = 2;
    }
    return g.natdessus(o) < b && g.nbsuratout(o) >= c;
}

bool AtoutsMaitresContrePreneur4(const GameState& g)
{
    const int o = g.iobs;
    const int m = g.nbmaxatoutautre(o), maitres = g.NBMATOUT(o);
    // When nbmaxatoutautre is non-zero, half of it (rounded down) is taken off the taker's maximum
    // trump count, and at least one master is still needed.
    if (m != 0) return maitres > 0 && maitres >= NBMAX(g, T(g)) - m / 2;
    return maitres >= NBMAX(g, T(g));
}

bool AtoutsMaitresDominent4(const GameState& g)
{
    const int m = g.NBMATOUT(g.iobs);
    return m > NBMAX(g, 1) && m > NBMAX(g, 2) && m > NBMAX(g, 3);
}

bool AtoutsPreneurContreMiens4(const GameState& g)
{
    const int n = NBMAX(g, T(g)), b = g.NBATOUT(g.iobs), m = g.NBMATOUT(g.iobs);
    // Fewer trumps for the taker than the observer fail. Equal counts pass only with at most one
    // master, short of all of them. One more passes only when neither partner shows a trump.
    // Beyond that, he must match both partners' maxima.
    if (n < b) return false;
    if (n == b) return m <= 1 && m != b;
    if (n == b + 1) return NBMAX(g, P1(g)) < 1 && NBMAX(g, P2(g)) < 1;
    return n >= NBMAX(g, P1(g)) && n >= NBMAX(g, P2(g));
}

bool AtoutsPartenairesContrePreneur4(const GameState& g)
{
    const int o = g.iobs, a = Agressivite(g);
    // The bound falls as aggressiveness rises; a partner who signalled trumps and may still hold
    // one also passes.
    const int borne = NBMAX(g, T(g)) - a;
    auto signale = [&](int p) { return ParJoueur(g.isignalatout, o, p) > 0 && NBMAX(g, p) > 0; };
    return NBMIN(g, P1(g)) >= borne || NBMIN(g, P2(g)) >= borne || signale(P1(g)) || signale(P2(g));
}

bool LongueurAtoutDefense4(const GameState& g)
{
    const int o = g.iobs, L = g.iniveau, n = g.NBATOUT(o);
    // After one trump lead, length and the height of the highest known trump decide by the taker's
    // seat. Otherwise he must hold no more trumps than the taker, and the seat sets the length
    // allowed and the height needed. Each higher level L tightens both limits.
    if (g.nbentameatout(o) == 1) {
        const int haut = g.NPAMAX(o, 0);
        switch (T(g)) {
        case 3: return n <= 3 || (n < 10 - L && haut > 10 + L);
        case 2: return n <= 3 || (n < 9 - L && haut > 14 + L);
        case 1: return n < 8 - L && haut > 15 + L;
        default: return false;
        }
    }
    if (n > NBMAX(g, T(g))) return false;
    const int haut = g.NAMAX(o, 0);
    switch (T(g)) {
    case 1: return n <= 2 || (n <= 3 && haut > 15 + L);
    case 2: return n <= 2 || (n <= 4 && haut > 13 + L);
    case 3: return n <= 2 || (n <= 5 && haut > 11 + L);
    default: return false;
    }
}

bool AtoutsContrePreneur4(const GameState& g)
{
    const int o = g.iobs, a = Agressivite(g);
    const int n = g.NBATOUT(o), m = NBMAX(g, T(g));
    bool f;
    if (n >= m)
        f = NBMAX(g, P1(g)) > 0 || NBMAX(g, P2(g)) > 0 || (n - 1 >= m && g.nbsuratout(o) >= 2);
    else
        f = n > 0 && g.icontrat >= GardeSans;
    // Short taker trumps against enough of his own force the test true, but only when he holds any
    // trump.
    if (NBMIN(g, T(g)) < a + 7 && n > 6 - a) f = true;
    return f && n != 0;
}

bool GagneCourseAtout4(const GameState& g)
{
    const int o = g.iobs, t0 = T(g);
    // The taker can lead a suit the observer must trump.
    const bool coupe = UneCouleur([&](int s) { return maxcoul(g, t0, s) > 0 && g.nbacoul(o, s) == 0; });

    // w copies the trump placements for ranks 1 to 21. Played trumps get 2 for the observer and t0
    // + 2 for the taker, values that match none of 1, 0 or -t0.
    i16 w[22];
    for (int t = 1; t <= 21; ++t) w[t] = g.IAT(o, t);
    int n = g.NBATOUT(o) - (g.IAT(o, 0) == 1 ? 1 : 0);
    int m = NBMAX(g, t0);
    int dernier = 1;
    auto chezPreneur = [&](int t) { return w[t] == 0 || w[t] == -t0; };
    const i16 joueParPreneur = static_cast<i16>(t0 + 2);

    // Each round plays the highest trump left. His own wins and the taker drops his lowest; a
    // taker's trump takes one ruff if coupe holds, then the observer's highest below it. For
    // example, with the 21 and 5 against the 20 and 3: he plays the 21 and the taker the 3, then
    // the 20 meets the 5, and both reach 0 with dernier 1, so the race is won.
    while (n > 0 && m > 0) {
        int t = 21;
        while (t >= 1 && !(w[t] == 1 || chezPreneur(t))) --t;
        if (t < 1) break;  // nothing left to play: the tables disagree
        if (w[t] == 1) {
            w[t] = 2;
            --n;
            dernier = 1;
            for (int u = 1; u < t; ++u)
                if (chezPreneur(u)) {
                    w[u] = joueParPreneur;
                    --m;
                    break;
                }
        } else {
            w[t] = joueParPreneur;
            --m;
            dernier = 0;
            if (coupe)
                for (int u = 1; u < t; ++u)
                    if (w[u] == 1) {
                        w[u] = 2;
                        --n;
                        break;
                    }
            for (int u = t - 1; u >= 1; --u)
                if (w[u] == 1) {
                    w[u] = 2;
                    --n;
                    dernier = 1;
                    break;
                }
        }
    }
    bool r;
    if (m <= 0 && n > 0)
        r = true;
    else if (n <= 0)
        r = m == 0 && dernier == 1;
    else
        r = false;
    // Regardless of the race, a taker with at most one trump more than the observer, while a
    // partner still shows trumps, counts as won.
    if (NBMAX(g, t0) <= g.NBATOUT(o) + 1 && (NBMAX(g, P1(g)) > 0 || NBMAX(g, P2(g)) > 0)) r = true;
    return r;
}

// ---- The taker and the partners ----

bool PreneurAAtouts4(const GameState& g) { return NAMAX(g, T(g)) > 0; }

bool PreneurAEntameAtout4(const GameState& g) { return g.ipreneuratout(g.iobs) == 1; }

bool PreneurAtoutPlusHaut4(const GameState& g)
{
    const int t = NPAMAX(g, T(g));
    return t >= NPAMAX(g, P1(g)) && t >= NPAMAX(g, P2(g));
}

bool PreneurAtoutsPeuMaitres4(const GameState& g)
{
    const int o = g.iobs;
    if (NPAMAX(g, T(g)) <= 0) return false;
    if (T(g) == 1 || T(g) == 2) return g.nbsuratout(o) < 2;
    return g.NBATOUT(o) < 2;
}

bool PreneurJoueApres4(const GameState& g) { return g.ipreneur == g.tordrejeu(1); }

// True when his least possible trump count equals all the cards he has left.
bool PreneurNAQueAtouts4(const GameState& g) { return NBMIN(g, T(g)) == ParJoueur(g.nbreste, g.iobs, T(g)); }

bool PreneurTientExcuse4(const GameState& g) { return g.IPAT(g.iobs, 0) == -T(g); }

bool ExcuseOuPoints4(const GameState& g)
{
    const int e = g.IPAT(g.iobs, 0);
    // The Excuse in the observer's or a partner's hands is enough.
    if (e > 0 || (e < 0 && (e == -P1(g) || e == -P2(g)))) return true;
    // At a lead iptspli still holds an earlier trick's points: read the
    // cards on this trick instead, which is what iptspli holds when following.
    return (e == 0 || e == -T(g)) && defense::PointsDansPli(g) > 0;
}

bool SuivantsSurcoupentMaitre4(const GameState& g)
{
    if (g.iposition == 1) {
        // Leading, the test is whether a seat after the taker may hold a trump at least as high as
        // his; seat 3 has none after it.
        switch (T(g)) {
        case 1: return NPAMAX(g, 2) >= NPAMAX(g, 1) || NPAMAX(g, 3) >= NPAMAX(g, 1);
        case 2: return NPAMAX(g, 3) >= NPAMAX(g, 2);
        default: return false;
        }
    }
    // Following, the master's rank is compared with the maximum trumps of the seats that play
    // after the opener.
    if (g.iouvreur == g.tordrejeu(2)) return g.irangmaitre < NPAMAX(g, 1);
    if (g.iouvreur == g.tordrejeu(3)) return g.irangmaitre < NPAMAX(g, 1) || g.irangmaitre < NPAMAX(g, 2);
    return false;
}

bool PartenaireAEntameAtout4(const GameState& g)
{
    if (g.idefenseatout(g.iobs) != 1) return false;
    const int p1 = g.tordrejeu(P1(g)), p2 = g.tordrejeu(P2(g));
    // Scans earlier tricks up to 24 for a partner-opened trick whose first card is the petit or
    // above.
    for (int i = 1; i < g.ipli && i <= 24; ++i)
        if ((g.touvreur(i) == p1 || g.touvreur(i) == p2) && g.tplis(1, i) >= kPetit) return true;
    return false;
}

bool PartenaireASignale4(const GameState& g)
{
    const int o = g.iobs;
    return ParJoueur(g.ideratout, o, P1(g)) > 0 || ParJoueur(g.ideratout, o, P2(g)) > 0;
}

bool PartenaireAtoutPlusHaut4(const GameState& g)
{
    const int t = NAMAX(g, T(g));
    return t < NAMAX(g, P1(g)) || t < NAMAX(g, P2(g));
}

// ---- The petit ----

bool PreneurPeutAvoirPetit4(const GameState& g)
{
    const int o = g.iobs, t = T(g);
    if (g.IAT(o, 1) == -t) return true;
    if (g.IPAT(o, 1) == -t && NBMAX(g, t) >= NBMAX(g, P1(g)) && NBMAX(g, t) >= NBMAX(g, P2(g))) return true;
    return g.IPAT(o, 1) == 0 && ParJoueur(g.IPETITANNONCE, o, P1(g)) == 2 &&
           ParJoueur(g.IPETITANNONCE, o, P2(g)) == 2;
}

bool AtoutsContrePorteurPetit4(const GameState& g)
{
    const int o = g.iobs, t = T(g);
    const int lieu = g.IPAT(o, 1);
    int h = 0;
    // The holder is the taker or a partner when the petit is placed; otherwise it is p2, then p1,
    // whoever shows trumps.
    if (lieu != 0)
        h = -lieu;  // out of 0..3 when the petit is gone: reads as no trump
    else if (NAMAX(g, P2(g)) > 0)
        h = P2(g);
    else if (NAMAX(g, P1(g)) > 0)
        h = P1(g);
    const int hauteurPorteur = h >= 0 && h <= 3 ? NPAMAX(g, h) : 0;
    // Holding a master trump, the answer is true only with exactly one, when the taker sits first
    // or second and shows trumps.
    if (g.NBMATOUT(o) > 0) return NPAMAX(g, t) > 0 && (t == 1 || t == 2) && g.NBMATOUT(o) == 1;
    return g.ipreneuratout(o) == 1 || (NPAMAX(g, t) > 0 && NPAMAX(g, t) > hauteurPorteur);
}

bool PetitChezVoisinPrenable4(const GameState& g)
{
    const int o = g.iobs;
    const int moi = g.NPAMAX(o, 0);
    for (int k = 1; k <= 2; ++k) {
        const bool annonce = g.IPETITANNONCE(o, k) == 1;
        // Only a neighbour known to hold the petit, or who announced it, is examined.
        if (!(g.IPAT(o, 1) == -k || annonce)) continue;
        if (NPAMAX(g, k) < moi) return true;
        if (annonce && g.ioption3 > 0) {
            const int niveau = g.INIVPETITANNONCE(o, k);
            if (niveau < moi) return true;
            bool libre = false;
            // An announced level is prenable when no unplaced trump lies between his highest and
            // that level.
            for (int t = std::max(moi, 0); t <= std::min(niveau, 21); ++t)
                if (g.IPAT(o, t) == 0) libre = true;
            if (!libre) return true;
        }
    }
    return false;
}

bool CouleurPetitConnu4(const GameState& g)
{
    const int o = g.iobs, lieu = g.IPAT(o, 1);
    return UneCouleur([&](int s) {
        // A suit he holds that the taker is void in, which the petit's holder can follow, or both
        // partners when its holder is unknown.
        if (g.nbacoul(o, s) <= 0 || maxcoul(g, T(g), s) >= 1) return false;
        if (lieu < 0) return maxcoul(g, -lieu, s) > 0;
        return maxcoul(g, P1(g), s) > 0 && maxcoul(g, P2(g), s) > 0;
    });
}

bool TestPorteurPetit4(const GameState&) { return false; }

// ---- Suits ----

bool CoupeFrancheContrePreneur4(const GameState& g)
{
    const int o = g.iobs;
    return UneCouleur([&](int s) {
        return g.nbacoul(o, s) == 0 && ParCouleur(g.nbmincoul, o, s, T(g)) > 0 && g.nct(o, s) > 0;
    });
}

bool CouleurPourPartenaires4(const GameState& g)
{
    const int o = g.iobs;
    return UneCouleur([&](int s) {
        // A suit held entirely in masters is skipped.
        if (g.nbacoul(o, s) <= 0 || g.nbmcoul(o, s) == g.nbacoul(o, s)) return false;
        if (maxcoul(g, T(g), s) < 1) return true;
        if (g.ioption2 != 0) return g.isignalcoul(o, s, P1(g)) == 1 || g.isignalcoul(o, s, P2(g)) == 1;
        const int haut = g.ncmax(o, s, T(g));
        // Without a signalling option, a partner's top card must reach the taker's.
        return g.ncmax(o, s, P1(g)) >= haut || g.ncmax(o, s, P2(g)) >= haut;
    });
}

bool CouleurPourCoupePartenaire4(const GameState& g)
{
    const int o = g.iobs;
    auto coupe = [&](int p, int s) { return maxcoul(g, p, s) <= 0 && NBMIN(g, p) > 0; };
    return UneCouleur([&](int s) {
        return g.nbacoul(o, s) > 0 && g.nbmcoul(o, s) == 0 && maxcoul(g, T(g), s) > 0 &&
               (coupe(P1(g), s) || coupe(P2(g), s));
    });
}

bool CouleurCoupePartenaires4(const GameState& g, const i16& x)
{
    const int o = g.iobs;
    auto coupe = [&](int p, int q, int s) {
        // x == 1 drops the low-card conditions on both the observer's and the other partner's
        // cards.
        return maxcoul(g, p, s) < 1 && NBMAX(g, p) > 0 &&
               (x == 1 || maxcoul(g, q, s) < 1 || ParCouleur(g.npcmin, o, s, q) < 12);
    };
    return UneCouleur([&](int s) {
        return g.nbacoul(o, s) > 0 && (x == 1 || g.ncmin(o, s, 0) < 12) && maxcoul(g, T(g), s) < 1 &&
               (coupe(P1(g), P2(g), s) || coupe(P2(g), P1(g), s));
    });
}

bool CouleursTenues4(const GameState& g)
{
    const int o = g.iobs;
    // At level 2 or less, every held suit must be all masters.
    if (g.iniveau <= 2) {
        for (int s = 1; s <= 4; ++s)
            if (g.nbacoul(o, s) > 0 && g.nbmcoul(o, s) != g.nbacoul(o, s)) return false;
        return true;
    }
    bool r = true;
    for (int s = 1; s <= 4; ++s) {
        if (g.nbacoul(o, s) <= 0 || g.nbmcoul(o, s) == g.nbacoul(o, s)) continue;
        int b = 0;
        for (int p = 1; p <= 3; ++p)
            if (g.nbmaxcoul(o, s, p) >= 1) ++b;
        // The share of the cards out that the longest other holding may take.
        int d = 0;
        // d is one holder's share of the cards out. For example, 7 out and b = 2 give (7 + 1) / 2
        // = 4 when IAT(o,0) is below 1. It is raised by one when b * d falls short of NBDATOUT.
        if (b != 0) d = g.IAT(o, 0) < 1 ? (g.nbdcoul(o, s) + 1) / b : g.nbdcoul(o, s) / b;
        if (b * d < g.NBDATOUT(o)) ++d;
        const int c = g.nbmcoul(o, s);
        if (!(c != 0 && c >= d)) r = false;
        // An exact match still fails when two or more seats share a single master each, or when d
        // is 3 or more.
        if (c == d && b > 1 && ((d == 1 && b == 3) || d >= 3)) r = false;
    }
    return r;
}

bool CouleurPreneurSure4(const GameState& g)
{
    const int o = g.iobs, t = T(g);
    int compte[5] = {0, 0, 0, 0, 0};
    int choisie = 0;
    // Counts the taker's opening suits over earlier tricks; the strict > keeps the suit that first
    // reached the top count.
    for (int i = 1; i < g.ipli && i <= 24; ++i) {
        if (g.touvreur(i) != g.ipreneur) continue;
        const i16 c = g.tplis(1, i);
        if (c < 1 || c >= kExcuse) continue;
        const int s = g.tcouleur(c);
        if (g.nct(o, s) >= 14) continue;
        ++compte[s];
        if (choisie == 0 || compte[s] > compte[choisie]) choisie = s;
    }
    bool r;
    if (choisie != 0) {
        const int s = choisie;
        if (g.ioption1 != 0) {
            r = g.isignalcoul(o, s, 0) == 1 && g.nbacoul(o, s) > 0 && g.nbsurcoul(o, s) > 0;
            // The last partner who signalled and follows the suit overrides the result with a
            // comparison of tops.
            for (int p : {P1(g), P2(g)})
                if (g.isignalcoul(o, s, p) == 1 && g.nbmaxcoul(o, s, p) > 0)
                    r = g.npcmax(o, s, p) >= g.npcmax(o, s, t);
        } else {
            r = g.nbacoul(o, s) >= g.nbmaxcoul(o, s, t) || (g.nbacoul(o, s) > 0 && g.nbsurcoul(o, s) > 0);
            for (int p : {P1(g), P2(g)})
                if (g.nbmaxcoul(o, s, p) >= g.nbmincoul(o, s, t) || g.npcmax(o, s, p) > g.npcmax(o, s, t))
                    r = true;
        }
    } else {
        // No suit of his yet: judge the taker's hand by the dog he took.
        int chien = 0;
        if (g.icontrat < GardeSans)
            for (int i = 1; i <= 6; ++i) {
                const i16 c = g.tchien(i);
                // Dog codes above kExcuse count 1 each, and cards worth over 4 count 2, so a card
                // can count both ways; more than 3 in a small contract, or a poignee, marks his
                // hand as strong.
                if (c > kExcuse) ++chien;
                if (c >= 1 && c <= 78 && g.ptcarte(c) > 4) chien += 2;
            }
        r = !((g.icontrat < GardeSans && chien > 3) || g.ipoignee == 1);
    }
    // A taker left with only trumps never passes, whatever was found above.
    if (PreneurNAQueAtouts4(g)) return false;
    return r;
}

// ---- Suit choosers ----

bool ChoisitCouleurMaitre4(GameState& g)
{
    const int o = g.iobs;
    bool trouve = false;
    // The last suit with a master wins. If none has one, icouldemandee is left as it was and false
    // is returned.
    for (int s = 1; s <= 4; ++s)
        if (g.nbmcoul(o, s) > 0) {
            g.icouldemandee = static_cast<i16>(s);
            trouve = true;
        }
    return trouve;
}

bool ChoisitCouleurPlusMaitres4(GameState& g)
{
    const int o = g.iobs;
    g.icouldemandee = 0;
    // Among unled suits with masters, the one with most masters wins; the first suit is kept on
    // equal counts.
    for (int s = 1; s <= 4; ++s)
        if (g.nbmcoul(o, s) > 0 && g.nbentamecoul(o, s) == 0 &&
            (g.icouldemandee == 0 || g.nbmcoul(o, s) > g.nbmcoul(o, g.icouldemandee)))
            g.icouldemandee = static_cast<i16>(s);
    return g.icouldemandee != 0;
}

bool ChoisitCouleurCourte4(GameState& g)
{
    const int o = g.iobs, t = T(g);
    g.icouldemandee = 0;
    for (int s = 1; s <= 4; ++s) {
        const int m = g.nbmcoul(o, s), preneur = maxcoul(g, t, s);
        if (m <= 0) continue;
        // A lone master is no hold when the taker may have more of the suit.
        if (preneur >= 1 && preneur > m && m <= 1) continue;
        // Among the holding suits, the one with the fewest cards out is chosen.
        if (g.icouldemandee == 0 || g.nbdcoul(o, s) < g.nbdcoul(o, g.icouldemandee))
            g.icouldemandee = static_cast<i16>(s);
    }
    return g.icouldemandee != 0;
}

bool ChoisitCouleurSansMaitre4(GameState& g)
{
    const int o = g.iobs, t = T(g);
    bool trouve = false;
    // The last suit that qualifies in this pass is recorded.
    for (int s = 1; s <= 4; ++s)
        if (g.nbacoul(o, s) > 0 && g.nbmcoul(o, s) == 0 && maxcoul(g, t, s) == 0 && g.nbmdcoul(o, s) > 0) {
            g.icouldemandee = static_cast<i16>(s);
            trouve = true;
        }
    // A suit already recorded, by this pass or before, ends the choice.
    if (g.icouldemandee != 0) return trouve;
    // As in the weak-suit lead, a suit the taker holds where a partner's top reaches his,
    // signalled when ioption2 is set.
    for (int s = 1; s <= 4; ++s) {
        if (!(g.nbmcoul(o, s) == 0 && g.nbacoul(o, s) > 0 && maxcoul(g, t, s) > 0)) continue;
        const int haut = g.ncmax(o, s, t);
        if (!(g.ncmax(o, s, P1(g)) >= haut || g.ncmax(o, s, P2(g)) >= haut)) continue;
        if (g.ioption2 != 0 && !(g.isignalcoul(o, s, P1(g)) == 1 || g.isignalcoul(o, s, P2(g)) == 1)) continue;
        g.icouldemandee = static_cast<i16>(s);
        trouve = true;
    }
    return trouve;
}

} // namespace belvorix
