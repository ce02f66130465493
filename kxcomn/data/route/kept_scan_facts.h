// The facts the automatic grouping reads of the scanned parts (connection points, names, kinds),
// kept with the working drawing between asks. The grouping is asked once per route piece of a
// check, and reading every part's points again for each ask made the check grow with the square
// of the drawing. A part that changed since is read again; a change to a block definition the
// scan saw, or to anything the facts may stand on that is no group, dictionary or record, makes
// them all be read again.
#pragma once

#include "kxcomn/data/route/attribute_part_scan.h"
#include "kxcomn/export.h"

#include <memory>

namespace kxcomn::route {

class PartFacts;

// The kept facts for the scan (KeptAttributePartScan's); a new scan starts them afresh.
KXCOMN_API std::shared_ptr<PartFacts> KeptScanFacts(
    const std::shared_ptr<const AttributePartScan>& scan);

}  // namespace kxcomn::route
