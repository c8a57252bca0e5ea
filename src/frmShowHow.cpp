#include "frmShowHow.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <utility>

#include "language.h"
#include "practice/method.h"
#include "practice/mistakes.h"
#include "practice/numbers.h"
#include "practice/sheet.h"
#include "practice/text.h"
#include "accessibility/spoken.h"
#include "accessibility/TAnnouncement.h"
#include "schoolchoice.h"
#include "widgets/win1252.h"
#include "widgets/words.h"

// The paper: the marks of one page on a grid of squares, black on white with the step's marks in
// colour. It holds the window's focus; screen readers read its lines as a text.
class TPaper final : public QWidget {
    Q_OBJECT

public:
    static constexpr int LargestSquare = 26;  // pixels a side
    static constexpr int SmallestSquare = 16; // for the tallest workings
    static constexpr int TallestPaper = 380;  // pixels: the paper shrinks its squares to this
    static constexpr int Margin = 1;          // squares around the working

    explicit TPaper(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("Working"));
        setFocusPolicy(Qt::StrongFocus);
        setAutoFillBackground(false);
    }

    // Sizes the paper for every page of a working, so that it keeps its size from step to step.
    void FitPages(const std::vector<TPaperPage> &pages)
    {
        int rows = 1, columns = 1;
        for (const TPaperPage &page : pages)
            for (const TPaperMark &mark : page.marks) {
                rows = std::max(rows, mark.row + 1);
                columns = std::max(columns, mark.column + mark.width);
                rows = std::max(rows, mark.row + mark.height);
            }
        square_ = std::clamp(TallestPaper / (rows + 2 * Margin), SmallestSquare, LargestSquare);
        setFixedSize((columns + 2 * Margin) * square_, (rows + 2 * Margin) * square_);
    }
    void SetPage(const TPaperPage *page)
    {
        page_ = page;
        line_ = std::clamp(line_, 0, std::max(0, LineCount() - 1));
        update();
    }
    QString Text() const { return page_ ? page_->lines.join(QLatin1Char('\n')) : QString(); }
    int Square() const { return square_; }

    // The lines as a screen reader reads them, each worded for the ear, and the line it is on.
    QString SpokenText() const
    {
        QStringList lines;
        if (page_)
            for (const QString &line : page_->lines)
                lines << Spoken(line);
        return lines.join(QLatin1Char('\n'));
    }
    void SetSentence(const QString &sentence) { sentence_ = sentence; }
    QString Sentence() const { return sentence_; }
    int LineCount() const { return page_ ? static_cast<int>(page_->lines.size()) : 0; }
    int Line() const { return line_; }
    // Where the line `line` starts in SpokenText().
    int LineStart(int line) const
    {
        const QString text = SpokenText();
        int offset = 0;
        for (int i = 0; i < line; ++i) {
            const qsizetype end = text.indexOf(QLatin1Char('\n'), offset);
            if (end < 0)
                break;
            offset = static_cast<int>(end) + 1;
        }
        return offset;
    }
    // Moves to the line `delta` lines on, within the page; tells a screen reader of the move,
    // which then reads the line. False when there is no such line.
    bool MoveLine(int delta)
    {
        const int line = line_ + delta;
        if (line < 0 || line >= LineCount())
            return false;
        line_ = line;
        QAccessibleTextCursorEvent moved(this, LineStart(line_));
        QAccessible::updateAccessibility(&moved);
        return true;
    }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    const TPaperPage *page_ = nullptr;
    int line_ = 0;
    QString sentence_;
    int square_ = LargestSquare;
};

// The step's sentence under the working (a screen reader hears it from the paper and the
// window's announcement, see TStepLabelAccessible).
class TStepLabel final : public QLabel {
    Q_OBJECT

public:
    explicit TStepLabel(QWidget *parent) : QLabel(parent)
    {
        setObjectName(QStringLiteral("StepText"));
        setTextFormat(Qt::PlainText); // a reason may quote the learner's text, which is never markup
    }

    void SetSentence(const QString &sentence) { setText(sentence); }
};

