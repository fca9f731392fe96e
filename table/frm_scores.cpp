#include "table/frm_scores.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "table/dialogues.h"
#include "table/frm_t.h"

namespace belvorix {

FormScore::FormScore(frmT& principale) : QDialog(&principale), w_(principale)
{
    setObjectName(QStringLiteral("FormScore"));
    setWindowTitle(QStringLiteral("Scores"));
    TxtS = BoiteFeuille(this, PixelsRect(120, 120, 10215, 6375));
    OKPARA = BoutonA(this, QStringLiteral("OK"), PixelsRect(2760, 6720, 972, 372));
    CANCELPARA = BoutonA(this, QStringLiteral("Effacer"), PixelsRect(5400, 6720, 972, 372));
    OKPARA->setDefault(true);
    connect(OKPARA, &QPushButton::clicked, this, [this] { OKPARA_Click(); });
    connect(CANCELPARA, &QPushButton::clicked, this, [this] { CANCELPARA_Click(); });
    // The same margin right of the sheet and under the buttons as left of them.
    CadreFixe(this, TxtS->geometry().right() + 1 + TxtS->x(), OKPARA->geometry().bottom() + 1 + TxtS->y());
    CentreSur(this, &principale);
    CopieFeuille();
}

void FormScore::CopieFeuille()
{
    texte_ = w_.TexteTxtS();
    MontreTexte(TxtS, texte_);
}

void FormScore::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    TxtS->setFocus();
    DefileALaFin(TxtS);
    // The box knows how far it scrolls only once it is laid out.
    QTimer::singleShot(0, this, [this] { DefileALaFin(TxtS); });
}

void FormScore::CANCELPARA_Click()
{
    if (!Question(this, QStringLiteral("Effacer les résultats ?"), QStringLiteral("Remise des scores à zéro"), false))
        return;
    w_.Efface_Resultats();
    CopieFeuille();
    DefileALaFin(TxtS);
}

void FormScore::OKPARA_Click()
{
    accept();
}

} // namespace belvorix
