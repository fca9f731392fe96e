// Drawing the table: the play area and its pictures, full screen, the piles,
// clearing, the seats and characters, and the first screens.
#include <QAction>
#include <QPainter>
#include <QPlainTextEdit>

#include <algorithm>
#include <iterator>

#include <cmath>

#include "state/cards.h"
#include "state/settings.h"
#include "state/waits.h"
#include "table/frm_t.h"
#include "table/frm_t_etape.h"
#include "table/pictures.h"

namespace belvorix {

namespace {

// QString::fromStdString reads the bytes as UTF-8, so names and paths built from the shared state
// keep their accented letters.
QString Q(const std::string& s)
{
    return QString::fromStdString(s);
}

// A point in the carpet picture's own coordinates; Transfo turns it into a position on the play
// area before any control is moved there.
struct Point {
    i16 x, y;
};

// Design points by player count (index 0: 3 players) and seat 1..5; (0, 0)
// for a seat outside the count.
constexpr Point kPhotos[3][6] = {
    {{0, 0}, {726, 58}, {39, 58}, {0, 0}, {0, 0}, {0, 0}},
    {{0, 0}, {515, 57}, {39, 157}, {0, 0}, {726, 211}, {0, 0}},
    {{0, 0}, {157, 57}, {39, 234}, {0, 0}, {726, 234}, {602, 57}},
};
// Unlike kPhotos, seat 3 has a point in every row, because the user's seat gets an indicator even
// though its photo is never placed or shown.
constexpr Point kVoyants[3][6] = {
    {{0, 0}, {724, 187}, {109, 187}, {109, 471}, {0, 0}, {0, 0}},
    {{0, 0}, {583, 182}, {109, 283}, {109, 471}, {727, 339}, {0, 0}},
    {{0, 0}, {226, 182}, {107, 359}, {109, 471}, {726, 359}, {602, 182}},
};
// Seat 3 has no photo to sit under, so its name gets its own fixed design point.
constexpr Point kNomUtilisateur{41, 485};

// Row njoueurs − 3 picks the table for the player count. Any count or seat out of range gives (0,
// 0), the same value a seat outside the count finds in the tables. Example: 4 players, seat 5 in
// kPhotos gives row 1, entry 5, which is (726, 211).
Point Place(const Point (&table)[3][6], int njoueurs, int siege)
{
    if (njoueurs < 3 || njoueurs > 5 || siege < 1 || siege > 5) return {0, 0};
    return table[njoueurs - 3][siege];
}

// One pile: its seat, its slice (2 horizontal, 3 and 4 vertical, as in
// 300 + slice + 4 × back) and its design point.
struct Pile {
    int siege, tranche;
    Point p;
};
// Seat 3, the user's pile, is last in each list and always uses the horizontal slice 2. Example:
// with back 1, slice 2 loads resource 300 + 2 + 4 = 306.
constexpr Pile kPiles3[] = {{1, 4, {684, 68}}, {2, 3, {136, 68}}, {3, 2, {58, 528}}};
constexpr Pile kPiles4[] = {{1, 3, {611, 74}}, {2, 3, {135, 165}}, {4, 4, {684, 220}}, {3, 2, {58, 528}}};
constexpr Pile kPiles5[] = {{1, 4, {117, 74}}, {2, 3, {135, 245}}, {4, 4, {684, 245}}, {5, 3, {699, 74}}, {3, 2, {58, 528}}};

// Each value is rounded to the nearest integer, halves away from zero, so a scaled logo rectangle
// does not drift by always truncating.
QRect Arrondi(double x, double y, double w, double h)
{
    return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), static_cast<int>(std::lround(w)),
            static_cast<int>(std::lround(h))};
}

} // namespace

// ---------------------------------------------------------------------------
// Table drawing base

void frmT::Transfo(i16& ix, i16& iy) const
{
    // Moves the carpet's centre onto the table's centre, then adds the table's offset inside the
    // play area and a fixed (+4, −10). Example: with the carpet the same size as the table and
    // ixgauche and iyhaut at 0, the design point (58, 528) becomes (62, 518).
    const int W = Tapis.width();
    const int H = Tapis.height();
    ix = static_cast<i16>(ix + g.ilargeurtable / 2 - W / 2 + g.ixgauche + 4);
    iy = static_cast<i16>(iy + g.ihauteurtable / 2 - H / 2 + g.iyhaut - 10);
}

