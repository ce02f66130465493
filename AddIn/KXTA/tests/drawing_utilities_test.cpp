// The shared drawing utilities: caseless layer look-up and layers made once, free block names,
// external-reference inserts left out, the sleeve block from entities, the point on a segment,
// and the picked entity's segment.
#include "AddIn/KXTA/util/drawing_utilities.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/xline.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <gtest/gtest.h>

namespace {

// The fixture gives a test a new document, and its helpers fill that document's database with
// blocks and entities whose ids go to the drawing utilities. The utilities that take a name or an
// id are handed no document, yet they see what the helpers added, so the new document has to exist
// before they are called. The tests then compare returned values and database contents. The last
// test needs no drawing and stands outside the fixture.
class KxtaUtilitiesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fresh document per test keeps block names and layer counts independent of the tests
        // that ran before.
        auto doc = host::DocumentManager::Get().New();
        ASSERT_TRUE(doc);
        m_doc = *doc;
    }
    host::Database& Db() { return m_doc->GetDatabase(); }
    host::ObjectId AddBlock(const wchar_t* name, const wchar_t* path = L"")
    {
        // Declared before the table, so on leaving the function the table is closed first and the
        // lock is released last.
        host::DocumentLock lock(*m_doc);
        auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
        auto record = std::make_unique<host::BlockRecord>(name);
        // An empty path leaves a plain block, so the same helper makes both kinds of record that
        // the insert test compares.
        if (*path != 0) {
            (void)record->SetPathName(path);
            (void)record->SetBlockFlags(4);
        }
        auto id = table->Add(std::move(record));
        EXPECT_TRUE(id);
        // A failed add is recorded as a test failure and yields a null id instead of dereferencing
        // an empty result.
        return id ? *id : host::ObjectId{};
    }
    host::ObjectId Append(std::unique_ptr<host::Entity> entity)
    {
        // The lock ends with this call, so the utilities under test run without a lock held by the
        // helper.
        host::DocumentLock lock(*m_doc);
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        auto id = space->AppendEntity(std::move(entity));
        EXPECT_TRUE(id);
        return id ? *id : host::ObjectId{};
    }
    std::size_t LayerCount()
    {
        auto table = host::OpenForRead<host::LayerTable>(Db().LayerTableId());
        return table->RecordCount();
    }
    host::Document* m_doc = nullptr;
};

TEST_F(KxtaUtilitiesTest, LayersAreFoundWithoutRegardToCaseAndMadeOnce)
{
    host::ObjectId made;
    ASSERT_TRUE(kxta::GetOrMakeLayer(L"_KX_Sleeve", made));
    // Counted after the first creation, so a second layer differing in case would show up as one
    // more.
    const std::size_t layers = LayerCount();
    host::ObjectId found;
    EXPECT_TRUE(kxta::FindLayer(L"_kx_sleeve", found));
    EXPECT_EQ(found, made);
    host::ObjectId again;
    EXPECT_TRUE(kxta::GetOrMakeLayer(L"_KX_SLEEVE", again));
    // The same id under a third spelling shows that the existing layer is handed back.
    EXPECT_EQ(again, made);
    EXPECT_EQ(LayerCount(), layers);
    host::ObjectId none;
    EXPECT_FALSE(kxta::FindLayer(L"_KX_NOTHERE", none));
}

TEST_F(KxtaUtilitiesTest, FreeBlockNameTakesTheFirstGap)
{
    EXPECT_EQ(kxta::FreeBlockName(L"ARR"), L"ARR001");
    // Taking 002 first leaves a gap at 001, which has to be chosen over the number after the
    // highest one.
    AddBlock(L"BIN002");
    EXPECT_EQ(kxta::FreeBlockName(L"BIN"), L"BIN001");
    AddBlock(L"BIN001");
    // With 001 and 002 both taken the search goes on to 003.
    EXPECT_EQ(kxta::FreeBlockName(L"BIN"), L"BIN003");
}

TEST_F(KxtaUtilitiesTest, AnExternalReferenceInsertIsSkippedALineIsNot)
{
    const host::ObjectId line =
        Append(std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{5, 0, 0}));
    const host::ObjectId xref = AddBlock(L"STRUCTURE", L"structure.dwg");
    const host::ObjectId plain = AddBlock(L"MARK");
    const host::ObjectId xrefInsert =
        Append(std::make_unique<host::BlockReference>(host::Point3d{0, 0, 0}, xref));
    const host::ObjectId plainInsert =
        Append(std::make_unique<host::BlockReference>(host::Point3d{0, 0, 0}, plain));
    EXPECT_FALSE(kxta::IsSkippedInsert(line));
    EXPECT_TRUE(kxta::IsSkippedInsert(xrefInsert));
    EXPECT_FALSE(kxta::IsSkippedInsert(plainInsert));
    // A null id counts as skipped, so it is treated like an insert to leave out and not like a
    // line.
    EXPECT_TRUE(kxta::IsSkippedInsert(host::ObjectId{}));
    host::Point3d at;
    EXPECT_TRUE(kxta::InsertionPointOf(plainInsert, at));
    // A line has no insertion point; the false result is what tells the caller so.
    EXPECT_FALSE(kxta::InsertionPointOf(line, at));
}

