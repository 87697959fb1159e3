// The 16 x 16 icon of Kachelgang's window: a tiny maze with its route marked.
#pragma once

#include <QImage>

QImage windowIcon();
