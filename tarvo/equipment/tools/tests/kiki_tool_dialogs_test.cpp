// The small dialogs of the equipment tools: the batch move's pitch and count dialogs and the
// equipment option dialog, opened as the user sees them.
#include "tarvo/equipment/tools/kiki_move_dialogs.h"
#include "tarvo/equipment/tools/kiki_option_dialog.h"

#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/duct/core/dialog_controls.h"

#include "host/ui/controls_ranges.h"
#include "host/ui/template_fit.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

using namespace tarvo::equipment::tools;
namespace ctl = tarvo::duct::controls;

class KikiToolDialogsTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        UseSettingsText("");
    }
    // The value depends on the verb: none for a click, an int index for Select, a text for Set.
    static host::UiAction Action(int dialog, int control, host::UiVerb verb,
                                 std::variant<std::monostate, int, std::wstring> value = {})
    {
        host::UiAction action;
        action.windowId = dialog;
        action.controlId = control;
        action.verb = verb;
        action.value = std::move(value);
        return action;
    }
    // Reads the entries back in list order, so a comparison with the result also checks the order.
    static std::vector<std::wstring> Items(host::WindowHandle list)
    {
        std::vector<std::wstring> items;
        for (int i = 0; i < ctl::Count(list); ++i)
            items.push_back(ctl::ItemText(list, i));
        return items;
    }
};

TEST_F(KikiToolDialogsTest, BothPitchListsHoldEveryFieldOfThePitchTableFirstSelected)
{
    // Written before the dialog is created, because the lists are filled while it opens. The rows
    // are flattened: 600 and 900 from the first and 1200 from the second become three entries in
    // one list.
    WriteBytes(SystemDir() / "間口奥行.csv", "600|900\r\n1200\r\n");
    CKikiMove1 dialog(&host::MainFrame());
    ASSERT_TRUE(dialog.CreateModeless(&host::MainFrame()));
    for (const int list : {kiki_move::kWidthPitch, kiki_move::kDepthPitch}) {
        EXPECT_EQ(Items(dialog.Item(list)), (std::vector<std::wstring>{L"600", L"900", L"1200"}));
        EXPECT_EQ(ctl::Selection(dialog.Item(list)), 0);
    }
    dialog.End(host::kIdCancel);

    // A chosen pitch and a typed one; a text that is no number gives 0.
    using host::UiVerb;
    // The actions are queued before RunModal, which takes them while it runs; without the final OK
    // click the dialog would not end with kIdOk. Index 2 is zero-based and so picks 1200, and 750
    // shows that a pitch outside the table is accepted.
    for (const host::UiAction& a :
         {Action(kiki_move::kPitchDialogId, kiki_move::kWidthPitch, UiVerb::Select, 2),
          Action(kiki_move::kPitchDialogId, kiki_move::kDepthPitch, UiVerb::Set, L"750"),
          Action(kiki_move::kPitchDialogId, host::kIdOk, UiVerb::Click)})
        host::InputQueue::Get().Push(a);
    CKikiMove1 chosen(&host::MainFrame());
    ASSERT_EQ(chosen.RunModal(), host::kIdOk);
    EXPECT_EQ(chosen.m_widthPitch, 1200);
    EXPECT_EQ(chosen.m_depthPitch, 750);

    for (const host::UiAction& a :
         {Action(kiki_move::kPitchDialogId, kiki_move::kWidthPitch, UiVerb::Set, L"abc"),
          Action(kiki_move::kPitchDialogId, host::kIdOk, UiVerb::Click)})
        host::InputQueue::Get().Push(a);
    CKikiMove1 typed(&host::MainFrame());
    ASSERT_EQ(typed.RunModal(), host::kIdOk);
    // The typed abc becomes 0 without keeping the dialog open, so a caller can receive a pitch of
    // 0. The untouched depth list gives its first entry, 600, and not the 750 of the dialog
    // before.
    EXPECT_EQ(typed.m_widthPitch, 0);
    EXPECT_EQ(typed.m_depthPitch, 600);
}

// No table is written here. A missing file must not stop the dialog from opening, and although two
// lists would be filled from it, the user gets a single error box.
TEST_F(KikiToolDialogsTest, WithoutThePitchTableTheListsStayEmptyAfterAMessage)
{
    CKikiMove1 dialog(&host::MainFrame());
    ASSERT_TRUE(dialog.CreateModeless(&host::MainFrame()));
    EXPECT_TRUE(Items(dialog.Item(kiki_move::kWidthPitch)).empty());
    dialog.End(host::kIdCancel);
    const auto& boxes = host::Transcript::Get().MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes.front().text, L"間口奥行.csvがありません。");
    EXPECT_EQ(boxes.front().icon, host::MessageBoxIcon::Error);
}

