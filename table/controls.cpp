/*
 * Implements the table's controls on plain Qt widgets. Each turns raw mouse events into signals, a
 * click counting only when the left button is released inside the control. ZoneJeu keeps two
 * images: picture_, the background, and image_, the drawing shown on screen. Cls redraws image_
 * from picture_, and image_ only ever grows as the area is resized.
 */
#include "table/controls.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace belvorix {

ImageControl::ImageControl(QWidget* parent, bool etire, QSize taille) : QWidget(parent), etire_(etire)
{
    resize(taille);
    // The picture is opaque where it is drawn; nothing else needs painting.
    setAttribute(Qt::WA_NoSystemBackground);
}

void ImageControl::SetPicture(const QImage& image)
{
    picture_ = image;
    // A stretched control keeps its size; a null picture leaves the size as it was.
    if (!etire_ && !image.isNull()) resize(image.size());
    update();
}

void ImageControl::paintEvent(QPaintEvent*)
{
    if (picture_.isNull()) return;
    QPainter p(this);
    if (etire_)
        p.drawImage(rect(), picture_);
    else
        p.drawImage(0, 0, picture_);
}

void ImageControl::mousePressEvent(QMouseEvent* e)
{
    emit mousePressed(e->button());
}

void ImageControl::mouseReleaseEvent(QMouseEvent* e)
{
    // A release after dragging off the control is no click.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
}

void ImageControl::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) emit doubleClicked();
}

Etiquette::Etiquette(QWidget* parent, const QFont& police, const QColor& couleur) : QLabel(parent)
{
    setFont(police);
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, couleur);
    // The disabled colour is set too, so a disabled label keeps its colour.
    pal.setColor(QPalette::Disabled, QPalette::WindowText, couleur);
    setPalette(pal);
    setMargin(0);
    setContentsMargins(0, 0, 0, 0);
}

void Etiquette::SetCaption(const QString& texte)
{
    setText(texte);
    adjustSize();
}

void Etiquette::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
}

void Etiquette::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) emit doubleClicked();
}

BoutonImage::BoutonImage(QWidget* parent, QSize taille) : QAbstractButton(parent)
{
    resize(taille);
    setFocusPolicy(Qt::StrongFocus);
}

void BoutonImage::SetPictures(const QImage& haut, const QImage& bas, const QImage& inactif)
{
    haut_ = haut;
    bas_ = bas;
    inactif_ = inactif;
    update();
}

void BoutonImage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QImage* image = &haut_;
    // Disabled wins over pressed; a missing disabled or pressed picture falls back to the up
    // picture, and no picture at all paints the palette's button colour.
    if (!isEnabled() && !inactif_.isNull())
        image = &inactif_;
    else if (isDown() && !bas_.isNull())
        image = &bas_;
    if (image->isNull()) {
        p.fillRect(rect(), palette().button());
    } else {
        p.drawImage(rect(), *image);
    }
    if (hasFocus()) {
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        // A one-pixel pen reaches one pixel past the right and bottom, so a 100-pixel-wide button
        // gets its dotted frame from x 3 to 96, three pixels in on each side.
        p.drawRect(rect().adjusted(3, 3, -4, -4));
    }
}

ZoneJeu::ZoneJeu(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The drawing starts as one black pixel, so it is never null; Agrandit grows it to the widget.
    image_ = QImage(1, 1, QImage::Format_RGB32);
    image_.fill(Qt::black);
}

void ZoneJeu::SetPicture(const QImage& image)
{
    picture_ = image.convertToFormat(QImage::Format_RGB32);
    Cls();
}

void ZoneJeu::Cls()
{
    // Each side takes the larger of widget and old drawing, e.g. 800x600 and 640x700 give 800x700.
    const QSize taille = size().expandedTo(image_.size());
    image_ = QImage(taille, QImage::Format_RGB32);
    image_.fill(Qt::black);
    if (!picture_.isNull()) {
        QPainter p(&image_);
        p.drawImage(0, 0, picture_);
    }
    update();
}

void ZoneJeu::PictureDepuisDessin()
{
    picture_ = image_;
}

void ZoneJeu::Agrandit()
{
    // The old drawing is laid over the picture, so a new strip shows the picture where it reaches
    // and black beyond.
    if (image_.width() >= width() && image_.height() >= height()) return;
    QImage plus(image_.size().expandedTo(size()), QImage::Format_RGB32);
    plus.fill(Qt::black);
    QPainter p(&plus);
    if (!picture_.isNull()) p.drawImage(0, 0, picture_);
    p.drawImage(0, 0, image_);
    p.end();
    image_ = plus;
}

void ZoneJeu::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    // Black first, for any exposed part the drawing does not cover, since the widget paints
    // opaquely.
    p.fillRect(e->rect(), Qt::black);
    p.drawImage(e->rect().topLeft(), image_, e->rect());
}

void ZoneJeu::resizeEvent(QResizeEvent*)
{
    Agrandit();
    emit resized();
}

void ZoneJeu::mousePressEvent(QMouseEvent* e)
{
    emit mousePressed(e->button());
}

void ZoneJeu::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
}

} // namespace belvorix
