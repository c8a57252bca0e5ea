#pragma once
// One page of a TPageControl.

#include <QWidget>

#include <functional>

class TTabSheet : public QWidget
{
    Q_OBJECT

public:
    explicit TTabSheet(QWidget *parent = nullptr);

    // Makes the page's controls with `build` the first time they are needed: just before the page
    // first shows, or when buildContents() asks. A page whose controls are made this way costs
    // nothing until the learner goes to it. Replaces a `build` that has not run yet.
    void setContents(std::function<void()> build);
    // Runs the pending `build` now, once; nothing when there is none or it has run.
    void buildContents();
    // Whether no `build` is pending.
    bool contentsBuilt() const { return !m_build; }

    void setVisible(bool visible) override;

signals:
    // This page became the page on display (its tab was chosen, by the learner or by
    // TPageControl::setActivePage), emitted as it appears, after a focused field on the old
    // page has exited. Never emitted while it already is on display, nor when it is added.
    void shown();

private:
    std::function<void()> m_build;
};