TEST_F(KxtaUtilitiesTest, SleeveBlockTakesTheEntitiesAndEmptiesTheList)
{
    // Both lines go to model space first, since the function takes ids of entities already in the
    // drawing.
    host::ObjectIdList ids = {
        Append(std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{5, 0, 0})),
        Append(std::make_unique<host::Line>(host::Point3d{0, 1, 0}, host::Point3d{5, 1, 0})),
    };
    host::ObjectId reference;
    ASSERT_TRUE(kxta::MakeSleeveBlockFromEntities(ids, reference, {10, 20, 0}));
    EXPECT_TRUE(ids.empty());
    auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
    // Two lines went in and one entity remains: the new insert.
    ASSERT_EQ(space->EntityIds().size(), 1u);  // the sources are erased
    space.Close();
    auto insert = host::OpenForRead<host::BlockReference>(reference);
    ASSERT_TRUE(insert);
    // The test never makes this layer, so the function has to provide it for the insert.
    EXPECT_EQ(insert->Layer(), L"_KX_Sleeve");
    EXPECT_EQ(insert->Position().x, 10.0);
    auto block = host::OpenForRead<host::BlockRecord>(insert->BlockRecordId());
    ASSERT_TRUE(block);
    // The block is reached through the insert, because its anonymous name is not known to the
    // test.
    EXPECT_TRUE(block->IsAnonymous());
    EXPECT_EQ(block->EntityIds().size(), 2u);
}

TEST_F(KxtaUtilitiesTest, PointOnSegmentAndPickedSegments)
{
    // The tolerance lies between the two offsets tried: 0.01 beside the segment still counts, 2
    // does not.
    EXPECT_TRUE(kxta::IsPointOnSegment({0, 0, 0}, {10, 0, 0}, {5, 0.01, 0}));
    EXPECT_FALSE(kxta::IsPointOnSegment({0, 0, 0}, {10, 0, 0}, {5, 2, 0}));
    // This point is on the endless line through the segment but 2 past its end, so distance from
    // the line alone is not enough.
    EXPECT_FALSE(kxta::IsPointOnSegment({0, 0, 0}, {10, 0, 0}, {12, 0, 0}));
    const host::ObjectId line =
        Append(std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{5, 0, 0}));
    // Start and end coincide, which gives no direction; the pick below must return 0 for it.
    const host::ObjectId dot =
        Append(std::make_unique<host::Line>(host::Point3d{1, 1, 0}, host::Point3d{1, 1, 0}));
    const host::ObjectId xline = Append(
        std::make_unique<host::Xline>(host::Point3d{2, 2, 0}, host::Vector3d{0, 1, 0}));
    const host::Matrix3d shift = host::Matrix3d::Translation(host::Vector3d{100, 0, 0});
    kxta::PlanSegment segment;
    // The matrix is applied to the result: x runs from 0 to 5 in the drawing and from 100 to 105
    // after the shift.
    EXPECT_EQ(kxta::SegmentOfPickedEntity(kxta::kPickLines, line, {}, shift, segment), 1);
    EXPECT_EQ(segment.start.x, 100.0);
    EXPECT_EQ(segment.end.x, 105.0);
    // The pick kind is a filter: a line is refused while polylines are asked for.
    EXPECT_EQ(kxta::SegmentOfPickedEntity(kxta::kPickPolylines, line, {}, shift, segment), 0);
    EXPECT_EQ(kxta::SegmentOfPickedEntity(kxta::kPickLines, dot, {}, shift, segment), 0);
    EXPECT_EQ(kxta::SegmentOfPickedEntity(kxta::kPickLines, xline, {}, {}, segment), 1);
    // An endless line is cut to its base point plus its direction: from (2,2) by (0,1) to (2,3).
    EXPECT_EQ(segment.end.y, 3.0);
    // A polyline gives its straight segment nearest the pick.
    auto outline = std::make_unique<host::Polyline>();
    (void)outline->AddVertexAt(0, {0, 0});
    (void)outline->AddVertexAt(1, {10, 0});
    (void)outline->AddVertexAt(2, {10, 10});
    const host::ObjectId polyline = Append(std::move(outline));
    // The pick (9,5) is 1 from the upright segment and 5 from the one along x, so the segment
    // (10,0)-(10,10) is expected.
    EXPECT_EQ(kxta::SegmentOfPickedEntity(kxta::kPickPolylines, polyline, {9, 5, 0}, {}, segment), 1);
    EXPECT_EQ(segment.start.x, 10.0);
    EXPECT_EQ(segment.end.y, 10.0);
    // Now (5,1) is 1 from the segment along x and 5 from the upright one, so the choice flips.
    EXPECT_EQ(kxta::SegmentOfPickedEntity(kxta::kPickPolylines, polyline, {5, 1, 0}, {}, segment), 1);
    EXPECT_EQ(segment.end.y, 0.0);
    EXPECT_EQ(kxta::SegmentOfPickedEntity(kxta::kPickLines, polyline, {5, 1, 0}, {}, segment), 0);
}

TEST(KxtaUtilities, MainSettingWithoutTheMainPlugInIsEmpty)
{
    // Filled beforehand to show that a failed look-up clears the text, so a caller cannot mistake
    // an old value for a setting.
    std::wstring text = L"left over";
    EXPECT_FALSE(kxta::GetMainSetting(L"Custom", L"CustomName", text));
    EXPECT_TRUE(text.empty());
}

}  // namespace
