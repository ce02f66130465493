// The rectangular elbows with a free bend angle, LJD121/LJD121K, LJD127/LJD127K and LJD126: the
// plan's cases and their worked examples, the views' placements and builder choices, the written
// back radii, the refusals, the mask of every view against the union of its two parts, and the
// list rules on a grid of records under each library state.
#include "ductform/gen/elbow/detail/two_part_view.h"
#include "ductform/tests/reference_geometry.h"
#include "ductform/gen/frame.h"
#include "ductform/gen/generators.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"
#include "ductform/tests/generator_check.h"
#include "ductform/tests/view_check.h"

#include <gtest/gtest.h>


#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace {

namespace dt = ductform::test;
namespace rg = ductform::test::reference;
using Rec = std::array<double, 15>;
using GPoint = rg::Point;
using GRing = rg::Ring;
using GPolygon = rg::Polygon;
using GMulti = rg::Region;

struct StateScope {
    StateScope(int project, int customer)
    {
        KXSetProject(project);
        SetRVMFlag(customer);
    }
    ~StateScope() { ductform::ResetLibraryState(); }
};

// LJD121's record: W1, H1, W2, H2, L1, L2, R2, A2, Z2, or2, F1, F2.
Rec Bend(double a2, double r2, double or2, double l1 = 100, double l2 = 100, double f = 30)
{
    return {400, 300, 250, 200, l1, l2, r2, a2, 0, or2, f, f};
}

// The centres and radii of the arcs with the meaning, in list order.
std::vector<std::array<double, 3>> ElbowArcsWith(const KXGroup* list, std::int32_t meaning)
{
    std::vector<std::array<double, 3>> arcs;
    for (const dt::NodeView& n : dt::NodesWithMeaning(list, meaning)) {
        if (n.kind == ductform::kKindArc)
            arcs.push_back({n.v[0], n.v[1], n.v[3]});
    }
    return arcs;
}

bool HasArcAbout(const KXGroup* list, std::int32_t meaning, double x, double y, double r)
{
    for (const auto& a : ElbowArcsWith(list, meaning)) {
        if (std::fabs(a[0] - x) < 1e-3 && std::fabs(a[1] - y) < 1e-3 && std::fabs(a[2] - r) < 1e-3)
            return true;
    }
    return false;
}

bool HasNode(const KXGroup* list, const wchar_t* name)
{
    return dt::FindNamed(dt::Nodes(list), name) != nullptr;
}

void ExpectPoints(const KXGroup* list, std::array<double, 4> expected, double tolerance = 1e-3)
{
    const auto points = dt::ConnectionPoints(list);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_NEAR(points[0][0], expected[0], tolerance);
    EXPECT_NEAR(points[0][1], expected[1], tolerance);
    EXPECT_NEAR(points[1][0], expected[2], tolerance);
    EXPECT_NEAR(points[1][1], expected[3], tolerance);
}

// ---- LJD121 and LJD121K, plan ----

// The worked examples of the plan: case 1 at 90 degrees and case 5 at 60, W1 400, W2 250, L1 =
// L2 = 100, R2 300, or2 450, F 30.
TEST(FreeAngleElbow, BendPlanWorkedExamples)
{
    struct Case {
        double a2;
        std::array<double, 2> tc, hc;
        std::array<double, 4> points;
    };
    const Case cases[] = {
        {90, {-425, -500}, {-325, -250}, {-525, 0, 0, -600}},
        {60, {-202.073, -500}, {-230.940, -250}, {-330.940, 0, 215.988, -374.103}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a2);
        const Rec r = Bend(c.a2, 300, 450);
        dt::GeneratedList g(&LJD121, 1, r.data());
        ASSERT_EQ(g.status, 0);
        EXPECT_TRUE(HasArcAbout(g.list, ductform::kMeanHiding, c.tc[0], c.tc[1], 300));
        EXPECT_TRUE(HasArcAbout(g.list, ductform::kMeanHiding, c.hc[0], c.hc[1], 450));
        ExpectPoints(g.list, c.points);
        dt::CheckOptions options;
        options.mayStandOutside = {L"n1", L"n2"};
        EXPECT_EQ(dt::CheckGeneratedList(g.list, options), "");
    }
    // Case 1's end lines: E1 x = -525, K1 x = -495, E2 y = -600, K2 y = -570.
    const Rec r = Bend(90, 300, 450);
    dt::GeneratedList g(&LJD121, 1, r.data());
    dt::ExpectLinePieces(g.list, L"n1", ductform::kMeanOutline,
                         {{-525, 200, -525, 230}, {-525, -200, -525, -230}});
    dt::ExpectLinePieces(g.list, L"n2", ductform::kMeanOutline,
                         {{125, -600, 155, -600}, {-125, -600, -155, -600}});
    dt::ExpectLinePieces(g.list, L"n3", ductform::kMeanOutline,
                         {{-495, 200, -495, -200}, {-125, -570, 125, -570}});
}

