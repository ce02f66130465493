// The count of files opened for reading.
#include "host/base/file_open_count.h"

namespace host {
namespace {

std::uint64_t& Count()
{
    static std::uint64_t count = 0;
    return count;
}

}  // namespace

std::uint64_t FileOpenCount()
{
    return Count();
}

void NoteFileOpen()
{
    ++Count();
}

}  // namespace host
