// The flexible-duct segment drag: the choices it makes from plain values, and the drag itself
// through the palette's relay (accepted points, located parts, pointer moves).
#include "tarvo/flexduct/route/kduct_segment_drag.h"

#include "hostutil/blocks_core.h"
#include "kduct_drag_fixture.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "tarvo/common/resources.h"
#include "tarvo/flexduct/kduct/flex_route_forms.h"
#include "tarvo/common/section/section_control.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/point_entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document_manager.h"
#include "host/ui/transcript.h"

#include <cmath>

namespace tarvo::testing {
namespace {

namespace flex = tarvo::duct::flex;
using Attrs = std::vector<std::pair<std::wstring, std::wstring>>;

// Attribute set of the straight round pieces: MARU, 150 in S120 and 2500 in S401. Tests that need
// a height change leave this 2500 alone and alter the palette's FL, so changing it here shifts
// what those tests compare against.
const Attrs kRoundPiece = {{L"S016", L"MARU"}, {L"S120", L"150"}, {L"S401", L"2500"}};

// The tests enter a route either by a free start or by a start on a piece. Both helpers run
// PrepareDrag and end with the segment callback installed, which is the state that the later
// picks, accepts and moves rely on.
class KDuctSegmentDragTest : public KDuctDragTest {
protected:
    // A free start at point: the route callbacks then hold the segment callback.
    void StartFreeAt(const host::Point3d& point)
    {
        PrepareDrag();
        // A failing ASSERT_ leaves only this helper, not the calling test, so the first failure
        // reported is the one to read; those after it may just follow from a route that never
        // started.
        ASSERT_EQ(AcceptAt(point), 0);
        ASSERT_TRUE(SegmentCallbackRuns());
    }
    // A start on the free end of a route piece: the piece is the route's first part.
    void StartOnPiece(host::ObjectId piece, const host::Point3d& end)
    {
        PrepareDrag();
        ASSERT_EQ(PickAt(piece, end), 0);
        ASSERT_TRUE(SegmentCallbackRuns());
        // The pick that started the route is still in the locate lists. They are emptied so that
        // the next event begins without the start piece in them, as a plain point or a new pick
        // needs.
        drag->Data().locate.ids.clear();
        drag->Data().locate.points.clear();
    }
    // A symbol preview (outside the drawing) of block name at a point, put first in the drag.
    void InsertFirstSymbol(const std::wstring& name, const host::Point3d& at)
    {
        host::ObjectId id;
        // AddMarkBlock fills the id through a reference and may fail fatally inside; the wrapper
        // makes this helper return as well, so no reference is built on an unset id.
        ASSERT_NO_FATAL_FAILURE(AddMarkBlock(name, {host::Point3d()}, id));
        // Index 0 matters: the position of the first preview decides whether the symbol counts as
        // sitting on the end of the last piece. Appending it instead would put it behind the band,
        // where the callback looks for its line.
        ASSERT_EQ(drag->Insert(0, new host::BlockReference(at, id)), 1);
    }
};

TEST(KDuctSegmentChoices, TheSnapStepIsTheDividerOfTheSnapAngleAndTheRemainder)
{
    struct Case {
        int snap;
        int direction;
        int step;
    };
    // Direction 0 leaves the snap angle whole, since gcd(45, 0) = 45. For 350 the chain is 45, 35,
    // 10, 5, which gives the finest step of the table. The pair 30 and 45 has a direction that is
    // no multiple of the snap angle, yet still shares 15 with it.
    const Case cases[] = {
        {45, 30, 15},  // gcd(45, 30)
        {45, 90, 45},  // a multiple keeps the snap angle
        {45, 0, 45},  {45, 120, 15}, {90, 30, 30}, {45, 350, 5}, {30, 45, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        EXPECT_EQ(KDuctCore_LocatedSnapStep(c.snap, c.direction), c.step);
    }
}

TEST(KDuctSegmentChoices, OnlyRightAndDiagonalCrossingAnglesSnap)
{
    // One degree to either side still snaps, as 89, 136, 224 and 271 show, and full turns are
    // taken off first: 495 - 360 = 135.
    for (const int angle : {90, 135, 225, 270, 89, 136, 224, 271, 495})
        EXPECT_TRUE(KDuctCore_IsSnappingCrossAngle(angle)) << angle;
    // Two degrees off is too far, as with 92 and 133. The diagonals 45 and 315 do not snap either;
    // only 135 and 225 do.
    for (const int angle : {0, 45, 120, 133, 180, 315, 92})
        EXPECT_FALSE(KDuctCore_IsSnappingCrossAngle(angle)) << angle;
}

TEST(KDuctSegmentChoices, TheFirstApplyingSectionRefusalIsChosen)
{
    struct Case {
        KDuctSectionJoinCheck check;
        unsigned refusal;
    };
    // The rows fill the check by member position, so reordering its members changes their meaning.
    // Row one holds two diagonal angles, 45 and 225, and the first one decides the refusal; with
    // 180 in front, the 30 behind it is refused instead. A refusal of 0 means the join is allowed.
    const Case cases[] = {
        {{2, 45, true, 225, true, false}, res::kJoinSlopedRoute},
        {{2, 180, true, 30, true, false}, res::kJoinToSlopedRoute},
        {{2, 180, true, 0, true, true}, res::kJoinNotCoaxial},
        {{2, 180, true, 0, false, true}, 0u},  // no route parts: no axis to compare
        {{1, 0, false, 0, true, false}, res::kJoinFromSection},
        {{0, 0, false, 0, false, false}, res::kJoinFromSection},
        {{2, 270, true, 90, true, false}, 0u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refusal);
        EXPECT_EQ(KDuctCore_PickSectionJoinRefusal(c.check), c.refusal);
    }
}

TEST(KDuctSegmentChoices, ALevelChangeMovesTheHeightOrTakesTheTypedOne)
{
    struct Case {
        double height;
        int request;
        double segment;
        int newHeight;
        bool set;
        double length;
    };
    const Case cases[] = {
        {2500, 1, 300, 2800, true, 300},      // up by the segment
        {2500, 2, 300, 2200, true, 300},      // down by the segment
        {2500, 1, 300.5, 2801, true, 300.5},  // rounded half away from zero
        {2700, 1, 300, 2700, false, 200},     // typed: the segment is the difference
        {2300, 1, 300, 2300, false, 200},     // the difference is unsigned
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        // The base is 2500 in every row. A height equal to it means nothing was typed, so the
        // segment moves it: 2500 + 300 = 2800. A height that already differs is kept, and the
        // length becomes the distance to the base, |2300 - 2500| = 200, whatever the request.
        const KDuctLevelChange change =
            KDuctCore_LevelChangeLength(c.height, 2500, c.request, c.segment);
        EXPECT_EQ(change.heightSet, c.set);
        EXPECT_EQ(change.height, c.newHeight);
        // The length is not rounded along with the height: a segment of 300.5 gives the height
        // 2801 but keeps its 300.5.
        EXPECT_DOUBLE_EQ(change.length, c.length);
    }
}

TEST(KDuctSegmentChoices, TheLastPartsKindAndChangesChooseThePreview)
{
    struct Case {
        const char* what;
        int partKind;
        int direction;
        bool atEnd;
        bool plan;
        bool shape, size, height;
        int slope;
        int kind;
    };
    // Order of precedence for a straight last part (kind 1): a shape change wins over size and
    // height, as the row with all three set gives 10. For an elbow the height wins over the size,
    // 2 instead of 7, and a shape change alone gives -1. The slope sign counts only when nothing
    // else changed and the symbol is at an end.
    const Case cases[] = {
        {"plan height at an end", 1, 0, true, true, false, false, true, 0, 4},
        {"plan height off the ends", 1, 0, false, true, false, false, true, 0, 5},
        {"section height at an end", 1, 0, true, false, false, false, true, 0, 6},
        {"section height off the ends", 1, 0, false, false, false, false, true, 0, 1},
        {"KAKU at an end, whatever the heights", 1, 0, true, true, true, false, true, 0, 9},
        {"KAKU off the ends", 1, 0, false, true, true, true, true, 0, 10},
        {"size at an end", 1, 0, true, true, false, true, false, 0, 6},
        {"size off the ends", 1, 0, false, true, false, true, false, 0, 7},
        {"nothing off the ends", 1, 0, false, true, false, false, false, 0, 1},
        {"nothing, falling slope", 1, 0, true, true, false, false, false, -1, 12},
        {"nothing, rising slope", 1, 0, true, true, false, false, false, 1, 13},
        {"nothing, level", 1, 0, true, true, false, false, false, 0, 0},
        {"level change at an end", 1, 2, true, true, false, false, true, 0, 13},
        {"level change off the ends", 1, 1, false, true, false, false, false, 0, 1},
        {"elbow, shape only", 2, 0, true, true, true, false, false, 0, -1},
        {"elbow, size only", 2, 0, true, true, false, true, false, 0, 7},
        {"elbow, height", 2, 0, true, true, false, true, true, 0, 2},
        {"tee, size only", 3, 0, true, true, false, true, false, 0, 8},
        {"tee, shape", 3, 0, true, true, true, true, false, 0, 3},
        {"equipment", 0, 0, true, true, false, false, false, 0, 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KDuctLastPartPreviewInputs in;
        in.partKind = c.partKind;
        // Set in every row, though only the equipment row expects 17 back. The others thereby show
        // that a pending kind does not leak into the choice for straight parts, elbows and tees.
        in.pendingPreviewKind = 17;
        in.levelChangeDirection = c.direction;
        in.atEnd = c.atEnd;
        in.planSide = c.plan;
        in.change.shapeChanged = c.shape;
        in.change.sizeChanged = c.size;
        in.change.heightChanged = c.height;
        in.change.slopeSign = c.slope;
        const KDuctLastPartPreview pick = KDuctCore_PickLastPartPreview(in);
        EXPECT_TRUE(pick.rebuild);
        EXPECT_EQ(pick.kind, c.kind);
        // A pending level change has two outcomes: off the ends it is dropped, at an end it stays
        // and the preview is built from the far end. With direction 0 both flags must stay false.
        EXPECT_EQ(pick.clearLevelChange, c.direction != 0 && !c.atEnd);
        EXPECT_EQ(pick.fromFarEnd, c.direction != 0 && c.atEnd);
    }
    // A riser symbol asks for the riser preview only while the route starts at one.
    KDuctLastPartPreviewInputs riser;
    riser.partKind = 5;
    EXPECT_FALSE(KDuctCore_PickLastPartPreview(riser).rebuild);
    riser.riserSymbolStart = true;
    EXPECT_EQ(KDuctCore_PickLastPartPreview(riser).kind, 18);
    // riserSymbolStart is still true from above, so it is the part kind 11 itself that asks for no
    // preview here.
    riser.partKind = 11;
    EXPECT_FALSE(KDuctCore_PickLastPartPreview(riser).rebuild);
}

TEST_F(KDuctSegmentDragTest, AnAcceptedPointStartsTheNextBandThereAndARepeatedOneIsIgnored)
{
    StartFreeAt({100, 100, 0});
    // The preview count is taken after the start, so an ignored point shows as an unchanged
    // length.
    const int previews = drag->Length();
    // Within 0.5 of the segment's start nothing is drawn.
    EXPECT_EQ(AcceptAt({100.4, 100, 0}), 0);
    EXPECT_EQ(drag->Length(), previews);
    EXPECT_TRUE(Same(RubberBand()->Start(), host::Point3d(100, 100, 0)));

    // A value that differs from the 0 expected below, so that the check proves the accept itself
    // resets the option.
    palette.m_crossAngleOption = -1;
    EXPECT_EQ(AcceptAt({900, 100, 0}), 0);
    // The committed previews leave the drag; a new band starts at the accepted point.
    ASSERT_NE(RubberBand(), nullptr);
    EXPECT_TRUE(Same(RubberBand()->Start(), host::Point3d(900, 100, 0)));
    // Start and end coincide because the new band has no length until the pointer moves.
    EXPECT_TRUE(Same(RubberBand()->End(), host::Point3d(900, 100, 0)));
    EXPECT_DOUBLE_EQ(State().currentHeight, 2500);
    EXPECT_DOUBLE_EQ(State().startHeight, 2500);
    EXPECT_DOUBLE_EQ(State().startDiameter, 150);
    EXPECT_EQ(State().lastPartKind, -1);
    EXPECT_TRUE(palette.m_levelButtonsEnabled);
    EXPECT_TRUE(palette.m_sizeListsEnabled);
    EXPECT_EQ(palette.m_crossAngleOption, 0);
    EXPECT_TRUE(SegmentCallbackRuns());
}

TEST_F(KDuctSegmentDragTest, ALevelChangeSetsThePaletteHeightOrShortensTheSegment)
{
    struct Case {
        const wchar_t* typed;
        const wchar_t* height;
        double bandStartX;
    };
    const Case cases[] = {
        {L"2500", L"2800", 300},  // 2500 + the 300-unit segment
        {L"2700", L"2700", 200},  // typed first: the segment is 200 long
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.typed));
        // Each case is a route of its own: the previous case's previews and parts are gone.
        drag->RemoveAll(1);
        palette.m_routePartIds.clear();
        palette.m_strFL = L"2500";
        StartFreeAt({0, 0, 0});
        // The height is typed only after the start at 2500. Typed earlier, it would be the height
        // the route starts from and not a change made during the segment.
        palette.m_strFL = c.typed;
        palette.m_levelChangeRequest = 1;
        palette.m_levelChangeBaseValue = 2500;
        State().levelChangeCountdown = 2;
        State().levelChangeDirection = 1;
        // 0.4 over 300 is about 0.08 degrees and rounds to 0, hence the band start at y = 0. The
        // length is still measured to the accepted point, about 300.0003, which is why x is
        // compared to 1e-3 and y to 1e-9.
        EXPECT_EQ(AcceptAt({300, 0.4, 0}), 0);  // the direction is rounded to whole degrees
        EXPECT_EQ(palette.m_strFL, c.height);
        ASSERT_NE(RubberBand(), nullptr);
        EXPECT_NEAR(RubberBand()->Start().x, c.bandStartX, 1e-3);
        EXPECT_NEAR(RubberBand()->Start().y, 0.0, 1e-9);
        EXPECT_EQ(State().levelChangeCountdown, 1);
        // A height set by the change is added to and selected in the FL list; a typed one is not.
        EXPECT_EQ(palette.m_flList.SelectedText() == L"2800", c.bandStartX == 300);
        // Emptied so that the 2800 selected by the first case cannot still be selected in the
        // second, which expects another text.
        palette.m_flList = {};
    }
}

TEST_F(KDuctSegmentDragTest, ALastPreviewThatIsNoLineIsNotHandled)
{
    StartFreeAt({0, 0, 0});
    // The circle becomes the last preview, the place where the callback expects its rubber band.
    ASSERT_EQ(drag->Append(new host::Circle({0, 0, 0}, host::Vector3d::kZAxis, 10.0)), 1);
    for (const int accepted : {0, 1}) {
        SCOPED_TRACE(accepted);
        drag->Data().point = {500, 0, 0};
        // The callback is called directly so that its own return value is seen, with the accepted
        // argument as 0 and as 1.
        EXPECT_EQ(KDuctCore_RouteSegmentCallback(&drag->Data(), palette.m_routePartIds, &palette,
                                                 accepted),
                  -1);
    }
}

TEST_F(KDuctSegmentDragTest, APieceOnALockedLayerIsForgotten)
{
    const host::ObjectId start =
        builder->Piece(L"RT-0001", {0, 0, 0}, {1000, 0, 0}, 2, kRoundPiece);
    const host::ObjectId locked =
        builder->Piece(L"RT-0002", {1500, -500, 0}, {1500, 500, 0}, 2, kRoundPiece);
    LockLayer(L"LOCKED", locked);
    StartOnPiece(start, {1000, 0, 0});
    // A refused pick still returns 0. The refusal shows only in the state: the located ids are
    // emptied, there is no target, and terminate stays 0 so that the drag goes on.
    EXPECT_EQ(PickAt(locked, {1500, 0, 0}), 0);
    EXPECT_TRUE(drag->Data().locate.ids.empty());
    EXPECT_EQ(drag->Data().locateMode, 0);
    EXPECT_TRUE(State().locatedTarget.IsNull());
    EXPECT_EQ(drag->Data().terminate, 0);
}

TEST_F(KDuctSegmentDragTest, ALocatedPieceEndsTheDragAtTheSnapPointAndTheAcceptJoinsTheRoute)
{
    const host::ObjectId start =
        builder->Piece(L"RT-0001", {0, 0, 0}, {1000, 0, 0}, 2, kRoundPiece);
    const host::ObjectId target =
        builder->Piece(L"RT-0002", {2000, -500, 0}, {2000, 500, 0}, 2, kRoundPiece);
    StartOnPiece(start, {1000, 0, 0});
    palette.m_sideAlignMode = 1;
    // The pick lies 30 above the axis of the route. The target runs at 90 degrees, so the step is
    // gcd(45, 90) = 45, and the ray at 0 degrees meets the piece at 2000,0, which replaces the
    // picked point.
    EXPECT_EQ(PickAt(target, {2000, 30, 0}), 0);
    EXPECT_EQ(palette.m_sideAlignMode, 2);
    EXPECT_EQ(State().locatedTarget, target);
    EXPECT_EQ(drag->Data().terminate, 1);
    EXPECT_EQ(drag->Data().locateMode, 0);
    // The band along x meets the upright piece at its axis.
    EXPECT_NEAR(drag->Data().terminatePoint.x, 2000.0, 1e-6);
    EXPECT_NEAR(drag->Data().terminatePoint.y, 0.0, 1e-6);
    // The snap point reported as accepted joins the route and finishes it.
    drag->Data().locate.ids.clear();
    // Set by hand, so that the false below proves the accept finished the route. That accept
    // returns 1, while one that continues the route returns 0.
    State().routeStarted = true;
    EXPECT_EQ(AcceptAt(drag->Data().terminatePoint), 1);
    EXPECT_FALSE(State().routeStarted);
}

TEST_F(KDuctSegmentDragTest, APieceAtThirtyDegreesSnapsInStepsOfFifteen)
{
    // The target runs at 30 degrees through 1000,1000; the drag starts at 1000,0 with a snap
    // angle of 45. Rays from the start turned in steps of gcd(45, 30) = 15 meet the piece; the
    // one at 60 degrees lies nearest the pick, which steps of 45 (30, 75, ...) would miss.
    const double a = std::acos(-1.0) / 6.0;
    const auto along = [&](double t) {
        return host::Point3d(1000 + t * std::cos(a), 1000 + t * std::sin(a), 0);
    };
    const host::ObjectId start =
        builder->Piece(L"RT-0001", {0, 0, 0}, {1000, 0, 0}, 2, kRoundPiece);
    const host::ObjectId target =
        builder->Piece(L"RT-0002", along(200), along(2000), 2, kRoundPiece);
    StartOnPiece(start, {1000, 0, 0});
    ASSERT_DOUBLE_EQ(drag->m_snapAngle, 45.0);
    // The ray at 60 degrees meets the piece 1000 along it, 128.8 from this pick. The ray at 75
    // degrees meets it at about 366, and the one at 45 degrees only at about 2732, beyond the
    // piece's end at 2000.
    EXPECT_EQ(PickAt(target, along(1128.8)), 0);
    ASSERT_EQ(drag->Data().terminate, 1);
    const host::Point3d snap = drag->Data().terminatePoint;
    EXPECT_NEAR(snap.x, along(1000).x, 1e-6);
    EXPECT_NEAR(snap.y, along(1000).y, 1e-6);
    EXPECT_NEAR(std::atan2(snap.y, snap.x - 1000) * 180.0 / std::acos(-1.0), 60.0, 1e-6);
}

TEST_F(KDuctSegmentDragTest, EquipmentAndSymbolsSnapToTheirNearestFreeConnectionPoint)
{
    struct Case {
        const wchar_t* name;
        bool freePoint;  // a symbol whose only point is taken has none
        bool ends;
    };
    const Case cases[] = {
        {L"KK-0001", true, true},   // equipment
        {L"RBL-0001", true, true},  // an elbow symbol
        {L"RBL-0002", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.name));
        flex::ResetKDuctDragSetupState();
        palette.m_routePartIds.clear();
        const host::ObjectId start =
            builder->Piece(L"RT-0001", {0, 0, 0}, {1000, 0, 0}, 2, kRoundPiece);
        const host::ObjectId part =
            builder->PartAt(c.name, {3000, 0, 0}, {{2900, 0, 0}, {3000, 100, 0}}, 2, kRoundPiece);
        if (!c.freePoint) {
            // The two neighbours end exactly on the symbol's two connection points and share a
            // group with it. Both points are then taken, and the pick must leave the drag running
            // with no target.
            const host::ObjectId before =
                builder->Piece(L"RT-0003", {2000, 0, 0}, {2900, 0, 0}, 2, kRoundPiece);
            const host::ObjectId after =
                builder->Piece(L"RT-0004", {3000, 100, 0}, {3000, 900, 0}, 2, kRoundPiece);
            (void)builder->Group(L"RTGR00009", {before, part, after});
        }
        StartOnPiece(start, {1000, 0, 0});
        // The pick is about 51 from the point at 2900,0 and about 103 from the one at 3000,100, so
        // the first is the nearest.
        EXPECT_EQ(PickAt(part, {2950, 10, 0}), 0);
        EXPECT_EQ(drag->Data().locateMode, 0);
        EXPECT_EQ(drag->Data().terminate, c.ends ? 1 : 0);
        EXPECT_EQ(State().locatedTarget == part, c.ends);
        if (c.ends) {
            EXPECT_TRUE(Same(drag->Data().terminatePoint, host::Point3d(2900, 0, 0)));
        }
        drag->Data().terminate = 0;
    }
}

TEST_F(KDuctSegmentDragTest, TheCrossAngleOptionSnapsToTheCrossingAtOneHundredThirtyFive)
{
    struct Case {
        double targetDeg;  // the target's direction; the last piece runs along x to 1000,0
        bool atCrossing;
    };
    for (const Case c : {Case{45, true}, Case{60, false}}) {
        SCOPED_TRACE(c.targetDeg);
        const double a = c.targetDeg * std::acos(-1.0) / 180.0;
        const host::Point3d crossing(1500, 0, 0);
        const auto along = [&](double d) {
            return host::Point3d(crossing.x + d * std::cos(a), crossing.y + d * std::sin(a), 0);
        };
        palette.m_routePartIds.clear();
        const host::ObjectId last =
            builder->Piece(L"RT-0001", {0, 0, 0}, {1000, 0, 0}, 2, kRoundPiece);
        const host::ObjectId target =
            builder->Piece(L"RT-0002", along(200), along(1000), 2, kRoundPiece);
        StartOnPiece(last, {1000, 0, 0});
        palette.m_crossAngleOption = 1;
        // The crossing at 1500,0 lies on the extensions of both pieces, 500 beyond the last one
        // and 200 before the target. The pick is 400 away from it, so landing there comes from the
        // angle and not from nearness.
        EXPECT_EQ(PickAt(target, along(400)), 0);
        ASSERT_EQ(drag->Data().terminate, 1);
        // 180 - 45 = 135 counter-clockwise from the target's end to the last piece's: the
        // crossing; 120 is no snapping angle.
        EXPECT_EQ(Same(drag->Data().terminatePoint, crossing), c.atCrossing);
        drag->Data().terminate = 0;
    }
}

TEST_F(KDuctSegmentDragTest, ASectionDrawingRefusesASlopedPieceWithAnErrorBox)
{
    const host::ObjectId upright =
        builder->Piece(L"RT-0001", {0, 0, 0}, {0, 1000, 0}, 2, kRoundPiece);
    const host::ObjectId sloped =
        builder->Piece(L"RT-0002", {500, 1500, 0}, {1500, 2500, 0}, 2, kRoundPiece);
    // The section is linked before the drag starts; the assertion on sectionMode guards that
    // order, since the refusal is checked for section drawings.
    MakeLinkedSection();
    StartOnPiece(upright, {0, 1000, 0});
    ASSERT_TRUE(State().sectionMode);
    // Boxes from the setup are dropped, so the count of one below belongs to this pick alone.
    host::Transcript::Get().Clear();
    EXPECT_EQ(PickAt(sloped, {1000, 2000, 0}), 0);
    const auto& boxes = host::Transcript::Get().MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, LoadText(res::kJoinSlopedRoute));
    EXPECT_EQ(boxes[0].icon, host::MessageBoxIcon::Error);
    EXPECT_TRUE(drag->Data().locate.ids.empty());
    EXPECT_EQ(drag->Data().locateMode, 0);
    EXPECT_TRUE(State().locatedTarget.IsNull());
    EXPECT_EQ(drag->Data().terminate, 0);
}

