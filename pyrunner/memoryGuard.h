// A bound on the memory that a student's code takes: Python's allocators, counted.
#pragma once

#include <cstddef>

namespace pyrunner::detail {

// Wraps Python's allocators; between Python's pre-initialisation and its start. pythonMalloc
// tells that every domain allocates with malloc (under the sanitizers), not with pymalloc.
void installMemoryGuard(bool pythonMalloc);
// From now on Python gets at most this many bytes more than it holds; 0 lifts the bound.
void limitMemory(std::size_t bytes);
// Whether an allocation was refused since the last bound was set.
bool memoryRefused();

} // namespace pyrunner::detail
