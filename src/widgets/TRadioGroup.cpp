#include "widgets/TRadioGroup.h"

#include "widgets/focusframe.h"
#include "widgets/zoom.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QKeyEvent>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <utility>

namespace {

// The arrow keys move the selection within the group, wrapping at the ends.
struct ArrowKey {
    Qt::Key key;
    int delta;
};
constexpr ArrowKey kArrowKeys[] = {
    {Qt::Key_Left, -1},
    {Qt::Key_Up, -1},
    {Qt::Key_Right, 1},
    {Qt::Key_Down, 1},
};

// An option: the focused one frames its circle and caption in its text colour.
class Option final : public QRadioButton
{
public:
    using QRadioButton::QRadioButton;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QRadioButton::paintEvent(event);
        if (!hasFocus())
            return;
        QStyleOptionButton option;
        initStyleOption(&option);
        const QRect content = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this)
                                  .united(style()->subElementRect(QStyle::SE_RadioButtonFocusRect, &option, this));
        const int out = Zoomed(1, ZoomOf(*this));
        PaintFocusFrame(*this, content.adjusted(-out, -out, out, out));
    }
};

} // namespace

TRadioGroup::TRadioGroup(QWidget *parent)
    : QGroupBox(parent), m_group(new QButtonGroup(this)), m_grid(new QGridLayout(this))
{
    m_group->setExclusive(true);
    connect(m_group, &QButtonGroup::idToggled, this, &TRadioGroup::onToggled);
}

void TRadioGroup::setItems(const QStringList &items)
{
    for (QRadioButton *button : std::as_const(m_buttons)) {
        m_group->removeButton(button);
        delete button;
    }
    m_buttons.clear();
    for (qsizetype i = 0; i < items.size(); ++i) {
        auto *button = new Option(items.at(i), this);
        button->setObjectName(QStringLiteral("item%1").arg(i));
        // The button group keeps them exclusive (it takes precedence); as auto-exclusive
        // buttons they are also reported as radio buttons to screen readers.
        button->setAutoExclusive(true);
        button->installEventFilter(this);
        m_group->addButton(button, static_cast<int>(i));
        m_buttons.append(button);
    }
    // New children join the end of the window's focus chain; the options belong where the
    // group stands, in their own order.
    setFocusProxy(nullptr);
    setFocusPolicy(Qt::TabFocus);
    QWidget *previous = this;
    for (QRadioButton *button : std::as_const(m_buttons)) {
        QWidget::setTabOrder(previous, button);
        previous = button;
    }
    layOut();
    updateTabStop();
}

void TRadioGroup::setColumns(int columns)
{
    m_columns = std::max(1, columns);
    layOut();
}

int TRadioGroup::columns() const
{
    return m_columns;
}

int TRadioGroup::itemIndex() const
{
    return m_group->checkedId();
}

void TRadioGroup::setItemIndex(int index)
{
    index = std::clamp(index, -1, count() - 1);
    if (index == itemIndex())
        return;
    if (index >= 0) {
        m_buttons.at(index)->setChecked(true); // toggles synchronously, see onToggled
        return;
    }
    // An exclusive group never unchecks its last checked button by itself.
    m_group->setExclusive(false);
    m_group->checkedButton()->setChecked(false);
    m_group->setExclusive(true);
    updateTabStop();
}

int TRadioGroup::count() const
{
    return static_cast<int>(m_buttons.size());
}

QRadioButton *TRadioGroup::button(int index) const
{
    return index >= 0 && index < count() ? m_buttons.at(index) : nullptr;
}

bool TRadioGroup::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        for (const ArrowKey &arrow : kArrowKeys) {
            if (key->key() == arrow.key) {
                moveSelection(static_cast<QRadioButton *>(watched), arrow.delta);
                return true;
            }
        }
    }
    return QGroupBox::eventFilter(watched, event);
}

void TRadioGroup::layOut()
{
    for (QRadioButton *button : std::as_const(m_buttons))
        m_grid->removeWidget(button);
    const int rows = std::max(1, (count() + m_columns - 1) / m_columns);
    for (int i = 0; i < count(); ++i)
        m_grid->addWidget(m_buttons.at(i), i % rows, i / rows);
    for (int column = 0; column < m_grid->columnCount(); ++column)
        m_grid->setColumnStretch(column, column < m_columns ? 1 : 0);
}

void TRadioGroup::updateTabStop()
{
    // Tab reaches the group once, on the selected option (the first when none is); a click
    // still focuses any option. The group stands for that option, so setFocus() and
    // setTabOrder() work on the group. Its own policy is set while it has no proxy, because
    // a widget hands its focus policy on to its proxy.
    setFocusProxy(nullptr);
    setFocusPolicy(count() > 0 ? Qt::TabFocus : Qt::NoFocus);
    const int stop = std::max(0, itemIndex());
    for (int i = 0; i < count(); ++i)
        m_buttons.at(i)->setFocusPolicy(i == stop ? Qt::StrongFocus : Qt::ClickFocus);
    if (count() > 0)
        setFocusProxy(m_buttons.at(stop));
}

void TRadioGroup::onToggled(int, bool checked)
{
    if (!checked)
        return; // the option losing the selection; its successor reports the change
    updateTabStop();
    emit clicked();
}

void TRadioGroup::moveSelection(QRadioButton *from, int delta)
{
    const int n = count();
    const int at = static_cast<int>(m_buttons.indexOf(from));
    if (n == 0 || at < 0)
        return;
    const int next = ((at + delta) % n + n) % n;
    m_buttons.at(next)->setFocus(Qt::OtherFocusReason);
    setItemIndex(next);
}
