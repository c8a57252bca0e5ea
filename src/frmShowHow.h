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
#include "widgets/TPaper.h"

class QBoxLayout;
class QComboBox;
class QLabel;
class QPushButton;
class TAnnouncement;
class TStepLabel;

// A block as it stood when it was judged, its texts in Windows-1252 as the sheet holds them.
struct TJudgedProblem {
    int practiceType = 0;
    std::string first, second, answer, remainder;
    bool right = false;
};

class TShowHow : public QDialog {
    Q_OBJECT

public:
    TShowHow(QWidget *parent, TDivisionLayout layout);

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
    TStepLabel *stepNumber_ = nullptr;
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
