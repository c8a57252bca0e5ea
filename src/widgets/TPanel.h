#pragma once
// A bevelled panel holding a group of controls.

#include <QFrame>

class TPanel : public QFrame
{
    Q_OBJECT

public:
    // A panel filled with the window colour, framed by a lowered outer bevel and a raised
    // inner bevel, each one pixel wide; children lie inside the two-pixel frame.
    explicit TPanel(QWidget *parent = nullptr);

    static constexpr int kBevelWidth = 2;

protected:
    void paintEvent(QPaintEvent *event) override;
};
