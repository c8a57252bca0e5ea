// The flat picture button and the glyph button.

#include "widgettest.h"
#include "widgets/TBitBtn.h"
#include "widgets/TMaskEditEx.h"
#include "widgets/TSpeedButton.h"

#include <QEnterEvent>
#include <QIcon>
#include <QPainter>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace {

// A field and the two buttons on a plain ground of one colour.
struct Form {
    QWidget window;
    TMaskEditEx *field = new TMaskEditEx(&window);
    TSpeedButton *flat = new TSpeedButton(&window);
    TBitBtn *again = new TBitBtn(&window);
    SignalLog log;

    // The window ground is a single known colour, so the flat button's pixels can be checked for
    // what it leaves undrawn.
    static constexpr QRgb kGround = qRgb(0, 160, 0);

    Form()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(field);
        layout->addWidget(flat);
        layout->addWidget(again);
        field->setObjectName(QStringLiteral("field"));
        again->setObjectName(QStringLiteral("again"));
        again->setText(QStringLiteral("AGAIN"));
        // A fixed size keeps the layout from stretching the flat button, so its grabbed area stays
        // the same.
        flat->setFixedSize(89, 73);
        QPalette ground = window.palette();
        ground.setColor(QPalette::Window, QColor(kGround));
        window.setPalette(ground);
        // Without autoFillBackground, the Window colour in the palette would not be painted, and
        // the ground colour would not be known.
        window.setAutoFillBackground(true);
        // Each emission appends its name to the log, so the log keeps the order in which the
        // signals fired.
        QObject::connect(field, &TMaskEditEx::exited, log.recorder("exit"));
        QObject::connect(flat, &QAbstractButton::clicked, log.recorder("flat"));
        QObject::connect(again, &QAbstractButton::clicked, log.recorder("again"));
    }

    // The flat button as drawn over the ground.
    QImage flatOnGround() { return window.grab(flat->geometry()).toImage(); }
};

// A glyph of 16 x 16 pixels times `scale` on `ground`: a square of `mark` in the middle and,
// top left, one pixel of a colour a single step away from the ground.
QImage Glyph(QRgb ground, int scale = 1, QRgb mark = qRgb(0, 0, 255))
{
    // Format_RGB32 has no alpha channel, so every pixel of the glyph is opaque; any see-through
    // pixel must come from TBitBtn.
    QImage glyph(16 * scale, 16 * scale, QImage::Format_RGB32);
    glyph.fill(ground);
    QPainter painter(&glyph);
    // The mark covers pixels 6 to 9 at scale 1 and 12 to 19 at scale 2, so (7,7) and (14,14) fall
    // inside it.
    painter.fillRect(QRect(6 * scale, 6 * scale, 4 * scale, 4 * scale), QColor(mark));
    painter.end();
    // XOR with 1 changes only the lowest blue bit and leaves alpha alone: magenta becomes 0xFF00FE
    // and white becomes 0xFFFFFE. The bottom-left pixel keeps the exact ground colour.
    glyph.setPixel(0, 0, ground ^ 0x000001);
    return glyph;
}

} // namespace

class ButtonsTest : public QObject
{
    Q_OBJECT

private slots:
    void flatButtonMouse_data();
    void flatButtonMouse();
    void flatButtonNeverTakesTheFocus();
    void flatButtonEdges();
    void glyphTransparency_data();
    void glyphTransparency();
    void glyphForDoubleScale();
    void glyphFromFile_data();
    void glyphFromFile();
    void glyphButtonFocusesFirst();
    void glyphButtonKeys_data();
    void glyphButtonKeys();
};

void ButtonsTest::flatButtonMouse_data()
{
    // Only a left press that is released inside the button counts as a click.
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("releaseInside");
    QTest::addColumn<int>("clicks");

    QTest::newRow("left, released inside") << Qt::LeftButton << true << 1;
    QTest::newRow("left, released outside") << Qt::LeftButton << false << 0;
    QTest::newRow("right") << Qt::RightButton << true << 0;
    QTest::newRow("middle") << Qt::MiddleButton << true << 0;
}

void ButtonsTest::flatButtonMouse()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, releaseInside);
    QFETCH(int, clicks);

    Form form;
    QVERIFY(ShowActive(form.window));
    const QPoint inside = form.flat->rect().center();
    QTest::mousePress(form.flat, button, {}, inside);
    // The press alone must not emit clicked.
    QCOMPARE(form.log.entries.size(), 0); // nothing on the press itself
    const QPoint release = releaseInside ? inside : QPoint(-20, -20);
    // A move to the release point, with the mouse button still held, comes before the release so
    // that the button sees where the pointer is while pressed.
    QMouseEvent move(QEvent::MouseMove, release, form.flat->mapToGlobal(release), Qt::NoButton, button, {});
    QApplication::sendEvent(form.flat, &move);
    QTest::mouseRelease(form.flat, button, {}, release);
    // The log is counted for "flat" entries rather than compared as a whole.
    QCOMPARE(form.log.entries.count("flat"), clicks);
}

