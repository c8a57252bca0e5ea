// The window from the keyboard alone: the shortcuts with real key presses on both pages, each
// doing what its click does, and a visible focus indicator on every focusable control.

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include <functional>

#include "widgets/contrast.h"
#include "windowtest.h"

namespace {

// How the window stands after the keys or the click: the page, the sign, the selected type,
// whether the remainder fields show, the focus, the score, the last-answer line, and every
// block's operands, answer and remainder.
struct TOutcome {
    QString page, sign, focus, score, lastAnswer, sheet;
    int type = -1;
    bool remainders = false;
    bool operator==(const TOutcome &) const = default;
};

} // namespace

class KeyboardTest : public TWindowFixture {
    Q_OBJECT

    QTabWidget *Pages() const { return Find<QTabWidget>(QStringLiteral("PageControl1")); }
    QString ScoreLine() const { return Find(QStringLiteral("StatusBar1"))->findChild<QLabel *>()->text(); }
    // Answers block A as the learner would, right or one off, leaving the focus in the field that
    // judges it: the answer, or in division the remainder.
    void AnswerBlockA(bool right)
    {
        const qint64 first = Value(QStringLiteral("addA1")), second = Value(QStringLiteral("AddA2"));
        const int type = Outcome().type;
        const qint64 results[] = {first + second, first - second, first * second, second ? first / second : 0};
        Type(QString::number(results[type] + (right ? 0 : 1)));
        if (type == 3) {
            Key(Qt::Key_Tab);
            Type(QString::number(second ? first % second : 0));
        }
    }
    void RightAnswerInA() { Type(QString::number(Value(QStringLiteral("addA1")) + Value(QStringLiteral("AddA2")))); }

    TOutcome Outcome() const
    {
        int type = -1;
        const QList<QRadioButton *> items = Find(QStringLiteral("ptype"))->findChildren<QRadioButton *>();
        for (int i = 0; i < items.size(); ++i)
            if (items[i]->isChecked())
                type = i;
        QStringList sheet;
        for (const QChar letter : QStringLiteral("ABCDEFGHIJ")) {
            const QString first = letter == u'A' ? QStringLiteral("addA1") : QStringLiteral("Add") + letter + u'1';
            sheet << Text(first) + u' ' + Text(QStringLiteral("Add") + letter + u'2') + u' '
                         + Text(QStringLiteral("Add") + letter + u'3') + u' ' + Text(QStringLiteral("DivR") + letter);
        }
        return {Pages()->currentWidget()->objectName(),
                Find<QLabel>(QStringLiteral("lblX"))->text(),
                FocusName(),
                ScoreLine(),
                Find<QLabel>(QStringLiteral("lblAddRes"))->text(),
                sheet.join(u'/'),
                type,
                Find(QStringLiteral("DivRA"))->isVisible()};
    }

    // Plays `steps` on a fresh window from the same random seed and reports the outcome.
    TOutcome Play(const std::function<void()> &steps)
    {
        Open();
        steps();
        return Outcome();
    }

    // The part of the window around `control`, with a margin for what surrounds it.
    QImage Around(QWidget *control) const
    {
        constexpr int margin = 3;
        const QPoint at = control->mapTo(form, QPoint(-margin, -margin));
        return form->grab(QRect(at, control->size() + QSize(2 * margin, 2 * margin))).toImage();
    }

