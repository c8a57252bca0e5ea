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

    // From now on the panel lies along the bottom of its parent: as wide as the parent, with
    // the height it has, its bottom edge on the parent's at every size. Its children keep
    // their places inside it.
    void alignToBottom();

protected:
    void paintEvent(QPaintEvent *event) override;
    // A zoom change sets the bevels' room and, for a panel along its parent's bottom, its place.
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void followParent();

    bool m_bottomAligned = false;
};
