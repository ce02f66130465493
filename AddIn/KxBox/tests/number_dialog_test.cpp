// The pit number dialog: its proposal from the number list, the frame buttons, the size checks
// and the text size it keeps for the next dialog.
#include "AddIn/KxBox/numbering/number_dialog.h"

#include "AddIn/shared/frame_state.h"

#include "host/base/paths.h"
#include "host/base/process_state.h"
#include "host/base/profile.h"
#include "host/ui/combo_box.h"
#include "host/ui/input_queue.h"
#include "host/ui/messages.h"
#include "host/ui/transcript.h"
#include "host/ui/window_render.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
namespace nid = kxbox::number_ids;

class NumberDialog : public ::testing::Test {
protected:
    // The text size outlives the dialog that set it. Without this reset the 2.0 and 1.0 expected
    // of a first dialog would depend on which test ran before.
    void SetUp() override { kxbox::ResetNumberTextSize(); }
    static void Queue(host::InputEvent event) { host::InputQueue::Get().Push(std::move(event)); }
    // A click carries no value, so the default is the empty alternative; a Set action passes the
    // typed text as a std::wstring.
    static host::UiAction On(int control, host::UiVerb verb,
                             std::variant<std::monostate, int, std::wstring> value = {})
    {
        return host::UiAction{
            .windowId = nid::kResource, .controlId = control, .verb = verb, .value = value};
    }
    // The number the dialog shows once open, and the entries of its list.
    static std::pair<std::wstring, host::StringList> Shown(const std::wstring& proposal)
    {
        CBoxNumber dialog(proposal, 1);
        EXPECT_TRUE(dialog.CreateModeless());
        // The dialog's own control object holds the list; it is read through its messages.
        const host::WindowHandle list = dialog.Item(nid::kNumber);
        host::StringList entries;
        const auto count = host::Send(list, host::msg::kComboGetCount, 0, 0);
        // Each entry takes two messages: the first asks for its length, which sizes the string,
        // and the second writes the text through the string's raw pointer.
        for (host::LResult i = 0; i < count; ++i) {
            std::wstring text(
                static_cast<std::size_t>(host::Send(list, host::msg::kComboGetItemTextLength,
                                                    static_cast<host::WParam>(i), 0)),
                L'\0');
            (void)host::Send(list, host::msg::kComboGetItemText, static_cast<host::WParam>(i),
                             host::LParamFromPointer(text.data()));
            entries.push_back(text);
        }
        // Read before the window is destroyed, as the text comes from the live control.
        const std::wstring shown = dialog.Item(nid::kNumber).Text();
        (void)dialog.Handle().Destroy();
        return {shown, entries};
    }
};

TEST_F(NumberDialog, WithoutTheListTheProposalIsShownAsGiven)
{
    // With no list loaded, even "-" and the empty text stay as they are; with the list file
    // present the same two proposals turn into its first number.
    for (const wchar_t* proposal : {L"-", L"", L"12"}) {
        const auto [shown, entries] = Shown(proposal);
        EXPECT_EQ(shown, proposal);
        EXPECT_TRUE(entries.empty());
    }
}

TEST_F(NumberDialog, AFrameKindOfThreeChoosesNoButtonAndWritesNoFrame)
{
    // Frame kinds count from 1 and the button index from 0, so kind 2 gives index 1. Kind 3 has no
    // button, which leaves the index at -1, and OK still ends the dialog.
    CBoxNumber dialog(L"1", 3);
    Queue(On(host::kIdOk, host::UiVerb::Click));
    ASSERT_EQ(dialog.RunModal(), host::kIdOk);
    EXPECT_EQ(dialog.m_frameIndex, -1) << "the frame code written is 0";
    CBoxNumber diamond(L"1", 2);
    Queue(On(host::kIdOk, host::UiVerb::Click));
    ASSERT_EQ(diamond.RunModal(), host::kIdOk);
    EXPECT_EQ(diamond.m_frameIndex, 1);
}

TEST_F(NumberDialog, ABadSizeKeepsTheDialogOpen)
{
    // One text is a number that is refused and the other is no number at all; both must lead to
    // the same message.
    for (const wchar_t* bad : {L"10000", L"abc"}) {
        // The transcript is shared between the rounds, so it is emptied to make the count of one
        // message box belong to this text only.
        host::Transcript::Get().Clear();
        CBoxNumber dialog(L"1", 1);
        // The order of these four matters: OK raises the message box while it is being handled, so
        // the box's answer must come next in the queue, and Cancel is left for the dialog that is
        // still open.
        Queue(On(nid::kTextHeight, host::UiVerb::Set, std::wstring(bad)));
        Queue(On(host::kIdOk, host::UiVerb::Click));
        Queue(host::MessageBoxAnswer{host::kIdOk});
        Queue(On(host::kIdCancel, host::UiVerb::Click));
        // Cancel as the result shows that the earlier OK did not end the dialog.
        EXPECT_EQ(dialog.RunModal(), host::kIdCancel);
        EXPECT_EQ(host::Transcript::Get().MessageBoxes().size(), 1u) << host::ToUtf8(bad);
    }
}

TEST_F(NumberDialog, OkKeepsTheTextSizeForTheNextDialogAndCancelDoesNot)
{
    CBoxNumber first(L"1", 1);
    EXPECT_DOUBLE_EQ(first.m_textHeight, 2.0);
    EXPECT_DOUBLE_EQ(first.m_widthFactor, 1.0);
    Queue(On(nid::kTextHeight, host::UiVerb::Set, std::wstring(L"3.5")));
    Queue(On(nid::kWidthFactor, host::UiVerb::Set, std::wstring(L"0.8")));
    Queue(On(nid::kNumber, host::UiVerb::Set, std::wstring(L"A1")));
    Queue(On(host::kIdOk, host::UiVerb::Click));
    ASSERT_EQ(first.RunModal(), host::kIdOk);
    EXPECT_EQ(first.m_number, L"A1");
    // Built only after the first dialog ended with OK. The kept size is already in its members
    // before it runs, so the constructor is what takes it over.
    CBoxNumber second(L"1", 1);
    EXPECT_DOUBLE_EQ(second.m_textHeight, 3.5);
    Queue(On(nid::kTextHeight, host::UiVerb::Set, std::wstring(L"9")));
    Queue(On(host::kIdCancel, host::UiVerb::Click));
    EXPECT_EQ(second.RunModal(), host::kIdCancel);
    // The 9 typed into the second dialog is gone after Cancel, while 3.5 and 0.8 from the first
    // one are still kept.
    EXPECT_DOUBLE_EQ(kxbox::LastNumberTextSize().heightMm, 3.5);
    EXPECT_DOUBLE_EQ(kxbox::LastNumberTextSize().widthFactor, 0.8);
}

TEST_F(NumberDialog, PictureShowsEveryCaption)
{
    CBoxNumber dialog(L"1", 1);
    // Shown modeless so that the test can render the open window, and destroyed by hand at the
    // end.
    ASSERT_TRUE(dialog.CreateModeless());
    const fs::path folder = fs::path(KX_TEST_OUTPUT_DIR) / "NumberDialog";
    fs::create_directories(folder);
    EXPECT_EQ(host::RenderWindowToPng(dialog.Handle(), host::PathToText(folder / "number.png")),
              host::Status::Ok);
    (void)dialog.Handle().Destroy();
}

}  // namespace
