#include "widgets/accessible.h"

#include "widgets/TAdvSpinEdit.h"
#include "widgets/THTMLabel.h"
#include "widgets/TImage.h"
#include "widgets/TPanel.h"
#include "widgets/TPasteLimit.h"
#include "widgets/TShape.h"
#include "widgets/TStatusBar.h"
#include "widgets/TTabSheet.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>

#include <algorithm>

namespace {

// A shape or picture nobody named only decorates: a screen reader has nothing to say about it.
bool IsDecoration(const QWidget *widget)
{
    return (qobject_cast<const TShape *>(widget) || qobject_cast<const TImage *>(widget))
        && widget->accessibleName().isEmpty();
}

// The spin field whose text `edit` is, or nullptr.
TAdvSpinEdit *SpinFieldOf(QObject *edit)
{
    auto *spin = qobject_cast<TAdvSpinEdit *>(edit->parent());
    return spin && spin->lineEdit() == edit ? spin : nullptr;
}

// The widgets a container lists as its accessible children: its child widgets in order, less
// windows, menus and decorations, and a spin field's text in the place of the spin field.
QList<QWidget *> AccessibleChildren(const QWidget *container)
{
    QList<QWidget *> children;
    for (QObject *object : container->children()) {
        auto *child = qobject_cast<QWidget *>(object);
        if (!child || child->isWindow() || qobject_cast<QMenu *>(child) || IsDecoration(child))
            continue;
        if (auto *spin = qobject_cast<TAdvSpinEdit *>(child))
            child = spin->lineEdit();
        children.append(child);
    }
    return children;
}

// Our plain widgets: windows, pages, panels, shapes and the status bar. The role and the name
// are worked out when asked, as names are given after the widget is made.
class TWidgetAccessible final : public QAccessibleWidget
{
public:
    explicit TWidgetAccessible(QWidget *widget) : QAccessibleWidget(widget) {}

    QAccessible::Role role() const override
    {
        const QWidget *w = widget();
        if (w->isWindow())
            return QAccessible::Window;
        if (qobject_cast<const TTabSheet *>(w) || qobject_cast<const TPanel *>(w))
            return QAccessible::Pane;
        if (qobject_cast<const TStatusBar *>(w))
            return QAccessible::StatusBar;
        if ((qobject_cast<const TShape *>(w) || qobject_cast<const TImage *>(w)) && !w->accessibleName().isEmpty())
            return QAccessible::Graphic;
        return QAccessible::Client;
    }

    QString text(QAccessible::Text t) const override
    {
        const QString text = QAccessibleWidget::text(t);
        if (t != QAccessible::Name || !text.isEmpty())
            return text;
        // A page is named by its tab's caption, a status bar by its first panel.
        if (auto *page = qobject_cast<const TTabSheet *>(widget())) {
            for (const QWidget *p = page->parentWidget(); p; p = p->parentWidget())
                if (auto *pages = qobject_cast<const QTabWidget *>(p))
                    return pages->tabText(pages->indexOf(page));
        }
        if (auto *bar = qobject_cast<const TStatusBar *>(widget()))
            return bar->panelCount() > 0 ? bar->panel(0)->text() : QString();
        return text;
    }

