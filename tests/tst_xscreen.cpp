// The screens that the real-X tests stand on are what they claim: the panel is left out of the
// available area, scaling divides it, and a window manager maximizes while none does not.
#include "xserver.h"

#include <QScreen>
#include <QWidget>

class TestXScreen : public QObject
{
    Q_OBJECT
private slots:
    void availableAreaLeavesOutThePanel()
    {
        const xtest::Screen &s = xtest::currentSession().screen();
        const double scale = s.scale.isEmpty() ? 1.0 : s.scale.toDouble();
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(available.width(), qRound(s.size.width() / scale));
        QCOMPARE(available.height(), qRound((s.size.height() - s.panelBottom) / scale));
    }

    void maximizingNeedsAWindowManager()
    {
        QWidget w;
        w.resize(300, 200);
        w.showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QRect available = w.screen()->availableGeometry();
        if (xtest::currentSession().screen().windowManager) {
            QTRY_COMPARE(w.frameGeometry().bottom(), available.bottom());
            QVERIFY(w.frameGeometry().width() >= available.width());
        } else {
            QTest::qWait(200);
            QCOMPARE(w.size(), QSize(300, 200));
        }
    }
};

XTEST_MAIN(TestXScreen)
#include "tst_xscreen.moc"
