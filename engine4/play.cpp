#include "engine4/engine4.h"
#include "engine4/defender_trees.h"
#include "engine4/taker.h"
#include "engines/hand_scan.h"
#include "state/card_rules.h"
#include "state/cards.h"

namespace belvorix {

namespace {

constexpr int kDernierPli4 = 18;

int Siege4(int siege) { return (siege - 1) % 4 + 1; }

void RemplitOrdre(GameState& g, int siege)
{
    for (int k = 0; k <= 3; ++k) g.tordrejeu(k) = static_cast<i16>(Siege4(siege + k));
}

// The seat's last unplayed card: all it has left on the last trick.
i16 DerniereCarte(const GameState& g)
{
    return Main(g, g.ijoueur).PlusBasse(Toutes());
}

bool EnMain(const GameState& g, i16 carte)
{
    return Main(g, g.ijoueur).Tient(carte);
}

// Runs the decision, checks that its card is an unplayed card of the hand,
// decides once more when it is not, and falls back on the rule card.
template <class Decision>
void Choisit(GameState& g, Decision decide)
{
    decide();
    if (EnMain(g, g.icartchoisie)) return;
    g.icartchoisie = 0;
    g.iretente = 1;
    decide();
    g.iretente = 0;
    if (EnMain(g, g.icartchoisie)) return;
    CarteSecours(g, g.icartchoisie);
}

} // namespace

void JouePreneur4(Moteur4& m)
{
    GameState& g = m.g;
    RemplitOrdre(g, g.ijoueur);
    g.irelpreneur = 0;
    // The taker is always observer 0, also on the last trick where no tree runs.
    g.iobs = 0;
    g.icartchoisie = 0;
    Choisit(g, [&] {
        if (g.ipli == kDernierPli4) {
            if (g.touvreur(g.ipli) != g.ipreneur) EtatPli4(m, nullptr);
            g.icartchoisie = DerniereCarte(g);
            return;
        }
        RemplitOrdre(g, g.ipreneur);
        if (g.touvreur(g.ipli) == g.ipreneur)
            m.arbres.EnTete(m);
        else
            m.arbres.Fournit(m);
    });
}

void JoueDefense4(Moteur4& m)
{
    GameState& g = m.g;
    RemplitOrdre(g, g.ijoueur);
    struct Place {
        i16 relpreneur, relpart1, relpart2, obs;
    };
    static constexpr Place kPlaces[4] = {{0, 0, 0, 0}, {1, 2, 3, 3}, {2, 1, 3, 2}, {3, 1, 2, 1}};
    for (int k = 1; k <= 3; ++k) {
        if (g.tordrejeu(k) == g.ipreneur) {
            g.irelpreneur = kPlaces[k].relpreneur;
            g.irelpart1 = kPlaces[k].relpart1;
            g.irelpart2 = kPlaces[k].relpart2;
            g.iobs = kPlaces[k].obs;
        }
    }
    g.icartchoisie = 0;
    Choisit(g, [&] {
        if (g.ipli == kDernierPli4) {
            if (g.touvreur(g.ipli) != g.ijoueur) EtatPli4(m, nullptr);
            g.icartchoisie = DerniereCarte(g);
        } else if (g.touvreur(g.ipli) == g.ijoueur) {
            m.arbres.EnTeteDefense(m);
        } else {
            m.arbres.FournitDefense(m);
        }
    });
}

void EtatPli4(Moteur4& m, Arbre4 enTete)
{
    GameState& g = m.g;
    const int ouvreur = g.touvreur(g.ipli);
    auto carte = [&](int position) { return static_cast<int>(g.tplis(position, g.ipli)); };
    const int n = g.iposition - 1;

    if (carte(1) != kExcuse) {
        g.icouldemandee = g.tcouleur(carte(1));
    } else if (g.iposition >= 3) {
        g.icouldemandee = g.tcouleur(carte(2));
    } else if (enTete) {
        // Second after the Excuse: the seat chooses as if it led.
        enTete(m);
    }

    g.iptspli = 0;
    for (int i = 1; i <= n; ++i)
        if (carte(i) != kExcuse)
            g.iptspli = static_cast<i16>(g.iptspli + static_cast<int>(g.ptcarte(carte(i)) - 0.5f));

    auto devientMaitre = [&](int i, int rang) {
        g.irangmaitre = static_cast<i16>(rang);
        g.ijmaitre = static_cast<i16>(Siege4(ouvreur + i - 1));
        for (int k = 1; k <= 3; ++k)
            if (g.tordrejeu(k) == g.ijmaitre) g.irelmaitre = static_cast<i16>(k);
    };
    g.irangmaitre = 0;
    if (g.icouldemandee == Atout) {
        g.icoulmaitre = Atout;
        for (int i = 1; i <= n; ++i)
            if (carte(i) - 57 > g.irangmaitre) devientMaitre(i, carte(i) - 57);
    } else {
        bool atoutVu = false;
        for (int i = 1; i <= n; ++i) {
            const int c = carte(i);
            if (g.tcouleur(c) == g.icouldemandee && c != kExcuse) {
                if (atoutVu) continue;
                g.icoulmaitre = g.icouldemandee;
                const int rang = RangCouleur(c, g.icouldemandee);
                if (rang > g.irangmaitre) devientMaitre(i, rang);
            } else if (c > kExcuse && (!atoutVu || c - 57 > g.irangmaitre)) {
                g.icoulmaitre = Atout;
                devientMaitre(i, c - 57);
                atoutVu = true;
            }
        }
    }
}

// ---- The taker's trees ----

namespace {

// The bid's points formula, in play, on the hand of the seat to play.
EvaluationMain4 EvaluationEnJeu(Moteur4& m)
{
    return [&m](GameState&, i16& nbouts, i16& points) {
        i16 enchere = 0;
        Enchere4(m, nbouts, points, enchere, 1);
    };
}

// A first decision starts with no leaf reached; its card is then charged to
// the last leaf it reached. The second decision repeats the first.
void DebutChoix(Moteur4& m)
{
    if (m.g.iretente == 0) m.feuilles.Nouvelle();
}

void FinChoix(Moteur4& m)
{
    if (m.g.iretente == 0) m.feuilles.NoteChoix(m.g.icartchoisie, EnMain(m.g, m.g.icartchoisie));
}

} // namespace

void EnTete4(Moteur4& m)
{
    GameState& g = m.g;
    // Also run first when the Excuse was led and the taker plays second;
    // then the follow tree decides and answers for the card.
    const bool mene = g.touvreur(g.ipli) == g.ipreneur;
    if (mene) DebutChoix(m);
    EnTete4(g, m.feuilles, EvaluationEnJeu(m));
    if (mene) FinChoix(m);
}

void Fournit4(Moteur4& m)
{
    DebutChoix(m);
    EtatPli4(m, m.arbres.EnTete);
    Fournit4(m.g, m.feuilles);
    FinChoix(m);
}

// ---- The defenders' trees ----

void EnTeteDefense4(Moteur4& m)
{
    GameState& g = m.g;
    // Also run first when the Excuse was led and the defender plays second;
    // then the follow tree decides and answers for the card.
    const bool mene = g.touvreur(g.ipli) == g.ijoueur;
    if (mene) DebutChoix(m);
    EnTeteDefense4(g, m.feuilles);
    if (mene) FinChoix(m);
}

void FournitDefense4(Moteur4& m)
{
    DebutChoix(m);
    EtatPli4(m, m.arbres.EnTeteDefense);
    FournitDefense4(m.g, m.feuilles);
    FinChoix(m);
}

} // namespace belvorix
