// The add-in's commands: KX_RVM_NFFILE showing its one category dialog (and refusing in a section
// drawing), the category buttons replacing the export dialog, 終了 hiding the window, the close
// slots the main plug-in cancels at another command's start, and the commands registered once by
// every load of the module.
#include "AddIn/KXRVMNFFILE/app/nf_commands.h"

#include "AddIn/KXRVMNFFILE/dialog/nf_export_dialog.h"
#include "AddIn/KXRVMNFFILE/dialog/nf_kind_dialog.h"
#include "AddIn/KXRVMNFFILE/dialog/nf_windows.h"
#include "AddIn/KXRVMNFFILE/tests/nf_drawing_fixture.h"
#include "kxcomn/data/palette_handover.h"

#include "host/db/database.h"
#include "host/db/summary_info.h"
#include "host/editor/command_stack.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/document_view.h"
#include "host/editor/plugin.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/transcript.h"
#include "host/ui/windows.h"

#include <gtest/gtest.h>

namespace nf_commands_test {

// RefusalsShown compares whole message texts with this constant, so rewording the refusal in the
// command makes the section-drawing case count 0 boxes until the text here is changed as well.
constexpr wchar_t kRefusal[] = L"断面図での起動はできません。";

// Runs every test against a freshly made current document. The dialogs, the close slots, the
// document manager and the transcript are shared by the whole process, so SetUp and TearDown have
// to put them back or one test's windows and messages would be seen by the next.
class NfCommands : public nf_test::NfSettingsFixture {
protected:
    void SetUp() override
    {
        // The base goes first: it writes the settings file and hands it to the common library
        // before a document or a command exists.
        NfSettingsFixture::SetUp();
        auto made = host::DocumentManager::Get().New();
        ASSERT_TRUE(made);
        ASSERT_EQ(host::DocumentManager::Get().SetCurrent(**made), host::Status::Ok);
        host::Transcript::Get().Clear();
    }
    void TearDown() override
    {
        // Tear-down runs in the reverse order of SetUp: the windows go while their document is
        // still open, then the documents, and last the settings file name.
        kxrvmnf::DestroyWindows();
        host::DocumentManager::Get().CloseAll();
        NfSettingsFixture::TearDown();
    }
    // Looks the dialog up again at each call and gives a null handle when there is none. A test
    // that wants to follow a window past its destruction must therefore keep the handle it got
    // earlier.
    static host::WindowHandle KindWindow()
    {
        const auto& dialog = kxrvmnf::Windows().kindDialog;
        return dialog ? dialog->Handle() : host::WindowHandle();
    }
    // Sends what a button press would send: the button's ID and the click notification packed into
    // one parameter. The handler has run by the time this returns, so callers check the result on
    // the next line.
    static void Click(host::WindowHandle dialog, int button)
    {
        (void)host::Send(dialog, host::msg::kCommand,
                         host::MakeWParam(static_cast<unsigned>(button),
                                          host::notify::kButtonClicked));
    }
    static int RefusalsShown()
    {
        int shown = 0;
        for (const host::MessageBoxRecord& box : host::Transcript::Get().MessageBoxes())
            shown += box.text == kRefusal ? 1 : 0;
        return shown;
    }
};

TEST_F(NfCommands, TheCommandTwiceShowsOneCategoryDialogAtTheViewsTopLeft)
{
    kxrvmnf::NfFileCommand();
    const host::WindowHandle first = KindWindow();
    ASSERT_TRUE(first.Exists());
    EXPECT_TRUE(first.IsVisible());
    EXPECT_EQ(first.Text(), L"NFﾌｧｲﾙ出力");
    // IDs 159 to 167 are the nine category buttons; category n has ID 158 + n, and 158 itself is
    // 終了.
    for (int id = 159; id <= 167; ++id)
        EXPECT_TRUE(kxrvmnf::Windows().kindDialog->Item(id).IsEnabled()) << id;
    const std::vector<host::WindowHandle> views = host::MdiChildWindows();
    ASSERT_FALSE(views.empty());
    // The expected corner is read from the first MDI child window rather than written as numbers,
    // so the check holds wherever the host places its views.
    EXPECT_EQ(first.ScreenRect().left, views.front().ScreenRect().left);
    EXPECT_EQ(first.ScreenRect().top, views.front().ScreenRect().top);
    // The main plug-in hides it when another command starts.
    EXPECT_EQ(close_pLastWnd, first);
    // The category dialog asks to be hidden through this flag, while the export dialog leaves its
    // own flag false and is sent a message instead.
    EXPECT_TRUE(close_bDoHide);
    kxrvmnf::NfFileCommand();
    // An equal handle shows that the second command reused the window; a dialog made anew would
    // have another handle.
    EXPECT_EQ(KindWindow(), first);
}

TEST_F(NfCommands, ASectionDrawingInAnyCaseIsRefusedWithTheWarningOnly)
{
    struct Case {
        const wchar_t* revision;
        bool refused;
    };
    // The text has to match as a whole: 断面図2 begins with the refused word and is still accepted,
    // as is an empty revision.
    const Case cases[] = {{L"断面図", true}, {L"", false}, {L"平面図", false}, {L"断面図2", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.revision));
        // Without this, the dialog opened by an accepted case would still be there in the next
        // one, and a null kindDialog could not stand for a refusal.
        kxrvmnf::DestroyWindows();
        host::Transcript::Get().Clear();
        host::Database* db = host::WorkingDatabase();
        ASSERT_NE(db, nullptr);
        // The summary is read, changed in one field and written back, so the drawing's other
        // properties stay as they were.
        host::SummaryInfo info = db->GetSummaryInfo();
        info.revisionNumber = c.revision;
        ASSERT_EQ(db->SetSummaryInfo(info), host::Status::Ok);
        kxrvmnf::NfFileCommand();
        EXPECT_EQ(RefusalsShown(), c.refused ? 1 : 0);
        // Checks both directions at once: a refused drawing must have no dialog, and an accepted
        // one must have it.
        EXPECT_EQ(kxrvmnf::Windows().kindDialog == nullptr, c.refused);
    }
}

