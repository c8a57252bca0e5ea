// The drawn controls: shapes, bevelled and bottom-aligned panels, the status bar and pictures.

#include "widgettest.h"
#include "widgets/TImage.h"
#include "widgets/TPanel.h"
#include "widgets/TShape.h"
#include "widgets/TStatusBar.h"

#include <QLabel>
#include <QSizeGrip>
#include <QTemporaryDir>

namespace {

constexpr QRgb kGround = qRgb(0, 128, 255);

// A ground of one colour to put a control on, so what it leaves undrawn can be seen.
struct Ground {
    QWidget window;
    Ground()
    {
        QPalette colours = window.palette();
        colours.setColor(QPalette::Window, QColor(kGround));
        window.setPalette(colours);
        window.setAutoFillBackground(true);
        window.resize(200, 120);
    }
    QImage grab(const QWidget *child) { return window.grab(child->geometry()).toImage(); }
};

// Every pixel of `image` against `expected(x, y)`; names the first one that differs.
template <typename Expected>
bool EveryPixel(const QImage &image, Expected expected, QString *where)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != expected(x, y)) {
                *where = QStringLiteral("pixel %1,%2 is %3, not %4")
                             .arg(x).arg(y)
                             .arg(QColor(image.pixel(x, y)).name(), QColor(expected(x, y)).name());
                return false;
            }
        }
    }
    return true;
}

bool OnBorder(int x, int y, const QSize &size)
{
    return x == 0 || y == 0 || x == size.width() - 1 || y == size.height() - 1;
}

QString WritePicture(const QString &path, const QSize &size, QRgb colour)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    return picture.save(path) ? path : QString();
}

} // namespace

class DrawingTest : public QObject
{
    Q_OBJECT

private slots:
    void shapes_data();
    void shapes();
    void dashedFrame();
    void panelBevels();
    void bottomAlignedPanel();
    void statusBarPanels();
    void statusBarLooks();
    void doubleSizePath_data();
    void doubleSizePath();
    void pictureChoice();
    void pictureCentred_data();
    void pictureCentred();
};

void DrawingTest::shapes_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<bool>("filled");
    QTest::addColumn<QRgb>("inside");

    const QRgb green = qRgb(0, 255, 0);
    QTest::newRow("indicator bar 80 x 6") << QSize(80, 6) << QColor(green) << true << green;
    QTest::newRow("page ground, default white") << QSize(40, 30) << QColor() << true << qRgb(255, 255, 255);
    QTest::newRow("no fill shows the ground") << QSize(40, 30) << QColor(green) << false << kGround;
    QTest::newRow("rule 80 x 1") << QSize(80, 1) << QColor(green) << true << qRgb(0, 0, 0);
    QTest::newRow("2 pixels high: all outline") << QSize(80, 2) << QColor(green) << true << qRgb(0, 0, 0);
}

void DrawingTest::shapes()
{
    // A black 1-pixel outline on the border pixels and the fill exactly inside it: the
    // 80 x 6 bar shows a 78 x 4 strip, the 80 x 1 rule is a black line.
    QFETCH(QSize, size);
    QFETCH(QColor, fill);
    QFETCH(bool, filled);
    QFETCH(QRgb, inside);

    Ground ground;
    auto *shape = new TShape(&ground.window);
    shape->setGeometry(QRect(QPoint(10, 10), size));
    if (fill.isValid())
        shape->setBrushColor(fill);
    if (!filled)
        shape->setBrushStyle(Qt::NoBrush);

    QString where;
    const bool drawn = EveryPixel(ground.grab(shape), [&](int x, int y) {
        return OnBorder(x, y, size) ? qRgb(0, 0, 0) : inside;
    }, &where);
    QVERIFY2(drawn, qPrintable(where));
}

