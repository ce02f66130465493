/*
 * Loads small drawings from DXF text or figure lines, draws them and checks what lands on the
 * canvas, in a metafile or in a bitmap. Most tests read the canvas's recorded operations, so they
 * count lines and arcs instead of comparing pictures. The fit depends on the rectangle handed to
 * Draw, so the mapping is read back only after that call. The last two tests need no drawing and
 * call the curve sampler and the pen directly.
 */
#include "kxcomn/data/dxf/part_drawing.h"
#include "host/base/paths.h"
#include "kxcomn/data/dxf/preview_pen.h"
#include "kxcomn/data/dxf/preview_sampling.h"
#include "kxcomn/data/tests/dxf_preview_fixture.h"

#include "host/base/text.h"
#include "host/ui/canvas.h"
#include "host/ui/image.h"
#include "host/ui/messages.h"
#include "host/ui/metafile.h"
#include "host/ui/window_handle.h"
#include "host/ui/windows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace {

using host::DrawOpKind;
using kxcomn_test::DxfBlock;
using kxcomn_test::DxfDrawing;
using kxcomn_test::DxfInsert;
using kxcomn_test::DxfLine;
using kxcomn_test::LoadDxf;
using kxcomn_test::LoadFigure;
using kxcomn_test::OpsOf;

constexpr std::uint32_t kRed = 0x0000FF;  // 0x00BBGGRR

