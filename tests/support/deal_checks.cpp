/*
 * Checks whole deals from outside the engines. Small card helpers read the 1..78 numbering, and
 * Legale and Gagnant restate following, trumping and trick winning. VerificateurDonne runs once
 * per driver event and compares the state with them. It carries state between the events of one
 * deal (the scores and contract saved at Donne, and which seats showed a handful), so it must see
 * every event of a deal from Donne on. NombreDeDonnes, JeuxDOptions and MelangePaquet set up
 * randomized runs, and Feuillage sums decision-tree leaf counts over drivers and reports misses at
 * the end.
 */
#include "tests/support/deal_checks.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace belvorix::testing {

namespace {

// Suit of a card: 1 to 4 for 1..56 in blocks of 14, 5 for 57 and above, the Excuse included, and 0
// for an empty slot; e.g. 15 gives (14/14)+1 = 2.
int Couleur(int c) { return c == 0 ? 0 : c <= 56 ? (c - 1) / 14 + 1 : 5; }
bool Atout(int c) { return c > 57; }
// Rank 14 of each suit block, i.e. 14, 28, 42 or 56.
bool Roi(int c) { return c <= 56 && c % 14 == 0; }
bool Bout(int c) { return c == 57 || c == 58 || c == 78; }

// Counts slots from 57 up, so the Excuse counts as a trump here; zero or negative slots are not
// counted.
int AtoutsEnMain(const GameState& g, int siege)
{
    int n = 0;
    for (int k = 1; k <= g.ncartes; ++k)
        if (g.tmains(siege, k) >= 57) ++n;
    return n;
}

// The largest handful that n trumps (the Excuse among them) can show.
int PlusGrandePoignee(const GameState& g, int n)
{
    // Thresholds are tried from the largest down; with thresholds 10, 13 and 15, fourteen trumps
    // give 13.
    if (n >= g.npoigneetriple) return g.npoigneetriple;
    if (n >= g.npoigneedouble) return g.npoigneedouble;
    if (n >= g.npoigneesimple) return g.npoigneesimple;
    return 0;
}

} // namespace

// A BELVORIX_DEALS value that atoi reads as zero or negative, including text that is not a number,
// falls back to parDefaut.
int NombreDeDonnes(int parDefaut)
{
    if (const char* v = std::getenv("BELVORIX_DEALS")) {
        const int n = std::atoi(v);
        if (n > 0) return n;
    }
    return parDefaut;
}

std::vector<OptionsJeu> JeuxDOptions()
{
    std::vector<OptionsJeu> jeux;
    // The full grid gives 36 sets (4 levels × 3 × 3), then 8 sets with one switch each, 44 in all;
    // a last field of 0 means no switch.
    for (i16 niveau = 1; niveau <= 4; ++niveau)
        for (i16 audace = -1; audace <= 1; ++audace)
            for (i16 agressivite = -1; agressivite <= 1; ++agressivite)
                jeux.push_back({niveau, audace, agressivite, 0});
    for (i16 niveau : {3, 4})
        for (i16 interrupteur = 1; interrupteur <= 4; ++interrupteur) jeux.push_back({niveau, 0, 0, interrupteur});
    return jeux;
}

void MelangePaquet(GameState& g, std::uint64_t graine)
{
    // The pack depends only on graine and Random's sequence; refilling the sorted order first
    // keeps the earlier tpaquet content out of it.
    Random r(graine * 7919 + 1);
    for (int k = 1; k <= 78; ++k) g.tpaquet(k) = static_cast<i16>(k);
    // Fisher–Yates over the 1-based pack: slot k swaps with a slot j drawn from 1..k, and slot 1
    // is left to the earlier swaps.
    for (int k = 78; k >= 2; --k) {
        const int j = 1 + static_cast<int>(r.Next() % static_cast<std::uint32_t>(k));
        std::swap(g.tpaquet(k), g.tpaquet(j));
    }
}

