// Starting the route quick edit: a click on a route piece's size text asks for the size, on its
// height text for the height, on the piece with Ctrl for the size (Shift too) and with Shift
// alone for the height; other parts, route kinds and plain clicks ask for nothing. TOOL_EXT_EDIT
// then opens the editor with the piece's value and hands what OK gives to the route rework.
#include "AddIn/KXToolAddIn/quickedit/quick_edit_start.h"

#include "AddIn/KXToolAddIn/quickedit/edit_dialog.h"
#include "AddIn/KXToolAddIn/quickedit/quick_edit_command.h"
#include "AddIn/KXToolAddIn/tests/tool_fixture.h"
#include "kxcomn/data/layer_names.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"

#include <memory>

namespace {

using kxtool::EditKind;

// Works on real drawing entities: AddPiece and AddNote put a route piece and a layered text in the
// current document's model space, and TakeCalls reads back what the stub loaded into m_stub has
// logged.
class QuickEditStartTest : public kxtool_test::ToolFixture {
protected:
    host::Document& Doc() { return *host::DocumentManager::Get().Current(); }
    host::Database& Db() { return Doc().GetDatabase(); }
    // A reference of block `name` (a line along x from 0 to 1000) carrying the record.
    host::ObjectId AddPiece(const wchar_t* name, double y, const host::StringList& attributes)
    {
        // Held until the return, so the block, the application name and the reference are written
        // under one lock.
        host::DocumentLock lock(Doc());
        host::ObjectId block;
        {
            // The inner scope closes the block table before the new block record is opened for
            // write; the id in block is what outlives it.
            auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
            block = *table->Add(std::make_unique<host::BlockRecord>(name));
        }
        (void)host::OpenForWrite<host::BlockRecord>(block)->AppendEntity(
            std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(1000, 0, 0)));
        (void)host::RegisterApp(Db(), L"KX_ATTR");
        // The application name comes first under code 1001 and the attribute strings follow it
        // under 1000, in the order given. The name is registered above, before SetXData uses it.
        host::CodedList data{{1001, std::wstring(L"KX_ATTR")}};
        for (const std::wstring& item : attributes)
            data.push_back({1000, item});
        // The block's line starts at its origin, so the piece runs from (0, y) to (1000, y). With
        // y = 0 a click at (500, 0) is on the piece and one at (500, 900) misses it.
        auto reference = std::make_unique<host::BlockReference>(host::Point3d(0, y, 0), block);
        EXPECT_EQ(reference->SetXData(data), host::Status::Ok);
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        return *space->AppendEntity(std::move(reference));
    }
    // The layer is what tells a size text from a height text here: both notes get the same
    // contents, L"500x300", so the contents cannot decide the kind.
    void AddNote(const std::wstring& layer, const host::Point3d& at)
    {
        host::DocumentLock lock(Doc());
        ASSERT_TRUE(host::FindOrAddLayer(Db(), layer));
        auto text = std::make_unique<host::Text>(at, L"500x300", 100);
        ASSERT_EQ(text->SetLayer(layer), host::Status::Ok);
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        (void)space->AppendEntity(std::move(text));
    }
    // Looks the export up by name on each call. An empty result means that nothing was logged or
    // that the export was not found, so tests expecting L"" load the stub first. The comparisons
    // count on a take emptying the log.
    std::wstring TakeCalls()
    {
        std::wstring calls;
        if (const auto take =
                host::FindExportAs<void (*)(std::wstring&)>(m_stub, "MainStubTakeCalls"))
            take(calls);
        return calls;
    }
};

// The click point and the two key flags vary against the same few entities; std::nullopt stands
// for a click that starts no edit.
TEST_F(QuickEditStartTest, TheTextUnderTheClickOrTheKeysHeldChooseTheEdit)
{
    const host::ObjectId duct = AddPiece(L"RT-D", 0, {L"3|RT-D|1|"});
    // Lies 5000 above the duct and has the same record layout, so its case differs from "the piece
    // with Ctrl" in the part name and not in the way of clicking.
    const host::ObjectId fitting = AddPiece(L"EL-D", 5000, {L"3|EL-D|1|"});
    // The notes sit 2000 and 3000 above the duct's line. A click on them is not on the piece
    // itself, so the text alone has to give the answer, with no key held.
    AddNote(KXANNOSIZE_LAYER, {400, 2000, 0});
    AddNote(KXANNOFL_LAYER, {400, 3000, 0});
    struct Case {
        const char* name;
        host::ObjectId piece;
        int routeKind;
        host::Point3d at;
        bool ctrl, shift;
        std::optional<EditKind> kind;
    } const cases[] = {
        {"the size text", duct, 2, {400, 2000, 0}, false, false, EditKind::Size},
        {"the height text", duct, 2, {400, 3000, 0}, false, false, EditKind::Height},
        {"the piece with Ctrl", duct, 2, {500, 0, 0}, true, false, EditKind::Size},
        {"the piece with Ctrl and Shift", duct, 2, {500, 0, 0}, true, true, EditKind::Size},
        {"the piece with Shift", duct, 2, {500, 0, 0}, false, true, EditKind::Height},
        {"a plain click", duct, 2, {500, 0, 0}, false, false, std::nullopt},
        {"nothing under the click", duct, 2, {500, 900, 0}, true, false, std::nullopt},
        {"a part that is no route piece", fitting, 2, {500, 5000, 0}, true, false, std::nullopt},
        {"a wiring route", duct, 3, {500, 0, 0}, true, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kxtool::QuickEditKindAt(c.piece, c.routeKind, c.at, c.ctrl, c.shift), c.kind);
    }
}

