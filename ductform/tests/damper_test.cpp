// The damper generators: the plan, section and elevation cases with their coordinates, the
// flange rule and the customer variant, the scaled hiding box, the circular damper's checks, how
// the result handle is left, and the structural rules over a grid of records.
#include "ductform/gen/generators.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"
#include "ductform/tests/generator_check.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace {

namespace dt = ductform::test;
using DamperRecord = std::array<double, 8>;
using DamperPieces = std::vector<std::array<double, 4>>;

// The pieces of a closed run through the corners, in order and back to the first.
DamperPieces DamperLoop(const std::vector<std::array<double, 2>>& corners)
{
    // A run of n corners gives n pieces, because the index wraps and the last corner joins back to
    // the first. Four corners give four sides. With no corners the loop body never runs, so the
    // modulo by zero is never evaluated and the result is empty.
    DamperPieces pieces;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const auto& a = corners[i];
        const auto& b = corners[(i + 1) % corners.size()];
        pieces.push_back({a[0], a[1], b[0], b[1]});
    }
    return pieces;
}

// Compares piece by piece in drawing order, start point before end point, so the same line drawn
// backwards or in another place in the sequence counts as a mismatch. The size assertion must come
// first because the loop indexes both lists with one counter. It leaves only this helper, so the
// calling test carries on after it fails.
void ExpectDamperPieces(const KXGroup* list, const std::wstring& name, std::int32_t meaning,
                        const DamperPieces& expected)
{
    const DamperPieces pieces = dt::LinePieces(list, name, meaning);
    const std::string label(name.begin(), name.end());
    ASSERT_EQ(pieces.size(), expected.size()) << label;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(pieces[i][k], expected[i][k], 1e-9) << label << " piece " << i;
    }
}

// Both points are expected on the duct axis, y = 0, and in list order: x1 belongs to the first
// point and x2 to the second. Swapping the arguments therefore checks a different rule, not the
// same pair.
void ExpectDamperConnections(const KXGroup* list, double x1, double x2)
{
    const auto points = dt::NodesWithMeaning(list, ductform::kMeanConnection);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].kind, ductform::kKindPoint);
    EXPECT_NEAR(points[0].v[0], x1, 1e-9);
    EXPECT_NEAR(points[0].v[1], 0.0, 1e-9);
    EXPECT_NEAR(points[1].v[0], x2, 1e-9);
    EXPECT_NEAR(points[1].v[1], 0.0, 1e-9);
}

// The style codes of a node, as the drawing style sets them.
void ExpectDamperStyle(const KXGroup* list, const std::wstring& name, const wchar_t* lineType,
                       const wchar_t* width)
{
    // The node list stays in a local because the pointer found below is taken from it and is still
    // read by the later checks.
    const auto nodes = dt::Nodes(list);
    const dt::NodeView* node = dt::FindNamed(nodes, name);
    ASSERT_NE(node, nullptr) << std::string(name.begin(), name.end());
    EXPECT_EQ(node->lineType, ductform::LineTypeCode(lineType, true))
        << std::string(name.begin(), name.end());
    EXPECT_EQ(node->widthClass, ductform::WidthClassCode(width))
        << std::string(name.begin(), name.end());
}

// Traced through the plan case: 400 is the width across the duct (y = ±200), 600 the length (x =
// ±300), 40 the flange at the -x end and 50 the flange at the +x end. The height of 300 shows only
// in the sections and elevations, as ±150.
const DamperRecord kDamperPlan{400, 300, 400, 300, 600, 40, 50, 0};

