// The window under a dark desktop colour scheme: it keeps the light palette its fixed font
// colours are drawn on. The dark palette is the application's before any window is built, as
// the platform sets it at start-up, for every control and for some classes on their own.

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include <map>

#include "frmMain.h"

namespace {

// A dark scheme: light text on dark grounds, in every role and group.
QPalette DarkScheme()
{
    QPalette dark(QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::Base, QColor(0x2A, 0x2A, 0x2A));
    dark.setColor(QPalette::AlternateBase, QColor(0x42, 0x42, 0x42));
    dark.setColor(QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
    dark.setColor(QPalette::Link, QColor(0x2A, 0x82, 0xDA));
    dark.setColor(QPalette::ToolTipBase, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::ToolTipText, Qt::white);
    dark.setColor(QPalette::PlaceholderText, QColor(0x80, 0x80, 0x80));
    return dark;
}

// The colour most of an image is painted in: the control's ground.
QColor Ground(const QImage &image)
{
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000];
    QRgb most = 0;
    int seen = -1;
    for (const auto &[colour, count] : counts) {
        if (count > seen) {
            most = colour;
            seen = count;
        }
    }
    return QColor(most);
}

// How fully the text ink is drawn somewhere in the image: the largest share of `ink` in a pixel
// that is a blend of `ground` and `ink` (anti-aliased text), 0 when no pixel is.
double InkCoverage(const QImage &image, const QColor &ground, const QColor &ink)
{
    const int g[] = {ground.red(), ground.green(), ground.blue()};
    const int k[] = {ink.red(), ink.green(), ink.blue()};
    double best = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel(image.pixel(x, y));
            const int p[] = {pixel.red(), pixel.green(), pixel.blue()};
            // The share that fits best over the channels the ink changes most, then every
            // channel within a few steps of that blend.
            int span = 0;
            double share = 0;
            for (int c = 0; c < 3; ++c) {
                if (std::abs(k[c] - g[c]) > span) {
                    span = std::abs(k[c] - g[c]);
                    share = double(p[c] - g[c]) / (k[c] - g[c]);
                }
            }
            bool blend = span > 0 && share > 0;
            for (int c = 0; c < 3 && blend; ++c)
                blend = std::abs(g[c] + share * (k[c] - g[c]) - p[c]) <= 12;
            if (blend)
                best = std::max(best, std::min(share, 1.0));
        }
    }
    return best;
}

// The share of an image drawn in light colours.
double LightShare(const QImage &image)
{
    int light = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            light += QColor(image.pixel(x, y)).lightness() >= 224 ? 1 : 0;
    return double(light) / (image.width() * image.height());
}

