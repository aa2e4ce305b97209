#pragma once

namespace TestSupport {

// Counts the program's heap allocations from its construction on. Using it links the replacement
// of the global operator new that counts them, so it belongs in benchmarks and the few tests that
// check that a path allocates nothing.
class AllocationCounter
{
public:
    AllocationCounter();

    long count() const;
    // Since the program started.
    static long total();

private:
    long m_start;
};

} // namespace TestSupport
