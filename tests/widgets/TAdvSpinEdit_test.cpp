// The spin field: its change event, key filter, steps, clamp on exit, entry selection and
// the arrow strip.

#include "widgettest.h"
#include "widgets/TAdvSpinEdit.h"
#include "widgets/TMaskEditEx.h"
#include "widgets/TPasteLimit.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>

#include <climits>

namespace {

// A field before the spin field and one after it, as the workspace has them.
struct Form {
    // The window is declared first so that it exists when the three fields are created with it as
    // their parent. Destroying the Form deletes them along with it.
    QWidget window;
    TMaskEditEx *before = new TMaskEditEx(&window);
    TAdvSpinEdit *spin = new TAdvSpinEdit(&window);
    TMaskEditEx *after = new TMaskEditEx(&window);
    // Holds one list of "changed:<text>", "beep" and "exit:before" entries in arrival order. Each
    // test compares the whole list, so the order, the count and any missing entry all matter.
    SignalLog log;

    Form()
    {
        auto *layout = new QHBoxLayout(&window);
        layout->addWidget(before);
        layout->addWidget(spin);
        layout->addWidget(after);
        // The fixed 41x22 size keeps the points returned by upArrow and downArrow inside the arrow
        // strip.
        spin->setFixedSize(41, 22);
        before->setObjectName(QStringLiteral("before"));
        // Tests compare FocusName() with "spin", so the name goes on the inner line edit, which is
        // where the focus lands when the spin field is focused.
        spin->lineEdit()->setObjectName(QStringLiteral("spin"));
        after->setObjectName(QStringLiteral("after"));
        // The text is read when the signal fires, not when it is connected. Each entry therefore
        // shows the text at that moment, which tells the typed, clamped and nested changes apart.
        QObject::connect(spin, &TAdvSpinEdit::changed, &window, [this] {
            log.entries.append("changed:" + spin->text());
        });
        // Refused keys and the exit of the field before the spin field go into the same list,
        // interleaved with the change entries.
        QObject::connect(spin, &TAdvSpinEdit::keyRefused, log.recorder("beep"));
        QObject::connect(before, &TMaskEditEx::exited, log.recorder("exit:before"));
    }

    // The spin field focused by the program with `text` in it, the log empty.
    void enter(const QString &text)
    {
        // The text is set before focusing, so the selection made on entry covers the new text.
        // Clearing the log afterwards drops the change caused by setText, leaving only what the
        // test's own actions cause.
        spin->setText(text);
        spin->setFocus();
        log.entries.clear();
    }

    // With width 41, x is 33, inside the strip at the right. A y of 5 is in the upper half; height
    // - 5 (17 at height 22) is in the lower half.
    QPoint upArrow() const { return {spin->width() - 8, 5}; }
    QPoint downArrow() const { return {spin->width() - 8, spin->height() - 5}; }
};

// A keystroke with text but no key code, for characters such as the locale's group separator that
// may have no Qt::Key.
KeyStroke Text(const QString &text)
{
    return {Qt::Key_unknown, text, Qt::NoModifier};
}

} // namespace

// QTest runs each private slot once, and runs a slot with a matching _data slot once per row added
// there.
class TAdvSpinEditTest : public QObject
{
    Q_OBJECT

private slots:
    void valueIsUnclamped_data();
    void valueIsUnclamped();
    void setValueClamps_data();
    void setValueClamps();
    void typing_data();
    void typing();
    void pasteIsNotFiltered();
    void steps_data();
    void steps();
    void exitClamp_data();
    void exitClamp();
    void changeHandlerMovingTheFocus();
    void changeHandlerSettingTheValue();
    void entrySelection_data();
    void entrySelection();
    void arrowsFocusTheFieldFirst_data();
    void arrowsFocusTheFieldFirst();
    void arrowStripWidth();
    void heldArrowRepeats();
    void tabOrderAndFocusProxy();
};