// Naming the folder after the running test keeps tests from overwriting each other's files. It
// works only inside a test, where current_test_info() is not null. Each call empties the folder
// first, so a second call in one test would delete what it had already saved.
std::filesystem::path OutputDir()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    auto dir = std::filesystem::path(KX_TEST_OUTPUT_DIR) /
               (std::string(info->test_suite_name()) + "." + info->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// The fit of a drawing into its target, in logical units and not pixels: x becomes offsetX + x *
// scale, and y becomes height - y * scale - offsetY.
struct Saved {
    double scale, offsetX, offsetY, height;
};

Saved Mapping(CAcadDxf& drawing)
{
    Saved s{};
    drawing.GetSave(s.scale, s.offsetX, s.offsetY, s.height);
    return s;
}

// The longer side of the target counts 30000 logical units and the other side keeps the
// proportion, so 200 by 100 pixels gives 30000 by 15000. The drawing fills 90 % of the side that
// limits it: 0.9 * 30000 / 100 = 270. What is left is split evenly, (30000 - 27000) / 2 = 1500
// across and (15000 - 2700) / 2 = 6150 upright.
TEST(DxfPreview, FitsTheDrawingIntoTheLongerSideAndCentresIt)
{
    struct Case {
        host::RectPx rect;  // w, h = right - 1, bottom - 1
        double x2, y2;      // the drawing runs from 0,0
        double scale, offsetX, offsetY, height;
    };
    const Case cases[] = {
        // W 30000, H 15000: the width decides.
        {{0, 0, 201, 101}, 100, 10, 270, 1500, 6150, 15000},
        // W 15000, H 30000: the height decides, so the whole drawing fits.
        {{0, 0, 101, 201}, 10, 100, 270, 6150, 1500, 30000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rect.right);
        auto drawing = LoadDxf(DxfDrawing(DxfLine(0, 0, c.x2, c.y2)));
        host::Canvas canvas(c.rect.right, c.rect.bottom);
        drawing->Draw(c.rect, &canvas, 0, kRed);
        const Saved s = Mapping(*drawing);
        EXPECT_DOUBLE_EQ(s.scale, c.scale);
        EXPECT_DOUBLE_EQ(s.offsetX, c.offsetX);
        EXPECT_DOUBLE_EQ(s.offsetY, c.offsetY);
        EXPECT_DOUBLE_EQ(s.height, c.height);
        double x = 0, y = 0;
        // Y is turned over because it grows upwards in the drawing and downwards on the canvas. In
        // the first case (100, 10) becomes x = 1500 + 27000 = 28500 and y = 15000 - 2700 - 6150 =
        // 6150.
        drawing->ConvertPoint(c.x2, c.y2, x, y);
        EXPECT_DOUBLE_EQ(x, c.offsetX + c.x2 * c.scale);
        EXPECT_DOUBLE_EQ(y, c.height - c.y2 * c.scale - c.offsetY);
    }
}

TEST(DxfPreview, DrawsCentredInOneColourAndRendersToPng)
{
    // A box with a cross, a circle and an arc, each on its own layer and colour.
    std::string entities = DxfLine(0, 0, 100, 0, "3") + DxfLine(100, 0, 100, 50, "11") +
                           DxfLine(100, 50, 0, 50) + DxfLine(0, 50, 0, 0) + DxfLine(0, 0, 100, 50) +
                           DxfLine(0, 50, 100, 0) +
                           "0\nCIRCLE\n8\n0\n62\n5\n10\n50\n20\n25\n40\n20\n" +
                           "0\nARC\n8\n0\n62\n3\n10\n50\n20\n25\n40\n10\n50\n0\n51\n180\n";
    auto drawing = LoadDxf(DxfDrawing(entities));
    host::Canvas canvas(201, 101);
    drawing->Draw({0, 0, 201, 101}, &canvas, 0, kRed);

    const auto& ops = canvas.Recording();
    ASSERT_FALSE(ops.empty());
    // The colour passed to Draw replaces the entities' own, so neither the group 62 values nor the
    // layers may show in a pen.
    for (const auto& op : ops)
        EXPECT_EQ(op.pen.color, (host::Rgb{255, 0, 0}));
    EXPECT_EQ(OpsOf(canvas, DrawOpKind::Arc).size(), 1u);
    EXPECT_EQ(OpsOf(canvas, DrawOpKind::Line).size(), 6u + 30u);

    const host::Bitmap picture = canvas.RenderToBitmap();
    // The bounds start inside out, so the first inked pixel sets all four, and right stays -1 when
    // nothing was drawn.
    int left = picture.Width(), right = -1, top = picture.Height(), bottom = -1;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (picture.ColorAt(x, y) != host::Rgb{255, 255, 255}) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                const host::Rgb c = picture.ColorAt(x, y);
                // Red blended with white at a smoothed edge keeps green and blue equal and not
                // above red, so soft edges pass while blue or green ink fails.
                EXPECT_TRUE(c.r >= c.g && c.g == c.b) << "only red ink: " << x << "," << y;
            }
    ASSERT_GE(right, 0);
    // 90 % of the 200 pixels wide, centred both ways.
    EXPECT_NEAR(right - left, 180, 2);
    EXPECT_NEAR(left, 200 - right, 2);
    EXPECT_NEAR(top, 100 - bottom, 2);

    const auto png = OutputDir() / "preview.png";
    EXPECT_TRUE(canvas.SavePng(host::PathToText(png)));
    EXPECT_TRUE(std::filesystem::exists(png));
}

// The layer name acts as a code that is weighed together with the mode given to Draw. Of modes 0
// and 1, layer 2 shows only in mode 1, layers 1 and 16 only in mode 0, and layer 6 in neither.
// Paper space is left out even on layer 0.
TEST(DxfPreview, CodeLayersDecideWhatIsDrawn)
{
    struct Case {
        const char* layer;
        bool paperSpace;
        int mode;
        bool drawn;
    };
    const Case cases[] = {
        {"0", false, 0, true},   {"3", false, 0, true},  {"11", false, 1, true},
        {"6", false, 0, false},  {"6", false, 1, false}, {"4", false, 0, false},
        {"13", false, 0, false}, {"9", false, 0, false}, {"16", false, 0, true},
        {"16", false, 1, false}, {"1", false, 0, true},  {"1", false, 1, false},
        {"2", false, 0, false},  {"2", false, 1, true},  {"0", true, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.layer) + " mode " + std::to_string(c.mode));
        // A frame on layer 0 keeps the extents; only the second line is under test.
        auto drawing =
            LoadDxf(DxfDrawing(DxfLine(0, 0, 10, 10) + DxfLine(2, 2, 8, 2, c.layer, c.paperSpace)));
        host::Canvas canvas(101, 101);
        drawing->Draw({0, 0, 101, 101}, &canvas, c.mode, 0);
        EXPECT_EQ(OpsOf(canvas, DrawOpKind::Line).size(), c.drawn ? 2u : 1u);
    }
}

