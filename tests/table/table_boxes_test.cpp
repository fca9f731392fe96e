// The message and input boxes, their Help button, and the help window.
#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QtTest>

#include <functional>

#include "table/boxes.h"
#include "tests/table/table_fixture.h"

using namespace belvorix;
using namespace belvorix::testing;

namespace {

// Runs f on the modal box once it is up, from inside its own event loop.
void QuandLaBoiteEstOuverte(std::function<void(QWidget*)> f)
{
    // The zero-delay timer runs only once the event loop turns, which happens inside the box's own
    // modal loop. This must therefore be called before MessageBox or InputBox, which then blocks
    // until f closes the box. QTRY_VERIFY waits for the box to appear.
    QTimer::singleShot(0, [f] {
        QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
        f(QApplication::activeModalWidget());
    });
}

// This looks a button up by its object name and returns nullptr when the box has none.
QPushButton* Bouton(QWidget* boite, const char* nom)
{
    return boite->findChild<QPushButton*>(QString::fromUtf8(nom));
}

} // namespace

class TableBoxesTest : public QObject {
    Q_OBJECT
private slots:
    void helpButtonOpensItsOwnIdAndKeepsTheBox();
    void aBoxWithoutHelpIdHasNoHelpButton();
    void eachIconShowsItsOwnPicture();
    void escapeDoesNotAnswerAQuestion();
    void inputBoxCancelAnswersTheEmptyText();
    void everyHelpIdHasItsFrenchPage();
    void quittingAsksOnlyDuringOrAfterADeal();
};

void TableBoxesTest::helpButtonOpensItsOwnIdAndKeepsTheBox()
{
    TableDeTest t;
    frmT& w = t.SansDemarrage();
    w.show();
    // The help already open beside the table.
    w.mnuAideAide->trigger();
    QVERIFY(w.aide->isVisible());
    QCOMPARE(w.aide->IdAffiche(), 10);
    bool aideVue = false, boiteRestee = false, aideAuDessus = false;
    QString titre, texte;
    // The handler clicks Aide, records what it sees, hides the help and then answers Non. Without
    // that answer MessageBox would never return.
    QuandLaBoiteEstOuverte([&](QWidget* boite) {
        titre = boite->windowTitle();
        texte = boite->findChild<QLabel*>(QStringLiteral("texte"))->text();
        QPushButton* aide = Bouton(boite, "Aide");
        QVERIFY(aide != nullptr);
        QTest::mouseClick(aide, Qt::LeftButton);
        QTRY_VERIFY(w.aide->isVisible());
        aideVue = w.aide->IdAffiche() == 3960;
        // Above the box, the help takes the input.
        aideAuDessus = QApplication::activeModalWidget() == w.aide;
        boiteRestee = boite->isVisible();
        w.aide->hide();
        QTest::mouseClick(Bouton(boite, "Non"), Qt::LeftButton);
    });
    // The text's \r\n is shown as a plain line break, and the second argument becomes the title,
    // as the comparisons below check.
    const Reponse r = w.MessageBox("Une question ?\r\nSur deux lignes", "Vous avez 11 atouts", Icone::Question,
                                   Boutons::OuiNon, 3960);
    QVERIFY(aideVue);
    QVERIFY(aideAuDessus);
    QVERIFY(boiteRestee);
    QCOMPARE(r, Reponse::Non);
    QCOMPARE(titre, QStringLiteral("Vous avez 11 atouts"));
    QCOMPARE(texte, QStringLiteral("Une question ?\nSur deux lignes"));

    // F1 in a box opens its id too.
    int idF1 = 0;
    QuandLaBoiteEstOuverte([&](QWidget* boite) {
        // F1 opens the same id that the box was given, 3940 here.
        QTest::keyClick(boite, Qt::Key_F1);
        idF1 = w.aide->IdAffiche();
        w.aide->hide();
        QTest::mouseClick(Bouton(boite, "OK"), Qt::LeftButton);
    });
    QCOMPARE(w.MessageBox("Attention", "Attention", Icone::Information, Boutons::Ok, 3940), Reponse::Ok);
    QCOMPARE(idF1, 3940);
}

void TableBoxesTest::aBoxWithoutHelpIdHasNoHelpButton()
{
    TableDeTest t;
    frmT& w = t.SansDemarrage();
    bool sansAide = false;
    QuandLaBoiteEstOuverte([&](QWidget* boite) {
        // A help id of 0 gives a box with no Aide button, while its answer buttons are still
        // there.
        sansAide = Bouton(boite, "Aide") == nullptr && Bouton(boite, "Oui") != nullptr;
        QTest::mouseClick(Bouton(boite, "Oui"), Qt::LeftButton);
    });
    QCOMPARE(w.MessageBox("Voulez-vous quitter le jeu de Tarot ?", "Belvorix", Icone::Aucune, Boutons::OuiNon, 0),
             Reponse::Oui);
    QVERIFY(sansAide);
}

