// Pictures written in the source as rows of characters, one a pixel, and a palette of inks.
#pragma once

#include <QImage>

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace platform {

// A colour of a pixel picture and the character that stands for it in the rows.
struct Ink
{
    char key;
    QRgb colour;
};

enum class PixelFormat {
    Argb, // 32-bit colours, with alpha
    Indexed, // 8-bit indexes into a colour table that holds the inks in their order
};

// Draws the rows with their inks. Every row has the same width and every character has an ink,
// which a PixelPicture has made sure of.
QImage pixelImage(std::span<const std::string_view> rows, std::span<const Ink> inks,
                  PixelFormat format);

// A pixel picture as a program writes it: its rows and its inks, checked when the picture is
// made, at compile time. A mistyped pixel should stop the build, not draw a wrong picture.
template<std::size_t Rows, std::size_t Inks> class PixelPicture
{
public:
    consteval PixelPicture(const std::array<std::string_view, Rows> &rows,
                           const std::array<Ink, Inks> &inks)
        : m_rows(rows), m_inks(inks)
    {
        static_assert(Rows > 0 && Inks > 0);
        for (std::size_t i = 0; i < Inks; ++i) {
            for (std::size_t j = i + 1; j < Inks; ++j) {
                if (m_inks[i].key == m_inks[j].key)
                    throw "two inks of a pixel picture share a character";
            }
        }
        for (std::string_view row : m_rows) {
            if (row.size() != m_rows[0].size())
                throw "a row of a pixel picture differs in width from the first";
            for (char key : row) {
                if (!hasInk(key))
                    throw "a pixel of a pixel picture has no ink";
            }
        }
    }

    QImage image(PixelFormat format = PixelFormat::Argb) const
    {
        return pixelImage(m_rows, m_inks, format);
    }

private:
    consteval bool hasInk(char key) const
    {
        for (const Ink &ink : m_inks) {
            if (ink.key == key)
                return true;
        }
        return false;
    }

    std::array<std::string_view, Rows> m_rows;
    std::array<Ink, Inks> m_inks;
};

} // namespace platform
