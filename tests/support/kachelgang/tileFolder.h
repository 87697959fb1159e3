// A working folder with copies of the six tiles that a test may break, and bitmap files made to
// order.
#pragma once

#include "tests/support/workFolder.h"

#include <QByteArray>
#include <QImage>

// The six tile files, by tile value.
extern const QStringList tileNames;

class TileFolder : public WorkFolder
{
public:
    // Copies the tiles from the working directory, which the folder gives back on destruction.
    TileFolder() : WorkFolder(tileNames) { }
};

// A Windows bitmap file of `image` with 8, 24 or 32 bits a pixel, rows bottom-up or top-down.
QByteArray encodeBitmap(const QImage &image, int bitsPerPixel, bool topDown = false);

// Overwrites a little-endian 16- or 32-bit field of a file's bytes.
void putField16(QByteArray &bytes, int at, quint32 value);
void putField32(QByteArray &bytes, int at, quint32 value);
