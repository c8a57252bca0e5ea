#pragma once
// A label drawing a small piece of HTML whose links open in the system's browser.

#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>

class QTextDocument;

class THTMLabel : public QWidget
{
    Q_OBJECT

public:
    using LinkOpener = std::function<void(const QString &target)>;

    // An empty, transparent label; links are drawn in blue until setURLColor says otherwise.
    explicit THTMLabel(QWidget *parent = nullptr);

    // The HTML to draw, in the label's font and text colour, from the top-left corner.
    void setHTMLText(const QString &html);
    QString htmlText() const;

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
    void rebuild();
    void updateCursor(const QPoint &pos);

    QTextDocument *m_document;
    QString m_html;
    QColor m_urlColor = Qt::blue;
};
