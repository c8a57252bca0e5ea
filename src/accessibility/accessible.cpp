#include "accessibility/accessible.h"

#include "accessibility/paper.h"
#include "accessibility/spoken.h"

#include "widgets/TAdvSpinEdit.h"
#include "accessibility/TAnnouncement.h"
#include "widgets/THTMLabel.h"
#include "widgets/TImage.h"
#include "widgets/TMaskEditEx.h"
#include "widgets/TPanel.h"
#include "widgets/TPasteLimit.h"
#include "widgets/TRadioGroup.h"
#include "widgets/TShape.h"
#include "widgets/TStatusBar.h"
#include "widgets/TTabSheet.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <vector>

namespace {

// The texts given on demand (SetAccessibleTexts), by widget.
QHash<const QObject *, TAccessibleTexts> &TextRegistry()
{
    static QHash<const QObject *, TAccessibleTexts> registry;
    return registry;
}

// The text `object` gives on demand, or a null QString.
QString RegisteredText(const QObject *object, QAccessible::Text t)
{
    const auto found = TextRegistry().constFind(object);
    return found != TextRegistry().constEnd() ? (*found)(t) : QString();
}

int QuietDepth = 0;
int QuietNamesDepth = 0;
const QObject *Focused = nullptr; // what the last focus event told of
TAccessibleEventSink EventSink = nullptr;
QAccessible::UpdateHandler PlatformHandler = nullptr; // a handler installed before ours

// A change of text in a field without the focus, while the fields are quiet.
bool Quietened(const QAccessibleEvent *event)
{
    if (QuietDepth == 0)
        return false;
    switch (event->type()) {
    case QAccessible::TextUpdated:
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextCaretMoved:
    case QAccessible::TextSelectionChanged:
    case QAccessible::ValueChanged: break;
    default: return false;
    }
    auto *field = qobject_cast<const QWidget *>(event->object());
    return field && qobject_cast<const QLineEdit *>(field) && !field->hasFocus();
}

// A field taking the focus selects its text before Qt tells of the focus: a screen reader would
// say the selection, then the field with its selection again.
bool BeforeItsFocus(const QAccessibleEvent *event)
{
    if (event->type() != QAccessible::TextSelectionChanged && event->type() != QAccessible::TextCaretMoved)
        return false;
    auto *field = qobject_cast<const QWidget *>(event->object());
    return field && field->hasFocus() && field != Focused;
}

// Every event Qt sends a screen reader passes here.
void FilterEvent(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::Focus)
        Focused = event->object();
    if (Quietened(event) || BeforeItsFocus(event))
        return;
    if (QuietNamesDepth > 0
        && (event->type() == QAccessible::NameChanged || event->type() == QAccessible::DescriptionChanged))
        return;
    if (EventSink) {
        EventSink(event);
        return;
    }
    // On to the bridge: Qt hands an event to the platform when no handler is installed.
    QAccessible::installUpdateHandler(PlatformHandler);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(FilterEvent);
}

QString &ApplicationName()
{
    static QString name;
    return name;
}

// A shape or picture nobody named only decorates: a screen reader has nothing to say about it.
bool IsDecoration(const QWidget *widget)
{
    return (qobject_cast<const TShape *>(widget) || qobject_cast<const TImage *>(widget))
        && widget->accessibleName().isEmpty() && RegisteredText(widget, QAccessible::Name).isNull();
}

// The spin field whose text `edit` is, or nullptr.
TAdvSpinEdit *SpinFieldOf(QObject *edit)
{
    auto *spin = edit ? qobject_cast<TAdvSpinEdit *>(edit->parent()) : nullptr;
    return spin && spin->lineEdit() == edit ? spin : nullptr;
}

