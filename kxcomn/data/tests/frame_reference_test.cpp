// The drawing frame found in model space: the first reference of KX_WAKU in any case, and
// nothing for a drawing without one or with the frame only inside another block.
#include "kxcomn/data/frame_reference.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <gtest/gtest.h>

#include <memory>

namespace kxcomn::test {
namespace {

// Every test gets its own fixture and so its own fresh drawing.
class FrameReferenceTest : public ::testing::Test {
protected:
    host::ObjectId Block(const wchar_t* name)
    {
        auto table = db.OpenForWrite<host::BlockTable>(db.BlockTableId());
        return *table->Add(std::make_unique<host::BlockRecord>(name));
    }
    // The target may be model space or another block's record, which is how the test nests the
    // frame.
    host::ObjectId Place(host::ObjectId block, host::ObjectId into)
    {
        auto space = db.OpenForWrite<host::BlockRecord>(into);
        return *space->AppendEntity(
            std::make_unique<host::BlockReference>(host::Point3d(0, 0, 0), block));
    }
    host::Database db = host::Database::CreateDefault();
};

TEST_F(FrameReferenceTest, TheFirstModelSpaceReferenceOfTheFrameBlockInAnyCase)
{
    EXPECT_TRUE(FindFrameReference(db).IsNull()) << "an empty drawing";
    {
        // The inner scope ends the write access to model space before Place opens the same record
        // again.
        auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        // A plain line comes first, so the search has to pass over entities that are not block
        // references.
        ASSERT_TRUE(space->AppendEntity(
            std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(1, 0, 0))));
    }
    const host::ObjectId other = Block(L"OTHER");
    const host::ObjectId frame = Block(L"kx_waku");
    (void)Place(other, db.ModelSpaceId());
    (void)Place(frame, other);
    // Model space now holds the line and a reference to OTHER, whose definition contains the
    // frame, so a search that descended into blocks would fail here.
    EXPECT_TRUE(FindFrameReference(db).IsNull()) << "inside another block it is no frame";

    const host::ObjectId first = Place(frame, db.ModelSpaceId());
    (void)Place(frame, db.ModelSpaceId());
    // Two frame references now exist, and the one appended earlier must win.
    EXPECT_EQ(FindFrameReference(db), first);
}

}  // namespace
}  // namespace kxcomn::test
