/*
 * Keeps each of the five observers' picture of where the cards are, after the start of play, an
 * accepted handful or a played card. Bilan5 runs one round per observer 0 to 4. PlaceObservateur
 * rewrites the shared seating (tordrejeu, iobs, the irel fields) for that observer. The event
 * handler then updates his two layers of knowledge, Deduit draws the consequences, and
 * AutoControle checks the known layer against the real hands and discard. Every helper reads
 * places relative to tordrejeu(0), so the seating must be set before any of them runs; observer 0
 * is the taker himself.
 */
#include "engine5/knowledge.h"

#include "engine5/knowledge_detail.h"

namespace belvorix {

using namespace connaissance5;

namespace connaissance5 {

namespace {

// Whether the card is still unplayed in the hand of that seat.
bool Tient(const GameState& g, int siege, int carte)
{
    // Seats run 1 to 5; any other seat holds nothing and never indexes the hand table.
    if (siege < 1 || siege > 5) return false;
    for (int slot = 1; slot <= kCartesParMain; ++slot)
        if (g.tmains(siege, slot) == carte) return true;
    return false;
}

bool DansEcart(const GameState& g, int carte)
{
    for (int i = 1; i <= kCartesEcart; ++i)
        if (g.tecart(i) == carte) return true;
    return false;
}

// The seat n places after depart, wrapping within 1..5: depart 4 with n 3 gives (3 + 3) % 5 + 1 =
// 2.
int Siege(int depart, int n) { return (depart - 1 + n) % 5 + 1; }

} // namespace

// Counts a card once as it leaves the hands, in NAT for a trump or nct for a suit. A card the
// presumed layer already puts at 2 or more was counted before, so callers count before placing.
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
    // Observer o sits o seats after the taker (seat 1 when none is set), and tordrejeu(p) is the
    // seat p places after him, so tordrejeu(0) is his own.
    const int siege = Siege(g.ipreneur < 1 ? 1 : g.ipreneur, o);
    for (int p = 0; p <= 4; ++p) g.tordrejeu(p) = static_cast<i16>(Siege(siege, p));
    g.iobs = static_cast<i16>(o);
    // The taker sits o places before the observer, that is 5 - o places after him; observer 0 is
    // the taker, at 0.
    const i16 rT = static_cast<i16>(o == 0 ? 0 : 5 - o);
    g.irelpreneur = rT;

    // The presumed partner's relative position; -1 for none.
    int rA = -1;
    const i16 suppose = g.iappelesuppose(o);
    if (suppose > 0) {
        for (int i = 0; i <= 4; ++i)
            if (g.tordrejeu(i) == suppose) rA = i;
        // A presumed seat not found in the seating leaves irelappele unchanged.
        if (rA >= 0) g.irelappele(o) = static_cast<i16>(rA);
    }

