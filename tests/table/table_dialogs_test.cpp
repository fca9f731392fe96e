// The dialog windows: score sheet, statistics, card back, table cloth and
// About box, each opened from its menu as the player does.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>

#include <functional>
#include <memory>

#include "table/frm_about.h"
#include "table/frm_dos.h"
#include "table/frm_scores.h"
#include "table/frm_stats.h"
#include "table/frm_tapis.h"
#include "table/pictures.h"
#include "tests/table/table_fixture.h"

using namespace belvorix;
using namespace belvorix::testing;

namespace {

// The modal window of that name once it is on top; null when it never comes.
QWidget* AttendsModale(const QString& nom)
{
    // Polls up to 500 times with a 10 ms qWait between tries, so the wait lasts about five
    // seconds. qWait keeps events flowing, which lets the window open and become active meanwhile.
    // Only the object name is matched, so while a parent dialog is still on top a nested box keeps
    // being waited for.
    for (int i = 0; i < 500; ++i) {
        QWidget* m = QApplication::activeModalWidget();
        if (m != nullptr && m->objectName() == nom) return m;
        QTest::qWait(10);
    }
    return nullptr;
}

// Runs f on the modal window of that name from inside its own event loop. A
// window that does not come fails the test and closes whatever is open, so
// that no exec() waits for ever.
void QuandOuverte(const QString& nom, std::function<void(QWidget*)> f, bool* vu = nullptr)
{
    // The zero-delay timer fires at the next turn of the event loop. That turn is the exec() of
    // the dialog the test opens right after, so the handler must be set up before the menu or key
    // that blocks. Captures are by value, but vu points into the caller's frame.
    QTimer::singleShot(0, [nom, f, vu] {
        QWidget* m = AttendsModale(nom);
        // Set before f runs, so a caller can tell a window that never came from one whose checks
        // failed inside f.
        if (vu != nullptr) *vu = m != nullptr;
        if (m == nullptr) {
            QWARN(qPrintable(QStringLiteral("no window ") + nom));
            while (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->done(0);
            return;
        }
        // A failing QVERIFY or QTRY in f returns from f only. The callers therefore set their
        // flags (fin, finDeFeuille) after their checks and test those flags once exec() has
        // returned.
        f(m);
    });
}

// A qobject_cast, so the result is null when the window is not of type T.
template <class T>
T* Comme(QWidget* w)
{
    return qobject_cast<T*>(w);
}

// findChild searches all descendants by object name and gives null when none matches; the About
// test relies on that null to prove a button is absent.
QPushButton* BoutonDe(QWidget* boite, const char* nom)
{
    return boite->findChild<QPushButton*>(QString::fromUtf8(nom));
}

QString TexteDe(QWidget* boite)
{
    // Assumes the box has a QLabel named "texte"; the pointer is used without a check.
    return boite->findChild<QLabel*>(QStringLiteral("texte"))->text();
}

// Truncate makes a rewrite replace the whole content. The QVERIFY inside this void helper ends
// only the helper, while the failure is still recorded.
void Ecrit(const QString& chemin, const QByteArray& contenu)
{
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(contenu);
}

QByteArray Lit(const QString& chemin)
{
    QFile f(chemin);
    // An unreadable or missing file reads as an empty array, so comparisons against a snapshot
    // still work.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void Tapis(const QString& dossier, const QString& nom, QColor couleur)
{
    // mkpath(".") relative to the folder creates the folder itself and any missing parents.
    QDir(dossier).mkpath(QStringLiteral("."));
    // A solid 340 by 240 picture. JPEG is lossy even at quality 100, which is why the cloth tests
    // check channel thresholds (green above 120, red above 150) and not exact colours.
    QImage image(340, 240, QImage::Format_RGB32);
    image.fill(couleur);
    // The format is given explicitly, so the odd names below are still written as JPEG.
    QVERIFY(image.save(dossier + "/" + nom, "JPEG", 100));
}

// Settings, three readable cloths for four players (and a broken one, and
// two whose names cannot be kept), a text file that is no cloth, one cloth
// for three players, none for five.
void Jeu(const QString& d)
{
    EcritReglages(d, ReglagesParDefaut(1));
    const QString t4 = d + "/Ambiance/Tapis4";
    Tapis(t4, QStringLiteral("Tapis_4_vert.jpg"), QColor(0, 160, 0));
    Tapis(t4, QStringLiteral("Tapis_4_bleu.jpg"), QColor(0, 0, 200));
    Tapis(t4, QStringLiteral("Tapis_4_rouge.jpg"), QColor(200, 0, 0));
    // A .jpg that is not a picture: it is still listed, between bleu and rouge, but it cannot be
    // shown.
    Ecrit(t4 + "/Tapis_4_casse.jpg", "not a picture");
    // Not a .jpg, so it never appears in the chooser's list.
    Ecrit(t4 + "/notes.txt", "");
    // Names the settings could not keep as they are: never offered.
    Tapis(t4, QStringLiteral(" Tapis_4_blanc.jpg"), QColor(255, 255, 255));
    Tapis(t4, QStringLiteral("Tapis\n4.jpg"), QColor(255, 255, 255));
    // No Tapis5 folder is made, which gives the five-player case of the cloth chooser an empty
    // list.
    Tapis(d + "/Ambiance/Tapis3", QStringLiteral("Tapis_3_vert.jpg"), QColor(0, 160, 0));
}

// The table ready for a deal: menus of phase 0, the table shown.
frmT& TablePrete(TableDeTest& t)
{
    // Setting PhaseAttente before ActiveMenu decides which menus are enabled; for example, Scores
    // stays off.
    frmT& w = t.SansDemarrage();
    w.g.iphase = PhaseAttente;
    w.ActiveMenu();
    w.show();
    return w;
}

// The window's frame centred on the table's, to the pixel the halving loses.
bool Centree(const QWidget* d, const QWidget* principale)
{
    // Compares the centres of the frames, not of the client areas. One pixel is allowed because
    // halving an odd size difference truncates: a table 801 wide and a dialog 400 wide leave 200.5
    // on each side.
    const QPoint ecart = d->frameGeometry().center() - principale->frameGeometry().center();
    return std::abs(ecart.x()) <= 1 && std::abs(ecart.y()) <= 1;
}

// Four players' scores written as the scoring does.
void Donnes(frmT& w, int n)
{
    for (int k = 1; k <= n; ++k) {
        w.g.nbparties = k;
        w.g.tscore(1) = 75 * k;
        for (int s = 2; s <= 4; ++s) w.g.tscore(s) = -25 * k;
        w.MAJSCORE(" Orbel PRISE passée de 12");
    }
}

const char* const kRapport4 =
    " 136 contrats joués contre l'ordinateur\r\n\r\n"
    " 36 contrats joués en défense\r\n"
    " 16 contrats passés 20 contrats chutés\r\n"
    " 1 prises passées  2 chutées\r\n"
    " 3 gardes passées  4 chutées\r\n"
    " 5 gardes sans passées  6 chutées\r\n"
    " 7 gardes contre passées  8 chutées\r\n"
    " 1 chelems passés  2 chutés\r\n\r\n\r\n"
    " 100 contrats joués en attaque\r\n"
    " 48 contrats passés 52 contrats chutés\r\n"
    " 9 prises passées  10 chutées\r\n"
    " 11 gardes passées  12 chutées\r\n"
    " 13 gardes sans passées  14 chutées\r\n"
    " 15 gardes contre passées  16 chutées\r\n"
    " 3 chelems passés  4 chutés\r\n\r\n\r\n"
    "Total cumulé = -123.5";

// From "2 0 1 1 0 0 0 0", defence passed 2+1 = 3 and failed 1, so 4. Attack gives 5 passed and 2
// failed, so 7, and 11 in all. The fifth slam value, 2, is the times called, and taker = 7 - 2 =
// 5. A non-negative total carries a leading space, a negative one its sign.
const char* const kRapport5 =
    " 11 contrats joués contre l'ordinateur\r\n\r\n"
    " 4 contrats joués en défense\r\n"
    " 3 contrats passés 1 contrats chutés\r\n"
    " 2 prises passées  0 chutées\r\n"
    " 1 gardes passées  1 chutées\r\n"
    " 0 gardes sans passées  0 chutées\r\n"
    " 0 gardes contre passées  0 chutées\r\n"
    " 1 chelems passés  0 chutés\r\n\r\n\r\n"
    " 7 contrats joués en attaque\r\n"
    " 5 fois preneur et  2 fois appelé\r\n"
    " 5 contrats passés 2 contrats chutés\r\n"
    " 3 prises passées  1 chutées\r\n"
    " 2 gardes passées  0 chutées\r\n"
    " 0 gardes sans passées  1 chutées\r\n"
    " 0 gardes contre passées  0 chutées\r\n"
    " 1 chelems passés  0 chutés\r\n\r\n\r\n"
    "Total cumulé =  250";

// The report of a file that holds nothing, for three or four players.
QString RapportVide(bool cinq)
{
    // cote is the same block for defence and attack. cinq adds the taker/called line that only
    // five players get. The total " 0" keeps the leading space of a non-negative number.
    QString r = QStringLiteral(" 0 contrats joués contre l'ordinateur\r\n\r\n 0 contrats joués en défense\r\n");
    const QString cote = QStringLiteral(
        " 0 contrats passés 0 contrats chutés\r\n"
        " 0 prises passées  0 chutées\r\n"
        " 0 gardes passées  0 chutées\r\n"
        " 0 gardes sans passées  0 chutées\r\n"
        " 0 gardes contre passées  0 chutées\r\n"
        " 0 chelems passés  0 chutés\r\n\r\n\r\n");
    r += cote + QStringLiteral(" 0 contrats joués en attaque\r\n");
    if (cinq) r += QStringLiteral(" 0 fois preneur et  0 fois appelé\r\n");
    return r + cote + QStringLiteral("Total cumulé =  0");
}

} // namespace

// QTest runs each private slot as a test function in declaration order. Most of them build a fresh
// TableDeTest, so no case inherits another's files or settings.
class TableDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void everyDialogIsAFixedModalWindowCentredOnTheTable();
    void statisticsReportOfTheCurrentPlayerCount();
    void statisticsTotalsOfALongKeptFile();
    void statisticsAreDeletedOnlyOnYesAfterAWholeReading();
    void scoreSheetShowsTheTableSheetAndResetsIt();
    void scoresAreOffBeforeTheFirstDeal();
    void cardBackChooserWrapsAndOkAloneChangesTheBack();
    void clothChooserWrapsOverTheCountsFolder();
    void clothChooserKeepsOnlyAPictureItCouldShow();
    void aboutBoxAndItsSystemInformationMessage();
    void screenshots();
};

void TableDialogsTest::everyDialogIsAFixedModalWindowCentredOnTheTable()
{
    TableDeTest t(Jeu);
    frmT& w = TablePrete(t);
    // A position away from the origin, so centring is measured on a moved table rather than on a
    // default placement.
    w.move(37, 21);
    struct Cas {
        const char* titre;
        std::function<std::unique_ptr<QDialog>()> cree;
    };
    // Each unique_ptr is destroyed at the end of its loop pass, so only one dialog is shown at a
    // time.
    const Cas cas[] = {
        {"Scores", [&] { return std::make_unique<FormScore>(w); }},
        {"Statistiques", [&] { return std::make_unique<FormStat>(w); }},
        {"Dos des cartes", [&] { return std::make_unique<FormDOS>(w); }},
        {"Tapis", [&] { return std::make_unique<FormTapis>(w); }},
        {"À propos de Belvorix", [&] { return std::make_unique<frmAbout>(w); }},
    };
    for (const Cas& c : cas) {
        const std::unique_ptr<QDialog> d = c.cree();
        QCOMPARE(d->windowTitle(), QString::fromUtf8(c.titre));
        QVERIFY(d->isModal());
        // Neither a minimise nor a maximise button, and equal minimum and maximum sizes: the
        // window cannot be resized.
        QVERIFY(!(d->windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint)));
        QCOMPARE(d->minimumSize(), d->maximumSize());
        d->show();
        // The frame geometry read by Centree is taken only once the window is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        // On failure, the message names the dialog and prints both frame rectangles.
        QVERIFY2(Centree(d.get(), &w), qPrintable(QString::fromUtf8(c.titre) + QLatin1Char(' ') +
                                                   QDebug::toString(d->frameGeometry()) + QLatin1Char(' ') +
                                                   QDebug::toString(w.frameGeometry())));
    }
}

