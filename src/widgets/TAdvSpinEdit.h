#pragma once
// The whole-number field with an up/down arrow strip, used for the digit counts.

#include <QWidget>

class QLineEdit;
class QTimer;

class TAdvSpinEdit : public QWidget
{
    Q_OBJECT

public:
    // A field reading "1" with the range 1..6. The text sits in a QLineEdit child, which is
    // the focus proxy, so the field works as a tab stop and setFocus() focuses the text.
    // Up/Down and the arrows step by 1, Page Up/Page Down by 10, from value() and clamped to
    // the range; a step leaves the whole text selected. Typed characters other than digits,
    // signs, the decimal and thousands separators and control keys are refused, and so is
    // Enter; pasted text is taken as it is. Leaving the field for another control of the
    // window replaces a number outside the range by the nearer bound.
    explicit TAdvSpinEdit(QWidget *parent = nullptr);

    // The text by the practice logic's integer conversion, not clamped to the range; the
    // minimum when the text is not a whole number.
    int value() const;
    // Clamps `value` to [minimum, maximum] and writes it as the text.
    void setValue(int value);

    // The range used by setValue, the steps and the clamp on exit; it does not touch the text.
    // A reversed pair is taken in order (setRange(6, 1) is 1..6).
    void setRange(int minimum, int maximum);
    int minimum() const;
    int maximum() const;

    // The displayed text exactly as typed, pasted or set; setText takes any text unfiltered.
    QString text() const;
    void setText(const QString &text);

    QLineEdit *lineEdit() const;

    QSize sizeHint() const override;

    // The arrow strip at the right inside the field.
    static constexpr int kStripWidth = 15;
    // A held arrow steps again after this many milliseconds, then at every repeat interval.
    static constexpr int kRepeatDelayMs = 400;
    static constexpr int kRepeatIntervalMs = 100;

signals:
    // The displayed text changed, whatever the cause: typing, pasting, an arrow, a key, the
    // program or the clamp on exit. Never emitted when a change leaves the text as it was.
    void changed();
    // A typed key was refused (and the system beep sounded): a printable character that is
    // not a digit, sign or separator, or Enter.
    void keyRefused();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    class Field;
    enum class Arrow { None, Up, Down };

    QRect stripRect() const;
    Arrow arrowAt(const QPoint &pos) const;
    void stepBy(int steps);
    void repeatStep();
    void stopRepeat();
    void onTextChanged(const QString &text);
    bool acceptsTyped(const QString &typed) const;
    void refuseKey();
    void clampOnExit();

    Field *m_field;
    QTimer *m_repeat;
    int m_minimum = 1;
    int m_maximum = 6;
    QString m_lastText;
    Arrow m_pressed = Arrow::None;
    Arrow m_underMouse = Arrow::None;
};
