// Turning the rows of a pixel picture into an image.
#include "platform/pictures/pixelPicture.h"

#include <QList>

namespace platform {

// Finds each character's ink by a linear search and writes either the ink's colour or its position
// in `inks`. The first row sets the width for all, and no rows give an empty image.
QImage pixelImage(std::span<const std::string_view> rows, std::span<const Ink> inks,
                  PixelFormat format)
{
    const auto width = static_cast<int>(rows.empty() ? 0 : rows[0].size());
    const auto height = static_cast<int>(rows.size());
    const bool indexed = format == PixelFormat::Indexed;
    QImage image(width, height, indexed ? QImage::Format_Indexed8 : QImage::Format_ARGB32);
    if (indexed) {
        QList<QRgb> colours;
        for (const Ink &ink : inks)
            colours.append(ink.colour);
        // Set before any pixel is drawn, because setPixel refuses an index beyond the colour
        // table.
        image.setColorTable(colours);
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const char key = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            for (std::size_t i = 0; i < inks.size(); ++i) {
                if (inks[i].key != key)
                    continue;
                image.setPixel(x, y, indexed ? static_cast<uint>(i) : inks[i].colour);
                break;
            }
        }
    }
    return image;
}

} // namespace platform
