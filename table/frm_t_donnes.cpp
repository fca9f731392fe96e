// The forced deal and the deal files: "Forcer la donne", "Enregistrer..."
// and "Charger..." of the Game menu.
#include <QAction>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>

#include "engines/donne_forcee.h"
#include "state/cards.h"
#include "state/flow.h"
#include "state/saved_deal.h"
#include "table/frm_t.h"
#include "table/frm_t_etape.h"

namespace belvorix {

namespace {

bool EntreDonnes(const GameState& g)
{
    return g.iphase == PhaseAttente || g.iphase == PhaseFinDonne || g.iphase == PhasePlisMontres;
}

// Qt's file list writes sizes and dates in the machine's locale and names a
// folder in English whatever the translation loaded: the game says them in
// French, as it says everything else.
class ColonnesEnFrancais final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* fichiers = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || fichiers == nullptr || index.column() == 0)
            return QIdentityProxyModel::data(index, role);
        const QFileInfo info = fichiers->fileInfo(mapToSource(index));
        const QLocale francais(QLocale::French, QLocale::France);
        switch (index.column()) {
        case 1: return info.isDir() ? QString() : francais.formattedDataSize(info.size());
        case 2:
            if (info.isDir()) return QStringLiteral("Dossier");
            return info.suffix().isEmpty() ? QStringLiteral("Fichier")
                                           : QStringLiteral("Fichier ") + info.suffix().toUpper();
        case 3: return francais.toString(info.lastModified(), QStringLiteral("d MMM yyyy HH:mm"));
        default: return QIdentityProxyModel::data(index, role);
        }
    }
};

// The common dialog of the deal files: Qt's own widgets, so that it looks the
// same everywhere and asks its questions through the game's boxes.
class DialogueDonne final : public QFileDialog {
public:
    DialogueDonne(QWidget* parent, GameState& g, bool enregistrer) : QFileDialog(parent), g_(g)
    {
        const QString n = QString::number(g.njoueurs);
        setOption(QFileDialog::DontUseNativeDialog);
        setProxyModel(new ColonnesEnFrancais(this));
        setWindowTitle(enregistrer ? QStringLiteral("Enregistrer sous") : QStringLiteral("Ouvrir"));
        setDirectory(QString::fromStdString(g.strepdonnees));
        setNameFilter(QStringLiteral("Fichiers tarot à %1 (*.tr%1)").arg(n));
        if (enregistrer) {
            setAcceptMode(QFileDialog::AcceptSave);
            setFileMode(QFileDialog::AnyFile);
            setDefaultSuffix(QStringLiteral("tr") + n);
            // The question comes from accept(), in the game's own box.
            setOption(QFileDialog::DontConfirmOverwrite);
        } else {
            setAcceptMode(QFileDialog::AcceptOpen);
            setFileMode(QFileDialog::ExistingFile);
        }
        selectFile(QStringLiteral("*.tr") + n);
    }

protected:
    void accept() override
    {
        const QStringList fichiers = selectedFiles();
        if (fichiers.isEmpty()) return;
        const QFileInfo info(fichiers.first());
        // The proposed pattern, or any name with a wildcard, names no file.
        if (info.fileName().contains(QLatin1Char('*')) || info.fileName().contains(QLatin1Char('?'))) return;
        if (acceptMode() == QFileDialog::AcceptSave && info.exists() && !info.isDir()) {
            const std::string texte = info.fileName().toStdString() + " existe déjà." + kSautLigne +
                                      "Voulez-vous le remplacer ?";
            if (g_.ui->MessageBox(texte, "Enregistrer sous", Icone::Avertissement, Boutons::OuiNon, 0) != Reponse::Oui)
                return;
        }
        QFileDialog::accept();
    }

private:
    GameState& g_;
};

} // namespace

void frmT::ConnecteDonnes()
{
    connect(mnuBuilderAuto[1], &QAction::triggered, this, [this] { MnuBuilderAuto1_Click(); });
    connect(mnuBuilderAuto[2], &QAction::triggered, this, [this] { mnuBuilderAuto2_Click(); });
    connect(mnuBuilderAuto[3], &QAction::triggered, this, [this] { mnuBuilderAuto3_Click(); });
    connect(mnuBuilderAuto[4], &QAction::triggered, this, [this] { mnuBuilderAuto4_Click(); });
    connect(mnuEnregistrer, &QAction::triggered, this, [this] { mnuEnregistrer_Click(); });
    connect(mnuCharger, &QAction::triggered, this, [this] { mnuCharger_Click(); });
}

