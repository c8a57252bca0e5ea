// The radio group: its click event only on a change, the arrow keys, one tab stop.

#include "widgettest.h"
#include "widgets/TMaskEditEx.h"
#include "widgets/TRadioGroup.h"

#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Four captions, so the valid option indexes are 0 to 3; the tests take the expected button count
// and the expected button texts from this list.
const QStringList kTypes{"Addition", "Subtraction", "Multiplication", "Division"};

// A field, the practice-type group (first option selected) and a button, in tab order.
struct Form {
    QWidget window;
    // Members are built in declaration order, so the window exists before these children take it
    // as their parent. Qt's default tab order follows creation order, which here gives field,
    // group, button; the tab tests rely on that chain.
    TMaskEditEx *field = new TMaskEditEx(&window);
    TRadioGroup *group = new TRadioGroup(&window);
    QPushButton *button = new QPushButton(QStringLiteral("AGAIN"), &window);
    SignalLog log;

    Form()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(field);
        layout->addWidget(group);
        layout->addWidget(button);
        field->setObjectName(QStringLiteral("field"));
        button->setObjectName(QStringLiteral("button"));
        group->setTitle(QStringLiteral("Practice Type"));
        group->setColumns(4);
        group->setItems(kTypes);
        // The first option is selected before the clicked handler is connected, so the log starts
        // empty and records only later changes.
        group->setItemIndex(0);
        // The handler reads itemIndex when the signal fires, so each entry carries the index
        // already in place, for example "clicked:2".
        QObject::connect(group, &TRadioGroup::clicked, &window, [this] {
            log.entries.append(QStringLiteral("clicked:%1").arg(group->itemIndex()));
        });
        QObject::connect(field, &TMaskEditEx::exited, log.recorder("exit:field"));
    }

    QRadioButton *option(int i) const { return group->button(i); }
};

} // namespace

// Qt Test runs each private slot as a test case, and a slot ending in _data supplies the rows for
// the slot of the same name.
class TRadioGroupTest : public QObject
{
    Q_OBJECT

private slots:
    void oneButtonPerItem();
    void columnsFillTopDown();
    void click_data();
    void click();
    void arrowKeys_data();
    void arrowKeys();
    void setItemIndex_data();
    void setItemIndex();
    void setItemIndexIsSynchronous();
    void setItemIndexFromTheHandler();
    void oneTabStopOnTheSelection_data();
    void oneTabStopOnTheSelection();
    void tabOrderNamesTheGroup();
};

void TRadioGroupTest::oneButtonPerItem()
{
    Form form;
    // findChildren searches recursively and also finds hidden buttons, so any button left over
    // from earlier items would be counted here.
    const auto buttons = form.group->findChildren<QRadioButton *>();
    QCOMPARE(buttons.size(), kTypes.size());
    QStringList texts;
    for (int i = 0; i < form.group->count(); ++i)
        texts.append(form.option(i)->text());
    QCOMPARE(texts, kTypes);

    // New items replace the old ones, with nothing selected and nothing emitted.
    form.group->setItems({"One", "Two"});
    // Going from four buttons to two shows that the old buttons stop being children at once,
    // within setItems itself.
    QCOMPARE(form.group->findChildren<QRadioButton *>().size(), 2);
    // The value -1 means no option is selected.
    QCOMPARE(form.group->itemIndex(), -1);
    QVERIFY(form.log.entries.isEmpty());
}

void TRadioGroupTest::columnsFillTopDown()
{
    Form form;
    form.window.resize(433, 120);
    QVERIFY(ShowActive(form.window));
    // four columns: one row, left to right
    for (int i = 1; i < 4; ++i) {
        QCOMPARE(form.option(i)->y(), form.option(0)->y());
        QVERIFY(form.option(i)->x() > form.option(i - 1)->x());
    }
    // two columns: each column filled top down
    form.group->setColumns(2);
    // Layout changes are applied through posted events, so the events are processed before the new
    // positions are read.
    QApplication::processEvents();
    // With 2 columns and 4 items, filling top down puts options 0 and 1 in the first column and
    // options 2 and 3 in the second. Option 2 therefore shares option 0's row.
    QCOMPARE(form.option(1)->x(), form.option(0)->x());
    QVERIFY(form.option(1)->y() > form.option(0)->y());
    QVERIFY(form.option(2)->x() > form.option(0)->x());
    QCOMPARE(form.option(2)->y(), form.option(0)->y());
}