void TableBoxesTest::eachIconShowsItsOwnPicture()
{
    TableDeTest t;
    frmT& w = t.SansDemarrage();
    // Each icon is paired with the style picture that the box must show.
    const struct {
        Icone icone;
        QStyle::StandardPixmap attendu;  // SP_CustomBase: no picture
    } cas[] = {
        {Icone::Aucune, QStyle::SP_CustomBase},
        {Icone::Question, QStyle::SP_MessageBoxQuestion},
        {Icone::Information, QStyle::SP_MessageBoxInformation},
        {Icone::Avertissement, QStyle::SP_MessageBoxWarning},
        {Icone::Erreur, QStyle::SP_MessageBoxCritical},
    };
    for (const auto& c : cas) {
        QImage vue;
        bool sansImage = false;
        QuandLaBoiteEstOuverte([&](QWidget* boite) {
            const auto* image = boite->findChild<QLabel*>(QStringLiteral("icone"));
            sansImage = image == nullptr;
            if (image != nullptr) vue = image->pixmap().toImage();
            QTest::mouseClick(Bouton(boite, "OK"), Qt::LeftButton);
        });
        w.MessageBox("Texte", "Erreur", c.icone, Boutons::Ok, 0);
        if (c.attendu == QStyle::SP_CustomBase) {
            QVERIFY(sansImage);
            continue;
        }
        QVERIFY(!sansImage);
        // The shown picture must equal the current style's standard icon at 32 x 32.
        QCOMPARE(vue, w.style()->standardIcon(c.attendu).pixmap(32, 32).toImage());
        // The error's picture is not the warning's.
        if (c.icone == Icone::Erreur)
            QVERIFY(vue != w.style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32).toImage());
    }
}

void TableBoxesTest::escapeDoesNotAnswerAQuestion()
{
    TableDeTest t;
    frmT& w = t.SansDemarrage();
    bool ouverteApresEchap = false;
    QuandLaBoiteEstOuverte([&](QWidget* boite) {
        // With Oui and Non, Escape leaves the box open. Non is clicked so that the call returns.
        QTest::keyClick(boite, Qt::Key_Escape);
        ouverteApresEchap = boite->isVisible();
        QTest::mouseClick(Bouton(boite, "Non"), Qt::LeftButton);
    });
    QCOMPARE(w.MessageBox("?", "Belvorix", Icone::Question, Boutons::OuiNon, 0), Reponse::Non);
    QVERIFY(ouverteApresEchap);

    // With only OK, Escape closes the box and answers Ok, so the handler needs no click.
    QuandLaBoiteEstOuverte([&](QWidget* boite) { QTest::keyClick(boite, Qt::Key_Escape); });
    QCOMPARE(w.MessageBox("!", "Erreur", Icone::Avertissement, Boutons::Ok, 0), Reponse::Ok);
}

void TableBoxesTest::inputBoxCancelAnswersTheEmptyText()
{
    TableDeTest t;
    frmT& w = t.SansDemarrage();
    QString defaut;
    QuandLaBoiteEstOuverte([&](QWidget* boite) {
        auto* saisie = qobject_cast<QInputDialog*>(boite);
        QVERIFY(saisie != nullptr);
        defaut = saisie->textValue();
        // Cancel returns an empty string even though the field was filled with the default,
        // captured just before.
        saisie->reject();
    });
    QCOMPARE(w.InputBox(" Quel nom ?", "Belvorix", "Orbel"), std::string());
    QCOMPARE(defaut, QStringLiteral("Orbel"));

    QuandLaBoiteEstOuverte([&](QWidget* boite) {
        auto* saisie = qobject_cast<QInputDialog*>(boite);
        // The accepted text comes back as a std::string, compared here with the same literal.
        saisie->setTextValue(QStringLiteral("Zoé"));
        saisie->accept();
    });
    QCOMPARE(w.InputBox(" Quel nom ?", "Belvorix", "Orbel"), std::string("Zoé"));
}

void TableBoxesTest::everyHelpIdHasItsFrenchPage()
{
    for (int id : {10, 3910, 3920, 3930, 3935, 3940, 3950, 3960, 3970, 3980}) {
        QVERIFY2(!PageAide(id).isEmpty(), qPrintable(QString::number(id)));
        QVERIFY(std::find(IdsAide().begin(), IdsAide().end(), id) != IdsAide().end());
    }
    // Exactly ten ids, so the list holds the ten checked above and nothing else.
    QCOMPARE(IdsAide().size(), std::size_t{10});
    FenetreAide aide(nullptr);
    aide.Ouvre(3950);
    QCOMPARE(aide.IdAffiche(), 3950);
    QVERIFY(aide.TexteAffiche().contains(QStringLiteral("fournir")));
    // An id without a page opens the contents.
    aide.Ouvre(1234);
    QCOMPARE(aide.IdAffiche(), 10);
}

void TableBoxesTest::quittingAsksOnlyDuringOrAfterADeal()
{
    TableDeTest t;
    frmT& w = t.SansDemarrage();
    w.show();
    // Through g.ui, boites records each box the window asks and answers it from reponses in order.
    FakeWindow boites;
    w.g.ui = &boites;

    // In phase 2 closing asks first, and Non leaves the window open with its phase unchanged.
    w.g.iphase = 2;
    boites.reponses = {Reponse::Non};
    QVERIFY(!w.close());
    QVERIFY(w.isVisible());
    QCOMPARE(boites.boites.size(), std::size_t{1});
    QCOMPARE(boites.boites[0].texte, std::string("Voulez-vous quitter le jeu de Tarot ?"));
    QCOMPARE(boites.boites[0].titre, std::string("Belvorix"));
    QCOMPARE(w.g.iphase, 2);

    // In phase -1 the window closes without asking, so the count of boxes stays at 1.
    w.g.iphase = -1;
    QVERIFY(w.close());
    QCOMPARE(boites.boites.size(), std::size_t{1});
    // g.ui is pointed back at the window before boites goes out of scope, ahead of the window
    // owned by t.
    w.g.ui = &w;
}

QTEST_MAIN(TableBoxesTest)
#include "table_boxes_test.moc"
