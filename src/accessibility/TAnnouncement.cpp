/*
 * Holds an undrawn widget's text, worded for the ear; each announcement hides the widget and shows
 * it again, so screen readers speak it anew.
 */
#include "accessibility/TAnnouncement.h"

#include "accessibility/spoken.h"

TAnnouncement::TAnnouncement(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

void TAnnouncement::announce(const QString &text)
{
    // Hiding first makes even an unchanged message show again.
    hide();
    m_text = Spoken(text);
    if (!text.isEmpty())
        show();
}

QString TAnnouncement::text() const
{
    return m_text;
}
