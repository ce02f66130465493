#include "host/ui/label.h"

#include "host/ui/canvas.h"
#include "host/ui/tests/controls_test_support.h"

namespace host::test {
namespace {

using LabelTest = ControlsTest;

TEST_F(LabelTest, KeepsItsTextAndImageIds)
{
    Label label;
    ASSERT_TRUE(label.Bind(Make(kStaticClass, 80, style::kLabelBitmap, L"図")));
    EXPECT_EQ(label.SetBitmap(310), 0);
    EXPECT_EQ(label.SetIcon(32), 0);
    EXPECT_EQ(label.Bitmap(), 310);
    EXPECT_EQ(label.Icon(), 32);
    EXPECT_EQ(label.SetBitmap(311), 310);
    EXPECT_EQ(label.Handle().Text(), L"図");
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
