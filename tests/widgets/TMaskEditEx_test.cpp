// The edit field: its exit event, Enter as Tab, the selection on entry and unlimited text.

#include "widgettest.h"
#include "widgets/TMaskEditEx.h"
#include "widgets/TPasteLimit.h"
#include "widgets/TSpeedButton.h"

#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Three fields, a push button, a flat button and a label, in that tab order.
struct Form {
    // The window is the parent of every control below, so destroying the Form deletes them all; it
    // must be declared first because members are built in declaration order and the others take
    // its address.
    QWidget window;
    TMaskEditEx *first = new TMaskEditEx(&window);
    TMaskEditEx *second = new TMaskEditEx(&window);
    TMaskEditEx *third = new TMaskEditEx(&window);
    QPushButton *button = new QPushButton(QStringLiteral("AGAIN"), &window);
    TSpeedButton *flat = new TSpeedButton(&window);
    QLabel *label = new QLabel(QStringLiteral("Last answer:"), &window);
    // Gathers the labels passed to recorder() in the order the signals fire, so tests can compare
    // entries against lists such as "exit:first exit:second".
    SignalLog log;

    Form()
    {
        auto *layout = new QVBoxLayout(&window);
        // The layout order matches the creation order above, which is also Qt's default tab order.
        for (QWidget *w : std::initializer_list<QWidget *>{first, second, third, button, flat, label})
            layout->addWidget(w);
        // The object names are what FocusName() reports and named() looks up, and the last loop
        // builds its "exit:" labels from them at connect time, so they must be set before those
        // connections.
        first->setObjectName(QStringLiteral("first"));
        second->setObjectName(QStringLiteral("second"));
        third->setObjectName(QStringLiteral("third"));
        button->setObjectName(QStringLiteral("button"));
        flat->setObjectName(QStringLiteral("flat"));
        label->setObjectName(QStringLiteral("label"));
        // The flat button has no caption here, so a minimum size gives the click rows an area to
        // hit.
        flat->setMinimumSize(40, 20);
        for (TMaskEditEx *field : {first, second, third})
            QObject::connect(field, &TMaskEditEx::exited, log.recorder("exit:" + field->objectName()));
    }

    // Searches all descendants of the window by object name.
    QWidget *named(const QString &name) { return window.findChild<QWidget *>(name); }
};

} // namespace

// Each private slot is a test; a slot ending in _data fills rows that the slot of the same name
// runs once each, reading them with QFETCH.
class TMaskEditExTest : public QObject
{
    Q_OBJECT

private slots:
    void exitRule_data();
    void exitRule();
    void exitAfterEverySingleMove_data();
    void exitAfterEverySingleMove();
    void messageBoxFromExitHandler();
    void focusPassingThroughIsNoExit();
    void enterTabOff();
    void entrySelection_data();
    void entrySelection();
    void typingAfterEntryReplacesFirstCharacter();
    void tabSkipsHiddenFields_data();
    void tabSkipsHiddenFields();
    void rightJustifiedText();
    void hugePasteIsCutAtTheLimit();
    void longPasteKeepsTheTextAroundTheSelection();
    void everyWayOfPastingTakesTheSameCut_data();
    void everyWayOfPastingTakesTheSameCut();
};

