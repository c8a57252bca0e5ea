#pragma once
// Helpers for the tests of what screen readers get: switching Qt's accessibility on as a screen
// reader would, a log of the accessibility events, and a walk of the accessible tree.

#include <QAccessible>
#include <QList>
#include <QMap>
#include <QString>
#include <QWidget>

#include "accessibility/accessible.h"

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

// Qt sends accessibility events only while a screen reader listens; under the offscreen
// platform nothing does, so the test plays that part. False when the platform has none.
inline bool SwitchAccessibilityOn()
{
    QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    if (!platform)
        return false;
    platform->setActive(true);
    return true;
}

// A screen reader listening while it lives, and none after it: for a test of what one hears in
// a window made before it came. on() is false when the platform has no accessibility.
class ScreenReaderListening
{
public:
    ScreenReaderListening() : on_(SwitchAccessibilityOn()) {}
    ~ScreenReaderListening()
    {
        if (on_)
            QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
    }
    ScreenReaderListening(const ScreenReaderListening &) = delete;
    ScreenReaderListening &operator=(const ScreenReaderListening &) = delete;
    bool on() const { return on_; }

private:
    bool on_;
};

// The name a control answers to in the tests: its own object name, or its nearest named
// ancestor's (a spin field's text answers to the spin field).
inline QString ControlName(const QObject *object)
{
    while (object && object->objectName().isEmpty())
        object = object->parent();
    return object ? object->objectName() : QString();
}

// Every accessibility event that reaches screen readers while it is alive, as "name:event".
class AccessibleEventLog
{
public:
    AccessibleEventLog()
    {
        entries().clear();
        SetAccessibleEventSink(&Record);
    }
    ~AccessibleEventLog() { SetAccessibleEventSink(nullptr); }

    static QString Entry(const QString &control, QAccessible::Event event)
    {
        return control + QLatin1Char(':') + QString::number(int(event), 16);
    }
    bool contains(const QString &control, QAccessible::Event event) const
    {
        return entries().contains(Entry(control, event));
    }
    qsizetype count(const QString &control, QAccessible::Event event) const
    {
        return entries().count(Entry(control, event));
    }
    void clear() { entries().clear(); }
    static QStringList &entries()
    {
        static QStringList log;
        return log;
    }

private:
    static void Record(QAccessibleEvent *event)
    {
        if (event->object())
            entries().append(Entry(ControlName(event->object()), event->type()));
    }
};

// The accessible tree under `root`, each interface under its control's name (page tabs, which
// have no object, as "tab:" and their caption). Reports, through `fault`, every child whose
// parent or index does not lead back to where the walk found it.
inline void WalkAccessibleTree(QAccessibleInterface *root, QMap<QString, QAccessibleInterface *> &found,
                               QStringList &fault)
{
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface *child = root->child(i);
        if (!child) {
            fault << QStringLiteral("no child %1 of %2").arg(i).arg(root->text(QAccessible::Name));
            continue;
        }
        const QString name = child->object() ? ControlName(child->object())
                                             : QStringLiteral("tab:") + child->text(QAccessible::Name);
        if (child->parent() != root || root->indexOfChild(child) != i)
            fault << name;
        if (!found.contains(name))
            found.insert(name, child);
        WalkAccessibleTree(child, found, fault);
    }
}