TEST(DxfPreview, InsertedBlocksTakeTheInsertsPlacement)
{
    // Scaled 2 and turned 90 degrees at (50, 50): the block's (1,0)-(2,0) lies at (50,52)-(50,54).
    const std::string frame = DxfLine(0, 0, 100, 100);
    // Placement runs in the order scale, turn, move: the block's (1, 0) becomes (2, 0), then (0,
    // 2), then (50, 52). Moving before turning would put it elsewhere.
    auto inserted = LoadDxf(
        DxfDrawing(frame + DxfInsert("B", 50, 50, 2, 90), DxfBlock("B", DxfLine(1, 0, 2, 0))));
    // The same frame gives both drawings the same extents and mapping, so their recorded points
    // can be compared directly.
    auto plain = LoadDxf(DxfDrawing(frame + DxfLine(50, 52, 50, 54)));
    host::Canvas a(301, 301);
    host::Canvas b(301, 301);
    inserted->Draw({0, 0, 301, 301}, &a, 0, 0);
    plain->Draw({0, 0, 301, 301}, &b, 0, 0);
    const auto linesA = OpsOf(a, DrawOpKind::Line);
    const auto linesB = OpsOf(b, DrawOpKind::Line);
    ASSERT_EQ(linesA.size(), 2u);
    ASSERT_EQ(linesB.size(), 2u);
    EXPECT_EQ(linesA[1].points, linesB[1].points);
    // Two lines that had both shrunk to a point would also compare equal, so the ends must differ.
    EXPECT_NE(linesA[1].points[0], linesA[1].points[1]);
}

TEST(DxfPreview, BlocksThatInsertThemselvesStop)
{
    // SELF inserts itself directly, while P and Q insert each other, so that loop closes only one
    // level further down. A block that is still being expanded has to be refused, or drawing would
    // not end.
    const std::string blocks = DxfBlock("SELF", DxfLine(0, 0, 1, 0) + DxfInsert("SELF", 1, 1)) +
                               DxfBlock("P", DxfLine(0, 1, 1, 1) + DxfInsert("Q", 2, 0)) +
                               DxfBlock("Q", DxfLine(0, 2, 1, 2) + DxfInsert("P", 0, 2));
    auto drawing = LoadDxf(
        DxfDrawing(DxfLine(0, 0, 10, 10) + DxfInsert("SELF", 0, 0) + DxfInsert("P", 5, 5), blocks));
    host::Canvas canvas(101, 101);
    drawing->Draw({0, 0, 101, 101}, &canvas, 0, 0);
    // The frame, SELF's line once, P's and Q's lines once each.
    EXPECT_EQ(OpsOf(canvas, DrawOpKind::Line).size(), 4u);
    EXPECT_TRUE(drawing->InsertStack().empty());
}

TEST(DxfPreview, DimensionBlocksDrawOnceEvenWhenTheyNameThemselves)
{
    const std::string dimension = "0\nDIMENSION\n8\n0\n2\n*D1\n10\n0\n20\n0\n";
    // The same DIMENSION record stands among the entities and inside the block it names. The two
    // lines expected are the frame and the block's own line.
    auto drawing = LoadDxf(DxfDrawing(DxfLine(0, 0, 10, 10) + dimension,
                                      DxfBlock("*D1", DxfLine(1, 1, 2, 1) + dimension)));
    host::Canvas canvas(101, 101);
    drawing->Draw({0, 0, 101, 101}, &canvas, 0, 0);
    EXPECT_EQ(OpsOf(canvas, DrawOpKind::Line).size(), 2u);
}

