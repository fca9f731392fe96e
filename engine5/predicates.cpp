/*
 * Yes/no tests that steer the lead and follow trees, read from the knowledge tables from observer
 * iobs's point of view: relative player 0 is the observer and 1..4 are the other seats in play
 * order. The lead-tree tests weigh trump counts, masters, the petit's location and per-suit
 * lengths. The follow-tree tests look at the trick in progress through icouldemandee, icoulmaitre
 * and irangmaitre, and use SuivantsDansPli5 to bound the loops to the players still to play. Every
 * test takes a const GameState except PliForce5, which may also write icartchoisie.
 */
#include "engine5/predicates.h"

#include "engine5/knowledge.h"

namespace belvorix {

namespace {

// The per-suit tables read at a suit code that may be 5 (trumps led) or 0
// (a stale or Excuse-led trick): such a read is of an empty row, 0, and
// never outside the table.
bool Simple(int s) { return s >= 1 && s <= 4; }
i16 ParCouleur(const Tab2<i16, 4, 4>& t, int o, int s) { return Simple(s) ? t(o, s) : 0; }
i16 ParCouleur(const Tab3<i16, 4, 4, 4>& t, int o, int s, int p) { return Simple(s) ? t(o, s, p) : 0; }
i16 ParCouleur(const Tab3<i16, 4, 4, 14>& t, int o, int s, int r) { return Simple(s) ? t(o, s, r) : 0; }

// p is relative to the observer; EstAllie5 decides which side it is on.
bool Allie(const GameState& g, int p) { return EstAllie5(g, static_cast<i16>(p)); }

// The called king's suit, 0 when no king is called.
int CouleurRoi(const GameState& g)
{
    const int s = g.iroiappele >= 1 && g.iroiappele <= 56 ? g.tcouleur(g.iroiappele) : 0;
    return Simple(s) ? s : 0;
}

// The share rounded up: c cards among h players.
int Part(int c, int h)
{
    // For 7 cards among 3 players, q is 2, and 6 < 7 raises it to 3. With h of 0, q stays 0 and
    // the check raises it to 1 whenever c is positive.
    int q = h > 0 ? c / h : 0;
    if (q * h < c) ++q;
    return q;
}

// Relative players 1..4 whose presumed highest trump is not 0, at most n.
int Detenteurs(const GameState& g, int n)
{
    // Capped at n so that Part never spreads the cards over more holders than cards: 3 holders of
    // 2 cards gives 2.
    int h = 0;
    for (int p = 1; p <= 4; ++p)
        if (g.NPAMAX(g.iobs, p) != 0) ++h;
    return h < n ? h : n;
}

// Walks the cards already played in the current trick, positions 1..iposition-1 but never past 5,
// and stops at the first card that f accepts.
template <class F>
bool UneCarteDuPli(const GameState& g, F f)
{
    for (int i = 1; i < g.iposition && i <= 5; ++i)
        if (f(g.tplis(i, g.ipli))) return true;
    return false;
}

// The taker plays into the called suit without a presumed partner, the
// called suit winning so far.
bool CasAveuglePreneur(const GameState& g)
{
    const int roi = CouleurRoi(g);
    return g.ijoueur == g.ipreneur && roi != 0 && g.icouldemandee == roi && g.icoulmaitre == roi &&
           g.iappelesuppose(g.iobs) == 0;
}

// Whether relative player p may beat the card winning the trick.
bool PeutBattre(const GameState& g, int p)
{
    // Trumps led: needs a presumed trump above irangmaitre. Plain suit already trumped: must be
    // void in it (nbmaxcoul 0) and hold a higher trump. Otherwise: a higher card in the suit, or
    // possibly void there while holding trumps.
    const int o = g.iobs, s = g.icouldemandee;
    if (s == Atout) return g.NPAMAX(o, p) > g.irangmaitre;
    if (g.icoulmaitre == Atout) return ParCouleur(g.nbmaxcoul, o, s, p) == 0 && g.NPAMAX(o, p) > g.irangmaitre;
    return ParCouleur(g.npcmax, o, s, p) > g.irangmaitre ||
           (ParCouleur(g.nbmaxcoul, o, s, p) < 1 && g.NBMAX(o, p) > 0);
}

// The petit's holder, known or presumed: relative 1..4, or 0.
int PorteurPetit(const GameState& g)
{
    // A negative IPAT(o, 1) holds minus the holder's relative number, so -3 gives 3; any other
    // value gives 0.
    const int k = -g.IPAT(g.iobs, 1);
    return k >= 1 && k <= 4 ? k : 0;
}

bool PetitDansCamp(const GameState& g, bool allie)
{
    const int o = g.iobs;
    const int lieu = g.IPAT(o, 1);
    // When the holder is located, only its side counts. Otherwise a player of the asked side
    // qualifies if it has IPETITANNONCE 1 and bit 1 of IPNAT clear.
    if (lieu < 0) {
        const int k = PorteurPetit(g);
        return k != 0 && Allie(g, k) == allie;
    }
    for (int p = 1; p <= 4; ++p)
        if (Allie(g, p) == allie && g.IPETITANNONCE(o, p) == 1 &&
            !TesteBitIPNAT5(g, static_cast<i16>(o), 1, static_cast<i16>(p)))
            return true;
    return false;
}

// Some opponent q other than h may hold as many trumps as h.
bool AdversaireAussiLong(const GameState& g, int h)
{
    // Compares maximum counts on both sides, so an opponent whose maximum equals h's maximum
    // already counts.
    for (int q = 1; q <= 4; ++q)
        if (q != h && !Allie(g, q) && g.NBMAX(g.iobs, h) <= g.NBMAX(g.iobs, q)) return true;
    return false;
}

} // namespace

// The leader at tordrejeu(n) played first, so relatives 1..n-1 still play after the observer. A
// leader at tordrejeu(3) gives 2. When the observer led, no n matches and the result is 0.
int SuivantsDansPli5(const GameState& g)
{
    const i16 meneur = g.touvreur(g.ipli);
    for (int n = 1; n <= 4; ++n)
        if (meneur == g.tordrejeu(n)) return n - 1;
    return 0;
}

// ---- Lead tree ----

bool PetitTombe5(const GameState& g) { return g.IPAT(g.iobs, 1) > 1; }

bool TientAtout5(const GameState& g)
{
    const int o = g.iobs;
    // A count of 1 whose single card is the one IPAT(o, 0) marks as held does not count as holding
    // trumps.
    return g.NBATOUT(o) != 0 && !(g.NBATOUT(o) == 1 && g.IPAT(o, 0) == 1);
}

bool TientPetit5(const GameState& g) { return g.IPAT(g.iobs, 1) == 1; }
bool TientExcuse5(const GameState& g) { return g.IPAT(g.iobs, 0) == 1; }
// True when every remaining card, nbreste(o, 0), is a trump.
bool NAQueAtouts5(const GameState& g) { return g.NBATOUT(g.iobs) == g.nbreste(g.iobs, 0); }

bool AtoutPlusHautPresume5(const GameState& g)
{
    const int o = g.iobs;
    // Needs a trump of its own and a strictly higher one than every other player's presumed top; a
    // tie fails.
    if (g.NPAMAX(o, 0) <= 0) return false;
    for (int p = 1; p <= 4; ++p)
        if (g.NPAMAX(o, 0) <= g.NPAMAX(o, p)) return false;
    return true;
}

bool VoisinAllie5(const GameState& g) { return Allie(g, 1); }
bool VoisinAAtouts5(const GameState& g) { return g.NPAMAX(g.iobs, 1) > 0; }

bool CampConnuOuAppel5(const GameState& g)
{
    // The taker and a known called player pass at once. Otherwise it depends on idercoul for the
    // called suit being negative.
    if (g.ijoueur == g.ipreneur || g.iappeleconnu > 0) return true;
    const int roi = CouleurRoi(g);
    return roi != 0 && g.idercoul(g.iobs, roi, 0) < 0;
}

bool AllieAtoutPlusHaut5(const GameState& g)
{
    const int o = g.iobs;
    for (int p = 1; p <= 4; ++p) {
        if (!Allie(g, p)) continue;
        bool plusHaut = true;
        // Only relatives 1..4 are compared, so the observer's own trumps never stop an ally from
        // being highest.
        for (int q = 1; q <= 4; ++q)
            if (q != p && g.NAMAX(o, p) <= g.NAMAX(o, q)) plusHaut = false;
        if (plusHaut) return true;
    }
    return false;
}

bool CouleurCoupable5(const GameState& g)
{
    const int o = g.iobs;
    for (int s = 1; s <= 4; ++s) {
        if (g.nbacoul(o, s) <= 0) continue;
        bool allie = false, adversaire = false;
        for (int p = 1; p <= 4; ++p) {
            // Only players presumed void in the suit (nbmaxcoul 0) who may hold trumps count. It
            // needs one such ally and one such opponent in the same held suit.
            if (g.nbmaxcoul(o, s, p) >= 1 || g.NBMAX(o, p) <= 0) continue;
            (Allie(g, p) ? allie : adversaire) = true;
        }
        if (allie && adversaire) return true;
    }
    return false;
}

bool AdversairesOntAtouts5(const GameState& g)
{
    const int o = g.iobs;
    const int regles = g.NAT(o) + g.NBATOUT(o);
    // A sum of 22 answers false at once. A sum of 21 leaves the answer to IPAT(o, 0). Otherwise
    // any opponent with a presumed trump decides.
    if (regles == 22) return false;
    if (regles == 21) return g.IPAT(o, 0) >= 1;
    for (int p = 1; p <= 4; ++p)
        if (!Allie(g, p) && g.NPAMAX(o, p) > 0) return true;
    return false;
}

bool PartenaireAEntameAtout5(const GameState& g)
{
    const int o = g.iobs;
    // Skips the scan when neither trump-lead counter is set. It then checks completed tricks
    // 1..ipli-1, capped at 24, whose first card code is above kPetit, for one won by an ally's
    // seat.
    if (g.ipreneuratout(o) == 0 && g.idefenseatout(o) == 0) return false;
    for (int i = 1; i <= g.ipli - 1 && i <= 24; ++i) {
        if (g.tplis(1, i) <= kPetit) continue;
        for (int p = 1; p <= 4; ++p)
            if (g.tgagnant(i) == g.tordrejeu(p) && Allie(g, p)) return true;
    }
    return false;
}

// Always false, so its branch of the tree is never taken.
bool ChoisitCouleurSansMaitre5(const GameState& /*g*/) { return false; }

bool PetitChezAdversaire5(const GameState& g) { return PetitDansCamp(g, false); }
bool PetitChezAllie5(const GameState& g) { return PetitDansCamp(g, true); }

bool ChassePetitCamp5(const GameState& g)
{
    const int o = g.iobs;
    // With the holder located, it must be an ally. Otherwise any ally marked by IPETITANNONCE with
    // bit 1 clear is tested. In both cases an opponent must possibly be as long in trumps.
    if (g.IPAT(o, 1) < 0) {
        const int h = PorteurPetit(g);
        if (h == 0 || !Allie(g, h)) return false;
        return AdversaireAussiLong(g, h);
    }
    for (int h = 1; h <= 4; ++h)
        if (Allie(g, h) && g.IPETITANNONCE(o, h) == 1 &&
            !TesteBitIPNAT5(g, static_cast<i16>(o), 1, static_cast<i16>(h)) && AdversaireAussiLong(g, h))
            return true;
    return false;
}

bool SequenceAtouts5(const GameState& g)
{
    const int o = g.iobs;
    if (!(g.nbsuratout(o) >= 2 && g.NBATOUT(o) > 2 && g.natdessus(o) == 2)) return false;
    int solde = 0, dehors = 0;
    // Walks trumps from 21 down. A held one (IAT 1) adds 1, one placed elsewhere (0 or below)
    // subtracts 1 and counts as outside, and other values are skipped. Trace: held 21, outside 20,
    // held 19 gives a balance of 1 with one outside card at 19, so the test is true.
    for (int t = 21; t >= 1; --t) {
        const int lieu = g.IAT(o, t);
        if (lieu == 1) {
            ++solde;
            if (solde == 1 && dehors == 1) return true;
        } else if (lieu <= 0) {
            --solde;
            ++dehors;
        }
    }
    return false;
}

bool AtoutsAdverseConnus5(const GameState& g)
{
    const int o = g.iobs;
    const int nb = g.NBATOUT(o);
    bool oui = false;
    // Leading: when some player's minimum count reaches the observer's trump count, it checks
    // whether that many trumps are already placed with one player k (IAT == -k). After the lead it
    // uses the current winner's minimum instead.
    if (g.iposition <= 1) {
        if (g.NBMIN(o, 1) >= nb || g.NBMIN(o, 2) >= nb || g.NBMIN(o, 3) > nb || g.NBMIN(o, 4) >= nb) {
            for (int k = 1; k <= 4 && !oui; ++k) {
                int connus = 0;
                for (int t = 1; t <= 21; ++t)
                    if (g.IAT(o, t) == -k) ++connus;
                oui = connus >= nb;
            }
        }
    } else {
        const int maitre = g.NBMIN(o, g.irelmaitre);
        oui = (g.nbsuratout(o) == 0 || (g.nbsuratout(o) == 1 && nb == 2)) &&
              (maitre >= nb || (nb == 2 && maitre == 1));
    }
    // Contracts above 2, or any ally who may hold trumps, rule it out.
    if (!oui || g.icontrat > 2) return false;
    for (int p = 1; p <= 4; ++p)
        if (Allie(g, p) && g.NAMAX(o, p) > 0) return false;
    return true;
}

bool EntameAtoutRentable5(const GameState& g)
{
    const int o = g.iobs;
    const bool preneurSeul = o == 0 && g.iappeleconnu == 0;
    int surs = 0;
    for (int s = 1; s <= 4; ++s) surs += g.nbsurcoul(o, s);
    // Trace for a lone taker with NBATOUT 6 and NAT 6: barre 10 becomes 10 + 10 / -5 = 8, then 8 /
    // 4 - 2 * iagressivite. It is then lowered by the trump masters held, or raised by 2 with no
    // masters and few sure trumps.
    if (preneurSeul) surs += 2;
    int barre = 22 - g.NBATOUT(o) - g.NAT(o);
    if (preneurSeul) barre += barre / -5;
    if (barre > 0) barre = barre / 4 - 2 * g.iagressivite;
    if (g.NBMATOUT(o) > 0)
        barre -= g.NBMATOUT(o);
    else if (!(g.nbsuratout(o) > 0 && (g.natdessus(o) == 2 || g.nbsuratout(o) > 3)))
        barre += 2;
    // Example: 6 trumps, 4 sure cards, 15 cards left gives 12 + 4 - 15 = 1, which must exceed
    // barre.
    return 2 * g.NBATOUT(o) + surs - g.nbreste(o, 0) > barre;
}

bool FautEntamerAtout5(const GameState& g)
{
    const int o = g.iobs;
    // e eases the thresholds at lower iniveau and adds 1 once trumps have been led.
    const int e = 4 - g.iniveau + (g.nbentameatout(o) >= 1 ? 1 : 0);
    const int nb = g.NBATOUT(o);
    const int haut = g.NPAMAX(o, 0);
    if (g.ijoueur == g.ipreneur) {
        int n = 0;
        for (int p = 1; p <= 4; ++p)
            if (g.NAMAX(o, p) >= 1) ++n;
        if (n == 0) return false;
        // For the taker: with NBATOUT 5, NAT 4 and three players holding trumps, (21 - 5 - 4) / 3
        // + 1 = 5, and 5 < 5 is false. With no one else holding trumps it is false.
        return nb < (21 - nb - g.NAT(o)) / n + 1;
    }
    int k1 = 0, k2 = 0;
    if (g.ijoueur == g.iappelesuppose(o)) {
        switch (g.irelpreneur) {
        case 1: k1 = e + 5, k2 = 12; break;
        case 2: k1 = e + 4, k2 = 14; break;
        case 3: k1 = e + 3, k2 = 19; break;
        default: return false;
        }
        return nb < 3 || (nb < k1 && haut > k2 - e);
    }
    // Encodes the taker's and the presumed partner's relative seats; a non-positive partner gives
    // 0. Taker 1 and partner 3 give 13, so k1 is e + 4 and k2 is 18.
    const int code = 10 * g.irelpreneur + (g.irelappele(o) > 0 ? g.irelappele(o) : 0);
    switch (code) {
    case 11: case 12: case 21: case 22: k1 = e + 3, k2 = 19; break;
    case 13: case 14: k1 = e + 4, k2 = 18; break;
    case 34: case 40: case 43: case 44: k1 = e + 5, k2 = 12; break;
    default: k1 = e + 5, k2 = 14; break;
    }
    return nb < k1 && haut > k2 - e;
}

bool ControleAtout5(const GameState& g)
{
    const int o = g.iobs;
    const int m = g.NBMATOUT(o);
    if (m < 1) return false;
    // One trump is set aside when IAT(o, 0) is 1, or whenever the observer is not first in the
    // trick.
    const int propres = g.NBATOUT(o) - (g.IAT(o, 0) == 1 || g.iposition > 1 ? 1 : 0);
    int dehors = g.NBDATOUT(o);
    if (g.IAT(o, 0) < 1) --dehors;
    if (g.IAT(o, 1) < 1) --dehors;
    const int detenteurs = Detenteurs(g, dehors);
    // Rounds needed: the outside trumps, less the two low entries not held, shared among their
    // holders and rounded up, then raised to any opponent's minimum count.
    int tours = Part(dehors, detenteurs);
    for (int p = 1; p <= 4; ++p)
        if (!Allie(g, p) && g.NBMIN(o, p) > tours) tours = g.NBMIN(o, p);
    if (m > tours) return true;
    if (m < tours) return false;
    // With masters equal to the rounds, it is true unless every held trump is a master and two or
    // more players hold trumps. Two holders pass on more than one round, or on one round when no
    // held suit still has cards outside.
    if (m != propres || detenteurs <= 1) return true;
    if (detenteurs == 2) {
        if (tours > 1) return true;
        for (int s = 1; s <= 4; ++s)
            if (g.nbacoul(o, s) > 0 && g.nbdcoul(o, s) > 0) return false;
        return true;
    }
    return false;
}

bool PeutPurgerAtouts5(const GameState& g)
{
    const int o = g.iobs;
    if (g.NAMAX(o, 0) < 1) return false;
    // Enough masters for every outside trump settles it without simulating.
    if (g.NBMATOUT(o) >= g.NBDATOUT(o)) return true;
    int propres = g.NBATOUT(o), dehors = g.NBDATOUT(o);
    if (g.IAT(o, 0) == 1)
        --propres;
    else if (g.IAT(o, 0) < 1)
        --dehors;
    int tours = Part(dehors, Detenteurs(g, dehors));
    for (int p = 1; p <= 4; ++p)
        if (g.tordrejeu(p) != g.iappelesuppose(o) && g.NBMIN(o, p) > tours) tours = g.NBMIN(o, p);

    int maitres = g.NBMATOUT(o);
    int cote = 0;
    bool entree = false, surcoupe = false;
    for (int s = 1; s <= 4; ++s) {
        const int a = g.nbacoul(o, s), d = g.nbdcoul(o, s);
        // cote counts side winners: a whole held suit with no cards outside, or the masters beyond
        // the cards outside.
        if (d == 0 && a > 0)
            cote += a;
        else if (g.nbmcoul(o, s) - d > 0)
            cote += g.nbmcoul(o, s) - d;
        // entree marks a suit the observer is void in that still has cards outside and has already
        // been led. surcoupe marks an opponent void there with more than one trump.
        if (a == 0 && d > 0 && g.nbentamecoul(o, s) > 0) {
            entree = true;
            for (int p = 1; p <= 4; ++p)
                if (!Allie(g, p) && g.nbmaxcoul(o, s, p) <= 0 && g.NBMIN(o, p) > 1) surcoupe = true;
        }
    }

    bool main = true;
    // With the lead, enough masters clear every round at once. Otherwise one round costs a side
    // winner, or a trump when none is left, and the lead is lost. Without the lead a trump is
    // spent, and the lead comes back only through entree, where a ruff costs a master and a round.
    while (propres > 0 && tours > 0) {
        if (main) {
            if (maitres >= tours) {
                tours = 0;
            } else {
                if (cote > 0)
                    --cote;
                else
                    --propres;
                --tours;
                main = false;
            }
        } else {
            --propres;
            if (entree) {
                main = true;
                if (surcoupe) {
                    --maitres;
                    --tours;
                }
            }
        }
    }
    if (propres <= tours || propres <= 0) return false;
    // A lone surviving trump fails when it is the one IAT(o, 1) marks as held.
    return !(g.IAT(o, 1) == 1 && propres == 1);
}

bool CouleursCouvertes5(const GameState& g)
{
    const int o = g.iobs;
    const int roi = CouleurRoi(g);
    for (int s = 1; s <= 4; ++s) {
        const int a = g.nbacoul(o, s), m = g.nbmcoul(o, s), d = g.nbdcoul(o, s);
        // Suits not held, or made only of masters, are skipped.
        if (a <= 0 || m == a) continue;
        int detenteurs = 0;
        for (int p = 1; p <= 4; ++p)
            if (g.nbmaxcoul(o, s, p) != 0) ++detenteurs;
        if (detenteurs > d) detenteurs = d;
        int tours = 0;
        if (detenteurs > 0) {
            // Rounds are the outside cards shared over at most d holders and rounded up. d gains 1
            // in the quotient when IAT(o, 0) is below 1, and the round-up compares with plain d.
            const int q = (d + (g.IAT(o, 0) < 1 ? 1 : 0)) / detenteurs;
            tours = q * detenteurs < d ? q + 1 : q;
        }
        for (int p = 1; p <= 4; ++p)
            if (!Allie(g, p) && g.nbmincoul(o, s, p) > tours) tours = g.nbmincoul(o, s, p);
        const bool appelSansPartenaire = g.ijoueur == g.ipreneur && s == roi && g.iappelesuppose(o) <= 0;
        // Too few masters fails, unless this is the called suit of a taker with no presumed
        // partner. Equal masters fail when three or more holders share one round, or two or more
        // rounds are needed with more than one holder.
        if ((m < tours || m == 0) && !appelSansPartenaire) return false;
        if (m == tours && detenteurs > 1 &&
            ((tours == 1 && detenteurs >= 3) || (tours == 2 && detenteurs > 2) || tours > 2))
            return false;
    }
    return true;
}

bool AssezDePlisContrat5(const GameState& g)
{
    const int o = g.iobs;
    if (g.iniveau < 3) {
        int surs = g.nbsuratout(o);
        for (int s = 1; s <= 4; ++s) surs += g.nbsurcoul(o, s);
        // Below level 3, sure cards must beat three quarters of the tricks left: at trick 4, 12 *
        // 3 / 4 = 9.
        return surs > (16 - g.ipli) * 3 / 4;
    }
    const int propres = g.NBATOUT(o) - (g.IAT(o, 0) == 1 ? 1 : 0);
    const int dehors = g.NBDATOUT(o) - (g.IAT(o, 0) < 1 ? 1 : 0);
    int atouts = g.NBMATOUT(o) + g.NBATOUT(o) - Part(dehors, Detenteurs(g, dehors));
    if (atouts < g.nbsuratout(o)) atouts = g.nbsuratout(o);
    // Trump tricks are estimated as masters plus trumps less one outside share, and kept between
    // nbsuratout and the trumps held.
    if (atouts > propres) atouts = propres;

    const int roi = CouleurRoi(g);
    int compte = 0;
    for (int s = 1; s <= 4; ++s) {
        int l = 0;
        for (int p = 1; p <= 4; ++p)
            if (g.npcmax(o, s, p) != 0) ++l;
        const int part = Part(g.nbdcoul(o, s), l);
        const int m = g.nbmcoul(o, s), a = g.nbacoul(o, s);
        // Per suit: too few masters score the masters, or 3 when the whole suit is masters. Enough
        // masters score 3, or 1 with no trump tricks. A void scores 2 to ruff, or 1 if already led
        // or with no trumps. A held suit with no master scores for a long sure card and for a lone
        // taker's called suit.
        if (m > 0 && m < part) {
            compte += m == a ? 3 : m;
        } else if (m > 0) {
            compte += atouts <= 0 ? 1 : 3;
        } else if (a == 0) {
            compte += g.nbentamecoul(o, s) != 0 || atouts <= 0 ? 1 : 2;
        } else {
            if (g.ncouldessus(o, s) < a && g.nbsurcoul(o, s) > 1) compte += 1;
            if (s == roi && g.ijoueur == g.ipreneur && g.iappelesuppose(o) == 0) compte += 2;
        }
    }
    return atouts + compte > (15 - g.ipli) * 3 / 4;
}

bool CouperMaintenant5(const GameState& g)
{
    const int o = g.iobs;
    const int s = g.icouldemandee;
    const int nb = g.NBATOUT(o);
    bool tous = true;
    int plancher = 0;
    for (int p = 1; p <= 4; ++p) {
        if (Allie(g, p)) continue;
        // Each opponent is given half of his minimum plus maximum trump count. When a plain suit
        // is led the observer spends one trump, and a void opponent spends one too.
        const int moitie = (g.NBMAX(o, p) + g.NBMIN(o, p)) / 2;
        int mien = nb, sien = moitie;
        if (s != Atout) {
            mien = nb - 1;
            if (ParCouleur(g.nbmaxcoul, o, s, p) <= 0) --sien;
        }
        if (g.NAMAX(o, p) < 1) sien = 0;
        bool drapeau = false;
        if (mien - 1 > sien) {
            drapeau = true;
        } else if (mien - 1 == sien && sien != g.nbreste(o, p) && s < Atout && ParCouleur(g.nbmaxcoul, o, s, p) > 0) {
            for (int t = 1; t <= 4; ++t)
                if (g.nbacoul(o, t) > 0 && g.nbmaxcoul(o, t, p) < 1) drapeau = true;
        }
        // An opponent is covered if the observer keeps more than one trump beyond him, if only
        // trumps remain and he holds other cards, or if the observer has more than one trump
        // beyond his maximum.
        if (!drapeau && nb == g.nbreste(o, 0) && g.NBMAX(o, p) < g.nbreste(o, p)) drapeau = true;
        if (nb - 1 > g.NBMAX(o, p)) drapeau = true;
        if (!drapeau) tous = false;
        if (g.NAMAX(o, p) > 0 && g.NBMIN(o, p) > plancher) plancher = g.NBMIN(o, p);
    }
    // Failing every opponent covered, a possible purge works only if the observer outnumbers the
    // highest minimum of any opponent who may hold trumps.
    return tous || (PeutPurgerAtouts5(g) && nb > plancher);
}

// ---- Follow tree ----

bool JoueDernier5(const GameState& g) { return g.touvreur(g.ipli) == g.tordrejeu(1); }
bool PliAvecPoints5(const GameState& g) { return g.iptspli > 0; }

bool AtoutDansPli5(const GameState& g)
{
    // Card codes above kExcuse are taken as trumps.
    return UneCarteDuPli(g, [](i16 c) { return c > kExcuse; });
}

bool PetitDansPli5(const GameState& g)
{
    return UneCarteDuPli(g, [](i16 c) { return c == kPetit; });
}

bool PetitLocalise5(const GameState& g) { return g.IPAT(g.iobs, 1) < 0; }

bool PorteurPetitAllie5(const GameState& g)
{
    const int k = PorteurPetit(g);
    return k != 0 && Allie(g, k);
}

bool PetitSelonPosition5(const GameState& g)
{
    const i16 meneur = g.touvreur(g.ipli);
    const int lieu = g.IPAT(g.iobs, 1);
    // Trace: with the leader at tordrejeu(3), relatives 1 and 2 still play, and only a holder
    // placed at -3 or -4 passes. With the leader at tordrejeu(1), it is always true.
    if (meneur == g.tordrejeu(1)) return true;
    if (meneur == g.tordrejeu(2)) return lieu != -1;
    if (meneur == g.tordrejeu(3)) return lieu == -3 || lieu == -4;
    if (meneur == g.tordrejeu(4)) return lieu == -4;
    return false;
}

bool PorteurPetitSansDemandee5(const GameState& g)
{
    const int k = PorteurPetit(g);
    return k != 0 && ParCouleur(g.nbmaxcoul, g.iobs, g.icouldemandee, k) == 0;
}

bool PorteurPetitSurcoupe5(const GameState& g)
{
    const int k = PorteurPetit(g);
    return k != 0 && ParCouleur(g.nbmaxcoul, g.iobs, g.icouldemandee, k) == 0 &&
           g.NAMAX(g.iobs, k) > g.irangmaitre;
}

bool TientDemandee5(const GameState& g) { return ParCouleur(g.nbacoul, g.iobs, g.icouldemandee) > 0; }
bool HautDansDemandee5(const GameState& g) { return ParCouleur(g.npcmax, g.iobs, g.icouldemandee, 0) > 10; }
bool BasDemandeeHonneur5(const GameState& g) { return ParCouleur(g.ncmin, g.iobs, g.icouldemandee, 0) > 11; }

bool GagneDemandee5(const GameState& g)
{
    return ParCouleur(g.npcmax, g.iobs, g.icouldemandee, 0) > g.irangmaitre && g.icoulmaitre == g.icouldemandee;
}

bool MaitreDansDemandee5(const GameState& g)
{
    const int o = g.iobs, s = g.icouldemandee;
    return g.irangmaitre < ParCouleur(g.npcmax, o, s, 0) && ParCouleur(g.nbmcoul, o, s) > 0;
}

bool PlusieursMaitresDemandee5(const GameState& g) { return ParCouleur(g.nbmcoul, g.iobs, g.icouldemandee) > 1; }

bool HonneursDemandeeTrois5(const GameState& g)
{
    const int o = g.iobs, s = g.icouldemandee;
    const int a = ParCouleur(g.nbacoul, o, s);
    if (!(ParCouleur(g.npcmax, o, s, 0) > 10 && a < 4 && ParCouleur(g.nbmcoul, o, s) == 0)) return false;
    if (a == 1 || a == 2) return true;
    // Three cards pass only with ipct marked at rank 12 or rank 11.
    return a == 3 && (ParCouleur(g.ipct, o, s, 12) == 1 || ParCouleur(g.ipct, o, s, 11) == 1);
}

bool AtoutBatMaitre5(const GameState& g) { return g.NPAMAX(g.iobs, 0) >= g.irangmaitre; }

bool AssezDAtouts5(const GameState& g)
{
    const int o = g.iobs;
    // With NAT 6, the observer needs (21 - 6) / 5 = 3 trumps and two sure ones.
    return g.NBATOUT(o) >= (21 - g.NAT(o)) / 5 && g.nbsuratout(o) >= 2;
}

bool MaitreDuPliAllie5(const GameState& g) { return Allie(g, g.irelmaitre); }

bool PliForce5(GameState& g)
{
    const int o = g.iobs, s = g.icouldemandee;
    // Returns true when the play is not forced. When one card is forced, it is stored in
    // icartchoisie, only if that is still 0, and false is returned.
    if (g.IPAT(o, 0) == 1) return true;
    auto joue = [&](i16 c) {
        if (g.icartchoisie == 0) g.icartchoisie = c;
        return false;
    };
    auto premier = [&](auto qualifie) -> i16 {
        for (int slot = 1; slot <= 15; ++slot) {
            const i16 c = g.tmains(g.ijoueur, slot);
            if (c > 0 && qualifie(c)) return c;
        }
        return 0;
    };
    auto seulAuDessus = [&]() -> i16 {
        i16 seul = 0;
        int n = 0;
        for (int slot = 1; slot <= 15; ++slot) {
            const i16 c = g.tmains(g.ijoueur, slot);
            // Counts hand cards whose code exceeds 57 + irangmaitre and returns one only when
            // exactly one does.
            if (c > 57 + g.irangmaitre) {
                seul = c;
                ++n;
            }
        }
        return n == 1 ? seul : static_cast<i16>(0);
    };
    auto atoutForce = [&](bool atoutAvant) -> bool {
        if (g.NBATOUT(o) == 1) {
            const i16 c = premier([](i16 x) { return x > kExcuse; });
            if (c != 0) return joue(c);
        } else if (atoutAvant && g.irangmaitre < g.NPAMAX(o, 0)) {
            const i16 c = seulAuDessus();
            if (c != 0) return joue(c);
        }
        return true;
    };
    // Trumps led with no trumps is not forced. With a single trump, that trump is played. With
    // several trumps and a top one above the winner, the one card above is played.
    if (s == Atout) return g.NBATOUT(o) == 0 || atoutForce(true);
    if (!Simple(s)) return true;
    if (g.nbacoul(o, s) == 1) {
        const i16 c = premier([&](i16 x) { return x < kExcuse && g.tcouleur(x) == s; });
        return c == 0 || joue(c);
    }
    // Void in a plain suit with trumps, the winner-beating rule applies only when a trump is
    // already in the trick.
    if (g.nbacoul(o, s) == 0 && g.NBATOUT(o) != 0) return atoutForce(AtoutDansPli5(g));
    return true;
}

bool AdversaireBatMaitre5(const GameState& g)
{
    // In the blind taker case no opponent is counted as beating.
    if (CasAveuglePreneur(g)) return false;
    const int o = g.iobs, s = g.icouldemandee;
    const int n = SuivantsDansPli5(g);
    if (s != Atout) {
        const bool coupe = g.icoulmaitre == Atout;
        const bool vaCouper = ParCouleur(g.nbacoul, o, s) == 0 && g.NAMAX(o, 0) > 0;
        if (coupe || vaCouper) {
            // When the observer will ruff, any higher trump (above rank 1) threatens. When the
            // trick is already trumped, the trump must beat irangmaitre. Holding IAT(o, 0) counts
            // too, but only before any trump falls.
            const int r = vaCouper ? 1 : g.irangmaitre;
            for (int p = 1; p <= n; ++p)
                if (!Allie(g, p) && ParCouleur(g.nbmaxcoul, o, s, p) == 0 && g.NPAMAX(o, p) > r) return true;
            return g.IAT(o, 0) == 1 && !coupe;
        }
    }
    for (int p = 1; p <= n; ++p)
        if (!Allie(g, p) && PeutBattre(g, p)) return true;
    return false;
}

bool AlliePeutPrendre5(const GameState& g)
{
    if (CasAveuglePreneur(g)) return true;
    const int n = SuivantsDansPli5(g);
    for (int p = 1; p <= n; ++p)
        if (Allie(g, p) && PeutBattre(g, p)) return true;
    return false;
}

bool SuivantsCoupentDemandee5(const GameState& g)
{
    const int o = g.iobs, s = g.icouldemandee;
    const int n = SuivantsDansPli5(g);
    // Any follower presumed void in the suit with trumps settles it. With two followers, both must
    // hold exactly one card there; with three or more, none may hold more than two. Then any
    // follower with trumps is enough.
    auto b = [&](int p) { return ParCouleur(g.nbmaxcoul, o, s, p); };
    auto atouts = [&](int p) { return g.NPAMAX(o, p) > 0; };
    if (n == 0) return false;
    for (int p = 1; p <= n; ++p)
        if (b(p) == 0 && atouts(p)) return true;
    if (n == 1) return false;
    const int longueur = n == 2 ? 1 : 2;
    for (int p = 1; p <= n; ++p)
        if (n == 2 ? b(p) != longueur : b(p) > longueur) return false;
    for (int p = 1; p <= n; ++p)
        if (atouts(p)) return true;
    return false;
}

bool SuivantsPeuventCharger5(const GameState& g)
{
    const int o = g.iobs, s = g.icouldemandee;
    const int n = SuivantsDansPli5(g);
    for (int p = 1; p <= n; ++p) {
        if (Allie(g, p)) continue;
        // An opponent following suit qualifies with a card above rank 10. One who may trump is
        // skipped. Otherwise it qualifies with a card above 10 in a suit the observer is void in.
        if (Simple(s) && g.nbmaxcoul(o, s, p) >= 1) {
            if (g.npcmax(o, s, p) > 10) return true;
            continue;
        }
        if (g.NPAMAX(o, p) >= 1) continue;
        // A suit the observer is void in: nbmaxcoul is kept for the others only.
        for (int t = 1; t <= 4; ++t)
            if (g.nbacoul(o, t) == 0 && g.npcmax(o, t, p) > 10) return true;
    }
    return false;
}

bool AllieDernierMaitre5(const GameState& g)
{
    const int o = g.iobs, s = g.icouldemandee;
    const bool coupe = s == Atout || g.icoulmaitre == Atout;
    const bool suit = Simple(s) && g.nbacoul(o, s) > 0;
    auto grosse = [&](int rang) {
        return g.iniveau == 1 || (g.iniveau == 2 && rang > 11) || (g.iniveau >= 3 && rang > 12);
    };
    // m is a margin of 1 that later followers must clear to displace an earlier one. It is set
    // when the observer's card, at iniveau 1, 2 or 3 and up, looks big enough, or when the
    // observer will undertrump with IAT(o, 1) held.
    int m = 0;
    if (!suit) {
        if (g.NPAMAX(o, 0) < g.irangmaitre && g.IAT(o, 1) == 1) m = 1;
        if (g.NPAMAX(o, 0) < 1) {
            int haut = 0;
            for (int t = 1; t <= 4; ++t)
                if (g.npcmax(o, t, 0) > haut) haut = g.npcmax(o, t, 0);
            if (grosse(haut)) m = 1;
        }
    } else if (grosse(g.npcmax(o, s, 0))) {
        m = 1;
    }

    const int n = SuivantsDansPli5(g);
    int c = 0;
    bool cVide = false, videVu = false;
    for (int q = 1; q <= n; ++q) {
        if (!PeutBattre(g, q)) continue;
        const bool vide = !coupe && ParCouleur(g.nbmaxcoul, o, s, q) < 1;
        // The first follower able to beat is taken. A later one replaces it by a trump at least m
        // higher when the trick is trumped. When not trumped, a void follower with trumps
        // displaces a following one outright and a void one by m; a follower displaces another
        // follower by a card at least m higher.
        if (c == 0) {
            c = q;
            cVide = vide;
            videVu = videVu || vide;
            continue;
        }
        if (coupe) {
            if (g.NPAMAX(o, q) >= g.NPAMAX(o, c) + m) c = q;
        } else if (vide && g.NBMAX(o, q) > 0) {
            if (!cVide || g.NPAMAX(o, q) >= g.NPAMAX(o, c) + m) {
                c = q;
                cVide = true;
                videVu = true;
            }
        } else if (!cVide && ParCouleur(g.npcmax, o, s, q) >= ParCouleur(g.npcmax, o, s, c) + m) {
            c = q;
            cVide = false;
        }
    }
    // Without any follower able to beat, videVu is still false, so the blind taker case alone
    // decides.
    if (c != 0) return Allie(g, c);
    return CasAveuglePreneur(g) && !videVu;
}

namespace {

// The first two rounds of the suit: the taker plays after the seat and has
// led other suits he may still hold.
bool PreneurSuitEtRejoue(const GameState& g)
{
    const int o = g.iobs, s = g.icouldemandee, rT = g.irelpreneur;
    int v = 0, w = 0;
    if (g.ijoueur != g.ipreneur) {
        for (int t = 1; t <= 4; ++t) {
            // v counts suits the taker is presumed void in, and w suits he still holds and has
            // led. Both stay 0 when the observer is the taker.
            if (g.nbmaxcoul(o, t, rT) < 1) ++v;
            if (g.nbmaxcoul(o, t, rT) > 0 && g.nbentamepreneur(o, t) > 0) ++w;
        }
    }
    const int n = ParCouleur(g.nbentamecoul, o, s);
    const bool preneurApres = rT >= 1 && rT <= SuivantsDansPli5(g);
    // On the suit's first round the taker must be void in no suit; on the second, in at most one.
    return preneurApres && (n == 1 ? v == 0 : v <= 1) && w > 0;
}

} // namespace

bool ComptesSuivantsDemandee5(const GameState& g)
{
    const int o = g.iobs, n = ParCouleur(g.nbentamecoul, o, g.icouldemandee);
    // On the suit's first two rounds the answer comes from PreneurSuitEtRejoue, for the presumed
    // partner only. Later, any ally still to play who may hold trumps is enough.
    if (n == 1 || n == 2) return PreneurSuitEtRejoue(g) && g.ijoueur == g.iappelesuppose(o);
    for (int p = 1; p <= SuivantsDansPli5(g); ++p)
        if (Allie(g, p) && g.NBMAX(o, p) > 0) return true;
    return false;
}

bool AdversairesDemandee5(const GameState& g)
{
    const int o = g.iobs, s = g.icouldemandee, n = ParCouleur(g.nbentamecoul, o, s);
    if (n == 1 || n == 2) return PreneurSuitEtRejoue(g) && g.ijoueur != g.iappelesuppose(o);
    for (int p = 1; p <= SuivantsDansPli5(g); ++p)
        if (!Allie(g, p) && g.NBMAX(o, p) > 0 && ParCouleur(g.nbmaxcoul, o, s, p) < (p == 1 ? 2 : 3)) return true;
    return false;
}

bool DangerExcuse5(const GameState& g)
{
    const int o = g.iobs, s = g.icouldemandee;
    // Only for the taker with IAT(o, 0) held.
    if (g.IAT(o, 0) != 1 || g.ijoueur != g.ipreneur) return false;
    const int roi = CouleurRoi(g);
    for (int t = 1; t <= 4; ++t) {
        if (t == s || g.nbentamecoul(o, t) != 0 || (t == roi && g.iappeleconnu <= 0)) continue;
        if (g.nbmcoul(o, t) != 0) continue;
        const int a = g.nbacoul(o, t), bas = g.ncmin(o, t, 0);
        // A suit not yet led and without a master is a risk when held as a lone card whose lowest
        // rank is 13, or as two cards whose lowest is above 10. The called suit is skipped while
        // the called player is unknown.
        if ((a == 1 && bas == 13) || (a == 2 && bas > 10)) return true;
    }
    // Holding the led suit and IAT(o, 1), the risk is any opponent who may hold more trumps than
    // the observer.
    if (Simple(s) && g.nbacoul(o, s) > 0 && g.IAT(o, 1) == 1)
        for (int p = 1; p <= 4; ++p)
            if (!Allie(g, p) && g.NBATOUT(o) < g.NBMAX(o, p)) return true;
    return false;
}

} // namespace belvorix
