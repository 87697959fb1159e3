// The test process's own memory as the kernel counts it, for tests that bound what a program
// keeps or allocates.
#pragma once

#include <QtGlobal>

struct MemoryUse
{
    qint64 resident = 0; // bytes in memory now
    qint64 peakResident = 0; // the most bytes in memory so far
    qint64 peakVirtual = 0; // the largest address space so far, touched or not
};

MemoryUse memoryUse();

// Whether the tests run under AddressSanitizer, whose allocator keeps freed memory for a while.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool underAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool underAddressSanitizer = true;
#else
inline constexpr bool underAddressSanitizer = false;
#endif
#else
inline constexpr bool underAddressSanitizer = false;
#endif