    // Checks that `widget` shows it has the focus while `focusTaker` (by default the widget or
    // its focus proxy) has it: a frame whose every side stands out by at least 3 : 1 from the
    // control without the focus (then on `elsewhere`, or on nothing) and from what surrounds it.
    void CheckFocusIndicator(QWidget *widget, QWidget *elsewhere, QWidget *focusTaker = nullptr) const
    {
        if (!focusTaker)
            focusTaker = widget->focusProxy() ? widget->focusProxy() : widget;
        // By the program, the way the start gives the tab row its focus.
        focusTaker->setFocus(Qt::OtherFocusReason);
        QVERIFY(focusTaker->hasFocus());
        const QImage focused = Around(widget);
        if (!elsewhere)
            focusTaker->clearFocus();
        else
            elsewhere->setFocus(Qt::OtherFocusReason);
        QVERIFY(!focusTaker->hasFocus());
        const QImage plain = Around(widget);
        QCOMPARE(focused.size(), plain.size());

        // The indicator: the pixels that change by 3 : 1 or more, and the box they span.
        QRect box;
        const auto stands = [&](int x, int y) {
            return Contrast(focused.pixelColor(x, y), plain.pixelColor(x, y)) >= 3.0;
        };
        for (int y = 0; y < focused.height(); ++y)
            for (int x = 0; x < focused.width(); ++x)
                if (stands(x, y))
                    box |= QRect(x, y, 1, 1);
        QVERIFY2(box.width() >= 10 && box.height() >= 8, qPrintable(QStringLiteral("indicator box %1x%2")
                                                                        .arg(box.width()).arg(box.height())));
        // Each side drawn, standing out from what lies just outside it.
        struct Side { QPoint from, step, out; int length; const char *name; };
        const Side sides[] = {
            {box.topLeft(), {1, 0}, {0, -1}, box.width(), "top"},
            {box.bottomLeft(), {1, 0}, {0, 1}, box.width(), "bottom"},
            {box.topLeft(), {0, 1}, {-1, 0}, box.height(), "left"},
            {box.topRight(), {0, 1}, {1, 0}, box.height(), "right"},
        };
        for (const Side &side : sides) {
            int drawn = 0, distinct = 0;
            for (int i = 0; i < side.length; ++i) {
                const QPoint p = side.from + i * side.step, outside = p + side.out;
                if (!stands(p.x(), p.y()))
                    continue;
                ++drawn;
                if (!focused.rect().contains(outside)
                    || Contrast(focused.pixelColor(p), focused.pixelColor(outside)) >= 3.0)
                    ++distinct;
            }
            QVERIFY2(drawn >= side.length * 8 / 10, side.name);
            QVERIFY2(distinct >= drawn * 8 / 10, side.name);
        }
    }

private slots:
    void initTestCase() { QApplication::setApplicationName(QStringLiteral("TLM")); }
    void cleanup() { Close(); }

    // Ctrl+1 ... Ctrl+4 on the welcome page do exactly what a click on the matching picture
    // does, and the picture's tooltip names the key.
    void operationKeys_data()
    {
        QTest::addColumn<int>("digit");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("addition") << 1 << "SpeedButton2" << "Addition (Ctrl+1)";
        QTest::newRow("subtraction") << 2 << "SpeedButton1" << "Subtraction (Ctrl+2)";
        QTest::newRow("multiplication") << 3 << "SpeedButton3" << "Multiplication (Ctrl+3)";
        QTest::newRow("division") << 4 << "SpeedButton4" << "Division (Ctrl+4)";
    }
    void operationKeys()
    {
        QFETCH(int, digit);
        QFETCH(QString, picture);
        QFETCH(QString, tooltip);
        const TOutcome byKey = Play([&] { Key(Qt::Key(Qt::Key_0 + digit), Qt::ControlModifier); });
        QCOMPARE(byKey.page, QStringLiteral("TabSheet2"));
        QCOMPARE(byKey.type, digit - 1);
        QCOMPARE(byKey.focus, QStringLiteral("AddA3"));
        QCOMPARE(byKey, Play([&] { Click(picture); }));
        QCOMPARE(Find(picture)->toolTip(), tooltip);
    }

