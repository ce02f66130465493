// The automatic routing dialog driven as a user drives it: its first opening, the compact mode's
// remembered distances, the distance list's insertion, the pattern buttons' vertical choice,
// KX_AUTOPIPE over an open dialog, and the run button with a run pending, unchanged or changed.
#include "tarvo/addin/autoroute/autoroute_dialog.h"
#include "tarvo/addin/autoroute/autoroute_state.h"
#include "tarvo/addin/commands/autoroute_commands.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/core/dialog_controls.h"

#include "host/base/text.h"
#include "host/ui/frame_window.h"
#include "host/ui/input_events.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"
#include "host/ui/view.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

using namespace tarvo::addin::autoroute;
namespace ids = dialog_ids;
namespace ctl = tarvo::duct::controls;

// Drives the live dialog through user actions and window messages, then checks it from three
// sides: the state of its controls, the request and run state it reports, and the command texts it
// sent. Opening and closing also read and write the remembered settings, which outlive a dialog,
// so tests seed them before opening and the fixture resets them afterwards. Sent commands collect
// until they are taken, so a test empties them before the click it wants to observe. The ids
// listed here let a test tell whether the whole dialog is enabled or disabled.
constexpr int kEveryControl[] = {392, 393, 394, 395, 396, 397, 398, 10037, 349,
                                 351, 10038, 10039, 265, 269, 1, 350, 352};

