// Forced deals and deal files: the search and the turn of the hands, a forced
// garde at the table, a search in vain, the save and open dialogs, a saved
// deal loaded back and replayed, refused files and a failed save.
#include <QtTest>

#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTreeView>

#include <array>
#include <memory>

#include "engines/donne_forcee.h"
#include "state/cards.h"
#include "tests/table/file_dialog.h"
#include "tests/table/flow_fixture.h"

using namespace belvorix;
using namespace belvorix::testing;

namespace {

// An engine whose deals and bids follow a script: attempt n deals hands that
// name their seat, and each seat bids what the script gives it.
class MoteurScripte final : public MoteurJeu {
public:
    struct Essai {
        bool petitSeul;
        std::array<i16, 6> encheres;  // by seat
    };

    MoteurScripte(GameState& g, std::vector<Essai> script) : g_(g), script_(std::move(script)) {}

    int essai = 0;
    int ramassages = 0;
    std::vector<std::vector<int>> demandes;  // the seats asked to bid, by attempt
    bool contratNonNul = false;              // a bid asked with a contract already standing
    bool preneurAuRamassage = false;         // a gather with a taker

    int Joueurs() const override { return g_.njoueurs; }
    void Distribue(i16& petitSeul) override
    {
        ++essai;
        demandes.emplace_back();
        for (int s = 1; s <= g_.njoueurs; ++s)
            for (int k = 1; k <= g_.ncartes; ++k) g_.tmains(s, k) = static_cast<i16>((s - 1) * g_.ncartes + k);
        petitSeul = Courant().petitSeul ? 1 : 0;
    }
    void Enchere() override
    {
        demandes.back().push_back(g_.ijoueur);
        if (g_.icontrat != 0) contratNonNul = true;
        g_.ienchere = Courant().encheres[static_cast<std::size_t>(g_.ijoueur)];
    }
    void RamasseCartes() override { RamassePaquet(); }
    void RamassePaquet() override
    {
        ++ramassages;
        if (g_.ipreneur != 0) preneurAuRamassage = true;
    }
    void Ecart() override {}
    void Bilan(i16) override {}
    void DecideChelem(i16) override {}
    void JouePreneur() override {}
    void JoueDefense() override {}
    void FinPli() override {}
    void MarqueDonne(i16) override {}

private:
    // Past the end of the script every hand passes.
    Essai Courant() const
    {
        const auto n = static_cast<std::size_t>(essai - 1);
        return n < script_.size() ? script_[n] : Essai{false, {}};
    }
    GameState& g_;
    std::vector<Essai> script_;
};

// A bid of every hand of the deal on the table, each at its seat with
// nothing bid yet.
std::vector<i16> Valeurs(const GameState& etat)
{
    GameState g;
    SilentWindow silence;
    g.ui = &silence;
    RemplitTablesCartes(g);
    FixeGeometrie(g, 4);
    g.tmains = etat.tmains;
    g.iaudace = etat.iaudace;
    g.iniveau = etat.iniveau;
    Moteur4 m(g);
    std::vector<i16> r(5, 0);
    for (int s = 1; s <= 4; ++s) {
        g.ijoueur = static_cast<i16>(s);
        g.icontrat = 0;
        i16 bouts = 0, points = 0;
        Enchere4(m, bouts, points, g.ienchere, 0);
        r[static_cast<std::size_t>(s)] = g.ienchere;
    }
    return r;
}

void EcritLignes(const QString& chemin, const QStringList& lignes)
{
    QFile f(chemin);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    for (const QString& l : lignes) f.write((l + "\r\n").toUtf8());
}

QByteArray Contenu(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void EcritPaquet(const QString& dossier, int donneur)
{
    QStringList l{QString::number(donneur)};
    for (int k = 1; k <= 78; ++k) l << QString::number(k);
    EcritLignes(dossier + "/JEU.T", l);
}

// The deck clicked at a time whose first deal has a taker; the boxes of the
// dealing (a lone petit) forgotten.
void DonneAvecPreneur(Partie& p)
{
    const float heure = HeureOu(p.Dossier(), Passe, [](const Apercu& a) { return !a.petitSeul && a.preneur != 0; });
    QVERIFY(heure > 0);
    p.Donne(heure);
    QCOMPARE(p.g.iphase, PhaseEncheres);
    p.boites.boites.clear();
}

} // namespace

class TableDonnesTest : public QObject {
    Q_OBJECT
private slots:
    void theSearchKeepsTheLastSeatOfTheContract();
    void theHandsTurnToTheUser();
    void aForcedGardeGivesTheUserAGarde();
    void aSearchInVainSaysSoAndLeavesTheTableReady();
    void theDialogsAreThoseOfTheCount();
    void theFileListSpeaksFrench();
    void aSavedDealLoadsBackAndReplaysItsAuction();
    void refusedFilesChangeNothing();
    void aFailedSaveIsReported();
    void aLoadAskedDuringAStepWaitsForItsEnd();
};

void TableDonnesTest::theSearchKeepsTheLastSeatOfTheContract()
{
    using E = MoteurScripte::Essai;
    struct Cas {
        const char* nom;
        int joueurs;
        i16 ic;
        std::vector<E> script;
        int limite;
        i16 siege;
        int essais;
        std::vector<std::vector<int>> demandes;
    };
    const Cas cas[] = {
        {"two gardes: the later one", 4, 2, {{false, {0, 0, 2, 0, 2}}}, 10, 4, 1, {{1, 2, 3, 4}}},
        {"a higher bid fails at once", 4, 2, {{false, {0, 2, 3, 2, 0}}, {false, {0, 2, 0, 1, 0}}}, 10, 1, 2,
         {{1, 2}, {1, 2, 3, 4}}},
        {"higher after the chosen seat", 4, 1, {{false, {0, 1, 0, 0, 2}}, {false, {0, 0, 0, 1, 0}}}, 10, 3, 2,
         {{1, 2, 3, 4}, {1, 2, 3, 4}}},
        {"a lone petit is dropped unasked", 4, 1, {{true, {0, 1, 1, 1, 1}}, {false, {0, 1, 0, 1, 0}}}, 10, 3, 2,
         {{}, {1, 2, 3, 4}}},
        {"three players", 3, 1, {{false, {0, 1, 2, 0}}, {false, {0, 0, 1, 0}}}, 10, 2, 2, {{1, 2}, {1, 2, 3}}},
        {"five players, the last seat", 5, 3, {{false, {0, 0, 0, 0, 0, 3}}}, 10, 5, 1, {{1, 2, 3, 4, 5}}},
        {"none in the bound", 4, 4, {}, 5, 0, 5, {{1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}}},
    };
    for (const Cas& c : cas) {
        QTemporaryDir dossier;
        EcritPaquet(dossier.path(), 2);
        GameState g;
        FakeClock horloge(1000.0f, 0.5f);
        g.clock = &horloge;
        g.strepdonnees = dossier.path().toStdString();
        RemplitTablesCartes(g);
        FixeGeometrie(g, c.joueurs);
        MoteurScripte m(g, c.script);
        int entre = 0;
        const i16 b = ChercheDonneForcee(g, m, c.ic, c.limite, [&] { ++entre; });
        QVERIFY2(b == c.siege, c.nom);
        QVERIFY2(m.essai == c.essais, c.nom);
        QVERIFY2(m.demandes == c.demandes, c.nom);
        // Each failed attempt gathers the pack for the next one.
        const int echecs = c.siege == 0 ? c.essais : c.essais - 1;
        QVERIFY2(m.ramassages == echecs && entre == echecs, c.nom);
        QVERIFY2(!m.contratNonNul && !m.preneurAuRamassage, c.nom);
        // Every attempt re-seeds from the clock and takes the kept pack's dealer.
        QVERIFY2(horloge.lectures == c.essais, c.nom);
        QVERIFY2(g.idonneur == 2, c.nom);
    }
}

void TableDonnesTest::theHandsTurnToTheUser()
{
    // Turns by player count and chosen seat; seat 3 never turns.
    struct Cas {
        int joueurs, b, tours;
    };
    const Cas cas[] = {{3, 1, 2}, {3, 2, 1}, {3, 3, 0}, {4, 1, 2}, {4, 2, 1}, {4, 3, 0},
                       {4, 4, 3}, {5, 1, 2}, {5, 2, 1}, {5, 4, 4}, {5, 5, 3}};
    for (const Cas& c : cas) {
        GameState g;
        FixeGeometrie(g, c.joueurs);
        for (int s = 1; s <= c.joueurs; ++s)
            for (int k = 1; k <= g.ncartes; ++k) g.tmains(s, k) = static_cast<i16>(100 * s + k);
        for (int k = 1; k <= g.nchien; ++k) g.tchien(k) = static_cast<i16>(k);
        g.idonneur = 2;
        TourneMains(g, static_cast<i16>(c.b));
        for (int s = 1; s <= c.joueurs; ++s) {
            const int vers = (s - 1 + c.tours) % c.joueurs + 1;
            for (int k = 1; k <= g.ncartes; ++k) QCOMPARE(g.tmains(vers, k), static_cast<i16>(100 * s + k));
        }
        QCOMPARE(g.tmains(3, 1), static_cast<i16>(100 * c.b + 1));
        for (int k = 1; k <= g.nchien; ++k) QCOMPARE(g.tchien(k), static_cast<i16>(k));
        QCOMPARE(g.idonneur, 2);
    }
    // Four players, seat 4 chosen: seat 1's hand goes to seat 4, seat 4's to seat 3.
    GameState g;
    FixeGeometrie(g, 4);
    for (int s = 1; s <= 4; ++s) g.tmains(s, 1) = static_cast<i16>(s);
    TourneMains(g, 4);
    QCOMPARE(g.tmains(4, 1), 1);
    QCOMPARE(g.tmains(3, 1), 4);
}

void TableDonnesTest::aForcedGardeGivesTheUserAGarde()
{
    Partie p;
    GameState& g = p.g;
    frmT& w = p.w;
    // The kept pack's dealer deals the forced deal: the user bids first.
    EcritPaquet(p.Dossier(), 2);
    QCOMPARE(g.idonneur, 1);

    QVERIFY(w.mnuBuilder->isEnabled());
    w.mnuBuilderAuto[2]->trigger();
    QCOMPARE(g.iphase, PhaseEncheres);
    QCOMPARE(g.idonneur, 2);
    QCOMPARE(g.ijoueur, 3);
    QVERIFY(w.Timer1->isActive() == false);
    QVERIFY(Partie::Montre(w.CONTRAT(Garde)) && w.CONTRAT(Garde)->isEnabled());
    QVERIFY(!w.mnuBuilder->isEnabled() && !w.mnuCharger->isEnabled());

    const std::vector<i16> v = Valeurs(g);
    QCOMPARE(v[3], Garde);
    for (int s = 1; s <= 4; ++s) QVERIFY(v[static_cast<std::size_t>(s)] <= Garde);

    // A whole pack, recorded as dealt, the hands sorted high to low.
    std::vector<bool> vu(79, false);
    int k = 0;
    for (int s = 1; s <= 4; ++s) {
        for (int slot = 1; slot <= 18; ++slot) {
            const i16 c = g.tmains(s, slot);
            QVERIFY(c >= 1 && c <= 78 && !vu[static_cast<std::size_t>(c)]);
            vu[static_cast<std::size_t>(c)] = true;
            QCOMPARE(g.tdonne(++k), c);
            if (slot > 1) QVERIFY(c < g.tmains(s, slot - 1));
        }
    }
    for (int d = 1; d <= 6; ++d) QCOMPARE(g.tdonne(++k), g.tchien(d));

    // Nothing counted; the dealer's name with its blanks.
    QCOMPARE(g.nbdonnes, 0);
    QCOMPARE(g.nbparties, 0);
    for (int s = 1; s <= 4; ++s) QCOMPARE(g.tscore(s), 0);
    QCOMPARE(w.StatusText(), QStringLiteral("Tessaly Donne "));
    QCOMPARE(w.cursor().shape(), Qt::ArrowCursor);
    QVERIFY(p.boites.Titrees("Belvorix").empty());

    // The user bids first: his garde stands, nobody goes above it.
    p.enchereUtilisateur = Garde;
    QVERIFY(p.JusquA([&] { return g.iphase != PhaseEncheres; }));
    QCOMPARE(g.ipreneur, 3);
    QCOMPARE(g.icontrat, Garde);

    // Not during a deal, even when the command arrives.
    const auto mains = g.tmains;
    w.mnuBuilderAuto2_Click();
    QVERIFY(g.iphase != PhaseEncheres && g.iphase != PhaseAttente);
    QVERIFY(g.tmains == mains);
}

void TableDonnesTest::aSearchInVainSaysSoAndLeavesTheTableReady()
{
    Partie p;
    GameState& g = p.g;
    frmT& w = p.w;
    // Asked from the grid of all tricks of a deal.
    DonneAvecPreneur(p);
    QVERIFY(p.FinDeDonne());
    p.Clic(w.SCOREOK(2));
    QCOMPARE(g.iphase, PhasePlisMontres);
    p.boites.boites.clear();
    const QByteArray paquet = Contenu(p.Dossier() + "/JEU.T");
    const int donnes = g.nbdonnes, parties = g.nbparties;
    w.essaisDonneForcee = 3;

    // What the window shows between two attempts.
    QString statut;
    int phase = 99;
    Qt::CursorShape curseur = Qt::ArrowCursor;
    QTimer::singleShot(0, &w, [&] {
        statut = w.StatusText();
        phase = g.iphase;
        curseur = w.cursor().shape();
    });
    w.mnuBuilderAuto[4]->trigger();
    QCOMPARE(statut, QStringLiteral("Recherche d'un jeu "));
    QCOMPARE(phase, 0);
    QCOMPARE(curseur, Qt::WaitCursor);

    QCOMPARE(p.boites.boites.size(), std::size_t{1});
    const BoiteMontree& b = p.boites.boites[0];
    QCOMPARE(b.titre, std::string("Belvorix"));
    QCOMPARE(b.texte, std::string("Aucun jeu n'a été trouvé pour une GARDE CONTRE en 3 donnes."));
    QCOMPARE(b.icone, Icone::Information);
    QCOMPARE(g.iphase, PhaseAttente);
    QVERIFY(!w.Timer1->isActive());
    QVERIFY(Partie::Montre(w.DOSM(1)));
    QVERIFY(w.StatusText().startsWith(QStringLiteral(" Belvorix  Cliquez sur le jeu")));
    QCOMPARE(w.cursor().shape(), Qt::ArrowCursor);
    QVERIFY(w.mnuBuilder->isEnabled() && w.mnuCharger->isEnabled());
    QCOMPARE(g.nbdonnes, donnes);
    QCOMPARE(g.nbparties, parties);
    for (int t = 2; t <= 19; ++t) {
        QVERIFY(!Partie::Montre(w.DOSM(t)));
        QVERIFY(w.DOSM(t)->Picture() == w.DOSM(1)->Picture());
    }
    QVERIFY(w.TxtS->isHidden() && !Partie::Montre(w.OK) && !Partie::Montre(w.SCOREOK(0)));
    // The pack the attempts gathered is the kept pack now.
    QVERIFY(Contenu(p.Dossier() + "/JEU.T") != paquet);

    // The table is ready: the deck deals a deal as usual.
    p.Donne(40000.0f);
    QVERIFY(g.iphase == PhaseEncheres || g.iphase == PhaseDonne);
}

void TableDonnesTest::theDialogsAreThoseOfTheCount()
{
    Partie p;
    GameState& g = p.g;
    frmT& w = p.w;
    DonneAvecPreneur(p);
    const QString dossier = QDir(p.Dossier()).canonicalPath();

    // The save dialog: the count's filter, default extension and pattern;
    // the pattern alone names no file; cancel does nothing.
    bool vu = false;
    AuDialogue([&](QFileDialog& d) {
        vu = true;
        QCOMPARE(d.windowTitle(), QStringLiteral("Enregistrer sous"));
        QCOMPARE(d.nameFilters(), QStringList{QStringLiteral("Fichiers tarot à 4 (*.tr4)")});
        QCOMPARE(d.defaultSuffix(), QStringLiteral("tr4"));
        QCOMPARE(d.acceptMode(), QFileDialog::AcceptSave);
        QVERIFY(d.testOption(QFileDialog::DontUseNativeDialog));
        QCOMPARE(QDir(d.directory()).canonicalPath(), dossier);
        QCOMPARE(ChampNom(d)->text(), QStringLiteral("*.tr4"));
        static_cast<QDialog&>(d).accept();
        QVERIFY(d.isVisible());
        d.reject();
    });
    w.mnuEnregistrer->trigger();
    QVERIFY(vu);
    QVERIFY(p.boites.boites.empty());
    QCOMPARE(g.iphase, PhaseEncheres);
    QVERIFY(QDir(dossier).entryList({"*.tr4"}, QDir::Files).isEmpty());

    // A name without extension takes .tr4; an existing file is replaced only
    // after a yes.
    AuDialogue([&](QFileDialog& d) { Choisit(d, "donne"); });
    w.mnuEnregistrer_Click();
    const QString fichier = dossier + "/donne.tr4";
    QCOMPARE(LignesDe(fichier).size(), 80);
    EcritLignes(fichier, {"ancien"});
    p.boites.reponses = {Reponse::Non, Reponse::Oui};
    bool ouvertApresNon = false;
    AuDialogue([&](QFileDialog& d) {
        Choisit(d, "donne.tr4");
        ouvertApresNon = d.isVisible();
        static_cast<QDialog&>(d).accept();
    });
    w.mnuEnregistrer_Click();
    QVERIFY(ouvertApresNon);
    QCOMPARE(p.boites.boites.size(), std::size_t{2});
    QCOMPARE(p.boites.boites[0].texte, std::string("donne.tr4 existe déjà.\r\nVoulez-vous le remplacer ?"));
    QCOMPARE(p.boites.boites[0].boutons, Boutons::OuiNon);
    QCOMPARE(LignesDe(fichier).size(), 80);

    // The open dialog, between deals: no default extension; cancel does nothing.
    QVERIFY(p.FinDeDonne());
    vu = false;
    AuDialogue([&](QFileDialog& d) {
        vu = true;
        QCOMPARE(d.windowTitle(), QStringLiteral("Ouvrir"));
        QCOMPARE(d.nameFilters(), QStringList{QStringLiteral("Fichiers tarot à 4 (*.tr4)")});
        QCOMPARE(d.defaultSuffix(), QString());
        QCOMPARE(d.acceptMode(), QFileDialog::AcceptOpen);
        QCOMPARE(d.fileMode(), QFileDialog::ExistingFile);
        QCOMPARE(ChampNom(d)->text(), QStringLiteral("*.tr4"));
        d.reject();
    });
    const std::size_t boites = p.boites.boites.size();
    w.mnuCharger->trigger();
    QVERIFY(vu);
    QCOMPARE(g.iphase, PhaseFinDonne);
    QCOMPARE(p.boites.boites.size(), boites);

    // Offered only where the menus allow it: no dialog opens.
    for (const int phase : {int(PhaseNombreJoueurs), int(PhaseAttente)}) {
        g.iphase = static_cast<i16>(phase);
        bool ouvert = false;
        QTimer::singleShot(0, [&] {
            if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                ouvert = true;
                d->reject();
            }
        });
        w.mnuEnregistrer_Click();
        QCoreApplication::processEvents();
        QVERIFY(!ouvert);
    }
    g.iphase = PhaseJeu;
    bool ouvert = false;
    QTimer::singleShot(0, [&] {
        if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            ouvert = true;
            d->reject();
        }
    });
    w.mnuCharger_Click();
    QCoreApplication::processEvents();
    QVERIFY(!ouvert);
}