void frmT::AfficheTapis()
{
    const int W = Tapis.width();
    const int H = Tapis.height();
    const int SW = zone->width();
    const int SH = zone->height();
    // X2 and Y2 carry the opposite signs of Transfo's +4 and −10, so a point Transfo places lands
    // on the same carpet pixel that is drawn here.
    const int X2 = W / 2 - SW / 2 - 4;
    const int Y2 = H / 2 - SH / 2 + 10;
    {
        // The painter lives in its own scope so it is finished before the drawing is turned into
        // the picture.
        QPainter p(&zone->Dessin());
        p.drawImage(-X2, -Y2, Tapis);
    }
    zone->PictureDepuisDessin();

    Fond->hide();
    // The box sits in the table's bottom-right corner, read from ixdroite and iybas, so it follows
    // the table when full screen shifts it.
    Fond->setGeometry(g.ixdroite - 40, g.iybas - 50, 40, 50);
    // The carpet under the box is copied first so the figure is drawn over the carpet and not over
    // an empty picture.
    QImage boite = zone->Picture().copy(Fond->geometry());
    // The resting figure has two frames; a walk interrupted mid-step rests on the second.
    const int frame = g.iimageassist == 1 || g.iimageassist == 2 ? g.iimageassist : 2;
    DessineMasque(boite, QPoint(0, 0), ImgStopGaucheR[static_cast<std::size_t>(frame)],
                  ImgStopGauche[static_cast<std::size_t>(frame)]);
    Fond->SetPicture(boite);
    Fond->show();
    Fond->setEnabled(true);
    // Re-raising puts the box below the other kept windows but above the cards and pictures.
    FondDerriere();
    zone->update();
}

void frmT::ChargeImages()
{
    // The 256-colour palette of the card faces matters only on 256-colour displays.
    for (int i = 1; i <= 12; ++i) ImgContrat[static_cast<std::size_t>(i)] = Ressource(19 + i);
    for (int i = 1; i <= 78; ++i) CARTEM(i)->SetPicture(Ressource(100 + i));
    // Slice 1 of each back's group of four is the full back; AffichePiles takes slices 2 to 4 of
    // the same group.
    const QImage dos = Ressource(301 + 4 * g.idos);
    for (int i = 1; i <= 78; ++i) DOSM(i)->SetPicture(dos);
    // Each ROI button reuses a card face already loaded: cards 14, 28, 42 and 56.
    for (int i = 1; i <= 4; ++i) ROI(i)->SetPicture(CARTEM(14 * i)->Picture());
    for (int i = 0; i <= 4; ++i)
        CONTRAT(i)->SetPictures(Ressource(200 + 3 * i), Ressource(201 + 3 * i), Ressource(202 + 3 * i));
    OK->SetPictures(Ressource(215), Ressource(216), Ressource(217));
    for (int i = 0; i <= 3; ++i) SCOREOK(i)->SetPictures(Ressource(251 + 2 * i), Ressource(252 + 2 * i));

    // Each walking or pushing frame has an R companion loaded ten numbers up; AfficheTapis passes
    // such a pair to DessineMasque.
    for (std::size_t i = 1; i <= 8; ++i) {
        ImgDroite[i] = Ressource(400 + static_cast<int>(i));
        ImgDroiteR[i] = Ressource(410 + static_cast<int>(i));
        ImgGauche[i] = Ressource(440 + static_cast<int>(i));
        ImgGaucheR[i] = Ressource(450 + static_cast<int>(i));
    }
    for (std::size_t i = 1; i <= 4; ++i) {
        ImgDescend[i] = Ressource(420 + static_cast<int>(i));
        ImgDescendR[i] = Ressource(430 + static_cast<int>(i));
        ImgPousse[i] = Ressource(460 + static_cast<int>(i));
        ImgPousseR[i] = Ressource(470 + static_cast<int>(i));
    }
    for (std::size_t i = 1; i <= 2; ++i) {
        ImgStopDroite[i] = Ressource(480 + static_cast<int>(i));
        ImgStopDroiteR[i] = Ressource(482 + static_cast<int>(i));
        ImgStopGauche[i] = Ressource(490 + static_cast<int>(i));
        ImgStopGaucheR[i] = Ressource(492 + static_cast<int>(i));
    }

    ImgVoyant->SetPicture(Ressource(10));
    ImgVoyantE(1)->SetPicture(Ressource(11));
    // Seats 2 to 5 share seat 1's indicator picture.
    for (int i = 2; i <= 5; ++i) ImgVoyantE(i)->SetPicture(ImgVoyantE(1)->Picture());
    ImgPreneur->SetPicture(Ressource(12));
    ImgAppele->SetPicture(Ressource(13));
    ImgJaune = Ressource(500);
    ImgRouge = Ressource(501);
    ImgVert = Ressource(502);
    ImgNOLT = Ressource(601);
    Imgnolttarot = Ressource(602);
    ImgQuorv = Ressource(603);
    Imgnoltb = Ressource(604);
    Imgnolttarotb = Ressource(605);
    ImgQuorvB = Ressource(606);
}

