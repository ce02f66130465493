// The wiring page's line-type swatch: the current line type's dashes, in the page's picture and
// on the control's own canvas after the bar's paint.
#include "tarvo/app/bar/line_type_swatch.h"

#include "main_bar_fixture.h"
#include "tarvo/common/routines/line_types.h"

#include "host/base/paths.h"
#include "host/ui/canvas.h"
#include "host/ui/paint_scope.h"
#include "host/ui/window_render.h"

namespace tarvo::testing {
namespace {

class BarLineTypeSwatchTest : public MainBarTest {
protected:
    void SetUp() override
    {
        MainBarTest::SetUp();
        // 6 drawing units -> 30 pixels of dash, -2 -> a gap of 10.
        WriteBytes(SystemDir() / "Kxce.lin", "*DASH(01),Dash\nA,6,-2\n");
    }
    // Whether the swatch's picture is dark at x on its middle row.
    bool InkAt(const host::Bitmap& picture, int x) const
    {
        const host::Rgb c = picture.ColorAt(x, picture.Height() / 2);
        return c.r < 64 && c.g < 64 && c.b < 64;
    }
};

TEST_F(BarLineTypeSwatchTest, TheWiringPagePicturesTheLineTypesDashes)
{
    m_bar->ShowWiringPage();  // reads the line-type table
    ASSERT_EQ(LineTypes().names.size(), 1u);
    m_bar->SetLineTypeName(L"DASH(01),Dash");
    const host::WindowHandle swatch = m_bar->Control(12024);
    ASSERT_TRUE(swatch.IsVisible());
    ASSERT_EQ(swatch.ClientRect(), (host::RectPx{0, 0, 90, 20}));
    const auto picture = host::RenderWindow(swatch);
    ASSERT_TRUE(picture);
    const host::Bitmap pixels = picture->RenderToBitmap();
    // Dashes from x 10 to 40 and 50 to 80, the gap between them and the margins white.
    struct Case {
        int x;
        bool ink;
    };
    const Case cases[] = {{11, true}, {39, true}, {45, false}, {51, true},
                          {79, true}, {5, false}, {85, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(InkAt(pixels, c.x), c.ink);
    }
    EXPECT_EQ(host::RenderWindowToPng(m_bar->PageWindow(),
                                      host::PathToText(Root() / "dialog_bar_wiring_dash.png")),
              host::Status::Ok);

    // Another page leaves the box blank, whatever line type the bar holds.
    m_bar->ShowPipePage(false);
    const auto blank = host::RenderWindow(swatch);
    ASSERT_TRUE(blank);
    EXPECT_FALSE(InkAt(blank->RenderToBitmap(), 20));
}

TEST_F(BarLineTypeSwatchTest, TheBarsPaintDrawsTheDashesOnTheSwatchsOwnCanvas)
{
    m_bar->ShowWiringPage();
    m_bar->SetLineTypeName(L"Continuous");
    const host::WindowHandle swatch = m_bar->Control(12024);
    host::Send(m_bar->PageWindow(), host::msg::kPaint);
    const host::Canvas* canvas = host::BackingCanvas(swatch);
    ASSERT_NE(canvas, nullptr);
    int dashes = 0;
    for (const host::DrawOp& op : canvas->Recording()) {
        if (op.kind == host::DrawOpKind::Line && op.pen.widthPx == 2)
            ++dashes;
    }
    EXPECT_EQ(dashes, 14);  // 5-pixel dashes from x 10 to 80

    // Without the bar or the control nothing is drawn, and no canvas is made for it.
    const std::size_t canvases = host::BackingCanvasCount();
    DrawLineTypeSwatch(nullptr, 12024, L"Continuous");
    DrawLineTypeSwatch(m_bar, 4711, L"Continuous");
    EXPECT_EQ(host::BackingCanvasCount(), canvases);
}

}  // namespace
}  // namespace tarvo::testing
