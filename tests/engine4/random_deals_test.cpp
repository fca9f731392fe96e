// Many whole deals through the driver, every event checked against oracles
// written here apart from the engine: legality of each card, the winner of
// each trick, the points and scores of each deal, the pack between deals.
// BELVORIX_DEALS sets how many played deals (2000 by default). The leaves of
// the taker's and the defenders' trees are counted too: each first choice
// that finds no card, names one not in the hand or is refused by the rules
// counts against its leaf, and fails the run unless the leaf's rule allows
// it. BELVORIX_LEAVES=1 prints every leaf reached, not only those that missed.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/deal_driver.h"
#include "tests/support/knowledge_oracle.h"

namespace belvorix::testing {
namespace {

int NombreDeDonnes()
{
    if (const char* v = std::getenv("BELVORIX_DEALS")) {
        const int n = std::atoi(v);
        if (n > 0) return n;
    }
    return 2000;
}

std::vector<OptionsJeu> JeuxDOptions()
{
    std::vector<OptionsJeu> jeux;
    for (i16 niveau = 1; niveau <= 4; ++niveau)
        for (i16 audace = -1; audace <= 1; ++audace)
            for (i16 agressivite = -1; agressivite <= 1; ++agressivite)
                jeux.push_back({niveau, audace, agressivite, 0});
    for (i16 niveau : {3, 4})
        for (i16 interrupteur = 1; interrupteur <= 4; ++interrupteur) jeux.push_back({niveau, 0, 0, interrupteur});
    return jeux;
}

// A pack mixed by the seed, the same on every platform.
void MelangePaquet(GameState& g, std::uint64_t graine)
{
    Random r(graine * 7919 + 1);
    for (int k = 1; k <= 78; ++k) g.tpaquet(k) = static_cast<i16>(k);
    for (int k = 78; k >= 2; --k) {
        const int j = 1 + static_cast<int>(r.Next() % static_cast<std::uint32_t>(k));
        std::swap(g.tpaquet(k), g.tpaquet(j));
    }
}

int Couleur(int c) { return c == 0 ? 0 : c <= 56 ? (c - 1) / 14 + 1 : 5; }

bool Tient(const GameState& g, int siege, int carte)
{
    for (int k = 1; k <= 18; ++k)
        if (g.tmains(siege, k) == carte) return true;
    return false;
}

// The rules of following and trumping, as the players know them.
bool Legale(const GameState& g, int carte)
{
    const int j = g.ijoueur;
    if (carte <= 0 || !Tient(g, j, carte)) return false;
    if (g.iposition == 1 || carte == 57) return true;
    const int entame = g.tplis(1, g.ipli);
    if (entame == 57 && g.iposition == 2) return true;
    const int demandee = Couleur(entame == 57 ? g.tplis(2, g.ipli) : entame);
    int hautAtout = 0;
    for (int p = 1; p < g.iposition; ++p)
        if (g.tplis(p, g.ipli) > 57 && g.tplis(p, g.ipli) > hautAtout) hautAtout = g.tplis(p, g.ipli);
    bool aLaCouleur = false, aAtout = false, peutMonter = false;
    for (int k = 1; k <= 18; ++k) {
        const int c = g.tmains(j, k);
        if (c <= 0 || c == 57) continue;
        if (Couleur(c) == demandee) aLaCouleur = true;
        if (c > 57) aAtout = true;
        if (c > hautAtout && c > 57) peutMonter = true;
    }
    if (Couleur(carte) == demandee && demandee != 5) return true;
    if (Couleur(carte) != demandee && aLaCouleur) return false;
    if (carte > 57) return carte > hautAtout || !peutMonter;
    return !aAtout;
}

// The seat that wins the complete trick ipli.
int Gagnant(const GameState& g)
{
    const int pli = g.ipli;
    auto carte = [&](int p) { return static_cast<int>(g.tplis(p, pli)); };
    auto siege = [&](int p) { return (g.touvreur(pli) + p - 2) % 4 + 1; };
    bool toutAuPreneur = true;
    for (int t = 1; t < pli; ++t)
        if (g.tgagnant(t) != g.ipreneur) toutAuPreneur = false;
    if (pli == 18 && carte(1) == 57 && toutAuPreneur) return siege(1);
    int meilleur = 0;
    for (int p = 1; p <= 4; ++p)
        if (carte(p) > 57 && (meilleur == 0 || carte(p) > carte(meilleur))) meilleur = p;
    if (meilleur != 0) return siege(meilleur);
    const int demandee = Couleur(carte(1) == 57 ? carte(2) : carte(1));
    for (int p = 1; p <= 4; ++p)
        if (carte(p) != 57 && Couleur(carte(p)) == demandee && (meilleur == 0 || carte(p) > carte(meilleur)))
            meilleur = p;
    return siege(meilleur);
}

bool PaquetComplet(const GameState& g)
{
    std::vector<int> vus(79, 0);
    for (int k = 1; k <= 78; ++k) {
        const int c = g.tpaquet(k);
        if (c < 1 || c > 78 || vus[c]++) return false;
    }
    return true;
}

// Every check after one event. Failures stop the run at the first deal that
// breaks a rule, with the event that showed it.
struct Verificateur {
    DealDriver& d;
    Tab<i32, 5> scoresAvant;
    int plisVus = 0;
    int poignees = 0;
    int chelems = 0;

