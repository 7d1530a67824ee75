// The stored pictures: sizes, and every pixel that the procedures rely on.
#include "app/Form1.h"
#include "app/StoredPictures.h"
#include "toolkit/LoadPicture.h"

#include <QFile>
#include <QResource>
#include <QTest>
#include <numeric>
#include <unistd.h>

namespace {

// Opaque colours as QImage::pixel returns them, alpha in the top byte.
constexpr QRgb BoardGreen = 0xFF536A50;
constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Black = 0xFF000000;
// The ten rows that are ruled white across the lined board, in increasing order.
const int LinedRows[] = {40, 78, 115, 153, 192, 232, 273, 314, 358, 399};

// A linear search, which is enough for ten rows.
bool isLinedRow(int y) { return std::find(std::begin(LinedRows), std::end(LinedRows), y) != std::end(LinedRows); }

// How many of the whole memory pages holding a stored file's data are in the
// program's memory, as the system's page map tells.
int residentPages(const QResource &resource)
{
    // The page map holds one 64-bit entry per virtual page of this process, indexed by address
    // divided by the page size.
    QFile map(QStringLiteral("/proc/self/pagemap"));
    if (!map.open(QIODevice::ReadOnly))
        return -1;
    // The size of one memory page, as the system reports it.
    const auto page = quintptr(sysconf(_SC_PAGESIZE));
    const auto start = quintptr(resource.data());
    int resident = 0;
    // Starts at the first page boundary at or after the data and counts only pages lying wholly
    // within it: with 4096-byte pages, data at 5000 of 10000 bytes gives one page, from 8192 to
    // 12288.
    for (quintptr at = (start + page - 1) / page * page; at + page <= start + quintptr(resource.size()); at += page) {
        quint64 entry = 0;
        // The entry for a page lies at its page index times eight bytes; any failure to seek or
        // read gives -1, which fails every check made on it.
        if (!map.seek(qint64(at / page * sizeof entry))
            || map.read(reinterpret_cast<char *>(&entry), sizeof entry) != sizeof entry)
            return -1;
        // Bit 63 of an entry is set when the page is in physical memory.
        resident += int(entry >> 63); // the "present" bit
    }
    return resident;
}

} // namespace