void TableDonnesTest::theFileListSpeaksFrench()
{
    // Whatever the machine's locale (C.UTF-8 on a fresh one), the list of
    // the deal files' dialog says its folders, sizes and dates in French.
    Partie p;
    DonneAvecPreneur(p);
    const QString dossier = QDir(p.Dossier()).canonicalPath();
    QVERIFY(QDir(dossier).mkpath(QStringLiteral("Sauvegardes")));
    const QString fichier = dossier + "/partie.tr4";
    {
        QFile f(fichier);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(QByteArray(229, '1')), qint64(229));
        f.close();
        // Dated once written, or the write would date it anew.
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.setFileTime(QDateTime(QDate(2026, 12, 14), QTime(23, 47)), QFileDevice::FileModificationTime));
    }

    QStringList dossierVu, fichierVu;
    AuDialogue([&](QFileDialog& d) {
        auto* vue = d.findChild<QTreeView*>(QStringLiteral("treeView"));
        QVERIFY(vue != nullptr);
        QAbstractItemModel* liste = vue->model();
        const auto ligne = [&](const QString& nom) -> QStringList {
            const QModelIndex racine = vue->rootIndex();
            for (int r = 0; r < liste->rowCount(racine); ++r) {
                if (liste->index(r, 0, racine).data().toString() != nom) continue;
                QStringList colonnes;
                for (int c = 0; c < 4; ++c) colonnes << liste->index(r, c, racine).data().toString();
                return colonnes;
            }
            return {};
        };
        // The list is filled by a thread of its own.
        QTRY_VERIFY_WITH_TIMEOUT(!ligne(QStringLiteral("Sauvegardes")).isEmpty() &&
                                     !ligne(QStringLiteral("partie.tr4")).isEmpty(),
                                 30000);
        dossierVu = ligne(QStringLiteral("Sauvegardes"));
        fichierVu = ligne(QStringLiteral("partie.tr4"));
        d.reject();
    });
    p.w.mnuEnregistrer_Click();
    QCOMPARE(dossierVu.value(2), QStringLiteral("Dossier"));
    QCOMPARE(dossierVu.value(1), QString());
    QCOMPARE(fichierVu.value(1), QStringLiteral("229 octets"));
    QCOMPARE(fichierVu.value(2), QStringLiteral("Fichier TR4"));
    QCOMPARE(fichierVu.value(3), QStringLiteral("14 déc. 2026 23:47"));
}

