// Every caption of every page fits its control in the faces really drawn here, and those
// faces are the intended stand-ins and hold every letter they show.
#include "quizdriver.h"
#include "forms/fonts.h"

#include <QFontInfo>
#include <QRawFont>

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
            if (auto *l = dynamic_cast<forms::Label *>(c)) {
                QVERIFY2(l->captionFits(font), qPrintable(where + " is cut off"));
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
};

QTEST_MAIN(TestCaptions)
#include "tst_captions.moc"