TEST_F(KDuctSegmentDragTest, APointerMoveTakesThePaletteValuesAndTheToggleChoosesTheBand)
{
    StartFreeAt({0, 0, 0});
    palette.m_strFL = L"2600.4";
    palette.m_strSizeD = L"200";
    palette.m_strRadius = L"300";
    palette.m_lineToggle = true;
    EXPECT_EQ(MoveTo({700, 0, 0}), 0);
    EXPECT_DOUBLE_EQ(State().currentHeight, 2600);
    EXPECT_DOUBLE_EQ(State().currentDiameter, 200);
    EXPECT_EQ(State().shapeKind, 0);
    EXPECT_DOUBLE_EQ(State().stubLength, 200);
    // The last preview is the band and the one before it the piece. Exactly one of them is
    // visible: the toggle on shows the piece, off shows the band. Starting from -1 reveals a flag
    // that was never written.
    int bandShown = -1;
    int pieceShown = -1;
    (void)drag->At(drag->Length() - 1, &bandShown);
    (void)drag->At(drag->Length() - 2, &pieceShown);
    EXPECT_EQ(bandShown, 0);
    EXPECT_EQ(pieceShown, 1);
    palette.m_lineToggle = false;
    EXPECT_EQ(MoveTo({800, 0, 0}), 0);
    (void)drag->At(drag->Length() - 1, &bandShown);
    (void)drag->At(drag->Length() - 2, &pieceShown);
    EXPECT_EQ(bandShown, 1);
    EXPECT_EQ(pieceShown, 0);
    EXPECT_TRUE(Same(RubberBand()->End(), host::Point3d(800, 0, 0)));
}

