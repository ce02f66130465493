// The round four-way cross LJD470: which records each view accepts, the plan's outline, marks,
// extensions and hidden lines, type 2 as the mirror of type 1, the side views' run, circle and
// silhouette (which covers exactly the run and the circle), and the draw style it takes over
// from the previous call.
#include "ductform/gen/frame.h"
#include "ductform/tests/reference_geometry.h"
#include "ductform/gen/generators.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"
#include "ductform/tests/generator_check.h"

#include <gtest/gtest.h>


#include <cmath>
#include <cwchar>
#include <string>
#include <vector>

namespace {

namespace rg = ductform::test::reference;
namespace dt = ductform::test;
using CrossRecord = std::array<double, ductform::gen::kMaxRecordLength>;

constexpr double kPi = 3.141592653589793;

CrossRecord Cross(const wchar_t* text)
{
    return ductform::gen::RecordFromText(*ductform::gen::FindFrameRow("LJD470"), text);
}

std::string CrossText(const wchar_t* text)
{
    return std::string(text, text + std::wcslen(text));
}

// The record, with the draw style set to "R"/"M" just before the call it is passed to: the cross
// draws in whatever style is current, so every call states the style it expects.
const double* InPlainStyle(const CrossRecord& r)
{
    KXSetDrawStyle(L"R", L"M");
    return r.data();
}

// The tests set the draw style before every call: the cross draws in whatever style is current.
class CrossTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ductform::ResetLibraryState();
        KXSetDrawStyle(L"R", L"M");
    }

private:
    ductform::gen::ScopedLibraryState m_state;
};