TEST(Damper, PlanDrawsFlangesFrameAndBox)
{
    struct Case {
        std::uint32_t type;
        double side;  // +1 with the box above the duct, -1 below
    };
    // Each expected y is multiplied by the side, so one set of coordinates serves both plans.
    // Start and end points flip together, which means type 2 must be a reflection with the drawing
    // order kept, not a half turn.
    for (const Case c : {Case{1, 1.0}, Case{2, -1.0}}) {
        dt::GeneratedList g(&LMDP001, c.type, kDamperPlan.data());
        ASSERT_EQ(g.status, 0) << c.type;
        const double s = c.side;
        // The flange lines reach past the duct side by their own size: 200 + 50 = 250 at the +x
        // end and 200 + 40 = 240 at the -x end. Both inner lines lie 40 in from the ends, at ±260,
        // and span the duct only.
        ExpectDamperPieces(g.list, L"N2", 1, {{300, 250 * s, 300, -250 * s}});
        ExpectDamperPieces(g.list, L"N102", 1, {{260, 200 * s, 260, -200 * s}});
        ExpectDamperPieces(g.list, L"N3", 1, {{-300, 240 * s, -300, -240 * s}});
        ExpectDamperPieces(g.list, L"N103", 1, {{-260, 200 * s, -260, -200 * s}});
        // The frame is inset by a further 40 from the inner lines and from the duct sides: 260 -
        // 40 = 220 and 200 - 40 = 160.
        ExpectDamperPieces(
            g.list, L"N4", 1,
            DamperLoop({{220, 160 * s}, {-220, 160 * s}, {-220, -160 * s}, {220, -160 * s}}));
        // The drawn outline keeps the duct side whole beneath the box and adds the box as three
        // open sides, 150 wide and 150 high (200 to 350).
        ExpectDamperPieces(g.list, L"N1", 1,
                           {{300, 200 * s, -300, 200 * s},
                            {-300, -200 * s, 300, -200 * s},
                            {-75, 200 * s, -75, 350 * s},
                            {-75, 350 * s, 75, 350 * s},
                            {75, 350 * s, 75, 200 * s}});
        // The hiding outline has to be one closed run, so here the duct side breaks at x = ±75 and
        // the path goes round the box. That gives eight pieces where the drawn outline has five.
        ExpectDamperPieces(g.list, L"N1", 2,
                           DamperLoop({{300, 200 * s},
                                       {300, -200 * s},
                                       {-300, -200 * s},
                                       {-300, 200 * s},
                                       {-75, 200 * s},
                                       {-75, 350 * s},
                                       {75, 350 * s},
                                       {75, 200 * s}}));
        ExpectDamperStyle(g.list, L"N102A", L"R", L"IN");
        ExpectDamperConnections(g.list, -300, 300);
        // The drawing style is shared library state, so what the generator set last is still
        // visible after it returns.
        EXPECT_EQ(ductform::State().widthClass, ductform::WidthClassCode(L"M"));
    }
}

TEST(Damper, FlangeOfHalfTheLengthFailsExceptUnderTheCustomerVariant)
{
    // The flange of 300 is exactly half the length of 600, so this pins the boundary itself:
    // equality already fails.
    const DamperRecord halfLength{400, 300, 400, 300, 600, 300, 50, 0};
    // The handle starts as a non-null value, its own address, so finding null afterwards proves
    // that the generator wrote it. It is reloaded before each call for the same reason, and it is
    // never dereferenced.
    KXGroup* list = reinterpret_cast<KXGroup*>(&list);
    EXPECT_EQ(LMDP001(1, halfLength.data(), &list), -1);
    EXPECT_EQ(list, nullptr);
    list = reinterpret_cast<KXGroup*>(&list);
    EXPECT_EQ(LMDP001S(1, halfLength.data(), &list), -1);
    EXPECT_EQ(list, nullptr);

    // The flag is library state read while generating, so it must be set before the list is built.
    // The same record that has just failed then succeeds.
    SetRVMFlag(1);
    dt::GeneratedList variant(&LMDP001, 1, halfLength.data());
    ASSERT_EQ(variant.status, 0);
    // Both flanges are taken as 0: the flange lines span the duct only, the inner lines lie on
    // the ends.
    ExpectDamperPieces(variant.list, L"N2", 1, {{300, 200, 300, -200}});
    ExpectDamperPieces(variant.list, L"N102", 1, {{300, 200, 300, -200}});
    ExpectDamperPieces(variant.list, L"N3", 1, {{-300, 200, -300, -200}});
    // The variant does not reach the smaller-box damper, which always reads its flanges.
    list = reinterpret_cast<KXGroup*>(&list);
    EXPECT_EQ(LMDP001S(1, halfLength.data(), &list), -1);
    EXPECT_EQ(list, nullptr);
}

