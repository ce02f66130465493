// The rectangular Y-branch LJD150: the derived sizes and their write-back, the checks of the
// common start and of the plan, which branch leads, the bend forms, the split by weights, the
// masking outline's piece of the dividing line, the views' builder choices and placements, and
// the rules every list keeps (masks against the union of the view's parts included).
#include "ductform/gen/frame.h"
#include "ductform/tests/reference_geometry.h"
#include "ductform/gen/generators.h"
#include "ductform/gen/tee/detail/union_boundary.h"
#include "ductform/gen/tee/detail/y_branch_tee.h"
#include "ductform/gen/arms/arm_sections.h"
#include "ductform/kernel/group_operations.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"
#include "ductform/tests/generator_check.h"
#include "ductform/tests/view_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace {
namespace y_branch_tee_test {

namespace dt = ductform::test;
namespace rg = ductform::test::reference;
namespace tee = ductform::gen::tee;
using Record = std::array<double, ductform::gen::kMaxRecordLength>;
using GPoint = rg::Point;
using GRing = rg::Ring;
using GPolygon = rg::Polygon;
using GMulti = rg::Region;

using dt::StateScope;

enum Field {
    kW1, kH1, kW2, kH2, kW3, kH3, kShare, kR2In, kR3In, kZ2, kZ3, kA2, kA3, kR2, kR3, kS3,
    kL1, kL2, kL3, kF1, kF2, kF3, kQW2, kQW3
};

// Both branches square, branch 3 the wider: q2 = q3 = 275, the area share 384 (s2 216, s3 384),
// both inner bends of the second form (r2 491, r3 659), j2 425, j3 475. With S3 = 100 branch 2
// leads; with S3 = 0 branch 3 does.
Record Square(double s3 = 100)
{
    return Record{600, 400, 300, 300, 400, 400, 0,   0,   0,   20, -10, 90,
                  90,  300, 300, s3,  100, 100, 100, 25,  25,  25,  0,   0};
}

// Both branches at 45 and 60 degrees.
Record Slanted()
{
    return Record{500, 300, 250, 200, 300, 300, 0,  0,  0,  30, -20, 45,
                  60,  900, 700, 80,  80,  90,  70, 25, 30, 25,  0,   0};
}

// The record with some of its values changed.
Record Changed(Record r, std::initializer_list<std::pair<Field, double>> changes)
{
    for (const auto& [field, value] : changes)
        r[field] = value;
    return r;
}

double Rad(double deg)
{
    return deg * std::numbers::pi / 180.0;
}

// The arcs (kind 4) of meaning 1 whose group name starts with name: centre x, y, radius, start,
// sweep.
std::vector<std::array<double, 5>> WyeArcs(const KXGroup* list, const std::wstring& name)
{
    std::vector<std::array<double, 5>> arcs;
    for (const dt::NodeView& n : dt::Nodes(list)) {
        if (n.kind == ductform::kKindArc && n.meaning == ductform::kMeanOutline &&
            n.name.size() == name.size() + 1 && n.name.rfind(name, 0) == 0)
            arcs.push_back({n.v[0], n.v[1], n.v[3], n.v[4], n.v[5]});
    }
    return arcs;
}

// The kinds of the meaning-1 nodes of the group, in order.
std::vector<std::int32_t> Kinds(const KXGroup* list, const std::wstring& name)
{
    std::vector<std::int32_t> kinds;
    for (const dt::NodeView& n : dt::Nodes(list)) {
        if (n.meaning == ductform::kMeanOutline && n.name.size() == name.size() + 1 &&
            n.name.rfind(name, 0) == 0)
            kinds.push_back(n.kind);
    }
    return kinds;
}

// The hiding outline's line pieces of some length along y = c.
int HidingLinesAlong(const KXGroup* list, double c)
{
    int count = 0;
    for (const dt::NodeView& n : dt::NodesWithMeaning(list, ductform::kMeanHiding)) {
        if (n.kind == ductform::kKindLine && std::fabs(n.v[1] - c) < 1e-9 &&
            std::fabs(n.v[4] - c) < 1e-9 && std::fabs(n.v[3] - n.v[0]) > 1e-9)
            ++count;
    }
    return count;
}

// Whether branch 2 leads in the plan of type 1: the leading outer bend "n2" is then below.
bool Branch2Leads(const Record& r)
{
    Record copy = r;
    dt::GeneratedList g(&LJD150, 1, copy.data());
    EXPECT_EQ(g.status, 0);
    const auto arcs = WyeArcs(g.list, L"n2");
    EXPECT_EQ(arcs.size(), 1u);
    return !arcs.empty() && arcs[0][1] < 0.0;
}

TEST(YBranchTee, TheWorkedPlanWritesItsSharesAndRadiiAndDrawsBothBranches)
{
    StateScope scope;
    Record r = Square();
    dt::GeneratedList g(&LJD150, 1, r.data());
    ASSERT_EQ(g.status, 0);
    EXPECT_NEAR(r[kShare], 384.0, 1e-9);
    EXPECT_NEAR(r[kR2In], 491.0, 1e-9);
    EXPECT_NEAR(r[kR3In], 659.0, 1e-9);
    // Branch 2 leads: its outer bend turns down from the inlet's lower edge at x = -j2 = -425.
    const auto n2 = WyeArcs(g.list, L"n2");
    ASSERT_EQ(n2.size(), 1u);
    EXPECT_NEAR(n2[0][0], -425.0, 1e-9);
    EXPECT_NEAR(n2[0][1], -300.0 - 275.0, 1e-9);
    EXPECT_NEAR(n2[0][2], 275.0, 1e-9);
    EXPECT_NEAR(n2[0][4], -90.0, 1e-9);
    // The dividing line inside the collar: y = -W1/2 + s2, from the flange's inner line to J.
    dt::ExpectLinePieces(g.list, L"n1b", ductform::kMeanOutline,
                         {{-525, -300, -425, -300}, {-500, -84, -425, -84}});
    // The end centres: the inlet, branch 2 on its axis x = 0, branch 3 on x = S3.
    const auto points = dt::ConnectionPoints(g.list);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_NEAR(points[0][0], -525.0, 1e-9);
    EXPECT_NEAR(points[0][1], 0.0, 1e-9);
    EXPECT_NEAR(points[1][0], 0.0, 1e-9);
    EXPECT_NEAR(points[1][1], -300.0 - 275.0 - 100.0, 1e-9);
    EXPECT_NEAR(points[2][0], 100.0, 1e-9);
    EXPECT_NEAR(points[2][1], 300.0 + 275.0 + 100.0, 1e-9);
    EXPECT_EQ(dt::CheckGeneratedList(g.list, {.mayStandOutside = {L"n1a", L"n3", L"n7"}}), "");
}

TEST(YBranchTee, SquareBranchesTakeTheClosedFormAndJustPastNinetyIsRefused)
{
    struct Case {
        const char* what;
        Field field;
        double value;
        std::int32_t status;
        double outer;  // the outer radius of "n2" (branch 2 leading) or "n5"'s arc
    };
    // q2 = R2 - max(F1, F2); slanted: R/2 - 360 m / (pi A), m the smaller flange for branch 3.
    const Case cases[] = {
        {"A2 exactly 90", kA2, 90.0, 0, 300.0 - 25.0},
        {"A2 just past 90", kA2, 90.0001, -1, 0},
        {"A3 just past 90", kA3, 90.0001, -1, 0},
        {"A2 at 60 takes the arc-length form", kA2, 60.0, 0, 150.0 - 360.0 * 25.0 / (60.0 * std::numbers::pi)},
    };
    StateScope scope;
    for (const Case& c : cases) {
        Record r = Square(600);
        r[c.field] = c.value;
        dt::GeneratedList g(&LJD150, 1, r.data());
        EXPECT_EQ(g.status, c.status) << c.what;
        if (g.status != 0)
            continue;
        const auto n2 = WyeArcs(g.list, L"n2");
        ASSERT_EQ(n2.size(), 1u) << c.what;
        EXPECT_NEAR(n2[0][2], c.outer, 1e-9) << c.what;
    }
    // Branch 3's outer radius gives way to the smaller of F1 and F3.
    Record r = Square();
    r[kF1] = 40;
    r[kF3] = 30;
    r[kL1] = 100;
    dt::GeneratedList g(&LJD150, 1, r.data());
    ASSERT_EQ(g.status, 0);
    const auto n5 = WyeArcs(g.list, L"n5");
    ASSERT_EQ(n5.size(), 1u);
    EXPECT_NEAR(n5[0][2], 300.0 - 30.0, 1e-9);
    EXPECT_NEAR(WyeArcs(g.list, L"n2").at(0)[2], 300.0 - 40.0, 1e-9);
}

TEST(YBranchTee, CollarsAndFlangesAreCheckedWithoutTheCustomerFlagOnly)
{
    struct Case {
        const char* what;
        Field field;
        double value;
        std::int32_t plain;
        std::int32_t customer;
    };
    const Case cases[] = {
        {"F1 = L1", kF1, 100.0, 0, 0},
        {"F3 = L3", kF3, 100.0, 0, 0},
        {"F1 past L1", kF1, 100.5, -1, 0},
        {"a flange of 24.9", kF2, 24.9, -1, 0},
        {"a flange of 25", kF2, 25.0, 0, 0},
        {"no collar", kL2, 0.0, -1, 0},
        {"a negative flange", kF1, -5.0, -1, 0},
        {"no bend size", kR3, 0.0, -1, -1},
        {"no height", kH2, 0.0, -1, -1},
        {"A3 of 0", kA3, 0.0, -1, -1},
    };
    for (const Case& c : cases) {
        for (int customer : {0, 1}) {
            StateScope scope(1, customer);
            Record r = Square();
            r[c.field] = c.value;
            dt::GeneratedList g(&LJD150, 1, r.data());
            EXPECT_EQ(g.status, customer ? c.customer : c.plain) << c.what << " " << customer;
            EXPECT_EQ(g.status == 0, g.list != nullptr) << c.what;
        }
    }
    // A flange of 25 is a plain 25 at the larger unit too.
    StateScope scope(2, 0);
    Record r = Square();
    for (int i : {kW1, kH1, kW2, kH2, kW3, kH3, kR2, kR3, kS3, kL1, kL2, kL3})
        r[i] *= 10;
    dt::GeneratedList g(&LJD150, 1, r.data());
    EXPECT_EQ(g.status, 0);
}

TEST(YBranchTee, BranchThreeLeadsOnlyWhenItsBendStartsStrictlyNearer)
{
    StateScope scope;
    // j3 - j2 = 50: S3 = 50 ties, and branch 2 keeps the lead.
    EXPECT_TRUE(Branch2Leads(Square(100)));
    EXPECT_TRUE(Branch2Leads(Square(50)));
    EXPECT_FALSE(Branch2Leads(Square(50.0 - 1e-9)));
    EXPECT_FALSE(Branch2Leads(Square(0)));

    // Exchanged, the plan is placed as if branch 2 led: branch 2 below on x = 0, branch 3 above
    // on x = S3, the junction at S3 - j3.
    for (std::uint32_t type : {1u, 2u}) {
        Record r = Square(20);
        dt::GeneratedList g(&LJD150, type, r.data());
        ASSERT_EQ(g.status, 0);
        const double sy = type == 2 ? -1.0 : 1.0;
        const auto points = dt::ConnectionPoints(g.list);
        ASSERT_EQ(points.size(), 3u);
        EXPECT_NEAR(points[0][0], 20.0 - 475.0 - 100.0, 1e-9);
        EXPECT_NEAR(points[1][0], 0.0, 1e-9);
        EXPECT_NEAR(points[1][1], sy * (-675.0), 1e-9);
        EXPECT_NEAR(points[2][0], 20.0, 1e-9);
        EXPECT_NEAR(points[2][1], sy * 300.0 + sy * 375.0, 1e-9);
        const auto n2 = WyeArcs(g.list, L"n2");
        ASSERT_EQ(n2.size(), 1u);
        EXPECT_NEAR(n2[0][0], 20.0 - 475.0, 1e-9);
        EXPECT_NEAR(n2[0][1], sy * (300.0 + 275.0), 1e-9);
        // The dividing line still stands s2 above branch 2's side.
        const auto n1b = dt::LinePieces(g.list, L"n1b", ductform::kMeanOutline);
        ASSERT_EQ(n1b.size(), 2u);
        EXPECT_NEAR(n1b[1][1], sy * (-300.0 + 216.0), 1e-9);
        EXPECT_EQ(dt::CheckGeneratedList(g.list, {.mayStandOutside = {L"n1a", L"n3", L"n7"}}), "");
    }
}

TEST(YBranchTee, ABranchAsWideAsItsShareTakesTheFirstForm)
{
    StateScope scope;
    // Equal weights split W1 = 600 into 300 and 300: s2 = W2 and s3 = W3.
    Record r = Square();
    r[kW3] = 300;
    r[kQW2] = 1;
    r[kQW3] = 1;
    dt::GeneratedList g(&LJD150, 1, r.data());
    ASSERT_EQ(g.status, 0);
    // r = (q + W)(1 - sin d) / cos d with d = 0: q + W.
    EXPECT_NEAR(r[kR2In], 575.0, 1e-9);
    EXPECT_NEAR(r[kR3In], 575.0, 1e-9);
    // First forms: the leading bend starts on the junction line and runs on along the inner
    // side; the trailing one ends with the inner side too.
    EXPECT_EQ(Kinds(g.list, L"n4"),
              (std::vector<std::int32_t>{ductform::kKindArc, ductform::kKindLine}));
    EXPECT_EQ(Kinds(g.list, L"n6"), (std::vector<std::int32_t>{ductform::kKindLine,
                                                                ductform::kKindArc,
                                                                ductform::kKindLine}));
    const auto n4 = WyeArcs(g.list, L"n4");
    ASSERT_EQ(n4.size(), 1u);
    EXPECT_NEAR(n4[0][0], -425.0, 1e-9);
    EXPECT_NEAR(n4[0][1], -575.0, 1e-9);

    // A hair wider than its share: the second forms.
    r = Square();
    r[kW3] = 300;
    r[kW2] = 300.001;
    r[kQW2] = 1;
    r[kQW3] = 1;
    dt::GeneratedList second(&LJD150, 1, r.data());
    ASSERT_EQ(second.status, 0);
    EXPECT_EQ(Kinds(second.list, L"n4"),
              (std::vector<std::int32_t>{ductform::kKindLine, ductform::kKindArc}));
}

TEST(YBranchTee, WeightsSetTheSplitWhileTheAreaShareIsStillWritten)
{
    StateScope scope;
    struct Case {
        double QW2, QW3, s2;
    };
    // By area s2 = 216; weights 1:2 give 200, one weight of 0 leaves the area share.
    const Case cases[] = {{1, 2, 200}, {3, 1, 450}, {0, 5, 216}, {5, 0, 216}};
    for (const Case& c : cases) {
        Record r = Square();
        r[kW2] = 450;
        r[kQW2] = c.QW2;
        r[kQW3] = c.QW3;
        dt::GeneratedList g(&LJD150, 1, r.data());
        ASSERT_EQ(g.status, 0) << c.QW2 << ":" << c.QW3;
        const double areaShare = 600.0 - 600.0 * 450 * 300 / (450.0 * 300 + 400.0 * 400);
        EXPECT_NEAR(r[kShare], areaShare, 1e-9);
        const auto n1b = dt::LinePieces(g.list, L"n1b", ductform::kMeanOutline);
        ASSERT_EQ(n1b.size(), 2u);
        const double s2 = c.QW2 != 0 && c.QW3 != 0 ? c.s2 : 600.0 - areaShare;
        EXPECT_NEAR(n1b[1][1], -300.0 + s2, 1e-9) << c.QW2 << ":" << c.QW3;
    }
}

TEST(YBranchTee, SharesAndRadiiAreWrittenWheneverTheirChecksPass)
{
    struct Case {
        const char* what;
        Record record;
        std::uint32_t type;
        std::int32_t status;
        std::array<bool, 3> written;
    };
    const Case cases[] = {
        {"drawn", Square(), 1, 0, {true, true, true}},
        {"a view drawn", Square(), 5, 0, {true, true, true}},
        {"no inlet collar", Changed(Square(), {{kL1, 0}}), 1, -1, {false, false, false}},
        {"refused by the plan's flange check", Changed(Square(), {{kF2, 100.5}}), 1, -1,
         {true, true, true}},
        {"refused by the side views' flange check", Changed(Square(), {{kF1, 100.5}}), 6, -1,
         {true, true, true}},
        {"s3 not positive", Changed(Square(), {{kQW2, 7}, {kQW3, -1}}), 1, -1, {true, true, true}},
        {"r3 not positive", Changed(Square(), {{kQW2, 2}, {kQW3, -1}, {kW3, 50}}), 1, -1,
         {true, true, false}},
        {"r2 not positive", Changed(Square(), {{kQW2, -1}, {kQW3, 2}}), 1, -1, {true, false, false}},
        {"weights summing to 0", Changed(Square(), {{kQW2, 1}, {kQW3, -1}}), 1, -1,
         {true, false, false}},
        {"refused before the share", Changed(Square(), {{kR2, 10}}), 1, -1, {false, false, false}},
    };
    StateScope scope;
    for (const Case& c : cases) {
        Record r = c.record;
        r[kShare] = r[kR2In] = r[kR3In] = -7;
        dt::GeneratedList g(&LJD150, c.type, r.data());
        EXPECT_EQ(g.status, c.status) << c.what;
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(r[kShare + k] != -7, c.written[k]) << c.what << " position " << 6 + k;
    }
}

TEST(YBranchTee, EqualMeetingsOfTheDividingLineLeaveItsPieceOutOfTheMask)
{
    StateScope scope;
    // Both first forms (s2 = W2, s3 = W3) and the tie S3 = j3 - j2: both inner bends touch the
    // dividing line on the junction line.
    Record r = Square();
    r[kW2] = 250;
    r[kW3] = 350;
    r[kQW2] = 250;
    r[kQW3] = 350;
    const double j2 = 275 + 125;
    const double j3 = 275 + 175;
    r[kS3] = j3 - j2;
    dt::GeneratedList tie(&LJD150, 1, r.data());
    ASSERT_EQ(tie.status, 0);
    // The dividing line at y = -W1/2 + s2 = -50 has no piece in the mask.
    EXPECT_EQ(HidingLinesAlong(tie.list, -50.0), 0);
    EXPECT_EQ(dt::CheckGeneratedList(tie.list, {.mayStandOutside = {L"n1a", L"n3", L"n7"}}), "");
    r[kS3] += 10;
    dt::GeneratedList apart(&LJD150, 1, r.data());
    ASSERT_EQ(apart.status, 0);
    EXPECT_EQ(HidingLinesAlong(apart.list, -50.0), 1);
    EXPECT_EQ(dt::CheckGeneratedList(apart.list, {.mayStandOutside = {L"n1a", L"n3", L"n7"}}), "");
}

// The sizes the views see, for a record and the current library state.
tee::YBranchSizes SizesOf(Record r, std::uint32_t type)
{
    const ductform::gen::FrameRow* row = ductform::gen::FindFrameRow("LJD150");
    std::array<double, ductform::gen::kMaxRecordLength> fields{};
    KXGroup* none = nullptr;
    EXPECT_TRUE(ductform::gen::EnterFrame(*row, type, r.data(), &none, fields));
    const auto z = tee::StartYBranch(r.data(), fields);
    EXPECT_TRUE(z.has_value());
    return z.value_or(tee::YBranchSizes{});
}

// The lines and arcs of a list, each moved by (dx, dy).
std::vector<std::array<double, 6>> Geometry(const KXGroup* list, double dx = 0, double dy = 0)
{
    std::vector<std::array<double, 6>> items;
    for (const dt::NodeView& n : dt::Nodes(list)) {
        if (n.kind == ductform::kKindLine)
            items.push_back({1, n.v[0] + dx, n.v[1] + dy, n.v[3] + dx, n.v[4] + dy, 0});
        else if (n.kind == ductform::kKindArc)
            items.push_back({2, n.v[0] + dx, n.v[1] + dy, n.v[3], n.v[4], n.v[5]});
    }
    return items;
}

void ExpectSameGeometry(const std::vector<std::array<double, 6>>& a,
                        const std::vector<std::array<double, 6>>& b, const char* what)
{
    ASSERT_EQ(a.size(), b.size()) << what;
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (int k = 0; k < 6; ++k)
            EXPECT_NEAR(a[i][static_cast<std::size_t>(k)], b[i][static_cast<std::size_t>(k)], 1e-9)
                << what << " item " << i << " value " << k;
    }
}

