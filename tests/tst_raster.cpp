// Pen strokes in the persistent bitmap: exact colour, exact widths, round ends
// that join, and far-off coordinates clipped without stalling.
#include "toolkit/Raster.h"

#include <QTest>
#include <cfloat>

using toolkit::raster::dot;
using toolkit::raster::line;

namespace {

// Two opaque colours; any third colour found in an image would mean blending.
constexpr QRgb Ground = 0xFF536A50;
constexpr QRgb Ink = 0xFFFFF200;

// An RGB32 image, 120 by 80 unless given, filled with the ground colour.
QImage blank(int w = 120, int h = 80)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Ground);
    return image;
}

// The union of one-pixel rectangles around every ink pixel, empty when there is none; the count is
// written only when a pointer is passed.
QRect inkBounds(const QImage &image, int *count = nullptr)
{
    QRect bounds;
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == Ink) {
                bounds |= QRect(x, y, 1, 1);
                ++n;
            }
    if (count)
        *count = n;
    return bounds;
}

bool onlyGroundAndInk(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != Ground && image.pixel(x, y) != Ink)
                return false;
    return true;
}

} // namespace

class TestRaster : public QObject {
    Q_OBJECT
private slots:
    void dotIsExactlyThePenWideAndSymmetric_data()
    {
        QTest::addColumn<int>("width");
        for (int w : {1, 2, 3, 5, 10, 20})
            QTest::addRow("width %d", w) << w;
    }
    void dotIsExactlyThePenWideAndSymmetric()
    {
        QFETCH(int, width);
        QImage image = blank();
        // dot returns the rectangle it changed, which must equal the bounds of the ink it left.
        const QRect changed = dot(image, 50.0, 40.0, width, Ink);
        int count = 0;
        const QRect bounds = inkBounds(image, &count);
        QCOMPARE(bounds.width(), width);
        QCOMPARE(bounds.height(), width);
        QCOMPARE(changed, bounds);
        QVERIFY(bounds.contains(50, 40)); // the pixel under the pointer
        QVERIFY(onlyGroundAndInk(image)); // no blending at the rim
        // Mirror symmetry about the dot's centre, both ways.
        for (int y = bounds.top(); y <= bounds.bottom(); ++y)
            for (int x = bounds.left(); x <= bounds.right(); ++x) {
                // Mirrors across the dot's centre: with bounds running from 48 to 52, x = 49 pairs
                // with 51 and 50 with itself.
                const int mx = bounds.left() + bounds.right() - x;
                const int my = bounds.top() + bounds.bottom() - y;
                QCOMPARE(image.pixel(x, y), image.pixel(mx, y));
                QCOMPARE(image.pixel(x, y), image.pixel(x, my));
            }
        if (width >= 5) {
            QCOMPARE(image.pixel(bounds.topLeft()), Ground); // round, not square
            // Width 10 needs more than 75 - 10 = 65 ink pixels of its 100-pixel square; width 20
            // needs more than 300 - 20 = 280.
            QVERIFY(count > width * width * 3 / 4 - width);
        }
    }

