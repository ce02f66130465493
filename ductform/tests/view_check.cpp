/*
 * Turns drawn outlines into reference rings and regions and holds a view's list against them.
 * Corner loops become rings, rings merge into one region, and the mask and dashed pieces are
 * measured against such regions. A failed ASSERT leaves only the helper, so the calling test runs
 * on.
 */
#include "ductform/tests/view_check.h"
#include "ductform/tests/reference_geometry.h"

#include "ductform/model/groups.h"
#include "ductform/tests/generator_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace ductform::test {

namespace rg = ductform::test::reference;

ViewRing RingOfOutline(const KXGroup* outline)
{
    // HidingLoop picks pieces by the hiding meaning, so a copy is re-marked and the caller's
    // outline keeps its own.
    KXGroup* copy = KXCopyGroup(outline);
    KXSetMean(copy, kMeanHiding);
    const auto loop = HidingLoop(copy);
    KXFreeGroupAll(&copy);
    return RingOfCorners(loop);
}

ViewRing RingOfCorners(std::span<const std::array<double, 2>> corners)
{
    ViewRing ring;
    for (const auto& p : corners)
        ring.push_back(ViewPoint(p[0], p[1]));
    rg::Correct(ring);
    return ring;
}

ViewRegion UnionOf(std::span<const ViewRing> rings)
{
    ViewRegion region;
    for (const ViewRing& ring : rings) {
        // A closed ring repeats its first corner, so even a triangle has four points.
        if (ring.size() < 4 || rg::Area(ring) <= 0.0)
            continue;
        ViewRegion grown;
        rg::Union(region, ring, grown);
        region = grown;
    }
    return region;
}

void ExpectMaskIsRegion(const KXGroup* list, const ViewRegion& region)
{
    const double area = rg::Area(region);
    ASSERT_GT(area, 0.0);
    ViewRing mask;
    for (const auto& p : HidingLoop(list))
        mask.push_back(ViewPoint(p[0], p[1]));
    rg::Correct(mask);
    ASSERT_GE(mask.size(), 4u) << "the mask does not close";
    ViewRegion difference;
    rg::SymDifference(region, mask, difference);
    // The tolerance scales with the view: an area of 240000 allows a difference of 240.
    EXPECT_LE(rg::Area(difference), 1e-3 * area);
}

void ExpectDashesUnder(const KXGroup* list, const ViewRegion& front, double extent,
                       std::span<const ViewSegment> own)
{
    for (const NodeView& n : NodesWithMeaning(list, kMeanOutline)) {
        if (n.kind != kKindLine || n.lineType != 1)
            continue;
        // The midpoint stands for the whole piece: (0, 0) to (100, 40) is judged at (50, 20).
        const ViewPoint mid((n.v[0] + n.v[3]) / 2, (n.v[1] + n.v[4]) / 2);
        // With an empty front, only the own dashes can justify a piece.
        const bool under = !front.empty() && rg::Distance(mid, front) < 1e-6 * extent;
        const bool drawnSo = std::any_of(own.begin(), own.end(), [&](const ViewSegment& s) {
            return rg::Distance(mid, s) < 1e-6 * extent;
        });
        EXPECT_TRUE(under || drawnSo) << "dashed piece at (" << mid.x() << ", " << mid.y() << ")";
    }
}

}  // namespace ductform::test
