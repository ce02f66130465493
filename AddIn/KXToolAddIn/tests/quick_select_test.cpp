// Quick select on its own: the selected program blocks are the samples and their similar objects
// the pick-first set; a cancel selects nothing.
#include "AddIn/KXToolAddIn/selection/quick_select.h"

#include "AddIn/KXToolAddIn/quickfind/quick_find_dialog.h"
#include "AddIn/KXToolAddIn/tests/tool_fixture.h"

#include "host/base/paths.h"
#include "host/base/profile.h"
#include "host/base/status.h"
#include "host/db/block_record.h"
#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/command_loop.h"
#include "host/editor/document.h"
#include "host/editor/selection.h"
#include "host/editor/sysvars.h"
#include "host/ui/dialog.h"
#include "host/ui/input_queue.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"
#include "host/ui/transcript.h"
#include "host/ui/windows.h"

#include <memory>
#include <optional>
#include <string>

namespace {

class QuickSelectTest : public kxtool_test::ToolFixture {
protected:
    host::Document& Doc() { return *host::DocumentManager::Get().Current(); }
    host::Database& Db() { return Doc().GetDatabase(); }
    host::ObjectId AddPump(double x, const wchar_t* size)
    {
        host::DocumentLock lock(Doc());
        host::ObjectId block;
        {
            auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
            if (const auto found = table->GetId(L"PUMP"))
                block = *found;
            else
                block = *table->Add(std::make_unique<host::BlockRecord>(L"PUMP"));
        }
        if (auto record = host::OpenForWrite<host::BlockRecord>(block); record->EntityIds().empty())
            (void)record->AppendEntity(
                std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(10, 10, 0)));
        for (const wchar_t* app : {L"KX_LINK", L"KX_ATTR"})
            (void)host::RegisterApp(Db(), app);
        auto reference = std::make_unique<host::BlockReference>(host::Point3d(x, 0, 0), block);
        EXPECT_EQ(reference->SetXData({{1001, std::wstring(L"KX_LINK")},
                                       {1000, std::wstring(L"0|1|")},
                                       {1001, std::wstring(L"KX_ATTR")},
                                       {1000, std::wstring(L"2|PUMP|1|")},
                                       {1000, std::wstring(L"K101|ポンプ|")},
                                       {1000, std::wstring(L"K102|") + size + L"|"}}),
                  host::Status::Ok);
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        return *space->AppendEntity(std::move(reference));
    }
    static std::wstring HandleOf(host::ObjectId id)
    {
        return host::OpenForRead<host::DbObject>(id)->GetHandle().ToText();
    }
};

TEST_F(QuickSelectTest, ThePickedPumpsSimilarObjectsBecomeThePickFirstSet)
{
    const host::ObjectId sample = AddPump(0, L"50A");
    (void)AddPump(50, L"65A");
    const host::ObjectId twin = AddPump(100, L"50A");
    host::InputQueue::Get().Push(host::PickByHandle{{HandleOf(sample)}});
    host::InputQueue::Get().Push(host::EnterKey{});
    EXPECT_EQ(kxtool::QuickSelectAlone(L""), 0);
    EXPECT_EQ(Doc().PickFirst(), (host::ObjectIdList{sample, twin}));
    EXPECT_TRUE(host::InputQueue::Get().IsEmpty());
}

TEST_F(QuickSelectTest, TypedInsideEraseItsSimilarObjectsJoinTheErasedOnes)
{
    LoadTool();
    const host::ObjectId sample = AddPump(0, L"50A");
    const host::ObjectId other = AddPump(50, L"65A");
    const host::ObjectId twin = AddPump(100, L"50A");
    host::InputQueue& queue = host::InputQueue::Get();
    queue.Push(host::TypedText{L"'TOOL_QUICK_SELECT"});
    queue.Push(host::PickByHandle{{HandleOf(sample)}});
    queue.Push(host::EnterKey{});  // the samples are picked
    queue.Push(host::EnterKey{});  // ERASE's selection ends
    (void)host::RunCommand(L"ERASE");
    EXPECT_FALSE(host::OpenForRead<host::Entity>(sample));
    EXPECT_FALSE(host::OpenForRead<host::Entity>(twin));
    EXPECT_TRUE(host::OpenForRead<host::Entity>(other));
    EXPECT_TRUE(Doc().PickFirst().empty()) << "nothing left as the pick-first set";
    EXPECT_TRUE(queue.IsEmpty());
}

