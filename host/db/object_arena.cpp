// The per-database object arena, and DbObject's allocation through it.
#include "host/db/detail/object_arena.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <new>

#include "host/db/detail/resident_ahead.h"
#include "host/db/object.h"

namespace host {

namespace detail {

namespace {

// The arena of the innermost scope of this thread.
thread_local ObjectArena* t_objectArena = nullptr;

// Objects placed in an arena whose DbObject constructor has not run yet. Usually one; more when
// creating an object creates others before its own constructor runs (an argument of its
// new-expression, say). When they are all taken, objects come from the heap.
struct PendingPlacement {
    const std::byte* begin = nullptr;
    std::size_t size = 0;
};
constexpr std::size_t kPendingPlacements = 8;
thread_local std::array<PendingPlacement, kPendingPlacements> t_pendingPlacements{};
thread_local std::size_t t_pendingCount = 0;

// Removes and answers the pending placement that holds p (the object or one of its bases).
bool TakePendingPlacement(const void* p)
{
    const auto* byte = static_cast<const std::byte*>(p);
    for (std::size_t i = t_pendingCount; i-- > 0;) {
        const PendingPlacement& placed = t_pendingPlacements[i];
        if (byte >= placed.begin && byte < placed.begin + placed.size) {
            std::copy(t_pendingPlacements.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                      t_pendingPlacements.begin() + static_cast<std::ptrdiff_t>(t_pendingCount),
                      t_pendingPlacements.begin() + static_cast<std::ptrdiff_t>(i));
            --t_pendingCount;
            return true;
        }
    }
    return false;
}

}  // namespace

ObjectArena::ObjectArena() = default;
ObjectArena::~ObjectArena() = default;

void* ObjectArena::Allocate(std::size_t size)
{
    if (size == 0 || size > kLargestObject)
        return nullptr;
    const std::size_t align = size % 16 == 0 ? 16 : 8;
    auto aligned = [&] {
        const auto at = reinterpret_cast<std::uintptr_t>(m_next);
        return reinterpret_cast<std::byte*>((at + align - 1) & ~(std::uintptr_t{align} - 1));
    };
    std::byte* p = m_next != nullptr ? aligned() : nullptr;
    if (p == nullptr || p + size > m_end) {
        p = FromReservation(p, size);
        if (p == nullptr) {
            // operator new[] gives storage aligned for any fundamental type.
            m_blocks.push_back(std::make_unique_for_overwrite<std::byte[]>(kBlockBytes));
            m_next = m_blocks.back().get();
            m_end = m_next + kBlockBytes;
            p = m_next;
        }
    }
    m_next = p + size;
    m_used += size;
    return p;
}

std::byte* ObjectArena::FromReservation(std::byte* p, std::size_t size)
{
    if (m_reservation == nullptr || m_reservationFull)
        return nullptr;
    // Within the reservation the next object follows the last; its first stretch starts it.
    std::byte* at = m_stretchEnd == nullptr ? m_reservation->Begin() : p;
    if (m_stretchEnd != nullptr && m_end != m_stretchEnd)
        return nullptr;  // placing in a heap block: the reservation was full
    std::byte* const limit = m_reservation->End();
    // An aligned start may lie past the end of a last stretch that reached the limit.
    if (at > limit || static_cast<std::size_t>(limit - at) < size) {
        m_reservationFull = true;
        return nullptr;
    }
    m_stretchEnd = at + std::min(static_cast<std::size_t>(limit - at), size + kStretchBytes);
    m_end = m_stretchEnd;
    m_reservation->FilledTo(at);
    return at;
}

bool ObjectArena::ReserveResidentAhead(std::size_t bytes, std::size_t leadBytes, bool hugePages)
{
    if (m_reservation != nullptr)
        return false;
    m_reservation = ResidentAhead::Map(bytes, leadBytes, hugePages);
    return m_reservation != nullptr;
}

void ObjectArena::StopResidentAhead()
{
    if (m_reservation == nullptr)
        return;
    m_reservation->Stop(m_stretchEnd == nullptr ? m_reservation->Begin()
                        : m_end == m_stretchEnd ? m_next
                                                : m_stretchEnd);
}

std::size_t ObjectArena::BlockBytes() const
{
    const std::size_t reserved =
        m_stretchEnd == nullptr ? 0
                                : static_cast<std::size_t>(m_stretchEnd - m_reservation->Begin());
    return m_blocks.size() * kBlockBytes + reserved;
}

bool ObjectArena::Owns(const void* p) const
{
    if (m_reservation != nullptr && m_reservation->Holds(p))
        return true;
    const auto* byte = static_cast<const std::byte*>(p);
    return std::any_of(m_blocks.begin(), m_blocks.end(), [&](const auto& block) {
        return byte >= block.get() && byte < block.get() + kBlockBytes;
    });
}

ObjectArenaScope::ObjectArenaScope(ObjectArena& arena) : m_previous(t_objectArena)
{
    t_objectArena = &arena;
}

ObjectArenaScope::~ObjectArenaScope()
{
    t_objectArena = m_previous;
}

ObjectArena* CurrentObjectArena()
{
    return t_objectArena;
}

}  // namespace detail

void* DbObject::operator new(std::size_t size)
{
    detail::ObjectArena* arena = detail::t_objectArena;
    if (arena != nullptr && detail::t_pendingCount < detail::kPendingPlacements) {
        if (void* p = arena->Allocate(size)) {
            detail::t_pendingPlacements[detail::t_pendingCount++] = {static_cast<std::byte*>(p),
                                                                     size};
            return p;
        }
    }
    return ::operator new(size);
}

// Only for a new-expression whose initialisation threw: the object was never complete.
void DbObject::operator delete(void* p, std::size_t) noexcept
{
    if (detail::TakePendingPlacement(p))
        return;  // its constructor never ran
    if (detail::t_objectArena != nullptr && detail::t_objectArena->Owns(p))
        return;
    ::operator delete(p);
}

// An object outside the arena came from the global operator new that the class's operator new
// falls back to, so the global delete is its match. GCC, seeing the class's operator new inlined
// beside this delete, calls the pair mismatched (GCC 12, optimized builds).
#pragma GCC diagnostic push
#if !defined(__clang__)  // a GCC-only warning
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void DbObject::operator delete(DbObject* object, std::destroying_delete_t) noexcept
{
    const bool inArena = object->m_inArena;
    void* whole = dynamic_cast<void*>(object);
    object->~DbObject();  // virtual: the whole object
    if (!inArena)
        ::operator delete(whole);
}
#pragma GCC diagnostic pop

bool DbObject::TakeArenaPlacement() const
{
    return detail::t_pendingCount != 0 && detail::TakePendingPlacement(this);
}

}  // namespace host