namespace {

// The grid's faint lines: a light blue that only guides the eye, drawn under the marks.
const QColor GridColour{0xC8, 0xDC, 0xF0};


// The paper read as a text, line by line, for screen readers: read only, the whole page.
class TPaperAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TPaperAccessible(TPaper *paper) : QAccessibleWidget(paper, QAccessible::EditableText) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    // Named by the step's sentence, worked out when asked: a change of name sends nothing, as
    // the window announces each step the learner moves to.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return Spoken(paper()->Sentence());
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    void selection(int, int *start, int *end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return paper()->LineStart(paper()->Line()); }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override
    {
        start = std::max(0, start);
        return end > start ? paper()->SpokenText().mid(start, end - start) : QString();
    }
    int characterCount() const override { return static_cast<int>(paper()->SpokenText().size()); }
    // Lines stand one square apart from the top of the working.
    QRect characterRect(int offset) const override
    {
        const QString text = paper()->SpokenText();
        if (offset < 0 || offset >= text.size())
            return {};
        const int line = static_cast<int>(text.left(offset).count(QLatin1Char('\n')));
        const int column = offset - (static_cast<int>(text.lastIndexOf(QLatin1Char('\n'), offset - 1)) + 1);
        const int square = paper()->Square();
        const QRect local((TPaper::Margin + column) * square, (TPaper::Margin + line) * square, square, square);
        return local.translated(paper()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint &) const override { return 0; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *start, int *end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    TPaper *paper() const { return static_cast<TPaper *>(widget()); }
};

// The working of a problem as the window shows it: one page and one sentence per step, the
// whole working last, and the step to open on.
struct TShownWorking {
    std::vector<TPaperPage> pages;
    std::vector<QString> sentences;
    int openingStep = 0;
};

QString Words(const std::vector<practice::TText> &words, TSigns signs = TSigns::Shown)
{
    QStringList sentences;
    for (const practice::TText &text : words)
        sentences << ::Words(text, signs); // the operands in it are Windows-1252, as the sheet holds them
    return sentences.join(QLatin1Char(' '));
}

// The other judged blocks of the sheet whose answers the same mistake explains.
int SameMistakeElsewhere(std::string_view id, int practiceType, const std::vector<TJudgedProblem> &others)
{
    int same = 0;
    for (const TJudgedProblem &other : others)
        if (!other.right && other.practiceType == practiceType
            && practice::MistakeId(static_cast<practice::TPracticeType>(std::clamp(other.practiceType, 0, 3)),
                                   other.first, other.second, other.answer, other.remainder)
                   == id)
            ++same;
    return same;
}

// An operand as the title shows it: a pasted text of any length is cut short.
QString TitleOperand(const std::string &text)
{
    constexpr std::size_t longest = 24;
    if (text.size() <= longest)
        return FromWin1252(text);
    return FromWin1252(text.substr(0, longest)) + QChar(0x2026);
}

// A sign or symbol of the layout as the working read as text says it; the staartdeling's
// strokes are not read.
QString SpokenMark(const std::string &text)
{
    if (text == "/" || text == "\\")
        return {};
    // A sign stands alone on its row of the paper (before the second number, a product), where
    // the spoken door, which says signs between numbers, would leave it: it is said as its word.
    const QString mark = QString::fromStdString(text);
    if (mark.size() == 1)
        if (const QString sign = SpokenSignOf(mark.front()); !sign.isEmpty())
            return sign;
    return mark;
}

// A mark of the working as the window draws it, in the square the school's layout gave it.
TPaperMark Drawn(const practice::TMark &mark, std::size_t step, bool whole)
{
    using practice::TMarkRole;
    TPaperMark drawn;
    drawn.text = QString::fromStdString(mark.text);
    drawn.spoken = drawn.text;
    drawn.width = mark.width;
    drawn.height = mark.height;
    drawn.row = mark.y;
    drawn.column = mark.x;
    drawn.fresh = !whole && (practice::WrittenIn(mark, step) || practice::CrossedOutIn(mark, step));
    switch (mark.role) {
    case TMarkRole::Carry:
    case TMarkRole::Lowered: drawn.kind = TPaperMark::Kind::Small; break;
    case TMarkRole::Dot: drawn.kind = TPaperMark::Kind::Dot; break;
    case TMarkRole::Added: drawn.kind = TPaperMark::Kind::Corner; break;
    case TMarkRole::Rule:
    case TMarkRole::Line: drawn.kind = TPaperMark::Kind::Rule; break;
    case TMarkRole::Bracket: drawn.kind = TPaperMark::Kind::Bracket; break;
    case TMarkRole::Stroke: drawn.kind = TPaperMark::Kind::Stroke; break;
    case TMarkRole::Sign:
    case TMarkRole::Symbol:
    case TMarkRole::Count: drawn.spoken = SpokenMark(mark.text); break;
    //: Show how window, the working read as text: the remainder's mark on the paper (such as "R"), as spoken
    case TMarkRole::RemainderMark: drawn.spoken = QCoreApplication::translate("ShowHow", "remainder"); break;
    default: break;
    }
    if (practice::CrossedOutBy(mark, step))
        drawn.kind = TPaperMark::Kind::Crossed;
    return drawn;
}

// The lines of a page as a screen reader reads them: each row's marks from the left, a gap
// where a square is empty, a crossed-out digit said so, small rows and rules named.
QStringList PageLines(const std::vector<TPaperMark> &marks)
{
    int rows = 0;
    for (const TPaperMark &mark : marks)
        rows = std::max(rows, mark.row + 1);
    QStringList lines;
    for (int row = 0; row < rows; ++row) {
        std::vector<const TPaperMark *> inRow;
        for (const TPaperMark &mark : marks)
            if (mark.row == row && mark.kind != TPaperMark::Kind::Bracket && mark.kind != TPaperMark::Kind::Stroke &&
                !(mark.kind != TPaperMark::Kind::Rule && mark.spoken.isEmpty() && !mark.text.isEmpty()))
                inRow.push_back(&mark);
        // A small digit in a square's corner is read before the digit it stands beside ("small 1 3").
        std::stable_sort(inRow.begin(), inRow.end(), [](const TPaperMark *a, const TPaperMark *b) {
            const auto key = [](const TPaperMark *m) { return 2 * m->column + (m->kind == TPaperMark::Kind::Corner ? 0 : 1); };
            return key(a) < key(b);
        });
        QString line;
        bool small = false, rule = false, partAfter = false;
        int next = -1;
        for (const TPaperMark *mark : inRow) {
            if (mark->kind == TPaperMark::Kind::Rule) {
                rule = true;
                continue;
            }
            small = small || mark->kind == TPaperMark::Kind::Small || mark->kind == TPaperMark::Kind::Dot;
            // Neighbouring digits read as one number; a sign, a crossed-out digit or an empty
            // square between them parts them, and small carries each stand alone.
            const bool crossed = mark->kind == TPaperMark::Kind::Crossed;
            const bool apart = crossed || mark->kind == TPaperMark::Kind::Small || mark->kind == TPaperMark::Kind::Dot ||
                               mark->kind == TPaperMark::Kind::Corner || mark->text.isEmpty() ||
                               !mark->text.front().isDigit();
            if (!line.isEmpty() && (mark->column > next || apart || partAfter))
                line += QLatin1Char(' ');
            partAfter = apart;
            //: Show how window, the working read as text: a digit struck through, %1 is the digit
            line += crossed ? QCoreApplication::translate("ShowHow", "%1 crossed out").arg(mark->text)
                    : mark->kind == TPaperMark::Kind::Dot
                        ? //: Show how window, the working read as text: a dot over a digit that lends
                          QCoreApplication::translate("ShowHow", "dot")
                        : mark->kind == TPaperMark::Kind::Corner
                              ? //: Show how window, the working read as text: a small digit in the corner of a square, %1 the digit
                                QCoreApplication::translate("ShowHow", "small %1").arg(mark->text)
                              : mark->spoken;
            next = mark->column + mark->width;
        }
        if (line.isEmpty() && rule)
            //: Show how window, the working read as text: the line drawn under the numbers
            line = QCoreApplication::translate("ShowHow", "rule");
        else if (small)
            //: Show how window, the working read as text: a row of small carried or lowered digits, %1 the digits
            line = QCoreApplication::translate("ShowHow", "small: %1").arg(line);
        if (!line.isEmpty())
            lines << line;
    }
    return lines;
}

// A learner's number as the sheet read it when judging (a hexadecimal form by its value), or
// the text itself, cut short, when it does not convert.
QString LearnerNumber(const std::string &text)
{
    try {
        return QString::number(practice::TextToInteger(text));
    } catch (...) {
        return FromWin1252(text).trimmed().left(practice::kMaxMethodDigits + 2);
    }
}

// Writes `text` from square `column` of `row`, one character a square; `wrong` marks a square.
void WriteNumber(std::vector<TPaperMark> &marks, int row, int column, const QString &text,
                 const std::function<bool(int)> &wrong)
{
    for (int i = 0; i < text.size(); ++i) {
        TPaperMark digit;
        digit.row = row;
        digit.column = column + i;
        digit.text = text.mid(i, 1);
        digit.wrong = wrong(i);
        marks.push_back(digit);
    }
}

// The learner's answer on a row of its own under the working, after its label: a column
// working's answer with its ones under the result's ones where the label leaves room. Its wrong
// digit, sign or remainder is marked; a digit the answer lacks is an empty box where it would
// stand.
void AddLearnerAnswer(TPaperPage &page, const practice::TWorking &working, int labelSquares,
                      const TJudgedProblem &problem, const practice::TWrongDigit &wrong)
{
    const bool division = working.type == practice::ptDivision;
    const int row = working.paperRows + 1;
    const QString answer = LearnerNumber(problem.answer);
    const int sign = answer.startsWith(QLatin1Char('-')) ? 1 : 0;
    const int digits = static_cast<int>(answer.size()) - sign;
    // The wrong square: places count from the ones, or in division from the quotient's first digit.
    int wrongSquare = -2;
    if (wrong.at == practice::TWrongAt::Digit)
        wrongSquare = sign + (division ? wrong.position : digits - 1 - wrong.position);
    else if (wrong.at == practice::TWrongAt::Sign)
        wrongSquare = sign ? 0 : -1;
    int start = labelSquares + 1 + (wrongSquare == -1 ? 1 : 0);
    if (!division) {
        int ones = -1;
        for (const practice::TMark &mark : working.marks)
            if (mark.role == practice::TMarkRole::Result)
                ones = std::max(ones, mark.x);
        // A missing digit's box left of the answer needs its square too.
        const int extra = wrong.at == practice::TWrongAt::Digit && wrongSquare < 0 ? 1 : 0;
        start = std::max(start + extra, ones - static_cast<int>(answer.size()) + 1);
    }
    TPaperMark label;
    label.kind = TPaperMark::Kind::Label;
    label.row = row;
    label.width = labelSquares;
    //: Show how window: the label before the learner's answer on the paper, and in the working read as text
    label.text = QCoreApplication::translate("ShowHow", "Your answer:");
    page.marks.push_back(label);
    WriteNumber(page.marks, row, start, answer, [&](int i) { return i == wrongSquare; });
    if (wrongSquare == -1 || wrongSquare >= answer.size()) {
        TPaperMark missing;
        missing.row = row;
        missing.column = start + wrongSquare;
        missing.wrong = true;
        page.marks.push_back(missing);
    }
    QString spoken = answer;
    if (division) {
        const QString remainder = LearnerNumber(problem.remainder);
        const int at = start + static_cast<int>(std::max<qsizetype>(answer.size(), wrongSquare + 1)) + 1;
        //: Show how window: the short mark before the learner's remainder on the paper, one letter
        const QString mark = QCoreApplication::translate("ShowHow", "R");
        WriteNumber(page.marks, row, at, mark, [](int) { return false; });
        WriteNumber(page.marks, row, at + static_cast<int>(mark.size()) + 1, remainder,
                    [&](int) { return wrong.at == practice::TWrongAt::Remainder; });
        //: Show how window, the working read as text: the word between the learner's quotient and
        //: remainder ("your answer: 3 remainder 2"), as a teacher says it
        spoken += QLatin1Char(' ') + QCoreApplication::translate("ShowHow", "remainder") + QLatin1Char(' ') + remainder;
    }
    //: Show how window, the working read as text: the learner's answer under the working, %1 the answer
    page.lines << QCoreApplication::translate("ShowHow", "your answer: %1").arg(spoken);
}

// The sentence of the whole working: the result, and whether the learner's answer has it.
QString WholeSentence(const practice::TWorking &working, bool right)
{
    const QString result = QString::fromStdString(working.result);
    QString sentence;
    if (working.type == practice::ptDivision)
        //: Show how window: the sentence under the whole working of a division; %1 quotient, %2 remainder
        sentence = QCoreApplication::translate("ShowHow", "The whole working: the quotient is %1, the remainder %2.")
                       .arg(result, QString::fromStdString(working.remainder));
    else
        //: Show how window: the sentence under the whole working; %1 is the result
        sentence = QCoreApplication::translate("ShowHow", "The whole working: the result is %1.").arg(result);
    if (right)
        //: Show how window: after the whole working of a block judged right
        sentence += QLatin1Char(' ') + QCoreApplication::translate("ShowHow", "Your answer is right.");
    else
        //: Show how window: after the whole working of a block judged wrong
        sentence += QLatin1Char(' ') + QCoreApplication::translate("ShowHow", "Your answer, beside it, is marked where it goes wrong.");
    return sentence;
}

// A step's heading on a line of its own above its sentences.
QString StepWords(const practice::TText &heading, const std::vector<practice::TText> &words)
{
    if (!practice::Headed(heading))
        return Words(words);
    return ::Words(heading) + QLatin1Char('\n') + Words(words);
}

TShownWorking WorkProblem(const TJudgedProblem &problem, const std::vector<TJudgedProblem> &others,
                          const practice::TSchool &school, int labelSquares)
{
    TShownWorking shown;
    const auto type = static_cast<practice::TPracticeType>(std::clamp(problem.practiceType, 0, 3));
    const practice::TWorking working = practice::WorkWritten(type, problem.first, problem.second, school);
    if (!working.Worked() || working.steps.empty()) {
        shown.pages.emplace_back();
        shown.sentences.push_back(Words(working.reason, TSigns::AsWritten));
        return shown;
    }
    const practice::TWrongDigit wrong =
        problem.right ? practice::TWrongDigit{} : practice::FindWrongDigit(working, problem.answer, problem.remainder);
    const bool marked = wrong.at != practice::TWrongAt::Nothing && wrong.at != practice::TWrongAt::Unreadable;
    // The learner's mistake, when a known one explains the answer: the window opens where it shows.
    const practice::TMistake mistake =
        marked ? practice::NameMistake(working, problem.answer, problem.remainder,
                                       school.subtraction == practice::TSubtractionMethod::Decomposition
                                           ? practice::TBorrowWords::Decomposition
                                           : practice::TBorrowWords::EqualAdditions)
               : practice::TMistake{};
    const bool named = !mistake.id.empty();
    QString sameElsewhere;
    if (named)
        if (const int same = SameMistakeElsewhere(mistake.id, problem.practiceType, others); same > 0)
            //: Show how window, after the learner's mistake: the same mistake explains %n other judged blocks of the sheet
            sameElsewhere = QCoreApplication::translate("ShowHow", "You did the same in %n other sum(s) on this sheet.",
                                                        nullptr, same);
    const std::size_t steps = working.steps.size();
    for (std::size_t step = 0; step <= steps; ++step) {
        const bool whole = step == steps;
        const std::size_t upTo = whole ? steps - 1 : step;
        TPaperPage page;
        for (const practice::TMark &mark : working.marks)
            if (practice::OnPaper(mark, upTo))
                page.marks.push_back(Drawn(mark, upTo, whole));
        page.lines = PageLines(page.marks);
        if (!problem.right)
            AddLearnerAnswer(page, working, labelSquares, problem, wrong);
        shown.pages.push_back(std::move(page));
        const practice::TStep *shownStep = whole ? nullptr : &working.steps[step];
        QString sentence = whole ? WholeSentence(working, problem.right) : StepWords(shownStep->heading, shownStep->words);
        // What the learner's answer shows here: the mistake it follows where that shows, else its
        // first wrong digit; each under its own heading unless the step's is the same.
        const bool saysMistake = named && !whole && step == mistake.step;
        if (saysMistake || (marked && !whole && step == wrong.step)) {
            const practice::TText &heading = saysMistake ? mistake.heading : wrong.heading;
            const std::vector<practice::TText> &words = saysMistake ? mistake.words : wrong.words;
            const bool sameHeading = practice::Headed(heading) && practice::Headed(shownStep->heading) &&
                                     practice::English(heading) == practice::English(shownStep->heading);
            sentence += (practice::Headed(heading) && !sameHeading ? QStringLiteral("\n") : QStringLiteral(" ")) +
                        (sameHeading ? Words(words) : StepWords(heading, words));
            if (saysMistake && !sameElsewhere.isEmpty())
                sentence += QLatin1Char(' ') + sameElsewhere;
        }
        shown.sentences.push_back(sentence);
    }
    const std::size_t opening = named ? mistake.step : wrong.step;
    shown.openingStep = marked ? static_cast<int>(std::min(opening, steps)) : static_cast<int>(steps);
    return shown;
}

// The sentence label is silent: a screen reader hears the sentence as the paper's name and, at
// each step the learner moves to, as the window's announcement; as a label it would be read
// out again among the window's labels.
class TStepLabelAccessible final : public QAccessibleWidget {
public:
    explicit TStepLabelAccessible(TStepLabel *label) : QAccessibleWidget(label, QAccessible::Client) {}
    QString text(QAccessible::Text) const override { return {}; }
};

QAccessibleInterface *PaperFactory(const QString &key, QObject *object)
{
    if (key == QLatin1String("TPaper"))
        return new TPaperAccessible(static_cast<TPaper *>(object));
    if (key == QLatin1String("TStepLabel"))
        return new TStepLabelAccessible(static_cast<TStepLabel *>(object));
    return nullptr;
}

} // namespace

// --- the paper --------------------------------------------------------------------------------

void TPaper::paintEvent(QPaintEvent *)
{
    const int Square = square_;
    QPainter painter(this);
    painter.fillRect(rect(), TShowHow::PaperColour);
    painter.setPen(GridColour);
    for (int x = 0; x < width(); x += Square)
        painter.drawLine(x, 0, x, height());
    for (int y = 0; y < height(); y += Square)
        painter.drawLine(0, y, width(), y);
    if (!page_)
        return;

    QFont digitFont = font();
    digitFont.setPixelSize(Square * 2 / 3);
    QFont smallFont = font();
    smallFont.setPixelSize(Square * 2 / 5);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const TPaperMark &mark : page_->marks) {
        const QColor ink = mark.wrong ? TShowHow::WrongColour : mark.fresh ? TShowHow::StepColour : TShowHow::InkColour;
        const QRect square((Margin + mark.column) * Square, (Margin + mark.row) * Square, mark.width * Square, Square);
        QPen pen(ink, mark.fresh || mark.wrong ? 2 : 1.5);
        painter.setPen(pen);
        switch (mark.kind) {
        case TPaperMark::Kind::Digit:
            painter.setFont(digitFont);
            painter.drawText(square, Qt::AlignCenter, mark.text);
            if (mark.wrong)
                painter.drawRect(square.adjusted(2, 2, -2, -2));
            break;
        case TPaperMark::Kind::Small:
            painter.setFont(smallFont);
            // A row of carries or lowered digits: small, close above the digits they belong to.
            painter.drawText(square, Qt::AlignHCenter | Qt::AlignBottom, mark.text);
            break;
        case TPaperMark::Kind::Crossed:
            painter.setFont(digitFont);
            painter.drawText(square, Qt::AlignCenter, mark.text);
            painter.drawLine(square.bottomLeft() + QPoint(5, -4), square.topRight() + QPoint(-5, 4));
            break;
        case TPaperMark::Kind::Rule:
            painter.drawLine(square.bottomLeft(), square.bottomRight());
            break;
        case TPaperMark::Kind::Stroke: {
            const int left = square.left();
            painter.drawLine(left, square.top(), left, square.top() + mark.height * Square);
            break;
        }
        case TPaperMark::Kind::Dot:
            painter.setBrush(ink);
            painter.drawEllipse(QPointF(square.center().x(), square.bottom() - Square / 6.0), 2.5, 2.5);
            painter.setBrush(Qt::NoBrush);
            break;
        case TPaperMark::Kind::Corner:
            painter.setFont(smallFont);
            painter.drawText(square.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, mark.text);
            break;
        case TPaperMark::Kind::Label:
            painter.setFont(font());
            painter.drawText(square, Qt::AlignLeft | Qt::AlignVCenter, mark.text);
            break;
        case TPaperMark::Kind::Bracket: {
            painter.drawLine(square.topLeft(), square.topRight());
            QPainterPath curve(square.topLeft());
            curve.quadTo(square.left() + Square / 3, square.center().y(), square.left(), square.bottom());
            painter.drawPath(curve);
            break;
        }
        }
    }
}

