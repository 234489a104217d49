#include "app/GlobalStuff.h"

#include <QWidget>
#include <QtTest>

class TestSmoothResize : public QObject {
    Q_OBJECT
private slots:
    void theNamedCornerStaysAndTheTopLeftIsClamped_data()
    {
        QTest::addColumn<QRect>("start");
        QTest::addColumn<QSize>("newSize");
        QTest::addColumn<int>("anchor");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("top-left held, growing")
            << QRect(50, 100, 200, 150) << QSize(240, 180) << 0 << QRect(50, 100, 240, 180);
        QTest::newRow("top-right held, growing")
            << QRect(400, 100, 200, 150) << QSize(240, 180) << 1 << QRect(360, 100, 240, 180);
        QTest::newRow("bottom-left held, to advanced mode")
            << QRect(100, 400, 171, 249) << QSize(535, 290) << 2 << QRect(100, 359, 535, 290);
        QTest::newRow("bottom-left held, top clamped at 44")
            << QRect(100, 60, 171, 249) << QSize(535, 290) << 2 << QRect(100, 44, 535, 290);
        QTest::newRow("bottom-right held, shrinking")
            << QRect(300, 300, 535, 290) << QSize(171, 249) << 3 << QRect(664, 341, 171, 249);
        QTest::newRow("top-right held near the left edge")
            << QRect(20, 100, 171, 249) << QSize(535, 249) << 1 << QRect(0, 100, 535, 249);
        QTest::newRow("top above 44 moves down even when held")
            << QRect(50, 30, 200, 150) << QSize(200, 150) << 0 << QRect(50, 44, 200, 150);
        QTest::newRow("same size stays") << QRect(50, 100, 200, 150) << QSize(200, 150) << 3 << QRect(50, 100, 200, 150);
        QTest::newRow("unknown anchor keeps the top-left")
            << QRect(50, 100, 200, 150) << QSize(300, 200) << 7 << QRect(50, 100, 300, 200);
    }
    void theNamedCornerStaysAndTheTopLeftIsClamped()
    {
        QFETCH(QRect, start);
        QFETCH(QSize, newSize);
        QFETCH(int, anchor);
        QFETCH(QRect, expected);
        for (const bool fixedSize : {false, true}) {
            QWidget window;
            if (fixedSize)
                window.setFixedSize(start.size());
            window.setGeometry(start);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QCOMPARE(window.geometry(), start);

            GlobalStuff::SmoothResize(&window, newSize.width(), newSize.height(), anchor);
            QCOMPARE(window.geometry(), expected);
            // The window system may then nudge a frame back onto the screen,
            // but the size stays.
            QCoreApplication::processEvents();
            QCOMPARE(window.size(), expected.size());
        }
    }
};

QTEST_MAIN(TestSmoothResize)
#include "tst_smoothresize.moc"
