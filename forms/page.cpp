/*
 * Turns a PageDef into a live window and picks the button that Enter presses. The constructor
 * creates the controls in the order of the definition; further passes then link labels, stack,
 * order tabs and mark a button, since these may refer to controls that come later in the list.
 * Clicks run through Runtime::run, and closing the window goes to Runtime::closeRequested, which
 * unloads the page.
 */
#include "page.h"

#include "drag.h"
#include "runtime.h"

#include <QCloseEvent>
#include <QIcon>
#include <algorithm>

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

} // namespace

// Keeps a reference to the definition, not a copy, so the PageDef in the runtime's map must
// outlive the page.
Page::Page(Runtime &runtime, const PageDef &def) : QWidget(nullptr), m_runtime(runtime), m_def(def)
{
    setObjectName(def.name);
    // Closing must not delete the window: Runtime::unload does that with deleteLater, once control
    // is back in the event loop.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(QStringLiteral("Тарвелон"));
    if (def.icon)
        setWindowIcon(programIcon());
    fitBeforeShown();
    build();
    connectHandlers();
}

Page::~Page() = default;

void Page::build()
{
    createControls();
    nameByBuddies();
    stackFirstOnTop();
    orderTabs();
    markEnterButton();
}

void Page::createControls()
{
    for (const ControlDef &def : m_def.controls) {
        QWidget *parent = this;
        // The lookup sees just the controls made so far, so a frame has to precede its contents in
        // the definition.
        if (!def.parent.isEmpty()) {
            Control *frame = control(def.parent);
            if (!frame)
                qFatal("%s: %s lies in %s, defined after it", qPrintable(m_def.name),
                       qPrintable(def.name), qPrintable(def.parent));
            parent = frame->widget();
        }
        m_controls.push_back(createControl(def, parent));
    }
}

Control *Page::createControl(const ControlDef &def, QWidget *parent)
{
    switch (def.kind) {
    case Kind::Label:
        return new Label(*this, def, parent);
    case Kind::TextBox:
        return new TextBox(*this, def, parent);
    case Kind::ComboBox:
        return new ComboBox(*this, def, parent);
    case Kind::OptionButton:
        return new OptionButton(*this, def, parent);
    case Kind::Frame:
        return new Frame(*this, def, parent);
    case Kind::CommandButton:
        return new CommandButton(*this, def, parent);
    case Kind::PictureBox:
        return new PictureBox(*this, def, parent);
    case Kind::Line:
        return new Line(*this, def, parent);
    }
    qFatal("%s: %s is of no known kind", qPrintable(m_def.name), qPrintable(def.name));
}

void Page::nameByBuddies()
{
    for (Control *c : m_controls)
        if (!c->definition().buddy.isEmpty())
            if (auto *l = dynamic_cast<Label *>(c))
                if (Control *target = control(c->definition().buddy)) {
                    l->setBuddy(target->widget());
                    if (auto *list = dynamic_cast<ComboBox *>(target))
                        list->setPrompt(l->caption());
                }
}

void Page::stackFirstOnTop()
{
    // raise() lifts a widget above its siblings, so for A, B, C the calls go C, B, A and A ends on
    // top.
    for (auto it = m_controls.rbegin(); it != m_controls.rend(); ++it)
        (*it)->widget()->raise();
}

void Page::orderTabs()
{
    // Labels and frames hold places in the tab order but never take the focus.
    std::vector<Control *> ordered;
    for (Control *c : m_controls) {
        if (c->tabIndex() < 0 || c->kind() == Kind::Label || c->kind() == Kind::Frame) {
            c->widget()->setFocusPolicy(Qt::NoFocus);
            continue;
        }
        ordered.push_back(c);
    }
    // Stable, so controls with equal tab numbers keep the order of the definition.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](Control *a, Control *b) { return a->tabIndex() < b->tabIndex(); });
    // setTabOrder puts the second widget right after the first, so the chain is linked from the
    // front: A to B, then B to C.
    for (std::size_t i = 1; i < ordered.size(); ++i)
        QWidget::setTabOrder(ordered[i - 1]->widget(), ordered[i]->widget());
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
    // focusWidget() gives the page's focused child even while the window is inactive. With a text
    // box focused, the cast yields null and the default button is taken.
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
        // Strictly less, so of equal tab numbers the earlier control wins. On Form10, Command2 (0)
        // beats Command1 (1): Enter first presses Command2 there, although Command1 is the default
        // button.
        if (!first || c->tabIndex() < first->tabIndex())
            first = c;
    }
    if (first)
        first->widget()->setFocus(Qt::OtherFocusReason);
    // The window may not be active yet, and then no focus change is announced.
    markEnterButton();
}

void Page::closeEvent(QCloseEvent *event)
{
    event->accept();
    // unload() sets this flag before it hides the page, so a close that comes later does not ask
    // for a second unload.
    if (!m_unloaded)
        m_runtime.closeRequested(*this);
}

} // namespace forms