// --- the window -------------------------------------------------------------------------------

// Ink is black (21 : 1 on white); the step's marks blue (7.3 : 1), the learner's wrong digit a
// dark red (7.4 : 1), boxed as well, so it does not rest on its colour alone.
const QColor TShowHow::InkColour{0x00, 0x00, 0x00};
const QColor TShowHow::StepColour{0x00, 0x4F, 0xC0};
const QColor TShowHow::WrongColour{0xB0, 0x00, 0x00};
const QColor TShowHow::PaperColour{0xFF, 0xFF, 0xFF};

TShowHow::TShowHow(QWidget *parent, TDivisionLayout layout) : QDialog(parent), layout_(layout)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(PaperFactory);
        return true;
    }();
    (void)factoryInstalled;
    setObjectName(QStringLiteral("ShowHow"));
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose, false);

    paper_ = new TPaper(this);
    //: Show how window: what a screen reader calls the squared paper the working is drawn on
    SetSpokenDescription(paper_, QCoreApplication::translate("ShowHow", "Working"));
    stepNumber_ = new QLabel(this);
    stepNumber_->setObjectName(QStringLiteral("StepNumber"));
    stepText_ = new TStepLabel(this);
    stepText_->setWordWrap(true);
    stepText_->setMinimumHeight(stepText_->fontMetrics().lineSpacing() * 3);
    stepText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    //: Show how window: button that shows the step before; a short word
    previous_ = new QPushButton(QCoreApplication::translate("ShowHow", "Previous"), this);
    //: Show how window: button that shows the next step; a short word
    next_ = new QPushButton(QCoreApplication::translate("ShowHow", "Next"), this);
    //: Show how window: button that shows the whole working at once; a short word
    all_ = new QPushButton(QCoreApplication::translate("ShowHow", "All"), this);
    for (QPushButton *button : {previous_, next_, all_}) {
        // The keys work on the paper, which keeps the focus: the buttons are for the mouse.
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoDefault(false);
    }
    previous_->setObjectName(QStringLiteral("Previous"));
    next_->setObjectName(QStringLiteral("Next"));
    all_->setObjectName(QStringLiteral("All"));
    connect(previous_, &QPushButton::clicked, this, &TShowHow::PreviousStep);
    connect(next_, &QPushButton::clicked, this, &TShowHow::NextStep);
    connect(all_, &QPushButton::clicked, this, &TShowHow::AllSteps);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(stepNumber_);
    buttons->addStretch();
    for (QPushButton *button : {previous_, next_, all_})
        buttons->addWidget(button);
    auto *layoutBox = new QVBoxLayout(this);
    layoutBox->addWidget(paper_, 0, Qt::AlignHCenter | Qt::AlignTop);
    layoutBox->addWidget(stepText_);
    layoutBox->addStretch(1);
    layoutBox->addLayout(buttons);
    BuildSchoolChoice(layoutBox);
    layoutBox->setSizeConstraint(QLayout::SetMinimumSize);
    setMinimumWidth(360);
    ShowProblem(std::nullopt);
}