TEST_F(QuickEditStartTest, TheCommandOpensTheEditorAndHandsItsValueToTheRework)
{
    LoadStub(KX_MAIN_STUB_PATH);
    const host::ObjectId duct =
        AddPiece(L"RT-D", 0, {L"3|RT-D|1|", L"S121|300|1|", L"S122|200|1|", L"S401|2800|1|"});
    // Ctrl without Shift on the piece asks for the size. The call keeps the pending edit and
    // queues the command's name; it opens no editor yet.
    ASSERT_TRUE(kxtool::StartQuickEdit(duct, 2, {500, 0, 0}, {60, 80}, true, false));
    ASSERT_EQ(Doc().PendingStrings().size(), 1u);
    EXPECT_EQ(Doc().PendingStrings().front().text, L"TOOL_EXT_EDIT ");
    // The test calls the command function itself below, so the queued text is dropped and the next
    // start begins with an empty list.
    Doc().PendingStrings().clear();
    host::InputQueue& queue = host::InputQueue::Get();
    // Addresses an action to one control of the editor by the template's id.
    const auto on = [](int control, host::UiVerb verb) {
        return host::UiAction{
            .windowId = kxtool::edit_ids::kTemplate, .controlId = control, .verb = verb};
    };
    // The value and the OK click are queued before the command runs, because QuickEdit_Command
    // returns when the editor has closed. The value must come before OK, or the old 300x200 would
    // be accepted.
    host::UiAction typed = on(kxtool::edit_ids::kValue, host::UiVerb::Set);
    typed.value = std::wstring(L"500x300");
    queue.Push(typed);
    queue.Push(on(host::kIdOk, host::UiVerb::Click));
    kxtool::QuickEdit_Command();
    // The route search is logged before the rework. The entered 500x300 arrives as the two numbers
    // 500 and 300.
    EXPECT_EQ(TakeCalls(),
              L"KXAddinRootSearch 1 1 2 1 0 0,0 1\n"
              L"KXAddinDuctSizeChange 1 500 300 handed\n");
    // The command uses up the pending edit, so running it again would not repeat the change.
    EXPECT_FALSE(kxtool::PendingQuickEdit().has_value());

    // A cancel changes nothing; without a pending click the command does nothing at all.
    ASSERT_TRUE(kxtool::StartQuickEdit(duct, 2, {500, 0, 0}, {60, 80}, false, true));
    // This start has Shift alone, a height edit, and the editor is left by Cancel.
    queue.Push(on(host::kIdCancel, host::UiVerb::Click));
    kxtool::QuickEdit_Command();
    EXPECT_EQ(TakeCalls(), L"");
    // The cancelled run has already used up the pending edit, so this second run finds none. The
    // empty queue shows that the Cancel click was taken by the earlier editor.
    kxtool::QuickEdit_Command();
    EXPECT_TRUE(queue.IsEmpty());

    // A pipe's size needs the main plug-in's settings query for its sizes: without it, no editor.
    const host::ObjectId pipe = AddPiece(L"RT-P", 8000, {L"3|RT-P|1|", L"S120|50|1|"});
    // Route kind 1 goes with the pipe, as 2 goes with the duct above.
    ASSERT_TRUE(kxtool::StartQuickEdit(pipe, 1, {500, 8000, 0}, {60, 80}, true, false));
    queue.Push(on(host::kIdOk, host::UiVerb::Click));
    kxtool::QuickEdit_Command();
    EXPECT_EQ(TakeCalls(), L"");
    // The unused OK click is the proof: an open editor would have taken it and left the queue
    // empty.
    EXPECT_EQ(queue.Size(), 1u) << "no editor took the click";
    // The queue is shared through InputQueue::Get(), so a click left here could reach a dialog of
    // a later test.
    queue.Clear();
}

}  // namespace
