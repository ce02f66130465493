// CSubClassAcad: the drawing window is subclassed once the pump has retrieved the posted null
// message; a mouse move over it then takes the focus back from any window but the kept ones and
// the dynamic-input field, and tells the watched palette; Uninstall gives the procedure back.
#include "hostutil/window_hook.h"

#include "hostutil/tests/ui_fixture.h"

#include "host/ui/framework.h"

#include <vector>

namespace hostutil_test {
namespace {

// A window that writes down the focus notices it gets.
class NoticeRecorder : public host::Window {
public:
    std::vector<host::Message> notices;
    host::LResult OnMessage(host::Message& m) override
    {
        if (m.id == kDrawingTookFocusMessage)
            notices.push_back(m);
        return Default(m);
    }
};

class SubClassAcadTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        drawing = MakeTop(L"drawing", {0, 0, 600, 400});
        originalProcedure = drawing.Procedure();
        ASSERT_TRUE(palette.Create({.text = L"palette",
                                    .style = host::style::kPopup | host::style::kVisible,
                                    .rect = {620, 0, 820, 300}}));
        paletteEdit = MakeChild(palette.Handle(), L"edit", {10, 10, 100, 30});
        ASSERT_TRUE(kept.Create({.text = L"kept",
                                 .style = host::style::kPopup | host::style::kVisible,
                                 .rect = {620, 320, 820, 400}}));
        const host::WindowHandle dynamicInput =
            MakeTop(L"cacdyninputwndcontrol", {100, 450, 300, 480});  // caseless match
        dynamicInputField = MakeChild(dynamicInput, L"", {0, 0, 200, 30});
    }
    void TearDown() override
    {
        CSubClassAcad::Uninstall();
        UiFixture::TearDown();
    }

    void InstallAndPump()
    {
        ASSERT_EQ(CSubClassAcad::Install({}, &palette, drawing), 1);
        host::PumpUntilIdle();
        ASSERT_EQ(CSubClassAcad::GetHookData().subclassed, 1);
    }

    // The cursor moves to screen point at, over the drawing.
    void MoveMouseOverDrawing(host::PointPx at)
    {
        host::MoveCursorTo(at);
        host::Post(drawing, host::msg::kMouseMove, 0, host::MakeLParam(at.x, at.y));
        host::PumpUntilIdle();
    }

    host::WindowHandle drawing;
    host::WindowProc originalProcedure = nullptr;
    NoticeRecorder palette;
    host::WindowHandle paletteEdit;
    NoticeRecorder kept;
    host::WindowHandle dynamicInputField;
};

TEST_F(SubClassAcadTest, SubclassesOnlyOnceTheNullMessageIsRetrieved)
{
    ASSERT_EQ(CSubClassAcad::Install({}, &palette, drawing), 1);
    EXPECT_EQ(drawing.Procedure(), originalProcedure) << "not before the pump retrieved it";
    EXPECT_EQ(CSubClassAcad::GetHookData().subclassed, 0);
    host::PumpUntilIdle();
    EXPECT_NE(drawing.Procedure(), originalProcedure);
    EXPECT_EQ(CSubClassAcad::GetHookData().target, drawing);
    EXPECT_EQ(CSubClassAcad::GetHookData().watched, palette.Handle());
    EXPECT_NE(host::ClassInfo::Find(L"CSubClassAcad"), nullptr);
}

TEST_F(SubClassAcadTest, MouseMoveTakesTheFocusBackExceptFromKeptAndDynamicInput)
{
    InstallAndPump();
    CSubClassAcad::AddWnd(&kept);
    const struct {
        const char* name;
        host::WindowHandle focus;
        bool taken;  // the drawing gets the focus and the palette a notice
    } cases[] = {
        {"a control of the palette", paletteEdit, true},
        {"the palette itself", palette.Handle(), true},
        {"a kept window", kept.Handle(), false},
        {"the dynamic-input field", dynamicInputField, false},
        {"the drawing itself", drawing, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        palette.notices.clear();
        c.focus.TakeFocus();
        ASSERT_EQ(host::FocusedWindow(), c.focus);
        MoveMouseOverDrawing({50, 50});
        if (c.taken) {
            EXPECT_EQ(host::FocusedWindow(), drawing);
            ASSERT_EQ(palette.notices.size(), 1u);
            EXPECT_EQ(palette.notices[0].wParam, kDrawingTookFocusMessage);
            EXPECT_EQ(palette.notices[0].lParam, 0);
        } else {
            EXPECT_EQ(host::FocusedWindow(), c.focus) << "the focus stays";
            EXPECT_TRUE(palette.notices.empty());
        }
    }
}

TEST_F(SubClassAcadTest, OtherMessagesLeaveTheFocusAlone)
{
    InstallAndPump();
    paletteEdit.TakeFocus();
    host::Post(drawing, host::msg::kLeftButtonDown, 0, host::MakeLParam(5, 5));
    host::PumpUntilIdle();
    EXPECT_EQ(host::FocusedWindow(), paletteEdit);
    EXPECT_TRUE(palette.notices.empty());
}

TEST_F(SubClassAcadTest, CursorInsideFollowsTheWatchedWindowsRectangle)
{
    InstallAndPump();
    struct Case {
        host::PointPx at;
        int inside;
    };
    for (const Case c : {Case{{700, 100}, 1}, Case{{50, 50}, 0}, Case{{620, 0}, 1},
                         Case{{820, 300}, 0}}) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
        MoveMouseOverDrawing(c.at);
        EXPECT_EQ(CSubClassAcad::GetHookData().cursorInside, c.inside);
    }
}

