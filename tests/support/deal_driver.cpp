#include "tests/support/deal_driver.h"

#include "state/card_rules.h"
#include "state/cards.h"
#include "state/discard.h"
#include "state/flow.h"
#include "state/handful.h"
#include "state/pack.h"

namespace belvorix::testing {

std::string Decrit(const Evenement& ev)
{
    static const char* const kNoms[] = {"donne",  "annulee", "enchere", "tous-passent", "ecart",
                                        "debut",  "chelem",  "choix",   "poignee",      "carte",
                                        "pli",    "ramasse", "score"};
    return std::string(kNoms[static_cast<int>(ev.etape)]) + " " + std::to_string(ev.siege) + " " +
           std::to_string(ev.valeur);
}

void RegleOptions(GameState& g, const OptionsJeu& o)
{
    g.iniveau = o.niveau;
    const i16 v = o.niveau >= 3 ? 2 : 0;
    g.ioption1 = g.ioption2 = g.ioption3 = g.ioption4 = v;
    g.ioption5 = o.niveau == 4 ? 2 : 0;
    switch (o.interrupteurUn) {
    case 1: g.ioption1 = 1; break;
    case 2: g.ioption2 = 1; break;
    case 3: g.ioption3 = 1; break;
    case 4: g.ioption4 = 1; break;
    default: break;
    }
    g.iaudace = o.audace;
    g.iagressivite = o.agressivite;
}

DealDriver::DealDriver(std::uint64_t graine) : moteur(g)
{
    g.ui = &fenetre;
    g.strepdonnees = dossier.path();
    FixeGeometrie(g, 4);
    g.rng.Seed(graine);
    static const char* const kNoms[] = {"", "Nord    ", "Ouest   ", "Moi     ", "Est     "};
    for (int s = 1; s <= 4; ++s) g.tnomjoueur(s) = kNoms[s];
}

void DealDriver::Signale(Etape etape, int siege, int valeur)
{
    const Evenement ev{etape, static_cast<i16>(siege), static_cast<i16>(valeur)};
    if (garderTrace) trace.push_back(Decrit(ev));
    if (controle) controle(g, ev);
}

void DealDriver::ChoixCarte()
{
    auto choisit = [&] {
        if (g.ijoueur == g.ipreneur)
            JouePreneur4(moteur);
        else
            JoueDefense4(moteur);
        Signale(Etape::Choix, g.ijoueur, g.icartchoisie);
    };
    choisit();
    if (g.ipli != 1) return;
    // Every seat answers as the computer: the user's seat takes the advice.
    i16 niveau = 0;
    DemandePoignee(g, niveau, 0);
    if (niveau < 1) return;
    PreparePoignee(g, 1);
    EnregistrePoignee(g);
    Bilan4(moteur, -1);
    Signale(Etape::Poignee, g.ijoueur, g.nbpoignee);
    choisit();
}

ResultatDonne DealDriver::JoueDonne()
{
    trace.clear();
    fenetre.boites.clear();
    fenetre.statuts.clear();
    fenetre.feuille.clear();

    if (couper) CoupeJeu(g);
    i16 petitSeul = 0;
    Distribue4(moteur, petitSeul);
    NoteDonne(g);
    Signale(Etape::Donne, g.idonneur, petitSeul);
    if (petitSeul == 1) {
        g.ipreneur = 0;
        RamasseCartes4(moteur);
        ++g.nbdonnes;
        DonneurSuivant(g);
        Signale(Etape::Annulee, g.idonneur, 0);
        return {Issue::Annulee};
    }

    RemiseEncheres(g);
    for (int n = 1; n <= 4; ++n) {
        i16 bouts = 0, points = 0;
        Enchere4(moteur, bouts, points, g.ienchere, 0);
        EnregistreEnchere(g, g.ienchere);
        Signale(Etape::Enchere, g.ijoueur, g.ienchere);
        if (n < 4) g.ijoueur = SiegeSuivant(g, g.ijoueur);
        ++g.iposition;
    }
    if (g.ipreneur == 0) {
        DonneurSuivant(g);
        ++g.nbdonnes;
        RamasseCartes4(moteur);
        Signale(Etape::TousPasse, g.idonneur, 0);
        return {Issue::TousPasse};
    }

    if (g.icontrat <= Garde) {
        Ecart4(moteur);
        i16 ok = 0;
        VerifieEcart(g, ok);
        Signale(Etape::Ecart, g.ipreneur, ok);
        NouvelleMainPreneur(g);
        EcritJeu(g);
    } else {
        EcritJeu(g);
        ChienCommeEcart(g);
    }
    PreparationJeu(g);
    Bilan4(moteur, 0);
    Signale(Etape::DebutJeu, g.ipreneur, g.icontrat);
    // As for a computer taker: the user's seat is not asked.
    DecideChelem4(moteur, 0);
    if (g.ichelem == ChelemAnnonce) {
        EntameChelem(g);
        Signale(Etape::Chelem, g.ipreneur, 1);
    }

    ChoixCarte();
    for (;;) {
        i16 carte = g.icartchoisie;
        i16 ok = 0;
        CarteValide(g, carte, ok);
        if (ok == 0) {
            CarteSecours(g, carte);
            ++secoursSiege3;
        } else if (carte != g.icartchoisie) {
            ++remplacements;
        }
        // The leaf that chose a refused card answers for it.
        if (carte != g.icartchoisie) moteur.feuilles.NoteIllegale();
        Bilan4(moteur, carte);
        Signale(Etape::Carte, g.ijoueur, carte);
        PoseCarte(g, carte);
        if (g.iposition <= 4) {
            g.ijoueur = SiegeSuivant(g, g.ijoueur);
            ChoixCarte();
            continue;
        }
        FinPli4(moteur);
        Signale(Etape::FinPli, g.igagnant, g.ipli);
        ++g.ipli;
        if (g.ipli > g.ncartes) break;
        OuvrePli(g);
        ChoixCarte();
    }

    RamasseCartes4(moteur);
    Signale(Etape::Ramassage, g.idonneur, 0);
    const i32 avant = g.tscore(g.ipreneur);
    MarqueDonne4(moteur, 1);
    const i32 total = (g.tscore(g.ipreneur) - avant) / 3;
    Signale(Etape::Score, g.ipreneur, total);
    return {Issue::Jouee, g.ipreneur, g.icontrat, total};
}

void DealDriver::DonneSuivante()
{
    DonneurSuivant(g);
    ++g.nbdonnes;
}

} // namespace belvorix::testing
