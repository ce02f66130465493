// The selection filter of the commands in KX3DCOM.csv: during a listed command the picked 3D
// blocks give way to their 2D sources, after the other picks and last picked first; during any
// other command, or with a 3D block whose handle no longer resolves, the selection stays.
#include "AddIn/KXDrag3D/app/addin_state.h"

#include "hostutil/command_state.h"
#include "kxcomn/data/route/part_lookups.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/base/modules.h"
#include "host/base/process_state.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/command_loop.h"
#include "host/editor/command_stack.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/selection.h"
#include "host/ui/input_queue.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using host::Point3d;
using ProbeUseFn = void (*)(const wchar_t*, const wchar_t*);
// The command is added under a group of its own, which lets TearDown remove it by group name.
constexpr wchar_t kTestGroup[] = L"KXDRAG3D_SELECTION_TEST";

// Registers the filter under test and a command KXSELECT that makes a selection and stores what it
// received, so the tests see the selection as a command gets it after the filter has run.
class SelectionFilterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host::ResetProcessState();
        auto doc = host::DocumentManager::Get().New();
        ASSERT_TRUE(doc);
        m_doc = *doc;
        m_builder = std::make_unique<kxcomn_test::RouteDrawingBuilder>(m_doc->GetDatabase());
        auto main = host::LoadModule(KX_MAIN_PROBE_PATH);
        ASSERT_TRUE(main) << host::ToUtf8(main.error().message);
        m_main = *main;
        // The command list is set directly, so the tests depend on this one entry and not on the
        // contents of a file.
        m_filter.commands = {L"MOVE"};
        // The filter is registered by address and is a member of the fixture, so it has to be
        // taken out again before the fixture goes.
        ASSERT_EQ(host::AddSelectionFilter(&m_filter), host::Status::Ok);
        // The command calls back through this, which is why its group must also be removed in
        // TearDown.
        ASSERT_EQ(host::CommandStack::Get().Add(kTestGroup, L"KXSELECT", L"KXSELECT",
                                                host::CommandFlags::Modal,
                                                [this] { Select(); }),
                  host::Status::Ok);
    }
    void TearDown() override
    {
        // The command state is ended first, while the filter and the probe module are still in
        // place.
        ApiComn_CommandStateEnd();
        (void)host::CommandStack::Get().RemoveGroup(kTestGroup);
        (void)host::RemoveSelectionFilter(&m_filter);
        m_builder.reset();
        (void)host::UnloadModule(m_main);
        host::ResetProcessState();
    }
    // Sets the command that the probe module reports as running. The command that really runs is
    // KXSELECT, yet the filter goes by the reported name.
    void Running(const wchar_t* command)
    {
        host::FindExportAs<ProbeUseFn>(m_main, "MainProbeUse")(L"", command);
    }
    void Select()
    {
        // If the selection fails there is no set to read or free, and m_selected stays as
        // PickAndSelect left it, which is empty.
        host::SelectionSetName set{};
        if (host::SelectionGet(L"", nullptr, nullptr, nullptr, set) != host::Status::Normal)
            return;
        std::int32_t length = 0;
        (void)host::SelectionLength(set, length);
        // The members are stored in the order of the set, because the tests compare the order as
        // well as the contents.
        for (std::int32_t i = 0; i < length; ++i) {
            host::ObjectId id;
            if (host::SelectionMember(set, i, id) == host::Status::Normal)
                m_selected.push_back(id);
        }
        (void)host::SelectionFree(set);
    }
    host::ObjectId Part(const wchar_t* name, double x)
    {
        kxcomn_test::PartSpec spec;
        spec.name = name;
        spec.connectMarks = {Point3d(0, 0, 0), Point3d(10, 0, 0)};
        spec.at = Point3d(x, 0, 0);
        spec.linkKind = 2;
        spec.attributes = {{L"S401", L"0"}};
        return m_builder->Place(spec);
    }
    // Takes the handle as text and not as an id, so that a block whose handle resolves to nothing
    // can be made.
    host::ObjectId Block3d(const std::wstring& handleText)
    {
        host::Database& db = m_doc->GetDatabase();
        auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
        const auto block =
            table->Add(std::make_unique<host::BlockRecord>(L"_KX_3D" + handleText));
        table.Close();
        auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        return space->AppendEntity(std::make_unique<host::BlockReference>(Point3d(), *block))
            .value();
    }
    host::ObjectIdList PickAndSelect(const host::ObjectIdList& picks)
    {
        // The command appends to this list, so the result of an earlier run has to be cleared.
        m_selected.clear();
        auto& input = host::InputQueue::Get();
        for (const host::ObjectId id : picks)
            input.Push(host::PickByHandle{{KXComn_GetHandleName(id)}});
        // Enter ends the selection after the last pick. The whole input is queued before the
        // command starts, since the command reads it while it runs.
        input.Push(host::EnterKey{});
        (void)host::RunCommand(L"KXSELECT");
        return m_selected;
    }

    host::Document* m_doc = nullptr;
    std::unique_ptr<kxcomn_test::RouteDrawingBuilder> m_builder;
    host::ModuleHandle m_main;
    kxdrag3d::CSSGetFilter3D m_filter;
    host::ObjectIdList m_selected;
};

TEST_F(SelectionFilterTest, AListedCommandTakesTheSourcesOfPicked3dBlocks)
{
    const host::ObjectId a = Part(L"RT-A", 0);
    const host::ObjectId b = Part(L"RT-B", 100);
    const host::ObjectId c = Part(L"RT-C", 200);
    const host::ObjectId a3d = Block3d(KXComn_GetHandleName(a));
    const host::ObjectId b3d = Block3d(KXComn_GetHandleName(b));
    const host::ObjectId stale = Block3d(L"FFFFFF");

    Running(L"MOVE");
    EXPECT_EQ(PickAndSelect({a3d}), host::ObjectIdList{a}) << "a 3D duct selects the 2D duct";
    EXPECT_EQ(m_filter.mode, 1) << "the command's end is watched";
    // The part c is no 3D block and keeps its place at the front. The sources follow from the last
    // pick to the first: b3d gives b, then a3d gives a.
    EXPECT_EQ(PickAndSelect({a3d, b3d, c}), (host::ObjectIdList{c, b, a}))
        << "the part, then the sources in reverse order of selection";
    // The handle FFFFFF belongs to no object, so there is no source to put in and the picked block
    // itself remains.
    EXPECT_EQ(PickAndSelect({stale}), host::ObjectIdList{stale}) << "a stale handle stays";

    Running(L"COPY");
    // The same block a3d that gave way to its source during MOVE now stays, and the picks keep
    // their order.
    EXPECT_EQ(PickAndSelect({a3d, c}), (host::ObjectIdList{a3d, c})) << "not listed: unchanged";
}

}  // namespace
