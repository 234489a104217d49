/*
 * Checks GlobalStuff::SmoothResize, which gives a window a new size while holding one corner
 * still, then shifts it back inside the screen's available area. A fake platform reports
 * availableArea as the screen, so each data row can give an exact expected rectangle. As the row
 * names show, anchors 0 to 3 hold the top-left, top-right, bottom-left and bottom-right corners,
 * and 7 acts like 0. The first test uses frameless windows, so the content is the whole window.
 * The second uses a framed window and checks that its frame stays inside the area.
 */
#include "app/GlobalStuff.h"
#include "support/FakePlatform.h"

#include <QWidget>
#include <QWindow>
#include <QtTest>

// A screen whose available area starts below a 25-pixel panel.
const QRect availableArea(0, 25, 1280, 775);

class TestSmoothResize : public QObject {
    Q_OBJECT
    FakePlatform fake;

private slots:
    // Set before any window is made, so every window in every case sees this area.
    void initTestCase() { fake.screen = availableArea; }

    void theNamedCornerStaysAndTheWindowStaysOnItsScreen_data()
    {
        QTest::addColumn<QRect>("start");
        QTest::addColumn<QSize>("newSize");
        QTest::addColumn<int>("anchor");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("top-left held, growing")
            << QRect(50, 100, 200, 150) << QSize(240, 180) << 0 << QRect(50, 100, 240, 180);
        // The right edge at 400 + 200 = 600 stays, so the new left is 600 − 240 = 360.
        QTest::newRow("top-right held, growing")
            << QRect(400, 100, 200, 150) << QSize(240, 180) << 1 << QRect(360, 100, 240, 180);
        // The bottom edge at 400 + 249 = 649 stays, so the new top is 649 − 290 = 359.
        QTest::newRow("bottom-left held, to advanced mode")
            << QRect(100, 400, 171, 249) << QSize(535, 290) << 2 << QRect(100, 359, 535, 290);
        // The bottom edge at 60 + 249 = 309 would put the top at 19, above the area's 25, so the
        // window moves down to 25.
        QTest::newRow("bottom-left held, growing past the top: moved down to the area")
            << QRect(100, 60, 171, 249) << QSize(535, 290) << 2 << QRect(100, 25, 535, 290);
        // A left edge of 1100 plus a width of 535 ends at 1635, past 1280, so the left becomes
        // 1280 − 535 = 745.
        QTest::newRow("bottom-left held, growing past the right edge: moved left")
            << QRect(1100, 400, 171, 249) << QSize(535, 290) << 2 << QRect(745, 359, 535, 290);
        // The right edge at 835 and the bottom at 590 stay, giving left 835 − 171 = 664 and top
        // 590 − 249 = 341.
        QTest::newRow("bottom-right held, shrinking")
            << QRect(300, 300, 535, 290) << QSize(171, 249) << 3 << QRect(664, 341, 171, 249);
        // The right edge at 191 minus 535 gives −344, so the window moves to the area's left edge
        // at 0.
        QTest::newRow("top-right held, growing past the left edge: moved right")
            << QRect(20, 100, 171, 249) << QSize(535, 249) << 1 << QRect(0, 100, 535, 249);
        // The area ends at 25 + 775 = 800; the window would reach 700 + 150 = 850, so its top
        // becomes 800 − 150 = 650.
        QTest::newRow("top-left held, growing past the bottom: moved up")
            << QRect(300, 700, 200, 90) << QSize(200, 150) << 0 << QRect(300, 650, 200, 150);
        QTest::newRow("at the top of the area, top-left held: stays")
            << QRect(50, 25, 200, 150) << QSize(290, 425) << 0 << QRect(50, 25, 290, 425);
        // The window is too large to fit either way, so its top-left goes to the area's top-left.
        QTest::newRow("larger than the area: top-left corner in it")
            << QRect(50, 100, 200, 150) << QSize(1400, 900) << 0 << QRect(0, 25, 1400, 900);
        QTest::newRow("same size stays") << QRect(50, 100, 200, 150) << QSize(200, 150) << 3 << QRect(50, 100, 200, 150);
        QTest::newRow("unknown anchor keeps the top-left")
            << QRect(50, 100, 200, 150) << QSize(300, 200) << 7 << QRect(50, 100, 300, 200);
    }
    void theNamedCornerStaysAndTheWindowStaysOnItsScreen()
    {
        QFETCH(QRect, start);
        QFETCH(QSize, newSize);
        QFETCH(int, anchor);
        QFETCH(QRect, expected);
        // Each row runs twice, the second time with a fixed size equal to the start size, and the
        // expected size must still be reached.
        for (const bool fixedSize : {false, true}) {
            // Without a frame: the content is the whole window.
            QWidget window(nullptr, Qt::FramelessWindowHint);
            if (fixedSize)
                window.setFixedSize(start.size());
            window.setGeometry(start);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QCOMPARE(window.geometry(), start);

            GlobalStuff::SmoothResize(&window, newSize.width(), newSize.height(), anchor);
            QCOMPARE(window.geometry(), expected);
            // Processing pending events and comparing again shows that nothing queued undoes the
            // new geometry.
            QCoreApplication::processEvents();
            QCOMPARE(window.geometry(), expected);
        }
    }

    void theFrameStaysOnTheScreenToo_data()
    {
        QTest::addColumn<QRect>("start");
        QTest::addColumn<int>("anchor");
        QTest::newRow("growing past the top") << QRect(100, 60, 171, 249) << 2;
        QTest::newRow("growing past the right edge") << QRect(1100, 400, 171, 249) << 2;
        QTest::newRow("growing past the left edge") << QRect(20, 400, 171, 249) << 3;
    }
    void theFrameStaysOnTheScreenToo()
    {
        QFETCH(QRect, start);
        QFETCH(int, anchor);
        QWidget window;
        window.setGeometry(start);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QMargins frame = window.windowHandle()->frameMargins();
        // Without frame margins this case would repeat the frameless one.
        if (frame.isNull())
            QSKIP("this platform draws no frame around a window");

        GlobalStuff::SmoothResize(&window, 535, 290, anchor);
        // The requested size applies to the content; the frame adds its margins around it.
        QCOMPARE(window.size(), QSize(535, 290));
        // The whole frame, not just the content, must lie inside the area.
        QVERIFY2(availableArea.contains(window.frameGeometry()),
                 qPrintable(QString("frame at %1,%2").arg(window.frameGeometry().left()).arg(window.frameGeometry().top())));
        // Moved only as far as the frame needs: it touches the edge it crossed.
        const QRect placed = window.frameGeometry();
        QVERIFY(placed.top() == availableArea.top() || placed.right() == availableArea.right()
                || placed.left() == availableArea.left());
    }
};

QTEST_MAIN(TestSmoothResize)
#include "tst_smoothresize.moc"