void TableDonnesTest::aSavedDealLoadsBackAndReplaysItsAuction()
{
    Partie p;
    GameState& g = p.g;
    frmT& w = p.w;
    DonneAvecPreneur(p);
    const i16 donneur = g.idonneur;
    const auto donne = g.tdonne;
    const auto mains = g.tmains;
    const auto chien = g.tchien;
    QVERIFY(p.JusquA([&] { return g.iphase != PhaseEncheres; }));
    const i16 preneur = g.ipreneur, contrat = g.icontrat;

    // Saved during play: the deal as dealt, not the cards left.
    QVERIFY(p.JusquA([&] { return g.iphase == PhaseJeu && g.ipli == 2; }));
    const QString fichier = p.Dossier() + "/partie.tr4";
    AuDialogue([&](QFileDialog& d) { Choisit(d, fichier); });
    w.mnuEnregistrer->trigger();
    QCOMPARE(g.iphase, PhaseJeu);
    const QStringList lignes = LignesDe(fichier);
    QCOMPARE(lignes.size(), 80);
    QCOMPARE(lignes[0], QStringLiteral("4"));
    QCOMPARE(lignes[1], QString::number(donneur));
    for (int k = 1; k <= 78; ++k) QCOMPARE(lignes[k + 1], QString::number(donne(k)));

    // Two more deals, then the saved one from the grid of all tricks.
    QVERIFY(p.FinDeDonne());
    p.Clic(w.SCOREOK(0));
    QVERIFY(p.FinDeDonne());
    const int parties = g.nbparties, donnes = g.nbdonnes;
    const auto scores = g.tscore;
    QVERIFY(g.idonneur != donneur || g.tmains != mains);
    p.Clic(w.SCOREOK(2));
    QCOMPARE(g.iphase, PhasePlisMontres);
    QVERIFY(w.DOSM(2)->Picture() != w.DOSM(1)->Picture());
    AuDialogue([&](QFileDialog& d) { Choisit(d, fichier); });
    w.mnuCharger->trigger();
    // The thumbnails are backs again, for the trick bundles of this deal.
    for (int t = 2; t <= 19; ++t) QVERIFY(w.DOSM(t)->Picture() == w.DOSM(1)->Picture());
    QVERIFY(!Partie::Montre(w.DOSM(2)));

    QCOMPARE(g.iphase, PhaseEncheres);
    QCOMPARE(g.idonneur, donneur);
    QCOMPARE(g.ijoueur, SiegeSuivant(g, donneur));
    QVERIFY(g.tmains == mains);
    QVERIFY(g.tchien == chien);
    QVERIFY(g.tdonne == donne);
    QCOMPARE(g.icontrat, 0);
    QCOMPARE(g.ipreneur, 0);
    QCOMPARE(g.nbparties, parties);
    QCOMPARE(g.nbdonnes, donnes);
    QVERIFY(g.tscore == scores);
    QVERIFY(w.TxtS->isHidden() && !Partie::Montre(w.SCOREOK(0)));
    QVERIFY(!Partie::Montre(w.OK));
    QCOMPARE(w.StatusText(), QString::fromStdString(Trim(g.tnomjoueur(donneur)) + " donne"));
    QCOMPARE(w.Timer1->isActive(), g.ijoueur != 3);
    QCOMPARE(w.HelpContextID, 3920);

    // The same auction again, and the deal plays to its end.
    QVERIFY(p.JusquA([&] { return g.iphase != PhaseEncheres; }));
    QCOMPARE(g.ipreneur, preneur);
    QCOMPARE(g.icontrat, contrat);
    QVERIFY(p.FinDeDonne());
    QCOMPARE(g.nbparties, parties + 1);
}

