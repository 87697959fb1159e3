// Feeds arbitrary bytes to the bitmap reader as a tile file, and draws what it accepts as a tile.
#include "platform/core/errors.h"
#include "platform/pictures/bitmap.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

QTemporaryDir *s_folder = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    s_folder = new QTemporaryDir;
    return s_folder->isValid() ? 0 : EXIT_FAILURE;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The reader opens files by name, as the program does.
    const QString fileName = s_folder->filePath(QStringLiteral("00.bmp"));
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char *>(data), qint64(size));
    file.close();

    platform::Bitmap bitmap;
    try {
        bitmap.loadFromFile(fileName, QSize(25, 25));
    } catch (const platform::Error &) {
        return 0;
    }
    QImage cell(25, 25, QImage::Format_RGB32);
    platform::copyRect(cell, cell.rect(), bitmap.canvas(), bitmap.canvas().rect());
    return 0;
}
