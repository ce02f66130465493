// The redraw of the lump move's pieces: the notes a piece held before the move come back once on
// the piece that stands for it, where the move leaves them — in their place in the drawing when
// only the piece's first end moved, along with the piece when all of it moved, and on a wiring
// piece laid anew in place of the old one.
#include "tarvo/equipment/tools/routemove/lump_piece_redraw.h"

#include "route_drawing_fixture.h"
#include "route_piece_test_reads.h"
#include "tarvo/equipment/tools/routemove/lump_move_command.h"
#include "tarvo/equipment/tools/routemove/route_piece_services.h"
#include "tarvo/common/rebuild/piece_capture.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/ui/input_queue.h"

#include <memory>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

class LumpPieceRedrawTest : public RouteDrawingTest {
protected:
    static void Click(double x, double y)
    {
        host::InputQueue::Get().Push(host::MouseAction{.point = {x, y, 0}});
    }
    host::ObjectId Pump(const host::Point3d& at)
    {
        kxcomn_test::PartSpec pump;
        pump.name = L"KK-PUMP";
        pump.at = at;
        pump.connectMarks = {{50, 0, 0}};
        pump.linkKind = 0;
        return builder->Place(pump);
    }
    static void AddNote(host::ObjectId piece, const host::Point3d& world)
    {
        AddTextInPiece(piece, world, L"note", tarvo::routeedit::kRouteNoteLayer, 50.0);
    }
    static std::vector<host::Point3d> NotesOf(host::ObjectId piece)
    {
        return TextPlacesInPiece(piece, L"note");
    }
};

TEST_F(LumpPieceRedrawTest, NoteOfAPieceStretchedAtItsFirstEndKeepsItsPlace)
{
    const host::ObjectId pump = Pump({0, 0, 0});
    const auto [piece, elbow] = GroupDuctToFixedElbow(*builder, pump);
    AddNote(piece, {250, 50, 0});
    doc->SetPickFirst({pump, piece});
    Click(0, 0);
    Click(-100, 0);
    equipment::RunLumpMoveCommand();

    const auto ends = equipment::PartMarksOnLayer(piece, KXCONECT_LAYER);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_NEAR(ends[0].DistanceTo({-50, 0, 0}), 0, 1e-6) << "stretched to the moved pump";
    const std::vector<host::Point3d> notes = NotesOf(piece);
    ASSERT_EQ(notes.size(), 1u) << "the note comes back once";
    EXPECT_NEAR(notes[0].DistanceTo({250, 50, 0}), 0, 1e-6) << notes[0].x << " " << notes[0].y;
}

TEST_F(LumpPieceRedrawTest, NoteOfAPieceMovedWholeGoesAlong)
{
    // A route kind the following leaves to the general commit: the piece moves as it is.
    const host::ObjectId piece = builder->Piece(L"RT-X", {0, 0, 0}, {300, 0, 0}, 5);
    AddNote(piece, {150, 50, 0});
    doc->SetPickFirst({piece});
    Click(0, 0);
    Click(0, 200);
    equipment::RunLumpMoveCommand();

    const auto ends = equipment::PartMarksOnLayer(piece, KXCONECT_LAYER);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_NEAR(ends[0].DistanceTo({0, 200, 0}), 0, 1e-6);
    const std::vector<host::Point3d> notes = NotesOf(piece);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NEAR(notes[0].DistanceTo({150, 250, 0}), 0, 1e-6) << notes[0].x << " " << notes[0].y;
}

TEST_F(LumpPieceRedrawTest, WiringPieceLaidAnewCarriesTheOldPiecesNote)
{
    const host::ObjectId pump = Pump({0, 0, 0});
    const host::ObjectId wire =
        builder->Piece(L"RT-W", {50, 0, 0}, {500, 0, 0}, 3, {{L"S304", L"450"}});
    const host::ObjectId bend =
        builder->PartAt(L"RBL-W", {510, 0, 0}, {{500, 0, 0}, {510, 10, 0}}, 3);
    builder->Group(L"*", {pump, wire, bend}, false);
    AddNote(wire, {250, 50, 0});
    doc->SetPickFirst({pump, wire});
    Click(0, 0);
    Click(0, 100);
    equipment::RunLumpMoveCommand();

    ASSERT_FALSE(host::OpenForRead<host::Entity>(wire)) << "the old piece goes";
    const host::ObjectIdList pieces = VisibleRoutePieces(Db());
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(NotesOf(pieces[0]).size(), 1u) << "the new piece holds the note once";
}

TEST_F(LumpPieceRedrawTest, RedrawWithoutARunLeavesThePieceAlone)
{
    const host::ObjectId piece = builder->Piece(L"RT-D", {0, 0, 0}, {300, 0, 0}, 2);
    AddNote(piece, {150, 50, 0});
    equipment::MovedPieceRun run = equipment::CollectMovedPieceRun(host::ObjectId());
    EXPECT_FALSE(run.collected) << "no piece, no run";
    equipment::RedrawMovedPiece(piece, run);
    const std::vector<host::Point3d> notes = NotesOf(piece);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NEAR(notes[0].DistanceTo({150, 50, 0}), 0, 1e-6);
}

}  // namespace
}  // namespace tarvo::testing
