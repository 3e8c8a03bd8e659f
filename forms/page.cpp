#include "page.h"

#include "drag.h"
#include "runtime.h"
#include "twips.h"

#include <QCloseEvent>
#include <QIcon>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <optional>

namespace forms {

namespace {

// The same two images as the program's .ico, read without the ico reader. One icon for the
// whole run: a new one on each load would leave its rendered sizes behind in Qt's cache.
const QIcon &programIcon()
{
    static const QIcon icon = [] {
        QIcon i;
        i.addFile(QStringLiteral(":/icons/tarvelon-32.png"), QSize(32, 32));
        i.addFile(QStringLiteral(":/icons/tarvelon-16.png"), QSize(16, 16));
        return i;
    }();
    return icon;
}

// What the window system put round the last page that it maximized: a new page is built for
// the area that it will get.
std::optional<QMargins> &maximizedFrame()
{
    static std::optional<QMargins> frame;
    return frame;
}

// The page covers the screen's available area, as a maximized window does.
bool coversAvailableArea(const QWidget &page, const QRect &available)
{
    return page.frameGeometry().contains(available);
}

} // namespace

Page::Page(Runtime &runtime, const PageDef &def) : QWidget(nullptr), m_runtime(runtime), m_def(def)
{
    setObjectName(def.name);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(QStringLiteral("Тарвелон"));
    if (def.icon)
        setWindowIcon(programIcon());
    if (!maximizedFrame()) {
        // No page shown yet: the frame that the window system already tells of, if any.
        create();
        maximizedFrame() = windowHandle()->frameMargins();
    }
    m_scale = scaleFor(screen(), *maximizedFrame());
    m_restored = m_scale.size(def.clientWidth, def.clientHeight);
    resize(m_restored);
    build();
    connectHandlers();
}

Page::~Page() = default;

void Page::build()
{
    for (const ControlDef &def : m_def.controls) {
        QWidget *parent = this;
        if (!def.parent.isEmpty()) {
            Control *frame = control(def.parent);
            if (!frame)
                qFatal("%s: %s lies in %s, defined after it", qPrintable(m_def.name),
                       qPrintable(def.name), qPrintable(def.parent));
            parent = frame->widget();
        }
        Control *c = nullptr;
        switch (def.kind) {
        case Kind::Label:
            c = new Label(*this, def, parent);
            break;
        case Kind::TextBox:
            c = new TextBox(*this, def, parent);
            break;
        case Kind::ComboBox:
            c = new ComboBox(*this, def, parent);
            break;
        case Kind::OptionButton:
            c = new OptionButton(*this, def, parent);
            break;
        case Kind::Frame:
            c = new Frame(*this, def, parent);
            break;
        case Kind::CommandButton:
            c = new CommandButton(*this, def, parent);
            break;
        case Kind::PictureBox:
            c = new PictureBox(*this, def, parent);
            break;
        case Kind::Line:
            c = new Line(*this, def, parent);
            break;
        }
        m_controls.push_back(c);
    }

    for (Control *c : m_controls)
        if (!c->definition().buddy.isEmpty())
            if (auto *l = dynamic_cast<Label *>(c))
                if (Control *target = control(c->definition().buddy)) {
                    l->setBuddy(target->widget());
                    if (auto *list = dynamic_cast<ComboBox *>(target))
                        list->setPrompt(l->caption());
                }

    // The first control of the definition is drawn on top.
    for (auto it = m_controls.rbegin(); it != m_controls.rend(); ++it)
        (*it)->widget()->raise();

    // Labels and frames hold places in the tab order but never take the focus.
    std::vector<QWidget *> chain;
    std::vector<Control *> ordered;
    for (Control *c : m_controls) {
        if (c->tabIndex() < 0 || c->kind() == Kind::Label || c->kind() == Kind::Frame) {
            c->widget()->setFocusPolicy(Qt::NoFocus);
            continue;
        }
        ordered.push_back(c);
    }
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](Control *a, Control *b) { return a->tabIndex() < b->tabIndex(); });
    for (std::size_t i = 1; i < ordered.size(); ++i)
        QWidget::setTabOrder(ordered[i - 1]->widget(), ordered[i]->widget());

    markEnterButton();
}

void Page::connectHandlers()
{
    for (const auto &[name, handler] : m_def.click) {
        CommandButton &b = button(name);
        connect(&b, &QAbstractButton::clicked, this,
                [this, h = handler] { m_runtime.run(*this, [&] { h(*this); }); });
    }
    connectPictureEvents(*this);
}

Control *Page::control(const QString &name) const
{
    for (Control *c : m_controls)
        if (c->name() == name)
            return c;
    return nullptr;
}

CommandButton *Page::defaultButton() const
{
    return m_def.defaultButton.isEmpty() ? nullptr : &button(m_def.defaultButton);
}

