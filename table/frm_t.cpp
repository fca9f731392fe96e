/*
 * Runs the main card-table window: it creates the play area's controls and the menus, loads the
 * configuration and pictures, and drives the game through Timer1. Each Timer1 tick dispatches on
 * the phase stored in the shared game state g. Handlers that may re-enter the game hold an Etape
 * while they work, input arriving during a step is handed to Differe, and closing waits for the
 * step to end. The window also serves the core: message and input boxes, status-line text, event
 * pumping during waits, and the score sheet kept as CR LF text in txtS_ and shown in TxtS.
 */
#include "table/frm_t.h"
#include "table/frm_t_etape.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStatusBar>
#include <QThread>
#include <QTime>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>

#include <cmath>

#include "state/cards.h"
#include "state/settings.h"
#include "state/waits.h"
#include "table/boxes.h"
#include "table/pictures.h"

namespace belvorix {

namespace {

// The std::string is read as UTF-8.
QString Q(const std::string& s)
{
    return QString::fromStdString(s);
}

// A pixel size rather than a point size keeps the text the same number of pixels tall whatever the
// screen's dots per inch.
QFont PoliceCourier(int pixels)
{
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    f.setPixelSize(pixels);
    return f;
}

// Right-aligned in a field of n characters; a longer text is written whole.
QString ADroite(const QString& s, int n)
{
    // ADroite("42", 6) gives four spaces then 42, while a 9-character name in a field of 8 keeps
    // all 9 characters.
    return s.size() >= n ? s : QString(n - s.size(), QLatin1Char(' ')) + s;
}

} // namespace

// The program folder is the executable's folder. Data come from that same folder only when the
// executable's base name is Belvorin, so Belvorin.exe qualifies. Any other name takes the current
// folder, made absolute and cleaned.
void DossiersDemarrage(const QString& cheminExecutable, const QString& dossierCourant, std::string& strepdonnees,
                       std::string& strepprogramme)
{
    const QFileInfo exe(cheminExecutable);
    strepprogramme = QDir::cleanPath(exe.absolutePath()).toStdString();
    if (exe.completeBaseName() == QLatin1String("Belvorin"))
        strepdonnees = strepprogramme;
    else
        strepdonnees = QDir::cleanPath(QDir(dossierCourant).absolutePath()).toStdString();
}

// Empty or missing options fall back to an SDL multimedia control, the running program's path and
// the current folder. sons_ gets the multimedia control and a callback that reports whether the
// window is minimised.
frmT::frmT(Options options)
    : MMControl1(options.son ? std::move(options.son) : CreeMultimediaSdl()),
      sons_(g, *MMControl1, [this] { return isMinimized(); }),
      cheminExecutable_(options.cheminExecutable.isEmpty() ? QCoreApplication::applicationFilePath()
                                                           : options.cheminExecutable),
      dossierCourant_(options.dossierCourant.isEmpty() ? QDir::currentPath() : options.dossierCourant)
{
    // g.ui is set before the controls and Form_Load, so core code run during start-up can reach
    // the window through it; the destructor clears it.
    g.ui = this;
    setWindowTitle(QStringLiteral("BELVORIN"));
    CreeControles();
    CreeMenus();
    ConnecteJeu();
    ConnecteDialogues();
    ConnecteDonnes();
    // The filter is installed on the whole application, so key presses in any child widget pass
    // through eventFilter.
    qApp->installEventFilter(this);
    Form_Load();
    // The computer players of the start-up count.
    Moteur();
}

frmT::~frmT()
{
    qApp->removeEventFilter(this);
    g.ui = nullptr;
}

// ---------------------------------------------------------------------------
// Controls and menus

void frmT::CreeControles()
{
    // The play area has a fixed size, and its clicks, presses and resizes go to the handlers
    // below.
    zone = new ZoneJeu(this);
    zone->setFixedSize(kLargeurJeu, kHauteurJeu);
    setCentralWidget(zone);
    connect(zone, &ZoneJeu::clicked, this, [this] { Form_Click(); });
    connect(zone, &ZoneJeu::mousePressed, this, [this](Qt::MouseButton b) { Form_MouseDown(b); });
    connect(zone, &ZoneJeu::resized, this, [this] { RedimensionnementFenetre(); });

    // Card-sized controls are 64 × 120 pixels, which Init later reads back as the card size.
    const QSize carte(64, 120);
    // Creation order is stacking order: piles, photographs and cards under
    // the lamps and names; buttons and the assistant's box above everything.
    for (int i = 1; i <= 5; ++i) {
        // Every control in these loops starts hidden, and the phases show them. Seat 3 gets no
        // photograph, NBJOUEUR exists for 3, 4 and 5 only, and DOSM starts at index 0 while CARTEM
        // starts at 1.
        PLIJ(i) = new ImageControl(zone, false, QSize(33, 120));
        PLIJ(i)->hide();
    }
    for (int i = 1; i <= 5; ++i) {
        if (i == 3) continue;
        imgPHOTO(i) = new ImageControl(zone, false, QSize(85, 108));
        imgPHOTO(i)->hide();
        // Each lambda captures its index by value, so every control reports its own number.
        connect(imgPHOTO(i), &ImageControl::doubleClicked, this, [this, i] { imgPHOTO_DblClick(static_cast<i16>(i)); });
    }
    for (int n = 3; n <= 5; ++n) {
        NBJOUEUR(n) = new ImageControl(zone, false, carte);
        NBJOUEUR(n)->hide();
        connect(NBJOUEUR(n), &ImageControl::clicked, this, [this, n] { NBJOUEUR_Click(static_cast<i16>(n)); });
    }
    for (int i = 0; i <= 78; ++i) {
        DOSM(i) = new ImageControl(zone, true, carte);
        DOSM(i)->hide();
    }
    for (int i = 1; i <= 78; ++i) {
        CARTEM(i) = new ImageControl(zone, true, carte);
        CARTEM(i)->hide();
    }
    for (int i = 1; i <= 4; ++i) {
        ROI(i) = new ImageControl(zone, true, carte);
        ROI(i)->hide();
    }
    for (int i = 1; i <= 5; ++i) {
        ImgAnnonce(i) = new ImageControl(zone, false, QSize(80, 50));
        ImgAnnonce(i)->hide();
    }
    ImgPreneur = new ImageControl(zone, false, QSize(19, 19));
    ImgPreneur->hide();
    ImgAppele = new ImageControl(zone, false, QSize(19, 19));
    ImgAppele->hide();
    for (int i = 1; i <= 5; ++i) {
        ImgVoyantE(i) = new ImageControl(zone, false, QSize(17, 12));
        ImgVoyantE(i)->hide();
        connect(ImgVoyantE(i), &ImageControl::doubleClicked, this,
                [this, i] { ImgVoyantE_DblClick(static_cast<i16>(i)); });
    }
    ImgVoyant = new ImageControl(zone, false, QSize(17, 12));
    ImgVoyant->hide();
    for (int i = 1; i <= 5; ++i) {
        NOM_JOUEUR(i) = new Etiquette(zone, PoliceCourier(13), Qt::black);
        NOM_JOUEUR(i)->hide();
        connect(NOM_JOUEUR(i), &Etiquette::clicked, this, [this, i] { NOM_JOUEUR_Click(static_cast<i16>(i)); });
        connect(NOM_JOUEUR(i), &Etiquette::doubleClicked, this,
                [this, i] { NOM_JOUEUR_DblClick(static_cast<i16>(i)); });
        LblScore(i) = new Etiquette(zone, PoliceCourier(13), Qt::yellow);
        LblScore(i)->hide();
    }

    Fond = new ImageControl(zone, false, QSize(40, 50));
    Fond->hide();
    fenetres_.push_back(Fond);
    TxtS = new QPlainTextEdit(zone);
    TxtS->setReadOnly(true);
    TxtS->setFont(PoliceCourier(11));
    TxtS->setLineWrapMode(QPlainTextEdit::NoWrap);
    TxtS->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TxtS->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TxtS->hide();
    fenetres_.push_back(TxtS);
    for (int i = 0; i <= 4; ++i) {
        CONTRAT(i) = new BoutonImage(zone, QSize(80, 30));
        CONTRAT(i)->hide();
        fenetres_.push_back(CONTRAT(i));
    }
    OK = new BoutonImage(zone, QSize(70, 30));
    OK->hide();
    fenetres_.push_back(OK);
    for (int i = 0; i <= 3; ++i) {
        SCOREOK(i) = new BoutonImage(zone, QSize(100, 30));
        SCOREOK(i)->hide();
        fenetres_.push_back(SCOREOK(i));
    }

    StatusBar1 = new QStatusBar(this);
    setStatusBar(StatusBar1);
    StatusBar1->setSizeGripEnabled(false);
    // panneau1_ takes the free width, while panneau2_, added as permanent, stays at the right for
    // the clock.
    panneau1_ = new QLabel(StatusBar1);
    panneau2_ = new QLabel(StatusBar1);
    panneau1_->setObjectName(QStringLiteral("panneau1"));
    panneau2_->setObjectName(QStringLiteral("panneau2"));
    // These filters send presses on either panel to eventFilter, which calls
    // StatusBar1_PanelClick.
    panneau1_->installEventFilter(this);
    panneau2_->installEventFilter(this);
    StatusBar1->addWidget(panneau1_, 1);
    StatusBar1->addPermanentWidget(panneau2_);
    // The clock ticks every second and writes the time as a space followed by hours and minutes.
    horloge_ = new QTimer(this);
    horloge_->setInterval(1000);
    connect(horloge_, &QTimer::timeout, this,
            [this] { panneau2_->setText(QTime::currentTime().toString(QStringLiteral(" HH:mm"))); });

    // The game's flow timer; Form_Load gives it its interval and its first start.
    Timer1 = new QTimer(this);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });

    aide = new FenetreAide(this);
}

