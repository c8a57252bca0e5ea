#pragma once
// The window tests' fixture: a fresh window dealing from a known random seed, its controls by
// name, and real keys sent to the control with the focus.

#include <QApplication>
#include <QLineEdit>
#include <QObject>
#include <QTest>

#include "frmMain.h"

class TWindowFixture : public QObject {
protected:
    TForm1 *form = nullptr;

    // A fresh window, shown and active, dealing from a known seed.
    void Open()
    {
        delete form;
        form = new TForm1;
        form->show();
        if (!QTest::qWaitForWindowActive(form))
            qFatal("the window did not become active");
        practice::RandSeed(1234);
    }
    void Close()
    {
        delete form;
        form = nullptr;
    }

    template <typename T = QWidget>
    T *Find(const QString &name) const
    {
        form->EnsureWorkspacePage(); // the workspace page is made when first needed
        T *widget = form->findChild<T *>(name);
        if (!widget)
            qFatal("no control named %s", qPrintable(name));
        return widget;
    }
    // A field, or the text of a spin field.
    QLineEdit *Edit(const QString &name) const
    {
        if (auto *edit = qobject_cast<QLineEdit *>(Find(name)))
            return edit;
        return Find(name)->findChild<QLineEdit *>();
    }
    QString Text(const QString &name) const { return Edit(name)->text(); }
    qint64 Value(const QString &name) const { return Text(name).toLongLong(); }
    // The control with the focus, by its name or its nearest named ancestor's.
    static QString FocusName()
    {
        QWidget *focus = QApplication::focusWidget();
        while (focus && focus->objectName().isEmpty())
            focus = focus->parentWidget();
        return focus ? focus->objectName() : QString();
    }
    static void Type(const QString &text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    void Click(const QString &name) const { QTest::mouseClick(Find(name), Qt::LeftButton); }
};
