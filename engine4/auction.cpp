/*
 * Scores one player's 18-slot hand to pick a bid, and builds the taker's discard from hand plus
 * dog. Enchere4 adds points for oudlers, trump length, high trumps and runs, suit honours, suit
 * length and, when asked or already strong, voids and singletons. It then maps the total through a
 * threshold table to a contract, passing when that does not beat the current one. Ecart4 merges
 * and sorts hand and dog, indexes and rates each suit in the work area, and lets Ecarteur run
 * ordered passes that feed AjouteEcart until nbecart reaches six. When no attempt fills the
 * discard, fallback loops offer further cards.
 */
#include <cstdlib>

#include "engine4/engine4.h"
#include "state/cards.h"
#include "state/discard.h"

namespace belvorix {

namespace {

// Number of hand slots scanned, 1 through kMain4.
constexpr int kMain4 = 18;

// The contract a hand of these points and oudlers is worth.
i16 ContratSelonPoints(int points, int bouts)
{
    // Lower bounds of prise, garde, garde sans and garde contre by oudlers.
    static constexpr int kSeuils[4][4] = {{50, 60, 70, 80}, {48, 55, 75, 85}, {46, 55, 72, 82}, {44, 51, 70, 80}};
    // bouts must be 0..3; Enchere4 counts at most three. Each threshold met raises the result to k
    // + 1, and the rows rise left to right, so the last one met decides. Example: bouts 1 and
    // points 60 meet 48 and 55 only, giving 2.
    i16 contrat = Passe;
    for (int k = 0; k < 4; ++k)
        if (points >= kSeuils[bouts][k]) contrat = static_cast<i16>(k + 1);
    return contrat;
}

} // namespace

// Results go out through nbouts, points and enchere, and per-suit counts are left in
// ttravail4.nbcoulmain. The trump loops read slots 1..atouts as the trumps, highest first, so the
// hand must be sorted that way.
void Enchere4(Moteur4& m, i16& nbouts, i16& points, i16& enchere, i16 mode)
{
    GameState& g = m.g;
    Tab<i16, 5>& nbcoulmain = m.ttravail4.nbcoulmain;
    nbcoulmain.fill(0);
    const int j = g.ijoueur;
    // Slots may hold negative codes, so abs recovers the card.
    auto carte = [&](int slot) { return std::abs(g.tmains(j, slot)); };

    int pts = 0;
    int bouts = 0;
    bool petit = false;
    for (int k = 1; k <= kMain4; ++k) {
        const int c = carte(k);
        ++nbcoulmain(g.tcouleur(c));
        // The Excuse and the 21 add points as well as an oudler; the petit adds only an oudler
        // here and earns its bonus below with long trumps.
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
    // Example: six trumps with the petit add 2 * 6 + 7 = 19.
    if (atouts > 4) {
        pts += 2 * atouts;
        if (petit) pts += atouts == 5 ? 5 : atouts == 6 ? 7 : 9;
    }

    int hauts = 0;
    // Each trump slot coded above 72 adds 2 and counts in hauts, which the run scoring checks
    // next.
    for (int k = 1; k <= atouts; ++k) {
        if (carte(k) > 72) {
            pts += 2;
            ++hauts;
        }
    }

    // Runs among the highest trumps; with five of them a run that goes on
    // lower keeps earning.
    bool suite = false;
    // Neighbouring trump slots are compared. Among high ones, a run's first link scores 2 and each
    // further link scores 1, so three consecutive high trumps earn 3. With hauts at least 5, a run
    // that carries on below the high range earns 3 per link until it breaks.
    for (int k = 1; k < atouts; ++k) {
        const bool enSuite = carte(k + 1) == carte(k) - 1;
        if (carte(k) > 72) {
            if (enSuite) {
                pts += suite ? 1 : 2;
                suite = true;
            } else {
                suite = false;
            }
        } else if (suite && hauts >= 5) {
            if (enSuite)
                pts += 3;
            else
                suite = false;
        }
    }

    // Within a suit the descending sort puts rank 14 before 13, so 13 earns 4 only after that
    // suit's 14 was met. Length then adds 5, 7 or 9 for 5, 6 or 7+ cards.
    for (int s = 1; s <= 4; ++s) {
        bool roi = false;
        for (int k = 1; k <= kMain4; ++k) {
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

    // Shortness (void 6, singleton 3) counts only under mode 1 or once the total already passes
    // 55.
    if (mode == 1 || pts > 55) {
        for (int s = 1; s <= 4; ++s) {
            if (nbcoulmain(s) == 0)
                pts += 6;
            else if (nbcoulmain(s) == 1)
                pts += 3;
        }
    }

    // Seat 3 gets no iaudace bonus. iniveau shifts the total by iniveau / 2 - 1: level 1 gives -1,
    // level 4 gives +1.
    if (j != 3) pts += 2 * g.iaudace;
    pts += g.iniveau / 2 - 1;

    nbouts = static_cast<i16>(bouts);
    points = static_cast<i16>(pts);
    enchere = ContratSelonPoints(pts, bouts);
    // A contract not above the one already bid becomes a pass.
    if (enchere <= g.icontrat) enchere = Passe;
}

namespace {

// A card counts as a face card when its point value is over 0.5.
bool Figure(const GameState& g, int c) { return g.ptcarte(c) > 0.5f; }

// The discard being built, one suit at a time.
struct Ecarteur {
    // References to the game and work area, so an Ecarteur must not outlive them.
    GameState& g;
    Travail4& w;

    // Counts come from nbcoulecart, which Ecart4 fills before any pass runs.
    int Nombre(int s) const { return w.nbcoulecart(s); }
    // The card at place p (1 = highest) of suit s.
    i16 Carte(int s, int p) const { return g.tmainchien(w.tdebutcoul(s) + p - 1); }
    int Rang(int s, int p) const { return RangCouleur(Carte(s, p), s); }
    bool Court(int s) const { return Nombre(s) >= 1 && Nombre(s) <= 4; }
    bool Long(int s) const { return Nombre(s) >= 5; }
    bool AvecFigure(int s) const { return w.ptcoul(s) > 0; }
    // True when the whole suit fits in the room left of six; with 2 already discarded, up to 4
    // cards fit.
    bool Tient(int s) const { return Nombre(s) <= 6 - g.nbecart; }
    bool Plein() const { return g.nbecart >= 6; }

    void Entiere(int s)
    {
        for (int p = 1; p <= Nombre(s); ++p) AjouteEcart(g, Carte(s, p));
    }
    void PetitesDepuisLeBas(int s)
    {
        // From the lowest card up, skipping face cards.
        for (int p = Nombre(s); p >= 1; --p)
            if (!Figure(g, Carte(s, p))) AjouteEcart(g, Carte(s, p));
    }
    void DepuisLeBas(int s)
    {
        for (int p = Nombre(s); p >= 1; --p) AjouteEcart(g, Carte(s, p));
    }
    void FiguresDAbord(int s)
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
            // Takes a 13 only in first place, a 12 in the first two and an 11 in the first three,
            // where too few cards sit above them.
            if ((r == 13 && p == 1) || (r == 12 && p <= 2) || (r == 11 && p <= 3)) AjouteEcart(g, Carte(s, p));
        }
        PetitesDepuisLeBas(s);
    }

    // A short suit with honours but no honour trick: made void while voids
    // are wanted, else rid of its face cards when it no longer fits.
    void CourteSansMaitre(int s, int& nbvides, int nbvidesvises)
    {
        if (!Tient(s)) {
            FiguresDAbord(s);
        } else if (nbvides < nbvidesvises) {
            Entiere(s);
            ++nbvides;
        }
    }

    // One attempt; true when the discard is full.
    bool Tentative(int nbvidesvises)
    {
        // Voids already present in hand plus dog count toward the target before anything is
        // discarded.
        int nbvides = 0;
        for (int s = 1; s <= 4; ++s)
            if (Nombre(s) == 0) ++nbvides;
        // Six passes in priority order, suits shortest first through tordrecoul; fullness is
        // checked only after a whole pass.
        for (int passe = 1; passe <= 6; ++passe) {
            for (int place = 1; place <= 4; ++place) {
                const int s = w.tordrecoul(place);
                const bool figure = AvecFigure(s);
                const int maitres = w.nbmaitrescoul(s);
                switch (passe) {
                case 1:
                    // Pass 1 handles short suits with face value, no honour trick and no guarded
                    // honour.
                    if (Court(s) && figure && maitres == 0 && w.nbgardees(s) == 0)
                        CourteSansMaitre(s, nbvides, nbvidesvises);
                    break;
                case 2:
                    if (Court(s) && !figure) {
                        if (Tient(s) && nbvides < nbvidesvises)
                            Entiere(s);
                        else
                            DepuisLeBas(s);
                    }
                    break;
                case 3:
                    if (Court(s) && figure && maitres >= 1) Degarnie(s);
                    break;
                case 4:
                    if (Court(s) && figure && maitres == 0 && w.nbgardees(s) >= 1)
                        CourteSansMaitre(s, nbvides, nbvidesvises);
                    break;
                case 5:
                    // A long suit goes whole only when it leaves at least one place free;
                    // otherwise its face cards go first.
                    if (Long(s) && figure && maitres == 0) {
                        if (Nombre(s) < 6 - g.nbecart)
                            Entiere(s);
                        else
                            FiguresDAbord(s);
                    }
                    break;
                case 6:
                    if (Long(s) && !figure) {
                        if (Nombre(s) < 6 - g.nbecart)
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

void Ecart4(Moteur4& m)
{
    GameState& g = m.g;
    Travail4& w = m.ttravail4;

    // The taker becomes the current player for the discard.
    g.ijoueur = g.ipreneur;
    for (int k = 1; k <= 18; ++k) g.tmainchien(k) = g.tmains(g.ipreneur, k);
    for (int k = 1; k <= 6; ++k) g.tmainchien(18 + k) = g.tchien(k);
    // Descending sort of the 24 merged cards keeps each suit's cards adjacent and highest first,
    // which tdebutcoul and Carte rely on.
    for (int i = 1; i <= 23; ++i)
        for (int k = i + 1; k <= 24; ++k)
            if (g.tmainchien(i) < g.tmainchien(k)) std::swap(g.tmainchien(i), g.tmainchien(k));

    w.nbcoulecart.fill(0);
    w.tdebutcoul.fill(0);
    w.tordrecoul.fill(0);
    w.ptcoul.fill(0);
    w.nbmaitrescoul.fill(0);
    w.nbgardees.fill(0);
    g.nbecart = 0;
    int bouts = 0;
    for (int k = 1; k <= 24; ++k) {
        const i16 c = g.tmainchien(k);
        ++w.nbcoulecart(g.tcouleur(c));
        if (EstBout(c)) ++bouts;
        // Records the first slot of each suit as the suit changes along the sorted cards.
        if (k == 1 || g.tcouleur(c) != g.tcouleur(g.tmainchien(k - 1))) w.tdebutcoul(g.tcouleur(c)) = k;
    }

    // Suits 1..4 are ordered by ascending count, so every pass treats the shortest suits first.
    for (int place = 1; place <= 4; ++place) w.tordrecoul(place) = place;
    for (int j = 1; j <= 3; ++j)
        for (int l = j + 1; l <= 4; ++l)
            if (w.nbcoulecart(w.tordrecoul(j)) > w.nbcoulecart(w.tordrecoul(l)))
                std::swap(w.tordrecoul(j), w.tordrecoul(l));

    Ecarteur e{g, w};
    for (int s = 1; s <= 4; ++s) {
        const int n = e.Nombre(s);
        for (int p = 1; p <= n; ++p) {
            switch (e.Rang(s, p)) {
            case 14:
                w.ptcoul(s) += 4.5f;
                ++w.nbmaitrescoul(s);
                break;
            // A 13 counts as an honour trick in second place; otherwise it counts as guarded when
            // the suit has more than one card.
            case 13:
                w.ptcoul(s) += 3.5f;
                if (p == 2)
                    ++w.nbmaitrescoul(s);
                else if (n > 1)
                    ++w.nbgardees(s);
                break;
            case 12:
                w.ptcoul(s) += 2.5f;
                if (p == 3)
                    ++w.nbmaitrescoul(s);
                else if (n > 2)
                    ++w.nbgardees(s);
                // A 12 in second place also counts as a trick when no trick was counted before it.
                if (w.nbmaitrescoul(s) == 0 && p == 2) ++w.nbmaitrescoul(s);
                break;
            case 11:
                w.ptcoul(s) += 1.5f;
                if (p == 4)
                    ++w.nbmaitrescoul(s);
                else if (n > 3)
                    ++w.nbgardees(s);
                // An 11 in third place becomes a second trick when exactly one was counted.
                if (w.nbmaitrescoul(s) == 1 && p == 3) ++w.nbmaitrescoul(s);
                break;
            default: break;
            }
        }
    }

    // How many voids to aim at, from the trumps and the honour tricks.
    struct Visee {
        int atouts, viseeAtouts, maitres, viseeMaitres, viseeSinon;
    };
    // Indexed by oudlers 0..3 in hand plus dog. Example: with 1 oudler, 9 or more trumps aim at 3
    // voids, else 6 tricks aim at 2, else 1.
    static constexpr Visee kVisees[4] = {{10, 3, 6, 3, 2}, {9, 3, 6, 2, 1}, {8, 3, 7, 2, 1}, {7, 3, 6, 2, 1}};
    const int atouts = w.nbcoulecart(Atout);
    int maitres = 0;
    for (int s = 1; s <= 4; ++s) maitres += w.nbmaitrescoul(s);
    const Visee& v = kVisees[bouts];
    int nbvidesvises;
    int irecommence = 0;
    if (atouts >= v.atouts) {
        nbvidesvises = v.viseeAtouts;
    } else if (maitres >= v.maitres) {
        nbvidesvises = v.viseeMaitres;
    } else {
        nbvidesvises = v.viseeSinon;
        irecommence = 1;
    }
    // When the target came from trumps or tricks, guarded counts are cleared, so pass 1 takes
    // every short suit with face value and no trick.
    if (irecommence == 0)
        for (int s = 1; s <= 4; ++s) w.nbgardees(s) = 0;

    // With seven or more trumps and the weakest target, a second attempt starts from an empty
    // discard and aims at one void more.
    if (e.Tentative(nbvidesvises)) return;
    if (atouts >= 7 && irecommence == 1) {
        irecommence = 0;
        g.nbecart = 0;
        ++nbvidesvises;
        if (e.Tentative(nbvidesvises)) return;
    }

    // Still not full: long suits with a trick shed their thin honours, then second- or third-place
    // honours go from the longest suit down.
    for (int place = 1; place <= 4; ++place) {
        const int s = w.tordrecoul(place);
        if (e.Long(s) && e.AvecFigure(s) && w.nbmaitrescoul(s) >= 1) e.Degarnie(s);
    }
    for (int place = 4; place >= 1; --place) {
        const int s = w.tordrecoul(place);
        for (int p = 1; p <= e.Nombre(s); ++p) {
            const int r = e.Rang(s, p);
            if ((r == 13 && p == 2) || (r == 12 && p == 3) || (r == 11 && p <= 3)) AjouteEcart(g, e.Carte(s, p));
        }
    }
    // Then every plain card except rank 14, shortest suit first.
    for (int place = 1; place <= 4; ++place) {
        const int s = w.tordrecoul(place);
        for (int p = 1; p <= e.Nombre(s); ++p)
            if (e.Rang(s, p) != 14) AjouteEcart(g, e.Carte(s, p));
    }
    // Last, the trumps in slots 1..atouts, lowest first, whose point value is under 4.
    for (int k = atouts; k >= 1; --k)
        if (g.ptcarte(g.tmainchien(k)) < 4) AjouteEcart(g, g.tmainchien(k));
}

} // namespace belvorix
