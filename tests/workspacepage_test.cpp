// The workspace page's controls are made the first time they are needed, and then stand as if
// they had been made with the window: each way to the page (its tab, Ctrl+Tab, a picture, an
// operation key) leads to the same controls, sheet, focus and focus chain as on a window whose
// page was made at once; nothing on the welcome page makes them, nor the "Show how" window; a
// screen reader finds them.

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include <functional>

#include "accessibility/accessibletest.h"
#include "windowtest.h"

namespace {

// Every control of `form` with where it lies, whether it shows, and its text; then the focus and
// the order the Tab key visits the focusable controls in.
QStringList Standing(QWidget *form)
{
    QStringList lines;
    for (QWidget *widget : form->findChildren<QWidget *>()) {
        QString text;
        if (auto *edit = qobject_cast<QLineEdit *>(widget))
            text = edit->text();
        else if (auto *label = qobject_cast<QLabel *>(widget))
            text = label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            text = button->text() + (button->isChecked() ? QStringLiteral(" (checked)") : QString());
        const QRect at = widget->geometry();
        lines << QStringLiteral("%1 %2 %3,%4 %5x%6 %7 '%8'")
                     .arg(ControlName(widget), QString::fromLatin1(widget->metaObject()->className()))
                     .arg(at.x())
                     .arg(at.y())
                     .arg(at.width())
                     .arg(at.height())
                     .arg(widget->isVisibleTo(form) ? QStringLiteral("shown") : QStringLiteral("hidden"), text);
    }
    lines << QStringLiteral("focus: ") + ControlName(QApplication::focusWidget());
    QStringList chain;
    for (QWidget *w = form->nextInFocusChain(); w != form; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus)
            chain << ControlName(w) + QLatin1Char(':') + QString::fromLatin1(w->metaObject()->className());
    lines << QStringLiteral("chain: ") + chain.join(u' ');
    return lines;
}

} // namespace

class WorkspacePageTest : public TWindowFixture {
    Q_OBJECT

    // Looked up without making the page, unlike Find.
    bool PageMade() const { return form->findChild<QWidget *>(QStringLiteral("ptype")) != nullptr; }

private slots:
    void cleanup() { Close(); }

    void notMadeOnTheWelcomePage()
    {
        Open();
        QVERIFY(!PageMade());
        QVERIFY(!form->findChild<TShowHow *>()); // nor is the "Show how" window, until it opens
        form->grab(); // painting the welcome page
        // Tab along the welcome page, and the workspace's keys, which do nothing there
        for (int i = 0; i < 4; ++i)
            Key(Qt::Key_Tab);
        Key(Qt::Key_N, Qt::ControlModifier);
        QVERIFY(!PageMade());
        QCOMPARE(form->findChild<QTabWidget *>(QStringLiteral("PageControl1"))->currentIndex(), 0);
    }

    void madeAsWithTheWindow_data()
    {
        QTest::addColumn<std::function<void(WorkspacePageTest &)>>("go");
        QTest::newRow("a click on its tab") << std::function<void(WorkspacePageTest &)>([](WorkspacePageTest &t) {
            QTabBar *tabs = t.form->findChild<QTabBar *>();
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        });
        QTest::newRow("Ctrl+Tab") << std::function<void(WorkspacePageTest &)>(
            [](WorkspacePageTest &) { Key(Qt::Key_Tab, Qt::ControlModifier); });
        QTest::newRow("the division picture") << std::function<void(WorkspacePageTest &)>([](WorkspacePageTest &t) {
            QTest::mouseClick(t.form->findChild<QWidget *>(QStringLiteral("SpeedButton4")), Qt::LeftButton);
        });
        QTest::newRow("Ctrl+2") << std::function<void(WorkspacePageTest &)>(
            [](WorkspacePageTest &) { Key(Qt::Key_2, Qt::ControlModifier); });
    }
    void madeAsWithTheWindow()
    {
        QFETCH(std::function<void(WorkspacePageTest &)>, go);
        Open();
        form->EnsureWorkspacePage();
        go(*this);
        const QStringList made = Standing(form);

        Open();
        QVERIFY(!PageMade());
        go(*this);
        QVERIFY(PageMade());
        QCOMPARE(Standing(form), made);
        // and the page works: block A is judged (in division, on leaving its remainder)
        Type(QStringLiteral("1"));
        Key(Qt::Key_Tab);
        Key(Qt::Key_Tab);
        QVERIFY(!Find<QLabel>(QStringLiteral("lblAddRes"))->text().isEmpty());
    }

    // A screen reader reviews the page not on display too: the page is made when one starts
    // listening, and at once in a window made while one listens.
    void madeForScreenReaders()
    {
        Open();
        QVERIFY(!PageMade());
        const ScreenReaderListening listening;
        if (!listening.on())
            QSKIP("the platform has no accessibility");
        QVERIFY(PageMade());
        QMap<QString, QAccessibleInterface *> found;
        QStringList fault;
        WalkAccessibleTree(QAccessible::queryAccessibleInterface(form), found, fault);
        QVERIFY(found.contains(QStringLiteral("AddJ3")));
        Open();
        QVERIFY(PageMade());
    }
};

QTEST_MAIN(WorkspacePageTest)
#include "workspacepage_test.moc"
