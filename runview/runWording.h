// The German words of the window "Ablauf" for what the model holds.
#pragma once

#include "runModel.h"

#include <QString>

namespace runview {

// "rechts", "unten", "links", "oben"; empty for none.
QString directionWord(Direction direction);

// One line of the open calls: "Suche(6, 8): rechts", "Versuche(3): Spalte 5".
QString callText(const RunModel &model, std::size_t index);

// Where the run stands: "Pause nach dem Markieren", "Halt am Ausgang: wartet am Tor".
QString phaseText(const RunModel &model);

} // namespace runview
