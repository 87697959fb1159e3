// The message pump that every wait of the programs uses to keep their windows alive.
#pragma once

#include <cstdint>

namespace platform {

// One pass: hands every waiting window message to the application and returns; never blocks.
void processMessages();

// Sleeps until a window message arrives and handles it, or until `maxMs` milliseconds have passed
// on the tick, whichever comes first. With maxMs < 0 there is no deadline. A wait loop calls this
// after a pass that found its end condition unmet, so that waiting costs no processor time.
void waitForMessages(std::int32_t maxMs);

// How many waits are in progress on the call stack; a run counts as in progress while it waits.
int waitDepth();

} // namespace platform
