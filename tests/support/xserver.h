#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <sys/types.h>
#include <vector>

// A real X server for the tests that need what a user's screen does and the offscreen platform
// does not: a window manager that maximizes, a panel that takes part of the screen, scaling,
// other programs' windows.
namespace xtest {

struct Screen
{
    QSize size{1280, 1024};
    bool windowManager = true; // openbox
    int panelBottom = 0;       // pixels kept free at the bottom, as a taskbar does
    QByteArray scale;          // QT_SCALE_FACTOR for the program, empty for none

    // "1366x768+wm+panel40", "1920x1080+wm+scale1.5", "1280x720+nowm"; empty for the default.
    static Screen fromString(const QString &text);
    QString toString() const;
};

// Xvfb, and openbox unless the screen has no window manager, for the life of the object. Sets
// DISPLAY, QT_QPA_PLATFORM and QT_SCALE_FACTOR in this process, so it comes before QApplication.
class Session
{
public:
    explicit Session(const Screen &screen);
    ~Session();
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    bool started() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }
    QString display() const { return m_display; }
    const Screen &screen() const { return m_screen; }

    // Starts another X client on this display, ended with the session; its process id, or -1.
    pid_t startClient(const QString &program, const QStringList &args = {});

private:
    pid_t spawn(const QString &program, const QStringList &args, int displayFd = -1);
    bool startServer();
    bool startWindowManager();
    bool windowManagerReady() const;

    Screen m_screen;
    QTemporaryDir m_dir;
    QString m_display;
    QString m_error;
    std::vector<pid_t> m_children; // the server first, ended last
};

// The session that the test's main started.
Session &currentSession();

// Starts the session for the screen that TARVELON_X_SCREEN names, then the application, then
// the tests; the exit status of a test program.
int runOnScreen(int argc, char **argv, const std::function<int(int, char **)> &tests);

} // namespace xtest

#define XTEST_MAIN(TestObject)                                                                     \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        return xtest::runOnScreen(argc, argv, [](int c, char **v) {                                \
            TestObject test;                                                                       \
            return QTest::qExec(&test, c, v);                                                      \
        });                                                                                        \
    }
