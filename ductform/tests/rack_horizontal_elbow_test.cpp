// The cable-rack horizontal elbow: the plan's rails, arcs, outline and connection points at 90
// and 45 degrees, the mirrored type 2, the rung representation's rungs, first-leg width, checks
// and caller's style; the views along and across the first leg with their hidden lines; fillets
// meeting rails tangentially; refusals.
#include "ductform/gen/frame.h"
#include "ductform/gen/generators.h"
#include "ductform/gen/rack/rack_kit.h"
#include "ductform/kernel/construction_items.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"
#include "ductform/tests/generator_check.h"
#include "ductform/tests/rack_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace {

namespace dt = ductform::test;
using LineRows = std::vector<std::array<double, 4>>;

class RackHorizontalElbowTest : public ::testing::Test {
protected:
    void SetUp() override { ductform::ResetLibraryState(); }

private:
    ductform::gen::ScopedLibraryState m_state;
};

// W1 = W2 = 300, H 100, at the angle.
std::array<double, 5> ElbowRecordAt(double angleDeg)
{
    return {300, 100, 300, 100, angleDeg};
}

TEST_F(RackHorizontalElbowTest, RightAnglePlanRunsRailsRoundTheBendCentre)
{
    const auto r = ElbowRecordAt(90);
    for (KXFittingGenerator generator : {&LJDF20, &LJDF2A}) {
        KXSetDrawStyle(L"R", L"M");
        dt::GeneratedList g(generator, 1, r.data());
        ASSERT_EQ(g.status, 0);
        // Outer edge: along the first leg to the bend's start, a clockwise quarter of radius 600
        // about C (-450, -450), then down the second leg to its open end.
        dt::ExpectLinePieces(g.list, L"N1", 1, {{-600, 150, -450, 150}, {150, -450, 150, -600}});
        const dt::RackArc outer = dt::ArcOf(g.list, L"N1B", 1);
        EXPECT_NEAR(outer.cx, -450, 1e-9);
        EXPECT_NEAR(outer.cy, -450, 1e-9);
        EXPECT_NEAR(outer.radius, 600, 1e-9);
        EXPECT_NEAR(outer.sweepDeg, -90, 1e-9);
        EXPECT_NEAR(outer.x0, -450, 1e-9);
        EXPECT_NEAR(outer.y0, 150, 1e-9);
        EXPECT_NEAR(outer.x1, 150, 1e-9);
        EXPECT_NEAR(outer.y1, -450, 1e-9);
        dt::ExpectLinePieces(g.list, L"N2", 1,
                             {{-600, -150, -450, -150}, {-150, -450, -150, -600}});
        dt::ExpectLinePieces(g.list, L"N3", 1, {{-600, 130, -450, 130}, {130, -450, 130, -600}});
        dt::ExpectLinePieces(g.list, L"N4", 1,
                             {{-600, -130, -450, -130}, {-130, -450, -130, -600}});
        EXPECT_NEAR(dt::ArcOf(g.list, L"N2B", 1).radius, 300, 1e-9);
        EXPECT_NEAR(dt::ArcOf(g.list, L"N3B", 1).radius, 580, 1e-9);
        EXPECT_NEAR(dt::ArcOf(g.list, L"N4B", 1).radius, 320, 1e-9);
        dt::ExpectTwoConnections(g.list, {-600, 0, 0, -600});
        EXPECT_EQ(dt::CheckGeneratedList(g.list), "");
    }
}

