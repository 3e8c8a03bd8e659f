#include "controls.h"

#include "drag.h"
#include "fonts.h"
#include "page.h"
#include "twips.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>
#include <limits>

namespace forms {

QColor fromBgr(BgrColor color)
{
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

namespace {

Qt::Alignment horizontal(Align align)
{
    switch (align) {
    case Align::Left:
        return Qt::AlignLeft;
    case Align::Right:
        return Qt::AlignRight;
    case Align::Centre:
        return Qt::AlignHCenter;
    }
    return Qt::AlignLeft;
}

// Place, size and font of a control at its page's scale; fonts go in pixel sizes with the page.
void place(QWidget *w, const ControlDef &def, const Scale &scale)
{
    w->setGeometry(scale.rect(def.left, def.top, def.width, def.height));
    if (!def.style.font.face.isEmpty()) {
        QFont f = font(def.style.font);
        f.setPixelSize(scale.pixelsOfFull(f.pixelSize()));
        w->setFont(f);
    }
}

// Font, text colour and background of a control, from its definition.
void applyLook(QWidget *w, const Control &c, QPalette::ColorRole textRole)
{
    const ControlDef &def = c.definition();
    w->setObjectName(def.name);
    place(w, def, c.page().scale());
    QPalette palette = w->palette();
    if (def.style.color)
        palette.setColor(textRole, fromBgr(*def.style.color));
    if (def.backColor)
        palette.setColor(QPalette::Window, fromBgr(*def.backColor));
    w->setPalette(palette);
}

} // namespace

void Control::rescale()
{
    place(widget(), m_def, m_page.scale());
}

void FittedCaption::rescale()
{
    Control::rescale();
    takeNominalFont();
}

void FittedCaption::takeNominalFont()
{
    m_nominalFont = widget()->font();
    fitCaption();
}

void FittedCaption::fitCaption()
{
    // A fifth smaller at most: past that a caption stays cut off rather than become hard to
    // read.
    QFont f = m_nominalFont;
    const int smallest = (f.pixelSize() * 4 + 4) / 5;
    while (f.pixelSize() > smallest && !captionFits(f))
        f.setPixelSize(f.pixelSize() - 1);
    if (f != widget()->font())
        widget()->setFont(f);
}

Label::Label(Page &page, const ControlDef &def, QWidget *parent)
    : QLabel(parent), FittedCaption(page, def, *this)
{
    applyLook(this, *this, QPalette::WindowText);
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setMargin(0);
    setIndent(0);
    setAlignment(horizontal(def.style.align) | Qt::AlignTop);
    setAutoFillBackground(true);
    m_drawnTwice = drawnTwice(def.style.font);
    setText(def.text);
    takeNominalFont();
}

void Label::setCaption(const QString &caption)
{
    setText(caption);
    fitCaption();
}

bool Label::captionFits(const QFont &f) const
{
    const QFontMetrics metrics(f);
    const QRect bounds = metrics.boundingRect(
        QRect(0, 0, width(), std::numeric_limits<int>::max() / 2),
        int(alignment()) | Qt::TextWordWrap, text());
    // Below the last line only ink counts: the stand-ins' lines run taller than the originals',
    // and a caption without descenders, such as a digit, loses nothing there.
    const int ink = std::clamp(metrics.tightBoundingRect(text()).bottom() + 1, 0, metrics.descent());
    const int second = m_drawnTwice ? 1 : 0;
    return bounds.height() - metrics.descent() + ink <= height() && bounds.width() + second <= width();
}

void Label::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!m_drawnTwice)
        return;
    // The same lines again, a pixel to the right.
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect().translated(1, 0),
                          int(alignment()) | Qt::TextWordWrap, palette(), isEnabled(), text(),
                          foregroundRole());
}

TextBox::TextBox(Page &page, const ControlDef &def, QWidget *parent)
    : QLineEdit(parent), Control(page, def, *this)
{
    applyLook(this, *this, QPalette::Text);
    setAlignment(horizontal(def.style.align) | Qt::AlignVCenter);
    setMaxLength(std::numeric_limits<int>::max());
}