void frmT::ChargeFonds()
{
    Tapis = Ressource(40);
    Imgblack = Ressource(41);
    Fond->SetPicture(Ressource(42));
}

void frmT::AffichePiles()
{
    // Four players is the default list. Any count other than 3, 4 or 5 returns before a pile is
    // drawn.
    const Pile* debut = kPiles4;
    const Pile* fin = kPiles4 + std::size(kPiles4);
    if (g.njoueurs == 3) {
        debut = kPiles3;
        fin = kPiles3 + std::size(kPiles3);
    } else if (g.njoueurs == 5) {
        debut = kPiles5;
        fin = kPiles5 + std::size(kPiles5);
    } else if (g.njoueurs != 4) {
        return;
    }
    for (const Pile* pile = debut; pile != fin; ++pile) {
        Pictempo1 = Ressource(300 + pile->tranche + 4 * g.idos);
        ImageControl* plij = PLIJ(pile->siege);
        // The control is resized to the slice before the picture is set, since a vertical and a
        // horizontal slice differ in size.
        plij->resize(Pictempo1.size());
        plij->SetPicture(Pictempo1);
        i16 x = pile->p.x, y = pile->p.y;
        Transfo(x, y);
        plij->move(x, y);
    }
}

// Each pixel whose RGB is 0, whatever its alpha, takes the play-area pixel at the same spot
// shifted by (ix, iy), so black areas show the carpet behind the picture. Pixels off either image
// are skipped.
void frmT::Colle_Image(QImage& img1, i16 ix, i16 iy) const
{
    const QImage& table = zone->Dessin();
    const int w = img1.width();
    const int h = img1.height();
    for (int x = 0; x <= w; ++x) {
        for (int y = 0; y <= h; ++y) {
            if (!img1.valid(x, y) || (img1.pixel(x, y) & 0xFFFFFFu) != 0) continue;
            if (!table.valid(x + ix, y + iy)) continue;
            img1.setPixel(x, y, table.pixel(x + ix, y + iy));
        }
    }
}

void frmT::DeplaceControles(int dx, int dy)
{
    // Only direct children of the play area are moved; controls inside them move with their
    // parent.
    for (QWidget* w : zone->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) w->move(w->pos() + QPoint(dx, dy));
}

void frmT::BordsNormaux()
{
    // In a window the table fills the play area from (0, 0), so the offsets are zero and the edges
    // are the table's size.
    g.ixcentre = static_cast<i16>(g.ilargeurtable / 2);
    g.iycentre = static_cast<i16>(g.ihauteurtable / 2);
    g.ixgauche = 0;
    g.ixdroite = g.ilargeurtable;
    g.iyhaut = 0;
    g.iybas = g.ihauteurtable;
}

