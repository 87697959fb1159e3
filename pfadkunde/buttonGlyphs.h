// The pictures on Pfadkunde's speed buttons: start, stop and help.
#pragma once

#include <QImage>

// 16 x 16 shaded balls on a transparent background.
QImage greenBallGlyph();
QImage redBallGlyph();

// 32 x 16: the help sign for the enabled look on the left, its grey twin for the disabled look on
// the right, as a speed button with two glyphs expects them.
QImage helpGlyph();
