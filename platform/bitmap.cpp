// Strict reading of Windows bitmap files: the headers are checked before Qt decodes the pixels.
#include "bitmap.h"

#include "errors.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <cstdint>
#include <optional>

namespace platform {

namespace {

constexpr qint64 fileHeaderSize = 14;
constexpr qint64 largestInfoHeader = 124;
constexpr qint64 bitfieldMasksSize = 12;
constexpr qint64 largestPalette = 256 * 4;

enum Compression : std::uint32_t { biRgb = 0, biRle8 = 1, biRle4 = 2, biBitfields = 3 };

// One run of run-length code, two bytes, covers at most 255 pixels. A picture larger than its runs
// can cover is mostly skipped pixels, and would take memory that nothing in the file justifies.
constexpr qint64 maxPixelsPerRunByte = 128;

// Little-endian fields of the headers; the caller has made sure that they lie inside `bytes`.
std::uint32_t field16(const QByteArray &bytes, qint64 at)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData()) + at;
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8;
}

std::uint32_t field32(const QByteArray &bytes, qint64 at)
{
    return field16(bytes, at) | field16(bytes, at + 2) << 16;
}

struct Layout
{
    qint64 width = 0;
    qint64 height = 0;
    qint64 end = 0; // the bytes of the file that the bitmap uses
};

bool knownInfoHeader(std::uint32_t size)
{
    for (std::uint32_t known : {12u, 40u, 52u, 56u, 64u, 108u, 124u}) {
        if (size == known)
            return true;
    }
    return false;
}

// Checks the file and info headers of a file of `fileSize` bytes that begins with `head`, and
// finds how much of the file the bitmap needs. A file shorter than its headers say is rejected:
// Qt would decode it and leave the missing rows uninitialised.
std::optional<Layout> readLayout(const QByteArray &head, qint64 fileSize)
{
    if (head.size() < fileHeaderSize + 12 || head[0] != 'B' || head[1] != 'M')
        return std::nullopt;
    const qint64 declaredSize = field32(head, 2);
    const qint64 pixelOffset = field32(head, 10);
    const std::uint32_t infoSize = field32(head, 14);
    if (!knownInfoHeader(infoSize) || fileHeaderSize + infoSize > head.size())
        return std::nullopt;

    const bool core = infoSize == 12;
    Layout layout;
    std::uint32_t planes, bitCount, compression = biRgb, colorsUsed = 0;
    qint64 imageSize = 0;
    if (core) {
        layout.width = field16(head, 18);
        layout.height = field16(head, 20);
        planes = field16(head, 22);
        bitCount = field16(head, 24);
    } else {
        layout.width = std::int32_t(field32(head, 18));
        layout.height = std::int32_t(field32(head, 22));
        planes = field16(head, 26);
        bitCount = field16(head, 28);
        compression = field32(head, 30);
        imageSize = field32(head, 34);
        colorsUsed = field32(head, 46);
    }
    const bool topDown = layout.height < 0;
    layout.height = topDown ? -layout.height : layout.height;
    if (planes != 1 || layout.width < 1 || layout.width > Bitmap::maxDimension || layout.height < 1
        || layout.height > Bitmap::maxDimension)
        return std::nullopt;

    bool bitsFit = false;
    for (std::uint32_t bits : {1u, 4u, 8u, 16u, 24u, 32u})
        bitsFit = bitsFit || bitCount == bits;
    const bool compressionFits = compression == biRgb
        || (compression == biRle8 && bitCount == 8 && !topDown)
        || (compression == biRle4 && bitCount == 4 && !topDown)
        || (compression == biBitfields && (bitCount == 16 || bitCount == 32));
    if (!bitsFit || !compressionFits)
        return std::nullopt;

    qint64 tablesEnd = fileHeaderSize + infoSize;
    if (compression == biBitfields && infoSize == 40)
        tablesEnd += bitfieldMasksSize;
    if (bitCount <= 8) {
        const qint64 maxColors = qint64(1) << bitCount;
        if (colorsUsed > maxColors)
            return std::nullopt;
        tablesEnd += (colorsUsed ? colorsUsed : maxColors) * (core ? 3 : 4);
    }
    if (pixelOffset < tablesEnd)
        return std::nullopt;

    qint64 pixelBytes = imageSize;
    if (compression == biRgb || compression == biBitfields)
        pixelBytes = (layout.width * bitCount + 31) / 32 * 4 * layout.height;
    else if (imageSize == 0 || layout.width * layout.height > maxPixelsPerRunByte * imageSize)
        return std::nullopt;
    layout.end = std::max(pixelOffset + pixelBytes, declaredSize);
    if (layout.end > fileSize)
        return std::nullopt;
    return layout;
}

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
bool fitsInMemory(const Layout &layout)
{
    const qint64 limitBytes = qint64(QImageReader::allocationLimit()) << 20;
    return limitBytes <= 0 || layout.width * layout.height * 4 <= limitBytes;
}

} // namespace

void Bitmap::loadFromFile(const QString &fileName)
{
    QFile file(fileName);
    // Only a regular file is opened: a folder holds no picture, and a pipe or device could block.
    if (!QFileInfo(fileName).isFile() || !file.open(QIODevice::ReadOnly))
        throw cannotOpen(fileName);
    const QByteArray head = file.read(fileHeaderSize + largestInfoHeader + largestPalette);
    const std::optional<Layout> layout = readLayout(head, file.size());
    if (!layout)
        throw notABitmap(fileName);
    // Said before the pixels are read: a valid picture of this size is not broken, and reading
    // hundreds of megabytes only to refuse them would hold up the program.
    if (!fitsInMemory(*layout))
        throw tooLarge(fileName);
    if (!file.seek(0))
        throw cannotOpen(fileName);
    QByteArray bytes = file.read(layout->end);
    if (bytes.size() != layout->end)
        throw cannotOpen(fileName);

    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // Fixed to the bitmap format: a picture of another format under a .bmp name is no bitmap.
    QImageReader reader(&buffer, "bmp");
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    QImage image;
    if (!reader.read(&image) || image.width() != layout->width || image.height() != layout->height)
        throw notABitmap(fileName);
    m_canvas = image.convertToFormat(QImage::Format_RGB32);
}

void copyRect(QImage &target, const QRect &dest, const QImage &source, const QRect &sourceRect)
{
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(dest, source, sourceRect);
}

} // namespace platform
