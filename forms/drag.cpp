// Dragging picture boxes inside the program. No system drag: nothing from another program can
// drop here, and the whole drag is ordinary mouse events that tests can send.
#include "drag.h"

#include "controls.h"
#include "page.h"
#include "runtime.h"
#include "twips.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWindow>
#include <optional>
#include <utility>

namespace forms {

namespace {

qint16 buttonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return qint16(MouseButton::Left);
    case Qt::RightButton:
        return qint16(MouseButton::Right);
    case Qt::MiddleButton:
        return qint16(MouseButton::Middle);
    default:
        return 0;
    }
}

qint16 shiftCode(Qt::KeyboardModifiers modifiers)
{
    int code = 0;
    if (modifiers & Qt::ShiftModifier)
        code |= 1;
    if (modifiers & Qt::ControlModifier)
        code |= 2;
    if (modifiers & Qt::AltModifier)
        code |= 4;
    return qint16(code);
}

double twips(const Page &page, qreal pixels)
{
    return page.scale().twips(double(pixels));
}

// Whether the user sees the page itself at that point of the screen, not a window over it. Under X
// Qt asks the server, which knows the stacking of every program's windows and the window
// manager's frames. Elsewhere only a window of ours is taken at its word; a spot where Qt finds
// none of ours is taken as the page's.
bool pageShowsAt(const QWidget &page, QPoint global)
{
    if (const QWindow *top = QGuiApplication::topLevelAt(global))
        return top == page.window()->windowHandle();
    return QGuiApplication::platformName() != QLatin1String("xcb");
}

// The press whose MouseDown handler is running: a drag begun there starts at that point.
struct Press
{
    QPoint global;
    Qt::MouseButton button;
};
std::optional<Press> currentPress;

// The outline of the dragged box; it lets every click through to what lies beneath.
class Outline : public QWidget
{
public:
    explicit Outline(QWidget *page) : QWidget(page)
    {
        setObjectName(QStringLiteral("dragOutline"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // Dark outside, light inside: it shows on photos and on the page alike.
        QPainter p(this);
        p.setPen(Qt::black);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        p.setPen(Qt::white);
        p.drawRect(rect().adjusted(1, 1, -2, -2));
    }
};

// One drag in progress; there is never more than one. It watches the whole application, so it
// sees the moves and the release wherever the mouse grab sends them.
class DragSession : public QObject
{
public:
    DragSession(Page &page, PictureBox &source, QPoint global, Qt::MouseButton button)
        : QObject(&page), m_page(page), m_source(&source), m_button(button)
    {
        m_offset = source.mapFromGlobal(global);
        m_outline = new Outline(&page);
        m_outline->resize(source.size());
        follow(global);
        m_outline->show();
        m_outline->raise();
        qApp->installEventFilter(this);
    }

    ~DragSession() override
    {
        // Also when the page goes with the drag still on.
        qApp->removeEventFilter(this);
        if (active == this)
            active = nullptr;
        delete m_outline.data();
    }

    // Ends the drag with no drop.
    void cancel() { finish(std::nullopt); }

    static DragSession *active;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_over)
            return false;
        if (!m_source) {
            cancel();
            return false;
        }
        // A mouse event reaches the window before the widget; the window does the grab's
        // bookkeeping and must see every one.
        const bool toWidget = watched->isWidgetType();
        switch (event->type()) {
        case QEvent::MouseMove: {
            if (!toWidget)
                return false;
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (!(mouse->buttons() & m_button)) {
                cancel(); // the release went astray
                return false;
            }
            follow(mouse->globalPosition().toPoint());
            return true;
        }
        case QEvent::MouseButtonRelease: {
            if (!toWidget)
                return false;
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->buttons() & m_button)
                return true; // another button let go; the drag goes on
            finish(mouse->globalPosition().toPoint());
            return true;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            if (!toWidget)
                return false;
            if (static_cast<QMouseEvent *>(event)->button() == m_button) {
                cancel(); // its release went astray; this press is an ordinary one
                return false;
            }
            return true;
        }
        case QEvent::KeyPress:
            if (toWidget && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
                cancel();
                return true;
            }
            return false;
        case QEvent::Hide:
        case QEvent::Close:
        case QEvent::WindowDeactivate:
            if (watched == &m_page || watched == m_source)
                cancel();
            return false;
        default:
            return false;
        }
    }

