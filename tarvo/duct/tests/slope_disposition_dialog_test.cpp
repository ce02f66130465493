// Dialog 585: the results after OK, the hopper kind the elbow's shape starts with, the straight
// duct's fields following the chosen kind, and its picture.
#include "tarvo/routeedit/slope_disposition_dialog.h"

#include "tarvo/app/tests/tarvo_fixture.h"

#include "host/base/text.h"
#include "host/ui/combo_box.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/window_render.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace tarvo::testing {
namespace {

namespace slope_ids = tarvo::routeedit::slope_disposition;
constexpr wchar_t kSlopeCaption[] = L"ダクト勾配配置";

class SlopeDispositionDialogTest : public TarvoTest {
protected:
    static void Queue(int id, host::UiVerb verb, std::variant<std::monostate, int, std::wstring> value = {})
    {
        host::InputQueue::Get().Push(host::UiAction{
            .windowCaption = kSlopeCaption, .controlId = id, .verb = verb, .value = std::move(value)});
    }
};

TEST_F(SlopeDispositionDialogTest, OkHandsBackEveryField)
{
    Queue(slope_ids::kHopperKindList, host::UiVerb::Select, 3);
    Queue(slope_ids::kWidthEdit, host::UiVerb::Set, std::wstring(L"500"));
    Queue(slope_ids::kHeightEdit, host::UiVerb::Set, std::wstring(L"250"));
    Queue(slope_ids::kLengthEdit, host::UiVerb::Set, std::wstring(L"400"));
    Queue(slope_ids::kDistanceEdit, host::UiVerb::Set, std::wstring(L"100"));
    Queue(slope_ids::kHeightDiffEdit, host::UiVerb::Set, std::wstring(L"600"));
    Queue(slope_ids::kVerticalCheck, host::UiVerb::Check, 1);
    Queue(slope_ids::kPlanCentre + 2, host::UiVerb::Click);
    Queue(slope_ids::kSectionCentre + 1, host::UiVerb::Click);
    Queue(host::kIdOk, host::UiVerb::Click);
    CSlopeDispositionDlg dialog;
    ASSERT_EQ(dialog.DoModal(true, 0), 1);
    EXPECT_EQ(dialog.m_nHopperKind, 3);
    EXPECT_DOUBLE_EQ(dialog.m_dW, 500);
    EXPECT_DOUBLE_EQ(dialog.m_dH, 250);
    EXPECT_DOUBLE_EQ(dialog.m_dLSize, 400);
    EXPECT_DOUBLE_EQ(dialog.m_dDistance, 100);
    EXPECT_DOUBLE_EQ(dialog.m_dHeightDiff, 600);
    EXPECT_EQ(dialog.m_nVertical, 1);
    EXPECT_EQ(dialog.m_nPlanAlign, 2);
    EXPECT_EQ(dialog.m_nSectionAlign, 1);
}

TEST_F(SlopeDispositionDialogTest, TheElbowShapeGivesTheFirstKindAndCancelGivesZero)
{
    const std::pair<bool, int> cases[] = {{false, 0}, {true, 2}};
    for (const auto& [round, kind] : cases) {
        SCOPED_TRACE(round);
        Queue(host::kIdOk, host::UiVerb::Click);
        CSlopeDispositionDlg dialog;
        ASSERT_EQ(dialog.DoModal(round, 0), 1);
        EXPECT_EQ(dialog.m_nHopperKind, kind);
    }
    Queue(host::kIdCancel, host::UiVerb::Click);
    CSlopeDispositionDlg cancelled;
    EXPECT_EQ(cancelled.DoModal(false, 0), 0);
}

TEST_F(SlopeDispositionDialogTest, TheStraightDuctFieldsFollowTheHopperKind)
{
    struct Case {
        int kind;
        const wchar_t* widthLabel;
        bool heightShown;
    };
    const Case cases[] = {{0, L"直ダクト W", true}, {1, L"直ダクト D", false},
                          {2, L"直ダクト D", false}, {3, L"直ダクト W", true}};
    CSlopeDispositionDlg dialog;
    ASSERT_TRUE(dialog.CreateModeless());
    (void)dialog.Handle().Show(host::ShowCommand::Normal);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const host::WindowHandle list = dialog.Item(slope_ids::kHopperKindList);
        (void)host::Send(list, host::msg::kComboSetCurSel, static_cast<host::WParam>(c.kind), 0);
        (void)host::Send(dialog.Handle(), host::msg::kCommand,
                         host::MakeWParam(slope_ids::kHopperKindList,
                                          static_cast<unsigned>(host::notify::kComboSelChange)),
                         0);
        EXPECT_EQ(dialog.Item(slope_ids::kWidthLabel).Text(), c.widthLabel);
        EXPECT_EQ(dialog.Item(slope_ids::kHeightEdit).IsVisible(), c.heightShown);
        EXPECT_EQ(dialog.Item(slope_ids::kHeightLabel).IsVisible(), c.heightShown);
    }
    const fs::path out = fs::path(KX_TEST_OUTPUT_DIR) / "duct_dialogs";
    fs::create_directories(out);
    EXPECT_EQ(host::RenderWindowToPng(dialog.Handle(), host::PathToText(out / "slope_585.png")),
              host::Status::Ok);
    EXPECT_GT(fs::file_size(out / "slope_585.png"), 0u);
    dialog.End(host::kIdCancel);
}

}  // namespace
}  // namespace tarvo::testing
