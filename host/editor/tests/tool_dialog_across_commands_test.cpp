// A modeless tool dialog that lives for the host's run: a command hides it when it starts and
// another shows it again, the same window with the state its buttons left; and a button of such a
// tool locks the current drawing for writing, changes it, and gives the lock back.
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/editor/command_line.h"
#include "host/editor/command_loop.h"
#include "host/editor/document_manager.h"
#include "host/editor/tests/document_fixture.h"
#include "host/ui/dialog.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/modeless_dialogs.h"
#include "host/ui/pump.h"
#include "host/ui/windows.h"

#include <memory>
#include <string>
#include <vector>

namespace host {
namespace {

constexpr int kToolDrawButton = 1001;

// A tool whose button locks the drawing, draws a line into it and sends a command, as the suite's
// tools do from their button handlers.
class LockingTool : public Dialog {
public:
    LockingTool()
        : Dialog({.id = 310,
                  .caption = L"Kept tool",
                  .style = style::kPopup | style::kCaption,
                  .rectDlu = {0, 0, 120, 40},
                  .items = {{kToolDrawButton, L"Button", L"Draw", {8, 8, 60, 22}}}})
    {
    }
    int presses = 0;
    Status lockTaken = Status::Error;
    LockMode lockDuringPress = LockMode::NotLocked;
    bool lineDrawn = false;
    Status unlocked = Status::Error;

    LResult OnMessage(Message& m) override
    {
        if (m.id == msg::kCommand && LowWord(m.wParam) == kToolDrawButton) {
            ++presses;
            Document& doc = *DocumentManager::Get().Current();
            lockTaken = DocumentManager::Get().Lock(doc, LockMode::Write);
            lockDuringPress = doc.CurrentLock();
            Database& db = doc.GetDatabase();
            if (auto space = db.OpenForWrite<BlockRecord>(db.ModelSpaceId()))
                lineDrawn = static_cast<bool>(space->AppendEntity(
                    std::make_unique<Line>(Point3d(0, 0, 0), Point3d(10, 0, 0))));
            (void)doc.SendString(L"KXAFTERPRESS\n");
            unlocked = DocumentManager::Get().Unlock(doc);
            return 0;
        }
        return Dialog::OnMessage(m);
    }
};

class ToolDialogAcrossCommandsTest : public testing::DocumentFixture {
protected:
    void TearDown() override
    {
        tool.reset();
        DestroyAllWindows();
        PumpUntilIdle();
        DocumentFixture::TearDown();
    }
    static void Push(InputEvent event, int line)
    {
        InputQueue::Get().Push(std::move(event), SourceLine{L"job.scr", line});
    }
    static UiAction Press()
    {
        return UiAction{.windowCaption = L"Kept tool", .controlId = kToolDrawButton,
                        .verb = UiVerb::Click};
    }
    std::size_t ModelSpaceEntities()
    {
        Database& db = DocumentManager::Get().Current()->GetDatabase();
        auto space = db.OpenForRead<BlockRecord>(db.ModelSpaceId());
        return space ? space->EntityIds().size() : 0;
    }

    std::unique_ptr<LockingTool> tool;
};

TEST_F(ToolDialogAcrossCommandsTest, AToolHiddenByOneCommandIsShownAgainByTheNextWithItsState)
{
    std::vector<std::wstring> ran;
    // The first command makes the tool; a later command that starts hides it (as palettes are
    // hidden at the start of another command); the tool's own command shows it again.
    AddCommand(L"KXTOOL", [&] {
        ran.push_back(L"KXTOOL");
        if (!tool) {
            tool = std::make_unique<LockingTool>();
            ASSERT_TRUE(tool->CreateModeless());
        }
        (void)tool->Handle().Show(ShowCommand::Normal);
    });
    AddCommand(L"KXOTHER", [&] {
        ran.push_back(L"KXOTHER");
        if (tool)
            (void)tool->Handle().Show(ShowCommand::Hide);
    });
    AddCommand(L"KXAFTERPRESS", [&] { ran.push_back(L"KXAFTERPRESS"); });

    Push(TypedText{L"KXTOOL"}, 1);
    Push(Press(), 2);
    EXPECT_TRUE(RunCommandPromptUntilIdle().empty());
    ASSERT_TRUE(tool);
    const WindowHandle first = tool->Handle();
    EXPECT_EQ(tool->presses, 1);

    Push(TypedText{L"KXOTHER"}, 3);
    Push(Press(), 4);
    const std::vector<PromptStep> hidden = RunCommandPromptUntilIdle();
    ASSERT_EQ(hidden.size(), 1u) << "a hidden tool takes no click";
    EXPECT_EQ(hidden[0].where.line, 4);
    EXPECT_TRUE(first.Exists()) << "hiding keeps the window";
    EXPECT_EQ(FindModelessDialog(Press()), nullptr);

    Push(TypedText{L"KXTOOL"}, 5);
    Push(Press(), 6);
    EXPECT_TRUE(RunCommandPromptUntilIdle().empty());
    EXPECT_EQ(tool->Handle(), first) << "the same window comes back";
    EXPECT_EQ(tool->presses, 2) << "with the count its earlier press left";
    EXPECT_EQ(ran, (std::vector<std::wstring>{L"KXTOOL", L"KXAFTERPRESS", L"KXOTHER", L"KXTOOL",
                                              L"KXAFTERPRESS"}));
}

TEST_F(ToolDialogAcrossCommandsTest, AButtonLocksTheDrawingForWritingAndGivesTheLockBack)
{
    bool idleAfterPress = false;
    AddCommand(L"KXAFTERPRESS", [&] {
        idleAfterPress = true;  // runs once the press and its lock are over
    });
    tool = std::make_unique<LockingTool>();
    ASSERT_TRUE(tool->CreateModeless());
    Document& doc = *DocumentManager::Get().Current();
    const LockMode before = doc.CurrentLock();
    const std::size_t entities = ModelSpaceEntities();

    Push(Press(), 1);
    EXPECT_TRUE(RunCommandPromptUntilIdle().empty());
    EXPECT_EQ(tool->lockTaken, Status::Ok);
    EXPECT_TRUE(AllowsWrite(tool->lockDuringPress));
    EXPECT_TRUE(tool->lineDrawn);
    EXPECT_EQ(tool->unlocked, Status::Ok);
    EXPECT_EQ(doc.CurrentLock(), before) << "the press gives its lock back";
    EXPECT_EQ(ModelSpaceEntities(), entities + 1);
    EXPECT_TRUE(idleAfterPress) << "the command the press sent runs after it";
    EXPECT_EQ(DocumentManager::Get().Unlock(doc), Status::NotApplicable) << "no lock left over";
}

}  // namespace
}  // namespace host
