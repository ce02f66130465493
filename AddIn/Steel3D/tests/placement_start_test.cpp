// What follows a confirmed tower settings dialog: the placement window registered and shown, the
// drag command sent, and, when the window cannot be made, no drag command and one line.
#include "AddIn/3DMast/app/mast_commands.h"
#include "AddIn/Steel3D/placement/placement_state.h"
#include "AddIn/Steel3D/tests/steel_test_support.h"
#include "kxcomn/data/palette_handover.h"

#include "host/ui/controls.h"
#include "host/ui/framework.h"
#include "host/ui/messages.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

namespace steel3d::test {
namespace {

// Starts placement through mast::StartPlacement with a window maker the fixture supplies, then
// checks what the call leaves behind. The results lie in three shared places: the placement state,
// the close_ globals that describe the window to cancel, and the current document's queue of
// pending strings. Because that state outlives a test, placement is reset on both sides of each
// one, inside the base fixture's own set-up and tear-down.
class PlacementStartTest : public SteelTest {
protected:
    void SetUp() override
    {
        SteelTest::SetUp();
        steel3d::ResetPlacement();
        host::Transcript::Get().Clear();
    }
    void TearDown() override
    {
        steel3d::ResetPlacement();
        SteelTest::TearDown();
    }
    std::deque<host::Document::PendingString>& Sent()
    {
        return host::DocumentManager::Get().Current()->PendingStrings();
    }
    int m_made = 0;
    // The maker captures this, so it must not outlive the fixture. m_made counts its calls, which
    // tells a reused window from a second one.
    steel3d::PlacementWindowMaker MakeWindow()
    {
        return [this] {
            ++m_made;
            auto window = std::make_unique<host::Window>();
            EXPECT_TRUE(window->Create({.className = std::wstring(host::kStaticClass),
                                        .style = host::style::kPopup,
                                        .rect = {0, 0, 100, 100}}));
            return window;
        };
    }
};

TEST_F(PlacementStartTest, ThePlacementWindowIsShownOnceAndTheDragCommandSentEachTime)
{
    // A corner other than 0 is set first; otherwise the later check for 0 would pass without any
    // reset.
    steel3d::Placement().baseCorner = 3;
    ASSERT_TRUE(mast::StartPlacement(MakeWindow()));
    ASSERT_TRUE(steel3d::Placement().plotDlg);
    const host::WindowHandle window = steel3d::Placement().plotDlg->Handle();
    EXPECT_TRUE(window.IsVisible());
    EXPECT_EQ(close_pLastWnd, window) << "cancelled when another command starts";
    EXPECT_EQ(close_Msg, host::msg::kCommand);
    EXPECT_EQ(close_wParam, static_cast<host::WParam>(host::kIdCancel));
    EXPECT_FALSE(close_bDoHide);
    EXPECT_EQ(steel3d::Placement().baseCorner, 0);
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent().front().text, L"KX_3DMast_DRAG ");

    (void)window.Show(host::ShowCommand::Hide);
    ASSERT_TRUE(mast::StartPlacement(MakeWindow()));
    EXPECT_EQ(m_made, 1) << "the window shown before is shown again";
    EXPECT_EQ(steel3d::Placement().plotDlg->Handle(), window);
    EXPECT_TRUE(window.IsVisible());
    // Nothing empties the queue between the two starts, so 2 means one drag command from each.
    EXPECT_EQ(Sent().size(), 2u);
}

TEST_F(PlacementStartTest, WithoutAPlacementWindowNoDragIsSentAndOneLineSaysSo)
{
    // This maker yields a null pointer; the one further down yields an object on which Create was
    // never called. Both must fail alike.
    const steel3d::PlacementWindowMaker failing = [] { return std::unique_ptr<host::Window>(); };
    EXPECT_FALSE(mast::StartPlacement(failing));
    EXPECT_TRUE(Sent().empty());
    EXPECT_FALSE(steel3d::Placement().plotDlg);
    EXPECT_EQ(host::Transcript::Get().Lines(),
              std::vector<std::wstring>{L"配置ダイアログを作成できませんでした。"});
    EXPECT_TRUE(close_pLastWnd.IsNull());
    // A window object whose window was not made counts as none.
    EXPECT_FALSE(mast::StartPlacement([] { return std::make_unique<host::Window>(); }));
    EXPECT_TRUE(Sent().empty());
}

}  // namespace
}  // namespace steel3d::test
