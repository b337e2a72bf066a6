// SPDX-License-Identifier: MIT
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>

// The first touch of each page of memory is a page fault, and the window's widgets and its first
// picture touch several hundred fresh pages of the heap. Touched ahead, while the start-up would
// wait or on the second core, they are off the way to the first paint. Both work with glibc's
// allocator, which then keeps large blocks in the heap for the allocations that follow; with
// another allocator they do nothing.

/// Touches fresh heap pages while `waiting()` holds, at most `limit` bytes of them, and gives them
/// back to the allocator, which hands them to the next allocations.
void warmHeapWhile(const std::function<bool()> &waiting, std::size_t limit);

/// A block of the heap readied on another thread for a later allocation of about its size: taken
/// on the thread that will allocate, touched page by page on the other, and given back by the
/// first before that allocation.
class WarmHeapBlock
{
public:
    explicit WarmHeapBlock(std::size_t size);
    WarmHeapBlock(const WarmHeapBlock &) = delete;
    WarmHeapBlock &operator=(const WarmHeapBlock &) = delete;
    ~WarmHeapBlock();

    /// Touches the block's pages until all are touched or release() stops it.
    void warm();
    /// Stops the touching, waits for the page in hand and gives the block back to the allocator.
    /// After it, warm() does nothing.
    void release();

private:
    std::mutex m_touching;
    std::atomic<bool> m_released{false};
    char *m_block = nullptr;
    std::size_t m_size = 0;
};
