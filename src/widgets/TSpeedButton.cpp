/*
 * Paints nothing while idle and paints only a bevel while hovered or pressed. The enter and leave
 * events set the hover flag and ask for a repaint. The paint picks a lowered bevel while the
 * button is down and a raised one otherwise.
 */
#include "widgets/TSpeedButton.h"

#include "widgets/bevel.h"
#include "widgets/zoom.h"

#include <QPainter>

namespace {
// The size hint is this fixed size at every zoom.
constexpr QSize kDefaultSize(23, 22);
}

TSpeedButton::TSpeedButton(QWidget *parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

QSize TSpeedButton::sizeHint() const
{
    return kDefaultSize;
}

void TSpeedButton::paintEvent(QPaintEvent *)
{
    // QAbstractButton already takes only the left button and clicks on release inside.
    if (!isDown() && !m_hovered)
        return;
    QPainter painter(this);
    DrawBevels(painter, rect(), {isDown() ? Bevel::Lowered : Bevel::Raised}, palette(), ZoomOf(*this));
}

void TSpeedButton::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void TSpeedButton::leaveEvent(QEvent *event)
{
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}