// The spins keep their default range, which setValueClamps shows to be 1 to 6. value() returns
// out-of-range numbers as they are, and the minimum 1 for any text that is not a whole number.
void TAdvSpinEditTest::valueIsUnclamped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");

    QTest::newRow("in range") << "4" << 4;
    QTest::newRow("above the maximum") << "9" << 9;
    QTest::newRow("below the minimum") << "-3" << -3;
    QTest::newRow("largest int") << "2147483647" << INT_MAX;
    // not a number reads as the minimum
    QTest::newRow("letters") << "abc" << 1;
    // Empty text also reads as the minimum.
    QTest::newRow("empty") << "" << 1;
    // A decimal is not a whole number, so it falls back to the minimum as well.
    QTest::newRow("decimal") << "2.5" << 1;
}

void TAdvSpinEditTest::valueIsUnclamped()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    TAdvSpinEdit spin;
    spin.setText(text);
    QCOMPARE(spin.value(), value);
    // setText stores the text verbatim: no clamp and no rewrite happens until setValue is called
    // or the focus leaves.
    QCOMPARE(spin.text(), text);
}

void TAdvSpinEditTest::setValueClamps_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("log");

    QTest::newRow("in range") << "1" << 4 << "4" << QStringList{"changed:4"};
    // setValue clamps into 1..6. For example, 9 becomes 6 and -7 becomes 1, and INT_MAX and
    // INT_MIN clamp the same way without overflow.
    QTest::newRow("above") << "1" << 9 << "6" << QStringList{"changed:6"};
    QTest::newRow("below") << "3" << -7 << "1" << QStringList{"changed:1"};
    QTest::newRow("extreme high") << "1" << INT_MAX << "6" << QStringList{"changed:6"};
    QTest::newRow("extreme low") << "3" << INT_MIN << "1" << QStringList{"changed:1"};
    // the same text again is no change
    QTest::newRow("same value") << "6" << 6 << "6" << QStringList();
    // 60 clamps to 6, the text already shown, so no change fires.
    QTest::newRow("clamped onto the same text") << "6" << 60 << "6" << QStringList();
    // "+6" reads as 6, but the written "6" differs from it as text. A change is therefore judged
    // by the text, not by the value.
    QTest::newRow("rewrites an unclamped text") << "+6" << 6 << "6" << QStringList{"changed:6"};
}

void TAdvSpinEditTest::setValueClamps()
{
    QFETCH(QString, start);
    QFETCH(int, value);
    QFETCH(QString, text);
    QFETCH(QStringList, log);

    // The window is never shown, because setValue needs no focus. The Form is used only for its
    // logging.
    Form form;
    form.spin->setText(start);
    form.log.entries.clear();
    form.spin->setValue(value);
    QCOMPARE(form.spin->text(), text);
    QCOMPARE(form.log.entries, log);
}

