#include "widgets/TImage.h"

#include "widgets/pixels.h"
#include "widgets/zoom.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <cmath>
#include <utility>

namespace {

constexpr qreal kDoubleRatio = 2.0;

// The whole picture at `path`, prepared, or a null pixmap. Read without the pixmap cache, which
// would keep a second reference to every picture for the whole run.
QPixmap Decode(const QString &path, TPictureVersions::Prepare prepare)
{
    QImage image = TImage::ReadPicture(path);
    if (prepare && !image.isNull())
        image = prepare(image);
    return image.isNull() ? QPixmap() : QPixmap::fromImage(std::move(image));
}

// Sets `reader` to read `path` in the format the file's suffix names, and in no other: left to
// detect the format, or even given it, a reader asks every image plugin whether it can read the
// file, which loads them all.
void ReadAsNamed(QImageReader &reader, const QString &path)
{
    reader.setFileName(path);
    reader.setAutoDetectImageFormat(false);
    reader.setFormat(QFileInfo(path).suffix().toLatin1());
}

} // namespace

TPictureVersions::TPictureVersions(const QString &path, Prepare prepare)
    : m_path(!path.isEmpty() && QFileInfo::exists(path) ? path : QString()), m_prepare(prepare)
{
}

QPixmap TPictureVersions::forRatio(qreal devicePixelRatio) const
{
    if (m_path.isEmpty())
        return {};
    if (devicePixelRatio > 1.0 && !m_doubleTried) {
        m_doubleTried = true;
        m_double = Decode(TImage::DoubleSizePath(m_path), m_prepare);
        if (!m_double.isNull())
            m_double.setDevicePixelRatio(kDoubleRatio);
    }
    if (devicePixelRatio > 1.0 && !m_double.isNull())
        return m_double;
    if (!m_plainTried) {
        m_plainTried = true;
        m_plain = Decode(m_path, m_prepare);
    }
    return m_plain;
}

qreal TPictureVersions::PaintScale(const QPainter &painter)
{
    const QTransform toDevice = painter.deviceTransform();
    return std::hypot(toDevice.m11(), toDevice.m12());
}

TImage::TImage(QWidget *parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
}

bool TImage::setPicture(const QString &path)
{
    m_picture = TPictureVersions(path);
    m_size = QSize();
    updateGeometry();
    update();
    return !m_picture.isNull();
}

void TImage::setCenter(bool center)
{
    m_center = center;
    setAlignment(center ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
    update();
}

bool TImage::center() const
{
    return m_center;
}

QPixmap TImage::pictureFor(qreal devicePixelRatio) const
{
    return m_picture.forRatio(devicePixelRatio);
}

QSize TImage::sizeHint() const
{
    if (!m_size.isValid() && !m_picture.isNull()) {
        QImageReader reader;
        ReadAsNamed(reader, m_picture.path());
        m_size = reader.size();
        if (!m_size.isValid())
            m_size = QImageReader(m_picture.path()).size();
    }
    return m_size.isValid() ? m_size : QSize(0, 0);
}

QString TImage::DoubleSizePath(const QString &path)
{
    const QFileInfo file(path);
    const QString suffix = file.suffix();
    const QString stem = path.left(path.size() - (suffix.isEmpty() ? 0 : suffix.size() + 1));
    return suffix.isEmpty() ? stem + QLatin1String("@2x") : stem + QLatin1String("@2x.") + suffix;
}

QImage TImage::ReadPicture(const QString &path)
{
    // A picture the build decoded already is shown as it lies in the program.
    if (const QList<QImage> prepared = PreparedPixels(path); !prepared.isEmpty())
        return prepared.front();
    QImageReader reader;
    ReadAsNamed(reader, path);
    const QImage image = reader.read();
    // A file whose suffix does not name its format is read by detecting the format.
    return image.isNull() ? QImageReader(path).read() : image;
}

void TImage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const qreal zoom = ZoomOf(*this);
    const qreal scale = TPictureVersions::PaintScale(painter);
    const QPixmap picture = pictureFor(scale * zoom);
    if (picture.isNull())
        return;
    if (zoom != 1.0) {
        // Zoomed, the picture is as much larger: the double size from the first zoom on, each
        // version resampled smoothly wherever it does not map pixel for pixel.
        const QSizeF size = picture.deviceIndependentSize() * zoom;
        const QPointF at = m_center ? QPointF((width() - size.width()) / 2, (height() - size.height()) / 2)
                                    : QPointF(0, 0);
        const QRectF target(QPointF(std::round(at.x()), std::round(at.y())), size);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, scale * zoom != picture.devicePixelRatio());
        painter.drawPixmap(target, picture, QRectF(picture.rect()));
        return;
    }
    // At 100 % and 200 % the chosen version maps pixel for pixel; at any other scale it is
    // resampled, and smoothly, or its edges would be jagged.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, scale != picture.devicePixelRatio());
    const QSize size = picture.deviceIndependentSize().toSize();
    const QPoint at = m_center ? QPoint((width() - size.width()) / 2, (height() - size.height()) / 2)
                               : QPoint(0, 0);
    painter.drawPixmap(at, picture);
}
