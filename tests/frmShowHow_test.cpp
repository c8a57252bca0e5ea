// The "Show how" window with real keys and mouse clicks: F1 and the double-clicks that open it,
// what it shows of a judged block, its step keys and buttons, Escape and the focus going back,
// the two layouts of long division, and that it never changes the sheet, a mark or the score.

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "frmShowHow.h"
#include "language.h"
#include "practice/method.h"
#include "accessibility/accessibletest.h"
#include "accessibility/spoken.h"
#include "practice/school.h"
#include "widgets/contrast.h"
#include "widgets/words.h"
#include "windowtest.h"

class ShowHowTest : public TWindowFixture {
    Q_OBJECT

    TShowHow *Window() const { return form->ShowHowWindow(); }
    QString StepText() const { return Find<QLabel>(QStringLiteral("StepText"))->text(); }
    QString ScoreLine() const { return Find(QStringLiteral("StatusBar1"))->findChildren<QLabel *>().first()->text(); }
    QString LastAnswer() const { return Find<QLabel>(QStringLiteral("lblAddRes"))->text(); }
    QString AnswerName(char letter) const { return QStringLiteral("Add") + QLatin1Char(letter) + QLatin1Char('3'); }
    static QString Operand(char letter, int which)
    {
        if (letter == 'A' && which == 1)
            return QStringLiteral("addA1");
        return QStringLiteral("Add%1%2").arg(QLatin1Char(letter)).arg(which);
    }

    // The texts of the main window's announcements shown since `events` began.
    QStringList Announcements(const AccessibleEventLog &events) const
    {
        QStringList texts;
        for (const QString &entry : events.entries())
            if (entry.startsWith(QStringLiteral("Announcement")) && entry.endsWith(QStringLiteral(":%1").arg(int(QAccessible::ObjectShow), 0, 16)))
                texts << QAccessible::queryAccessibleInterface(Find(entry.section(u':', 0, 0)))->text(QAccessible::Name);
        return texts;
    }

    // The paper's name as a screen reader reads it: the step's sentence.
    QString PaperName() const
    {
        return QAccessible::queryAccessibleInterface(Find(QStringLiteral("Working")))->text(QAccessible::Name);
    }

    // The paper's lines as a screen reader reads them.
    QStringList PaperLines() const
    {
        QAccessibleInterface *paper = QAccessible::queryAccessibleInterface(Find(QStringLiteral("Working")));
        QAccessibleTextInterface *text = paper ? paper->textInterface() : nullptr;
        return text ? text->text(0, text->characterCount()).split(QLatin1Char('\n')) : QStringList();
    }

    // Everything on the sheet a learner could see change: operands, answers, marks, lines.
    QStringList SheetState() const
    {
        QStringList state{ScoreLine(), LastAnswer()};
        for (const char letter : practice::BlockLetters) {
            state << Text(Operand(letter, 1)) << Text(Operand(letter, 2)) << Text(AnswerName(letter))
                  << Text(QStringLiteral("DivR%1").arg(QLatin1Char(letter)));
            QWidget *bar = Find(QStringLiteral("shp%1").arg(QLatin1Char(letter)));
            state << bar->grab().toImage().pixelColor(bar->width() / 2, bar->height() / 2).name();
        }
        return state;
    }

    // Opens the workspace on `picture`'s type and gives block `letter` these operands.
    void Start(const char *picture)
    {
        Open();
        Click(QString::fromLatin1(picture));
    }
    void SetProblem(char letter, const QString &first, const QString &second)
    {
        Edit(Operand(letter, 1))->setText(first);
        Edit(Operand(letter, 2))->setText(second);
    }
    // Types an answer into block `letter` and leaves it with Tab, which judges it.
    void Answer(char letter, const QString &answer)
    {
        Edit(AnswerName(letter))->setFocus(Qt::TabFocusReason);
        Type(answer);
        Key(Qt::Key_Tab);
    }
    void PressF1()
    {
        Key(Qt::Key_F1);
        QVERIFY(Window());
        QTRY_COMPARE(QApplication::activeWindow(), Window());
    }

    // A row for each school, by its code.
    static void SchoolRows()
    {
        QTest::addColumn<QString>("school");
        for (const practice::TSchool &school : practice::Schools())
            QTest::newRow(std::string(school.code).c_str()) << QString::fromUtf8(school.code.data(), school.code.size());
    }

