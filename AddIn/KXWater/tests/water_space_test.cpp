// A floating viewport's model space for the commands that draw in one: refused on the model tab
// and on a layout without or with several viewports until the user double-clicks into one,
// entered when there is only one.
#include "AddIn/KXWater/app/water_space.h"

#include "AddIn/KXWater/tests/water_fixture.h"

#include "host/editor/double_click.h"
#include "host/editor/layout_manager.h"
#include "host/ui/transcript.h"

namespace kxwater {
namespace {

class ViewportModelSpace : public testing::WaterDrawing {
protected:
    void SetUp() override
    {
        WaterDrawing::SetUp();
        host::Transcript::Get().Clear();
    }
    // The text of the last error box; empty when none was shown.
    static std::wstring LastError()
    {
        const auto& boxes = host::Transcript::Get().MessageBoxes();
        if (boxes.empty() || boxes.back().icon != host::MessageBoxIcon::Error)
            return {};
        return boxes.back().text;
    }
    host::ObjectId ViewportAt(std::int16_t number, host::Point3d centre)
    {
        auto viewport = std::make_unique<host::Viewport>(centre, 80, 60);
        EXPECT_EQ(viewport->SetNumber(number), host::Status::Ok);
        return AppendTo(m_db->PaperSpaceId(), std::move(viewport));
    }
    static void OnPaper() { ASSERT_EQ(host::SetVarInt(L"CVPORT", 1), host::Status::Normal); }
};

TEST_F(ViewportModelSpace, TheModelTabIsRefused)
{
    EXPECT_FALSE(Water_EnsureViewportModelSpace());
    EXPECT_EQ(LastError(), L"レイアウト上で実行してください。");
}

TEST_F(ViewportModelSpace, ALayoutWithoutFloatingViewportHasNone)
{
    ASSERT_TRUE(host::Succeeded(host::SetCurrentLayout(L"Layout1")));
    ViewportAt(1, {150, 100, 0});
    OnPaper();
    EXPECT_FALSE(Water_EnsureViewportModelSpace());
    EXPECT_EQ(LastError(), L"ビューポートがありません。");
}

TEST_F(ViewportModelSpace, TheOnlyFloatingViewportIsEntered)
{
    ASSERT_TRUE(host::Succeeded(host::SetCurrentLayout(L"Layout1")));
    ViewportAt(1, {150, 100, 0});
    ViewportAt(3, {100, 100, 0});
    OnPaper();
    EXPECT_TRUE(Water_EnsureViewportModelSpace());
    EXPECT_EQ(host::GetVarInt(L"CVPORT"), 3);
    EXPECT_EQ(LastError(), L"");
}

TEST_F(ViewportModelSpace, OfTwoTheUserDoubleClicksIntoOne)
{
    ASSERT_TRUE(host::Succeeded(host::SetCurrentLayout(L"Layout1")));
    ViewportAt(1, {150, 100, 0});
    ViewportAt(2, {100, 100, 0});
    ViewportAt(3, {300, 100, 0});
    OnPaper();
    EXPECT_FALSE(Water_EnsureViewportModelSpace());
    EXPECT_EQ(LastError(), L"ビューポートを選択してください。");
    host::Transcript::Get().Clear();
    ASSERT_EQ(host::InvokeDoubleClickAt({300, 110, 0}, 0.5), host::Status::Ok);
    EXPECT_TRUE(Water_EnsureViewportModelSpace());
    EXPECT_EQ(host::GetVarInt(L"CVPORT"), 3);
    EXPECT_EQ(LastError(), L"");
}

}  // namespace
}  // namespace kxwater
