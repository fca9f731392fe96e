/*
 * Turns a three-player hand into a bid and builds the taker's six-card discard. Enchere3 adds
 * points for oudlers, trump length and height, runs of high trumps, suit honours and lengths, and
 * in some cases voids and singletons, then the seat's boldness and level. It maps the total
 * through thresholds by oudler count to a contract, passing unless that beats the current contract
 * or a bold player can raise an equal one. Ecart3 merges hand and dog into tmainchien sorted high
 * to low, profiles each plain suit in the engine's Travail3 scratch and chooses how many voids to
 * aim at. Ecarteur then runs passes over the suits from shortest to longest, with looser fallbacks
 * when the discard is still short.
 */
#include <cstdlib>
#include <utility>

#include "engine3/engine3.h"
#include "state/cards.h"
#include "state/discard.h"

namespace belvorix {

namespace {

// The contract a hand of these points and oudlers is worth.
i16 ContratSelonPoints(int points, int bouts)
{
    // Lower bounds of prise, garde, garde sans and garde contre by oudlers.
    static constexpr int kSeuils[4][4] = {{55, 65, 75, 85}, {53, 60, 80, 90}, {51, 60, 77, 87}, {49, 56, 75, 85}};
    // Thresholds rise along each row, so the last one met gives contract k + 1; 62 points with one
    // oudler clear 53 and 60 but not 80, giving 2. bouts indexes the row, so it must be 0 to 3.
    i16 contrat = Passe;
    for (int k = 0; k < 4; ++k)
        if (points >= kSeuils[bouts][k]) contrat = static_cast<i16>(k + 1);
    return contrat;
}

} // namespace

void Enchere3(Moteur3& m, i16& nbouts, i16& points, i16& enchere, i16 mode)
{
    GameState& g = m.g;
    Tab<i16, 5>& nbcoulmain = m.ttravail3.nbcoulmain;
    // The counts live in the engine's scratch, so they are zeroed on each call.
    nbcoulmain.fill(0);
    const int j = g.ijoueur;
    // Played cards are stored negated: in play the whole hand is weighed.
    auto carte = [&](int slot) { return std::abs(g.tmains(j, slot)); };

    int pts = 0;
    int bouts = 0;
    bool petit = false;
    // The Excuse scores 8 and the 21 scores 10; the petit counts as an oudler but scores only
    // through the trump bonus below.
    for (int k = 1; k <= kCartesMain3; ++k) {
        const int c = carte(k);
        ++nbcoulmain(g.tcouleur(c));
        if (c == kExcuse) {
            pts += 8;
            ++bouts;
        } else if (c == kPetit) {
            ++bouts;
            petit = true;
        } else if (c == k21) {
            pts += 10;
            ++bouts;
        }
    }

    const int atouts = nbcoulmain(Atout);
    // Past four trumps each trump adds 2, and the petit adds 5, 7 or 9 for five, six or more; six
    // trumps with the petit give 12 + 7 = 19.
    if (atouts > 4) {
        pts += 2 * atouts;
        if (petit) pts += atouts == 5 ? 5 : atouts == 6 ? 7 : 9;
    }

    int hauts = 0;
    // The hand is sorted high to low with trumps in the first slots, so slots 1 to atouts are the
    // trumps; each above 72 adds 2.
    for (int k = 1; k <= atouts; ++k) {
        if (carte(k) > 72) {
            pts += 2;
            ++hauts;
        }
    }

    // Runs among the highest trumps; with five of them a run that goes on
    // lower keeps earning.
    bool suite = false;
    // Tracing high trumps a, a-1, a-2 then a gap: the first step adds 2, the second 1, and the gap
    // ends the run, 3 in all; with more than four high trumps a run that continues below them adds
    // 3 a step.
    for (int k = 1; k < atouts; ++k) {
        const bool enSuite = carte(k + 1) == carte(k) - 1;
        if (carte(k) > 72) {
            if (enSuite) {
                pts += suite ? 1 : 2;
                suite = true;
            } else {
                suite = false;
            }
        } else if (suite && hauts > 4) {
            if (enSuite)
                pts += 3;
            else
                suite = false;
        }
    }

    // By rank, 14 adds 6, 13 adds 4 after a 14 of its suit (met first, the hand being sorted) and
    // 3 otherwise, 12 adds 2 and 11 adds 1; five, six, or seven and more cards add 5, 7 or 9.
    for (int s = 1; s <= 4; ++s) {
        bool roi = false;
        for (int k = 1; k <= kCartesMain3; ++k) {
            const int c = carte(k);
            if (g.tcouleur(c) != s) continue;
            switch (RangCouleur(c, s)) {
            case 14:
                pts += 6;
                roi = true;
                break;
            case 13: pts += roi ? 4 : 3; break;
            case 12: pts += 2; break;
            case 11: pts += 1; break;
            default: break;
            }
        }
        const int n = nbcoulmain(s);
        if (n == 5)
            pts += 5;
        else if (n == 6)
            pts += 7;
        else if (n >= 7)
            pts += 9;
    }

    // Voids add 6 and singletons 3 in suits 1 to 4, but only in mode 1 or once the hand already
    // passes 60.
    if (mode == 1 || pts > 60) {
        for (int s = 1; s <= 4; ++s) {
            if (nbcoulmain(s) == 0)
                pts += 6;
            else if (nbcoulmain(s) == 1)
                pts += 3;
        }
    }

    // Seat 3 gets no boldness bonus; the level adds iniveau / 2 - 1, so 0 at level 2 and 1 at
    // level 4.
    if (j != 3) pts += 2 * g.iaudace;
    pts += g.iniveau / 2 - 1;

    nbouts = static_cast<i16>(bouts);
    points = static_cast<i16>(pts);
    enchere = ContratSelonPoints(pts, bouts);
    // A bid under the current contract passes; an equal one passes too unless the player is bold
    // and the contract can still go up.
    if (enchere == Passe || enchere < g.icontrat) {
        enchere = Passe;
    } else if (enchere == g.icontrat) {
        // A bold player outbids an equal contract by one.
        enchere = g.iaudace == 1 && enchere < GardeContre ? static_cast<i16>(enchere + 1) : i16{Passe};
    }
}

namespace {

bool Figure(const GameState& g, int c) { return g.ptcarte(c) > 0.5f; }

// The discard being built among the taker's 30 cards, one suit at a time.
struct Ecarteur {
    GameState& g;
    Travail3& w;
    // Filled by Ecart3; since tmainchien is sorted high to low, place 1 of a suit is its highest
    // card.
    Tab<i16, 4> tdebutcoul;  // slot of tmainchien where each plain suit begins

