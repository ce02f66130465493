// Rendering recordings to pixels and PNG files: shapes on exact pixels, clipping, blits, 3D parts,
// the PNG round trip and one golden picture.
#include "host/base/result.h"
#include "host/ui/canvas.h"
#include "host/ui/png_compare.h"
#include "host/ui/tests/paint_test_support.h"

#include <gtest/gtest.h>

#include <fstream>

namespace host {
namespace {

// White is also what a canvas shows where nothing was drawn, unless it is given another
// background. InkBounds against kWhite therefore measures the extent of the drawing.
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 160, 0};
constexpr Rgb kBlue{0, 0, 255};

TEST(CanvasRender, RectOutlinesWithThePenAndFillsWithTheBrush)
{
    Canvas canvas(40, 30);
    canvas.Use(Pen{kPenSolid, 1, kRed});
    canvas.Use(SolidBrush(kBlue));
    // The box covers x 5 to 24 and y 5 to 14. The one-pixel pen takes the outermost of these
    // pixels, which leaves 6 to 23 by 6 to 13 for the brush.
    canvas.DrawRect({5, 5, 25, 15});
    const Bitmap p = canvas.RenderToBitmap();
    EXPECT_EQ(p.Size(), (SizePx{40, 30}));
    struct Case {
        PointPx at;
        Rgb expected;
    };
    const Case cases[] = {
        {{5, 5}, kRed},     {{24, 5}, kRed},    {{24, 14}, kRed},
        {{5, 14}, kRed},                                            // corners
        {{15, 10}, kBlue},  {{6, 6}, kBlue},    {{23, 13}, kBlue},  // inside
        {{25, 10}, kWhite}, {{15, 15}, kWhite}, {{4, 5}, kWhite},
        {{0, 0}, kWhite},  // right/bottom exclusive
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pixel " << c.at.x << "," << c.at.y);
        EXPECT_EQ(p.ColorAt(c.at.x, c.at.y), c.expected);
    }
}

TEST(CanvasRender, LinesLeaveOutTheirLastPixelAndNullToolsDrawNothing)
{
    Canvas canvas(30, 30);
    canvas.Use(Pen{kPenSolid, 1, kBlack});
    // A line runs up to its end point without painting it: 2 to 12 paints x 2 to 11. Code that
    // joins lines or needs the last pixel must go one further.
    canvas.DrawLine({2, 3}, {12, 3});
    canvas.DrawLine({20, 2}, {20, 12});
    canvas.Use(NullPen());
    canvas.Use(NullBrush());
    // With both tools null, neither shape may leave a mark. They lie at y 15 and below, clear of
    // the vertical line that ends at y 11, so that half of the canvas must stay blank.
    canvas.DrawRect({0, 15, 30, 30});
    canvas.DrawOval({0, 15, 30, 30});
    const Bitmap p = canvas.RenderToBitmap();
    EXPECT_EQ(p.ColorAt(2, 3), kBlack);
    EXPECT_EQ(p.ColorAt(11, 3), kBlack);
    EXPECT_EQ(p.ColorAt(12, 3), kWhite);
    EXPECT_EQ(p.ColorAt(20, 2), kBlack);
    EXPECT_EQ(p.ColorAt(20, 11), kBlack);
    EXPECT_EQ(p.ColorAt(20, 12), kWhite);
    const RectPx lower{0, 15, 30, 30};
    EXPECT_TRUE(paint_test::InkBounds(p, kWhite, &lower).IsEmpty());
}

TEST(CanvasRender, ShapesStayInsideTheirBoxes)
{
    Canvas canvas(100, 60);
    canvas.Use(Pen{kPenSolid, 1, kBlack});
    canvas.Use(SolidBrush(kGreen));
    const RectPx box{10, 10, 50, 40};
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing. Each gets
        // its canvas and box as arguments.
        void (*draw)(Canvas&, const RectPx&);
    };
    const Case cases[] = {
        {"oval", [](Canvas& c, const RectPx& r) { c.DrawOval(r); }},
        {"round rect",
         [](Canvas& c, const RectPx& r) {
             c.DrawRoundRect(r, {12, 12});
         }},
        {"arc",
         [](Canvas& c, const RectPx& r) {
             // The two points set the directions in which the arc starts and ends, seen from the
             // centre of the box. For this box they are 50, 25 and 10, 25, both on the middle row.
             c.DrawArc(r, {r.right, r.top + r.Height() / 2}, {r.left, r.top + r.Height() / 2});
         }},
        {"polygon",
         [](Canvas& c, const RectPx& r) {
             // Vertices are pixels, not box edges, so the right and bottom ones are pulled in by
             // one. With the box 10, 10, 50, 40 they are 10, 39 and 49, 39, with the tip at 30,
             // 10.
             const PointPx pts[] = {
                 {r.left, r.bottom - 1}, {r.right - 1, r.bottom - 1}, {r.left + 20, r.top}};
             c.DrawPolygon(pts);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each shape gets a canvas of its own, so its ink bounds are not widened by the shapes
        // drawn before it.
        Canvas one(100, 60);
        one.Use(Pen{kPenSolid, 1, kBlack});
        one.Use(SolidBrush(kGreen));
        c.draw(one, box);
        const Bitmap p = one.RenderToBitmap();
        const RectPx ink = paint_test::InkBounds(p, kWhite);
        ASSERT_FALSE(ink.IsEmpty());
        // The intersection equals the ink itself just when the ink lies wholly inside the box. The
        // shape need not fill the box.
        EXPECT_EQ(IntersectionOf(ink, box), ink)
            << "ink " << ink.left << "," << ink.top << "," << ink.right << "," << ink.bottom;
    }
    // The arc from the right radial to the left one, counter-clockwise, is the upper half.
    Canvas arc(100, 60);
    // No pen is chosen here, so this also relies on a new canvas having a pen that marks white
    // paper.
    arc.DrawArc(box, {box.right, 25}, {box.left, 25});
    const RectPx ink = paint_test::InkBounds(arc.RenderToBitmap(), kWhite);
    // The bottom bound is exclusive, so ink may reach row 26, just past the middle row 25. The
    // wrong half, or a whole oval, would run down towards row 39.
    EXPECT_LE(ink.bottom, 27);
    EXPECT_EQ(ink.top, 10);
}

TEST(CanvasRender, HatchedBrushDrawsLinesOverTheBackground)
{
    Canvas canvas(32, 32);
    // An opaque hatch fills the gaps between its lines with the background colour, so yellow is
    // expected on row 3, between two lines.
    canvas.SetBackRgb({255, 255, 0});
    canvas.FillBox({0, 0, 32, 32}, HatchBrush(kHatchHorizontal, kBlue));
    const Bitmap p = canvas.RenderToBitmap();
    int blueRows = 0;
    for (int y = 0; y < 32; ++y)
        blueRows += p.ColorAt(5, y) == kBlue ? 1 : 0;
    EXPECT_EQ(blueRows, 4);  // one line every eight pixels
    EXPECT_EQ(p.ColorAt(5, 3), (Rgb{255, 255, 0}));

    Canvas transparent(32, 32);
    // With a transparent background the gaps are left alone and the white paper shows through. The
    // pixel 3, 3 lies between two vertical lines.
    transparent.SetBackTransparent(true);
    transparent.FillBox({0, 0, 32, 32}, HatchBrush(kHatchVertical, kBlue));
    EXPECT_EQ(transparent.RenderToBitmap().ColorAt(3, 3), kWhite);
}

TEST(CanvasRender, CheckerBrushAlternatesTheColourAndTheBackgroundPixelByPixel)
{
    Canvas canvas(9, 9);
    canvas.SetBackRgb({255, 255, 0});
    // The box is one row high and covers x 1 to 7. Its first pixel has the odd sum 1 + 2 and so
    // takes the background: the pattern does not restart at the box's own corner.
    canvas.FillBox({1, 2, 8, 3}, HatchBrush(kHatchChecker, kBlue));  // a one-pixel dotted line
    const Bitmap p = canvas.RenderToBitmap();
    for (int x = 1; x < 8; ++x) {
        SCOPED_TRACE(x);
        // The pattern is fixed to the canvas: pixels with an even x + y take the colour.
        EXPECT_EQ(p.ColorAt(x, 2), (x + 2) % 2 == 0 ? kBlue : (Rgb{255, 255, 0}));
        EXPECT_EQ(p.ColorAt(x, 3), kWhite) << "nothing below the line";
    }
}

TEST(CanvasRender, ClipKeepsDrawingInsideAndOutOfExcludedBoxes)
{
    Canvas canvas(60, 40);
    const RectPx allowed{10, 10, 50, 30};
    canvas.SetClip(&allowed);
    // The hole is cut out of the clip that is already set, so the order of the two calls matters.
    // What remains is the allowed box less x 20 to 29 and y 15 to 24.
    canvas.ExcludeClip({20, 15, 30, 25});
    canvas.FillSolid({0, 0, 60, 40}, kRed);
    // Three pixels wide around row 35, this line stays below the clip, which ends before row 30.
    // If it leaked through, the ink bounds would grow past the allowed box.
    canvas.Use(Pen{kPenSolid, 3, kBlue});
    canvas.DrawLine({0, 35}, {60, 35});  // wholly outside
    const Bitmap p = canvas.RenderToBitmap();
    EXPECT_EQ(paint_test::InkBounds(p, kWhite), allowed);
    EXPECT_EQ(p.ColorAt(25, 20), kWhite);  // the excluded hole
    // The columns 19 and 30 are the nearest ones outside the hole, so a hole one pixel too wide on
    // either side fails here.
    EXPECT_EQ(p.ColorAt(19, 20), kRed);
    EXPECT_EQ(p.ColorAt(30, 20), kRed);
}

TEST(CanvasRender, TextInARectIsClippedToItUnlessNoClip)
{
    const RectPx small{10, 10, 30, 20};
    for (const bool noClip : {false, true}) {
        SCOPED_TRACE(noClip ? "no clip" : "clipped");
        Canvas canvas(200, 60);
        // The box is 20 x 10 pixels, while four full-width characters of this size need far more
        // in both directions. The text overflows whichever way the flag is set.
        canvas.Use(paint_test::MakeFont(-20));
        // A fresh, changeable copy goes to DrawTextIn, so the box used for the comparison stays as
        // it was.
        RectPx rect = small;
        canvas.DrawTextIn(rect, L"環境設定", noClip ? text_flag::kNoClip : 0);
        const RectPx ink = paint_test::InkBounds(canvas.RenderToBitmap(), kWhite);
        // Without this check, text that was dropped altogether would pass the clipped case, since
        // an empty area lies inside any box.
        ASSERT_FALSE(ink.IsEmpty());
        if (noClip)
            EXPECT_GT(ink.right, 60);
        else
            EXPECT_EQ(IntersectionOf(ink, small), ink);
    }
}

TEST(CanvasRender, OpaqueTextFillsItsCellWithTheBackground)
{
    Canvas canvas(120, 40);
    canvas.SetBackRgb({200, 220, 255});
    canvas.DrawTextAt({5, 5}, L"Abc");
    // The recorded run supplies the cell's real place and size, so the test does not depend on the
    // metrics of the default font. It is fetched right after the draw, as back() names whatever
    // was recorded last.
    const TextRun& run = canvas.Recording().back().runs.at(0);
    const Bitmap p = canvas.RenderToBitmap();
    EXPECT_EQ(p.ColorAt(run.cell.left, run.cell.top), (Rgb{200, 220, 255}));
    // Right and bottom are exclusive, so this is the last pixel of the cell, and the one at
    // cell.right must still be white.
    EXPECT_EQ(p.ColorAt(run.cell.right - 1, run.cell.bottom - 1), (Rgb{200, 220, 255}));
    EXPECT_EQ(p.ColorAt(run.cell.right, run.cell.top), kWhite);

    canvas.SetBackTransparent(true);
    canvas.SetTextRgb(kRed);
    canvas.DrawTextAt({5, 25}, L"Abc");
    const TextRun& second = canvas.Recording().back().runs.at(0);
    const Bitmap q = canvas.RenderToBitmap();
    EXPECT_EQ(q.ColorAt(second.cell.left, second.cell.top), kWhite);
    // Antialiased glyph edges mix red with the paper, so a range is accepted in place of exact
    // red. White paper fails on its green value, and the first text's background fails both
    // limits.
    bool anyRed = false;
    for (int y = second.cell.top; y < second.cell.bottom; ++y)
        for (int x = second.cell.left; x < second.cell.right; ++x)
            anyRed = anyRed || (q.ColorAt(x, y).r > 200 && q.ColorAt(x, y).g < 60);
    EXPECT_TRUE(anyRed);
}

TEST(CanvasRender, BlitsCopyScaleAndSkipTheKeyColour)
{
    // The left half is red and the right half green, so the probes below can tell which source
    // column landed where.
    Canvas source(4, 4);
    source.FillSolid({0, 0, 2, 4}, kRed);
    source.FillSolid({2, 0, 4, 4}, kGreen);

    Canvas target(40, 20);
    target.FillSolid({0, 0, 40, 20}, kBlue);
    EXPECT_TRUE(target.Blit({0, 0, 4, 4}, source, {0, 0}));
    EXPECT_TRUE(target.StretchBlit({10, 0, 18, 8}, source, {0, 0, 4, 4}));
    EXPECT_TRUE(target.BlitKeyed({20, 0, 24, 4}, source, {0, 0, 4, 4}, kRed));
    // Reading from 2, 2 finds source pixels for just x 30 to 31 and y 0 to 1 of the target. The
    // rest has nothing to copy and keeps its blue.
    EXPECT_TRUE(target.Blit({30, 0, 34, 4}, source, {2, 2}));  // half of it lies outside the source
    const Bitmap p = target.RenderToBitmap();

    EXPECT_EQ(p.ColorAt(1, 1), kRed);
    EXPECT_EQ(p.ColorAt(3, 1), kGreen);
    EXPECT_EQ(p.ColorAt(13, 7), kRed);  // scaled twice: red covers x 10..13
    EXPECT_EQ(p.ColorAt(14, 7), kGreen);
    EXPECT_EQ(p.ColorAt(18, 7), kBlue);
    EXPECT_EQ(p.ColorAt(20, 1), kBlue);  // key colour left out
    // The keyed copy skips the source's two red columns, so x 20 and 21 keep the blue beneath them
    // while x 22 and 23 turn green.
    EXPECT_EQ(p.ColorAt(23, 1), kGreen);
    EXPECT_EQ(p.ColorAt(30, 0), kGreen);
    EXPECT_EQ(p.ColorAt(32, 2), kBlue);  // outside the source: unchanged
}

TEST(CanvasRender, BitmapsBlendByTheirAlpha)
{
    Bitmap image(2, 1);
    image.Set(0, 0, {255, 0, 0, 255});
    image.Set(1, 0, {0, 0, 0, 0});
    Canvas canvas(10, 10);
    canvas.FillSolid({0, 0, 10, 10}, kBlue);
    canvas.DrawBitmap(PointPx{3, 3}, image);
    // Stretched from two pixels to eight, each source pixel covers four columns: red at x 0 to 3,
    // nothing at 4 to 7. The probes at 3 and 4 sit on the seam and expect pure colours, so scaling
    // must not smooth the two together.
    canvas.DrawBitmap(RectPx{0, 6, 8, 8}, image);
    const Bitmap p = canvas.RenderToBitmap();
    EXPECT_EQ(p.ColorAt(3, 3), kRed);
    EXPECT_EQ(p.ColorAt(4, 3), kBlue);
    EXPECT_EQ(p.ColorAt(3, 7), kRed);
    EXPECT_EQ(p.ColorAt(4, 7), kBlue);
}

TEST(CanvasRender, FocusBoxInvertsSoDrawingItTwiceRemovesIt)
{
    Canvas canvas(30, 30);
    canvas.FillSolid({0, 0, 30, 30}, {192, 192, 192});
    canvas.DrawFocusBox({4, 4, 24, 20});
    const Bitmap once = canvas.RenderToBitmap();
    // Inverting gives 255 - 192 = 63 in each channel. The dots have to fall on the same pixels on
    // every call, or the second box would add marks where it should remove them.
    EXPECT_EQ(once.ColorAt(4, 4), (Rgb{63, 63, 63}));
    EXPECT_EQ(once.ColorAt(5, 4), (Rgb{192, 192, 192}));  // dotted
    EXPECT_EQ(once.ColorAt(10, 10), (Rgb{192, 192, 192}));
    canvas.DrawFocusBox({4, 4, 24, 20});
    // An empty rectangle means that no pixel differs from the grey any more: 255 - 63 is 192
    // again.
    EXPECT_EQ(paint_test::InkBounds(canvas.RenderToBitmap(), {192, 192, 192}), RectPx{});
}

TEST(CanvasRender, EdgesUseTheClassicGreysOnTheirSides)
{
    struct Case {
        unsigned edges;
        // An edge is two rings, each one pixel wide. For the box 5, 5, 35, 25 the outer ring lies
        // on columns 5 and 34 and the inner one on 6 and 33, and each ring has one colour for left
        // and top and another for right and bottom.
        Rgb outerTopLeft, outerBottomRight, innerTopLeft, innerBottomRight;
    };
    using namespace classic_color;
    const Case cases[] = {
        {edge::kRaised, kLight, kDarkShadow, kHighlight, kShadow},
        {edge::kSunken, kShadow, kHighlight, kDarkShadow, kLight},
        {edge::kEtched, kShadow, kHighlight, kHighlight, kShadow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "edges " << c.edges);
        // A dark background that none of the expected colours shares makes it plain whether the
        // pixel just outside the box was left untouched.
        Canvas canvas(40, 30, {10, 20, 30});
        RectPx rect{5, 5, 35, 25};
        // The middle flag is what fills the inside with the face colour, as the probe at 20, 15
        // checks. The rect flag asks for all four sides.
        canvas.DrawEdgeFrame(rect, c.edges, edge::kRect | edge::kMiddle);
        const Bitmap p = canvas.RenderToBitmap();
        EXPECT_EQ(p.ColorAt(5, 10), c.outerTopLeft);
        EXPECT_EQ(p.ColorAt(20, 5), c.outerTopLeft);
        EXPECT_EQ(p.ColorAt(34, 10), c.outerBottomRight);
        EXPECT_EQ(p.ColorAt(34, 5),
                  c.outerBottomRight);  // the top-right corner belongs to the right side
        EXPECT_EQ(p.ColorAt(20, 24), c.outerBottomRight);
        EXPECT_EQ(p.ColorAt(6, 10), c.innerTopLeft);
        EXPECT_EQ(p.ColorAt(33, 10), c.innerBottomRight);
        EXPECT_EQ(p.ColorAt(20, 15), kFace);
        EXPECT_EQ(p.ColorAt(4, 4), (Rgb{10, 20, 30}));
    }
}

TEST(CanvasRender, Frame3dDrawsTwoColours)
{
    Canvas canvas(20, 20);
    // The box covers pixels 2 to 11. The first colour draws left and top, the second right and
    // bottom, and the second also takes both corners where they meet: 2, 11 and 11, 2. The inside
    // is not filled.
    canvas.Draw3dFrame({2, 2, 12, 12}, kRed, kBlue);
    const Bitmap p = canvas.RenderToBitmap();
    EXPECT_EQ(p.ColorAt(2, 2), kRed);
    EXPECT_EQ(p.ColorAt(2, 10), kRed);
    EXPECT_EQ(p.ColorAt(2, 11), kBlue);
    EXPECT_EQ(p.ColorAt(11, 2), kBlue);
    EXPECT_EQ(p.ColorAt(6, 6), kWhite);
}

TEST(CanvasRender, ControlPartsShowTheirState)
{
    // Counts exact matches in the middle 7 x 7 pixels of a 13 x 13 part, so the three-pixel border
    // never adds to the count. A fresh canvas for each call keeps one state's ink out of the next.
    auto inkInside = [](unsigned kind, unsigned state, Rgb ink) {
        Canvas canvas(13, 13);
        canvas.DrawControlPart({0, 0, 13, 13}, kind, state);
        const Bitmap p = canvas.RenderToBitmap();
        int count = 0;
        for (int y = 3; y < 10; ++y)
            for (int x = 3; x < 10; ++x)
                count += p.ColorAt(x, y) == ink ? 1 : 0;
        return count;
    };
    using namespace classic_color;
    EXPECT_EQ(inkInside(part::kButton, part::kButtonCheck, kWindowText), 0);
    // The marks are checked against a minimum count, so their exact shape may change as long as
    // they stay clearly visible. The states without a mark need exactly 0.
    EXPECT_GE(inkInside(part::kButton, part::kButtonCheck | part::kChecked, kWindowText), 15);
    EXPECT_GE(
        inkInside(part::kButton, part::kButtonCheck | part::kChecked | part::kDisabled, kGrayText),
        15);
    // The grey count alone would miss a disabled tick drawn with leftover normal ink, so the
    // normal text colour must be absent as well.
    EXPECT_EQ(inkInside(part::kButton, part::kButtonCheck | part::kChecked | part::kDisabled,
                        kWindowText),
              0);
    EXPECT_EQ(inkInside(part::kButton, part::kButtonRadio, kWindowText), 0);
    EXPECT_GE(inkInside(part::kButton, part::kButtonRadio | part::kChecked, kWindowText), 4);
    EXPECT_GE(inkInside(part::kScroll, part::kScrollCombo, kWindowText), 4);
    EXPECT_EQ(inkInside(part::kScroll, part::kScrollDown | part::kDisabled, kWindowText), 0);

    // Up and down arrows point opposite ways: the widest row is at the bottom for up.
    auto widestRow = [](unsigned direction) {
        Canvas canvas(16, 16);
        canvas.DrawControlPart({0, 0, 16, 16}, part::kScroll, direction);
        const Bitmap p = canvas.RenderToBitmap();
        int bestRow = -1, best = 0;
        for (int y = 2; y < 14; ++y) {
            int count = 0;
            for (int x = 2; x < 14; ++x)
                count += p.ColorAt(x, y) == classic_color::kWindowText ? 1 : 0;
            if (count > best) {
                best = count;
                bestRow = y;
            }
        }
        return bestRow;
    };
    // Rows count downwards, so a greater number means lower on the screen. If neither arrow were
    // drawn, both results would be -1 and the comparison would fail.
    EXPECT_GT(widestRow(part::kScrollUp), widestRow(part::kScrollDown));

    Canvas up(40, 20), down(40, 20);
    up.DrawControlPart({0, 0, 40, 20}, part::kButton, part::kButtonPush);
    down.DrawControlPart({0, 0, 40, 20}, part::kButton, part::kButtonPush | part::kPushed);
    // The corner pixel tells the two states apart: a raised face starts with the light colour and
    // a pushed one with the shadow, the same outer colours as the raised and sunken edges above.
    EXPECT_EQ(up.RenderToBitmap().ColorAt(0, 0), kLight);
    EXPECT_EQ(down.RenderToBitmap().ColorAt(0, 0), kShadow);
    EXPECT_EQ(up.RenderToBitmap().ColorAt(20, 10), kFace);
}

TEST(CanvasRender, RenderingIsIncrementalAndRepeatable)
{
    Canvas canvas(20, 20);
    canvas.FillSolid({0, 0, 10, 10}, kRed);
    const Bitmap first = canvas.RenderToBitmap();
    canvas.FillSolid({10, 10, 20, 20}, kBlue);
    const Bitmap second = canvas.RenderToBitmap();
    // The first bitmap is a snapshot: drawing more on the canvas afterwards must not reach into
    // it.
    EXPECT_EQ(first.ColorAt(15, 15), kWhite);
    EXPECT_EQ(second.ColorAt(15, 15), kBlue);
    EXPECT_EQ(second.ColorAt(5, 5), kRed);
    // Rendering again with nothing new drawn must change nothing. Replaying operations onto the
    // finished surface would show up here for drawing that is not repeatable.
    EXPECT_EQ(canvas.RenderToBitmap(), second);
}

TEST(CanvasSavePng, WritesAFileThatDecodesToTheSamePixels)
{
    const auto dir = paint_test::OutputDir();
    Canvas canvas(37, 21);
    canvas.FillSolid({0, 0, 10, 21}, kRed);
    canvas.FillSolid({10, 0, 20, 21}, kGreen);
    canvas.Use(Pen{kPenSolid, 1, kBlue});
    // The end point 37 is one past the last column because a line omits it, so the blue reaches x
    // 36. That makes the file's bottom right pixel a distinct colour to check.
    canvas.DrawLine({0, 20}, {37, 20});
    const auto path = dir / "saved.png";
    ASSERT_TRUE(canvas.SavePng(paint_test::Wide(path)));

    auto decoded = ReadImageFile(paint_test::Wide(path));
    ASSERT_TRUE(decoded) << "cannot read back the file";
    EXPECT_EQ(decoded->Size(), (SizePx{37, 21}));
    EXPECT_EQ(decoded->ColorAt(3, 3), kRed);
    EXPECT_EQ(decoded->ColorAt(15, 3), kGreen);
    EXPECT_EQ(decoded->ColorAt(30, 3), kWhite);
    EXPECT_EQ(decoded->ColorAt(36, 20), kBlue);
    // Paper that was never drawn on must be saved as opaque white, not as transparent pixels that
    // merely look white in a viewer.
    EXPECT_EQ(decoded->At(30, 3).a, 255);
    EXPECT_EQ(*decoded, canvas.RenderToBitmap());
}

// The file is encoded from the rendered surface a batch of rows at a time: sizes with one row,
// one column, rows that fill a batch exactly or leave a short last one, and pictures far wider
// and taller than a batch all decode to the pixels the canvas renders.
TEST(CanvasSavePng, EverySizeDecodesToTheRenderedPixels)
{
    const auto dir = paint_test::OutputDir();
    const SizePx sizes[] = {{1, 1}, {1, 300}, {300, 1}, {29127, 3}, {4001, 67}, {640, 480}};
    for (const SizePx size : sizes) {
        Canvas canvas(size.cx, size.cy);
        // The + 1 keeps the box non-empty for a width of 1, where 1 / 2 alone would be 0. For 640
        // it covers the left 321 columns.
        canvas.FillSolid({0, 0, size.cx / 2 + 1, size.cy}, kRed);
        canvas.Use(Pen{kPenSolid, 1, kBlue});
        // Together the two diagonals make rows differ from one another, so a row that is repeated,
        // lost or out of order in the file is unlikely to go unnoticed.
        canvas.DrawLine({0, size.cy - 1}, {size.cx, 0});
        canvas.Use(Pen{kPenSolid, 1, Rgb{7, 250, 128}});
        canvas.DrawLine({size.cx - 1, 0}, {0, size.cy});
        const auto path = dir / ("p" + std::to_string(size.cx) + "x" + std::to_string(size.cy) +
                                 ".png");
        ASSERT_TRUE(canvas.SavePng(paint_test::Wide(path))) << size.cx << "x" << size.cy;
        auto decoded = ReadImageFile(paint_test::Wide(path));
        // An ASSERT, because the decoded picture is dereferenced on the next line.
        ASSERT_TRUE(decoded) << size.cx << "x" << size.cy;
        EXPECT_EQ(*decoded, canvas.RenderToBitmap()) << size.cx << "x" << size.cy;
    }
}

// Global because the log sink installed below is a plain function, which has no object to keep its
// lines in. The test clears it before use.
std::vector<std::wstring> g_logged;
void CaptureLog(const std::wstring& line)
{
    g_logged.push_back(line);
}

TEST(CanvasSavePng, FailureReturnsFalseAndLogsWhy)
{
    const auto dir = paint_test::OutputDir();
    g_logged.clear();
    // The sink is installed for the two saves and removed before the first check, so that a
    // failing ASSERT, which leaves the test at once, cannot leave it behind for later tests.
    SetLogSink(&CaptureLog);
    Canvas canvas(10, 10);
    // The folder is never created, so opening the file has to fail. SavePng is expected not to
    // make missing folders itself.
    const std::wstring badPath = paint_test::Wide(dir / "no such folder" / "x.png");
    const bool saved = canvas.SavePng(badPath);
    // A canvas without any columns has no pixels to encode. That must be reported as a failure,
    // not written as an empty picture.
    Canvas empty(0, 5);
    const bool savedEmpty = empty.SavePng(paint_test::Wide(dir / "empty.png"));
    SetLogSink(nullptr);

    EXPECT_FALSE(saved);
    EXPECT_FALSE(savedEmpty);
    // Exactly one line is expected per failed save, in the order of the calls. The ASSERT also
    // protects the two index accesses that follow.
    ASSERT_EQ(g_logged.size(), 2u);
    EXPECT_NE(g_logged[0].find(badPath), std::wstring::npos);
    EXPECT_NE(g_logged[1].find(L"empty"), std::wstring::npos);
    // The refusal has to leave nothing on disk, not even a file of zero length.
    EXPECT_FALSE(std::filesystem::exists(dir / "empty.png"));
}

// The label of a settings dialog: Japanese text centred on a raised face. Compared with a
// tolerance because glyph antialiasing may shift slightly between font library versions.
TEST(CanvasGolden, JapaneseLabelMatchesTheGoldenPicture)
{
    const auto dir = paint_test::OutputDir();
    Canvas canvas(120, 40, classic_color::kFace);
    RectPx frame{0, 0, 120, 40};
    // The same rectangle goes on to DrawTextIn, so the label is centred in whatever the adjust
    // flag leaves of it.
    canvas.DrawEdgeFrame(frame, edge::kRaised, edge::kRect | edge::kAdjust | edge::kMiddle);
    canvas.Use(paint_test::MakeFont(-18, L"MS UI Gothic"));
    // Has to come before the text: opaque text would fill its cell with the background colour and
    // cover part of the face.
    canvas.SetBackTransparent(true);
    canvas.DrawTextIn(frame, L"環境設定",
                      text_flag::kCenter | text_flag::kVCenter | text_flag::kSingleLine);

    // Up to 40 of the 120 x 40 = 4800 pixels may be off, which is less than one percent. That
    // leaves room for glyph edges but not for a missing character or a shifted frame.
    const PngCompareResult result =
        ComparePng(canvas.RenderToBitmap(),
                   paint_test::Wide(paint_test::DataFile("canvas_japanese_label.png")),
                   /*perChannelTolerance=*/48, /*maxDifferingPixels=*/40, paint_test::Wide(dir));
    EXPECT_TRUE(result.matches) << std::string(result.message.begin(), result.message.end());
}

}  // namespace
}  // namespace host
