/*
 * Lets tests work the real pages through a runtime of their own, with synthetic mouse and key
 * events. A test calls start or open, which wait for the window to become active, then acts on
 * controls by name and reads back captions, focus or errors. Lookups of a missing page or control
 * end the process through qFatal, so callers need no null checks. Unloaded pages may linger until
 * settle runs, and the warning filter at the end is shared by the whole process.
 */
#include "quizdriver.h"

#include "forms/application.h"
#include "pages/pages.h"
#include "quiz/chain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <utility>

QuizDriver::QuizDriver()
{
    forms::prepareApplication();
    m_runtime = std::make_unique<forms::Runtime>();
    pages::defineAll(*m_runtime);
    // The reporter captures this, so the runtime must not outlive the driver.
    m_runtime->setErrorReporter([this](const QString &message) { m_errors << message; });
}

QuizDriver::~QuizDriver()
{
    // m_errors is declared after m_runtime and would be destroyed before it. Dropping the runtime
    // here keeps the list alive for any message reported during the teardown; settle then finishes
    // deletions still pending.
    m_runtime.reset();
    settle();
}

void QuizDriver::start()
{
    m_runtime->start(quiz::firstPage);
    waitUntilActive(page(quiz::firstPage));
}

forms::Page &QuizDriver::open(const QString &name, const QString &score)
{
    // This is the same call that scoringStep makes, so the results page finds its score on page 10
    // here too.
    pages::openWithScore(*m_runtime, name, score);
    forms::Page &p = page(name);
    waitUntilActive(p);
    return p;
}

void QuizDriver::waitUntilActive(forms::Page &page)
{
    // Focus-out and the first focus only happen once the window is active, as on a desktop.
    if (!QTest::qWaitForWindowActive(&page))
        qWarning("page %s did not become active", qPrintable(page.objectName()));
}

forms::Page &QuizDriver::page(const QString &name)
{
    forms::Page *p = m_runtime->loadedPage(name);
    if (!p)
        qFatal("page %s is not loaded", qPrintable(name));
    return *p;
}

QStringList QuizDriver::loadedPages() const
{
    QStringList names;
    for (const auto &[name, def] : m_runtime->definitions())
        if (m_runtime->isLoaded(name))
            names << name;
    return names;
}

QStringList QuizDriver::characters(const QString &text)
{
    QStringList out;
    // A letter followed by an emoji gives two strings, the second holding two QChars.
    for (char32_t c : text.toUcs4())
        out << QString::fromUcs4(&c, 1);
    return out;
}

void QuizDriver::type(QWidget *widget, const QString &text)
{
    // By code point: half a surrogate pair is no character, and a box would take nothing.
    for (const QString &c : characters(text))
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, c, Qt::NoModifier);
}

void QuizDriver::type(forms::Page &page, const QString &control, const QString &text)
{
    QWidget *w = widget(page, control);
    // The key events go straight to the widget whatever has the focus; moving it first gives the
    // control left behind its focus-out, as for a user.
    w->setFocus();
    type(w, text);
}

QWidget *QuizDriver::widget(forms::Page &page, const QString &control)
{
    forms::Control *c = page.control(control);
    if (!c)
        qFatal("page %s has no control %s", qPrintable(page.name()), qPrintable(control));
    return c->widget();
}

