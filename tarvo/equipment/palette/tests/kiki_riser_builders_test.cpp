// The risers of the duct and flexible-duct palettes built at the start of their drag: the route
// settings taken from the palette the riser was opened from, and the riser symbol drawn at the
// size that palette shows.
#include "kxcomn/data/block_extents.h"
#include "kxcomn/data/settings.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_palette_host.h"
#include "tarvo/equipment/palette/kiki_part_builders.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo/equipment/palette/tests/part_blocks_fixture.h"

#include "host/ui/dialog.h"
#include "host/ui/frame_window.h"

namespace tarvo::testing {
namespace {

using equipment::KikiPlacement;

// Builds riser symbols from a made-up route palette, a modeless dialog whose edit controls carry
// the ids and texts the builders read. Owner creates that dialog, Open opens the equipment palette
// and ties it to the dialog by window handle, and a test sets the line mode where it matters
// before calling a builder. The results are read from the palette's category fields and from the
// extents of the returned block reference. Palette and placement settings are shared between
// tests, so TearDown resets them, while the owner dialog still exists.
class KikiRiserBuildersTest : public PartBlocksTest {
protected:
    void SetUp() override
    {
        PartBlocksTest::SetUp();
        UseSettingsText("区切り記号=|");
        KxComn_SetIniFile(Settings().settingsFile.c_str());
    }
    void TearDown() override
    {
        equipment::ResetKikiPalette();
        equipment::ResetKikiPlacement();
        KxComn_SetIniFile(L"");
        PartBlocksTest::TearDown();
    }
    // A route palette as far as the riser reads it: its controls with their texts.
    host::Dialog& Owner(std::vector<std::pair<int, const wchar_t*>> controls)
    {
        host::DialogTemplate t;
        t.id = 400;
        t.rectDlu = {0, 0, 400, 40};
        // Controls are 30 wide and set 32 apart, so they do not overlap.
        int left = 0;
        for (const auto& [id, text] : controls) {
            t.items.push_back({id, L"Edit", text, {left, 0, left + 30, 12}, 0, 0});
            left += 32;
        }
        // A second call replaces the dialog, and a reference returned by the first is then no
        // longer valid.
        owner_ = std::make_unique<host::Dialog>(t);
        EXPECT_TRUE(owner_->CreateModeless(&host::MainFrame()));
        return *owner_;
    }
    CKikiDlg& Open(const host::Dialog& owner, int placementType)
    {
        KikiPartRecord part;
        CKikiDlg* palette = equipment::OpenKikiPalette(part, 2, 1);
        EXPECT_NE(palette, nullptr);
        // The handle is how a builder finds the route controls, so it has to be set before
        // building. The placement type is 2 in the duct tests and 10 in the flexible one.
        palette->m_ownerWindow = owner.Handle();
        palette->m_work.placementType = placementType;
        return *palette;
    }
    // Gives -1 for anything but a block reference and when the extents cannot be had, so a failed
    // measurement cannot pass a width check.
    static double WidthOf(const host::Entity* entity)
    {
        host::Extents3d extents;
        const auto* reference = host::Cast<host::BlockReference>(entity);
        if (reference == nullptr ||
            KxComn_getBlockRefGeomExtents(reference, extents, host::Matrix3d::Identity(), 0) != 0)
            return -1;
        return extents.Max().x - extents.Min().x;
    }

private:
    std::unique_ptr<host::Dialog> owner_;
};

TEST_F(KikiRiserBuildersTest, TheDuctRiserTakesTheDuctPalettesRouteAndSize)
{
    const host::Dialog& duct = Owner({{401, L"角ダクト"},
                                      {402, L"給気"},
                                      {430, L"低圧"},
                                      {435, L"GI"},
                                      {409, L"400"},
                                      {410, L"200"}});
    CKikiDlg& palette = Open(duct, 2);
    palette.m_doubleLine = 1;
    std::unique_ptr<host::Entity> riser;
    ASSERT_EQ(BuildRouteRiserPart(palette, riser), 0);
    ASSERT_NE(riser, nullptr);
    EXPECT_EQ(palette.m_category1, L"角ダクト");
    EXPECT_EQ(palette.m_category2, L"給気");
    // The text of control 430 goes to two fields, the third category and the first subcategory.
    EXPECT_EQ(palette.m_category3, L"低圧");
    EXPECT_EQ(palette.m_subCategory1, L"低圧");
    EXPECT_EQ(palette.m_subCategory2, L"GI");
    // A lower bound, since the symbol may reach past the duct's outline. The height of 200 taken
    // by mistake could still fall short of it.
    EXPECT_GE(WidthOf(riser.get()), 400.0) << "the duct's width across";
}

TEST_F(KikiRiserBuildersTest, ADuctRiserOfNeitherShapeIsRefusedWithoutAnEntity)
{
    const host::Dialog& duct = Owner({{401, L"楕円ダクト"}, {402, L"給気"}});
    CKikiDlg& palette = Open(duct, 2);
    std::unique_ptr<host::Entity> riser;
    EXPECT_EQ(BuildRouteRiserPart(palette, riser), -1);
    // A caller can rely on the pointer staying null when the result is -1.
    EXPECT_EQ(riser, nullptr);
}

TEST_F(KikiRiserBuildersTest, TheFlexibleRiserIsDrawnAtTheFlexiblePalettesDiameter)
{
    // Diameter 300 is in control 11026. Control 405 holds 999 so that reading the wrong control
    // shows up in the width.
    const host::Dialog& flex = Owner({{11022, L"フレキ"},
                                      {11023, L"給気"},
                                      {11031, L"一般"},
                                      {11033, L"AL"},
                                      {11026, L"300"},
                                      {405, L"999"}});
    struct Case {
        const char* name;
        int doubleLine;
        double width;
    };
    // Differs from the palette's 300, so the measured width tells which of the two sizes was used:
    // 300 with double lines, 200 with a single line.
    KikiPlacement().flexSingleStandSize = 200;
    for (const Case c : {Case{"double line: the palette's diameter", 1, 300.0},
                         Case{"single line: the single-riser size", 0, 200.0}}) {
        SCOPED_TRACE(c.name);
        // The palette is opened again for each case, and the line mode is set after that and
        // before the build.
        CKikiDlg& palette = Open(flex, 10);
        palette.m_doubleLine = c.doubleLine;
        std::unique_ptr<host::Entity> riser;
        ASSERT_EQ(BuildFlexibleRiserPart(palette, riser), 0);
        ASSERT_NE(riser, nullptr);
        EXPECT_EQ(palette.m_category1, L"フレキ");
        EXPECT_EQ(palette.m_category2, L"給気");
        EXPECT_EQ(palette.m_subCategory2, L"AL");
        EXPECT_NEAR(WidthOf(riser.get()), c.width, 1.0);
        EXPECT_TRUE(KikiPlacement().flexSingleStand);
    }
}

}  // namespace
}  // namespace tarvo::testing
