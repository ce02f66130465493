// The pages of a mapped drawing file brought in by a thread of its own a little ahead of the
// reading position, and handed back behind it. Reading a large file faults each stretch of its
// mapping in (and reads the file into the page cache where it is not there) and hands each
// stretch back once read: about a tenth of a large drawing's read, all of it on the reading
// thread unless another thread asks for it.
#pragma once

#include "host/export.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <thread>

namespace host::dxf {

class HOST_API FilePagesAhead {
public:
    // The thread for mapped, a read-only mapping of a whole file; null when the system refuses
    // the thread (then the reader hands pages back itself).
    static std::unique_ptr<FilePagesAhead> Start(std::string_view mapped);
    // Stops the thread; the mapping may be unmapped after.
    ~FilePagesAhead();
    FilePagesAhead(const FilePagesAhead&) = delete;
    FilePagesAhead& operator=(const FilePagesAhead&) = delete;

    // The reader has read up to offset: the thread brings pages in up to kLeadBytes past it and
    // hands back those more than kKeepBytes before it.
    void ReadTo(std::size_t offset);

    static constexpr std::size_t kLeadBytes = 4u << 20;
    static constexpr std::size_t kKeepBytes = 256u << 10;
    static constexpr std::size_t kStepBytes = 1u << 20;

private:
    explicit FilePagesAhead(std::string_view mapped);
    void Run();

    std::string_view m_mapped;
    std::atomic<std::size_t> m_readTo{0};
    std::atomic<std::uint32_t> m_signal{0};  // changes with each ReadTo and on stopping
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

}  // namespace host::dxf
