/*
 * Sets up Qt, registers the pages with the runtime, opens the first one and runs until the runtime
 * reports that it has finished.
 */
#include "forms/runtime.h"
#include "pages/pages.h"
#include "quiz/chain.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    pages::prepareProgram();

    forms::Runtime runtime;
    pages::defineAll(runtime);
    // Queued, so the quit is handled inside exec(); called directly before the loop runs, quit()
    // would have no effect.
    QObject::connect(&runtime, &forms::Runtime::finished, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    runtime.start(quiz::firstPage);
    return app.exec();
}