void TableDonnesTest::refusedFilesChangeNothing()
{
    Partie p;
    GameState& g = p.g;
    frmT& w = p.w;
    DonneAvecPreneur(p);
    QVERIFY(p.FinDeDonne());
    const auto mains = g.tmains;
    const i16 donneur = g.idonneur;

    QStringList trois{"3", "1"};
    for (int k = 1; k <= 78; ++k) trois << QString::number(k);
    QStringList court{"4", "1"};
    for (int k = 1; k <= 40; ++k) court << QString::number(k);
    struct Cas {
        const char* nom;
        QStringList lignes;
        std::string avant;  // what comes before the reading error
    };
    const std::string sl = kSautLigne;
    const Cas cas[] = {
        {"trois.tr3", trois, " est un fichier pour  3 joueurs" + sl + sl},
        {"court.tr4", court, ""},
    };
    for (const Cas& c : cas) {
        const QString chemin = p.Dossier() + "/" + c.nom;
        EcritLignes(chemin, c.lignes);
        p.boites.boites.clear();
        // Typed by name: the list shows only the count's files.
        AuDialogue([&](QFileDialog& d) { Choisit(d, chemin); });
        w.mnuCharger->trigger();
        QCOMPARE(p.boites.boites.size(), std::size_t{1});
        const BoiteMontree& b = p.boites.boites[0];
        const std::string s = chemin.toStdString();
        const std::string attendu = (c.avant.empty() ? "" : s + c.avant) + "Erreur à la lecture de " + s;
        QCOMPARE(b.texte, attendu);
        QCOMPARE(b.titre, std::string("Erreur"));
        QCOMPARE(b.icone, Icone::Avertissement);
        QCOMPARE(g.iphase, PhaseFinDonne);
        QCOMPARE(g.idonneur, donneur);
        QVERIFY(g.tmains == mains);
        QVERIFY(Partie::Montre(w.SCOREOK(0)));
    }
}