void TableDialogsTest::statisticsReportOfTheCurrentPlayerCount()
{
    struct Cas {
        const char* nom;
        int njoueurs;
        QByteArray fichier;  // empty: no file
        QString rapport;
        bool lue;
    };
    // lue is expected true only when every value was read. The five-player zero file reads whole
    // and gives the empty report with the extra line. The short file stops at "x" after the total,
    // one defence row (one failed prise) and two attack values.
    const Cas cas[] = {
        {"four players", 4,
         "-123.5\r\n1 2 3 4 5 6 7 8\r\n9 10 11 12 13 14 15 16\r\n1 2 3 4 5\r\n", QString::fromUtf8(kRapport4), true},
        {"five players", 5, "250\n2 0 1 1 0 0 0 0\n3 1 2 0 0 1 0 0\n1 0 1 0 2\n", QString::fromUtf8(kRapport5), true},
        {"no file", 3, {}, RapportVide(false), false},
        {"five players, never called", 5, "0\n0 0 0 0 0 0 0 0\n0 0 0 0 0 0 0 0\n0 0 0 0 0\n", RapportVide(true), true},
        // Read up to the first value that fails; the rest counts 0.
        {"short file", 4, "-40\n0 1 0 0 0 0 0 0\n0 0 x\n",
         QString(RapportVide(false))
             .replace(QStringLiteral(" 0 contrats joués contre"), QStringLiteral(" 1 contrats joués contre"))
             .replace(QStringLiteral(" 0 contrats joués en défense\r\n 0 contrats passés 0 contrats chutés\r\n"
                                     " 0 prises passées  0 chutées"),
                      QStringLiteral(" 1 contrats joués en défense\r\n 0 contrats passés 1 contrats chutés\r\n"
                                     " 0 prises passées  1 chutées"))
             .replace(QStringLiteral("=  0"), QStringLiteral("= -40")),
         false},
    };
    for (const Cas& c : cas) {
        // A new fixture per case, so the files one case writes are gone before the next.
        TableDeTest t(Jeu);
        frmT& w = TablePrete(t);
        FixeGeometrie(w.g, c.njoueurs);
        const QString chemin = t.dossier.path() + QStringLiteral("/stat%1.cfg").arg(c.njoueurs);
        if (!c.fichier.isEmpty()) Ecrit(chemin, c.fichier);
        // Another count's file is never read.
        Ecrit(t.dossier.path() + QStringLiteral("/stat%1.cfg").arg(c.njoueurs == 4 ? 5 : 4), "999\n");

        QString texte, montre;
        bool lue = false, fin = false, vu = false;
        std::string fichier;
        // Queued before the trigger at 294, which blocks in the dialog's exec() until OK is
        // clicked.
        QuandOuverte(
            QStringLiteral("FormStat"),
            [&](QWidget* m) {
                auto* f = Comme<FormStat>(m);
                texte = f->Texte();
                montre = f->TxtS->toPlainText();
                lue = f->istatlue;
                fichier = f->stfichierstat;
                // The dialog must end up scrolled to its last line; QTRY keeps polling because
                // scrolling may follow layout.
                QTRY_COMPARE(f->TxtS->verticalScrollBar()->value(), f->TxtS->verticalScrollBar()->maximum());
                fin = true;
                // OK ends exec(), which lets the trigger at 294 return to the checks.
                QTest::mouseClick(f->OKPARA, Qt::LeftButton);
            },
            &vu);
        w.mnuStatistiques->trigger();
        QVERIFY2(vu, c.nom);
        QCOMPARE(texte, c.rapport);
        QCOMPARE(montre, QString(c.rapport).remove(QLatin1Char('\r')));
        QVERIFY2(lue == c.lue, c.nom);
        QCOMPARE(QString::fromStdString(fichier), chemin);
        QVERIFY(fin);
    }
}