practice::TSchool TShowHow::ChosenSchool() const
{
    // Without a school set, the language the window's texts are in gives it ("pt_BR", "de").
    const QString language = InstalledLanguage();
    const QString territory = language.section(QLatin1Char('_'), 1);
    practice::TSchool school =
        school_ ? *school_
                : practice::SchoolFor(language.section(QLatin1Char('_'), 0, 0).toStdString(), territory.toStdString());
    if (layout_ == TDivisionLayout::English)
        school = practice::WithDivision(school, practice::TDivisionMethod::EnglishBracket);
    else if (layout_ == TDivisionLayout::German)
        school = practice::WithDivision(school, practice::TDivisionMethod::GermanLine);
    return school;
}

// The choice of the school whose way the working is written in: every school row by its
// country's name, under the buttons. It takes the focus with Tab from the paper and its letter
// key with Alt; the learner's choice holds until the program closes and is stored nowhere.
void TShowHow::BuildSchoolChoice(QBoxLayout *layout)
{
    schoolChoice_ = new QComboBox(this);
    schoolChoice_->setObjectName(QStringLiteral("School"));
    for (const practice::TSchool &school : practice::Schools())
        schoolChoice_->addItem(SchoolName(school.code));
    //: Show how window: before the choice of the country whose schools' way the working is written
    //: in; & marks the letter that goes to the choice with Alt (one not used by the window's buttons)
    auto *label = new QLabel(QCoreApplication::translate("ShowHow", "&Written as in:"), this);
    label->setObjectName(QStringLiteral("SchoolLabel"));
    label->setBuddy(schoolChoice_);
    SetSpokenName(label, QString(label->text()).remove(QLatin1Char('&')));
    SetSpokenName(schoolChoice_, QString(label->text()).remove(QLatin1Char('&')));
    connect(schoolChoice_, &QComboBox::activated, this, &TShowHow::SchoolChosen);
    // A screen reader says nothing of a new item in a closed choice: the window says the school
    // chosen and the sentence of the working written its way.
    schoolSaid_ = new TAnnouncement(this);
    schoolSaid_->setObjectName(QStringLiteral("SchoolSaid"));
    auto *row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(schoolChoice_);
    row->addStretch();
    layout->addLayout(row);
}

