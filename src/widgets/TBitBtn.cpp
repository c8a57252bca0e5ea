#include "widgets/TBitBtn.h"

#include "widgets/focusframe.h"
#include "widgets/TImage.h"

#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>

#include <utility>

namespace {
constexpr qreal kDoubleRatio = 2.0;
constexpr int kFocusInset = 3; // inside the button's bevel
}

TBitBtn::TBitBtn(QWidget *parent)
    : QPushButton(parent)
{
    setIconSize(QSize(kGlyphSize, kGlyphSize));
}

void TBitBtn::setGlyph(const QImage &at1x, const QImage &at2x)
{
    m_glyphFile.clear();
    QIcon icon;
    if (!at1x.isNull())
        icon.addPixmap(QPixmap::fromImage(TransparentGlyph(at1x)));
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
    setIcon(QIcon());
    m_glyphFile = path;
    if (isVisible())
        readGlyphFile();
}

void TBitBtn::readGlyphFile()
{
    if (m_glyphFile.isEmpty())
        return;
    const QString path = std::exchange(m_glyphFile, QString());
    setGlyph(TImage::ReadPicture(path), TImage::ReadPicture(TImage::DoubleSizePath(path)));
}

QImage TBitBtn::TransparentGlyph(const QImage &picture)
{
    if (picture.isNull())
        return picture;
    QImage glyph = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb clear = glyph.pixel(0, glyph.height() - 1) & RGB_MASK;
    for (int y = 0; y < glyph.height(); ++y) {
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
    QPushButton::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    const QRect inside = rect().adjusted(kFocusInset, kFocusInset, -kFocusInset, -kFocusInset);
    const QColor colour = FocusFrameColour(palette().color(QPalette::ButtonText), palette().color(QPalette::Button));
    DrawFocusFrame(painter, inside, colour, 1);
}

void TBitBtn::showEvent(QShowEvent *event)
{
    readGlyphFile();
    QPushButton::showEvent(event);
}
