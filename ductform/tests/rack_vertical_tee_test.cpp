// The cable-rack vertical tee: the side view's half circle at the branch mouth with its piece of
// no length, the branch edges and the T outline, its mirror, the plans of the first arm and of
// the run with the branch marks, the plans drawn in the caller's style, and the refusals.
#include "ductform/gen/frame.h"
#include "ductform/gen/generators.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"
#include "ductform/tests/generator_check.h"
#include "ductform/tests/rack_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace dt = ductform::test;
using LineRows = std::vector<std::array<double, 4>>;

// Checks the vertical tee generator LJDF40 on three-slot records: width, height and branch angle.
// Types 1 and 2 are side views that set their own draw style, while types 3 to 6 are plans that
// take over the style left in the library state. The tests therefore set a style before drawing
// and look for it, or for its absence, in the nodes. Expected coordinates follow from the half
// width c and the half height b, and the connection points are compared in order through one
// shared helper.
class RackVerticalTeeTest : public ::testing::Test {
protected:
    void SetUp() override { ductform::ResetLibraryState(); }

private:
    ductform::gen::ScopedLibraryState m_state;
};

const double kTee[] = {300, 100, 90};  // c = 150, b = 50

// Order matters: point i is compared with entry i. A failed ASSERT leaves only this helper, not
// the calling test, but it does keep the loop from indexing past the shorter list.
void ExpectTeePoints(const KXGroup* list, const std::vector<std::array<double, 2>>& expected)
{
    const auto points = dt::ConnectionPoints(list);
    ASSERT_EQ(points.size(), expected.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_NEAR(points[i][0], expected[i][0], 1e-9) << i;
        EXPECT_NEAR(points[i][1], expected[i][1], 1e-9) << i;
    }
}

TEST_F(RackVerticalTeeTest, SideViewBulgesAHalfCircleIntoTheBranchMouth)
{
    // Dashed and wide on purpose: the zeros checked on the nodes below can then only come from the
    // side view itself.
    KXSetDrawStyle(L"D", L"W");
    dt::GeneratedList g(&LJDF40, 1, kTee);
    ASSERT_EQ(g.status, 0);
    const auto n1 = dt::GroupPieces(g.list, L"N1", 1);
    // Four pieces in drawing order: the upper rail to x = 0, the piece of no length at (0, 50),
    // the half circle at index 2, and the lower rail back to x = -100.
    ASSERT_EQ(n1.size(), 4u);
    dt::ExpectLinePieces(g.list, L"N1", 1,
                         LineRows{{-100, 50, 0, 50}, {0, 50, 0, 50}, {0, -50, -100, -50}});
    // Radius 50, clockwise from the top through (50, 0) to the bottom.
    dt::ExpectArc(n1[2], 0, 0, 50, 90, -180);
    dt::ExpectLinePieces(g.list, L"N2", 1, LineRows{{0, 50, 100, 50}});
    dt::ExpectLinePieces(g.list, L"N3", 1, LineRows{{0, -50, 100, -50}});
    dt::ExpectLinePieces(g.list, L"N4", 1, LineRows{{-50, -100, -50, -50}});
    dt::ExpectLinePieces(g.list, L"N5", 1, LineRows{{50, -100, 50, -50}});
    // A T has eight corners, so its closed outline has eight pieces.
    EXPECT_EQ(dt::GroupPieces(g.list, L"N6", 2).size(), 8u);
    ExpectTeePoints(g.list, {{-100, 0}, {100, 0}, {0, -100}});
    for (const dt::NodeView& n : dt::Nodes(g.list)) {
        EXPECT_EQ(n.lineType, 0) << "the side view sets its own style";
        EXPECT_EQ(n.widthClass, 0);
    }
    EXPECT_EQ(dt::KinksAtArcs(g.list), "") << "the rails run on into the half circle";
    EXPECT_EQ(dt::CheckGeneratedList(g.list), "");

    dt::GeneratedList mirrored(&LJDF40, 2, kTee);
    ASSERT_EQ(mirrored.status, 0);
    EXPECT_EQ(dt::CompareMapped(g.list, mirrored.list, 1, -1), "");
    // Only the branch end moves under the mirroring, from (0, -100) to (0, 100), because the run's
    // ends lie on the x axis.
    ExpectTeePoints(mirrored.list, {{-100, 0}, {100, 0}, {0, 100}});
}

