// Pages 4, 5, 7 and 8 as they look: captions and their blanks on screen, prompts beside their
// boxes, the puzzle frames, pictures and stacking.
#include "quizdriver.h"
#include "forms/twips.h"

#include <QAccessible>
#include <QRegularExpression>
#include <algorithm>
#include <limits>

namespace {

// The outermost columns of the caption's ink, in a grab of the label.
std::pair<int, int> inkColumns(QWidget &w)
{
    // grab() paints the widget into a picture of its own, so nothing has to be read back from a
    // screen.
    const QImage image = w.grab().toImage();
    const QColor background = w.palette().color(QPalette::Window);
    // Both stay -1 if the label shows no ink.
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y) {
            const QColor c = image.pixelColor(x, y);
            // Lightness runs from 0 to 255. The threshold leaves out the faint edge pixels of
            // smoothed letters, which would otherwise widen the result.
            if (qAbs(c.lightness() - background.lightness()) > 60) {
                if (first < 0)
                    first = x;
                // Columns are visited from left to right, so the last one with ink stays here. One
                // dark pixel is enough, and the rest of its column is skipped.
                last = x;
                break;
            }
        }
    return {first, last};
}

// In the units of the definition, before any rounding to pixels, so that overlaps() compares the
// places exactly as they were laid down.
QRect twipRect(const forms::ControlDef &d)
{
    return QRect(d.left, d.top, d.width, d.height);
}

// What a screen reader calls the control.
QString accessibleName(QWidget &w)
{
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(&w);
    // Without an accessible object the name is empty, which then fails against the names expected
    // by the tests.
    return a ? a->text(QAccessible::Name) : QString();
}

} // namespace

