// The program picture of Kachelgang, 16 x 16, its window's icon: a tiny maze with its route marked.
#pragma once

#include <QImage>

namespace kachelgang {
QImage programPicture();
}
