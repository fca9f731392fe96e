// The deal files' dialog as the table tests drive it, and the lines of a
// file they read back.
#pragma once

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

#include <functional>
#include <memory>

namespace belvorix::testing {

// Acts on the next file dialog once it is open; gives up after some 30 s
// (a loaded machine may take long to open it).
inline void AuDialogue(std::function<void(QFileDialog&)> action)
{
    auto* minuterie = new QTimer;
    auto attentes = std::make_shared<int>(0);
    QObject::connect(minuterie, &QTimer::timeout, [minuterie, attentes, action] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (d == nullptr && ++*attentes < 3000) return;
        minuterie->stop();
        minuterie->deleteLater();
        if (d == nullptr) return;
        action(*d);
        // A check that failed inside the action leaves no dialog behind.
        if (d->isVisible()) d->reject();
    });
    minuterie->start(10);
}

inline QLineEdit* ChampNom(QFileDialog& d)
{
    return d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

// The name typed in the dialog, then its Save or Open button.
inline void Choisit(QFileDialog& d, const QString& nom)
{
    ChampNom(d)->setText(nom);
    static_cast<QDialog&>(d).accept();
}

inline QStringList LignesDe(const QString& chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList r = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (QString& l : r) l = l.trimmed();
    return r;
}

} // namespace belvorix::testing
