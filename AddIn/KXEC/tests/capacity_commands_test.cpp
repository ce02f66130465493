// The working commands run as a user runs them, from the input queue on a document: KX_EC_SUM's
// settings, whole-drawing question and placement, undone by one UNDO; KX_EC_SET without the
// dialog changing nothing.
#include "AddIn/KXEC/commands/capacity_state.h"
#include "AddIn/KXEC/commands/capacity_table_command.h"
#include "AddIn/KXEC/commands/circuit_setting_command.h"
#include "AddIn/KXEC/records/circuit_records.h"
#include "AddIn/KXEC/tests/appliance_fixture.h"
#include "AddIn/KXEC/ui/table_settings_dialog.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/command_loop.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/messages.h"

#include <gtest/gtest.h>

namespace kxec {
namespace {

using namespace kxec_test;

// The commands take their answers from the process-wide input queue, so it is emptied before and
// after each test. Every test runs on a document of its own, whose model space starts without the
// appliances of other tests.
class CapacityCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto doc = host::DocumentManager::Get().New();
        ASSERT_TRUE(doc);
        m_doc = *doc;
        host::InputQueue::Get().Clear();
    }
    void TearDown() override { host::InputQueue::Get().Clear(); }
    // The ids are copied while model space is open and each is opened after it has closed again.
    // Only block references are returned, in model-space order, so a reference appended last is
    // the last one in the list.
    host::ObjectIdList References()
    {
        host::ObjectIdList found;
        host::ObjectIdList ids;
        if (auto space = host::OpenForRead<host::BlockRecord>(m_doc->GetDatabase().ModelSpaceId()))
            ids = space->EntityIds();
        for (const host::ObjectId id : ids)
            if (host::OpenForRead<host::BlockReference>(id))
                found.push_back(id);
        return found;
    }
    host::Document* m_doc = nullptr;
};

// The queue is filled in the order in which the command asks: OK in the settings dialog, Enter for
// an empty selection, OK to the whole-drawing question, then the insertion point. An event out of
// place would answer the wrong prompt.
TEST_F(CapacityCommands, TheTableOfTheWholeDrawingIsPlacedAndOneUndoRemovesIt)
{
    // The builder works on the document's own database, because the command looks for appliances
    // in the drawing it runs on.
    kxcomn_test::RouteDrawingBuilder drawing(m_doc->GetDatabase());
    (void)Appliance(drawing, L"EQ-1", Complete());
    (void)Appliance(drawing, L"EQ-2", With(Complete(), L"S728", L"60"));
    const std::size_t before = References().size();
    auto& queue = host::InputQueue::Get();
    queue.Push(host::UiAction{.windowId = settings_ids::kResource, .controlId = host::kIdOk,
                              .verb = host::UiVerb::Click});
    queue.Push(host::EnterKey{});                     // nothing selected
    queue.Push(host::MessageBoxAnswer{host::kIdOk});  // the whole drawing
    queue.Push(host::PickAtPoint{{0, -5000, 0}, std::nullopt});
    CapacityTable_Command();
    // Exactly one reference more: the table arrives as a single block, with no loose row figures
    // inserted beside it as references.
    ASSERT_EQ(References().size(), before + 1);
    auto table = host::OpenForRead<host::BlockReference>(References().back());
    ASSERT_TRUE(table);
    EXPECT_DOUBLE_EQ(table->Position().y, -5000.0);
    // The reference must be closed before UNDO runs, since the undo has to remove the very object
    // that is open here.
    table.Close();
    (void)host::RunCommandTokens(std::vector<std::wstring>{L".UNDO", L"1"});
    // One undo step takes the table away and leaves the two appliances, which were placed before
    // the command ran.
    EXPECT_EQ(References().size(), before);
}

// Two ways out are tried in one test, and both runs must leave the number of references alone: a
// cancelled settings dialog first, then accepted settings followed by Cancel at the whole-drawing
// question.
TEST_F(CapacityCommands, CancelledSettingsOrQuestionDrawNothing)
{
    kxcomn_test::RouteDrawingBuilder drawing(m_doc->GetDatabase());
    (void)Appliance(drawing, L"EQ-1", Complete());
    const std::size_t before = References().size();
    CapacityTable_Command();  // nothing queued: the settings dialog is cancelled
    auto& queue = host::InputQueue::Get();
    queue.Push(host::UiAction{.windowId = settings_ids::kResource, .controlId = host::kIdOk,
                              .verb = host::UiVerb::Click});
    queue.Push(host::EnterKey{});
    queue.Push(host::MessageBoxAnswer{host::kIdCancel});
    CapacityTable_Command();
    EXPECT_EQ(References().size(), before);
}

// The state holds number 9-9 while the appliance carries 1-1, so a write that went ahead in spite
// of the closed dialog would show in S007. The queued Enter and OK would have let a selection and
// a question through; both must still be waiting afterwards.
TEST_F(CapacityCommands, InformationSettingWithoutTheDialogChangesNothing)
{
    kxcomn_test::RouteDrawingBuilder drawing(m_doc->GetDatabase());
    const host::ObjectId appliance = Appliance(drawing, L"EQ-1", Complete());
    CapacityState().dialogOpen = false;
    CapacityState().number = L"9-9";
    host::InputQueue::Get().Push(host::EnterKey{});
    host::InputQueue::Get().Push(host::MessageBoxAnswer{host::kIdOk});
    CircuitSetting_Command();
    EXPECT_EQ(CircuitValue(appliance, L"S007"), L"1-1");
    EXPECT_EQ(host::InputQueue::Get().Size(), 2u);  // it asked nothing
    // The state is shared by the whole process, so it is put back to its defaults; otherwise 9-9
    // would still be there for the next test.
    CapacityState() = {};
}

}  // namespace
}  // namespace kxec