TEST_F(RackHorizontalElbowTest, FortyFiveDegreePlanAndItsMirror)
{
    const auto r = ElbowRecordAt(45);
    const double t = std::tan(22.5 * std::numbers::pi / 180.0);
    const double tk = t * 450;  // 186.40
    const double d = 150 + tk;  // 336.40
    const double s = std::sqrt(0.5);
    ASSERT_NEAR(tk, 186.40, 0.005);
    for (std::uint32_t type : {1u, 2u}) {
        SCOPED_TRACE(type);
        const double sy = type == 1 ? 1 : -1;
        dt::GeneratedList g(&LJDF20, type, r.data());
        ASSERT_EQ(g.status, 0);
        const dt::RackArc outer = dt::ArcOf(g.list, L"N1B", 1);
        EXPECT_NEAR(outer.cx, -186.40, 0.005);
        EXPECT_NEAR(outer.cy, -450 * sy, 1e-9);
        EXPECT_NEAR(outer.radius, 600, 1e-9);
        EXPECT_NEAR(std::fabs(outer.sweepDeg), 45, 1e-9);
        // The outer edge starts at the first leg's open end and ends at the second's, [d, 150].
        dt::ExpectLinePieces(
            g.list, L"N1", 1,
            {{-d, 150, -tk, 150},
             {tk * s + 150 * s, (-tk * s + 150 * s), d * s + 150 * s, -d * s + 150 * s}},
            sy);
        dt::ExpectTwoConnections(g.list, {-d, 0, d * s, -d * s * sy});
        const auto points = dt::ConnectionPoints(g.list);
        EXPECT_NEAR(points[1][0], 237.87, 0.005);
        EXPECT_NEAR(points[1][1], -237.87 * sy, 0.005);
        EXPECT_EQ(dt::CheckGeneratedList(g.list), "");
    }
    // Exactly 90 is built from axis-parallel lines; just below it the general construction gives
    // the same figure within the angle's change.
    const auto right = ElbowRecordAt(90);
    const auto almost = ElbowRecordAt(90 - 1e-9);
    dt::GeneratedList a(&LJDF20, 1, right.data());
    dt::GeneratedList b(&LJDF20, 1, almost.data());
    const auto pa = dt::LinePieces(a.list, L"N2", 1);
    const auto pb = dt::LinePieces(b.list, L"N2", 1);
    ASSERT_EQ(pa.size(), pb.size());
    for (std::size_t i = 0; i < pa.size(); ++i) {
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(pa[i][k], pb[i][k], 1e-5);
    }
}

TEST_F(RackHorizontalElbowTest, RungPlanAddsSixRungLinesAndTakesTheCallersStyle)
{
    const auto r = ElbowRecordAt(90);
    KXSetDrawStyle(L"D", L"IN");
    dt::GeneratedList g(&LJDF2A, 1, r.data());
    ASSERT_EQ(g.status, 0);
    // Rungs 20 either side of the bend's start (x = -450), its bisector and its end (y = -450).
    dt::ExpectLinePieces(g.list, L"N11", 1, {{-470, 130, -470, -130}});
    const double up = std::sqrt(580.0 * 580.0 - 400.0) - 450;
    const double down = std::sqrt(320.0 * 320.0 - 400.0) - 450;
    dt::ExpectLinePieces(g.list, L"N12", 1, {{-430, up, -430, down}});
    dt::ExpectLinePieces(g.list, L"N15", 1, {{up, -430, down, -430}});
    dt::ExpectLinePieces(g.list, L"N16", 1, {{-130, -470, 130, -470}});
    // The bisector's rungs run along 45 degrees, 20 either side of it.
    for (const wchar_t* name : {L"N13", L"N14"}) {
        const LineRows p = dt::LinePieces(g.list, name, 1);
        ASSERT_EQ(p.size(), 1u) << name;
        EXPECT_NEAR(std::hypot(p[0][0] + 450, p[0][1] + 450), 580, 1e-6);
        EXPECT_NEAR(std::hypot(p[0][2] + 450, p[0][3] + 450), 320, 1e-6);
        EXPECT_NEAR(std::fabs((p[0][0] + 450) - (p[0][1] + 450)) / std::sqrt(2.0), 20, 1e-6);
    }
    // Rungs first, then the rails; the outline is "O1"; every node in the caller's style.
    const auto nodes = dt::Nodes(g.list);
    ASSERT_GE(nodes.size(), 6u);
    EXPECT_EQ(nodes[0].name, L"N11A");
    EXPECT_EQ(nodes[6].name, L"N1A");
    EXPECT_EQ(dt::LinePieces(g.list, L"O1", 2).size(), 6u);
    for (const dt::NodeView& n : nodes) {
        EXPECT_EQ(n.lineType, 1) << std::string(n.name.begin(), n.name.end());
        EXPECT_EQ(n.widthClass, 3);
    }
    EXPECT_EQ(dt::CheckGeneratedList(g.list), "");

    // The side-rail plan sets its own: rails wide, outline and points plain.
    KXSetDrawStyle(L"D", L"IN");
    dt::GeneratedList plain(&LJDF20, 1, r.data());
    for (const dt::NodeView& n : dt::Nodes(plain.list)) {
        EXPECT_EQ(n.lineType, 0);
        EXPECT_EQ(n.widthClass, n.meaning == ductform::kMeanOutline ? 2 : 0);
    }
}

