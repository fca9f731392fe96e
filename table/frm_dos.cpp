/*
 * Lets the player pick one of six card backs. The constructor copies the current back from the
 * shared game state into idoschoisi. The arrow buttons step it round the six values with
 * wrap-around, and MontreDos redraws the picture and the name after each step. Only OK writes the
 * choice back into the game state; Annuler closes without touching it.
 */
#include "table/frm_dos.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "table/dialogues.h"
#include "table/frm_t.h"
#include "table/pictures.h"

namespace belvorix {

const char* NomDos(int k)
{
    // Index k is the back number that MontreDos turns into a picture resource, and the names
    // follow the same order.
    static const char* const noms[6] = {"Arvelle bleu",  "Arvelle rouge",  "Dorvane bleu",
                                        "Dorvane rouge", "Silmoure bleu", "Silmoure rouge"};
    return k >= 0 && k <= 5 ? noms[k] : "";
}

FormDOS::FormDOS(frmT& principale) : QDialog(&principale), w_(principale)
{
    setObjectName(QStringLiteral("FormDOS"));
    setWindowTitle(QStringLiteral("Dos des cartes"));

    FrmDos = new QFrame(this);
    FrmDos->setFrameShape(QFrame::Box);
    FrmDos->setFrameShadow(QFrame::Sunken);
    FrmDos->setGeometry(8, 6, 290, 146);

    // The back at card size.
    ImgDos = new QLabel(FrmDos);
    // Pixels(960) = 967 / 15 = 64 and Pixels(1800) = 1807 / 15 = 120, which gives the 64 × 120
    // card size.
    ImgDos->setGeometry(14, 13, Pixels(960), Pixels(1800));
    ImgDos->setScaledContents(true);

    Imglogozelk = new QLabel(FrmDos);
    Imglogozelk->setGeometry(94, 10, 150, 78);
    Imglogozelk->setScaledContents(true);

    LblDos = new QLabel(QStringLiteral("Dos des cartes"), FrmDos);
    LblDos->setObjectName(QStringLiteral("LblDos"));
    LblDos->setAlignment(Qt::AlignCenter);
    LblDos->setGeometry(84, 90, 170, 20);

    CmdDosRecule = BoutonA(FrmDos, QStringLiteral("<"), QRect(123, 114, 40, 24));
    CmdDosAvance = BoutonA(FrmDos, QStringLiteral(">"), QRect(175, 114, 40, 24));

    OKPARA = BoutonA(this, QStringLiteral("OK"), QRect(80, 160, 65, 25));
    CANCELPARA = BoutonA(this, QStringLiteral("Annuler"), QRect(161, 160, 65, 25));
    OKPARA->setDefault(true);

    connect(CmdDosAvance, &QPushButton::clicked, this, [this] { CmdDosAvance_Click(); });
    connect(CmdDosRecule, &QPushButton::clicked, this, [this] { CmdDosRecule_Click(); });
    connect(OKPARA, &QPushButton::clicked, this, [this] { OKPARA_Click(); });
    connect(CANCELPARA, &QPushButton::clicked, this, [this] { CANCELPARA_Click(); });

    CadreFixe(this, 306, 193);
    CentreSur(this, &principale);

    Imglogozelk->setPixmap(QPixmap::fromImage(Ressource(190)));
    // The dialog works on a copy, so cancelling leaves g.idos as it was.
    idoschoisi = w_.g.idos;
    MontreDos();
}

void FormDOS::MontreDos()
{
    // The backs' pictures are four resource numbers apart: back 2 uses 301 + 8 = 309.
    ImgDos->setPixmap(QPixmap::fromImage(Ressource(301 + 4 * idoschoisi)));
    // A back outside the six keeps the label as it was.
    if (idoschoisi >= 0 && idoschoisi <= 5) LblDos->setText(QString::fromUtf8(NomDos(idoschoisi)));
}

void FormDOS::CmdDosAvance_Click()
{
    // Back 5 wraps to 0, and a value outside 0..5 also restarts at 0.
    idoschoisi = idoschoisi >= 0 && idoschoisi < 5 ? static_cast<i16>(idoschoisi + 1) : i16{0};
    MontreDos();
}

void FormDOS::CmdDosRecule_Click()
{
    // Back 0 wraps to 5, and a value outside 0..5 also restarts at 5.
    idoschoisi = idoschoisi > 0 && idoschoisi <= 5 ? static_cast<i16>(idoschoisi - 1) : i16{5};
    MontreDos();
}

void FormDOS::OKPARA_Click()
{
    // This is the only place the chosen back reaches the game state.
    w_.g.idos = idoschoisi;
    accept();
}

void FormDOS::CANCELPARA_Click()
{
    reject();
}

} // namespace belvorix
