// The program picture of Gitterzeig: its 12 x 12 maze with the arrows in and out.
#pragma once

#include <QImage>

// A 32 x 32 picture drawn from a pixel table.
namespace gitterzeig {
QImage programPicture();
}