    // A table's problem: the picture of its type, the type, its operands, the learner's answer
    // and remainder (division only).
    static void ProblemColumns()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("remainder");
    }
    // Deals the row's type, gives block A the row's problem and answer, and presses F1 in the
    // last field, which judges the block.
    void OpenOnTheRowsProblem()
    {
        QFETCH(QString, picture);
        QFETCH(int, type);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, answer);
        QFETCH(QString, remainder);
        Start(qPrintable(picture));
        SetProblem('A', first, second);
        Edit(AnswerName('A'))->setFocus(Qt::TabFocusReason);
        Type(answer);
        if (type == practice::ptDivision) {
            Key(Qt::Key_Tab);
            Key(Qt::Key_Backspace);
            Type(remainder);
        }
        PressF1();
        QVERIFY(!LastAnswer().isEmpty()); // judged
    }

    // The step the method names for the learner's first wrong digit, and its words.
    static practice::TWrongDigit WrongDigit(practice::TPracticeType type, const char *first, const char *second,
                                            const char *answer, const char *remainder = "")
    {
        return practice::FindWrongDigit(practice::WorkWritten(type, first, second), answer, remainder);
    }

    // Fails unless `pressed` sent to the window stands it on step `expected`.
    void ExpectStep(const std::function<void()> &pressed, int expected, const char *what)
    {
        pressed();
        if (Window()->CurrentStep() != expected)
            QFAIL(qPrintable(QStringLiteral("%1: step %2, expected %3").arg(QLatin1String(what)).arg(Window()->CurrentStep()).arg(expected)));
        QCOMPARE(PaperName(), Spoken(StepText()));
    }