void TableDialogsTest::statisticsTotalsOfALongKeptFile()
{
    // Past the 16-bit range the totals still add up.
    Statistiques s;
    // Eight values in pairs, passed then failed, for prise, garde, garde sans and garde contre:
    // passed 40000+40000 = 80000, failed 7.
    s.defense = {40000, 0, 40000, 7, 0, 0, 0, 0};
    // 2147483647 + 1 = 2147483648 attack contracts overflow a 32-bit int. With the 80007 defence
    // contracts the total is 2147563655.
    s.attaque = {2147483647, 0, 0, 0, 0, 0, 0, 1};
    s.chelems = {0, 0, 0, 0, 2147483647};
    const std::string r = RapportStatistiques(s, 5);
    // rfind at position 0 is true only when the report starts with that line.
    QVERIFY(r.rfind(" 2147563655 contrats joués contre l'ordinateur\r\n", 0) == 0);
    QVERIFY(r.find(" 80007 contrats joués en défense\r\n 80000 contrats passés 7 contrats chutés\r\n") !=
            std::string::npos);
    // Taker count = attack total minus times called: 2147483648 - 2147483647 = 1.
    QVERIFY(r.find(" 2147483648 contrats joués en attaque\r\n 1 fois preneur et  2147483647 fois appelé\r\n") !=
            std::string::npos);
}

