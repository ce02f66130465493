// Document view windows, and queued mouse and key input at the command prompt arriving as window
// messages that get-message hooks see.
#include "host/editor/document_view.h"

#include "host/db/block_record.h"
#include "host/db/entities/line.h"
#include "host/db/entities/solid.h"
#include "host/db/open.h"
#include "host/editor/command_loop.h"
#include "host/editor/document.h"
#include "host/editor/double_click.h"
#include "host/editor/drawing_view.h"
#include "host/editor/tests/document_fixture.h"
#include "host/ui/frame_window.h"
#include "host/ui/input_messages.h"
#include "host/ui/key_state.h"
#include "host/ui/message_filters.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"
#include "host/ui/view.h"
#include "host/ui/windows.h"

#include <vector>

namespace host {
namespace {

// Checks that input queued for the command prompt travels as window messages to the window it is
// meant for, and that view windows follow their documents. The prompt loop turns queued input into
// posted messages, and pumping then delivers them past the get-message hook, the message filters
// and the double-click handlers. The hook and the filters are plain functions, so what they record
// goes into lists shared by all tests here, such as this one. Those lists have to be cleared
// before the input whose effects are compared.
std::vector<Message>& Seen()
{
    static std::vector<Message> seen;
    return seen;
}

// Set in SetUp. Record needs it to call the next hook, and TearDown needs it to remove this one.
HookId g_hook = 0;

LResult Record(int code, WParam removeFlag, Message* message)
{
    // A message that is merely looked at stays in the queue and comes by again when it is taken
    // out. Recording just the removal counts it once.
    if (removeFlag == kMessageRemoved)
        Seen().push_back(*message);
    // Passed on in either case, so hooks added by others keep working.
    return CallNextHook(g_hook, code, removeFlag, message);
}

// A plain top-level window, standing in for a modeless palette.
WindowHandle NewPalette(RectPx rect)
{
    WindowClass cls;
    cls.name = L"TestPaletteWindow";
    cls.proc = &DefaultProcedure;
    RegisterWindowClass(cls);  // false once registered
    WindowSpec spec;
    spec.className = cls.name;
    // The key test finds the window by this text.
    spec.text = L"Palette";
    spec.style = style::kVisible;
    spec.rect = rect;
    return NewWindow(spec);
}

class DocumentViewTest : public testing::DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        // Making the drawing may have posted messages. They are delivered before the hook is
        // added, so they do not appear among those of the test.
        PumpUntilIdle();
        Seen().clear();
        g_hook = AddGetMessageHook(&Record);
    }
    void TearDown() override
    {
        RemoveHook(g_hook);
        // Held keys outlast the action that set them: one test ends with Control down, which the
        // next would otherwise inherit.
        SetHeldModifiers({});
        DocumentFixture::TearDown();
    }
    // Runs the queued input at the command prompt, then the messages it posted.
    std::vector<PromptStep> RunQueued()
    {
        auto problems = RunCommandPromptUntilIdle();
        PumpUntilIdle();
        return problems;
    }
    // Keeps the order of arrival and leaves out messages for other windows, so a test can also
    // show that a window received nothing.
    std::vector<MessageId> SeenIds(WindowHandle window) const
    {
        std::vector<MessageId> ids;
        for (const Message& m : Seen())
            if (m.window == window)
                ids.push_back(m.id);
        return ids;
    }
};

TEST_F(DocumentViewTest, EachDocumentHasItsOwnViewWindowUntilItCloses)
{
    const WindowHandle first = Doc().ViewHandle();
    ASSERT_TRUE(first.Exists());
    EXPECT_EQ(first.ClassName(), kDrawingViewClass);
    EXPECT_EQ(first.Parent(), MainFrame().ActiveView()->Handle());
    EXPECT_TRUE(first.IsVisible());
    EXPECT_EQ(Doc().ViewHandle(), first) << "asking again gives the same window";

    auto second = DocumentManager::Get().New();
    ASSERT_TRUE(second);
    // Asked for before the close, since the document cannot be asked afterwards; the kept handle
    // can still tell that its window is gone.
    const WindowHandle other = (*second)->ViewHandle();
    ASSERT_TRUE(other.Exists());
    EXPECT_NE(other, first);

    ASSERT_EQ(DocumentManager::Get().Close(**second, true), Status::Ok);
    EXPECT_FALSE(other.Exists());
    EXPECT_TRUE(first.Exists());
}

