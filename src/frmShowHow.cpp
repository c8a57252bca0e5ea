#include "frmShowHow.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <limits>
#include <utility>

#include "language.h"
#include "practice/explain.h"
#include "practice/method.h"
#include "practice/mistakes.h"
#include "practice/numbers.h"
#include "practice/sheet.h"
#include "practice/text.h"
#include "accessibility/accessible.h"
#include "accessibility/spoken.h"
#include "accessibility/TAnnouncement.h"
#include "accessibility/workinglines.h"
#include "schoolchoice.h"
#include "widgets/TPaper.h"
#include "widgets/TStepLabel.h"
#include "widgets/win1252.h"
#include "widgets/words.h"
#include "widgets/zoom.h"

namespace {

// How many squares a word written on the paper takes on a paper of `rows` rows.
using TSquaresOf = std::function<int(const QString &text, int rows)>;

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
TPaperMark Drawn(const practice::TMark &mark, std::size_t step, bool whole, bool division)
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
    case TMarkRole::Quotient: drawn.part = TPaperMark::Part::Quotient; break;
    case TMarkRole::Remainder: drawn.part = TPaperMark::Part::Remainder; break;
    case TMarkRole::Rule:
    case TMarkRole::Line: drawn.kind = TPaperMark::Kind::Rule; break;
    case TMarkRole::Bracket: drawn.kind = TPaperMark::Kind::Bracket; break;
    case TMarkRole::Stroke: drawn.kind = TPaperMark::Kind::Stroke; break;
    case TMarkRole::Sign:
    case TMarkRole::Symbol:
    case TMarkRole::Count:
        drawn.spoken = SpokenMark(mark.text);
        drawn.part = mark.role == TMarkRole::Count ? TPaperMark::Part::Count : TPaperMark::Part::Number;
        break;
    case TMarkRole::RemainderMark:
        //: Show how window, the working read as text: the remainder's mark on the paper (such as "R"), as spoken
        drawn.spoken = QCoreApplication::translate("ShowHow", "remainder");
        drawn.part = TPaperMark::Part::Remainder;
        break;
    case TMarkRole::Second:
        if (division)
            drawn.part = TPaperMark::Part::Divisor;
        break;
    default: break;
    }
    // A small digit is read with the column it stands in; the layout's own marks have none.
    if (drawn.kind == TPaperMark::Kind::Small || drawn.kind == TPaperMark::Kind::Dot ||
        drawn.kind == TPaperMark::Kind::Corner)
        drawn.place = mark.column;
    if (practice::CrossedOutBy(mark, step))
        drawn.kind = TPaperMark::Kind::Crossed;
    return drawn;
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

// A word written on the paper from square `column` of `row`, over the squares it takes.
void WriteWord(std::vector<TPaperMark> &marks, int row, int column, const QString &text, int squares)
{
    TPaperMark word;
    word.kind = TPaperMark::Kind::Label;
    word.row = row;
    word.column = column;
    word.width = squares;
    word.text = text;
    marks.push_back(word);
}

// The square of the result's first digit on the paper: a column working's ones less the
// answer's length, so that its ones stand under the result's ones; a division's quotient's first
// digit, so that the answer's digits stand under the quotient's from the left, as they are
// compared.
int AnswerStart(const practice::TWorking &working, int length)
{
    int first = std::numeric_limits<int>::max(), ones = -1;
    for (const practice::TMark &mark : working.marks) {
        if (mark.role == practice::TMarkRole::Quotient)
            first = std::min(first, mark.x);
        if (mark.role == practice::TMarkRole::Result)
            ones = std::max(ones, mark.x);
    }
    if (working.type == practice::ptDivision)
        return first == std::numeric_limits<int>::max() ? 0 : first;
    return ones - length + 1;
}

