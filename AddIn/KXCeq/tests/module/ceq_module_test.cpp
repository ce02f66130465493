// KXCeq.arx as the host loads it into this process without Tarvo.arx: KX_CEQ registered, one
// exchange dialog however often it runs, opened at the active view's top-left, made again once
// closed, and the unload destroying an open dialog before KX_CEQ goes.
#include "tools/testing/hostcad_run.h"

#include "host/base/modules.h"
#include "host/editor/command_loop.h"
#include "host/editor/command_stack.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/plugin.h"
#include "host/ui/dialog.h"
#include "host/ui/frame_window.h"
#include "host/ui/input_events.h"
#include "host/ui/messages.h"
#include "host/ui/modeless_dialogs.h"
#include "host/ui/window_handle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr int kExchangeDialog = 201;

// Filters the host's list of open modeless dialogs by template id, so the size of the result tells
// a reused dialog from a duplicate. The pointers are good only while the dialogs exist; after a
// close or an unload, call this again instead of keeping an old result.
std::vector<host::Dialog*> ExchangeDialogs()
{
    std::vector<host::Dialog*> found;
    for (host::Dialog* dialog : host::ModelessDialogs())
        if (dialog->Template().id == kExchangeDialog)
            found.push_back(dialog);
    return found;
}

class CeqModule : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Documents left by an earlier test in this process go first, so that Current() later
        // means the document made here.
        host::DocumentManager::Get().CloseAll();
        ASSERT_TRUE(host::DocumentManager::Get().New());
        (void)host::MainFrame();
        // The tests of this fixture stand for the add-in on its own; a main plug-in still loaded
        // would make their results mean something else, so setup stops here.
        ASSERT_FALSE(host::FindPlugIn(L"Tarvo.arx"));
        ASSERT_TRUE(host::LoadPlugIn(KX_CEQ_MODULE_PATH));
    }
    // The unload's status is dropped because a test may already have unloaded the module itself,
    // as the last one of this fixture does.
    void TearDown() override
    {
        (void)host::UnloadPlugIn(L"KXCeq.arx");
        host::DocumentManager::Get().CloseAll();
    }
};

TEST_F(CeqModule, WithoutTheMainPlugInKxCeqShowsOneDialogAtTheViewsTopLeft)
{
    const host::CommandSpec* command = host::CommandStack::Get().Find(L"KX_CEQ");
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->group, L"KXCEQ");
    ASSERT_EQ(host::RunCommand(L"KX_CEQ"), host::Status::Ok);
    ASSERT_EQ(host::RunCommand(L"KX_CEQ"), host::Status::Ok);
    const auto dialogs = ExchangeDialogs();
    ASSERT_EQ(dialogs.size(), 1u) << "the second run only focuses";
    const host::WindowHandle window = dialogs[0]->Handle();
    EXPECT_TRUE(window.IsVisible());
    EXPECT_EQ(window.Text(), L"Korvex／CEQ属性変換処理");
    // Focus may rest on the dialog or on a control inside it, so both count.
    const host::WindowHandle focus = host::FocusedWindow();
    EXPECT_TRUE(focus == window || focus.IsDescendantOf(window));

    // Both rectangles are in screen pixels and compare directly; only the corner is checked, which
    // leaves the dialog free to have any size.
    const host::RectPx view = host::DocumentManager::Get().Current()->ViewHandle().ScreenRect();
    const host::RectPx placed = window.ScreenRect();
    EXPECT_EQ(placed.left, view.left);
    EXPECT_EQ(placed.top, view.top);
}

