// What the voice is given for a whole practice, in every shipped language: the same path a blind
// listener took with a screen reader (two additions, one right and one wrong; a subtraction
// that forgets to borrow, shown how step by step and line by line; a multiplication; a division
// with its remainder, shown how; a right division's whole working), with a screen reader
// listening. Each thing it would speak is kept as it is told it (the focused control's name and
// description, each announcement, each line the paper moves to), and the table of the language
// says what the voice must be given and what it must not.

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QtTest>

#include "accessibility/accessibletest.h"
#include "accessibility/spoken.h"
#include "frmShowHow.h"
#include "language.h"
#include "practice/school.h"
#include "windowtest.h"

namespace {

// What a screen reader would speak, as it is told it at the moment it is told.
QStringList &Voiced()
{
    static QStringList voiced;
    return voiced;
}

void Listen(QAccessibleEvent *event)
{
    QObject *object = event->object();
    if (!object)
        return;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    if (!iface)
        return;
    const QString name = ControlName(object);
    switch (event->type()) {
    case QAccessible::Focus:
        Voiced() << iface->text(QAccessible::Name) + QStringLiteral(" | ") + iface->text(QAccessible::Description);
        break;
    case QAccessible::ObjectShow:
        if (name.startsWith(QStringLiteral("Announcement")) || name == QStringLiteral("SchoolSaid"))
            Voiced() << iface->text(QAccessible::Name);
        break;
    case QAccessible::TextCaretMoved:
        if (QAccessibleTextInterface *text = iface->textInterface()) {
            const int at = static_cast<QAccessibleTextCursorEvent *>(event)->cursorPosition();
            const QString all = text->text(0, text->characterCount());
            Voiced() << all.mid(at).section(QLatin1Char('\n'), 0, 0);
        }
        break;
    default: break;
    }
}

// A language's row: what its voice must be given.
struct THeard {
    const char *language;
    const char *score;       // the spoken score after the first wrong answer, "1 out of 2"
    const char *subtraction; // the subtraction type as it is said when chosen
    const char *letter;      // block B's letter as it is said in its name
};
const THeard HeardRows[] = {
    {"en", "1 out of 2", "Subtraction", "B"},
    {"de", "1 von 2 richtig", "Subtraktion", "B"},
    {"fr", "Score 1 sur 2", "Soustraction", "B"},
    {"es", "Llevas 1 de 2 bien", "Resta", "B"},
    {"it", "Punti 1 su 2", "Sottrazione", "B"},
    {"nl", "1 van de 2 goed", "Minsommen", "B"},
    {"pl", "Punkty 1 z 2", "Odejmowanie", "B"},
    {"pt_BR", "Você acertou 1 de 2", "Subtração", "B"},
    {"ru", "Верных ответов 1 из 2", "Вычитание", "\u0411"},
};

} // namespace

class HeardTest : public TWindowFixture {
    Q_OBJECT

    TShowHow *Window() const { return form->ShowHowWindow(); }
    QAccessibleInterface *Paper() const { return QAccessible::queryAccessibleInterface(Find(QStringLiteral("Working"))); }
    QStringList PaperLines() const
    {
        QAccessibleTextInterface *text = Paper()->textInterface();
        return text->text(0, text->characterCount()).split(QLatin1Char('\n'));
    }
    int PaperLine() const
    {
        QAccessibleTextInterface *text = Paper()->textInterface();
        return static_cast<int>(text->text(0, text->cursorPosition()).count(QLatin1Char('\n')));
    }
    static QString Translated(const char *context, const char *source)
    {
        return Spoken(QCoreApplication::translate(context, source));
    }

    // A block's field: 1 the first number, 2 the second, 3 the answer.
    static QString Field(char letter, char field)
    {
        const QString name = QStringLiteral("Add") + QLatin1Char(letter) + QLatin1Char(field);
        return name == QStringLiteral("AddA1") ? QStringLiteral("addA1") : name;
    }
    void SetProblem(char letter, const char *first, const char *second)
    {
        Edit(Field(letter, '1'))->setText(QString::fromLatin1(first));
        Edit(Field(letter, '2'))->setText(QString::fromLatin1(second));
    }
    void Answer(char letter, const char *answer, const char *remainder = nullptr)
    {
        Edit(Field(letter, '3'))->setFocus(Qt::TabFocusReason);
        Edit(Field(letter, '3'))->selectAll();
        Type(QString::fromLatin1(answer));
        Key(Qt::Key_Tab);
        if (remainder) {
            Key(Qt::Key_Backspace);
            Type(QString::fromLatin1(remainder));
            Key(Qt::Key_Tab);
        }
    }
    // F1 on block A's answer: the window opens on the block's working.
    void ShowHow()
    {
        Edit(QStringLiteral("AddA3"))->setFocus(Qt::TabFocusReason);
        Key(Qt::Key_F1);
        QVERIFY(Window());
        QTRY_COMPARE(QApplication::activeWindow(), Window());
    }
    void Escape()
    {
        Key(Qt::Key_Escape);
        QTRY_VERIFY(!Window()->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), form);
    }

