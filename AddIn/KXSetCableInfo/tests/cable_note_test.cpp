// KX_DrawCableInfo on a routed piece: the note window's drag placing one block per note with a
// line per cable, on either side of the leader, the refusals (locked layers, inconsistent items)
// and the restart for the next piece.
#include "AddIn/KXSetCableInfo/notes/cable_note.h"

#include "AddIn/KXSetCableInfo/tests/cable_fixture.h"
#include "AddIn/KXSetCableInfo/tests/cable_floor_builder.h"
#include "AddIn/WireBundle/common/note/draw_note.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/drawing_render.h"
#include "host/geom/extents.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"

#include <gtest/gtest.h>

#include <memory>

namespace cableinfo_test {
namespace {

// Runs the note command against a scripted input queue: each case queues its pick and points
// first, then calls the command, which consumes them as if they were typed. The set-up gives one
// piece two cables and opens the note window, whose session settings decide what a note's lines
// contain. Results are read back from the drawing as block references in model space, from the
// message transcript, and from the command strings the document holds for later.
class CableNote : public CableFixture {
protected:
    void SetUp() override
    {
        CableFixture::SetUp();
        OpenProject();
        // The builder takes the database of the current document, so the project must be open
        // before it is made.
        floor = std::make_unique<CableFloorBuilder>();
        piece = floor->Piece({0, 0, 0}, {100, 0, 0}, 100000);
        // The items are parallel comma lists in which the same position means the same cable:
        // entry 1 of each gives KK-1, KK-2, C1 and CV2sq-3C, entry 2 the other cable. Their counts
        // must agree, or the command refuses the piece.
        for (const auto& [id, value] : {std::pair{L"CB03", L"CV2sq-3C,VVF2.0-2C"},
                                        {L"CB04", L"KK-1,KK-4"},
                                        {L"CB06", L"KK-2,KK-5"},
                                        {L"CB08", L"C1,C4"}})
            ASSERT_EQ(cableinfo::SetCableAttribute(piece, id, value, 1, 1, false), 0);
        ASSERT_NE(cableinfo::OpenNoteWindow(), nullptr);
    }
    void TearDown() override
    {
        // The window is closed and the builder dropped before the base fixture takes down what
        // they were built on.
        cableinfo::CloseNoteWindow();
        floor.reset();
        CableFixture::TearDown();
    }
    host::Database& Db() { return host::DocumentManager::Get().Current()->GetDatabase(); }
    static void Queue(host::InputEvent event) { host::InputQueue::Get().Push(std::move(event)); }
    // A pick on the piece at (x, y), as a click there.
    static void QueuePick(host::ObjectId, double x, double y)
    {
        // The entity argument is not used: the piece is found by position, so the point must lie
        // on it.
        Queue(host::PickAtPoint{.point = {x, y, 0}});
    }
    static void Point(double x, double y)
    {
        // The cursor moves first, so the drag has a position to follow, and the typed coordinates
        // then accept the point. Six decimals from to_wstring, as in 40.000000,20.000000, are
        // enough for these whole numbers.
        Queue(host::CursorMove{.point = {x, y, 0}});
        Queue(host::TypedText{std::to_wstring(x) + L"," + std::to_wstring(y)});
    }
    // The note block references of model space.
    host::ObjectIdList Notes()
    {
        host::ObjectIdList notes;
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (host::ObjectId id : space->EntityIds()) {
            wchar_t name[260] = {};
            // Model space also holds the wiring pieces, so notes are told apart by the prefix of
            // their block name. They come in the order of the space's entities, on which the
            // second case's notes[1] relies.
            if (KxComn_GetIDByBlockName(id, name) == 0 && std::wstring(name).starts_with(L"MWNT"))
                notes.push_back(id);
        }
        return notes;
    }
    static std::vector<std::wstring> TextsOf(host::ObjectId note)
    {
        std::vector<std::wstring> texts;
        auto reference = host::OpenForRead<host::BlockReference>(note);
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        // The texts belong to the block definition and not to the reference. Entities of other
        // kinds fail to open as text and are skipped.
        for (host::ObjectId id : block->EntityIds())
            if (auto text = host::OpenForRead<host::Text>(id))
                texts.push_back(text->TextString());
        return texts;
    }
    void SetLocked(const std::wstring& name, bool locked)
    {
        (void)KxComn_createLayer(name.c_str(), nullptr);
        auto table = Db().OpenForRead<host::LayerTable>(Db().LayerTableId());
        const host::ObjectId id = *table->GetId(name);
        // The layer table is closed before one of its records is opened for writing.
        table.Close();
        auto record = host::OpenForWrite<host::LayerRecord>(id);
        ASSERT_TRUE(record);
        (void)record->SetLocked(locked);
    }
    bool IsLocked(const std::wstring& name)
    {
        auto table = Db().OpenForRead<host::LayerTable>(Db().LayerTableId());
        // The layer must exist already, since the lookup is dereferenced directly. SetLocked
        // creates it first and may be called again for the same name.
        const host::ObjectId id = *table->GetId(name);
        table.Close();
        return host::OpenForRead<host::LayerRecord>(id)->IsLocked();
    }
    static std::deque<host::Document::PendingString>& Pending()
    {
        return host::DocumentManager::Get().Current()->PendingStrings();
    }

