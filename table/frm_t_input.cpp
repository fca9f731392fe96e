// The user's input on the table during a deal: cards, bid buttons, OK, the
// deck, Démarrer, the end-of-deal buttons and the assistant's box.
#include <QAction>
#include <QPlainTextEdit>

#include "engine4/engine4.h"
#include "state/cards.h"
#include "state/flow.h"
#include "table/frm_t.h"
#include "table/frm_t_etape.h"

namespace belvorix {

void frmT::ConnecteJeu()
{
    for (int i = 1; i <= 78; ++i)
        connect(CARTEM(i), &ImageControl::clicked, this, [this, i] { CARTEM_Click(static_cast<i16>(i)); });
    for (int i = 0; i <= 78; ++i)
        connect(DOSM(i), &ImageControl::clicked, this, [this, i] { DosM_Click(static_cast<i16>(i)); });
    for (int i = 0; i <= 4; ++i)
        connect(CONTRAT(i), &QAbstractButton::clicked, this, [this, i] { CONTRAT_Click(static_cast<i16>(i)); });
    for (int i = 0; i <= 3; ++i)
        connect(SCOREOK(i), &QAbstractButton::clicked, this, [this, i] { SCOREOK_Click(static_cast<i16>(i)); });
    for (int i = 1; i <= 4; ++i)
        connect(ROI(i), &ImageControl::clicked, this, [this, i] { ROI_Click(static_cast<i16>(i)); });
    connect(OK, &QAbstractButton::clicked, this, [this] { OK_Click(); });
    connect(Fond, &ImageControl::mousePressed, this, [this](Qt::MouseButton b) { Fond_MouseDown(b); });
    connect(mnuGo, &QAction::triggered, this, [this] { mnuGo_Click(); });
}

// A card face. Only the cards laid out for the user answer: the hand on his
// turn, the discard row, the handful screen.
void frmT::CARTEM_Click(i16 Index)
{
    g.iinterruption = -1;
    if (Differe([this, Index] { CARTEM_Click(Index); })) return;
    if (Index < 1 || Index > 78) return;
    // A click kept during a step counts only if the card can still be played.
    if (CARTEM(Index)->isHidden() || !CARTEM(Index)->isEnabled()) return;
    const int p = g.iphase;
    const bool aLui = (p == PhaseEcart && g.ipreneur == 3) ||
                      (p == PhaseJeu && g.ijoueur == 3 && g.iposition <= g.njoueurs) ||
                      (p == PhasePoigneeChoix && g.ijoueur == 3);
    if (!aLui) return;
    Sablier();
    Deroule(Index, 0);
}

// A bid button: Index is the bid.
void frmT::CONTRAT_Click(i16 Index)
{
    g.iinterruption = -1;
    if (Differe([this, Index] { CONTRAT_Click(Index); })) return;
    if (Index < 0 || Index > 4) return;
    if (g.iphase != PhaseEncheres || g.ijoueur != 3) return;
    if (CONTRAT(Index)->isHidden() || !CONTRAT(Index)->isEnabled()) return;
    for (int i = 0; i <= 4; ++i) {
        CONTRAT(i)->setEnabled(false);
        CONTRAT(i)->hide();
    }
    repaint();
    Deroule(0, Index);
}

void frmT::OK_Click()
{
    g.iinterruption = -1;
    if (Differe([this] { OK_Click(); })) return;
    // Only an OK that is shown is expected.
    if (OK->isHidden()) return;
    const int p = g.iphase;
    if (p == PhaseChienMontre || p == PhaseEcart || p == PhasePoigneeMontree) OK->hide();
    if (p == PhasePlisMontres) {
        OK->hide();
        for (int k = 1; k <= g.nchien; ++k) {
            const i16 c = g.tecart(k);
            if (c >= 1 && c <= 78) CARTEM(c)->hide();
        }
        for (int t = 2; t <= g.ncartes + 1; ++t) {
            DOSM(t)->hide();
            DOSM(t)->SetPicture(DOSM(1)->Picture());
        }
    }
    Deroule(0, 1);
}

void frmT::ROI_Click(i16 Index)
{
    if (Differe([this, Index] { ROI_Click(Index); })) return;
    if (Index < 1 || Index > 4 || g.iphase != PhaseChoixRoi) return;
    // A click kept during a step counts only if the king is still offered.
    if (ROI(Index)->isHidden() || !ROI(Index)->isEnabled()) return;
    Efface_Rois();
    Deroule(Index, 0);
}

void frmT::SCOREOK_Click(i16 Index)
{
    if (Differe([this, Index] { SCOREOK_Click(Index); })) return;
    if (g.iphase != PhaseFinDonne) return;
    auto cacheResultats = [this] {
        TxtS->hide();
        for (int k = 0; k <= 3; ++k) SCOREOK(k)->hide();
    };
    switch (Index) {
    case 0:
        cacheResultats();
        Deroule(0, 0);
        break;
    case 1: close(); break;
    case 2:
        cacheResultats();
        Deroule(0, 2);
        break;
    case 3: {
        // The same deal again: same hands, dog and dealer; nothing counted.
        if (Moteur() == nullptr) return;
        Etape etape(*this);
        Efface_Tout();
        RefaitMainPreneur(g, 1);
        MAJP(Trim(g.tnomjoueur(g.idonneur)) + " donne ");
        DebutEncheres();
        break;
    }
    default: break;
    }
}

// The deck, in the idle phase: a new game.
void frmT::DosM_Click(i16)
{
    g.iinterruption = -1;
    if (Differe([this] { DosM_Click(1); })) return;
    if (g.iphase != PhaseAttente) return;
    Etape etape(*this);
    Efface_Resultats();
    Efface_Tout();
    g.iphase = PhaseDonne;
    ActiveMenu();
    Deroule(0, 0);
}

// Démarrer (F2): a new game, abandoning the deal in progress.
void frmT::mnuGo_Click()
{
    if (Differe([this] { mnuGo_Click(); })) return;
    // Kept during a step, it may come after Arrêter: no game from there.
    if (g.iphase == PhaseNombreJoueurs) return;
    Etape etape(*this);
    // Left from the shown tricks, the thumbnails still show faces.
    RemetDosVignettes();
    Efface_Resultats();
    Efface_Tout();
    g.iphase = PhaseDonne;
    ActiveMenu();
    Deroule(0, 0);
}

// The assistant's box, left button, on the user's turn.
void frmT::Fond_MouseDown(Qt::MouseButton bouton)
{
    if (Differe([this, bouton] { Fond_MouseDown(bouton); })) return;
    if (bouton != Qt::LeftButton) return;
    // A complete trick waiting for OK has no card to advise: its last card
    // may be the user's, already played.
    if (g.iphase == PhaseJeu && g.iposition > g.njoueurs) {
        g.iinterruption = -1;
        return;
    }
    if (g.ijoueur != 3) return;
    const int p = g.iphase;
    if (p == PhaseChoixRoi) {
        // The king the computer would call is raised at once, without a walk.
        if (Moteur() == nullptr) return;
        Etape etape(*this);
        i16 couleur = 0;
        Moteur()->AppelRoi(couleur);
        g.iroiconseil = couleur;
        AfficheChoixRoi();
        return;
    }
    if (p != PhaseEncheres && p != PhaseEcart && p != PhaseJeu && p != PhasePoigneeChoix) return;
    Fond->setEnabled(false);
    ASSIST();
    Fond->setEnabled(true);
}

} // namespace belvorix
