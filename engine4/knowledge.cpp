/*
 * Keeps, for each of the four observers, a known and a presumed place for every card, and replays
 * each event of the play through every observer in turn. Bilan4 points the shared view (tordrejeu,
 * iobs, the relative taker and partner positions) at one observer with PlaceObservateur, applies
 * the event (start of play, an accepted handful, or a card about to be played), then runs Deduit
 * and a self-check against the real hands. All tables are indexed by observer, and the seats
 * inside them are positions relative to his seat, 0 being himself. AjouteExclusion4 narrows the
 * presumed layer one seat at a time.
 */
#include "engine4/knowledge.h"

#include "engine4/knowledge_detail.h"

namespace belvorix {

using namespace connaissance4;

namespace connaissance4 {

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

// Counts a card leaving play for observer o, trumps in NAT and plain cards per suit in nct; a card
// that the presumed layer already places at 2 or higher is skipped so that it is not counted
// twice, which is why callers count before they place.
void CompteRegle(GameState& g, int o, int s, int k)
{
    if (Couche{g, o, false}.Lieu(s, k) >= 2) return;
    if (s == kSuitAtout)
        ++g.NAT(o);
    else
        ++g.nct(o, s);
}

i16 PlaceObservateur(GameState& g, int o)
{
    // Observer o sits o places after the taker: with the taker in seat 4 and o = 1 this gives seat
    // 1, tordrejeu becomes 1, 2, 3, 4, and the taker is at relative position 3 = 4 − o.
    const int siege = ((g.ipreneur - 1 + o) % 4 + 4) % 4 + 1;
    for (int p = 0; p <= 3; ++p) g.tordrejeu(p) = static_cast<i16>((siege - 1 + p) % 4 + 1);
    g.iobs = static_cast<i16>(o);
    const i16 rT = static_cast<i16>(o == 0 ? 0 : 4 - o);
    // The taker's observer leaves irelpreneur and the partner positions as they were; for a
    // defender the partners are the other two positions of 1..3, so rT = 2 gives 1 and 3.
    if (o > 0) {
        static const i16 kPartenaires[4][2] = {{0, 0}, {2, 3}, {1, 3}, {1, 2}};
        g.irelpreneur = rT;
        g.irelpart1 = kPartenaires[rT][0];
        g.irelpart2 = kPartenaires[rT][1];
    }
    return rT;
}

i16 PositionRelative(const GameState& g, int siege)
{
    // Seats run 1..4; seat 2 seen from an observer in seat 4 gives ((2 − 4) % 4 + 4) % 4 = 2.
    return static_cast<i16>(((siege - g.tordrejeu(0)) % 4 + 4) % 4);
}

void DebutDeJeu(GameState& g, Connaissance4& k, int o, int rT)
{
    // Every table of observer o is reset before his hand is placed, with the per-seat bounds
    // opened to their widest: 0..21 for trumps, 1..14 for each suit.
    for (int t = 0; t <= 21; ++t) g.IAT(o, t) = g.IPAT(o, t) = g.INAT(o, t) = g.IPNAT(o, t) = 0;
    g.NAT(o) = 0;
    for (int p = 0; p <= 3; ++p) {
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
        k.tcoupepreneur(o, s) = k.tcoupedefense(o, s) = 0;
        for (int p = 0; p <= 3; ++p) {
            g.ncmax(o, s, p) = g.npcmax(o, s, p) = 14;
            g.ncmin(o, s, p) = g.npcmin(o, s, p) = 1;
            g.isignalcoul(o, s, p) = 0;
            g.idercoul(o, s, p) = 0;
        }
    }

    int s = 0, i = 0;
    // The observer's own cards go to place 1 in both layers; empty slots (0 or less) are skipped.
    for (int slot = 1; slot <= kCartesParMain; ++slot) {
        const int c = g.tmains(g.tordrejeu(0), slot);
        if (c <= 0) continue;
        IndiceCarte(c, s, i);
        PlaceDeuxCouches(g, o, s, i, 1);
    }

    // With garde sans and garde contre nobody saw the dog or the discard.
    if (!ChienVu(g)) return;
    // The taker counts his own discard and puts it out of play.
    if (o == 0) {
        for (int n = 1; n <= 6; ++n) {
            const int c = g.tecart(n);
            if (c <= 0) continue;
            IndiceCarte(c, s, i);
            CompteRegle(g, o, s, i);
            PlaceDeuxCouches(g, o, s, i, kHorsJeu);
        }
    } else {
        for (int n = 1; n <= 6; ++n) {
            const int c = g.tchien(n);
            if (c <= 0) continue;
            IndiceCarte(c, s, i);
            // A defender places the dog's trumps and its cards worth more than 4 by ptcarte in the
            // taker's hand, written −rT; the other dog cards may have gone to the discard, so they
            // are only excluded from the two other defenders.
            if (s == kSuitAtout || g.ptcarte(c) > 4) {
                PlaceDeuxCouches(g, o, s, i, -rT);
            } else if (g.ict(o, s, i) == 0) {
                // In the taker's hand or in his discard: not with the other defenders.
                for (int p = 1; p <= 3; ++p)
                    if (p != rT) AjouteBit(g.inct(o, s, i), p);
            }
        }
    }
    // A trump in the discard was shown; counted once, even by the taker who
    // has just placed his discard.
    for (int n = 1; n <= 6; ++n) {
        // Runs after the dog placement, so a dog trump that the discard shows ends out of play
        // rather than in the taker's hand; c − 57 is the trump index, 0 for the Excuse.
        const int c = g.tecart(n);
        if (c < kExcuse) continue;
        CompteRegle(g, o, kSuitAtout, c - 57);
        PlaceDeuxCouches(g, o, kSuitAtout, c - 57, kHorsJeu);
    }
}

void PoigneeMontree(GameState& g, int o, int /*rT*/)
{
    if (g.ijoueur == g.tordrejeu(0)) return;  // the shower learns nothing from it
    const bool preneur = g.ijoueur == g.ipreneur;
    const int q = PositionRelative(g, g.ijoueur);
    const Tab<i16, 18>& liste = preneur ? g.tpoigneepreneur : g.tpoigneedefense;
    // nbpoignee is clamped to the 18 slots of the list.
    const int n = g.nbpoignee < 0 ? 0 : (g.nbpoignee > 18 ? 18 : g.nbpoignee);
    bool excuse = false;
    for (int i = 1; i <= n; ++i) {
        const int c = liste(i);
        // Only the trumps and the Excuse of the list are placed.
        if (c < kExcuse || c > k21) continue;
        if (c == kExcuse) excuse = true;
        // Known layer only, and the mask is kept: the passes copy both.
        if (g.IAT(o, c - 57) == 0) g.IAT(o, c - 57) = static_cast<i16>(-q);
    }
    // The Excuse may be shown only with every trump of the hand.
    if (excuse)
        for (int t = 0; t <= 21; ++t)
            if (g.IAT(o, t) == 0) AjouteBit(g.INAT(o, t), q);
    // A defender whose handful left the petit unplaced in both layers is presumed not to hold it.
    if (!preneur && g.IAT(o, 1) == 0 && g.IPAT(o, 1) == 0) AjouteBit(g.IPNAT(o, 1), q);
}

int AutoControle(GameState& g, int o)
{
    // Counts cards whose known place disagrees with the real hands: place 1 is the observer's
    // hand, −1..−3 the seat at that relative position, kHorsJeu the discard, and 0 must not sit
    // with a seat its mask excludes; other places are not checked.
    int echecs = 0;
    const Couche connue{g, o, true};
    for (int s = 1; s <= kSuitAtout; ++s) {
        for (int k = Bas(s); k <= Haut(s); ++k) {
            const int c = CodeCarte(s, k);
            const int lieu = connue.Lieu(s, k);
            if (lieu == 1) {
                if (!Tient(g, g.tordrejeu(0), c)) ++echecs;
            } else if (lieu >= -3 && lieu <= -1) {
                if (!Tient(g, g.tordrejeu(-lieu), c)) ++echecs;
            } else if (lieu == kHorsJeu) {
                if (!DansEcart(g, c)) ++echecs;
            } else if (lieu == 0) {
                for (int p = 1; p <= 3; ++p)
                    if (Exclut(connue.Masque(s, k), p) && Tient(g, g.tordrejeu(p), c)) ++echecs;
            }
        }
    }
    return echecs;
}

} // namespace connaissance4

void Bilan4(GameState& g, Connaissance4& k, i16 evenement)
{
    // Events outside −1..k21 are ignored.
    if (evenement < -1 || evenement > k21) return;
    for (int o = 0; o <= 3; ++o) {
        // PlaceObservateur rewrites the shared seating for each observer, so after the loop
        // tordrejeu and the relative taker and partner positions hold observer 3's view, and iobs
        // is left at 4, outside 0..3.
        const i16 rT = PlaceObservateur(g, o);
        if (evenement == 0)
            DebutDeJeu(g, k, o, rT);
        else if (evenement == -1)
            PoigneeMontree(g, o, rT);
        else
            CarteJouee(g, k, o, rT, evenement);
        Deduit(g, o, rT);
        // Silent: the tables are used as they are, and iretente is not ours.
        k.contradictions += AutoControle(g, o);
    }
    g.iobs = 4;
}

void NoteIndicePetit4(GameState& g, Connaissance4& /*k*/, i16 o, i16 p)
{
    // For the observer himself (p = 0) only ientameatoutobs is marked; the range test below then
    // stops.
    if (p == 0 && g.ientameatoutobs(o) == 0) g.ientameatoutobs(o) = 1;
    if (g.IAT(o, 1) != 0) return;
    if (p < 1 || p > 3) return;
    // Unless the petit is already known, p is presumed without it: excluded in the presumed mask
    // when the petit has no presumed place, announce set to 2 and level to 0.
    if (g.IPAT(o, 1) == 0) AjouteBit(g.IPNAT(o, 1), p);
    g.IPETITANNONCE(o, p) = 2;
    g.INIVPETITANNONCE(o, p) = 0;
}

void AjouteExclusion4(GameState& g, i16 o, i16 s, i16 rang, i16 p, i16& change)
{
    if (p < 1 || p > 3 || s < 1 || s > kSuitAtout || rang < Bas(s) || rang > Haut(s)) return;
    const Couche presumee{g, o, false};
    i16& lieu = presumee.Lieu(s, rang);
    // Only cards with no presumed place are narrowed; a mask of 7 or more, or one already
    // excluding p, is left alone.
    if (lieu != 0) return;
    i16& m = presumee.Masque(s, rang);
    if (m < 0 || m >= 7 || Exclut(m, p)) return;
    if (m == 0) {
        m = Bit(p);  // a first bit leads nowhere yet
        return;
    }
    // A second or third exclusion reports a change through change, which this function never
    // clears.
    change = 1;
    if (m == 1 || m == 2 || m == 4) {
        AjouteBit(m, p);
        return;
    }
    // Nobody else may hold it: out of play, mask kept.
    CompteRegle(g, o, s, rang);
    lieu = kHorsJeu;
}

} // namespace belvorix
