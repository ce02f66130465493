// The dimension dialog as the plug-in registers it at load: the modeless window of the
// variable-part commands at the active view's corner, the modal model-line editor, Cancel's effect
// on the part being edited, and the nozzle request the nozzle add-in reads.
#include "tarvo/app/shell/addin_hooks.h"
#include "tarvo/app/tests/new_drawing_fixture.h"
#include "tarvo/common/double_click_state.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/equipment/engine/variable_part_dialog.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo/equipment/paramparts/metric_dialog.h"
#include "tarvo/ui/variablepart/wp_metric_dialog.h"

#include "host/db/block_record.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/ui/frame_window.h"
#include "host/ui/input_queue.h"
#include "host/ui/view.h"

#include <gtest/gtest.h>

namespace tarvo::ui::variablepart {
namespace {

namespace fs = std::filesystem;

// The tests share one part, VP-1, with a single pattern numbered 1. The pattern line holds the
// model, the number, then title, id and value in threes, which makes two rows: SSW0 at 1600 and
// SSL0 at 800. The parameter file is named by part name plus pattern number, hence VP-11.csw.
class VariablePartSeamsTest : public tarvo::testing::NewDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(NewDrawingTest::SetUp());
        UseSettingsText("");
        const fs::path folder = Installation() / "Parts" / "機器";
        tarvo::testing::WriteBytes(folder / "VP-1.csv", "SPNM|VP-1.dxf|\nSBNM|VP-1|\n");
        tarvo::testing::WriteBytes(folder / "VP-1.pat", "VP-1A|1|幅|SSW0|1600|奥行|SSL0|800\n");
        tarvo::testing::WriteBytes(folder / "VP-11.csw", "SSW0|1600|1|0|0|0|\nSSL0|800|1|0|0|0|\n");
    }
    void TearDown() override
    {
        // The dialog is reached through a global accessor and an accepted modeless window is only
        // hidden, so it has to be destroyed before the fixture underneath goes.
        equipment::CurrentVariablePartDialog().Destroy();
        NewDrawingTest::TearDown();
    }
    static constexpr wchar_t kPart[] = L"C:\\kx\\Parts\\機器\\VP-1.csv";
};

TEST_F(VariablePartSeamsTest, TheVariablePartCommandsGetTheModelessWindowAtTheViewsCorner)
{
    equipment::VariablePartDialog& dialog = equipment::CurrentVariablePartDialog();
    ASSERT_TRUE(dialog.Create({kPart, L"P001", std::nullopt}));
    ASSERT_TRUE(dialog.HasWindow());
    ASSERT_NE(g_pVariableDlg, nullptr);
    EXPECT_TRUE(g_pVariableDlg->Handle().IsVisible());
    if (const host::View* view = host::MainFrame().ActiveView()) {
        const host::RectPx corner = view->Handle().ScreenRect();
        const host::RectPx at = g_pVariableDlg->Handle().ScreenRect();
        EXPECT_EQ(at.left, corner.left);
        EXPECT_EQ(at.top, corner.top);
    }
    // Cells are addressed by column, then row: this is the value of the SSW0 row. The typed 1700
    // comes back as 1700.0, and the untouched SSL0 row gives its pattern value 800 as 800.0.
    std::wstring width = L"1700";
    g_pVariableDlg->Grid().SetCellText(1, 0, &width);
    g_pVariableDlg->OnAccept();
    const equipment::VariablePartDialogValues values = dialog.Values();
    EXPECT_EQ(values.paramIds, (host::StringList{L"SSW0", L"SSL0"}));
    EXPECT_EQ(values.paramValues, (host::StringList{L"1700.0", L"800.0"}));
    EXPECT_EQ(values.patternFile, L"C:\\kx\\Parts\\機器\\VP-11.csw");
}

TEST_F(VariablePartSeamsTest, CancelWithoutTheKeepFlagForgetsTheEditedPart)
{
    host::ObjectId part;
    {
        // The inner scope closes the block record before a dialog opens. The line serves only for
        // its id, since the cases just ask whether editedPart is null.
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        part = space->AppendEntity(std::make_unique<host::Line>(host::Point3d(0, 0, 0),
                                                                host::Point3d(1, 0, 0)))
                   .ValueOr(host::ObjectId{});
    }
    struct Case {
        bool keep;
        bool editedAfter;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.keep);
        // Both values are set anew in each round because Cancel changes them. With the flag set
        // the part survives and the flag is used up; with it clear editedPart becomes null.
        equipment::KikiPlacement().variablePart.editedPart = part;
        DoubleClicks().paramEditRequested = c.keep;
        ASSERT_TRUE(equipment::CurrentVariablePartDialog().Create({kPart, L"P001", std::nullopt}));
        ASSERT_NE(g_pVariableDlg, nullptr);
        g_pVariableDlg->OnCancelButton();
        EXPECT_EQ(!equipment::KikiPlacement().variablePart.editedPart.IsNull(), c.editedAfter);
        EXPECT_FALSE(DoubleClicks().paramEditRequested);
        EXPECT_FALSE(equipment::CurrentVariablePartDialog().HasWindow());
    }
}

TEST_F(VariablePartSeamsTest, TheModelNumberEditorRunsTheDialogModally)
{
    duct::DuctOptions().parametricEquipmentEditing = 3;
    // The click is queued first because RunMetricDialog does not return until the dialog has
    // ended. Nothing is typed, yet 1600 comes back as 1600.0.
    host::InputQueue::Get().Push(host::UiAction{.controlId = host::kIdOk, .verb = host::UiVerb::Click});
    const paramparts::MetricDialogAnswer answer = paramparts::RunMetricDialog(
        {.partPath = kPart, .modelLine = L"VP-1A|1|幅|SSW0|1600", .nextSetNumber = 0});
    EXPECT_EQ(answer.result, host::kIdOk);
    EXPECT_EQ(answer.modelLine, L"VP-1A|1|幅|SSW0|1600.0");
}

TEST_F(VariablePartSeamsTest, TheNozzleRequestComesBackUntilItIsCleared)
{
    equipment::KikiVariablePart& part = equipment::KikiPlacement().variablePart;
    part.nozzleRequestReady = true;
    part.nozzleParam = L"P-7";
    // Reading does not use the request up: the second call gets the same answer as the first.
    for (int call = 0; call < 2; ++call) {
        char flag = 0;
        std::wstring text;
        tessal_GetInitNozzleSetParam(&flag, &text);
        EXPECT_EQ(flag, 1);
        EXPECT_EQ(text, L"P-7");
    }
    tessal_SetInitNozzleSetParam();
    // The outputs start with other values than expected, to show that a cleared request overwrites
    // them with 0 and an empty text.
    char flag = 1;
    std::wstring text = L"x";
    tessal_GetInitNozzleSetParam(&flag, &text);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(text, L"");
    tessal_GetInitNozzleSetParam(nullptr, nullptr);
}

}  // namespace
}  // namespace tarvo::ui::variablepart
