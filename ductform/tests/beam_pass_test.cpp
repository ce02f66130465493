// The beam-pass generators: the plan's outline, cross lines, connection and flange lines for
// both codes; the length and flange refusals; the outline around the end and middle rectangles
// that decides the section's hidden lines; the section's connection points; the straight-sloped
// elevation and its mirrors; the level check; and the bent elevation's edges where a bend has no
// inner circle.
#include "ductform/gen/detail/rectangle_hull.h"
#include "ductform/gen/generators.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"
#include "ductform/tests/generator_check.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

namespace dt = ductform::test;
using PassRecord = std::array<double, 19>;
using PassPieces = std::vector<std::array<double, 4>>;

// LJD113D: W1, H1, W2, H2, W3, H3, l1, l2, l3, Z3, Z2, r3, r2, R3, R2, L2, l4, F1, F2.
constexpr PassRecord kBent{400, 300, 400, 300, 600, 200,  100, 100, 400, 0,
                           0,   100, 100, 400, 400, 1000, 500, 50,  50};

// The same fitting for LJD11C: W1 ... Z2, then L2, l4, F1, F2.
PassRecord Straight(const PassRecord& bent)
{
    PassRecord r{};
    for (int i = 0; i < 11; ++i)
        r[i] = bent[i];
    r[11] = bent[15];
    r[12] = bent[16];
    r[13] = bent[17];
    r[14] = bent[18];
    return r;
}

void ExpectPassPieces(const KXGroup* list, const std::wstring& name, std::int32_t meaning,
                      const PassPieces& expected, double tolerance = 1e-9)
{
    const PassPieces pieces = dt::LinePieces(list, name, meaning);
    const std::string label(name.begin(), name.end());
    ASSERT_EQ(pieces.size(), expected.size()) << label;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(pieces[i][k], expected[i][k], tolerance) << label << " piece " << i;
    }
}

// The segments of a closed run through the points.
PassPieces ClosedPieces(const std::vector<std::array<double, 2>>& points)
{
    PassPieces pieces;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto& a = points[i];
        const auto& b = points[(i + 1) % points.size()];
        pieces.push_back({a[0], a[1], b[0], b[1]});
    }
    return pieces;
}

const std::vector<std::array<double, 2>> kPlanRun{
    {-500, 200}, {-500, -200}, {-450, -200}, {-200, -300}, {200, -300}, {450, -200},
    {500, -200}, {500, 200},   {450, 200},   {200, 300},   {-200, 300}, {-450, 200}};

