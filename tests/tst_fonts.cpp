// Which face draws each named one, by what the system has installed: Windows, Debian, and
// the mixed cases between.
#include "forms/fonts.h"

#include <QFontInfo>
#include <QTest>
#include <map>

namespace {

// "Family[:bitmap][:wine], ..." as a list of installed faces.
QList<forms::InstalledFace> faces(const QString &text)
{
    // The first part of an item is the family and the rest are flags in any order. The bitmap flag
    // is stored inverted: "MS Sans Serif:bitmap:wine" becomes {"MS Sans Serif", false, true}, and
    // plain "Tahoma" becomes {"Tahoma", true, false}.
    QList<forms::InstalledFace> list;
    for (const QString &item : text.split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
        const QStringList parts = item.split(QLatin1Char(':'));
        list.append({parts.first(), !parts.contains(QStringLiteral("bitmap")),
                     parts.contains(QStringLiteral("wine"))});
    }
    return list;
}

// MS Sans Serif is here only as bitmaps, beside an outline face that can stand in for it.
const QString windows = QStringLiteral(
    "MS Sans Serif:bitmap, Microsoft Sans Serif, Times New Roman, Bookman Old Style, Tahoma");
// MS Sans Serif and Tahoma come only from Wine here, the first as bitmaps and the second with
// outlines, and the rows below expect them to be treated differently.
const QString debian = QStringLiteral(
    "Liberation Sans, Liberation Serif, URW Bookman, MS Sans Serif:bitmap:wine, Tahoma:wine");

} // namespace

// The first test feeds chooseFace made-up lists, so its result does not depend on the machine. The
// second asks for the fonts really installed and fails where the expected ones are absent.
class TestFonts : public QObject
{
    Q_OBJECT
private slots:
    void choice_data()
    {
        QTest::addColumn<QString>("installed");
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("wine");
        QTest::newRow("Windows, MS Sans Serif") << windows << "MS Sans Serif" << "Microsoft Sans Serif" << false;
        QTest::newRow("Windows, Times New Roman") << windows << "Times New Roman" << "Times New Roman" << false;
        QTest::newRow("Windows, Bookman") << windows << "Bookman Old Style" << "Bookman Old Style" << false;
        QTest::newRow("Windows, Tahoma") << windows << "Tahoma" << "Tahoma" << false;
        QTest::newRow("Debian, MS Sans Serif") << debian << "MS Sans Serif" << "Liberation Sans" << false;
        QTest::newRow("Debian, Times New Roman") << debian << "Times New Roman" << "Liberation Serif" << false;
        QTest::newRow("Debian, Bookman") << debian << "Bookman Old Style" << "URW Bookman" << false;
        // Wine's Tahoma has outlines and is taken under its own name, with the wine flag set to
        // tell it from a real one.
        QTest::newRow("Debian, Tahoma") << debian << "Tahoma" << "Tahoma" << true;
        QTest::newRow("MS Sans Serif with outlines") << "MS Sans Serif, Liberation Sans" << "MS Sans Serif" << "MS Sans Serif" << false;
        QTest::newRow("Wine's MS Sans Serif alone") << "MS Sans Serif:bitmap:wine" << "MS Sans Serif" << "MS Sans Serif" << false;
        QTest::newRow("Times as bitmaps only") << "Times New Roman:bitmap, Liberation Serif" << "Times New Roman" << "Liberation Serif" << false;
        // Wine's copy is listed first on purpose: the real face must win whatever the order.
        QTest::newRow("a real Tahoma beside Wine's") << "Tahoma:wine, Tahoma" << "Tahoma" << "Tahoma" << false;
        // When nothing suitable is installed the result is the requested name itself, never an
        // empty family.
        QTest::newRow("no Tahoma at all") << "Liberation Sans" << "Tahoma" << "Tahoma" << false;
        QTest::newRow("no Bookman at all") << "Liberation Serif" << "Bookman Old Style" << "Bookman Old Style" << false;
        QTest::newRow("a face the table does not know") << debian << "Arial" << "Arial" << false;
    }
    void choice()
    {
        QFETCH(QString, installed);
        QFETCH(QString, face);
        QFETCH(QString, family);
        QFETCH(bool, wine);
        const forms::FaceChoice chosen = forms::chooseFace(face, faces(installed));
        QCOMPARE(chosen.family, family);
        QCOMPARE(chosen.wine, wine);
    }

    // This machine has the Debian stand-ins and Wine's Tahoma, and no Windows faces.
    void thisMachine_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<int>("weight");
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("twice");
        QTest::newRow("score label") << "MS Sans Serif" << 400 << "Liberation Sans" << false;
        QTest::newRow("answer box") << "MS Sans Serif" << 700 << "Liberation Sans" << false;
        QTest::newRow("instruction") << "Times New Roman" << 700 << "Liberation Serif" << false;
        QTest::newRow("footer") << "Bookman Old Style" << 300 << "URW Bookman" << false;
        QTest::newRow("heading") << "Bookman Old Style" << 600 << "URW Bookman" << false;
        QTest::newRow("page 5, regular") << "Tahoma" << 400 << "Tahoma" << false;
        // The one row drawn twice. Neither weight 700 in another family nor Tahoma at 400 is, so
        // it takes both the face and the weight.
        QTest::newRow("page 5, bold") << "Tahoma" << 700 << "Tahoma" << true;
    }
    void thisMachine()
    {
        QFETCH(QString, face);
        QFETCH(int, weight);
        QFETCH(QString, family);
        QFETCH(bool, twice);
        // This runs again for each row, so it has to bear repeated calls in one process.
        forms::installFonts();
        const forms::FontSpec wanted{face, 13.5, weight, false};
        QCOMPARE(forms::familyFor(face), family);
        QCOMPARE(forms::drawnTwice(wanted), twice);
        const QFont f = forms::font(wanted);
        // at() throws for a weight that is not listed, so a row with a new weight needs an entry
        // here.
        const std::map<int, QFont::Weight> named = {
            {300, QFont::Light}, {400, QFont::Normal}, {600, QFont::DemiBold}, {700, QFont::Bold}};
        QCOMPARE(f.weight(), named.at(weight));
        // QFont only repeats the family asked for, while QFontInfo tells which one was matched.
        // The prefix is enough because Qt may add a foundry in brackets after the name.
        QVERIFY2(QFontInfo(f).family().startsWith(family), qPrintable(QFontInfo(f).family()));
    }
};

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
