#pragma once
// A picture shown in a fixed rectangle, sharp at 100 % and at 200 % scaling and smoothly scaled
// at any other.

#include <QLabel>
#include <QPixmap>
#include <QSize>
#include <QString>

class QImage;
class QPainter;

// A picture file and its double-size "@2x" version beside it, each decoded the first time a
// screen needs it and kept from then on: a screen at 100 % never decodes the double size, and
// one scaled above 100 % never decodes the plain picture while the double size is there.
// `prepare`, when given, is applied to each version as it is decoded.
class TPictureVersions
{
public:
    using Prepare = QImage (*)(const QImage &);

    // No picture, or the one at `path` when a file is there (nothing is read yet).
    explicit TPictureVersions(const QString &path = {}, Prepare prepare = nullptr);

    bool isNull() const { return m_path.isEmpty(); }
    const QString &path() const { return m_path; }

    // The pixmap for a device of this pixel ratio: the double-size one (pixel ratio 2) whenever
    // the ratio exceeds 1 and there is one, else the plain one; null when neither decodes.
    QPixmap forRatio(qreal devicePixelRatio) const;

    // The scale at which `painter` puts pixels on its device: the device pixel ratio on screen,
    // the target's when a widget is rendered into an image of another ratio.
    static qreal PaintScale(const QPainter &painter);

private:
    QString m_path;
    Prepare m_prepare = nullptr;
    mutable QPixmap m_plain;
    mutable QPixmap m_double;
    mutable bool m_plainTried = false;
    mutable bool m_doubleTried = false;
};

class TImage : public QLabel
{
    Q_OBJECT

public:
    // An empty picture area; pictures are centred until setCenter(false).
    explicit TImage(QWidget *parent = nullptr);

    // Shows the picture at `path` (a file or a ":/..." resource) and, on screens scaled above
    // 100 %, its double-size version beside it when there is one, named with "@2x" before the
    // extension (":/art/banner@2x.jpg" for ":/art/banner.jpg"). Nothing is read here: each
    // version is decoded the first time a screen needs it, so a picture costs nothing until it
    // is painted. Returns false, showing nothing, when there is no file at `path`; a file that
    // does not decode shows nothing either.
    bool setPicture(const QString &path);

    // Centres the picture in the rectangle, or puts it in the top-left corner.
    void setCenter(bool center);
    bool center() const;

    // The pixmap drawn on a device of this pixel ratio: the double-size one (pixel ratio 2)
    // whenever the ratio exceeds 1 and there is one, else the plain one. Decodes that version
    // on its first use. Painting makes this choice for the scale it paints at.
    QPixmap pictureFor(qreal devicePixelRatio) const;

    // The picture's size at 100 %, read from its header; empty without a picture.
    QSize sizeHint() const override;

    // The "@2x" name for a picture path.
    static QString DoubleSizePath(const QString &path);

    // The picture at `path`: the pixels the build prepared for it when there are (PreparedPixels),
    // else decoded in the format its suffix names, loading no other format's decoder;
    // when that fails, in whatever format the file turns out to hold. A null image when the
    // file does not decode.
    static QImage ReadPicture(const QString &path);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TPictureVersions m_picture;
    mutable QSize m_size;
    bool m_center = true;
};
