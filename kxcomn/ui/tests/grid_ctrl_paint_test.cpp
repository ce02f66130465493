// How the grid paints its cells: the cached button and check-box pictures, the colours and bold
// style a derived grid gives a cell, selection colours only in the focused column, separators,
// and the picture of a grid with every cell type.
#include "kxcomn/ui/grid_ctrl.h"
#include "kxcomn/ui/tests/grid_test_grid.h"

#include "host/base/paths.h"
#include "host/ui/image_list.h"
#include "host/ui/png_compare.h"
#include "host/ui/window_render.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace kxcomn::test {
namespace {

constexpr host::Rgb kWhite{255, 255, 255};
constexpr host::Rgb kHighlight{0, 0, 128};

// The text calls of a picture, found by their text.
const host::DrawOp* TextOp(const host::Canvas& canvas, const std::wstring& text)
{
    for (const host::DrawOp& op : canvas.Recording())
        if (op.kind == host::DrawOpKind::Text && op.text == text)
            return &op;
    return nullptr;
}

// The grid's own drawing calls: a paint onto a fresh canvas.
std::unique_ptr<host::Canvas> PaintGrid(const TestGrid& grid)
{
    const host::RectPx client = grid.Handle().ClientRect();
    auto canvas = std::make_unique<host::Canvas>(client.Width(), client.Height());
    host::Send(grid.Handle(), host::msg::kPaint, host::WParamFromPointer(canvas.get()));
    return canvas;
}

host::ImageList SmallImages()
{
    host::ImageList images;
    images.Create(16, 16, host::image_list::kMask);
    host::Bitmap strip(48, 16);
    for (int x = 0; x < 48; ++x)
        for (int y = 0; y < 16; ++y)
            strip.Set(x, y, x < 16 ? host::Rgba{0, 128, 0} : host::Rgba{200, 120, 0});
    images.Add(strip, {255, 0, 255});
    return images;
}

TEST_F(GridTest, TheCachedPicturesGrowWithASmallImageList)
{
    TestGrid& grid = MakeGrid();
    EXPECT_EQ(grid.ComboButtonImage()->Size(), (host::SizePx{14, 13}));
    EXPECT_EQ(grid.CustomButtonImage()->Size(), (host::SizePx{14, 13}));
    EXPECT_EQ(grid.CheckOffImage()->Size(), (host::SizePx{14, 14}));
    EXPECT_EQ(grid.CheckOnImage()->Size(), (host::SizePx{14, 14}));

    const host::ImageList images = SmallImages();
    grid.SetImageList(host::kListImageSmall, &images);
    EXPECT_EQ(grid.ComboButtonImage()->Size(), (host::SizePx{14, 16}));
    EXPECT_EQ(grid.CheckOnImage()->Size(), (host::SizePx{14, 17}));

    // The pictures: the arrow's middle row, the dots, the box frame and the tick.
    const host::Bitmap arrow = grid.ComboButtonImage()->RenderToBitmap();
    EXPECT_EQ(arrow.ColorAt(6, 8), (host::Rgb{128, 128, 128}));
    EXPECT_EQ(arrow.ColorAt(2, 8), (host::Rgb{192, 192, 192}));
    const host::Bitmap dots = grid.CustomButtonImage()->RenderToBitmap();
    EXPECT_EQ(dots.ColorAt(2, 11), (host::Rgb{128, 128, 128}));
    EXPECT_EQ(dots.ColorAt(4, 11), (host::Rgb{192, 192, 192}));
    const host::Bitmap off = grid.CheckOffImage()->RenderToBitmap();
    const host::Bitmap on = grid.CheckOnImage()->RenderToBitmap();
    EXPECT_EQ(off.ColorAt(7, 8), kWhite);
    EXPECT_EQ(on.ColorAt(5, 8), (host::Rgb{128, 128, 128})) << "the tick's first stroke";
    EXPECT_EQ(off.ColorAt(5, 8), kWhite);

    grid.SetColors({255, 0, 0}, kWhite, kHighlight, {0, 255, 0}, {0, 0, 0}, kWhite);
    EXPECT_EQ(grid.ComboButtonImage()->RenderToBitmap().ColorAt(6, 8), (host::Rgb{255, 0, 0}));
    grid.SetColorsToDefault();
    EXPECT_EQ(grid.ComboButtonImage()->RenderToBitmap().ColorAt(6, 8), (host::Rgb{128, 128, 128}));
    grid.SetImageList(host::kListImageSmall, nullptr);
}

TEST_F(GridTest, CellsPaintWithTheirOwnColoursAndOnlyTheFocusedColumnShowsTheSelection)
{
    TestGrid& grid = MakeGrid();
    grid.Handle().TakeFocus();
    grid.SelectCell(2, 2, false);
    grid.DeselectAll();
    const auto picture = PaintGrid(grid);

    const host::DrawOp* bold = TextOp(*picture, L"Abacus");
    ASSERT_NE(bold, nullptr);
    EXPECT_EQ(bold->font.spec.weight, host::kFontWeightBold) << "style 1 from OnGetCellColors";
    EXPECT_EQ(bold->textRgb, (host::Rgb{128, 0, 0}));
    const host::DrawOp* plain = TextOp(*picture, L"alpha");
    ASSERT_NE(plain, nullptr);
    EXPECT_NE(plain->font.spec.weight, host::kFontWeightBold);

    const host::DrawOp* focused = TextOp(*picture, L"r2c2");
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->textRgb, kWhite) << "the focused column of a selected row";
    const host::DrawOp* sameRow = TextOp(*picture, L"r2c1");
    ASSERT_NE(sameRow, nullptr);
    EXPECT_EQ(sameRow->textRgb, (host::Rgb{0, 0, 0})) << "other columns keep the normal colours";

