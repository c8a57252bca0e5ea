#include "frmShowHow.h"

#include <QAccessible>
#include <QAccessibleWidget>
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

#include "practice/sheet.h"
#include "widgets/win1252.h"
#include "practice/text.h"

// The paper: the marks of one page on a grid of squares, black on white with the step's marks in
// colour. It holds the window's focus; screen readers read its lines as a text.
class TPaper final : public QWidget {
public:
    static constexpr int Square = 22; // pixels a side
    static constexpr int Margin = 1;  // squares around the working

    explicit TPaper(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("Working"));
        setFocusPolicy(Qt::StrongFocus);
        setAutoFillBackground(false);
    }

    void SetPage(const TPaperPage *page)
    {
        page_ = page;
        int rows = 1, columns = 1;
        if (page)
            for (const TPaperMark &mark : page->marks) {
                rows = std::max(rows, mark.row + 1);
                columns = std::max(columns, mark.column + mark.width);
            }
        setMinimumSize((columns + 2 * Margin) * Square, (rows + 2 * Margin) * Square);
        updateGeometry();
        update();
    }
    const TPaperPage *Page() const { return page_; }
    QString Text() const { return page_ ? page_->lines.join(QLatin1Char('\n')) : QString(); }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    const TPaperPage *page_ = nullptr;
};

namespace {

const char *const Context = "ShowHow";

// The grid's faint lines: a light blue that only guides the eye, drawn under the marks.
const QColor GridColour{0xC8, 0xDC, 0xF0};

QString Translated(const practice::TText &text)
{
    const QString pattern = QCoreApplication::translate(text.source.context, text.source.source);
    return QString::fromStdString(practice::FillPlaces(pattern.toStdString(), text.args));
}

// The paper read as a text, line by line, for screen readers: read only, the whole page.
class TPaperAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TPaperAccessible(TPaper *paper) : QAccessibleWidget(paper, QAccessible::StaticText) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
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
    int cursorPosition() const override { return cursor_; }
    void setCursorPosition(int position) override { cursor_ = std::clamp(position, 0, characterCount()); }
    QString text(int start, int end) const override
    {
        start = std::max(0, start);
        return end > start ? paper()->Text().mid(start, end - start) : QString();
    }
    int characterCount() const override { return static_cast<int>(paper()->Text().size()); }
    // Lines stand one square apart from the top of the working.
    QRect characterRect(int offset) const override
    {
        const QString text = paper()->Text();
        if (offset < 0 || offset >= text.size())
            return {};
        const int line = static_cast<int>(text.left(offset).count(QLatin1Char('\n')));
        const int column = offset - (static_cast<int>(text.lastIndexOf(QLatin1Char('\n'), offset - 1)) + 1);
        const QRect local((TPaper::Margin + column) * TPaper::Square, (TPaper::Margin + line) * TPaper::Square,
                          TPaper::Square, TPaper::Square);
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
    int cursor_ = 0;
};

// The working of a problem: one page and one sentence per step, and the step to open on.
struct TWorking {
    std::vector<TPaperPage> pages;
    std::vector<practice::TText> sentences;
    int openingStep = 0;
};

TWorking WorkProblem(const TJudgedProblem &problem, TDivisionLayout)
{
    TWorking working;
    working.pages.emplace_back();
    working.sentences.push_back({PRACTICE_TEXT("ShowHow", "%1"), {problem.first}});
    return working;
}

QAccessibleInterface *PaperFactory(const QString &key, QObject *object)
{
    if (key == QLatin1String("TPaper"))
        return new TPaperAccessible(static_cast<TPaper *>(object));
    return nullptr;
}

} // namespace

// --- the paper --------------------------------------------------------------------------------

