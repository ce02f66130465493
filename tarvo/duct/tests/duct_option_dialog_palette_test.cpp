// The duct option dialog over the real duct palette as its host makes it: the lists, checks and
// button states it copies are the palette's own for each customer variant.
#include "duct_palette_window_fixture.h"
#include "tarvo/common/windows/palette_registry.h"
#include "tarvo/duct/palette/duct_option_dialog.h"
#include "tarvo/duct/palette/duct_option_dialog_template.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

namespace option_ids = duct::duct_option;

// Opens a real palette for a settings variant, registers it as the hosted duct palette, and then
// creates the option dialog, which finds the palette through that registration. The test compares
// the dialog's controls with the palette's while both are open, so hosting has to come before the
// dialog is created.
class DuctOptionOverPaletteTest : public DuctPaletteWindowTest {
protected:
    void TearDown() override
    {
        // Runs before the base teardown, and also covers a test that stopped at a failed ASSERT
        // before its own DestroyPalette.
        DestroyPalette(PaletteKind::Duct);
        DuctPaletteWindowTest::TearDown();
    }
    // The palette as the palette set hosts it, where the bar and the dialog find it.
    void HostPalette()
    {
        auto frame = std::make_unique<host::Window>();
        ASSERT_TRUE(frame->Create({.style = host::style::kPopup, .rect = {0, 0, 10, 10}}));
        // Ownership of the frame moves to the registry, so the frame outlives this helper.
        RegisterHostedPalette(PaletteKind::Duct, std::move(frame), Palette().Handle());
    }
    static std::vector<std::wstring> ListItems(host::WindowHandle list)
    {
        std::vector<std::wstring> items;
        for (int i = 0; i < duct::controls::Count(list); ++i)
            items.push_back(duct::controls::ItemText(list, i));
        return items;
    }
};

TEST_F(DuctOptionOverPaletteTest, TheDialogCopiesThePalettesOwnStatesForEachVariant)
{
    for (const char* settings : {"palette_equal_connect", "palette_rvm"}) {
        SCOPED_TRACE(settings);
        UseDuctSettings(settings);
        OpenPalette();
        HostPalette();
        const bool rvm = duct::DuctOptions().rvmVariant;
        CDuctOption dialog;
        ASSERT_TRUE(dialog.CreateModeless());
        const auto own = [&dialog](int id) { return dialog.Item(id); };
        // Two empty lists would compare equal, so the riser list must have entries for the next
        // check to mean anything.
        ASSERT_FALSE(Items(ids::kRiserList).empty());
        EXPECT_EQ(ListItems(own(option_ids::kRiserList)), Items(ids::kRiserList));
        EXPECT_EQ(duct::controls::Selection(own(option_ids::kRiserList)),
                  duct::controls::Selection(Control(ids::kRiserList)));
        EXPECT_EQ(ListItems(own(option_ids::kEqualList)), Items(ids::kEqualWidthList));
        EXPECT_EQ(ListItems(own(option_ids::kFloorList)), Items(ids::kFloorList));
        // The shape list is not a plain copy; its length is compared instead. Fewer than three
        // palette entries give two shapes, and three or more give three.
        EXPECT_EQ(ListItems(own(option_ids::kShapeList)).size(),
                  Items(ids::kConnectShapeList).size() < 3 ? 2u : 3u);
        EXPECT_EQ(duct::controls::IsChecked(own(option_ids::kSingleDoubleCheck)),
                  Checked(ids::kSingleDoubleCheck));
        EXPECT_EQ(own(option_ids::kUp90Button).IsEnabled(), Enabled(ids::kRiseButtons[0]));
        EXPECT_EQ(own(option_ids::kRvmFrame).IsVisible(), rvm);
        EXPECT_EQ(own(option_ids::kHatchList).IsVisible(), !rvm);
        // With the RVM variant the hatch list is hidden, so its entries are compared just for the
        // other one.
        if (!rvm) {
            EXPECT_EQ(ListItems(own(option_ids::kHatchList)), Items(ids::kHatchPatternList));
        }
        // The dialog and then the palette are closed in each pass, so the next variant starts with
        // new windows.
        dialog.End(host::kIdCancel);
        DestroyPalette(PaletteKind::Duct);
    }
}

}  // namespace
}  // namespace tarvo::testing
