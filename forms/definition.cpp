/*
 * Builds the plain ControlDef values that page definitions list, one function per kind of control.
 * Each goes through a shared helper for the common fields, and the picture box and line functions
 * then set what only they use. Results are returned by value, so a call can be chained with in(),
 * labelFor() or withBackColor(), which return changed copies.
 */
#include "definition.h"

namespace forms {

namespace {

// Fields not passed here keep their ControlDef defaults: no parent, no buddy, no back colour. The
// five ints convert freely, so swapped arguments still compile; keep the order left, top, width,
// height, tabIndex.
ControlDef control(Kind kind, const QString &name, int left, int top, int width, int height,
                   int tabIndex, const QString &text, const Style &style)
{
    ControlDef c;
    c.kind = kind;
    c.name = name;
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
    c.tabIndex = tabIndex;
    c.text = text;
    c.style = style;
    return c;
}

} // namespace

ControlDef label(const QString &name, int left, int top, int width, int height, int tabIndex,
                 const QString &caption, const Style &style)
{
    return control(Kind::Label, name, left, top, width, height, tabIndex, caption, style);
}

ControlDef textBox(const QString &name, int left, int top, int width, int height, int tabIndex,
                   const Style &style)
{
    return control(Kind::TextBox, name, left, top, width, height, tabIndex, {}, style);
}

ControlDef comboBox(const QString &name, int left, int top, int width, int height, int tabIndex,
                    const Style &style)
{
    return control(Kind::ComboBox, name, left, top, width, height, tabIndex, {}, style);
}

ControlDef optionButton(const QString &name, int left, int top, int width, int height,
                        int tabIndex, const QString &caption, const Style &style)
{
    return control(Kind::OptionButton, name, left, top, width, height, tabIndex, caption, style);
}

ControlDef frame(const QString &name, int left, int top, int width, int height, int tabIndex,
                 const QString &caption, const Style &style)
{
    return control(Kind::Frame, name, left, top, width, height, tabIndex, caption, style);
}

ControlDef commandButton(const QString &name, int left, int top, int width, int height,
                         int tabIndex, const QString &caption, const Style &style)
{
    return control(Kind::CommandButton, name, left, top, width, height, tabIndex, caption, style);
}

ControlDef pictureBox(const QString &name, int left, int top, int width, int height,
                      const QString &picture, Fit fit, Border border)
{
    // Picture boxes take no place in the tab order, hence -1, and carry no text.
    ControlDef c = control(Kind::PictureBox, name, left, top, width, height, -1, {}, Style{});
    c.picture = picture;
    c.fit = fit;
    c.border = border;
    return c;
}

ControlDef line(const QString &name, int left, int top, int width, int height, int widthPixels,
                BgrColor color)
{
    ControlDef c = control(Kind::Line, name, left, top, width, height, -1, {}, Style{});
    // The stroke goes in lineWidth, in pixels; c.width already holds the horizontal extent in
    // twips.
    c.lineWidth = widthPixels;
    // This always sets the optional, so black (0) stays distinct from no colour, which means the
    // system's.
    c.style.color = color;
    return c;
}

} // namespace forms
