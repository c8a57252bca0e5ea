// The window as a screen reader finds it: every control's role, name, description, value and
// states in the accessible tree, on the welcome page, dealt, judged and in division; and the
// events that tell of a judgement, a deal and a change of type.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

#include "widgets/accessibletest.h"
#include "windowtest.h"

namespace {

struct TStates {
    bool focusable = false;
    bool focused = false;
    bool checked = false;
    bool invisible = false;
};

// One control as the tree should give it; a null description or value is not checked.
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
            {"Form1", QAccessible::Window, "Tallimo", {}, {}, {}},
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
            {"ptype", QAccessible::Grouping, "Practice Type", {}, {}, {.invisible = welcome}},
            {"DAdd", QAccessible::SpinBox, "Digits of the first number", {}, "1",
             {.focusable = true, .focused = is("DAdd"), .invisible = welcome}},
            {"DAdd2", QAccessible::SpinBox, "Digits of the second number", {}, "1",
             {.focusable = true, .focused = is("DAdd2"), .invisible = welcome}},
            {"AddReset", QAccessible::Button, "AGAIN", "Deals a fresh sheet (Ctrl+N)", {},
             {.focusable = true, .invisible = welcome}},
            {"StatusBar1", QAccessible::StatusBar, Find(QStringLiteral("StatusBar1"))->findChild<QLabel *>()->text(),
             {}, {}, {}},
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
            rows.append({QStringLiteral("shp") + letter, QAccessible::Graphic, problem + QStringLiteral(" mark"),
                         verdicts.value(letter, QStringLiteral("not judged yet")), {}, {.invisible = welcome}});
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
            QCOMPARE(iface->text(QAccessible::Name), row.name);
            if (!row.description.isNull())
                QCOMPARE(iface->text(QAccessible::Description), row.description);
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
                fields.insert(name, {Text(name), Edit(name)->accessibleDescription()});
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
        QCOMPARE(Edit(QStringLiteral("AddC3"))->accessibleDescription(),
                 QStringLiteral("12 ") + Times + u' ' + Text(QStringLiteral("AddC2")));
        // A pasted operand of any length is read cut short.
        Edit(QStringLiteral("AddC1"))->setText(QString(5000, u'9'));
        QCOMPARE(Edit(QStringLiteral("AddC3"))->accessibleDescription().size(), 101 + 3 + Text("AddC2").size());
    }

    // A judgement tells of the verdict on the bar and on the block's fields, of the last-answer
    // line and of the score; the other blocks hear nothing.
    void judgementEvents()
    {
        Click(QStringLiteral("SpeedButton2"));
        AccessibleEventLog events;
        Type(QString::number(Value(QStringLiteral("addA1")) + Value(QStringLiteral("AddA2"))));
        Tab();
        for (const char *control : {"shpA", "addA1", "AddA2", "AddA3", "DivRA"})
            QVERIFY2(events.contains(QString::fromLatin1(control), QAccessible::DescriptionChanged), control);
        for (const char *control : {"shpB", "AddB1", "AddB3"})
            QVERIFY2(!events.contains(QString::fromLatin1(control), QAccessible::DescriptionChanged), control);
        QVERIFY(events.contains(QStringLiteral("lblAddRes"), QAccessible::NameChanged));
        QVERIFY(events.contains(QStringLiteral("StatusBar1"), QAccessible::NameChanged));
        QVERIFY(events.contains(QStringLiteral("AddB3"), QAccessible::Focus));
    }

    // A deal tells of every field whose text or description it changed, of the marks it clears
    // and of the emptied last-answer line.
    void dealEvents()
    {
        Click(QStringLiteral("SpeedButton2"));
        Type(QString::number(Value(QStringLiteral("addA1")) + Value(QStringLiteral("AddA2"))));
        Tab();
        const QMap<QString, std::pair<QString, QString>> before = Fields();
        AccessibleEventLog events;
        Click(QStringLiteral("AddReset"));
        const QMap<QString, std::pair<QString, QString>> after = Fields();
        int changed = 0;
        for (auto field = before.cbegin(); field != before.cend(); ++field) {
            const QString &name = field.key();
            const bool textChanged = field->first != after[name].first;
            const bool told = events.contains(name, QAccessible::TextUpdated)
                || events.contains(name, QAccessible::TextInserted) || events.contains(name, QAccessible::TextRemoved);
            if (textChanged)
                QVERIFY2(told, qPrintable(name));
            QVERIFY2(events.contains(name, QAccessible::DescriptionChanged) == (field->second != after[name].second),
                     qPrintable(name));
            changed += textChanged;
        }
        QVERIFY(changed > 10); // most operands, and block A's answer
        QVERIFY(events.contains(QStringLiteral("shpA"), QAccessible::DescriptionChanged));
        QVERIFY(events.contains(QStringLiteral("lblAddRes"), QAccessible::NameChanged));
        QVERIFY(!events.contains(QStringLiteral("StatusBar1"), QAccessible::NameChanged)); // the score stands
    }

    // The arrow keys on the type choice: the options tell of their new states, the sheet of its deal.
    void typeChoiceEvents()
    {
        Click(QStringLiteral("SpeedButton2"));
        Key(Qt::Key_Backtab);
        AccessibleEventLog events;
        Key(Qt::Key_Right);
        QVERIFY(events.contains(QStringLiteral("item0"), QAccessible::StateChanged));
        QVERIFY(events.contains(QStringLiteral("item1"), QAccessible::StateChanged));
        QVERIFY(events.contains(QStringLiteral("AddA3"), QAccessible::DescriptionChanged));
        QCOMPARE(Edit(QStringLiteral("AddJ3"))->accessibleDescription(),
                 Text(QStringLiteral("AddJ1")) + u' ' + Minus + u' ' + Text(QStringLiteral("AddJ2")));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