TEST_F(CeqModule, AClosedDialogIsMadeAgainAndTheUnloadDestroysAnOpenOne)
{
    ASSERT_EQ(host::RunCommand(L"KX_CEQ"), host::Status::Ok);
    host::UiAction close{.windowId = kExchangeDialog, .verb = host::UiVerb::Close,
                         .value = host::kIdCancel};
    ASSERT_EQ(host::ActOnModelessDialog(close), host::Status::Ok);
    EXPECT_TRUE(ExchangeDialogs().empty());
    ASSERT_EQ(host::RunCommand(L"KX_CEQ"), host::Status::Ok);
    ASSERT_EQ(ExchangeDialogs().size(), 1u);
    // Taken before the unload, because the handle can still be asked whether its window exists,
    // while the dialog pointer must not be used once the dialog is destroyed.
    const host::WindowHandle window = ExchangeDialogs()[0]->Handle();

    ASSERT_EQ(host::UnloadPlugIn(L"KXCeq.arx"), host::Status::Ok);
    EXPECT_FALSE(window.Exists()) << "destroyed before the module went";
    EXPECT_TRUE(host::ModelessDialogs().empty());
    EXPECT_EQ(host::CommandStack::Get().Find(L"KX_CEQ"), nullptr);
    // Running the name must fail as an unknown key; a leftover registration could lead into code
    // that is no longer loaded.
    EXPECT_EQ(host::RunCommand(L"KX_CEQ"), host::Status::KeyNotFound);
}

}  // namespace

namespace {

// With the main plug-in loaded the add-in offers it one menu record in the group 管理; the
// command it names is not registered by the add-in.
TEST(CeqModuleWithMainPlugIn, OffersOneMenuRecordAndRegistersOnlyKxCeq)
{
    host::DocumentManager::Get().CloseAll();
    ASSERT_TRUE(host::DocumentManager::Get().New());
    // The stub has to be in place before the add-in: the menu record is read straight after
    // LoadPlugIn, with no step between that could trigger the handover.
    auto stub = host::LoadModule(KX_MAIN_STUB_PATH);
    ASSERT_TRUE(stub);
    ASSERT_TRUE(host::LoadPlugIn(KX_CEQ_MODULE_PATH));
    using MenuFn = int (*)(std::wstring*, std::wstring*, int*, std::wstring*) noexcept;
    // The export is found by its plain name, which carries no parameter types, so MenuFn must be
    // kept equal to the stub's MainStubMenu by hand.
    const auto menu = host::FindExportAs<MenuFn>(*stub, "MainStubMenu");
    ASSERT_NE(menu, nullptr);
    std::wstring caption, command, group;
    int id = 0;
    // The stub returns calls * 100 + records, so 1 * 100 + 1 = 101. Two calls, the last with one
    // record, would give 201, and one call with two records 102.
    EXPECT_EQ(menu(&caption, &command, &id, &group), 101) << "one call with one record";
    EXPECT_EQ(caption, L"CEQ機能");
    EXPECT_EQ(command, L"KX_CEQDLG");
    EXPECT_EQ(id, 7779);
    EXPECT_EQ(group, L"管理");
    EXPECT_NE(host::CommandStack::Get().Find(L"KX_CEQ"), nullptr);
    EXPECT_EQ(host::CommandStack::Get().Find(L"KX_CEQDLG"), nullptr);
    // Unloading runs in reverse order of loading, so the stub outlasts the add-in that called it.
    ASSERT_EQ(host::UnloadPlugIn(L"KXCeq.arx"), host::Status::Ok);
    (void)host::UnloadModule(*stub);
    host::DocumentManager::Get().CloseAll();
}

}  // namespace

namespace {

// hostcad loading the add-in alone, as a user loads it without the main plug-in: KX_CEQ twice
// leaves one exchange dialog up, which a picture finds; nothing is refused.
TEST(CeqModuleInHostcad, LoadsWithoutTheMainPlugInAndKxCeqShowsTheDialog)
{
    namespace fs = std::filesystem;
    const fs::path root = fs::path(KX_TEST_OUTPUT_DIR) / "hostcad-alone";
    // A picture from an earlier run would satisfy the last check even if this run drew none.
    fs::remove_all(root);
    fs::create_directories(root / "data");
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before hostcad starts. The 201 in it must stay equal to kExchangeDialog.
    std::ofstream(root / "job.scr") << "KX_CEQ\nKX_CEQ\n@picture #201 \"" +
                                           (root / "dialog.png").string() + "\"\n";
    const auto run = host::test::RunHostcad({"--root", (root / "data").string(), "--load",
                                             KX_CEQ_MODULE_PATH, "--script",
                                             (root / "job.scr").string()});
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(run.out.find("refused"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("Unknown command"), std::string::npos) << run.out;
    EXPECT_TRUE(fs::is_regular_file(root / "dialog.png")) << run.out;
}

}  // namespace
