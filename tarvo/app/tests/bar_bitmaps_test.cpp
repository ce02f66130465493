// The main dialog bar's button pictures: the strips the plug-in carries, the icon each page's
// route button and the wiring tools show, and the page font its controls get.
#include "tarvo/common/windows/bar_bitmaps.h"
#include "tarvo/rack/box/box_palette_host.h"
#include "tarvo/rack/palette/rack_palette_host.h"
#include "tarvo/wiring/wiring_palette_host.h"

#include "main_bar_fixture.h"

#include "host/base/modules.h"
#include "host/ui/button.h"
#include "host/ui/font_object.h"
#include "host/ui/icon.h"
#include "host/ui/module_bitmaps.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace tarvo::testing {
namespace {

using BarBitmapsTest = MainBarTest;

// The image at index of a strip as an image list cuts it: white made transparent (black).
host::Bitmap MaskedImage(unsigned bitmapId, int index)
{
    host::Bitmap image = bar::DrawBarBitmap(bitmapId).Crop(
        {index * bar::kBarImagePx, 0, (index + 1) * bar::kBarImagePx, bar::kBarImagePx});
    for (host::Rgba& p : image.Pixels()) {
        if (p.r == 255 && p.g == 255 && p.b == 255)
            p = {0, 0, 0, 0};
    }
    return image;
}

TEST_F(BarBitmapsTest, EachStripHoldsItsPicturesOnWhite)
{
    struct Case {
        unsigned id;
        int images;
    };
    const Case cases[] = {{bar::kDuctRouteBitmap, bar::kDuctPaletteIcons},
                          {bar::kPipeRouteBitmap, 1},
                          {bar::kWiringBitmap, bar::kWiringBitmapImages},
                          {bar::kCableRackRouteBitmap, bar::kCableRackBitmapImages}};
    std::vector<host::Bitmap> pictures;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const host::Bitmap strip = bar::DrawBarBitmap(c.id);
        ASSERT_EQ(strip.Size(), (host::SizePx{c.images * bar::kBarImagePx, bar::kBarImagePx}));
        for (int i = 0; i < c.images; ++i) {
            const host::Bitmap image = MaskedImage(c.id, i);
            int ink = 0;
            for (const host::Rgba& p : image.Pixels())
                ink += p.a != 0 ? 1 : 0;
            // Something is drawn, and the white around it is left to show the button.
            EXPECT_GT(ink, 10) << i;
            EXPECT_LT(ink, bar::kBarImagePx * bar::kBarImagePx - 40) << i;
            EXPECT_EQ(std::count(pictures.begin(), pictures.end(), image), 0) << i << " repeats";
            pictures.push_back(image);
        }
    }
    EXPECT_TRUE(bar::DrawBarBitmap(511).IsEmpty());
    // The plug-in carries them once asked for, and keeps a bitmap it already holds.
    bar::RegisterBarBitmaps();
    const auto pipe = host::LoadModuleBitmap(host::ThisModule(), bar::kPipeRouteBitmap);
    ASSERT_TRUE(pipe);
    EXPECT_EQ(*pipe, bar::DrawBarBitmap(bar::kPipeRouteBitmap));
}

struct IconCase {
    const char* page;
    std::function<void(CTarvoDlgBar&)> show;
    unsigned bitmap;
};