    // Ctrl+1 ... Ctrl+4 on the workspace, with block A answered and its answer (or remainder)
    // still focused: the block is judged first, and a fresh sheet of the key's type is dealt
    // once. Another type leaves what a click on its option leaves; the type already chosen
    // leaves what the learner's mouse road to a fresh sheet of it leaves: the welcome page's
    // tab, which judges the field, then the picture, which deals.
    void operationKeysOnTheWorkspace_data()
    {
        QTest::addColumn<QString>("start"); // the picture that opened the workspace
        QTest::addColumn<bool>("right");    // block A answered right or wrong
        QTest::addColumn<int>("digit");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("score");
        const QString one = QStringLiteral("Score: 1 from 1 [ 100% ]");
        // another type: as a click on its option
        QTest::newRow("addition to subtraction") << "SpeedButton2" << true << 2 << "" << one;
        QTest::newRow("subtraction to multiplication, wrong")
            << "SpeedButton1" << false << 3 << "" << "Score: 0 from 1 [ 0% ]";
        QTest::newRow("multiplication to division") << "SpeedButton3" << true << 4 << "" << one;
        QTest::newRow("division to addition, from the remainder") << "SpeedButton4" << true << 1 << "" << one;
        // the type already chosen: as the welcome page's tab, then the picture
        QTest::newRow("addition again") << "SpeedButton2" << true << 1 << "SpeedButton2" << one;
        QTest::newRow("subtraction again, wrong")
            << "SpeedButton1" << false << 2 << "SpeedButton1" << "Score: 0 from 1 [ 0% ]";
        QTest::newRow("multiplication again") << "SpeedButton3" << true << 3 << "SpeedButton3" << one;
        QTest::newRow("division again, from the remainder") << "SpeedButton4" << true << 4 << "SpeedButton4" << one;
    }
    void operationKeysOnTheWorkspace()
    {
        QFETCH(QString, start);
        QFETCH(bool, right);
        QFETCH(int, digit);
        QFETCH(QString, picture);
        QFETCH(QString, score);
        QString dealt;
        const auto answered = [&] {
            Click(start);
            AnswerBlockA(right);
            dealt = Outcome().sheet;
        };
        const TOutcome byKey = Play([&] {
            answered();
            Key(Qt::Key(Qt::Key_0 + digit), Qt::ControlModifier);
        });
        QCOMPARE(byKey.score, score);
        QCOMPARE(byKey.type, digit - 1);
        QCOMPARE(byKey.focus, QStringLiteral("AddA3"));
        QCOMPARE(Text(QStringLiteral("AddA3")), QString()); // a fresh sheet
        QVERIFY(byKey.sheet != dealt);
        QCOMPARE(byKey.lastAnswer, QString()); // dealt after the judgement
        const TOutcome byMouse = Play([&] {
            answered();
            if (picture.isEmpty()) {
                Click(QStringLiteral("item%1").arg(digit - 1));
            } else {
                QTest::mouseClick(Pages()->tabBar(), Qt::LeftButton, {}, Pages()->tabBar()->tabRect(0).center());
                Click(picture);
            }
        });
        QCOMPARE(byKey, byMouse);
    }

    // Ctrl+N on the workspace judges the focused answer, then deals as "AGAIN" does.
    void againKeyJudgesThenDeals()
    {
        const auto answered = [&] {
            Click(QStringLiteral("SpeedButton3"));
            Type(QString::number(Value(QStringLiteral("addA1")) * Value(QStringLiteral("AddA2"))));
        };
        const TOutcome byKey = Play([&] {
            answered();
            Key(Qt::Key_N, Qt::ControlModifier);
        });
        QCOMPARE(byKey.score, QStringLiteral("Score: 1 from 1 [ 100% ]"));
        QCOMPARE(byKey.focus, QStringLiteral("AddA3"));
        QCOMPARE(Text(QStringLiteral("AddA3")), QString());
        QCOMPARE(Find<QLabel>(QStringLiteral("lblAddRes"))->text(), QString()); // dealt after the judgement
        const TOutcome byClick = Play([&] {
            answered();
            Click(QStringLiteral("AddReset"));
        });
        QCOMPARE(byKey, byClick);

        // From a digit count that is out of range, as a click does: the clamp, then the deal.
        const TOutcome fromCount = Play([&] {
            Click(QStringLiteral("SpeedButton2"));
            Edit(QStringLiteral("DAdd2"))->setFocus(Qt::TabFocusReason);
            Edit(QStringLiteral("DAdd2"))->setText(QStringLiteral("0"));
            Key(Qt::Key_N, Qt::ControlModifier);
        });
        QCOMPARE(Text(QStringLiteral("DAdd2")), QStringLiteral("1"));
        QCOMPARE(fromCount.focus, QStringLiteral("AddA3"));
    }

