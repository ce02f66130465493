// Handle -> slot map of a database. Most drawings number their objects densely from 1, so
// handles up to a little past twice the count live in a plain array indexed by handle (4 bytes
// a handle, no hashing); the others go to open addressing with linear probing in one flat array
// (16 bytes a slot). Neither has a node per object. Handles are never removed (slots are never
// reused), which keeps both simple. Handle 0 is never stored.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace host::detail {

class HandleMap {
public:
    // The slot of the handle; null when it is not in the map.
    const std::uint32_t* Find(std::uint64_t handle) const
    {
        if (handle < m_dense.size() && m_dense[handle] != kNoSlot)
            return &m_dense[handle];
        if (handle == 0 || m_entries.empty())
            return nullptr;
        for (std::size_t i = Home(handle);; i = (i + 1) & Mask()) {
            const Entry& e = m_entries[i];
            if (e.handle == handle)
                return &e.slot;
            if (e.handle == 0)
                return nullptr;
        }
    }
    std::size_t count(std::uint64_t handle) const { return Find(handle) != nullptr ? 1 : 0; }
    std::size_t size() const { return m_size; }

    // Adds handle -> slot; false (and nothing changes) when the handle is null or present.
    bool Insert(std::uint64_t handle, std::uint32_t slot)
    {
        if (handle == 0 || Find(handle) != nullptr)
            return false;
        if (handle < m_dense.size() || GrowDenseFor(handle)) {
            m_dense[handle] = slot;
        } else {
            if ((m_hashed + 1) * 4 > m_entries.size() * 3)
                Grow(m_hashed + 1);
            std::size_t i = Home(handle);
            while (m_entries[i].handle != 0)
                i = (i + 1) & Mask();
            m_entries[i] = {handle, slot};
            ++m_hashed;
        }
        ++m_size;
        return true;
    }

    // A handle given out without an object (used up, never stored): it counts towards the
    // array's limit as a stored one does, so that the handles after it stay in the array.
    void NoteUsedUp() { ++m_usedUp; }

    // Room for count handles, numbered densely, without growing.
    void Reserve(std::size_t count) { m_dense.reserve(DenseLimit(count) + 1); }
    // The array by handle as reserved: where it starts, and its entries in use and room for.
    const std::uint32_t* DenseData() const { return m_dense.data(); }
    std::size_t DenseSize() const { return m_dense.size(); }
    std::size_t DenseCapacity() const { return m_dense.capacity(); }

private:
    struct Entry {
        std::uint64_t handle = 0;
        std::uint32_t slot = 0;
    };
    static constexpr std::uint32_t kNoSlot = UINT32_MAX;
    // Slots are 32-bit and the object table never holds UINT32_MAX objects, so that value
    // marks a free place of the array.

    // The array reaches up to this handle for a map of count handles: twice the count and some,
    // so a drawing numbered with gaps still fits while the array costs at most about 8 bytes a
    // handle.
    static std::size_t DenseLimit(std::size_t count) { return 2 * count + 1024; }

    // Extends the array to take handle when the array stays within its limit; false otherwise.
    bool GrowDenseFor(std::uint64_t handle)
    {
        const std::size_t limit = DenseLimit(m_size + m_usedUp + 1);
        if (handle > limit)
            return false;
        // Handles mostly come one above the last: the array grows by steps, not one by one.
        const std::size_t step = std::min(limit + 1, m_dense.size() + m_dense.size() / 2 + 64);
        m_dense.resize(std::max<std::size_t>(handle + 1, step), kNoSlot);
        // Handles the hash holds below the new end stay there: Find looks in both.
        return true;
    }

    std::size_t Mask() const { return m_entries.size() - 1; }
    // Handles come mostly in runs; the multiply spreads them so runs do not cluster.
    std::size_t Home(std::uint64_t handle) const
    {
        return static_cast<std::size_t>((handle * 0x9E3779B97F4A7C15ull) >> 32) & Mask();
    }

    void Grow(std::size_t count)
    {
        std::size_t capacity = 16;
        while (count * 4 > capacity * 3)
            capacity *= 2;
        std::vector<Entry> old = std::exchange(m_entries, std::vector<Entry>(capacity));
        for (const Entry& e : old) {
            if (e.handle == 0)
                continue;
            std::size_t i = Home(e.handle);
            while (m_entries[i].handle != 0)
                i = (i + 1) & Mask();
            m_entries[i] = e;
        }
    }

    std::vector<std::uint32_t> m_dense;  // slot by handle; kNoSlot where there is none
    std::vector<Entry> m_entries;        // power-of-two size, at most 3/4 full
    std::size_t m_hashed = 0;            // handles in m_entries
    std::size_t m_size = 0;              // handles in both
    std::size_t m_usedUp = 0;            // handles given out without an object
};

}  // namespace host::detail
