// The cable-rack two-sided branch: the plan's rails and fillets, the outline and its area, the
// rung representation's mouth lines and run rungs, the mirrored type 2, the views across and
// along the run, which slots each part reads, and refusals.
#include "ductform/gen/frame.h"
#include "ductform/gen/generators.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"
#include "ductform/tests/generator_check.h"
#include "ductform/tests/rack_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {
namespace two_sided_branch_cases {

namespace dt = ductform::test;
using LineRows = std::vector<std::array<double, 4>>;
using Record = std::array<double, 6>;

// Each test begins from a freshly reset library, since the project factor and draw style are
// shared state. Tests that switch projects inside a loop have to repeat the reset themselves,
// because SetUp runs only once per test.
class RackTwoSidedBranchTest : public ::testing::Test {
protected:
    void SetUp() override { ductform::ResetLibraryState(); }

private:
    ductform::gen::ScopedLibraryState m_state;
};

// Even slots hold widths and odd slots heights, one pair for each of the three ends. The
// generators refuse a record whose widths or heights differ, so a valid record repeats a single
// pair.
Record Equal(double width, double height)
{
    return {width, height, width, height, width, height};
}

// The y of every run rung's first line, above and below, in list order.
std::vector<double> RungLineYs(const KXGroup* list)
{
    std::vector<double> ys;
    for (const dt::NodeView& n : dt::NodesWithMeaning(list, ductform::kMeanOutline)) {
        // Matches on the start of the name: N91 groups lie above the branch and N92 groups below
        // it. Both lines of a rung are collected, so the result has two entries per rung, the
        // upper line first.
        if (n.name.rfind(L"N91", 0) == 0 || n.name.rfind(L"N92", 0) == 0)
            ys.push_back(n.v[1]);
    }
    return ys;
}

TEST_F(RackTwoSidedBranchTest, PlanOfTheSideRails)
{
    // Half the width is 150. The fillet radius of 300 puts the arc centres 450 from each axis, and
    // the straight ends add another 150, so the run and the branch end at 600.
    const Record r = Equal(300, 100);
    dt::GeneratedList g(&LJDF50, 1, r.data());
    ASSERT_EQ(g.status, 0);
    // a = d = 150: the run from y -600 to 600, the branch's end at x -600.
    dt::ExpectLinePieces(g.list, L"N1", 1, {{150, 600, 150, -600}, {130, 600, 130, -600}});
    const LineRows n2 = dt::LinePieces(g.list, L"N2", 1);
    ASSERT_EQ(n2.size(), 4u);
    // The outer face stops at y 450, where the fillet takes over, and resumes at x -450 along the
    // branch. The inner face does the same, 20 further into the rack.
    EXPECT_EQ(n2[0], (std::array<double, 4>{-150, 600, -150, 450}));
    EXPECT_EQ(n2[1], (std::array<double, 4>{-450, 150, -600, 150}));
    EXPECT_EQ(n2[2], (std::array<double, 4>{-130, 600, -130, 450}));
    EXPECT_EQ(n2[3], (std::array<double, 4>{-450, 130, -600, 130}));
    struct ArcCase {
        const wchar_t* node;
        // The sign of the sweep carries the direction, negative for clockwise. The arcs above and
        // below the branch start at the same angle and turn opposite ways.
        double cy, radius, startDeg, sweepDeg;
    };
    // Clockwise above the branch, counter-clockwise below it, about (-450, ±450).
    const ArcCase arcs[] = {
        {L"N2B", 450, 300, 0, -90},
        {L"N2E", 450, 320, 0, -90},
        {L"N3B", -450, 300, 0, 90},
        {L"N3E", -450, 320, 0, 90},
    };
    for (const ArcCase& c : arcs) {
        SCOPED_TRACE(std::string(c.node, c.node + 3));
        const dt::RackArc arc = dt::ArcOf(g.list, c.node, 1);
        EXPECT_NEAR(arc.cx, -450, 1e-9);
        EXPECT_NEAR(arc.cy, c.cy, 1e-9);
        EXPECT_NEAR(arc.radius, c.radius, 1e-9);
        EXPECT_NEAR(arc.sweepDeg, c.sweepDeg, 1e-9);
        // At start angle 0 the arcs begin at -450 + 300 = -150 and -450 + 320 = -130, exactly
        // where the straight pieces of the two faces end.
        EXPECT_NEAR(arc.x0, -450 + c.radius * std::cos(c.startDeg * std::numbers::pi / 180), 1e-9);
    }
    const auto points = dt::ConnectionPoints(g.list);
    ASSERT_EQ(points.size(), 3u);
    // The order is part of the result: the branch's end first, then the run's end at negative y,
    // then the one at positive y.
    EXPECT_EQ(points[0], (std::array<double, 2>{-600, 0}));
    EXPECT_EQ(points[1], (std::array<double, 2>{0, -600}));
    EXPECT_EQ(points[2], (std::array<double, 2>{0, 600}));
    for (const dt::NodeView& n : dt::NodesWithMeaning(g.list, ductform::kMeanOutline)) {
        EXPECT_EQ(n.lineType, 0);
        EXPECT_EQ(n.widthClass, 2);
    }
    for (const dt::NodeView& n : dt::NodesWithMeaning(g.list, ductform::kMeanHiding)) {
        EXPECT_EQ(n.name.substr(0, 2), L"N1");
        EXPECT_EQ(n.widthClass, 0);
    }
    EXPECT_EQ(dt::CheckGeneratedList(g.list), "");
    // Six arcs with two ends each make 12 smooth joins; a corner at any of those ends would lower
    // the count.
    EXPECT_EQ(dt::KinksAtArcs(g.list), "");
    // Four rail arcs and the outline's two, each between two straight pieces.
    EXPECT_EQ(dt::RackTangentJoins(g.list), 12);
}

TEST_F(RackTwoSidedBranchTest, OutlineAreaIsTheRunAndBranchPlusTwoFillets)
{
    struct Case {
        double width;
        int project;
    };
    // The last case is the first one ten times larger, at unit factor 10. The width of 50 makes
    // the rack much narrower than its fixed fillets.
    for (const Case c : {Case{300, 1}, Case{600, 1}, Case{50, 1}, Case{3000, 2}}) {
        SCOPED_TRACE(std::to_string(c.width) + " project " + std::to_string(c.project));
        ductform::ResetLibraryState();
        KXSetProject(c.project);
        const double u = c.project == 2 ? 10.0 : 1.0;
        for (KXFittingGenerator generator : {&LJDF50, &LJDF5A}) {
            const Record r = Equal(c.width, 100 * u);
            dt::GeneratedList g(generator, 1, r.data());
            ASSERT_EQ(g.status, 0);
            const double half = c.width / 2;
            const double fillet = 300 * u;
            // The run is a rectangle, the branch another one 450 long from the run's face, and
            // each fillet adds a square less a quarter circle. For a width of 300 that is 360000 +
            // 135000 + 38628.3 = 533628.3.
            const double analytic = 2 * half * 2 * (450 * u + half) + 450 * u * 2 * half +
                                    2 * (fillet * fillet - std::numbers::pi * fillet * fillet / 4);
            double tolerance = 0;
            // This call also fills in the tolerance used for the flattened area below, so it has
            // to come first. The exact area itself is held to rounding error only.
            const double exact = dt::ExactHidingArea(g.list, 100, &tolerance);
            EXPECT_NEAR(exact, analytic, 1e-9 * analytic);
            EXPECT_NEAR(dt::FlattenedHidingArea(g.list, 100), analytic,
                        tolerance + 1e-9 * analytic);
        }
    }
}

TEST_F(RackTwoSidedBranchTest, RungPlanDrawsTheMouthLinesAndTheBranchRung)
{
    const Record r = Equal(300, 100);
    dt::GeneratedList g(&LJDF5A, 1, r.data());
    ASSERT_EQ(g.status, 0);
    // Half chords of the 320 inner arc, centred at (-450, 450), at horizontal distances 300, 260
    // and 20 from the centre. Subtracted from 450 they tell where a line across the mouth meets
    // the rail: at x -150 the distance is 300, s1 is 111.355 and the line ends at y 338.645.
    const double s1 = std::sqrt(320.0 * 320 - 300 * 300);
    const double s2 = std::sqrt(320.0 * 320 - 260 * 260);
    const double s3 = std::sqrt(320.0 * 320 - 20 * 20);
    dt::ExpectLinePieces(g.list, L"N50", 1, {{-130, 450, -130, -450}});
    dt::ExpectLinePieces(
        g.list, L"N5", 1,
        {{-150, 450 - s1, -150, -(450 - s1)}, {-190, 450 - s2, -190, -(450 - s2)}});
    // The branch's rung is centred on x -450, where the fillet ends. Its line at -430 still meets
    // the arcs, at y 130.626, while the one at -470 is already between straight rails and stops at
    // 130.
    dt::ExpectLinePieces(g.list, L"N6", 1,
                         {{-430, 450 - s3, -430, -(450 - s3)}, {-470, 130, -470, -130}});
    EXPECT_NEAR(450 - s1, 338.645, 5e-4);
    // The rails first, then the mouth lines, the branch's rung and the run's rungs above, then
    // below.
    std::vector<std::wstring> order;
    // Cuts the running letter and keeps a name only when it differs from the previous one. A group
    // that came back later in the list would appear twice and fail the comparison.
    for (const dt::NodeView& n : dt::NodesWithMeaning(g.list, ductform::kMeanOutline)) {
        const std::wstring group = n.name.substr(0, n.name.size() - 1);
        if (order.empty() || order.back() != group)
            order.push_back(group);
    }
    EXPECT_EQ(order, (std::vector<std::wstring>{L"N1", L"N2", L"N3", L"N50", L"N5", L"N6", L"N911",
                                                L"N9110", L"N921", L"N9210"}));
    // N911 holds the rung nearest the branch, and N9110 takes the ones farther out. Above and
    // below alike, the line with the larger y comes first: 170 before 130, and -130 before -170.
    dt::ExpectLinePieces(g.list, L"N911", 1, {{-130, 170, 130, 170}, {-130, 130, 130, 130}});
    dt::ExpectLinePieces(g.list, L"N921", 1, {{-130, -130, 130, -130}, {-130, -170, 130, -170}});
    for (const dt::NodeView& n : dt::NodesWithMeaning(g.list, ductform::kMeanOutline)) {
        EXPECT_EQ(n.lineType, 0);
        EXPECT_EQ(n.widthClass, 2);
    }
    EXPECT_EQ(dt::CheckGeneratedList(g.list), "");
    EXPECT_EQ(dt::RackTangentJoins(g.list), 12);
}

// The run ends at 450 plus half the width, and a further rung appears once its centre lies short
// of that end. Half widths of 300 and 301 straddle the step: the end at 750 gives no rung at 750,
// the end at 751 does.
TEST_F(RackTwoSidedBranchTest, RunRungsFollowTheBranchWidth)
{
    struct Case {
        double a;  // half the width, in units
        std::vector<double> centres;
    };
    const Case cases[] = {
        {150, {150, 450}},      {300, {150, 450}},
        {301, {150, 450, 750}},  // the outer rung's outer line 19 past the run's end at 751
        {600, {150, 450, 750}}, {601, {150, 450, 750, 1050}},
        {25, {150, 450}},
    };
    for (int project : {1, 2}) {
        const double u = project == 2 ? 10.0 : 1.0;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.a) + " u " + std::to_string(u));
            // The project is switched inside the loop, so the state is reset before each case
            // rather than relying on SetUp.
            ductform::ResetLibraryState();
            KXSetProject(project);
            const Record r = Equal(2 * c.a * u, 100 * u);
            dt::GeneratedList g(&LJDF5A, 1, r.data());
            ASSERT_EQ(g.status, 0);
            std::vector<double> expected;
            // The 20 is added on both sides without mirroring, because a rung's upper line comes
            // first below the branch too: the centre at -150 gives -130.
            for (double side : {1.0, -1.0}) {
                for (double centre : c.centres)
                    expected.push_back(side * centre * u + 20 * u);
            }
            const std::vector<double> ys = RungLineYs(g.list);
            // Two lines per rung; the loop after it compares the even entries, the upper line of
            // each rung.
            ASSERT_EQ(ys.size(), 2 * expected.size());
            for (std::size_t i = 0; i < expected.size(); ++i)
                EXPECT_NEAR(ys[2 * i], expected[i], 1e-9) << i;
            // The side-rail representation draws none.
            dt::GeneratedList rails(&LJDF50, 1, r.data());
            EXPECT_TRUE(RungLineYs(rails.list).empty());
        }
    }
    // a = 301: the outer rungs reach 770 against the run's ends at 751; nothing trims them.
    ductform::ResetLibraryState();
    const Record r = Equal(602, 100);
    dt::GeneratedList g(&LJDF5A, 1, r.data());
    const LineRows outer = dt::LinePieces(g.list, L"N9110", 1);
    // Two rungs share the group N9110. Pieces 0 and 1 belong to the centre at 450, so piece 2 is
    // the upper line of the rung at 750; its x runs to the inner face at 301 - 20 = 281.
    ASSERT_EQ(outer.size(), 4u);
    EXPECT_NEAR(outer[2][1], 770, 1e-9);
    EXPECT_NEAR(outer[2][2], 281, 1e-9);
}

