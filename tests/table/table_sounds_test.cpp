// The sound routines' choices: which file, in which folder, waiting or not,
// and the device commands around it.
#include <QtTest>
#include <unistd.h>

#include <cstdio>

#include <string>
#include <vector>

#include "table/sounds.h"
#include "tests/support/fake_window.h"
#include "tests/table/fake_multimedia.h"

using namespace belvorix;
using namespace belvorix::testing;

namespace {

using Journal = std::vector<std::string>;

struct Banc {
    GameState g;
    FakeWindow fenetre;
    FakeClock horloge{1000.0f, 0.25f};
    FakeMultimedia device;
    bool minimise = false;
    Sons sons{g, device, [this] { return minimise; }};

    Banc()
    {
        g.ui = &fenetre;
        g.clock = &horloge;
        g.strepprogramme = "/prog";
        g.strepdonnees = "/donnees";
        for (int s = 1; s <= 5; ++s) g.tpersonnage(s) = "Personnage0" + std::to_string(s);
    }
};

} // namespace

class TableSoundsTest : public QObject {
    Q_OBJECT
private slots:
    void cardSoundsPlayInTheBackground();
    void theSameFileRestartsFromItsBeginning();
    void aVoiceCutsTheCardSoundAndPlaysToTheEnd();
    void voiceCodesNameTheirFiles();
    void resultSoundFollowsTheUsersSide();
    void calledKingsAreNamedToTheEnd();
    void nothingPlaysWhileMinimised();
    void aFileThatCannotPlay();
    void theDataFolderWhenAsked();
    void theSdlDeviceWorksWithOrWithoutASoundCard();
};

void TableSoundsTest::cardSoundsPlayInTheBackground()
{
    struct Cas {
        i16 carte;
        const char* fichier;
    };
    const Cas cas[] = {{1, "/prog/sons/carte.wav"}, {57, "/prog/sons/carte.wav"}, {58, "/prog/sons/petit.wav"},
                       {59, "/prog/sons/coupe.wav"}, {78, "/prog/sons/coupe.wav"}};
    for (const Cas& c : cas) {
        Banc b;
        b.sons.PLAY_CARTE(3, c.carte);
        QCOMPARE(b.device.Fichiers(), Journal({c.fichier}));
        QCOMPARE(b.device.Commandes(), Journal({"Close(wait)", "Open(wait)", "Play(nowait)"}));
        QCOMPARE(b.device.Mode(), ModeMultimedia::Lecture);
    }
}

void TableSoundsTest::theSameFileRestartsFromItsBeginning()
{
    Banc b;
    b.sons.PLAY_CARTE(1, 5);
    b.sons.PLAY_CARTE(2, 6);
    QCOMPARE(b.device.Fichiers().size(), std::size_t{1});
    QCOMPARE(b.device.Commandes(), Journal({"Close(wait)", "Open(wait)", "Play(nowait)", "Stop(wait)", "Prev(wait)",
                                            "Play(nowait)"}));
    // Another file replaces it.
    b.sons.PLAY_CARTE(3, 58);
    QCOMPARE(b.device.Fichiers().back(), std::string("/prog/sons/petit.wav"));
    QCOMPARE(b.sons.stfichierson(), std::string("sons/petit.wav"));
}

void TableSoundsTest::aVoiceCutsTheCardSoundAndPlaysToTheEnd()
{
    Banc b;
    b.sons.PLAY_CARTE(1, 5);
    b.device.journal.clear();
    b.sons.PLAY_ANNONCE(2, 1);
    QCOMPARE(b.device.Fichiers(), Journal({"/prog/Joueurs/Personnage02/Prise.wav"}));
    QCOMPARE(b.device.Commandes(), Journal({"Close(wait)", "Open(wait)", "Play(wait)", "Close(wait)"}));
    QCOMPARE(b.device.Mode(), ModeMultimedia::NonOuvert);
    // Played to the end and closed: the same voice again opens again.
    b.device.journal.clear();
    b.sons.PLAY_ANNONCE(2, 1);
    QCOMPARE(b.device.Commandes(), Journal({"Close(wait)", "Open(wait)", "Play(wait)", "Close(wait)"}));
    QCOMPARE(b.fenetre.evenementsTous, 0);
}

