// Per-document selection data: built from model space, one record per document, and the exports
// that switch and rebuild it.
#include "tarvo/app/selection_data.h"

#include "tarvo_fixture.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/document.h"

namespace tarvo::testing {
namespace {

class SelectionDataTest : public TarvoTest {
protected:
    host::Document& Open(const char* drawing)
    {
        auto doc = host::DocumentManager::Get().Open(TestData() / "drawings" / drawing);
        EXPECT_TRUE(doc) << (doc ? "" : host::ToUtf8(doc.error().message));
        return **doc;
    }
    // Handles of the model-space block references of the block, in model-space order.
    static std::vector<std::wstring> ReferencesOf(host::Document& doc, const wchar_t* block)
    {
        std::vector<std::wstring> handles;
        const host::Database& db = doc.GetDatabase();
        auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
        for (host::ObjectId id : space->EntityIds()) {
            auto ref = host::OpenForRead<host::BlockReference>(id);
            if (!ref)
                continue;
            auto record = host::OpenForRead<host::BlockRecord>(ref->BlockRecordId());
            if (record && record->Name() == block)
                handles.push_back(ref->GetHandle().ToText());
        }
        return handles;
    }
};

void ExpectPoint(const host::Point3d& actual, double x, double y)
{
    EXPECT_NEAR(actual.x, x, 1e-9);
    EXPECT_NEAR(actual.y, y, 1e-9);
    EXPECT_NEAR(actual.z, 0.0, 1e-9);
}

TEST_F(SelectionDataTest, ListsTheLinkedBlockReferencesWithExtentsAndTheResolvedXrefs)
{
    host::Document& doc = Open("program_blocks.dxf");
    const auto record = BuildSelectionData(doc);
    EXPECT_EQ(record->document, &doc);
    const auto units = ReferencesOf(doc, L"KK-FCU");
    const auto pipes = ReferencesOf(doc, L"RT-PIPE");
    ASSERT_EQ(units.size(), 2u);  // the first carries KX_LINK, the second does not
    ASSERT_EQ(pipes.size(), 1u);
    // The line with KX_LINK and the unlinked reference are left out.
    ASSERT_EQ(record->params.size(), 2u);
    EXPECT_EQ(record->params[0].handle, units[0]);
    ExpectPoint(record->params[0].extents[0], 100, 50);
    ExpectPoint(record->params[0].extents[1], 110, 55);
    EXPECT_EQ(record->params[1].handle, pipes[0]);  // rotated by 90 degrees at 5,5
    ExpectPoint(record->params[1].extents[0], 5, 5);
    ExpectPoint(record->params[1].extents[1], 5, 25);
    // Two references of the resolved PLAN_A; the unresolved PLAN_GONE and the bound PLAN_BOUND
    // are left out.
    EXPECT_EQ(record->xrefHandles, ReferencesOf(doc, L"PLAN_A"));
    EXPECT_EQ(record->xrefHandles.size(), 2u);
    for (const wchar_t* other : {L"PLAN_GONE", L"PLAN_BOUND"})
        EXPECT_EQ(ReferencesOf(doc, other).size(), 1u) << host::ToUtf8(other);
    EXPECT_TRUE(record->sectionHandles.empty());
}

TEST_F(SelectionDataTest, ADrawingWithoutProgramObjectsGetsAnEmptyRecord)
{
    auto doc = host::DocumentManager::Get().New();
    ASSERT_TRUE(doc);
    const auto record = BuildSelectionData(**doc);
    EXPECT_TRUE(record->params.empty());
    EXPECT_TRUE(record->xrefHandles.empty());
}

TEST_F(SelectionDataTest, TheExportsCreateSwitchAndRebuildTheCurrentDocumentsRecord)
{
    host::Document& first = Open("isometric.dxf");
    EXPECT_EQ(KxceComn_FindDocSelData(&first), -1);
    KXDbReactor();  // an empty record, made current
    ASSERT_EQ(KxceComn_FindDocSelData(&first), 0);
    EXPECT_EQ(CurrentSelectionData(), SelectionDataList()[0].get());
    EXPECT_TRUE(CurrentSelectionData()->params.empty());
    KXDbReactor();  // never a second record for one document
    EXPECT_EQ(SelectionDataList().size(), 1u);

    RADUvezDisable();
    EXPECT_EQ(CurrentSelectionData(), nullptr);
    RADUvezEnable();
    EXPECT_EQ(CurrentSelectionData(), SelectionDataList()[0].get());

    host::Document& second = Open("program_blocks.dxf");
    RADUvezReset();  // builds the second document's record from its model space
    ASSERT_EQ(KxceComn_FindDocSelData(&second), 1);
    EXPECT_EQ(CurrentSelectionData()->params.size(), 2u);
    RADUvezReset();  // the old record goes first
    EXPECT_EQ(SelectionDataList().size(), 2u);
    EXPECT_EQ(KxceComn_FindDocSelData(&second), 1);

    RemoveSelectionData(first);
    EXPECT_EQ(KxceComn_FindDocSelData(&first), -1);
    EXPECT_EQ(KxceComn_FindDocSelData(&second), 0);
    EXPECT_EQ(KxceComn_FindDocSelData(nullptr), -1);
}

}  // namespace
}  // namespace tarvo::testing
