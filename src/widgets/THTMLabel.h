#pragma once
// A label drawing a small piece of HTML whose links open in the system's browser.

#include <QColor>
#include <QList>
#include <QString>
#include <QTextLayout>
#include <QWidget>

#include <functional>

class THTMLabel : public QWidget
{
    Q_OBJECT

public:
    using LinkOpener = std::function<void(const QString &target)>;

    // An empty, transparent label; links are drawn in blue until setURLColor says otherwise.
    explicit THTMLabel(QWidget *parent = nullptr);

    // The HTML to draw, in the label's font and text colour, from the top-left corner, on one
    // line per <br>. The label reads text, character references (&amp;, &#233;, &#xE9; ...),
    // links (<a href="...">...</a>) and line breaks; other tags are left out and their text is
    // drawn plainly. Blanks collapse as in HTML.
    void setHTMLText(const QString &html);
    QString htmlText() const;
    // The text drawn: the HTML without its tags, references read, blanks collapsed, and
    // QChar::LineSeparator for each line break.
    QString plainText() const;

    // The colour of link text; links are always underlined.
    void setURLColor(const QColor &color);
    QColor urlColor() const;

    // The target of the link under `pos` (in label coordinates), or an empty string.
    QString linkAt(const QPoint &pos) const;
    // Hands the first link's target on as a press on that link does (a screen reader's press
    // action); nothing when the text has no link.
    void openFirstLink() const;

    // Replaces how every label opens a link target; an empty function restores the default,
    // QDesktopServices::openUrl (whose result is ignored). Lets tests record instead of
    // starting a browser.
    static void setLinkOpener(LinkOpener opener);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Link {
        int begin = 0; // the link's text in m_layout's text, [begin, end)
        int end = 0;
        QString target;
    };

    // Reads m_html into the text and its links; the layout follows when it is next needed.
    void rebuild();
    const QTextLayout &layout() const;
    void updateCursor(const QPoint &pos);

    QString m_html;
    QColor m_urlColor = Qt::blue;
    QList<Link> m_links;
    mutable QTextLayout m_layout;
    mutable bool m_laidOut = false;
};
