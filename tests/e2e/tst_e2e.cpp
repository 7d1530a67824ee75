// Dravolin itself in a private X server, driven with a real pointer through
// xdotool, and judged by what the screen shows afterwards.
#include "DravolinSession.h"

#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

// Controls in the client area.
constexpr QRect SizeBox{864, 16, 81, 21};
constexpr QRect ChalkButton{864, 56, 25, 25};
constexpr QRect EraserButton{920, 56, 25, 25};
constexpr QRect YellowSwatch{883, 144, 20, 20};
constexpr QRect PinkSwatch{906, 144, 20, 20};
constexpr QRect LinedBox{880, 192, 73, 25};
constexpr QRect ClearButton{864, 224, 89, 41};

// The size box reads right to left, so its arrow is at its left end. Its list
// holds the four sizes, the largest last.
constexpr QPoint SizeBoxArrow{SizeBox.left() + 8, SizeBox.center().y()};
constexpr int SizeCount = 4;
constexpr int VeryBigSize = 3;

// Strokes before any colour is chosen: system colour 14, highlight text, which
// Qt's default palette makes pure white.
constexpr QRgb Chalk = 0xFFFFFF;
constexpr QRgb Pink = 0xFF80C0;
constexpr QRgb BoardColour = 0x536A50;

// The lined board's rules, pure white across the board; nothing else on the clean
// board is.
constexpr int LinedRows[] = {40, 78, 115, 153, 192, 232, 273, 314, 358, 399};

bool shows(const QImage &screen, QPoint at, QRgb colour)
{
    return screen.rect().contains(at) && (screen.pixel(at) & 0xFFFFFFu) == colour;
}

bool isChalk(const QImage &screen, QPoint at) { return shows(screen, at, Chalk); }

// Where the board lies on the screen: each board pixel shows as scale x scale
// screen pixels.
struct ScreenBoard {
    QPoint origin;
    int scale = 1;

    QRect rect() const { return {origin, BoardSize * scale}; }
    QPoint toScreen(QPoint onBoard) const { return origin + onBoard * scale; }
    QPoint toBoard(QPoint onScreen) const { return (onScreen - origin) / scale; }
};

ScreenBoard boardOf(const QRect &window, int scale) { return {window.topLeft() + BoardPlace * scale, scale}; }

// A freshly launched program's board and the screen before anything is done.
struct Started {
    ScreenBoard board;
    QImage screen;
};

// The rows of a board image that are white from edge to edge.
QList<int> whiteRows(const QImage &board)
{
    QList<int> rows;
    for (int y = 0; y < board.height(); ++y) {
        bool white = true;
        for (int x = 0; x < board.width() && white; ++x)
            white = isChalk(board, {x, y});
        if (white)
            rows << y;
    }
    return rows;
}

// The length of the run of `at`'s colour through `at`, along `step` both ways.
int runThrough(const QImage &screen, QPoint at, QPoint step)
{
    const QRgb colour = screen.pixel(at) & 0xFFFFFFu;
    int length = 1;
    for (QPoint p = at + step; shows(screen, p, colour); p += step)
        ++length;
    for (QPoint p = at - step; shows(screen, p, colour); p -= step)
        ++length;
    return length;
}

int countOf(const QImage &image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += shows(image, {x, y}, colour);
    return count;
}

QList<QPoint> rowOfPixels(int y, int fromX, int toX)
{
    QList<QPoint> row;
    for (int x = fromX; x <= toX; ++x)
        row << QPoint(x, y);
    return row;
}

// The board pixels among `onBoard` that the screen does not show in `colour`.
QList<QPoint> notIn(QRgb colour, const QImage &screen, const ScreenBoard &board, const QList<QPoint> &onBoard)
{
    QList<QPoint> wrong;
    for (const QPoint &p : onBoard)
        if (!shows(screen, board.toScreen(p), colour))
            wrong << p;
    return wrong;
}