TEST(DxfPreview, ClosedLightweightPolylinesCloseButFigurePolylinesDoNot)
{
    auto lw =
        LoadDxf(DxfDrawing("0\nLWPOLYLINE\n8\n0\n90\n3\n70\n1\n10\n0\n20\n0\n10\n10\n20\n0\n"
                           "10\n10\n20\n10\n"));
    host::Canvas a(101, 101);
    lw->Draw({0, 0, 101, 101}, &a, 0, 0);
    EXPECT_EQ(OpsOf(a, DrawOpKind::Line).size(), 3u);

    auto figure = LoadFigure({L"H 0 0 10 10", L"4 0 0 0", L"4 10 0 0", L"0 10 10 0"});
    host::Canvas b(101, 101);
    figure->Draw({0, 0, 101, 101}, &b, 0, 0);
    EXPECT_EQ(OpsOf(b, DrawOpKind::Line).size(), 2u);
}

TEST(DxfPreview, FigureLinesFollowTheirLayers)
{
    // An L record sets the layer for the records after it, up to the next L. What follows L 6 is
    // left out; after L 3 one line, one circle and one arc remain, and the two curves together
    // record 30 short lines and one Arc.
    auto figure = LoadFigure({L"H 0 0 10 10", L"L 6", L"2 0 0 0", L"0 10 10 0", L"6 5 5 0 2",
                              L"L 3", L"2 0 10 0", L"0 10 0 0", L"6 5 5 0 2", L"5 5 5 0 3 0 90"});
    host::Canvas canvas(101, 101);
    figure->Draw({0, 0, 101, 101}, &canvas, 0, 0);
    EXPECT_EQ(OpsOf(canvas, DrawOpKind::Line).size(), 1u + 30u);
    EXPECT_EQ(OpsOf(canvas, DrawOpKind::Arc).size(), 1u);
}

TEST(DxfPreview, AnEmptyDrawingOrTargetDrawsNothing)
{
    // A single point has extents without width or height, which give nothing to derive a scale
    // from.
    auto point = LoadDxf(DxfDrawing("0\nPOINT\n8\n0\n10\n5\n20\n5\n"));
    host::Canvas canvas(50, 50);
    point->Draw({0, 0, 50, 50}, &canvas, 0, 0);
    EXPECT_TRUE(canvas.Recording().empty());

    // A rectangle with no room left after the one-pixel margin.
    auto line = LoadDxf(DxfDrawing(DxfLine(0, 0, 10, 10)));
    host::Canvas tiny(1, 1);
    line->Draw({0, 0, 1, 1}, &tiny, 0, 0);
    EXPECT_TRUE(tiny.Recording().empty());
    EXPECT_EQ(line->Draw({0, 0, 50, 50}, nullptr, 0, 0), line->Version());
}

TEST(DxfPreview, WindowFormRecordsAScaledMetafileAndABlankBitmap)
{
    host::WindowSpec spec;
    spec.className = L"Static";
    spec.style = host::style::kPopup | host::style::kVisible;
    spec.rect = {0, 0, 202, 102};
    const host::WindowHandle window = host::NewWindow(spec);
    ASSERT_TRUE(window.Exists());
    const auto path = OutputDir() / "preview.kmf";

    auto drawing = LoadDxf(DxfDrawing(DxfLine(0, 0, 100, 0) + DxfLine(0, 0, 0, 10)));
    host::Bitmap bitmap;
    drawing->Draw(window, host::PathToText(path).c_str(), &bitmap, 0, kRed);
    window.Destroy();

    EXPECT_EQ(bitmap.Size(), (host::SizePx{202, 102}));
    auto metafile = host::Metafile::Load(host::PathToText(path));
    ASSERT_TRUE(metafile) << host::ToUtf8(metafile.error().message);
    EXPECT_EQ(metafile->Description(), L"VirerEzizor 7.0");
    // The frame is in hundredths of a millimetre at 96 dots per inch; integer division gives 5318
    // by 2672.
    EXPECT_EQ(metafile->Frame(), (host::RectPx{0, 0, 201 * 2540 / 96, 101 * 2540 / 96}));
    // Moves and lines, then the black pen put back; points scaled by h / H = 101 / 15074.
    int lines = 0;
    for (const auto& r : metafile->Records()) {
        if (r.kind != host::MetafileRecord::Kind::Line)
            continue;
        ++lines;
        EXPECT_LE(r.points[0].x, 200);
        EXPECT_LE(r.points[0].y, 100);
    }
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(metafile->Records().back().kind, host::MetafileRecord::Kind::Pen);
}

