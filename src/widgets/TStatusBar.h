#pragma once
// The bar along the bottom of the window: text panels side by side and a size grip.

#include <QList>
#include <QWidget>

class QLabel;
class QSizeGrip;

class TStatusBar : public QWidget
{
    Q_OBJECT

public:
    // An empty bar in the system's status-bar font and the button-text colour, with a size
    // grip at its right end.
    explicit TStatusBar(QWidget *parent = nullptr);

    // Appends a panel `width` pixels wide (at 100 %; as much wider as its window is zoomed) and returns its index. The last panel always
    // reaches the right end of the bar, whatever its width says.
    int addPanel(int width);
    int panelCount() const;
    // The panel's label, or nullptr for an index out of range.
    QLabel *panel(int index) const;
    // Sets a panel's text; an index out of range is ignored.
    void setPanelText(int index, const QString &text);

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    // A zoom change widens the panels and their frames as much.
    bool event(QEvent *event) override;

private:
    void layOut();

    struct Panel {
        QLabel *label;
        int width;
    };
    QList<Panel> m_panels;
    QSizeGrip *m_grip;
    QSize m_gripSize; // at 100 %
};
