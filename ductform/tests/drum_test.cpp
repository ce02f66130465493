// The drum generator: the plan's flanges, collars, bulging side arcs and connection lines; the
// mirrored views; straight sides in elevation and where the ends are level; the flange-against-
// collar check by view; the section's connection points; the larger project unit; and the
// hiding outline's exact area, polygon plus circular segments, against its flattened loop.
#include "ductform/gen/generators.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"
#include "ductform/tests/generator_check.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

namespace dt = ductform::test;
using DrumRecord = std::array<double, 11>;
using DrumPieces = std::vector<std::array<double, 4>>;

// The hiding outline runs from connection line to connection line: the flanges, the collars'
// short runs out to the end faces and the connection points at the end faces lie beyond it.
const dt::CheckOptions kSideOptions{.connectionsOnHiding = false,
                                    .mayStandOutside = {L"N1", L"N2", L"N3", L"N4", L"N5", L"N6"}};

// W1, H1, W2, H2, S2, L2, l1, l2, Z2, F1, F2.
constexpr DrumRecord kDrum{400, 300, 600, 300, 100, 1000, 100, 100, 0, 25, 25};

std::vector<dt::NodeView> DrumArcs(const KXGroup* list, std::int32_t meaning)
{
    std::vector<dt::NodeView> arcs = dt::NodesWithMeaning(list, meaning);
    std::erase_if(arcs, [](const dt::NodeView& n) { return n.kind != ductform::kKindArc; });
    return arcs;
}

double Shoelace(const std::vector<std::array<double, 2>>& points)
{
    double twice = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto& a = points[i];
        const auto& b = points[(i + 1) % points.size()];
        twice += a[0] * b[1] - b[0] * a[1];
    }
    return std::fabs(twice) / 2;
}

// The exact hiding area against the flattened loop; returns the exact one.
double ExpectDrumAreaWithinFlattening(const KXGroup* list)
{
    double tolerance = 0;
    const double exact = dt::ExactHidingArea(list, 100, &tolerance);
    const double flattened = dt::FlattenedHidingArea(list, 100);
    EXPECT_TRUE(std::isfinite(exact));
    EXPECT_GT(tolerance, 0);
    EXPECT_NEAR(exact, flattened, tolerance + 1e-9 * exact);
    // Chords cut the bulge: the flattened loop is the smaller.
    EXPECT_LT(flattened, exact);
    return exact;
}

TEST(Drum, PlanBulgesTheUpperSideOnAnArc)
{
    for (const auto& [type, sy] : {std::pair{1u, 1.0}, std::pair{2u, -1.0}}) {
        dt::GeneratedList g(&LJD11T, type, kDrum.data());
        ASSERT_EQ(g.status, 0) << type;
        dt::ExpectLinePieces(g.list, L"N1", 1, {{-500, 225, -500, -225}}, sy);
        dt::ExpectLinePieces(g.list, L"N2", 1, {{500, 425, 500, -225}}, sy);
        dt::ExpectLinePieces(g.list, L"N3", 1, {{-500, 200, -400, 200}}, sy);
        dt::ExpectLinePieces(g.list, L"N6", 1, {{500, -200, 400, -200}}, sy);
        // The lower collar ends lie level: a straight side.
        dt::ExpectLinePieces(g.list, L"N11", 1, {{-400, -200, 400, -200}}, sy);
        dt::ExpectLinePieces(g.list, L"N12", 1, {{-400, 200, -475, 200}, {-475, -200, -400, -200}}, sy);
        dt::ExpectLinePieces(g.list, L"N1001", 1, {{-475, 200, -475, -200}}, sy);
        dt::ExpectLinePieces(g.list, L"N1002", 1, {{475, -200, 475, 400}}, sy);
        const auto arcs = DrumArcs(g.list, ductform::kMeanOutline);
        ASSERT_EQ(arcs.size(), 1u);
        EXPECT_EQ(arcs[0].name, L"N10A");
        EXPECT_NEAR(arcs[0].v[0], 400, 1e-9);
        EXPECT_NEAR(arcs[0].v[1], -1300 * sy, 1e-9);
        EXPECT_NEAR(std::fabs(arcs[0].v[3]), 1700, 1e-9);
        const double end = std::atan2(1500.0, -800.0) * 180 / std::numbers::pi;  // 118.07°
        EXPECT_NEAR(end, 118.07, 1e-2);
        if (sy > 0) {
            EXPECT_NEAR(arcs[0].v[4], 90, 1e-9);
            EXPECT_NEAR(arcs[0].v[4] + arcs[0].v[5], end, 1e-9);
        }
        dt::ExpectTwoConnections(g.list, {-500, 0, 500, 100 * sy});
        EXPECT_EQ(dt::CheckGeneratedList(g.list, kSideOptions), "");
        EXPECT_EQ(ductform::State().widthClass, ductform::WidthClassCode(L"IN"));
        // Polygon of the collar corners plus the circular segment the arc adds over its chord.
        const double exact = ExpectDrumAreaWithinFlattening(g.list);
        const double sweep = (end - 90) * std::numbers::pi / 180;
        const double polygon = Shoelace({{400, 400},
                                         {-400, 200},
                                         {-475, 200},
                                         {-475, -200},
                                         {-400, -200},
                                         {400, -200},
                                         {475, -200},
                                         {475, 400}});
        EXPECT_NEAR(exact, polygon + 1700.0 * 1700.0 / 2 * (sweep - std::sin(sweep)), 1e-6);
    }
    dt::GeneratedList plan(&LJD11T, 1, kDrum.data());
    dt::GeneratedList other(&LJD11T, 2, kDrum.data());
    EXPECT_EQ(dt::CompareMapped(plan.list, other.list, 1, -1), "");
}

