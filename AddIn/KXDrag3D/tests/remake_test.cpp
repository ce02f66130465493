// Re-making the 3D model: lone 3D blocks erased, those referenced twice or on "_KX_3D_NOOPE"
// kept, and the 3D view (a probe module) given one record per program block; without the 3D
// view the blocks are erased and nothing is asked.
#include "AddIn/KXDrag3D/display/remake.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/route/part_lookups.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/base/modules.h"
#include "host/base/process_state.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using host::Point3d;
using ViewProbeCallsFn = int (*)(std::vector<std::wstring>*);
using ViewProbeResetFn = void (*)();

// Each test gets a new document and a builder that draws into its database. The view module is not
// loaded here, so a test that wants the 3D view has to call LoadView itself.
class RemakeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host::ResetProcessState();
        auto doc = host::DocumentManager::Get().New();
        ASSERT_TRUE(doc);
        m_doc = *doc;
        m_builder = std::make_unique<kxcomn_test::RouteDrawingBuilder>(m_doc->GetDatabase());
    }
    void TearDown() override
    {
        // The builder works on the document's database, so it is released before the process state
        // behind that document is reset.
        m_builder.reset();
        // m_view is set by LoadView alone, so a test without the view has nothing to unload.
        if (m_view)
            (void)host::UnloadModule(m_view);
        host::ResetProcessState();
    }
    // A failed ASSERT in a helper leaves the helper and not the test body, so m_view stays empty
    // if the module does not load.
    void LoadView()
    {
        auto view = host::LoadModule(KX_VIEW_PROBE_PATH);
        ASSERT_TRUE(view) << host::ToUtf8(view.error().message);
        m_view = *view;
        // The reset runs before a test draws or re-makes anything, because the calls are counted
        // exactly later on.
        host::FindExportAs<ViewProbeResetFn>(m_view, "ViewProbeReset")();
    }
    // A program block of the plan (KX_LINK and KX_ATTR).
    host::ObjectId ProgramBlock(const wchar_t* name)
    {
        kxcomn_test::PartSpec spec;
        spec.name = name;
        spec.connectMarks = {Point3d(0, 0, 0), Point3d(10, 0, 0)};
        spec.linkKind = 1;
        spec.attributes = {{L"S401", L"0"}};
        return m_builder->Place(spec);
    }
    // The 3D block of source with count references on layer.
    host::ObjectIdList Block3d(host::ObjectId source, int count, const wchar_t* layer = L"0")
    {
        host::Database& db = m_doc->GetDatabase();
        auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
        // The name ties the 3D block to its plan block: the prefix "_KX_3D" followed by the handle
        // text of source.
        const auto block = table->Add(
            std::make_unique<host::BlockRecord>(L"_KX_3D" + KXComn_GetHandleName(source)));
        // The table is closed before model space is opened for writing; the id of the new block is
        // already held in block.
        table.Close();
        host::ObjectIdList references;
        auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        // The references share one block definition, so a count of 2 gives a single 3D block that
        // is referenced twice, not two blocks.
        for (int i = 0; i < count; ++i) {
            auto reference = std::make_unique<host::BlockReference>(Point3d(), *block);
            (void)reference->SetLayer(layer);
            references.push_back(space->AppendEntity(std::move(reference)).value());
        }
        return references;
    }
    // The check answers 0 for an object that exists, so the comparison turns its code into a plain
    // yes or no.
    static bool Exists(host::ObjectId id) { return KxComn_ExistenceIdCheck(id) == 0; }

    host::Document* m_doc = nullptr;
    std::unique_ptr<kxcomn_test::RouteDrawingBuilder> m_builder;
    host::ModuleHandle m_view;
};

TEST_F(RemakeTest, LoneBlocksGoAndTheViewGetsOneRecordPerProgramBlock)
{
    LoadView();
    const host::ObjectId a = ProgramBlock(L"RT-A");
    const host::ObjectId b = ProgramBlock(L"RT-B");
    const host::ObjectId c = ProgramBlock(L"RT-C");
    // Three 3D blocks, one for each rule: a has a single reference on layer "0", b has two
    // references, and c has a single one on the layer that protects it.
    const host::ObjectId lone = Block3d(a, 1).front();
    const host::ObjectIdList twice = Block3d(b, 2);
    const host::ObjectId kept = Block3d(c, 1, L"_KX_3D_NOOPE").front();

    // The result is 1 with three 3D blocks in the drawing: the block of a goes, while those of b
    // and c stay.
    EXPECT_EQ(kxdrag3d::Remake3dModel(), 1);
    EXPECT_FALSE(Exists(lone));
    EXPECT_TRUE(Exists(twice[0]) && Exists(twice[1])) << "referenced twice: kept";
    EXPECT_TRUE(Exists(kept)) << "on _KX_3D_NOOPE: kept";

    std::vector<std::wstring> records;
    const auto calls = host::FindExportAs<ViewProbeCallsFn>(m_view, "ViewProbeCalls");
    ASSERT_NE(calls, nullptr);
    // One call carries the records of the three program blocks together; there is no call per
    // block.
    EXPECT_EQ(calls(&records), 1);
    // The size is asserted first because the loop below would pass without checking anything on an
    // empty list.
    ASSERT_EQ(records.size(), 3u) << "one record per program block, none for the 3D blocks";
    for (const std::wstring& record : records)
        EXPECT_TRUE(record.ends_with(L"|0")) << host::ToUtf8(record);
}

TEST_F(RemakeTest, WithoutTheViewTheBlocksAreErasedAndNothingIsAsked)
{
    // LoadView is not called in this test, so no view module is there to answer.
    const host::ObjectId a = ProgramBlock(L"RT-A");
    const host::ObjectId lone = Block3d(a, 1).front();
    // The result is 1 as in the test with the view, so it does not depend on whether a view was
    // told.
    EXPECT_EQ(kxdrag3d::Remake3dModel(), 1);
    EXPECT_FALSE(Exists(lone));
    EXPECT_TRUE(Exists(a)) << "the plan stays";
    // The list is a named variable because Notify3dView empties the caller's list, even when it
    // returns false.
    host::ObjectIdList ids = {a};
    EXPECT_FALSE(kxdrag3d::Notify3dView(ids, 0));
    EXPECT_TRUE(ids.empty()) << "taken over either way";
}

}  // namespace
