/*
 * Reads and writes the prepared-pixel format: images stored back to back, each as a fixed header
 * followed by its raw QImage rows. PixelsFile lays the images out this way. ImagesOfPixels walks a
 * buffer, rejecting the whole buffer at the first image that does not check out. PreparedPixels
 * reads the ".pixels" companion of an uncompressed resource path, and PreparedIcon turns those
 * images into an icon or falls back to loading the path itself.
 */
#include "widgets/pixels.h"

#include <QPixmap>
#include <QResource>

#include <cstdint>
#include <cstring>

namespace {

constexpr char kMagic[8] = {'T', 'L', 'M', 'P', 'I', 'X', '1', '\n'};

// The header before an image's rows: its size, its QImage format and the length of a row in
// bytes, in the byte order of the machine that builds and runs the program.
struct TPixelsHeader {
    char magic[8];
    std::uint32_t width;
    std::uint32_t height;
    std::uint32_t format;
    std::uint32_t bytesPerLine;
};
// Each image takes 24 bytes plus a multiple of 4. If the buffer starts 4-byte aligned, every
// header and every row after it stays aligned too.
static_assert(sizeof(TPixelsHeader) == 24, "the rows start on a 4-byte boundary");

constexpr std::uint32_t kLargest = 65535;

// The image at the start of `data` (`size` bytes on), and the bytes it takes; a null image when
// none starts there.
QImage TakeImage(const uchar *data, qsizetype size, qsizetype &taken)
{
    TPixelsHeader header;
    if (size < qsizetype(sizeof header))
        return {};
    std::memcpy(&header, data, sizeof header);
    // Anything outside Qt's range of formats is refused before the cast, and so is a zero size or
    // a side above 65535.
    const bool known = header.format > QImage::Format_Invalid && header.format < QImage::NImageFormats;
    if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || !known || header.width == 0
        || header.height == 0 || header.width > kLargest || header.height > kLargest)
        return {};
    const auto format = static_cast<QImage::Format>(header.format);
    const qsizetype rowBits = qsizetype(header.width) * QImage::toPixelFormat(format).bitsPerPixel();
    const qsizetype rows = qsizetype(header.bytesPerLine) * header.height;
    // A row must hold its pixels and be a multiple of 4 bytes. For example, a 10-pixel RGB32 row
    // needs 320 bits, so bytesPerLine must be at least 40.
    if (header.bytesPerLine % 4 != 0 || qsizetype(header.bytesPerLine) * 8 < rowBits
        || rows > size - qsizetype(sizeof header))
        return {};
    taken = qsizetype(sizeof header) + rows;
    const uchar *bits = data + sizeof header;
    const QImage shared(bits, int(header.width), int(header.height), qsizetype(header.bytesPerLine), format);
    // A QImage made from a const buffer reads those bytes in place, so the caller's data must
    // outlive it. A misaligned start is copied instead, because QImage needs 32-bit aligned rows.
    return reinterpret_cast<std::uintptr_t>(bits) % 4 == 0 ? shared : shared.copy();
}

} // namespace

QByteArray PixelsFile(const QList<QImage> &images)
{
    QByteArray file;
    for (const QImage &image : images) {
        // A single image that cannot be stored empties the whole result rather than writing a
        // partial file.
        if (image.isNull() || image.width() > int(kLargest) || image.height() > int(kLargest))
            return {};
        TPixelsHeader header{};
        std::memcpy(header.magic, kMagic, sizeof kMagic);
        header.width = static_cast<std::uint32_t>(image.width());
        header.height = static_cast<std::uint32_t>(image.height());
        header.format = static_cast<std::uint32_t>(image.format());
        header.bytesPerLine = static_cast<std::uint32_t>(image.bytesPerLine());
        file.append(reinterpret_cast<const char *>(&header), sizeof header);
        // sizeInBytes is bytesPerLine times height, the same length the reader expects for the
        // rows.
        file.append(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
    }
    return file;
}

QList<QImage> ImagesOfPixels(const uchar *data, qsizetype size)
{
    QList<QImage> images;
    while (data && size > 0) {
        qsizetype taken = 0;
        const QImage image = TakeImage(data, size, taken);
        // One bad image, or trailing bytes too short for a header, makes the whole list empty.
        // Null data or a zero size also yields an empty list.
        if (image.isNull())
            return {};
        images.append(image);
        data += taken;
        size -= taken;
    }
    return images;
}

QList<QImage> PreparedPixels(const QString &path)
{
    if (!path.startsWith(QLatin1Char(':')))
        return {};
    const QResource resource(path + QLatin1String(".pixels"));
    // A compressed resource's data() holds the compressed bytes, which are not rows, so only
    // uncompressed resources are read.
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    return ImagesOfPixels(resource.data(), resource.size());
}

QIcon PreparedIcon(const QString &path)
{
    const QList<QImage> sizes = PreparedPixels(path);
    // With no prepared pixels, the icon is loaded from the path as usual.
    if (sizes.isEmpty())
        return QIcon(path);
    QIcon icon;
    for (const QImage &size : sizes)
        icon.addPixmap(QPixmap::fromImage(size));
    return icon;
}
