// The colour swatch button: its colour set and read back as the nearest colour index, and its
// whole face drawn in the colour with a raised or sunken edge and, with the focus, a dotted mark
// in the inverse colour.
#include "kxcomn/ui/kiki_color_button.h"

#include "host/ui/button.h"
#include "host/ui/canvas.h"
#include "host/ui/controls.h"
#include "host/ui/framework.h"
#include "host/ui/draw_op.h"
#include "host/ui/messages.h"
#include "host/ui/painting.h"
#include "host/ui/pump.h"

#include <gtest/gtest.h>

#include <optional>

namespace kxcomn::test {
namespace {

// A visible popup with one owner-drawn child stands in for the real dialog, and the button object
// is bound to that child. The tests then play the parent's part by hand: they set a colour, pass a
// draw record straight to OnReflected, and check the operations recorded on the canvas. Each
// canvas holds one drawing, so SetColor has to come before Face for the new colour to show.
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
        // Bind attaches the object to a window that already exists, so the child has to be created
        // first.
        ASSERT_TRUE(m_button.Bind(button));
    }
    void TearDown() override
    {
        // The windows go while both member objects still exist, and the pump then drains what the
        // destruction left in the queue.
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
        // The record travels by address and points to the local canvas; this works because
        // OnReflected is called directly and returns before either leaves scope.
        host::Message m{m_button.Handle(), host::msg::kDrawItem, 307,
                        reinterpret_cast<host::LParam>(&record), 0, {}};
        host::LResult result = 0;
        EXPECT_TRUE(m_button.OnReflected(m, result));
        EXPECT_EQ(result, 1);
        return canvas;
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
    // This colour is 5, 5 and 3 away from pure red, so an exact lookup would miss it; the nearest
    // entry is still index 1.
    m_button.SetColor({250, 5, 3});
    EXPECT_EQ(m_button.ColorIndex(), 1) << "the nearest";
}

TEST_F(ColourButtonTest, TheWholeFaceIsTheColourWithItsEdgeByStateAndTheFocusMarkInverse)
{
    // The mark is the face colour inverted, 255 minus each channel: a white face gets a black mark
    // and a black face a white one. The disabled case has no selected bit, so its first edge stays
    // white, and its focus mark is still expected.
    struct Case {
        const char* why;
        host::Rgb colour;
        unsigned state;
        host::Rgb firstEdge;          // the upper-left edge
        std::optional<host::Rgb> mark;  // the dotted focus mark
    } cases[] = {
        {"up", {255, 0, 0}, 0, {255, 255, 255}, std::nullopt},
        {"pressed", {255, 0, 0}, host::kOwnerDrawSelected, {0, 0, 0}, std::nullopt},
        {"white with the focus", {255, 255, 255}, host::kOwnerDrawFocus, {255, 255, 255},
         host::Rgb{0, 0, 0}},
        {"black, focused and pressed", {0, 0, 0}, host::kOwnerDrawFocus | host::kOwnerDrawSelected,
         {0, 0, 0}, host::Rgb{255, 255, 255}},
        {"disabled, painted like enabled", {0, 0, 0}, host::kOwnerDrawFocus | host::kOwnerDrawDisabled,
         {255, 255, 255}, host::Rgb{255, 255, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        m_button.SetColor(c.colour);
        const host::Canvas canvas = Face(c.state);
        const auto& ops = canvas.Recording();
        // With three operations or more, the front, the second and the last are different ones,
        // and none of the accesses below can run out of range.
        ASSERT_GE(ops.size(), 3u);
        EXPECT_EQ(ops.front().kind, host::DrawOpKind::Rect);
        EXPECT_EQ(ops.front().rect, (host::RectPx{0, 0, 30, 24})) << "the whole face";
        EXPECT_EQ(ops.front().brush.color, c.colour);
        EXPECT_EQ(ops[1].kind, host::DrawOpKind::Polyline);
        EXPECT_EQ(ops[1].pen.color, c.firstEdge);
        const host::DrawOp& last = ops.back();
        // Only the last operation is tested for the dotted pen, so the focus mark has to be drawn
        // after the face and the edges.
        const bool dotted = last.pen.style == host::kPenDot;
        EXPECT_EQ(dotted, c.mark.has_value());
        if (c.mark)
            EXPECT_EQ(last.pen.color, *c.mark);
    }
    // A message of another kind has to come back as not handled, even though it carries the
    // button's own handle.
    host::Message other{m_button.Handle(), host::msg::kCommand, 0, 0, 0, {}};
    host::LResult result = 0;
    EXPECT_FALSE(m_button.OnReflected(other, result)) << "only its drawing";
}

}  // namespace
}  // namespace kxcomn::test
