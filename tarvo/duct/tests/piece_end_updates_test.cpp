// The ends of straight pieces brought up to date with the parts they meet: the joint angle read
// from a neighbour's block, and the piece's block redrawn with its end cut along that angle
// toward the neighbour (its end line left out where the neighbour is drawn in another view);
// pairs and pieces without a neighbour are left as they are.
#include "tarvo/duct/fitting/piece_end_updates.h"

#include "kxcomn/data/layer_names.h"
#include "rework_piece_fixture.h"
#include "tarvo/app/process_state.h"
#include "tarvo/duct/core/part_entity_readers.h"
#include "tarvo/duct/core/piece_end_services.h"
#include "tarvo/duct/core/piece_seams.h"
#include "tarvo/duct/fitting/route_joint_checks.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;

// One line of a part's block with its ends already carried into the drawing, so tests can state
// their expectations in world coordinates wherever the block is inserted.
struct DrawnLine {
    Point3d a, b;
    std::wstring layer;
};

// Start is compared with start and end with end, so the same line drawn the other way counts as
// different. That suits the before-and-after checks, which ask whether a block was left as it was.
bool operator==(const DrawnLine& x, const DrawnLine& y)
{
    return x.a.DistanceTo(y.a) < 1e-6 && x.b.DistanceTo(y.b) < 1e-6 && x.layer == y.layer;
}

// The part's lines in world points, in block order.
std::vector<DrawnLine> LinesOf(host::ObjectId part)
{
    std::vector<DrawnLine> lines;
    const auto placed = duct::PlacedBlockOf(part);
    // A part with no placed block gives an empty list, which reads like a block without lines.
    if (!placed)
        return lines;
    auto block = host::OpenForRead<host::BlockRecord>(placed->definition);
    // Entities that do not open as a line, such as texts and points, are passed over.
    for (const host::ObjectId id : block->EntityIds())
        if (auto line = host::OpenForRead<host::Line>(id))
            lines.push_back(
                {placed->transform * line->Start(), placed->transform * line->End(), line->Layer()});
    return lines;
}

// A direction folded below 180 degrees.
double FoldedDeg(const DrawnLine& line)
{
    // A line from (1150,150) to (850,-150) has an atan2 of -135; adding 360 gives 225 and the
    // remainder by 180 gives 45, the same as for the line drawn forward.
    const double deg = std::atan2(line.b.y - line.a.y, line.b.x - line.a.x) * 180.0 /
                       std::numbers::pi;
    const double folded = std::fmod(deg + 360.0, 180.0);
    // A level line with a tiny downward rounding error would come out just under 180 instead of 0.
    // The snap brings it to 0, so comparing with a plain difference works.
    return folded > 180.0 - 1e-6 ? 0.0 : folded;
}

// The drawn (not hidden) lines centred on point that run at directionDeg (folded): the end line
// of a piece at that end.
std::size_t EndLinesAt(const std::vector<DrawnLine>& lines, const Point3d& point,
                       double directionDeg)
{
    // The midpoint is tested, not the distance to the line, so a side line or the axis that merely
    // ends at the point is not counted. The layer test leaves out lines kept in the block but not
    // shown.
    return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&](const auto& l) {
        const Point3d middle = l.a + (l.b - l.a) * 0.5;
        return !host::EqualCaseless(l.layer, KXHIDE_LAYER) && middle.DistanceTo(point) < 1e-3 &&
               std::abs(FoldedDeg(l) - directionDeg) < 1e-6;
    }));
}

// The drawn lines crossing the axis (y = 0) at x, whatever their direction.
std::size_t CrossingsAt(const std::vector<DrawnLine>& lines, double x)
{
    // The height difference of more than 1 rules out lines that run along the axis and happen to
    // be centred at x.
    return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&](const auto& l) {
        const Point3d middle = l.a + (l.b - l.a) * 0.5;
        return !host::EqualCaseless(l.layer, KXHIDE_LAYER) && std::abs(middle.y) < 1e-3 &&
               std::abs(middle.x - x) < 1e-3 && std::abs(l.a.y - l.b.y) > 1.0;
    }));
}

