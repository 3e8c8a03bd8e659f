#pragma once

#include "controls.h"
#include "definition.h"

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

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    template <class T> T &get(const QString &name) const;
    void build();
    void connectHandlers();

    Runtime &m_runtime;
    const PageDef &m_def;
    std::vector<Control *> m_controls; // in the order of the definition
    bool m_unloaded = false;
};

template <class T> T &Page::get(const QString &name) const
{
    auto *c = dynamic_cast<T *>(control(name));
    if (!c)
        qFatal("page %s has no such control %s", qPrintable(m_def.name), qPrintable(name));
    return *c;
}

} // namespace forms