// The widgets a container lists as its accessible children: its child widgets in order, less
// windows, menus and decorations; a status bar leaves out its first panel, which names it.
QList<QWidget *> AccessibleChildren(const QWidget *container)
{
    auto *bar = qobject_cast<const TStatusBar *>(container);
    QList<QWidget *> children;
    for (QObject *object : container->children()) {
        auto *child = qobject_cast<QWidget *>(object);
        if (!child || child->isWindow() || qobject_cast<QMenu *>(child) || IsDecoration(child))
            continue;
        // A status bar's first panel names it; a notification is spoken, not reviewed.
        if ((bar && child == bar->panel(0)) || qobject_cast<TAnnouncement *>(child))
            continue;
        children.append(child);
    }
    return children;
}

// Where the child `child` of `container` stands in its list; a spin field's text stands for its
// spin field, as it is the spin box a screen reader meets on the focus.
int IndexOfAccessibleChild(const QWidget *container, const QAccessibleInterface *child)
{
    QObject *object = child ? child->object() : nullptr;
    if (TAdvSpinEdit *spin = SpinFieldOf(object))
        object = spin;
    auto *widget = qobject_cast<QWidget *>(object);
    return widget ? static_cast<int>(AccessibleChildren(container).indexOf(widget)) : -1;
}

// Our plain widgets: windows, pages, panels, the page stack, shapes, the notification and the
// status bar. The role and the name are worked out when asked, as names are given after the
// widget is made.
class TWidgetAccessible final : public QAccessibleWidget
{
public:
    explicit TWidgetAccessible(QWidget *widget) : QAccessibleWidget(widget) {}

    QAccessible::Role role() const override
    {
        const QWidget *w = widget();
        if (w->isWindow())
            return QAccessible::Window;
        if (qobject_cast<const TTabSheet *>(w) || qobject_cast<const TPanel *>(w)
            || qobject_cast<const QStackedWidget *>(w))
            return QAccessible::Pane;
        if (qobject_cast<const TStatusBar *>(w))
            return QAccessible::StatusBar;
        if (qobject_cast<const TAnnouncement *>(w))
            return QAccessible::Notification;
        if ((qobject_cast<const TShape *>(w) || qobject_cast<const TImage *>(w)) && !IsDecoration(w))
            return QAccessible::Graphic;
        return QAccessible::Client;
    }

