// Feeds arbitrary bytes to the help viewer as its help file: read, laid out, jumped to a topic,
// painted.
#include "platform/help/helpViewer.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

QTemporaryDir *s_folder = nullptr;
int s_inputs = 0;

void showHelp(const char *data, std::size_t size)
{
    // A new name each time: the viewer keeps a file whose name, size and time have not changed.
    const QString fileName = s_folder->filePath(QStringLiteral("Torvelin%1.HLP").arg(++s_inputs));
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        std::abort();
    file.write(data, qint64(size));
    file.close();

    platform::helpJump(nullptr, fileName, QStringLiteral("IDH_1000"));
    platform::helpViewer()->repaint();
    QCoreApplication::processEvents();
    QFile::remove(fileName);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    s_folder = new QTemporaryDir;
    if (!s_folder->isValid())
        return EXIT_FAILURE;
    // What the window system, the fonts and the text engine set up once and keep is set up here,
    // so that the inputs are measured on their own.
    // Kept until the process ends: torn down among the other exit handlers, Qt would crash.
    new QApplication(*argc, *argv);
    const char page[] = "<html><head><title>T</title></head><body><h1><a name=\"IDH_1000\">"
                        "A</a></h1><p><b>B</b> <i>C</i></p></body></html>";
    showHelp(page, sizeof page - 1);
    showHelp("", 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    showHelp(reinterpret_cast<const char *>(data), size);
    return 0;
}