void TableDonnesTest::aFailedSaveIsReported()
{
    Partie p;
    GameState& g = p.g;
    frmT& w = p.w;
    DonneAvecPreneur(p);
    const int phase = g.iphase;
    const auto mains = g.tmains;
    const bool arme = w.Timer1->isActive();
    // A folder that is no longer there.
    const QString chemin = p.Dossier() + "/parti/donne";
    AuDialogue([&](QFileDialog& d) { Choisit(d, chemin); });
    w.mnuEnregistrer->trigger();
    QCOMPARE(p.boites.boites.size(), std::size_t{1});
    const BoiteMontree& b = p.boites.boites[0];
    QCOMPARE(b.titre, std::string("Erreur"));
    QCOMPARE(b.texte, "Erreur à l'écriture de " + chemin.toStdString() + ".tr4");
    QCOMPARE(b.icone, Icone::Avertissement);
    // The deal goes on where it was.
    QCOMPARE(int(g.iphase), phase);
    QVERIFY(g.tmains == mains);
    QCOMPARE(w.Timer1->isActive(), arme);
    QVERIFY(p.FinDeDonne());
}

void TableDonnesTest::aLoadAskedDuringAStepWaitsForItsEnd()
{
    Partie p;
    GameState& g = p.g;
    frmT& w = p.w;
    DonneAvecPreneur(p);
    const auto mains = g.tmains;
    const i16 donneur = g.idonneur;
    const QString fichier = p.Dossier() + "/d.tr4";
    AuDialogue([&](QFileDialog& d) { Choisit(d, fichier); });
    w.mnuEnregistrer_Click();
    QVERIFY(p.FinDeDonne());

    // The quit question holds the step: the load comes once it is answered.
    bool ouvertPendant = true;
    p.boites.pendant = [&](const BoiteMontree&) {
        AuDialogue([&](QFileDialog& d) { Choisit(d, fichier); });
        w.mnuCharger_Click();
        ouvertPendant = g.iphase != PhaseFinDonne;
    };
    p.boites.reponses = {Reponse::Non};
    w.close();
    p.boites.pendant = nullptr;
    QVERIFY(!ouvertPendant);
    QCOMPARE(g.iphase, PhaseEncheres);
    QCOMPARE(g.idonneur, donneur);
    QVERIFY(g.tmains == mains);
}

QTEST_MAIN(TableDonnesTest)
#include "table_donnes_test.moc"