QList<QPoint> changedPixels(const QImage &before, const QImage &after)
{
    QList<QPoint> changed;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if ((before.pixel(x, y) & 0xFFFFFFu) != (after.pixel(x, y) & 0xFFFFFFu))
                changed << QPoint(x, y);
    return changed;
}

double distanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0) : 0.0;
    const QPointF d = p - (a + t * ab);
    return std::hypot(d.x(), d.y());
}

double distanceToPath(QPointF p, const QList<QPoint> &path)
{
    double nearest = distanceToSegment(p, path.first(), path.first());
    for (qsizetype i = 1; i < path.size(); ++i)
        nearest = std::min(nearest, distanceToSegment(p, path[i - 1], path[i]));
    return nearest;
}

// Chalk on or right beside every step of the segment: the line has no gaps.
bool chalkAlong(const QImage &screen, QPoint a, QPoint b)
{
    const int steps = std::max({std::abs(b.x() - a.x()), std::abs(b.y() - a.y()), 1});
    for (int k = 0; k <= steps; ++k) {
        const QPointF ideal = QPointF(a) + QPointF(b - a) * (double(k) / steps);
        const QPoint at(int(std::lround(ideal.x())), int(std::lround(ideal.y())));
        bool found = false;
        for (int dy = -1; dy <= 1 && !found; ++dy)
            for (int dx = -1; dx <= 1 && !found; ++dx)
                found = isChalk(screen, at + QPoint(dx, dy));
        if (!found)
            return false;
    }
    return true;
}

// What changed that is not chalk within a pixel of the pointer's path.
QList<QPoint> strayFrom(const QList<QPoint> &path, const QImage &before, const QImage &after)
{
    QList<QPoint> stray;
    for (const QPoint &p : changedPixels(before, after))
        if (!isChalk(after, p) || distanceToPath(p, path) > 1.0)
            stray << p;
    return stray;
}

// Where a window of `length` starting at `start` lies along a side of the screen's
// free area: centred if it fits, give or take the rounding of its frame; if not,
// from the area's edge, give or take a frame's width that cannot be halved at a scale.
bool placedAlong(int start, int length, int areaLength)
{
    constexpr int Slack = 2;
    if (length <= areaLength)
        return std::abs(2 * start + length - areaLength) <= 2 * Slack;
    return start >= 0 && start <= Slack;
}

QProcessEnvironment scaled(int scale)
{
    QProcessEnvironment environment;
    if (scale != 1)
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
    return environment;
}

