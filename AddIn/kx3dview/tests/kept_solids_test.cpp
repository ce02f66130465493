// Solids kept by kind and sizes: a repeated prism or square bend is the solid made anew (the
// same exact model text), other outlines, lengths, angles, signs of zero and tapers are not mixed
// up, refused outlines and tapered prisms are never kept, the oldest go past the bound, and a
// copy handed out moves without moving the kept one.
#include "AddIn/kx3dview/builders/element_builders.h"
#include "AddIn/kx3dview/builders/kept_solids.h"
#include "AddIn/kx3dview/builders/solid_steps.h"

#include "host/db/entity.h"
#include "host/geom/matrix.h"
#include "host/geom/tolerance.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kx3d {
namespace {

using Outline = std::vector<host::Point3d>;

// Extents within a micrometre.
const host::Tolerance kExact{1e-6, 1e-6};

const Outline kRectangle{{0, 0, 0}, {400, 0, 0}, {400, 300, 0}, {0, 300, 0}};
// Equal to kRectangle under ==, as -0.0 == 0.0; only the sign bit sets it apart.
const Outline kNegativeZeroRectangle{{-0.0, 0, 0}, {400, 0, 0}, {400, 300, 0}, {-0.0, 300, 0}};
// Only z differs from kRectangle, and z does not enter the sizes a prism is kept by.
const Outline kRaisedRectangle{{0, 0, 9}, {400, 0, 9}, {400, 300, 9}, {0, 300, 9}};
const Outline kLine{{0, 0, 0}, {100, 0, 0}, {200, 0, 0}};

// The exact model text of what a step made; empty when it made nothing.
using SolidStep = std::function<std::string()>;

// A refused outline gives the empty string, so that prisms and bends can share one table and be
// compared as text.
std::string PillarText(const Outline& bottom, double length, double taper)
{
    const auto prism = PillarModel(bottom, length, taper);
    return prism ? prism->ToText() : std::string();
}

std::string BendText(double width, double height, double radius, double angle)
{
    // The model is read through the entity, so its text is taken while bend is still alive.
    const ElementEntity bend = makeCurveSquarePillar(width, height, radius, angle);
    const host::SolidModel* model = ModelOf(bend.get());
    return model != nullptr ? model->ToText() : std::string();
}

struct KeptSolidCase {
    const char* says;
    // Functions rather than finished texts, so that each solid is made while the test runs and can
    // be made again after a reset.
    std::vector<SolidStep> steps;
    std::size_t kept;
    // Tells a tapered prism, made but not kept, from a refused outline, which also keeps nothing.
    bool made;  // whether every step makes a solid
};

const KeptSolidCase kKeptSolidCases[] = {
    {"one prism made twice is kept once",
     {[] { return PillarText(kRectangle, 1000, 0); }, [] { return PillarText(kRectangle, 1000, 0); }},
     1, true},
    {"another length is another prism",
     {[] { return PillarText(kRectangle, 1000, 0); }, [] { return PillarText(kRectangle, 1200, 0); }},
     2, true},
    {"a corner at -0 is kept apart from one at 0",
     {[] { return PillarText(kRectangle, 1000, 0); },
      [] { return PillarText(kNegativeZeroRectangle, 1000, 0); }},
     2, true},
    {"the outline's z is no part of the prism",
     {[] { return PillarText(kRectangle, 1000, 0); },
      [] { return PillarText(kRaisedRectangle, 1000, 0); }},
     1, true},
    {"a tapered prism is never kept",
     {[] { return PillarText(kRectangle, 1000, 0.1); },
      [] { return PillarText(kRectangle, 1000, 0.1); }},
     0, true},
    {"a refused outline keeps nothing",
     {[] { return PillarText(kLine, 1000, 0); }, [] { return PillarText(kLine, 1000, 0); }}, 0,
     false},
    {"one bend made twice is kept once",
     {[] { return BendText(400, 300, 200, 90); }, [] { return BendText(400, 300, 200, 90); }}, 1,
     true},
    {"a bend of another angle is another bend",
     {[] { return BendText(400, 300, 200, 90); }, [] { return BendText(400, 300, 200, 45); }}, 2,
     true},
    {"a refused bend keeps nothing",
     {[] { return BendText(400, 300, 200, 0); }, [] { return BendText(400, 300, 200, 0); }}, 0,
     false},
};

TEST(KeptSolids, RepeatedSolidsAreKeptOnceAndAreTheSolidMadeAnew)
{
    for (const KeptSolidCase& c : kKeptSolidCases) {
        SCOPED_TRACE(c.says);
        ResetKeptSolids();
        // Holds the texts made while the store fills; in a repeated case the second one can come
        // from the store.
        std::vector<std::string> kept;
        for (const SolidStep& step : c.steps)
            kept.push_back(step());
        // Has to be read before the loop below, which resets the store.
        EXPECT_EQ(KeptSolidCount(), c.kept);
        // Made again with nothing kept: the same exact models.
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            // Emptied before each step, not just once, or the second step of a repeated case could
            // be answered from the store instead of being made anew.
            ResetKeptSolids();
            const std::string fresh = c.steps[i]();
            EXPECT_EQ(kept[i], fresh) << "step " << i;
            EXPECT_EQ(!fresh.empty(), c.made) << "step " << i;
        }
    }
    ResetKeptSolids();
}

