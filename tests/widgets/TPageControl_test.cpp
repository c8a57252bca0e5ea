// The page control: a page's show event, the order of a field's exit and the page switch, and
// the fixed tab size.

#include "widgettest.h"
#include "widgets/TMaskEditEx.h"
#include "widgets/TPageControl.h"
#include "widgets/TTabSheet.h"

#include <QLabel>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

// Two pages with two fields each; the handlers are connected after building, as the window
// does.
struct Form {
    QWidget window;
    TPageControl *pages = new TPageControl(&window);
    TTabSheet *welcome = new TTabSheet;
    TTabSheet *workspace = new TTabSheet;
    TMaskEditEx *fieldA = new TMaskEditEx(welcome);
    TMaskEditEx *fieldB = new TMaskEditEx(welcome);
    TMaskEditEx *answer = new TMaskEditEx(workspace);
    TMaskEditEx *remainder = new TMaskEditEx(workspace);
    SignalLog log;

    Form()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(pages);
        for (auto [page, fields] : {std::pair{welcome, std::pair{fieldA, fieldB}},
                                    std::pair{workspace, std::pair{answer, remainder}}}) {
            auto *column = new QVBoxLayout(page);
            column->addWidget(fields.first);
            column->addWidget(fields.second);
        }
        fieldA->setObjectName(QStringLiteral("fieldA"));
        fieldB->setObjectName(QStringLiteral("fieldB"));
        answer->setObjectName(QStringLiteral("answer"));
        remainder->setObjectName(QStringLiteral("remainder"));
        pages->tabBar()->setObjectName(QStringLiteral("tabs"));
        pages->setTabSize(QSize(294, 20));
        pages->addPage(welcome, QStringLiteral("TALLIMO"));
        pages->addPage(workspace, QStringLiteral("WORKSPACE"));
        window.resize(600, 300);

        QObject::connect(welcome, &TTabSheet::shown, log.recorder("shown:welcome"));
        QObject::connect(workspace, &TTabSheet::shown, log.recorder("shown:workspace"));
        for (TMaskEditEx *field : {fieldA, fieldB, answer, remainder})
            QObject::connect(field, &TMaskEditEx::exited, log.recorder("exit:" + field->objectName()));
    }

    QPoint tabCentre(int index) const { return pages->tabBar()->tabRect(index).center(); }
};

} // namespace

class TPageControlTest : public QObject
{
    Q_OBJECT

private slots:
    void buildingShowsNothing();
    void switching_data();
    void switching();
    void shownHandlerMovesTheFocusIn_data();
    void shownHandlerMovesTheFocusIn();
    void setActivePageIsSynchronous();
    void shownHandlerSwitchingBack();
    void everyTabHasTheSetSize();
    void pagesLieInsideTheBorder();
    void focusOnTheTabRowWhenThePageHasNoControl_data();
    void focusOnTheTabRowWhenThePageHasNoControl();
    void captionStyleLeavesPagesAlone();
};

void TPageControlTest::buildingShowsNothing()
{
    // Adding pages, even with a handler already connected, announces no page.
    QWidget window;
    TPageControl pages(&window);
    auto *first = new TTabSheet;
    int shown = 0;
    QObject::connect(first, &TTabSheet::shown, [&] { ++shown; });
    pages.addPage(first, QStringLiteral("TALLIMO"));
    pages.addPage(new TTabSheet, QStringLiteral("WORKSPACE"));
    QVERIFY(ShowActive(window));
    QCOMPARE(shown, 0);
    QCOMPARE(pages.activePage(), first);
}

void TPageControlTest::switching_data()
{
    QTest::addColumn<QString>("focusAt");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QString>("page");

    const QStringList judgedThenShown{"exit:fieldA", "shown:workspace"};
    // a focused field on the old page is judged before the new page shows
    QTest::newRow("tab click") << "fieldA" << "click tab 1" << judgedThenShown << "workspace";
    QTest::newRow("Ctrl+Tab in a field") << "fieldA" << "Ctrl+Tab" << judgedThenShown << "workspace";
    QTest::newRow("Ctrl+Shift+Tab in a field") << "fieldA" << "Ctrl+Shift+Tab" << judgedThenShown << "workspace";
    QTest::newRow("program") << "fieldA" << "setActivePage 1" << judgedThenShown << "workspace";
    // from the tab row
    QTest::newRow("Right on the tab row") << "tabs" << "Right" << QStringList{"shown:workspace"} << "workspace";
    QTest::newRow("Left on the first tab") << "tabs" << "Left" << QStringList() << "welcome";
    QTest::newRow("Ctrl+Tab on the tab row") << "tabs" << "Ctrl+Tab" << QStringList{"shown:workspace"} << "workspace";
    // the wheel switches no page, over either tab, whichever has the focus
    QTest::newRow("wheel down on the tab row") << "tabs" << "wheel 0 -120" << QStringList() << "welcome";
    QTest::newRow("wheel up over the other tab") << "tabs" << "wheel 1 120" << QStringList() << "welcome";
    QTest::newRow("wheel sideways") << "tabs" << "wheel 0 -120 x" << QStringList() << "welcome";
    QTest::newRow("wheel on the tab row from a field") << "fieldA" << "wheel 0 -120" << QStringList() << "welcome";
    // the page already on display
    QTest::newRow("click on the shown tab") << "fieldA" << "click tab 0" << QStringList{"exit:fieldA"} << "welcome";
    QTest::newRow("program, page on display") << "fieldA" << "setActivePage 0" << QStringList() << "welcome";
}