TEST_F(CrossTest, AcceptsAndRefusesRecordsAsEachViewReadsThem)
{
    struct Case {
        const wchar_t* text;
        std::array<std::int32_t, 6> status;  // types 1-6
    };
    const Case cases[] = {
        {L"D1:300|D2:200|L1:100|L2:120|D3:300|D4:200", {0, 0, 0, 0, 0, 0}},
        // L1 not given takes L2 everywhere; L2 not given is taken from L1 in the side views only.
        {L"D1:300|D2:200|L1:-99999|L2:120|D3:300|D4:200", {0, 0, 0, 0, 0, 0}},
        {L"D1:300|D2:200|L1:100|L2:-99999|D3:300|D4:200", {-1, -1, 0, 0, 0, 0}},
        {L"D1:300|D2:200|L1:-99999|L2:-99999|D3:300|D4:200", {-1, -1, -1, -1, -1, -1}},
        // Arms 3 and 4 draw nothing of their own, yet must match arms 1 and 2.
        {L"D1:300|D2:200|L1:100|L2:120|D3:301|D4:200", {-1, -1, -1, -1, -1, -1}},
        {L"D1:300|D2:200|L1:100|L2:120|D3:300|D4:199", {-1, -1, -1, -1, -1, -1}},
        // Diameters exactly at the limit pass, just above it fail; lengths have no limit.
        {L"D1:100000|D2:200|L1:100|L2:120|D3:100000|D4:200", {0, 0, 0, 0, 0, 0}},
        {L"D1:300|D2:100000|L1:100|L2:120|D3:300|D4:100000", {0, 0, 0, 0, 0, 0}},
        {L"D1:100000.00000001|D2:200|L1:100|L2:120|D3:100000.00000001|D4:200",
         {-1, -1, -1, -1, -1, -1}},
        {L"D1:300|D2:100000.00000001|L1:100|L2:120|D3:300|D4:100000.00000001",
         {-1, -1, -1, -1, -1, -1}},
        {L"D1:300|D2:200|L1:1e9|L2:1e9|LL1:1e9|LL2:1e9|LL3:1e9|LL4:1e9|D3:300|D4:200",
         {0, 0, 0, 0, 0, 0}},
        // Sizes of zero or below, and negative extensions.
        {L"D1:0|D2:200|L1:100|L2:120|D3:0|D4:200", {-1, -1, -1, -1, -1, -1}},
        {L"D1:300|D2:-200|L1:100|L2:120|D3:300|D4:-200", {-1, -1, -1, -1, -1, -1}},
        {L"D1:300|D2:200|L1:0|L2:120|D3:300|D4:200", {-1, -1, -1, -1, -1, -1}},
        {L"D1:300|D2:200|L1:100|L2:120|LL2:-1|D3:300|D4:200", {-1, -1, -1, -1, -1, -1}},
        {L"D1:300|D2:200|L1:100|L2:120|LL3:-0.5|D3:300|D4:200", {-1, -1, -1, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        const CrossRecord r = Cross(c.text);
        for (std::uint32_t type = 1; type <= 6; ++type) {
            SCOPED_TRACE(CrossText(c.text) + " type " + std::to_string(type));
            dt::GeneratedList g(&LJD470, type, InPlainStyle(r));
            EXPECT_EQ(g.status, c.status[type - 1]);
            EXPECT_EQ(g.list == nullptr, g.status != 0);
        }
    }
    // At the larger project unit the limit is ten times as large.
    KXSetProject(2);
    const CrossRecord big = Cross(L"D1:1000000|D2:200|L1:100|L2:120|D3:1000000|D4:200");
    dt::GeneratedList g(&LJD470, 1, InPlainStyle(big));
    EXPECT_EQ(g.status, 0);
}

TEST_F(CrossTest, ALengthNotGivenTakesTheOtherArmsLength)
{
    // a = 150, b = 100: arms 1 and 3 end at b + L1, arms 2 and 4 at a + L2.
    {
        const CrossRecord r = Cross(L"D1:300|D2:200|L1:-99999|L2:120|D3:300|D4:200");
        dt::GeneratedList plan(&LJD470, 1, InPlainStyle(r));
        ASSERT_EQ(plan.status, 0);
        EXPECT_EQ(dt::ConnectionPoints(plan.list),
                  (std::vector<std::array<double, 2>>{{-220, 0}, {0, -270}, {220, 0}, {0, 270}}));
    }
    // Type 3 looks along arms 1 and 3: the run is arms 2 and 4, of length L2 (here L1's 100)
    // beyond the circle of D1.
    const CrossRecord r = Cross(L"D1:300|D2:200|L1:100|L2:-99999|D3:300|D4:200");
    dt::GeneratedList side(&LJD470, 3, InPlainStyle(r));
    ASSERT_EQ(side.status, 0);
    EXPECT_EQ(dt::ConnectionPoints(side.list),
              (std::vector<std::array<double, 2>>{{0, 0}, {-250, 0}, {0, 0}, {250, 0}}));
}

TEST_F(CrossTest, ThePlanDrawsTheOutlineMarksExtensionsAndHiddenArmSides)
{
    // a = 100, b = 150 (D2 > D1): xE = 250, yE = 220; extensions 30 on arm 1, 40 on arm 3.
    const CrossRecord r = Cross(L"D1:200|D2:300|L1:100|L2:120|LL1:30|LL3:40|D3:200|D4:300");
    dt::GeneratedList g(&LJD470, 1, InPlainStyle(r));
    ASSERT_EQ(g.status, 0);
    using LineRows = std::vector<std::array<double, 4>>;
    const LineRows outline{{150, 100, 250, 100},    {250, 100, 250, -100},   {250, -100, 150, -100},
                         {150, -100, 150, -220},  {150, -220, -150, -220}, {-150, -220, -150, -100},
                         {-150, -100, -250, -100}, {-250, -100, -250, 100}, {-250, 100, -150, 100},
                         {-150, 100, -150, 220},  {-150, 220, 150, 220},   {150, 220, 150, 100}};
    const LineRows arm1{{-250, -100, -280, -100}, {-280, -100, -280, 100}, {-280, 100, -250, 100}};
    const LineRows arm3{{250, -100, 290, -100}, {290, -100, 290, 100}, {290, 100, 250, 100}};
    LineRows visibleN1 = outline;
    visibleN1.insert(visibleN1.end(), arm1.begin(), arm1.end());
    visibleN1.insert(visibleN1.end(), arm3.begin(), arm3.end());
    EXPECT_EQ(dt::LinePieces(g.list, L"N1", ductform::kMeanOutline), visibleN1);
    // With D2 > D1 the marks' apexes open towards arms 3 and 1.
    EXPECT_EQ(dt::LinePieces(g.list, L"N3", ductform::kMeanOutline),
              (LineRows{{150, 100, 50, 0}, {50, 0, 150, -100}, {-150, -100, -50, 0}, {-50, 0, -150, 100}}));
    EXPECT_EQ(dt::LinePieces(g.list, L"N1", ductform::kMeanHiding),
              (LineRows{{150, 100, 250, 100}, {250, -100, 150, -100}, {150, -100, 150, -220},
                      {-150, -220, -150, -100}, {-150, -100, -250, -100}, {-250, 100, -150, 100},
                      {-150, 100, -150, 220}, {150, 220, 150, 100}}));
    // The hidden list leaves out the end lines of the extended arms 1 and 3.
    LineRows ends = arm1;
    ends.push_back({-150, -220, 150, -220});
    ends.insert(ends.end(), arm3.begin(), arm3.end());
    ends.push_back({-150, 220, 150, 220});
    EXPECT_EQ(dt::LinePieces(g.list, L"N2", ductform::kMeanHiding), ends);
    EXPECT_EQ(dt::ConnectionPoints(g.list),
              (std::vector<std::array<double, 2>>{{-280, 0}, {0, -220}, {290, 0}, {0, 220}}));
    // Each group's pieces are lettered from "A": the 12-piece outline ends at "N1L".
    const std::vector<dt::NodeView> nodes = dt::Nodes(g.list);
    EXPECT_EQ(nodes[11].name, L"N1L");
    EXPECT_EQ(nodes[12].name, L"N3A");
    EXPECT_EQ(nodes[16].name, L"N1A");
    EXPECT_EQ(nodes[19].name, L"N1A");
    EXPECT_EQ(nodes[21].name, L"N1C");
}

TEST_F(CrossTest, OnlyExtendedArmsAddVisiblePiecesAndArm4sComesLast)
{
    struct Case {
        const wchar_t* text;
        std::size_t visible;  // 12 outline + 4 marks + 3 per extension
        std::vector<std::wstring> hiddenNames;
    };
    const std::vector<std::wstring> plainEnds{L"N2A", L"N2A", L"N2A", L"N2A"};
    const Case cases[] = {
        {L"D1:200|D2:200|L1:100|L2:100|D3:200|D4:200", 16, plainEnds},
        {L"D1:200|D2:200|L1:100|L2:100|LL1:0|LL2:0|LL3:0|LL4:0|D3:200|D4:200", 16, plainEnds},
        {L"D1:200|D2:200|L1:100|L2:100|LL4:50|D3:200|D4:200", 19,
         {L"N2A", L"N2A", L"N2A", L"N2A", L"N2B", L"N2C"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CrossText(c.text));
        const CrossRecord r = Cross(c.text);
        dt::GeneratedList g(&LJD470, 1, InPlainStyle(r));
        ASSERT_EQ(g.status, 0);
        const auto visible = dt::NodesWithMeaning(g.list, ductform::kMeanOutline);
        ASSERT_EQ(visible.size(), c.visible);
        std::vector<std::wstring> hiddenEnds;
        for (const dt::NodeView& n : dt::NodesWithMeaning(g.list, ductform::kMeanHiding)) {
            if (n.name.rfind(L"N2", 0) == 0)
                hiddenEnds.push_back(n.name);
        }
        EXPECT_EQ(hiddenEnds, c.hiddenNames);
    }
    // Arm 4's extension is the last visible group: from (b, yE) up to yE + LL4 and back.
    const CrossRecord r = Cross(L"D1:200|D2:200|L1:100|L2:100|LL4:50|D3:200|D4:200");
    dt::GeneratedList g(&LJD470, 1, InPlainStyle(r));
    const auto visible = dt::NodesWithMeaning(g.list, ductform::kMeanOutline);
    const std::array<double, 4> last{visible.back().v[0], visible.back().v[1], visible.back().v[3],
                                     visible.back().v[4]};
    EXPECT_EQ(last, (std::array<double, 4>{-100, 250, -100, 200}));
    EXPECT_EQ(visible[16].v[1], 200.0);
    EXPECT_EQ(visible[16].v[4], 250.0);
}

TEST_F(CrossTest, Type2IsType1MirroredInXWithTheSameOrderAndNames)
{
    const CrossRecord r = Cross(L"D1:200|D2:300|L1:100|L2:120|LL2:30|LL4:60|D3:200|D4:300");
    dt::GeneratedList one(&LJD470, 1, InPlainStyle(r));
    dt::GeneratedList two(&LJD470, 2, InPlainStyle(r));
    ASSERT_EQ(one.status, 0);
    ASSERT_EQ(two.status, 0);
    const auto a = dt::Nodes(one.list);
    const auto b = dt::Nodes(two.list);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(a[i].name, b[i].name);
        EXPECT_EQ(a[i].kind, b[i].kind);
        EXPECT_EQ(a[i].meaning, b[i].meaning);
        EXPECT_NEAR(b[i].v[0], a[i].v[0], 1e-9);
        EXPECT_NEAR(b[i].v[1], -a[i].v[1], 1e-9);
        if (a[i].kind == ductform::kKindLine) {
            EXPECT_NEAR(b[i].v[3], a[i].v[3], 1e-9);
            EXPECT_NEAR(b[i].v[4], -a[i].v[4], 1e-9);
        }
    }
    // xE = 250, yE = 220: arm 2's point turns up, arm 4's down.
    EXPECT_EQ(dt::ConnectionPoints(two.list),
              (std::vector<std::array<double, 2>>{{-250, 0}, {0, 250}, {250, 0}, {0, -280}}));
}

TEST_F(CrossTest, TheSideViewInterruptsTheRunWhereTheCircleIsWider)
{
    // Type 3: circle of D1 = 300 (rc 150), run of D2 = 180 (hr 90), s = 120, X0 = 150 + L2 = 250;
    // extensions LL2 = 20 (left) and LL4 = 40 (right).
    const CrossRecord r = Cross(L"D1:300|D2:180|L1:100|L2:100|LL2:20|LL4:40|D3:300|D4:180");
    dt::GeneratedList g(&LJD470, 3, InPlainStyle(r));
    ASSERT_EQ(g.status, 0);
    using LineRows = std::vector<std::array<double, 4>>;
    // Right extension first, then the left one.
    EXPECT_EQ(dt::LinePieces(g.list, L"N1", ductform::kMeanOutline),
              (LineRows{{250, 90, 290, 90}, {290, 90, 290, -90}, {290, -90, 250, -90},
                      {-250, 90, -270, 90}, {-270, 90, -270, -90}, {-270, -90, -250, -90}}));
    EXPECT_EQ(dt::LinePieces(g.list, L"N1a", ductform::kMeanOutline), (LineRows{{-250, 90, -120, 90}}));
    EXPECT_EQ(dt::LinePieces(g.list, L"N1b", ductform::kMeanOutline),
              (LineRows{{120, 90, 250, 90}, {250, 90, 250, -90}, {250, -90, 120, -90}}));
    EXPECT_EQ(dt::LinePieces(g.list, L"N1c", ductform::kMeanOutline),
              (LineRows{{-120, -90, -250, -90}, {-250, -90, -250, 90}}));
    const auto visible = dt::NodesWithMeaning(g.list, ductform::kMeanOutline);
    EXPECT_EQ(visible.back().kind, ductform::kKindCircle);
    EXPECT_EQ(visible.back().v[3], 150.0);
    EXPECT_EQ(visible.back().name, L"");
    // The silhouette: eight pieces, the caps clockwise from 180 - p and 360 - p, p = atan2(90, 120).
    const auto hidden = dt::NodesWithMeaning(g.list, ductform::kMeanHiding);
    ASSERT_EQ(hidden.size(), 8u);
    const double p = std::atan2(90.0, 120.0) * 180.0 / kPi;
    EXPECT_EQ(hidden[1].kind, ductform::kKindArc);
    EXPECT_NEAR(hidden[1].v[4], 180.0 - p, 1e-9);
    EXPECT_NEAR(hidden[1].v[5], -(180.0 - 2.0 * p), 1e-9);
    EXPECT_EQ(hidden[5].kind, ductform::kKindArc);
    EXPECT_NEAR(hidden[5].v[4], 360.0 - p, 1e-9);
    EXPECT_NEAR(hidden[5].v[5], -(180.0 - 2.0 * p), 1e-9);
    EXPECT_EQ(hidden[7].name, L"N1H");
    EXPECT_EQ(dt::ConnectionPoints(g.list),
              (std::vector<std::array<double, 2>>{{0, 0}, {-270, 0}, {0, 0}, {290, 0}}));
    // Type 4 mirrors it in the y axis, end points included.
    dt::GeneratedList mirrored(&LJD470, 4, InPlainStyle(r));
    EXPECT_EQ(dt::ConnectionPoints(mirrored.list),
              (std::vector<std::array<double, 2>>{{0, 0}, {270, 0}, {0, 0}, {-290, 0}}));
}

TEST_F(CrossTest, EqualDiametersTouchTheRunWithZeroSweepCaps)
{
    const CrossRecord r = Cross(L"D1:200|D2:200|L1:100|L2:100|D3:200|D4:200");
    for (std::uint32_t type : {3u, 5u}) {
        SCOPED_TRACE(type);
        dt::GeneratedList g(&LJD470, type, InPlainStyle(r));
        ASSERT_EQ(g.status, 0);
        using LineRows = std::vector<std::array<double, 4>>;
        EXPECT_EQ(dt::LinePieces(g.list, L"N1a", ductform::kMeanOutline), (LineRows{{-200, 100, 0, 100}}));
        EXPECT_EQ(dt::LinePieces(g.list, L"N1c", ductform::kMeanOutline),
                  (LineRows{{0, -100, -200, -100}, {-200, -100, -200, 100}}));
        std::vector<std::array<double, 3>> caps;  // start, sweep, radius
        for (const dt::NodeView& n : dt::NodesWithMeaning(g.list, ductform::kMeanHiding)) {
            if (n.kind == ductform::kKindArc)
                caps.push_back({n.v[4], n.v[5], n.v[3]});
        }
        EXPECT_EQ(caps, (std::vector<std::array<double, 3>>{{90, 0, 100}, {270, 0, 100}}));
    }
}

TEST_F(CrossTest, SymmetricSizesGiveTheSameListInBothSideViews)
{
    const CrossRecord r = Cross(L"D1:250|D2:250|L1:80|L2:80|LL1:20|LL2:20|LL3:35|LL4:35|D3:250|D4:250");
    dt::GeneratedList three(&LJD470, 3, InPlainStyle(r));
    dt::GeneratedList five(&LJD470, 5, InPlainStyle(r));
    ASSERT_EQ(three.status, 0);
    ASSERT_EQ(five.status, 0);
    const auto a = dt::Nodes(three.list);
    const auto b = dt::Nodes(five.list);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(a[i].name, b[i].name);
        EXPECT_EQ(a[i].kind, b[i].kind);
        EXPECT_EQ(a[i].meaning, b[i].meaning);
        for (int j = 0; j < 8; ++j)
            EXPECT_EQ(a[i].v[j], b[i].v[j]) << j;
    }
    // Asymmetric sizes tell the two views apart.
    const CrossRecord other = Cross(L"D1:250|D2:200|L1:80|L2:80|D3:250|D4:200");
    dt::GeneratedList t3(&LJD470, 3, InPlainStyle(other));
    dt::GeneratedList t5(&LJD470, 5, InPlainStyle(other));
    EXPECT_NE(dt::Nodes(t3.list).size(), dt::Nodes(t5.list).size());
}

// The silhouette of a side view covers exactly the run (with its extensions) and the circle.
TEST_F(CrossTest, TheSideViewSilhouetteIsTheUnionOfTheRunAndTheCircle)
{
    using Polygon = rg::Polygon;
    using MultiPolygon = rg::Region;
    const wchar_t* records[] = {
        L"D1:300|D2:180|L1:100|L2:100|LL2:20|LL4:40|D3:300|D4:180",
        L"D1:200|D2:200|L1:100|L2:100|D3:200|D4:200",
        L"D1:150|D2:400|L1:60|L2:90|LL1:10|LL3:70|D3:150|D4:400",
        L"D1:500|D2:100|L1:30|L2:300|LL1:50|LL2:25|LL3:5|LL4:15|D3:500|D4:100",
    };
    for (const wchar_t* text : records) {
        const CrossRecord r = Cross(text);
        for (std::uint32_t type = 3; type <= 6; ++type) {
            SCOPED_TRACE(CrossText(text) + " type " + std::to_string(type));
            dt::GeneratedList g(&LJD470, type, InPlainStyle(r));
            ASSERT_EQ(g.status, 0);
            const auto loop = dt::HidingLoop(g.list);
            ASSERT_GT(loop.size(), 3u);
            Polygon mask;
            for (const auto& p : loop)
                mask.outer().emplace_back(p[0], p[1]);
            rg::Correct(mask);

            // The view's circle and run, from the record as the view reads it.
            const bool alongArms1And3 = type <= 4;
            const double rc = (alongArms1And3 ? r[0] : r[1]) / 2.0;
            const double hr = (alongArms1And3 ? r[1] : r[0]) / 2.0;
            const double reach = rc + (alongArms1And3 ? r[3] : r[2]);
            double left = reach + (alongArms1And3 ? r[5] : r[4]);
            double right = reach + (alongArms1And3 ? r[7] : r[6]);
            if (type == 4 || type == 6)
                std::swap(left, right);
            Polygon run;
            for (const auto& [x, y] :
                 {std::pair{-left, -hr}, {-left, hr}, {right, hr}, {right, -hr}, {-left, -hr}})
                run.outer().emplace_back(x, y);
            rg::Correct(run);
            Polygon circle;
            constexpr int kSteps = 3600;
            for (int i = 0; i <= kSteps; ++i) {
                const double t = 2.0 * kPi * (i % kSteps) / kSteps;
                circle.outer().emplace_back(rc * std::cos(t), rc * std::sin(t));
            }
            rg::Correct(circle);
            MultiPolygon both;
            rg::Union(run, circle, both);
            MultiPolygon difference;
            rg::SymDifference(mask, both, difference);
            const double area = rg::Area(both);
            EXPECT_GT(area, 0.0);
            EXPECT_LE(rg::Area(difference), 1e-3 * area);
        }
    }
}

TEST_F(CrossTest, DrawsInTheStyleLeftByThePreviousCallExceptThePlansVisibleList)
{
    const CrossRecord r = Cross(L"D1:300|D2:200|L1:100|L2:120|LL3:20|D3:300|D4:200");
    for (std::uint32_t type = 1; type <= 6; ++type) {
        SCOPED_TRACE(type);
        KXSetDrawStyle(L"D", L"N");
        dt::GeneratedList g(&LJD470, type, r.data());
        ASSERT_EQ(g.status, 0);
        // The current style is left as it was.
        EXPECT_EQ(ductform::State().lineType, 1);
        EXPECT_EQ(ductform::State().widthClass, 1);
        const bool plan = type <= 2;
        for (const dt::NodeView& n : dt::Nodes(g.list)) {
            const bool forced = plan && n.meaning == ductform::kMeanOutline;
            EXPECT_EQ(n.lineType, forced ? 0 : 1) << n.meaning;
            EXPECT_EQ(n.widthClass, forced ? 0 : 1) << n.meaning;
        }
        // Set plainly before the call, the side views come out plain.
        KXSetDrawStyle(L"R", L"W");
        dt::GeneratedList plain(&LJD470, type, r.data());
        for (const dt::NodeView& n : dt::Nodes(plain.list)) {
            EXPECT_EQ(n.lineType, 0);
            const bool forced = plan && n.meaning == ductform::kMeanOutline;
            EXPECT_EQ(n.widthClass, forced ? 0 : 2);
        }
    }
}

}  // namespace
