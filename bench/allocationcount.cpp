// SPDX-License-Identifier: MIT
// Every heap allocation of the benchmark program goes through here and is counted, so a
// benchmark can show how many one run makes. Kept in a file of its own so that no caller
// sees the bodies and pairs them up.
#include "bench/allocationcount.h"

#include <cstdlib>
#include <new>

namespace {
long long allocations = 0;
}

long long allocationCount()
{
    return allocations;
}

void *operator new(std::size_t size)
{
    ++allocations;
    if (void *p = std::malloc(size == 0 ? 1 : size))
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
