// Font objects, the fonts windows keep, and the text they paint in them.
#include "host/ui/font_object.h"

#include "host/ui/button.h"
#include "host/ui/canvas.h"
#include "host/ui/dialog.h"
#include "host/ui/label.h"
#include "host/ui/paint_scope.h"
#include "host/ui/tests/controls_test_support.h"
#include "host/ui/window_render.h"

namespace host::test {
namespace {

using FontObjectTest = ControlsTest;

// Covers plain handles and the owning FontObject. Counts are compared with the number found at the
// start, so fonts that already live elsewhere do not matter.
TEST_F(FontObjectTest, AFontObjectLivesUntilItIsDeleted)
{
    const std::size_t before = LiveFontObjectCount();
    FontSpec spec;
    spec.height = -20;
    spec.faceName = L"DejaVu Sans";
    const FontHandle font = CreateFontObject(spec);
    ASSERT_NE(font, kNoFont);
    ASSERT_NE(FontObjectSpec(font), nullptr);
    EXPECT_EQ(*FontObjectSpec(font), spec);
    EXPECT_EQ(LiveFontObjectCount(), before + 1);
    EXPECT_TRUE(DeleteFontObject(font));
    EXPECT_EQ(FontObjectSpec(font), nullptr);
    // Deleting a handle twice, or deleting no font at all, is answered with false and does no
    // harm.
    EXPECT_FALSE(DeleteFontObject(font));
    EXPECT_FALSE(DeleteFontObject(kNoFont));
    {
        FontObject owned;
        owned.CreatePointFont(90, L"ＭＳ ゴシック");
        // Moving hands over the handle and leaves the source with kNoFont. If both kept it, both
        // would try to delete the same font.
        FontObject moved = std::move(owned);
        EXPECT_EQ(owned.Handle(), kNoFont);
        ASSERT_NE(moved.Spec(), nullptr);
        EXPECT_EQ(moved.Spec()->faceName, L"ＭＳ ゴシック");
        EXPECT_EQ(LiveFontObjectCount(), before + 1);
    }
    // The end of the scope has deleted the one font that was left, through its last owner.
    EXPECT_EQ(LiveFontObjectCount(), before);
}

TEST_F(FontObjectTest, TheDefaultGuiFontIsAStockFontControlsPaintIn)
{
    const std::size_t before = LiveFontObjectCount();
    const FontHandle gui = DefaultGuiFont();
    ASSERT_NE(FontObjectSpec(gui), nullptr);
    EXPECT_EQ(FontObjectSpec(gui)->faceName, L"MS UI Gothic");
    EXPECT_EQ(FontObjectSpec(gui)->height, -12);
    // Every window may share this font, so the deletion is refused and the handle stays valid.
    EXPECT_FALSE(DeleteFontObject(gui));  // stock: nobody deletes it
    EXPECT_NE(FontObjectSpec(gui), nullptr);
    // The stock font does not show up in the count of live fonts.
    EXPECT_EQ(LiveFontObjectCount(), before);

    const WindowHandle label = Make(kStaticClass, 8, style::kLabelLeft, L"階：", {0, 0, 60, 20});
    SetWindowFont(label, gui);
    EXPECT_EQ(WindowFont(label), gui);
    Canvas canvas(60, 20);
    EXPECT_TRUE(UseWindowFont(label, canvas));
    Send(label, msg::kPaint, WParamFromPointer(&canvas));
    // Looks for the drawn label among the recorded operations; if the text was never drawn the
    // flag stays false, and the test fails rather than passing on an empty recording.
    bool drawnInGuiFont = false;
    for (const DrawOp& op : canvas.Recording())
        if (op.kind == DrawOpKind::Text && op.text == L"階：")
            drawnInGuiFont =
                op.font.spec.faceName == L"MS UI Gothic" && op.font.spec.height == -12;
    EXPECT_TRUE(drawnInGuiFont);
}

TEST_F(FontObjectTest, PointSizesBecomePixelHeightsOnTheScreen)
{
    struct Case {
        int tenths;
        int height;
    };
    // Sizes come in tenths of a point, and at 96 pixels to 72 points 9 points are 12 pixels. 8
    // points give 10.67, rounded to 11, and 10.5 points give exactly 14. The minus sign marks a
    // height of the characters themselves, without the leading above them.
    const Case cases[] = {{90, -12}, {80, -11}, {120, -16}, {105, -14}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tenths);
        const FontSpec spec = PointFontSpec(c.tenths, L"MS UI Gothic", 128);
        EXPECT_EQ(spec.height, c.height);
        EXPECT_EQ(spec.charset, 128);
        EXPECT_EQ(spec.faceName, L"MS UI Gothic");
    }
}

TEST_F(FontObjectTest, AWindowKeepsTheFontItWasGiven)
{
    FontObject font;
    font.CreatePointFont(120, L"DejaVu Sans");
    const WindowHandle button = Make(kButtonClass, 5, style::kButtonPush, L"OK");
    const WindowHandle label = Make(kStaticClass, 6, style::kLabelLeft, L"Text");
    // A control names no font until it is given one.
    EXPECT_EQ(WindowFont(button), kNoFont);
    SetWindowFont(button, font.Handle());
    // The extra argument asks for a repaint, which the check on the label below confirms.
    SetWindowFont(label, font.Handle(), true);
    EXPECT_EQ(WindowFont(button), font.Handle());
    EXPECT_EQ(WindowFont(label), font.Handle());
    EXPECT_TRUE(label.NeedsPaint());
    // Asking the null window is allowed and finds no font.
    EXPECT_EQ(WindowFont(WindowHandle{}), kNoFont);

    Canvas canvas(10, 10);
    EXPECT_TRUE(UseWindowFont(button, canvas));
    EXPECT_EQ(canvas.CurrentFont().spec, *font.Spec());
    // A deleted font leaves the window on the canvas's font.
    const FontHandle gone = font.Handle();
    font.Delete();
    // The window holds only the handle and is not told of the deletion, so it goes on naming the
    // dead font. UseWindowFont has to look the handle up and leave the canvas alone when nothing
    // is found.
    EXPECT_EQ(WindowFont(button), gone);
    Canvas other(10, 10);
    EXPECT_FALSE(UseWindowFont(button, other));
    EXPECT_EQ(other.CurrentFont(), Font{});
}

// Answers every request for its font with 1, a number that is no font handle, and leaves all else
// to the default procedure.
LResult AnswersOneProc(WindowHandle window, MessageId id, WParam wParam, LParam lParam)
{
    return id == msg::kGetFont ? 1 : DefaultProcedure(window, id, wParam, lParam);
}

TEST_F(FontObjectTest, AWindowAnsweringTheFontRequestItsOwnWayNamesNoFont)
{
    FontObject first;  // the earliest live font: no small answer may name it
    first.CreatePointFont(200, L"DejaVu Sans");
    // Handles must start above 1. Otherwise the window's answer of 1 could name this live font by
    // accident.
    EXPECT_GT(first.Handle(), FontHandle{1});
    RegisterWindowClass({.name = L"OwnFontAnswer", .proc = &AnswersOneProc});
    const WindowHandle window = NewWindow(
        {L"OwnFontAnswer", L"", style::kPopup | style::kVisible, 0, {0, 0, 20, 20}, {}, 0, 0});
    // WindowFont passes the answer on unchecked; it is UseWindowFont that finds no font behind it.
    EXPECT_EQ(WindowFont(window), FontHandle{1});
    Canvas canvas(10, 10);
    EXPECT_FALSE(UseWindowFont(window, canvas));
    EXPECT_EQ(canvas.CurrentFont(), Font{});
}

// The rows holding dark ink of a picture: top and bottom.
std::pair<int, int> InkRows(const Bitmap& picture)
{
    // Both stay at -1 when the picture has no dark pixel, which callers must check before
    // comparing rows.
    int top = -1, bottom = -1;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const Rgb c = picture.ColorAt(x, y);
            // Only clearly dark pixels count, with all three parts under 96, so a light background
            // and pale edges of the glyphs do not stretch the span.
            if (c.r < 96 && c.g < 96 && c.b < 96) {
                // Rows are read from the top down, so the first dark one fixes the top, while the
                // bottom moves with each further one.
                top = top < 0 ? y : top;
                bottom = y;
            }
        }
    }
    return {top, bottom};
}