TEST_F(RackVerticalTeeTest, PlansDrawTheArmOrTheRunInTheCallersStyle)
{
    // Types 3 and 4 cover one arm, from 100 on its side to b = 50 past the axis; types 5 and 6
    // cover the whole run from -100 to 100. The strips lie between c = 150 and 130. There are
    // three points in every row, so in types 3 and 4 two of them coincide at the origin.
    struct Case {
        std::uint32_t type;
        LineRows n1;
        LineRows n5;  // empty where the branch is not marked
        LineRows hidingUpper;
        std::vector<std::array<double, 2>> points;
    };
    const Case cases[] = {
        {3,
         {{-100, 150, 50, 150}},
         {{-50, 150, -50, 130}},
         {{-100, 130, 50, 130}, {50, 130, 50, 150}, {50, 150, -100, 150}, {-100, 150, -100, 130}},
         {{0, 0}, {0, 0}, {-100, 0}}},
        {4,
         {{100, 150, -50, 150}},
         {{50, 150, 50, 130}},
         {{100, 130, -50, 130}, {-50, 130, -50, 150}, {-50, 150, 100, 150}, {100, 150, 100, 130}},
         {{0, 0}, {0, 0}, {100, 0}}},
        {5,
         {{-100, 150, 100, 150}},
         {{-50, 150, -50, 130}},
         {{-100, 130, 100, 130},
          {100, 130, 100, 150},
          {100, 150, -100, 150},
          {-100, 150, -100, 130}},
         {{0, 0}, {-100, 0}, {100, 0}}},
        {6,
         {{100, 150, -100, 150}},
         {},
         {{100, 130, -100, 130},
          {-100, 130, -100, 150},
          {-100, 150, 100, 150},
          {100, 150, 100, 130}},
         {{0, 0}, {100, 0}, {-100, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Set again before each call, so that no row depends on the style an earlier plan left
        // behind.
        KXSetDrawStyle(L"R", L"W");
        dt::GeneratedList g(&LJDF40, c.type, kTee);
        ASSERT_EQ(g.status, 0);
        dt::ExpectLinePieces(g.list, L"N1", 1, c.n1);
        dt::ExpectLinePieces(g.list, L"N5", 1, c.n5);
        // The upper hiding strip is N7 in the arm plans and N9 in the run plans, also in type 6,
        // which draws no branch marks.
        dt::ExpectLinePieces(g.list, c.type <= 4 ? L"N7" : L"N9", 2, c.hidingUpper);
        ExpectTeePoints(g.list, c.points);
        // One arm shows one branch edge, marked at both sides of the rack, which makes two; type 5
        // shows both edges and has four, so 4 + 4 = 8 nodes.
        const std::size_t marks = c.type == 6 ? 0 : c.type == 5 ? 4 : 2;
        EXPECT_EQ(dt::NodesWithMeaning(g.list, 1).size(), 4 + marks);
        for (const dt::NodeView& n : dt::Nodes(g.list))
            EXPECT_EQ(n.widthClass, 2) << "wide, as the previous call left it";
    }
}

// The angle has to be 90 to within less than 0.0001 upwards and 0.001 downwards. A width of 0 is
// refused here, whereas LJDF2C draws such a record.
TEST_F(RackVerticalTeeTest, OnlyASquareBranchAndPositiveSizesWithinTheLimitDraw)
{
    struct Case {
        const char* what;
        std::array<double, 3> record;
        std::uint32_t type;
    };
    const Case cases[] = {
        {"a branch angle just short of 90", {300, 100, 89.999}, 1},
        {"a branch angle past 90", {300, 100, 90.0001}, 5},
        {"no width", {0, 100, 90}, 3},
        {"a height past the limit", {300, 100000.5, 90}, 1},
        {"an unknown type", {300, 100, 90}, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KXGroup* out = reinterpret_cast<KXGroup*>(0x1);
        EXPECT_EQ(LJDF40(c.type, c.record.data(), &out), -1);
        // The pointer is cleared for the unknown type as well, unlike in LJDF2C, which leaves it
        // alone when only the type is wrong.
        EXPECT_EQ(out, nullptr);
    }
}

}  // namespace
