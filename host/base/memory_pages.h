// The size of the system's memory pages and addresses rounded to them, for the routines that
// advise the kernel about stretches of memory (madvise takes page-aligned stretches).
#pragma once

#include <cstdint>
#include <unistd.h>

namespace host {

inline std::uintptr_t MemoryPageSize()
{
    static const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    return page;
}

// The start of the page holding at.
inline std::uintptr_t PageDown(std::uintptr_t at)
{
    return at & ~(MemoryPageSize() - 1);
}

// The first page start at or after at.
inline std::uintptr_t PageUp(std::uintptr_t at)
{
    return PageDown(at + MemoryPageSize() - 1);
}

}  // namespace host