void frmT::Form_Resize(Qt::WindowStates etat)
{
    // Only a change between window and maximised or full screen acts, followed by the full-screen
    // menu check. A resize that keeps the same mode returns before the carpet is redrawn.
    if (etat & Qt::WindowMinimized) return;
    const bool maxi = (etat & (Qt::WindowMaximized | Qt::WindowFullScreen)) != 0;
    const bool coche = mnuPleinEcran->isChecked();
    if (maxi && !coche) {
        mnuPleinEcran->setChecked(true);
        const int c = zone->height();
        const int d = zone->width();
        // Centres the table in the larger area. Example: a 1280 × 1024 area and an 800 × 600 table
        // give iyhaut 212, iybas 812, ixgauche 240, ixdroite 1040, and every control moves by
        // (240, 212).
        g.iyhaut = static_cast<i16>((c - g.ihauteurtable) / 2);
        g.iybas = static_cast<i16>(g.iyhaut + g.ihauteurtable);
        g.iycentre = static_cast<i16>(c / 2);
        g.ixgauche = static_cast<i16>((d - g.ilargeurtable) / 2);
        g.ixdroite = static_cast<i16>(g.ixgauche + g.ilargeurtable);
        g.ixcentre = static_cast<i16>(d / 2);
        DeplaceControles(g.ixgauche, g.iyhaut);
        // The black picture fills the area outside the table before AfficheTapis draws the carpet
        // over its centre.
        zone->SetPicture(Imgblack);
        tailleEntree_ = zone->size();
    } else if (!maxi && coche) {
        mnuPleinEcran->setChecked(false);
        // The shift back is read before BordsNormaux sets the offsets to zero; read afterwards it
        // would be (0, 0) and the controls would stay shifted.
        const int dx = -g.ixgauche;
        const int dy = -g.iyhaut;
        zone->SetPicture(Imgblack);
        BordsNormaux();
        DeplaceControles(dx, dy);
    } else {
        return;
    }
    AfficheTapis();
}

void frmT::AuPremierPlan(QWidget* w)
{
    // A kept window is only raised itself. Any other widget is then covered again by every kept
    // window, in list order.
    w->raise();
    // Buttons, the score sheet and the assistant's box stay above pictures.
    if (std::find(fenetres_.begin(), fenetres_.end(), w) != fenetres_.end()) return;
    for (QWidget* f : fenetres_) f->raise();
}

void frmT::FondDerriere()
{
    // Removing Fond first keeps it in the list once. Inserting it at the front and raising in
    // order leaves it lowest among the kept windows.
    fenetres_.erase(std::remove(fenetres_.begin(), fenetres_.end(), static_cast<QWidget*>(Fond)), fenetres_.end());
    fenetres_.insert(fenetres_.begin(), Fond);
    for (QWidget* f : fenetres_) f->raise();
}

// ---------------------------------------------------------------------------
// Clearing the table

void frmT::EffOK()
{
    OK->hide();
}

void frmT::Efface_Rois()
{
    for (int i = 1; i <= 4; ++i) {
        ROI(i)->hide();
        // Disabling matters as well as hiding: ROI_Click ignores a click kept during a step when
        // the king is no longer enabled.
        ROI(i)->setEnabled(false);
    }
}

void frmT::ChargePhotoSiege(i16 siege)
{
    // The path is the data folder, Joueurs, the trimmed character name, then photo.jpg. If the
    // file gives no image, the current picture stays.
    if (siege < 1 || siege > 5 || imgPHOTO(siege) == nullptr) return;
    const QImage photo = ChargeFichier(Q(g.strepdonnees) + QStringLiteral("/Joueurs/") +
                                       Q(Trim(g.tpersonnage(siege))) + QStringLiteral("/photo.jpg"));
    if (!photo.isNull()) imgPHOTO(siege)->SetPicture(photo);
}

void frmT::Efface_Preneur()
{
    ImgPreneur->hide();
    // Reloading the seat's photo takes off the mark. Setting the seat to 0 makes a second call
    // only hide the picture.
    if (g.imarquepreneur > 0) {
        ChargePhotoSiege(g.imarquepreneur);
        g.imarquepreneur = 0;
    }
}

void frmT::Efface_Appele()
{
    ImgAppele->hide();
    if (g.imarqueappele > 0) {
        ChargePhotoSiege(g.imarqueappele);
        g.imarqueappele = 0;
    }
}

