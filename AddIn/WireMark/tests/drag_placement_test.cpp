// A mark placed by dragging in a document: the preview follows the cursor along the run and the
// accepted point commits it; a cancelled drag writes nothing and shows the run's marks again.
#include "AddIn/WireMark/commands/legend_commands.h"
#include "AddIn/WireMark/commands/placement_commands.h"
#include "AddIn/WireMark/commands/wire_count_handover.h"
#include "AddIn/WireMark/patterns/wiring_pattern.h"
#include "AddIn/WireMark/placement/draw_josu.h"
#include "AddIn/WireMark/tests/wire_mark_fixture.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/db/block_record.h"
#include "host/db/coded_value.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"

#include <optional>

namespace {

using host::InputQueue;

// Each test gets a document of its own with one wire from (0, 0) to (2000, 0). Cursor moves,
// points and Esc are queued beforehand, because the drag takes them while Place or the command is
// still running.
class DragPlacementTest : public wiremark_test::WireMarkFixture {
protected:
    void SetUp() override
    {
        WireMarkFixture::SetUp();
        CopySample(host::ToPath(L"配線条数") / "3.dxf");
        auto doc = host::DocumentManager::Get().New();
        ASSERT_TRUE(doc);
        m_doc = *doc;
        m_builder.emplace(m_doc->GetDatabase());
        kxcomn_test::PartSpec spec;
        spec.name = L"RT-W1";
        spec.connectMarks = {{0, 0, 0}, {2000, 0, 0}};
        spec.codeLayerLines = {{L"0", {2000, 0, 0}}};
        spec.linkKind = 3;
        spec.attributes = {{L"S002", L"-"}};
        m_wire = m_builder->Place(spec);
        // The handover is shared by the commands, so it is reset before it is filled; otherwise
        // values of an earlier test would remain beside the ones set here.
        wiremark::ResetHandover();
        wiremark::WireCountHandover& handover = wiremark::Handover();
        handover.symbolPath = host::PathToText(SymbolFolder() / host::ToPath(L"3.dxf"));
        handover.sizeText = L"IV1.6-3";
        handover.linetypeName = L"Continuous";
        InputQueue::Get().Clear();
    }
    void TearDown() override
    {
        InputQueue::Get().Clear();
        // The order matters: placement and handover are let go while the document is still open,
        // and the builder, which works on its database, goes before the document is closed.
        wiremark::EndPlacement();
        wiremark::ResetHandover();
        m_builder.reset();
        // The pointer is still null when SetUp stopped before the document was made.
        if (m_doc != nullptr)
            (void)host::DocumentManager::Get().Close(*m_doc, true);
        WireMarkFixture::TearDown();
    }
    // The relative points of the piece's placed mark entities.
    std::vector<host::Point3d> MarkPoints()
    {
        std::vector<host::Point3d> points;
        auto reference = host::OpenForRead<host::BlockReference>(m_wire);
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        for (const host::ObjectId id : block->EntityIds()) {
            auto entity = host::OpenForRead<host::Entity>(id);
            // The wire's own line is on layer 0 and drops out here, as does an entity that cannot
            // be opened.
            if (!entity || entity->Layer() != KXANNO_LAYER)
                continue;
            const auto index = hostutil::XDataValues(*entity, L"KX_JOSU_INDEX");
            // A complete index has six values with the point as the last, at position 5. A mark
            // made of several entities gives one point for each of them.
            if (index && index->size() == 6)
                points.push_back(*host::PointOf((*index)[5].value));
        }
        return points;
    }
    CDrawJosu& Started()
    {
        CDrawJosu* placement = wiremark::StartPlacement(wiremark::kMarkMode);
        EXPECT_NE(placement, nullptr);
        EXPECT_TRUE(wiremark::TakeRoutePiece(*placement, m_wire));
        // With 1, Place asks for the point by a drag; a test that sets 0 has it use fixedPoint
        // without any input.
        placement->interactive = 1;
        return *placement;
    }

