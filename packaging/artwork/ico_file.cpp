/*
 * Serialises a list of icon images into a Windows .ico file: a 6-byte header, one 16-byte
 * directory entry per image, then the payloads in the same order. Each image is stored as its PNG
 * bytes or, when it has none, as a bottom-up 32-bit DIB built by dibBytes. Every multi-byte field
 * is written little-endian through put16 and put32.
 */
#include "ico_file.h"

#include <QtEndian>

namespace tavrin::artwork {

namespace {

void put16(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void put32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

// A 32-bit DIB as icon resources store it: header with doubled height, BGRA rows bottom-up,
// then the 1-bit AND mask (set where the pixel is fully transparent), rows padded to 4 bytes.
QByteArray dibBytes(const QImage &source)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width();
    const int h = image.height();
    // Each mask row holds one bit per pixel, padded to whole 32-bit words; a width of 48 gives
    // ((48 + 31) / 32) * 4 = 8 bytes.
    const int maskStride = ((w + 31) / 32) * 4;
    QByteArray out;
    put32(out, 40);
    put32(out, quint32(w));
    // The colour rows and the AND mask are stacked, so the header declares twice the height; a 32
    // by 32 image records 64.
    put32(out, quint32(2 * h));
    put16(out, 1);
    put16(out, 32);
    put32(out, 0); // BI_RGB
    // The image size field counts the colour bytes plus the mask bytes; for 32 by 32 that is 32 *
    // 32 * 4 + 4 * 32 = 4224.
    put32(out, quint32(w * h * 4 + maskStride * h));
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    // Rows are emitted from the last scanline up because a DIB stores its rows bottom-up.
    for (int y = h - 1; y >= 0; --y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            out.append(char(qBlue(row[x])));
            out.append(char(qGreen(row[x])));
            out.append(char(qRed(row[x])));
            out.append(char(qAlpha(row[x])));
        }
    }
    for (int y = h - 1; y >= 0; --y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        QByteArray mask(maskStride, '\0');
        for (int x = 0; x < w; ++x) {
            if (qAlpha(row[x]) == 0)
                mask[x / 8] = char(mask[x / 8] | (0x80 >> (x % 8)));
        }
        out.append(mask);
    }
    return out;
}

} // namespace

QByteArray icoFileBytes(const QList<IcoImage> &images)
{
    QList<QByteArray> payloads;
    for (const IcoImage &image : images)
        payloads << (image.png.isEmpty() ? dibBytes(image.bitmap) : image.png);

    QByteArray out;
    put16(out, 0);
    put16(out, 1); // icon
    put16(out, quint16(images.size()));
    // The first payload starts after the 6-byte header and all the directory entries; with three
    // images that is 6 + 48 = 54.
    quint32 offset = quint32(6 + 16 * images.size());
    for (int i = 0; i < images.size(); ++i) {
        const int size = images.at(i).size;
        // Width and height get one byte each, where 0 stands for 256, so any size of 256 or more
        // is written as 0.
        out.append(char(size >= 256 ? 0 : size));
        out.append(char(size >= 256 ? 0 : size));
        out.append(char(0)); // no palette
        out.append(char(0));
        put16(out, 1);  // planes
        put16(out, 32); // bits per pixel
        put32(out, quint32(payloads.at(i).size()));
        put32(out, offset);
        offset += quint32(payloads.at(i).size());
    }
    for (const QByteArray &payload : payloads)
        out.append(payload);
    return out;
}

} // namespace tavrin::artwork
