// Route pieces under the host's STRETCH, TRIM and EXTEND: exploded at the end of the selection,
// edited by the host and rebuilt as new anonymous definitions, or put back when the command is
// cancelled; layer "0" and ORTHOMODE as they were afterwards.
#include "tarvo/app/piece_rebuild.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "route_drawing_fixture.h"
#include "tarvo/standin/pending_calls.h"
#include "tarvo/app/route_filter.h"
#include "tarvo/pipe/common/pipe_replace.h"
#include "tarvo/rack/rack_builder.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/text.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/db/undo_history.h"
#include "host/editor/command_loop.h"
#include "host/editor/command_stack.h"
#include "host/editor/host_commands/host_commands.h"
#include "host/editor/sysvars.h"
#include "host/editor/view.h"

#include <memory>

namespace tarvo::testing {
namespace {

// Both test commands are registered under this one name, so TearDown can take them off the command
// stack with a single RemoveGroup.
constexpr wchar_t kTestGroup[] = L"ROUTE_REBUILD_TEST";

// A test places pieces in the drawing, opens a watch for a command, queues the input a user would
// give, runs the queue and then ends the watch, with 5100 where the command went through and -5002
// where it was cancelled. What is compared afterwards is mainly the definition's id, the marks in
// drawing coordinates, the S304 value and the full list of model space.
class PieceRebuildTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        host::RegisterHostCommands();
        // With FILEDIA at 0, commands ask for file names at the prompt, where queued input can
        // answer them; a dialog could not be answered that way.
        ASSERT_EQ(host::SetVarInt(L"FILEDIA", 0), host::Status::Normal);
        // Transparent lets a command be called with a leading apostrophe while another one is
        // active, which is how the last test types TrimExtend.
        const auto transparent = host::CommandFlags::Transparent |
                                 host::CommandFlags::Interruptible | host::CommandFlags::NoHistory;
        auto& stack = host::CommandStack::Get();
        (void)stack.Add(kTestGroup, L"TrimExtend", L"", transparent, [] { RunPendingRebuild(); });
        (void)stack.Add(kTestGroup, L"EndMonitor", L"", transparent, [] { EndInputMonitor(); });
        {
            // The inner scope closes the layer table before the set-up goes on, so it is not left
            // open for write under later code. The Has check keeps a second record of the same
            // name from being added.
            auto layers = host::OpenForWrite<host::LayerTable>(Db().LayerTableId());
            if (!layers->Has(KXCENTERLINE_LAYER))
                (void)layers->Add(std::make_unique<host::LayerRecord>(KXCENTERLINE_LAYER));
        }
        // Cleared last, so that calls still waiting from an earlier test or from the set-up itself
        // do not run inside the test.
        ClearPendingCalls();
    }
    void TearDown() override
    {
        // This is for tests that stop at a failed ASSERT with the watch still open. It also runs
        // after tests that ended their watch themselves, so a second call has to be harmless.
        EndRouteCommandWatch(-5002);
        EndInputMonitor();
        // The builder set by the first stretch test captures a local counter by reference;
        // dropping it here keeps it from being called once that counter is gone.
        rack::SetRackPieceBuilder({});
        (void)host::CommandStack::Get().RemoveGroup(kTestGroup);
        RouteDrawingTest::TearDown();
    }