void frmT::CreeMenus()
{
    QMenuBar* barre = menuBar();
    // Makes a checkable item wired to its handler. Qt toggles the mark on each click, and the
    // handlers here then set the marks of their whole group, so exactly the chosen item ends up
    // checked.
    auto choix = [this](QMenu* menu, const QString& titre, auto gestion) {
        QAction* a = menu->addAction(titre);
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, gestion);
        return a;
    };

    QMenu* jeu = barre->addMenu(QStringLiteral("&Jeu"));
    mnuGo = jeu->addAction(QStringLiteral("&Démarrer"));
    mnuGo->setShortcut(Qt::Key_F2);
    mnuJeuArreter = jeu->addAction(QStringLiteral("&Arrêter"));
    connect(mnuJeuArreter, &QAction::triggered, this, [this] { mnuJeuArreter_Click(); });
    jeu->addSeparator();
    mnuScore = jeu->addAction(QStringLiteral("&Scores..."));
    mnuScore->setShortcut(Qt::Key_F6);
    mnuStatistiques = jeu->addAction(QStringLiteral("S&tatistiques..."));
    jeu->addSeparator();
    mnuEnregistrer = jeu->addAction(QStringLiteral("&Enregistrer..."));
    mnuCharger = jeu->addAction(QStringLiteral("&Charger..."));
    mnuBuilder = jeu->addMenu(QStringLiteral("&Forcer la donne"));
    const char* const contrats[5] = {"", "Prise", "Garde", "Garde Sans", "GardeContre"};
    // Index 0 of mnuBuilderAuto stays empty, so the items match contract numbers 1 to 4.
    for (int i = 1; i <= 4; ++i) mnuBuilderAuto[static_cast<std::size_t>(i)] = mnuBuilder->addAction(QString::fromUtf8(contrats[i]));
    jeu->addSeparator();
    mnuFin = jeu->addAction(QStringLiteral("&Quitter"));
    connect(mnuFin, &QAction::triggered, this, [this] { mnuFin_Click(); });

    QMenu* options = barre->addMenu(QStringLiteral("&Options"));
    mnuTapis = options->addAction(QStringLiteral("&Tapis..."));
    mnuDos = options->addAction(QStringLiteral("&Dos de carte..."));
    mnuAnimation = options->addMenu(QStringLiteral("&Animation"));
    mnuAnimJeu = mnuAnimation->addAction(QStringLiteral("&Jeu"));
    mnuAnimJeu->setCheckable(true);
    // The handler moves the check mark itself.
    connect(mnuAnimJeu, &QAction::triggered, this, [this] {
        // This undoes Qt's toggle so the handler sees the state from before the click. Trace:
        // unchecked, Qt checks it, this unchecks it, then mnuAnimJeu_Click reads false, checks it
        // and sets ianimjeu to 2.
        mnuAnimJeu->setChecked(!mnuAnimJeu->isChecked());
        mnuAnimJeu_Click();
    });
    QMenu* delai = mnuAnimation->addMenu(QStringLiteral("&Délai après chaque pli"));
    const char* const delais[4] = {"Clic sur OK", "1 seconde", "2 secondes", "3 secondes"};
    for (int i = 0; i <= 3; ++i)
        mnuDelai1[static_cast<std::size_t>(i)] = choix(delai, QString::fromUtf8(delais[i]), [this, i] { mnuDelai1_Click(i); });
    QMenu* vitesse = mnuAnimation->addMenu(QStringLiteral("&Vitesse animation"));
    QMenu* tivrak = mnuAnimation->addMenu(QStringLiteral("Vitesse &assistant"));
    const char* const vitesses[3] = {"Lent", "Moyen", "Rapide"};
    for (int i = 0; i <= 2; ++i) {
        mnuVitesse1[static_cast<std::size_t>(i)] = choix(vitesse, QString::fromUtf8(vitesses[i]), [this, i] { mnuVitesse1_Click(i); });
        mnuTivrak1[static_cast<std::size_t>(i)] = choix(tivrak, QString::fromUtf8(vitesses[i]), [this, i] { mnuTivrak1_Click(i); });
    }
    mnuTactique = options->addMenu(QStringLiteral("Ta&ctique"));
    QMenu* niveau = mnuTactique->addMenu(QStringLiteral("&Niveau de jeu"));
    for (int i = 1; i <= 4; ++i)
        mnuNiveau1[static_cast<std::size_t>(i)] = choix(niveau, QString::number(i), [this, i] { mnuNiveau1_Click(i); });
    QMenu* audace = mnuTactique->addMenu(QStringLiteral("&Audace"));
    QMenu* agressivite = mnuTactique->addMenu(QStringLiteral("A&gressivité"));
    const char* const forces[3] = {"Faible", "Normale", "Forte"};
    for (int i = 0; i <= 2; ++i) {
        mnuAudace1[static_cast<std::size_t>(i)] = choix(audace, QString::fromUtf8(forces[i]), [this, i] { mnuAudace1_Click(i); });
        mnuAgressivite1[static_cast<std::size_t>(i)] =
            choix(agressivite, QString::fromUtf8(forces[i]), [this, i] { mnuAgressivite1_Click(i); });
    }
    options->addSeparator();
    mnuPleinEcran = options->addAction(QStringLiteral("&Plein écran"));
    mnuPleinEcran->setCheckable(true);
    // The check mark follows the window state, not the click.
    connect(mnuPleinEcran, &QAction::triggered, this, [this] {
        // This undoes Qt's automatic toggle before mnuPleinEcran_Click runs.
        mnuPleinEcran->setChecked(!mnuPleinEcran->isChecked());
        mnuPleinEcran_Click();
    });

    QMenu* aideMenu = barre->addMenu(QStringLiteral("&?"));
    // F1 in this text is only a label; the key itself is caught in eventFilter.
    mnuAideAide = aideMenu->addAction(QStringLiteral("Sommaire de l'aide       F1"));
    connect(mnuAideAide, &QAction::triggered, this, [this] { mnuAideAide_Click(); });
    mnuApropos = aideMenu->addAction(QStringLiteral("A propos de Belvorix"));
}

