// Handle -> slot map of a database: open addressing with linear probing in one flat array, so a
// drawing of millions of objects costs 16 bytes a slot and no node per object. Handles are never
// removed (slots are never reused), which keeps probing simple. Handle 0 marks an empty slot: the
// null handle is never stored.
#pragma once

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
        if (handle == 0)
            return false;
        if ((m_size + 1) * 4 > m_entries.size() * 3)
            Grow(m_size + 1);
        for (std::size_t i = Home(handle);; i = (i + 1) & Mask()) {
            Entry& e = m_entries[i];
            if (e.handle == handle)
                return false;
            if (e.handle == 0) {
                e = {handle, slot};
                ++m_size;
                return true;
            }
        }
    }

    // Room for count handles without growing.
    void Reserve(std::size_t count)
    {
        if (count * 4 > m_entries.size() * 3)
            Grow(count);
    }

private:
    struct Entry {
        std::uint64_t handle = 0;
        std::uint32_t slot = 0;
    };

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

    std::vector<Entry> m_entries;  // power-of-two size, at most 3/4 full
    std::size_t m_size = 0;
};

}  // namespace host::detail
