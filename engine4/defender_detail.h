// Small reads shared by the defenders' tests and plays; not part of the
// engine's interface.
#pragma once

#include "engines/hand_scan.h"
#include "state/game_state.h"

namespace belvorix::defense {

// The aggressiveness setting, which never colours the advice given to the
// user's seat 3.
inline int Agressivite(const GameState& g) { return g.ijoueur != 3 ? g.iagressivite : 0; }

// Relative place of a seat seen from the deciding seat (0..3), -1 if none.
inline int Relatif(const GameState& g, int siege)
{
    for (int k = 0; k <= 3; ++k)
        if (g.tordrejeu(k) == siege) return k;
    return -1;
}

// Relative place of the trick's leader, as the card table records it, or as
// the flow's own copy iouvreur holds it.
inline int Meneur(const GameState& g) { return Relatif(g, g.touvreur(g.ipli)); }
inline int MeneurOuvreur(const GameState& g) { return Relatif(g, g.iouvreur); }

// The card at position q of the trick in progress.
inline i16 CarteDuPli(const GameState& g, int q) { return q >= 1 && q <= 4 ? g.tplis(q, g.ipli) : i16{0}; }

// Points already in the trick from the cards on it: each card but the Excuse
// at its value less one half. A trick just opened holds none.
inline int PointsDansPli(const GameState& g)
{
    int n = 0;
    for (int q = 1; q < g.iposition && q <= 4; ++q) {
        const i16 c = CarteDuPli(g, q);
        if (c >= 1 && c <= 78 && c != kExcuse) n += static_cast<int>(g.ptcarte(c) - 0.5f);
    }
    return n;
}

// Per-player reads that stay inside the tables whatever the index.
inline i16 ParJoueur(const Tab2<i16, 4, 4>& t, int o, int p) { return p >= 0 && p <= 4 ? t(o, p) : i16{0}; }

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

// The seating and the observer's per-player and per-suit reads the
// defenders' rules name: T, P1 and P2 are the taker and the two fellow
// defenders by relative place.
inline int T(const GameState& g) { return g.irelpreneur; }
inline int P1(const GameState& g) { return g.irelpart1; }
inline int P2(const GameState& g) { return g.irelpart2; }
inline i16 NBMAX(const GameState& g, int p) { return ParJoueur(g.NBMAX, g.iobs, p); }
inline i16 NBMIN(const GameState& g, int p) { return ParJoueur(g.NBMIN, g.iobs, p); }
inline i16 NAMAX(const GameState& g, int p) { return ParJoueur(g.NAMAX, g.iobs, p); }
inline i16 NPAMAX(const GameState& g, int p) { return ParJoueur(g.NPAMAX, g.iobs, p); }
inline i16 nbreste(const GameState& g, int p) { return ParJoueur(g.nbreste, g.iobs, p); }
inline i16 maxcoul(const GameState& g, int p, int s) { return ParCouleur(g.nbmaxcoul, g.iobs, s, p); }
inline i16 PlusHauteDe(const GameState& g, int s) { return MainDuJoueur(g).PlusHaute(DeCouleur(s)); }
inline i16 PlusBasseDe(const GameState& g, int s) { return MainDuJoueur(g).PlusBasse(DeCouleur(s)); }

} // namespace belvorix::defense
