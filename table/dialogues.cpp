/*
 * Gives the game's small modal windows their shared pieces: a fixed frame, a place centred over
 * the main window, push buttons that Enter does not press, and a read-only fixed-pitch sheet box
 * with helpers to fill and scroll it. It also provides a Yes/No question built on Boite. The
 * windows here call CadreFixe before CentreSur, because CentreSur reads the window's size.
 */
#include "table/dialogues.h"

#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>

#include "table/boxes.h"

namespace belvorix {

void CadreFixe(QDialog* dialogue, int largeur, int hauteur)
{
    // The frame has a title bar and a close button but no minimise or maximise button. The last
    // hint asks the Windows platform for a non-resizable border, and setFixedSize pins the client
    // area.
    dialogue->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                             Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    dialogue->setFixedSize(largeur, hauteur);
    dialogue->setModal(true);
}

void CentreSur(QWidget* dialogue, const QWidget* principale)
{
    const QRect p = principale->frameGeometry();
    // Not shown yet, the window has no frame of its own: it will have the
    // table's.
    const QSize d = dialogue->size() + (p.size() - principale->size());
    // The window gets the main window's border size added to its own. Example: main frame 1000 ×
    // 800 at (100, 50) with a 990 × 770 client area has a 10 × 30 border. A 376 × 144 box then
    // counts as 386 × 174 and goes to x = 100 + 500 − 193 = 407 and y = 50 + 400 − 87 = 363.
    dialogue->move(p.left() + p.width() / 2 - d.width() / 2, p.top() + p.height() / 2 - d.height() / 2);
}

QPushButton* BoutonA(QWidget* parent, const QString& texte, const QRect& place)
{
    auto* b = new QPushButton(texte, parent);
    b->setGeometry(place);
    // In a QDialog a push button is auto-default unless told otherwise, so the focused button
    // would take Enter. With this off, Enter goes only to a button marked default.
    b->setAutoDefault(false);
    return b;
}

QPlainTextEdit* BoiteFeuille(QWidget* parent, const QRect& place)
{
    auto* boite = new QPlainTextEdit(parent);
    boite->setGeometry(place);
    boite->setReadOnly(true);
    // Selecting and copying stay possible, as in a locked box.
    boite->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    boite->setLineWrapMode(QPlainTextEdit::NoWrap);
    boite->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    boite->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont police(QStringLiteral("Courier New"));
    police.setStyleHint(QFont::TypeWriter);
    police.setPixelSize(11);
    boite->setFont(police);
    QPalette couleurs = boite->palette();
    couleurs.setColor(QPalette::Base, QColor(255, 224, 192));
    couleurs.setColor(QPalette::Text, Qt::black);
    boite->setPalette(couleurs);
    return boite;
}

void MontreTexte(QPlainTextEdit* boite, const QString& texte)
{
    // Every CR is removed, so a CR LF text shows one break per line.
    boite->setPlainText(QString(texte).remove(QLatin1Char('\r')));
}

void DefileALaFin(QPlainTextEdit* boite)
{
    // The cursor is placed first because setting it scrolls the view to it. The scroll bars are
    // set afterwards, or the view would jump back to the top.
    QTextCursor debut = boite->textCursor();
    debut.movePosition(QTextCursor::Start);
    boite->setTextCursor(debut);
    boite->horizontalScrollBar()->setValue(0);
    QScrollBar* barre = boite->verticalScrollBar();
    barre->setValue(barre->maximum());
}

bool Question(QWidget* parent, const QString& texte, const QString& titre, bool nonParDefaut)
{
    Boite boite(parent, texte, titre, Icone::Question, Boutons::OuiNon, 0, {});
    if (nonParDefaut) {
        // The buttons are looked up by object name; if either is missing, Yes stays the default.
        auto* oui = boite.findChild<QPushButton*>(QStringLiteral("Oui"));
        auto* non = boite.findChild<QPushButton*>(QStringLiteral("Non"));
        if (oui != nullptr && non != nullptr) {
            oui->setDefault(false);
            oui->setAutoDefault(false);
            non->setAutoDefault(true);
            non->setDefault(true);
            non->setFocus();
        }
    }
    boite.exec();
    // Any close other than Yes, such as the title-bar close button, returns false.
    return boite.Resultat() == Reponse::Oui;
}

} // namespace belvorix
