// The generated icon and its PNG images, the Windows resource script as llvm-rc compiles it, and
// the icon inside the Qt resources.
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <array>
#include <optional>

namespace {

// In the order of the icon's own colour table, so a 4-bit pixel value is directly an index here:
// value 4 is qRgb(0, 0, 128).
constexpr std::array<QRgb, 16> windowsPalette{
    qRgb(0, 0, 0), qRgb(128, 0, 0), qRgb(0, 128, 0), qRgb(128, 128, 0),
    qRgb(0, 0, 128), qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(255, 255, 0),
    qRgb(0, 0, 255), qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};
// The first three are indices into windowsPalette. The last lies outside 0 to 15, so it cannot be
// mistaken for a colour.
constexpr int black = 0, navy = 4, white = 15, transparent = -1;

// Little-endian, so the bytes 09 04 give 0x409. The casts to quint8 keep a byte above 0x7F from
// being sign-extended into the higher bits. The caller must make sure that both bytes exist.
quint32 le16(const QByteArray &data, qsizetype at)
{
    return quint32(quint8(data[at])) | quint32(quint8(data[at + 1])) << 8;
}

// The low half comes first: the bytes 00 00 01 00 give 0x10000. Four bytes must be there to read.
quint32 le32(const QByteArray &data, qsizetype at)
{
    return le16(data, at) | le16(data, at + 2) << 16;
}

// Rounds up to the next multiple of 4 and leaves a multiple as it is: 38 becomes 40, and 40 stays
// 40.
qsizetype align4(qsizetype at) { return (at + 3) & ~qsizetype(3); }

// A null-terminated UTF-16 string; moves `at` past the terminator.
QString utf16z(const QByteArray &data, qsizetype &at)
{
    QString text;
    // Needs two bytes for a unit, so a single byte left at the end is not read. Data that ends
    // without a terminator ends the text as well.
    for (; at + 1 < data.size(); at += 2) {
        const auto unit = char16_t(le16(data, at));
        if (unit == 0) {
            at += 2;
            break;
        }
        text.append(QChar(unit));
    }
    return text;
}

// One record of the compiled script, with its header already taken off the data.
struct Resource {
    quint32 type = 0; // numeric ids only: ours has no named resources
    quint32 id = 0;
    quint32 language = 0;
    QByteArray data;
};

// Walks the records one after another and gives nothing at all if one of them is malformed, rather
// than the part read so far. Empty input gives an empty list.
std::optional<QList<Resource>> parseRes(const QByteArray &res)
{
    QList<Resource> out;
    qsizetype at = 0;
    while (at < res.size()) {
        // With numeric type and name the header is 32 bytes: two sizes of 4, type and name of 4
        // each, and 16 bytes of further fields. This check comes before the fixed offsets below
        // are read.
        if (at + 32 > res.size())
            return std::nullopt;
        const qsizetype dataSize = le32(res, at), headerSize = le32(res, at + 4);
        // 0xFFFF says that a number follows instead of a string. A string would have its own
        // length and move the later fields, so the offsets 10, 14 and 22 hold only after this
        // check.
        if (le16(res, at + 8) != 0xFFFF || le16(res, at + 12) != 0xFFFF
            || at + headerSize + dataSize > res.size())
            return std::nullopt;
        Resource r;
        r.type = le16(res, at + 10);
        r.id = le16(res, at + 14);
        r.language = le16(res, at + 22);
        r.data = res.mid(at + headerSize, dataSize);
        // The first record is the empty one that marks a 32-bit .res file.
        if (r.type != 0)
            out.append(r);
        // Records begin on 4-byte boundaries. The icon group's 34 bytes after a 32-byte header end
        // at 66, so the next record begins at 68, counted from the start of this one.
        at = align4(at + headerSize + dataSize);
    }
    return out;
}

// One node of VS_VERSIONINFO: the root, StringFileInfo, a string table, a String, VarFileInfo or a Var.
struct VersionNode {
    QString key;
    quint32 type = 0; // 1: the value is text
    // Raw bytes, as they stand in the resource; for a text value text() turns them into a string.
    QByteArray value;
    // Nested nodes in file order, which child() searches by key.
    QList<VersionNode> children;
};

// A node is three 16-bit words (length, value length, type), then the key, the value and the child
// nodes, which are read by recursion. Offsets count from the start of the whole resource, because
// the padding is aligned to that. One malformed child makes the whole tree fail.
std::optional<VersionNode> parseVersionNode(const QByteArray &data, qsizetype at)
{
    if (at + 6 > data.size())
        return std::nullopt;
    // The length covers the header, key, value and children, but not the padding that may follow
    // the node.
    const qsizetype end = at + le16(data, at);
    const quint32 valueLength = le16(data, at + 2);
    VersionNode node;
    node.type = le16(data, at + 4);
    // Besides catching a node that runs past the data, this refuses a length of 6 or less. A
    // length of 0 would otherwise keep the loop over the children on the same spot.
    if (end > data.size() || end <= at + 6)
        return std::nullopt;
    qsizetype p = at + 6;
    node.key = utf16z(data, p);
    // The root's key has 15 characters and a terminator, 32 bytes; begun at 6 it ends at 38, so
    // the value starts at 40.
    p = align4(p);
    // For text the length counts UTF-16 units, for binary values bytes. "1.00" with its terminator
    // counts 5 units and takes 10 bytes.
    const qsizetype valueBytes = node.type == 1 ? qsizetype(valueLength) * 2 : qsizetype(valueLength);
    if (p + valueBytes > end)
        return std::nullopt;
    node.value = data.mid(p, valueBytes);
    p = align4(p + valueBytes);
    // What is left up to the node's own end belongs to its children. A node without any is already
    // at or past its end here.
    while (p < end) {
        const auto child = parseVersionNode(data, p);
        if (!child)
            return std::nullopt;
        node.children.append(*child);
        // Steps by the length the child states, which the recursive call has found to be more than
        // 6, then over the padding to the next sibling.
        p = align4(p + le16(data, p));
    }
    return node;
}

QString text(const VersionNode &node)
{
    // With a length given, fromUtf16 does not stop at a null, so the terminator ends up in the
    // string and has to be cut off below for comparisons to hold.
    QString s = QString::fromUtf16(reinterpret_cast<const char16_t *>(node.value.constData()),
                                   node.value.size() / 2);
    if (s.endsWith(QChar(0)))
        s.chop(1);
    return s;
}

// Looks at direct children only and gives the first with that key, or null if there is none. The
// pointer leads into the node's own list, so the node must outlive it and stay unchanged.
const VersionNode *child(const VersionNode &node, const QString &key)
{
    for (const VersionNode &c : node.children) {
        if (c.key == key)
            return &c;
    }
    return nullptr;
}

// Colour indices of one 4-bit icon image, with transparent pixels as -1.
QList<int> decodeIco(const QByteArray &dib, int size)
{
    // Rows are padded to whole 32-bit words. For size 32 they take 16 bytes of colour and 4 of
    // mask; for size 16 they take 8 and 4, so half of each mask row is padding there.
    const int colourRow = (size * 4 + 31) / 32 * 4, maskRow = (size + 31) / 32 * 4;
    // A 40-byte header and 16 colours of 4 bytes come first, so the pixels begin at 104. For size
    // 32 the mask then begins at 104 + 16 * 32 = 616.
    const qsizetype colours = 40 + 16 * 4, mask = colours + colourRow * size;
    QList<int> out;
    for (int y = 0; y < size; ++y) {
        // The result runs from the top down, so callers find a pixel at y * size + x.
        const int row = size - 1 - y; // bottom-up
        for (int x = 0; x < size; ++x) {
            const auto byte = quint8(dib[colours + row * colourRow + x / 2]);
            // Two pixels share a byte, the left one in the high half.
            const int index = x % 2 ? byte & 0xF : byte >> 4;
            // One bit a pixel, the leftmost in the highest bit: x = 10 is bit 0x20 of the row's
            // second byte. A set bit means transparent.
            const bool clear = quint8(dib[mask + row * maskRow + x / 8]) & (0x80 >> (x % 8));
            // A masked pixel that is not black gets a number of its own below -1, such as -104 for
            // navy. The tests then reject it, and the colour can still be read from the message.
            out.append(clear ? (index == black ? transparent : -100 - index) : index);
        }
    }
    return out;
}

} // namespace

