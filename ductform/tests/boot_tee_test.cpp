// The boot tee LJD141: the straight part's groups, the checks of each view pair, the customer
// variant, the mirrored types, the end views' boot offset, point order and ticks, and the size
// limit in every type.
#include "ductform/gen/frame.h"
#include "ductform/tests/reference_geometry.h"
#include "ductform/gen/generators.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"
#include "ductform/tests/generator_check.h"
#include "ductform/tests/view_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

namespace {
namespace boot_tee_test {

namespace dt = ductform::test;
using Record = std::array<double, ductform::gen::kMaxRecordLength>;

enum Field { kW1 = 0, kH1 = 1, kW2 = 2, kH2 = 3, kZ2 = 4, kW4 = 7, kS4 = 9, kZ4 = 10, kL2 = 11,
             kL4 = 12 };

using dt::StateScope;

// W1, H1, W2, H2, Z2, W3, H3, W4, H4, S4, Z4, L2, L4
Record Boot()
{
    return Record{800, 500, 300, 250, 40, 0, 0, 400, 0, 20, 30, 300, 100};
}

bool HasGroup(const KXGroup* list, const std::wstring& name)
{
    for (const dt::NodeView& n : dt::Nodes(list)) {
        if (n.name.size() == name.size() + 1 && n.name.rfind(name, 0) == 0)
            return true;
    }
    return false;
}

std::int32_t Status(std::uint32_t type, Record r)
{
    KXGroup* out = reinterpret_cast<KXGroup*>(&r);
    const std::int32_t status = LJD141(type, r.data(), &out);
    if (status != 0) {
        EXPECT_EQ(out, nullptr);
    }
    KXFreeGroupAll(&out);
    return status;
}

TEST(BootTee, AStraightPartAsLongAsTheCollarHasNoSideLines)
{
    StateScope scope;
    for (std::uint32_t type = 1; type <= 4; ++type) {
        SCOPED_TRACE(type);
        Record r = Boot();
        r[kL4] = 25;
        dt::GeneratedList collarOnly(&LJD141, type, r.data());
        ASSERT_EQ(collarOnly.status, 0);
        EXPECT_FALSE(HasGroup(collarOnly.list, L"N5"));
        EXPECT_FALSE(HasGroup(collarOnly.list, L"N6"));
        r[kL4] = 26;  // short, but kept
        dt::GeneratedList longer(&LJD141, type, r.data());
        ASSERT_EQ(longer.status, 0);
        EXPECT_TRUE(HasGroup(longer.list, L"N5"));
        EXPECT_TRUE(HasGroup(longer.list, L"N6"));
    }
}

TEST(BootTee, ChecksOfEachViewPair)
{
    StateScope scope;
    struct Case {
        const char* what;
        std::vector<std::pair<int, double>> set;
        std::array<std::int32_t, 6> status;  // types 1-6
    };
    const Case cases[] = {
        {"valid", {}, {0, 0, 0, 0, 0, 0}},
        {"straight part past the boot", {{kL4, 290}}, {0, 0, -1, -1, 0, 0}},
        {"branch as high as the main duct", {{kH2, 500}, {kZ4, 0}}, {0, 0, 0, 0, 0, 0}},
        {"boot offset at its half width", {{kS4, -200}}, {0, 0, 0, 0, 0, 0}},
        {"boot offset past its half width", {{kS4, 200.5}}, {-1, -1, 0, 0, -1, -1}},
        {"boot touching the main duct's top", {{kZ4, 125}}, {0, 0, 0, 0, 0, 0}},
        {"boot past the main duct's top", {{kZ4, 126}}, {0, 0, -1, -1, -1, -1}},
        {"branch higher than the main duct", {{kH2, 501}, {kZ4, 0}}, {-1, -1, -1, -1, -1, -1}},
        {"L2 at 50 units", {{kL2, 50}, {kL4, 25}}, {-1, -1, -1, -1, 0, 0}},
        {"L4 below the collar", {{kL4, 24}}, {-1, -1, -1, -1, 0, 0}},
    };
    for (const Case& c : cases) {
        Record r = Boot();
        for (auto [field, value] : c.set)
            r[static_cast<std::size_t>(field)] = value;
        for (std::uint32_t type = 1; type <= 6; ++type)
            EXPECT_EQ(Status(type, r), c.status[type - 1]) << c.what << " type " << type;
    }
}

TEST(BootTee, SizesAboveTheLimitFailInEveryType)
{
    StateScope scope;
    for (int field : {kW1, kH1, kW2, kH2}) {
        for (std::uint32_t type = 1; type <= 6; ++type) {
            Record r = Boot();
            r[static_cast<std::size_t>(field)] = std::nextafter(100000.0, 1e300);
            EXPECT_EQ(Status(type, r), -1) << field << " type " << type;
        }
    }
}

TEST(BootTee, TheCustomerVariantChangesThePlansAndSectionsOnly)
{
    Record r = Boot();
    for (std::uint32_t type = 1; type <= 6; ++type) {
        SCOPED_TRACE(type);
        std::string standardNodes;
        std::string customerNodes;
        {
            StateScope scope(1, 0);
            dt::GeneratedList g(&LJD141, type, r.data());
            ASSERT_EQ(g.status, 0);
            for (const dt::NodeView& n : dt::Nodes(g.list))
                standardNodes += std::string(n.name.begin(), n.name.end()) + ";";
        }
        {
            StateScope scope(1, 1);
            dt::GeneratedList g(&LJD141, type, r.data());
            ASSERT_EQ(g.status, 0);
            for (const dt::NodeView& n : dt::Nodes(g.list))
                customerNodes += std::string(n.name.begin(), n.name.end()) + ";";
            if (type <= 2) {
                EXPECT_FALSE(HasGroup(g.list, L"N102"));
                EXPECT_FALSE(HasGroup(g.list, L"N3"));
                EXPECT_FALSE(HasGroup(g.list, L"N5"));
            }
        }
        // Types 5 and 6 do not read the flag (the builder's flange does, in both).
        if (type <= 4) {
            EXPECT_NE(standardNodes, customerNodes);
        }
    }
    // The sections still ask for a straight part as long as the collar first.
    StateScope scope(1, 1);
    r[kL4] = 24;
    EXPECT_EQ(Status(3, r), -1);
    EXPECT_EQ(Status(4, r), -1);
    EXPECT_EQ(Status(1, r), -1);
}

TEST(BootTee, MirroredTypesDifferInOneSignOnly)
{
    StateScope scope;
    Record r = Boot();
    for (auto [from, to, sx, sy] : {std::tuple{1u, 2u, 1.0, -1.0}, std::tuple{3u, 4u, -1.0, 1.0}}) {
        dt::GeneratedList a(&LJD141, from, r.data());
        dt::GeneratedList b(&LJD141, to, r.data());
        ASSERT_EQ(a.status, 0);
        ASSERT_EQ(b.status, 0);
        EXPECT_EQ(dt::CompareMapped(a.list, b.list, sx, sy), "");
    }
    // The boot offset keeps its sign in both plans: the boot's base runs over S4 -+ W4/2.
    dt::GeneratedList two(&LJD141, 2, r.data());
    const auto base = dt::LinePieces(two.list, L"N2", ductform::kMeanOutline);
    ASSERT_EQ(base.size(), 3u);
    EXPECT_NEAR(base[2][0], 20 - 200, 1e-9);
    EXPECT_NEAR(base[2][2], 20 + 200, 1e-9);
    EXPECT_NEAR(base[2][1], 400, 1e-9);
}

TEST(BootTee, EndViewsMirrorTheBootReverseThePointsAndTickOnlyFromTheDuctSide)
{
    StateScope scope;
    Record r = Boot();
    dt::GeneratedList five(&LJD141, 5, r.data());
    dt::GeneratedList six(&LJD141, 6, r.data());
    ASSERT_EQ(five.status, 0);
    ASSERT_EQ(six.status, 0);
    const auto p5 = dt::ConnectionPoints(five.list);
    const auto p6 = dt::ConnectionPoints(six.list);
    ASSERT_EQ(p5.size(), 3u);
    ASSERT_EQ(p6.size(), 3u);
    const std::array<std::array<double, 2>, 3> expected5{{{-37.5, 0}, {0, 40}, {37.5, 0}}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(p5[i][0], expected5[i][0], 1e-9);
        EXPECT_NEAR(p5[i][1], expected5[i][1], 1e-9);
        EXPECT_NEAR(p6[i][0], expected5[2 - i][0], 1e-9);
        EXPECT_NEAR(p6[i][1], expected5[2 - i][1], 1e-9);
    }
    // Type 6's boot rectangle, dashed, about x = -S4; its outline the same rectangle.
    const auto boot = dt::LinePieces(six.list, L"N2", ductform::kMeanOutline);
    ASSERT_EQ(boot.size(), 4u);
    EXPECT_NEAR(boot[0][0], -20 - 200, 1e-9);
    EXPECT_NEAR(boot[0][2], -20 + 200, 1e-9);
    EXPECT_NEAR(boot[0][1], 30 + 125, 1e-9);
    // The ticks at x = +-W2/8, one unit long, in type 6 only (kept so: type 5 draws none).
    const auto tick = dt::LinePieces(six.list, L"N6", ductform::kMeanOutline);
    ASSERT_EQ(tick.size(), 1u);
    EXPECT_NEAR(tick[0][0], 37.5, 1e-9);
    EXPECT_NEAR(tick[0][1], 0.5, 1e-9);
    EXPECT_NEAR(tick[0][3], -0.5, 1e-9);
    EXPECT_TRUE(HasGroup(six.list, L"N7"));
    EXPECT_FALSE(HasGroup(five.list, L"N6"));
    EXPECT_FALSE(HasGroup(five.list, L"N7"));
}

using Corners = std::vector<std::array<double, 2>>;

// The axis-parallel rectangle [x0, x1] x [y0, y1] as a ring.
dt::ViewRing Box(double x0, double x1, double y0, double y1)
{
    const Corners c{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    return dt::RingOfCorners(c);
}

// The closed outlines of the parts of a view, worked out from the record, and the region of
// the parts that stand in front of the hidden ones.
struct ViewParts {
    std::vector<dt::ViewRing> parts;
    std::vector<dt::ViewRing> front;
};

// Type 3 (4 negates x): the main duct's section, the boot, the taper and the straight part with
// its collar; nothing is drawn hidden. Types 5 and 6 (the boot offset negated): the branch end's
// flange and the taper's silhouette round the branch end and the boot; in front of the boot
// stand the flange (type 5, its margin whatever the flag) and the taper, and in type 6 the main
// duct's band as well.
ViewParts PartsOf(std::uint32_t type, const Record& r, double f, bool customer)
{
    namespace rg = ductform::test::reference;
    const double m = 25 * f;
    ViewParts v;
    if (type <= 4) {
        const double sx = type == 3 ? 1.0 : -1.0;
        const double wall = -r[kW1] / 2;
        const double boot = wall - (customer ? 0 : m);
        const double end = wall - r[kL2];
        const double straight = end + (customer ? 0 : r[kL4]);
        const double lo = r[kZ2] - r[kH2] / 2, hi = r[kZ2] + r[kH2] / 2;
        const double bootLo = r[kZ4] - r[kH2] / 2, bootHi = r[kZ4] + r[kH2] / 2;
        const Corners taper{
            {sx * boot, bootLo}, {sx * straight, lo}, {sx * straight, hi}, {sx * boot, bootHi}};
        v.parts = {
            Box(-r[kW1] / 2, r[kW1] / 2, -r[kH1] / 2, r[kH1] / 2),
            Box(std::min(sx * wall, sx * boot), std::max(sx * wall, sx * boot), bootLo, bootHi),
            dt::RingOfCorners(taper),
            Box(std::min(sx * end, sx * straight), std::max(sx * end, sx * straight), lo, hi)};
        return v;
    }
    const double s4 = type == 5 ? r[kS4] : -r[kS4];
    const double b = r[kW2] / 2, lo = r[kZ2] - r[kH2] / 2, hi = r[kZ2] + r[kH2] / 2;
    const double margin = customer ? 0 : m;
    std::vector<dt::ViewPoint> corners;
    for (const auto& [x, y] : {std::pair{-b, lo},
                               {b, lo},
                               {b, hi},
                               {-b, hi},
                               {s4 - r[kW4] / 2, r[kZ4] - r[kH2] / 2},
                               {s4 + r[kW4] / 2, r[kZ4] - r[kH2] / 2},
                               {s4 + r[kW4] / 2, r[kZ4] + r[kH2] / 2},
                               {s4 - r[kW4] / 2, r[kZ4] + r[kH2] / 2}})
        corners.push_back(dt::ViewPoint(x, y));
    dt::ViewRing hull;
    rg::ConvexHull(corners, hull);
    v.parts = {Box(-b - margin, b + margin, lo - margin, hi + margin), hull};
    if (type == 5) {
        v.front = {Box(-b - m, b + m, lo - m, hi + m), hull};
    } else {
        const double band = std::max(r[kW4] / 2 + std::fabs(r[kS4]), b + m);
        v.front = {Box(-band, band, -r[kH1] / 2, r[kH1] / 2), hull};
    }
    return v;
}

// The section and the end views keep the view rules of the three-part views: the mask closes,
// holds the drawing and is the union of the parts; every dashed piece lies under a part in
// front. On a grid of records, plain, with the customer flag and at the larger project unit.
TEST(BootTeeViews, EveryViewsMaskIsTheUnionOfItsPartsAndItsDashesLieUnderAPartInFront)
{
    struct Row {
        const char* what;
        std::vector<std::pair<int, double>> set;
    };
    const Row rows[] = {
        {"typical", {}},
        {"boot wider than the branch, offset to its half width",
         {{kW2, 400}, {kW4, 300}, {kS4, -150}, {kZ2, 0}}},
        {"boot narrower than the branch", {{kW4, 200}, {kS4, 40}, {kZ4, -30}}},
        {"branch far above the boot", {{kZ2, 400}, {kZ4, -100}, {kH2, 200}}},
        {"boot as high as the main duct", {{kH2, 500}, {kZ4, 0}, {kZ2, -60}}},
        {"straight part from the boot's end", {{kL4, 275}}},
    };
    int checked = 0;
    for (const dt::ViewVariant& variant : dt::kViewVariants) {
        StateScope scope(variant.project, variant.customer);
        const double f = variant.project == 2 ? 10 : 1;
        for (const Row& row : rows) {
            Record r = Boot();
            for (auto [field, value] : row.set)
                r[static_cast<std::size_t>(field)] = value;
            for (double& value : r)
                value *= f;
            for (std::uint32_t type = 3; type <= 6; ++type) {
                SCOPED_TRACE(std::string(variant.name) + ", " + row.what + ", type " +
                             std::to_string(type));
                dt::GeneratedList g(&LJD141, type, r.data());
                ASSERT_EQ(g.status, 0);
                dt::CheckOptions options;
                options.connectionsOnHiding = false;
                // The flange stands edge-on past the section; the ticks mark the main duct's
                // points, which lie on its axis away from the tee.
                options.mayStandOutside = type <= 4 ? std::vector<std::wstring>{L"N4"}
                                                    : std::vector<std::wstring>{L"N6", L"N7"};
                EXPECT_EQ(dt::CheckGeneratedList(g.list, options), "");
                const ViewParts parts = PartsOf(type, r, f, variant.customer != 0);
                const dt::ViewRegion all = dt::UnionOf(parts.parts);
                dt::ExpectMaskIsRegion(g.list, all);
                dt::ExpectDashesUnder(g.list, dt::UnionOf(parts.front),
                                      std::sqrt(dt::reference::Area(all)));
                ++checked;
            }
        }
    }
    EXPECT_EQ(checked, 3 * 6 * 4);
}

}  // namespace boot_tee_test
}  // namespace
