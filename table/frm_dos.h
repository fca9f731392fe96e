// The card-back chooser: steps through the six backs; OK keeps the one shown.
#pragma once

#include <QDialog>

#include "state/game_state.h"

class QFrame;
class QLabel;
class QPushButton;

namespace belvorix {

class frmT;

// The name of back k (0..5), empty for any other value.
const char* NomDos(int k);

class FormDOS : public QDialog {
    Q_OBJECT
public:
    explicit FormDOS(frmT& principale);

    void CmdDosAvance_Click();
    void CmdDosRecule_Click();
    // idos := the back shown, and close.
    void OKPARA_Click();
    // Close, nothing changed.
    void CANCELPARA_Click();

    i16 idoschoisi = 0;

    QFrame* FrmDos;
    QLabel* ImgDos;
    QLabel* LblDos;
    QLabel* Imglogozelk;
    QPushButton* CmdDosRecule;
    QPushButton* CmdDosAvance;
    QPushButton* OKPARA;
    QPushButton* CANCELPARA;

private:
    void MontreDos();

    frmT& w_;
};

} // namespace belvorix