void ButtonsTest::flatButtonNeverTakesTheFocus()
{
    // A click on a picture does not judge the focused field.
    Form form;
    QVERIFY(ShowActive(form.window));
    form.field->setFocus();
    QTest::mouseClick(form.flat, Qt::LeftButton, {}, form.flat->rect().center());
    // The log holds only "flat" with no "exit", because the field keeps the focus through the
    // click.
    QCOMPARE(form.log.entries, QStringList{"flat"});
    QCOMPARE(FocusName(), QStringLiteral("field"));

    // nor does Tab ever stop on it
    Send({Key(Qt::Key_Tab)});
    // Tab from the field skips the flat button and goes straight to the glyph button.
    QCOMPARE(FocusName(), QStringLiteral("again"));
}

void ButtonsTest::flatButtonEdges()
{
    Form form;
    QVERIFY(ShowActive(form.window));
    // The edge colours expected below come from the flat button's own palette.
    const QPalette &colours = form.flat->palette();
    const QRgb light = colours.color(QPalette::Light).rgb();
    const QRgb dark = colours.color(QPalette::Dark).rgb();
    const QRect r = form.flat->rect();
    struct Edges {
        QRgb topLeft, bottomRight, middle;
    };
    // Despite the names, both edge samples are taken at the vertical middle, on the left and right
    // columns, with the third at the centre.
    const auto edges = [&] {
        const QImage image = form.flatOnGround();
        return Edges{image.pixel(r.left(), r.center().y()), image.pixel(r.right(), r.center().y()),
                     image.pixel(r.center())};
    };

    // idle: the picture below shows everywhere
    Edges idle = edges();
    // When idle, the flat button paints nothing over the ground.
    QCOMPARE(idle.topLeft, Form::kGround);
    QCOMPARE(idle.bottomRight, Form::kGround);
    QCOMPARE(idle.middle, Form::kGround);
    // pointer over it: raised
    QEnterEvent enter(r.center(), r.center(), form.flat->mapToGlobal(r.center()));
    QApplication::sendEvent(form.flat, &enter);
    Edges hovered = edges();
    // Hovered: light on the left and dark on the right, which draws it raised.
    QCOMPARE(hovered.topLeft, light);
    QCOMPARE(hovered.bottomRight, dark);
    QCOMPARE(hovered.middle, Form::kGround);
    // pressed: sunken
    QTest::mousePress(form.flat, Qt::LeftButton, {}, r.center());
    Edges pressed = edges();
    // Pressed: the colours swap, which draws it sunken, and the middle still shows the ground.
    QCOMPARE(pressed.topLeft, dark);
    QCOMPARE(pressed.bottomRight, light);
    QCOMPARE(pressed.middle, Form::kGround);
    // The release comes before the leave event, so the button ends in its idle state.
    QTest::mouseRelease(form.flat, Qt::LeftButton, {}, r.center());
    // pointer gone: nothing again
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(form.flat, &leave);
    QCOMPARE(edges().topLeft, Form::kGround);
}

void ButtonsTest::glyphTransparency_data()
{
    QTest::addColumn<QRgb>("ground");

    // Two key colours are used, so the transparency does not depend on any one colour.
    QTest::newRow("magenta ground") << qRgb(255, 0, 255);
    QTest::newRow("white ground") << qRgb(255, 255, 255);
}

void ButtonsTest::glyphTransparency()
{
    // Every pixel of the bottom-left pixel's colour is see-through; every other stays opaque,
    // even one a single step away from that colour.
    QFETCH(QRgb, ground);
    const QImage glyph = TBitBtn::TransparentGlyph(Glyph(ground));
    // Three ground-coloured pixels, two corners and one inside the glyph, become fully
    // transparent.
    QCOMPARE(qAlpha(glyph.pixel(0, 15)), 0);
    QCOMPARE(qAlpha(glyph.pixel(15, 0)), 0);
    QCOMPARE(qAlpha(glyph.pixel(3, 12)), 0);
    QCOMPARE(glyph.pixel(7, 7), qRgb(0, 0, 255));
    // The pixel one blue step away survives unchanged, so only an exact colour match is made
    // transparent.
    QCOMPARE(glyph.pixel(0, 0), ground ^ 0x000001);

    TBitBtn button;
    button.setGlyph(Glyph(ground));
    // setGlyph applies the same transparency to the icon it shows.
    const QImage shown = button.icon().pixmap(QSize(16, 16), 1.0).toImage();
    QCOMPARE(qAlpha(shown.pixel(0, 15)), 0);
    QCOMPARE(shown.pixel(7, 7), qRgb(0, 0, 255));
}