void TableDialogsTest::statisticsAreDeletedOnlyOnYesAfterAWholeReading()
{
    struct Cas {
        const char* nom;
        QByteArray fichier;
        bool oui;  // else Enter, which answers No
        bool efface;
    };
    const Cas cas[] = {
        {"whole file, No", "12\n1 0 0 0 0 0 0 0\n0 0 0 0 0 0 0 0\n0 0 0 0 0\n", false, false},
        {"whole file, Yes", "12\n1 0 0 0 0 0 0 0\n0 0 0 0 0 0 0 0\n0 0 0 0 0\n", true, true},
        {"short file, Yes", "12\n1 0 0 0 0 0 0 0\n", true, false},
    };
    for (const Cas& c : cas) {
        TableDeTest t(Jeu);
        frmT& w = TablePrete(t);
        const QString chemin = t.dossier.path() + QStringLiteral("/stat4.cfg");
        Ecrit(chemin, c.fichier);
        // Shown modeless, so the test can click it directly. The question box opens in its own
        // exec() when CANCELPARA is clicked at 353, and the handler queued at 342 runs there.
        FormStat f(w);
        f.show();
        // The report before the question, compared at 358 when nothing is erased.
        const QString avant = f.Texte();
        QString titre, question;
        bool vu = false;
        QuandOuverte(
            QStringLiteral("Boite"),
            [&](QWidget* boite) {
                titre = boite->windowTitle();
                question = TexteDe(boite);
                if (c.oui)
                    QTest::mouseClick(BoutonDe(boite, "Oui"), Qt::LeftButton);
                else
                    QTest::keyClick(boite, Qt::Key_Return);
            },
            &vu);
        QTest::mouseClick(f.CANCELPARA, Qt::LeftButton);
        QVERIFY2(vu, c.nom);
        QCOMPARE(titre, QStringLiteral("Statistiques"));
        QCOMPARE(question, QStringLiteral("Effacer les statistiques ?"));
        // The file is gone exactly when Yes follows a whole reading.
        QVERIFY2(QFile::exists(chemin) == !c.efface, c.nom);
        // After erasing, the form shows the report of an empty file, and the form stays open
        // (359).
        QCOMPARE(f.Texte(), c.efface ? RapportVide(false) : avant);
        QVERIFY(f.isVisible());
    }
}

