#pragma once
// One page of a TPageControl.

#include <QWidget>

class TTabSheet : public QWidget
{
    Q_OBJECT

public:
    explicit TTabSheet(QWidget *parent = nullptr);

signals:
    // This page became the page on display (its tab was chosen, by the learner or by
    // TPageControl::setActivePage), emitted as it appears, after a focused field on the old
    // page has exited. Never emitted while it already is on display, nor when it is added.
    void shown();
};
