// Faults of fresh heap while a large drawing is read. Reading one builds tens of megabytes of
// small objects, and on virtual machines the first touch of each 4 KB page of fresh heap is a
// fault that costs more than building the objects on it. Advised for huge pages, the heap's
// fresh top is touched 2 MB at a time instead. Only while the system has that much memory free in
// blocks of a huge page: when the page cache has the rest cut up, each huge page is won by
// compacting memory in the fault, which costs more than the small faults it saves. Then each
// stretch the heap grows by is made resident in one call, which saves the fault's entry and exit
// on every page of it (malloc's own small padding is all that may go unused). A program that
// allocates through mimalloc (hostcad) has no heap at the break: there the allocator itself is
// asked for huge pages while the read lasts; the other way, it is handed a reservation of its own
// that a thread makes resident a little ahead of the newest memory it gives out (found by asking
// it for a few small blocks now and then), kept for the process's life since it never gives
// such memory back.
#pragma once

#include "host/export.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace host::detail {
class ResidentAhead;
}

namespace host::dxf::detail {

class HOST_API HeapGrowthAdvice {
public:
    // What is done with the heap's growth.
    enum class Way {
        None,       // nothing: off (small files, where faults cost little)
        HugePages,  // advised for huge pages
        Populated,  // made resident as it grows: less memory is free in whole huge pages than
                    // the read is likely to build (freeBytes)
    };
    // Turns the huge pages of an allocator with a heap of its own on or off.
    using LargePagesSwitch = void (*)(bool on);
    // Gives the allocator the zeroed, writable memory at start to place its blocks in from now
    // on, for good; false when it refuses.
    using ArenaHandOver = bool (*)(void* start, std::size_t bytes);
    // Without a switch, the heap is the one at the break. With one and a hand-over, the
    // populated way hands the allocator a reservation made resident ahead of its use.
    HeapGrowthAdvice(bool on, std::uint64_t expectedBytes, std::uint64_t freeBytes,
                     LargePagesSwitch allocatorPages = nullptr,
                     ArenaHandOver allocatorArena = nullptr);
    // The same with the memory the kernel has free in whole huge pages now, and the switch of
    // the program's allocator when it is mimalloc.
    HeapGrowthAdvice(bool on, std::uint64_t expectedBytes);

    // The bytes of the free blocks of a huge page or more in a listing laid out as
    // /proc/buddyinfo ("Node 0, zone Normal" and the free block counts of orders 0, 1, ...);
    // 0 for text that does not read.
    static std::uint64_t HugePageBytesFree(const std::string& buddyInfo);
    // Puts malloc's top padding (or mimalloc's page size) back to its default.
    ~HeapGrowthAdvice();
    HeapGrowthAdvice(const HeapGrowthAdvice&) = delete;
    HeapGrowthAdvice& operator=(const HeapGrowthAdvice&) = delete;

    Way Taken() const { return m_way; }
    // The reservation handed to the allocator; null when none was.
    const host::detail::ResidentAhead* AllocatorArena() const { return m_allocatorArena.get(); }
    // Bytes and start alignment of the reservation handed to the allocator for a read expected
    // to build expectedBytes (a multiple of the alignment, which suits mimalloc's segments).
    static std::size_t AllocatorArenaBytes(std::uint64_t expectedBytes);
    static constexpr std::size_t kAllocatorArenaAlignment = std::size_t{64} << 20;

    // Advises (or makes resident) what the heap grew by since the last call. Cheap: a comparison
    // unless the heap grew or shrank (for huge pages: by a huge page or more), or a count down
    // between looks at where the allocator's newest memory lies.
    void Check()
    {
        if (m_allocatorArena != nullptr) {
            if (--m_untilAllocatorLook == 0)
                LookAtAllocatorFront();
            return;
        }
        if (m_way == Way::None || m_allocatorPages != nullptr)
            return;
        const std::uintptr_t brk = CurrentBreak();
        if (m_way == Way::Populated) {
            if (brk != m_advisedEnd)
                PopulateNewTop(brk);
        } else if (brk >= m_advisedEnd + kHugePage || brk + kHugePage < m_advisedEnd) {
            AdviseNewTop();
        }
    }

private:
    static constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
    static std::uintptr_t CurrentBreak();
    void AdviseNewTop();
    void PopulateNewTop(std::uintptr_t brk);

    static std::uint64_t FreeHugePageMemory();
    static LargePagesSwitch ProgramAllocatorPages();
    static ArenaHandOver ProgramAllocatorArena();
    void HandOverArena(ArenaHandOver handOver, std::uint64_t expectedBytes);
    void LookAtAllocatorFront();

    // Calls of Check between looks at the allocator's newest memory: a few hundred kilobytes of
    // records, well within the lead kept ahead of it.
    static constexpr std::uint32_t kChecksPerAllocatorLook = 1024;

    Way m_way = Way::None;
    LargePagesSwitch m_allocatorPages = nullptr;  // set: nothing at the break to advise
    std::uintptr_t m_advisedEnd = 0;  // up to here the heap is advised (or was in use before)
    std::unique_ptr<host::detail::ResidentAhead> m_allocatorArena;
    std::uintptr_t m_allocatorFront = 0;  // the newest block seen in the allocator's reservation
    std::uint32_t m_untilAllocatorLook = kChecksPerAllocatorLook;
};

}  // namespace host::dxf::detail