TEST_F(RackHorizontalElbowTest, RungPlanTakesTheFirstLegsWidthFromTheSecond)
{
    // The bend centre stays 300 + W1/2 below the first leg's centre line in both.
    const double r[] = {200, 100, 300, 100, 45};
    dt::GeneratedList rungs(&LJDF2A, 1, r);
    dt::GeneratedList rails(&LJDF20, 1, r);
    ASSERT_EQ(rungs.status, 0);
    ASSERT_EQ(rails.status, 0);
    EXPECT_NEAR(dt::LinePieces(rungs.list, L"N1", 1).at(0)[1], 150, 1e-9);
    EXPECT_NEAR(dt::LinePieces(rails.list, L"N1", 1).at(0)[1], 100, 1e-9);
    EXPECT_NEAR(dt::ArcOf(rungs.list, L"N2B", 1).cy, -400, 1e-9);
    EXPECT_NEAR(dt::ArcOf(rails.list, L"N2B", 1).cy, -400, 1e-9);
}

TEST_F(RackHorizontalElbowTest, FilletsMeetTheRailsTangentially)
{
    for (double angle : {90.0, 60.0, 45.0, 10.0}) {
        for (KXFittingGenerator generator : {&LJDF20, &LJDF2A}) {
            for (std::uint32_t type : {1u, 2u}) {
                SCOPED_TRACE(std::to_string(angle) + " type " + std::to_string(type));
                const auto r = ElbowRecordAt(angle);
                dt::GeneratedList g(generator, type, r.data());
                ASSERT_EQ(g.status, 0);
                // Each rail has an arc between two straight pieces; the outline has two such arcs.
                EXPECT_EQ(dt::RackTangentJoins(g.list), 2 * 4 + 4);
            }
        }
    }
}

TEST_F(RackHorizontalElbowTest, ViewsAlongTheFirstLegAtFortyFiveDegrees)
{
    const auto r = ElbowRecordAt(45);
    dt::GeneratedList g(&LJDF20, 3, r.data());
    ASSERT_EQ(g.status, 0);
    const double xA = -343.93, xB = -131.80, xAi = -329.79, xBi = -145.94;
    auto near = [](const LineRows& got, const LineRows& want) {
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            for (int k = 0; k < 4; ++k)
                EXPECT_NEAR(got[i][k], want[i][k], 0.005) << i << " " << k;
        }
    };
    near(dt::LinePieces(g.list, L"Nm1", 1), {{xB, 50, xB, -50}});
    near(dt::LinePieces(g.list, L"Nm2", 1), {{xAi, 50, xAi, -50}});
    near(dt::LinePieces(g.list, L"Nm3", 1), {{xAi, -30, xBi, -30}});
    // xLi = -130 lies right of xBi: the inner rail's end is three-sided.
    near(dt::LinePieces(g.list, L"Nm6", 1),
         {{xAi, 50, xA, 50}, {xA, 50, xA, -50}, {xA, -50, xAi, -50}});
    near(dt::LinePieces(g.list, L"N1", 2),
         {{xA, 50, xA, -50}, {xA, -50, 150, -50}, {150, -50, 150, 50}, {150, 50, xA, 50}});
    const auto points = dt::ConnectionPoints(g.list);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0], (std::array<double, 2>{0, 0}));
    EXPECT_NEAR(points[1][0], xA, 0.005);
    // The right rail's inner face of the first leg stands behind the outer rail: dashed; the
    // list seen from beyond the bend is solid.
    bool dashedBehind = false;
    for (const dt::NodeView& n : dt::NodesWithMeaning(g.list, 1)) {
        if (n.name.rfind(L"Nm", 0) == 0) {
            EXPECT_EQ(n.lineType, 0);
        }
        if (n.kind == ductform::kKindLine && n.lineType == 1 && std::fabs(n.v[0] - 130) < 1e-9 &&
            std::fabs(n.v[3] - 130) < 1e-9)
            dashedBehind = true;
    }
    EXPECT_TRUE(dashedBehind);
    dt::CheckOptions options;
    options.connectionsOnHiding = false;
    EXPECT_EQ(dt::CheckGeneratedList(g.list, options), "");

    // Type 4: the pieces of the list seen from beyond the bend, then the first leg's, mirrored.
    dt::GeneratedList back(&LJDF20, 4, r.data());
    ASSERT_EQ(back.status, 0);
    const auto nodes = dt::NodesWithMeaning(back.list, 1);
    ASSERT_GE(nodes.size(), 5u);
    EXPECT_EQ(nodes[nodes.size() - 1].name.substr(0, 3), L"Nw5");
    near(dt::LinePieces(back.list, L"Nw1", 1), {{-150, 50, -130, 50},
                                                {-130, 50, -130, -50},
                                                {-130, -50, -150, -50},
                                                {-150, -50, -150, 50}});
    EXPECT_NEAR(dt::ConnectionPoints(back.list).at(1)[0], -xA, 0.005);
    EXPECT_EQ(dt::CheckGeneratedList(back.list, options), "");

    // At 10 degrees the end's outer rail face lies right of the inner rail: a closed rectangle.
    const auto narrow = ElbowRecordAt(10);
    dt::GeneratedList ten(&LJDF20, 3, narrow.data());
    ASSERT_EQ(ten.status, 0);
    near(dt::LinePieces(ten.list, L"Nm6", 1), {{-180.60, 50, -130, 50},
                                               {-130, 50, -130, -50},
                                               {-130, -50, -180.60, -50},
                                               {-180.60, -50, -180.60, 50}});
}

