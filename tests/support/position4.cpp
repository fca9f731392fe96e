/*
 * Builds a four-player position by hand for tests. It holds a GameState g with taker and contract,
 * hands of unplayed and fallen cards, the current trick, and one observer's knowledge tables
 * filled as if only its own hand and the fallen cards were known. Hands live in mains_ as Carte
 * entries and are rewritten into tmains after each change. Decide picks the seat to play, derives
 * the observer index and relative seats, fills both layers and their bounds, and calls Resume.
 * Vide, SansAtout, AtoutMax and AtoutsConnus then narrow that view through iobs and re-run Resume,
 * so they need Decide first.
 */
#include "tests/support/position4.h"

#include <algorithm>
#include <cstdlib>

#include "state/cards.h"

namespace belvorix::testing {

namespace {

// Wraps a seat into 1..4: Siege4(5) is 1 and Siege4(7) is 3.
int Siege4(int siege) { return (siege - 1) % 4 + 1; }

// The location of card code c in observer o's tables, both layers.
i16& Lieu(GameState& g, int o, int c, bool presume)
{
    if (c >= kExcuse) return presume ? g.IPAT(o, c - 57) : g.IAT(o, c - 57);
    const int s = g.tcouleur(c);
    return presume ? g.ipct(o, s, RangCouleur(c, s)) : g.ict(o, s, RangCouleur(c, s));
}
i16& Masque(GameState& g, int o, int c, bool presume)
{
    if (c >= kExcuse) return presume ? g.IPNAT(o, c - 57) : g.INAT(o, c - 57);
    const int s = g.tcouleur(c);
    return presume ? g.ipnct(o, s, RangCouleur(c, s)) : g.inct(o, s, RangCouleur(c, s));
}

} // namespace

Position4::Position4(int preneur, int contrat)
{
    FixeGeometrie(g, 4);
    g.ipreneur = static_cast<i16>(preneur);
    g.icontrat = static_cast<i16>(contrat);
    // The dealer is the seat before the taker: taker 1 gives Siege4(4) = 4.
    g.idonneur = static_cast<i16>(Siege4(preneur + 3));
    // Play starts on trick 2, with the taker already holding one trick; Pli can change the trick
    // number.
    g.ipli = 2;
    g.iniveau = 4;
    g.ioption1 = g.ioption2 = g.ioption3 = g.ioption4 = 2;
    g.ioption5 = 0;
    g.nbplispreneur = 1;
}

void Position4::Ecrit(int siege)
{
    auto& main = mains_[siege];
    // Hands are kept sorted high to low, with played cards written negated. At most 18 slots are
    // filled and the rest of the 24 are cleared.
    std::sort(main.begin(), main.end(), [](const Carte& a, const Carte& b) { return a.code > b.code; });
    for (int k = 1; k <= 24; ++k) g.tmains(siege, k) = 0;
    for (std::size_t k = 0; k < main.size() && k < 18; ++k)
        g.tmains(siege, static_cast<long>(k + 1)) = static_cast<i16>(main[k].jouee ? -main[k].code : main[k].code);
}

Position4& Position4::Main(int siege, const std::vector<int>& cartes)
{
    // There is no duplicate check: a code added twice appears twice in the seat's hand.
    for (int c : cartes) mains_[siege].push_back({c, false});
    Ecrit(siege);
    return *this;
}

Position4& Position4::Tombees(int siege, const std::vector<int>& cartes)
{
    // Fallen cards stay in the seat's list with jouee set, so Joueur reports them with a negative
    // seat.
    for (int c : cartes) mains_[siege].push_back({c, true});
    Ecrit(siege);
    return *this;
}

Position4& Position4::Pli(int numero, int ouvreur, const std::vector<int>& cartes)
{
    // Sets the trick as current with its opener, clears its four positions, then records each card
    // as fallen for the seat whose turn it was.
    g.ipli = static_cast<i16>(numero);
    g.touvreur(numero) = static_cast<i16>(ouvreur);
    g.iouvreur = static_cast<i16>(ouvreur);
    for (int i = 1; i <= 4; ++i) g.tplis(i, numero) = 0;
    int siege = ouvreur;
    for (std::size_t i = 0; i < cartes.size(); ++i) {
        g.tplis(static_cast<long>(i + 1), numero) = static_cast<i16>(cartes[i]);
        Tombees(siege, {cartes[i]});
        siege = Siege4(siege + 1);
    }
    // The next seat is to play: opener 3 with two cards fills seats 3 and 4, leaving ijoueur 1 and
    // iposition 3.
    g.iposition = static_cast<i16>(cartes.size() + 1);
    g.ijoueur = static_cast<i16>(siege);
    return *this;
}

int Position4::Relatif(int siege) const
{
    // Gives a seat's position in the play order set by Decide, with 0 for the deciding seat, or -1
    // if the seat is absent from tordrejeu.
    for (int k = 0; k <= 3; ++k)
        if (g.tordrejeu(k) == siege) return k;
    return -1;
}

int Position4::Joueur(int code) const
{
    // Returns the seat holding the card, negative if the card has fallen, or 0 if no hand lists
    // it.
    for (int s = 1; s <= 4; ++s)
        for (const Carte& c : mains_[s])
            if (c.code == code) return c.jouee ? -s : s;
    return 0;
}

Position4& Position4::Decide(int siege)
{
    g.ijoueur = static_cast<i16>(siege);
    // The play order starts at the deciding seat: seat 3 gives 3, 4, 1, 2.
    for (int k = 0; k <= 3; ++k) g.tordrejeu(k) = static_cast<i16>(Siege4(siege + k));
    const int rT = Relatif(g.ipreneur);
    g.irelpreneur = static_cast<i16>(rT);
    // irelpart1 and irelpart2 are the two relative seats other than 0 and the taker's. They are
    // left unchanged when the deciding seat is the taker.
    if (rT == 1) {
        g.irelpart1 = 2;
        g.irelpart2 = 3;
    } else if (rT == 2) {
        g.irelpart1 = 1;
        g.irelpart2 = 3;
    } else if (rT == 3) {
        g.irelpart1 = 1;
        g.irelpart2 = 2;
    }
    // The observer index counts seats after the taker. The deciding seat sits rT places before the
    // taker, so 4 - rT places after it: rT 1 gives o 3.
    const int o = rT == 0 ? 0 : 4 - rT;
    g.iobs = static_cast<i16>(o);

    g.NAT(o) = 0;
    for (int s = 0; s <= 4; ++s) g.nct(o, s) = 0;
    for (int p = 0; p <= 4; ++p) {
        g.nbreste(o, p) = 0;
        g.natjoues(o, p) = 0;
    }
    for (int c = 1; c <= 78; ++c) {
        const int qui = Joueur(c);
        i16 lieu = 0;
        // Own unplayed cards get 1 and fallen cards get 2 plus their player's relative seat.
        // Discard cards get 20, but only in the taker's view with icontrat at most 2; everything
        // else stays unknown.
        if (qui == siege) {
            lieu = 1;
        } else if (qui < 0) {
            lieu = static_cast<i16>(2 + Relatif(-qui));
        } else if (qui == 0 && o == 0 && g.icontrat <= 2) {
            for (int i = 1; i <= 6; ++i)
                if (g.tecart(i) == c) lieu = 20;
        }
        Lieu(g, o, c, false) = Lieu(g, o, c, true) = lieu;
        // Located cards get mask -1 in both layers; unknown cards get 0, which excludes nobody.
        Masque(g, o, c, false) = Masque(g, o, c, true) = lieu != 0 ? -1 : 0;
        // Fallen and discarded cards count as settled in NAT or nct. natjoues and nbreste count,
        // per relative seat, the trumps played and the cards left.
        if (lieu > 1) {
            if (c >= kExcuse)
                ++g.NAT(o);
            else
                ++g.nct(o, g.tcouleur(c));
        }
        if (qui < 0 && c >= kExcuse) ++g.natjoues(o, Relatif(-qui));
        if (qui > 0) ++g.nbreste(o, Relatif(qui));
    }
    // Bounds: anything for the others, the exact own values.
    for (int p = 1; p <= 3; ++p) {
        g.NAMAX(o, p) = g.NPAMAX(o, p) = 21;
        g.NAMIN(o, p) = g.NPAMIN(o, p) = 0;
        for (int s = 1; s <= 4; ++s) {
            g.ncmax(o, s, p) = g.npcmax(o, s, p) = 14;
            g.ncmin(o, s, p) = g.npcmin(o, s, p) = 1;
        }
    }
    // Own trump bounds are the lowest and highest own trump index. With no trump they stay at min
    // 21 and max 0.
    i16 haut = 0, bas = 21;
    for (int t = 21; t >= 0; --t)
        if (g.IAT(o, t) == 1) {
            haut = std::max<i16>(haut, static_cast<i16>(t));
            bas = std::min<i16>(bas, static_cast<i16>(t));
        }
    g.NAMAX(o, 0) = g.NPAMAX(o, 0) = haut;
    g.NAMIN(o, 0) = g.NPAMIN(o, 0) = bas;
    for (int s = 1; s <= 4; ++s) {
        // Same for each suit: a void suit is left with max 0 and min 14.
        i16 rh = 0, rb = 14;
        for (int r = 14; r >= 1; --r)
            if (g.ict(o, s, r) == 1) {
                rh = std::max<i16>(rh, static_cast<i16>(r));
                rb = std::min<i16>(rb, static_cast<i16>(r));
            }
        g.ncmax(o, s, 0) = g.npcmax(o, s, 0) = rh;
        g.ncmin(o, s, 0) = g.npcmin(o, s, 0) = rb;
    }
    return Resume();
}

Position4& Position4::Vide(int p, int s)
{
    const int o = g.iobs;
    // Bounds of 0..0 let no rank 1..14 fit, so Resume counts only the cards already located with
    // p.
    g.ncmax(o, s, p) = g.npcmax(o, s, p) = 0;
    g.ncmin(o, s, p) = g.npcmin(o, s, p) = 0;
    return Resume();
}

// A maximum trump index of 0 still admits index 0, the Excuse, in Resume's count.
Position4& Position4::SansAtout(int p) { return AtoutMax(p, 0); }

Position4& Position4::AtoutMax(int p, int t)
{
    const int o = g.iobs;
    g.NAMAX(o, p) = g.NPAMAX(o, p) = static_cast<i16>(t);
    return Resume();
}

Position4& Position4::AtoutsConnus(int p, const std::vector<int>& atouts)
{
    const int o = g.iobs;
    for (int t : atouts) {
        // Trumps are given by index 0..21 and located with relative seat p in both layers; NAT and
        // the other counts are not changed here.
        g.IAT(o, t) = g.IPAT(o, t) = static_cast<i16>(-p);
        g.INAT(o, t) = g.IPNAT(o, t) = -1;
    }
    return Resume();
}

// The counts of the knowledge summaries, from the presumed layer.
Position4& Position4::Resume()
{
    const int o = g.iobs;
    const int rT = g.irelpreneur;
    // True when mask m rules out relative seat p: bit 0 for seat 1, bit 1 for seat 2, bit 2 for
    // seat 3, for masks 1..6.
    auto exclu = [](i16 m, int p) {
        return (p == 1 && (m == 1 || m == 3 || m == 5)) || (p == 2 && (m == 2 || m == 3 || m == 6)) ||
               (p == 3 && (m == 4 || m == 5 || m == 6));
    };

    g.NBATOUT(o) = g.NBMATOUT(o) = g.NBDATOUT(o) = 0;
    bool maitre = true;
    // Walks down from trump 21. Own trumps (1) are counted, and count as master while no
    // outstanding trump (below 1) lies above them. Fallen and discarded trumps (2 and up) are
    // skipped.
    for (int t = 21; t >= 0; --t) {
        const i16 l = g.IPAT(o, t);
        if (l == 1) {
            ++g.NBATOUT(o);
            if (maitre) ++g.NBMATOUT(o);
        } else if (l < 1) {
            ++g.NBDATOUT(o);
            maitre = false;
        }
    }
    g.NBMIN(o, 0) = g.NBMAX(o, 0) = g.NBATOUT(o);
    int n = 0;
    g.nbmaxatoutautre(o) = 0;
    for (int p = 1; p <= 3; ++p) {
        int mini = 0, maxi = 0;
        for (int t = 0; t <= 21; ++t) {
            const i16 l = g.IPAT(o, t);
            if (l == -p) {
                ++mini;
                ++maxi;
            } else if (l == 0 && t <= g.NPAMAX(o, p) && !exclu(g.IPNAT(o, t), p)) {
                ++maxi;
            }
        }
        if (g.NPAMAX(o, p) > 0) ++n;
        g.NBMIN(o, p) = static_cast<i16>(mini);
        g.NBMAX(o, p) = static_cast<i16>(std::min<int>(maxi, g.nbreste(o, p)));
        g.nbmaxatoutautre(o) = std::max(g.nbmaxatoutautre(o), g.NBMAX(o, p));
    }
    // Shares the outstanding trumps over the players who may hold trumps: 7 over 3 gives (1 + 7) /
    // 3 = 2, and 8 over 3 gives (2 + 8) / 3 = 3.
    g.npartatout(o) = static_cast<i16>(n == 0 ? 0 : (g.NBDATOUT(o) % n + g.NBDATOUT(o)) / n);
    g.nbsuratout(o) = g.natdessus(o) = 0;
    // k is one more than the outstanding trumps seen so far. Example: own 21 and 19 with 20
    // outstanding gives natdessus 1 and nbsuratout 1, because at 19 only one own trump is left
    // against k 2.
    for (int t = 21, k = 1; t >= 1; --t) {
        const i16 l = g.IPAT(o, t);
        if (l == 1 && g.NBATOUT(o) - g.nbsuratout(o) >= k) {
            if (g.nbsuratout(o) == 0) g.natdessus(o) = static_cast<i16>(k);
            ++g.nbsuratout(o);
        } else if (l < 1) {
            ++k;
        }
    }

    for (int s = 1; s <= 4; ++s) {
        g.nbacoul(o, s) = g.nbmcoul(o, s) = g.nbdcoul(o, s) = g.nbmdcoul(o, s) = 0;
        bool maitreC = true, aucuneMienne = true;
        for (int r = 14; r >= 1; --r) {
            const i16 l = g.ipct(o, s, r);
            if (l == 1) {
                ++g.nbacoul(o, s);
                // Suit counts mirror the trump counts; nbmdcoul counts the outstanding cards above
                // the observer's highest card in the suit.
                if (maitreC) ++g.nbmcoul(o, s);
                aucuneMienne = false;
            } else if (l < 1) {
                ++g.nbdcoul(o, s);
                if (aucuneMienne) ++g.nbmdcoul(o, s);
                maitreC = false;
            }
        }
        g.nbmaxcoulautre(o, s) = 0;
        int tenants = 0;
        for (int p = 1; p <= 3; ++p) {
            int mini = 0, maxi = 0;
            for (int r = 1; r <= 14; ++r) {
                const i16 l = g.ipct(o, s, r);
                if (l == -p) {
                    ++mini;
                    ++maxi;
                } else if (l == 0 && g.ncmin(o, s, p) <= r && r <= g.npcmax(o, s, p)) {
                    ++maxi;
                }
            }
            // tenants and nbmaxcoulautre leave out the taker's relative seat.
            if (maxi > 0 && p != rT) ++tenants;
            g.nbmincoul(o, s, p) = static_cast<i16>(mini);
            g.nbmaxcoul(o, s, p) = static_cast<i16>(std::min<int>(maxi, g.nbreste(o, p)));
            if (p != rT) g.nbmaxcoulautre(o, s) = std::max(g.nbmaxcoulautre(o, s), g.nbmaxcoul(o, s, p));
        }
        g.npartcoul(o, s) = static_cast<i16>(tenants == 0 ? 0 : (g.nbdcoul(o, s) % tenants + g.nbdcoul(o, s)) / tenants);
        g.nbsurcoul(o, s) = g.ncouldessus(o, s) = 0;
        for (int r = 14, k = 1; r >= 1; --r) {
            const i16 l = g.ipct(o, s, r);
            if (l == 1 && g.nbacoul(o, s) - g.nbsurcoul(o, s) >= k) {
                if (g.nbsurcoul(o, s) == 0) g.ncouldessus(o, s) = static_cast<i16>(k);
                ++g.nbsurcoul(o, s);
            } else if (l < 1) {
                ++k;
            }
        }
    }
    return *this;
}

Position4& Position4::EtatPli()
{
    const int ouvreur = g.touvreur(g.ipli);
    auto carte = [&](int i) { return static_cast<int>(g.tplis(i, g.ipli)); };
    const int n = g.iposition - 1;
    // With no card, or only an Excuse lead, icouldemandee keeps its previous value and no master
    // seat is set.
    if (n >= 1) {
        if (carte(1) != kExcuse)
            g.icouldemandee = g.tcouleur(carte(1));
        else if (n >= 2)
            g.icouldemandee = g.tcouleur(carte(2));
    }
    g.iptspli = 0;
    for (int i = 1; i <= n; ++i)
        if (carte(i) != kExcuse) g.iptspli = static_cast<i16>(g.iptspli + static_cast<int>(g.ptcarte(carte(i)) - 0.5f));
    auto maitre = [&](int i, int rang) {
        g.irangmaitre = static_cast<i16>(rang);
        g.ijmaitre = static_cast<i16>(Siege4(ouvreur + i - 1));
        // Relatif reads the play order set by Decide, so irelmaitre is meaningful only after
        // Decide.
        g.irelmaitre = static_cast<i16>(Relatif(g.ijmaitre));
    };
    g.irangmaitre = 0;
    if (g.icouldemandee == Atout) {
        g.icoulmaitre = Atout;
        for (int i = 1; i <= n; ++i)
            if (carte(i) - 57 > g.irangmaitre) maitre(i, carte(i) - 57);
    } else {
        bool atout = false;
        for (int i = 1; i <= n; ++i) {
            const int c = carte(i);
            if (c < kExcuse && g.tcouleur(c) == g.icouldemandee) {
                // Once a trump is in the trick, later cards of the suit asked cannot become
                // master.
                if (atout) continue;
                g.icoulmaitre = g.icouldemandee;
                if (RangCouleur(c, g.icouldemandee) > g.irangmaitre) maitre(i, RangCouleur(c, g.icouldemandee));
            } else if (c > kExcuse && (!atout || c - 57 > g.irangmaitre)) {
                g.icoulmaitre = Atout;
                maitre(i, c - 57);
                atout = true;
            }
        }
    }
    return *this;
}

} // namespace belvorix::testing
