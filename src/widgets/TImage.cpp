#include "widgets/TImage.h"

#include <QFileInfo>
#include <QPainter>

namespace {
constexpr qreal kDoubleRatio = 2.0;
}

TImage::TImage(QWidget *parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
}

bool TImage::setPicture(const QString &path)
{
    m_plain = QPixmap(path);
    m_double = m_plain.isNull() ? QPixmap() : QPixmap(DoubleSizePath(path));
    if (!m_double.isNull())
        m_double.setDevicePixelRatio(kDoubleRatio);
    // The label keeps the plain picture for its size hint and pixmap().
    setPixmap(m_plain);
    return !m_plain.isNull();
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
    return devicePixelRatio > 1.0 && !m_double.isNull() ? m_double : m_plain;
}

QString TImage::DoubleSizePath(const QString &path)
{
    const QFileInfo file(path);
    const QString suffix = file.suffix();
    const QString stem = path.left(path.size() - (suffix.isEmpty() ? 0 : suffix.size() + 1));
    return suffix.isEmpty() ? stem + QLatin1String("@2x") : stem + QLatin1String("@2x.") + suffix;
}

void TImage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPixmap picture = pictureFor(painter.device()->devicePixelRatioF());
    if (picture.isNull())
        return;
    const QSize size = picture.deviceIndependentSize().toSize();
    const QPoint at = m_center ? QPoint((width() - size.width()) / 2, (height() - size.height()) / 2)
                               : QPoint(0, 0);
    painter.drawPixmap(at, picture);
}
