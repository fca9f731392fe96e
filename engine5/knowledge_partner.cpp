// Who the taker's partner may be: the scores the play moves while an
// observer has no presumption, and the ally test of the decision trees.
#include "engine5/knowledge_detail.h"

namespace belvorix {

namespace connaissance5 {

namespace {

// Each scored card moves the seat's partner score by this step. Only the petit moves it by a whole
// 1, which is five steps.
constexpr float kPas = 0.2f;

// A follower's card moves v, one step at a time.
void ScoreSuite(const Coup& x, float& v)
{
    const GameState& g = x.g;
    const int o = x.o, p = x.p, rT = x.rT, s0 = x.s0;
    // w is the winning trump's index, or 0 while a plain card wins. So on a plain-card win, any
    // player with a known trump counts for the two flags below.
    const int w = x.IndiceMaitre();
    const bool preneurGagne = x.k.trelmaitre(o) == rT;
    const bool preneurAJoue = x.PreneurAJoue();
    bool personneSurcoupe = true, preneurPlusFort = true;
    // q runs over 1..4, the taker included. personneSurcoupe stays true only if no known top trump
    // reaches w. preneurPlusFort stays true only if the taker's known top trump is at least
    // everyone else's.
    for (int q = 1; q <= 4; ++q) {
        if (g.NAMAX(o, q) >= w) personneSurcoupe = false;
        if (g.NAMAX(o, rT) < g.NAMAX(o, q)) preneurPlusFort = false;
    }
    const bool preneurSurcoupe = w < g.NAMAX(o, rT);
    const float points = g.ptcarte(x.c);

    if (s0 == kSuitAtout) {
        // Only a plain card worth more than 2 points, thrown on a trump lead, is scored. Each case
        // moves v by at most one step.
        if (!x.atout && !x.excuse && points > 2) {
            if (preneurGagne) {
                if (personneSurcoupe) v += kPas;
            } else if (preneurAJoue) {
                v -= kPas;
            } else if (preneurSurcoupe) {
                if (preneurPlusFort) v += kPas;
            } else {
                // The called king's suit: the seat is marked down when the current winner's known
                // top card there is below 1.
                const int roi = g.tcouleur(g.iroiappele);
                if (roi >= 1 && roi <= 4 && g.ncmax(o, roi, x.k.trelmaitre(o)) < 1) v -= kPas;
            }
        } else if (x.c == kPetit) {
            if (preneurGagne) {
                if (personneSurcoupe &&
                    (g.ideratout(o, p) < 1 || g.ipreneuratout(o) == 1 || g.idefenseatout(o) == 1))
                    v += 1;
            } else if (preneurAJoue) {
                v -= 1;
            } else if (preneurSurcoupe && preneurPlusFort) {
                v += 1;
            }
        }
        return;
    }
    // Beyond this point only side-suit leads are scored; any other value of s0 leaves v as it was.
    if (s0 < 1 || s0 > 4) return;
    if (x.s == s0) {
        // A followed card counts only if it is worth more than 1 point, the taker wins, and the
        // suit is on its first lead. The two tests below can each add a step.
        if (points <= 1 || !preneurGagne || g.nbentamecoul(o, s0) != 1) return;
        if (g.idercoul(o, s0, rT) == 14) v += kPas;
        if (g.idercoul(o, s0, rT) <= 0) v += kPas;
    } else if (x.s != kSuitAtout) {
        if (points <= 1) return;
        if (preneurGagne)
            v += kPas;
        else if (preneurAJoue)
            v -= kPas;
        else if (g.npcmax(o, s0, rT) <= 0)
            v += kPas;
    } else if (x.c == kPetit) {
        if (preneurGagne) {
            if (!x.Menace()) v += 1;
        } else if (!preneurAJoue && g.ncmax(o, s0, rT) < 1 && preneurSurcoupe && preneurPlusFort &&
                   g.ideratout(o, p) < 1) {
            v += 1;
        }
    }
}

// The taker failed to follow suit s and everybody else followed it.
bool SeulPreneurCoupe(const Coup& x, int s)
{
    const GameState& g = x.g;
    // A negative last card for the taker means he failed to follow. Every other player must have a
    // last card above 0 in s.
    if (g.idercoul(x.o, s, x.rT) >= 0) return false;
    for (int q = 1; q <= 4; ++q)
        if (q != x.rT && g.idercoul(x.o, s, q) <= 0) return false;
    return true;
}

// The leader's card moves v, one step at a time.
void ScoreEntame(const Coup& x, float& v)
{
    const GameState& g = x.g;
    const int o = x.o, p = x.p, rT = x.rT, s = x.s, r = x.r;
    // An Excuse lead leaves the score unchanged.
    if (x.excuse) return;
    if (x.c == kPetit) {
        bool dessus = false;
        // Observer 0 tests only its own trump count. Other observers ask whether any presumed top
        // trump exceeds the taker's. Either way the petit lead moves the score by a whole point.
        if (o != 0) {
            for (int q = 1; q <= 4; ++q)
                if (g.NPAMAX(o, rT) < g.NPAMAX(o, q)) dessus = true;
        } else {
            dessus = g.NBMATOUT(o) < 1;
        }
        v += dessus ? -1 : 1;
        return;
    }
    if (x.atout) {
        // Both flags can be set, and then the two steps cancel.
        if (g.ipreneuratout(o) == 1) v += kPas;
        if (g.idefenseatout(o) == 1) v -= kPas;
        return;
    }
    const int der = g.idercoul(o, s, p);
    // reprise: this rank is below the leader's previous card in the suit, that card was 11 to 13,
    // and only the taker cut. Example: a 5 led after a 12 gives reprise when SeulPreneurCoupe
    // holds.
    const bool reprise = r < der && der > 10 && der < 14 && SeulPreneurCoupe(x, s);
    const int entames = g.nbentamecoul(o, s);
    if (g.ptcarte(x.c) <= 1) {
        if (entames == 2 && reprise) v += kPas;
    } else if (entames == 1) {
        if (r >= 11 && r <= 13) v += kPas;
    } else if (entames == 2) {
        if (reprise) v += kPas;
        // A king on the second lead cannot also be a reprise, because reprise needs der below 14.
        // So at most one of these two steps applies.
        if (r == 14 && SeulPreneurCoupe(x, s)) v += kPas;
    }
}

} // namespace

void ScorePartenaire(const Coup& x)
{
    GameState& g = x.g;
    // Scores move only while the observer's called player is unknown (-1). The observer's own
    // cards and the taker's are never scored. The result accumulates in PROBAPP(o, p).
    if (g.irelappele(x.o) != -1 || x.p == 0 || x.p == x.rT) return;
    if (x.Entame())
        ScoreEntame(x, g.PROBAPP(x.o, x.p));
    else
        ScoreSuite(x, g.PROBAPP(x.o, x.p));
}

} // namespace connaissance5

bool EstAllie5(const GameState& g, i16 p)
{
    // Relative position 0 is the observer, who is always his own ally.
    if (p == 0) return true;
    if (p < 1 || p > 4 || g.iobs < 0 || g.iobs > 4) return false;
    const int o = g.iobs;
    const i16 P = g.iappelesuppose(o);
    const i16 siege = g.tordrejeu(p);
    // With a presumed called seat, p is an ally exactly when the current player's seat and p's
    // seat fall in the same camp: both with the taker and called seat, or both outside.
    if (P > 0) {
        const bool campPreneur = g.ijoueur == P || g.ijoueur == g.ipreneur;
        const bool siegePreneur = siege == g.ipreneur || siege == P;
        return campPreneur == siegePreneur;
    }
    const int roi = g.tcouleur(g.iroiappele);
    const bool roiValide = roi >= 1 && roi <= 4;
    if (g.ijoueur == g.ipreneur) {
        // The mask 15 - Bit(p) excludes every player but p. For p = 2 it is 13, so only player 2
        // can hold the called king, which makes p the taker's ally.
        if (g.icontrat >= GardeSans && roiValide && g.ipnct(o, roi, 14) == 15 - connaissance5::Bit(p)) return true;
        if (g.iniveau < 3) return false;
        const float score = g.PROBAPP(o, p);
        if (score <= 0) return false;
        // A score above 0.5 is enough. Otherwise p must beat every other score strictly: two seats
        // both at 0.4 give no ally.
        if (score > 0.5f) return true;
        for (int q = 1; q <= 4; ++q)
            if (q != p && !(score > g.PROBAPP(o, q))) return false;
        return true;
    }
    if (p == g.irelpreneur) return false;
    // A presumed top card below 14 in the called suit means p cannot hold the king, so the
    // defender counts p as an ally.
    if (roiValide && g.npcmax(o, roi, p) < 14) return true;
    if (g.iniveau < 3 || g.PROBAPP(o, p) > 0) return false;
    float somme = 0;
    for (int q = 1; q <= 4; ++q) somme += g.PROBAPP(o, q);
    // A defender at level 3 needs the scores of all four seats to total more than 0.2 before
    // taking a non-positive p as an ally. Higher levels need only a total above 0.
    return g.iniveau == 3 ? somme > 0.2f : somme > 0.0f;
}

} // namespace belvorix
