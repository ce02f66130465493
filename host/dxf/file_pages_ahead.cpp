// A mapped file's pages brought in ahead of its reader and handed back behind it by a thread.
#include "host/dxf/file_pages_ahead.h"

#include "host/base/memory_pages.h"

#include <algorithm>
#include <sys/mman.h>
#include <system_error>
#include <unistd.h>

namespace host::dxf {

std::unique_ptr<FilePagesAhead> FilePagesAhead::Start(std::string_view mapped)
{
    if (mapped.empty())
        return nullptr;
    std::unique_ptr<FilePagesAhead> made(new FilePagesAhead(mapped));
    try {
        made->m_thread = std::thread([self = made.get()] { self->Run(); });
    } catch (const std::system_error&) {
        return nullptr;
    }
    return made;
}

FilePagesAhead::FilePagesAhead(std::string_view mapped) : m_mapped(mapped) {}

FilePagesAhead::~FilePagesAhead()
{
    m_stop.store(true);
    m_signal.fetch_add(1);
    m_signal.notify_one();
    if (m_thread.joinable())
        m_thread.join();
}

void FilePagesAhead::ReadTo(std::size_t offset)
{
    m_readTo.store(offset, std::memory_order_release);
    m_signal.fetch_add(1, std::memory_order_release);
    m_signal.notify_one();
}

void FilePagesAhead::Run()
{
    const auto begin = reinterpret_cast<std::uintptr_t>(m_mapped.data());
    const std::uintptr_t end = begin + m_mapped.size();
    // The advice takes whole pages: brought in from the first page's start, handed back only
    // pages wholly behind.
    std::uintptr_t brought = PageDown(begin);
    std::uintptr_t released = PageUp(begin);
    bool bringing = true;
    while (!m_stop.load(std::memory_order_acquire)) {
        const std::uint32_t signal = m_signal.load(std::memory_order_acquire);
        const std::size_t readTo = std::min(m_readTo.load(std::memory_order_acquire),
                                            m_mapped.size());
        const std::uintptr_t keepFrom =
            readTo > kKeepBytes ? PageDown(begin + readTo - kKeepBytes) : released;
        if (keepFrom > released) {
            // Unchanged file pages: a page touched again reloads from the file.
            (void)::madvise(reinterpret_cast<void*>(released), keepFrom - released,
                            MADV_DONTNEED);
            released = keepFrom;
            continue;
        }
        const std::uintptr_t want = std::min(end, begin + readTo + kLeadBytes);
        if (!bringing || brought >= want) {
            m_signal.wait(signal);  // until the reader reads on, or stops
            continue;
        }
        brought = std::max(brought, keepFrom);
        const std::size_t step = std::min<std::uintptr_t>(want - brought, kStepBytes);
        if (::madvise(reinterpret_cast<void*>(brought), PageUp(brought + step) - brought,
                      host::kAdvisePopulateRead) != 0)
            bringing = false;  // refused: the reader faults its pages in itself
        brought += step;
    }
}

}  // namespace host::dxf