TEST_F(SubClassAcadTest, WithoutAWatchedWindowNothingIsTaken)
{
    InstallAndPump();
    CSubClassAcad::SetReSearchWnd(nullptr);
    paletteEdit.TakeFocus();
    MoveMouseOverDrawing({50, 50});
    EXPECT_EQ(host::FocusedWindow(), paletteEdit);

    CSubClassAcad::SetReSearchWnd(&kept);
    MoveMouseOverDrawing({50, 50});
    EXPECT_EQ(host::FocusedWindow(), drawing);
    EXPECT_EQ(kept.notices.size(), 1u) << "the new watched window is told";
    EXPECT_TRUE(palette.notices.empty());
}

TEST_F(SubClassAcadTest, UninstallRestoresTheDrawingWindowsProcedure)
{
    InstallAndPump();
    CSubClassAcad::AddWnd(&kept);
    EXPECT_EQ(CSubClassAcad::Uninstall(), 1);
    EXPECT_EQ(drawing.Procedure(), originalProcedure);
    EXPECT_EQ(CSubClassAcad::GetHookData().subclassed, 0);
    EXPECT_TRUE(CSubClassAcad::GetHookData().keptWindows.empty());

    paletteEdit.TakeFocus();
    MoveMouseOverDrawing({50, 50});
    EXPECT_EQ(host::FocusedWindow(), paletteEdit) << "messages no longer pass the subclass";
    EXPECT_TRUE(palette.notices.empty());
    EXPECT_EQ(CSubClassAcad::Uninstall(), 0) << "no hook left to remove";
}

TEST_F(SubClassAcadTest, InstallingAgainNeverSubclassesTwice)
{
    InstallAndPump();
    InstallAndPump();
    paletteEdit.TakeFocus();
    MoveMouseOverDrawing({50, 50});
    EXPECT_EQ(host::FocusedWindow(), drawing);
    EXPECT_EQ(palette.notices.size(), 1u);
    EXPECT_EQ(CSubClassAcad::Uninstall(), 1);
    EXPECT_EQ(drawing.Procedure(), originalProcedure);
}

TEST_F(SubClassAcadTest, InstallRefusesAMissingTarget)
{
    EXPECT_EQ(CSubClassAcad::Install({}, &palette, {}), 0);
    const host::WindowHandle gone = MakeTop(L"gone", {0, 0, 10, 10});
    gone.Destroy();
    EXPECT_EQ(CSubClassAcad::Install({}, &palette, gone), 0);
    EXPECT_EQ(CSubClassAcad::GetHookData().hook, 0u);
}

TEST_F(SubClassAcadTest, KeptWindowsHoldEachWindowOnce)
{
    CSubClassAcad::AddWnd(&kept);
    CSubClassAcad::AddWnd(&kept);
    CSubClassAcad::AddWnd(nullptr);
    EXPECT_EQ(CSubClassAcad::GetHookData().keptWindows,
              (std::vector<host::WindowHandle>{kept.Handle()}));
    CSubClassAcad::RemoveWnd(&palette);
    EXPECT_EQ(CSubClassAcad::GetHookData().keptWindows.size(), 1u) << "not in the list";
    CSubClassAcad::AddWnd(&palette);
    CSubClassAcad::RemoveWnd(&kept);
    EXPECT_EQ(CSubClassAcad::GetHookData().keptWindows,
              (std::vector<host::WindowHandle>{palette.Handle()}));

    InstallAndPump();
    EXPECT_TRUE(CSubClassAcad::GetHookData().keptWindows.empty()) << "Install empties the list";
}

}  // namespace
}  // namespace hostutil_test
