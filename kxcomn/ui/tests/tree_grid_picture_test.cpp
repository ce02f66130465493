// The picture of an expanded attribute tree grid, compared with its golden PNG.
#include "kxcomn/ui/my_super_grid.h"
#include "kxcomn/ui/tests/super_grid_fixture.h"

#include "host/base/paths.h"
#include "host/ui/canvas.h"
#include "host/ui/png_compare.h"
#include "host/ui/window_render.h"

#include <filesystem>

namespace kxcomn::test {
namespace {

using TreeGridPictureTest = GridTestBase<CMySuperGrid>;

// Check boxes as a list keeps them: image 0 unchecked, image 1 checked.
host::ImageList CheckBoxImages()
{
    host::Canvas strip(32, 16, host::Rgb{255, 0, 255});
    strip.DrawControlPart({2, 2, 14, 14}, host::part::kButton, host::part::kButtonCheck);
    strip.DrawControlPart({18, 2, 30, 14}, host::part::kButton,
                          host::part::kButtonCheck | host::part::kChecked);
    host::ImageList images;
    images.Create(16, 16, host::image_list::kMask);
    images.Add(strip.RenderToBitmap(), host::Rgb{255, 0, 255});
    return images;
}

TEST_F(TreeGridPictureTest, AnExpandedTreeMatchesItsPicture)
{
    const host::ImageList checks = CheckBoxImages();
    grid.SetStateImageList(&checks);
    grid.SetExtendedStyle(host::style::kListViewExCheckBoxes);
    // A (expanded): A1 with folded children and a choice cell, A2 a checked leaf; B folded, with a
    // label too long for its column.
    Node* rootA = grid.AddRoot(Record(L"Supply", {L"300x200", L"SA"}));
    auto first = Record(L"Branch", {L"250x150", L"Return"});
    first->SetControlType(1, CItemInfo::combobox);
    first->SetListData(1, {L"Supply", L"Return"});
    Node* branch = grid.AddChild(rootA, std::move(first));
    grid.AddChild(branch, Record(L"Elbow"));
    auto leaf = Record(L"Grille", {L"150", L"SA"});
    leaf->SetCheck(true);
    grid.AddChild(rootA, std::move(leaf));
    Node* rootB = grid.AddRoot(Record(L"Exhaust air riser for the plant room", {L"400", L"EA"}));
    grid.AddChild(rootB, Record(L"Cap"));
    grid.ExpandItem(rootA, 0);
    grid.SetItemState(1, host::kListStateSelected | host::kListStateFocused,
                      host::kListStateSelected | host::kListStateFocused);
    grid.SetCurrentColumn(1);
    EXPECT_EQ(RowTexts(), (std::vector<std::wstring>{L"Supply", L"Branch", L"Grille",
                                                     L"Exhaust air riser for the plant room"}));

    const auto picture = host::RenderWindow(view.Handle());
    ASSERT_TRUE(picture);
    // The grid's own recording: the long label drawn shortened, with dots, and the choice cell's
    // arrow on the selected row only.
    host::Canvas gridCanvas(320, 200);
    host::Send(grid.Handle(), host::msg::kPaint, host::WParamFromPointer(&gridCanvas));
    bool cut = false;
    std::vector<host::RectPx> arrows;
    for (const host::DrawOp& op : gridCanvas.Recording()) {
        if (op.kind == host::DrawOpKind::Text && op.text.starts_with(L"Exhaust"))
            cut = op.text.ends_with(L"...") && op.text.size() < 36;
        if (op.kind == host::DrawOpKind::ControlPart && op.code == host::part::kScroll)
            arrows.push_back(op.rect);
    }
    EXPECT_TRUE(cut);
    ASSERT_EQ(arrows.size(), 1u);
    EXPECT_EQ(arrows[0].right, 320);
    EXPECT_EQ(arrows[0].top, grid.ItemRect(1)->top);
    const std::filesystem::path out = std::filesystem::path(KX_TEST_OUTPUT_DIR) / "tree_grid";
    std::filesystem::remove_all(out);
    std::filesystem::create_directories(out);
    const host::PngCompareResult result = host::ComparePng(
        picture->RenderToBitmap(),
        host::PathToText(std::filesystem::path(KX_TEST_DATA_DIR) / "tree_grid.png"),
        /*perChannelTolerance=*/48, /*maxDifferingPixels=*/60, host::PathToText(out));
    EXPECT_TRUE(result.matches) << std::string(result.message.begin(), result.message.end());
}

}  // namespace
}  // namespace kxcomn::test
