// Snapping a dragged part to circles, arcs, lines, corners, route pieces and construction lines.
#include "tarvo/equipment/palette/kiki_snapping.h"

#include "kxcomn/data/layer_names.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo/equipment/palette/tests/part_blocks_fixture.h"

#include "host/db/entities/arc.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"

#include "hostutil/drag/drag.h"

#include <numbers>

namespace tarvo::testing {
namespace {

using namespace tarvo::equipment;

constexpr double kRadPerDeg = std::numbers::pi / 180.0;

class KikiSnappingTest : public PartBlocksTest {
protected:
    // Puts an entity into model space and returns its id. A failed append is recorded as a test
    // failure and gives a null id, so the test goes on instead of reading an empty result.
    host::ObjectId Add(std::unique_ptr<host::Entity> entity)
    {
        auto model = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        auto id = model->AppendEntity(std::move(entity));
        EXPECT_TRUE(id);
        return id ? *id : host::ObjectId();
    }
    host::ObjectId Circle(double radius)
    {
        return Add(std::make_unique<host::Circle>(host::Point3d{0, 0, 0},
                                                  host::Vector3d{0, 0, 1}, radius));
    }
    host::ObjectId Arc(double startDeg, double endDeg)
    {
        // The host keeps arc angles in radians, so the degrees of the tests are converted here.
        return Add(std::make_unique<host::Arc>(host::Point3d{0, 0, 0}, host::Vector3d{0, 0, 1},
                                               100.0, startDeg * kRadPerDeg, endDeg * kRadPerDeg));
    }
    host::ObjectId Line(host::Point3d a, host::Point3d b, const std::wstring& layer = L"0")
    {
        // The layer must exist before the line is put on it; the result of SetLayer is not looked
        // at, so a missing layer would go unnoticed.
        EnsureLayer(layer);
        auto line = std::make_unique<host::Line>(a, b);
        (void)line->SetLayer(layer);
        return Add(std::move(line));
    }

