#include "picture.h"

#include <QHash>
#include <QPair>
#include <QResource>
#include <QtEndian>

namespace forms {

namespace {

qint32 nextHandle()
{
    static qint32 handle = 0;
    return ++handle;
}

// Our built-in pictures are plain 24-bit bitmaps, stored bottom row first; reading them
// straight from the resource costs a fraction of Qt's general reader. Anything else goes to it.
QImage readBitmap(const QString &path)
{
    const QResource resource(path);
    const QByteArray data = resource.uncompressedData();
    const auto *bytes = reinterpret_cast<const uchar *>(data.constData());
    const auto word = [&](int at) { return qFromLittleEndian<quint16>(bytes + at); };
    const auto dword = [&](int at) { return qFromLittleEndian<qint32>(bytes + at); };
    if (data.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M' || dword(14) < 40 ||
        word(26) != 1 || word(28) != 24 || dword(30) != 0)
        return QImage(path);
    const int width = dword(18);
    const int height = dword(22);
    const qint64 offset = dword(10);
    const qint64 stride = (qint64(width) * 3 + 3) & ~qint64(3);
    if (width <= 0 || height <= 0 || offset < 54 || offset + stride * height > data.size())
        return QImage(path);
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        const uchar *src = bytes + offset + stride * (height - 1 - y);
        auto *dst = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x, src += 3)
            dst[x] = qRgb(src[2], src[1], src[0]);
    }
    return image;
}

QHash<QString, std::function<QImage()>> &drawings()
{
    static QHash<QString, std::function<QImage()>> registered;
    return registered;
}

} // namespace

void Picture::registerDrawing(const QString &name, std::function<QImage()> draw)
{
    drawings().insert(name, std::move(draw));
}

Picture Picture::builtIn(const QString &name)
{
    // Decoded once; each load still makes a picture object of its own.
    static QHash<QString, QImage> decoded;
    auto it = decoded.find(name);
    if (it == decoded.end()) {
        const auto drawing = drawings().constFind(name);
        it = decoded.insert(name, drawing != drawings().cend()
                                      ? (*drawing)()
                                      : readBitmap(QStringLiteral(":/pictures/%1.bmp").arg(name)));
    }
    return fromImage(*it);
}

Picture Picture::fromImage(const QImage &image)
{
    Picture p;
    p.m_data = std::make_shared<const Data>(Data{nextHandle(), image});
    return p;
}

QImage drawnSmaller(const QImage &image, QSize device, qreal ratio)
{
    // Qt's smooth scaling averages the pixels that it merges; made once for each picture and
    // size, as every load of a page shows the same pictures.
    static QHash<QPair<qint64, QSize>, QImage> made;
    const QPair<qint64, QSize> key(image.cacheKey(), device);
    if (const auto it = made.constFind(key); it != made.cend())
        return *it;
    if (made.size() >= 16)
        made.clear();
    QImage scaled = image.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    return made.insert(key, scaled).value();
}

} // namespace forms
