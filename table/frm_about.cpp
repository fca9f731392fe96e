/*
 * Builds the About box over the main window. It shows an emblem drawn on the window's colour, the
 * program title in a large bold font, a version line from the three version constants, a short
 * description and two buttons. OK accepts the dialog; the system-information button only opens a
 * message box. Everything sits at fixed pixel positions inside the 376 × 144 frame set by
 * CadreFixe.
 */
#include "table/frm_about.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include "table/boxes.h"
#include "table/dialogues.h"
#include "table/frm_t.h"
#include "table/pictures.h"

namespace belvorix {

namespace {

// The game's emblem on the window's own background, at icon size.
QPixmap Embleme(const QColor& fond)
{
    const QImage image = Ressource(601);
    // The image is filled with the window colour first, so any pixel DessineMasque leaves
    // untouched shows as the dialog's background.
    QImage compose(image.size(), QImage::Format_RGB32);
    compose.fill(fond);
    DessineMasque(compose, QPoint(0, 0), Ressource(604), image);
    // KeepAspectRatio fits the picture inside 34 × 48, the size of picIcon, without stretching it.
    return QPixmap::fromImage(compose.scaled(34, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

} // namespace

frmAbout::frmAbout(frmT& principale) : QDialog(&principale)
{
    setObjectName(QStringLiteral("frmAbout"));
    const QString titre = QString::fromUtf8(kTitreProgramme);

    picIcon = new QLabel(this);
    picIcon->setGeometry(12, 12, 34, 48);
    picIcon->setPixmap(Embleme(palette().color(QPalette::Window)));

    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont grand = lblTitle->font();
    // The title is one and a half times the label's default size: 9 points becomes 13.5.
    grand.setPointSizeF(grand.pointSizeF() * 1.5);
    grand.setBold(true);
    lblTitle->setFont(grand);
    lblTitle->setGeometry(62, 10, 300, 26);

    lblVersion = new QLabel(this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setGeometry(62, 38, 300, 18);

    lblDescription = new QLabel(QStringLiteral("Le tarot à trois, quatre ou cinq joueurs contre l'ordinateur."), this);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    lblDescription->setWordWrap(true);
    lblDescription->setGeometry(62, 58, 300, 34);

    Line1 = new QFrame(this);
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);
    Line1->setGeometry(8, 98, 360, 2);

    cmdSysInfo = BoutonA(this, QStringLiteral("&Infos système..."), QRect(148, 110, 124, 25));
    cmdOK = BoutonA(this, QStringLiteral("OK"), QRect(284, 110, 80, 25));
    // Unlike the system-information button, OK is both auto-default and the default button, so
    // Enter closes the box.
    cmdOK->setAutoDefault(true);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdSysInfo, &QPushButton::clicked, this, [this] { cmdSysInfo_Click(); });

    CadreFixe(this, 376, 144);
    CentreSur(this, &principale);

    setWindowTitle(QStringLiteral("À propos de ") + titre);
    // With the constants 1, 0 and 1, this reads Version 1.0.1.
    lblVersion->setText(QStringLiteral("Version %1.%2.%3").arg(kVersionMajeure).arg(kVersionMineure).arg(kVersionRevision));
    lblTitle->setText(titre);
}

void frmAbout::cmdOK_Click()
{
    accept();
}

void frmAbout::cmdSysInfo_Click()
{
    StartSysInfo();
}

void frmAbout::StartSysInfo()
{
    // The box is modal over the About box, with an OK button only and no icon; nothing else is
    // started.
    Boite boite(this, QStringLiteral("Les informations système ne sont pas disponibles actuellement"),
                QString::fromUtf8(kTitreProgramme), Icone::Aucune, Boutons::Ok, 0, {});
    boite.exec();
}

} // namespace belvorix