// The learner's answer under the working: its digits under the result's columns (ones under
// ones; in division under the quotient's digits from the left), its label before it where the
// working leaves room, else on a row of its own above it, and in division the remainder after
// the school's mark. Its wrong digit, sign or remainder is marked; a digit the answer lacks is
// an empty box where it would stand.
void AddLearnerAnswer(TPaperPage &page, const practice::TWorking &working, const TSquaresOf &squares,
                      const QString &remainderMark, const TJudgedProblem &problem, const practice::TWrongDigit &wrong)
{
    const bool division = working.type == practice::ptDivision;
    const QString answer = LearnerNumber(problem.answer);
    const int sign = answer.startsWith(QLatin1Char('-')) ? 1 : 0;
    const int digits = static_cast<int>(answer.size()) - sign;
    // The wrong square: places count from the ones, or in division from the quotient's first digit.
    int wrongSquare = -2;
    if (wrong.at == practice::TWrongAt::Digit)
        wrongSquare = sign + (division ? wrong.position : digits - 1 - wrong.position);
    else if (wrong.at == practice::TWrongAt::Sign)
        wrongSquare = sign ? 0 : -1;
    //: Show how window: the label before the learner's answer on the paper, and in the working read as text
    const QString label = QCoreApplication::translate("ShowHow", "Your answer:");
    // A missing digit's box left of the answer needs its square too.
    const int boxLeft = wrongSquare == -1 ? 1 : 0;
    // The squares as the paper draws them with the label's row: one with the label beside the
    // answer has them as large or larger.
    const int rows = working.paperRows + 3;
    const int labelSquares = squares(label, rows);
    int start = AnswerStart(working, static_cast<int>(answer.size()));
    start = std::max(start, boxLeft);
    const bool ownRow = start - boxLeft < labelSquares + 1;
    const int row = working.paperRows + (ownRow ? 2 : 1);
    WriteWord(page.marks, ownRow ? row - 1 : row, 0, label, labelSquares);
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
        const int markSquares = squares(remainderMark, rows);
        WriteWord(page.marks, row, at, remainderMark, markSquares);
        WriteNumber(page.marks, row, at + markSquares, remainder,
                    [&](int) { return wrong.at == practice::TWrongAt::Remainder; });
        //: Show how window, the working read as text: the word between the learner's quotient and
        //: remainder ("your answer: 3 remainder 2"), as a teacher says it
        spoken += QLatin1Char(' ') + QCoreApplication::translate("ShowHow", "remainder") + QLatin1Char(' ') + remainder;
    }
    //: Show how window, the working read as text: the learner's answer under the working, %1 the answer
    page.lines << QCoreApplication::translate("ShowHow", "your answer: %1").arg(spoken);
}

// A step's heading on a line of its own above its sentences.
QString StepWords(const practice::TText &heading, const std::vector<practice::TText> &words)
{
    if (!practice::Headed(heading))
        return Words(words);
    return ::Words(heading) + QLatin1Char('\n') + Words(words);
}

// The sentence of the whole working: the result, and whether the learner's answer has it; a
// wrong one is said to stand under the working, and where it first goes wrong is said in words:
// the column's heading (in division the quotient's) and what the answer has there.
QString WholeSentence(const practice::TWorking &working, bool right, const practice::TWrongDigit &wrong)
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
        return sentence + QLatin1Char(' ') + QCoreApplication::translate("ShowHow", "Your answer is right.");
    //: Show how window: after the whole working of a block judged wrong, which the learner's answer
    //: stands under on the paper; where it first goes wrong follows on a line of its own
    sentence += QLatin1Char(' ') + QCoreApplication::translate("ShowHow", "Your answer is under it.");
    if (wrong.words.empty())
        return sentence;
    practice::TText heading = wrong.heading;
    const int digits = static_cast<int>(working.result.size());
    if (working.type == practice::ptDivision && wrong.at == practice::TWrongAt::Digit && wrong.position < digits)
        heading = practice::PlaceHeading(digits - 1 - wrong.position);
    return sentence + QLatin1Char('\n') + StepWords(heading, {wrong.words.front()});
}

practice::TJudgedBlock Block(const TJudgedProblem &problem)
{
    return {static_cast<practice::TPracticeType>(std::clamp(problem.practiceType, 0, 3)), problem.first,
            problem.second, problem.answer, problem.remainder, problem.right};
}

TShownWorking WorkProblem(const TJudgedProblem &problem, const std::vector<TJudgedProblem> &others,
                          const practice::TSchool &school, const TSquaresOf &squares)
{
    TShownWorking shown;
    std::vector<practice::TJudgedBlock> sheet;
    for (const TJudgedProblem &other : others)
        sheet.push_back(Block(other));
    const practice::TExplanation explained = practice::Explain(Block(problem), sheet, school);
    const practice::TWorking &working = explained.working;
    const auto type = working.type;
    if (!working.Worked() || working.steps.empty()) {
        shown.pages.emplace_back();
        shown.sentences.push_back(Words(working.reason, TSigns::AsWritten));
        return shown;
    }
    const practice::TWrongDigit &wrong = explained.wrong;
    QString sameElsewhere;
    if (explained.sameElsewhere > 0)
        //: Show how window, after the learner's mistake: the same mistake explains %n other judged blocks of the sheet
        sameElsewhere = QCoreApplication::translate("ShowHow", "You did the same in %n other sum(s) on this sheet.",
                                                    nullptr, explained.sameElsewhere);
    // The school's mark before the remainder, or the catalogue's where the school writes none.
    const QString remainderMark =
        school.remainderMark.empty()
            //: Show how window: the short mark before the learner's remainder on the paper where the school
            //: writes the remainder without one (its own mark, such as "Rest" or "r", is used otherwise)
            ? QCoreApplication::translate("ShowHow", "R")
            : QString::fromUtf8(school.remainderMark.data(), static_cast<qsizetype>(school.remainderMark.size()));
    const std::size_t steps = working.steps.size();
    for (std::size_t step = 0; step <= steps; ++step) {
        const bool whole = step == steps;
        const std::size_t upTo = whole ? steps - 1 : step;
        TPaperPage page;
        for (const practice::TMark &mark : working.marks)
            if (practice::OnPaper(mark, upTo))
                page.marks.push_back(Drawn(mark, upTo, whole, type == practice::ptDivision));
        ReadPage(page);
        if (!problem.right)
            AddLearnerAnswer(page, working, squares, remainderMark, problem, wrong);
        shown.pages.push_back(std::move(page));
        if (whole) {
            shown.sentences.push_back(WholeSentence(working, problem.right, wrong));
            break;
        }
        const practice::TStep &shownStep = working.steps[step];
        QString sentence = StepWords(shownStep.heading, shownStep.words);
        // What the learner's answer shows here, under its own heading where that is not the step's.
        const practice::TToldAt &told = explained.told[step];
        if (!told.words.empty()) {
            sentence += (practice::Headed(told.heading) ? QStringLiteral("\n") : QStringLiteral(" ")) +
                        StepWords(told.heading, told.words);
            if (told.mistake && !sameElsewhere.isEmpty())
                sentence += QLatin1Char(' ') + sameElsewhere;
        }
        shown.sentences.push_back(sentence);
    }
    shown.openingStep = static_cast<int>(explained.opening);
    return shown;
}

} // namespace