class PieceEndUpdatesTest : public ReworkPieceTest {
protected:
    // A 400-wide piece from (0,0) to (1000,0).
    host::ObjectId StraightPiece()
    {
        return Piece({0, 0, 0}, {1000, 0, 0}, {0, 0, 0}, {1000, 0, 0});
    }
    // An elbow beyond the piece's second end, drawn in view vsNo, whose end line crosses the
    // joint at (1000,0) at 45 degrees; its arm along the piece comes first in its block.
    host::ObjectId SecondEndElbow(const wchar_t* vsNo = L"VsNo:1")
    {
        // Block lines are given relative to the insertion point (1100,0). The line from
        // (-250,-150) to (50,150) therefore runs from (850,-150) to (1150,150) in the drawing,
        // centred on the joint at 45 degrees.
        const host::ObjectId elbow =
            Fitting({1100, 0, 0}, {{1000, 0, 0}, {1100, 100, 0}}, {L"角エルボ", vsNo});
        // This line also touches the joint. Being first in the block, it would be taken for the
        // end line by a search that stopped at the first line through the joint.
        builder->AddBlockLine(elbow, {0, 0, 0}, {-100, 0, 0});
        builder->AddBlockLine(elbow, {-250, -150, 0}, {50, 150, 0});
        return elbow;
    }
    // A fitting before the piece's first end whose end line crosses (0,0) at 120 degrees.
    host::ObjectId FirstEndFitting()
    {
        const host::ObjectId fitting =
            Fitting({-100, 0, 0}, {{0, 0, 0}, {-100, 100, 0}}, {L"角エルボ", L"VsNo:2"});
        // Half of a 300 long line at 120 degrees: dx is -75 and dy about 129.9. The centre (100,0)
        // in the block falls on the drawing's origin, because the fitting is inserted at (-100,0).
        const double dx = 150.0 * std::cos(120.0 * std::numbers::pi / 180.0);
        const double dy = 150.0 * std::sin(120.0 * std::numbers::pi / 180.0);
        builder->AddBlockLine(fitting, {100 - dx, -dy, 0}, {100 + dx, dy, 0});
        return fitting;
    }
};

TEST_F(PieceEndUpdatesTest, TheJointAngleIsTheNeighboursEndLineThroughTheJoint)
{
    // The piece runs from far to the joint along y = 0, so a square end stands at 90 or 270
    // degrees. The fallback cases below expect 270.
    const Point3d joint(1000, 0, 0), far(0, 0, 0);
    // Builds an elbow per case at the same insertion point. Block x = -100 is the joint, which is
    // why the line at -95 in one case lies 5 beside it.
    const auto elbowWith = [&](std::vector<std::pair<Point3d, Point3d>> blockLines) {
        const host::ObjectId elbow = Fitting({1100, 0, 0}, {{1000, 0, 0}}, {L"角エルボ"});
        for (const auto& [from, to] : blockLines)
            builder->AddBlockLine(elbow, from, to);
        return elbow;
    };
    // Turned a quarter: its arm (block +y) runs to the joint, its end line crosses the arm at
    // -45 in the block, 45 in the drawing.
    const host::ObjectId turned = builder->ArmFitting(L"RBL-T01", {1100, 0, 0}, 90.0,
                                                      {{0, 100, 0}}, {{0, 100, 0}}, std::nullopt);
    // The block midpoint (0,100) turned by 90 degrees becomes (-100,0), which is the joint once
    // the insertion point is added. The direction turns with it, from -45 to 45.
    builder->AddBlockLine(turned, {-150, 250, 0}, {150, -50, 0});
    const struct {
        const char* what;
        host::ObjectId part;
        double expected;
    } cases[] = {
        {"an end line at 45", elbowWith({{{-250, -150, 0}, {50, 150, 0}}}), 45},
        {"the same line drawn the other way", elbowWith({{{50, 150, 0}, {-250, -150, 0}}}), 225},
        {"the arm along the joint is passed over",
         elbowWith({{{0, 0, 0}, {-100, 0, 0}}, {{-100, -200, 0}, {-100, 200, 0}}}), 90},
        {"a line 5 beside the joint: square", elbowWith({{{-95, -200, 0}, {-95, 200, 0}}}), 270},
        {"no lines: square", elbowWith({}), 270},
        {"a turned block", turned, 45},
        {"no block: square", host::ObjectId(), 270},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // No case expects -1, so a call that returned without writing the angle would fail, also
        // for the null part.
        double angleDeg = -1.0;
        // The angle is not folded: it keeps the direction in which the neighbour's line was drawn,
        // so the reversed line gives 225 where the forward one gives 45.
        DuctCore_MeasureJointAngle(c.part, joint, far, angleDeg);
        EXPECT_NEAR(angleDeg, c.expected, 1e-9);
    }
}

