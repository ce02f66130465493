// What the extraction filter looks at on one entity, read once: its layer, the block a reference
// names, and its KX_LINK element 0 split at "|" and its KX_ATTR items.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <optional>
#include <string>

namespace kxextract {

struct EntityRecords {
    std::wstring layer;
    std::wstring blockName;  // the referenced block's name; empty for other entities
    bool hasLink = false;    // a KX_LINK record with at least one element
    host::StringList link;   // its element 0 split at "|"
    bool hasAttr = false;    // a KX_ATTR record with at least one element
    host::StringList attr;   // its elements, in order
};

// Nothing when the entity cannot be opened for read.
std::optional<EntityRecords> ReadEntityRecords(host::ObjectId entity);

}  // namespace kxextract
