#pragma once
// The main window: a welcome page with the four operation pictures and a workspace page with the
// sheet of ten problem blocks. The window's controls are the sheet's storage: TForm1 implements
// the practice logic's sheet interface over them, and its handlers call the practice logic.

#include <QAccessible>
#include <QCoreApplication>
#include <QWidget>

#include <array>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QPointer>

#include "divisionlayout.h"
#include "frmShowHow.h"
#include "practice/practice.h"

class QLabel;
class QTimer;
class TAnnouncement;
class TBitBtn;
class TAdvSpinEdit;
class THTMLabel;
class TImage;
class TMaskEditEx;
class TPageControl;
class TPanel;
class TRadioGroup;
class TShape;
class TSpeedButton;
class TStatusBar;
class TTabSheet;

class TForm1 : public QWidget, public practice::TPracticeSheet, private QAccessible::ActivationObserver {
    Q_DECLARE_TR_FUNCTIONS(TForm1)

public:
    // Builds the window from its layout and seeds the random generator; no handler runs while it
    // is being built. The window opens on the welcome page. The workspace page's controls are
    // made the first time they are needed: before the page first shows, and at once while a
    // screen reader listens (or as soon as one starts), so that it finds the whole window.
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // Makes the workspace page's controls now, if they are not made yet: for a caller that looks
    // them up by name before the page has shown.
    void EnsureWorkspacePage();

    // The product's web address, shown and opened by the welcome page's link.
    static constexpr const char *ProductAddress = "www.tallimo.example";

    // The practice sheet over the controls (texts converted to and from Windows-1252 here).
    int PracticeType() const override;
    int FirstDigits() const override;
    int SecondDigits() const override;
    void SetSecondDigits(int count) override;
    std::string Field(char letter, practice::TBlockField field) const override;
    void SetField(char letter, practice::TBlockField field, const std::string &text) override;
    void SetMark(char letter, practice::TBlockMark mark) override;
    void SetLastAnswer(const std::string &line) override;
    void SetScoreLine(const std::string &line) override;
    // The two lines in the learner's language.
    void ShowLastAnswer(const practice::TText &line) override;
    void ShowScoreLine(const practice::TText &line) override;
    void FocusFirstAnswer() override;
    void ProcessPendingMessages() override;

    // Handlers, named after their control and event.
    void FormCreate();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void ptypeClick();
    void TabSheet2Show();
    void DAddChange();
    void AddResetClick();
    // The exit handlers of the answer fields (AddA3 ... AddJ3) and remainder fields (DivRA ... DivRJ).
    void AnswerExit(char letter);
    void RemainderExit(char letter);

    // How the "Show how" window sets out long division (from the command line).
    void SetDivisionLayout(TDivisionLayout layout);
    // The school whose way the "Show how" window writes in until its learner chooses another.
    void SetSchool(const practice::TSchool &school);
    // The "Show how" window once it has been opened, else nullptr.
    TShowHow *ShowHowWindow() const { return showHow_; }

