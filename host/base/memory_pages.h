// The size of the system's memory pages and addresses rounded to them, for the routines that
// advise the kernel about stretches of memory (madvise takes page-aligned stretches).
#pragma once

#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>

namespace host {

// The advice that makes a stretch resident without changing what it holds, ready for writing or
// for reading (Linux 5.14; the values of its interface where older headers lack them). A kernel
// without it refuses the advice, and the pages fault in as they would have.
#ifdef MADV_POPULATE_WRITE
constexpr int kAdvisePopulateWrite = MADV_POPULATE_WRITE;
#else
constexpr int kAdvisePopulateWrite = 23;
#endif
#ifdef MADV_POPULATE_READ
constexpr int kAdvisePopulateRead = MADV_POPULATE_READ;
#else
constexpr int kAdvisePopulateRead = 22;
#endif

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