void TableSoundsTest::voiceCodesNameTheirFiles()
{
    struct Cas {
        i16 code;
        const char* fichier;
    };
    const Cas cas[] = {{0, "Passe.wav"},          {1, "Prise.wav"},         {2, "Garde.wav"},
                       {3, "GardeSans.wav"},      {4, "GardeContre.wav"},   {5, "Schelem.wav"},
                       {6, "PetitAuBout.wav"},    {-1, "Poignee.wav"},      {-2, "DoublePoignee.wav"},
                       {-3, "TriplePoignee.wav"}, {-4, "Bonjour.wav"}};
    for (const Cas& c : cas) {
        Banc b;
        b.sons.PLAY_ANNONCE(3, c.code);
        QCOMPARE(b.device.Fichiers(), Journal({std::string("/prog/Joueurs/Personnage03/") + c.fichier}));
    }
}

void TableSoundsTest::resultSoundFollowsTheUsersSide()
{
    struct Cas {
        i16 njoueurs, preneur, appele, marge;
        const char* fichier;
    };
    const Cas cas[] = {
        {4, 3, 0, 0, "sons/1.wav"},    // attacking, made by 0
        {4, 1, 0, 0, "sons/-1.wav"},   // defending, made by 0
        {4, 1, 0, -25, "sons/3.wav"},  // defending, failed by 25
        {4, 3, 0, -25, "sons/-3.wav"}, // attacking, failed by 25
        {4, 3, 0, 9, "sons/1.wav"},    {4, 3, 0, 10, "sons/2.wav"}, {4, 3, 0, 19, "sons/2.wav"},
        {4, 3, 0, 20, "sons/3.wav"},   {3, 2, 0, -10, "sons/2.wav"},
        {5, 1, 3, 15, "sons/2.wav"},   // the user holds the called king
        {5, 1, 3, -5, "sons/-1.wav"},
        {4, 1, 3, 15, "sons/-2.wav"},  // left over from a five-player deal: he defends
    };
    for (const Cas& c : cas) {
        Banc b;
        b.g.njoueurs = c.njoueurs;
        b.g.ipreneur = c.preneur;
        b.g.iappele = c.appele;
        b.g.imarge = c.marge;
        b.sons.PLAY_RES();
        QCOMPARE(b.device.Fichiers(), Journal({"/prog/sons/tambour.wav", std::string("/prog/") + c.fichier}));
        QCOMPARE(b.device.Commandes(), Journal({"Close(wait)", "Open(wait)", "Play(wait)", "Close(wait)", "Close(wait)",
                                                "Open(wait)", "Play(wait)", "Close(wait)"}));
    }
}

void TableSoundsTest::calledKingsAreNamedToTheEnd()
{
    struct Cas {
        i16 roi;
        const char* fichier;
    };
    const Cas cas[] = {{14, "/prog/sons/RoiPique.wav"},
                       {28, "/prog/sons/RoiCoeur.wav"},
                       {42, "/prog/sons/RoiTrefle.wav"},
                       {56, "/prog/sons/RoiCarreau.wav"}};
    for (const Cas& c : cas) {
        Banc b;
        b.sons.PLAY_ROI(c.roi);
        QCOMPARE(b.device.Fichiers(), Journal({c.fichier}));
        QCOMPARE(b.device.Commandes().at(2), std::string("Play(wait)"));
    }
    Banc b;
    b.sons.PLAY_ROI(13);
    QVERIFY(b.device.journal.empty());
}

void TableSoundsTest::nothingPlaysWhileMinimised()
{
    Banc b;
    b.minimise = true;
    b.sons.PLAY_CARTE(1, 5);
    b.sons.PLAY_ANNONCE(1, -4);
    b.g.ipreneur = 3;
    b.sons.PLAY_RES();
    b.sons.PLAY_ROI(14);
    QVERIFY(b.device.journal.empty());
    QCOMPARE(b.horloge.lectures, 0);
    QVERIFY(b.sons.stfichierson().empty());
}

