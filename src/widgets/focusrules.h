#pragma once
// What a focus change means for a field, by its reason; shared by the edit and the spin field.

#include <Qt>

// True when a focus-out with this reason means the focus went to another control of the same
// window: Tab, Shift+Tab, a mouse press, a shortcut or the program (setFocus elsewhere, the
// field hidden or disabled, a page switch). False when another window or a message box became
// active (the learner switched applications, too), or a popup or menu opened.
constexpr bool LeavesForAnotherControl(Qt::FocusReason reason) noexcept
{
    switch (reason) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::MouseFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
        return true;
    default:
        return false;
    }
}

// True when a focus-in with this reason is an entry by the keyboard (Tab, Shift+Tab, a
// shortcut) or by the program, the entries that select text. False for a mouse press, which
// places the caret, and for the focus coming back from another window, a popup or a menu.
constexpr bool EntersByKeyboardOrProgram(Qt::FocusReason reason) noexcept
{
    return reason != Qt::MouseFocusReason && LeavesForAnotherControl(reason);
}
