// The flexible-duct preview piece updaters over a real drag: the fitting preview the drag's pick
// reaches re-forms its pieces towards the cursor, names their size tables and shows or hides
// them; the preview keeps its length.
#include "duct_route_builder.h"
#include "symbol_block_fixture.h"
#include "tarvo/flexduct/route/kduct_drag_preview.h"
#include "tarvo/flexduct/kduct/kduct_drag_setup_state.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/flexduct/kduct/kduct_view.h"
#include "tarvo/flexduct/flex_drag_forms.h"
#include "tarvo/flexduct/preview/flex_piece_updaters.h"
#include "tarvo/flexduct/preview/flex_route_preview.h"
#include "tarvo/flexduct/symbols/flex_length_probes.h"
#include "tarvo/flexduct/kduct/kduct_calculator_entries.h"
#include "tarvo/flexduct/kduct/kduct_params.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"

#include "host/base/file_cache.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/geom/angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;

// Exercises the preview updaters on a real drag. Draw lays out the pieces of one preview kind, the
// band line is set from the start to a cursor, and an updater then re-forms those pieces in place.
// The outcome is read from the drag: each piece's text with its table name, its show flag, its
// position and its connection points. Sizes, scale and drag options come from engine states shared
// by the whole process, so a test sets them before the call and the fixture resets them around it.
bool EndsWith(const std::wstring& text, const std::wstring& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Holds what an updater call needs: palette, drag, band line and a drawn route piece. Sample goes
// through the function that picks an updater from the start entity; Update calls one updater
// directly.
class FlexPieceUpdaterTest : public SymbolBlockTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SymbolBlockTest::SetUp());
        UseSettingsText("");
        duct::flex::ResetKDuctEngineState();
        duct::flex::ResetKDuctDragSetupState();
        auto& engine = duct::flex::KDuctEngine();
        engine.symbolLength = 200.0;
        engine.symbolScale = 1.0;
        engine.bendRadius = 200;
        // Equal sizes to begin with; a test that wants a size change alters current and leaves
        // shown.
        engine.current = {300, 300, 200};
        engine.shown = {300, 300, 200};
        palette_.m_strSizeD = L"200";
        palette_.m_strFL = L"2500";
        // The updaters receive the data record alone and reach the pieces through this pointer.
        drag_.Data().drag = &drag_;
        tarvo_test::DuctRouteBuilder builder(Db());
        // Runs 0 to 3000 along x at level 2500, the same level as the palette's text above.
        piece_ = builder.DuctPiece(L"RT-F01", {0, 0, 0}, {3000, 0, 0}, 300, 300, 2500);
    }
    void TearDown() override
    {
        drag_.RemoveAll(1);
        duct::flex::ResetKDuctEngineState();
        duct::flex::ResetKDuctDragSetupState();
        SymbolBlockTest::TearDown();
    }

    // Takes the points by value because the drawing call wants a pointer it may write through.
    // Drawing again replaces the former preview: tests that draw in a loop find the same piece
    // count each time.
    void Draw(int kind, std::vector<Point3d> points)
    {
        ASSERT_EQ(KDuctCore_DrawRoutePreview(kind, &drag_.Data(), points.data(),
                                             static_cast<int>(points.size()), palette_),
                  0);
    }
    // One drag sample out of s towards the cursor through the drag's pick; its result.
    int Sample(const Point3d& s, const Point3d& cursor, host::ObjectId start)
    {
        (void)band_.SetStart(s);
        (void)band_.SetEnd(cursor);
        // The cursor is handed over twice, as the end of the band and as the record's point, and
        // the two must agree.
        drag_.Data().point = cursor;
        return KDuctCore_ChooseFittingPreview(&drag_.Data(), palette_, &band_, {start});
    }
    // One updater call out of s towards the cursor, the drag record's point at the cursor.
    using Updater = int (*)(dragdata*, CKDuctView&, host::Line*, host::ObjectId);
    // Asserts a result of 0, so it does not suit calls that are expected to refuse; those go
    // through Sample, which returns the result.
    void Update(Updater member, const Point3d& s, const Point3d& cursor, host::ObjectId start)
    {
        (void)band_.SetStart(s);
        (void)band_.SetEnd(cursor);
        drag_.Data().point = cursor;
        ASSERT_EQ(member(&drag_.Data(), palette_, &band_, start), 0);
    }
    // A cursor at angleDeg from s, 1000 away.
    static Point3d Towards(const Point3d& s, double angleDeg)
    {
        // Angles run counter-clockwise from +x: 90 degrees from (1500,0) is (1500,1000).
        return host::PolarPoint(s, host::DegToRad(angleDeg), 1000.0);
    }
    std::wstring Text(int index) const
    {
        std::wstring text;
        (void)drag_.At(index, nullptr, &text);
        return text;
    }
    // How many entities of piece 0's block carry the colour.
    int PieceEntitiesColoured(int colour) const
    {
        const host::Entity* piece = drag_.At(0);
        if (piece == nullptr)
            return 0;
        // A piece is a reference to a block, and the colour to be counted sits on the entities
        // inside that block.
        auto record = host::OpenForRead<host::BlockRecord>(piece->ReferencedBlockId());
        if (!record)
            return 0;
        int count = 0;
        for (const host::ObjectId id : record->EntityIds())
            if (auto entity = host::OpenForRead<host::Entity>(id); entity && entity->ColorIndex() == colour)
                ++count;
        return count;
    }
    bool Enabled(int index) const
    {
        // Starts at 0, so an index the drag does not fill in reads as hidden.
        int flag = 0;
        (void)drag_.At(index, &flag);
        return flag != 0;
    }

    CKDuctView palette_;
    CDrag drag_;
    host::Line band_;
    host::ObjectId piece_;
    // The middle of the piece, where a tee branches; elbow tests start from its end at 3000
    // instead.
    const Point3d s_{1500, 0, 0};
};