void QuizDriver::click(forms::Page &page, const QString &control)
{
    QWidget *w = widget(page, control);
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

void QuizDriver::doubleClick(QWidget *widget, QPoint at, Qt::MouseButton button,
                             Qt::KeyboardModifiers mods)
{
    // The first click may unload the page and destroy the widget; QPointer then turns null, where
    // a plain pointer would dangle.
    const QPointer<QWidget> w = widget;
    QTest::mousePress(w, button, mods, at);
    QTest::mouseRelease(w, button, mods, at);
    if (!w)
        return;
    QTest::mouseDClick(w, button, mods, at);
    if (w)
        QTest::mouseRelease(w, button, mods, at);
}

void QuizDriver::doubleClick(forms::Page &page, const QString &control)
{
    QWidget *w = widget(page, control);
    doubleClick(w, w->rect().center());
}

void QuizDriver::key(forms::Page &page, Qt::Key k, Qt::KeyboardModifiers mods)
{
    // With no focus inside the page, the page itself receives the key.
    QWidget *target = page.focusWidget() ? page.focusWidget() : &page;
    QTest::keyClick(target, k, mods);
}

QString QuizDriver::focused(forms::Page &page)
{
    // The focus may sit on a child inside a control, so the walk goes up the parents to the
    // nearest forms::Control and stops at the page.
    for (QWidget *w = page.focusWidget(); w && w != &page; w = w->parentWidget())
        if (auto *c = dynamic_cast<forms::Control *>(w))
            return c->name();
    return {};
}

bool QuizDriver::drawsPicture(forms::PictureBox &box, forms::Fit fit)
{
    // The grab is in device pixels, so the size test below holds only at a device pixel ratio of
    // 1.
    const QImage shown = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage picture = box.picture().image().convertToFormat(QImage::Format_RGB32);
    if (picture.isNull() || shown.size() != box.size())
        return false;
    if (fit == forms::Fit::Natural) {
        // Both images start at the top left, and only the area they share is compared, pixel for
        // pixel.
        const QRect both = shown.rect() & picture.rect();
        return shown.copy(both) == picture.copy(both);
    }
    // Stretched: points across the box, its edges among them, show the colour of the picture at
    // the same place, give or take what smoothing does at the picture's own edges.
    const int steps = 8;
    int alike = 0;
    for (int i = 0; i <= steps; ++i)
        for (int j = 0; j <= steps; ++j) {
            // Steps 0 and 8 land on the first and last pixel, so the box's edges are sampled.
            const int x = i * (shown.width() - 1) / steps;
            const int y = j * (shown.height() - 1) / steps;
            const QRgb a = shown.pixel(x, y);
            // Maps pixel centres, which keeps the result inside the picture: x = 99 in a box 100
            // wide over a picture 50 wide gives 199 * 50 / 200 = 49.
            const QRgb b = picture.pixel((2 * x + 1) * picture.width() / (2 * shown.width()),
                                         (2 * y + 1) * picture.height() / (2 * shown.height()));
            alike += qAbs(qRed(a) - qRed(b)) <= 48 && qAbs(qGreen(a) - qGreen(b)) <= 48 &&
                     qAbs(qBlue(a) - qBlue(b)) <= 48;
        }
    // At least 90 per cent of the 81 points must agree, that is 73 of them.
    return alike * 10 >= (steps + 1) * (steps + 1) * 9;
}

QStringList QuizDriver::tabWalk(forms::Page &page, qsizetype presses, bool backwards)
{
    QStringList visited;
    for (qsizetype i = 0; i < presses; ++i) {
        if (backwards)
            key(page, Qt::Key_Backtab, Qt::ShiftModifier);
        else
            key(page, Qt::Key_Tab);
        // An empty entry means that no control had the focus after that press.
        visited << focused(page);
    }
    return visited;
}

void QuizDriver::closeWindow(forms::Page &page)
{
    page.close();
}

namespace {
// The handler must be a plain function pointer, so its lambda can capture nothing and its state
// lives here.
QtMessageHandler previousMessageHandler = nullptr;
QStringList otherWarnings;
} // namespace

void QuizDriver::quietUnacceptedMouseWarnings()
{
    // A second installation would return this very handler as the previous one, and it would then
    // call itself without end.
    if (previousMessageHandler)
        return;
    previousMessageHandler = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            if (type == QtWarningMsg) {
                if (message.endsWith(u"not accepted by receiving widget") ||
                    message.startsWith(u"This plugin does not support"))
                    return;
                // Other warnings are both kept for takeWarnings and passed on to the log.
                otherWarnings << message;
            }
            previousMessageHandler(type, context, message);
        });
}

QStringList QuizDriver::takeWarnings()
{
    return std::exchange(otherWarnings, {});
}

void QuizDriver::settle()
{
    // processEvents does not by itself carry out deferred deletions, so they are sent explicitly
    // first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

QChar latinLookAlike(QChar cyrillic)
{
    static const QString cyrillics = QStringLiteral("АВЕКМНОРСТХаеорсх");
    static const QString latins = QStringLiteral("ABEKMHOPCTXaeopcx");
    // The two strings pair up by position and must stay equally long: "Н" at index 5 gives the
    // Latin "H".
    const qsizetype at = cyrillics.indexOf(cyrillic);
    return at < 0 ? QChar() : latins[at];
}

QString QuizDriver::next(const QString &name)
{
    // The name must be a question page, as the link is used unchecked.
    const quiz::ChainLink *link = quiz::chainLink(name);
    click(page(name), QStringLiteral("Command1"));
    // Afterwards the old page is gone if its step unloaded it, so references to it must not be
    // used again.
    settle();
    if (link->next == quiz::resultsPage)
        return page(link->next).label(quiz::totalLabel).caption();
    return page(link->next).label(quiz::scoreLabel).caption();
}
