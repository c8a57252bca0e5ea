// Placing a window beside the main window, on rectangles alone: the order of the places tried,
// the main window moved only where it may and only as far as needed, the explained part never
// covered, and rooms too small for anything.

#include <QtTest>

#include "widgets/placement.h"

namespace {

// A main window of 600 x 480 with two parts to keep in sight, side by side in its upper half,
// the left one explained.
const QSize MainSize(600, 480);
QRect LeftPart(QPoint main) { return {main + QPoint(40, 40), QSize(200, 200)}; }
QRect RightPart(QPoint main) { return {main + QPoint(360, 40), QSize(200, 200)}; }

TPlacementRequest Request(QRect room, QPoint main, QSize window, bool mayMoveMain)
{
    TPlacementRequest request;
    request.room = room;
    request.main = QRect(main, MainSize);
    request.inSight = {LeftPart(main), RightPart(main)};
    request.explained = LeftPart(main);
    request.window = window;
    request.mayMoveMain = mayMoveMain;
    return request;
}

} // namespace

class PlacementTest : public QObject {
    Q_OBJECT

private slots:
    void places_data()
    {
        QTest::addColumn<QRect>("room");
        QTest::addColumn<QPoint>("main");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<bool>("mayMoveMain");
        QTest::addColumn<QPoint>("expectedWindow");
        QTest::addColumn<QPoint>("expectedMain"); // where the main window ends up
        QTest::addColumn<int>("covered");         // parts in sight the window covers

        const QRect wide(0, 0, 1600, 900);
        // room beside
        QTest::newRow("right of the main window") << wide << QPoint(100, 50) << QSize(400, 300) << true
                                                  << QPoint(708, 50) << QPoint(100, 50) << 0;
        QTest::newRow("left when the right is short") << wide << QPoint(900, 50) << QSize(400, 300) << true
                                                      << QPoint(492, 50) << QPoint(900, 50) << 0;
        QTest::newRow("kept inside the room's bottom") << wide << QPoint(100, 500) << QSize(400, 500) << true
                                                       << QPoint(708, 400) << QPoint(100, 500) << 0;
        QTest::newRow("a room not at the origin") << QRect(1600, 30, 1600, 870) << QPoint(1700, 30) << QSize(400, 300)
                                                  << true << QPoint(2308, 30) << QPoint(1700, 30) << 0;
        // above or below before moving the main window
        QTest::newRow("below when neither side has room") << QRect(0, 0, 1000, 900) << QPoint(200, 20) << QSize(400, 300)
                                                          << true << QPoint(200, 508) << QPoint(200, 20) << 0;
        QTest::newRow("above when below is short") << QRect(0, 0, 1000, 900) << QPoint(200, 400) << QSize(400, 300)
                                                   << true << QPoint(200, 92) << QPoint(200, 400) << 0;
        // moving the main window
        QTest::newRow("main moved left as far as needed") << QRect(0, 0, 1100, 700) << QPoint(250, 100) << QSize(400, 300)
                                                          << true << QPoint(700, 100) << QPoint(92, 100) << 0;
        QTest::newRow("main moved right, the nearer way") << QRect(0, 0, 1100, 700) << QPoint(300, 100) << QSize(400, 300)
                                                          << true << QPoint(0, 100) << QPoint(408, 100) << 0;
        QTest::newRow("main not moved when it may not: over it, below its parts") << QRect(0, 0, 1100, 700) << QPoint(250, 100) << QSize(400, 300)
                                                        << false << QPoint(250, 400) << QPoint(250, 100) << 0;
        // too small a room: the explained part stays in sight
        QTest::newRow("over the other part, not the explained")
            << QRect(0, 0, 800, 600) << QPoint(0, 0) << QSize(500, 600) << true << QPoint(300, 0) << QPoint(0, 0) << 1;
        QTest::newRow("a window larger than the room") << QRect(0, 0, 800, 600) << QPoint(100, 50) << QSize(2000, 2000)
                                                       << true << QPoint(0, 0) << QPoint(100, 50) << 2;
    }
    void places()
    {
        QFETCH(QRect, room);
        QFETCH(QPoint, main);
        QFETCH(QSize, window);
        QFETCH(bool, mayMoveMain);
        QFETCH(QPoint, expectedWindow);
        QFETCH(QPoint, expectedMain);
        QFETCH(int, covered);
        const TPlacement placement = PlaceBeside(Request(room, main, window, mayMoveMain));
        QCOMPARE(placement.window, expectedWindow);
        QCOMPARE(placement.main.value_or(main), expectedMain);
        QCOMPARE(placement.main.has_value(), expectedMain != main); // a move is only reported when made
        const QRect placed(placement.window, window);
        const QPoint mainAt = placement.main.value_or(main);
        QCOMPARE(int(placed.intersects(LeftPart(mainAt))) + int(placed.intersects(RightPart(mainAt))), covered);
        if (window.width() <= room.width()) {
            QVERIFY(room.contains(placed));
            QVERIFY(!placed.intersects(LeftPart(mainAt)));
        }
    }

    // Empty rectangles cover nothing and are covered by nothing: no explained part, no parts.
    void nothingToKeepInSight()
    {
        TPlacementRequest request;
        request.room = QRect(0, 0, 800, 600);
        request.main = QRect(0, 0, 600, 480);
        request.window = QSize(500, 300);
        const TPlacement placement = PlaceBeside(request);
        QCOMPARE(placement.main, std::nullopt);
        QVERIFY(request.room.contains(QRect(placement.window, request.window)));
    }
};

QTEST_MAIN(PlacementTest)
#include "placement_test.moc"
