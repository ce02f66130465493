// Huge-page advice for the heap's fresh top during large reads, or its pages made resident as it
// grows.
#include "host/dxf/detail/heap_growth.h"

#include <algorithm>
#include <dlfcn.h>
#include <fstream>
#include <iterator>
#include <malloc.h>
#include <mimalloc.h>
#include <sstream>
#include <sys/mman.h>
#include <unistd.h>

#include "host/base/memory_pages.h"
#include "host/db/detail/resident_ahead.h"

namespace host::dxf::detail {

namespace {

// Malloc grows the heap by this much beyond each request meanwhile, so that most of each step is
// still untouched when it is advised; 128 KB is malloc's own default.
constexpr int kReadTopPad = 64 << 20;
constexpr int kDefaultTopPad = 128 << 10;

// mimalloc's option switch when the program allocates through it (hostcad), else null. Looked
// up, not linked: linking it into this library would put a second allocator beside the program's.
decltype(&mi_option_set_enabled) MimallocOptionSwitch()
{
    static const auto found = reinterpret_cast<decltype(&mi_option_set_enabled)>(
        ::dlsym(RTLD_DEFAULT, "mi_option_set_enabled"));
    return found;
}

// Segments mimalloc maps while this is on come in huge pages; those it has stay as they are.
void MimallocLargePages(bool on)
{
    MimallocOptionSwitch()(mi_option_large_os_pages, on);
}

// mimalloc's call that takes memory to place its segments in, else null.
decltype(&mi_manage_os_memory) MimallocArenaCall()
{
    static const auto found = reinterpret_cast<decltype(&mi_manage_os_memory)>(
        ::dlsym(RTLD_DEFAULT, "mi_manage_os_memory"));
    return found;
}

// Zeroed memory, writable (committed), of small pages, on any node.
bool MimallocTakeArena(void* start, std::size_t bytes)
{
    return MimallocArenaCall()(start, bytes, true, false, true, -1);
}

// Block sizes whose newest block shows where the allocator's front lies: most of what a read
// allocates beside its objects is text and short lists of these sizes.
constexpr std::size_t kLookSizes[] = {32, 48, 64};

}  // namespace

HeapGrowthAdvice::HeapGrowthAdvice(bool on, std::uint64_t expectedBytes)
    : HeapGrowthAdvice(on, expectedBytes, on ? FreeHugePageMemory() : 0, ProgramAllocatorPages(),
                       ProgramAllocatorArena())
{
}

HeapGrowthAdvice::HeapGrowthAdvice(bool on, std::uint64_t expectedBytes, std::uint64_t freeBytes,
                                   LargePagesSwitch allocatorPages, ArenaHandOver allocatorArena)
    : m_way(!on                          ? Way::None
            : freeBytes >= expectedBytes ? Way::HugePages
                                         : Way::Populated),
      m_allocatorPages(allocatorPages)
{
    if (m_way == Way::None)
        return;
    if (m_allocatorPages != nullptr) {
        // Its heap is its own: it is asked for huge pages, or given memory made resident ahead.
        if (m_way == Way::HugePages)
            m_allocatorPages(true);
        else if (allocatorArena != nullptr)
            HandOverArena(allocatorArena, expectedBytes);
        return;
    }
    if (m_way == Way::Populated) {
        // Malloc's padding stays small, so that little of what is made resident goes unused.
        m_advisedEnd = CurrentBreak();
        return;
    }
    (void)mallopt(M_TOP_PAD, kReadTopPad);
    // What lies below the break now is in use already; advice starts at the next huge page.
    m_advisedEnd = (CurrentBreak() + kHugePage - 1) & ~(kHugePage - 1);
}

HeapGrowthAdvice::~HeapGrowthAdvice()
{
    // The allocator keeps its blocks there after the read: only the thread stops.
    if (m_allocatorArena != nullptr)
        host::detail::ResidentAhead::KeepForTheProcess(std::move(m_allocatorArena));
    if (m_way != Way::HugePages)
        return;
    if (m_allocatorPages != nullptr)
        m_allocatorPages(false);
    else
        (void)mallopt(M_TOP_PAD, kDefaultTopPad);
}

std::uint64_t HeapGrowthAdvice::HugePageBytesFree(const std::string& buddyInfo)
{
    constexpr std::uint64_t kSmallPage = 4096;
    constexpr int kHugeOrder = 9;  // 2 MB in blocks of 4 KB
    std::uint64_t bytes = 0;
    std::istringstream lines(buddyInfo);
    for (std::string line; std::getline(lines, line);) {
        // "Node 0, zone   Normal  46416 4327 ...": the counts follow the zone's name.
        std::istringstream words(line);
        std::string node, number, zone, name;
        if (!(words >> node >> number >> zone >> name) || node != "Node" || zone != "zone")
            continue;
        std::uint64_t count = 0;
        for (int order = 0; words >> count; ++order)
            if (order >= kHugeOrder)
                bytes += count * (kSmallPage << order);
    }
    return bytes;
}

std::uint64_t HeapGrowthAdvice::FreeHugePageMemory()
{
    std::ifstream in("/proc/buddyinfo");
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return HugePageBytesFree(text);
}

HeapGrowthAdvice::LargePagesSwitch HeapGrowthAdvice::ProgramAllocatorPages()
{
    return MimallocOptionSwitch() != nullptr ? &MimallocLargePages : nullptr;
}

std::size_t HeapGrowthAdvice::AllocatorArenaBytes(std::uint64_t expectedBytes)
{
    // A sixteenth of what the read builds: its objects go to their own arena, and the allocator
    // takes what falls outside this from the system as before. Untouched, it costs address space
    // only.
    const std::uint64_t wanted = std::max<std::uint64_t>(expectedBytes / 16, 1);
    const std::uint64_t blocks = (wanted + kAllocatorArenaAlignment - 1) / kAllocatorArenaAlignment;
    return static_cast<std::size_t>(blocks * kAllocatorArenaAlignment);
}

HeapGrowthAdvice::ArenaHandOver HeapGrowthAdvice::ProgramAllocatorArena()
{
    return MimallocOptionSwitch() != nullptr && MimallocArenaCall() != nullptr ? &MimallocTakeArena
                                                                               : nullptr;
}

void HeapGrowthAdvice::HandOverArena(ArenaHandOver handOver, std::uint64_t expectedBytes)
{
    // The lead stays resident past the read: a small part of what the read builds.
    const std::size_t lead = static_cast<std::size_t>(
        std::min<std::uint64_t>(host::detail::ResidentAhead::kLeadBytes, expectedBytes / 512));
    auto arena = host::detail::ResidentAhead::Map(AllocatorArenaBytes(expectedBytes), lead, false,
                                                  kAllocatorArenaAlignment);
    // Refused, the mapping goes again and the allocator's pages fault in as before.
    if (arena == nullptr ||
        !handOver(arena->Begin(), static_cast<std::size_t>(arena->End() - arena->Begin())))
        return;
    m_allocatorFront = reinterpret_cast<std::uintptr_t>(arena->Begin());
    m_allocatorArena = std::move(arena);
}

void HeapGrowthAdvice::LookAtAllocatorFront()
{
    m_untilAllocatorLook = kChecksPerAllocatorLook;
    std::uintptr_t front = m_allocatorFront;
    for (const std::size_t size : kLookSizes) {
        void* block = ::operator new(size);
        if (m_allocatorArena->Holds(block))
            front = std::max(front, reinterpret_cast<std::uintptr_t>(block) + size);
        ::operator delete(block);
    }
    if (front != m_allocatorFront) {
        m_allocatorFront = front;
        m_allocatorArena->FilledTo(reinterpret_cast<const std::byte*>(front));
    }
}

std::uintptr_t HeapGrowthAdvice::CurrentBreak()
{
    return reinterpret_cast<std::uintptr_t>(::sbrk(0));
}

void HeapGrowthAdvice::AdviseNewTop()
{
    const std::uintptr_t brk = CurrentBreak();
    const std::uintptr_t end = brk & ~(kHugePage - 1);
    if (end < m_advisedEnd) {
        // Malloc gave memory back: the pages it maps again later are new, and unadvised.
        m_advisedEnd = (brk + kHugePage - 1) & ~(kHugePage - 1);
        return;
    }
    // Refused advice (another allocator's heap, a kernel without huge pages) only costs speed.
    (void)::madvise(reinterpret_cast<void*>(m_advisedEnd), end - m_advisedEnd, MADV_HUGEPAGE);
    m_advisedEnd = end;
}

void HeapGrowthAdvice::PopulateNewTop(std::uintptr_t brk)
{
    const std::uintptr_t from = host::PageDown(m_advisedEnd);
    m_advisedEnd = brk;
    // Malloc gave memory back: what it maps again later is new, and made resident then.
    if (brk <= from)
        return;
    // A kernel that refuses the advice is not asked again; the faults come as they would.
    if (::madvise(reinterpret_cast<void*>(from), brk - from, host::kAdvisePopulateWrite) != 0)
        m_way = Way::None;
}

}  // namespace host::dxf::detail
