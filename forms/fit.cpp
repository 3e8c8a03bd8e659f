// How a page fits its screen: the scale at which it shows whole, and a maximized page that the
// window system left at its restored size filling the screen by itself.
#include "page.h"

#include <QScreen>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include <algorithm>
#include <optional>
#include <utility>

namespace forms {

namespace {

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

// A window manager has put a frame round the page.
bool framed(const QWidget &page)
{
    const QWindow *window = page.windowHandle();
    return window && !window->frameMargins().isNull();
}

} // namespace

void Page::fitBeforeShown()
{
    if (!maximizedFrame()) {
        // No page shown yet: the frame that the window system already tells of, if any.
        create();
        maximizedFrame() = windowHandle()->frameMargins();
    }
    m_scale = scaleFor(screen(), *maximizedFrame());
    m_restored = m_scale.size(m_def.clientWidth, m_def.clientHeight);
    resize(m_restored);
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
    // A page that filled the screen by itself follows its area; a window manager moves the rest.
    if (m_filled || !framed(*this))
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
    if (!event->spontaneous())
        m_fillOnExpose = true;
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
    takeRestoredSize();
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
    const auto *change = static_cast<QWindowStateChangeEvent *>(event);
    if (change->oldState() == windowState())
        return;
    if (m_filled) {
        // A window manager has taken the page's state in hand after all: from now on it places
        // the page, which stays as large as it is.
        m_filled = false;
        return;
    }
    // Restored from maximized: the restored client area at the scale that the page has now.
    const Qt::WindowStates large = Qt::WindowMaximized | Qt::WindowFullScreen;
    m_restoring = (change->oldState() & large) && !(windowState() & (large | Qt::WindowMinimized));
    takeRestoredSize();
}

void Page::takeRestoredSize()
{
    // The window system can tell of the state before it gives up the large size, or tell of a
    // restore late, after the page is maximized again: only a page that no longer covers the
    // screen takes its restored size, and it does so once.
    if (!m_restoring || !screen() || coversAvailableArea(*this, screen()->availableGeometry()))
        return;
    m_restoring = false;
    if (size() != m_restored)
        resize(m_restored);
}

bool Page::eventFilter(QObject *watched, QEvent *event)
{
    // By the time the page first shows, a window manager has had its chance to maximize it.
    // Later, while one maximizes the page again, it can tell of the state before it gives the
    // size: then only a page that no window manager frames fills the screen by itself.
    if (event->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed() &&
        (std::exchange(m_fillOnExpose, false) || !framed(*this)))
        fillIfNotMaximized();
    return QWidget::eventFilter(watched, event);
}

} // namespace forms