namespace {

// Qt's own interface for an editable list names it on Linux by the text in its edit field, so
// that a chosen word is read as the list's name. This one keeps the name it was given and
// shows the text as the list's value.
class ComboBoxAccessible : public QAccessibleWidget
{
public:
    explicit ComboBoxAccessible(QComboBox *box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? box()->currentText() : QAccessibleWidget::text(t);
    }
    // The entries, then the edit field, as Qt's own interface has them.
    int childCount() const override { return 2; }
    QAccessibleInterface *child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(box()->view());
        if (index == 1)
            return QAccessible::queryAccessibleInterface(box()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface *c) const override
    {
        for (int i = 0; i < childCount(); ++i)
            if (child(i) == c)
                return i;
        return -1;
    }
    // Tab puts the keyboard in the edit field.
    QAccessibleInterface *focusChild() const override { return child(1); }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &name) override
    {
        if (name != showMenuAction() && name != pressAction())
            return QAccessibleWidget::doAction(name);
        if (box()->view()->isVisible())
            box()->hidePopup();
        else
            box()->showPopup();
    }

private:
    QComboBox *box() const { return static_cast<QComboBox *>(widget()); }
};

QAccessibleInterface *comboBoxAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String(ComboBox::staticMetaObject.className()))
        return new ComboBoxAccessible(static_cast<ComboBox *>(object));
    return nullptr;
}

} // namespace

ComboBox::ComboBox(Page &page, const ControlDef &def, QWidget *parent)
    : QComboBox(parent), Control(page, def, *this)
{
    static const bool accessible = (QAccessible::installFactory(comboBoxAccessible), true);
    Q_UNUSED(accessible);
    applyLook(this, *this, QPalette::Text);
    setEditable(true);
    // Typed text is the user's own: it neither joins the list nor completes to an entry.
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    // Qt would choose the entry that matches the typed text when editing ends (Enter, or the
    // focus leaving the list, as a click on "Далее" does); only a choice from the list chooses.
    QLineEdit *edit = lineEdit();
    disconnect(edit, &QLineEdit::editingFinished, this, nullptr);
    disconnect(edit, &QLineEdit::returnPressed, this, nullptr);
    // Typing over a chosen entry drops the choice: the field never shows one word and scores
    // another.
    connect(edit, &QLineEdit::textEdited, this, [this, edit](const QString &typed) {
        if (currentIndex() < 0)
            return;
        const int cursor = edit->cursorPosition();
        setCurrentIndex(-1);
        edit->setText(typed);
        edit->setCursorPosition(cursor);
    });
    setCurrentIndex(-1);
}

void ComboBox::addEntry(const QString &text)
{
    // Qt makes the first entry of an empty list the current one.
    const int chosen = currentIndex();
    const QString typed = currentText();
    addItem(text);
    if (currentIndex() != chosen) {
        setCurrentIndex(chosen);
        setEditText(typed);
    }
}

qint16 ComboBox::listIndex() const
{
    return static_cast<qint16>(currentIndex());
}

void ComboBox::setPrompt(const QString &prompt)
{
    // Left to Qt, the edit field inside has no name, and the list takes the chosen word's.
    setAccessibleName(prompt);
    lineEdit()->setAccessibleName(prompt);
}

namespace {

const int captionFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;

} // namespace

OptionButton::OptionButton(Page &page, const ControlDef &def, QWidget *parent)
    : QRadioButton(parent), FittedCaption(page, def, *this)
{
    applyLook(this, *this, QPalette::WindowText);
    setText(def.text);
    takeNominalFont();
}

QRect OptionButton::captionRect() const
{
    QStyleOptionButton opt;
    initStyleOption(&opt);
    // A pixel to the right is kept for the focus frame.
    return style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, this).adjusted(0, 0, -1, 0);
}

bool OptionButton::captionFits(const QFont &f) const
{
    const QRect place = captionRect();
    const QRect bounds = QFontMetrics(f).boundingRect(place, captionFlags, text());
    return bounds.height() <= place.height() && bounds.width() <= place.width();
}

void OptionButton::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    // The focus frame goes round the caption, not the indicator.
    opt.state &= ~QStyle::State_HasFocus;
    opt.rect = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, this);
    p.drawPrimitive(QStyle::PE_IndicatorRadioButton, opt);

    const QRect place = captionRect();
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(place, captionFlags, text());
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // Shown from the start, not only once the keyboard has moved the focus: page 6 opens
        // with the focus on an option, and Space would select it unseen.
        focus.state |= QStyle::State_KeyboardFocusChange;
        focus.rect = p.boundingRect(place, captionFlags, text()).adjusted(-1, 0, 1, 0) & rect();
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

bool OptionButton::hitButton(const QPoint &pos) const
{
    // The whole rectangle takes the click, not just the indicator and the text.
    return rect().contains(pos);
}

namespace {

// Where the caption starts, in pixels from the frame's left edge at full size.
const int frameCaptionIndent = 8;

} // namespace