TEST_F(RackTwoSidedBranchTest, TypeTwoIsTheMirrorImageWithTheRunEndsSwapped)
{
    const Record r = Equal(400, 100);
    for (KXFittingGenerator generator : {&LJDF50, &LJDF5A}) {
        dt::GeneratedList one(generator, 1, r.data());
        dt::GeneratedList two(generator, 2, r.data());
        ASSERT_EQ(two.status, 0);
        // The factors multiply x and y, so this maps type 1 onto type 2 by flipping y.
        EXPECT_EQ(dt::CompareMapped(one.list, two.list, 1.0, -1.0), "");
        const auto points = dt::ConnectionPoints(two.list);
        ASSERT_EQ(points.size(), 3u);
        // The branch's end stays first, but the second point is now the run's end at positive y.
        // Code that picks a run end by its position in the list gets the opposite end in type 2.
        // The ends lie at 450 + 200 = 650.
        EXPECT_EQ(points[0], (std::array<double, 2>{-650, 0}));
        EXPECT_EQ(points[1], (std::array<double, 2>{0, 650}));
        EXPECT_EQ(points[2], (std::array<double, 2>{0, -650}));
        EXPECT_EQ(dt::KinksAtArcs(two.list), "");
    }
}

TEST_F(RackTwoSidedBranchTest, ViewsAcrossAndAlongTheRun)
{
    const Record r = Equal(300, 100);
    // Type 3: the run in front, the branch's opening behind it dashed.
    dt::GeneratedList three(&LJDF50, 3, r.data());
    ASSERT_EQ(three.status, 0);
    dt::ExpectLinePieces(three.list, L"N1", 1, {{-600, 50, 600, 50}, {-600, -50, 600, -50}});
    dt::ExpectLinePieces(three.list, L"N2", 1, {{-150, 50, -150, -50}, {-130, 50, -130, -50}});
    dt::ExpectLinePieces(three.list, L"N3", 1, {{150, 50, 150, -50}, {130, 50, 130, -50}});
    dt::ExpectLinePieces(three.list, L"N4", 1, {{-130, -40, 130, -40}, {-130, -30, 130, -30}});
    for (const dt::NodeView& n : dt::NodesWithMeaning(three.list, ductform::kMeanOutline)) {
        // The prefix would match the hiding group N10 as well, but the loop already keeps outline
        // nodes only. Lines behind the front are dashed and one width class lower.
        const bool front = n.name.rfind(L"N1", 0) == 0;
        EXPECT_EQ(n.lineType, front ? 0 : 1) << std::string(n.name.begin(), n.name.end());
        EXPECT_EQ(n.widthClass, front ? 2 : 1);
    }
    dt::ExpectLinePieces(
        three.list, L"N10", 2,
        {{-600, -50, 600, -50}, {600, -50, 600, 50}, {600, 50, -600, 50}, {-600, 50, -600, -50}});
    // Type 4: the branch's rails towards the viewer, solid.
    dt::GeneratedList four(&LJDF50, 4, r.data());
    ASSERT_EQ(four.status, 0);
    // Each side is an open chain from the run's end to the inner face and back, with the rail's
    // outer face as a separate line; nothing closes the drawing at x -600. N2 repeats it mirrored
    // on the right.
    dt::ExpectLinePieces(four.list, L"N1", 1,
                         {{-600, 50, -130, 50},
                          {-130, 50, -130, -50},
                          {-130, -50, -600, -50},
                          {-150, 50, -150, -50}});
    dt::ExpectLinePieces(
        four.list, L"N2", 1,
        {{600, 50, 130, 50}, {130, 50, 130, -50}, {130, -50, 600, -50}, {150, 50, 150, -50}});
    dt::ExpectLinePieces(four.list, L"N3", 1, {{-130, -40, 130, -40}, {-130, -30, 130, -30}});
    // Type 5: along the run, the branch towards -x.
    dt::GeneratedList five(&LJDF50, 5, r.data());
    ASSERT_EQ(five.status, 0);
    // The letters belong to the group names in this view, so N1a and N1b have to be asked for
    // separately.
    dt::ExpectLinePieces(five.list, L"N1a", 1,
                         {{-600, 50, -130, 50}, {-130, 50, -130, -50}, {-130, -50, -600, -50}});
    dt::ExpectLinePieces(five.list, L"N1b", 1, {{-150, 50, -150, -50}});
    dt::ExpectLinePieces(five.list, L"N2", 1, {{-130, -40, 130, -40}, {-130, -30, 130, -30}});
    dt::ExpectLinePieces(
        five.list, L"N3", 1,
        {{130, 50, 150, 50}, {150, 50, 150, -50}, {150, -50, 130, -50}, {130, -50, 130, 50}});
    // The outline is not centred: it reaches -600 on the branch's side but only 150, the far
    // rail's outer face, on the other.
    dt::ExpectLinePieces(
        five.list, L"N1", 2,
        {{-600, -50, 150, -50}, {150, -50, 150, 50}, {150, 50, -600, 50}, {-600, 50, -600, -50}});
    struct Points {
        std::uint32_t type;
        std::vector<std::array<double, 2>> expected;
    };
    // The three ends keep the order of the plan: branch, then the two run ends. Seen along the
    // branch its end falls on the origin, and seen along the run both run ends do, so the origin
    // is listed twice in types 5 and 6.
    const Points points[] = {
        {3, {{0, 0}, {-600, 0}, {600, 0}}},
        {4, {{0, 0}, {600, 0}, {-600, 0}}},
        {5, {{-600, 0}, {0, 0}, {0, 0}}},
        {6, {{600, 0}, {0, 0}, {0, 0}}},
    };
    for (const Points& p : points) {
        dt::GeneratedList g(&LJDF50, p.type, r.data());
        EXPECT_EQ(dt::ConnectionPoints(g.list), p.expected) << p.type;
    }
    dt::GeneratedList six(&LJDF50, 6, r.data());
    EXPECT_EQ(dt::CompareMapped(five.list, six.list, -1.0, 1.0), "");
    // The rung representation draws the same views, node for node.
    for (std::uint32_t type = 3; type <= 6; ++type) {
        // Rungs show in the plan only, so for the other views both codes must give the same list,
        // names and order included.
        dt::GeneratedList rails(&LJDF50, type, r.data());
        dt::GeneratedList rungs(&LJDF5A, type, r.data());
        EXPECT_EQ(dt::ListDifferences(rails.list, rungs.list), "") << type;
    }
}