void TRadioGroupTest::click_data()
{
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QStringList>("log");

    // the field is judged first, as the focus moves to the option
    QTest::newRow("another option") << QList<int>{2} << QStringList{"exit:field", "clicked:2"};
    // The option is already selected, so the index does not change and only the focus move is
    // logged.
    QTest::newRow("the selected option") << QList<int>{0} << QStringList{"exit:field"};
    // The second click finds option 3 already selected, so it adds nothing.
    QTest::newRow("another, then again") << QList<int>{3, 3} << QStringList{"exit:field", "clicked:3"};
    QTest::newRow("back and forth") << QList<int>{1, 0, 1} << QStringList{"exit:field", "clicked:1", "clicked:0",
                                                                         "clicked:1"};
}

void TRadioGroupTest::click()
{
    QFETCH(QList<int>, clicks);
    QFETCH(QStringList, log);

    Form form;
    QVERIFY(ShowActive(form.window));
    form.field->setFocus();
    for (const int i : clicks) {
        // This point lies inside the option, 6 pixels in from its left end and halfway down.
        QTest::mouseClick(form.option(i), Qt::LeftButton, {}, QPoint(6, form.option(i)->height() / 2));
        // A mouse click gives the focus to the option that was clicked.
        QVERIFY(form.option(i)->hasFocus());
        QCOMPARE(form.group->itemIndex(), i);
    }
    QCOMPARE(form.log.entries, log);
}

void TRadioGroupTest::arrowKeys_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<KeyStrokes>("keys");
    QTest::addColumn<QStringList>("log");

    const KeyStroke left = Key(Qt::Key_Left);
    const KeyStroke right = Key(Qt::Key_Right);
    const KeyStroke up = Key(Qt::Key_Up);
    const KeyStroke down = Key(Qt::Key_Down);
    // With four options, Right and Down step to the next index, while Left and Up step to the
    // previous one.
    QTest::newRow("Right") << 0 << KeyStrokes{right} << QStringList{"clicked:1"};
    QTest::newRow("Down, Down") << 0 << KeyStrokes{down, down} << QStringList{"clicked:1", "clicked:2"};
    QTest::newRow("Left") << 2 << KeyStrokes{left} << QStringList{"clicked:1"};
    QTest::newRow("Up") << 3 << KeyStrokes{up} << QStringList{"clicked:2"};
    // the ends wrap around within the group
    QTest::newRow("Left from the first") << 0 << KeyStrokes{left} << QStringList{"clicked:3"};
    QTest::newRow("Right from the last") << 3 << KeyStrokes{right} << QStringList{"clicked:0"};
    // Space on the selected option changes nothing
    QTest::newRow("Space") << 1 << KeyStrokes{{Qt::Key_Space, " ", Qt::NoModifier}} << QStringList();
}

void TRadioGroupTest::arrowKeys()
{
    QFETCH(int, start);
    QFETCH(KeyStrokes, keys);
    QFETCH(QStringList, log);

    Form form;
    QVERIFY(ShowActive(form.window));
    // Setting up a start other than 0 may log a click, so the log is cleared afterwards and only
    // the entries caused by the keys are compared.
    form.group->setItemIndex(start);
    form.option(start)->setFocus();
    form.log.entries.clear();
    Send(keys);
    QCOMPARE(form.log.entries, log);
    // the focus travels with the selection
    QVERIFY(form.option(form.group->itemIndex())->hasFocus());
}

void TRadioGroupTest::setItemIndex_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QStringList>("log");

    QTest::newRow("another option") << 2 << 2 << QStringList{"clicked:2"};
    QTest::newRow("the selected option") << 0 << 0 << QStringList();
    QTest::newRow("none") << -1 << -1 << QStringList();
    // An index past the end is clamped to the last one, so 9 becomes 3, and the change is
    // reported.
    QTest::newRow("past the last") << 9 << 3 << QStringList{"clicked:3"};
    // Both -1 and -5 end at no selection. Moving from 0 to none emits nothing, even though the
    // index changes.
    QTest::newRow("before none") << -5 << -1 << QStringList();
}

void TRadioGroupTest::setItemIndex()
{
    QFETCH(int, index);
    QFETCH(int, selected);
    QFETCH(QStringList, log);

    Form form;
    form.group->setItemIndex(index);
    QCOMPARE(form.group->itemIndex(), selected);
    QCOMPARE(form.log.entries, log);
    // Exactly one option is checked, the one at the selected index; when the index is -1, none is
    // checked.
    for (int i = 0; i < form.group->count(); ++i)
        QCOMPARE(form.option(i)->isChecked(), i == selected);
}