void frmT::Efface_Photo()
{
    // All five seats are cleared whatever the player count. Only the photo is checked for null
    // before use.
    for (int s = 1; s <= 5; ++s) {
        if (imgPHOTO(s) != nullptr) imgPHOTO(s)->hide();
        NOM_JOUEUR(s)->hide();
        PLIJ(s)->hide();
        ImgAnnonce(s)->hide();
        LblScore(s)->hide();
        ImgVoyantE(s)->hide();
    }
    ImgVoyant->hide();
    Efface_Preneur();
    Efface_Appele();
}

void frmT::Efface_Table()
{
    for (int i = 1; i <= 78; ++i) {
        CARTEM(i)->hide();
        DOSM(i)->hide();
    }
    // Unlike Efface_Tout, this keeps photos, names, OK and the score sheet, and hides piles only
    // up to the player count.
    for (int s = 1; s <= g.njoueurs && s <= 5; ++s) PLIJ(s)->hide();
    DOSM(0)->hide();
    for (int i = 0; i <= 4; ++i) CONTRAT(i)->hide();
}

void frmT::Efface_Tout()
{
    for (int i = 1; i <= 78; ++i) {
        CARTEM(i)->hide();
        DOSM(i)->hide();
    }
    DOSM(0)->hide();
    for (int i = 0; i <= 4; ++i) CONTRAT(i)->hide();
    Efface_Photo();
    EffOK();
    TxtS->hide();
    for (int k = 0; k <= 3; ++k) {
        SCOREOK(k)->hide();
        // ROI is numbered 1 to 4, so k + 1 covers each king while k covers each score button.
        ROI(k + 1)->hide();
    }
    repaint();
}

// ---------------------------------------------------------------------------
// Seats and characters

void frmT::AffichePhoto(i16 i, i16 ini)
{
    if (i < 1 || i > 5) return;
    // Seat 3's photo is neither moved nor shown. With ini other than 1, an already-placed seat is
    // only shown again.
    if (ini == 1 && i != 3) {
        const Point p = Place(kPhotos, g.njoueurs, i);
        i16 x = p.x, y = p.y;
        Transfo(x, y);
        imgPHOTO(i)->move(x, y);
    }
    if (ini == 1) {
        AfficheVoyant(i, 0);
        Etiquette* nom = NOM_JOUEUR(i);
        nom->SetCaption(Q(Trim(g.tnomjoueur(i))));
        if (i == 3) {
            i16 x = kNomUtilisateur.x, y = kNomUtilisateur.y;
            Transfo(x, y);
            nom->move(x, y);
        } else {
            const ImageControl* photo = imgPHOTO(i);
            // The name is centred under the photo. Example: a photo at x 39 and 60 wide with an
            // 80-wide name puts the name at x 29.
            nom->move(photo->x() + photo->width() / 2 - nom->width() / 2, photo->y() + photo->height());
        }
    }
    if (i != 3) imgPHOTO(i)->show();
    NOM_JOUEUR(i)->show();
    ImgVoyantE(i)->show();
}

void frmT::AfficheVoyant(i16 seat, i16 kind)
{
    // Kind 1 moves the single ImgVoyant to the seat's point. Any other kind uses the seat's own
    // indicator.
    ImageControl* voyant = ImgVoyant;
    if (kind != 1) {
        if (seat < 1 || seat > 5) return;
        voyant = ImgVoyantE(seat);
    }
    // Hiding before the move keeps the indicator from being drawn at its old place during the
    // move.
    voyant->hide();
    const Point p = Place(kVoyants, g.njoueurs, seat);
    i16 x = p.x, y = p.y;
    Transfo(x, y);
    voyant->move(x, y);
    AuPremierPlan(voyant);
    voyant->show();
    voyant->repaint();
}

void frmT::ChargePhotos()
{
    for (int s = 1; s <= 5; ++s) ChargePhotoSiege(static_cast<i16>(s));
    // Seat 1's size, read after loading, is kept as the size of every photo.
    g.ilargeurphoto = static_cast<i16>(imgPHOTO(1)->width());
    g.ihauteurphoto = static_cast<i16>(imgPHOTO(1)->height());
    DirListJoueur.SetPath(g.strepdonnees + "/Joueurs");
}