    // The decision trees' fellow players: the partner is left out, and a
    // defender's fellows are the seats other than the taker and the partner.
    i16 autres[4];
    int n = 0;
    for (int q = 1; q <= 4; ++q) {
        // Example: observer 2 sees the taker at 3; with the partner at 1 the fellows are 2 and 4.
        // When the partner is the taker himself, only the taker is dropped and three remain.
        if (rT == 0 ? (rA > 0 && q == rA) : (q == rT || (rA > 0 && rA != rT && q == rA))) continue;
        autres[n++] = static_cast<i16>(q);
    }
    g.irelpart1 = autres[0];
    g.irelpart2 = autres[1];
    // With two fellows irelpart3 keeps its previous value.
    if (n >= 3) g.irelpart3 = autres[2];
    return rT;
}

// Seat 2 seen from seat 4 gives (-2 % 5 + 5) % 5 = 3; the added 5 keeps negative differences in
// 0..4.
i16 PositionRelative(const GameState& g, int siege) { return static_cast<i16>(((siege - g.tordrejeu(0)) % 5 + 5) % 5); }

void DebutDeJeu(GameState& g, Connaissance5& k, int o, int rT)
{
    // Every table of observer o is reopened: trump bounds 0..21, rank bounds 1..14, no signals,
    // nothing located, kCartesParMain cards left for each player.
    for (int t = 0; t <= 21; ++t) g.IAT(o, t) = g.IPAT(o, t) = g.INAT(o, t) = g.IPNAT(o, t) = 0;
    g.NAT(o) = 0;
    for (int p = 0; p <= 4; ++p) {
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
        k.tcoupepreneur(o, s) = k.tcoupeautre(o, s) = 0;
        for (int p = 0; p <= 4; ++p) {
            g.ncmax(o, s, p) = g.npcmax(o, s, p) = 14;
            g.ncmin(o, s, p) = g.npcmin(o, s, p) = 1;
            g.isignalcoul(o, s, p) = 0;
            g.idercoul(o, s, p) = 0;
        }
    }

    if (g.iappeleconnu != 0) {
        // The king lies in the dog: the taker plays alone and all know it.
        g.iappelesuppose(o) = g.iappele;
        g.irelappele(o) = static_cast<i16>(rT);
    } else {
        g.iappelesuppose(o) = 0;
        g.irelappele(o) = -1;
        for (int p = 1; p <= 4; ++p) g.PROBAPP(o, p) = 0;
    }

    int s = 0, i = 0;
    // The observer's own cards go to place 1 in both layers; holding the called king makes him the
    // partner, at relative place 0.
    for (int slot = 1; slot <= kCartesParMain; ++slot) {
        const int c = g.tmains(g.tordrejeu(0), slot);
        if (c <= 0 || c > k21) continue;
        IndiceCarte(c, s, i);
        PlaceDeuxCouches(g, o, s, i, 1);
        if (c == g.iroiappele) {
            g.iappelesuppose(o) = g.tordrejeu(0);
            g.irelappele(o) = 0;
        }
    }

    // With garde sans and garde contre nobody saw the dog or the discard.
    if (!ChienVu(g)) return;
    // The taker made the discard, so he counts each discarded card and puts it out of play.
    if (o == 0) {
        for (int n = 1; n <= kCartesEcart; ++n) {
            const int c = g.tecart(n);
            if (c <= 0 || c > k21) continue;
            IndiceCarte(c, s, i);
            CompteRegle(g, o, s, i);
            PlaceDeuxCouches(g, o, s, i, kHorsJeu);
        }
        return;
    }
    for (int n = 1; n <= kCartesEcart; ++n) {
        const int c = g.tchien(n);
        if (c <= 0 || c > k21) continue;
        IndiceCarte(c, s, i);
        // Trumps and cards with ptcarte above 4 seen in the dog are placed with the taker; any
        // other dog card is excluded for every player but him.
        if (s == kSuitAtout || g.ptcarte(c) > 4) {
            PlaceDeuxCouches(g, o, s, i, -rT);
        } else {
            // In the taker's hand or in his discard: with nobody else.
            g.inct(o, s, i) = static_cast<i16>(15 - Bit(rT));
        }
    }
    // A trump in the discard was shown.
    for (int n = 1; n <= kCartesEcart; ++n) {
        const int c = g.tecart(n);
        if (c < kExcuse || c > k21) continue;
        // c - 57 turns the trump's card code into the index of the trump tables.
        CompteRegle(g, o, kSuitAtout, c - 57);
        PlaceDeuxCouches(g, o, kSuitAtout, c - 57, kHorsJeu);
    }
}

void PoigneeMontree(GameState& g, int o, int rT)
{
    const int q = PositionRelative(g, g.ijoueur);
    if (q == 0) return;  // the shower learns nothing from it
    const bool preneur = q == rT;
    const Tab<i16, 18>& liste = preneur ? g.tpoigneepreneur : g.tpoigneedefense;
    // nbpoignee is clamped to 0..18, the length of the handful tables.
    const int n = g.nbpoignee < 0 ? 0 : (g.nbpoignee > 18 ? 18 : g.nbpoignee);
    for (int i = 1; i <= n; ++i) {
        const int c = liste(i);
        if (c < kExcuse || c > k21) continue;
        // Only trumps still unlocated in the known layer go to the shower, at -q.
        if (g.IAT(o, c - 57) == 0) g.IAT(o, c - 57) = static_cast<i16>(-q);
    }
    // The Excuse may be shown only with every trump of the hand.
    if (n > 0 && liste(n) == kExcuse)
        for (int t = 0; t <= 21; ++t)
            if (g.IAT(o, t) == 0) AjouteBit(g.INAT(o, t), q);
    // After the loop the petit is still unlocated only if it was not in the handful, so a defender
    // showing one is presumed not to hold it.
    if (!preneur && g.IAT(o, 1) == 0) AjouteBit(g.IPNAT(o, 1), q);
}

int AutoControle(GameState& g, int o)
{
    int echecs = 0;
    // Trumps first, then the suits in order.
    for (int sc : {kSuitAtout, 1, 2, 3, 4}) {
        for (int k = Bas(sc); k <= Haut(sc); ++k) {
            const int c = CodeCarte(sc, k);
            const Couche connue{g, o, true};
            const int lieu = connue.Lieu(sc, k);
            // Place 1 must be in the observer's hand, -1..-4 in that relative seat's hand,
            // kHorsJeu in the discard, and an unlocated card in none of the hands its mask
            // excludes; other places are not checked.
            if (lieu == 1) {
                if (!Tient(g, g.tordrejeu(0), c)) ++echecs;
            } else if (lieu >= -4 && lieu <= -1) {
                if (!Tient(g, g.tordrejeu(-lieu), c)) ++echecs;
            } else if (lieu == kHorsJeu) {
                if (!DansEcart(g, c)) ++echecs;
            } else if (lieu == 0) {
                for (int p = 1; p <= 4; ++p)
                    if (Exclut(connue.Masque(sc, k), p) && Tient(g, g.tordrejeu(p), c)) ++echecs;
            }
        }
    }
    return echecs;
}

} // namespace connaissance5