// The branch angle against the piece picks the table: square branches at 90 and 270 name one,
// slanted ones at 45 and 135 the other. The text is a prefix and a path, so its two ends are
// checked separately.
TEST_F(FlexPieceUpdaterTest, ARouteTeeIsNamedByTheAngleOfItsBranch)
{
    // The order is start, one end of the piece, cursor, other end of the piece.
    Draw(1, {s_, {0, 0, 0}, Towards(s_, 90), {3000, 0, 0}});
    ASSERT_EQ(drag_.Length(), 1);
    const struct {
        double angleDeg;
        const wchar_t* table;
    } rows[] = {{45, L"Ｙ字管.csv"}, {90, L"Ｔ字管.csv"}, {135, L"Ｙ字管.csv"}, {270, L"Ｔ字管.csv"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.angleDeg);
        EXPECT_EQ(Sample(s_, Towards(s_, row.angleDeg), piece_), 0);
        EXPECT_TRUE(EndsWith(Text(0), row.table)) << std::string(Text(0).begin(), Text(0).end());
        EXPECT_EQ(Text(0).rfind(L"TXX ", 0), 0u);
    }
}

// Piece 0 is the elbow and piece 1 the joint, and at most one of them shows. A turn shows the
// elbow; a straight run shows neither unless the material number changes from 0 to 1, which shows
// the joint.
TEST_F(FlexPieceUpdaterTest, ARouteElbowFollowsTheCursorAndHidesOnAStraightRun)
{
    const Point3d end{3000, 0, 0};
    Draw(0, {end, {0, 0, 0}, Towards(end, 90)});
    ASSERT_EQ(drag_.Length(), 2);
    auto& state = duct::flex::KDuctDragSetupState().drag;
    const struct {
        const char* why;
        double angleDeg;
        int material;
        bool elbow;
        bool joint;
        const wchar_t* table;
    } rows[] = {
        {"turn at 135", 45, 0, true, false, L"エルボ４５゜.csv"},
        {"turn at 90", 90, 0, true, false, L"エルボ９０゜.csv"},
        {"straight on", 0, 0, false, false, nullptr},
        {"straight back", 180, 0, false, false, nullptr},
        {"straight on, new material", 0, 1, false, true, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        // Set for each row, so no row depends on what an earlier sample left in the state.
        state.previousMaterialNumber = 0;
        state.currentMaterialNumber = row.material;
        EXPECT_EQ(Sample(end, Towards(end, row.angleDeg), piece_), 0);
        EXPECT_EQ(Enabled(0), row.elbow);
        EXPECT_EQ(Enabled(1), row.joint);
        // Rows with a hidden elbow name no table, as its text is of no interest then.
        if (row.table != nullptr)
            EXPECT_TRUE(EndsWith(Text(0), row.table));
    }
}

// The elbow's first leg lies on the x axis. A cursor on that line leaves no turn to show, whether
// it is beyond the corner at 4000 or back at 2000; off the line, at 90 or 45 degrees, the elbow
// shows.
TEST_F(FlexPieceUpdaterTest, AnElbowReshapedOnItsFirstLegsLineIsHiddenEitherSide)
{
    tarvo_test::DuctRouteBuilder builder(Db());
    const Point3d corner{3000, 0, 0};
    const host::ObjectId elbow = builder.Fitting(L"RBL-F01", corner, {{2800, 0, 0}, {3000, 200, 0}},
                                                 {}, 300, 300, 2500);
    Draw(0, {corner, {0, 0, 0}, Towards(corner, 90)});
    const struct {
        Point3d cursor;
        bool shown;
    } rows[] = {{{4000, 0, 0}, false}, {{2000, 0, 0}, false}, {{3000, 1000, 0}, true},
                {{4000, 1000, 0}, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.cursor.x + row.cursor.y);
        (void)band_.SetStart(corner);
        (void)band_.SetEnd(row.cursor);
        drag_.Data().point = row.cursor;
        EXPECT_EQ(KDuctCore_DragElbowReshape(&drag_.Data(), palette_, &band_, elbow), 0);
        EXPECT_EQ(Enabled(0), row.shown);
    }
}

// A refused start must return -1 before anything is touched, the recolouring included. The closing
// call with the plain piece proves that colour 3 would have appeared.
TEST_F(FlexPieceUpdaterTest, ACrossOrAnUnknownStartLeavesThePreviewAndItsColoursAlone)
{
    tarvo_test::DuctRouteBuilder builder(Db());
    // Four connection points, 200 out from s_ on each side, so no arm is left for a branch.
    const host::ObjectId cross = builder.Fitting(
        L"RBC-F01", s_, {{1300, 0, 0}, {1700, 0, 0}, {1500, 200, 0}, {1500, -200, 0}}, {}, 300,
        300, 2500);
    Draw(1, {s_, {0, 0, 0}, Towards(s_, 90), {3000, 0, 0}});
    const std::wstring before = Text(0);
    // Set after the drawing, so the pieces do not have this colour yet; the next check makes sure.
    duct::flex::KDuctDragSetupState().drag.colourIndex = 3;
    ASSERT_EQ(PieceEntitiesColoured(3), 0);
    EXPECT_EQ(Sample(s_, Towards(s_, 45), cross), -1);
    EXPECT_EQ(Text(0), before);
    EXPECT_EQ(PieceEntitiesColoured(3), 0);
    EXPECT_EQ(KDuctCore_ChooseFittingPreview(&drag_.Data(), palette_, &band_, {}), -1);
    EXPECT_EQ(PieceEntitiesColoured(3), 0);
    EXPECT_EQ(Sample(s_, Towards(s_, 45), piece_), 0);
    EXPECT_GT(PieceEntitiesColoured(3), 0);
    EXPECT_NE(Text(0), before);
}

// Steps of 7.3 degrees make about twenty turns, mixing many angles in one long drag. An updater
// that added a piece instead of replacing it would show at the first wrong count.
TEST_F(FlexPieceUpdaterTest, AThousandSamplesKeepTheNumberOfPieces)
{
    Draw(0, {s_, {0, 0, 0}, Towards(s_, 90)});
    const int pieces = drag_.Length();
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(Sample(s_, Towards(s_, i * 7.3), piece_), 0);
        ASSERT_EQ(drag_.Length(), pieces) << i;
    }
}