void TAdvSpinEditTest::typing_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<KeyStrokes>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("log");

    // The separator comes from the system locale, so the row holds on any machine. It is sent
    // through Text because it may have no key code.
    const QString group = QLocale::system().groupSeparator();
    // accepted characters; entering selected the whole text, so the first one replaces it
    QTest::newRow("digit replaces") << "1" << Typed("4") << "4" << QStringList{"changed:4"};
    // "12" stays although it is above the maximum: typing never clamps.
    QTest::newRow("two digits, unclamped") << "1" << Typed("12") << "12" << QStringList{"changed:12"};
    // Each accepted character fires its own change, carrying the text typed so far.
    QTest::newRow("signs") << "1" << Typed("-+") << "-+" << QStringList{"changed:-", "changed:-+"};
    QTest::newRow("decimal separator") << "1" << Typed("2.") << "2." << QStringList{"changed:2", "changed:2."};
    QTest::newRow("thousands separator") << "1" << KeyStrokes{Text("3"), Text(group)} << "3" + group
                                         << QStringList{"changed:3", "changed:3" + group};
    QTest::newRow("keypad digit") << "1" << KeyStrokes{{Qt::Key_5, "5", Qt::KeypadModifier}} << "5"
                                  << QStringList{"changed:5"};
    // control keys pass
    QTest::newRow("Backspace") << "1" << KeyStrokes{Key(Qt::Key_End), Key(Qt::Key_Backspace)} << ""
                               << QStringList{"changed:"};
    QTest::newRow("Ctrl+A then digit") << "1" << (KeyStrokes{Key(Qt::Key_End), Key(Qt::Key_A, Qt::ControlModifier)} + Typed("3"))
                                       << "3" << QStringList{"changed:3"};
    // Typing 5 over the selected "5" leaves the same text, so no change fires.
    QTest::newRow("same digit over itself") << "5" << Typed("5") << "5" << QStringList();
    // refused with a beep, the text untouched
    QTest::newRow("letter") << "1" << Typed("a") << "1" << QStringList{"beep"};
    // A refused key beeps in place while its neighbours still go in. "2x3" gives 23, with the beep
    // logged between the two changes.
    QTest::newRow("letter between digits") << "1" << Typed("2x3") << "23"
                                           << QStringList{"changed:2", "beep", "changed:23"};
    QTest::newRow("space") << "1" << Typed(" ") << "1" << QStringList{"beep"};
    QTest::newRow("operators") << "1" << Typed("*/=") << "1" << QStringList{"beep", "beep", "beep"};
    // Only ASCII digits pass; a digit from another script is refused like a letter.
    QTest::newRow("non-ASCII digit") << "1" << Typed(QStringLiteral("\u0663")) << "1" << QStringList{"beep"};
    QTest::newRow("euro sign") << "1" << Typed(QStringLiteral("\u20AC")) << "1" << QStringList{"beep"};
    // Return and keypad Enter do not pass as control keys; they beep like other refused keys.
    QTest::newRow("Return") << "1" << KeyStrokes{Key(Qt::Key_Return)} << "1" << QStringList{"beep"};
    QTest::newRow("keypad Enter") << "1" << KeyStrokes{Key(Qt::Key_Enter, Qt::KeypadModifier)} << "1" << QStringList{"beep"};
}

void TAdvSpinEditTest::typing()
{
    QFETCH(QString, start);
    QFETCH(KeyStrokes, keys);
    QFETCH(QString, text);
    QFETCH(QStringList, log);

    Form form;
    // Key events need an active window holding the focus, so the test stops here if the window
    // cannot be shown active.
    QVERIFY(ShowActive(form.window));
    form.enter(start);
    Send(keys);
    QCOMPARE(form.spin->text(), text);
    QCOMPARE(form.log.entries, log);
    // The focus stays in the field for every row, including refused keys, Return and Enter.
    QCOMPARE(FocusName(), QStringLiteral("spin"));
}

// Pasting bypasses the key filter. Letters, a blank and an operator go in whole as one change, and
// value() then falls back to the minimum.
void TAdvSpinEditTest::pasteIsNotFiltered()
{
    Form form;
    QVERIFY(ShowActive(form.window));
    form.enter(QStringLiteral("1"));
    QApplication::clipboard()->setText(QStringLiteral("x 7*"));

    Send({Key(Qt::Key_V, Qt::ControlModifier)});
    QCOMPARE(form.spin->text(), QStringLiteral("x 7*"));
    QCOMPARE(form.log.entries, QStringList{"changed:x 7*"});
    QCOMPARE(form.spin->value(), 1);

    // 3 MiB of nines. The paste is cut to TPasteLimit::kMaxLength characters; selectAll first
    // makes it replace the earlier text.
    const QString huge(3 * 1024 * 1024, QLatin1Char('9'));
    QApplication::clipboard()->setText(huge);
    form.spin->lineEdit()->selectAll();
    Send({Key(Qt::Key_V, Qt::ControlModifier)});
    QCOMPARE(form.spin->text().size(), qsizetype{TPasteLimit::kMaxLength});
    QCOMPARE(form.spin->value(), 1); // far beyond any integer: not a number
}

