// The reverse button "反" on the placement preview of a pipe-side part on a pipe fitting: the
// paired view turned by a quarter, a row of the reverse table, the fixed turns of REPLACE_DIR,
// unchecking back to the fitting's turn, and each change of the button acted on once.
#include "tarvo/equipment/engine/reverse_direction.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/settings.h"
#include "tarvo/duct/core/fitting_accessors.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_drag_update.h"
#include "tarvo/equipment/palette/kiki_palette_host.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo/pipe/tests/pipe_route_builder.h"

#include "host/ui/frame_window.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

namespace ctl = tarvo::duct::controls;
using equipment::KikiPlacement;

// A turn other than 0 shows whether an angle was counted from the fitting or from zero: a quarter
// on must give 120, not 90.
constexpr double kFittingTurn = 30;

// The tests stand in for the user and the preview update: they set the button's state, run the
// reverse step by hand and read the result from the dialog's fields and the drag list.
class ReverseDirectionTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        UseOptions("");
        // Each of the six views gets a preview file of its own length, so the length alone tells
        // which view the preview was built from.
        for (int view = 1; view <= 6; ++view)
            WriteBytes(Folder() / ("VALVE-0" + std::to_string(view) + ".kxf"),
                       "H 0 0 100 10\r\nL 0\r\nC 256\r\nS 0\r\nW 256\r\n2 0 0 0\r\n0 " +
                           std::to_string(100 * view) + " 0 0\r\n");
        Table("SSNM|VALVE|6|0|99|0|\n");
        pipes = std::make_unique<pipe::testing::PipeRouteBuilder>(Db());
        fitting = pipes->Elbow({500, 0, 0}, {{450, 0, 0}, {500, 50, 0}});
        SetBlockRotationById(fitting, kFittingTurn);
        palette = std::make_unique<CKikiDlg>(KikiPartRecord{}, nullptr, 1, 0);
        ASSERT_TRUE(palette->CreateModeless(&host::MainFrame()));
        palette->m_partName = L"RB";
        palette->m_drag = &drag;
        data.locate.ids = {fitting};
        ctl::Show(palette->m_reverseButton, true);
        // The step does nothing while the button is disabled, so it is enabled here for every
        // test.
        ctl::Enable(palette->m_reverseButton, true);
        equipment::InstallReverseDirection();
    }
    void TearDown() override
    {
        // The installed step goes first, so nothing can call it while the dialog is being taken
        // down. The dialog's m_drag points at a member of this fixture and is cleared before the
        // window is destroyed.
        equipment::SetReverseStep(nullptr);
        drag.RemoveAll(1);
        palette->m_drag = nullptr;
        (void)palette->DestroyWindow();
        palette.reset();
        pipes.reset();
        // The placement settings and the ini file name live outside the fixture and would
        // otherwise carry over into the next test.
        equipment::ResetKikiPlacement();
        KxComn_SetIniFile(L"");
        RouteDrawingTest::TearDown();
    }
    void UseOptions(const std::string& options)
    {
        // The settings text has to be written first, because the next line passes on the path of
        // that file.
        UseSettingsText("区切り記号=|", options);
        KxComn_SetIniFile(Settings().settingsFile.c_str());
    }
    fs::path Folder() const { return Installation() / "Parts" / "配管"; }
    void Table(const std::string& text) const { WriteBytes(Folder() / "VALVE.csv", text); }
    void Choose(int view)
    {
        palette->m_partRecord.drawing =
            L"C:\\kx\\Parts\\配管\\VALVE-0" + std::to_wstring(view) + L".dxf";
        // The drawing is held in two places, the dialog's record and the shared placement
        // settings; both are set so that they agree at the start.
        KikiPlacement().currentPart.drawing = palette->m_partRecord.drawing;
    }
    // Sets the button as a press leaves it and runs the preview update's step.
    bool Press(bool checked)
    {
        ctl::SetCheck(palette->m_reverseButton, checked);
        // True means the step acted on a change of the button; false means it left everything as
        // it was.
        return equipment::RunReverseStep(*palette, data);
    }
    std::wstring Drawing() const { return palette->m_partRecord.drawing; }
    // The preview's width tells the view's drawing (view n is 100 n long).
    double PreviewLength() const
    {
        // Anything but exactly one entity gives -1, a length no view has, so a missing or doubled
        // preview fails the comparison.
        if (drag.Length() != 1 || drag.At(0) == nullptr)
            return -1;
        const auto box = drag.At(0)->GeomExtents();
        return box ? box->Max().x - box->Min().x : -1;
    }

    std::unique_ptr<pipe::testing::PipeRouteBuilder> pipes;
    host::ObjectId fitting;
    std::unique_ptr<CKikiDlg> palette;
    CDrag drag;
    dragdata data;
};