    void operator()(GameState& g, const Evenement& ev)
    {
        SCOPED_TRACE(Decrit(ev));
        EXPECT_EQ(d.moteur4->connaissance.contradictions, 0);
        // What every player knows must agree with the real hands whenever the
        // knowledge has just been brought up to date.
        if (ev.etape == Etape::DebutJeu || ev.etape == Etape::Poignee || ev.etape == Etape::Carte ||
            ev.etape == Etape::FinPli) {
            const i16 enCours = ev.etape == Etape::Carte ? ev.valeur : 0;
            for (const std::string& faute : VerifieConnaissance4(g, enCours)) ADD_FAILURE() << faute;
        }
        switch (ev.etape) {
        case Etape::Donne: {
            std::vector<int> vus(79, 0);
            for (int s = 1; s <= 4; ++s)
                for (int k = 1; k <= 18; ++k) {
                    ++vus[g.tmains(s, k)];
                    if (k > 1) {
                        EXPECT_GT(g.tmains(s, k - 1), g.tmains(s, k));
                    }
                    EXPECT_EQ(g.tdonne(18 * (s - 1) + k), g.tmains(s, k));
                }
            for (int k = 1; k <= 6; ++k) ++vus[g.tchien(k)];
            for (int c = 1; c <= 78; ++c) EXPECT_EQ(vus[c], 1) << "card " << c;
            for (int s = 1; s <= 4; ++s) scoresAvant(s) = g.tscore(s);
            break;
        }
        case Etape::Annulee:
        case Etape::TousPasse:
        case Etape::Ramassage: EXPECT_TRUE(PaquetComplet(g)); break;
        case Etape::Enchere: EXPECT_TRUE(ev.valeur == 0 || (ev.valeur == g.icontrat && g.ipreneur == ev.siege)); break;
        case Etape::Ecart:
            EXPECT_EQ(ev.valeur, 1);
            for (int k = 1; k <= 6; ++k) EXPECT_LE(g.ptcarte(g.tecart(k)), 4.0f);
            break;
        case Etape::Chelem: ++chelems; break;
        case Etape::Choix:
            EXPECT_TRUE(ev.valeur > 0 && Tient(g, ev.siege, ev.valeur)) << "not in the hand";
            EXPECT_EQ(g.iobs, (ev.siege - g.ipreneur + 4) % 4);
            EXPECT_EQ(g.iretente, 0);
            break;
        case Etape::Poignee: {
            ++poignees;
            const int n = ev.valeur;
            EXPECT_TRUE(n == g.npoigneesimple || n == g.npoigneedouble || n == g.npoigneetriple);
            const auto& montrees = ev.siege == g.ipreneur ? g.tpoigneepreneur : g.tpoigneedefense;
            for (int i = 1; i <= n; ++i) {
                EXPECT_GE(montrees(i), 57);
                EXPECT_TRUE(Tient(g, ev.siege, montrees(i)));
                if (i > 1) {
                    EXPECT_GT(montrees(i - 1), montrees(i));
                }
            }
            break;
        }
        case Etape::Carte: EXPECT_TRUE(Legale(g, ev.valeur)) << "illegal card"; break;
        case Etape::FinPli:
            ++plisVus;
            EXPECT_EQ(ev.siege, Gagnant(g));
            EXPECT_EQ(g.tgagnant(g.ipli), ev.siege);
            break;
        case Etape::Score: {
            EXPECT_FLOAT_EQ(g.ptpreneur + g.ptdefense, 91.0f);
            i32 somme = 0;
            for (int s = 1; s <= 4; ++s) {
                somme += g.tscore(s);
                EXPECT_EQ(g.tscore(s) - scoresAvant(s), s == ev.siege ? 3 * ev.valeur : -ev.valeur);
            }
            EXPECT_EQ(somme, 0);
            for (int s = 1; s <= 4; ++s)
                for (int k = 1; k <= 18; ++k) EXPECT_GT(g.tmains(s, k), 0);
            break;
        }
        default: break;
        }
    }
};

// The leaves of all the drivers of a run, added up.
struct Feuillage {
    std::map<std::string_view, Feuilles::Compte> comptes;

