#include "table/application.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace belvorix {

void PrepareApplication()
{
    QApplication::setApplicationName(QStringLiteral("Belvorix"));

    // Qt's own texts (dialog buttons, file dialogs) in French.
    static QTranslator qtFrancais;
    if (qtFrancais.load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtFrancais);
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));

    // The table's fonts by their metric-compatible free equivalents.
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

} // namespace belvorix