void TableDialogsTest::scoreSheetShowsTheTableSheetAndResetsIt()
{
    TableDeTest t(Jeu);
    frmT& w = TablePrete(t);
    // F6 at 402 must reach an active table window.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // End of deal enables the Scores menu and its F6 shortcut.
    w.g.iphase = PhaseFinDonne;
    w.ActiveMenu();
    // More lines than the box shows.
    Donnes(w, 40);
    const QString feuille = w.TexteTxtS();
    QString texte, montre, apresNon, apresOui, titreQuestion, question;
    bool enAttente = false, vu = false, finDeFeuille = false;
    QuandOuverte(
        QStringLiteral("FormScore"),
        [&](QWidget* m) {
            auto* f = Comme<FormScore>(m);
            texte = f->Texte();
            montre = f->TxtS->toPlainText();
            enAttente = w.EtapeEnCours();
            QScrollBar* barre = f->TxtS->verticalScrollBar();
            // Forty lines overflow the box, so the scroll bar gets a range, and the sheet must be
            // shown at its bottom.
            QTRY_VERIFY(barre->maximum() > 0);
            QTRY_COMPARE(barre->value(), barre->maximum());
            finDeFeuille = true;

            // Queued before the click that opens the question in its own exec(); this handler runs
            // inside the outer handler, which is itself inside the FormScore exec().
            QuandOuverte(QStringLiteral("Boite"), [&](QWidget* boite) {
                titreQuestion = boite->windowTitle();
                question = TexteDe(boite);
                QTest::mouseClick(BoutonDe(boite, "Non"), Qt::LeftButton);
            });
            QTest::mouseClick(f->CANCELPARA, Qt::LeftButton);
            // No leaves the sheet as it was (411).
            apresNon = f->Texte();
            // Yes is the default answer here.
            QuandOuverte(QStringLiteral("Boite"), [](QWidget* boite) { QTest::keyClick(boite, Qt::Key_Return); });
            QTest::mouseClick(f->CANCELPARA, Qt::LeftButton);
            // After Yes only the header line remains, with no line break.
            apresOui = f->TxtS->toPlainText();
            QTest::mouseClick(f->OKPARA, Qt::LeftButton);
        },
        &vu);
    // F6 opens it during and after a deal.
    QTest::keyClick(&w, Qt::Key_F6);
    QVERIFY(vu);
    QVERIFY(finDeFeuille);
    QCOMPARE(texte, feuille);
    QCOMPARE(montre, QString(feuille).remove(QLatin1Char('\r')));
    QVERIFY(enAttente);
    QVERIFY(!w.EtapeEnCours());
    QCOMPARE(titreQuestion, QStringLiteral("Remise des scores à zéro"));
    QCOMPARE(question, QStringLiteral("Effacer les résultats ?"));
    QCOMPARE(apresNon, feuille);

    // The seat names come from the default settings written by Jeu.
    const QString entete = QStringLiteral(" N°    Orbel  Tessaly  Mon_Nom Vandrine ");
    QCOMPARE(apresOui, entete);
    QCOMPARE(w.TexteTxtS(), entete);
    QCOMPARE(w.g.nbparties, 0);
    QCOMPARE(w.g.nbdonnes, 0);
    // All five score slots are zeroed and their labels hidden, even though only four seats played.
    for (int s = 1; s <= 5; ++s) {
        QCOMPARE(w.g.tscore(s), 0);
        QVERIFY(w.LblScore(s)->isHidden());
    }
    // The next counted deal is numbered 1.
    Donnes(w, 1);
    // After the reset, numbering restarts at 1 and seat 1 shows 75, the score Donnes gives deal 1.
    QVERIFY(w.TexteTxtS().startsWith(entete + QStringLiteral("\r\n  1       75 ")));
}

void TableDialogsTest::scoresAreOffBeforeTheFirstDeal()
{
    TableDeTest t(Jeu);
    frmT& w = TablePrete(t);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // In the wait phase the Scores menu is disabled.
    QVERIFY(!w.mnuScore->isEnabled());
    bool ouverte = false;
    // If F6 or the direct call opened a dialog, this queued watcher would run inside its exec(),
    // close it and set ouverte.
    QTimer::singleShot(0, [&] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            ouverte = true;
            d->done(0);
        }
    });
    QTest::keyClick(&w, Qt::Key_F6);
    w.mnuScore_Click();
    // Runs the watcher now if no dialog's exec() did, so it cannot fire during a later test.
    QCoreApplication::processEvents();
    QVERIFY(!ouverte);
}

