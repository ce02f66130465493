// The rectangular cross LJD170: the shares given and computed, the inner radii at and below 90
// degrees, the exchange of the branches and where it puts the connection points, the customer
// variant, the refusals (shares, flanges, the silhouette's setback), and the views' builders,
// positions and dividers.
#include "ductform/gen/frame.h"
#include "ductform/gen/generators.h"
#include "ductform/gen/tee/detail/cross.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"
#include "ductform/tests/generator_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

namespace {
namespace rect_cross_test {

namespace dt = ductform::test;
namespace tee = ductform::gen::tee;
using Record = std::array<double, ductform::gen::kMaxRecordLength>;

// Square branches of one radius, W2 300 and W4 250: w2 = w4 = 275, a2 = 425, a4 = 400, so the
// main duct's end lies at -475 and the outlet's at 1025.
constexpr const wchar_t* kSquare =
    L"W1:600|H1:400|W2:300|H2:300|W3:400|H3:400|W4:250|H4:300|s2:-99999|s4:-99999|A2:90|A4:90|"
    L"R2:300|R4:300|L3:1500|LL1:50|LL2:50|LL3:50|LL4:50|F1:25|F2:25|F3:25|F4:25";

Record CrossRecord(const std::wstring& text)
{
    return ductform::gen::RecordFromText(*ductform::gen::FindFrameRow("LJD170"), text);
}

struct StateScope {
    explicit StateScope(int customer = 0)
    {
        ductform::ResetLibraryState();
        SetRVMFlag(customer);
    }
    ~StateScope() { ductform::ResetLibraryState(); }
};

void ExpectPoints(const KXGroup* list, const std::vector<std::array<double, 2>>& expected)
{
    const auto points = dt::ConnectionPoints(list);
    ASSERT_EQ(points.size(), expected.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_NEAR(points[i][0], expected[i][0], 1e-9) << "point " << i + 1;
        EXPECT_NEAR(points[i][1], expected[i][1], 1e-9) << "point " << i + 1;
    }
}

TEST(RectCross, ComputedSharesAreWrittenBackAndGivenOnesAreUsedAsTheyAre)
{
    StateScope scope;
    // Areas 90000, 160000 and 75000 of 325000 share W1 600.
    Record computed = CrossRecord(kSquare);
    dt::GeneratedList a(&LJD170, 1, computed.data());
    ASSERT_EQ(a.status, 0);
    EXPECT_NEAR(computed[8], 90000.0 / 325000.0 * 600.0, 1e-9);
    EXPECT_NEAR(computed[9], 75000.0 / 325000.0 * 600.0, 1e-9);

    // Given shares stay; the divider to branch 2 lies s2 above the main duct's lower side.
    Record given = CrossRecord(std::wstring(kSquare) + L"|s2:200|s4:150");
    dt::GeneratedList b(&LJD170, 1, given.data());
    ASSERT_EQ(b.status, 0);
    EXPECT_EQ(given[8], 200.0);
    EXPECT_EQ(given[9], 150.0);
    const auto nodes = dt::Nodes(b.list);
    const dt::NodeView* divider = dt::FindNamed(nodes, L"N4A");
    ASSERT_NE(divider, nullptr);
    EXPECT_NEAR(divider->v[1], -300.0 + 200.0, 1e-9);
    EXPECT_NEAR(divider->v[4], -300.0 + 200.0, 1e-9);

    // A refusal after the shares keeps them written back.
    Record refused = CrossRecord(std::wstring(kSquare) + L"|F1:60");
    dt::GeneratedList c(&LJD170, 1, refused.data());
    EXPECT_EQ(c.status, -1);
    EXPECT_NEAR(refused[8], 90000.0 / 325000.0 * 600.0, 1e-9);
    EXPECT_NEAR(refused[9], 75000.0 / 325000.0 * 600.0, 1e-9);
}

TEST(RectCross, SharesReachingTheMainWidthAreRefusedInEveryType)
{
    StateScope scope;
    for (std::uint32_t type = 1; type <= 6; ++type) {
        SCOPED_TRACE("type " + std::to_string(type));
        Record full = CrossRecord(std::wstring(kSquare) + L"|s2:300|s4:300");
        KXGroup* out = reinterpret_cast<KXGroup*>(&full);
        EXPECT_EQ(LJD170(type, full.data(), &out), -1);
        EXPECT_EQ(out, nullptr);
        Record under = CrossRecord(std::wstring(kSquare) + L"|s2:300|s4:299.9");
        dt::GeneratedList g(&LJD170, type, under.data());
        EXPECT_EQ(g.status, 0);
    }
}

TEST(RectCross, SquareBranchesSubtractTheFlangeAndSlantedOnesShortenTheArc)
{
    StateScope scope;
    // Branch 2 gives up the larger of F1 and F2, branch 4 the smaller of F1 and F4.
    struct Case {
        const char* what;
        const wchar_t* angles;
        double inner2;
        double inner4;
    };
    const Case cases[] = {
        {"both square", L"A2:90|A4:90", 300.0 - 30.0, 300.0 - 25.0},
        {"both slanted", L"A2:60|A4:45|S4:100", 300.0 - 360.0 * 30.0 / (std::numbers::pi * 60.0),
         300.0 - 360.0 * 25.0 / (std::numbers::pi * 45.0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Record r = CrossRecord(std::wstring(kSquare) + L"|F2:30|F4:40|LL4:60|" + c.angles);
        dt::GeneratedList g(&LJD170, 1, r.data());
        ASSERT_EQ(g.status, 0);
        const auto nodes = dt::Nodes(g.list);
        const dt::NodeView* bend2 = dt::FindNamed(nodes, L"N2A");
        const dt::NodeView* bend4 = dt::FindNamed(nodes, L"N5B");
        ASSERT_NE(bend2, nullptr);
        ASSERT_NE(bend4, nullptr);
        EXPECT_EQ(bend2->kind, ductform::kKindArc);
        EXPECT_EQ(bend4->kind, ductform::kKindArc);
        EXPECT_NEAR(bend2->v[3], c.inner2, 1e-9);
        EXPECT_NEAR(bend4->v[3], c.inner4, 1e-9);
    }
}

// The main duct's end, branch 2's end (or branch 4's when exchanged), the outlet's end and the
// other branch's end, in type 1.
TEST(RectCross, BranchFoursSetbackExchangesTheBranchesAndTheirConnectionPoints)
{
    StateScope scope;
    struct Case {
        const char* what;
        const wchar_t* change;
        std::vector<std::array<double, 2>> points;
    };
    const Case cases[] = {
        {"branch 2 decides", L"", {{-475, 0}, {0, -625}, {1025, 0}, {0, 625}}},
        // W2 250, W4 300: a2 = 400, a4 = 425; a tie of a4 - S4 with a2 keeps branch 2 leading.
        {"a tie", L"|W2:250|W4:300|S4:25", {{-450, 0}, {0, -625}, {1050, 0}, {25, 625}}},
        // a4 - S4 = 525 > 400: the main duct's face at -525, the second point is branch 4's.
        {"branch 4 decides",
         L"|W2:250|W4:300|S4:-100",
         {{-575, 0}, {-100, 625}, {925, 0}, {0, -625}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Record r = CrossRecord(std::wstring(kSquare) + c.change);
        dt::GeneratedList one(&LJD170, 1, r.data());
        ASSERT_EQ(one.status, 0);
        ExpectPoints(one.list, c.points);
        // Type 2 is type 1 mirrored in the x axis, exchanged or not.
        dt::GeneratedList two(&LJD170, 2, r.data());
        ASSERT_EQ(two.status, 0);
        EXPECT_EQ(dt::CompareMapped(one.list, two.list, 1.0, -1.0), "");
    }
}

TEST(RectCross, TheCustomerFlagDropsArmsFlangeChecksAndTheOutletsEndFace)
{
    // Flanges that the checks would refuse and arms of any length: all taken as 0. w2 = w4 = 300,
    // a2 = 450, a4 = 425: the main duct ends at its inner face.
    const std::wstring text =
        std::wstring(kSquare) + L"|F1:-5|F2:80|F3:0|F4:900|LL1:70|LL2:10|LL3:5|LL4:20";
    {
        StateScope scope(0);
        Record r = CrossRecord(text);
        dt::GeneratedList g(&LJD170, 1, r.data());
        EXPECT_EQ(g.status, -1);
    }
    StateScope scope(1);
    Record r = CrossRecord(text);
    dt::GeneratedList g(&LJD170, 1, r.data());
    ASSERT_EQ(g.status, 0);
    ExpectPoints(g.list, {{-450, 0}, {0, -600}, {1050, 0}, {0, 600}});
    const auto nodes = dt::Nodes(g.list);
    EXPECT_EQ(dt::FindNamed(nodes, L"N14A"), nullptr);
    EXPECT_NE(dt::FindNamed(nodes, L"N13A"), nullptr);
    ductform::ResetLibraryState();
    Record standard = CrossRecord(kSquare);
    dt::GeneratedList drawn(&LJD170, 1, standard.data());
    ASSERT_EQ(drawn.status, 0);
    const auto drawnNodes = dt::Nodes(drawn.list);
    EXPECT_NE(dt::FindNamed(drawnNodes, L"N14A"), nullptr);
}

TEST(RectCross, ASilhouetteSetbackThatIsNotPositiveRefusesThePlanOnly)
{
    // At 40 degrees with R 690 the setback is about 18, the silhouette's (radii reduced once
    // more by the flanges) about -8.
    const std::wstring text =
        L"W1:1000|H1:400|W2:500|H2:300|W3:300|H3:300|W4:500|H4:300|s2:400|s4:400|A2:40|A4:40|"
        L"R2:690|R4:690|L3:3000|LL1:50|LL2:50|LL3:50|LL4:50|F1:25|F2:25|F3:25|F4:25";
    StateScope scope;
    Record probe = CrossRecord(text);
    const auto z = tee::StartCross(probe.data(), probe);
    ASSERT_TRUE(z.has_value());
    EXPECT_GT(z->a, 0.0);
    const double u = tee::CrossInnerRadius(z->b2.inner, 40.0, 25.0);
    EXPECT_LE(tee::CrossSetback(u, 500.0, 40.0, 1000.0), 0.0);
    for (std::uint32_t type = 1; type <= 6; ++type) {
        SCOPED_TRACE("type " + std::to_string(type));
        Record r = CrossRecord(text);
        dt::GeneratedList g(&LJD170, type, r.data());
        EXPECT_EQ(g.status, type <= 2 ? -1 : 0);
    }
    // Without flanges the radii are not reduced and the plan is drawn.
    StateScope customer(1);
    Record bare = CrossRecord(text);
    dt::GeneratedList g(&LJD170, 1, bare.data());
    EXPECT_EQ(g.status, 0);
}

TEST(RectCross, EndViewsTakeThePlainSectionAtNinetyDegreesAndTheClippedOneBelow)
{
    StateScope scope;
    struct Case {
        const wchar_t* angles;
        const wchar_t* outline2;  // the silhouette's name of each builder
        const wchar_t* outline4;
    };
    const Case cases[] = {{L"A2:90|A4:90", L"nf2", L"nf2"},
                          {L"A2:60|A4:90|S4:100", L"NF2", L"nf2"},
                          {L"A2:90|A4:45", L"nf2", L"NF2"}};
    for (const Case& c : cases) {
        for (std::uint32_t type : {3u, 4u}) {
            SCOPED_TRACE(std::string(c.angles, c.angles + std::wcslen(c.angles)) + " type " +
                         std::to_string(type));
            Record r = CrossRecord(std::wstring(kSquare) + L"|" + c.angles);
            dt::GeneratedList g(&LJD170, type, r.data());
            ASSERT_EQ(g.status, 0);
            const auto z = tee::StartCross(r.data(), r);
            ASSERT_TRUE(z.has_value());
            ductform::gen::GroupPool groups;
            tee::PlacedParts placed;
            ASSERT_TRUE(tee::PlaceCrossViewParts(type, *z, groups, placed));
            const auto branch2 = dt::Nodes(placed.outline[1]);
            const auto branch4 = dt::Nodes(placed.outline[3]);
            ASSERT_FALSE(branch2.empty());
            ASSERT_FALSE(branch4.empty());
            EXPECT_EQ(branch2.front().name.substr(0, 3), c.outline2);
            EXPECT_EQ(branch4.front().name.substr(0, 3), c.outline4);
        }
    }
}

TEST(RectCross, SideViewsPlaceTheMainEndAndOutletByTheSetbackThatHolds)
{
    struct Case {
        const char* what;
        const wchar_t* change;
        int customer;
        std::vector<std::array<double, 2>> points;  // type 5
    };
    const Case cases[] = {
        {"branch 2 decides", L"|Z2:30|Z3:-20|Z4:10", 0, {{-475, 0}, {0, 30}, {1025, -20}, {0, 10}}},
        // a4 - S4 = 525: the main end and the outlet move, the branches stay on their axes.
        {"branch 4 decides",
         L"|W2:250|W4:300|S4:-100|Z2:30|Z4:10",
         0,
         {{-575, 0}, {0, 30}, {925, 0}, {-100, 10}}},
        {"customer flag", L"", 1, {{-450, 0}, {0, 0}, {1050, 0}, {0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StateScope scope(c.customer);
        Record r = CrossRecord(std::wstring(kSquare) + c.change);
        dt::GeneratedList five(&LJD170, 5, r.data());
        ASSERT_EQ(five.status, 0);
        ExpectPoints(five.list, c.points);
        std::vector<std::array<double, 2>> mirrored = c.points;
        for (auto& p : mirrored)
            p[0] = -p[0];
        dt::GeneratedList six(&LJD170, 6, r.data());
        ASSERT_EQ(six.status, 0);
        ExpectPoints(six.list, mirrored);
    }
}

TEST(RectCross, TheFarEndViewDashesTheDividersAndTheNearOneDrawsThemSolid)
{
    StateScope scope;
    // An outlet narrow enough to leave the dividers clear of its outline in type 3.
    Record r = CrossRecord(std::wstring(kSquare) + L"|W3:100|s2:200|s4:150");
    for (std::uint32_t type : {3u, 4u}) {
        SCOPED_TRACE("type " + std::to_string(type));
        dt::GeneratedList g(&LJD170, type, r.data());
        ASSERT_EQ(g.status, 0);
        // Type 3 sees branch 2's share on the left, type 4 on the right; each divider spans
        // the main duct's height.
        const double left = type == 3 ? -300.0 + 200.0 : -300.0 + 150.0;
        const double right = type == 3 ? 300.0 - 150.0 : 300.0 - 200.0;
        for (const double x : {left, right}) {
            double length = 0.0;
            for (const dt::NodeView& n : dt::NodesWithMeaning(g.list, ductform::kMeanOutline)) {
                if (n.kind != ductform::kKindLine || std::fabs(n.v[0] - x) > 1e-9 ||
                    std::fabs(n.v[3] - x) > 1e-9)
                    continue;
                EXPECT_EQ(n.lineType, type == 3 ? 0 : 1) << x;
                length += std::fabs(n.v[4] - n.v[1]);
            }
            EXPECT_NEAR(length, 400.0, 1e-9) << x;
        }
    }
}

}  // namespace rect_cross_test
}  // namespace
