// The round elbows with an arm leaving the plane at 45 degrees: the route's elbow of radius D, a
// radius other than D, the end views that need a right angle, the marker points (also in the
// view turned half a turn), the main plug-in's module, the chain tolerance after a call, and the
// X and Y variants' connection points.
#include "ductform/gen/frame.h"
#include "ductform/gen/generators.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"
#include "ductform/tests/generator_check.h"
#include "host/base/modules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

namespace dt = ductform::test;
using Record = std::array<double, ductform::gen::kMaxRecordLength>;

// An arm leaving the plane at 45 degrees shows only this share of its length, so a reach of 300 is
// expected at about 212.13 in the tests below.
const double kCos45 = std::cos(3.141592653589793 / 4);

// The row found for the code is dereferenced unchecked, so the code has to name an existing frame
// row. That row decides which record position each key of the text fills.
Record Variant(const char* code, const wchar_t* text)
{
    return ductform::gen::RecordFromText(*ductform::gen::FindFrameRow(code), text);
}

class RoundElbowVariantTest : public ::testing::Test {
protected:
    // The state is reset before the module is loaded. A failed load leaves this function early
    // with m_module still empty; gtest runs TearDown even then, which is why TearDown tests the
    // handle first.
    void SetUp() override
    {
        ductform::ResetLibraryState();
        auto module = host::LoadModule(KX_TEST_TARVO_STUB);
        ASSERT_TRUE(module);
        m_module = *module;
    }
    void TearDown() override
    {
        if (m_module) {
            EXPECT_EQ(host::UnloadModule(m_module), host::Status::Ok);
        }
    }
    // For a test that needs the module gone halfway through. Clearing the handle keeps TearDown
    // from unloading the same module a second time.
    void Unload()
    {
        EXPECT_EQ(host::UnloadModule(m_module), host::Status::Ok);
        m_module = {};
    }

private:
    // As a member it is constructed before SetUp runs and destroyed after TearDown, so it spans
    // the loading and unloading of the module too.
    ductform::gen::ScopedLibraryState m_state;
    host::ModuleHandle m_module;
};

// Keeps the list's own order, so the tests can tell the first marker from the second by index.
std::vector<dt::NodeView> OfKind(const KXGroup* list, std::int32_t kind)
{
    std::vector<dt::NodeView> found;
    for (const dt::NodeView& n : dt::Nodes(list)) {
        if (n.kind == kind)
            found.push_back(n);
    }
    return found;
}

// Looks at outline nodes only, so arcs with another meaning do not add to the count. The radius is
// value 3 of an arc node, and the radii come in list order, with the outer arc first in the tests
// below.
std::vector<double> ArcRadii(const KXGroup* list)
{
    std::vector<double> radii;
    for (const dt::NodeView& n : dt::NodesWithMeaning(list, ductform::kMeanOutline)) {
        if (n.kind == ductform::kKindArc)
            radii.push_back(n.v[3]);
    }
    return radii;
}

// With R2 equal to D1 the arcs do not follow R2 plus or minus D1 / 2, which would give 450 and
// 150; they are 1.2 D = 360 and D / 4 = 75. Arm 2's point is foreshortened as well, to y =
// -212.13.
TEST_F(RoundElbowVariantTest, TheRoutesElbowOfRadiusD)
{
    const Record r = Variant("LJD420x", L"D1:300|D2:300|R2:300|A2:90");
    dt::GeneratedList g(&LJD420x, 1, r.data());
    ASSERT_EQ(g.status, 0);
    const auto points = dt::NodesWithMeaning(g.list, ductform::kMeanConnection);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_NEAR(points[0].v[0], -300, 1e-9);
    EXPECT_NEAR(points[1].v[0], 0, 1e-9);
    EXPECT_NEAR(points[1].v[1], -300 * kCos45, 1e-9);
    const auto radii = ArcRadii(g.list);
    ASSERT_EQ(radii.size(), 2u);
    EXPECT_NEAR(radii[0], 1.2 * 300, 1e-9);
    EXPECT_NEAR(radii[1], 300 / 4.0, 1e-9);
    const auto ellipses = OfKind(g.list, ductform::kKindEllipse);
    ASSERT_EQ(ellipses.size(), 1u);
    // Values 3 and 4 of an ellipse node are half axes, hence the doubling: the full axes are 300
    // and about 212.13.
    EXPECT_NEAR(2 * ellipses[0].v[3], 300, 1e-9);
    EXPECT_NEAR(2 * ellipses[0].v[4], 300 * kCos45, 1e-9);
    EXPECT_TRUE(OfKind(g.list, ductform::gen::kKindMarker).empty());
}