    // Zooms the window to the step nearest `percent` (100 to 300), and "Show how" with it; the
    // window takes that zoom's size, kept on the screen. Before the window first shows, a step
    // the screen has no room for gives way to the largest that fits. Maximised or full screen,
    // the sheet is drawn at that step (at most the largest that fits) until the window is given
    // back, at the zoom it had before.
    void SetZoom(int percent);
    // The zoom the window is drawn at, in percent.
    int Zoom() const { return shownZoom_; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void accessibilityActiveChanged(bool active) override;

    struct TBlockControls {
        TMaskEditEx *first = nullptr;
        TMaskEditEx *second = nullptr;
        TShape *rule = nullptr;
        TMaskEditEx *answer = nullptr;
        TShape *bar = nullptr;
        TMaskEditEx *remainder = nullptr;
        practice::TBlockMark mark = practice::bmNone; // what the bar shows, for screen readers
        std::optional<TJudgedProblem> judged;          // the block as it stood when it was judged
    };

    void BuildWelcomePage();
    void BuildWorkspacePage();
    void BuildBlock(std::size_t column, char letter);
    void BuildTabOrder();
    void ConnectHandlers();
    void ConnectWorkspaceHandlers();
    void ShowPractice(practice::TPracticeType type);
    void ShowSign(int practiceType);
    QString BlockProblem(char letter) const;
    void Judge(const std::function<void()> &check);
    void Announce(const QString &text);
    void Deal();
    void WriteDealtFields();
    void AgainShortcut();
    void OperationShortcut(practice::TPracticeType type);
    // F1: the focus leaves the control that has it, as for any focus change, and the "Show how"
    // window opens on the last answer.
    void ShowHowShortcut();
    // Opens the "Show how" window on a judged block (0: the last answer) and gives it the focus.
    void OpenShowHow(char letter);
    // Places the "Show how" window before it opens, beside the sheet and clear of the block
    // `explained` (0: none), moving the main window once at most.
    // With `mayMoveMain`, the main window may move to make room.
    void PlaceShowHow(char explained, bool mayMoveMain);
    // The zoom: its keys on a window; a step of the keys; drawing the window at a zoom; the
    // window's size for it; the step that fits a window filling the screen; the note of a step
    // refused; the page control and the status bar laid out for the zoom and the window's size.
    void ConnectZoomKeys(QWidget *window);
    void ZoomShortcut(int direction);
    void ShowZoom(int percent);
    void ResizeToZoom();
    void FitZoomToWindow();
    void ShowZoomNote(int percent);
    void LayOutSheet();
    bool FillsScreen() const;
    bool FitsOnScreen(int percent) const;
    bool LeavesRoomForShowHow(int percent) const;
    QSize FrameMargins() const; // the window frame's size less the window's, once it has one
    void FullScreenShortcut();
    // Places an open "Show how" window again beside the main window, once events settle; with
    // `mayMoveMain` (a zoom that resized the main window), the main window may move for it.
    void FollowMainWindow(bool mayMoveMain = false);
    static QString TabHint();
    std::optional<TJudgedProblem> JudgedProblem(char letter) const;
    // The sheet's judged blocks but the one lettered `except`, as they stood when judged.
    std::vector<TJudgedProblem> JudgedBlocks(char except) const;
    TBlockControls &Block(char letter);
    const TBlockControls &Block(char letter) const;
    TMaskEditEx *FieldControl(char letter, practice::TBlockField field) const;

    // Runs one handler inside the window's error boundary: a failure of the practice logic ends the
    // handler and is shown in the error box. A handler nested inside another (a setting that runs
    // a handler before it returns) hands its failure on to the setting, as if it had raised there.
    void Guarded(const std::function<void()> &handler);
    // Makes a setting that runs a handler to its end, then raises what that handler raised.
    void Nested(const std::function<void()> &setting);
    // Shows a message (of any characters) in the error box, with its full stop.
    void ShowError(QString message);
    void ReadDecimalSeparator();

    practice::TScoreTally tally_;
    int handlerDepth_ = 0;
    std::exception_ptr nestedFailure_;
    bool placed_ = false;
    char lastAnswer_ = 0; // the block the last-answer line shows, 0 for none
    TDivisionLayout divisionLayout_ = TDivisionLayout::FromLanguage;
    std::optional<practice::TSchool> school_; // from start-up; the window's language's without it
    TShowHow *showHow_ = nullptr;          // made the first time it opens
    char explained_ = 0;                   // the block "Show how" shows, 0 for none
    bool followPending_ = false;
    bool followMayMoveMain_ = false;
    bool showHowOpening_ = false;          // "Show how" is about to show: the zoom leaves it room
    int zoomPercent_ = 100;                // the learner's zoom of the window
    int shownZoom_ = 100;                  // the zoom drawn: the learner's, or one that fills the screen
    std::optional<int> filledChoice_;      // a step chosen while the window fills the screen
    bool maximisedBeforeFullScreen_ = false;
    QTimer *zoomNoteTimer_ = nullptr;
    bool movedForShowHow_ = false;         // the main window was moved to make room for it
    QPointer<QWidget> focusBeforeShowHow_; // where the focus goes back when it closes
    practice::TBlockMark verdict_ = practice::bmNone; // what the running check marked (SetMark)
    bool focusBounced_ = false; // an operation key took the focus from block A's answer through the type choice
    QString spokenScore_; // the score line as a screen reader is told it
    QString newType_;                                 // the practice type chosen since the last deal
    std::size_t nextAnnouncement_ = 0;
    int dealDepth_ = 0;                                        // deals running, nested
    std::vector<std::pair<TMaskEditEx *, QString>> dealtFields_; // texts a deal wrote, in order

    TPageControl *PageControl1 = nullptr;
    TTabSheet *TabSheet1 = nullptr;
    TTabSheet *TabSheet2 = nullptr;
    TStatusBar *StatusBar1 = nullptr;
    std::array<TSpeedButton *, 4> speedButtons_{}; // SpeedButton1 ... SpeedButton4
    THTMLabel *HTMLabel1 = nullptr;
    TRadioGroup *ptype = nullptr;
    TPanel *Panel1 = nullptr;
    TPanel *Panel2 = nullptr;
    TAdvSpinEdit *DAdd = nullptr;
    TAdvSpinEdit *DAdd2 = nullptr;
    QLabel *lblX = nullptr;
    QLabel *Label8 = nullptr;
    QLabel *Label10 = nullptr;
    QLabel *lblAddRes = nullptr;
    TBitBtn *AddReset = nullptr;
    std::array<TAnnouncement *, 3> announcements_{}; // verdicts and new sheets, spoken in turn
    std::array<TBlockControls, practice::BlockLetters.size()> blocks_{};
};