// The similar objects join the running selection at the front of its input, so PICKADD, either
// way, is neither switched nor left switched: no TI_START or TI_END is sent to the drawing.
TEST_F(QuickSelectTest, InsideEraseNoPickAddSwitchIsSentWhateverPickAddIs)
{
    LoadTool();
    const host::ObjectId sample = AddPump(0, L"50A");
    const host::ObjectId twin = AddPump(100, L"50A");
    for (const int pickAdd : {0, 1}) {
        SCOPED_TRACE(pickAdd);
        ASSERT_EQ(host::SetVarInt(L"PICKADD", pickAdd), host::Status::Normal);
        Doc().PendingStrings().clear();
        host::InputQueue& queue = host::InputQueue::Get();
        queue.Push(host::TypedText{L"'TOOL_QUICK_SELECT"});
        queue.Push(host::PickByHandle{{HandleOf(sample)}});
        queue.Push(host::EnterKey{});
        queue.Push(host::EnterKey{});
        host::SelectionSetName name{};
        ASSERT_EQ(host::SelectionGet(L"", nullptr, nullptr, nullptr, name), host::Status::Normal);
        EXPECT_EQ(host::SelectionSet(name).Ids(), (host::ObjectIdList{sample, twin}));
        EXPECT_TRUE(Doc().PendingStrings().empty());
        EXPECT_EQ(host::GetVarInt(L"PICKADD"), pickAdd);
    }
}

// The add-in's export, called by a timer that comes due while ERASE's window is being dragged.
int (*gQuickSelect)() = nullptr;
std::optional<int> gQuickSelectStatus;
host::LResult QuickSelectAtTimer(host::WindowHandle, host::MessageId id, host::WParam, host::LParam)
{
    if (id == host::msg::kTimer && gQuickSelect != nullptr && !gQuickSelectStatus)
        gQuickSelectStatus = gQuickSelect();
    return 0;
}

TEST_F(QuickSelectTest, AskedForWhileEraseDragsItsWindowItDoesNothing)
{
    LoadTool();
    const host::ObjectId inWindow = AddPump(0, L"50A");
    const host::ObjectId twin = AddPump(100, L"50A");
    gQuickSelect = host::FindExportAs<int (*)()>(Tool(), "ToolQuickSelect");
    ASSERT_NE(gQuickSelect, nullptr);
    gQuickSelectStatus.reset();
    ASSERT_TRUE(
        host::RegisterWindowClass({.name = L"QuickSelectTimer", .proc = &QuickSelectAtTimer}));
    const host::WindowHandle timer =
        host::NewWindow({L"QuickSelectTimer", L"timer", 0, 0, {0, 0, 10, 10}});
    ASSERT_TRUE(host::StartTimer(timer, 1, 100));
    host::InputQueue& queue = host::InputQueue::Get();
    queue.Push(host::AreaSelection{host::AreaKind::Window, {{-20, -20, 0}, {30, 30, 0}}, 300});
    queue.Push(host::EnterKey{});
    (void)host::RunCommand(L"ERASE");
    EXPECT_EQ(gQuickSelectStatus, static_cast<int>(host::Status::Normal));
    EXPECT_FALSE(host::OpenForRead<host::Entity>(inWindow)) << "the window's pump is erased";
    EXPECT_TRUE(host::OpenForRead<host::Entity>(twin)) << "no similar object joined";
    EXPECT_EQ(host::Transcript::Get().Text().find(L"Korvex"), std::wstring::npos)
        << "no samples asked for";
    EXPECT_TRUE(queue.IsEmpty());
    (void)timer.Destroy();
    (void)host::UnregisterWindowClass(L"QuickSelectTimer");
    gQuickSelect = nullptr;
}

TEST_F(QuickSelectTest, ACancelAtTheFirstPromptSelectsNothing)
{
    (void)AddPump(0, L"50A");
    host::InputQueue::Get().Push(host::EscapeKey{});
    EXPECT_EQ(kxtool::QuickSelectAlone(L""), static_cast<int>(host::Status::Cancel));
    EXPECT_TRUE(Doc().PickFirst().empty());
}