void TableDialogsTest::cardBackChooserWrapsAndOkAloneChangesTheBack()
{
    TableDeTest t(Jeu);
    frmT& w = TablePrete(t);
    // The fixture's default back is index 0.
    QCOMPARE(w.g.idos, i16{0});
    const QString reglages = t.dossier.path() + "/BELVORIN.CFG";
    // A snapshot of the settings bytes, to prove Annuler and the close box write nothing.
    const QByteArray fichier = Lit(reglages);

    // The names in the order of ">", then back round to the first.
    {
        FormDOS f(w);
        const char* const noms[7] = {"Arvelle bleu",  "Arvelle rouge",  "Dorvane bleu", "Dorvane rouge",
                                     "Silmoure bleu", "Silmoure rouge", "Arvelle bleu"};
        // Seven steps over six backs: k = 6 wraps to index 0. Each back's picture is resource 301
        // + 4 × index, so 301, 305, ... 321.
        for (int k = 0; k <= 6; ++k) {
            QCOMPARE(f.LblDos->text(), QString::fromUtf8(noms[k]));
            QCOMPARE(f.idoschoisi, static_cast<i16>(k % 6));
            QCOMPARE(f.ImgDos->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
                     Ressource(301 + 4 * (k % 6)));
            QTest::mouseClick(f.CmdDosAvance, Qt::LeftButton);
        }
        // Now on the second back; "<" twice goes round the other way.
        QTest::mouseClick(f.CmdDosRecule, Qt::LeftButton);
        QTest::mouseClick(f.CmdDosRecule, Qt::LeftButton);
        QCOMPARE(f.LblDos->text(), QStringLiteral("Silmoure rouge"));
        QCOMPARE(f.idoschoisi, i16{5});
        QCOMPARE(f.Imglogozelk->pixmap().toImage().convertToFormat(QImage::Format_RGB32), Ressource(190));
    }

    // Annuler and the close box after stepping: nothing changes, nothing is written.
    for (bool annuler : {true, false}) {
        QuandOuverte(QStringLiteral("FormDOS"), [annuler](QWidget* m) {
            auto* f = Comme<FormDOS>(m);
            QTest::mouseClick(f->CmdDosAvance, Qt::LeftButton);
            QTest::mouseClick(f->CmdDosAvance, Qt::LeftButton);
            if (annuler)
                QTest::mouseClick(f->CANCELPARA, Qt::LeftButton);
            else
                f->close();
        });
        // Each menu trigger blocks until the handler cancels or closes the dialog.
        w.mnuDos->trigger();
        QCOMPARE(w.g.idos, i16{0});
        QCOMPARE(Lit(reglages), fichier);
        // Deck card 1 still shows the picture of back 0.
        QCOMPARE(w.DOSM(1)->Picture(), Ressource(301));
    }

    // OK on a new back during play: saved, the deck and piles take it, the
    // last trick drawn on the old back is put away.
    w.g.iphase = PhaseJeu;
    // DOSM(0) stands in for a trick drawn on the old back; OK must hide it (505).
    w.DOSM(0)->show();
    QuandOuverte(QStringLiteral("FormDOS"), [](QWidget* m) {
        auto* f = Comme<FormDOS>(m);
        // "<" from index 0 wraps to 5.
        QTest::mouseClick(f->CmdDosRecule, Qt::LeftButton);
        QTest::mouseClick(f->OKPARA, Qt::LeftButton);
    });
    w.mnuDos->trigger();
    QCOMPARE(w.g.idos, i16{5});
    QCOMPARE(LitReglages(t.dossier.path()).value(22), QStringLiteral("5"));
    // Deck cards take 301 + 4 × 5 = 321, and the piles at 504 take 303 + 4 × 5 = 323.
    for (int k : {1, 2, 40, 78}) QCOMPARE(w.DOSM(k)->Picture(), Ressource(321));
    QCOMPARE(w.PLIJ(1)->Picture(), Ressource(303 + 4 * 5));
    QVERIFY(w.DOSM(0)->isHidden());

    // A back outside the six keeps the label's own text; ">" starts again at 0.
    w.g.idos = 9;
    FormDOS f(w);
    QCOMPARE(f.LblDos->text(), QStringLiteral("Dos des cartes"));
    QTest::mouseClick(f.CmdDosAvance, Qt::LeftButton);
    QCOMPARE(f.idoschoisi, i16{0});
    QCOMPARE(f.LblDos->text(), QStringLiteral("Arvelle bleu"));
}

