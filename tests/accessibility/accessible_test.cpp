// What screen readers get from our own controls: roles, names and values, the tree without
// decorations, the spin field as the spin box, the tab row's tabs, the notification, the texts
// given on demand, the actions, and the events.

#include "accessibletest.h"
#include "../widgets/widgettest.h"
#include "widgets/TAdvSpinEdit.h"
#include "accessibility/TAnnouncement.h"
#include "widgets/THTMLabel.h"
#include "widgets/TImage.h"
#include "widgets/TMaskEditEx.h"
#include "widgets/TPageControl.h"
#include "widgets/TPanel.h"
#include "widgets/TPasteLimit.h"
#include "widgets/TRadioGroup.h"
#include "widgets/TShape.h"
#include "widgets/TStatusBar.h"
#include "widgets/TTabSheet.h"
#include "accessibility/accessible.h"

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <QTabBar>

namespace {

// A window with a panel holding what the digit-count panel and the sheet hold: a label, a spin
// field, a rule (decoration), a named bar, an unnamed picture (decoration), and a status bar.
struct Form {
    QWidget window;
    TPanel *panel = new TPanel(&window);
    QLabel *label = new QLabel(QStringLiteral("# Generated Digits"), panel);
    TAdvSpinEdit *spin = new TAdvSpinEdit(panel);
    TShape *rule = new TShape(panel);
    TShape *bar = new TShape(panel);
    TImage *tile = new TImage(panel);
    TStatusBar *status = new TStatusBar(&window);
    SignalLog log;

    Form()
    {
        window.setWindowTitle(QStringLiteral("Tallimo"));
        window.resize(300, 200);
        panel->setGeometry(0, 0, 300, 150);
        spin->setGeometry(22, 21, 41, 22);
        spin->setAccessibleName(QStringLiteral("Digits of the first number"));
        bar->setGeometry(10, 60, 80, 6);
        bar->setAccessibleName(QStringLiteral("Problem A mark"));
        bar->setAccessibleDescription(QStringLiteral("not judged yet"));
        status->setGeometry(0, 181, 300, 19);
        status->addPanel(250);
        status->addPanel(0);
        status->setPanelText(1, QStringLiteral("Use 'Tab' to move to next answer block"));
        QObject::connect(spin, &TAdvSpinEdit::changed, &window, [this] {
            log.entries.append("changed:" + spin->text());
        });
    }

    static QAccessibleInterface *Of(QObject *object) { return QAccessible::queryAccessibleInterface(object); }
    QAccessibleInterface *spinBox() const { return Of(spin); }
};

QList<QObject *> Children(QAccessibleInterface *iface)
{
    QList<QObject *> objects;
    for (int i = 0; i < iface->childCount(); ++i)
        objects << iface->child(i)->object();
    return objects;
}

} // namespace

class AccessibleTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windowIsAFrame();
    void decorationsLeftOut();
    void spinBox();
    void spinBoxValue_data();
    void spinBoxValue();
    void spinBoxEditsArePastes();
    void spinBoxValueEvents();
    void spinBoxOnItsText();
    void textsOnDemand();
    void editFieldText();
    void notificationShownAnew();
    void tabRowHoldsItsTabs();
    void applicationName();
    void namedShapeIsAGraphic();
    void statusBarNamedByItsFirstPanel();
    void pagesNamedByTheirCaptions();
    void linkOpensOnPress();
    void radioOptions();
};

void AccessibleTest::initTestCase()
{
    InstallAccessibleInterfaces();
    QVERIFY(SwitchAccessibilityOn());
}

void AccessibleTest::windowIsAFrame()
{
    Form form;
    QAccessibleInterface *window = Form::Of(&form.window);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Tallimo"));
    // A plain widget inside is no frame.
    QWidget inner(&form.window);
    QCOMPARE(Form::Of(&inner)->role(), QAccessible::Client);
}

// The rule and the unnamed picture are not in the tree; the spin field is there itself, with
// no wrapper around its text, and every child leads back to its parent.
void AccessibleTest::decorationsLeftOut()
{
    Form form;
    QAccessibleInterface *panel = Form::Of(form.panel);
    QCOMPARE(panel->role(), QAccessible::Pane);
    QCOMPARE(Children(panel), (QList<QObject *>{form.label, form.spin, form.bar}));
    QCOMPARE(Form::Of(form.spin)->childCount(), 0);
    for (int i = 0; i < panel->childCount(); ++i) {
        QCOMPARE(panel->child(i)->parent(), panel);
        QCOMPARE(panel->indexOfChild(panel->child(i)), i);
    }
    QCOMPARE(panel->indexOfChild(Form::Of(form.rule)), -1);

    // Once named, a picture says what it shows.
    QPixmap picture(10, 10);
    picture.fill(Qt::red);
    form.tile->setPixmap(picture);
    form.tile->setAccessibleName(QStringLiteral("Tallimo cover"));
    QVERIFY(Children(panel).contains(form.tile));
    QCOMPARE(Form::Of(form.tile)->role(), QAccessible::Graphic);
}

