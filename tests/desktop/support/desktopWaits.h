// Waiting from outside for what a program shows: on the wall clock, as a user waits.
#pragma once

#include "tests/desktop/support/xSession.h"

#include <functional>

// How long the programs get to start, show a gate or begin a sound.
constexpr int reactionMs = 10000;

void sleepMs(int ms);

// Polls `condition` until it holds; false if `timeoutMs` passed first.
bool waitUntil(const std::function<bool()> &condition, int timeoutMs = reactionMs);

// What the window shows in `area` once it has been painted and holds still.
QImage settledImage(XSession &session, XWindow window, const QRect &area);
