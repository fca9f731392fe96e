// The card table: the game's main window. It owns the one game state, draws
// the table, plays the sounds, runs the flow timer and gives the core its
// boxes and status line.
#pragma once

#include <QImage>
#include <QMainWindow>

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engines/moteurs.h"
#include "state/game_state.h"
#include "table/controls.h"
#include "table/folder_list.h"
#include "table/multimedia.h"
#include "table/sounds.h"

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QStatusBar;
class QTimer;

namespace belvorix {

class FenetreAide;

// The data folder and the program folder of a run: the program folder is the
// executable's; the data folder is the same when the executable is named
// exactly "Belvorin", otherwise the current folder at start-up.
void DossiersDemarrage(const QString& cheminExecutable, const QString& dossierCourant, std::string& strepdonnees,
                       std::string& strepprogramme);

class frmT : public QMainWindow, public WindowServices {
    Q_OBJECT
public:
    struct Options {
        std::unique_ptr<Multimedia> son;  // null: SDL
        QString cheminExecutable;         // empty: the running program
        QString dossierCourant;           // empty: the current folder
    };

    explicit frmT(Options options = {});
    ~frmT() override;

    GameState g;

    // ---- What the core calls ----
    Reponse MessageBox(const std::string& texte, const std::string& titre, Icone icone, Boutons boutons,
                       int aide) override;
    std::string InputBox(const std::string& invite, const std::string& titre, const std::string& defaut) override;
    void MAJP(const std::string& st) override;
    void MAJSCORE(const std::string& st) override;
    void PLAY_RES() override;
    void TraiteEvenements(Evenements quels) override;

    // ---- Start-up and shut-down ----
    void Init();
    void mnuFin_Click();

    // ---- Flow timer and input ----
    void Timer1_Timer();
    void ActiveMenu();
    void NBJOUEUR_Click(i16 Index);
    void mnuJeuArreter_Click();
    void Form_Click();
    void Form_MouseDown(Qt::MouseButton bouton);
    void NOM_JOUEUR_Click(i16 Index);
    void StatusBar1_PanelClick();
    void Form_KeyDown(int touche);
    int HelpContextID = 0;
    QString ToolTipFond() const;

    // ---- Options menus ----
    void MAJ_cfg();
    void mnuNiveau1_Click(int Index);
    void mnuAudace1_Click(int Index);
    void mnuAgressivite1_Click(int Index);
    void mnuDelai1_Click(int Index);
    void mnuVitesse1_Click(int Index);
    void mnuTivrak1_Click(int Index);
    void mnuAnimJeu_Click();
    void mnuPleinEcran_Click();
    void mnuAideAide_Click();

    // ---- Table drawing base ----
    void Transfo(i16& ix, i16& iy) const;
    void AfficheTapis();
    void ChargeImages();
    void ChargeFonds();
    void AffichePiles();
    void Colle_Image(QImage& img1, i16 ix, i16 iy) const;
    // Lays the table out for the window state given, the play area having
    // its new size already.
    void Form_Resize(Qt::WindowStates etat);

    // ---- Clearing the table ----
    void EffOK();
    void Efface_Rois();
    void Efface_Preneur();
    void Efface_Appele();
    void Efface_Photo();
    void Efface_Table();
    void Efface_Tout();

    // ---- Seats and characters ----
    void AffichePhoto(i16 i, i16 ini);
    void AfficheVoyant(i16 seat, i16 kind);
    void ChargePhotos();
    void imgPHOTO_DblClick(i16 Index);
    void ImgVoyantE_DblClick(i16 Index);
    void NOM_JOUEUR_DblClick(i16 Index);

    // ---- Sounds ----
    void PLAY(const std::string& st, i16 ifin, i16 iloc) { sons_.PLAY(st, ifin, iloc); }
    void PLAY_ANNONCE(i16 njo, i16 icont) { sons_.PLAY_ANNONCE(njo, icont); }
    void PLAY_CARTE(i16 p, i16 ik) { sons_.PLAY_CARTE(p, ik); }
    void PLAY_ROI(i16 ir) { sons_.PLAY_ROI(ir); }