TEST_F(DocumentViewTest, AHintStaysOnTheViewUntilItRepaints)
{
    EXPECT_EQ(ShownViewHint(), nullptr);
    ShowViewHint({{100, 100}, {140, 90}, {140, 110}}, Rgb{20, 20, 20});
    const auto* hint = Cast<Solid>(ShownViewHint());
    ASSERT_NE(hint, nullptr) << "pictures of the drawing show it as a filled solid";
    // The far-off fallback point makes an unreadable corner fail the comparison.
    EXPECT_TRUE(
        hint->PointAt(0).ValueOr(Point3d{1e9, 0, 0}).IsEqualTo(PixelToWorld(0, {100, 100})));
    // A solid has four corners, so the three points given fill indexes 0 to 2 and index 3 takes
    // (140, 110) once more.
    EXPECT_TRUE(hint->PointAt(3).ValueOr(Point3d{1e9, 0, 0}).IsEqualTo(PixelToWorld(0, {140, 110})))
        << "a triangle repeats its last corner";
    EXPECT_TRUE(hint->Id().IsNull()) << "outside the drawing";
    // A hint is still showing here, so too few points must also take away the earlier one.
    ShowViewHint({{0, 0}, {1, 1}}, Rgb{});
    EXPECT_EQ(ShownViewHint(), nullptr) << "fewer than three points show nothing";
    ShowViewHint({{100, 100}, {140, 90}, {140, 110}}, Rgb{20, 20, 20});
    ASSERT_TRUE(RepaintDrawingView());
    EXPECT_EQ(ShownViewHint(), nullptr) << "the repaint takes it away";
}

TEST_F(DocumentViewTest, CursorMovesAndClicksAtTheCommandPromptBecomeMouseMessages)
{
    const WindowHandle view = Doc().ViewHandle();
    auto& queue = InputQueue::Get();
    // The modifiers are given in the order Shift, Control, Alt, so this move holds Shift.
    queue.Push(CursorMove{Point3d(10, 20, 0), KeyModifiers{true, false, false}});
    // The fractions show the rounding to whole pixels: 30.4 becomes 30 and 40.6 becomes 41, where
    // cutting off would give 40.
    queue.Push(MouseAction{Point3d(30.4, 40.6, 0), MouseButton::Right, false,
                           KeyModifiers{false, true, false}});

    const auto problems = RunQueued();

    EXPECT_TRUE(problems.empty());
    // The first move comes from CursorMove. The click brings a move of its own before the button
    // goes down and up.
    EXPECT_EQ(SeenIds(view), (std::vector<MessageId>{msg::kMouseMove, msg::kMouseMove,
                                                     msg::kRightButtonDown, msg::kRightButtonUp}));
    ASSERT_EQ(Seen().size(), 4u);
    EXPECT_EQ(Seen()[0].wParam, mouse_keys::kShift);
    EXPECT_EQ(Seen()[0].lParam, MakeLParam(10, 20)) << "drawing units are the view's pixels";
    // The message position is in screen pixels, while lParam holds the same point in the view's
    // client pixels.
    EXPECT_EQ(Seen()[0].pos, view.ToScreen({10, 20}));
    EXPECT_EQ(Seen()[2].wParam, mouse_keys::kControl | mouse_keys::kRightButton);
    EXPECT_EQ(Seen()[2].lParam, MakeLParam(30, 41));
    // The last action stays in force after the pumping: cursor and message position rest on the
    // click, and Control has replaced the Shift of the earlier move.
    EXPECT_EQ(LastMessagePos(), view.ToScreen({30, 41}));
    EXPECT_EQ(CursorPos(), view.ToScreen({30, 41}));
    EXPECT_EQ(HeldModifiers(), (KeyModifiers{false, true, false}));
}

