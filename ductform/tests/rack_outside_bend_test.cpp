// The cable-rack outside right-angle bend: the plan's square outer corner with its fillets and the
// inner arc, the corner and second-leg rungs of the rung representation and their count, the
// mirrored type 2, the views with the section dashed behind the other leg, fillets meeting rails
// tangentially, refusals.
#include "ductform/gen/frame.h"
#include "ductform/gen/generators.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"
#include "ductform/tests/generator_check.h"
#include "ductform/tests/rack_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

namespace dt = ductform::test;
using LineRows = std::vector<std::array<double, 4>>;

class RackOutsideBendTest : public ::testing::Test {
protected:
    void SetUp() override { ductform::ResetLibraryState(); }

private:
    ductform::gen::ScopedLibraryState m_state;
};

// The x of the corner rungs' lines (groups "N12" and "N13" running down to the first leg's inner
// edge or the inner arc), in list order.
std::vector<double> CornerRungLines(const KXGroup* list)
{
    std::vector<double> xs;
    for (const dt::NodeView& n : dt::NodesWithMeaning(list, ductform::kMeanOutline)) {
        if (n.name == L"N12A" || n.name == L"N13A")
            xs.push_back(n.v[0]);
    }
    return xs;
}

TEST_F(RackOutsideBendTest, PlanTurnsTheOuterEdgeThroughASmallFilletAndTheInnerOnAnArc)
{
    const double r[] = {300, 100, 300, 100, 90};
    for (KXFittingGenerator generator : {&LJDF29, &LJDF2Z}) {
        dt::GeneratedList g(generator, 1, r);
        ASSERT_EQ(g.status, 0);
        dt::ExpectLinePieces(g.list, L"N10", 1, {{-600, 150, 110, 150}, {150, 110, 150, -600}});
        const dt::RackArc fillet = dt::ArcOf(g.list, L"N10B", 1);
        EXPECT_NEAR(fillet.cx, 110, 1e-9);
        EXPECT_NEAR(fillet.cy, 110, 1e-9);
        EXPECT_NEAR(fillet.radius, 40, 1e-9);
        EXPECT_NEAR(fillet.sweepDeg, -90, 1e-9);
        EXPECT_NEAR(fillet.x0, 110, 1e-9);
        EXPECT_NEAR(fillet.y0, 150, 1e-9);
        EXPECT_NEAR(fillet.x1, 150, 1e-9);
        EXPECT_NEAR(fillet.y1, 110, 1e-9);
        dt::ExpectLinePieces(g.list, L"N11", 1, {{-600, 130, 110, 130}, {130, 110, 130, -600}});
        EXPECT_NEAR(dt::ArcOf(g.list, L"N11B", 1).radius, 20, 1e-9);
        dt::ExpectLinePieces(g.list, L"N20", 1,
                             {{-600, -150, -450, -150}, {-150, -450, -150, -600}});
        const dt::RackArc inner = dt::ArcOf(g.list, L"N20B", 1);
        EXPECT_NEAR(inner.cx, -450, 1e-9);
        EXPECT_NEAR(inner.cy, -450, 1e-9);
        EXPECT_NEAR(inner.radius, 300, 1e-9);
        EXPECT_NEAR(dt::ArcOf(g.list, L"N21B", 1).radius, 320, 1e-9);
        // The outline: the outer edge, across the second leg's end, up and round the inner arc,
        // along the first leg and across its end.
        dt::ExpectLinePieces(g.list, L"N10", 2,
                             {{-600, 150, 110, 150},
                              {150, 110, 150, -600},
                              {150, -600, -150, -600},
                              {-150, -600, -150, -450},
                              {-450, -150, -600, -150},
                              {-600, -150, -600, 150}});
        dt::ExpectTwoConnections(g.list, {-600, 0, 0, -600});
        EXPECT_EQ(dt::CheckGeneratedList(g.list), "");
        // Each of the four rails and the outline's two arcs join two straight pieces tangentially.
        EXPECT_EQ(dt::RackTangentJoins(g.list), 12);
    }
}