// Each test makes its own QuizDriver, opens the pages it needs by their names and looks at the
// real widgets. The first tests check the text itself, the later ones where it stands, how it is
// painted and what lies over it.
class TestTypedLayout : public QObject
{
    Q_OBJECT
private slots:
    void captionsKeepEverySign_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("caption");
        // The blanks count: this caption begins with one and has two before the dash. Others in
        // the table end with one.
        QTest::newRow("Form8 Label2") << "Form8" << "Label2" << " ? ? ПК ?  - Канцелярская принадлежность для бумаг";
        QTest::newRow("Form8 Label6") << "Form8" << "Label6" << " ? ? ? ? ПК ? - Положительный результат похода в магазин";
        QTest::newRow("Form8 Label4") << "Form8" << "Label4" << " ? ? ? ПК ? - Лодка с прочным широким корпусом";
        QTest::newRow("Form8 Label5") << "Form8" << "Label5" << "? ? ? ПК ? - Лоскут ткани для хозяйственных нужд";
        QTest::newRow("Form8 Label3") << "Form8" << "Label3" << "? ? ? ? ПК ? - Зажим для бумаг";
        QTest::newRow("Form8 heading") << "Form8" << "Label8" << "Отгадайте слова, содержащие  аббревиатуру ПК";
        QTest::newRow("Form8 instruction") << "Form8" << "Label7" << "? - шифрует одну букву.";
        QTest::newRow("Form7 instruction") << "Form7" << "Label7"
            << "Для каждого из приведенных слов и словосочетаний укажите его \"антипод\" - слово, противоположное по смыслу, назначению, свойствам.";
        QTest::newRow("Form5 rule 1") << "Form5" << "Label2"
            << "Если из слова А отбросить последнюю букву, а к оставшейся части приписать слово В, то получится слово С. ";
        QTest::newRow("Form5 rule 2") << "Form5" << "Label17"
            << "Если из слова А взять первые две буквы и к ним приписать букву \"р\" и слово В, то получится слово С. ";
        QTest::newRow("Form5 rule 3") << "Form5" << "Label23"
            << "Слово А без трех последних букв и слово В без последней буквы вместе образуют слово С. ";
        QTest::newRow("Form5 rule 4") << "Form5" << "Label24"
            << "Если из слова А отбросить четыре последние буквы, а к оставшейся части приписать слово В, то получится слово С. ";
        QTest::newRow("Form5 clue with yo") << "Form5" << "Label12"
            << "- жёсткий магнитный диск для хранения информации в персональном компьютере.";
        QTest::newRow("Form5 clue with NOT") << "Form5" << "Label29" << "- русский аналог слова NOT.";
        QTest::newRow("Form4 heading") << "Form4" << "Label8" << "Анаграмма: переставить буквы и получить новое слово";
    }
    void captionsKeepEverySign()
    {
        QFETCH(QString, page);
        QFETCH(QString, label);
        QFETCH(QString, caption);
        QuizDriver quiz;
        // Compared as it is, without trimming or joining blanks, so a single lost blank fails.
        QCOMPARE(quiz.open(page).label(label).caption(), caption);
    }

    // Latin A, B, C, p and Cyrillic А, В, С, р look the same, so a wrong letter could slip into a
    // caption and into the table above alike. Here the letters are given by their code points
    // instead.
    void signsThatLookAlike()
    {
        QuizDriver quiz;
        forms::Page &p5 = quiz.open("Form5");
        const QString rule2 = p5.label("Label17").caption();
        // The quoted letter is the Cyrillic р, U+0440, between straight quotation marks.
        QVERIFY(rule2.contains(QString(u'"') + QChar(0x0440) + u'"'));
        // The letter ё must be the single character U+0451, not a plain е.
        QVERIFY(p5.label("Label12").caption().contains(QChar(0x0451)));
        QVERIFY(p5.label("Label29").caption().contains(QLatin1String("NOT")));
        for (const char *rule : {"Label2", "Label17", "Label23", "Label24"}) {
            const QString text = p5.label(rule).caption();
            // Each rule ends with the Cyrillic С, a full stop and a blank. The message names the
            // label, since the loop covers four of them.
            QVERIFY2(text.endsWith(u' ' + QString(QChar(0x0421)) + QStringLiteral(". ")), rule);
            QVERIFY2(text.contains(u' ' + QString(QChar(0x0410)) + u' '), rule);
            // No blank is asked for after В, because in three of the rules a comma follows it.
            QVERIFY2(text.contains(u' ' + QString(QChar(0x0412))), rule);
            // Catches a Latin letter anywhere in the rule, not only in the places looked at above.
            QVERIFY2(!text.contains(QRegularExpression("[A-Za-z]")), rule);
        }
        forms::Page &p7 = quiz.open("Form7");
        const QString instruction = p7.label("Label7").caption();
        QCOMPARE(instruction.size(), 129);
        QCOMPARE(instruction.count(u'"'), 2);
        // The 44 characters include the doubled blank before the last but one word.
        QCOMPARE(quiz.open("Form8").label("Label8").caption().size(), 44);
    }

    // Each puzzle: its frame, rule, letters А, В, С (Cyrillic) and the box beside С.
    void puzzleFrames_data()
    {
        QTest::addColumn<QString>("frame");
        // The test picks the children by their place in this list, so the order must be the same
        // in each row: 1 to 3 are the letters, 4 and 5 the clues, 6 the box.
        QTest::addColumn<QStringList>("children"); // rule, А, В, С, clue А, clue В, box
        QTest::newRow("Frame1") << "Frame1" << QStringList{"Label2", "Label3", "Label4", "Label5", "Label6", "Label9", "Text1"};
        QTest::newRow("Frame2") << "Frame2" << QStringList{"Label17", "Label16", "Label15", "Label14", "Label12", "Label11", "Text2"};
        QTest::newRow("Frame3") << "Frame3" << QStringList{"Label23", "Label22", "Label21", "Label20", "Label19", "Label18", "Text3"};
        QTest::newRow("Frame4") << "Frame4" << QStringList{"Label24", "Label25", "Label26", "Label27", "Label28", "Label29", "Text4"};
    }
    void puzzleFrames()
    {
        QFETCH(QString, frame);
        QFETCH(QStringList, children);
        QuizDriver quiz;
        forms::Page &p = quiz.open("Form5");
        // Gives null when the control is missing or is not a frame, so the next line catches both.
        auto *f = dynamic_cast<forms::Frame *>(p.control(frame));
        QVERIFY(f);
        QCOMPARE(f->title(), QString());
        // The frame must be the direct parent. This also makes the positions below comparable,
        // since a widget's y() counts from its parent.
        for (const QString &child : children)
            QCOMPARE(p.control(child)->widget()->parentWidget(), static_cast<QWidget *>(f));
        QCOMPARE(p.label(children[1]).caption(), QString(QChar(0x0410)));
        QCOMPARE(p.label(children[2]).caption(), QString(QChar(0x0412)));
        QCOMPARE(p.label(children[3]).caption(), QString(QChar(0x0421)));
        // Top to bottom: rule, А with its clue, В with its clue, С with the box.
        auto top = [&](int i) { return p.control(children[i])->widget()->y(); };
        QVERIFY(top(0) < top(1) && top(1) < top(2) && top(2) < top(3));
        // The first two letters share their line with a clue, so their top edges must be equal.
        QCOMPARE(top(4), top(1));
        QCOMPARE(top(5), top(2));
        const QRect letterC = p.label(children[3]).geometry();
        const QRect box = p.textBox(children[6]).geometry();
        QVERIFY(letterC.left() < box.left());
        // Label and box differ in height, so their middles are compared; one pixel is left for
        // rounding.
        QVERIFY(qAbs(letterC.center().y() - box.center().y()) <= 1);
        // The box has no caption of its own, so a screen reader has to give it the letter beside
        // it.
        QCOMPARE(accessibleName(p.textBox(children[6])), QString(QChar(0x0421)));
    }

    // A frame with no caption is a plain border: no strip kept for a title, no tint inside,
    // so that its labels, which paint the page's colour, do not stand out.
    void emptyFrameShowsOnlyItsBorder_data()
    {
        QTest::addColumn<QString>("frame");
        for (const char *f : {"Frame1", "Frame2", "Frame3", "Frame4"})
            QTest::newRow(f) << QString(f);
    }
    void emptyFrameShowsOnlyItsBorder()
    {
        QFETCH(QString, frame);
        QuizDriver quiz;
        forms::Page &p = quiz.open("Form5");
        QWidget *f = p.control(frame)->widget();
        const QImage image = f->grab().toImage();
        // The page's own background colour, against which the border must stand out and the inside
        // must not.
        const QColor face = p.palette().color(QPalette::Window);
        const int midX = image.width() / 2;
        const int midY = image.height() / 2;
        // The four edges are sampled at their middle. A strip kept for a title would push the
        // border down from row 0 and fail here.
        QVERIFY2(image.pixelColor(midX, 0) != face, "no border on the top edge");
        QVERIFY2(image.pixelColor(0, midY) != face, "no border on the left edge");
        QVERIFY2(image.pixelColor(image.width() - 1, midY) != face, "no border on the right edge");
        QVERIFY2(image.pixelColor(midX, image.height() - 1) != face, "no border on the bottom edge");
        // Below the box and the letter С nothing but the frame's inside.
        for (int y = 4; y <= 6; ++y)
            QCOMPARE(image.pixelColor(midX, image.height() - y), face);
        // The rule label paints the page's colour and so must its frame.
        QCOMPARE(image.pixelColor(image.width() - 4, midY), face);
    }

    void promptsStandBesideTheirBoxes_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("prompt");
        // What belongs in the box, in capitals; for page 4 it is made of the letters of the
        // prompt.
        QTest::addColumn<QString>("key");
        QTest::newRow("Form4 реверс") << "Form4" << "Label2" << "Text1" << "реверс" << "СЕРВЕР";
        QTest::newRow("Form4 корсет") << "Form4" << "Label5" << "Text5" << "корсет" << "СЕКТОР";
        QTest::newRow("Form4 камыш") << "Form4" << "Label4" << "Text4" << "камыш" << "МЫШКА";
        QTest::newRow("Form4 ниша") << "Form4" << "Label3" << "Text3" << "ниша" << "ШИНА";
        QTest::newRow("Form4 среда") << "Form4" << "Label6" << "Text2" << "среда" << "АДРЕС";
        QTest::newRow("Form7 Истина") << "Form7" << "Label2" << "Text1" << "Истина" << "ЛОЖЬ";
        QTest::newRow("Form7 Вывод") << "Form7" << "Label5" << "Text5" << "Вывод" << "ВВОД";
        QTest::newRow("Form7 Ручной") << "Form7" << "Label6" << "Text2" << "Ручной" << "АВТОМАТИЧЕСКИЙ";
        QTest::newRow("Form7 Реальный") << "Form7" << "Label4" << "Text4" << "Реальный" << "ВИРТУАЛЬНЫЙ";
        QTest::newRow("Form7 Восстановление") << "Form7" << "Label3" << "Text3" << "Восстановление" << "УДАЛЕНИЕ";
    }
    void promptsStandBesideTheirBoxes()
    {
        QFETCH(QString, page);
        QFETCH(QString, label);
        QFETCH(QString, box);
        QFETCH(QString, prompt);
        QFETCH(QString, key);
        QuizDriver quiz;
        forms::Page &p = quiz.open(page);
        const forms::Label &l = p.label(label);
        QCOMPARE(l.caption(), prompt);
        // Right alignment brings the end of the text to the box, whatever the length of the
        // prompt.
        QVERIFY(l.alignment() & Qt::AlignRight);
        // A blank of 7 pixels before the box, and the prompt 8 pixels below its top edge.
        const QRect field = p.textBox(box).geometry();
        // right() is the last column inside the rectangle, so 1 is added to get the edge. A label
        // at 10 with width 50 has its edge at 60, and the box should begin at 67, give or take a
        // pixel of rounding.
        QVERIFY(qAbs(field.left() - (l.geometry().right() + 1) - 7) <= 1);
        QVERIFY(qAbs(l.y() - field.y() - 8) <= 1);
        // The box takes its spoken name from the prompt, so the two must stay paired.
        QCOMPARE(accessibleName(p.textBox(box)), prompt);
        if (page == "Form4") {
            // An anagram: the same letters.
            QString a = prompt.toUpper(), b = key;
            // Sorting puts equal sets of letters into equal strings: НИША and ШИНА both become
            // АИНШ. The prompt was put into capitals first because the key is in capitals.
            std::sort(a.begin(), a.end());
            std::sort(b.begin(), b.end());
            QCOMPARE(a, b);
        }
    }

    // Each clue stands over its box; its question marks and ПК spell out the box's key.
    void cluesAboveTheirBoxes_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("key");
        QTest::newRow("Label2") << "Label2" << "Text1" << "ПАПКА";
        QTest::newRow("Label6") << "Label6" << "Text5" << "ПОКУПКА";
        QTest::newRow("Label4") << "Label4" << "Text2" << "ШЛЮПКА";
        QTest::newRow("Label5") << "Label5" << "Text4" << "ТРЯПКА";
        QTest::newRow("Label3") << "Label3" << "Text3" << "СКРЕПКА";
    }
    void cluesAboveTheirBoxes()
    {
        QFETCH(QString, label);
        QFETCH(QString, box);
        QFETCH(QString, key);
        QuizDriver quiz;
        forms::Page &p = quiz.open("Form8");
        // This reference is used again after page 4 has been opened, so the driver must keep page
        // 8 alive meanwhile.
        const forms::Label &l = p.label(label);
        QVERIFY(l.alignment() & Qt::AlignLeft);
        QCOMPARE(l.palette().color(QPalette::WindowText), QColor(0x40, 0x00, 0x40));
        // In the prompts' font, as drawn beside the boxes of page 4.
        const QFont prompt = quiz.open("Form4").label("Label2").font();
        // Compared one by one, so that a difference in some other property of the font does not
        // count.
        QCOMPARE(l.font().family(), prompt.family());
        QCOMPARE(l.font().pixelSize(), prompt.pixelSize());
        QCOMPARE(l.font().weight(), prompt.weight());
        // The nearest box below the label is this one.
        QString below;
        // Starts at the largest value so that the first box below the label is taken.
        int gap = std::numeric_limits<int>::max();
        for (forms::Control *c : p.controls())
            if (c->kind() == forms::Kind::TextBox) {
                // From the lower edge of the label to the top of the box. It is negative for a box
                // that begins higher than that edge, and such a box is passed over.
                const int d = c->widget()->y() - (l.y() + l.height());
                if (d >= 0 && d < gap) {
                    gap = d;
                    below = c->name();
                }
            }
        // If no box lies below the label, the name is still empty and this fails.
        QCOMPARE(below, box);
        QCOMPARE(accessibleName(p.textBox(box)), l.caption());
        QString pattern = l.caption().section(QStringLiteral(" - "), 0, 0);
        pattern.remove(u' ');
        QVERIFY(pattern.endsWith(QStringLiteral("ПК?")));
        QVERIFY(QRegularExpression(QRegularExpression::anchoredPattern(pattern.replace(u'?', u'.')))
                    .match(key)
                    .hasMatch());
    }

    // Qt draws leading and doubled blanks as they are: dropping one moves the ink by a blank.
    void blanksShowOnScreen_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("blanks"); // the blanks looked for, as they stand in the caption
        QTest::newRow("Form8 Label2 leading") << "Form8" << "Label2" << " ?";
        QTest::newRow("Form8 Label2 doubled") << "Form8" << "Label2" << "?  -";
        QTest::newRow("Form8 Label6 leading") << "Form8" << "Label6" << " ?";
        QTest::newRow("Form8 Label4 leading") << "Form8" << "Label4" << " ?";
        QTest::newRow("Form8 heading doubled") << "Form8" << "Label8" << "  а";
    }
    void blanksShowOnScreen()
    {
        QFETCH(QString, page);
        QFETCH(QString, label);
        QFETCH(QString, blanks);
        QuizDriver quiz;
        forms::Label &l = quiz.open(page).label(label);
        const QString caption = l.caption();
        const qsizetype at = caption.indexOf(blanks);
        // The blanks must be in the caption, or the removal below would cut somewhere else.
        QVERIFY(at >= 0);
        // Blanks at the start move the left end of the ink; those further on leave it where it is
        // and move the right end.
        const bool leading = at == 0;
        const auto [left, right] = inkColumns(l);
        const QFont font = l.font();
        QString fewer = caption;
        // Takes out exactly one blank. For "?  -" the first blank is one place after the match, so
        // the question mark before it stays.
        fewer.remove(leading ? 0 : at + blanks.indexOf(u' '), 1);
        l.setCaption(fewer);
        // The width of a blank is measured in this font, so it must be the one used for both
        // pictures.
        QCOMPARE(l.font(), font);
        const auto [fewerLeft, fewerRight] = inkColumns(l);
        const double blank = QFontMetricsF(font).horizontalAdvance(u' ');
        const int moved = leading ? left - fewerLeft : right - fewerRight;
        // Ink is found in whole columns while the width of a blank may be a fraction, hence the
        // tolerance of one pixel.
        QVERIFY2(qAbs(moved - blank) <= 1.0,
                 qPrintable(QStringLiteral("moved %1, a blank is %2").arg(moved).arg(blank)));
        // With a leading blank gone the whole line must shift, so the right end has to move as far
        // as the left.
        if (leading)
            QVERIFY(qAbs(right - fewerRight - moved) <= 1);
    }

    void picturesAreStretchedWithoutBorder_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("picture");
        QTest::newRow("Form4 Image1") << "Form4" << "Image1" << "monitor-idea";
        QTest::newRow("Form4 Image3") << "Form4" << "Image3" << "laughing-computer";
        QTest::newRow("Form5 Image1") << "Form5" << "Image1" << "virus-monster";
        QTest::newRow("Form5 Image2") << "Form5" << "Image2" << "computer-pen";
        QTest::newRow("Form7 Image2") << "Form7" << "Image2" << "laptop-chess";
        QTest::newRow("Form7 Image1") << "Form7" << "Image1" << "repairman";
        QTest::newRow("Form8 Image1") << "Form8" << "Image1" << "reader";
    }
    void picturesAreStretchedWithoutBorder()
    {
        QFETCH(QString, page);
        QFETCH(QString, box);
        QFETCH(QString, picture);
        QuizDriver quiz;
        forms::PictureBox &b = quiz.open(page).pictureBox(box);
        // Two null images would compare equal, so this has to be asked before the comparison.
        QVERIFY(!b.picture().image().isNull());
        QCOMPARE(b.picture().image(), forms::Picture::builtIn(picture).image());
        // The right picture is not enough: it must also be drawn stretched to its box.
        QVERIFY(QuizDriver::drawsPicture(b, forms::Fit::Stretch));
        // A picture takes no part in moving through the page by keyboard or mouse click.
        QCOMPARE(b.focusPolicy(), Qt::NoFocus);
    }

    // Only page 8's reader lies over anything: the right-hand ends of two clues, drawn above them.
    void overlaps_data()
    {
        QTest::addColumn<QString>("page");
        // Pairs must stand in the order in which the loops find them, since the whole lists are
        // compared.
        QTest::addColumn<QStringList>("overlapping"); // "upper/lower" pairs
        QTest::newRow("Form4") << "Form4" << QStringList{};
        QTest::newRow("Form5") << "Form5" << QStringList{};
        QTest::newRow("Form7") << "Form7" << QStringList{};
        QTest::newRow("Form8") << "Form8" << QStringList{"Image1/Label5", "Image1/Label3"};
    }
    void overlaps()
    {
        QFETCH(QString, page);
        QFETCH(QStringList, overlapping);
        QuizDriver quiz;
        forms::Page &p = quiz.open(page);
        QStringList found;
        const auto &controls = p.controls();
        // The inner loop starts after i, so each pair is looked at once, with the earlier control
        // named first.
        for (std::size_t i = 0; i < controls.size(); ++i)
            for (std::size_t j = i + 1; j < controls.size(); ++j) {
                const forms::ControlDef &a = controls[i]->definition();
                const forms::ControlDef &b = controls[j]->definition();
                // Within a puzzle frame its children touch by a pixel; only the page's own
                // controls are compared.
                if (!a.parent.isEmpty() || !b.parent.isEmpty())
                    continue;
                const QRect both = twipRect(a).intersected(twipRect(b));
                // Controls that merely touch share no area and are passed over.
                if (both.isEmpty())
                    continue;
                found << a.name + "/" + b.name;
                // The first in the definition is the one seen there.
                QWidget *seen = p.childAt(forms::pixels(both.center().x()),
                                          forms::pixels(both.center().y()));
                // childAt gives the topmost visible widget at that point, here the middle of the
                // shared area, so this checks the real stacking and not only the order of the
                // list.
                QCOMPARE(seen, controls[i]->widget());
            }
        // Fails for an overlap that is missing as well as for one that is new.
        QCOMPARE(found, overlapping);
    }
};

QTEST_MAIN(TestTypedLayout)
#include "tst_typedlayout.moc"
