// The adjustment, details and equal-connection dialogs: the adjustment rounded to the precision
// setting and read back, the details scale refused outside 0.1 to 10000 with the framework's
// message, the equal-connection choice remembered for the next opening and the spacing each
// choice stands for, and a picture of each dialog.
#include "tarvo/app/process_state.h"
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/duct/parts/duct_adjust_dialog.h"
#include "tarvo/duct/parts/duct_details_dialog.h"
#include "tarvo/duct/parts/duct_equal_connect_dialog.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/ui/combo_box.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"
#include "host/ui/window_render.h"

#include <string>
#include <variant>

namespace tarvo::testing {
namespace {

namespace adjust_ids = duct::duct_adjust;
namespace details_ids = duct::duct_details;
namespace equal_ids = duct::equal_connect;

using SmallDialogValue = std::variant<std::monostate, int, std::wstring>;

// Two ways of driving a dialog are used: created modeless and read through its controls, or run
// with DoModal while actions queued beforehand play the user. The closing click is part of that
// queue and must be in it before DoModal is called, because the call returns only once the dialog
// has ended.
class DuctSmallDialogsTest : public TarvoTest {
protected:
    // A click leaves value at its default, the empty monostate; setting a text passes a
    // std::wstring. The caption says which dialog the action is meant for.
    static void Queue(const wchar_t* caption, int id, host::UiVerb verb,
                      SmallDialogValue value = {})
    {
        host::InputQueue::Get().Push(host::UiAction{
            .windowCaption = caption, .controlId = id, .verb = verb, .value = std::move(value)});
    }
    // The dialog must still be open, as the picture is drawn from its window handle.
    static void Picture(const host::Dialog& dialog, const char* name)
    {
        const fs::path out = fs::path(KX_TEST_OUTPUT_DIR) / "duct_dialogs";
        fs::create_directories(out);
        EXPECT_EQ(host::RenderWindowToPng(dialog.Handle(), host::PathToText(out / name)),
                  host::Status::Ok);
        // file_size throws when there is no such file, so a missing picture fails the test just as
        // an empty one does.
        EXPECT_GT(fs::file_size(out / name), 0u);
    }
    static int Selection(host::WindowHandle list)
    {
        return static_cast<int>(host::Send(list, host::msg::kComboGetCurSel));
    }
};

constexpr wchar_t kSmallAdjustCaption[] = L"上下引出配置位置調整";
constexpr wchar_t kSmallDetailsCaption[] = L"詳細設定";
constexpr wchar_t kSmallEqualCaption[] = L"ダクト機器均等割り";

// Each case opens the dialog twice: modeless to read the edit, then modal with nothing but OK to
// read m_value. The second run shows that rounding reaches the result even when nobody types:
// 12.346 goes in and 12.35 comes back.
TEST_F(DuctSmallDialogsTest, TheAdjustmentIsShownAndHandedBackRoundedToThePrecisionSetting)
{
    struct Case {
        const char* what;
        int precision;
        double value;
        const wchar_t* shown;
        // The m_value expected after OK with the edit left alone.
        double unchangedOk;
    };
    // With no decimals -7.6 becomes -8. At precision 8 the text stays 150.25, with no zeros filled
    // up behind it.
    const Case cases[] = {
        {"two decimals round up", 2, 12.346, L"12.35", 12.35},
        {"no decimals", 0, -7.6, L"-8", -8.0},
        {"the default precision keeps short values", 8, 150.25, L"150.25", 150.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before either dialog is made, so that both the shown text and the value handed back
        // use it.
        duct::DuctOptions().realDecimals = c.precision;
        {
            CDuctAdjustDlg shown;
            shown.m_value = c.value;
            ASSERT_TRUE(shown.CreateModeless());
            EXPECT_EQ(shown.Item(adjust_ids::kValueEdit).Text(), c.shown);
            // Ended before the modal dialog with the same caption opens and takes the queued OK.
            shown.End(host::kIdCancel);
        }
        Queue(kSmallAdjustCaption, host::kIdOk, host::UiVerb::Click);
        CDuctAdjustDlg dialog;
        EXPECT_EQ(dialog.DoModal(c.value), host::kIdOk);
        EXPECT_DOUBLE_EQ(dialog.m_value, c.unchangedOk);
    }
}

// Each text is entered twice: into an open dialog, to see the edit reformatted before any OK, and
// through the queue, to see the number that OK hands back.
TEST_F(DuctSmallDialogsTest, ATypedAdjustmentIsReformattedWhenTheEditIsLeft)
{
    duct::DuctOptions().realDecimals = 2;
    struct Case {
        const wchar_t* typed;
        const wchar_t* shown;
        double value;
    };
    // The leading number counts and the rest is dropped, so 12mm gives 12; 3.14159 is cut to the
    // two decimals in the text and in the value alike.
    const Case cases[] = {
        {L"3.14159", L"3.14", 3.14},
        {L"-250", L"-250", -250.0},
        {L"abc", L"0", 0.0},  // no number reads as 0
        {L"12mm", L"12", 12.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.typed));
        CDuctAdjustDlg shown;
        ASSERT_TRUE(shown.CreateModeless());
        // Applied to the dialog object itself, so the action needs no caption and does not pass
        // through the queue.
        ASSERT_TRUE(shown.ApplyAction({.controlId = adjust_ids::kValueEdit,
                                       .verb = host::UiVerb::Set,
                                       .value = std::wstring(c.typed)}));
        EXPECT_EQ(shown.Item(adjust_ids::kValueEdit).Text(), c.shown);
        shown.End(host::kIdCancel);

        Queue(kSmallAdjustCaption, adjust_ids::kValueEdit, host::UiVerb::Set,
              std::wstring(c.typed));
        Queue(kSmallAdjustCaption, host::kIdOk, host::UiVerb::Click);
        CDuctAdjustDlg dialog;
        // 99 differs from the value of each case, so a match can only come from the typed text.
        EXPECT_EQ(dialog.DoModal(99.0), host::kIdOk);
        EXPECT_DOUBLE_EQ(dialog.m_value, c.value);
    }
    Queue(kSmallAdjustCaption, adjust_ids::kValueEdit, host::UiVerb::Set, std::wstring(L"5"));
    Queue(kSmallAdjustCaption, host::kIdCancel, host::UiVerb::Click);
    // 1.25 already fits two decimals. Rounding cannot change it, and only the typed 5 could have
    // made a difference.
    CDuctAdjustDlg cancelled;
    EXPECT_EQ(cancelled.DoModal(1.25), host::kIdCancel);
    EXPECT_DOUBLE_EQ(cancelled.m_value, 1.25) << "the shown value, untouched by the typing";
}

TEST_F(DuctSmallDialogsTest, TheDetailsScaleIsAcceptedOnlyFromOneTenthToTenThousand)
{
    struct Case {
        const wchar_t* typed;
        bool accepted;
    };
    // Both limits belong to the accepted range. A text that is no number is refused as well, but
    // with a message of its own.
    const Case cases[] = {
        {L"0.05", false}, {L"20000", false}, {L"x1", false}, {L"0.1", true}, {L"10000", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.typed));
        // The boxes are counted per case, so those of the previous case must go first.
        host::Transcript::Get().Clear();
        Queue(kSmallDetailsCaption, details_ids::kScaleEdit, host::UiVerb::Set,
              std::wstring(c.typed));
        Queue(kSmallDetailsCaption, host::kIdOk, host::UiVerb::Click);
        // Reached only when the refusal kept the dialog open.
        Queue(kSmallDetailsCaption, host::kIdCancel, host::UiVerb::Click);
        CDuctDetailsDlg dialog;
        const int result = dialog.DoModal(2.0);
        const auto& boxes = host::Transcript::Get().MessageBoxes();
        if (c.accepted) {
            EXPECT_EQ(result, host::kIdOk);
            EXPECT_DOUBLE_EQ(dialog.m_scale, host::WtoF(c.typed));
            EXPECT_TRUE(boxes.empty());
            // OK closed the dialog, so the Cancel queued for a refusal is still waiting. Left
            // there, it would come ahead of the next case's typed text and close that dialog too
            // early.
            host::InputQueue::Get().Clear();
            continue;
        }
        EXPECT_EQ(result, host::kIdCancel);
        EXPECT_DOUBLE_EQ(dialog.m_scale, 2.0);
        ASSERT_EQ(boxes.size(), 1u);
        // Wrapped in std::wstring because comparing c.typed with the literal directly would
        // compare pointers, not texts.
        EXPECT_EQ(boxes[0].text, std::wstring(c.typed) == L"x1"
                                     ? L"Enter a number."
                                     : L"Enter a number between 0.1 and 10000.");
        EXPECT_NE(host::Transcript::Get().Text().find(boxes[0].text), std::wstring::npos)
            << "the refusal is in the transcript";
    }
}

TEST_F(DuctSmallDialogsTest, AskDetailScaleOffersZeroAsOneAndKeepsTheScaleOnCancel)
{
    // AskDetailScale changes its argument only on OK. A plain OK here turns 0 into the offered 1.
    double scale = 0.0;
    Queue(kSmallDetailsCaption, host::kIdOk, host::UiVerb::Click);
    EXPECT_TRUE(duct::AskDetailScale(scale));
    EXPECT_DOUBLE_EQ(scale, 1.0);
    scale = 4.0;
    Queue(kSmallDetailsCaption, details_ids::kScaleEdit, host::UiVerb::Set, std::wstring(L"8"));
    Queue(kSmallDetailsCaption, host::kIdCancel, host::UiVerb::Click);
    EXPECT_FALSE(duct::AskDetailScale(scale));
    EXPECT_DOUBLE_EQ(scale, 4.0);
}

TEST_F(DuctSmallDialogsTest, TheFirstEqualConnectionChoiceDependsOnTheVariant)
{
    for (const bool ormund : {false, true}) {
        SCOPED_TRACE(ormund ? "オルムンド" : "standard");
        // Without a remembered choice the dialog falls back on the variant's own default, so the
        // reset has to come before the dialog is made.
        duct::ResetEqualConnectChoice();
        duct::DuctPaletteGlobals().ormundVariant = ormund;
        CDuctEqualConnectDlg dialog;
        ASSERT_TRUE(dialog.CreateModeless());
        const host::WindowHandle list = dialog.Item(equal_ids::kWidthList);
        EXPECT_EQ(host::Send(list, host::msg::kComboGetCount), 2);
        EXPECT_EQ(Selection(list), ormund ? 1 : 0);
        EXPECT_EQ(list.Text(), ormund ? L"1:2:1" : L"均等");
        EXPECT_TRUE(list.IsEnabled());
        EXPECT_FALSE(dialog.Item(equal_ids::kWidthEdit).IsVisible());
        EXPECT_FALSE(dialog.Item(equal_ids::kWidthEdit).IsEnabled());
        // Opening alone is enough to remember the default: nothing has been typed or chosen at
        // this point.
        EXPECT_EQ(duct::RememberedEqualConnectText(), list.Text());
        dialog.End(host::kIdCancel);
    }
}

TEST_F(DuctSmallDialogsTest, ALeftEqualConnectionTextIsRememberedForTheNextOpening)
{
    struct Case {
        const wchar_t* typed;
        const wchar_t* shownAfterLeaving;  // the list's text then and at the next opening
        int selected;                      // -1: typed, no entry chosen
        double spacing;                    // of the text OK hands back
    };
    // A negative number is shown as 1:2:1 and 0 as 均等, while 600 matches no entry and stays as
    // typed.
    const Case cases[] = {
        {L"-5", L"1:2:1", 1, -1.0},     {L"600", L"600", -1, 600.0}, {L"0", L"均等", 0, 0.0},
        {L"1:2:1", L"1:2:1", -1, -1.0}, {L"均等", L"均等", 0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.typed));
        duct::ResetEqualConnectChoice();
        Queue(kSmallEqualCaption, equal_ids::kWidthList, host::UiVerb::Set, std::wstring(c.typed));
        Queue(kSmallEqualCaption, host::kIdOk, host::UiVerb::Click);
        CDuctEqualConnectDlg dialog;
        ASSERT_EQ(dialog.DoModal(), host::kIdOk);
        EXPECT_EQ(dialog.m_strList, c.shownAfterLeaving);
        EXPECT_DOUBLE_EQ(duct::EqualConnectSpacing(dialog.m_strList, false), c.spacing);
        // What is remembered is the raw text, not the one handed back: after -5 the memory holds
        // -5 and m_strList holds 1:2:1. The next opening converts it again.
        EXPECT_EQ(duct::RememberedEqualConnectText(), c.typed);

        CDuctEqualConnectDlg next;
        ASSERT_TRUE(next.CreateModeless());
        const host::WindowHandle list = next.Item(equal_ids::kWidthList);
        EXPECT_EQ(list.Text(), c.shownAfterLeaving);
        // For the cases marked -1 just the text is checked, not the index.
        if (c.selected >= 0) {
            EXPECT_EQ(Selection(list), c.selected);
        }
        next.End(host::kIdCancel);
    }
    // A reload of the plug-in forgets the choice.
    ResetProcessState();
    EXPECT_TRUE(duct::RememberedEqualConnectText().empty());
}