// Dialog mode: the picked sample's conditions are listed; a search on the ticked colour row
// selects the pumps of the sample's colour, beside what was selected before; cancel changes
// nothing.
TEST_F(QuickSelectTest, InDialogModeTheTickedConditionsFindThePickFirstSet)
{
    const std::wstring settings = host::PathToText(m_root / "tool.ini");
    ASSERT_TRUE(host::WriteProfileString(m_root / "tool.ini", L"ｵﾌﾟｼｮﾝ", L"QSELECT", L"ON"));
    const host::ObjectId sample = AddPump(0, L"50A");
    const host::ObjectId other = AddPump(50, L"50A");
    const host::ObjectId twin = AddPump(100, L"65A");
    for (const host::ObjectId id : {sample, twin}) {
        host::DocumentLock lock(Doc());
        ASSERT_EQ(host::OpenForWrite<host::Entity>(id)->SetColorIndex(1), host::Status::Ok);
    }
    const host::ObjectId line = [&] {
        host::DocumentLock lock(Doc());
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        return *space->AppendEntity(
            std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(1, 0, 0)));
    }();
    for (const bool search : {false, true}) {
        SCOPED_TRACE(search);
        Doc().SetPickFirst({line});
        std::vector<std::wstring> titles;
        host::SetModalDialogWaitHook([&](host::Dialog& dialog) {
            auto* find = dynamic_cast<CQuickFind*>(&dialog);
            if (find == nullptr || !titles.empty())
                return;
            for (int i = 0; i < find->List().Count(); ++i)
                titles.push_back(find->List().ItemText(i));
            (void)find->List().SetCheck(1, true);
            host::InputQueue::Get().Push(
                host::UiAction{.windowId = kxtool::kQuickFindDialogId,
                               .controlId = search ? host::kIdOk : host::kIdCancel,
                               .verb = host::UiVerb::Click});
        });
        host::InputQueue::Get().Push(host::PickByHandle{{HandleOf(sample)}});
        const int status = kxtool::QuickSelectAlone(settings);
        host::SetModalDialogWaitHook({});
        EXPECT_EQ(titles, (std::vector<std::wstring>{L"領域、面積", L"■ 色番号"}));
        EXPECT_EQ(status, search ? host::kIdOk : host::kIdCancel);
        EXPECT_EQ(Doc().PickFirst(),
                  search ? (host::ObjectIdList{line, sample, twin}) : (host::ObjectIdList{line}));
    }
    EXPECT_TRUE(host::OpenForRead<host::Entity>(other));
    // A cancelled pick opens no dialog.
    host::InputQueue::Get().Push(host::KeyPress{.virtualKey = 0x1B});
    EXPECT_EQ(kxtool::QuickSelectAlone(settings), static_cast<int>(host::Status::Cancel));
}

// With ",PICKUP" the lower part is there, starting at the sample's line type: a search on it
// finds every pump of that line type.
TEST_F(QuickSelectTest, WithPickUpTheSamplesLineTypeIsACondition)
{
    const std::wstring settings = host::PathToText(m_root / "tool.ini");
    ASSERT_TRUE(host::WriteProfileString(m_root / "tool.ini", L"ｵﾌﾟｼｮﾝ", L"QSELECT", L"ON,PICKUP"));
    const host::ObjectId sample = AddPump(0, L"50A");
    const host::ObjectId twin = AddPump(100, L"65A");
    bool shown = false;
    host::SetModalDialogWaitHook([&](host::Dialog& dialog) {
        auto* find = dynamic_cast<CQuickFind*>(&dialog);
        if (find == nullptr || shown)
            return;
        shown = find->Item(kxtool::find_ids::kUseLineType).IsVisible();
        host::InputQueue& queue = host::InputQueue::Get();
        queue.Push(host::UiAction{.windowId = kxtool::kQuickFindDialogId,
                                  .controlId = kxtool::find_ids::kUseLineType,
                                  .verb = host::UiVerb::Check,
                                  .value = 1});
        queue.Push(host::UiAction{.windowId = kxtool::kQuickFindDialogId,
                                  .controlId = host::kIdOk,
                                  .verb = host::UiVerb::Click});
    });
    host::InputQueue::Get().Push(host::PickByHandle{{HandleOf(sample)}});
    const int status = kxtool::QuickSelectAlone(settings);
    host::SetModalDialogWaitHook({});
    EXPECT_TRUE(shown);
    EXPECT_EQ(status, host::kIdOk);
    EXPECT_EQ(Doc().PickFirst(), (host::ObjectIdList{sample, twin}));
}

}  // namespace
