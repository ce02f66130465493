// The extraction dialog's group check box in a test dialog: the controls its box covers, even in
// part, follow its state, the indeterminate state keeps them shown in hide mode, a long caption
// widens it, its click reaches the dialog too, and a picture of the box on its frame line.
#include "AddIn/KXExtract/ui/group_check.h"

#include "host/base/paths.h"
#include "host/ui/controls.h"
#include "host/ui/font_metrics.h"
#include "host/ui/font_object.h"
#include "host/ui/framework.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/painting.h"
#include "host/ui/pump.h"
#include "host/ui/window_render.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

constexpr int kGroupBox = 254;
constexpr int kCheck = 223;
constexpr int kInside = 224;
constexpr int kPartly = 225;
constexpr int kOutside = 226;

// Counts the clicks of the check box it hears.
class GroupDialog : public host::Window {
public:
    host::LResult OnMessage(host::Message& m) override
    {
        if (m.id == host::msg::kCommand && host::LowWord(m.wParam) == kCheck &&
            host::HighWord(m.wParam) == static_cast<unsigned>(host::notify::kButtonClicked))
            ++clicks;
        return Default(m);
    }
    int clicks = 0;
};

class GroupCheck : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dialog.Create(
            {.text = L"データ抽出",
             .style = host::style::kPopup | host::style::kVisible | host::style::kCaption,
             .rect = {0, 0, 300, 170}}));
        ASSERT_TRUE(
            m_check.Bind(Control(host::kButtonClass, L"高さ範囲", host::style::kButtonAuto3State,
                                 {20, 130, 120, 150}, kCheck)));
        Control(host::kEditClass, L"1000", host::style::kBorder, {30, 40, 120, 62}, kInside);
        Control(host::kEditClass, L"2000", host::style::kBorder, {150, 70, 260, 92}, kPartly);
        Control(host::kEditClass, L"3000", host::style::kBorder, {220, 20, 290, 42}, kOutside);
        // Made last, so lowest in window order: the controls it covers are drawn in front of it.
        Control(host::kButtonClass, L"高さ範囲の枠", host::style::kButtonGroupBox,
                {10, 10, 200, 120}, kGroupBox);
    }
    void TearDown() override
    {
        (void)m_dialog.Handle().Destroy();
        host::PumpUntilIdle();
    }
    host::WindowHandle Control(std::wstring_view className, const wchar_t* text, unsigned style,
                               const host::RectPx& rect, int id)
    {
        return host::NewWindow({.className = std::wstring(className),
                                .text = text,
                                .style = host::style::kChild | host::style::kVisible | style,
                                .rect = rect,
                                .parent = m_dialog.Handle(),
                                .id = id});
    }
    host::WindowHandle Item(int id) const { return m_dialog.Handle().Child(id); }
    // Enabled and shown of the inside, the partly covered and the outside control.
    std::string States() const
    {
        std::string states;
        for (int id : {kInside, kPartly, kOutside})
            states += std::string(Item(id).IsEnabled() ? "E" : "-") +
                      (Item(id).IsVisible() ? "V " : "- ");
        return states + (Item(kGroupBox).IsVisible() ? "box" : "no box");
    }

    GroupDialog m_dialog;
    CGroupCheck m_check;
};

TEST_F(GroupCheck, TheCoveredControlsFollowTheStateAndTheOthersStay)
{
    m_check.Attach(kGroupBox, false);
    EXPECT_EQ(m_check.GroupBox(), Item(kGroupBox));
    EXPECT_EQ(Item(kGroupBox).Text(), L"") << "the box gives its caption up";
    struct Case {
        int state;
        const char* states;
    };
    const Case cases[] = {
        {host::kUnchecked, "-V -V EV box"},
        {host::kChecked, "EV EV EV box"},
        {host::kIndeterminate, "-V -V EV box"},
    };
    for (const Case& c : cases) {
        m_check.SetCheck(c.state);
        EXPECT_EQ(States(), c.states) << "state " << c.state;
    }
}

TEST_F(GroupCheck, InHideModeTheIndeterminateStateKeepsThemShown)
{
    m_check.Attach(Item(kGroupBox), true);
    EXPECT_TRUE(m_check.Hides());
    EXPECT_EQ(States(), "-- -- EV no box") << "unchecked at attach: hidden with the box";
    m_check.SetCheck(host::kIndeterminate);
    EXPECT_EQ(States(), "-V -V EV box");
    m_check.SetCheck(host::kChecked);
    EXPECT_EQ(States(), "EV EV EV box");
}

TEST_F(GroupCheck, ItSitsOnTheFrameLineAsWideAsItsCaptionAndTwentyFive)
{
    for (const wchar_t* caption : {L"高さ範囲", L"属性による絞り込みを行う（長い見出し）"}) {
        (void)m_check.Handle().SetText(caption);
        m_check.Attach(kGroupBox, false);
        const host::FontSpec* spec = host::FontObjectSpec(host::WindowFont(m_check.Handle()));
        if (spec == nullptr)
            spec = host::FontObjectSpec(host::DefaultGuiFont());
        ASSERT_NE(spec, nullptr);
        const host::Font font{*spec};
        const host::RectPx placed = m_check.Handle().PlacedRect();
        const host::RectPx box = Item(kGroupBox).PlacedRect();
        EXPECT_EQ(placed.left, box.left + 10);
        EXPECT_EQ(placed.top, box.top);
        EXPECT_EQ(placed.Width(), host::MeasureTextWidth(font, caption) + 25)
            << host::ToUtf8(caption);
        EXPECT_EQ(placed.Height(), host::MeasureFont(font).heightPx);
    }
}

TEST_F(GroupCheck, AClickAppliesTheStateAndReachesTheDialog)
{
    m_check.Attach(kGroupBox, false);
    m_check.Click();  // unchecked to checked
    EXPECT_EQ(m_check.Check(), host::kChecked);
    EXPECT_EQ(States(), "EV EV EV box");
    EXPECT_EQ(m_dialog.clicks, 1);
    // The check box comes right after the box in window order, in front of it.
    const auto children = m_dialog.Handle().Children();  // topmost first
    const auto at = std::find(children.begin(), children.end(), m_check.Handle());
    ASSERT_NE(at, children.end());
    ASSERT_NE(at + 1, children.end());
    EXPECT_EQ(*(at + 1), Item(kGroupBox));
    const std::filesystem::path png = std::filesystem::path(KX_TEST_OUTPUT_DIR) / "group_check.png";
    std::filesystem::create_directories(png.parent_path());
    ASSERT_EQ(host::RenderWindowToPng(m_dialog.Handle(), host::PathToText(png)), host::Status::Ok);
}

}  // namespace
