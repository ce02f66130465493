// The cable-rack vertical elbows: the side view's rails about one bend centre (touching the faces
// at equal heights, crossing them when the second end is higher), its mirror, the plans with the
// cross lines of the outside and the inside elbow and the arm's edge marks, the identical twins
// of each pair, the slots that have no effect, and the refusals.
#include "ductform/gen/frame.h"
#include "ductform/gen/generators.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"
#include "ductform/tests/generator_check.h"
#include "ductform/tests/rack_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace {

namespace dt = ductform::test;
using LineRows = std::vector<std::array<double, 4>>;

// Runs the elbow generators LJDF21 and LJDF22 and their twins LJDF2B and LJDF2C on five-slot
// records and checks the status, the out pointer and the drawn pieces by group name. Types 1 and 2
// are side views, types 3 to 6 plans. Slots 1 and 3 enter the expected numbers as half heights b
// and m, slot 2 as the half width c. Coordinates are pinned on LJDF21 and LJDF22, and the
// comparison over random records carries them to the twins. The draw style is library state shared
// between calls, so the tests start from a reset.
class RackVerticalElbowTest : public ::testing::Test {
protected:
    void SetUp() override { ductform::ResetLibraryState(); }

private:
    // Constructed with the fixture, before SetUp, and destroyed after the test body, so the reset
    // and the style changes of a test fall within its lifetime.
    ductform::gen::ScopedLibraryState m_state;
};

// Heights equal, width 400, the angle slot as the engine fills it.
const double kEqual[] = {300, 100, 400, 100, 90};

TEST_F(RackVerticalElbowTest, SideViewBendsBothRailsAboutOneCentre)
{
    // Slots 1 and 3 are both 100, so the outer arc peaks at -450 + 500 = 50, exactly the upper
    // face, and the rail runs into it without a kink.
    dt::GeneratedList g(&LJDF21, 1, kEqual);
    ASSERT_EQ(g.status, 0);
    // b = m = 50: the bend centre at (-450, -450), radii 500 and 400.
    const auto n1 = dt::GroupPieces(g.list, L"N1", 1);
    ASSERT_EQ(n1.size(), 3u);
    dt::ExpectLinePieces(g.list, L"N1", 1, (LineRows{{-600, 50, -450, 50}, {50, -450, 50, -600}}));
    // The last two arguments are start angle and signed sweep: from 90 degrees by -90 the arc
    // leads from (-450, 50) to (50, -450), the ends of the two straight pieces.
    dt::ExpectArc(n1[1], -450, -450, 500, 90, -90);
    const auto n2 = dt::GroupPieces(g.list, L"N2", 1);
    ASSERT_EQ(n2.size(), 3u);
    dt::ExpectLinePieces(g.list, L"N2", 1,
                         (LineRows{{-600, -50, -450, -50}, {-50, -450, -50, -600}}));
    dt::ExpectArc(n2[1], -450, -450, 400, 90, -90);
    // The closed contour is six lines and two arcs. It goes out along the outer rail and back
    // along the inner one, so the inner arc at index 5 sweeps +90 from (-50, -450) to (-450, -50),
    // against the direction it has in N2.
    const auto n10 = dt::GroupPieces(g.list, L"N10", 2);
    ASSERT_EQ(n10.size(), 8u);
    dt::ExpectLinePieces(g.list, L"N10", 2,
                         (LineRows{{-600, 50, -450, 50},
                                 {50, -450, 50, -600},
                                 {50, -600, -50, -600},
                                 {-50, -600, -50, -450},
                                 {-450, -50, -600, -50},
                                 {-600, -50, -600, 50}}));
    dt::ExpectArc(n10[1], -450, -450, 500, 90, -90);
    dt::ExpectArc(n10[5], -450, -450, 400, 0, 90);
    dt::ExpectTwoConnections(g.list, {-600, 0, 0, -600});
    // Connection nodes are left out of the style check; among the others, outlines must have width
    // class 2 and the rest 0.
    for (const dt::NodeView& n : dt::Nodes(g.list)) {
        if (n.meaning == ductform::kMeanConnection)
            continue;
        EXPECT_EQ(n.lineType, 0);
        EXPECT_EQ(n.widthClass, n.meaning == ductform::kMeanOutline ? 2 : 0);
    }
    EXPECT_EQ(dt::KinksAtArcs(g.list), "");
    EXPECT_EQ(dt::CheckGeneratedList(g.list), "");
}