TEST(FreeAngleElbow, BendPlanCasesChecksAndVariants)
{
    // Exactly 90 degrees is case 1 with its body "n4"; 89.999 is case 5, whose body is "n3".
    dt::GeneratedList right(&LJD121, 1, Bend(90, 300, 450).data());
    dt::GeneratedList near(&LJD121, 1, Bend(89.999, 300, 450).data());
    ASSERT_EQ(right.status, 0);
    ASSERT_EQ(near.status, 0);
    EXPECT_TRUE(HasNode(right.list, L"n4A"));
    EXPECT_FALSE(HasNode(near.list, L"n4A"));

    // No radius: the mitred elbow, six straight sides, measured from the inner corner.
    dt::GeneratedList mitred(&LJD121, 1, Bend(90, 0, 0).data());
    ASSERT_EQ(mitred.status, 0);
    EXPECT_TRUE(ElbowArcsWith(mitred.list, ductform::kMeanOutline).empty());
    EXPECT_EQ(dt::NodesWithMeaning(mitred.list, ductform::kMeanHiding).size(), 6u);
    ExpectPoints(mitred.list, {-225, 0, 0, -300});

    // A flange as deep as the straight part passes; deeper is refused.
    struct Limit {
        double f1;
        std::int32_t status;
    };
    for (const Limit& c : {Limit{100, 0}, Limit{100.001, -1}}) {
        Rec r = Bend(90, 300, 450);
        r[10] = c.f1;
        dt::GeneratedList g(&LJD121, 1, r.data());
        EXPECT_EQ(g.status, c.status) << c.f1;
        EXPECT_EQ(g.list == nullptr, c.status != 0) << c.f1;
    }
    // Negative radii and angles outside (0, 90] are refused.
    for (const Rec& r : {Bend(90, -1, 450), Bend(90, 300, -1), Bend(0, 300, 450),
                         Bend(90.001, 300, 450)}) {
        dt::GeneratedList g(&LJD121, 1, r.data());
        EXPECT_EQ(g.status, -1);
        EXPECT_EQ(g.list, nullptr);
    }

    // LJD121K: the throat only places the end lines; its corner is sharp at (-125, -200).
    dt::GeneratedList sharp(&LJD121K, 1, Bend(90, 300, 450).data());
    ASSERT_EQ(sharp.status, 0);
    const auto arcs = ElbowArcsWith(sharp.list, ductform::kMeanHiding);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_NEAR(arcs[0][2], 450, 1e-9);
    const auto mask = dt::NodesWithMeaning(sharp.list, ductform::kMeanHiding);
    ASSERT_EQ(mask.size(), 7u);  // WA1, HC, WA2, E2, WB2, WB1, E1
    EXPECT_NEAR(mask[4].v[3], -125, 1e-9);
    EXPECT_NEAR(mask[4].v[4], -200, 1e-9);
    EXPECT_NEAR(mask[5].v[0], -125, 1e-9);
    EXPECT_NEAR(mask[5].v[1], -200, 1e-9);
    ExpectPoints(sharp.list, {-525, 0, 0, -600});

    // Type 2 is type 1 mirrored in arm 1's axis.
    for (auto generator : {&LJD121, &LJD121K}) {
        for (double a2 : {90.0, 60.0}) {
            dt::GeneratedList one(generator, 1, Bend(a2, 300, 450).data());
            dt::GeneratedList two(generator, 2, Bend(a2, 300, 450).data());
            EXPECT_EQ(dt::CompareMapped(one.list, two.list, 1, -1), "");
        }
    }
}

