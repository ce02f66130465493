// A canvas's picture read a band of rows at a time: every row as the whole picture's, whatever
// the band, and rows outside the picture refused.
#include "host/ui/rendered_rows.h"

#include "host/ui/canvas.h"

#include <gtest/gtest.h>

#include <vector>

namespace host {
namespace {

// Strokes across many rows, a clipped fill, a thick diagonal and a turned text: drawing that
// crosses every band's edge. The width is not a multiple of 8.
Canvas CrossingCanvas()
{
    Canvas canvas(61, 47, {250, 250, 240});
    canvas.Use(Pen{kPenSolid, 3, {200, 20, 20}});
    canvas.DrawLine({2, 3}, {58, 44});
    canvas.DrawOval({10, 5, 50, 40});
    const RectPx clip{20, 10, 45, 38};
    canvas.SetClip(&clip);
    canvas.FillBox({0, 0, 61, 47}, SolidBrush({20, 120, 200}));
    canvas.SetClip(nullptr);
    canvas.Use(Pen{kPenDash, 1, {0, 0, 0}});
    canvas.DrawLine({0, 46}, {60, 0});
    Font font;
    font.spec.height = 14;
    font.spec.escapement = 450;
    canvas.Use(font);
    canvas.SetBackTransparent(true);
    canvas.DrawTextAt({12, 40}, L"配管 A1");
    return canvas;
}

TEST(RenderedRows, EveryBandSizeReadsThePictureOfTheWholeCanvas)
{
    const Bitmap whole = CrossingCanvas().RenderToBitmap();
    struct Case {
        std::size_t bandBytes;
        int bandRows;
    };
    // A row's 244 bytes: one row, 7 rows (47 not a multiple), 46 rows, the whole, more than it.
    for (const Case& c : {Case{1, 1}, Case{244 * 7, 7}, Case{244 * 46 + 3, 46}, Case{244 * 47, 47},
                          Case{1u << 30, 47}}) {
        SCOPED_TRACE(c.bandBytes);
        const Canvas canvas = CrossingCanvas();
        RenderedRows rows(canvas, c.bandBytes);
        EXPECT_EQ(rows.BandRows(), c.bandRows);
        std::vector<Rgba> row(61);
        for (int y = 0; y < 47; ++y) {
            ASSERT_TRUE(rows.Read(y, row)) << y;
            for (int x = 0; x < 61; ++x)
                ASSERT_TRUE(row[x] == whole.At(x, y)) << x << "," << y;
        }
    }
}

TEST(RenderedRows, RowsReadOutOfOrderAndRowsOutsideThePicture)
{
    const Bitmap whole = CrossingCanvas().RenderToBitmap();
    const Canvas canvas = CrossingCanvas();
    RenderedRows rows(canvas, 244 * 10);
    std::vector<Rgba> row(61);
    for (int y : {46, 0, 23, 22, 9, 10, 40}) {
        ASSERT_TRUE(rows.Read(y, row)) << y;
        for (int x = 0; x < 61; ++x)
            ASSERT_TRUE(row[x] == whole.At(x, y)) << x << "," << y;
    }
    EXPECT_FALSE(rows.Read(47, row)) << "below the picture";
    EXPECT_FALSE(rows.Read(-1, row)) << "above the picture";
    std::vector<Rgba> shortRow(60);
    EXPECT_FALSE(rows.Read(5, shortRow)) << "a row of another width";

    const Canvas empty(0, 0);
    RenderedRows none(empty);
    std::vector<Rgba> nothing;
    EXPECT_FALSE(none.Read(0, nothing));
}

TEST(RenderedRows, ACanvasRenderedWholeIsReadFromItsPicture)
{
    const Canvas canvas = CrossingCanvas();
    const Bitmap whole = canvas.RenderToBitmap();
    RenderedRows rows(canvas, 1);
    std::vector<Rgba> row(61);
    for (int y = 0; y < 47; ++y) {
        ASSERT_TRUE(rows.Read(y, row));
        for (int x = 0; x < 61; ++x)
            ASSERT_TRUE(row[x] == whole.At(x, y)) << x << "," << y;
    }
}

}  // namespace
}  // namespace host