TEST(KeptSolids, AMovedCopyLeavesTheKeptPrismWhereItWas)
{
    ResetKeptSolids();
    const auto first = PillarModel(kRectangle, 800, 0);
    ASSERT_TRUE(first.has_value());
    const auto moved = first->Transformed(host::Matrix3d::Translation({1000, 2000, 3000}));
    ASSERT_TRUE(moved.HasValue());
    EXPECT_TRUE(moved.value().GetExtents().Min().IsEqualTo({1000, 2000, 3000}, kExact));
    const auto again = PillarModel(kRectangle, 800, 0);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(KeptSolidCount(), 1u);
    EXPECT_DOUBLE_EQ(again->Volume(), 400.0 * 300.0 * 800.0);
    // The corners would be (1000, 2000, 3000) and (1400, 2300, 3800) had the move reached the kept
    // prism.
    EXPECT_TRUE(again->GetExtents().Min().IsEqualTo({0, 0, 0}, kExact));
    EXPECT_TRUE(again->GetExtents().Max().IsEqualTo({400, 300, 800}, kExact));
    ResetKeptSolids();
}

TEST(KeptSolids, TheOldestGoPastTheBoundAndTheResetForgetsAll)
{
    ResetKeptSolids();
    // Builds the sizes a pillar is kept under: x and y of each corner in order, then the length,
    // with z left out. For 102 that is 0, 0, 400, 0, 400, 300, 0, 300, 102. It must follow the
    // order used by PillarModel, or the searches below find nothing.
    const auto sizesOf = [](double length) {
        std::vector<double> sizes;
        for (const host::Point3d& p : kRectangle)
            sizes.insert(sizes.end(), {p.x, p.y});
        sizes.push_back(length);
        return sizes;
    };
    int lengths = 0;
    // Each new length adds one up to the bound; the first prism that leaves the count unchanged
    // ends the loop, so lengths is then the bound plus one.
    while (KeptSolidCount() == static_cast<std::size_t>(lengths)) {
        ++lengths;
        ASSERT_TRUE(PillarModel(kRectangle, 100.0 + lengths, 0).has_value());
        ASSERT_LT(lengths, 10000) << "nothing bounds the kept solids";
    }
    EXPECT_EQ(KeptSolidCount(), static_cast<std::size_t>(lengths - 1));
    // 101 was made first and has gone; 102 is now the oldest, and the last length made is there.
    EXPECT_FALSE(FindKeptSolid(KeptSolidKind::Pillar, sizesOf(101.0)).has_value());
    EXPECT_TRUE(FindKeptSolid(KeptSolidKind::Pillar, sizesOf(102.0)).has_value());
    EXPECT_TRUE(FindKeptSolid(KeptSolidKind::Pillar, sizesOf(100.0 + lengths)).has_value());
    // The kind is part of the key: the same nine numbers that find a pillar find no bend.
    EXPECT_FALSE(FindKeptSolid(KeptSolidKind::SquareBend, sizesOf(102.0)).has_value())
        << "a prism's sizes found a bend";
    ResetKeptSolids();
    EXPECT_EQ(KeptSolidCount(), 0u);
    EXPECT_FALSE(FindKeptSolid(KeptSolidKind::Pillar, sizesOf(102.0)).has_value());
}

}  // namespace
}  // namespace kx3d