TEST(BeamPass, PlanOfTheBentCode)
{
    const double third = 700.0 / 3.0;  // where the taper lines cross x = -400 and 400
    for (std::uint32_t type : {1u, 2u}) {
        dt::GeneratedList g(&LJD113D, type, kBent.data());
        ASSERT_EQ(g.status, 0) << type;
        ExpectPassPieces(g.list, L"N1", 1, ClosedPieces(kPlanRun));
        ExpectPassPieces(g.list, L"N2", 1,
                         {{-400, third, -400, -third}, {400, -third, 400, third}});
        ExpectPassPieces(g.list, L"N11", 1, {{-200, -300, -200, 300}, {200, -300, 200, 300}});
        ExpectPassPieces(g.list, L"N1001", 1, {{-450, 200, -450, -200}});
        ExpectPassPieces(g.list, L"N1002", 1, {{450, 200, 450, -200}});
        ExpectPassPieces(g.list, L"N3", 1, {{-500, 250, -500, -250}, {500, 250, 500, -250}});
        dt::ExpectTwoConnections(g.list, {-500, 0, 500, 0});
        const auto nodes = dt::Nodes(g.list);
        EXPECT_EQ(dt::FindNamed(nodes, L"N1A")->widthClass, ductform::WidthClassCode(L"N"));
        EXPECT_EQ(dt::FindNamed(nodes, L"N2A")->widthClass, ductform::WidthClassCode(L"N"));
        EXPECT_EQ(dt::FindNamed(nodes, L"N11A")->lineType, ductform::LineTypeCode(L"D", false));
        EXPECT_EQ(dt::FindNamed(nodes, L"N1001A")->widthClass, ductform::WidthClassCode(L"IN"));
        EXPECT_EQ(dt::FindNamed(nodes, L"N3A")->widthClass, ductform::WidthClassCode(L"M"));
        // The hiding outline is the outline's run again, after the points.
        EXPECT_EQ(nodes.back().meaning, ductform::kMeanHiding);
        double area = 0;
        // The cross lines end on the taper lines from the end corners, outside the outline's
        // edges from the collar corners.
        EXPECT_EQ(dt::CheckGeneratedList(g.list, {.mayStandOutside = {L"N3", L"N2"}}, &area), "");
        EXPECT_NEAR(area, 2 * 50 * 400 + 2 * 250 * (400 + 600) / 2.0 + 400 * 600, 1e-6);
        EXPECT_EQ(ductform::State().widthClass, ductform::WidthClassCode(L"IN"));
    }
    // End 1 nearer the middle section: everything moves by the difference.
    PassRecord nearer = kBent;
    nearer[16] = 400;
    dt::GeneratedList moved(&LJD113D, 1, nearer.data());
    ASSERT_EQ(moved.status, 0);
    // The middle section stays centred on x = 0; the ends and collars move.
    ExpectPassPieces(moved.list, L"N1", 1,
                     ClosedPieces({{-400, 200},
                                   {-400, -200},
                                   {-350, -200},
                                   {-200, -300},
                                   {200, -300},
                                   {550, -200},
                                   {600, -200},
                                   {600, 200},
                                   {550, 200},
                                   {200, 300},
                                   {-200, 300},
                                   {-350, 200}}));
    dt::ExpectTwoConnections(moved.list, {-400, 0, 600, 0});
}

TEST(BeamPass, PlanOfTheStraightCode)
{
    const double third = 700.0 / 3.0;
    const PassRecord record = Straight(kBent);
    dt::GeneratedList g(&LJD11C, 1, record.data());
    ASSERT_EQ(g.status, 0);
    ExpectPassPieces(g.list, L"N1", 1, ClosedPieces(kPlanRun));
    ExpectPassPieces(g.list, L"N2", 1,
                     {{-400, third, -400, -third},
                      {-200, -300, -200, 300},
                      {200, -300, 200, 300},
                      {400, -third, 400, third}});
    EXPECT_TRUE(dt::LinePieces(g.list, L"N11", 1).empty());
    EXPECT_EQ(dt::FindNamed(dt::Nodes(g.list), L"N2A")->widthClass, ductform::WidthClassCode(L"N"));
    dt::ExpectTwoConnections(g.list, {-500, 0, 500, 0});
    EXPECT_EQ(dt::CheckGeneratedList(g.list, {.mayStandOutside = {L"N3", L"N2"}}), "");
}

TEST(BeamPass, Refusals)
{
    struct Case {
        const char* what;
        KXFittingGenerator generator;
        std::uint32_t type;
        PassRecord record;
    };
    PassRecord shortLength = kBent;
    shortLength[15] = 599;
    shortLength[8] = 400;  // l1 + l2 + l3 = 600
    PassRecord wideFlange = kBent;
    wideFlange[17] = 101;
    PassRecord huge = kBent;
    huge[4] = 100001;
    // Elevation: the middle section's bottom level with end 1's but its top lower.
    PassRecord uneven = Straight(kBent);
    uneven[9] = -50;
    uneven[5] = 200;
    const Case cases[] = {
        {"overall length short of the parts", &LJD113D, 1, shortLength},
        {"overall length short of the parts, straight code", &LJD11C, 2, Straight(shortLength)},
        {"flange longer than its collar", &LJD113D, 1, wideFlange},
        {"middle section over the size limit", &LJD11C, 3, Straight(huge)},
        {"levels compare differently", &LJD11C, 5, uneven},
        {"representation type 7", &LJD113D, 7, kBent},
    };
    for (const Case& c : cases) {
        KXGroup* list = nullptr;
        EXPECT_EQ(c.generator(c.type, c.record.data(), &list), -1) << c.what;
        EXPECT_EQ(list, nullptr) << c.what;
        KXFreeGroupAll(&list);
    }
}

