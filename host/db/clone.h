// Copying objects: within one drawing (Database::DeepCloneObjects) and into another one
// (Database::WblockCloneObjects), with the map from each source object to its copy.
#pragma once

#include "host/db/ids.h"
#include "host/export.h"

#include <optional>
#include <unordered_map>
#include <vector>

namespace host {

namespace detail {
struct CloneSession;
}

// What a copy into another drawing does with a symbol record (layer, linetype, text style, dim
// style, block) whose name the destination has already.
enum class DuplicateRecords : int {
    Ignore,      // the destination's record stays and the copies use it
    Replace,     // the destination's record takes the source's properties (a block: its entities)
    MangleName,  // the source's record is added as "$0$name" ("$1$name", ... when that is taken)
};

// One source object and what stands for it in the destination.
struct IdPair {
    ObjectId key;                // the source object
    ObjectId value;              // its copy, or the destination's record used instead
    bool isCloned = false;       // value is a new copy (false: an existing object is used)
    bool isOwnerXlated = false;  // value has its owner in the destination
    bool isPrimary = false;      // key was named by the caller (not a sub-object or a record)
};

// Source id -> destination id, filled by the cloning calls. One mapping may serve several calls
// with deferred translation; the last call without deferral translates every copy not yet done.
class HOST_API IdMapping {
public:
    // Adds the pair, or replaces the pair with the same key.
    void Assign(const IdPair& pair);
    // The pair for a source id; nothing when the id has not been mapped.
    std::optional<IdPair> Find(ObjectId key) const;
    // Every pair in the order assigned.
    const std::vector<IdPair>& Pairs() const { return m_pairs; }
    // Copies whose references still name source objects (deferred translation).
    const ObjectIdList& UntranslatedKeys() const { return m_untranslated; }

private:
    friend struct detail::CloneSession;

    std::vector<IdPair> m_pairs;
    std::unordered_map<ObjectId, std::size_t> m_indexByKey;
    ObjectIdList m_untranslated;
};

}  // namespace host
