// Text on the canvas: measuring, font fallback, and where DrawTextAt and DrawTextIn put the text.
#include "host/ui/canvas.h"
#include "host/ui/font_metrics.h"
#include "host/ui/tests/paint_test_support.h"

#include <gtest/gtest.h>

namespace host {
namespace {

// The tests work on two levels: free functions that resolve and measure fonts, and canvas calls
// whose ops hold one TextRun for each line placed. Expected positions are mostly built from sizes
// measured with the same font, so they do not depend on exact glyph widths. Most checks read the
// runs in the recording. One test also renders the canvas and looks for ink, with this white as
// the background to tell it from.
constexpr Rgb kTextWhite{255, 255, 255};

TEST(FontFallback, JapaneseSystemAndUnknownFacesDrawWithNotoSansCjk)
{
    struct Case {
        const wchar_t* face;
        const wchar_t* family;
    };
    // Empty and unknown names end at the same family as the Japanese system faces. The lower-case
    // name finds DejaVu Sans, so case does not matter, and the monospaced CJK face keeps its own
    // family instead of falling back.
    const Case cases[] = {
        {L"MS UI Gothic", L"Noto Sans CJK JP"},
        {L"ＭＳ ゴシック", L"Noto Sans CJK JP"},
        {L"MS Shell Dlg", L"Noto Sans CJK JP"},
        {L"", L"Noto Sans CJK JP"},
        {L"No Such Face 42", L"Noto Sans CJK JP"},
        {L"dejavu sans", L"DejaVu Sans"},
        {L"Noto Sans Mono CJK JP", L"Noto Sans Mono CJK JP"},
    };
    for (const Case& c : cases) {
        // The loop variable refers into the array, so the pointer difference is the index of the
        // case.
        SCOPED_TRACE(testing::Message() << "face #" << (&c - cases));
        EXPECT_EQ(ResolveFontFamily(c.face), c.family);
    }
    // A fallback face measures exactly like the face it falls back to.
    const Font gothic = paint_test::MakeFont(-16, L"ＭＳ ゴシック");
    const Font noto = paint_test::MakeFont(-16, L"Noto Sans CJK JP");
    EXPECT_EQ(MeasureTextWidth(gothic, L"環境設定 Setup"),
              MeasureTextWidth(noto, L"環境設定 Setup"));
}

TEST(FontMetrics, HeightSelectsTheEmOrTheCell)
{
    // The sign of the height chooses its meaning, as in a Windows LOGFONT: negative asks for the
    // em size, positive for the height of the whole cell.
    const FontMetricsPx em = MeasureFont(paint_test::MakeFont(-20));
    EXPECT_EQ(em.emPx, 20);
    EXPECT_GT(em.heightPx, 20);  // the cell holds accents and descenders above and below the em
    EXPECT_EQ(em.heightPx, em.ascentPx + em.descentPx);
    // The internal leading is the part of the cell beyond the em, so a cell of 29 pixels for an em
    // of 20 would give 9.
    EXPECT_EQ(em.internalLeadingPx, em.heightPx - 20);

    const FontMetricsPx cell = MeasureFont(paint_test::MakeFont(29));
    // One pixel of slack is allowed, because a font scaled to fit a cell need not land exactly on
    // the height asked for.
    EXPECT_NEAR(cell.heightPx, 29, 1);
    EXPECT_LT(cell.emPx, 29);

    // A default Font names no size of its own and gets the default em.
    const FontMetricsPx byDefault = MeasureFont(Font{});
    EXPECT_EQ(byDefault.emPx, kDefaultFontEmPx);
}

TEST(CanvasMeasure, JapaneseTextIsWiderForMoreCharacters)
{
    Canvas canvas(10, 10);
    const SizePx two = canvas.MeasureText(L"環境");
    const SizePx four = canvas.MeasureText(L"環境設定");
    EXPECT_GT(two.cx, 0);
    EXPECT_GT(four.cx, two.cx);
    // The height is that of one line in the current font, whatever the characters are.
    EXPECT_EQ(four.cy, canvas.CurrentFontMetrics().heightPx);
    EXPECT_EQ(canvas.MeasureText(L"").cx, 0);

    // This is measured before the larger font is selected. The comparison relies on the default
    // font being smaller than an em of 24 pixels.
    const SizePx small = canvas.MeasureText(L"環境設定");
    canvas.Use(paint_test::MakeFont(-24));
    const SizePx big = canvas.MeasureText(L"環境設定");
    EXPECT_GT(big.cx, small.cx);
    EXPECT_GT(big.cy, small.cy);
    // Bold glyphs are at least as wide.
    canvas.Use(paint_test::MakeFont(-24, L"", kFontWeightBold));
    // The bold font is selected in the canvas, while the regular width comes from the free
    // function, which takes its font as an argument and ignores that selection.
    EXPECT_GE(canvas.MeasureText(L"Setup").cx,
              MeasureTextWidth(paint_test::MakeFont(-24), L"Setup"));
}

TEST(CanvasMeasure, CharacterAdvancesAddUpToTheLineWidth)
{
    const Font font = paint_test::MakeFont(-15);
    const std::wstring text = L"Ab 設定!";
    const std::vector<int> advances = MeasureCharAdvances(font, text);
    // There is one advance for each wchar_t, including the space, so the vector can be indexed
    // like the text.
    ASSERT_EQ(advances.size(), text.size());
    int sum = 0;
    for (int a : advances) {
        EXPECT_GT(a, 0);
        sum += a;
    }
    // The sum must match exactly. If every advance were rounded on its own, the errors could add
    // up to several pixels by the end of a line.
    EXPECT_EQ(sum, MeasureTextWidth(font, text));
}

TEST(CanvasTextAt, AlignmentPlacesTheCellAroundThePoint)
{
    Canvas canvas(200, 100);
    const SizePx size = canvas.MeasureText(L"環境");
    const FontMetricsPx m = canvas.CurrentFontMetrics();
    struct Case {
        unsigned align;
        RectPx expected;  // the cell for the point (100, 50)
    };
    // The centred case halves the width with integer division. For a width of 33 the cell starts
    // at 100 - 16 = 84 and ends at 84 + 33 = 117, so the right side has to be written as left plus
    // width, not as 100 plus half.
    const Case cases[] = {
        {text_align::kLeft | text_align::kTop, {100, 50, 100 + size.cx, 50 + m.heightPx}},
        {text_align::kRight | text_align::kTop, {100 - size.cx, 50, 100, 50 + m.heightPx}},
        {text_align::kCenter | text_align::kBaseline,
         {100 - size.cx / 2, 50 - m.ascentPx, 100 - size.cx / 2 + size.cx, 50 + m.descentPx}},
        {text_align::kLeft | text_align::kBottom, {100, 50 - m.heightPx, 100 + size.cx, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "align " << c.align);
        // The alignment stays set on the canvas, so each case replaces that of the one before.
        canvas.SetTextAlign(c.align);
        canvas.DrawTextAt({100, 50}, L"環境");
        const DrawOp& op = canvas.Recording().back();
        ASSERT_EQ(op.runs.size(), 1u);
        EXPECT_EQ(op.runs[0].cell, c.expected);
        // Whatever the alignment, the baseline lies one ascent below the top of the cell.
        EXPECT_EQ(op.runs[0].baselineStart.y, c.expected.top + m.ascentPx);
        EXPECT_EQ(op.text, L"環境");
        EXPECT_EQ(op.textAlign, c.align);
    }
}

TEST(CanvasTextIn, CentredSingleLineTextSitsInTheMiddleOfTheRect)
{
    Canvas canvas(200, 60);
    canvas.Use(paint_test::MakeFont(-16, L"MS UI Gothic"));
    RectPx rect{20, 10, 180, 50};
    const int returned = canvas.DrawTextIn(
        rect, L"環境設定", text_flag::kCenter | text_flag::kVCenter | text_flag::kSingleLine);
    const int lineHeight = canvas.CurrentFontMetrics().heightPx;
    // With kVCenter the result is the distance from the top of the rect to the bottom of the text.
    EXPECT_EQ(returned, (40 - lineHeight) / 2 + lineHeight);

    // The recorded cell would not show where the glyphs themselves land, so this test renders the
    // canvas and measures the ink.
    const Bitmap picture = canvas.RenderToBitmap();
    const RectPx ink = paint_test::InkBounds(picture, kTextWhite);
    ASSERT_FALSE(ink.IsEmpty());
    const double inkCentreX = (ink.left + ink.right) / 2.0,
                 inkCentreY = (ink.top + ink.bottom) / 2.0;
    // The middle of the rect is (100, 30). The tolerance is needed because glyphs do not fill
    // their cells evenly, more so vertically than horizontally.
    EXPECT_NEAR(inkCentreX, 100.0, 2.0);
    EXPECT_NEAR(inkCentreY, 30.0, 3.0);
    EXPECT_GT(ink.Width(), 40);  // four 16-pixel characters
}

TEST(CanvasTextIn, FlagsPlaceTheLine)
{
    Canvas canvas(200, 100);
    const int width = canvas.MeasureText(L"OK").cx;
    const int height = canvas.CurrentFontMetrics().heightPx;
    struct Case {
        unsigned flags;
        PointPx topLeft;
    };
    const RectPx box{10, 20, 110, 80};
    // The box is 100 pixels wide and starts at 10, so centring adds half of the width that the
    // text leaves free.
    const Case cases[] = {
        {text_flag::kLeft, {10, 20}},
        {text_flag::kRight, {110 - width, 20}},
        {text_flag::kCenter, {10 + (100 - width) / 2, 20}},
        {text_flag::kBottom | text_flag::kSingleLine, {10, 80 - height}},
        {text_flag::kBottom, {10, 20}},  // vertical flags need kSingleLine
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flags " << c.flags);
        // DrawTextIn takes the rect by reference. Each case passes a copy, and the check after the
        // call shows that it is left alone without kCalcRect.
        RectPx rect = box;
        canvas.DrawTextIn(rect, L"OK", c.flags);
        EXPECT_EQ(rect, box);
        const DrawOp& op = canvas.Recording().back();
        ASSERT_EQ(op.runs.size(), 1u);
        EXPECT_EQ(op.runs[0].cell.TopLeft(), c.topLeft);
        EXPECT_TRUE(op.clipToRect);
    }
}

TEST(CanvasTextIn, CalcRectGrowsTheRectForWrappedText)
{
    Canvas canvas(300, 300);
    const int lineHeight = canvas.CurrentFontMetrics().heightPx;
    // The rect starts with no height. Its width of 60 is the limit for wrapping, and the call
    // fills in the bottom.
    RectPx rect{10, 10, 70, 10};
    const int height = canvas.DrawTextIn(rect, L"設定を保存してから終了します",
                                         text_flag::kWordBreak | text_flag::kCalcRect);
    EXPECT_TRUE(canvas.Recording().empty());  // nothing drawn
    // The text has 14 characters. If each were 12 pixels wide, five would fit in 60 pixels and
    // three lines would be needed.
    EXPECT_GE(height, 3 * lineHeight);
    EXPECT_EQ(height % lineHeight, 0);
    EXPECT_EQ(rect.bottom, 10 + height);
    // The right side may move in to fit the widest line but must not pass the given limit.
    EXPECT_LE(rect.right, 70);
    EXPECT_GT(rect.right, 10);

    // The same text on one line measures its full width.
    RectPx single{10, 10, 70, 10};
    // Without wrapping the given width is no limit, and the rect takes the full measured width of
    // the text.
    EXPECT_EQ(canvas.DrawTextIn(single, L"設定を保存してから終了します",
                                text_flag::kSingleLine | text_flag::kCalcRect),
              lineHeight);
    EXPECT_EQ(single.Width(), canvas.MeasureText(L"設定を保存してから終了します").cx);
    EXPECT_EQ(single.Height(), lineHeight);
}

TEST(CanvasTextIn, WordBreakBreaksAtSpacesAndKeepsLongWordsWhole)
{
    Canvas canvas(300, 300);
    // The two extra pixels give the longest expected line some room, while two words together stay
    // too wide for one line.
    const int wide = canvas.MeasureText(L"gamma").cx + 2;
    RectPx rect{0, 0, wide, 200};
    canvas.DrawTextIn(rect, L"alpha beta gamma", text_flag::kWordBreak);
    const DrawOp& op = canvas.Recording().back();
    ASSERT_EQ(op.runs.size(), 3u);
    // The space at which a line breaks belongs to neither line, so the runs hold the bare words.
    EXPECT_EQ(op.runs[0].text, L"alpha");
    EXPECT_EQ(op.runs[1].text, L"beta");
    EXPECT_EQ(op.runs[2].text, L"gamma");
    EXPECT_EQ(op.runs[1].cell.top, op.runs[0].cell.bottom);

    // The word is wider than these 10 pixels and has no space to break at, so it stays in one run
    // that runs past the rect.
    RectPx narrow{0, 0, 10, 200};
    canvas.DrawTextIn(narrow, L"unbreakable", text_flag::kWordBreak);
    ASSERT_EQ(canvas.Recording().back().runs.size(), 1u);
    EXPECT_EQ(canvas.Recording().back().runs[0].text, L"unbreakable");

    // Explicit line breaks without kSingleLine; with it they vanish.
    RectPx lines{0, 0, 200, 200};
    // The pair \r\n counts as one break. Counting it as two would add an empty line and give four
    // runs.
    canvas.DrawTextIn(lines, L"one\r\ntwo\nthree", 0);
    EXPECT_EQ(canvas.Recording().back().runs.size(), 3u);
    canvas.DrawTextIn(lines, L"one\r\ntwo", text_flag::kSingleLine);
    ASSERT_EQ(canvas.Recording().back().runs.size(), 1u);
    EXPECT_EQ(canvas.Recording().back().runs[0].text, L"onetwo");
}

TEST(CanvasTextIn, JapaneseWrapsBetweenCharactersButNotBeforeClosingPunctuation)
{
    Canvas canvas(300, 300);
    const int charWidth = canvas.MeasureText(L"設").cx;
    // Three characters fit on a line, so plain filling would break after 設定値 and start the next
    // line with the comma. The break has to be placed differently.
    RectPx rect{0, 0, charWidth * 3, 200};
    canvas.DrawTextIn(rect, L"設定値、保存", text_flag::kWordBreak);
    const DrawOp& op = canvas.Recording().back();
    ASSERT_GE(op.runs.size(), 2u);
    for (const TextRun& run : op.runs) {
        SCOPED_TRACE(testing::Message() << "line of " << run.text.size() << " characters");
        EXPECT_NE(run.text.front(), L'、');
    }
    std::wstring joined;
    for (const TextRun& run : op.runs)
        joined += run.text;
    // Joining the lines must give back the whole text, so moving the break neither drops nor
    // repeats a character.
    EXPECT_EQ(joined, L"設定値、保存");
}

TEST(CanvasTextIn, EndEllipsisShortensTextThatDoesNotFit)
{
    Canvas canvas(300, 50);
    RectPx rect{0, 0, 60, 20};
    canvas.DrawTextIn(rect, L"C:\\Projects\\Building\\Ducts.dxf",
                      text_flag::kSingleLine | text_flag::kEndEllipsis);
    const TextRun& run = canvas.Recording().back().runs.at(0);
    // The length is asserted first because size() - 3 is unsigned and would wrap for a shorter
    // text.
    ASSERT_GE(run.text.size(), 3u);
    EXPECT_EQ(run.text.substr(run.text.size() - 3), L"...");
    EXPECT_LE(run.cell.Width(), 60);
    // The text is cut at its end, so the drive at the start must survive.
    EXPECT_EQ(run.text.substr(0, 2), L"C:");

    RectPx roomy{0, 0, 300, 20};
    // Text that fits is left as it is, even with the flag set.
    canvas.DrawTextIn(roomy, L"Ducts.dxf", text_flag::kSingleLine | text_flag::kEndEllipsis);
    EXPECT_EQ(canvas.Recording().back().runs.at(0).text, L"Ducts.dxf");
}

TEST(CanvasTextIn, AmpersandsMarkTheAccessCharacter)
{
    struct Case {
        const wchar_t* text;
        unsigned flags;
        const wchar_t* shown;
        // This is the index of the marked character in the shown text, not in the source string,
        // or -1 if none is marked.
        int underlineIndex;
    };
    // In "Sa&ve" the ampersand goes away and v is at index 2 of "Save". A doubled ampersand shows
    // as one and marks nothing, and kNoPrefix leaves the text as written.
    const Case cases[] = {
        {L"&File", 0, L"File", 0},
        {L"Sa&ve", 0, L"Save", 2},
        {L"A&&B", 0, L"A&B", -1},
        {L"保存(&S)", 0, L"保存(S)", 3},
        {L"&File", text_flag::kNoPrefix, L"&File", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case #" << (&c - cases));
        Canvas canvas(200, 40);
        RectPx rect{0, 0, 200, 40};
        canvas.DrawTextIn(rect, c.text, c.flags | text_flag::kSingleLine);
        const TextRun& run = canvas.Recording().back().runs.at(0);
        EXPECT_EQ(run.text, c.shown);
        EXPECT_EQ(run.underlineIndex, c.underlineIndex);
        // The op keeps the text as passed in, ampersands included, while the run holds what is
        // shown.
        EXPECT_EQ(canvas.Recording().back().text, c.text);
    }
}

}  // namespace
}  // namespace host
