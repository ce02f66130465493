// A mapping made resident ahead of its filling by a thread of its own.
#include "host/db/detail/resident_ahead.h"

#include "host/base/memory_pages.h"

#include <algorithm>
#include <sys/mman.h>
#include <system_error>
#include <unistd.h>

namespace host::detail {

namespace {

// Older system headers lack the name; kernels before 5.14 refuse the advice, and the thread then
// stops (the user's writes fault the pages in as they would have).
#ifdef MADV_POPULATE_WRITE
constexpr int kPopulateWrite = MADV_POPULATE_WRITE;
#else
constexpr int kPopulateWrite = 23;
#endif

}  // namespace

std::unique_ptr<ResidentAhead> ResidentAhead::Map(std::size_t bytes, std::size_t leadBytes,
                                                  bool hugePages)
{
    if (bytes == 0)
        return nullptr;
    const std::size_t length = PageUp(bytes);
    // No swap is set aside for it: most of a generous reservation is never touched.
    void* at = ::mmap(nullptr, length, PROT_READ | PROT_WRITE,
                      MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (at == MAP_FAILED)
        return nullptr;
    auto* begin = static_cast<std::byte*>(at);
    // Refused advice (no huge pages in this kernel) leaves small pages, as if not asked.
    if (hugePages)
        (void)::madvise(at, length, MADV_HUGEPAGE);
    std::unique_ptr<ResidentAhead> made(
        new ResidentAhead(begin, begin + length, std::min(leadBytes, kLeadBytes)));
    try {
        made->m_thread = std::thread([self = made.get()] { self->Run(); });
    } catch (const std::system_error&) {
        return nullptr;  // no thread: the destructor unmaps
    }
    return made;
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
    (void)::munmap(m_begin, static_cast<std::size_t>(m_end - m_begin));
}

void ResidentAhead::FilledTo(const std::byte* filled)
{
    m_filled.store(reinterpret_cast<std::uintptr_t>(filled), std::memory_order_release);
    m_signal.fetch_add(1, std::memory_order_release);
    m_signal.notify_one();
}

void ResidentAhead::Stop(const std::byte* filled)
{
    if (!m_thread.joinable())
        return;
    m_stop.store(true);
    m_signal.fetch_add(1);
    m_signal.notify_one();
    m_thread.join();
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
        const std::uintptr_t want =
            std::min(end, PageUp(m_filled.load(std::memory_order_acquire) + m_leadBytes));
        if (resident >= want) {
            m_signal.wait(signal);  // until the user fills more, or stops
            continue;
        }
        const std::size_t step = std::min<std::uintptr_t>(want - resident, kStepBytes);
        // The advice writes nothing: pages the user has filled meanwhile keep what it wrote.
        if (::madvise(reinterpret_cast<void*>(resident), step, kPopulateWrite) != 0) {
            m_refused.store(true);
            return;
        }
        resident += step;
    }
}

}  // namespace host::detail
