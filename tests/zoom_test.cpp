// The window zoomed: the steps and their keys from both pages and from "Show how"; at 100 % the
// pages pixel for pixel as stored; at 150, 200 and 300 % every control as much larger, inside the
// window and clear of the controls it is clear of at 100 %, the focus frame around the focused
// control, the marks and rules sharp, the same judging and what a screen reader gets at the new
// extents, on screens of every scale CTest runs it at (QT_SCALE_FACTOR 1, 1.5, 2); a step the screen
// has no room for refused with a note; maximised, the largest step that fits, and the zoom before
// once restored; "Show how" following the main window.

#include <QAccessible>
#include <QFontInfo>
#include <QLabel>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include <QSet>

#include <algorithm>
#include <map>

#include "frmShowHow.h"
#include "screensize.h"
#include "widgets/focusframe.h"
#include "widgets/zoom.h"
#include "windowtest.h"

namespace {

constexpr QSize ClientSize{592, 457};

// Every visible control of the page on display, named or not, in the window's coordinates.
std::map<QWidget *, QRect> Places(QWidget *window)
{
    std::map<QWidget *, QRect> places;
    for (QWidget *control : window->findChildren<QWidget *>())
        if (control->window() == window && control->isVisibleTo(window) && !control->size().isEmpty())
            places[control] = QRect(control->mapTo(window, QPoint(0, 0)), control->size());
    return places;
}

QString Named(const QWidget *widget)
{
    QString path;
    for (; widget && !widget->isWindow(); widget = widget->parentWidget())
        path.prepend(QLatin1Char('/') + (widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                                         : widget->objectName()));
    return path;
}

// A stored picture of a page, written anew when TALLIMO_WRITE_PICTURES names a folder.
QImage Stored(const QString &name)
{
    return QImage(QStringLiteral(TALLIMO_TEST_DATA "/%1.png").arg(name)).convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TZoomTest : public TWindowFixture {
    Q_OBJECT

private slots:
    void init()
    {
        SetScreenSize(QSize(2560, 1600)); // room for 300 %
        Open();
    }
    void cleanup() { Close(); }

    void steps_data();
    void steps();
    void hundredPercentAsStored_data();
    void hundredPercentAsStored();
    void controlsScaleAlike_data();
    void controlsScaleAlike();
    void focusFrame_data();
    void focusFrame();
    void sharpLines_data();
    void sharpLines();
    void keys();
    void judgingUnchanged();
    void screenReaderExtents();
    void stepTooLargeRefused();
    void maximisedFillsTheScreen();
    void showHowFollows();
};

void TZoomTest::steps_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("nearest");
    QTest::addColumn<int>("larger");  // 0: none
    QTest::addColumn<int>("smaller"); // 0: none
    QTest::newRow("100") << 100 << 100 << 125 << 0;
    QTest::newRow("300") << 300 << 300 << 0 << 250;
    QTest::newRow("between 150 and 175") << 160 << 150 << 175 << 150;
    QTest::newRow("halfway takes the smaller") << 225 << 200 << 250 << 200;
    QTest::newRow("below the steps") << 10 << 100 << 100 << 0;
    QTest::newRow("above the steps") << 1000 << 300 << 0 << 300;
    QTest::newRow("negative") << -50 << 100 << 100 << 0;
}

void TZoomTest::steps()
{
    QFETCH(int, percent);
    QFETCH(int, nearest);
    QFETCH(int, larger);
    QFETCH(int, smaller);
    QCOMPARE(NearestZoomStep(percent), nearest);
    QCOMPARE(NextZoomStep(percent, 1).value_or(0), larger);
    QCOMPARE(NextZoomStep(percent, -1).value_or(0), smaller);
}

// Both pages at 100 %, as they were drawn before the window could zoom; also after a zoom and back.
void TZoomTest::hundredPercentAsStored_data()
{
    QTest::addColumn<bool>("zoomedBefore");
    QTest::newRow("as opened") << false;
    QTest::newRow("after 300 % and back") << true;
}

void TZoomTest::hundredPercentAsStored()
{
    QFETCH(bool, zoomedBefore);
    if (form->devicePixelRatioF() != 1.0)
        QSKIP("the pictures are stored at the screen's own scale");
    if (zoomedBefore) {
        Click(QStringLiteral("SpeedButton2"));
        form->SetZoom(300);
        form->SetZoom(100);
        Open(); // the same seed, the same sheet, in a window zoomed once and back
        form->SetZoom(300);
        QCoreApplication::processEvents();
        form->SetZoom(100);
    }
    const auto page = [this](const QString &name) {
        QCoreApplication::processEvents();
        const QImage drawn = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (const QByteArray folder = qgetenv("TALLIMO_WRITE_PICTURES"); !folder.isEmpty())
            drawn.save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + name + QStringLiteral(".png"));
        const QImage stored = Stored(name);
        QCOMPARE(drawn.size(), stored.size());
        int differ = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                differ += drawn.pixel(x, y) != stored.pixel(x, y);
        QVERIFY2(differ == 0, qPrintable(QStringLiteral("%1: %2 pixels differ").arg(name).arg(differ)));
    };
    page(QStringLiteral("window-welcome"));
    Click(QStringLiteral("SpeedButton4")); // division: the remainder fields show too
    Type(QStringLiteral("3"));
    page(QStringLiteral("window-workspace"));
}