    QString text(QAccessible::Text t) const override
    {
        const QString shown = ShownText(t);
        return t == QAccessible::Name || t == QAccessible::Description ? Spoken(shown) : shown;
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
        return IndexOfAccessibleChild(widget(), child);
    }

private:
    // The text as the widget holds it, before it is worded for the ear.
    QString ShownText(QAccessible::Text t) const
    {
        if (const QString given = RegisteredText(widget(), t); !given.isNull())
            return given;
        const QString text = QAccessibleWidget::text(t);
        if (t != QAccessible::Name || !text.isEmpty())
            return text;
        // A page is named by its tab's caption, a status bar by its first panel, a
        // notification by its text.
        if (auto *page = qobject_cast<const TTabSheet *>(widget())) {
            for (const QWidget *p = page->parentWidget(); p; p = p->parentWidget())
                if (auto *pages = qobject_cast<const QTabWidget *>(p))
                    return pages->tabText(pages->indexOf(page));
        }
        if (auto *bar = qobject_cast<const TStatusBar *>(widget()))
            return bar->panelCount() > 0 ? bar->panel(0)->text() : QString();
        if (auto *notice = qobject_cast<const TAnnouncement *>(widget()))
            return notice->text();
        if (auto *group = qobject_cast<const TRadioGroup *>(widget()))
            return group->title().remove(QRegularExpression(QStringLiteral("&(?!&)")));
        return text;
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

// A one-line text a screen reader reads and edits: an edit field (an editable text), or a spin
// field (a spin box with a value). The spin box stands on the spin field itself and, as the
// focus lies on the spin field's text, on that text too: both give the spin field's name,
// description, value and range, and the text's parent is the spin field's container.
class TTextFieldAccessible final : public QAccessibleWidget,
                                   public QAccessibleTextInterface,
                                   public QAccessibleEditableTextInterface,
                                   public QAccessibleValueInterface
{
public:
    // `widget` is the field, the spin field or the spin field's text; `edit` holds the text.
    TTextFieldAccessible(QWidget *widget, QLineEdit *edit, TAdvSpinEdit *spin)
        : QAccessibleWidget(widget, spin ? QAccessible::SpinBox : QAccessible::EditableText), m_edit(edit),
          m_spin(spin)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        switch (type) {
        case QAccessible::TextInterface: return static_cast<QAccessibleTextInterface *>(this);
        case QAccessible::EditableTextInterface: return static_cast<QAccessibleEditableTextInterface *>(this);
        case QAccessible::ValueInterface:
            return m_spin ? static_cast<QAccessibleValueInterface *>(this) : nullptr;
        default: return QAccessibleWidget::interface_cast(type);
        }
    }

    QString text(QAccessible::Text t) const override
    {
        const QWidget *named = named_();
        if (!named || !m_edit)
            return {};
        if (const QString given = RegisteredText(named, t); !given.isNull())
            return t == QAccessible::Name || t == QAccessible::Description ? Spoken(given) : given;
        switch (t) {
        case QAccessible::Name: return Spoken(named->accessibleName());
        case QAccessible::Description: return Spoken(named->accessibleDescription());
        case QAccessible::Value: return m_edit->text();
        default: return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !m_edit || !m_edit->isReadOnly();
        state.readOnly = m_edit && m_edit->isReadOnly();
        state.selectableText = true;
        return state;
    }

    // The whole field, a spin field's arrows included.
    QRect rect() const override
    {
        const QWidget *area = named_() ? named_() : widget();
        return {area->mapToGlobal(QPoint(0, 0)), area->size()};
    }

    // The spin field's text answers to the spin field's container.
    QAccessibleInterface *parent() const override
    {
        if (m_spin && widget() != m_spin)
            if (QAccessibleInterface *spinBox = QAccessible::queryAccessibleInterface(m_spin))
                return spinBox->parent();
        return QAccessibleWidget::parent();
    }
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    // QAccessibleValueInterface, for a spin field
    QVariant currentValue() const override { return m_spin ? m_spin->value() : QVariant(); }
    void setCurrentValue(const QVariant &value) override
    {
        if (m_spin)
            m_spin->setValue(value.toInt());
    }
    QVariant maximumValue() const override { return m_spin ? m_spin->maximum() : QVariant(); }
    QVariant minimumValue() const override { return m_spin ? m_spin->minimum() : QVariant(); }
    QVariant minimumStepSize() const override { return 1; }

    // QAccessibleTextInterface, over the one line of text
    void selection(int index, int *start, int *end) const override
    {
        *start = *end = 0;
        if (index != 0 || !m_edit || !m_edit->hasSelectedText())
            return;
        *start = m_edit->selectionStart();
        *end = *start + m_edit->selectionLength();
    }
    int selectionCount() const override { return m_edit && m_edit->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index == 0 && m_edit)
            m_edit->deselect();
    }
    void setSelection(int index, int start, int end) override
    {
        if (index == 0 && m_edit)
            m_edit->setSelection(start, end - start);
    }
    int cursorPosition() const override { return m_edit ? m_edit->cursorPosition() : 0; }
    void setCursorPosition(int position) override
    {
        if (m_edit)
            m_edit->setCursorPosition(position);
    }
    QString text(int start, int end) const override
    {
        start = std::max(0, start);
        return m_edit && end > start ? m_edit->text().mid(start, end - start) : QString();
    }
    int characterCount() const override { return m_edit ? static_cast<int>(m_edit->text().size()) : 0; }
    // Where a character stands, for a text aligned left, right or centred in the field.
    QRect characterRect(int offset) const override
    {
        if (!m_edit)
            return {};
        const QString text = m_edit->text();
        if (offset < 0 || offset >= text.size())
            return {};
        const QFontMetrics metrics(m_edit->font());
        const QRect area = m_edit->contentsRect().adjusted(2, 0, -2, 0);
        const QRect line = QStyle::alignedRect(m_edit->layoutDirection(), m_edit->alignment(),
                                               QSize(metrics.horizontalAdvance(text), area.height()), area);
        const int x = line.left() + metrics.horizontalAdvance(text.left(offset));
        const QRect local(x, area.top(), metrics.horizontalAdvance(text.at(offset)), area.height());
        return local.translated(m_edit->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return m_edit ? m_edit->cursorPositionAt(m_edit->mapFromGlobal(point)) : -1;
    }
    void scrollToSubstring(int start, int) override { setCursorPosition(start); }
    QString attributes(int, int *start, int *end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

    // QAccessibleEditableTextInterface: edits as pastes, within the field's length limit
    void deleteText(int start, int end) override
    {
        if (!m_edit || end <= start)
            return;
        m_edit->setSelection(start, end - start);
        m_edit->del();
    }
    void insertText(int offset, const QString &text) override
    {
        if (!m_edit)
            return;
        m_edit->setCursorPosition(offset);
        TPasteLimit::Insert(m_edit, text);
    }
    void replaceText(int start, int end, const QString &text) override
    {
        if (!m_edit)
            return;
        m_edit->setSelection(start, end - start);
        TPasteLimit::Insert(m_edit, text);
    }

private:
    // The widget whose name and description these are: the spin field, or the field itself.
    const QWidget *named_() const { return m_spin ? static_cast<QWidget *>(m_spin.data()) : widget(); }

    QPointer<QLineEdit> m_edit;
    QPointer<TAdvSpinEdit> m_spin;
};

// One tab of the tab row, which has no widget of its own: a page tab named by its caption,
// selected while its page is on display; pressing it shows its page.
class TTabAccessible final : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    TTabAccessible(QTabBar *bar, int index) : m_bar(bar), m_index(index) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    bool isValid() const override { return m_bar && m_index < m_bar->count(); }
    QObject *object() const override { return nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_bar); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QWindow *window() const override { return m_bar ? m_bar->window()->windowHandle() : nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        switch (t) {
        case QAccessible::Name: {
            QString caption = m_bar->tabText(m_index);
            return caption.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        }
        case QAccessible::Description: return m_bar->tabToolTip(m_index);
        default: return {};
        }
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect tab = m_bar->tabRect(m_index);
        return {m_bar->mapToGlobal(tab.topLeft()), tab.size()};
    }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        const bool current = m_bar->currentIndex() == m_index;
        state.selectable = true;
        state.selected = current;
        state.focusable = m_bar->focusPolicy() != Qt::NoFocus;
        state.focused = current && m_bar->hasFocus();
        state.disabled = !m_bar->isTabEnabled(m_index);
        state.invisible = !m_bar->isVisible() || !m_bar->isTabVisible(m_index);
        return state;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &action) override
    {
        if (action == pressAction() && isValid())
            m_bar->setCurrentIndex(m_index);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<QTabBar> m_bar;
    int m_index;
};

// The tab row: a page tab list of its tabs alone, so that a screen reader counts the pages
// ("1 of 2"); the row's scroll buttons are off and stay out of it.
class TTabRowAccessible final : public QAccessibleWidget
{
public:
    explicit TTabRowAccessible(QTabBar *bar) : QAccessibleWidget(bar, QAccessible::PageTabList) {}
    ~TTabRowAccessible() override
    {
        for (const QAccessible::Id id : m_tabs)
            QAccessible::deleteAccessibleInterface(id);
    }

    // Named by the tab on display, as the row is where the focus rests on the tabs.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && bar()->currentIndex() >= 0)
            return child(bar()->currentIndex())->text(t);
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return bar()->count(); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= bar()->count())
            return nullptr;
        while (m_tabs.size() <= static_cast<std::size_t>(index)) {
            auto *tab = new TTabAccessible(bar(), static_cast<int>(m_tabs.size()));
            m_tabs.push_back(QAccessible::registerAccessibleInterface(tab));
        }
        return QAccessible::accessibleInterface(m_tabs[static_cast<std::size_t>(index)]);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child || child->role() != QAccessible::PageTab)
            return -1;
        const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface *>(child));
        const auto found = std::find(m_tabs.begin(), m_tabs.end(), id);
        return found != m_tabs.end() && found - m_tabs.begin() < bar()->count()
            ? static_cast<int>(found - m_tabs.begin())
            : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const int index = bar()->tabAt(bar()->mapFromGlobal(QPoint(x, y)));
        return index >= 0 ? child(index) : nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        return bar()->hasFocus() ? child(bar()->currentIndex()) : nullptr;
    }