void TMaskEditExTest::exitRule_data()
{
    QTest::addColumn<Move>("move");
    QTest::addColumn<QString>("other");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("focusOut"); // the reason the field was told, if it lost the focus

    // "exit" expects exactly one exit of the first field; "none" expects no exit at all.
    const QStringList exit{QStringLiteral("exit:first")};
    const QStringList none;
    // moves to another control of the window
    QTest::newRow("Tab") << Move::Tab << "second" << exit << "second" << "Tab";
    // Shift+Tab from the first field wraps backward past the label and the flat button to the push
    // button, so neither of those takes the focus from the keyboard.
    QTest::newRow("Shift+Tab") << Move::Backtab << "second" << exit << "button" << "Backtab";
    // Enter moves on as Tab does, and the field is given the Tab reason for losing the focus.
    QTest::newRow("Enter") << Move::Enter << "second" << exit << "second" << "Tab";
    QTest::newRow("click on another field") << Move::ClickOther << "third" << exit << "third" << "Mouse";
    QTest::newRow("click on a push button") << Move::ClickOther << "button" << exit << "button" << "Mouse";
    QTest::newRow("program focuses another field") << Move::ProgramFocus << "third" << exit << "third" << "Other";
    // Hiding or disabling the focused field makes Qt pass the focus on to the next field, and the
    // field still counts as left.
    QTest::newRow("field hidden") << Move::HideField << "" << exit << "second" << "Tab";
    QTest::newRow("field disabled") << Move::DisableField << "" << exit << "second" << "Tab";
    // the focus stays, or goes to another window or a popup and comes back
    QTest::newRow("click on a flat button") << Move::ClickOther << "flat" << none << "first" << "";
    QTest::newRow("click on a label") << Move::ClickOther << "label" << none << "first" << "";
    // Focus that goes to another window or a popup comes back to the same field, so these reasons
    // never count as an exit.
    QTest::newRow("another window active") << Move::OtherWindow << "" << none << "first" << "ActiveWindow";
    QTest::newRow("popup menu") << Move::PopupMenu << "" << none << "first" << "Popup";
}

// Starts with the first field focused, performs the row's move, then checks the exit log, where
// the focus ended and the focus-out reasons the first field saw, joined by spaces.
void TMaskEditExTest::exitRule()
{
    QFETCH(Move, move);
    QFETCH(QString, other);
    QFETCH(QStringList, log);
    QFETCH(QString, focus);
    QFETCH(QString, focusOut);

    Form form;
    QVERIFY(ShowActive(form.window));
    form.first->setFocus();
    QCOMPARE(FocusName(), QStringLiteral("first"));
    // The watch starts after the focus is in place, so the setFocus above adds no reason to the
    // list.
    FocusOutReasons reasons(form.first);

    // An empty name means the move needs no target; named() is not called for it, since findChild
    // with an empty name matches any child.
    Perform(move, form.first, other.isEmpty() ? nullptr : form.named(other));
    QCOMPARE(form.log.entries, log);
    QCOMPARE(FocusName(), focus);
    QCOMPARE(reasons.seen.join(' '), focusOut);
}

void TMaskEditExTest::exitAfterEverySingleMove_data()
{
    QTest::addColumn<KeyStrokes>("keys");
    QTest::addColumn<QStringList>("focusAfterEach");
    QTest::addColumn<QStringList>("logAfterEach");

    // Qt reports Shift+Tab as Key_Backtab with Shift held, so the stroke is built the same way.
    const KeyStroke tab = Key(Qt::Key_Tab);
    const KeyStroke backtab = Key(Qt::Key_Backtab, Qt::ShiftModifier);
    const KeyStroke enter = Key(Qt::Key_Return);
    // The digit stroke carries the text "7" as well as the key code, so the field has a character
    // to insert.
    const KeyStroke digit{Qt::Key_7, QStringLiteral("7"), Qt::NoModifier};
    QTest::newRow("Tab through the fields")
        << KeyStrokes{tab, tab, tab}
        << QStringList{"second", "third", "button"}
        << QStringList{"exit:first", "exit:first exit:second", "exit:first exit:second exit:third"};
    QTest::newRow("Enter, Enter, Shift+Tab")
        << KeyStrokes{enter, enter, backtab}
        << QStringList{"second", "third", "second"}
        << QStringList{"exit:first", "exit:first exit:second", "exit:first exit:second exit:third"};
    // Typing changes the text but keeps the focus, so nothing is logged until the Tab.
    QTest::newRow("typing is no exit")
        << KeyStrokes{digit, digit, tab}
        << QStringList{"first", "first", "second"}
        << QStringList{"", "", "exit:first"};
}

