// The round elbow: the plan's body, joint lines and connection points at and below a right angle,
// the outline without straights, the views along and across arm 1 with their end faces, and the
// checks that refuse.
#include "ductform/gen/frame.h"
#include "ductform/gen/generators.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"
#include "ductform/tests/generator_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

namespace dt = ductform::test;
using Record = std::array<double, ductform::gen::kMaxRecordLength>;

Record Elbow(const wchar_t* text)
{
    return ductform::gen::RecordFromText(*ductform::gen::FindFrameRow("LJD420"), text);
}

// In the elevations a connection point is the centre of an end face seen face-on or at a slant,
// inside the outline, and the drawn end ellipses bulge past the outline's polyline.
const dt::CheckOptions kElevation{.connectionsOnHiding = false, .mayStandOutside = {L"Nel", L"Neb"}};

class RoundElbowTest : public ::testing::Test {
protected:
    void SetUp() override { ductform::ResetLibraryState(); }

private:
    ductform::gen::ScopedLibraryState m_state;
};

void ExpectNear(const std::vector<std::array<double, 2>>& got,
                const std::vector<std::array<double, 2>>& want)
{
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i][0], want[i][0], 1e-6) << i;
        EXPECT_NEAR(got[i][1], want[i][1], 1e-6) << i;
    }
}

bool HasName(const KXGroup* list, const std::wstring& prefix, std::int32_t meaning)
{
    for (const dt::NodeView& n : dt::NodesWithMeaning(list, meaning)) {
        if (n.name.starts_with(prefix))
            return true;
    }
    return false;
}

TEST_F(RoundElbowTest, ARightAngleEndsTheBendOnTheAxes)
{
    const Record r = Elbow(L"D1:200|D2:200|L1:100|L2:150|B:50|R2:300|A2:90");
    dt::GeneratedList plan(&LJD420, 1, r.data());
    ASSERT_EQ(plan.status, 0);
    // The outer arc runs from arm 2's outer side to arm 1's top, about (-R2, -R2).
    const auto drawn = dt::NodesWithMeaning(plan.list, ductform::kMeanOutline);
    const auto arc = std::find_if(drawn.begin(), drawn.end(),
                                  [](const dt::NodeView& n) { return n.kind == ductform::kKindArc; });
    ASSERT_NE(arc, drawn.end());
    EXPECT_NEAR(arc->v[0], -300, 1e-9);
    EXPECT_NEAR(arc->v[1], -300, 1e-9);
    EXPECT_NEAR(arc->v[3], 400, 1e-9);
    // The joint line of arm 2 crosses its axis B below the bend's end (0, -R2).
    const auto n2 = dt::LinePieces(plan.list, L"N2", 1);
    ASSERT_EQ(n2.size(), 1u);
    EXPECT_NEAR(n2[0][1], -350, 1e-9);
    EXPECT_NEAR(std::fabs(n2[0][0] - n2[0][2]), 200, 1e-9);
    ExpectNear(dt::ConnectionPoints(plan.list), {{-450, 0}, {0, -500}});
    EXPECT_EQ(dt::CheckGeneratedList(plan.list), "");

    // Across arm 1 at a right angle nothing is moved: arm 2 is end-on at the origin.
    dt::GeneratedList five(&LJD420, 5, r.data());
    dt::GeneratedList six(&LJD420, 6, r.data());
    ASSERT_EQ(five.status, 0);
    ASSERT_EQ(six.status, 0);
    // XE5 = R2 + B + L1.
    ExpectNear(dt::ConnectionPoints(five.list), {{-450, 0}, {0, 0}});
    ExpectNear(dt::ConnectionPoints(six.list), {{450, 0}, {0, 0}});
    EXPECT_TRUE(HasName(five.list, L"N3", 1));  // the joint line
    EXPECT_TRUE(HasName(six.list, L"N2", 1));
}

TEST_F(RoundElbowTest, WithoutStraightsTheBodyIsOneOutlineWithoutJointLines)
{
    for (const wchar_t* text : {L"D1:200|D2:200|B:0|R2:300|A2:60",
                                L"D1:200|D2:200|B:80|R2:300|A2:60"}) {
        const Record r = Elbow(text);
        for (std::uint32_t type : {1u, 2u}) {
            dt::GeneratedList g(&LJD420, type, r.data());
            ASSERT_EQ(g.status, 0);
            for (const dt::NodeView& n : dt::NodesWithMeaning(g.list, ductform::kMeanOutline))
                EXPECT_TRUE(n.name.starts_with(L"NTF1"))
                    << std::string(n.name.begin(), n.name.end());
            EXPECT_EQ(dt::CheckGeneratedList(g.list), "");
        }
    }
    // With no B either, the outline starts at arm 1's end (x = -T).
    const Record bare = Elbow(L"D1:200|D2:200|R2:300|A2:60");
    dt::GeneratedList g(&LJD420, 1, bare.data());
    const auto first = dt::LinePieces(g.list, L"NTF1", 1);
    ASSERT_FALSE(first.empty());
    EXPECT_NEAR(first[0][0], -300 * std::tan(30 * 3.141592653589793 / 180), 1e-9);
}

