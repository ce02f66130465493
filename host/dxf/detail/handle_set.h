// The handles a file's records keep without objects of their own (block ends, sequence ends,
// vertices): one bit each below a bound the file's header gives, a hash set above it. A drawing
// of parts has a sequence end for every reference; a node of a hash set for each cost an
// allocation and a rehash every so often.
#pragma once

#include <algorithm>
#include <cstdint>
#include <unordered_set>
#include <vector>

namespace host::dxf::detail {

class HandleSet {
public:
    // Keeps the handles below bound as bits from now on; only while the set is empty, so that
    // every handle stays where it was put.
    void KeepDenseBelow(std::uint64_t bound)
    {
        if (m_highest == 0 && m_bits.empty())
            m_bits.assign(static_cast<std::size_t>(bound), false);
    }
    // False when handle is in the set already.
    bool Insert(std::uint64_t handle)
    {
        if (handle < m_bits.size()) {
            if (m_bits[handle])
                return false;
            m_bits[handle] = true;
        } else if (!m_sparse.insert(handle).second) {
            return false;
        }
        m_highest = std::max(m_highest, handle);
        return true;
    }
    bool Contains(std::uint64_t handle) const
    {
        return handle < m_bits.size() ? bool(m_bits[handle]) : m_sparse.contains(handle);
    }
    // The highest handle in the set; 0 when it is empty (no record keeps handle 0).
    std::uint64_t Highest() const { return m_highest; }

private:
    std::vector<bool> m_bits;
    std::unordered_set<std::uint64_t> m_sparse;
    std::uint64_t m_highest = 0;
};

}  // namespace host::dxf::detail