TEST(BeamPass, OutlineAroundEndAndMiddleRectangles)
{
    using ductform::gen::CentredRect;
    struct Case {
        const char* what;
        CentredRect end;
        CentredRect middle;
        std::vector<std::array<double, 2>> vertices;
    };
    const Case cases[] = {
        {"tops level",
         {0, 0, 400, 300},
         {0, 50, 600, 200},
         {{300, 150}, {-300, 150}, {-300, -50}, {-200, -150}, {200, -150}, {300, -50}}},
        {"both corners everywhere",
         {0, 0, 400, 300},
         {0, 0, 600, 200},
         {{300, 100},
          {200, 150},
          {-200, 150},
          {-300, 100},
          {-300, -100},
          {-200, -150},
          {200, -150},
          {300, -100}}},
        {"one inside the other",
         {0, 0, 400, 300},
         {0, 0, 200, 100},
         {{200, 150}, {-200, 150}, {-200, -150}, {200, -150}}},
    };
    for (const Case& c : cases) {
        const auto hull = ductform::gen::TwoRectangleHull(c.end, c.middle);
        ASSERT_EQ(hull.size(), c.vertices.size()) << c.what;
        for (std::size_t i = 0; i < hull.size(); ++i) {
            EXPECT_EQ(hull[i].x, c.vertices[i][0]) << c.what << " " << i;
            EXPECT_EQ(hull[i].y, c.vertices[i][1]) << c.what << " " << i;
        }
    }
}

TEST(BeamPass, SectionConnectionPointsAndHiddenBackLines)
{
    struct Case {
        std::uint32_t type;
        double z2, z3;
        std::array<double, 4> points;
    };
    const Case cases[] = {{3, 0, 50, {0, 0, 0, 0}},
                          {3, 0, 0, {0, 0, 0, 0}},
                          {4, -80, 0, {0, 0, 0, -80}},
                          {3, -80, 0, {0, 0, 0, -80}}};
    for (const KXFittingGenerator generator : {&LJD113D, &LJD11C}) {
        for (const Case& c : cases) {
            PassRecord record = kBent;
            record[10] = c.z2;
            record[9] = c.z3;
            if (generator == &LJD11C)
                record = Straight(record);
            dt::GeneratedList g(generator, c.type, record.data());
            ASSERT_EQ(g.status, 0) << c.type << " " << c.z2;
            dt::ExpectTwoConnections(g.list, c.points);
            // The front end is drawn whole and solid; what lies behind it comes back dashed.
            int dashed = 0;
            for (const dt::NodeView& n : dt::NodesWithMeaning(g.list, ductform::kMeanOutline)) {
                const bool front = n.name.rfind(L"N5", 0) == 0 || n.name.rfind(L"N6", 0) == 0;
                if (front) {
                    EXPECT_EQ(n.lineType, 0) << c.type;
                }
                dashed += n.lineType == 1 ? 1 : 0;
            }
            EXPECT_GT(dashed, 0) << c.type << " " << c.z2;
            EXPECT_EQ(dt::CheckGeneratedList(g.list, {.connectionsOnHiding = false}), "")
                << c.type << " " << c.z2 << " " << c.z3;
        }
    }
}