TEST_F(RackVerticalElbowTest, AHigherSecondEndCrossesTheRailFaceAndALowerOneDrawsNoSideView)
{
    // m = 100 > b = 50: centre (-500, -450), outer radius 600 crosses y = 50 twice; the rail turns
    // into the arc at the crossing with the larger x.
    const double higher[] = {300, 100, 400, 200, 90};
    dt::GeneratedList g(&LJDF22, 1, higher);
    ASSERT_EQ(g.status, 0);
    // The face y = 50 lies 500 above the centre, so the half chord is sqrt(110000), about 331.66,
    // and the crossing is at x = -168.34. The arc then starts at about 56.44 degrees instead of 90
    // and sweeps down to 0.
    const double crossing = -500 + std::sqrt(600.0 * 600.0 - 500.0 * 500.0);
    const auto n1 = dt::GroupPieces(g.list, L"N1", 1);
    ASSERT_EQ(n1.size(), 3u);
    // Slots 3 and 4 of a line's values are the x and y of its end, here the point where the rail
    // stops and the arc begins.
    EXPECT_NEAR(n1[0].v[3], crossing, 1e-9);
    EXPECT_NEAR(n1[0].v[4], 50, 1e-9);
    dt::ExpectArc(n1[1], -500, -450, 600,
                  std::atan2(500.0, crossing + 500) * 180 / std::numbers::pi,
                  -std::atan2(500.0, crossing + 500) * 180 / std::numbers::pi);
    // back() on an empty vector is undefined, so the test has to stop here if no line was drawn.
    ASSERT_FALSE(dt::LinePieces(g.list, L"N1", 1).empty());
    const auto last = dt::LinePieces(g.list, L"N1", 1).back();
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(last[k], (std::array<double, 4>{100, -450, 100, -600})[k], 1e-9);
    // m < b: the outer arc never reaches the upper face, so no rail and no list.
    const double lower[] = {300, 200, 400, 100, 90};
    // A non-null marker value, never dereferenced: finding null afterwards proves that the
    // refusing call wrote the pointer itself.
    KXGroup* out = reinterpret_cast<KXGroup*>(0x1);
    EXPECT_EQ(LJDF22(1, lower, &out), -1);
    EXPECT_EQ(out, nullptr);
}

TEST_F(RackVerticalElbowTest, TheSecondSideViewIsTheFirstMirroredInTheXAxis)
{
    dt::GeneratedList one(&LJDF21, 1, kEqual);
    dt::GeneratedList two(&LJDF21, 2, kEqual);
    ASSERT_EQ(one.status, 0);
    ASSERT_EQ(two.status, 0);
    // The factors 1 and -1 keep x and negate y. The names are compared separately below, index by
    // index, which also fixes the order of the nodes.
    EXPECT_EQ(dt::CompareMapped(one.list, two.list, 1, -1), "");
    const auto a = dt::Nodes(one.list);
    const auto b = dt::Nodes(two.list);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        EXPECT_EQ(a[i].name, b[i].name) << i;
    dt::ExpectTwoConnections(two.list, {-600, 0, 0, 600});
}