TEST_F(PieceEndUpdatesTest, TheEndAtTheNeighbourIsCutAlongItsJointAngle)
{
    // The two ids may be handed over in either order; the routine has to find out for itself which
    // one is the straight piece.
    const struct {
        const char* what;
        bool pieceFirst;
    } cases[] = {{"piece, then the fitting", true}, {"fitting, then the piece", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new piece and elbow are made in each round, so the cut made in the first round cannot
        // satisfy the checks of the second.
        const host::ObjectId piece = StraightPiece();
        const host::ObjectId elbow = SecondEndElbow();
        // Shows that the 45 degree line found later comes from the update and was not in the block
        // from the start.
        ASSERT_EQ(EndLinesAt(LinesOf(piece), {1000, 0, 0}, 45), 0u);
        if (c.pieceFirst)
            DuctCore_UpdatePieceEndToPart(piece, elbow);
        else
            DuctCore_UpdatePieceEndToPart(elbow, piece);
        const std::vector<DrawnLine> lines = LinesOf(piece);
        EXPECT_EQ(EndLinesAt(lines, {1000, 0, 0}, 45), 1u) << "the end line along the cut";
        EXPECT_EQ(EndLinesAt(lines, {0, 0, 0}, 90), 1u) << "the other end stays square";
        // The side lines 200 either side of the axis end on the cut line.
        std::vector<double> sideEnds;
        // The cut passes through (1000,0) at 45 degrees. The side at y = -200 therefore ends at x
        // = 800 and the side at y = 200 at x = 1200. The larger x of each line is its end at the
        // elbow, whichever way it was drawn.
        for (const DrawnLine& line : lines)
            if (line.layer == L"0" && std::abs(line.a.y - line.b.y) < 1e-6 &&
                std::abs(std::abs(line.a.y) - 200.0) < 1e-6)
                sideEnds.push_back(std::max(line.a.x, line.b.x));
        std::sort(sideEnds.begin(), sideEnds.end());
        // A fatal check, because the next two lines index the vector.
        ASSERT_EQ(sideEnds.size(), 2u);
        EXPECT_NEAR(sideEnds[0], 800.0, 1e-6);
        EXPECT_NEAR(sideEnds[1], 1200.0, 1e-6);
    }
}

TEST_F(PieceEndUpdatesTest, ANeighbourInAnotherViewLeavesTheEndLineOut)
{
    const host::ObjectId piece = StraightPiece();
    // The geometry is the same as for the default elbow; the view number alone makes the
    // difference.
    const host::ObjectId elbow = SecondEndElbow(L"VsNo:3");
    DuctCore_UpdatePieceEndToPart(piece, elbow);
    const std::vector<DrawnLine> lines = LinesOf(piece);
    // Crossings are counted at whatever direction, so a square end line left from the first
    // drawing would be noticed as well as a new one at 45 degrees.
    EXPECT_EQ(CrossingsAt(lines, 1000), 0u) << "no end line at the elbow";
    EXPECT_EQ(EndLinesAt(lines, {0, 0, 0}, 90), 1u) << "the far end keeps its end line";
}

TEST_F(PieceEndUpdatesTest, TheRedrawIsTheOneThePluginRegistersAtLoad)
{
    const host::ObjectId piece = StraightPiece();
    const host::ObjectId elbow = SecondEndElbow();
    const std::vector<DrawnLine> before = LinesOf(piece);
    // With the routines cleared, the update must pass over the redraw quietly instead of calling
    // through a null pointer.
    duct::SetPieceEndRedrawRoutines(nullptr, nullptr);
    DuctCore_UpdatePieceEndToPart(piece, elbow);
    EXPECT_EQ(LinesOf(piece), before) << "nothing registered: nothing drawn";
    // The reset puts the registration back. The same call on the same pair then cuts the end,
    // which shows that the pair itself was not the reason for the first call's silence.
    ResetProcessState();
    DuctCore_UpdatePieceEndToPart(piece, elbow);
    EXPECT_EQ(EndLinesAt(LinesOf(piece), {1000, 0, 0}, 45), 1u);
}

TEST_F(PieceEndUpdatesTest, PairsWithoutExactlyOnePieceAreLeftAsTheyAre)
{
    const host::ObjectId piece = StraightPiece();
    // This piece ends at (0,0), where the first one starts. The two really meet, so they are left
    // alone for being two pieces and not for being apart.
    const host::ObjectId other = Piece({-800, 0, 0}, {0, 0, 0}, {-800, 0, 0}, {0, 0, 0});
    const host::ObjectId elbow = SecondEndElbow();
    const host::ObjectId loose = Fitting({5000, 0, 0}, {{5000, 0, 0}}, {L"角エルボ", L"VsNo:1"});
    const std::vector<DrawnLine> pieceBefore = LinesOf(piece);
    const std::vector<DrawnLine> elbowBefore = LinesOf(elbow);
    DuctCore_UpdatePieceEndToPart(piece, other);
    // The opposite case, two fittings and no straight piece.
    DuctCore_UpdatePieceEndToPart(elbow, loose);
    EXPECT_EQ(LinesOf(piece), pieceBefore);
    EXPECT_EQ(LinesOf(elbow), elbowBefore);
}

TEST_F(PieceEndUpdatesTest, BothEndsFollowWhatTheRouteGroupConnectsThere)
{
    const host::ObjectId piece = StraightPiece();
    const host::ObjectId first = FirstEndFitting();
    const host::ObjectId elbow = SecondEndElbow();
    // The update below is given the piece alone and finds its neighbours through this group, so
    // the fittings must be grouped before it runs.
    builder->Group(L"*", {first, piece, elbow});
    DuctCore_UpdatePieceEnds(piece);
    const std::vector<DrawnLine> lines = LinesOf(piece);
    // This fitting is in view 2 and the elbow in view 1, and the end line is drawn at both;
    // compare the elbow in view 3 above.
    EXPECT_EQ(EndLinesAt(lines, {0, 0, 0}, 120), 1u) << "the first end along its fitting";
    EXPECT_EQ(EndLinesAt(lines, {1000, 0, 0}, 45), 1u) << "the second end along the elbow";
}

TEST_F(PieceEndUpdatesTest, OnlyTheEndsWithANeighbourAreCut)
{
    // The group holds the elbow at the second end only.
    const host::ObjectId piece = StraightPiece();
    const host::ObjectId elbow = SecondEndElbow();
    builder->Group(L"*", {piece, elbow});
    DuctCore_UpdatePieceEnds(piece);
    std::vector<DrawnLine> lines = LinesOf(piece);
    EXPECT_EQ(EndLinesAt(lines, {1000, 0, 0}, 45), 1u);
    EXPECT_EQ(EndLinesAt(lines, {0, 0, 0}, 90), 1u) << "no neighbour: square";

    // Drawn at y = 900, clear of the parts above, and never put into a group.
    const host::ObjectId alone = Piece({0, 900, 0}, {500, 900, 0}, {0, 900, 0}, {500, 900, 0});
    const std::vector<DrawnLine> aloneBefore = LinesOf(alone);
    DuctCore_UpdatePieceEnds(alone);
    EXPECT_EQ(LinesOf(alone), aloneBefore) << "a piece outside any group is left as it is";

    const std::vector<DrawnLine> elbowBefore = LinesOf(elbow);
    DuctCore_UpdatePieceEnds(elbow);
    EXPECT_EQ(LinesOf(elbow), elbowBefore) << "no straight piece";
}

// Runs without a fixture, so it has to put the engine state back itself.
TEST(BranchSide, TheEngineSettingDecidesWhereTheArmsDoNotTell)
{
    // The point back lies on the line of along but on the other side of the corner. It still
    // counts as along in the cases below, so the sense of an arm does not matter.
    const host::Point3d corner(0, 0, 0), along(100, 0, 0), across(0, 100, 0), back(-100, 0, 0);
    const struct {
        const char* what;
        int setting;
        host::Point3d p1, p2;
        int expected;
    } cases[] = {
        {"neither along: 0", 1, across, {0, -100, 0}, 0},
        {"the second along: the setting", 2, across, back, 2},
        {"the first along: the other side", 1, back, across, 2},
        {"the first along, no setting", 0, along, across, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The setting takes part only when an arm runs along. With the second arm along, 2 stays
        // 2; with the first arm along, 1 turns to 2; with no setting, 0 stays 0 and is not
        // swapped.
        duct::DuctEngine().branchSideSetting = c.setting;
        EXPECT_EQ(DuctCore_ClassifyBranchSide(corner, c.p1, c.p2, along), c.expected);
    }
    // The checks in the loop are not fatal, so this reset is reached even after a failed case.
    duct::ResetDuctEngineState();
}

}  // namespace
}  // namespace tarvo::testing
