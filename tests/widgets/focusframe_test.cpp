// The focus frame every control draws: where it lies and how thick, its colour (the text
// colour, pushed away from the ground until it stands out), and only while the control, or the
// field it hands its focus to, has the focus.

#include "contrast.h"
#include "widgettest.h"
#include "widgets/focusframe.h"

#include <QLineEdit>
#include <QPainter>
#include <QTest>

namespace {

// A control that paints its ground and then its focus frame, handing its focus to a field
// inside it, as the digit count does.
class Framed final : public QWidget
{
public:
    QRect caption;
    QColor text;
    QLineEdit *field = new QLineEdit(this);

    Framed()
    {
        setBackgroundRole(QPalette::Base);
        QPalette colours = palette();
        colours.setColor(QPalette::Base, Qt::white);
        colours.setColor(QPalette::Text, QColor(0, 0x80, 0)); // too faint on white for a frame
        setPalette(colours);
        setFocusPolicy(Qt::StrongFocus);
        setFocusProxy(field);
        field->setGeometry(60, 4, 15, 8); // clear of every frame the test draws
        resize(80, 30);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).fillRect(rect(), palette().color(QPalette::Base));
        PaintFocusFrame(*this, caption, text);
    }
};

// The pixels of `image` in `colour`, as a set of rectangles' union.
QRegion PixelsOf(const QImage &image, const QColor &colour)
{
    QRegion region;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour.rgb())
                region += QRect(x, y, 1, 1);
    return region;
}

// The border pixels of `rect`, `width` thick.
QRegion Border(const QRect &rect, int width)
{
    return QRegion(rect) - QRegion(rect.adjusted(width, width, -width, -width));
}

} // namespace

class FocusFrameTest : public QObject
{
    Q_OBJECT

private slots:
    void colour_data()
    {
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("ground");
        QTest::addColumn<bool>("kept"); // the text colour itself is strong enough
        // light grounds
        QTest::newRow("blue answer on white") << QColor(0, 0, 0xFF) << QColor(Qt::white) << true;
        QTest::newRow("green remainder on white") << QColor(0, 0x80, 0) << QColor(Qt::white) << false;
        QTest::newRow("black on button face") << QColor(Qt::black) << QColor(0xEF, 0xEF, 0xEF) << true;
        QTest::newRow("grey on white") << QColor(0xA0, 0xA0, 0xA0) << QColor(Qt::white) << false;
        // dark grounds
        QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << true;
        QTest::newRow("navy on dark grey") << QColor(0, 0, 0x80) << QColor(0x30, 0x30, 0x30) << false;
        // text the colour of its ground
        QTest::newRow("white on white") << QColor(Qt::white) << QColor(Qt::white) << false;
        // a mid-grey ground, where neither black nor white reaches 7 : 1
        QTest::newRow("grey on mid grey") << QColor(0x70, 0x70, 0x70) << QColor(0x80, 0x80, 0x80) << false;
    }
    void colour()
    {
        QFETCH(QColor, text);
        QFETCH(QColor, ground);
        QFETCH(bool, kept);
        const QColor frame = FocusFrameColour(text, ground);
        const double reachable = std::max(Contrast(Qt::black, ground), Contrast(Qt::white, ground));
        QVERIFY2(Contrast(frame, ground) >= std::min(7.0, reachable) - 1e-6, qPrintable(frame.name()));
        QCOMPARE(frame == text, kept);
        // Against the mid-grey outline a style draws around an unfocused field.
        if (Luminance(ground) > 0.3)
            QVERIFY(Contrast(frame, QColor(0xAB, 0xAB, 0xAB)) >= 3.0);
    }

    // Drawn on the control's border, or around a caption, in the frame colour of the control's
    // text (or the caption's own colour) on its ground, while the focus is in it.
    void placeAndColour_data()
    {
        QTest::addColumn<QRect>("caption");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QRegion>("frame");
        QTest::newRow("on the border") << QRect() << QColor() << Border(QRect(0, 0, 80, 30), 2);
        QTest::newRow("around a caption") << QRect(5, 4, 40, 20) << QColor() << Border(QRect(5, 4, 40, 20), 1);
        QTest::newRow("a caption cut to the control") << QRect(60, 20, 40, 20) << QColor()
                                                     << Border(QRect(60, 20, 20, 10), 1);
        QTest::newRow("a caption of its own colour") << QRect(5, 4, 40, 20) << QColor(0, 0, 0xFF)
                                                    << Border(QRect(5, 4, 40, 20), 1);
    }
    void placeAndColour()
    {
        QFETCH(QRect, caption);
        QFETCH(QColor, text);
        QFETCH(QRegion, frame);
        Framed control;
        control.caption = caption;
        control.text = text;
        QVERIFY(ShowActive(control));
        const QColor colour = FocusFrameColour(text.isValid() ? text : QColor(0, 0x80, 0), Qt::white);
        QVERIFY(Contrast(colour, Qt::white) >= 7.0);

        control.field->clearFocus();
        QVERIFY(PixelsOf(control.grab().toImage(), colour).isEmpty());
        control.setFocus(); // the field takes it
        QVERIFY(control.field->hasFocus());
        QImage focused = control.grab().toImage();
        // the field inside, which paints itself, is left out
        QPainter(&focused).fillRect(control.field->geometry(), Qt::white);
        const QRegion drawn = PixelsOf(focused, colour);
        QVERIFY2(drawn.xored(frame).isEmpty(), qPrintable(QStringLiteral("%1 pixels, %2 out of place")
                                                              .arg(drawn.rectCount()).arg(drawn.xored(frame).rectCount())));
    }
};

QTEST_MAIN(FocusFrameTest)
#include "focusframe_test.moc"
