// The choice of school in the "Show how" window, with real keys: reached with Tab or its Alt key,
// named for screen readers, it writes the same working the chosen school's way, division and all,
// as if the program had started with that school, and holds until the program closes.

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QtTest>

#include "accessibility/accessibletest.h"
#include "accessibility/spoken.h"
#include "frmShowHow.h"
#include "practice/school.h"
#include "windowtest.h"

class ShowHowSchoolTest : public TWindowFixture {
    Q_OBJECT

    TShowHow *Window() const { return form->ShowHowWindow(); }
    QComboBox *Choice() const { return Window()->findChild<QComboBox *>(QStringLiteral("School")); }

    // The paper's lines as a screen reader reads them.
    QStringList PaperLines() const
    {
        QAccessibleInterface *paper = QAccessible::queryAccessibleInterface(Find(QStringLiteral("Working")));
        QAccessibleTextInterface *text = paper ? paper->textInterface() : nullptr;
        return text ? text->text(0, text->characterCount()).split(QLatin1Char('\n')) : QStringList();
    }

    // Opens a window on a division judged in block A, 1001 : 7 answered 143 remainder 0, with
    // the school `code` from start-up (none: the window's language's).
    void OpenOnADivision(const char *code = nullptr)
    {
        Open();
        if (code)
            form->SetSchool(*practice::FindSchool(code));
        Click(QStringLiteral("SpeedButton4"));
        Edit(QStringLiteral("addA1"))->setText(QStringLiteral("1001"));
        Edit(QStringLiteral("AddA2"))->setText(QStringLiteral("7"));
        Edit(QStringLiteral("AddA3"))->setFocus(Qt::TabFocusReason);
        Type(QStringLiteral("143"));
        Key(Qt::Key_Tab);
        Key(Qt::Key_Backspace);
        Type(QStringLiteral("0"));
        Key(Qt::Key_F1);
        QVERIFY(Window());
        QTRY_COMPARE(QApplication::activeWindow(), Window());
    }
    // The lines of the same working as a window started with school `code` shows them.
    QStringList LinesStartedWith(const char *code)
    {
        OpenOnADivision(code);
        return PaperLines();
    }

    // Closes the window with Escape and opens it again with F1.
    void Reopen()
    {
        Key(Qt::Key_Escape);
        QTRY_VERIFY(!Window()->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), form);
        QTRY_VERIFY(QApplication::focusWidget());
        Key(Qt::Key_F1);
    }

private slots:
    void initTestCase() { QApplication::setApplicationName(QStringLiteral("TLM")); }
    void cleanup() { Close(); }

    // Tab from the paper reaches the choice, named as its label reads; a letter picks a school,
    // whose way the working is then written in, as a start with that school writes it; the choice
    // holds when the window is closed and opened again, and a new program starts afresh.
    void choiceWritesTheSchoolsWay()
    {
        const QStringList french = LinesStartedWith("fr");
        const QStringList dutch = LinesStartedWith("nl");
        OpenOnADivision();
        const QStringList own = PaperLines();
        QVERIFY(own != french && own != dutch && french != dutch);

        QCOMPARE(FocusName(), QStringLiteral("Working"));
        Key(Qt::Key_Tab);
        QCOMPARE(FocusName(), QStringLiteral("School"));
        const ScreenReaderListening listening;
        QVERIFY(listening.on());
        QStringList labels; // a screen reader reads the choice after its label
        for (const auto &[label, relation] :
             QAccessible::queryAccessibleInterface(Choice())->relations(QAccessible::Label))
            labels << label->text(QAccessible::Name);
        QCOMPARE(labels, QStringList{Spoken(QStringLiteral("Written as in:"))}); // worded for the ear
        QCOMPARE(Choice()->currentText(), QStringLiteral("United States"));

        Type(QStringLiteral("F"));
        QCOMPARE(Choice()->currentText(), QStringLiteral("France"));
        QCOMPARE(PaperLines(), french);
        QCOMPARE(Window()->CurrentStep(), Window()->StepCount() - 1); // right: the whole working
        // said at once, as a closed choice's new item is not: the school and the working's sentence
        QAccessibleInterface *said = QAccessible::queryAccessibleInterface(Find(QStringLiteral("SchoolSaid")));
        const QString sentence = Window()->findChild<QLabel *>(QStringLiteral("StepText"))->text();
        QCOMPARE(said->text(QAccessible::Name), Spoken(QStringLiteral("France. ") + sentence));
        QTest::qWait(QApplication::keyboardInputInterval() + 100); // a new search, not "FN"
        Type(QStringLiteral("N"));
        QCOMPARE(Choice()->currentText(), QStringLiteral("Netherlands"));
        QCOMPARE(PaperLines(), dutch);

        Reopen();
        QTRY_COMPARE(QApplication::activeWindow(), Window());
        QCOMPARE(Choice()->currentText(), QStringLiteral("Netherlands"));
        QCOMPARE(PaperLines(), dutch);

        QCOMPARE(LinesStartedWith(nullptr), own); // nothing was stored
        QCOMPARE(Choice()->currentText(), QStringLiteral("United States"));
    }

    // Alt and the label's letter go to the choice; the step keys work again on the paper.
    void choiceIsOneKeyAway()
    {
        OpenOnADivision("de_AT");
        QCOMPARE(Choice()->currentText(), QStringLiteral("Austria"));
        QTest::keyClick(Window(), Qt::Key_W, Qt::AltModifier);
        QCOMPARE(FocusName(), QStringLiteral("School"));
        Key(Qt::Key_Down);
        QCOMPARE(Choice()->currentText(), QStringLiteral("Switzerland"));
        Key(Qt::Key_Tab);
        QCOMPARE(FocusName(), QStringLiteral("Working"));
        Key(Qt::Key_Home);
        QCOMPARE(Window()->CurrentStep(), 0);
    }

    // The command line's division layout sets the start-up school's division apart; a school the
    // learner chooses in the window is that school's way whole, its division too.
    void choiceOverridesTheDivisionLayout()
    {
        const QStringList french = LinesStartedWith("fr");
        const QStringList english = LinesStartedWith("en_US");
        OpenOnADivision("fr");
        Window()->SetDivisionLayout(TDivisionLayout::English);
        Reopen();
        QTRY_COMPARE(QApplication::activeWindow(), Window());
        QCOMPARE(PaperLines().first(), english.first()); // the bracket: the quotient on top
        QCOMPARE(Choice()->currentText(), QStringLiteral("France"));
        Choice()->setFocus(Qt::TabFocusReason);
        Key(Qt::Key_Down);
        Key(Qt::Key_Up);
        QCOMPARE(Choice()->currentText(), QStringLiteral("France"));
        QCOMPARE(PaperLines(), french);
    }
};

QTEST_MAIN(ShowHowSchoolTest)
#include "frmShowHowSchool_test.moc"
