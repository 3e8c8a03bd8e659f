/*
 * Runs a test program on a private X server, with a window manager if the screen setting asks for
 * one. runOnScreen parses the setting, builds a Session and only then creates the QApplication,
 * because the session puts the new display into the environment that Qt and child processes read.
 * Session starts Xvfb, learns its display number through a pipe, then starts openbox and polls
 * until it is ready. Each child is recorded as it is spawned, and the destructor ends them all.
 */
#include "xserver.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace xtest {

namespace {

// Set only once everything asked for is up, and cleared by that session's destructor, so
// currentSession never returns a half-started one.
Session *theSession = nullptr;

// Long enough for a loaded machine running every suite at once.
const int startTimeoutMs = 20000;

QString run(const QString &command)
{
    // Yields the command's standard output and ignores its exit status. A failed command mostly
    // gives empty text, which windowManagerReady takes as "not yet".
    QString out;
    if (FILE *pipe = popen(command.toLocal8Bit().constData(), "r")) {
        char buffer[512];
        while (fgets(buffer, sizeof buffer, pipe))
            out += QString::fromLocal8Bit(buffer);
        pclose(pipe);
    }
    return out;
}

bool waitFor(const std::function<bool()> &condition)
{
    QElapsedTimer timer;
    timer.start();
    // The condition is tried before the clock is looked at, so it runs at least once.
    while (!condition()) {
        if (timer.elapsed() > startTimeoutMs)
            return false;
        QThread::msleep(20);
    }
    return true;
}

} // namespace

Screen Screen::fromString(const QString &text)
{
    // Settings may come in any order, and those left out keep their defaults.
    // "1024x768+wm+panel40" gives that size, a window manager and a bottom margin of 40.
    Screen s;
    const QStringList parts = text.split(QLatin1Char('+'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        static const QRegularExpression size(QStringLiteral("^(\\d+)x(\\d+)$"));
        if (const auto m = size.match(part); m.hasMatch())
            s.size = QSize(m.captured(1).toInt(), m.captured(2).toInt());
        else if (part == QLatin1String("wm"))
            s.windowManager = true;
        else if (part == QLatin1String("nowm"))
            s.windowManager = false;
        else if (part.startsWith(QLatin1String("panel")))
            s.panelBottom = part.mid(5).toInt();
        else if (part.startsWith(QLatin1String("scale")))
            s.scale = part.mid(5).toLatin1();
        else
            qFatal("unknown screen setting %s", qPrintable(part));
    }
    return s;
}

QString Screen::toString() const
{
    // Writes the form that fromString reads, leaving out a panel of 0 and an empty scale.
    QString text = QStringLiteral("%1x%2+%3").arg(size.width()).arg(size.height())
                       .arg(windowManager ? QStringLiteral("wm") : QStringLiteral("nowm"));
    if (panelBottom > 0)
        text += QStringLiteral("+panel%1").arg(panelBottom);
    if (!scale.isEmpty())
        text += QStringLiteral("+scale") + QString::fromLatin1(scale);
    return text;
}

Session::Session(const Screen &screen) : m_screen(screen)
{
    // If the window manager fails, the server is already in m_children, so the destructor still
    // stops it.
    if (!m_dir.isValid())
        m_error = QStringLiteral("no temporary folder");
    else if (startServer() && (!screen.windowManager || startWindowManager()))
        theSession = this;
}

Session::~Session()
{
    if (theSession == this)
        theSession = nullptr;
    // Newest first: clients and the window manager go before the server that they are connected
    // to.
    for (auto it = m_children.rbegin(); it != m_children.rend(); ++it) {
        kill(*it, SIGTERM);
        QElapsedTimer timer;
        timer.start();
        // waitpid returns 0 while the child still runs. After three seconds it is killed, and the
        // blocking wait then collects it so that no zombie stays.
        while (waitpid(*it, nullptr, WNOHANG) == 0) {
            if (timer.elapsed() > 3000) {
                kill(*it, SIGKILL);
                waitpid(*it, nullptr, 0);
                break;
            }
            QThread::msleep(5);
        }
    }
}

pid_t Session::spawn(const QString &program, const QStringList &args, int displayFd)
{
    // Everything the child needs is made before the fork.
    std::vector<QByteArray> storage;
    storage.push_back(program.toLocal8Bit());
    for (const QString &a : args)
        storage.push_back(a.toLocal8Bit());
    std::vector<char *> argv;
    // The pointers lead into storage, which must therefore stay unchanged until the exec.
    for (QByteArray &a : storage)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    // In a threaded program the child gets only the calling thread, and a lock held by another,
    // such as the allocator's, would stay locked. Hence no allocation between fork and exec.
    const pid_t pid = fork();
    if (pid == 0) {
        // A test that dies leaves no server behind.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // Xvfb is told to write to descriptor 3. If the pipe already has that number, closing it
        // would cut the server off.
        if (displayFd >= 0 && displayFd != 3) {
            dup2(displayFd, 3);
            close(displayFd);
        }
        execvp(argv[0], argv.data());
        // Reached only when the exec fails. _exit skips the exit handlers and stdio buffers copied
        // from the test. The parent still got a valid pid, so it notices a missing program only by
        // the closed pipe or a timeout.
        _exit(127);
    }
    if (pid > 0)
        m_children.push_back(pid);
    return pid;
}

bool Session::startServer()
{
    int fds[2];
    if (pipe(fds) != 0) {
        m_error = QStringLiteral("no pipe");
        return false;
    }
    const QString screen = QStringLiteral("%1x%2x24").arg(m_screen.size.width()).arg(m_screen.size.height());
    // With -displayfd the server picks a free display number itself, so suites can run side by
    // side.
    const pid_t pid = spawn(QStringLiteral("Xvfb"),
                            {QStringLiteral("-displayfd"), QStringLiteral("3"), QStringLiteral("-screen"),
                             QStringLiteral("0"), screen, QStringLiteral("-dpi"), QStringLiteral("96"),
                             QStringLiteral("-nolisten"), QStringLiteral("tcp")},
                            fds[1]);
    // While the parent held the writing end, a server that died would never show as end of file on
    // the pipe.
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        m_error = QStringLiteral("Xvfb could not be started");
        return false;
    }
    // The server writes its display number once it takes connections.
    QByteArray number;
    pollfd p{fds[0], POLLIN, 0};
    // The timeout applies to each byte. End of file makes read return 0 and leaves the number
    // without its newline, which counts as a failed start.
    while (!number.endsWith('\n') && poll(&p, 1, startTimeoutMs) > 0) {
        char c;
        if (read(fds[0], &c, 1) != 1)
            break;
        number += c;
    }
    close(fds[0]);
    if (!number.endsWith('\n')) {
        m_error = QStringLiteral("Xvfb did not start (is the xvfb package installed?)");
        return false;
    }
    m_display = QLatin1Char(':') + QString::fromLatin1(number.trimmed());
    // Set before openbox is spawned and before the QApplication exists, as both take the display
    // from the environment.
    qputenv("DISPLAY", m_display.toLatin1());
    qputenv("QT_QPA_PLATFORM", "xcb");
    qunsetenv("WAYLAND_DISPLAY");
    // A scale inherited from the surrounding desktop would otherwise change the test's geometry.
    if (m_screen.scale.isEmpty())
        qunsetenv("QT_SCALE_FACTOR");
    else
        qputenv("QT_SCALE_FACTOR", m_screen.scale);
    return true;
}

