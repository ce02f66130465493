// The registration wizard: its mode display, its replacement by a second KX_USERPARTS, the
// continuations without a wizard, the individual job's step machine over its pages, and the
// attribute confirmation palette.
#include "AddIn/KXUserParts/pages/part_name_page.h"
#include "AddIn/KXUserParts/pages/view_page.h"
#include "AddIn/KXUserParts/tests/up_drawing.h"
#include "AddIn/KXUserParts/tests/up_fixture.h"
#include "AddIn/KXUserParts/wizard/active_wizard.h"
#include "AddIn/KXUserParts/wizard/attribute_palette.h"
#include "AddIn/KXUserParts/wizard/individual_job.h"
#include "AddIn/KXUserParts/wizard/wizard_commands.h"
#include "AddIn/KXUserParts/wizard/wizard_window.h"
#include "kxcomn/ui/up_att_frame.h"

#include "host/editor/command_loop.h"
#include "host/ui/input_queue.h"
#include "host/ui/messages.h"
#include "host/ui/window_render.h"

namespace kxup_test {
namespace {

namespace wizard_ids = kxup::wizard_ids;
namespace name_ids = kxup::part_name_page;
namespace view_ids = kxup::view_page;

// Drives the job in two ways: modal pages and dialogs take their answers from the input queue in
// the order they open, while the wizard window stays up after OpenWizard returns and is acted on
// directly through ApplyAction.
class WizardTest : public UpFixture {
protected:
    // The palette and the wizard state live in static holders that outlast a test, so each test
    // has to clear them. This happens before the base fixture takes down what they were built on.
    void TearDown() override
    {
        kxup::DestroyWizardWindow();
        kxup::DestroyAttributePalette();
        kxup::DestroyWizard();
        UpFixture::TearDown();
    }
    static void Queue(std::vector<host::InputEvent> inputs)
    {
        for (host::InputEvent& input : inputs)
            host::InputQueue::Get().Push(std::move(input));
    }
    static host::UiAction Click(int window, int id)
    {
        return host::UiAction{.windowId = window, .controlId = id};
    }
    static host::UiAction SetName(const wchar_t* name)
    {
        return host::UiAction{.windowId = name_ids::kResource,
                              .controlId = name_ids::kName,
                              .verb = host::UiVerb::Set,
                              .value = std::wstring(name)};
    }
    // Answers the folder dialog of step 1, so it has to come first in the queue of a run that
    // starts at step 0.
    host::FileDialogAnswer PartsFolderAnswer() const { return {.paths = {host::PathToText(PartsFolder())}}; }
    static bool Visible(int id)
    {
        return (kxup::WizardWindow()->Item(id).Style() & host::style::kVisible) != 0;
    }
    static bool Enabled(int id) { return kxup::WizardWindow()->Item(id).IsEnabled(); }
    // Rows count from 1 as on the screen: row 1 is kFirstStepLabel itself and row 6 is
    // kFirstStepLabel + 5.
    static std::wstring Label(int row)
    {
        return kxup::WizardWindow()->Item(wizard_ids::kFirstStepLabel + row - 1).Text();
    }
};

TEST_F(WizardTest, BatchModeShowsFiveRowsAndGreysTheReferenceDrawingAndRegister)
{
    ASSERT_TRUE(kxup::OpenWizard());
    CUserPartsDlg& wizard = *kxup::WizardWindow();
    EXPECT_EQ(Label(6), L"点要素編集");
    EXPECT_TRUE(Enabled(wizard_ids::kRegister)) << "usable before a job has run";
    EXPECT_FALSE(Visible(host::kIdOk));
    EXPECT_TRUE(wizard.ApplyAction(Click(wizard_ids::kResource, wizard_ids::kBatch)));
    EXPECT_EQ(kxup::ActiveWizard()->jobKind, kxup::kJobBatch);
    const std::vector<std::wstring> rows = {Label(1), Label(2), Label(3), Label(4), Label(5)};
    EXPECT_EQ(rows, (std::vector<std::wstring>{L"ﾌｫﾙﾀﾞｰ選択", L"仕様ﾌｧｲﾙ選択", L"部品作成中",
                                               L"点要素編集", L"3D属性設定"}));
    // Offsets 5 and 6 are the labels of rows 6 and 7, which the five-row batch list does not use.
    for (int id : {wizard_ids::kFirstStepLabel + 5, wizard_ids::kFirstStepLabel + 6, 20020, 20021})
        EXPECT_FALSE(Visible(id)) << id;
    // These two stay on view but greyed, unlike the unused rows, which disappear.
    for (int id : {wizard_ids::kOpenReference, wizard_ids::kRegister}) {
        EXPECT_TRUE(Visible(id)) << id;
        EXPECT_FALSE(Enabled(id)) << id;
    }
    EXPECT_EQ(host::RenderWindowToPng(wizard.Handle(), host::PathToText(Folder() / "batch.png")),
              host::Status::Ok);
    // Going back to the individual mode has to undo both the hidden rows and the greyed buttons.
    EXPECT_TRUE(wizard.ApplyAction(Click(wizard_ids::kResource, wizard_ids::kIndividual)));
    EXPECT_TRUE(Visible(wizard_ids::kFirstStepLabel + 6));
    EXPECT_TRUE(Enabled(wizard_ids::kRegister));
}

TEST_F(WizardTest, CancellingTheBatchConfirmationSendsNothing)
{
    ASSERT_TRUE(kxup::OpenWizard());
    CUserPartsDlg& wizard = *kxup::WizardWindow();
    (void)wizard.ApplyAction(Click(wizard_ids::kResource, wizard_ids::kBatch));
    (void)host::RunCommandPromptUntilIdle();
    // The prompt was run until idle just before, so a string pending after OnStart could come only
    // from OnStart itself.
    Queue({host::MessageBoxAnswer{host::kIdCancel}});
    wizard.OnStart();
    EXPECT_TRUE(host::InputQueue::Get().Unconsumed().empty());
    EXPECT_FALSE(Doc().HasPendingStrings());
}

TEST_F(WizardTest, ASecondOpeningDiscardsTheWaitingJob)
{
    ASSERT_TRUE(kxup::OpenWizard());
    const CUserPartsDlg* first = kxup::WizardWindow();
    // Leaves traces of a job in the state, so that a second opening which merely reused it would
    // be noticed.
    kxup::ActiveWizard()->partName = L"P1";
    kxup::ActiveWizard()->stepStates[7] = kxup::kStepUnderWay;
    ASSERT_TRUE(kxup::OpenWizard());
    EXPECT_NE(kxup::WizardWindow(), first);
    EXPECT_TRUE(kxup::ActiveWizard()->partName.empty());
    EXPECT_EQ(kxup::ActiveWizard()->stepStates[7], kxup::kStepNotDone);
    // A new state is not blank throughout: the defaults for new points are filled in when it is
    // made.
    EXPECT_EQ(kxup::ActiveWizard()->newPointDefaults[9], L"有");
}

TEST_F(WizardTest, ContinuationsWithoutAWizardDoNothing)
{
    // Each of these commands can be typed with no wizard open. None may create a wizard or a
    // palette, or send anything to the command line.
    kxup::StartIndividualJobCommand();
    kxup::AttributesConfirmedCommand();
    kxup::AttributesBackCommand();
    kxup::PointsAgainCommand();
    EXPECT_EQ(kxup::ActiveWizard(), nullptr);
    EXPECT_EQ(kxup::AttributePalette(), nullptr);
    EXPECT_FALSE(Doc().HasPendingStrings());
}

TEST_F(WizardTest, ADrawingWithoutGeometryEndsTheJobAtItsFirstStep)
{
    kxup::UserPartsWizardState& state = kxup::CreateWizard();
    // With no entities collected, step 0 ends the run, and JobUser returns the step it ended at,
    // here 0.
    EXPECT_EQ(kxup::JobUser(state, kxup::kEntryStart), 0);
    EXPECT_EQ(state.stepStates[0], kxup::kStepNotDone);
}

TEST_F(WizardTest, BackFromTheViewPageMarksItDone)
{
    // One line is enough geometry to get past step 0; without it no page would open and the queue
    // would stay full.
    AddLine({0, 0, 0}, {10, 0, 0}, L"1");
    kxup::UserPartsWizardState& state = kxup::CreateWizard();
    // The path is 0, 1, 2, 3, then back to 2, where the cancel ends the run with result 2. No
    // frame is passed, so the machine runs without a wizard window.
    Queue({PartsFolderAnswer(), SetName(L"P1"), Click(name_ids::kResource, host::kIdOk),
           Click(view_ids::kResource, host::kIdOk),  // 戻る
           Click(name_ids::kResource, host::kIdCancel)});
    EXPECT_EQ(kxup::JobUser(state, kxup::kEntryStart), 2);
    EXPECT_TRUE(host::InputQueue::Get().Unconsumed().empty());
    EXPECT_EQ(state.stepStates[1], kxup::kStepDone);
    EXPECT_EQ(state.stepStates[2], kxup::kStepNotDone) << "cancelled";
    // Back counts as done just as next does, so the mark alone does not tell that a view was
    // chosen; state.view is still 0.
    EXPECT_EQ(state.stepStates[3], kxup::kStepDone) << "back, no view chosen";
    EXPECT_EQ(state.view, 0);
    EXPECT_EQ(state.targetFolder, host::PathToText(PartsFolder()));
}

TEST_F(WizardTest, AnExistingPartSkipsTheMasterPageBothWays)
{
    AddLine({0, 0, 0}, {10, 0, 0}, L"1");
    // The presence of this table under the entered name is what makes the part an existing one.
    WriteCp932(PartsFolder() / "P1.csv", L"a|b|SSNM|P1|1|1|1|1|1|部品名\r\n");
    kxup::UserPartsWizardState& state = kxup::CreateWizard();
    // The path is 0, 1, 2, 3, 5 and back to 3, passing over step 4 each way. The cancel on the
    // second visit to the view page ends the run at 3.
    Queue({PartsFolderAnswer(), SetName(L"P1"), Click(name_ids::kResource, host::kIdOk),
           Click(view_ids::kResource, view_ids::kPlan + 2),       // 右側面: the layer page next
           Click(20400, 20416),                                 // its 戻る: the view page again
           Click(view_ids::kResource, host::kIdCancel)});
    EXPECT_EQ(kxup::JobUser(state, kxup::kEntryStart), 3);
    EXPECT_TRUE(host::InputQueue::Get().Unconsumed().empty());
    EXPECT_TRUE(state.existingPart);
    // Button kPlan + 2 ends the page with 13, which is stored as view 3. Cancelling the second
    // visit does not clear it.
    EXPECT_EQ(state.view, 3);
    EXPECT_EQ(state.stepStates[4], kxup::kStepNotDone) << "the master page never ran";
    EXPECT_EQ(state.stepStates[5], kxup::kStepDone);
}

TEST_F(WizardTest, TheConfirmedPaletteEnablesRegisterAndEndsTheJob)
{
    ASSERT_TRUE(kxup::OpenWizard());
    CUserPartsDlg& wizard = *kxup::WizardWindow();
    kxup::UserPartsWizardState& state = *kxup::ActiveWizard();
    // Greyed beforehand, so that the enabled button below can be credited to step 8.
    wizard.SetLook(wizard_ids::kRegister, CUserPartsDlg::Look::Greyed);
    // Entry at 8 runs on into 9, which ends the run. JobUser marks step 7 done on the way in,
    // since the run that showed the palette left it under way.
    EXPECT_EQ(kxup::JobUser(state, kxup::kEntryConfirmed, &wizard), 9);
    EXPECT_TRUE(Enabled(wizard_ids::kRegister));
    for (int step : {7, 8, 9})
        EXPECT_EQ(state.stepStates[static_cast<std::size_t>(step)], kxup::kStepDone) << step;
}

TEST_F(WizardTest, RegisterWritesThePartGreysItselfAndClosesTheReferenceDrawing)
{
    ASSERT_TRUE(kxup::OpenWizard());
    CUserPartsDlg& wizard = *kxup::WizardWindow();
    kxup::UserPartsWizardState& state = *kxup::ActiveWizard();
    AddLine({-10, 0, 0}, {10, 0, 0}, L"1");
    AddPoint({0, 0, 0}, L"6");
    // The written file's name comes from this base path and the view: base P1 with view 1 gives
    // P1-01.dxf.
    state.dxfBasePath = host::PathToText(PartsFolder() / "P1");
    state.view = 1;
    // With all steps done at the start, the marks that registering resets can be told from those
    // it leaves alone. The prompt is then emptied, so that the pending string checked at the end
    // belongs to this click.
    state.stepStates.fill(kxup::kStepDone);
    (void)host::RunCommandPromptUntilIdle();
    Queue({host::MessageBoxAnswer{host::kIdOk}});
    EXPECT_TRUE(wizard.ApplyAction(Click(wizard_ids::kResource, wizard_ids::kRegister)));
    EXPECT_TRUE(host::InputQueue::Get().Unconsumed().empty());
    EXPECT_TRUE(fs::exists(PartsFolder() / "P1-01.dxf"));
    EXPECT_FALSE(Enabled(wizard_ids::kRegister));
    EXPECT_EQ(state.stepStates[7], kxup::kStepNotDone);
    EXPECT_EQ(state.stepStates[9], kxup::kStepDone) << "only steps 0 to 7 start again";
    EXPECT_TRUE(Doc().HasPendingStrings()) << "_close";
}

TEST_F(WizardTest, EnteringAtThePointStepRegistersTheFlaggedPointsOfTheTable)
{
    // Three rows with two points: the value of SPP2 does not have the form of a point, so the
    // flags line up with SPP1 and SPP3.
    WriteCp932(PartsFolder() / "P1.csv",
               L"a|b|SPP1|P,配管,給水,,SGP,0,0,25,0,有|1|1|1|1|1|c1\r\n"
               L"a|b|SPP2|X|1|1|2|1|1|c2\r\n"
               L"a|b|SPP3|P,配管,給水,,SGP,0,0,32,0,有|1|1|3|1|1|c3\r\n");
    kxup::UserPartsWizardState state;
    state.tablePath = host::PathToText(PartsFolder() / "P1.csv");
    // One flag for each loaded point, in table order. Flag 0 leaves SPP1 blanked and flag 1
    // registers SPP3, which is points[1] although it stands in the third row.
    state.pointFlags = {0, 1};
    kxup::ReloadRegisteredPoints(state);
    ASSERT_EQ(state.points.size(), 2u) << "a value without P or D is no point";
    EXPECT_EQ(state.pointFlags, (std::vector<int>{0, 1}));
    kxup::PointColumns blank;
    blank.fill(L" ");
    EXPECT_EQ(state.registeredPoints[0], blank);
    EXPECT_EQ(state.registeredPoints[1], state.points[1]);
}

TEST_F(WizardTest, ThePaletteShowsTheRowsAndReopensAtItsLastPlace)
{
    const host::StringList rows = {L"a|b|SSNM|P1|1|1|1|1|1|部品名"};
    const std::wstring table = host::PathToText(PartsFolder() / "P1.csv");
    // The call returns false for lack of rows, yet the bar has been made by then, as the next
    // check shows.
    EXPECT_FALSE(kxup::ShowAttributePalette({}, table, L"P1", L"Parts")) << "no rows";
    ASSERT_NE(kxup::AttributePalette(), nullptr);
    CUserPartsView77& bar = *kxup::AttributePalette();
    EXPECT_TRUE(bar.IsFloating());
    ASSERT_TRUE(kxup::ShowAttributePalette(rows, table, L"P1", L"Parts"));
    EXPECT_EQ(kxup::AttributePaletteList()->Records(), rows);
    EXPECT_EQ(host::RenderWindowToPng(bar.Handle(), host::PathToText(Folder() / "palette.png")),
              host::Status::Ok);
    // Differs from the starting place in both position and size, so a bar that reopened at its
    // defaults would fail the checks below.
    const host::RectPx moved{300, 200, 900, 500};
    ASSERT_TRUE(bar.FloatingFrame()->Handle().Place(moved));
    // The expected place is read back rather than taken from moved, so an adjustment by the window
    // system does not matter.
    const host::RectPx before = bar.FloatingFrame()->Handle().PlacedRect();
    kxup::HideAttributePalette();
    EXPECT_FALSE(bar.IsShown());
    ASSERT_TRUE(kxup::ShowAttributePalette(rows, table, L"P1", L"Parts"));
    // The same object has to come back: hiding keeps the bar, and its place with it.
    EXPECT_EQ(kxup::AttributePalette(), &bar);
    EXPECT_TRUE(bar.IsShown());
    const host::RectPx after = bar.FloatingFrame()->Handle().PlacedRect();
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);
    EXPECT_EQ(after.right - after.left, before.right - before.left);
}

}  // namespace
}  // namespace kxup_test