TEST_F(RackOutsideBendTest, RungPlanPlacesTheCornerAndSecondLegRungs)
{
    const double r[] = {300, 100, 300, 100, 90};
    dt::GeneratedList g(&LJDF2Z, 1, r);
    ASSERT_EQ(g.status, 0);
    // The pair where the inner arc starts (x = -450), the second reaching down to the arc.
    const double onArc = -450 + std::sqrt(320.0 * 320.0 - 400.0);
    dt::ExpectLinePieces(g.list, L"N12", 1, {{-470, 130, -470, -130}, {-170, 130, -170, -150}});
    dt::ExpectLinePieces(g.list, L"N13", 1, {{-430, 130, -430, onArc}, {-130, 130, -130, -150}});
    const LineRows n40 = dt::LinePieces(g.list, L"N40", 1);
    ASSERT_EQ(n40.size(), 1u);
    EXPECT_NEAR(n40[0][0], -338.64, 0.005);
    EXPECT_NEAR(n40[0][1], -150, 1e-9);
    EXPECT_NEAR(n40[0][2], 130, 1e-9);
    const LineRows n41 = dt::LinePieces(g.list, L"N41", 1);
    ASSERT_EQ(n41.size(), 1u);
    EXPECT_NEAR(n41[0][0], -450 + std::sqrt(320.0 * 320.0 - 260.0 * 260.0), 1e-9);
    EXPECT_NEAR(n41[0][1], -190, 1e-9);
    const LineRows n42 = dt::LinePieces(g.list, L"N42", 1);
    ASSERT_EQ(n42.size(), 1u);
    EXPECT_NEAR(n42[0][0], onArc, 1e-9);
    EXPECT_NEAR(n42[0][1], -430, 1e-9);
    dt::ExpectLinePieces(g.list, L"N43", 1, {{-130, -470, 130, -470}});
    // The rungs come first, the rails after them, the second leg's rungs last.
    const auto nodes = dt::NodesWithMeaning(g.list, ductform::kMeanOutline);
    ASSERT_GE(nodes.size(), 4u);
    EXPECT_EQ(nodes[0].name, L"N12A");
    EXPECT_EQ(nodes[4].name, L"N10A");
    EXPECT_EQ(nodes.back().name, L"N43A");
    for (const dt::NodeView& n : nodes) {
        EXPECT_EQ(n.lineType, 0);
        EXPECT_EQ(n.widthClass, 2);
    }
    EXPECT_EQ(dt::CheckGeneratedList(g.list), "");
}

TEST_F(RackOutsideBendTest, CornerRungsFollowTheSecondLegsWidth)
{
    struct Case {
        double w2;
        std::vector<double> centres;  // the further rungs' centres
    };
    const Case cases[] = {
        {20, {}},  // 320 left is not more than 320
        {300, {-150}},
        {330, {-165, 135}},
        {1000, {-500, -200, 100, 400}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w2);
        const double r[] = {300, 100, c.w2, 100, 90};
        dt::GeneratedList g(&LJDF2Z, 1, r);
        ASSERT_EQ(g.status, 0);
        const std::vector<double> xs = CornerRungLines(g.list);
        ASSERT_EQ(xs.size(), 2 + 2 * c.centres.size());
        const double start = -(300 + c.w2 / 2);
        EXPECT_NEAR(xs[0], start - 20, 1e-9);
        EXPECT_NEAR(xs[1], start + 20, 1e-9);
        for (std::size_t k = 0; k < c.centres.size(); ++k) {
            EXPECT_NEAR(xs[2 + 2 * k], c.centres[k] - 20, 1e-9) << k;
            EXPECT_NEAR(xs[3 + 2 * k], c.centres[k] + 20, 1e-9) << k;
        }
        // The side-rail representation draws none.
        dt::GeneratedList rails(&LJDF29, 1, r);
        EXPECT_TRUE(CornerRungLines(rails.list).empty());
    }
}

TEST_F(RackOutsideBendTest, TypeTwoIsTheMirrorImage)
{
    const double r[] = {300, 100, 400, 100, 90};
    for (KXFittingGenerator generator : {&LJDF29, &LJDF2Z}) {
        dt::GeneratedList one(generator, 1, r);
        dt::GeneratedList two(generator, 2, r);
        ASSERT_EQ(two.status, 0);
        EXPECT_EQ(dt::CompareMapped(one.list, two.list, 1.0, -1.0), "");
        dt::ExpectTwoConnections(two.list, {-650, 0, 0, 600});
        EXPECT_EQ(dt::RackTangentJoins(two.list), 12);
    }
}

