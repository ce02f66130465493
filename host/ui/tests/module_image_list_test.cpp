// Image lists cut from a module's bitmap resources.
#include "host/ui/module_image_list.h"

#include "host/ui/module_bitmaps.h"

#include <gtest/gtest.h>

namespace host::test {
namespace {

TEST(ModuleImageList, AStripBecomesOneImagePerWidth)
{
    const ModuleHandle module = ThisModule();
    Bitmap strip(48, 16, Rgba{255, 0, 255, 255});
    // Column 19 is x = 3 of the second 16 px image, which is where Image(1).At(3, 4) looks for it
    // below.
    strip.Set(16 + 3, 4, Rgba{1, 2, 3, 255});
    ASSERT_TRUE(RegisterModuleBitmap(module, 310, strip));
    struct Case {
        const char* name;
        unsigned id;
        int widthPx;
        int count;
    };
    // The count is how many whole widths fit in the 48 px strip: 48 / 16 = 3, 48 / 48 = 1, and 64
    // does not fit once, so the list stays empty.
    const Case cases[] = {
        {"three images of 16", 310, 16, 3},
        {"one image of 48", 310, 48, 1},
        {"wider than the strip", 310, 64, 0},
        {"no such bitmap", 311, 16, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImageList list;
        EXPECT_EQ(LoadModuleImageList(list, module, c.id, c.widthPx, {255, 0, 255}), c.count);
        EXPECT_EQ(list.Count(), c.count);
    }
    ImageList list;
    ASSERT_EQ(LoadModuleImageList(list, module, 310, 16, {255, 0, 255}), 3);
    EXPECT_EQ(list.ImageSize(), (SizePx{16, 16}));
    EXPECT_EQ(list.Image(1).At(3, 4), (Rgba{1, 2, 3, 255}));
    // This is strip pixel (16, 0), still in the fill colour that was passed as the mask.
    EXPECT_EQ(list.Image(1).At(0, 0).a, 0) << "the mask colour is transparent";
}

}  // namespace
}  // namespace host::test