void TRadioGroupTest::setItemIndexIsSynchronous()
{
    // The handler runs to its end before setItemIndex returns, seeing the new index.
    Form form;
    // The value -2 differs from every index, including -1, so it shows whether the handler ran at
    // all.
    int seenInside = -2;
    // Both objects live in one thread, so this connection is direct and runs inside the emission.
    // It runs after the Form's logging handler, which was connected first.
    QObject::connect(form.group, &TRadioGroup::clicked, form.group, [&] { seenInside = form.group->itemIndex(); });
    form.group->setItemIndex(3);
    QCOMPARE(seenInside, 3);
    QCOMPARE(form.log.entries, QStringList{"clicked:3"});
}

void TRadioGroupTest::setItemIndexFromTheHandler()
{
    // A handler that moves the selection on runs a nested click; one that sets the index the
    // group already has runs nothing more.
    Form form;
    // Trace: setItemIndex(1) logs "clicked:1", then this handler sees 1 and calls setItemIndex(3).
    // That nested emission logs "clicked:3"; this handler sees 3 and sets 3 again, which is a
    // no-op. Back in the outer call, setting the current value 3 does nothing more.
    QObject::connect(form.group, &TRadioGroup::clicked, form.group, [&] {
        if (form.group->itemIndex() == 1)
            form.group->setItemIndex(3);
        form.group->setItemIndex(form.group->itemIndex());
    });
    form.group->setItemIndex(1);
    QCOMPARE(form.log.entries, (QStringList{"clicked:1", "clicked:3"}));
    QCOMPARE(form.group->itemIndex(), 3);
    QVERIFY(form.option(3)->isChecked());
    QVERIFY(!form.option(1)->isChecked());
}

void TRadioGroupTest::oneTabStopOnTheSelection_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<QStringList>("forward");

    // Tab from the field stops only on the checked option and then leaves the group. With nothing
    // checked, it stops on the first option.
    QTest::newRow("first selected") << 0 << QStringList{"field", "item0", "button"};
    QTest::newRow("third selected") << 2 << QStringList{"field", "item2", "button"};
    QTest::newRow("none selected") << -1 << QStringList{"field", "item0", "button"};
}

void TRadioGroupTest::oneTabStopOnTheSelection()
{
    QFETCH(int, selected);
    QFETCH(QStringList, forward);

    Form form;
    QVERIFY(ShowActive(form.window));
    form.group->setItemIndex(selected);
    form.field->setFocus();
    // The path begins with the widget that has the focus before any key is sent. The options are
    // named item0 to item3 by their index.
    QStringList path{FocusName()};
    Send({Key(Qt::Key_Tab)});
    path.append(FocusName());
    Send({Key(Qt::Key_Tab)});
    path.append(FocusName());
    QCOMPARE(path, forward);

    // Backtab from the button returns to the same option that Tab entered on.
    Send({Key(Qt::Key_Backtab, Qt::ShiftModifier)});
    QCOMPARE(FocusName(), forward.at(1));
}

void TRadioGroupTest::tabOrderNamesTheGroup()
{
    // A group made after the button sits at the end of the focus chain until the window's
    // tab order names it; setFocus on the group lands on the selected option.
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *field = new TMaskEditEx(&window);
    auto *button = new QPushButton(QStringLiteral("AGAIN"), &window);
    // The group is created last, so by default the focus chain is field, button, group.
    auto *group = new TRadioGroup(&window);
    for (QWidget *w : std::initializer_list<QWidget *>{field, group, button})
        layout->addWidget(w);
    field->setObjectName(QStringLiteral("field"));
    button->setObjectName(QStringLiteral("button"));
    group->setItems(kTypes);
    group->setItemIndex(1);
    // These two calls splice the group into the chain between the field and the button.
    QWidget::setTabOrder(field, group);
    QWidget::setTabOrder(group, button);
    QVERIFY(ShowActive(window));

    field->setFocus();
    Send({Key(Qt::Key_Tab)});
    // Tab from the field lands on the selected option, index 1.
    QCOMPARE(FocusName(), QStringLiteral("item1"));
    Send({Key(Qt::Key_Tab)});
    QCOMPARE(FocusName(), QStringLiteral("button"));

    // Focus given to the group itself is passed on to the currently selected option.
    group->setItemIndex(3);
    group->setFocus();
    QCOMPARE(FocusName(), QStringLiteral("item3"));
}

// QTEST_MAIN provides main(), which runs every private slot of the test class.
QTEST_MAIN(TRadioGroupTest)
#include "TRadioGroup_test.moc"
