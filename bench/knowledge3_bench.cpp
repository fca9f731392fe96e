// The cost of the three-player knowledge update, per call, over the 73 calls
// of a whole deal (start of play and every card), replayed from a deal the
// driver played.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine3/knowledge.h"
#include "state/flow.h"
#include "tests/support/deal_driver.h"

using namespace belvorix;
using namespace belvorix::testing;

namespace {

// A card with the trick state that the card choice left for the update to
// read, or the winner of a trick.
struct Coup {
    Evenement ev;
    i16 couldemandee = 0, ptspli = 0, rangmaitre = 0, coulmaitre = 0, jmaitre = 0, relmaitre = 0;
};

struct DonneEnregistree {
    decltype(GameState::tmains) mains;  // as play starts
    i16 premier = 0;
    std::vector<Coup> jeu;
};

// The first played deal with no handful, from a level-4 driver.
DonneEnregistree Enregistre(DealDriver& d)
{
    RegleOptions(d.g, {4, 0, 0, 0});
    d.garderTrace = false;
    DonneEnregistree r;
    bool poignee = false;
    Coup choix;
    d.controle = [&](GameState& g, const Evenement& ev) {
        switch (ev.etape) {
        case Etape::DebutJeu:
            r.mains = g.tmains;
            r.premier = g.ijoueur;
            r.jeu.clear();
            poignee = false;
            break;
        case Etape::Poignee: poignee = true; break;
        case Etape::Choix:
            choix = {ev, g.icouldemandee, g.iptspli, g.irangmaitre, g.icoulmaitre, g.ijmaitre, g.irelmaitre};
            break;
        case Etape::Carte:
            choix.ev = ev;
            r.jeu.push_back(choix);
            break;
        case Etape::FinPli: r.jeu.push_back({ev}); break;
        default: break;
        }
    };
    for (;;) {
        const Issue issue = d.JoueDonne().issue;
        if (issue == Issue::Jouee && !poignee) break;
        if (issue == Issue::Jouee) d.DonneSuivante();
    }
    d.controle = nullptr;
    return r;
}

// Start of play, then every card with the knowledge update before it leaves
// the hand, and every trick to its recorded winner.
void Rejoue(GameState& g, const DonneEnregistree& donne)
{
    g.tmains = donne.mains;
    PreparationJeu(g);
    g.ijoueur = g.iouvreur = g.touvreur(1) = donne.premier;
    Connaissance3 k;
    Bilan3(g, k, 0);
    for (const Coup& c : donne.jeu) {
        if (c.ev.etape == Etape::Carte) {
            g.ijoueur = c.ev.siege;
            g.icouldemandee = c.couldemandee;
            g.iptspli = c.ptspli;
            g.irangmaitre = c.rangmaitre;
            g.icoulmaitre = c.coulmaitre;
            g.ijmaitre = c.jmaitre;
            g.irelmaitre = c.relmaitre;
            Bilan3(g, k, c.ev.valeur);
            PoseCarte(g, c.ev.valeur);
            continue;
        }
        g.igagnant = g.tgagnant(g.ipli) = c.ev.siege;
        if (++g.ipli <= g.ncartes) OuvrePli(g);
    }
}

void BM_Bilan3DonneEntiere(benchmark::State& state)
{
    DealDriver d(29, 3);
    const DonneEnregistree donne = Enregistre(d);
    GameState& g = d.g;
    Rejoue(g, donne);
    for (int s = 1; s <= 3; ++s)
        for (int k = 1; k <= g.ncartes; ++k)
            if (g.tmains(s, k) > 0) state.SkipWithError("the replay left a card in a hand");
    for (auto _ : state) {
        Rejoue(g, donne);
        benchmark::DoNotOptimize(g.NBATOUT(0));
    }
    state.SetItemsProcessed(state.iterations() * 73);
}
BENCHMARK(BM_Bilan3DonneEntiere)->Unit(benchmark::kMicrosecond);

} // namespace