// ---------------------------------------------------------------------------
// Start-up and shut-down

void frmT::Form_Load()
{
    // g.strepdonnees and g.strepprogramme are filled before anything else is loaded.
    DossiersDemarrage(cheminExecutable_, dossierCourant_, g.strepdonnees, g.strepprogramme);
    // Until the first tick the menus are those of the idle table.
    g.iphase = PhaseAttente;

    // Init must come first because it sets the table size the hidden sheet's geometry is computed
    // from. A table 800 wide gives a sheet 760 wide, starting 20 pixels in from the table's left
    // edge.
    Init();

    // The hidden score sheet.
    TxtS->setGeometry(qRound(g.ixgauche + g.ilargeurtable / 40.0), qRound(g.iyhaut + g.ihauteurtable / 30.0),
                      qRound(0.95 * g.ilargeurtable), qRound(0.8 * g.ihauteurtable));
    txtS_.clear();
    // MAJTxtS on the cleared text yields only the header line.
    MAJTxtS();
    TxtS->hide();

    // The score buttons start enabled and hidden; MAJSCORE shows them.
    for (int k = 0; k <= 3; ++k) {
        SCOREOK(k)->setEnabled(true);
        SCOREOK(k)->hide();
    }

    // The clock panel keeps the width of " 24:24".
    panneau2_->setText(QStringLiteral(" 24:24"));
    // sizeHint is taken while the widest text is shown, so the panel does not change width as the
    // time changes.
    panneau2_->setMinimumWidth(panneau2_->sizeHint().width());
    panneau2_->setText(QTime::currentTime().toString(QStringLiteral(" HH:mm")));
    horloge_->start();
    panneau1_->setText(QStringLiteral("Belvorix"));

    AfficheTapis();
    ActiveMenu();

    // The first tick, 500 ms later, takes the PhaseDemarrage branch of Timer1_Timer.
    g.iphase = PhaseDemarrage;
    Timer1->setInterval(500);
    Timer1->start();
}