Frame::Frame(Page &page, const ControlDef &def, QWidget *parent)
    : QGroupBox(parent), Control(page, def, *this)
{
    applyLook(this, *this, QPalette::WindowText);
    setTitle(def.text);
    setFocusPolicy(Qt::NoFocus);
}

QRect Frame::captionRect() const
{
    const QFontMetrics fm(font());
    return QRect(page().scale().pixelsOfFull(frameCaptionIndent), 0, fm.horizontalAdvance(title()),
                 fm.height());
}

void Frame::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect caption = captionRect();
    // The border's top line runs through the middle of the caption; with none, along the top.
    const QRect border = rect().adjusted(0, title().isEmpty() ? 0 : caption.height() / 2, -1, -1);
    p.setPen(palette().color(QPalette::Light));
    p.drawRect(border.adjusted(1, 1, 0, 0));
    p.setPen(palette().color(QPalette::Dark));
    p.drawRect(border.adjusted(0, 0, -1, -1));
    p.fillRect(caption, palette().color(QPalette::Window));
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, title());
}

CommandButton::CommandButton(Page &page, const ControlDef &def, QWidget *parent)
    : QPushButton(parent), Control(page, def, *this)
{
    applyLook(this, *this, QPalette::ButtonText);
    setText(def.text);
    setAutoDefault(false);
}

PictureBox::PictureBox(Page &page, const ControlDef &def, QWidget *parent)
    : QWidget(parent), Control(page, def, *this)
{
    applyLook(this, *this, QPalette::WindowText);
    setFocusPolicy(Qt::NoFocus);
    if (!def.picture.isEmpty())
        m_picture = Picture::builtIn(def.picture);
}

void PictureBox::setPicture(const Picture &picture)
{
    m_picture = picture;
    update();
}

void PictureBox::drag()
{
    beginDrag(*this);
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QRect area = rect();
    if (definition().border == Border::Single) {
        p.setPen(Qt::black);
        p.drawRect(area.adjusted(0, 0, -1, -1));
        area.adjust(1, 1, -1, -1);
    }
    if (m_picture.isNull())
        return;
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QImage image = m_picture.image();
    if (definition().fit == Fit::Stretch) {
        p.drawImage(area, image);
        return;
    }
    p.setClipRect(area);
    const Scale &scale = page().scale();
    if (scale.isFull()) {
        p.drawImage(area.topLeft(), image);
        return;
    }
    // Smaller with the page; where the screen's pixels are finer than that, from the bitmap.
    const QSize shown(scale.pixelsOfFull(image.width()), scale.pixelsOfFull(image.height()));
    const qreal ratio = devicePixelRatioF();
    const QSize device = (QSizeF(shown) * ratio).toSize();
    if (device.width() >= image.width() && device.height() >= image.height())
        p.drawImage(QRect(area.topLeft(), shown), image);
    else
        p.drawImage(area.topLeft(), drawnSmaller(image, device, ratio));
}

Line::Line(Page &page, const ControlDef &def, QWidget *parent)
    : QWidget(parent), Control(page, def, *this)
{
    setObjectName(def.name);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    rescale();
}

void Line::rescale()
{
    const ControlDef &def = definition();
    const Scale &scale = page().scale();
    // The widget covers the line and its width around it.
    const int width = scale.pixelsOfFull(def.lineWidth);
    const int half = width / 2;
    const QPoint a(scale.pixels(def.left), scale.pixels(def.top));
    const QPoint b(scale.pixels(def.left + def.width), scale.pixels(def.top + def.height));
    setGeometry(QRect(a, b).normalized().adjusted(-half, -half, width - half, width - half));
}

void Line::paintEvent(QPaintEvent *)
{
    const ControlDef &def = definition();
    const Scale &scale = page().scale();
    const int width = scale.pixelsOfFull(def.lineWidth);
    QPainter p(this);
    p.setPen(QPen(fromBgr(def.style.color.value_or(0)), width, Qt::SolidLine, Qt::FlatCap));
    const QPoint origin = geometry().topLeft();
    const QPointF offset(width % 2 ? 0.5 : 0.0, width % 2 ? 0.5 : 0.0);
    p.drawLine(QPointF(QPoint(scale.pixels(def.left), scale.pixels(def.top)) - origin) + offset,
               QPointF(QPoint(scale.pixels(def.left + def.width),
                              scale.pixels(def.top + def.height)) -
                       origin) +
                   offset);
}

} // namespace forms
