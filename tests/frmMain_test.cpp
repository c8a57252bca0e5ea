// The learner's whole road through the window, with real key presses and mouse clicks: picking an
// operation, answering right, wrong and not at all, division through the remainder fields, "AGAIN",
// digit counts, leaving the workspace and coming back, and the error box.

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QTimer>
#include <QtTest>

#include <optional>

#include "frmMain.h"
#include "widgets/widgettest.h"
#include "windowtest.h"

class WindowTest : public TWindowFixture {
    Q_OBJECT

    static QString FirstName(QChar letter)
    {
        return letter == u'A' ? QStringLiteral("addA1") : (QStringLiteral("Add") + letter + u'1');
    }
    QString Operand(QChar letter, int which) const
    {
        return Text(which == 1 ? FirstName(letter) : (QStringLiteral("Add") + letter + u'2'));
    }
    QString ScoreLine() const { return Find(QStringLiteral("StatusBar1"))->findChildren<QLabel *>().first()->text(); }
    QString LastAnswer() const { return Find<QLabel>(QStringLiteral("lblAddRes"))->text(); }
    QTabWidget *Pages() const { return Find<QTabWidget>(QStringLiteral("PageControl1")); }
    QString PageShown() const { return Pages()->currentWidget()->objectName(); }

    // The colour the indicator bar of a block shows inside its frame.
    QColor Mark(QChar letter) const
    {
        QWidget *bar = Find((QStringLiteral("shp") + letter));
        return bar->grab().toImage().pixelColor(bar->width() / 2, bar->height() / 2);
    }

    void ClickPicture(const char *button) { QTest::mouseClick(Find(QString::fromLatin1(button)), Qt::LeftButton); }
    void FocusField(const QString &name) { Edit(name)->setFocus(Qt::TabFocusReason); }

    // Answers to the operands as dealt.
    qint64 Value(QChar letter, int which) const { return Operand(letter, which).toLongLong(); }

    // Everything a wheel turn could change that the learner would notice.
    QStringList State() const
    {
        QStringList state{PageShown(), FocusName(), Text(QStringLiteral("DAdd")), Text(QStringLiteral("DAdd2")),
                          ScoreLine(), LastAnswer()};
        for (QRadioButton *item : Find(QStringLiteral("ptype"))->findChildren<QRadioButton *>())
            state << (item->isChecked() ? QStringLiteral("checked") : QStringLiteral("-"));
        for (int i = 0; i < 10; ++i) {
            const QChar letter(u'A' + i);
            state << Operand(letter, 1) << Operand(letter, 2) << Text(QStringLiteral("Add") + letter + u'3');
        }
        return state;
    }

    // Closes the next error box and records its caption and text.
    struct Box {
        QString caption, text;
        QString shown; // the text as the box's label lays it out
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        bool applicationModal = false; // the program's other windows take no input meanwhile
    };
    std::optional<Box> box;
    void ExpectErrorBox()
    {
        box.reset();
        QTimer::singleShot(0, this, [this] { CloseBox(); });
    }
    // Tabs out of the focused field, whose judgement fails, and waits for the box to close.
    void TabOutToTheErrorBox()
    {
        ExpectErrorBox();
        Key(Qt::Key_Tab);
        WaitForTheErrorBox();
    }
    void WaitForTheErrorBox()
    {
        QTRY_VERIFY(box.has_value());
        QVERIFY(QTest::qWaitForWindowActive(form));
    }
    // In subtraction a first digit count of 0 fails the deal, which raises the error box.
    void TypeZeroIntoTheFirstDigitCount()
    {
        FocusField(QStringLiteral("DAdd"));
        Edit(QStringLiteral("DAdd"))->selectAll();
        ExpectErrorBox();
        Type(QStringLiteral("0"));
        WaitForTheErrorBox();
    }
    // Pastes `text` over the whole text of a field, as the learner would.
    void PasteInto(const QString &name, const QString &text)
    {
        FocusField(name);
        Edit(name)->selectAll();
        QApplication::clipboard()->setText(text);
        Key(Qt::Key_V, Qt::ControlModifier);
    }
    void CloseBox()
    {
        auto *dialog = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!dialog) {
            QTimer::singleShot(10, this, [this] { CloseBox(); });
            return;
        }
        // The label lays its text out in a document: plain text as it stands, rich text as markup.
        const auto *label = dialog->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        const auto *document = label ? label->findChild<QTextDocument *>() : nullptr;
        box = Box{dialog->windowTitle(), dialog->text(), document ? document->toPlainText() : QString(),
                  dialog->icon(), dialog->windowModality() == Qt::ApplicationModal};
        dialog->accept();
    }

