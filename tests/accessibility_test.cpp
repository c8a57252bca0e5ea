// The window as a screen reader finds it: every control's role, name, description, value and
// states in the accessible tree, on the welcome page, dealt, judged and in division; and the
// stream of events a screen reader speaks from: after a judgement its verdict and the score,
// then the field the focus moved to; after a deal the first answer field, in few events.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include "accessibility/accessibletest.h"
#include "accessibility/spoken.h"
#include "language.h"
#include "windowtest.h"

namespace {

struct TStates {
    bool focusable = false;
    bool focused = false;
    bool checked = false;
    bool invisible = false;
};

// One control as the tree should give it, its texts as the screen shows them (a screen reader
// gets them worded for the ear); a null description or value is not checked.
struct TExpected {
    QString control;
    QAccessible::Role role;
    QString name;
    QString description;
    QString value;
    TStates states;
};

const QString Minus = QStringLiteral("\u2212");
const QString Times = QStringLiteral("\u00D7");
const QString Divided = QStringLiteral("\u00F7");

QString FirstName(QChar letter)
{
    return letter == u'A' ? QStringLiteral("addA1") : QStringLiteral("Add") + letter + u'1';
}

} // namespace

class AccessibilityTest : public TWindowFixture {
    Q_OBJECT

    void Tab() { Key(Qt::Key_Tab); }

    QString Description(const QString &name) const
    {
        return QAccessible::queryAccessibleInterface(Find(name))->text(QAccessible::Description);
    }
    // The notification last shown, by its text; empty when none shows.
    QString Announced() const
    {
        QString text;
        for (QWidget *notice : form->findChildren<QWidget *>(QRegularExpression(QStringLiteral("^Announcement"))))
            if (notice->isVisible())
                text = QAccessible::queryAccessibleInterface(notice)->text(QAccessible::Name);
        return text;
    }
    // The score as a screen reader is told it: said as a teacher says it, once there is one.
    QString Score() const
    {
        const QString shown = Find(QStringLiteral("StatusBar1"))->findChild<QLabel *>()->text();
        static const QRegularExpression score(QStringLiteral("^Score: (\\d+) from (\\d+) \\[ (\\d+)% \\]$"));
        const QRegularExpressionMatch m = score.match(shown);
        return m.hasMatch() ? QStringLiteral("%1 out of %2, %3 percent").arg(m.captured(1), m.captured(2), m.captured(3))
                            : shown;
    }
    QString AnswerA() { return QString::number(Value(QStringLiteral("addA1")) + Value(QStringLiteral("AddA2"))); }

    // The tree from the window down, each control under its name; a broken link fails the test.
    QMap<QString, QAccessibleInterface *> Tree() const
    {
        QMap<QString, QAccessibleInterface *> found;
        QStringList fault;
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(form);
        found.insert(ControlName(form), window);
        WalkAccessibleTree(window, found, fault);
        if (!fault.isEmpty())
            qWarning("children not leading back to their parent: %s", qPrintable(fault.join(u' ')));
        return fault.isEmpty() ? found : QMap<QString, QAccessibleInterface *>{};
    }