TEST_F(RoundElbowTest, TypeTwoIsTypeOneMirroredPointsIncluded)
{
    const Record r = Elbow(L"D1:200|D2:200|L1:100|L2:150|B:50|R2:300|A2:45");
    dt::GeneratedList one(&LJD420, 1, r.data());
    dt::GeneratedList two(&LJD420, 2, r.data());
    ASSERT_EQ(two.status, 0);
    EXPECT_EQ(dt::CompareMapped(one.list, two.list, 1, -1), "");
    const auto a = dt::ConnectionPoints(one.list);
    const auto b = dt::ConnectionPoints(two.list);
    ASSERT_EQ(a.size(), 2u);
    ExpectNear(b, {{a[0][0], -a[0][1]}, {a[1][0], -a[1][1]}});
}

TEST_F(RoundElbowTest, ViewsBelowARightAngleDrawTheEndFacesAsEllipses)
{
    const Record r = Elbow(L"D1:300|D2:300|L1:200|L2:150|B:50|R2:450|A2:60");
    const double s = std::sin(60 * 3.141592653589793 / 180);
    const double c = 0.5;
    const double t = 450 * std::tan(30 * 3.141592653589793 / 180);
    {
        // Type 5: arm 2's end face centred at (T c, 0), arm 1 ending at -XE5 + T c.
        dt::GeneratedList g(&LJD420, 5, r.data());
        ASSERT_EQ(g.status, 0);
        const auto nodes = dt::Nodes(g.list);
        const dt::NodeView* face = dt::FindNamed(nodes, L"Nel");
        ASSERT_NE(face, nullptr);
        EXPECT_NEAR(face->v[0], t * c, 1e-9);
        EXPECT_NEAR(face->v[1], 0, 1e-9);
        const double xe5 = 450 * s + 200 * c + 50 + 200;
        ExpectNear(dt::ConnectionPoints(g.list), {{-xe5 + t * c, 0}, {t * c, 0}});
        EXPECT_EQ(dt::CheckGeneratedList(g.list, kElevation), "");
    }
    {
        // Type 3: arm 1 end-on at the origin, arm 2's far face at -XE with its width D1 cos A2.
        dt::GeneratedList g(&LJD420, 3, r.data());
        ASSERT_EQ(g.status, 0);
        const double xe = (t + 50 + 150) * s;
        ExpectNear(dt::ConnectionPoints(g.list), {{0, 0}, {-xe, 0}});
        const auto nodes = dt::Nodes(g.list);
        const dt::NodeView* face = dt::FindNamed(nodes, L"Nel");
        ASSERT_NE(face, nullptr);
        EXPECT_NEAR(face->v[0], -xe, 1e-9);
        EXPECT_NEAR(face->v[4], 300 * std::sin(30 * 3.141592653589793 / 180) / 2, 1e-9);
        // The hiding outline: the band's three pieces and the far face's 20 segments, chained.
        EXPECT_EQ(dt::NodesWithMeaning(g.list, ductform::kMeanHiding).size(), 23u);
        EXPECT_EQ(dt::CheckGeneratedList(g.list, kElevation), "");
    }
    // Arm 1's point comes first in every type.
    const std::array<double, 2> firsts[] = {
        {-(t + 50 + 200), 0}, {-(t + 50 + 200), 0}, {0, 0}, {0, 0},
        {-(450 * s + 200 * c + 250) + t * c, 0}, {(450 * s + 200 * c + 250) - t * c, 0}};
    for (std::uint32_t type = 1; type <= 6; ++type) {
        dt::GeneratedList g(&LJD420, type, r.data());
        ASSERT_EQ(g.status, 0);
        const auto points = dt::ConnectionPoints(g.list);
        ASSERT_EQ(points.size(), 2u);
        EXPECT_NEAR(points[0][0], firsts[type - 1][0], 1e-6) << type;
        EXPECT_NEAR(points[0][1], firsts[type - 1][1], 1e-6) << type;
    }
}

TEST_F(RoundElbowTest, ChecksRefuseAndTheSecondDiameterIsOnlyGuarded)
{
    const wchar_t* refused[] = {
        L"D1:300|D2:300|R2:150|A2:90",          // R2 = D1 / 2
        L"D1:0|D2:300|R2:300|A2:90",            L"D1:300|D2:300|R2:0|A2:90",
        L"D1:300|D2:300|R2:300|A2:0",           L"D1:300|D2:300|R2:300|A2:90.0001",
        L"D1:300|D2:300|R2:300|A2:90|L1:-1",    L"D1:300|D2:300|R2:300|A2:90|L2:-1",
        L"D1:300|D2:300|R2:300|A2:90|B:-1",
    };
    for (const wchar_t* text : refused) {
        const Record r = Elbow(text);
        for (std::uint32_t type = 1; type <= 6; ++type) {
            KXGroup* out = nullptr;
            EXPECT_EQ(LJD420(type, r.data(), &out), -1)
                << std::string(text, text + std::wcslen(text)) << " type " << type;
            EXPECT_EQ(out, nullptr);
        }
    }
    const Record a = Elbow(L"D1:300|D2:300|L1:100|L2:100|R2:300|A2:70");
    const Record b = Elbow(L"D1:300|D2:0.5|L1:100|L2:100|R2:300|A2:70");
    for (std::uint32_t type = 1; type <= 6; ++type) {
        dt::GeneratedList ga(&LJD420, type, a.data());
        dt::GeneratedList gb(&LJD420, type, b.data());
        ASSERT_EQ(gb.status, 0);
        EXPECT_EQ(dt::CompareMapped(ga.list, gb.list, 1, 1), "") << type;
    }
}

}  // namespace
