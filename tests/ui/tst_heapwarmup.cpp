// SPDX-License-Identifier: MIT
// Heap readied ahead: the memory comes back to the allocator already touched, so that what is
// allocated next costs no page faults, and a block being touched on another thread is never
// touched once it is given back.
#include "ui/platform/heapwarmup.h"

#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <thread>

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#include <sys/resource.h>
#define READIED_HEAP_IS_REUSED 1
#endif

namespace {

#ifdef READIED_HEAP_IS_REUSED
long pageFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// The page faults of allocating `size` bytes and writing each of their pages.
long faultsOfFilling(std::size_t size)
{
    const long before = pageFaults();
    auto *memory = static_cast<volatile char *>(std::malloc(size));
    for (std::size_t at = 0; at < size; at += 4096)
        memory[at] = 1;
    const long faults = pageFaults() - before;
    std::free(const_cast<char *>(memory));
    return faults;
}
#endif

// A window's picture at scale 1: 806 x 454 pixels of 4 bytes.
constexpr std::size_t pictureSize = std::size_t(806) * 454 * 4;

} // namespace

class TstHeapWarmUp : public QObject
{
    Q_OBJECT

private slots:
    void warmBlockServesTheNextAllocation();
    void warmingWhileWaitingServesTheNextAllocations();
    void releaseStopsTheWarming();
    void releasedBlockIsNotWarmed();
};

void TstHeapWarmUp::warmBlockServesTheNextAllocation()
{
#ifndef READIED_HEAP_IS_REUSED
    QSKIP("the allocator is not glibc's own");
#else
    // What a fresh picture costs here; the readied one must cost next to nothing of it.
    const long fresh = faultsOfFilling(pictureSize);
    QVERIFY2(fresh > 300, qPrintable(QString::number(fresh)));

    WarmHeapBlock block(2 << 20);
    block.warm();
    block.release();
    const long readied = faultsOfFilling(pictureSize);
    QVERIFY2(readied < 16, qPrintable(QString::number(readied)));
#endif
}

void TstHeapWarmUp::warmingWhileWaitingServesTheNextAllocations()
{
#ifndef READIED_HEAP_IS_REUSED
    QSKIP("the allocator is not glibc's own");
#else
    // The wait ends after 128 pages: what was touched until then serves the widgets' memory.
    int pagesLeft = 128;
    warmHeapWhile([&pagesLeft] { return pagesLeft-- > 0; }, 1 << 20);
    const long faults = faultsOfFilling(100 * 4096);
    QVERIFY2(faults < 16, qPrintable(QString::number(faults)));

    // Nothing to wait for: nothing is touched, and nothing goes wrong.
    warmHeapWhile([] { return false; }, 1 << 20);
#endif
}

void TstHeapWarmUp::releaseStopsTheWarming()
{
    // The block is given back while the other thread is at it; the allocation that takes its
    // memory next must keep what it writes.
    for (int round = 0; round < 20; ++round) {
        WarmHeapBlock block(3 << 20);
        std::thread warming([&block] { block.warm(); });
        if (round % 2)
            std::this_thread::yield();
        block.release();
        auto *memory = static_cast<unsigned char *>(std::malloc(3 << 20));
        std::memset(memory, 0x5a, 3 << 20);
        warming.join();
        unsigned char *const end = memory + (3 << 20);
        QVERIFY(std::find_if(memory, end, [](unsigned char c) { return c != 0x5a; }) == end);
        std::free(memory);
    }
}

void TstHeapWarmUp::releasedBlockIsNotWarmed()
{
    // Given back before the other thread came to it, as when the window is made before the
    // font configuration is read: a later warm() must not touch freed memory (the address
    // sanitizer build sees it if it does).
    WarmHeapBlock block(1 << 20);
    block.release();
    block.warm();
    block.release();
}

QTEST_GUILESS_MAIN(TstHeapWarmUp)
#include "tst_heapwarmup.moc"
