/*
 * Gives a push button a glyph beside its caption. setGlyph builds the icon at once from one or two
 * pictures, while setGlyphFile only stores the path, which readGlyphFile turns into a GlyphEngine
 * icon at the first show. TransparentGlyph clears the bottom-left pixel's colour in every picture
 * before it becomes a pixmap. At 100 % the style paints the button; under a zoom paintZoomed lays
 * out glyph and caption itself, and event() resizes the icon on each zoom change. Both paths end
 * with the focus frame drawn inside the bevel.
 */
#include "widgets/TBitBtn.h"

#include "widgets/focusframe.h"
#include "widgets/TImage.h"
#include "widgets/zoom.h"

#include <QApplication>
#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QStylePainter>

#include <utility>

namespace {
constexpr qreal kDoubleRatio = 2.0;
constexpr int kFocusInset = 3; // inside the button's bevel

// The glyph of a file and its "@2x" version as an icon: each version is decoded when a paint
// first asks for its scale, as the pictures are, so a button on a plain screen never decodes
// the double size.
class GlyphEngine final : public QIconEngine
{
public:
    explicit GlyphEngine(TPictureVersions glyph) : m_glyph(std::move(glyph)) {}

    // `size` is in device pixels: above the glyph's size only a scaled screen asks.
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        // Any side above 16 picks the double version, so a 20 x 20 request gets the same picture
        // as a 32 x 32 one.
        const qreal scale = size.width() > TBitBtn::kGlyphSize || size.height() > TBitBtn::kGlyphSize ? kDoubleRatio : 1.0;
        return scaledPixmap(size, mode, state, scale);
    }
    QPixmap scaledPixmap(const QSize &, QIcon::Mode mode, QIcon::State, qreal scale) override
    {
        QPixmap glyph = m_glyph.forRatio(scale);
        // Normal and Active modes get the decoded picture as it is, and so does a missing version.
        if (glyph.isNull() || (mode != QIcon::Disabled && mode != QIcon::Selected))
            return glyph;
        // A disabled or selected glyph looks as the style draws any icon in that mode.
        QStyleOption option;
        option.palette = QGuiApplication::palette();
        QPixmap generated = QApplication::style()->generatedIconPixmap(mode, glyph, &option);
        // The generated pixmap keeps the source's ratio, so a double-size glyph still covers 16
        // logical pixels.
        generated.setDevicePixelRatio(glyph.devicePixelRatio());
        return generated;
    }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, scaledPixmap(rect.size(), mode, state, TPictureVersions::PaintScale(*painter)));
    }
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        // Never larger than the glyph, and shrunk to `size` when that is smaller.
        return QSize(TBitBtn::kGlyphSize, TBitBtn::kGlyphSize).boundedTo(size);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {QSize(TBitBtn::kGlyphSize, TBitBtn::kGlyphSize)};
    }
    bool isNull() override { return m_glyph.isNull(); }
    QIconEngine *clone() const override { return new GlyphEngine(*this); }

private:
    TPictureVersions m_glyph;
};
}

TBitBtn::TBitBtn(QWidget *parent)
    : QPushButton(parent)
{
    setIconSize(QSize(kGlyphSize, kGlyphSize));
}

void TBitBtn::setGlyph(const QImage &at1x, const QImage &at2x)
{
    // Dropping a pending path keeps a later first show from replacing this glyph with the file's.
    m_glyphFile.clear();
    QIcon icon;
    if (!at1x.isNull())
        icon.addPixmap(QPixmap::fromImage(TransparentGlyph(at1x)));
    // A double-size picture is used only beside a 1x one; with a null `at1x` the icon stays empty
    // and the glyph is removed.
    if (!at1x.isNull() && !at2x.isNull()) {
        QPixmap sharp = QPixmap::fromImage(TransparentGlyph(at2x));
        sharp.setDevicePixelRatio(kDoubleRatio);
        icon.addPixmap(sharp);
    }
    setIcon(icon);
}

void TBitBtn::setGlyph(const QPixmap &glyph)
{
    setGlyph(glyph.toImage());
}

void TBitBtn::setGlyphFile(const QString &path)
{
    // Until the file is read, icon() is empty; a hidden button waits for showEvent.
    setIcon(QIcon());
    m_glyphFile = path;
    if (isVisible())
        readGlyphFile();
}

void TBitBtn::readGlyphFile()
{
    if (m_glyphFile.isEmpty())
        return;
    // The path is emptied as it is taken, so the file is read once and later shows return early.
    TPictureVersions glyph(std::exchange(m_glyphFile, QString()), &TBitBtn::TransparentGlyph);
    setIcon(glyph.isNull() ? QIcon() : QIcon(new GlyphEngine(std::move(glyph))));
}

