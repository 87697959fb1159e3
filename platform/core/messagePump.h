// The message pump that every wait of the programs uses to keep their windows alive.
#pragma once

#include <cstdint>
#include <functional>

namespace platform {

// One pass: hands every waiting window message to the application and returns; never blocks.
void processMessages();

// Sleeps until a window message arrives and handles it, or until `maxMs` milliseconds have passed
// on the tick, whichever comes first. With maxMs < 0 there is no deadline.
void waitForMessages(std::int32_t maxMs);

// The wait of the programs: hands over the waiting messages, then tests `done`; until it holds,
// sleeps until the next message arrives, so that waiting costs no processor time.
void waitUntil(const std::function<bool()> &done);

// The same, and the sleep ends no later than the moment the tick reaches `deadline` (modulo
// 2^32), so that `done` is tested again then.
void waitUntil(const std::function<bool()> &done, std::uint32_t deadline);

// Hands over every message the user has made by now, also what the window system has not yet
// passed on: called before a control appears that waits for an answer, so that what the user did
// before (during a sound, in a pause) reaches what was shown then, never the new control.
void handOverEarlierInput();

// How many waits are in progress on the call stack; a run counts as in progress while it waits.
int waitDepth();

} // namespace platform
