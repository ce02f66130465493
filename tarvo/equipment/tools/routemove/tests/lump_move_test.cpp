// KX_LUMP_MOVE answered through the input queue: the selected parts move with the cursor from the
// base point, Shift holds the move to an axis, dimensions picked with WM follow, parts on locked
// layers stay, a lone wiring bend goes to the wiring drag move, and a cancel anywhere leaves the
// drawing as it was. The whole move is one undo step.
#include "tarvo/equipment/tools/routemove/lump_move_command.h"
#include "tarvo/equipment/tools/routemove/lump_move_drag.h"
#include "tarvo/equipment/tools/routemove/lump_move_state.h"
#include "tarvo/equipment/tools/routemove/lump_route_following.h"
#include "tarvo/equipment/tools/routemove/route_piece_services.h"

#include "kxcomn/data/layer_names.h"

#include "route_drawing_fixture.h"
#include "route_piece_test_reads.h"

#include "tarvo/common/routines/plugin_lists.h"

#include "hostutil/xdata_core.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/dimension_kinds.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/db/undo_history.h"
#include "host/dxf/dxf_file.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>

namespace tarvo::testing {
namespace {

// Runs the lump move in-process against a small drawing built for each test. A test places parts,
// sets the selection, queues the clicks, keys and typed words, and only then calls
// RunLumpMoveCommand, which takes its answers from that queue in order. The checks afterwards read
// positions, marks, visibility and printed text from the same database. The fixture supplies the
// drawing builder and the document, while the move's own state is shared in the process, which is
// why several tests check that it is empty after a run.
void Push(host::InputEvent e)
{
    host::InputQueue::Get().Push(std::move(e));
}
// Only moves the cursor during the drag; the place is fixed by a later Click.
void Move(double x, double y, bool shift = false)
{
    Push(host::CursorMove{.point = {x, y, 0}, .modifiers = {.shift = shift}});
}
// Stands for a picked point, first the base point and then the target. With shift set it is the
// point that the move holds to an axis.
void Click(double x, double y, bool shift = false)
{
    Push(host::MouseAction{.point = {x, y, 0}, .modifiers = {.shift = shift}});
}

class LumpMoveTest : public RouteDrawingTest {
protected:
    // The only connection mark lies 50 to the right of the insertion point, so a pump at the
    // origin meets pieces that start at (50, 0), and after a move its mark is again at the new
    // position plus 50.
    host::ObjectId Pump(const host::Point3d& at, const std::wstring& layer = L"")
    {
        kxcomn_test::PartSpec spec;
        spec.name = L"KK-PUMP";
        spec.at = at;
        spec.connectMarks = {{50, 0, 0}};
        spec.linkKind = 0;
        spec.attributes = {{L"S001", L"pump"}};
        spec.layer = layer;
        return builder->Place(spec);
    }
    host::ObjectId Append(std::unique_ptr<host::Entity> entity)
    {
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        return space->AppendEntity(std::move(entity)).value();
    }
    host::ObjectId NewLayer(const std::wstring& name)
    {
        auto layers = Db().OpenForWrite<host::LayerTable>(Db().LayerTableId());
        return layers->Add(std::make_unique<host::LayerRecord>(name)).value();
    }
    // A void function, because the ASSERT macros leave the function with a plain return.
    static void Lock(host::ObjectId layer)
    {
        auto record = host::OpenForWrite<host::LayerRecord>(layer);
        ASSERT_TRUE(record);
        ASSERT_EQ(record->SetLocked(true), host::Status::Ok);
    }
    // A part that cannot be opened, for example an erased one, gives (-1, -1, -1), so a position
    // check fails with a readable distance and does not stop the test program.
    static host::Point3d PositionOf(host::ObjectId id)
    {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        return reference ? reference->Position() : host::Point3d(-1, -1, -1);
    }
    // The parts are selected before the command starts, so no selection has to be queued.
    void PickFirst(const host::ObjectIdList& ids) { doc->SetPickFirst(ids); }
    // The entities and objects of the drawing as a file holds them (the drag's own read-out
    // blocks and the handle seed left out).
    std::string DrawingText()
    {
        auto text = host::dxf::WriteText(Db());
        EXPECT_TRUE(text);
        if (!text)
            return {};
        // The text is cut at the entities section so that what comes before it in the file does
        // not disturb comparisons of two states. If the section is missing the check fails and the
        // full text is returned.
        const std::size_t entities = text->find("ENTITIES");
        EXPECT_NE(entities, std::string::npos);
        return entities == std::string::npos ? *text : text->substr(entities);
    }
    // Searches the whole transcript, so the line may come from any run made so far in the test.
    static bool Printed(const std::wstring& line)
    {
        return host::Transcript::Get().Text().find(line) != std::wstring::npos;
    }
};

// The base point (10, 10) and the target (10, 130) make an offset of (0, 120). The cursor stop at
// (50, 30) must leave no trace in the result, and the pump that was not selected must not move.
TEST_F(LumpMoveTest, SelectedPartsMoveByTheCursorOffsetAndShowAgain)
{
    const host::ObjectId a = Pump({0, 0, 0});
    const host::ObjectId b = Pump({300, 100, 0});
    const host::ObjectId stays = Pump({900, 900, 0});
    PickFirst({a, b});
    Click(10, 10);  // base point
    Move(50, 30);
    Click(10, 130);  // a whole step of the distance read-out along 90 degrees
    equipment::RunLumpMoveCommand();

    EXPECT_NEAR(PositionOf(a).DistanceTo({0, 120, 0}), 0, 1e-9);
    EXPECT_NEAR(PositionOf(b).DistanceTo({300, 220, 0}), 0, 1e-9);
    EXPECT_NEAR(PositionOf(stays).DistanceTo({900, 900, 0}), 0, 1e-9);
    EXPECT_TRUE(Visible(a));
    EXPECT_TRUE(Visible(b));
    // List and flag outlive the command, so a run has to clear both or the next one would start
    // with old parts.
    EXPECT_TRUE(equipment::CurrentLumpMove().list.Empty());
    EXPECT_FALSE(gblLumpMove);
}

// The larger of the two offsets from the base point wins and the other becomes 0.
TEST_F(LumpMoveTest, ShiftHoldsTheMoveToTheNearerAxisOfTheBasePoint)
{
    struct Case {
        host::Point3d cursor;  // relative to the base point
        host::Point3d moved;
    };
    // The third case is a tie: with 5 in both directions the move goes along Y.
    for (const Case& c : {Case{{10, 3, 0}, {10, 0, 0}}, Case{{3, -10, 0}, {0, -10, 0}},
                          Case{{5, 5, 0}, {0, 5, 0}}}) {
        SCOPED_TRACE(c.cursor.x);
        // Each round adds a new pump at the origin and picks only that one; pumps from earlier
        // rounds have already moved away. The base point is off the origin so that an axis taken
        // from the origin would be noticed.
        const host::ObjectId part = Pump({0, 0, 0});
        PickFirst({part});
        Click(100, 100);
        Click(100 + c.cursor.x, 100 + c.cursor.y, true);
        equipment::RunLumpMoveCommand();
        EXPECT_NEAR(PositionOf(part).DistanceTo(c.moved), 0, 1e-9);
    }
    host::Point3d out;
    // The same rule checked on the helper itself, without drag or rounding in between.
    EXPECT_TRUE(equipment::SnapOrthoToBase({0, 0, 0}, {10, 3, 0}, out));
    EXPECT_NEAR(out.DistanceTo({10, 0, 0}), 0, 1e-12);
}

// Lines and texts do not make a set without a part. No click is queued because the command is to
// end before it asks for a base point.
TEST_F(LumpMoveTest, LinesAndTextsAloneAreNothingToMove)
{
    const host::ObjectId line =
        Append(std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(10, 0, 0)));
    auto text = std::make_unique<host::Text>();
    text->SetTextString(L"note");
    const host::ObjectId note = Append(std::move(text));
    PickFirst({line, note});
    const std::string before = DrawingText();
    equipment::RunLumpMoveCommand();
    EXPECT_TRUE(Printed(L"ERROR:対象となる要素がありません。"));
    EXPECT_EQ(DrawingText(), before);
}

// Escape comes after the base point and a cursor move, when the drag is under way. Comparing the
// drawing text before and after also catches leftovers that a check of the two pumps would miss.
TEST_F(LumpMoveTest, CancelledDragLeavesTheDrawingAsItWas)
{
    const host::ObjectId a = Pump({0, 0, 0});
    const host::ObjectId b = Pump({300, 100, 0});
    PickFirst({a, b});
    const std::string before = DrawingText();
    Click(10, 10);
    Move(500, 500);
    Push(host::EscapeKey{});
    equipment::RunLumpMoveCommand();
    EXPECT_TRUE(Visible(a));
    EXPECT_TRUE(Visible(b));
    EXPECT_EQ(DrawingText(), before);
    EXPECT_TRUE(equipment::CurrentLumpMove().list.Empty());
    EXPECT_FALSE(gblLumpMove);
}

// Moving a set changes several objects, yet a single undo has to bring all of them back.
TEST_F(LumpMoveTest, OneUndoPutsTheMovedSetBack)
{
    const host::ObjectId a = Pump({0, 0, 0});
    const host::ObjectId b = Pump({300, 100, 0});
    // Starts a new step after the pumps are placed; otherwise the undo below would take back their
    // creation together with the move.
    host::BeginUndoStep(Db());
    PickFirst({a, b});
    Click(0, 0);
    Click(1000, 0);
    equipment::RunLumpMoveCommand();
    ASSERT_NEAR(PositionOf(a).DistanceTo({1000, 0, 0}), 0, 1e-9);
    // The returned count of 1 shows that there was a step to undo.
    EXPECT_EQ(host::UndoSteps(Db(), 1), 1u);
    EXPECT_NEAR(PositionOf(a).DistanceTo({0, 0, 0}), 0, 1e-9);
    EXPECT_NEAR(PositionOf(b).DistanceTo({300, 100, 0}), 0, 1e-9);
    EXPECT_TRUE(Visible(a));
    EXPECT_TRUE(Visible(b));
}

// A part is held back for two reasons: its reference lies on a locked layer, or something in its
// block does. The second is easy to miss because the reference of the fan is not placed on LOCKED.
TEST_F(LumpMoveTest, PartsOnLockedLayersStayAndTheRestMoves)
{
    const host::ObjectId layer = NewLayer(L"LOCKED");
    const host::ObjectId locked = Pump({0, 0, 0}, L"LOCKED");
    const host::ObjectId free = Pump({300, 0, 0});
    kxcomn_test::PartSpec spec;  // a part whose block draws on the locked layer
    spec.name = L"KK-FAN";
    spec.at = {600, 0, 0};
    spec.codeLayerLines = {{L"LOCKED", {20, 0, 0}}};
    spec.linkKind = 0;
    const host::ObjectId lockedInside = builder->Place(spec);
    // Locked only after both parts are placed, so the builder works on an open layer.
    Lock(layer);
    EXPECT_FALSE(equipment::IsBlockFreeOfLockedLayers(lockedInside));
    EXPECT_TRUE(equipment::IsBlockFreeOfLockedLayers(free));

    PickFirst({locked, free, lockedInside});
    Click(0, 0);
    Click(0, 200);
    equipment::RunLumpMoveCommand();
    // The user is told that parts were left out, and the command goes on with the free pump, which
    // moves by (0, 200).
    EXPECT_TRUE(Printed(L"WARNING:ﾚｲﾔﾛｯｸされた要素は除外します。"));
    EXPECT_NEAR(PositionOf(locked).DistanceTo({0, 0, 0}), 0, 1e-9);
    EXPECT_NEAR(PositionOf(lockedInside).DistanceTo({600, 0, 0}), 0, 1e-9);
    EXPECT_NEAR(PositionOf(free).DistanceTo({300, 200, 0}), 0, 1e-9);
}

// The same bend takes two paths: alone it is handed to another command and nothing is moved here,
// together with a pump it is an ordinary member of the set.
TEST_F(LumpMoveTest, LoneWiringBendGoesToTheWiringDragMoveWithOthersItMoves)
{
    const host::ObjectId bend = builder->PartAt(L"RBL-1", {0, 0, 0}, {{0, 0, 0}, {10, 10, 0}}, 3);
    PickFirst({bend});
    equipment::RunLumpMoveCommand();
    // The id is passed through shared state and the command is sent as text, so both halves of the
    // hand-over are checked.
    EXPECT_EQ(equipment::HandedWiringFitting(), bend);
    const auto sent = TakeSentCommands();
    ASSERT_EQ(sent.size(), 1u);
    // A result of 0 from rfind with start 0 means the text begins with the command name.
    EXPECT_EQ(host::ToUtf8(sent[0]).rfind("KX_WELBOW_DRAGMOVE", 0), 0u)
        << "the id never travels in the command text";
    // Cleared by hand because the sent command does not run in this test; a leftover id would
    // spoil the null check after the second run.
    equipment::HandedWiringFitting() = {};

    const host::ObjectId pump = Pump({100, 0, 0});
    PickFirst({bend, pump});
    Click(0, 0);
    Click(50, 0);
    equipment::RunLumpMoveCommand();
    EXPECT_TRUE(equipment::HandedWiringFitting().IsNull());
    EXPECT_NEAR(PositionOf(bend).DistanceTo({50, 0, 0}), 0, 1e-9);
    EXPECT_NEAR(PositionOf(pump).DistanceTo({150, 0, 0}), 0, 1e-9);
}

// Guards against a cancelled run leaving its parts in the shared list. If the first pump were
// still listed, the second run would move it by (0, 70) as well.
TEST_F(LumpMoveTest, CancelledBasePointThenANewRunMovesOnlyTheNewSelection)
{
    const host::ObjectId first = Pump({0, 0, 0});
    const host::ObjectId second = Pump({500, 0, 0});
    PickFirst({first});
    Push(host::EscapeKey{});
    equipment::RunLumpMoveCommand();
    EXPECT_TRUE(Printed(L"ｷｬﾝｾﾙされました。"));
    EXPECT_TRUE(Visible(first));

    PickFirst({second});
    Click(0, 0);
    Click(0, 70);
    equipment::RunLumpMoveCommand();
    EXPECT_NEAR(PositionOf(first).DistanceTo({0, 0, 0}), 0, 1e-9);
    EXPECT_NEAR(PositionOf(second).DistanceTo({500, 70, 0}), 0, 1e-9);
}

// The dimension carries no link to a piece, so both of its points shift by the full offset of (60,
// 0), from x 0 and 200 to 60 and 260.
TEST_F(LumpMoveTest, DimensionPickedWithTheLinkedMoveMovesWithTheSet)
{
    const host::ObjectId pump = Pump({0, 0, 0});
    const host::ObjectId dimension = Append(std::make_unique<host::AlignedDimension>(
        host::Point3d(0, -100, 0), host::Point3d(200, -100, 0), host::Point3d(100, -150, 0),
        L"", host::ObjectId{}));
    const std::wstring handle = host::OpenForRead<host::Entity>(dimension)->GetHandle().ToText();
    PickFirst({pump});
    Click(0, 0);
    // WM is typed while the drag waits for the target. The pick and Enter answer its own
    // selection, and the next click is the target of the move again.
    Push(host::TypedText{L"WM"});
    Push(host::PickByHandle{{handle}});
    Push(host::EnterKey{});
    Click(60, 0);
    equipment::RunLumpMoveCommand();
    EXPECT_NEAR(PositionOf(pump).DistanceTo({60, 0, 0}), 0, 1e-9);
    auto moved = host::OpenForRead<host::AlignedDimension>(dimension);
    ASSERT_TRUE(moved);
    EXPECT_NEAR(moved->XLine1Point().DistanceTo({60, -100, 0}), 0, 1e-9);
    EXPECT_NEAR(moved->XLine2Point().DistanceTo({260, -100, 0}), 0, 1e-9);
    EXPECT_TRUE(moved->IsVisible());
}

// The pump's mark goes from 50 to -50 while the elbow holds the other end at 500, so the piece
// grows from 450 to 550.
TEST_F(LumpMoveTest, ParallelDuctPieceStretchesBetweenTheMovedPartAndTheFixedElbow)
{
    const host::ObjectId pump = Pump({0, 0, 0});
    const auto [piece, elbow] = GroupDuctToFixedElbow(*builder, pump);
    PickFirst({pump, piece});
    Click(0, 0);
    Click(-100, 0);
    equipment::RunLumpMoveCommand();

    EXPECT_NEAR(PositionOf(pump).DistanceTo({-100, 0, 0}), 0, 1e-9);
    EXPECT_NEAR(PositionOf(elbow).DistanceTo({500, 0, 0}), 0, 1e-9);
    // The piece is looked up by its old id: a stretched duct piece remains the same object, unlike
    // a wiring piece that is laid anew.
    const auto ends = equipment::PartMarksOnLayer(piece, KXCONECT_LAYER);
    ASSERT_EQ(ends.size(), 2u);
    // Either numbering of the ends is accepted.
    const bool stretched = (ends[0].DistanceTo({-50, 0, 0}) < 1e-6 &&
                            ends[1].DistanceTo({500, 0, 0}) < 1e-6) ||
                           (ends[1].DistanceTo({-50, 0, 0}) < 1e-6 &&
                            ends[0].DistanceTo({500, 0, 0}) < 1e-6);
    EXPECT_TRUE(stretched) << ends[0].x << "," << ends[0].y << " " << ends[1].x << ","
                           << ends[1].y;
    EXPECT_TRUE(Visible(piece));
    EXPECT_EQ(equipment::CurrentLumpMove().list.First(), nullptr);
}

// A dimension linked to a stretched piece must follow its ends and not the offset as a whole. The
// point at the elbow stays at x 500 and the one at the pump goes from 50 to -50.
TEST_F(LumpMoveTest, DimensionOfALengtheningPieceKeepsItsFirstPointAndMovesItsSecond)
{
    const host::ObjectId pump = Pump({0, 0, 0});
    const auto [piece, elbow] = GroupDuctToFixedElbow(*builder, pump);
    // Measured from the fixed end towards the pump, the way the set moves.
    const host::ObjectId dimension = Append(std::make_unique<host::AlignedDimension>(
        host::Point3d(500, -100, 0), host::Point3d(50, -100, 0), host::Point3d(275, -150, 0)));
    const std::wstring pieceHandle =
        host::OpenForRead<host::Entity>(piece)->GetHandle().ToText();
    // This record with the handle of the piece is the link between the two; without it the
    // dimension would shift as a whole, as in the test with the unlinked one.
    ASSERT_EQ(hostutil::WriteXDataStrings(dimension, L"KX_DIMENSION", {pieceHandle}),
              hostutil::XDataWrite::Written);
    const std::wstring handle =
        host::OpenForRead<host::Entity>(dimension)->GetHandle().ToText();
    PickFirst({pump, piece});
    Click(0, 0);
    Push(host::TypedText{L"WM"});
    Push(host::PickByHandle{{handle}});
    Push(host::EnterKey{});
    Click(-100, 0);
    equipment::RunLumpMoveCommand();

    // Checked first, because the expected points below are right only for a piece that got longer,
    // from 450 to 550.
    ASSERT_NEAR(equipment::PieceLengthOf(piece), 550, 1e-6) << "the piece got longer";
    auto measured = host::OpenForRead<host::AlignedDimension>(dimension);
    ASSERT_TRUE(measured);
    EXPECT_NEAR(measured->XLine1Point().DistanceTo({500, -100, 0}), 0, 1e-9);
    EXPECT_NEAR(measured->XLine2Point().DistanceTo({-50, -100, 0}), 0, 1e-9);
    EXPECT_TRUE(measured->IsVisible());
}

// The piece runs at 45 degrees to the move and is not stretched: both ends shift by (100, 0) and
// the length stays 300. Its far end therefore leaves the elbow, which was not selected.
TEST_F(LumpMoveTest, PieceAcrossTheMoveMovesWithTheSetAndKeepsItsLength)
{
    const host::ObjectId pump = Pump({0, 0, 0});
    // 300 along 45 degrees is about 212.13 in each direction, so the far end lies near (262.13,
    // 212.13).
    const host::Point3d far(50 + 300 * std::sqrt(0.5), 300 * std::sqrt(0.5), 0);
    const host::ObjectId piece = builder->Piece(L"RT-D", {50, 0, 0}, far, 2);
    const host::ObjectId elbow = builder->PartAt(L"RBL-E", far, {far, far + host::Vector3d(0, 100, 0)}, 2);
    builder->Group(L"*", {pump, piece, elbow}, false);
    PickFirst({pump, piece});
    Click(0, 0);
    Click(100, 0);
    equipment::RunLumpMoveCommand();
    const auto ends = equipment::PartMarksOnLayer(piece, KXCONECT_LAYER);
    ASSERT_EQ(ends.size(), 2u);
    // Here the ends are compared by index, since a piece that is merely moved keeps the numbering
    // of its marks.
    EXPECT_NEAR(ends[0].DistanceTo({150, 0, 0}), 0, 1e-6);
    EXPECT_NEAR(ends[1].DistanceTo(far + host::Vector3d(100, 0, 0)), 0, 1e-6);
    EXPECT_NEAR(PositionOf(elbow).DistanceTo(far), 0, 1e-9) << "the elbow is not in the set";
}

// Elbow and pump both have a connection mark at (100, 0), and the elbow wins as a fitting of the
// piece's kind. Nothing stands at (0, 0), so that end adds no entry and the list holds one id.
TEST_F(LumpMoveTest, APointWithAFittingAndAPartGivesOneNeighbourTheFitting)
{
    const host::ObjectId piece = builder->Piece(L"RT-D", {0, 0, 0}, {100, 0, 0}, 2);
    const host::ObjectId elbow =
        builder->PartAt(L"RBL-E", {100, 0, 0}, {{100, 0, 0}, {100, 100, 0}}, 2);
    const host::ObjectId pump = builder->PartAt(L"KK-P", {150, 0, 0}, {{100, 0, 0}}, 0);
    builder->Group(L"*", {piece, elbow, pump}, false);
    host::ObjectIdList neighbours;
    EXPECT_TRUE(equipment::CollectEndNeighbours(piece, neighbours));
    EXPECT_EQ(neighbours, host::ObjectIdList{elbow});
    // The end at (100, 0) is the one nearer to the elbow. The elbow's mark 0 lies on it and mark 1
    // is 100 away, hence index 0.
    EXPECT_EQ(equipment::NearestConnectPointIndex({host::Point3d{0, 0, 0}, host::Point3d{100, 0, 0}},
                                                  elbow),
              0);
}

// The wire is not parallel to the move and still ends up between the pump's new mark at (50, 100)
// and the bend at (500, 0). Wiring pieces are replaced by new ones, so the result has to be
// searched for in the model space.
TEST_F(LumpMoveTest, WiringPieceBetweenAMovedPumpAndAStayingBendIsLaidAnewStraight)
{
    const host::ObjectId pump = Pump({0, 0, 0});
    const host::ObjectId wire =
        builder->Piece(L"RT-W", {50, 0, 0}, {500, 0, 0}, 3, {{L"S304", L"450"}});
    // This bend has no piece beyond it and stays as it is; the refitting of bends is covered by
    // the tests further down.
    const host::ObjectId bend =
        builder->PartAt(L"RBL-W", {510, 0, 0}, {{500, 0, 0}, {510, 10, 0}}, 3);
    builder->Group(L"*", {pump, wire, bend}, false);
    PickFirst({pump, wire});
    Click(0, 0);
    Click(0, 100);
    equipment::RunLumpMoveCommand();

    EXPECT_NEAR(PositionOf(pump).DistanceTo({0, 100, 0}), 0, 1e-9);
    EXPECT_NEAR(PositionOf(bend).DistanceTo({510, 0, 0}), 0, 1e-9);
    // Opening an erased object fails, which is how the test sees that the old piece is gone.
    EXPECT_FALSE(host::OpenForRead<host::Entity>(wire)) << "the old piece goes";
    int laidAnew = 0;
    auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
    for (host::ObjectId id : space->EntityIds()) {
        // Only visible route pieces are compared, and the count has to be exactly 1 so that a
        // second copy would be noticed.
        if (!Visible(id) || equipment::GetPartClassByName(id) != equipment::kClassRoutePiece)
            continue;
        const auto ends = equipment::PartMarksOnLayer(id, KXCONECT_LAYER);
        if (ends.size() == 2 &&
            ((ends[0].DistanceTo({50, 100, 0}) < 1e-6 && ends[1].DistanceTo({500, 0, 0}) < 1e-6) ||
             (ends[1].DistanceTo({50, 100, 0}) < 1e-6 && ends[0].DistanceTo({500, 0, 0}) < 1e-6)))
            ++laidAnew;
    }
    EXPECT_EQ(laidAnew, 1) << "from the pump's new end to the bend that stays";
}

// A pump, a wire from it to a bend of radius 10 at (510, 0) and a piece beyond the bend up to
// (510, 300), all in one route group (with the part at the far end, when given).
struct WiredBend {
    host::ObjectId pump, wire, bend, beyond;
};

// The far part is optional and joins the group only when given. In the wired bend the wire arrives
// along X and the piece beyond leaves along Y, so the bend is a right angle.
WiredBend LumpMoveTest_WiredBend(kxcomn_test::RouteDrawingBuilder& builder,
                                 const host::ObjectId& pump, host::ObjectId farPart = {})
{
    WiredBend drawing{pump, {}, {}, {}};
    drawing.wire = builder.Piece(L"RT-W", {50, 0, 0}, {500, 0, 0}, 3, {{L"S304", L"450"}});
    drawing.bend = builder.PartAt(L"RBL-W", {510, 0, 0}, {{500, 0, 0}, {510, 10, 0}}, 3);
    {
        auto reference = host::OpenForRead<host::BlockReference>(drawing.bend);
        auto block = host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId());
        // The centre is given relative to the bend's insertion point and lies at (500, 10) in the
        // drawing. From 270 degrees to 0 the arc runs from (500, 0) to (510, 10), the bend's two
        // marks. GetPartArcRadius needs this arc; without one it would report 150.
        EXPECT_TRUE(block->AppendEntity(std::make_unique<host::Arc>(
            host::Point3d{-10, 10, 0}, host::Vector3d(0, 0, 1), 10.0, 4.71238898, 0.0)));
    }
    drawing.beyond = builder.Piece(L"RT-W", {510, 10, 0}, {510, 300, 0}, 3, {{L"S304", L"290"}});
    host::ObjectIdList members{drawing.pump, drawing.wire, drawing.bend, drawing.beyond};
    if (!farPart.IsNull())
        members.push_back(farPart);
    builder.Group(L"*", members, false);
    return drawing;
}

