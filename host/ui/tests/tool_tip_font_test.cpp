// A tooltip's own font: the tip is sized and painted with it.
#include "host/ui/tool_tip.h"

#include "host/ui/canvas.h"
#include "host/ui/tests/controls_test_support.h"

namespace host::test {
namespace {

using ToolTipFontTest = ControlsTest;

TEST_F(ToolTipFontTest, SizesAndPaintsTheTextInItsFont)
{
    m_parent.Place({100, 50, 500, 350});
    ToolTip tip;
    ASSERT_TRUE(tip.Create(m_parent));
    ASSERT_TRUE(tip.AddTool({kToolTrack | kToolAbsolute, m_parent, 1, {}, L"(12.30 < 45.00)  "}));
    EXPECT_FALSE(tip.GetFont());
    tip.TrackActivate(true, m_parent, 1);
    const RectPx plain = tip.Handle().ScreenRect();

    FontSpec large;
    large.height = -24;
    large.faceName = L"MS UI Gothic";
    tip.SetFont(&large);
    ASSERT_TRUE(tip.GetFont());
    EXPECT_EQ(*tip.GetFont(), large);
    // The tip is measured after the same text is set again, so this does not show that SetFont
    // alone resizes it. Equal text in both measurements leaves the font as the cause of the
    // growth.
    tip.UpdateTipText(m_parent, 1, L"(12.30 < 45.00)  ");
    const RectPx bigger = tip.Handle().ScreenRect();
    EXPECT_GT(bigger.Height(), plain.Height());
    EXPECT_GT(bigger.Width(), plain.Width());

    Canvas painted(bigger.Width(), bigger.Height());
    // The canvas travels in the paint message and records the drawing steps, so the font can be
    // checked without comparing pixels.
    Send(tip.Handle(), msg::kPaint, WParamFromPointer(&painted));
    bool textInFont = false;
    // Text and height must match in the same step; two steps that meet one condition each do not
    // count.
    for (const DrawOp& op : painted.Recording())
        textInFont = textInFont || (op.text.find(L"12.30") != std::wstring::npos &&
                                    op.font.spec.height == -24);
    EXPECT_TRUE(textInFont);


    tip.SetFont(nullptr);
    EXPECT_FALSE(tip.GetFont());
}

}  // namespace
}  // namespace host::test