void TAdvSpinEditTest::steps_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("start");
    QTest::addColumn<KeyStrokes>("keys");
    QTest::addColumn<QStringList>("log");

    const KeyStroke up = Key(Qt::Key_Up);
    const KeyStroke down = Key(Qt::Key_Down);
    const KeyStroke pageUp = Key(Qt::Key_PageUp);
    const KeyStroke pageDown = Key(Qt::Key_PageDown);
    // steps of 1
    QTest::newRow("Up") << 1 << 6 << "1" << KeyStrokes{up, up} << QStringList{"changed:2", "changed:3"};
    QTest::newRow("Down") << 1 << 6 << "4" << KeyStrokes{down} << QStringList{"changed:3"};
    QTest::newRow("Up at the maximum") << 1 << 6 << "6" << KeyStrokes{up} << QStringList();
    QTest::newRow("Down at the minimum") << 1 << 6 << "1" << KeyStrokes{down, down} << QStringList();
    // steps of 10, clamped, never wrapping
    QTest::newRow("Page Up clamps") << 1 << 6 << "3" << KeyStrokes{pageUp, pageUp} << QStringList{"changed:6"};
    // 5 - 10 = -5, which clamps to 1.
    QTest::newRow("Page Down clamps") << 1 << 6 << "5" << KeyStrokes{pageDown} << QStringList{"changed:1"};
    // In 1..100, Page Up from 3 gives 13 with no clamp.
    QTest::newRow("Page Up in a wide range") << 1 << 100 << "3" << KeyStrokes{pageUp} << QStringList{"changed:13"};
    // from a text outside the range or not a number
    QTest::newRow("Down from above the range") << 1 << 6 << "9" << KeyStrokes{down} << QStringList{"changed:6"};
    QTest::newRow("Up from below the range") << 1 << 6 << "-4" << KeyStrokes{up} << QStringList{"changed:1"};
    QTest::newRow("Up from letters") << 1 << 6 << "abc" << KeyStrokes{up} << QStringList{"changed:2"};
    QTest::newRow("Down from letters") << 1 << 6 << "abc" << KeyStrokes{down} << QStringList{"changed:1"};
    // the ends of the int range
    QTest::newRow("Up from the largest int") << 1 << 6 << "2147483647" << KeyStrokes{up} << QStringList{"changed:6"};
    QTest::newRow("Page Down from the smallest int") << 1 << 6 << "-2147483648" << KeyStrokes{pageDown}
                                                     << QStringList{"changed:1"};
    // Over the full int range, Up and Page Up at INT_MAX, and Page Down and Down at INT_MIN,
    // change nothing: stepping stops at the ends instead of overflowing.
    QTest::newRow("Up at the largest int, full range") << INT_MIN << INT_MAX << "2147483647" << KeyStrokes{up, pageUp}
                                                       << QStringList();
    QTest::newRow("Page Down at the smallest int, full range") << INT_MIN << INT_MAX << "-2147483648"
                                                               << KeyStrokes{pageDown, down} << QStringList();
}

void TAdvSpinEditTest::steps()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(QString, start);
    QFETCH(KeyStrokes, keys);
    QFETCH(QStringList, log);

    Form form;
    QVERIFY(ShowActive(form.window));
    // The range is set before entering, so the start text is stepped against the row's bounds.
    form.spin->setRange(minimum, maximum);
    form.enter(start);
    Send(keys);
    QCOMPARE(form.log.entries, log);
}

