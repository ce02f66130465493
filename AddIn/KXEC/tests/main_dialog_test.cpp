// The main dialog: one dialog however often KX_EC_ECAL runs, what its boxes take when typed
// into, the swatch's colours, the colour dialog and what the working commands read from it.
#include "AddIn/KXEC/commands/capacity_state.h"
#include "AddIn/KXEC/ui/field_filters.h"
#include "AddIn/KXEC/ui/main_dialog.h"
#include "AddIn/KXEC/ui/main_dialog_command.h"

#include "host/base/paths.h"
#include "host/editor/sysvars.h"
#include "host/ui/message.h"
#include "host/ui/combo_box.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"
#include "host/ui/window_render.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kxec {
namespace {

// Drives the main dialog as a user or script would and compares its controls with CapacityState,
// the state it shares with the commands. MainDialog_Command opens the dialog, CurrentMainDialog
// hands it out, and ApplyAction enters texts, picks entries and clicks buttons. Answers for the
// colour dialog are queued before the click that opens it. TearDown closes the dialog and pumps
// the messages, so a test does not start with the window of the one before.
class MainDialog : public ::testing::Test {
protected:
    void TearDown() override
    {
        CloseMainDialog();
        host::PumpUntilIdle();
    }
    // Enters the text into the combo box as a user or a script does.
    static std::wstring Entered(cKXEC_MainDlg& dialog, int box, const wchar_t* text)
    {
        EXPECT_TRUE(dialog.ApplyAction(
            host::UiAction{.controlId = box, .verb = host::UiVerb::Set, .value = text}));
        return dialog.Item(box).Text();
    }
};

// Checks the filters without a dialog. The typed character is judged against the text already in
// the capacity box: a point is taken after "1" and refused after "1.5". The number box has no such
// context and refuses the point outright.
TEST(MainDialogFilters, CapacityTakesOnePointNumberNone)
{
    struct Case {
        wchar_t typed;
        const wchar_t* text;
        bool capacity;
        bool number;
    };
    const Case cases[] = {
        {L'5', L"", true, true},     {L'.', L"1", true, false}, {L'.', L"1.5", false, false},
        {L'\b', L"1.", true, true},  {L'-', L"", false, false}, {L'a', L"", false, false},
        {0x16, L"", false, false},  // Ctrl+V
    };
    for (const Case& c : cases) {
        // The character code is printed on failure, since control characters such as 0x16 would
        // not show.
        EXPECT_EQ(CapacityBoxTakes(c.typed, c.text), c.capacity) << int(c.typed);
        EXPECT_EQ(NumberBoxTakes(c.typed), c.number) << int(c.typed);
    }
    // The characters 1, point and 5 are kept, the second point is refused, 2 is kept and the
    // letter dropped, which leaves 1.52.
    EXPECT_EQ(KeptOfCapacity(L"1.5.2a"), L"1.52");
    // The dash goes as well as the point, so a number such as "1-1" cannot pass this filter
    // unchanged.
    EXPECT_EQ(KeptOfNumber(L"1-3.5"), L"135");
}

TEST_F(MainDialog, OpenedTwiceGivesOneDialogWithColourOne)
{
    MainDialog_Command();
    cKXEC_MainDlg* first = CurrentMainDialog();
    ASSERT_NE(first, nullptr);
    MainDialog_Command();
    // The second run must hand back the same object and not a new one.
    EXPECT_EQ(CurrentMainDialog(), first);
    EXPECT_TRUE(CapacityState().dialogOpen);
    // Colour 1 is what the dialog sets when it opens, whatever colour was in use before.
    EXPECT_EQ(first->Colour(), 1);
    EXPECT_EQ(first->Item(main_ids::kSet).Text(), L"情報設定");
}

TEST_F(MainDialog, TheBoxesRefuseWhatTheyDoNotTakeAndTheCommandsSeeTheirTexts)
{
    MainDialog_Command();
    cKXEC_MainDlg* dialog = CurrentMainDialog();
    ASSERT_NE(dialog, nullptr);
    // The second point and the letter are cut after the text has been entered, and the state
    // receives the shortened text.
    EXPECT_EQ(Entered(*dialog, main_ids::kCapacity, L"1.5.x"), L"1.5");
    EXPECT_EQ(CapacityState().capacity, L"1.5");
    EXPECT_EQ(Entered(*dialog, main_ids::kNumber, L"1-2.3"), L"123");
    EXPECT_EQ(Entered(*dialog, main_ids::kCapacity, L"60"), L"60");
    EXPECT_EQ(CapacityState().capacity, L"60");
    // An entry of the pick list is taken whole.
    (void)host::Send(dialog->Item(main_ids::kNumber), host::msg::kComboAddString, 0,
                     host::LParamFromPointer(L"1-1"));
    // The added entry has index 0 as the list was empty. A selection bypasses the filter, which
    // would have made "11" of it.
    ASSERT_TRUE(dialog->ApplyAction(
        host::UiAction{.controlId = main_ids::kNumber, .verb = host::UiVerb::Select, .value = 0}));
    EXPECT_EQ(CapacityState().number, L"1-1");
}

// Follows the set button to the system variable. The number box is never filled here, so the text
// starts with a bar: empty number, 60, the file, and a closing bar.
TEST_F(MainDialog, SettingLeavesNumberCapacityAndFigureInUsers1)
{
    MainDialog_Command();
    cKXEC_MainDlg* dialog = CurrentMainDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->ApplyAction(
        host::UiAction{.controlId = main_ids::kCapacity, .verb = host::UiVerb::Set, .value = L"60"}));
    // Calls directly what the popup's chooser calls, so no list has to be opened.
    dialog->ChooseFigure(L"回路100.dxf");
    EXPECT_EQ(dialog->Figure(), L"回路100.dxf");
    ASSERT_TRUE(dialog->ApplyAction(
        host::UiAction{.controlId = main_ids::kSet, .verb = host::UiVerb::Click}));
    // Can be read straight after the click, because the handler writes the variable itself before
    // sending the command.
    EXPECT_EQ(host::GetVarString(L"USERS1"), L"|60|回路100.dxf|");
}