void TableDialogsTest::clothChooserWrapsOverTheCountsFolder()
{
    TableDeTest t(Jeu);
    frmT& w = TablePrete(t);
    const QString reglages = t.dossier.path() + "/BELVORIN.CFG";
    const QByteArray fichier = Lit(reglages);
    // Sorted by name, including the broken picture, without notes.txt or the two names the
    // settings cannot keep.
    const QStringList liste = {"Tapis_4_bleu.jpg", "Tapis_4_casse.jpg", "Tapis_4_rouge.jpg", "Tapis_4_vert.jpg"};
    {
        FormTapis f(w);
        QCOMPARE(f.Fichiers(), liste);
        // Opens on the current cloth, shown.
        QCOMPARE(f.ListIndex(), 3);
        QCOMPARE(f.sttapischoisi, std::string("Tapis_4_vert.jpg"));
        QCOMPARE(f.PicTapis->pixmap().toImage().pixelColor(85, 60).green() > 120, true);
        // ">" from the last index wraps to 0; "<" from 0 wraps back to 3, and another "<" reaches
        // rouge at 2.
        QTest::mouseClick(f.CmdDosAvance, Qt::LeftButton);
        QCOMPARE(f.ListIndex(), 0);
        QCOMPARE(f.sttapischoisi, std::string("Tapis_4_bleu.jpg"));
        QVERIFY(f.PicTapis->pixmap().toImage().pixelColor(85, 60).blue() > 150);
        QTest::mouseClick(f.CmdDosRecule, Qt::LeftButton);
        QCOMPARE(f.ListIndex(), 3);
        QTest::mouseClick(f.CmdDosRecule, Qt::LeftButton);
        QCOMPARE(f.sttapischoisi, std::string("Tapis_4_rouge.jpg"));
    }

    // The table's cloth image, compared at 549 to prove Annuler leaves it untouched.
    const QImage tapisAvant = w.Tapis;
    QuandOuverte(QStringLiteral("FormTapis"), [](QWidget* m) {
        auto* f = Comme<FormTapis>(m);
        QTest::mouseClick(f->CmdDosAvance, Qt::LeftButton);
        QTest::mouseClick(f->CANCELPARA, Qt::LeftButton);
    });
    w.mnuTapis->trigger();
    QCOMPARE(w.g.sttapis4, std::string("Tapis_4_vert.jpg"));
    QCOMPARE(Lit(reglages), fichier);
    QCOMPARE(w.Tapis, tapisAvant);

    // OK on the red cloth: saved on the four-player line only, and laid on the table.
    QuandOuverte(QStringLiteral("FormTapis"), [](QWidget* m) {
        auto* f = Comme<FormTapis>(m);
        QTest::mouseClick(f->CmdDosRecule, Qt::LeftButton);
        QTest::mouseClick(f->OKPARA, Qt::LeftButton);
    });
    w.mnuTapis->trigger();
    QCOMPARE(w.g.sttapis4, std::string("Tapis_4_rouge.jpg"));
    const QStringList lignes = LitReglages(t.dossier.path());
    QCOMPARE(lignes.value(10), QStringLiteral("Tapis_3_vert.jpg"));
    QCOMPARE(lignes.value(11), QStringLiteral("Tapis_4_rouge.jpg"));
    QCOMPARE(lignes.value(12), QStringLiteral("Tapis_5_vert.jpg"));
    // (170, 120) is the centre of the 340 by 240 cloth.
    QVERIFY(w.Tapis.pixelColor(170, 120).red() > 150);
    QVERIFY(w.zone->Picture().pixelColor(w.zone->width() / 2, w.zone->height() / 2).red() > 150);

    // Three players: only their own folder is listed.
    FixeGeometrie(w.g, 3);
    FormTapis trois(w);
    QCOMPARE(trois.Fichiers(), QStringList{"Tapis_3_vert.jpg"});
    QCOMPARE(trois.ListIndex(), 0);
    QTest::mouseClick(trois.CmdDosAvance, Qt::LeftButton);
    QCOMPARE(trois.ListIndex(), 0);
}

void TableDialogsTest::clothChooserKeepsOnlyAPictureItCouldShow()
{
    struct Cas {
        const char* nom;
        int njoueurs;
        std::string reglage;
        int recule;  // presses of "<" before OK
        std::string garde;
    };
    // A setting not found opens on the last file, and OK then saves that file. A broken selection
    // or an empty list leaves the setting as it was. From rouge at index 2, one "<" reaches the
    // broken picture at index 1.
    const Cas cas[] = {
        // A name no longer in the folder (the case counts) opens on the last file.
        {"gone", 4, "Ancien.jpg", 0, "Tapis_4_vert.jpg"},
        {"other case", 4, "tapis_4_bleu.jpg", 0, "Tapis_4_vert.jpg"},
        // The broken picture shows nothing and OK keeps the setting.
        {"broken", 4, "Tapis_4_casse.jpg", 0, "Tapis_4_casse.jpg"},
        {"stepped to broken", 4, "Tapis_4_rouge.jpg", 1, "Tapis_4_rouge.jpg"},
        // No folder for five players: nothing to select.
        {"no folder", 5, "Tapis_5_vert.jpg", 1, "Tapis_5_vert.jpg"},
    };
    for (const Cas& c : cas) {
        TableDeTest t(Jeu);
        frmT& w = TablePrete(t);
        FixeGeometrie(w.g, c.njoueurs);
        // The setting for the current player count, written before the form reads it.
        TapisDuCompte(w.g) = c.reglage;
        FormTapis f(w);
        for (int k = 0; k < c.recule; ++k) QTest::mouseClick(f.CmdDosRecule, Qt::LeftButton);
        // The preview is expected empty exactly when the selection is the broken picture or the
        // list is empty.
        const bool rien = f.sttapischoisi == "Tapis_4_casse.jpg" || f.Fichiers().isEmpty();
        QVERIFY2(f.PicTapis->pixmap().isNull() == rien, c.nom);
        QTest::mouseClick(f.OKPARA, Qt::LeftButton);
        QVERIFY2(TapisDuCompte(w.g) == c.garde, c.nom);
    }
}