TEST_F(NfCommands, ACategoryChosenTwiceReplacesTheExportDialog)
{
    kxrvmnf::NfFileCommand();
    Click(KindWindow(), 163);  // 貫通孔
    ASSERT_TRUE(kxrvmnf::Windows().exportDialog);
    // The handle is kept instead of the dialog pointer, because the second click replaces the
    // object behind that pointer.
    const host::WindowHandle first = kxrvmnf::Windows().exportDialog->Handle();
    EXPECT_TRUE(first.IsVisible());
    Click(KindWindow(), 163);
    ASSERT_TRUE(kxrvmnf::Windows().exportDialog);
    const host::WindowHandle second = kxrvmnf::Windows().exportDialog->Handle();
    EXPECT_FALSE(first.Exists());
    EXPECT_TRUE(second.IsVisible());
    // Button 163 stands for category 163 - 158 = 5.
    EXPECT_EQ(kxrvmnf::Windows().exportDialog->GetKind(), 5);
    EXPECT_TRUE(KindWindow().IsVisible());  // the category dialog stays open
    // Another command's start sends the export dialog the cancel command, which hides it.
    EXPECT_EQ(close_pLastWnd2, second);
    // False here means that the message in the three slots below is to be sent, not that the
    // window is left open.
    EXPECT_FALSE(close_bDoHide2);
    EXPECT_EQ(close_Msg2, host::msg::kCommand);
    EXPECT_EQ(close_wParam2, static_cast<host::WParam>(host::kIdCancel));
    (void)host::Send(close_pLastWnd2, close_Msg2, close_wParam2, close_lParam2);
    // Cancel hides the window without destroying it, so the handle in close_pLastWnd2 still names
    // an existing window afterwards.
    EXPECT_TRUE(second.Exists());
    EXPECT_FALSE(second.IsVisible());
}

// A creation hook that returns false for the window with the export dialog's caption and true for
// any other, so the failure hits that one dialog. It is a plain function because the hook is
// passed as a function pointer.
bool RefuseTheExportDialog(const host::WindowSpec& spec)
{
    return spec.text != NfExportDialogTemplate().caption;
}