    // A straight piece from (0,0) to (length,0): connection and length marks at both ends, its
    // centre line, route kind `kind`, length and slope attributes.
    host::ObjectId Piece(int kind, const std::wstring& slope = L"0", double length = 1000,
                         bool hideLines = false,
                         std::vector<kxcomn_test::PartSpec::TextSpec> notes = {})
    {
        kxcomn_test::PartSpec spec;
        spec.name = L"RT-001";
        spec.connectMarks = {{0, 0, 0}, {length, 0, 0}};
        spec.lengthMarks = {{0, 0, 0}, {length, 0, 0}};
        spec.codeLayerLines = {{KXCENTERLINE_LAYER, {length, 0, 0}}};
        spec.linkKind = kind;
        // S304 starts at 1000 and is the value read back after a rebuild, for example 1500 or 600.
        // S402 carries the slope: with "0" the piece may be stretched, with "0.5" it is refused.
        spec.attributes = {{L"S304", L"1000"}, {L"S402", slope}};
        spec.texts = std::move(notes);
        const host::ObjectId piece = builder->Place(spec);
        // The hide lines are appended to the finished definition after Place, so they stand behind
        // the members made from the spec and are the first ones met from the back.
        if (hideLines) {
            auto reference = host::OpenForRead<host::BlockReference>(piece);
            auto block = host::OpenForWrite<host::BlockRecord>(reference->ReferencedBlockId());
            // Drawn so that the walk from the last member meets the far end's line first.
            for (const double x : {0.0, length}) {
                auto line =
                    std::make_unique<host::Line>(host::Point3d{x, -50, 0}, host::Point3d{x, 50, 0});
                (void)line->SetLayer(KXHIDE_LAYER);
                EXPECT_TRUE(block->AppendEntity(std::move(line)));
            }
        }
        return piece;
    }

    // The piece's points on the layer, world coordinates, in the definition's order.
    static std::vector<host::Point3d> Marks(host::ObjectId piece, const std::wstring& layer)
    {
        std::vector<host::Point3d> marks;
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        auto block = host::OpenForRead<host::BlockRecord>(reference->ReferencedBlockId());
        // Each member of the definition is tried as a point; one of another type gives a null
        // pointer and is skipped. The block transform turns definition coordinates into drawing
        // ones, so a reference at (0,5000,0) gives its far end as (1000,5000,0).
        for (const host::ObjectId id : block->EntityIds())
            if (auto p = host::OpenForRead<host::PointEntity>(id); p && p->Layer() == layer)
                marks.push_back(reference->BlockTransform() * p->Position());
        return marks;
    }
    host::ObjectId DefinitionOf(host::ObjectId piece)
    {
        // An id is handed back rather than an open block, so nothing stays open while the host
        // runs. A rebuilt piece is told from an untouched one by this id, since a rebuild gives
        // the reference another definition.
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        return reference ? reference->ReferencedBlockId() : host::ObjectId{};
    }
    std::wstring Attribute(host::ObjectId piece, const std::wstring& id)
    {
        CAttributeData data;
        return data.GetValueAttID(piece, id);
    }
    host::ObjectIdList ModelSpace()
    {
        // Callers get a list of their own, with the space closed again, so they may erase entities
        // while looping over it. Tests compare the whole list, not just its size, to find anything
        // left behind.
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        return space ? space->EntityIds() : host::ObjectIdList{};
    }
    host::ObjectId AddLine(host::Point3d a, host::Point3d b)
    {
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        // A failed append gives an empty id instead of stopping the test here.
        return space->AppendEntity(std::make_unique<host::Line>(a, b)).ValueOr(host::ObjectId{});
    }
    void LockLayerZero(bool locked)
    {
        auto layers = host::OpenForRead<host::LayerTable>(Db().LayerTableId());
        // Read access to the table is enough, since just the record is changed. Layer "0" exists
        // in every drawing, so its id is used without a check.
        auto zero = host::OpenForWrite<host::LayerRecord>(*layers->GetId(L"0"));
        ASSERT_EQ(zero->SetLocked(locked), host::Status::Ok);
    }
    bool LayerZeroLocked()
    {
        auto layers = host::OpenForRead<host::LayerTable>(Db().LayerTableId());
        return host::OpenForRead<host::LayerRecord>(*layers->GetId(L"0"))->IsLocked();
    }
    static void Type(std::initializer_list<const wchar_t*> words)
    {
        // Words are queued, not run: each becomes an answer of its own, and nothing happens until
        // Run works the queue off.
        for (const wchar_t* w : words)
            host::InputQueue::Get().Push(host::TypedText{w});
    }
    static void Push(host::InputEvent e) { host::InputQueue::Get().Push(std::move(e)); }
    static void Run() { (void)host::RunCommandPromptUntilIdle(); }