// initTestCase reads the icon, compiles the script and fills the three members once; the tests
// after it only read them. Qt Test runs none of them if that preparation fails, so they use the
// members without checking again.
class TestResources : public QObject {
    Q_OBJECT

    QByteArray ico;
    QList<Resource> resources;
    // Holds the root node once initTestCase has succeeded, which is why the tests dereference it
    // directly.
    std::optional<VersionNode> version;

    // Directory entries of 16 bytes follow a 6-byte header, with the size at 8 and the offset at
    // 12 in each. For image 1 these are read at 30 and 34. The result is the bitmap that decodeIco
    // takes.
    QByteArray icoImage(int i) const { return ico.mid(le32(ico, 6 + 16 * i + 12), le32(ico, 6 + 16 * i + 8)); }

    // Keeps the order of the .res file and gives an empty list when there is no resource of the
    // type.
    QList<Resource> ofType(quint32 type) const
    {
        QList<Resource> out;
        for (const Resource &r : resources) {
            if (r.type == type)
                out.append(r);
        }
        return out;
    }

private slots:
    void initTestCase()
    {
        QFile icoFile(QStringLiteral(TARVELON_ICO));
        QVERIFY2(icoFile.open(QIODevice::ReadOnly), TARVELON_ICO);
        ico = icoFile.readAll();
        // Header, two directory entries and two images, 1078 bytes with nothing left over. The
        // fixed offsets that the later tests read in the directory lie within this size.
        QCOMPARE(ico.size(), 6 + 2 * 16 + 744 + 296);

        const QString llvmRc = QStringLiteral(TARVELON_LLVM_RC);
        // A search that found nothing leaves a value ending in NOTFOUND. The test then fails with
        // a hint instead of being skipped.
        QVERIFY2(!llvmRc.endsWith(QLatin1String("NOTFOUND")), "llvm-rc not found; scripts/setup.sh installs llvm-14");
        // The directory and the compiled file in it are removed when this function ends, so the
        // contents are read into memory and parsed here.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString resPath = dir.filePath(QStringLiteral("tarvelon.res"));
        QProcess rc;
        // Puts error output into the same stream, so that readAll below can show the compiler's
        // messages when it fails.
        rc.setProcessChannelMode(QProcess::MergedChannels);
        // The script needs no preprocessor, and clang is not always installed beside llvm-rc.
        // "--" keeps a path such as /check/... from being read as the /C option.
        rc.start(llvmRc, {QStringLiteral("-no-preprocess"), QStringLiteral("-fo"), resPath,
                          QStringLiteral("--"), QStringLiteral(TARVELON_RC)});
        // Also false when the program could not be started at all.
        QVERIFY(rc.waitForFinished(60000));
        // The exit code means something only after a normal exit, so both are checked.
        QVERIFY2(rc.exitStatus() == QProcess::NormalExit && rc.exitCode() == 0, rc.readAll().constData());
        QFile resFile(resPath);
        QVERIFY(resFile.open(QIODevice::ReadOnly));
        const auto parsed = parseRes(resFile.readAll());
        QVERIFY2(parsed, "malformed .res");
        resources = *parsed;
        const QList<Resource> versions = ofType(16); // RT_VERSION
        // Must come before versions[0] is used, since an empty list has no first element.
        QCOMPARE(versions.size(), 1);
        version = parseVersionNode(versions[0].data, 0);
        QVERIFY2(version, "malformed VS_VERSIONINFO");
    }