// Holding means one of the first ncartes slots equals carte exactly, so a negated slot does not
// match.
bool Tient(const GameState& g, int siege, int carte)
{
    for (int k = 1; k <= g.ncartes; ++k)
        if (g.tmains(siege, k) == carte) return true;
    return false;
}

bool Legale(const GameState& g, int carte)
{
    const int j = g.ijoueur;
    // Zero or negative cards, and cards missing from the player's hand, are never legal.
    if (carte <= 0 || !Tient(g, j, carte)) return false;
    if (g.iposition == 1 || carte == 57) return true;
    const int entame = g.tplis(1, g.ipli);
    // After an Excuse lead the second card sets the suit, so that card is free itself.
    if (entame == 57 && g.iposition == 2) return true;
    const int demandee = Couleur(entame == 57 ? g.tplis(2, g.ipli) : entame);
    int hautAtout = 0;
    // hautAtout is the highest trump already in the trick, 0 when none, so that any trump beats
    // it.
    for (int p = 1; p < g.iposition; ++p)
        if (Atout(g.tplis(p, g.ipli)) && g.tplis(p, g.ipli) > hautAtout) hautAtout = g.tplis(p, g.ipli);
    bool aLaCouleur = false, aAtout = false, peutMonter = false;
    for (int k = 1; k <= g.ncartes; ++k) {
        const int c = g.tmains(j, k);
        // The Excuse and empty slots count neither as the led suit nor as trumps.
        if (c <= 0 || c == 57) continue;
        if (Couleur(c) == demandee) aLaCouleur = true;
        if (Atout(c)) aAtout = true;
        if (Atout(c) && c > hautAtout) peutMonter = true;
    }
    // Following a led suit is accepted at once; when trumps were led (demandee 5) a trump still
    // goes through the overtrump rule below.
    if (Couleur(carte) == demandee && demandee != 5) return true;
    // Holding the led suit forbids anything else; with trumps led, aLaCouleur is true for any
    // trump, so a non-trump is refused while trumps remain.
    if (Couleur(carte) != demandee && aLaCouleur) return false;
    // A trump must beat hautAtout unless no trump in hand can; e.g. with trump 70 on the table, 65
    // is legal only if the hand has nothing above 70.
    if (Atout(carte)) return carte > hautAtout || !peutMonter;
    // A discard of another suit is allowed only without trumps.
    return !aAtout;
}

int Gagnant(const GameState& g)
{
    const int pli = g.ipli;
    const int n = g.njoueurs;
    auto carte = [&](int p) { return static_cast<int>(g.tplis(p, pli)); };
    // Position p maps to a seat counted from the opener: with four players and opener 3, position
    // 3 is seat (3+3-2)%4+1 = 1.
    auto siege = [&](int p) { return (g.touvreur(pli) + p - 2) % n + 1; };
    // With five players the taker's camp is the taker and the called king's
    // holder.
    auto camp = [&](int s) { return s == g.ipreneur || (n == 5 && s == g.iappele); };
    // Stays true when every earlier trick went to the taker's camp.
    bool toutAuPreneur = true;
    for (int t = 1; t < pli; ++t)
        if (!camp(g.tgagnant(t))) toutAuPreneur = false;
    // The Excuse led to the last trick after a clean sweep wins it; with five
    // players the trick goes to the taker, whichever of the two led it.
    if (pli == g.ncartes && carte(1) == 57 && toutAuPreneur) return n == 5 ? g.ipreneur : siege(1);
    // Any trump in the trick wins it, the highest card number first; the Excuse is 57 and does not
    // count as a trump here.
    int meilleur = 0;
    for (int p = 1; p <= n; ++p)
        if (Atout(carte(p)) && (meilleur == 0 || carte(p) > carte(meilleur))) meilleur = p;
    if (meilleur != 0) return siege(meilleur);
    // Without trumps, the highest card of the led suit wins, with the suit taken from the second
    // card after an Excuse lead.
    const int demandee = Couleur(carte(1) == 57 ? carte(2) : carte(1));
    for (int p = 1; p <= n; ++p)
        if (carte(p) != 57 && Couleur(carte(p)) == demandee && (meilleur == 0 || carte(p) > carte(meilleur)))
            meilleur = p;
    return siege(meilleur);
}