private:
    void follow(QPoint global) { m_outline->move(m_page.mapFromGlobal(global) - m_offset); }

    void finish(std::optional<QPoint> dropAt)
    {
        if (m_over)
            return;
        m_over = true;
        qApp->removeEventFilter(this);
        if (active == this)
            active = nullptr;
        if (m_outline)
            m_outline->hide();
        deleteLater();
        if (dropAt && m_source && !m_page.isUnloaded())
            drop(*dropAt);
    }

    void drop(QPoint global)
    {
        if (!pageShowsAt(m_page, global))
            return;
        // The topmost control under the pointer; the outline and lines let the mouse through.
        Control *target = nullptr;
        for (QWidget *w = m_page.childAt(m_page.mapFromGlobal(global)); w && w != &m_page && !target;
             w = w->parentWidget())
            target = dynamic_cast<Control *>(w);
        if (!target)
            return;
        const auto &handlers = m_page.definition().dragDrop;
        const auto it = handlers.find(target->name());
        if (it == handlers.end())
            return;
        const QPoint at = target->widget()->mapFromGlobal(global);
        Page &page = m_page;
        Control &source = *m_source;
        const DropHandler handler = it->second;
        page.runtime().run(page, [&] {
            handler(page, source, twips(page, at.x()), twips(page, at.y()));
        });
    }

    Page &m_page;
    QPointer<PictureBox> m_source;
    QPointer<Outline> m_outline;
    QPoint m_offset;
    Qt::MouseButton m_button;
    bool m_over = false;
};

DragSession *DragSession::active = nullptr;

// Runs a picture box's MouseDown handler for each press on it.
class MouseDownFilter : public QObject
{
public:
    MouseDownFilter(PictureBox &box, MouseHandler handler)
        : QObject(&box), m_page(box.page()), m_handler(std::move(handler))
    {
        box.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::MouseButtonPress)
            return false;
        auto *mouse = static_cast<QMouseEvent *>(event);
        const qint16 button = buttonCode(mouse->button());
        if (button == 0)
            return false;
        const MouseEvent down{button, shiftCode(mouse->modifiers()),
                              twips(m_page, mouse->position().x()),
                              twips(m_page, mouse->position().y())};
        const std::optional<Press> outer =
            std::exchange(currentPress, Press{mouse->globalPosition().toPoint(), mouse->button()});
        Page &page = m_page;
        const MouseHandler handler = m_handler;
        page.runtime().run(page, [&] { handler(page, down); });
        currentPress = outer;
        return true;
    }

private:
    Page &m_page;
    MouseHandler m_handler;
};

} // namespace

void beginDrag(PictureBox &box)
{
    Page &p = box.page();
    if (p.isUnloaded() || !box.isVisibleTo(&p))
        return;
    Press press;
    if (currentPress) {
        press = *currentPress;
    } else {
        // Begun outside a press: only while a button is still held.
        const Qt::MouseButtons held = QGuiApplication::mouseButtons();
        if (held == Qt::NoButton)
            return;
        press = {QCursor::pos(), Qt::MouseButton(held.toInt() & -held.toInt())};
    }
    if (DragSession::active)
        DragSession::active->cancel();
    DragSession::active = new DragSession(p, box, press.global, press.button);
}

void connectPictureEvents(Page &page)
{
    const PageDef &def = page.definition();
    for (const auto &[name, handler] : def.mouseDown)
        new MouseDownFilter(page.pictureBox(name), handler);
    // A drop looks its handler up when it happens; here only that each names a picture box.
    for (const auto &[name, handler] : def.dragDrop)
        page.pictureBox(name);
}

} // namespace forms
