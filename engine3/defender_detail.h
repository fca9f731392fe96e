// Small reads shared by the three-player defenders' tests and plays; not
// part of the engine's interface. Every knowledge read is at the observer
// iobs, the deciding defender.
#pragma once

#include "engines/hand_scan.h"
#include "state/game_state.h"

namespace belvorix::defense3 {

// The aggressiveness setting, which never colours the advice given to the
// user's seat 3.
inline int Agressivite(const GameState& g) { return g.ijoueur != 3 ? g.iagressivite : 0; }

// The taker and the partner by relative place.
inline int T(const GameState& g) { return g.irelpreneur; }
inline int P(const GameState& g) { return g.irelpart1; }

// Per-player reads that stay inside the tables whatever the index.
inline i16 ParJoueur(const Tab2<i16, 4, 4>& t, int o, int p) { return p >= 0 && p <= 4 ? t(o, p) : i16{0}; }
inline i16 NBMAX(const GameState& g, int p) { return ParJoueur(g.NBMAX, g.iobs, p); }
inline i16 NBMIN(const GameState& g, int p) { return ParJoueur(g.NBMIN, g.iobs, p); }
inline i16 NAMAX(const GameState& g, int p) { return ParJoueur(g.NAMAX, g.iobs, p); }
inline i16 NAMIN(const GameState& g, int p) { return ParJoueur(g.NAMIN, g.iobs, p); }
inline i16 NPAMAX(const GameState& g, int p) { return ParJoueur(g.NPAMAX, g.iobs, p); }
inline i16 nbreste(const GameState& g, int p) { return ParJoueur(g.nbreste, g.iobs, p); }
inline i16 ideratout(const GameState& g, int p) { return ParJoueur(g.ideratout, g.iobs, p); }

// Trump t's known and presumed place (t 0 the Excuse .. 21).
inline i16 IAT(const GameState& g, int t) { return g.IAT(g.iobs, t); }
inline i16 IPAT(const GameState& g, int t) { return g.IPAT(g.iobs, t); }

// Per-suit reads; a suit outside 1..4 (trumps led, or nothing yet) reads 0.
inline i16 acoul(const GameState& g, int s) { return ParCouleur(g.nbacoul, g.iobs, s); }
inline i16 mcoul(const GameState& g, int s) { return ParCouleur(g.nbmcoul, g.iobs, s); }
inline i16 surcoul(const GameState& g, int s) { return ParCouleur(g.nbsurcoul, g.iobs, s); }
inline i16 dessus(const GameState& g, int s) { return ParCouleur(g.ncouldessus, g.iobs, s); }
inline i16 entamees(const GameState& g, int s) { return ParCouleur(g.nbentamecoul, g.iobs, s); }
inline i16 entameesPreneur(const GameState& g, int s) { return ParCouleur(g.nbentamepreneur, g.iobs, s); }
inline i16 maxcoul(const GameState& g, int s, int p) { return ParCouleur(g.nbmaxcoul, g.iobs, s, p); }
inline i16 mincoul(const GameState& g, int s, int p) { return ParCouleur(g.nbmincoul, g.iobs, s, p); }
inline i16 cmax(const GameState& g, int s, int p) { return ParCouleur(g.ncmax, g.iobs, s, p); }
inline i16 cmin(const GameState& g, int s, int p) { return ParCouleur(g.ncmin, g.iobs, s, p); }
inline i16 pcmax(const GameState& g, int s, int p) { return ParCouleur(g.npcmax, g.iobs, s, p); }
inline i16 pcmin(const GameState& g, int s, int p) { return ParCouleur(g.npcmin, g.iobs, s, p); }
inline i16 signal(const GameState& g, int s, int p) { return ParCouleur(g.isignalcoul, g.iobs, s, p); }
inline i16 dercoul(const GameState& g, int s, int p) { return ParCouleur(g.idercoul, g.iobs, s, p); }
inline i16 ict(const GameState& g, int s, int r) { return ParCouleur(g.ict, g.iobs, s, r); }
inline i16 ipct(const GameState& g, int s, int r) { return ParCouleur(g.ipct, g.iobs, s, r); }

// The suit of the trick in progress.
inline int Demandee(const GameState& g) { return g.icouldemandee; }

// The trick's leader is the next seat (the observer plays last), or the
// seat after it (the observer plays second).
inline bool JoueTroisieme(const GameState& g) { return g.touvreur(g.ipli) == g.tordrejeu(1); }
inline bool JoueSecond(const GameState& g) { return g.touvreur(g.ipli) == g.tordrejeu(2); }

// The card at position q of the trick in progress.
inline i16 CarteDuPli(const GameState& g, int q) { return q >= 1 && q <= 3 ? g.tplis(q, g.ipli) : i16{0}; }

// The honours of plain suit s that a location table places in the
// observer's hand: 1000 king, 100 queen, 10 knight, 1 jack.
inline int CodeHonneurs(const Tab3<i16, 4, 4, 14>& t, int o, int s, bool avecRoi)
{
    int h = 0;
    if (avecRoi && ParCouleur(t, o, s, 14) == 1) h += 1000;
    if (ParCouleur(t, o, s, 13) == 1) h += 100;
    if (ParCouleur(t, o, s, 12) == 1) h += 10;
    if (ParCouleur(t, o, s, 11) == 1) h += 1;
    return h;
}

// The observer's unplayed cards of plain suit s from the lowest up, or from
// the highest down.
template <class F>
void DepuisBas(const GameState& g, int s, F f)
{
    for (int k = g.ncartes; k >= 1; --k) {
        const i16 c = g.tmains(g.ijoueur, k);
        if (c > 0 && c < kExcuse && g.tcouleur(c) == s) f(c);
    }
}
template <class F>
void DepuisHaut(const GameState& g, int s, F f)
{
    for (int k = 1; k <= g.ncartes; ++k) {
        const i16 c = g.tmains(g.ijoueur, k);
        if (c > 0 && c < kExcuse && g.tcouleur(c) == s) f(c);
    }
}

// A plain card's rank in its suit (ace 1 .. king 14).
inline int Rang(const GameState& g, i16 carte) { return carte - 14 * (g.tcouleur(carte) - 1); }

inline void RemplaceSiCarte(GameState& g, i16 carte)
{
    if (carte != 0) Remplace(g, carte);
}

// Suit picks of the observer's hand.
inline i16 PlusHauteDe(const GameState& g, int s) { return MainDuJoueur(g).PlusHaute(DeCouleur(s)); }
inline i16 PlusBasseDe(const GameState& g, int s) { return MainDuJoueur(g).PlusBasse(DeCouleur(s)); }
// His highest card of s worth under one point: ranks 1 to 10.
inline i16 HautePetiteDe(const GameState& g, int s) { return MainDuJoueur(g).PlusHaute(DeCouleur(s).Sous(1)); }
inline i16 BassePetiteDe(const GameState& g, int s) { return MainDuJoueur(g).PlusBasse(DeCouleur(s).Sous(1)); }
// Counting his cards of s from the highest, the one whose count is his
// number of masters there: the lowest of his masters.
inline i16 BasseMaitresseDe(const GameState& g, int s)
{
    return MainDuJoueur(g).NiemeDepuisHaut(mcoul(g, s), DeCouleur(s));
}

} // namespace belvorix::defense3
