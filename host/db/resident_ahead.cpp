// A mapping made resident ahead of its filling by a thread of its own.
#include "host/db/detail/resident_ahead.h"

#include "host/base/memory_pages.h"

#include <algorithm>
#include <cstdint>
#include <sys/mman.h>
#include <system_error>
#include <unistd.h>

namespace host::detail {

std::unique_ptr<ResidentAhead> ResidentAhead::Map(std::size_t bytes, std::size_t leadBytes,
                                                  bool hugePages, std::size_t alignment)
{
    if (bytes == 0 || (alignment & (alignment - 1)) != 0)
        return nullptr;
    const std::size_t length = PageUp(bytes);
    const std::size_t slack = alignment > MemoryPageSize() ? alignment : 0;
    // No swap is set aside for it: most of a generous reservation is never touched.
    void* mapped = ::mmap(nullptr, length + slack, PROT_READ | PROT_WRITE,
                          MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (mapped == MAP_FAILED)
        return nullptr;
    // An aligned start: what the slack leaves before and after it goes back.
    const auto first = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t start = slack != 0 ? (first + slack - 1) & ~(slack - 1) : first;
    if (start > first)
        (void)::munmap(mapped, start - first);
    if (first + slack > start)
        (void)::munmap(reinterpret_cast<void*>(start + length), first + slack - start);
    void* at = reinterpret_cast<void*>(start);
    auto* begin = static_cast<std::byte*>(at);
    // Refused advice (no huge pages in this kernel) leaves small pages, as if not asked.
    if (hugePages)
        (void)::madvise(at, length, MADV_HUGEPAGE);
    std::unique_ptr<ResidentAhead> made(
        new ResidentAhead(begin, begin + length, std::min(leadBytes, kLeadBytes)));
    if (!made->StartThread())
        return nullptr;  // the destructor unmaps
    return made;
}

std::unique_ptr<ResidentAhead> ResidentAhead::Follow(void* begin, void* end, std::size_t leadBytes)
{
    const std::uintptr_t from = PageUp(reinterpret_cast<std::uintptr_t>(begin));
    const std::uintptr_t to = PageDown(reinterpret_cast<std::uintptr_t>(end));
    if (to <= from)
        return nullptr;
    std::unique_ptr<ResidentAhead> made(new ResidentAhead(reinterpret_cast<std::byte*>(from),
                                                          reinterpret_cast<std::byte*>(to),
                                                          std::min(leadBytes, kLeadBytes)));
    made->m_kept = true;
    made->m_givesBack = false;
    if (!made->StartThread())
        return nullptr;
    return made;
}

bool ResidentAhead::StartThread()
{
    try {
        m_thread = std::thread([this] { Run(); });
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

ResidentAhead::ResidentAhead(std::byte* begin, std::byte* end, std::size_t leadBytes)
    : m_begin(begin),
      m_end(end),
      m_leadBytes(leadBytes),
      m_filled(reinterpret_cast<std::uintptr_t>(begin))
{
}

ResidentAhead::~ResidentAhead()
{
    m_stop.store(true);
    m_signal.fetch_add(1);
    m_signal.notify_one();
    if (m_thread.joinable())
        m_thread.join();
    if (!m_kept)
        (void)::munmap(m_begin, static_cast<std::size_t>(m_end - m_begin));
}

void ResidentAhead::KeepForTheProcess(std::unique_ptr<ResidentAhead> mapping)
{
    if (mapping == nullptr)
        return;
    mapping->m_kept = true;
    mapping.reset();  // stops the thread; the mapping stays
}

void ResidentAhead::FilledTo(const std::byte* filled)
{
    const auto at = reinterpret_cast<std::uintptr_t>(filled);
    m_filled.store(at);
    // A wake costs the filling thread a system call: only once the lead has shrunk by half.
    if (at >= m_wakeAt.load()) {
        m_signal.fetch_add(1);
        m_signal.notify_one();
    }
}

void ResidentAhead::Stop(const std::byte* filled)
{
    if (!m_thread.joinable())
        return;
    m_stop.store(true);
    m_signal.fetch_add(1);
    m_signal.notify_one();
    m_thread.join();
    if (!m_givesBack)
        return;
    // The whole rest: where nothing was made resident the kernel finds nothing to give back.
    const std::uintptr_t from = PageUp(reinterpret_cast<std::uintptr_t>(filled));
    const auto to = reinterpret_cast<std::uintptr_t>(m_end);
    if (to > from)
        (void)::madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
}

void ResidentAhead::Run()
{
    const auto end = reinterpret_cast<std::uintptr_t>(m_end);
    std::uintptr_t resident = reinterpret_cast<std::uintptr_t>(m_begin);
    while (!m_stop.load(std::memory_order_acquire)) {
        const std::uint32_t signal = m_signal.load(std::memory_order_acquire);
        // The advice takes whole pages from a page's start.
        const std::uintptr_t filled = m_filled.load(std::memory_order_acquire);
        const std::uintptr_t want = std::min(end, PageUp(filled + m_leadBytes));
        // Far behind a filled point that jumped: what lies between is the user's already, or
        // never will be.
        if (filled > resident + m_leadBytes)
            resident = PageDown(filled - m_leadBytes);
        if (resident >= want) {
            // Woken once the user has filled half the lead, or stops. Filled is looked at again
            // after the wake point is set, so a fill told meanwhile is not missed.
            const std::uintptr_t halfLead = m_leadBytes / 2;
            m_wakeAt.store(resident >= end       ? UINTPTR_MAX
                           : resident > halfLead ? resident - halfLead
                                                 : 0);
            if (m_filled.load() < m_wakeAt.load())
                m_signal.wait(signal);
            continue;
        }
        const std::size_t step = std::min<std::uintptr_t>(want - resident, kStepBytes);
        // The advice writes nothing: pages the user has filled meanwhile keep what it wrote.
        if (::madvise(reinterpret_cast<void*>(resident), step, host::kAdvisePopulateWrite) != 0) {
            m_refused.store(true);
            return;
        }
        resident += step;
    }
}

}  // namespace host::detail
