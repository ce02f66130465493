// The table placement jig: a cancelled drag leaves no reference, an accepted one appends exactly
// one on the layer with the rotation, and a pointer that does not move is not sampled again.
#include "AddIn/KxKXCAL/ui/table_jig.h"

#include "AddIn/KxKXCAL/tests/cal_fixture.h"

#include "host/db/entities/circle.h"

namespace {

// Fixture that puts one block holding a single circle into a fresh drawing and keeps its id in
// m_table as the table to place. A test queues its pointer and key input first, because
// startPlacement takes its input from that queue, and then reads model space back through
// References().
class CalTableJigTest : public kxcal_test::CalDrawingFixture {
protected:
    void SetUp() override
    {
        CalDrawingFixture::SetUp();
        // Held to the end of SetUp, since the block table is opened for write under it.
        host::DocumentLock lock(*host::DocumentManager::Get().Current());
        auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
        auto record = std::make_unique<host::BlockRecord>(L"*U");
        (void)record->AppendEntity(
            std::make_unique<host::Circle>(host::Point3d{}, host::Vector3d(0, 0, 1), 10.0));
        // Add takes ownership of the record, so the circle has to be appended before this. The id
        // it returns is the one the placed reference must point to.
        m_table = *table->Add(std::move(record));
    }
    std::vector<host::ObjectId> References()
    {
        std::vector<host::ObjectId> found;
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        // Opening an entity as a BlockReference gives an empty handle for another type, so only
        // block references are collected.
        for (const host::ObjectId id : space->EntityIds())
            if (host::OpenForRead<host::BlockReference>(id))
                found.push_back(id);
        return found;
    }
    host::ObjectId m_table;
};

TEST_F(CalTableJigTest, CancellingLeavesNoReference)
{
    // The move comes before the escape, so the drag already has a pointer position when it is
    // cancelled.
    host::InputQueue::Get().Push(host::CursorMove{{50, 60, 0}});
    host::InputQueue::Get().Push(host::EscapeKey{});
    cKXCAL_CreateHyou jig;
    jig.startPlacement(m_table, L"_KX_作表枠", 0.3);
    EXPECT_TRUE(References().empty());
    EXPECT_EQ(Said().find("BlockTableRecord"), std::string::npos) << Said();
}

TEST_F(CalTableJigTest, AcceptingAppendsOneReferenceOnTheLayerWithTheRotation)
{
    // Four inputs, but only three different points: (50,60), (70,60) and (300,250). The second
    // move repeats the first and must add no preview, which gives the count of 3.
    host::InputQueue::Get().Push(host::CursorMove{{50, 60, 0}});
    host::InputQueue::Get().Push(host::CursorMove{{50, 60, 0}});
    host::InputQueue::Get().Push(host::CursorMove{{70, 60, 0}});
    host::InputQueue::Get().Push(host::PickAtPoint{{300, 250, 0}, std::nullopt});
    cKXCAL_CreateHyou jig;
    jig.startPlacement(m_table, L"_KX_作表枠", 0.3);
    EXPECT_EQ(jig.Previews().size(), 3u) << "the unmoved pointer answers no change: no new frame";
    const auto placed = References();
    // Stops the test here on a wrong count, because front() on an empty vector is undefined.
    ASSERT_EQ(placed.size(), 1u);
    auto reference = host::OpenForRead<host::BlockReference>(placed.front());
    EXPECT_EQ(reference->BlockRecordId(), m_table);
    EXPECT_DOUBLE_EQ(reference->Position().x, 300.0);
    EXPECT_DOUBLE_EQ(reference->Position().y, 250.0);
    EXPECT_DOUBLE_EQ(reference->RotationRad(), 0.3);
    EXPECT_EQ(reference->Layer(), L"_KX_作表枠");
    // A layer name on the reference is not enough: the layer must also exist in the drawing's
    // layer table.
    EXPECT_TRUE(host::OpenForRead<host::SymbolTable>(Db().LayerTableId())->Has(L"_KX_作表枠"));
}

}  // namespace
