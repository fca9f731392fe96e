// The few controls the table is made of: an image that keeps its colours when
// disabled, a transparent label, a button drawn from pictures, and the play
// area itself with its background picture and its persistent drawing.
#pragma once

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QWidget>

#include <array>
#include <cassert>

namespace belvorix {

// A control array indexed from Lo to Hi, read like the game's code: CARTEM(i).
template <class T, int Lo, int Hi>
class Controles {
public:
    T*& operator()(int i)
    {
        assert(i >= Lo && i <= Hi);
        return items_[static_cast<std::size_t>(i - Lo)];
    }
    T* operator()(int i) const
    {
        assert(i >= Lo && i <= Hi);
        return items_[static_cast<std::size_t>(i - Lo)];
    }
    static constexpr int bas = Lo;
    static constexpr int haut = Hi;

private:
    std::array<T*, Hi - Lo + 1> items_{};
};

// An image control. Stretched, it paints its picture over its whole rectangle;
// otherwise it takes the picture's size. A disabled image looks the same and
// ignores the mouse.
class ImageControl : public QWidget {
    Q_OBJECT
public:
    ImageControl(QWidget* parent, bool etire, QSize taille);

    void SetPicture(const QImage& image);
    const QImage& Picture() const { return picture_; }
    bool Etire() const { return etire_; }

signals:
    void clicked();
    void doubleClicked();
    void mousePressed(Qt::MouseButton bouton);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    QImage picture_;
    bool etire_;
};

// A label on a transparent background that sizes itself to its text.
class Etiquette : public QLabel {
    Q_OBJECT
public:
    Etiquette(QWidget* parent, const QFont& police, const QColor& couleur);
    void SetCaption(const QString& texte);

signals:
    void clicked();
    void doubleClicked();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};

// A graphical command button: one picture up, one pressed, one disabled.
class BoutonImage : public QAbstractButton {
    Q_OBJECT
public:
    BoutonImage(QWidget* parent, QSize taille);
    void SetPictures(const QImage& haut, const QImage& bas, const QImage& inactif = QImage());

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage haut_, bas_, inactif_;
};

// The window's play area: black background, a background picture painted at
// its top-left corner, and a persistent drawing on top of it that survives
// being covered. Controls are its children, placed in its pixels.
class ZoneJeu : public QWidget {
    Q_OBJECT
public:
    explicit ZoneJeu(QWidget* parent);

    // The background picture; setting it clears the drawing to it.
    void SetPicture(const QImage& image);
    const QImage& Picture() const { return picture_; }
    // The persistent drawing, to paint into directly.
    QImage& Dessin()
    {
        Agrandit();
        return image_;
    }
    // Back to the background picture alone.
    void Cls();
    // What is drawn now becomes the background picture.
    void PictureDepuisDessin();

signals:
    void clicked();
    void mousePressed(Qt::MouseButton bouton);
    void resized();

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void Agrandit();

    QImage picture_;
    QImage image_;
};

} // namespace belvorix