void TableSoundsTest::aFileThatCannotPlay()
{
    // To the end: ten one-second waits that process events, then nothing.
    // (The clock moves half a second at each reading: one look at the
    // events per wait.)
    Banc b;
    b.horloge = FakeClock(1000.0f, 0.5f);
    b.device.toutIllisible = true;
    b.sons.PLAY_ANNONCE(1, -4);
    QCOMPARE(b.device.Commandes(), Journal({"Close(wait)", "Open(wait)"}));
    QCOMPARE(b.fenetre.evenementsTous, 10);
    QCOMPARE(b.fenetre.evenementsSaufSaisie, 0);
    QCOMPARE(b.device.Mode(), ModeMultimedia::Arrete);

    // In the background: skipped at once.
    Banc c;
    c.device.toutIllisible = true;
    c.sons.PLAY_CARTE(1, 5);
    QCOMPARE(c.device.Commandes(), Journal({"Close(wait)", "Open(wait)"}));
    QCOMPARE(c.horloge.lectures, 0);

    // After a result drum that cannot play, the result sound still does.
    Banc d;
    d.device.illisibles.insert("/prog/sons/tambour.wav");
    d.g.ipreneur = 3;
    d.sons.PLAY_RES();
    QCOMPARE(d.device.Fichiers().back(), std::string("/prog/sons/1.wav"));
    QCOMPARE(d.device.Commandes().back(), std::string("Close(wait)"));
}

void TableSoundsTest::theDataFolderWhenAsked()
{
    Banc b;
    b.sons.PLAY("sons/x.wav", 0, 1);
    QCOMPARE(b.device.Fichiers(), Journal({"/donnees/sons/x.wav"}));
}

void TableSoundsTest::theSdlDeviceWorksWithOrWithoutASoundCard()
{
    // A fifth of a second of silence: 8-bit mono PCM at 8000 Hz.
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("silence.wav"));
    {
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QDataStream out(&f);
        out.setByteOrder(QDataStream::LittleEndian);
        const quint32 donnees = 1600;
        out.writeRawData("RIFF", 4);
        out << quint32(36 + donnees);
        out.writeRawData("WAVEfmt ", 8);
        out << quint32(16) << quint16(1) << quint16(1) << quint32(8000) << quint32(8000) << quint16(1) << quint16(8);
        out.writeRawData("data", 4);
        out << donnees;
        for (quint32 i = 0; i < donnees; ++i) out << quint8(128);
    }
    // Opening the device says nothing on the terminal, sound card or not.
    QTemporaryFile terminal;
    QVERIFY(terminal.open());
    std::fflush(stderr);
    const int stderrAvant = dup(2);
    dup2(terminal.handle(), 2);
    auto device = CreeMultimediaSdl();
    std::fflush(stderr);
    dup2(stderrAvant, 2);
    close(stderrAvant);
    terminal.seek(0);
    const QByteArray ecrit = terminal.readAll();
    QVERIFY2(ecrit.isEmpty(), ecrit.constData());
    QCOMPARE(device->Mode(), ModeMultimedia::NonOuvert);
    device->SetWait(true);
    device->SetDeviceType("WaveAudio");
    device->SetFileName(chemin.toStdString());
    device->Command("Open");
    QVERIFY(device->CanPlay());
    // Played to the end: it returns once the sound is over.
    device->Command("Play");
    QCOMPARE(device->Mode(), ModeMultimedia::Arrete);
    device->SetWait(false);
    device->Command("Play");
    device->SetWait(true);
    device->Command("Stop");
    device->Command("Prev");
    QCOMPARE(device->Mode(), ModeMultimedia::Arrete);
    device->Command("Close");
    QCOMPARE(device->Mode(), ModeMultimedia::NonOuvert);
    QVERIFY(!device->CanPlay());

    // A missing file opens the device but cannot play.
    device->SetFileName(dossier.filePath(QStringLiteral("absent.wav")).toStdString());
    device->Command("Open");
    QVERIFY(!device->CanPlay());
    QCOMPARE(device->Mode(), ModeMultimedia::Arrete);
}

QTEST_MAIN(TableSoundsTest)
#include "table_sounds_test.moc"