class AutoRouteDialogTest : public RouteDrawingTest {
protected:
    // The remembered settings would otherwise carry over into the next test, so they are reset
    // before the base fixture is taken down.
    void TearDown() override
    {
        ResetAutoRouteState();
        RouteDrawingTest::TearDown();
    }
    // EXPECT is used because googletest's ASSERT macros need a function that returns void.
    static CAutoRoute& Open(CAutoRoute::Mode mode)
    {
        EXPECT_TRUE(OpenAutoRouteDialog(mode));
        CAutoRoute* dialog = AutoRouteDialog();
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    // A click carries no value; Set passes the new text. A failed ASSERT here leaves only this
    // helper, and the calling test goes on.
    static void Act(CAutoRoute& dialog, int control, host::UiVerb verb,
                    std::variant<std::monostate, int, std::wstring> value = {})
    {
        ASSERT_TRUE(dialog.ApplyAction(
            {.windowId = ids::kResource, .controlId = control, .verb = verb, .value = value}));
    }
    static bool Checked(const CAutoRoute& dialog, int control)
    {
        return ctl::IsChecked(dialog.Item(control));
    }
    // 0 means the whole dialog is disabled, and the size of kEveryControl means it is fully
    // enabled.
    static int EnabledCount(const CAutoRoute& dialog)
    {
        int enabled = 0;
        for (const int id : kEveryControl)
            enabled += dialog.Item(id).IsEnabled() ? 1 : 0;
        return enabled;
    }
    static std::vector<std::wstring> Items(const CAutoRoute& dialog)
    {
        std::vector<std::wstring> items;
        const host::WindowHandle list = dialog.Item(ids::kDistance);
        for (int i = 0; i < ctl::Count(list); ++i)
            items.push_back(ctl::ItemText(list, i));
        return items;
    }
    // Types a text and then sends the notification a combo box gives when it loses the focus,
    // since that is the moment at which the dialog takes the text into its list.
    static void LeaveDistance(CAutoRoute& dialog, const std::wstring& text)
    {
        const host::WindowHandle list = dialog.Item(ids::kDistance);
        (void)list.SetText(text);
        (void)host::Send(dialog.Handle(), host::msg::kCommand,
                         host::MakeWParam(ids::kDistance, host::notify::kComboKillFocus),
                         list.AsLParam());
    }
    // Closes through the cancel button. The reference must not be used afterwards, as
    // AutoRouteDialog() then gives null.
    static void Close(CAutoRoute& dialog) { Act(dialog, ids::kCancel, host::UiVerb::Click); }
};

TEST_F(AutoRouteDialogTest, TheFirstOpeningShowsTheDefaultsAndRunsWithDistance500)
{
    CAutoRoute& dialog = Open(CAutoRoute::Mode::Full);
    EXPECT_TRUE(Checked(dialog, ids::kGeneral));
    EXPECT_TRUE(Checked(dialog, ids::kPipeHeight));
    EXPECT_TRUE(Checked(dialog, ids::kWithVertical));
    // The scale has its default text although the control is hidden in this state.
    EXPECT_EQ(dialog.Item(ids::kScale).Text(), L"1.0");
    EXPECT_FALSE(dialog.Item(ids::kScale).IsVisible());
    // The list starts empty, so the 500 expected in the request below is a default and not an
    // item.
    EXPECT_TRUE(Items(dialog).empty());
    // The placement at the view's top left corner can be checked only when a view is active.
    if (const host::View* view = host::MainFrame().ActiveView()) {
        const host::RectPx area = view->Handle().ScreenRect();
        const host::RectPx placed = dialog.Handle().ScreenRect();
        EXPECT_EQ(placed.left, area.left);
        EXPECT_EQ(placed.top, area.top);
    }
    (void)TakeSentCommands();
    Act(dialog, ids::kRun, host::UiVerb::Click);
    EXPECT_EQ(dialog.RunState(), 1);
    // Starting a run disables every listed control.
    EXPECT_EQ(EnabledCount(dialog), 0);
    EXPECT_EQ(dialog.LastRequest().distance, 500.0);
    EXPECT_EQ(dialog.LastRequest().pattern, 1);
    const std::vector<std::wstring> sent = TakeSentCommands();
    ASSERT_FALSE(sent.empty());
    // The sent text may end in white space, so it is trimmed and only the command name is
    // compared.
    EXPECT_EQ(host::TrimRight(sent.back()), L"KX_AUTOROUTE_RUN");
}

TEST_F(AutoRouteDialogTest, EachCompactOpeningRemembers300AndTheFirstItemIsUsed)
{
    // Seeded with one distance, so that the item used can be told from the 300 each opening
    // appends.
    RememberedAutoRouteSettings().distances = {450};
    for (int opening = 1; opening <= 3; ++opening) {
        SCOPED_TRACE(opening);
        CAutoRoute& dialog = Open(CAutoRoute::Mode::Compact);
        std::vector<std::wstring> expected{L"450"};
        // Repeats are kept: the first opening shows 450, 300 and the third 450, 300, 300, 300.
        expected.insert(expected.end(), static_cast<std::size_t>(opening), L"300");
        EXPECT_EQ(Items(dialog), expected);
        EXPECT_EQ(dialog.Distance(), 450.0) << "the first item is the one used";
        EXPECT_FALSE(dialog.Item(ids::kRefrigerant).IsVisible()) << "no refrigerant button";
        EXPECT_TRUE(dialog.Item(ids::kY45).IsVisible());
        // Closing makes the next pass a new opening; the distances added so far are carried over
        // by the remembered settings.
        Close(dialog);
        EXPECT_EQ(AutoRouteDialog(), nullptr);
    }
}

// The typed text is compared as a prefix, not as a number: "50" is not added beside "500", "700"
// is, and an empty text adds nothing.
TEST_F(AutoRouteDialogTest, ADistanceLeftInTheListIsAddedUnlessAnItemBeginsWithIt)
{
    struct Case {
        const wchar_t* typed;
        std::vector<std::wstring> items;
    };
    const Case cases[] = {
        {L"50", {L"500"}},          // "500" begins with it
        {L"700", {L"500", L"700"}},  // added in order and selected
        {L"", {L"500"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.typed));
        // Each case starts from fresh settings, so an item added by one case does not show up in
        // the next. The seed has to follow the reset and precede the opening.
        ResetAutoRouteState();
        RememberedAutoRouteSettings().distances = {500};
        CAutoRoute& dialog = Open(CAutoRoute::Mode::Full);
        LeaveDistance(dialog, c.typed);
        EXPECT_EQ(Items(dialog), c.items);
        // Only the case that adds an item has two, and there the new item must also be the
        // selected one.
        if (c.items.size() == 2)
            EXPECT_EQ(ctl::SelectedText(dialog.Item(ids::kDistance)), L"700");
    }
}

TEST_F(AutoRouteDialogTest, ThePatternButtonsSetTheVerticalChoice)
{
    CAutoRoute& dialog = Open(CAutoRoute::Mode::Full);
    struct Case {
        int button;
        int pattern;
        int vertical;
    };
    // The cases run on one dialog and their order matters: the refrigerant button comes before
    // both others, so each of them has to bring the vertical choice back from 1 to 0.
    const Case cases[] = {{ids::kRefrigerant, 3, 1}, {ids::kY45, 2, 0}, {ids::kRefrigerant, 3, 1},
                          {ids::kGeneral, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Act(dialog, c.button, host::UiVerb::Click);
        EXPECT_EQ(dialog.Pattern(), c.pattern);
        EXPECT_EQ(dialog.Vertical(), c.vertical);
        EXPECT_EQ(Checked(dialog, ids::kWithoutVertical), c.vertical == 1);
    }
}

TEST_F(AutoRouteDialogTest, ACompactButtonStartsARunAtOnceWithItsPattern)
{
    CAutoRoute& dialog = Open(CAutoRoute::Mode::Compact);
    (void)TakeSentCommands();
    Act(dialog, ids::kY45, host::UiVerb::Click);
    // Lets messages posted by the click be handled before the state is read.
    host::PumpUntilIdle();
    EXPECT_EQ(dialog.Pattern(), 2);
    EXPECT_EQ(dialog.RunState(), 1);
    // The pattern is kept in the dialog, while the button itself does not stay checked.
    EXPECT_FALSE(Checked(dialog, ids::kY45)) << "the button springs back";
    const std::vector<std::wstring> sent = TakeSentCommands();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(host::TrimRight(sent.back()), L"KX_AUTOROUTE_RUN");
}

TEST_F(AutoRouteDialogTest, AutoPipeOverAnOpenFullDialogEnablesThatDialog)
{
    CAutoRoute& dialog = Open(CAutoRoute::Mode::Full);
    // Disabled first, so that the full count below can come only from the command enabling the
    // controls again.
    dialog.EnableControls(false);
    AddInCmd_AutoPipe();
    // The same object must still be there: the command neither replaces the dialog nor changes its
    // mode.
    EXPECT_EQ(AutoRouteDialog(), &dialog);
    EXPECT_EQ(dialog.DialogMode(), CAutoRoute::Mode::Full);
    EXPECT_EQ(EnabledCount(dialog), static_cast<int>(std::size(kEveryControl)));
    // A compact opening would have appended 300 to the remembered distances, so an empty list
    // shows that none took place.
    EXPECT_TRUE(RememberedAutoRouteSettings().distances.empty()) << "no compact opening";
}

TEST_F(AutoRouteDialogTest, TheRunButtonWithARunPendingRepeatsOnlyWhenASettingChanged)
{
    CAutoRoute& dialog = Open(CAutoRoute::Mode::Full);
    Act(dialog, ids::kRun, host::UiVerb::Click);
    (void)TakeSentCommands();
    // The first run disabled the controls; they are enabled by hand so that the run button can be
    // clicked while that run is still pending.
    dialog.EnableControls(true);
    Act(dialog, ids::kRun, host::UiVerb::Click);
    EXPECT_EQ(dialog.RunState(), 1);
    EXPECT_EQ(EnabledCount(dialog), 0) << "unchanged: the controls stay disabled";
    // With the settings unchanged the pending run simply goes on, so no command is sent.
    EXPECT_TRUE(TakeSentCommands().empty());

    dialog.EnableControls(true);
    // The first request ran with the default of 500, so 800 counts as a change and the next click
    // starts a repeat.
    Act(dialog, ids::kDistance, host::UiVerb::Set, std::wstring(L"800"));
    Act(dialog, ids::kRun, host::UiVerb::Click);
    EXPECT_EQ(dialog.RunState(), 2);
    EXPECT_EQ(dialog.LastRequest().distance, 800.0);
    std::vector<std::wstring> sent;
    for (const std::wstring& text : TakeSentCommands())
        sent.push_back(host::TrimRight(text));
    // The order counts: the pending command is cancelled before the redraw is sent.
    EXPECT_EQ(sent, (std::vector<std::wstring>{L"CANCELCMD", L"CANCELCMD", L"KX_AUTOROUTE_REDRAW"}));
}

// Checks both halves of the round trip: what closing stores, and what a new dialog shows from it.
TEST_F(AutoRouteDialogTest, ClosingSavesTheSettingsForTheNextOpening)
{
    CAutoRoute& dialog = Open(CAutoRoute::Mode::Full);
    Act(dialog, ids::kY45, host::UiVerb::Click);
    Act(dialog, ids::kFixtureHeight, host::UiVerb::Click);
    LeaveDistance(dialog, L"650");
    Close(dialog);
    EXPECT_EQ(AutoRouteDialog(), nullptr);
    const AutoRouteSettings& kept = RememberedAutoRouteSettings();
    EXPECT_EQ(kept.pattern, 2);
    EXPECT_EQ(kept.priority, 1);
    // Only the typed distance is stored; the default of 500 does not appear in the list.
    EXPECT_EQ(kept.distances, std::vector<int>{650});

    CAutoRoute& again = Open(CAutoRoute::Mode::Full);
    EXPECT_TRUE(Checked(again, ids::kY45));
    EXPECT_TRUE(Checked(again, ids::kFixtureHeight));
    // The stored distance is back as the list's text without anything having been chosen in the
    // new dialog.
    EXPECT_EQ(again.Item(ids::kDistance).Text(), L"650");
}

}  // namespace
}  // namespace tarvo::testing