// After the move: the old bend is gone, one refitted bend stands at bendAt with the old radius or
// a smaller one, a wire runs from wireStart to it and one piece on from it to the far end.
void ExpectRefittedBend(const host::Database& db, const WiredBend& drawing,
                        const host::Point3d& wireStart, const host::Point3d& bendAt)
{
    EXPECT_FALSE(host::OpenForRead<host::Entity>(drawing.bend)) << "the old bend goes";
    host::ObjectIdList bends;
    // Bends and pieces are gathered in a scope of their own, so the model space is closed before
    // the single parts are read.
    host::ObjectIdList pieces;
    {
        auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
        for (host::ObjectId id : space->EntityIds()) {
            auto entity = host::OpenForRead<host::Entity>(id);
            if (!entity || !entity->IsVisible())
                continue;
            if (equipment::GetPartClassByName(id) == equipment::kClassBend)
                bends.push_back(id);
            if (equipment::GetPartClassByName(id) == equipment::kClassRoutePiece)
                pieces.push_back(id);
        }
    }
    ASSERT_EQ(bends.size(), 1u);
    auto reference = host::OpenForRead<host::BlockReference>(bends[0]);
    ASSERT_TRUE(reference);
    EXPECT_NEAR(reference->Position().DistanceTo(bendAt), 0, 1e-6) << "where the bend now stands";
    // The bend is fitted with the radius of the old one, 10, or with half of it, 5, and no other
    // value is accepted.
    const double radius = equipment::GetPartArcRadius(bends[0]);
    EXPECT_TRUE(radius == 10.0 || radius == 5.0) << radius;
    const auto bendEnds = equipment::PartMarksOnLayer(bends[0], KXCONECT_LAYER);
    ASSERT_EQ(bendEnds.size(), 2u);
    // The tolerance of 0.001 is wider than for the bend's position, because these points come from
    // the calculated ends of the arc.
    auto meets = [&](host::ObjectId piece, const host::Point3d& p) {
        for (const host::Point3d& end : equipment::PartMarksOnLayer(piece, KXCONECT_LAYER))
            if (end.DistanceTo(p) < 1e-3)
                return true;
        return false;
    };
    int wireToBend = 0;
    int bendToFarEnd = 0;
    for (host::ObjectId piece : pieces) {
        // The refitted bend may number its ends either way, so a piece may meet any of the two.
        const bool atBend = meets(piece, bendEnds[0]) || meets(piece, bendEnds[1]);
        wireToBend += atBend && meets(piece, wireStart) ? 1 : 0;
        bendToFarEnd += atBend && meets(piece, {510, 300, 0}) ? 1 : 0;
    }
    EXPECT_EQ(wireToBend, 1) << "the wire runs from the pump to the refitted bend";
    EXPECT_EQ(bendToFarEnd, 1) << "the piece beyond runs on from the refitted bend";
    EXPECT_EQ(pieces.size(), 2u) << "no stub is left at the old bend";
}

