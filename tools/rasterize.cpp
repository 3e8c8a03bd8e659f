// Renders one SVG drawing to an uncompressed 24-bit BMP of an exact pixel size.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 5) {
        std::fprintf(stderr, "usage: rasterize IN.svg OUT.bmp WIDTH HEIGHT\n");
        return 2;
    }
    const int width = QByteArray(argv[3]).toInt();
    const int height = QByteArray(argv[4]).toInt();
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid() || width <= 0 || height <= 0) {
        std::fprintf(stderr, "rasterize: cannot read %s\n", argv[1]);
        return 1;
    }
    // RGB32 has no alpha, so Qt's BMP writer stores 24 bits a pixel.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter, QRectF(0, 0, width, height));
    }
    if (!image.save(QString::fromLocal8Bit(argv[2]), "BMP")) {
        std::fprintf(stderr, "rasterize: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
