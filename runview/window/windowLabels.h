// The labels of the window "Ablauf" that more than one of its parts makes.
#pragma once

class QLabel;
class QString;
class QWidget;

namespace runview {

// A label that paints its own background, so that a change of its text repaints only itself.
QLabel *makeOpaqueLabel(QWidget *parent);
QLabel *makeHeading(const QString &text, QWidget *parent);

} // namespace runview
