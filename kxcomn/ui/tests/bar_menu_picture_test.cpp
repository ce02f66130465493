// Pictures of the folder-bar menu compared with goldens: three folders in the vertical layout,
// the blue-grey item area with a hot frame and the down arrow, and a locked bar in the small-icon
// view.
#include "kxcomn/ui/tests/bar_menu_fixture.h"

#include "host/base/paths.h"
#include "host/ui/canvas.h"
#include "host/ui/input_messages.h"
#include "host/ui/png_compare.h"
#include "host/ui/window_render.h"

#include <filesystem>

namespace kxcomn::test {
namespace {

class BarPictureTest : public BarMenuTest {
protected:
    void ExpectPicture(const char* golden)
    {
        const auto picture = host::RenderWindow(bar->Handle());
        ASSERT_TRUE(picture);
        const std::filesystem::path out = std::filesystem::path(KX_TEST_OUTPUT_DIR) / "picture";
        std::filesystem::create_directories(out);
        const host::PngCompareResult result = host::ComparePng(
            picture->RenderToBitmap(),
            host::PathToText(std::filesystem::path(KX_TEST_DATA_DIR) / golden),
            /*perChannelTolerance=*/48, /*maxDifferingPixels=*/60, host::PathToText(out));
        EXPECT_TRUE(result.matches) << std::string(result.message.begin(), result.message.end());
    }
};

TEST_F(BarPictureTest, ThreeFoldersStackAboveAndBelowTheOpenOne)
{
    MakeBar(0);
    bar->SetSelFolder(1);
    host::PumpUntilIdle();
    // The headers before and including the open one sit at the top, the last at the bottom.
    EXPECT_LT(FolderRect(1).bottom, FolderRect(2).top - 200);
    ExpectPicture("bar_menu_vertical.png");
}

TEST_F(BarPictureTest, TheItemAreaShowsLargeIconsAHotFrameAndTheDownArrow)
{
    MakeBar(0);
    for (int i = 0; i < 4; ++i)
        bar->InsertItem(0, -1, L"Extra", i, 300 + static_cast<std::uint32_t>(i));
    bar->SetSelFolder(0);
    host::PumpUntilIdle();
    host::PostMouseMove(bar->Handle(), ScreenCentre(IconRect(1)), {});
    host::PumpUntilIdle();
    ASSERT_EQ(bar->GetHotItem(), 1);
    ASSERT_TRUE(bar->IsDownArrowShown());
    EXPECT_EQ(bar->BackgroundColor(), (host::Rgb{0x50, 0x50, 0x80}));
    ExpectPicture("bar_menu_items.png");
}

TEST_F(BarPictureTest, ALockedBarInTheSmallIconViewHasRedCaptions)
{
    MakeBar(BarFlagSmallIcons);
    bar->SetSelFolder(0);
    bar->SetLock(true);
    host::PumpUntilIdle();
    ExpectPicture("bar_menu_locked_small.png");
}

}  // namespace
}  // namespace kxcomn::test