void DrawingTest::dashedFrame()
{
    // The frame around the operation pictures: a silver dash-dot-dot outline with gaps that
    // show the ground, and nothing drawn inside.
    Ground ground;
    auto *frame = new TShape(&ground.window);
    frame->setGeometry(10, 10, 150, 90);
    frame->setPen(QColor(192, 192, 192), Qt::DashDotDotLine);
    frame->setBrushStyle(Qt::NoBrush);
    const QImage image = ground.grab(frame);

    int silver = 0, gaps = 0;
    for (int x = 0; x < image.width(); ++x) {
        const QRgb top = image.pixel(x, 0);
        QVERIFY(top == qRgb(192, 192, 192) || top == kGround);
        (top == kGround ? gaps : silver) += 1;
    }
    QVERIFY2(silver > 0 && gaps > 0, "the outline is not dashed");
    QString where;
    QVERIFY2(EveryPixel(image.copy(1, 1, image.width() - 2, image.height() - 2), [](int, int) { return kGround; }, &where),
             qPrintable(where));
}

void DrawingTest::panelBevels()
{
    // Lowered outer bevel (dark top-left, light bottom-right), raised inner bevel, then the fill.
    Ground ground;
    auto *panel = new TPanel(&ground.window);
    panel->setGeometry(10, 10, 60, 40);
    const QRgb fill = qRgb(212, 208, 200);
    QPalette face = panel->palette();
    face.setColor(QPalette::Window, QColor(fill));
    panel->setPalette(face);
    const QImage image = ground.grab(panel);
    const QRgb light = panel->palette().color(QPalette::Light).rgb();
    const QRgb dark = panel->palette().color(QPalette::Dark).rgb();
    const int mx = 30, my = 20;

    QCOMPARE(image.pixel(0, my), dark);  // outer left
    QCOMPARE(image.pixel(mx, 0), dark);  // outer top
    QCOMPARE(image.pixel(59, my), light); // outer right
    QCOMPARE(image.pixel(mx, 39), light); // outer bottom
    QCOMPARE(image.pixel(1, my), light); // inner left
    QCOMPARE(image.pixel(mx, 1), light); // inner top
    QCOMPARE(image.pixel(58, my), dark); // inner right
    QCOMPARE(image.pixel(mx, 38), dark); // inner bottom
    QCOMPARE(image.pixel(mx, my), fill);
    QVERIFY(light != dark);
}

void DrawingTest::bottomAlignedPanel()
{
    // Along the bottom of its parent at every size: as wide, its height kept, and its children
    // where they were inside it. A parent resized while hidden has it in place as it shows.
    QWidget parent;
    parent.resize(300, 200);
    auto *panel = new TPanel(&parent);
    panel->setGeometry(10, 20, 100, 80);
    auto *child = new QLabel(QStringLiteral("Last answer:"), panel);
    child->move(42, 30);
    panel->alignToBottom();
    QCOMPARE(panel->geometry(), QRect(0, 120, 300, 80));
    QVERIFY(ShowActive(parent));
    for (const QSize size : {QSize(500, 400), QSize(120, 50), QSize(300, 200)}) {
        parent.resize(size);
        QCOMPARE(panel->geometry(), QRect(0, size.height() - 80, size.width(), 80));
        QCOMPARE(child->pos(), QPoint(42, 30));
    }
    parent.hide();
    parent.resize(250, 90);
    QVERIFY(ShowActive(parent));
    QCOMPARE(panel->geometry(), QRect(0, 10, 250, 80));
}

void DrawingTest::statusBarPanels()
{
    QWidget window;
    auto *bar = new TStatusBar(&window);
    const int score = bar->addPanel(250);
    const int hint = bar->addPanel(50);
    bar->setPanelText(hint, QStringLiteral("Use 'Tab' to move to next answer block"));
    bar->setPanelText(7, QStringLiteral("ignored"));
    bar->setGeometry(0, 0, 592, 19);
    window.show();

    QCOMPARE(bar->panelCount(), 2);
    QVERIFY(bar->panel(2) == nullptr);
    QCOMPARE(bar->findChildren<QLabel *>().size(), 2);
    QCOMPARE(bar->panel(score)->geometry(), QRect(0, 0, 250, 19));
    QCOMPARE(bar->panel(hint)->geometry(), QRect(250, 0, 342, 19));
    QCOMPARE(bar->panel(score)->text(), QString());
    QCOMPARE(bar->panel(hint)->text(), QStringLiteral("Use 'Tab' to move to next answer block"));

    // The last panel follows the bar's right end; the size grip sits at that end.
    bar->resize(700, 19);
    QCOMPARE(bar->panel(score)->width(), 250);
    QCOMPARE(bar->panel(hint)->geometry().right(), 699);
    auto *grip = bar->findChild<QSizeGrip *>();
    QVERIFY(grip);
    QCOMPARE(grip->geometry().right(), 699);
    QCOMPARE(grip->geometry().bottom(), 18);
}

