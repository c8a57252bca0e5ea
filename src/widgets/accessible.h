#pragma once
// What our controls tell screen readers where Qt's own accessible interfaces say too little.
//
// Qt describes its own widget classes well (buttons, radio buttons, line edits, labels, the tab
// row, group boxes); our classes that draw themselves reach Qt only as anonymous fillers. The
// factory installed here answers for them:
//  - a top-level plain widget: a frame (role Window) named by its title;
//  - a page (TTabSheet): a pane named by its tab's caption; a panel (TPanel): a pane;
//  - the text of a spin field (TAdvSpinEdit): a spin box, named and described by the spin field,
//    with its value, minimum and maximum; it stands in the spin field's place in the tree;
//  - a named shape (TShape): a graphic with the shape's name and description;
//  - a link label (THTMLabel): a link named by its visible text, whose press action opens it;
//  - a status bar (TStatusBar): a status bar named by the text of its first panel.
// Shapes and pictures (TImage) without an accessible name only decorate: the pages, panels and
// windows leave them out of their children. Everything else keeps Qt's own interface.

#include <QAccessible>

class QObject;

// Adds the factory; Qt asks it before its own. Call it once the application object exists (a
// factory added earlier would come after Qt's). Calling it again changes nothing.
void InstallAccessibleInterfaces();

// Tells screen readers that a text of `object` (its name, description or value) changed.
// Cheap when no screen reader listens.
void NotifyAccessible(QObject *object, QAccessible::Event event);