TEST(Damper, SectionDrawsFrameBladesAndTheBoxBesideTheFlange)
{
    const DamperRecord record{400, 300, 400, 300, 600, 40, 50, 0};
    dt::GeneratedList g(&LMDP001, 3, record.data());
    ASSERT_EQ(g.status, 0);
    // Seen along the duct, the section is 400 by 300 about the origin. The flange adds 40 on each
    // side, giving 240 by 190 as half sizes.
    ExpectDamperPieces(g.list, L"N1", 1,
                       DamperLoop({{200, 150}, {-200, 150}, {-200, -150}, {200, -150}}));
    ExpectDamperPieces(g.list, L"N2", 1,
                       DamperLoop({{240, 190}, {-240, 190}, {-240, -190}, {240, -190}}));
    DamperPieces frame = DamperLoop({{210, 120}, {-210, 120}, {-210, -120}, {210, -120}});
    // The two blade lines at y = ±40 divide the frame's height of 240 into three equal strips of
    // 80.
    frame.push_back({210, 40, -210, 40});
    frame.push_back({210, -40, -210, -40});
    ExpectDamperPieces(g.list, L"N3", 1, frame);
    // The box reaches 150 beyond the duct side, to x = 200 + 150 = 350, but its sides start at the
    // flange edge, x = 240. It has three pieces because the flange closes the fourth side.
    ExpectDamperPieces(g.list, L"N4", 1,
                       {{240, 75, 350, 75}, {350, 75, 350, -75}, {350, -75, 240, -75}});
    // The view looks along the axis, so both ends project onto the origin. That point is inside
    // the hiding outline and not on it, hence the option switched off in the check below.
    ExpectDamperConnections(g.list, 0, 0);
    double area = 0;
    EXPECT_EQ(dt::CheckGeneratedList(g.list, {.connectionsOnHiding = false}, &area), "");
    // The hidden area is the flange rectangle plus only the part of the box beyond it: 350 - 240 =
    // 110 by 150.
    EXPECT_NEAR(area, 480.0 * 380.0 + 110.0 * 150.0, 1e-6);

    // The mirrored view puts the box, named apart, on the -x side with the end-2 flange.
    dt::GeneratedList mirrored(&LMDP001, 4, record.data());
    ASSERT_EQ(mirrored.status, 0);
    // End 2 has the 50 flange, so the box starts at -(200 + 50) = -250 while its outer face stays
    // at -350.
    ExpectDamperPieces(mirrored.list, L"N10", 1,
                       {{-250, 75, -350, 75}, {-350, 75, -350, -75}, {-350, -75, -250, -75}});
    EXPECT_TRUE(dt::LinePieces(mirrored.list, L"N4", 1).empty());
    EXPECT_EQ(dt::CheckGeneratedList(mirrored.list, {.connectionsOnHiding = false}), "");

    // With the larger project unit the hiding box grows with the factor, the drawn box does not.
    KXSetProject(2);
    dt::GeneratedList large(&LMDP001, 3, record.data());
    ASSERT_EQ(large.status, 0);
    ExpectDamperPieces(large.list, L"N4", 1,
                       {{240, 75, 350, 75}, {350, 75, 350, -75}, {350, -75, 240, -75}});
    // The box's half width in the hiding outline goes from 75 to 750, a factor of ten, although
    // the drawn box above keeps its 75. The size is asserted before the indexed reads.
    const DamperPieces hiding = dt::LinePieces(large.list, L"N1", 2);
    ASSERT_EQ(hiding.size(), 8u);
    EXPECT_NEAR(hiding[1][1], 750, 1e-9);
    EXPECT_NEAR(hiding[2][1], 750, 1e-9);
    EXPECT_NEAR(hiding[2][3], -750, 1e-9);
}