    int focusBoxes = 0, separators = 0;
    host::RectPx cell;
    grid.GetCellRect(2, 2, cell);
    for (const host::DrawOp& op : picture->Recording()) {
        if (op.kind == host::DrawOpKind::FocusBox) {
            ++focusBoxes;
            EXPECT_EQ(op.rect.top, cell.top + 1) << "inside the edit cell's frame";
        }
        if (op.kind == host::DrawOpKind::Line && op.points.size() == 2 &&
            op.points[0].y == op.points[1].y && op.points[0].x == 520)
            ++separators;
    }
    EXPECT_EQ(focusBoxes, 1);
    EXPECT_EQ(separators, GridTest::kRows) << "one mid-height line per separator cell";
}

TEST_F(GridTest, WithoutGridLinesFramedCellsLeaveAGapAtBottomAndRight)
{
    TestGrid& grid = MakeGrid();
    const auto picture = PaintGrid(grid);
    host::RectPx cell;
    grid.GetCellRect(0, 2, cell);
    bool framed = false;
    for (const host::DrawOp& op : picture->Recording())
        if (op.kind == host::DrawOpKind::FrameBox && op.rect.left == cell.left &&
            op.rect.top == cell.top)
            framed = op.rect == host::RectPx{cell.left, cell.top, cell.right - 1, cell.bottom - 1};
    EXPECT_TRUE(framed);
}

TEST_F(GridTest, AGridWithEveryCellTypeMatchesItsPicture)
{
    TestGrid& grid = MakeGrid();
    grid.Handle().TakeFocus();
    grid.SelectCell(1, 2, false);
    grid.DeselectAll();
    const auto picture = host::RenderWindow(dialog.Handle());
    ASSERT_TRUE(picture);
    const std::filesystem::path out = std::filesystem::path(KX_TEST_OUTPUT_DIR) / "picture";
    std::filesystem::create_directories(out);
    const host::PngCompareResult result = host::ComparePng(
        picture->RenderToBitmap(),
        host::PathToText(std::filesystem::path(KX_TEST_DATA_DIR) / "grid_ctrl.png"),
        /*perChannelTolerance=*/48, /*maxDifferingPixels=*/60, host::PathToText(out));
    EXPECT_TRUE(result.matches) << std::string(result.message.begin(), result.message.end());
}

}  // namespace
}  // namespace kxcomn::test