void AccessibleTest::spinBox()
{
    Form form;
    QAccessibleInterface *box = form.spinBox();
    QCOMPARE(box->role(), QAccessible::SpinBox);
    QCOMPARE(box->text(QAccessible::Name), QStringLiteral("Digits of the first number"));
    QCOMPARE(box->text(QAccessible::Value), QStringLiteral("1"));
    QVERIFY(box->state().focusable);
    QVERIFY(box->state().editable);
    QVERIFY(!box->state().focused);
    QCOMPARE(box->rect().size(), QSize(41, 22)); // the whole field, arrows included

    QVERIFY(ShowActive(form.window));
    form.spin->setFocus();
    QVERIFY(box->state().focused);
    QCOMPARE(box->parent(), Form::Of(form.panel));

    QAccessibleTextInterface *text = box->textInterface();
    QVERIFY(text);
    form.spin->setText(QStringLiteral("45"));
    QCOMPARE(text->characterCount(), 2);
    QCOMPARE(text->text(0, 2), QStringLiteral("45"));
    text->setSelection(0, 1, 2);
    int start = -1, end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(1, 2));
    QCOMPARE(text->selectionCount(), 1);
    text->removeSelection(0);
    QCOMPARE(text->selectionCount(), 0);
}

// The value is the field's reading: unclamped, the minimum for a text that is no number.
void AccessibleTest::spinBoxValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("in range") << "4" << 4;
    QTest::newRow("above the range while typed") << "9" << 9;
    QTest::newRow("not a number") << "x" << 1;
}

void AccessibleTest::spinBoxValue()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    Form form;
    form.spin->setText(text);
    QAccessibleValueInterface *number = form.spinBox()->valueInterface();
    QVERIFY(number);
    QCOMPARE(number->currentValue().toInt(), value);
    QCOMPARE(number->minimumValue().toInt(), 1);
    QCOMPARE(number->maximumValue().toInt(), 6);
    QCOMPARE(number->minimumStepSize().toInt(), 1);
}

// A screen reader's edits reach the field as pastes do: every change is announced, nothing is
// filtered, and no text grows past the field's limit.
void AccessibleTest::spinBoxEditsArePastes()
{
    Form form;
    QAccessibleInterface *box = form.spinBox();
    box->valueInterface()->setCurrentValue(9);
    QCOMPARE(form.spin->text(), QStringLiteral("6")); // set as the program sets it: clamped
    box->editableTextInterface()->replaceText(0, 1, QStringLiteral("3"));
    box->editableTextInterface()->insertText(1, QStringLiteral("x"));
    QCOMPARE(form.spin->text(), QStringLiteral("3x"));
    box->editableTextInterface()->deleteText(1, 2);
    box->editableTextInterface()->deleteText(1, 1); // nothing to delete
    QCOMPARE(form.spin->text(), QStringLiteral("3"));
    QCOMPARE(form.log.entries, (QStringList{"changed:6", "changed:3", "changed:3x", "changed:3"}));

    box->editableTextInterface()->insertText(1, QString(3 * TPasteLimit::kMaxLength, QLatin1Char('7')));
    QCOMPARE(form.spin->text().size(), qsizetype{TPasteLimit::kMaxLength});
}

void AccessibleTest::spinBoxValueEvents()
{
    Form form;
    QVERIFY(ShowActive(form.window));
    form.spin->setText(QStringLiteral("6"));
    form.spin->setFocus();
    AccessibleEventLog events;
    Send({Key(Qt::Key_Up)}); // at the maximum: no change, nothing to tell
    QCOMPARE(events.count(QStringLiteral("text"), QAccessible::ValueChanged), 0);
    Send({Key(Qt::Key_Down)});
    QCOMPARE(events.count(QStringLiteral("text"), QAccessible::ValueChanged), 1);
    Send(Typed(QStringLiteral("2")));
    QCOMPARE(events.count(QStringLiteral("text"), QAccessible::ValueChanged), 2);
}