TEST(FreeAngleElbow, BendPlanUnderTheCustomerFlag)
{
    StateScope scope(1, 1);
    // LJD121 drops the straight lengths and flanges: the ends lie on the reference lines.
    dt::GeneratedList plain(&LJD121, 1, Bend(90, 300, 450).data());
    ASSERT_EQ(plain.status, 0);
    ExpectPoints(plain.list, {-425, 0, 0, -500});
    EXPECT_TRUE(HasArcAbout(plain.list, ductform::kMeanHiding, -425, -500, 300));
    // LJD121K keeps the lengths but drops the throat: case 4, both reference lines through HC.
    dt::GeneratedList sharp(&LJD121K, 1, Bend(90, 300, 450).data());
    ASSERT_EQ(sharp.status, 0);
    ExpectPoints(sharp.list, {-425, 0, 0, -350});
    for (const dt::NodeView& n : dt::NodesWithMeaning(sharp.list, ductform::kMeanOutline)) {
        if (n.name == L"n1A") {
            EXPECT_NEAR(std::hypot(n.v[3] - n.v[0], n.v[4] - n.v[1]), 0.0, 1e-9);
        }
    }
}

TEST(FreeAngleElbow, BendPlanAtARightAngleHasTheAreaOfRectanglesAndAQuarterAnnulus)
{
    // Equal widths with or2 = W + R2: both arcs about one centre.
    const Rec r{300, 200, 300, 200, 100, 150, 200, 90, 0, 500, 30, 30};
    dt::GeneratedList g(&LJD121, 1, r.data());
    ASSERT_EQ(g.status, 0);
    double tolerance = 0.0;
    const double exact = dt::ExactHidingArea(g.list, 100, &tolerance);
    const double expected = 100 * 300 + 150 * 300 + std::numbers::pi / 4 * (500 * 500 - 200 * 200);
    EXPECT_NEAR(exact, expected, 1e-6 * expected);
    EXPECT_NEAR(dt::FlattenedHidingArea(g.list, 100), expected, tolerance + 1e-6 * expected);
}

// ---- LJD121 and LJD121K, views ----

TEST(FreeAngleElbow, BendViewsPlaceTheirPartsAsTheExamplesSay)
{
    struct Case {
        std::uint32_t type;
        double a2;
        std::array<double, 4> points;
    };
    const Case cases[] = {
        {3, 90, {0, 0, -620, 40}},
        {3, 60, {0, 0, -391.423, 40}},
        {5, 60, {-302.073, 0, 225.988, 40}},
        {6, 60, {302.073, 0, -225.988, 40}},
    };
    for (auto generator : {&LJD121, &LJD121K}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.a2));
            const Rec r{400, 300, 250, 200, 100, 120, 300, c.a2, 40, 450, 30, 30};
            dt::GeneratedList g(generator, c.type, r.data());
            ASSERT_EQ(g.status, 0);
            ExpectPoints(g.list, c.points);
        }
    }
    // A short arm 1 at a small angle with a wide arm 1: K <= 0, refused by types 5 and 6 only.
    const Rec shortArm{1000, 300, 100, 200, 10, 0, 0, 10, 0, 450, 30, 30};
    for (std::uint32_t type = 3; type <= 6; ++type) {
        dt::GeneratedList g(&LJD121, type, shortArm.data());
        EXPECT_EQ(g.status, type >= 5 ? -1 : 0) << type;
    }
    // No inner radius: derived from or2 400 less a width, by type.
    struct Derived {
        std::uint32_t type;
        double w2;
        double firstX, secondX;
    };
    const Derived derived[] = {
        {3, 250, 0, -(150 + 100 + 120)},   // or2 >= W1: R2 = 400 - 300
        {5, 300, -(150 + 100 + 100), 0},   // or2 >= W2: R2 = 400 - 300
        {5, 500, -(250 + 0 + 100), 0},     // or2 < W2: R2 stays 0
    };
    for (const Derived& d : derived) {
        const Rec r{300, 300, d.w2, 200, 100, 120, 0, 90, 0, 400, 30, 30};
        dt::GeneratedList g(&LJD121, d.type, r.data());
        ASSERT_EQ(g.status, 0);
        const auto points = dt::ConnectionPoints(g.list);
        ASSERT_EQ(points.size(), 2u);
        EXPECT_NEAR(points[0][0], d.firstX, 1e-9) << d.type << " " << d.w2;
        EXPECT_NEAR(points[1][0], d.secondX, 1e-9) << d.type << " " << d.w2;
    }
}

