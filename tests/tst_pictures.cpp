// The built-in pictures: each a 24-bit bitmap of its exact size, read the same way as Qt's own
// reader reads it.
#include "forms/controls.h"

#include <QDir>
#include <QTest>
#include <QtEndian>

// Checks the built-in bitmaps from two sides: the raw file header, and the decoded pixels that
// forms::Picture::builtIn gives beside those from QImage. A last test loads one picture twice and
// compares the handles.
class TestPictures : public QObject
{
    Q_OBJECT
private slots:
    void bitmaps_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        // "name width height;..." from the build's picture list.
        const QStringList entries = QStringLiteral(TARVELON_PICTURES).split(u';');
        // A failed check leaves this function before a row is added, so a changed picture list has
        // to change this number too.
        QVERIFY(entries.size() == 33);
        for (const QString &entry : entries) {
            const QStringList f = entry.split(u' ');
            QTest::newRow(qPrintable(f[0])) << f[0] << QSize(f[1].toInt(), f[2].toInt());
        }
    }
    void bitmaps()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFile file(QStringLiteral(":/pictures/%1.bmp").arg(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bmp = file.readAll();
        const auto *b = reinterpret_cast<const uchar *>(bmp.constData());
        QCOMPARE(bmp.left(2), QByteArray("BM"));
        // The file header takes 14 bytes and the depth stands 14 bytes into the info header, hence
        // 28; the compression field follows at 30.
        QCOMPARE(int(qFromLittleEndian<quint16>(b + 28)), 24); // bits a pixel
        QCOMPARE(int(qFromLittleEndian<quint32>(b + 30)), 0);  // uncompressed

        const QImage ours = forms::Picture::builtIn(name).image();
        QCOMPARE(ours.size(), size);
        // QImage's comparison also compares formats, so Qt's 24-bit image is converted first.
        const QImage qts = QImage(file.fileName()).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(ours, qts);
    }

    void eachLoadIsAPictureObjectOfItsOwn()
    {
        const forms::Picture a = forms::Picture::builtIn(QStringLiteral("tree"));
        const forms::Picture b = forms::Picture::builtIn(QStringLiteral("tree"));
        QVERIFY(a.handle() != 0 && b.handle() != 0);
        QVERIFY(a.handle() != b.handle());
        // A default-made picture has handle 0, which is why the loaded ones must differ from 0.
        QCOMPARE(forms::Picture().handle(), 0);
    }
};

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
