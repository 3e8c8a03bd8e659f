/*
 * Builds a page from its definition with ordinary Qt widgets, so that it can be measured against
 * the forms layer. One pass over the controls creates each widget, applies its geometry, font and
 * colours, and files it by name. Later steps rely on that index: stacking, tab order and the
 * results page's texts are settled only once every widget exists. Pictures are painted by a small
 * widget of their own, fed from a shared cache of decoded images.
 */
#include "plainpage.h"

#include "forms/controls.h"
#include "forms/fonts.h"
#include "forms/twips.h"
#include "quiz/chain.h"
#include "quiz/score.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <vector>

namespace bench {

namespace {

using forms::ControlDef;
using forms::Kind;

Qt::Alignment horizontal(forms::Align align)
{
    switch (align) {
    case forms::Align::Left:
        return Qt::AlignLeft;
    case forms::Align::Right:
        return Qt::AlignRight;
    case forms::Align::Centre:
        return Qt::AlignHCenter;
    }
    return Qt::AlignLeft;
}

// Red sits in the lowest byte: 0xFF8040 gives red 64, green 128 and blue 255.
QColor colour(forms::BgrColor bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

// As a plain program would hold its pictures: each decoded once.
const QImage &image(const QString &name)
{
    // Lives as long as the process, so later pages reuse the images. The returned reference points
    // into the hash and may not survive a later insert; the Picture constructor copies the QImage
    // at once, which shares the pixels.
    static QHash<QString, QImage> images;
    auto it = images.find(name);
    if (it == images.end()) {
        QImage i(QStringLiteral(":/pictures/%1.bmp").arg(name));
        if (i.isNull()) // drawn by code, not a bitmap
            i = forms::Picture::builtIn(name).image();
        it = images.insert(name, i);
    }
    return *it;
}

// A picture drawn as the quiz draws it: QLabel's scaled contents would scale by another, far
// slower method and flatter the quiz.
class Picture : public QWidget
{
public:
    Picture(const ControlDef &def, QWidget *parent)
        : QWidget(parent), m_stretch(def.fit == forms::Fit::Stretch),
          m_border(def.border == forms::Border::Single)
    {
        // Without a picture name the image stays null, and paintEvent draws the border at most.
        if (!def.picture.isEmpty())
            m_image = image(def.picture);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        QRect area = rect();
        if (m_border) {
            p.setPen(Qt::black);
            // A one-pixel pen draws the right and bottom edges just past the rectangle's size,
            // hence the -1. In a widget of 100 by 50 the border fills the outermost pixels and
            // leaves 98 by 48 for the picture.
            p.drawRect(area.adjusted(0, 0, -1, -1));
            area.adjust(1, 1, -1, -1);
        }
        if (m_image.isNull())
            return;
        if (m_stretch) {
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(area, m_image);
        } else {
            // Unstretched, the bitmap keeps its own size from the top left corner; the clip keeps
            // a larger one off the border.
            p.setClipRect(area);
            p.drawImage(area.topLeft(), m_image);
        }
    }

private:
    QImage m_image;
    bool m_stretch;
    bool m_border;
};

// Sets only what the definition states: with no font face or no colours the widget keeps what it
// has from Qt. The caller names the text role because widget types draw their text from different
// palette entries, such as ButtonText for a push button.
void look(QWidget *w, const ControlDef &def, QPalette::ColorRole textRole)
{
    w->setGeometry(forms::pixelRect(def.left, def.top, def.width, def.height));
    if (!def.style.font.face.isEmpty())
        w->setFont(forms::font(def.style.font));
    if (def.style.color || def.backColor) {
        QPalette palette = w->palette();
        if (def.style.color)
            palette.setColor(textRole, colour(*def.style.color));
        if (def.backColor)
            palette.setColor(QPalette::Window, colour(*def.backColor));
        w->setPalette(palette);
    }
}

} // namespace

// The caller owns the returned window and must delete it; the controls go with it as its children.
QWidget *plainPage(const forms::PageDef &def)
{
    // Each control gets its look before its text, so that Qt lays the text out once.
    auto *window = new QWidget;
    window->setWindowTitle(QStringLiteral("Тарвелон"));
    if (def.icon)
        window->setWindowIcon(QIcon(QStringLiteral(":/icons/tarvelon.ico")));
    window->resize(forms::pixels(def.clientWidth), forms::pixels(def.clientHeight));

    QHash<QString, QWidget *> byName;
    std::vector<std::pair<int, QWidget *>> tabOrder;
    for (const ControlDef &c : def.controls) {
        // A parent must come before its children in the definition. An unknown name would give a
        // null parent, and the control would become a window of its own.
        QWidget *parent = c.parent.isEmpty() ? window : byName.value(c.parent);
        QWidget *w = nullptr;
        switch (c.kind) {
        case Kind::Label: {
            auto *l = new QLabel(parent);
            look(l, c, QPalette::WindowText);
            l->setWordWrap(true);
            l->setAlignment(horizontal(c.style.align) | Qt::AlignTop);
            // A child QLabel does not fill its background by default, so the Window colour set by
            // look() would not show.
            l->setAutoFillBackground(true);
            l->setText(c.text);
            w = l;
            break;
        }
        case Kind::TextBox: {
            auto *e = new QLineEdit(parent);
            look(e, c, QPalette::Text);
            e->setAlignment(horizontal(c.style.align) | Qt::AlignVCenter);
            w = e;
            break;
        }
        case Kind::ComboBox: {
            auto *b = new QComboBox(parent);
            look(b, c, QPalette::Text);
            b->setEditable(true);
            b->setInsertPolicy(QComboBox::NoInsert);
            b->addItems(quiz::seriesWords()); // the quiz's only lists, filled as page 2 fills them
            // Qt makes the first entry added to an empty list current; -1 takes that choice back,
            // so the field starts empty.
            b->setCurrentIndex(-1);
            w = b;
            break;
        }
        case Kind::OptionButton: {
            auto *b = new QRadioButton(parent);
            look(b, c, QPalette::WindowText);
            b->setText(c.text);
            w = b;
            break;
        }
        case Kind::Frame: {
            auto *g = new QGroupBox(parent);
            look(g, c, QPalette::WindowText);
            g->setTitle(c.text);
            w = g;
            break;
        }
        case Kind::CommandButton: {
            auto *b = new QPushButton(parent);
            look(b, c, QPalette::ButtonText);
            b->setText(c.text);
            b->setDefault(c.name == def.defaultButton);
            w = b;
            break;
        }
        case Kind::PictureBox:
            w = new Picture(c, parent);
            look(w, c, QPalette::WindowText);
            break;
        case Kind::Line: {
            // The quiz's lines run straight down or across: a filled strip.
            w = new QWidget(parent);
            // The two corners are the line's ends. A line whose width or height is negative runs
            // left or up from its start, and normalized() puts the corners back in order.
            const QPoint a(forms::pixels(c.left), forms::pixels(c.top));
            const QPoint b(forms::pixels(c.left + c.width), forms::pixels(c.top + c.height));
            const int half = c.lineWidth / 2;
            w->setGeometry(QRect(a, b).normalized().adjusted(-half, -half, c.lineWidth - half,
                                                               c.lineWidth - half));
            QPalette palette = w->palette();
            // A line without a colour is black.
            palette.setColor(QPalette::Window, colour(c.style.color.value_or(0)));
            w->setPalette(palette);
            w->setAutoFillBackground(true);
            break;
        }
        }
        byName.insert(c.name, w);
        // A negative tab index keeps a control out of the tab chain, and so does a widget that
        // takes no focus, as labels, pictures and line strips do by default.
        if (c.tabIndex >= 0 && w->focusPolicy() != Qt::NoFocus)
            tabOrder.emplace_back(c.tabIndex, w);
    }
    // The first control of the definition on top.
    for (auto it = def.controls.rbegin(); it != def.controls.rend(); ++it)
        byName.value(it->name)->raise();
    // Stable, so controls with equal tab indices keep the order of the definition.
    std::stable_sort(tabOrder.begin(), tabOrder.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    // Links neighbours pair by pair: indices 2, 0, 1 are sorted to 0, 1, 2 and linked as 0 to 1,
    // then 1 to 2. With fewer than two entries nothing is linked.
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);

    if (def.name == quiz::resultsPage) {
        // What the results page shows after a pass with every answer right.
        const QString total = QString::number(quiz::maximumScore);
        // The cast gives null for a name that is absent or not a QLabel, and the result is used
        // unchecked, so the names below must be labels in the results page's definition.
        const auto label = [&](const QString &name) {
            return qobject_cast<QLabel *>(byName.value(name));
        };
        label(quiz::totalLabel)->setText(total);
        label("Label4")->setText(total);
        label("Label6")->setText(QString::number(quiz::grade(qint16(quiz::maximumScore))));
        // A child hidden explicitly stays hidden when the window is shown later.
        byName.value(QStringLiteral("Image3"))->hide();
    }
    return window;
}

} // namespace bench
