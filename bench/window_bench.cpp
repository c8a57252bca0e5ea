// The window's two most frequent reactions, timed from the learner's action to the end of the
// frame that shows its result, under Qt's offscreen platform:
//   - the workspace switch: a click on a picture of the welcome page until the dealt sheet is
//     painted (the four pictures in turn, so every switch also changes the practice type);
//   - a judgement: Tab out of an answer until the block's mark is painted (right and wrong
//     answers in turn, so every judgement changes the mark's colour);
//   - opening "Show how" on the heaviest workings (a six-digit division in bites, a six-digit
//     by six-digit multiplication on one line, each school's way in turn) until its paper is
//     painted;
//   - a zoom step to 300 %, from 250 % and back in turn, on the workspace of a division sheet with
//     "Show how" open, until the sheet is painted at the new zoom (its goal: 50 ms).
// Prints the median and the maximum of each over many runs; but for the zoom, both should stay
// under one frame at 60 Hz, 16 ms.
//   window_bench [runs]   (default 200)

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "frmMain.h"
#include "frmShowHow.h"
#include "practice/school.h"

namespace {

using Clock = std::chrono::steady_clock;

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget) : QObject(widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Lets the window handle what is pending until `counter` has seen one more paint than `before`
// (the frame has been painted when the event processing that painted it returns). False when
// no paint came within a second.
bool PaintedSince(const PaintCounter &counter, int before)
{
    QElapsedTimer waited;
    waited.start();
    while (counter.paints == before) {
        if (waited.elapsed() > 1000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

struct TFigures {
    double median = 0;
    double maximum = 0;
    int failed = 0;
};

// Runs `prepare` (not timed) and `act` (timed until `watched` has been painted) `runs` times.
TFigures Measure(int runs, const std::function<void(int)> &prepare, const std::function<void(int)> &act,
                 const PaintCounter &watched)
{
    std::vector<double> times;
    TFigures figures;
    for (int run = 0; run < runs; ++run) {
        prepare(run);
        const int before = watched.paints;
        const Clock::time_point start = Clock::now();
        act(run);
        const bool painted = PaintedSince(watched, before);
        const Clock::time_point end = Clock::now();
        if (!painted) {
            ++figures.failed;
            continue;
        }
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    if (times.empty())
        return figures;
    std::sort(times.begin(), times.end());
    const std::size_t middle = times.size() / 2;
    figures.median = times.size() % 2 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
    figures.maximum = times.back();
    return figures;
}

void Print(const char *what, int runs, const TFigures &figures)
{
    std::printf("%-64s median %6.2f ms  max %6.2f ms  (%d runs", what, figures.median, figures.maximum, runs);
    if (figures.failed)
        std::printf(", %d not painted", figures.failed);
    std::printf(")\n");
}

template <typename T>
T *Find(QWidget &window, const char *name)
{
    if (auto *form = dynamic_cast<TForm1 *>(&window))
        form->EnsureWorkspacePage(); // the workspace page is made when first needed
    T *widget = window.findChild<T *>(QString::fromLatin1(name));
    if (!widget) {
        std::fprintf(stderr, "window_bench: no control named %s\n", name);
        std::exit(2);
    }
    return widget;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TLM"));
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;

    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 2;
    auto *pages = Find<QTabWidget>(form, "PageControl1");
    QWidget *welcome = Find<QWidget>(form, "TabSheet1");
    const char *pictures[] = {"SpeedButton2", "SpeedButton1", "SpeedButton3", "SpeedButton4"};
    auto *answer = Find<QLineEdit>(form, "AddA3");
    auto *first = Find<QLineEdit>(form, "addA1");
    auto *second = Find<QLineEdit>(form, "AddA2");
    const PaintCounter sheet(Find<QWidget>(form, "Panel1"));
    const PaintCounter welcomePainted(welcome);
    const PaintCounter mark(Find<QWidget>(form, "shpA"));

    const TFigures switching = Measure(
        runs,
        [&](int) {
            // back on the welcome page, painted, as the learner sees it before the click
            const int before = welcomePainted.paints;
            pages->setCurrentWidget(welcome);
            PaintedSince(welcomePainted, before);
        },
        [&](int run) { QTest::mouseClick(Find<QAbstractButton>(form, pictures[run % 4]), Qt::LeftButton); },
        sheet);
    Print("workspace switch (click on a picture until the sheet is painted):", runs, switching);

    // An addition sheet, the answer field of block A focused and holding a right or a wrong sum.
    QTest::mouseClick(Find<QAbstractButton>(form, "SpeedButton2"), Qt::LeftButton);
    QCoreApplication::processEvents();
    const TFigures judging = Measure(
        runs,
        [&](int run) {
            answer->setFocus(Qt::OtherFocusReason);
            const int sum = first->text().toInt() + second->text().toInt();
            answer->setText(QString::number(run % 2 ? sum + 1 : sum));
            QCoreApplication::processEvents();
        },
        [&](int) { QTest::keyClick(answer, Qt::Key_Tab); },
        mark);
    Print("judgement (Tab out of an answer until the mark is painted):", runs, judging);

    // "Show how" opened on a wrong answer of a heavy working, in every school's way in turn.
    TShowHow showHow(nullptr, TDivisionLayout::FromLanguage);
    const TJudgedProblem heavy[] = {
        {3, "987654", "7", "141093", "0", false},
        {2, "987654", "456789", "451149483006", "", false},
    };
    const auto schools = practice::Schools();
    const PaintCounter paper(Find<QWidget>(showHow, "Working"));
    const TFigures opening = Measure(
        runs,
        [&](int run) {
            showHow.hide();
            showHow.SetSchool(schools[static_cast<std::size_t>(run / 2) % schools.size()]);
            QCoreApplication::processEvents();
        },
        [&](int run) {
            showHow.ShowProblem(heavy[run % 2]);
            showHow.show();
        },
        paper);
    Print("Show how opened (a heavy working until its paper is painted):", runs, opening);

    // A zoom step on a division sheet with "Show how" open, 250 % and 300 % in turn, as the
    // zoom keys make it (the offscreen screen has no room for the window: the step is set).
    QTest::mouseClick(Find<QAbstractButton>(form, "SpeedButton4"), Qt::LeftButton);
    QCoreApplication::processEvents();
    form.SetZoom(250);
    QTest::keyClick(answer, Qt::Key_F1);
    QCoreApplication::processEvents();
    const int zoomRuns = std::max(2, runs / 4);
    const TFigures zooming = Measure(
        zoomRuns, [&](int) { QCoreApplication::processEvents(); },
        [&](int run) { form.SetZoom(run % 2 ? 250 : 300); }, sheet);
    Print("zoom step to 300 % and back (until the sheet is painted; goal 50 ms):", zoomRuns, zooming);
    return switching.failed || judging.failed || opening.failed || zooming.failed ? 1 : 0;
}
