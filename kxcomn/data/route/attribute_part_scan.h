// The parts of the working drawing's model space that the automatic grouping walks, with their
// deep copies told apart. Asked once for every route piece of a check, a fresh scan each time made
// the check grow with the square of the drawing; the scan is kept with the drawing and reused
// while nothing but route groups changed, which is all a walk changes.
#pragma once

#include "kxcomn/export.h"

#include "host/db/ids.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace kxcomn::route {

struct AttributePartScan {
    host::ObjectIdList ids;                                  // in model space order
    std::vector<bool> deepCopies;                            // parallel to ids
    std::vector<std::size_t> kept;                           // positions of the other parts
    std::unordered_map<host::ObjectId, std::size_t> deepAt;  // a deep copy's position
    // Each part's stack key, so that a part changed since can be told to stand as it was.
    std::unordered_map<host::ObjectId, std::optional<std::wstring>> keys;
    // The block definitions of the drawing at the scan, erased ones too: one made since is
    // shown by no part scanned.
    std::unordered_set<host::ObjectId> blocksAtScan;
    std::size_t deepCopyCount = 0;
    std::size_t deepestStack = 0;
    bool operator==(const AttributePartScan& other) const
    {
        return ids == other.ids && deepCopies == other.deepCopies &&
               deepCopyCount == other.deepCopyCount && deepestStack == other.deepestStack;
    }
};

// Walks model space for the parts with attribute records (StackedCopies tells the deep copies);
// nullptr when there is no working drawing or its model space cannot be read.
KXCOMN_API std::shared_ptr<const AttributePartScan> ScanAttributeParts();

// The same scan, kept with the working drawing. It is made again when the settings the scan
// reads changed, or anything changed since but groups, dictionaries, xrecords, block definitions
// made since the scan with their entities, and entities of model space that keep what the scan
// saw of them (no attribute record, or one with the same stack key as before).
KXCOMN_API std::shared_ptr<const AttributePartScan> KeptAttributePartScan();

}  // namespace kxcomn::route