TEST(Damper, ElevationDrawsFlangesFrameAndTheBoxFaceOn)
{
    const DamperRecord record{400, 300, 400, 300, 600, 40, 50, 0};
    dt::GeneratedList g(&LMDP001, 5, record.data());
    ASSERT_EQ(g.status, 0);
    // In elevation the long sides stop at the inner flange lines, and those follow each end's own
    // flange: 300 - 50 = 250 on the right and -300 + 40 = -260 on the left. The flange lines rise
    // to 150 + 50 = 200 and 150 + 40 = 190.
    ExpectDamperPieces(g.list, L"N1", 1,
                       {{250, 150, -260, 150},
                        {-260, -150, 250, -150},
                        {300, 200, 300, -200},
                        {-300, 190, -300, -190}});
    ExpectDamperPieces(g.list, L"N102", 1, {{-260, 150, -260, -150}});
    ExpectDamperPieces(g.list, L"N103", 1, {{250, -150, 250, 150}});
    ExpectDamperPieces(g.list, L"N3", 1,
                       DamperLoop({{200, 100}, {-220, 100}, {-220, -100}, {200, -100}}));
    ExpectDamperPieces(g.list, L"N5", 1, DamperLoop({{75, 75}, {-75, 75}, {-75, -75}, {75, -75}}));
    ExpectDamperStyle(g.list, L"N5A", L"D", L"IN");
    // The +x point comes first here, the reverse of the plan's order.
    ExpectDamperConnections(g.list, 300, -300);
    double area = 0;
    // The hiding outline is the bare 600 by 300 duct. N1 has to be allowed outside it because that
    // name also carries the flange lines, which reach y = ±200 and ±190.
    EXPECT_EQ(dt::CheckGeneratedList(g.list, {.mayStandOutside = {L"N1"}}, &area), "");
    EXPECT_NEAR(area, 600.0 * 300.0, 1e-6);

    dt::GeneratedList other(&LMDP001, 6, record.data());
    ASSERT_EQ(other.status, 0);
    // The box keeps its place in the far view, but its line type code changes from the near view's
    // D to R.
    ExpectDamperStyle(other.list, L"N5A", L"R", L"IN");
    // The far side mirrors everything drawn left to right; the connection points stay in order.
    ExpectDamperPieces(other.list, L"N102", 1, {{260, 150, 260, -150}});
    ExpectDamperConnections(other.list, 300, -300);
}

TEST(Damper, SmallerBoxVariantDrawsTheShaft)
{
    dt::GeneratedList plan(&LMDP001S, 1, kDamperPlan.data());
    ASSERT_EQ(plan.status, 0);
    const auto nodes = dt::Nodes(plan.list);
    ASSERT_FALSE(nodes.empty());
    // The shaft circle must be the very first node of the list. Its centre is read from v[0] and
    // v[1] and its radius from v[3].
    EXPECT_EQ(nodes[0].kind, ductform::kKindCircle);
    EXPECT_NEAR(nodes[0].v[0], 0, 1e-9);
    EXPECT_NEAR(nodes[0].v[1], 0, 1e-9);
    EXPECT_NEAR(nodes[0].v[3], 40, 1e-9);
    ExpectDamperPieces(plan.list, L"N5", 1, {{0, 470, 0, -320}});
    ExpectDamperStyle(plan.list, L"N5A", L"1D", L"N");
    ExpectDamperStyle(plan.list, L"N4A", L"D", L"N");
    // Here the flange line and its inner line share the name N2, so a search for N102 has to come
    // back empty.
    ExpectDamperPieces(plan.list, L"N2", 1, {{300, 250, 300, -250}, {260, 200, 260, -200}});
    EXPECT_TRUE(dt::LinePieces(plan.list, L"N102", 1).empty());
    const DamperPieces hiding = dt::LinePieces(plan.list, L"N1", 2);
    ASSERT_EQ(hiding.size(), 8u);
    // Piece 5 of the outline starts at an upper corner of the box: 200 + 75 = 275, against 350 for
    // the full-size box.
    EXPECT_NEAR(hiding[5][1], 275, 1e-9);  // the box is 75 high
    for (const dt::NodeView& n : dt::NodesWithMeaning(plan.list, ductform::kMeanHiding))
        EXPECT_EQ(n.widthClass, ductform::WidthClassCode(L"W"));
    double area = 0;
    // N5 joins the flange lines in the allowed list because the shaft line runs from 470 down to
    // -320, past both the box top at 275 and the duct side at -200.
    EXPECT_EQ(dt::CheckGeneratedList(plan.list, {.mayStandOutside = {L"N2", L"N3", L"N5"}}, &area),
              "");
    EXPECT_NEAR(area, 600.0 * 400.0 + 150.0 * 75.0, 1e-6);

    const DamperRecord record{400, 300, 400, 300, 600, 40, 50, 0};
    dt::GeneratedList section(&LMDP001S, 3, record.data());
    ASSERT_EQ(section.status, 0);
    // The box now ends at 200 + 75 = 275, and two diagonals across the duct's corners follow it
    // under the same name.
    ExpectDamperPieces(section.list, L"N4", 1,
                       {{240, 75, 275, 75},
                        {275, 75, 275, -75},
                        {275, -75, 240, -75},
                        {200, 150, -200, -150},
                        {-200, 150, 200, -150}});
    EXPECT_EQ(dt::CheckGeneratedList(section.list, {.connectionsOnHiding = false}), "");

    dt::GeneratedList elevation(&LMDP001S, 5, record.data());
    ASSERT_EQ(elevation.status, 0);
    ExpectDamperPieces(elevation.list, L"N4", 1, {{0, 240, 0, -240}});
    ExpectDamperPieces(elevation.list, L"N5", 1,
                       DamperLoop({{75, 100}, {-75, 100}, {-75, -100}, {75, -100}}));
    ExpectDamperStyle(elevation.list, L"N5A", L"D", L"M");
    // The style left behind in the library state is the last one set, so this also fixes what
    // drawing code run after this elevation will start from.
    EXPECT_EQ(ductform::State().lineType, ductform::LineTypeCode(L"1D", true));
    EXPECT_EQ(dt::CheckGeneratedList(elevation.list, {.mayStandOutside = {L"N1", L"N4"}}), "");
}

