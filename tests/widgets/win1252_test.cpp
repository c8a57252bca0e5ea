// The Windows-1252 boundary between the practice logic's byte texts and Qt's strings.

#include "widgets/win1252.h"

#include <QTest>

#include <string>

// Checks the Windows-1252 conversion between byte strings and QString in both directions. Each
// `_data` slot fills a table of rows that Qt Test runs through the slot of the same name. Bytes
// the code page leaves undefined keep their number as characters U+0081 to U+009F, and characters
// with no byte become '?'. A final check runs all 256 bytes through both directions.
class Win1252Test : public QObject
{
    Q_OBJECT

private slots:
    void decode_data();
    void decode();
    void encode_data();
    void encode();
    void everyByteRoundTrips();
};

void Win1252Test::decode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("plain digits") << QByteArray("7 + 5 = 12") << QStringLiteral("7 + 5 = 12");
    QTest::newRow("empty") << QByteArray() << QString();
    // The explicit length 3 keeps the NUL, which a plain literal would end at. The literal is
    // split so that "\0" is not read together with the 2 as one escape.
    QTest::newRow("NUL inside") << QByteArray("1\0" "2", 3) << QString(QStringLiteral("1") + QChar(0) + QStringLiteral("2"));
    // the code page's own table
    QTest::newRow("0x80 euro") << QByteArray("\x80") << QStringLiteral("\u20AC");
    QTest::newRow("0x9F Y diaeresis") << QByteArray("\x9F") << QStringLiteral("\u0178");
    QTest::newRow("quotes and dashes") << QByteArray("\x93\x94\x96\x97") << QStringLiteral("\u201C\u201D\u2013\u2014");
    // the undefined bytes keep their number
    QTest::newRow("undefined 0x81 0x8D 0x8F 0x90 0x9D") << QByteArray("\x81\x8D\x8F\x90\x9D")
                                                        << QStringLiteral("\u0081\u008D\u008F\u0090\u009D");
    // the Latin-1 half
    QTest::newRow("0xA0 no-break space") << QByteArray("\xA0") << QStringLiteral("\u00A0");
    QTest::newRow("0xF7 division sign") << QByteArray("8 \xF7 2") << QStringLiteral("8 \u00F7 2");
    QTest::newRow("0xFF y diaeresis") << QByteArray("\xFF") << QStringLiteral("\u00FF");
}

void Win1252Test::decode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    // toStdString goes by the array's size, so the embedded NUL reaches FromWin1252.
    QCOMPARE(FromWin1252(bytes.toStdString()), text);
}

void Win1252Test::encode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("division sign") << QStringLiteral("9 \u00F7 3") << QByteArray("9 \xF7 3");
    // The literal is split because "\x805" would be read as one hex escape.
    QTest::newRow("euro") << QStringLiteral("\u20AC5") << QByteArray("\x80" "5");
    QTest::newRow("undefined byte's character") << QStringLiteral("\u008D") << QByteArray("\x8D");
    // what the code page cannot hold
    QTest::newRow("C1 control with no byte") << QStringLiteral("\u0080") << QByteArray("?");
    QTest::newRow("Greek") << QStringLiteral("\u03C0r") << QByteArray("?r");
    QTest::newRow("CJK") << QStringLiteral("1\u4E00" "2") << QByteArray("1?2");
    // The emoji is two UTF-16 units but gives a single '?'.
    QTest::newRow("surrogate pair is one character") << QStringLiteral("a\U0001F600b") << QByteArray("a?b");
    QTest::newRow("two pairs in a row") << QStringLiteral("\U0001F600\U0001F601") << QByteArray("??");
    QTest::newRow("lone high surrogate") << (QStringLiteral("x") + QChar(0xD83D)) << QByteArray("x?");
    QTest::newRow("lone low surrogate") << (QChar(0xDE00) + QStringLiteral("x")) << QByteArray("?x");
}

void Win1252Test::encode()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(QByteArray::fromStdString(ToWin1252(text)), bytes);
}

void Win1252Test::everyByteRoundTrips()
{
    std::string all;
    for (int byte = 0; byte < 256; ++byte)
        all.push_back(static_cast<char>(byte));
    const QString text = FromWin1252(all);
    // Each byte decodes to exactly one UTF-16 unit.
    QCOMPARE(text.size(), qsizetype{256});
    QVERIFY(ToWin1252(text) == all);
    // The one '?' left comes from byte 0x3F, so no other byte decodes to a placeholder.
    QCOMPARE(QString(text).remove(QLatin1Char('?')).size(), qsizetype{255}); // '?' itself only once
}

// This runs without a QApplication because the conversions need no widgets.
QTEST_APPLESS_MAIN(Win1252Test)
#include "win1252_test.moc"
