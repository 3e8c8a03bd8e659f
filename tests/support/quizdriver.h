#pragma once

#include "forms/page.h"
#include "forms/runtime.h"

#include <QStringList>
#include <QTest>
#include <memory>

// Drives the real pages as a user does: one runtime with all pages, keys, clicks, windows.
class QuizDriver
{
public:
    QuizDriver();
    ~QuizDriver();

    forms::Runtime &runtime() { return *m_runtime; }
    const forms::Runtime &runtime() const { return *m_runtime; }
    // Run-time error messages shown so far (instead of message boxes).
    const QStringList &errors() const { return m_errors; }
    bool ended() const { return m_runtime->hasEnded(); }

    // The program as it starts: page 1 alone, its window active.
    void start();
    // A page opened as the chain reaches it, with that running score, its window active.
    forms::Page &open(const QString &page, const QString &score = QStringLiteral("0"));
    // The loaded page of that name; fails the test if it is not loaded.
    forms::Page &page(const QString &name);
    bool isLoaded(const QString &name) const { return m_runtime->isLoaded(name); }
    QStringList loadedPages() const;

    // The characters of a text as a keyboard sends them, one code point each: a surrogate
    // pair is one character.
    static QStringList characters(const QString &text);
    // Typing, one key event per character (Cyrillic included).
    static void type(QWidget *widget, const QString &text);
    static void type(forms::Page &page, const QString &control, const QString &text);
    // The widget of a page's control; fails the test if the page has none of that name.
    static QWidget *widget(forms::Page &page, const QString &control);
    static void click(forms::Page &page, const QString &control);
    // What a mouse sends for a double click, all to the one widget: press, release, double
    // click, release. Nothing more once the first click has taken the widget away.
    static void doubleClick(QWidget *widget, QPoint at, Qt::MouseButton button = Qt::LeftButton,
                            Qt::KeyboardModifiers mods = Qt::NoModifier);
    static void doubleClick(forms::Page &page, const QString &control);
    // Keys go to the widget that has the focus in the page, as a keyboard sends them.
    static void key(forms::Page &page, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier);
    static void pressEnter(forms::Page &page) { key(page, Qt::Key_Return); }
    static void pressEscape(forms::Page &page) { key(page, Qt::Key_Escape); }
    static void pressTab(forms::Page &page) { key(page, Qt::Key_Tab); }
    // Presses Tab that many times, or Shift+Tab; the control that has the focus after each.
    static QStringList tabWalk(forms::Page &page, qsizetype presses, bool backwards = false);
    // Whether the box draws its picture as that fit says, edge to edge with no border: stretched
    // over the whole box, or at its natural size from the top left.
    static bool drawsPicture(forms::PictureBox &box, forms::Fit fit);

    // The name of the control that has the focus in the page, empty for none.
    static QString focused(forms::Page &page);
    // Closes the window with its close box.
    static void closeWindow(forms::Page &page);

    // A press on a control that takes no mouse goes unaccepted, as with a real mouse, and
    // QTest warns of each; the headless platform warns of what it cannot do for a window
    // (raise it, grab for an open list, pass on size hints). This keeps those warnings out of
    // the log, and only those.
    static void quietUnacceptedMouseWarnings();
    // The other warnings logged since the last call (once the above is on), for a test that
    // counts any of them as a finding.
    static QStringList takeWarnings();

    // Lets pages dropped by an unload really go, as the event loop would.
    static void settle();

    // A whole step: the page's "Далее" clicked; returns the caption of the next page's score
    // label (or the results page's total).
    QString next(const QString &page);

private:
    static void waitUntilActive(forms::Page &page);

    std::unique_ptr<forms::Runtime> m_runtime;
    QStringList m_errors;
};

// The Latin letter that looks like this Cyrillic one (capitals, and the small letters that have
// a small twin), or a null character.
QChar latinLookAlike(QChar cyrillic);
