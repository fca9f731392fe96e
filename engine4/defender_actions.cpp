// The defenders' follow, ruff and single-rule plays. An action either
// replaces the card chosen (Remplace) or chooses only while none is chosen
// (ChoisitSiAucune); which one is part of each play's rule. A play that finds
// nothing leaves icartchoisie as it was.
#include <algorithm>

#include "engine4/defender.h"
#include "engine4/defender_detail.h"
#include "engine4/predicates.h"

namespace belvorix {

using namespace defense;

namespace {




// The suit of the trick, or the one a suit chooser recorded; a hand scan
// of suit 5 looks at the trumps and the Excuse.
int SuitDemandee(const GameState& g) { return g.icouldemandee >= 1 && g.icouldemandee <= 5 ? g.icouldemandee : 0; }

// Zero means a search found no card, and the current choice is then kept.
void RemplaceSiCarte(GameState& g, i16 carte)
{
    if (carte != 0) Remplace(g, carte);
}


// A plain card's rank in its suit.
int Rang(const GameState& g, i16 carte) { return carte - 14 * (g.tcouleur(carte) - 1); }

} // namespace

// ---- Follow and ruff ----

void HauteurFourniture4(GameState& g, const i16& mode)
{
    const int o = g.iobs, s = g.icouldemandee, t = T(g);
    if (!CouleurSimple(s)) return;
    const Main main = MainDuJoueur(g);
    // ipct for rank r of the suit. The code takes 1 as his card and values below 1 as a card still
    // out.
    auto lieu = [&](int r) { return g.ipct(o, s, r); };
    const int preneurHaut = g.npcmax(o, s, t);
    const int preneurLong = g.nbmaxcoul(o, s, t);

    const int H = defense::CodeHonneurs(g.ict, o, s, true);
    // The cards of his that beat anything the taker may hold in the suit.
    int A = 0;
    // Counts his cards ranked above the taker's highest possible card in the suit.
    for (int r = 1; r <= 14; ++r)
        if (g.ict(o, s, r) == 1 && r > preneurHaut) ++A;

    // D: how eager the defence is to win this suit's tricks now.
    int D = 0;
    // Only from level 3. vivantes counts other plain suits that have been led, that the taker may
    // still hold, and whose nct is under 14. A void taker gives 3; otherwise 0, 1 or 2, so three
    // live suits give 2.
    if (g.iniveau >= 3) {
        int vivantes = 0;
        for (int l = 1; l <= 4; ++l)
            if (l != s && (g.nbentamepreneur(o, l) > 0 || g.nbentamecoul(o, l) > 0) && g.nbmaxcoul(o, l, t) > 0 &&
                g.nct(o, l) < 14)
                ++vivantes;
        if (preneurLong == 0) {
            D = 3;
        } else {
            D = vivantes <= 1 ? 0 : vivantes == 2 ? 1 : 2;
            const bool unPartenaireAtout = (NBMAX(g, P1(g)) > 0) != (NBMAX(g, P2(g)) > 0);
            // One more when he has no trumps, NBMAX is positive for exactly one partner and for
            // the taker, and 22 - NAT(o) reaches half the taker's remaining cards.
            if (g.NBATOUT(o) == 0 && unPartenaireAtout && NBMAX(g, t) > 0 &&
                22 - g.NAT(o) >= ParJoueur(g.nbreste, o, t) / 2)
                ++D;
            if (D == 1 && A == 0) D = 2;
            if (g.nbentamepreneur(o, s) > 1 && D == 2 && g.nbmcoul(o, s) > 0) D = 1;
        }
    }
    // Forces 2 when the taker's highest possible card is below 11, he holds two or more winners
    // and H is positive.
    if (preneurHaut < 11 && A > 1 && H > 0) D = 2;
    // A D of 1 drops to 0 when NBMAX for the taker is below 1.
    if (NBMAX(g, t) < 1 && D == 1) D = 0;

    // Over the taker's winning card, only cards that beat it count.
    const int R = g.ijmaitre == g.ipreneur && (mode == 1 || g.iptspli > 2 || H > 1) ? g.irangmaitre - 1 : -1;
    const Genre qualifiantes = DeCouleurAuDessus(s, std::max(R, 0));

    // The honour plays run only when npcmax(o, s, 0) is over 10.
    if (g.npcmax(o, s, 0) > 10) {
        if (A > preneurLong || g.iniveau == 1) {
            RemplaceSiCarte(g, main.PlusHaute(DeCouleur(s)));
        } else if (g.nbsurcoul(o, s) > preneurLong) {
            // Plays the preneurLong-th qualifying card from the bottom; with a taker length of 2,
            // his second-lowest.
            RemplaceSiCarte(g, main.NiemeDepuisBas(preneurLong, qualifiantes));
        } else if (g.nbentamecoul(o, s) == 1 && g.icontrat < GardeSans && D < 2) {
            if (H == 111 || H == 11 || H == 110 || (D > 0 && A > 1))
                RemplaceSiCarte(g, main.PlusHaute(qualifiantes));
            else
                RemplaceSiCarte(g, main.PlusBasse(qualifiantes));
        } else {
            // An honour with no card out between it and his next lower card.
            for (int r = 14; r >= 11; --r) {
                // B counts cards out below r before his next card, and K becomes 1 if he reaches
                // one. Holding 13 and 11 with the 12 out gives B 1 and K 1.
                if (lieu(r) != 1) continue;
                int B = 0, K = 0;
                for (int j = r - 1; j >= 1; --j) {
                    if (lieu(j) == 1) {
                        K = 1;
                        break;
                    }
                    if (lieu(j) < 1) ++B;
                }
                const bool partenairesSuivent = maxcoul(g, P1(g), s) > 0 && maxcoul(g, P2(g), s) > 0;
                if ((g.nbentamecoul(o, s) > 1 && D > 0 && B == K && partenairesSuivent) ||
                    (B == 0 && r > g.irangmaitre)) {
                    Remplace(g, static_cast<i16>(CodeCarte(s, r)));
                    return;
                }
            }
        }
    }

    if (AucuneChoisie(g) && g.icoulmaitre != Atout) {
        // Pair each card out with his next higher card; a card of his left
        // unpaired above the winning rank wins whatever comes.
        int paire[15] = {};
        // Starts at the winning rank when it is above 10 and irelmaitre equals irelpreneur, else
        // at 1. Example: with 12 and 9 out and his 13 and 10, 9 pairs with 10 and 12 with 13,
        // leaving nothing.
        const int debut = g.irangmaitre > 10 && g.irelmaitre == g.irelpreneur ? g.irangmaitre : 1;
        for (int r = std::max(debut, 1); r <= 14; ++r) {
            if (lieu(r) >= 1) continue;
            for (int j = r + 1; j <= 14; ++j)
                if (lieu(j) == 1 && paire[j] == 0) {
                    paire[j] = r;
                    break;
                }
        }
        for (int j = std::max(g.irangmaitre + 1, 1); j <= 14; ++j)
            if (lieu(j) == 1 && paire[j] == 0) Remplace(g, static_cast<i16>(CodeCarte(s, j)));
    }
    // Lowest card beating the winner when mode 1 or the trick points make it worth taking.
    if (AucuneChoisie(g) && (mode == 1 || g.iptspli > 2) && g.irelmaitre == g.irelpreneur)
        ChoisitSiAucune(g, main.PlusBasse(DeCouleurAuDessus(s, g.irangmaitre)));
    // Every card he holds in the suit is above the taker's reach, so he plays the top.
    if (AucuneChoisie(g) && g.nbacoul(o, s) == A) ChoisitSiAucune(g, main.PlusHaute(DeCouleur(s)));
    ChoisitSiAucune(g, main.PlusBasse(DeCouleur(s)));

    // A card of the same worth in play terms: the highest of the unbroken
    // run above it, when that reaches the 10.
    const i16 c = g.icartchoisie;
    // Only a plain card of the led suit; codes from kExcuse up are left as chosen.
    if (c < 1 || c >= kExcuse || g.tcouleur(c) != s) return;
    const int r = Rang(g, c);
    if (r >= 14) return;
    int candidat = 0;
    // Climbs through his own cards until a rank still out stops it. Choosing 7 while holding 8, 9
    // and 10 with nothing out between swaps in the 10.
    for (int j = r + 1; j <= 14; ++j) {
        const i16 l = g.ict(o, s, j);
        if (l == 1)
            candidat = j;
        else if (l < 1)
            break;
    }
    if (candidat >= 10) Remplace(g, static_cast<i16>(CodeCarte(s, candidat)));
}

void FournitGagnanteSiPlusieurs4(GameState& g)
{
    const int s = SuitDemandee(g);
    if (s == 0) return;
    const Main main = MainDuJoueur(g);
    int battantes = 0;
    i16 plusBasseBattante = 0;
    for (int k = 1; k <= kCartesMain4; ++k) {
        const i16 c = main.Case(k);
        if (c <= 0 || g.tcouleur(c) != s) continue;
        // c - 14 * s + 14 is the card's rank. plusBasseBattante keeps the last beating card met in
        // slot order.
        if (c - 14 * s + 14 > g.irangmaitre) {
            ++battantes;
            plusBasseBattante = c;
        }
    }
    // With one card to win, keep it for later and play low.
    if (battantes >= 2)
        Remplace(g, plusBasseBattante);
    else if (battantes == 1)
        RemplaceSiCarte(g, main.PlusBasse(DeCouleur(s)));
}

void FournitSelonHonneurs4(GameState& g)
{
    const int o = g.iobs, s = g.icouldemandee;
    if (!CouleurSimple(s)) return;
    const int M = g.nbmcoul(o, s), N = g.nbacoul(o, s);
    const bool signalPartenaire = g.isignalcoul(o, s, P1(g)) == 1 || g.isignalcoul(o, s, P2(g)) == 1;
    int n;
    // n picks the card counted from the top. One trick gives the top, or the second when a partner
    // signalled, he holds the 12 or 11 and has 4+ cards. Five or more cards give the M-th. With
    // ioption2 set, the M-th comes only on P2's signal. Otherwise halfway: M = 3 gives 2.
    if (M == 1) {
        n = signalPartenaire && (g.ict(o, s, 12) == 1 || g.ict(o, s, 11) == 1) && N >= 4 ? 2 : 1;
    } else if (N >= 5) {
        n = M;
    } else if (g.ioption2 > 0) {
        n = g.isignalcoul(o, s, P2(g)) == 1 ? M : 1;
    } else {
        n = (M + 1) / 2;
    }
    RemplaceSiCarte(g, MainDuJoueur(g).NiemeDepuisHaut(n, DeCouleur(s)));
}

void CoupeConnaissance4(GameState& g)
{
    const int o = g.iobs;
    // The trump the petit's holder is thought to hold at most.
    int a = 0;
    // a takes NPAMAX of player k (1 or 2) when IPAT(o, 1) places the petit with him or he
    // announced it. Under ioption3 the announced level replaces it.
    for (int k = 1; k <= 2; ++k) {
        const bool annonce = g.IPETITANNONCE(o, k) == 1;
        if (g.IPAT(o, 1) == -k || annonce) {
            a = g.NPAMAX(o, k);
            if (annonce && g.ioption3 > 0) a = g.INIVPETITANNONCE(o, k);
        }
    }
    a = std::clamp(a, 0, 21);
    // Lowered to the highest rank at or below a whose IPAT is 0, or 0 when there is none.
    if (a >= 1) {
        int libre = 0;
        for (int t = a; t >= 1; --t)
            if (g.IPAT(o, t) == 0) {
                libre = t;
                break;
            }
        a = libre;
    }
    const Main main = MainDuJoueur(g);
    int borne = a;
    // When trumps decide the trick, his trump must also beat the winning rank.
    if (g.icouldemandee == Atout || g.icoulmaitre == Atout) borne = std::max<int>(a, g.irangmaitre);
    RemplaceSiCarte(g, main.PlusBasse(AtoutsAuDessus(std::clamp(borne, 0, 21))));
    if (!AucuneChoisie(g)) return;
    // Nothing over it: the highest card left. Without a holder in another
    // hand there is no bound to pass.
    const int lieu = g.IPAT(o, 1);
    // k is the holder's seat when IPAT(o, 1) is negative; when he holds it himself, k becomes -1
    // and seuil 0.
    const int k = lieu == 0 ? 0 : -lieu;
    const int seuil = k >= 0 && k <= 3 ? g.NPAMAX(o, k) : 0;
    ChoisitSiAucune(g, main.PlusHaute(CodesAuDessus(seuil)));
}

// ---- Single-rule plays ----

void JoueExcuseDefense4(GameState& g) { Remplace(g, kExcuse); }

void JouePetitDefense4(GameState& g) { Remplace(g, kPetit); }

void JoueVingtEtUn4(GameState& g) { Remplace(g, k21); }

void JoueHauteCouleur4(GameState& g)
{
    // SuitDemandee gives 0 outside 1..5, and then nothing is played.
    if (const int s = SuitDemandee(g)) RemplaceSiCarte(g, PlusHauteDe(g, s));
}

void JoueHauteDemandeeDefense4(GameState& g) { JoueHauteCouleur4(g); }

void JoueHauteCouleurMaitresse4(GameState& g)
{
    // Every suit with a trick replaces the last, so the highest-numbered one's top stays.
    for (int s = 1; s <= 4; ++s)
        if (g.nbmcoul(g.iobs, s) > 0) RemplaceSiCarte(g, PlusHauteDe(g, s));
}

void JoueAtoutHaut4(GameState& g)
{
    if (!AucuneChoisie(g)) return;
    const int o = g.iobs;
    i16 c = MainDuJoueur(g).PlusHaute(AtoutsAuDessus(1));
    // Falls back to the petit when no trump above it is found and IAT(o, 1) and IAT(o, 0) are both
    // 1.
    if (c == 0 && g.IAT(o, 1) == 1 && g.IAT(o, 0) == 1) c = kPetit;
    ChoisitSiAucune(g, c);
}

void JoueAtoutBasOuPetit4(GameState& g)
{
    if (!AucuneChoisie(g)) return;
    i16 c = MainDuJoueur(g).PlusBasse(AtoutsAuDessus(1));
    if (c == 0 && g.IAT(g.iobs, 1) == 1) c = kPetit;
    ChoisitSiAucune(g, c);
}

void JoueAtoutMilieuDefense4(GameState& g)
{
    // The (n / 2 + 1)-th card from the top; 7 trumps give the 4th.
    ChoisitSiAucune(g, MainDuJoueur(g).NiemeDepuisHaut(g.NBATOUT(g.iobs) / 2 + 1, CodesAuDessus(kExcuse - 1)));
}

void JoueBasHonneurDemandee4(GameState& g)
{
    const int s = g.icouldemandee;
    // Lowest card of rank 11 or more.
    if (CouleurSimple(s)) RemplaceSiCarte(g, MainDuJoueur(g).PlusBasse(DeCouleurAuDessus(s, 10)));
}

void FournitCarteVoisine4(GameState& g)
{
    const int s = SuitDemandee(g);
    if (s == 0) return;
    const Main main = MainDuJoueur(g);
    for (int k = 1; k <= kCartesMain4; ++k) {
        const i16 c = main.Case(k);
        // With nothing chosen, the first card of the suit in slot order is taken. Each card one
        // code below the current choice then replaces it, sliding down a touching run.
        if (c > 0 && g.tcouleur(c) == s && (g.icartchoisie == 0 || g.icartchoisie == c + 1)) Remplace(g, c);
    }
}

void EntameSingleton4(GameState& g)
{
    const int o = g.iobs;
    // Suits where he has one card and nct is 0.
    for (int s = 1; s <= 4; ++s)
        if (g.nbacoul(o, s) == 1 && g.nct(o, s) == 0) RemplaceSiCarte(g, PlusHauteDe(g, s));
}

void FournitSelonMaitres4(GameState& g)
{
    const int s = SuitDemandee(g);
    if (s == 0) return;
    if (ParCouleur(g.nbmcoul, g.iobs, s) < 2)
        RemplaceSiCarte(g, PlusBasseDe(g, s));
    else
        RemplaceSiCarte(g, PlusHauteDe(g, s));
}

void CoupeJusteDefense4(GameState& g)
{
    // Lowest code above 56 + irangmaitre, clamped to the code range.
    ChoisitSiAucune(g, MainDuJoueur(g).PlusBasse(CodesAuDessus(std::clamp(56 + g.irangmaitre, 0, 78))));
}

void FournitGagnanteDefense4(GameState& g)
{
    const int o = g.iobs, s = g.icouldemandee;
    if (!CouleurSimple(s)) return;
    const int m = g.nbmcoul(o, s);
    if (m <= 0) return;
    const Main main = MainDuJoueur(g);
    const Genre battantes = DeCouleurAuDessus(s, std::max<int>(g.irangmaitre, 0));
    // His trick count, capped by how many cards beat the winner, picks from the top: 2 tricks and
    // 3 beating cards play the second highest.
    const int n = std::min(m, main.Compte(battantes));
    if (n > 0) Remplace(g, main.NiemeDepuisHaut(n, battantes));
}

void JouePetiteDemandee4(GameState& g)
{
    if (const int s = SuitDemandee(g)) ChoisitSiAucune(g, MainDuJoueur(g).PlusHaute(DeCouleur(s).Sous(1)));
}

void JouePetiteDemandeeOuHaute4(GameState& g)
{
    const int s = SuitDemandee(g);
    if (s == 0) return;
    if (const i16 c = MainDuJoueur(g).PlusHaute(DeCouleur(s).Sous(1)))
        Remplace(g, c);
    else
        JoueHauteDemandeeDefense4(g);
}

void EntameRoiSecond4(GameState& g)
{
    const int o = g.iobs;
    const Main main = MainDuJoueur(g);
    bool roi = false;
    // Rank 14 of suit s has code 14 * s; each doubleton holding it replaces, so the last such suit
    // wins.
    for (int s = 1; s <= 4; ++s)
        if (g.nbacoul(o, s) == 2 && main.Tient(static_cast<i16>(14 * s))) {
            Remplace(g, static_cast<i16>(14 * s));
            roi = true;
        }
    if (roi) return;
    // Otherwise the cheapest card of the doubletons.
    float seuil = 5;
    for (int s = 1; s <= 4; ++s) {
        if (g.nbacoul(o, s) != 2) continue;
        for (int k = kCartesMain4; k >= 1; --k) {
            const i16 c = main.Case(k);
            if (c > 0 && g.tcouleur(c) == s && c < kExcuse && g.ptcarte(c) < seuil) {
                Remplace(g, c);
                seuil = g.ptcarte(c);
            }
        }
    }
}

void EntameAtoutParite4(GameState& g)
{
    if (!AucuneChoisie(g)) return;
    const Main main = MainDuJoueur(g);
    // Codes above the petit: an odd code is an even trump.
    const int parite = g.NBATOUT(g.iobs) < 7 ? 1 : 0;
    for (int k = kCartesMain4; k >= 1 && AucuneChoisie(g); --k) {
        const i16 c = main.Case(k);
        if (c > kPetit && c % 2 == parite) ChoisitSiAucune(g, c);
    }
    // No match: his lowest trump above the petit.
    ChoisitSiAucune(g, main.PlusBasse(AtoutsAuDessus(1)));
}

void EntameCoupePreneur4(GameState& g)
{
    const int o = g.iobs, t = T(g);
    const int lieu = g.IPAT(o, 1);
    for (int s = 1; s <= 4; ++s) {
        if (g.nbacoul(o, s) <= 0 || g.nbmaxcoul(o, s, t) >= 1) continue;
        // A suit the taker is void in qualifies when the petit's holder (negative IPAT) follows
        // it. When IPAT(o, 1) is not negative, both partners must follow.
        const bool suivent = lieu < 0 ? maxcoul(g, -lieu, s) > 0 : maxcoul(g, P1(g), s) > 0 && maxcoul(g, P2(g), s) > 0;
        if (suivent) RemplaceSiCarte(g, PlusBasseDe(g, s));
    }
}

void EntamePourCoupePartenaire4(GameState& g, const i16&)
{
    const int o = g.iobs, t = T(g), p1 = P1(g), p2 = P2(g);
    for (int s = 1; s <= 4; ++s) {
        if (g.nbacoul(o, s) <= 0 || g.ncmin(o, s, 0) >= 12 || g.nbmaxcoul(o, s, t) >= 1) continue;
        bool choisie = false, haute = false;
        // A partner void in the suit with NBMAX positive qualifies it; P2 is weighed only when
        // P1's lowest possible card is below 12 or P1 is void, and his choice of height overrides
        // P1's.
        if (g.nbmaxcoul(o, s, p1) < 1 && NBMAX(g, p1) > 0) {
            choisie = true;
            haute = NPAMAX(g, t) < NPAMAX(g, p1);
        }
        if (g.nbmaxcoul(o, s, p2) < 1 && NBMAX(g, p2) > 0 &&
            (g.npcmin(o, s, p1) < 12 || g.nbmaxcoul(o, s, p1) < 1)) {
            choisie = true;
            haute = NPAMAX(g, t) < NPAMAX(g, p2);
        }
        // High when the partner overtrumps the taker anyway.
        if (choisie) RemplaceSiCarte(g, haute ? PlusHauteDe(g, s) : PlusBasseDe(g, s));
    }
}

void EntameChoixCouleur4(GameState& g)
{
    const int o = g.iobs, t = T(g);
    // Each rule acts only while nothing is chosen, and within a rule the last qualifying suit
    // wins.
    auto regle = [&](auto qualifie, auto carteDe) {
        if (!AucuneChoisie(g)) return;
        for (int s = 1; s <= 4; ++s)
            if (qualifie(s)) RemplaceSiCarte(g, carteDe(s));
    };
    auto coupe = [&](int p, int s) { return g.nbmaxcoul(o, s, p) < 1 && NBMIN(g, p) > 0; };
    // Rule order: a suit without tricks that the taker may hold and a partner may ruff goes low,
    // then any trick suit goes high, then any suit goes low.
    regle(
        [&](int s) {
            return g.nbacoul(o, s) > 0 && g.nbmcoul(o, s) == 0 && g.nbmaxcoul(o, s, t) > 0 &&
                   (coupe(P2(g), s) || coupe(P1(g), s));
        },
        [&](int s) { return PlusBasseDe(g, s); });
    regle([&](int s) { return g.nbmcoul(o, s) > 0; }, [&](int s) { return PlusHauteDe(g, s); });
    regle([&](int s) { return g.nbacoul(o, s) > 0; }, [&](int s) { return PlusBasseDe(g, s); });
}

void EntameCouleurPoints4(GameState& g)
{
    const int o = g.iobs, t = T(g);
    // The points the defence may gather in suit s: his own top card, and
    // what each partner follows with or throws on it.
    auto valeur = [&](int s) {
        float v = PointsRang(g, s, g.ncmax(o, s, 0));
        for (int f : {P1(g), P2(g)}) {
            if (g.nbmaxcoul(o, s, f) > 0) {
                v += PointsRang(g, s, g.ncmax(o, s, f));
            } else if (NBMAX(g, f) < 1) {
                float mieux = 0;
                for (int l = 1; l <= 4; ++l)
                    if (g.nbmaxcoul(o, l, f) > 0) mieux = std::max(mieux, PointsRang(g, l, g.ncmax(o, l, f)));
                v += mieux;
            }
        }
        return v;
    };
    // Picks the greatest value, first among suits the taker is void in. Ties keep the lower suit,
    // and a zero value is never picked.
    auto choisit = [&](bool preneurVideSeulement) {
        int choisie = 0;
        float meilleure = 0;
        for (int s = 1; s <= 4; ++s) {
            if (g.nbacoul(o, s) <= 0) continue;
            if (preneurVideSeulement && g.nbmaxcoul(o, s, t) >= 1) continue;
            const float v = valeur(s);
            if (v > meilleure) {
                meilleure = v;
                choisie = s;
            }
        }
        return choisie;
    };
    int s = choisit(true);
    if (s == 0) s = choisit(false);
    if (s == 0) return;
    const i16 haute = PlusHauteDe(g, s);
    // A top card worth at most 1 point gives way to the lowest.
    RemplaceSiCarte(g, haute != 0 && g.ptcarte(haute) <= 1 ? PlusBasseDe(g, s) : haute);
}

void EntamePetite4(GameState& g)
{
    const int o = g.iobs, t = T(g);
    auto pcmax = [&](int p, int s) { return g.npcmax(o, s, p); };
    // The taker is not the one holding the suit's top.
    auto N = [&](int s) {
        return !(pcmax(t, s) > pcmax(P2(g), s)) || !(pcmax(t, s) > pcmax(P1(g), s)) || pcmax(t, s) < pcmax(0, s);
    };
    auto preneur = [&](int s) { return g.nbmaxcoul(o, s, t) > 0; };
    auto partenaires = [&](int s) { return g.nbmaxcoul(o, s, P1(g)) > 0 && g.nbmaxcoul(o, s, P2(g)) > 0; };
    // Rules run from most to least specific; suits need 1 to 13 of his cards.
    auto passe = [&](auto qualifie, auto carteDe) {
        if (!AucuneChoisie(g)) return;
        for (int s = 1; s <= 4; ++s)
            if (g.nbacoul(o, s) > 0 && g.nbacoul(o, s) < 14 && qualifie(s)) RemplaceSiCarte(g, carteDe(s));
    };
    auto basse = [&](int s) { return PlusBasseDe(g, s); };
    auto haute = [&](int s) { return PlusHauteDe(g, s); };
    passe(
        [&](int s) {
            return preneur(s) && g.nbentamecoul(o, s) > 0 && g.nbentamepreneur(o, s) == 0 && N(s) && partenaires(s);
        },
        basse);
    passe([&](int s) { return g.nbentamecoul(o, s) == 0 && preneur(s) && N(s) && partenaires(s); }, basse);
    passe([&](int s) { return g.nbentamecoul(o, s) == 0 && preneur(s) && N(s); }, basse);
    // Fourth rule: suits the taker holds, low without a trick, high with one; fifth: any suit, the
    // other way round.
    passe(preneur, [&](int s) { return g.nbmcoul(o, s) == 0 ? basse(s) : haute(s); });
    passe([](int) { return true; }, [&](int s) { return g.nbmcoul(o, s) == 0 ? haute(s) : basse(s); });
}

void FournitMoyenneOuBasse4(GameState& g)
{
    const int o = g.iobs, s = g.icouldemandee, t = T(g);
    if (!CouleurSimple(s)) return;
    const Main main = MainDuJoueur(g);
    // A long suit here means all his cards are in it or over 3 of them, ncouldessus is under 3 and
    // nbsurcoul is positive.
    const bool longueSure = (g.nbacoul(o, s) == g.nbreste(o, 0) || g.nbacoul(o, s) > 3) && g.ncouldessus(o, s) < 3 &&
                            g.nbsurcoul(o, s) > 0;
    const bool preneurVide = g.nbmaxcoul(o, s, t) < 1;
    const i16 basse = main.PlusBasse(DeCouleur(s));
    // Only the option pairs 1-1 and 2-2 on the suit's first lead shape the play; every other case
    // ends at the lowest card.
    if (g.ioption1 == 1 && g.ioption2 == 1 && g.nbentamecoul(o, s) == 1) {
        if (preneurVide || longueSure) {
            RemplaceSiCarte(g, basse);
        } else {
            // A middle card, 6 to 10, to tell the partners about the suit.
            Genre moyenne = DeCouleurAuDessus(s, 5);
            moyenne.codeMax = static_cast<i16>(CodeCarte(s, 10));
            i16 c = main.PlusBasse(moyenne);
            if (c == 0) c = main.PlusHaute(DeCouleur(s).Sous(1));
            RemplaceSiCarte(g, c);
        }
    } else if (g.ioption1 == 2 && g.ioption2 == 2 && g.nbentamecoul(o, s) == 1 && g.nbentamepreneur(o, s) == 1) {
        if (preneurVide)
            RemplaceSiCarte(g, g.nbacoul(o, s) == 2 ? main.PlusHaute(DeCouleur(s)) : basse);
        else if (longueSure)
            RemplaceSiCarte(g, main.PlusHaute(DeCouleur(s).Sous(1)));
        else
            RemplaceSiCarte(g, basse);
    }
    // Nothing chosen yet: his lowest card of the suit.
    ChoisitSiAucune(g, basse);
}

void SurcoupeConnaissance4(GameState& g)
{
    if (!AucuneChoisie(g)) return;
    const int o = g.iobs, t = T(g);
    const Main main = MainDuJoueur(g);
    // Scans trumps 21 down to 2, counting his own and unplaced ones the taker is excluded from as
    // sur, and others as danger. Trump i (code 57 + i) is played once sur exceeds danger and i
    // beats the winner. Example: 21 unplaced and open to the taker, then his 20 and 19: sur
    // reaches 2 at 19 against danger 1, so 19 is played.
    if (g.nbsuratout(o) >= 2) {
        int sur = 0, danger = 0;
        for (int i = 21; i >= 2 && AucuneChoisie(g); --i) {
            const i16 lieu = g.IPAT(o, i);
            if (lieu == 1) {
                ++sur;
                if (danger < sur && i > g.irangmaitre) ChoisitSiAucune(g, static_cast<i16>(57 + i));
            } else if (lieu == 0) {
                if (Exclu(g.IPNAT(o, i), t))
                    ++sur;
                else
                    ++danger;
            } else if (lieu == -t) {
                ++danger;
            }
        }
    }
    if (!AucuneChoisie(g)) return;
    const Genre dessus = CodesAuDessus(std::clamp(56 + g.irangmaitre, 0, 78));
    const int moitie = g.NBATOUT(o) / 2;
    // The first trump over the petit, counted from the top, whose count
    // reaches half his trumps and which passes `genre`.
    auto parMoitie = [&](const Genre& genre) -> i16 {
        int n = 0;
        for (int k = 1; k <= kCartesMain4; ++k) {
            const i16 c = main.Case(k);
            if (c <= kPetit) continue;
            ++n;
            if (n >= moitie && main.EstDuGenre(c, genre)) return c;
        }
        return 0;
    };
    // When t is 1 and iposition is 2, the top trump over the winner is played if NBMAX(2) is below
    // NBMAX(1), else the halfway one; other positions play the top. When t is 2, the halfway card
    // is played if NBMAX(1) is below 1, else the lowest trump over the petit.
    if (t == 1) {
        if (g.iposition == 2) {
            if (NBMAX(g, 2) < NBMAX(g, 1))
                ChoisitSiAucune(g, main.PlusHaute(dessus));
            else
                ChoisitSiAucune(g, parMoitie(dessus));
        } else {
            ChoisitSiAucune(g, main.PlusHaute(dessus));
        }
    } else if (t == 2) {
        if (NBMAX(g, 1) < 1)
            ChoisitSiAucune(g, parMoitie(Toutes()));
        else
            ChoisitSiAucune(g, main.PlusBasse(AtoutsAuDessus(1)));
    }
    // Fallback: his lowest trump above the winning rank.
    ChoisitSiAucune(g, main.PlusBasse(dessus));
}

void FournitBasseGagnante4(GameState& g)
{
    if (!AucuneChoisie(g)) return;
    const int o = g.iobs, s = g.icouldemandee;
    if (!CouleurSimple(s)) return;
    const i16 c = MainDuJoueur(g).PlusBasse(DeCouleurAuDessus(s, std::max<int>(g.irangmaitre, 0)));
    if (c == 0) return;
    ChoisitSiAucune(g, c);
    // Up to the highest card of his that is worth the same in this suit.
    for (int r = Rang(g, c) + 1; r <= 14; ++r) {
        // Stops at the first rank still out; values above 1 are passed over.
        const i16 l = g.ipct(o, s, r);
        if (l == 1)
            Remplace(g, static_cast<i16>(CodeCarte(s, r)));
        else if (l < 1)
            break;
    }
}

} // namespace belvorix