// The connection point of piece 0 farthest along +y: the exit of an elbow turned north.
Point3d NorthExit(CDrag& drag)
{
    std::vector<Point3d> points;
    (void)KxComn_GetConnectPoint(drag.At(0), points, KXCONECT_LAYER.c_str(), nullptr);
    // Lower than any real point, so the first one replaces it. Without connection points this
    // value itself is returned.
    Point3d best{0, -1e9, 0};
    for (const Point3d& p : points)
        if (p.y > best.y)
            best = p;
    return best;
}

// A null piece fails the cast as well and gives the same (-1,-1,-1) as an entity that is no block
// reference.
Point3d PositionOf(const host::Entity* piece)
{
    const auto* reference = dynamic_cast<const host::BlockReference*>(piece);
    return reference != nullptr ? reference->Position() : Point3d{-1, -1, -1};
}

// The reducer is placed from the exit of the re-formed elbow, not from the start point. The
// expected distance is therefore taken from a connection point read after the update.
TEST_F(FlexPieceUpdaterTest, AReducerBehindARouteElbowSitsItsSymbolDistanceFromTheExit)
{
    const Point3d end{3000, 0, 0};
    // Set ahead of Draw, so drawing and update work with the same scale.
    duct::flex::KDuctEngine().symbolScale = 2.0;
    Draw(19, {end, {0, 0, 0}, Towards(end, 90)});
    ASSERT_EQ(drag_.Length(), 3);
    const int pieces = drag_.Length();
    const Point3d cursor{3000, 1500, 0};
    (void)band_.SetStart(end);
    (void)band_.SetEnd(cursor);
    drag_.Data().point = cursor;
    ASSERT_EQ(KDuctCore_DragRouteElbowReducerHI(&drag_.Data(), palette_, &band_, piece_), 0);
    const Point3d exit = NorthExit(drag_);
    const Point3d reducer = PositionOf(drag_.At(2));
    EXPECT_NEAR(reducer.x, exit.x, 1e-6);
    EXPECT_NEAR(reducer.y - exit.y, 338.564064606, 1e-6);
    EXPECT_TRUE(Enabled(0));
    EXPECT_TRUE(Enabled(1));
    EXPECT_TRUE(Enabled(2));
    EXPECT_EQ(drag_.Length(), pieces);
}