    // What every control should say as the window stands: `sign` is the spoken operator sign,
    // `verdicts` the judged blocks with their verdicts.
    QList<TExpected> Expected(const QString &sign, const QMap<QChar, QString> &verdicts) const
    {
        const bool welcome = Find<QTabWidget>(QStringLiteral("PageControl1"))->currentIndex() == 0;
        const bool division = sign == Divided;
        const auto is = [this](const QString &name) { return FocusName() == name; };
        QList<TExpected> rows{
            // the start hint on the welcome page only
            {"Form1", QAccessible::Window, "Tallimo",
             welcome ? "To start a practice, press Ctrl+1 for addition, Ctrl+2 for subtraction, Ctrl+3 for "
                       "multiplication or Ctrl+4 for division."
                     : "",
             {}, {}},
            {"TabSheet1", QAccessible::Pane, "TALLIMO", {}, {}, {.invisible = !welcome}},
            {"TabSheet2", QAccessible::Pane, "WORKSPACE", {}, {}, {.invisible = welcome}},
            {"tab:TALLIMO", QAccessible::PageTab, "TALLIMO", {}, {}, {}},
            {"tab:WORKSPACE", QAccessible::PageTab, "WORKSPACE", {}, {}, {}},
            {"SpeedButton2", QAccessible::Button, "Addition", "Starts addition practice (Ctrl+1)", {},
             {.invisible = !welcome}},
            {"SpeedButton1", QAccessible::Button, "Subtraction", "Starts subtraction practice (Ctrl+2)", {},
             {.invisible = !welcome}},
            {"SpeedButton3", QAccessible::Button, "Multiplication", "Starts multiplication practice (Ctrl+3)", {},
             {.invisible = !welcome}},
            {"SpeedButton4", QAccessible::Button, "Division", "Starts division practice (Ctrl+4)", {},
             {.invisible = !welcome}},
            {"Image6", QAccessible::Graphic, "Tallimo, mental arithmetic practice", {}, {}, {.invisible = !welcome}},
            {"Image5", QAccessible::Graphic, "Tallimo cover: Sharpen your mental maths! www.tallimo.example", {}, {},
             {.invisible = !welcome}},
            {"HTMLabel1", QAccessible::Link, "www.tallimo.example", {}, {}, {.invisible = !welcome}},
            {"ptype", QAccessible::Client, "Practice Type", {}, {}, {.invisible = welcome}},
            {"DAdd", QAccessible::SpinBox, "Digits of the first number", {}, "1",
             {.focusable = true, .focused = is("DAdd"), .invisible = welcome}},
            {"DAdd2", QAccessible::SpinBox, "Digits of the second number", {}, "1",
             {.focusable = true, .focused = is("DAdd2"), .invisible = welcome}},
            {"AddReset", QAccessible::Button, "AGAIN", "Deals a fresh sheet (Ctrl+N)", {},
             {.focusable = true, .invisible = welcome}},
            {"StatusBar1", QAccessible::StatusBar, Score(), {}, {}, {}},
        };
        const QStringList types{"Addition", "Subtraction", "Multiplication", "Division"};
        const QStringList signs{"+", Minus, Times, Divided};
        for (int i = 0; i < 4; ++i) {
            const QString item = QStringLiteral("item%1").arg(i);
            rows.append({item, QAccessible::RadioButton, types[i], {}, {},
                         {.focusable = true, .focused = is(item), .checked = signs[i] == sign, .invisible = welcome}});
        }
        for (int i = 0; i < 10; ++i) {
            const QChar letter(u'A' + i);
            const QString problem = QStringLiteral("Problem ") + letter;
            const QString first = FirstName(letter), second = QStringLiteral("Add") + letter + u'2';
            const QString answer = QStringLiteral("Add") + letter + u'3', remainder = QStringLiteral("DivR") + letter;
            QString said = Text(first) + u' ' + sign + u' ' + Text(second);
            if (verdicts.contains(letter))
                said += QStringLiteral(", ") + verdicts[letter];
            const auto field = [&](const QString &name, const QString &role, bool shown) {
                rows.append({name, QAccessible::EditableText, problem + QStringLiteral(", ") + role, said, Text(name),
                             {.focusable = true, .focused = is(name), .invisible = welcome || !shown}});
            };
            field(first, QStringLiteral("first number"), true);
            field(second, QStringLiteral("second number"), true);
            field(answer, QStringLiteral("answer"), true);
            field(remainder, QStringLiteral("remainder"), division);
            rows.append({QStringLiteral("shp") + letter, QAccessible::Graphic,
                         problem + QStringLiteral(" mark, ") + verdicts.value(letter, QStringLiteral("not judged yet")),
                         QStringLiteral(""), {}, {.invisible = welcome}});
        }
        const QString line = Find<QLabel>(QStringLiteral("lblAddRes"))->text();
        if (!line.isEmpty())
            rows.append({"lblAddRes", QAccessible::StaticText, line, {}, {}, {.invisible = welcome}});
        return rows;
    }

