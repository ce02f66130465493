// A jig whose preview is a block reference kept outside the drawing: each frame draws the
// reference's block definition as it is at that moment, so a definition rewritten on every
// cursor move shows its new contents on the next frame.
#include "host/editor/jig.h"

#include "prompts_test_fixture.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <gtest/gtest.h>

namespace host {
namespace {

using JigBlockPreviewTest = testing::InputFixture;

// Rewrites its block on every sample: one line from the origin to the cursor.
class BlockJig : public Jig {
public:
    explicit BlockJig(ObjectId block) : m_reference(Point3d(0, 0, 0), block)
    {
        SetPrompt(L"Point: ");
    }
    DragStatus Sample() override
    {
        KeepLastFrame();
        return ReadPoint(m_cursor);
    }
    // What the frame before this sample drew: the count of its items and where its last ended.
    void KeepLastFrame()
    {
        const std::vector<DrawnItem>& drawn = LastFrame();
        if (drawn.empty())
            return;
        itemsPerFrame.push_back(drawn.size());
        frameEnds.push_back(drawn.back().points.empty() ? Point3d(-1, -1, -1)
                                                        : drawn.back().points.back());
    }
    bool UpdatePreview() override
    {
        auto block = OpenForWrite<BlockRecord>(m_reference.ReferencedBlockId());
        if (!block)
            return false;
        for (const ObjectId id : block->EntityIds())
            if (auto member = OpenForWrite<Entity>(id))
                (void)member->Erase();
        return block->AppendEntity(std::make_unique<Line>(Point3d(0, 0, 0), m_cursor))
            .HasValue();
    }
    Entity* PreviewEntity() override { return &m_reference; }
    std::vector<std::size_t> itemsPerFrame;
    std::vector<Point3d> frameEnds;

private:
    BlockReference m_reference;
    Point3d m_cursor{};
};

TEST_F(JigBlockPreviewTest, EachFrameDrawsTheDefinitionAsRewrittenForIt)
{
    ObjectId block;
    {
        auto blocks = OpenForWrite<BlockTable>(Db().BlockTableId());
        ASSERT_TRUE(blocks);
        auto added = blocks->Add(std::make_unique<BlockRecord>(L"AAAA0001"));
        ASSERT_TRUE(added);
        block = *added;
    }
    const Point3d moves[] = {{10, 0, 0}, {20, 5, 0}, {30, -5, 0}};
    for (const Point3d& move : moves)
        Push(CursorMove{move});
    PickAt({40, 0, 0});
    BlockJig jig(block);
    EXPECT_EQ(jig.Run(), DragStatus::Normal);
    jig.KeepLastFrame();
    const Point3d ends[] = {{10, 0, 0}, {20, 5, 0}, {30, -5, 0}, {40, 0, 0}};
    ASSERT_EQ(jig.frameEnds.size(), std::size(ends));
    for (std::size_t i = 0; i < std::size(ends); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(jig.itemsPerFrame[i], 1u) << "only the line of this frame";
        EXPECT_TRUE(testing::SamePoint(jig.frameEnds[i], ends[i]));
    }
    auto reference = OpenForRead<BlockRecord>(block);
    ASSERT_TRUE(reference);
    EXPECT_EQ(reference->EntityIds().size(), 1u) << "the earlier lines are erased";
    EXPECT_TRUE(jig.PreviewEntity()->Id().IsNull()) << "the reference stays out of the drawing";
}

}  // namespace
}  // namespace host
