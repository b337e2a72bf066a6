// SPDX-License-Identifier: MIT
#include "ui/platform/heapwarmup.h"

#include <algorithm>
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
#endif

// Takes a block of at most `size` bytes from the heap and says how large it is; with an
// allocator other than glibc's, none. Warmed memory is only of use if the heap keeps it once it
// is free: glibc's adaptive limits would come this far by themselves after the first large block
// was freed.
char *takeHeapBlock(std::size_t &size)
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, int(mappedFrom));
    mallopt(M_TRIM_THRESHOLD, int(2 * mappedFrom));
    size = std::min(size, mappedFrom - 1);
    return static_cast<char *>(std::malloc(size));
#else
    size = 0;
    return nullptr;
#endif
}

// Writes one byte of each page, in order, while `goOn()` holds.
template <typename GoOn> void touchPages(char *block, std::size_t size, GoOn goOn)
{
#if defined(__GLIBC__)
    const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
#else
    const std::size_t page = 4096;
#endif
    volatile char *pages = block;
    for (std::size_t at = 0; at < size && goOn(); at += page)
        pages[at] = 0;
}

} // namespace

void warmHeapWhile(const std::function<bool()> &waiting, std::size_t limit)
{
    if (!waiting())
        return;
    if (char *block = takeHeapBlock(limit)) {
        touchPages(block, limit, waiting);
        std::free(block);
    }
}

WarmHeapBlock::WarmHeapBlock(std::size_t size)
    : m_block(takeHeapBlock(size))
    , m_size(size)
{}

WarmHeapBlock::~WarmHeapBlock()
{
    release();
}

void WarmHeapBlock::warm()
{
    const std::lock_guard<std::mutex> lock(m_touching);
    if (m_block)
        touchPages(m_block, m_size, [this] { return !m_released; });
}

void WarmHeapBlock::release()
{
    m_released = true;
    const std::lock_guard<std::mutex> lock(m_touching);
    std::free(m_block);
    m_block = nullptr;
}