// The learner chose a school: the same problem, worked its way, division and all.
void TShowHow::SchoolChosen(int index)
{
    const auto schools = practice::Schools();
    if (index < 0 || static_cast<std::size_t>(index) >= schools.size())
        return;
    layout_ = TDivisionLayout::FromLanguage;
    SetSchool(schools[static_cast<std::size_t>(index)]); // works the problem shown anew
    schoolSaid_->announce(schoolChoice_->currentText() + QStringLiteral(". ") +
                          sentences_[static_cast<std::size_t>(step_)]);
}

void TShowHow::ShowChosenSchool()
{
    const auto schools = practice::Schools();
    const std::string_view code = ChosenSchool().code;
    for (std::size_t i = 0; i < schools.size(); ++i)
        if (schools[i].code == code)
            schoolChoice_->setCurrentIndex(static_cast<int>(i));
}

void TShowHow::SetSchool(const practice::TSchool &school)
{
    school_ = school;
    if (problem_)
        ShowProblem(problem_);
}

void TShowHow::ShowProblem(const std::optional<TJudgedProblem> &problem, const std::vector<TJudgedProblem> &others)
{
    problem_ = problem;
    if (schoolChoice_)
        ShowChosenSchool();
    pages_.clear();
    sentences_.clear();
    QString title;
    if (!problem) {
        //: Show how window: its title while nothing is judged yet
        title = QCoreApplication::translate("ShowHow", "Show how");
        //: Show how window: the hint while nothing is judged yet; several lines of room
        sentences_.push_back(QCoreApplication::translate(
            "ShowHow", "Nothing judged yet. Type an answer in a block and leave it with Tab; then press F1 here "
                     "or double-click the block's mark."));
        pages_.emplace_back();
        step_ = 0;
    } else {
        const auto problemText = [&problem](const QString &sign) {
            return TitleOperand(problem->first) + QLatin1Char(' ') + sign + QLatin1Char(' ')
                   + TitleOperand(problem->second);
        };
        //: Show how window: its title, %1 is the problem, e.g. "47 + 85"
        title = QCoreApplication::translate("ShowHow", "Show how: %1").arg(problemText(ShownSign(problem->practiceType)));
        const QString label = QCoreApplication::translate("ShowHow", "Your answer:");
        // Squares as the smallest the paper draws, so the label fits however tall the working.
        const int labelSquares =
            (fontMetrics().horizontalAdvance(label) + TPaper::SmallestSquare - 1) / TPaper::SmallestSquare;
        TShownWorking working = WorkProblem(*problem, others, ChosenSchool(), std::max(labelSquares, 1));
        pages_ = std::move(working.pages);
        sentences_ = std::move(working.sentences);
        step_ = working.openingStep;
    }
    setWindowTitle(title);
    SetSpokenName(this, title); // its signs said as words
    paper_->FitPages(pages_);
    KeepRoomForEveryStep();
    ShowStep(step_, false);
}