// Sends the strokes one at a time and checks the focus and the whole log after each, so a late or
// doubled exit shows at the stroke that caused it; in the second row, the Shift+Tab must add only
// "exit:third".
void TMaskEditExTest::exitAfterEverySingleMove()
{
    QFETCH(KeyStrokes, keys);
    QFETCH(QStringList, focusAfterEach);
    QFETCH(QStringList, logAfterEach);

    Form form;
    QVERIFY(ShowActive(form.window));
    form.first->setFocus();
    for (qsizetype i = 0; i < keys.size(); ++i) {
        Send({keys.at(i)});
        QCOMPARE(FocusName(), focusAfterEach.at(i));
        QCOMPARE(form.log.entries.join(' '), logAfterEach.at(i));
    }
}

void TMaskEditExTest::messageBoxFromExitHandler()
{
    // The window's exit handlers may report an error in a modal box; opening it takes the
    // focus to another window, which must not count as leaving the next field.
    Form form;
    QVERIFY(ShowActive(form.window));
    bool boxShown = false;
    // The box is opened while the exit is still being handled; the zero timer fires inside the
    // box's own event loop and closes it, so warning() returns.
    QObject::connect(form.first, &TMaskEditEx::exited, &form.window, [&] {
        QTimer::singleShot(0, [&] {
            // Only a box that is really open is closed and counted, so boxShown proves the box
            // appeared.
            if (QWidget *box = QApplication::activeModalWidget()) {
                boxShown = true;
                box->close();
            }
        });
        QMessageBox::warning(&form.window, QStringLiteral("TLM"), QStringLiteral("Not a number"));
    });
    form.first->setFocus();

    Send({Key(Qt::Key_Tab)});
    QVERIFY(boxShown);
    // Still one exit: the focus going to the box did not count as leaving the second field.
    QCOMPARE(form.log.entries, QStringList{"exit:first"});
    // The box took the activation, so the window is made active again before the focus is checked.
    QVERIFY(ShowActive(form.window));
    QCOMPARE(FocusName(), QStringLiteral("second"));
    QCOMPARE(form.log.entries, QStringList{"exit:first"});

    // A real Tab from the second field still counts, so the box did not disturb its exit tracking.
    Send({Key(Qt::Key_Tab)});
    QCOMPARE(form.log.entries, (QStringList{"exit:first", "exit:second"}));
}

void TMaskEditExTest::focusPassingThroughIsNoExit()
{
    // Tab heads for the second field, but the first field's handler sends the focus to the
    // third: the second never had the focus, so only the first and later the third exit.
    Form form;
    QVERIFY(ShowActive(form.window));
    // The handler moves the focus to the third field from inside the first field's exit.
    QObject::connect(form.first, &TMaskEditEx::exited, form.third, [&] { form.third->setFocus(); });
    form.first->setFocus();

    Send({Key(Qt::Key_Tab)});
    QCOMPARE(FocusName(), QStringLiteral("third"));
    QCOMPARE(form.log.entries, QStringList{"exit:first"});
    Send({Key(Qt::Key_Tab)});
    // The second field never appears in the log, though Tab was aimed at it.
    QCOMPARE(form.log.entries, (QStringList{"exit:first", "exit:third"}));
}

// With Enter as Tab switched off, Return is a plain QLineEdit return: returnPressed fires once,
// the focus stays and no exit is logged.
void TMaskEditExTest::enterTabOff()
{
    Form form;
    QVERIFY(ShowActive(form.window));
    form.first->setEnterTab(false);
    int returns = 0;
    QObject::connect(form.first, &QLineEdit::returnPressed, [&] { ++returns; });
    form.first->setFocus();

    Send({Key(Qt::Key_Return)});
    QCOMPARE(FocusName(), QStringLiteral("first"));
    QCOMPARE(returns, 1);
    QVERIFY(form.log.entries.isEmpty());
}

