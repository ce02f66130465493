// The pages of the main dialog bar: what each lays out and shows, run-time controls made once,
// the customer and option variants, and a picture of every page for review.
#include "tarvo/app/bar/dialog_bar.h"

#include "main_bar_fixture.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/windows/palette_registry.h"

#include "host/base/paths.h"
#include "host/ui/window_render.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// Both helpers go by control id on the page that is showing. Count() finds a control made twice,
// which a lookup by id alone would not reveal.
class DialogBarPagesTest : public MainBarTest {
protected:
    int Count(int id) const
    {
        const auto children = m_bar->PageWindow().Children();
        return static_cast<int>(std::count_if(children.begin(), children.end(),
                                              [id](host::WindowHandle w) { return w.Id() == id; }));
    }
    bool Shown(int id) const { return m_bar->Control(id).IsVisible(); }

};

struct PageCase {
    const char* picture;
    std::function<void(CTarvoDlgBar&)> show;
    const wchar_t* pageName;
    const wchar_t* routeKind;  // text of 13003; null when the page hides it
    // The two lists name the controls that tell a page from its neighbours and are not complete. A
    // control in neither list is not checked.
    std::vector<int> shown;
    std::vector<int> hidden;
};

TEST_F(DialogBarPagesTest, EachPageLaysOutAndShowsItsControlsInOneRow)
{
    // The cases run in this order on one bar, so each page also has to undo the one before. The
    // round duct page, for example, must hide 12104 and 12105, which the rectangular one has just
    // shown.
    const std::vector<PageCase> cases = {
        {"section", [](CTarvoDlgBar& b) { b.ShowSectionPage(); }, L"断面作図", L"経路",
         {12016, 13000, 12018}, {12013, 12140, 12106}},
        {"duct_rect", [](CTarvoDlgBar& b) { b.ShowDuctPage(false); }, L"ﾀﾞｸﾄ作図", L"ﾀﾞｸﾄ",
         {12013, 12107, 12106, 12162, 12163, 12104, 12105, 12008, 12134, 12022, 12140},
         {12145, 12047, 12209, 12172, 12201}},
        {"duct_round", [](CTarvoDlgBar& b) { b.ShowDuctPage(true); }, L"ﾀﾞｸﾄ作図", L"ﾀﾞｸﾄ",
         {12047, 12145}, {12104, 12105, 12008, 12134}},
        {"bus_duct", [](CTarvoDlgBar& b) { b.ShowBusDuctPage(); }, L"ﾊﾞｽﾀﾞｸﾄ作図", L"ＢＤ",
         {12104, 12105, 12107}, {12106, 12145}},
        {"cable_rack", [](CTarvoDlgBar& b) { b.ShowCableRackPage(); }, L"ｹｰﾌﾞﾙﾗｯｸ作図", L"ＣＲ",
         {12119, 12121, 12115, 12022, 12140}, {12111}},
        {"box_route", [](CTarvoDlgBar& b) { b.ShowBoxRoutePage(); }, L"桝作図", L"桝",
         {12143, 12156, 12157, 12160, 12140}, {12022}},
        {"conduit", [](CTarvoDlgBar& b) { b.ShowConduitPage(); }, L"電路作図", L"電路",
         {12168, 12055, 12016}, {12140}},
        {"equipment", [](CTarvoDlgBar& b) { b.ShowEquipmentPage(0); }, L"機器配置", nullptr,
         {12201, 12149, 12146, 12059, 12056}, {12170, 12206, 12016}},
        {"parts", [](CTarvoDlgBar& b) { b.ShowEquipmentPage(1); }, L"機器配置", nullptr,
         {12206, 12146}, {12149, 12056}},
        {"risers", [](CTarvoDlgBar& b) { b.ShowEquipmentPage(2); }, L"機器配置", nullptr,
         {12170, 12171, 12207, 12208}, {12146, 12147}},
        {"pipe", [](CTarvoDlgBar& b) { b.ShowPipePage(false); }, L"配管作図", L"配管",
         {12106, 12108, 12123, 12128, 12117}, {12103, 12142, 12023, 12161, 12126}},
        {"conduit_pipe", [](CTarvoDlgBar& b) { b.ShowPipePage(true); }, L"配管作図", L"電管",
         {12106, 12123}, {12128, 12023, 12012, 12161}},
        {"wiring", [](CTarvoDlgBar& b) { b.ShowWiringPage(); }, L"配線作図", L"配線",
         {12024, 12135, 12138, 12026, 12027, 12165}, {12108}},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.picture);
        c.show(*m_bar);
        EXPECT_EQ(m_bar->PageName(), c.pageName);
        // 13003 carries the route kind. The three equipment pages hide it, so its text is compared
        // only where the case gives one.
        const host::WindowHandle kind = m_bar->Control(13003);
        EXPECT_EQ(kind.IsVisible(), c.routeKind != nullptr);
        if (c.routeKind != nullptr) {
            EXPECT_EQ(kind.Text(), c.routeKind);
        }
        for (int id : c.shown) {
            EXPECT_TRUE(Shown(id)) << id;
            // Every shown control stands where the layout put it, in the first row.
            EXPECT_EQ(m_bar->Control(id).PlacedRect(), m_bar->Places().at(id)) << id;
            EXPECT_LT(m_bar->Control(id).PlacedRect().top, bar::kRowHeightPx) << id;
        }
        for (int id : c.hidden)
            EXPECT_FALSE(Shown(id)) << id;
        // The case's picture name keeps the files apart, as in dialog_bar_duct_rect.png. Only the
        // result of the drawing is checked, not the image.
        const fs::path png = Root() / (std::string("dialog_bar_") + c.picture + ".png");
        EXPECT_EQ(host::RenderWindowToPng(m_bar->PageWindow(), host::PathToText(png)),
                  host::Status::Ok);
    }
}

