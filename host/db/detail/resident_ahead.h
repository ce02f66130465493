// Fresh memory made resident by a thread of its own, a little ahead of what its user has filled.
// Reading a large drawing writes hundreds of megabytes of new objects, and the first write to each
// 4 KB page of fresh memory is a fault the kernel answers by clearing the page: a third of such a
// read's time. Asked of the kernel in stretches from another thread (MADV_POPULATE_WRITE), those
// pages are ready before the reading thread reaches them; what is made resident stays a fixed lead
// ahead of the filled part, so the read holds no more memory than it would have.
#pragma once

#include "host/export.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <thread>

namespace host::detail {

class HOST_API ResidentAhead {
public:
    // A private mapping of bytes (rounded up to whole pages), nothing of it resident yet, and the
    // thread that keeps it resident up to leadBytes (at most kLeadBytes) past the filled part,
    // in huge pages when asked (and the kernel has them); null when the system refuses the
    // mapping or the thread. The mapping starts at a multiple of alignment (a power of two
    // above the page size) when one is given.
    static std::unique_ptr<ResidentAhead> Map(std::size_t bytes, std::size_t leadBytes = kLeadBytes,
                                              bool hugePages = false, std::size_t alignment = 0);
    // The thread alone, for memory another owner holds (begin to end, the whole pages within):
    // it is never unmapped, and Stop gives nothing of it back.
    static std::unique_ptr<ResidentAhead> Follow(void* begin, void* end,
                                                 std::size_t leadBytes = kLeadBytes);
    // Stops the thread and unmaps: nothing placed in the mapping may outlive it.
    ~ResidentAhead();
    // Stops the thread and keeps the mapping, whole, as long as the process lives: for memory
    // handed to an allocator that never gives it back.
    static void KeepForTheProcess(std::unique_ptr<ResidentAhead> mapping);
    ResidentAhead(const ResidentAhead&) = delete;
    ResidentAhead& operator=(const ResidentAhead&) = delete;

    std::byte* Begin() const { return m_begin; }
    std::byte* End() const { return m_end; }
    bool Holds(const void* p) const
    {
        const auto* byte = static_cast<const std::byte*>(p);
        return byte >= m_begin && byte < m_end;
    }

    // The mapping is filled up to filled (within it): the thread keeps a lead ahead of it. What
    // lies more than a lead behind a filled point that jumped ahead is left as it is.
    void FilledTo(const std::byte* filled);
    // Stops the thread (no more is made resident) and gives the pages made resident past filled
    // back to the system; later use of them faults as fresh memory does. Safe to call twice.
    void Stop(const std::byte* filled);
    // Whether the thread still runs (false after Stop, or once the kernel refused the advice).
    bool Running() const { return m_thread.joinable() && !m_refused.load(); }

    // How far ahead of the filled part the thread keeps the mapping resident at most, and the
    // stretch it asks for at once.
    static constexpr std::size_t kLeadBytes = 4u << 20;
    static constexpr std::size_t kStepBytes = 1u << 20;

private:
    ResidentAhead(std::byte* begin, std::byte* end, std::size_t leadBytes);
    // Starts the thread; false when the system refuses it.
    bool StartThread();
    void Run();

    std::byte* m_begin;
    std::byte* m_end;
    std::size_t m_leadBytes;
    std::atomic<std::uintptr_t> m_filled;    // as told by FilledTo
    std::atomic<std::uint32_t> m_signal{0};  // changes with a FilledTo that wakes, and on Stop
    std::atomic<std::uintptr_t> m_wakeAt{0};  // a fill reaching here wakes the thread
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_refused{false};
    bool m_kept = false;      // never unmapped (KeepForTheProcess, Follow)
    bool m_givesBack = true;  // Stop gives back what lies past the filled part
    std::thread m_thread;
};

}  // namespace host::detail