void TMaskEditExTest::entrySelection_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("selected");

    // keyboard and program select the first character
    QTest::newRow("Tab") << "123" << "tab" << "1";
    // Entering by keyboard or program selects the first character, whichever direction the Tab
    // came from.
    QTest::newRow("Shift+Tab") << "123" << "backtab" << "1";
    QTest::newRow("program") << "0" << "program" << "0";
    // An empty field has nothing to select, so the selection is empty.
    QTest::newRow("Tab into an empty field") << "" << "tab" << "";
    // the mouse places the caret
    QTest::newRow("left click") << "123" << "click" << "";
}

void TMaskEditExTest::entrySelection()
{
    QFETCH(QString, text);
    QFETCH(QString, how);
    QFETCH(QString, selected);

    Form form;
    QVERIFY(ShowActive(form.window));
    form.second->setText(text);
    if (how == "tab") {
        form.first->setFocus();
        Send({Key(Qt::Key_Tab)});
    } else if (how == "backtab") {
        form.third->setFocus();
        Send({Key(Qt::Key_Backtab, Qt::ShiftModifier)});
    } else if (how == "program") {
        form.second->setFocus();
    } else {
        // Any other way is a left click at the field's centre, where the mouse places the caret
        // and selects nothing.
        QTest::mouseClick(form.second, Qt::LeftButton, {}, form.second->rect().center());
    }
    QCOMPARE(FocusName(), QStringLiteral("second"));
    QCOMPARE(form.second->selectedText(), selected);
}

// Trace: Tab enters second with "0" selected and "7" replaces it, giving "7"; Tab enters third
// with "1" selected and "9" replaces it, giving "923".
void TMaskEditExTest::typingAfterEntryReplacesFirstCharacter()
{
    Form form;
    QVERIFY(ShowActive(form.window));
    form.second->setText(QStringLiteral("0"));
    form.third->setText(QStringLiteral("123"));
    form.first->setFocus();

    // The strokes are joined with + so the whole sequence goes out in one Send.
    Send(KeyStrokes{Key(Qt::Key_Tab)} + Typed("7") + KeyStrokes{Key(Qt::Key_Tab)} + Typed("9"));
    QCOMPARE(form.second->text(), QStringLiteral("7"));
    QCOMPARE(form.third->text(), QStringLiteral("923"));
}

void TMaskEditExTest::tabSkipsHiddenFields_data()
{
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<QStringList>("path");

    // Hidden fields drop out of the first, second, third, button order in both directions.
    QTest::newRow("all shown") << QStringList() << QStringList{"first", "second", "third", "button"};
    QTest::newRow("middle hidden") << QStringList{"second"} << QStringList{"first", "third", "button"};
    QTest::newRow("two hidden") << QStringList{"second", "third"} << QStringList{"first", "button"};
}

// Tabs forward one stroke fewer than the path is long, then Shift+Tabs back the same number;
// prepending each name makes the walk back rebuild the path, so with second hidden it goes first,
// third, button and back to first.
void TMaskEditExTest::tabSkipsHiddenFields()
{
    QFETCH(QStringList, hidden);
    QFETCH(QStringList, path);

    Form form;
    QVERIFY(ShowActive(form.window));
    for (const QString &name : hidden)
        form.named(name)->hide();
    form.first->setFocus();
    QStringList forward{FocusName()};
    for (qsizetype i = 1; i < path.size(); ++i) {
        Send({Key(Qt::Key_Tab)});
        forward.append(FocusName());
    }
    QCOMPARE(forward, path);

    QStringList backward{FocusName()};
    for (qsizetype i = 1; i < path.size(); ++i) {
        Send({Key(Qt::Key_Backtab, Qt::ShiftModifier)});
        backward.prepend(FocusName());
    }
    QCOMPARE(backward, path);
}