    std::unique_ptr<CableFloorBuilder> floor;
    host::ObjectId piece;
};

TEST_F(CableNote, TwoNotesOnEitherSideAreOneBlockEachWithALinePerCable)
{
    // The pick starts the leader at x 30, the first point ends it at x 40, and the second only
    // chooses the side: 70 lies to the right of 40.
    QueuePick(piece, 30, 0);
    Point(40, 20);
    Point(70, 25);  // right of the leader's end
    cableinfo::KX_DrawCableInfo();
    ASSERT_EQ(Notes().size(), 1u);
    EXPECT_EQ(TextsOf(Notes()[0]),
              (std::vector<std::wstring>{L"KK-1 KK-2 C1 CV2sq-3C", L"KK-4 KK-5 C4 VVF2.0-2C"}));
    // After a placed note the command leaves its own name with the document, so that it starts
    // again for the next piece.
    ASSERT_EQ(Pending().size(), 1u);
    EXPECT_EQ(Pending().front().text, L"KX_DrawCableInfo ");
    Pending().clear();

    // Without the cable number its separating blank goes too, so the lines below have single
    // blanks throughout.
    cableinfo::Session().noteCableNo = false;
    QueuePick(piece, 80, 0);
    Point(70, -20);
    Point(30, -25);  // left of it: the box's right edge ends at the leader's end
    cableinfo::KX_DrawCableInfo();
    const host::ObjectIdList notes = Notes();
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(TextsOf(notes[1]),
              (std::vector<std::wstring>{L"KK-1 KK-2 CV2sq-3C", L"KK-4 KK-5 VVF2.0-2C"}));
    {
        auto reference = host::OpenForRead<host::BlockReference>(notes[1]);
        EXPECT_EQ(reference->Layer(), KXTABLE_LAYER);
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        double rightmost = -1e9;
        for (host::ObjectId id : block->EntityIds())
            if (auto text = host::OpenForRead<host::Text>(id))
                rightmost = std::max(rightmost, text->Position().x);
        // Text positions are relative to the block, so the reference's position is added before
        // comparing with x 70, the leader's end. The insertion points are compared here, not the
        // far ends of the texts.
        EXPECT_LT(rightmost + reference->Position().x, 70.0) << "the texts lie left of the leader";
    }
    ASSERT_TRUE(host::dxf::Write(Db(), Folder() / "cable_notes.dxf"));
    host::DrawingPicture picture;
    picture.window = host::Extents2d{{-10, -45}, {130, 45}};
    EXPECT_EQ(host::RenderDrawing(Db(), picture, Folder() / "cable_notes.png"), host::Status::Ok);
}

TEST_F(CableNote, APieceWithoutCableDataGetsTheFormatsOwnCharacters)
{
    const host::ObjectId bare = floor->Piece({0, 50, 0}, {100, 50, 0}, 100000);
    QueuePick(bare, 30, 50);
    Point(40, 70);
    Point(70, 75);
    cableinfo::KX_DrawCableInfo();
    ASSERT_EQ(Notes().size(), 1u);
    // The three blanks are what remains of the format \"C D A B\" when all four items are empty:
    // one line is still drawn.
    EXPECT_EQ(TextsOf(Notes()[0]), std::vector<std::wstring>{L"   "});
}

TEST_F(CableNote, InconsistentItemsAreRefusedOnTheCommandLine)
{
    // CB08 now names one cable while the other items still name two. The refusal goes to the
    // command line, places no block and asks for no restart.
    ASSERT_EQ(cableinfo::SetCableAttribute(piece, L"CB08", L"C1", 1, 1, false), 0);
    QueuePick(piece, 30, 0);
    host::Transcript::Get().Clear();
    cableinfo::KX_DrawCableInfo();
    EXPECT_TRUE(Notes().empty());
    EXPECT_NE(Printed().find("属性情報に不整合があるため"), std::string::npos);
    EXPECT_TRUE(Pending().empty());
}

TEST_F(CableNote, ALockedLayerIsNamedAndTheProgramLayersAreUnlockedByAnAcceptedPick)
{
    // Two locks are tested: the layer of the picked piece, which the user has to unlock, and a
    // layer of the program, which the command unlocks itself.
    SetLocked(L"PIECES", true);
    {
        auto entity = host::OpenForWrite<host::Entity>(piece);
        (void)entity->SetLayer(L"PIECES");
    }
    SetLocked(KXCONECT_LAYER, true);
    QueuePick(piece, 30, 0);  // refused: the prompt asks again and the queue ends it
    host::Transcript::Get().Clear();
    cableinfo::KX_DrawCableInfo();
    EXPECT_EQ(Boxes(),
              std::vector<std::wstring>{L"画層 PIECES がﾛｯｸされています、確認してください。"});
    EXPECT_TRUE(Notes().empty());
    SetLocked(L"PIECES", false);
    QueuePick(piece, 30, 0);
    // The pick is accepted before the drag is cancelled, so the program layer is unlocked although
    // no note is made, and it stays so.
    Queue(host::EscapeKey{});  // the drag cancelled: no note
    cableinfo::KX_DrawCableInfo();
    EXPECT_FALSE(IsLocked(KXCONECT_LAYER));
    EXPECT_TRUE(Notes().empty());
}

}  // namespace
}  // namespace cableinfo_test
