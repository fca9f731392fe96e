// The modal message box and input box of the game, in French, and the help
// window they and the table open at a context id.
#pragma once

#include <QDialog>
#include <QString>

#include <functional>
#include <vector>

#include "state/services.h"

class QTextBrowser;
class QPushButton;

namespace belvorix {

// The help window: one page per context id, French text of our own.
class FenetreAide : public QDialog {
    Q_OBJECT
public:
    explicit FenetreAide(QWidget* parent);
    // Shows the page of that id (the contents page for an unknown id), above
    // any modal box that is open.
    void Ouvre(int id);
    int IdAffiche() const { return id_; }
    QString TexteAffiche() const;

private:
    QTextBrowser* texte_;
    int id_ = 0;
};

// The page of an id, as HTML; empty for an unknown id.
QString PageAide(int id);
// Every id that has a page.
const std::vector<int>& IdsAide();

// A message box whose Help button opens the help at the box's own id and
// leaves the box open.
class Boite : public QDialog {
    Q_OBJECT
public:
    Boite(QWidget* parent, const QString& texte, const QString& titre, Icone icone, Boutons boutons,
          int aide, std::function<void(int)> ouvreAide);
    Reponse Resultat() const { return resultat_; }
    QPushButton* BoutonAide() const { return aideBouton_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void reject() override;

private:
    Reponse resultat_;
    Boutons boutons_;
    int aide_;
    std::function<void(int)> ouvreAide_;
    QPushButton* aideBouton_ = nullptr;
};

// The input box: Cancel answers the empty text.
QString BoiteSaisie(QWidget* parent, const QString& invite, const QString& titre, const QString& defaut);

} // namespace belvorix