void TZoomTest::controlsScaleAlike_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<bool>("workspace");
    for (const int zoom : {150, 200, 300}) {
        QTest::addRow("welcome %d %%", zoom) << zoom << false;
        QTest::addRow("workspace %d %%", zoom) << zoom << true;
    }
}

// Every control stands where its 100 % place times the zoom is, to a pixel, inside the window,
// and clear of every control it is clear of at 100 %.
void TZoomTest::controlsScaleAlike()
{
    QFETCH(int, zoom);
    QFETCH(bool, workspace);
    if (workspace)
        Click(QStringLiteral("SpeedButton4"));
    QCoreApplication::processEvents();
    const std::map<QWidget *, QRect> before = Places(form);
    form->SetZoom(zoom);
    QCoreApplication::processEvents();
    QCOMPARE(form->size(), Zoomed(ClientSize, zoom / 100.0));
    const std::map<QWidget *, QRect> after = Places(form);
    QCOMPARE(after.size(), before.size());
    const qreal factor = zoom / 100.0;
    for (const auto &[control, place] : after) {
        QVERIFY2(form->rect().contains(place), qPrintable(Named(control) + QStringLiteral(" leaves the window")));
        const QRect expected = Zoomed(before.at(control), factor);
        // Within a pixel or two of rounding for each 100 % pixel: a layout (the type choice's)
        // rounds its own way.
        const int slack = qCeil(factor) + 1;
        const QRect tolerance = expected.adjusted(-slack, -slack, slack, slack);
        // A label sized to its text is as much larger as its font, to within a few pixels.
        const bool sizedToText = qobject_cast<QLabel *>(control) && BaseGeometry(*control).size().isEmpty()
                                 && !BaseGeometry(*control).isNull();
        if (sizedToText)
            QVERIFY2(qAbs(place.x() - expected.x()) <= 1 && qAbs(place.y() - expected.y()) <= 1,
                     qPrintable(Named(control)));
        else
            QVERIFY2(tolerance.contains(place)
                         && (expected.width() <= 2 * slack || expected.height() <= 2 * slack
                             || place.contains(expected.adjusted(slack, slack, -slack, -slack))),
                     qPrintable(QStringLiteral("%1 at %2,%3 %4x%5, not %6,%7 %8x%9")
                                    .arg(Named(control))
                                    .arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height())
                                    .arg(expected.x()).arg(expected.y()).arg(expected.width()).arg(expected.height())));
    }
    for (const auto &[a, placeA] : after)
        for (const auto &[b, placeB] : after)
            if (a < b && a->parentWidget() == b->parentWidget() && !before.at(a).intersects(before.at(b)))
                // (a label sized to its text may reach a pixel further, as its text rounds)
                QVERIFY2(!placeA.adjusted(1, 1, -1, -1).intersects(placeB.adjusted(1, 1, -1, -1)),
                         qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 covers %6 at %7,%8 %9x%10")
                                        .arg(Named(a)).arg(placeA.x()).arg(placeA.y()).arg(placeA.width()).arg(placeA.height())
                                        .arg(Named(b)).arg(placeB.x()).arg(placeB.y()).arg(placeB.width()).arg(placeB.height())));
}

