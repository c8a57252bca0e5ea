#pragma once
// The "Show how" window: the written method of one judged problem, drawn as on squared paper and
// shown step by step with a sentence per step, beside the main window. It marks the learner's
// first wrong digit and opens on the step that produces it. It only shows: nothing it does
// changes the sheet, a mark or the score.

#include <QDialog>

#include <optional>
#include <string>
#include <vector>

#include "divisionlayout.h"
#include "practice/school.h"

class QBoxLayout;
class QComboBox;
class QLabel;
class QPushButton;
class TAnnouncement;
class TPaper;
class TStepLabel;

// A block as it stood when it was judged, its texts in Windows-1252 as the sheet holds them.
struct TJudgedProblem {
    int practiceType = 0;
    std::string first, second, answer, remainder;
    bool right = false;
};

// One mark on the paper: a digit, a sign, a small carry or lowered digit, a crossed-out digit or
// a rule, at a square of the grid (rows from the top, columns from the left).
struct TPaperMark {
    enum class Kind {
        Digit,   // a digit or sign in its square
        Small,   // a carry or a lowered digit, small in the upper part of its square
        Crossed, // a digit struck through
        Rule,    // a line under the row, `width` squares long from the column
        Bracket, // the division bracket: a rule over the row and a curve at its left, `width` long
        Stroke,  // a vertical line along the square's left edge, `height` squares long
        Dot,     // a dot over the digit of the square below
        Corner,  // a small digit in the upper left corner of its square
        Label,   // a word over `width` squares, from the left
    };
    Kind kind = Kind::Digit;
    int row = 0;
    int column = 0;
    QString text;
    QString spoken; // as the working read as text says it: a sign as spoken; empty: not read
    int width = 1;
    int height = 1;
    bool fresh = false; // new in the step shown: drawn in the step colour
    bool wrong = false; // the learner's wrong digit: drawn in the wrong colour, boxed
};

// The paper at one step: its marks and its lines read as text, top to bottom.
struct TPaperPage {
    std::vector<TPaperMark> marks;
    QStringList lines;
};

class TShowHow : public QDialog {
    Q_OBJECT

public:
    TShowHow(QWidget *parent, TDivisionLayout layout);

    // The colours of the working, on the paper's white ground.
    static const QColor InkColour;   // what was on paper before the step
    static const QColor StepColour;  // what the step shown wrote
    static const QColor WrongColour; // the learner's wrong digit
    static const QColor PaperColour;

    // Shows a judged problem: when the block is wrong, on the step where the learner's mistake
    // shows, saying what it is, if a known mistake explains the answer (and whether it explains
    // any of `others`, the sheet's other judged blocks, too), else on the step of the first wrong
    // digit; on the whole working when it is right; without one, says how to get one.
    void ShowProblem(const std::optional<TJudgedProblem> &problem, const std::vector<TJudgedProblem> &others = {});

    // How long division is set out from the next problem shown on (the command line's choice:
    // it overrides the school's division).
    void SetDivisionLayout(TDivisionLayout layout) { layout_ = layout; }

    // The school whose way the working is written in: the problem shown is worked anew in its
    // way (opening as ShowProblem does), and so is every later one. Until one is set, the
    // window's language gives it.
    void SetSchool(const practice::TSchool &school);
    // The school the next working is written as: the one set, with the division chosen.
    practice::TSchool ChosenSchool() const;

    // The steps: the first, the previous, the next, the whole working.
    void FirstStep();
    void PreviousStep();
    void NextStep();
    void AllSteps();

    // The step shown, from 0; StepCount() - 1 is the whole working.
    int CurrentStep() const { return step_; }
    int StepCount() const { return static_cast<int>(sentences_.size()); }

signals:
    // A step the learner moved to, its sentence for a screen reader to say at once. The main
    // window announces it from its status bar: a screen reader says an announcement there
    // without its role and without naming this window again.
    void StepAnnounced(const QString &sentence);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // Every opening puts the focus on the paper, which takes the step keys.
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    // Shows a step; `spoken` (a step the learner moved to) has a screen reader say its sentence.
    void ShowStep(int step, bool spoken);
    // "Step 2 of 5", or "The whole working" on the last of `steps` + 1 pages.
    static QString ShownStepNumber(int step, int steps);
    // Sizes what changes between the steps for the largest of them.
    void KeepRoomForEveryStep();
    // The choice of the school, below the buttons; the learner's choice; the choice showing the
    // school the working is written as.
    void BuildSchoolChoice(QBoxLayout *layout);
    void SchoolChosen(int index);
    void ShowChosenSchool();

    TDivisionLayout layout_;
    std::optional<practice::TSchool> school_;
    std::optional<TJudgedProblem> problem_; // the problem shown
    TPaper *paper_ = nullptr;
    QLabel *stepNumber_ = nullptr;
    TStepLabel *stepText_ = nullptr;
    QPushButton *previous_ = nullptr;
    QPushButton *next_ = nullptr;
    QPushButton *all_ = nullptr;
    QComboBox *schoolChoice_ = nullptr;
    TAnnouncement *schoolSaid_ = nullptr;

    // The working of the problem shown: one page and one sentence per step.
    std::vector<TPaperPage> pages_;
    std::vector<QString> sentences_;
    int step_ = 0;
};