TEST(DxfPreviewSampling, ArcsSweepCounterClockwiseFromStartToEnd)
{
    // The arguments are the two half-axes, the centre, the turn of the major axis, the start and
    // end angles in degrees, and the number of segments. Both ends are included, so 30 segments
    // give 31 points.
    auto quarter = kxcomn::preview::SampleEllipse(10, 10, 0, 0, 0, 0, 90, 30);
    ASSERT_EQ(quarter.size(), 31u);
    EXPECT_NEAR(quarter.front().x, 10, 1e-9);
    EXPECT_NEAR(quarter.back().y, 10, 1e-9);

    // 90 to 0 sweeps 270 degrees: a third of the way is at 180.
    auto rest = kxcomn::preview::SampleEllipse(10, 10, 0, 0, 0, 90, 0, 30);
    ASSERT_EQ(rest.size(), 31u);
    EXPECT_NEAR(rest[10].x, -10, 1e-9);
    EXPECT_NEAR(rest[30].x, 10, 1e-9);

    // Equal angles make a full turn; an ellipse turned 90 degrees has its major axis upright.
    auto turned = kxcomn::preview::SampleEllipse(20, 5, 1, 1, 90, 0, 0, 100);
    EXPECT_NEAR(turned.front().x, 1, 1e-9);
    EXPECT_NEAR(turned.front().y, 21, 1e-9);
    // A quarter of the way round, the end of the minor axis (0, 5) is turned to (-5, 0) and moved
    // by the centre (1, 1) to x = -4.
    EXPECT_NEAR(turned[25].x, -4, 1e-9);

    // One segment is too few and 129 are too many; both give an empty list, which a caller has to
    // expect.
    EXPECT_TRUE(kxcomn::preview::SampleEllipse(1, 1, 0, 0, 0, 0, 90, 1).empty());
    EXPECT_TRUE(kxcomn::preview::SampleEllipse(1, 1, 0, 0, 0, 0, 90, 129).empty());
    // A flat ellipse gives no point that is not a number.
    for (const auto& p : kxcomn::preview::SampleEllipse(5, 0, 0, 0, 0, 0, 0, 8))
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

TEST(AcadPen, ColourIndexesGiveThePreviewColours)
{
    struct Case {
        int index;
        int inverse;
        host::Rgb expected;
    };
    const Case cases[] = {{1, 0, {255, 0, 0}},  {7, 0, {0, 0, 0}},        {7, 1, {255, 255, 255}},
                          {15, 0, {127, 0, 0}}, {249, 0, {25, 0, 6}},     {10, 0, {255, 0, 0}},
                          {19, 0, {25, 0, 0}},  {255, 0, {176, 176, 176}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        CAcadPen pen;
        host::Canvas canvas(4, 4);
        pen.SetColor(&canvas, c.index, c.inverse);
        EXPECT_EQ(pen.pen.color, c.expected);
        EXPECT_EQ(pen.brush.color, c.expected);
        EXPECT_EQ(canvas.CurrentPen().color, c.expected);
    }
    // A null canvas is accepted and the pen object still takes the colour. Index 3 makes it green
    // first, so that 0 and 256 can be seen to leave it alone.
    CAcadPen pen;
    pen.SetColor(nullptr, 3, 0);
    for (int index : {0, 256}) {
        pen.SetColor(nullptr, index, 0);
        EXPECT_EQ(pen.pen.color, (host::Rgb{0, 255, 0})) << "unchanged by " << index;
    }
    EXPECT_EQ(CAcadPen().pen.widthPx, 0);
}

}  // namespace
