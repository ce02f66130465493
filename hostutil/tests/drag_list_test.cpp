// The preview list of a drag: appending, inserting, swapping and disposing of entities.
#include "drag_fixture.h"
#include "hostutil/blocks.h"

#include "host/db/entities/block_reference.h"
#include "host/db/symbol_table.h"

namespace hostutil_drag_test {
namespace {

// Works a CDrag's list directly and never starts the drag, so no owner window or input is needed.
// Entities go in as raw pointers, and results are read back through Length and At, by reopening a
// block by its id, or from the host's transcript. Each test uses the drawing that DragTest::SetUp
// made.
TEST_F(DragTest, AppendTakesEntitiesOutsideTheDrawingOnly)
{
    CDrag drag;
    const host::ObjectId inDrawing = AddLine(host::Point3d(), host::Point3d(1, 1, 0));
    {
        auto line = host::OpenForRead<host::Entity>(inDrawing);
        ASSERT_TRUE(line);
        EXPECT_EQ(drag.Append(&*line), 0);
    }
    EXPECT_EQ(drag.Length(), 0);

    EXPECT_EQ(drag.Append(PreviewLine(), L"a"), 1);
    EXPECT_EQ(drag.Append(PreviewLine(), nullptr, 0), 1);
    host::Entity* third = PreviewLine();
    EXPECT_EQ(drag.Insert(0, third), 1);
    ASSERT_EQ(drag.Length(), 3);

    struct Row {
        int flag;
        std::wstring text;
    };
    // Front to back after the insert: third with the default flag 1 and text "1", then the entry
    // appended with "a", then the one appended with null text and flag 0, whose text reads back
    // empty.
    const Row rows[] = {{1, L"1"}, {1, L"a"}, {0, L""}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        int flag = -7;
        std::wstring text = L"?";
        EXPECT_NE(drag.At(i, &flag, &text), nullptr);
        EXPECT_EQ(flag, rows[i].flag);
        EXPECT_EQ(text, rows[i].text);
    }
    EXPECT_EQ(drag.At(0), third);
    EXPECT_EQ(drag.At(3), nullptr);

    EXPECT_TRUE(drag.Change(0, 2));
    EXPECT_EQ(drag.At(2), third);
    // Index 3 equals the length, so the swap is refused and third stays at 2.
    EXPECT_FALSE(drag.Change(0, 3));
    drag.SetEntEnable(5, 0);  // past the end: nothing
    drag.SetEntAttributes(2, L"t");
    std::wstring text;
    drag.At(2, nullptr, &text);
    EXPECT_EQ(text, L"t");

    drag.Remove(7, 0);
    EXPECT_EQ(drag.Length(), 3);
    drag.Remove(0, 0);
    EXPECT_EQ(drag.Length(), 2);
    drag.RemoveAll(0);
    EXPECT_EQ(drag.Length(), 0);
}

TEST_F(DragTest, RemoveAllErasesAnUnusedAnonymousPreviewBlockOnlyWhenAsked)
{
    for (int eraseBlock : {0, 1}) {
        SCOPED_TRACE(eraseBlock);
        host::ObjectId blockId;
        {
            auto table = host::OpenForWrite<host::SymbolTable>(Db().BlockTableId());
            ASSERT_TRUE(table);
            auto added = table->Add(std::make_unique<host::BlockRecord>(L"*U"));
            ASSERT_TRUE(added);
            blockId = *added;
        }
        {
            auto record = host::OpenForWrite<host::BlockRecord>(blockId);
            ASSERT_TRUE(record);
            ASSERT_TRUE(record->AppendEntity(
                std::make_unique<host::Line>(host::Point3d(), host::Point3d(1, 0, 0))));
        }
        CDrag drag;
        drag.Append(new host::BlockReference(host::Point3d(5, 5, 0), blockId));
        drag.RemoveAll(eraseBlock);
        EXPECT_EQ(drag.Length(), 0);
        auto record = host::OpenForRead<host::BlockRecord>(blockId);
        // An erased block no longer opens for reading, so the handle is empty only in the pass
        // with eraseBlock 1.
        EXPECT_EQ(static_cast<bool>(record), eraseBlock == 0);
    }
}

TEST_F(DragTest, ANullEntryPrintsAnError)
{
    CDrag drag;
    // The test keeps ownership: once the slot is nulled, the list has no pointer left through
    // which to delete the line.
    std::unique_ptr<host::Entity> line(PreviewLine());
    drag.Append(line.get());
    drag.Data().entities[0] = nullptr;  // an owner that took its entity back behind the list
    host::Transcript::Get().Clear();
    drag.RemoveAll(0);
    EXPECT_NE(host::Transcript::Get().Text().find(L"ERROR"), std::wstring::npos);
}

}  // namespace
}  // namespace hostutil_drag_test