void frmT::Init()
{
    g.iinterruption = -1;
    g.attenteanim = 1.0f;
    g.attenteassist = 1.0f;
    g.iretente = 0;
    g.iimageassist = 1;

    // The pack starts in order, card k at position k, before the card tables are filled.
    for (int k = 1; k <= 78; ++k) g.tpaquet(k) = static_cast<i16>(k);
    RemplitTablesCartes(g);

    MAJP("Belvorix");
    // The configuration is read before MAJ_cfg, which sets the menu marks and the card backs from
    // it.
    LitConfig(g);
    ChargeImages();
    MAJ_cfg();
    ChargeFonds();

    // The name is eight characters, the width of a name in the score sheet's header.
    g.tnomjoueur(0) = "CHIEN   ";
    const char* const sigles[5] = {"", " P", " G", " GS", " GC"};
    const char* const contrats[5] = {"Passe", "PRISE", "GARDE", "GARDE SANS", "GARDE CONTRE"};
    // Index 0 is the pass, which has a name but no abbreviation.
    for (int k = 0; k <= 4; ++k) {
        if (k >= 1) g.tsiglecontrat(k) = sigles[k];
        g.tnomcontrat(k) = contrats[k];
    }

    Efface_Photo();

    for (int i = 0; i <= 4; ++i) {
        CONTRAT(i)->hide();
        CONTRAT(i)->setEnabled(false);
    }
    for (int i = 1; i <= 78; ++i) {
        CARTEM(i)->hide();
        CARTEM(i)->setEnabled(true);
    }
    DOSM(0)->hide();
    DOSM(0)->setEnabled(true);

    // The play area has a fixed size in the normal window; the menu bar and
    // the status bar lie outside it. The window is centred on the screen.
    adjustSize();
    // The whole frame, title and menu bar included, is centred on its screen, with the halves
    // truncated.
    if (QScreen* ecran = screen()) {
        const QRect r = ecran->geometry();
        move(r.x() + (r.width() - frameGeometry().width()) / 2, r.y() + (r.height() - frameGeometry().height()) / 2);
    }

    // These sizes are read after adjustSize, from the play area and the first card control.
    g.ihauteurtable = static_cast<i16>(zone->height());
    g.ilargeurtable = static_cast<i16>(zone->width());
    g.ihauteurcarte = static_cast<i16>(CARTEM(1)->height());
    g.ilargeurcarte = static_cast<i16>(CARTEM(1)->width());
    BordsNormaux();

    g.idonneur = 1;
    FixeGeometrie(g, 4);

    EffOK();
    // Efface_Resultats runs once the table is measured; it zeroes the scores and resets the sheet.
    Efface_Resultats();

    g.rng.Seed(141);
    MMControl1->SetShareable(false);
    repaint();
}

void frmT::mnuFin_Click()
{
    close();
}

void frmT::closeEvent(QCloseEvent* e)
{
    // Closing in the middle of a step waits for its end.
    if (etapes_ > 0) {
        // The close is refused now and retried through Differe; the retry closes only if the
        // window is still shown.
        e->ignore();
        Differe([this] {
            if (isVisible()) close();
        });
        return;
    }
    // The question is asked only once a phase above zero is set, and a No keeps the window open.
    if (g.iphase > 0) {
        Reponse r;
        {
            // The deal stays where it is while the question is open.
            Etape etape(*this);
            r = g.ui->MessageBox("Voulez-vous quitter le jeu de Tarot ?", "Belvorix", Icone::Aucune, Boutons::OuiNon,
                                 0);
        }
        if (r == Reponse::Non) {
            e->ignore();
            return;
        }
    }
    e->accept();
    // The flow timer is stopped so no further tick fires once the window is closing.
    Timer1->stop();
    // What was kept for the end of a step has no table left to act on.
    differes_.clear();
    // The program ends with its window (the last one the application counts).
    aide->hide();
}

// ---------------------------------------------------------------------------
// Flow timer and input

