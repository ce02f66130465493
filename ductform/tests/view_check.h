// Test support for the views of the tees: the outlines of a view's parts as reference
// rings and regions, and the two checks every view keeps (its mask is the union of its parts;
// its dashed pieces lie under a part drawn in front).
#pragma once

#include "ductform/model/entity_model.h"
#include "ductform/tests/reference_geometry.h"

#include <array>
#include <span>
#include <vector>

namespace ductform::test {

using ViewPoint = reference::Point;
using ViewRing = reference::Ring;
using ViewRegion = reference::Region;
using ViewSegment = reference::Segment;

// The variants the tees' views are checked in: plain, with the customer flag, and at the larger
// project unit (project code 2, factor 10) with the record's lengths ten times.
struct ViewVariant {
    const char* name;
    int project;
    int customer;
};
inline constexpr ViewVariant kViewVariants[] = {
    {"standard", 1, 0}, {"customer", 1, 1}, {"factor 10", 2, 0}};

// A closed outline as a ring, its arcs sampled; empty when its pieces do not close.
ViewRing RingOfOutline(const KXGroup* outline);
// The ring through the corners, in either order.
ViewRing RingOfCorners(std::span<const std::array<double, 2>> corners);
// The union of the rings; rings of no area are left out.
ViewRegion UnionOf(std::span<const ViewRing> rings);

// Expects the list's masking outline (meaning 2) to close into a ring whose symmetric
// difference with the region is at most 1e-3 of the region's area.
void ExpectMaskIsRegion(const KXGroup* list, const ViewRegion& region);

// Expects every dashed line piece of meaning 1 to lie under the front region or on one of the
// own dashes (lines a builder draws dashed itself), within 1e-6 of the region's size.
void ExpectDashesUnder(const KXGroup* list, const ViewRegion& front, double extent,
                       std::span<const ViewSegment> own = {});

}  // namespace ductform::test