// --- the window -------------------------------------------------------------------------------

TShowHow::TShowHow(QWidget *parent, TDivisionLayout layout) : QDialog(parent), layout_(layout)
{
    InstallAccessibleInterfaces(); // the paper's interface among them
    setObjectName(QStringLiteral("ShowHow"));
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose, false);

    paper_ = new TPaper(this);
    //: Show how window: what a screen reader calls the squared paper the working is drawn on
    SetSpokenDescription(paper_, QCoreApplication::translate("ShowHow", "Working"));
    stepNumber_ = new TStepLabel(this);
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
    // The command line's layout, where it chose one, is drawn whatever the school.
    using practice::TDivisionMethod;
    static constexpr std::pair<TDivisionLayout, TDivisionMethod> methods[] = {
        {TDivisionLayout::English, TDivisionMethod::EnglishBracket},
        {TDivisionLayout::German, TDivisionMethod::GermanLine},
        {TDivisionLayout::Potence, TDivisionMethod::Potence},
        {TDivisionLayout::Polish, TDivisionMethod::Polish},
        {TDivisionLayout::Staartdeling, TDivisionMethod::DutchStaartdeling},
        {TDivisionLayout::Hapjes, TDivisionMethod::DutchHapjes},
    };
    for (const auto &[layout, method] : methods)
        if (layout_ == layout)
            school = practice::WithDivision(school, method);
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
        // A word on the paper takes the squares of its width, with half a square to spare.
        const QFontMetrics metrics = paper_->fontMetrics();
        const auto squares = [metrics](const QString &text, int rows) {
            const int square = TPaper::SquareFor(rows);
            return std::max(1, (metrics.horizontalAdvance(text) + square / 2 + square - 1) / square);
        };
        TShownWorking working = WorkProblem(*problem, others, ChosenSchool(), squares);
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
// Zoomed with the main window: what changes between the steps is sized again in the new fonts.
bool TShowHow::event(QEvent *event)
{
    if (event->type() == ZoomChangeEvent())
        KeepRoomForEveryStep();
    return QDialog::event(event);
}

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
    // A step the learner moves to puts the paper on the first line that holds what it wrote; a
    // screen reader says those lines after the sentence. An opening starts on the first line.
    const TPaperPage &page = pages_[static_cast<std::size_t>(step_)];
    paper_->SetPage(&page, spoken && !page.freshLines.isEmpty() ? page.freshLines.front() : 0);
    const QString sentence = sentences_[static_cast<std::size_t>(step_)];
    stepNumber_->setText(ShownStepNumber(step_, StepCount() - 1));
    stepNumber_->setVisible(StepCount() > 1);
    SetSpokenName(stepNumber_, stepNumber_->text());
    // The whole working's sentence opens with the words of its number: they are heard once.
    stepNumber_->SetHeard(step_ < StepCount() - 1 || StepCount() == 1);
    stepText_->SetSentence(sentence);
    // Opening the window a screen reader reads the sentence as the paper's name, with its role
    // and first line; a step the learner moves to it hears announced, and nothing else.
    paper_->SetSentence(sentence);
    // The announcement says the line too: a screen reader reads a line of its own accord only
    // when the learner moves by lines.
    if (spoken && isVisible()) {
        // Each line ends in a pause, so that a number at its end does not run into the next.
        QString said = sentence;
        for (const int line : page.freshLines) {
            if (!said.isEmpty() && !QStringLiteral(".,!?:;").contains(said.back()))
                said += QLatin1Char(',');
            said += QLatin1Char('\n') + page.lines.value(line);
        }
        emit StepAnnounced(said);
    }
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

