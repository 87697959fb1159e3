// Drawing the pictures that symbol-font character codes stand for.
#pragma once

#include <QColor>
#include <QRect>

class QPainter;

namespace platform {

// The Unicode picture that the symbol font shows for an 8-bit code (0 where none is known).
char32_t symbolPicture(unsigned char code);

// Draws the picture of `code` in `rect`, `pixelHeight` high, in `colour`. With the real symbol font
// the character is drawn like text from the rectangle's top-left corner plus `textOffset`;
// otherwise the stand-in picture is centred on its ink so that it fits the rectangle.
void drawSymbol(QPainter &painter, const QRect &rect, unsigned char code, int pixelHeight,
                bool bold, const QColor &colour, QPoint textOffset = QPoint(2, 2));

} // namespace platform
