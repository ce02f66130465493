// The route selection filter: its start state, and its destruction after a cancelled command,
// which erases the temporary entities without an undo step.
#include "tarvo/app/route_filter.h"

#include "route_drawing_fixture.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/undo_history.h"
#include "host/db/undo_records.h"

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
        auto id = block->AppendEntity(std::make_unique<host::Line>(host::Point3d{0, y, 0},
                                                                   host::Point3d{10, y, 0}));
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
