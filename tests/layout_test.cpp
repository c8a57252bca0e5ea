// The main window's layout: every control by name, in its place, with its text, font colour and
// visibility, and the learner's tab order through the sheet.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include <set>

#include "frmMain.h"

namespace {

// One expected control: controls_data turns each row into a test row named after the control, and
// resizing checks again that every row except StatusBar1 and Panel1 has kept this place after the
// window changes size.
struct ControlRow {
    const char *name;
    const char *parent; // the nearest named ancestor
    QRect geometry;     // relative to the parent; an empty size is not checked
    bool visible;
};

// The fixed positions of the layout, at 96 dots per inch.
const ControlRow Controls[] = {
    {"StatusBar1", "Form1", {0, 438, 592, 19}, true},
    {"Image6", "TabSheet1", {8, 8, 569, 49}, true},
    {"Shape2", "TabSheet1", {32, 80, 257, 243}, true},
    {"Image1", "TabSheet1", {48, 96, 100, 101}, true},
    {"Image3", "TabSheet1", {168, 96, 100, 101}, true},
    {"Image4", "TabSheet1", {48, 191, 100, 101}, true},
    {"Image2", "TabSheet1", {168, 191, 100, 101}, true},
    {"SpeedButton2", "TabSheet1", {56, 120, 89, 73}, true},
    {"SpeedButton1", "TabSheet1", {168, 120, 97, 73}, true},
    {"SpeedButton3", "TabSheet1", {54, 211, 89, 81}, true},
    {"SpeedButton4", "TabSheet1", {175, 211, 89, 81}, true},
    {"Image5", "TabSheet1", {376, 80, 170, 225}, true},
    {"HTMLabel1", "TabSheet1", {232, 364, 121, 13}, true},
    {"ptype", "TabSheet2", {0, 0, 433, 55}, true},
    {"Panel2", "TabSheet2", {440, 5, 143, 50}, true},
    {"Label1", "Panel2", {18, 3, 0, 0}, true},
    {"DAdd", "Panel2", {22, 21, 41, 22}, true},
    {"lblX", "Panel2", {70, 24, 0, 0}, true},
    {"DAdd2", "Panel2", {86, 21, 41, 22}, true},
    {"Panel1", "TabSheet2", {0, 68, 584, 340}, true},
    {"Label8", "Panel1", {42, 105, 70, 13}, false},
    {"Label10", "Panel1", {42, 249, 70, 13}, false},
    {"Label13", "Panel1", {42, 307, 0, 0}, true},
    {"lblAddRes", "Panel1", {135, 307, 0, 0}, true},
    {"AddReset", "Panel1", {458, 302, 81, 25}, true},
};

// Walks up the parents, passing over unnamed widgets and Qt's own helpers whose names start with
// "qt_", so the table can name the ancestor the form gives a name to. Returns nullptr when there
// is none, and controls() dereferences the result, so every row's control needs a named ancestor.
QWidget *NamedAncestor(QWidget *widget)
{
    for (QWidget *p = widget->parentWidget(); p; p = p->parentWidget())
        if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_")))
            return p;
    return nullptr;
}

} // namespace

// A Qt Test object: each private slot is a test function, init and cleanup run around each one
// (and around each data row), and a slot ending in _data supplies the rows for the slot of the
// same name.
class LayoutTest : public QObject {
    Q_OBJECT

    TForm1 *form = nullptr;