// ---------------------------------------------------------------------------
// Forced deals

void frmT::MnuBuilderAuto1_Click() { DonneForcee(Prise); }
void frmT::mnuBuilderAuto2_Click() { DonneForcee(Garde); }
void frmT::mnuBuilderAuto3_Click() { DonneForcee(GardeSans); }
void frmT::mnuBuilderAuto4_Click() { DonneForcee(GardeContre); }

void frmT::DonneForcee(i16 ic)
{
    if (Differe([this, ic] { DonneForcee(ic); })) return;
    // Kept during a step, it may come once a deal has begun.
    if (!EntreDonnes(g)) return;
    Builder(ic);
}

void frmT::Builder(i16 ic)
{
    if (Moteur() == nullptr || ic < Prise || ic > GardeContre) return;
    Etape etape(*this);
    RemetDosVignettes();
    g.iphase = PhaseAttente;
    Efface_Tout();
    Sablier();
    ActiveMenu();
    MAJP("Recherche d'un jeu ");

    for (int s = 1; s <= g.njoueurs; ++s)
        for (int k = 1; k <= g.ncartes; ++k) g.tmains(s, k) = 0;
    for (int k = 1; k <= g.nchien; ++k) g.tchien(k) = 0;
    for (int k = 1; k <= 78; ++k) g.tpaquet(k) = 0;
    if (g.idonneur < 1 || g.idonneur > g.njoueurs) g.idonneur = 1;
    g.ipreneur = 0;

    // The status line and the clock keep painting; clicks and keys wait for
    // the end of the search.
    const i16 b = ChercheDonneForcee(g, *Moteur(), ic, essaisDonneForcee,
                                     [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
    if (b == 0) {
        PointeurDefaut();
        g.ui->MessageBox("Aucun jeu n'a été trouvé pour une " + g.tnomcontrat(ic) + " en " +
                             std::to_string(essaisDonneForcee) + " donnes.",
                         "Belvorix", Icone::Information, Boutons::Ok, 0);
        AfficheTable();
        return;
    }

    TourneMains(g, b);
    NoteDonne(g);
    Efface_Tout();
    MAJP(g.tnomjoueur(g.idonneur) + " Donne ");
    DebutEncheres();
    PointeurDefaut();
}

void frmT::RemetDosVignettes()
{
    for (int t = 2; t <= g.ncartes + 1 && t <= 78; ++t) DOSM(t)->SetPicture(DOSM(1)->Picture());
}

// ---------------------------------------------------------------------------
// Deal files

QString frmT::ChoixFichierDonne(bool enregistrer)
{
    DialogueDonne dialogue(this, g, enregistrer);
    if (dialogue.exec() != QDialog::Accepted) return {};
    return dialogue.selectedFiles().value(0);
}

void frmT::mnuEnregistrer_Click()
{
    if (Differe([this] { mnuEnregistrer_Click(); })) return;
    // Nothing dealt yet: nothing to save.
    if (g.iphase == PhaseDemarrage || g.iphase == PhaseNombreJoueurs || g.iphase == PhaseAttente) return;
    // The deal waits while the dialog is open.
    Etape etape(*this);
    const QString chemin = ChoixFichierDonne(true);
    if (chemin.isEmpty()) return;
    if (!SauveDonne(g, chemin.toStdString()))
        g.ui->MessageBox("Erreur à l'écriture de " + chemin.toStdString(), "Erreur", Icone::Avertissement,
                         Boutons::Ok, 0);
}

void frmT::mnuCharger_Click()
{
    if (Differe([this] { mnuCharger_Click(); })) return;
    if (!EntreDonnes(g) || Moteur() == nullptr) return;
    Etape etape(*this);
    const QString chemin = ChoixFichierDonne(false);
    if (chemin.isEmpty()) return;
    i16 ok = 0;
    ChargeDonne(g, chemin.toStdString(), ok);
    if (ok == 0) return;
    RemetDosVignettes();
    NoteDonne(g);
    Efface_Tout();
    MAJP(Trim(g.tnomjoueur(g.idonneur)) + " donne");
    DebutEncheres();
}

} // namespace belvorix