// The pump lifts the near end of the wire to (50, 100), so the wire now reaches the bend at a
// slant and the old quarter arc no longer fits. The bend keeps its place at (510, 0) although it
// was not selected.
TEST_F(LumpMoveTest, StayingWiringBendIsRefittedBetweenTheNewWireAndThePieceBeyond)
{
    const WiredBend drawing = LumpMoveTest_WiredBend(*builder, Pump({0, 0, 0}));
    PickFirst({drawing.pump, drawing.wire});
    Click(0, 0);
    Click(0, 100);
    equipment::RunLumpMoveCommand();

    ExpectRefittedBend(Db(), drawing, {50, 100, 0}, {510, 0, 0});
}

// The bend moves down by 100 with the wire, the piece beyond stays: the bend is refitted at its
// new place and the piece beyond stretched down to it.
TEST_F(LumpMoveTest, WiringBendMovingWithTheSetIsRefittedWhereItGoesAndThePieceBeyondFollows)
{
    // The piece beyond is left out of the selection; it has to reach from its far end at (510,
    // 300) down to the bend near (510, -100).
    const WiredBend drawing = LumpMoveTest_WiredBend(*builder, Pump({0, 0, 0}));
    PickFirst({drawing.wire, drawing.bend});
    Click(0, 0);
    Click(0, -100);
    equipment::RunLumpMoveCommand();

    // The pump stays: the wire is laid anew from its point.
    ExpectRefittedBend(Db(), drawing, {50, 0, 0}, {510, -100, 0});
}