TEST(YBranchTeeViews, ASquareBranchTakesTheBendArcBuilderWithItsStraightLength)
{
    StateScope scope;
    Record r = Square();
    r[kA3] = 60;
    const tee::YBranchSizes z = SizesOf(r, 3);
    ductform::gen::GroupPool groups;
    tee::PlacedParts placed;
    ASSERT_TRUE(tee::PlaceYBranchViewParts(3, z, groups, placed));
    // Branch 2 at 90: the bend-arc section over q2 + L2, moved beside the inlet.
    KXGroup* drawn = nullptr;
    KXGroup* outline = nullptr;
    KXMakeArmSection(300, 400, 20, 275 + 100, z.s2, 25, &drawn, &outline, 1);
    ExpectSameGeometry(Geometry(placed.drawn[1]), Geometry(drawn, -(375 + 300), 20), "branch 2");
    ExpectSameGeometry(Geometry(placed.outline[1]), Geometry(outline, -(375 + 300), 20),
                       "branch 2's outline");
    KXFreeGroupAll(&drawn);
    KXFreeGroupAll(&outline);
    // Branch 3 at 60: the face-on section, moved and mirrored to +x.
    const double c3 = 400 * std::cos(Rad(60));
    const double e3 = 100 * std::sin(Rad(60)) + z.q3 * (1 - std::cos(Rad(60))) - c3;
    KXMakeArmSectionClipped(400, 400, -10, 25, c3, e3, z.s3, 25 * std::cos(Rad(60)), &drawn,
                            &outline);
    KXMoveGroup(1, drawn, -(e3 + 300 + c3 / 2), -10);
    ductform::gen::FinishGroup(ductform::gen::TypeRelation::MirrorY, drawn);
    ExpectSameGeometry(Geometry(placed.drawn[2]), Geometry(drawn), "branch 3");
    KXFreeGroupAll(&drawn);
    KXFreeGroupAll(&outline);

    // The connection points of the end views: branch 2 at -x in type 3, at +x in type 4.
    for (std::uint32_t type : {3u, 4u}) {
        Record copy = r;
        dt::GeneratedList g(&LJD150, type, copy.data());
        ASSERT_EQ(g.status, 0);
        const auto points = dt::ConnectionPoints(g.list);
        ASSERT_EQ(points.size(), 3u);
        const double side = type == 3 ? -1.0 : 1.0;
        EXPECT_NEAR(points[0][0], 0.0, 1e-9);
        EXPECT_NEAR(points[1][0], side * (375 + 300), 1e-9);
        EXPECT_NEAR(points[1][1], 20.0, 1e-9);
        EXPECT_NEAR(points[2][0], -side * (e3 + 300 + c3 / 2), 1e-9);
        EXPECT_NEAR(points[2][1], -10.0, 1e-9);
    }
}

