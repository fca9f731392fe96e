// What one card tells each observer: where it is now, what the rules of
// following and trumping prove about its player, and what his way of playing
// suggests.
#include "engine4/knowledge_detail.h"

namespace belvorix::connaissance4 {

namespace {

// One card as one observer sees it.
struct Coup {
    GameState& g;
    Connaissance4& k;
    i16 o;
    // rT is the taker's position relative to the observer, 0 when the observer took; c is the card
    // code, which CarteJouee splits into j and r.
    int rT;
    i16 c;
    int j = 0;             // suit, 5 for a trump and the Excuse
    int r = 0;             // rank of a plain card, index of a trump (0 the Excuse)
    int p = 0;             // relative position of its player
    bool atout = false;    // a trump, not the Excuse
    bool excuse = false;
    i16 ancienMaitre = 0;  // master of the trick before this card
    bool prend = false;    // this card becomes the master
    int saut = 0;          // unlocated trumps jumped over by it

    // Codes above kExcuse are trumps, so this tells whether a trump was master before this card.
    bool AtoutAvant() const { return ancienMaitre > kExcuse; }
    // Both return references into the observer's record for the card's player, so assigning
    // through them writes the shared tables.
    i16& Annonce() const { return g.IPETITANNONCE(o, p); }
    i16& Niveau() const { return g.INIVPETITANNONCE(o, p); }
    // A fellow defender of the observer; for the taker, every defender.
    bool Partenaire(int q) const { return q >= 1 && q <= 3 && q != rT; }
};

// The position n places after p, wrapping past 3 to 0: Suivant(3, 1) = 0, the observer.
int Suivant(int p, int n) { return (p + n) % 4; }

// Excludes p from trump indices de..a in the presumed layer, clamped to 0..21; an empty range does
// nothing and the change flag is dropped.
void ExclutAtouts(Coup& x, int de, int a)
{
    i16 ignore = 0;
    if (de < 0) de = 0;
    if (a > 21) a = 21;
    for (int t = de; t <= a; ++t)
        AjouteExclusion4(x.g, x.o, kSuitAtout, static_cast<i16>(t), static_cast<i16>(x.p), ignore);
}

void DevientMaitre(Coup& x)
{
    x.k.tmaitrepli(x.o) = x.c;
    x.k.trelmaitrepli(x.o) = static_cast<i16>(x.p);
    x.prend = true;
}

// CompteRegle must run before the placing, since a card already at 2 + p would be skipped; the
// Excuse also counts in natjoues because j is 5 for it, and nbjouecoul counts only the observer's
// own plain cards.
void Localise(Coup& x)
{
    GameState& g = x.g;
    CompteRegle(g, x.o, x.j, x.r);
    PlaceDeuxCouches(g, x.o, x.j, x.r, 2 + x.p);
    if (x.j == kSuitAtout)
        ++g.natjoues(x.o, x.p);
    else if (x.p == x.o)
        ++g.nbjouecoul(x.o, x.j);
    --g.nbreste(x.o, x.p);
}

// An Excuse lead sets neither suit nor master, so the next card goes to ApresExcuse and fixes
// both; plain leads by the taker are also counted per suit in nbentamepreneur.
void Entame(Coup& x)
{
    GameState& g = x.g;
    Connaissance4& k = x.k;
    const int o = x.o;
    k.tcoulpli(o) = static_cast<i16>(x.j);
    k.trelmaitrepli(o) = k.trelouvreurpli(o) = static_cast<i16>(x.p);
    if (x.excuse) {
        k.tcoulpli(o) = 0;
        k.tmaitrepli(o) = 0;
    } else if (x.atout) {
        k.tmaitrepli(o) = x.c;
        ++g.nbentameatout(o);
    } else {
        k.tmaitrepli(o) = x.c;
        ++g.nbentamecoul(o, x.j);
        if (x.p == x.rT) ++g.nbentamepreneur(o, x.j);
    }
}

void Suit(Coup& x)
{
    GameState& g = x.g;
    const int o = x.o, p = x.p;
    const int sl = x.k.tcoulpli(o);
    const int maitre = x.ancienMaitre;
    // On a trump lead, a trump below the master caps NAMAX at the master's index (master 15 and a
    // 9 played leave NAMAX at most 15); any plain card sets it to 0, and the Excuse proves
    // nothing.
    if (sl == kSuitAtout) {
        if (x.atout) {
            if (maitre <= kExcuse) {
                DevientMaitre(x);  // nothing known of the trick: no jump
            } else if (x.c > maitre) {
                // saut counts trumps strictly between the old master and this one that have no
                // presumed place: master 8 and card 14 scan 9..13.
                for (int t = maitre - 57 + 1; t < x.r; ++t)
                    if (g.IPAT(o, t) == 0) ++x.saut;
                DevientMaitre(x);
            } else if (maitre - 57 < g.NAMAX(o, p)) {
                g.NAMAX(o, p) = static_cast<i16>(maitre - 57);  // could not overtrump
            }
        } else if (!x.excuse) {
            g.NAMAX(o, p) = 0;
        }
        return;
    }
    // Cards of the led suit compare by code; a plain card never beats a trump master, whose code
    // is higher.
    if (x.j == sl) {
        if (x.c > maitre) DevientMaitre(x);
    } else if (x.j != kSuitAtout) {
        g.ncmax(o, sl, p) = g.ncmin(o, sl, p) = 0;
        g.NAMAX(o, p) = 0;
    } else if (x.atout) {
        g.ncmax(o, sl, p) = g.ncmin(o, sl, p) = 0;
        // Only the taker's record (o = 0) counts ruffs per suit: his own in tcoupepreneur, the
        // defenders' in tcoupedefense.
        if (o == 0) ++(p == 0 ? x.k.tcoupepreneur : x.k.tcoupedefense)(0, sl);
        if (x.c > maitre)
            DevientMaitre(x);
        else if (maitre - 57 < g.NAMAX(o, p))
            g.NAMAX(o, p) = static_cast<i16>(maitre - 57);
    }
}

// The card after an Excuse lead says what the trick is.
void ApresExcuse(Coup& x)
{
    x.k.tcoulpli(x.o) = static_cast<i16>(x.j);
    // A trump after an Excuse lead becomes master without counting as a trump lead.
    if (x.j != kSuitAtout) ++x.g.nbentamecoul(x.o, x.j);
    DevientMaitre(x);
}

void SignalAtout(Coup& x, int t)
{
    const GameState& g = x.g;
    // Gives −1 for an even trump index below 10 while ipli is below 5, iniveau above 2 and
    // ioption4 on, else 1; the Excuse comes in as 0, which counts as even.
    const bool petitPair = g.ipli < 5 && g.iniveau > 2 && g.ioption4 > 0 && t % 2 == 0 && t < 10;
    x.g.isignalatout(x.o, x.p) = static_cast<i16>(petitPair ? -1 : 1);
}

bool AucunSignalDefense(const Coup& x, int s)
{
    // Checks the observer himself and his partners; for the taker as observer that means every
    // seat.
    if (x.g.isignalcoul(x.o, s, 0) != 0) return false;
    for (int q = 1; q <= 3; ++q)
        if (x.Partenaire(q) && x.g.isignalcoul(x.o, s, q) != 0) return false;
    return true;
}

void SignauxEntame(Coup& x)
{
    GameState& g = x.g;
    Connaissance4& k = x.k;
    const int o = x.o, p = x.p, rT = x.rT, j = x.j, r = x.r;
    // Reset at each lead; −1 once the taker has played in this trick.
    k.tpreneurjoue(o) = static_cast<i16>(p == rT ? -1 : 0);
    if (x.atout) {
        // A defender's trump lead, or his Excuse lead once the defence has led trump, is a petit
        // hint and, on the first trump lead of the deal, a trump signal.
        if (p == rT) {
            g.ipreneuratout(o) = 1;
        } else {
            g.idefenseatout(o) = 1;
            NoteIndicePetit4(g, k, x.o, static_cast<i16>(p));
            if (g.nbentameatout(o) == 1) SignalAtout(x, r);
        }
        return;
    }
    if (x.excuse) {
        if (p != rT && g.idefenseatout(o) == 1) {
            NoteIndicePetit4(g, k, x.o, static_cast<i16>(p));
            if (g.nbentameatout(o) == 1) SignalAtout(x, 0);
        }
        return;
    }
    if (p == rT) return;

    // The first plain lead by a defender after a defence trump lead, in a suit the defence has not
    // ruffed and by a player who may still hold trumps, moves idefenseatout to 2 so this runs
    // once; the leader is presumed to hold the petit if no one on the observer's side has an
    // announce yet.
    if (g.idefenseatout(o) == 1 && k.tcoupedefense(o, j) == 0 && g.NAMAX(o, p) > 0) {
        g.idefenseatout(o) = 2;
        if (g.IPAT(o, 1) < 1 && p != 0) {
            bool aucune = g.IPETITANNONCE(o, 0) == 0;
            for (int q = 1; q <= 3; ++q)
                if (q != rT && g.IPETITANNONCE(o, q) != 0) aucune = false;
            if (aucune) x.Annonce() = 1;
        }
        if (g.IPAT(o, 1) > 1 && g.NBMIN(o, p) < 1) g.NPAMAX(o, p) = 0;
    }

    // On the first lead of the suit with no earlier card, ranks 6..10 signal 2 and low ranks 1,
    // while a high rank at any iniveau but 3 signals 1 only if no defender has signalled the suit,
    // overwriting; after an earlier card below 11, a lower card gives 2 (9 then 4).
    if ((g.ioption2 == 1 || g.ioption2 == 2) && g.nbentamecoul(o, j) == 1) {
        i16& signal = g.isignalcoul(o, j, p);
        const int der = g.idercoul(o, j, p);
        if (der == 0) {
            if (r >= 6 && r <= 10) {
                if (signal == 0) signal = 2;
            } else if (g.iniveau == 3 || r < 6) {
                if (signal == 0) signal = 1;
            } else if (AucunSignalDefense(x, j)) {
                signal = 1;
            }
        } else if (r < der && der < 11) {
            signal = 2;
        }
    }

    // A card with points in a suit the taker ruffs and the defence does not raises the leader's
    // npcmin to its rank, when the known layer places the Excuse above 0.
    if (g.ptcarte(x.c) > 1 && g.IAT(o, 0) > 0 && k.tcoupepreneur(o, j) > 0 && k.tcoupedefense(o, j) == 0)
        g.npcmin(o, j, p) = static_cast<i16>(r);
}

// Trumps led, a trump or the Excuse played on them.
void SuiteAtout(Coup& x)
{
    GameState& g = x.g;
    Connaissance4& k = x.k;
    const int o = x.o, p = x.p, rT = x.rT, t = x.r;
    // Read after Suit, so it is this card's own index when it took.
    const int indiceMaitre = k.tmaitrepli(o) - 57;

    // A defender's trump that does not take, under a defence master the taker could not beat (his
    // maximum is below it) or did not beat (he already played), is a petit hint.
    if (x.atout && !x.prend && p != rT && k.trelmaitrepli(o) != rT &&
        (g.NAMAX(o, rT) < indiceMaitre || k.tpreneurjoue(o) == -1))
        NoteIndicePetit4(g, k, x.o, static_cast<i16>(p));

    // When the taker led and a defender other than the observer takes, with no earlier trump from
    // the observer or the other partners, p is excluded from the taker's last trump index up to t:
    // lead 5 and card 12 give 5..12, already placed cards untouched.
    if (x.atout && x.prend && k.trelouvreurpli(o) == rT && p != rT && p != 0 && g.ideratout(o, 0) < 1) {
        bool autres = true;
        for (int q = 1; q <= 3; ++q)
            if (x.Partenaire(q) && q != p && g.ideratout(o, q) >= 1) autres = false;
        if (autres) ExclutAtouts(x, g.ideratout(o, rT), t);
    }

    // A defender's Excuse on the first trump lead of the deal, with no announce yet, sets announce
    // 1 at level 21.
    if (x.excuse && p != rT && g.nbentameatout(o) == 1 && x.Annonce() == 0) {
        x.Annonce() = 1;
        x.Niveau() = 21;
    }

    // With ioption3, a taking trump that is the player's first and jumps more than 5 unplaced
    // trumps, or a trump below his previous one, sets announce 1 at t; once announced, the level
    // follows every trump he plays.
    if (g.ioption3 > 0 && x.atout && p != rT && p != 0 && g.IPAT(o, 1) < 1) {
        if (!Exclut(g.IPNAT(o, 1), p) && x.Annonce() == 0 && x.prend && g.ideratout(o, p) == 0 && x.saut > 5) {
            x.Annonce() = 1;
            x.Niveau() = static_cast<i16>(t);
        }
        if (g.ideratout(o, p) > t && x.Annonce() == 0) {
            x.Annonce() = 1;
            x.Niveau() = static_cast<i16>(t);
        }
    }
    if (g.ioption3 > 0 && x.atout && x.Annonce() == 1) x.Niveau() = static_cast<i16>(t);
}

// The observer holds the king of the suit, or its queen with the king gone.
bool TientHonneur(const Coup& x)
{
    const GameState& g = x.g;
    return g.ict(x.o, x.j, 14) == 1 || (g.ict(x.o, x.j, 13) == 1 && g.ict(x.o, x.j, 14) > 1);
}

// A plain suit led, a card of it.
void FournitCouleur(Coup& x)
{
    GameState& g = x.g;
    Connaissance4& k = x.k;
    const int o = x.o, p = x.p, rT = x.rT, j = x.j, r = x.r;
    i16& signal = g.isignalcoul(o, j, p);
    const int der = g.idercoul(o, j, p);
    const bool preneurEntame = k.trelouvreurpli(o) == rT;
    const bool preneurMaitre = k.trelmaitrepli(o) == rT;
    const int maitre = k.tmaitrepli(o);
    // Any rank is below a trump.
    const int rangMaitre = maitre > kExcuse ? 15 : maitre - 14 * (j - 1);

    // With ioption1 = 1, a card on the taker's first lead of the suit signals by the same scheme
    // as a defender's lead; on his second lead a lower card turns 1 into 2, and at iniveau 4 a
    // higher card below 10 turns 2 into 1.
    if (g.ioption1 == 1) {
        if (preneurEntame && g.nbentamecoul(o, j) == 1) {
            if (der != 0) {
                if (r < der && der < 11) signal = 2;
            } else if (signal == 0) {
                if (r < 6)
                    signal = 1;
                else if (r <= 13)
                    signal = 2;
            }
        }
        if (g.nbentamepreneur(o, j) == 2 && g.nbentamecoul(o, j) == 2) {
            if (signal == 1 && r < der) signal = 2;
            if (g.iniveau == 4 && signal == 2 && der < r && r < 10) signal = 1;
        }
    }
    if (g.ioption1 == 2 && preneurEntame && g.nbentamecoul(o, j) == 2) {
        if (r < der && der < 11 && signal == 0)
            signal = 1;
        else
            signal = 2;
    }
    // When the taker leads and stays master with rank 11, any follower but the observer is
    // excluded from ranks 12 and 13 of the suit.
    if ((g.ioption1 == 1 || g.ioption1 == 2) && preneurEntame && preneurMaitre && maitre == CodeCarte(j, 11) &&
        p != 0) {
        i16 ignore = 0;
        AjouteExclusion4(g, x.o, static_cast<i16>(j), 12, static_cast<i16>(p), ignore);
        AjouteExclusion4(g, x.o, static_cast<i16>(j), 13, static_cast<i16>(p), ignore);
    }
    // On a defender's first lead, a rank 14 answers 1 unless the opener's own signal in the suit
    // is 1.
    if (g.ioption2 == 1 && !preneurEntame && g.nbentamecoul(o, j) == 1) {
        if (der != 0) {
            if (r < der && der < 11) signal = 2;
        } else if (signal == 0) {
            if (r < 6)
                signal = 1;
            else if (r <= 13)
                signal = 2;
            else if (g.isignalcoul(o, j, k.trelouvreurpli(o)) != 1)
                signal = 1;
        }
    }

    // plafonne only ever lowers npcmax.
    auto plafonne = [&](int q, int rang) {
        if (rang < g.npcmax(o, j, q)) g.npcmax(o, j, q) = static_cast<i16>(rang);
    };
    // A defender under a taker master in a trick not won by trump is capped at the master's rank
    // when last, or when third and the next seat has a last card in the suit below 1 and a last
    // trump mark below 0.
    if (p != rT && preneurMaitre && g.icoulmaitre != kSuitAtout) {
        if (g.iposition == 4) {
            plafonne(p, rangMaitre);
        } else if (g.iposition == 3) {
            const int q = Suivant(p, 1);
            if (g.idercoul(o, j, q) < 1 && g.ideratout(o, q) < 0) plafonne(p, rangMaitre);
        }
    }
    // With an honour in the observer's hand, a last-playing taker who is master is capped at 10,
    // and a defender following the taker's master lead at the master's rank.
    if (p == rT && g.iposition == 4 && preneurMaitre && o > 0 && TientHonneur(x)) plafonne(rT, 10);
    if (p != rT && preneurEntame && preneurMaitre && TientHonneur(x)) plafonne(p, rangMaitre);

    // A defender's card with points sets npcmin to its rank when the taker is master and no later
    // seat looks able to beat him (last, or each later seat capped below the master rank with
    // nbmaxcoul above 1); otherwise only before the taker plays, in a suit he ruffs and the
    // defence does not, with the Excuse above 1 in the known layer.
    if (g.ptcarte(x.c) > 1 && p != rT) {
        auto faible = [&](int q) { return g.npcmax(o, j, q) < rangMaitre && g.nbmaxcoul(o, j, q) > 1; };
        if (preneurMaitre) {
            if (g.iposition == 4 || (g.iposition == 3 && faible(Suivant(p, 1))) ||
                (g.iposition == 2 && faible(Suivant(p, 1)) && faible(Suivant(p, 2))))
                g.npcmin(o, j, p) = static_cast<i16>(r);
        } else if (k.tpreneurjoue(o) == 0 && g.IAT(o, 0) > 1 && k.tcoupepreneur(o, j) > 0 &&
                   k.tcoupedefense(o, j) == 0) {
            g.npcmin(o, j, p) = static_cast<i16>(r);
        }
    }
}

// A plain suit led, a trump: the petit presumptions.
void CoupePetit(Coup& x, int sl)
{
    GameState& g = x.g;
    Connaissance4& k = x.k;
    const int o = x.o, p = x.p, rT = x.rT, t = x.r;
    // Only defenders other than the observer, and only while the petit has no known place.
    if (p == rT || p == 0 || g.IAT(o, 1) >= 1) return;
    // descend: the player's earlier trump of the deal is higher than this one.
    const bool descend = g.ideratout(o, p) > 0 && g.ideratout(o, p) > t;
    const i16 po = static_cast<i16>(p);
    // Only his first trump of the deal says how high he holds: trumping
    // lower later hints at the petit and leaves the level alone.
    auto presume = [&] {
        if (x.Annonce() == 0) x.Annonce() = 1;
    };
    auto sansPetit = [&] {
        if (x.Annonce() == 0) NoteIndicePetit4(g, k, x.o, po);
    };
    auto selonDescente = [&] {
        if (descend)
            presume();
        else
            sansPetit();
    };
    // Once the taker has played: a first trump over a plain master is a hint against the petit,
    // overtrumping or trumping under the taker's master presumes it only when descending, and
    // trumping under a defender's trump is a hint against it.
    if (k.tpreneurjoue(o) == -1) {
        if (x.prend && !x.AtoutAvant())
            NoteIndicePetit4(g, k, x.o, po);
        else if (x.prend || k.trelmaitrepli(o) == rT) {
            if (descend) presume();
        } else {
            NoteIndicePetit4(g, k, x.o, po);
        }
    } else if (g.nbentamecoul(o, sl) == 1) {
        if (g.ideratout(o, p) == 0) {
            if (t > 10) {
                x.Annonce() = 1;
                x.Niveau() = static_cast<i16>(t);
            }
        } else {
            selonDescente();
        }
    } else if (g.npcmax(o, sl, rT) > 0) {
        if (x.Annonce() == 0) x.Annonce() = 2;
    } else {
        selonDescente();
    }
}

// A plain suit led, a trump: the trumps its player is presumed not to hold.
void CoupeAtoutsAbsents(Coup& x, int sl)
{
    GameState& g = x.g;
    Connaissance4& k = x.k;
    const int o = x.o, p = x.p, rT = x.rT, t = x.r;
    if (p == 0) return;
    // danger: 3 points or more in the trick, or a later seat with a void mark in the suit but no
    // −2 trump mark, which might overtrump.
    bool danger = g.iptspli >= 3;
    for (int n = 1; n <= 4 - g.iposition; ++n) {
        const int q = Suivant(p, n);
        if (g.idercoul(o, sl, q) < 0 && g.ideratout(o, q) >= -1) danger = true;
    }
    const bool dejaJoue = k.tpreneurjoue(o) == -1;
    // E excludes trumps 2..t − 1, never the Excuse or the petit; Eprime only those between the old
    // master and t, so master 7 and card 12 give 8..11.
    auto E = [&] { ExclutAtouts(x, 2, t - 1); };
    auto Eprime = [&] { ExclutAtouts(x, x.ancienMaitre - 57 + 1, t - 1); };
    if (p != rT) {
        // A defender is judged only when presumed without the petit (announce 2) or when the
        // petit's place is known.
        if (!(x.Annonce() == 2 || g.IAT(o, 1) > 0)) return;
        if (x.AtoutAvant()) {
            if (x.prend && (dejaJoue || !danger))
                Eprime();
            else if (!x.prend)
                E();
        } else if (danger) {
            if (dejaJoue || !(g.nbmaxcoul(o, sl, rT) < 1 && g.NBMAX(o, rT) > 0)) E();
        } else if (g.nbentamecoul(o, sl) > 1 && g.iptspli == 0) {
            E();
        }
    } else if (x.AtoutAvant()) {
        if (x.prend && !danger)
            Eprime();
        else if (!x.prend)
            E();
    } else if (!danger) {
        E();
    }
}

void SignauxSuite(Coup& x)
{
    GameState& g = x.g;
    const int o = x.o, p = x.p;
    // Set before the card is read, so the rest of this trick sees the taker as having played.
    if (p == x.rT) x.k.tpreneurjoue(o) = -1;
    const int sl = x.k.tcoulpli(o);
    // On a trump lead only trumps and the Excuse feed the signals; a plain card there has already
    // capped NAMAX in Suit.
    if (sl == kSuitAtout) {
        if (x.j == kSuitAtout) SuiteAtout(x);
        return;
    }
    if (sl < 1 || sl > 4) return;
    if (x.j == sl) {
        FournitCouleur(x);
    } else if (x.j != kSuitAtout) {
        // A discard on a plain lead sets signal 2 and announce 2.
        g.isignalcoul(o, sl, p) = 2;
        x.Annonce() = 2;
    } else if (x.atout) {
        g.isignalcoul(o, sl, p) = 2;
        CoupePetit(x, sl);
        CoupeAtoutsAbsents(x, sl);
    }
}

// Runs last so that the signal passes above still compare this card with the player's previous
// one; −2 marks a void (the led suit after a ruff or discard, trumps after a discard), −1 an
// Excuse on a trump lead, and an Excuse on any other trick records nothing.
void DernieresCartes(Coup& x)
{
    GameState& g = x.g;
    const int o = x.o, p = x.p;
    const int sl = x.k.tcoulpli(o);
    const bool couleurEntamee = sl >= 1 && sl <= 4;
    if (x.excuse) {
        if (sl == kSuitAtout) g.ideratout(o, p) = -1;
        return;
    }
    if (x.j == sl) {
        if (x.atout)
            g.ideratout(o, p) = static_cast<i16>(x.r);
        else
            g.idercoul(o, x.j, p) = static_cast<i16>(x.r);
        return;
    }
    if (x.atout) {
        g.ideratout(o, p) = static_cast<i16>(x.r);
        if (couleurEntamee) g.idercoul(o, sl, p) = -2;
        return;
    }
    g.idercoul(o, x.j, p) = static_cast<i16>(x.r);
    if (couleurEntamee) g.idercoul(o, sl, p) = -2;
    g.ideratout(o, p) = -2;
}

} // namespace

void CarteJouee(GameState& g, Connaissance4& k, int o, int rT, i16 carte)
{
    // Localise comes first; ancienMaitre is then read before Suit or ApresExcuse can move the
    // master.
    Coup x{g, k, static_cast<i16>(o), rT, carte};
    IndiceCarte(carte, x.j, x.r);
    x.p = PositionRelative(g, g.ijoueur);
    x.excuse = carte == kExcuse;
    x.atout = x.j == kSuitAtout && !x.excuse;

    Localise(x);
    x.ancienMaitre = k.tmaitrepli(o);
    // g.iposition is the card's place in the real trick, the same for every observer; after an
    // Excuse lead tcoulpli is 0, so the next card fixes the trick.
    const bool entame = g.iposition <= 1;
    if (entame)
        Entame(x);
    else if (k.tcoulpli(o) != 0)
        Suit(x);
    else
        ApresExcuse(x);
    if (entame)
        SignauxEntame(x);
    else
        SignauxSuite(x);
    DernieresCartes(x);
}

} // namespace belvorix::connaissance4