// Differs from the test before in that the pump is selected too. With both neighbours moving there
// is no end left to hold the wire, but the bend must still be refitted because the piece beyond
// stays.
TEST_F(LumpMoveTest, WiringBendMovingWithThePumpAndTheWireIsRefittedWhereItGoes)
{
    const WiredBend drawing = LumpMoveTest_WiredBend(*builder, Pump({0, 0, 0}));
    PickFirst({drawing.pump, drawing.wire, drawing.bend});
    Click(0, 0);
    Click(0, -100);
    equipment::RunLumpMoveCommand();

    // Both ends of the wire move: it moves as it is and still meets the refitted bend.
    ExpectRefittedBend(Db(), drawing, {50, -100, 0}, {510, -100, 0});
}

TEST_F(LumpMoveTest, WiringBendAndPieceBeyondMovingToAStayingPartMeetAgain)
{
    // The piece beyond moves too, but its far end is held by a pump that stays: the bend is fitted
    // to the line from its new place to that pump, and the piece is laid anew along it.
    const host::ObjectId farPump = Pump({460, 300, 0});
    const WiredBend drawing = LumpMoveTest_WiredBend(*builder, Pump({0, 0, 0}), farPump);
    // Both pumps are left out, so the wire is held at (50, 0) and the piece beyond at the far
    // pump's mark, (510, 300), while the bend between them goes to (510, -100).
    PickFirst({drawing.wire, drawing.bend, drawing.beyond});
    Click(0, 0);
    Click(0, -100);
    equipment::RunLumpMoveCommand();

    ExpectRefittedBend(Db(), drawing, {50, 0, 0}, {510, -100, 0});
    // Unlike the bend tests above, the selected piece beyond is itself replaced by a new object.
    EXPECT_FALSE(host::OpenForRead<host::Entity>(drawing.beyond)) << "the old piece beyond goes";
}