    // Workspace controls only exist once EnsureWorkspacePage has run, so every lookup calls it
    // first. A missing name stops the whole run with qFatal, because a null pointer would only
    // crash a later line.
    template <typename T = QWidget>
    T *Find(const QString &name)
    {
        form->EnsureWorkspacePage(); // the workspace page is made when first needed
        T *widget = form->findChild<T *>(name);
        if (!widget)
            qFatal("no control named %s", qPrintable(name));
        return widget;
    }

private slots:
    // A fresh, shown and active form for every test function and every row, so focus and tab order
    // start from the same state each time and nothing carries over from an earlier row.
    void init()
    {
        form = new TForm1;
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form));
    }
    void cleanup() { delete form; }

    void controls_data()
    {
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<bool>("visible");
        for (const ControlRow &c : Controls)
            QTest::newRow(c.name) << QString::fromLatin1(c.parent) << c.geometry << c.visible;
        // The blocks: one column per letter, upper row A-E and lower row F-J.
        const int columns[] = {42, 146, 250, 354, 458};
        const char *rules[] = {"Shape3", "Shape4", "Shape6", "Shape7", "Shape10",
                               "Shape12", "Shape13", "Shape16", "Shape17", "Shape20"};
        // Ten blocks, A to J. For i = 7: the letter is H, x = columns[2] = 250 and dy = 144. That
        // gives rows AddH1 at y 160, AddH2 at 184, Shape16 at 208 (1 high), AddH3 at 216, shpH at
        // 240, and the hidden DivRH at 266.
        for (int i = 0; i < 10; ++i) {
            const QChar letter(u'A' + i);
            const int x = columns[i % 5];
            const int dy = i < 5 ? 0 : 144;
            // Block A's first operand is named addA1 in lower case, unlike the Add?1 of every
            // other block.
            const QString first = i == 0 ? QStringLiteral("addA1") : (QStringLiteral("Add") + letter + u'1');
            const auto row = [&](const QString &name, int y, int h, bool visible) {
                QTest::newRow(qPrintable(name)) << QStringLiteral("Panel1") << QRect(x, y, 80, h) << visible;
            };
            row(first, 16 + dy, 21, true);
            row((QStringLiteral("Add") + letter + u'2'), 40 + dy, 21, true);
            row(QString::fromLatin1(rules[i]), 64 + dy, 1, true);
            row((QStringLiteral("Add") + letter + u'3'), 72 + dy, 21, true);
            row((QStringLiteral("shp") + letter), 96 + dy, 6, true);
            // The remainder field's y is not shifted by dy: 120 in the upper row and 266 in the
            // lower, which is 146 lower rather than 144. It is hidden on a fresh form.
            row((QStringLiteral("DivR") + letter), i < 5 ? 120 : 266, 21, false);
        }
    }
    void controls()
    {
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QFETCH(bool, visible);
        // The data tag is the control's name. Showing its page first makes visibility and geometry
        // be read with that page on display.
        PageControlShow(QTest::currentDataTag());
        QWidget *widget = Find(QString::fromLatin1(QTest::currentDataTag()));
        QCOMPARE(NamedAncestor(widget)->objectName(), parent);
        QCOMPARE(widget->pos(), geometry.topLeft());
        // Rows given an empty size, the labels here, are checked for position only.
        if (!geometry.size().isEmpty())
            QCOMPARE(widget->size(), geometry.size());
        // isVisibleTo asks about the widget relative to its named ancestor, so a control on the
        // page not currently shown still counts as visible if nothing between them hides it.
        QCOMPARE(widget->isVisibleTo(NamedAncestor(widget)), visible);
    }

    void texts()
    {
        QCOMPARE(form->windowTitle(), QStringLiteral("Tallimo"));
        auto *pages = Find<QTabWidget>(QStringLiteral("PageControl1"));
        QCOMPARE(pages->count(), 2);
        QCOMPARE(pages->tabText(0), QStringLiteral("TALLIMO"));
        QCOMPARE(pages->tabText(1), QStringLiteral("WORKSPACE"));
        QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("TabSheet1"));
        QCOMPARE(pages->tabBar()->tabRect(0).size(), QSize(294, 20));

        QStringList items;
        // findChildren lists the buttons in child order, so this expects them to have been created
        // Addition first. The next check expects that first one to be the one checked.
        for (QRadioButton *item : Find(QStringLiteral("ptype"))->findChildren<QRadioButton *>())
            items << item->text();
        QCOMPARE(items, (QStringList{"Addition", "Subtraction", "Multiplication", "Division"}));
        QVERIFY(Find(QStringLiteral("ptype"))->findChildren<QRadioButton *>().first()->isChecked());

        QCOMPARE(Find<QLabel>(QStringLiteral("Label1"))->text(), QStringLiteral("# Generated Digits"));
        QCOMPARE(Find<QLabel>(QStringLiteral("lblX"))->text(), QStringLiteral("+"));
        QCOMPARE(Find<QLabel>(QStringLiteral("Label8"))->text(), QStringLiteral("Remainder"));
        QCOMPARE(Find<QLabel>(QStringLiteral("Label13"))->text(), QStringLiteral("Last answer:"));
        QCOMPARE(Find<QLabel>(QStringLiteral("lblAddRes"))->text(), QString());
        QCOMPARE(Find<QAbstractButton>(QStringLiteral("AddReset"))->text(), QStringLiteral("AGAIN"));
        // DAdd and DAdd2 are found as plain widgets and read through the QLineEdit inside them, so
        // this check does not rely on their own class.
        for (const char *digits : {"DAdd", "DAdd2"})
            QCOMPARE(Find(QString::fromLatin1(digits))->findChild<QLineEdit *>()->text(), QStringLiteral("1"));
        QCOMPARE(Find<QLineEdit>(QStringLiteral("addA1"))->text(), QStringLiteral("0"));
        QCOMPARE(Find<QLineEdit>(QStringLiteral("AddJ2"))->text(), QStringLiteral("0"));
        QCOMPARE(Find<QLineEdit>(QStringLiteral("AddC3"))->text(), QString());
        QCOMPARE(Find<QLineEdit>(QStringLiteral("DivRE"))->text(), QStringLiteral("0"));
        QVERIFY(Find<QLineEdit>(QStringLiteral("AddC3"))->alignment() & Qt::AlignRight);

        // The status bar's panels are the labels inside it, taken in child order: the first starts
        // empty and the second holds the Tab hint.
        const QList<QLabel *> panels = Find(QStringLiteral("StatusBar1"))->findChildren<QLabel *>();
        QVERIFY(panels.size() >= 2);
        QCOMPARE(panels[0]->text(), QString());
        QCOMPARE(panels[1]->text(), QStringLiteral("Use 'Tab' to move to next answer block"));
    }

    void colours()
    {
        // Edit fields are checked by their Text colour, and the labels below by WindowText.
        const auto colour = [&](const char *name) {
            return Find(QString::fromLatin1(name))->palette().color(QPalette::Text);
        };
        QCOMPARE(colour("AddA3"), QColor(Qt::blue));
        QCOMPARE(colour("addA1"), QColor(Qt::blue));
        QCOMPARE(colour("DivRJ"), QColor(0, 0x80, 0));
        QCOMPARE(Find(QStringLiteral("Label8"))->palette().color(QPalette::WindowText), QColor(0, 0, 0x80));
        QCOMPARE(Find(QStringLiteral("HTMLabel1"))->palette().color(QPalette::WindowText), QColor(Qt::red));
        QVERIFY(Find(QStringLiteral("Label8"))->font().bold());
    }

    // findChild returns the first match, so a duplicated name could make every other test look at
    // the wrong control. Unnamed objects and Qt's own "qt_" objects are skipped.
    void namesAreUnique()
    {
        std::set<QString> seen;
        for (QObject *child : form->findChildren<QObject *>()) {
            const QString name = child->objectName();
            if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
                continue;
            QVERIFY2(seen.insert(name).second, qPrintable(name));
        }
    }

    // The page control and the status bar follow the window's size, and the sheet's panel lies
    // along the bottom of its page at every size; every other control keeps its place.
    void resizing_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QRect>("page"); // both pages, in the page control
        QTest::addColumn<QRect>("panel");
        // At 800×600 the page control is 581 high (600 − 19 for the status bar) and each page is
        // 792×551 at (4, 26). Panel1 then sits at y = 551 − 340 = 211, and its bottom row is 550.
        // At 400×300 the same rule gives y = −89: the panel keeps its height and its top goes off
        // the page.
        QTest::newRow("opening size") << QSize(592, 457) << QRect(4, 26, 584, 408) << QRect(0, 68, 584, 340);
        QTest::newRow("larger") << QSize(800, 600) << QRect(4, 26, 792, 551) << QRect(0, 211, 792, 340);
        QTest::newRow("smaller") << QSize(500, 400) << QRect(4, 26, 492, 351) << QRect(0, 11, 492, 340);
        QTest::newRow("lower than the panel") << QSize(400, 300) << QRect(4, 26, 392, 251) << QRect(0, -89, 392, 340);
    }
    void resizing()
    {
        QFETCH(QSize, client);
        QFETCH(QRect, page);
        QFETCH(QRect, panel);
        auto *pages = Find<QTabWidget>(QStringLiteral("PageControl1"));
        QWidget *sheet = Find(QStringLiteral("Panel1"));
        // Panel1's children are recorded before the resize, so that afterwards each one can be
        // compared with its own earlier geometry.
        QHash<QString, QRect> inside; // Panel1's controls
        for (QWidget *child : sheet->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            inside.insert(child->objectName(), child->geometry());

        form->resize(client);
        pages->setCurrentIndex(1);
        // QTRY_COMPARE keeps processing events until the page control has followed the new size,
        // or until it times out.
        QTRY_COMPARE(pages->geometry(), QRect(0, 0, client.width(), client.height() - 19));
        QCOMPARE(Find(QStringLiteral("StatusBar1"))->geometry(), QRect(0, client.height() - 19, client.width(), 19));
        QWidget *workspace = Find(QStringLiteral("TabSheet2"));
        // Mapping to the page control gives the page's position inside it, below the tab row,
        // which is what the data's (4, 26) means.
        QCOMPARE(QRect(workspace->mapTo(pages, QPoint()), workspace->size()), page);
        QCOMPARE(sheet->geometry(), panel);
        // QRect::bottom is y + height − 1, so this holds only when the panel ends exactly at the
        // page's last row.
        QCOMPARE(sheet->geometry().bottom(), workspace->height() - 1);
        for (QWidget *child : sheet->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            QCOMPARE(child->geometry(), inside.value(child->objectName()));
        for (const ControlRow &c : Controls) {
            if (QByteArrayView(c.name) == "StatusBar1" || QByteArrayView(c.name) == "Panel1")
                continue;
            const QWidget *control = Find(QString::fromLatin1(c.name));
            QVERIFY2(control->pos() == c.geometry.topLeft(), c.name);
            QVERIFY2(c.geometry.size().isEmpty() || control->size() == c.geometry.size(), c.name);
        }
        pages->setCurrentIndex(0);
        QWidget *welcome = Find(QStringLiteral("TabSheet1"));
        QCOMPARE(QRect(welcome->mapTo(pages, QPoint()), welcome->size()), page);
        // Shape1 covers the whole welcome page, whatever the size.
        QCOMPARE(Find(QStringLiteral("Shape1"))->geometry(), QRect(QPoint(), page.size())); // the white ground

        const QList<QLabel *> panels = Find(QStringLiteral("StatusBar1"))->findChildren<QLabel *>();
        // The first status panel stays 250 wide, and the last one reaches to within 30 pixels of
        // the right edge.
        QCOMPARE(panels[0]->width(), 250);
        QVERIFY(panels.last()->geometry().right() >= client.width() - 30); // up to the size grip
    }

    // On a fresh form the focus is on the tab row, not in any field of the sheet.
    void startsOnTheTabRow()
    {
        QCOMPARE(QApplication::focusWidget(), Find<QTabWidget>(QStringLiteral("PageControl1"))->tabBar());
    }

    // Tab from block A's answer through the whole page, hidden remainder fields skipped.
    void tabOrder_data()
    {
        // type picks the picture button in tabOrder: 0 is addition and 3 is division. Addition's
        // path has 10 answers, AddReset, 20 operands and the two digit controls, 33 steps in all.
        // Division puts each DivR field after its answer.
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("path");
        QStringList answers, division, operands;
        for (int i = 0; i < 10; ++i) {
            const QChar letter(u'A' + i);
            answers << (QStringLiteral("Add") + letter + u'3');
            division << (QStringLiteral("Add") + letter + u'3') << (QStringLiteral("DivR") + letter);
            operands << (i == 0 ? QStringLiteral("addA1") : (QStringLiteral("Add") + letter + u'1'))
                     << (QStringLiteral("Add") + letter + u'2');
        }
        const QStringList tail = QStringList{"AddReset"} + operands + QStringList{"DAdd", "DAdd2"};
        QTest::newRow("addition") << 0 << answers + tail;
        QTest::newRow("division") << 3 << division + tail;
    }
    void tabOrder()
    {
        QFETCH(int, type);
        QFETCH(QStringList, path);
        // The picture buttons lead to the workspace with the focus in block A's answer.
        const char *buttons[] = {"SpeedButton2", "SpeedButton1", "SpeedButton3", "SpeedButton4"};
        // The buttons array is indexed by type, so type 0 clicks SpeedButton2 and type 3 clicks
        // SpeedButton4.
        QTest::mouseClick(Find(QString::fromLatin1(buttons[type])), Qt::LeftButton);
        QStringList walked;
        // Each step records where the focus is and then presses Tab, so the focus reached after
        // the last Tab is not checked.
        for (int step = 0; step < path.size(); ++step) {
            QWidget *focus = QApplication::focusWidget();
            QVERIFY(focus);
            // The focus can be on an unnamed widget inside a named control, such as the line edit
            // in DAdd. Climbing to the first name lets the path list the control itself.
            while (focus && focus->objectName().isEmpty())
                focus = focus->parentWidget();
            walked << focus->objectName();
            // The key goes to the widget that actually has the focus, not to the named ancestor
            // recorded above.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(walked, path);
    }

private:
    // Makes current whichever page holds the control. A control on neither page, such as
    // StatusBar1, leaves the current page unchanged.
    void PageControlShow(const char *name)
    {
        // Controls of the workspace are checked with that page on display.
        QWidget *widget = Find(QString::fromLatin1(name));
        auto *pages = Find<QTabWidget>(QStringLiteral("PageControl1"));
        for (int i = 0; i < pages->count(); ++i)
            if (pages->widget(i)->isAncestorOf(widget))
                pages->setCurrentIndex(i);
    }
};

// QTEST_MAIN creates the application object and runs every private slot. The moc include is needed
// because the Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
