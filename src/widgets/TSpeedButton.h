#pragma once
// A flat, transparent picture button laid over a picture.

#include <QAbstractButton>

class TSpeedButton : public QAbstractButton
{
    Q_OBJECT

public:
    // A button that draws nothing of its own except a thin raised edge while the pointer is
    // over it and a thin sunken edge while it is pressed. Only the left button presses it; it
    // clicks on release inside and never takes the focus, so a focused field does not exit.
    explicit TSpeedButton(QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    bool m_hovered = false;
};