// Here R2 = 300 differs from D1 = 200, so the radii are the plain 300 + 100 = 400 and 300 - 100 =
// 200, and arm 2's point lies at the full -300 without the 45 degree factor.
TEST_F(RoundElbowVariantTest, ARadiusOtherThanTheDiameterKeepsTheBend)
{
    const Record r = Variant("LJD420x", L"D1:200|D2:200|R2:300|A2:90");
    dt::GeneratedList g(&LJD420x, 1, r.data());
    ASSERT_EQ(g.status, 0);
    const auto radii = ArcRadii(g.list);
    ASSERT_EQ(radii.size(), 2u);
    EXPECT_NEAR(radii[0], 400, 1e-9);
    EXPECT_NEAR(radii[1], 200, 1e-9);
    const auto points = dt::NodesWithMeaning(g.list, ductform::kMeanConnection);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_NEAR(points[1].v[1], -300, 1e-9);
}

TEST_F(RoundElbowVariantTest, EndViewsNeedARightAngle)
{
    for (std::uint32_t type : {3u, 4u}) {
        const Record bent = Variant("LJD420x", L"D1:200|D2:200|R2:300|A2:89");
        KXGroup* out = nullptr;
        // One degree short of a right angle is enough for a refusal, and the output pointer stays
        // null.
        EXPECT_EQ(LJD420x(type, bent.data(), &out), -1);
        EXPECT_EQ(out, nullptr);
        const Record right = Variant("LJD420x", L"D1:200|D2:200|R2:300|A2:90|L2:100");
        dt::GeneratedList g(&LJD420x, type, right.data());
        ASSERT_EQ(g.status, 0);
        // The band runs towards 135 (type 3) or 45 degrees (type 4), reach R2 + L2.
        const auto points = dt::NodesWithMeaning(g.list, ductform::kMeanConnection);
        ASSERT_EQ(points.size(), 2u);
        // The two types differ only in the sign of x. With reach 300 + 100 = 400 the second point
        // is (-282.84, 282.84) in type 3 and (282.84, 282.84) in type 4.
        const double sx = type == 3 ? -1.0 : 1.0;
        EXPECT_NEAR(points[0].v[0], 0, 1e-9);
        EXPECT_NEAR(points[1].v[0], sx * 400 * kCos45, 1e-6);
        EXPECT_NEAR(points[1].v[1], 400 * kCos45, 1e-6);
        for (const dt::NodeView& n : dt::NodesWithMeaning(g.list, ductform::kMeanHiding))
            EXPECT_TRUE(n.name.starts_with(L"N10"));
    }
}

