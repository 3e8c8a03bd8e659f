// Every caption of every page fits its control in the faces really drawn here, and those
// faces are the intended stand-ins and hold every letter they show.
#include "quizdriver.h"
#include "forms/fonts.h"

#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRawFont>
#include <algorithm>

namespace {

// The text that a control shows, and whether it is one that this test measures.
QString shownText(forms::Control &c)
{
    if (auto *l = dynamic_cast<forms::Label *>(&c))
        return l->caption();
    if (auto *b = dynamic_cast<forms::CommandButton *>(&c))
        return b->text();
    if (auto *f = dynamic_cast<forms::Frame *>(&c))
        return f->title();
    if (auto *o = dynamic_cast<forms::OptionButton *>(&c))
        return o->text();
    return {};
}

// How much darker than its background a grey image is.
qint64 darkness(const QImage &image, int background)
{
    qint64 sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        const uchar *line = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x)
            sum += std::max(0, background - int(line[x]));
    }
    return sum;
}

// How much ink a text takes in a font.
qint64 ink(const QFont &font, const QString &text)
{
    const QFontMetrics metrics(font);
    QImage image(metrics.horizontalAdvance(text) + 8, metrics.height() + 8, QImage::Format_Grayscale8);
    image.fill(255);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(4, 4 + metrics.ascent(), text);
    painter.end();
    return darkness(image, 255);
}

// How much ink a widget shows.
qint64 ink(QWidget &widget)
{
    return darkness(widget.grab().toImage().convertToFormat(QImage::Format_Grayscale8),
                    qGray(widget.palette().color(QPalette::Window).rgb()));
}

} // namespace

class TestCaptions : public QObject
{
    Q_OBJECT
private slots:
    void everyCaptionFits_data()
    {
        QTest::addColumn<QString>("page");
        QuizDriver quiz;
        for (const auto &[name, def] : quiz.runtime().definitions())
            QTest::newRow(qPrintable(name)) << name;
    }
    void everyCaptionFits()
    {
        QFETCH(QString, page);
        QuizDriver quiz;
        // The widest score the footers and the results page ever show.
        forms::Page &p = quiz.open(page, "47");
        if (page == "Form10")
            p.label("Label6").setCaption("5");
        for (forms::Control *c : p.controls()) {
            const QString text = shownText(*c);
            const QFont font = c->widget()->font();
            const QString where = page + "." + c->name() + " \"" + text + "\"";
            auto *l = dynamic_cast<forms::Label *>(c);
            auto *o = dynamic_cast<forms::OptionButton *>(c);
            if (l || o) {
                QVERIFY2(l ? l->captionFits(font) : o->captionFits(font),
                         qPrintable(where + " is cut off"));
                // Drawn smaller only a little, never made unreadable.
                const int nominal = forms::font(c->definition().style.font).pixelSize();
                QVERIFY2(font.pixelSize() * 10 >= nominal * 8, qPrintable(where + " shrinks too much"));
            } else if (auto *b = dynamic_cast<forms::CommandButton *>(c)) {
                QVERIFY2(QFontMetrics(font).horizontalAdvance(text) <= b->width() - 8,
                         qPrintable(where + " is wider than its button"));
            } else if (auto *f = dynamic_cast<forms::Frame *>(c)) {
                QVERIFY2(QFontMetrics(font).horizontalAdvance(text) <= f->width() - 16,
                         qPrintable(where + " is wider than its frame"));
            }
        }
    }

    void facesAreTheStandInsAndHoldEveryLetter_data()
    {
        everyCaptionFits_data();
    }
    void facesAreTheStandInsAndHoldEveryLetter()
    {
        QFETCH(QString, page);
        QuizDriver quiz;
        forms::Page &p = quiz.open(page, "0123456789");
        for (forms::Control *c : p.controls()) {
            const QString face = c->definition().style.font.face;
            if (face.isEmpty())
                continue;
            const QFont font = c->widget()->font();
            const QString where = page + "." + c->name();
            QVERIFY2(QFontInfo(font).family().startsWith(forms::familyFor(face)),
                     qPrintable(where + " is drawn in " + QFontInfo(font).family() +
                                " instead of " + forms::familyFor(face)));
            const QRawFont raw = QRawFont::fromFont(font);
            for (QChar ch : shownText(*c))
                QVERIFY2(ch.isSpace() || raw.supportsCharacter(ch),
                         qPrintable(where + ": " + forms::familyFor(face) + " has no " + QString(ch)));
        }
    }

    // The stand-ins' lines run taller than the originals'; a caption whose letters fit keeps
    // its size though the blank below its line would not.
    void captionsKeepTheirSize_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("pixels");
        QTest::newRow("page 5, letter") << "Form5" << "Label3" << "А" << 19;
        QTest::newRow("page 5, another letter") << "Form5" << "Label14" << "С" << 19;
        QTest::newRow("results, grade") << "Form10" << "Label6" << "5" << 37;
        QTest::newRow("results, total") << "Form10" << "Label2" << "47" << 21;
    }
    void captionsKeepTheirSize()
    {
        QFETCH(QString, page);
        QFETCH(QString, label);
        QFETCH(QString, caption);
        QFETCH(int, pixels);
        QuizDriver quiz;
        forms::Page &p = quiz.open(page, "47");
        forms::Label &l = p.label(label);
        QCOMPARE(l.caption(), caption);
        QCOMPARE(l.font().pixelSize(), pixels);
        QVERIFY(l.captionFits(l.font()));
    }

    // Every bold caption looks bolder than the same caption in the regular weight, whatever
    // the stand-in face's bold file holds.
    void boldLabelsLookBold_data()
    {
        everyCaptionFits_data();
    }
    void boldLabelsLookBold()
    {
        QFETCH(QString, page);
        QuizDriver quiz;
        forms::Page &p = quiz.open(page, "47");
        for (forms::Control *c : p.controls()) {
            auto *label = dynamic_cast<forms::Label *>(c);
            if (!label || c->definition().style.font.weight < 600 || label->caption().isEmpty())
                continue;
            QLabel regular(label->caption());
            QFont font = label->font();
            font.setWeight(QFont::Normal);
            regular.setFont(font);
            regular.setPalette(label->palette());
            regular.setWordWrap(true);
            regular.setAlignment(label->alignment());
            regular.resize(label->size());
            const qint64 bold = ink(*label);
            const qint64 plain = ink(regular);
            QVERIFY2(bold * 100 >= plain * 115,
                     qPrintable(page + "." + c->name() + " looks no bolder than regular (" +
                                QString::number(bold) + " against " + QString::number(plain) + ")"));
        }
    }

    // "й" without its breve reads as "и", "ё" without its dots as "е": a face or a synthetic
    // bold that loses the mark changes the word.
    void lettersKeepTheirMarks_data()
    {
        everyCaptionFits_data();
    }
    void lettersKeepTheirMarks()
    {
        QFETCH(QString, page);
        QuizDriver quiz;
        forms::Page &p = quiz.open(page, "47");
        for (forms::Control *c : p.controls()) {
            const QFont font = c->widget()->font();
            for (QChar letter : shownText(*c)) {
                if (letter.decompositionTag() != QChar::Canonical)
                    continue;
                const QChar base = letter.decomposition().at(0);
                // In every face here the mark adds well over 8 % to the letter's ink.
                QVERIFY2(ink(font, letter) * 100 >= ink(font, base) * 108,
                         qPrintable(page + "." + c->name() + ": \"" + QString(letter) +
                                    "\" is drawn as \"" + QString(base) + "\""));
            }
        }
    }
};

QTEST_MAIN(TestCaptions)
#include "tst_captions.moc"