void TAdvSpinEditTest::exitClamp_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Move>("move");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("log");

    // a number outside the range becomes the nearer bound: one change
    QTest::newRow("9 by Tab") << "9" << Move::Tab << "6" << QStringList{"changed:9", "changed:6"};
    QTest::newRow("0 by Shift+Tab") << "0" << Move::Backtab << "1" << QStringList{"changed:0", "changed:1"};
    // Each typed character logs its own change, so "-5" first shows "-".
    QTest::newRow("-5 by a click elsewhere") << "-5" << Move::ClickOther << "1"
                                              << QStringList{"changed:-", "changed:-5", "changed:1"};
    QTest::newRow("77 by the program") << "77" << Move::ProgramFocus << "6"
                                        << QStringList{"changed:7", "changed:77", "changed:6"};
    QTest::newRow("9 hidden") << "9" << Move::HideField << "6" << QStringList{"changed:9", "changed:6"};
    // in range, or not a number: stays as typed
    QTest::newRow("in range") << "4" << Move::Tab << "4" << QStringList{"changed:4"};
    // Unlike setValue, the exit clamp leaves an in-range "+5" as written.
    QTest::newRow("signed in range") << "+5" << Move::Tab << "+5" << QStringList{"changed:+", "changed:+5"};
    QTest::newRow("not a number") << "2.5" << Move::Tab << "2.5"
                                  << QStringList{"changed:2", "changed:2.", "changed:2.5"};
    // Eleven nines exceed int, so the text reads as not a number and the exit leaves it alone.
    QTest::newRow("beyond the int range") << "99999999999" << Move::Tab << "99999999999"
                                          << QStringList{"changed:9", "changed:99", "changed:999", "changed:9999",
                                                         "changed:99999", "changed:999999", "changed:9999999",
                                                         "changed:99999999", "changed:999999999",
                                                         "changed:9999999999", "changed:99999999999"};
    // the focus did not go to another control: no clamp
    QTest::newRow("another window") << "9" << Move::OtherWindow << "9" << QStringList{"changed:9"};
    QTest::newRow("popup menu") << "9" << Move::PopupMenu << "9" << QStringList{"changed:9"};
}

void TAdvSpinEditTest::exitClamp()
{
    QFETCH(QString, typed);
    QFETCH(Move, move);
    QFETCH(QString, text);
    QFETCH(QStringList, log);

    Form form;
    QVERIFY(ShowActive(form.window));
    // Entering selects the "1", so the first typed character replaces it.
    form.enter(QStringLiteral("1"));
    Send(Typed(typed));
    // Carries out the row's way of leaving, given the spin's line edit and the field after it.
    Perform(move, form.spin->lineEdit(), form.after);
    QCOMPARE(form.spin->text(), text);
    QCOMPARE(form.log.entries, log);
}

void TAdvSpinEditTest::changeHandlerMovingTheFocus()
{
    // The window deals on every change and then focuses another field: typing 9 deals once
    // with 9, the focus leaves, the clamp writes 6 and that deals again.
    Form form;
    QVERIFY(ShowActive(form.window));
    // Slots run in connection order, so the Form's logger records each change before this handler
    // moves the focus.
    QObject::connect(form.spin, &TAdvSpinEdit::changed, form.after, [&] { form.after->setFocus(); });
    form.enter(QStringLiteral("1"));

    Send(Typed("9"));
    QCOMPARE(form.log.entries, (QStringList{"changed:9", "changed:6"}));
    QCOMPARE(form.spin->text(), QStringLiteral("6"));
    QCOMPARE(FocusName(), QStringLiteral("after"));
}

void TAdvSpinEditTest::changeHandlerSettingTheValue()
{
    // A handler that rewrites the text runs a nested change, and nothing fires twice.
    Form form;
    // The handler passes the unclamped value 12 to setValue, which writes 6 and fires a nested
    // change. Inside that nested call, setValue(6) meets the same text, so no third entry appears.
    QObject::connect(form.spin, &TAdvSpinEdit::changed, form.spin, [&] {
        form.spin->setValue(form.spin->value());
    });
    // The window is not shown here, so the clamp to 6 comes from the handler's setValue and not
    // from an exit.
    form.spin->setText(QStringLiteral("12"));
    QCOMPARE(form.log.entries, (QStringList{"changed:12", "changed:6"}));
    QCOMPARE(form.spin->text(), QStringLiteral("6"));
}

