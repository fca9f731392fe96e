// The table-cloth chooser: steps through the pictures of the current number
// of players' cloth folder; OK keeps the one shown.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <string>

#include "state/game_state.h"

class QLabel;
class QPushButton;

namespace belvorix {

class frmT;

// The cloth setting of the current number of players.
std::string& TapisDuCompte(GameState& g);
// The cloth folder of that number: <data folder>/Ambiance/Tapis<n>.
QString DossierTapis(const GameState& g);

class FormTapis : public QDialog {
    Q_OBJECT
public:
    explicit FormTapis(frmT& principale);

    // Selecting entry i of the hidden file list: remembers and previews it.
    void SelectionneFichier(int i);
    void File1_Click();
    void CmdDosAvance_Click();
    void CmdDosRecule_Click();
    // The cloth setting := the file shown, when it could be shown; close.
    void OKPARA_Click();
    void CANCELPARA_Click();

    // The hidden list of "*.jpg" files, sorted by name.
    const QStringList& Fichiers() const { return fichiers_; }
    int ListIndex() const { return index_; }

    std::string sttapischoisi;

    QLabel* PicTapis;
    QPushButton* CmdDosRecule;
    QPushButton* CmdDosAvance;
    QPushButton* OKPARA;
    QPushButton* CANCELPARA;

private:
    frmT& w_;
    QString dossier_;
    QStringList fichiers_;
    int index_ = -1;
    bool lisible_ = false;  // the file shown could be read
};

} // namespace belvorix