void TPageControlTest::switching()
{
    QFETCH(QString, focusAt);
    QFETCH(QString, how);
    QFETCH(QStringList, log);
    QFETCH(QString, page);

    Form form;
    QVERIFY(ShowActive(form.window));
    form.window.findChild<QWidget *>(focusAt)->setFocus();
    QCOMPARE(FocusName(), focusAt);

    if (how.startsWith("click tab "))
        QTest::mouseClick(form.pages->tabBar(), Qt::LeftButton, {}, form.tabCentre(how.back().digitValue()));
    else if (how.startsWith("setActivePage "))
        form.pages->setActivePage(how.back() == u'0' ? form.welcome : form.workspace);
    else if (how == "Ctrl+Tab")
        Send({Key(Qt::Key_Tab, Qt::ControlModifier)});
    else if (how.startsWith("wheel ")) {
        const QStringList words = how.split(u' ');
        const int delta = words.at(2).toInt();
        for (int turn = 0; turn < 3; ++turn)
            SendWheel(form.pages->tabBar(), form.tabCentre(words.at(1).toInt()),
                      words.size() > 3 ? QPoint(delta, 0) : QPoint(0, delta));
        QCOMPARE(FocusName(), focusAt);
    } else if (how == "Ctrl+Shift+Tab")
        Send({Key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier)});
    else
        Send({Key(how == "Right" ? Qt::Key_Right : Qt::Key_Left)});

    QCOMPARE(form.log.entries, log);
    QCOMPARE(form.pages->activePage(), page == "welcome" ? form.welcome : form.workspace);
    QVERIFY(form.pages->activePage()->isVisible());
}

void TPageControlTest::shownHandlerMovesTheFocusIn_data()
{
    QTest::addColumn<QString>("how");

    QTest::newRow("tab click") << "click";
    QTest::newRow("Ctrl+Tab") << "Ctrl+Tab";
    QTest::newRow("program") << "program";
}

void TPageControlTest::shownHandlerMovesTheFocusIn()
{
    // The workspace deals as it appears and ends with the focus in its first field; the page
    // control must leave the focus there and not first visit the field the page remembers
    // (that would judge it).
    QFETCH(QString, how);

    Form form;
    form.answer->setText(QStringLiteral("0"));
    QObject::connect(form.workspace, &TTabSheet::shown, form.answer, [&] {
        QVERIFY(form.workspace->isVisible());
        form.answer->setFocus();
    });
    QVERIFY(ShowActive(form.window));
    form.fieldB->setFocus();
    const auto switchToWorkspace = [&] {
        if (how == "click")
            QTest::mouseClick(form.pages->tabBar(), Qt::LeftButton, {}, form.tabCentre(1));
        else if (how == "Ctrl+Tab")
            Send({Key(Qt::Key_Tab, Qt::ControlModifier)});
        else
            form.pages->setActivePage(form.workspace);
    };

    switchToWorkspace();
    QCOMPARE(form.log.entries, (QStringList{"exit:fieldB", "shown:workspace"}));
    QCOMPARE(FocusName(), QStringLiteral("answer"));
    QCOMPARE(form.answer->selectedText(), QStringLiteral("0"));

    // On to the remainder, away to the welcome page and back: the page remembers the
    // remainder, but the handler's field gets the focus and the remainder is not judged again.
    Send({Key(Qt::Key_Tab)});
    form.pages->setActivePage(form.welcome);
    QCOMPARE(FocusName(), QStringLiteral("fieldB"));
    form.log.entries.clear();
    switchToWorkspace();
    QCOMPARE(form.log.entries, (QStringList{"exit:fieldB", "shown:workspace"}));
    QCOMPARE(FocusName(), QStringLiteral("answer"));
}

void TPageControlTest::setActivePageIsSynchronous()
{
    Form form;
    bool sawItOnDisplay = false;
    QObject::connect(form.workspace, &TTabSheet::shown, form.workspace, [&] {
        sawItOnDisplay = form.pages->activePage() == form.workspace;
    });
    form.pages->setActivePage(form.workspace);
    QVERIFY(sawItOnDisplay);
    QCOMPARE(form.log.entries, QStringList{"shown:workspace"});
    form.pages->setActivePage(form.workspace);
    QCOMPARE(form.log.entries, QStringList{"shown:workspace"});
}

