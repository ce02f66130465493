// A set of object slots of one database, for the indexes the database keeps of its objects (the
// references of each block, the holders of each application's extended data). A drawing read
// from a file files every one of its entities in such an index: a hash set would cost a heap
// node and a bucket per entity and a rehash as it grows. Few slots are held as a sorted list;
// once the list would take more room than a bit per slot of the database, they are held as bits.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace host::detail {

class SlotSet {
public:
    // Adds the slot; false when it was held already. slotCount is how many slots the database
    // has (above every slot it hands out), which sizes the bits when the list grows into them.
    bool Insert(std::uint32_t slot, std::size_t slotCount)
    {
        if (!m_bits.empty()) {
            const std::size_t word = slot / kWordBits;
            if (word >= m_bits.size())
                m_bits.resize(std::max(word + 1, m_bits.size() * 2), 0);
            const std::uint64_t bit = std::uint64_t{1} << (slot % kWordBits);
            if ((m_bits[word] & bit) != 0)
                return false;
            m_bits[word] |= bit;
            ++m_size;
            return true;
        }
        // Slots are handed out in rising order, so most come at the end of the list.
        auto at = m_list.end();
        if (!m_list.empty() && slot <= m_list.back()) {
            at = std::lower_bound(m_list.begin(), m_list.end(), slot);
            if (at != m_list.end() && *at == slot)
                return false;
        }
        m_list.insert(at, slot);
        ++m_size;
        if (m_list.size() >= kLeastBitsList &&
            m_list.size() * sizeof(std::uint32_t) * 8 > std::max<std::size_t>(slotCount, slot + 1))
            ToBits(std::max<std::size_t>(slotCount, slot + 1));
        return true;
    }

    // Removes the slot; false when it was not held.
    bool Erase(std::uint32_t slot)
    {
        if (!m_bits.empty()) {
            const std::size_t word = slot / kWordBits;
            const std::uint64_t bit = std::uint64_t{1} << (slot % kWordBits);
            if (word >= m_bits.size() || (m_bits[word] & bit) == 0)
                return false;
            m_bits[word] &= ~bit;
            --m_size;
            return true;
        }
        const auto at = std::lower_bound(m_list.begin(), m_list.end(), slot);
        if (at == m_list.end() || *at != slot)
            return false;
        m_list.erase(at);
        --m_size;
        return true;
    }

    bool Contains(std::uint32_t slot) const
    {
        if (!m_bits.empty()) {
            const std::size_t word = slot / kWordBits;
            return word < m_bits.size() &&
                   (m_bits[word] & (std::uint64_t{1} << (slot % kWordBits))) != 0;
        }
        return std::binary_search(m_list.begin(), m_list.end(), slot);
    }

    std::size_t Size() const { return m_size; }
    bool Empty() const { return m_size == 0; }

    // Calls f(slot) for each slot held, in rising order.
    template <class F>
    void ForEach(F&& f) const
    {
        if (m_bits.empty()) {
            for (const std::uint32_t slot : m_list)
                f(slot);
            return;
        }
        for (std::size_t word = 0; word < m_bits.size(); ++word) {
            for (std::uint64_t rest = m_bits[word]; rest != 0; rest &= rest - 1)
                f(static_cast<std::uint32_t>(word * kWordBits +
                                             static_cast<std::size_t>(std::countr_zero(rest))));
        }
    }

private:
    static constexpr std::size_t kWordBits = 64;
    // A list this short stays a list whatever the database's size: its search is a few compares.
    static constexpr std::size_t kLeastBitsList = 64;

    void ToBits(std::size_t slotCount)
    {
        slotCount = std::max<std::size_t>(slotCount, std::size_t{m_list.back()} + 1);
        std::vector<std::uint64_t> bits((slotCount + kWordBits - 1) / kWordBits, 0);
        for (const std::uint32_t slot : m_list)
            bits[slot / kWordBits] |= std::uint64_t{1} << (slot % kWordBits);
        m_bits = std::move(bits);
        m_list = {};
    }

    std::vector<std::uint32_t> m_list;  // sorted; empty once the bits hold the slots
    std::vector<std::uint64_t> m_bits;  // empty while the list holds the slots
    std::size_t m_size = 0;
};

}  // namespace host::detail
