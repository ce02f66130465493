// Picking an existing pair of section marks: the picked mark, its partner named by its
// KX_SECMARK record, and the two ends of their section line in the order the mark's angle gives.
// Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <array>
#include <optional>
#include <vector>

namespace tarvo::section {

// The two ends of a section line, the picked mark's first, ordered by the mark angle (its whole
// degrees): 0 the smaller x first, 180 the larger x first, other angles below 180 the smaller y
// first, other angles from 180 the larger y first. Equal coordinates keep the picked mark's
// point first.
std::array<host::Point3d, 2> OrderSectionLineEnds(int angleDeg, const host::Point3d& picked,
                                                  const host::Point3d& partner);

// The pair of the mark: its partner and both marks' connection points. Nullopt when the mark's
// KX_SECMARK has fewer than four elements, the partner handle names no live object, or either
// mark has not exactly one connection point.
struct SectionMarkPair {
    host::ObjectId picked;
    host::ObjectId partner;
    host::Point3d pickedEnd;
    host::Point3d partnerEnd;
    host::StringList record;  // the picked mark's KX_SECMARK elements
};
std::optional<SectionMarkPair> ReadSectionMarkPair(host::ObjectId mark);

}  // namespace tarvo::section

// Asks for a section mark until one with a valid partner is picked. The two marks are appended
// to ids, the two ends of the section line (OrderSectionLineEnds) to points and the picked mark's
// record to texts, each when given. The picked mark, or the null id when the user cancels.
host::ObjectId PickSectionMarkPair(host::ObjectIdList* ids, std::vector<host::Point3d>* points,
                                   host::StringList* texts);
