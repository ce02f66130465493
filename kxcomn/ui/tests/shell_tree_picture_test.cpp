// The picture of a shell tree opened along a path, compared with its golden PNG.
#include "kxcomn/ui/tests/shell_tree_fixture.h"

#include "host/ui/canvas.h"
#include "host/ui/png_compare.h"
#include "host/ui/window_render.h"

namespace kxcomn::test {
namespace {

using ShellTreePictureTest = ShellTreeTestBase;

TEST_F(ShellTreePictureTest, ATreeOpenedAlongAPathMatchesItsPicture)
{
    tree.PopulateTree(L"D:\\Lib\\Parts", false, nullptr);
    tree.PopulateTree(L"D:\\Lib\\Extra", true, nullptr);
    tree.TunnelTree(L"Parts\\Ducts\\Elbows\\Long");
    ASSERT_EQ(tree.GetCurrentTreePath(), L"Parts\\Ducts\\Elbows\\Long");

    // The recording: one icon per row (open folder on the selection), the expand buttons of the
    // folders reported with subfolders, and the selected label last in the path.
    host::Canvas canvas(240, 300);
    host::Send(tree.Handle(), host::msg::kPaint, host::WParamFromPointer(&canvas));
    std::vector<std::wstring> labels;
    int icons = 0;
    for (const host::DrawOp& op : canvas.Recording()) {
        if (op.kind == host::DrawOpKind::Text)
            labels.push_back(op.text);
        if (op.kind == host::DrawOpKind::Blit && op.rect.Width() == 16)
            ++icons;
    }
    EXPECT_EQ(labels, (std::vector<std::wstring>{L"Parts", L"Ducts", L"Elbows", L"Long", L"Tees",
                                                 L"Fittings", L"Pipes", L"Extra"}));
    EXPECT_EQ(icons, 8);

    const auto picture = host::RenderWindow(tree.Handle());
    ASSERT_TRUE(picture);
    const std::filesystem::path out = std::filesystem::path(KX_TEST_OUTPUT_DIR) / "shell_tree";
    std::filesystem::remove_all(out);
    std::filesystem::create_directories(out);
    const host::PngCompareResult result = host::ComparePng(
        picture->RenderToBitmap(),
        host::PathToText(std::filesystem::path(KX_TEST_DATA_DIR) / "shell_tree.png"),
        /*perChannelTolerance=*/48, /*maxDifferingPixels=*/60, host::PathToText(out));
    EXPECT_TRUE(result.matches) << host::ToUtf8(result.message);
}

}  // namespace
}  // namespace kxcomn::test