TEST_F(RackVerticalElbowTest, PlansPlaceTheCrossLinesOfEachElbowAndMarkTheArmsEdge)
{
    // b = 50 (types 3, 4), m = 80 (types 5, 6), c = 200.
    const double r[] = {300, 100, 400, 160, 90};
    // Rows of types 4 and 6 are those of types 3 and 5 with the x signs changed. The face is b =
    // 50 or m = 80 from the axis, and the open end lies 550 further out on the other side: 50 +
    // 550 = 600, 80 + 550 = 630.
    struct Case {
        KXFittingGenerator generator;
        std::uint32_t type;
        double x3, x4;       // the cross lines as drawn
        double start, face;  // the open end and the vertical arm's outer face
        bool dashedMarks;
    };
    // With the arm's edge at -face, the outside elbow's cross lines lie 10 and 20 inward of it:
    // -50 gives -40 and -30, -80 gives -70 and -60. The inside elbow's type 3 has them 20 and 10
    // short of the face at 50, while its type 5 has them beyond the edge, at -100 and -90.
    const Case cases[] = {
        {&LJDF21, 3, -40, -30, -600, 50, true},   {&LJDF21, 4, 40, 30, 600, -50, false},
        {&LJDF21, 5, -70, -60, -630, 80, false},  {&LJDF21, 6, 70, 60, 630, -80, true},
        {&LJDF22, 3, 30, 40, -600, 50, true},     {&LJDF22, 4, -30, -40, 600, -50, false},
        {&LJDF22, 5, -100, -90, -630, 80, false}, {&LJDF22, 6, 100, 90, 630, -80, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.generator == &LJDF21 ? "outside type " : "inside type ") +
                     std::to_string(c.type));
        dt::GeneratedList g(c.generator, c.type, r);
        ASSERT_EQ(g.status, 0);
        // Three sides of a strip 20 deep along the edge at c = 200; the side at the open end is
        // not drawn.
        dt::ExpectLinePieces(g.list, L"N1", 1,
                             (LineRows{{c.start, 200, c.face, 200},
                                     {c.face, 200, c.face, 180},
                                     {c.face, 180, c.start, 180}}));
        dt::ExpectLinePieces(g.list, L"N3", 1, (LineRows{{c.x3, 180, c.x3, -180}}));
        dt::ExpectLinePieces(g.list, L"N4", 1, (LineRows{{c.x4, 180, c.x4, -180}}));
        // The vertical arm is centred on x = 0, so its other edge is the outer face with the sign
        // changed.
        const double mark = -c.face;
        dt::ExpectLinePieces(g.list, L"N5", 1, (LineRows{{mark, 200, mark, 180}}));
        dt::ExpectLinePieces(g.list, L"N6", 1, (LineRows{{mark, -180, mark, -200}}));
        const auto nodes = dt::Nodes(g.list);
        for (const wchar_t* mark : {L"N5A", L"N6A"}) {
            const dt::NodeView* n = dt::FindNamed(nodes, mark);
            ASSERT_NE(n, nullptr);
            // A dashed mark also drops to width class 1, while a solid one has the outline's class
            // 2.
            EXPECT_EQ(n->lineType, c.dashedMarks ? 1 : 0);
            EXPECT_EQ(n->widthClass, c.dashedMarks ? 1 : 2);
        }
        dt::ExpectLinePieces(g.list, L"N10", 2,
                             (LineRows{{c.start, 200, c.face, 200},
                                     {c.face, 200, c.face, -200},
                                     {c.face, -200, c.start, -200},
                                     {c.start, -200, c.start, 200}}));
        dt::ExpectTwoConnections(g.list, {0, 0, c.start, 0});
    }
}

// With b = m = 50 both types have the same face and open end. The outside cross lines coincide at
// -40 and -30, but the inside ones are at 30 and 40 in type 3 and at -70 and -60 in type 5.
TEST_F(RackVerticalElbowTest, AtEqualHeightsTheTwoPlansDifferOnlyInTheMarksStyleAndInsideCrossLines)
{
    for (KXFittingGenerator generator : {&LJDF21, &LJDF22}) {
        const bool inside = generator == &LJDF22;
        SCOPED_TRACE(inside ? "inside" : "outside");
        dt::GeneratedList three(generator, 3, kEqual);
        dt::GeneratedList five(generator, 5, kEqual);
        ASSERT_EQ(three.status, 0);
        ASSERT_EQ(five.status, 0);
        const auto a = dt::Nodes(three.list);
        const auto b = dt::Nodes(five.list);
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            SCOPED_TRACE(std::string(a[i].name.begin(), a[i].name.end()));
            EXPECT_EQ(a[i].name, b[i].name);
            const bool mark = a[i].name == L"N5A" || a[i].name == L"N6A";
            const bool cross = a[i].name == L"N3A" || a[i].name == L"N4A";
            // The comparison works both ways: the marks must differ in line type, and a difference
            // in another node fails too.
            EXPECT_EQ(a[i].lineType != b[i].lineType, mark);
            bool sameValues = true;
            for (int k = 0; k < 8; ++k)
                sameValues = sameValues && a[i].v[k] == b[i].v[k];
            EXPECT_EQ(sameValues, !(inside && cross));
        }
    }
}

