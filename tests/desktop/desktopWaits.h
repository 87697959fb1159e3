// Waiting from outside for what a program shows: on the wall clock, as a user waits.
#pragma once

#include "xSession.h"

#include <functional>

void sleepMs(int ms);

// Polls `condition` until it holds; false if `timeoutMs` passed first.
bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 10000);

// What the window shows in `area` once it has been painted and holds still.
QImage settledImage(XSession &session, XWindow window, const QRect &area);