    void CheckTree(const QString &sign, const QMap<QChar, QString> &verdicts)
    {
        const QMap<QString, QAccessibleInterface *> tree = Tree();
        QVERIFY(!tree.isEmpty());
        for (const TExpected &row : Expected(sign, verdicts)) {
            const QByteArray where = row.control.toUtf8();
            QAccessibleInterface *iface = tree.value(row.control);
            QVERIFY2(iface, where.constData());
            QVERIFY2(iface->role() == row.role, where.constData());
            QCOMPARE(iface->text(QAccessible::Name), Spoken(row.name));
            if (!row.description.isNull())
                QCOMPARE(iface->text(QAccessible::Description), Spoken(row.description));
            if (!row.value.isNull())
                QCOMPARE(iface->text(QAccessible::Value), row.value);
            const QAccessible::State state = iface->state();
            QVERIFY2(bool(state.invisible) == row.states.invisible, where.constData());
            QVERIFY2(bool(state.checked) == row.states.checked, where.constData());
            if (row.states.focusable)
                QVERIFY2(state.focusable && bool(state.focused) == row.states.focused, where.constData());
        }
        // Decorations, and the pictures that only repeat a button's name, are not in the tree.
        for (const char *decoration : {"Image1", "Image2", "Image3", "Image4", "Shape1", "Shape2", "Shape3", "Shape20"})
            QVERIFY2(!tree.contains(QString::fromLatin1(decoration)), decoration);
        // "Last answer:" labels the line, and the line is labelled by it.
        QAccessibleInterface *line = tree.value(QStringLiteral("lblAddRes"));
        QVERIFY(line);
        const auto labels = line->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(ControlName(labels.first().first->object()), QStringLiteral("Label13"));
    }

    // The texts a deal may change, and the descriptions, for every field of the sheet.
    QMap<QString, std::pair<QString, QString>> Fields() const
    {
        QMap<QString, std::pair<QString, QString>> fields;
        for (int i = 0; i < 10; ++i) {
            const QChar letter(u'A' + i);
            for (const QString &name : {FirstName(letter), QStringLiteral("Add") + letter + u'2',
                                        QStringLiteral("Add") + letter + u'3', QStringLiteral("DivR") + letter})
                fields.insert(name, {Text(name), Description(name)});
        }
        return fields;
    }

private slots:
    void initTestCase()
    {
        QApplication::setApplicationName(QStringLiteral("TLM"));
        QVERIFY(SwitchAccessibilityOn());
    }
    void init() { Open(); }
    void cleanup() { Close(); }

    void welcomePage() { CheckTree(QStringLiteral("+"), {}); }

