// Writing to drawings: the current drawing is always writable, another open drawing only under a
// document lock that allows writing, and a drawing that is no document is free.
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/editor/document_manager.h"
#include "host/editor/tests/document_fixture.h"

namespace host {
namespace {

ObjectId AddLine(Database& db)
{
    auto space = db.OpenForWrite<BlockRecord>(db.ModelSpaceId());
    auto id = space->AppendEntity(std::make_unique<Line>(Point3d(0, 0, 0), Point3d(1, 0, 0)));
    return id.ValueOr(ObjectId{});
}

class DocumentWriteRuleTest : public testing::DocumentFixture {};

TEST_F(DocumentWriteRuleTest, OtherDrawingNeedsALockToBeWritten)
{
    DocumentManager& manager = DocumentManager::Get();
    Document* first = manager.Current();
    ASSERT_NE(first, nullptr);
    const ObjectId line = AddLine(first->GetDatabase());
    ASSERT_FALSE(line.IsNull());

    auto second = manager.New();
    ASSERT_TRUE(second);
    ASSERT_EQ(manager.Current(), *second);

    // The first drawing is no longer current: opening for write and upgrading both fail.
    EXPECT_EQ(OpenForWrite<Line>(line).status(), Status::LockViolation);
    {
        auto read = OpenForRead<Line>(line);
        ASSERT_TRUE(read);
        EXPECT_EQ(read.UpgradeToWrite(), Status::LockViolation);
    }
    {
        DocumentLock lock(*first, LockMode::Write);
        ASSERT_EQ(lock.status(), Status::Ok);
        auto read = OpenForRead<Line>(line);
        EXPECT_EQ(read.UpgradeToWrite(), Status::Ok);
    }
    // A reading lock is not enough; the lock's end takes the right away again.
    {
        DocumentLock lock(*first, LockMode::Read);
        EXPECT_EQ(OpenForWrite<Line>(line).status(), Status::LockViolation);
    }
    EXPECT_EQ(OpenForWrite<Line>(line).status(), Status::LockViolation);

    // Making it current again makes it writable without a lock.
    ASSERT_EQ(manager.SetCurrent(*first), Status::Ok);
    EXPECT_TRUE(OpenForWrite<Line>(line));
}

TEST_F(DocumentWriteRuleTest, DrawingsThatAreNoDocumentAreFree)
{
    Database side = Database::CreateDefault();
    const ObjectId line = AddLine(side);
    ASSERT_FALSE(line.IsNull());
    EXPECT_TRUE(OpenForWrite<Line>(line));
}

}  // namespace
}  // namespace host
