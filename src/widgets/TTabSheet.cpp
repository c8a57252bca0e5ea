#include "widgets/TTabSheet.h"

#include <utility>

TTabSheet::TTabSheet(QWidget *parent)
    : QWidget(parent)
{
}

void TTabSheet::setContents(std::function<void()> build)
{
    m_build = std::move(build);
}

void TTabSheet::buildContents()
{
    // Taken out before it runs, so that a need for the controls met while they are being made
    // finds them pending no more.
    if (const std::function<void()> build = std::exchange(m_build, nullptr))
        build();
}

// The controls are made while the page is still hidden, so that it shows them as it shows
// controls made with it.
void TTabSheet::setVisible(bool visible)
{
    if (visible)
        buildContents();
    QWidget::setVisible(visible);
}