TEST_F(KDuctSegmentDragTest, APlanMoveAsksForTheFittingPreviewByTheLastPiece)
{
    struct Case {
        const char* what;
        const wchar_t* shape;
        host::Point3d symbolAt;  // the first preview's position
        int kind;
    };
    const Case cases[] = {
        {"height changed, the symbol on the piece's end", L"MARU", {1000, 0, 0}, 4},
        {"height changed, the symbol elsewhere", L"MARU", {600, 0, 0}, 5},
        {"KAKU piece, on its end", L"KAKU", {1000, 0, 0}, 9},
        {"KAKU piece, elsewhere", L"KAKU", {600, 0, 0}, 10},
    };
    // Block names must differ between cases, because the symbol blocks of earlier cases stay in
    // the drawing.
    int symbol = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case is the first route of a fresh drag state: no last palette values yet.
        flex::ResetKDuctDragSetupState();
        palette.m_routePartIds.clear();
        const host::ObjectId piece = builder->Piece(L"RT-0001", {0, 0, 0}, {1000, 0, 0}, 2,
                                                    {{L"S016", c.shape},
                                                     {L"S120", L"150"},
                                                     {L"S121", L"300"},
                                                     {L"S122", L"200"},
                                                     {L"S401", L"2500"}});
        StartOnPiece(piece, {1000, 0, 0});
        // Typed after the start, so it differs from the piece's 2500 and counts as a height
        // change. For the KAKU rows the shape differs too and wins over the height, giving 9 and
        // 10 instead of 4 and 5.
        palette.m_strFL = L"2800";
        InsertFirstSymbol(L"RBL-" + std::to_wstring(++symbol), c.symbolAt);
        State().lastPartPreviewKind = -1;
        EXPECT_EQ(MoveTo({1000, 800, 0}), 0);
        EXPECT_EQ(State().lastPartPreviewKind, c.kind);
        EXPECT_EQ(State().refreshCount, 0);
        EXPECT_EQ(State().shapeKind, 0);
    }
}

