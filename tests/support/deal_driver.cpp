/*
 * Drives one deal at a time through the engine interface, firing an event after each step so that
 * a check hooked into controle can inspect the state. The constructor binds the game state to the
 * fake window and a private temporary data folder, picks the engine for the player count and names
 * the seats. JoueDonne then runs the cut, deal, bids, king call, dog, play and scoring in that
 * order, with ChoixCarte handling each card choice and the first-trick handful. Decrit turns
 * events into trace lines, RegleOptions sets the level switches, and PartDuPreneur gives the
 * taker's weight, used both here and by the checks.
 */
#include "tests/support/deal_driver.h"

#include <unistd.h>

#include <filesystem>
#include <stdexcept>

#include "engines/adaptateurs.h"
#include "state/card_rules.h"
#include "state/cards.h"
#include "state/discard.h"
#include "state/flow.h"
#include "state/handful.h"
#include "state/pack.h"

namespace belvorix::testing {

namespace {

std::string DossierTemporaire()
{
    std::error_code ec;
    const std::filesystem::path shm = "/dev/shm";
    // /dev/shm is used only when it is a directory the process can write; the error_code keeps a
    // missing path from throwing.
    const bool memoire = std::filesystem::is_directory(shm, ec) && ::access(shm.c_str(), W_OK) == 0;
    std::string modele = ((memoire ? shm : std::filesystem::temp_directory_path()) / "belvorix-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so the template must be a writable string; a failure
    // throws rather than return an unusable path.
    if (!::mkdtemp(modele.data())) throw std::runtime_error("mkdtemp failed for " + modele);
    return modele;
}

} // namespace

std::string Decrit(const Evenement& ev)
{
    // Indexed by the Etape value, so these 14 names must keep the enum's order.
    static const char* const kNoms[] = {"donne",  "annulee", "enchere", "tous-passent", "ecart",
                                        "debut",  "chelem",  "choix",   "poignee",      "carte",
                                        "pli",    "ramasse", "score",   "roi"};
    return std::string(kNoms[static_cast<int>(ev.etape)]) + " " + std::to_string(ev.siege) + " " +
           std::to_string(ev.valeur);
}

void RegleOptions(GameState& g, const OptionsJeu& o)
{
    g.iniveau = o.niveau;
    // Levels 3 and 4 set switches 1 to 4 to 2, and level 4 also sets switch 5; then one switch may
    // be forced to 1. Level 3 with interrupteurUn 2 gives 2, 1, 2, 2, 0.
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

int PartDuPreneur(const GameState& g)
{
    switch (g.njoueurs) {
    case 3: return 2;
    case 4: return 3;
    default: return g.iappele != g.ipreneur ? 2 : 4;  // five players: with a partner, or alone
    }
}

DossierDonnees::DossierDonnees() : path_(DossierTemporaire()) {}

DossierDonnees::~DossierDonnees()
{
    std::error_code ec;
    // Uses the error_code overload, so a failed removal does not throw from the destructor.
    std::filesystem::remove_all(path_, ec);
}

DealDriver::DealDriver(std::uint64_t graine, int joueurs)
{
    // dossier is declared before g, so the folder exists by the time its path is handed to the
    // state.
    g.ui = &fenetre;
    g.strepdonnees = dossier.path();
    FixeGeometrie(g, joueurs);
    g.rng.Seed(graine);
    switch (joueurs) {
    case 3: {
        // For each count handled here, the typed engine and its leaf counters stay reachable
        // through raw pointers into the object that moteur_ owns.
        auto m = std::make_unique<MoteurJeu3>(g);
        moteur3 = &m->m;
        feuilles_ = &m->m.feuilles;
        moteur_ = std::move(m);
        break;
    }
    case 4: {
        auto m = std::make_unique<MoteurJeu4>(g);
        moteur4 = &m->m;
        feuilles_ = &m->m.feuilles;
        moteur_ = std::move(m);
        break;
    }
    case 5: {
        auto m = std::make_unique<MoteurJeu5>(g);
        moteur5 = &m->m;
        feuilles_ = &m->m.feuilles;
        moteur_ = std::move(m);
        break;
    }
    // Other counts get whatever CreeMoteur returns; a null engine throws below.
    default: moteur_ = CreeMoteur(g); break;
    }
    if (!moteur_) throw std::invalid_argument("no engine for " + std::to_string(joueurs) + " players");
    // Index 0 is empty because seats count from 1.
    static const char* const kNoms3[] = {"", "Est     ", "Ouest   ", "Moi     "};
    static const char* const kNoms4[] = {"", "Nord    ", "Ouest   ", "Moi     ", "Est     "};
    static const char* const kNoms5[] = {"", "Nord    ", "Ouest   ", "Moi     ", "Est     ", "Nord-Est"};
    const char* const* noms = joueurs == 3 ? kNoms3 : joueurs == 4 ? kNoms4 : kNoms5;
    for (int s = 1; s <= joueurs; ++s) g.tnomjoueur(s) = noms[s];
}

void DealDriver::Signale(Etape etape, int siege, int valeur)
{
    const Evenement ev{etape, static_cast<i16>(siege), static_cast<i16>(valeur)};
    // The trace line is stored before the check runs, so a failing check's event is already in the
    // trace.
    if (garderTrace) trace.push_back(Decrit(ev));
    if (controle) controle(g, ev);
}

void DealDriver::ChoixCarte()
{
    auto choisit = [&] {
        if (g.ijoueur == g.ipreneur)
            moteur_->JouePreneur();
        else
            moteur_->JoueDefense();
        Signale(Etape::Choix, g.ijoueur, g.icartchoisie);
    };
    choisit();
    // Handfuls are offered only on the first trick.
    if (g.ipli != 1) return;
    // Every seat answers as the computer: the user's seat takes the advice.
    i16 niveau = 0;
    DemandePoignee(g, niveau, 0);
    // A level below 1 from the question means no handful.
    if (niveau < 1) return;
    PreparePoignee(g, 1);
    EnregistrePoignee(g);
    moteur_->Bilan(-1);
    Signale(Etape::Poignee, g.ijoueur, g.nbpoignee);
    // After the handful is recorded and Bilan(-1) has run, the seat chooses again, so that seat
    // sends two Choix events.
    choisit();
}

ResultatDonne DealDriver::JoueDonne()
{
    // Records of the previous deal are cleared, so the trace and the window logs cover this deal
    // only.
    trace.clear();
    fenetre.boites.clear();
    fenetre.statuts.clear();
    fenetre.feuille.clear();
    MoteurJeu& m = *moteur_;

    if (couper) CoupeJeu(g);
    i16 petitSeul = 0;
    m.Distribue(petitSeul);
    NoteDonne(g);
    Signale(Etape::Donne, g.idonneur, petitSeul);
    // A lone petit cancels the deal: the pack is gathered and the next dealer deals.
    if (petitSeul == 1) {
        g.ipreneur = 0;
        m.RamasseCartes();
        ++g.nbdonnes;
        DonneurSuivant(g);
        Signale(Etape::Annulee, g.idonneur, 0);
        return {Issue::Annulee};
    }

    RemiseEncheres(g);
    // Each seat bids once; the seat moves on between bids but not after the last, while iposition
    // counts every bid.
    for (int n = 1; n <= g.njoueurs; ++n) {
        m.Enchere();
        EnregistreEnchere(g, g.ienchere);
        Signale(Etape::Enchere, g.ijoueur, g.ienchere);
        if (n < g.njoueurs) g.ijoueur = SiegeSuivant(g, g.ijoueur);
        ++g.iposition;
    }
    if (g.ipreneur == 0) {
        DonneurSuivant(g);
        ++g.nbdonnes;
        m.RamasseCartes();
        Signale(Etape::TousPasse, g.idonneur, 0);
        return {Issue::TousPasse};
    }

    // Five players: the taker calls his king before the dog, as a computer
    // taker does at the table.
    if (g.njoueurs == 5) {
        i16 couleur = 0;
        m.AppelRoi(couleur);
        // couleur picks the suit and 14 × couleur is that suit's king; e.g. suit 3 gives card 42.
        g.iroiappele = static_cast<i16>(14 * couleur);
        ChercheAppele5(g);
        Signale(Etape::Roi, g.iappele, g.iroiappele);
    }

    // Up to Garde the taker takes the dog and discards; above it, EcritJeu runs first and the dog
    // becomes the discard.
    if (g.icontrat <= Garde) {
        m.Ecart();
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
    m.Bilan(0);
    Signale(Etape::DebutJeu, g.ipreneur, g.icontrat);
    // As for a computer taker: the user's seat is not asked.
    m.DecideChelem(0);
    if (g.ichelem == ChelemAnnonce) {
        EntameChelem(g);
        Signale(Etape::Chelem, g.ipreneur, 1);
    }

    ChoixCarte();
    for (;;) {
        i16 carte = g.icartchoisie;
        i16 ok = 0;
        // CarteValide may refuse the choice (ok 0), and CarteSecours then supplies a card;
        // otherwise it may still swap in another card.
        CarteValide(g, carte, ok);
        if (ok == 0) {
            CarteSecours(g, carte);
            ++secoursSiege3;
        } else if (carte != g.icartchoisie) {
            ++remplacements;
        }
        // The leaf that chose a refused card answers for it.
        if (carte != g.icartchoisie && feuilles_) feuilles_->NoteIllegale();
        // Bilan and the Carte event come before PoseCarte, so the checks see the card still in the
        // hand.
        m.Bilan(carte);
        Signale(Etape::Carte, g.ijoueur, carte);
        PoseCarte(g, carte);
        // An iposition above njoueurs means the trick is full.
        if (g.iposition <= g.njoueurs) {
            g.ijoueur = SiegeSuivant(g, g.ijoueur);
            ChoixCarte();
            continue;
        }
        m.FinPli();
        Signale(Etape::FinPli, g.igagnant, g.ipli);
        ++g.ipli;
        // After the last trick the loop ends without opening another.
        if (g.ipli > g.ncartes) break;
        OuvrePli(g);
        ChoixCarte();
    }

    m.RamasseCartes();
    Signale(Etape::Ramassage, g.idonneur, 0);
    const i32 avant = g.tscore(g.ipreneur);
    m.MarqueDonne(1);
    // The total is recovered from the taker's move: a taker gaining 150 with four players gives
    // 150/3 = 50.
    const i32 total = (g.tscore(g.ipreneur) - avant) / PartDuPreneur(g);
    Signale(Etape::Score, g.ipreneur, total);
    return {Issue::Jouee, g.ipreneur, g.icontrat, total};
}

void DealDriver::DonneSuivante()
{
    DonneurSuivant(g);
    ++g.nbdonnes;
}

} // namespace belvorix::testing
