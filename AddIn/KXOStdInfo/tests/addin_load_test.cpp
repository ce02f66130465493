// The module loaded as the host loads it, beside the real Tarvo.arx, for each customer name of the
// main settings file; KX_STD_INF run as a user runs it.
#include "AddIn/KXOStdInfo/tests/stdinfo_fixture.h"

#include "host/base/modules.h"
#include "host/base/resources.h"
#include "host/editor/command_loop.h"
#include "host/editor/command_stack.h"
#include "host/editor/plugin.h"
#include "host/editor/prompts.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/window_handle.h"
#include "host/ui/windows.h"

namespace kxostd_test {
namespace {

// Each test starts with Tarvo.arx loaded and KXOStdInfo.arx not yet loaded; the test sets the
// customer name first and then calls LoadAddIn.
class AddInLoadTest : public StdInfoFixture {
protected:
    void SetUp() override
    {
        StdInfoFixture::SetUp();
        // The main plug-in loads with the two attribute tables of the standard-parts folder.
        SetMain(L"環境設定", L"ｼｽﾃﾑ", L"C:\\kx\\System");
        SetMain(L"環境設定", L"標準部品", L"C:\\kx\\Parts");
        // The folders named C:\kx in the settings are made below drive-c of the test folder.
        const fs::path kx = Folder() / "drive-c" / "kx";
        fs::create_directories(kx / "System");
        fs::create_directories(kx / "Parts");
        for (const char* table : {"属性IDパラメータ.csv", "属性IDタイトル.csv"})
            fs::copy_file(fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / fs::u8path(table),
                          kx / "Parts" / fs::u8path(table));
        std::ofstream(Folder() / "Temp" / "Kx_Edition.ekx", std::ios::binary)
            << "QZMEAEEEE2017.ini\n";
        kxaddin::ResetFrameState();
        // 1041 is the Japanese language identifier. TearDown resets it so that the choice does not
        // carry over into other tests.
        host::SetUiLanguageId(1041);
        auto tarvo = host::LoadPlugIn(KX_TARVO_MODULE_PATH);
        ASSERT_TRUE(tarvo) << host::ToUtf8(tarvo.error().message);
        // Drops what was printed while Tarvo.arx loaded, so that a later check for empty output
        // concerns the add-in alone.
        host::Transcript::Get().Clear();
    }
    void TearDown() override
    {
        // The add-in goes before the main plug-in, the reverse of the load order. Each is looked
        // up first because a test may have unloaded it, or a failed set-up never loaded it.
        if (host::FindPlugIn(L"KXOStdInfo.arx"))
            (void)host::UnloadPlugIn(L"KXOStdInfo.arx");
        if (host::FindPlugIn(L"Tarvo.arx"))
            (void)host::UnloadPlugIn(L"Tarvo.arx");
        host::SetUiLanguageId(std::nullopt);
        StdInfoFixture::TearDown();
    }
    static bool LoadAddIn() { return bool(host::LoadPlugIn(KX_KXOSTDINFO_MODULE_PATH)); }
    static bool Known(const wchar_t* command)
    {
        return host::CommandStack::Get().Find(command) != nullptr;
    }
    // The main dialog's windows: captioned 標準図積算, visible or not.
    static std::vector<host::WindowHandle> MainDialogs(bool visibleOnly)
    {
        // Comparing the count of visible windows with the count of all windows tells a hidden
        // dialog from a destroyed one.
        std::vector<host::WindowHandle> found;
        for (const host::WindowHandle window : host::TopWindows())
            if (window.Text() == L"標準図積算" && (!visibleOnly || window.IsVisible()))
                found.push_back(window);
        return found;
    }
};

// A refused load must also be silent: no command, no printed text and no message box.
TEST_F(AddInLoadTest, OtherCustomersOrNoneLeaveTheAddInUnloaded)
{
    // オルムンドX begins with the accepted name, so a comparison of the prefix alone would fail here.
    for (const wchar_t* name : {L"RVM", L"", L"オルムンドX", L"error"}) {
        SCOPED_TRACE(host::ToUtf8(name));
        SetMain(L"CUSTOM", L"CUSTOMNAME", name);
        EXPECT_FALSE(LoadAddIn());
        EXPECT_FALSE(host::FindPlugIn(L"KXOStdInfo.arx"));
        EXPECT_FALSE(Known(L"KX_STD_INF"));
    }
    // Here the setting is written without a value, a case apart from the empty name in the loop.
    ASSERT_TRUE(host::WriteProfileString(MainFile(), L"CUSTOM", L"CUSTOMNAME", std::nullopt));
    EXPECT_FALSE(LoadAddIn());
    EXPECT_TRUE(Printed().empty()) << Printed();
    EXPECT_TRUE(Boxes().empty());
}

// Follows one dialog window through its life: shown twice, cancelled, shown again, hidden, shown
// from inside another command, and gone after the unload.
TEST_F(AddInLoadTest, TheCustomerGetsATransparentCommandThatShowsOneDialog)
{
    SetMain(L"CUSTOM", L"CUSTOMNAME", L"オルムンド");
    ASSERT_TRUE(LoadAddIn());
    const host::CommandSpec* entry = host::CommandStack::Get().Find(L"KX_STD_INF");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->group, L"KX");
    EXPECT_TRUE(host::HasFlag(entry->flags, host::CommandFlags::Transparent));