void TZoomTest::focusFrame_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QString>("control");
    for (const int zoom : {150, 200, 300})
        for (const char *control : {"AddA3", "DivRC", "AddB1"})
            QTest::addRow("%s at %d %%", control, zoom) << zoom << QString::fromLatin1(control);
}

// The focused field wears its frame on its border, as thick as the zoom makes two pixels, all round.
void TZoomTest::focusFrame()
{
    QFETCH(int, zoom);
    QFETCH(QString, control);
    Click(QStringLiteral("SpeedButton4"));
    form->SetZoom(zoom);
    QWidget *field = Find(control);
    field->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QVERIFY(field->hasFocus());
    const QImage drawn = field->grab().toImage();
    const QColor colour = FocusFrameColour(field->palette().color(field->foregroundRole()),
                                           field->palette().color(field->backgroundRole()));
    // In device pixels: two at 100 % times the zoom and the screen's scale, rounded.
    const int thickness = std::max(1, qRound(2 * zoom / 100.0 * drawn.devicePixelRatio()));
    const QPoint middle(drawn.width() / 2, drawn.height() / 2);
    for (int i = 0; i < thickness; ++i) {
        for (const QPoint at : {QPoint(middle.x(), i), QPoint(middle.x(), drawn.height() - 1 - i),
                                QPoint(i, middle.y()), QPoint(drawn.width() - 1 - i, middle.y())})
            QVERIFY2(drawn.pixelColor(at).rgb() == colour.rgb(),
                     qPrintable(QStringLiteral("%1 at %2,%3, not %4")
                                    .arg(drawn.pixelColor(at).name()).arg(at.x()).arg(at.y()).arg(colour.name())));
    }
    // Inside the frame, the field's ground.
    QVERIFY(drawn.pixelColor(thickness + 1, middle.y()).rgb() != colour.rgb());
}

void TZoomTest::sharpLines_data()
{
    QTest::addColumn<int>("zoom");
    for (const int zoom : {125, 150, 175, 250, 300})
        QTest::addRow("%d %%", zoom) << zoom;
}

// A judged block's mark and the rule above the answer are drawn in whole device pixels at every
// zoom: black outline and rule, the verdict's colour inside, nothing blended between.
void TZoomTest::sharpLines()
{
    QFETCH(int, zoom);
    Click(QStringLiteral("SpeedButton2"));
    Type(QStringLiteral("99"));
    Key(Qt::Key_Tab); // a wrong answer: the mark is red
    form->SetZoom(zoom);
    QCoreApplication::processEvents();
    const auto colours = [](QWidget *control) {
        QSet<QRgb> seen;
        const QImage drawn = control->grab().toImage();
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                seen.insert(drawn.pixel(x, y) & RGB_MASK);
        return seen;
    };
    QCOMPARE(colours(Find(QStringLiteral("shpA"))), (QSet<QRgb>{0x000000, 0xFF0000}));
    QCOMPARE(colours(Find(QStringLiteral("Shape3"))), QSet<QRgb>{0x000000});
    // The outline as thick as the zoom makes one pixel, on the screen's pixels.
    const QImage bar = Find(QStringLiteral("shpA"))->grab().toImage();
    const int outline = std::max(1, qRound(zoom / 100.0 * bar.devicePixelRatio()));
    const int middle = bar.width() / 2;
    for (int y = 0; y < bar.height(); ++y)
        QCOMPARE(bar.pixel(middle, y) & RGB_MASK, y < outline || y >= bar.height() - outline ? 0x000000u : 0xFF0000u);
}

