#include <QRandomGenerator>
#include <QRect>
#include <QtTest>

#include <limits>

#include "window/companion_placement.h"

// Where a companion window opens beside the main window: plain geometry.
class CompanionPlacementTest : public QObject {
    Q_OBJECT

private:
    static qint64 Covered(const QRect& a, const QRect& b)
    {
        const QRect common = a.intersected(b);
        return common.isEmpty() ? 0 : qint64{common.width()} * common.height();
    }

private slots:
    void placesBesideWhereThereIsRoom_data()
    {
        QTest::addColumn<QRect>("beside");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("place");
        // A screen of 1280 x 800 with a panel of 30 pixels at the top.
        const QRect screen(0, 30, 1280, 770);
        const QRect main(218, 73, 550, 473);
        QTest::newRow("right, tops level") << main << QSize(400, 300) << screen << QRect(768, 73, 400, 300);
        QTest::newRow("right, moved up to end at the screen's bottom")
            << QRect(218, 600, 550, 150) << QSize(400, 300) << screen << QRect(768, 500, 400, 300);
        QTest::newRow("left, where the right has no room")
            << QRect(700, 73, 550, 473) << QSize(600, 300) << screen << QRect(100, 73, 600, 300);
        QTest::newRow("below, where neither side has room")
            << main << QSize(1000, 200) << screen << QRect(218, 546, 1000, 200);
        QTest::newRow("below, moved left to end at the screen's right")
            << QRect(600, 73, 550, 473) << QSize(1000, 200) << screen << QRect(280, 546, 1000, 200);
        QTest::newRow("above, where there is no room below")
            << QRect(218, 400, 550, 350) << QSize(1000, 300) << screen << QRect(218, 100, 1000, 300);
        QTest::newRow("right of a main window partly off the screen")
            << QRect(-300, 100, 550, 446) << QSize(400, 300) << QRect(0, 0, 1024, 768)
            << QRect(250, 100, 400, 300);
        // The details window on a screen of 1024 x 768 with no panel: as low
        // as it goes, which leaves the most of the main window in view.
        QTest::newRow("no room anywhere: least covered")
            << QRect(218, 73, 550, 446) << QSize(1000, 620) << QRect(0, 0, 1024, 768)
            << QRect(24, 148, 1000, 620);
        QTest::newRow("larger than the screen: cut to it")
            << QRect(218, 73, 550, 446) << QSize(1000, 620) << QRect(0, 0, 800, 600) << QRect(0, 0, 800, 600);
        QTest::newRow("left, on a second screen") << QRect(1900, 73, 300, 446) << QSize(400, 300)
                                                  << QRect(1280, 0, 1024, 768) << QRect(1500, 73, 400, 300);
    }
    void placesBesideWhereThereIsRoom()
    {
        QFETCH(QRect, beside);
        QFETCH(QSize, size);
        QFETCH(QRect, available);
        QTEST(CompanionPlace(beside, size, available), "place");
    }

    // Given a minimum size, a window that covers the main window at its
    // size goes beside it, smaller; at its size where it fits, and over the
    // main window only where even the minimum fits on no side.
    void shrinksToStayBeside_data()
    {
        QTest::addColumn<QRect>("beside");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("place");
        const QRect main(218, 73, 550, 446);
        QTest::newRow("the details window on 1600 x 1000: right, narrower")
            << main << QSize(1000, 620) << QSize(600, 400) << QRect(0, 0, 1600, 1000)
            << QRect(768, 73, 832, 620);
        QTest::newRow("below, lower, where that leaves it larger")
            << QRect(218, 30, 550, 300) << QSize(1100, 800) << QSize(500, 300) << QRect(0, 0, 1280, 1024)
            << QRect(180, 330, 1100, 694);
        QTest::newRow("at its size where it fits") << main << QSize(400, 300) << QSize(200, 200)
                                                   << QRect(0, 30, 1280, 770) << QRect(768, 73, 400, 300);
        QTest::newRow("no side fits the minimum: least covered, at its size")
            << main << QSize(1000, 620) << QSize(600, 400) << QRect(0, 0, 1024, 768)
            << QRect(24, 148, 1000, 620);
    }
    void shrinksToStayBeside()
    {
        QFETCH(QRect, beside);
        QFETCH(QSize, size);
        QFETCH(QSize, minimum);
        QFETCH(QRect, available);
        QTEST(CompanionPlace(beside, size, available, minimum), "place");
    }

    // On seeded random screens, main windows and sizes: the place lies
    // inside the screen, has the size cut to it, and covers no more of the
    // main window than any other place on the screen would.
    void coversLeastOfTheMainWindow()
    {
        QRandomGenerator random(19);
        for (int run = 0; run < 400; ++run) {
            const QRect available(random.bounded(-20, 20), random.bounded(-20, 20), random.bounded(1, 50),
                                  random.bounded(1, 50));
            const QRect beside(random.bounded(-40, 60), random.bounded(-40, 60), random.bounded(1, 40),
                               random.bounded(1, 40));
            const QSize size(random.bounded(1, 60), random.bounded(1, 60));
            const QRect place = CompanionPlace(beside, size, available);
            const QString where = QString("beside %1,%2 %3x%4 in %5,%6 %7x%8, size %9x%10")
                                      .arg(beside.x())
                                      .arg(beside.y())
                                      .arg(beside.width())
                                      .arg(beside.height())
                                      .arg(available.x())
                                      .arg(available.y())
                                      .arg(available.width())
                                      .arg(available.height())
                                      .arg(size.width())
                                      .arg(size.height());
            QVERIFY2(available.contains(place), qPrintable(where));
            QVERIFY2(place.size() == size.boundedTo(available.size()), qPrintable(where));
            qint64 least = std::numeric_limits<qint64>::max();
            for (int left = available.left(); left + place.width() - 1 <= available.right(); ++left)
                for (int top = available.top(); top + place.height() - 1 <= available.bottom(); ++top)
                    least = std::min(least, Covered(QRect(QPoint(left, top), place.size()), beside));
            QVERIFY2(Covered(place, beside) == least, qPrintable(where));
        }
    }
};

QTEST_APPLESS_MAIN(CompanionPlacementTest)
#include "companion_placement_test.moc"
