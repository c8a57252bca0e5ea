#pragma once
// A label of the "Show how" window that a screen reader may be kept from reading: the sentence
// of the step shown, under the working, which it hears from the paper's name and the window's
// announcement instead, and the step's number, which says what the sentence says first on the
// whole working. Silent unless heard (its interface is in accessibility/).

#include <QLabel>

class TStepLabel final : public QLabel {
    Q_OBJECT

public:
    explicit TStepLabel(QWidget *parent) : QLabel(parent)
    {
        setObjectName(QStringLiteral("StepText"));
        setTextFormat(Qt::PlainText); // a reason may quote the learner's text, which is never markup
    }

    void SetSentence(const QString &sentence) { setText(sentence); }

    // Whether a screen reader reads the label (by its accessible name, else its text).
    void SetHeard(bool heard) { heard_ = heard; }
    bool Heard() const { return heard_; }

private:
    bool heard_ = false;
};