// Seen from end 1 (type 4) the taper outline starts at the front flange's corners, but which run
// it takes is decided by the duct width: with the duct no wider than the middle section and the
// flange wider, the run slopes from the flange's top corners straight to the middle section's, and
// the flange's lower corners stand outside the hiding outline.
TEST(BeamPass, EndOneViewTapersFromTheFlangeByTheDuctWidth)
{
    PassRecord record = kBent;
    record[0] = 580;   // W1: under W3 = 600, its flange (+2 x 50) over it
    record[2] = 200;   // W2
    record[3] = 100;   // H2
    record[9] = -350;  // Z3: the middle section wholly below end 1
    record[18] = 10;   // F2
    const PassPieces hexagon =
        ClosedPieces({{340, 200}, {-340, 200}, {-300, -250}, {-300, -450}, {300, -450}, {300, -250}});
    for (const KXFittingGenerator generator : {&LJD113D, &LJD11C}) {
        const PassRecord r = generator == &LJD11C ? Straight(record) : record;
        dt::GeneratedList g(generator, 4, r.data());
        ASSERT_EQ(g.status, 0);
        PassPieces hiding;
        for (const dt::NodeView& n : dt::NodesWithMeaning(g.list, ductform::kMeanHiding)) {
            ASSERT_EQ(n.kind, ductform::kKindLine);
            hiding.push_back({n.v[0], n.v[1], n.v[3], n.v[4]});
        }
        ASSERT_EQ(hiding.size(), hexagon.size());
        for (std::size_t i = 0; i < hexagon.size(); ++i) {
            for (int k = 0; k < 4; ++k)
                EXPECT_NEAR(hiding[i][k], hexagon[i][k], 1e-9) << "piece " << i;
        }
        EXPECT_NE(dt::CheckGeneratedList(g.list, {.connectionsOnHiding = false})
                      .find("outline point (-340, -200)"),
                  std::string::npos);
    }
}

TEST(BeamPass, StraightElevationAndItsMirrors)
{
    PassRecord record = Straight(kBent);
    record[9] = -100;  // Z3
    const std::vector<std::array<double, 2>> run{
        {-500, 150}, {-500, -150}, {-400, -150}, {-200, -200}, {200, -200}, {400, -150},
        {500, -150}, {500, 150},   {400, 150},   {200, 0},     {-200, 0},   {-400, 150}};
    dt::GeneratedList g(&LJD11C, 5, record.data());
    ASSERT_EQ(g.status, 0);
    ExpectPassPieces(g.list, L"N1", 1, ClosedPieces(run));
    ExpectPassPieces(g.list, L"N2", 1, {{-450, 150, -450, -150}, {450, 150, 450, -150}});
    ExpectPassPieces(g.list, L"N3", 1, {{-500, 200, -500, -200}, {500, 200, 500, -200}});
    dt::ExpectTwoConnections(g.list, {-500, 0, 500, 0});
    double area = 0;
    EXPECT_EQ(dt::CheckGeneratedList(g.list, {.mayStandOutside = {L"N3"}}, &area), "");
    EXPECT_NEAR(area, 2 * 100 * 300 + 2 * 200 * (300 + 200) / 2.0 + 400 * 200, 1e-6);
    EXPECT_EQ(ductform::State().widthClass, ductform::WidthClassCode(L"M"));
    // Symmetric: the far side draws the same outline.
    dt::GeneratedList far(&LJD11C, 6, record.data());
    ASSERT_EQ(far.status, 0);
    EXPECT_EQ(dt::CompareMapped(g.list, far.list, -1, 1), "");
    dt::ExpectTwoConnections(far.list, {500, 0, -500, 0});
    EXPECT_NEAR(dt::ExactHidingArea(far.list), area, 1e-6);
    // The middle section above end 1: the same outline mirrored about the x axis.
    record[9] = 100;
    dt::GeneratedList raised(&LJD11C, 5, record.data());
    ASSERT_EQ(raised.status, 0);
    EXPECT_EQ(dt::CompareMapped(g.list, raised.list, 1, -1), "");
    dt::ExpectTwoConnections(raised.list, {-500, 0, 500, 0});
}