    host::Document* m_doc = nullptr;
    // Optional because the builder needs the database of a document that exists only once SetUp
    // has made it.
    std::optional<kxcomn_test::RouteDrawingBuilder> m_builder;
    host::ObjectId m_wire;
};

TEST_F(DragPlacementTest, TheAcceptedPointOfTheDragCommitsTheMark)
{
    CDrawJosu& placement = Started();
    EXPECT_EQ(placement.markIndex, 1);
    InputQueue::Get().Push(host::CursorMove{.point = {600, 80, 0}});
    InputQueue::Get().Push(host::CursorMove{.point = {1200, 90, 0}});
    // The typed point ends the drag. Its y of 70 is dropped on the way to the run, so (1300, 70)
    // is stored as (1300, 0), and the cursor positions before it leave no trace.
    InputQueue::Get().Push(host::TypedText{L"1300,70"});
    (void)placement.Place();
    const std::vector<host::Point3d> points = MarkPoints();
    ASSERT_FALSE(points.empty());
    for (const host::Point3d& p : points)
        EXPECT_TRUE(p.IsEqualTo({1300, 0, 0})) << p.x << "," << p.y;
    EXPECT_EQ(hostutil::XDataStrings(m_wire, L"KX_WIREJOSU"), (host::StringList{L"3", L"1.0"}));
}

TEST_F(DragPlacementTest, AMovedMarkIsDraggedToItsNewPlaceOnTheRun)
{
    CDrawJosu& placement = Started();
    // The mark to be moved is first placed without a drag: (500, 30) falls on the run at (500, 0),
    // the old point given to MoveNote below.
    placement.interactive = 0;
    placement.fixedPoint = {500, 30, 0};
    ASSERT_EQ(placement.Place(), 0);
    wiremark::EndPlacement();
    host::ObjectId note;
    {
        // The braces end these read opens before MoveNote runs, so that nothing here still holds
        // the block when it is changed.
        auto reference = host::OpenForRead<host::BlockReference>(m_wire);
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        // Each match replaces the one before; it does not matter which entity of the mark is kept,
        // as one names the whole mark.
        for (const host::ObjectId id : block->EntityIds())
            if (hostutil::HasXData(id, L"KX_JOSU_INDEX"))
                note = id;
    }
    ASSERT_FALSE(note.IsNull());
    InputQueue::Get().Push(host::CursorMove{.point = {900, 40, 0}});
    InputQueue::Get().Push(host::TypedText{L"1500,40"});
    EXPECT_EQ(wiremark::MoveNote(m_wire, note, {500, 0, 0}, wiremark::kMarkMode, true), 0);
    // Every point found has to be the new one, so an entity left behind at (500, 0) would fail the
    // test.
    const std::vector<host::Point3d> points = MarkPoints();
    ASSERT_FALSE(points.empty());
    for (const host::Point3d& p : points)
        EXPECT_TRUE(p.IsEqualTo({1500, 0, 0})) << p.x << "," << p.y;
}

TEST_F(DragPlacementTest, ACancelledDragWritesNothing)
{
    CDrawJosu& placement = Started();
    InputQueue::Get().Push(host::CursorMove{.point = {600, 80, 0}});
    InputQueue::Get().Push(host::EscapeKey{});
    // Place answers a cancelled drag with -4, where a finished placement gives 0.
    EXPECT_EQ(placement.Place(), -4);
    EXPECT_TRUE(MarkPoints().empty());
    EXPECT_FALSE(hostutil::HasXData(m_wire, L"KX_WIREJOSU"));
}

TEST_F(DragPlacementTest, ALegendPointedAtDuringTheDragIsReplacedInItsPlace)
{
    wiremark::WiringPattern pattern;
    pattern.name = L"P1";
    // The handover holds only the address of this local pattern, so the pattern has to live until
    // the command has returned.
    wiremark::Handover().pattern = &pattern;
    ASSERT_TRUE(host::WriteProfileString(SystemFolder() / "KxConfig.ini", L"配線特記凡例設定",
                                         L"使用条数のみ記入", std::wstring_view(L"0")));
    // An old legend: a block reference carrying KX_WIREMARK with a line through (5000, 5000).
    kxcomn_test::PartSpec old;
    old.name = L"LEGEND";
    // The line starts at this position and is 2000 long, so it covers x 4000 to 6000, and the
    // click at (5000, 5000) meets its middle.
    old.at = {4000, 5000, 0};
    old.codeLayerLines = {{L"0", {2000, 0, 0}}};
    const host::ObjectId legend = m_builder->Place(old);
    ASSERT_EQ(hostutil::WriteXDataStrings(legend, L"KX_WIREMARK", {L"A", L"P0"}),
              hostutil::XDataWrite::Written);

    InputQueue::Get().Push(host::CursorMove{.point = {100, 100, 0}});
    InputQueue::Get().Push(host::CursorMove{.point = {5000, 5000, 0}});
    // The first click takes the old legend (the point is not accepted); the next one places the
    // new legend where the old one stood.
    InputQueue::Get().Push(host::PickAtPoint{.point = {5000, 5000, 0}});
    // This click is far from the old legend on purpose: the new one must still stand at (4000,
    // 5000), which shows that its place comes from the old legend and not from the click.
    InputQueue::Get().Push(host::PickAtPoint{.point = {-9000, -9000, 0}});
    wiremark::DrawNoteCommand();
    // The second argument lets an erased object be opened, which is needed to ask the old legend
    // whether it was erased.
    EXPECT_TRUE(host::OpenForRead<host::Entity>(legend, true)->IsErased()) << "replaced";
    int legends = 0;
    auto space = host::OpenForRead<host::BlockRecord>(m_doc->GetDatabase().ModelSpaceId());
    for (const host::ObjectId id : space->EntityIds())
        if (hostutil::HasXData(id, L"KX_WIREMARK")) {
            ++legends;
            auto placed = host::OpenForRead<host::BlockReference>(id);
            EXPECT_TRUE(placed->Position().IsEqualTo({4000, 5000, 0}));
            // The old legend carried P0, so P1 here proves that this is the new one, made from the
            // handover's pattern.
            EXPECT_EQ(hostutil::XDataStrings(id, L"KX_WIREMARK"), (host::StringList{L"", L"P1"}));
        }
    EXPECT_EQ(legends, 1);
}

TEST_F(DragPlacementTest, ALegendPointedAtStaysWhenTheDragIsCancelled)
{
    wiremark::WiringPattern pattern;
    wiremark::Handover().pattern = &pattern;
    kxcomn_test::PartSpec old;
    old.name = L"LEGEND";
    old.at = {4000, 5000, 0};
    old.codeLayerLines = {{L"0", {2000, 0, 0}}};
    const host::ObjectId legend = m_builder->Place(old);
    ASSERT_EQ(hostutil::WriteXDataStrings(legend, L"KX_WIREMARK", {L"A", L"P0"}),
              hostutil::XDataWrite::Written);
    InputQueue::Get().Push(host::CursorMove{.point = {5000, 5000, 0}});
    InputQueue::Get().Push(host::PickAtPoint{.point = {5000, 5000, 0}});
    // Esc comes after the click has taken the old legend, so the command has to give it back and
    // not merely end.
    InputQueue::Get().Push(host::EscapeKey{});
    wiremark::DrawNoteCommand();
    auto kept = host::OpenForRead<host::Entity>(legend);
    ASSERT_TRUE(kept);
    // That the legend still exists is not enough: one left hidden after the drag would be lost to
    // the user, so its visibility is checked as well.
    EXPECT_TRUE(kept->IsVisible());
}

}  // namespace