TEST(FreeAngleElbow, SharpBendViewsTakeTheMitredBuildersOnlyWithAHeel)
{
    for (std::uint32_t type = 3; type <= 6; ++type) {
        for (double a2 : {90.0, 60.0}) {
            SCOPED_TRACE(std::to_string(type) + " " + std::to_string(a2));
            const Rec heel{400, 300, 250, 200, 100, 120, 300, a2, 40, 450, 30, 30};
            dt::GeneratedList rounded(&LJD121, type, heel.data());
            dt::GeneratedList sharp(&LJD121K, type, heel.data());
            ASSERT_EQ(rounded.status, 0);
            ASSERT_EQ(sharp.status, 0);
            EXPECT_FALSE(ElbowArcsWith(rounded.list, ductform::kMeanOutline).empty());
            EXPECT_TRUE(ElbowArcsWith(sharp.list, ductform::kMeanOutline).empty());
            const Rec square{400, 300, 250, 200, 100, 120, 300, a2, 40, 0, 30, 30};
            dt::GeneratedList a(&LJD121, type, square.data());
            dt::GeneratedList b(&LJD121K, type, square.data());
            ASSERT_EQ(a.status, 0);
            EXPECT_EQ(dt::CompareMapped(a.list, b.list, 1, 1), "");
        }
    }
    // A negative heel at 90 degrees has no body in types 3 and 4.
    const Rec negative{400, 300, 250, 200, 100, 120, 300, 90, 40, -5, 30, 30};
    for (std::uint32_t type : {3u, 4u}) {
        dt::GeneratedList g(&LJD121, type, negative.data());
        EXPECT_EQ(g.status, -1);
        EXPECT_EQ(g.list, nullptr);
    }
}

// ---- LJD127 and LJD127K ----

// W1, H1, W2, H2, L1, L2, R2, A2, Z2, or2, F1, F2, piece count.
Rec Jointed(double r2, double or2, double pieces, double a2 = 90, double w1 = 400, double w2 = 250)
{
    return {w1, 300, w2, 200, 100, 120, r2, a2, 40, or2, 30, 30, pieces};
}

TEST(FreeAngleElbow, JointedNamesDrawAlikeForAnyRecord)
{
    std::mt19937 random(12721);
    std::uniform_real_distribution<double> size(-50, 900);
    std::uniform_int_distribution<int> pick(0, 5);
    const double angles[] = {90, 60, 45, 89.999, 0, 120};
    const double heels[] = {-99999, 0, 300, -10, 700, 25};
    int drawn = 0;
    for (int i = 0; i < 300; ++i) {
        Rec r{};
        for (int k = 0; k < 12; ++k)
            r[k] = std::round(size(random));
        r[7] = angles[pick(random)];
        r[9] = heels[pick(random)];
        r[12] = 1.0 + pick(random) / 2.0;
        const std::uint32_t type = 1 + static_cast<std::uint32_t>(pick(random));
        Rec a = r, b = r;
        dt::GeneratedList one(&LJD127, type, a.data());
        dt::GeneratedList two(&LJD127K, type, b.data());
        ASSERT_EQ(one.status, two.status) << i;
        EXPECT_EQ(dt::CompareMapped(one.list, two.list, 1, 1), "") << i;
        EXPECT_EQ(dt::ConnectionPoints(one.list), dt::ConnectionPoints(two.list)) << i;
        EXPECT_TRUE(a[9] == b[9] || (std::isnan(a[9]) && std::isnan(b[9]))) << i;
        drawn += one.status == 0;
    }
    EXPECT_GT(drawn, 30);
}