// With no turn there is no elbow exit to measure from. The reducer is centred half its length from
// the start, on the axis, and pieces 0 and 1 are hidden.
TEST_F(FlexPieceUpdaterTest, AReducerRunExactlyAlongThePieceSitsHalfOutOfTheStart)
{
    const Point3d end{3000, 0, 0};
    Draw(19, {end, {0, 0, 0}, Towards(end, 90)});
    ASSERT_EQ(drag_.Length(), 3);
    // The length is asked of the probe, so the expectation follows the sizes in the engine state
    // instead of a fixed number.
    double probed = 0.0;
    (void)KDuctCore_ProbeReducerLength(0, 0, probed);
    for (const Point3d cursor : {Point3d{4000, 0, 0}, Point3d{2000, 0, 0}}) {
        SCOPED_TRACE(cursor.x);
        (void)band_.SetStart(end);
        (void)band_.SetEnd(cursor);
        drag_.Data().point = cursor;
        ASSERT_EQ(KDuctCore_DragRouteElbowReducerHI(&drag_.Data(), palette_, &band_, piece_), 0);
        const Point3d reducer = PositionOf(drag_.At(2));
        // The test leaves open on which side it lies and checks the distance alone.
        EXPECT_NEAR(std::abs(reducer.x - end.x), probed * 0.5, 1e-6);
        EXPECT_NEAR(reducer.y, 0.0, 1e-6);
        EXPECT_FALSE(Enabled(0));
        EXPECT_FALSE(Enabled(1));
        EXPECT_TRUE(Enabled(2));
    }
}

// A settings option can take away pieces 1 and 2 even on a real turn, while the elbow stays
// visible either way.
TEST_F(FlexPieceUpdaterTest, TheReducerOptionHidesTheShortFormsEdgeAndReducer)
{
    const Point3d end{3000, 0, 0};
    const Point3d cursor{3000, 1500, 0};
    for (const char* option : {"ON", "OFF"}) {
        SCOPED_TRACE(option);
        UseSettingsText("", std::string("REDUCER=") + option);
        // The settings text has just changed; without this the second pass could still read the
        // option of the first.
        host::ClearFileCache();
        Draw(19, {end, {0, 0, 0}, cursor});
        (void)band_.SetStart(end);
        (void)band_.SetEnd(cursor);
        drag_.Data().point = cursor;
        ASSERT_EQ(KDuctCore_DragRouteElbowReducerHI(&drag_.Data(), palette_, &band_, piece_), 0);
        const bool shown = std::string(option) == "ON";
        EXPECT_TRUE(Enabled(0));
        EXPECT_EQ(Enabled(1), shown);
        EXPECT_EQ(Enabled(2), shown);
    }
}

// This preview has three pieces but shows the tee alone, whatever the flags were before.
TEST_F(FlexPieceUpdaterTest, ARouteTeeReducerNeverShowsItsEdgeOrReducer)
{
    Draw(7, {s_, {0, 0, 0}, Towards(s_, 90), {3000, 0, 0}});
    ASSERT_EQ(drag_.Length(), 3);
    // Both pieces are switched on by hand first, so finding them hidden proves the updater did it.
    drag_.SetEntEnable(1, 1);
    drag_.SetEntEnable(2, 1);
    (void)band_.SetStart(s_);
    (void)band_.SetEnd(Towards(s_, 90));
    ASSERT_EQ(KDuctCore_DragRouteTeeReducer(&drag_.Data(), palette_, &band_, piece_), 0);
    EXPECT_FALSE(Enabled(1));
    EXPECT_FALSE(Enabled(2));
    EXPECT_TRUE(EndsWith(Text(0), L"Ｔ字管.csv"));
}

// The connection points of a preview piece.
std::vector<Point3d> PortsOf(CDrag& drag, int index)
{
    std::vector<Point3d> points;
    (void)KxComn_GetConnectPoint(drag.At(index), points, KXCONECT_LAYER.c_str(), nullptr);
    return points;
}

// Takes a plain function pointer, so the lambdas passed to it cannot capture. That is why callers
// write one lambda for each sign of y. An empty list gives false.
bool AnyPort(const std::vector<Point3d>& ports, bool (*test)(const Point3d&))
{
    for (const Point3d& p : ports)
        if (test(p))
            return true;
    return false;
}

// Piece 1 must reach back along the route piece and piece 2 out towards the cursor, whether the
// route rises or descends. Piece 0 stays hidden.
TEST_F(FlexPieceUpdaterTest, AnInclinePairPointsBackAlongThePieceAndOnToTheCursor)
{
    const Point3d end{3000, 0, 0};
    for (const bool down : {false, true}) {
        SCOPED_TRACE(down);
        duct::flex::KDuctDragSetupState().drag.descending = down;
        Draw(4, {end, {0, 0, 0}, {3000, 1000, 0}});
        ASSERT_EQ(drag_.Length(), 3);
        // Both sides are tried on one drawn preview, so the second pass has to turn pieces already
        // formed for the first.
        for (const double y : {1000.0, -1000.0}) {
            SCOPED_TRACE(y);
            (void)band_.SetStart(end);
            (void)band_.SetEnd({3000, y, 0});
            ASSERT_EQ(KDuctCore_DragRouteIncline(&drag_.Data(), palette_, &band_, piece_), 0);
            EXPECT_FALSE(Enabled(0));
            // The start is at x = 3000; the margin of 1 keeps a point lying on the start itself
            // from counting.
            EXPECT_TRUE(AnyPort(PortsOf(drag_, 1), [](const Point3d& p) { return p.x < 2999.0; }));
            const auto ports = PortsOf(drag_, 2);
            if (y > 0)
                EXPECT_TRUE(AnyPort(ports, [](const Point3d& p) { return p.y > 1.0; }));
            else
                EXPECT_TRUE(AnyPort(ports, [](const Point3d& p) { return p.y < -1.0; }));
        }
    }
}

