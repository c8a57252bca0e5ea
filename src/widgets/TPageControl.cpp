#include "widgets/TPageControl.h"

#include "widgets/TTabSheet.h"
#include "widgets/focusframe.h"
#include "widgets/zoom.h"

#include <QApplication>
#include <QEvent>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QWheelEvent>

namespace {

// Where a page lies inside the page control, below a tab row along the top: 4 pixels in from
// the sides and the bottom and 6 below the tabs, as the layout's page sizes are measured
// (a 592 x 438 control with 20-pixel tabs holds 584 x 408 pages).
constexpr QMargins kPageInset{4, 6, 4, 4};

// The platform's style with the pages placed at that inset; everything else is drawn as the
// style draws it. It serves the page control alone: the tab row and the pages keep the
// application's style.
// Zoomed with its window, the inset too.
class PageStyle final : public TZoomStyle
{
public:
    explicit PageStyle(QObject *owner)
        : TZoomStyle(QStyleFactory::create(QApplication::style()->name()))
    {
        setParent(owner);
    }

    QRect subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const override
    {
        const auto *frame = qstyleoption_cast<const QStyleOptionTabWidgetFrame *>(option);
        if (element != SE_TabWidgetTabContents || !frame
            || (frame->shape != QTabBar::RoundedNorth && frame->shape != QTabBar::TriangularNorth))
            return TZoomStyle::subElementRect(element, option, widget);
        const QRect tabs = TZoomStyle::subElementRect(SE_TabWidgetTabBar, option, widget);
        QRect page = option->rect;
        page.setTop(tabs.bottom() + 1);
        return page.marginsRemoved(Zoomed(kPageInset, effectiveZoom()));
    }
};

} // namespace

// The tab row: its tabs all of one size when the page control sets one.
class TPageControl::TabRow final : public QTabBar
{
public:
    using QTabBar::QTabBar;

    void setTabSize(const QSize &size)
    {
        m_tabSize = size;
        updateGeometry();
        update();
    }
    QSize tabSize() const { return m_tabSize; }

protected:
    // A page is switched by a click on its tab, by the keys or by the program, never by the
    // wheel: the turn goes on to the window, where nothing takes it.
    void wheelEvent(QWheelEvent *event) override { event->ignore(); }

    // The tabs' size at 100 %, as much larger as the window is zoomed.
    QSize tabSizeHint(int index) const override
    {
        return m_tabSize.isValid() ? Zoomed(m_tabSize, ZoomOf(*this)) : QTabBar::tabSizeHint(index);
    }
    QSize minimumTabSizeHint(int index) const override
    {
        return m_tabSize.isValid() ? Zoomed(m_tabSize, ZoomOf(*this)) : QTabBar::minimumTabSizeHint(index);
    }
    // The focused row frames its current tab in the caption colour, also when the program
    // gave it the focus (at start).
    void paintEvent(QPaintEvent *event) override
    {
        QTabBar::paintEvent(event);
        const int current = currentIndex();
        const qreal zoom = ZoomOf(*this);
        const QMargins inset = Zoomed(QMargins(4, 3, 4, 3), zoom);
        if (current >= 0)
            PaintFocusFrame(*this, tabRect(current).marginsRemoved(inset), tabTextColor(current));
    }
    bool event(QEvent *event) override
    {
        if (event->type() == ZoomChangeEvent())
            updateGeometry();
        return QTabBar::event(event);
    }

private:
    QSize m_tabSize;
};

TPageControl::TPageControl(QWidget *parent)
    : QTabWidget(parent), m_tabRow(new TabRow(this))
{
    // A press on a tab takes the focus before the page changes, so the field that had the
    // focus is judged on its own page.
    m_tabRow->setFocusPolicy(Qt::StrongFocus);
    m_tabRow->setDrawBase(true);
    // The tabs always fit: no scroll buttons, which screen readers would count among the tabs.
    m_tabRow->setUsesScrollButtons(false);
    setTabBar(m_tabRow);
    setStyle(new PageStyle(this));
    // While the window is hidden a new page gets no show event; the switch itself announces it.
    connect(this, &QTabWidget::currentChanged, this, &TPageControl::announceActivePage);
    connect(this, &QTabWidget::currentChanged, this, &TPageControl::keepTheFocusUsable);
}

void TPageControl::addPage(TTabSheet *page, const QString &caption)
{
    m_adding = true;
    const int index = addTab(page, caption);
    m_adding = false;
    page->installEventFilter(this);
    if (m_tabTextColor.isValid())
        m_tabRow->setTabTextColor(index, m_tabTextColor);
    m_onDisplay = activePage();
}

TTabSheet *TPageControl::activePage() const
{
    return qobject_cast<TTabSheet *>(currentWidget());
}

void TPageControl::setActivePage(TTabSheet *page)
{
    const int index = indexOf(page);
    if (index >= 0)
        setCurrentIndex(index);
}

void TPageControl::setTabSize(const QSize &size)
{
    m_tabRow->setTabSize(size);
}

QSize TPageControl::tabSize() const
{
    return m_tabRow->tabSize();
}

void TPageControl::setTabFont(const QFont &font)
{
    m_tabRow->setFont(font);
}

void TPageControl::setTabTextColor(const QColor &color)
{
    m_tabTextColor = color;
    for (int i = 0; i < count(); ++i)
        m_tabRow->setTabTextColor(i, color);
}

bool TPageControl::eventFilter(QObject *watched, QEvent *event)
{
    // A page switch hides the old page (where a focused field exits), shows the new one and
    // then moves the focus into it. Announcing the page while it is being shown lets its
    // handler run as it appears and place the focus itself, before the switch would.
    if (event->type() == QEvent::Show && watched == currentWidget())
        announceActivePage();
    return QTabWidget::eventFilter(watched, event);
}

void TPageControl::announceActivePage()
{
    TTabSheet *page = activePage();
    if (m_adding || page == m_onDisplay)
        return;
    m_onDisplay = page;
    if (page)
        emit page->shown();
}

void TPageControl::keepTheFocusUsable()
{
    // A switch hides the page that held the focus. When the new page has no control to take
    // it, Qt hands the focus to the page itself, which takes no keys; this happens on Ctrl+Tab
    // from a field, and on a click on a tab whenever a handler run by the tab row's taking of
    // the focus (a field's exit) moved the focus back onto the old page. The tab row takes it.
    QWidget *focus = window()->focusWidget();
    if (focus && focus != this && !isAncestorOf(focus))
        return; // elsewhere in the window: none of the switch's business
    if (!focus || !focus->isVisible() || focus->focusPolicy() == Qt::NoFocus)
        m_tabRow->setFocus(Qt::OtherFocusReason);
}
