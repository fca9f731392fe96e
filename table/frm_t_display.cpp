// The display of a deal: auction, dog, discard, handfuls, taker's mark,
// tricks, hands in play, last trick and thumbnails.
#include <QApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "state/cards.h"
#include "state/discard.h"
#include "state/handful.h"
#include "state/picture_merge.h"
#include "state/waits.h"
#include "table/frm_t.h"
#include "table/frm_t_display_places.h"
#include "table/pictures.h"

namespace belvorix {

// Pops every override cursor still stacked on the application, however many times one was set, and
// then clears the table's own cursor, so the plain pointer comes back in any case.
void frmT::PointeurDefaut()
{
    while (QApplication::overrideCursor() != nullptr) QApplication::restoreOverrideCursor();
    unsetCursor();
}

void frmT::MontreCarte(int carte, int x, int y)
{
    // Moving before showing means the card never appears at its old place, and raising it last
    // makes later calls draw on top of earlier ones, so stacking follows call order.
    ImageControl* c = CARTEM(carte);
    c->move(x, y);
    c->show();
    AuPremierPlan(c);
}

// Moves a widget in a straight line in n+1 steps, with n the distance divided by the animation
// speed, repainting and pausing at each step. For example, (0,0) to (300,400) at speed 20 gives
// d=500 and n=25: 26 frames, 12 px right and 16 px down each.
void frmT::Glisse(QWidget* image, int x1, int y1)
{
    const int x0 = image->x();
    const int y0 = image->y();
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    const int d = static_cast<int>(std::nearbyint(std::sqrt(dx * dx + dy * dy)));
    int n = g.ivitesseanim > 0 ? d / g.ivitesseanim : 0;
    // A speed of zero or less, or a distance shorter than one step, would give n=0 and a division
    // by zero below; n=1 then draws only the start and the end.
    if (n == 0) n = 1;
    for (int i = 0; i <= n; ++i) {
        // Each point is computed from the start, not from the previous point, so truncation does
        // not add up, and the last step lands exactly on (x1,y1).
        image->move(x0 + ((x1 - x0) * i) / n, y0 + ((y1 - y0) * i) / n);
        image->repaint();
        AttenteActive(g, g.attenteanim / 100);
    }
}

// ---------------------------------------------------------------------------
// Auction

void frmT::AfficheAnnonce(i16 seat, i16 bid)
{
    // Seat 3 gets no photo pointer, and the two photo cases below read it, so for seat 3 only the
    // AuDessusMain placement uses no photo.
    if (seat < 1 || seat > 5 || bid < 0 || bid > 4) return;
    const int W = ImgContrat[1].width();
    const int H = ImgContrat[1].height();
    int x = 0, y = 0, d = 1;
    const ImageControl* photo = seat == 3 ? nullptr : imgPHOTO(seat);
    switch (CoteDeBulle(g.njoueurs, seat)) {
    case CoteBulle::GauchePhoto:
        x = photo->x() - W - 5;
        y = photo->y();
        // d picks the bubble's variant: 0 for a bubble left of the photo, 1 otherwise. It offsets
        // both the mask (11 or 12) and the picture, 2*bid+d+1: bid 2 on the left uses picture 5,
        // on the right picture 6.
        d = 0;
        break;
    case CoteBulle::DroitePhoto:
        x = photo->x() + photo->width() + 5;
        y = photo->y();
        d = 1;
        break;
    case CoteBulle::AuDessusMain:
        x = g.ixcentre - W / 2;
        y = g.iybas - g.ihauteurcarte - 50 - H;
        d = 1;
        break;
    }
    // The bubble on the table under it: the mask keeps the table outside its outline.
    const QImage& masque = ImgContrat[static_cast<std::size_t>(11 + d)];
    // The white RGB32 copy of the table under the bubble's future place is the background that
    // DessineMasque draws the bubble onto.
    Pictempo1 = QImage(masque.size(), QImage::Format_RGB32);
    Pictempo1.fill(Qt::white);
    {
        QPainter p(&Pictempo1);
        p.drawImage(QPoint(0, 0), zone->Picture(), QRect(QPoint(x, y), masque.size()));
    }
    DessineMasque(Pictempo1, QPoint(0, 0), masque, ImgContrat[static_cast<std::size_t>(2 * bid + d + 1)]);
    ImgAnnonce(seat)->SetPicture(Pictempo1);
    ImgAnnonce(seat)->move(x, y);
    ImgAnnonce(seat)->show();
}

void frmT::AfficheEnchere()
{
    const int N = g.njoueurs;
    if (g.iposition != 1) {
        // The bid just made belongs to the seat before the one now at iposition, counted from the
        // dealer and wrapped. For example, with four players, dealer 3 and position 3, s=5 wraps
        // to seat 1. A seat that is not the current taker is shown as passing (0).
        int s = g.idonneur + g.iposition - 1;
        if (s > N) s -= N;
        const i16 siege = static_cast<i16>(s);
        const i16 annonce = s == g.ipreneur ? g.icontrat : static_cast<i16>(0);
        // The voice first, then the bubble.
        PLAY_ANNONCE(siege, annonce);
        AfficheAnnonce(siege, annonce);
    }
    AfficheVoyant(g.ijoueur, 1);
    // The buttons appear only when the user (seat 3) is to bid and the auction is not over.
    if (g.ijoueur == 3 && g.iposition <= N) {
        const int y = g.iybas - CONTRAT(0)->height();
        // Five buttons of width w with four 10 px gaps span 5w+40, so starting 2.5w+20 left of the
        // centre centres the row.
        int x = static_cast<int>(std::nearbyint(g.ixcentre - 2.5 * CONTRAT(0)->width() - 20));
        for (int i = 0; i <= 4; ++i) {
            CONTRAT(i)->move(x, y);
            CONTRAT(i)->show();
            // Only bids above the current contract can be clicked.
            CONTRAT(i)->setEnabled(g.icontrat < i);
            x = x + CONTRAT(i)->width() + 10;
        }
        // Passing is always allowed.
        CONTRAT(0)->setEnabled(true);
    } else {
        for (int i = 0; i <= 4; ++i) CONTRAT(i)->hide();
    }
}

void frmT::AfficheJeuEnchere()
{
    // The reset runs only during the auction: all 78 faces and backs are hidden, the photos, piles
    // and marks are cleared, and the user's hand is dealt slot by slot. The cursor and the repaint
    // below happen in every phase.
    if (g.iphase == PhaseEncheres) {
        for (int i = 1; i <= 78; ++i) {
            CARTEM(i)->hide();
            DOSM(i)->hide();
        }
        for (int s = 1; s <= g.njoueurs; ++s) {
            AffichePhoto(static_cast<i16>(s), 0);
            PLIJ(s)->hide();
        }
        Efface_Preneur();
        Efface_Appele();
        for (int slot = 1; slot <= g.ncartes; ++slot) {
            const int carte = g.tmains(3, slot);
            // Empty slots hold 0 or less and are skipped, so the hand keeps its slot positions.
            if (carte <= 0) continue;
            MontreCarte(carte, XMain(g, slot), YRangee(g));
            if (g.ianimjeu > 0) {
                CARTEM(carte)->repaint();
                AttenteActive(g, 0.02f);
            }
        }
    }
    PointeurDefaut();
    repaint();
}

void frmT::AfficheJeuEnchere3()
{
    // The three-, four- and five-player variants all draw the same layout.
    AfficheJeuEnchere();
}

void frmT::AfficheJeuEnchere4()
{
    AfficheJeuEnchere();
}

void frmT::AfficheJeuEnchere5()
{
    AfficheJeuEnchere();
}

// ---------------------------------------------------------------------------
// Dog, discard, handful and the taker's mark

void frmT::AfficheChien()
{
    // Dog cards go to PlaceChien's positions in dog order, and with animation on each one is
    // painted and held for a short pause.
    for (int i = 1; i <= g.nchien; ++i) {
        const int carte = g.tchien(i);
        if (!EstCarte(carte)) continue;
        const QPoint p = PlaceChien(g, i);
        MontreCarte(carte, p.x(), p.y());
        if (g.ianimjeu > 0) {
            CARTEM(carte)->repaint();
            AttenteActive(g, 0.05f);
        }
    }
    repaint();
}

void frmT::AfficheEcart()
{
    if (g.iphase == PhaseEcart) {
        // Control passes to the taker, whose hand and the dog are merged into tmainchien and
        // exchange-sorted from the highest card number down.
        g.ijoueur = g.ipreneur;
        for (int i = 1; i <= 78; ++i) CARTEM(i)->hide();
        const int n = g.ncartes + g.nchien;
        for (int k = 1; k <= g.ncartes; ++k) g.tmainchien(k) = g.tmains(g.ipreneur, k);
        for (int i = 1; i <= g.nchien; ++i) g.tmainchien(g.ncartes + i) = g.tchien(i);
        for (int i = 1; i <= n - 1; ++i)
            for (int j = i + 1; j <= n; ++j)
                if (g.tmainchien(i) < g.tmainchien(j)) std::swap(g.tmainchien(i), g.tmainchien(j));
        const int h = g.ihauteurcarte;
        const int libre = AGaucheDeLaPlaque(RangeeEcart(g));
        for (int k = 1; k <= n; ++k) {
            const int carte = g.tmainchien(k);
            if (!EstCarte(carte)) continue;
            // Cards already in the discard are shown raised by a quarter of a card's height, the
            // same offset that MAJEcart and the assistant use.
            const int y = YRangee(g) - (DansEcart(g, carte) ? h / 4 : 0);
            MontreCarte(carte, XRangeeEcart(g, k, libre), y);
            // Every card of the merged row is enabled so that it can be clicked in or out of the
            // discard.
            CARTEM(carte)->setEnabled(true);
        }
    }
    PointeurDefaut();
}

void frmT::MAJEcart()
{
    const int h = g.ihauteurcarte;
    // Only the heights change: the order and x positions set by AfficheEcart are kept. This lets a
    // changed selection be redrawn without sorting or showing again.
    for (int k = 1; k <= g.ncartes + g.nchien; ++k) {
        const int carte = g.tmainchien(k);
        if (!EstCarte(carte)) continue;
        CARTEM(carte)->move(CARTEM(carte)->x(), YRangee(g) - (DansEcart(g, carte) ? h / 4 : 0));
    }
    PointeurDefaut();
}

int frmT::AGaucheDeLaPlaque(const QRect& zone) const
{
    // Unites the geometries of seat 3's visible name, score and lamp. Hidden ones add nothing, and
    // if none is visible the union stays empty.
    QRect plaque;
    for (const QWidget* c : {static_cast<const QWidget*>(NOM_JOUEUR(3)), static_cast<const QWidget*>(LblScore(3)),
                             static_cast<const QWidget*>(ImgVoyantE(3))})
        if (!c->isHidden()) plaque |= c->geometry();
    if (plaque.isEmpty() || !plaque.intersects(zone)) return 0;
    // Returns the first x after the plate plus a 4 px margin. For example, a plate from x=10, 100
    // wide, gives right()=109 and a result of 114. The result is 0 when the row does not meet the
    // plate.
    return plaque.right() + 1 + 4;
}

void frmT::AfficheChoixPoignee()
{
    // Uses the discard row's layout for the current player's hand, with the cards in the handful
    // raised by a quarter of a card's height. Unlike AfficheEcart, it neither enables cards nor
    // changes their order.
    if (g.iphase == PhasePoigneeChoix) {
        for (int i = 1; i <= 78; ++i) CARTEM(i)->hide();
        const int h = g.ihauteurcarte;
        const int libre = AGaucheDeLaPlaque(RangeeEcart(g));
        for (int k = 1; k <= g.ncartes; ++k) {
            const int carte = g.tmains(g.ijoueur, k);
            if (!EstCarte(carte)) continue;
            const int y = YRangee(g) - (DansPoignee(g, carte) ? h / 4 : 0);
            MontreCarte(carte, XRangeeEcart(g, k, libre), y);
        }
    }
    PointeurDefaut();
}

void frmT::AffichePoignee()
{
    for (int i = 1; i <= 78; ++i) CARTEM(i)->hide();
    for (int s = 1; s <= g.njoueurs; ++s) ImgAnnonce(s)->hide();
    MAJP(Trim(g.tnomjoueur(g.ijoueur)) + " présente ");

    // The count is held to 0..18 before it indexes tpoignee. If it matches none of the three
    // sizes, no voice is played and no text is added after the name. If two sizes are equal, the
    // first test wins.
    const int n = std::clamp<int>(g.nbpoignee, 0, 18);
    i16 code = 0;
    const char* texte = nullptr;
    if (n == g.npoigneesimple) {
        code = -1;
        texte = "une poignée";
    } else if (n == g.npoigneedouble) {
        code = -2;
        texte = "une double poignée";
    } else if (n == g.npoigneetriple) {
        code = -3;
        texte = "une triple poignée";
    }
    if (texte != nullptr) {
        PLAY_ANNONCE(g.ijoueur, code);
        MAJPP(texte);
    }

    // Sorts the shown handful in place in g.tpoignee, from the highest card number down, before
    // the cards are placed.
    for (int i = 1; i <= n - 1; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (g.tpoignee(i) < g.tpoignee(j)) std::swap(g.tpoignee(i), g.tpoignee(j));
    for (int i = 1; i <= n; ++i) {
        const int carte = g.tpoignee(i);
        if (!EstCarte(carte)) continue;
        const QPoint p = PlacePoignee(g, g.ijoueur, n, i);
        MontreCarte(carte, p.x(), p.y());
    }
}

void frmT::AffichePreneur()
{
    const i16 preneur = g.ipreneur;
    // Records the taker for the mark. For a seat with a photo, the red frame is merged with the
    // photograph and replaces it.
    if (preneur < 1 || preneur > 5) return;
    g.imarquepreneur = preneur;
    if (preneur != 3 && imgPHOTO(preneur) != nullptr) {
        // The frame's black inside shows the photograph.
        Pictempo1 = ImgRouge;
        Pictempo2 = imgPHOTO(preneur)->Picture();
        Image cadre = VersImage(Pictempo1);
        FusionneImages(cadre, VersImage(Pictempo2));
        imgPHOTO(preneur)->SetPicture(DepuisImage(cadre));
    }
    ImgPreneur->hide();
    const QPoint p = PointMarque(g.njoueurs, preneur);
    i16 x = static_cast<i16>(p.x()), y = static_cast<i16>(p.y());
    // The mark's point is narrowed to i16 and passed through Transfo before use.
    Transfo(x, y);
    ImgPreneur->move(x, y);
    AuPremierPlan(ImgPreneur);
    ImgPreneur->show();
    ImgPreneur->repaint();
}

// ---------------------------------------------------------------------------
// The king call and the partner (five players)

void frmT::AfficheChoixRoi()
{
    const int w = g.ilargeurcarte;
    const int h = g.ihauteurcarte;
    for (int s = 1; s <= 5; ++s) ImgAnnonce(s)->hide();
    for (int s = 1; s <= 4; ++s) {
        ImageControl* roi = ROI(s);
        // Four kings of width w with three 10 px gaps span 4w+30, so starting 2w+15 left of the
        // centre centres them. The king in iroiconseil sits a quarter of a card higher.
        roi->move(g.ixcentre - 2 * w - 15 + (w + 10) * (s - 1), g.iycentre - h / 2 - (s == g.iroiconseil ? h / 4 : 0));
        roi->show();
        roi->setEnabled(true);
        AuPremierPlan(roi);
        if (g.ianimjeu > 0) {
            roi->repaint();
            AttenteActive(g, 0.05f);
        }
    }
    MAJP("Choisissez le roi appelé");
}

void frmT::AfficheRoiAppele(i16 suit)
{
    // The bid bubbles are cleared even when the suit is out of range and nothing else is drawn.
    for (int s = 1; s <= 5; ++s) ImgAnnonce(s)->hide();
    if (suit < 1 || suit > 4) return;
    ImageControl* roi = ROI(suit);
    roi->move(g.ixcentre - g.ilargeurcarte / 2, g.iycentre - g.ihauteurcarte / 2);
    roi->show();
    AuPremierPlan(roi);
    repaint();
    MAJP(g.tnomjoueur(g.ipreneur) + " appelle le roi de " + g.tnomcouleur(suit));
}

void frmT::AfficheAppele()
{
    const i16 appele = g.iappeleconnu;
    if (appele < 1 || appele > 5) return;
    g.imarqueappele = appele;
    // A taker who called his own king gets a green frame, and any other partner a yellow one. The
    // mark then goes to the five-player point, beside the taker's mark when the taker is the user,
    // or low in the taker's column.
    const bool seul = appele == g.ipreneur;
    if (appele != 3 && imgPHOTO(appele) != nullptr) {
        Pictempo1 = seul ? ImgVert : ImgJaune;
        Pictempo2 = imgPHOTO(appele)->Picture();
        Image cadre = VersImage(Pictempo1);
        FusionneImages(cadre, VersImage(Pictempo2));
        imgPHOTO(appele)->SetPicture(DepuisImage(cadre));
    }
    ImgAppele->hide();
    if (!seul) {
        const QPoint p = PointMarque(5, appele);
        i16 x = static_cast<i16>(p.x()), y = static_cast<i16>(p.y());
        Transfo(x, y);
        ImgAppele->move(x, y);
    } else if (g.ipreneur == 3) {
        ImgAppele->move(ImgPreneur->x() + ImgPreneur->width() + 1, ImgPreneur->y());
    } else {
        // In the column of the taker's mark, at the foot of his photograph.
        ImgAppele->move(ImgPreneur->x(), ImgPreneur->y() + g.ihauteurphoto - ImgPreneur->height() - 10);
    }
    AuPremierPlan(ImgAppele);
    ImgAppele->show();
    ImgAppele->repaint();
}

// ---------------------------------------------------------------------------
// Hands in play

void frmT::AfficheMains()
{
    for (int i = 1; i <= 78; ++i) CARTEM(i)->hide();
    OK->hide();
    // The bid buttons are disabled as well as hidden, so they cannot take a click during play.
    for (int i = 0; i <= 4; ++i) {
        CONTRAT(i)->hide();
        CONTRAT(i)->setEnabled(false);
    }
    for (int s = 1; s <= g.ncartes; ++s) {
        const int carte = g.tmains(3, s);
        if (carte > 0) MontreCarte(carte, XMain(g, s), YRangee(g));
    }
    PointeurDefaut();
}

void frmT::AfficheMains3()
{
    AfficheMains();
}

void frmT::AfficheMains4()
{
    AfficheMains();
}

void frmT::AfficheMains5()
{
    // A partner known from the start (the king in the shown dog) is marked here.
    if (g.iappeleconnu > 0) AfficheAppele();
    AfficheMains();
}

// ---------------------------------------------------------------------------
// Tricks

void frmT::AffichePli()
{
    const int N = g.njoueurs;
    const int w = g.ilargeurcarte;
    const int h = g.ihauteurcarte;

    if (g.iphase == PhaseJeu && g.ipli >= 1 && g.ipli <= 24) {
        // The trick just won flies to its pile.
        if (g.iposition == 1 && g.ipli > 1) {
            const int t = g.ipli - 1;
            for (int p = 1; p <= N; ++p)
                if (EstCarte(g.tplis(p, t))) CARTEM(g.tplis(p, t))->hide();
            DOSM(0)->hide();
            const int k = g.tplis(N, t);
            const int pile = PileDuPli(g, g.iouvreur);
            if (EstCarte(k) && pile >= 1 && pile <= 5) {
                ImageControl* paquet = DOSM(k);
                paquet->move(g.ixcentre - w / 2, g.iycentre - h);
                PLAY("sons/RAMASSE.WAV", 0, 0);
                if (g.ianimjeu > 1) {
                    paquet->show();
                    AuPremierPlan(paquet);
                    Glisse(paquet, PLIJ(pile)->x(), PLIJ(pile)->y());
                }
                paquet->hide();
                PLIJ(pile)->show();
                PLIJ(pile)->setEnabled(true);
                AuPremierPlan(PLIJ(pile));
            }
        }

        // All faces are disabled here; only the user's own cards are enabled again below, when it
        // is his turn.
        for (int i = 1; i <= 78; ++i) CARTEM(i)->setEnabled(false);

        if (g.iposition == 1) {
            for (int t = 1; t <= g.ipli - 1 && t <= 24; ++t)
                for (int p = 1; p <= N; ++p)
                    if (EstCarte(g.tplis(p, t))) CARTEM(g.tplis(p, t))->hide();
        }

        // The trick in progress; the newest card comes last, with its sound.
        const int derniere = g.iposition - 1;
        // derniere cards have been played. All but the newest jump straight to their seat's place.
        // The newest plays its sound and, when ianimjeu > 1, glides in from PlaceEntree; at lower
        // settings it jumps too, still with its sound.
        for (int p = 1; p <= derniere && p <= N; ++p) {
            const int c = g.tplis(p, g.ipli);
            if (!EstCarte(c)) continue;
            const int s = SiegeDuPli(g, p);
            const QPoint cible = PlacePli(g, s);
            ImageControl* carte = CARTEM(c);
            auto petitAuBout = [&] {
                // Announcement 6 is voiced only when kPetit is played in the last trick, that is
                // when ipli equals ncartes.
                if (c == kPetit && g.ipli == g.ncartes) PLAY_ANNONCE(static_cast<i16>(s), 6);
            };
            if (p < derniere || g.ianimjeu <= 1) {
                if (p == derniere) {
                    PLAY_CARTE(static_cast<i16>(p), static_cast<i16>(c));
                    petitAuBout();
                }
                carte->hide();
                carte->move(cible);
                carte->show();
                AuPremierPlan(carte);
                carte->repaint();
            } else {
                if (carte->isHidden()) {
                    carte->move(PlaceEntree(g, s));
                    carte->show();
                    carte->repaint();
                }
                AuPremierPlan(carte);
                PLAY_CARTE(static_cast<i16>(p), static_cast<i16>(c));
                petitAuBout();
                Glisse(carte, cible.x(), cible.y());
            }
        }

        // With five players, the called king falling as the newest card triggers the merging of
        // the piles.
        if (N == 5 && derniere >= 1 && g.iroiappele > 0 && g.tplis(derniere, g.ipli) == g.iroiappele)
            RevelePartenaire();

        // After the user's own card his row closes up.
        if (g.iposition > 1) {
            // The seat that played the newest card counts from the trick's opener and wraps. For
            // example, with opener 4, position 3 and four players, 5 wraps to seat 1. When that
            // seat is the user's, k counts only the cards still held, so the row closes up without
            // gaps.
            int s = g.touvreur(g.ipli) + g.iposition - 2;
            if (s > N) s -= N;
            if (s == 3) {
                int k = 0;
                for (int slot = 1; slot <= g.ncartes; ++slot) {
                    const int carte = g.tmains(3, slot);
                    if (carte <= 0) continue;
                    ++k;
                    CARTEM(carte)->move(XMainResserree(g, k), YRangee(g));
                }
            }
        }

        // While the trick is incomplete, the lamp moves to the player to act. If that player is
        // the user, his cards become clickable and the one the assistant raised is lowered.
        if (g.iposition <= N) {
            AfficheVoyant(g.ijoueur, 1);
            if (g.ijoueur == 3) {
                for (int slot = 1; slot <= g.ncartes; ++slot) {
                    const int carte = g.tmains(3, slot);
                    if (carte <= 0) continue;
                    CARTEM(carte)->setEnabled(true);
                    // A card the assistant raised goes back in line.
                    if (carte == g.icartchoisie) CARTEM(carte)->move(CARTEM(carte)->x(), YRangee(g));
                }
            }
        }
    }

    if (g.ipli <= g.ncartes) {
        std::string st;
        if (N == 5) {
            st = g.tnomjoueur(g.ipreneur) + " (" + g.tsiglecontrat(g.icontrat) + ") ";
            if (g.iappeleconnu == 0)
                st += "- Roi de " + g.tnomcouleur(g.iroiappele / 14) + " appelé - Pli " + Str(g.ipli);
            else
                st += g.tnomjoueur(g.iappeleconnu) + " appelé  - Pli " + Str(g.ipli);
        } else {
            st = g.tnomjoueur(g.ipreneur) + " a fait une " + g.tnomcontrat(g.icontrat) + " - Pli " + Str(g.ipli);
        }
        if (g.ijoueur == 3) st += " - A vous de jouer.. ";
        MAJP(st);
    }
    PointeurDefaut();
}

void frmT::AffichePli3()
{
    AffichePli();
}

void frmT::AffichePli4()
{
    AffichePli();
}

void frmT::AffichePli5()
{
    AffichePli();
}

void frmT::RevelePartenaire()
{
    AfficheAppele();
    const i16 preneur = g.ipreneur;
    // Two piles are left. q is two seats after the taker, wrapped, or the next seat if that one is
    // the partner. The partner's pile joins the taker's and every other defender's pile joins q's.
    // For example, taker 4 and partner 1 give q=2: pile 1 goes to 4, and piles 3 and 5 go to 2.
    int q = preneur + 2 > 5 ? preneur + 2 - 5 : preneur + 2;
    if (q == g.iappeleconnu) q = q + 1 > 5 ? q + 1 - 5 : q + 1;
    for (int i = 1; i <= 5; ++i) {
        // A pile already merged is hidden: a second reveal moves nothing.
        if (i == preneur || PLIJ(i)->isHidden()) continue;
        int cible = 0;
        if (i == g.iappeleconnu)
            cible = preneur;
        else if (i != q)
            cible = q;
        if (cible == 0) continue;
        // DOSM(1) is borrowed as the flying packet and hidden again after each move.
        ImageControl* paquet = DOSM(1);
        PLIJ(i)->hide();
        paquet->move(PLIJ(i)->pos());
        paquet->show();
        PLAY("sons/RAMASSE.WAV", 0, 0);
        if (g.ianimjeu > 1) {
            AuPremierPlan(paquet);
            Glisse(paquet, PLIJ(cible)->x(), PLIJ(cible)->y());
        }
        paquet->hide();
        PLIJ(cible)->show();
        AuPremierPlan(PLIJ(cible));
    }
}

// ---------------------------------------------------------------------------
// Last trick and thumbnails

void frmT::BuildPli(i16 jpli, i16 id)
{
    if (jpli < 1 || jpli > 24 || id < 0 || id > 78) return;
    const int N = g.njoueurs;
    // The thumbnail is drawn over the current back picture of DOSM(78), so it follows the chosen
    // back only when it is rebuilt. Each card is scaled to TaillePetiteCarte at its seat's
    // PointVignette.
    Pictempo1 = DOSM(78)->Picture().convertToFormat(QImage::Format_RGB32);
    const QSize petite = TaillePetiteCarte(g);
    {
        QPainter p(&Pictempo1);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        for (int i = 1; i <= N; ++i) {
            const int c = g.tplis(i, jpli);
            int s = g.touvreur(jpli) + i - 1;
            if (s > N) s -= N;
            const QPoint coin = PointVignette(g, s);
            if (EstCarte(c)) p.drawImage(QRect(coin, petite), CARTEM(c)->Picture());
            // The turn lamp in the lower left corner of the leader's card.
            if (i == 1) {
                const QImage& lampe = ImgVoyant->Picture();
                p.drawImage(QPoint(coin.x(), coin.y() + petite.height() - lampe.height()), lampe);
            }
        }
    }
    // The finished picture replaces DOSM(id); AfficheDernierPli builds into slot 0.
    DOSM(id)->SetPicture(Pictempo1);
}

void frmT::AfficheDernierPli()
{
    // Works as a toggle: a shown thumbnail is hidden. Otherwise the previous trick, if one exists,
    // is built and shown beside its winner's pile, offset by DecalageDernierPli.
    if (!DOSM(0)->isHidden()) {
        DOSM(0)->hide();
        return;
    }
    const int t = g.ipli - 1;
    if (t < 1 || t > 24) return;
    const int pile = PileDuPli(g, g.tgagnant(t));
    if (pile < 1 || pile > 5) return;
    const QPoint place = PLIJ(pile)->pos() + DecalageDernierPli(g, pile);
    BuildPli(static_cast<i16>(t), 0);
    DOSM(0)->move(place);
    AuPremierPlan(DOSM(0));
    DOSM(0)->show();
}

} // namespace belvorix
