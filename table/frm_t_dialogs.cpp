// The menu commands that open the dialog windows, and what the table does
// with a new card back or table cloth.
#include <QAction>

#include "state/cards.h"
#include "state/settings.h"
#include "table/frm_about.h"
#include "table/frm_dos.h"
#include "table/frm_scores.h"
#include "table/frm_stats.h"
#include "table/frm_t.h"
#include "table/frm_t_etape.h"
#include "table/frm_tapis.h"
#include "table/pictures.h"

namespace belvorix {

void frmT::ConnecteDialogues()
{
    connect(mnuScore, &QAction::triggered, this, [this] { mnuScore_Click(); });
    connect(mnuStatistiques, &QAction::triggered, this, [this] { mnuStatistiques_Click(); });
    connect(mnuDos, &QAction::triggered, this, [this] { mnuDos_Click(); });
    connect(mnuTapis, &QAction::triggered, this, [this] { mnuTapis_Click(); });
    connect(mnuApropos, &QAction::triggered, this, [this] { mnuApropos_Click(); });
}

// Each command kept for the end of a step runs only if its menu is still
// enabled then; the open window holds the deal where it is.

void frmT::mnuScore_Click()
{
    if (Differe([this] { mnuScore_Click(); })) return;
    if (!mnuScore->isEnabled()) return;
    Etape etape(*this);
    FormScore fenetre(*this);
    fenetre.exec();
}

void frmT::mnuStatistiques_Click()
{
    if (Differe([this] { mnuStatistiques_Click(); })) return;
    if (!mnuStatistiques->isEnabled()) return;
    Etape etape(*this);
    FormStat fenetre(*this);
    fenetre.exec();
}

void frmT::mnuDos_Click()
{
    if (Differe([this] { mnuDos_Click(); })) return;
    if (!mnuDos->isEnabled()) return;
    Etape etape(*this);
    const i16 avant = g.idos;
    {
        FormDOS fenetre(*this);
        fenetre.exec();
    }
    if (g.idos == avant) return;
    const QImage dos = Ressource(301 + 4 * g.idos);
    for (int k = 1; k <= 78; ++k) DOSM(k)->SetPicture(dos);
    EcritConfig(g);
    AffichePiles();
    if (g.iphase == PhasePlisMontres) AffichePlis();
    // The last trick was drawn on the old back: it goes, a right click shows it anew.
    if (g.iphase == PhaseJeu && !DOSM(0)->isHidden()) AfficheDernierPli();
    repaint();
}

void frmT::mnuTapis_Click()
{
    if (Differe([this] { mnuTapis_Click(); })) return;
    if (!mnuTapis->isEnabled()) return;
    Etape etape(*this);
    const std::string avant = TapisDuCompte(g);
    {
        FormTapis fenetre(*this);
        fenetre.exec();
    }
    const std::string& nom = TapisDuCompte(g);
    if (nom == avant) return;
    // The chooser keeps only a picture it could read.
    const QImage tapis = ChargeFichier(DossierTapis(g) + QLatin1Char('/') + QString::fromStdString(Trim(nom)));
    if (!tapis.isNull()) Tapis = tapis;
    AfficheTapis();
    EcritConfig(g);
}

void frmT::mnuApropos_Click()
{
    if (Differe([this] { mnuApropos_Click(); })) return;
    Etape etape(*this);
    frmAbout fenetre(*this);
    fenetre.exec();
}

} // namespace belvorix