// The mark is not selected and is no neighbour in the sense of a part, so the wire moves unchanged
// and has to take the mark from (0, 0) to (0, 200) with it.
TEST_F(LumpMoveTest, EndMarkOfAWireWithNothingElseAtItsEndsMovesWithTheWire)
{
    const host::ObjectId wire = builder->Piece(L"RT-W", {0, 0, 0}, {300, 0, 0}, 3);
    const host::ObjectId mark = builder->PartAt(L"EM-1", {0, 0, 0}, {{0, 0, 0}}, std::nullopt);
    // IsEndMarkBlock turns down a part whose attribute record reads as found, so the record is
    // written without any strings before the run.
    ASSERT_EQ(hostutil::WriteXDataStrings(mark, L"KX_ATTR", {}), hostutil::XDataWrite::Written);
    builder->Group(L"*", {wire, mark}, false);
    PickFirst({wire});
    Click(0, 0);
    Click(0, 200);
    equipment::RunLumpMoveCommand();
    const auto ends = equipment::PartMarksOnLayer(wire, KXCONECT_LAYER);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_NEAR(ends[0].DistanceTo({0, 200, 0}), 0, 1e-6) << "the wire moved as it is";
    EXPECT_NEAR(PositionOf(mark).DistanceTo({0, 200, 0}), 0, 1e-6) << "its end mark went along";
    EXPECT_TRUE(Visible(mark));
}