    int Nombre(int s) const { return w.nbcoulecart(s); }
    // The card at place p (1 = highest) of suit s.
    i16 Carte(int s, int p) const { return g.tmainchien(tdebutcoul(s) + p - 1); }
    int Rang(int s, int p) const { return RangCouleur(Carte(s, p), s); }
    int Place() const { return 6 - g.nbecart; }
    bool Plein() const { return g.nbecart >= 6; }
    bool AvecFigure(int s) const { return w.ptshonneurs(s) > 0; }

    void Entiere(int s)
    {
        for (int p = 1; p <= Nombre(s); ++p) AjouteEcart(g, Carte(s, p));
    }
    void DepuisLeBas(int s)
    {
        for (int p = Nombre(s); p >= 1; --p) AjouteEcart(g, Carte(s, p));
    }
    void PetitesDepuisLeBas(int s)
    {
        for (int p = Nombre(s); p >= 1; --p)
            if (!Figure(g, Carte(s, p))) AjouteEcart(g, Carte(s, p));
    }
    // The face cards from the highest, then the small cards from the lowest.
    void Partielle(int s)
    {
        for (int p = 1; p <= Nombre(s); ++p)
            if (Figure(g, Carte(s, p))) AjouteEcart(g, Carte(s, p));
        PetitesDepuisLeBas(s);
    }
    // The honours that cannot stand on their own, then the small cards.
    void Degarnie(int s)
    {
        for (int p = 1; p <= Nombre(s); ++p) {
            const int r = Rang(s, p);
            if ((r == 13 && p == 1) || (r == 12 && p <= 2) || (r == 11 && p <= 3)) AjouteEcart(g, Carte(s, p));
        }
        PetitesDepuisLeBas(s);
    }

    // A short suit with loose honours: made void while voids are wanted,
    // else rid of its face cards when it no longer fits.
    void HonneursLibres(int s)
    {
        // When the suit is longer than the room left only part of it goes; otherwise it is voided
        // whole, counting one more void, while the void target is not reached, and left alone
        // after that.
        if (Nombre(s) > Place()) {
            Partielle(s);
        } else if (w.nbcoupes < w.nbcoupesvisees) {
            Entiere(s);
            ++w.nbcoupes;
        }
    }