TEST(Drum, LowerSideBulgesWhenEndTwoSitsLower)
{
    DrumRecord record = kDrum;
    record[4] = -100;  // B2u level with B1u, B2l 200 lower than B1l
    dt::GeneratedList g(&LJD11T, 1, record.data());
    ASSERT_EQ(g.status, 0);
    dt::ExpectLinePieces(g.list, L"N10", 1, {{400, 200, -400, 200}});
    const auto arcs = DrumArcs(g.list, ductform::kMeanOutline);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(arcs[0].name, L"N11A");
    // Tangent to end 2's lower collar line at (400, -400), through (-400, -200).
    EXPECT_NEAR(arcs[0].v[0], 400, 1e-9);
    EXPECT_NEAR(arcs[0].v[1], 1300, 1e-9);
    EXPECT_NEAR(std::fabs(arcs[0].v[3]), 1700, 1e-9);
    dt::ExpectTwoConnections(g.list, {-500, 0, 500, -100});
    EXPECT_EQ(dt::CheckGeneratedList(g.list, kSideOptions), "");
    ExpectDrumAreaWithinFlattening(g.list);
    // Both sides bulge when end 2 is larger both ways.
    record[2] = 800;
    record[4] = 0;
    dt::GeneratedList both(&LJD11T, 1, record.data());
    ASSERT_EQ(both.status, 0);
    EXPECT_EQ(DrumArcs(both.list, ductform::kMeanOutline).size(), 2u);
    EXPECT_EQ(DrumArcs(both.list, ductform::kMeanHiding).size(), 2u);
    EXPECT_EQ(dt::CheckGeneratedList(both.list, kSideOptions), "");
    ExpectDrumAreaWithinFlattening(both.list);
}

TEST(Drum, StraightSidesInElevationAndForLevelEnds)
{
    dt::GeneratedList g(&LJD11T, 5, kDrum.data());
    ASSERT_EQ(g.status, 0);
    dt::ExpectLinePieces(g.list, L"N7", 1,
                     {{-400, 150, -475, 150},
                      {-475, -150, -400, -150},
                      {-400, -150, 400, -150},
                      {400, -150, 475, -150},
                      {475, 150, 400, 150},
                      {400, 150, -400, 150}});
    EXPECT_TRUE(DrumArcs(g.list, ductform::kMeanOutline).empty());
    double area = 0;
    EXPECT_EQ(dt::CheckGeneratedList(g.list, kSideOptions, &area), "");
    EXPECT_NEAR(area, 950 * 300, 1e-6);
    dt::ExpectTwoConnections(g.list, {-500, 0, 500, 0});
    dt::GeneratedList far(&LJD11T, 6, kDrum.data());
    ASSERT_EQ(far.status, 0);
    EXPECT_EQ(dt::CompareMapped(g.list, far.list, -1, 1), "");
    dt::ExpectTwoConnections(far.list, {500, 0, -500, 0});

    DrumRecord level = kDrum;
    level[2] = 400;
    level[4] = 0;
    dt::GeneratedList plan(&LJD11T, 1, level.data());
    ASSERT_EQ(plan.status, 0);
    dt::ExpectLinePieces(plan.list, L"N10", 1, {{400, 200, -400, 200}});
    dt::ExpectLinePieces(plan.list, L"N11", 1, {{-400, -200, 400, -200}});
    EXPECT_TRUE(DrumArcs(plan.list, ductform::kMeanOutline).empty());
    EXPECT_TRUE(DrumArcs(plan.list, ductform::kMeanHiding).empty());
}