void TMaskEditExTest::rightJustifiedText()
{
    // The digits must end at the right edge, as written sums line up.
    TMaskEditEx field;
    // The field is never shown; grab() still paints it at this fixed size.
    field.resize(80, 21);
    field.setText(QStringLiteral("12"));
    // Set after the text, so the alignment must apply to text already in the field.
    field.setAlignement(Qt::AlignRight | Qt::AlignVCenter);
    const QImage image = field.grab().toImage();
    const QColor base = field.palette().color(QPalette::Base);
    // Starts at the full width, so any pixel that differs from the base colour lowers it.
    int leftmostInk = image.width();
    // The 3-pixel margin keeps the border of the field out of the scan.
    for (int y = 3; y < image.height() - 3; ++y) {
        for (int x = 3; x < image.width() - 3; ++x) {
            if (image.pixelColor(x, y) != base)
                leftmostInk = std::min(leftmostInk, x);
        }
    }
    // For this 80-pixel field, the leftmost text pixel must lie past x = 40.
    QVERIFY2(leftmostInk > image.width() / 2, "the text is not against the right edge");
}

void TMaskEditExTest::hugePasteIsCutAtTheLimit()
{
    // A pasted text of several megabytes is taken up to the field's limit, and the field goes on.
    Form form;
    QVERIFY(ShowActive(form.window));
    // 4 * 1024 * 1024 is 4,194,304 characters of '7'.
    const QString huge(4 * 1024 * 1024, QLatin1Char('7'));
    QApplication::clipboard()->setText(huge);
    form.first->setFocus();

    Send({Key(Qt::Key_V, Qt::ControlModifier)});
    // The field is repainted with its new text before the length is compared, so the paint has to
    // finish too.
    form.window.repaint();
    QCOMPARE(form.first->text().size(), qsizetype{TPasteLimit::kMaxLength});

    // Tab still leaves the field and reports the exit after the huge paste.
    Send({Key(Qt::Key_Tab)});
    QCOMPARE(form.log.entries, QStringList{"exit:first"});
}

void TMaskEditExTest::longPasteKeepsTheTextAroundTheSelection()
{
    // The cut leaves room for the text outside the selection, which stays in place.
    Form form;
    QVERIFY(ShowActive(form.window));
    form.first->setText(QStringLiteral("12345"));
    form.first->setFocus();
    form.first->setSelection(2, 2); // "34"
    // A clipboard text twice the limit can never fit, so the cut decides how much lands.
    QApplication::clipboard()->setText(QString(2 * TPasteLimit::kMaxLength, QLatin1Char('9')));
    Send({Key(Qt::Key_Insert, Qt::ShiftModifier)});
    const QString text = form.first->text();
    QCOMPARE(text.size(), qsizetype{TPasteLimit::kMaxLength});
    // "12" before and "5" after the selection stay, so the run of '9's between them is kMaxLength
    // minus 3 characters long.
    QVERIFY(text.startsWith(QLatin1String("129")));
    QVERIFY(text.endsWith(QLatin1String("95")));

    // A short paste is Qt's own, and a full field takes nothing more.
    form.second->setFocus();
    QApplication::clipboard()->setText(QStringLiteral("42"));
    Send({Key(Qt::Key_V, Qt::ControlModifier)});
    QCOMPARE(form.second->text(), QStringLiteral("42"));
    form.first->setFocus();
    // end(false) moves the caret to the end without selecting, so nothing would be replaced and
    // there is no room left.
    form.first->end(false);
    Send({Key(Qt::Key_V, Qt::ControlModifier)});
    // The text is unchanged: the paste into a full field took nothing.
    QCOMPARE(form.first->text(), text);
}

void TMaskEditExTest::everyWayOfPastingTakesTheSameCut_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("overflows");
    // Each way appears twice, once with a text too long for the room left and once with one that
    // fits.
    for (const bool overflows : {true, false}) {
        const char *size = overflows ? "long" : "short";
        QTest::addRow("Ctrl+V, %s", size) << "Ctrl+V" << overflows;
        QTest::addRow("Shift+Insert, %s", size) << "Shift+Insert" << overflows;
        QTest::addRow("context menu, %s", size) << "menu" << overflows;
        QTest::addRow("middle button, %s", size) << "middle" << overflows;
        QTest::addRow("drop, %s", size) << "drop" << overflows;
    }
}

