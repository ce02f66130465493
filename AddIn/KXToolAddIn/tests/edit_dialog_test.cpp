// The quick edit's pop-up editor: the current size chosen in its list (the later of equal sizes,
// the first for a size the list lacks), the value in the edit box without a list, the label's text
// and button colours without the main plug-in's menu control, the entered text and direction after
// OK, a refused text keeping it open, and the label's blink intervals. A picture of the editor is
// written beside the test's output.
#include "AddIn/KXToolAddIn/quickedit/edit_dialog.h"

#include "AddIn/KXToolAddIn/tests/tool_fixture.h"

#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/message.h"
#include "host/ui/pump.h"
#include "host/ui/system_colors.h"
#include "host/ui/window_render.h"

#include <filesystem>

namespace {

using kxtool::EditKind;
namespace ids = kxtool::edit_ids;

class EditDialogTest : public kxtool_test::ToolFixture {
protected:
    // Builds a queue action that finds its control by template id, not by window handle, so
    // actions can be queued before the dialog exists. An empty value is left unset, so a click
    // carries no text and this helper cannot script clearing a field.
    static host::UiAction On(int control, host::UiVerb verb, std::wstring value = {})
    {
        host::UiAction action{.windowId = ids::kTemplate, .controlId = control, .verb = verb};
        if (!value.empty())
            action.value = std::move(value);
        return action;
    }
};

TEST_F(EditDialogTest, TheListChoosesTheLaterOfEqualSizesAndTheFirstForAnUnknownOne)
{
    // "50" and "50.0" count as one size, so a value of 50 expects index 2, not 1; 65 is found at
    // index 3, and 80 matches nothing and falls back to 0.
    const host::StringList sizes = {L"40", L"50", L"50.0", L"65"};
    struct Case {
        const wchar_t* value;
        int chosen;
    } const cases[] = {{L"50", 2}, {L"65", 3}, {L"80", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.value));
        CEditDialog dialog(EditKind::Size, c.value, {300, 200}, &sizes);
        ASSERT_TRUE(dialog.CreateModeless());
        const host::WindowHandle list = dialog.Item(ids::kSizes);
        // Equal sizes are not merged: both spellings of 50 stay in the list.
        EXPECT_EQ(host::Send(list, host::msg::kComboGetCount), 4);
        EXPECT_EQ(host::Send(list, host::msg::kComboGetCurSel), c.chosen);
        EXPECT_FALSE(dialog.Item(ids::kValue).IsVisible());
        EXPECT_EQ(dialog.Handle().ScreenRect().left, 300);
        EXPECT_EQ(dialog.Handle().ScreenRect().top, 200);
        dialog.End(host::kIdCancel);
    }
}

TEST_F(EditDialogTest, WithoutAListTheValueIsEditedAndOkGivesTheTextAndTheDirection)
{
    // A null list pointer is what switches the editor from the drop-down list to the edit box.
    CEditDialog shown(EditKind::Size, L"300x200", {40, 40}, nullptr);
    ASSERT_TRUE(shown.CreateModeless());
    EXPECT_EQ(shown.Item(ids::kValue).Text(), L"300x200");
    EXPECT_FALSE(shown.Item(ids::kSizes).IsVisible());
    // The caption is broken after each character, so it reads downwards.
    EXPECT_EQ(shown.Item(ids::kLabel).Text(), L"サ\nイ\nズ");
    EXPECT_EQ(shown.Label().BkColor(), host::SystemColor(host::sys_color::kButtonFace))
        << "no menu control: the button colours";
    shown.Label().EnableTextBlinking(true, 3);
    EXPECT_EQ(shown.Label().TimerInterval(), 3u) << "speed 3: every 3 ms";
    // Background blinking takes over the interval: it goes from the 3 ms set for the text to the
    // 2000 ms of speed 0.
    shown.Label().EnableBkBlinking(true, 0);
    EXPECT_EQ(shown.Label().TimerInterval(), 2000u);
    // Text blinking was never switched off by its own call, yet the interval must fall to 0 here.
    shown.Label().EnableBkBlinking(false, 0);
    EXPECT_EQ(shown.Label().TimerInterval(), 0u);
    const std::filesystem::path png = m_root / "edit_dialog.png";
    EXPECT_EQ(host::RenderWindowToPng(shown.Handle(), host::PathToText(png)), host::Status::Ok);
    shown.End(host::kIdCancel);

    host::InputQueue& queue = host::InputQueue::Get();
    // RunModal returns only when the dialog ends, so its whole input is queued beforehand and used
    // in order: text, reverse button, OK.
    queue.Push(On(ids::kValue, host::UiVerb::Set, L"500x300"));
    queue.Push(On(ids::kReverse, host::UiVerb::Click));
    queue.Push(On(host::kIdOk, host::UiVerb::Click));
    CEditDialog dialog(EditKind::Size, L"300x200", {40, 40}, nullptr);
    EXPECT_EQ(dialog.RunModal(), host::kIdOk);
    EXPECT_EQ(dialog.Value(), L"500x300");
    EXPECT_EQ(dialog.Direction(), 1);

    // The typed 2650 is thrown away by the cancel; Value() still gives the constructor's 2800.
    queue.Push(On(ids::kValue, host::UiVerb::Set, L"2650"));
    queue.Push(On(host::kIdCancel, host::UiVerb::Click));
    CEditDialog height(EditKind::Height, L"2800", {40, 40}, nullptr);
    EXPECT_EQ(height.RunModal(), host::kIdCancel);
    EXPECT_EQ(height.Value(), L"2800") << "a cancel keeps the value";
}

TEST_F(EditDialogTest, ARefusedTextKeepsTheEditorOpen)
{
    host::InputQueue& queue = host::InputQueue::Get();
    // The letter makes this text invalid as a height, so the OK after it brings up an error
    // message instead of ending the dialog.
    queue.Push(On(ids::kValue, host::UiVerb::Set, L"28a0"));
    queue.Push(On(host::kIdOk, host::UiVerb::Click));
    // The message box opens while the first OK is being handled, so its answer must stand in the
    // queue before the corrected text.
    queue.Push(host::MessageBoxAnswer{host::kIdOk});  // the entry's error message
    // The "@" form is accepted and handed back as typed; it is not worked out against the old
    // 2800.
    queue.Push(On(ids::kValue, host::UiVerb::Set, L"@-150"));
    queue.Push(On(host::kIdOk, host::UiVerb::Click));
    CEditDialog dialog(EditKind::Height, L"2800", {40, 40}, nullptr);
    EXPECT_EQ(dialog.RunModal(), host::kIdOk);
    EXPECT_EQ(dialog.Value(), L"@-150");
    EXPECT_EQ(dialog.Direction(), 0);
}

TEST(ColorStaticTest, TheBlinkSpeedsAreTwoSecondsOneSecondHalfASecondOrMilliseconds)
{
    // Speeds 0 to 2 select fixed intervals, while 3 is itself the number of milliseconds, so the
    // interval drops from 500 to 3 between neighbouring speeds.
    EXPECT_EQ(CColorStaticST::BlinkIntervalMs(0), 2000u);
    EXPECT_EQ(CColorStaticST::BlinkIntervalMs(1), 1000u);
    EXPECT_EQ(CColorStaticST::BlinkIntervalMs(2), 500u);
    EXPECT_EQ(CColorStaticST::BlinkIntervalMs(3), 3u);
    EXPECT_EQ(std::wstring(CColorStaticST::Version()), L"1.0");
    EXPECT_EQ(CColorStaticST::VersionNumber(), 10);
}

}  // namespace
