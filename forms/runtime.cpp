#include "runtime.h"

#include "page.h"
#include "values/conversions.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>

namespace forms {

namespace {

// Thrown by end() inside a handler, so that nothing after it runs.
struct EndOfProgram
{
};

} // namespace

Runtime::Runtime()
{
    m_reportError = [](const QString &message) {
        QMessageBox::critical(nullptr, QStringLiteral("Тарвелон"), message);
    };
    qApp->installEventFilter(this);
    // The mark goes with the focus, as Enter does.
    connect(qApp, &QApplication::focusChanged, this, [](QWidget *old, QWidget *now) {
        for (QWidget *w : {old, now})
            if (auto *page = w ? qobject_cast<Page *>(w->window()) : nullptr)
                if (!page->isUnloaded())
                    page->markEnterButton();
    });
}

Runtime::~Runtime()
{
    for (auto &[name, page] : m_loaded)
        delete page.data();
}

void Runtime::define(PageDef def)
{
    const QString name = def.name;
    m_definitions.insert_or_assign(name, std::move(def));
}

Page *Runtime::loadedPage(const QString &name) const
{
    const auto it = m_loaded.find(name);
    return it == m_loaded.end() ? nullptr : it->second.data();
}

Page &Runtime::load(const QString &name)
{
    const auto def = m_definitions.find(name);
    if (def == m_definitions.end())
        qFatal("no page is named %s", qPrintable(name));
    auto *page = new Page(*this, def->second);
    m_loaded[name] = page;
    if (def->second.load)
        run(*page, [&] { def->second.load(*page); });
    return *page;
}

Page &Runtime::page(const QString &name)
{
    if (Page *p = loadedPage(name))
        return *p;
    return load(name);
}

void Runtime::show(const QString &name)
{
    Page &p = page(name);
    if (p.isUnloaded())
        return; // its Load unloaded it again
    p.showMaximized();
    p.focusFirst();
    p.activateWindow();
}

void Runtime::unload(const QString &name)
{
    const auto it = m_loaded.find(name);
    if (it == m_loaded.end())
        return;
    Page *p = it->second.data();
    m_loaded.erase(it);
    if (!p)
        return;
    // A handler of this very page may still be running, and events may be queued for it.
    p->markUnloaded();
    p->hide();
    p->deleteLater();
}

void Runtime::endNow()
{
    if (m_ended)
        return;
    m_ended = true;
    while (!m_loaded.empty())
        unload(m_loaded.begin()->first);
    emit finished();
}

void Runtime::end()
{
    endNow();
    throw EndOfProgram{};
}

void Runtime::start(const QString &firstPage)
{
    m_ended = false;
    m_depth = 0;
    show(firstPage);
}

void Runtime::run(Page &page, const std::function<void()> &handler)
{
    if (m_ended || page.isUnloaded())
        return;
    ++m_depth;
    if (m_depth > 1) {
        // Nested (a Load inside a show): errors and End unwind to the outermost handler.
        struct Leave
        {
            int &depth;
            ~Leave() { --depth; }
        } leave{m_depth};
        handler();
        return;
    }
    try {
        handler();
    } catch (const values::RuntimeError &error) {
        --m_depth;
        m_reportError(QStringLiteral("Ошибка выполнения %1:\n%2")
                          .arg(int(error.code()))
                          .arg(error.message()));
        endNow();
        return;
    } catch (const EndOfProgram &) {
        --m_depth;
        return;
    }
    --m_depth;
    afterHandler();
}

void Runtime::afterHandler()
{
    if (m_depth == 0 && m_loaded.empty())
        endNow();
}

void Runtime::closeRequested(Page &page)
{
    if (m_ended || page.isUnloaded())
        return;
    unload(page.name());
    afterHandler();
}

void Runtime::setErrorReporter(std::function<void(const QString &)> reporter)
{
    m_reportError = std::move(reporter);
}

bool Runtime::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::MouseButtonDblClick)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    auto *page = widget ? qobject_cast<Page *>(widget->window()) : nullptr;
    if (!page || page->isUnloaded())
        return false;

    if (type == QEvent::MouseButtonDblClick) {
        // The second press of a double click is no second click of a button.
        return qobject_cast<CommandButton *>(widget) != nullptr;
    }

    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        // Enter presses the focused button, else the default one, and does nothing else here:
        // a list must not take the typed text as a new entry.
        if (CommandButton *b = page->enterButton())
            b->click();
        return true;
    }
    if (key->key() == Qt::Key_Escape) {
        if (CommandButton *b = page->cancelButton()) {
            b->click();
            return true;
        }
    }
    return false;
}

} // namespace forms
