#pragma once
// A push button with a small picture (glyph) left of its caption.

#include <QPushButton>
#include <QString>

class QImage;
class QPixmap;

class TBitBtn : public QPushButton
{
    Q_OBJECT

public:
    // A button with a 16 x 16 glyph area; the glyph and caption are centred together.
    explicit TBitBtn(QWidget *parent = nullptr);

    // Sets the glyph from a 16 x 16 picture and, optionally, its 32 x 32 version for 200 %
    // scaling. In each, every pixel of the colour of the bottom-left pixel is transparent. A
    // null `at1x` removes the glyph; a null `at2x` leaves the 1x picture to be scaled.
    void setGlyph(const QImage &at1x, const QImage &at2x = {});
    void setGlyph(const QPixmap &glyph);

    // Sets the glyph from the 16 x 16 picture at `path` and, when there is one, its 32 x 32
    // "@2x" version beside it (named as TImage::DoubleSizePath names it), made transparent as
    // setGlyph does. The file is looked for when the button is first shown, so a button on a
    // page not yet shown costs nothing and until then icon() is empty; each version is decoded
    // the first time a paint needs it (the "@2x" one only on a screen scaled above 100 %), as
    // TImage's pictures are.
    void setGlyphFile(const QString &path);

    // The picture with every pixel of its bottom-left pixel's colour made transparent; a null
    // image stays null.
    static QImage TransparentGlyph(const QImage &picture);

    static constexpr int kGlyphSize = 16;

protected:
    // Enter and Return on the focused button click it, as Space does.
    void keyPressEvent(QKeyEvent *event) override;
    // The focused button wears a frame in its caption colour around its glyph and caption.
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // A zoom change makes the glyph as much larger.
    bool event(QEvent *event) override;

private:
    void readGlyphFile();
    void paintZoomed(qreal zoom);

    QString m_glyphFile; // read at the first show
};
