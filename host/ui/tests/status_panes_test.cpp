// The application status bar: the host's own pane first, plug-in panes inserted at an index and
// removed again, clicks reaching the pane's handlers, and the process reset.
#include "host/base/process_state.h"
#include "host/ui/status_panes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace host {
namespace {

// Notes each click in the order it arrives, so a test can tell which handler ran and how often.
class ClickedPane : public StatusPane {
public:
    void OnLeftClick() override { clicks.push_back("left"); }
    void OnRightClick() override { clicks.push_back("right"); }
    std::vector<std::string> clicks;
};

class StatusPanesTest : public ::testing::Test {
protected:
    // The status bar is one object for the process, so its panes and its update count are reset
    // around every test.
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }
};

TEST_F(StatusPanesTest, PanesGoInAtTheirIndexOnceAndComeOutAgain)
{
    StatusBar& bar = ApplicationStatusBar();
    ASSERT_EQ(bar.PaneCount(), 1) << "the coordinate readout";
    StatusPane* coordinates = bar.PaneAt(0);
    ClickedPane a, b;
    EXPECT_TRUE(bar.InsertPane(1, &a));
    // Inserting at an index moves the pane already there on by one: b takes index 1 and a goes to
    // 2.
    EXPECT_TRUE(bar.InsertPane(1, &b));
    // A pane can be in the bar only once, even when another index is asked for.
    EXPECT_FALSE(bar.InsertPane(0, &a)) << "there already";
    EXPECT_FALSE(bar.InsertPane(0, nullptr));
    ASSERT_EQ(bar.PaneCount(), 3);
    EXPECT_EQ(bar.PaneAt(0), coordinates);
    EXPECT_EQ(bar.PaneAt(1), &b);
    EXPECT_EQ(bar.PaneAt(2), &a);
    EXPECT_EQ(bar.PaneAt(3), nullptr);
    EXPECT_TRUE(bar.RemovePane(&b));
    EXPECT_FALSE(bar.RemovePane(&b));
    EXPECT_FALSE(bar.RemovePane(coordinates)) << "the host's own pane stays";
    EXPECT_EQ(bar.PaneAt(1), &a);
    // The reset takes out a, which was still in the bar, but keeps the host's pane as the same
    // object.
    ResetProcessState();
    EXPECT_EQ(bar.PaneCount(), 1);
    EXPECT_EQ(bar.PaneAt(0), coordinates);
}

TEST_F(StatusPanesTest, ClicksReachThePaneAndUpdatesAreCounted)
{
    StatusBar& bar = ApplicationStatusBar();
    ClickedPane pane;
    pane.SetText(L" text ");
    pane.SetToolTip(L"tip");
    pane.SetStyle(2);
    ASSERT_TRUE(bar.InsertPane(1, &pane));
    // The second argument chooses the button: false for the left, true for the right.
    EXPECT_TRUE(bar.ClickPane(1, false));
    EXPECT_TRUE(bar.ClickPane(1, true));
    EXPECT_FALSE(bar.ClickPane(5, false));
    EXPECT_EQ(pane.clicks, (std::vector<std::string>{"left", "right"}));
    EXPECT_EQ(pane.Text(), L" text ");
    EXPECT_EQ(pane.ToolTip(), L"tip");
    EXPECT_EQ(pane.Style(), 2);
    bar.Update();
    // Setting the text, inserting the pane and clicking it were not counted; only the call of
    // Update was.
    EXPECT_EQ(bar.UpdateCount(), 1);
    // The pane is a local of this test, so it is taken out before it goes out of scope.
    EXPECT_TRUE(bar.RemovePane(&pane));
}

}  // namespace
}  // namespace host
