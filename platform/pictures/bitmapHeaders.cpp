// Checking a bitmap file's headers strictly, before anything decodes its pixels.
#include "platform/pictures/bitmapHeaders.h"

#include "platform/pictures/bitmap.h"

#include <algorithm>

namespace platform::bitmapFile {

namespace {

// Turns the first bytes of a file into a Layout, or into nothing at the first check that fails.
// readLayout tests the signature and the header size, has the fields widened into one common form,
// then checks dimensions, pixel format, palette and pixel extent in that order. Each step relies
// on the ones before it: the fields are read only once the header is known to lie inside the
// bytes, and sizes are multiplied only once the dimensions are bounded.
bool knownInfoHeader(std::uint32_t size)
{
    for (std::uint32_t known : {12u, 40u, 52u, 56u, 64u, 108u, 124u}) {
        if (size == known)
            return true;
    }
    return false;
}

// The fields of the info header that say what the pixels are; the core header has fewer.
struct InfoFields
{
    qint64 width = 0;
    qint64 height = 0;
    std::uint32_t planes = 0;
    std::uint32_t bitCount = 0;
    std::uint32_t compression = biRgb;
    qint64 imageSize = 0;
    std::uint32_t colorsUsed = 0;
};

InfoFields readInfoFields(const QByteArray &head, bool core)
{
    InfoFields info;
    if (core) {
        info.width = field16(head, 18);
        info.height = field16(head, 20);
        info.planes = field16(head, 22);
        info.bitCount = field16(head, 24);
    } else {
        // Signed here, since a negative height marks a top-down picture; the core header's 16-bit
        // sizes are unsigned, so such a file is bottom-up.
        info.width = std::int32_t(field32(head, 18));
        info.height = std::int32_t(field32(head, 22));
        info.planes = field16(head, 26);
        info.bitCount = field16(head, 28);
        info.compression = field32(head, 30);
        info.imageSize = field32(head, 34);
        info.colorsUsed = field32(head, 46);
    }
    return info;
}

bool pixelFormatFits(std::uint32_t bitCount, std::uint32_t compression, bool topDown)
{
    bool bitsFit = false;
    for (std::uint32_t bits : {1u, 4u, 8u, 16u, 24u, 32u})
        bitsFit = bitsFit || bitCount == bits;
    const bool compressionFits = compression == biRgb
        || (compression == biRle8 && bitCount == 8 && !topDown)
        || (compression == biRle4 && bitCount == 4 && !topDown)
        || (compression == biBitfields && (bitCount == 16 || bitCount == 32));
    return bitsFit && compressionFits;
}

} // namespace

std::optional<Layout> readLayout(const QByteArray &head, qint64 fileSize)
{
    // 14 + 12 = 26 bytes cover the smallest header, so the three fields read next lie inside
    // `head`.
    if (head.size() < fileHeaderSize + 12 || head[0] != 'B' || head[1] != 'M')
        return std::nullopt;
    const qint64 declaredSize = field32(head, 2);
    const qint64 pixelOffset = field32(head, 10);
    const std::uint32_t infoSize = field32(head, 14);
    if (!knownInfoHeader(infoSize) || fileHeaderSize + infoSize > head.size())
        return std::nullopt;

    const bool core = infoSize == 12;
    const InfoFields info = readInfoFields(head, core);
    const std::uint32_t bitCount = info.bitCount;
    const std::uint32_t compression = info.compression;
    Layout layout;
    layout.width = info.width;
    const bool topDown = info.height < 0;
    // Negated in 64 bits, so even -2147483648 turns positive without overflow and then fails the
    // range check.
    layout.height = topDown ? -info.height : info.height;
    if (info.planes != 1 || layout.width < 1 || layout.width > Bitmap::maxDimension
        || layout.height < 1 || layout.height > Bitmap::maxDimension)
        return std::nullopt;
    if (!pixelFormatFits(bitCount, compression, topDown))
        return std::nullopt;

    qint64 tablesEnd = fileHeaderSize + infoSize;
    // With a 40-byte header the colour masks follow it, so the tables start at 14 + 40 + 12 = 66
    // instead of 54.
    if (compression == biBitfields && infoSize == 40)
        tablesEnd += bitfieldMasksSize;
    layout.paletteAt = tablesEnd;
    if (bitCount <= 8) {
        const qint64 maxColors = qint64(1) << bitCount;
        if (info.colorsUsed > maxColors)
            return std::nullopt;
        // Zero colours used means a full table: 16 entries at 4 bits.
        layout.paletteColors = info.colorsUsed ? info.colorsUsed : maxColors;
        tablesEnd += layout.paletteColors * (core ? 3 : 4);
    }
    if (pixelOffset < tablesEnd)
        return std::nullopt;

    qint64 pixelBytes = info.imageSize;
    // Rows are padded to four bytes: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 * 4 = 12
    // bytes. Run-length code has no such computable size, so there the header must state it.
    if (compression == biRgb || compression == biBitfields)
        pixelBytes = (layout.width * bitCount + 31) / 32 * 4 * layout.height;
    else if (info.imageSize == 0)
        return std::nullopt;
    layout.end = std::max(pixelOffset + pixelBytes, declaredSize);
    if (layout.end > fileSize)
        return std::nullopt;
    layout.infoSize = infoSize;
    layout.bitCount = bitCount;
    layout.compression = compression;
    layout.topDown = topDown;
    layout.pixelOffset = pixelOffset;
    layout.pixelBytes = pixelBytes;
    return layout;
}

} // namespace platform::bitmapFile
