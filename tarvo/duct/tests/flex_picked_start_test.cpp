// A flexible-duct route started from a picked straight piece: where it leaves the piece and which
// first preview it gets; and the length items of a route's straight pieces.
#include "duct_route_builder.h"
#include "symbol_block_fixture.h"
#include "tarvo/flexduct/kduct/kduct_drag_setup_state.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/flexduct/kduct/kduct_view.h"
#include "tarvo/flexduct/flex_picked_start.h"

#include "kxcomn/data/attribute_data.h"
#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tarvo::testing {
namespace {

using host::Point3d;

// Starts a route from one straight piece, 0 to 3000 along x, whose neighbours differ from test to
// test. Start puts the piece and the pick point into the drag and calls the service, which answers
// through the start point and through the shared engine state. Which ends are joined, together
// with the flag, decides between a tee at the pick's foot and a start at a free end. The last two
// tests use the same pieces and group to write the S304 lengths. As the engine state outlives a
// test, it is reset on both sides of each.
class FlexPickedStartTest : public SymbolBlockTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SymbolBlockTest::SetUp());
        UseSettingsText("");
        // Both states are shared by the tests of the process and must be reset before the values
        // below are set, not after.
        duct::flex::ResetKDuctEngineState();
        duct::flex::ResetKDuctDragSetupState();
        auto& engine = duct::flex::KDuctEngine();
        engine.symbolLength = 200.0;
        engine.symbolScale = 1.0;
        // Current and shown sizes are equal, so no size change enters the first preview.
        engine.current = {300, 300, 200};
        engine.shown = {300, 300, 200};
        palette_.m_strSizeD = L"200";
        palette_.m_strFL = L"2500";
        // The service is given the data record, and this is that record's way back to its drag.
        drag_.Data().drag = &drag_;
        builder_.emplace(Db());
        piece_ = Piece(L"RT-S01", {0, 0, 0}, {3000, 0, 0});
    }
    void TearDown() override
    {
        // The preview pieces go first, while the engine states and the drawing are still there.
        drag_.RemoveAll(1);
        duct::flex::ResetKDuctEngineState();
        duct::flex::ResetKDuctDragSetupState();
        SymbolBlockTest::TearDown();
    }
    // S304 starts as 0, so a written length stands out, and S401 supplies the level that the start
    // is expected to read.
    host::ObjectId Piece(const std::wstring& name, const Point3d& a, const Point3d& b)
    {
        return builder_->Piece(name, a, b, 2, {{L"S016", L"MARU"}, {L"S120", L"200"},
                                               {L"S401", L"2500"}, {L"S304", L"0"}});
    }
    // Insertion point and connection point coincide, so this elbow adds nothing to a measured
    // length.
    host::ObjectId Elbow(const std::wstring& name, const Point3d& at)
    {
        return builder_->PartAt(name, at, {at}, 2);
    }
    // Starts from the piece picked at pick; the start point.
    Point3d Start(int flag, const Point3d& pick)
    {
        drag_.Data().locate.ids = {piece_};
        drag_.m_basePoint = pick;
        // Values no test expects, so an output that was not written can be recognised.
        Point3d start{-1, -1, -1};
        Point3d base{-1, -1, -1};
        // The last argument lies 1000 below the pick: a pick at (1200,40) gives (1200,-960).
        EXPECT_EQ(KDuctCore_StartFromPiece(flag, &drag_.Data(), start, &drag_, palette_, base,
                                           {pick.x, pick.y - 1000, 0}),
                  0);
        return start;
    }
    static std::wstring Attr(host::ObjectId id, const wchar_t* item)
    {
        CAttributeData attributes;
        return attributes.GetValueAttID(id, item);
    }

    CKDuctView palette_;
    CDrag drag_;
    // Optional because it needs the drawing, which exists only after the base SetUp.
    std::optional<tarvo_test::DuctRouteBuilder> builder_;
    host::ObjectId piece_;
};

// With neighbours at 0 and at 3000 no end is free, so the route branches off the piece. The pick
// (1200,40) is dropped square onto the axis, which gives (1200,0).
TEST_F(FlexPickedStartTest, APieceJoinedAtBothEndsAndPickedWithTheFlagStartsATeeAtTheFoot)
{
    const host::ObjectId before = Piece(L"RT-S02", {-1000, 0, 0}, {0, 0, 0});
    const host::ObjectId after = Piece(L"RT-S03", {3000, 0, 0}, {4000, 0, 0});
    builder_->Group(L"RTGR00201", {before, piece_, after});
    const Point3d start = Start(1, {1200, 40, 0});
    EXPECT_NEAR(start.x, 1200.0, 1e-9);
    EXPECT_NEAR(start.y, 0.0, 1e-9);
    EXPECT_EQ(duct::flex::KDuctEngine().previewKind, 1);
    EXPECT_EQ(duct::flex::KDuctEngine().startFromPiece, 1);
    // Taken from the picked piece's S401 text.
    EXPECT_EQ(duct::flex::KDuctEngine().startPieceLevel, 2500);
    EXPECT_GT(drag_.Length(), 0);
}

