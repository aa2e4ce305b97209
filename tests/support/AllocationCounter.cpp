/*
 * Replaces the global operator new so that each call raises one atomic, process-wide count; a
 * counter keeps the total at its construction and subtracts it later, so other threads'
 * allocations count too.
 */
#include "support/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> allocations { 0 };
}

void *operator new(std::size_t size)
{
    ++allocations;
    // malloc(0) may return null, which would look like exhausted memory.
    if (void *p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void *p) noexcept
{
    std::free(p);
}

void operator delete(void *p, std::size_t) noexcept
{
    std::free(p);
}

namespace TestSupport {

AllocationCounter::AllocationCounter()
    : m_start(total())
{
}

long AllocationCounter::count() const
{
    return total() - m_start;
}

long AllocationCounter::total()
{
    return allocations;
}

} // namespace TestSupport