TEST_F(FontObjectTest, APictureOfAControlDrawsItsTextInItsFont)
{
    const WindowHandle label =
        Make(kStaticClass, 7, style::kLabelLeft, L"田", {0, 0, 60, 60});
    const auto plain = RenderWindow(label);
    ASSERT_TRUE(plain);
    const auto [plainTop, plainBottom] = InkRows(plain->RenderToBitmap());
    // Makes sure the plain picture shows the character. With no ink its span would be 0, and any
    // larger text would pass the comparison below.
    ASSERT_GE(plainTop, 0);

    FontObject large;
    FontSpec spec;
    // 40 pixels still fit into the label's height of 60, so the larger glyph is not cut off.
    spec.height = -40;
    large.Create(spec);
    SetWindowFont(label, large.Handle());
    const auto inFont = RenderWindow(label);
    ASSERT_TRUE(inFont);
    const auto [top, bottom] = InkRows(inFont->RenderToBitmap());
    // Compares the heights of the ink and not the recorded font, so the font must have reached the
    // pixels.
    EXPECT_GT(bottom - top, 2 * (plainBottom - plainTop));

}

// Draws one letter without choosing a font, so the font recorded with it is whatever the
// PaintScope set up on the canvas.
LResult TextWindowProc(WindowHandle window, MessageId id, WParam wParam, LParam lParam)
{
    if (id != msg::kPaint)
        return DefaultProcedure(window, id, wParam, lParam);
    PaintScope scope(window, wParam);
    scope.Target().DrawTextAt({0, 0}, L"A");
    return 0;
}

