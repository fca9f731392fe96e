// What one card tells each observer: where it is now, what the rules of
// following and trumping prove about its player, and what his way of playing
// suggests.
#include "engine5/knowledge_detail.h"

namespace belvorix::connaissance5 {

// True when a player still to play, other than the partner, has shown a void in the led suit and
// is not marked out of trumps (ideratout -2), so he could still trump this trick.
bool Coup::Menace() const
{
    for (int n = 1; n <= Restants(); ++n) {
        const int q = Apres(n);
        if (q == A()) continue;
        if (g.idercoul(o, s0, q) < 0 && g.ideratout(o, q) >= -1) return true;
    }
    return false;
}

namespace {

void ExclutAtouts(Coup& x, int de, int a)
{
    // The change flag is discarded: these exclusions never ask for another pass by themselves.
    i16 ignore = 0;
    if (de < 0) de = 0;
    if (a > 21) a = 21;
    for (int t = de; t <= a; ++t)
        AjouteExclusion5(x.g, static_cast<i16>(x.o), kSuitAtout, static_cast<i16>(t), static_cast<i16>(x.p), ignore);
}

void DevientMaitre(Coup& x)
{
    x.k.tcartemaitre(x.o) = x.c;
    x.k.trelmaitre(x.o) = static_cast<i16>(x.p);
    x.prend = true;
}

void Localise(Coup& x)
{
    GameState& g = x.g;
    // Counting comes before placing, since CompteRegle skips cards already at place 2 or more; the
    // played card goes to place 2 + p.
    CompteRegle(g, x.o, x.s, x.r);
    PlaceDeuxCouches(g, x.o, x.s, x.r, 2 + x.p);
    if (x.s == kSuitAtout)
        ++g.natjoues(x.o, x.p);
    else if (x.p == 0)
        ++g.nbjouecoul(x.o, x.s);
    --g.nbreste(x.o, x.p);
}

void RoiAppele(Coup& x)
{
    GameState& g = x.g;
    // Only the called king reveals the partner; iappeleconnu is shared, so later observers see it
    // too.
    if (x.c != g.iroiappele) return;
    g.iappelesuppose(x.o) = g.ijoueur;
    g.irelappele(x.o) = static_cast<i16>(x.p);
    g.iappeleconnu = g.ijoueur;
}

void Entame(Coup& x)
{
    GameState& g = x.g;
    Connaissance5& k = x.k;
    const int o = x.o;
    k.tcouldemandee(o) = static_cast<i16>(x.s);
    k.tcartemaitre(o) = x.c;
    k.trelmaitre(o) = k.trelouvreur(o) = static_cast<i16>(x.p);
    // An Excuse lead leaves no suit asked and no master card, so the next card sets both in
    // ApresExcuse.
    if (x.excuse) {
        k.tcouldemandee(o) = 0;
        k.tcartemaitre(o) = 0;
    } else if (x.atout) {
        ++g.nbentameatout(o);
    } else {
        ++g.nbentamecoul(o, x.s);
        if (x.p == x.rT) ++g.nbentamepreneur(o, x.s);
    }
}

// The card after an Excuse lead says what the trick is.
void ApresExcuse(Coup& x)
{
    x.k.tcouldemandee(x.o) = static_cast<i16>(x.s);
    if (x.s != kSuitAtout) ++x.g.nbentamecoul(x.o, x.s);
    DevientMaitre(x);
}

void Suit(Coup& x)
{
    GameState& g = x.g;
    const int o = x.o;
    const int sl = x.k.tcouldemandee(o);
    const int maitre = x.ancienMaitre;
    // The Excuse, a plain card off the led suit, or a code not above the master's cannot take the
    // trick.
    if (x.excuse || !(x.s == sl || x.atout) || x.c <= maitre) return;
    // On a trump trick, saut counts the unlocated trumps skipped over: over a master of trump
    // index 5, playing index 12 checks indices 6 to 11.
    if (sl == kSuitAtout && maitre > kExcuse)
        for (int t = maitre - 57 + 1; t < x.r; ++t)
            if (g.IPAT(o, t) == 0) ++x.saut;
    DevientMaitre(x);
}

void Lower(i16& borne, int valeur)
{
    if (valeur < borne) borne = static_cast<i16>(valeur);
}

// What the rules of following and trumping prove.
void Bornes(Coup& x)
{
    GameState& g = x.g;
    const int o = x.o, p = x.p, s0 = x.s0;
    if (x.excuse) return;
    const int w = x.IndiceMaitre();
    if (s0 == kSuitAtout) {
        // On a trump lead, a trump that does not take shows no trump above the master's index; any
        // other card shows no trump at all.
        if (x.atout && !x.prend)
            Lower(g.NAMAX(o, p), w);
        else if (!x.atout)
            g.NAMAX(o, p) = 0;
        return;
    }
    // A card of another suit shows a void in the led suit; a plain one also shows no trumps.
    if (s0 < 1 || s0 > 4 || x.s == s0) return;
    g.ncmax(o, s0, p) = g.ncmin(o, s0, p) = 0;
    if (!x.atout) {
        g.NAMAX(o, p) = 0;
        return;
    }
    if (!x.prend) Lower(g.NAMAX(o, p), w);
    // Observer 0 is the taker, so for him p 0 is the taker's own trumping.
    if (o == 0) ++(p == 0 ? x.k.tcoupepreneur : x.k.tcoupeautre)(0, s0);
}

void QuiAJoue(Coup& x)
{
    Connaissance5& k = x.k;
    const int o = x.o, p = x.p;
    if (x.Entame()) {
        // At the lead both flags are reset; -1 marks that the taker, or the partner, has played to
        // this trick.
        k.tpreneurajoue(o) = static_cast<i16>(p == x.rT ? -1 : 0);
        k.tappeleajoue(o) = static_cast<i16>(p == x.A() ? -1 : 0);
        return;
    }
    if (p == x.rT) k.tpreneurajoue(o) = -1;
    if (p == x.A()) k.tappeleajoue(o) = -1;
}

void ReglesEntame(Coup& x)
{
    GameState& g = x.g;
    Connaissance5& k = x.k;
    const int o = x.o, p = x.p, rT = x.rT, A = x.A();
    const i16 oo = static_cast<i16>(o), pp = static_cast<i16>(p);
    if (x.atout) {
        if (p == A || p == rT) {
            g.ipreneuratout(o) = 1;
        } else {
            g.idefenseatout(o) = 1;
            NoteIndicePetit5(g, oo, pp);
            if (g.nbentameatout(o) == 1) g.isignalatout(o, p) = 1;
        }
        return;
    }
    if (x.excuse) {
        if (g.idefenseatout(o) == 1 && (p == A || p != rT)) {
            NoteIndicePetit5(g, oo, pp);
            if (g.nbentameatout(o) == 1) g.isignalatout(o, p) = 1;
        }
        return;
    }
    if (p == A || p == rT) return;
    const int s = x.s;
    // Runs once: a defender's plain lead after the defence led trumps, while only the taker has
    // trumped this suit and the leader may still hold trumps, turns idefenseatout to 2.
    if (g.idefenseatout(o) == 1 && k.tcoupeautre(o, s) == 0 && g.NAMAX(o, p) > 0) {
        g.idefenseatout(o) = 2;
        if (g.IPAT(o, 1) > 0) {
            if (g.IPAT(o, 1) > 1 && g.NBMIN(o, p) < 1) g.NPAMAX(o, p) = 0;
        } else if (p != 0) {
            // With the petit unlocated, the leader is marked as holding it only if neither the
            // observer nor any non-taker is marked yet.
            bool aucune = g.IPETITANNONCE(o, 0) == 0;
            for (int q = 1; q <= 4; ++q)
                if (q != rT && g.IPETITANNONCE(o, q) != 0) aucune = false;
            if (aucune) g.IPETITANNONCE(o, p) = 1;
        }
    }
    // When only the taker has trumped this suit, the leader's presumed lowest rank in it becomes
    // this card's rank.
    if (g.ptcarte(x.c) > 1 && A != 0 && g.IAT(o, 0) > 0 && k.tcoupepreneur(o, s) > 0 && k.tcoupeautre(o, s) == 0)
        g.npcmin(o, s, p) = static_cast<i16>(x.r);
}

void MarquePetit(Coup& x, int niveau)
{
    x.g.IPETITANNONCE(x.o, x.p) = 1;
    x.g.INIVPETITANNONCE(x.o, x.p) = static_cast<i16>(niveau);
}

// Trumps led, a trump or the Excuse played on them.
void SuiteAtout(Coup& x)
{
    GameState& g = x.g;
    const int o = x.o, p = x.p, rT = x.rT, A = x.A();
    if (!x.atout && !x.excuse) return;  // a plain card proves only the void
    // A defender trumping under while the defence wins and neither the taker nor the partner can
    // still beat it, having played or being presumed below the master, is presumed not to hold the
    // petit.
    if (x.atout && A >= 0 && p != A && p != rT && !x.prend) {
        const int gagnant = x.k.trelmaitre(o);
        const int w = x.IndiceMaitre();
        const bool preneurBloque = x.PreneurAJoue() || g.NAMAX(o, rT) < w;
        const bool appeleBloque = x.AppeleAJoue() || g.NAMAX(o, A) < w;
        if (gagnant != rT && gagnant != A && preneurBloque && appeleBloque)
            NoteIndicePetit5(g, static_cast<i16>(o), static_cast<i16>(p));
    }
    if (g.IPAT(o, 1) < 1 && g.ioption3 > 0 && p != 0 && p != rT) {
        i16& annonce = g.IPETITANNONCE(o, p);
        // Taking after skipping more than five unlocated trumps while excluded from the petit, or
        // playing below his last trump, marks a defender as announcing the petit at this rank.
        if (TesteBitIPNAT5(g, static_cast<i16>(o), 1, static_cast<i16>(p)) && annonce == 0 && x.prend &&
            g.ideratout(o, p) == 0 && x.saut > 5)
            MarquePetit(x, x.r);
        if (x.r < g.ideratout(o, p) && annonce == 0) MarquePetit(x, x.r);
    }
    if (g.ioption3 > 0 && g.IPETITANNONCE(o, p) == 1) g.INIVPETITANNONCE(o, p) = static_cast<i16>(x.r);
}

// The observer holds the top card of the suit: its king, or its queen with
// the king out of play.
bool TientHonneur(const Coup& x)
{
    const GameState& g = x.g;
    // ict 1 is the observer's own card; a value above 1 is a card played or out of play.
    return g.ict(x.o, x.s0, 14) == 1 || (g.ict(x.o, x.s0, 13) == 1 && g.ict(x.o, x.s0, 14) > 1);
}

// A plain suit led, a card of it.
void FournitCouleur(Coup& x)
{
    GameState& g = x.g;
    const int o = x.o, p = x.p, rT = x.rT, A = x.A(), s0 = x.s0;
    const int gagnant = x.k.trelmaitre(o);
    const int ouvreur = x.k.trelouvreur(o);
    const bool lesDeux = x.PreneurAJoue() && x.AppeleAJoue();
    const int rangMaitre = x.RangMaitre();
    auto plafonne = [&](int q, int rang) { Lower(g.npcmax(o, s0, q), rang); };

    // A defender following when taker and partner have both played and hold the trick: last to
    // play, his presumed highest rank is capped at the master's; fourth, only when the next
    // player's idercoul is below 1 and ideratout below 0.
    if (p != A && p != rT && (gagnant == A || gagnant == rT) && lesDeux && g.icoulmaitre != kSuitAtout) {
        if (g.iposition == 5) {
            plafonne(p, rangMaitre);
        } else if (g.iposition == 4) {
            const int n = x.Apres(1);
            if (g.idercoul(o, s0, n) < 1 && g.ideratout(o, n) < 0) plafonne(p, rangMaitre);
        }
    }
    // With the observer holding the top card, a winning taker or partner playing last is capped at
    // 10, and followers of a lead won by its leader are capped at the master's rank.
    const bool honneur = TientHonneur(x);
    if (p == rT && gagnant == rT && g.iposition == 5 && o != 0 && honneur) plafonne(rT, 10);
    if (p == A && A != 0 && gagnant == A && g.iposition == 5 && honneur) plafonne(A, 10);
    if (ouvreur == rT && gagnant == rT && p != rT && x.AppeleAJoue() && honneur) plafonne(p, rangMaitre);
    if (ouvreur == A && gagnant == A && p != A && x.PreneurAJoue() && honneur) plafonne(p, rangMaitre);

    if (g.ptcarte(x.c) > 1 && A > 0) {
        if (lesDeux && (gagnant == rT || gagnant == A)) {
            bool faibles = false;
            // Third or fourth, the card fixes the presumed lowest rank only if every later player
            // is presumed below the master while possibly holding more than one card of the suit.
            if (g.iposition == 4 || g.iposition == 3) {
                faibles = p != 0;
                for (int n = 1; n <= x.Restants(); ++n) {
                    const int q = x.Apres(n);
                    if (!(g.npcmax(o, s0, q) < rangMaitre && g.nbmaxcoul(o, s0, q) > 1)) faibles = false;
                }
            }
            if (g.iposition == 5 || faibles) g.npcmin(o, s0, p) = static_cast<i16>(x.r);
        } else if (!x.PreneurAJoue() && p != A && g.IAT(o, 0) > 1 && x.k.tcoupepreneur(o, s0) > 0 &&
                   x.k.tcoupeautre(o, s0) == 0) {
            g.npcmin(o, s0, p) = static_cast<i16>(x.r);
        }
    }
}

// A trump before this one at positions 2 on; the highest, or 0.
i16 AtoutAvant(const Coup& x)
{
    i16 h = 0;
    // Starting at position 2 skips the plain lead; codes above kExcuse are trumps.
    for (int i = 2; i < x.g.iposition && i <= 5; ++i) {
        const i16 c = x.g.tplis(i, x.g.ipli);
        if (c > kExcuse && c > h) h = c;
    }
    return h;
}

// A plain suit led, a trump: the petit presumptions.
void CoupePetit(Coup& x, i16 h)
{
    GameState& g = x.g;
    const int o = x.o, p = x.p, t = x.r;
    const i16 oo = static_cast<i16>(o), pp = static_cast<i16>(p);
    i16& annonce = g.IPETITANNONCE(o, p);
    const int der = g.ideratout(o, p);
    // descend marks the petit for a trump below the player's last one; regleM does too, else
    // presumes he lacks it.
    auto descend = [&] {
        if (t < der && der > 0 && annonce == 0) annonce = 1;
    };
    auto regleM = [&] {
        if (t < der) {
            if (annonce == 0) annonce = 1;
        } else if (annonce == 0) {
            NoteIndicePetit5(g, oo, pp);
        }
    };
    // Once the taker has played: overtrumping, or trumping under while the taker wins, goes to
    // descend; a first trump that takes, or trumping under another winner, presumes no petit.
    if (x.PreneurAJoue()) {
        if (x.prend && h != 0)
            descend();
        else if (x.prend)
            NoteIndicePetit5(g, oo, pp);
        else if (x.k.trelmaitre(o) == x.rT)
            descend();
        else
            NoteIndicePetit5(g, oo, pp);
    } else if (g.nbentamecoul(o, x.s0) == 1) {
        if (der != 0)
            regleM();
        else if (t > 10)
            MarquePetit(x, t);
    } else if (g.npcmax(o, x.s0, x.rT) < 1) {
        regleM();
    } else if (annonce == 0) {
        annonce = 2;
    }
}

// A plain suit led, a trump: the trumps its player is presumed not to hold.
void EconomieAtout(Coup& x, i16 h)
{
    GameState& g = x.g;
    const int o = x.o, p = x.p, rT = x.rT, A = x.A(), s0 = x.s0;
    // dessous excludes trumps 2 up to just below this one, leaving the petit and the Excuse open.
    // entre excludes only those between: h - 57 is the earlier trump's index, so h - 56 starts
    // just above it.
    const bool avant = h != 0;
    const bool gagne = x.k.trelmaitre(o) == p;
    const bool menace = x.Menace();
    const bool lesDeux = x.PreneurAJoue() && x.AppeleAJoue();
    auto dessous = [&] { ExclutAtouts(x, 2, x.r - 1); };
    auto entre = [&] { ExclutAtouts(x, h - 56, x.r - 1); };
    if (p != rT && p != A) {
        // A defender's trump economy is read only when the petit is out of question for him:
        // marked 2 or located.
        if (!(g.IPETITANNONCE(o, p) == 2 || g.IAT(o, 1) > 0)) return;
        const bool preneurCoupe = g.nbmaxcoul(o, s0, rT) <= 0 && g.NBMAX(o, rT) > 0;
        const bool appeleCoupe = A >= 0 && g.nbmaxcoul(o, s0, A) < 1 && g.NBMAX(o, A) > 0;
        if (avant && gagne) {
            if (lesDeux || !menace) entre();
        } else if (avant) {
            dessous();
        } else if (menace) {
            if (lesDeux || (!preneurCoupe && !appeleCoupe)) dessous();
        } else if (g.nbentamecoul(o, s0) > 1 && g.iptspli == 0) {
            dessous();
        }
        return;
    }
    if (avant && gagne) {
        if (!menace) entre();
    } else if (avant) {
        dessous();
    } else if (!menace) {
        dessous();
    }
}

void SuiteCouleur(Coup& x)
{
    GameState& g = x.g;
    const int o = x.o, p = x.p, s0 = x.s0;
    if (x.s == s0) {
        FournitCouleur(x);
        return;
    }
    if (x.s != kSuitAtout) {
        // Discarding another plain suit marks the void and sets the player's petit mark to 2.
        g.isignalcoul(o, s0, p) = 2;
        g.IPETITANNONCE(o, p) = 2;
        return;
    }
    if (!x.atout) return;
    g.isignalcoul(o, s0, p) = 2;
    const i16 h = AtoutAvant(x);
    // Petit readings apply only to defenders other than the observer; trump exclusions to anyone
    // but the observer.
    if (g.IAT(o, 1) <= 0 && p != 0 && p != x.rT && p != x.A()) CoupePetit(x, h);
    if (p != 0) EconomieAtout(x, h);
    if (g.IPETITANNONCE(o, p) == 1) g.INIVPETITANNONCE(o, p) = static_cast<i16>(x.r);
}

void DerniereCarte(Coup& x)
{
    GameState& g = x.g;
    const int o = x.o, p = x.p, s0 = x.s0;
    const bool couleurEntamee = s0 >= 1 && s0 <= 4;
    if (x.excuse) {
        // The Excuse on trumps sets ideratout to -1, which Menace still counts as able to trump.
        if (s0 == kSuitAtout) g.ideratout(o, p) = -1;
        return;
    }
    if (x.s == s0) {
        if (x.atout)
            g.ideratout(o, p) = static_cast<i16>(x.r);
        else
            g.idercoul(o, x.s, p) = static_cast<i16>(x.r);
        return;
    }
    if (x.atout) {
        g.ideratout(o, p) = static_cast<i16>(x.r);
        // -2 in idercoul marks a void in the led suit; -2 in ideratout marks no trumps.
        if (couleurEntamee) g.idercoul(o, s0, p) = -2;
        return;
    }
    g.idercoul(o, x.s, p) = static_cast<i16>(x.r);
    if (couleurEntamee) g.idercoul(o, s0, p) = -2;
    g.ideratout(o, p) = -2;
}

} // namespace

void CarteJouee(GameState& g, Connaissance5& k, int o, int rT, i16 carte)
{
    // Order matters: the card is placed first, the old master is read before Entame or Suit
    // replaces it, s0 after they set the asked suit, Bornes needs prend from Suit, and
    // DerniereCarte runs last since the rules compare with the previous last card.
    Coup x{g, k, o, rT, carte};
    IndiceCarte(carte, x.s, x.r);
    x.p = PositionRelative(g, g.ijoueur);
    x.excuse = carte == kExcuse;
    x.atout = x.s == kSuitAtout && !x.excuse;

    Localise(x);
    RoiAppele(x);
    x.ancienMaitre = k.tcartemaitre(o);
    if (x.Entame())
        Entame(x);
    else if (k.tcouldemandee(o) == 0)
        ApresExcuse(x);
    else
        Suit(x);
    x.s0 = k.tcouldemandee(o);
    if (!x.Entame()) Bornes(x);
    QuiAJoue(x);
    if (x.Entame())
        ReglesEntame(x);
    else if (x.s0 == kSuitAtout)
        SuiteAtout(x);
    else if (x.s0 >= 1 && x.s0 <= 4)
        SuiteCouleur(x);
    ScorePartenaire(x);
    DerniereCarte(x);
}

} // namespace belvorix::connaissance5
