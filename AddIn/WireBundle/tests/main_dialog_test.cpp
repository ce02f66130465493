// The general build's trunk list as a user runs it: its captions, rows added, replaced and moved,
// the selected rows handed to KXMW_SETATT as exchange items, the wires read back, the sizes from
// the detail dialog, closing with and without saving, and one window for KX_WIREBUNDLE.
#include "AddIn/WireBundle/general/main_dialog.h"

#include "AddIn/WireBundle/common/dialogs/general_size_detail_dialog.h"
#include "AddIn/WireBundle/general/shared_state.h"
#include "AddIn/WireBundle/tests/wirebundle_fixture.h"

#include "host/base/profile.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/combo_box.h"
#include "host/ui/list_view.h"
#include "host/ui/message.h"
#include "host/ui/pump.h"
#include "host/ui/transcript.h"
#include "host/ui/window_render.h"

namespace {

namespace fs = std::filesystem;
namespace general = wirebundle::general;
namespace main_ids = general::main_ids;

class MainDialog : public wirebundle_test::WireBundleFixture {
protected:
    void SetUp() override
    {
        WireBundleFixture::SetUp();
        general::ResetShared();
        m_system = Folder() / "drive-c" / "kx" / "System";
        fs::create_directories(m_system / "projects");
        ASSERT_TRUE(host::WriteProfileString(ConfigIni(), L"ﾌﾟﾛｼﾞｪｸﾄ管理", L"保管場所",
                                             L"C:\\kx\\System\\projects"));
    }
    void TearDown() override
    {
        general::ResetShared();
        WireBundleFixture::TearDown();
    }
    fs::path ConfigIni() const { return m_system / "KxConfig.ini"; }
    fs::path Projects() const { return m_system / "projects"; }
    CMainDlg& Open()
    {
        general::OpenMainDialog();
        EXPECT_NE(general::Shared().mainWindow, nullptr);
        return *static_cast<CMainDlg*>(general::Shared().mainWindow);
    }
    static void Queue(host::InputEvent event) { host::InputQueue::Get().Push(std::move(event)); }
    static void Click(CMainDlg& dialog, int control)
    {
        EXPECT_TRUE(dialog.ApplyAction(host::UiAction{.controlId = control}));
    }
    static void Type(CMainDlg& dialog, int control, const wchar_t* text)
    {
        EXPECT_TRUE(dialog.ApplyAction(
            host::UiAction{.controlId = control, .verb = host::UiVerb::Set, .value = text}));
    }
    static void AddRow(CMainDlg& dialog, const wchar_t* trunk, const wchar_t* size,
                       const wchar_t* panel)
    {
        Type(dialog, main_ids::kTrunk, trunk);
        Type(dialog, main_ids::kSize, size);
        Type(dialog, main_ids::kPanel, panel);
        Click(dialog, main_ids::kAdd);
    }
    static void Select(CMainDlg& dialog, std::initializer_list<int> rows)
    {
        (void)dialog.List().SetItemState(-1, 0, host::kListStateSelected);
        for (int row : rows)
            (void)dialog.List().SetItemState(row, host::kListStateSelected,
                                             host::kListStateSelected);
    }
    static std::vector<std::wstring> Trunks(const CMainDlg& dialog)
    {
        std::vector<std::wstring> trunks;
        for (const auto& row : dialog.Rows())
            trunks.push_back(row.trunk);
        return trunks;
    }
    static std::vector<std::wstring> Boxes()
    {
        std::vector<std::wstring> texts;
        for (const auto& box : host::Transcript::Get().MessageBoxes())
            texts.push_back(box.text);
        return texts;
    }
    static host::StringList Queued()
    {
        host::StringList texts;
        if (host::Document* document = host::DocumentManager::Get().Current())
            for (const auto& pending : document->PendingStrings())
                texts.push_back(pending.text);
        return texts;
    }

