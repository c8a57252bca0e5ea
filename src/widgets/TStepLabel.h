#pragma once
// The sentence of the step shown, under the working. A screen reader hears it from the paper's
// name and the window's announcement instead (its interface in accessibility/ is silent).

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
};