void frmT::Timer1_Timer()
{
    // The timer is stopped first so ticks do not pile up while the step works; whatever needs the
    // next tick starts the timer again.
    Timer1->stop();
    // A tick that falls inside a step (a box, a sound or a wait that lets
    // events through) comes again later; the step may cancel it.
    if (etapes_ > 0) {
        Timer1->start();
        return;
    }
    // The Etape marks a step for its whole scope: other handlers defer, and later ticks wait.
    Etape etape(*this);
    switch (g.iphase) {
    // Bidding passes the chosen bid and play passes the chosen card; the discard, the handful
    // choice and the start of play pass 0 and 1.
    case PhaseEncheres: Deroule(0, g.ienchere); break;
    case PhaseJeu: Deroule(g.icartchoisie, 0); break;
    case PhaseEcart:
    case PhasePoigneeChoix:
    case PhaseDebutJeu: Deroule(0, 1); break;
    case PhaseDemarrage:
        // The phase moves on before the animation and the welcome screen, so ActiveMenu sees the
        // new phase. The start-up questions come only when messages are not masked.
        g.iphase = PhaseNombreJoueurs;
        AnimDebut();
        AfficheAccueil();
        ActiveMenu();
        if (g.imasquemessages == 0) QuestionsAccueil(g);
        break;
    case PhaseNombreJoueurs: {
        g.iphase = PhaseAttente;
        ActiveMenu();
        // The cloth's name depends on the player count: with four players, the trimmed sttapis4 is
        // read from Ambiance/Tapis4/ under the data folder.
        const std::string* nom = g.njoueurs == 3 ? &g.sttapis3 : g.njoueurs == 4 ? &g.sttapis4 : &g.sttapis5;
        const QString chemin = Chemin(g.strepdonnees, "Ambiance/Tapis" + std::to_string(g.njoueurs) + "/" + Trim(*nom));
        // A cloth that cannot be read leaves the built-in table picture.
        const QImage tapis = ChargeFichier(chemin);
        if (!tapis.isNull()) Tapis = tapis;
        AfficheTapis();
        AfficheTable();
        break;
    }
    default: break;
    }
}

void frmT::ActiveMenu()
{
    // Every item depends only on the phase. In PhaseAttente, Scores and Enregistrer are off while
    // Charger, Forcer la donne and Tactique are on. On the welcome screen only Quitter and Plein
    // écran stay on.
    const int p = g.iphase;
    const bool accueil = p == PhaseNombreJoueurs;
    const bool attente = p == PhaseAttente;
    const bool entreDonnes = p == PhaseAttente || p == PhaseFinDonne || p == PhasePlisMontres;
    mnuGo->setEnabled(!accueil);
    mnuJeuArreter->setEnabled(!accueil);
    mnuScore->setEnabled(!accueil && !attente);
    mnuStatistiques->setEnabled(!accueil);
    mnuEnregistrer->setEnabled(!accueil && !attente);
    mnuCharger->setEnabled(entreDonnes);
    mnuBuilder->setEnabled(entreDonnes);
    mnuFin->setEnabled(true);
    mnuTapis->setEnabled(!accueil);
    mnuDos->setEnabled(!accueil);
    mnuAnimation->setEnabled(!accueil);
    mnuTactique->setEnabled(entreDonnes);
    mnuPleinEcran->setEnabled(true);

    // Sets the help page F1 opens; a phase not listed keeps the page set before.
    switch (p) {
    case PhaseNombreJoueurs:
    case PhaseAttente: HelpContextID = 10; break;
    case PhaseDonne: HelpContextID = 3910; break;
    case PhaseEncheres: HelpContextID = 3920; break;
    case PhaseChienMontre: HelpContextID = 3930; break;
    case PhaseEcart: HelpContextID = 3940; break;
    case PhaseJeu:
    case PhaseDebutJeu: HelpContextID = 3950; break;
    case PhaseFinDonne:
    case PhasePlisMontres: HelpContextID = 3980; break;
    case PhasePoigneeChoix: HelpContextID = 3960; break;
    case PhasePoigneeMontree: HelpContextID = 3970; break;
    case PhaseChoixRoi:
    case PhaseRoiAppele: HelpContextID = 3935; break;
    default: break;
    }

    // A phase not listed keeps Fond's previous tooltip.
    switch (p) {
    case PhaseNombreJoueurs:
        Fond->setToolTip(QStringLiteral("Choisissez le nombre de joueurs 3,4 ou 5 tapez sur F1 pour afficher l'aide"));
        break;
    case PhaseAttente:
    case PhaseDonne:
        Fond->setToolTip(QStringLiteral("Tapez sur F2 pour lancer le jeu ou sur F1 pour afficher l'aide"));
        break;
    case PhaseEncheres:
    case PhaseEcart:
    case PhaseJeu:
    case PhasePoigneeChoix:
    case PhaseDebutJeu:
    case PhaseChoixRoi: Fond->setToolTip(QStringLiteral("Cliquez moi pour un conseil")); break;
    case PhaseChienMontre: Fond->setToolTip(QStringLiteral("Voici le chien !")); break;
    case PhaseFinDonne: Fond->setToolTip(QStringLiteral("Voici les résultats !")); break;
    case PhasePlisMontres: Fond->setToolTip(QStringLiteral("Voici les plis !")); break;
    case PhasePoigneeMontree: Fond->setToolTip(QStringLiteral("Voici la poignée")); break;
    default: break;
    }
}

QString frmT::ToolTipFond() const
{
    // Returns the hint currently shown for the table background.
    return Fond->toolTip();
}