private:
    QTabBar *bar() const { return static_cast<QTabBar *>(widget()); }

    mutable std::vector<QAccessible::Id> m_tabs;
};

// The application, under the name it has on the accessibility bus.
class TApplicationAccessible final : public QAccessibleApplication
{
public:
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && !ApplicationName().isEmpty())
            return ApplicationName();
        return QAccessibleApplication::text(t);
    }
};

// Qt asks for each class of an object from the most derived up, every factory in turn, the
// last added first. Our classes reach the plain widget's class before any of Qt's, except the
// panel, which Qt would take as a frame, and the picture, which Qt would take as a text label
// until its pixmap is decoded at the first paint; the fields, the tab row and the page stack
// are asked for by their own classes, and a spin field's text as a line edit.
QAccessibleInterface *Factory(const QString &key, QObject *object)
{
    if (object == QCoreApplication::instance())
        return key == QLatin1String(object->metaObject()->className()) ? new TApplicationAccessible : nullptr;
    if (key == QLatin1String("QLineEdit")) {
        TAdvSpinEdit *spin = SpinFieldOf(object);
        return spin ? new TTextFieldAccessible(spin->lineEdit(), spin->lineEdit(), spin) : nullptr;
    }
    if (key == QLatin1String("TMaskEditEx")) {
        auto *field = static_cast<TMaskEditEx *>(object);
        return new TTextFieldAccessible(field, field, nullptr);
    }
    if (key == QLatin1String("TAdvSpinEdit")) {
        auto *spin = static_cast<TAdvSpinEdit *>(object);
        return new TTextFieldAccessible(spin, spin->lineEdit(), spin);
    }
    if (QAccessibleInterface *paper = PaperInterface(key, object))
        return paper;
    if (key == QLatin1String("QTabBar"))
        return new TTabRowAccessible(static_cast<QTabBar *>(object));
    if (key == QLatin1String("TRadioGroup"))
        return new TWidgetAccessible(static_cast<TRadioGroup *>(object));
    if (key != QLatin1String("QWidget") && key != QLatin1String("TPanel") && key != QLatin1String("TImage")
        && key != QLatin1String("QStackedWidget"))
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
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        PlatformHandler = QAccessible::installUpdateHandler(FilterEvent);
        return true;
    }();
    Q_UNUSED(installed);
}

void SetAccessibleApplicationName(const QString &name)
{
    ApplicationName() = name;
}

void SetAccessibleTexts(QWidget *widget, TAccessibleTexts texts)
{
    if (!widget)
        return;
    auto &registry = TextRegistry();
    if (!texts) {
        registry.remove(widget);
        return;
    }
    if (!registry.contains(widget))
        QObject::connect(widget, &QObject::destroyed, [widget] { TextRegistry().remove(widget); });
    registry.insert(widget, std::move(texts));
}

void NotifyAccessible(QObject *object, QAccessible::Event event)
{
    QAccessibleEvent notice(object, event);
    QAccessible::updateAccessibility(&notice);
}

TQuietFields::TQuietFields() { ++QuietDepth; }
TQuietFields::~TQuietFields() { --QuietDepth; }

TQuietNames::TQuietNames() { ++QuietNamesDepth; }
TQuietNames::~TQuietNames() { --QuietNamesDepth; }

void SetAccessibleEventSink(TAccessibleEventSink sink)
{
    InstallAccessibleInterfaces();
    EventSink = sink;
}
