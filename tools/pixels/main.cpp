// Decodes a picture, every image of it (an icon holds several), into its pixels file
// (widgets/pixels.h), for embedding beside the picture:
//   tallimo_pixels <picture> <pixels file>
// The program then shows the picture without decoding it, pixel for pixel as decoded here.

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>

#include <cstdio>

#include "widgets/pixels.h"

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: tallimo_pixels <picture> <pixels file>\n");
        return 2;
    }
    QImageReader reader(QString::fromLocal8Bit(argv[1]));
    QList<QImage> images;
    for (QImage image; reader.read(&image);) {
        images.append(image);
        if (!reader.jumpToNextImage())
            break;
    }
    QFile out(QString::fromLocal8Bit(argv[2]));
    const QByteArray file = PixelsFile(images);
    if (file.isEmpty() || !out.open(QIODevice::WriteOnly) || out.write(file) != file.size()) {
        std::fprintf(stderr, "tallimo_pixels: cannot make %s from %s: %s\n", argv[2], argv[1],
                     qPrintable(images.isEmpty() ? reader.errorString() : out.errorString()));
        return 1;
    }
    return 0;
}