TEST(YBranchTeeViews, TheViewsMakeTheirOwnChecks)
{
    struct Case {
        const char* what;
        Field field;
        double value;
        std::array<std::int32_t, 4> status;  // types 3 to 6
    };
    const Case cases[] = {
        {"F1 past L1: the side views only", kF1, 100.5, {0, 0, -1, -1}},
        {"F2 = L2", kF2, 100, {0, 0, 0, 0}},
        {"F3 past L3", kF3, 100.5, {-1, -1, -1, -1}},
    };
    StateScope scope;
    for (const Case& c : cases) {
        for (std::uint32_t type = 3; type <= 6; ++type) {
            Record r = Square();
            r[c.field] = c.value;
            dt::GeneratedList g(&LJD150, type, r.data());
            EXPECT_EQ(g.status, c.status[type - 3]) << c.what << " type " << type;
        }
    }
    // The common start leaves the outer radii unchecked under the customer flag; the views
    // check them again.
    tee::YBranchSizes z = SizesOf(Square(), 3);
    z.customer = true;
    for (std::uint32_t type = 3; type <= 6; ++type) {
        KXGroup* list = tee::YBranchView(type, z);
        EXPECT_NE(list, nullptr) << type;
        KXFreeGroupAll(&list);
    }
    for (double* q : {&z.q2, &z.q3}) {
        const double kept = *q;
        *q = 0.0;
        for (std::uint32_t type = 3; type <= 6; ++type)
            EXPECT_EQ(tee::YBranchView(type, z), nullptr) << type;
        *q = kept;
    }
}