CommandButton *Page::cancelButton() const
{
    return m_def.cancelButton.isEmpty() ? nullptr : &button(m_def.cancelButton);
}

CommandButton *Page::enterButton() const
{
    if (auto *focused = qobject_cast<CommandButton *>(focusWidget()))
        return focused;
    return defaultButton();
}

void Page::markEnterButton()
{
    CommandButton *target = enterButton();
    for (Control *c : m_controls)
        if (auto *b = dynamic_cast<CommandButton *>(c))
            b->setDefault(b == target);
}

void Page::focusFirst()
{
    Control *first = nullptr;
    for (Control *c : m_controls) {
        QWidget *w = c->widget();
        if (w->focusPolicy() == Qt::NoFocus || !w->isEnabled() || !w->isVisibleTo(this))
            continue;
        if (!first || c->tabIndex() < first->tabIndex())
            first = c;
    }
    if (first)
        first->widget()->setFocus(Qt::OtherFocusReason);
    // The window may not be active yet, and then no focus change is announced.
    markEnterButton();
}

QSize Page::reach() const
{
    int right = 0;
    int bottom = 0;
    for (const ControlDef &c : m_def.controls) {
        if (!c.parent.isEmpty())
            continue;
        right = std::max({right, c.left, c.left + c.width});
        bottom = std::max({bottom, c.top, c.top + c.height});
    }
    return QSize(right, bottom);
}

Scale Page::scaleFor(const QScreen *screen, const QMargins &frame) const
{
    if (!screen)
        return Scale();
    return Scale::fitting(reach(), screen->availableGeometry().marginsRemoved(frame).size());
}

void Page::setScale(const Scale &scale)
{
    if (scale == m_scale)
        return;
    m_scale = scale;
    m_restored = scale.size(m_def.clientWidth, m_def.clientHeight);
    for (Control *c : m_controls)
        c->rescale();
    // A maximized page takes its restored size when it is restored.
    if (!m_filled && !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        resize(m_restored);
    update();
}

void Page::fitWhereMaximized()
{
    QScreen *s = screen();
    if (!isVisible() || !s)
        return;
    const QRect available = s->availableGeometry();
    if (!coversAvailableArea(*this, available))
        return;
    // The part of the screen's area that the page's own area takes, whatever the frame.
    const QRect client = geometry() & available;
    maximizedFrame() = QMargins(client.left() - available.left(), client.top() - available.top(),
                                available.right() - client.right(),
                                available.bottom() - client.bottom());
    setScale(Scale::fitting(reach(), client.size()));
}

void Page::fitToScreen()
{
    QScreen *s = screen();
    watchScreen(s);
    if (!s)
        return;
    fillIfNotMaximized();
    if (isVisible() && coversAvailableArea(*this, s->availableGeometry()))
        fitWhereMaximized();
    else
        setScale(scaleFor(s, maximizedFrame().value_or(QMargins())));
}

void Page::fillIfNotMaximized()
{
    QScreen *s = screen();
    if (!isVisible() || !s || !(m_filled || (windowState() & Qt::WindowMaximized)))
        return;
    const QRect available = s->availableGeometry();
    // Once filled by the page itself, it follows the available area as a maximized window does.
    if (m_filled ? frameGeometry() == available : coversAvailableArea(*this, available))
        return;
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    m_filled = true;
    setGeometry(available.marginsRemoved(frame));
}

void Page::watchScreen(QScreen *screen)
{
    if (screen == m_screen)
        return;
    if (m_screen)
        disconnect(m_screen, nullptr, this, nullptr);
    m_screen = screen;
    if (screen)
        connect(screen, &QScreen::availableGeometryChanged, this, &Page::fitToScreen);
}

void Page::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_watching && windowHandle()) {
        m_watching = true;
        windowHandle()->installEventFilter(this);
        connect(windowHandle(), &QWindow::screenChanged, this, &Page::fitToScreen);
        watchScreen(screen());
    }
    fitWhereMaximized();
}

void Page::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitWhereMaximized();
}

void Page::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    fitWhereMaximized();
}

void Page::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    // Restored from maximized: the restored client area at the scale that the page has now.
    const auto *change = static_cast<QWindowStateChangeEvent *>(event);
    const Qt::WindowStates large = Qt::WindowMaximized | Qt::WindowFullScreen;
    if (!m_filled && (change->oldState() & large) &&
        !(windowState() & (large | Qt::WindowMinimized)) && size() != m_restored)
        resize(m_restored);
}

bool Page::eventFilter(QObject *watched, QEvent *event)
{
    // By the time the window shows, a window manager has maximized it.
    if (event->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed())
        fillIfNotMaximized();
    return QWidget::eventFilter(watched, event);
}

void Page::closeEvent(QCloseEvent *event)
{
    event->accept();
    if (!m_unloaded)
        m_runtime.closeRequested(*this);
}

} // namespace forms
