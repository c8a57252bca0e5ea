#pragma once
// A picture shown in a fixed rectangle, sharp at 100 % and at 200 % scaling.

#include <QLabel>
#include <QPixmap>

class TImage : public QLabel
{
    Q_OBJECT

public:
    // An empty picture area; pictures are centred until setCenter(false).
    explicit TImage(QWidget *parent = nullptr);

    // Loads the picture at `path` (a file or a ":/..." resource) and, when it exists, its
    // double-size version beside it, named with "@2x" before the extension
    // (":/art/banner@2x.jpg" for ":/art/banner.jpg"). Returns false, showing nothing, when
    // the picture cannot be read.
    bool setPicture(const QString &path);

    // Centres the picture in the rectangle, or puts it in the top-left corner.
    void setCenter(bool center);
    bool center() const;

    // The pixmap drawn on a device of this pixel ratio: the double-size one (pixel ratio 2)
    // whenever the ratio exceeds 1 and there is one, else the plain one. Painting makes this
    // choice for the screen the window is on at that moment.
    QPixmap pictureFor(qreal devicePixelRatio) const;

    // The "@2x" name for a picture path.
    static QString DoubleSizePath(const QString &path);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_plain;
    QPixmap m_double;
    bool m_center = true;
};