// The focus lies on the spin field's text: a screen reader meets the same spin box there, in
// the spin field's place under the same parent.
void AccessibleTest::spinBoxOnItsText()
{
    Form form;
    QVERIFY(ShowActive(form.window));
    form.spin->setFocus();
    QCOMPARE(QApplication::focusWidget(), form.spin->lineEdit());
    QAccessibleInterface *text = Form::Of(form.spin->lineEdit());
    QAccessibleInterface *panel = Form::Of(form.panel);
    QCOMPARE(text->role(), QAccessible::SpinBox);
    QCOMPARE(text->text(QAccessible::Name), QStringLiteral("Digits of the first number"));
    QCOMPARE(text->text(QAccessible::Value), QStringLiteral("1"));
    QCOMPARE(text->valueInterface()->maximumValue().toInt(), 6);
    QVERIFY(text->state().focused);
    QVERIFY(form.spinBox()->state().focused);
    QCOMPARE(text->parent(), panel);
    QCOMPARE(panel->indexOfChild(text), panel->indexOfChild(form.spinBox()));
    QCOMPARE(text->rect(), form.spinBox()->rect());
}

// Texts given on demand are read when asked and change without an event; a null text leaves
// the widget's own.
void AccessibleTest::textsOnDemand()
{
    Form form;
    QVERIFY(ShowActive(form.window));
    QString verdict = QStringLiteral("not judged yet");
    SetAccessibleTexts(form.bar, [&verdict](QAccessible::Text t) {
        return t == QAccessible::Name ? QStringLiteral("Problem A mark, ") + verdict : QString();
    });
    auto *field = new TMaskEditEx(&form.window);
    field->setObjectName(QStringLiteral("field"));
    field->setAccessibleName(QStringLiteral("Problem A, answer"));
    SetAccessibleTexts(field, [&verdict](QAccessible::Text t) {
        return t == QAccessible::Description ? QStringLiteral("3 + 4, ") + verdict : QString();
    });
    AccessibleEventLog events;
    verdict = QStringLiteral("right");
    QCOMPARE(Form::Of(form.bar)->text(QAccessible::Name), QStringLiteral("Problem A mark, right"));
    QCOMPARE(Form::Of(form.bar)->text(QAccessible::Description), QStringLiteral("not judged yet"));
    QCOMPARE(Form::Of(field)->text(QAccessible::Description), QStringLiteral("3 + 4, right"));
    QCOMPARE(Form::Of(field)->text(QAccessible::Name), QStringLiteral("Problem A, answer"));
    QCOMPARE(events.entries(), QStringList{});

    // A named shape is no decoration, though it has no name of its own.
    form.bar->setAccessibleName(QString());
    QVERIFY(Children(Form::Of(form.panel)).contains(form.bar));
    SetAccessibleTexts(form.bar, {});
    QVERIFY(!Children(Form::Of(form.panel)).contains(form.bar));
}

// An edit field is an editable text over its line, wherever the text is aligned.
void AccessibleTest::editFieldText()
{
    Form form;
    auto *field = new TMaskEditEx(&form.window);
    field->setGeometry(10, 10, 80, 21);
    field->setAlignement(Qt::AlignRight);
    field->setText(QStringLiteral("123"));
    QVERIFY(ShowActive(form.window));
    QAccessibleInterface *iface = Form::Of(field);
    QCOMPARE(iface->role(), QAccessible::EditableText);
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("123"));
    QVERIFY(iface->state().editable);
    QVERIFY(!iface->valueInterface());
    QAccessibleTextInterface *text = iface->textInterface();
    QCOMPARE(text->characterCount(), 3);
    const QRect last = text->characterRect(2);
    const QRect box(field->mapToGlobal(QPoint(0, 0)), field->size());
    QVERIFY(box.contains(last));
    QVERIFY(last.right() > box.center().x()); // right-aligned: the last digit at the right end
    QVERIFY(text->characterRect(0).left() < last.left());
    QCOMPARE(text->offsetAtPoint(last.topLeft() + QPoint(1, 1)), 2);
    iface->editableTextInterface()->replaceText(0, 3, QStringLiteral("45"));
    QCOMPARE(field->text(), QStringLiteral("45"));
}

