// Another program's window for the real-X tests: one colour, kept above every other window, at
// the place given in device pixels (x y width height), until it is killed.
#include <QApplication>
#include <QScreen>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 5)
        return 2;
    QWidget window(nullptr, Qt::WindowStaysOnTopHint);
    window.setWindowTitle(QStringLiteral("cover"));
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::magenta);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    const qreal ratio = window.screen()->devicePixelRatio();
    window.setGeometry(QRectF(args[1].toInt() / ratio, args[2].toInt() / ratio,
                              args[3].toInt() / ratio, args[4].toInt() / ratio)
                           .toRect());
    window.show();
    return app.exec();
}
