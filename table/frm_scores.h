// The score window: the table's score sheet, and the reset of the scores.
#pragma once

#include <QDialog>
#include <QString>

class QPlainTextEdit;
class QPushButton;

namespace belvorix {

class frmT;

class FormScore : public QDialog {
    Q_OBJECT
public:
    explicit FormScore(frmT& principale);

    // Effacer: asks, then resets the scores and shows the empty sheet.
    void CANCELPARA_Click();
    void OKPARA_Click();
    // The sheet as shown, lines ending in CR LF.
    const QString& Texte() const { return texte_; }

    QPlainTextEdit* TxtS;
    QPushButton* OKPARA;
    QPushButton* CANCELPARA;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void CopieFeuille();

    frmT& w_;
    QString texte_;
};

} // namespace belvorix
