// The sound routines' choices: which file, in which folder, waiting or not,
// and the device commands around it.
#include <QtTest>
#include <unistd.h>

#include <chrono>
#include <cstdio>

#include <string>
#include <vector>

#include "table/multimedia.h"
#include "table/sounds.h"
#include "table/wav_header.h"
#include "tests/support/fake_window.h"
#include "tests/table/fake_multimedia.h"

using namespace belvorix;
using namespace belvorix::testing;

namespace {

using Journal = std::vector<std::string>;

// A wave file's bytes: a RIFF header, a PCM format chunk and a data chunk
// that says it holds `annonce` bytes and holds `octets` of silence.
QByteArray Wav(quint32 frequence, quint16 canaux, quint32 annonce, quint32 octets)
{
    // The header takes 44 bytes: RIFF (12), fmt chunk (24), data chunk header (8); the silence
    // follows.
    QByteArray b;
    QDataStream out(&b, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The RIFF size counts everything after its own 8 bytes: "WAVE" (4), fmt chunk (24), data
    // header (8) and the samples, so 1600 bytes of sound give 1636.
    out << quint32(36 + octets);
    out.writeRawData("WAVEfmt ", 8);
    // Fmt body of 16 bytes: PCM tag 1, channels, rate, byte rate, block align and 8 bits per
    // sample. With one byte per sample the byte rate is rate × channels (8000 Hz stereo gives
    // 16000) and the block align equals the channel count.
    out << quint32(16) << quint16(1) << canaux << frequence << frequence * canaux << canaux << quint16(8);
    out.writeRawData("data", 4);
    // The declared length is written apart from the bytes appended, so a case can claim more or
    // less data than the file holds.
    out << annonce;
    // 128 is the midpoint of unsigned 8-bit PCM, so every sample is silence.
    b.append(QByteArray(static_cast<int>(octets), char(128)));
    return b;
}

QString Ecrit(const QTemporaryDir& dossier, const QString& nom, const QByteArray& octets)
{
    const QString chemin = dossier.filePath(nom);
    QFile f(chemin);
    // An empty path means the write failed; every caller checks isEmpty before use.
    if (!f.open(QIODevice::WriteOnly) || f.write(octets) != octets.size()) return {};
    return chemin;
}

// The peak resident memory since the last reset, in kB (0 where the kernel
// does not say).
long PicMemoireKo()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    // The line reads like "VmHWM:   1234 kB": dropping the six-character label, trimming and
    // taking the first space-separated token leaves the number.
    for (const QByteArray& ligne : f.readAll().split('\n'))
        if (ligne.startsWith("VmHWM:")) return ligne.mid(6).trimmed().split(' ').first().toLong();
    return 0;
}

void RemetPicMemoire()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    // Writing 5 to clear_refs makes the Linux kernel reset the peak resident size. If the file
    // cannot be opened, the peak keeps counting from process start.
    if (f.open(QIODevice::WriteOnly)) f.write("5");
}

// One bench per case: a game state wired to a fake window, clock and multimedia device, so every
// device command and file name lands in the fake's journal.
struct Banc {
    GameState g;
    FakeWindow fenetre;
    FakeClock horloge{1000.0f, 0.25f};
    FakeMultimedia device;
    bool minimise = false;
    // Members are built in declaration order, so Sons receives a state and device that already
    // exist. The lambda reads minimise at each call, so a test can flip it after construction.
    Sons sons{g, device, [this] { return minimise; }};

