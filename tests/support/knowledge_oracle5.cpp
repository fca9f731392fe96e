/*
 * Checks a five-player deal's card knowledge against the real cards, and provides helpers that
 * deal, start and play such a deal by writing GameState fields directly. VerifieConnaissance5
 * rebuilds where each card really is from tmains and tecart, then checks each observer's location,
 * mask, bound and count tables against that. DonneAuHasard5 fills g for the start of play.
 * CommenceJeu5, JoueCarte5 and MontrePoigneeSiPossible5 advance the flow and report each event to
 * the knowledge through Bilan5, so the verifier can run between any two steps. EtatDuPli5 and
 * GagnantPli5 derive trick state and the trick winner from tplis and touvreur.
 */
#include "tests/support/knowledge_oracle5.h"

#include <algorithm>
#include <array>
#include <functional>

#include "state/card_rules.h"
#include "state/cards.h"

namespace belvorix::testing {

namespace {

// Written apart from the engine on purpose: the oracle must not share its faults.
struct CarteVue {
    bool atout;  // a trump or the Excuse
    int s;       // suit 1..4, or 5
    int k;       // rank 1..14, or trump index 0..21
};

// Codes 57..78 are the Excuse and then the trumps, so the trump index is c - 57 (57 is the Excuse,
// 78 is trump 21). Codes 1..56 run 14 per suit: 15 is suit 2 rank 1, and 28 is suit 2 rank 14.
CarteVue Vue(int c)
{
    if (c >= 57) return {true, 5, c - 57};
    return {false, (c - 1) / 14 + 1, (c - 1) % 14 + 1};
}

std::string Nom(int c)
{
    const CarteVue v = Vue(c);
    if (v.atout) return v.k == 0 ? "Excuse" : "trump " + std::to_string(v.k);
    return "suit " + std::to_string(v.s) + " rank " + std::to_string(v.k);
}

// Each of the four lookups reads observer o's table for card c, using the trump table by trump
// index or the suit table by suit and rank; the presumed tables are indexed the same way.
int LieuConnu(const GameState& g, int o, int c)
{
    const CarteVue v = Vue(c);
    return v.atout ? g.IAT(o, v.k) : g.ict(o, v.s, v.k);
}
int MasqueConnu(const GameState& g, int o, int c)
{
    const CarteVue v = Vue(c);
    return v.atout ? g.INAT(o, v.k) : g.inct(o, v.s, v.k);
}
int LieuPresume(const GameState& g, int o, int c)
{
    const CarteVue v = Vue(c);
    return v.atout ? g.IPAT(o, v.k) : g.ipct(o, v.s, v.k);
}
int MasquePresume(const GameState& g, int o, int c)
{
    const CarteVue v = Vue(c);
    return v.atout ? g.IPNAT(o, v.k) : g.ipnct(o, v.s, v.k);
}

// Where a card really is, built from the hands and the discard. joue also covers the card being
// played right now.
struct Reel {
    int siege = 0;  // holder or player, 0 when in the discard
    bool joue = false;
    bool ecart = false;
};

// Observer o is the seat o places after the taker, wrapping past 5: with ipreneur 4, observer 2 is
// seat (3 + 2) % 5 + 1 = 1.
int SiegeObservateur(const GameState& g, int o) { return (g.ipreneur - 1 + o) % 5 + 1; }

} // namespace

std::vector<std::string> VerifieConnaissance5(const GameState& g, i16 enCours)
{
    std::vector<std::string> fautes;
    auto faute = [&](int o, const std::string& texte) {
        fautes.push_back("observer " + std::to_string(o) + ": " + texte);
    };

    // Indexed by card code 1..78, with slot 0 unused. vues counts how many places each code was
    // found in, so lost or duplicated cards show up.
    std::array<Reel, 79> reel{};
    std::array<int, 79> vues{};
    for (int siege = 1; siege <= 5; ++siege) {
        for (int slot = 1; slot <= 15; ++slot) {
            const int c = g.tmains(siege, slot);
            if (c == 0) continue;
            const int a = c < 0 ? -c : c;
            if (a > 78) continue;
            // A negative code is a played card. enCours also counts as played, because JoueCarte5
            // calls Bilan5 before negating the card in the hand.
            reel[a] = {siege, c < 0 || c == enCours, false};
            ++vues[a];
        }
    }
    for (int i = 1; i <= 3; ++i) {
        const int c = g.tecart(i);
        // Zero or out-of-range entries are empty slots. Discard cards are out of play and have
        // seat 0.
        if (c <= 0 || c > 78) continue;
        reel[c] = {0, false, true};
        ++vues[c];
    }
    for (int c = 1; c <= 78; ++c)
        if (vues[c] != 1) fautes.push_back("deal: " + Nom(c) + " found " + std::to_string(vues[c]) + " times");
    // The per-observer checks assume each card is in exactly one place, so a broken deal stops
    // here and reports only its own faults.
    if (!fautes.empty()) return fautes;

    const int roi = g.iroiappele;
    // The called-king check applies only once the king has been played; iappeleconnu must then be
    // the seat that played it.
    const bool roiJoue = roi >= 1 && roi <= 78 && reel[roi].joue;
    if (roiJoue && g.iappeleconnu != reel[roi].siege)
        fautes.push_back("the called king was played by seat " + std::to_string(reel[roi].siege) +
                         " but iappeleconnu is " + std::to_string(g.iappeleconnu));

    for (int o = 0; o <= 4; ++o) {
        const int siegeObs = SiegeObservateur(g, o);
        // Gives a seat's position relative to this observer, 0..4. The double modulo keeps
        // negative differences in range: seat 2 seen from seat 4 is ((-2) % 5 + 5) % 5 = 3.
        auto relatif = [&](int siege) { return ((siege - siegeObs) % 5 + 5) % 5; };

        for (int c = 1; c <= 78; ++c) {
            const Reel& r = reel[c];
            const int lieu = LieuConnu(g, o, c);
            const int masque = MasqueConnu(g, o, c);
            const std::string nom = Nom(c);
            // Expected locations: 0 or 20 for a discard card, 2 plus the relative player for a
            // played card, 1 for the observer's own card, and 0 (unknown) or -q for a card held by
            // player q.
            if (r.ecart) {
                if (lieu != 0 && lieu != 20) faute(o, nom + " is out of play but known at " + std::to_string(lieu));
            } else if (r.joue) {
                if (lieu != 2 + relatif(r.siege))
                    faute(o, nom + " played by " + std::to_string(relatif(r.siege)) + " but known at " +
                                 std::to_string(lieu));
            } else {
                const int q = relatif(r.siege);
                if (q == 0) {
                    if (lieu != 1) faute(o, "own " + nom + " known at " + std::to_string(lieu));
                } else if (lieu != 0 && lieu != -q) {
                    faute(o, nom + " held by " + std::to_string(q) + " but known at " + std::to_string(lieu));
                } else if (lieu == 0 && (masque < 0 || (masque & (1 << (q - 1))) != 0)) {
                    faute(o, nom + " held by " + std::to_string(q) + " but its known mask is " +
                                 std::to_string(masque));
                }
            }
            // Only located cards are compared across the two layers; unlocated cards may differ,
            // since the presumed layer can guess.
            if (lieu != 0 && (LieuPresume(g, o, c) != lieu || MasquePresume(g, o, c) != masque))
                faute(o, nom + " differs between the layers");
        }

        // Known bounds hold the real cards.
        for (int c = 1; c <= 78; ++c) {
            // Only unplayed cards in hands are checked, including the observer's own (q 0). The
            // value tested is the rank 1..14 or the trump index 0..21, so the holder of the Excuse
            // needs a trump minimum of 0.
            const Reel& r = reel[c];
            if (r.ecart || r.joue) continue;
            const int q = relatif(r.siege);
            const CarteVue v = Vue(c);
            const int mini = v.atout ? g.NAMIN(o, q) : g.ncmin(o, v.s, q);
            const int maxi = v.atout ? g.NAMAX(o, q) : g.ncmax(o, v.s, q);
            if (v.k < mini || v.k > maxi)
                faute(o, Nom(c) + " held by " + std::to_string(q) + " outside its known bounds " +
                             std::to_string(mini) + ".." + std::to_string(maxi));
        }

        // Presumed bounds may only narrow the known ones, for every relative player 0..4, in
        // trumps and in each suit.
        for (int q = 0; q <= 4; ++q) {
            const std::string qui = " of " + std::to_string(q);
            if (g.NPAMAX(o, q) > g.NAMAX(o, q)) faute(o, "NPAMAX" + qui + " above NAMAX");
            if (g.NPAMIN(o, q) < g.NAMIN(o, q)) faute(o, "NPAMIN" + qui + " below NAMIN");
            for (int s = 1; s <= 4; ++s) {
                if (g.npcmax(o, s, q) > g.ncmax(o, s, q))
                    faute(o, "npcmax" + qui + " in suit " + std::to_string(s) + " above ncmax");
                if (g.npcmin(o, s, q) < g.ncmin(o, s, q))
                    faute(o, "npcmin" + qui + " in suit " + std::to_string(s) + " below ncmin");
            }
        }

        // A trump counts as settled when its presumed location is 2 or more: played (2..6) or in
        // the discard (20). NAT must equal that count, and nct must match the same count for each
        // suit.
        int regles = 0;
        for (int t = 0; t <= 21; ++t)
            if (g.IPAT(o, t) >= 2) ++regles;
        if (g.NAT(o) != regles)
            faute(o, "NAT " + std::to_string(g.NAT(o)) + " for " + std::to_string(regles) + " settled trumps");
        for (int s = 1; s <= 4; ++s) {
            int n = 0;
            for (int r = 1; r <= 14; ++r)
                if (g.ipct(o, s, r) >= 2) ++n;
            if (g.nct(o, s) != n)
                faute(o, "nct of suit " + std::to_string(s) + " is " + std::to_string(g.nct(o, s)) + " for " +
                             std::to_string(n) + " settled cards");
        }

        // Once the king is played, every observer must presume its player is the partner, both by
        // seat and by position relative to the observer.
        if (roiJoue) {
            const int porteur = reel[roi].siege;
            if (g.iappelesuppose(o) != porteur || g.irelappele(o) != relatif(porteur))
                faute(o, "the called king fell to seat " + std::to_string(porteur) + " but the presumed partner is " +
                             std::to_string(g.iappelesuppose(o)) + " at " + std::to_string(g.irelappele(o)));
        }
    }
    return fautes;
}

// Rebuilds the whole deal in g from the seed, so the same seed, taker, contract and king always
// give the same deal.
void DonneAuHasard5(GameState& g, std::uint32_t graine, i16 preneur, i16 contrat, i16 roi)
{
    FixeGeometrie(g, 5);
    std::mt19937 rng(graine);
    std::array<i16, 79> paquet{};
    for (int i = 1; i <= 78; ++i) paquet[i] = static_cast<i16>(i);
    // Fisher-Yates shuffle over slots 1..78: slot i swaps with a slot drawn from 1..i.
    for (int i = 78; i >= 2; --i) std::swap(paquet[i], paquet[1 + rng() % i]);

    auto decroissant = [](std::vector<i16>& v) { std::sort(v.begin(), v.end(), std::greater<i16>()); };
    std::array<std::vector<i16>, 6> mains;
    // Seat s gets shuffled slots (s-1)*15+1 to s*15, so the seats take slots 1..75 and the dog is
    // slots 76..78.
    for (int s = 1; s <= 5; ++s) mains[s].assign(paquet.begin() + 1 + (s - 1) * 15, paquet.begin() + 1 + s * 15);
    std::vector<i16> chien(paquet.begin() + 76, paquet.end());
    decroissant(chien);
    g.tchien.fill(0);
    for (int i = 1; i <= 3; ++i) g.tchien(i) = chien[i - 1];

    g.ipreneur = preneur;
    g.icontrat = contrat;
    // The king code is 14 * roi, the rank-14 card of suit roi: roi 2 gives 28.
    g.iroiappele = static_cast<i16>(14 * roi);
    g.iappele = preneur;
    for (int s = 1; s <= 5; ++s)
        if (std::find(mains[s].begin(), mains[s].end(), g.iroiappele) != mains[s].end()) g.iappele = static_cast<i16>(s);
    const bool vu = contrat == Prise || contrat == Garde;
    const bool roiAuChien = std::find(chien.begin(), chien.end(), g.iroiappele) != chien.end();
    // The partner is public only when the dog is shown (prise or garde) and the king lies in it;
    // in that case the taker is the partner.
    g.iappeleconnu = vu && roiAuChien ? preneur : static_cast<i16>(0);
    g.tplis.fill(0);
    g.touvreur.fill(0);
    g.tgagnant.fill(0);
    std::vector<i16> ecart;
    if (vu) {
        std::vector<i16>& main = mains[preneur];
        main.insert(main.end(), chien.begin(), chien.end());
        std::vector<i16> possibles;
        for (i16 c : main)
            if (c < kExcuse && (c - 1) % 14 + 1 != 14) possibles.push_back(c);
        std::sort(possibles.begin(), possibles.end(),
                  [&](i16 a, i16 b) { return g.ptcarte(a) != g.ptcarte(b) ? g.ptcarte(a) < g.ptcarte(b) : a < b; });
        // Trumps strictly between kPetit and k21 are placed after all plain candidates, so they
        // are discarded only when fewer than three plain cards qualify.
        for (i16 t = kPetit + 1; t < k21; ++t)
            if (std::find(main.begin(), main.end(), t) != main.end()) possibles.push_back(t);
        ecart.assign(possibles.begin(), possibles.begin() + 3);
        for (i16 c : ecart) main.erase(std::find(main.begin(), main.end(), c));
    } else {
        // For any other contract the unseen dog itself becomes the discard.
        ecart = chien;
    }
    decroissant(ecart);
    g.tecart.fill(0);
    g.tecartsauve.fill(0);
    // tecartsauve keeps a copy of the discard alongside tecart.
    for (int i = 1; i <= 3; ++i) g.tecart(i) = g.tecartsauve(i) = ecart[i - 1];
    g.nbecart = 3;
    for (int s = 1; s <= 5; ++s) {
        decroissant(mains[s]);
        // Hands are written sorted high to low into slots 1..15, and slots 16..24 are cleared;
        // this is the layout VerifieConnaissance5 reads.
        for (int slot = 1; slot <= 24; ++slot)
            g.tmains(s, slot) = slot <= 15 ? mains[s][slot - 1] : static_cast<i16>(0);
    }
}

void CommenceJeu5(GameState& g, Connaissance5& k, i16 premier)
{
    g.ipli = 1;
    g.iposition = 1;
    g.iouvreur = g.ijoueur = premier;
    g.touvreur(1) = premier;
    // Bilan5 with card 0 marks the start of play, before any card is in the trick.
    Bilan5(g, k, 0);
}

void EtatDuPli5(GameState& g)
{
    const int n = g.iposition - 1;
    // Seat of the i-th card in the trick: opener 4 and i 3 give (4 + 1) % 5 + 1 = 1.
    auto siege = [&](int i) { return (g.touvreur(g.ipli) + i - 2) % 5 + 1; };
    auto relatif = [&](int s) { return static_cast<i16>(((s - g.ijoueur) % 5 + 5) % 5); };
    g.iptspli = 0;
    // With no card yet, or only an Excuse lead, there is no master, and icouldemandee keeps its
    // previous value.
    if (n <= 0 || (n == 1 && g.tplis(1, g.ipli) == kExcuse)) {
        g.irangmaitre = g.ijmaitre = g.irelmaitre = 0;
        return;
    }
    const int premiere = g.tplis(1, g.ipli);
    // After an Excuse lead, the second card sets the suit asked.
    g.icouldemandee = g.tcouleur(premiere == kExcuse ? g.tplis(2, g.ipli) : premiere);
    for (int i = 1; i <= n; ++i) {
        const int c = g.tplis(i, g.ipli);
        // Each card adds its ptcarte less one half, truncated: a 4.5-point card adds 4 and a
        // 0.5-point card adds 0. The Excuse adds nothing.
        if (c != kExcuse) g.iptspli = static_cast<i16>(g.iptspli + static_cast<int>(g.ptcarte(c) - 0.5f));
    }
    g.irangmaitre = 0;
    if (g.icouldemandee == Atout) g.icoulmaitre = Atout;
    bool atoutVu = false;
    for (int i = 1; i <= n; ++i) {
        const int c = g.tplis(i, g.ipli);
        bool maitre = false;
        // In a trump trick the master is the highest trump index. Plain cards give negative values
        // and the Excuse gives 0, so neither can become master.
        if (g.icouldemandee == Atout) {
            maitre = c - 57 > g.irangmaitre;
            if (maitre) g.irangmaitre = static_cast<i16>(c - 57);
        } else if (c != kExcuse && g.tcouleur(c) == g.icouldemandee && !atoutVu) {
            g.icoulmaitre = g.icouldemandee;
            const int rang = c - 14 * (g.icouldemandee - 1);
            maitre = rang > g.irangmaitre;
            if (maitre) g.irangmaitre = static_cast<i16>(rang);
        } else if (c > kExcuse && (!atoutVu || c - 57 > g.irangmaitre)) {
            maitre = true;
            atoutVu = true;
            g.icoulmaitre = Atout;
            g.irangmaitre = static_cast<i16>(c - 57);
        }
        if (maitre) {
            g.ijmaitre = static_cast<i16>(siege(i));
            g.irelmaitre = relatif(g.ijmaitre);
        }
    }
}

i16 GagnantPli5(const GameState& g)
{
    const int premier = g.tplis(1, g.ipli);
    const int demandee = g.tcouleur(premier == kExcuse ? g.tplis(2, g.ipli) : premier);
    int meilleur = 0, valeur = -1;
    for (int i = 1; i <= 5; ++i) {
        const int c = g.tplis(i, g.ipli);
        int v = -1;
        // Trumps score 100 + code, above any plain code. Cards of the suit asked score their code,
        // and the Excuse and discards score -1. So codes 20 and 28 in suit 2 both lose to trump
        // 58, worth 158.
        if (c > kExcuse)
            v = 100 + c;
        else if (c != kExcuse && g.tcouleur(c) == demandee)
            v = c;
        if (v > valeur) {
            valeur = v;
            meilleur = i;
        }
    }
    // Turns the best card's position into a seat counted from the opener.
    return static_cast<i16>((g.touvreur(g.ipli) + meilleur - 2) % 5 + 1);
}

void JoueCarte5(GameState& g, Connaissance5& k, i16 carte)
{
    // The trick state is set before Bilan5 so the card is judged against the cards already played;
    // the card enters tplis only after that.
    EtatDuPli5(g);
    Bilan5(g, k, carte);
    g.tplis(g.iposition, g.ipli) = carte;
    // Every slot holding the code is negated, which marks the card as played for the verifier.
    for (int slot = 1; slot <= 15; ++slot)
        if (g.tmains(g.ijoueur, slot) == carte) g.tmains(g.ijoueur, slot) = static_cast<i16>(-carte);
    if (g.iposition < 5) {
        ++g.iposition;
        g.ijoueur = static_cast<i16>(g.ijoueur % 5 + 1);
        return;
    }
    g.igagnant = g.tgagnant(g.ipli) = GagnantPli5(g);
    // After trick 15 the state stays on the last trick, with iposition 5.
    if (g.ipli >= 15) return;
    ++g.ipli;
    g.iposition = 1;
    // The winner leads: ijoueur, iouvreur and the new trick's touvreur all take its seat.
    g.ijoueur = g.iouvreur = g.touvreur(g.ipli) = g.igagnant;
}

i16 CarteLegaleAuHasard5(GameState& g, std::mt19937& rng)
{
    std::vector<i16> legales;
    for (int slot = 1; slot <= 15; ++slot) {
        const i16 c = g.tmains(g.ijoueur, slot);
        // Played cards are negative and empty slots are zero, so only cards still in hand are
        // tried.
        if (c <= 0) continue;
        i16 essai = c, ok = 0;
        CarteValide(g, essai, ok);
        // A card counts as legal only if CarteValide returns ok 1 and leaves the proposed card
        // unchanged.
        if (ok == 1 && essai == c) legales.push_back(c);
    }
    if (legales.empty()) return 0;
    return legales[rng() % legales.size()];
}

bool MontrePoigneeSiPossible5(GameState& g, Connaissance5& k)
{
    // A handful can be shown only during the first trick.
    if (g.ipli != 1) return false;
    std::vector<i16> atouts;
    for (int slot = 1; slot <= 15; ++slot) {
        const i16 c = g.tmains(g.ijoueur, slot);
        // Played cards are negative, so this collects only the unplayed trumps and the Excuse.
        if (c >= kExcuse) atouts.push_back(c);
    }
    if (static_cast<int>(atouts.size()) < g.npoigneesimple) return false;
    // Highest first; the Excuse, when shown, closes the list.
    std::sort(atouts.begin(), atouts.end(), std::greater<i16>());
    std::vector<i16> montres;
    // With exactly the simple-handful count, every trump is shown, including the Excuse. With
    // more, the Excuse is left out and only the highest npoigneesimple trumps are shown.
    if (static_cast<int>(atouts.size()) == g.npoigneesimple) {
        montres = atouts;
        if (std::find(montres.begin(), montres.end(), kExcuse) != montres.end()) {
            montres.erase(std::find(montres.begin(), montres.end(), kExcuse));
            montres.push_back(kExcuse);
        }
    } else {
        for (i16 c : atouts)
            if (c != kExcuse && static_cast<int>(montres.size()) < g.npoigneesimple) montres.push_back(c);
    }
    // The taker's handful and a defender's handful go to separate lists, filled from index 1, with
    // nbpoignee giving the length.
    Tab<i16, 18>& liste = g.ijoueur == g.ipreneur ? g.tpoigneepreneur : g.tpoigneedefense;
    liste.fill(0);
    g.nbpoignee = static_cast<i16>(montres.size());
    for (size_t i = 0; i < montres.size(); ++i) liste(static_cast<long>(i + 1)) = montres[i];
    // Bilan5 with card -1 tells the knowledge that a handful was shown.
    Bilan5(g, k, -1);
    return true;
}

} // namespace belvorix::testing
