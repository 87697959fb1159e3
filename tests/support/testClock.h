// The test clock's home is platform/testing, which the benchmark shares.
#pragma once

#include "platform/testing/testClock.h"