TEST_F(FontObjectTest, AWindowPaintingOnItsOwnCanvasStartsInItsFont)
{
    RegisterWindowClass({.name = L"FontedText", .proc = &TextWindowProc});
    const WindowHandle window = NewWindow(
        {L"FontedText", L"", style::kPopup | style::kVisible, 0, {0, 0, 50, 30}, {}, 0, 0});
    FontObject font;
    font.CreatePointFont(300, L"DejaVu Serif");
    SetWindowFont(window, font.Handle());
    window.Invalidate();
    // No canvas comes with this message, unlike in the label test above, so the scope paints on
    // the window's own backing canvas.
    Send(window, msg::kPaint);
    const Canvas* backing = BackingCanvas(window);
    ASSERT_NE(backing, nullptr);
    // Checked first because the lines below read the last operation.
    ASSERT_FALSE(backing->Recording().empty());
    EXPECT_EQ(backing->Recording().back().kind, DrawOpKind::Text);
    EXPECT_EQ(backing->Recording().back().font.spec, *font.Spec());
    // The paint's own change of font ends with it.
    EXPECT_EQ(backing->CurrentFont(), Font{});
}

TEST_F(FontObjectTest, ATemplateThatNamesItsFontGivesItToEveryControl)
{
    struct Case {
        const wchar_t* face;
        int pt;
        bool font;
    };
    // The three cases are a full font, a face with no size and a size with no face. Only a face
    // makes a font: with size 0 it falls back to 8 points, 80 tenths and so 11 pixels, while 9
    // points without a face leave every window with no font.
    const Case cases[] = {{L"ＭＳ ゴシック", 9, true}, {L"MS UI Gothic", 0, true}, {L"", 9, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pt << (c.font ? " with a face" : " without"));
        DialogTemplate t;
        t.id = 300;
        t.fontFace = c.face;
        t.fontPt = c.pt;
        t.style = style::kPopup;
        t.rectDlu = {0, 0, 100, 40};
        t.items.push_back({301, L"Button", L"OK", {5, 5, 40, 14}, style::kButtonPush, 0});
        t.items.push_back({302, L"Static", L"Text", {50, 5, 40, 14}, style::kLabelLeft, 0});
        Dialog dialog(t);
        ASSERT_TRUE(dialog.CreateModeless());
        // The dialog itself has to carry the font as well as its two controls.
        for (const WindowHandle w : {dialog.Handle(), dialog.Item(301), dialog.Item(302)}) {
            const FontSpec* spec = FontObjectSpec(WindowFont(w));
            // Checks for both outcomes, a font where one is expected and none where the template
            // names no face; the comparison of the specs then runs only for the former.
            ASSERT_EQ(spec != nullptr, c.font);
            if (spec != nullptr) {
                EXPECT_EQ(*spec, PointFontSpec(10 * (c.pt > 0 ? c.pt : 8), c.face));
            }
        }
        // Takes the window down before the next case builds another dialog with the same ids.
        dialog.Handle().Destroy();
    }
}

}  // namespace
}  // namespace host::test
