// Strict reading of Windows bitmap files: the headers are checked before Qt decodes the pixels.
#include "platform/pictures/bitmap.h"

#include "platform/core/errors.h"
#include "platform/files/regularFile.h"
#include "platform/pictures/bitmapHeaders.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <cstdint>
#include <optional>

namespace platform {

using namespace bitmapFile;

namespace {

Error cannotOpen(const QString &fileName)
{
    return Error(QStringLiteral("Die Datei »%1« kann nicht geöffnet werden.").arg(fileName));
}

Error notABitmap(const QString &fileName)
{
    return Error(QStringLiteral("»%1« ist keine gültige Bitmap-Datei.").arg(fileName));
}

Error tooLarge(const QString &fileName)
{
    return Error(QStringLiteral("Das Bild »%1« ist zu groß.").arg(fileName));
}

// The canvas holds four bytes a pixel; Qt decodes no picture beyond its allocation limit.
bool fitsInMemory(const QSize &size)
{
    const qint64 limitBytes = qint64(QImageReader::allocationLimit()) << 20;
    return limitBytes <= 0 || qint64(size.width()) * size.height() * 4 <= limitBytes;
}

void putField16(QByteArray &bytes, qint64 at, std::uint32_t value)
{
    bytes[at] = char(value & 0xff);
    bytes[at + 1] = char(value >> 8 & 0xff);
}

void putField32(QByteArray &bytes, qint64 at, std::uint32_t value)
{
    putField16(bytes, at, value & 0xffff);
    putField16(bytes, at + 2, value >> 16);
}

// Reads `count` bytes at `at`, or nothing if the file cannot give them.
std::optional<QByteArray> readAt(QFile &file, qint64 at, qint64 count)
{
    if (!file.seek(at))
        return std::nullopt;
    QByteArray bytes = file.read(count);
    if (bytes.size() != count)
        return std::nullopt;
    return bytes;
}

QImage decodeWithQt(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // Fixed to the bitmap format: a picture of another format under a .bmp name is no bitmap.
    QImageReader reader(&buffer, "bmp");
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    QImage image;
    if (!reader.read(&image))
        return {};
    return image.convertToFormat(QImage::Format_RGB32);
}

// The top-left `shown` pixels of an uncompressed picture: a bitmap of that size is made of the
// headers and the rows' beginnings that hold them, and Qt decodes that.
QImage decodeUncompressed(QFile &file, const Layout &layout, const QSize &shown)
{
    const std::optional<QByteArray> head = readAt(file, 0, layout.pixelOffset);
    if (!head)
        return {};
    const qint64 stride = (layout.width * layout.bitCount + 31) / 32 * 4;
    const qint64 shownStride = (shown.width() * layout.bitCount + 31) / 32 * 4;
    // The top rows come first in a top-down file and last in a bottom-up one.
    const qint64 firstRow = layout.topDown ? 0 : layout.height - shown.height();
    QByteArray bytes = *head;
    for (qint64 row = 0; row < shown.height(); ++row) {
        const std::optional<QByteArray> pixels
            = readAt(file, layout.pixelOffset + (firstRow + row) * stride, shownStride);
        if (!pixels)
            return {};
        bytes += *pixels;
    }
    putField32(bytes, 2, std::uint32_t(bytes.size()));
    if (layout.infoSize == 12) {
        putField16(bytes, 18, std::uint32_t(shown.width()));
        putField16(bytes, 20, std::uint32_t(shown.height()));
    } else {
        putField32(bytes, 18, std::uint32_t(shown.width()));
        putField32(bytes, 22, std::uint32_t(layout.topDown ? -shown.height() : shown.height()));
        putField32(bytes, 34, std::uint32_t(shownStride * shown.height()));
    }
    return decodeWithQt(bytes);
}

// The top-left `shown` pixels of a run-length coded picture. The code runs from the bottom row up,
// so all of it is read, but only the pixels shown are kept; those no code reaches keep the first
// colour of the table. A code that ends before its end-of-bitmap mark is broken.
QImage decodeRunLength(QFile &file, const Layout &layout, const QSize &shown)
{
    const std::optional<QByteArray> table
        = readAt(file, layout.paletteAt, layout.paletteColors * 4);
    const std::optional<QByteArray> code = readAt(file, layout.pixelOffset, layout.pixelBytes);
    if (!table || !code)
        return {};
    const auto colour = [&](std::uint32_t index) {
        if (index >= layout.paletteColors)
            return qRgb(0, 0, 0);
        const auto *p = reinterpret_cast<const unsigned char *>(table->constData()) + index * 4;
        return qRgb(p[2], p[1], p[0]);
    };
    QImage image(shown, QImage::Format_RGB32);
    image.fill(colour(0));
    const bool fourBits = layout.compression == biRle4;
    qint64 x = 0;
    qint64 y = layout.height - 1;
    const auto put = [&](std::uint32_t index) {
        if (x < shown.width() && y >= 0 && y < shown.height())
            image.setPixel(int(x), int(y), colour(index));
        ++x;
    };
    const auto *bytes = reinterpret_cast<const unsigned char *>(code->constData());
    const qint64 size = code->size();
    qint64 i = 0;
    while (i + 1 < size) {
        const unsigned count = bytes[i];
        const unsigned value = bytes[i + 1];
        i += 2;
        if (count > 0) {
            for (unsigned n = 0; n < count; ++n)
                put(fourBits ? (n % 2 ? value & 0xf : value >> 4) : value);
        } else if (value == 0) {
            x = 0;
            --y;
        } else if (value == 1) {
            return image;
        } else if (value == 2) {
            if (i + 1 >= size)
                return {};
            x += bytes[i];
            y -= bytes[i + 1];
            i += 2;
        } else {
            const qint64 length = fourBits ? (value + 1) / 2 : value;
            if (i + length > size)
                return {};
            for (unsigned n = 0; n < value; ++n) {
                const unsigned byte = bytes[i + (fourBits ? n / 2 : n)];
                put(fourBits ? (n % 2 ? byte & 0xf : byte >> 4) : byte);
            }
            i += (length + 1) / 2 * 2;
        }
        // Below the bottom row nothing more is drawn.
        if (y < 0)
            return image;
    }
    return {};
}

} // namespace

void Bitmap::loadFromFile(const QString &fileName)
{
    loadFromFile(fileName, QSize(maxDimension, maxDimension));
}

void Bitmap::loadFromFile(const QString &fileName, const QSize &shown)
{
    QFile file;
    // Only a regular file is opened: a folder holds no picture, and a pipe or device could block.
    if (openRegularFile(file, fileName) != ReadProblem::None)
        throw cannotOpen(fileName);
    const QByteArray head = file.read(fileHeaderSize + largestInfoHeader + largestPalette);
    const std::optional<Layout> layout = readLayout(head, file.size());
    if (!layout)
        throw notABitmap(fileName);
    const QSize decoded(int(std::min<qint64>(layout->width, shown.width())),
                        int(std::min<qint64>(layout->height, shown.height())));
    // Said before the pixels are read: a valid picture of this size is not broken, and reading
    // hundreds of megabytes only to refuse them would hold up the program.
    if (!fitsInMemory({decoded.width(), decoded.height()}))
        throw tooLarge(fileName);
    const bool runLength = layout->compression == biRle8 || layout->compression == biRle4;
    const QImage image = runLength ? decodeRunLength(file, *layout, decoded)
                                   : decodeUncompressed(file, *layout, decoded);
    if (image.size() != decoded)
        throw notABitmap(fileName);
    m_canvas = image;
    m_size = QSize(int(layout->width), int(layout->height));
}

void copyRect(QImage &target, const QRect &dest, const QImage &source, const QRect &sourceRect)
{
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(dest, source, sourceRect);
}

} // namespace platform