private slots:
    void initTestCase() { QApplication::setApplicationName(QStringLiteral("TLM")); }
    void init()
    {
        form = new TForm1;
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form));
        practice::RandSeed(1234);
    }
    void cleanup()
    {
        delete form;
        form = nullptr;
    }

    void startsOnTheWelcomePageUndealt()
    {
        QCOMPARE(PageShown(), QStringLiteral("TabSheet1"));
        QCOMPARE(QApplication::focusWidget(), Pages()->tabBar());
        QCOMPARE(Operand('A', 1), QStringLiteral("0"));
        QCOMPARE(ScoreLine(), QString());
    }

    // Each picture opens the workspace with a fresh sheet of its type.
    void pictures_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("sign");
        QTest::addColumn<bool>("remainders");
        QTest::newRow("addition") << "SpeedButton2" << "+" << false;
        QTest::newRow("subtraction") << "SpeedButton1" << "-" << false;
        QTest::newRow("multiplication") << "SpeedButton3" << "x" << false;
        QTest::newRow("division") << "SpeedButton4" << QStringLiteral("\u00F7") << true;
    }
    void pictures()
    {
        QFETCH(QString, button);
        QFETCH(QString, sign);
        QFETCH(bool, remainders);
        ClickPicture(qPrintable(button));
        QCOMPARE(PageShown(), QStringLiteral("TabSheet2"));
        QCOMPARE(Find<QLabel>(QStringLiteral("lblX"))->text(), sign);
        QCOMPARE(FocusName(), QStringLiteral("AddA3"));
        QCOMPARE(Find(QStringLiteral("Label8"))->isVisible(), remainders);
        QCOMPARE(Find(QStringLiteral("DivRJ"))->isVisible(), remainders);
        for (int i = 0; i < 10; ++i) {
            const QChar letter(u'A' + i);
            QVERIFY(Operand(letter, 1).size() == 1 && Operand(letter, 1) != QLatin1String("0"));
            QCOMPARE(Text((QStringLiteral("DivR") + letter)), QStringLiteral("0"));
        }
    }

    void rightWrongAndUnanswered()
    {
        ClickPicture("SpeedButton2");
        const qint64 sum = Value('A', 1) + Value('A', 2);
        Type(QString::number(sum));
        Key(Qt::Key_Tab);
        QCOMPARE(FocusName(), QStringLiteral("AddB3"));
        QCOMPARE(Mark('A'), QColor(0, 0x80, 0));
        QCOMPARE(LastAnswer(), QStringLiteral("%1 + %2 = %3").arg(Operand('A', 1), Operand('A', 2)).arg(sum));
        QCOMPARE(ScoreLine(), QStringLiteral("Score: 1 from 1 [ 100% ]"));

        Key(Qt::Key_Tab); // block B left empty: not judged
        QCOMPARE(Mark('B'), QColor(Qt::white));
        QCOMPARE(ScoreLine(), QStringLiteral("Score: 1 from 1 [ 100% ]"));

        Type(QString::number(Value('C', 1) + Value('C', 2) + 1));
        Key(Qt::Key_Return); // Enter moves on as Tab does
        QCOMPARE(FocusName(), QStringLiteral("AddD3"));
        QCOMPARE(Mark('C'), QColor(Qt::red));
        QCOMPARE(ScoreLine(), QStringLiteral("Score: 1 from 2 [ 50% ]"));

        // Back to block A with Shift+Tab and out again: judged once more.
        FocusField(QStringLiteral("AddA3"));
        Key(Qt::Key_Backtab);
        QCOMPARE(ScoreLine(), QStringLiteral("Score: 2 from 3 [ 66% ]"));
    }

    // Six digits by six: the products run past 32 bits and are judged all the same.
    void sixBySixDigitProducts()
    {
        ClickPicture("SpeedButton3");
        for (const char *count : {"DAdd", "DAdd2"})
            Edit(QString::fromLatin1(count))->setText(QStringLiteral("6"));
        QCOMPARE(FocusName(), QStringLiteral("AddA3"));
        QCOMPARE(Operand('A', 1).size() + Operand('A', 2).size(), 12);
        const qint64 a = Value('A', 1) * Value('A', 2), b = Value('B', 1) * Value('B', 2);
        QVERIFY(a > 2147483647 && b > 2147483647);
        Type(QString::number(a));
        Key(Qt::Key_Tab);
        QCOMPARE(Mark('A'), QColor(0, 0x80, 0));
        QCOMPARE(LastAnswer(), QStringLiteral("%1 x %2 = %3").arg(Operand('A', 1), Operand('A', 2)).arg(a));
        QCOMPARE(ScoreLine(), QStringLiteral("Score: 1 from 1 [ 100% ]"));
        Type(QString::number(b - 1));
        Key(Qt::Key_Tab);
        QCOMPARE(Mark('B'), QColor(Qt::red));
        QCOMPARE(LastAnswer(), QStringLiteral("%1 x %2 = %3").arg(Operand('B', 1), Operand('B', 2)).arg(b));
        QCOMPARE(ScoreLine(), QStringLiteral("Score: 1 from 2 [ 50% ]"));
        Type(QStringLiteral("9223372036854775808")); // past the 64-bit range: passed over
        Key(Qt::Key_Tab);
        QCOMPARE(Mark('C'), QColor(Qt::white));
        QCOMPARE(ScoreLine(), QStringLiteral("Score: 1 from 2 [ 50% ]"));
    }

    void divisionThroughTheRemainderFields()
    {
        ClickPicture("SpeedButton4");
        const qint64 first = Value('A', 1), second = Value('A', 2);
        Type(QString::number(first / second));
        Key(Qt::Key_Tab);
        QCOMPARE(FocusName(), QStringLiteral("DivRA"));
        QCOMPARE(ScoreLine(), QString()); // leaving the answer judges nothing in division
        // Entering the remainder selects its "0", so typing replaces it.
        Type(QString::number(first % second));
        Key(Qt::Key_Tab);
        QCOMPARE(FocusName(), QStringLiteral("AddB3"));
        QCOMPARE(Mark('A'), QColor(0, 0x80, 0));
        QCOMPARE(ScoreLine(), QStringLiteral("Score: 1 from 1 [ 100% ]"));
        QVERIFY(LastAnswer().startsWith(QStringLiteral("%1 \u00F7 %2 = ").arg(first).arg(second)));
    }

    void againJudgesThenDeals()
    {
        ClickPicture("SpeedButton3");
        Type(QString::number(Value('A', 1) * Value('A', 2)));
        QTest::mouseClick(Find(QStringLiteral("AddReset")), Qt::LeftButton);
        QCOMPARE(ScoreLine(), QStringLiteral("Score: 1 from 1 [ 100% ]"));
        QCOMPARE(LastAnswer(), QString()); // the deal after the judgement empties the line
        QCOMPARE(Mark('A'), QColor(Qt::white));
        QCOMPARE(Text(QStringLiteral("AddA3")), QString());
        QCOMPARE(FocusName(), QStringLiteral("AddA3"));
    }

    void sameTypePictureDealsOnce()
    {
        ClickPicture("SpeedButton3");
        QTest::mouseClick(Pages()->tabBar(), Qt::LeftButton, {}, Pages()->tabBar()->tabRect(0).center());
        QCOMPARE(PageShown(), QStringLiteral("TabSheet1"));
        ClickPicture("SpeedButton3");
        QCOMPARE(PageShown(), QStringLiteral("TabSheet2"));
        QCOMPARE(Find<QLabel>(QStringLiteral("lblX"))->text(), QStringLiteral("x"));
        QCOMPARE(FocusName(), QStringLiteral("AddA3"));
    }

    void switchingFromDivisionToAddition()
    {
        ClickPicture("SpeedButton4");
        QList<QRadioButton *> items = Find(QStringLiteral("ptype"))->findChildren<QRadioButton *>();
        QTest::mouseClick(items[0], Qt::LeftButton);
        QVERIFY(!Find(QStringLiteral("Label8"))->isVisible());
        QVERIFY(!Find(QStringLiteral("DivRA"))->isVisible());
        QCOMPARE(Find<QLabel>(QStringLiteral("lblX"))->text(), QStringLiteral("+"));
        QCOMPARE(FocusName(), QStringLiteral("AddA3"));
    }

    // The arrow keys on the type choice switch the type, which deals for it.
    void arrowKeysOnTheTypeChoice()
    {
        ClickPicture("SpeedButton2");
        Key(Qt::Key_Backtab); // from block A's answer back to the type choice
        QVERIFY(qobject_cast<QRadioButton *>(QApplication::focusWidget()));
        Key(Qt::Key_Right);
        QCOMPARE(Find<QLabel>(QStringLiteral("lblX"))->text(), QStringLiteral("-"));
        QCOMPARE(FocusName(), QStringLiteral("AddA3"));
        for (int i = 0; i < 10; ++i) {
            const QChar letter(u'A' + i);
            QVERIFY(Value(letter, 1) >= Value(letter, 2));
        }
    }

    // A click on the option already selected changes nothing: no deal, but the block is judged
    // as the focus moves to the option.
    void clickingTheSelectedTypeChangesNothing()
    {
        ClickPicture("SpeedButton2");
        const QString sheet = Operand('A', 1) + Operand('B', 2) + Operand('J', 1);
        Type(QString::number(Value('A', 1) + Value('A', 2)));
        QTest::mouseClick(Find(QStringLiteral("ptype"))->findChildren<QRadioButton *>().first(), Qt::LeftButton);
        QCOMPARE(Operand('A', 1) + Operand('B', 2) + Operand('J', 1), sheet);
        QCOMPARE(Text(QStringLiteral("AddA3")), QString::number(Value('A', 1) + Value('A', 2)));
        QCOMPARE(ScoreLine(), QStringLiteral("Score: 1 from 1 [ 100% ]"));
    }

    // Ctrl+Tab from a field leaves the workspace: the field is judged before the page changes.
    void ctrlTabFromAFieldJudgesFirst()
    {
        ClickPicture("SpeedButton2");
        Type(QString::number(Value('A', 1) + Value('A', 2) + 1));
        Key(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(PageShown(), QStringLiteral("TabSheet1"));
        QCOMPARE(ScoreLine(), QStringLiteral("Score: 0 from 1 [ 0% ]"));
    }

    // The wheel switches no page and changes no choice, count, field or focus, wherever it is
    // turned: up, down and sideways, over every kind of control of both pages.
    void wheelChangesNothing_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QPoint>("at"); // a point inside the control; (-1, -1) for its centre
        const QPoint centre(-1, -1);
        QTest::newRow("welcome: tab row, own tab") << "TabSheet1" << "tabs" << QPoint(100, 10);
        QTest::newRow("welcome: tab row, other tab") << "TabSheet1" << "tabs" << QPoint(400, 10);
        QTest::newRow("welcome: picture button") << "TabSheet1" << "SpeedButton2" << centre;
        QTest::newRow("welcome: cover picture") << "TabSheet1" << "Image5" << centre;
        QTest::newRow("welcome: link") << "TabSheet1" << "HTMLabel1" << centre;
        QTest::newRow("welcome: page") << "TabSheet1" << "TabSheet1" << QPoint(300, 380);
        QTest::newRow("welcome: page frame") << "TabSheet1" << "PageControl1" << QPoint(1, 200);
        QTest::newRow("workspace: tab row, own tab") << "TabSheet2" << "tabs" << QPoint(400, 10);
        QTest::newRow("workspace: tab row, other tab") << "TabSheet2" << "tabs" << QPoint(100, 10);
        QTest::newRow("workspace: selected type") << "TabSheet2" << "item0" << centre;
        QTest::newRow("workspace: other type") << "TabSheet2" << "item2" << centre;
        QTest::newRow("workspace: type frame") << "TabSheet2" << "ptype" << QPoint(2, 30);
        QTest::newRow("workspace: first digit count text") << "TabSheet2" << "DAdd" << QPoint(10, 11);
        QTest::newRow("workspace: first digit count arrows") << "TabSheet2" << "DAdd" << QPoint(33, 6);
        QTest::newRow("workspace: second digit count text") << "TabSheet2" << "DAdd2" << QPoint(10, 11);
        QTest::newRow("workspace: second digit count arrows") << "TabSheet2" << "DAdd2" << QPoint(33, 16);
        QTest::newRow("workspace: digit panel") << "TabSheet2" << "Panel2" << QPoint(5, 45);
        QTest::newRow("workspace: focused answer") << "TabSheet2" << "AddA3" << centre;
        QTest::newRow("workspace: other answer") << "TabSheet2" << "AddF3" << centre;
        QTest::newRow("workspace: operand") << "TabSheet2" << "AddC1" << centre;
        QTest::newRow("workspace: again") << "TabSheet2" << "AddReset" << centre;
        QTest::newRow("workspace: sheet panel") << "TabSheet2" << "Panel1" << QPoint(10, 10);
        QTest::newRow("workspace: status bar") << "TabSheet2" << "StatusBar1" << QPoint(100, 10);
        QTest::newRow("workspace: page frame") << "TabSheet2" << "PageControl1" << QPoint(1, 200);
    }
    void wheelChangesNothing()
    {
        QFETCH(QString, page);
        QFETCH(QString, control);
        QFETCH(QPoint, at);
        ClickPicture("SpeedButton2");
        Edit(QStringLiteral("DAdd"))->setText(QStringLiteral("3")); // deals, the focus in block A
        Type(QString::number(Value('A', 1) + Value('A', 2)));
        if (page == QLatin1String("TabSheet1"))
            QTest::mouseClick(Pages()->tabBar(), Qt::LeftButton, {}, Pages()->tabBar()->tabRect(0).center());
        QCOMPARE(PageShown(), page);
        QWidget *target = control == QLatin1String("tabs") ? Pages()->tabBar() : Find(control);
        if (at == QPoint(-1, -1))
            at = target->rect().center();
        const QStringList before = State();
        for (const QPoint angle : {QPoint(0, 120), QPoint(0, -120), QPoint(0, -120), QPoint(120, 0), QPoint(-120, 0),
                                   QPoint(0, 360), QPoint(0, -360)}) {
            SendWheel(target, at, angle);
            QCoreApplication::processEvents();
            QCOMPARE(State(), before);
        }
    }

    // Typing 9: nine-digit operands at once, then the exit clamp brings six-digit ones.
    void digitCountOutOfRange()
    {
        ClickPicture("SpeedButton2");
        FocusField(QStringLiteral("DAdd"));
        Edit(QStringLiteral("DAdd"))->selectAll();
        Type(QStringLiteral("9"));
        QCOMPARE(FocusName(), QStringLiteral("AddA3"));
        QCOMPARE(Text(QStringLiteral("DAdd")), QStringLiteral("6"));
        QCOMPARE(Operand('A', 1).size(), 6);
        QCOMPARE(Operand('J', 1).size(), 6);
        QCOMPARE(Operand('J', 2).size(), 1);
    }

    // Raising the second count above the first in subtraction brings it straight back down.
    void loweringTheSecondCountInSubtraction()
    {
        ClickPicture("SpeedButton1");
        FocusField(QStringLiteral("DAdd2"));
        Key(Qt::Key_Up);
        QCOMPARE(Text(QStringLiteral("DAdd2")), QStringLiteral("1"));
        QCOMPARE(Operand('A', 2).size(), 1);
        QCOMPARE(FocusName(), QStringLiteral("AddA3"));
        for (int i = 0; i < 10; ++i) {
            const QChar letter(u'A' + i);
            QVERIFY(Value(letter, 1) >= Value(letter, 2));
        }
    }

    void leavingTheWorkspaceAndComingBack()
    {
        ClickPicture("SpeedButton2");
        Type(QString::number(Value('A', 1) + Value('A', 2)));
        // Leaving by the tab judges the focused field before the page changes.
        QTest::mouseClick(Pages()->tabBar(), Qt::LeftButton, {}, Pages()->tabBar()->tabRect(0).center());
        QCOMPARE(PageShown(), QStringLiteral("TabSheet1"));
        QCOMPARE(ScoreLine(), QStringLiteral("Score: 1 from 1 [ 100% ]"));
        Key(Qt::Key_Right); // on the tab row
        QCOMPARE(PageShown(), QStringLiteral("TabSheet2"));
        QCOMPARE(Text(QStringLiteral("AddA3")), QString()); // a fresh sheet
        QCOMPARE(FocusName(), QStringLiteral("AddA3"));
        QCOMPARE(ScoreLine(), QStringLiteral("Score: 1 from 1 [ 100% ]")); // the score survives
    }

    // An operand edited into a non-number: the error box, and the program carries on.
    void editedOperandRaisesTheErrorBox()
    {
        ClickPicture("SpeedButton2");
        Edit(QStringLiteral("AddB1"))->setText(QStringLiteral("seven"));
        FocusField(QStringLiteral("AddB3"));
        Type(QStringLiteral("12"));
        TabOutToTheErrorBox();
        QVERIFY(box);
        QCOMPARE(box->caption, QStringLiteral("TLM"));
        QCOMPARE(box->text, QStringLiteral("'seven' is not a valid integer value."));
        QCOMPARE(box->icon, QMessageBox::Critical);
        QVERIFY(box->applicationModal);
        QCOMPARE(Mark('B'), QColor(Qt::white));
        QCOMPARE(ScoreLine(), QString());

        // Carries on: the next judgement shows the attempt counted before the failure.
        FocusField(QStringLiteral("AddA3"));
        Type(QString::number(Value('A', 1) + Value('A', 2)));
        Key(Qt::Key_Tab);
        QCOMPARE(ScoreLine(), QStringLiteral("Score: 1 from 2 [ 50% ]"));
    }

    // Ctrl+2 while the focused answer's judgement fails: the box, then the fresh subtraction
    // sheet, as a click on the option would leave it; the failed attempt shows at the next judgement.
    void operationKeyAfterAFailedJudgement()
    {
        ClickPicture("SpeedButton2");
        Edit(QStringLiteral("addA1"))->setText(QStringLiteral("seven"));
        Type(QStringLiteral("12"));
        ExpectErrorBox();
        Key(Qt::Key_2, Qt::ControlModifier);
        WaitForTheErrorBox();
        QVERIFY(box);
        QCOMPARE(box->text, QStringLiteral("'seven' is not a valid integer value."));
        QCOMPARE(Find<QLabel>(QStringLiteral("lblX"))->text(), QStringLiteral("-"));
        QCOMPARE(FocusName(), QStringLiteral("AddA3"));
        QVERIFY(Value('A', 1) >= 1 && Value('A', 1) <= 9);
        QCOMPARE(Text(QStringLiteral("AddA3")), QString());
        QCOMPARE(ScoreLine(), QString());
        Type(QString::number(Value('A', 1) - Value('A', 2)));
        Key(Qt::Key_Tab);
        QCOMPARE(ScoreLine(), QStringLiteral("Score: 1 from 2 [ 50% ]"));
    }

    // The box quotes the operand exactly as it stood in the field: markup, entities and line
    // breaks are shown as the characters they are.
    void errorBoxShowsPlainText_data()
    {
        QTest::addColumn<QString>("operand");
        QTest::newRow("bold markup") << QStringLiteral("<b>big</b>");
        QTest::newRow("entity") << QStringLiteral("&lt;");
        QTest::newRow("entity and ampersand") << QStringLiteral("1 &amp; 2 &");
        QTest::newRow("link") << QStringLiteral("<a href=\"https://x/\">7</a>");
        QTest::newRow("unclosed tag") << QStringLiteral("<i>7");
        QTest::newRow("line break") << QStringLiteral("1\n2");
        QTest::newRow("markup over a line break") << QStringLiteral("<b>1</b>\n<br>2");
    }
    void errorBoxShowsPlainText()
    {
        QFETCH(QString, operand);
        ClickPicture("SpeedButton2");
        Edit(QStringLiteral("AddB1"))->setText(operand);
        QCOMPARE(Edit(QStringLiteral("AddB1"))->text(), operand);
        FocusField(QStringLiteral("AddB3"));
        Type(QStringLiteral("12"));
        TabOutToTheErrorBox();
        QVERIFY(box);
        const QString message = u'\'' + operand + QStringLiteral("' is not a valid integer value.");
        QCOMPARE(box->text, message);
        QCOMPARE(box->shown, message);
    }

    // A pasted operand holding a NUL or another control character: the box shows the whole
    // message, the characters after it and the message's own words included.
    void errorBoxShowsTheWholeMessage_data()
    {
        QTest::addColumn<QString>("operand");
        const QChar nul(0);
        QTest::newRow("NUL at the start") << nul + QStringLiteral("12");
        QTest::newRow("NUL in the middle") << QStringLiteral("1") + nul + QStringLiteral("2");
        QTest::newRow("NUL at the end") << QStringLiteral("12") + nul;
        QTest::newRow("NUL alone") << QString(nul);
        QTest::newRow("tab") << QStringLiteral("1\t2");
        QTest::newRow("carriage return and line feed") << QStringLiteral("1\r\n2");
        QTest::newRow("escape and delete") << QStringLiteral("\x1b[1m2\x7f");
        QString controls;
        for (char16_t c = 1; c < 0x20; ++c)
            controls += QChar(c);
        QTest::newRow("every other C0 control") << controls;
        QTest::newRow("code page's undefined bytes") << QStringLiteral("1\u0081\u008D\u008F\u0090\u009D2");
    }
    void errorBoxShowsTheWholeMessage()
    {
        QFETCH(QString, operand);
        ClickPicture("SpeedButton2");
        PasteInto(QStringLiteral("AddB2"), operand);
        QCOMPARE(Text(QStringLiteral("AddB2")), operand);
        FocusField(QStringLiteral("AddB3"));
        Type(QStringLiteral("12"));
        TabOutToTheErrorBox();
        QVERIFY(box);
        QCOMPARE(box->text, u'\'' + operand + QStringLiteral("' is not a valid integer value."));
        QVERIFY(box->shown.endsWith(QLatin1String("' is not a valid integer value.")));
    }

    // A message quoting a very long operand shows its beginning and its end.
    void longMessageIsShortened()
    {
        ClickPicture("SpeedButton2");
        Edit(QStringLiteral("addA1"))->setText(QString(5000, QLatin1Char('z')));
        Type(QStringLiteral("1"));
        TabOutToTheErrorBox();
        QVERIFY(box);
        QCOMPARE(box->text.size(), 1001);
        QVERIFY(box->text.startsWith(QLatin1String("'zzz")));
        QCOMPARE(box->text.at(500), QChar(0x2026));
        QVERIFY(box->text.endsWith(QLatin1String("z' is not a valid integer value.")));
    }

    void divisorOfZeroRaisesTheErrorBox()
    {
        ClickPicture("SpeedButton4");
        Edit(QStringLiteral("AddA2"))->setText(QStringLiteral("0"));
        Type(QStringLiteral("3"));
        Key(Qt::Key_Tab);
        TabOutToTheErrorBox();
        QVERIFY(box);
        QCOMPARE(box->text, QStringLiteral("Division by zero."));
        QCOMPARE(FocusName(), QStringLiteral("AddB3")); // the focus move stands
    }

    // After an error box and a page switch the focus is on a control the keyboard can use: the
    // tab row when the page was left by its tab or by Ctrl+Tab, and the next Right works. A
    // failed deal keeps the focus in the digit count; the tab row's taking of the focus then
    // runs its exit, whose clamp deals again and puts the focus in block A's answer, on the
    // page the switch hides.
    void focusAfterTheErrorBoxAndAPageSwitch_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("leave");
        QTest::newRow("digit count 0, then the tab") << "digit count" << "click";
        QTest::newRow("digit count 0, then Ctrl+Tab") << "digit count" << "Ctrl+Tab";
        // the judgement on leaving fails
        QTest::newRow("bad operand, left by the tab") << "operand" << "click";
        QTest::newRow("bad operand, left by Ctrl+Tab") << "operand" << "Ctrl+Tab";
        // no failure at all
        QTest::newRow("answer, left by the tab") << "" << "click";
        QTest::newRow("answer, left by Ctrl+Tab") << "" << "Ctrl+Tab";
    }
    void focusAfterTheErrorBoxAndAPageSwitch()
    {
        QFETCH(QString, failure);
        QFETCH(QString, leave);
        ClickPicture("SpeedButton1");
        if (failure == QLatin1String("digit count")) {
            TypeZeroIntoTheFirstDigitCount();
            QVERIFY(box);
            QCOMPARE(FocusName(), QStringLiteral("DAdd"));
        } else {
            if (failure == QLatin1String("operand")) {
                Edit(QStringLiteral("AddA2"))->setText(QStringLiteral("seven"));
                ExpectErrorBox();
            }
            Type(QStringLiteral("1"));
        }
        if (leave == QLatin1String("click"))
            QTest::mouseClick(Pages()->tabBar(), Qt::LeftButton, {}, Pages()->tabBar()->tabRect(0).center());
        else
            Key(Qt::Key_Tab, Qt::ControlModifier);
        if (failure == QLatin1String("operand"))
            WaitForTheErrorBox();
        QCOMPARE(PageShown(), QStringLiteral("TabSheet1"));
        QCOMPARE(QApplication::focusWidget(), Pages()->tabBar());
        Key(Qt::Key_Right);
        QCOMPARE(PageShown(), QStringLiteral("TabSheet2"));
        QCOMPARE(FocusName(), QStringLiteral("AddA3"));
    }

    // A digit count of 0 in subtraction fails the deal: one box, and the digit field keeps the focus.
    void digitCountZeroInSubtraction()
    {
        ClickPicture("SpeedButton1");
        TypeZeroIntoTheFirstDigitCount();
        QVERIFY(box);
        QCOMPARE(box->text, QStringLiteral("'' is not a valid integer value."));
        QCOMPARE(FocusName(), QStringLiteral("DAdd"));
        // Leaving the field clamps it to 1 and deals again.
        Key(Qt::Key_Tab);
        QCOMPARE(Text(QStringLiteral("DAdd")), QStringLiteral("1"));
        QCOMPARE(Operand('A', 1).size(), 1);
    }
};

QTEST_MAIN(WindowTest)
#include "frmMain_test.moc"