    int childCount() const override { return static_cast<int>(AccessibleChildren(widget()).size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> children = AccessibleChildren(widget());
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children.at(index))
                                                     : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        auto *object = child ? qobject_cast<QWidget *>(child->object()) : nullptr;
        return object ? static_cast<int>(AccessibleChildren(widget()).indexOf(object)) : -1;
    }
};

// The link label: a link named by what it shows; pressing it opens the link.
class TLinkAccessible final : public QAccessibleWidget
{
public:
    explicit TLinkAccessible(THTMLabel *label) : QAccessibleWidget(label, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override
    {
        const QString text = QAccessibleWidget::text(t);
        if (t != QAccessible::Name || !text.isEmpty())
            return text;
        return label()->plainText();
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = true;
        return state;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &action) override
    {
        if (action == pressAction())
            label()->openFirstLink();
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    THTMLabel *label() const { return static_cast<THTMLabel *>(widget()); }
};

// The text of a spin field, which has the focus whenever the spin field has it: the spin box a
// screen reader meets, named and described by the spin field, in the spin field's place.
class TSpinTextAccessible final : public QAccessibleWidget,
                                  public QAccessibleTextInterface,
                                  public QAccessibleEditableTextInterface,
                                  public QAccessibleValueInterface
{
public:
    explicit TSpinTextAccessible(QLineEdit *edit) : QAccessibleWidget(edit, QAccessible::SpinBox) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        switch (type) {
        case QAccessible::TextInterface: return static_cast<QAccessibleTextInterface *>(this);
        case QAccessible::EditableTextInterface: return static_cast<QAccessibleEditableTextInterface *>(this);
        case QAccessible::ValueInterface: return static_cast<QAccessibleValueInterface *>(this);
        default: return QAccessibleWidget::interface_cast(type);
        }
    }

    QString text(QAccessible::Text t) const override
    {
        const TAdvSpinEdit *owner = spin();
        switch (t) {
        case QAccessible::Name: return owner ? owner->accessibleName() : QString();
        case QAccessible::Description: return owner ? owner->accessibleDescription() : QString();
        case QAccessible::Value: return edit()->text();
        default: return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.selectableText = true;
        return state;
    }

    // The whole spin field, arrows included.
    QRect rect() const override
    {
        const QWidget *area = spin() ? static_cast<const QWidget *>(spin()) : edit();
        return {area->mapToGlobal(QPoint(0, 0)), area->size()};
    }

    // The spin field's container lists this text in the spin field's place.
    QAccessibleInterface *parent() const override
    {
        QWidget *owner = spin();
        if (!owner)
            return QAccessibleWidget::parent();
        if (QWidget *container = owner->parentWidget()) {
            QAccessibleInterface *above = QAccessible::queryAccessibleInterface(container);
            if (above && above->indexOfChild(this) >= 0)
                return above;
        }
        return QAccessible::queryAccessibleInterface(owner);
    }
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    // QAccessibleValueInterface
    QVariant currentValue() const override { return spin() ? spin()->value() : QVariant(); }
    void setCurrentValue(const QVariant &value) override
    {
        if (TAdvSpinEdit *owner = spin())
            owner->setValue(value.toInt());
    }
    QVariant maximumValue() const override { return spin() ? spin()->maximum() : QVariant(); }
    QVariant minimumValue() const override { return spin() ? spin()->minimum() : QVariant(); }
    QVariant minimumStepSize() const override { return 1; }

    // QAccessibleTextInterface, over the one line of text
    void selection(int index, int *start, int *end) const override
    {
        *start = *end = 0;
        if (index != 0 || !edit()->hasSelectedText())
            return;
        *start = edit()->selectionStart();
        *end = *start + edit()->selectionLength();
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index == 0)
            edit()->deselect();
    }
    void setSelection(int index, int start, int end) override
    {
        if (index == 0)
            edit()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    QString text(int start, int end) const override
    {
        start = std::max(0, start);
        return end > start ? edit()->text().mid(start, end - start) : QString();
    }
    int characterCount() const override { return static_cast<int>(edit()->text().size()); }
    // Where a character stands, assuming the left-aligned text of a spin field.
    QRect characterRect(int offset) const override
    {
        const QString text = edit()->text();
        if (offset < 0 || offset >= text.size())
            return {};
        const QFontMetrics metrics(edit()->font());
        const QRect area = edit()->contentsRect();
        const int x = area.left() + metrics.horizontalAdvance(text.left(offset));
        const QRect local(x, area.top(), metrics.horizontalAdvance(text.at(offset)), area.height());
        return local.translated(edit()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int) override { edit()->setCursorPosition(start); }
    QString attributes(int, int *start, int *end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

    // QAccessibleEditableTextInterface: edits as pastes, within the field's length limit
    void deleteText(int start, int end) override
    {
        if (end <= start)
            return;
        edit()->setSelection(start, end - start);
        edit()->del();
    }
    void insertText(int offset, const QString &text) override
    {
        edit()->setCursorPosition(offset);
        TPasteLimit::Insert(edit(), text);
    }
    void replaceText(int start, int end, const QString &text) override
    {
        edit()->setSelection(start, end - start);
        TPasteLimit::Insert(edit(), text);
    }

private:
    QLineEdit *edit() const { return static_cast<QLineEdit *>(widget()); }
    TAdvSpinEdit *spin() const { return SpinFieldOf(widget()); }
};

// Qt asks for each class of an object from the most derived up, every factory in turn, the
// last added first. Our classes reach the plain widget's class before any of Qt's, except the
// panel, which Qt would take as a frame, and the picture, which Qt would take as a text label
// until its pixmap is decoded at the first paint; a spin field's text is asked for as a line edit.
QAccessibleInterface *Factory(const QString &key, QObject *object)
{
    if (key == QLatin1String("QLineEdit"))
        return SpinFieldOf(object) ? new TSpinTextAccessible(static_cast<QLineEdit *>(object)) : nullptr;
    if (key != QLatin1String("QWidget") && key != QLatin1String("TPanel") && key != QLatin1String("TImage"))
        return nullptr;
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (auto *label = qobject_cast<THTMLabel *>(widget))
        return new TLinkAccessible(label);
    return new TWidgetAccessible(widget);
}

} // namespace

void InstallAccessibleInterfaces()
{
    QAccessible::installFactory(Factory);
}

void NotifyAccessible(QObject *object, QAccessible::Event event)
{
    QAccessibleEvent notice(object, event);
    QAccessible::updateAccessibility(&notice);
}