    void widthOneLinePaintsOnePixelPerStep_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addRow("horizontal") << QPoint(10, 10) << QPoint(60, 10);
        QTest::addRow("vertical") << QPoint(10, 5) << QPoint(10, 70);
        QTest::addRow("diagonal") << QPoint(10, 10) << QPoint(60, 60);
        QTest::addRow("shallow backwards") << QPoint(90, 40) << QPoint(10, 20);
        QTest::addRow("steep") << QPoint(30, 70) << QPoint(40, 2);
    }
    void widthOneLinePaintsOnePixelPerStep()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QImage image = blank();
        line(image, from.x(), from.y(), to.x(), to.y(), 1, Ink);
        int count = 0;
        const QRect bounds = inkBounds(image, &count);
        // A width-one line paints one pixel per step along its longer axis plus the start: the
        // horizontal row has 50 steps and 51 pixels, the shallow backwards row 80 steps and 81
        // pixels.
        const int steps = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
        QCOMPARE(count, steps + 1);
        // The ink must span exactly from one end to the other, never beyond either end.
        QCOMPARE(bounds,
                 QRect(QPoint(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                       QPoint(std::max(from.x(), to.x()), std::max(from.y(), to.y()))));
        QCOMPARE(image.pixel(from), Ink);
        QCOMPARE(image.pixel(to), Ink);
    }

    void aLineAndItsReverseCoverTheSamePixels()
    {
        for (int width : {1, 4, 7}) {
            QImage forward = blank();
            QImage backward = blank();
            // The same segment drawn from either end, at widths 1, 4 and 7, must give identical
            // images.
            line(forward, 7.0, 13.0, 101.0, 52.0, width, Ink);
            line(backward, 101.0, 52.0, 7.0, 13.0, width, Ink);
            QCOMPARE(forward, backward);
        }
    }

    void wideSegmentsJoinWithoutGapsOrNotches()
    {
        // A zigzag drawn as separate segments equals the union of the capsules:
        // every joint is covered by the round ends, so the outline at each joint
        // is at least the pen wide in every direction.
        QImage image = blank(200, 120);
        // Three segments of width 10 meet at the two inner points; the outer points are their
        // round ends.
        const QPoint points[] = {{20, 20}, {80, 90}, {120, 15}, {180, 100}};
        for (int i = 0; i + 1 < 4; ++i)
            line(image, points[i].x(), points[i].y(), points[i + 1].x(), points[i + 1].y(), 10, Ink);
        for (const QPoint &p : points) {
            // A disc of radius 4 around every point, ends included, must be fully inked.
            for (int dy = -4; dy <= 4; ++dy)
                for (int dx = -4; dx <= 4; ++dx)
                    if (dx * dx + dy * dy <= 16)
                        QCOMPARE(image.pixel(p + QPoint(dx, dy)), Ink);
        }
        QVERIFY(onlyGroundAndInk(image));
    }

    void wideLineKeepsItsWidthAlongTheWay()
    {
        QImage image = blank(200, 80);
        line(image, 20.0, 40.0, 180.0, 40.0, 20, Ink);
        // Samples x = 20, 36, ..., 180: eleven columns, both ends included.
        for (int x = 20; x <= 180; x += 16) {
            int n = 0;
            for (int y = 0; y < 80; ++y)
                n += image.pixel(x, y) == Ink;
            // Each sampled column crosses exactly 20 ink pixels, the pen width.
            QCOMPARE(n, 20);
        }
    }

    void nothingOutsideTheImageIsPaintedAndNothingFails_data()
    {
        QTest::addColumn<double>("x1");
        QTest::addColumn<double>("y1");
        QTest::addColumn<double>("x2");
        QTest::addColumn<double>("y2");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("paints");
        // The image is 120 by 80, so a width-1 line at x = 130 lies past the last column, 119,
        // while a width-10 dot centred at -3,-3 still reaches the corner.
        QTest::addRow("entirely left") << -50.0 << 10.0 << -5.0 << 70.0 << 5 << false;
        QTest::addRow("just off the right edge") << 130.0 << 10.0 << 130.0 << 60.0 << 1 << false;
        QTest::addRow("wide dot overlapping the corner") << -3.0 << -3.0 << -3.0 << -3.0 << 10 << true;
        QTest::addRow("far off, crossing the image") << -1e6 << -1e6 << 1e6 << 1e6 << 20 << true;
        QTest::addRow("astronomical, crossing") << -1e30 << 40.0 << 1e30 << 40.0 << 1 << true;
        QTest::addRow("astronomical, missing") << -1e30 << -1e30 << 1e30 << -1e29 << 20 << false;
        QTest::addRow("float max") << double(FLT_MAX) << 40.0 << -double(FLT_MAX) << 40.0 << 10 << true;
    }
    void nothingOutsideTheImageIsPaintedAndNothingFails()
    {
        QFETCH(double, x1);
        QFETCH(double, y1);
        QFETCH(double, x2);
        QFETCH(double, y2);
        QFETCH(int, width);
        QFETCH(bool, paints);
        QImage image = blank();
        // The changed rectangle must equal the painted pixels and lie inside the image, or be
        // empty.
        const QRect changed = line(image, x1, y1, x2, y2, width, Ink);
        const QRect bounds = inkBounds(image);
        QCOMPARE(!bounds.isEmpty(), paints);
        QCOMPARE(changed, bounds);
        QVERIFY(image.rect().contains(changed) || changed.isEmpty());
    }

    void farOffLineLeavesTheSamePixelsAsItsVisiblePart()
    {
        // The part of a long horizontal line that lies on the image is the same
        // whether its ends are near or a million pixels away.
        QImage near = blank();
        QImage far = blank();
        line(near, -10.0, 30.0, 130.0, 30.0, 7, Ink);
        // Ends a million pixels away must leave the same seven-pixel-wide band as ends just past
        // the image.
        line(far, -1e6, 30.0, 1e6, 30.0, 7, Ink);
        QCOMPARE(far, near);
    }

    void notANumberPaintsNothing()
    {
        QImage image = blank();
        // A NaN or infinite coordinate makes line return an empty rectangle and paint nothing.
        QVERIFY(line(image, qQNaN(), 3.0, 10.0, 10.0, 5, Ink).isEmpty());
        QVERIFY(line(image, 3.0, 3.0, qInf(), 10.0, 5, Ink).isEmpty());
        QVERIFY(inkBounds(image).isEmpty());
    }
};

// Runs without an application object; these tests use only QImage.
QTEST_APPLESS_MAIN(TestRaster)
#include "tst_raster.moc"