TEST_F(RoundElbowVariantTest, MarkerPointsFollowTheMarkerAngle)
{
    {
        const Record none = Variant("LJD420x", L"D1:200|D2:200|R2:300|A2:90|MS:0|MI:0");
        dt::GeneratedList g(&LJD420x, 1, none.data());
        ASSERT_EQ(g.status, 0);
        EXPECT_TRUE(OfKind(g.list, ductform::gen::kKindMarker).empty());
    }
    // One case gives a drawing type, the angle written into the record and the two expected marker
    // positions.
    struct Case {
        std::uint32_t type;
        double side;
        std::array<double, 4> want;  // first marker x, y; second x, y
    };
    // a0 = R2 = 300 here; cos 60 halves the second marker's distance from X.
    const Case cases[] = {
        {1, 0, {-300, 0, 0, -300}},  {1, 60, {-300, 0, 0, -150}}, {1, -60, {-300, 0, 0, 150}},
        {2, 0, {-300, 0, 0, 300}},   {5, 0, {-300, 0, 0, 300}},
        // Turned half a turn as the drawing is: both markers on the turned arms.
        {6, 0, {300, 0, 0, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " side " + std::to_string(c.side));
        Record r = Variant("LJD420x", L"D1:200|D2:200|R2:300|A2:90|MI:90");
        // Overwrites the marker angle directly, so one text serves all the cases. The sign of the
        // angle matters although its cosine does not: in type 1, 60 gives y = -300 * 0.5 = -150,
        // while -60 gives +150.
        r[10] = c.side;
        dt::GeneratedList g(&LJD420x, c.type, r.data());
        ASSERT_EQ(g.status, 0);
        const auto markers = OfKind(g.list, ductform::gen::kKindMarker);
        ASSERT_EQ(markers.size(), 2u);
        for (int i = 0; i < 2; ++i) {
            EXPECT_NEAR(markers[i].v[0], c.want[2 * i], 1e-6);
            EXPECT_NEAR(markers[i].v[1], c.want[2 * i + 1], 1e-6);
        }
    }
    {
        // The second marker lies at the end of arm 2 in type 6 as in type 1, turned.
        Record r = Variant("LJD420x", L"D1:200|D2:200|R2:300|A2:90|MI:90");
        // Compares the marker with the connection point of the same list instead of a fixed
        // number, so the two have to be turned together.
        dt::GeneratedList g(&LJD420x, 6, r.data());
        const auto markers = OfKind(g.list, ductform::gen::kKindMarker);
        const auto points = dt::NodesWithMeaning(g.list, ductform::kMeanConnection);
        ASSERT_EQ(markers.size(), 2u);
        ASSERT_EQ(points.size(), 2u);
        EXPECT_NEAR(markers[1].v[0], points[1].v[0], 1e-6);
        EXPECT_NEAR(markers[1].v[1], points[1].v[1], 1e-6);
    }
}

TEST_F(RoundElbowVariantTest, TheChainToleranceIsTheDefaultAfterEveryCall)
{
    const Record r = Variant("LJD420x", L"D1:300|D2:300|R2:300|A2:90");
    // Types 0 and 7 lie just outside the six views, and the call's status is deliberately left
    // unchecked: the tolerance has to be back at 5.0 whatever the call returns.
    for (std::uint32_t type = 0; type <= 7; ++type) {
        // Set to a value other than the default before each call; otherwise the 5.0 expected
        // afterwards could simply be left over from the previous round.
        ductform::State().chainTolerance = 2.0;
        KXGroup* out = nullptr;
        LJD420x(type, r.data(), &out);
        KXFreeGroupAll(&out);
        EXPECT_EQ(ductform::State().chainTolerance, 5.0) << type;
    }
    // The same check starting from the default, with the list still alive when the tolerance is
    // read.
    ductform::State().chainTolerance = 5.0;
    dt::GeneratedList g(&LJD420x, 1, r.data());
    EXPECT_EQ(ductform::State().chainTolerance, 5.0);
}

TEST_F(RoundElbowVariantTest, TheXVariantRefusesWithoutTheMainPlugInsModule)
{
    const Record r = Variant("LJD420x", L"D1:300|D2:300|R2:300|A2:90");
    {
        // Succeeds with the module loaded, which ties the later refusal of the same record to the
        // unloading. The inner block ends this list's life before the module goes.
        dt::GeneratedList g(&LJD420x, 1, r.data());
        EXPECT_EQ(g.status, 0);
    }
    Unload();
    KXGroup* out = nullptr;
    EXPECT_EQ(LJD420x(1, r.data(), &out), -1);
    EXPECT_EQ(out, nullptr);
    // The Y variant needs no module.
    dt::GeneratedList y(&LJD420y, 1, r.data());
    EXPECT_EQ(y.status, 0);
}

TEST_F(RoundElbowVariantTest, TheYVariantsPointsAndChecks)
{
    const Record r = Variant("LJD420y", L"D1:200|D2:200|R2:300|A2:90");
    // In types 1 to 4 it is the first point that is foreshortened here, to 212.13, while the
    // second keeps the full 300. In types 5 and 6 the first point is the origin and the second has
    // 212.13 in both x and y.
    const double t45 = 300 * kCos45;
    const std::array<double, 4> want[] = {
        {-t45, 0, 0, -300}, {-t45, 0, 0, 300}, {0, -t45, -300, 0}, {0, -t45, 300, 0},
        {0, 0, -300 * kCos45, -300 * kCos45}, {0, 0, 300 * kCos45, -300 * kCos45}};
    for (std::uint32_t type = 1; type <= 6; ++type) {
        dt::GeneratedList g(&LJD420y, type, r.data());
        ASSERT_EQ(g.status, 0) << type;
        const auto points = dt::NodesWithMeaning(g.list, ductform::kMeanConnection);
        ASSERT_EQ(points.size(), 2u);
        for (int i = 0; i < 2; ++i) {
            EXPECT_NEAR(points[i].v[0], want[type - 1][2 * i], 1e-6) << type;
            EXPECT_NEAR(points[i].v[1], want[type - 1][2 * i + 1], 1e-6) << type;
        }
    }
    // Each text changes one thing in the record accepted above: the angle is not 90, B is not
    // zero, or R2 equals D1 / 2, which would leave an inner radius of 100 - 100 = 0.
    const wchar_t* refused[] = {L"D1:200|D2:200|R2:300|A2:89", L"D1:200|D2:200|R2:300|A2:90|B:10",
                                L"D1:200|D2:200|R2:100|A2:90"};
    for (const wchar_t* text : refused) {
        const Record bad = Variant("LJD420y", text);
        KXGroup* out = nullptr;
        EXPECT_EQ(LJD420y(1, bad.data(), &out), -1);
        EXPECT_EQ(out, nullptr);
    }
    // Straights only where the view draws them: types 5 and 6 take L1.
    const Record straight = Variant("LJD420y", L"D1:200|D2:200|R2:300|A2:90|L1:100");
    KXGroup* out = nullptr;
    EXPECT_EQ(LJD420y(1, straight.data(), &out), -1);
    dt::GeneratedList five(&LJD420y, 5, straight.data());
    EXPECT_EQ(five.status, 0);
}

}  // namespace
