// The focus frame's colour: the text colour, pushed away from the ground until it stands out.

#include "contrast.h"
#include "widgets/focusframe.h"

#include <QTest>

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
};

QTEST_MAIN(FocusFrameTest)
#include "focusframe_test.moc"
