// Jigs driven by cursor moves from the queue: samples, previews, the ending input.
#include "host/editor/jig.h"

#include "prompts_test_fixture.h"

#include "host/db/entities/line.h"
#include "host/editor/command_line.h"
#include "host/editor/command_line_window.h"
#include "host/editor/command_loop.h"
#include "host/editor/document_manager.h"
#include "host/editor/input_points.h"
#include "host/editor/sysvars.h"
#include "host/editor/tests/document_fixture.h"
#include "host/ui/dialog.h"
#include "host/ui/input_queue.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"
#include "host/ui/windows.h"
#include "host/ui/message_filters.h"

#include <gtest/gtest.h>

namespace host {
namespace {

using JigTest = testing::InputFixture;

// Drags the end of a line from a fixed start.
class LineJig : public Jig {
public:
    explicit LineJig(Point3d start) : m_line(start, start) { SetPrompt(L"End point: "); }
    DragStatus Sample() override
    {
        ++samples;
        draggingSeen = draggingSeen || InputPoints().IsDragging();
        if (onSample)
            onSample();
        return ReadPoint(m_end, m_line.Start());
    }
    bool UpdatePreview() override { return m_line.SetEnd(m_end) == Status::Ok; }
    Entity* PreviewEntity() override { return &m_line; }
    const Line& GetLine() const { return m_line; }
    int samples = 0;
    bool draggingSeen = false;
    std::function<void()> onSample;  // runs before each sample reads its input

private:
    Line m_line;
    Point3d m_end{};
};

TEST_F(JigTest, ThreeCursorMovesThenAPoint)
{
    Push(CursorMove{{1, 0, 0}});
    Push(CursorMove{{2, 1, 0}});
    Push(CursorMove{{2, 1, 0}});  // no change: no new preview
    PickAt({5, 5, 0});
    LineJig jig({0, 0, 0});
    EXPECT_EQ(jig.Run(), DragStatus::Normal);
    EXPECT_TRUE(testing::SamePoint(jig.GetLine().End(), {5, 5, 0}));
    EXPECT_EQ(jig.samples, 4);
    EXPECT_TRUE(jig.draggingSeen);
    EXPECT_FALSE(InputPoints().IsDragging());
    const std::vector<std::wstring> expected = {
        L"LINE 10=0,0,0 11=1,0,0", L"LINE 10=0,0,0 11=2,1,0", L"LINE 10=0,0,0 11=5,5,0"};
    ASSERT_EQ(jig.Previews().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(jig.Previews()[i].description, expected[i]);
    EXPECT_EQ(TranscriptText(), L"End point: 5,5,0\n");
    ASSERT_EQ(Doc().Previews().size(), expected.size());  // the document keeps them too
    EXPECT_EQ(Doc().Previews().back().description, expected.back());

    auto appended = jig.AppendPreview();
    ASSERT_TRUE(appended);
    auto line = OpenForRead<Line>(*appended);
    ASSERT_TRUE(line);
    EXPECT_TRUE(testing::SamePoint(line->End(), {5, 5, 0}));
}

TEST_F(JigTest, EscEnterKeywordsAndTypedPoints)
{
    struct Case {
        const char* name;
        std::vector<InputEvent> events;
        unsigned controls;
        DragStatus expected;
    };
    const std::vector<Case> cases = {
        {"esc", {CursorMove{{1, 1, 0}}, EscapeKey{}}, 0, DragStatus::Cancel},
        {"empty queue", {CursorMove{{1, 1, 0}}}, 0, DragStatus::Cancel},
        {"enter accepted", {EnterKey{}}, jig_input::kNullAccepted, DragStatus::Null},
        {"enter refused", {EnterKey{}, TypedText{L"3,4"}}, 0, DragStatus::Normal},
        {"second keyword", {TypedText{L"u"}}, 0, static_cast<DragStatus>(2)},
        {"bad text", {TypedText{L"what"}, TypedText{L"@1,1"}}, 0, DragStatus::Normal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InputQueue::Get().Clear();
        for (const InputEvent& e : c.events)
            Push(e);
        LineJig jig({0, 0, 0});
        jig.SetKeywords(L"Close Undo");
        jig.SetInputControls(c.controls);
        EXPECT_EQ(jig.Run(), c.expected);
        EXPECT_TRUE(InputQueue::Get().IsEmpty());
    }
}

TEST_F(JigTest, OrthoKeepsTheLongerOffsetFromTheBase)
{
    ASSERT_EQ(SetVarInt(L"ORTHOMODE", 1), Status::Normal);
    Push(CursorMove{{10, 3, 0}});
    PickAt({2, 9, 0});
    LineJig jig({0, 0, 0});
    jig.SetInputControls(jig_input::kOrtho);
    EXPECT_EQ(jig.Run(), DragStatus::Normal);
    ASSERT_EQ(jig.Previews().size(), 2u);
    EXPECT_EQ(jig.Previews()[0].description, L"LINE 10=0,0,0 11=10,0,0");
    EXPECT_TRUE(testing::SamePoint(jig.GetLine().End(), {0, 9, 0}));
}

// Reads a distance from the origin.
class RadiusJig : public Jig {
public:
    DragStatus Sample() override { return ReadDistance(radius, {0, 0, 0}); }
    bool UpdatePreview() override { return true; }
    Entity* PreviewEntity() override { return nullptr; }
    double radius = 0.0;
};

TEST_F(JigTest, DistancesFromPointsOrTypedNumbers)
{
    Push(CursorMove{{3, 4, 0}});
    Type(L"-2");  // refused
    Type(L"7.5");
    RadiusJig jig;
    jig.SetInputControls(jig_input::kNoNegative);
    EXPECT_EQ(jig.Run(), DragStatus::Normal);
    EXPECT_DOUBLE_EQ(jig.radius, 7.5);
    EXPECT_NE(TranscriptText().find(L"That input is not understood."), std::wstring::npos);
}

// Moves typed points half a unit along x and keeps what it saw.
class ShiftingFilter : public InputPointFilter {
public:
    Status Process(const InputPoint& p, Point3d& out, bool& changed, bool&) override
    {
        seen.push_back(p);
        changed = (p.history & history::kTyped) != 0;
        out = p.computedPoint + Vector3d(changed ? 0.5 : 0.0, 0, 0);
        return Status::Ok;
    }
    std::vector<InputPoint> seen;
};

TEST_F(JigTest, TypedPointsGoThroughTheInputPointFilter)
{
    struct Case {
        const char* name;
        std::vector<InputEvent> events;
        Point3d typed;  // what the filter is given
    };
    // The line starts at the origin; the cursor rests at (3, 4) before the text is typed.
    const std::vector<Case> cases = {
        {"coordinates", {CursorMove{{3, 4, 0}}, TypedText{L"2,5"}}, {2, 5, 0}},
        {"relative to the base", {CursorMove{{3, 4, 0}}, TypedText{L"@1,2"}}, {1, 2, 0}},
        {"a number: that far towards the cursor",
         {CursorMove{{3, 4, 0}}, TypedText{L"10"}},
         {6, 8, 0}},
        {"a negative number: the other way",
         {CursorMove{{3, 4, 0}}, TypedText{L"-5"}},
         {-3, -4, 0}},
        {"a number before the cursor moved is refused",
         {TypedText{L"10"}, TypedText{L"2,5"}},
         {2, 5, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InputQueue::Get().Clear();
        Transcript::Get().Clear();
        for (const InputEvent& e : c.events)
            Push(e);
        ShiftingFilter filter;
        ASSERT_EQ(InputPoints().RegisterFilter(&filter), Status::Ok);
        LineJig jig({0, 0, 0});
        const DragStatus status = jig.Run();
        EXPECT_EQ(InputPoints().RevokeFilter(&filter), Status::Ok);
        EXPECT_EQ(status, DragStatus::Normal);
        ASSERT_FALSE(filter.seen.empty());
        const InputPoint& typed = filter.seen.back();
        EXPECT_EQ(typed.history, history::kTyped);
        EXPECT_EQ(typed.typedText, std::get<TypedText>(c.events.back()).text);
        EXPECT_TRUE(testing::SamePoint(typed.raw, c.typed));
        // The jig takes the point as the filter left it.
        EXPECT_TRUE(testing::SamePoint(jig.GetLine().End(), c.typed + Vector3d(0.5, 0, 0)));
        const bool refusedFirst = std::holds_alternative<TypedText>(c.events.front());
        EXPECT_EQ(TranscriptText().find(L"That input is not understood.") != std::wstring::npos, refusedFirst);
    }
}

int g_postedSeen = 0;
void CountPosted(const Message& m)
{
    if (m.id == 0x8123)
        ++g_postedSeen;
}

TEST_F(JigTest, PostedMessagesAreDeliveredBeforeEachSample)
{
    ASSERT_FALSE(Doc().ViewHandle().IsNull());
    g_postedSeen = 0;
    ASSERT_EQ(AddWindowMessageFilter(&CountPosted), Status::Ok);
    ASSERT_TRUE(Post(Doc().ViewHandle(), 0x8123));
    Push(CursorMove{{1, 0, 0}});
    Push(CursorMove{{2, 0, 0}});
    PickAt({3, 0, 0});
    LineJig jig({0, 0, 0});
    std::vector<int> seenAtSample;
    jig.onSample = [&] {
        seenAtSample.push_back(g_postedSeen);
        if (seenAtSample.size() == 1) {
            EXPECT_TRUE(Post(Doc().ViewHandle(), 0x8123));  // delivered before the next sample
        }
    };
    EXPECT_EQ(jig.Run(), DragStatus::Normal);
    EXPECT_EQ(RemoveWindowMessageFilter(&CountPosted), Status::Ok);
    EXPECT_EQ(seenAtSample, (std::vector<int>{1, 2, 2}));
}

TEST_F(JigTest, SentTextAnswersTheJigBeforeQueuedInput)
{
    Push(CursorMove{{1, 0, 0}});
    PickAt({9, 9, 0});
    LineJig jig({0, 0, 0});
    jig.SetKeywords(L"Close Undo");
    jig.onSample = [&] {
        if (jig.samples == 1) {
            EXPECT_EQ(Doc().SendString(L"5,5 "), Status::Ok);  // as a palette does meanwhile
        }
    };
    EXPECT_EQ(jig.Run(), DragStatus::Normal);
    EXPECT_TRUE(testing::SamePoint(jig.GetLine().End(), {5, 5, 0}));
    EXPECT_FALSE(Doc().HasPendingStrings());
    EXPECT_EQ(InputQueue::Get().Size(), 1u);  // the click waits

    // A keyword sent the same way ends the drag with its number.
    InputQueue::Get().Clear();
    Push(CursorMove{{1, 0, 0}});
    LineJig second({0, 0, 0});
    second.SetKeywords(L"Close Undo");
    second.onSample = [&] {
        if (second.samples == 1) {
            EXPECT_EQ(Doc().SendString(L"U "), Status::Ok);
        }
    };
    EXPECT_EQ(second.Run(), static_cast<DragStatus>(2));
}

// A palette-like window shown beside the drawing; its button counts the clicks it gets.
class PaletteWindow : public Dialog {
public:
    static constexpr int kButton = 1001;
    explicit PaletteWindow(const wchar_t* caption)
        : Dialog({.id = 310,
                  .caption = caption,
                  .style = style::kPopup | style::kCaption,
                  .rectDlu = {0, 0, 120, 40},
                  .items = {{kButton, L"Button", L"45", {8, 8, 60, 22}}}})
    {
    }
    LResult OnMessage(Message& m) override
    {
        if (m.id == msg::kCommand && LowWord(m.wParam) == kButton) {
            ++clicks;
            if (startsCommand) {
                // As a palette's draw button does: Esc to the command line, then the command.
                (void)Send(CommandLineWindow(CommandLineKind::Text), msg::kChar, 27, 0);
                (void)DocumentManager::Get().Current()->SendString(L"KXNEXT ");
            }
        }
        return Dialog::OnMessage(m);
    }
    int clicks = 0;
    bool startsCommand = false;
};

TEST_F(JigTest, AWindowActionOnAShownModelessWindowIsHandledAndTheDragWaitsOn)
{
    PaletteWindow palette(L"Palette");
    ASSERT_TRUE(palette.CreateModeless());
    PaletteWindow hidden(L"Hidden");
    ASSERT_TRUE(hidden.CreateModeless());
    hidden.Handle().Show(ShowCommand::Hide);
    const auto click = [](const wchar_t* caption) {
        return UiAction{.windowCaption = caption, .controlId = PaletteWindow::kButton,
                        .verb = UiVerb::Click};
    };
    struct Case {
        const char* name;
        UiAction action;
        bool startsCommand;
        DragStatus status;
        int paletteClicks;
        std::size_t leftQueued;
    };
    const Case cases[] = {
        {"the shown palette", click(L"Palette"), false, DragStatus::Normal, 1, 0},
        {"a button that starts a command ends the drag", click(L"Palette"), true,
         DragStatus::Cancel, 1, 2},
        {"a hidden window: foreign input ends the drag", click(L"Hidden"), false,
         DragStatus::Cancel, 0, 3},
        {"no such window", click(L"Layers"), false, DragStatus::Cancel, 0, 3},
        {"a control the palette lacks refuses: the drag ends and the rest waits",
         UiAction{.windowCaption = L"Palette", .controlId = 9999, .verb = UiVerb::Click}, false,
         DragStatus::Cancel, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InputQueue::Get().Clear();
        palette.clicks = 0;
        palette.startsCommand = c.startsCommand;
        Push(CursorMove{{1, 0, 0}});
        Push(c.action);
        Push(CursorMove{{2, 0, 0}});
        PickAt({4, 0, 0});
        LineJig jig({0, 0, 0});
        EXPECT_EQ(jig.Run(), c.status);
        EXPECT_EQ(palette.clicks, c.paletteClicks);
        EXPECT_EQ(hidden.clicks, 0);
        EXPECT_EQ(InputQueue::Get().Size(), c.leftQueued);
        EXPECT_EQ(Doc().HasPendingStrings(), c.startsCommand)
            << "the command's text waits for the command prompt";
        if (c.status == DragStatus::Normal) {
            EXPECT_EQ(jig.samples, 3) << "the click is no sample";
            EXPECT_TRUE(testing::SamePoint(jig.GetLine().End(), {4, 0, 0}));
        }
        while (TakeSentText(Doc())) {
        }
    }
    InputQueue::Get().Clear();
    DestroyAllWindows();
    PumpUntilIdle();
}

}  // namespace
}  // namespace host

namespace host {
namespace {

using JigCommandTest = testing::DocumentFixture;

TEST_F(JigCommandTest, TextSentWithEscFirstIsLeftForTheCommandPrompt)
{
    bool pendingAfterDrag = false;
    Point3d end;
    AddCommand(L"DRAGIT", [&] {
        LineJig jig({0, 0, 0});
        jig.onSample = [&] {
            if (jig.samples == 1) {
                EXPECT_EQ(Doc().SendString(L"\x1b"
                                           L"AFTER "),
                          Status::Ok);
            }
        };
        (void)jig.Run();
        end = jig.GetLine().End();
        pendingAfterDrag = Doc().HasPendingStrings();
    });
    bool afterRan = false;
    AddCommand(L"AFTER", [&] { afterRan = true; });
    InputQueue::Get().Push(CursorMove{{1, 0, 0}});
    InputQueue::Get().Push(PickAtPoint{{4, 4, 0}});
    (void)RunCommand(L"DRAGIT");
    EXPECT_TRUE(pendingAfterDrag);
    EXPECT_TRUE(testing::SamePoint(end, {4, 4, 0}));
    EXPECT_TRUE(RunCommandPromptUntilIdle().empty());
    EXPECT_TRUE(afterRan);
}

}  // namespace
}  // namespace host
