// The link label: which presses open the link, which targets it opens, how the link looks.

#include "widgettest.h"
#include "widgets/THTMLabel.h"

namespace {

// A label with one link between plain words, its opener recording instead of browsing.
struct Form {
    // The window is declared first so the label can be created with it as parent.
    QWidget window;
    THTMLabel *label = new THTMLabel(&window);
    QStringList opened;

    explicit Form(const QString &target = QStringLiteral("https://tallimo.example/"))
    {
        // The opener is set on the class, not on this label. The destructor resets it to empty so
        // that no later open appends to a destroyed Form's list.
        THTMLabel::setLinkOpener([this](const QString &url) { opened.append(url); });
        // The target goes into href verbatim, so rows can test targets of any shape.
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
    // Scans the middle of the first line from the left for the first x whose hit result matches. A
    // link point is moved 3 pixels inward to sit inside the link. Plain text is usually found at x
    // 0, which gives 1. {-1, -1} means no such point, which everyButtonOpens checks for.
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
    void textRead_data();
    void textRead();
    void linkTargets_data();
    void linkTargets();
    void lineBreaks();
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

    // The link opens on the press itself; the release must add nothing.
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
    // The event goes to the window, so the point is mapped from label coordinates into window
    // coordinates.
    const QPoint inWindow = form.label->mapTo(&form.window, form.onLink());
    // Two opens are expected, one for the first press and one for the double-click. The releases
    // add none, as everyButtonOpens shows for a single release.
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
    // A host without a scheme does not open.
    QTest::newRow("bare host") << "www.tallimo.example" << false;
    // A prefix ending in a colon but lacking "://" opens nothing, unless it is mailto:.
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
    // The move events carry no buttons, so only hovering changes the cursor shape.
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
    // Pure, far-apart colours let the thresholds below tell link ink, text ink and ground apart
    // despite antialiasing.
    const QColor linkColour(0, 0, 255);
    const QColor textColour(255, 0, 0);
    const QRgb ground = qRgb(0, 200, 0);
    QPalette colours = form.window.palette();
    colours.setColor(QPalette::Window, QColor(ground));
    colours.setColor(QPalette::WindowText, textColour);
    form.window.setPalette(colours);
    // The window paints the ground, so ground colour inside the label shows the label paints no
    // background of its own.
    form.window.setAutoFillBackground(true);
    form.label->setURLColor(linkColour);

    // Grabbing the label's rectangle from the window renders it without showing the window.
    const QImage image = form.window.grab(form.label->geometry()).toImage();
    bool linkInk = false, textInk = false, underline = false;
    QRect linkArea;
    for (int y = 0; y < image.height(); ++y) {
        // The run count starts again on each row and after any pixel not in link colour.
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
    // The bottom-right corner is outside the text, so it must be exactly the ground colour.
    QCOMPARE(image.pixel(image.width() - 1, image.height() - 1), ground);
    // the hit test covers the drawn link
    QVERIFY(!form.label->linkAt(linkArea.center()).isEmpty());
}

void THTMLabelTest::textRead_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("text");

    QTest::newRow("plain words") << "Visit our site" << "Visit our site";
    // Spaces, tabs and line breaks collapse to single spaces, and any at either end are dropped.
    QTest::newRow("blanks collapse") << "  Visit \n\t our   site \r\n" << "Visit our site";
    QTest::newRow("named references") << "Tom &amp; Jerry &lt;3 &gt; &quot;x&quot; &apos;y&apos;"
                                      << "Tom & Jerry <3 > \"x\" 'y'";
    // A no-break space counts as a character, not a blank, so it is kept beside the spaces.
    QTest::newRow("no-break space is no blank") << "a &nbsp; b" << QString::fromUtf8("a \u00A0 b");
    QTest::newRow("numeric references") << "caf&#233; caf&#xE9; caf&#XE9;" << QString::fromUtf8("caf\u00E9 caf\u00E9 caf\u00E9");
    QTest::newRow("reference beyond the BMP") << "&#x1F600;" << QString::fromUtf8("\U0001F600");
    // References to code 0, to a surrogate, or beyond the last code point each become U+FFFD.
    QTest::newRow("references to no character") << "&#0;&#xD800;&#x110000;" << QString::fromUtf8("\uFFFD\uFFFD\uFFFD");
    // Unknown names, a bare "&" and "&#x;" with no digits stay as written.
    QTest::newRow("unknown references stay") << "a &bogus; b & c &#x; &" << "a &bogus; b & c &#x; &";
    QTest::newRow("other tags left out") << "<b>bold</b> and <i>it</i><span class=\"x\">!</span>" << "bold and it!";
    QTest::newRow("declarations left out") << "<!DOCTYPE html><?xml version=\"1.0\"?>text" << "text";
    QTest::newRow("comment left out") << "a<!-- <a href=\"x://y\">no</a> -->b" << "ab";
    // A comment that never closes hides everything after its opening.
    QTest::newRow("unfinished comment hides the rest") << "a<!-- b" << "a";
    QTest::newRow("a < that opens no tag") << "1 < 2 and 3 <> 4 <" << "1 < 2 and 3 <> 4 <";
    // A tag with no closing ">" is shown as text.
    QTest::newRow("unclosed tag is text") << "a <b" << "a <b";
    QTest::newRow("blank kept between link and text") << "Visit <a href=\"https://x/\">x</a> today" << "Visit x today";
    QTest::newRow("empty") << "" << "";
}

void THTMLabelTest::textRead()
{
    QFETCH(QString, html);
    QFETCH(QString, text);
    THTMLabel label;
    label.setHTMLText(html);
    QCOMPARE(label.plainText(), text);
    // htmlText() returns the markup exactly as given, whatever plainText() made of it.
    QCOMPARE(label.htmlText(), html);
}

void THTMLabelTest::linkTargets_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("target");

