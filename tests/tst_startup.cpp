// The real program started as from a shell: with no display it says so and ends with status 1;
// with a platform the user chose it starts.
#include <QProcess>
#include <QTest>

namespace {

// The sanitizers' options pass on; everything that names a display or a platform is set anew.
QProcessEnvironment environment(const QStringList &settings)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    for (const QString &s : settings) {
        const qsizetype eq = s.indexOf('=');
        env.insert(s.left(eq), s.mid(eq + 1));
    }
    return env;
}

const QString russian = QStringLiteral("дисплей не найден");
const QString english = QStringLiteral("no display found");

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void noDisplay_data()
    {
        QTest::addColumn<QStringList>("env");
        QTest::addColumn<QStringList>("args");
        QTest::newRow("none set") << QStringList{} << QStringList{};
        QTest::newRow("all empty")
            << QStringList{"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM="} << QStringList{};
        // Not a platform option: an ordinary argument, which the program ignores.
        QTest::newRow("other argument") << QStringList{} << QStringList{"offscreen"};
    }

    void noDisplay()
    {
        QFETCH(QStringList, env);
        QFETCH(QStringList, args);
        QProcess program;
        program.setProcessEnvironment(environment(env));
        program.start(QStringLiteral(TARVELON_BINARY), args);
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
        const QString err = QString::fromUtf8(program.readAllStandardError());
        QVERIFY2(err.endsWith('\n') && err.count('\n') == 1, qPrintable(err)); // one line
        for (const QString &part : {russian, english, QStringLiteral("QT_QPA_PLATFORM=offscreen"),
                                    QStringLiteral("графического сеанса"),
                                    QStringLiteral("desktop session")})
            QVERIFY2(err.contains(part), qPrintable(err));
        QVERIFY(!err.contains(QStringLiteral("Reinstalling")));
        QVERIFY(program.readAllStandardOutput().isEmpty());
    }

    void chosenPlatformStarts_data()
    {
        QTest::addColumn<QStringList>("env");
        QTest::addColumn<QStringList>("args");
        QTest::newRow("QT_QPA_PLATFORM") << QStringList{"QT_QPA_PLATFORM=offscreen"} << QStringList{};
        QTest::newRow("-platform") << QStringList{} << QStringList{"-platform", "offscreen"};
        QTest::newRow("--platform") << QStringList{} << QStringList{"--platform", "offscreen"};
    }

    // Alive well past where Qt would have aborted, and ended by us.
    void chosenPlatformStarts()
    {
        QFETCH(QStringList, env);
        QFETCH(QStringList, args);
        QProcess program;
        program.setProcessEnvironment(environment(env));
        program.start(QStringLiteral(TARVELON_BINARY), args);
        QVERIFY(program.waitForStarted(60000));
        QVERIFY2(!program.waitForFinished(3000),
                 qPrintable(QString::fromUtf8(program.readAllStandardError())));
        QCOMPARE(program.state(), QProcess::Running);
        program.kill();
        QVERIFY(program.waitForFinished(60000));
        const QString err = QString::fromUtf8(program.readAllStandardError());
        QVERIFY2(!err.contains(english) && !err.contains(QStringLiteral("Reinstalling")),
                 qPrintable(err));
    }
};

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