TEST_F(DuctSmallDialogsTest, EachEqualConnectionTextStandsForItsSpacing)
{
    struct Case {
        const wchar_t* text;
        bool ormund;
        double spacing;
    };
    // The variant matters for the empty text: 0 without it, -1 with it. Negative numbers all
    // become the mark -1, so -5 and -0.5 give the same result; a positive number is the spacing
    // itself, and abc reads as 0.
    const Case cases[] = {
        {L"", false, 0.0},     {L"", true, -1.0},       {L"均等", false, 0.0},
        {L"均等", true, 0.0},  {L"1:2:1", false, -1.0}, {L"-5", false, -1.0},
        {L"-0.5", true, -1.0}, {L"600", false, 600.0},  {L"450.5", true, 450.5},
        {L"0", false, 0.0},    {L"abc", false, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.text) + (c.ormund ? " (オルムンド)" : ""));
        EXPECT_DOUBLE_EQ(duct::EqualConnectSpacing(c.text, c.ormund), c.spacing);
    }
}

TEST_F(DuctSmallDialogsTest, EachSmallDialogIsPictured)
{
    duct::DuctOptions().realDecimals = 2;
    CDuctAdjustDlg adjust;
    // The members are filled before CreateModeless, which puts them into the controls.
    adjust.m_value = 12.5;
    ASSERT_TRUE(adjust.CreateModeless());
    Picture(adjust, "duct_adjust.png");
    adjust.End(host::kIdCancel);

    CDuctDetailsDlg details;
    details.m_scale = 1.5;
    ASSERT_TRUE(details.CreateModeless());
    EXPECT_EQ(details.Item(details_ids::kScaleEdit).Text(), L"1.5");
    Picture(details, "duct_details.png");
    details.End(host::kIdCancel);

    CDuctEqualConnectDlg equal;
    ASSERT_TRUE(equal.CreateModeless());
    Picture(equal, "duct_equal_connect.png");
    equal.End(host::kIdCancel);
}

}  // namespace
}  // namespace tarvo::testing
