// The image dialog and the layout list as a user sees them: which controls are greyed by the
// check boxes, the tab and the page-setup state; OK on a drawing without layouts; the layout
// list refusing an OK with nothing ticked; and KX_MAKEIMAGE skipping only the first of several
// layouts after a pick-up that found nothing.
#include "AddIn/KXPlotImage/app/addin_state.h"
#include "AddIn/KXPlotImage/pickup/pickup_records.h"
#include "AddIn/KXPlotImage/plot/layout_plot.h"
#include "AddIn/KXPlotImage/plot/plot_image_state.h"
#include "AddIn/KXPlotImage/ui/layout_list_dialog.h"
#include "AddIn/KXPlotImage/ui/plot_image_dialog.h"

#include "host/base/paths.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/list_view.h"
#include "host/ui/message.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

namespace kxplot::test {
namespace {

namespace ids = plot_dialog;

// Drives the real dialogs without a user. The lists that normally come from settings are filled in
// by hand, so a test changes the shared state first and then creates the dialog that reads it.
class PlotDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // PlotImage() and Pickup() are shared by the whole process, so what an earlier test left
        // there would otherwise decide which controls are grey.
        ResetProcessState();
        host::Transcript::Get().Clear();
        ASSERT_TRUE(host::DocumentManager::Get().New());
        PlotImageState& state = PlotImage();
        // Names and extensions are parallel lists: entry n of one belongs to entry n of the other,
        // so both need the same length.
        state.formatNames = {L"TIFF Version 6 (CCITT G4 2D 圧縮) カスタム"};
        state.formatExtensions = {L"TIF"};
        state.paperSizes = {L"A1 200dpi (6622.05 X 4677.16 ピクセル)"};
        state.plotStyles = {L"default", L"monochrome.ctb"};
    }
    void TearDown() override
    {
        host::DocumentManager::Get().CloseAll();
        ResetProcessState();
    }
    static bool Enabled(const host::Dialog& dialog, int id) { return dialog.Item(id).IsEnabled(); }
    static void Click(const host::Dialog& dialog, int id)
    {
        // Sends the click as a message to the control, so the dialog's own handling of the tick
        // and of the greying runs as it does for a user.
        host::Send(dialog.Item(id), host::msg::kUserClick);
    }
    static int ComboCount(const host::Dialog& dialog, int id)
    {
        return static_cast<int>(host::Send(dialog.Item(id), host::msg::kComboGetCount));
    }
};

TEST_F(PlotDialogTest, OnALayoutTabEverythingStartsEnabledAndTheBoxesGreyTheirControls)
{
    PlotImageDlg dialog;
    // A modeless dialog returns at once, so its controls can be examined here; the test then has
    // to end it itself.
    ASSERT_TRUE(dialog.CreateModeless());
    for (int id : {ids::kFormat, ids::kPaper, ids::kStyle, ids::kStyleSwitch, ids::kDefaultSettings,
                   ids::kPickup})
        EXPECT_TRUE(Enabled(dialog, id)) << id;
    EXPECT_EQ(host::Send(dialog.Item(ids::kPickup), host::msg::kButtonGetCheck), 1);
    // Both style names from SetUp are listed, "default" among them, because the page setup counts
    // as usable here.
    EXPECT_EQ(ComboCount(dialog, ids::kStyle), 2);
    Click(dialog, ids::kStyleSwitch);  // off
    EXPECT_FALSE(Enabled(dialog, ids::kStyle));
    EXPECT_TRUE(Enabled(dialog, ids::kFormat));
    Click(dialog, ids::kStyleSwitch);  // on again
    EXPECT_TRUE(Enabled(dialog, ids::kStyle));
    // Ticking this box hands the choice to the page setup, so the lists, two of their labels and
    // the style switch itself go grey together. Clicking it again has to bring them back.
    Click(dialog, ids::kDefaultSettings);  // the page setup as it is
    for (int id : {ids::kFormat, ids::kPaper, ids::kStyle, ids::kStyleSwitch, ids::kFormatLabel,
                   ids::kPaperLabel})
        EXPECT_FALSE(Enabled(dialog, id)) << id;
    Click(dialog, ids::kDefaultSettings);
    EXPECT_TRUE(Enabled(dialog, ids::kFormat));
    dialog.End(host::kIdCancel);
}