TEST(Damper, CircularDamperChecksOnlyTheDiameterLimit)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        std::array<double, 2> record;
        std::int32_t status;
    };
    // The limit is inclusive, and negative sizes are accepted. NaN needs its own case because
    // every ordered comparison with it is false, so a plain test for "greater than the limit"
    // would let it through.
    const Case cases[] = {
        {"negative diameter", {-200, 600}, 0}, {"negative length", {200, -600}, 0},
        {"at the limit", {100000, 600}, 0},    {"over the limit", {100001, 600}, -1},
        {"diameter NaN", {nan, 600}, -1},
    };
    for (const Case& c : cases) {
        for (std::uint32_t type = 1; type <= 6; ++type) {
            KXGroup* list = reinterpret_cast<KXGroup*>(&list);
            EXPECT_EQ(LMDP001SS(type, c.record.data(), &list), c.status) << c.what << " " << type;
            if (c.status == 0)
                EXPECT_NE(list, nullptr) << c.what;
            else
                EXPECT_EQ(list, nullptr) << c.what;
            // A successful call hands the list to the caller, which must free it. After a failure
            // the handle is already null.
            if (c.status == 0)
                KXFreeGroupAll(&list);
        }
    }
}

TEST(Damper, CircularDamperViews)
{
    const std::array<double, 2> record{400, 600};
    dt::GeneratedList plan(&LMDP001SS, 1, record.data());
    ASSERT_EQ(plan.status, 0);
    ExpectDamperPieces(plan.list, L"N2", 1,
                       {{-75, 200, -75, 350}, {-75, 350, 75, 350}, {75, 350, 75, 200}});
    const auto nodes = dt::NodesWithMeaning(plan.list, ductform::kMeanOutline);
    ASSERT_EQ(nodes.size(), 8u);
    EXPECT_EQ(nodes.back().kind, ductform::kKindCircle);
    // The circle is read as the last outline node, so its place in the drawing order is part of
    // the check.
    EXPECT_NEAR(nodes.back().v[3], 175, 1e-9);
    double area = 0;
    EXPECT_EQ(dt::CheckGeneratedList(plan.list, {}, &area), "");
    EXPECT_NEAR(area, 600.0 * 400.0 + 150.0 * 150.0, 1e-6);
    ExpectDamperConnections(plan.list, -300, 300);

    // A duct wider than the box: the contour runs from the box round the far side of the duct.
    dt::GeneratedList section(&LMDP001SS, 3, record.data());
    ASSERT_EQ(section.status, 0);
    const auto drawn = dt::Nodes(section.list);
    const dt::NodeView* arc = dt::FindNamed(drawn, L"N2B");
    ASSERT_NE(arc, nullptr);
    EXPECT_EQ(arc->kind, ductform::kKindArc);
    // The box's sides at y = ±125 meet the circle of radius 200 at x = sqrt(40000 - 15625), about
    // 156.1. That is about 38.7 degrees off the axis, so the arc round the far side sweeps about
    // 360 - 77.4 = 282.6 degrees.
    const double crossing = std::sqrt(200.0 * 200.0 - 125.0 * 125.0);
    EXPECT_NEAR(arc->v[3], 200, 1e-9);
    EXPECT_NEAR(200 * std::cos(arc->v[4] * std::numbers::pi / 180), crossing, 1e-6);
    EXPECT_NEAR(arc->v[5], 360 - 2 * std::atan2(125, crossing) * 180 / std::numbers::pi, 1e-6);
    EXPECT_EQ(dt::CheckGeneratedList(section.list, {.connectionsOnHiding = false}), "");

    // A duct no wider than the box: the box's three sides and a half circle behind.
    const std::array<double, 2> narrow{200, 600};
    dt::GeneratedList small(&LMDP001SS, 4, narrow.data());
    ASSERT_EQ(small.status, 0);
    ExpectDamperPieces(small.list, L"N2", 1,
                       {{0, 100, -250, 100}, {-250, 100, -250, -100}, {-250, -100, 0, -100}});
    EXPECT_EQ(dt::CheckGeneratedList(small.list, {.connectionsOnHiding = false}, &area), "");
    // The expected area is 50000 for the rectangle plus about 15708 for the half circle. This
    // curved outline is given a tolerance of 5, where the straight ones use 1e-6.
    EXPECT_NEAR(area, 250.0 * 200.0 + std::numbers::pi * 100.0 * 100.0 / 2.0, 5.0);

    dt::GeneratedList elevation(&LMDP001SS, 6, record.data());
    ASSERT_EQ(elevation.status, 0);
    ExpectDamperPieces(elevation.list, L"N3", 1,
                       DamperLoop({{-75, 125}, {-75, -125}, {75, -125}, {75, 125}}));
    ExpectDamperStyle(elevation.list, L"N3A", L"R", L"W");
    EXPECT_EQ(dt::CheckGeneratedList(elevation.list, {}, &area), "");
    // The box face reaches only y = ±125, inside the duct's ±200, so it adds nothing to the area.
    EXPECT_NEAR(area, 600.0 * 400.0, 1e-6);
}