    // On the welcome page Ctrl+N does nothing: no deal, no judgement, no page change.
    void againKeyOnTheWelcomePage()
    {
        Play([&] {
            Click(QStringLiteral("SpeedButton2"));
            RightAnswerInA();
            Key(Qt::Key_Tab, Qt::ControlModifier); // back to the welcome page, block A judged
        });
        const TOutcome before = Outcome();
        QCOMPARE(before.page, QStringLiteral("TabSheet1"));
        Key(Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(Outcome(), before);
        QCOMPARE(Find<QLabel>(QStringLiteral("lblAddRes"))->text().isEmpty(), false);
    }

    void quitKeyClosesTheWindow()
    {
        Play([&] { Click(QStringLiteral("SpeedButton4")); });
        Key(Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!form->isVisible());
    }

    // Every focusable control shows that it has the focus, the tab row from the start: a frame
    // whose every side stands out by at least 3 : 1 from the control without the focus and from
    // what surrounds it.
    void focusIndicator_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("elsewhere"); // where the focus is for the picture without it
        QTest::newRow("tab row at start") << "PageControl1" << "";
        QTest::newRow("type choice") << "ptype" << "AddA3";
        QTest::newRow("answer") << "AddA3" << "AddB3";
        QTest::newRow("remainder") << "DivRC" << "AddA3";
        QTest::newRow("first operand") << "addA1" << "AddA3";
        QTest::newRow("digit count") << "DAdd2" << "AddA3";
        QTest::newRow("AGAIN") << "AddReset" << "AddA3";
    }
    void focusIndicator()
    {
        QFETCH(QString, control);
        QFETCH(QString, elsewhere);
        Play([&] {
            if (!elsewhere.isEmpty())
                Click(QStringLiteral("SpeedButton4"));
        });
        QWidget *widget = control == QLatin1String("PageControl1") ? Pages()->tabBar() : Find(control);
        CheckFocusIndicator(widget, elsewhere.isEmpty() ? nullptr : Edit(elsewhere));
    }

    // Every control that can take the focus on either page, whatever its kind, wears the
    // frame: all options of the type choice, every field of every block (the remainders shown),
    // the digit counts, "AGAIN" and the tab row on both pages.
    void everyFocusableControlShowsTheFocus()
    {
        Play([&] { Click(QStringLiteral("SpeedButton4")); });
        for (const bool workspace : {true, false}) {
            if (!workspace)
                Pages()->setCurrentIndex(0);
            QList<QWidget *> checked;
            for (QWidget *taker : form->findChildren<QWidget *>()) {
                if (taker->focusPolicy() == Qt::NoFocus || taker->focusProxy() || !taker->isVisible()
                    || !taker->isEnabled())
                    continue;
                // The control whose frame shows it: the taker, or the control it is the focus proxy
                // of (a digit count's text, the type choice's option); the page control, which
                // holds the pages, hands the focus to its tab row, which wears the frame.
                QWidget *control = taker;
                while (control->parentWidget() && control->parentWidget()->focusProxy() == control
                       && !qobject_cast<QTabWidget *>(control->parentWidget()))
                    control = control->parentWidget();
                QWidget *elsewhere = nullptr;
                if (workspace)
                    elsewhere = Edit(control->objectName() == QLatin1String("AddA3") ? QStringLiteral("AddB3")
                                                                                     : QStringLiteral("AddA3"));
                CheckFocusIndicator(control, elsewhere, taker);
                if (QTest::currentTestFailed())
                    QFAIL(qPrintable(QStringLiteral("no focus frame on %1 %2 in %3").arg(QString::fromLatin1(taker->metaObject()->className()), taker->objectName(), control->objectName())));
                checked << taker;
            }
            // The sweep met every kind of control.
            QList<QWidget *> kinds{Pages()->tabBar()};
            if (workspace) {
                for (const char *name : {"item0", "item3", "AddA3", "DivRJ", "addA1", "AddJ2", "AddReset"})
                    kinds << Find(QString::fromLatin1(name));
                kinds << Edit(QStringLiteral("DAdd")) << Edit(QStringLiteral("DAdd2"));
            }
            for (QWidget *kind : kinds)
                QVERIFY2(checked.contains(kind), qPrintable(kind->objectName()));
        }
    }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