// The paper stands at the top, the space a resize gives going below the sentence: what changes
// from step to step is sized here for the longest of the working (the sentence at the width it
// has, the step's number), so that stepping never resizes the window or moves the paper in it.
void TShowHow::KeepRoomForEveryStep()
{
    const QFontMetrics numberMetrics = stepNumber_->fontMetrics();
    const int steps = StepCount() - 1;
    int numberWidth = numberMetrics.horizontalAdvance(ShownStepNumber(steps, steps));
    if (steps > 0)
        numberWidth = std::max(numberWidth, numberMetrics.horizontalAdvance(ShownStepNumber(steps - 1, steps)));
    stepNumber_->setMinimumWidth(numberWidth);

    const QFontMetrics metrics = stepText_->fontMetrics();
    // The sentence is at least as wide as the paper, before the window has been laid out too.
    const int width = std::max({1, paper_->width(), stepText_->contentsRect().width()});
    int height = metrics.lineSpacing() * 3;
    for (const QString &sentence : sentences_)
        height = std::max(height, metrics.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, sentence).height());
    stepText_->setMinimumHeight(height + stepText_->height() - stepText_->contentsRect().height());
}

void TShowHow::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    KeepRoomForEveryStep();
}

void TShowHow::ShowStep(int step, bool spoken)
{
    step_ = std::clamp(step, 0, StepCount() - 1);
    paper_->SetPage(&pages_[static_cast<std::size_t>(step_)]);
    const QString sentence = sentences_[static_cast<std::size_t>(step_)];
    stepNumber_->setText(ShownStepNumber(step_, StepCount() - 1));
    stepNumber_->setVisible(StepCount() > 1);
    SetSpokenName(stepNumber_, stepNumber_->text());
    stepText_->SetSentence(sentence);
    // Opening the window a screen reader reads the sentence as the paper's name, with its role
    // and first line; a step the learner moves to it hears announced, and nothing else.
    paper_->SetSentence(sentence);
    if (spoken && isVisible())
        emit StepAnnounced(sentence);
    previous_->setEnabled(step_ > 0);
    next_->setEnabled(step_ < StepCount() - 1);
    all_->setEnabled(step_ < StepCount() - 1);
}

