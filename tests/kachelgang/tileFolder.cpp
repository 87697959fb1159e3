// Copies of the tiles in a temporary working folder, and a small writer of bitmap files.
#include "tileFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

// Copies 00.bmp to 05.bmp from the current working directory into a fresh temporary folder, where
// a test can spoil them without touching the originals. The working directory changes only with
// enter(), after the copying, and the destructor puts it back. The file operations resolve their
// names through path(), so they work on the copies before and after enter(). encodeBitmap builds a
// whole bitmap file in memory and leaves the writing to the caller.
TileFolder::TileFolder() : m_previous(QDir::currentPath())
{
    EXPECT_TRUE(m_dir.isValid());
    for (int i = 0; i < 6; ++i) {
        const QString name = QStringLiteral("0%1.bmp").arg(i);
        EXPECT_TRUE(QFile::copy(name, path(name))) << name.toStdString();
    }
}

TileFolder::~TileFolder()
{
    // Runs before m_dir is destroyed, so the temporary folder is no longer the working directory
    // when it is deleted.
    QDir::setCurrent(m_previous);
}

QString TileFolder::path(const QString &name) const
{
    return m_dir.filePath(name);
}

QByteArray TileFolder::read(const QString &name) const
{
    QFile file(path(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

void TileFolder::write(const QString &name, const QByteArray &bytes)
{
    QFile file(path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

void TileFolder::remove(const QString &name)
{
    EXPECT_TRUE(QFile::remove(path(name)));
}

void TileFolder::makeFolder(const QString &name)
{
    // The result is ignored because the file may already be gone; what counts is that mkdir finds
    // the name free.
    QFile::remove(path(name));
    EXPECT_TRUE(QDir(m_dir.path()).mkdir(name));
}

void TileFolder::enter()
{
    ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
}

void putField16(QByteArray &bytes, int at, quint32 value)
{
    // Low byte first: 0x1234 is stored as 34 12. Both positions must already exist in the array.
    bytes[at] = char(value & 0xff);
    bytes[at + 1] = char((value >> 8) & 0xff);
}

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
    // Rows are padded to a multiple of four bytes: 25 pixels of 24 bits are 600 bits, (600 + 31) /
    // 32 * 4 = 76 bytes, one of them padding.
    const int stride = (w * bitsPerPixel + 31) / 32 * 4;
    const int colours = bitsPerPixel == 8 ? int(indexed.colorCount()) : 0;
    // Pixels follow the 14-byte file header, the 40-byte info header and four bytes for each
    // palette colour: at 54 without a palette, at 1078 with 256 colours.
    const int offset = 14 + 40 + 4 * colours;

    // The zero fill supplies the header fields not set below, the row padding and the fourth byte
    // of each 32-bit pixel.
    QByteArray bytes(offset + stride * h, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    putField32(bytes, 2, quint32(bytes.size()));
    putField32(bytes, 10, quint32(offset));
    putField32(bytes, 14, 40);
    putField32(bytes, 18, quint32(w));
    // A negative height marks the rows as top-down; converted to unsigned, -25 is stored as
    // 0xFFFFFFE7.
    putField32(bytes, 22, quint32(topDown ? -h : h));
    putField16(bytes, 26, 1);
    putField16(bytes, 28, quint32(bitsPerPixel));
    putField32(bytes, 34, quint32(stride * h));
    putField32(bytes, 46, quint32(colours));
    for (int i = 0; i < colours; ++i)
        putField32(bytes, 54 + 4 * i, indexed.color(i) & 0xffffff);
    for (int y = 0; y < h; ++y) {
        // Bottom-up files start with the lowest row: with 25 rows, image row 0 goes to file row
        // 24.
        const int fileRow = topDown ? y : h - 1 - y;
        char *out = bytes.data() + offset + fileRow * stride;
        for (int x = 0; x < w; ++x) {
            if (bitsPerPixel == 8) {
                out[x] = char(indexed.pixelIndex(x, y));
                continue;
            }
            const QRgb c = rgb.pixel(x, y);
            const int size = bitsPerPixel / 8;
            out[x * size] = char(qBlue(c));
            out[x * size + 1] = char(qGreen(c));
            out[x * size + 2] = char(qRed(c));
        }
    }
    return bytes;
}
