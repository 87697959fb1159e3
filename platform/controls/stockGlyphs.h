// Pictures that the stand-in class library supplies for its stock button kinds.
#pragma once

#include <QImage>

namespace platform {

// 16 x 16, transparent background: an open door with an arrow pointing out of it.
QImage closeGlyph();

} // namespace platform
