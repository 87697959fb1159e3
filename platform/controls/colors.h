// The named colours of the classic desktop palette that the programs' designs use.
#pragma once

#include <QColor>

namespace platform::colors {

inline const QColor black(0, 0, 0);
inline const QColor maroon(128, 0, 0);
inline const QColor green(0, 128, 0);
inline const QColor teal(0, 128, 128);
inline const QColor red(255, 0, 0);
inline const QColor yellow(255, 255, 0);
inline const QColor white(255, 255, 255);
inline const QColor window(255, 255, 255); // clWindow
inline const QColor windowText(0, 0, 0); // clWindowText
inline const QColor btnFace(192, 192, 192); // clBtnFace
inline const QColor btnShadow(128, 128, 128); // clBtnShadow
inline const QColor btnHighlight(255, 255, 255);
inline const QColor darkShadow(64, 64, 64); // cl3DDkShadow
inline const QColor highlight(0, 0, 128); // clHighlight
inline const QColor highlightText(255, 255, 255);

// A colour given as one number in blue-green-red byte order, as stored colours are written.
inline QColor fromBgr(unsigned value)
{
    return QColor(int(value & 0xff), int((value >> 8) & 0xff), int((value >> 16) & 0xff));
}

} // namespace platform::colors