    // One attempt; true when the discard is full.
    bool Tentative()
    {
        w.nbcoupes = 0;
        for (int s = 1; s <= 4; ++s)
            if (Nombre(s) == 0) ++w.nbcoupes;
        // Six passes, each visiting the suits shortest first: unguarded loose honours, short suits
        // without face cards, short suits with head honours, guarded loose honours, long suits
        // with face cards but no head honour, then long suits without face cards; fullness is
        // checked after each pass.
        for (int passe = 1; passe <= 6; ++passe) {
            for (int place = 1; place <= 4; ++place) {
                const int s = w.tordrecoul(place);
                const int n = Nombre(s);
                const bool figure = AvecFigure(s);
                const int tete = w.nbhontete(s);
                switch (passe) {
                case 1:
                    if (tete == 0 && figure && n < 5 && w.nbhongardes(s) == 0) HonneursLibres(s);
                    break;
                case 2:
                    if (!figure && n >= 1 && n < 5) {
                        if (n <= Place() && w.nbcoupes < w.nbcoupesvisees)
                            Entiere(s);
                        else
                            DepuisLeBas(s);
                    }
                    break;
                case 3:
                    if (tete >= 1 && figure && n <= 4) Degarnie(s);
                    break;
                case 4:
                    if (tete == 0 && figure && n < 5 && w.nbhongardes(s) > 0) HonneursLibres(s);
                    break;
                case 5:
                    if (tete == 0 && figure && n >= 5) {
                        if (n < Place())
                            Entiere(s);
                        else
                            Partielle(s);
                    }
                    break;
                case 6:
                    if (!figure && n >= 5) {
                        if (n < Place())
                            Entiere(s);
                        else
                            DepuisLeBas(s);
                    }
                    break;
                }
            }
            if (Plein()) return true;
        }
        return false;
    }
};

} // namespace

void Ecart3(Moteur3& m)
{
    GameState& g = m.g;
    Travail3& w = m.ttravail3;
    constexpr int kTotal = kCartesMain3 + kChien3;

    g.ijoueur = g.ipreneur;
    for (int k = 1; k <= kCartesMain3; ++k) g.tmainchien(k) = g.tmains(g.ipreneur, k);
    for (int k = 1; k <= kChien3; ++k) g.tmainchien(kCartesMain3 + k) = g.tchien(k);
    // Descending sort, so trumps fill slots 1 to atouts and each plain suit is one block, highest
    // first, as Ecarteur and the last fallback read them.
    for (int i = 1; i < kTotal; ++i)
        for (int k = i + 1; k <= kTotal; ++k)
            if (g.tmainchien(i) < g.tmainchien(k)) std::swap(g.tmainchien(i), g.tmainchien(k));

    w.nbcoulecart.fill(0);
    w.tordrecoul.fill(0);
    w.ptshonneurs.fill(0);
    w.nbhontete.fill(0);
    w.nbhongardes.fill(0);
    w.nbcoupes = w.nbcoupesvisees = w.irelance = 0;
    g.nbecart = 0;
    Ecarteur e{g, w, {}};
    int bouts = 0;
    for (int k = 1; k <= kTotal; ++k) {
        const i16 c = g.tmainchien(k);
        const int s = g.tcouleur(c);
        ++w.nbcoulecart(s);
        if (EstBout(c)) ++bouts;
        if (s <= 4 && (k == 1 || g.tcouleur(g.tmainchien(k - 1)) != s)) e.tdebutcoul(s) = static_cast<i16>(k);
    }

    for (int place = 1; place <= 4; ++place) w.tordrecoul(place) = static_cast<i16>(place);
    for (int i = 1; i <= 3; ++i)
        for (int j = i + 1; j <= 4; ++j)
            if (w.nbcoulecart(w.tordrecoul(i)) > w.nbcoulecart(w.tordrecoul(j)))
                std::swap(w.tordrecoul(i), w.tordrecoul(j));

    // Honours score 4.5, 3.5, 2.5 and 1.5 for ranks 14 to 11, and by their place are counted as
    // heading the suit or as guarded by its length; suit 14, 13, 7 has two head honours, suit 13,
    // 5 one guarded honour and none heading.
    for (int s = 1; s <= 4; ++s) {
        const int n = e.Nombre(s);
        for (int p = 1; p <= n; ++p) {
            switch (e.Rang(s, p)) {
            case 14:
                w.ptshonneurs(s) += 4.5f;
                ++w.nbhontete(s);
                break;
            case 13:
                w.ptshonneurs(s) += 3.5f;
                if (p == 2)
                    ++w.nbhontete(s);
                else if (n > 1)
                    ++w.nbhongardes(s);
                break;
            case 12:
                w.ptshonneurs(s) += 2.5f;
                if (p == 3)
                    ++w.nbhontete(s);
                else if (n > 2)
                    ++w.nbhongardes(s);
                if (p == 2 && w.nbhontete(s) == 0) ++w.nbhontete(s);
                break;
            case 11:
                w.ptshonneurs(s) += 1.5f;
                if (p == 4)
                    ++w.nbhontete(s);
                else if (n > 3)
                    ++w.nbhongardes(s);
                if (p == 3 && w.nbhontete(s) == 1) ++w.nbhontete(s);
                break;
            default: break;
            }
        }
    }

    // How many voids to aim at, from the trumps and the honours heading suits.
    struct Visee {
        int atouts, viseeAtouts, tetes, viseeTetes, viseeSinon;
    };
    // Rows by oudler count: enough trumps aim at viseeAtouts voids, else enough head honours at
    // viseeTetes, else viseeSinon with a relaunch flagged; one oudler, 8 trumps and 6 heads aim at
    // 2.
    static constexpr Visee kVisees[4] = {{10, 3, 6, 3, 2}, {9, 3, 6, 2, 1}, {8, 3, 7, 2, 1}, {7, 3, 6, 2, 1}};
    const int atouts = w.nbcoulecart(Atout);
    int tetes = 0;
    for (int s = 1; s <= 4; ++s) tetes += w.nbhontete(s);
    const Visee& v = kVisees[bouts];
    if (atouts >= v.atouts) {
        w.nbcoupesvisees = static_cast<i16>(v.viseeAtouts);
    } else if (tetes >= v.tetes) {
        w.nbcoupesvisees = static_cast<i16>(v.viseeTetes);
    } else {
        w.nbcoupesvisees = static_cast<i16>(v.viseeSinon);
        w.irelance = 1;
    }
    // Without a relaunch the guarded counts are dropped, so pass 1 takes every loose-honour suit
    // and pass 4 none.
    if (w.irelance == 0) w.nbhongardes.fill(0);

    if (e.Tentative()) return;
    // With seven or more trumps a failed relaunch is retried once, aiming at one more void, with
    // the discard count restarting from zero.
    if (atouts >= 7 && w.irelance == 1) {
        w.irelance = 0;
        g.nbecart = 0;
        ++w.nbcoupesvisees;
        if (e.Tentative()) return;
    }

    // Still short: long suits' loose honours, then any honour but a king,
    // then any card but a king, and the lowest trumps last.
    for (int place = 1; place <= 4; ++place) {
        const int s = w.tordrecoul(place);
        if (w.nbhontete(s) >= 1 && e.AvecFigure(s) && e.Nombre(s) >= 5) e.Degarnie(s);
    }
    if (e.Plein()) return;
    // From the longest suit: rank 13 in place 2, rank 12 in place 3, rank 11 in the top three.
    for (int place = 4; place >= 1; --place) {
        const int s = w.tordrecoul(place);
        for (int p = 1; p <= e.Nombre(s); ++p) {
            const int r = e.Rang(s, p);
            if ((r == 13 && p == 2) || (r == 12 && p == 3) || (r == 11 && p <= 3)) AjouteEcart(g, e.Carte(s, p));
        }
    }
    if (e.Plein()) return;
    for (int place = 1; place <= 4; ++place) {
        const int s = w.tordrecoul(place);
        for (int p = 1; p <= e.Nombre(s); ++p)
            if (e.Rang(s, p) != 14) AjouteEcart(g, e.Carte(s, p));
    }
    if (e.Plein()) return;
    // Last, trumps from the lowest up, keeping the cards EstBout accepts.
    for (int k = atouts; k >= 1; --k)
        if (!EstBout(g.tmainchien(k))) AjouteEcart(g, g.tmainchien(k));
}

} // namespace belvorix