    // ---- Opening and first screens ----
    void AnimDebut();
    void AfficheAccueil();
    void AfficheTable();

    // ---- Status line and score sheet ----
    void MAJPP(const std::string& st);
    void MAJTxtS();
    void Efface_Resultats();
    void AfficheScore();
    void AfficheSCOREOK();
    QString StatusText() const;
    const QString& TexteTxtS() const { return txtS_; }

    // ---- Controls ----
    ZoneJeu* zone = nullptr;  // the play area: the window's client
    Controles<ImageControl, 1, 78> CARTEM;
    Controles<ImageControl, 0, 78> DOSM;
    Controles<ImageControl, 1, 4> ROI;
    Controles<ImageControl, 1, 5> PLIJ;
    Controles<ImageControl, 1, 5> imgPHOTO;  // none for seat 3
    Controles<ImageControl, 1, 5> ImgAnnonce;
    Controles<ImageControl, 1, 5> ImgVoyantE;
    Controles<ImageControl, 3, 5> NBJOUEUR;
    ImageControl* ImgVoyant = nullptr;
    ImageControl* ImgPreneur = nullptr;
    ImageControl* ImgAppele = nullptr;
    ImageControl* Fond = nullptr;
    Controles<Etiquette, 1, 5> NOM_JOUEUR;
    Controles<Etiquette, 1, 5> LblScore;
    Controles<BoutonImage, 0, 4> CONTRAT;
    BoutonImage* OK = nullptr;
    Controles<BoutonImage, 0, 3> SCOREOK;
    QPlainTextEdit* TxtS = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QTimer* Timer1 = nullptr;
    ListeDossiers DirListJoueur;
    FenetreAide* aide = nullptr;

    // Hidden pictures.
    QImage Tapis, Pictempo1, Pictempo2, Imgblack;
    QImage ImgJaune, ImgRouge, ImgVert;
    QImage ImgNOLT, Imgnolttarot, ImgQuorv, Imgnoltb, Imgnolttarotb, ImgQuorvB;
    std::array<QImage, 13> ImgContrat;  // 1..12
    std::array<QImage, 9> ImgDroite, ImgDroiteR, ImgGauche, ImgGaucheR;     // 1..8
    std::array<QImage, 5> ImgDescend, ImgDescendR, ImgPousse, ImgPousseR;   // 1..4
    std::array<QImage, 3> ImgStopDroite, ImgStopDroiteR, ImgStopGauche, ImgStopGaucheR;  // 1..2

    // ---- Menus ----
    QAction *mnuGo, *mnuJeuArreter, *mnuScore, *mnuStatistiques, *mnuEnregistrer, *mnuCharger, *mnuFin;
    QMenu *mnuBuilder, *mnuAnimation, *mnuTactique;
    std::array<QAction*, 5> mnuBuilderAuto{};  // 1..4
    QAction *mnuTapis, *mnuDos, *mnuAnimJeu, *mnuPleinEcran, *mnuAideAide, *mnuApropos;
    std::array<QAction*, 5> mnuNiveau1{};       // 1..4
    std::array<QAction*, 3> mnuAudace1{}, mnuAgressivite1{}, mnuVitesse1{}, mnuTivrak1{};
    std::array<QAction*, 4> mnuDelai1{};

    // Built-in sizes of the play area in the normal window.
    static constexpr int kLargeurJeu = 794;
    static constexpr int kHauteurJeu = 540;

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void Form_Load();
    void CreeControles();
    void CreeMenus();
    void ChangePersonnage(i16 Index, bool avecPhoto);
    void ChargePhotoSiege(i16 siege);
    void AuPremierPlan(QWidget* w);
    void FondDerriere();
    void DeplaceControles(int dx, int dy);
    // The play area's edges and centre as in the normal window: the whole zone.
    void BordsNormaux();
    void RedimensionnementFenetre();
    void Coche(QAction* a, bool oui);
    QString Chemin(const std::string& dossier, const std::string& relatif) const;