TEST(Damper, TypesOutsideTheRangeLeaveTheHandle)
{
    const std::array<double, 8> rect = kDamperPlan;
    // The circular damper's record has two values. The zeros only pad it to the length of the
    // others so that one table can hold all the cases.
    const std::array<double, 8> round{400, 600, 0, 0, 0, 0, 0, 0};
    const DamperRecord bad{0, 300, 400, 300, 600, 40, 50, 0};
    struct Case {
        KXFittingGenerator generator;
        const double* record;
        std::uint32_t type;
        bool cleared;
    };
    // The cases fix the order of the checks. A bad record clears the handle even with type 7, so
    // the record is judged before the type, while a good record with a type outside 1 to 6 fails
    // and leaves the handle as it was.
    const Case cases[] = {
        {&LMDP001, rect.data(), 0, false},    {&LMDP001, rect.data(), 7, false},
        {&LMDP001S, rect.data(), 7, false},   {&LMDP001SS, round.data(), 7, false},
        {&LMDP001SS, round.data(), 0, false}, {&LMDP001, bad.data(), 7, true},
        {&LMDP001S, bad.data(), 1, true},
    };
    for (const Case& c : cases) {
        // Starting from D and W, which differ from the R and M expected afterwards, shows that the
        // generator itself set the style even though it failed.
        KXSetDrawStyle(L"D", L"W");
        // This address is only compared, never dereferenced or freed.
        KXGroup* const untouched = reinterpret_cast<KXGroup*>(0x10);
        KXGroup* list = untouched;
        EXPECT_EQ(c.generator(c.type, c.record, &list), -1) << c.type;
        EXPECT_EQ(list, c.cleared ? nullptr : untouched) << c.type;
        // The style is set before any check.
        EXPECT_EQ(ductform::State().lineType, ductform::LineTypeCode(L"R", true));
        EXPECT_EQ(ductform::State().widthClass, ductform::WidthClassCode(L"M"));
    }
}