TEST_F(DocumentViewTest, DoubleClickPostsTheButtonPairTwiceWithTheDoubleClickBetween)
{
    const WindowHandle view = Doc().ViewHandle();
    InputQueue::Get().Push(MouseAction{Point3d(5, 5, 0), MouseButton::Left, true, {}});

    EXPECT_TRUE(RunQueued().empty());

    // The second press arrives as the double-click message in place of another button down, and
    // its release follows as usual.
    EXPECT_EQ(SeenIds(view),
              (std::vector<MessageId>{msg::kMouseMove, msg::kLeftButtonDown, msg::kLeftButtonUp,
                                      msg::kLeftButtonDoubleClick, msg::kLeftButtonUp}));
}

// What the filter and the handler saw, in order.
std::vector<std::wstring>& Events()
{
    static std::vector<std::wstring> events;
    return events;
}

// Returns nothing, so it can watch a message but not hold it back.
void FilterDoubleClicks(const Message& message)
{
    if (message.id == msg::kLeftButtonDoubleClick)
        Events().push_back(L"filter");
}

// Returning true takes the message, and the host's own handling does not follow.
bool TakeDoubleClicks(const Message& message)
{
    if (message.id != msg::kLeftButtonDoubleClick)
        return false;
    Events().push_back(L"taken");
    return true;
}

// Records the modifier keys KeyState reports while the edit starts.
class KeyReader : public DoubleClickHandler {
public:
    void StartEdit(Entity&, const Point3d& pick) override
    {
        std::wstring keys = L"edit";
        // A negative state means the key is down. The names are added in a fixed order, so the
        // text can be compared as a whole.
        if (KeyState(kVirtualKeyShift) < 0)
            keys += L" shift";
        if (KeyState(kVirtualKeyControl) < 0)
            keys += L" ctrl";
        if (KeyState(kVirtualKeyAlt) < 0)
            keys += L" alt";
        Events().push_back(keys);
        at = pick;
    }
    void FinishEdit() override {}
    Point3d at{};
};

