// The round branch collar on a rectangular duct LJD461: the record each pair of types receives
// from the stored values, what each view accepts, the plan's hiding tab below 42 units (not
// scaled with the project unit), the view along the main duct, the end-on circle (dashed from
// behind) and the draw style left on return.
#include "ductform/gen/frame.h"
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

namespace dt = ductform::test;
using BranchRecord = std::array<double, ductform::gen::kMaxRecordLength>;
using CollarPieces = std::vector<std::array<double, 4>>;

// The table must hold a row for LJD461, because the pointer that comes back is dereferenced as it
// is.
const ductform::gen::FrameRow& BranchRow()
{
    return *ductform::gen::FindFrameRow("LJD461");
}

// The record the type receives from the stored values W1, D2, L2, H1, Z2, W3, H3.
BranchRecord BranchFor(const wchar_t* stored, std::uint32_t type)
{
    // The type picks the arrangement, so a record built for type 3 holds other values at the same
    // index than one built for type 1. Tests that share one record between two types rely on both
    // having the same arrangement.
    return ductform::gen::RecordFromText(BranchRow(), stored, type);
}

std::string BranchText(const wchar_t* text)
{
    // Narrows character by character for the trace messages, which works because the stored texts
    // are plain ASCII.
    return std::string(text, text + std::wcslen(text));
}

class BranchTest : public ::testing::Test {
protected:
    // Each test starts from the reset state, so a project unit set in one test does not reach the
    // next.
    void SetUp() override { ductform::ResetLibraryState(); }

private:
    // Constructed with the fixture, so before SetUp resets the state, and destroyed only after the
    // test body has finished.
    ductform::gen::ScopedLibraryState m_state;
};