TEST_F(MainDialog, TheFigureButtonOpensANewListEachTime)
{
    MainDialog_Command();
    cKXEC_MainDlg* dialog = CurrentMainDialog();
    ASSERT_NE(dialog, nullptr);
    const host::UiAction click{.controlId = main_ids::kFigure, .verb = host::UiVerb::Click};
    ASSERT_TRUE(dialog->ApplyAction(click));
    cKxEc_ImgListDlg* first = dialog->FigureList();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->List().Count(), 0);  // no figure table without the main plug-in's folder
    ASSERT_TRUE(dialog->ApplyAction(click));
    // Compared with null only: the second click has destroyed the first popup, so the pointer
    // taken above must not be used any more.
    EXPECT_NE(dialog->FigureList(), nullptr);
}

TEST_F(MainDialog, TheSwatchShowsTheColourAndACancelledColourDialogKeepsIt)
{
    MainDialog_Command();
    cKXEC_MainDlg* dialog = CurrentMainDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->SetColour(7);
    EXPECT_EQ(CapacityState().markingColour, 7);
    // The colour dialog answered (a script's @color), cancelled, or not answered at all.
    const host::UiAction click{.controlId = main_ids::kColour, .verb = host::UiVerb::Click};
    // Queued before the click, because the click does not return until the colour dialog has been
    // answered.
    host::InputQueue::Get().Push(host::ColorAnswer{5});
    ASSERT_TRUE(dialog->ApplyAction(click));
    EXPECT_EQ(dialog->Colour(), 5);
    dialog->SetColour(7);
    // An answer without a colour is a cancel. The first click below uses it up and the second
    // finds the queue empty; both leave colour 7.
    host::InputQueue::Get().Push(host::ColorAnswer{});
    ASSERT_TRUE(dialog->ApplyAction(click));
    ASSERT_TRUE(dialog->ApplyAction(click));
    EXPECT_EQ(dialog->Colour(), 7);
    EXPECT_EQ(dialog->SwatchColour(), (host::Rgb{255, 255, 255}));
    dialog->SetColour(250);
    // Index 250 is one of the greys, so the swatch has three equal parts.
    EXPECT_EQ(dialog->SwatchColour(), (host::Rgb{84, 84, 84}));
    const auto out = std::filesystem::path(::testing::TempDir()) / "kxec_main_dialog.png";
    EXPECT_EQ(host::RenderWindowToPng(dialog->Handle(), host::PathArg(out).Text()), host::Status::Ok);
    // Closing goes through the dismiss path, and the messages are pumped before the dialog is
    // expected to be gone.
    ASSERT_TRUE(dialog->ApplyAction(
        host::UiAction{.controlId = host::kIdCancel, .verb = host::UiVerb::Close}));
    host::PumpUntilIdle();
    EXPECT_EQ(CurrentMainDialog(), nullptr);
    EXPECT_FALSE(CapacityState().dialogOpen);
    EXPECT_EQ(CapacityState().markingColour, 250);  // the check still uses the last colour
}

}  // namespace
}  // namespace kxec
