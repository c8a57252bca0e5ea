// The working read as text, row by row, from pages of marks as the window draws them: each
// line keeps apart what the paper keeps apart, and each small digit is said with its column.

#include <QtTest>

#include <vector>

#include "accessibility/workinglines.h"

namespace {

using Kind = TPaperMark::Kind;
using Part = TPaperMark::Part;

// The marks of a number written from square `column` of `row`, one digit a square.
std::vector<TPaperMark> Number(int row, int column, const QString &digits, Part part = Part::Number)
{
    std::vector<TPaperMark> marks;
    for (int i = 0; i < digits.size(); ++i) {
        TPaperMark mark;
        mark.row = row;
        mark.column = column + i;
        mark.text = mark.spoken = digits.mid(i, 1);
        mark.part = part;
        marks.push_back(mark);
    }
    return marks;
}

TPaperMark Mark(Kind kind, int row, int column, const QString &text, const QString &spoken = {}, int place = -1,
               Part part = Part::Number)
{
    TPaperMark mark;
    mark.part = part;
    mark.kind = kind;
    mark.row = row;
    mark.column = column;
    mark.text = text;
    mark.spoken = spoken.isNull() ? text : spoken;
    mark.place = place;
    return mark;
}

struct TPageBuilder {
    TPaperPage page;
    TPageBuilder &Add(const std::vector<TPaperMark> &marks)
    {
        page.marks.insert(page.marks.end(), marks.begin(), marks.end());
        return *this;
    }
    TPageBuilder &Add(const TPaperMark &mark) { return Add(std::vector<TPaperMark>{mark}); }
};

} // namespace

class WorkingLinesTest : public QObject {
    Q_OBJECT

private slots:
    void lines_data()
    {
        QTest::addColumn<TPaperPage>("page");
        QTest::addColumn<QStringList>("lines");

        // The potence: "1001 | 7" over "- 7 | 143" is never 10017 nor "7 143".
        TPageBuilder potence;
        potence.Add(Number(0, 0, QStringLiteral("1001")))
            .Add(Mark(Kind::Stroke, 0, 4, {}, {}))
            .Add(Number(0, 4, QStringLiteral("7"), Part::Divisor))
            .Add(Mark(Kind::Digit, 1, 0, QStringLiteral("-"), QStringLiteral("\u2212")))
            .Add(Number(1, 1, QStringLiteral("7")))
            .Add(Number(1, 4, QStringLiteral("143"), Part::Quotient));
        QTest::newRow("potence") << potence.page
                                 << QStringList{QStringLiteral("1001 divided by 7"), QStringLiteral("\u2212 7, quotient 143")};

        // The bracket: the divisor left of the dividend is said after it.
        TPageBuilder bracket;
        bracket.Add(Number(0, 2, QStringLiteral("143"), Part::Quotient))
            .Add(Number(1, 0, QStringLiteral("7"), Part::Divisor))
            .Add(Mark(Kind::Bracket, 1, 1, {}, {}))
            .Add(Number(1, 1, QStringLiteral("1001")));
        QTest::newRow("bracket") << bracket.page
                                 << QStringList{QStringLiteral("quotient 143"), QStringLiteral("1001 divided by 7")};

        // The one-line layout: the signs between the numbers say it.
        TPageBuilder line;
        line.Add(Number(0, 0, QStringLiteral("1001")))
            .Add(Mark(Kind::Digit, 0, 4, QStringLiteral(":"), QStringLiteral("÷")))
            .Add(Number(0, 5, QStringLiteral("7"), Part::Divisor))
            .Add(Mark(Kind::Digit, 0, 6, QStringLiteral("="), QStringLiteral("=")))
            .Add(Number(0, 7, QStringLiteral("143"), Part::Quotient));
        QTest::newRow("one line") << line.page << QStringList{QStringLiteral("1001 ÷ 7 = 143")};

        // The bites: a bite, its count after a pause; the counts' sum after what is left.
        TPageBuilder bites;
        bites.Add(Mark(Kind::Digit, 0, 0, QStringLiteral("-"), QStringLiteral("\u2212")))
            .Add(Number(0, 1, QStringLiteral("700")))
            .Add(Number(0, 5, QStringLiteral("100"), Part::Count))
            .Add(Mark(Kind::Digit, 0, 8, QStringLiteral("x"), QStringLiteral("\u00D7")))
            .Add(Number(1, 1, QStringLiteral("30")))
            .Add(Number(1, 5, QStringLiteral("3"), Part::Quotient))
            .Add(Mark(Kind::Digit, 1, 7, QStringLiteral("rest"), QStringLiteral("remainder"), -1, Part::Remainder))
            .Add(Number(1, 9, QStringLiteral("30"), Part::Remainder));
        QTest::newRow("bites") << bites.page
                               << QStringList{QStringLiteral("\u2212 700, 100 \u00D7"),
                                              QStringLiteral("30, quotient 3, remainder 30")};

        // Small digits by their column: carries, a dot, the equal additions' 1 in a corner.
        TPageBuilder small;
        small.Add(Mark(Kind::Small, 0, 1, QStringLiteral("1"), {}, 1))
            .Add(Mark(Kind::Small, 0, 0, QStringLiteral("1"), {}, 2))
            .Add(Mark(Kind::Dot, 1, 0, {}, {}, 3))
            .Add(Number(2, 0, QStringLiteral("567")))
            .Add(Mark(Kind::Corner, 2, 1, QStringLiteral("1"), {}, 1));
        QTest::newRow("small digits") << small.page
                                      << QStringList{QStringLiteral("small: Hundreds 1, Tens 1"),
                                                     QStringLiteral("small: Thousands dot"),
                                                     QStringLiteral("567, Tens small 1")};

        // Crossed-out digits stand apart from the digits beside them; a rule alone is named.
        TPageBuilder crossed;
        crossed.Add(Number(0, 0, QStringLiteral("8")))
            .Add(Mark(Kind::Crossed, 0, 1, QStringLiteral("4")))
            .Add(Mark(Kind::Crossed, 0, 2, QStringLiteral("3")))
            .Add(Number(0, 3, QStringLiteral("5")))
            .Add(Mark(Kind::Rule, 1, 0, {}, {}));
        QTest::newRow("crossed out") << crossed.page
                                     << QStringList{QStringLiteral("8, 4 crossed out, 3 crossed out, 5"),
                                                    QStringLiteral("rule")};
    }
    void lines()
    {
        QFETCH(TPaperPage, page);
        QFETCH(QStringList, lines);
        ReadPage(page);
        QCOMPARE(page.lines, lines);
    }

    // The fresh lines: those holding a mark the step wrote; none when it wrote nothing.
    void freshLines()
    {
        TPageBuilder built;
        built.Add(Number(0, 0, QStringLiteral("12"))).Add(Number(2, 0, QStringLiteral("34")));
        ReadPage(built.page);
        QVERIFY(built.page.freshLines.isEmpty());
        built.page.marks.back().fresh = true;
        built.page.marks.front().fresh = true;
        ReadPage(built.page);
        QCOMPARE(built.page.freshLines, (QList<int>{0, 1})); // the empty row 1 is no line
    }
};

Q_DECLARE_METATYPE(TPaperPage)

QTEST_MAIN(WorkingLinesTest)
#include "workinglines_test.moc"