void frmT::ChangePersonnage(i16 Index, bool avecPhoto)
{
    const int n = DirListJoueur.ListCount();
    if (n == 0) return;
    const int choisi = DirListJoueur.ListIndex();
    // The list selection is resynchronised to the seat's character when it differs. If no name
    // matches, the selection is left as it was.
    if (choisi < 0 || DirListJoueur.List(choisi) != g.tpersonnage(Index)) {
        for (int j = 0; j < n; ++j)
            if (DirListJoueur.List(j) == g.tpersonnage(Index)) DirListJoueur.SetListIndex(j);
    }
    // The next entry wraps to the first. Example: 3 characters with the current one at index 2
    // gives 0.
    const int suivant = DirListJoueur.ListIndex() + 1 >= n ? 0 : DirListJoueur.ListIndex() + 1;
    DirListJoueur.SetListIndex(suivant);
    g.tpersonnage(Index) = DirListJoueur.List(suivant);

    if (avecPhoto && imgPHOTO(Index) != nullptr) {
        ChargePhotoSiege(Index);
        AffichePhoto(Index, 1);
        imgPHOTO(Index)->repaint();
    }
    PLAY_ANNONCE(Index, -4);
    EcritConfig(g);
}

// A new character greets with its voice, and a new name is typed in a box:
// during a step of the game both wait for its end, and are steps themselves.
void frmT::imgPHOTO_DblClick(i16 Index)
{
    if (Differe([this, Index] { imgPHOTO_DblClick(Index); })) return;
    Etape etape(*this);
    ChangePersonnage(Index, true);
}

void frmT::ImgVoyantE_DblClick(i16 Index)
{
    if (Differe([this, Index] { ImgVoyantE_DblClick(Index); })) return;
    Etape etape(*this);
    // Seat 3 shows no photo, so only its character changes there.
    ChangePersonnage(Index, Index != 3);
}

void frmT::NOM_JOUEUR_DblClick(i16 Index)
{
    if (Differe([this, Index] { NOM_JOUEUR_DblClick(Index); })) return;
    Etape etape(*this);
    const std::string reponse =
        g.ui->InputBox(" Quel nom voulez-vous donner à ce personnage ?", "Belvorix", Trim(g.tnomjoueur(Index)));
    // An empty answer leaves the name as it was.
    if (reponse.empty()) return;
    // Cut to 12 characters, then trimmed.
    g.tnomjoueur(Index) = Trim(Q(reponse).left(12).toStdString());
    NOM_JOUEUR(Index)->SetCaption(Q(g.tnomjoueur(Index)));
    EcritConfig(g);
}

// ---------------------------------------------------------------------------
// Opening animation and the first screens