void frmT::NBJOUEUR_Click(i16 Index)
{
    // The click counts only on the welcome screen, and only for 3, 4 or 5 players.
    if (g.iphase != PhaseNombreJoueurs) return;
    if (Index < 3 || Index > 5) return;
    FixeGeometrie(g, Index);
    Moteur();
    for (int n = 3; n <= 5; ++n) NBJOUEUR(n)->hide();
    // Restarting the timer makes the next tick take the PhaseNombreJoueurs branch, which loads the
    // cloth for the chosen count.
    Timer1->start();
}

void frmT::mnuJeuArreter_Click()
{
    // The interruption flag is set to -1 before anything else, even when the rest of the call is
    // deferred.
    g.iinterruption = -1;
    if (Differe([this] { mnuJeuArreter_Click(); })) return;
    // Kept during a step, it may come when the screen is already there.
    if (g.iphase == PhaseNombreJoueurs) return;
    // The step is held while pending events are let through, the timer is stopped and the table
    // goes back to the welcome screen.
    Etape etape(*this);
    AttenteEvenements(g, 1.0f);
    Timer1->stop();
    g.iphase = PhaseNombreJoueurs;
    RemetDosVignettes();
    Efface_Tout();
    AfficheAccueil();
    ActiveMenu();
}

void frmT::Form_Click()
{
    g.iinterruption = -1;
}

void frmT::Form_MouseDown(Qt::MouseButton bouton)
{
    // Only the right button does anything.
    if (bouton != Qt::RightButton) return;
    g.iinterruption = -1;
    if (Differe([this, bouton] { Form_MouseDown(bouton); })) return;
    // The last trick is shown only during play and after the first trick, when there is one to
    // show.
    if (g.iphase != PhaseJeu || g.ipli <= 1) return;
    Etape etape(*this);
    AfficheDernierPli();
}

void frmT::NOM_JOUEUR_Click(i16)
{
    g.iinterruption = -1;
}

void frmT::StatusBar1_PanelClick()
{
    g.iinterruption = -1;
    if (Differe([this] { StatusBar1_PanelClick(); })) return;
    // A complete trick waiting for OK has nobody to play.
    if (g.iphase != PhaseJeu || g.iposition > g.njoueurs || Moteur() == nullptr) return;
    Etape etape(*this);
    // iretente is 1 only for the duration of this ChoixCarte call.
    g.iretente = 1;
    ChoixCarte();
    g.iretente = 0;
}

void frmT::Form_KeyDown(int touche)
{
    g.iinterruption = -1;
    // Every key resets the interruption flag, but only Escape acts: it minimises the window now,
    // or at the end of the current step.
    if (touche != Qt::Key_Escape) return;
    if (Differe([this] { showMinimized(); })) return;
    showMinimized();
}

bool frmT::eventFilter(QObject* objet, QEvent* e)
{
    // Returning false lets the panel still receive its press.
    if ((objet == panneau1_ || objet == panneau2_) && e->type() == QEvent::MouseButtonPress) {
        StatusBar1_PanelClick();
        return false;
    }
    if (e->type() != QEvent::KeyPress) return false;
    auto* w = qobject_cast<QWidget*>(objet);
    // Keys count only for widgets inside this window, and only when no modal box or popup menu is
    // active. Typing in a dialog or a menu is therefore left alone.
    if (w == nullptr || w->window() != this || QApplication::activeModalWidget() != nullptr) return false;
    if (QApplication::activePopupWidget() != nullptr) return false;
    const int touche = static_cast<QKeyEvent*>(e)->key();
    // F1 opens help at the current phase's page and is consumed.
    if (touche == Qt::Key_F1) {
        aide->Ouvre(HelpContextID);
        return true;
    }
    Form_KeyDown(touche);
    // Escape is consumed after Form_KeyDown, and any other key goes on to its widget.
    return touche == Qt::Key_Escape;
}

// ---------------------------------------------------------------------------
// Options menus

void frmT::Coche(QAction* a, bool oui)
{
    // A null item is skipped.
    if (a != nullptr) a->setChecked(oui);
}

void frmT::MAJ_cfg()
{
    MAJTxtS();
    ChargePhotos();

    // A stored value that names no item leaves its menu unchecked.
    if (g.iniveau >= 1 && g.iniveau <= 4) Coche(mnuNiveau1[static_cast<std::size_t>(g.iniveau)], true);
    // Audace and agressivité run from -1 to 1 and map to items 0 to 2.
    if (g.iaudace >= -1 && g.iaudace <= 1) Coche(mnuAudace1[static_cast<std::size_t>(g.iaudace + 1)], true);
    if (g.iagressivite >= -1 && g.iagressivite <= 1)
        Coche(mnuAgressivite1[static_cast<std::size_t>(g.iagressivite + 1)], true);

    // All 78 back controls from 1 up take the picture of the configured back; DOSM(0) is left as
    // it is.
    const QImage dos = Ressource(301 + 4 * g.idos);
    for (int k = 1; k <= 78; ++k) DOSM(k)->SetPicture(dos);

    // The delay is rounded to the nearest second, and 0 is the click-on-OK item.
    const long delai = std::lround(g.delaipli);
    if (delai >= 0 && delai <= 3) Coche(mnuDelai1[static_cast<std::size_t>(delai)], true);
    Coche(mnuAnimJeu, g.ianimjeu > 0);
    // 50 and 100 pick Lent and Moyen; any other value is forced to 150 and checks Rapide.
    if (g.ivitesseanim == 50) {
        Coche(mnuVitesse1[0], true);
    } else if (g.ivitesseanim == 100) {
        Coche(mnuVitesse1[1], true);
    } else {
        Coche(mnuVitesse1[2], true);
        g.ivitesseanim = 150;
    }
    // This reverses mnuTivrak1_Click's 3 × Index + 2: 2, 5 and 8 give items 0, 1 and 2. A 4 rounds
    // down to 0, and values below 2 give no item.
    const int tivrak = static_cast<int>(std::floor((g.ivitesseassist - 2) / 3.0));
    if (tivrak >= 0 && tivrak <= 2) Coche(mnuTivrak1[static_cast<std::size_t>(tivrak)], true);

    setWindowTitle(QStringLiteral("Belvorix "));
}

