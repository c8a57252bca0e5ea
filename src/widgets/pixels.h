#pragma once
// A picture's decoded pixels as a file: for each image the file holds (an icon holds several),
// a short header and the image's rows as they lie in memory, so that the build decodes a picture
// once and the program shows it without decoding. The file is read where it lies (a resource
// embedded uncompressed), without a copy.

#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QString>

// The pixels of `images` as a file; empty when there is none or one is null.
QByteArray PixelsFile(const QList<QImage> &images);

// The images that the pixels file `data` holds, in their order, sharing its memory, which must
// outlive them (as an embedded resource does); copies when the rows do not lie on 4-byte
// boundaries. None when `data` is not such a file, or a size does not match its header.
QList<QImage> ImagesOfPixels(const uchar *data, qsizetype size);

// The images the build prepared for the picture at `path`: those of the uncompressed resource at
// `path` + ".pixels". None when there is none.
QList<QImage> PreparedPixels(const QString &path);

// The icon in the file at `path`, each of its sizes from the pixels the build prepared for it, or
// read from the file when there are none.
QIcon PreparedIcon(const QString &path);
