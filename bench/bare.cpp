// The reference for start-up: a bare Qt Widgets program, one maximized window with one label.
#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    QLabel label(QStringLiteral("Тарвелон"), &window);
    label.move(24, 24);
    window.showMaximized();
    return app.exec();
}
