// Huge pages for the heap while a large drawing is read. Reading one builds tens of megabytes of
// small objects, and on virtual machines the first touch of each 4 KB page of fresh heap is a
// fault that costs more than building the objects on it. Advised for huge pages, the heap's
// fresh top is touched 2 MB at a time instead.
#pragma once

#include <cstdint>

namespace host::dxf::detail {

class HeapGrowthAdvice {
public:
    // Does nothing when off (small files, where faults cost little).
    explicit HeapGrowthAdvice(bool on);
    // Puts malloc's top padding back to its default.
    ~HeapGrowthAdvice();
    HeapGrowthAdvice(const HeapGrowthAdvice&) = delete;
    HeapGrowthAdvice& operator=(const HeapGrowthAdvice&) = delete;

    // Advises what the heap grew by since the last call. Cheap: a comparison unless the heap
    // grew or shrank by a huge page or more.
    void Check()
    {
        if (!m_on)
            return;
        const std::uintptr_t brk = CurrentBreak();
        if (brk >= m_advisedEnd + kHugePage || brk + kHugePage < m_advisedEnd)
            AdviseNewTop();
    }

private:
    static constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
    static std::uintptr_t CurrentBreak();
    void AdviseNewTop();

    bool m_on = false;
    std::uintptr_t m_advisedEnd = 0;  // up to here the heap is advised (or was in use before)
};

}  // namespace host::dxf::detail