    fs::path m_system;
};

TEST_F(MainDialog, RowsGoBelowTheLastSelectedOneOrAtTheEnd)
{
    CMainDlg& dialog = Open();
    EXPECT_EQ(dialog.Handle().Text(), L"無題 - 複数配線");
    EXPECT_EQ(host::Send(dialog.Handle(), host::msg::kKeepFocus), 1);
    AddRow(dialog, L"A", L"IV2.0", L"P-1");
    AddRow(dialog, L"B", L"IV2.0", L"P-1");
    AddRow(dialog, L"C", L"IV2.0", L"P-1");
    Select(dialog, {0});
    AddRow(dialog, L"D", L"CV5.5sq", L"P-2");
    EXPECT_EQ(Trunks(dialog), (std::vector<std::wstring>{L"A", L"D", L"B", L"C"}));
    Select(dialog, {0, 2});
    AddRow(dialog, L"E", L"", L"");
    EXPECT_EQ(Trunks(dialog), (std::vector<std::wstring>{L"A", L"D", L"B", L"E", L"C"}));
    EXPECT_TRUE(dialog.Changed());

    host::Transcript::Get().Clear();
    AddRow(dialog, L"F!1", L"IV", L"");
    AddRow(dialog, L"G", L"IV|2", L"");
    EXPECT_EQ(Boxes(), (std::vector<std::wstring>{L"感嘆符(!)及びパイプ(|)は使用できません。",
                                                  L"感嘆符(!)及びパイプ(|)は使用できません。"}));
    EXPECT_EQ(dialog.Rows().size(), 5u);
    EXPECT_EQ(host::RenderWindowToPng(dialog.Handle(), host::PathToText(Folder() / "main.png")),
              host::Status::Ok);
}

TEST_F(MainDialog, SelectedRowsBecomeNumberedExchangeItemsForSetting)
{
    CMainDlg& dialog = Open();
    for (const wchar_t* trunk : {L"T1", L"T2", L"T3", L"T4"})
        AddRow(dialog, trunk, L"IV2.0", L"P-1");
    host::Transcript::Get().Clear();
    Select(dialog, {});
    Click(dialog, main_ids::kSet);
    EXPECT_EQ(Boxes(), (std::vector<std::wstring>{L"設定する配線情報を選択して下さい。"}));
    Select(dialog, {0, 2, 3});
    Click(dialog, main_ids::kSet);
    EXPECT_EQ(general::Shared().exchange,
              (host::StringList{L"MW01|T1!IV2.0!P-1!!|2|1|55|0|", L"MW02|T3!IV2.0!P-1!!|2|1|55|0|",
                                L"MW03|T4!IV2.0!P-1!!|2|1|55|0|"}));
    EXPECT_EQ(Queued(), host::StringList{L"KXMW_SETATT "});
}

TEST_F(MainDialog, ReplacingAndMovingKeepTheirRules)
{
    CMainDlg& dialog = Open();
    AddRow(dialog, L"A", L"IV2.0", L"P-1");
    AddRow(dialog, L"B", L"IV2.0", L"P-1");
    host::Transcript::Get().Clear();
    Select(dialog, {1});
    Type(dialog, main_ids::kTrunk, L"B");
    Click(dialog, main_ids::kReplace);  // its own values again
    EXPECT_EQ(Boxes(), (std::vector<std::wstring>{L"同一情報が存在します。"}));
    Type(dialog, main_ids::kTrunk, L"B2");
    Click(dialog, main_ids::kReplace);
    EXPECT_EQ(Trunks(dialog), (std::vector<std::wstring>{L"A", L"B2"}));

    Select(dialog, {0});
    Click(dialog, main_ids::kDown);
    EXPECT_EQ(Trunks(dialog), (std::vector<std::wstring>{L"B2", L"A"}));
    Click(dialog, main_ids::kDown);  // now the bottom row
    EXPECT_EQ(Trunks(dialog), (std::vector<std::wstring>{L"B2", L"A"}));
    Select(dialog, {0});
    Click(dialog, main_ids::kUp);
    EXPECT_EQ(Trunks(dialog), (std::vector<std::wstring>{L"B2", L"A"}));
    EXPECT_TRUE(dialog.Changed()) << "the mark stays as it was";
    EXPECT_EQ(dialog.List().SelectedCount(), 1);
}

TEST_F(MainDialog, WiresReadByTheCommandReplaceTheRows)
{
    CMainDlg& dialog = Open();
    AddRow(dialog, L"old", L"", L"");
    general::Shared().exchange = {L"S001!IV2.0!P-1!1!0", L"S002!CV5.5sq"};
    (void)host::Send(dialog.Handle(), general::kWiresReadMessage);
    const auto rows = dialog.Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (wirebundle::TrunkRow{L"S001", L"IV2.0", L"P-1", L"1|0"}));
    EXPECT_EQ(rows[1], (wirebundle::TrunkRow{L"S002", L"CV5.5sq", L"", L"|"}));
    general::Shared().exchange.clear();
    (void)host::Send(dialog.Handle(), general::kWiresReadMessage);
    EXPECT_EQ(dialog.Rows().size(), 2u) << "nothing found: the rows stay";
}

TEST_F(MainDialog, TheDetailDialogsSizeFillsTheSizeBoxAndHides)
{
    CMainDlg& dialog = Open();
    Click(dialog, main_ids::kSizeDetail);
    ASSERT_NE(dialog.DetailDialog(), nullptr);
    EXPECT_TRUE(dialog.DetailDialog()->Handle().IsVisible());
    std::wstring size = L"IV2.0 E1.6(PF16)", detail = L"E01|";
    (void)host::Send(dialog.Handle(), wirebundle::kTrunkSizeChosenMessage,
                     host::WParamFromPointer(&size), host::LParamFromPointer(&detail));
    EXPECT_EQ(dialog.Item(main_ids::kSize).Text(), size);
    EXPECT_EQ(dialog.DetailText(), L"E01|");
    EXPECT_FALSE(dialog.DetailDialog()->Handle().IsVisible());
    AddRow(dialog, L"T1", size.c_str(), L"");
    EXPECT_EQ(dialog.Rows().front().detail, L"E01|");
}

