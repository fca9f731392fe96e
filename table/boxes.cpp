/*
 * Builds the game's help window and its modal message and input boxes. The help window is kept and
 * reused: links and the contents button reopen it at another page id, closing it only hides it,
 * and each opening decides whether it must be modal to sit above a box already open. A Boite
 * stores its answer before accepting, so the caller reads Resultat() after exec. Its Help button
 * and F1 reach the help only through the callback it was given.
 */
#include "table/boxes.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace belvorix {

FenetreAide::FenetreAide(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Aide de Belvorix"));
    setObjectName(QStringLiteral("FenetreAide"));
    texte_ = new QTextBrowser(this);
    // The browser follows no link; the link's target is read as a page id instead.
    texte_->setOpenLinks(false);
    connect(texte_, &QTextBrowser::anchorClicked, this, [this](const QUrl& lien) {
        bool ok = false;
        // An href such as "12" opens page 12; a target that is no integer does nothing.
        const int id = lien.toString().toInt(&ok);
        if (ok) Ouvre(id);
    });
    auto* fermer = new QPushButton(QStringLiteral("Fermer"), this);
    connect(fermer, &QPushButton::clicked, this, &QDialog::hide);
    auto* sommaire = new QPushButton(QStringLiteral("Sommaire"), this);
    // 10 is also the page Ouvre falls back on for an unknown id.
    connect(sommaire, &QPushButton::clicked, this, [this] { Ouvre(10); });
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(sommaire);
    boutons->addStretch();
    boutons->addWidget(fermer);
    auto* mise = new QVBoxLayout(this);
    mise->addWidget(texte_);
    mise->addLayout(boutons);
    resize(520, 460);
}

void FenetreAide::Ouvre(int id)
{
    QString page = PageAide(id);
    if (page.isEmpty()) {
        id = 10;
        page = PageAide(id);
    }
    id_ = id;
    texte_->setHtml(page);
    // Opened from a modal box, the help must take the input above it;
    // opened from the table, it stays beside it.
    const QWidget* modale = QApplication::activeModalWidget();
    // Modality takes effect only when the window is shown, hence the hide before a change and the
    // show after. When the help is itself the active modal widget, its modality is left alone.
    if (modale != this) {
        const Qt::WindowModality voulue = modale != nullptr ? Qt::ApplicationModal : Qt::NonModal;
        if (windowModality() != voulue) {
            hide();
            setWindowModality(voulue);
        }
    }
    show();
    raise();
    activateWindow();
}

QString FenetreAide::TexteAffiche() const
{
    return texte_->toPlainText();
}

namespace {

QString TexteQt(const QString& texte)
{
    QString t = texte;
    // CRLF first, so "a\r\nb" gives one line break, not two; any CR still left then becomes LF.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

} // namespace

// Until a button is pressed the answer is No for a Yes/No box and OK otherwise.
Boite::Boite(QWidget* parent, const QString& texte, const QString& titre, Icone icone, Boutons boutons, int aide,
             std::function<void(int)> ouvreAide)
    : QDialog(parent),
      resultat_(boutons == Boutons::OuiNon ? Reponse::Non : Reponse::Ok),
      boutons_(boutons),
      aide_(aide),
      ouvreAide_(std::move(ouvreAide))
{
    setWindowTitle(titre);
    setObjectName(QStringLiteral("Boite"));
    setModal(true);

    auto* haut = new QHBoxLayout;
    // SP_CustomBase means no icon; Aucune leaves it, and then no picture label is added.
    QStyle::StandardPixmap sp = QStyle::SP_CustomBase;
    switch (icone) {
    case Icone::Question: sp = QStyle::SP_MessageBoxQuestion; break;
    case Icone::Information: sp = QStyle::SP_MessageBoxInformation; break;
    case Icone::Avertissement: sp = QStyle::SP_MessageBoxWarning; break;
    case Icone::Erreur: sp = QStyle::SP_MessageBoxCritical; break;
    case Icone::Aucune: break;
    }
    if (sp != QStyle::SP_CustomBase) {
        auto* image = new QLabel(this);
        image->setObjectName(QStringLiteral("icone"));
        image->setPixmap(style()->standardIcon(sp).pixmap(32, 32));
        image->setAlignment(Qt::AlignTop);
        haut->addWidget(image);
    }
    auto* message = new QLabel(TexteQt(texte), this);
    message->setObjectName(QStringLiteral("texte"));
    // Plain text, so a "<" in the message shows as typed.
    message->setTextFormat(Qt::PlainText);
    haut->addWidget(message, 1);

    auto* rangee = new QDialogButtonBox(this);
    auto ajoute = [&](const QString& libelle, Reponse r, bool defaut) {
        // Each button accepts the box only from its own handler, after storing its answer; the
        // default one, Oui or OK, answers Enter.
        auto* b = rangee->addButton(libelle, QDialogButtonBox::AcceptRole);
        b->setObjectName(libelle);
        b->setDefault(defaut);
        b->setAutoDefault(defaut);
        connect(b, &QPushButton::clicked, this, [this, r] {
            resultat_ = r;
            accept();
        });
    };
    if (boutons == Boutons::OuiNon) {
        ajoute(QStringLiteral("Oui"), Reponse::Oui, true);
        ajoute(QStringLiteral("Non"), Reponse::Non, false);
    } else {
        ajoute(QStringLiteral("OK"), Reponse::Ok, true);
    }
    if (aide > 0) {
        // Not an accept or reject role: the box stays open.
        aideBouton_ = new QPushButton(QStringLiteral("Aide"), rangee);
        aideBouton_->setObjectName(QStringLiteral("Aide"));
        // Not auto-default, so Enter never opens the help.
        aideBouton_->setAutoDefault(false);
        rangee->addButton(aideBouton_, QDialogButtonBox::HelpRole);
        connect(aideBouton_, &QPushButton::clicked, this, [this] {
            if (ouvreAide_) ouvreAide_(aide_);
        });
    }

    auto* mise = new QVBoxLayout(this);
    mise->addLayout(haut);
    mise->addWidget(rangee);
    // The box takes its contents' size and cannot be resized.
    mise->setSizeConstraint(QLayout::SetFixedSize);
}

void Boite::keyPressEvent(QKeyEvent* e)
{
    // F1 opens the same page as the Help button; without a help id the key goes to QDialog, which
    // handles Esc and Enter.
    if (e->key() == Qt::Key_F1 && aide_ > 0) {
        if (ouvreAide_) ouvreAide_(aide_);
        return;
    }
    QDialog::keyPressEvent(e);
}

void Boite::reject()
{
    // Esc or the close box: a Yes/No question has no way out but its buttons.
    if (boutons_ == Boutons::OuiNon) return;
    resultat_ = Reponse::Ok;
    accept();
}

QString BoiteSaisie(QWidget* parent, const QString& invite, const QString& titre, const QString& defaut)
{
    QInputDialog boite(parent);
    boite.setObjectName(QStringLiteral("BoiteSaisie"));
    boite.setWindowTitle(titre);
    boite.setLabelText(TexteQt(invite));
    boite.setTextValue(defaut);
    boite.setOkButtonText(QStringLiteral("OK"));
    boite.setCancelButtonText(QStringLiteral("Annuler"));
    // Any ending but OK, closing the window included, gives the empty text.
    if (boite.exec() != QDialog::Accepted) return {};
    return boite.textValue();
}

} // namespace belvorix
