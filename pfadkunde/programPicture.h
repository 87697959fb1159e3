// The program picture of Pfadkunde: a burning torch before domed buildings.
#pragma once

#include <QImage>

// A 32 x 32 indexed image in the 16 classic colours, drawn from a pixel table.
namespace pfadkunde {
QImage programPicture();
}
