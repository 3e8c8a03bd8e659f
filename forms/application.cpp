#include "application.h"

#include "fonts.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>

namespace forms {

void prepareApplication()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setQuitOnLastWindowClosed(false);
    installFonts();
    // The quiz speaks Russian on any system, and so do Qt's own texts in it, such as a text
    // box's menu.
    static bool translated = false;
    if (!translated) {
        translated = true;
        auto *qtTexts = new QTranslator(qApp);
        if (qtTexts->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                          QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qtTexts);
        else
            delete qtTexts;
    }
}

} // namespace forms