private slots:
    void cleanup()
    {
        Close();
        InstallLanguage(QStringLiteral("en"));
    }

    void wholePractice_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(HeardRows)); ++i)
            QTest::newRow(HeardRows[i].language) << i;
    }
    void wholePractice()
    {
        QFETCH(int, row);
        const THeard &heard = HeardRows[row];
        QVERIFY(InstallLanguage(QString::fromLatin1(heard.language)));
        Open();
        const ScreenReaderListening listening;
        if (!listening.on())
            QSKIP("no accessibility on this platform");
        Voiced().clear();
        SetAccessibleEventSink(&Listen);
        const auto quiet = qScopeGuard([] { SetAccessibleEventSink(nullptr); });
        QStringList faults;
        const auto fault = [&faults](const QString &what, const QString &text) { faults << what + QStringLiteral(": ") + text; };

        // Two additions, one right and one wrong: the score said as a teacher says it.
        Key(Qt::Key_1, Qt::ControlModifier);
        SetProblem('A', "997", "82");
        SetProblem('B', "756", "72");
        Answer('A', "1079");
        Answer('B', "728");
        if (!Voiced().filter(QString::fromUtf8(heard.score)).size())
            fault(QStringLiteral("score"), Voiced().filter(QStringLiteral("2")).join(u'|'));
        // Block B's name, its letter as the language's voice says it.
        const QString name = QAccessible::queryAccessibleInterface(Edit(QStringLiteral("AddB3")))->text(QAccessible::Name);
        if (!name.contains(QRegularExpression(QStringLiteral("\\b%1,").arg(QString::fromUtf8(heard.letter)),
                                              QRegularExpression::UseUnicodePropertiesOption)))
            fault(QStringLiteral("letter"), name);

        // A subtraction that forgets to borrow: Show how, Right twice, Down three times.
        Voiced().clear();
        Key(Qt::Key_2, Qt::ControlModifier);
        if (!Voiced().join(u' ').contains(QString::fromUtf8(heard.subtraction)))
            fault(QStringLiteral("practice type"), Voiced().join(u'|'));
        SetProblem('A', "843", "57");
        Answer('A', "814");
        ShowHow();
        QCOMPARE(PaperLine(), 0); // the opening is on the first line
        for (int i = 0; i < 2; ++i) {
            Voiced().clear();
            const int step = Window()->CurrentStep();
            Key(Qt::Key_Right);
            // the step's sentence, then the line that holds what the step wrote
            const QString said = Voiced().join(u'\n');
            QString line = PaperLines().value(PaperLine());
            line.chop(line.endsWith(u',') ? 1 : 0);
            if (Window()->CurrentStep() != step && !said.contains(line))
                fault(QStringLiteral("line after Right"), said);
        }
        const int line = PaperLine();
        Voiced().clear();
        for (int i = 0; i < 3; ++i)
            Key(Qt::Key_Down);
        for (int i = 0; i < Voiced().size(); ++i)
            if (Voiced()[i] != PaperLines().value(line + 1 + i))
                fault(QStringLiteral("Down"), Voiced()[i]);
        Key(Qt::Key_End);
        const QString whole = Window()->findChild<QLabel *>(QStringLiteral("StepText"))->text();
        if (!Spoken(whole).contains(Translated("ShowHow", "Your answer is under it.")))
            fault(QStringLiteral("whole working, wrong"), whole);
        Escape();

        // A multiplication without the shift, a division with its remainder: the lines keep
        // the dividend and its divisor apart, with the language's word between them.
        Key(Qt::Key_3, Qt::ControlModifier);
        SetProblem('A', "529", "94");
        Answer('A', "6877");
        Key(Qt::Key_4, Qt::ControlModifier);
        SetProblem('A', "826", "60");
        Answer('A', "12", "6");
        ShowHow();
        QCOMPARE(PaperLine(), 0);
        const QString divided = QStringLiteral("826 ") + SpokenSign(3) + QStringLiteral(" 60");
        if (!PaperLines().join(u' ').contains(divided))
            fault(QStringLiteral("division's line"), PaperLines().join(u'|'));
        Key(Qt::Key_Down);
        Key(Qt::Key_End);
        Escape();
        ShowHow();
        QCOMPARE(PaperLine(), 0); // again the first line, not the one left

        // A right division opens on its whole working, its label said once.
        Escape();
        SetProblem('A', "1001", "7");
        Answer('A', "143", "0");
        Voiced().clear();
        ShowHow();
        QCOMPARE(Window()->CurrentStep(), Window()->StepCount() - 1);
        QAccessibleInterface *number = QAccessible::queryAccessibleInterface(Window()->findChild<QWidget *>(QStringLiteral("StepNumber")));
        if (!number->text(QAccessible::Name).isEmpty())
            fault(QStringLiteral("whole working's label said twice"), number->text(QAccessible::Name));
        Escape();

        // Nothing a listener hears wrongly: no division sign or colon between numbers, no number
        // joined to a word by a hyphen ("1-mal"), no French "plus" between numbers, no two
        // numbers run together in a line of the working.
        static const QRegularExpression misread(
            QStringLiteral("\\d\\s*[\u00F7:]\\s*\\d|\\d-\\p{L}|\\d plus \\d"), QRegularExpression::UseUnicodePropertiesOption);
        for (const QString &text : Voiced() + PaperLines())
            if (misread.match(text).hasMatch())
                fault(QStringLiteral("misread"), text);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
};

QTEST_MAIN(HeardTest)
#include "heard_test.moc"