// The relative luminance contrast of two colours, 1 to 21.
double Contrast(const QColor &a, const QColor &b)
{
    const auto luminance = [](const QColor &c) {
        const auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kBlack(0x00, 0x00, 0x00);
const QColor kBlue(0x00, 0x00, 0xFF);
const QColor kNavy(0x00, 0x00, 0x80);
const QColor kGreen(0x00, 0x80, 0x00);

} // namespace

class DarkDesktopTest : public QObject {
    Q_OBJECT

    TForm1 *form = nullptr;

    QWidget *Find(const QString &name) const
    {
        form->EnsureWorkspacePage(); // the workspace page is made when first needed
        QWidget *widget = form->findChild<QWidget *>(name);
        if (!widget)
            qFatal("no control named %s", qPrintable(name));
        return widget;
    }
    QWidget *Control(const QString &name) const
    {
        if (name == QLatin1String("tabs"))
            return Find(QStringLiteral("PageControl1"))->findChild<QTabBar *>();
        if (name == QLatin1String("Addition"))
            return Find(QStringLiteral("ptype"))->findChildren<QRadioButton *>().first();
        if (name == QLatin1String("score"))
            return Find(QStringLiteral("StatusBar1"))->findChildren<QLabel *>().first();
        return Find(name);
    }

private slots:
    void initTestCase()
    {
        const QPalette dark = DarkScheme();
        QApplication::setPalette(dark);
        for (const char *className : {"QLineEdit", "QAbstractButton", "QTabBar", "QLabel"})
            QApplication::setPalette(dark, className);
    }
    void init()
    {
        form = new TForm1;
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form));
        // Division, with every text on show: the headings, the remainders, a judged block.
        QTest::mouseClick(Find(QStringLiteral("SpeedButton4")), Qt::LeftButton);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(!qobject_cast<QLabel *>(Find(QStringLiteral("lblAddRes")))->text().isEmpty());
    }
    void cleanup()
    {
        delete form;
        form = nullptr;
    }

    // Each fixed font colour on the ground it is laid out on, both as drawn.
    void fixedColoursOnTheirGround_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QColor>("ink");
        QTest::addColumn<QColor>("ground");
        const QColor face(0xF0, 0xF0, 0xF0);
        QTest::newRow("answer field") << "AddA3" << kBlue << kWhite;
        QTest::newRow("operand field") << "addA1" << kBlue << kWhite;
        QTest::newRow("remainder field") << "DivRB" << kGreen << kWhite;
        QTest::newRow("remainder heading") << "Label8" << kNavy << face;
        QTest::newRow("last answer heading") << "Label13" << kBlue << face;
        QTest::newRow("last answer line") << "lblAddRes" << kBlue << face;
        QTest::newRow("digit heading") << "Label1" << kBlack << face;
        QTest::newRow("operator sign") << "lblX" << kBlack << face;
        QTest::newRow("digit count") << "DAdd" << kBlack << kWhite;
        QTest::newRow("type option") << "Addition" << kBlack << face;
        QTest::newRow("score panel") << "score" << kBlack << face;
    }
    void fixedColoursOnTheirGround()
    {
        QFETCH(QString, control);
        QFETCH(QColor, ink);
        QFETCH(QColor, ground);
        const QImage image = Control(control)->grab().toImage();
        QCOMPARE(Ground(image), ground);
        QVERIFY2(InkCoverage(image, ground, ink) >= 0.75, qPrintable(ink.name() + QStringLiteral(" is not drawn")));
        QVERIFY(Contrast(ink, ground) >= 4.5);
    }

    // The controls whose face is not flat: a light face, the laid-out ink drawn on it.
    void lightFaces_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QColor>("ink");
        QTest::newRow("AGAIN") << "AddReset" << kBlue;
        QTest::newRow("tab captions") << "tabs" << kBlue;
        QTest::newRow("sheet panel") << "Panel1" << kBlue;
        QTest::newRow("digit panel") << "Panel2" << kBlack;
        QTest::newRow("type choice") << "ptype" << kBlack;
    }
    void lightFaces()
    {
        QFETCH(QString, control);
        QFETCH(QColor, ink);
        const QImage image = Control(control)->grab().toImage();
        QVERIFY(LightShare(image) >= 0.6);
        QVERIFY2(InkCoverage(image, Ground(image), ink) >= 0.75, qPrintable(ink.name() + QStringLiteral(" is not drawn")));
    }

    // The welcome page stays white, its link blue on it.
    void welcomePage()
    {
        QTest::mouseClick(Control(QStringLiteral("tabs")), Qt::LeftButton, {},
                          qobject_cast<QTabBar *>(Control(QStringLiteral("tabs")))->tabRect(0).center());
        const QImage page = Find(QStringLiteral("TabSheet1"))->grab().toImage();
        QCOMPARE(Ground(page), kWhite);
        // The link label is transparent: it is drawn over the page's white ground.
        const QImage link = Find(QStringLiteral("TabSheet1"))->grab(Find(QStringLiteral("HTMLabel1"))->geometry()).toImage();
        QCOMPARE(Ground(link), kWhite);
        QVERIFY(InkCoverage(link, kWhite, kBlue) >= 0.75);
    }

    // The palettes themselves: light grounds and dark texts in every group, on every control.
    void everyControlHasTheLightPalette()
    {
        for (QWidget *widget : form->findChildren<QWidget *>()) {
            if (widget->isWindow())
                continue;
            const QPalette &palette = widget->palette();
            for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
                const QString where = widget->objectName() + u'/' + QString::fromLatin1(widget->metaObject()->className());
                QVERIFY2(palette.color(group, QPalette::Base).lightness() >= 224, qPrintable(where));
                QVERIFY2(palette.color(group, QPalette::Window).lightness() >= 224, qPrintable(where));
                QVERIFY2(palette.color(group, QPalette::Button).lightness() >= 224, qPrintable(where));
                QVERIFY2(palette.color(group, QPalette::ButtonText).lightness() <= 128, qPrintable(where));
            }
        }
    }
};

QTEST_MAIN(DarkDesktopTest)
#include "darkdesktop_test.moc"