void TPageControlTest::shownHandlerSwitchingBack()
{
    // A show handler may itself switch pages: each page is announced once, in order.
    Form form;
    QObject::connect(form.workspace, &TTabSheet::shown, form.pages, [&] { form.pages->setActivePage(form.welcome); });
    QVERIFY(ShowActive(form.window));
    form.pages->setActivePage(form.workspace);
    QCOMPARE(form.log.entries, (QStringList{"shown:workspace", "shown:welcome"}));
    QCOMPARE(form.pages->activePage(), form.welcome);
}

void TPageControlTest::everyTabHasTheSetSize()
{
    Form form;
    QVERIFY(ShowActive(form.window));
    for (int i = 0; i < form.pages->count(); ++i)
        QCOMPARE(form.pages->tabBar()->tabRect(i).size(), QSize(294, 20));
}

void TPageControlTest::pagesLieInsideTheBorder()
{
    // 4 pixels in from the sides and the bottom and 6 below the tab row, at every size; the tab
    // row and the pages are drawn in the application's style.
    QWidget window;
    TPageControl pages(&window);
    pages.setTabSize(QSize(294, 20));
    auto *first = new TTabSheet;
    auto *second = new TTabSheet;
    pages.addPage(first, QStringLiteral("TALLIMO"));
    pages.addPage(second, QStringLiteral("WORKSPACE"));
    pages.setGeometry(0, 0, 592, 438);
    QVERIFY(ShowActive(window));
    const auto placed = [&](QWidget *page) { return QRect(page->mapTo(&pages, QPoint()), page->size()); };
    QCOMPARE(placed(first), QRect(4, 26, 584, 408));
    pages.resize(700, 300);
    QCOMPARE(placed(first), QRect(4, 26, 692, 270));
    pages.setActivePage(second);
    QCOMPARE(placed(second), QRect(4, 26, 692, 270));
    QCOMPARE(pages.tabBar()->style(), QApplication::style());
    QCOMPARE(first->style(), QApplication::style());
}

void TPageControlTest::focusOnTheTabRowWhenThePageHasNoControl_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("exitRefocuses"); // the field's exit handler focuses the other field

    QTest::newRow("Ctrl+Tab") << "Ctrl+Tab" << false;
    QTest::newRow("program") << "program" << false;
    QTest::newRow("tab click") << "click" << false;
    // the tab row's taking of the focus runs the exit, which sends the focus back onto the
    // page being left
    QTest::newRow("tab click, exit refocuses") << "click" << true;
    QTest::newRow("Ctrl+Tab, exit refocuses") << "Ctrl+Tab" << true;
}

void TPageControlTest::focusOnTheTabRowWhenThePageHasNoControl()
{
    // Leaving a page with the focus in it for a page that has nothing to take the focus (the
    // welcome page: pictures and a link) leaves the focus on the tab row, where Left and Right
    // work, and not on the page itself.
    QFETCH(QString, how);
    QFETCH(bool, exitRefocuses);

    Form form;
    form.pages->removeTab(0);
    auto *bare = new TTabSheet;
    bare->setObjectName(QStringLiteral("bare"));
    new QLabel(QStringLiteral("TALLIMO"), bare);
    form.pages->addPage(bare, QStringLiteral("TALLIMO"));
    QVERIFY(ShowActive(form.window));
    if (exitRefocuses)
        QObject::connect(form.answer, &TMaskEditEx::exited, form.remainder, [&] { form.remainder->setFocus(); });
    form.answer->setFocus();

    if (how == "click")
        QTest::mouseClick(form.pages->tabBar(), Qt::LeftButton, {}, form.tabCentre(1));
    else if (how == "Ctrl+Tab")
        Send({Key(Qt::Key_Tab, Qt::ControlModifier)});
    else
        form.pages->setActivePage(bare);
    QCOMPARE(form.pages->activePage(), bare);
    QCOMPARE(FocusName(), QStringLiteral("tabs"));
    Send({Key(Qt::Key_Left)});
    QCOMPARE(form.pages->activePage(), form.workspace);
}

void TPageControlTest::captionStyleLeavesPagesAlone()
{
    // The captions are blue and bold; the pages keep their own fonts. A colour set before
    // the pages are added applies to them too.
    TPageControl pages;
    pages.setTabTextColor(Qt::blue);
    auto *first = new TTabSheet;
    pages.addPage(first, QStringLiteral("TALLIMO"));
    pages.addPage(new TTabSheet, QStringLiteral("WORKSPACE"));
    QFont bold = pages.font();
    bold.setBold(true);
    pages.setTabFont(bold);

    QVERIFY(pages.tabBar()->font().bold());
    QVERIFY(!first->font().bold());
    for (int i = 0; i < pages.count(); ++i)
        QCOMPARE(pages.tabBar()->tabTextColor(i), QColor(Qt::blue));
}

QTEST_MAIN(TPageControlTest)
#include "TPageControl_test.moc"