class TestStoredPictures : public QObject {
    Q_OBJECT
private slots:
    void sizes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        const std::pair<const char *, QSize> rows[] = {
            {"background.bmp", {850, 504}},
            {"frame.bmp", {850, 504}},
            {"board_plain.bmp", {802, 421}},
            {"board_lined.bmp", {802, 421}},
            {"swatch_pink.bmp", {20, 20}},
            {"swatch_white.bmp", {20, 20}},
            {"swatch_yellow.bmp", {20, 20}},
            {"swatch_blue.bmp", {20, 20}},
            {"cursor_chalk_white.ico", {28, 28}},
            {"cursor_chalk_yellow.ico", {28, 28}},
            {"cursor_chalk_pink.ico", {28, 28}},
            {"cursor_chalk_blue.ico", {28, 28}},
            {"icon_chalk_white.bmp", {17, 17}},
            {"icon_chalk_yellow.bmp", {17, 17}},
            {"icon_chalk_pink.bmp", {17, 17}},
            {"icon_chalk_blue.bmp", {17, 17}},
            {"cursor_eraser.ico", {20, 20}},
            {"icon_eraser.bmp", {19, 18}},
            {"banner.bmp", {39, 323}},
            {"title.bmp", {38, 103}},
            {"window.ico", {846, 500}},
        };
        for (const auto &[name, size] : rows)
            QTest::newRow(name) << QString::fromLatin1(name) << size;
    }
    void sizes()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        // The decoded picture must have the listed size.
        QCOMPARE(storedPicture(name.toLatin1().constData()).size(), size);
        // The size read from the file's header alone must agree with the decoded one.
        QCOMPARE(toolkit::pictureSize(QStringLiteral(":/pictures/") + name), size); // from the header alone
    }

    void bitmapsHaveThePixelsQtReadsInThem_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {"background.bmp", "frame.bmp", "board_plain.bmp", "board_lined.bmp", "swatch_blue.bmp",
                                 "icon_eraser.bmp", "banner.bmp", "title.bmp"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void bitmapsHaveThePixelsQtReadsInThem()
    {
        QFETCH(QString, name);
        // `uncompressedData` gives the file's bytes whether or not the resource is compressed, so
        // Qt's own BMP reader sees the whole stored file.
        const QImage read = QImage::fromData(QResource(QStringLiteral(":/pictures/") + name).uncompressedData(), "BMP");
        QVERIFY(!read.isNull());
        // Read as RGB32, `storedPicture` must give exactly what Qt reads.
        QCOMPARE(storedPicture(name.toLatin1().constData()), read.convertToFormat(QImage::Format_RGB32));
    }

    // Qt's ICO plugin is left aside because it loses these icons' transparency. Should
    // this fail after an upgrade of Qt, the plugin reads them as LoadPicture does,
    // and LoadPicture could leave icons to it.
    void qtsIconPluginReadsTheClearPixelsAsBlack_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("clear");
        // 675 of the 784 pixels of a 28 x 28 chalk cursor are clear; 336 of the 400 pixels of the
        // 20 x 20 eraser cursor are, leaving its 8 x 8 square.
        QTest::newRow("white chalk") << "cursor_chalk_white.ico" << 675;
        QTest::newRow("yellow chalk") << "cursor_chalk_yellow.ico" << 675;
        QTest::newRow("pink chalk") << "cursor_chalk_pink.ico" << 675;
        QTest::newRow("blue chalk") << "cursor_chalk_blue.ico" << 675;
        QTest::newRow("eraser") << "cursor_eraser.ico" << 336;
    }
    void qtsIconPluginReadsTheClearPixelsAsBlack()
    {
        QFETCH(QString, name);
        QFETCH(int, clear);
        const QImage ours = storedPicture(name.toLatin1().constData());
        const QImage read = QImage::fromData(QResource(QStringLiteral(":/pictures/") + name).uncompressedData(), "ICO")
                                .convertToFormat(QImage::Format_ARGB32);
        // Fails as soon as Qt's reading matches ours, as the message says.
        QVERIFY2(read != ours, "Qt's ICO plugin now reads the stored icons right: LoadPicture could leave them to it");
        QCOMPARE(read.size(), ours.size());
        int clearReadAsBlack = 0;
        for (int y = 0; y < ours.height(); ++y)
            for (int x = 0; x < ours.width(); ++x) {
                // A clear pixel in our reading must be opaque black in Qt's; every other pixel
                // must agree exactly.
                if (qAlpha(ours.pixel(x, y)) == 0) {
                    QCOMPARE(read.pixel(x, y), Black);
                    ++clearReadAsBlack;
                } else {
                    QCOMPARE(read.pixel(x, y), ours.pixel(x, y));
                }
            }
        QCOMPARE(clearReadAsBlack, clear);
    }
    void qtsIconPluginDoesNotReadTheWindowIcon()
    {
        const QImage read
            = QImage::fromData(QResource(QStringLiteral(":/pictures/window.ico")).uncompressedData(), "ICO");
        // Qt gives a null image for the window's icon; the test fails once it reads it.
        QVERIFY2(read.isNull(), "Qt's ICO plugin now reads the window's icon: compare it with LoadPicture's");
    }

    void decodingAPictureLeavesNoneOfItsFileDataInMemory()
    {
        const QString path = QStringLiteral(":/pictures/board_lined.bmp");
        const QResource resource(path);
        // Uncompressed, the resource's data is the stored file's bytes in the program's memory, so
        // its pages can be counted.
        QCOMPARE(resource.compressionAlgorithm(), QResource::NoCompression);
        const QByteArrayView data(resource.data(), resource.size());
        // Summing every byte touches every page of the data; the sum is checked so that its result
        // is used.
        QVERIFY(std::accumulate(data.begin(), data.end(), 0) != 0); // every page read
        // After the reading, more than 200 whole pages of the data are resident.
        QVERIFY(residentPages(resource) > 200);
        const QImage first = toolkit::LoadPicture(path);
        // After decoding, none of those pages may be resident any more.
        QCOMPARE(residentPages(resource), 0);
        // Read again from the program file, whole.
        QCOMPARE(toolkit::LoadPicture(path), first);
        QCOMPARE(first.pixel(20, 20), BoardGreen);
    }

    void plainBoard()
    {
        const QImage board = storedPicture("board_plain.bmp");
        QCOMPARE(board.pixel(20, 20), BoardGreen);
        QHash<QRgb, int> counts;
        int near = 0;
        // Counts each colour, fails on the first white pixel, and counts the pixels within 6 of
        // the board green in each channel.
        for (int y = 0; y < board.height(); ++y)
            for (int x = 0; x < board.width(); ++x) {
                const QRgb p = board.pixel(x, y);
                QVERIFY2(p != White, qPrintable(QStringLiteral("white at %1,%2").arg(x).arg(y)));
                ++counts[p];
                near += std::abs(qRed(p) - 0x53) <= 6 && std::abs(qGreen(p) - 0x6A) <= 6
                    && std::abs(qBlue(p) - 0x50) <= 6;
            }
        const auto top = std::max_element(counts.cbegin(), counts.cend());
        QCOMPARE(top.key(), BoardGreen);
        // More than nine tenths of the 337642 pixels, that is over 303877, must be near the green.
        QVERIFY(near > board.width() * board.height() * 9 / 10);
    }

    void linedBoardIsThePlainBoardRuledWithTenWhiteRows()
    {
        const QImage plain = storedPicture("board_plain.bmp");
        const QImage lined = storedPicture("board_lined.bmp");
        QCOMPARE(lined.pixel(20, 20), BoardGreen);
        for (int y = 0; y < lined.height(); ++y)
            for (int x = 0; x < lined.width(); ++x) {
                const QRgb p = lined.pixel(x, y);
                // Ruled rows are white from edge to edge; every other pixel is not white.
                if (isLinedRow(y)) {
                    QCOMPARE(p, White);
                } else {
                    QVERIFY(p != White);
                    // Only below x 799 and y 415 must an unruled pixel equal the plain board's.
                    if (x < 799 && y < 415)
                        QCOMPARE(p, plain.pixel(x, y));
                }
            }
    }

    void frameIsTheBackgroundWithTheBoardPlaceWhite()
    {
        const QImage background = storedPicture("background.bmp");
        const QImage frame = storedPicture("frame.bmp");
        const QRect boardPlace(24, 24, 802, 421);
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x) {
                // Inside the board's place the frame is white; everywhere else it is the
                // background pixel for pixel.
                if (boardPlace.contains(x, y))
                    QCOMPARE(frame.pixel(x, y), White);
                else
                    QCOMPARE(frame.pixel(x, y), background.pixel(x, y));
            }
        // The board's place lies on the green board of the background.
        const QRgb inside = background.pixel(24 + 20, 24 + 20);
        // The background at (44, 44) is within 12 of the board green in red and green.
        QVERIFY(std::abs(qGreen(inside) - 0x6A) < 12 && std::abs(qRed(inside) - 0x53) < 12);
    }

    void swatches_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRgb>("colour");
        QTest::newRow("pink") << "swatch_pink.bmp" << qRgb(0xFF, 0x80, 0xC0);
        QTest::newRow("white") << "swatch_white.bmp" << qRgb(0xFF, 0xFF, 0xFF);
        QTest::newRow("yellow") << "swatch_yellow.bmp" << qRgb(0xFF, 0xF2, 0x00);
        QTest::newRow("blue") << "swatch_blue.bmp" << qRgb(0x00, 0x00, 0xFF);
    }
    void swatches()
    {
        QFETCH(QString, name);
        QFETCH(QRgb, colour);
        const QImage swatch = storedPicture(name.toLatin1().constData());
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) {
                // The ring is the distance to the nearest edge: ring 0 is the grey border, ring 1
                // a white line, and the rest the colour; (1, 5) gives min(1, 5, 18, 14) = 1,
                // white.
                const int ring = std::min({x, y, 19 - x, 19 - y});
                const QRgb expected = ring == 0 ? qRgb(0xA0, 0xA0, 0xA0) : ring == 1 ? White : colour;
                QCOMPARE(swatch.pixel(x, y), expected);
            }
    }

    void chalkCursorsAndIcons_data()
    {
        QTest::addColumn<QString>("colourName");
        QTest::addColumn<QRgb>("colour");
        QTest::newRow("white") << "white" << qRgb(0xFF, 0xFF, 0xFF);
        QTest::newRow("yellow") << "yellow" << qRgb(0xFF, 0xF2, 0x00);
        QTest::newRow("pink") << "pink" << qRgb(0xFF, 0x80, 0xC0);
        QTest::newRow("blue") << "blue" << qRgb(0x00, 0x00, 0xFF);
    }
    void chalkCursorsAndIcons()
    {
        QFETCH(QString, colourName);
        QFETCH(QRgb, colour);
        const QImage cursor = storedPicture(("cursor_chalk_" + colourName + ".ico").toLatin1().constData());
        // The point (14, 14) must be opaque and the top corners clear.
        QCOMPARE(qAlpha(cursor.pixel(14, 14)), 255); // the chalk's tip covers the hot spot
        QCOMPARE(qAlpha(cursor.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(cursor.pixel(27, 0)), 0);
        int fill = 0;
        for (int y = 0; y < 28; ++y)
            for (int x = 0; x < 28; ++x) {
                const QRgb p = cursor.pixel(x, y);
                if (qAlpha(p) == 0)
                    continue;
                // Every pixel that shows is fully opaque and is either black or the chalk's
                // colour; more than 20 must be the colour.
                QCOMPARE(qAlpha(p), 255);
                QVERIFY(p == Black || p == colour);
                fill += p == colour;
            }
        QVERIFY(fill > 20);

        const QImage icon = storedPicture(("icon_chalk_" + colourName + ".bmp").toLatin1().constData());
        int iconFill = 0;
        for (int y = 0; y < 17; ++y)
            for (int x = 0; x < 17; ++x) {
                const QRgb p = icon.pixel(x, y);
                // The icon holds only black, the chalk's colour and the F0 grey ground, which
                // fills its top-right corner; more than 10 pixels must be the colour.
                QVERIFY(p == Black || p == colour || p == qRgb(0xF0, 0xF0, 0xF0));
                iconFill += p == colour;
            }
        QVERIFY(iconFill > 10);
        QCOMPARE(icon.pixel(16, 0), qRgb(0xF0, 0xF0, 0xF0));
    }

    void eraserCursor()
    {
        const QImage cursor = storedPicture("cursor_eraser.ico");
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) {
                const QRgb p = cursor.pixel(x, y);
                // Only the 8 x 8 square from 6 to 13 shows: a one-pixel black outline around a
                // single fill colour, with every other pixel clear.
                const bool inSquare = x >= 6 && x <= 13 && y >= 6 && y <= 13;
                const bool outline = inSquare && (x == 6 || x == 13 || y == 6 || y == 13);
                if (!inSquare)
                    QCOMPARE(qAlpha(p), 0);
                else if (outline)
                    QCOMPARE(p, Black);
                else
                    QCOMPARE(p, qRgb(0xEC, 0xBC, 0xF1));
            }
    }

    void titleIsWhiteWhereTheBannerOverlapsIt()
    {
        const QImage title = storedPicture("title.bmp");
        // Columns 35 to 37 are white in every row; placed at x 885 in the window, they are where
        // the right banner begins at x 920.
        for (int y = 0; y < title.height(); ++y)
            for (int x = 35; x < 38; ++x)
                QCOMPARE(title.pixel(x, y), White);
    }

    void theWindowIconKeepsNoPixelsBetweenRequests()
    {
        // The icon offers only the stored size.
        const QIcon icon = storedIcon("window.ico");
        QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(846, 500)});
        const QPixmap first = icon.pixmap(QSize(846, 500));
        const QPixmap second = icon.pixmap(QSize(846, 500));
        QCOMPARE(first.toImage(), storedPicture("window.ico"));
        QCOMPARE(second.toImage(), first.toImage());
        // Different cache keys show that each request decodes the picture again rather than
        // keeping a pixmap.
        QVERIFY(second.cacheKey() != first.cacheKey()); // decoded again, not kept
        // Asked for less, the whole picture scaled to fit.
        QCOMPARE(icon.pixmap(QSize(423, 423)).size(), QSize(423, 250));
    }

    void controlsThatStoreTheSamePictureShareIt()
    {
        Form1 form;
        // Equal cache keys show that these controls share one picture's data rather than holding
        // copies.
        QCOMPARE(form.Picture1->Picture().cacheKey(), form.Picture5->Picture().cacheKey());
        QCOMPARE(form.Picture9->Picture().cacheKey(), form.Picture99->Picture().cacheKey());
        QCOMPARE(form.Image1->Picture().cacheKey(), form.Image2->Picture().cacheKey());
        QCOMPARE(form.Picture1->MouseIcon().cacheKey(), form.Picture13->MouseIcon().cacheKey());
        QCOMPARE(form.Command2->Picture().cacheKey(), form.sef->Picture().cacheKey());
        // The window's background, Picture7's frame and Image4's picture are the stored files
        // themselves.
        QCOMPARE(form.Picture(), storedPicture("background.bmp"));
        QCOMPARE(form.Picture7->Picture(), storedPicture("frame.bmp"));
        QCOMPARE(form.Image4->Picture(), storedPicture("cursor_eraser.ico"));
    }
};

QTEST_MAIN(TestStoredPictures)
#include "tst_stored_pictures.moc"