void DrawingTest::statusBarLooks()
{
    TStatusBar bar;
    const int panel = bar.addPanel(100);
    QCOMPARE(bar.panel(panel)->font(), QApplication::font("QStatusBar"));
    QCOMPARE(bar.panel(panel)->palette().color(QPalette::WindowText), bar.palette().color(QPalette::ButtonText));
}

void DrawingTest::doubleSizePath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("doubled");

    QTest::newRow("resource") << ":/art/banner.jpg" << ":/art/banner@2x.jpg";
    QTest::newRow("two dots") << "art/tile.add.png" << "art/tile.add@2x.png";
    QTest::newRow("dot in a folder, none in the name") << "art.v1/cover" << "art.v1/cover@2x";
}

void DrawingTest::doubleSizePath()
{
    QFETCH(QString, path);
    QFETCH(QString, doubled);
    QCOMPARE(TImage::DoubleSizePath(path), doubled);
}

void DrawingTest::pictureChoice()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString both = WritePicture(dir.filePath("both.png"), QSize(10, 8), qRgb(255, 0, 0));
    QVERIFY(!WritePicture(dir.filePath("both@2x.png"), QSize(20, 16), qRgb(0, 0, 255)).isEmpty());
    const QString single = WritePicture(dir.filePath("single.png"), QSize(10, 8), qRgb(0, 255, 0));

    TImage image;
    QVERIFY(image.setPicture(both));
    QCOMPARE(image.pictureFor(1.0).size(), QSize(10, 8));
    const QPixmap sharp = image.pictureFor(2.0);
    QCOMPARE(sharp.size(), QSize(20, 16));
    QCOMPARE(sharp.devicePixelRatio(), 2.0);
    QCOMPARE(sharp.deviceIndependentSize(), QSizeF(10, 8));
    QCOMPARE(sharp.toImage().pixel(0, 0), qRgb(0, 0, 255));

    // without a double-size file every screen gets the plain picture
    QVERIFY(image.setPicture(single));
    QCOMPARE(image.pictureFor(2.0).size(), QSize(10, 8));
    QCOMPARE(image.pictureFor(2.0).toImage().pixel(0, 0), qRgb(0, 255, 0));

    // a file whose name does not tell its format is read for what it holds
    QImage png(QSize(6, 4), QImage::Format_RGB32);
    png.fill(qRgb(255, 255, 0));
    QVERIFY(png.save(dir.filePath("misnamed.jpg"), "PNG"));
    QVERIFY(image.setPicture(dir.filePath("misnamed.jpg")));
    QCOMPARE(image.pictureFor(1.0).toImage().pixel(0, 0), qRgb(255, 255, 0));
    QCOMPARE(image.sizeHint(), QSize(6, 4));

    // a missing picture shows nothing
    QVERIFY(!image.setPicture(dir.filePath("missing.png")));
    QVERIFY(image.pictureFor(1.0).isNull());
    QVERIFY(image.pictureFor(2.0).isNull());
}

void DrawingTest::pictureCentred_data()
{
    QTest::addColumn<bool>("centred");
    QTest::addColumn<QPoint>("red");
    QTest::addColumn<QPoint>("notRed");

    QTest::newRow("centred") << true << QPoint(15, 15) << QPoint(2, 2);
    QTest::newRow("top left") << false << QPoint(2, 2) << QPoint(15, 15);
}

void DrawingTest::pictureCentred()
{
    QFETCH(bool, centred);
    QFETCH(QPoint, red);
    QFETCH(QPoint, notRed);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Ground ground;
    auto *image = new TImage(&ground.window);
    image->setGeometry(10, 10, 30, 30);
    QVERIFY(image->setPicture(WritePicture(dir.filePath("tile.png"), QSize(10, 10), qRgb(255, 0, 0))));
    image->setCenter(centred);
    const QImage drawn = ground.grab(image);
    QCOMPARE(drawn.pixel(red), qRgb(255, 0, 0));
    QCOMPARE(drawn.pixel(notRed), kGround);
}

QTEST_MAIN(DrawingTest)
#include "drawing_test.moc"
