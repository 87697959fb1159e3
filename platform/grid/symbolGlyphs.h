// Drawing the pictures that symbol-font character codes stand for.
#pragma once

#include <QColor>
#include <QRect>

#include <optional>

class QPainter;

namespace platform {

// The Unicode picture that the symbol font shows for an 8-bit code (0 where none is known).
char32_t symbolPicture(unsigned char code);

// Draws the picture of `code` in `rect`, `pixelHeight` high, in `colour`. With the real symbol font
// the character is drawn like text from the rectangle's top-left corner plus `textOffset`, or
// centred on its ink where no offset is given; the stand-in picture is always centred on its ink
// and shrunk where needed to fit the rectangle.
void drawSymbol(QPainter &painter, const QRect &rect, unsigned char code, int pixelHeight,
                bool bold, const QColor &colour, std::optional<QPoint> textOffset = QPoint(2, 2));

} // namespace platform
