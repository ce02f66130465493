/*
 * Checks that an object open for write can pass its place in a drawing to a new object through
 * HandOverTo. Each test builds its own default database and appends lines to model space, and the
 * handovers that succeed put a circle behind the line's id. What belongs to the place (id, handle,
 * owner, extended data, extension dictionary, reactors) must show up on the circle, while the
 * replaced line ends up outside the database. The last test covers the calls that are refused.
 */
#include <gtest/gtest.h>

#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/tests/db_test_support.h"

namespace host {
namespace {

TEST(HandOver, NextObjectKeepsIdHandleXDataAndDictionary)
{
    Database db = Database::CreateDefault();
    ASSERT_EQ(RegisterApp(db, L"KX_LINK"), Status::Ok);
    const ObjectId id = test::AppendToModelSpace(db, std::make_unique<Line>());
    const Handle handle = id.GetHandle();
    ObjectId dictionary;
    {
        // The inner scope closes the line again before the next block opens the same id for write.
        auto line = OpenForWrite(id);
        ASSERT_EQ(line->SetXData({{1001, std::wstring(L"KX_LINK")}, {1000, std::wstring(L"a|b")}}),
                  Status::Ok);
        ASSERT_EQ(line->CreateExtensionDictionary(), Status::Ok);
        dictionary = line->ExtensionDictionary();
    }
    {
        auto line = OpenForWrite<Line>(id);
        ASSERT_EQ(line->HandOverTo(std::make_unique<Circle>(Point3d(1, 1, 0), Vector3d::kZAxis, 2.0)),
                  Status::Ok);
        // The pointer still reaches the old line after the handover, but that line has lost its id
        // and its database.
        EXPECT_FALSE(line->IsDatabaseResident());
        EXPECT_TRUE(line->Id().IsNull());
        EXPECT_EQ(OpenForRead(id).status(), Status::Ok);  // the id opens the circle already
    }
    auto circle = OpenForRead<Circle>(id);
    ASSERT_TRUE(circle);
    EXPECT_EQ(circle->Radius(), 2.0);
    EXPECT_EQ(circle->GetHandle(), handle);
    EXPECT_EQ(*db.IdFromHandle(handle), id);
    EXPECT_EQ(circle->OwnerId(), db.ModelSpaceId());
    EXPECT_EQ(circle->XData(L"KX_LINK").size(), 2u);
    EXPECT_EQ(circle->ExtensionDictionary(), dictionary);
    // The list holds the one id, so the circle took the line's entry in the block and was not
    // appended as a second one.
    EXPECT_EQ(OpenForRead<BlockRecord>(db.ModelSpaceId())->EntityIds(), (ObjectIdList{id}));
}

// Counts the changes it is told of.
class ModifiedCounter : public ObjectReactor {
public:
    void OnModified(const DbObject&) override { ++modified; }
    int modified = 0;
};

TEST(HandOver, ReactorsComeFromTheReplacedObjectOnly)
{
    // The replaced object's reactors go over to the next one and hear the change; reactors
    // the next object had of its own, and its own extension dictionary, are dropped.
    ModifiedCounter kept, dropped;  // outlive the drawing, which says goodbye to them
    Database db = Database::CreateDefault();
    const ObjectId withReactor = test::AppendToModelSpace(db, std::make_unique<Line>());
    const ObjectId without = test::AppendToModelSpace(db, std::make_unique<Line>());
    OpenForWrite(withReactor)->AddReactor(&kept);
    for (ObjectId id : {withReactor, without}) {
        auto next = std::make_unique<Circle>(Point3d(0, 0, 0), Vector3d::kZAxis, 1.0);
        next->AddReactor(&dropped);
        ASSERT_EQ(OpenForWrite(id)->HandOverTo(std::move(next)), Status::Ok);
    }
    // One handover counts as exactly one modification for the reactor that was carried over.
    EXPECT_EQ(kept.modified, 1);
    EXPECT_EQ(dropped.modified, 0);
    ASSERT_EQ(OpenForWrite<Entity>(withReactor)->SetColorIndex(1), Status::Ok);
    EXPECT_EQ(kept.modified, 2);  // still attached to the circle now behind the id
    ASSERT_EQ(OpenForWrite<Entity>(without)->SetColorIndex(1), Status::Ok);
    EXPECT_EQ(dropped.modified, 0);
    EXPECT_TRUE(OpenForRead(without)->ExtensionDictionary().IsNull());
}

TEST(HandOver, NeedsWriteAndAFreeObject)
{
    Database db = Database::CreateDefault();
    const ObjectId a = test::AppendToModelSpace(db, std::make_unique<Line>());
    const ObjectId b = test::AppendToModelSpace(db, std::make_unique<Line>());
    EXPECT_EQ(OpenForRead(a)->HandOverTo(std::make_unique<Line>()), Status::NotOpenForWrite);
    EXPECT_EQ(OpenForWrite(a)->HandOverTo(nullptr), Status::InvalidInput);
    auto other = OpenForRead(b);
    // This line was never appended to a database, so it has no id to pass on and the call is
    // refused even though the next object is valid.
    Line free;
    EXPECT_EQ(free.HandOverTo(std::make_unique<Line>()), Status::InvalidInput);
}

}  // namespace
}  // namespace host