bool PaquetComplet(const GameState& g)
{
    std::vector<int> vus(79, 0);
    for (int k = 1; k <= 78; ++k) {
        const int c = g.tpaquet(k);
        // vus[c]++ yields the old count, so a second sighting fails; the range test runs first, so
        // a value outside 1..78 is never used as an index.
        if (c < 1 || c > 78 || vus[c]++) return false;
    }
    return true;
}

void VerificateurDonne::operator()(GameState& g, const Evenement& ev)
{
    SCOPED_TRACE(Decrit(ev));
    const int n = g.njoueurs;
    const int nc = g.ncartes;
    // contradictions is optional; when set, the engine's counter must be zero after every event.
    if (contradictions) {
        EXPECT_EQ(contradictions(), 0);
    }
    // What every player knows must agree with the real hands whenever the
    // knowledge has just been brought up to date.
    if (connaissance && (ev.etape == Etape::DebutJeu || ev.etape == Etape::Poignee || ev.etape == Etape::Carte ||
                         ev.etape == Etape::FinPli)) {
        // Only a Carte event passes its card, which is then still in the hand; every other step
        // passes 0.
        const i16 enCours = ev.etape == Etape::Carte ? ev.valeur : 0;
        for (const std::string& faute : connaissance(g, enCours)) ADD_FAILURE() << faute;
    }
    switch (ev.etape) {
    case Etape::Donne: {
        std::vector<int> vus(79, 0);
        for (int s = 1; s <= n; ++s)
            for (int k = 1; k <= nc; ++k) {
                ++vus[g.tmains(s, k)];
                // Hands must be sorted strictly descending, which also rules out a card repeated
                // within a hand.
                if (k > 1) {
                    EXPECT_GT(g.tmains(s, k - 1), g.tmains(s, k)) << "seat " << s << " not sorted";
                }
                // The deal record lays seats out in blocks of nc: with four players (nc 18), seat
                // 2's first card is tdonne(19), and the dog fills the last nchien slots, 73..78
                // for six cards.
                EXPECT_EQ(g.tdonne(nc * (s - 1) + k), g.tmains(s, k));
            }
        for (int k = 1; k <= g.nchien; ++k) {
            ++vus[g.tchien(k)];
            EXPECT_EQ(g.tdonne(78 - g.nchien + k), g.tchien(k));
        }
        for (int c = 1; c <= 78; ++c) EXPECT_EQ(vus[c], 1) << "card " << c;
        // The saved scores and flags are the baseline for this deal's Score and FinPli checks.
        for (int s = 1; s <= n; ++s) {
            scoresAvant(s) = g.tscore(s);
            aMontre(s) = false;
        }
        contratAvant = 0;
        break;
    }
    case Etape::Annulee:
    case Etape::TousPasse:
    // After a cancelled, passed or played deal the pack must be whole again for the next cut.
    case Etape::Ramassage: EXPECT_TRUE(PaquetComplet(g)); break;
    case Etape::Enchere:
        // Bids run from 0, a pass, to 4; a non-zero bid must raise the contract and makes its
        // bidder the taker.
        EXPECT_GE(ev.valeur, 0);
        EXPECT_LE(ev.valeur, 4);
        if (ev.valeur > 0) {
            EXPECT_GT(ev.valeur, contratAvant) << "a bid not above the contract";
            EXPECT_EQ(g.icontrat, ev.valeur);
            EXPECT_EQ(g.ipreneur, ev.siege);
            contratAvant = ev.valeur;
        }
        break;
    case Etape::Ecart: {
        EXPECT_EQ(ev.valeur, 1);
        std::vector<int> vus(79, 0);
        // vus counts the hand and the dog together (nc + nchien slots) before each discarded card
        // is checked against it.
        for (int k = 1; k <= nc + g.nchien; ++k) ++vus[g.tmainchien(k)];
        for (int k = 1; k <= g.nchien; ++k) {
            const int c = g.tecart(k);
            EXPECT_FALSE(Roi(c) || Bout(c)) << "discarded " << c;
            EXPECT_EQ(vus[c], 1) << "discarded " << c << ", not in the hand and the dog";
            // Marking a discarded card as 2 makes a second copy of it in the discard fail the
            // count test.
            vus[c] = 2;
        }
        break;
    }
    case Etape::DebutJeu: {
        // The hands and the discard hold the pack, each card once.
        std::vector<int> vus(79, 0);
        for (int s = 1; s <= n; ++s)
            for (int k = 1; k <= nc; ++k) {
                ++vus[g.tmains(s, k)];
                if (k > 1) {
                    EXPECT_GT(g.tmains(s, k - 1), g.tmains(s, k)) << "seat " << s << " not sorted";
                }
            }
        for (int k = 1; k <= g.nchien; ++k) ++vus[g.tecart(k)];
        for (int c = 1; c <= 78; ++c) EXPECT_EQ(vus[c], 1) << "card " << c;
        // From GardeSans up the dog is set aside as dealt, so the discard must equal the dog card
        // for card.
        if (g.icontrat >= GardeSans) {
            for (int k = 1; k <= g.nchien; ++k) EXPECT_EQ(g.tecart(k), g.tchien(k));
        }
        break;
    }
    case Etape::Roi: {
        EXPECT_EQ(n, 5) << "only five players call a king";
        EXPECT_TRUE(ev.valeur == 14 || ev.valeur == 28 || ev.valeur == 42 || ev.valeur == 56) << ev.valeur;
        // Its holder, or the taker himself when it lies in the dog.
        int detenteur = g.ipreneur;
        // The Donne check leaves one holder at most, so the last match is the king's holder.
        for (int s = 1; s <= n; ++s)
            if (Tient(g, s, ev.valeur)) detenteur = s;
        EXPECT_EQ(ev.siege, detenteur);
        break;
    }
    case Etape::Chelem:
        ++chelems;
        EXPECT_EQ(n, 4) << "only four players announce a slam";
        break;
    case Etape::Choix:
        EXPECT_TRUE(ev.valeur > 0 && Tient(g, ev.siege, ev.valeur)) << "not in the hand";
        // On the last trick the taker's card needs no point of view.
        if (n == 4 || ev.siege != g.ipreneur || g.ipli < nc) {
            // iobs is the chooser's seat counted from the taker: with five players, taker 4 and
            // chooser 2, (2-4+5)%5 = 3.
            EXPECT_EQ(g.iobs, (ev.siege - g.ipreneur + n) % n);
        }
        EXPECT_EQ(g.iretente, 0);
        break;
    case Etape::Poignee: {
        ++poignees;
        aMontre(ev.siege) = true;
        const int taille = ev.valeur;
        const int atouts = AtoutsEnMain(g, ev.siege);
        // The size shown must be the largest the trump count allows, with the Excuse counted as a
        // trump.
        EXPECT_EQ(taille, PlusGrandePoignee(g, atouts)) << atouts << " trumps";
        const auto& montrees = ev.siege == g.ipreneur ? g.tpoigneepreneur : g.tpoigneedefense;
        for (int i = 1; i <= taille; ++i) {
            EXPECT_GE(montrees(i), 57);
            EXPECT_TRUE(Tient(g, ev.siege, montrees(i)));
            // The Excuse may appear only when the handful shows the whole trump holding.
            if (montrees(i) == 57) {
                EXPECT_EQ(taille, atouts) << "the Excuse shown without every trump";
            }
            if (i > 1) {
                EXPECT_GT(montrees(i - 1), montrees(i));
            }
        }
        break;
    }
    case Etape::Carte: EXPECT_TRUE(Legale(g, ev.valeur)) << "illegal card"; break;
    case Etape::FinPli:
        ++plisVus;
        // The engine's winner must match the separate Gagnant and be recorded in tgagnant.
        EXPECT_EQ(ev.siege, Gagnant(g));
        EXPECT_EQ(g.tgagnant(g.ipli), ev.siege);
        // Every seat plays as the computer.
        if (montreToujours && g.ipli == 1)
            for (int s = 1; s <= n; ++s) {
                int atouts = 0;
                for (int k = 1; k <= nc; ++k)
                    if (std::abs(g.tmains(s, k)) >= 57) ++atouts;
                EXPECT_EQ(aMontre(s), atouts >= g.npoigneesimple) << "seat " << s << ", " << atouts << " trumps";
            }
        break;
    case Etape::Score: {
        // The taker's and the defenders' points must add up to 91.
        EXPECT_FLOAT_EQ(g.ptpreneur + g.ptdefense, 91.0f);
        i32 somme = 0;
        for (int s = 1; s <= n; ++s) {
            somme += g.tscore(s);
            // Five players: the partner wins or loses the total once.
            const bool partenaire = n == 5 && s == g.iappele && g.iappele != g.ipreneur;
            // Each seat moves by the deal's total with a sign and a weight. With four players a
            // total v gives the taker +3v and each defender −v. With five and a partner it is +2v,
            // +v and −v for the other three, so the sum stays zero.
            EXPECT_EQ(g.tscore(s) - scoresAvant(s),
                      s == ev.siege ? PartDuPreneur(g) * ev.valeur : partenaire ? ev.valeur : -ev.valeur)
                << "seat " << s;
        }
        EXPECT_EQ(somme, 0);
        // A non-negative total gets an extra space where a minus sign would stand: 25 must end " :
        // Total =  25", and −25 " : Total = -25".
        const std::string total = std::string(ev.valeur >= 0 ? " " : "") + std::to_string(ev.valeur);
        EXPECT_TRUE(g.stscore.ends_with(" : Total = " + total)) << g.stscore;
        // After scoring, every hand slot must hold a positive value again.
        for (int s = 1; s <= n; ++s)
            for (int k = 1; k <= nc; ++k) EXPECT_GT(g.tmains(s, k), 0);
        break;
    }
    default: break;
    }
}