TEST_F(NfCommands, AnExportDialogThatCannotBeMadeLeavesTheCategoryDialogOpen)
{
    kxrvmnf::NfFileCommand();
    Click(KindWindow(), 163);  // 貫通孔: a first export dialog
    ASSERT_TRUE(kxrvmnf::Windows().exportDialog);
    const host::WindowHandle first = kxrvmnf::Windows().exportDialog->Handle();
    (void)host::SetWindowCreateHook(&RefuseTheExportDialog);
    // The hook is set for this click alone and taken out right after it; left in place, it would
    // also refuse the dialog that the last part of the test expects.
    Click(KindWindow(), 159);  // ダクト: refused
    (void)host::SetWindowCreateHook(nullptr);
    // The failed dialog must leave the pointer empty, since other code tests it to learn whether
    // an export dialog is open.
    EXPECT_FALSE(kxrvmnf::Windows().exportDialog);
    EXPECT_FALSE(first.Exists()) << "the open export dialog goes before a new one is made";
    ASSERT_TRUE(KindWindow().Exists());
    EXPECT_TRUE(KindWindow().IsVisible());
    // The category dialog still answers: the next choice makes its export dialog.
    Click(KindWindow(), 159);
    ASSERT_TRUE(kxrvmnf::Windows().exportDialog);
    EXPECT_EQ(kxrvmnf::Windows().exportDialog->GetKind(), 1);
    EXPECT_TRUE(kxrvmnf::Windows().exportDialog->Handle().IsVisible());
}

TEST_F(NfCommands, EveryCategoryButtonOpensItsCategory)
{
    kxrvmnf::NfFileCommand();
    // No dialog is closed between the clicks, so from the second pass on each choice also has to
    // replace the previous category's dialog.
    for (int category = 1; category <= 9; ++category) {
        Click(KindWindow(), 158 + category);
        ASSERT_TRUE(kxrvmnf::Windows().exportDialog) << category;
        EXPECT_EQ(kxrvmnf::Windows().exportDialog->GetKind(), category);
    }
}

TEST_F(NfCommands, CloseHidesAndTheCommandShowsTheSameWindowAgain)
{
    kxrvmnf::NfFileCommand();
    const host::WindowHandle window = KindWindow();
    Click(window, 158);  // 終了
    EXPECT_TRUE(window.Exists());
    EXPECT_FALSE(window.IsVisible());
    // The command must find the hidden dialog and show it again; the equal handle below rules out
    // a second window.
    kxrvmnf::NfFileCommand();
    EXPECT_EQ(KindWindow(), window);
    EXPECT_TRUE(window.IsVisible());
}

TEST_F(NfCommands, DestroyingTheWindowsTakesTheExportDialogAndTheCategoryDialog)
{
    kxrvmnf::NfFileCommand();
    Click(KindWindow(), 159);
    // Both handles are taken before the destruction, because afterwards KindWindow() returns a
    // null handle and exportDialog can no longer be asked.
    const host::WindowHandle kind = KindWindow();
    const host::WindowHandle exporting = kxrvmnf::Windows().exportDialog->Handle();
    kxrvmnf::DestroyWindows();
    EXPECT_FALSE(kind.Exists());
    EXPECT_FALSE(exporting.Exists());
    // The slots have to be emptied together with the windows, or the next command's start would
    // act on handles of windows that are gone.
    EXPECT_TRUE(close_pLastWnd.IsNull());
    EXPECT_TRUE(close_pLastWnd2.IsNull());
}

TEST_F(NfCommands, EveryLoadOfTheModuleRegistersBothCommandsOnce)
{
    host::CommandStack& commands = host::CommandStack::Get();
    // The second pass shows that unloading really took the commands out: the same names must be
    // free to be registered again.
    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE(load);
        ASSERT_TRUE(host::LoadPlugIn(KX_NF_MODULE_PATH));
        const host::CommandSpec* file = commands.Find(L"KX_RVM_NFFILE");
        const host::CommandSpec* weld = commands.Find(L"KX_MAKEYOSETSU");
        ASSERT_NE(file, nullptr);
        ASSERT_NE(weld, nullptr);
        EXPECT_EQ(file->group, L"KXRVMNF_File");
        EXPECT_EQ(weld->group, L"KX_MAKEYOSETSU");
        EXPECT_EQ(host::UnloadPlugIn(L"KXRVMNFFILE.arx"), host::Status::Ok);
        // The pointers found above belong to the registration that has just been removed, so the
        // names are looked up anew instead of reading through them.
        EXPECT_EQ(commands.Find(L"KX_RVM_NFFILE"), nullptr);
        EXPECT_EQ(commands.Find(L"KX_MAKEYOSETSU"), nullptr);
    }
}

}  // namespace nf_commands_test
