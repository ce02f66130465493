#include "host/db/change_stamps.h"

#include "host/db/detail/database_impl.h"

#include <algorithm>

namespace host {

std::uint64_t ChangeCountOf(ObjectId id)
{
    const detail::DatabaseImpl* db = detail::FindDatabase(id.DatabaseSerial());
    if (db == nullptr || id.Slot() >= db->slotChangedAt.size())
        return 0;
    return db->slotChangedAt[id.Slot()];
}

std::optional<std::vector<ObjectId>> ChangedSince(const Database& db, std::uint64_t count)
{
    const detail::DatabaseImpl& impl = db.Internals();
    if (count < impl.journalFrom)
        return std::nullopt;
    const auto& journal = impl.changeJournal;
    // The journal is in the order of the counts: the stamps after count are its tail.
    const std::uint64_t base = impl.journalBase;
    auto from = std::upper_bound(journal.begin(), journal.end(), count,
                                 [base](std::uint64_t c, const auto& stamp) {
                                     return c < base + stamp.countPastBase;
                                 });
    // An object stamped more than once since has one entry per stamp; only the entry of its
    // latest stamp, the one its slot keeps, names it (a slot is stamped at most once a count).
    std::vector<ObjectId> changed;
    changed.reserve(static_cast<std::size_t>(journal.end() - from));
    for (auto it = from; it != journal.end(); ++it)
        if (impl.slotChangedAt[it->slot] == base + it->countPastBase)
            changed.push_back(ObjectId::Make(impl.serial, it->slot));
    return changed;
}

}  // namespace host
