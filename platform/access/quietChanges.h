// Changes told to assistive tools at the pace of a listener, not of a run: a run at full speed
// changes its board and its counters hundreds of times a second, and a screen reader that gets
// more than it can handle drops what matters (a question, an exit).
#pragma once

#include <QAccessible>

#include <cstdint>

class QObject;

namespace platform {

// How often changes are told at most, and how many at a time: the latest, each once.
constexpr std::int32_t quietIntervalMs = 500;
constexpr int quietChangesAtATime = 2;

// Tells that `object` (its child `child`, or itself) has a new name, description or value, with
// the changes of other objects, at most every quietIntervalMs: the latest few first, the others
// in later intervals. A thing that changes again meanwhile is told once. Costs nothing where no
// assistive tool listens.
void notifyAccessibleQuietly(QObject *object, QAccessible::Event event, int child = -1);

} // namespace platform