// The line is unbounded: for the point (130,-20) the foot is (130,0), past the end at 100. With
// both ends equal there is no direction, and the point comes back unchanged, its height of 7
// included.
TEST(FlexPerpendicularFoot, FootOnTheLineOrThePointItselfForCoincidentEnds)
{
    const struct {
        Point3d point, a, b, foot;
    } rows[] = {
        {{30, 50, 0}, {0, 0, 0}, {100, 0, 0}, {30, 0, 0}},
        {{130, -20, 0}, {0, 0, 0}, {100, 0, 0}, {130, 0, 0}},
        {{0, 10, 0}, {0, 0, 0}, {10, 10, 0}, {5, 5, 0}},
        {{30, 50, 7}, {5, 5, 0}, {5, 5, 0}, {30, 50, 7}},
    };
    for (const auto& row : rows) {
        Point3d foot{-1, -1, -1};
        EXPECT_EQ(KDuctCore_PerpendicularFoot(row.point, row.a, row.b, foot), 0);
        EXPECT_NEAR(foot.x, row.foot.x, 1e-9);
        EXPECT_NEAR(foot.y, row.foot.y, 1e-9);
        EXPECT_NEAR(foot.z, row.foot.z, 1e-9);
    }
}

// Of the two pieces the second must leave on the cursor's side of the route, for a rising and a
// descending branch alike, and must swing over when the cursor changes sides.
TEST_F(FlexPieceUpdaterTest, ARiserTeesInclinePieceLeavesTowardsTheCursor)
{
    for (const bool down : {false, true}) {
        SCOPED_TRACE(down);
        duct::flex::KDuctDragSetupState().drag.descending = down;
        Draw(5, {s_, {0, 0, 0}, {1500, 1000, 0}, {3000, 0, 0}});
        ASSERT_EQ(drag_.Length(), 2);
        for (const double y : {1000.0, -1000.0}) {
            SCOPED_TRACE(y);
            (void)band_.SetStart(s_);
            (void)band_.SetEnd({1500, y, 0});
            ASSERT_EQ(KDuctCore_DragRouteRiserTee(&drag_.Data(), palette_, &band_, piece_), 0);
            const auto ports = PortsOf(drag_, 1);
            if (y > 0)
                EXPECT_TRUE(AnyPort(ports, [](const Point3d& p) { return p.y > 1.0; }));
            else
                EXPECT_TRUE(AnyPort(ports, [](const Point3d& p) { return p.y < -1.0; }));
            EXPECT_EQ(drag_.Length(), 2);
        }
    }
}

// A tee that already has a branch to the north becomes a cross when dragged south, and the reducer
// follows the new southern arm. At the same scale of 2.0 it sits 69.28 closer to the exit than
// behind an elbow.
TEST_F(FlexPieceUpdaterTest, AReducerBehindACrossFromATeeSitsItsShorterSymbolDistanceOut)
{
    tarvo_test::DuctRouteBuilder builder(Db());
    // The arms are given relative to s_, so (200,0,0) is the point (1700,0,0) handed to Draw
    // below.
    const host::ObjectId tee =
        builder.ArmFitting(L"RBT-F01", s_, 0.0, {{200, 0, 0}, {0, 200, 0}, {-200, 0, 0}},
                           {{-200, 0, 0}, {200, 0, 0}, {0, 200, 0}}, std::nullopt);
    duct::flex::KDuctEngine().symbolScale = 2.0;
    const Point3d cursor{1500, -1500, 0};
    Draw(8, {s_, {1300, 0, 0}, {1700, 0, 0}, {1500, 200, 0}, cursor});
    ASSERT_EQ(drag_.Length(), 3);
    (void)band_.SetStart(s_);
    (void)band_.SetEnd(cursor);
    drag_.Data().point = cursor;
    ASSERT_EQ(KDuctCore_DragTeeCrossReducer(&drag_.Data(), palette_, &band_, tee), 0);
    // Searches for the lowest connection point, the exit of the southern arm, so it starts above
    // any real one.
    Point3d exit{0, 1e9, 0};
    for (const Point3d& p : PortsOf(drag_, 0))
        if (p.y < exit.y)
            exit = p;
    const Point3d reducer = PositionOf(drag_.At(2));
    EXPECT_NEAR(reducer.x, exit.x, 1e-6);
    EXPECT_NEAR(exit.y - reducer.y, 269.282032303, 1e-6);
}


