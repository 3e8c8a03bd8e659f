#include "application.h"

#include "fonts.h"

#include <QApplication>
#include <QStyleFactory>

namespace forms {

void prepareApplication()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setQuitOnLastWindowClosed(false);
    installFonts();
}

} // namespace forms
