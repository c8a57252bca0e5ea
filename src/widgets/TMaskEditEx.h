#pragma once
// The one-line edit field of every operand, answer and remainder.

#include <QLineEdit>

class TMaskEditEx : public QLineEdit
{
    Q_OBJECT

public:
    // An empty, left-aligned field that accepts any text up to TPasteLimit::kMaxLength
    // characters (a longer paste is cut there), with Enter-as-Tab on.
    explicit TMaskEditEx(QWidget *parent = nullptr);

    // Aligns the text, e.g. Qt::AlignRight | Qt::AlignVCenter for right-justified numbers.
    void setAlignement(Qt::Alignment alignment);

    // With it on (the default), Enter and Return move the focus to the next control in tab
    // order, exactly as Tab does; with it off they go to the line edit like any other key.
    void setEnterTab(bool on);
    bool enterTab() const;


signals:
    // The focus moved from this field to another control of the same window: Tab, Shift+Tab,
    // Enter, a press on another focusable control, a focus change made by the program (also
    // hiding or disabling this field) or a page switch. Not emitted when another window or a
    // message box takes the focus, nor when a popup or menu opens. Emitted after the field has
    // handled the focus-out, so a handler may open a modal box and run its event loop.
    void exited();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    // The focused field wears the focus frame on its border (see PaintFocusFrame).
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_enterTab = true;
    // Set by a focus-in, cleared by the next focus-out: a field the focus only passed through
    // inside a nested focus change never received it and does not exit.
    bool m_entered = false;
};
