// The project settings dialog: its store, the floor button, and under モルヴァン the wiring button
// that hands the project to the customer's module only when that is loaded.
#include "AddIn/KXProject/ui/settings_dialog.h"

#include "AddIn/KXProject/tests/project_fixture.h"
#include "AddIn/KXProject/ui/floor_dialog.h"
#include "AddIn/KXProject/ui/main_dialog.h"
#include "AddIn/KXProject/ui/name_dialogs.h"

#include "host/base/modules.h"
#include "host/ui/dialog.h"
#include "host/ui/messages.h"
#include "host/ui/window_render.h"

namespace {

namespace fs = std::filesystem;
namespace sids = kxproject::settings_ids;
using kxproject_test::ProjectFixture;
using kxproject_test::ReadBytes;
using kxproject_test::WriteBytes;

// Runs the settings dialog modally on input queued beforehand and judges it by the files left
// behind, the message boxes, the customer module's calls and the dialogs that had to wait. A modal
// run returns when the dialog closes, so actions are pushed first and take effect in their queued
// order, addressed by window and control. When the queue runs dry the host calls the wait hook,
// which is where a dialog can be examined while still open.
host::UiAction SettingsClick(int window, int control)
{
    return host::UiAction{.windowId = window, .controlId = control, .verb = host::UiVerb::Click};
}

class SettingsDialogTest : public ProjectFixture {
protected:
    void TearDown() override
    {
        // The hook set in Run holds this object, so it goes first; the customer module is unloaded
        // before the base class resets the host.
        host::SetModalDialogWaitHook({});
        if (m_customer)
            (void)host::UnloadModule(m_customer);
        ProjectFixture::TearDown();
    }
    // Opens the dialog for project with these actions queued, and records the dialogs that
    // waited.
    void Run(const std::wstring& project, std::vector<host::InputEvent> actions)
    {
        for (auto& action : actions)
            host::InputQueue::Get().Push(action);
        host::SetModalDialogWaitHook([this](host::Dialog& dialog) {
            // The two vectors grow together, so one index gives a dialog's id and its place.
            m_waited.push_back(dialog.Template().id);
            m_corners.push_back(dialog.Handle().ScreenRect());
        });
        CModPrjDlg dialog(project);
        (void)dialog.RunModal();
        // Removed at once, so that dialogs run later are not recorded here.
        host::SetModalDialogWaitHook({});
    }
    std::vector<std::wstring>* LoadCustomer()
    {
        auto loaded = host::LoadModule(KX_MV_PROJECT_PATH);
        EXPECT_TRUE(loaded);
        m_customer = *loaded;
        using CallsFn = std::vector<std::wstring>* (*)();
        // The list belongs to the customer module and holds good while that is loaded; the caller
        // empties it.
        return host::FindExportAs<CallsFn>(m_customer, "MvProjectCalls")();
    }
    fs::path Custom() const { return System() / "Custom"; }

