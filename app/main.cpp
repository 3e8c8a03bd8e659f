#include "forms/application.h"
#include "forms/runtime.h"
#include "pages/pages.h"
#include "quiz/chain.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tarvelon"));
    QApplication::setApplicationDisplayName(QStringLiteral("Тарвелон"));
    QApplication::setDesktopFileName(QStringLiteral("tarvelon"));
    forms::prepareApplication();

    forms::Runtime runtime;
    pages::defineAll(runtime);
    QObject::connect(&runtime, &forms::Runtime::finished, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    runtime.start(quiz::firstPage);
    return app.exec();
}