    void icoDirectory_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("bytes");
        QTest::addColumn<int>("offset");
        // 744 is 40 for the header, 64 for the colours, 512 for the pixels and 128 for the mask.
        // The small image has 40 + 64 + 128 + 64 = 296.
        QTest::newRow("32x32") << 0 << 32 << 744 << 6 + 2 * 16;
        QTest::newRow("16x16") << 1 << 16 << 296 << 6 + 2 * 16 + 744;
    }

    void icoDirectory()
    {
        QFETCH(int, entry);
        QFETCH(int, size);
        QFETCH(int, bytes);
        QFETCH(int, offset);
        QCOMPARE(le16(ico, 0), 0u);
        QCOMPARE(le16(ico, 2), 1u); // icon
        QCOMPARE(le16(ico, 4), 2u);
        // Within an entry: width, height, number of colours and a reserved byte, then planes, bits
        // a pixel, size and offset.
        const qsizetype e = 6 + 16 * entry;
        QCOMPARE(int(quint8(ico[e])), size);
        QCOMPARE(int(quint8(ico[e + 1])), size);
        QCOMPARE(int(quint8(ico[e + 2])), 16);
        QCOMPARE(int(quint8(ico[e + 3])), 0);
        QCOMPARE(le16(ico, e + 4), 1u);
        QCOMPARE(le16(ico, e + 6), 4u);
        QCOMPARE(le32(ico, e + 8), quint32(bytes));
        QCOMPARE(le32(ico, e + 12), quint32(offset));

        // From here on the image's own header is checked, which has to agree with its directory
        // entry.
        const QByteArray dib = icoImage(entry);
        QCOMPARE(le32(dib, 0), 40u);
        QCOMPARE(le32(dib, 4), quint32(size));
        QCOMPARE(le32(dib, 8), quint32(2 * size)); // colour rows and mask together
        QCOMPARE(le16(dib, 12), 1u);
        QCOMPARE(le16(dib, 14), 4u);
        QCOMPARE(le32(dib, 16), 0u); // BI_RGB
        const quint32 used = le32(dib, 32);
        // In a 4-bit bitmap 0 stands for the full table of 16 colours, so both values mean the
        // same.
        QVERIFY(used == 0 || used == 16);
        for (int i = 0; i < 16; ++i) {
            const qsizetype p = 40 + 4 * i;
            // The table stores blue, green, red and a zero byte, so red is taken from the third
            // byte: navy is stored as 80 00 00 00.
            QCOMPARE(qRgb(quint8(dib[p + 2]), quint8(dib[p + 1]), quint8(dib[p])), windowsPalette[std::size_t(i)]);
            QCOMPARE(int(quint8(dib[p + 3])), 0);
        }
    }

    void icoPixels_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("colour");
        // Coordinates count from the top left corner, and entry 0 is the 32-pixel image. The
        // samples take in the corners, the rim, the field and the sign within it for both sizes,
        // as each is a drawing of its own.
        const struct {
            const char *name;
            int entry, x, y, colour;
        } rows[] = {
            {"32 top left", 0, 0, 0, transparent},
            {"32 top right", 0, 31, 0, transparent},
            {"32 bottom left", 0, 0, 31, transparent},
            {"32 bottom right", 0, 31, 31, transparent},
            {"32 rim top", 0, 16, 0, black},
            {"32 rim left", 0, 0, 15, black},
            {"32 rim right inner", 0, 30, 16, black},
            {"32 rim bottom", 0, 15, 31, black},
            {"32 left of centre", 0, 8, 16, navy},
            {"32 right of centre", 0, 23, 15, navy},
            {"32 above the dot", 0, 15, 5, navy},
            {"32 between dot and stem", 0, 16, 12, navy},
            {"32 below the stem", 0, 15, 26, navy},
            {"32 dot", 0, 15, 8, white},
            {"32 stem top", 0, 14, 13, white},
            {"32 stem foot", 0, 17, 24, white},
            {"16 top left", 1, 0, 0, transparent},
            {"16 top right", 1, 15, 0, transparent},
            {"16 bottom left", 1, 0, 15, transparent},
            {"16 bottom right", 1, 15, 15, transparent},
            {"16 rim top", 1, 7, 0, black},
            {"16 rim left", 1, 0, 8, black},
            {"16 rim right", 1, 15, 7, black},
            {"16 rim bottom", 1, 8, 15, black},
            {"16 left of centre", 1, 3, 8, navy},
            {"16 right of centre", 1, 12, 7, navy},
            {"16 between dot and stem", 1, 7, 5, navy},
            {"16 below the stem", 1, 8, 13, navy},
            {"16 dot", 1, 8, 3, white},
            {"16 stem", 1, 7, 9, white},
        };
        for (const auto &r : rows)
            QTest::newRow(r.name) << r.entry << r.x << r.y << r.colour;
    }

    void icoPixels()
    {
        QFETCH(int, entry);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, colour);
        const int size = entry == 0 ? 32 : 16;
        // The dot of the large image at (15, 8) is element 8 * 32 + 15 = 271 of the list.
        QCOMPARE(decodeIco(icoImage(entry), size)[y * size + x], colour);
    }

    // Under the mask the colour must be black, or Windows inverts the screen there instead of showing it.
    void icoOnlyOurColours_data()
    {
        QTest::addColumn<int>("entry");
        QTest::newRow("32x32") << 0;
        QTest::newRow("16x16") << 1;
    }

    void icoOnlyOurColours()
    {
        QFETCH(int, entry);
        const int size = entry == 0 ? 32 : 16;
        // Looks at the whole image, where icoPixels only takes samples. A coloured pixel under the
        // mask comes out as -100 or less and fails here too.
        for (int c : decodeIco(icoImage(entry), size))
            QVERIFY2(c == transparent || c == black || c == navy || c == white, qPrintable(QString::number(c)));
    }

    void pngsMatchTheIcon_data()
    {
        // Each size is compared twice, once from the file in the icon directory and once from the
        // Qt resources, so a stale copy in either place shows up.
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("png");
        QTest::newRow("32x32") << 0 << QStringLiteral(TARVELON_ICON_DIR "/tarvelon-32.png");
        QTest::newRow("16x16") << 1 << QStringLiteral(TARVELON_ICON_DIR "/tarvelon-16.png");
        // The window icon's images, as the program carries them.
        QTest::newRow("32x32 in the program") << 0 << QStringLiteral(":/icons/tarvelon-32.png");
        QTest::newRow("16x16 in the program") << 1 << QStringLiteral(":/icons/tarvelon-16.png");
    }

    void pngsMatchTheIcon()
    {
        QFETCH(int, entry);
        QFETCH(QString, png);
        const int size = entry == 0 ? 32 : 16;
        // A PNG may load in another pixel format. One format with alpha makes pixel() comparable
        // with the expected values.
        const QImage image = QImage(png).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), QSize(size, size));
        const QList<int> pixels = decodeIco(icoImage(entry), size);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const int c = pixels[y * size + x];
                // A number below -1 would become a huge index in the next step, so it has to stop
                // the test here.
                QVERIFY(c >= transparent);
                const QRgb expected = c == transparent ? qRgba(0, 0, 0, 0) : windowsPalette[std::size_t(c)];
                const QRgb got = image.pixel(x, y);
                // Where both are fully transparent the colour beneath does not matter. Elsewhere
                // the match must be exact, alpha included, and the palette's colours are opaque.
                QVERIFY2(got == expected || (qAlpha(expected) == 0 && qAlpha(got) == 0),
                         qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
            }
        }
    }

    void resCarriesTheIcon()
    {
        const QList<Resource> groups = ofType(14); // RT_GROUP_ICON
        QCOMPARE(groups.size(), 1);
        const QByteArray group = groups[0].data;
        // Entries are 14 bytes here, not 16 as in the .ico file: a 2-byte resource id takes the
        // place of the 4-byte offset.
        QCOMPARE(group.size(), 6 + 2 * 14);
        QCOMPARE(le16(group, 0), 0u);
        QCOMPARE(le16(group, 2), 1u);
        QCOMPARE(le16(group, 4), 2u);
        const QList<Resource> icons = ofType(3); // RT_ICON
        QCOMPARE(icons.size(), 2);
        const int sizes[] = {32, 16};
        for (int i = 0; i < 2; ++i) {
            const qsizetype e = 6 + 14 * i;
            QCOMPARE(int(quint8(group[e])), sizes[i]);
            QCOMPARE(int(quint8(group[e + 1])), sizes[i]);
            QCOMPARE(int(quint8(group[e + 2])), 16);
            QCOMPARE(le16(group, e + 4), 1u);
            QCOMPARE(le16(group, e + 6), 4u);
            QCOMPARE(le32(group, e + 8), quint32(i == 0 ? 744 : 296));
            const quint32 id = le16(group, e + 12);
            // Found by id, so the order of the icon records in the .res file does not matter.
            const auto icon = std::find_if(icons.begin(), icons.end(), [id](const Resource &r) { return r.id == id; });
            QVERIFY(icon != icons.end());
            // The image must be carried over byte for byte from the .ico file.
            QCOMPARE(icon->data, icoImage(i));
        }
        for (const Resource &r : resources)
            QCOMPARE(r.language, 0x409u);
    }

    void versionFixedInfo_data()
    {
        // The fixed block is 13 values of 4 bytes. A version takes two of them, with the major
        // number in the high half of the first: 0x10000 is 1.0.
        QTest::addColumn<int>("offset");
        QTest::addColumn<quint32>("value");
        QTest::newRow("signature") << 0 << 0xFEEF04BDu;
        QTest::newRow("structure version") << 4 << 0x10000u;
        QTest::newRow("file version 1.0") << 8 << 0x10000u;
        QTest::newRow("file version .0.0") << 12 << 0u;
        QTest::newRow("product version 1.0") << 16 << 0x10000u;
        QTest::newRow("product version .0.0") << 20 << 0u;
        QTest::newRow("flags mask") << 24 << 0x3Fu;
        QTest::newRow("flags") << 28 << 0u;
        QTest::newRow("VOS__WINDOWS32") << 32 << 0x4u;
        QTest::newRow("VFT_APP") << 36 << 0x1u;
        QTest::newRow("subtype") << 40 << 0u;
        QTest::newRow("date high") << 44 << 0u;
        QTest::newRow("date low") << 48 << 0u;
    }

    void versionFixedInfo()
    {
        QFETCH(int, offset);
        QFETCH(quint32, value);
        QCOMPARE(version->key, QStringLiteral("VS_VERSION_INFO"));
        // Must hold before the reads: the last row starts at 48 and needs the bytes up to 52.
        QCOMPARE(version->value.size(), 52);
        QCOMPARE(le32(version->value, offset), value);
    }

    void versionStrings_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("ProductName") << "ProductName" << QStringLiteral(u"Тест");
        QTest::newRow("FileVersion") << "FileVersion" << "1.00";
        QTest::newRow("ProductVersion") << "ProductVersion" << "1.00";
        QTest::newRow("InternalName") << "InternalName" << QStringLiteral(u"Тарвелон");
        QTest::newRow("OriginalFilename") << "OriginalFilename" << QStringLiteral(u"Тарвелон.exe");
    }

    void versionStrings()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        const VersionNode *info = child(*version, QStringLiteral("StringFileInfo"));
        QVERIFY(info);
        QCOMPARE(info->children.size(), 1);
        const VersionNode &table = info->children[0];
        // The key is language 0409 and code page 04B0 in hexadecimal, the same pair that
        // versionTranslation reads as numbers.
        QCOMPARE(table.key, QStringLiteral("040904B0"));
        QCOMPARE(table.children.size(), 5); // nothing beyond the rows of this table
        const VersionNode *string = child(table, key);
        QVERIFY(string);
        // Type 1 makes parseVersionNode count the length in characters, so the value is whole only
        // if the type is right.
        QCOMPARE(string->type, 1u);
        QCOMPARE(text(*string), value);
    }

    void versionTranslation()
    {
        QCOMPARE(version->children.size(), 2);
        const VersionNode *info = child(*version, QStringLiteral("VarFileInfo"));
        QVERIFY(info);
        QCOMPARE(info->children.size(), 1);
        const VersionNode &var = info->children[0];
        QCOMPARE(var.key, QStringLiteral("Translation"));
        QCOMPARE(var.type, 0u);
        QCOMPARE(var.value.size(), 4);
        QCOMPARE(le16(var.value, 0), 0x409u);
        // 1200 is 0x04B0, UTF-16. Windows programs use this pair to find the string table, so it
        // has to agree with the key 040904B0.
        QCOMPARE(le16(var.value, 2), 1200u);
    }

    void qtResource()
    {
        QFile carried(QStringLiteral(":/icons/tarvelon.ico"));
        QVERIFY(carried.open(QIODevice::ReadOnly));
        // The program must carry the very file that the other tests examine, so their results hold
        // for it as well.
        QCOMPARE(carried.readAll(), ico);
        // Besides the equal bytes, this shows that Qt's own reader can decode both images in the
        // file.
        QImageReader reader(QStringLiteral(":/icons/tarvelon.ico"));
        QVERIFY2(reader.canRead(), qPrintable(reader.errorString()));
        QCOMPARE(reader.imageCount(), 2);
        const QSize sizes[] = {{32, 32}, {16, 16}};
        for (int i = 0; i < 2; ++i) {
            QVERIFY(reader.jumpToImage(i));
            const QImage image = reader.read();
            QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
            QCOMPARE(image.size(), sizes[i]);
            QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
            // A quarter across and half way down is (8, 16) in the large image and (4, 8) in the
            // small one, both in the navy field left of the sign.
            QCOMPARE(image.pixel(image.width() / 4, image.height() / 2), windowsPalette[navy]);
        }
    }
};

QTEST_MAIN(TestResources)
#include "tst_resources.moc"