TEST(FreeAngleElbow, JointedPlanRadiiAndJoints)
{
    // The computed heel: r + the smaller width at 90 degrees, 300 - 25 + 250 = 525, written back
    // also when the call is then refused (one piece).
    for (double pieces : {2.0, 1.0}) {
        Rec r = Jointed(300, -99999, pieces);
        dt::GeneratedList g(&LJD127, 1, r.data());
        EXPECT_EQ(g.status, pieces == 2.0 ? 0 : -1);
        EXPECT_NEAR(r[9], 525, 1e-9);
    }
    // R2 25 at 90 degrees: no throat; the heel is the only arc.
    dt::GeneratedList noThroat(&LJD127, 1, Jointed(25, 450, 2).data());
    ASSERT_EQ(noThroat.status, 0);
    EXPECT_EQ(ElbowArcsWith(noThroat.list, ductform::kMeanHiding).size(), 1u);
    EXPECT_FALSE(HasNode(noThroat.list, L"N5A"));

    // The joints' centre lines: 45 degrees for two pieces, 30 and 60 for three, the second
    // named "N6".
    auto angleOf = [](const dt::NodeView& n) {
        return std::atan2(n.v[4] - n.v[1], n.v[3] - n.v[0]) * 180.0 / std::numbers::pi;
    };
    dt::GeneratedList two(&LJD127, 1, Jointed(300, 450, 2).data());
    ASSERT_EQ(two.status, 0);
    const std::vector<dt::NodeView> twoNodes = dt::Nodes(two.list);
    const dt::NodeView* n5 = dt::FindNamed(twoNodes, L"N5A");
    ASSERT_NE(n5, nullptr);
    EXPECT_NEAR(angleOf(*n5), 45, 1e-9);
    dt::GeneratedList three(&LJD127, 1, Jointed(300, 450, 3).data());
    ASSERT_EQ(three.status, 0);
    std::vector<double> centreAngles;
    for (const dt::NodeView& n : dt::NodesWithMeaning(three.list, ductform::kMeanOutline)) {
        if ((n.name == L"N5A" || n.name == L"N6A") && n.widthClass == 0)
            centreAngles.push_back(angleOf(n));
    }
    ASSERT_EQ(centreAngles.size(), 2u);
    EXPECT_NEAR(centreAngles[0], 30, 1e-9);
    EXPECT_NEAR(centreAngles[1], 60, 1e-9);
    // Other piece counts have no joint rule.
    for (double pieces : {1.0, 4.0, 2.5}) {
        dt::GeneratedList g(&LJD127, 1, Jointed(300, 450, pieces).data());
        EXPECT_EQ(g.status, -1) << pieces;
        EXPECT_EQ(g.list, nullptr);
    }
    // The plan takes exactly 90 degrees.
    dt::GeneratedList off(&LJD127, 1, Jointed(300, 450, 2, 89.999).data());
    EXPECT_EQ(off.status, -1);
}