    QTest::newRow("double quotes") << "<a href=\"https://x.example/\">go there</a>" << "https://x.example/";
    QTest::newRow("single quotes") << "<a href='https://x.example/'>go there</a>" << "https://x.example/";
    // An unquoted target ends at the ">".
    QTest::newRow("no quotes") << "<a href=https://x.example/>go there</a>" << "https://x.example/";
    QTest::newRow("other attributes and case") << "<A TITLE=\"t\" HREF = \"mailto:a@b.example\">go there</A>"
                                               << "mailto:a@b.example";
    // References in the target are decoded like those in the text.
    QTest::newRow("references in the target") << "<a href=\"https://x.example/?a=1&amp;b=2\">go there</a>"
                                              << "https://x.example/?a=1&b=2";
    QTest::newRow("unclosed link runs to the end") << "<a href=\"https://x.example/\">go there" << "https://x.example/";
    QTest::newRow("anchor without a target") << "<a name=\"top\">go there</a>" << "";
    // Only an attribute named exactly href supplies the target.
    QTest::newRow("attribute only ending in href") << "<a data-href=\"https://x.example/\">go there</a>" << "";
}

void THTMLabelTest::linkTargets()
{
    // The whole text is the link (or is no link): its middle answers with the target.
    QFETCH(QString, html);
    QFETCH(QString, target);
    THTMLabel label;
    label.setHTMLText(html);
    // Sizing to the hint lets the label's centre fall on the text.
    label.resize(label.sizeHint());
    QCOMPARE(label.plainText(), QStringLiteral("go there"));
    QCOMPARE(label.linkAt(label.rect().center()), target);
    // A point right of the label answers with no target.
    QCOMPARE(label.linkAt(QPoint(label.width() + 5, label.height() / 2)), QString());
}

void THTMLabelTest::lineBreaks()
{
    // One line per <br>, the link on the second; the size is that of the longer line.
    THTMLabel label;
    label.setHTMLText(QStringLiteral("first line<br><a href=\"https://x.example/\">link</a><BR/>"));
    // Each break, including the closing "<BR/>", becomes one QChar::LineSeparator.
    QCOMPARE(label.plainText(), QStringLiteral("first line") + QChar::LineSeparator + QStringLiteral("link") +
                                    QChar::LineSeparator);
    const QFontMetricsF metrics(label.font());
    // The width is the rounded-up advance of "first line", the longer line.
    QCOMPARE(label.sizeHint().width(), qCeil(metrics.horizontalAdvance(QStringLiteral("first line"))));
    QVERIFY(label.sizeHint().height() >= 2 * qFloor(metrics.height()));
    // 1.5 line heights is the middle of the second line, where the link is; half a line height is
    // on the first line, which has none.
    const int secondLine = qRound(metrics.height() * 1.5);
    QCOMPARE(label.linkAt(QPoint(2, secondLine)), QStringLiteral("https://x.example/"));
    QCOMPARE(label.linkAt(QPoint(2, qRound(metrics.height() / 2))), QString());
}

// Creates the application and runs the private slots; the moc include supplies the Q_OBJECT code
// for this .cpp file.
QTEST_MAIN(THTMLabelTest)
#include "THTMLabel_test.moc"