private slots:
    void initTestCase() { QApplication::setApplicationName(QStringLiteral("TLM")); }
    void cleanup()
    {
        Close();
        QLocale::setDefault(QLocale::c());
    }

    // F1 in an answer field judges the block first, as any focus change does; the window then
    // opens, active with the focus, on that block, the whole working when right.
    void f1JudgesAndOpensOnTheLastAnswer()
    {
        Start("SpeedButton2");
        QVERIFY(!Window()); // nothing is built before it first opens
        SetProblem('A', QStringLiteral("47"), QStringLiteral("85"));
        Edit(AnswerName('A'))->setFocus(Qt::TabFocusReason);
        Type(QStringLiteral("132"));
        PressF1();
        QCOMPARE(ScoreLine(), QStringLiteral("Score: 1 from 1 [ 100% ]"));
        QCOMPARE(LastAnswer(), QStringLiteral("47 + 85 = 132"));
        QCOMPARE(Window()->objectName(), QStringLiteral("ShowHow"));
        QCOMPARE(Window()->windowTitle(), QStringLiteral("Show how: 47 + 85"));
        QVERIFY(!Window()->isModal());
        QCOMPARE(FocusName(), QStringLiteral("Working"));
        QCOMPARE(Window()->CurrentStep(), Window()->StepCount() - 1);
        QCOMPARE(PaperName(), Spoken(StepText()));
        QVERIFY(StepText().contains(QStringLiteral("132")));
        QVERIFY(Find(QStringLiteral("lblAddRes"))->toolTip().contains(QStringLiteral("F1")));
    }

    // A wrong block that no known mistake explains opens on the step that makes the first wrong
    // digit, and says so.
    void wrongAnswerOpensOnItsFirstWrongDigit_data()
    {
        ProblemColumns();
        QTest::newRow("addition") << "SpeedButton2" << 0 << "47" << "85" << "139" << "";
        QTest::newRow("subtraction") << "SpeedButton1" << 1 << "1000" << "1" << "1234" << "";
        QTest::newRow("multiplication") << "SpeedButton3" << 2 << "123" << "45" << "5545" << "";
        QTest::newRow("division, quotient") << "SpeedButton4" << 3 << "1001" << "7" << "13" << "0";
        QTest::newRow("division, remainder") << "SpeedButton4" << 3 << "100" << "7" << "14" << "1";
    }
    void wrongAnswerOpensOnItsFirstWrongDigit()
    {
        QFETCH(int, type);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, answer);
        QFETCH(QString, remainder);
        OpenOnTheRowsProblem();
        QVERIFY(ScoreLine().startsWith(QStringLiteral("Score: 0 from 1")));
        const practice::TWrongDigit wrong =
            WrongDigit(static_cast<practice::TPracticeType>(type), qPrintable(first), qPrintable(second),
                       qPrintable(answer), qPrintable(remainder));
        QVERIFY(wrong.at != practice::TWrongAt::Nothing);
        QCOMPARE(practice::MistakeId(static_cast<practice::TPracticeType>(type), qPrintable(first), qPrintable(second),
                                     qPrintable(answer), qPrintable(remainder)),
                 "");
        QCOMPARE(Window()->CurrentStep(), static_cast<int>(wrong.step));
        QVERIFY2(StepText().endsWith(QString::fromStdString(practice::English(wrong.words))), qPrintable(StepText()));
        QVERIFY2(PaperLines().contains(Spoken(QStringLiteral("your answer: ") + answer +
                                             (remainder.isEmpty() ? QString() : QStringLiteral(" remainder ") + remainder))),
                 qPrintable(PaperLines().join(u'|')));
    }

    // A wrong block that a known mistake explains opens on the step where the mistake shows and
    // says what the learner did; a screen reader hears the worked-out numbers' signs spoken.
    void mistakeOpensWhereItShows_data()
    {
        ProblemColumns();
        QTest::addColumn<QString>("spoken"); // part of the sentence as a screen reader gets it
        QTest::newRow("addition, carry forgotten") << "SpeedButton2" << 0 << "47" << "85" << "122" << ""
                                                   << "Add it too: 4 + 8 + 1 = 13.";
        QTest::newRow("subtraction, smaller from larger") << "SpeedButton1" << 1 << "52" << "17" << "45" << ""
                                                          << QStringLiteral("first: 12 \u2212 7 = 5.");
        QTest::newRow("subtraction, borrowing stops at a 0") << "SpeedButton1" << 1 << "1000" << "1" << "1009" << ""
                                                             << "the 0 next to it has nothing to lend";
        QTest::newRow("multiplication, carry forgotten") << "SpeedButton3" << 2 << "123" << "45" << "5525" << ""
                                                         << QStringLiteral("Add it too: 2 \u00d7 5 + 1 = 11.");
        QTest::newRow("division, zero left out") << "SpeedButton4" << 3 << "618" << "6" << "13" << "0"
                                                 << "You left out this 0. Every digit brought down gives a digit of the quotient, even when 6 does not go in.";
    }
    void mistakeOpensWhereItShows()
    {
        QFETCH(int, type);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, answer);
        QFETCH(QString, remainder);
        QFETCH(QString, spoken);
        OpenOnTheRowsProblem();
        const practice::TWorking working =
            practice::WorkWritten(static_cast<practice::TPracticeType>(type), qPrintable(first), qPrintable(second));
        const practice::TMistake mistake = practice::NameMistake(working, qPrintable(answer), qPrintable(remainder));
        QVERIFY(!mistake.id.empty());
        QCOMPARE(Window()->CurrentStep(), static_cast<int>(mistake.step));
        // The mistake's sentence follows the step's, whose column heading is not said twice.
        QVERIFY2(StepText().endsWith(QString::fromStdString(practice::English(mistake.words))), qPrintable(StepText()));
        if (mistake.heading.source.source) {
            const QString heading = QString::fromStdString(practice::English(mistake.heading));
            QVERIFY2(StepText().startsWith(heading) && StepText().count(heading) == 1, qPrintable(StepText()));
        }
        QVERIFY2(PaperName().contains(Spoken(spoken)), qPrintable(PaperName()));
        QVERIFY(!StepText().contains(QStringLiteral("on this sheet")));
        // The paper still boxes the first wrong digit.
        QVERIFY2(PaperLines().contains(Spoken(QStringLiteral("your answer: ") + answer +
                                             (remainder.isEmpty() ? QString() : QStringLiteral(" remainder ") + remainder))),
                 qPrintable(PaperLines().join(u'|')));
    }

    // When the same mistake explains other judged blocks of the sheet, the window says how many;
    // a block explained by another mistake, a right one and a fresh sheet do not count.
    void sameMistakeOnTheSheet()
    {
        QVERIFY(InstallLanguage(QStringLiteral("en"))); // the English plural forms
        Start("SpeedButton2");
        const struct {
            char letter;
            const char *first, *second, *answer;
        } blocks[] = {
            {'A', "47", "85", "22"},  // never carrying
            {'B', "58", "65", "13"},  // never carrying
            {'C', "47", "85", "122"}, // a carry forgotten once
            {'D', "19", "19", "38"},  // right
        };
        for (const auto &b : blocks) {
            SetProblem(b.letter, QString::fromLatin1(b.first), QString::fromLatin1(b.second));
            Answer(b.letter, QString::fromLatin1(b.answer));
        }
        const auto open = [this](char letter) {
            QTest::mouseDClick(Find(QStringLiteral("shp%1").arg(QLatin1Char(letter))), Qt::LeftButton);
            QTRY_VERIFY(Window() && Window()->isVisible());
        };
        open('A');
        QVERIFY2(StepText().endsWith(QStringLiteral("You did the same in 1 other sum on this sheet.")), qPrintable(StepText()));
        open('C');
        QVERIFY2(!StepText().contains(QStringLiteral("on this sheet")), qPrintable(StepText()));
        // A third block with the same mistake, judged while the window is open on it.
        form->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), form);
        SetProblem('E', QStringLiteral("76"), QStringLiteral("47"));
        Answer('E', QStringLiteral("13"));
        QVERIFY2(StepText().endsWith(QStringLiteral("You did the same in 2 other sums on this sheet.")), qPrintable(StepText()));
        QVERIFY2(PaperName().endsWith(QStringLiteral("You did the same in 2 other sums on this sheet.")), qPrintable(PaperName()));
    }

    // A judged block the written method cannot work shows its reason; a pasted operand of any
    // length is cut short in the title.
    void reasons_data()
    {
        ProblemColumns();
        QTest::newRow("a decimal point") << "SpeedButton1" << 1 << "7.5" << "2" << "5" << "";
        QTest::newRow("a long pasted decimal") << "SpeedButton1" << 1 << QStringLiteral("0.") + QString(3000, u'0') + u'1'
                                               << "0" << "0" << "";
        QTest::newRow("a sign") << "SpeedButton3" << 2 << "-4" << "2" << "-8" << "";
    }
    void reasons()
    {
        QFETCH(int, type);
        QFETCH(QString, first);
        QFETCH(QString, second);
        OpenOnTheRowsProblem();
        const practice::TWorking working = practice::WorkWritten(static_cast<practice::TPracticeType>(type),
                                                                 first.toStdString(), second.toStdString());
        QVERIFY(!working.Worked());
        QCOMPARE(Window()->StepCount(), 1);
        QCOMPARE(StepText(), QString::fromStdString(practice::English(working.reason)));
        QVERIFY(Window()->windowTitle().size() < 80);
    }

    // F1 with nothing judged, from either page, says how to get there.
    void f1WithNothingJudged_data()
    {
        QTest::addColumn<bool>("workspace");
        QTest::newRow("welcome page") << false;
        QTest::newRow("workspace") << true;
    }
    void f1WithNothingJudged()
    {
        QFETCH(bool, workspace);
        Open();
        if (workspace)
            Click(QStringLiteral("SpeedButton2"));
        PressF1();
        QCOMPARE(Window()->windowTitle(), QStringLiteral("Show how"));
        QVERIFY(StepText().startsWith(QStringLiteral("Nothing judged yet.")));
        QCOMPARE(Window()->StepCount(), 1);
    }

    // A double-click on a judged block's mark shows that block, on the last-answer line the last
    // answer; a mark not judged yet opens nothing.
    void doubleClicksRoute()
    {
        Start("SpeedButton2");
        SetProblem('A', QStringLiteral("7"), QStringLiteral("5"));
        SetProblem('B', QStringLiteral("6"), QStringLiteral("3"));
        const QStringList before = SheetState();
        QTest::mouseDClick(Find(QStringLiteral("shpA")), Qt::LeftButton);
        QVERIFY(!Window()); // no peeking at a block not judged
        Answer('A', QStringLiteral("12"));
        Answer('B', QStringLiteral("8"));
        QTest::mouseDClick(Find(QStringLiteral("shpA")), Qt::LeftButton);
        QVERIFY(Window() && Window()->isVisible());
        QCOMPARE(Window()->windowTitle(), QStringLiteral("Show how: 7 + 5"));
        QTest::mouseDClick(Find(QStringLiteral("lblAddRes")), Qt::LeftButton);
        QCOMPARE(Window()->windowTitle(), QStringLiteral("Show how: 6 + 3"));
        QTest::mouseDClick(Find(QStringLiteral("shpC")), Qt::LeftButton);
        QCOMPARE(Window()->windowTitle(), QStringLiteral("Show how: 6 + 3"));
        QVERIFY(before != SheetState()); // the two judgements, and nothing else:
        const QStringList judged = SheetState();
        QTest::mouseDClick(Find(QStringLiteral("shpA")), Qt::LeftButton);
        QCOMPARE(SheetState(), judged);
    }

    // While open, the window follows every new judgement, and a fresh sheet takes it back to the hint.
    void followsNewJudgements()
    {
        Start("SpeedButton2");
        SetProblem('A', QStringLiteral("7"), QStringLiteral("5"));
        SetProblem('B', QStringLiteral("9"), QStringLiteral("9"));
        Answer('A', QStringLiteral("12"));
        PressF1();
        QCOMPARE(Window()->windowTitle(), QStringLiteral("Show how: 7 + 5"));
        form->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), form);
        Answer('B', QStringLiteral("17"));
        QVERIFY(Window()->isVisible());
        QCOMPARE(Window()->windowTitle(), QStringLiteral("Show how: 9 + 9"));
        QVERIFY(Window()->CurrentStep() < Window()->StepCount() - 1); // wrong: on its wrong digit
        Click(QStringLiteral("AddReset"));
        QCOMPARE(Window()->windowTitle(), QStringLiteral("Show how"));
    }

    // Right, Space and Enter go on, Left back, Home to the first step, End to the whole working;
    // the buttons do the same. The sheet does not change.
    void stepKeysAndButtons()
    {
        Start("SpeedButton2");
        SetProblem('A', QStringLiteral("999"), QStringLiteral("1"));
        Answer('A', QStringLiteral("1000"));
        PressF1();
        const QStringList sheet = SheetState();
        const int last = Window()->StepCount() - 1;
        QVERIFY(last >= 4);
        ExpectStep([] { Key(Qt::Key_Home); }, 0, "Home");
        ExpectStep([] { Key(Qt::Key_Right); }, 1, "Right");
        ExpectStep([] { Key(Qt::Key_Space); }, 2, "Space");
        ExpectStep([] { Key(Qt::Key_Return); }, 3, "Enter");
        ExpectStep([] { Key(Qt::Key_Enter, Qt::KeypadModifier); }, 4, "keypad Enter");
        ExpectStep([] { Key(Qt::Key_Left); }, 3, "Left");
        ExpectStep([] { Key(Qt::Key_End); }, last, "End");
        ExpectStep([] { Key(Qt::Key_Right); }, last, "Right past the end");
        ExpectStep([this] { Click(QStringLiteral("Previous")); }, last - 1, "Previous");
        ExpectStep([this] { Click(QStringLiteral("All")); }, last, "All");
        ExpectStep([] { Key(Qt::Key_Home); }, 0, "Home again");
        ExpectStep([] { Key(Qt::Key_Left); }, 0, "Left before the start");
        ExpectStep([this] { Click(QStringLiteral("Next")); }, 1, "Next");
        QCOMPARE(FocusName(), QStringLiteral("Working")); // the buttons leave the focus on the paper
        QVERIFY(!Find<QPushButton>(QStringLiteral("Previous"))->isDefault());
        QCOMPARE(SheetState(), sheet);
    }

    // Escape closes the window and gives the focus back to the field that had it, judging nothing.
    void escapeGivesTheFocusBack()
    {
        Start("SpeedButton2");
        SetProblem('C', QStringLiteral("4"), QStringLiteral("4"));
        Edit(AnswerName('C'))->setFocus(Qt::TabFocusReason);
        Type(QStringLiteral("8"));
        PressF1();
        const QStringList sheet = SheetState();
        Key(Qt::Key_Right);
        Key(Qt::Key_Escape);
        QVERIFY(!Window()->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), form);
        QCOMPARE(FocusName(), AnswerName('C'));
        QCOMPARE(SheetState(), sheet);
        QCOMPARE(ScoreLine(), QStringLiteral("Score: 1 from 1 [ 100% ]"));
        // Opened from the type choice, it gives the focus back there. (Leaving the answer field
        // for it judges the block once more, as any focus change does.)
        Find(QStringLiteral("ptype"))->findChildren<QWidget *>().first()->setFocus(Qt::TabFocusReason);
        const QString chooser = FocusName();
        const QStringList rejudged = SheetState();
        QCOMPARE(ScoreLine(), QStringLiteral("Score: 2 from 2 [ 100% ]"));
        PressF1();
        Key(Qt::Key_Escape);
        QTRY_COMPARE(QApplication::activeWindow(), form);
        QCOMPARE(FocusName(), chooser);
        QCOMPARE(SheetState(), rejudged);
    }

    // A check that ends in the error box judges nothing: F1 then shows what it showed before.
    void f1AfterAnErrorBox()
    {
        Start("SpeedButton2");
        SetProblem('A', QStringLiteral("2"), QStringLiteral("2"));
        Answer('A', QStringLiteral("4"));
        SetProblem('B', QStringLiteral("seven"), QStringLiteral("2"));
        Edit(AnswerName('B'))->setFocus(Qt::TabFocusReason);
        Type(QStringLiteral("9"));
        bool boxSeen = false;
        std::function<void()> closeBox = [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                boxSeen = true;
                box->accept();
            } else {
                QTimer::singleShot(10, this, closeBox);
            }
        };
        QTimer::singleShot(0, this, closeBox);
        PressF1();
        QVERIFY(boxSeen);
        QCOMPARE(Window()->windowTitle(), QStringLiteral("Show how: 2 + 2"));
        QCOMPARE(LastAnswer(), QStringLiteral("2 + 2 = 4"));
    }

    // Long division as the window's language's schools write it unless the command line chose:
    // English schools put the divisor left of the bracket and the quotient above, German ones
    // "dividend : divisor = quotient" on one line, French ones the divisor right of a stroke and
    // the quotient under it. The first two lines as read, blanks and pauses left out, signs as
    // spoken: the dividend before its divisor, the quotient named where no "=" says it.
    void divisionLayouts_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("English window") << int(TDivisionLayout::FromLanguage) << "en_GB" << "quotient143"
                                        << "1001dividedby7";
        QTest::newRow("German window") << int(TDivisionLayout::FromLanguage) << "de_DE"
                                       << "1001geteiltdurch7gleich143" << QStringLiteral("minus7");
        QTest::newRow("French window") << int(TDivisionLayout::FromLanguage) << "fr_FR"
                                       << QStringLiteral("1001divis\u00E9par7") << "moins7quotient143";
        QTest::newRow("English chosen in German") << int(TDivisionLayout::English) << "de_DE" << "Ergebnis143"
                                                  << "1001geteiltdurch7";
        QTest::newRow("German chosen in English") << int(TDivisionLayout::German) << "en_US"
                                                  << QStringLiteral("1001dividedby7=143") << QStringLiteral("\u22127");
        QTest::newRow("staartdeling chosen in Dutch") << int(TDivisionLayout::Staartdeling) << "nl_NL"
                                                      << "1001gedeelddoor7uitkomst143" << "min7";
        QTest::newRow("potence chosen in Polish") << int(TDivisionLayout::Potence) << "pl_PL"
                                                  << QStringLiteral("1001podzieli\u0107przez7") << "minus7iloraz143";
    }
    void divisionLayouts()
    {
        QFETCH(int, layout);
        QFETCH(QString, language);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QVERIFY(InstallLanguage(MatchLanguage(language)));
        const auto english = qScopeGuard([] { InstallLanguage(QStringLiteral("en")); });
        Start("SpeedButton4");
        form->SetDivisionLayout(static_cast<TDivisionLayout>(layout));
        SetProblem('A', QStringLiteral("1001"), QStringLiteral("7"));
        Edit(AnswerName('A'))->setFocus(Qt::TabFocusReason);
        Type(QStringLiteral("143"));
        Key(Qt::Key_Tab);
        Key(Qt::Key_Tab);
        PressF1();
        QCOMPARE(Window()->CurrentStep(), Window()->StepCount() - 1);
        const QStringList lines = PaperLines();
        QVERIFY2(lines.size() >= 3, qPrintable(lines.join(u'|')));
        // The lines as read out: the signs said as words, a closing number ending in a pause.
        const auto compact = [&lines](int line) { return QString(lines.at(line)).remove(QLatin1Char(' ')).remove(QLatin1Char(',')); };
        QCOMPARE(compact(0), first);
        QCOMPARE(compact(1), second);
    }

    // Every school's way, set out in the practice logic, fits the window for six-digit operands
    // (a 1024 x 768 screen, and a 1920 x 1080 one at 2x: 960 x 540 logical pixels, the window's
    // frame and the main window's edge left aside) and draws the learner's wrong digit boxed.
    void schoolsFitAndMarkTheWrongDigit_data() { SchoolRows(); }
    void schoolsFitAndMarkTheWrongDigit()
    {
        QFETCH(QString, school);
        TShowHow window(nullptr, TDivisionLayout::FromLanguage);
        window.SetSchool(*practice::FindSchool(school.toStdString()));
        const TJudgedProblem problems[] = {
            {practice::ptAddition, "999999", "999999", "1999988", "", false},
            {practice::ptSubtraction, "100000", "99999", "11", "", false},
            {practice::ptSubtraction, "12", "987654", "987642", "", false},
            {practice::ptMultiplication, "999999", "999999", "999998000002", "", false},
            {practice::ptMultiplication, "123456", "100001", "12345612346", "", false},
            {practice::ptDivision, "999999", "7", "142867", "0", false},
            {practice::ptDivision, "987654", "123", "8092", "87", false},
        };
        for (const TJudgedProblem &problem : problems) {
            window.ShowProblem(problem);
            window.adjustSize();
            const QString name = QString::fromStdString(problem.first + " " + problem.second);
            QVERIFY2(window.width() <= 940 && window.height() <= 520, qPrintable(name));
            QWidget *paper = window.findChild<QWidget *>(QStringLiteral("Working"));
            QVERIFY(paper->width() <= 900);
            const QImage image = paper->grab().toImage();
            bool wrongInk = false;
            for (int y = 0; y < image.height() && !wrongInk; ++y)
                for (int x = 0; x < image.width() && !wrongInk; ++x)
                    wrongInk = image.pixelColor(x, y) == TPaper::WrongColour;
            QVERIFY2(wrongInk, qPrintable(name));
        }
    }

    // The learner's answer stands under the working in the paper's own squares: a column
    // working's ones under the result's ones, a quotient's first digit under the quotient's, and
    // the remainder after the school's own mark, one word (the catalogue's "R" where the school
    // writes none).
    void answerUnderTheResult_data() { SchoolRows(); }
    void answerUnderTheResult()
    {
        QFETCH(QString, school);
        const practice::TSchool &row = *practice::FindSchool(school.toStdString());
        TShowHow window(nullptr, TDivisionLayout::FromLanguage);
        window.SetSchool(row);
        auto *paper = window.findChild<TPaper *>(QStringLiteral("Working"));
        // The digits of the answer's row, the last row, and of `marks` by `keep`, by column.
        const auto columns = [](const std::vector<TPaperMark> &marks, const auto &keep) {
            std::vector<int> found;
            for (const TPaperMark &mark : marks)
                if (mark.kind == TPaperMark::Kind::Digit && !mark.text.isEmpty() && mark.text.front().isDigit() && keep(mark))
                    found.push_back(mark.column);
            std::sort(found.begin(), found.end());
            return found;
        };
        const auto lastRow = [](const std::vector<TPaperMark> &marks) {
            int last = 0;
            for (const TPaperMark &mark : marks)
                last = std::max(last, mark.row);
            return last;
        };

        window.ShowProblem(TJudgedProblem{practice::ptAddition, "47", "85", "122", "", false});
        window.AllSteps();
        const std::vector<TPaperMark> &sum = paper->Page()->marks;
        const int answerRow = lastRow(sum);
        const std::vector<int> answer = columns(sum, [&](const TPaperMark &m) { return m.row == answerRow; });
        int resultRow = 0; // the working's last row of digits
        for (const TPaperMark &mark : sum)
            if (mark.kind == TPaperMark::Kind::Digit && mark.row < answerRow && mark.text.front().isDigit())
                resultRow = std::max(resultRow, mark.row);
        const std::vector<int> result = columns(sum, [&](const TPaperMark &m) { return m.row == resultRow; });
        QCOMPARE(answer, result); // 122 under 132, ones under ones

        window.ShowProblem(TJudgedProblem{practice::ptDivision, "975", "4", "233", "13", false});
        window.AllSteps();
        const std::vector<TPaperMark> &division = paper->Page()->marks;
        const int row2 = lastRow(division);
        const std::vector<int> digits = columns(division, [&](const TPaperMark &m) { return m.row == row2; });
        const std::vector<int> quotient =
            columns(division, [](const TPaperMark &m) { return m.part == TPaperMark::Part::Quotient; });
        QVERIFY(!digits.empty() && !quotient.empty());
        QCOMPARE(digits.front(), quotient.front());
        const QString mark = row.remainderMark.empty() ? QCoreApplication::translate("ShowHow", "R")
                                                       : QString::fromUtf8(row.remainderMark.data(), row.remainderMark.size());
        const auto word = std::find_if(division.begin(), division.end(), [&](const TPaperMark &m) {
            return m.row == row2 && m.kind == TPaperMark::Kind::Label && m.column > digits.front();
        });
        QVERIFY(word != division.end());
        QCOMPARE(word->text, mark);
        QVERIFY(word->column > digits[2] && word->column + word->width <= digits[3]); // between 233 and 13
    }

    // The school chosen in the window works the problem shown anew in its way.
    void schoolChoiceSwitchesTheWorking()
    {
        Start("SpeedButton4");
        SetProblem('A', QStringLiteral("975"), QStringLiteral("4"));
        Answer('A', QStringLiteral("243"));
        Key(Qt::Key_Tab);
        PressF1();
        const auto compact = [this](int line) {
            return QString(PaperLines().value(line)).remove(QLatin1Char(' ')).remove(QLatin1Char(','));
        };
        QCOMPARE(compact(0), QStringLiteral("quotient243remainder3"));
        Window()->SetSchool(*practice::FindSchool("fr"));
        QCOMPARE(compact(0), QStringLiteral("975dividedby4"));
        Window()->SetSchool(*practice::FindSchool("pl"));
        QCOMPARE(compact(0), QStringLiteral("quotient243remainder3"));
        QCOMPARE(compact(1), QStringLiteral("975") + SpokenSign(3).remove(QLatin1Char(' ')) + QStringLiteral("4"));
        Window()->SetSchool(*practice::FindSchool("nl"));
        QVERIFY2(PaperLines().value(1).endsWith(QStringLiteral("200 ") + SpokenSign(2)), qPrintable(PaperLines().join(u'|')));
        QCOMPARE(Window()->CurrentStep(), Window()->StepCount() - 2); // the remainder left empty, judged 0
    }

    // A screen reader hears the step's sentence as the name of the paper, which has the focus, on
    // opening, and at each step the learner moves to as one announcement (the sentence label
    // stays silent, the window has no description). Down and Up move through the working line
    // by line, each line worded for the ear.
    void screenReaders()
    {
        if (!SwitchAccessibilityOn())
            QSKIP("no accessibility on this platform");
        Start("SpeedButton1");
        SetProblem('A', QStringLiteral("1000"), QStringLiteral("1"));
        Answer('A', QStringLiteral("999"));
        PressF1();
        QCOMPARE(QAccessible::queryAccessibleInterface(Window())->text(QAccessible::Name),
                 QStringLiteral("Show how, 1000 \u2212 1,")); // its title, worded for the ear
        QAccessibleInterface *step = QAccessible::queryAccessibleInterface(Find(QStringLiteral("StepText")));
        QCOMPARE(step->text(QAccessible::Name), QString()); // silent: the paper says it
        QAccessibleInterface *paper = QAccessible::queryAccessibleInterface(Find(QStringLiteral("Working")));
        QCOMPARE(paper->text(QAccessible::Name), Spoken(StepText()));
        QCOMPARE(paper->text(QAccessible::Description), QStringLiteral("Working"));
        QCOMPARE(QAccessible::queryAccessibleInterface(Window())->text(QAccessible::Description), QString());
        QVERIFY(paper->state().focused && paper->state().readOnly);
        // The whole working of 1000 - 1: every digit that lent crossed out, the new digits small above.
        const QStringList lines = PaperLines();
        QVERIFY2(lines.contains(QStringLiteral("\u2212 1,")), qPrintable(lines.join(u'|')));
        QVERIFY2(lines.contains(QStringLiteral("999,")), qPrintable(lines.join(u'|')));
        QVERIFY2(lines.contains(QStringLiteral("1 crossed out, 0 crossed out, 0 crossed out, 0 crossed out")),
                 qPrintable(lines.join(u'|')));
        QVERIFY2(lines.filter(QStringLiteral("small, ")).size() == 1, qPrintable(lines.join(u'|')));
        QCOMPARE(lines.size(), 4);

        AccessibleEventLog events;
        for (const Qt::Key key : {Qt::Key_Home, Qt::Key_Right, Qt::Key_End, Qt::Key_Left}) {
            events.clear();
            Key(key);
            const QByteArray where = QKeySequence(key).toString().toUtf8();
            // the sentence, and the lines that hold what the step wrote, the paper on the first
            const TPaperPage *shown = Find<TPaper>(QStringLiteral("Working"))->Page();
            QString said = StepText();
            for (const int line : shown->freshLines)
                said += (QStringLiteral(".,!?:;").contains(said.back()) ? QStringLiteral("\n") : QStringLiteral(",\n"))
                        + shown->lines[line];
            QCOMPARE(Announcements(events), QStringList{Spoken(said)});
            QAccessibleTextInterface *caret = paper->textInterface();
            QCOMPARE(caret->text(0, caret->cursorPosition()).count(u'\n'),
                     shown->freshLines.isEmpty() ? 0 : shown->freshLines.front());
            QCOMPARE(paper->text(QAccessible::Name), Spoken(StepText()));
            QVERIFY2(!events.contains(QStringLiteral("Working"), QAccessible::NameChanged), where.constData());
            QVERIFY2(!events.contains(QStringLiteral("StepText"), QAccessible::ObjectShow), where.constData());
            QVERIFY2(!events.contains(QStringLiteral("ShowHow"), QAccessible::DescriptionChanged), where.constData());
            QVERIFY2(!events.contains(QStringLiteral("ShowHow"), QAccessible::NameChanged), where.constData());
        }
        // Down and Up: the caret moves to each line's start, and stops at the first and the last.
        Key(Qt::Key_Home); // the first step wrote the problem: its first line
        QAccessibleTextInterface *text = paper->textInterface();
        QCOMPARE(text->cursorPosition(), 0);
        const QStringList page = PaperLines();
        int start = 0;
        for (qsizetype line = 1; line < page.size(); ++line) {
            start += static_cast<int>(page[line - 1].size()) + 1;
            events.clear();
            Key(Qt::Key_Down);
            QCOMPARE(events.count(QStringLiteral("Working"), QAccessible::TextCaretMoved), 1);
            QCOMPARE(text->cursorPosition(), start);
        }
        events.clear();
        Key(Qt::Key_Down);
        QVERIFY(!events.contains(QStringLiteral("Working"), QAccessible::TextCaretMoved));
        Key(Qt::Key_Up);
        QCOMPARE(text->cursorPosition(), start - static_cast<int>(page[page.size() - 2].size()) - 1);
        // A judgement the window follows while the learner works in the sheet is not read out.
        form->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), form);
        events.clear();
        Answer('B', QStringLiteral("0"));
        QVERIFY(Announcements(events).filter(QStringLiteral("whole working")).isEmpty());
    }

    // The step's new marks stand out in colour, the rest is black on white, every colour readable.
    void colours()
    {
        for (const QColor &ink : {TPaper::InkColour, TPaper::StepColour, TPaper::WrongColour})
            QVERIFY2(Contrast(ink, TPaper::PaperColour) >= 4.5, qPrintable(ink.name()));
        QVERIFY(Contrast(TPaper::StepColour, TPaper::WrongColour) > 1.0);
        Start("SpeedButton2");
        SetProblem('A', QStringLiteral("47"), QStringLiteral("85"));
        Answer('A', QStringLiteral("132"));
        PressF1();
        const auto uses = [this](const QColor &colour) {
            const QImage image = Find(QStringLiteral("Working"))->grab().toImage();
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (image.pixelColor(x, y) == colour)
                        return true;
            return false;
        };
        QVERIFY(uses(TPaper::InkColour));
        QVERIFY(!uses(TPaper::StepColour)); // the whole working: all black
        Key(Qt::Key_Home);
        QVERIFY(uses(TPaper::StepColour));
        const QLabel *label = Find<QLabel>(QStringLiteral("StepText"));
        QVERIFY(Contrast(label->palette().color(QPalette::WindowText), label->palette().color(QPalette::Window)) >= 4.5);
    }
};

QTEST_MAIN(ShowHowTest)
#include "frmShowHow_test.moc"