// The pump's mark passes the elbow, from 50 to 1050, with the elbow at 500. Seen from the pump the
// piece used to run to the right and now runs to the left, so the elbow has to be mirrored
// although it does not change place.
TEST_F(LumpMoveTest, MovingPastTheFixedEndReversesThePieceAndMirrorsTheFixedElbow)
{
    const host::ObjectId pump = Pump({0, 0, 0});
    const auto [piece, elbow] = GroupDuctToFixedElbow(*builder, pump);
    PickFirst({pump, piece});
    Click(0, 0);
    Click(1000, 0);
    equipment::RunLumpMoveCommand();

    EXPECT_NEAR(PositionOf(elbow).DistanceTo({500, 0, 0}), 0, 1e-9) << "the elbow stays";
    auto turned = host::OpenForRead<host::BlockReference>(elbow);
    ASSERT_TRUE(turned);
    EXPECT_LT(turned->ScaleFactors().sx, 0) << "and is mirrored to face the reversed piece";
    // Closes the elbow before the piece is read.
    turned = {};
    const auto ends = equipment::PartMarksOnLayer(piece, KXCONECT_LAYER);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_TRUE((ends[0].DistanceTo({1050, 0, 0}) < 1e-6 && ends[1].DistanceTo({500, 0, 0}) < 1e-6) ||
                (ends[1].DistanceTo({1050, 0, 0}) < 1e-6 && ends[0].DistanceTo({500, 0, 0}) < 1e-6))
        << ends[0].x << " " << ends[1].x;
}

