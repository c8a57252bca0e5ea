#include "widgets/TPasteLimit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMetaMethod>
#include <QMimeData>
#include <QMouseEvent>

#include <algorithm>
#include <memory>

namespace {

// True when `action` triggers the field's paste(), and then that connection is gone: the standard
// menu's Paste entry is found by what it does, not by an object name, which not every Qt version
// sets. Qt connects it by the slot's signature in some versions (6.4) and by function pointer in
// others; each kind is removed by its own kind of disconnect.
bool TakePasteConnection(QAction *action, QLineEdit *edit)
{
    static const QMetaMethod triggered = QMetaMethod::fromSignal(&QAction::triggered);
    static const QMetaMethod paste =
        QLineEdit::staticMetaObject.method(QLineEdit::staticMetaObject.indexOfSlot("paste()"));
    return QObject::disconnect(action, triggered, edit, paste)
        || QObject::disconnect(action, &QAction::triggered, edit, &QLineEdit::paste);
}

} // namespace

TPasteLimit::TPasteLimit(QLineEdit *edit) : QObject(edit) {}

void TPasteLimit::Install(QLineEdit *edit)
{
    edit->setMaxLength(kMaxLength);
    edit->installEventFilter(new TPasteLimit(edit));
}

bool TPasteLimit::Overflows(const QLineEdit *edit, const QString &text)
{
    const qsizetype kept = edit->text().size() - edit->selectedText().size();
    return text.size() > kMaxLength - kept;
}

bool TPasteLimit::PasteCut(QLineEdit *edit)
{
    const QString text = QGuiApplication::clipboard()->text();
    if (!Overflows(edit, text))
        return false;
    Insert(edit, text);
    return true;
}

void TPasteLimit::Insert(QLineEdit *edit, const QString &text)
{
    const qsizetype kept = edit->text().size() - edit->selectedText().size();
    edit->insert(text.left(std::max<qsizetype>(0, kMaxLength - kept)));
}

bool TPasteLimit::eventFilter(QObject *watched, QEvent *event)
{
    auto *edit = qobject_cast<QLineEdit *>(watched);
    if (!edit || edit->isReadOnly())
        return QObject::eventFilter(watched, event);
    QClipboard *clipboard = QGuiApplication::clipboard();

    switch (event->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste) && PasteCut(edit))
            return true;
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::MiddleButton && clipboard->supportsSelection() &&
            Overflows(edit, clipboard->text(QClipboard::Selection))) {
            edit->deselect();
            Insert(edit, clipboard->text(QClipboard::Selection));
            return true;
        }
        break;
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        if (drop->mimeData()->hasText() && Overflows(edit, drop->mimeData()->text())) {
            edit->deselect();
            edit->setCursorPosition(edit->cursorPositionAt(drop->position().toPoint()));
            Insert(edit, drop->mimeData()->text());
            drop->acceptProposedAction();
            return true;
        }
        break;
    }
    case QEvent::ContextMenu: {
        // The standard menu, with its Paste going through the limit.
        const std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
        for (QAction *action : menu->actions()) {
            if (TakePasteConnection(action, edit))
                connect(action, &QAction::triggered, edit, [edit] {
                    if (!PasteCut(edit))
                        edit->paste();
                });
        }
        menu->exec(static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