TEST_F(KDuctSegmentDragTest, AHeightMovedFromASlopedStartBecomesALevelChangeRequest)
{
    struct Case {
        const char* what;
        int direction;
        const wchar_t* height;
        int riser;
        int request;
        int countdown;
        int riserMode;
    };
    // The codes run opposite ways: a start with direction 1 falls and leads to request 2 (down),
    // direction 2 rises and leads to request 1 (up). A request arises only if the new height lies
    // on the side the start already slopes to; 2700 after a falling start from 2500 gives none.
    const Case cases[] = {
        {"falling start, lower height", 1, L"2300", 0, 2, 2, 0},
        {"rising start, higher height", 2, L"2700", 2, 1, 2, 2},
        {"falling start, higher height: no request", 1, L"2700", 1, 0, 0, 0},
    };
    int symbol = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        flex::ResetKDuctDragSetupState();
        palette.m_routePartIds.clear();
        palette.m_levelChangeRequest = 0;
        const host::ObjectId piece =
            builder->Piece(L"RT-0001", {0, 0, 0}, {1000, 0, 0}, 2, kRoundPiece);
        StartOnPiece(piece, {1000, 0, 0});
        InsertFirstSymbol(L"RBL-" + std::to_wstring(++symbol), {1000, 0, 0});
        State().levelChangeDirection = c.direction;
        // Raised before each move so that clearing it is visible; only riser selection 1 leaves it
        // standing.
        State().riserFlag = 1;
        palette.m_levelChangeBaseValue = 2500;
        palette.m_strFL = c.height;
        palette.m_equipmentRiser.selection = c.riser;
        EXPECT_EQ(MoveTo({1000, 800, 0}), 0);
        EXPECT_EQ(palette.m_levelChangeRequest, c.request);
        EXPECT_EQ(State().levelChangeCountdown, c.countdown);
        EXPECT_EQ(State().riserMode, c.riserMode);
        // "有" keeps the riser flag (the route's only part is no equipment); others clear it.
        EXPECT_EQ(State().riserFlag, c.riser == 1 ? 1 : 0);
    }
}

