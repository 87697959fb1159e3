// Fonts by the names the programs ask for, with stand-ins for the ones this system lacks.
#pragma once

#include <QFont>
#include <QString>

namespace platform {

enum FontStyle { Plain = 0, Bold = 1, Italic = 2 };

// Registers the stand-ins (Verdana Ref, Arial Narrow, Arial, MS Sans Serif, Wonton ICG) once.
void installFontSubstitutes();

// A font of the given family whose characters are `pixelHeight` pixels high.
QFont makeFont(const QString &family, int pixelHeight, int styles = Plain);

// True when a face of this family is installed (also one the application added itself).
bool hasFontFamily(const QString &family);

// True for the symbol font whose character codes select pictures.
bool isSymbolFamily(const QString &family);

// True when the real symbol font is installed, so that codes can be drawn with it directly.
bool hasRealSymbolFont();

} // namespace platform