TEST(YBranchTeeViews, TypeFoursFirstMaskCutShrinksUnlessBranchTwoStandsHighEnough)
{
    struct Case {
        double Z2, H2;
        double first;
    };
    // H1 400: |H1 - H2| / 2 is 50 for H2 300 and 0 for H2 400.
    const Case cases[] = {{20, 300, -0.02}, {50, 300, 0.02}, {60, 300, 0.02}, {-1, 400, -0.02},
                          {0, 400, 0.02},   {0, 300, -0.02}};
    StateScope scope;
    for (const Case& c : cases) {
        Record r = Square();
        r[kZ2] = c.Z2;
        r[kH2] = c.H2;
        const tee::YBranchSizes z = SizesOf(r, 4);
        EXPECT_EQ(tee::YBranchEndViewMask(4, z).candidates[0].firstOffset, c.first)
            << c.Z2 << " " << c.H2;
        EXPECT_EQ(tee::YBranchEndViewMask(3, z).candidates[0].firstOffset, 0.02);
    }
}

// The kinds and values of the line and arc pieces, in order.
std::vector<std::array<double, 7>> Pieces(const KXGroup* list)
{
    std::vector<std::array<double, 7>> pieces;
    for (const dt::NodeView& n : dt::Nodes(list)) {
        if (n.kind == ductform::kKindLine || n.kind == ductform::kKindArc)
            pieces.push_back({static_cast<double>(n.kind), n.v[0], n.v[1], n.v[3], n.v[4],
                              n.v[5], static_cast<double>(n.meaning)});
    }
    return pieces;
}

