// What the game's small modal windows share: their fixed frame, their place
// over the table, the sheet box of the score and statistics windows, and the
// Yes/No question they ask before they erase anything.
#pragma once

#include <QRect>
#include <QString>

class QDialog;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace belvorix {

// The windows were drawn in twips: 15 to a pixel.
constexpr int Pixels(int twips) { return (twips + 7) / 15; }
constexpr QRect PixelsRect(int x, int y, int largeur, int hauteur)
{
    return QRect(Pixels(x), Pixels(y), Pixels(largeur), Pixels(hauteur));
}

// A fixed client size with no maximise or minimise button.
void CadreFixe(QDialog* dialogue, int largeur, int hauteur);
// Centres the window on the main window, halves truncated.
void CentreSur(QWidget* dialogue, const QWidget* principale);
// A plain push button at its place.
QPushButton* BoutonA(QWidget* parent, const QString& texte, const QRect& place);
// The locked sheet: fixed pitch, both scroll bars, light orange.
QPlainTextEdit* BoiteFeuille(QWidget* parent, const QRect& place);
// Shows a text whose lines end in CR LF.
void MontreTexte(QPlainTextEdit* boite, const QString& texte);
// The insertion point at the start and the view at the last lines.
void DefileALaFin(QPlainTextEdit* boite);
// True on Yes. With nonParDefaut, Enter answers No.
bool Question(QWidget* parent, const QString& texte, const QString& titre, bool nonParDefaut);

} // namespace belvorix