TEST_F(DialogBarPagesTest, RunTimeControlsAreMadeOnceAndMovedSince)
{
    m_bar->ShowDuctPage(false);
    // The handle and the place are kept to compare after a visit to another page: an equal handle
    // means the same window, an equal place that the layout came back.
    const host::WindowHandle route = m_bar->Control(12013);
    const host::RectPx ductPlace = route.PlacedRect();
    m_bar->ShowCableRackPage();
    // Both pages use the one control 12022 and give it their own text and width: 部品形状 at 58 on the
    // rack page, 向変更 at 48 on the duct page. Each page must set both again, or the other page's
    // values would remain.
    EXPECT_EQ(m_bar->Control(12022).Text(), L"部品形状");
    EXPECT_EQ(m_bar->Control(12022).PlacedRect().Width(), 58);
    m_bar->ShowDuctPage(false);
    EXPECT_EQ(m_bar->Control(12013), route);
    EXPECT_EQ(route.PlacedRect(), ductPlace);
    EXPECT_EQ(m_bar->Control(12022).Text(), L"向変更");
    EXPECT_EQ(m_bar->Control(12022).PlacedRect().Width(), 48);
    // An equal handle does not rule out a second child with the same id, so the children are
    // counted too.
    EXPECT_EQ(Count(12013), 1);
    EXPECT_EQ(Count(12022), 1);
    // The rack palette's switch of its combos acts on the cable-rack page only.
    m_bar->EnableRackCombos(false);
    // The duct page is showing and has a 12104 of its own, which must stay enabled when the rack
    // combos are switched off.
    EXPECT_TRUE(m_bar->Control(12104).IsEnabled());
    m_bar->ShowCableRackPage();
    m_bar->EnableRackCombos(false);
    for (int id : {12102, 13000, 12104, 12105})
        EXPECT_FALSE(m_bar->Control(id).IsEnabled()) << id;
    // 12119 belongs to the rack page but not to the switched group, so it stays enabled while the
    // four controls above are off.
    EXPECT_TRUE(m_bar->Control(12119).IsEnabled());
    m_bar->EnableRackCombos(true);
    EXPECT_TRUE(m_bar->Control(12104).IsEnabled());
    // A page switch hides the last page's controls.
    m_bar->ShowConduitPage();
    EXPECT_FALSE(Shown(12022));
    EXPECT_EQ(m_bar->PageSubTitle(), L"電路");
}

TEST_F(DialogBarPagesTest, CustomerAndOptionVariantsOfTheDuctAndPipePages)
{
    // Set before the page is shown, because the page picks its controls at that moment. It is put
    // back before the pipe page, so that the second half tests the option alone.
    Settings().rvmCustomer = true;
    m_bar->ShowDuctPage(false);
    EXPECT_TRUE(Shown(12209) && Shown(12172));
    EXPECT_FALSE(Shown(12008) || Shown(12134));
    EXPECT_EQ(m_bar->Control(12209).Text(), L"系統:");
    // 12172 takes the place laid out for 12134, which this variant hides, so the two never cover
    // each other.
    EXPECT_EQ(m_bar->Control(12172).PlacedRect(), m_bar->Places().at(12134));
    Settings().rvmCustomer = false;

    // PBSIZE off: the first size list, the other one out of the way.
    UseSettingsText("", "PBSIZE=OFF\n");
    m_bar->ShowPipePage(false);
    // The reverse of the pipe page without the option, where 12123 is shown and 12103 hidden.
    EXPECT_TRUE(Shown(12103));
    EXPECT_FALSE(Shown(12123));
    // The unused list is hidden and also moved 500 pixels below the place of 12103, so it cannot
    // lie over the list in use.
    EXPECT_EQ(m_bar->Control(12123).PlacedRect().top, m_bar->Places().at(12103).top + 500);
    EXPECT_EQ(m_bar->PageSubTitle(), L"配管");
}

}  // namespace
}  // namespace tarvo::testing
