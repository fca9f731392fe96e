/*
 * Keeps, for each of the three computer observers (0 at the taker's seat, 1 and 2 at the seats
 * after it), two layers of card tables, a known one and a presumed one, in which each card has a
 * location and a mask of relative positions ruled out. Bilan3 takes each event once per observer.
 * PlaceObservateur first sets the turn order and relative positions that every handler reads. Then
 * the start of play, a handful or a played card updates the tables, Deduit runs, and AutoControle
 * checks the known layer against the real hands. CompteRegle keeps a card from being counted
 * twice, whichever path locates it.
 */
#include "engine3/knowledge.h"

#include "engine3/knowledge_detail.h"

namespace belvorix {

using namespace connaissance3;

namespace connaissance3 {

namespace {

// Whether the card is still unplayed in the hand of that seat.
bool Tient(const GameState& g, int siege, int carte)
{
    for (int slot = 1; slot <= kCartesParMain; ++slot)
        if (g.tmains(siege, slot) == carte) return true;
    return false;
}

bool DansEcart(const GameState& g, int carte)
{
    for (int i = 1; i <= 6; ++i)
        if (g.tecart(i) == carte) return true;
    return false;
}

} // namespace

// A card counts as counted once its presumed location is 2 or more, the value Localise gives a
// played card (2 + position); a trump also needs a known location of 2 or more or a presumed mask
// that is not negative.
bool DejaCompte(GameState& g, int o, int s, int k)
{
    if (Couche{g, o, false}.Lieu(s, k) < 2) return false;
    if (s != kSuitAtout) return true;
    return g.IAT(o, k) >= 2 || g.IPNAT(o, k) >= 0;
}

void CompteRegle(GameState& g, int o, int s, int k)
{
    if (DejaCompte(g, o, s, k)) return;
    if (s == kSuitAtout)
        ++g.NAT(o);
    else
        ++g.nct(o, s);
}

i16 PlaceObservateur(GameState& g, int o)
{
    // Observer o sits o seats after the taker, and the + 3 keeps the remainder non-negative. With
    // the taker in seat 3 and o = 1, ((2 + 1) % 3 + 3) % 3 + 1 gives seat 1.
    const int siege = ((g.ipreneur - 1 + o) % 3 + 3) % 3 + 1;
    for (int p = 0; p <= 2; ++p) g.tordrejeu(p) = static_cast<i16>((siege - 1 + p) % 3 + 1);
    g.iobs = static_cast<i16>(o);
    // The taker's relative position is 0 for the taker, else 3 - o: o = 1 sees him at 2 and o = 2
    // at 1. The taker's own view leaves irelpreneur and irelpart1 as they were.
    const i16 a = static_cast<i16>(o == 0 ? 0 : 3 - o);
    if (o > 0) {
        g.irelpreneur = a;
        g.irelpart1 = static_cast<i16>(3 - a);
    }
    return a;
}

i16 PositionRelative(const GameState& g, int siege)
{
    return static_cast<i16>(((siege - g.tordrejeu(0)) % 3 + 3) % 3);
}

void DebutDeJeu(GameState& g, Connaissance3& k, int o, int a)
{
    for (int t = 0; t <= 21; ++t) g.IAT(o, t) = g.IPAT(o, t) = g.INAT(o, t) = g.IPNAT(o, t) = 0;
    g.NAT(o) = 0;
    for (int p = 0; p <= 2; ++p) {
        g.natjoues(o, p) = 0;
        g.NAMAX(o, p) = g.NPAMAX(o, p) = 21;
        g.NAMIN(o, p) = g.NPAMIN(o, p) = 0;
        g.isignalatout(o, p) = 0;
        g.ideratout(o, p) = 0;
        g.IPETITANNONCE(o, p) = 0;
        g.INIVPETITANNONCE(o, p) = 0;
        g.nbreste(o, p) = kCartesParMain;
    }
    g.ipreneuratout(o) = g.idefenseatout(o) = g.ientameatoutobs(o) = g.nbentameatout(o) = 0;
    for (int s = 1; s <= 4; ++s) {
        for (int r = 1; r <= 14; ++r) g.ict(o, s, r) = g.ipct(o, s, r) = g.inct(o, s, r) = g.ipnct(o, s, r) = 0;
        g.nbjouecoul(o, s) = g.nct(o, s) = g.nbentamecoul(o, s) = g.nbentamepreneur(o, s) = 0;
        k.nbcoupepreneur(o, s) = k.nbcoupedefense(o, s) = 0;
        for (int p = 0; p <= 2; ++p) {
            g.ncmax(o, s, p) = g.npcmax(o, s, p) = 14;
            g.ncmin(o, s, p) = g.npcmin(o, s, p) = 1;
            g.isignalcoul(o, s, p) = 0;
            g.idercoul(o, s, p) = 0;
        }
    }

    int s = 0, i = 0;
    for (int slot = 1; slot <= kCartesParMain; ++slot) {
        const int c = g.tmains(g.tordrejeu(0), slot);
        if (c <= 0 || c > k21) continue;
        IndiceCarte(c, s, i);
        PlaceDeuxCouches(g, o, s, i, 1);
    }

    // With garde sans and garde contre nobody saw the dog or the discard.
    if (!ChienVu(g)) return;
    if (o == 0) {
        for (int n = 1; n <= 6; ++n) {
            const int c = g.tecart(n);
            if (c <= 0 || c > k21) continue;
            IndiceCarte(c, s, i);
            CompteRegle(g, o, s, i);
            PlaceDeuxCouches(g, o, s, i, kHorsJeu);
        }
        return;
    }
    // Negative locations name the position holding a card, so -a is the taker's hand; Bit(3 - a)
    // in the known mask rules out the other defender.
    for (int n = 1; n <= 6; ++n) {
        const int c = g.tchien(n);
        if (c <= 0 || c > k21) continue;
        IndiceCarte(c, s, i);
        if (s == kSuitAtout || g.ptcarte(c) > 4) {
            // Trumps and kings stay with the taker (a trump he discards is shown).
            PlaceDeuxCouches(g, o, s, i, -a);
        } else {
            // In the taker's hand or in his discard: not with the other defender.
            g.inct(o, s, i) = Bit(3 - a);
        }
    }
    // Of the discard a defender learns only the trumps, codes from kExcuse on; c - 57 is the trump
    // index, 0 for the Excuse.
    for (int n = 1; n <= 6; ++n) {
        const int c = g.tecart(n);
        if (c < kExcuse || c > k21) continue;
        CompteRegle(g, o, kSuitAtout, c - 57);
        PlaceDeuxCouches(g, o, kSuitAtout, c - 57, kHorsJeu);
    }
}

void PoigneeMontree(GameState& g, int o, int /*a*/)
{
    if (g.ijoueur == g.tordrejeu(0)) return;  // the shower learns nothing from it
    const bool preneur = g.ijoueur == g.ipreneur;
    const int q = PositionRelative(g, g.ijoueur);
    const Tab<i16, 18>& liste = preneur ? g.tpoigneepreneur : g.tpoigneedefense;
    const int n = g.nbpoignee < 0 ? 0 : (g.nbpoignee > 18 ? 18 : g.nbpoignee);
    for (int i = 1; i <= n; ++i) {
        const int c = liste(i);
        if (c < kExcuse || c > k21) continue;
        // Known layer only, and the mask is kept: the passes copy both.
        if (g.IAT(o, c - 57) == 0) g.IAT(o, c - 57) = static_cast<i16>(-q);
    }
    // The Excuse may be shown only with every trump of the hand, and the
    // list is sorted, so it comes last.
    if (n > 0 && liste(n) == kExcuse)
        for (int t = 0; t <= 21; ++t)
            if (g.IAT(o, t) == 0) AjouteBit(g.INAT(o, t), q);
    // A petit still unlocated after a defender's handful is presumed to be outside that defender's
    // hand.
    if (!preneur && g.IAT(o, 1) == 0) AjouteBit(g.IPNAT(o, 1), q);
}

int AutoControle(GameState& g, int o)
{
    int echecs = 0;
    // Only the known layer is checked: location 1 must be in the observer's hand, -1 or -2 in that
    // position's hand, and an out-of-play card in the discard. A mask equal to 1 or 2 names the
    // seat tordrejeu(m) that must not hold the card. Each mismatch adds one, and other locations
    // and masks go unchecked.
    const Couche connue{g, o, true};
    for (int s = 1; s <= kSuitAtout; ++s) {
        for (int k = Bas(s); k <= Haut(s); ++k) {
            const int c = CodeCarte(s, k);
            const int lieu = connue.Lieu(s, k);
            const int m = connue.Masque(s, k);
            if (lieu == 1) {
                if (!Tient(g, g.tordrejeu(0), c)) ++echecs;
            } else if (lieu == -1 || lieu == -2) {
                if (!Tient(g, g.tordrejeu(-lieu), c)) ++echecs;
            } else if (lieu == kHorsJeu) {
                if (!DansEcart(g, c)) ++echecs;
            } else if (lieu == 0 && (m == 1 || m == 2)) {
                if (Tient(g, g.tordrejeu(m), c)) ++echecs;
            }
        }
    }
    return echecs;
}

} // namespace connaissance3

void Bilan3(GameState& g, Connaissance3& k, i16 evenement)
{
    if (evenement < -1 || evenement > k21) return;
    for (int o = 0; o <= 2; ++o) {
        // Placing comes first, because the handlers read tordrejeu, iobs and the relative
        // positions of the observer being served.
        const i16 a = PlaceObservateur(g, o);
        if (evenement == 0)
            DebutDeJeu(g, k, o, a);
        else if (evenement == -1)
            PoigneeMontree(g, o, a);
        else
            CarteJouee(g, k, o, a, evenement);
        Deduit(g, o, a);
        // Silent: the tables are used as they are.
        const int echecs = AutoControle(g, o);
        k.contradictions += echecs;
        if (echecs > 0) g.iretente = 1;
        if (g.iretente == 1) {
            TraceObservateur3(g, static_cast<i16>(o));
            g.iretente = 0;
        }
    }
    // The loop leaves tordrejeu in observer 2's order; iobs is set to 3, outside the observer
    // indices 0..2.
    g.iobs = 3;
}

void NoteIndicePetit3(GameState& g, Connaissance3& /*k*/, i16 o, i16 p)
{
    if (p == 0 && g.ientameatoutobs(o) == 0) g.ientameatoutobs(o) = 1;
    if (g.IAT(o, 1) != 0) return;
    if (p != 1 && p != 2) return;
    AjouteBit(g.IPNAT(o, 1), p);
    g.IPETITANNONCE(o, p) = 2;
    g.INIVPETITANNONCE(o, p) = 0;
}

void AjouteExclusion3(GameState& g, i16 o, i16 s, i16 x, i16 p, i16& change)
{
    if (p != 1 && p != 2) return;
    if (s < 1 || s > kSuitAtout || x < Bas(s) || x > Haut(s)) return;
    const Couche presumee{g, o, false};
    i16& lieu = presumee.Lieu(s, x);
    if (lieu != 0) return;
    i16& m = presumee.Masque(s, x);
    // The first exclusion sets the mask to p's bit. A repeat for the same p, or any other mask,
    // changes nothing.
    if (m == 0) {
        m = Bit(p);
        return;
    }
    if (m != Bit(3 - p)) return;
    // Neither may hold it: in the dog, the single bit kept.
    CompteRegle(g, o, s, x);
    lieu = kHorsJeu;
    change = 1;
}

void TraceObservateur3(GameState& /*g*/, i16 /*o*/) {}

} // namespace belvorix