TEST(FreeAngleElbow, JointedViewsThroatFromTheHeelBuildersAndRefusals)
{
    // No throat (R2 25 at 90): r from or2 300 less W1 250 in type 3, less W2 200 in type 4.
    const Rec r = Jointed(25, 300, 2, 90, 250, 200);
    dt::GeneratedList three(&LJD127, 3, r.data());
    dt::GeneratedList four(&LJD127, 4, r.data());
    ASSERT_EQ(three.status, 0);
    ASSERT_EQ(four.status, 0);
    ExpectPoints(three.list, {0, 0, -(125 + 50 + 120), 40}, 1e-9);
    ExpectPoints(four.list, {0, 0, 125 + 100 + 120, 40}, 1e-9);
    // A square heel takes the square builders (types 3, 4) and the kinked ones (5, 6): no arcs.
    for (std::uint32_t type = 3; type <= 6; ++type) {
        dt::GeneratedList square(&LJD127, type, Jointed(300, 0, 2).data());
        dt::GeneratedList round(&LJD127, type, Jointed(300, 450, 2).data());
        ASSERT_EQ(square.status, 0) << type;
        ASSERT_EQ(round.status, 0) << type;
        EXPECT_TRUE(ElbowArcsWith(square.list, ductform::kMeanOutline).empty()) << type;
        EXPECT_FALSE(ElbowArcsWith(round.list, ductform::kMeanOutline).empty()) << type;
    }
    // K + L1 <= 0: a small angle and a wide arm 1.
    Rec tight = Jointed(0, 450, 2, 10, 2000, 100);
    tight[5] = 0;
    for (std::uint32_t type : {5u, 6u}) {
        dt::GeneratedList g(&LJD127, type, tight.data());
        EXPECT_EQ(g.status, -1);
        EXPECT_EQ(g.list, nullptr);
    }
    // An angle of 0 in the views along arm 2 is refused before the throat radius is worked out:
    // nothing is written back.
    for (double a2 : {0.0, -30.0, 95.0}) {
        Rec zero = Jointed(300, -99999, 2, a2);
        zero[5] = 0;
        dt::GeneratedList g(&LJD127, 5, zero.data());
        EXPECT_EQ(g.status, -1) << a2;
        EXPECT_EQ(zero[9], -99999) << a2;
    }
    // A negative heel other than the marker has no body in types 3 and 4.
    for (std::uint32_t type : {3u, 4u}) {
        dt::GeneratedList g(&LJD127, type, Jointed(300, -10, 2).data());
        EXPECT_EQ(g.status, -1);
    }
}

// ---- LJD126 ----

// W1, H1, W2, H2, ol1, ol2, Z2, L1, L2, R2, F1, F2.
Rec Diagonal(double w1, double w2, double ol1, double ol2, double l1, double l2, double r2)
{
    return {w1, 300, w2, 250, ol1, ol2, 40, l1, l2, r2, 30, 30};
}

TEST(FreeAngleElbow, DiagonalDefaultRadiusGroupsAndRefusals)
{
    struct Radius {
        double w1, w2, ol2, written;
        int project;
    };
    const Radius radii[] = {
        {400, 300, 50, 450, 1},   // A = 200 - 50, + W2
        {600, 600, 50, 850, 1},   // A = 300 - 50: no floor
        {300, 300, 50, 450, 2},   // the floor of 200 is not scaled
    };
    for (const Radius& c : radii) {
        StateScope scope(c.project, 0);
        Rec r = Diagonal(c.w1, c.w2, 100, c.ol2, 2000, 2000, -99999);
        dt::GeneratedList g(&LJD126, 1, r.data());
        EXPECT_NEAR(r[9], c.written, 1e-9) << c.w1;
        // Written back also when the type then refuses (W1 = L2 in type 3).
        Rec refused = Diagonal(c.w1, c.w2, 100, c.ol2, 2000, c.w1, -99999);
        dt::GeneratedList none(&LJD126, 3, refused.data());
        EXPECT_EQ(none.status, -1);
        EXPECT_NEAR(refused[9], c.written, 1e-9);
    }
    // No radius: no arc "N5"; the arc starting at the straight parts: no sides "N4".
    dt::GeneratedList square(&LJD126, 1, Diagonal(400, 300, 100, 100, 700, 800, 0).data());
    ASSERT_EQ(square.status, 0);
    EXPECT_FALSE(HasNode(square.list, L"N5A"));
    EXPECT_TRUE(HasNode(square.list, L"N4A"));
    dt::GeneratedList flush(&LJD126, 1, Diagonal(400, 300, 100, 200, 700, 800, 600).data());
    ASSERT_EQ(flush.status, 0);
    EXPECT_TRUE(HasNode(flush.list, L"N5A"));
    EXPECT_FALSE(HasNode(flush.list, L"N4A"));
    for (const dt::NodeView& n : dt::NodesWithMeaning(flush.list, ductform::kMeanHiding))
        EXPECT_NE(n.name.substr(0, 2), L"N4");
    // ol1 + W2 = L1 passes, any more is refused.
    for (const auto& [l1, status] : {std::pair{400.0, 0}, std::pair{399.999, -1}}) {
        dt::GeneratedList g(&LJD126, 1, Diagonal(400, 300, 100, 100, l1, 800, 0).data());
        EXPECT_EQ(g.status, status) << l1;
    }
    // W1 = L2 is refused in types 3 and 4, W2 = L1 in 5 and 6.
    for (std::uint32_t type = 3; type <= 6; ++type) {
        const Rec r = type <= 4 ? Diagonal(400, 300, 100, 100, 700, 400, 100)
                                : Diagonal(400, 300, 100, 100, 300, 800, 100);
        dt::GeneratedList g(&LJD126, type, r.data());
        EXPECT_EQ(g.status, -1) << type;
    }
    // Type 2 puts arm 2's point at (0, L2 - W1/2).
    dt::GeneratedList two(&LJD126, 2, Diagonal(400, 300, 100, 100, 700, 800, 200).data());
    ASSERT_EQ(two.status, 0);
    ExpectPoints(two.list, {150 - 700, 0, 0, 800 - 200}, 1e-9);
}