    (void)host::RunCommand(L"KX_STD_INF");
    (void)host::RunCommand(L"KX_STD_INF");
    // The command has run twice by now, so a single visible window means the second run made no
    // other.
    ASSERT_EQ(MainDialogs(true).size(), 1u);
    const host::WindowHandle dialog = MainDialogs(true).front();
    // Esc in the dialog: its Cancel path.
    (void)host::Send(dialog, host::msg::kCommand, static_cast<host::WParam>(host::kIdCancel), 0);
    EXPECT_TRUE(MainDialogs(true).empty());
    (void)host::RunCommand(L"KX_STD_INF");
    ASSERT_EQ(MainDialogs(true).size(), 1u);
    // The same handle, with one window even when hidden ones count, shows that Cancel hides the
    // dialog and the next run reuses it.
    EXPECT_EQ(MainDialogs(true).front(), dialog);
    EXPECT_EQ(MainDialogs(false).size(), 1u);

    // Typed at another command's prompt: the transparent command shows the dialog there.
    (void)dialog.Show(host::ShowCommand::Hide);
    // Stays empty unless the point prompt ends normally, which makes it the proof that KXASK
    // outlived the interruption.
    std::optional<host::Point3d> answer;
    ASSERT_EQ(
        host::CommandStack::Get().Add(L"KXTEST", L"KXASK", L"KXASK", host::CommandFlags::Modal,
                                      [&answer] {
                                          const auto a = host::PromptPoint({.prompt = L"Point: "});
                                          if (a.status == host::Status::Normal)
                                              answer = a.value;
                                      }),
        host::Status::Ok);
    // Both inputs are queued before KXASK runs, since its prompt reads them while RunCommand is
    // still busy. The apostrophe starts the command transparently; 5,6 then answers the resumed
    // prompt and gives the point (5, 6, 0).
    host::InputQueue::Get().Push(host::TypedText{L"'KX_STD_INF"});
    host::InputQueue::Get().Push(host::TypedText{L"5,6"});
    (void)host::RunCommand(L"KXASK");
    (void)host::CommandStack::Get().RemoveGroup(L"KXTEST");
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->IsEqualTo({5, 6, 0}));
    EXPECT_EQ(MainDialogs(true).size(), 1u);

    // Unloading must take the command away and destroy the window, so hidden dialogs are counted
    // too.
    ASSERT_EQ(host::UnloadPlugIn(L"KXOStdInfo.arx"), host::Status::Ok);
    EXPECT_FALSE(Known(L"KX_STD_INF"));
    EXPECT_TRUE(MainDialogs(false).empty());
}

}  // namespace
}  // namespace kxostd_test
