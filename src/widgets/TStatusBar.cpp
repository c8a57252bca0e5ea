/*
 * Lays out a row of sunken label panels across the bar, with a size grip in its bottom-right
 * corner. addPanel appends a label whose width is given at 100 % zoom. layOut runs after each add,
 * resize and zoom change; it places the panels left to right at their zoomed widths and gives the
 * last panel whatever width is left. A zoom change also scales each panel's frame line and text
 * indent. A new text in panel 0 is announced to screen readers as a change of name.
 */
#include "widgets/TStatusBar.h"

#include "widgets/zoom.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QSizeGrip>

#include <algorithm>

namespace {
constexpr int kTextIndent = 2;
}

TStatusBar::TStatusBar(QWidget *parent)
    : QWidget(parent), m_grip(new QSizeGrip(this))
{
    setFont(QApplication::font("QStatusBar"));
    QPalette colours = palette();
    // The panels' text is drawn in the palette's button-text colour.
    colours.setColor(QPalette::WindowText, colours.color(QPalette::ButtonText));
    setPalette(colours);
    m_grip->setObjectName(QStringLiteral("sizeGrip"));
}

int TStatusBar::addPanel(int width)
{
    auto *label = new QLabel(this);
    const int index = panelCount();
    label->setObjectName(QStringLiteral("panel%1").arg(index));
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setLineWidth(1);
    label->setIndent(kTextIndent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->show();
    m_panels.append({label, width});
    layOut();
    m_grip->raise(); // drawn over the corner of the last panel
    return index;
}

int TStatusBar::panelCount() const
{
    return static_cast<int>(m_panels.size());
}

QLabel *TStatusBar::panel(int index) const
{
    return index >= 0 && index < panelCount() ? m_panels.at(index).label : nullptr;
}

void TStatusBar::setPanelText(int index, const QString &text)
{
    QLabel *label = panel(index);
    // An unknown index or unchanged text does nothing and sends no notice.
    if (!label || label->text() == text)
        return;
    label->setText(text);
    // A screen reader names the bar by its first panel (see accessibility/accessible.h).
    if (index == 0) {
        QAccessibleEvent notice(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&notice);
    }
}

QSize TStatusBar::sizeHint() const
{
    int width = 0;
    for (const Panel &p : m_panels)
        width += Zoomed(p.width, ZoomOf(*this));
    // The hint's height is one line of the bar's font plus 6 pixels.
    return {width + m_grip->sizeHint().width(), fontMetrics().height() + 6};
}

void TStatusBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layOut();
}

bool TStatusBar::event(QEvent *event)
{
    if (event->type() == ZoomChangeEvent()) {
        const qreal zoom = ZoomOf(*this);
        for (const Panel &p : std::as_const(m_panels)) {
            p.label->setLineWidth(Zoomed(1, zoom));
            p.label->setIndent(Zoomed(kTextIndent, zoom));
        }
        layOut();
    }
    return QWidget::event(event);
}

void TStatusBar::layOut()
{
    int left = 0;
    for (qsizetype i = 0; i < m_panels.size(); ++i) {
        const bool last = i + 1 == m_panels.size();
        // For example, panels of width 100 and 50 on a 300-pixel bar at 100 % get widths 100 and
        // 200. When the earlier panels already fill the bar, the last one gets 0.
        const int width = last ? std::max(0, this->width() - left) : Zoomed(m_panels.at(i).width, ZoomOf(*this));
        m_panels.at(i).label->setGeometry(left, 0, width, height());
        left += width;
    }
    // The grip as large as at 100 %, times the zoom.
    const qreal zoom = ZoomOf(*this);
    // The grip's size is recorded at 100 % zoom, or at the first layout, and each other zoom
    // scales from that recorded size.
    if (zoom == 1.0 || !m_gripSize.isValid())
        m_gripSize = m_grip->sizeHint();
    // The grip never grows larger than the bar itself.
    const QSize grip = Zoomed(m_gripSize, zoom).boundedTo(size());
    m_grip->setGeometry(width() - grip.width(), height() - grip.height(), grip.width(), grip.height());
}