// Ctrl+Plus (or Ctrl+=), Ctrl+Minus and Ctrl+0 from either page and from "Show how"; the window's
// size follows; past the ends nothing changes.
void TZoomTest::keys()
{
    const auto press = [](QWidget *to, Qt::Key key) { QTest::keyClick(to, key, Qt::ControlModifier); };
    QWidget *tabs = Find<QTabWidget>(QStringLiteral("PageControl1"))->tabBar();
    press(tabs, Qt::Key_Plus);
    QCOMPARE(form->Zoom(), 125);
    press(tabs, Qt::Key_Equal);
    QCOMPARE(form->Zoom(), 150);
    QCOMPARE(form->size(), Zoomed(ClientSize, 1.5));
    press(tabs, Qt::Key_Minus);
    QCOMPARE(form->Zoom(), 125);
    Click(QStringLiteral("SpeedButton2"));
    QWidget *answer = Find(QStringLiteral("AddA3"));
    QVERIFY(answer->hasFocus());
    for (int i = 0; i < 10; ++i)
        press(answer, Qt::Key_Plus);
    QCOMPARE(form->Zoom(), 300);
    press(answer, Qt::Key_0);
    QCOMPARE(form->Zoom(), 100);
    QCOMPARE(form->size(), ClientSize);
    press(answer, Qt::Key_Minus);
    QCOMPARE(form->Zoom(), 100);
    QVERIFY(answer->hasFocus()); // a zoom key moves no focus, so it judges nothing
    // From "Show how": the main window zooms, and "Show how" with it.
    Key(Qt::Key_F1);
    TShowHow *showHow = form->ShowHowWindow();
    QVERIFY(showHow && showHow->isVisible());
    QWidget *paper = showHow->findChild<QWidget *>(QStringLiteral("Working"));
    QWidget *sentence = showHow->findChild<QWidget *>(QStringLiteral("StepText"));
    const QSize paperSize = paper->size();
    const qreal textSize = QFontInfo(sentence->font()).pixelSize();
    press(QApplication::focusWidget(), Qt::Key_Plus);
    press(QApplication::focusWidget(), Qt::Key_Plus);
    QCOMPARE(form->Zoom(), 150);
    QCOMPARE(paper->size(), Zoomed(paperSize, 1.5));
    QVERIFY(qAbs(QFontInfo(sentence->font()).pixelSize() - textSize * 1.5) <= 1);
}

// Zoomed, Tab goes the same way and a block is judged as at 100 %.
void TZoomTest::judgingUnchanged()
{
    form->SetZoom(200);
    Click(QStringLiteral("SpeedButton2"));
    const int sum = Value(QStringLiteral("addA1")) + Value(QStringLiteral("AddA2"));
    Type(QString::number(sum));
    Key(Qt::Key_Tab);
    QCOMPARE(FocusName(), QStringLiteral("AddB3"));
    QVERIFY(Find<QLabel>(QStringLiteral("lblAddRes"))->text().endsWith(QString::number(sum)));
    QVERIFY(form->findChild<QWidget *>(QStringLiteral("StatusBar1"))
                ->findChild<QLabel *>(QStringLiteral("panel0"))->text().contains(QStringLiteral("1")));
}

// A screen reader finds the same controls, each at its zoomed place on the screen.
void TZoomTest::screenReaderExtents()
{
    Click(QStringLiteral("SpeedButton2"));
    QWidget *answer = Find(QStringLiteral("AddC3"));
    QAccessibleInterface *field = QAccessible::queryAccessibleInterface(answer);
    QVERIFY(field);
    const QString name = field->text(QAccessible::Name);
    const QRect before = field->rect();
    const QPoint origin = form->mapToGlobal(QPoint(0, 0));
    form->SetZoom(200);
    QCoreApplication::processEvents();
    const QRect after = field->rect();
    QCOMPARE(field->text(QAccessible::Name), name);
    const QPoint zoomedOrigin = form->mapToGlobal(QPoint(0, 0));
    QCOMPARE(after.size(), before.size() * 2);
    QCOMPARE(after.topLeft() - zoomedOrigin, (before.topLeft() - origin) * 2);
}