void Feuillage::Ajoute(const Feuilles& f)
{
    // Counts with the same label from several drivers add up; label and tolere are taken from the
    // last table added. The keys are string_views of c.label, so those labels must outlive the
    // map.
    for (const Feuilles::Compte& c : f.Table()) {
        Feuilles::Compte& t = comptes[c.label];
        t.label = c.label;
        t.tolere = c.tolere;
        t.atteinte += c.atteinte;
        t.sansCarte += c.sansCarte;
        t.horsMain += c.horsMain;
        t.illegale += c.illegale;
    }
}

void Feuillage::Rapporte() const
{
    const char* v = std::getenv("BELVORIX_LEAVES");
    // Every leaf is printed only when the variable starts with '1'.
    const bool tout = v && *v == '1';
    std::size_t defense = 0;
    // Labels starting with "defence" are the defenders' leaves; the rest are the taker's.
    for (const auto& [label, c] : comptes)
        if (label.starts_with("defence")) ++defense;
    std::printf("[ leaves ] %zu taker's and %zu defenders' leaves reached; reached / no card / not in hand / "
                "refused\n",
                comptes.size() - defense, defense);
    // %.*s prints the label by its length, because a string_view need not end in a null.
    for (const auto& [label, c] : comptes)
        if (tout || c.sansCarte + c.horsMain + c.illegale > 0)
            std::printf("[ leaves ] %7d %5d %5d %5d%s  %.*s\n", c.atteinte, c.sansCarte, c.horsMain, c.illegale,
                        c.Fautes() > 0 ? " !" : "  ", static_cast<int>(label.size()), label.data());
    // Misses that Fautes reports fail the test; other misses are only printed.
    for (const auto& [label, c] : comptes) EXPECT_EQ(c.Fautes(), 0) << "a miss its rule does not allow: " << label;
}

} // namespace belvorix::testing
