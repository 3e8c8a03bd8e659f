// Renders a page of the quiz to a PNG without a display, as a maximized window shows it.
//   renderpage PAGE OUT.png [SCORE]
#include "forms/application.h"
#include "forms/page.h"
#include "forms/runtime.h"
#include "pages/pages.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryFile>
#include <cstdio>

int main(int argc, char *argv[])
{
    // A common 1024 x 768 screen, on which every page shows at full size.
    QTemporaryFile screens;
    if (!screens.open() ||
        screens.write(R"({"screens": [{"name": "screen", "width": 1024, "height": 768}]})") < 0)
        return 1;
    screens.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens.fileName()));
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: renderpage PAGE OUT.png [SCORE]\n");
        return 2;
    }
    const QString name = QString::fromLocal8Bit(argv[1]);
    const QString score = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("0");
    forms::prepareApplication();
    forms::Runtime runtime;
    pages::defineAll(runtime);
    if (!runtime.definitions().count(name)) {
        std::fprintf(stderr, "renderpage: no page %s\n", argv[1]);
        return 2;
    }

    pages::openWithScore(runtime, name, score);
    forms::Page &page = runtime.page(name);
    // A maximized window on a common 1024 x 768 screen, less the title bar.
    page.showNormal();
    page.resize(1024, 740);
    QApplication::processEvents();
    if (!page.grab().save(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "renderpage: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