void frmT::mnuNiveau1_Click(int Index)
{
    // Only the chosen level stays checked, and each of these menu handlers ends by writing the
    // configuration.
    for (int i = 1; i <= 4; ++i) Coche(mnuNiveau1[static_cast<std::size_t>(i)], i == Index);
    g.iniveau = static_cast<i16>(Index);
    // Levels 1 and 2 set options 1 to 4 to 0, and levels 3 and 4 set them to 2. Only level 4 sets
    // option 5 to 2.
    const i16 s = Index >= 3 ? 2 : 0;
    g.ioption1 = g.ioption2 = g.ioption3 = g.ioption4 = s;
    g.ioption5 = Index == 4 ? 2 : 0;
    EcritConfig(g);
}

void frmT::mnuAudace1_Click(int Index)
{
    for (int i = 0; i <= 2; ++i) Coche(mnuAudace1[static_cast<std::size_t>(i)], i == Index);
    // Items 0, 1 and 2 are stored as -1, 0 and 1.
    g.iaudace = static_cast<i16>(Index - 1);
    EcritConfig(g);
}

void frmT::mnuAgressivite1_Click(int Index)
{
    for (int i = 0; i <= 2; ++i) Coche(mnuAgressivite1[static_cast<std::size_t>(i)], i == Index);
    g.iagressivite = static_cast<i16>(Index - 1);
    EcritConfig(g);
}

void frmT::mnuDelai1_Click(int Index)
{
    for (int i = 0; i <= 3; ++i) Coche(mnuDelai1[static_cast<std::size_t>(i)], i == Index);
    // The item index is the delay in seconds.
    g.delaipli = static_cast<float>(Index);
    EcritConfig(g);
}

void frmT::mnuVitesse1_Click(int Index)
{
    for (int i = 0; i <= 2; ++i) Coche(mnuVitesse1[static_cast<std::size_t>(i)], i == Index);
    // Items 0, 1 and 2 give 50, 100 and 150.
    g.ivitesseanim = static_cast<i16>(50 * Index + 50);
    EcritConfig(g);
}

void frmT::mnuTivrak1_Click(int Index)
{
    for (int i = 0; i <= 2; ++i) Coche(mnuTivrak1[static_cast<std::size_t>(i)], i == Index);
    // Items 0, 1 and 2 give 2, 5 and 8.
    g.ivitesseassist = static_cast<i16>(3 * Index + 2);
    EcritConfig(g);
}

void frmT::mnuAnimJeu_Click()
{
    // The mark still shows the state from before the click, because the menu's lambda restores it.
    // Checked turns animation off (0), and unchecked turns it on (2).
    const bool coche = mnuAnimJeu->isChecked();
    Coche(mnuAnimJeu, !coche);
    g.ianimjeu = coche ? 0 : 2;
    EcritConfig(g);
}

void frmT::mnuPleinEcran_Click()
{
    // Nothing happens while the window is minimised.
    if (isMinimized()) return;
    if (isMaximized()) {
        showNormal();
    } else {
        // The play area's fixed size is lifted first, or the area could not grow with the
        // maximised window.
        zone->setMinimumSize(kLargeurJeu, kHauteurJeu);
        zone->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        showMaximized();
    }
}

void frmT::mnuAideAide_Click()
{
    aide->Ouvre(HelpContextID);
}

void frmT::changeEvent(QEvent* e)
{
    QMainWindow::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange) return;
    // When maximised, the play area may grow from its normal size; back to normal, it is pinned to
    // that size again. Minimising changes nothing.
    if (isMaximized()) {
        zone->setMinimumSize(kLargeurJeu, kHauteurJeu);
        zone->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else if (!isMinimized()) {
        zone->setFixedSize(kLargeurJeu, kHauteurJeu);
    }
    // The layout runs from the event loop, after the state change has been handled.
    QTimer::singleShot(0, this, [this] { RedimensionnementFenetre(); });
}

void frmT::RedimensionnementFenetre()
{
    const Qt::WindowStates etat = windowState();
    // A window system may give the maximised window its size after the state
    // change: lay the table out again for the size it ends up with.
    if ((etat & Qt::WindowMaximized) && mnuPleinEcran->isChecked() && zone->size() != tailleEntree_) {
        // The table is laid out as normal first, then for the current state.
        Form_Resize(Qt::WindowNoState);
        Form_Resize(etat);
        return;
    }
    Form_Resize(etat);
}

// ---------------------------------------------------------------------------
// What the core calls

Reponse frmT::MessageBox(const std::string& texte, const std::string& titre, Icone icone, Boutons boutons, int aideId)
{
    // The box's help button opens the help window at the id it is given.
    Boite boite(this, Q(texte), Q(titre), icone, boutons, aideId, [this](int id) { aide->Ouvre(id); });
    boite.exec();
    return boite.Resultat();
}