// Two placements in one preview: on a turn the offset stands 175 from the elbow's exit, on a
// straight run it is centred half its calculated length from the start and the elbow is hidden.
TEST_F(FlexPieceUpdaterTest, AnOffsetBehindARouteElbowSitsItsSymbolDistanceOutOrHalfOutOnAStraightRun)
{
    const Point3d end{3000, 0, 0};
    Draw(20, {end, {0, 0, 0}, Towards(end, 90)});
    ASSERT_EQ(drag_.Length(), 3);
    Update(KDuctCore_DragRouteElbowOffset, end, Point3d{3000, 1500, 0}, piece_);
    const Point3d exit = NorthExit(drag_);
    const Point3d offset = PositionOf(drag_.At(2));
    EXPECT_NEAR(offset.x, exit.x, 1e-6);
    EXPECT_NEAR(offset.y - exit.y, 175.0, 1e-6);
    EXPECT_TRUE(Enabled(0));
    EXPECT_TRUE(Enabled(1));
    EXPECT_TRUE(Enabled(2));

    // Calculated with the sizes in force, so the expectation moves with them.
    double length = 0.0;
    (void)KDuctCore_CalcOffsetLength(0, 0, length);
    Update(KDuctCore_DragRouteElbowOffset, end, Point3d{4500, 0, 0}, piece_);
    EXPECT_NEAR(PositionOf(drag_.At(2)).x - end.x, length * 0.5, 1e-6);
    EXPECT_FALSE(Enabled(0));
    EXPECT_FALSE(Enabled(1));
    EXPECT_TRUE(Enabled(2));
    EXPECT_EQ(drag_.Length(), 3);
    EXPECT_EQ(duct::flex::KDuctEngine().cornerElbow, 0);
}

// The shift is half the height difference cut to a whole number: 300 - 201 is 99, half is 49.5,
// stored as 49. Height reference 2 keeps it positive, 0 turns it negative and 1 drops it to zero.
TEST_F(FlexPieceUpdaterTest, TheOffsetShiftIsHalfTheHeightDifferenceTurnedOrDroppedByTheHeightReference)
{
    const Point3d end{3000, 0, 0};
    Draw(20, {end, {0, 0, 0}, Towards(end, 90)});
    auto& engine = duct::flex::KDuctEngine();
    engine.fittingValue = 7;
    const struct {
        int shownHeight, currentHeight, reference, shift;
    } rows[] = {
        {300, 300, 2, 0}, {300, 300, 0, 0}, {300, 201, 2, 49}, {300, 201, 0, -49}, {300, 201, 1, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.currentHeight * 10 + row.reference);
        engine.shown.height = row.shownHeight;
        engine.current.height = row.currentHeight;
        palette_.m_heightReference.selection = row.reference;
        // A leftover value that no row expects; the rows with a zero shift show that zero is
        // written too.
        engine.endOffset = 99;
        Update(KDuctCore_DragRouteElbowOffset, end, Point3d{3000, 1500, 0}, piece_);
        EXPECT_EQ(engine.endOffset, row.shift);
        // The updater may use this field while it works, but it must hold the caller's 7
        // afterwards.
        EXPECT_EQ(engine.fittingValue, 7);
    }
}

// Style 0 shows the collar, piece 0. The other styles show the transition, piece 2, set off from
// the route axis by half the shown width (150 for 300) plus half its own length.
TEST_F(FlexPieceUpdaterTest, ATransitionCollarShowsItselfForStyleZeroAndTheTransitionOnTheRouteOtherwise)
{
    Draw(10, {s_, {0, 0, 0}, Towards(s_, 90), {3000, 0, 0}});
    ASSERT_GE(drag_.Length(), 3);
    const int pieces = drag_.Length();
    const double length = KDuctCore_CalcSquareCircleLength(0, 0);
    const double width = duct::flex::KDuctEngine().shown.width;
    for (const int style : {0, 1, 2, 3}) {
        SCOPED_TRACE(style);
        // The counter goes past the number of styles, so 4 has to act as style 0 and 7 as style 3.
        palette_.m_sideAlignCounter = style + 4;
        Update(KDuctCore_DragTeeTransition, s_, Point3d{1500, 1500, 0}, piece_);
        EXPECT_FALSE(Enabled(1));
        EXPECT_EQ(Enabled(0), style == 0);
        EXPECT_EQ(Enabled(2), style != 0);
        if (style != 0) {
            const Point3d at = PositionOf(drag_.At(2));
            EXPECT_NEAR(at.x, s_.x, 1e-6);
            EXPECT_NEAR(at.y - s_.y, width * 0.5 + length * 0.5, 1e-6);
        }
        EXPECT_TRUE(EndsWith(Text(0), L"Ｔカラー（ドン付）.csv"));
        EXPECT_EQ(drag_.Length(), pieces);
    }
}