bool Session::windowManagerReady() const
{
    const QString check = run(QStringLiteral("xprop -display %1 -root _NET_SUPPORTING_WM_CHECK 2>/dev/null")
                                  .arg(m_display));
    if (!check.contains(QLatin1String("window id")))
        return false;
    if (m_screen.panelBottom <= 0)
        return true;
    // The panel counts once the work area leaves it out.
    const QString area = run(QStringLiteral("xprop -display %1 -root _NET_WORKAREA 2>/dev/null").arg(m_display));
    static const QRegularExpression numbers(QStringLiteral("=\\s*(\\d+),\\s*(\\d+),\\s*(\\d+),\\s*(\\d+)"));
    const auto m = numbers.match(area);
    // The four numbers are x, y, width and height of the work area: on a screen 768 high with a
    // panel of 40, the height must read 728.
    return m.hasMatch() && m.captured(4).toInt() == m_screen.size.height() - m_screen.panelBottom;
}

bool Session::startWindowManager()
{
    const QString rc = m_dir.filePath(QStringLiteral("rc.xml"));
    QFile file(rc);
    if (!file.open(QIODevice::WriteOnly)) {
        m_error = QStringLiteral("no openbox configuration");
        return false;
    }
    file.write(QStringLiteral("<?xml version=\"1.0\"?>\n"
                              "<openbox_config xmlns=\"http://openbox.org/3.4/rc\">\n"
                              "  <margins><top>0</top><bottom>%1</bottom><left>0</left><right>0</right></margins>\n"
                              "</openbox_config>\n")
                   .arg(m_screen.panelBottom)
                   .toUtf8());
    // Closing flushes the configuration to disk before openbox reads it.
    file.close();
    // spawn fails only if the fork does; a missing openbox shows when waitFor runs out of time.
    if (spawn(QStringLiteral("openbox"),
              {QStringLiteral("--sm-disable"), QStringLiteral("--config-file"), rc}) < 0 ||
        !waitFor([this] { return windowManagerReady(); })) {
        m_error = QStringLiteral("openbox did not start (is the openbox package installed?)");
        return false;
    }
    return true;
}

pid_t Session::startClient(const QString &program, const QStringList &args)
{
    // The client inherits DISPLAY and ends with the session.
    return spawn(program, args);
}

Session &currentSession()
{
    if (!theSession)
        qFatal("no X session is running");
    return *theSession;
}

int runOnScreen(int argc, char **argv, const std::function<int(int, char **)> &tests)
{
    const Screen screen = Screen::fromString(qEnvironmentVariable("TARVELON_X_SCREEN"));
    // Declared before the QApplication and so destroyed after it: Qt leaves the display before the
    // server is stopped.
    Session session(screen);
    if (!session.started()) {
        fprintf(stderr, "%s: %s\n", qPrintable(screen.toString()), qPrintable(session.error()));
        return 1;
    }
    QApplication app(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    return tests(argc, argv);
}

} // namespace xtest
