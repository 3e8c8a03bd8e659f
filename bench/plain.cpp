// A second reference for start-up: page 1 built with plain Qt widgets and no forms layer, in the
// same look, shown maximized.
#include "plainpage.h"

#include "pages/pages.h"

#include <QApplication>
#include <QStyleFactory>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QWidget *page = bench::plainPage(pages::form1());
    page->showMaximized();
    const int result = app.exec();
    delete page;
    return result;
}
