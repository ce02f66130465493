// Where a database's objects are placed while a drawing file is read into it: bump-allocated in
// blocks the database owns and frees with itself. A large drawing holds hundreds of thousands of
// small objects that all live exactly as long as their database; taking them one by one from
// the heap costs an allocation each, a header each, and a free each when the drawing closes.
//
// While an ObjectArenaScope is in effect on a thread, DbObject's operator new places the objects
// that thread creates in the scope's arena. Deleting such an object runs its destructor and
// leaves its bytes to the arena; objects from the heap are freed as usual.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "host/export.h"

namespace host::detail {

class ResidentAhead;

class HOST_API ObjectArena {
public:
    ObjectArena();
    ~ObjectArena();
    ObjectArena(const ObjectArena&) = delete;
    ObjectArena& operator=(const ObjectArena&) = delete;

    // size bytes, aligned for a type of that size (16 when size is a multiple of 16, else 8:
    // sizeof is a multiple of alignof). Null when size is larger than an arena places.
    void* Allocate(std::size_t size);
    // Whether p lies in one of the arena's blocks or its reservation.
    bool Owns(const void* p) const;
    // Bytes handed out so far, and bytes held in blocks (the reservation's as far as it is used).
    std::size_t UsedBytes() const { return m_used; }
    std::size_t BlockBytes() const;

    // Places the next objects in one reservation of bytes, made resident by a thread of its own
    // up to leadBytes ahead of them, in huge pages when asked (resident_ahead.h); once it is
    // full, blocks come from the heap again. False (nothing changes) when the system refuses
    // it, or when the arena has a reservation already.
    bool ReserveResidentAhead(std::size_t bytes, std::size_t leadBytes, bool hugePages = false);
    // Ends the making resident ahead and gives back what was made resident past the last object;
    // the reservation keeps its objects and places more. Nothing without a reservation.
    void StopResidentAhead();

    // Larger objects come from the heap: they are few, and would waste much of a block.
    static constexpr std::size_t kLargestObject = 4u << 10;

private:
    // Below malloc's threshold for mapping a request on its own, so blocks come from the heap
    // (advised for huge pages while a large file is read) rather than from separate mappings.
    static constexpr std::size_t kBlockBytes = 64u << 10;
    // The reservation is handed out in stretches of this much, each told to its thread.
    static constexpr std::size_t kStretchBytes = 1u << 20;

    // Where size bytes go in the reservation, at p when the current stretch lies in it, and the
    // stretch extended; null once the reservation is full (or there is none).
    std::byte* FromReservation(std::byte* p, std::size_t size);

    std::vector<std::unique_ptr<std::byte[]>> m_blocks;
    std::unique_ptr<ResidentAhead> m_reservation;
    std::byte* m_stretchEnd = nullptr;  // the reservation is handed out up to here
    bool m_reservationFull = false;
    std::byte* m_next = nullptr;
    std::byte* m_end = nullptr;
    std::size_t m_used = 0;
};

// Makes the DbObjects created on this thread come from arena while it lives (scopes nest; the
// innermost wins). The arena must outlive every object placed in it.
class HOST_API ObjectArenaScope {
public:
    explicit ObjectArenaScope(ObjectArena& arena);
    ~ObjectArenaScope();
    ObjectArenaScope(const ObjectArenaScope&) = delete;
    ObjectArenaScope& operator=(const ObjectArenaScope&) = delete;

private:
    ObjectArena* m_previous;
};

// The arena of the innermost scope on this thread; null outside any.
HOST_API ObjectArena* CurrentObjectArena();

}  // namespace host::detail