TEST_F(ReverseDirectionTest, WithoutATableTheCheckedButtonTakesThePairedViewAQuarterOn)
{
    Choose(3);
    // View 3 is paired with 4, and the angle becomes 30 + 90 = 120.
    ASSERT_TRUE(Press(true));
    EXPECT_EQ(Drawing(), L"C:\\kx\\Parts\\配管\\VALVE-04.dxf");
    EXPECT_EQ(KikiPlacement().currentViewNumber, 4);
    EXPECT_DOUBLE_EQ(palette->m_angle, kFittingTurn + 90);
    EXPECT_DOUBLE_EQ(PreviewLength(), 400) << "the preview is built from the new view";

    EXPECT_FALSE(Press(true)) << "the same state again is not acted on";
    EXPECT_EQ(Drawing(), L"C:\\kx\\Parts\\配管\\VALVE-04.dxf");

    ASSERT_TRUE(Press(false));
    EXPECT_EQ(Drawing(), L"C:\\kx\\Parts\\配管\\VALVE-03.dxf") << "the paired view of 04";
    EXPECT_DOUBLE_EQ(palette->m_angle, kFittingTurn) << "unchecked: the fitting's turn";
    EXPECT_FALSE(Press(false));
}

TEST_F(ReverseDirectionTest, ATableRowGivesItsViewAndTurn)
{
    // The row reads view 3, new view 6, turn 45, so the angle becomes 30 + 45 = 75 and the pair 3
    // and 4 is not used.
    WriteBytes(SystemDir() / "置換反転.csv", "3|6|45\n7\n");
    Choose(3);
    ASSERT_TRUE(Press(true));
    EXPECT_EQ(Drawing(), L"C:\\kx\\Parts\\配管\\VALVE-06.dxf");
    EXPECT_DOUBLE_EQ(palette->m_angle, kFittingTurn + 45);
}

TEST_F(ReverseDirectionTest, ReplaceDirTurnsAnElbowFamilyByItsOwnRule)
{
    UseOptions("REPLACE_DIR=ON");
    Table("SSNM|VALVE|6|0|99|0|\nSSCL|1/2|6|0|99|0|\n");
    Choose(1);
    // The family's rule takes view 1 to 2 with a quarter turn, 30 + 90 = 120. Unchecking goes back
    // to view 1 and to the fitting's own 30.
    ASSERT_TRUE(Press(true));
    EXPECT_EQ(Drawing(), L"C:\\kx\\Parts\\配管\\VALVE-02.dxf");
    EXPECT_DOUBLE_EQ(palette->m_angle, kFittingTurn + 90);
    ASSERT_TRUE(Press(false));
    EXPECT_EQ(Drawing(), L"C:\\kx\\Parts\\配管\\VALVE-01.dxf") << "RBL9 at view 02: back to 01";
    EXPECT_DOUBLE_EQ(palette->m_angle, kFittingTurn);
}

TEST_F(ReverseDirectionTest, NothingHappensOffAPipePartOrWithTheButtonDisabled)
{
    Choose(3);
    ctl::Enable(palette->m_reverseButton, false);
    EXPECT_FALSE(Press(true));
    ctl::Enable(palette->m_reverseButton, true);
    data.locate.ids.clear();
    EXPECT_FALSE(Press(true)) << "no located pipe part";
    EXPECT_EQ(Drawing(), L"C:\\kx\\Parts\\配管\\VALVE-03.dxf");
    data.locate.ids = {fitting};
    // A refused press can still use up the state: the button was checked during the refused calls,
    // so checking it again is no change even with the fitting located. Only the uncheck that
    // follows is acted on.
    EXPECT_FALSE(Press(true)) << "the state was taken already";
    ASSERT_TRUE(Press(false));
}

TEST(ReversedVersionText, TheKeptVersionTakesTheReversedViewAndTheTurnDifference)
{
    // The view of the kept text picks the row, here 3 to 6 with turn 45. The angle is the given
    // one less that turn, 135 - 45 = 90, and the third and fourth fields come from the other text.
    // With 0 given, -45 becomes 315. If no row fits or the other text has too few fields, the kept
    // text comes back unchanged.
    const std::vector<equipment::ReverseTableRow> table = {{3, 6, 45}, {1, 2, 90}};
    EXPECT_EQ(equipment::ReversedVersionText(L"03,0,03,A", L"01,0,02,B", 135, table),
              L"06,90.00,02,B");
    EXPECT_EQ(equipment::ReversedVersionText(L"03,0,03,A", L"01,0,06,B", 135, table),
              L"06,0.00,06,B")
        << "the fitting already in the reversed view";
    EXPECT_EQ(equipment::ReversedVersionText(L"03,0,03,A", L"01,0,02,B", 0, table),
              L"06,315.00,02,B")
        << "a negative difference goes round";
    EXPECT_EQ(equipment::ReversedVersionText(L"05,0", L"01,0,02,B", 0, table), L"05,0")
        << "no row for the kept view";
    EXPECT_EQ(equipment::ReversedVersionText(L"03,0,03,A", L"01,0", 0, table), L"03,0,03,A");
}

}  // namespace
}  // namespace tarvo::testing
