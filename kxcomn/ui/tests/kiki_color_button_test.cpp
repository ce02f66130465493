// The colour swatch button: its colour set and read back as the nearest colour index, and its
// face drawn as a push button with the colour framed inside, pressed when it is down.
#include "kxcomn/ui/kiki_color_button.h"

#include "host/ui/button.h"
#include "host/ui/canvas.h"
#include "host/ui/controls.h"
#include "host/ui/framework.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"

#include <gtest/gtest.h>

namespace kxcomn::test {
namespace {

class ColourButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_parent.Create({.text = L"colour",
                                     .style = host::style::kPopup | host::style::kVisible,
                                     .rect = {0, 0, 100, 60}}));
        const host::WindowHandle button = host::NewWindow(
            {std::wstring(host::kButtonClass), L"",
             host::style::kChild | host::style::kVisible | host::style::kButtonOwnerDraw, 0,
             {10, 10, 40, 34}, m_parent.Handle(), 307, 0});
        ASSERT_TRUE(m_button.Bind(button));
    }
    void TearDown() override
    {
        m_parent.Handle().Destroy();
        host::PumpUntilIdle();
    }
    // The drawing of the button's face onto a canvas, as the parent asks it.
    host::Canvas Face(unsigned state)
    {
        host::Canvas canvas(30, 24);
        host::DrawItemRecord record;
        record.controlType = host::kOwnerDrawButton;
        record.controlId = 307;
        record.control = m_button.Handle();
        record.state = state;
        record.canvas = &canvas;
        record.rect = {0, 0, 30, 24};
        host::Message m{m_button.Handle(), host::msg::kDrawItem, 307,
                        reinterpret_cast<host::LParam>(&record), 0, {}};
        host::LResult result = 0;
        EXPECT_TRUE(m_button.OnReflected(m, result));
        EXPECT_EQ(result, 1);
        return canvas;
    }
    static std::optional<host::RectPx> SwatchOf(const host::Canvas& canvas, host::Rgb colour)
    {
        for (const host::DrawOp& op : canvas.Recording())
            if (op.kind == host::DrawOpKind::FillBox && op.brush.color == colour)
                return op.rect;
        return std::nullopt;
    }
    host::Window m_parent;
    CKikiColorButton m_button;
};

TEST_F(ColourButtonTest, TheColourIsKeptAndReadAsItsNearestIndex)
{
    EXPECT_EQ(m_button.Color(), (host::Rgb{192, 192, 192})) << "the grey it starts with";
    m_button.SetColor({255, 0, 0});
    EXPECT_EQ(m_button.ColorIndex(), 1);
    m_button.SetColor({0, 255, 255});
    EXPECT_EQ(m_button.ColorIndex(), 4);
    m_button.SetColor({250, 5, 3});
    EXPECT_EQ(m_button.ColorIndex(), 1) << "the nearest";
}

TEST_F(ColourButtonTest, TheFaceShowsTheColourInsideAndMovesWhenPressed)
{
    m_button.SetColor({255, 0, 0});
    const auto up = SwatchOf(Face(0), {255, 0, 0});
    ASSERT_TRUE(up);
    EXPECT_EQ(*up, (host::RectPx{3, 3, 27, 21}));
    const auto down = SwatchOf(Face(host::kOwnerDrawSelected), {255, 0, 0});
    ASSERT_TRUE(down);
    EXPECT_EQ(*down, (host::RectPx{4, 4, 28, 22}));
    host::Message other{m_button.Handle(), host::msg::kCommand, 0, 0, 0, {}};
    host::LResult result = 0;
    EXPECT_FALSE(m_button.OnReflected(other, result)) << "only its drawing";
}

}  // namespace
}  // namespace kxcomn::test