TEST_F(PlotDialogTest, TheModelTabAndAnUnusablePageSetupDisableTheirBoxes)
{
    PlotImageState& state = PlotImage();
    // Both values are set before the dialog is created, since the initial greying is worked out
    // from them.
    state.modelTab = true;
    state.pageSetupState = kNoPaperSize;
    PlotImageDlg dialog;
    ASSERT_TRUE(dialog.CreateModeless());
    EXPECT_FALSE(Enabled(dialog, ids::kPickup));
    // The box is cleared as well as greyed, so code that reads the tick sees pick-up as off on the
    // model tab.
    EXPECT_EQ(host::Send(dialog.Item(ids::kPickup), host::msg::kButtonGetCheck), 0);
    EXPECT_FALSE(Enabled(dialog, ids::kDefaultSettings));
    EXPECT_TRUE(Enabled(dialog, ids::kFormat)) << "the format, paper and style are used";
    // SetUp gave two styles; "default" is dropped because it would stand for a page setup that
    // cannot be used, which leaves monochrome.ctb.
    EXPECT_EQ(ComboCount(dialog, ids::kStyle), 1) << "no default names without a print size";
    dialog.End(host::kIdCancel);
}

TEST_F(PlotDialogTest, WithoutRasterFormatsTheFormatListIsEmpty)
{
    // Both lists are cleared together to keep them parallel.
    PlotImage().formatNames.clear();  // an odd プロッタ名 gives none
    PlotImage().formatExtensions.clear();
    PlotImageDlg dialog;
    ASSERT_TRUE(dialog.CreateModeless());
    EXPECT_EQ(ComboCount(dialog, ids::kFormat), 0);
    // An empty list has no selection, so the format index is -1 and must not be used to index the
    // name or extension list.
    EXPECT_EQ(host::Send(dialog.Item(ids::kFormat), host::msg::kComboGetCurSel), -1);
    dialog.End(host::kIdCancel);
}

TEST_F(PlotDialogTest, OkOnADrawingWithoutLayoutsSaysSoAndCloses)
{
    host::Database& db = host::DocumentManager::Get().Current()->GetDatabase();
    {
        // The inner scope closes the dictionary before the dialog looks for layouts in it.
        auto layouts = host::OpenForWrite<host::Dictionary>(db.LayoutDictionaryId());
        ASSERT_TRUE(layouts);
        ASSERT_EQ(layouts->Remove(L"Layout1"), host::Status::Ok);
    }
    PlotImageDlg dialog;
    ASSERT_TRUE(dialog.CreateModeless());
    dialog.OnAccept();
    EXPECT_NE(host::Transcript::Get().Text().find(L"レイアウトタブが設定されていません。"),
              std::wstring::npos);
    // Here OK closes the dialog although nothing was chosen, unlike the layout list, which stays
    // open when no layout is ticked.
    EXPECT_FALSE(dialog.Handle().Exists()) << "closed";
    EXPECT_TRUE(PlotImage().chosenLayouts.empty());
}

TEST_F(PlotDialogTest, TheLayoutListTicksEveryLayoutAndRefusesAnOkWithNoneTicked)
{
    // The list is built from these names when it is created, and each starts ticked. This test
    // does not create such layouts in the drawing.
    PlotImage().offeredLayouts = {L"S1", L"S2"};
    CLayoutList list;
    ASSERT_TRUE(list.CreateModeless());
    ASSERT_EQ(list.List().Count(), 2);
    EXPECT_TRUE(list.List().IsChecked(0));
    EXPECT_TRUE(list.List().IsChecked(1));
    (void)list.List().SetCheck(0, false);
    (void)list.List().SetCheck(1, false);
    list.OnAccept();
    ASSERT_EQ(host::Transcript::Get().MessageBoxes().size(), 1u);
    // The wide blank at the end belongs to the message, and the comparison is exact.
    EXPECT_EQ(host::Transcript::Get().MessageBoxes()[0].text, L"レイアウトタブを指定して下さい。　");
    EXPECT_TRUE(list.Handle().Exists()) << "the list stays open";
    EXPECT_TRUE(PlotImage().chosenLayouts.empty());
    (void)list.List().SetCheck(1, true);
    // The same dialog accepts on the second try, which shows that the refusal left it usable. Just
    // the ticked name is handed on.
    list.OnAccept();
    EXPECT_EQ(PlotImage().chosenLayouts, (host::StringList{L"S2"}));
}

TEST_F(PlotDialogTest, AfterAPickUpThatFoundNothingOnlyTheFirstOfSeveralLayoutsIsSkipped)
{
    Pickup().imageMode = true;
    Pickup().cancelled = true;
    Pickup().outputPath = L"C:\\dwg\\A.tif";
    PlotImageState& state = PlotImage();
    // The same name twice is enough: what counts is that the command takes two turns.
    state.chosenLayouts = {L"Layout1", L"Layout1"};
    state.defaultSettings = true;  // the page setup's own device: none, so the plot fails plainly
    // The first turn meets the cancelled flag, clears it and plots nothing, so the second turn
    // goes ahead.
    MakeImageCommand();
    EXPECT_FALSE(Pickup().cancelled);
    // The second layout got as far as the publish engine, which has no device to plot with.
    const auto& boxes = host::Transcript::Get().MessageBoxes();
    // One box is the proof: none would mean that both layouts were skipped, two that neither was.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"印刷処理が正常に起動できません。　");
}

}  // namespace
}  // namespace kxplot::test