// Two neighbours again, but both at x = 0. What counts is which end is free, not how many pieces
// are joined, and not the distance either: the pick at 1200 is nearer to 0, yet the start is 3000.
TEST_F(FlexPickedStartTest, APieceFreeAtOneEndAndPickedWithTheFlagStartsAtThatEnd)
{
    const host::ObjectId before = Piece(L"RT-S02", {-1000, 0, 0}, {0, 0, 0});
    const host::ObjectId other = Piece(L"RT-S04", {0, 0, 0}, {0, 1000, 0});
    builder_->Group(L"RTGR00202", {before, other, piece_});
    const Point3d start = Start(1, {1200, 40, 0});
    EXPECT_NEAR(start.x, 3000.0, 1e-9);
    EXPECT_NEAR(start.y, 0.0, 1e-9);
    EXPECT_EQ(duct::flex::KDuctEngine().previewKind, 0);
}

// The elbow takes the end at 3000, so the start is 0 although the pick at 2500 lies close to the
// elbow.
TEST_F(FlexPickedStartTest, APieceWithOneNeighbourStartsAtTheEndAwayFromIt)
{
    const host::ObjectId elbow = Elbow(L"RBL-S01", {3000, 0, 0});
    builder_->Group(L"RTGR00203", {piece_, elbow});
    const Point3d start = Start(1, {2500, 40, 0});
    EXPECT_NEAR(start.x, 0.0, 1e-9);
    EXPECT_EQ(duct::flex::KDuctEngine().previewKind, 0);
}

// The same route and pick as the test before it. With flag 0 the free end is ignored and the piece
// is branched at 2500.
TEST_F(FlexPickedStartTest, WithoutTheFlagAPieceWithOneNeighbourStartsATeeAtTheFoot)
{
    const host::ObjectId elbow = Elbow(L"RBL-S01", {3000, 0, 0});
    builder_->Group(L"RTGR00204", {piece_, elbow});
    const Point3d start = Start(0, {2500, 40, 0});
    EXPECT_NEAR(start.x, 2500.0, 1e-9);
    EXPECT_EQ(duct::flex::KDuctEngine().previewKind, 1);
}

// Without a located piece the call still reports 0, so a caller cannot tell from the result; the
// start point and startFromPiece stay as they were.
TEST_F(FlexPickedStartTest, NothingIsPickedNothingHappens)
{
    Point3d start{-1, -1, -1};
    Point3d base{-1, -1, -1};
    EXPECT_EQ(KDuctCore_StartFromPiece(1, &drag_.Data(), start, &drag_, palette_, base, {}), 0);
    EXPECT_EQ(start.x, -1.0);
    EXPECT_EQ(duct::flex::KDuctEngine().startFromPiece, 0);
}

// Lengths run to the neighbour's insertion point, not to the joint: from 3000.4 to 4100 is 1099.6,
// written as 1100, where the joint at 4000 would give 1000. The gap of 0.4 between the two pieces
// still counts as joined.
TEST_F(FlexPickedStartTest, PieceLengthsAreTheRoundedDistanceToTheConnectedBlocks)
{
    const host::ObjectId second = Piece(L"RT-S05", {3000.4, 0, 0}, {4000, 0, 0});
    // The elbow's insertion point lies 100 beyond its connection point.
    const host::ObjectId elbow = builder_->PartAt(L"RBL-S02", {4100, 0, 0}, {{4000, 0, 0}}, 2);
    builder_->Group(L"RTGR00205", {piece_, second, elbow});
    KDuctCore_WritePieceLengths({piece_, second, elbow});
    EXPECT_EQ(Attr(piece_, L"S304"), L"3000");
    EXPECT_EQ(Attr(second, L"S304"), L"1100");
}

// The neighbours are looked up through the route group. A piece outside one keeps the 0 it was
// made with instead of getting its own length of 3000.
TEST_F(FlexPickedStartTest, PieceLengthsAreLeftAloneWithoutARouteGroup)
{
    KDuctCore_WritePieceLengths({piece_});
    EXPECT_EQ(Attr(piece_, L"S304"), L"0");
}

}  // namespace
}  // namespace tarvo::testing
