// SPDX-License-Identifier: MIT
#include "ui/app/heapwarmup.h"

#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#include <unistd.h>
#endif

namespace {

#if defined(__GLIBC__)
// Blocks below this come from the heap, not from mappings of their own that freeing them would
// return to the system: the warmed blocks and the window's picture at scale 1 (about 1.4 MB).
constexpr std::size_t mappedFrom = 4 << 20;

// Warmed memory is only of use if the heap keeps it once it is free. glibc's adaptive limits
// would come this far by themselves after the first large block was freed.
void keepLargeBlocksInTheHeap()
{
    mallopt(M_MMAP_THRESHOLD, int(mappedFrom));
    mallopt(M_TRIM_THRESHOLD, int(2 * mappedFrom));
}
#endif

} // namespace

void warmHeapWhile(const std::function<bool()> &waiting, std::size_t limit)
{
#if defined(__GLIBC__)
    if (!waiting())
        return;
    keepLargeBlocksInTheHeap();
    if (limit >= mappedFrom)
        limit = mappedFrom - 1;
    auto *block = static_cast<volatile char *>(std::malloc(limit));
    if (!block)
        return;
    const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
    for (std::size_t at = 0; at < limit && waiting(); at += page)
        block[at] = 0;
    std::free(const_cast<char *>(block));
#else
    (void)waiting;
    (void)limit;
#endif
}

WarmHeapBlock::WarmHeapBlock(std::size_t size)
{
#if defined(__GLIBC__)
    keepLargeBlocksInTheHeap();
    m_size = size < mappedFrom ? size : mappedFrom - 1;
    m_block = static_cast<char *>(std::malloc(m_size));
#else
    (void)size;
#endif
}

WarmHeapBlock::~WarmHeapBlock()
{
    release();
}

void WarmHeapBlock::warm()
{
#if defined(__GLIBC__)
    const std::lock_guard<std::mutex> lock(m_touching);
    const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
    volatile char *block = m_block;
    for (std::size_t at = 0; block && at < m_size && !m_released; at += page)
        block[at] = 0;
#endif
}

void WarmHeapBlock::release()
{
    m_released = true;
    const std::lock_guard<std::mutex> lock(m_touching);
    std::free(m_block);
    m_block = nullptr;
}