TEST_F(BarBitmapsTest, TheRouteButtonShowsThePicturesOfItsPage)
{
    const std::vector<IconCase> cases = {
        {"duct", [](CTarvoDlgBar& b) { b.ShowDuctPage(false); }, bar::kDuctRouteBitmap},
        {"pipe", [](CTarvoDlgBar& b) { b.ShowPipePage(false); }, bar::kPipeRouteBitmap},
        {"cable rack", [](CTarvoDlgBar& b) { b.ShowCableRackPage(); }, bar::kCableRackRouteBitmap},
        {"bus duct", [](CTarvoDlgBar& b) { b.ShowBusDuctPage(); }, bar::kDuctRouteBitmap},
        {"wiring", [](CTarvoDlgBar& b) { b.ShowWiringPage(); }, bar::kWiringBitmap},
        {"box route", [](CTarvoDlgBar& b) { b.ShowBoxRoutePage(); }, bar::kPipeRouteBitmap},
        {"conduit", [](CTarvoDlgBar& b) { b.ShowConduitPage(); }, bar::kPipeRouteBitmap},
    };
    const std::size_t iconsBefore = host::LiveIconCount();
    for (const IconCase& c : cases) {
        SCOPED_TRACE(c.page);
        c.show(*m_bar);
        const host::WindowHandle route = m_bar->Control(12013);
        ASSERT_TRUE(route.IsVisible());
        EXPECT_NE(route.Style() & host::style::kButtonIcon, 0u);
        EXPECT_EQ(route.Text(), L" ");
        const auto icon = static_cast<host::IconHandle>(host::Send(route, host::msg::kButtonGetImage));
        ASSERT_NE(host::IconImage(icon), nullptr);
        EXPECT_EQ(*host::IconImage(icon), MaskedImage(c.bitmap, 0));
    }
    // The wiring tools show the second and the sixth wiring picture.
    m_bar->ShowWiringPage();
    for (const auto& [id, index] : {std::pair{12026, 1}, std::pair{12027, 5}}) {
        SCOPED_TRACE(id);
        const host::WindowHandle tool = m_bar->Control(id);
        EXPECT_NE(tool.Style() & host::style::kButtonIcon, 0u);
        const auto icon = static_cast<host::IconHandle>(host::Send(tool, host::msg::kButtonGetImage));
        ASSERT_NE(host::IconImage(icon), nullptr);
        EXPECT_EQ(*host::IconImage(icon), MaskedImage(bar::kWiringBitmap, index));
    }
    // One icon per picture, however often the pages are built, and none left with the bar; the
    // wiring and cable-rack palettes their pages made hold their own six each until they go, the
    // box-route palette its draw button's one.
    EXPECT_EQ(host::LiveIconCount(), iconsBefore + 19);
    DestroyPalette(PaletteKind::MainDialogBar);
    EXPECT_EQ(host::LiveIconCount(), iconsBefore + 13);
    wiring::ResetWiringPalette();
    EXPECT_EQ(host::LiveIconCount(), iconsBefore + 7);
    rack::ResetRackPalette();
    EXPECT_EQ(host::LiveIconCount(), iconsBefore + 1);
    rack::box::ResetBoxPalette();
    EXPECT_EQ(host::LiveIconCount(), iconsBefore);
}

TEST_F(BarBitmapsTest, PageControlsTakeANinePointFontOfTheBarsFace)
{
    const host::FontSpec* barFont = host::FontObjectSpec(host::WindowFont(m_bar->PageWindow()));
    ASSERT_NE(barFont, nullptr);
    EXPECT_EQ(*barFont, host::PointFontSpec(90, L"ＭＳ ゴシック"));
    m_bar->ShowDuctPage(false);
    const host::FontHandle pageFont = m_bar->PageFont();
    ASSERT_NE(host::FontObjectSpec(pageFont), nullptr);
    EXPECT_EQ(*host::FontObjectSpec(pageFont), *barFont);
    // Run-time controls, the title label, the route-kind button and the check boxes.
    for (int id : {12013, 12047, 12008, 12022, 12016, 12201, 13003, 12125}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(host::WindowFont(m_bar->Control(id)), pageFont);
    }
    // The template's other controls keep the template's font.
    EXPECT_EQ(host::WindowFont(m_bar->Control(12106)), host::WindowFont(m_bar->PageWindow()));
    m_bar->ShowWiringPage();
    EXPECT_EQ(m_bar->PageFont(), pageFont);
    EXPECT_EQ(host::WindowFont(m_bar->Control(12026)), pageFont);
}

}  // namespace
}  // namespace tarvo::testing
