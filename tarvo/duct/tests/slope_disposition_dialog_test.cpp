// Dialog 585: the results after OK, the hopper kind the elbow's shape starts with, the straight
// duct's fields following the chosen kind, and its picture.
#include "tarvo/duct/palette/slope_disposition_dialog.h"

#include "tarvo/app/tests/tarvo_fixture.h"

#include "host/base/text.h"
#include "host/ui/button.h"
#include "host/ui/icon.h"
#include "host/ui/label.h"
#include "host/ui/frame_window.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"
#include "host/ui/window_render.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <variant>

namespace tarvo::testing {
namespace {

namespace slope_ids = tarvo::routeedit::slope_disposition;
constexpr wchar_t kSlopeCaption[] = L"ダクト勾配配置";

class SlopeDispositionDialogTest : public TarvoTest {
protected:
    static void Queue(int id, host::UiVerb verb,
                      std::variant<std::monostate, int, std::wstring> value = {})
    {
        host::InputQueue::Get().Push(host::UiAction{.windowCaption = kSlopeCaption,
                                                    .controlId = id,
                                                    .verb = verb,
                                                    .value = std::move(value)});
    }
};

TEST_F(SlopeDispositionDialogTest, OkHandsBackEveryField)
{
    Queue(slope_ids::kSecondKindRadio, host::UiVerb::Click);
    Queue(slope_ids::kWidthEdit, host::UiVerb::Set, std::wstring(L"500"));
    Queue(slope_ids::kHeightEdit, host::UiVerb::Set, std::wstring(L"250"));
    Queue(slope_ids::kLengthEdit, host::UiVerb::Set, std::wstring(L"400"));
    Queue(slope_ids::kDistanceEdit, host::UiVerb::Set, std::wstring(L"100.5"));
    Queue(slope_ids::kHeightDiffEdit, host::UiVerb::Set, std::wstring(L"600"));
    Queue(slope_ids::kVerticalCheck, host::UiVerb::Check, 1);
    Queue(slope_ids::kPlanRadios[2], host::UiVerb::Click);
    Queue(slope_ids::kSectionRadios[1], host::UiVerb::Click);
    Queue(host::kIdOk, host::UiVerb::Click);
    CSlopeDispositionDlg dialog;
    ASSERT_EQ(dialog.DoModal(1, true), 1);
    EXPECT_EQ(dialog.hopperKind, 3);
    EXPECT_DOUBLE_EQ(dialog.ductWidth, 500);
    EXPECT_DOUBLE_EQ(dialog.ductHeight, 250);
    EXPECT_DOUBLE_EQ(dialog.lengthScale, 400);
    EXPECT_DOUBLE_EQ(dialog.partDistance, 100.5);
    EXPECT_DOUBLE_EQ(dialog.heightDifference, 600);
    EXPECT_EQ(dialog.vertical, 1);
    EXPECT_EQ(dialog.planAlignment, 2);
    EXPECT_EQ(dialog.sectionAlignment, 1);
}

// OK at once: the numbers 0, the first kind of the elbow's shape, the alignments centred, or
// not asked for 丸ホッパー, and the vertical flag -1 when it was not offered.
TEST_F(SlopeDispositionDialogTest, OkAtOnceGivesTheInitialChoices)
{
    struct Case {
        bool round;
        int kind, align;
    };
    const Case cases[] = {{false, 0, 0}, {true, 2, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.round);
        Queue(host::kIdOk, host::UiVerb::Click);
        CSlopeDispositionDlg dialog;
        ASSERT_EQ(dialog.DoModal(c.round ? 1 : 0, false), 1);
        EXPECT_EQ(dialog.hopperKind, c.kind);
        EXPECT_EQ(dialog.planAlignment, c.align);
        EXPECT_EQ(dialog.sectionAlignment, c.align);
        EXPECT_EQ(dialog.vertical, -1);
        for (double v : {dialog.ductWidth, dialog.ductHeight, dialog.partDistance, dialog.lengthScale,
                         dialog.heightDifference})
            EXPECT_EQ(v, 0.0);
    }
    Queue(host::kIdCancel, host::UiVerb::Click);
    CSlopeDispositionDlg cancelled;
    EXPECT_EQ(cancelled.DoModal(0, false), 0);
    EXPECT_EQ(cancelled.hopperKind, -1);
}

TEST_F(SlopeDispositionDialogTest, EntriesAreCheckedAsWholeNumbersOrNumbers)
{
    using tarvo::routeedit::NumberRefusal;
    using tarvo::routeedit::WholeNumberRefusal;
    EXPECT_EQ(WholeNumberRefusal(L"", L"高さ差分"), L"");
    EXPECT_EQ(WholeNumberRefusal(L"1200", L"高さ差分"), L"");
    EXPECT_EQ(WholeNumberRefusal(L"-500", L"高さ差分"), L"[高さ差分]には、整数値を入力してください。");
    EXPECT_EQ(WholeNumberRefusal(L"1.5", L"直ダクト W"), L"[直ダクト W]には、整数値を入力してください。");
    EXPECT_EQ(NumberRefusal(L"12.5", L"部品間距離"), L"");
    EXPECT_EQ(NumberRefusal(L"1.2.5", L"部品間距離"), L"[部品間距離]の入力データが不正です。");
    EXPECT_EQ(NumberRefusal(L"1e3", L"部品間距離"), L"[部品間距離]には、数値を入力してください。");

    // A refused entry keeps the dialog open: the next OK, after the entry is mended, ends it.
    Queue(slope_ids::kHeightDiffEdit, host::UiVerb::Set, std::wstring(L"-500"));
    Queue(host::kIdOk, host::UiVerb::Click);
    Queue(slope_ids::kHeightDiffEdit, host::UiVerb::Set, std::wstring(L"500"));
    Queue(host::kIdOk, host::UiVerb::Click);
    CSlopeDispositionDlg dialog;
    ASSERT_EQ(dialog.DoModal(0, false), 1);
    EXPECT_DOUBLE_EQ(dialog.heightDifference, 500);
}

// A refused entry is told in a message box with its title and keeps the dialog open; the
// entries before it are not taken until every entry passes.
TEST_F(SlopeDispositionDialogTest, OkRefusesAMinusAndTwoDecimalPointsInTheDialog)
{
    struct Case {
        int id;
        const wchar_t* text;
        const wchar_t* message;
    };
    const Case cases[] = {
        {slope_ids::kHeightDiffEdit, L"-", L"[高さ差分]には、整数値を入力してください。"},
        {slope_ids::kDistanceEdit, L"1.2.5", L"[部品間距離]の入力データが不正です。"},
        {slope_ids::kDistanceEdit, L"-1", L"[部品間距離]には、数値を入力してください。"},
        {slope_ids::kWidthEdit, L"40.5", L"[直ダクト W]には、整数値を入力してください。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        host::Transcript::Get().Clear();
        Queue(slope_ids::kLengthEdit, host::UiVerb::Set, std::wstring(L"250"));
        Queue(c.id, host::UiVerb::Set, std::wstring(c.text));
        Queue(host::kIdOk, host::UiVerb::Click);
        Queue(host::kIdCancel, host::UiVerb::Click);
        CSlopeDispositionDlg dialog;
        EXPECT_EQ(dialog.DoModal(0, false), 0);
        const auto& boxes = host::Transcript::Get().MessageBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, c.message);
        EXPECT_EQ(boxes[0].caption, kSlopeCaption);
        EXPECT_EQ(dialog.lengthScale, 0.0);
        EXPECT_EQ(dialog.hopperKind, -1);
    }
}

// 丸ホッパー on a round elbow asks for no alignment: both are -1 whatever radios were clicked
// before the kind was chosen; 丸角ホッパー hands back the ones chosen.
TEST_F(SlopeDispositionDialogTest, RoundHopperLeavesBothAlignmentsUnasked)
{
    struct Case {
        int kindRadio;
        int hopperKind, plan, section;
    };
    const Case cases[] = {{slope_ids::kFirstKindRadio, 2, -1, -1},
                          {slope_ids::kSecondKindRadio, 3, 1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hopperKind);
        Queue(slope_ids::kSecondKindRadio, host::UiVerb::Click);
        Queue(slope_ids::kPlanRadios[1], host::UiVerb::Click);
        Queue(slope_ids::kSectionRadios[2], host::UiVerb::Click);
        Queue(c.kindRadio, host::UiVerb::Click);
        Queue(host::kIdOk, host::UiVerb::Click);
        CSlopeDispositionDlg dialog;
        ASSERT_EQ(dialog.DoModal(1, false), 1);
        EXPECT_EQ(dialog.hopperKind, c.hopperKind);
        EXPECT_EQ(dialog.planAlignment, c.plan);
        EXPECT_EQ(dialog.sectionAlignment, c.section);
    }
}

TEST_F(SlopeDispositionDialogTest, TheDialogOpensCentredOnTheMainFrame)
{
    CSlopeDispositionDlg dialog;
    ASSERT_TRUE(dialog.CreateModeless());
    const host::RectPx frame = host::MainWindow().ScreenRect();
    const host::RectPx placed = dialog.Handle().ScreenRect();
    EXPECT_LE(std::abs((placed.left + placed.right) - (frame.left + frame.right)), 1);
    EXPECT_LE(std::abs((placed.top + placed.bottom) - (frame.top + frame.bottom)), 1);
    dialog.End(host::kIdCancel);
}

// The picture of the elbow's shape is shown, the other one hidden; each alignment radio has its
// picture; the pictures are made again at every opening and go with the dialog.
TEST_F(SlopeDispositionDialogTest, PicturesFollowTheElbowsShape)
{
    const std::size_t iconsBefore = host::LiveIconCount();
    for (const int round : {0, 1}) {
        SCOPED_TRACE(round);
        CSlopeDispositionDlg dialog;
        dialog.roundMode = round;
        ASSERT_TRUE(dialog.CreateModeless());
        const int shown = round != 0 ? slope_ids::kRoundPicture : slope_ids::kRectPicture;
        const int hidden = round != 0 ? slope_ids::kRectPicture : slope_ids::kRoundPicture;
        EXPECT_TRUE(dialog.Item(shown).IsVisible());
        EXPECT_FALSE(dialog.Item(hidden).IsVisible());
        const auto imageOf = [&dialog](int id) {
            return static_cast<host::IconHandle>(
                host::Send(dialog.Item(id), host::msg::kLabelGetImage, host::kImageBitmap, 0));
        };
        ASSERT_NE(imageOf(shown), host::kNoIcon);
        const host::Bitmap* run = host::IconImage(imageOf(shown));
        ASSERT_NE(run, nullptr);
        EXPECT_EQ(run->Size().cx, dialog.Item(shown).ClientRect().Size().cx);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NE(imageOf(slope_ids::kPlanIcons[i]), host::kNoIcon);
            EXPECT_NE(imageOf(slope_ids::kSectionIcons[i]), host::kNoIcon);
        }
        // The three alignments are three different pictures.
        const host::Bitmap* centred = host::IconImage(imageOf(slope_ids::kSectionIcons[0]));
        const host::Bitmap* flush = host::IconImage(imageOf(slope_ids::kSectionIcons[1]));
        ASSERT_TRUE(centred != nullptr && flush != nullptr);
        bool differ = false;
        for (int y = 0; y < centred->Height() && !differ; ++y)
            for (int x = 0; x < centred->Width() && !differ; ++x)
                differ = !(centred->ColorAt(x, y) == flush->ColorAt(x, y));
        EXPECT_TRUE(differ);
        if (round != 0) {
            const fs::path out = fs::path(KX_TEST_OUTPUT_DIR) / "duct_dialogs";
            fs::create_directories(out);
            (void)dialog.ApplyAction(host::UiAction{.windowCaption = kSlopeCaption,
                                                    .controlId = slope_ids::kSecondKindRadio,
                                                    .verb = host::UiVerb::Click});
            EXPECT_EQ(host::RenderWindowToPng(dialog.Handle(),
                                              host::PathToText(out / "slope_585_round.png")),
                      host::Status::Ok);
        }
        dialog.End(host::kIdCancel);
    }
    EXPECT_EQ(host::LiveIconCount(), iconsBefore);
}

TEST_F(SlopeDispositionDialogTest, TheFieldsFollowTheElbowAndTheChosenKind)
{
    struct Case {
        bool round;
        int radio;
        const wchar_t* firstLabel;
        const wchar_t* widthLabel;
        bool heightShown, alignShown;
    };
    const Case cases[] = {
        {false, slope_ids::kFirstKindRadio, L"角ホッパー", L"直ダクト W", true, true},
        {false, slope_ids::kSecondKindRadio, L"角ホッパー", L"直ダクト D", false, true},
        {true, slope_ids::kFirstKindRadio, L"丸ホッパー", L"直ダクト D", false, false},
        {true, slope_ids::kSecondKindRadio, L"丸ホッパー", L"直ダクト W", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.round ? "round elbow" : "rectangular elbow");
        SCOPED_TRACE(c.radio);
        CSlopeDispositionDlg dialog;
        dialog.roundMode = c.round ? 1 : 0;
        ASSERT_TRUE(dialog.CreateModeless());
        (void)dialog.Handle().Show(host::ShowCommand::Normal);
        EXPECT_EQ(dialog.Item(slope_ids::kFirstKindLabel).Text(), c.firstLabel);
        for (int id : {slope_ids::kWidthEdit, slope_ids::kLengthEdit, slope_ids::kHeightDiffEdit})
            EXPECT_EQ(dialog.Item(id).Text(), L"0");
        ASSERT_TRUE(dialog.ApplyAction(host::UiAction{.windowCaption = kSlopeCaption,
                                                      .controlId = c.radio,
                                                      .verb = host::UiVerb::Click}));
        EXPECT_EQ(dialog.Item(slope_ids::kWidthLabel).Text(), c.widthLabel);
        EXPECT_EQ(dialog.Item(slope_ids::kHeightEdit).IsVisible(), c.heightShown);
        EXPECT_EQ(dialog.Item(slope_ids::kHeightLabel).IsVisible(), c.heightShown);
        EXPECT_EQ(dialog.Item(slope_ids::kSectionRadios[0]).IsVisible(), c.alignShown);
        EXPECT_EQ(dialog.Item(slope_ids::kLengthEdit).IsEnabled(), c.alignShown);
        const bool other = c.radio == slope_ids::kFirstKindRadio;
        EXPECT_EQ(host::Send(dialog.Item(other ? slope_ids::kSecondKindRadio
                                               : slope_ids::kFirstKindRadio),
                             host::msg::kButtonGetCheck, 0, 0),
                  host::kUnchecked);
        if (!c.round && !other) {
            const fs::path out = fs::path(KX_TEST_OUTPUT_DIR) / "duct_dialogs";
            fs::create_directories(out);
            EXPECT_EQ(host::RenderWindowToPng(dialog.Handle(),
                                              host::PathToText(out / "slope_585.png")),
                      host::Status::Ok);
        }
        dialog.End(host::kIdCancel);
    }
}

}  // namespace
}  // namespace tarvo::testing