TEST_F(RackTwoSidedBranchTest, EachViewReadsItsOwnSlots)
{
    // With the checks passed every height is one value; the views take the height from slot 3
    // (types 3, 4) and slot 1 (types 5, 6), the plan none, and each type's widths as listed.
    const Record r = Equal(300, 160);
    for (std::uint32_t type = 1; type <= 6; ++type) {
        dt::GeneratedList g(&LJDF5A, type, r.data());
        ASSERT_EQ(g.status, 0);
        double top = -1e300;
        for (const dt::NodeView& n : dt::NodesWithMeaning(g.list, ductform::kMeanHiding))
            top = std::max({top, n.v[1], n.v[4]});
        // The highest point of the hiding outline shows what a view was built from: the plan
        // reaches the run's end at 450 + 150 = 600, the other views half the height, 160 / 2 = 80.
        EXPECT_NEAR(top, type <= 2 ? 600 : 80, 1e-9) << type;
    }
    // Slots 4 and 5 take part in the checks only: a change there alone is refused.
    for (std::size_t slot : {4u, 5u}) {
        Record changed = r;
        // A change of 1 makes the last end differ from the other two, which is enough for a
        // refusal even though the plan draws nothing from that slot.
        changed[slot] += 1;
        KXGroup sentinel{};
        KXGroup* out = &sentinel;
        EXPECT_EQ(LJDF50(1, changed.data(), &out), -1) << slot;
        EXPECT_EQ(out, nullptr);
    }
}

