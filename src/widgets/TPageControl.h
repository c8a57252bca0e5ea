#pragma once
// The window's pages with a row of tabs, announcing the page that comes on display.

#include <QTabWidget>

class TTabSheet;

class TPageControl : public QTabWidget
{
    Q_OBJECT

public:
    // An empty page control whose tab row takes the focus on a click and on Tab. The mouse
    // wheel switches no page. The pages lie 4 pixels in from its sides and bottom and 6 below
    // the tab row.
    explicit TPageControl(QWidget *parent = nullptr);

    // Appends `page` (taking ownership) with its tab caption. The first page added is the one
    // on display; adding never emits shown().
    void addPage(TTabSheet *page, const QString &caption);

    // The page on display, or nullptr when there is none.
    TTabSheet *activePage() const;
    // Puts `page` (one of ours) on display. When it was not on display already, its shown()
    // runs to its end before this returns. A focused field on the old page exits first; the
    // page is announced as it appears, before the focus would move into it, so the handler
    // may place the focus on the page itself. A switch that takes the focus off the old page
    // leaves it on a control of the new page, or on the tab row when the page has none.
    void setActivePage(TTabSheet *page);

    // Every tab gets exactly this size; an invalid size restores the style's own sizes.
    void setTabSize(const QSize &size);
    QSize tabSize() const;

    // The font and colour of the tab captions only; the pages keep their own fonts.
    void setTabFont(const QFont &font);
    void setTabTextColor(const QColor &color);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class TabRow;

    void announceActivePage();
    void keepTheFocusUsable();

    TabRow *m_tabRow;
    TTabSheet *m_onDisplay = nullptr;
    bool m_adding = false;
    QColor m_tabTextColor;
};
