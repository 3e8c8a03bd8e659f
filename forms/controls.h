#pragma once

#include "definition.h"
#include "picture.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace forms {

class Page;

// What every control of a page has: its name from the definition, its page, and the widget
// that it is.
class Control
{
public:
    Control(Page &page, const ControlDef &def, QWidget &widget)
        : m_page(page), m_def(def), m_widget(&widget)
    {
    }
    virtual ~Control() = default;
    Control(const Control &) = delete;
    Control &operator=(const Control &) = delete;

    const QString &name() const { return m_def.name; }
    Kind kind() const { return m_def.kind; }
    int tabIndex() const { return m_def.tabIndex; }
    Page &page() const { return m_page; }
    const ControlDef &definition() const { return m_def; }
    QWidget *widget() const { return m_widget; }
    // Places and sizes the control, and sets its font, at its page's scale.
    virtual void rescale();

private:
    Page &m_page;
    ControlDef m_def;
    QWidget *m_widget;
};

// A control with a caption that the stand-in faces, which run wider than the named ones, would
// cut off: it is drawn a little smaller instead.
class FittedCaption : public Control
{
public:
    using Control::Control;
    void rescale() override;

    // Whether the caption, broken into lines, fits its place in this font.
    virtual bool captionFits(const QFont &font) const = 0;

protected:
    // The font that the control has now is its caption's own size; fits the caption to it.
    void takeNominalFont();
    // The nominal font, or the largest smaller size in which the caption fits.
    void fitCaption();

private:
    QFont m_nominalFont;
};

class Label : public QLabel, public FittedCaption
{
    Q_OBJECT
public:
    Label(Page &page, const ControlDef &def, QWidget *parent);
    QString caption() const { return text(); }
    void setCaption(const QString &caption);

    // Whether the caption, broken into lines, fits the label in this font.
    bool captionFits(const QFont &font) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_drawnTwice = false;
};

class TextBox : public QLineEdit, public Control
{
    Q_OBJECT
public:
    TextBox(Page &page, const ControlDef &def, QWidget *parent);
};

class ComboBox : public QComboBox, public Control
{
    Q_OBJECT
public:
    ComboBox(Page &page, const ControlDef &def, QWidget *parent);
    // Appends an entry; the choice stays as it was.
    void addEntry(const QString &text);
    // The chosen entry, 0 for the first, -1 for none.
    qint16 listIndex() const;
    // What screen readers call the list and its edit field, whatever it holds.
    void setPrompt(const QString &prompt);
};

class OptionButton : public QRadioButton, public FittedCaption
{
    Q_OBJECT
public:
    OptionButton(Page &page, const ControlDef &def, QWidget *parent);
    // -1 (true) for the selected option, 0 otherwise.
    qint16 value() const { return isChecked() ? qint16(-1) : qint16(0); }

    // Where the caption is drawn: beside the indicator, to the option's right edge.
    QRect captionRect() const;
    // Whether the caption, broken into lines, fits that place in this font.
    bool captionFits(const QFont &font) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;
};

// A frame of the classic kind: an etched border whose top line its caption breaks. Options
// placed in it form one group.
class Frame : public QGroupBox, public Control
{
    Q_OBJECT
public:
    Frame(Page &page, const ControlDef &def, QWidget *parent);

    // The caption with its trailing blanks, which widen the break in the border.
    QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};

class CommandButton : public QPushButton, public Control
{
    Q_OBJECT
public:
    CommandButton(Page &page, const ControlDef &def, QWidget *parent);
};

class PictureBox : public QWidget, public Control
{
    Q_OBJECT
public:
    PictureBox(Page &page, const ControlDef &def, QWidget *parent);
    Picture picture() const { return m_picture; }
    void setPicture(const Picture &picture);
    // Begins a drag of this box that lasts until the mouse button is released.
    void drag();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Picture m_picture;
};

class Line : public QWidget, public Control
{
    Q_OBJECT
public:
    Line(Page &page, const ControlDef &def, QWidget *parent);
    void rescale() override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

QColor fromBgr(BgrColor color);

} // namespace forms
