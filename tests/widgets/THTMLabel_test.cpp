// The link label: which presses open the link, which targets it opens, how the link looks.

#include "widgettest.h"
#include "widgets/THTMLabel.h"

namespace {

// A label with one link between plain words, its opener recording instead of browsing.
struct Form {
    QWidget window;
    THTMLabel *label = new THTMLabel(&window);
    QStringList opened;

    explicit Form(const QString &target = QStringLiteral("https://tallimo.example/"))
    {
        THTMLabel::setLinkOpener([this](const QString &url) { opened.append(url); });
        label->setHTMLText(QStringLiteral("Visit <a href=\"%1\">tallimo.example</a> today").arg(target));
        label->setURLColor(Qt::blue);
        label->setGeometry(10, 10, 240, 20);
        window.resize(260, 40);
    }
    ~Form() { THTMLabel::setLinkOpener({}); }

    // A point on the link, and one on the plain text before it, found by the label's own
    // hit test along the middle of the first line.
    QPoint onLink() const { return find(true); }
    QPoint offLink() const { return find(false); }

private:
    QPoint find(bool link) const
    {
        const int y = label->fontMetrics().height() / 2;
        for (int x = 0; x < label->width(); ++x) {
            if (label->linkAt(QPoint(x, y)).isEmpty() != link)
                return {x + (link ? 3 : 1), y};
        }
        return {-1, -1};
    }
};

} // namespace

class THTMLabelTest : public QObject
{
    Q_OBJECT

private slots:
    void everyButtonOpens_data();
    void everyButtonOpens();
    void doubleClickOpensTwice();
    void onlyWebAndMailTargets_data();
    void onlyWebAndMailTargets();
    void pointerOverTheLink();
    void linkColourAndTransparency();
};

void THTMLabelTest::everyButtonOpens_data()
{
    QTest::addColumn<Qt::MouseButton>("button");

    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
}

void THTMLabelTest::everyButtonOpens()
{
    QFETCH(Qt::MouseButton, button);
    Form form;
    QVERIFY(ShowActive(form.window));
    QVERIFY(form.onLink().x() >= 0);

    QTest::mousePress(form.label, button, {}, form.onLink());
    QCOMPARE(form.opened, QStringList{"https://tallimo.example/"});
    QTest::mouseRelease(form.label, button, {}, form.onLink());
    QCOMPARE(form.opened.size(), 1);

    // beside the link nothing opens
    QTest::mouseClick(form.label, button, {}, form.offLink());
    QCOMPARE(form.opened.size(), 1);
}

void THTMLabelTest::doubleClickOpensTwice()
{
    // Through the window, as the platform delivers it: press, release, double-click, release.
    Form form;
    QVERIFY(ShowActive(form.window));
    const QPoint inWindow = form.label->mapTo(&form.window, form.onLink());
    QTest::mouseDClick(form.window.windowHandle(), Qt::LeftButton, {}, inWindow);
    QCOMPARE(form.opened, (QStringList{"https://tallimo.example/", "https://tallimo.example/"}));
}

void THTMLabelTest::onlyWebAndMailTargets_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("opens");

    QTest::newRow("web address") << "https://tallimo.example/" << true;
    QTest::newRow("any scheme with ://") << "ftp://files.example/sheet" << true;
    QTest::newRow("mail") << "mailto:learner@example.org" << true;
    QTest::newRow("bare host") << "www.tallimo.example" << false;
    QTest::newRow("local file name") << "C:readme.txt" << false;
    QTest::newRow("fragment") << "#top" << false;
}

void THTMLabelTest::onlyWebAndMailTargets()
{
    QFETCH(QString, target);
    QFETCH(bool, opens);
    Form form(target);
    QVERIFY(ShowActive(form.window));
    QTest::mouseClick(form.label, Qt::LeftButton, {}, form.onLink());
    QCOMPARE(form.opened, opens ? QStringList{target} : QStringList());
}

void THTMLabelTest::pointerOverTheLink()
{
    Form form;
    QVERIFY(ShowActive(form.window));
    QMouseEvent over(QEvent::MouseMove, form.onLink(), form.label->mapToGlobal(form.onLink()), Qt::NoButton,
                     Qt::NoButton, {});
    QApplication::sendEvent(form.label, &over);
    QCOMPARE(form.label->cursor().shape(), Qt::PointingHandCursor);
    QMouseEvent beside(QEvent::MouseMove, form.offLink(), form.label->mapToGlobal(form.offLink()), Qt::NoButton,
                       Qt::NoButton, {});
    QApplication::sendEvent(form.label, &beside);
    QCOMPARE(form.label->cursor().shape(), Qt::ArrowCursor);
}

void THTMLabelTest::linkColourAndTransparency()
{
    // The link text is drawn in the link colour (and underlined), the other text in the
    // label's text colour, and the ground shows through everywhere else.
    Form form;
    const QColor linkColour(0, 0, 255);
    const QColor textColour(255, 0, 0);
    const QRgb ground = qRgb(0, 200, 0);
    QPalette colours = form.window.palette();
    colours.setColor(QPalette::Window, QColor(ground));
    colours.setColor(QPalette::WindowText, textColour);
    form.window.setPalette(colours);
    form.window.setAutoFillBackground(true);
    form.label->setURLColor(linkColour);

    const QImage image = form.window.grab(form.label->geometry()).toImage();
    bool linkInk = false, textInk = false, underline = false;
    QRect linkArea;
    for (int y = 0; y < image.height(); ++y) {
        int linkRun = 0;
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const bool isLink = c.blue() > 200 && c.red() < 60 && c.green() < 60;
            linkInk |= isLink;
            textInk |= c.red() > 200 && c.green() < 60 && c.blue() < 60;
            linkRun = isLink ? linkRun + 1 : 0;
            underline |= linkRun >= 20; // a long unbroken run of link colour: the underline
            if (isLink)
                linkArea |= QRect(x, y, 1, 1);
        }
    }
    QVERIFY(linkInk);
    QVERIFY(textInk);
    QVERIFY2(underline, "the link is not underlined");
    QCOMPARE(image.pixel(image.width() - 1, image.height() - 1), ground);
    // the hit test covers the drawn link
    QVERIFY(!form.label->linkAt(linkArea.center()).isEmpty());
}

QTEST_MAIN(THTMLabelTest)
#include "THTMLabel_test.moc"
