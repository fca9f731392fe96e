// The game flow of a deal: the step routine with its phases, the flow timer's
// rule, the end-of-deal buttons, the OK button and the view of all tricks.
#include <QTimer>

#include <cmath>

#include "engine4/engine4.h"
#include "state/card_rules.h"
#include "state/cards.h"
#include "state/discard.h"
#include "state/flow.h"
#include "state/handful.h"
#include "state/pack.h"
#include "state/waits.h"
#include "table/frm_t.h"
#include "table/frm_t_display_places.h"
#include "table/frm_t_etape.h"

namespace belvorix {

namespace {

// The pause after the auction, a handful or the last trick: 2 seconds when
// the pause after a trick is "click on OK".
float Pause(const GameState& g)
{
    return g.delaipli == 0 ? 2.0f : g.delaipli;
}

} // namespace

bool frmT::Differe(std::function<void()> commande)
{
    if (etapes_ == 0) return false;
    differes_.push_back(std::move(commande));
    return true;
}

MoteurJeu* frmT::Moteur()
{
    if (!moteur_ || moteur_->Joueurs() != g.njoueurs) {
        moteur_.reset();
        moteur_ = CreeMoteur(g);
    }
    return moteur_.get();
}

void frmT::Sablier()
{
    setCursor(Qt::WaitCursor);
}

// ---------------------------------------------------------------------------
// The count's displays

void frmT::AfficheJeuEnchereCompte()
{
    switch (g.njoueurs) {
    case 3: AfficheJeuEnchere3(); break;
    case 4: AfficheJeuEnchere4(); break;
    case 5: AfficheJeuEnchere5(); break;
    default: break;
    }
}

void frmT::AfficheMainsCompte()
{
    switch (g.njoueurs) {
    case 3: AfficheMains3(); break;
    case 4: AfficheMains4(); break;
    case 5: AfficheMains5(); break;
    default: break;
    }
}

void frmT::AffichePliCompte()
{
    switch (g.njoueurs) {
    case 3: AffichePli3(); break;
    case 4: AffichePli4(); break;
    case 5: AffichePli5(); break;
    default: break;
    }
}

void frmT::ChoixCarte()
{
    if (g.ijoueur == g.ipreneur)
        Moteur()->JouePreneur();
    else
        Moteur()->JoueDefense();
}

// ---------------------------------------------------------------------------
// The step routine

void frmT::Deroule(i16 icart, i16 Index)
{
    // Only a count with an engine is ever dealt.
    if (Moteur() == nullptr) return;
    Etape etape(*this);
    bool encore = true;
    while (encore) {
        Timer1->stop();
        encore = false;
        switch (g.iphase) {
        case PhaseDonne: EtapeDonne(encore); break;
        case PhaseEncheres: EtapeEnchere(Index); break;
        case PhaseChienMontre: EtapeChien(); break;
        case PhaseEcart: EtapeEcart(icart, Index); break;
        case PhaseChoixRoi: EtapeChoixRoi(icart); break;
        case PhaseRoiAppele: EtapeRoiAppele(Index); break;
        case PhaseDebutJeu: EtapeDebutJeu(); break;
        case PhaseJeu: EtapeCarte(icart, Index); break;
        case PhasePoigneeChoix: EtapePoigneeChoix(icart, Index); break;
        case PhasePoigneeMontree: EtapePoigneeMontree(); break;
        case PhaseFinDonne: EtapeFinDonne(Index, encore); break;
        case PhasePlisMontres: EtapePlisMontres(Index); break;
        default: break;
        }
    }
}

void frmT::Horloge()
{
    const int p = g.iphase;
    const bool ordinateur = (p == PhaseEncheres && g.ijoueur != 3) || (p == PhaseEcart && g.ipreneur != 3) ||
                            (p == PhaseJeu && g.ijoueur != 3 && (g.iposition <= g.njoueurs || g.delaipli > 0)) ||
                            (p == PhasePoigneeChoix && g.ijoueur != 3);
    if (ordinateur) {
        Timer1->setInterval(static_cast<int>(std::lround(500.0 + 500.0 * g.rng.Rnd())));
        Timer1->start();
    }
    if (p == PhaseDebutJeu) {
        Timer1->setInterval(500);
        Timer1->start();
    }
}

void frmT::DebutEncheres()
{
    RemiseEncheres(g);
    EffOK();
    g.iphase = PhaseEncheres;
    ActiveMenu();
    Moteur()->Enchere();
    AfficheJeuEnchereCompte();
    AfficheEnchere();
    Horloge();
}

// Phase 1: cut and deal; a lone petit cancels the deal and the next dealer
// deals at once (encore).
void frmT::EtapeDonne(bool& encore)
{
    if (g.nbdonnes == 0) {
        LitJeu(g);
        ReensemenceHorloge(g);
    }
    CoupeJeu(g);
    EffOK();
    const std::string donne = "Partie " + Str(g.nbparties + 1) + " " + Trim(g.tnomjoueur(g.idonneur)) + " donne ";
    MAJP(donne);
    i16 petitSeul = 0;
    Moteur()->Distribue(petitSeul);
    NoteDonne(g);
    MAJP(donne);

    if (petitSeul == 1) {
        g.ipreneur = 0;
        Moteur()->RamasseCartes();
        ++g.nbdonnes;
        g.ui->MessageBox(" Le petit est seul , la donne est annulée !", " Petit seul ", Icone::Information,
                         Boutons::Ok, 3910);
        DonneurSuivant(g);
        encore = true;
        return;
    }
    DebutEncheres();
}

// Phase 2: the bid Index of ijoueur.
void frmT::EtapeEnchere(i16 Index)
{
    if (Index < Passe || Index > GardeContre) return;
    static const char* const kTextes[5] = {" passe ", " PRISE ", " GARDE ", " GARDE SANS ", " GARDE CONTRE "};
    if (g.ijoueur == SiegeSuivant(g, g.idonneur)) MAJP(Trim(g.tnomjoueur(g.idonneur)) + " donne ");
    MAJPP("," + Trim(g.tnomjoueur(g.ijoueur)) + kTextes[Index]);
    EnregistreEnchere(g, Index);

    if (g.ijoueur != g.idonneur) {
        g.ijoueur = SiegeSuivant(g, g.ijoueur);
        ++g.iposition;
        Moteur()->Enchere();
        AfficheEnchere();
        Horloge();
        return;
    }

    // The dealer has spoken: the auction is over.
    ++g.iposition;
    AfficheEnchere();
    if (g.ipreneur != 0) AffichePreneur();
    AttenteActive(g, Pause(g));
    for (int s = 1; s <= g.njoueurs; ++s) ImgAnnonce(s)->hide();
    ImgVoyant->hide();

    if (g.ipreneur == 0) {
        DonneurSuivant(g);
        g.iphase = PhaseDonne;
        ActiveMenu();
        ++g.nbdonnes;
        AfficheChien();
        MAJPP(" Voici le chien !");
        AfficheOK();
        Moteur()->RamasseCartes();
    } else if (g.njoueurs == 5 && g.ipreneur != 3) {
        i16 couleur = 0;
        Moteur()->AppelRoi(couleur);
        g.iroiappele = static_cast<i16>(14 * couleur);
        ChercheAppele5(g);
        AfficheRoiAppele(couleur);
        PLAY_ROI(g.iroiappele);
        AfficheOK();
        g.iphase = PhaseRoiAppele;
        ActiveMenu();
    } else if (g.njoueurs == 5) {
        g.iappeleconnu = 0;
        g.iroiconseil = 0;
        g.ijoueur = g.ipreneur;
        AfficheChoixRoi();
        g.iphase = PhaseChoixRoi;
        ActiveMenu();
    } else if (g.icontrat <= Garde) {
        g.iphase = PhaseChienMontre;
        ActiveMenu();
        AfficheChien();
        MAJPP(" Voici le chien !");
        AfficheOK();
    } else {
        EcritJeu(g);
        ChienCommeEcart(g);
        PreparationDebutJeu();
        g.iphase = PhaseDebutJeu;
        ActiveMenu();
    }
    Horloge();
}

// Phase 3: the dog has been seen; the discard begins.
void frmT::EtapeChien()
{
    if (g.ipreneur != 3) Moteur()->Ecart();
    const std::string statut = g.ipreneur == 3
                                   ? (g.njoueurs == 5 ? " Faites votre écart (3 cartes)" : " Faites votre écart (6 cartes)")
                                   : Trim(g.tnomjoueur(g.ipreneur)) + " fait son écart ";
    MAJP(statut);
    g.iphase = PhaseEcart;
    ActiveMenu();
    if (g.ipreneur == 3) {
        AfficheEcart();
        AfficheOK();
    }
    MAJP(statut);
    Horloge();
}

// Phase 4: a card of the discard row (Index 0) or OK (Index 1).
void frmT::EtapeEcart(i16 icart, i16 Index)
{
    if (Index != 1) {
        int place = 0;
        for (int k = 1; k <= g.nbecart; ++k)
            if (g.tecart(k) == icart) place = k;
        if (place > 0) {
            PLAY("sons/move.wav", 0, 0);
            for (int k = place; k < g.nbecart; ++k) g.tecart(k) = g.tecart(k + 1);
            g.tecart(g.nbecart) = 0;
            --g.nbecart;
        } else if (g.nbecart == g.nchien) {
            PLAY("sons/erreur.wav", 0, 0);
            PointeurDefaut();
        } else {
            PLAY("sons/move.wav", 0, 0);
            ++g.nbecart;
            g.tecart(g.nbecart) = icart;
        }
        MAJEcart();
        Horloge();
        return;
    }

    if (g.nbecart != g.nchien) {
        PLAY("sons/erreur.wav", 0, 0);
        PointeurDefaut();
        AfficheOK();
        Horloge();
        return;
    }
    // A computer taker's discard that the rules would refuse is replaced by
    // a legal one, without a word: the player has nothing to correct.
    i16 ok = 0;
    if (g.ipreneur != 3 && !EcartAccepte(g)) {
        EcartLegal(g);
        ok = 1;
    } else {
        VerifieEcart(g, ok);
    }
    if (ok == 0) {
        PointeurDefaut();
        AfficheOK();
        Horloge();
        return;
    }
    EffOK();
    NouvelleMainPreneur(g);
    EcritJeu(g);
    PreparationDebutJeu();
    g.iphase = PhaseDebutJeu;
    ActiveMenu();
    Horloge();
}

// Phase 14: the user, as taker, has clicked the king of suit icart.
void frmT::EtapeChoixRoi(i16 icart)
{
    if (icart < 1 || icart > 4) return;
    g.iroiappele = static_cast<i16>(14 * icart);
    ChercheAppele5(g);
    AfficheRoiAppele(icart);
    PLAY_ROI(g.iroiappele);
    g.iphase = PhaseRoiAppele;
    ActiveMenu();
    AfficheOK();
    Horloge();
}

// Phase 15: the called king has been seen; the dog is shown (prise, garde)
// or play starts at once, the OK button staying until the first tick.
void frmT::EtapeRoiAppele(i16 Index)
{
    if (Index != 1) return;
    Efface_Rois();
    if (g.icontrat >= GardeSans) {
        EcritJeu(g);
        ChienCommeEcart(g);
        PreparationDebutJeu();
        g.iphase = PhaseDebutJeu;
        ActiveMenu();
    } else {
        g.iphase = PhaseChienMontre;
        ActiveMenu();
        AfficheChien();
        MAJPP(" Voici le chien !");
        AfficheOK();
        // The king lies in the dog: the taker plays alone, and all can see it.
        if (g.iappeleconnu == g.ipreneur) AfficheAppele();
    }
    Horloge();
}

void frmT::PreparationDebutJeu()
{
    PreparationJeu(g);
    Moteur()->Bilan(0);
    Moteur()->DecideChelem(1);
}

// Phase 11: the first trick starts, after a slam announcement if any.
void frmT::EtapeDebutJeu()
{
    if (g.ichelem == ChelemAnnonce) {
        PLAY_ANNONCE(g.ipreneur, 5);
        g.stmessage = Trim(g.tnomjoueur(g.ipreneur)) + " annonce un chelem !!\nC'est à lui de jouer.";
        g.ui->MessageBox(g.stmessage, "Chelem", Icone::Avertissement, Boutons::Ok, 3950);
        EntameChelem(g);
    }
    g.iphase = PhaseJeu;
    ActiveMenu();
    ChoixCarte();
    AfficheMainsCompte();
    AffichePliCompte();
    QuestionPoignee(true);
    Horloge();
}

// On trick 1, the seat about to play may show a handful. At the start of
// play the OK button comes whoever leads; later only for the user.
void frmT::QuestionPoignee(bool debutJeu)
{
    i16 niveau = 0;
    DemandePoignee(g, niveau, 1);
    if (niveau < 1) return;
    PreparePoignee(g, 1);
    g.iphase = PhasePoigneeChoix;
    ActiveMenu();
    if (g.ijoueur == 3) AfficheChoixPoignee();
    if (debutJeu || g.ijoueur == 3) AfficheOK();
}

// Phase 5: a card of ijoueur (Index 0), or OK after a complete trick (Index 1).
void frmT::EtapeCarte(i16 icart, i16 Index)
{
    const bool complet = g.iposition > g.njoueurs;
    if (Index == 1) {
        // OK counts only while a complete trick waits for it.
        if (!complet) return;
        ++g.ipli;
        EffOK();
        repaint();
        PliSuivant();
        return;
    }
    // A complete trick takes no further card.
    if (complet) return;

    i16 ok = 0;
    CarteValide(g, icart, ok);
    if (ok == 0) {
        PLAY("sons/erreur.wav", 0, 0);
        PointeurDefaut();
        return;
    }
    Moteur()->Bilan(icart);
    PoseCarte(g, icart);

    if (g.iposition <= g.njoueurs) {
        g.ijoueur = SiegeSuivant(g, g.ijoueur);
        ChoixCarte();
        AffichePliCompte();
        if (g.ipli == 1) QuestionPoignee(false);
        Horloge();
        return;
    }

    Moteur()->FinPli();
    AffichePliCompte();
    ++g.ipli;
    if (g.ipli > g.ncartes) {
        repaint();
        AttenteActive(g, Pause(g));
        g.iphase = PhaseFinDonne;
        Efface_Table();
        repaint();
        ActiveMenu();
        Moteur()->RamasseCartes();
        Moteur()->MarqueDonne(1);
        return;
    }
    g.touvreur(g.ipli) = g.igagnant;
    if (g.delaipli == 0) {
        --g.ipli;
        AfficheOK();
        MAJPP(" - Cliquez sur OK pour ramasser le pli !");
        Horloge();
        return;
    }
    repaint();
    AttenteActive(g, g.delaipli);
    PliSuivant();
}

void frmT::PliSuivant()
{
    OuvrePli(g);
    ChoixCarte();
    AffichePliCompte();
    Horloge();
}

// Phase 9: a trump clicked in or out of the handful (Index 0), or OK.
void frmT::EtapePoigneeChoix(i16 icart, i16 Index)
{
    if (Index != 1) {
        if (icart > 56) {
            int place = 0;
            for (int k = 1; k <= g.nbpoignee; ++k)
                if (g.tpoignee(k) == icart) place = k;
            if (place > 0) {
                for (int k = place; k < g.nbpoignee; ++k) g.tpoignee(k) = g.tpoignee(k + 1);
                g.tpoignee(g.nbpoignee) = 0;
                --g.nbpoignee;
                PLAY("sons/move.wav", 0, 0);
            } else if (g.nbpoignee < g.npoigneetriple) {
                ++g.nbpoignee;
                g.tpoignee(g.nbpoignee) = icart;
                PLAY("sons/move.wav", 0, 0);
            } else {
                PLAY("sons/erreur.wav", 0, 0);
                PointeurDefaut();
            }
            AfficheChoixPoignee();
        } else {
            PLAY("sons/erreur.wav", 0, 0);
            PointeurDefaut();
        }
        Horloge();
        return;
    }

    if (g.nbpoignee != g.npoigneesimple && g.nbpoignee != g.npoigneedouble && g.nbpoignee != g.npoigneetriple) {
        PLAY("sons/erreur.wav", 0, 0);
        PointeurDefaut();
        Horloge();
        return;
    }
    const int atouts = g.NBATOUT(g.iobs);
    if (g.nbpoignee < atouts) {
        bool tientExcuse = false, montreExcuse = false;
        for (int k = 1; k <= atouts && k <= g.ncartes; ++k)
            if (g.tmains(g.ijoueur, k) == kExcuse) tientExcuse = true;
        for (int k = 1; k <= g.nbpoignee; ++k)
            if (g.tpoignee(k) == kExcuse) montreExcuse = true;
        if (tientExcuse && montreExcuse) {
            g.ui->MessageBox(" Vous ne pouvez présenter l'excuse que comme dernier atout !! ", "Erreur",
                             Icone::Erreur, Boutons::Ok, 3960);
            Horloge();
            return;
        }
    }
    AffichePoignee();
    g.iphase = PhasePoigneeMontree;
    ActiveMenu();
    AfficheOK();
    Horloge();
}

// Phase 10: the shown handful has been seen; play goes on.
void frmT::EtapePoigneeMontree()
{
    EnregistrePoignee(g);
    repaint();
    AttenteActive(g, Pause(g));
    Moteur()->Bilan(-1);
    g.iphase = PhaseJeu;
    ActiveMenu();
    ChoixCarte();
    EffOK();
    AfficheMainsCompte();
    AffichePliCompte();
    Horloge();
}

// Phase 6: the next deal (0) or all the tricks (2).
void frmT::EtapeFinDonne(i16 Index, bool& encore)
{
    if (Index == 0) {
        DonneurSuivant(g);
        g.iphase = PhaseDonne;
        ActiveMenu();
        ++g.nbdonnes;
        encore = true;
    } else if (Index == 2) {
        g.iphase = PhasePlisMontres;
        ActiveMenu();
        AffichePlis();
        AfficheOK();
    }
}

// Phase 7: OK leaves the tricks for the end-of-deal buttons.
void frmT::EtapePlisMontres(i16 Index)
{
    if (Index != 1) return;
    AfficheSCOREOK();
    g.iphase = PhaseFinDonne;
    ActiveMenu();
}

// ---------------------------------------------------------------------------
// OK and the view of all tricks

void frmT::AfficheOK()
{
    for (int i = 0; i <= 4; ++i) {
        CONTRAT(i)->hide();
        CONTRAT(i)->setEnabled(false);
    }
    OK->move(g.ixcentre - OK->width() / 2, g.iybas - OK->height() - 5);
    OK->setEnabled(true);
    OK->show();
    AuPremierPlan(OK);
    // The window may not be active: a refused focus changes nothing.
    OK->setFocus();
}

void frmT::AffichePlis()
{
    const int w = g.ilargeurcarte;
    const int h = g.ihauteurcarte;
    for (int i = 1; i <= 78; ++i) CARTEM(i)->hide();
    int colonnes = 6;
    int x0 = g.ixcentre - 3 * w - 10;
    if (g.njoueurs == 3) {
        colonnes = 8;
        x0 = g.ixcentre - 4 * w - 14;
    } else if (g.njoueurs == 5) {
        colonnes = 5;
        x0 = g.ixcentre - (5 * w) / 2 - 8;
    }
    for (int r = 0; r <= 2; ++r) {
        for (int c = 0; c < colonnes; ++c) {
            const int t = c + 1 + colonnes * r;
            if (t > g.ncartes) continue;
            BuildPli(static_cast<i16>(t), static_cast<i16>(t + 1));
            ImageControl* vignette = DOSM(t + 1);
            vignette->move(x0 + (w + 4) * c, g.iyhaut + h / 3 + (h + 4) * r);
            vignette->show();
            AuPremierPlan(vignette);
        }
    }
    const QPoint premier = PlaceEcartVu(g, 1);
    const QRect ecart(premier, QSize(w + (w / 3) * (g.nchien - 1), h));
    const int libre = AGaucheDeLaPlaque(ecart);
    for (int k = 1; k <= g.nchien; ++k) {
        const i16 c = g.tecart(k);
        if (c < 1 || c > 78) continue;
        ImageControl* carte = CARTEM(c);
        carte->move(PlaceEcartVu(g, k, libre));
        carte->show();
        AuPremierPlan(carte);
    }
}

} // namespace belvorix
