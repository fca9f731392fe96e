/*
 * Tests read while choosing a card, each about the current trick or about observer iobs's
 * summaries of knowledge: held, master and sure counts, presumed top trumps and suit maxima per
 * relative player. Relative players 1 to 3 follow tordrejeu, and slot 0 is the observer.
 * PlaceDansPli turns the leader's seat into the player's place in the trick, and many tests branch
 * on that place. PliForce4 differs from the others: it can set the chosen card through
 * ChoisitSiAucune.
 */
#include "engine4/predicates.h"

#include <algorithm>

namespace belvorix {

namespace {

// The cards already in the trick, positions 1 .. iposition - 1.
template <class F>
bool UneCarteDuPli(const GameState& g, F f)
{
    // The loop stops before the player's own position and never passes 4. On a lead (iposition 1)
    // it sees nothing and returns false.
    for (int i = 1; i < g.iposition && i <= 4; ++i)
        if (f(g.tplis(i, g.ipli))) return true;
    return false;
}

bool EstAtout(i16 carte) { return carte > kExcuse; }

// Relative player k's presumed highest trump.
i16 NPAMAX(const GameState& g, int k) { return g.NPAMAX(g.iobs, k); }

} // namespace

Place PlaceDansPli(const GameState& g)
{
    const i16 meneur = g.touvreur(g.ipli);
    // tordrejeu(k) is the seat k places after the player. A leader at 1 makes the player last, at
    // 2 third and at 3 second. Any other leader is the player himself.
    if (meneur == g.tordrejeu(1)) return Place::Dernier;
    if (meneur == g.tordrejeu(2)) return Place::Troisieme;
    if (meneur == g.tordrejeu(3)) return Place::Second;
    return Place::Premier;
}

bool Exclu(i16 masque, int p)
{
    switch (p) {
    // Mask bits are 1, 2 and 4 for players 1, 2 and 3. Mask 7, with all three bits, and any
    // negative mask give false for every p.
    case 1: return masque == 1 || masque == 3 || masque == 5;
    case 2: return masque == 2 || masque == 3 || masque == 6;
    case 3: return masque == 4 || masque == 5 || masque == 6;
    default: return false;
    }
}

// This holds when at least 10 of the 22 trumps are neither counted in NAT nor held by the
// observer.
bool AtoutsDehorsPreneur4(const GameState& g) { return g.NAT(g.iobs) + g.NBATOUT(g.iobs) <= 12; }

bool PartenaireAAtouts4(const GameState& g) { return NPAMAX(g, g.irelpart1) > 0 || NPAMAX(g, g.irelpart2) > 0; }

bool PeuDAtoutsDessus4(const GameState& g)
{
    const int o = g.iobs;
    // natdessus at most 3 means at most two outstanding trumps sit above the first sure one.
    return g.nbsuratout(o) >= 1 && g.NBATOUT(o) >= g.natdessus(o) && g.natdessus(o) <= 3;
}

bool LongueurDemandee4(const GameState& g)
{
    const int o = g.iobs, s = g.icouldemandee;
    // After the observer plays one card of the suit led, he must still have as many as
    // ncouldessus, alongside at least two sure cards.
    return ParCouleur(g.nbsurcoul, o, s) >= 2 && ParCouleur(g.nbacoul, o, s) - 1 >= ParCouleur(g.ncouldessus, o, s);
}

bool PetitAuChien4(const GameState& g)
{
    for (int i = 1; i <= 6; ++i)
        if (g.tchien(i) == kPetit) return true;
    return false;
}

bool PetitSelonPosition4(const GameState& g)
{
    // The player can risk the petit when he plays last. In third place, only relative player 1 is
    // still to play, so the petit must not be presumed his. In second place, it must be presumed
    // with player 3, who led.
    switch (PlaceDansPli(g)) {
    case Place::Dernier: return true;
    case Place::Troisieme: return g.IPAT(g.iobs, 1) != -1;
    case Place::Second: return g.IPAT(g.iobs, 1) == -3;
    default: return false;
    }
}

bool ChienSansGrosAtout4(const GameState& g)
{
    for (int i = 1; i <= 6; ++i)
        if (g.tchien(i) > kPetit) return false;
    return true;
}

bool PetitDansPli4(const GameState& g)
{
    return UneCarteDuPli(g, [](i16 c) { return c == kPetit; });
}

// A presumed place of 2 or more is the out-of-play place that the deduction passes use.
bool PetitTombe4(const GameState& g) { return g.IPAT(g.iobs, 1) > 1; }

bool TientAtout4(const GameState& g)
{
    const int o = g.iobs;
    // The Excuse alone does not count as holding a trump.
    return g.NBATOUT(o) > 0 && !(g.IPAT(o, 0) == 1 && g.NBATOUT(o) == 1);
}

bool TientPetit4(const GameState& g) { return g.IPAT(g.iobs, 1) == 1; }

bool PetitEtExcuseSeuls4(const GameState& g)
{
    const int o = g.iobs;
    return g.NBATOUT(o) == 2 && g.IPAT(o, 1) == 1 && g.IPAT(o, 0) == 1;
}

bool TientVingtEtUn4(const GameState& g) { return g.IPAT(g.iobs, 21) == 1; }

bool TientExcuse4(const GameState& g) { return g.IPAT(g.iobs, 0) == 1; }

bool AtoutDansPli4(const GameState& g) { return UneCarteDuPli(g, EstAtout); }

bool PorteurPetitSurcoupe4(const GameState& g)
{
    // k is a player only when the petit is presumed with relative player 1, 2 or 3. With an
    // unknown place, a hand place for the observer or out of play, the result is true.
    const int k = -g.IPAT(g.iobs, 1);
    if (k >= 1 && k <= 3) return NPAMAX(g, k) > g.irangmaitre;
    return true;
}

bool TientDemandee4(const GameState& g) { return ParCouleur(g.nbacoul, g.iobs, g.icouldemandee) > 0; }

bool GardeSansOuContre4(const GameState& g) { return g.icontrat > 2; }

bool MaitreDansDemandee4(const GameState& g)
{
    const int o = g.iobs, s = g.icouldemandee;
    // Slot 0 of npcmax is the observer's own top in the suit. It must beat the master rank, and he
    // must hold at least one master card there.
    return ParCouleur(g.npcmax, o, s, 0) > g.irangmaitre && ParCouleur(g.nbmcoul, o, s) > 0;
}

bool AtoutPlusHautPresume4(const GameState& g)
{
    const i16 moi = NPAMAX(g, 0);
    // A top of 0 for the observer gives false, and he must strictly beat each of the three others.
    return moi > 0 && moi > NPAMAX(g, 1) && moi > NPAMAX(g, 2) && moi > NPAMAX(g, 3);
}

bool PlusieursAtoutsMaitres4(const GameState& g) { return g.NBMATOUT(g.iobs) > 1; }

bool NAQueAtouts4(const GameState& g) { return g.NBATOUT(g.iobs) == g.nbreste(g.iobs, 0); }

bool JoueDernier4(const GameState& g) { return PlaceDansPli(g) == Place::Dernier; }

bool JoueSecond4(const GameState& g) { return PlaceDansPli(g) == Place::Second; }

bool AtoutEntameUneFois4(const GameState& g) { return g.nbentameatout(g.iobs) == 1; }

// Unlike the other tests, equality with irangmaitre is enough here.
bool AtoutBatMaitre4(const GameState& g) { return NPAMAX(g, 0) >= g.irangmaitre; }

bool GagneDemandee4(const GameState& g)
{
    const int s = g.icouldemandee;
    // The observer's top in the suit led must beat the master rank while the trick is still won in
    // that suit, not by a trump.
    return ParCouleur(g.npcmax, g.iobs, s, 0) > g.irangmaitre && g.icoulmaitre == s;
}

bool PetiteGagnanteDemandee4(const GameState& g)
{
    // The search covers held cards from the master rank up to 10. A negative rank starts the
    // search at 0, and a rank above 10 fails at once.
    if (g.irangmaitre > 10) return false;
    for (int r = std::max<int>(g.irangmaitre, 0); r <= 10; ++r)
        if (ParCouleur(g.ipct, g.iobs, g.icouldemandee, r) == 1) return true;
    return false;
}

bool PliAvecPoints4(const GameState& g) { return g.iptspli > 0; }

bool DemandeeEntameeUneFois4(const GameState& g) { return ParCouleur(g.nbentamecoul, g.iobs, g.icouldemandee) == 1; }

bool PreneurAJoue4(const GameState& g)
{
    switch (PlaceDansPli(g)) {
    // In second place the taker has played only if he led. In third place, the one seat still to
    // play after the player is tordrejeu(1).
    case Place::Second: return g.touvreur(g.ipli) == g.ipreneur;
    case Place::Troisieme: return g.ipreneur != g.tordrejeu(1);
    case Place::Dernier: return true;
    default: return false;
    }
}

bool SuivantPeutCouper4(const GameState& g)
{
    const int o = g.iobs, s = g.icouldemandee;
    const Place place = PlaceDansPli(g);
    // In third place, with the taker having played second, relative player 1 plays last. He is
    // then the one who can trump over the master card.
    if (place == Place::Troisieme && g.iouvreur == g.tordrejeu(2) && g.ipreneur == g.tordrejeu(3))
        return ParCouleur(g.npcmax, o, s, 1) == 0 && NPAMAX(g, 1) > g.irangmaitre;
    // In second place, with player 3 leading and the taker next, player 2 plays last. He counts
    // only if he is void and his presumed top is at least player 3's.
    if (place == Place::Second && g.iouvreur == g.tordrejeu(3) && g.ipreneur == g.tordrejeu(1))
        return ParCouleur(g.npcmax, o, s, 2) == 0 && NPAMAX(g, 2) >= NPAMAX(g, 3);
    return false;
}

bool SuivantsCoupentDemandee4(const GameState& g)
{
    const int o = g.iobs, s = g.icouldemandee;
    // coupe(k) is true when k can hold no card of the suit led and is presumed to have a trump
    // above 0.
    auto coupe = [&](int k) { return ParCouleur(g.nbmaxcoul, o, s, k) == 0 && NPAMAX(g, k) > 0; };
    switch (PlaceDansPli(g)) {
    case Place::Troisieme: return coupe(1);
    case Place::Second:
        // In second place, two followers who each hold at most one card of the suit also count, if
        // either has a trump.
        return coupe(1) || coupe(2) ||
               (ParCouleur(g.nbmaxcoul, o, s, 1) == 1 && ParCouleur(g.nbmaxcoul, o, s, 2) == 1 &&
                (NPAMAX(g, 1) > 0 || NPAMAX(g, 2) > 0));
    default: return false;
    }
}

bool SuivantsCoupentPlusHaut4(const GameState& g)
{
    const int o = g.iobs, s = g.icouldemandee;
    // The followers' presumed tops are compared with the observer's NAMAX, not his presumed top.
    // In second place, player 1 is decided first whenever he can trump.
    const i16 moi = g.NAMAX(o, 0);
    auto coupe = [&](int k) { return ParCouleur(g.nbmaxcoul, o, s, k) == 0 && NPAMAX(g, k) > 0; };
    switch (PlaceDansPli(g)) {
    case Place::Troisieme: return coupe(1) && NPAMAX(g, 1) > moi;
    case Place::Second:
        if (coupe(1)) return NPAMAX(g, 1) > moi;
        if (coupe(2)) return NPAMAX(g, 2) > moi;
        return false;
    default: return false;
    }
}

bool TenueDemandee4(const GameState& g)
{
    const int o = g.iobs, s = g.icouldemandee, T = g.irelpreneur;
    const int S = ParCouleur(g.nbsurcoul, o, s), N = ParCouleur(g.nbacoul, o, s), D = ParCouleur(g.ncouldessus, o, s);
    const int MT = ParCouleur(g.nbmaxcoul, o, s, T);
    const int autre = ParCouleur(g.nbmaxcoulautre, o, s);
    // A fellow defender who signalled the suit will hold it himself.
    const bool signal = ParCouleur(g.isignalcoul, o, s, g.irelpart1) != 1 && ParCouleur(g.isignalcoul, o, s, g.irelpart2) != 1;

    bool r = false;
    // There is no hold with no sure card, or when fewer cards remain after one is played than
    // outstanding cards above.
    if (S == 0 || N - 1 < D) {
        r = false;
    } else if (D >= 3) {
        if (autre == 0)
            r = MT >= D;
        else
            r = MT >= D && signal;
    } else if (ParCouleur(g.nbmcoul, o, s) != 0) {
        r = true;
    } else {
        r = (MT > D || autre <= 0) && signal;
    }
    if (r && g.icontrat > 2 && ParCouleur(g.ncmax, o, s, 0) > 10 && D > 1) r = false;
    if (!r && S >= 1 && g.NBMAX(o, T) == 0) r = true;
    return r;
}

bool CartesPlusHautesDehors4(const GameState& g)
{
    const int o = g.iobs, s = g.icouldemandee;
    const int S = ParCouleur(g.nbsurcoul, o, s), N = ParCouleur(g.nbacoul, o, s), D = ParCouleur(g.ncouldessus, o, s);
    if (S >= 1) {
        // With a sure card, more cards than the outstanding above win only if no non-taker can
        // follow. An equal count needs a master card.
        if (N > D) return ParCouleur(g.nbmaxcoulautre, o, s) == 0;
        if (N == D) return ParCouleur(g.nbmcoul, o, s) > 0;
        return false;
    }
    if (ParCouleur(g.nbmaxcoulautre, o, s) != 0) return false;
    // Without sure cards, the same count as CompteSurs runs. c is 1 plus the outstanding cards
    // above, and the first held card with N >= c gives true.
    int c = 1;
    for (int r = 14; r >= 1; --r) {
        const i16 lieu = ParCouleur(g.ipct, o, s, r);
        if (lieu == 1) {
            if (N >= c) return true;
        } else if (lieu < 1) {
            ++c;
        }
    }
    return false;
}

bool PliForce4(GameState& g)
{
    const int o = g.iobs, s = g.icouldemandee;
    const Main main = MainDuJoueur(g);
    const int atouts = g.NBATOUT(o);
    // force returns false once ChoisitSiAucune has chosen a card. A true from PliForce4 leaves the
    // choice to the caller.
    auto force = [&](i16 carte) {
        ChoisitSiAucune(g, carte);
        return false;
    };
    // Void in the suit led or trumps led, with trumps: the one trump that
    // beats the trick is forced; several leave a choice.
    auto surcoupeUnique = [&]() {
        // Exactly one held trump above the master rank is forced. With two or more, the choice
        // stays open.
        const Genre dessus = AtoutsAuDessus(g.irangmaitre);
        if (main.Compte(dessus) == 1) return force(main.PlusHaute(dessus));
        return true;
    };

    // Holding the Excuse leaves a choice.
    if (g.IPAT(o, 0) == 1) return true;
    if (s == Atout) {
        if (atouts == 0) return true;
        if (atouts == 1) return force(main.PlusHaute(AtoutsAuDessus(0)));
        if (NPAMAX(g, 0) <= g.irangmaitre) return true;
        return surcoupeUnique();
    }
    const int tenues = ParCouleur(g.nbacoul, o, s);
    // A single card of the suit led is forced. With two or more, the choice stays open.
    if (tenues == 1) return force(main.PlusHaute(DeCouleur(s)));
    if (tenues >= 2) return true;
    if (atouts == 0) return true;
    if (atouts == 1) return force(main.PlusHaute(AtoutsAuDessus(0)));
    // If no trump is in the trick, or the observer's presumed top cannot beat the master rank, the
    // choice is left open.
    if (!AtoutDansPli4(g) || NPAMAX(g, 0) <= g.irangmaitre) return true;
    return surcoupeUnique();
}

bool GarderAtouts4(const GameState& g)
{
    const int o = g.iobs, s = g.icouldemandee;
    const int T = g.irelpreneur, P1 = g.irelpart1, P2 = g.irelpart2;
    const int atouts = g.NBATOUT(o);
    const i16 petitSu = g.IAT(o, 1), petitPresume = g.IPAT(o, 1);
    const bool atoutEntame = s == Atout;
    // The petit is no longer to be protected nor hunted: the taker holds it
    // or it is gone.
    const bool petitHorsJeu = petitSu == -T || petitSu > 1;
    const bool surcoupeFaible = g.NBMATOUT(o) == 0 && g.nbsuratout(o) < 2 && atouts < 5;

    bool r = false;
    // A fellow defender may hold trumps, and the observer is short of them: fewer than a quarter
    // of 21 minus NAT, or fewer than either fellow's minimum. The petit must also not be presumed
    // his.
    if ((g.NBMAX(o, P1) > 0 || g.NBMAX(o, P2) > 0) &&
        (atouts < (21 - g.NAT(o)) / 4 || atouts < g.NBMIN(o, P1) || atouts < g.NBMIN(o, P2)) && petitPresume != 1) {
        if (g.nbsuratout(o) >= 1) {
            const int dessus = g.natdessus(o);
            // Example: with 4 trumps and natdessus 2, 2 < 3, so the trumps are kept. With 2
            // trumps, natdessus 1 also keeps them.
            r = dessus < atouts - 1 || (dessus == atouts - 1 && atouts == 2);
        } else {
            int ailleurs = 0;
            // Only outstanding trumps above the observer's highest are counted, and the count
            // stops at his first held trump.
            for (int t = 21; t >= 1 && g.IAT(o, t) != 1; --t)
                if (g.IAT(o, t) < 0) ++ailleurs;
            r = ailleurs <= 4;
        }
    }
    if (!r && petitHorsJeu) {
        if (!atoutEntame) {
            if ((T == 2 || T == 3) && surcoupeFaible)
                r = g.NAMAX(o, P1) > g.NAMAX(o, 0) || g.NAMAX(o, P2) > g.NAMAX(o, 0);
        } else {
            r = surcoupeFaible && atouts < g.nbreste(o, 0) / 2;
        }
    }
    if (r && g.ioption3 > 0 && petitSu < 1 && g.ientameatoutobs(o) == 1) {
        // A petit only presumed with the taker leaves the fellow defenders
        // out of the question: nobody needs trumps kept to help theirs.
        const bool petitChezPreneur = petitPresume == -T;
        if (AtoutDansPli4(g) || atoutEntame) r = false;
        if (!petitChezPreneur) {
            if (petitPresume == -P1 || petitPresume == -P2) r = false;
            if (!(g.IPETITANNONCE(o, P1) >= 2 && g.IPETITANNONCE(o, P2) >= 2)) r = false;
        }
        if (petitSu == 0 && g.IPETITANNONCE(o, 0) < 2) r = false;
    }
    // These vetoes apply whatever the earlier rules gave: the taker sits right after the observer,
    // a master trump is held, or ipreneuratout is set.
    if (T == 1) r = false;
    if (g.NBMATOUT(o) > 0) r = false;
    if (r && NPAMAX(g, T) < NPAMAX(g, 0)) {
        if (!(NPAMAX(g, P1) <= NPAMAX(g, 0) && NPAMAX(g, P2) <= NPAMAX(g, 0))) r = false;
    }
    if (r && petitSu > 1 && atoutEntame && g.touvreur(g.ipli) == g.tordrejeu(2) && T != 1) r = false;
    if (g.ipreneuratout(o) == 1) r = false;
    if (r) {
        // On a lead, trumps are kept only with a sure trump. When following a plain suit, a
        // follower who may trump higher, or a negative idercoul, stops it.
        if (g.iposition == 1) {
            if (g.nbsuratout(o) == 0) r = false;
        } else if (!atoutEntame) {
            const i16 meneur = g.touvreur(g.ipli);
            auto coupeAuDessus = [&](int k) {
                return NPAMAX(g, k) > NPAMAX(g, 0) && ParCouleur(g.nbmaxcoul, o, s, k) < 1;
            };
            if ((g.ipreneur == g.tordrejeu(2) || g.ipreneur == g.tordrejeu(3)) && meneur != g.tordrejeu(1) &&
                coupeAuDessus(1))
                r = false;
            if (meneur == g.tordrejeu(3) && meneur == g.ipreneur && coupeAuDessus(2)) r = false;
            if (ParCouleur(g.idercoul, o, s, 0) < 0) r = false;
        }
    }
    // A trump lead with the petit out of the question and weak overtrumping keeps trumps. This is
    // true whatever the vetoes above gave.
    if (!r && petitHorsJeu && atoutEntame && surcoupeFaible) r = true;
    return r;
}

bool PorteurPetitConnu4(const GameState& g)
{
    const int o = g.iobs, T = g.irelpreneur, P1 = g.irelpart1, P2 = g.irelpart2;
    const i16 presume = g.IPAT(o, 1);
    if (g.ijoueur == g.ipreneur) {
        // For the taker, any presumed holder among the others, or an announcement value of 1 by
        // anyone, is enough.
        if (presume < 0) return true;
        for (int p = 1; p <= 3; ++p)
            if (g.IPETITANNONCE(o, p) == 1) return true;
        return false;
    }
    bool r = false;
    if (g.IAT(o, 1) == -T) {
        r = true;
    } else if (presume == -T) {
        r = g.NBMAX(o, T) >= g.NBMAX(o, P1) && g.NBMAX(o, T) >= g.NBMAX(o, P2);
    }
    // With the petit neither presumed with the taker nor out of play, any other presumed place
    // decides. If unplaced, the fellows' announcements decide.
    if (!r && !(presume == -T || presume > 1)) {
        if (presume != 0)
            r = true;
        else
            r = g.IPETITANNONCE(o, P1) == 1 || g.IPETITANNONCE(o, P2) == 1 ||
                (g.IPETITANNONCE(o, P1) == 2 && g.IPETITANNONCE(o, P2) == 2);
    }
    // The taker is known not to hold it.
    const i16 masque = g.IPNAT(o, 1);
    if (masque != 7 && Exclu(masque, T)) r = true;
    return r;
}

bool ValeurPli4(const GameState& g)
{
    const int o = g.iobs, s = g.icouldemandee;
    // What relative player k can add at most by throwing his best plain card.
    auto defausse = [&](int k) {
        float d = 0;
        // Each suit's value is taken at k's presumed top rank, less 0.5, as in the trick points.
        for (int c = 1; c <= 4; ++c) d = std::max(d, PointsRang(g, c, g.npcmax(o, c, k)) - 0.5f);
        return d;
    };

    float P = g.iptspli;
    int u = 0;
    const Place place = PlaceDansPli(g);
    // u records which followers may discard: 1 for player 1 and 2 for player 2, so 3 means both.
    // Only those still to play are counted.
    if (s == Atout) {
        if (place == Place::Troisieme) {
            if (NPAMAX(g, 1) < 1) P += defausse(1);
        } else if (place == Place::Second) {
            if (NPAMAX(g, 1) < 1) {
                u = 1;
                P += defausse(1);
            }
            if (NPAMAX(g, 2) < 1) {
                u += 2;
                P += defausse(2);
            }
        }
    } else {
        auto ajoute = [&](int k, int bit) {
            const int haut = ParCouleur(g.npcmax, o, s, k);
            // A follower whose presumed top in the suit led is above 10 has that card's points
            // added.
            if (haut > 10) {
                P += PointsRang(g, s, haut) - 0.5f;
            } else if (ParCouleur(g.nbmaxcoul, o, s, k) == 0 && NPAMAX(g, k) < 1) {
                u += bit;
                P += defausse(k);
            }
        };
        if (place == Place::Troisieme) {
            ajoute(1, 1);
        } else if (place == Place::Second) {
            ajoute(1, 1);
            ajoute(2, 2);
        }
    }

    // dehors sums the ranks 11 to 14 of every suit that the observer is not known to hold.
    float dehors = 0;
    for (int c = 1; c <= 4; ++c)
        for (int r = 11; r <= 14; ++r)
            if (g.ict(o, c, r) < 1) dehors += PointsRang(g, c, r) - 0.5f;

    int C = 0;
    for (int c = 1; c <= 4; ++c) {
        if (g.nbacoul(o, c) <= 0) continue;
        int L = 0;
        // L is a follower's likely length, the midpoint of his minimum and maximum plus 1.
        // Example: min 1 and max 3 give 3. Masters beyond L count the whole suit.
        for (int k = 1; k <= 3; ++k) L = std::max(L, (g.nbmaxcoul(o, c, k) + g.nbmincoul(o, c, k)) / 2 + 1);
        C += g.nbmcoul(o, c) > L ? g.nbacoul(o, c) : g.nbmcoul(o, c);
    }
    int L = 0;
    for (int k = 1; k <= 2; ++k) L = std::max(L, (g.NBMAX(o, k) + g.NBMIN(o, k)) / 2 + 1);
    // For trumps, only players 1 and 2 set L. Enough master trumps count all held trumps but one.
    C += g.NBMATOUT(o) >= L ? g.NBATOUT(o) - 1 : g.NBMATOUT(o);

    // A discard cannot be counted on from a player who trumps a suit the
    // observer still has to lose.
    auto coupeUneDeMesCouleurs = [&](int k) {
        for (int c = 1; c <= 4; ++c)
            if (g.nbacoul(o, c) > 0 && g.nbmcoul(o, c) < g.nbacoul(o, c) && g.ncmax(o, c, k) < 1) return true;
        return false;
    };
    // A follower counted for a discard who can trump a suit where the observer has losers drops
    // the discard points back to iptspli.
    if ((u == 1 || u == 3) && coupeUneDeMesCouleurs(1)) P = g.iptspli;
    if ((u == 2 || u == 3) && coupeUneDeMesCouleurs(2)) P = g.iptspli;
    if (g.NBMATOUT(o) < g.NBDATOUT(o) && u != 0) P = g.iptspli;
    if (g.IAT(o, 1) == 1 && g.NBDATOUT(o) > 0) P -= 2;

    const int R = g.nbreste(o, 0);
    bool r;
    // Example: P 2.5 with R 6 needs C at least 4, unless no trump is out. P of 4 or more needs C
    // exactly R-1 and P below dehors.
    if (P < 2)
        r = true;
    else if (P < 3)
        r = g.NBDATOUT(o) == 0 || C >= R - 2;
    else if (P < 4)
        r = C >= R - 1;
    else
        r = C == R - 1 && P < dehors;
    // With two trumps and no master trump, the result is true whatever P gives.
    if (g.NBATOUT(o) == 2 && g.NBMATOUT(o) == 0) r = true;
    return r;
}

} // namespace belvorix