TEST_F(RackHorizontalElbowTest, ViewsAcrossTheFirstLegAtFortyFiveDegrees)
{
    const auto r = ElbowRecordAt(45);
    const double xE = -336.40, xG = 237.87, xP = 343.93, xQ = 131.80;
    for (std::uint32_t type : {5u, 6u}) {
        SCOPED_TRACE(type);
        const double sx = type == 5 ? 1 : -1;
        dt::GeneratedList g(&LJDF20, type, r.data());
        ASSERT_EQ(g.status, 0);
        const auto points = dt::ConnectionPoints(g.list);
        ASSERT_EQ(points.size(), 2u);
        EXPECT_NEAR(points[0][0], sx * xE, 0.005);
        EXPECT_NEAR(points[1][0], sx * xG, 0.005);
        const LineRows outline = dt::LinePieces(g.list, L"N1", 2);
        ASSERT_EQ(outline.size(), 4u);
        EXPECT_NEAR(outline[0][0], sx * xP, 0.005);
        EXPECT_NEAR(outline[1][2], sx * xE, 0.005);
        const LineRows side = dt::LinePieces(g.list, type == 5 ? L"N11" : L"N22", 1);
        ASSERT_EQ(side.size(), 1u);
        EXPECT_NEAR(side[0][0], sx * xQ, 0.005);
        dt::CheckOptions options;
        options.connectionsOnHiding = false;
        EXPECT_EQ(dt::CheckGeneratedList(g.list, options), "");
    }
    // Type 5 sets no style of its own for its lines: the side-rail elbow's are plain from its
    // entry, the rung elbow's are in the style the caller left.
    struct StyleCase {
        KXFittingGenerator generator;
        std::int64_t lineType;
        std::int32_t widthClass;
    };
    for (const StyleCase& c : {StyleCase{&LJDF20, 0, 0}, StyleCase{&LJDF2A, 1, 3}}) {
        KXSetDrawStyle(L"D", L"IN");
        dt::GeneratedList g(c.generator, 5, r.data());
        ASSERT_EQ(g.status, 0);
        const auto lines = dt::NodesWithMeaning(g.list, ductform::kMeanOutline);
        ASSERT_FALSE(lines.empty());
        for (const dt::NodeView& n : lines) {
            EXPECT_EQ(n.lineType, c.lineType);
            EXPECT_EQ(n.widthClass, c.widthClass);
        }
        EXPECT_EQ(dt::NodesWithMeaning(g.list, ductform::kMeanHiding).at(0).widthClass, 0);
    }
}

