// The route selection filter: its start state, and its destruction after a cancelled command,
// which erases the temporary entities without an undo step.
#include "tarvo/app/route_filter.h"

#include "route_drawing_fixture.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/line.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/db/undo_history.h"
#include "host/db/undo_records.h"
#include "host/editor/input_points.h"
#include "host/editor/selection.h"
#include "host/editor/sysvars.h"
#include "host/ui/input_queue.h"

#include <memory>

namespace tarvo::testing {
namespace {

TEST(RouteFilter, StartsEmptyAndInactive)
{
    const CSSGetFilter filter;
    EXPECT_EQ(filter.selectionCount, 0);
    EXPECT_TRUE(filter.pieceRecords.empty());
    EXPECT_TRUE(filter.relockLayers.empty());
    EXPECT_TRUE(filter.touchedObjects.empty());
    EXPECT_TRUE(filter.commandName.empty());
    EXPECT_EQ(filter.savedOrthoMode, -1);
    EXPECT_TRUE(filter.polygons.empty());
    EXPECT_TRUE(filter.polygonSelections.empty());
}

class RouteFilterCancelTest : public RouteDrawingTest {
protected:
    host::ObjectId AddLine(host::ObjectId owner, double y)
    {
        auto block = host::OpenForWrite<host::BlockRecord>(owner);
        auto id = block->AppendEntity(
            std::make_unique<host::Line>(host::Point3d{0, y, 0}, host::Point3d{10, y, 0}));
        EXPECT_TRUE(id);
        return id ? *id : host::ObjectId{};
    }
    static bool Erased(host::ObjectId id)
    {
        return host::OpenForRead<host::Entity>(id, true)->IsErased();
    }
};

TEST_F(RouteFilterCancelTest, CancelledCommandLeavesNoTemporaryEntityAndNoUndoStep)
{
    struct Case {
        const char* command;
    };
    for (const Case& c : {Case{"TRIM"}, Case{"STRETCH"}}) {
        SCOPED_TRACE(c.command);
        host::BeginUndoStep(Db());  // the command that exploded the pieces
        const host::ObjectId first = AddLine(Db().ModelSpaceId(), 1);
        const host::ObjectId second = AddLine(Db().ModelSpaceId(), 2);
        const host::ObjectId kept = AddLine(Db().ModelSpaceId(), 3);

        auto filter = std::make_unique<CSSGetFilter>();
        filter->commandName = host::FromUtf8(c.command);
        filter->endStatus = -5002;
        ExplodedPieceRecord record;
        record.handles = {first.GetHandle().ToText(), L"ZZZZ", second.GetHandle().ToText()};
        filter->pieceRecords.push_back(record);
        filter->polygons.push_back({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
        filter->polygonSelections.push_back({first});

        host::BeginUndoStep(Db());  // what the clean-up does must not become a step
        const std::size_t steps = host::UndoStepCount(Db());
        const std::uint64_t records = host::UndoRecordCount(Db());
        filter.reset();
        EXPECT_TRUE(Erased(first));
        EXPECT_TRUE(Erased(second));
        EXPECT_FALSE(Erased(kept)) << "not among the record's handles";
        EXPECT_EQ(host::UndoStepCount(Db()), steps);
        EXPECT_EQ(host::UndoRecordCount(Db()), records);
    }
}

TEST_F(RouteFilterCancelTest, CancelledTrimOrExtendRedrawsTheHiddenPieces)
{
    struct Case {
        const char* command;
        int redraws;  // the pieces the explosion hid
    };
    for (const Case& c : {Case{"TRIM", 2}, Case{"EXTEND", 2}, Case{"STRETCH", 0}}) {
        SCOPED_TRACE(c.command);
        CSSGetFilter filter;
        filter.commandName = host::FromUtf8(c.command);
        ExplodedPieceRecord record;
        record.pieceId = AddLine(Db().ModelSpaceId(), 5);
        filter.pieceRecords = {record, record};
        const int before = doc->Counters().redraws;
        CancelExplodedPieces(filter);
        EXPECT_EQ(doc->Counters().redraws - before, c.redraws);
    }
}

TEST_F(RouteFilterCancelTest, CancelCleanUpEmptiesTheRecordsAndReleaseTheLists)
{
    const host::ObjectId line = AddLine(Db().ModelSpaceId(), 1);
    CSSGetFilter filter;
    filter.commandName = L"EXTEND";
    ExplodedPieceRecord record;
    record.handles = {line.GetHandle().ToText()};
    filter.pieceRecords = {record, record};
    filter.polygons.push_back({{0, 0, 0}});
    filter.polygonSelections.push_back({line});
    CancelExplodedPieces(filter);
    EXPECT_TRUE(filter.pieceRecords.empty());
    EXPECT_TRUE(Erased(line));
    EXPECT_EQ(filter.polygons.size(), 1u) << "the lists are released separately";
    ReleasePieceSelections(filter);
    EXPECT_TRUE(filter.polygons.empty());
    EXPECT_TRUE(filter.polygonSelections.empty());
}

}  // namespace
}  // namespace tarvo::testing

namespace tarvo::testing {
namespace {

class RouteFilterWatchTest : public RouteDrawingTest {
protected:
    void TearDown() override
    {
        EndInputMonitor();
        RouteDrawingTest::TearDown();
    }
};

TEST_F(RouteFilterWatchTest, CrossingSelectionsAreRecordedAsOutlines)
{
    const host::ObjectId line = [&] {
        auto block = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        return *block->AppendEntity(
            std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{10, 0, 0}));
    }();
    struct Case {
        const char* command;
        host::AreaKind area;
        std::size_t recorded;
    };
    const Case cases[] = {
        {"STRETCH", host::AreaKind::Crossing, 1},
        {"STRETCH", host::AreaKind::Window, 0},
        {"TRIM", host::AreaKind::Window, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command) + (c.area == host::AreaKind::Window ? " W" : " C"));
        CSSGetFilter filter;
        filter.commandName = host::FromUtf8(c.command);
        ASSERT_EQ(host::AddSelectionFilter(&filter, doc), host::Status::Ok);
        host::InputQueue::Get().Push(host::AreaSelection{c.area, {{-1, -1, 0}, {11, 2, 0}}});
        host::InputQueue::Get().Push(host::EnterKey{});
        host::SelectionSetName set{};
        const host::Status status = host::SelectionGet(L"", nullptr, nullptr, nullptr, set);
        ASSERT_EQ(host::RemoveSelectionFilter(&filter, doc), host::Status::Ok);
        ASSERT_EQ(status, host::Status::Normal);
        (void)host::SelectionFree(set);
        ASSERT_EQ(filter.polygons.size(), c.recorded);
        ASSERT_EQ(filter.polygonSelections.size(), c.recorded);
        if (c.recorded == 0)
            continue;
        const std::vector<host::Point3d> rectangle = {
            {-1, -1, 0}, {11, -1, 0}, {11, 2, 0}, {-1, 2, 0}};
        ASSERT_EQ(filter.polygons[0].size(), rectangle.size());
        for (std::size_t i = 0; i < rectangle.size(); ++i)
            EXPECT_TRUE(filter.polygons[0][i].IsEqualTo(rectangle[i])) << i;
        EXPECT_EQ(filter.polygonSelections[0], host::ObjectIdList{line});
    }
}

TEST_F(RouteFilterWatchTest, LayerZeroIsUnlockedForTheCommandAndLockedAgainOnlyWhenItWasLocked)
{
    host::ObjectId zero;
    {
        auto table = host::OpenForRead<host::LayerTable>(Db().LayerTableId());
        ASSERT_TRUE(table);
        zero = table->GetId(L"0").ValueOr(host::ObjectId{});
    }
    const auto isLocked = [&] { return host::OpenForRead<host::LayerRecord>(zero)->IsLocked(); };
    for (const bool wasLocked : {true, false}) {
        SCOPED_TRACE(wasLocked ? "locked" : "unlocked");
        ASSERT_EQ(host::OpenForWrite<host::LayerRecord>(zero)->SetLocked(wasLocked),
                  host::Status::Ok);
        BeginRouteCommandWatch(L"STRETCH");
        ASSERT_NE(CurrentRouteFilter(), nullptr);
        EXPECT_FALSE(isLocked()) << "the command may explode pieces on layer 0";
        EndRouteCommandWatch(5100);
        EXPECT_EQ(CurrentRouteFilter(), nullptr);
        EXPECT_EQ(isLocked(), wasLocked);
    }
}

TEST_F(RouteFilterWatchTest, MonitorSendsEndMonitorDuringADragAndEndMonitorSetsOrtho)
{
    ASSERT_EQ(host::SetVarInt(L"ORTHOMODE", 0), host::Status::Normal);
    CurrentMonitor() = new CAcMonitor;
    ASSERT_EQ(host::InputPoints().AddMonitor(CurrentMonitor()), host::Status::Ok);
    struct Case {
        const char* name;
        bool computed;
        bool dragging;
        bool sends;
    };
    const Case cases[] = {
        {"computed, not dragging", true, false, false},
        {"dragging, not computed", false, true, false},
        {"computed while dragging", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host::InputPoint point;
        point.computed = c.computed;
        if (c.dragging)
            host::InputPoints().BeginDrag();
        std::wstring tooltip;
        CurrentMonitor()->Monitor(point, tooltip);
        if (c.dragging)
            host::InputPoints().EndDrag();
        EXPECT_EQ(doc->HasPendingStrings(), c.sends);
        EXPECT_EQ(CurrentMonitor()->sent, c.sends);
    }
    EXPECT_EQ(host::GetVarInt(L"ORTHOMODE"), 0);
    EndInputMonitor();
    EXPECT_EQ(CurrentMonitor(), nullptr);
    EXPECT_EQ(host::GetVarInt(L"ORTHOMODE"), 1);
    ASSERT_EQ(host::SetVarInt(L"ORTHOMODE", 0), host::Status::Normal);
    EndInputMonitor();
    EXPECT_EQ(host::GetVarInt(L"ORTHOMODE"), 0) << "no monitor: nothing to end";
}

}  // namespace
}  // namespace tarvo::testing
