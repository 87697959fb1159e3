// Writes the three programs' icons as PNG files for the desktop's icon theme.
#include "gitterzeig/programPicture.h"
#include "kachelgang/programPicture.h"
#include "pfadkunde/programPicture.h"

#include <QDir>
#include <QImage>
#include <QString>

#include <cstdio>

namespace {

struct ProgramIcon
{
    const char *name;
    QImage (*picture)();
};

const ProgramIcon kIcons[] = {
    {"pfadkunde", &pfadkunde::programPicture},
    {"gitterzeig", &gitterzeig::programPicture},
    {"kachelgang", &kachelgang::programPicture},
};

const int kSizes[] = {32, 48, 64, 128, 256};

} // namespace

// Usage: make_icons <folder>; writes <folder>/<size>x<size>/apps/<program>.png.
int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icons <folder>\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    for (int size : kSizes) {
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(root).arg(size);
        if (!QDir().mkpath(folder)) {
            std::fprintf(stderr, "make_icons: cannot create %s\n", qPrintable(folder));
            return 1;
        }
        for (const ProgramIcon &icon : kIcons) {
            // The pictures are pixel art: every pixel becomes a sharp block, never a blur.
            const QImage picture
                = icon.picture().scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            const QString file = QStringLiteral("%1/%2.png").arg(folder, QLatin1String(icon.name));
            if (!picture.save(file, "PNG")) {
                std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(file));
                return 1;
            }
        }
    }
    return 0;
}
