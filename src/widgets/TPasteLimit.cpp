#include "widgets/TPasteLimit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include <algorithm>
#include <memory>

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
        if (static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste) &&
            Overflows(edit, clipboard->text())) {
            Insert(edit, clipboard->text());
            return true;
        }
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
        if (QAction *paste = menu->findChild<QAction *>(QStringLiteral("edit-paste"))) {
            paste->disconnect();
            connect(paste, &QAction::triggered, edit, [edit] {
                const QString text = QGuiApplication::clipboard()->text();
                if (Overflows(edit, text))
                    Insert(edit, text);
                else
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
