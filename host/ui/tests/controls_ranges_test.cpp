/*
 * Checks how the scroll bar, spin button, progress bar and slider hold their position within a
 * range. Each wrapper is bound to a control made under the fixture's parent before it is used. The
 * setters and steps whose results are checked return the value from before the call, so those
 * results lag one step behind Position.
 */
#include "host/ui/controls_ranges.h"

#include "host/ui/tests/controls_test_support.h"

namespace host::test {
namespace {

using RangeControlsTest = ControlsTest;

TEST_F(RangeControlsTest, ScrollBarKeepsThePositionWithinRangeLessPage)
{
    ScrollBar bar;
    ASSERT_TRUE(
        bar.Bind(Make(kScrollBarClass, 70, style::kScrollBarVertical, {}, {0, 0, 17, 200})));
    bar.SetRange(0, 99);
    bar.SetPage(10);
    EXPECT_EQ(bar.Range(), (RangeInt{0, 99}));
    // The highest position is the range's end less the page plus one: 99 - 10 + 1 = 90, so 95
    // becomes 90.
    EXPECT_EQ(bar.SetPosition(95), 0);
    EXPECT_EQ(bar.Position(), 90);
    EXPECT_EQ(bar.SetPosition(-4), 90);
    EXPECT_EQ(bar.Position(), 0);
    UserValue value = 40;
    EXPECT_EQ(Send(bar.Handle(), msg::kUserSetValue, 0, LParamFromPointer(&value)), 1);
    value = 95;  // out of reach: refused
    EXPECT_EQ(Send(bar.Handle(), msg::kUserSetValue, 0, LParamFromPointer(&value)), 0);
    const auto scrolls = LoggedWithout({msg::kCommand});
    const auto it = std::find_if(scrolls.begin(), scrolls.end(),
                                 [](const LoggedMessage& m) { return m.id == msg::kVScroll; });
    ASSERT_NE(it, scrolls.end());
    // The search stops at the first scroll message, so finding 40 here also shows that the
    // SetPosition calls before it logged none.
    EXPECT_EQ(it->wParam, MakeWParam(4, 40));
    EXPECT_EQ(it->lParam, bar.Handle().AsLParam());
}

TEST_F(RangeControlsTest, SpinButtonShowsItsPositionInTheBuddy)
{
    const WindowHandle edit = Make(kEditClass, 71);
    SpinButton spin;
    ASSERT_TRUE(spin.Bind(Make(kSpinButtonClass, 72, style::kSpinSetBuddyInt)));
    EXPECT_TRUE(spin.SetBuddy(edit).IsNull());
    EXPECT_EQ(spin.Buddy(), edit);
    spin.SetRange(1, 12);
    EXPECT_EQ(spin.Range(), (RangeInt{1, 12}));
    spin.SetPosition(30);
    EXPECT_EQ(spin.Position(), 12);
    // The buddy shows the clamped 12, not the 30 asked for.
    EXPECT_EQ(edit.Text(), L"12");
}

TEST_F(RangeControlsTest, ProgressBarStepsAndStartsOverPastTheEnd)
{
    ProgressBar bar;
    ASSERT_TRUE(bar.Bind(Make(kProgressBarClass, 73)));
    bar.SetRange(0, 50);
    EXPECT_EQ(bar.SetStep(20), 10);
    EXPECT_EQ(bar.StepIt(), 0);
    EXPECT_EQ(bar.StepIt(), 20);
    EXPECT_EQ(bar.Position(), 40);
    // Stepping past the end wraps: 40 + 20 = 60 is 10 beyond 50, which gives 10. OffsetPosition
    // clamps instead, so 10 + 100 ends at 50.
    bar.StepIt();
    EXPECT_EQ(bar.Position(), 10);
    EXPECT_EQ(bar.OffsetPosition(100), 10);
    EXPECT_EQ(bar.Position(), 50);
    EXPECT_EQ(bar.Range(), (RangeInt{0, 50}));
}

TEST_F(RangeControlsTest, SliderClampsToItsRange)
{
    Slider slider;
    ASSERT_TRUE(slider.Bind(Make(kSliderClass, 74)));
    EXPECT_EQ(slider.Range(), (RangeInt{0, 100}));
    slider.SetRange(-10, 10);
    slider.SetPosition(25);
    EXPECT_EQ(slider.Position(), 10);
    // Narrowing the range pulls the present position in with it, from 10 to 5, without another
    // SetPosition.
    slider.SetRange(-10, 5);
    EXPECT_EQ(slider.Position(), 5);
}

}  // namespace
}  // namespace host::test
