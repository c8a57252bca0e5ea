#pragma once
// Keeps the text of a line edit within a length limit when text is pasted or dropped into it.
//
// Qt lays out a line edit's whole text on every keystroke, at about 75 bytes and half a second a
// megabyte, so a field must not take an unbounded paste; and its own cut at maxLength() is slow
// for a text much longer than the room left (a minute for a few megabytes). This filter cuts a
// long text to the room left before the field sees it, so a paste of any size is quick.

#include <QObject>

class QLineEdit;

class TPasteLimit : public QObject
{
    Q_OBJECT

public:
    // The longest text a field holds, about a million characters.
    static constexpr int kMaxLength = 1 << 20;

    // Sets the field's maxLength() to kMaxLength and watches its pastes (the paste keys, the
    // context menu's Paste, the middle button's selection paste) and drops, which all take the
    // same cut. The filter is owned by the field.
    static void Install(QLineEdit *edit);

    // Inserts `text` at the cursor of `edit`, replacing its selection, cut to the room left.
    static void Insert(QLineEdit *edit, const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit TPasteLimit(QLineEdit *edit);
    // Whether `text` would overflow the field; only then is the insertion taken over.
    static bool Overflows(const QLineEdit *edit, const QString &text);
    // Pastes the clipboard's text cut to the room left when it would overflow the field, and
    // returns true; returns false, doing nothing, when it fits (Qt's own paste then serves).
    static bool PasteCut(QLineEdit *edit);
};