// Both branches standing out above and below the inlet: a cut candidate of the end views leaves
// an inlet edge ending where no other part's outline runs, so the silhouette is the union's
// boundary, piece for piece. With the branches inside the inlet's height, and with the tall ones
// at the larger project unit, the candidates close round the view and are the silhouette
// themselves.
TEST(YBranchTeeViews, AnEndViewWhoseCandidatesCannotCloseTakesTheUnionsBoundary)
{
    struct Case {
        const char* what;
        Record record;
        int project;
        bool union_;
    };
    const Record tall = Changed(Slanted(), {{kH2, 400}, {kH3, 360}});
    const Case cases[] = {
        {"branches taller than the inlet", tall, 1, true},
        {"branches taller than the inlet, the larger unit", tall, 2, false},
        {"branches within the inlet", Slanted(), 1, false},
        {"branches within the inlet, the larger unit", Slanted(), 2, false},
    };
    for (const Case& c : cases) {
        StateScope scope(c.project, 0);
        Record record = c.record;
        if (c.project == 2) {
            for (int i = 0; i < 24; ++i) {
                if (i != kA2 && i != kA3 && i != kQW2 && i != kQW3)
                    record[static_cast<std::size_t>(i)] *= 10;
            }
        }
        for (std::uint32_t type = 3; type <= 4; ++type) {
            SCOPED_TRACE(std::string(c.what) + " type " + std::to_string(type));
            const tee::YBranchSizes z = SizesOf(record, type);
            ductform::gen::GroupPool groups;
            tee::PlacedParts placed;
            ASSERT_TRUE(tee::PlaceYBranchViewParts(type, z, groups, placed));
            const KXGroup* mask =
                tee::MaskPass(placed, tee::YBranchEndViewMask(type, z), true, groups);
            ASSERT_NE(mask, nullptr);
            KXGroup* united = tee::UnionBoundary(
                std::span<const KXGroup* const>(placed.outline).first(tee::kViewParts),
                groups);
            ASSERT_NE(united, nullptr);
            KXSetMean(united, ductform::kMeanHiding);
            const auto maskPieces = Pieces(mask);
            if (c.union_) {
                EXPECT_EQ(maskPieces, Pieces(united));
                continue;
            }
            EXPECT_NE(maskPieces, Pieces(united));
            // The chained candidates meet end to end, the last piece with the first.
            std::vector<std::array<std::array<double, 2>, 2>> ends;
            for (const dt::NodeView& n : dt::Nodes(mask)) {
                if (n.kind == ductform::kKindLine) {
                    ends.push_back({{{n.v[0], n.v[1]}, {n.v[3], n.v[4]}}});
                } else if (n.kind == ductform::kKindArc) {
                    const auto at = [&](double deg) {
                        return std::array<double, 2>{n.v[0] + n.v[3] * std::cos(Rad(deg)),
                                                     n.v[1] + n.v[3] * std::sin(Rad(deg))};
                    };
                    ends.push_back({at(n.v[4]), at(n.v[4] + n.v[5])});
                }
            }
            ASSERT_GE(ends.size(), 3u);
            for (std::size_t i = 0; i < ends.size(); ++i) {
                const auto& next = ends[(i + 1) % ends.size()];
                double nearest = 1e300;
                for (const auto& p : ends[i]) {
                    for (const auto& q : next)
                        nearest = std::min(nearest, std::hypot(p[0] - q[0], p[1] - q[1]));
                }
                EXPECT_LE(nearest, 1e-3 * ductform::ProjectFactor()) << "piece " << i;
            }
        }
    }
}

