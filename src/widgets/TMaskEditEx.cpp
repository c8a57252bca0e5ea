/*
 * A one-line field that can move the focus on Enter as Tab does, selects its first character when
 * the keyboard or the program brings the focus in, and emits exited() when the focus leaves for
 * another control. m_entered is set on each focus-in and cleared only by a focus-out that leaves
 * for another control, so exited() follows only a real entry.
 */
#include "widgets/TMaskEditEx.h"

#include "widgets/TPasteLimit.h"
#include "widgets/focusframe.h"
#include "widgets/focusrules.h"

#include <QFocusEvent>
#include <QKeyEvent>


TMaskEditEx::TMaskEditEx(QWidget *parent)
    : QLineEdit(parent)
{
    TPasteLimit::Install(this);
}

void TMaskEditEx::setAlignement(Qt::Alignment alignment)
{
    setAlignment(alignment);
}

void TMaskEditEx::setEnterTab(bool on)
{
    m_enterTab = on;
}

bool TMaskEditEx::enterTab() const
{
    return m_enterTab;
}

void TMaskEditEx::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // With Enter-as-Tab on, the key is accepted here and the line edit never handles it.
    if (m_enterTab && enter) {
        focusNextChild();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TMaskEditEx::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    m_entered = true;
    // Typing replaces the first character, e.g. the "0" a remainder field starts with.
    if (EntersByKeyboardOrProgram(event->reason()))
        setSelection(0, text().isEmpty() ? 0 : 1);
}

void TMaskEditEx::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    const bool wasEntered = m_entered;
    // A focus-out to a popup, menu or other window returns early and keeps m_entered set, so the
    // later real exit still emits.
    if (!LeavesForAnotherControl(event->reason()))
        return;
    // Cleared before the emit, so a handler that moves the focus again does not cause a second
    // exited().
    m_entered = false;
    if (wasEntered)
        emit exited();
}

void TMaskEditEx::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    PaintFocusFrame(*this);
}