QImage TBitBtn::TransparentGlyph(const QImage &picture)
{
    if (picture.isNull())
        return picture;
    QImage glyph = picture.convertToFormat(QImage::Format_ARGB32);
    // The alpha is masked off, so only the colour decides; each matching pixel becomes 0, fully
    // transparent.
    const QRgb clear = glyph.pixel(0, glyph.height() - 1) & RGB_MASK;
    for (int y = 0; y < glyph.height(); ++y) {
        // After the conversion to ARGB32 every scan line holds QRgb values, one per pixel.
        auto *line = reinterpret_cast<QRgb *>(glyph.scanLine(y));
        for (int x = 0; x < glyph.width(); ++x) {
            if ((line[x] & RGB_MASK) == clear)
                line[x] = 0;
        }
    }
    return glyph;
}

void TBitBtn::keyPressEvent(QKeyEvent *event)
{
    // A push button outside a dialog leaves Enter alone; this one clicks.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void TBitBtn::paintEvent(QPaintEvent *event)
{
    const qreal zoom = ZoomOf(*this);
    if (zoom == 1.0)
        QPushButton::paintEvent(event);
    else
        paintZoomed(zoom);
    // The inset grows with the zoom, so the frame stays inside the bevel at any size.
    const int inset = Zoomed(kFocusInset, zoom);
    PaintFocusFrame(*this, rect().adjusted(inset, inset, -inset, -inset));
}

// Zoomed, the style draws the bevel and the button lays out its glyph and caption as the style
// does at 100 % (centred together, 4 pixels apart), at the zoom: the glyph from the version
// that the zoomed size needs, the caption in the zoomed font.
void TBitBtn::paintZoomed(qreal zoom)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    QRect text = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    const bool pressed = option.state & (QStyle::State_On | QStyle::State_Sunken);
    // A pressed or checked button draws its glyph and caption shifted by the style's offset, as
    // the style does at 100 %.
    const QPoint shift = pressed ? QPoint(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                                          style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this))
                                 : QPoint();
    int flags = Qt::AlignVCenter | Qt::TextShowMnemonic;
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this))
        flags |= Qt::TextHideMnemonic;
    if (!icon().isNull()) {
        const QSize glyph = Zoomed(QSize(kGlyphSize, kGlyphSize), zoom);
        const int spacing = Zoomed(4, zoom);
        // The glyph and caption are centred as one block: a 32-pixel glyph, 8-pixel spacing and a
        // 60-pixel caption in a 200-pixel contents rectangle put the glyph 50 pixels in.
        int label = glyph.width();
        if (!text.isEmpty() && !option.text.isEmpty())
            label += option.fontMetrics.boundingRect(option.rect, flags, option.text).width() + spacing;
        QRect at(text.x() + (text.width() - label) / 2, text.y() + (text.height() - glyph.height()) / 2, glyph.width(),
                 glyph.height());
        // Right to left, the glyph is mirrored to the right and the caption ends left of it.
        at = QStyle::visualRect(option.direction, text, at);
        if (option.direction == Qt::RightToLeft) {
            flags |= Qt::AlignRight;
            text.setRight(at.left() - spacing);
        } else {
            flags |= Qt::AlignLeft;
            text.setLeft(at.right() + 1 + spacing);
        }
        const QIcon::Mode mode = !isEnabled() ? QIcon::Disabled : QIcon::Normal;
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The painter's scale times the zoom chooses the version, so a plain screen at double zoom
        // asks for the "@2x" picture.
        const qreal scale = TPictureVersions::PaintScale(painter) * zoom;
        painter.drawPixmap(at.translated(shift), icon().pixmap(QSize(kGlyphSize, kGlyphSize), scale, mode));
    } else {
        flags |= Qt::AlignHCenter;
    }
    style()->drawItemText(&painter, text.translated(shift), flags, option.palette, isEnabled(), option.text,
                          QPalette::ButtonText);
}

bool TBitBtn::event(QEvent *event)
{
    if (event->type() == ZoomChangeEvent())
        setIconSize(Zoomed(QSize(kGlyphSize, kGlyphSize), ZoomOf(*this)));
    return QPushButton::event(event);
}

void TBitBtn::showEvent(QShowEvent *event)
{
    // Reading before the base show gives the first paint its icon.
    readGlyphFile();
    QPushButton::showEvent(event);
}
