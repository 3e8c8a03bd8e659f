#pragma once

#include "definition.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <map>

namespace forms {

class Page;

// The pages of the program: each exists once, reached by its name. Handlers run through run(),
// which keeps the rule that the program ends when no page is left once a handler has returned.
class Runtime : public QObject
{
    Q_OBJECT
public:
    Runtime();
    ~Runtime() override;

    void define(PageDef def);
    const std::map<QString, PageDef> &definitions() const { return m_definitions; }

    // The page of that name, loaded now from its definition if it is not loaded.
    Page &page(const QString &name);
    // The loaded page of that name, or nullptr.
    Page *loadedPage(const QString &name) const;
    bool isLoaded(const QString &name) const { return loadedPage(name) != nullptr; }
    int loadedCount() const { return int(m_loaded.size()); }

    // Loads the page if needed (its Load runs to its end), displays it maximized, returns at once.
    void show(const QString &name);
    // Closes the page and drops what its controls hold; nothing for a page that is not loaded.
    void unload(const QString &name);
    // Ends the program at once; inside a handler the rest of it does not run.
    [[noreturn]] void end();

    // Opens the first page, as the program does when it starts; after an end, starts anew.
    void start(const QString &firstPage);
    bool hasEnded() const { return m_ended; }

    // Runs an event handler of a page; a run-time error is reported and ends the program.
    void run(Page &page, const std::function<void()> &handler);
    // A page's window closed with its close box.
    void closeRequested(Page &page);

    // How a run-time error reaches the user (a message box unless replaced).
    void setErrorReporter(std::function<void(const QString &)> reporter);

signals:
    // The program is over; the event loop should stop.
    void finished();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Page &load(const QString &name);
    void endNow();
    void afterHandler();

    std::map<QString, PageDef> m_definitions;
    std::map<QString, QPointer<Page>> m_loaded;
    std::function<void(const QString &)> m_reportError;
    int m_depth = 0;
    bool m_ended = false;
};

} // namespace forms
