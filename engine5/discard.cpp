// A seat that can neither follow nor trump: load the trick for its camp, or
// throw its least useful card.
#include "engine5/trees.h"
#include "engines/hand_scan.h"

namespace belvorix {

namespace {

// The suits as a discard reads them against the camp slots.
struct Vue {
    const GameState& g;
    Camps5 camps;
    int o;

    // Takes the observer from iobs and works out the camp slots once, so every query below reads
    // counters for that observer and a suit t against the same slots.
    explicit Vue(const GameState& etat) : g(etat), camps(CampsDuJoueur5(etat)), o(etat.iobs) {}

    bool Tenue(int t) const { return g.nbacoul(o, t) > 0; }
    int Long(int t) const { return g.nbacoul(o, t); }
    int Maitres(int t) const { return g.nbmcoul(o, t); }
    int Surs(int t) const { return g.nbsurcoul(o, t); }
    int Dessus(int t) const { return g.ncouldessus(o, t); }
    int Entames(int t) const { return g.nbentamecoul(o, t); }
    int EntamesPreneur(int t) const { return g.nbentamepreneur(o, t); }
    int HautPropre(int t) const { return g.npcmax(o, t, 0); }

    // True only when nbmaxcoul is zero for every adversary slot; a seat that fills several slots
    // is simply checked again.
    bool TousAdversairesVides(int t) const
    {
        for (int a : camps.adversaires)
            if (g.nbmaxcoul(o, t, a) != 0) return false;
        return true;
    }
    // True as soon as any adversary slot shows below one in suit t.
    bool UnAdversaireVide(int t) const
    {
        for (int a : camps.adversaires)
            if (g.nbmaxcoul(o, t, a) < 1) return true;
        return false;
    }
    bool AdversairePeutTenir(int t) const { return !TousAdversairesVides(t); }
    // Every ally slot must reach minimum; when the allies are {0, 0, 0}, the test reads slot 0
    // three times.
    bool AlliesPeuventTenir(int t, int minimum) const
    {
        for (int a : camps.allies)
            if (g.nbmaxcoul(o, t, a) < minimum) return false;
        return true;
    }
};

i16 Basse(const Main& main, int t) { return main.PlusBasse(DeCouleur(t)); }
i16 BasseFaible(const Main& main, int t) { return main.PlusBasse(DeCouleur(t).Sous(1)); }
i16 HauteFaible(const Main& main, int t) { return main.PlusHaute(DeCouleur(t).Sous(1)); }
i16 Haute(const Main& main, int t) { return main.PlusHaute(DeCouleur(t)); }

} // namespace

// Fills three ally slots and four adversary slots with relative seats, repeating a seat when a
// camp has fewer members, so loops over the slots need no count.
Camps5 CampsDuJoueur5(const GameState& g)
{
    const int o = g.iobs;
    const int P = g.iappelesuppose(o);
    const int rT = g.irelpreneur, rA = g.irelappele(o);
    const int p1 = g.irelpart1, p2 = g.irelpart2, p3 = g.irelpart3;
    Camps5 c;
    if (g.ijoueur == g.ipreneur) {
        // A taker with no supposed partner, or one who called his own king, has all four other
        // seats against him and no ally.
        if (P <= 0 || P == g.ipreneur) {
            c.allies = {0, 0, 0};
            c.adversaires = {1, 2, 3, 4};
        } else {
            int autres[3] = {}, n = 0;
            // Collects every relative seat 1..4 except the partner's; n < 3 keeps autres in
            // bounds. Example: rA = 2 gives autres {1, 3, 4} and adversaries {1, 3, 4, 4}.
            for (int p = 1; p <= 4; ++p)
                if (p != rA && n < 3) autres[n++] = p;
            c.allies = {rA, rA, rA};
            c.adversaires = {autres[0], autres[1], autres[2], autres[2]};
        }
    } else if (g.ijoueur == P) {
        // The partner's slots name his second fellow seat three times and
        // never the third.
        c.allies = {rT, rT, rT};
        c.adversaires = {p1, p2, p2, p2};
    } else if (P > 0) {
        c.allies = {p1, p2, p2};
        c.adversaires = {rT, rA, rA, rA};
    } else {
        // With no partner supposed, the three other seats are allies and the taker fills every
        // adversary slot.
        c.allies = {p1, p2, p3};
        c.adversaires = {rT, rT, rT, rT};
    }
    return c;
}

void Charge5(GameState& g)
{
    const Vue v(g);
    const int o = v.o;
    const Main main = MainDuJoueur(g);

    // The face card of most points among the qualifying suits.
    float meilleur = 0.5f;
    // Each pass stops at once if a card is already chosen. Within a pass meilleur only rises and
    // the test is strict, so among equal cards the first one met, scanning from the last slot, is
    // kept. A later suit must also beat every earlier suit's points. Starting at 0.5, a card with
    // no more than 0.5 points is never taken.
    auto figures = [&](auto qualifie) {
        if (!AucuneChoisie(g)) return;
        for (int t = 1; t <= 4; ++t) {
            if (!qualifie(t)) continue;
            for (int k = g.ncartes; k >= 1; --k) {
                const i16 c = main.Case(k);
                if (c >= 1 && c <= 56 && g.tcouleur(c) == t && g.ptcarte(c) > meilleur) {
                    meilleur = g.ptcarte(c);
                    Remplace(g, c);
                }
            }
        }
    };
    figures([&](int t) {
        return v.TousAdversairesVides(t) && v.Tenue(t) && g.nbdcoul(o, t) > 0 && g.ncmin(o, t, 0) > 10;
    });
    figures([&](int t) { return v.TousAdversairesVides(t) && v.Tenue(t); });
    figures([&](int t) { return v.Maitres(t) > 1 && v.Tenue(t) && v.Entames(t) == 0; });

    // The highest card of the last qualifying suit.
    auto hautes = [&](auto qualifie) {
        if (!AucuneChoisie(g)) return;
        for (int t = 1; t <= 4; ++t)
            if (qualifie(t) && Haute(main, t) != 0) Remplace(g, Haute(main, t));
    };
    auto sansMaitre = [&](int t) { return v.Maitres(t) == 0 && v.Tenue(t); };
    hautes([&](int t) { return sansMaitre(t) && v.Surs(t) == 0 && v.HautPropre(t) > 10; });
    hautes([&](int t) { return sansMaitre(t) && v.HautPropre(t) > 10 && v.Dessus(t) > 2; });
    hautes([&](int t) { return sansMaitre(t) && v.Surs(t) >= 1 && v.Dessus(t) < v.Long(t); });
    hautes([&](int t) { return sansMaitre(t) && v.Surs(t) >= 2 && v.HautPropre(t) > 10; });
    hautes([&](int t) { return v.Tenue(t) && v.Maitres(t) >= 2 && v.HautPropre(t) > 10; });
    // The suit must also have Dessus equal to its length, and that length must equal nbreste(o,
    // 0).
    hautes([&](int t) {
        return sansMaitre(t) && v.Surs(t) >= 1 && v.HautPropre(t) > 10 && v.Dessus(t) == v.Long(t) &&
               v.Long(t) == g.nbreste(o, 0);
    });

    // Late in the deal, with an opponent who may still hold several trumps.
    bool atoutsAdverses = false;
    // An adversary counts when his NBMAX exceeds half the tricks left before 16. At ipli 12 that
    // is (16 - 12) / 2 = 2, so more than 2.
    for (int a : v.camps.adversaires)
        if (g.NBMAX(o, a) > (16 - g.ipli) / 2) atoutsAdverses = true;
    if (AucuneChoisie(g) && g.ipli > 10 && atoutsAdverses) {
        // h counts three kinds of suit: each suit the taker has led, each suit led by others where
        // every adversary's ncmax is at least 1, and each unled suit where ict for rank 14 equals
        // -a for some adversary a.
        int h = 0;
        for (int t = 1; t <= 4; ++t) {
            if (v.EntamesPreneur(t) > 0) {
                ++h;
            } else if (v.Entames(t) > 0) {
                bool tous = true;
                for (int a : v.camps.adversaires)
                    if (g.ncmax(o, t, a) < 1) tous = false;
                h += tous;
            } else {
                bool roi = false;
                for (int a : v.camps.adversaires)
                    if (g.ict(o, t, 14) == -a) roi = true;
                h += roi;
            }
        }
        for (int t = 1; t <= 4; ++t) {
            if (v.Maitres(t) <= 0 || v.HautPropre(t) <= 10) continue;
            i16 c = 0;
            if (v.Entames(t) == 0) {
                // With h at most 1, takes the first rank from 13 down to 11 that the hand holds;
                // otherwise takes the suit's highest card.
                if (h <= 1) {
                    for (int r = 13; r >= 11 && c == 0; --r)
                        if (main.Tient(static_cast<i16>(CodeCarte(t, r)))) c = static_cast<i16>(CodeCarte(t, r));
                } else {
                    c = Haute(main, t);
                }
            } else if (v.EntamesPreneur(t) == 0) {
                // In a suit led only by others, the high card goes when h > 2, or when there are
                // at least two Surs and every ally slot shows at least one.
                if (h > 2 || (v.Surs(t) >= 2 && v.AlliesPeuventTenir(t, 1))) c = Haute(main, t);
            }
            // Each suit that yields a card replaces the previous pick, so the last such suit wins.
            if (c != 0) Remplace(g, c);
        }
    }

    // Trumps everywhere, or too few cards left to wait: give the most now.
    int m = 0;
    bool queDesAtouts = false;
    for (int p = 1; p <= 4; ++p) {
        if (g.NBMAX(o, p) > 0) ++m;
        if (g.NBMIN(o, p) == g.nbreste(o, p)) queDesAtouts = true;
    }
    // Ceiling of (22 - NAT) shared over the m seats counted. Example: NAT 14 and m 3 give (8 + 2)
    // / 3 = 3; m 0 gives 0.
    const int part = m == 0 ? 0 : (22 - g.NAT(o) + m - 1) / m;
    // This block does not check AucuneChoisie, so it overrides any earlier pick. The Excuse is
    // never taken, and on a tie in points the earlier slot is kept.
    if (queDesAtouts || part >= g.nbreste(o, 0) - 1) {
        i16 c = 0;
        for (int k = 1; k <= g.ncartes; ++k) {
            const i16 x = main.Case(k);
            if (x > 0 && x != kExcuse && (c == 0 || g.ptcarte(x) > g.ptcarte(c))) c = x;
        }
        if (c != 0) Remplace(g, c);
    }

    // Nothing loaded yet: fall back to the low discard.
    if (AucuneChoisie(g)) DefausseBasse5(g);
}

void DefausseBasse5(GameState& g)
{
    const Vue v(g);
    const int o = v.o;
    const Main main = MainDuJoueur(g);

    // A rule looks at the suits in order, each qualifying suit with the card
    // wanted replacing the choice; it runs only while nothing is chosen.
    auto regle = [&](auto qualifie, auto carte) {
        if (!AucuneChoisie(g)) return;
        for (int t = 1; t <= 4; ++t) {
            if (!qualifie(t)) continue;
            // A 0 from carte leaves the choice as it stands, so the last qualifying suit that
            // yields a card wins.
            const i16 c = carte(t);
            if (c != 0) Remplace(g, c);
        }
    };
    auto basseFaible = [&](int t) { return BasseFaible(main, t); };
    auto basse = [&](int t) { return Basse(main, t); };
    // The card of fewest points, the later of equal ones, over the suits.
    float minimum = 5;
    // minimum carries across calls and the test is <=, so the later of equal cards wins. Only
    // cards worth at most 5 points qualify until minimum is reset.
    auto moinsChere = [&](int t) {
        i16 choisie = 0;
        for (int k = 1; k <= g.ncartes; ++k) {
            const i16 c = main.Case(k);
            if (c >= 1 && c <= 56 && g.tcouleur(c) == t && g.ptcarte(c) <= minimum) {
                minimum = g.ptcarte(c);
                choisie = c;
            }
        }
        return choisie;
    };
    auto peut = [&](int t) { return v.AdversairePeutTenir(t) && v.Tenue(t); };

    int longueur = 4;
    // longueur rises with each accepted suit, so a suit qualifies only when it is longer than 4
    // and longer than any earlier accepted suit. With lengths 5, 7 and 6 in suits 1 to 3, suits 1
    // and 2 qualify and suit 2's card stands.
    regle([&](int t) {
              if (!(v.Long(t) > longueur && v.Maitres(t) >= 1 && v.Entames(t) == 0 && g.nbjouecoul(o, t) == 0))
                  return false;
              longueur = v.Long(t);
              return true;
          },
          basseFaible);
    if (AucuneChoisie(g)) {
        // The reset to 0 also drops a card that an earlier suit of this loop chose.
        for (int t = 1; t <= 4; ++t) {
            if (!(v.Long(t) > 4 && v.Entames(t) == 0 && (v.Dessus(t) == 1 || v.Dessus(t) == 2) && g.nct(o, t) == 0))
                continue;
            const i16 c = BasseFaible(main, t);
            if (c != 0) Remplace(g, c);
            // Fewer than two low cards to spare: nothing from this rule.
            if (main.Compte(DeCouleur(t).Sous(1)) < 2) g.icartchoisie = 0;
        }
    }
    regle([&](int t) { return v.Maitres(t) == 0 && v.Surs(t) == 0 && g.ncmax(o, t, 0) < 11; }, basse);
    regle([&](int t) { return v.TousAdversairesVides(t) && v.Tenue(t) && v.HautPropre(t) < 11; }, basseFaible);
    regle([&](int t) {
              if (!(peut(t) && v.Maitres(t) > 0)) return false;
              for (int a : v.camps.adversaires)
                  if (g.nbmaxcoul(o, t, a) >= v.Maitres(t)) return false;
              return true;
          },
          basseFaible);
    regle([&](int t) {
              return v.TousAdversairesVides(t) && v.Tenue(t) && g.ncmin(o, t, 0) < 11 && g.nbdcoul(o, t) < 2;
          },
          basseFaible);
    regle([&](int t) { return peut(t) && v.Surs(t) == 0 && v.Entames(t) > 0; }, basseFaible);
    regle([&](int t) { return peut(t) && v.Long(t) < v.Dessus(t); }, basseFaible);
    regle([&](int t) {
              return !(v.Maitres(t) > 0 && v.EntamesPreneur(t) > 0) && v.Tenue(t) &&
                     g.nbmaxcoul(o, t, g.irelpreneur) > 0 &&
                     (v.Surs(t) == 0 || v.Dessus(t) < v.Long(t));
          },
          basseFaible);
    // Here the card is the highest from DeCouleur(t).Sous(1), not a low one.
    regle([&](int t) { return peut(t) && v.Maitres(t) == 0 && v.Dessus(t) >= 4; },
          [&](int t) { return HauteFaible(main, t); });
    regle([&](int t) { return v.EntamesPreneur(t) == 0 && peut(t) && v.Maitres(t) > 0; }, basseFaible);
    longueur = 0;
    regle([&](int t) {
              if (!(v.UnAdversaireVide(t) && v.Long(t) > longueur)) return false;
              longueur = v.Long(t);
              return true;
          },
          basseFaible);
    longueur = 0;
    regle([&](int t) {
              if (!(v.AdversairePeutTenir(t) && v.Long(t) > longueur && v.Maitres(t) > 0 && v.Entames(t) == 0))
                  return false;
              // Rejects a suit of at most two cards that are all masters: length 2 with 2 masters
              // fails, while length 3 with 3 masters passes.
              if (!(v.Maitres(t) > 2 || v.Maitres(t) != v.Long(t))) return false;
              longueur = v.Long(t);
              return true;
          },
          basse);
    regle([&](int t) { return v.Entames(t) == 0 && peut(t) && v.Surs(t) > 0 && v.Dessus(t) < v.Long(t); }, basse);
    auto maitresMelees = [&](int t) { return peut(t) && v.Maitres(t) > 0 && v.Maitres(t) != v.Long(t); };
    // For the same suits, first tries a low card from Sous(1), then the suit's lowest card if that
    // found nothing.
    regle(maitresMelees, basseFaible);
    regle(maitresMelees, basse);
    longueur = 0;
    // >= lets a later suit of equal length through. Because moinsChere keeps a running minimum,
    // each later pick has no more points than the one before.
    regle([&](int t) {
              if (!(v.UnAdversaireVide(t) && v.Tenue(t) && v.Long(t) >= longueur)) return false;
              longueur = v.Long(t);
              return true;
          },
          moinsChere);
    regle([&](int t) { return v.Entames(t) == 0 && peut(t) && v.Maitres(t) > 1; }, basse);
    longueur = 0;
    regle([&](int t) {
              if (!(v.AdversairePeutTenir(t) && v.Long(t) > longueur && v.AlliesPeuventTenir(t, 1) && v.Surs(t) == 0))
                  return false;
              longueur = v.Long(t);
              return true;
          },
          basse);
    // Reads only the first two ally slots.
    auto alliePeut = [&](int t) {
        return g.nbmaxcoul(o, t, v.camps.allies[0]) >= 1 || g.nbmaxcoul(o, t, v.camps.allies[1]) >= 1;
    };
    longueur = 0;
    regle([&](int t) {
              if (!(alliePeut(t) && v.Long(t) > longueur && v.AdversairePeutTenir(t) && v.Surs(t) == 0)) return false;
              longueur = v.Long(t);
              return true;
          },
          basse);
    longueur = 0;
    regle([&](int t) {
              if (!(alliePeut(t) && v.Long(t) > longueur && v.AdversairePeutTenir(t))) return false;
              longueur = v.Long(t);
              return true;
          },
          basse);
    regle([&](int t) { return peut(t) && v.Surs(t) > 0 && v.Long(t) < v.Dessus(t); }, basse);
    // The last rule always finds a card while the hand holds a plain one.
    longueur = 0;
    // Reset so the last rule compares points afresh, while longueur still requires each accepted
    // suit to be longer than the one before.
    minimum = 5;
    regle([&](int t) {
              if (v.Long(t) <= longueur) return false;
              longueur = v.Long(t);
              return true;
          },
          moinsChere);
}

} // namespace belvorix