TEST_F(MainDialog, CaptionsFollowTheProject)
{
    ASSERT_TRUE(wirebundle::WriteTrunkProject(host::PathToText(Projects()), L"demo",
                                              {{L"1", L"IV", L"", L"|"}})
                    .ok);
    ASSERT_TRUE(host::WriteProfileString(ConfigIni(), L"WIREBUNDLE", L"NAME", L"demo"));
    {
        CMainDlg& dialog = Open();
        EXPECT_EQ(dialog.Handle().Text(), L"demo - 複数配線");
        EXPECT_EQ(dialog.Rows().size(), 1u);
        Click(dialog, main_ids::kNew);
        EXPECT_EQ(dialog.Handle().Text(), L"新規 - 複数配線");
        EXPECT_TRUE(dialog.Rows().empty());
        Click(dialog, host::kIdCancel);
    }
    ASSERT_TRUE(host::WriteProfileString(ConfigIni(), L"WIREBUNDLE", L"NAME", L"gone"));
    host::Transcript::Get().Clear();
    CMainDlg& dialog = Open();
    EXPECT_EQ(Boxes(), (std::vector<std::wstring>{L"ﾌﾟﾛｼﾞｪｸﾄﾃﾞｰﾀが取得出来ません。"}));
    EXPECT_EQ(dialog.Handle().Text(), L"保存不可能 - 複数配線");
    EXPECT_TRUE(dialog.Rows().empty());
}

TEST_F(MainDialog, ClosingAnUntitledChangedListWithNoStoresAnEmptyName)
{
    ASSERT_TRUE(host::WriteProfileString(ConfigIni(), L"WIREBUNDLE", L"NAME", L""));
    CMainDlg& dialog = Open();
    AddRow(dialog, L"T1", L"IV", L"");
    Queue(host::MessageBoxAnswer{host::kIdNo});
    Click(dialog, host::kIdCancel);
    EXPECT_EQ(general::Shared().mainWindow, nullptr);
    EXPECT_EQ(host::ReadProfileString(ConfigIni(), L"WIREBUNDLE", L"NAME", L"<missing>"), L"");
    EXPECT_TRUE(fs::is_empty(Projects())) << "nothing written";
}

TEST_F(MainDialog, ANewListAfterAnUntitledChangedOneSavesItUnderANameAsked)
{
    CMainDlg& dialog = Open();
    AddRow(dialog, L"T1", L"IV", L"P-1");
    Queue(host::MessageBoxAnswer{host::kIdYes});
    Queue(host::UiAction{.windowId = 207,
                         .controlId = 225,
                         .verb = host::UiVerb::Set,
                         .value = std::wstring(L"kept")});
    Queue(host::UiAction{.windowId = 207, .controlId = host::kIdOk});
    Click(dialog, main_ids::kNew);
    std::vector<wirebundle::TrunkRow> saved;
    ASSERT_TRUE(wirebundle::LoadTrunkProject(host::PathToText(Projects()), L"kept", saved).ok);
    EXPECT_EQ(saved, (std::vector<wirebundle::TrunkRow>{{L"T1", L"IV", L"P-1", L"|"}}));
    EXPECT_EQ(dialog.Handle().Text(), L"新規 - 複数配線");
    EXPECT_TRUE(dialog.Rows().empty());
    EXPECT_FALSE(dialog.Changed());
}

TEST_F(MainDialog, OneWindowForTwoOpensAndANewOneAfterClosing)
{
    CMainDlg& first = Open();
    AddRow(first, L"T1", L"IV", L"");
    Select(first, {0});
    (void)first.Handle().Show(host::ShowCommand::Hide);
    CMainDlg& again = Open();
    EXPECT_EQ(&again, &first);
    EXPECT_TRUE(again.Handle().IsVisible());
    EXPECT_EQ(again.List().SelectedCount(), 0);

    Queue(host::MessageBoxAnswer{host::kIdNo});
    general::Shared().noting = true;  // a note is being placed
    Click(again, host::kIdCancel);
    EXPECT_NE(std::find(Queued().begin(), Queued().end(), L"CANCELCMD "), Queued().end());
    general::Shared().noting = false;
    CMainDlg& fresh = Open();
    EXPECT_TRUE(fresh.Rows().empty());
}

}  // namespace
