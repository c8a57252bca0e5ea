#include "widgets/TPageControl.h"

#include "widgets/TTabSheet.h"
#include "widgets/focusframe.h"

#include <QEvent>
#include <QPainter>
#include <QTabBar>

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
    QSize tabSizeHint(int index) const override
    {
        return m_tabSize.isValid() ? m_tabSize : QTabBar::tabSizeHint(index);
    }
    QSize minimumTabSizeHint(int index) const override
    {
        return m_tabSize.isValid() ? m_tabSize : QTabBar::minimumTabSizeHint(index);
    }
    // The focused row frames its current tab in the caption colour, also when the program
    // gave it the focus (at start).
    void paintEvent(QPaintEvent *event) override
    {
        QTabBar::paintEvent(event);
        const int current = currentIndex();
        if (!hasFocus() || current < 0)
            return;
        QColor colour = tabTextColor(current);
        if (!colour.isValid())
            colour = palette().color(QPalette::WindowText);
        QPainter painter(this);
        DrawFocusFrame(painter, tabRect(current).adjusted(4, 3, -4, -3),
                       FocusFrameColour(colour, palette().color(QPalette::Button)), 1);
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
    setTabBar(m_tabRow);
    // While the window is hidden a new page gets no show event; the switch itself announces it.
    connect(this, &QTabWidget::currentChanged, this, &TPageControl::announceActivePage);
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
