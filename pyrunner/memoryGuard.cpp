// Counts what Python allocates and refuses what would pass the bound of a run; Python turns a
// refusal into MemoryError, which the run reports like any other.
#include "pyrunner/memoryGuard.h"

#include <Python.h>

#include <atomic>
#include <cstdint>
#include <malloc.h>

namespace pyrunner::detail {

namespace {

// Python may allocate from several threads without holding its lock. Signed: blocks allocated
// before the guard was installed are uncounted when they are freed.
using Bytes = long long;
std::atomic<Bytes> g_held = 0;
std::atomic<Bytes> g_ceiling = 0; // 0: no bound
std::atomic<bool> g_refused = false;

PyMemAllocatorEx g_original[3];
PyObjectArenaAllocator g_originalArena;

bool admit(std::size_t size)
{
    const auto more = Bytes(size);
    const Bytes ceiling = g_ceiling.load(std::memory_order_relaxed);
    if (ceiling == 0)
        return true;
    if (more >= 0 && more <= ceiling - g_held.load(std::memory_order_relaxed))
        return true;
    g_refused.store(true, std::memory_order_relaxed);
    return false;
}

void count(void *block)
{
    if (block)
        g_held.fetch_add(Bytes(malloc_usable_size(block)), std::memory_order_relaxed);
}

void uncount(void *block)
{
    if (block)
        g_held.fetch_sub(Bytes(malloc_usable_size(block)), std::memory_order_relaxed);
}

PyMemAllocatorEx &original(void *ctx)
{
    return *static_cast<PyMemAllocatorEx *>(ctx);
}

void *guardedMalloc(void *ctx, std::size_t size)
{
    if (!admit(size))
        return nullptr;
    void *block = original(ctx).malloc(original(ctx).ctx, size);
    count(block);
    return block;
}

void *guardedCalloc(void *ctx, std::size_t count_, std::size_t size)
{
    if (size != 0 && count_ > SIZE_MAX / size)
        return nullptr;
    if (!admit(count_ * size))
        return nullptr;
    void *block = original(ctx).calloc(original(ctx).ctx, count_, size);
    count(block);
    return block;
}

void *guardedRealloc(void *ctx, void *block, std::size_t size)
{
    const std::size_t before = block ? malloc_usable_size(block) : 0;
    if (size > before && !admit(size - before))
        return nullptr;
    void *moved = original(ctx).realloc(original(ctx).ctx, block, size);
    if (moved || size == 0) {
        g_held.fetch_sub(Bytes(before), std::memory_order_relaxed);
        count(moved);
    }
    return moved;
}

void guardedFree(void *ctx, void *block)
{
    uncount(block);
    original(ctx).free(original(ctx).ctx, block);
}

void *guardedArena(void *ctx, std::size_t size)
{
    if (!admit(size))
        return nullptr;
    void *arena = g_originalArena.alloc(ctx, size);
    if (arena)
        g_held.fetch_add(Bytes(size), std::memory_order_relaxed);
    return arena;
}

void freeArena(void *ctx, void *arena, std::size_t size)
{
    g_held.fetch_sub(Bytes(size), std::memory_order_relaxed);
    g_originalArena.free(ctx, arena, size);
}

void wrap(PyMemAllocatorDomain domain)
{
    PyMemAllocatorEx &kept = g_original[domain];
    PyMem_GetAllocator(domain, &kept);
    PyMemAllocatorEx guarded {&kept, guardedMalloc, guardedCalloc, guardedRealloc, guardedFree};
    PyMem_SetAllocator(domain, &guarded);
}

} // namespace

void installMemoryGuard(bool pythonMalloc)
{
    wrap(PYMEM_DOMAIN_RAW);
    if (pythonMalloc) {
        wrap(PYMEM_DOMAIN_MEM);
        wrap(PYMEM_DOMAIN_OBJ);
        return;
    }
    // pymalloc takes its small blocks from arenas and the larger ones from the raw domain.
    PyObject_GetArenaAllocator(&g_originalArena);
    PyObjectArenaAllocator guarded {g_originalArena.ctx, guardedArena, freeArena};
    PyObject_SetArenaAllocator(&guarded);
}

void limitMemory(std::size_t bytes)
{
    if (bytes != 0)
        g_refused.store(false, std::memory_order_relaxed);
    g_ceiling.store(bytes == 0 ? 0 : g_held.load(std::memory_order_relaxed) + Bytes(bytes),
                    std::memory_order_relaxed);
}

bool memoryRefused()
{
    return g_refused.load(std::memory_order_relaxed);
}

} // namespace pyrunner::detail
