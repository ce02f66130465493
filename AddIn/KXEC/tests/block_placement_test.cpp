// The placement drag of the capacity add-in's blocks: a pick places one reference; Esc leaves
// neither a reference nor the anonymous block behind.
#include "AddIn/KXEC/figures/block_placement.h"
#include "AddIn/KXEC/figures/figure_blocks.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/input_queue.h"

#include <gtest/gtest.h>

#include <memory>

namespace kxec {
namespace {

// Each test gets a new document and an anonymous block that already holds a circle, so the jig has
// something to drag. The input queue is shared by the whole process and is cleared on both sides
// of a test, so that events a test did not use cannot drive the next one.
class CircuitBlockJigTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto doc = host::DocumentManager::Get().New();
        ASSERT_TRUE(doc);
        m_doc = *doc;
        host::InputQueue::Get().Clear();
        m_block = NewAnonymousBlock({0, 400, 0});
        ASSERT_FALSE(m_block.IsNull());
        // The lock and the open record live only until SetUp returns, the record closing before
        // the lock is released. The jig therefore meets a block that nobody holds open for
        // writing.
        host::DocumentLock lock(*m_doc);
        auto record = host::OpenForWrite<host::BlockRecord>(m_block);
        ASSERT_TRUE(record);
        (void)record->AppendEntity(
            std::make_unique<host::Circle>(host::Point3d{}, host::Vector3d(0, 0, 1), 10.0));
    }
    void TearDown() override { host::InputQueue::Get().Clear(); }
    host::Database& Db() { return m_doc->GetDatabase(); }
    std::size_t ModelSpaceCount()
    {
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        return space ? space->EntityIds().size() : 0;
    }
    host::Document* m_doc = nullptr;
    host::ObjectId m_block;
};

// The cursor is first moved to (150, 200) and the pick made at (300, 250). The two points differ
// so that the position checked can only come from the pick, not from the last drag position.
TEST_F(CircuitBlockJigTest, APickPlacesOneReferenceOfTheBlock)
{
    host::InputQueue::Get().Push(host::CursorMove{{150, 200, 0}});
    host::InputQueue::Get().Push(host::PickAtPoint{{300, 250, 0}, std::nullopt});
    CircuitBlockJig jig;
    const host::ObjectId placed = jig.Place(m_block);
    ASSERT_FALSE(placed.IsNull());
    auto reference = host::OpenForRead<host::BlockReference>(placed);
    ASSERT_TRUE(reference);
    EXPECT_EQ(reference->BlockRecordId(), m_block);
    EXPECT_DOUBLE_EQ(reference->Position().x, 300.0);
    EXPECT_DOUBLE_EQ(reference->Position().y, 250.0);
    // The new document's model space was empty, so a count of one means that the drag left no
    // second reference behind.
    EXPECT_EQ(ModelSpaceCount(), 1u);
}

// The drag is under way when Esc arrives, since a cursor move is queued before it. A null id alone
// is not enough: model space must be empty and the block made in SetUp must be gone too.
TEST_F(CircuitBlockJigTest, EscapeLeavesNoReferenceAndNoAnonymousBlock)
{
    host::InputQueue::Get().Push(host::CursorMove{{150, 200, 0}});
    host::InputQueue::Get().Push(host::EscapeKey{});
    CircuitBlockJig jig;
    EXPECT_TRUE(jig.Place(m_block).IsNull());
    EXPECT_EQ(ModelSpaceCount(), 0u);
    auto block = host::OpenForRead<host::BlockRecord>(m_block, true);
    // Both outcomes count as gone: the record no longer opens, or it opens and reports itself
    // erased.
    EXPECT_TRUE(!block || block->IsErased());
}

}  // namespace
}  // namespace kxec