std::string frmT::InputBox(const std::string& invite, const std::string& titre, const std::string& defaut)
{
    // Shows a modal input box and returns its text as a std::string.
    return BoiteSaisie(this, Q(invite), Q(titre), Q(defaut)).toStdString();
}

void frmT::MAJP(const std::string& st)
{
    // Does nothing while the status panel does not exist.
    if (panneau1_ != nullptr) panneau1_->setText(Q(st));
}

void frmT::MAJPP(const std::string& st)
{
    // Appends to the status text instead of replacing it.
    panneau1_->setText(panneau1_->text() + Q(st));
}

QString frmT::StatusText() const
{
    return panneau1_->text();
}

void frmT::PLAY_RES()
{
    sons_.PLAY_RES();
}

void frmT::TraiteEvenements(Evenements quels)
{
    // Tous lets clicks and keys through; any other choice processes only non-input events, so user
    // input waits.
    if (quels == Evenements::Tous)
        QCoreApplication::processEvents();
    else
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Waits call this in a loop: keep the processor idle between two looks.
    QThread::msleep(1);
}

// ---------------------------------------------------------------------------
// Status line and score sheet

void frmT::MAJTxtS()
{
    // The header takes 4 + 4 × 9 = 40 characters: the N° prefix in 4, then four names
    // right-aligned in 8, each followed by a space. mid(40) drops that many characters from the
    // front of the kept sheet before this header is put back.
    QString entete = QStringLiteral(" N° ");
    for (int s = 1; s <= 4; ++s) entete += ADroite(Q(g.tnomjoueur(s)), 8) + QLatin1Char(' ');
    txtS_ = entete + txtS_.mid(40);
    // The box shows the sheet without its CRs, while txtS_ keeps them.
    TxtS->setPlainText(QString(txtS_).remove(QLatin1Char('\r')));
    QTextCursor curseur = TxtS->textCursor();
    // characterCount includes the closing paragraph separator, so minus one is the end of the
    // text, capped at 10000.
    curseur.setPosition(std::min(10000, static_cast<int>(TxtS->document()->characterCount()) - 1));
    TxtS->setTextCursor(curseur);
}

void frmT::Efface_Resultats()
{
    // All five seats are cleared whatever the player count.
    for (int s = 1; s <= 5; ++s) {
        g.tscore(s) = 0;
        LblScore(s)->hide();
    }
    g.nbparties = 0;
    g.nbdonnes = 0;
    // The sheet restarts as a header of the current players' names only; outside 3 to 5 players it
    // is left as it was.
    if (g.njoueurs >= 3 && g.njoueurs <= 5) {
        QString entete = QStringLiteral(" N° ");
        for (int s = 1; s <= g.njoueurs; ++s) entete += ADroite(Q(g.tnomjoueur(s)), 8) + QLatin1Char(' ');
        txtS_ = entete;
        TxtS->setPlainText(txtS_);
    }
}

void frmT::MAJSCORE(const std::string& st)
{
    if (g.njoueurs >= 3 && g.njoueurs <= 5) {
        // Each line starts with CR LF, then the deal number right-aligned in 3 plus a space, 4
        // characters like the N° prefix. Each score then takes 2 + 6 + 1 = 9 characters, the width
        // of a header name, so the columns line up.
        QString ligne = QStringLiteral("\r\n") + ADroite(QString::number(g.nbparties), 3) + QLatin1Char(' ');
        for (int s = 1; s <= g.njoueurs; ++s)
            ligne += QStringLiteral("  ") + ADroite(QString::number(g.tscore(s)), 6) + QLatin1Char(' ');
        txtS_ += ligne + Q(st);
        TxtS->setPlainText(QString(txtS_).remove(QLatin1Char('\r')));
    }
    // Only the first two score buttons are enabled here; the other two keep their state.
    SCOREOK(0)->setEnabled(true);
    SCOREOK(1)->setEnabled(true);
    AfficheSCOREOK();
    AfficheScore();
}

void frmT::AfficheScore()
{
    for (int s = 1; s <= g.njoueurs; ++s) {
        Etiquette* l = LblScore(s);
        l->hide();
        l->SetCaption(Q(Str(g.tscore(s))));
        const Etiquette* nom = NOM_JOUEUR(s);
        // Each score label is centred under its player's name, just below it.
        const int x = nom->x() + nom->width() / 2 - l->width() / 2;
        const int y = nom->y() + nom->height();
        l->move(x, y);
        l->show();
        l->repaint();
    }
}

void frmT::AfficheSCOREOK()
{
    const double f[4] = {0.2, 0.4, 0.6, 0.8};
    for (int k = 0; k <= 3; ++k) {
        BoutonImage* b = SCOREOK(k);
        // The four buttons are centred at 20, 40, 60 and 80 % of the table width, 5 pixels above
        // its bottom. Example: a table at 0 that is 800 wide and a 100-wide button give 160 − 50 =
        // 110.
        const double x = g.ixgauche + g.ilargeurtable * f[k] - b->width() / 2.0;
        const double y = g.iybas - b->height() - 5.0;
        b->move(qRound(x), qRound(y));
    }
    for (int k = 0; k <= 3; ++k) {
        SCOREOK(k)->show();
        AuPremierPlan(SCOREOK(k));
    }
}

QString frmT::Chemin(const std::string& dossier, const std::string& relatif) const
{
    // The parts are joined with a forward slash, which Qt accepts as a separator on every
    // platform.
    return Q(dossier) + QLatin1Char('/') + Q(relatif);
}

} // namespace belvorix