TEST(Damper, EveryViewKeepsTheStructuralRules)
{
    int checked = 0;
    for (double w : {200.0, 400.0, 1200.0}) {
        for (double h : {200.0, 350.0, 900.0}) {
            for (double l : {400.0, 900.0}) {
                for (double f : {20.0, 60.0}) {
                    // The second flange is 10 larger than the first, so mixing up the two ends
                    // would show. The largest, 70, stays well under half of the shortest length,
                    // 200, so each record in the grid must succeed.
                    const DamperRecord record{w, h, w, h, l, f, f + 10, 0};
                    for (std::uint32_t type = 1; type <= 6; ++type) {
                        const bool plan = type <= 2;
                        const bool section = type == 3 || type == 4;
                        dt::CheckOptions options;
                        options.connectionsOnHiding = !section;
                        // These are the names that carry flange lines, which rise past the duct
                        // sides: N2 and N3 in plan, N1 in elevation.
                        options.mayStandOutside = plan ? std::vector<std::wstring>{L"N2", L"N3"}
                                                       : std::vector<std::wstring>{L"N1"};
                        dt::GeneratedList big(&LMDP001, type, record.data());
                        ASSERT_EQ(big.status, 0);
                        EXPECT_EQ(dt::CheckGeneratedList(big.list, options), "")
                            << "LMDP001 " << type << " " << w << " " << h << " " << l;
                        // The extra name for the shaft is added only after the full-size damper
                        // has been checked. Moving this line up would loosen that check too. The
                        // options are built afresh for each type, so the addition does not carry
                        // over.
                        options.mayStandOutside.push_back(plan ? L"N5" : L"N4");
                        dt::GeneratedList small(&LMDP001S, type, record.data());
                        ASSERT_EQ(small.status, 0);
                        EXPECT_EQ(dt::CheckGeneratedList(small.list, options), "")
                            << "LMDP001S " << type << " " << w << " " << h << " " << l;
                        const std::array<double, 2> round{w, 2 * w};
                        dt::GeneratedList circular(&LMDP001SS, type, round.data());
                        ASSERT_EQ(circular.status, 0);
                        EXPECT_EQ(dt::CheckGeneratedList(circular.list,
                                                         {.connectionsOnHiding = !section}),
                                  "")
                            << "LMDP001SS " << type << " " << w;
                        checked += 3;
                    }
                }
            }
        }
    }
    // Three generators over 3 widths, 3 heights, 2 lengths, 2 flanges and 6 types make 648 lists.
    // The count guards against a loop that quietly runs short and passes without checking
    // anything.
    EXPECT_EQ(checked, 3 * 3 * 3 * 2 * 2 * 6);
}

TEST(Damper, PlanOfTheOtherSideIsThePlanWithYNegated)
{
    for (KXFittingGenerator generator : {&LMDP001, &LMDP001S}) {
        dt::GeneratedList a(generator, 1, kDamperPlan.data());
        dt::GeneratedList b(generator, 2, kDamperPlan.data());
        ASSERT_EQ(a.status, 0);
        ASSERT_EQ(b.status, 0);
        // The factors 1 and -1 keep x and negate y. An empty result means that the two lists match
        // under that mapping.
        EXPECT_EQ(dt::CompareMapped(a.list, b.list, 1, -1), "");
    }
    const std::array<double, 2> round{400, 600};
    dt::GeneratedList a(&LMDP001SS, 1, round.data());
    dt::GeneratedList b(&LMDP001SS, 2, round.data());
    EXPECT_EQ(dt::CompareMapped(a.list, b.list, 1, -1), "");
}

}  // namespace

#if defined(KX_ADDRESS_SANITIZER)
#include <sanitizer/lsan_interface.h>

namespace {

TEST(Damper, FailuresLeaveNothingAllocated)
{
    // The values go into the width and the first flange. Among them, 300 as a flange is half the
    // length of 600, while 1e300, infinity and NaN try the numeric checks. The circular damper
    // takes its two values from the front of the record, so the flange value does not affect it.
    const double values[] = {0,
                             -1,
                             40,
                             300,
                             1e300,
                             std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()};
    int failures = 0;
    for (KXFittingGenerator generator : {&LMDP001, &LMDP001S, &LMDP001SS}) {
        for (std::uint32_t type = 0; type <= 7; ++type) {
            for (double a : values) {
                for (double b : values) {
                    const DamperRecord record{a, 300, 400, 300, 600, b, 50, 0};
                    // Starting from null matters here: types 0 and 7 can fail without touching the
                    // handle, and the null check below must hold for them as well.
                    KXGroup* list = nullptr;
                    if (generator(type, record.data(), &list) != 0) {
                        EXPECT_EQ(list, nullptr);
                        ++failures;
                    }
                    // Runs after failures too, when the handle is null, so that only memory lost
                    // inside a generator is left for the leak check to find.
                    KXFreeGroupAll(&list);
                }
            }
        }
    }
    // Without at least one refusal the leak check would say nothing about the failure paths.
    EXPECT_GT(failures, 0);
    // The recoverable check returns non-zero when it finds leaks instead of ending the process, so
    // the result is reported as an ordinary test failure. It looks at the whole process, not just
    // at this test's allocations.
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
}

}  // namespace
#endif