// The main plug-in hands each pair a fresh record of the stored values, in its own order.
TEST_F(BranchTest, EachPairReceivesItsOwnArrangementOfTheStoredValues)
{
    // All seven values differ, and W3 and H3 are deliberately not equal to W1 and H1, so a value
    // placed at the wrong index shows up in the comparison.
    const wchar_t* stored = L"W1:400|D2:200|L2:30|H1:300|Z2:-20|W3:401|H3:302";
    struct Case {
        std::uint32_t type;
        std::vector<double> record;
    };
    // Types come in pairs with one arrangement each: the plan gets no height, the view along the
    // duct gets everything, and the end-on view gets neither a width nor the length.
    const Case cases[] = {
        {1, {400, 200, 30}},
        {2, {400, 200, 30}},
        {3, {400, 300, 200, -20, 401, 302, 30}},
        {4, {400, 300, 200, -20, 401, 302, 30}},
        {5, {300, 200, -20, 302}},
        {6, {300, 200, -20, 302}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const BranchRecord r = BranchFor(stored, c.type);
        std::vector<double> expected = c.record;
        // Padding to the full record length makes the comparison cover the unused tail as well,
        // which has to be zero.
        expected.resize(ductform::gen::kMaxRecordLength, 0.0);
        EXPECT_EQ(std::vector<double>(r.begin(), r.end()), expected);
    }
    // The stored order is the row's own key order.
    EXPECT_EQ(ductform::gen::RecordFromText(BranchRow(), stored)[4], -20.0);
    EXPECT_EQ(BranchRow().recordLength, 7);
}

TEST_F(BranchTest, EachViewChecksTheValuesItReceives)
{
    // One row describes a stored text once for all six types, so it also shows which types ignore
    // a bad value.
    struct Case {
        const wchar_t* stored;
        int project;
        std::array<std::int32_t, 6> status;  // types 1-6
        std::size_t planHiding;             // pieces of the plan's hiding outline when drawn
    };
    // With H1 300 and D2 200 the collar has 150 - 100 = 50 to move up or down, so Z2 50 passes and
    // 50.5 fails. Rows without Z2 count on it being read as 0: with D2 300 in H1 300 no other
    // value would fit. Project 2 accepts a width of 1000000, which is over the limit at project 1.
    const Case cases[] = {
        // Below a collar length of 42 the hiding outline has a tab; from 42 on it is a rectangle.
        {L"W1:400|D2:200|L2:41.99|H1:300|W3:400|H3:300", 1, {0, 0, 0, 0, 0, 0}, 8},
        {L"W1:400|D2:200|L2:42|H1:300|W3:400|H3:300", 1, {0, 0, 0, 0, 0, 0}, 4},
        // At the larger project unit the threshold stays 42.
        {L"W1:4000|D2:2000|L2:41.99|H1:3000|W3:4000|H3:3000", 2, {0, 0, 0, 0, 0, 0}, 8},
        {L"W1:4000|D2:2000|L2:42|H1:3000|W3:4000|H3:3000", 2, {0, 0, 0, 0, 0, 0}, 4},
        {L"W1:4000|D2:2000|L2:419.9|H1:3000|W3:4000|H3:3000", 2, {0, 0, 0, 0, 0, 0}, 4},
        // The plan relates no width to the diameter.
        {L"W1:100|D2:300|L2:50|H1:300|W3:100|H3:300", 1, {0, 0, 0, 0, 0, 0}, 4},
        // The collar may touch the top or bottom of the side face, never pass it.
        {L"W1:400|D2:200|L2:50|H1:300|Z2:50|W3:400|H3:300", 1, {0, 0, 0, 0, 0, 0}, 4},
        {L"W1:400|D2:200|L2:50|H1:300|Z2:-50|W3:400|H3:300", 1, {0, 0, 0, 0, 0, 0}, 4},
        {L"W1:400|D2:200|L2:50|H1:300|Z2:50.5|W3:400|H3:300", 1, {0, 0, -1, -1, -1, -1}, 4},
        {L"W1:400|D2:200|L2:50|H1:300|Z2:-51|W3:400|H3:300", 1, {0, 0, -1, -1, -1, -1}, 4},
        // The far end's sizes draw nothing, yet must be the first end's; W3 is not read end-on.
        {L"W1:400|D2:200|L2:50|H1:300|W3:401|H3:300", 1, {0, 0, -1, -1, 0, 0}, 4},
        {L"W1:400|D2:200|L2:50|H1:300|W3:400|H3:301", 1, {0, 0, -1, -1, -1, -1}, 4},
        // Sizes of zero or below, each where it is read.
        {L"W1:0|D2:200|L2:50|H1:300|W3:0|H3:300", 1, {-1, -1, -1, -1, 0, 0}, 0},
        {L"W1:400|D2:200|L2:0|H1:300|W3:400|H3:300", 1, {-1, -1, -1, -1, 0, 0}, 0},
        {L"W1:400|D2:200|L2:50|H1:-300|W3:400|H3:-300", 1, {0, 0, -1, -1, -1, -1}, 4},
        {L"W1:400|D2:-200|L2:50|H1:300|W3:400|H3:300", 1, {-1, -1, -1, -1, -1, -1}, 0},
        // The limit: sizes equal to it pass, larger ones fail; L2 and Z2 have none.
        {L"W1:100000|D2:200|L2:50|H1:100000|W3:100000|H3:100000", 1, {0, 0, 0, 0, 0, 0}, 4},
        {L"W1:400|D2:100000.001|L2:50|H1:300|W3:400|H3:300", 1, {-1, -1, -1, -1, -1, -1}, 0},
        {L"W1:400|D2:200|L2:50|H1:100000.001|W3:400|H3:100000.001", 1, {0, 0, -1, -1, -1, -1}, 4},
        {L"W1:100000.001|D2:200|L2:50|H1:300|W3:100000.001|H3:300", 1, {-1, -1, -1, -1, 0, 0}, 0},
        {L"W1:400|D2:200|L2:1e9|H1:300|Z2:1e9|W3:400|H3:300", 1, {0, 0, -1, -1, -1, -1}, 4},
        {L"W1:1000000|D2:200|L2:50|H1:3000|W3:1000000|H3:3000", 2, {0, 0, 0, 0, 0, 0}, 4},
    };
    for (const Case& c : cases) {
        // Set before the generator runs, since both the size limit and the unit of the drawing
        // depend on the project.
        KXSetProject(c.project);
        for (std::uint32_t type = 1; type <= 6; ++type) {
            SCOPED_TRACE(BranchText(c.stored) + " type " + std::to_string(type));
            const BranchRecord r = BranchFor(c.stored, type);
            dt::GeneratedList g(&LJD461, type, r.data());
            EXPECT_EQ(g.status, c.status[type - 1]);
            // A list must come back exactly when the call succeeds; a refusal that left a list
            // behind would fail here too.
            EXPECT_EQ(g.list == nullptr, g.status != 0);
            // Only the plan types have the outline with the tab. Where the plan is refused there
            // is nothing to count, so the 0 in those rows is not compared.
            if (g.status == 0 && type <= 2) {
                EXPECT_EQ(dt::NodesWithMeaning(g.list, ductform::kMeanHiding).size(), c.planHiding);
            }
        }
    }
}

// The pieces of the hiding outline, in order, with their names.
std::vector<std::pair<std::wstring, std::array<double, 4>>> BranchHidingPieces(const KXGroup* list)
{
    // Keeps the order of the list, because the callers compare by index and expect the outline to
    // run on from piece to piece.
    std::vector<std::pair<std::wstring, std::array<double, 4>>> pieces;
    // The start point is in v[0] and v[1] and the end point in v[3] and v[4]; v[2] is passed over.
    for (const dt::NodeView& n : dt::NodesWithMeaning(list, ductform::kMeanHiding))
        pieces.push_back({n.name, {n.v[0], n.v[1], n.v[3], n.v[4]}});
    return pieces;
}

TEST_F(BranchTest, ThePlansHidingTabReaches42BelowTheSideFaceAtEitherUnit)
{
    // w is half of W1, r half of D2, and reach is w + L2, here 200 + 41.99 = 241.99. In both rows
    // k, half the tab's width, comes to r / 4 + 0.1: 25.1 for r = 100 and 250.1 for r = 1000.
    struct Case {
        const wchar_t* stored;
        int project;
        double w, r, reach, k;
    };
    const Case cases[] = {
        {L"W1:400|D2:200|L2:41.99|H1:300|W3:400|H3:300", 1, 200, 100, 241.99, 25.1},
        {L"W1:4000|D2:2000|L2:41.99|H1:3000|W3:4000|H3:3000", 2, 2000, 1000, 2041.99, 250.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(BranchText(c.stored));
        KXSetProject(c.project);
        const BranchRecord r = BranchFor(c.stored, 1);
        dt::GeneratedList g(&LJD461, 1, r.data());
        ASSERT_EQ(g.status, 0);
        // The tab ends 42 below the side face whatever the unit. With L2 41.99 it stands out from
        // the collar by just 0.01: -242 against -241.99 in the first row, -2042 against -2041.99
        // in the second.
        const double tab = -(c.w + 42.0);
        // The outline is closed: down the left side, along the collar's end, round the tab, up the
        // right side and back along the side face. Each piece starts where the one before it
        // ended.
        const std::vector<std::pair<std::wstring, std::array<double, 4>>> expected{
            {L"n1A", {-c.r, -c.w, -c.r, -c.reach}}, {L"n2A", {-c.r, -c.reach, -c.k, -c.reach}},
            {L"n3A", {-c.k, -c.reach, -c.k, tab}},  {L"n4A", {-c.k, tab, c.k, tab}},
            {L"n5A", {c.k, tab, c.k, -c.reach}},    {L"n6A", {c.k, -c.reach, c.r, -c.reach}},
            {L"n7A", {c.r, -c.reach, c.r, -c.w}},   {L"n8A", {c.r, -c.w, -c.r, -c.w}}};
        const auto pieces = BranchHidingPieces(g.list);
        // The loop indexes both vectors together, so a different count has to stop the test here.
        ASSERT_EQ(pieces.size(), expected.size());
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(pieces[i].first, expected[i].first);
            for (int j = 0; j < 4; ++j)
                EXPECT_NEAR(pieces[i].second[j], expected[i].second[j], 1e-9) << j;
        }
    }
}

TEST_F(BranchTest, ThePlanDrawsTheCollarBelowTheSideFaceAndType2Above)
{
    // w = 200, r = 100, R = 300, e = 25.
    const BranchRecord r = BranchFor(L"W1:400|D2:200|L2:100|H1:300|W3:400|H3:300", 1);
    // Types 1 and 2 share one arrangement, so the record built for type 1 serves both.
    for (std::uint32_t type : {1u, 2u}) {
        SCOPED_TRACE(type);
        dt::GeneratedList g(&LJD461, type, r.data());
        ASSERT_EQ(g.status, 0);
        // Type 2 is the plan mirrored top to bottom: s turns the y values round and leaves x
        // alone.
        const double s = type == 1 ? 1.0 : -1.0;
        std::vector<std::wstring> names;
        for (const dt::NodeView& n : dt::NodesWithMeaning(g.list, ductform::kMeanOutline))
            names.push_back(n.name);
        // The visible names start at n2, as n1 is used only in the hiding outline. The names are
        // compared in list order.
        EXPECT_EQ(names, (std::vector<std::wstring>{L"n2A", L"n3A", L"n4A", L"n5A"}));
        dt::ExpectLinePieces(g.list, L"n2", ductform::kMeanOutline, {{-100, -200, 100, -200}}, s);
        dt::ExpectLinePieces(g.list, L"n3", ductform::kMeanOutline, {{-100, -300, 100, -300}}, s);
        dt::ExpectLinePieces(g.list, L"n4", ductform::kMeanOutline, {{-100, -200, -100, -300}}, s);
        dt::ExpectLinePieces(g.list, L"n5", ductform::kMeanOutline, {{100, -200, 100, -300}}, s);
        const auto hiding = BranchHidingPieces(g.list);
        // L2 is 100 and so above 42, which gives the plain rectangle of four pieces without a tab.
        ASSERT_EQ(hiding.size(), 4u);
        EXPECT_EQ(hiding[0].first, L"n1A");
        EXPECT_EQ(hiding[3].first, L"n4A");
        // Names repeat between the two meanings: the visible n4 is the collar's left edge, while
        // the hiding n4 runs along the side face. A piece is identified by its name and meaning
        // together.
        dt::ExpectLinePieces(g.list, L"n1", ductform::kMeanHiding, {{-100, -200, -100, -300}}, s);
        dt::ExpectLinePieces(g.list, L"n4", ductform::kMeanHiding, {{100, -200, -100, -200}}, s);
        // The outer points lie on the duct's axis at r / 4 = 25 to either side and keep their
        // order in both types; only the collar's point changes sides, from -300 to 300.
        EXPECT_EQ(dt::ConnectionPoints(g.list),
                  (std::vector<std::array<double, 2>>{{-25, 0}, {0, -300 * s}, {25, 0}}));
    }
}

TEST_F(BranchTest, TheViewAlongTheMainDuctDrawsTheSameCollarVisibleAndHiding)
{
    // w = 200, r = 100, Z2 = -30, R = 260.
    const BranchRecord r = BranchFor(L"W1:400|D2:200|L2:60|H1:300|Z2:-30|W3:400|H3:300", 3);
    for (std::uint32_t type : {3u, 4u}) {
        SCOPED_TRACE(type);
        dt::GeneratedList g(&LJD461, type, r.data());
        ASSERT_EQ(g.status, 0);
        // Type 4 mirrors left to right, so only x changes sign.
        const double sx = type == 3 ? 1.0 : -1.0;
        const auto visible = dt::NodesWithMeaning(g.list, ductform::kMeanOutline);
        const auto hiding = dt::NodesWithMeaning(g.list, ductform::kMeanHiding);
        // The collar spans Z2 + r = 70 down to Z2 - r = -130, and runs from the side face at -200
        // out to -(200 + 60) = -260. The four pieces close the rectangle.
        const CollarPieces collar{{-200, 70, -260, 70},
                            {-260, 70, -260, -130},
                            {-260, -130, -200, -130},
                            {-200, -130, -200, 70}};
        ASSERT_EQ(visible.size(), 4u);
        // Equal counts are needed before the loop reads the hiding list with the visible list's
        // index.
        ASSERT_EQ(hiding.size(), visible.size());
        for (std::size_t i = 0; i < visible.size(); ++i) {
            SCOPED_TRACE(i);
            // All four pieces share the base name n1 and are told apart by the letter at the end,
            // A to D in drawing order.
            EXPECT_EQ(visible[i].name, std::wstring(L"n1") + static_cast<wchar_t>(L'A' + i));
            EXPECT_NEAR(visible[i].v[0], sx * collar[i][0], 1e-9);
            EXPECT_NEAR(visible[i].v[1], collar[i][1], 1e-9);
            EXPECT_NEAR(visible[i].v[3], sx * collar[i][2], 1e-9);
            EXPECT_NEAR(visible[i].v[4], collar[i][3], 1e-9);
            // The two lists differ in their meaning only.
            EXPECT_EQ(hiding[i].name, visible[i].name);
            EXPECT_EQ(hiding[i].kind, visible[i].kind);
            EXPECT_EQ(hiding[i].lineType, visible[i].lineType);
            EXPECT_EQ(hiding[i].widthClass, visible[i].widthClass);
            // Compared exactly and not within a tolerance, since both lists must carry the same
            // numbers.
            for (int j = 0; j < 8; ++j)
                EXPECT_EQ(hiding[i].v[j], visible[i].v[j]) << j;
        }
        // Seen along its axis, both ends of the main duct fall on the origin, so the first and
        // third points coincide. The collar's point sits at its outer end, at the height of Z2.
        EXPECT_EQ(dt::ConnectionPoints(g.list),
                  (std::vector<std::array<double, 2>>{{0, 0}, {-260 * sx, -30}, {0, 0}}));
    }
}

TEST_F(BranchTest, Type6IsType5WithADashedCircleAndTheOuterPointsExchanged)
{
    // r = 100, Z2 = 40, e = 25.
    const BranchRecord r = BranchFor(L"W1:400|D2:200|L2:60|H1:300|Z2:40|W3:400|H3:300", 5);
    // Types 5 and 6 receive the same arrangement, so one record feeds both and any difference
    // comes from the type alone.
    dt::GeneratedList five(&LJD461, 5, r.data());
    dt::GeneratedList six(&LJD461, 6, r.data());
    ASSERT_EQ(five.status, 0);
    ASSERT_EQ(six.status, 0);
    const auto a = dt::Nodes(five.list);
    const auto b = dt::Nodes(six.list);
    // Both counts are checked first, because the lines below index the nodes directly.
    ASSERT_EQ(a.size(), 5u);
    ASSERT_EQ(b.size(), a.size());
    // Visible circle, the same circle hiding, three points.
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(a[i].kind, ductform::kKindCircle);
        EXPECT_EQ(a[i].name, L"");
        EXPECT_EQ(b[i].kind, a[i].kind);
        EXPECT_EQ(b[i].meaning, a[i].meaning);
        EXPECT_EQ(b[i].widthClass, 0);
        for (int j = 0; j < 8; ++j)
            EXPECT_EQ(b[i].v[j], a[i].v[j]) << j;
    }
    // For a circle v[1] is the height of the centre, here Z2, and v[3] the radius, half of D2.
    EXPECT_EQ(a[0].v[1], 40.0);
    EXPECT_EQ(a[0].v[3], 100.0);
    EXPECT_EQ(a[0].meaning, ductform::kMeanOutline);
    EXPECT_EQ(a[1].meaning, ductform::kMeanHiding);
    EXPECT_EQ(a[0].lineType, 0);
    // Only the visible circle of type 6 is dashed; its hiding twin keeps the plain line type.
    EXPECT_EQ(b[0].lineType, 1);
    EXPECT_EQ(b[1].lineType, 0);
    // The outer points lie at r / 4 = 25. Seen from the other side, first and last change places,
    // so the order matters here as much as the positions.
    EXPECT_EQ(dt::ConnectionPoints(five.list),
              (std::vector<std::array<double, 2>>{{-25, 0}, {0, 40}, {25, 0}}));
    EXPECT_EQ(dt::ConnectionPoints(six.list),
              (std::vector<std::array<double, 2>>{{25, 0}, {0, 40}, {-25, 0}}));
}