void ButtonsTest::glyphForDoubleScale()
{
    TBitBtn button;
    const QRgb magenta = qRgb(255, 0, 255);
    const QRgb red = qRgb(255, 0, 0);
    button.setGlyph(Glyph(magenta), Glyph(magenta, 2, red));
    // The icon size follows the plain glyph, 16 x 16, even with a double-size image supplied.
    QCOMPARE(button.iconSize(), QSize(16, 16));

    const QPixmap plain = button.icon().pixmap(QSize(16, 16), 1.0);
    QCOMPARE(plain.size(), QSize(16, 16));
    // At a device pixel ratio of 2.0 the icon returns a 32 x 32 pixmap tagged with ratio 2.
    const QPixmap sharp = button.icon().pixmap(QSize(16, 16), 2.0);
    QCOMPARE(sharp.size(), QSize(32, 32));
    QCOMPARE(sharp.devicePixelRatio(), 2.0);
    const QImage image = sharp.toImage();
    QCOMPARE(qAlpha(image.pixel(0, 31)), 0);
    // The plain glyph scaled up would be blue at (14,14), so red here shows that the double-size
    // image was used.
    QCOMPARE(image.pixel(14, 14), red); // the double-size picture, not the plain one enlarged
}

void ButtonsTest::glyphFromFile_data()
{
    QTest::addColumn<bool>("withDouble");
    QTest::addColumn<QRgb>("sharpMark");

    // With a double-size file the sharp mark is red. Without one it stays the plain glyph's blue.
    QTest::newRow("with a double-size file") << true << qRgb(255, 0, 0);
    QTest::newRow("without one") << false << qRgb(0, 0, 255);
}

void ButtonsTest::glyphFromFile()
{
    // The files are read when the button first shows, and give the glyph setGlyph gives.
    QFETCH(bool, withDouble);
    QFETCH(QRgb, sharpMark);
    // QTemporaryDir removes the directory and its files when it goes out of scope.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QRgb magenta = qRgb(255, 0, 255);
    const QString path = dir.filePath(QStringLiteral("glyph.png"));
    QVERIFY(Glyph(magenta).save(path));
    if (withDouble)
        QVERIFY(Glyph(magenta, 2, qRgb(255, 0, 0)).save(dir.filePath(QStringLiteral("glyph@2x.png"))));

    Form form;
    form.again->setGlyphFile(path);
    // Before the button first shows, the file has not been read yet, so the icon is still null.
    QVERIFY(form.again->icon().isNull());
    QVERIFY(ShowActive(form.window));
    const QImage plain = form.again->icon().pixmap(QSize(16, 16), 1.0).toImage();
    QCOMPARE(qAlpha(plain.pixel(0, 15)), 0);
    QCOMPARE(plain.pixel(7, 7), qRgb(0, 0, 255));
    const QImage sharp = form.again->icon().pixmap(QSize(16, 16), 2.0).toImage();
    // At 32 pixels wide the centre pixel is (15,15), inside the 12 to 19 mark. At 16 wide it is
    // (7,7), inside 6 to 9.
    QCOMPARE(sharp.pixel(sharp.width() / 2 - 1, sharp.height() / 2 - 1), sharpMark);

    // a glyph set while the button shows is read at once
    form.again->setGlyphFile(dir.filePath(QStringLiteral("missing.png")));
    // While the button is shown, a missing file is read at once and leaves an empty icon.
    QVERIFY(form.again->icon().isNull());
}

void ButtonsTest::glyphButtonFocusesFirst()
{
    // Pressing "AGAIN" judges the focused field before the button's own click.
    Form form;
    QVERIFY(ShowActive(form.window));
    form.field->setFocus();
    QTest::mouseClick(form.again, Qt::LeftButton, {}, form.again->rect().center());
    // Clicking "AGAIN" first takes the focus, so the field's exit comes before the button's click.
    QCOMPARE(form.log.entries, (QStringList{"exit", "again"}));
    QCOMPARE(FocusName(), QStringLiteral("again"));
}

void ButtonsTest::glyphButtonKeys_data()
{
    QTest::addColumn<KeyStroke>("key");
    QTest::addColumn<int>("clicks");

    // Space, Return and keypad Enter each click the focused glyph button once, while a letter key
    // does not.
    QTest::newRow("Space") << KeyStroke{Qt::Key_Space, " ", Qt::NoModifier} << 1;
    QTest::newRow("Return") << Key(Qt::Key_Return) << 1;
    QTest::newRow("keypad Enter") << Key(Qt::Key_Enter, Qt::KeypadModifier) << 1;
    QTest::newRow("a letter") << KeyStroke{Qt::Key_A, "a", Qt::NoModifier} << 0;
}

void ButtonsTest::glyphButtonKeys()
{
    QFETCH(KeyStroke, key);
    QFETCH(int, clicks);

    Form form;
    QVERIFY(ShowActive(form.window));
    form.again->setFocus();
    Send({key});
    // Only "again" entries are counted, so other log entries do not affect the result.
    QCOMPARE(form.log.entries.count("again"), clicks);
}

QTEST_MAIN(ButtonsTest)
#include "buttons_test.moc"
