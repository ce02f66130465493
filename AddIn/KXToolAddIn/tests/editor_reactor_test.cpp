// The add-in's editor watcher: the last command's name and the busy flag while a command runs,
// heard from the host's own command loop, and nothing heard once it is stopped.
#include "AddIn/KXToolAddIn/app/editor_reactor.h"

#include "AddIn/KXToolAddIn/tests/tool_fixture.h"

#include "host/editor/command_loop.h"
#include "host/editor/command_stack.h"

#include <optional>

namespace {

class EditorReactorTest : public kxtool_test::ToolFixture {
protected:
    void TearDown() override
    {
        kxtool::StopEditorReactor();
        (void)host::CommandStack::Get().RemoveGroup(L"REACTOR_TEST");
        ToolFixture::TearDown();
    }
};

TEST_F(EditorReactorTest, ACommandIsBusyWhileItRunsAndItsNameStaysAfterItEnds)
{
    kxtool::StartEditorReactor();
    CKXGuiEditorReactor* reactor = kxtool::GuiEditorReactor();
    ASSERT_NE(reactor, nullptr);
    std::optional<bool> busyInside;
    ASSERT_EQ(host::CommandStack::Get().Add(L"REACTOR_TEST", L"WATCHED", L"WATCHED",
                                            host::CommandFlags::Modal,
                                            [&] { busyInside = reactor->Busy(); }),
              host::Status::Ok);
    reactor->ClearText();
    (void)host::RunCommand(L"WATCHED");
    EXPECT_EQ(busyInside, std::optional(true));
    EXPECT_FALSE(reactor->Busy());
    EXPECT_EQ(reactor->Text(), L"WATCHED");
}

TEST_F(EditorReactorTest, StartingTwiceKeepsOneReactorAndStoppingForgetsIt)
{
    kxtool::StartEditorReactor();
    CKXGuiEditorReactor* first = kxtool::GuiEditorReactor();
    kxtool::StartEditorReactor();
    EXPECT_EQ(kxtool::GuiEditorReactor(), first);
    kxtool::StopEditorReactor();
    EXPECT_EQ(kxtool::GuiEditorReactor(), nullptr);
}

}  // namespace