// ---- every view: the mask is the union of the two parts ----

struct Code {
    const char* name;
    KXFittingGenerator generator;
    std::vector<Rec> records;
};

const std::vector<Code>& Codes()
{
    static const std::vector<Code> codes{
        {"LJD121", &LJD121,
         {Bend(90, 300, 450), Bend(60, 300, 450), Bend(90, 0, 0), Bend(45, 0, 0),
          Bend(60, 200, 0)}},
        {"LJD121K", &LJD121K, {Bend(90, 300, 450), Bend(60, 300, 450), Bend(60, 0, 500)}},
        {"LJD127", &LJD127,
         {Jointed(300, 450, 2), Jointed(300, -99999, 3), Jointed(600, 900, 2, 60),
          Jointed(300, 0, 2)}},
        {"LJD127K", &LJD127K, {Jointed(300, 450, 2), Jointed(600, 0, 2, 60)}},
        {"LJD126", &LJD126,
         {Diagonal(400, 300, 100, 100, 700, 800, 200), Diagonal(400, 300, 100, 100, 700, 800, 0),
          Diagonal(300, 400, 50, 50, 600, 500, 100)}},
    };
    return codes;
}

TEST(FreeAngleElbow, EveryViewsMaskIsTheUnionOfItsTwoParts)
{
    using ductform::gen::elbow::TwoPartView;
    int checked = 0;
    for (const Code& code : Codes()) {
        for (const Rec& record : code.records) {
            for (std::uint32_t type = 3; type <= 6; ++type) {
                SCOPED_TRACE(std::string(code.name) + " type " + std::to_string(type) + " A2 " +
                             std::to_string(record[7]));
                Rec r = record;
                TwoPartView view;
                if (!ductform::gen::elbow::PlanElbowView(code.name, type, r.data(), view))
                    continue;
                Rec again = record;
                dt::GeneratedList g(code.generator, type, again.data());
                ASSERT_EQ(g.status, 0);
                KXGroup *endLines = nullptr, *endOutline = nullptr;
                KXGroup *bodyLines = nullptr, *bodyOutline = nullptr;
                ASSERT_TRUE(ductform::gen::elbow::BuildPlacedPart(view.end, &endLines, &endOutline));
                ASSERT_TRUE(
                    ductform::gen::elbow::BuildPlacedPart(view.body, &bodyLines, &bodyOutline));
                const GRing end = dt::RingOfOutline(endOutline);
                const GRing body = dt::RingOfOutline(bodyOutline);
                const bool bodyInFront = view.front == ductform::gen::elbow::Front::Body;
                const std::size_t frontCount =
                    dt::Nodes(bodyInFront ? bodyLines : endLines).size();
                // The builders dash some of their own lines (edges hidden behind the arm).
                std::vector<std::array<double, 4>> ownDashes;
                for (const dt::NodeView& n : dt::Nodes(bodyInFront ? endLines : bodyLines)) {
                    if (n.kind == ductform::kKindLine && n.lineType == 1)
                        ownDashes.push_back({n.v[0], n.v[1], n.v[3], n.v[4]});
                }
                const GRing& front = bodyInFront ? body : end;
                for (KXGroup** g2 : {&endLines, &endOutline, &bodyLines, &bodyOutline})
                    KXFreeGroupAll(g2);
                ASSERT_GE(end.size(), 4u);
                ASSERT_GE(body.size(), 4u);

                GMulti united;
                rg::Union(end, body, united);
                GRing maskRing;
                for (const auto& p : dt::HidingLoop(g.list))
                    maskRing.push_back(GPoint(p[0], p[1]));
                rg::Correct(maskRing);
                ASSERT_GE(maskRing.size(), 4u);
                GMulti difference;
                rg::SymDifference(united, maskRing, difference);
                const double area = rg::Area(united);
                EXPECT_LE(rg::Area(difference), 1e-3 * area);

                // The part behind: dashed inside the part in front, solid outside it.
                const auto drawn = dt::NodesWithMeaning(g.list, ductform::kMeanOutline);
                for (std::size_t i = frontCount; i < drawn.size(); ++i) {
                    const dt::NodeView& n = drawn[i];
                    if (n.kind != ductform::kKindLine)
                        continue;
                    const GPoint mid((n.v[0] + n.v[3]) / 2, (n.v[1] + n.v[4]) / 2);
                    const rg::Line boundary(front.begin(), front.end());
                    const bool onEdge = rg::Distance(mid, boundary) < 1e-3;
                    const bool inside = rg::Within(mid, front);
                    bool ownDash = false;
                    for (const auto& d : ownDashes) {
                        const rg::Segment seg(GPoint(d[0], d[1]), GPoint(d[2], d[3]));
                        ownDash = ownDash || rg::Distance(mid, seg) < 1e-3;
                    }
                    if (n.lineType == 1)
                        EXPECT_TRUE(inside || onEdge || ownDash) << "dashed piece " << i;
                    else
                        EXPECT_TRUE(!inside || onEdge) << "solid piece " << i;
                }
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 50);
}

// ---- the list rules on a grid, under each library state ----

TEST(FreeAngleElbow, ListRulesHoldOnAGridUnderEachLibraryState)
{
    struct State {
        int project, customer;
        double scale;
    };
    for (const State& s : {State{1, 0, 1}, State{1, 1, 1}, State{2, 0, 10}}) {
        StateScope scope(s.project, s.customer);
        for (const Code& code : Codes()) {
            int drawn = 0;
            for (Rec record : code.records) {
                const bool diagonal = std::string(code.name) == "LJD126";
                for (int i = 0; i < 12; ++i) {
                    // Angles do not scale (LJD126 has none; its slot 7 is L1).
                    if (diagonal || i != 7)
                        record[i] *= s.scale;
                }
                for (std::uint32_t type = 1; type <= 6; ++type) {
                    SCOPED_TRACE(std::string(code.name) + " type " + std::to_string(type) +
                                 " project " + std::to_string(s.project) + " customer " +
                                 std::to_string(s.customer));
                    Rec r = record;
                    dt::GeneratedList g(code.generator, type, r.data());
                    if (g.status != 0) {
                        EXPECT_EQ(g.list, nullptr);
                        continue;
                    }
                    ++drawn;
                    dt::CheckOptions options;
                    options.connectionsOnHiding = type <= 2;
                    if (type <= 2) {
                        options.mayStandOutside = {L"n1", L"n2", L"n3", L"N1", L"N2", L"N5",
                                                   L"N6"};
                        EXPECT_EQ(dt::CheckGeneratedList(g.list, options), "");
                    } else {
                        // The flange of the arm behind stands edge-on past the arm.
                        const std::string broken = dt::CheckGeneratedList(g.list, options);
                        EXPECT_EQ(broken.find("does not close"), std::string::npos) << broken;
                        EXPECT_EQ(broken.find("kind"), std::string::npos) << broken;
                        EXPECT_EQ(broken.find("meaning"), std::string::npos) << broken;
                    }
                }
            }
            EXPECT_GT(drawn, 0) << code.name;
        }
    }
}

}  // namespace
