// The names of the tiles the picture shows, read from the picture itself for assistive tools.
#include "kachelgang/uKachelgang.h"

#include "platform/controls/image.h"

QString TfrmBacktr::ShownTileName(std::int32_t Col, std::int32_t Row) const
{
    // The picture, not Board, is what the user sees: a cell the walk has left shows a path again.
    static const char *const Names[TileCount]
        = {"Weg", "Wand", "Ausgang", "Spur", "Ersatzbild 4", "Ersatzbild 5"};
    const QImage &Picture = Bildflaeche->picture();
    if (Picture.isNull() || TileRect.isEmpty())
        return QStringLiteral("Leer");
    const QImage Shown = Picture.copy(Col * TileSize, Row * TileSize, TileSize, TileSize);
    for (std::size_t Tile = 0; Tile < TileCount; ++Tile) {
        if (Shown == TileSet[Tile].canvas().copy(TileRect))
            return QString::fromUtf8(Names[Tile]);
    }
    return QStringLiteral("Unbekannt");
}