QString TShowHow::ShownStepNumber(int step, int steps)
{
    if (step == steps && steps > 0)
        //: Show how window: beside the buttons while the whole working shows
        return QCoreApplication::translate("ShowHow", "The whole working");
    //: Show how window: beside the buttons, which step shows; %1 the step, %2 the steps
    return QCoreApplication::translate("ShowHow", "Step %1 of %2").arg(step + 1).arg(steps);
}

void TShowHow::FirstStep() { ShowStep(0, true); }
void TShowHow::PreviousStep() { ShowStep(step_ - 1, true); }
void TShowHow::NextStep() { ShowStep(step_ + 1, true); }
void TShowHow::AllSteps() { ShowStep(StepCount() - 1, true); }

void TShowHow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    paper_->setFocus(Qt::OtherFocusReason);
}

void TShowHow::keyPressEvent(QKeyEvent *event)
{
    if (event->modifiers() & ~Qt::KeypadModifier) {
        QDialog::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: NextStep(); break;
    case Qt::Key_Left: PreviousStep(); break;
    case Qt::Key_Home: FirstStep(); break;
    case Qt::Key_End: AllSteps(); break;
    // Through the working, line by line: a screen reader reads the line the paper moves to.
    case Qt::Key_Down: paper_->MoveLine(1); break;
    case Qt::Key_Up: paper_->MoveLine(-1); break;
    default: QDialog::keyPressEvent(event); return;
    }
    event->accept();
}

#include "frmShowHow.moc"