TEST_F(RackTwoSidedBranchTest, RefusalsAndWhatTheyLeave)
{
    struct Case {
        std::uint32_t type;
        Record record;
        int status;
        // A refused size sets the caller's pointer to null, while a type that is not drawn leaves
        // it as it was. After a failure the pointer may therefore still hold its old value.
        bool clears;  // *out set to null
    };
    // The next representable number above 300. Widths and heights are compared exactly, with no
    // tolerance, so callers should copy one value into all three slots instead of computing each
    // separately.
    const double next = std::nextafter(300.0, 1e9);
    // The limit of 100000 is inclusive. In the last row both the size and the type are bad, and
    // the cleared pointer shows that the size check came first.
    const Case cases[] = {
        {1, Equal(100000, 100000), 0, false},            // at the limit
        {1, Equal(100000.001, 100), -1, true},           // past it
        {3, {300, 100, next, 100, 300, 100}, -1, true},  // widths differ in the last digit
        {5, {300, 100, 300, 100, 300, std::nextafter(100.0, 0.0)}, -1, true},
        {1, Equal(0, 100), -1, true},
        {1, Equal(300, -100), -1, true},
        {1, Equal(std::nan(""), 100), -1, true},
        {0, Equal(300, 100), -1, false},  // a type not drawn leaves the pointer
        {7, Equal(300, 100), -1, false},
        {0, Equal(-300, 100), -1, true},  // the sizes are checked before the type
    };
    for (KXFittingGenerator generator : {&LJDF50, &LJDF5A}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.record[0]) + " " +
                         std::to_string(c.record[5]));
            // Gives the library another style before the call, so the zeros checked after a
            // refusal come from the generator and not from SetUp.
            KXSetDrawStyle(L"D", L"W");
            KXGroup sentinel{};
            KXGroup* out = &sentinel;
            EXPECT_EQ(generator(c.type, c.record.data(), &out), c.status);
            // Only a successful call hands over a list to free. After a refusal the pointer can
            // still be the address of the local sentinel, which must not reach KXFreeGroupAll.
            if (c.status == 0)
                KXFreeGroupAll(&out);
            else
                EXPECT_EQ(out, c.clears ? nullptr : &sentinel);
            // The style is set on entry, before any check.
            if (c.status != 0) {
                // Holds for an undrawn type as well: that path leaves the pointer alone but still
                // resets the style.
                EXPECT_EQ(ductform::State().lineType, 0);
                EXPECT_EQ(ductform::State().widthClass, 0);
            }
        }
    }
}

}  // namespace two_sided_branch_cases
}  // namespace
