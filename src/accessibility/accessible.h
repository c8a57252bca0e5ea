#pragma once
// What our controls tell screen readers where Qt's own accessible interfaces say too little.
//
// Qt describes its own widget classes well (buttons, radio buttons, labels, group boxes); our
// classes that draw themselves reach Qt only as anonymous fillers. The factory installed here
// answers for them:
//  - the application: named by SetAccessibleApplicationName;
//  - a top-level plain widget: a frame (role Window) named by its title;
//  - a page (TTabSheet): a pane named by its tab's caption; a panel (TPanel) and the stack of
//    pages inside the page control: a pane;
//  - the tab row: a page tab list holding its tabs and nothing else;
//  - the radio group (TRadioGroup): a plain container named by its title, which screen readers
//    then say once, as the group of the option the focus enters, and not again as a container;
//  - an edit field (TMaskEditEx): an editable text;
//  - a spin field (TAdvSpinEdit): a spin box, with its name, description, text, value, minimum
//    and maximum. Its text is the focus widget inside it: when it takes the focus, screen
//    readers meet the same spin box there; it is in nobody's list of children;
//  - a named shape (TShape): a graphic with the shape's name and description;
//  - a notification (TAnnouncement): a notification named by its text;
//  - a link label (THTMLabel): a link named by its visible text, whose press action opens it;
//  - a status bar (TStatusBar): a status bar named by the text of its first panel, holding
//    the other panels;
//  - the "Show how" paper (TPaper) and its step's sentence (TStepLabel): see paper.h.
// Shapes and pictures (TImage) without an accessible name only decorate: the pages, panels and
// windows leave them out of their children. Everything else keeps Qt's own interface.

#include <QAccessible>
#include <QString>

#include <functional>

class QObject;
class QWidget;

// Adds the factory, and the filter of events below; Qt asks the factory before its own. Call it once the application object exists (a
// factory added earlier would come after Qt's), before anything asks for an interface.
// Calling it again changes nothing.
void InstallAccessibleInterfaces();

// The application's name on the accessibility bus (the application name when unset).
void SetAccessibleApplicationName(const QString &name);

// Gives `widget` texts worked out each time a screen reader asks: `texts` returns the text of
// the kind asked for, or a null QString to leave that kind as it was (the widget's accessible
// name, description or value). Changing what it returns sends nothing, so a screen reader hears
// the new text when it next looks (on the focus, in review), and no event needs to be pushed.
// An empty function removes it. Lives as long as the widget.
using TAccessibleTexts = std::function<QString(QAccessible::Text)>;
void SetAccessibleTexts(QWidget *widget, TAccessibleTexts texts);

// Tells screen readers that a text of `object` (its name, description or value) changed.
// Cheap when no screen reader listens.
void NotifyAccessible(QObject *object, QAccessible::Event event);

// While one lives, a change of text in a field without the focus reaches no screen reader: a
// deal rewrites some forty fields, which a screen reader would queue as twice as many events,
// and above fifty it drops what it would have spoken (a verdict, the new sheet's announcement).
// It speaks a change of text only in the field with the focus, and reads the others afresh when
// it comes to them. Nests.
class TQuietFields
{
public:
    TQuietFields();
    ~TQuietFields();
    TQuietFields(const TQuietFields &) = delete;
    TQuietFields &operator=(const TQuietFields &) = delete;
};

// While one lives, a change of a control's name or description reaches no screen reader: the
// names worded for the ear as a screen reader starts to listen, which it has not read yet. Nests.
class TQuietNames
{
public:
    TQuietNames();
    ~TQuietNames();
    TQuietNames(const TQuietNames &) = delete;
    TQuietNames &operator=(const TQuietNames &) = delete;
};

// Where the events that pass the filter go instead of the platform's screen-reader bridge (a
// test's log of what screen readers are sent); nullptr sends them to the bridge again.
using TAccessibleEventSink = void (*)(QAccessibleEvent *event);
void SetAccessibleEventSink(TAccessibleEventSink sink);