    std::unique_ptr<Multimedia> MMControl1;
    Sons sons_;
    QLabel* panneau1_ = nullptr;
    QLabel* panneau2_ = nullptr;
    QTimer* horloge_ = nullptr;
    QString txtS_;
    std::vector<QWidget*> fenetres_;  // controls that stand above images and labels
    QSize tailleEntree_;              // play area size when full screen was entered
    QString cheminExecutable_, dossierCourant_;

    // ---- Game flow ----
    // The step routine and its timer, the user's input on the table, the
    // end-of-deal buttons and the engine of the current player count.
public:
    // One step of the deal in the current phase (icart: a card or a king;
    // Index: a bid, 1 for OK, 0 for a card, an end-of-deal button in phase 6).
    void Deroule(i16 icart, i16 Index);
    // Arms Timer1 when a computer seat acts next, or for the start of play.
    void Horloge();
    // The auction of the hands in tmains starts from the seat after the
    // dealer: after a deal, a replay, a loaded or a forced deal.
    void DebutEncheres();
    void CARTEM_Click(i16 Index);
    void CONTRAT_Click(i16 Index);
    void OK_Click();
    // A king to call (five players, the user as taker): Index is its suit.
    void ROI_Click(i16 Index);
    void SCOREOK_Click(i16 Index);
    void DosM_Click(i16 Index);
    void mnuGo_Click();
    void Fond_MouseDown(Qt::MouseButton bouton);
    void ASSIST();
    void AfficheOK();
    void AffichePlis();
    // The engine of the current player count, made when the count changes;
    // null for a count that has none yet.
    MoteurJeu* Moteur();
    // True while a step of the game runs (a step of Deroule, a display, a
    // sound): clicks, keys and commands that arrive then wait for its end.
    bool EtapeEnCours() const { return etapes_ > 0; }
    // Runs the command now, or when the step in progress is over. True when
    // it was kept for later.
    bool Differe(std::function<void()> commande);

private:
    class Etape;
    void EtapeDonne(bool& encore);
    void EtapeEnchere(i16 Index);
    void EtapeChien();
    void EtapeEcart(i16 icart, i16 Index);
    void EtapeChoixRoi(i16 icart);
    void EtapeRoiAppele(i16 Index);
    void PreparationDebutJeu();
    void EtapeDebutJeu();
    void EtapeCarte(i16 icart, i16 Index);
    void PliSuivant();
    void QuestionPoignee(bool debutJeu);
    void EtapePoigneeChoix(i16 icart, i16 Index);
    void EtapePoigneeMontree();
    void EtapeFinDonne(i16 Index, bool& encore);
    void EtapePlisMontres(i16 Index);
    void ChoixCarte();
    // The count's auction view, hand layout and trick display.
    void AfficheJeuEnchereCompte();
    void AfficheMainsCompte();
    void AffichePliCompte();
    void Sablier();
    void ConnecteJeu();

    std::unique_ptr<MoteurJeu> moteur_;
    int etapes_ = 0;
    std::deque<std::function<void()>> differes_;

    // ---- Display of the deal ----
    // The auction, the dog, the discard and handful screens, the taker's
    // mark, the tricks, the hands in play, the last trick and the thumbnails.
    // The game flow calls them. Besides drawing and sounds, the discard
    // screen fills tmainchien and makes the taker the seat to act, and a
    // shown handful is sorted from the highest trump.
public:
    void AfficheAnnonce(i16 seat, i16 bid);
    void AfficheEnchere();
    void AfficheJeuEnchere3();
    void AfficheJeuEnchere4();
    void AfficheJeuEnchere5();
    void AfficheChien();
    void AfficheEcart();
    void MAJEcart();
    // The first free pixel right of the user's name, score and lamp when
    // `zone` would cover them, 0 when it would not.
    int AGaucheDeLaPlaque(const QRect& zone) const;
    void AfficheChoixPoignee();
    void AffichePoignee();
    void AffichePreneur();
    // Five players: the four kings to call, the one the assistant advises
    // raised; the called king in the middle; the partner's frame and mark.
    void AfficheChoixRoi();
    void AfficheRoiAppele(i16 suit);
    void AfficheAppele();
    void AffichePli3();
    void AffichePli4();
    void AffichePli5();
    void AfficheMains3();
    void AfficheMains4();
    void AfficheMains5();
    void BuildPli(i16 jpli, i16 id);
    void AfficheDernierPli();
    // The mouse pointer back to the arrow, whether the hourglass was set on
    // the window or as the application's override cursor.
    void PointeurDefaut();

private:
    void AfficheJeuEnchere();
    void AfficheMains();
    void AffichePli();
    // Glides an image to (x1, y1), one repaint and one pause per step.
    void Glisse(QWidget* image, int x1, int y1);
    // Lays a card face at (x, y), shown and in front.
    void MontreCarte(int carte, int x, int y);
    // Five players, when the called king has just been laid: the partner is
    // shown and the piles gather by camp. Running it again changes nothing.
    void RevelePartenaire();
    // ---- end of the display of the deal ----

