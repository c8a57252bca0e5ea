#include "accessibility/workinglines.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <vector>

#include "accessibility/spoken.h"
#include "practice/method.h"
#include "widgets/words.h"

namespace {

using Kind = TPaperMark::Kind;
using Part = TPaperMark::Part;

// The column a small digit stands in, by its heading's words without the colon ("Tens"): a word
// standing alone, which no language has to inflect. Empty for a mark outside the columns.
QString PlaceName(const TPaperMark &mark)
{
    if (mark.place < 0)
        return {};
    static const QRegularExpression colon(QStringLiteral("[\\s\u00A0\u202F]*:\\s*$"));
    return Words(practice::PlaceHeading(mark.place)).remove(colon);
}

QString WithPlace(const TPaperMark &mark, const QString &what)
{
    const QString place = PlaceName(mark);
    return place.isEmpty() ? what : place + QLatin1Char(' ') + what;
}

QString CrossedOut(const QString &digit)
{
    //: Show how window, the working read as text: a digit struck through, %1 is the digit
    return QCoreApplication::translate("ShowHow", "%1 crossed out").arg(digit);
}

// One thing a full-size row says: a number (its digits read as one), a crossed-out digit, or a
// sign or word, which leads what follows it.
struct TPiece {
    QString text;
    Part part = Part::Number;
    bool number = false;  // a number or a crossed-out digit
    bool crossed = false; // a crossed-out digit, which stands apart from the digits beside it
    int end = 0;          // the square after it
};

// The pieces of a row of full-size marks, from the left: neighbouring digits of one part make
// one number.
std::vector<TPiece> Pieces(const std::vector<const TPaperMark *> &marks)
{
    std::vector<TPiece> pieces;
    for (const TPaperMark *mark : marks) {
        const int end = mark->column + mark->width;
        if (mark->kind == Kind::Crossed) {
            pieces.push_back({CrossedOut(mark->text), mark->part, true, true, end});
            continue;
        }
        const bool digit = mark->spoken.front().isDigit();
        if (digit && !pieces.empty() && pieces.back().number && !pieces.back().crossed &&
            pieces.back().part == mark->part && pieces.back().end == mark->column) {
            pieces.back().text += mark->spoken;
            pieces.back().end = end;
            continue;
        }
        pieces.push_back({mark->spoken, mark->part, digit, false, end});
    }
    // A divisor written before its dividend (the bracket, the staartdeling) is said after it.
    for (std::size_t i = 0; i + 1 < pieces.size(); ++i)
        if (pieces[i].number && pieces[i].part == Part::Divisor && pieces[i + 1].number &&
            pieces[i + 1].part == Part::Number) {
            std::swap(pieces[i], pieces[i + 1]);
            break;
        }
    return pieces;
}

// A row of full-size marks read as one line: each piece after the one before, a sign leading the
// number after it, numbers of different parts kept apart by a pause or a division's word.
QString NumbersLine(const std::vector<TPiece> &pieces)
{
    QString line;
    const TPiece *before = nullptr;
    for (const TPiece &piece : pieces) {
        const bool afterSign = before && !before->number;
        QString text = piece.text;
        if (piece.number && piece.part == Part::Quotient && !afterSign)
            //: Show how window, the working read as text: the quotient written on the paper where it shares a
            //: line with another number or stands alone, %1 its digits ("minus 7, quotient 143")
            text = QCoreApplication::translate("ShowHow", "quotient %1").arg(text);
        if (afterSign)
            line += QLatin1Char(' ');
        else if (before && piece.number && piece.part == Part::Divisor)
            line += QLatin1Char(' ') + SpokenSign(3) + QLatin1Char(' ');
        else if (before && !piece.number && piece.part != Part::Remainder)
            line += QLatin1Char(' '); // a sign between two numbers, or a count's "x" after its number
        else if (before)
            line += QStringLiteral(", ");
        line += text;
        before = &piece;
    }
    return line;
}

} // namespace

void ReadPage(TPaperPage &page)
{
    page.lines.clear();
    page.freshLines.clear();
    int rows = 0;
    for (const TPaperMark &mark : page.marks)
        rows = std::max(rows, mark.row + 1);
    for (int row = 0; row < rows; ++row) {
        std::vector<const TPaperMark *> inRow;
        for (const TPaperMark &mark : page.marks)
            if (mark.row == row)
                inRow.push_back(&mark);
        std::stable_sort(inRow.begin(), inRow.end(),
                         [](const TPaperMark *a, const TPaperMark *b) { return a->column < b->column; });
        std::vector<const TPaperMark *> full;
        QStringList smalls, corners;
        bool rule = false, fresh = false;
        for (const TPaperMark *mark : inRow) {
            fresh = fresh || mark->fresh;
            switch (mark->kind) {
            case Kind::Bracket:
            case Kind::Stroke: break;
            case Kind::Rule: rule = true; break;
            case Kind::Small: smalls << WithPlace(*mark, mark->text); break;
            //: Show how window, the working read as text: a dot over a digit that lends
            case Kind::Dot: smalls << WithPlace(*mark, QCoreApplication::translate("ShowHow", "dot")); break;
            case Kind::Corner:
                //: Show how window, the working read as text: a small digit in the corner of a square, %1 the digit
                corners << WithPlace(*mark, QCoreApplication::translate("ShowHow", "small %1").arg(mark->text));
                break;
            case Kind::Crossed:
                if (mark->place >= 0) { // a lowered value lowered again
                    smalls << WithPlace(*mark, CrossedOut(mark->text));
                    break;
                }
                full.push_back(mark);
                break;
            default:
                if (!mark->spoken.isEmpty())
                    full.push_back(mark);
                break;
            }
        }
        QString line = NumbersLine(Pieces(full));
        for (const QString &corner : corners)
            line += (line.isEmpty() ? QString() : QStringLiteral(", ")) + corner;
        if (!smalls.isEmpty())
            //: Show how window, the working read as text: a row of small carried or lowered digits, %1 the digits
            //: each after its column's name ("Tens 1, Hundreds 1")
            line = QCoreApplication::translate("ShowHow", "small: %1").arg(smalls.join(QStringLiteral(", ")));
        if (line.isEmpty() && rule)
            //: Show how window, the working read as text: the line drawn under the numbers
            line = QCoreApplication::translate("ShowHow", "rule");
        if (line.isEmpty())
            continue;
        if (fresh)
            page.freshLines << static_cast<int>(page.lines.size());
        page.lines << line;
    }
}