TEST_F(DocumentViewTest, ADoubleClickOnTheViewPassesTheFiltersThenEditsWithTheHeldKeys)
{
    {
        // The block closes the write access to model space before any click reaches the line.
        auto space = OpenForWrite<BlockRecord>(Doc().GetDatabase().ModelSpaceId());
        ASSERT_TRUE(space);
        ASSERT_TRUE(space->AppendEntity(
            std::make_unique<Line>(Point3d(100, 100, 0), Point3d(200, 100, 0))));
    }
    // Shared with the registry, so the test can still read the picked point after the handler has
    // run.
    auto reader = std::make_shared<KeyReader>();
    AddDoubleClickHandler(Line::Type(), reader);
    ASSERT_EQ(AddWindowMessageFilter(&FilterDoubleClicks), Status::Ok);

    const struct {
        KeyModifiers held;
        const wchar_t* edit;
    } cases[] = {
        {{false, false, false}, L"edit"},
        {{true, false, false}, L"edit shift"},
        {{false, true, false}, L"edit ctrl"},
        {{false, false, true}, L"edit alt"},
        {{true, true, true}, L"edit shift ctrl alt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToUtf8(c.edit));
        Events().clear();
        InputQueue::Get().Push(MouseAction{Point3d(150, 100, 0), MouseButton::Left, true, c.held});
        EXPECT_TRUE(RunQueued().empty());
        // Two entries prove the order, filter before edit, and that the other four messages of a
        // double click start no edit.
        EXPECT_EQ(Events(), (std::vector<std::wstring>{L"filter", c.edit}));
        EXPECT_DOUBLE_EQ(reader->at.x, 150) << "view pixels are drawing units";
        EXPECT_DOUBLE_EQ(reader->at.y, 100);
    }

    // A single click edits nothing; a double click beside everything finds nothing to edit.
    Events().clear();
    InputQueue::Get().Push(MouseAction{Point3d(150, 100, 0), MouseButton::Left, false, {}});
    // The line lies at y 100, so this pick is 200 units off. The filter still hears the message,
    // which gives the one entry expected.
    InputQueue::Get().Push(MouseAction{Point3d(150, 300, 0), MouseButton::Left, true, {}});
    EXPECT_TRUE(RunQueued().empty());
    EXPECT_EQ(Events(), (std::vector<std::wstring>{L"filter"}));

    // Taken out before the next filter goes in, so "taken" stands alone in the list below.
    EXPECT_EQ(RemoveWindowMessageFilter(&FilterDoubleClicks), Status::Ok);

    // A filter that takes the double click leaves the host's double-click editing out.
    ASSERT_EQ(AddWindowMessageFilter(&TakeDoubleClicks), Status::Ok);
    Events().clear();
    // The same spot on the line as in the cases above, so the missing edit is due to the filter
    // and not to the pick.
    InputQueue::Get().Push(MouseAction{Point3d(150, 100, 0), MouseButton::Left, true, {}});
    EXPECT_TRUE(RunQueued().empty());
    EXPECT_EQ(Events(), (std::vector<std::wstring>{L"taken"}));
    EXPECT_EQ(RemoveWindowMessageFilter(&TakeDoubleClicks), Status::Ok);
    RemoveDoubleClickHandler(Line::Type());
}

TEST_F(DocumentViewTest, ClickOverAnotherWindowGoesToThatWindow)
{
    const RectPx view = Doc().ViewHandle().ScreenRect();
    // Placed relative to the view on the screen. The click at (210, 220) of the view falls 10
    // pixels right of and 20 below the palette's corner.
    const WindowHandle palette =
        NewPalette({view.left + 200, view.top + 200, view.left + 300, view.top + 300});
    ASSERT_FALSE(palette.IsNull());
    PumpUntilIdle();
    // Drops the messages that showing the palette caused.
    Seen().clear();
    InputQueue::Get().Push(MouseAction{Point3d(210, 220, 0), MouseButton::Left, false, {}});

    EXPECT_TRUE(RunQueued().empty());

    EXPECT_EQ(SeenIds(palette),
              (std::vector<MessageId>{msg::kMouseMove, msg::kLeftButtonDown, msg::kLeftButtonUp}));
    EXPECT_TRUE(SeenIds(Doc().ViewHandle()).empty());
    ASSERT_FALSE(Seen().empty());
    // Worked out by way of the screen and not written as fixed numbers, so a window border would
    // be accounted for.
    const PointPx client = palette.ToClient(Doc().ViewHandle().ToScreen({210, 220}));
    EXPECT_EQ(Seen()[0].lParam, MakeLParam(client.x, client.y))
        << "client coordinates of the window under the cursor";
    // The palette belongs to the test and no document closes it. Left open, it could catch clicks
    // meant for a view in a later test.
    palette.Destroy();
}

TEST_F(DocumentViewTest, KeysGoToTheNamedOrFocusedWindowAsKeyMessages)
{
    const WindowHandle palette = NewPalette({600, 600, 700, 700});
    ASSERT_FALSE(palette.IsNull());
    // The second key press names no window and so goes to the one with the focus.
    palette.TakeFocus();
    PumpUntilIdle();
    Seen().clear();
    auto& queue = InputQueue::Get();
    // Written in lower case, while the window's text is "Palette": the name is matched without
    // regard to case.
    queue.Push(KeyPress{0x1B, L"", L"palette"});
    // Text without a key code arrives as one character message per letter, with no key down or up.
    queue.Push(KeyPress{0, L"ab", L""});
    queue.Push(KeyPress{0x1B, L"", L"No Such Window"}, SourceLine{L"k.scr", 3});

    const auto problems = RunQueued();

    EXPECT_EQ(SeenIds(palette), (std::vector<MessageId>{msg::kKeyDown, msg::kChar, msg::kKeyUp,
                                                        msg::kChar, msg::kChar}));
    // Counts the messages for all windows, so the press for the unknown window was not sent to the
    // focused one instead.
    ASSERT_EQ(Seen().size(), 5u);
    EXPECT_EQ(Seen()[0].wParam, 0x1Bu);
    // Indexes 0 to 2 belong to the first press, so the letters start at 3.
    EXPECT_EQ(Seen()[3].wParam, static_cast<WParam>(L'a'));
    EXPECT_EQ(Seen()[4].wParam, static_cast<WParam>(L'b'));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].where.line, 3);
    EXPECT_EQ(problems[0].problem, L"no window \"No Such Window\" for the key");
    palette.Destroy();
}

}  // namespace
}  // namespace host
