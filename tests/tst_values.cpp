// The run time's value rules on their own: letter case, text equality, numbers in captions.
#include "values/conversions.h"

#include <QTest>

using values::RuntimeError;

class TestValues : public QObject
{
    Q_OBJECT
private slots:
    void upperCase_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("upper");
        QTest::newRow("cyrillic") << "бит" << "БИТ";
        QTest::newRow("mixed") << "КлАвИшА" << "КЛАВИША";
        // Ё lies outside the run of а to я, and its capital is 0x50 below it, not 0x20 as for
        // those letters.
        QTest::newRow("yo") << "ёж" << "ЁЖ";
        QTest::newRow("latin") << "Windows" << "WINDOWS";
        QTest::newRow("digits and signs kept") << "f2 - это…" << "F2 - ЭТО…";
        // QString::toUpper() would make this "SS" and lengthen the text.
        QTest::newRow("sharp s kept, length kept") << "ß" << "ß";
        QTest::newRow("greek untouched") << "αβ" << "αβ";
        QTest::newRow("ukrainian") << "її" << "ЇЇ";
        // The division sign 0xF7 sits among the small letters of Latin-1. Taking 0x20 off it as
        // for à would give 0xD7, the multiplication sign.
        QTest::newRow("latin-1 letters") << "àé÷" << "ÀÉ÷";
        QTest::newRow("empty") << "" << "";
    }
    void upperCase()
    {
        QFETCH(QString, text);
        QFETCH(QString, upper);
        QCOMPARE(values::upperCase(text), upper);
    }

    void sameTextHasNoNormalisation()
    {
        // Й as one code unit against И with a combining breve.
        QVERIFY(!values::sameText(QStringLiteral("Й"), QString::fromUtf16(u"И\u0306")));
        QVERIFY(!values::sameText(QStringLiteral("БИТ"), QStringLiteral("БИТ ")));
        QVERIFY(values::sameText(QStringLiteral("БИТ"), QStringLiteral("БИТ")));
    }

    // Two errors are told apart: 13 for text that is no number and 6 for a number outside 16 bits.
    // The value column is not looked at in those rows.
    void numbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("error"); // 0: converts
        QTest::addColumn<int>("value");
        QTest::newRow("digits") << "42" << 0 << 42;
        QTest::newRow("blanks around") << " 7 " << 0 << 7;
        QTest::newRow("sign") << "-3" << 0 << -3;
        QTest::newRow("half rounds to even") << "2.5" << 0 << 2;
        QTest::newRow("design caption") << "Label9" << 13 << 0;
        QTest::newRow("empty") << "" << 13 << 0;
        QTest::newRow("letters after") << "12a" << 13 << 0;
        QTest::newRow("top of range") << "32767" << 0 << 32767;
        QTest::newRow("bottom of range") << "-32768" << 0 << -32768;
        QTest::newRow("above range") << "32768" << 6 << 0;
        QTest::newRow("far above") << "1e300" << 6 << 0;
        // Too large even for a double, yet it must count as out of range and not as unreadable
        // text.
        QTest::newRow("beyond double") << "1e999" << 6 << 0;
    }
    void numbers()
    {
        QFETCH(QString, text);
        QFETCH(int, error);
        QFETCH(int, value);
        // Both ways out check the error column: a conversion that should have failed stops at the
        // comparison with 0, and an unexpected throw has a code that differs from 0.
        try {
            const qint16 n = values::toInt16(text);
            QCOMPARE(error, 0);
            QCOMPARE(int(n), value);
        } catch (const RuntimeError &e) {
            QCOMPARE(int(e.code()), error);
        }
    }
};

// Only plain value functions are called, so no application object is made.
QTEST_APPLESS_MAIN(TestValues)
#include "tst_values.moc"
