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
    // TPageControl::setActivePage). Never emitted while it already is, nor when it is added.
    void shown();
};