TEST_F(RackHorizontalElbowTest, RightAngleViewsDashWhatStandsBehind)
{
    const auto r = ElbowRecordAt(90);
    struct Case {
        std::uint32_t type;
        std::vector<std::wstring> hidden;  // the groups drawn dashed
        int groups;
    };
    const Case cases[] = {
        {3, {L"N2", L"N3", L"N4", L"N5", L"N6"}, 6},
        {4, {}, 5},
        {5, {}, 5},
        {6, {L"N2", L"N3", L"N4", L"N5", L"N6"}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        dt::GeneratedList g(&LJDF20, c.type, r.data());
        ASSERT_EQ(g.status, 0);
        int seen = 0;
        std::wstring last;
        for (const dt::NodeView& n : dt::NodesWithMeaning(g.list, 1)) {
            const std::wstring group = n.name.substr(0, n.name.size() - 1);
            seen += group != last ? 1 : 0;
            last = group;
            const bool hidden =
                std::find(c.hidden.begin(), c.hidden.end(), group) != c.hidden.end();
            EXPECT_EQ(n.lineType, hidden ? 1 : 0) << std::string(group.begin(), group.end());
            EXPECT_EQ(n.widthClass, hidden ? 1 : 2);
        }
        EXPECT_EQ(seen, c.groups);
        // The outline runs from the far leg's open end (x = -600) to the near side, mirrored in
        // types 4 and 6.
        const double sx = c.type == 4 || c.type == 6 ? -1 : 1;
        const LineRows outline = dt::LinePieces(g.list, L"N1", 2);
        ASSERT_EQ(outline.size(), 4u);
        EXPECT_NEAR(outline[0][0], -600 * sx, 1e-9);
        EXPECT_NEAR(outline[1][2], 150 * sx, 1e-9);
        dt::CheckOptions options;
        options.connectionsOnHiding = false;
        EXPECT_EQ(dt::CheckGeneratedList(g.list, options), "");
    }
}

TEST_F(RackHorizontalElbowTest, RefusalsAndWhatTheyLeave)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        KXFittingGenerator generator;
        std::uint32_t type;
        std::array<double, 5> record;
        int status;
    };
    const Case cases[] = {
        {&LJDF2A, 1, {300, 100, 300, 100, 91}, -1},
        {&LJDF2A, 1, {300, 100, 300, 100, 0}, -1},
        {&LJDF2A, 3, {0, 100, 300, 100, 45}, -1},
        {&LJDF2A, 5, {300, 100, -1, 100, 45}, -1},
        {&LJDF2A, 1, {300, 100, 300, 100, nan}, -1},
        {&LJDF20, 1, {300, 100, 300, 100, nan}, -1},
        {&LJDF20, 1, {300, 100, 300, 100, 91}, 0},
        {&LJDF20, 1, {300, 100, 300, 100, 0}, 0},
        {&LJDF20, 1, {0, 100, 300, 100, 45}, 0},
        {&LJDF20, 1, {300, 100, 300, 100000, 45}, 0},
        {&LJDF20, 1, {300, 100, 300, std::nextafter(100000.0, 1e300), 45}, -1},
        {&LJDF2A, 6, {100000, 100, 100000, 100, 45}, 0},
        {&LJDF2A, 6, {300, 100000.001, 300, 100, 45}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.record[0]) + " " +
                     std::to_string(c.record[2]) + " " + std::to_string(c.record[4]));
        KXGroup sentinel{};
        KXGroup* out = &sentinel;
        EXPECT_EQ(c.generator(c.type, c.record.data(), &out), c.status);
        EXPECT_EQ(out == nullptr, c.status != 0);
        if (out != nullptr && out != &sentinel)
            KXFreeGroupAll(&out);
    }
    // A type not drawn leaves the pointer alone; a refused size clears it whatever the type.
    const auto good = ElbowRecordAt(45);
    const std::array<double, 5> huge{300, 100, 300, 1e6, 45};
    for (KXFittingGenerator generator : {&LJDF20, &LJDF2A}) {
        for (std::uint32_t type : {0u, 7u}) {
            KXGroup sentinel{};
            KXGroup* out = &sentinel;
            EXPECT_EQ(generator(type, good.data(), &out), -1);
            EXPECT_EQ(out, &sentinel);
            EXPECT_EQ(generator(type, huge.data(), &out), -1);
            EXPECT_EQ(out, nullptr);
        }
    }
    // With the larger unit the limit is ten times larger.
    KXSetProject(2);
    const std::array<double, 5> large{1000000, 100, 1000000, 100, 45};
    dt::GeneratedList g(&LJDF2A, 1, large.data());
    EXPECT_EQ(g.status, 0);
}

}  // namespace
