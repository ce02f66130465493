// The palette's floor list and level link with a current project: the floors of the project,
// the drawing's floor chosen, the level shown as height plus floor level and the height taken
// back from a typed level.
#include "tarvo/common/records/current_project.h"
#include "tarvo/app/tests/project_files_fixture.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_ids.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"

#include "host/db/database.h"
#include "host/editor/document_manager.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace tarvo::testing {
namespace {

namespace ids = equipment::kiki;
namespace ctl = duct::controls;

// Opens real palettes against a written project of three floors. A test sets the project name and
// the placement settings first and opens the palette after that, because the palette takes them up
// while it is created.
class KikiFloorLevelsTest : public ProjectFilesTest {
protected:
    void SetUp() override
    {
        ProjectFilesTest::SetUp();
        // Floor mode (EL_ROUTE) gives the palette its floor list and level field.
        duct::DuctOptions().elRoute = true;
        doc = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
        host::SetWorkingDatabase(&doc->GetDatabase());
        // The elevations differ so that a mix-up shows: 1F stands at 0, and 2F at 4000, which is
        // the ELEV of 1F and not its own 3500.
        WriteProject("KIKI",
                     "[PROJECT]\nNAME=KIKI\n"
                     "[KIKI-001]\nFLOOR=1F\nELEV=4000\n"
                     "[KIKI-002]\nFLOOR=2F\nELEV=3500\n"
                     "[KIKI-003]\nFLOOR=3F\nELEV=3000\n");
    }
    void TearDown() override
    {
        // The palette goes first, while the working database is still set.
        palette.reset();
        host::SetWorkingDatabase(nullptr);
        ProjectFilesTest::TearDown();
    }
    CKikiDlg& Open()
    {
        palette = std::make_unique<CKikiDlg>(KikiPartRecord{}, nullptr, 0, 0);
        // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_TRUE(palette->CreateModeless(&host::MainFrame()));
        return *palette;
    }
    // Imitates typing into a field and leaving it: the text is set, then the kill-focus notice is
    // sent to the dialog, whose handler does the recalculation.
    void Leave(int id, const std::wstring& text)
    {
        (void)palette->Item(id).SetText(text);
        (void)host::Send(palette->Handle(), host::msg::kCommand,
                         host::MakeWParam(static_cast<unsigned>(id), host::notify::kEditKillFocus),
                         palette->Item(id).AsLParam());
    }

    host::Document* doc = nullptr;
    // Owns the open palette; references handed out by Open() are valid only until it is replaced
    // or reset.
    std::unique_ptr<CKikiDlg> palette;
};

TEST_F(KikiFloorLevelsTest, TheLevelFollowsTheHeightAndTheChosenFloor)
{
    CurrentProjectName() = L"KIKI";
    CKikiDlg& p = Open();
    const host::WindowHandle floors = p.Item(ids::kFloorCombo);
    const host::WindowHandle level = p.Item(ids::kElEdit);
    ASSERT_EQ(ctl::Count(floors), 3);
    EXPECT_EQ(ctl::SelectedText(floors), L"1F") << "no drawing floor: the first";
    EXPECT_TRUE(level.IsEnabled());
    // Height 0 plus the level 0 of the first floor.
    EXPECT_EQ(level.Text(), L"0");

    // Selecting is followed by the selection notice, sent by hand, so that the palette takes over
    // the new floor's level.
    ctl::Select(floors, 1);
    (void)host::Send(p.Handle(), host::msg::kCommand,
                     host::MakeWParam(ids::kFloorCombo, host::notify::kComboSelChange),
                     floors.AsLParam());
    EXPECT_DOUBLE_EQ(p.m_floorLevel, 4000);
    EXPECT_EQ(level.Text(), L"4000");

    Leave(ids::kHeightEdit, L"2500");
    EXPECT_EQ(level.Text(), L"6500") << "the height plus the floor's level";
    // The reverse direction: 5000 - 4000 leaves a height of 1000, in the field and in m_height
    // alike.
    Leave(ids::kElEdit, L"5000");
    EXPECT_EQ(p.Item(ids::kHeightEdit).Text(), L"1000");
    EXPECT_DOUBLE_EQ(p.m_height, 1000);
    // Uses the height passed in, not the current 1000: 250 + 4000 = 4250.
    EXPECT_EQ(p.FormatLevelText(L"250"), L"4250");
}

TEST_F(KikiFloorLevelsTest, TheSystemModeKeepsTheFloorControlsOff)
{
    CurrentProjectName() = L"KIKI";
    // Has to be set before Open(), as the state of the controls is checked right after creation.
    equipment::KikiPlacement().systemMode = true;
    CKikiDlg& p = Open();
    EXPECT_FALSE(p.Item(ids::kElEdit).IsEnabled());
    EXPECT_FALSE(p.Item(ids::kFloorCombo).IsEnabled());
    EXPECT_EQ(ctl::Count(p.Item(ids::kFloorCombo)), 3) << "the floors are listed all the same";
}

TEST_F(KikiFloorLevelsTest, AVariablePartTakesTheHeightAndFloorItsCommandLeft)
{
    CurrentProjectName() = L"KIKI";
    equipment::KikiPlacement().variableRequest = {true, L"1234.6", L"", L"2F", L"E-1"};
    // Replaces the open palette on each call, so a reference from an earlier call must not be used
    // afterwards; the inner blocks keep p that short-lived. The kind 5 stands for the variable
    // part.
    auto open = [&](int kind) -> CKikiDlg& {
        palette = std::make_unique<CKikiDlg>(KikiPartRecord{}, nullptr, kind, 0);
        EXPECT_TRUE(palette->CreateModeless(&host::MainFrame()));
        return *palette;
    };
    {
        CKikiDlg& p = open(5);
        EXPECT_DOUBLE_EQ(p.m_height, 1235) << "as the records write it, no decimals set";
        EXPECT_EQ(p.Item(ids::kHeightEdit).Text(), L"1235");
        EXPECT_EQ(ctl::SelectedText(p.Item(ids::kFloorCombo)), L"2F");
        EXPECT_DOUBLE_EQ(p.m_floorLevel, 4000) << "the floor's change was processed";
        // The rounded height plus the floor's level: 1235 + 4000 = 5235.
        EXPECT_EQ(p.Item(ids::kElEdit).Text(), L"5235");
    }
    equipment::KikiPlacement().variableRequest.floor = L"9F";
    {
        CKikiDlg& p = open(5);
        EXPECT_EQ(ctl::SelectedText(p.Item(ids::kFloorCombo)), L"1F")
            << "a floor the project lacks leaves the drawing's";
    }
    CKikiDlg& plain = open(0);
    EXPECT_DOUBLE_EQ(plain.m_height, 0) << "only the variable part reads the request";
    // The request still holds the height 1234.6; only the flag is cleared, and that is enough for
    // it to be ignored.
    equipment::KikiPlacement().variableRequest.pending = false;
    EXPECT_DOUBLE_EQ(open(5).m_height, 0) << "nothing pending";
}

}  // namespace
}  // namespace tarvo::testing
