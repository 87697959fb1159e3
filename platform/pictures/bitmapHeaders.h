// The headers of a Windows bitmap file: their fields, and the layout they give the file once
// checked.
#pragma once

#include <QByteArray>

#include <cstdint>
#include <optional>

namespace platform::bitmapFile {

constexpr qint64 fileHeaderSize = 14;
constexpr qint64 largestInfoHeader = 124;
constexpr qint64 bitfieldMasksSize = 12;
constexpr qint64 largestPalette = 256 * 4;

enum Compression : std::uint32_t { biRgb = 0, biRle8 = 1, biRle4 = 2, biBitfields = 3 };

// Little-endian fields of the headers; the caller has made sure that they lie inside `bytes`.
inline std::uint32_t field16(const QByteArray &bytes, qint64 at)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData()) + at;
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8;
}

inline std::uint32_t field32(const QByteArray &bytes, qint64 at)
{
    return field16(bytes, at) | field16(bytes, at + 2) << 16;
}

struct Layout
{
    qint64 width = 0;
    qint64 height = 0;
    qint64 end = 0; // the bytes of the file that the bitmap uses
    std::uint32_t infoSize = 0;
    std::uint32_t bitCount = 0;
    std::uint32_t compression = biRgb;
    bool topDown = false;
    qint64 pixelOffset = 0;
    qint64 pixelBytes = 0;
    qint64 paletteAt = 0;
    qint64 paletteColors = 0;
};

// Checks the file and info headers of a file of `fileSize` bytes that begins with `head`, and
// finds how much of the file the bitmap needs. A file shorter than its headers say is rejected:
// Qt would decode it and leave the missing rows uninitialised.
std::optional<Layout> readLayout(const QByteArray &head, qint64 fileSize);

} // namespace platform::bitmapFile