TEST(YBranchTeeViews, WhenBranchThreeLeadsTheSideViewsShiftBeforeTypeSixMirrors)
{
    StateScope scope;
    // With A2 at 60, j2 is about 59 and j3 475: branch 2 leads from S3 = 416 on.
    for (const double s3 : {500.0, 0.0}) {
        Record r = Square(s3);
        r[kA2] = 60;
        const tee::YBranchSizes z = SizesOf(r, 5);
        const bool lead3 = z.Branch3Leads();
        EXPECT_EQ(lead3, s3 == 0.0);
        const double jL = lead3 ? z.j3 : z.j2;
        const double shift = lead3 ? s3 : 0.0;
        double x2 = z.q2 * std::sin(Rad(60)) + 100 * std::cos(Rad(60));
        double x3 = z.q3 + 0.0;
        if (lead3)
            x2 += z.j3 - s3 - z.j2;
        else
            x3 += z.j2 + s3 - z.j3;
        const std::array<std::array<double, 2>, 3> five{
            {{-jL - 100 + shift, 0.0},
             {x2 - jL + 300 * std::sin(Rad(60)) / 2 + shift, 20.0},
             {x3 - jL + 400.0 / 2 + shift, -10.0}}};
        for (std::uint32_t type : {5u, 6u}) {
            Record copy = r;
            dt::GeneratedList g(&LJD150, type, copy.data());
            ASSERT_EQ(g.status, 0);
            const auto points = dt::ConnectionPoints(g.list);
            ASSERT_EQ(points.size(), 3u);
            const double sx = type == 6 ? -1.0 : 1.0;
            for (std::size_t i = 0; i < 3; ++i) {
                EXPECT_NEAR(points[i][0], sx * five[i][0], 1e-9) << s3 << " type " << type;
                EXPECT_NEAR(points[i][1], five[i][1], 1e-9) << s3 << " type " << type;
            }
        }
    }
}