TEST_F(BranchTest, TheStyleIsPlainOnReturnWhateverTheOutcome)
{
    // The second text has Z2 400 where 50 is the most that fits, so types 3 to 6 refuse it, while
    // the plan reads neither Z2 nor W3 and still draws. That covers both outcomes.
    const wchar_t* stored[] = {L"W1:400|D2:200|L2:60|H1:300|Z2:40|W3:400|H3:300",
                               L"W1:400|D2:200|L2:60|H1:300|Z2:400|W3:401|H3:300"};
    for (const wchar_t* text : stored) {
        // Types 0 and 7 lie just outside the six views and must leave the style plain as well.
        for (std::uint32_t type = 0; type <= 7; ++type) {
            SCOPED_TRACE(BranchText(text) + " type " + std::to_string(type));
            const BranchRecord r = BranchFor(text, type);
            // Starts from a style that is not plain; otherwise the checks after the call would
            // pass even if the generator never touched the style.
            KXSetDrawStyle(L"D", L"W");
            dt::GeneratedList g(&LJD461, type, r.data());
            EXPECT_EQ(ductform::State().lineType, 0);
            EXPECT_EQ(ductform::State().widthClass, 0);
            for (const dt::NodeView& n : dt::Nodes(g.list)) {
                EXPECT_EQ(n.widthClass, 0);
                // The visible circle of type 6 is the one node that may be dashed; a dashed node
                // elsewhere would mean the style set above had leaked into the drawing.
                EXPECT_EQ(n.lineType, type == 6 && n.meaning == ductform::kMeanOutline ? 1 : 0);
            }
        }
    }
}

}  // namespace