    // ---- Dialog windows ----
    // The Jeu menu's score sheet (F6) and statistics, the Options menu's card
    // back and table cloth, the About box. Each is modal, and the deal waits
    // while it is open.
public:
    void mnuScore_Click();
    void mnuStatistiques_Click();
    void mnuDos_Click();
    void mnuTapis_Click();
    void mnuApropos_Click();

private:
    void ConnecteDialogues();
    // ---- end of the dialog windows ----
    // ---- Assistant ----
    // The figure walks along the strip at the bottom of the table to the
    // advised bid or cards and back; ASSIST runs the whole advice. It is not
    // a step: clicks made during the walk act at once and stop it.
private:
    bool ConseilEnchere();
    bool ConseilEcart();
    bool ConseilCarte();
    bool ConseilPoignee();
    void OuvreBande();
    // One frame of the figure where it stands; false when the advice stops.
    // A busy frame (the walk back after a handful) handles no input and
    // never stops.
    bool ImageAssist(const QImage& image, const QImage& masque, bool occupee = false);
    bool MarcheGauche(int cible);
    bool MarcheDroite(bool occupee = false);
    bool FaceAuJoueur();
    bool PousseHaut();
    bool PousseBas();
    // Walks to a card of the discard or handful row and pushes it up.
    bool PousseCarte(int carte);
    bool ConseilArrete() const;
    void FinConseil(i16 phase, bool interrompu);

    struct TourConseil {
        i16 phase, joueur, pli, position;
        bool operator==(const TourConseil&) const = default;
    };
    TourConseil TourCourant() const;

    QImage tableAssist_;  // the table under the strip
    int xassist_ = 0;     // the figure's left edge in the strip
    bool assistEnCours_ = false;
    TourConseil tourAssist_{};
    // ---- end of the assistant ----
    // ---- Options, forced and saved deals ----
    // The forced deal and the deal files of the Game menu; the options
    // themselves are handled with the menu bar above.
public:
    // Deals until some hand bids exactly ic with no hand above it, gives that
    // hand to the user and starts the auction; after essaisDonneForcee
    // attempts in vain it says so and leaves the table ready for a deal.
    void Builder(i16 ic);
    void MnuBuilderAuto1_Click();
    void mnuBuilderAuto2_Click();
    void mnuBuilderAuto3_Click();
    void mnuBuilderAuto4_Click();
    void mnuEnregistrer_Click();
    void mnuCharger_Click();
    // The rarest contract of four players, garde contre, comes about once in
    // 2000 deals, once in 6000 with the most cautious settings: 50000 deals
    // miss it less than once in 2000 searches, and take well under a second
    // when no hand can bid what was asked. With three players it comes once
    // in 100 to 300 deals, with five players once in 15 to 90, so the same
    // bound never misses it.
    static constexpr int kEssaisDonneForcee = 50000;
    int essaisDonneForcee = kEssaisDonneForcee;

private:
    void ConnecteDonnes();
    // The forced deal asked from the menu: between deals only, once the
    // step in progress is over.
    void DonneForcee(i16 ic);
    // The file chosen in the save or open dialog of the current player
    // count; empty when the dialog was cancelled.
    QString ChoixFichierDonne(bool enregistrer);
    // The thumbnails of the grid of all tricks are card backs again: they
    // fly as trick bundles in the next deal.
    void RemetDosVignettes();
    // ---- end of options, forced and saved deals ----
};

} // namespace belvorix
