// Straight prisms kept by outline and length: a repeated one is the solid made anew (the same
// exact model text), other outlines, lengths, signs of zero and tapers are not mixed up, refused
// outlines and tapered prisms are never kept, the oldest go past the bound, and a copy handed out
// moves without moving the kept one.
#include "AddIn/kx3dview/builders/kept_pillars.h"
#include "AddIn/kx3dview/builders/solid_steps.h"

#include "host/geom/matrix.h"
#include "host/geom/tolerance.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace kx3d {
namespace {

using Outline = std::vector<host::Point3d>;

// Extents within a micrometre.
const host::Tolerance kExact{1e-6, 1e-6};

const Outline kRectangle{{0, 0, 0}, {400, 0, 0}, {400, 300, 0}, {0, 300, 0}};
// -0.0 == 0.0 holds in C++, so these corners compare equal to those of kRectangle and differ from
// them only in the sign bit.
const Outline kNegativeZeroRectangle{{-0.0, 0, 0}, {400, 0, 0}, {400, 300, 0}, {-0.0, 300, 0}};
// Three points on one line enclose no area, so PillarModel refuses them.
const Outline kLine{{0, 0, 0}, {100, 0, 0}, {200, 0, 0}};

struct PillarStep {
    Outline bottom;
    double length;
    double taper;
};

struct KeptPillarCase {
    const char* says;
    std::vector<PillarStep> steps;
    // KeptPillarCount after all the steps, counted from an empty store.
    std::size_t kept;
};

const KeptPillarCase kKeptPillarCases[] = {
    {"one prism made twice is kept once", {{kRectangle, 1000, 0}, {kRectangle, 1000, 0}}, 1},
    {"another length is another prism", {{kRectangle, 1000, 0}, {kRectangle, 1200, 0}}, 2},
    {"a corner at -0 is kept apart from one at 0",
     {{kRectangle, 1000, 0}, {kNegativeZeroRectangle, 1000, 0}}, 2},
    {"the outline's z is not part of the prism",
     {{kRectangle, 1000, 0}, {{{0, 0, 9}, {400, 0, 9}, {400, 300, 9}, {0, 300, 9}}, 1000, 0}},
     1},
    {"a tapered prism is never kept", {{kRectangle, 1000, 0.1}, {kRectangle, 1000, 0.1}}, 0},
    {"a refused outline keeps nothing", {{kLine, 1000, 0}, {kLine, 1000, 0}}, 0},
};

TEST(KeptPillars, RepeatedPrismsAreKeptOnce)
{
    for (const KeptPillarCase& c : kKeptPillarCases) {
        SCOPED_TRACE(c.says);
        // The store outlives a case, so without this the count would include the prisms of the
        // case before.
        ResetKeptPillars();
        for (const PillarStep& step : c.steps) {
            const auto made = PillarModel(step.bottom, step.length, step.taper);
            // Four corners mean a rectangle here and three mean kLine. The tapered prisms must be
            // made too, though nothing is kept of them.
            EXPECT_EQ(made.has_value(), step.bottom.size() == 4);
        }
        EXPECT_EQ(KeptPillarCount(), c.kept);
    }
    ResetKeptPillars();
}

TEST(KeptPillars, AKeptPrismIsTheSolidMadeAnew)
{
    for (const Outline& bottom : {kRectangle, kNegativeZeroRectangle}) {
        ResetKeptPillars();
        const auto fresh = PillarModel(bottom, 1500, 0);
        ASSERT_TRUE(fresh.has_value());
        // Shows that the first call stored the prism, so the call below can be answered from the
        // store; the count of 1 then shows that it added no second one.
        ASSERT_TRUE(FindKeptPillar(bottom, 1500).has_value());
        const auto kept = PillarModel(bottom, 1500, 0);
        ASSERT_TRUE(kept.has_value());
        EXPECT_EQ(KeptPillarCount(), 1u);
        EXPECT_EQ(kept->ToText(), fresh->ToText());
        EXPECT_DOUBLE_EQ(kept->Volume(), 400.0 * 300.0 * 1500.0);
        EXPECT_TRUE(kept->GetExtents().Max().IsEqualTo(host::Point3d(400, 300, 1500), kExact));
    }
    ResetKeptPillars();
}

TEST(KeptPillars, AMovedCopyLeavesTheKeptPrismWhereItWas)
{
    ResetKeptPillars();
    const auto first = PillarModel(kRectangle, 800, 0);
    ASSERT_TRUE(first.has_value());
    const auto moved = first->Transformed(host::Matrix3d::Translation({1000, 2000, 3000}));
    ASSERT_TRUE(moved.HasValue());
    EXPECT_TRUE(moved.value().GetExtents().Min().IsEqualTo(host::Point3d(1000, 2000, 3000), kExact));
    // If the copy shared its body with the kept prism, this one would start at (1000, 2000, 3000).
    const auto again = PillarModel(kRectangle, 800, 0);
    ASSERT_TRUE(again.has_value());
    EXPECT_TRUE(again->GetExtents().Min().IsEqualTo(host::Point3d(0, 0, 0), kExact));
    EXPECT_TRUE(again->GetExtents().Max().IsEqualTo(host::Point3d(400, 300, 800), kExact));
    ResetKeptPillars();
}

TEST(KeptPillars, TheOldestGoPastTheBoundAndTheResetForgetsAll)
{
    ResetKeptPillars();
    int lengths = 0;
    // Lengths 101, 102 and so on each add one until the store is full. With a bound of 3, for
    // example, the fourth prism pushes out the first, the count stays at 3 while lengths is 4, and
    // the loop ends.
    while (KeptPillarCount() == static_cast<std::size_t>(lengths)) {
        ++lengths;
        ASSERT_TRUE(PillarModel(kRectangle, 100.0 + lengths, 0).has_value());
        ASSERT_LT(lengths, 10000) << "nothing bounds the kept prisms";
    }
    const std::size_t bound = KeptPillarCount();
    EXPECT_EQ(bound, static_cast<std::size_t>(lengths - 1));
    // Just one prism has gone: 101, the first made, is out, while 102, now the oldest, is still
    // there.
    EXPECT_FALSE(FindKeptPillar(kRectangle, 101.0).has_value());
    EXPECT_TRUE(FindKeptPillar(kRectangle, 102.0).has_value());
    EXPECT_TRUE(FindKeptPillar(kRectangle, 100.0 + lengths).has_value());
    ResetKeptPillars();
    EXPECT_EQ(KeptPillarCount(), 0u);
    EXPECT_FALSE(FindKeptPillar(kRectangle, 102.0).has_value());
}

}  // namespace
}  // namespace kx3d