// These starts are accepted with result 0, unlike the refused cross above, but nothing in the
// preview may move, be renamed or change its show flag.
TEST_F(FlexPieceUpdaterTest, ATransitionFromAnElbowOrATeeLeavesThePreviewAsItIs)
{
    tarvo_test::DuctRouteBuilder builder(Db());
    const host::ObjectId tee =
        builder.ArmFitting(L"RBT-F01", s_, 0.0, {{200, 0, 0}, {0, 200, 0}, {-200, 0, 0}},
                           {{-200, 0, 0}, {200, 0, 0}, {0, 200, 0}}, std::nullopt);
    const host::ObjectId elbow =
        builder.ArmFitting(L"RBL-F01", s_, 0.0, {{200, 0, 0}, {0, 200, 0}},
                           {{200, 0, 0}, {0, 200, 0}}, std::nullopt);
    Draw(10, {s_, {0, 0, 0}, Towards(s_, 90), {3000, 0, 0}});
    const std::wstring text = Text(0);
    // Compared exactly later on, without a tolerance, because a piece left alone keeps the very
    // same numbers.
    const Point3d at = PositionOf(drag_.At(2));
    const bool shown[3] = {Enabled(0), Enabled(1), Enabled(2)};
    for (const host::ObjectId start : {tee, elbow}) {
        Update(KDuctCore_DragTeeTransition, s_, Point3d{1500, -1500, 0}, start);
        EXPECT_EQ(Text(0), text);
        const Point3d now = PositionOf(drag_.At(2));
        EXPECT_EQ(now.x, at.x);
        EXPECT_EQ(now.y, at.y);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Enabled(i), shown[i]) << i;
    }
}

// The table depends on the size of the turn, not its side: 315 degrees uses the 45 table and 270
// the 90 table. Straight on, the elbow gives way and the transition is centred half its length
// from the start.
TEST_F(FlexPieceUpdaterTest, ATransitionBehindARectangularElbowIsNamedByItsAngleAndHidesTheElbowOnAStraightRun)
{
    const Point3d end{3000, 0, 0};
    Draw(9, {end, {0, 0, 0}, Towards(end, 90)});
    ASSERT_EQ(drag_.Length(), 3);
    const struct {
        double angleDeg;
        const wchar_t* table;
    } rows[] = {{90, L"エルボ９０゜.csv"}, {45, L"エルボ４５゜.csv"}, {315, L"エルボ４５゜.csv"},
                {270, L"エルボ９０゜.csv"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.angleDeg);
        Update(KDuctCore_DragRouteElbowTransition, end, Towards(end, row.angleDeg), piece_);
        EXPECT_TRUE(EndsWith(Text(0), row.table));
        EXPECT_TRUE(Enabled(0));
        EXPECT_TRUE(Enabled(1));
        EXPECT_TRUE(Enabled(2));
    }
    Update(KDuctCore_DragRouteElbowTransition, end, Towards(end, 0), piece_);
    EXPECT_FALSE(Enabled(0));
    EXPECT_FALSE(Enabled(1));
    EXPECT_TRUE(Enabled(2));
    EXPECT_NEAR(PositionOf(drag_.At(2)).x - end.x, KDuctCore_CalcSquareCircleLength(0, 0) * 0.5,
                1e-6);
}

// Pieces 1 and 2 appear when two conditions meet: the current diameter differs from the shown 200,
// and the settings switch reducers on. Each of the other two rows breaks one of them.
TEST_F(FlexPieceUpdaterTest, AStandInclineShowsItsReducerOnlyForAnotherDiameter)
{
    auto& engine = duct::flex::KDuctEngine();
    const struct {
        int diameter;
        const char* option;
        bool reducer;
    } rows[] = {{200, "ON", false}, {150, "ON", true}, {150, "OFF", false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.diameter);
        SCOPED_TRACE(row.option);
        UseSettingsText("", std::string("REDUCER=") + row.option);
        host::ClearFileCache();
        Draw(6, {s_, {0, 0, 0}, Towards(s_, 90)});
        ASSERT_EQ(drag_.Length(), 3);
        // Changed after the drawing, so it is the updater that has to notice the difference.
        engine.current.diameter = row.diameter;
        Update(KDuctCore_DragStandIncline, s_, Towards(s_, 90), piece_);
        EXPECT_TRUE(Enabled(0));
        EXPECT_EQ(Enabled(1), row.reducer);
        EXPECT_EQ(Enabled(2), row.reducer);
        // The sizes must come out of the call as they went in, since later samples of the same
        // drag read them again.
        EXPECT_EQ(engine.current.diameter, row.diameter);
        EXPECT_EQ(engine.current.width, 300);
    }
}

