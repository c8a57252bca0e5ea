#pragma once
// A message that screen readers speak at once, wherever the focus is: the verdict and the score
// after a judgement. Nothing of it is drawn; screen readers meet it as a notification, which
// they present each time it is shown, without moving the focus and after what they were saying.

#include <QString>
#include <QWidget>

class TAnnouncement : public QWidget
{
    Q_OBJECT

public:
    // A hidden, empty notification of no size that never takes the focus or the mouse.
    explicit TAnnouncement(QWidget *parent = nullptr);

    // Shows `text` anew, worded for the ear (Spoken): hidden first when it showed already, then shown with the new text,
    // which screen readers read as its name when they ask. Two accessibility events and no
    // more; an empty text only hides it.
    void announce(const QString &text);
    QString text() const;

private:
    QString m_text;
};
