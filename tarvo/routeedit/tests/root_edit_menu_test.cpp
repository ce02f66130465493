// The route-edit menu 10000 (each button's result, the buttons the settings hide, disable or add)
// and the hidden route-edit view that sends a relayed rework when the plan drawing is current.
#include "tarvo/routeedit/rework/root_edit_dialog.h"

#include "tarvo/app/document_activation.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/windows/palette_registry.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/routeedit/rework/rework_relay.h"
#include "tarvo/routeedit/rework/root_edit_view.h"

#include "host/base/text.h"
#include "host/ui/dialog_template.h"
#include "host/ui/frame_window.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/window_render.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {
namespace {

namespace menu = tarvo::routeedit::root_edit;

// Settings and the palette registry are reached through free functions and outlive a single test,
// so the fixture starts each test from empty settings text and undoes on the way out what a test
// may have left behind.
class RootEditMenuTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        UseSettingsText("");
    }
    void TearDown() override
    {
        // EnsureRootEditView hands back an existing view, so one left here could be reused by the
        // next test in the same process. The view and the flag are cleared before the base fixture
        // is torn down.
        DestroyPalette(PaletteKind::RouteEdit);
        Settings().keitouMode = false;
        RouteDrawingTest::TearDown();
    }
    // The click is addressed by template id, not by window handle, so it can be queued before the
    // dialog exists. It has to be queued before DoModal, which cancels the menu when its input
    // runs dry.
    static void QueueClick(int id)
    {
        host::InputQueue::Get().Push(host::UiAction{
            .windowId = menu::kTemplateId, .controlId = id, .verb = host::UiVerb::Click});
    }
    // A failed ASSERT_TRUE leaves only this helper, not the calling test. The caller ends the
    // dialog itself with End.
    static void Open(CRootEditDlg& dialog)
    {
        ASSERT_TRUE(dialog.CreateModeless());
        (void)dialog.Handle().Show(host::ShowCommand::Normal);
    }
};