void frmT::AnimDebut()
{
    PLAY("sons/debut.wav", 0, 0);

    const int h = g.ihauteurcarte;
    const double xc = g.ixcentre;
    // The meeting line sits half a card below the table's centre.
    const double yb = g.iyhaut + h / 2 + g.ihauteurtable / 2;
    const double W1 = ImgNOLT.width(), H1 = ImgNOLT.height();
    const double W2 = ImgQuorv.width(), H2 = ImgQuorv.height();
    const double W3 = Imgnolttarot.width(), H3 = Imgnolttarot.height();
    // The box spans both logos, above and below the line. restaure copies it back from the picture
    // each frame, wiping the previous frame.
    const QRect boite =
        QRectF(xc - (W1 + 4) / 2, yb - H1, W1 + 4, H1 + H2 + 4).toAlignedRect();

    QImage& dessin = zone->Dessin();
    auto restaure = [&] {
        QPainter p(&dessin);
        p.drawImage(boite.topLeft(), zone->Picture(), boite);
    };
    auto image = [&] {
        zone->repaint();
        AttenteActive(g, 0.015f);
    };

    // Logo 1 grows down from the line above the meeting line, logo 2 up to it.
    for (int k = 1; k <= 10; ++k) {
        // A sine step eases the growth. Example: k = 5 gives s ≈ 0.707, and k = 10 gives 1.
        const double s = std::sin(3.141593 / 2 * k / 10);
        restaure();
        DessineMasque(dessin, Arrondi(xc - W1 * s / 2, yb - H1, W1 * s, H1 * s), Imgnoltb, ImgNOLT, ImgNOLT.rect());
        DessineMasque(dessin, Arrondi(xc - W2 * s / 2, yb + H2 - H2 * s, W2 * s, H2 * s), ImgQuorvB, ImgQuorv,
                      ImgQuorv.rect());
        image();
    }
    // Both withdraw behind the line.
    for (int k = 10; k >= 1; --k) {
        restaure();
        const int h1 = static_cast<int>(std::lround(H1 * k / 10));
        const int h2 = static_cast<int>(std::lround(H2 * k / 10));
        // Logo 1 keeps its bottom on the line and shows only its top h1 rows. Logo 2 keeps its top
        // on the line and shows its bottom h2 rows.
        DessineMasque(dessin, Arrondi(xc - W1 / 2, yb - h1, W1, h1), Imgnoltb, ImgNOLT,
                      QRect(0, 0, static_cast<int>(W1), h1));
        DessineMasque(dessin, Arrondi(xc - W2 / 2, yb, W2, h2), ImgQuorvB, ImgQuorv,
                      QRect(0, static_cast<int>(H2) - h2, static_cast<int>(W2), h2));
        image();
    }
    // Logo 3 rises from behind it.
    for (int k = 1; k <= 10; ++k) {
        restaure();
        const int h3 = static_cast<int>(std::lround(H3 * k / 10));
        DessineMasque(dessin, Arrondi(xc - W3 / 2, yb - h3, W3, h3), Imgnolttarotb, Imgnolttarot,
                      QRect(0, 0, static_cast<int>(W3), h3));
        image();
    }
    AttenteActive(g, 2.0f);
    zone->Cls();
}

void frmT::AfficheAccueil()
{
    // The carpet is drawn before the choice pictures, since Colle_Image reads it to fill their
    // black pixels.
    Tapis = Ressource(40);
    AfficheTapis();

    const int w = g.ilargeurcarte;
    const int h = g.ihauteurcarte;
    for (int n = 3; n <= 5; ++n) {
        int x = 0, y = 0;
        // 3 sits above the centre, and 4 and 5 sit left and right below it. Example: a 70 × 100
        // card and centre (400, 300) give (365, 150), (260, 300) and (470, 300).
        if (n == 3) {
            x = g.ixcentre - w / 2;
            y = g.iycentre - (3 * h) / 2;
        } else if (n == 4) {
            x = g.ixcentre - 2 * w;
            y = g.iycentre;
        } else {
            x = g.ixcentre + w;
            y = g.iycentre;
        }
        Pictempo1 = Ressource(n);
        const QImage fichier =
            ChargeFichier(Q(g.strepdonnees) + QStringLiteral("/Ambiance/%1j.bmp").arg(n));
        // A picture from the data folder's Ambiance folder replaces the built-in one only if it
        // loads.
        if (!fichier.isNull()) Pictempo1 = fichier;
        Colle_Image(Pictempo1, static_cast<i16>(x), static_cast<i16>(y));
        NBJOUEUR(n)->SetPicture(Pictempo1);
        NBJOUEUR(n)->move(x, y);
        NBJOUEUR(n)->show();
    }
    MAJP("Belvorix Choisissez le nombre de joueurs 3,4 ou 5 ");
    repaint();
}

void frmT::AfficheTable()
{
    for (int i = 1; i <= g.njoueurs; ++i) {
        AffichePhoto(static_cast<i16>(i), 1);
        // Repainting after each seat makes the seats appear one after another.
        repaint();
    }
    AffichePiles();
    // The deck is centred on the table. In the idle phase a click on it starts the game through
    // DosM_Click.
    DOSM(1)->move(g.ixcentre - g.ilargeurcarte / 2, g.iycentre - g.ihauteurcarte / 2);
    DOSM(1)->show();
    DOSM(1)->repaint();
    MAJP(" Belvorix  Cliquez sur le jeu pour commencer ou double-cliquer sur les photos/noms pour changer.");
}

} // namespace belvorix
