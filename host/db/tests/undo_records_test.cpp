// Undo records: which edits would leave an undo step, and a locked layer unlocked and relocked
// for an edit without one.
#include "host/db/undo_records.h"

#include <gtest/gtest.h>

#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/db/tests/db_test_support.h"

namespace host {
namespace {

using test::AppendToModelSpace;

class UndoRecordsTest : public ::testing::Test {
protected:
    Database db = Database::CreateDefault();
    ObjectId layer = test::AddLayer(db, L"Locked", true);
    ObjectId line = AppendLineOn(L"Locked");

    ObjectId AppendLineOn(std::wstring_view layerName)
    {
        auto entity = std::make_unique<Line>(Point3d(0, 0, 0), Point3d(1, 0, 0));
        EXPECT_EQ(entity->SetLayer(layerName), Status::Ok);
        return AppendToModelSpace(db, std::move(entity));
    }
};

TEST_F(UndoRecordsTest, OneRecordPerModifiedOpen)
{
    const ObjectId free = AppendLineOn(L"0");
    const std::uint64_t before = UndoRecordCount(db);
    {
        auto entity = OpenForWrite<Line>(free);
        ASSERT_EQ(entity->SetStart(Point3d(2, 0, 0)), Status::Ok);
        ASSERT_EQ(entity->SetEnd(Point3d(3, 0, 0)), Status::Ok);
    }
    EXPECT_EQ(UndoRecordCount(db), before + 1);
    { auto unchanged = OpenForWrite<Line>(free); }
    EXPECT_EQ(UndoRecordCount(db), before + 1) << "opened for write, nothing changed";

    db.SetUndoRecording(false);
    ASSERT_EQ(OpenForWrite<Line>(free)->SetStart(Point3d(4, 0, 0)), Status::Ok);
    EXPECT_EQ(UndoRecordCount(db), before + 1) << "the drawing records no undo";
}

TEST_F(UndoRecordsTest, LockedLayerIsUnlockedAndRelockedWithoutAnUndoStep)
{
    auto reader = OpenForRead<Line>(line);
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader.UpgradeToWrite(), Status::OnLockedLayer);
    EXPECT_EQ(static_cast<int>(Status::OnLockedLayer), 87);
    reader.Close();

    const std::uint64_t before = UndoRecordCount(db);
    const auto setLocked = [&](bool locked) {
        auto record = OpenForWrite<LayerRecord>(layer);
        ASSERT_TRUE(record);
        record->DisableUndoRecording(true);
        ASSERT_EQ(record->SetLocked(locked), Status::Ok);
        record->DisableUndoRecording(false);
    };
    setLocked(false);
    ASSERT_EQ(OpenForWrite<Line>(line)->SetEnd(Point3d(5, 0, 0)), Status::Ok);
    setLocked(true);
    EXPECT_TRUE(OpenForRead<LayerRecord>(layer)->IsLocked());
    EXPECT_EQ(OpenForWrite<Line>(line).status(), Status::OnLockedLayer);
    EXPECT_EQ(UndoRecordCount(db), before + 1) << "only the edit of the line itself";
}

}  // namespace
}  // namespace host
