// The statistics window: the report of the statistics file of the current
// number of players, from the user's side, and the deletion of that file.
#pragma once

#include <QDialog>
#include <QString>

#include <string>

#include "state/statistics.h"

class QPlainTextEdit;
class QPushButton;

namespace belvorix {

class frmT;

// The report of the window, lines ending in CR LF.
std::string RapportStatistiques(const Statistiques& s, int njoueurs);

class FormStat : public QDialog {
    Q_OBJECT
public:
    explicit FormStat(frmT& principale);

    // Reads the file and shows its report.
    void AffStat();
    // Effacer: asks, then deletes a file that was read whole.
    void CANCELPARA_Click();
    void OKPARA_Click();
    const QString& Texte() const { return texte_; }

    QPlainTextEdit* TxtS;
    QPushButton* OKPARA;
    QPushButton* CANCELPARA;

    std::string stfichierstat;
    bool istatlue = false;

protected:
    void showEvent(QShowEvent* e) override;

private:
    frmT& w_;
    QString texte_;
};

} // namespace belvorix