// On a 1366 x 768 screen 150 % fits and 175 % does not: the step is refused with a note where the
// hint stands, and the window keeps its zoom and its size.
void TZoomTest::stepTooLargeRefused()
{
    SetScreenSize(QSize(1366, 768));
    Open();
    form->SetZoom(125);
    QWidget *tabs = Find<QTabWidget>(QStringLiteral("PageControl1"))->tabBar();
    QTest::keyClick(tabs, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(form->Zoom(), 150);
    const QSize size = form->size();
    QTest::keyClick(tabs, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(form->Zoom(), 150);
    QCOMPARE(form->size(), size);
    auto *hint = form->findChild<QWidget *>(QStringLiteral("StatusBar1"))->findChild<QLabel *>(QStringLiteral("panel1"));
    QCOMPARE(hint->text(), QStringLiteral("175% does not fit on this screen"));
    QVERIFY(form->screen()->availableGeometry().contains(form->frameGeometry()));
    // The hint comes back.
    QTRY_COMPARE_WITH_TIMEOUT(hint->text(), QStringLiteral("Use 'Tab' to move to next answer block"), 8000);
}

// Maximised or full screen, the sheet takes the largest step that fits, centred; given back, the
// zoom before.
void TZoomTest::maximisedFillsTheScreen()
{
    SetScreenSize(QSize(1366, 768));
    Open();
    form->SetZoom(125);
    form->showMaximized();
    QTRY_VERIFY(form->isMaximized());
    QTRY_COMPARE(form->Zoom(), 150); // 888 x 686 fits 1366 x 768, 175 % does not
    QWidget *pages = Find(QStringLiteral("PageControl1"));
    const QRect sheet(pages->mapTo(form, QPoint(0, 0)), Zoomed(ClientSize, 1.5));
    QVERIFY2(qAbs(sheet.center().x() - form->rect().center().x()) <= 1,
             qPrintable(QStringLiteral("sheet at %1,%2 in %3x%4").arg(sheet.x()).arg(sheet.y()).arg(form->width()).arg(form->height())));
    QVERIFY(qAbs(sheet.center().y() - form->rect().center().y()) <= 1);
    form->showNormal();
    QTRY_COMPARE(form->Zoom(), 125);
    QTRY_COMPARE(form->size(), Zoomed(ClientSize, 1.25));
    // F11 fills the screen the same way, and F11 again gives the window back.
    QWidget *tabs = Find<QTabWidget>(QStringLiteral("PageControl1"))->tabBar();
    QTest::keyClick(tabs, Qt::Key_F11);
    QTRY_VERIFY(form->isFullScreen());
    QTRY_COMPARE(form->Zoom(), 150);
    QTest::keyClick(tabs, Qt::Key_F11);
    QTRY_VERIFY(!form->isFullScreen());
    QTRY_COMPARE(form->Zoom(), 125);
}

// Open on a judged block, "Show how" follows the main window when it moves and when it zooms, and
// never covers the block it explains.
void TZoomTest::showHowFollows()
{
    Click(QStringLiteral("SpeedButton2"));
    Type(QStringLiteral("99"));
    Key(Qt::Key_Tab);
    Key(Qt::Key_F1);
    TShowHow *showHow = form->ShowHowWindow();
    QVERIFY(showHow && showHow->isVisible());
    const auto block = [this] {
        QRect area;
        for (const char *name : {"addA1", "AddA2", "AddA3", "shpA"}) {
            QWidget *control = Find(QString::fromLatin1(name));
            area |= QRect(control->mapToGlobal(QPoint(0, 0)), control->size());
        }
        return area;
    };
    const QPoint offset = showHow->frameGeometry().topLeft() - form->frameGeometry().topLeft();
    form->move(form->pos() + QPoint(60, 40));
    QTRY_COMPARE(showHow->frameGeometry().topLeft() - form->frameGeometry().topLeft(), offset);
    form->SetZoom(200);
    QTRY_VERIFY(!showHow->frameGeometry().intersects(block()));
}

QTEST_MAIN(TZoomTest)
#include "zoom_test.moc"
