// The customer variant's rows of the project's pipe systems in the pipe palette: the sizes they
// offer (357 and the B sizes of 393) and the insulation of the chosen B size on 375, with the
// material that goes with it.
#include "kxcomn/data/settings.h"
#include "pipe_palette_fixture.h"
#include "tarvo/common/records/current_project.h"

#include "host/ui/pump.h"

#include "host/ui/input_queue.h"
#include "host/ui/menu.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include <fstream>
#include <iterator>
#include <string>

namespace tarvo::testing {
namespace {

namespace ids = pipe_ids;

class PipePaletteVariantTest : public PipePaletteTest {
protected:
    void SetUp() override
    {
        PipePaletteTest::SetUp();
        UseOptions("", "CUSTOMNAME=モルヴァン");
        WriteBytes(SystemDir() / "Custom" / "mv.ini", "[環境設定]\n作図=単複\n");
        // The route table of 給水/鋼管 gives the variant layout.
        const fs::path table = UseFolder("給水", "鋼管") / "鋼管.csv";
        std::ifstream in(table, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        const std::string code = "SCO.|0|";
        const auto at = bytes.find(code);
        ASSERT_NE(at, std::string::npos);
        bytes.replace(at, code.size(), "SCO.|MV,1F|");
        WriteBytes(table, bytes);
        // The project's systems of 給水/鋼管: two insulations for 1B in SGP, one for 2B in VLP.
        KxComn_SetIniFile(Settings().settingsFile.c_str());
        fs::create_directories(Installation() / "Projects");
        WriteBytes(SystemDir() / "KxConfig.ini", "[ﾌﾟﾛｼﾞｪｸﾄ管理]\n保管場所=C:\\kx\\Projects\n");
        WriteBytes(Installation() / "Projects" / "PV.prj",
                   "[PROJECT]\nNAME=PV\n"
                   "[PIPE-001]\nUSED=給水\nLINEAGE=鋼管\nKIND=SGP\n"
                   "MVPARAM-1=保温材5mm\nMVPARAM-2=1B\nMVPARAM-3=GW25\n"
                   "[PIPE-002]\nUSED=給水\nLINEAGE=鋼管\nKIND=SGP\n"
                   "MVPARAM-1=保温材10mm\nMVPARAM-2=1B\nMVPARAM-3=GW40\n"
                   "[PIPE-003]\nUSED=給水\nLINEAGE=鋼管\nKIND=VLP\n"
                   "MVPARAM-1=特注\nMVPARAM-2=2B\nMVPARAM-3=PE20\n");
        CurrentProjectName() = L"PV";
    }
    void TearDown() override
    {
        CurrentProjectName().clear();
        KxComn_SetIniFile(L"");
        PipePaletteTest::TearDown();
    }
    std::wstring InsulationCaption() const { return Control(ids::kInsulationButton).Text(); }
};

TEST_F(PipePaletteVariantTest, TheVariantRowsGiveTheSizesAndTheInsulationOfEachBSize)
{
    CPipeView& palette = OpenPalette();
    host::PumpUntilIdle();
    ASSERT_EQ(Chosen(ids::kClassificationList), L"給水");
    ASSERT_EQ(palette.m_strVariant, L"MV");
    // One size per B size of the rows, in the rows' order.
    EXPECT_EQ(Items(ids::kSizeList), (std::vector<std::wstring>{L"25", L"50"}));
    EXPECT_EQ(Items(ids::kBSizeList), (std::vector<std::wstring>{L"1B", L"2B"}));
    EXPECT_EQ(Chosen(ids::kBSizeList), L"1B");
    EXPECT_EQ(palette.m_strSize, L"25");
    EXPECT_TRUE(Visible(ids::kInsulationButton));
    EXPECT_EQ(palette.m_strInsulation, L"GW25");
    EXPECT_EQ(InsulationCaption(), L"保温材5mm");
    EXPECT_EQ(Chosen(ids::kMaterialList), L"SGP");

    // Another B size: its insulation, shown by name, and its material.
    ASSERT_TRUE(Choose(ids::kBSizeList, L"2B"));
    host::PumpUntilIdle();
    EXPECT_EQ(Chosen(ids::kSizeList), L"50");
    EXPECT_EQ(palette.m_strInsulation, L"PE20");
    EXPECT_EQ(InsulationCaption(), L"PE20");
    EXPECT_EQ(Chosen(ids::kMaterialList), L"VLP");
    EXPECT_EQ(Chosen(ids::kBSizeList), L"2B") << "the sizes of the new material keep the B size";

    // Back to 1B with an insulation of its second row kept.
    palette.m_strInsulation = L"GW40";
    ASSERT_TRUE(Choose(ids::kBSizeList, L"1B"));
    host::PumpUntilIdle();
    EXPECT_EQ(palette.m_strInsulation, L"GW40");
    EXPECT_EQ(InsulationCaption(), L"保温材10mm");
    EXPECT_EQ(Chosen(ids::kMaterialList), L"SGP");
    // Not kept: the first row.
    palette.UpdateInsulation(false);
    EXPECT_EQ(palette.m_strInsulation, L"GW25");
    // Without rows: none.
    CurrentProjectName() = L"";
    palette.UpdateInsulation(true);
    EXPECT_EQ(palette.m_strInsulation, L"なし");
    EXPECT_EQ(InsulationCaption(), L"なし");
}

TEST_F(PipePaletteVariantTest, TheInsulationMenuGroupsTheRowsByCaptionAndTakesTheOneChosen)
{
    CPipeView& palette = OpenPalette();
    host::PumpUntilIdle();
    ASSERT_EQ(Chosen(ids::kBSizeList), L"1B");
    std::wstring shape;
    host::SetMenuTrackingHook([&](const host::Menu& menu, host::PointPx) {
        for (int i = 0; i < menu.Count(); ++i) {
            shape += menu.ItemText(i) + L"[";
            if (const host::Menu* sub = menu.SubMenu(i))
                for (int j = 0; j < sub->Count(); ++j)
                    shape += sub->ItemText(j) + L":" + std::to_wstring(sub->ItemId(j)) + L" ";
            shape += L"]";
        }
        host::InputQueue::Get().Push(host::MenuAnswer{.commandId = 2});
    });
    const auto press = [&] {
        (void)host::Send(palette.Handle(), host::msg::kCommand,
                         host::MakeWParam(ids::kInsulationButton, host::notify::kButtonClicked),
                         Control(ids::kInsulationButton).AsLParam());
    };
    press();
    host::SetMenuTrackingHook({});
    EXPECT_EQ(shape, L"保温材5mm[GW25:1 ]保温材10mm[GW40:2 ]");
    EXPECT_EQ(palette.m_strInsulation, L"GW40");
    EXPECT_EQ(InsulationCaption(), L"保温材10mm");

    // Without rows there is no menu.
    CurrentProjectName() = L"";
    shape.clear();
    host::SetMenuTrackingHook([&](const host::Menu&, host::PointPx) { shape = L"shown"; });
    press();
    host::SetMenuTrackingHook({});
    EXPECT_EQ(shape, L"");
    EXPECT_EQ(palette.m_strInsulation, L"GW40");
}

TEST_F(PipePaletteVariantTest, WithoutTheCustomerTheSizesAreTheWholeTable)
{
    UseOptions("");
    CPipeView& palette = OpenPalette();
    host::PumpUntilIdle();
    EXPECT_EQ(palette.m_strVariant, L"");
    EXPECT_GT(Items(ids::kSizeList).size(), 2u);
    EXPECT_EQ(Items(ids::kSizeList).front(), L"15");
    EXPECT_FALSE(Visible(ids::kInsulationButton));
    EXPECT_EQ(InsulationCaption(), L"保温材5mm") << "the insulation is the variant's only";
}

}  // namespace
}  // namespace tarvo::testing
