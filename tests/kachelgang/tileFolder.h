// A working folder with copies of the six tiles that a test may break, and bitmap files made to
// order.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

class TileFolder
{
public:
    // Copies the tiles from the working directory, which the folder gives back on destruction.
    TileFolder();
    ~TileFolder();
    TileFolder(const TileFolder &) = delete;
    TileFolder &operator=(const TileFolder &) = delete;

    QString path(const QString &name) const;
    QByteArray read(const QString &name) const;
    void write(const QString &name, const QByteArray &bytes);
    void remove(const QString &name);
    void makeFolder(const QString &name);
    // Makes the folder the working directory, where the program looks for its tiles.
    void enter();

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

// A Windows bitmap file of `image` with 8, 24 or 32 bits a pixel, rows bottom-up or top-down.
QByteArray encodeBitmap(const QImage &image, int bitsPerPixel, bool topDown = false);

// Overwrites a little-endian 16- or 32-bit field of a file's bytes.
void putField16(QByteArray &bytes, int at, quint32 value);
void putField32(QByteArray &bytes, int at, quint32 value);
