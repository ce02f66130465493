// A modeless dialog's normal position as a dialog that remembers it uses it: the top-left corner
// is still readable while the window is being destroyed, and a window moved when it is shown
// keeps its size.
#include "host/ui/dialog.h"

#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/tests/ui_test_support.h"

#include <memory>

namespace host::test {
namespace {

DialogTemplate SmallTemplate()
{
    return {.id = 700,
            .caption = L"small",
            .style = style::kPopup | style::kCaption,
            .rectDlu = {0, 0, 120, 40},
            .items = {{kIdOk, L"Button", L"OK", {8, 8, 60, 22}}}};
}

// Keeps its top-left corner when destroyed and goes back there when shown.
class PlacedDialog : public Dialog {
public:
    explicit PlacedDialog(PointPx* kept) : Dialog(SmallTemplate()), m_kept(kept) {}
    ~PlacedDialog() override
    {
        if (Handle().Exists())
            (void)Handle().Destroy();
    }
    LResult OnMessage(Message& m) override
    {
        if (m.id == msg::kDestroy) {
            const RectPx placed = Handle().PlacedRect();
            *m_kept = {placed.left, placed.top};
        }
        const LResult result = Dialog::OnMessage(m);
        if (m.id == msg::kShowWindow && m.wParam != 0 && m_kept->x >= 0)
            (void)Handle().PlaceEx({}, {m_kept->x, m_kept->y, 0, 0},
                                   place::kNoSize | place::kNoZOrder);
        return result;
    }

private:
    PointPx* m_kept;
};

using DialogNormalPositionTest = UiTest;

TEST_F(DialogNormalPositionTest, ThePositionReadWhileDestroyedIsWhereTheNextOneShows)
{
    PointPx kept{-1, -1};
    RectPx firstRect;
    {
        PlacedDialog first(&kept);
        ASSERT_TRUE(first.CreateModeless());
        (void)first.Handle().Show(ShowCommand::Normal);
        firstRect = first.Handle().PlacedRect();
        (void)first.Handle().Place({250, 140, 250 + firstRect.Width(), 140 + firstRect.Height()});
    }
    EXPECT_EQ(kept.x, 250);
    EXPECT_EQ(kept.y, 140);
    PlacedDialog second(&kept);
    ASSERT_TRUE(second.CreateModeless());
    (void)second.Handle().Show(ShowCommand::Normal);
    const RectPx placed = second.Handle().PlacedRect();
    EXPECT_EQ(placed.left, 250);
    EXPECT_EQ(placed.top, 140);
    EXPECT_EQ(placed.Width(), firstRect.Width());
    EXPECT_EQ(placed.Height(), firstRect.Height());
}

}  // namespace
}  // namespace host::test
