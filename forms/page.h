#pragma once

#include "controls.h"
#include "definition.h"
#include "twips.h"

#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <vector>

namespace forms {

class Runtime;

// One loaded page: a top-level window built from its definition.
class Page : public QWidget
{
    Q_OBJECT
public:
    Page(Runtime &runtime, const PageDef &def);
    ~Page() override;

    const QString &name() const { return m_def.name; }
    const PageDef &definition() const { return m_def; }
    Runtime &runtime() const { return m_runtime; }

    // The control of that name, or nullptr.
    Control *control(const QString &name) const;
    const std::vector<Control *> &controls() const { return m_controls; }

    Label &label(const QString &name) const { return get<Label>(name); }
    TextBox &textBox(const QString &name) const { return get<TextBox>(name); }
    ComboBox &comboBox(const QString &name) const { return get<ComboBox>(name); }
    OptionButton &option(const QString &name) const { return get<OptionButton>(name); }
    PictureBox &pictureBox(const QString &name) const { return get<PictureBox>(name); }
    CommandButton &button(const QString &name) const { return get<CommandButton>(name); }

    CommandButton *defaultButton() const;
    CommandButton *cancelButton() const;
    // The button that Enter presses: the focused one, else the page's default button.
    CommandButton *enterButton() const;
    // Draws the default-button mark, and tells screen readers, on that button alone.
    void markEnterButton();

    // Puts the focus on the first control of the tab order that can take it.
    void focusFirst();

    bool isUnloaded() const { return m_unloaded; }
    void markUnloaded() { m_unloaded = true; }

    // How this page's twips become pixels: full size, or smaller where its screen is too small
    // for all of it.
    const Scale &scale() const { return m_scale; }
    // How far the page's controls reach, right and bottom, in twips.
    QSize reach() const;

protected:
    void closeEvent(QCloseEvent *event) override;
    // The window shown, moved, resized or restored: the page fits it again (fit.cpp).
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    template <class T> T &get(const QString &name) const;
    // The controls of the definition, named for screen readers, stacked, in the tab order, with
    // the default button marked.
    void build();
    void createControls();
    Control *createControl(const ControlDef &def, QWidget *parent);
    // A label that a control takes as its buddy names it for screen readers.
    void nameByBuddies();
    // The first control of the definition is drawn on top where controls overlap.
    void stackFirstOnTop();
    void orderTabs();
    void connectHandlers();

    // Fitting the page to its screen, in fit.cpp. A new page is sized for the area that its
    // screen gives a maximized page.
    void fitBeforeShown();
    // The scale for the screen's available area, less the frame that the window system puts
    // round a maximized page.
    Scale scaleFor(const QScreen *screen, const QMargins &frame) const;
    void setScale(const Scale &scale);
    // Where the window system has maximized the page: fits it to the area that it got.
    void fitWhereMaximized();
    // The screen or its available area changed: fits the page to it again.
    void fitToScreen();
    // Where a maximized page was left at its restored size, as with no window manager, fills
    // the screen's available area by itself.
    void fillIfNotMaximized();
    void takeRestoredSize();
    void watchScreen(QScreen *screen);

    Runtime &m_runtime;
    const PageDef &m_def;
    std::vector<Control *> m_controls; // in the order of the definition
    bool m_unloaded = false;
    Scale m_scale;
    QSize m_restored; // the restored window's client area at that scale
    QPointer<QScreen> m_screen;
    bool m_watching = false;
    bool m_filled = false; // the page filled the screen by itself, the window system did not
    bool m_fillOnExpose = false; // shown, and not yet seen whether the window system maximized it
    bool m_restoring = false;    // restored from maximized, and not yet at its restored size
};

template <class T> T &Page::get(const QString &name) const
{
    auto *c = dynamic_cast<T *>(control(name));
    if (!c)
        qFatal("page %s has no such control %s", qPrintable(m_def.name), qPrintable(name));
    return *c;
}

} // namespace forms
