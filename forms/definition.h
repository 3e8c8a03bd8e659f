#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace forms {

class Page;
class Control;

enum class Kind { Label, TextBox, ComboBox, OptionButton, Frame, CommandButton, PictureBox, Line };
enum class Align { Left, Right, Centre };

// A colour as the pages store it: 0x00BBGGRR.
using BgrColor = quint32;

struct FontSpec
{
    QString face;
    double points = 8.25;
    int weight = 400; // 300, 400, 600 or 700
    bool italic = false;
};

// A named look: font, text colour (none: the system's) and alignment.
struct Style
{
    FontSpec font;
    std::optional<BgrColor> color;
    Align align = Align::Left;
};

enum class Fit { Natural, Stretch };
enum class Border { None, Single };

// One control of a page definition; places in twips, relative to the parent frame if any.
struct ControlDef
{
    Kind kind = Kind::Label;
    QString name;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int tabIndex = -1; // -1: no place in the tab order
    QString text;
    Style style;
    QString parent;                   // empty: the page itself
    QString picture;                  // picture boxes: the built-in picture, empty for none
    Fit fit = Fit::Natural;
    Border border = Border::None;
    std::optional<BgrColor> backColor; // none: the system's
    int lineWidth = 1;                 // lines, in pixels
    QString buddy;                     // labels: the control whose prompt this is

    // The same control placed inside a frame.
    ControlDef in(const QString &frame) const
    {
        ControlDef child = *this;
        child.parent = frame;
        return child;
    }
    // A label that prompts for a control: screen readers name the control by it.
    ControlDef labelFor(const QString &control) const
    {
        ControlDef c = *this;
        c.buddy = control;
        return c;
    }
    ControlDef withBackColor(BgrColor color) const
    {
        ControlDef c = *this;
        c.backColor = color;
        return c;
    }
};

ControlDef label(const QString &name, int left, int top, int width, int height, int tabIndex,
                 const QString &caption, const Style &style);
ControlDef textBox(const QString &name, int left, int top, int width, int height, int tabIndex,
                   const Style &style);
ControlDef comboBox(const QString &name, int left, int top, int width, int height, int tabIndex,
                    const Style &style);
ControlDef optionButton(const QString &name, int left, int top, int width, int height,
                        int tabIndex, const QString &caption, const Style &style);
ControlDef frame(const QString &name, int left, int top, int width, int height, int tabIndex,
                 const QString &caption, const Style &style);
ControlDef commandButton(const QString &name, int left, int top, int width, int height,
                         int tabIndex, const QString &caption, const Style &style);
ControlDef pictureBox(const QString &name, int left, int top, int width, int height,
                      const QString &picture, Fit fit, Border border = Border::None);
// A line from (left, top) to (left + width, top + height), in twips.
ControlDef line(const QString &name, int left, int top, int width, int height, int widthPixels,
                BgrColor color);

enum class MouseButton : qint16 { Left = 1, Right = 2, Middle = 4 };

struct MouseEvent
{
    qint16 button;  // 1 left, 2 right, 4 middle
    qint16 shift;   // 1 Shift, 2 Ctrl, 4 Alt
    double x;       // twips, relative to the control
    double y;
};

using PageHandler = std::function<void(Page &)>;
using MouseHandler = std::function<void(Page &, const MouseEvent &)>;
// The dragged control, and the drop point in twips relative to the target.
using DropHandler = std::function<void(Page &, Control &source, double x, double y)>;

struct PageDef
{
    QString name;
    int clientWidth = 0; // the restored window's client area, twips
    int clientHeight = 0;
    bool icon = false;
    QString defaultButton; // empty: none
    QString cancelButton;
    std::vector<ControlDef> controls; // stacking order, the first on top

    PageHandler load;
    std::map<QString, PageHandler> click;
    std::map<QString, MouseHandler> mouseDown;
    std::map<QString, DropHandler> dragDrop;
};

} // namespace forms