    void Ajoute(const Feuilles& f)
    {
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

    void Rapporte() const
    {
        const char* v = std::getenv("BELVORIX_LEAVES");
        const bool tout = v && *v == '1';
        std::size_t defense = 0;
        for (const auto& [label, c] : comptes)
            if (label.starts_with("defence")) ++defense;
        std::printf("[ leaves ] %zu taker's and %zu defenders' leaves reached; reached / no card / not in hand / "
                    "refused\n",
                    comptes.size() - defense, defense);
        for (const auto& [label, c] : comptes)
            if (tout || c.sansCarte + c.horsMain + c.illegale > 0)
                std::printf("[ leaves ] %7d %5d %5d %5d%s  %.*s\n", c.atteinte, c.sansCarte, c.horsMain, c.illegale,
                            c.Fautes() > 0 ? " !" : "  ", static_cast<int>(label.size()), label.data());
        for (const auto& [label, c] : comptes) EXPECT_EQ(c.Fautes(), 0) << "a miss its rule does not allow: " << label;
    }
};

TEST(RandomDeals, EveryEventKeepsTheRules)
{
    const int voulues = NombreDeDonnes();
    const std::vector<OptionsJeu> options = JeuxDOptions();
    int jouees = 0, dealt = 0, annulees = 0, passees = 0, poignees = 0, chelems = 0;
    Tab<int, 4> contrats;
    Feuillage feuillage;
    for (std::uint64_t graine = 1; jouees < voulues; ++graine) {
        DealDriver d(graine);
        d.garderTrace = false;
        MelangePaquet(d.g, graine);
        d.g.idonneur = static_cast<i16>(graine % 4 + 1);
        Verificateur v{d, {}};
        d.controle = std::ref(v);
        for (int n = 0; n < 50 && jouees < voulues; ++n, ++dealt) {
            RegleOptions(d.g, options[dealt % options.size()]);
            const ResultatDonne r = d.JoueDonne();
            if (r.issue == Issue::Annulee) ++annulees;
            if (r.issue == Issue::TousPasse) ++passees;
            if (r.issue == Issue::Jouee) {
                ++jouees;
                ++contrats(r.contrat);
                d.DonneSuivante();
            }
            if (::testing::Test::HasFailure()) {
                ADD_FAILURE() << "seed " << graine << ", deal " << n;
                return;
            }
        }
        feuillage.Ajoute(d.moteur4->feuilles);
        EXPECT_EQ(d.secoursSiege3, 0);
        EXPECT_EQ(d.remplacements, 0);
        EXPECT_EQ(v.plisVus % 18, 0);
        poignees += v.poignees;
        chelems += v.chelems;
    }
    // Garde contre is too rare to be sure to turn up; the others always do.
    if (voulues >= 2000) {
        for (int c = 1; c <= 3; ++c) EXPECT_GT(contrats(c), 0) << "contract " << c;
    }
    std::printf("[ deals ] %d played, %d dealt, %d lone petit, %d passed; prise %d, garde %d, garde sans %d, "
                "garde contre %d; %d handfuls, %d slams\n",
                jouees, dealt, annulees, passees, contrats(1), contrats(2), contrats(3), contrats(4), poignees,
                chelems);
    feuillage.Rapporte();
}

std::vector<std::string> Trace(std::uint64_t graine, bool couper, int donnes)
{
    DealDriver d(graine);
    d.couper = couper;
    MelangePaquet(d.g, 3);
    d.g.idonneur = 2;
    std::vector<std::string> trace;
    for (int n = 0; n < donnes; ++n) {
        RegleOptions(d.g, {static_cast<i16>(n % 4 + 1), static_cast<i16>(n % 3 - 1), 0, 0});
        if (d.JoueDonne().issue == Issue::Jouee) d.DonneSuivante();
        trace.insert(trace.end(), d.trace.begin(), d.trace.end());
    }
    return trace;
}

TEST(RandomDeals, TheSamePackDealerAndOptionsGiveTheSameDeal)
{
    // The same seed cuts the same way.
    EXPECT_EQ(Trace(11, true, 20), Trace(11, true, 20));
    // Without the cut the generator plays no part at all.
    const std::vector<std::string> a = Trace(5, false, 6);
    EXPECT_EQ(a, Trace(99, false, 6));
    EXPECT_GT(a.size(), 6u * 5);
}

} // namespace
} // namespace belvorix::testing