// The counterpart of the reversal: after a move of 200 the pump's mark is at 250, still left of
// the elbow at 500, so the piece only gets shorter and the elbow's X scale stays positive.
TEST_F(LumpMoveTest, PieceThatKeepsItsDirectionLeavesTheFixedElbowAsItIs)
{
    const host::ObjectId pump = Pump({0, 0, 0});
    const host::ObjectId piece = builder->Piece(L"RT-D", {50, 0, 0}, {500, 0, 0}, 2);
    const host::ObjectId elbow =
        builder->PartAt(L"RBL-E", {500, 0, 0}, {{500, 0, 0}, {500, 100, 0}}, 2);
    builder->Group(L"*", {pump, piece, elbow}, false);
    PickFirst({pump, piece});
    Click(0, 0);
    Click(200, 0);
    equipment::RunLumpMoveCommand();
    EXPECT_GT(host::OpenForRead<host::BlockReference>(elbow)->ScaleFactors().sx, 0);
}

// Needs no drawing, since the function works on the name alone. The three RBS names show that the
// fourth letter counts only there: L gives 5, T gives 6 and anything else 7. RBX stands for an
// unknown third letter, which is 12, and XX for a name outside the three prefixes, which is -1.
TEST(LumpMoveSubclasses, FinerClassByPartName)
{
    struct Case {
        const wchar_t* name;
        int subclass;
    };
    const Case cases[] = {{L"KK-1", 0},  {L"RT-1", 1},  {L"RB4-1", 10}, {L"RBC-1", 4},
                          {L"RBE-1", 9}, {L"RBL-1", 2}, {L"RBR-1", 8},  {L"RBSL-1", 5},
                          {L"RBST-1", 6}, {L"RBS-1", 7}, {L"RBT-1", 3},  {L"RB9-1", 11},
                          {L"RBX-1", 12}, {L"XX-1", -1}};
    for (const Case& c : cases)
        EXPECT_EQ(equipment::PartSubclassOfName(c.name), c.subclass) << host::ToUtf8(c.name);
}

}  // namespace
}  // namespace tarvo::testing