// Each announcement shows the notification anew, so a screen reader speaks it where the focus
// is not; it is in the status bar, outside the bar's list of children, and named by its text.
void AccessibleTest::notificationShownAnew()
{
    Form form;
    auto *notice = new TAnnouncement(form.status);
    notice->setObjectName(QStringLiteral("notice"));
    QVERIFY(ShowActive(form.window));
    QAccessibleInterface *iface = Form::Of(notice);
    QCOMPARE(iface->role(), QAccessible::Notification);
    QVERIFY(iface->state().invisible);
    QVERIFY(!Children(Form::Of(form.status)).contains(notice));
    QCOMPARE(iface->parent(), Form::Of(form.status));

    AccessibleEventLog events;
    notice->announce(QStringLiteral("right. Score: 1 from 1 [ 100% ]"));
    QCOMPARE(events.entries(), QStringList{AccessibleEventLog::Entry("notice", QAccessible::ObjectShow)});
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("right. Score, 1 from 1, 100 percent")); // for the ear
    QVERIFY(!iface->state().invisible);
    QVERIFY(!notice->hasFocus());
    events.clear();
    notice->announce(QStringLiteral("wrong. Score: 1 from 2 [ 50% ]"));
    QCOMPARE(events.entries(), (QStringList{AccessibleEventLog::Entry("notice", QAccessible::ObjectHide),
                                            AccessibleEventLog::Entry("notice", QAccessible::ObjectShow)}));
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("wrong. Score, 1 from 2, 50 percent"));
    notice->announce(QString());
    QVERIFY(iface->state().invisible);
}

// The tab row lists its tabs and nothing else (no scroll buttons): "1 of 2". A tab is named by
// its caption, selected while its page shows, and its press action shows its page.
void AccessibleTest::tabRowHoldsItsTabs()
{
    QWidget window;
    auto *pages = new TPageControl(&window);
    pages->setGeometry(0, 0, 300, 200);
    pages->setTabSize(QSize(294, 20)); // wider than the row: no scroll buttons all the same
    pages->addPage(new TTabSheet, QStringLiteral("TALLIMO"));
    pages->addPage(new TTabSheet, QStringLiteral("WORKSPACE"));
    QVERIFY(ShowActive(window));
    QAccessibleInterface *row = Form::Of(pages->tabBar());
    QCOMPARE(row->role(), QAccessible::PageTabList);
    QCOMPARE(row->childCount(), 2);
    QCOMPARE(row->text(QAccessible::Name), QStringLiteral("TALLIMO"));
    QAccessibleInterface *second = row->child(1);
    QCOMPARE(second->role(), QAccessible::PageTab);
    QCOMPARE(second->parent(), row);
    QCOMPARE(row->indexOfChild(second), 1);
    QCOMPARE(row->child(1), second);
    QVERIFY(!second->state().selected);
    QVERIFY(row->child(0)->state().selected);
    QVERIFY(!row->child(2));
    second->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(pages->currentIndex(), 1);
    QVERIFY(second->state().selected);
    QCOMPARE(row->text(QAccessible::Name), QStringLiteral("WORKSPACE"));
    pages->tabBar()->setFocus();
    QCOMPARE(row->focusChild(), second);
    QVERIFY(second->state().focused);
    QVERIFY(second->rect().intersects(QRect(pages->tabBar()->mapToGlobal(QPoint(0, 0)), pages->tabBar()->size())));
    // The stack of pages is a plain pane without a name.
    QAccessibleInterface *stack = Form::Of(pages->currentWidget()->parentWidget());
    QCOMPARE(stack->role(), QAccessible::Pane);
    QCOMPARE(stack->text(QAccessible::Name), QString());
}

void AccessibleTest::applicationName()
{
    QAccessibleInterface *application = Form::Of(QCoreApplication::instance());
    QCOMPARE(application->role(), QAccessible::Application);
    SetAccessibleApplicationName(QStringLiteral("Tallimo"));
    QCOMPARE(application->text(QAccessible::Name), QStringLiteral("Tallimo"));
    SetAccessibleApplicationName(QString());
    QCOMPARE(application->text(QAccessible::Name), QCoreApplication::applicationName());
}

void AccessibleTest::namedShapeIsAGraphic()
{
    Form form;
    QAccessibleInterface *bar = Form::Of(form.bar);
    QCOMPARE(bar->role(), QAccessible::Graphic);
    QCOMPARE(bar->text(QAccessible::Name), QStringLiteral("Problem A mark"));
    QCOMPARE(bar->text(QAccessible::Description), QStringLiteral("not judged yet"));
}

