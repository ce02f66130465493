// The tooltips of the main dialog bar's pages: the texts of the page built last, shown when the
// mouse rests on a control, and the tip's colours and margins set once per group of pages.
#include "main_bar_fixture.h"
#include "tarvo/app/bar/dialog_bar.h"
#include "tarvo/common/windows/palette_registry.h"

#include "host/ui/clock.h"
#include "host/ui/message.h"
#include "host/ui/pump.h"
#include "host/ui/tool_tip.h"

#include <functional>
#include <string>

namespace tarvo::testing {
namespace {

class BarPageToolTipsTest : public MainBarTest {
protected:
    // The text the tip shows once the mouse has rested on the control; empty when none shows.
    std::wstring TipOver(int id)
    {
        host::ToolTip* tip = m_bar->PageToolTip();
        const host::WindowHandle control = m_bar->Control(id);
        if (tip == nullptr || !control.Exists())
            return {};
        tip->RelayEvent({control, host::msg::kMouseMove, 0, host::MakeLParam(2, 2)});
        host::AdvanceClock(static_cast<std::uint64_t>(tip->DelayTime(host::kDelayInitial)));
        host::PumpUntilIdle();
        const std::wstring text = tip->Handle().IsVisible() ? tip->Handle().Text() : L"";
        // Off every tool again, so that the next control starts its own wait.
        tip->RelayEvent(
            {m_bar->PageWindow(), host::msg::kMouseMove, 0, host::MakeLParam(30000, 30000)});
        return text;
    }
};

TEST_F(BarPageToolTipsTest, EachPageGivesItsControlsItsOwnTexts)
{
    struct Case {
        const char* page;
        std::function<void(CTarvoDlgBar&)> show;
        int id;
        const wchar_t* text;
    };
    const Case cases[] = {
        {"section", [](CTarvoDlgBar& b) { b.ShowSectionPage(); }, 13000, L"視方向選択"},
        {"duct", [](CTarvoDlgBar& b) { b.ShowDuctPage(false); }, 12163, L"材質"},
        {"duct route button", [](CTarvoDlgBar& b) { b.ShowDuctPage(false); }, 12013, L"経路作図"},
        {"cable rack, the same material list", [](CTarvoDlgBar& b) { b.ShowCableRackPage(); },
         12108, L"材質"},
        {"pipe, the same list for the pipe material",
         [](CTarvoDlgBar& b) { b.ShowPipePage(false); }, 12108, L"管材"},
        {"pipe options", [](CTarvoDlgBar& b) { b.ShowPipePage(false); }, 12140, L"ｵﾌﾟｼｮﾝ"},
        {"equipment", [](CTarvoDlgBar& b) { b.ShowEquipmentPage(0); }, 12059, L"色選択"},
        {"wiring", [](CTarvoDlgBar& b) { b.ShowWiringPage(); }, 12024, L"線種ﾊﾟﾀｰﾝ表示"},
        {"box route", [](CTarvoDlgBar& b) { b.ShowBoxRoutePage(); }, 12158, L"管底"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        c.show(*m_bar);
        ASSERT_NE(m_bar->PageToolTip(), nullptr);
        EXPECT_EQ(TipOver(c.id), c.text);
    }
    // Once the duct and rack pages exist, the pipe page also names their single-line and
    // connection controls.
    m_bar->ShowPipePage(false);
    EXPECT_EQ(TipOver(12125), L"単複切替");
}

TEST_F(BarPageToolTipsTest, TheFirstPageOfEachGroupSetsTheTipColoursAndMargins)
{
    m_bar->ShowSectionPage();
    host::ToolTip* tip = m_bar->PageToolTip();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->BackColor(), (host::Rgb{255, 240, 245}));
    EXPECT_EQ(tip->TextColor(), (host::Rgb{0, 0, 0}));
    const host::RectPx first = tip->Margin();
    m_bar->ShowSectionPage();
    EXPECT_EQ(tip->Margin(), first) << "once per group";
    m_bar->ShowDuctPage(false);
    const host::RectPx second = tip->Margin();
    EXPECT_EQ(second.left, first.left + 25);
    EXPECT_EQ(second.right, first.right + 25);
    EXPECT_EQ(second.top, first.top + 5);
    EXPECT_EQ(second.bottom, first.bottom + 5);
    m_bar->ShowCableRackPage();  // the same group as the duct page
    EXPECT_EQ(tip->Margin(), second);
}

}  // namespace
}  // namespace tarvo::testing
