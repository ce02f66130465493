// Faults of fresh heap while a large drawing is read. Reading one builds tens of megabytes of
// small objects, and on virtual machines the first touch of each 4 KB page of fresh heap is a
// fault that costs more than building the objects on it. Advised for huge pages, the heap's
// fresh top is touched 2 MB at a time instead. Only while the system has that much memory free in
// blocks of a huge page: when the page cache has the rest cut up, each huge page is won by
// compacting memory in the fault, which costs more than the small faults it saves. Then each
// stretch the heap grows by is made resident in one call, which saves the fault's entry and exit
// on every page of it (malloc's own small padding is all that may go unused). A program that
// allocates through mimalloc (hostcad) has no heap at the break: there the allocator itself is
// asked for huge pages while the read lasts, and the other way is left to its own faults.
#pragma once

#include "host/export.h"

#include <cstdint>
#include <string>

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
    // Without a switch, the heap is the one at the break.
    HeapGrowthAdvice(bool on, std::uint64_t expectedBytes, std::uint64_t freeBytes,
                     LargePagesSwitch allocatorPages = nullptr);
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

    // Advises (or makes resident) what the heap grew by since the last call. Cheap: a comparison
    // unless the heap grew or shrank (for huge pages: by a huge page or more).
    void Check()
    {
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

    Way m_way = Way::None;
    LargePagesSwitch m_allocatorPages = nullptr;  // set: nothing at the break to advise
    std::uintptr_t m_advisedEnd = 0;  // up to here the heap is advised (or was in use before)
};

}  // namespace host::dxf::detail
