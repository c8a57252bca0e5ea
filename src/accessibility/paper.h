#pragma once
// What a screen reader gets of the "Show how" window's paper and its sentence (the factory of
// accessible.h answers with these):
//  - the paper (TPaper): a read-only, multi-line text named by the step's sentence; its text is
//    the working line by line, each line worded for the ear, and its cursor the start of the line
//    the paper is on. Its lines stand one square apart on the screen;
//  - a step's label (TStepLabel): silent unless heard (the step's number but on the whole
//    working), then a label by its accessible name or text. The sentence is never heard: the
//    paper's name and the window's announcement already say it.

class QAccessibleInterface;
class QObject;
class QString;

// The interface for `object` when `key` is the paper's or the sentence's class, else nullptr.
QAccessibleInterface *PaperInterface(const QString &key, QObject *object);