TEST_F(KDuctSegmentDragTest, TheEndPointCallbackSetsTheLastPieceToTheFittedPointOnce)
{
    const host::ObjectId piece =
        builder->Piece(L"RT-0001", {0, 0, 0}, {1000, 0, 0}, 2, kRoundPiece);
    StartFreeAt({1000, 0, 0});
    // A free start brings no parts, so the piece is entered by hand as the last part whose end the
    // callback moves.
    palette.m_routePartIds = {piece};
    flex::ReplaceKDuctRouteCallbacks(&KDuctCore_RouteEndPointCallback);
    State().endPointTarget = {1000, 500, 0};
    // A move only passes on to the segment callback.
    EXPECT_EQ(MoveTo({1200, 0, 0}), 0);
    EXPECT_FALSE(SegmentCallbackRuns());
    // The accepted point only triggers the change; the end written to the piece is endPointTarget,
    // 1000,500. Afterwards the segment callback is back in place, so the fitting happens once.
    EXPECT_EQ(AcceptAt({1000, 0.2, 0}), 0);
    EXPECT_TRUE(SegmentCallbackRuns());
    host::Point3d first;
    host::Point3d second;
    ASSERT_EQ(RuleComn_rootPoint(piece, first, second, false), 0);
    EXPECT_TRUE(Same(first, host::Point3d(0, 0, 0)));
    EXPECT_TRUE(Same(second, host::Point3d(1000, 500, 0)));
}

TEST_F(KDuctSegmentDragTest, TheCenterHeightIsWrittenAndSelectedInTheFlList)
{
    palette.m_flList = {{L"2500", L"2800"}, 0};
    KDuctCore_SetCenterHeight(palette, 2800);
    EXPECT_EQ(palette.m_strFL, L"2800");
    EXPECT_EQ(palette.m_flList.selection, 1);
    // A height missing from the list is added with its sign and selected. The text is checked and
    // not the index, so the test does not depend on where the entry was inserted.
    KDuctCore_SetCenterHeight(palette, -150);
    EXPECT_EQ(palette.m_strFL, L"-150");
    EXPECT_EQ(palette.m_flList.items.size(), 3u);
    EXPECT_EQ(palette.m_flList.SelectedText(), L"-150");
}

}  // namespace
}  // namespace tarvo::testing
