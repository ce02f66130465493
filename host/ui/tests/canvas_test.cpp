// The canvas's recording and drawing state: what each call records, state saving, clipping.
#include "host/ui/canvas.h"

#include "host/ui/tests/paint_test_support.h"

#include <gtest/gtest.h>

#include <optional>

namespace host {
namespace {

// Each test makes a small Canvas, changes its state, draws, and then reads Recording(), the list
// of DrawOp entries, instead of looking at pixels. An op carries the pen, brush, clip and text
// colour that were in force when it was drawn, so a drawn op also serves as a probe of the canvas
// state. Setters are checked through their return value, which is the setting they replace. Calls
// that are refused must return false and add nothing to the recording, so the tests count ops
// after them.
constexpr Rgb kRedInk{255, 0, 0};
constexpr Rgb kBlueInk{0, 0, 255};

TEST(CanvasRecording, DrawRectRecordsThePenTheBrushAndTheRect)
{
    Canvas canvas(100, 50);
    const Pen red{kPenDash, 1, kRedInk};
    const Brush hatch = HatchBrush(kHatchCross, kBlueInk);
    const Pen previousPen = canvas.Use(red);
    const Brush previousBrush = canvas.Use(hatch);
    // Use hands back the tool it replaces, so the first two calls also pin what a new canvas
    // starts with: a solid black pen one pixel wide and a white brush.
    EXPECT_EQ(previousPen, (Pen{kPenSolid, 1, {0, 0, 0}}));
    EXPECT_EQ(previousBrush, SolidBrush({255, 255, 255}));

    canvas.DrawRect({10, 5, 60, 30});

    ASSERT_EQ(canvas.Recording().size(), 1u);
    const DrawOp& op = canvas.Recording()[0];
    EXPECT_EQ(op.kind, DrawOpKind::Rect);
    EXPECT_EQ(op.rect, (RectPx{10, 5, 60, 30}));
    EXPECT_EQ(op.pen, red);
    EXPECT_EQ(op.brush, hatch);
    // Without a clip the op still carries one box, the whole canvas. An unclipped op is therefore
    // not marked by an empty list.
    ASSERT_EQ(op.clip.size(), 1u);
    EXPECT_EQ(op.clip[0], canvas.Bounds());
}

TEST(CanvasRecording, EachShapeCallRecordsItsGeometry)
{
    // The ops are looked up by index below, so the order of these nine calls and the order of the
    // checks must change together.
    Canvas canvas(100, 100);
    const PointPx triangle[] = {{0, 0}, {20, 0}, {10, 15}};
    canvas.DrawLine({1, 2}, {30, 2});
    canvas.DrawPolyline(triangle);
    canvas.DrawPolygon(triangle);
    canvas.DrawRoundRect({0, 0, 40, 20}, {6, 4});
    canvas.DrawOval({5, 5, 25, 15});
    canvas.DrawArc({0, 0, 20, 20}, {20, 10}, {10, 0});
    canvas.FillSolid({0, 0, 5, 5}, kRedInk);
    // FrameBox takes its brush as an argument, and the op must show that brush rather than the
    // white one selected in the canvas.
    canvas.FrameBox({0, 0, 8, 8}, SolidBrush(kBlueInk));
    canvas.DrawFocusBox({2, 2, 9, 9});

    const auto& ops = canvas.Recording();
    ASSERT_EQ(ops.size(), 9u);
    EXPECT_EQ(ops[0].kind, DrawOpKind::Line);
    EXPECT_EQ(ops[0].points, (std::vector<PointPx>{{1, 2}, {30, 2}}));
    EXPECT_EQ(ops[1].kind, DrawOpKind::Polyline);
    EXPECT_EQ(ops[1].points.size(), 3u);
    EXPECT_EQ(ops[2].kind, DrawOpKind::Polygon);
    EXPECT_EQ(ops[3].kind, DrawOpKind::RoundRect);
    EXPECT_EQ(ops[3].corner, (SizePx{6, 4}));
    EXPECT_EQ(ops[4].kind, DrawOpKind::Oval);
    EXPECT_EQ(ops[5].kind, DrawOpKind::Arc);
    // The two points of the arc are kept in call order. They are the middle of the right side and
    // the middle of the top of the 20 by 20 box.
    EXPECT_EQ(ops[5].points, (std::vector<PointPx>{{20, 10}, {10, 0}}));
    EXPECT_EQ(ops[6].kind, DrawOpKind::FillBox);
    EXPECT_EQ(ops[6].brush, SolidBrush(kRedInk));  // FillSolid does not change the selected brush
    EXPECT_EQ(canvas.CurrentBrush(), SolidBrush({255, 255, 255}));
    EXPECT_EQ(ops[7].kind, DrawOpKind::FrameBox);
    EXPECT_EQ(ops[7].brush, SolidBrush(kBlueInk));
    EXPECT_EQ(ops[8].kind, DrawOpKind::FocusBox);
}

TEST(CanvasRecording, LineFromCurrentDrawsFromTheCurrentPointAndMovesIt)
{
    Canvas canvas(50, 50);
    // The current point starts at (0, 0), and moving it returns the old one. The move itself
    // records nothing, which is why only two ops are expected below.
    EXPECT_EQ(canvas.MoveCurrent({5, 5}), (PointPx{0, 0}));
    canvas.LineFromCurrent({20, 5});
    canvas.LineFromCurrent({20, 30});
    ASSERT_EQ(canvas.Recording().size(), 2u);
    EXPECT_EQ(canvas.Recording()[0].points, (std::vector<PointPx>{{5, 5}, {20, 5}}));
    // The second line starts where the first ended, (20, 5), although no move was made in between.
    EXPECT_EQ(canvas.Recording()[1].points, (std::vector<PointPx>{{20, 5}, {20, 30}}));
    EXPECT_EQ(canvas.CurrentPoint(), (PointPx{20, 30}));
}

TEST(CanvasState, SettersReturnWhatTheyReplace)
{
    Canvas canvas(10, 10);
    EXPECT_EQ(canvas.SetTextRgb(kRedInk), (Rgb{0, 0, 0}));
    // The second call reads back what the first one set, so the pair shows both the default and
    // that the new colour was kept.
    EXPECT_EQ(canvas.SetTextRgb(kBlueInk), kRedInk);
    EXPECT_EQ(canvas.SetBackRgb(kBlueInk), (Rgb{255, 255, 255}));
    EXPECT_FALSE(canvas.SetBackTransparent(true));
    EXPECT_TRUE(canvas.SetBackTransparent(false));
    EXPECT_EQ(canvas.SetTextAlign(text_align::kCenter | text_align::kBaseline), 0u);
    // The two flags set on the line above combine to 30, and the setter returns them as one
    // number.
    EXPECT_EQ(canvas.SetTextAlign(0), 30u);
    Font big = paint_test::MakeFont(-24, L"MS UI Gothic");
    EXPECT_EQ(canvas.Use(big), Font{});
    EXPECT_EQ(canvas.CurrentFont(), big);
}

TEST(CanvasState, PopStateRestoresToolsColoursClipAndCurrentPoint)
{
    Canvas canvas(100, 100);
    // PushState returns the number of the level it saved, counted from 1. That number can later be
    // given to PopState.
    const int level = canvas.PushState();
    EXPECT_EQ(level, 1);
    canvas.Use(Pen{kPenSolid, 3, kRedInk});
    canvas.SetTextRgb(kBlueInk);
    const RectPx small{10, 10, 20, 20};
    canvas.SetClip(&small);
    canvas.MoveCurrent({7, 7});
    // Level 2 is saved after the changes, so it holds the red pen, the small clip and the point
    // (7, 7). Restoring it by mistake instead of level 1 would fail the checks below.
    EXPECT_EQ(canvas.PushState(), 2);
    canvas.Use(Pen{kPenDot, 1, kBlueInk});

    // The argument is the level to go back to, not a number of levels to drop.
    EXPECT_TRUE(canvas.PopState(level));  // drops level 2 as well
    canvas.DrawLine({0, 0}, {5, 5});
    // The pen and the text colour are read from a newly drawn op, which shows that restored state
    // really reaches later drawing.
    const DrawOp& op = canvas.Recording().back();
    EXPECT_EQ(op.pen, (Pen{kPenSolid, 1, {0, 0, 0}}));
    EXPECT_EQ(op.textRgb, (Rgb{0, 0, 0}));
    EXPECT_EQ(canvas.ClipBox(), canvas.Bounds());
    EXPECT_EQ(canvas.CurrentPoint(), (PointPx{0, 0}));
    EXPECT_FALSE(canvas.PopState());  // nothing saved any more
    EXPECT_FALSE(canvas.PopState(2));
}

TEST(CanvasState, PopStateWithoutALevelRestoresTheLastSaved)
{
    Canvas canvas(10, 10);
    canvas.PushState();
    canvas.SetTextRgb(kRedInk);
    canvas.PushState();
    canvas.SetTextRgb(kBlueInk);
    EXPECT_TRUE(canvas.PopState());
    // The last saved state had red text, so red must come back, not the black of the first level.
    // SetTextRgb serves as the reader here because it returns the colour it replaces.
    EXPECT_EQ(canvas.SetTextRgb({}), kRedInk);
}

TEST(CanvasClip, SetAndExcludeNarrowTheClipBox)
{
    // The set box, if there is one, is applied first and the excluded boxes after it in order. The
    // expected value is the clip box on a canvas of 100 by 80.
    struct Case {
        const char* name;
        std::optional<RectPx> set;
        std::vector<RectPx> exclude;
        RectPx expected;
    };
    // The clip box is the bounding box of what is left. A hole from 40 to 60 leaves all four sides
    // in place, so the box stays whole, while cutting columns 0 to 50 from a clip of 10 to 90
    // leaves 50 to 90. When nothing is left the box is the empty RectPx.
    const Case cases[] = {
        {"no clip: the canvas", std::nullopt, {}, {0, 0, 100, 80}},
        {"set: cut to the canvas", RectPx{-10, 20, 50, 200}, {}, {0, 20, 50, 80}},
        {"hole in the middle keeps the box", std::nullopt, {{40, 30, 60, 50}}, {0, 0, 100, 80}},
        {"left strip removed", RectPx{10, 10, 90, 70}, {{0, 0, 50, 80}}, {50, 10, 90, 70}},
        {"top and bottom removed",
         std::nullopt,
         {{0, 0, 100, 10}, {0, 70, 100, 80}},
         {0, 10, 100, 70}},
        {"everything removed", RectPx{10, 10, 20, 20}, {{0, 0, 100, 80}}, {}},
        {"set outside the canvas", RectPx{200, 200, 300, 300}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Exclusions add up on a canvas, so each case needs a new one.
        Canvas canvas(100, 80);
        if (c.set)
            canvas.SetClip(&*c.set);
        for (const RectPx& r : c.exclude)
            canvas.ExcludeClip(r);
        EXPECT_EQ(canvas.ClipBox(), c.expected);
    }
}

TEST(CanvasClip, ExcludedBoxIsNotPartOfTheRecordedClip)
{
    Canvas canvas(100, 80);
    canvas.ExcludeClip({40, 30, 60, 50});
    // The fill asks for the whole canvas, so only the recorded clip can keep it out of the hole.
    canvas.FillSolid({0, 0, 100, 80}, kRedInk);
    const std::vector<RectPx>& clip = canvas.Recording().back().clip;
    int area = 0;
    for (const RectPx& box : clip) {
        EXPECT_TRUE(IntersectionOf(box, {40, 30, 60, 50}).IsEmpty());
        area += box.Width() * box.Height();
    }
    // The sum is 8000 - 400 = 7600. It only comes out right if the boxes do not overlap, since a
    // shared part would be counted twice, and if they leave out nothing but the hole.
    EXPECT_EQ(area, 100 * 80 - 20 * 20);
    // A null pointer removes the clip and with it the earlier exclusion.
    canvas.SetClip(nullptr);
    EXPECT_EQ(canvas.ClipBox(), canvas.Bounds());
}

TEST(CanvasEdges, AdjustShrinksTheRectByTheBordersDrawn)
{
    struct Case {
        unsigned edges, flags;
        RectPx expected;
    };
    // With kAdjust each drawn side moves in by the width of its border. The raised edge takes two
    // pixels, turning 10, 10, 50, 30 into 12, 12, 48, 28, and the outer sunken edge takes one.
    // Sides that were not asked for stay, so the left and top case keeps 50 and 30.
    const Case cases[] = {
        {edge::kRaised, edge::kRect | edge::kAdjust, {12, 12, 48, 28}},
        {edge::kSunkenOuter, edge::kRect | edge::kAdjust, {11, 11, 49, 29}},
        {edge::kEtched, edge::kLeft | edge::kTop | edge::kAdjust, {12, 12, 50, 30}},
        {edge::kBump, edge::kRect, {10, 10, 50, 30}},  // no kAdjust: untouched
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "edges " << c.edges << " flags " << c.flags);
        Canvas canvas(60, 40);
        // DrawEdgeFrame may change the rect it is given, so every case starts from a fresh one.
        RectPx rect{10, 10, 50, 30};
        EXPECT_TRUE(canvas.DrawEdgeFrame(rect, c.edges, c.flags));
        EXPECT_EQ(rect, c.expected);
        ASSERT_EQ(canvas.Recording().size(), 1u);
        // The op keeps the rect as it was before the adjustment, since that is where the border is
        // drawn.
        EXPECT_EQ(canvas.Recording()[0].rect, (RectPx{10, 10, 50, 30}));
        EXPECT_EQ(canvas.Recording()[0].code, c.edges);
    }
    Canvas canvas(60, 40);
    RectPx rect{10, 10, 50, 30};
    // With no edge bits there is nothing to draw: the call returns false, and kAdjust does not
    // shrink the rect.
    EXPECT_FALSE(canvas.DrawEdgeFrame(rect, 0, edge::kRect | edge::kAdjust));
    EXPECT_EQ(rect, (RectPx{10, 10, 50, 30}));
    EXPECT_TRUE(canvas.Recording().empty());
}

TEST(CanvasParts, UnknownKindsAndPartsAreRefused)
{
    Canvas canvas(40, 40);
    EXPECT_TRUE(
        canvas.DrawControlPart({0, 0, 13, 13}, part::kButton, part::kButtonCheck | part::kChecked));
    EXPECT_TRUE(
        canvas.DrawControlPart({0, 0, 16, 16}, part::kScroll, part::kScrollCombo | part::kPushed));
    // A refused kind or part returns false without recording, which leaves just the two accepted
    // calls in the list.
    EXPECT_FALSE(canvas.DrawControlPart({0, 0, 16, 16}, 1, 0));
    EXPECT_FALSE(canvas.DrawControlPart({0, 0, 16, 16}, part::kButton, 0x12));
    EXPECT_FALSE(canvas.DrawControlPart({0, 0, 16, 16}, part::kScroll, 0x4));
    ASSERT_EQ(canvas.Recording().size(), 2u);
    // The part and its state bit stay together in the flags of the op.
    EXPECT_EQ(canvas.Recording()[0].flags, part::kButtonCheck | part::kChecked);
}

TEST(CanvasDevice, ReportsNinetySixPixelsPerInchAndItsSize)
{
    Canvas canvas(120, 40);
    EXPECT_EQ(canvas.DeviceCap(device_cap::kPixelsPerInchX), 96);
    // Plain index numbers are accepted as well as the named constants, and an index the canvas
    // does not know gives 0.
    EXPECT_EQ(canvas.DeviceCap(88), 96);
    EXPECT_EQ(canvas.DeviceCap(90), 96);
    EXPECT_EQ(canvas.DeviceCap(device_cap::kWidthPx), 120);
    EXPECT_EQ(canvas.DeviceCap(device_cap::kHeightPx), 40);
    EXPECT_EQ(canvas.DeviceCap(999), 0);
}

TEST(CanvasBlit, RecordsTheSourcePixelsAtTheTimeOfTheCall)
{
    Canvas source(20, 20);
    source.FillSolid({0, 0, 20, 20}, kRedInk);
    Canvas target(50, 50);
    // The size comes from the target box and the position from the source point, so 10 by 10
    // pixels at (2, 2) give the source box 2, 2, 12, 12.
    EXPECT_TRUE(target.Blit({5, 5, 15, 15}, source, {2, 2}));
    source.FillSolid({0, 0, 20, 20},
                     kBlueInk);  // later drawing on the source does not change the copy

    ASSERT_EQ(target.Recording().size(), 1u);
    const DrawOp& op = target.Recording()[0];
    EXPECT_EQ(op.kind, DrawOpKind::Blit);
    EXPECT_EQ(op.sourceRect, (RectPx{2, 2, 12, 12}));
    // Blit was called without an operation, so this is its default.
    EXPECT_EQ(op.rop, kRopSourceCopy);
    ASSERT_TRUE(op.image);
    // The op holds a picture of the copied 10 by 10 pixels only, not of the whole 20 by 20 source.
    EXPECT_EQ(op.image->Size(), (SizePx{10, 10}));
    EXPECT_EQ(op.image->ColorAt(3, 3), kRedInk);
}

TEST(CanvasBlit, OtherRasterOperationsAreRefused)
{
    Canvas source(10, 10), target(10, 10);
    EXPECT_FALSE(target.Blit({0, 0, 10, 10}, source, {0, 0}, 0x00EE0086));
    EXPECT_FALSE(target.StretchBlit({0, 0, 10, 10}, source, {0, 0, 5, 5}, 0x00440328));
    // A source box far larger than any canvas.
    EXPECT_FALSE(target.StretchBlit({0, 0, 10, 10}, source, {0, 0, 100000, 100000}));
    EXPECT_TRUE(target.Recording().empty());
}

}  // namespace
}  // namespace host