void Bilan5(GameState& g, Connaissance5& k, i16 evenement)
{
    if (evenement < -1 || evenement > k21) return;
    for (int o = 0; o <= 4; ++o) {
        // The seating is rewritten for each observer, so the handlers see places relative to o.
        const i16 rT = PlaceObservateur(g, o);
        if (evenement == 0)
            DebutDeJeu(g, k, o, rT);
        else if (evenement == -1)
            PoigneeMontree(g, o, rT);
        else
            CarteJouee(g, k, o, rT, evenement);
        Deduit(g, o, rT);
        const int echecs = AutoControle(g, o);
        k.contradictions += echecs;
        // An iretente already set before this call also forces a trace; it is cleared after each
        // trace.
        if (echecs > 0) g.iretente = 1;
        if (g.iretente == 1) {
            TraceObservateur5(g, static_cast<i16>(o));
            g.iretente = 0;
        }
    }
    // Observer 4's seating stays, and iobs names a row of the tables.
    g.iobs = 4;
}

void TraceObservateur5(GameState& /*g*/, i16 /*o*/) {}

void NoteIndicePetit5(GameState& g, i16 o, i16 p)
{
    // For the observer himself (p 0) only ientameatoutobs is set; the range check below then
    // stops.
    if (p == 0 && g.ientameatoutobs(o) == 0) g.ientameatoutobs(o) = 1;
    if (g.IAT(o, 1) != 0) return;
    if (p < 1 || p > 4) return;
    AjouteBit(g.IPNAT(o, 1), p);
    g.IPETITANNONCE(o, p) = 2;
    g.INIVPETITANNONCE(o, p) = 0;
}

void AjouteExclusion5(GameState& g, i16 o, i16 s, i16 indice, i16 p, i16& change)
{
    if (p < 1 || p > 4 || s < 1 || s > kSuitAtout || indice < Bas(s) || indice > Haut(s)) return;
    const Couche presumee{g, o, false};
    i16& lieu = presumee.Lieu(s, indice);
    // Only cards still unlocated in the presumed layer take exclusions.
    if (lieu != 0) return;
    i16& m = presumee.Masque(s, indice);
    // A first bit never sets change, so it never calls for another deduction pass.
    if (m == 0) {
        m = Bit(p);  // a first bit leads nowhere yet
        return;
    }
    if (m < 0 || m > 15 || Exclut(m, p)) return;
    change = 1;
    // When the mask already excludes the three other players, adding p would exclude everyone.
    if (m == 15 - Bit(p)) {
        // Nobody may hold it: out of play, mask kept.
        CompteRegle(g, o, s, indice);
        lieu = kHorsJeu;
        return;
    }
    AjouteBit(m, p);
}

void BorneJoueur5(GameState& g, i16 o, i16 s, i16 valeur, i16 p, i16 connue)
{
    // Only a bound lying exactly on the value moves: max 14 with value 14 becomes 13, while value
    // 12 leaves it.
    const Couche c{g, o, connue == 1};
    i16& mx = c.Max(s, p);
    if (mx == valeur) --mx;
    i16& mn = c.Min(s, p);
    if (mn == valeur) ++mn;
}

void PoseBitIPNAT5(GameState& g, i16 o, i16 t, i16 p) { AjouteBit(g.IPNAT(o, t), p); }
bool TesteBitIPNAT5(const GameState& g, i16 o, i16 t, i16 p) { return Exclut(g.IPNAT(o, t), p); }
bool TesteBitINAT5(const GameState& g, i16 o, i16 t, i16 p) { return Exclut(g.INAT(o, t), p); }
void PoseBitExclusionCouleur5(GameState& g, i16 o, i16 s, i16 r, i16 p) { AjouteBit(g.ipnct(o, s, r), p); }
bool TesteBitInct5(const GameState& g, i16 o, i16 s, i16 r, i16 p) { return Exclut(g.inct(o, s, r), p); }

} // namespace belvorix