    // STRETCH of everything in the crossing window a-b by the displacement, watched throughout.
    void Stretch(host::Point3d a, host::Point3d b, const wchar_t* to)
    {
        // The watch must be open before the command runs, or the selection would go by unseen. It
        // is still open on return, so that a test can look at the filter and the monitor; ending
        // it is left to the caller.
        BeginRouteCommandWatch(L"STRETCH");
        Type({L"STRETCH"});
        Push(host::AreaSelection{host::AreaKind::Crossing, {a, b}});
        // Enter closes the selection. After it "0,0" is the base point and `to` the second point,
        // which makes `to` the displacement itself.
        Push(host::EnterKey{});
        Type({L"0,0", to});
        Run();
    }

    static bool Near(const host::Point3d& a, const host::Point3d& b)
    {
        // The distance is taken in three dimensions, so an unwanted change of height fails as
        // well.
        return a.DistanceTo(b) < 1e-6;
    }
};

// The window from x = 900 to 1100 takes in the end at 1000 but not the start at 0, so one end
// moves and the other holds: 1000 + 500 = 1500.
TEST_F(PieceRebuildTest, StretchOfOneEndRebuildsThePieceFromTheStretchedMembers)
{
    struct Case {
        const char* name;
        int kind;
    };
    const Case cases[] = {
        {"pipe piece keeps its stretched members", 1},
        {"cable rack goes to its builder", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case compares the whole of model space with its own piece, so the entities of the
        // case before have to go first.
        for (const host::ObjectId id : ModelSpace())
            (void)host::OpenForWrite<host::Entity>(id)->Erase();
        int rackCalls = 0;
        // The builder must get the ends as they are after the stretch, in drawing coordinates. It
        // is set for both kinds, so that a call made for the pipe piece would show in the count at
        // the end.
        rack::SetRackPieceBuilder([&](host::ObjectId, const host::Point3d& s,
                                      const host::Point3d& e, const host::Point3d&,
                                      const host::Point3d&) {
            EXPECT_TRUE(Near(s, {0, 0, 0}));
            EXPECT_TRUE(Near(e, {1500, 0, 0}));
            ++rackCalls;
            return 0;
        });
        const host::ObjectId piece = Piece(c.kind);
        const host::ObjectId oldDefinition = DefinitionOf(piece);
        // Layer "0" is locked and ORTHOMODE set to 0 up front so that both can be seen to come
        // back: a lock lifted for the rebuild has to be set again.
        LockLayerZero(true);
        ASSERT_EQ(host::SetVarInt(L"ORTHOMODE", 0), host::Status::Normal);

        Stretch({900, -50, 0}, {1100, 50, 0}, L"500,0");
        // The monitor waits for a drag; EndMonitor is what it would have run.
        ASSERT_NE(CurrentMonitor(), nullptr);
        // Ending the monitor is expected to turn ORTHOMODE on, and ending the watch to put back
        // the 0 set above. Without the check between the two calls, the later one would also pass
        // if nothing had touched the variable.
        EndInputMonitor();
        EXPECT_EQ(host::GetVarInt(L"ORTHOMODE"), 1);
        EndRouteCommandWatch(5100);

        EXPECT_EQ(host::GetVarInt(L"ORTHOMODE"), 0) << "restored at the end";
        EXPECT_TRUE(LayerZeroLocked());
        // The reference keeps its id and gets another definition, so whatever holds the id of the
        // piece can go on using it after the rebuild.
        const host::ObjectId definition = DefinitionOf(piece);
        ASSERT_NE(definition, oldDefinition);
        EXPECT_TRUE(host::OpenForRead<host::BlockRecord>(definition)->IsAnonymous());
        EXPECT_TRUE(oldDefinition.IsErased()) << "no other reference used it";
        EXPECT_EQ(Attribute(piece, L"S304"), L"1500");
        const auto ends = Marks(piece, KXCONECT_LAYER);
        ASSERT_EQ(ends.size(), 2u);
        EXPECT_TRUE(Near(ends[0], {0, 0, 0})) << "the other end stays";
        EXPECT_TRUE(Near(ends[1], {1500, 0, 0}));
        const auto lengths = Marks(piece, KXLENGTH_LAYER);
        ASSERT_EQ(lengths.size(), 2u);
        EXPECT_TRUE(Near(lengths[1], {1500, 0, 0}));
        EXPECT_TRUE(Near(host::OpenForRead<host::BlockReference>(piece)->Position(), {0, 0, 0}));
        EXPECT_EQ(ModelSpace(), host::ObjectIdList{piece}) << "no exploded entity is left";
        EXPECT_EQ(rackCalls, c.kind == 4 ? 1 : 0);
        // Unlocked for the next case, which erases and places entities before it locks the layer
        // again.
        LockLayerZero(false);
    }
}

TEST_F(PieceRebuildTest, AStretchedPipePieceKeepsItsSizeAndHeightNotes)
{
    // Both notes lie left of the window, which starts at x = 900, so they belong to the exploded
    // piece without being stretched.
    const host::ObjectId piece = Piece(1, L"0", 1000, false,
                                       {{KXANNOSIZE_LAYER, {500, 80, 0}, L"50A"},
                                        {KXANNOFL_LAYER, {620, 80, 0}, L"FL+1500"}});
    LockLayerZero(true);
    Stretch({900, -50, 0}, {1100, 50, 0}, L"500,0");
    ASSERT_NE(CurrentMonitor(), nullptr);
    EndInputMonitor();
    EndRouteCommandWatch(5100);
    LockLayerZero(false);

    EXPECT_EQ(Attribute(piece, L"S304"), L"1500");
    std::vector<std::pair<std::wstring, std::wstring>> notes;
    auto reference = host::OpenForRead<host::BlockReference>(piece);
    auto block = host::OpenForRead<host::BlockRecord>(reference->ReferencedBlockId());
    for (const host::ObjectId id : block->EntityIds())
        if (auto text = host::OpenForRead<host::Text>(id)) {
            notes.emplace_back(text->Layer(), text->TextString());
            // Had a note moved along with the end, it would stand at 500 + 500 = 1000 or 620 + 500
            // = 1120, both beyond 900.
            EXPECT_LT((reference->BlockTransform() * text->Position()).x, 900)
                << "outside the window: not moved";
        }
    // Comparing the full list also catches a note that is lost, doubled or put on the other's
    // layer, and it holds the two in their old order.
    EXPECT_EQ(notes, (std::vector<std::pair<std::wstring, std::wstring>>{
                         {KXANNOSIZE_LAYER, L"50A"}, {KXANNOFL_LAYER, L"FL+1500"}}));
    EXPECT_EQ(ModelSpace(), host::ObjectIdList{piece}) << "no exploded entity is left";
}

// Here the start at x = 0 is in the window and goes to -300, so the piece grows to 1000 + 300 =
// 1300 and its insertion point has to follow.
TEST_F(PieceRebuildTest, StretchedStartBecomesTheNewInsertionPoint)
{
    const host::ObjectId piece = Piece(1);
    Stretch({-100, -50, 0}, {100, 50, 0}, L"-300,0");
    // The watch is ended without EndInputMonitor before it, so the rebuild must not depend on that
    // call.
    EndRouteCommandWatch(5100);

    EXPECT_TRUE(Near(host::OpenForRead<host::BlockReference>(piece)->Position(), {-300, 0, 0}));
    EXPECT_EQ(Attribute(piece, L"S304"), L"1300");
    const auto ends = Marks(piece, KXCONECT_LAYER);
    ASSERT_EQ(ends.size(), 2u);
    // The order of the marks holds too: the moved start is still the first one.
    EXPECT_TRUE(Near(ends[0], {-300, 0, 0}));
    EXPECT_TRUE(Near(ends[1], {1000, 0, 0})) << "the far end stays";
    // The definition is drawn from the new insertion point, with its origin there.
    auto block = host::OpenForRead<host::BlockRecord>(DefinitionOf(piece));
    EXPECT_TRUE(Near(block->Origin(), {0, 0, 0}));
    EXPECT_EQ(ModelSpace(), host::ObjectIdList{piece});
}

TEST_F(PieceRebuildTest, UndoOfACompletedStretchLeavesNoTemporaryEntity)
{
    host::BeginUndoStep(Db());  // the drawing as it was before the command
    const host::ObjectId piece = Piece(1);
    const host::ObjectId definition = DefinitionOf(piece);
    Stretch({900, -50, 0}, {1100, 50, 0}, L"500,0");
    // The rebuild happens in this call, after the host's own command is over, yet the single UNDO
    // below has to take back both of them together.
    EndRouteCommandWatch(5100);
    ASSERT_NE(DefinitionOf(piece), definition);
    Type({L"UNDO", L"1"});
    Run();
    EXPECT_EQ(ModelSpace(), host::ObjectIdList{piece}) << "no exploded entity comes back";
    EXPECT_EQ(DefinitionOf(piece), definition) << "the piece as it was";
    // A rebuild erases a definition that no reference uses any more, so the undo must bring back
    // the definition itself and not just the link to it.
    EXPECT_FALSE(definition.IsErased());
}

TEST_F(PieceRebuildTest, OldDefinitionStaysWhileAnotherReferenceUsesIt)
{
    const host::ObjectId piece = Piece(1);
    const host::ObjectId shared = DefinitionOf(piece);
    host::ObjectId copy;
    {
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        // The copy refers to the same definition and lies 5000 away in y, outside the window. The
        // scope around it closes model space before the host runs.
        auto reference = std::make_unique<host::BlockReference>(host::Point3d{0, 5000, 0}, shared);
        copy = *space->AppendEntity(std::move(reference));
    }
    Stretch({900, -50, 0}, {1100, 50, 0}, L"500,0");
    EndRouteCommandWatch(5100);

    // The stretched piece gets a definition of its own. Were the shared one edited in place, the
    // copy would grow to 1500 as well; were it erased, the copy would have nothing to show.
    EXPECT_NE(DefinitionOf(piece), shared);
    EXPECT_FALSE(shared.IsErased());
    EXPECT_EQ(DefinitionOf(copy), shared);
    const auto copyEnds = Marks(copy, KXCONECT_LAYER);
    ASSERT_EQ(copyEnds.size(), 2u);
    EXPECT_TRUE(Near(copyEnds[1], {1000, 5000, 0})) << "the copy keeps its length";
}

TEST_F(PieceRebuildTest, PieceInsideTheWindowMovesAsABlockAndPointsOutsideStay)
{
    // Wholly inside: nothing exploded, the host moves the reference.
    const host::ObjectId inside = Piece(1);
    const host::ObjectId definition = DefinitionOf(inside);
    // Both ends, at x = 0 and 1000, are in the window, so no end has to hold still and the
    // reference can shift by 300 in y as a whole.
    Stretch({-100, -100, 0}, {1100, 100, 0}, L"0,300");
    // Looked at while the watch is still open, when a piece taken up for rebuilding would have its
    // record here.
    EXPECT_EQ(CurrentRouteFilter()->pieceRecords.size(), 0u);
    EndRouteCommandWatch(5100);
    EXPECT_EQ(DefinitionOf(inside), definition);
    EXPECT_TRUE(Near(host::OpenForRead<host::BlockReference>(inside)->Position(), {0, 300, 0}));
}

TEST_F(PieceRebuildTest, SlopedPieceIsRefusedAndTheStretchCancelled)
{
    const host::ObjectId piece = Piece(1, L"0.5");
    const host::ObjectId definition = DefinitionOf(piece);
    // Window and displacement are those of the stretch that works, so the slope is what makes the
    // difference.
    Stretch({900, -50, 0}, {1100, 50, 0}, L"500,0");
    ASSERT_NE(CurrentRouteFilter(), nullptr);
    EXPECT_TRUE(CurrentRouteFilter()->pieceRecords.empty());
    EndRouteCommandWatch(-5002);

    const auto& boxes = host::Transcript::Get().MessageBoxes();
    // One box for the one piece, however many steps see the refusal; the ASSERT also guards the
    // index on the next line.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"勾配経路のストレッチはできません。");
    EXPECT_EQ(DefinitionOf(piece), definition);
    const auto ends = Marks(piece, KXCONECT_LAYER);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_TRUE(Near(ends[1], {1000, 0, 0})) << "nothing stretched";
    EXPECT_EQ(ModelSpace(), host::ObjectIdList{piece});
}

TEST_F(PieceRebuildTest, CancelledStretchLeavesThePieceAndNoTemporaryEntityEvenAfterUndo)
{
    const host::ObjectId piece = Piece(1);
    const host::ObjectId definition = DefinitionOf(piece);
    BeginRouteCommandWatch(L"STRETCH");
    Type({L"STRETCH"});
    Push(host::AreaSelection{host::AreaKind::Crossing, {{900, -50, 0}, {1100, 50, 0}}});
    Push(host::EnterKey{});
    // Escape comes where the base point is asked for: the selection is complete and the piece
    // already exploded, but nothing has been moved yet.
    Push(host::EscapeKey{});
    Run();
    ASSERT_EQ(CurrentRouteFilter()->pieceRecords.size(), 1u);
    // The record is still held at this point, so -5002 has to drop it without a rebuild and clear
    // away the exploded entities.
    EndRouteCommandWatch(-5002);
    EXPECT_EQ(ModelSpace(), host::ObjectIdList{piece});
    EXPECT_EQ(DefinitionOf(piece), definition);
    // An undo that merely reversed the erasing of the exploded entities would show them again
    // beside the piece.
    Type({L"UNDO", L"1"});
    Run();
    EXPECT_EQ(ModelSpace(), host::ObjectIdList{piece}) << "UNDO brings none of them back";
}

TEST_F(PieceRebuildTest, TrimRebuildsThroughTrimExtendWithOneHideOutline)
{
    const host::ObjectId piece = Piece(1, L"0", 1000, true);
    const host::ObjectId edge = AddLine({600, -500, 0}, {600, 500, 0});
    BeginRouteCommandWatch(L"TRIM");
    Type({L"TRIM"});
    // The edge at x = 600 is picked by its handle and Enter ends the choice of edges. The fence at
    // x = 800 then crosses the part beyond the edge, so what stays runs from 0 to 600.
    host::InputQueue::Get().Push(host::PickByHandle{{edge.GetHandle().ToText()}});
    Push(host::EnterKey{});
    Push(host::AreaSelection{host::AreaKind::Fence, {{800, -200, 0}, {800, 200, 0}}});
    Push(host::EnterKey{});
    Run();
    ASSERT_NE(CurrentRouteFilter(), nullptr);
    // Records that are empty before the watch ends show that the rebuild was done while the queue
    // ran; the call below has nothing left to rebuild.
    EXPECT_TRUE(CurrentRouteFilter()->pieceRecords.empty()) << "rebuilt by TrimExtend";
    EndRouteCommandWatch(5100);

    EXPECT_EQ(Attribute(piece, L"S304"), L"600");
    const auto ends = Marks(piece, KXCONECT_LAYER);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_TRUE(Near(ends[0], {0, 0, 0}));
    EXPECT_TRUE(Near(ends[1], {600, 0, 0}));
    // Rebuilt by the pipe engine as a plain route-line block along the trimmed line: its line, its
    // marks and nothing of the old drawing (the hide outline included).
    const auto lengths = Marks(piece, KXLENGTH_LAYER);
    ASSERT_EQ(lengths.size(), 2u);
    EXPECT_TRUE(Near(lengths[1], {600, 0, 0}));
    // The piece began with a centre line and two hide lines, three in all. Counting by type and by
    // layer shows that a single line is left and that it is not a hide line.
    int lines = 0;
    int hideMembers = 0;
    auto block = host::OpenForRead<host::BlockRecord>(DefinitionOf(piece));
    for (const host::ObjectId id : block->EntityIds()) {
        auto member = host::OpenForRead<host::Entity>(id);
        if (member->Layer() == KXHIDE_LAYER)
            ++hideMembers;
        if (const auto* line = host::Cast<host::Line>(member.get())) {
            ++lines;
            EXPECT_TRUE(Near(line->Start(), {0, 0, 0}));
            EXPECT_TRUE(Near(line->End(), {600, 0, 0}));
        }
    }
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(hideMembers, 0);
    host::ObjectIdList left = ModelSpace();
    EXPECT_EQ(left, (host::ObjectIdList{piece, edge})) << "no exploded entity is left";
}

TEST_F(PieceRebuildTest, TrimFencesHoldWhateverTheViewTarget)
{
    struct Case {
        const char* name;
        host::Point3d target;
    };
    // A fence shifted by the target (700,-300), either way, would span y from -500 to -100 or from
    // 100 to 500 and miss the piece at y = 0, so the same result in both cases shows that the
    // target does not displace it.
    for (const Case& c : {Case{"target at the origin", {}}, Case{"target moved", {700, -300, 0}}}) {
        SCOPED_TRACE(c.name);
        for (const host::ObjectId id : ModelSpace())
            (void)host::OpenForWrite<host::Entity>(id)->Erase();
        // The current view is read first and put back with another target, so its other settings
        // stay as they were.
        host::ViewParams view = host::CurrentView();
        view.target = c.target;
        ASSERT_EQ(host::SetCurrentView(view), host::Status::Ok);
        const host::ObjectId piece = Piece(1);
        const host::ObjectId edge = AddLine({600, -500, 0}, {600, 500, 0});
        BeginRouteCommandWatch(L"TRIM");
        Type({L"TRIM"});
        host::InputQueue::Get().Push(host::PickByHandle{{edge.GetHandle().ToText()}});
        Push(host::EnterKey{});
        Push(host::AreaSelection{host::AreaKind::Fence, {{800, -200, 0}, {800, 200, 0}}});
        Push(host::EnterKey{});
        Run();
        EndRouteCommandWatch(5100);
        EXPECT_EQ(Attribute(piece, L"S304"), L"600");
        const auto ends = Marks(piece, KXCONECT_LAYER);
        ASSERT_EQ(ends.size(), 2u);
        EXPECT_TRUE(Near(ends[1], {600, 0, 0})) << "rebuilt to the cutting edge";
    }
}

TEST_F(PieceRebuildTest, TrimWithSeveralCuttingEdgesIsLeftToTheHost)
{
    const host::ObjectId piece = Piece(1, L"0", 1000, true);
    const host::ObjectId definition = DefinitionOf(piece);
    const host::ObjectId edge = AddLine({600, -500, 0}, {600, 500, 0});
    BeginRouteCommandWatch(L"TRIM");
    Type({L"TRIM"});
    host::InputQueue::Get().Push(host::PickByHandle{{edge.GetHandle().ToText()}});
    // The piece itself is picked as a second cutting edge; the fence is the same as in the trims
    // that do rebuild.
    host::InputQueue::Get().Push(host::PickByHandle{{piece.GetHandle().ToText()}});
    Push(host::EnterKey{});
    Push(host::AreaSelection{host::AreaKind::Fence, {{800, -200, 0}, {800, 200, 0}}});
    Push(host::EnterKey{});
    Run();
    ASSERT_NE(CurrentRouteFilter(), nullptr);
    // With two edges chosen the filter must show -1 and hold no piece, so that ending the watch
    // with 5100, as after a normal trim, finds nothing to rebuild.
    EXPECT_EQ(CurrentRouteFilter()->selectionCount, -1);
    EXPECT_TRUE(CurrentRouteFilter()->pieceRecords.empty());
    EndRouteCommandWatch(5100);
    EXPECT_EQ(DefinitionOf(piece), definition) << "nothing exploded or rebuilt";
    EXPECT_EQ(ModelSpace(), (host::ObjectIdList{piece, edge}));
}

TEST_F(PieceRebuildTest, TwoWindowsOverOnePieceExplodeItOnce)
{
    const host::ObjectId piece = Piece(1);
    BeginRouteCommandWatch(L"STRETCH");
    Type({L"STRETCH"});
    Push(host::AreaSelection{host::AreaKind::Crossing, {{900, -50, 0}, {1100, 50, 0}}});
    // This window also takes in the end at x = 1000, so the piece is met a second time in the same
    // selection and must not get a second record.
    Push(host::AreaSelection{host::AreaKind::Crossing, {{950, -60, 0}, {1150, 60, 0}}});
    Push(host::EnterKey{});
    Type({L"0,0", L"500,0"});
    Run();
    ASSERT_EQ(CurrentRouteFilter()->pieceRecords.size(), 1u);
    EndRouteCommandWatch(5100);
    // The displacement counts once, however many windows caught the end: 1500 and not 2000.
    EXPECT_EQ(Attribute(piece, L"S304"), L"1500");
    EXPECT_EQ(ModelSpace(), host::ObjectIdList{piece});
}

TEST_F(PieceRebuildTest, DeletingTheFilterAfterACompletedSelectionRebuildsAsTrimExtendDoes)
{
    // Two identical drawings' worth of pieces: one rebuilt by TrimExtend, one by the deletion.
    const host::ObjectId byCommand = Piece(1);
    const host::ObjectId byDeletion = Piece(1);
    {
        // Both pieces are placed on the same spot, so this one is moved to y = 3000; the windows
        // reach 50 to either side and catch one piece each.
        auto reference = host::OpenForWrite<host::BlockReference>(byDeletion);
        ASSERT_EQ(reference->SetPosition({0, 3000, 0}), host::Status::Ok);
    }
    for (const host::ObjectId piece : {byCommand, byDeletion}) {
        BeginRouteCommandWatch(L"STRETCH");
        const double y = piece == byCommand ? 0 : 3000;
        Type({L"STRETCH"});
        Push(host::AreaSelection{host::AreaKind::Crossing, {{900, y - 50, 0}, {1100, y + 50, 0}}});
        Push(host::EnterKey{});
        Type({L"0,0", L"250,0"});
        Run();
        // In both rounds the piece is still waiting to be rebuilt here; what differs is whether
        // TrimExtend or the end of the watch does it.
        ASSERT_EQ(CurrentRouteFilter()->pieceRecords.size(), 1u);
        if (piece == byCommand) {
            Type({L"'TrimExtend"});
            Run();
            EXPECT_TRUE(CurrentRouteFilter()->pieceRecords.empty());
        }
        // For the first piece the records are already empty, so this call must leave it alone: its
        // length is expected to stay at 1000 + 250 = 1250.
        EndRouteCommandWatch(5100);
    }
    for (const host::ObjectId piece : {byCommand, byDeletion}) {
        SCOPED_TRACE(piece == byCommand ? "TrimExtend" : "deletion");
        EXPECT_EQ(Attribute(piece, L"S304"), L"1250");
        const auto ends = Marks(piece, KXCONECT_LAYER);
        ASSERT_EQ(ends.size(), 2u);
        const double y = piece == byCommand ? 0 : 3000;
        EXPECT_TRUE(Near(ends[1], {1250, y, 0}));
        EXPECT_TRUE(host::OpenForRead<host::BlockRecord>(DefinitionOf(piece))->IsAnonymous());
    }
    EXPECT_EQ(ModelSpace(), (host::ObjectIdList{byCommand, byDeletion}));
}

}  // namespace
}  // namespace tarvo::testing