void TPaper::paintEvent(QPaintEvent *)
{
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
            painter.drawText(square.adjusted(0, 0, 0, -Square / 2), Qt::AlignRight | Qt::AlignBottom, mark.text);
            break;
        case TPaperMark::Kind::Crossed:
            painter.setFont(digitFont);
            painter.drawText(square, Qt::AlignCenter, mark.text);
            painter.drawLine(square.bottomLeft() + QPoint(5, -4), square.topRight() + QPoint(-5, 4));
            break;
        case TPaperMark::Kind::Rule:
            painter.drawLine(square.bottomLeft(), square.bottomRight());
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

// Ink is black; the step's marks blue (8.6 : 1 on white), the learner's wrong digit a dark red
// (7.6 : 1): each reads on the white paper, and the two colours differ in more than hue.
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
    paper_->setAccessibleName(QCoreApplication::translate(Context, "Working"));
    stepText_ = new QLabel(this);
    stepText_->setObjectName(QStringLiteral("StepText"));
    stepText_->setWordWrap(true);
    stepText_->setMinimumHeight(stepText_->fontMetrics().lineSpacing() * 3);
    stepText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    //: Show how window: button that shows the step before; a short word
    previous_ = new QPushButton(QCoreApplication::translate(Context, "Previous"), this);
    //: Show how window: button that shows the next step; a short word
    next_ = new QPushButton(QCoreApplication::translate(Context, "Next"), this);
    //: Show how window: button that shows the whole working at once; a short word
    all_ = new QPushButton(QCoreApplication::translate(Context, "All"), this);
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
    buttons->addStretch();
    for (QPushButton *button : {previous_, next_, all_})
        buttons->addWidget(button);
    auto *layoutBox = new QVBoxLayout(this);
    layoutBox->addWidget(paper_, 1, Qt::AlignHCenter);
    layoutBox->addWidget(stepText_);
    layoutBox->addLayout(buttons);
    layoutBox->setSizeConstraint(QLayout::SetMinimumSize);
    paper_->setFocus(Qt::OtherFocusReason);
    setMinimumWidth(360);
    ShowProblem(std::nullopt);
}

QString TShowHow::ProblemSign(int practiceType)
{
    // The signs as the last-answer line writes them, in the window's language.
    return FromWin1252(practice::OperatorSign(practiceType));
}

TDivisionLayout TShowHow::ChosenLayout() const
{
    if (layout_ != TDivisionLayout::FromLanguage)
        return layout_;
    return locale().language() == QLocale::German ? TDivisionLayout::German : TDivisionLayout::English;
}

void TShowHow::ShowProblem(const std::optional<TJudgedProblem> &problem)
{
    pages_.clear();
    sentences_.clear();
    QString title;
    if (!problem) {
        //: Show how window: its title while nothing is judged yet
        title = QCoreApplication::translate(Context, "Show how");
        //: Show how window: the hint while nothing is judged yet; several lines of room
        sentences_.push_back(QCoreApplication::translate(
            Context, "Nothing judged yet. Type an answer in a block and leave it with Tab; then press F1 here "
                     "or double-click the block's mark."));
        pages_.emplace_back();
        step_ = 0;
    } else {
        //: Show how window: its title, %1 is the problem, e.g. "47 + 85"
        title = QCoreApplication::translate(Context, "Show how: %1")
                    .arg(FromWin1252(problem->first) + QLatin1Char(' ') + ProblemSign(problem->practiceType) +
                         QLatin1Char(' ') + FromWin1252(problem->second));
        TWorking working = WorkProblem(*problem, ChosenLayout());
        pages_ = std::move(working.pages);
        for (const practice::TText &sentence : working.sentences)
            sentences_.push_back(Translated(sentence));
        step_ = working.openingStep;
    }
    setWindowTitle(title);
    setAccessibleName(title);
    ShowStep(step_);
}

void TShowHow::ShowStep(int step)
{
    step_ = std::clamp(step, 0, StepCount() - 1);
    paper_->SetPage(&pages_[static_cast<std::size_t>(step_)]);
    const QString sentence = sentences_[static_cast<std::size_t>(step_)];
    stepText_->setText(sentence);
    setAccessibleDescription(sentence);
    previous_->setEnabled(step_ > 0);
    next_->setEnabled(step_ < StepCount() - 1);
    all_->setEnabled(step_ < StepCount() - 1);
}

void TShowHow::FirstStep() { ShowStep(0); }
void TShowHow::PreviousStep() { ShowStep(step_ - 1); }
void TShowHow::NextStep() { ShowStep(step_ + 1); }
void TShowHow::AllSteps() { ShowStep(StepCount() - 1); }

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
    default: QDialog::keyPressEvent(event); return;
    }
    event->accept();
}