    CKikiDlg palette;
};

TEST_F(KikiSnappingTest, TheCursorIsOnInsideOrOutsideACircle)
{
    const host::ObjectId circle = Circle(100);
    struct Case {
        double x;
        int side;
    };
    // The result is 0 on the curve, 1 inside and 2 outside. A miss of 0.05 still counts as on it,
    // a miss of 0.2 does not.
    const Case cases[] = {{100.05, 0}, {99.95, 0}, {100.2, 2}, {99.8, 1}, {-150, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        double x = 0, y = 0, angle = -1, radius = 0;
        EXPECT_EQ(SnapToCircle(circle, c.x, 0, x, y, angle, radius), c.side);
        EXPECT_NEAR(x, c.x > 0 ? 100 : -100, 1e-9) << "the meeting point on the cursor's side";
        EXPECT_NEAR(y, 0, 1e-9);
        // At x = -150 the meeting point is the far left of the circle, (-100,0), at 180 degrees.
        EXPECT_DOUBLE_EQ(angle, c.x > 0 ? 0 : 180);
        EXPECT_DOUBLE_EQ(radius, 100);
    }
    double x = 7, y = 7, angle = 0, radius = 0;
    // The 7s are marker values that must survive, since a caller may still hold its last good
    // point there when -1 comes back.
    EXPECT_EQ(SnapToCircle(Line({0, 0, 0}, {1, 0, 0}), 5, 5, x, y, angle, radius), -1);
    EXPECT_EQ(x, 7) << "a line is no curve: nothing is written";
}

TEST_F(KikiSnappingTest, ItemsShareTheSweepOfACircleOrArc)
{
    const host::ObjectId circle = Circle(100);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        host::Point3d point;
        double angle = 0;
        EXPECT_EQ(PointOnArc(circle, 4, i, 0, 0, 30, point, angle), 0);
        // Four items share 360 degrees in steps of 90, starting from the given 30: 30, 120, 210
        // and 300.
        EXPECT_DOUBLE_EQ(angle, 30 + 90 * i);
        EXPECT_NEAR(point.x, 100 * std::cos(angle * kRadPerDeg), 1e-6);
        EXPECT_NEAR(point.y, 100 * std::sin(angle * kRadPerDeg), 1e-6);
    }
    const host::ObjectId arc = Arc(350, 10);
    // The arc runs through 0 degrees, so the sweep is 10 + 360 - 350 = 20 and not -340. Equal
    // angles would come out as 0 and are taken as a full turn.
    EXPECT_DOUBLE_EQ(CurveSweepDeg(arc), 20);
    EXPECT_DOUBLE_EQ(CurveSweepDeg(Arc(10, 10)), 360) << "equal angles: a full turn";
    EXPECT_DOUBLE_EQ(CurveSweepDeg(circle), 360);
    host::Point3d point;
    double angle = 0;
    EXPECT_EQ(PointOnArc(arc, 2, 1, 0, 0, 350, point, angle), 0);
    // Two items on a sweep of 20 are 10 apart, so the second stands at 350 + 10. The angle is not
    // brought back to 0, and callers must accept values of 360 and more.
    EXPECT_DOUBLE_EQ(angle, 360);
    EXPECT_NEAR(point.x, 100, 1e-6);
    EXPECT_EQ(PointOnArc(arc, 2, 1, 5, 0, 350, point, angle), 0) << "an offset keeps step 0";
    // With an offset the item's index no longer counts: 350 + 5 = 355, not 365.
    EXPECT_DOUBLE_EQ(angle, 355);
    EXPECT_EQ(PointOnArc(Line({0, 0, 0}, {1, 0, 0}), 2, 1, 0, 0, 0, point, angle), -1);
}

TEST_F(KikiSnappingTest, ALineGivesTheFootItsDirectionAndTheCursorsSide)
{
    const host::ObjectId line = Line({0, 0, 0}, {100, 100, 0});
    double x = 0, y = 0, direction = 0;
    // Sides are seen along the line from start to end: 2 is left, 1 is right. The cursor (0,100)
    // lies left of the diagonal and its foot is halfway, at (50,50).
    EXPECT_EQ(SnapToLine(line, 0, 100, x, y, direction), 2);
    EXPECT_NEAR(x, 50, 1e-9);
    EXPECT_NEAR(y, 50, 1e-9);
    EXPECT_DOUBLE_EQ(direction, 45);
    EXPECT_EQ(SnapToLine(line, 300, 0, x, y, direction), 1) << "beyond the end: extended";
    // The foot of (300,0) is (150,150), past the end at (100,100): the line is treated as endless.
    EXPECT_NEAR(x, 150, 1e-9);
    EXPECT_EQ(SnapToLine(Circle(5), 0, 0, x, y, direction), -1);
}

TEST_F(KikiSnappingTest, TwoLinesMeetInACornerWithATurnSign)
{
    const host::ObjectId first = Line({0, 0, 0}, {100, 0, 0});
    const host::ObjectId second = Line({50, -50, 0}, {50, 50, 0});
    LineCorner corner;
    // The cursor (20,20) is above the first line, hence side 2, and left of the upward second
    // line, hence turn -1. At (80,-20) both are reversed.
    ASSERT_EQ(CornerOfTwoLines(first, second, 20, 20, corner), 0);
    EXPECT_NEAR(corner.x, 50, 1e-9);
    EXPECT_NEAR(corner.y, 0, 1e-9);
    EXPECT_DOUBLE_EQ(corner.firstDeg, 0);
    EXPECT_DOUBLE_EQ(corner.secondDeg, 90);
    EXPECT_EQ(corner.side, 2);
    EXPECT_EQ(corner.turn, -1);
    ASSERT_EQ(CornerOfTwoLines(first, second, 80, -20, corner), 0);
    EXPECT_EQ(corner.side, 1);
    EXPECT_EQ(corner.turn, 1);
    // The same line drawn downwards has the direction 270 instead of 90. The cursor is now on its
    // right, yet the sign must stay -1, so the corner does not depend on how the second line was
    // drawn.
    const host::ObjectId down = Line({50, 50, 0}, {50, -50, 0});
    ASSERT_EQ(CornerOfTwoLines(first, down, 20, 20, corner), 0);
    EXPECT_EQ(corner.turn, -1) << "a turn of 270: right of the second line gives -1";
    // If either entity is not a line there is no corner and the result is -1.
    EXPECT_EQ(CornerOfTwoLines(first, Circle(5), 0, 0, corner), -1);
}

TEST_F(KikiSnappingTest, ARoutePieceGivesTheFootBesideItAndAnEndBeyondIt)
{
    const host::ObjectId piece = builder->Piece(L"RT-1", {0, 0, 0}, {1000, 0, 0}, 1);
    struct Case {
        double x, y;
        bool keepOnPiece;
        int result;
        double footX;
    };
    // Beside the piece the foot and the side are returned, 2 left and 1 right. Past an end,
    // keepOnPiece holds the point at that end and gives 0: 1200 becomes 1000 and -300 becomes 0.
    // Without it the piece is extended and 1200 stays.
    const Case cases[] = {
        {500, 50, true, 2, 500},    {500, -50, true, 1, 500},  {1200, 30, true, 0, 1000},
        {-300, 30, true, 0, 0},     {1200, 30, false, 2, 1200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        RoutePieceSnapOptions options;
        options.keepOnPiece = c.keepOnPiece;
        // None of the expected values is -1, so an output that was not written shows up as a
        // failure.
        double x = -1, y = -1, direction = -1;
        EXPECT_EQ(SnapToRoutePiece(palette, piece, c.x, c.y, x, y, direction, options), c.result);
        EXPECT_NEAR(x, c.footX, 1e-9);
        EXPECT_NEAR(y, 0, 1e-9);
        EXPECT_DOUBLE_EQ(direction, 0);
    }
    // A grip 100 along the piece moves its ends back by 100.
    const double offsetX = 100, offsetY = 0;
    RoutePieceSnapOptions options;
    options.keepOnPiece = true;
    // The options hold addresses, not copies, so the two offsets must live until the call returns.
    // A null pointer means no offset.
    options.offsetX = &offsetX;
    options.offsetY = &offsetY;
    double x = 0, y = 0, direction = 0;
    // 950 is within the piece itself, but the shifted piece ends at 1000 - 100 = 900, so the
    // cursor counts as past the end.
    EXPECT_EQ(SnapToRoutePiece(palette, piece, 950, 30, x, y, direction, options), 0);
    EXPECT_NEAR(x, 900, 1e-9);
    // A placed part is no route piece and gives -1.
    EXPECT_EQ(SnapToRoutePiece(palette, builder->PartAt(L"KK-1", {}, {}, 0), 0, 0, x, y,
                               direction),
              -1);
}

// What the drag's move handler snaps to, read by the test once the drag ends.
struct SnapInDrag {
    const CKikiDlg* palette = nullptr;
    host::ObjectId piece;
    int lockKind = 0;
    // -9 means that the move handler never ran and -8, set in the handler, that it found no drag
    // running, so a failing case tells the two apart.
    int result = -9;
    double x = 0, y = 0;
};
// The move handler is a plain function without captures, so the test and the handler exchange
// their data through this one static object.
SnapInDrag& SnapInDragState()
{
    static SnapInDrag state;
    return state;
}
// The drag clears its lock when it starts, so the move handler sets the case's lock before it
// snaps the cursor as sampled (before the drag's own locks move it).
void SnapOnMove(dragdata* data)
{
    SnapInDrag& state = SnapInDragState();
    CDrag* running = CDrag::Running();
    if (running == nullptr) {
        state.result = -8;
        return;
    }
    // This has to come before the snap call, which is meant to see the case's lock on the running
    // drag.
    running->m_lockKind = state.lockKind;
    double direction = 0;
    RoutePieceSnapOptions options;
    options.keepOnPiece = true;
    state.result = SnapToRoutePiece(*state.palette, state.piece, data->samplePoint.x,
                                    data->samplePoint.y, state.x,
                                    state.y, direction, options);
}

TEST_F(KikiSnappingTest, AVariablePartInALockedDragStaysOnTheCursorBesideAPiece)
{
    SnapInDrag& state = SnapInDragState();
    state.palette = &palette;
    state.piece = builder->Piece(L"RT-1", {0, 0, 0}, {1000, 0, 0}, 1);
    struct Case {
        const char* name;
        int variableMode;
        bool followUp;
        int lockKind;
        double footY;
    };
    // The point stays on the cursor, y = 50, when three things meet: a variable part, no follow-up
    // and a lock of kind 2 or 3. Each of the last three cases breaks one of them and gets the
    // foot, y = 0.
    const Case cases[] = {
        {"a variable part in a drag locked to a line stays on the cursor", 1, false, 3, 50},
        {"a variable part in a drag locked to a base point stays on the cursor", 1, false, 2, 50},
        {"a variable part with its follow-up takes the foot", 1, true, 3, 0},
        {"a plain part takes the foot", 0, false, 3, 0},
        {"a drag locked to an angle takes the foot", 1, false, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KikiPlacement().variablePartMode = c.variableMode;
        KikiPlacement().variablePartFollowUp = c.followUp;
        // The state outlives the case, so the result is set back; otherwise the 2 of the case
        // before would hide a handler that did not run.
        state.result = -9;
        host::InputQueue::Get().Clear();
        host::InputQueue::Get().Push(host::CursorMove{{500, 50, 0}});
        // Dynamic takes its input from the queue, so everything is queued before it starts. The
        // move triggers the handler once and the escape ends the drag; without it the drag would
        // wait for more input.
        host::InputQueue::Get().Push(host::EscapeKey{});
        state.lockKind = c.lockKind;
        CDrag drag;
        drag.Append(new host::Line(host::Point3d(0, 0, 0), host::Point3d(10, 0, 0)));
        (void)drag.Dynamic(L"P", nullptr, nullptr, &SnapOnMove, nullptr, nullptr, nullptr);
        EXPECT_EQ(state.result, 2) << "the cursor's side either way";
        EXPECT_NEAR(state.x, 500, 1e-9);
        EXPECT_NEAR(state.y, c.footY, 1e-9);
    }
    // Outside a drag the foot is taken whatever the placement's mode.
    double x = 0, y = 0, direction = 0;
    // No drag is running any more, while the last case has left the variable part mode switched
    // on; the snap must still give the foot.
    RoutePieceSnapOptions options;
    options.keepOnPiece = true;
    EXPECT_EQ(SnapToRoutePiece(palette, state.piece, 500, 50, x, y, direction, options), 2);
    EXPECT_NEAR(y, 0, 1e-9);
    // The placement is shared with other tests, so the modes set here are cleared.
    ResetKikiPlacement();
}

TEST_F(KikiSnappingTest, OnAVerticalPieceTheRecordsAngleTurnsTheGripOffset)
{
    // A piece up the Y axis with a grip 100 across it: the record's angle 90 moves the piece's
    // ends up by 100, 270 down by 100.
    const host::ObjectId piece = builder->Piece(L"RT-2", {0, 0, 0}, {0, 1000, 0}, 1);
    const double offsetX = 0, offsetY = 100;
    struct Case {
        double recordDeg;
        int result;
        double footY;
    };
    // The piece runs from 0 to 1000. At 90 it is shifted to 100..1100 and the cursor's 1050 lies
    // beside it, so the foot is 1050 and the side left, 2. At 270 it is shifted to -100..900, the
    // cursor is past the end and the point stops at 900 with result 0.
    const Case cases[] = {{90, 2, 1050}, {270, 0, 900}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recordDeg);
        RoutePieceSnapOptions options;
        options.keepOnPiece = true;
        options.offsetX = &offsetX;
        options.offsetY = &offsetY;
        options.recordAngleDeg = &c.recordDeg;
        double x = -1, y = -1, direction = 0;
        EXPECT_EQ(SnapToRoutePiece(palette, piece, -30, 1050, x, y, direction, options), c.result);
        EXPECT_NEAR(x, 0, 1e-9);
        EXPECT_NEAR(y, c.footY, 1e-9);
        EXPECT_DOUBLE_EQ(direction, 90);
    }
}

TEST_F(KikiSnappingTest, ConstructionLinesAreFoundAlsoInsideAnExternalReferencesBlock)
{
    // A layer bound from an external reference, named as a drawing file brings it.
    const std::wstring xrefLayer = L"xref|" + KXGUIDELINE_LAYER;
    {
        auto table = host::OpenForWrite<host::SymbolTable>(Db().LayerTableId());
        ASSERT_TRUE(table->Add(std::make_unique<host::LayerRecord>(xrefLayer), {},
                               host::NameSource::File));
    }
    // One of the two lines is on the construction layer and the other on layer 0, so the test
    // shows that the layer chooses the line and not its being in the block.
    const host::ObjectId block =
        MakeBlock(L"作図", List(On<host::Line>(xrefLayer.c_str(), host::Point3d{-50, 0, 0},
                                               host::Point3d{50, 0, 0}),
                                On<host::Line>(L"0", host::Point3d{0, -50, 0},
                                               host::Point3d{0, 50, 0})));
    // The quarter turn sends (-50,0) to (0,-50) and the insertion adds (100,100), giving (100,50).
    // The collected ends must be in drawing coordinates like this, or they could not be crossed
    // with lines of the drawing.
    const host::ObjectId reference = Insert(block, {100, 100, 0}, L"0", std::numbers::pi / 2);
    std::vector<host::Point3d> starts, ends;
    ASSERT_EQ(CollectBlockConstructionLines(*host::OpenForRead<host::BlockReference>(reference),
                                            starts, ends),
              0);
    ASSERT_EQ(starts.size(), 1u) << "only the line on the construction layer";
    EXPECT_NEAR(starts[0].x, 100, 1e-9);
    EXPECT_NEAR(starts[0].y, 50, 1e-9);
    EXPECT_NEAR(ends[0].y, 150, 1e-9);

    // A construction line of the drawing across the block's line: one crossing under the outline.
    (void)Line({60, 120, 0}, {140, 120, 0}, KXGUIDELINE_LAYER);
    // The outline covers 80..130 by 90..140. The upright line x = 100 from the block and the
    // drawing's line y = 120 cross at (100,120), inside it.
    palette.m_work.outlineCorners = {host::Point3d{80, 90, 0}, host::Point3d{130, 90, 0},
                                     host::Point3d{80, 140, 0}, host::Point3d{130, 140, 0}};
    std::vector<host::Point3d> points;
    int result = -1;
    EXPECT_EQ(SnapToConstructionLines(palette, result, points), 1);
    EXPECT_EQ(result, 1);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_NEAR(points[0].x, 100, 1e-9);
    EXPECT_NEAR(points[0].y, 120, 1e-9);

    palette.m_work.outlineCorners = {host::Point3d{500, 500, 0}, host::Point3d{510, 500, 0},
                                     host::Point3d{500, 510, 0}, host::Point3d{510, 510, 0}};
    // The old entry is there to show that a return of 0 leaves the list as it was, so a caller
    // must go by the return value and not by the list being empty.
    points = {{1, 2, 3}};
    EXPECT_EQ(SnapToConstructionLines(palette, result, points), 0);
    EXPECT_EQ(points.size(), 1u) << "nothing under the outline leaves the list";
}

}  // namespace
}  // namespace tarvo::testing