TEST(YBranchTeeViews, AnEmptyFirstCutLeavesTypeFiveWithoutAMaskButNotTypeSix)
{
    // Under the customer flag the inlet has no collar and no flange: its outline lies on the
    // branches' runs and the first candidate leaves nothing.
    StateScope scope(1, 1);
    Record r = Square();
    dt::GeneratedList five(&LJD150, 5, r.data());
    ASSERT_EQ(five.status, 0);
    EXPECT_TRUE(dt::NodesWithMeaning(five.list, ductform::kMeanHiding).empty());
    EXPECT_EQ(dt::ConnectionPoints(five.list).size(), 3u);
    dt::GeneratedList six(&LJD150, 6, r.data());
    ASSERT_EQ(six.status, 0);
    EXPECT_FALSE(dt::NodesWithMeaning(six.list, ductform::kMeanHiding).empty());
}

using dt::RingOfOutline;

// The parts in front in each view (the clipping orders): type 3 both branches, type 4 the
// inlet, type 5 branch 2, type 6 branch 3.
std::vector<tee::ViewPart> PartsInFront(std::uint32_t type)
{
    switch (type) {
        case 3:
            return {tee::ViewPart::Branch, tee::ViewPart::Run};
        case 4:
            return {tee::ViewPart::Inlet};
        case 5:
            return {tee::ViewPart::Branch};
        default:
            return {tee::ViewPart::Run};
    }
}

// Valid records, branch 2 leading and branch 3 leading (exchanged), square and slanted.
const std::vector<Record>& Grid()
{
    static const std::vector<Record> grid{
        Square(100),
        Square(0),
        Slanted(),
        Changed(Slanted(), {{kS3, -150}}),
        Changed(Square(40), {{kA3, 45}, {kR3, 900}, {kZ2, -30}}),
        Changed(Square(0), {{kQW2, 1}, {kQW3, 1}, {kW3, 300}}),
        // Branches higher than the inlet: branch 2, branch 3 or both stand out above and below
        // it, so the inlet's end, the branches and their flanges share edges three at a time.
        Changed(Square(100), {{kH2, 500}}),
        Changed(Square(0), {{kH3, 560}, {kZ3, 30}}),
        Changed(Slanted(), {{kH2, 400}, {kH3, 360}, {kZ2, 0}}),
        Changed(Slanted(), {{kS3, -150}, {kH2, 450}, {kZ2, -40}}),
        Changed(Square(40), {{kH1, 300}, {kH2, 400}, {kH3, 400}, {kZ2, 0}, {kZ3, 0}}),
        // A tall square branch 2 set low beside a slanted branch 3, and a slanted branch 2 as
        // high as the inlet set high: under the customer flag their outlines meet the inlet's
        // end where a short edge runs between two arcs.
        Changed(Square(100), {{kH2, 650}, {kZ2, -40}, {kA3, 45}, {kR3, 900}}),
        Changed(Square(100), {{kH2, 400}, {kH3, 300}, {kZ2, 30}, {kA2, 60}}),
    };
    return grid;
}

