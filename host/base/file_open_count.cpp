// The count of files opened for reading.
#include "host/base/file_open_count.h"

#include <atomic>

namespace host {
namespace {

// Atomic: a second UI thread (the launcher's splash) reads files beside the main thread.
std::atomic<std::uint64_t>& Count()
{
    static std::atomic<std::uint64_t> count{0};
    return count;
}

}  // namespace

std::uint64_t FileOpenCount()
{
    return Count().load(std::memory_order_relaxed);
}

void NoteFileOpen()
{
    Count().fetch_add(1, std::memory_order_relaxed);
}

}  // namespace host
