/*
 * Lets the player pick the table cloth for the current number of players by stepping through the
 * JPEG pictures in that count's cloth folder. The constructor lists the folder and starts on the
 * saved cloth. The arrow buttons then call SelectionneFichier, which passes the chosen index to
 * File1_Click to update sttapischoisi and the preview. OKPARA_Click writes sttapischoisi back
 * through TapisDuCompte, but only when the preview could be read. Cancelling leaves the setting as
 * it was.
 */
#include "table/frm_tapis.h"

#include <QDir>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "state/settings.h"
#include "table/dialogues.h"
#include "table/frm_t.h"
#include "table/pictures.h"

namespace belvorix {

// Returns a reference, so that OK can assign to it directly. A count of 3 or 5 has its own field,
// and every other count falls back to sttapis4.
std::string& TapisDuCompte(GameState& g)
{
    if (g.njoueurs == 3) return g.sttapis3;
    if (g.njoueurs == 5) return g.sttapis5;
    return g.sttapis4;
}

// For example, with njoueurs 4 this gives "<strepdonnees>/Ambiance/Tapis4".
QString DossierTapis(const GameState& g)
{
    return QString::fromStdString(g.strepdonnees) + QStringLiteral("/Ambiance/Tapis%1").arg(g.njoueurs);
}

FormTapis::FormTapis(frmT& principale) : QDialog(&principale), w_(principale)
{
    setObjectName(QStringLiteral("FormTapis"));
    setWindowTitle(QStringLiteral("Tapis"));

    PicTapis = new QLabel(this);
    PicTapis->setGeometry(15, 8, Pixels(2550), Pixels(1800));
    PicTapis->setScaledContents(true);
    PicTapis->setFrameShape(QFrame::Box);
    PicTapis->setFrameShadow(QFrame::Sunken);
    PicTapis->setLineWidth(1);

    CmdDosRecule = BoutonA(this, QStringLiteral("<"), QRect(55, 136, 40, 24));
    CmdDosAvance = BoutonA(this, QStringLiteral(">"), QRect(105, 136, 40, 24));
    OKPARA = BoutonA(this, QStringLiteral("OK"), QRect(27, 170, 65, 25));
    CANCELPARA = BoutonA(this, QStringLiteral("Annuler"), QRect(108, 170, 65, 25));
    OKPARA->setDefault(true);

    connect(CmdDosAvance, &QPushButton::clicked, this, [this] { CmdDosAvance_Click(); });
    connect(CmdDosRecule, &QPushButton::clicked, this, [this] { CmdDosRecule_Click(); });
    connect(OKPARA, &QPushButton::clicked, this, [this] { OKPARA_Click(); });
    connect(CANCELPARA, &QPushButton::clicked, this, [this] { CANCELPARA_Click(); });

    CadreFixe(this, 200, 203);
    CentreSur(this, &principale);

    // The current cloth is selected when it is in the folder; otherwise the
    // walk ends on the last picture.
    sttapischoisi = TapisDuCompte(w_.g);
    const QString sauve = QString::fromStdString(sttapischoisi);
    dossier_ = DossierTapis(w_.g);
    // Sorting ignores case, so "b.jpg" comes before "C.jpg".
    fichiers_ = QDir(dossier_).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    // Keeps only the names that NomDeDossierStable accepts, so the saved name is looked up in the
    // filtered list.
    fichiers_.removeIf([](const QString& f) { return !NomDeDossierStable(f.toStdString()); });
    const int trouve = static_cast<int>(fichiers_.indexOf(sauve));
    // A saved name that is not found starts on the last file. An empty list gives -1, which
    // SelectionneFichier ignores, so index_ stays -1.
    SelectionneFichier(trouve >= 0 ? trouve : static_cast<int>(fichiers_.size()) - 1);
}

// Out-of-range indexes do nothing, so index_ is left unchanged.
void FormTapis::SelectionneFichier(int i)
{
    if (i < 0 || i >= fichiers_.size()) return;
    index_ = i;
    File1_Click();
}

void FormTapis::File1_Click()
{
    // The name is taken even when the image cannot be read, and lisible_ records whether it could
    // be.
    sttapischoisi = fichiers_[index_].toStdString();
    const QImage image = ChargeFichier(dossier_ + QLatin1Char('/') + fichiers_[index_]);
    lisible_ = !image.isNull();
    if (lisible_)
        PicTapis->setPixmap(QPixmap::fromImage(image));
    else
        PicTapis->clear();
}

void FormTapis::CmdDosAvance_Click()
{
    if (fichiers_.isEmpty()) return;
    // Wraps around: with 3 files, index 2 goes to 0.
    SelectionneFichier(index_ + 1 < fichiers_.size() ? index_ + 1 : 0);
}

void FormTapis::CmdDosRecule_Click()
{
    if (fichiers_.isEmpty()) return;
    // Wraps around: with 3 files, index 0 goes to 2.
    SelectionneFichier(index_ > 0 ? index_ - 1 : static_cast<int>(fichiers_.size()) - 1);
}

// The index_ >= 0 test covers an empty folder, where no file was ever selected.
void FormTapis::OKPARA_Click()
{
    // Without a picture shown there is nothing to keep.
    if (index_ >= 0 && lisible_) TapisDuCompte(w_.g) = sttapischoisi;
    accept();
}

void FormTapis::CANCELPARA_Click()
{
    // Closes without touching the saved cloth.
    reject();
}

} // namespace belvorix