TEST(YBranchTeeViews, EveryViewsMaskIsTheUnionOfItsPartsAndItsDashesLieUnderAPartInFront)
{
    int checked = 0;
    int exchanged = 0;
    for (const int customer : {0, 1}) {
        StateScope scope(1, customer);
        for (const Record& record : Grid()) {
            for (std::uint32_t type = 3; type <= 6; ++type) {
                SCOPED_TRACE("customer " + std::to_string(customer) + " record S3 " +
                             std::to_string(record[kS3]) + " A2 " + std::to_string(record[kA2]) +
                             " H1 H2 H3 " + std::to_string(record[kH1]) + " " +
                             std::to_string(record[kH2]) + " " + std::to_string(record[kH3]) +
                             " type " + std::to_string(type));
                Record copy = record;
                dt::GeneratedList g(&LJD150, type, copy.data());
                ASSERT_EQ(g.status, 0);
                const tee::YBranchSizes z = SizesOf(record, type);
                exchanged += z.Branch3Leads() ? 1 : 0;
                ductform::gen::GroupPool groups;
                tee::PlacedParts placed;
                ASSERT_TRUE(tee::PlaceYBranchViewParts(type, z, groups, placed));
                std::array<GRing, tee::kViewParts> rings;
                for (std::size_t p = 0; p < rings.size(); ++p) {
                    ASSERT_NE(placed.outline[p], nullptr) << "part " << p;
                    rings[p] = RingOfOutline(placed.outline[p]);
                }
                std::vector<rg::Segment> ownDashes;
                for (const KXGroup* drawn : placed.drawn) {
                    for (const dt::NodeView& n : dt::Nodes(drawn)) {
                        if (n.kind == ductform::kKindLine && n.lineType == 1)
                            ownDashes.emplace_back(GPoint(n.v[0], n.v[1]),
                                                   GPoint(n.v[3], n.v[4]));
                    }
                }
                GMulti all;
                for (const GRing& ring : rings) {
                    if (ring.size() < 4)
                        continue;
                    GMulti grown;
                    rg::Union(all, ring, grown);
                    all = grown;
                }
                const double area = rg::Area(all);
                ASSERT_GT(area, 0.0);
                const auto hiding = dt::NodesWithMeaning(g.list, ductform::kMeanHiding);
                if (hiding.empty()) {
                    // Only the registry's case: type 5 whose inlet outline lies within the
                    // branches' (the union is then the two branches').
                    EXPECT_EQ(type, 5u);
                    GMulti branches;
                    rg::Union(rings[1], rings[2], branches);
                    EXPECT_NEAR(rg::Area(branches), area, 1e-3 * area);
                } else {
                    GRing mask;
                    for (const auto& p : dt::HidingLoop(g.list))
                        mask.push_back(GPoint(p[0], p[1]));
                    rg::Correct(mask);
                    EXPECT_GE(mask.size(), 4u) << "the mask does not close";
                    if (mask.size() < 4)
                        continue;
                    GMulti difference;
                    rg::SymDifference(all, mask, difference);
                    EXPECT_LE(rg::Area(difference), 1e-3 * area);
                }
                GMulti front;
                for (const tee::ViewPart part : PartsInFront(type)) {
                    GMulti grown;
                    rg::Union(front, rings[static_cast<std::size_t>(part)], grown);
                    front = grown;
                }
                const double extent = std::sqrt(area);
                for (const dt::NodeView& n :
                     dt::NodesWithMeaning(g.list, ductform::kMeanOutline)) {
                    if (n.kind != ductform::kKindLine || n.lineType != 1)
                        continue;
                    const GPoint mid((n.v[0] + n.v[3]) / 2, (n.v[1] + n.v[4]) / 2);
                    const bool under = rg::Distance(mid, front) < 1e-6 * extent;
                    const bool own = std::any_of(ownDashes.begin(), ownDashes.end(), [&](const auto& s) {
                        return rg::Distance(mid, s) < 1e-6 * extent;
                    });
                    EXPECT_TRUE(under || own)
                        << "dashed piece at (" << mid.x() << ", " << mid.y() << ")";
                }
                ++checked;
            }
        }
    }
    EXPECT_EQ(checked, 2 * static_cast<int>(Grid().size()) * 4);
    EXPECT_GT(exchanged, 0);
    EXPECT_LT(exchanged, checked);
}

// The rules every list keeps on the grid in every type, drawn plain, under the customer flag and
// at the larger project unit with the lengths ten times.
TEST(YBranchTeeInvariants, EveryTypeOfTheGridKeepsTheRulesInEveryVariant)
{
    struct Variant {
        const char* name;
        int project;
        int customer;
    };
    const Variant variants[] = {{"standard", 1, 0}, {"customer", 1, 1}, {"factor 10", 2, 0}};
    for (const Variant& variant : variants) {
        StateScope scope(variant.project, variant.customer);
        int drawn = 0;
        int exchanged = 0;
        for (const Record& plain : Grid()) {
            Record record = plain;
            if (variant.project == 2) {
                for (int i = 0; i < 24; ++i) {
                    if (i != kA2 && i != kA3 && i != kQW2 && i != kQW3)
                        record[static_cast<std::size_t>(i)] *= 10;
                }
            }
            for (std::uint32_t type = 1; type <= 6; ++type) {
                SCOPED_TRACE(std::string(variant.name) + " S3 " + std::to_string(plain[kS3]) +
                             " A2 " + std::to_string(plain[kA2]) + " H2 " +
                             std::to_string(plain[kH2]) + " H3 " + std::to_string(plain[kH3]) +
                             " type " + std::to_string(type));
                Record copy = record;
                dt::GeneratedList g(&LJD150, type, copy.data());
                ASSERT_EQ(g.status, 0);
                ++drawn;
                if (type == 1 && SizesOf(record, 1).Branch3Leads())
                    ++exchanged;
                dt::CheckOptions options;
                options.connectionsOnHiding = type <= 2;
                options.mayStandOutside = {L"n1a", L"n3", L"n7"};
                const std::string broken = dt::CheckGeneratedList(g.list, options);
                if (type >= 3) {
                    // The views' masks are joined from cut candidates (the registry's row says
                    // where they depart): kinds and meanings hold.
                    EXPECT_EQ(broken.find("kind"), std::string::npos) << broken;
                    EXPECT_EQ(broken.find("meaning"), std::string::npos) << broken;
                } else {
                    EXPECT_EQ(broken, "");
                }
                EXPECT_EQ(dt::ConnectionPoints(g.list).size(), 3u);
            }
        }
        EXPECT_EQ(drawn, 6 * static_cast<int>(Grid().size())) << variant.name;
        EXPECT_GT(exchanged, 0) << variant.name;
        EXPECT_LT(exchanged, static_cast<int>(Grid().size())) << variant.name;
    }
}

}  // namespace y_branch_tee_test
}  // namespace