TEST_F(RootEditMenuTest, EachButtonEndsTheMenuWithItsNumber)
{
    // Without this option the radius button is hidden, and the table below clicks it.
    UseSettingsText("", "RSIZE_MODIFY=ON");
    struct Case {
        int id, result;
    };
    // The numbers run from 0 to 17 but skip 14, which belongs to the wire group button. That
    // button stays hidden, so its number is checked through the mapping alone after the loop.
    const Case cases[] = {
        {menu::kRouteMove, 0},          {menu::kIndividualEdit, 1},   {menu::kHeightChange, 2},
        {menu::kSizeChange, 3},         {menu::kShift45, 4},          {menu::kSlopeIndividual, 5},
        {menu::kSlopeLump, 6},          {menu::kSlopeHeight, 7},      {menu::kSlopeTextClear, 8},
        {menu::kBoxSlope, 9},           {menu::kEquipmentMove, 10},   {menu::kConnectPointMove, 11},
        {menu::kEquipmentEquality, 12}, {menu::kRouteEquality, 13},   {menu::kLineScale, 15},
        {menu::kRadiusEdit, 16},        {menu::kFlangeMove, 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        QueueClick(c.id);
        CRootEditDlg dialog;
        EXPECT_EQ(dialog.DoModal(), c.result);
        // The return value alone can't prove a choice, because 0 is the valid result of the route
        // move button.
        EXPECT_EQ(dialog.cancelled, 0);
        EXPECT_EQ(routeedit::RootEditResultOf(c.id), c.result);
    }
    EXPECT_EQ(routeedit::RootEditResultOf(menu::kWireGroupMove), 14);
    // An unknown id gives -1, since 0 already stands for route move.
    EXPECT_EQ(routeedit::RootEditResultOf(4711), -1);
    // Checked once after the loop, this covers all the clicks above: these buttons only report a
    // number and leave sending to the caller.
    EXPECT_TRUE(TakeSentCommands().empty());
}

// Closing the menu, or its input running dry, chooses nothing: the cancelled flag is set whatever
// number the end code would stand for.
TEST_F(RootEditMenuTest, ClosingChoosesNothing)
{
    host::InputQueue::Get().Push(host::UiAction{.windowId = menu::kTemplateId,
                                                .verb = host::UiVerb::Close,
                                                .value = host::kIdCancel});
    CRootEditDlg closed;
    (void)closed.DoModal();
    EXPECT_EQ(closed.cancelled, 1);
    // The first dialog used up the queued close, so this one starts with an empty queue and
    // returns at once instead of waiting.
    CRootEditDlg dry;
    (void)dry.DoModal();
    EXPECT_EQ(dry.cancelled, 1);
}

TEST_F(RootEditMenuTest, SettingsHideDisableAndNarrowButtons)
{
    struct Case {
        const char* options;
        bool systemMode;
        bool radiusShown, heightEnabled;
    };
    // The option alone decides whether the radius button shows, and the flag alone decides whether
    // height change and 45 shift are enabled. The third row has both on: radius shown, the other
    // two disabled.
    const Case cases[] = {
        {"", false, false, true},
        {"RSIZE_MODIFY=ON", false, true, true},
        {"RSIZE_MODIFY=ON", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        UseSettingsText("", c.options);
        Settings().keitouMode = c.systemMode;
        CRootEditDlg dialog;
        Open(dialog);
        EXPECT_EQ(dialog.Item(menu::kRadiusEdit).IsVisible(), c.radiusShown);
        // No row of the table brings this button back.
        EXPECT_FALSE(dialog.Item(menu::kWireGroupMove).IsVisible());
        EXPECT_EQ(dialog.Item(menu::kHeightChange).IsEnabled(), c.heightEnabled);
        EXPECT_EQ(dialog.Item(menu::kShift45).IsEnabled(), c.heightEnabled);
        EXPECT_TRUE(dialog.Item(menu::kRouteMove).IsEnabled());
        const host::RectPx lineScale = dialog.Item(menu::kLineScale).PlacedRect();
        // A hidden button still has a placed rectangle, so its left edge marks where the second
        // column starts in every case.
        const host::RectPx radius = dialog.Item(menu::kRadiusEdit).PlacedRect();
        const host::RectPx move = dialog.Item(menu::kRouteMove).PlacedRect();
        // Narrowed to one column beside R個別編集, or across both columns.
        if (c.radiusShown) {
            EXPECT_EQ(lineScale.right - lineScale.left, move.right - move.left);
            EXPECT_LT(lineScale.right, radius.left);
        } else {
            EXPECT_GT(lineScale.right, radius.left);
        }
        EXPECT_EQ(lineScale.top, radius.top);
        dialog.End(host::kIdCancel);
    }
}

// The SP pipe button appears, in the hidden button's place, only for a value beginning "ON"; it
// ends the menu with 100 and sends its command itself.
TEST_F(RootEditMenuTest, TheSpPipeButtonIsMadeForAnOnSetting)
{
    struct Case {
        const char* value;
        bool made;
    };
    // The match is on the start of the value and is case-sensitive: "ON,1P" passes, "NON" holds
    // the letters too late, and "on" has the wrong case.
    const Case cases[] = {{"ON", true}, {"ON,1P", true}, {"NON", false}, {"OFF", false},
                          {"on", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        UseSettingsText("", std::string("SPPIPE_CONNECT=") + c.value);
        CRootEditDlg dialog;
        Open(dialog);
        const host::WindowHandle button = dialog.Item(menu::kSpPipeButton);
        // When the setting is off the button is absent, not merely hidden, so the test asks
        // whether the window exists.
        EXPECT_EQ(button.Exists(), c.made);
        if (c.made) {
            EXPECT_TRUE(button.IsVisible());
            EXPECT_EQ(button.Text(), L"ＳＰ配管接続");
            EXPECT_EQ(button.PlacedRect().left, dialog.Item(menu::kWireGroupMove).PlacedRect().left);
            EXPECT_EQ(button.PlacedRect().top, dialog.Item(menu::kWireGroupMove).PlacedRect().top);
        }
        dialog.End(host::kIdCancel);
    }
    // Both optional buttons are switched on so that the picture shows the fullest menu. The
    // setting also stays in force for the modal run below.
    UseSettingsText("", "SPPIPE_CONNECT=ON\nRSIZE_MODIFY=ON");
    {
        CRootEditDlg dialog;
        Open(dialog);
        const fs::path out = fs::path(KX_TEST_OUTPUT_DIR) / "route_edit_dialogs";
        fs::create_directories(out);
        // Only the success of rendering is checked; the picture is not compared with anything.
        EXPECT_EQ(host::RenderWindowToPng(dialog.Handle(), host::PathToText(out / "menu.png")),
                  host::Status::Ok);
        dialog.End(host::kIdCancel);
    }
    QueueClick(menu::kSpPipeButton);
    CRootEditDlg dialog;
    EXPECT_EQ(dialog.DoModal(), menu::kSpPipeResult);
    EXPECT_EQ(dialog.cancelled, 0);
    // The whole list is compared, so the command must be sent exactly once, with its trailing
    // space.
    EXPECT_EQ(TakeSentCommands(), std::vector<std::wstring>{L"KX_SPPIPE_CONNECT "});
}

// The view exists once, hidden under the main frame, and is made again when its window is gone.
TEST_F(RootEditMenuTest, TheViewIsMadeOnceAndAgainWhenGone)
{
    const host::WindowHandle view = routeedit::EnsureRootEditView();
    ASSERT_TRUE(view.Exists());
    EXPECT_FALSE(view.IsVisible());
    EXPECT_EQ(view.Parent(), host::MainWindow());
    EXPECT_EQ(routeedit::EnsureRootEditView(), view);
    EXPECT_EQ(PaletteWindow(PaletteKind::RouteEdit), view);
    (void)view.Destroy();
    const host::WindowHandle again = routeedit::EnsureRootEditView();
    EXPECT_TRUE(again.Exists());
    // A new handle shows that the destroyed window was not handed out again from the registry.
    EXPECT_NE(again, view);
}

TEST_F(RootEditMenuTest, TheViewSendsOnlyAPendingRelay)
{
    const host::WindowHandle view = routeedit::EnsureRootEditView();
    const host::ObjectId part = builder->Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 1);
    struct Case {
        const char* what;
        bool withPart;
        const wchar_t* command;
        host::WParam wParam;
        bool sent;
    };
    // Sending needs three things together: a non-zero wParam, a command and a plan part. The first
    // row has them all, and each later row takes away just one.
    const Case cases[] = {
        {"a pending relay", true, L"KX_REJOB2", 1, true},
        {"wParam 0", true, L"KX_REJOB2", 0, false},
        {"no command", true, L"", 1, false},
        {"no plan part", false, L"KX_REJOB3", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // This is a reference to the shared relay. Both fields are written on every pass, so no
        // case depends on what the one before left there.
        routeedit::ReworkRelay& relay = routeedit::PendingReworkRelay();
        relay.part = c.withPart ? part : host::ObjectId{};
        relay.command = c.command;
        // The reply is 0 whether or not a command goes out, so only the recorded commands tell the
        // cases apart.
        EXPECT_EQ(host::Send(view, kDrawingActivatedMessage, c.wParam,
                             reinterpret_cast<host::LParam>(doc)),
                  0);
        // Taking the commands also empties the record; otherwise the command of the first case
        // would still be there in the second.
        const std::vector<std::wstring> sent = TakeSentCommands();
        if (c.sent)
            EXPECT_EQ(sent, std::vector<std::wstring>{std::wstring(c.command) + L" "});
        else
            EXPECT_TRUE(sent.empty());
    }
    // The relay is shared state, so it is cleared at the end, and the checks confirm that both the
    // command and the part are gone.
    routeedit::ResetReworkRelay();
    EXPECT_TRUE(routeedit::PendingReworkRelay().command.empty());
    EXPECT_TRUE(routeedit::PendingReworkRelay().part.IsNull());
}

}  // namespace
}  // namespace tarvo::testing
