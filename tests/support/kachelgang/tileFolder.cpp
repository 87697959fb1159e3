// Copies of the tiles in a temporary working folder, and a small writer of bitmap files.
#include "tests/support/kachelgang/tileFolder.h"

// Names the tile files and builds bitmap files in memory, byte by byte. encodeBitmap starts from
// zeroed bytes, writes the header through the two field writers, then the colour table and the
// pixel rows, so what it doesn't write stays zero. The list's order matters, as a file's position
// is its tile value.
const QStringList tileNames = {
    QStringLiteral("00.bmp"), QStringLiteral("01.bmp"), QStringLiteral("02.bmp"),
    QStringLiteral("03.bmp"), QStringLiteral("04.bmp"), QStringLiteral("05.bmp"),
};

void putField16(QByteArray &bytes, int at, quint32 value)
{
    bytes[at] = char(value & 0xff);
    bytes[at + 1] = char((value >> 8) & 0xff);
}

// Stores the low half first: 0x12345678 becomes the bytes 78 56 34 12.
void putField32(QByteArray &bytes, int at, quint32 value)
{
    putField16(bytes, at, value & 0xffff);
    putField16(bytes, at + 2, value >> 16);
}

QByteArray encodeBitmap(const QImage &image, int bitsPerPixel, bool topDown)
{
    const QImage indexed = image.convertToFormat(QImage::Format_Indexed8);
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const int w = image.width();
    const int h = image.height();
    // Rows are padded to whole groups of four bytes: 3 pixels of 24 bits are 72 bits, which gives
    // 12 bytes.
    const int stride = (w * bitsPerPixel + 31) / 32 * 4;
    const int colours = bitsPerPixel == 8 ? int(indexed.colorCount()) : 0;
    const int offset = 14 + 40 + 4 * colours;

    QByteArray bytes(offset + stride * h, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    putField32(bytes, 2, quint32(bytes.size()));
    putField32(bytes, 10, quint32(offset));
    putField32(bytes, 14, 40);
    putField32(bytes, 18, quint32(w));
    // A negative height tells readers that the top row comes first.
    putField32(bytes, 22, quint32(topDown ? -h : h));
    putField16(bytes, 26, 1);
    putField16(bytes, 28, quint32(bitsPerPixel));
    putField32(bytes, 34, quint32(stride * h));
    putField32(bytes, 46, quint32(colours));
    for (int i = 0; i < colours; ++i)
        putField32(bytes, 54 + 4 * i, indexed.color(i) & 0xffffff);
    for (int y = 0; y < h; ++y) {
        // Bottom-up with three rows, image row 0 goes to file row 2.
        const int fileRow = topDown ? y : h - 1 - y;
        char *out = bytes.data() + offset + fileRow * stride;
        for (int x = 0; x < w; ++x) {
            if (bitsPerPixel == 8) {
                out[x] = char(indexed.pixelIndex(x, y));
                continue;
            }
            const QRgb c = rgb.pixel(x, y);
            // At 32 bits the fourth byte of a pixel stays zero.
            const int size = bitsPerPixel / 8;
            out[x * size] = char(qBlue(c));
            out[x * size + 1] = char(qGreen(c));
            out[x * size + 2] = char(qRed(c));
        }
    }
    return bytes;
}