// Every way into the field selects the whole text, except a left press on the text.
void TAdvSpinEditTest::entrySelection_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("selected");

    QTest::newRow("Tab") << "tab" << "123";
    QTest::newRow("Shift+Tab") << "backtab" << "123";
    QTest::newRow("program, on the spin field") << "program" << "123";
    // The press on the arrow selects the text and then steps it, so the selection covers the
    // stepped "124".
    QTest::newRow("up arrow, then the step") << "arrow" << "124";
    QTest::newRow("right press on the text") << "right" << "123";
    // only a left press on the text places the caret
    QTest::newRow("left press on the text") << "left" << "";
}

void TAdvSpinEditTest::entrySelection()
{
    QFETCH(QString, how);
    QFETCH(QString, selected);

    Form form;
    QVERIFY(ShowActive(form.window));
    // The range is widened so that 123 and its step 124 stay unclamped.
    form.spin->setRange(1, 1000);
    form.spin->setText(QStringLiteral("123"));
    QLineEdit *text = form.spin->lineEdit();
    if (how == "tab") {
        form.before->setFocus();
        Send({Key(Qt::Key_Tab)});
    } else if (how == "backtab") {
        form.after->setFocus();
        Send({Key(Qt::Key_Backtab, Qt::ShiftModifier)});
    } else if (how == "program") {
        form.spin->setFocus();
    } else if (how == "arrow") {
        QTest::mousePress(form.spin, Qt::LeftButton, {}, form.upArrow());
        QTest::mouseRelease(form.spin, Qt::LeftButton, {}, form.upArrow());
    } else {
        // Both button presses land on the middle of the inner line edit, not on the arrow strip.
        const Qt::MouseButton button = how == "right" ? Qt::RightButton : Qt::LeftButton;
        QTest::mousePress(text, button, {}, text->rect().center());
        QTest::mouseRelease(text, button, {}, text->rect().center());
    }
    QCOMPARE(FocusName(), QStringLiteral("spin"));
    QCOMPARE(text->selectedText(), selected);
}

// The before field's exit is logged ahead of the arrow's step (2 to 3, or 2 to 1). The focus
// therefore moves into the field before the value changes.
void TAdvSpinEditTest::arrowsFocusTheFieldFirst_data()
{
    QTest::addColumn<bool>("up");
    QTest::addColumn<QStringList>("log");

    QTest::newRow("up arrow") << true << QStringList{"exit:before", "changed:3"};
    QTest::newRow("down arrow") << false << QStringList{"exit:before", "changed:1"};
}

void TAdvSpinEditTest::arrowsFocusTheFieldFirst()
{
    QFETCH(bool, up);
    QFETCH(QStringList, log);

    Form form;
    QVERIFY(ShowActive(form.window));
    form.spin->setText(QStringLiteral("2"));
    form.before->setFocus();
    form.log.entries.clear();

    const QPoint arrow = up ? form.upArrow() : form.downArrow();
    QTest::mouseClick(form.spin, Qt::LeftButton, {}, arrow);
    QCOMPARE(form.log.entries, log);
    QCOMPARE(FocusName(), QStringLiteral("spin"));

    form.log.entries.clear();
    // The focus is already in the field now, so an empty log shows that the right button does
    // nothing on the arrows.
    QTest::mouseClick(form.spin, Qt::RightButton, {}, arrow);
    QVERIFY2(form.log.entries.isEmpty(), "only the left button presses an arrow");
}

void TAdvSpinEditTest::arrowStripWidth()
{
    // The strip is 15 pixels wide at the right inside the frame; left of it is the text.
    Form form;
    QVERIFY(ShowActive(form.window));
    form.spin->setRange(1, 100);
    form.spin->setText(QStringLiteral("5"));
    const QRect text = form.spin->lineEdit()->geometry();
    // Subtracting text.left() once from the right side assumes the frame is as wide on the right
    // as on the left.
    const int stripLeft = text.right() + 1;
    QCOMPARE(form.spin->width() - stripLeft - text.left(), TAdvSpinEdit::kStripWidth);

    // The leftmost strip column in the upper half steps up; the rightmost column in the lower half
    // steps down. Together they show the whole strip width answers.
    QTest::mouseClick(form.spin, Qt::LeftButton, {}, QPoint(stripLeft, 4));
    QCOMPARE(form.spin->text(), QStringLiteral("6"));
    QTest::mouseClick(form.spin, Qt::LeftButton, {}, QPoint(stripLeft + TAdvSpinEdit::kStripWidth - 1, form.spin->height() - 4));
    QCOMPARE(form.spin->text(), QStringLiteral("5"));
}

