// The tables of a database that reads a large file, made resident ahead of their use.
#include "host/db/detail/tables_ahead.h"

#include "host/db/detail/database_impl.h"
#include "host/db/detail/resident_ahead.h"

#include <algorithm>
#include <vector>

namespace host::detail {

namespace {

// Keeps the slots, slotChangedAt and the dense handle array of the database resident a bounded
// distance ahead of their filled part. The constructor notes where each array begins and follows
// its reserved range; each later Tell takes a fresh UseNow and passes on how far the array is
// filled. Both pair arrays by index, so the order in which UseNow returns them must match between
// calls.
template <class T>
TablesAhead::Use UseOf(const std::vector<T>& table)
{
    return {reinterpret_cast<const std::byte*>(table.data()), table.size() * sizeof(T),
            table.capacity() * sizeof(T)};
}

}  // namespace

TablesAhead::TablesAhead(const DatabaseImpl& db, std::size_t leadBytes) : m_db(db)
{
    const auto use = UseNow();
    for (std::size_t i = 0; i < m_tables.size(); ++i) {
        // An array without storage or spare capacity leaves nothing to run ahead into; its
        // follower stays null and Tell passes over it.
        if (use[i].begin == nullptr || use[i].reservedBytes <= use[i].usedBytes)
            continue;
        auto* begin = const_cast<std::byte*>(use[i].begin);
        m_tables[i].begin = use[i].begin;
        m_tables[i].ahead = ResidentAhead::Follow(begin, begin + use[i].reservedBytes,
                                                  std::min(leadBytes, kLeadBytes));
    }
    Tell();
}

TablesAhead::~TablesAhead() = default;

std::array<TablesAhead::Use, 3> TablesAhead::UseNow() const
{
    const HandleMap& handles = m_db.slotByHandle;
    const Use dense{reinterpret_cast<const std::byte*>(handles.DenseData()),
                    handles.DenseSize() * sizeof(std::uint32_t),
                    handles.DenseCapacity() * sizeof(std::uint32_t)};
    return {UseOf(m_db.slots), UseOf(m_db.slotChangedAt), dense};
}

void TablesAhead::Tell()
{
    const auto use = UseNow();
    for (std::size_t i = 0; i < m_tables.size(); ++i) {
        Table& table = m_tables[i];
        if (table.ahead == nullptr)
            continue;
        if (use[i].begin != table.begin) {
            table.ahead.reset();  // regrown elsewhere: its new storage faults in as it is used
            continue;
        }
        // Capped at End(), so the follower is not told of a fill past the range it was given.
        table.ahead->FilledTo(
            std::min(table.ahead->End(), const_cast<std::byte*>(use[i].begin) + use[i].usedBytes));
    }
}

}  // namespace host::detail
