// The main dialog bar's wiring page over the real wiring palette: the page makes the palette (and
// hides it), a choice in the bar reaches the palette's own list and handler, and a choice in the
// palette comes back to the bar with the lists it refills.
#include "main_bar_fixture.h"
#include "tarvo/app/bar/dialog_bar.h"
#include "tarvo/app/bar/palette_copy.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/wiring/wiring_palette_host.h"
#include "tarvo/wiring/wiring_view.h"

#include "kxcomn/data/settings.h"

#include "host/ui/combo_box.h"
#include "host/ui/pump.h"

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

namespace ctl = duct::controls;

class BarWiringPaletteTest : public MainBarTest {
protected:
    void SetUp() override
    {
        MainBarTest::SetUp();
        const fs::path wiring = Installation() / "Parts" / "経路" / "配線";
        fs::create_directories(wiring);
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "経路" / "配線", wiring,
                 fs::copy_options::recursive);
        // The parts library's lists read the settings file the common library was handed.
        KxComn_SetIniFile(Settings().settingsFile.c_str());
        m_bar->ShowWiringPage();
        m_palette = wiring::WiringPalette();
        ASSERT_NE(m_palette, nullptr) << "the page makes the palette";
    }
    void TearDown() override
    {
        wiring::ResetWiringPalette();
        KxComn_SetIniFile(L"");
        MainBarTest::TearDown();
    }
    host::Dialog& Page() const
    {
        return *dynamic_cast<host::Dialog*>(host::Window::FromHandle(m_bar->PageWindow()));
    }
    std::vector<std::wstring> Items(host::WindowHandle list) const
    {
        std::vector<std::wstring> items;
        for (int i = 0; i < ctl::Count(list); ++i)
            items.push_back(ctl::ItemText(list, i));
        return items;
    }

    CWiringView* m_palette = nullptr;
};

TEST_F(BarWiringPaletteTest, ThePageMakesThePaletteHiddenAndCopiesItsLists)
{
    EXPECT_FALSE(m_palette->Handle().IsVisible()) << "the page hides the palette it made";
    EXPECT_EQ(Items(m_bar->Control(12119)), Items(m_palette->Item(291)));
    EXPECT_EQ(m_bar->Control(12119).Text(), L"電気");
    EXPECT_EQ(m_bar->Control(12107).Text(), m_palette->UseText());
}

TEST_F(BarWiringPaletteTest, ABarCategoryReachesThePaletteWhichRefillsItsKinds)
{
    ASSERT_TRUE(Page().ApplyAction({.controlId = 12119,
                                    .verb = host::UiVerb::Select,
                                    .value = std::wstring(L"電灯コンセント")}));
    host::PumpUntilIdle();
    EXPECT_EQ(m_palette->CategoryText(), L"電灯コンセント");
    EXPECT_EQ(m_palette->DivisionText(), L"電灯");
    EXPECT_EQ(m_palette->UseText(), L"天井隠ぺい");
    EXPECT_EQ(m_palette->m_strLineType, L"HIDDEN");
}

TEST_F(BarWiringPaletteTest, APaletteChoiceComesBackToTheBarWithTheListsItRefills)
{
    ASSERT_TRUE(m_palette->ApplyAction({.controlId = 291,
                                        .verb = host::UiVerb::Select,
                                        .value = std::wstring(L"電灯コンセント")}));
    host::PumpUntilIdle();
    EXPECT_EQ(m_bar->Control(12119).Text(), L"電灯コンセント");
    EXPECT_EQ(Items(m_bar->Control(12107)), Items(m_palette->Item(276)));
    EXPECT_EQ(m_bar->Control(12107).Text(), L"天井隠ぺい");
    // A standard bend of the palette shows in the bar's list.
    ASSERT_TRUE(m_palette->ApplyAction(
        {.controlId = 281, .verb = host::UiVerb::Select, .value = std::wstring(L"2曲がり60")}));
    EXPECT_EQ(ctl::Selection(m_bar->Control(12165)), 2);
    EXPECT_EQ(m_palette->Item(270).Text(), L"60");
}

}  // namespace
}  // namespace tarvo::testing
