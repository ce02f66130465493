// kx_Pid and the P&ID palette beside the real Tarvo.arx: the question to read the workbook read
// last, asked while no rows are loaded, the sheet question that can stop it, the turn buttons and
// the angle field, the route button's PLINE on "_kx_l" with the lock its end gives back, the key
// lists filled from the workbook (pictured), and the module unloaded with its palette open.
#include "AddIn/KXPid/tests/pid_fixture.h"
#include "hostutil/palette_dialog.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/polyline.h"
#include "host/db/open.h"
#include "host/editor/sysvars.h"
#include "host/ui/input_queue.h"
#include "host/ui/window_render.h"
#include "host/ui/windows.h"

namespace {

namespace fs = std::filesystem;
namespace ids = kxpid::dialog_ids;

constexpr wchar_t kReload[] =
    L"前回読み込んだＥｘｃｅｌファイル（C:\\kx\\pid.xlsx）をロードしますか？　";

using PidPalette = kxpid_test::PidFixture;

TEST_F(PidPalette, TheLastWorkbookIsOfferedWhileNoRowsAreLoaded)
{
    EXPECT_EQ(RunPid({host::kIdNo}), std::vector<std::wstring>{kReload});
    EXPECT_NE(kxpid::PidDialog(), nullptr) << "No shows the palette";
    EXPECT_TRUE(kxpid::PidState::Get().equipmentRows.empty());
    EXPECT_EQ(kxpid::PidState::Get().excelPath, L"");
    EXPECT_EQ(RunPid({host::kIdYes}), std::vector<std::wstring>{kReload}) << "asked again";
    EXPECT_EQ(kxpid::PidState::Get().equipmentRows.size(), 8u);
    EXPECT_TRUE(RunPid().empty()) << "rows are loaded: nothing is asked";
    // Esc in the palette hides it, keeping the dialog; the next kx_Pid shows it again.
    kxpid::CPidDialog* dialog = &Dialog();
    CPaletteDialog* palette = CPaletteDialog::HostOf(dialog->Handle());
    ASSERT_NE(palette, nullptr);
    dialog->OnDismiss();
    EXPECT_FALSE(palette->Handle().IsVisible());
    EXPECT_TRUE(RunPid().empty());
    EXPECT_EQ(kxpid::PidDialog(), dialog) << "no second dialog";
    EXPECT_TRUE(palette->Handle().IsVisible());
}

TEST_F(PidPalette, AMissingSheetAsksWhetherToGoOnAndNoLeavesNoPalette)
{
    const fs::path csv = Folder() / "drive-c" / "kx" / "System" / "PID" / "PIDSW.CSV";
    auto text = host::ReadTextFile(csv);
    ASSERT_TRUE(text);
    std::wstring changed = text->text;
    const std::wstring line = L"シート名,機器表";
    changed.replace(changed.find(line), line.size(), L"シート名,無い");
    ASSERT_EQ(host::WriteTextFile(csv, changed, host::TextEncoding::Cp932), host::Status::Ok);
    EXPECT_EQ(RunPid({host::kIdYes, host::kIdNo}),
              (std::vector<std::wstring>{
                  kReload, L"指定されたシート（無い）が見つかりませんでした。続行しますか？　"}));
    EXPECT_EQ(kxpid::PidDialog(), nullptr);
    EXPECT_EQ(RunPid({host::kIdYes, host::kIdYes}).size(), 2u);
    EXPECT_NE(kxpid::PidDialog(), nullptr);
}

TEST_F(PidPalette, TheTurnButtonsKeepTheAngleInOneTurn)
{
    (void)RunPid({host::kIdYes});
    std::vector<std::wstring> angles;
    for (int i = 0; i < 4; ++i) {
        Act(ids::kRotateLeft, host::UiVerb::Click);
        angles.push_back(Dialog().Item(ids::kAngle).Text());
    }
    EXPECT_EQ(angles, (std::vector<std::wstring>{L"90", L"180", L"270", L"0"}));
    struct Case {
        const wchar_t* typed;
        int button;
        const wchar_t* shown;
    };
    const Case cases[] = {{L"45", ids::kRotateRight, L"315"},
                          {L"-450", ids::kRotateLeft, L"0"},
                          {L"0", ids::kRotateRight, L"270"}};
    for (const Case& c : cases) {
        Act(ids::kAngle, host::UiVerb::Set, std::wstring(c.typed));
        Act(c.button, host::UiVerb::Click);
        EXPECT_EQ(Dialog().Item(ids::kAngle).Text(), c.shown) << host::ToUtf8(c.typed);
    }
    EXPECT_DOUBLE_EQ(Dialog().Angle(), 270.0);
}

TEST_F(PidPalette, TheKeyListsShowTheWorkbooksRows)
{
    (void)RunPid({host::kIdYes});
    kxpid::CPidDialog& dialog = Dialog();
    EXPECT_EQ(dialog.Item(ids::kKey1Caption).Text(), L"系統");
    EXPECT_EQ(dialog.Item(ids::kKey2Caption).Text(), L"区分");
    EXPECT_EQ(dialog.Item(ids::kKey1).Text(), L"冷温水");
    EXPECT_EQ(dialog.Item(ids::kEquipNo).Text(), L"P-101");
    Act(ids::kKey1, host::UiVerb::Select, std::wstring(L"給水"));
    // The first ポンプ of 給水 is 横型: P-106 alone.
    EXPECT_EQ(dialog.Lists().numbers.entries, std::vector<std::wstring>{L"P-106"});
    EXPECT_EQ(dialog.Item(ids::kEquipNo).Text(), L"P-106");
    EXPECT_EQ(dialog.Item(ids::kKind).Text(), L"ポンプ");
    CPaletteDialog* palette = CPaletteDialog::HostOf(dialog.Handle());
    ASSERT_NE(palette, nullptr);
    EXPECT_EQ(
        host::RenderWindowToPng(palette->Handle(), host::PathToText(Folder() / "pid_palette.png")),
        host::Status::Ok);
}

TEST_F(PidPalette, LoadReadsTheChosenBookAndRemembersItAndSearchNarrowsTheNumbers)
{
    (void)RunPid({host::kIdNo});
    EXPECT_TRUE(Dialog().Lists().numbers.entries.empty());
    host::InputQueue::Get().Push(host::FileDialogAnswer{.paths = {L"C:\\kx\\pid.xlsx"}});
    Act(ids::kLoad, host::UiVerb::Click);
    EXPECT_EQ(kxpid::PidState::Get().equipmentRows.size(), 8u);
    EXPECT_EQ(kxpid::PidState::Get().excelPath, L"C:\\kx\\pid.xlsx");
    EXPECT_EQ(KxComn_GetEnv(kxpid::PidState::Get().iniPath.c_str(), L"PID", L"EXCEL"),
              L"C:\\kx\\pid.xlsx");
    EXPECT_EQ(Dialog().Item(ids::kEquipNo).Text(), L"P-101");
    Act(ids::kKey2, host::UiVerb::Select, 0);  // every 区分 of 冷温水
    Act(ids::kKey3, host::UiVerb::Select, 0);  // every 形式
    Act(ids::kEquipNo, host::UiVerb::Set, std::wstring(L"*3"));
    host::Transcript::Get().Clear();
    Act(ids::kSearch, host::UiVerb::Click);
    EXPECT_TRUE(host::Transcript::Get().MessageBoxes().empty());
    EXPECT_EQ(Dialog().Lists().numbers.entries, std::vector<std::wstring>{L"P-103"});
    EXPECT_EQ(Dialog().Item(ids::kEquipNo).Text(), L"P-103");
    EXPECT_EQ(kxpid::PidState::Get().equipmentRows[Dialog().Lists().rowOfItem[0]].key3,
              L"SUS, 50A");
}

TEST_F(PidPalette, TheRouteButtonDrawsAPolylineOnTheRouteLayerAndItsEndUnlocks)
{
    (void)RunPid({host::kIdNo});
    Act(ids::kRoute, host::UiVerb::Click);
    host::Document* doc = host::DocumentManager::Get().Current();
    bool sent = false;
    for (const auto& pending : doc->PendingStrings())
        sent = sent || pending.text.rfind(L"PLINE", 0) == 0;
    EXPECT_TRUE(sent);
    EXPECT_EQ(host::GetVarString(L"CLAYER"), L"_kx_l");
    for (const wchar_t* input : {L"0,0", L"100,0", L"100,50"})
        host::InputQueue::Get().Push(host::TypedText{input});
    host::InputQueue::Get().Push(host::EnterKey{});
    (void)host::RunCommand(L"PLINE");
    EXPECT_EQ(host::DocumentManager::Get().Unlock(*doc), host::Status::NotApplicable)
        << "the end of PLINE gave the lock back";
    int polylines = 0;
    host::Database* db = host::WorkingDatabase();
    auto space = host::OpenForRead<host::BlockRecord>(db->ModelSpaceId());
    for (host::ObjectId id : space->EntityIds())
        if (auto line = host::OpenForRead<host::Polyline>(id)) {
            ++polylines;
            EXPECT_EQ(line->Layer(), L"_kx_l");
        }
    EXPECT_EQ(polylines, 1);
}

TEST_F(PidPalette, UnloadingTheModuleWithItsPaletteOpenDestroysThePaletteFirst)
{
    ASSERT_TRUE(LoadAddIn(kxaddin_test::AddInModule("KXPid")));
    host::InputQueue::Get().Push(host::MessageBoxAnswer{host::kIdNo});
    (void)Run(L"kx_Pid");
    EXPECT_FALSE(host::FindTopWindow(L"", L"PID").IsNull()) << "the palette is up";
    ASSERT_EQ(host::UnloadPlugIn(L"KXPid.arx"), host::Status::Ok);
    EXPECT_TRUE(host::FindTopWindow(L"", L"PID").IsNull());
}

}  // namespace
