// The pictures embedded decoded: a pixels file gives back exactly the images written to it,
// sharing its memory; a broken one gives nothing; and every picture the program embeds decoded
// is, pixel for pixel, what decoding the picture itself gives.

#include <QDirIterator>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QtTest>

#include <cstring>

#include "widgets/pixels.h"

namespace {

QImage Filled(QSize size, QImage::Format format, QRgb colour)
{
    QImage image(size, format);
    image.fill(colour);
    image.setPixel(0, 0, qRgba(10, 20, 30, 255)); // a corner of its own, to catch rows read askew
    image.setPixel(size.width() - 1, size.height() - 1, qRgba(200, 100, 50, 255));
    return image;
}

// Every image of the picture at `path`, as Qt's reader decodes it.
QList<QImage> Decoded(const QString &path)
{
    QImageReader reader(path);
    QList<QImage> images;
    for (QImage image; reader.read(&image);) {
        images.append(image);
        if (!reader.jumpToNextImage())
            break;
    }
    return images;
}

} // namespace

Q_DECLARE_METATYPE(QList<QImage>)

class PixelsTest : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void misalignedRowsAreCopied();
    void refused_data();
    void refused();
    void embeddedPicturesAreTheirDecodedPixels();
    void preparedIconHasTheFilesSizes();
};

void PixelsTest::roundTrip_data()
{
    QTest::addColumn<QList<QImage>>("images");
    QTest::newRow("opaque, 4 bytes a pixel") << QList<QImage>{Filled({5, 3}, QImage::Format_RGB32, qRgb(1, 2, 3))};
    QTest::newRow("translucent")
        << QList<QImage>{Filled({4, 4}, QImage::Format_ARGB32_Premultiplied, qRgba(0, 0, 0, 0))};
    QTest::newRow("3 bytes a pixel, padded rows") << QList<QImage>{Filled({3, 2}, QImage::Format_RGB888, qRgb(9, 8, 7))};
    QTest::newRow("grey, padded rows") << QList<QImage>{Filled({5, 2}, QImage::Format_Grayscale8, qRgb(90, 90, 90))};
    QTest::newRow("several sizes, as an icon")
        << QList<QImage>{Filled({16, 16}, QImage::Format_ARGB32, qRgb(255, 0, 0)),
                         Filled({32, 32}, QImage::Format_ARGB32, qRgb(0, 255, 0)),
                         Filled({1, 1}, QImage::Format_RGB32, qRgb(0, 0, 255))};
}

void PixelsTest::roundTrip()
{
    QFETCH(QList<QImage>, images);
    const QByteArray file = PixelsFile(images);
    const auto *data = reinterpret_cast<const uchar *>(file.constData());
    const QList<QImage> read = ImagesOfPixels(data, file.size());
    QCOMPARE(read.size(), images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        QCOMPARE(read[i].format(), images[i].format());
        QCOMPARE(read[i], images[i]);
        // read where it lies, not copied
        QVERIFY(read[i].constBits() >= data && read[i].constBits() < data + file.size());
    }
}

void PixelsTest::misalignedRowsAreCopied()
{
    const QImage image = Filled({3, 3}, QImage::Format_RGB32, qRgb(4, 5, 6));
    const QByteArray file = QByteArray(1, '\0') + PixelsFile({image});
    const auto *data = reinterpret_cast<const uchar *>(file.constData());
    const QList<QImage> read = ImagesOfPixels(data + 1, file.size() - 1);
    QCOMPARE(read.size(), 1);
    QCOMPARE(read.front(), image);
}

void PixelsTest::refused_data()
{
    QTest::addColumn<QByteArray>("file");
    const QByteArray good = PixelsFile({Filled({2, 2}, QImage::Format_RGB32, qRgb(1, 1, 1))});
    const auto withWord = [&](int at, quint32 value) {
        QByteArray file = good;
        std::memcpy(file.data() + at, &value, sizeof value);
        return file;
    };
    // the header: 8 bytes of magic, then width, height, format, bytes per row
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("header cut short") << good.left(20);
    QTest::newRow("other magic") << QByteArray("PNGPIX1\n") + good.mid(8);
    QTest::newRow("no width") << withWord(8, 0);
    QTest::newRow("width past the largest") << withWord(8, 65536);
    QTest::newRow("no height") << withWord(12, 0);
    QTest::newRow("invalid format") << withWord(16, QImage::Format_Invalid);
    QTest::newRow("format Qt does not know") << withWord(16, QImage::NImageFormats);
    QTest::newRow("rows shorter than a pixel row") << withWord(20, 4);
    QTest::newRow("rows not on 4 bytes") << withWord(20, 10);
    QTest::newRow("rows longer than the file") << withWord(12, 3);
    QTest::newRow("rows cut short") << good.left(good.size() - 1);
    QTest::newRow("a second image cut short") << good + good.left(30);
}

void PixelsTest::refused()
{
    QFETCH(QByteArray, file);
    QVERIFY(ImagesOfPixels(reinterpret_cast<const uchar *>(file.constData()), file.size()).isEmpty());
}

// The build decodes each picture the window shows at start; the pixels it embeds must be the ones
// decoding gives, and no such picture may be left without them (the window would decode it).
void PixelsTest::embeddedPicturesAreTheirDecodedPixels()
{
    QStringList checked;
    const QString root = QStringLiteral(":/assets/");
    for (QDirIterator it(QStringLiteral(":/assets"), QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        if (!path.endsWith(QLatin1String(".jpg")) && !path.endsWith(QLatin1String(".ico")))
            continue;
        const QList<QImage> prepared = PreparedPixels(path);
        QVERIFY2(!prepared.isEmpty(), qPrintable(path + QLatin1String(" has no pixels beside it")));
        QCOMPARE(prepared, Decoded(path));
        checked << path.mid(root.size());
    }
    for (const char *shown : {"banner.jpg", "cover.jpg", "addition@2x.jpg", "tallimo.ico", "de/banner.jpg", "pt_BR/cover@2x.jpg"})
        QVERIFY2(checked.contains(QLatin1String(shown)), shown);
    // nothing else is taken for prepared
    QVERIFY(PreparedPixels(QStringLiteral(":/assets/again.png")).isEmpty());
    QVERIFY(PreparedPixels(QStringLiteral(":/assets/missing.jpg")).isEmpty());
}

void PixelsTest::preparedIconHasTheFilesSizes()
{
    const QString path = QStringLiteral(":/assets/tallimo.ico");
    const QIcon prepared = PreparedIcon(path);
    const QIcon decoded(path);
    QCOMPARE(prepared.availableSizes(), decoded.availableSizes());
    for (const QSize &size : decoded.availableSizes())
        QCOMPARE(prepared.pixmap(size).toImage(), decoded.pixmap(size).toImage());
    // without pixels, the file itself
    QCOMPARE(PreparedIcon(QStringLiteral(":/assets/again.png")).availableSizes(), QList<QSize>{QSize(16, 16)});
}

QTEST_MAIN(PixelsTest)
#include "pixels_test.moc"
