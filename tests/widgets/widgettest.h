#pragma once
// Helpers shared by the widget tests: an active window, key strokes sent to whichever widget
// has the focus, and the real ways the focus can leave a field.

#include <QApplication>
#include <QFocusEvent>
#include <QMenu>
#include <QMetaEnum>
#include <QStringList>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QtTest/qtestspontaneevent.h>

#include <initializer_list>

// Shows `window` and makes it the active window: focus events need one.
inline bool ShowActive(QWidget &window)
{
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window);
}

// The object name of the widget that has the focus, "<none>" when none has.
inline QString FocusName()
{
    QWidget *w = QApplication::focusWidget();
    return w ? w->objectName() : QStringLiteral("<none>");
}

// One press and release of a key, with the text a keyboard would give it.
struct KeyStroke {
    Qt::Key key = Qt::Key_unknown;
    QString text;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};
Q_DECLARE_METATYPE(KeyStroke)
using KeyStrokes = QList<KeyStroke>;

// A key as the keyboard sends it: Ctrl+letter brings its control character, Return "\r".
inline KeyStroke Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QString text;
    if ((modifiers & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
        text = QChar(key - Qt::Key_A + 1);
    else if (key == Qt::Key_Return || key == Qt::Key_Enter)
        text = QStringLiteral("\r");
    else if (key == Qt::Key_Backspace)
        text = QStringLiteral("\b");
    else if (key == Qt::Key_Delete)
        text = QStringLiteral("\x7f");
    return {key, text, modifiers};
}

// Each character of `chars` typed as one key.
inline KeyStrokes Typed(const QString &chars)
{
    KeyStrokes strokes;
    for (const QChar c : chars) {
        const char ascii = c.toLatin1();
        const auto key = c.unicode() < 0x80 ? QTest::asciiToKey(ascii) : Qt::Key_unknown;
        strokes.append({key, QString(c), Qt::NoModifier});
    }
    return strokes;
}

inline KeyStrokes operator+(KeyStrokes a, const KeyStrokes &b)
{
    a.append(b);
    return a;
}

// Sends each stroke to the widget that has the focus when its turn comes.
inline void Send(const KeyStrokes &strokes)
{
    for (const KeyStroke &stroke : strokes) {
        QWidget *target = QApplication::focusWidget();
        QVERIFY2(target, "no widget has the focus");
        QTest::sendKeyEvent(QTest::Click, target, stroke.key, stroke.text, stroke.modifiers);
    }
}

// A wheel turn over a point of `widget`, handed to its window as the platform hands it: the
// window finds the control under the pointer, and each control that ignores the turn passes it
// on to its parent.
inline void SendWheel(QWidget *widget, QPoint at, QPoint angle)
{
    QWidget *window = widget->window();
    QWheelEvent turn(widget->mapTo(window, at), widget->mapToGlobal(at), QPoint(), angle, Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&turn);
    QApplication::instance()->notify(window->windowHandle(), &turn);
}

// The ways the focus can leave a field, each done for real.
enum class Move {
    Tab,
    Backtab,
    Enter,
    ClickOther,      // a left press on the other control
    ProgramFocus,    // the program focuses the other control
    HideField,       // the field is hidden while it has the focus
    DisableField,    // the field is disabled while it has the focus
    OtherWindow,     // another window becomes active, then this one again
    PopupMenu,       // a popup menu opens and closes
};
Q_DECLARE_METATYPE(Move)

inline void Perform(Move move, QWidget *field, QWidget *other)
{
    switch (move) {
    case Move::Tab:
        Send({Key(Qt::Key_Tab)});
        break;
    case Move::Backtab:
        Send({Key(Qt::Key_Backtab, Qt::ShiftModifier)});
        break;
    case Move::Enter:
        Send({Key(Qt::Key_Return)});
        break;
    case Move::ClickOther:
        QTest::mouseClick(other, Qt::LeftButton, {}, other->rect().center());
        break;
    case Move::ProgramFocus:
        other->setFocus();
        break;
    case Move::HideField:
        field->hide();
        break;
    case Move::DisableField:
        field->setEnabled(false);
        break;
    case Move::OtherWindow: {
        QWidget elsewhere;
        elsewhere.resize(100, 50);
        QVERIFY(ShowActive(elsewhere));
        QVERIFY(ShowActive(*field->window()));
        break;
    }
    case Move::PopupMenu: {
        QMenu menu;
        menu.addAction(QStringLiteral("Copy"));
        menu.popup(field->mapToGlobal(QPoint(0, 0)));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        menu.close();
        QVERIFY(ShowActive(*field->window()));
        break;
    }
    }
}

// Records the reasons of the focus-outs a widget is told ("Tab", "Popup", ...).
class FocusOutReasons : public QObject
{
public:
    explicit FocusOutReasons(QWidget *widget) { widget->installEventFilter(this); }
    QStringList seen;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent *>(event)->reason();
            const QString name = QMetaEnum::fromType<Qt::FocusReason>().valueToKey(reason);
            seen.append(name.chopped(int(sizeof("FocusReason")) - 1));
        }
        return false;
    }
};

// Records what a test's signals did, in order.
struct SignalLog {
    QStringList entries;
    auto recorder(const QString &entry)
    {
        return [this, entry] { entries.append(entry); };
    }
};
