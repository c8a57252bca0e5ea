// The pictures and the button glyph on a scaled screen, and in a zoomed window. CTest runs this
// program once for each scale factor in QT_SCALE_FACTOR (1, 1.25, 1.5, 2); every test reads the
// scale it runs at, which a zoom multiplies.
// At 100 % and 200 % a picture maps pixel for pixel onto the screen; at any other scale it is
// resampled and must be smoothed: a pattern of one-pixel black and white stripes then shows grey,
// where a resampling without smoothing shows only black and white, with stripes doubled or lost.

#include "widgettest.h"
#include "widgets/TBitBtn.h"
#include "widgets/TImage.h"
#include "widgets/zoom.h"

#include <QTemporaryDir>

namespace {

constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kMagenta = qRgb(255, 0, 255);

// Vertical stripes one pixel wide, black and white in turn, on `size` times `scale` pixels.
// The bottom-left pixel is magenta, the colour a glyph treats as transparent.
QImage Stripes(QSize size, int scale)
{
    QImage image(size * scale, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, x % 2 ? kWhite : kBlack);
    image.setPixel(0, image.height() - 1, kMagenta);
    return image;
}

// How the pixels of a drawn pattern read: pure black or white, or a grey between them.
struct TShades {
    int pure = 0;
    int grey = 0;
    int other = 0;
};

TShades Shades(const QImage &image, QRect area)
{
    TShades shades;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const int level = qRed(pixel);
            if (qGreen(pixel) != level || qBlue(pixel) != level)
                ++shades.other;
            else if (level == 0 || level == 255)
                ++shades.pure;
            else
                ++shades.grey;
        }
    }
    return shades;
}

// The screen's scale, which the window and the grab share.
qreal Scale(const QWidget &window) { return window.devicePixelRatioF(); }

bool Exact(qreal scale) { return scale == 1.0 || scale == 2.0; }

// The device pixels of a logical rectangle, less a margin of one device pixel all round so that
// the edges of the pattern, which may fall between pixels, are left out.
QRect DeviceInside(QRect logical, qreal scale)
{
    const QRectF device(logical.topLeft() * scale, logical.size() * scale);
    return device.toAlignedRect().adjusted(2, 2, -2, -2);
}

// What a pattern drawn at `scale` must look like inside `area`.
void CheckPattern(const QImage &drawn, QRect area, qreal scale)
{
    const TShades shades = Shades(drawn, area);
    QCOMPARE(shades.other, 0);
    if (Exact(scale)) {
        QCOMPARE(shades.grey, 0); // pixel for pixel
        for (int x = area.left(); x < area.right(); ++x)
            QVERIFY2(drawn.pixel(x, area.top()) != drawn.pixel(x + 1, area.top()), "stripes are lost");
    } else {
        QVERIFY2(shades.grey > area.width() * area.height() / 4, "the resampled stripes are not smoothed");
    }
}

} // namespace

class ScalingTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void picture_data();
    void picture();
    void glyph_data();
    void glyph();
    void glyphFileDecodedForItsScale();
};

void ScalingTest::initTestCase()
{
    qInfo("scale factor %g", qApp->devicePixelRatio());
}

// At 100 % and zoomed to 200 % (the double size from the first zoom on) and 300 %.
void ScalingTest::picture_data()
{
    QTest::addColumn<qreal>("zoom");
    QTest::newRow("100 %") << 1.0;
    QTest::newRow("200 %") << 2.0;
    QTest::newRow("300 %") << 3.0;
}

void ScalingTest::picture()
{
    QFETCH(qreal, zoom);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QSize size(40, 20);
    const QString path = dir.filePath(QStringLiteral("stripes.png"));
    QVERIFY(Stripes(size, 1).save(path));
    QVERIFY(Stripes(size, 2).save(dir.filePath(QStringLiteral("stripes@2x.png"))));

    QWidget window;
    auto *image = new TImage(&window);
    PlaceZoomed(*image, QRect(0, 0, 60, 40));
    ZoomWindow(window, zoom);
    window.resize(Zoomed(QSize(60, 40), zoom));
    QVERIFY(image->setPicture(path));
    const QImage drawn = window.grab().toImage();
    const qreal scale = Scale(window);
    QCOMPARE(drawn.devicePixelRatio(), scale);
    // the centred picture, without its bottom row, which holds the magenta pixel
    const QRect picture = Zoomed(QRect(QPoint(10, 10), size - QSize(0, 2)), zoom);
    CheckPattern(drawn, DeviceInside(picture, scale), scale * zoom);
}

void ScalingTest::glyph_data() { picture_data(); }

void ScalingTest::glyph()
{
    QFETCH(qreal, zoom);
    QWidget window;
    auto *button = new TBitBtn(&window);
    PlaceZoomed(*button, QRect(10, 8, 81, 25));
    ZoomWindow(window, zoom);
    window.resize(Zoomed(QSize(100, 40), zoom));
    const QSize size(TBitBtn::kGlyphSize, TBitBtn::kGlyphSize);
    button->setGlyph(Stripes(size, 1), Stripes(size, 2));
    const QImage drawn = window.grab(button->geometry()).toImage();
    const qreal scale = Scale(window);
    // the glyph alone is centred in the button, its bottom row left out
    const QSize glyph = Zoomed(size, zoom);
    const QPoint at((button->width() - glyph.width()) / 2, (button->height() - glyph.height()) / 2);
    CheckPattern(drawn, DeviceInside(QRect(at, glyph - Zoomed(QSize(0, 2), zoom)), scale), scale * zoom);
}

// A glyph from files decodes only the version its paint needs, once: after the button has been
// painted, both files are rewritten, and only the version the screen did not need reads the new
// file.
void ScalingTest::glyphFileDecodedForItsScale()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString plain = dir.filePath(QStringLiteral("glyph.png"));
    const QString sharp = dir.filePath(QStringLiteral("glyph@2x.png"));
    const auto write = [](const QString &path, int scale, QRgb colour) {
        QImage image(QSize(TBitBtn::kGlyphSize, TBitBtn::kGlyphSize) * scale, QImage::Format_RGB32);
        image.fill(colour);
        image.setPixel(0, image.height() - 1, kMagenta);
        return image.save(path);
    };
    constexpr QRgb kOld = qRgb(0, 0, 255), kNew = qRgb(255, 0, 0);
    QVERIFY(write(plain, 1, kOld) && write(sharp, 2, kOld));

    QWidget window;
    window.resize(100, 40);
    auto *button = new TBitBtn(&window);
    button->setGeometry(10, 8, 81, 25);
    button->setGlyphFile(plain);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage drawn = window.grab(button->geometry()).toImage();
    const qreal scale = Scale(window);
    const QPoint middle = (QPointF(40, 12) * scale).toPoint();
    QCOMPARE(drawn.pixel(middle), kOld);

    QVERIFY(write(plain, 1, kNew) && write(sharp, 2, kNew));
    const auto mark = [&](qreal ratio) {
        const QImage glyph = button->icon().pixmap(QSize(TBitBtn::kGlyphSize, TBitBtn::kGlyphSize), ratio).toImage();
        return glyph.pixel(glyph.width() / 2, glyph.height() / 2);
    };
    const bool needsDouble = scale > 1.0;
    QCOMPARE(mark(1.0), needsDouble ? kNew : kOld);
    QCOMPARE(mark(2.0), needsDouble ? kOld : kNew);
    // the version painted is kept: painting again reads no file
    QCOMPARE(window.grab(button->geometry()).toImage().pixel(middle), kOld);
}

QTEST_MAIN(ScalingTest)
#include "scaling_test.moc"
