// Transparent commands sent while a prompt or a drag waits, Esc sent from a selection filter's
// callback, and the editor's system-registry entries.
#include "host_commands_fixture.h"

#include "host/db/system_registry.h"
#include "host/editor/command_stack.h"
#include "host/editor/drag_wait_hook.h"
#include "host/editor/input_points.h"
#include "host/editor/jig.h"
#include "host/editor/prompts.h"
#include "host/editor/registry_entries.h"
#include "host/editor/selection_filter.h"

namespace host::testing {
namespace {

// Drags the end of a line from the origin.
class EndJig : public Jig {
public:
    // The line starts with zero length at the origin; its start stays there and serves ReadPoint
    // as the point to measure from.
    EndJig() : m_line({0, 0, 0}, {0, 0, 0}) { SetPrompt(L"End point: "); }
    DragStatus Sample() override { return ReadPoint(m_end, m_line.Start()); }
    bool UpdatePreview() override { return m_line.SetEnd(m_end) == Status::Ok; }
    // The preview is the jig's own member, so the caller gets a borrowed pointer that is good for
    // as long as the jig lives.
    Entity* PreviewEntity() override { return &m_line; }
    Point3d m_end{};

private:
    Line m_line;
};

class TransparentTest : public HostCommandFixture {
protected:
    // Comparing the whole list checks two things at once: how often the command ran, and whether a
    // drag was active at the time.
    std::vector<bool> draggingWhenRun;  // one entry per run of KXSEEDRAG
    void SetUp() override
    {
        HostCommandFixture::SetUp();
        // The Transparent flag lets the command run inside another one when its name is sent with
        // a leading apostrophe.
        AddCommand(L"KXSEEDRAG", [this] { draggingWhenRun.push_back(InputPoints().IsDragging()); },
                   CommandFlags::Transparent);
    }
};

TEST_F(TransparentTest, SentDuringADragRunsThereAndTheDragGoesOn)
{
    Point3d end;
    AddCommand(L"KXDRAG", [&] {
        EndJig jig;
        // Run returns when the drag is over, so everything the drag is to receive is queued
        // beforehand. The command is sent between two cursor moves, with the pick last.
        Push(CursorMove{{1, 0, 0}});
        // The trailing space ends the command name, as Enter would.
        ASSERT_EQ(Doc().SendString(L"'KXSEEDRAG "), Status::Ok);
        Push(CursorMove{{2, 0, 0}});
        Push(PickAtPoint{{3, 4, 0}});
        EXPECT_EQ(jig.Run(), DragStatus::Normal);
        // The jig ends with this command body, so its point is copied out for the checks below.
        end = jig.m_end;
    });
    Type({L"KXDRAG"});
    RunQueued();
    EXPECT_EQ(draggingWhenRun, std::vector<bool>{true});
    EXPECT_TRUE(SamePoint(end, {3, 4, 0}));
    EXPECT_FALSE(InputPoints().IsDragging());
    EXPECT_TRUE(Heard(L"end:KXDRAG"));
}

TEST_F(TransparentTest, TypedAtAPromptRunsAndThePromptWaitsOn)
{
    std::optional<Point3d> answer;
    AddCommand(L"KXASK", [&] {
        PromptOptions options;
        options.prompt = L"Point: ";
        auto a = PromptPoint(options);
        // A cancelled prompt leaves answer empty, which the assertion below then reports.
        if (a.status == Status::Normal)
            answer = a.value;
    });
    Type({L"KXASK", L"'KXSEEDRAG", L"5,6"});
    RunQueued();
    // The single false says that the command ran once, at a prompt with no drag under way.
    EXPECT_EQ(draggingWhenRun, std::vector<bool>{false});
    ASSERT_TRUE(answer);
    EXPECT_TRUE(SamePoint(*answer, {5, 6, 0}));
}

// A script feeds its next line once the line before is done: a transparent command it typed
// while a drag or a prompt waits runs, and the wait is offered again for the answer that follows.
TEST_F(TransparentTest, FedOneLineAtATimeTheDragOrPromptWaitsForTheLineAfterIt)
{
    for (const bool drag : {true, false}) {
        SCOPED_TRACE(drag ? "a drag" : "a prompt");
        // The list belongs to the fixture and would carry the first pass's entry into the second.
        draggingWhenRun.clear();
        int waits = 0;
        // Nothing is queued in advance, so the hook supplies all the input: the command at the
        // first wait and the pick at the second. The final count of 2 proves that the wait was
        // offered again after the command.
        SetDragWaitHook([&] {
            ++waits;
            if (waits == 1)
                Push(TypedText{L"'KXSEEDRAG"});
            else if (waits == 2)
                Push(PickAtPoint{{3, 4, 0}});
        });
        std::optional<Point3d> answer;
        if (drag) {
            EndJig jig;
            if (jig.Run() == DragStatus::Normal)
                answer = jig.m_end;
        } else {
            PromptOptions options;
            options.prompt = L"Point: ";
            if (auto a = PromptPoint(options); a.status == Status::Normal)
                answer = a.value;
        }
        // The hook refers to the local counter waits, so it is taken off before that counter goes
        // out of scope.
        SetDragWaitHook({});
        // The braces make a list of one element with the value of drag: true in the first pass,
        // false in the second.
        EXPECT_EQ(draggingWhenRun, std::vector<bool>{drag}) << "the command ran once, there";
        ASSERT_TRUE(answer) << "not cancelled by the command";
        EXPECT_TRUE(SamePoint(*answer, {3, 4, 0}));
        EXPECT_EQ(waits, 2);
        InputQueue::Get().Clear();
    }
}

// Sends Esc to the document when told of items added.
class EscapingFilter : public SelectionFilter {
public:
    // Keeps a reference, so the document must outlive the filter.
    explicit EscapingFilter(Document& doc) : m_doc(doc) {}
    void OnItemsAdded(unsigned, SelectionService&, SelectionSetName, const ObjectIdList&) override
    {
        ++calls;
        (void)m_doc.SendString(L"\x1b");
    }
    int calls = 0;

private:
    Document& m_doc;
};

TEST_F(TransparentTest, EscFromAFilterCallbackCancelsTheCommand)
{
    const ObjectId line = AddLine({0, 0, 0}, {1, 0, 0});
    EscapingFilter filter(Doc());
    ASSERT_EQ(AddSelectionFilter(&filter, &Doc()), Status::Ok);
    Type({L"ERASE"});
    PickHandle(line);
    // This Enter is already queued when the callback sends its Esc. Were the Esc lost or handled
    // later, the Enter would complete the selection and the line would be erased.
    Push(EnterKey{});
    (void)RunCommandPromptUntilIdle();
    // The filter is a local registered by address, so it has to be removed before the test
    // returns.
    ASSERT_EQ(RemoveSelectionFilter(&filter, &Doc()), Status::Ok);
    EXPECT_EQ(filter.calls, 1);
    EXPECT_TRUE(Heard(L"cancel:ERASE"));
    EXPECT_EQ(ModelSpace().size(), 1u) << "the line stays";
}

TEST_F(TransparentTest, EditorRegistryEntries)
{
    (void)CommandStack::Get();
    auto* commands = Cast<RegisteredCommands>(SystemRegistryEntry(L"ACAD_REGISTERED_COMMANDS"));
    ASSERT_NE(commands, nullptr);
    // Addresses are compared, since the entry must refer to the one shared stack and not to a
    // copy.
    EXPECT_EQ(&commands->Stack(), &CommandStack::Get());
    EXPECT_NE(commands->Stack().Find(L"LINE"), nullptr);
    // The class goes by the name CommandStack, not by its C++ name, and the dictionary lookup at
    // the end uses that same name.
    EXPECT_EQ(commands->Class().Name(), L"CommandStack");

    auto* linker = Cast<DynamicLinker>(SystemRegistryEntry(L"DynamicLinker"));
    ASSERT_NE(linker, nullptr);
    // A module that cannot be found or loaded gives a false result, and the test carries on.
    EXPECT_FALSE(linker->FindModule(L"no-such-module.arx"));
    EXPECT_FALSE(linker->LoadModule("/nonexistent/no-such-module.so"));

    auto* classes = Cast<ClassDictionary>(SystemRegistryEntry(L"ClassDictionary"));
    ASSERT_NE(classes, nullptr);
    EXPECT_EQ(classes->At(L"CommandStack"), &RegisteredCommands::Type());
}

}  // namespace
}  // namespace host::testing