void TMaskEditExTest::everyWayOfPastingTakesTheSameCut()
{
    // A paste longer than the room left is cut before the field takes it, whichever way it
    // comes: the field's own cut at its length limit (slow for a long text, and reported as
    // rejected input) never runs. A text that fits is pasted whole.
    QFETCH(QString, way);
    QFETCH(bool, overflows);
    Form form;
    QVERIFY(ShowActive(form.window));
    form.first->setText(QStringLiteral("12"));
    form.first->setFocus();
    form.first->end(false);
    // 1,060,000 '7's plus "end" exceed the room after "12"; "42" fits and should give "1242".
    const QString text = overflows ? QString(1'060'000, QLatin1Char('7')) + QStringLiteral("end")
                                   : QStringLiteral("42");
    QClipboard *clipboard = QApplication::clipboard();
    // QLineEdit emits inputRejected when its own length limit cuts input, so the count must stay
    // at zero.
    QSignalSpy ownCut(form.first, &QLineEdit::inputRejected);
    QWidget *window = &form.window;
    // The point is in window coordinates because the clicks and the drag events are all sent to
    // the window's handle.
    const QPoint inField = form.first->mapTo(window, form.first->rect().center());

    if (way == "Ctrl+V" || way == "Shift+Insert") {
        clipboard->setText(text);
        Send({way == "Ctrl+V" ? Key(Qt::Key_V, Qt::ControlModifier) : Key(Qt::Key_Insert, Qt::ShiftModifier)});
    } else if (way == "menu") {
        // A right click brings the field's own menu; a click on its Paste entry pastes.
        clipboard->setText(text);
        bool clicked = false;
        // The right click opens the menu in its own event loop, so a zero timer finds it as the
        // active popup and clicks Paste from inside that loop.
        QTimer::singleShot(0, &form.window, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QVERIFY(menu);
            QAction *paste = nullptr;
            for (QAction *action : menu->actions())
                if (action->text().startsWith(QLatin1String("&Paste")))
                    paste = action;
            QVERIFY(paste && paste->isEnabled());
            QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, menu->actionGeometry(paste).center());
            clicked = true;
        });
        QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, inField);
        // QTRY keeps processing events until the click has run and the menu has closed.
        QTRY_VERIFY(clicked);
        QTRY_VERIFY(!QApplication::activePopupWidget());
    } else if (way == "middle") {
        if (!clipboard->supportsSelection())
            QSKIP("this platform has no selection to paste");
        clipboard->setText(text, QClipboard::Selection);
        QTest::mouseClick(window->windowHandle(), Qt::MiddleButton, {}, inField);
    } else {
        // A drag from another program: entering, moving over the field and dropping there.
        QMimeData data;
        data.setText(text);
        const auto deliver = [&](QDropEvent &event) {
            // Marked spontaneous so the window receives it like an event from the system, as a
            // drag from another program would arrive.
            QSpontaneKeyEvent::setSpontaneous(&event);
            QApplication::instance()->notify(window->windowHandle(), &event);
        };
        QDragEnterEvent enter(inField, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        deliver(enter);
        QDragMoveEvent move(inField, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        deliver(move);
        QDropEvent drop(inField, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        deliver(drop);
        form.first->end(false);
    }
    const QString taken = form.first->text();
    // A short paste gives "12" plus "42": 4 characters starting "124"; a long one fills the field
    // to the limit, starting "12" and then the first '7'.
    QCOMPARE(taken.size(), overflows ? qsizetype{TPasteLimit::kMaxLength} : 4);
    QCOMPARE(taken.left(3), overflows ? QStringLiteral("127") : QStringLiteral("124"));
    // Zero means the text was cut before the field's own length limit ever saw it.
    QCOMPARE(ownCut.count(), 0);
}

// QTEST_MAIN builds the application and runs every slot, and the moc include supplies the Q_OBJECT
// code for a class declared in this .cpp file.
QTEST_MAIN(TMaskEditExTest)
#include "TMaskEditEx_test.moc"