TEST_F(KikiToolDialogsTest, TheCountsStartAtOneAndTheirSpinsStopAtOneAndAHundred)
{
    CKikiMove2 dialog(&host::MainFrame());
    ASSERT_TRUE(dialog.CreateModeless(&host::MainFrame()));
    EXPECT_EQ(dialog.Item(kiki_move::kWidthCount).Text(), L"1");
    EXPECT_EQ(dialog.Item(kiki_move::kDepthCount).Text(), L"1");
    for (const int spin : {kiki_move::kWidthSpin, kiki_move::kDepthSpin}) {
        // The spin answers through the two pointers, the low end in the first and the high end in
        // the second. Starting both at 0 makes the checks fail if the message goes unanswered.
        int low = 0, high = 0;
        (void)host::Send(dialog.Item(spin), host::msg::kSpinGetRange32,
                         reinterpret_cast<host::WParam>(&low), reinterpret_cast<host::LParam>(&high));
        EXPECT_EQ(low, 1);
        EXPECT_EQ(high, 100);
    }
    dialog.End(host::kIdCancel);

    using host::UiVerb;
    // The counts are typed into the edit fields, not stepped with the spins, and reach the members
    // as numbers once OK is clicked.
    for (const host::UiAction& a :
         {Action(kiki_move::kCountDialogId, kiki_move::kWidthCount, UiVerb::Set, L"3"),
          Action(kiki_move::kCountDialogId, kiki_move::kDepthCount, UiVerb::Set, L"2"),
          Action(kiki_move::kCountDialogId, host::kIdOk, UiVerb::Click)})
        host::InputQueue::Get().Push(a);
    CKikiMove2 counts(&host::MainFrame());
    ASSERT_EQ(counts.RunModal(), host::kIdOk);
    EXPECT_EQ(counts.m_widthCount, 3);
    EXPECT_EQ(counts.m_depthCount, 2);
}

// The contact button belongs to mode 1 and the two replace buttons to modes 0 and 5; mode 2 shows
// neither. The angle pick is there in each of these modes, and the cancel button in none.
TEST_F(KikiToolDialogsTest, TheEquipmentModeDecidesWhichButtonsTheOptionDialogShows)
{
    struct Case {
        int mode;
        bool contact;
        bool replace;
    };
    for (const Case c : {Case{0, false, true}, Case{1, true, false}, Case{2, false, false},
                         Case{5, false, true}}) {
        SCOPED_TRACE(c.mode);
        CKikiOption dialog(nullptr, c.mode, &host::MainFrame());
        // Opened modeless so that the controls exist and can be asked for their visibility; End
        // comes after the checks for the same reason.
        ASSERT_TRUE(dialog.CreateModeless(&host::MainFrame()));
        EXPECT_EQ(dialog.Item(kiki_option::kPartContact).IsVisible(), c.contact);
        EXPECT_EQ(dialog.Item(kiki_option::kReplaceAll).IsVisible(), c.replace);
        EXPECT_EQ(dialog.Item(kiki_option::kReplaceEach).IsVisible(), c.replace);
        EXPECT_FALSE(dialog.Item(host::kIdCancel).IsVisible());
        EXPECT_TRUE(dialog.Item(kiki_option::kPickAngle).IsVisible());
        dialog.End(host::kIdCancel);
    }
}

// Each button closes the dialog with its own result, 101 to 104, so the caller of RunModal can
// tell from the return value alone which action to run.
TEST_F(KikiToolDialogsTest, TheOptionButtonsEndTheDialogWithTheirActions)
{
    struct Case {
        int button;
        int result;
    };
    for (const Case c : {Case{kiki_option::kPickAngle, 101}, Case{kiki_option::kGrip, 102},
                         Case{kiki_option::kReplaceAll, 103}, Case{kiki_option::kReplaceEach, 104}}) {
        SCOPED_TRACE(c.button);
        host::InputQueue::Get().Push(
            Action(kiki_option::kTemplateId, c.button, host::UiVerb::Click));
        // Mode 0 is used because the replace buttons are visible in it. A new dialog is made for
        // each button, since the click ends it.
        CKikiOption dialog(nullptr, 0, &host::MainFrame());
        EXPECT_EQ(dialog.RunModal(), c.result);
    }
    host::InputQueue::Get().Push(
        Action(kiki_option::kTemplateId, kiki_option::kAngle, host::UiVerb::Set, L"30"));
    host::InputQueue::Get().Push(Action(kiki_option::kTemplateId, host::kIdOk, host::UiVerb::Click));
    CKikiOption dialog(nullptr, 1, &host::MainFrame());
    ASSERT_EQ(dialog.RunModal(), host::kIdOk);
    // The angle is handed back as the text that was typed, not as a number, and the floor, which
    // nothing here sets, stays at -1.
    EXPECT_EQ(dialog.m_angle, L"30");
    EXPECT_EQ(dialog.m_floor, -1);
}

}  // namespace
}  // namespace tarvo::testing

namespace tarvo::testing {
namespace {

// Checks the template data itself and opens no window. Each flag changes the form, so all four
// combinations are measured; the trace 10, for example, means with erase and without swap.
TEST_F(KikiToolDialogsTest, TheConnectDialogShowsItsTextsWholeInEveryForm)
{
    for (const bool erase : {true, false})
        for (const bool swap : {true, false}) {
            SCOPED_TRACE(std::to_string(erase) + std::to_string(swap));
            const host::DialogTemplate t = KikiConnectTemplate(erase, swap);
            const auto problems = host::FindTemplateFitProblems(t, {});
            // On failure the problems found are printed in words, which names the texts that do
            // not fit.
            EXPECT_TRUE(problems.empty()) << host::ToUtf8(host::DescribeFitProblems(t, problems));
        }
}

}  // namespace
}  // namespace tarvo::testing