QString shown(const QRect &r)
{
    return QStringLiteral("(%1, %2) %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString listed(const QList<QPoint> &points)
{
    QStringList texts;
    for (const QPoint &p : points.first(std::min<qsizetype>(points.size(), 10)))
        texts << QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
    return QStringLiteral("%1 of them, first %2").arg(points.size()).arg(texts.join(u' '));
}

} // namespace

class TestEndToEnd : public DravolinSession {
    Q_OBJECT

    // Waits for `lastDrawn` to show chalk (the program handles events in order, so
    // everything before it has been painted too) and for the screen to settle.
    QImage screenAfterDrawing(QPoint lastDrawn)
    {
        return screenOnceShown([&](const QImage &screen) { return isChalk(screen, lastDrawn); });
    }

    // The settled screen once `ready` holds, with the pointer parked.
    QImage screenOnceShown(const std::function<bool(const QImage &)> &ready)
    {
        if (x->waitForScreen(ready).isNull())
            return {};
        return parkedScreen();
    }

    // The settled screen with the pointer parked; null if either failed.
    QImage parkedScreen()
    {
        if (!x->moveTo(parking()))
            return {};
        return x->settledScreenshot();
    }

    // The settled screen once `at` has changed from what `earlier` shows there,
    // whatever colour it took.
    QImage screenOnceChanged(QPoint at, const QImage &earlier)
    {
        return screenOnceShown([&](const QImage &screen) { return screen.pixel(at) != earlier.pixel(at); });
    }

    // The settled board once it shows `expected`.
    QImage boardOnceItIs(const ScreenBoard &board, const QImage &expected)
    {
        const QImage screen
            = screenOnceShown([&](const QImage &shown) { return shown.copy(board.rect()) == expected; });
        return screen.isNull() ? QImage() : screen.copy(board.rect());
    }

    // Launches the program at `scale` and takes the settled screen; nothing, with
    // the reason in x->errorString(), where that failed.
    std::optional<Started> startOnBoard(int scale = 1)
    {
        if (!launchDravolin(scaled(scale), scale))
            return std::nullopt;
        const ScreenBoard board = boardOf(x->windowGeometry(), scale);
        if (board.rect().contains(parking())) {
            x->fail(QStringLiteral("the pointer would wait on the board, at %1").arg(shown(board.rect())));
            return std::nullopt;
        }
        QImage screen = parkedScreen();
        if (screen.isNull())
            return std::nullopt;
        return Started{board, std::move(screen)};
    }

    bool clickOn(const QRect &control) { return x->click(x->windowGeometry().topLeft() + control.center()); }

private slots:
    void theWholeWindowOpensCentredWhereItStays_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("windowManager");
        QTest::addColumn<QMargins>("panels");
        QTest::addColumn<int>("scale");
        const QSize large = X11Session::ScreenSize;
        const QSize small(800, 600);
        QTest::addRow("no window manager") << large << false << QMargins() << 1;
        QTest::addRow("openbox") << large << true << QMargins() << 1;
        // Wider than the screen, not higher.
        QTest::addRow("small screen, no window manager") << small << false << QMargins() << 1;
        QTest::addRow("small screen, openbox") << small << true << QMargins() << 1;
        QTest::addRow("small screen, openbox, panels left and top") << small << true << QMargins(30, 40, 0, 0) << 1;
        // Both wider and higher.
        QTest::addRow("double scale, no window manager") << large << false << QMargins() << 2;
        QTest::addRow("double scale, openbox") << large << true << QMargins() << 2;
    }
    void theWholeWindowOpensCentredWhereItStays()
    {
        QFETCH(QSize, screen);
        QFETCH(bool, windowManager);
        QFETCH(QMargins, panels);
        QFETCH(int, scale);
        if (screen != x->screenSize()) { // a server of its own, in place of the usual one
            x = std::make_unique<X11Session>();
            SESSION_OK(x->start(screen));
        }
        if (!panels.isNull())
            SESSION_OK(x->reserveScreenEdges(panels));
        if (windowManager)
            SESSION_OK(x->startWindowManager());
        SESSION_OK(x->watchTopLevelWindows());
        SESSION_OK(launchDravolin(scaled(scale), scale));
        const std::optional<QRect> client = x->clientGeometry();
        const std::optional<QRect> outer = x->outerGeometry();
        QVERIFY2(client && outer, qPrintable(x->errorString()));
        QCOMPARE(client->size(), ClientSize * scale);
        if (windowManager) // framed: a caption bar at least
            QVERIFY2(outer->contains(*client) && outer->height() > client->height(),
                     qPrintable(QStringLiteral("frame %1, client %2").arg(shown(*outer), shown(*client))));
        else
            QCOMPARE(*outer, *client);

        // Centred along each side where it fits; where it does not, from the
        // edge of the area that panels leave, so that the caption bar's top left
        // can be reached.
        const QRect available = QRect(QPoint(0, 0), screen).marginsRemoved(panels);
        const QString where = QStringLiteral("the whole window lies at %1, the screen's free area at %2")
                                  .arg(shown(*outer), shown(available));
        QVERIFY2(available.contains(outer->topLeft()), qPrintable(where));
        QVERIFY2(placedAlong(outer->left() - available.left(), outer->width(), available.width())
                     && placedAlong(outer->top() - available.top(), outer->height(), available.height()),
                 qPrintable(where));

        // Mapped where it now is, and never moved: no jump to be seen.
        const std::optional<QList<QRect>> places = x->outerPlacesSinceMapped();
        QVERIFY2(places, qPrintable(x->errorString()));
        QStringList seen;
        for (const QRect &place : *places)
            seen << shown(place);
        QVERIFY2(*places == QList<QRect>{*outer}, qPrintable(QStringLiteral("placed at ") + seen.join(u", then ")));
        SESSION_OK(x->programRunning());
    }

    void dragPaintsALineThroughThePointersPositions()
    {
        const std::optional<Started> started = startOnBoard();
        SESSION_OK(started);
        const auto &[board, before] = *started;
        QVERIFY(QRect(QPoint(0, 0), x->screenSize()).contains(board.rect()));

        // A wave across the board in steps of a few pixels, at a hand's pace.
        QList<QPoint> path;
        for (int bx = 80; bx <= 720; bx += 3)
            path << board.toScreen({bx, int(std::lround(210 + 150 * std::sin(bx / 50.0)))});
        SESSION_OK(x->drag(path, 5));
        const QImage after = screenAfterDrawing(path.last());
        QVERIFY2(!after.isNull(), qPrintable(x->errorString()));

        QList<QPoint> missed;
        for (const QPoint &p : path)
            if (!isChalk(after, p))
                missed << p;
        QVERIFY2(missed.isEmpty(), qPrintable(QStringLiteral("no chalk under the pointer at ") + listed(missed)));

        for (qsizetype i = 1; i < path.size(); ++i)
            QVERIFY2(chalkAlong(after, path[i - 1], path[i]),
                     qPrintable(QStringLiteral("a gap in the line after step %1").arg(i)));

        const QList<QPoint> stray = strayFrom(path, before, after);
        QVERIFY2(stray.isEmpty(), qPrintable(QStringLiteral("painted off the pointer's path: ") + listed(stray)));
        SESSION_OK(x->programRunning());
    }

    void aFastZigzagKeepsEveryCorner()
    {
        const std::optional<Started> started = startOnBoard();
        SESSION_OK(started);
        const auto &[board, before] = *started;

        // Sent in one burst, so moves queue up while the board paints. A dropped
        // corner would join its neighbours with a short flat line far from it.
        QList<QPoint> corners;
        for (int i = 0; i < 160; ++i)
            corners << board.toScreen({40 + 4 * i, i % 2 ? 340 : 60});
        SESSION_OK(x->drag(corners));
        const QImage after = screenAfterDrawing(corners.last());
        QVERIFY2(!after.isNull(), qPrintable(x->errorString()));

        QList<QPoint> cut;
        for (const QPoint &p : corners)
            if (!isChalk(after, p))
                cut << p;
        QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("corners cut at ") + listed(cut)));

        const QList<QPoint> stray = strayFrom(corners, before, after);
        QVERIFY2(stray.isEmpty(), qPrintable(QStringLiteral("painted off the pointer's path: ") + listed(stray)));
        SESSION_OK(x->programRunning());
    }

    void atDoubleScaleAClickPaintsUnderThePointer()
    {
        const std::optional<Started> started = startOnBoard(2);
        SESSION_OK(started);
        const auto &[board, before] = *started;
        // The window is larger than the screen; only part of the board shows.
        const QRect shown = board.rect() & QRect(QPoint(0, 0), x->screenSize());

        // One click on the first and one on the last screen pixel of a board pixel:
        // each lands in the board pixel under the pointer.
        const QPoint centre = board.toBoard(shown.center());
        const QList<QPoint> boardPixels{centre, centre + QPoint(60, 40)};
        const QList<QPoint> clicks{board.toScreen(boardPixels[0]), board.toScreen(boardPixels[1]) + QPoint(1, 1)};
        for (const QPoint &p : clicks)
            QVERIFY(shown.contains(p));

        SESSION_OK(x->click(clicks[0]));
        SESSION_OK(x->click(clicks[1]));
        const QImage after = screenAfterDrawing(clicks[1]);
        QVERIFY2(!after.isNull(), qPrintable(x->errorString()));

        // Each dot is one board pixel, shown as the 2 x 2 screen pixels around the click.
        QList<QPoint> expected;
        for (const QPoint &b : boardPixels)
            for (const QPoint &d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
                expected << board.toScreen(b) + d;
        std::sort(expected.begin(), expected.end(),
                  [](QPoint a, QPoint b) { return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x()); });
        QCOMPARE(changedPixels(before, after), expected);
        for (const QPoint &p : expected)
            QVERIFY(isChalk(after, p));
        SESSION_OK(x->programRunning());
    }

    void aSwatchsColourIsErasedAndTakenUpAgainWithTheChalk()
    {
        const std::optional<Started> started = startOnBoard();
        SESSION_OK(started);
        const auto &[board, before] = *started;

        constexpr int Row = 100, From = 100, To = 400;
        SESSION_OK(clickOn(PinkSwatch));
        SESSION_OK(x->drag({board.toScreen({From, Row}), board.toScreen({To, Row})}));
        const QImage drawn = screenOnceChanged(board.toScreen({To, Row}), before);
        QVERIFY2(!drawn.isNull(), qPrintable(x->errorString()));
        const QList<QPoint> line = rowOfPixels(Row, From, To);
        QCOMPARE(changedPixels(before.copy(board.rect()), drawn.copy(board.rect())), line);
        QVERIFY2(notIn(Pink, drawn, board, line).isEmpty(), qPrintable(listed(notIn(Pink, drawn, board, line))));

        // Rubbing out the middle of the line. The yellow swatch, clicked with the
        // eraser in hand, must change nothing.
        constexpr int EraseFrom = 200, EraseTo = 300;
        SESSION_OK(clickOn(EraserButton));
        SESSION_OK(clickOn(YellowSwatch));
        SESSION_OK(x->drag({board.toScreen({EraseFrom, Row}), board.toScreen({EraseTo, Row})}));
        const QImage erased = screenOnceChanged(board.toScreen({EraseTo, Row}), drawn);
        QVERIFY2(!erased.isNull(), qPrintable(x->errorString()));
        const QList<QPoint> rubbedOut = rowOfPixels(Row, EraseFrom, EraseTo);
        const QList<QPoint> kept = rowOfPixels(Row, From, EraseFrom - 1) + rowOfPixels(Row, EraseTo + 1, To);
        QCOMPARE(changedPixels(drawn.copy(board.rect()), erased.copy(board.rect())), rubbedOut);
        QVERIFY2(notIn(BoardColour, erased, board, rubbedOut).isEmpty(),
                 qPrintable(listed(notIn(BoardColour, erased, board, rubbedOut))));
        QVERIFY2(notIn(Pink, erased, board, kept).isEmpty(), qPrintable(listed(notIn(Pink, erased, board, kept))));

        // The chalk button takes up pink again, not the yellow clicked meanwhile.
        constexpr int NextRow = 160;
        SESSION_OK(clickOn(ChalkButton));
        SESSION_OK(x->drag({board.toScreen({From, NextRow}), board.toScreen({To, NextRow})}));
        const QImage again = screenOnceChanged(board.toScreen({To, NextRow}), erased);
        QVERIFY2(!again.isNull(), qPrintable(x->errorString()));
        const QList<QPoint> nextLine = rowOfPixels(NextRow, From, To);
        QCOMPARE(changedPixels(erased.copy(board.rect()), again.copy(board.rect())), nextLine);
        QVERIFY2(notIn(Pink, again, board, nextLine).isEmpty(),
                 qPrintable(listed(notIn(Pink, again, board, nextLine))));
        SESSION_OK(x->programRunning());
    }

    void theVeryBigSizeFromTheListDrawsTwentyPixelsWide()
    {
        const std::optional<Started> started = startOnBoard();
        SESSION_OK(started);
        const ScreenBoard &board = started->board;
        SESSION_OK(x->chooseListItem(x->windowGeometry().topLeft() + SizeBoxArrow, VeryBigSize, SizeCount));
        const QImage before = parkedScreen();
        QVERIFY2(!before.isNull(), qPrintable(x->errorString()));

        // A level leg and an upright one, each measured across.
        const QList<QPoint> path{{100, 150}, {500, 150}, {500, 350}};
        QList<QPoint> onScreen;
        for (const QPoint &p : path)
            onScreen << board.toScreen(p);
        SESSION_OK(x->drag(onScreen));
        const QImage after = screenAfterDrawing(onScreen.last());
        QVERIFY2(!after.isNull(), qPrintable(x->errorString()));
        for (int bx : {150, 300, 450})
            QCOMPARE(runThrough(after, board.toScreen({bx, 150}), {0, 1}), 20);
        for (int by : {200, 250, 300})
            QCOMPARE(runThrough(after, board.toScreen({500, by}), {1, 0}), 20);

        // The pointer lies on a pixel's top left corner; the wide pen covers the
        // pixels whose centres lie within half its width of the path.
        QList<QPoint> stray;
        for (const QPoint &p : changedPixels(before.copy(board.rect()), after.copy(board.rect())))
            if (!isChalk(after, board.toScreen(p)) || distanceToPath(QPointF(p) + QPointF(0.5, 0.5), path) > 10.0)
                stray << p;
        QVERIFY2(stray.isEmpty(), qPrintable(QStringLiteral("painted off the wide pen's path: ") + listed(stray)));
        SESSION_OK(x->programRunning());
    }

    void eachBoardKeepsItsOwnDrawingUntilCleared()
    {
        const std::optional<Started> started = startOnBoard();
        SESSION_OK(started);
        const auto &[board, start] = *started;

        const QList<QPoint> plainStroke{board.toScreen({100, 60}), board.toScreen({300, 300})};
        SESSION_OK(x->drag(plainStroke));
        const QImage plainScreen = screenAfterDrawing(plainStroke.last());
        QVERIFY2(!plainScreen.isNull(), qPrintable(x->errorString()));
        const QImage plainDrawn = plainScreen.copy(board.rect());
        QVERIFY(plainDrawn != start.copy(board.rect()));
        QVERIFY(whiteRows(plainDrawn).isEmpty());

        // Checked: the lined board, clean, whatever the plain one holds.
        const QList<int> rules(std::begin(LinedRows), std::end(LinedRows));
        SESSION_OK(clickOn(LinedBox));
        const QImage linedScreen
            = screenOnceShown([&](const QImage &screen) { return whiteRows(screen.copy(board.rect())) == rules; });
        QVERIFY2(!linedScreen.isNull(), qPrintable(x->errorString()));
        const QImage linedClean = linedScreen.copy(board.rect());
        QCOMPARE(countOf(linedClean, Chalk), int(rules.size()) * BoardSize.width());

        const QList<QPoint> linedStroke{board.toScreen({500, 60}), board.toScreen({700, 300})};
        SESSION_OK(x->drag(linedStroke));
        const QImage linedDrawn = screenOnceChanged(linedStroke.last(), linedScreen).copy(board.rect());
        QVERIFY2(!linedDrawn.isNull(), qPrintable(x->errorString()));
        QVERIFY(countOf(linedDrawn, Chalk) > countOf(linedClean, Chalk));

        SESSION_OK(clickOn(LinedBox));
        QVERIFY2(!boardOnceItIs(board, plainDrawn).isNull(), "the plain board did not come back as it was left");
        SESSION_OK(clickOn(LinedBox));
        QVERIFY2(!boardOnceItIs(board, linedDrawn).isNull(), "the lined board did not come back as it was left");
        SESSION_OK(clickOn(ClearButton));
        QVERIFY2(!boardOnceItIs(board, linedClean).isNull(), "clearing did not bring back the clean lined board");
        SESSION_OK(x->programRunning());
    }
};

QTEST_MAIN(TestEndToEnd)
#include "tst_e2e.moc"
