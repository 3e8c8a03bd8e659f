/*
 * Starts the quiz: it checks for a display, sets up Qt, registers the pages with a runtime and
 * opens the first one. From there the event loop drives the pages until the runtime reports that
 * it has finished.
 */
#include "forms/runtime.h"
#include "pages/pages.h"
#include "quiz/chain.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
// A variable that is set but empty counts as unset, so "DISPLAY=" does not pass for a display.
bool setInEnvironment(const char *name)
{
    const char *value = std::getenv(name);
    return value && *value;
}

// Without a display Qt aborts, advising to reinstall. Where the user named a platform, the
// choice and its failure are Qt's.
bool displayMissing(int argc, char *argv[])
{
    if (setInEnvironment("QT_QPA_PLATFORM") || setInEnvironment("DISPLAY")
        || setInEnvironment("WAYLAND_DISPLAY"))
        return false;
    for (int i = 1; i < argc; ++i) {
        const char *arg = argv[i];
        // Dropping one of two dashes lets "--platform" and "-platform" match the same tests.
        if (std::strncmp(arg, "--", 2) == 0)
            ++arg;
        if (std::strcmp(arg, "-platform") == 0 || std::strncmp(arg, "-platform=", 10) == 0)
            return false;
    }
    return true;
}
#else
bool displayMissing(int, char *[])
{
    return false;
}
#endif

} // namespace

int main(int argc, char *argv[])
{
    if (displayMissing(argc, argv)) {
        std::fputs("Тарвелон: дисплей не найден, запустите программу из графического сеанса "
                   "(для проверки без экрана: QT_QPA_PLATFORM=offscreen). "
                   "Tarvelon: no display found; start the program from a desktop session "
                   "(for a headless check: QT_QPA_PLATFORM=offscreen).\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    pages::prepareProgram();

    // Declared after app, so it is destroyed first, while the QApplication still exists.
    forms::Runtime runtime;
    pages::defineAll(runtime);
    // Queued because a quit before exec() has no effect: a finish during start() waits for the
    // loop.
    QObject::connect(&runtime, &forms::Runtime::finished, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    runtime.start(quiz::firstPage);
    return app.exec();
}