    // Each operation as its picture deals it, with the descriptions reading its problems.
    void dealt_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("sign");
        QTest::newRow("addition") << "SpeedButton2" << "+";
        QTest::newRow("subtraction") << "SpeedButton1" << Minus;
        QTest::newRow("multiplication") << "SpeedButton3" << Times;
        QTest::newRow("division") << "SpeedButton4" << Divided;
    }
    void dealt()
    {
        QFETCH(QString, picture);
        QFETCH(QString, sign);
        Click(picture);
        CheckTree(sign, {});
    }

    void afterJudgements()
    {
        Click(QStringLiteral("SpeedButton2"));
        Type(QString::number(Value(QStringLiteral("addA1")) + Value(QStringLiteral("AddA2"))));
        Tab();
        Type(QString::number(Value(QStringLiteral("AddB1")) + Value(QStringLiteral("AddB2")) + 1));
        Tab();
        QCOMPARE(FocusName(), QStringLiteral("AddC3"));
        CheckTree(QStringLiteral("+"), {{u'A', QStringLiteral("right")}, {u'B', QStringLiteral("wrong")}});
    }

    // In division the verdict comes on leaving the remainder, and reaches every field of the block.
    void divisionJudged()
    {
        Click(QStringLiteral("SpeedButton4"));
        const qint64 first = Value(QStringLiteral("addA1")), second = Value(QStringLiteral("AddA2"));
        Type(QString::number(first / second));
        Tab();
        CheckTree(Divided, {});
        Type(QString::number(first % second));
        Tab();
        CheckTree(Divided, {{u'A', QStringLiteral("right")}});
    }

    // An operand edited by hand: the problem reads as it now stands.
    void editedOperand()
    {
        Click(QStringLiteral("SpeedButton3"));
        Edit(QStringLiteral("AddC1"))->setFocus();
        Edit(QStringLiteral("AddC1"))->selectAll();
        Type(QStringLiteral("12"));
        QCOMPARE(Description(QStringLiteral("AddC3")), QStringLiteral("12 ") + Times + u' ' + Text(QStringLiteral("AddC2")) + u',');
        // A pasted operand of any length is read cut short.
        Edit(QStringLiteral("AddC1"))->setText(QString(5000, u'9'));
        QCOMPARE(Description(QStringLiteral("AddC3")).size(), 101 + 3 + Text("AddC2").size() + 1);
    }

    // The events of one step, each as "control:event", in order.
    static QStringList Stream(const AccessibleEventLog &)
    {
        return AccessibleEventLog::entries();
    }
    static QString E(const QString &control, QAccessible::Event event)
    {
        return AccessibleEventLog::Entry(control, event);
    }
    // How many events a screen reader queues for the events of a deal: the accessibility bridge
    // tells of a changed text as its deletion and its insertion, of a removal or an insertion
    // with the caret's move too, and of a focus move in three signals; the showing and hiding
    // of controls other than a notification it passes over. It starts dropping events above 50.
    static int Queued(const QStringList &stream)
    {
        int queued = 0;
        for (const QString &entry : stream) {
            const QAccessible::Event event = QAccessible::Event(entry.section(u':', -1).toInt(nullptr, 16));
            switch (event) {
            case QAccessible::TextUpdated:
            case QAccessible::TextInserted:
            case QAccessible::TextRemoved: queued += 2; break;
            case QAccessible::Focus: queued += 3; break;
            case QAccessible::ObjectShow:
            case QAccessible::ObjectHide: queued += entry.startsWith(QStringLiteral("Announcement")); break;
            default: ++queued;
            }
        }
        return queued;
    }
    // `limit`: well below the fifty queued events above which a screen reader drops what it
    // would speak.
    static void CheckDealStream(const QStringList &stream, const QString &step, int limit)
    {
        const QByteArray where = step.toUtf8();
        QVERIFY2(stream.filter(QStringLiteral(":%1").arg(int(QAccessible::DescriptionChanged), 0, 16)).isEmpty(),
                 where.constData());
        const int queued = Queued(stream);
        qInfo("%s: %d events, %d queued by a screen reader", where.constData(), int(stream.size()), queued);
        QVERIFY2(queued < limit, qPrintable(step + QStringLiteral(": %1 events queued").arg(queued)));
    }

    // A judgement: one announcement of the verdict and the new score, before the focus event of
    // the next field; the block's texts change, and no description is pushed.
    void judgementEvents()
    {
        Click(QStringLiteral("SpeedButton2"));
        AccessibleEventLog events;
        Type(AnswerA());
        Tab();
        const QStringList stream = Stream(events);
        const QString shown = E(QStringLiteral("Announcement1"), QAccessible::ObjectShow);
        QCOMPARE(stream.count(shown), 1);
        QCOMPARE(stream.filter(QStringLiteral("Announcement")).size(), 1);
        QVERIFY(stream.indexOf(shown) < stream.indexOf(E(QStringLiteral("AddB3"), QAccessible::Focus)));
        QCOMPARE(stream.count(E(QStringLiteral("AddB3"), QAccessible::Focus)), 1);
        QCOMPARE(Announced(), QStringLiteral("right. 1 out of 1, 100 percent"));
        QVERIFY(stream.filter(QStringLiteral(":%1").arg(int(QAccessible::DescriptionChanged), 0, 16)).isEmpty());
        // What the screen reader then reads of the fields and the mark, asked for.
        QCOMPARE(Description(QStringLiteral("AddA3")), Text("addA1") + QStringLiteral(" + ") + Text("AddA2")
                                                            + QStringLiteral(", right"));
        // The score in the status bar, as a screen reader reads it there.
        QCOMPARE(QAccessible::queryAccessibleInterface(Find(QStringLiteral("StatusBar1")))->text(QAccessible::Name),
                 QStringLiteral("1 out of 1, 100 percent"));
        QCOMPARE(QAccessible::queryAccessibleInterface(Find(QStringLiteral("shpA")))->text(QAccessible::Name),
                 QStringLiteral("Problem A mark, right"));

        // A wrong answer, then a block left empty: one announcement, then none.
        events.clear();
        Type(QString::number(Value(QStringLiteral("AddB1")) + Value(QStringLiteral("AddB2")) + 1));
        Tab();
        QCOMPARE(Stream(events).filter(QStringLiteral("Announcement")),
                 QStringList{E(QStringLiteral("Announcement2"), QAccessible::ObjectShow)});
        QCOMPARE(Announced(), QStringLiteral("wrong. 1 out of 2, 50 percent"));
        events.clear();
        Tab();
        QVERIFY(Stream(events).filter(QStringLiteral("Announcement")).isEmpty());
        QCOMPARE(FocusName(), QStringLiteral("AddD3"));
    }

    // In division the verdict is announced on leaving the remainder, not the quotient.
    void divisionAnnounced()
    {
        Click(QStringLiteral("SpeedButton4"));
        const qint64 first = Value(QStringLiteral("addA1")), second = Value(QStringLiteral("AddA2"));
        Type(QString::number(first / second));
        AccessibleEventLog events;
        Tab();
        QVERIFY(Stream(events).filter(QStringLiteral("Announcement")).isEmpty());
        Key(Qt::Key_Backspace);
        Type(QString::number(first % second));
        Tab();
        QCOMPARE(Stream(events).filter(QStringLiteral("Announcement")).size(), 1);
        QCOMPARE(Announced(), QStringLiteral("right. 1 out of 1, 100 percent"));
    }

    // Every deal: few events, no description pushed, the focus on block A's answer field last,
    // and the field's new problem to be read there. Where the focus event would tell a screen
    // reader nothing new (the field's text changed in the deal, or it had the focus), the new
    // field and problem are announced instead; a new type is announced with its sheet.
    void dealEvents_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("announced");
        QTest::addColumn<QString>("type");
        QTest::newRow("AGAIN with block A answered") << "again" << false << "";
        QTest::newRow("Ctrl+N with block A answered") << "ctrl+n" << false << "";
        QTest::newRow("AGAIN with block A empty") << "again-empty" << false << "";
        QTest::newRow("another type by the arrow keys") << "arrow" << false << "Subtraction";
        QTest::newRow("digit count") << "digits" << false << "";
        QTest::newRow("back to the workspace") << "ctrl+tab" << false << "";
        QTest::newRow("operation key to another type") << "ctrl+2" << false << "Subtraction";
        QTest::newRow("operation key to the same type") << "ctrl+1" << false << "";
        // from block A's answer the focus goes through the type choice and back: announced
        QTest::newRow("operation key from block A's answer") << "ctrl+1-from-A" << true << "";
        QTest::newRow("operation key from block A's answer to another type") << "ctrl+2-from-A" << true << "Subtraction";
    }
    void dealEvents()
    {
        QFETCH(QString, step);
        QFETCH(bool, announced);
        QFETCH(QString, type);
        Click(QStringLiteral("SpeedButton2"));
        const bool fromA = step.endsWith(QStringLiteral("-from-A"));
        if (fromA)
            step.chop(7);
        if (step != QStringLiteral("again-empty") && step != QStringLiteral("arrow") && !fromA) {
            Type(AnswerA());
            Tab();
        }
        if (step == QStringLiteral("arrow"))
            Find(QStringLiteral("ptype"))->findChild<QWidget *>(QStringLiteral("item0"))->setFocus();
        if (step == QStringLiteral("digits"))
            Edit(QStringLiteral("DAdd"))->setFocus();
        if (step == QStringLiteral("ctrl+tab")) {
            Key(Qt::Key_Tab, Qt::ControlModifier);
            QCOMPARE(Find<QTabWidget>(QStringLiteral("PageControl1"))->currentIndex(), 0);
        }
        const QMap<QString, std::pair<QString, QString>> before = Fields();
        AccessibleEventLog events;
        if (step.startsWith(QStringLiteral("again")))
            Click(QStringLiteral("AddReset"));
        else if (step == QStringLiteral("ctrl+n"))
            Key(Qt::Key_N, Qt::ControlModifier);
        else if (step == QStringLiteral("arrow"))
            Key(Qt::Key_Right);
        else if (step == QStringLiteral("digits"))
            Type(QStringLiteral("2"));
        else if (step == QStringLiteral("ctrl+1") || step == QStringLiteral("ctrl+2"))
            Key(step.endsWith(u'1') ? Qt::Key_1 : Qt::Key_2, Qt::ControlModifier);
        else
            Key(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(FocusName(), QStringLiteral("AddA3"));
        const QStringList stream = Stream(events);
        CheckDealStream(stream, step, 40);

        // The fields the deal rewrote without the focus are not told of (a screen reader reads
        // them afresh when it comes to them); most operands did change.
        const QMap<QString, std::pair<QString, QString>> after = Fields();
        int changed = 0;
        for (auto field = before.cbegin(); field != before.cend(); ++field) {
            const QString &name = field.key();
            const qsizetype told = stream.count(E(name, QAccessible::TextUpdated))
                + stream.count(E(name, QAccessible::TextInserted)) + stream.count(E(name, QAccessible::TextRemoved));
            if (name != QStringLiteral("AddA3"))
                QVERIFY2(told == 0, qPrintable(name));
            changed += field->first != after[name].first;
        }
        QVERIFY(changed > 10);
        QCOMPARE(Description(QStringLiteral("AddA3")),
                 Text("addA1") + u' ' + (type.isEmpty() ? QStringLiteral("+") : Minus) + u' ' + Text("AddA2") + u',');

        // The announcement, if any, is the only one and comes with the deal's last events.
        const QStringList notices = stream.filter(QStringLiteral("Announcement"));
        const QString field = QStringLiteral("Problem A, answer. ") + Description(QStringLiteral("AddA3"));
        if (announced) {
            QCOMPARE(notices.size(), 1);
            QCOMPARE(Announced(), type.isEmpty() ? field : type + QStringLiteral(". ") + field);
        } else if (!type.isEmpty()) {
            QCOMPARE(notices.size(), 1);
            QCOMPARE(Announced(), type);
            QVERIFY(stream.indexOf(notices.first()) < stream.lastIndexOf(E(QStringLiteral("AddA3"), QAccessible::Focus)));
        } else {
            QVERIFY(notices.isEmpty());
        }
        // The focus comes after every text the deal wrote.
        const qsizetype focus = stream.lastIndexOf(E(QStringLiteral("AddA3"), QAccessible::Focus));
        QVERIFY(announced || focus >= 0);
        for (qsizetype i = focus + 1; i < stream.size(); ++i)
            QVERIFY2(!stream[i].endsWith(QStringLiteral(":120")) && !stream[i].endsWith(QStringLiteral(":11f")),
                     qPrintable(stream[i]));
    }

    // Ctrl+N with an answer left in its field, in every language: the verdict is announced, and
    // the judgement with the fresh sheet stays well below the flood limit.
    void dealEventsInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &code : ShippedLanguageCodes())
            QTest::newRow(qPrintable(code)) << code;
    }
    void dealEventsInEveryLanguage()
    {
        QFETCH(QString, language);
        const auto english = qScopeGuard([] { InstallLanguage(QStringLiteral("en")); });
        Close();
        QVERIFY(InstallLanguage(language));
        Open();
        Click(QStringLiteral("SpeedButton2"));
        Type(AnswerA());
        Tab();
        Type(QString::number(Value(QStringLiteral("AddB1")) + Value(QStringLiteral("AddB2")) + 1));
        AccessibleEventLog events;
        Key(Qt::Key_N, Qt::ControlModifier);
        const QStringList stream = Stream(events);
        CheckDealStream(stream, language, 40);
        QCOMPARE(stream.filter(QStringLiteral("Announcement")).size(), 1); // the verdict
        QCOMPARE(FocusName(), QStringLiteral("AddA3"));
    }

    // A screen reader hears the last-answer line with its spoken sign; the screen keeps the "x".
    void lastAnswerSpoken()
    {
        Click(QStringLiteral("SpeedButton3"));
        const QString first = Text("addA1"), second = Text("AddA2");
        Type(QString::number(Value("addA1") * Value("AddA2")));
        Tab();
        auto *line = Find<QLabel>(QStringLiteral("lblAddRes"));
        const QString product = QString::number(Value("addA1") * Value("AddA2"));
        QCOMPARE(line->text(), first + QStringLiteral(" x ") + second + QStringLiteral(" = ") + product);
        QCOMPARE(QAccessible::queryAccessibleInterface(line)->text(QAccessible::Name),
                 first + u' ' + Times + u' ' + second + QStringLiteral(" = ") + product + u',');
    }

    // The digit counts are spin boxes under their own names, labelled by their heading; the
    // tab row holds its two tabs; the page stack is a plain pane; the application is named.
    void namedControls()
    {
        for (const char *name : {"DAdd", "DAdd2"}) {
            QAccessibleInterface *digits = QAccessible::queryAccessibleInterface(Find(QString::fromLatin1(name)));
            QCOMPARE(digits->role(), QAccessible::SpinBox);
            QCOMPARE(digits->childCount(), 0);
            QCOMPARE(digits->valueInterface()->currentValue().toInt(), 1);
            QCOMPARE(digits->valueInterface()->maximumValue().toInt(), 6);
        }
        const auto labels = QAccessible::queryAccessibleInterface(Find(QStringLiteral("DAdd")))->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(ControlName(labels.first().first->object()), QStringLiteral("Label1"));

        QAccessibleInterface *row = QAccessible::queryAccessibleInterface(Find<QTabWidget>("PageControl1")->tabBar());
        QCOMPARE(row->childCount(), 2);
        QCOMPARE(row->text(QAccessible::Name), QStringLiteral("TALLIMO"));
        QAccessibleInterface *stack = row->parent()->child(row->parent()->indexOfChild(row) == 0 ? 1 : 0);
        QCOMPARE(stack->role(), QAccessible::Pane);
        QCOMPARE(stack->text(QAccessible::Name), QString());
        QCOMPARE(QAccessible::queryAccessibleInterface(qApp)->text(QAccessible::Name), QStringLiteral("Tallimo"));
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("TLM")); // the window class stays
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