// LJD113D in elevation with room for its bends: L2 1400, l3 200, the middle section 100 below.
PassRecord BentElevation()
{
    PassRecord r = kBent;
    r[8] = 200;    // l3
    r[9] = -100;   // Z3
    r[15] = 1400;  // L2
    r[16] = 700;   // l4
    return r;
}

const dt::NodeView* FirstNamed(const KXGroup* list, const std::wstring& name)
{
    static std::vector<dt::NodeView> nodes;
    nodes = dt::NodesWithMeaning(list, ductform::kMeanOutline);
    return dt::FindNamed(nodes, name);
}

TEST(BeamPass, BentElevationEdges)
{
    {
        PassRecord record = BentElevation();
        dt::GeneratedList g(&LJD113D, 5, record.data());
        ASSERT_EQ(g.status, 0);
        // Every edge of the transitions: an arc, the tangent, an arc.
        for (const wchar_t* edge : {L"N5", L"N6", L"N7", L"N8"}) {
            const auto nodes = dt::NodesWithMeaning(g.list, ductform::kMeanOutline);
            int arcs = 0, lines = 0;
            for (const dt::NodeView& n : nodes) {
                if (n.name.size() == 3 && n.name.rfind(edge, 0) == 0) {
                    arcs += n.kind == ductform::kKindArc ? 1 : 0;
                    lines += n.kind == ductform::kKindLine ? 1 : 0;
                }
            }
            EXPECT_EQ(arcs, 2) << std::string(edge, edge + 2);
            EXPECT_EQ(lines, 1) << std::string(edge, edge + 2);
        }
        ExpectPassPieces(g.list, L"N21", 1, {{-100, -200, -100, 0}, {100, -200, 100, 0}});
        dt::ExpectTwoConnections(g.list, {-700, 0, 700, 0});
        EXPECT_EQ(dt::CheckGeneratedList(g.list, {.mayStandOutside = {L"N4"}}), "");
        dt::GeneratedList far(&LJD113D, 6, record.data());
        ASSERT_EQ(far.status, 0);
        dt::ExpectTwoConnections(far.list, {700, 0, -700, 0});
        EXPECT_NEAR(dt::ExactHidingArea(far.list), dt::ExactHidingArea(g.list), 1e-6);
    }
    {
        // No inner radius where the middle section begins: the top edge runs from the corner.
        PassRecord record = BentElevation();
        record[11] = 0;
        dt::GeneratedList g(&LJD113D, 5, record.data());
        ASSERT_EQ(g.status, 0);
        const dt::NodeView* first = FirstNamed(g.list, L"N6A");
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->kind, ductform::kKindLine);
        EXPECT_NEAR(first->v[0], -100, 1e-9);
        EXPECT_NEAR(first->v[1], 0, 1e-9);
        // It ends where it touches the end-1 bend circle, centre (-600, -250), radius 400.
        EXPECT_NEAR(std::hypot(first->v[3] + 600, first->v[4] + 250), 400, 1e-6);
        EXPECT_EQ(dt::CheckGeneratedList(g.list, {.mayStandOutside = {L"N4"}}), "");
    }
    {
        // End 1 as high as its bend's outer radius: the bottom edge starts at the collar corner.
        PassRecord record = BentElevation();
        record[13] = 300;
        dt::GeneratedList g(&LJD113D, 5, record.data());
        ASSERT_EQ(g.status, 0);
        const dt::NodeView* first = FirstNamed(g.list, L"N5A");
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->kind, ductform::kKindLine);
        EXPECT_NEAR(first->v[0], -600, 1e-9);
        EXPECT_NEAR(first->v[1], -150, 1e-9);
        EXPECT_EQ(dt::CheckGeneratedList(g.list, {.mayStandOutside = {L"N4"}}), "");
    }
    {
        // Bend circles too close for their tangents.
        PassRecord record = kBent;
        record[9] = -100;
        KXGroup* list = nullptr;
        EXPECT_EQ(LJD113D(5, record.data(), &list), -1);
        EXPECT_EQ(list, nullptr);
    }
}

}  // namespace
