#include "host/ui/label.h"

#include "host/ui/canvas.h"
#include "host/ui/tests/controls_test_support.h"

namespace host::test {
namespace {

using LabelTest = ControlsTest;

TEST_F(LabelTest, KeepsItsTextImageAndIconId)
{
    Label label;
    ASSERT_TRUE(label.Bind(Make(kStaticClass, 80, style::kLabelBitmap, L"図")));
    EXPECT_EQ(label.SetImage(IconHandle{310}), kNoIcon);
    EXPECT_EQ(label.SetIcon(32), 0);
    EXPECT_EQ(label.Image(), IconHandle{310});
    EXPECT_EQ(label.Icon(), 32);
    EXPECT_EQ(label.SetImage(IconHandle{311}), IconHandle{310});
    EXPECT_EQ(label.Handle().Text(), L"図");
}

TEST_F(LabelTest, APictureLabelShowsItsLiveImageScaledToItsClientArea)
{
    // A 4 x 4 picture: left half red, right half blue.
    Bitmap picture(4, 4, Rgba{255, 0, 0, 255});
    for (int y = 0; y < 4; ++y)
        for (int x = 2; x < 4; ++x)
            picture.Set(x, y, Rgba{0, 0, 255, 255});
    const IconHandle image = CreateIconFromImage(picture);
    struct Case {
        const char* what;
        IconHandle image;
        bool shown;
    };
    const Case cases[] = {{"a live image", image, true}, {"no live image", IconHandle{9999}, false}};
    int id = 90;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const WindowHandle w = Make(kStaticClass, ++id, style::kLabelBitmap, L"", {0, 0, 40, 20});
        Label label;
        ASSERT_TRUE(label.Bind(w));
        label.SetImage(c.image);
        Canvas canvas(40, 20);
        Send(w, msg::kPaint, WParamFromPointer(&canvas));
        const Bitmap painted = canvas.RenderToBitmap();
        EXPECT_EQ(painted.ColorAt(5, 10) == (Rgb{255, 0, 0}), c.shown);
        EXPECT_EQ(painted.ColorAt(35, 10) == (Rgb{0, 0, 255}), c.shown);
        EXPECT_EQ(painted.ColorAt(18, 3) == (Rgb{255, 0, 0}), c.shown);  // stretched, not centred
        label.Unbind();
        w.Destroy();
    }
    EXPECT_TRUE(DestroyIcon(image));
}

TEST_F(LabelTest, PaintsItsTextAlignedByStyle)
{
    struct Case {
        unsigned align;
        bool inkAtLeft;
    };
    const Case cases[] = {{style::kLabelLeft, true}, {style::kLabelRight, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.align);
        const WindowHandle label = Make(kStaticClass, 81, c.align, L"Text", {0, 0, 200, 20});
        Canvas canvas(200, 20);
        Send(label, msg::kPaint, WParamFromPointer(&canvas));
        const Bitmap picture = canvas.RenderToBitmap();
        bool inkLeft = false;
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 40; ++x)
                inkLeft = inkLeft || picture.ColorAt(x, y) != Rgb{255, 255, 255};
        }
        EXPECT_EQ(inkLeft, c.inkAtLeft);
        label.Destroy();
    }
}

}  // namespace
}  // namespace host::test