    std::vector<int> m_waited;
    // Filled in step with m_waited.
    std::vector<host::RectPx> m_corners;  // each waiting dialog's place on the screen
    host::ModuleHandle m_customer{};
};

TEST_F(SettingsDialogTest, WithoutTheCustomerModuleItsButtonDoesNothing)
{
    UseVariant("モルヴァン");
    Run(L"P1", {SettingsClick(sids::kDialog, sids::kWiring)});
    EXPECT_TRUE(host::Transcript::Get().MessageBoxes().empty());
    // Without the module the click must not even start copying: the project's folder under Custom
    // is not created.
    EXPECT_FALSE(fs::exists(Custom() / "P1"));
}

TEST_F(SettingsDialogTest, TheCustomerModuleGetsTheProjectAndItsTablesAreCopiedOnce)
{
    UseVariant("モルヴァン");
    // The tables have to stand in Custom before the click, as that is where the project's copies
    // come from.
    WriteBytes(Custom() / fs::u8path("クランベル.csv"), "a\r\n");
    WriteBytes(Custom() / fs::u8path("ゼムリンⅡ.csv"), "b\r\n");
    std::vector<std::wstring>* calls = LoadCustomer();
    calls->clear();
    Run(L"P1", {SettingsClick(sids::kDialog, sids::kWiring)});
    // Changes the project's copy between two clicks. The second click must call the module again,
    // giving two calls, yet leave the edited table alone.
    WriteBytes(Custom() / "P1" / fs::u8path("クランベル.csv"), "edited\r\n");
    Run(L"P1", {SettingsClick(sids::kDialog, sids::kWiring)});
    EXPECT_EQ(*calls, (std::vector<std::wstring>{L"P1", L"P1"}));
    EXPECT_EQ(ReadBytes(Custom() / "P1" / fs::u8path("クランベル.csv")), "edited\r\n");
    EXPECT_EQ(ReadBytes(Custom() / "P1" / fs::u8path("ゼムリンⅡ.csv")), "b\r\n");
}

TEST_F(SettingsDialogTest, TheFloorButtonOpensTheFloorDialogOfTheProject)
{
    Run(L"P1", {SettingsClick(sids::kDialog, sids::kFloors)});
    // The floor dialog comes first because the click is already queued: it opens on top, runs dry
    // and closes, and then the settings dialog runs dry in its turn.
    EXPECT_EQ(m_waited, (std::vector<int>{kxproject::floor_ids::kDialog, sids::kDialog}));
    ASSERT_EQ(m_corners.size(), 2u);
    EXPECT_EQ(m_corners[0].left, m_corners[1].left)
        << "the floor dialog opens on its opener's corner";
    EXPECT_EQ(m_corners[0].top, m_corners[1].top);
}

TEST_F(SettingsDialogTest, ACreatedProjectClosedWithoutASaveLeavesNoFile)
{
    // The whole path is queued before the main dialog runs: create, type the name, confirm, then
    // close the settings dialog that opens for the new project. The order must match the order in
    // which the dialogs appear.
    host::InputQueue::Get().Push(
        SettingsClick(kxproject::main_ids::kDialog, kxproject::main_ids::kCreate));
    host::InputQueue::Get().Push(host::UiAction{.windowId = kxproject::name_ids::kNewDialog,
                                                .controlId = kxproject::name_ids::kName,
                                                .verb = host::UiVerb::Set,
                                                .value = std::wstring(L"Demo2")});
    host::InputQueue::Get().Push(SettingsClick(kxproject::name_ids::kNewDialog, host::kIdOk));
    host::InputQueue::Get().Push(SettingsClick(sids::kDialog, sids::kClose));
    CMainDlg dialog(2);
    (void)dialog.RunModal();
    // Creating a project writes nothing by itself; the file would come with a save.
    EXPECT_FALSE(fs::exists(Store() / "Demo2.prj"));
}

TEST_F(SettingsDialogTest, WithoutAStoreItSaysSoAndCloses)
{
    // The section stays but its 保管場所 key is gone, so the store cannot be told.
    WriteBytes(System() / "KxConfig.ini", "[ﾌﾟﾛｼﾞｪｸﾄ管理]\r\n");
    Run(L"P1", {});
    ASSERT_EQ(host::Transcript::Get().MessageBoxes().size(), 1u);
    EXPECT_EQ(host::Transcript::Get().MessageBoxes().front().text,
              L"プロジェクトの保管場所が不明です。");
    // No action was queued, so a dialog that stayed open would have reached the wait hook; an
    // empty list shows it closed by itself.
    EXPECT_TRUE(m_waited.empty());
}

TEST_F(SettingsDialogTest, TheDialogIsPicturedWithTheProjectsName)
{
    const fs::path picture = Root() / "settings_dialog.png";
    // The picture is taken inside the hook, while the dialog's window still exists.
    host::SetModalDialogWaitHook([&picture](host::Dialog& dialog) {
        EXPECT_EQ(dialog.Item(sids::kName).Text(), L"P1");
        EXPECT_EQ(host::RenderWindowToPng(dialog.Handle(), host::PathToText(picture)),
                  host::Status::Ok);
    });
    CModPrjDlg dialog(L"P1");
    (void)dialog.RunModal();
    host::SetModalDialogWaitHook({});
    // Also proves that the hook ran: its own checks would pass unnoticed if it were not called.
    EXPECT_TRUE(fs::exists(picture));
}

}  // namespace