TEST_F(RackOutsideBendTest, ViewsDashTheSectionBehindTheOtherLeg)
{
    // W1 300, H1 100 along the first leg's frame; W2 400, H2 160.
    const double r[] = {300, 100, 400, 160, 90};
    struct Case {
        std::uint32_t type;
        bool dashed;   // the section behind the other leg's rail
        double width;  // of the leg looked along
        double height;
        double sx;  // 1 in place, -1 mirrored
    };
    const Case cases[] = {
        {3, true, 300, 160, 1},
        {4, false, 300, 160, -1},
        {5, false, 400, 100, 1},
        {6, true, 400, 100, -1},
    };
    for (KXFittingGenerator generator : {&LJDF29, &LJDF2Z}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.type);
            dt::GeneratedList g(generator, c.type, r);
            ASSERT_EQ(g.status, 0);
            const double xE = -(450 + c.width / 2);
            const double half = c.height / 2;
            for (const dt::NodeView& n : dt::NodesWithMeaning(g.list, ductform::kMeanOutline)) {
                const bool front = n.name.rfind(L"N1", 0) == 0;
                EXPECT_EQ(n.lineType, c.dashed && !front ? 1 : 0);
                EXPECT_EQ(n.widthClass, c.dashed && !front ? 1 : 2);
            }
            // The other leg's rail (or this leg's face) from its open end, seen edge-on.
            const LineRows n1 = dt::LinePieces(g.list, L"N1", 1);
            ASSERT_EQ(n1.size(), 3u);
            EXPECT_NEAR(n1[0][0], c.sx * xE, 1e-9);
            EXPECT_NEAR(n1[0][1], half, 1e-9);
            EXPECT_NEAR(n1[0][2], c.sx * (c.dashed ? c.width / 2 : -(c.width / 2 - 20)), 1e-9);
            // The band of the rungs between the rails' inner faces.
            const LineRows band = dt::LinePieces(g.list, L"N2", 1);
            ASSERT_EQ(band.size(), 1u);
            EXPECT_NEAR(band[0][1], -half + 20, 1e-9);
            EXPECT_NEAR(std::fabs(band[0][2] - band[0][0]), c.width - 40, 1e-9);
            const LineRows outline = dt::LinePieces(g.list, L"N10", 2);
            ASSERT_EQ(outline.size(), 4u);
            EXPECT_NEAR(outline[0][0], c.sx * xE, 1e-9);
            EXPECT_NEAR(outline[0][2], c.sx * c.width / 2, 1e-9);
            dt::ExpectTwoConnections(g.list, {0, 0, c.sx * xE, 0});
            dt::CheckOptions options;
            options.connectionsOnHiding = false;
            EXPECT_EQ(dt::CheckGeneratedList(g.list, options), "");
        }
    }
    // With equal sizes each mirrored view is the mirror of its partner.
    const double same[] = {300, 100, 300, 100, 90};
    for (const auto& [in, out] : {std::pair{3u, 6u}, std::pair{5u, 4u}}) {
        dt::GeneratedList a(&LJDF29, in, same);
        dt::GeneratedList b(&LJDF29, out, same);
        EXPECT_EQ(dt::CompareMapped(a.list, b.list, -1.0, 1.0), "") << in;
    }
}

TEST_F(RackOutsideBendTest, RefusalsAndWhatTheyLeave)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        std::uint32_t type;
        std::array<double, 5> record;
        int status;
    };
    const Case cases[] = {
        {1, {100000, 100000, 100000, 100000, 0}, 0},  // at the limit; the angle is not read
        {3, {100000.001, 100, 300, 100, 90}, -1},
        {5, {300, 100, 300, std::nextafter(100000.0, 1e300), 90}, -1},
        {1, {300, nan, 300, 100, 90}, -1},
        {1, {300, 100, 300, 100, nan}, 0},
        {2, {-300, 100, -300, 100, 90}, 0},  // signs are not checked
    };
    for (KXFittingGenerator generator : {&LJDF29, &LJDF2Z}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.record[0]) + " " +
                         std::to_string(c.record[3]));
            KXSetDrawStyle(L"D", L"W");
            KXGroup sentinel{};
            KXGroup* out = &sentinel;
            EXPECT_EQ(generator(c.type, c.record.data(), &out), c.status);
            EXPECT_EQ(out == nullptr, c.status != 0);
            EXPECT_EQ(ductform::State().lineType, 0);
            EXPECT_EQ(ductform::State().widthClass, 0);
            if (out != nullptr && out != &sentinel)
                KXFreeGroupAll(&out);
        }
        const double good[] = {300, 100, 300, 100, 90};
        for (std::uint32_t type : {0u, 7u}) {
            KXGroup sentinel{};
            KXGroup* out = &sentinel;
            EXPECT_EQ(generator(type, good, &out), -1);
            EXPECT_EQ(out, &sentinel);
        }
    }
}

}  // namespace
