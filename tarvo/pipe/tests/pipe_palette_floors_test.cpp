// The pipe palette's floor and EL lists with EL routing: the project's floors, the EL of each
// height above the chosen floor's level, and the typed EL or height carried across, whole or with
// two decimals as the decimals setting says.
#include "kxcomn/data/settings.h"
#include "pipe_palette_fixture.h"
#include "tarvo/common/records/current_project.h"

#include "host/base/text.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"

#include <algorithm>

namespace tarvo::testing {
namespace {

namespace ids = pipe_ids;

// Checks the palette's floor, EL and height lists against one another. Each test writes its
// settings and, where wanted, a project before it calls OpenPalette, then chooses or types a value
// and reads the other lists. An EL is the chosen floor's level plus the height, so a value entered
// on one side sets the other. The project name and the ini file are global state, which TearDown
// resets before the base fixture takes the palette away.
class PipePaletteFloorsTest : public PipePaletteTest {
protected:
    void TearDown() override
    {
        CurrentProjectName().clear();
        KxComn_SetIniFile(L"");
        PipePaletteTest::TearDown();
    }
    // The project "PF" current, its floors from the lowest up: B1F (level -2500), EL (the
    // reference, 0), 1F (500) and 2F (4500).
    void UseFloorProject()
    {
        KxComn_SetIniFile(Settings().settingsFile.c_str());
        fs::create_directories(Installation() / "Projects");
        WriteBytes(SystemDir() / "KxConfig.ini", "[ﾌﾟﾛｼﾞｪｸﾄ管理]\n保管場所=C:\\kx\\Projects\n");
        // From EL upwards a level is the level below plus that lower floor's ELEV: 1F lies at 0 +
        // 500 = 500 and 2F at 500 + 4000 = 4500, the level the tests work with.
        WriteBytes(Installation() / "Projects" / "PF.prj",
                   "[PROJECT]\nNAME=PF\n[KIKI-001]\nFLOOR=B1F\nELEV=3000\n"
                   "[KIKI-002]\nFLOOR=EL\nELEV=500\n[KIKI-003]\nFLOOR=1F\nELEV=4000\n"
                   "[KIKI-004]\nFLOOR=2F\nELEV=3500\n");
        CurrentProjectName() = L"PF";
    }
    void LeaveList(int id, const std::wstring& typed)
    {
        // The text goes in first, then the kill-focus notification that a user leaving the list
        // would cause. The pump runs whatever the palette posted in answer before the caller reads
        // the lists.
        ASSERT_TRUE(Control(id).SetText(typed));
        (void)host::Send(Palette().Handle(), host::msg::kCommand,
                         host::MakeWParam(id, host::notify::kComboKillFocus),
                         Control(id).AsLParam());
        host::PumpUntilIdle();
    }
};

TEST_F(PipePaletteFloorsTest, WithoutTheOptionThePaletteHasNoFloorLists)
{
    UseFloorProject();
    OpenPalette();
    EXPECT_TRUE(Control(ids::kFloorList).IsNull());
    EXPECT_TRUE(Control(ids::kElList).IsNull());
    EXPECT_TRUE(Visible(ids::kFlLabel));
}

TEST_F(PipePaletteFloorsTest, WithoutAProjectTheFloorListsAreDisabled)
{
    UseOptions("EL_ROUTE=ON");
    OpenPalette();
    ASSERT_FALSE(Control(ids::kFloorList).IsNull());
    EXPECT_FALSE(Enabled(ids::kFloorList));
    EXPECT_FALSE(Enabled(ids::kElList));
    EXPECT_TRUE(Items(ids::kFloorList).empty());
    EXPECT_FALSE(Visible(ids::kFlLabel));
    EXPECT_TRUE(Visible(ids::kElLabel));
    EXPECT_TRUE(Visible(ids::kFloorLabel));
}

TEST_F(PipePaletteFloorsTest, TheElListFollowsTheFloorAndTheHeight)
{
    UseOptions("EL_ROUTE=ON");
    UseFloorProject();
    CPipeView& palette = OpenPalette();
    host::PumpUntilIdle();
    EXPECT_EQ(Items(ids::kFloorList), (std::vector<std::wstring>{L"B1F", L"EL", L"1F", L"2F"}));
    EXPECT_EQ(Chosen(ids::kFloorList), L"B1F") << "the drawing names no floor: row 0";
    EXPECT_TRUE(Enabled(ids::kFloorList));
    EXPECT_TRUE(Enabled(ids::kElList));

    ASSERT_TRUE(Choose(ids::kFloorList, L"2F"));
    host::PumpUntilIdle();
    EXPECT_DOUBLE_EQ(palette.GetFloorLevel(), 4500.0);
    const std::vector<std::wstring> heights = Items(ids::kHeightList);
    const std::vector<std::wstring> levels = Items(ids::kElList);
    ASSERT_EQ(levels.size(), heights.size());
    // The lists run row by row: the EL in a row is 4500 plus the height in the same row, so the
    // row of height 0 has to read 4500.
    const auto zero = std::find(heights.begin(), heights.end(), L"0");
    ASSERT_NE(zero, heights.end());
    EXPECT_EQ(levels[static_cast<std::size_t>(zero - heights.begin())], L"4500");
    EXPECT_EQ(duct::controls::Selection(Control(ids::kElList)),
              duct::controls::Selection(Control(ids::kHeightList)));
}

TEST_F(PipePaletteFloorsTest, ElValuesAreWholeOrTwoDecimalsByTheDecimalsSetting)
{
    // On 2F at 4500, height 1200.7 gives EL 5700.7, rounded to 5701 without decimals; EL 6000.25
    // gives height 1500.25, or 1500. A setting of 5 gives the same texts as 2.
    const struct {
        const char* option;
        const wchar_t* elOfHeight;  // height 1200.7 on 2F
        const wchar_t* heightOfEl;  // EL 6000.25 typed on 2F
    } cases[] = {{"REALACCURACY=0", L"5701", L"1500"},
                 {"REALACCURACY=2", L"5700.7", L"1500.25"},
                 {"REALACCURACY=5", L"5700.7", L"1500.25"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        UseOptions(std::string("EL_ROUTE=ON\n") + c.option);
        UseFloorProject();
        // This replaces the palette of the case before, so the reference is taken anew each time
        // and the options have to be written first.
        CPipeView& palette = OpenPalette();
        ASSERT_TRUE(Choose(ids::kFloorList, L"2F"));
        host::PumpUntilIdle();

        LeaveList(ids::kHeightList, L"1200.7");
        // The height stays as typed even with REALACCURACY=0; only the value worked out from it is
        // rounded.
        EXPECT_EQ(palette.m_strHeight, L"1200.7");
        EXPECT_EQ(Control(ids::kElList).Text(), c.elOfHeight);
        EXPECT_EQ(Chosen(ids::kElList), c.elOfHeight);

        LeaveList(ids::kElList, L"6000.25");
        EXPECT_EQ(palette.m_strHeight, c.heightOfEl);
        EXPECT_EQ(Control(ids::kHeightList).Text(), c.heightOfEl);
    }
}

}  // namespace
}  // namespace tarvo::testing