void AccessibleTest::statusBarNamedByItsFirstPanel()
{
    Form form;
    form.status->setObjectName(QStringLiteral("status"));
    QAccessibleInterface *bar = Form::Of(form.status);
    QCOMPARE(bar->role(), QAccessible::StatusBar);
    QCOMPARE(bar->text(QAccessible::Name), QString());

    AccessibleEventLog events;
    form.status->setPanelText(0, QStringLiteral("Score: 1 from 1 [ 100% ]"));
    QCOMPARE(bar->text(QAccessible::Name), QStringLiteral("Score, 1 from 1, 100 percent")); // for the ear
    QCOMPARE(events.count(QStringLiteral("status"), QAccessible::NameChanged), 1);
    form.status->setPanelText(0, QStringLiteral("Score: 1 from 1 [ 100% ]")); // unchanged
    form.status->setPanelText(1, QStringLiteral("elsewhere"));
    QCOMPARE(events.count(QStringLiteral("status"), QAccessible::NameChanged), 1);
    QCOMPARE(bar->text(QAccessible::Name), QStringLiteral("Score, 1 from 1, 100 percent"));
    // The bar holds the panels after the first, which names it: the score is read once.
    QVERIFY(!Children(bar).contains(form.status->panel(0)));
    QVERIFY(Children(bar).contains(form.status->panel(1)));
}

void AccessibleTest::pagesNamedByTheirCaptions()
{
    QWidget window;
    auto *pages = new TPageControl(&window);
    auto *first = new TTabSheet;
    auto *second = new TTabSheet;
    pages->addPage(first, QStringLiteral("TALLIMO"));
    pages->addPage(second, QStringLiteral("WORKSPACE"));
    QCOMPARE(Form::Of(first)->role(), QAccessible::Pane);
    QCOMPARE(Form::Of(first)->text(QAccessible::Name), QStringLiteral("TALLIMO"));
    QCOMPARE(Form::Of(second)->text(QAccessible::Name), QStringLiteral("WORKSPACE"));
    QCOMPARE(Form::Of(pages->tabBar())->child(1)->role(), QAccessible::PageTab);
    QCOMPARE(Form::Of(pages->tabBar())->child(1)->text(QAccessible::Name), QStringLiteral("WORKSPACE"));
}

// The press action opens the link as a press with the mouse does; a dead link stays shut.
void AccessibleTest::linkOpensOnPress()
{
    QStringList opened;
    THTMLabel::setLinkOpener([&](const QString &target) { opened << target; });
    THTMLabel label;
    label.setHTMLText(QStringLiteral("<a href=\"https://www.tallimo.example/\">www.tallimo.example</a>"));
    QAccessibleInterface *link = Form::Of(&label);
    QCOMPARE(link->role(), QAccessible::Link);
    QCOMPARE(link->text(QAccessible::Name), QStringLiteral("www.tallimo.example"));
    QVERIFY(link->state().linked);
    QCOMPARE(link->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(opened, QStringList{"https://www.tallimo.example/"});

    label.setHTMLText(QStringLiteral("<a href=\"page.html\">dead</a> and <b>plain</b>"));
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    label.setHTMLText(QStringLiteral("no link"));
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(opened.size(), 1);
    THTMLabel::setLinkOpener({});
}

// The options are radio buttons with their checked state, and a change says so.
void AccessibleTest::radioOptions()
{
    QWidget window;
    auto *group = new TRadioGroup(&window);
    group->setTitle(QStringLiteral("Practice Type"));
    group->setItems({"Addition", "Subtraction"});
    group->setItemIndex(0);
    QAccessibleInterface *box = Form::Of(group);
    // A plain container (a filler), so that a screen reader names the group once.
    QCOMPARE(box->role(), QAccessible::Client);
    QCOMPARE(box->text(QAccessible::Name), QStringLiteral("Practice Type"));
    QAccessibleInterface *second = Form::Of(group->button(1));
    QCOMPARE(second->role(), QAccessible::RadioButton);
    QCOMPARE(second->parent(), box);
    QCOMPARE(box->indexOfChild(second), 1);
    QCOMPARE(box->childCount(), 2);
    QVERIFY(!second->state().checked);

    AccessibleEventLog events;
    group->setItemIndex(1);
    QVERIFY(second->state().checked);
    QVERIFY(!Form::Of(group->button(0))->state().checked);
    QVERIFY(events.contains(QStringLiteral("item0"), QAccessible::StateChanged));
    QVERIFY(events.contains(QStringLiteral("item1"), QAccessible::StateChanged));
}

QTEST_MAIN(AccessibleTest)
#include "accessible_test.moc"