// A press steps once at once. Holding the button repeats the step after kRepeatDelayMs, then every
// kRepeatIntervalMs.
void TAdvSpinEditTest::heldArrowRepeats()
{
    Form form;
    QVERIFY(ShowActive(form.window));
    form.spin->setRange(1, 1000);
    form.enter(QStringLiteral("1"));

    QElapsedTimer held;
    held.start();
    QTest::mousePress(form.spin, Qt::LeftButton, {}, form.upArrow());
    QCOMPARE(form.spin->text(), QStringLiteral("2"));
    // At half the delay no repeat should have happened yet.
    QTest::qWait(TAdvSpinEdit::kRepeatDelayMs / 2);
    // Unless the machine stalled near the delay: a coarse timer may fire up to 5% early.
    if (held.elapsed() < TAdvSpinEdit::kRepeatDelayMs * 9 / 10)
        QCOMPARE(form.spin->text(), QStringLiteral("2"));
    // The first repeat reaches 3 and three more reach 6. The 5000 ms timeouts only bound slow
    // machines.
    QTRY_VERIFY_WITH_TIMEOUT(form.spin->value() >= 3, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(form.spin->value() >= 6, 5000); // then every 100 ms

    // Held off the arrow the repeat pauses; released, it stops.
    QMouseEvent away(QEvent::MouseMove, QPointF(2, 2), form.spin->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    // A move to (2, 2), on the text, with the left button still held, sent straight to the field
    // so no real pointer is needed.
    QApplication::sendEvent(form.spin, &away);
    const int paused = form.spin->value();
    // Three intervals with no change show that the repeat is paused, not merely slow.
    QTest::qWait(3 * TAdvSpinEdit::kRepeatIntervalMs);
    QCOMPARE(form.spin->value(), paused);

    QTest::mouseRelease(form.spin, Qt::LeftButton, {}, form.upArrow());
    const int released = form.spin->value();
    // The wait is longer than the delay plus two intervals, so a repeat still running after
    // release would show.
    QTest::qWait(TAdvSpinEdit::kRepeatDelayMs + 2 * TAdvSpinEdit::kRepeatIntervalMs);
    QCOMPARE(form.spin->value(), released);
}

void TAdvSpinEditTest::tabOrderAndFocusProxy()
{
    // The two digit-count fields follow each other in tab order; each gives its text the focus.
    Form form;
    // The second field is a child of the window and is added to its layout. Its inner line edit
    // gets the name that FocusName reports.
    auto *second = new TAdvSpinEdit(&form.window);
    second->lineEdit()->setObjectName(QStringLiteral("second"));
    form.window.layout()->addWidget(second);
    // The tab order is set on the outer fields, yet Tab travels between their inner line edits.
    QWidget::setTabOrder(form.spin, second);
    QVERIFY(ShowActive(form.window));

    form.spin->setFocus();
    QCOMPARE(FocusName(), QStringLiteral("spin"));
    // The outer field reports the focus while its line edit holds it, as QWidget::hasFocus does
    // for a focus proxy.
    QVERIFY(form.spin->hasFocus());
    Send({Key(Qt::Key_Tab)});
    QCOMPARE(FocusName(), QStringLiteral("second"));
    Send({Key(Qt::Key_Backtab, Qt::ShiftModifier)});
    QCOMPARE(FocusName(), QStringLiteral("spin"));
}

// Creates the application and runs the private slots; the moc include supplies the Q_OBJECT code
// for a class defined in a .cpp file.
QTEST_MAIN(TAdvSpinEditTest)
#include "TAdvSpinEdit_test.moc"