// Once the start is connected, the same cursor to the north must send the reducer south of it. The
// band and the cursor stay the same in both passes; the flag alone turns the run round.
TEST_F(FlexPieceUpdaterTest, AStandInclineJoinedAtItsStartRunsAgainstTheDrag)
{
    auto& engine = duct::flex::KDuctEngine();
    engine.current.diameter = 150;
    Draw(6, {s_, {0, 0, 0}, Towards(s_, 90)});
    ASSERT_EQ(drag_.Length(), 3);
    for (const int joined : {0, 1}) {
        SCOPED_TRACE(joined);
        engine.startConnected = joined;
        Update(KDuctCore_DragStandIncline, s_, Towards(s_, 90), piece_);
        const Point3d reducer = PositionOf(drag_.At(2));
        EXPECT_NEAR(reducer.x, s_.x, 1e-6);
        if (joined != 0)
            EXPECT_LT(reducer.y, s_.y - 1.0);
        else
            EXPECT_GT(reducer.y, s_.y + 1.0);
    }
}

// Uses the same preview kind as the stand incline, but keeps pieces 1 and 2 hidden even though the
// diameter of 150 differs from the shown 200.
TEST_F(FlexPieceUpdaterTest, AStandRiserTeeShowsTheTeeAloneAndKeepsTheSizes)
{
    auto& engine = duct::flex::KDuctEngine();
    engine.current = {300, 200, 150};
    engine.fittingValue = 5;
    Draw(6, {s_, {0, 0, 0}, Towards(s_, 90)});
    ASSERT_EQ(drag_.Length(), 3);
    Update(KDuctCore_DragStandRiserTee, s_, Towards(s_, 90), piece_);
    EXPECT_TRUE(Enabled(0));
    EXPECT_FALSE(Enabled(1));
    EXPECT_FALSE(Enabled(2));
    EXPECT_EQ(engine.current, (duct::flex::FlexSize{300, 200, 150}));
    EXPECT_EQ(engine.fittingValue, 5);
    EXPECT_EQ(drag_.Length(), 3);
}

// A riser bridges the height between equipment and route. At the palette's own 2500 there is
// nothing to bridge and the elbow hides; it shows both below, at 1000, and above, at 3000.
TEST_F(FlexPieceUpdaterTest, AnEquipmentRiserElbowHidesAtThePalettesLevel)
{
    auto& drag = duct::flex::KDuctDragSetupState().drag;
    Draw(16, {s_, Towards(s_, 0)});
    ASSERT_GE(drag_.Length(), 1);
    for (const double level : {2500.0, 1000.0, 3000.0}) {
        SCOPED_TRACE(level);
        drag.equipmentHeight = level;
        Update(KDuctCore_DragEquipmentRiser, s_, Towards(s_, 0), piece_);
        EXPECT_EQ(Enabled(0), level != 2500.0);
    }
}

// Both incline pieces share one insertion point, 230 from the start towards the cursor.
TEST_F(FlexPieceUpdaterTest, AnEquipmentInclinePairStandsItsStubAndSymbolLengthFromTheStart)
{
    Draw(17, {s_, Towards(s_, 0)});
    ASSERT_EQ(drag_.Length(), 3);
    Update(KDuctCore_DragEquipmentIncline, s_, Point3d{1500, 1500, 0}, piece_);
    for (const int index : {1, 2}) {
        SCOPED_TRACE(index);
        const Point3d at = PositionOf(drag_.At(index));
        EXPECT_NEAR(at.x, s_.x, 1e-6);
        EXPECT_NEAR(at.y - s_.y, 230.0, 1e-6);
    }
    EXPECT_EQ(drag_.Length(), 3);
}


// Widths of 300 and 400 differ by 100, so side alignment shifts the reducer by half of that, 50,
// off the axis. In the duct piece mode the alignment is ignored and it stays centred.
TEST_F(FlexPieceUpdaterTest, InTheDuctPieceModeThePlainReducerBehindAnElbowTakesNoStyle)
{
    const Point3d end{3000, 0, 0};
    palette_.m_lineToggle = true;
    palette_.m_sideAlignCounter = 1;
    duct::flex::KDuctEngine().current.width = 400;
    auto& duct = duct::DuctEngine();
    for (const int pieceMode : {0, 1}) {
        SCOPED_TRACE(pieceMode);
        duct.DuctPieceModeFlag = pieceMode;
        Draw(6, {end, {0, 0, 0}, Towards(end, 90)});
        ASSERT_EQ(drag_.Length(), 4);
        Update(KDuctCore_DragRouteElbowReducer, end, Point3d{4500, 0, 0}, piece_);
        // This preview has four pieces, so the reducer is at index 3 and not 2.
        const Point3d reducer = PositionOf(drag_.At(3));
        EXPECT_NEAR(std::abs(reducer.y), pieceMode != 0 ? 0.0 : 50.0, 1e-6);
        Update(KDuctCore_DragRouteElbowReducer, end, Point3d{3000, 1500, 0}, piece_);
        // A drag square to the piece must leave this field of the other engine at 0 in both modes.
        EXPECT_EQ(duct.pieceEnd.verticalDrag, 0);
    }
    // The flag belongs to the duct engine, while this fixture's resets name the flexible engine's
    // states, so the test puts it back itself.
    duct.DuctPieceModeFlag = 0;
}

}  // namespace
}  // namespace tarvo::testing