void TableDialogsTest::aboutBoxAndItsSystemInformationMessage()
{
    TableDeTest t(Jeu);
    frmT& w = TablePrete(t);
    QString titre, nom, version, bouton, message, titreMessage;
    bool seulOK = false, resteOuverte = false, vu = false, vuMessage = false, defaut = false;
    QuandOuverte(
        QStringLiteral("frmAbout"),
        [&](QWidget* m) {
            auto* a = Comme<frmAbout>(m);
            titre = a->windowTitle();
            nom = a->lblTitle->text();
            version = a->lblVersion->text();
            bouton = a->cmdSysInfo->text();
            // OK is the default button of the About box.
            defaut = a->cmdOK->isDefault();
            // Queued before the click at 633, which opens the message in its own exec().
            QuandOuverte(
                QStringLiteral("Boite"),
                [&](QWidget* boite) {
                    message = TexteDe(boite);
                    titreMessage = boite->windowTitle();
                    // The message must offer OK alone: no Oui and no Aide.
                    seulOK = BoutonDe(boite, "OK") != nullptr && BoutonDe(boite, "Oui") == nullptr &&
                             BoutonDe(boite, "Aide") == nullptr;
                    QTest::mouseClick(BoutonDe(boite, "OK"), Qt::LeftButton);
                },
                &vuMessage);
            QTest::mouseClick(a->cmdSysInfo, Qt::LeftButton);
            // Read after the message has closed: the About box outlives it.
            resteOuverte = a->isVisible();
            // Esc closes it as OK does.
            QTest::keyClick(a, Qt::Key_Escape);
        },
        &vu);
    w.mnuApropos->trigger();
    QVERIFY(vu);
    QVERIFY(vuMessage);
    QCOMPARE(titre, QStringLiteral("À propos de Belvorix"));
    QCOMPARE(nom, QStringLiteral("Belvorix"));
    QCOMPARE(version, QStringLiteral("Version 1.0.1"));
    QCOMPARE(bouton, QStringLiteral("&Infos système..."));
    QVERIFY(defaut);
    QCOMPARE(message, QStringLiteral("Les informations système ne sont pas disponibles actuellement"));
    QCOMPARE(titreMessage, QStringLiteral("Belvorix"));
    QVERIFY(seulOK);
    QVERIFY(resteOuverte);
    // After Esc no modal window remains open.
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    // Esc went to the box, not to the table, which it would have minimised.
    QVERIFY(!w.isMinimized());
}

// Under a real X server (BELVORIX_DIALOG_SCREENS names the folder of the
// pictures, BELVORIX_GAME_DIR the built game folder): each dialog over the
// table, as the screen shows it.
void TableDialogsTest::screenshots()
{
    const QString sortie = qEnvironmentVariable("BELVORIX_DIALOG_SCREENS");
    const QString jeu = qEnvironmentVariable("BELVORIX_GAME_DIR");
    // Both variables are needed, one to copy the game's folders from and one to save the pictures
    // in.
    if (sortie.isEmpty() || jeu.isEmpty()) QSKIP("screenshots are taken under Xvfb only");
    QDir().mkpath(sortie);
    // The cloths and four players' folders are copied from the built game so the pictures look as
    // in play.
    TableDeTest t([&](const QString& d) {
        EcritReglages(d, ReglagesParDefaut(1));
        for (const char* sous : {"Ambiance/Tapis4", "Joueurs/Personnage01", "Joueurs/Personnage02",
                                 "Joueurs/Personnage04", "Joueurs/Personnage05"}) {
            QDir().mkpath(d + "/" + sous);
            const QDir source(jeu + "/" + sous);
            for (const QString& f : source.entryList(QDir::Files))
                QFile::copy(source.filePath(f), d + "/" + sous + "/" + f);
        }
        // The same values as the four-player case, so FormStat shows kRapport4 in the picture.
        Ecrit(d + "/stat4.cfg", "-123.5\n1 2 3 4 5 6 7 8\n9 10 11 12 13 14 15 16\n1 2 3 4 5\n");
    });
    frmT& w = t.SansDemarrage();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    FixeGeometrie(w.g, 4);
    w.g.iphase = PhaseNombreJoueurs;
    // One timer tick is run by hand in the player-count phase before the phase is moved to end of
    // deal.
    w.Timer1_Timer();
    w.g.iphase = PhaseFinDonne;
    w.ActiveMenu();
    // Thirty lines of scores, enough to scroll the score sheet.
    Donnes(w, 30);

    // vu and avant are captured by reference; they stay valid because the trigger at 698 returns
    // only after the handler has rejected the dialog.
    auto photo = [&](const QString& nom, QAction* menu, std::function<void(QWidget*)> avant) {
        bool vu = false;
        QuandOuverte(
            nom,
            [&](QWidget* m) {
                if (avant) avant(m);
                QVERIFY(QTest::qWaitForWindowExposed(m));
                // A pause so the dialog is fully painted before the grab.
                QTest::qWait(300);
                // grabWindow(0) grabs the whole screen, so the table appears behind the dialog.
                QVERIFY(m->screen()->grabWindow(0).save(sortie + "/" + nom + ".png"));
                qobject_cast<QDialog*>(m)->reject();
            },
            &vu);
        menu->trigger();
        QVERIFY(vu);
    };
    photo(QStringLiteral("FormScore"), w.mnuScore, {});
    photo(QStringLiteral("FormStat"), w.mnuStatistiques, {});
    // One press of ">" first, so the picture shows a back after stepping.
    photo(QStringLiteral("FormDOS"), w.mnuDos,
          [](QWidget* m) { QTest::mouseClick(Comme<FormDOS>(m)->CmdDosAvance, Qt::LeftButton); });
    photo(QStringLiteral("FormTapis"), w.mnuTapis, {});
    photo(QStringLiteral("frmAbout"), w.mnuApropos, {});
}

// QTEST_MAIN creates the QApplication and runs every slot; the .moc include supplies the Q_OBJECT
// code of this class.
QTEST_MAIN(TableDialogsTest)
#include "table_dialogs_test.moc"
