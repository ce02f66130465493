// A command's own context menu, chosen while the command waits at a prompt, and the module a
// command belongs to.
#include "host/base/paths.h"
#include "host/editor/command_line_window.h"
#include "host/editor/command_loop.h"
#include "host/editor/context_menus.h"
#include "host/editor/jig.h"
#include "host/editor/plugin.h"
#include "host/editor/prompts.h"
#include "host/editor/tests/document_fixture.h"
#include "host/ui/menu.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace host {
namespace {

using Lines = std::vector<std::wstring>;

// Runs commands through the command stack and the input queue and checks which context menu
// answers while one of them waits. A recording menu source is handed to CommandStack::Add by
// pointer; the tests queue typed text, menu choices and mouse actions in the order a user would
// make them, and RunCommandPromptUntilIdle consumes them. The ids the source got in OnCommand are
// then compared with what the command's prompt or drag returned. The last test looks at another
// part of a command's entry, the module that owns it, and at removal by that owner.
class ItemRecordingMenu : public ContextMenuSource {
public:
    ItemRecordingMenu()
    {
        // The "&" marks the access key and takes no part in matching by text: the choice "undo
        // last" finds this item, id 30.
        m_menu.AddItem(30, L"&Undo last");
        m_menu.AddItem(31, L"Close route");
    }
    // A null menu must act as if the command had none; the row "source shows nothing" turns this
    // on.
    Menu* GetMenu() override { return showNone ? nullptr : &m_menu; }
    void OnCommand(unsigned id) override
    {
        // Recorded before the side effects below, so the id is kept even when the item goes on to
        // end the drag.
        chosen.push_back(id);
        if (id == 30 && escapeOnUndo)  // as a palette's item that ends the drag does
            (void)Send(CommandLineWindow(CommandLineKind::Text), msg::kChar, 0x1b, 0);
        // As a palette's item that ends the drag and queues its next command.
        if (id == 30 && !sendAfterEscape.empty())
            (void)DocumentManager::Get().Current()->SendString(sendAfterEscape, {});
    }
    // Empty means that no text is sent.
    std::wstring sendAfterEscape;
    std::vector<unsigned> chosen;
    bool showNone = false;
    bool escapeOnUndo = false;

private:
    // GetMenu gives out the address of this member, so the pointer is good only as long as the
    // source lives.
    Menu m_menu;
};

// Drags a point; an empty input is accepted.
class PointJig : public Jig {
public:
    PointJig()
    {
        SetPrompt(L"Point: ");
        // The last two rows of the drag test depend on this: a right click with no menu to show
        // ends the drag with DragStatus::Null.
        SetInputControls(jig_input::kNullAccepted);
    }
    DragStatus Sample() override { return ReadPoint(point); }
    bool UpdatePreview() override { return true; }
    Entity* PreviewEntity() override { return nullptr; }
    Point3d point{};
};

class CommandMenuTest : public testing::DocumentFixture {
protected:
    // ROUTE asks for a name; its menu may be used meanwhile.
    void AddRouteCommand()
    {
        // The function captures the fixture and the entry keeps a pointer to its menu, so ROUTE
        // may run only while this fixture lives.
        ASSERT_EQ(CommandStack::Get().Add(L"TEST", L"ROUTE", L"", CommandFlags::Modal,
                                          [this] {
                                              PromptOptions options;
                                              options.prompt = L"Name: ";
                                              answers.push_back(PromptString(options).value);
                                          },
                                          &menu),
                  Status::Ok);
    }
    ItemRecordingMenu menu;
    Lines answers;
};

TEST_F(CommandMenuTest, ItemsChosenWhileTheCommandWaitsGoToItsMenuAndThePromptWaitsOn)
{
    AddRouteCommand();
    EXPECT_EQ(CommandStack::Get().Find(L"ROUTE")->menu, &menu);
    auto& queue = InputQueue::Get();
    queue.Push(TypedText{L"ROUTE"});
    // Id 0 means that the item is given by its text, here without the "&" and in lower case. The
    // next choice does the reverse: id 31 and no text.
    queue.Push(CommandMenuChoice{0, L"undo last"});
    queue.Push(CommandMenuChoice{31, L""});
    // No item has this text. The source hears nothing, the transcript gets a message, and the
    // prompt still waits for "main".
    queue.Push(CommandMenuChoice{0, L"Rename"});
    queue.Push(TypedText{L"main"});

    EXPECT_TRUE(RunCommandPromptUntilIdle().empty());

    // Three choices were queued but only two ids arrive, since "Rename" fails before it reaches
    // OnCommand.
    EXPECT_EQ(menu.chosen, (std::vector<unsigned>{30, 31}));
    EXPECT_EQ(answers, Lines{L"main"});
    EXPECT_TRUE(TranscriptHas(L"The running command's context menu has no item \"Rename\"."));
}

TEST_F(CommandMenuTest, ARightClickInADragShowsTheCommandsMenuAndTheDragWaitsOn)
{
    struct Case {
        const char* name;
        bool withMenu;
        bool showNone;
        std::vector<InputEvent> answers;  // after the right click
        std::vector<unsigned> chosen;
        DragStatus status;
    };
    const MouseAction rightClick{{3, 4, 0}, MouseButton::Right, false, {}};
    const std::vector<Case> cases = {
        {"item chosen",
         true,
         false,
         {MenuAnswer{0, L"close route"}, PickAtPoint{{5, 6, 0}}},
         {31},
         DragStatus::Normal},
        {"item typing Esc on the command line",
         true,
         false,
         {MenuAnswer{30, L""}},
         {30},
         DragStatus::Cancel},
        {"menu cancelled",
         true,
         false,
         {MenuAnswer{0, L"", true}, PickAtPoint{{5, 6, 0}}},
         {},
         DragStatus::Normal},
        {"source shows nothing", true, true, {}, {}, DragStatus::Null},
        {"command without a menu", false, false, {}, {}, DragStatus::Null},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        menu.chosen.clear();
        menu.showNone = c.showNone;
        // On for every row, but felt only by the row that chooses id 30; "Close route" has id 31
        // and sends no Esc.
        menu.escapeOnUndo = true;
        // Starts as Cancel so that a drag which never ran fails the rows expecting Normal or Null.
        // In the row that does expect Cancel, the recorded id 30 is the proof that the menu was
        // reached.
        DragStatus status = DragStatus::Cancel;
        (void)CommandStack::Get().RemoveGroup(L"TEST");
        // The group is removed just above because DRAGPOINT from the row before would make this
        // Add fail as a duplicate.
        ASSERT_EQ(CommandStack::Get().Add(
                      L"TEST", L"DRAGPOINT", L"", CommandFlags::Modal,
                      [&status] {
                          PointJig jig;
                          status = jig.Run();
                      },
                      c.withMenu ? &menu : nullptr),
                  Status::Ok);
        auto& queue = InputQueue::Get();
        // Drops whatever a failed row left behind, so that it cannot answer the next row's drag.
        queue.Clear();
        queue.Push(TypedText{L"DRAGPOINT"});
        queue.Push(rightClick);
        for (const InputEvent& e : c.answers)
            queue.Push(e);

        EXPECT_TRUE(RunCommandPromptUntilIdle().empty());

        EXPECT_EQ(menu.chosen, c.chosen);
        EXPECT_EQ(status, c.status);
        // Nothing may be left over: the drag has to take the pick that follows the menu answer
        // itself.
        EXPECT_TRUE(queue.IsEmpty());
    }
}

TEST_F(CommandMenuTest, TextSentAfterAnItemsEscapeRunsAtTheCommandPromptOnceTheDragEnded)
{
    // Starts as Normal, so the Cancel expected below can only come from the drag.
    DragStatus status = DragStatus::Normal;
    ASSERT_EQ(CommandStack::Get().Add(
                  L"TEST", L"DRAGPOINT", L"", CommandFlags::Modal,
                  [&status] {
                      PointJig jig;
                      status = jig.Run();
                  },
                  &menu),
              Status::Ok);
    int followed = 0;
    AddCommand(L"NEXTONE", [&followed] { ++followed; });
    // With both settings the item does two things within one OnCommand call: first the Esc, then
    // the text. The text is sent before the drag has returned, and must still wait for the command
    // prompt instead of answering the drag.
    menu.escapeOnUndo = true;
    menu.sendAfterEscape = L"NEXTONE ";
    auto& queue = InputQueue::Get();
    queue.Push(TypedText{L"DRAGPOINT"});
    queue.Push(MouseAction{{3, 4, 0}, MouseButton::Right, false, {}});
    queue.Push(MenuAnswer{30, L""});

    EXPECT_TRUE(RunCommandPromptUntilIdle().empty());

    EXPECT_EQ(status, DragStatus::Cancel) << "the Esc ends the drag, not the text";
    EXPECT_EQ(followed, 1) << "and the text runs as a command afterwards";
}

TEST_F(CommandMenuTest, TheInnermostRunningCommandWithAMenuAnswers)
{
    AddCommand(L"PAN", [] {
        // PAN runs inside OUTER, so two commands are active. The search passes over PAN and
        // reaches OUTER's menu, where "Close route" is id 31.
        EXPECT_EQ(InvokeCommandContextMenu(L"Close route"), Status::Ok);  // PAN has none
        // Here a menu was found but holds no item 99, which gives KeyNotFound. With no running
        // command to ask, the answer is NotApplicable, as at the end of this test.
        EXPECT_EQ(InvokeCommandContextMenu({}, 99), Status::KeyNotFound);
    });
    ASSERT_EQ(CommandStack::Get().Add(L"TEST", L"OUTER", L"", CommandFlags::Modal,
                                      [] {
                                          // Runs PAN to its end before OUTER's function returns,
                                          // which keeps OUTER active beneath it.
                                          EXPECT_EQ(RunCommandTokens(std::vector<std::wstring>{
                                                        L"PAN"}),
                                                    Status::Ok);
                                      },
                                      &menu),
              Status::Ok);

    ASSERT_EQ(RunCommand(L"OUTER"), Status::Ok);

    EXPECT_EQ(menu.chosen, std::vector<unsigned>{31});
    EXPECT_EQ(InvokeCommandContextMenu(L"Close route"), Status::NotApplicable);  // none runs
}

TEST_F(CommandMenuTest, AMenuChoiceAtTheCommandPromptIsAProblem)
{
    InputQueue::Get().Push(CommandMenuChoice{0, L"Undo last"});
    const auto problems = RunCommandPromptUntilIdle();
    // Asserted, not just expected, because the next line reads the first element.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].problem, L"no prompt waits for a command menu item (no command runs)");
}

TEST_F(CommandMenuTest, ACommandBelongsToTheModuleServedOrThatHoldsItsFunction)
{
    AddCommand(L"MINE", [] {});
    // No module is being served at this point, so the owner is the module that holds the function,
    // which is the test program.
    EXPECT_EQ(CommandStack::Get().Find(L"MINE")->owner, ProgramModule());

    // Added while the host serves another module (a test module stands in for a plug-in).
    auto loaded = LoadModule(ToPath(FromUtf8(KX_TEST_DUCT_MODULE)));
    ASSERT_TRUE(loaded);
    const ModuleHandle other = *loaded;
    {
        // Serving lasts for this block only. The two functions added in it are compiled into the
        // test program, yet the commands go to the other module: the served module comes before
        // the one holding the function.
        const detail::ServingModule serving(other);
        EXPECT_EQ(detail::ModuleBeingServed(), other);
        AddCommand(L"THEIRS", [] {});
        AddCommand(L"ALSOTHEIRS", [] {});
    }
    EXPECT_FALSE(detail::ModuleBeingServed());
    EXPECT_EQ(CommandStack::Get().Find(L"THEIRS")->owner, other);
    // The names come back in the order in which they were added.
    EXPECT_EQ(CommandStack::Get().CommandsOwnedBy(other), (Lines{L"THEIRS", L"ALSOTHEIRS"}));

    // Done before UnloadModule, so that no entry is left naming an unloaded module as its owner.
    // The result is the number of commands removed.
    EXPECT_EQ(CommandStack::Get().RemoveOwnedBy(other), 2u);
    EXPECT_EQ(CommandStack::Get().Find(L"THEIRS"), nullptr);
    EXPECT_NE(CommandStack::Get().Find(L"MINE"), nullptr);
    EXPECT_NE(CommandStack::Get().Find(L"LINE"), nullptr);  // the host's own stay
    EXPECT_EQ(UnloadModule(other), Status::Ok);
}

}  // namespace
}  // namespace host
