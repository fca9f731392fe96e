// What one card tells each observer: where it is now, what the rules of
// following and trumping prove about its player, and what his way of playing
// suggests.
#include "engine3/knowledge_detail.h"

namespace belvorix::connaissance3 {

namespace {

// One card as one observer sees it.
struct Coup {
    GameState& g;
    Connaissance3& k;
    i16 o;
    int a;               // the taker's relative position
    i16 c;
    int s = 0;           // suit, 5 for a trump and the Excuse
    int r = 0;           // rank of a plain card, index of a trump (0 the Excuse)
    int p = 0;           // relative position of its player
    bool atout = false;  // a trump, not the Excuse
    bool excuse = false;
    int saut = 0;        // unlocated trumps jumped over by it

    // The hint state of the card's player in this observer's record is 0 while none is open, or 1
    // or 2 as set by the rules below; Niveau holds the trump index tied to it.
    i16& Annonce() const { return g.IPETITANNONCE(o, p); }
    i16& Niveau() const { return g.INIVPETITANNONCE(o, p); }
    i16 Couleur() const { return k.icoulentame(o); }
    i16 Haute() const { return k.icartehaute(o); }
    bool Gagne(int q) const { return k.irelhaute(o) == q; }
    bool PreneurEntame() const { return k.irelentame(o) == a; }
    // The observer's fellow defender; for the taker, either defender.
    bool Partenaire(int q) const { return o == 0 ? q == 1 || q == 2 : q == 3 - a; }
};

void NotePetit(Coup& x) { NoteIndicePetit3(x.g, x.k, x.o, static_cast<i16>(x.p)); }

// Clamps the range to 0..21 and presumes p without each trump in it. Here a is the upper bound,
// not the taker's position, and a card this sends to the dog is not reported.
void ExclutAtouts(Coup& x, int de, int a)
{
    i16 ignore = 0;
    if (de < 0) de = 0;
    if (a > 21) a = 21;
    for (int t = de; t <= a; ++t)
        AjouteExclusion3(x.g, x.o, kSuitAtout, static_cast<i16>(t), static_cast<i16>(x.p), ignore);
}

// Counting comes before placing, since DejaCompte skips a card already at a played location; 2 +
// p, from 2 to 4, is that location.
void Localise(Coup& x)
{
    GameState& g = x.g;
    CompteRegle(g, x.o, x.s, x.r);
    PlaceDeuxCouches(g, x.o, x.s, x.r, 2 + x.p);
    if (x.s == kSuitAtout)
        ++g.natjoues(x.o, x.p);
    else if (x.p == x.o)
        ++g.nbjouecoul(x.o, x.s);
    --g.nbreste(x.o, x.p);
}

void Prend(Coup& x)
{
    x.k.icartehaute(x.o) = x.c;
    x.k.irelhaute(x.o) = static_cast<i16>(x.p);
}

// An Excuse lead leaves the led suit and the high card at 0, so the next card goes through
// ApresExcuse and decides what the trick is.
void Entame(Coup& x)
{
    GameState& g = x.g;
    Connaissance3& k = x.k;
    const int o = x.o;
    k.icoulentame(o) = static_cast<i16>(x.s);
    k.irelhaute(o) = k.irelentame(o) = static_cast<i16>(x.p);
    k.icartehaute(o) = x.c;
    if (x.excuse) {
        k.icoulentame(o) = 0;
        k.icartehaute(o) = 0;
    } else if (x.atout) {
        ++g.nbentameatout(o);
    } else {
        ++g.nbentamecoul(o, x.s);
        if (x.p == x.a) ++g.nbentamepreneur(o, x.s);
    }
}

// The card after an Excuse lead says what the trick is.
void ApresExcuse(Coup& x)
{
    x.k.icoulentame(x.o) = static_cast<i16>(x.s);
    Prend(x);
    if (x.s != kSuitAtout) ++x.g.nbentamecoul(x.o, x.s);
}

// The index of the highest trump on the table, when it is a trump.
int IndiceHaute(const Coup& x) { return x.Haute() - 57; }

void Suit(Coup& x)
{
    GameState& g = x.g;
    const int o = x.o, p = x.p;
    const int L = x.Couleur();
    const int haute = x.Haute();
    if (L == kSuitAtout) {
        if (x.atout) {
            if (x.c > haute) {
                // Counts the trumps unlocated in the presumed layer from the high trump up to this
                // one, both ends included: with the 5 on the table and the 12 played, indices
                // 5..12 are checked. SuiteAtout reads the count as saut.
                for (int t = haute - 57; t <= x.r; ++t)
                    if (t >= 0 && g.IPAT(o, t) == 0) ++x.saut;
                Prend(x);
            } else if (haute - 57 < g.NAMAX(o, p)) {
                g.NAMAX(o, p) = static_cast<i16>(haute - 57);  // could not overtrump
            }
        } else if (!x.excuse) {
            g.NAMAX(o, p) = 0;
        }
        return;
    }
    if (x.s == L) {
        if (x.c > haute) Prend(x);
    } else if (x.s != kSuitAtout) {
        g.ncmax(o, L, p) = g.ncmin(o, L, p) = 0;
        g.NAMAX(o, p) = 0;
    } else if (x.atout) {
        // Ruffs are tallied in the taker's record only (o 0), as defence ruffs or taker ruffs.
        if (o == 0) ++(p != 0 ? x.k.nbcoupedefense : x.k.nbcoupepreneur)(0, L);
        g.ncmax(o, L, p) = g.ncmin(o, L, p) = 0;
        if (haute > x.c) {
            if (haute - 57 < g.NAMAX(o, p)) g.NAMAX(o, p) = static_cast<i16>(haute - 57);
        } else {
            Prend(x);
        }
    }
}

void SignalAtout(Coup& x, int t)
{
    const GameState& g = x.g;
    // The -1 value needs a trick below 5, a level above 2, ioption4 set and an even index under
    // 10. In trick 3 at level 3, the 4 gives -1 and the 7 gives 1.
    const bool petitPair = g.ipli < 5 && g.iniveau > 2 && g.ioption4 > 0 && t % 2 == 0 && t < 10;
    x.g.isignalatout(x.o, x.p) = static_cast<i16>(petitPair ? -1 : 1);
}

// No defender has signalled in the suit yet.
bool AucunSignalDefense(const Coup& x, int s)
{
    if (x.g.isignalcoul(x.o, s, 0) != 0) return false;
    for (int q = 1; q <= 2; ++q)
        if (x.Partenaire(q) && x.g.isignalcoul(x.o, s, q) != 0) return false;
    return true;
}

void SignauxEntame(Coup& x)
{
    GameState& g = x.g;
    Connaissance3& k = x.k;
    const int o = x.o, p = x.p, a = x.a, s = x.s, r = x.r;
    // A trump lead records which side opened trumps. A defender's trump lead also presumes him
    // without the petit and, on the first trump lead of the deal, signals.
    if (x.atout) {
        if (p == a) {
            g.ipreneuratout(o) = 1;
        } else {
            g.idefenseatout(o) = 1;
            NotePetit(x);
            if (g.nbentameatout(o) == 1) SignalAtout(x, r);
        }
        return;
    }
    if (x.excuse) {
        if (p != a && g.idefenseatout(o) == 1) {
            NotePetit(x);
            if (g.nbentameatout(o) == 1) SignalAtout(x, 0);
        }
        return;
    }
    if (p == a) return;

    // A defender's first plain lead after the defence led trumps moves idefenseatout to 2, so this
    // runs once. It needs no defence ruff in the suit and trumps still possible for him. It opens
    // a hint for him when the petit has no presumed place and no hint is recorded at position 0 or
    // at a defender's position.
    if (g.idefenseatout(o) == 1 && k.nbcoupedefense(o, s) == 0 && g.NAMAX(o, p) > 0) {
        g.idefenseatout(o) = 2;
        if (g.IPAT(o, 1) < 1 && p != 0) {
            bool deja = g.IPETITANNONCE(o, 0) != 0;
            for (int q = 1; q <= 2; ++q)
                if (q != a && g.IPETITANNONCE(o, q) != 0) deja = true;
            if (!deja) x.Annonce() = 1;
        } else if (g.IPAT(o, 1) > 1 && g.NBMIN(o, p) < 1) {
            g.NPAMAX(o, p) = 0;
        }
    }

    // On the suit's first lead with no earlier card, a 6..10 gives 2, a lower card or level 3
    // gives 1, and a higher card gives 1 only if no defender signalled. A card below an earlier
    // one under 11 gives 2.
    if ((g.ioption2 == 1 || g.ioption2 == 2) && g.nbentamecoul(o, s) == 1) {
        i16& signal = g.isignalcoul(o, s, p);
        const int der = g.idercoul(o, s, p);
        if (der == 0) {
            if (r >= 6 && r <= 10) {
                if (signal == 0) signal = 2;
            } else if (g.iniveau == 3 || r < 6) {
                if (signal == 0) signal = 1;
            } else if (AucunSignalDefense(x, s)) {
                signal = 1;
            }
        } else if (r < der && der < 11) {
            signal = 2;
        }
    }

    if (g.ptcarte(x.c) > 1 && g.IAT(o, 0) > 0 && k.nbcoupepreneur(o, s) > 0 && k.nbcoupedefense(o, s) == 0)
        g.npcmin(o, s, p) = static_cast<i16>(r);
}

// The last hint word on the trump just played.
void DernierNiveau(Coup& x)
{
    if (x.Annonce() == 1) x.Niveau() = static_cast<i16>(x.r);
}

// Trumps led, a trump or the Excuse played on them.
void SuiteAtout(Coup& x)
{
    GameState& g = x.g;
    Connaissance3& k = x.k;
    const int o = x.o, p = x.p, a = x.a, t = x.r;

    // A defender who trumps while his partner holds the trick is presumed without the petit when
    // the taker's trump ceiling is below the high trump or the taker has already played.
    if (x.atout && p != a && !x.Gagne(p) && !x.Gagne(a) &&
        (g.NAMAX(o, a) < IndiceHaute(x) || k.ipreneurjoue(o)))
        NotePetit(x);

    // When the taker led and another defender takes with this trump, and position 0's last trump
    // is below 1, that defender is presumed without the trumps from the taker's last one up to his
    // own.
    if (x.PreneurEntame() && p != 0 && p != a && x.Gagne(p) && g.ideratout(o, 0) < 1 && x.Partenaire(p))
        ExclutAtouts(x, g.ideratout(o, a), t);

    if (x.excuse && p != a && g.nbentameatout(o) == 1 && x.Annonce() == 0) {
        x.Annonce() = 1;
        x.Niveau() = 21;
    }

    if (g.ioption3 < 1) return;
    // With ioption3, a defender other than the observer gets a hint at this index when none is
    // open. This happens when he takes with his first trump after jumping more than 5 unlocated
    // ones, or when he plays under his previous trump.
    if (g.IPAT(o, 1) < 1 && p != 0 && p != a) {
        if (g.IPNAT(o, 1) != Bit(p) && x.Annonce() == 0 && x.Gagne(p) && g.ideratout(o, p) == 0 && x.saut > 5) {
            x.Annonce() = 1;
            x.Niveau() = static_cast<i16>(t);
        }
        if (t < g.ideratout(o, p) && x.Annonce() == 0) {
            x.Annonce() = 1;
            x.Niveau() = static_cast<i16>(t);
        }
    }
    DernierNiveau(x);
}

// The observer holds the king of the suit, or its queen with the king gone.
bool TientHonneur(const Coup& x, int L)
{
    const GameState& g = x.g;
    return g.ict(x.o, L, 14) == 1 || (g.ict(x.o, L, 14) > 1 && g.ict(x.o, L, 13) == 1);
}

// The jack rule: the taker leads and holds the trick with his jack, the
// follower keeps neither the knight nor the queen.
void RegleValet(Coup& x, int L)
{
    if (!x.PreneurEntame() || !x.Gagne(x.a) || x.Haute() != CodeCarte(L, 11)) return;
    i16 ignore = 0;
    AjouteExclusion3(x.g, x.o, static_cast<i16>(L), 12, static_cast<i16>(x.p), ignore);
    AjouteExclusion3(x.g, x.o, static_cast<i16>(L), 13, static_cast<i16>(x.p), ignore);
}

// A plain suit led, a card of it.
void FournitCouleur(Coup& x)
{
    GameState& g = x.g;
    Connaissance3& k = x.k;
    const int o = x.o, p = x.p, a = x.a, L = x.s, r = x.r;
    i16& signal = g.isignalcoul(o, L, p);
    const int der = g.idercoul(o, L, p);
    const bool preneurEntame = x.PreneurEntame();
    const bool preneurGagne = x.Gagne(a);
    // Rank in suit L of the high card, plain codes being 14(L - 1) + rank: L 3 and code 37 give 9.
    const int rangHaut = x.Haute() - 14 * (L - 1);

    // Option 1 reads taker leads. On the suit's first lead, a card under an earlier one below 11
    // gives 2; otherwise an unsignalled 1..5 gives 1 and 6..13 gives 2. When both leads were his,
    // going down turns 1 into 2, and at level 4 going up below 10 turns 2 into 1.
    if (g.ioption1 == 1) {
        if (preneurEntame && g.nbentamecoul(o, L) == 1) {
            if (der != 0) {
                if (r < der && der < 11) signal = 2;
            } else if (signal == 0) {
                if (r < 6)
                    signal = 1;
                else if (r <= 13)
                    signal = 2;
            }
        }
        if (g.nbentamecoul(o, L) == 2 && g.nbentamepreneur(o, L) == 2) {
            if (signal == 1 && r < der) signal = 2;
            if (signal == 2 && g.iniveau == 4 && der < r && r < 10) signal = 1;
        }
        RegleValet(x, L);
    } else if (g.ioption1 == 2) {
        // Option 2 acts on the taker's second lead only: going down from under 11 gives 1 if
        // unsignalled, and not going down gives 2.
        if (preneurEntame && g.nbentamecoul(o, L) == 2) {
            if (r < der) {
                if (der < 11 && signal == 0) signal = 1;
            } else {
                signal = 2;
            }
        }
        RegleValet(x, L);
    }
    if (g.ioption2 == 1 && !preneurEntame && g.nbentamecoul(o, L) == 1) {
        if (der != 0) {
            if (r < der && der < 11) signal = 2;
        } else if (signal == 0) {
            if (r < 6)
                signal = 1;
            else if (r <= 13)
                signal = 2;
            else if (g.isignalcoul(o, L, k.irelentame(o)) != 1)
                signal = 1;
        }
    }

    auto plafonne = [&](int q, int rang) {
        if (rang < g.npcmax(o, L, q)) g.npcmax(o, L, q) = static_cast<i16>(rang);
    };
    // plafonne only lowers npcmax. Second in a trick the taker holds, a defender whose next player
    // has no card of the suit recorded and a negative last trump is capped at the high rank.
    if (p != a && preneurGagne && g.icoulmaitre != kSuitAtout && g.iposition == 2) {
        const int q = (p + 1) % 3;
        if (g.idercoul(o, L, q) < 1 && g.ideratout(o, q) < 0) plafonne(p, rangHaut);
    }
    if (p == a && preneurGagne && g.iposition == 3 && o != 0 && TientHonneur(x, L)) plafonne(a, 10);
    if (p != a && preneurEntame && preneurGagne && TientHonneur(x, L)) plafonne(p, rangHaut);

    // A defender's point card sets npcmin to its rank in two cases. With the taker holding, he
    // must play third, or play second with the last player capped below the high rank and
    // nbmaxcoul above 1. Before the taker plays, the Excuse's known location must be above 1 and
    // only the taker must have ruffed the suit.
    if (p != a && g.ptcarte(x.c) > 1) {
        if (preneurGagne) {
            if (g.iposition == 3 ||
                (g.iposition == 2 && p == 1 && g.npcmax(o, L, 2) < rangHaut && g.nbmaxcoul(o, L, 2) > 1))
                g.npcmin(o, L, p) = static_cast<i16>(r);
        } else if (!k.ipreneurjoue(o) && g.IAT(o, 0) > 1 && k.nbcoupepreneur(o, L) > 0 &&
                   k.nbcoupedefense(o, L) == 0) {
            g.npcmin(o, L, p) = static_cast<i16>(r);
        }
    }
}

// Index of the highest trump already in the trick, 0 when there is none.
int AtoutAvant(const Coup& x)
{
    const GameState& g = x.g;
    int haut = 0;
    // Scans the positions before iposition in the current trick, where codes above kExcuse are
    // trumps of index code - 57: a plain card then trump code 66 returns 9.
    for (int i = 1; i < g.iposition && i <= 3; ++i) {
        const int c = g.tplis(i, g.ipli);
        if (c > kExcuse && c - 57 > haut) haut = c - 57;
    }
    return haut;
}

// A plain suit led, a trump: the petit presumptions.
void CoupePetit(Coup& x, int L)
{
    GameState& g = x.g;
    Connaissance3& k = x.k;
    const int o = x.o, p = x.p, a = x.a, t = x.r;
    // Only a defender other than the observer, with the petit not located in the known layer, is
    // judged. regleR opens a hint when he ruffs under his previous trump and otherwise presumes no
    // petit; reglePrime only opens a hint, under an earlier trump.
    if (g.IAT(o, 1) >= 1 || p == o || p == a) return;
    const int der = g.ideratout(o, p);
    auto regleR = [&] {
        if (t < der) {
            if (x.Annonce() == 0) x.Annonce() = 1;
        } else if (x.Annonce() == 0) {
            NotePetit(x);
        }
    };
    auto reglePrime = [&] {
        if (t < der && der > 0 && x.Annonce() == 0) x.Annonce() = 1;
    };
    // Before the taker plays, a first ruff above 10 on the suit's first lead opens a hint at its
    // index. A suit the taker is capped out of uses regleR. Otherwise the hint becomes 2.
    if (!k.ipreneurjoue(o)) {
        if (g.nbentamecoul(o, L) == 1) {
            if (der == 0) {
                if (t > 10) {
                    x.Annonce() = 1;
                    x.Niveau() = static_cast<i16>(t);
                }
            } else {
                regleR();
            }
        } else if (g.npcmax(o, L, a) < 1) {
            regleR();
        } else if (x.Annonce() == 0) {
            x.Annonce() = 2;
        }
    } else if (x.Gagne(p)) {
        if (AtoutAvant(x) == 0)
            NotePetit(x);
        else
            reglePrime();
    } else if (!x.Gagne(a)) {
        NotePetit(x);
    } else {
        reglePrime();
    }
}

// A plain suit led, a trump: the trumps its player is presumed not to hold.
void CoupeAtoutsAbsents(Coup& x, int L)
{
    GameState& g = x.g;
    Connaissance3& k = x.k;
    const int o = x.o, p = x.p, a = x.a, t = x.r;
    if (p == o) return;
    const int h = AtoutAvant(x);
    const bool prend = x.Gagne(p);
    // chaud holds at 3 points or more, or, second in the trick, when the next player showed no
    // card of the suit and his last trump is not -2.
    bool chaud = g.iptspli >= 3;
    if (g.iposition == 2) {
        const int q = (k.irelentame(o) + 2) % 3;
        if (g.idercoul(o, L, q) < 0 && g.ideratout(o, q) > -2) chaud = true;
    }
    const bool dejaJoue = k.ipreneurjoue(o);
    // E rules out trumps 2 to t - 1, keeping the Excuse and the petit: ruffing with the 9 rules
    // out 2..8. Eprime rules out only those between the trump beaten and his own: the 12 over the
    // 5 rules out 6..11.
    auto E = [&] { ExclutAtouts(x, 2, t - 1); };
    auto Eprime = [&] { ExclutAtouts(x, h + 1, t - 1); };
    if (p == a) {
        if (h == 0) {
            if (!chaud) E();
        } else if (!prend) {
            E();
        } else if (!chaud) {
            Eprime();
        }
        return;
    }
    // The taker is always judged, but a defender only when the petit has a positive known location
    // or his hint is 2.
    if (!(g.IAT(o, 1) > 0 || x.Annonce() == 2)) return;
    if (h == 0) {
        if (!chaud) {
            if (g.nbentamecoul(o, L) > 1 && g.iptspli == 0) E();
        } else if (dejaJoue || g.nbmaxcoul(o, L, a) > 0 || g.NBMAX(o, a) < 1) {
            E();
        }
    } else if (!prend) {
        E();
    } else if (dejaJoue || !chaud) {
        Eprime();
    }
}

void Presomptions(Coup& x)
{
    GameState& g = x.g;
    const int o = x.o, p = x.p;
    if (g.iposition <= 1) {
        SignauxEntame(x);
        return;
    }
    const int L = x.Couleur();
    if (L == kSuitAtout) {
        if (x.s == kSuitAtout) SuiteAtout(x);
        return;
    }
    if (L < 1 || L > 4) return;
    if (x.s == L) {
        FournitCouleur(x);
    } else if (x.s != kSuitAtout) {
        g.isignalcoul(o, L, p) = 2;
        x.Annonce() = 2;
    } else if (x.atout) {
        g.isignalcoul(o, L, p) = 2;
        // CoupePetit runs first because the hint 2 it may set is what lets CoupeAtoutsAbsents
        // judge a defender.
        CoupePetit(x, L);
        CoupeAtoutsAbsents(x, L);
        DernierNiveau(x);
    }
}

// Stores each position's last card for the next presumptions: -1 for an Excuse on trumps, -2 for a
// suit or for trumps shown void, else the rank or index. It runs last, after the rules that
// compare a card with the previous one.
void DernieresCartes(Coup& x)
{
    GameState& g = x.g;
    const int o = x.o, p = x.p;
    const int L = x.Couleur();
    const bool couleurEntamee = L >= 1 && L <= 4;
    if (x.excuse) {
        if (L == kSuitAtout) g.ideratout(o, p) = -1;
        return;
    }
    if (x.s == L) {
        if (x.atout)
            g.ideratout(o, p) = static_cast<i16>(x.r);
        else
            g.idercoul(o, x.s, p) = static_cast<i16>(x.r);
        return;
    }
    if (x.atout) {
        g.ideratout(o, p) = static_cast<i16>(x.r);
        if (couleurEntamee) g.idercoul(o, L, p) = -2;
        return;
    }
    g.idercoul(o, x.s, p) = static_cast<i16>(x.r);
    if (couleurEntamee) g.idercoul(o, L, p) = -2;
    g.ideratout(o, p) = -2;
}

} // namespace

void CarteJouee(GameState& g, Connaissance3& k, int o, int a, i16 carte)
{
    Coup x{g, k, static_cast<i16>(o), a, carte};
    IndiceCarte(carte, x.s, x.r);
    x.p = PositionRelative(g, g.ijoueur);
    x.excuse = carte == kExcuse;
    x.atout = x.s == kSuitAtout && !x.excuse;

    // Order matters. The card is placed first, and the trick record then takes it so that Gagne
    // and saut see it. ipreneurjoue is reset on each lead, then Presomptions judges the card and
    // DernieresCartes stores it.
    Localise(x);
    const bool entame = g.iposition <= 1;
    if (entame)
        Entame(x);
    else if (k.icoulentame(o) != 0)
        Suit(x);
    else
        ApresExcuse(x);
    if (entame)
        k.ipreneurjoue(o) = x.p == a;
    else if (x.p == a)
        k.ipreneurjoue(o) = true;
    Presomptions(x);
    DernieresCartes(x);
}

} // namespace belvorix::connaissance3