    Banc()
    {
        g.ui = &fenetre;
        g.clock = &horloge;
        // Every expected path begins with one of these two roots: "/prog" for program sounds and
        // voices, "/donnees" for the data folder.
        g.strepprogramme = "/prog";
        g.strepdonnees = "/donnees";
        // Seat s gets "Personnage0s", which names its voice folder: seat 2 plays from
        // /prog/Joueurs/Personnage02/.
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
    void wavHeadersAreCheckedBeforeTheMixer();
    void aLyingHeaderIsSilenceAndAWaitedPlayEnds();
};

void TableSoundsTest::cardSoundsPlayInTheBackground()
{
    struct Cas {
        i16 carte;
        const char* fichier;
    };
    // The cases sit on the edges of each range: cards 1 and 57 give carte.wav, 58 gives petit.wav,
    // 59 and 78 give coupe.wav.
    const Cas cas[] = {{1, "/prog/sons/carte.wav"}, {57, "/prog/sons/carte.wav"}, {58, "/prog/sons/petit.wav"},
                       {59, "/prog/sons/coupe.wav"}, {78, "/prog/sons/coupe.wav"}};
    for (const Cas& c : cas) {
        Banc b;
        b.sons.PLAY_CARTE(3, c.carte);
        QCOMPARE(b.device.Fichiers(), Journal({c.fichier}));
        // A background sound opens with waiting but plays without it, so the device is left in
        // Lecture while the game goes on.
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
    // When the file is already open, nothing is reopened: Stop and Prev rewind it, then it plays
    // again in the background.
    QCOMPARE(b.device.Commandes(), Journal({"Close(wait)", "Open(wait)", "Play(nowait)", "Stop(wait)", "Prev(wait)",
                                            "Play(nowait)"}));
    // Another file replaces it.
    b.sons.PLAY_CARTE(3, 58);
    QCOMPARE(b.device.Fichiers().back(), std::string("/prog/sons/petit.wav"));
    // stfichierson keeps the path relative to the program folder; the device receives the full
    // one.
    QCOMPARE(b.sons.stfichierson(), std::string("sons/petit.wav"));
}

void TableSoundsTest::aVoiceCutsTheCardSoundAndPlaysToTheEnd()
{
    Banc b;
    b.sons.PLAY_CARTE(1, 5);
    // Clearing the journal leaves only the voice's own commands to compare.
    b.device.journal.clear();
    b.sons.PLAY_ANNONCE(2, 1);
    QCOMPARE(b.device.Fichiers(), Journal({"/prog/Joueurs/Personnage02/Prise.wav"}));
    // A voice plays with waiting and is closed after, so the device ends NonOuvert and the next
    // sound must open again.
    QCOMPARE(b.device.Commandes(), Journal({"Close(wait)", "Open(wait)", "Play(wait)", "Close(wait)"}));
    QCOMPARE(b.device.Mode(), ModeMultimedia::NonOuvert);
    // Played to the end and closed: the same voice again opens again.
    b.device.journal.clear();
    b.sons.PLAY_ANNONCE(2, 1);
    QCOMPARE(b.device.Commandes(), Journal({"Close(wait)", "Open(wait)", "Play(wait)", "Close(wait)"}));
    // With a device that plays, the waited voice never hands control to the window's event loop.
    QCOMPARE(b.fenetre.evenementsTous, 0);
}

void TableSoundsTest::voiceCodesNameTheirFiles()
{
    struct Cas {
        i16 code;
        const char* fichier;
    };
    // Codes 0 to 6 name bids and endings; the negative codes name the handfuls and the greeting.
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
    // Seat 3 is the user. The file's sign is + when his side wins and − when it loses; a margin of
    // 0 counts as made. Its magnitude follows the margin: 9 gives 1, 10 and 19 give 2, 20 and −25
    // give 3. A called king counts only in a five-player deal.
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
        // The drum always comes first; both sounds are waited and closed one after the other.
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
    // Only these four card numbers name a king; 13 below plays nothing and leaves the journal
    // empty.
    const Cas cas[] = {{14, "/prog/sons/RoiPique.wav"},
                       {28, "/prog/sons/RoiCoeur.wav"},
                       {42, "/prog/sons/RoiTrefle.wav"},
                       {56, "/prog/sons/RoiCarreau.wav"}};
    for (const Cas& c : cas) {
        Banc b;
        b.sons.PLAY_ROI(c.roi);
        QCOMPARE(b.device.Fichiers(), Journal({c.fichier}));
        // Index 2 is the play after Close and Open: the king is announced with waiting.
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
    // Minimised, the routines return before any wait, so the clock is never read and no file is
    // remembered.
    QCOMPARE(b.horloge.lectures, 0);
    QVERIFY(b.sons.stfichierson().empty());
}

void TableSoundsTest::aFileThatCannotPlay()
{
    // To the end: ten one-second waits that process events, then nothing.
    // (The clock moves half a second at each reading: one look at the
    // events per wait.)
    Banc b;
    // The bench's clock is replaced before any play, so only its step changes.
    b.horloge = FakeClock(1000.0f, 0.5f);
    b.device.toutIllisible = true;
    b.sons.PLAY_ANNONCE(1, -4);
    QCOMPARE(b.device.Commandes(), Journal({"Close(wait)", "Open(wait)"}));
    QCOMPARE(b.fenetre.evenementsTous, 10);
    // The waits let every kind of event through; the variant that holds back input is never used.
    QCOMPARE(b.fenetre.evenementsSaufSaisie, 0);
    // A file that cannot play leaves the device opened but stopped, never Lecture.
    QCOMPARE(b.device.Mode(), ModeMultimedia::Arrete);

    // In the background: skipped at once.
    Banc c;
    c.device.toutIllisible = true;
    c.sons.PLAY_CARTE(1, 5);
    QCOMPARE(c.device.Commandes(), Journal({"Close(wait)", "Open(wait)"}));
    // A background sound that cannot play returns at once, without reading the clock.
    QCOMPARE(c.horloge.lectures, 0);

    // After a result drum that cannot play, the result sound still does.
    Banc d;
    // Only the drum is unreadable; the result sound after it is played and closed as usual.
    d.device.illisibles.insert("/prog/sons/tambour.wav");
    d.g.ipreneur = 3;
    d.sons.PLAY_RES();
    QCOMPARE(d.device.Fichiers().back(), std::string("/prog/sons/1.wav"));
    QCOMPARE(d.device.Commandes().back(), std::string("Close(wait)"));
}

void TableSoundsTest::theDataFolderWhenAsked()
{
    Banc b;
    // With these arguments the relative path is joined to the data folder instead of the program
    // folder.
    b.sons.PLAY("sons/x.wav", 0, 1);
    QCOMPARE(b.device.Fichiers(), Journal({"/donnees/sons/x.wav"}));
}

void TableSoundsTest::theSdlDeviceWorksWithOrWithoutASoundCard()
{
    // A fifth of a second of silence: 8-bit mono PCM at 8000 Hz.
    QTemporaryDir dossier;
    // 1600 bytes at 8000 bytes per second, declared and present alike.
    const QString chemin = Ecrit(dossier, QStringLiteral("silence.wav"), Wav(8000, 1, 1600, 1600));
    QVERIFY(!chemin.isEmpty());
    // Opening the device says nothing on the terminal, sound card or not.
    QTemporaryFile terminal;
    QVERIFY(terminal.open());
    // Flushing before the swap keeps earlier buffered output out of the file. The saved descriptor
    // restores stderr and is then closed.
    std::fflush(stderr);
    const int stderrAvant = dup(2);
    dup2(terminal.handle(), 2);
    auto device = CreeMultimediaSdl();
    std::fflush(stderr);
    dup2(stderrAvant, 2);
    close(stderrAvant);
    // Writes through descriptor 2 move the shared file offset, so the file is rewound before it is
    // read back.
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
    // A waited Play returns only after the sound is over, which leaves the device stopped.
    QCOMPARE(device->Mode(), ModeMultimedia::Arrete);
    device->SetWait(false);
    device->Command("Play");
    device->SetWait(true);
    // After a background Play, a waited Stop and Prev bring the device back to Arrete.
    device->Command("Stop");
    device->Command("Prev");
    QCOMPARE(device->Mode(), ModeMultimedia::Arrete);
    device->Command("Close");
    QCOMPARE(device->Mode(), ModeMultimedia::NonOuvert);
    // Once closed, the device reports it cannot play until the next Open.
    QVERIFY(!device->CanPlay());

    // A missing file opens the device but cannot play.
    device->SetFileName(dossier.filePath(QStringLiteral("absent.wav")).toStdString());
    device->Command("Open");
    QVERIFY(!device->CanPlay());
    // A missing file still counts as opened: the mode is Arrete, not NonOuvert, yet CanPlay is
    // false.
    QCOMPARE(device->Mode(), ModeMultimedia::Arrete);
}

void TableSoundsTest::wavHeadersAreCheckedBeforeTheMixer()
{
    QTemporaryDir dossier;
    QByteArray sansDonnees = Wav(8000, 1, 0, 0);
    // Chopping the last 8 bytes of a 44-byte sound-less file removes the data chunk header,
    // leaving RIFF and fmt only.
    sansDonnees.chop(8);
    QByteArray listeAvant = Wav(22050, 2, 100, 100);
    // A chunk the mixer skips, of odd length and padded, before the format.
    listeAvant.insert(12, QByteArray("LIST\x03\0\0\0abc\0", 12));
    QByteArray donneesAvantFormat = Wav(8000, 1, 4, 4);
    // Reorders to RIFF header (bytes 0–11), data chunk (from 36: 8-byte header and 4 samples),
    // then the 24-byte fmt chunk.
    donneesAvantFormat = donneesAvantFormat.left(12) + donneesAvantFormat.mid(36) + donneesAvantFormat.mid(12, 24);
    // The cases show the accepted range: 8000 to 192000 Hz inclusive, one or two channels, a data
    // length within the file. A shorter data chunk than the rest of the file passes, and a length
    // near 2^32 fails.
    const struct {
        const char* nom;
        QByteArray octets;
        bool valide;
    } cas[] = {
        {"8000 Hz mono", Wav(8000, 1, 1600, 1600), true},
        {"192000 Hz stereo", Wav(192000, 2, 64, 64), true},
        {"44100 Hz, a chunk before the format", listeAvant, true},
        {"a data chunk shorter than the rest of the file", Wav(22050, 1, 10, 100), true},
        {"1 Hz", Wav(1, 1, 2000, 2000), false},
        {"7999 Hz", Wav(7999, 1, 100, 100), false},
        {"192001 Hz", Wav(192001, 1, 100, 100), false},
        {"no channel", Wav(22050, 0, 100, 100), false},
        {"three channels", Wav(22050, 3, 99, 99), false},
        {"data longer than the file", Wav(22050, 1, 100000, 100), false},
        {"data length near 4 GB", Wav(8000, 1, 0xFFFFFFF0u, 100), false},
        {"no data chunk", sansDonnees, false},
        {"data before the format", donneesAvantFormat, false},
        {"cut in the header", Wav(22050, 1, 100, 100).left(30), false},
        {"not a wave file", QByteArray("OggS and some more bytes of nothing at all"), false},
        {"empty", QByteArray(), false},
    };
    for (const auto& c : cas) {
        const QString chemin = Ecrit(dossier, QStringLiteral("son.wav"), c.octets);
        QVERIFY(!chemin.isEmpty());
        QVERIFY2(EnTeteSonValide(chemin.toStdString()) == c.valide, c.nom);
    }
    // A missing path and a folder are both refused.
    QVERIFY(!EnTeteSonValide(dossier.filePath(QStringLiteral("absent.wav")).toStdString()));
    QVERIFY(!EnTeteSonValide(dossier.path().toStdString()));
}

void TableSoundsTest::aLyingHeaderIsSilenceAndAWaitedPlayEnds()
{
    // 2,000 bytes said to be at 1 Hz: a thousand seconds once converted,
    // about 88 MB, if the mixer were given them.
    QTemporaryDir dossier;
    // At 1 Hz the rate falls below the accepted range, so the header check refuses it.
    const QString faux = Ecrit(dossier, QStringLiteral("faux.wav"), Wav(1, 1, 2000, 2000));
    // Thirty seconds of true silence, far longer than the cap set below.
    const QString long30 = Ecrit(dossier, QStringLiteral("long.wav"), Wav(8000, 1, 240000, 240000));
    QVERIFY(!faux.isEmpty() && !long30.isEmpty());

    // The argument caps how long a waited play may last; 200 ms is far below the 30 s file.
    auto device = CreeMultimediaSdl(std::chrono::milliseconds(200));
    device->SetWait(true);
    device->SetDeviceType("WaveAudio");
    device->SetFileName(faux.toStdString());
    // Resetting just before Open ties the measured peak to the opening alone.
    RemetPicMemoire();
    const long avant = PicMemoireKo();
    device->Command("Open");
    const long apres = PicMemoireKo();
    // 16 × 1024 kB is 16 MB, far below the 88 MB a conversion of the lying file would take.
    QVERIFY2(apres - avant < 16 * 1024, qPrintable(QStringLiteral("peak memory grew by %1 kB").arg(apres - avant)));
    // A refused header plays as silence: Play returns at once and leaves the device stopped.
    QVERIFY(!device->CanPlay());
    device->Command("Play");
    QCOMPARE(device->Mode(), ModeMultimedia::Arrete);
    device->Command("Close");

    // A waited play ends at the cap, not at the end of the sound.
    device->SetFileName(long30.toStdString());
    device->Command("Open");
    QVERIFY(device->CanPlay());
    const auto debut = std::chrono::steady_clock::now();
    device->Command("Play");
    const auto duree = std::chrono::steady_clock::now() - debut;
    // The bound only needs to sit well below the 30 s of sound, so a slow machine does not fail
    // it.
    QVERIFY2(duree < std::chrono::seconds(15),
             qPrintable(QStringLiteral("the play waited %1 ms")
                            .arg(std::chrono::duration_cast<std::chrono::milliseconds>(duree).count())));
    QCOMPARE(device->Mode(), ModeMultimedia::Arrete);
    device->Command("Close");
}

// QTEST_MAIN builds the application object the QFile and temporary-folder calls rely on.
QTEST_MAIN(TableSoundsTest)
#include "table_sounds_test.moc"