TEST(Drum, RefusalsByView)
{
    struct Case {
        const char* what;
        DrumRecord record;
        std::vector<std::uint32_t> drawn;
        std::vector<std::uint32_t> refused;
    };
    DrumRecord longFlange = kDrum;
    longFlange[9] = 30;  // F1 beyond l1
    longFlange[6] = 25;
    longFlange[7] = 25;
    DrumRecord bothLong = longFlange;
    bothLong[10] = 30;
    DrumRecord noLength = kDrum;
    noLength[5] = 0;
    DrumRecord huge = kDrum;
    huge[3] = 100001;
    DrumRecord noFlange = kDrum;
    noFlange[10] = 0;
    const Case cases[] = {
        {"one flange beyond its collar", longFlange, {3, 4, 5, 6}, {1, 2}},
        {"both flanges beyond their collars", bothLong, {3, 4}, {1, 2, 5, 6}},
        {"no length: the end views do not read it", noLength, {3, 4}, {1, 2, 5, 6}},
        {"over the size limit", huge, {}, {1, 2, 3, 4, 5, 6}},
        {"no flange", noFlange, {}, {1, 3, 5}},
        {"type outside the views", kDrum, {}, {0, 7}},
    };
    for (const Case& c : cases) {
        for (const auto& [types, status] : {std::pair{c.drawn, 0}, std::pair{c.refused, -1}}) {
            for (std::uint32_t type : types) {
                KXGroup* list = reinterpret_cast<KXGroup*>(1);  // set to null on entry
                EXPECT_EQ(LJD11T(type, c.record.data(), &list), status) << c.what << " " << type;
                if (status != 0) {
                    EXPECT_EQ(list, nullptr) << c.what << " " << type;
                }
                KXFreeGroupAll(&list);
            }
        }
    }
}

TEST(Drum, SectionConnectionPoints)
{
    DrumRecord record = kDrum;
    record[4] = 100;
    record[8] = 50;
    for (const auto& [type, x] : {std::pair{3u, 100.0}, std::pair{4u, -100.0}}) {
        dt::GeneratedList g(&LJD11T, type, record.data());
        ASSERT_EQ(g.status, 0) << type;
        dt::ExpectTwoConnections(g.list, {0, -50, x, 0});
        // The silhouette is one closed loop of straight pieces.
        EXPECT_EQ(dt::CheckGeneratedList(g.list, {.closedHiding = false}), "") << type;
        EXPECT_GT(dt::ExactHidingArea(g.list), 0) << type;
        EXPECT_EQ(ductform::State().widthClass, ductform::WidthClassCode(L"M"));
    }
}

TEST(Drum, LargerProjectUnitRaisesTheSizeLimit)
{
    DrumRecord record = kDrum;
    record[0] = 100001;
    KXGroup* list = nullptr;
    EXPECT_EQ(LJD11T(3, record.data(), &list), -1);
    KXSetProject(2);
    record[0] = 1000000;
    record[2] = 1000000;
    dt::GeneratedList g(&LJD11T, 3, record.data());
    record[0] = 1000001;
    KXGroup* over = nullptr;
    const std::int32_t overStatus = LJD11T(3, record.data(), &over);
    KXSetProject(1);
    EXPECT_EQ(g.status, 0);
    EXPECT_EQ(overStatus, -1);
    EXPECT_EQ(over, nullptr);
}

}  // namespace
