// What a Linux desktop gets: the scalable icon as drawn at launcher sizes, and where the
// install puts it beside the entry and the bitmaps.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSettings>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

namespace {

// render() without a target rectangle fills the painter's whole viewport, so the drawing is
// stretched to size by size whatever its own default size is.
QImage drawn(int size)
{
    QSvgRenderer svg(QStringLiteral(TARVELON_SVG));
    QImage image(size, size, QImage::Format_ARGB32);
    // A new QImage starts with undefined pixels. Without this fill the samples that expect nothing
    // drawn would read whatever the memory held.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter);
    return image;
}

} // namespace

class TestDesktop : public QObject
{
    Q_OBJECT
private slots:
    void svgIsValid()
    {
        QSvgRenderer svg(QStringLiteral(TARVELON_SVG));
        QVERIFY(svg.isValid());
        // Icons are drawn into square images, so a default size that is not square would come out
        // distorted there.
        QCOMPARE(svg.defaultSize().width(), svg.defaultSize().height());
    }

    // Places on the 32-unit grid of the .ico, sampled at launcher sizes.
    void svgPixels_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<QColor>("colour"); // transparent: nothing drawn there
        const QColor navy(0, 0, 128), white(Qt::white), black(Qt::black);
        for (int size : {48, 128, 256}) {
            // The size goes into the row name as well, as in "48, dot", so the same place stays
            // distinguishable at each size.
            const auto row = [&](const char *what, QPointF at, QColor colour) {
                QTest::addRow("%d, %s", size, what) << size << at << colour;
            };
            row("top-left corner", {1, 1}, Qt::transparent);
            row("bottom-right corner", {31, 31}, Qt::transparent);
            row("rim at the top", {16, 1}, black);
            row("rim at the left", {1, 16}, black);
            row("disc left of the letter", {7, 16}, navy);
            row("disc right of the letter", {24, 20}, navy);
            row("between dot and stem", {16, 12}, navy);
            row("below the stem", {16, 27}, navy);
            row("dot", {16, 9}, white);
            row("stem", {16, 19}, white);
        }
    }
    void svgPixels()
    {
        QFETCH(int, size);
        QFETCH(QPointF, at);
        QFETCH(QColor, colour);
        const QImage image = drawn(size);
        // Grid units become pixels, rounded to the nearest: at size 48 the point (16, 1) gives
        // (24, 1.5) and so pixel (24, 2). The farthest point, 31, gives 46.5 and so 47, the last
        // valid index. A grid value of 32 would fall outside the image.
        const QPoint pixel = (at * size / 32.0).toPoint();
        const QColor got = image.pixelColor(pixel);
        // A fully transparent pixel has no meaningful colour, so alpha alone is compared, and the
        // return skips the check for opaque pixels below.
        if (colour.alpha() == 0) {
            QCOMPARE(got.alpha(), 0);
            return;
        }
        // The match is exact, so a sampled place must lie well inside a flat area: an antialiased
        // edge would mix colours or lower alpha. QColor::rgb() leaves alpha out, hence the
        // separate test for 255.
        QVERIFY2(got.alpha() == 255 && got.rgb() == colour.rgb(),
                 qPrintable(QStringLiteral("%1 at (%2, %3)")
                                .arg(got.name(QColor::HexArgb))
                                .arg(pixel.x())
                                .arg(pixel.y())));
    }

    void installPutsIconsInTheTheme()
    {
        QTemporaryDir prefix;
        QVERIFY(prefix.isValid());
        QProcess install;
        // Merged, so that the failure message below also shows what the install wrote to standard
        // error.
        install.setProcessChannelMode(QProcess::MergedChannels);
        install.start(QStringLiteral(CMAKE_COMMAND),
                      {QStringLiteral("--install"), QStringLiteral(BUILD_DIR),
                       QStringLiteral("--prefix"), prefix.path(),
                       QStringLiteral("--component"), QStringLiteral("desktop")});
        // False after a minute without an end, and also when the process could not start.
        QVERIFY(install.waitForFinished(60000));
        // The exit code means something only after a normal exit, so both are checked.
        QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0,
                 install.readAll().constData());

        const QDir share(prefix.path() + QStringLiteral("/" DATADIR));
        // The entry names its icon; the theme holds it at every size it is drawn for.
        const QString entry = share.filePath(QStringLiteral("applications/tarvelon.desktop"));
        QVERIFY2(QFile::exists(entry), qPrintable(entry));
        const QSettings desktop(entry, QSettings::IniFormat);
        // QSettings reads the entry as an INI file: the group [Desktop Entry] becomes the first
        // part of the key.
        const QString icon = desktop.value(QStringLiteral("Desktop Entry/Icon")).toString();
        QCOMPARE(icon, QStringLiteral("tarvelon"));
        for (const QString &file : {QStringLiteral("16x16/apps/%1.png"),
                                    QStringLiteral("32x32/apps/%1.png"),
                                    QStringLiteral("scalable/apps/%1.svg")}) {
            const QString path = share.filePath(QStringLiteral("icons/hicolor/") + file.arg(icon));
            QVERIFY2(QFile::exists(path), qPrintable(path));
        }
        // The file being there does not prove that it can be drawn, so the installed copy is
        // parsed too.
        QSvgRenderer installed(share.filePath(QStringLiteral("icons/hicolor/scalable/apps/tarvelon.svg")));
        QVERIFY(installed.isValid());
    }
};

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
