// The spoken form of texts: what a screen reader is given holds none of the punctuation a
// desktop's speech reads out by name, says the signs as words and ends no number with a full
// stop, in every shipped language; and the exact spoken forms in English.

#include <QRegularExpression>
#include <QtTest>

#include "accessibility/spoken.h"
#include "accessibletest.h"
#include "heard.h"
#include "language.h"
#include "practice/check.h"
#include "practice/method.h"
#include "widgets/words.h"

namespace {

// Texts of every kind a screen reader gets: the score, the last answers, and every sentence of
// written methods that carry, borrow, go negative, multiply by several digits and divide.
std::vector<practice::TText> SampleTexts()
{
    practice::TScoreTally tally;
    tally.Attempts = 3;
    tally.Correct = 2;
    std::vector<practice::TText> texts{practice::ScoreLine(tally)};
    const struct {
        practice::TPracticeType type;
        const char *first, *second;
    } problems[] = {
        {practice::ptAddition, "478", "65"},      {practice::ptSubtraction, "503", "78"},
        {practice::ptSubtraction, "12", "47"},    {practice::ptMultiplication, "47", "36"},
        {practice::ptMultiplication, "305", "0"}, {practice::ptDivision, "947", "4"},
        {practice::ptDivision, "12x", "4"},
    };
    for (const auto &problem : problems) {
        const practice::TWorking working = practice::WorkWritten(problem.type, problem.first, problem.second);
        for (const practice::TStep &step : working.steps)
            texts.insert(texts.end(), step.words.begin(), step.words.end());
        texts.insert(texts.end(), working.reason.begin(), working.reason.end());
    }
    return texts;
}

} // namespace

class SpokenTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { InstallLanguage(QStringLiteral("en")); }

    // The exact spoken forms in English.
    void english_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("title with a colon") << "Show how: 2 + 4" << "Show how, 2 + 4,";
        QTest::newRow("semicolon") << "Your answer has 3 here; the right digit is 2." << "Your answer has 3 here, the right digit is 2,";
        QTest::newRow("school signs") << "5 x 2 = 10" << "5 × 2 = 10,";
        QTest::newRow("hyphen as minus") << "So 12 - 47 = -35." << "So 12 − 47 = − 35,";
        QTest::newRow("division colon") << "8 : 2 = 4" << "8 divided by 2 = 4,";
        QTest::newRow("division sign") << "826 ÷ 60" << "826 divided by 60,";
        QTest::newRow("number joined to a word") << "How often? 1-times. 12-fold" << "How often? 1 times. 12 fold";
        QTest::newRow("middle dot") << "6 · 5 = 30" << "6 × 5 = 30,";
        QTest::newRow("key in brackets") << "Deals a fresh sheet (Ctrl+N)" << "Deals a fresh sheet, Ctrl+N";
        QTest::newRow("quoted key") << "Use 'Tab' to move to next answer block" << "Use Tab to move to next answer block";
        QTest::newRow("number sign") << "# Generated Digits" << "Generated Digits";
        QTest::newRow("no-break space before a colon") << "Unités\u00A0: 3 - 1 = 2\u202F; bien" << "Unités, 3 − 1 = 2, bien";
        QTest::newRow("colon after a number") << "Cross out 5 and write 4: 1 is lent." << "Cross out 5 and write 4, 1 is lent.";
        QTest::newRow("per cent") << "50% of them" << "50 percent of them";
        QTest::newRow("apostrophe in a word") << "l'addition, geht’s" << "l'addition, geht’s";
        QTest::newRow("cut operand") << "123… + 4" << "123… + 4,";
        QTest::newRow("plain") << "Problem A mark, right" << "Problem A mark, right";
        QTest::newRow("empty") << "" << "";
    }
    void english()
    {
        QFETCH(QString, shown);
        QFETCH(QString, spoken);
        QCOMPARE(Spoken(shown), spoken);
    }

    // The score and a division's remainder, said as a teacher says them.
    void spokenPatterns()
    {
        practice::TScoreTally tally;
        tally.Attempts = 2;
        tally.Correct = 1;
        QCOMPARE(SpokenWords(practice::ScoreLine(tally)), QStringLiteral("1 out of 2, 50 percent"));
        QCOMPARE(SpokenWords({PRACTICE_TEXT("Last answer", "%1 ÷ %2 = %3 remainder %4"), {"7", "2", "3", "1"}}),
                 QStringLiteral("7 divided by 2 = 3, remainder 1,"));
    }

    // In every language: nothing read by name, no number before a full stop, the signs as the
    // language's words.
    void everyLanguage_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &code : ShippedLanguageCodes())
            QTest::newRow(qPrintable(code)) << code;
    }
    void everyLanguage()
    {
        QFETCH(QString, language);
        QVERIFY(InstallLanguage(language));
        QStringList texts;
        for (const practice::TText &text : SampleTexts())
            texts << SpokenWords(text);
        for (const QString &shown :
             {QStringLiteral("7 %1 5").arg(ShownSign(2)), QStringLiteral("8 %1 2 = 4").arg(ShownSign(3)),
              QStringLiteral("9 %1 3").arg(ShownSign(1))})
            texts << Spoken(shown);
        for (const QString &text : texts) {
            const QByteArray where = text.toUtf8();
            QVERIFY2(!ReadOutByName(text), where.constData());
            QVERIFY2(!EndsInNumber(text), where.constData());
            QVERIFY2(!text.contains(QStringLiteral("  ")), where.constData());
            static const QRegularExpression spacedPause(QStringLiteral("[\\s\u00A0\u202F][,.]"));
            QVERIFY2(!spacedPause.match(text).hasMatch(), where.constData()); // no pause left alone
        }
        // The score is said right after a block's verdict ("wrong. Score 1 from 2"): it must not
        // open with the word the verdict "right" is, as if the wrong block were taken back.
        practice::TScoreTally tally;
        tally.Attempts = 2;
        tally.Correct = 1;
        const QString right = QCoreApplication::translate("TForm1", "right");
        QVERIFY2(!SpokenWords(practice::ScoreLine(tally)).startsWith(right, Qt::CaseInsensitive),
                 qPrintable(SpokenWords(practice::ScoreLine(tally))));
        // The signs are said as the language says them.
        QCOMPARE(Spoken(QStringLiteral("7 %1 5 = 35").arg(ShownSign(2))),
                 QStringLiteral("7 %1 5 %2 35,").arg(SpokenSign(2), SpokenEquals()));
        QCOMPARE(Spoken(QStringLiteral("-3")), SpokenSign(1) + QStringLiteral(" 3,"));
    }

    // Wording a text for the ear waits for a screen reader: a name or description given while
    // none listens stays as shown, and is worded once one starts to, without a change sent that
    // it would read out; one given while it listens is worded at once, and the change is sent.
    // A widget gone before the screen reader came is let go.
    void waitsForAScreenReader()
    {
        QWidget named;
        named.setObjectName(QStringLiteral("named"));
        const QString score = QStringLiteral("Score: 1 from 2 [ 50% ]");
        const QString deals = QStringLiteral("Deals a fresh sheet (Ctrl+N)");
        SetSpokenName(&named, QStringLiteral("first"));
        SetSpokenName(&named, score); // the last one given is the one worded
        SetSpokenDescription(&named, deals);
        for (int i = 0; i < 200; ++i) {
            QWidget gone;
            SetSpokenName(&gone, score);
        }
        QCOMPARE(named.accessibleName(), score);
        QCOMPARE(named.accessibleDescription(), deals);

        AccessibleEventLog events;
        const ScreenReaderListening listening;
        QVERIFY(listening.on());
        QCOMPARE(named.accessibleName(), QStringLiteral("Score, 1 from 2, 50 percent"));
        QCOMPARE(named.accessibleDescription(), QStringLiteral("Deals a fresh sheet, Ctrl+N"));
        QCOMPARE(events.entries(), QStringList());

        SetSpokenName(&named, QStringLiteral("7 - 2 = 5"));
        QCOMPARE(named.accessibleName(), QStringLiteral("7 \u2212 2 = 5,"));
        QVERIFY(events.contains(QStringLiteral("named"), QAccessible::NameChanged));
    }
};

QTEST_MAIN(SpokenTest)
#include "spoken_test.moc"