TEST_F(RackVerticalElbowTest, EachPairsTwinDrawsTheSameForRandomRecords)
{
    // The fixed seed repeats the same records on each run with the same standard library, so a
    // failing trial number can be reproduced.
    std::mt19937 random(1207);
    std::uniform_real_distribution<double> size(1.0, 2000.0);
    std::uniform_real_distribution<double> angle(-360.0, 360.0);
    const std::pair<KXFittingGenerator, KXFittingGenerator> pairs[] = {{&LJDF21, &LJDF2B},
                                                                       {&LJDF22, &LJDF2C}};
    int drawn = 0;
    for (int trial = 0; trial < 60; ++trial) {
        // Half the records with equal heights, so that the side views draw as well.
        const double h1 = size(random);
        // A braced list is evaluated from left to right, which keeps the order of the random draws
        // defined. Only odd trials draw a second height.
        const double record[] = {size(random), h1, size(random), trial % 2 == 0 ? h1 : size(random),
                                 angle(random)};
        for (const auto& [first, twin] : pairs) {
            for (std::uint32_t type = 1; type <= 6; ++type) {
                SCOPED_TRACE("trial " + std::to_string(trial) + " type " + std::to_string(type));
                dt::GeneratedList a(first, type, record);
                dt::GeneratedList b(twin, type, record);
                // Refusals count as agreement too: the twins must refuse the same records, not
                // just draw the same lists.
                ASSERT_EQ(a.status, b.status);
                EXPECT_EQ(dt::ListDifferences(a.list, b.list), "");
                drawn += a.status == 0 ? 1 : 0;
            }
        }
    }
    // The four plan types alone can give at most 60 * 2 * 4 = 480 lists, so passing needs at least
    // one side view to have been drawn as well.
    EXPECT_GT(drawn, 60 * 2 * 4);
}

TEST_F(RackVerticalElbowTest, TheAngleSlotHasNoEffectAndTheFirstWidthOnlyMeetsTheLimit)
{
    for (std::uint32_t type = 1; type <= 6; ++type) {
        SCOPED_TRACE(type);
        dt::GeneratedList base(&LJDF2B, type, kEqual);
        // Slot 0 sits exactly on the limit of 100000, which is still accepted; 100000.5 below is
        // refused.
        const double other[] = {100000, 100, 400, 100, -17.5};
        dt::GeneratedList changed(&LJDF2B, type, other);
        ASSERT_EQ(base.status, 0);
        EXPECT_EQ(dt::ListDifferences(base.list, changed.list), "");
        const double past[] = {100000.5, 100, 400, 100, 90};
        KXGroup* out = reinterpret_cast<KXGroup*>(0x1);
        EXPECT_EQ(LJDF2B(type, past, &out), -1);
        EXPECT_EQ(out, nullptr);
    }
}

TEST_F(RackVerticalElbowTest, ABadTypeLeavesThePointerUnlessASizeIsAlsoPastTheLimit)
{
    KXGroup* out = reinterpret_cast<KXGroup*>(0x1);
    // Sets a style that differs from the zeros expected below, so these show that even a call
    // refused for its type resets line type and width class.
    KXSetDrawStyle(L"D", L"W");
    EXPECT_EQ(LJDF2C(7, kEqual, &out), -1);
    EXPECT_EQ(out, reinterpret_cast<KXGroup*>(0x1));
    EXPECT_EQ(ductform::State().lineType, 0);
    EXPECT_EQ(ductform::State().widthClass, 0);
    const double past[] = {300, 100, 400, 100001, 90};
    // Type 0 is unknown too, yet the pointer is cleared, so the size limit takes effect before the
    // type is looked at. The pointer still holds the marker from the call above, so the null comes
    // from this call.
    EXPECT_EQ(LJDF2C(0, past, &out), -1);
    EXPECT_EQ(out, nullptr);
    // Sizes of zero or below are drawn as given.
    const double flat[] = {0, 0, 400, 0, 0};
    dt::GeneratedList plan(&LJDF2C, 3, flat);
    EXPECT_EQ(plan.status, 0);
}

}  // namespace
