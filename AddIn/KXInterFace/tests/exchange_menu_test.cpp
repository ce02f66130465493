// The exchange menu run through its command as a user runs it: Escape and the close box send
// nothing, each button closes the menu and queues exactly its one command, and a command whose
// add-in is not loaded is rejected by the host's own line. A picture of the menu is written.
#include "AddIn/KXInterFace/app/exchange_menu.h"
#include "AddIn/shared/tests/frame_fixture.h"

#include "host/base/paths.h"
#include "host/ui/dialog_template.h"
#include "host/ui/input_queue.h"
#include "host/ui/window_render.h"
#include "host/ui/windows.h"

namespace {

namespace fs = std::filesystem;
namespace ids = kxinterface::menu_ids;
using host::UiAction;
using host::UiVerb;

// Loads the add-in anew for each test and starts and ends with an empty input queue, so a menu is
// driven only by what its own test pushed.
class ExchangeMenu : public kxaddin_test::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        host::InputQueue::Get().Clear();
        auto loaded = LoadAddIn(kxaddin_test::AddInModule("KXInterFace"));
        ASSERT_TRUE(loaded) << host::ToUtf8(loaded.error().message);
    }
    void TearDown() override
    {
        host::InputQueue::Get().Clear();
        // TearDown also runs after a failed assertion in SetUp, when the plug-in may not be
        // loaded, hence the look-up before the unload.
        if (host::FindPlugIn(L"KXInterFace.arx"))
            (void)host::UnloadPlugIn(L"KXInterFace.arx");
        FrameFixture::TearDown();
    }
    // Copies the texts queued for the current document, in order, and leaves them queued.
    static std::vector<std::wstring> Pending()
    {
        std::vector<std::wstring> texts;
        for (const auto& sent : host::DocumentManager::Get().Current()->PendingStrings())
            texts.push_back(sent.text);
        return texts;
    }
};

TEST_F(ExchangeMenu, EscapeAndTheCloseBoxSendNothing)
{
    const host::InputEvent endings[] = {
        host::KeyPress{.virtualKey = 0x1B, .window = L"I/F"},
        UiAction{.windowCaption = L"I/F", .verb = UiVerb::Close},
    };
    for (const host::InputEvent& ending : endings) {
        // The input has to be queued before Run, since the command returns only after the modal
        // menu has ended.
        host::InputQueue::Get().Push(ending);
        (void)Run(L"KX_INTERFACE");
        EXPECT_TRUE(Pending().empty());
        // An empty queue shows that the menu took the ending and left nothing for the next round.
        EXPECT_TRUE(host::InputQueue::Get().IsEmpty());
    }
}

TEST_F(ExchangeMenu, EachButtonClosesTheMenuAndSendsExactlyItsCommand)
{
    struct Case {
        int button;
        const wchar_t* sent;
    };
    // The expected texts carry a trailing space that the button table does not have; it is added
    // on the way to the document's queue.
    const Case cases[] = {{ids::kJw, L"KX_JWTRANS "}, {ids::kBeBridge, L"KX_CEQ "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Drops the text queued by the previous case, so that the comparison below sees one entry
        // and not two.
        host::DocumentManager::Get().Current()->PendingStrings().clear();
        host::InputQueue::Get().Push(
            UiAction{.windowId = ids::kResource, .controlId = c.button, .verb = UiVerb::Click});
        (void)Run(L"KX_INTERFACE");
        EXPECT_EQ(Pending(), std::vector<std::wstring>{c.sent});
        const auto& options = host::DocumentManager::Get().Current()->PendingStrings().front().options;
        EXPECT_FALSE(options.activate);
        EXPECT_TRUE(options.wrapUpInactive);
        EXPECT_TRUE(host::FindTopWindow(L"", L"I/F").IsNull()) << "the menu is closed";
    }
}

TEST_F(ExchangeMenu, ACommandOfAnAddInNotLoadedIsRejectedByTheHost)
{
    host::InputQueue::Get().Push(
        UiAction{.windowId = ids::kResource, .controlId = ids::kJw, .verb = UiVerb::Click});
    (void)Run(L"KX_INTERFACE");
    // The click has only queued the command so far. Clearing the transcript here limits the checks
    // below to what running that queued text prints.
    host::Transcript::Get().Clear();
    (void)host::RunCommandPromptUntilIdle();
    EXPECT_NE(Printed().find("Unknown command \"KX_JWTRANS\"."), std::string::npos) << Printed();
    EXPECT_EQ(Printed().find("I/F"), std::string::npos) << "the menu says nothing of its own";
}

TEST_F(ExchangeMenu, TheMenuShowsItsTwoButtons)
{
    kxinterface::KXInterFaceDlg dialog;
    // Opened modeless so that the test keeps control and can read the controls while the window
    // exists; no scripted input is needed to end it.
    ASSERT_TRUE(dialog.CreateModeless());
    EXPECT_EQ(dialog.Handle().Text(), L"I/F");
    EXPECT_EQ(dialog.Item(ids::kJw).Text(), L"JW I/F");
    EXPECT_EQ(dialog.Item(ids::kBeBridge).Text(), L"BE-Bridge I/F");
    EXPECT_EQ(host::Send(dialog.Handle(), host::msg::kKeepFocus, 0, 0), 1);
    const fs::path picture = Folder() / "exchange_menu.png";
    // Asserted and not merely expected, because file_size throws when the picture does not exist.
    ASSERT_EQ(host::RenderWindowToPng(dialog.Handle(), host::PathToText(picture)), host::Status::Ok);
    EXPECT_GT(fs::file_size(picture), 0u);
}

}  // namespace
