// KXCreateList.arx loaded as the host loads it: its one command in its own group, each button
// closing the dialog and then sending exactly its one command name, the close box and Esc sending
// nothing, and a picture of the dialog.
#include "AddIn/KXCreateList/app/launcher_dialog.h"
#include "AddIn/shared/tests/frame_fixture.h"

#include "host/editor/document.h"
#include "host/ui/frame_window.h"
#include "host/ui/input_queue.h"
#include "host/ui/window_render.h"
#include "host/ui/windows.h"

namespace {

constexpr wchar_t kModule[] = L"KXCreateList.arx";

class Launcher : public kxaddin_test::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        const auto loaded = LoadAddIn(kxaddin_test::AddInModule("KXCreateList"));
        ASSERT_TRUE(loaded) << (loaded ? "" : host::ToUtf8(loaded.error().message));
        Pending().clear();
    }
    void TearDown() override
    {
        if (host::FindPlugIn(kModule))
            (void)host::UnloadPlugIn(kModule);
        FrameFixture::TearDown();
    }
    static std::deque<host::Document::PendingString>& Pending()
    {
        return host::DocumentManager::Get().Current()->PendingStrings();
    }
    // The command names sent, without the blank each is sent with.
    static std::vector<std::wstring> Sent()
    {
        std::vector<std::wstring> sent;
        for (const auto& pending : Pending())
            sent.push_back(host::TrimRight(pending.text, L" "));
        return sent;
    }
    static bool DialogUp()
    {
        for (host::WindowHandle window : host::TopWindows())
            if (window.Exists() && window.Text() == L"表作成")
                return true;
        return false;
    }
};

TEST_F(Launcher, HasOneCommandInItsOwnGroup)
{
    EXPECT_EQ(kxaddin_test::CommandsOfModule("KXCreateList"),
              (std::vector<std::wstring>{L"KX_CREATELIST"}));
    EXPECT_EQ(host::CommandStack::Get().Find(L"KX_CREATELIST")->group, L"KXCREATELIST");
    ASSERT_EQ(host::UnloadPlugIn(kModule), host::Status::Ok);
    EXPECT_EQ(host::CommandStack::Get().Find(L"KX_CREATELIST"), nullptr);
}

TEST_F(Launcher, EachButtonClosesTheDialogAndSendsItsOneCommand)
{
    struct Case {
        int button;
        const wchar_t* command;
    };
    const Case cases[] = {{201, L"KX_EQPLIST"},
                          {202, L"KX_AIN_SEIKILIST"},
                          {203, L"KX_LIGTH_NUM"},
                          {204, L"KX_LGTLIST"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Pending().clear();
        host::UiAction click;
        click.windowCaption = L"表作成";
        click.controlId = c.button;
        host::InputQueue::Get().Push(click);
        (void)Run(L"KX_CREATELIST");
        EXPECT_FALSE(DialogUp());
        EXPECT_EQ(Sent(), (std::vector<std::wstring>{c.command}));
    }
    Pending().clear();
}

TEST_F(Launcher, TheCloseBoxAndEscSendNothing)
{
    host::UiAction close;
    close.windowCaption = L"表作成";
    close.verb = host::UiVerb::Close;
    close.value = host::kIdCancel;
    host::InputQueue::Get().Push(close);
    (void)Run(L"KX_CREATELIST");
    host::InputQueue::Get().Push(host::EscapeKey{});
    (void)Run(L"KX_CREATELIST");
    EXPECT_FALSE(DialogUp());
    EXPECT_TRUE(Sent().empty());
}

TEST_F(Launcher, PictureOfTheDialog)
{
    kxcreatelist::KXCreateListDlg dialog(&host::MainFrame());
    ASSERT_TRUE(dialog.CreateModeless(&host::MainFrame()));
    ASSERT_EQ(host::RenderWindowToPng(dialog.Handle(), host::PathToText(Folder() / "launcher.png")),
              host::Status::Ok);
    EXPECT_EQ(dialog.Item(201).Text(), L"衛生器具表");
    dialog.End(host::kIdCancel);
}

}  // namespace
