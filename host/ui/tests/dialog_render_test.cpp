// A sample dialog with Japanese labels rendered to PNG: the picture has the dialog's size and
// shows the controls' state where their rectangles say.
#include "host/ui/button.h"
#include "host/base/paths.h"
#include "host/ui/combo_box.h"
#include "host/ui/dialog.h"
#include "host/ui/image.h"
#include "host/ui/list_view.h"
#include "host/ui/tests/controls_test_support.h"
#include "host/ui/tests/paint_test_support.h"
#include "host/ui/tree_view.h"
#include "host/ui/window_render.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace host::test {
namespace {

// The test finds the controls by these ids. Both static labels use 0 instead, as nothing looks
// them up.
constexpr int kList = 201;
constexpr int kTree = 202;
constexpr int kCombo = 203;
constexpr int kCheck = 204;

DialogTemplate SampleTemplate()
{
    // Rectangles are left, top, right, bottom in dialog units, not pixels. At base units of 6 x 17
    // the list's {8, 16, 160, 96} becomes {12, 34, 240, 204}: x times 6 / 4 and y times 17 / 8,
    // rounded down.
    return {.id = 900,
            .caption = L"ダクト部材の選択",
            .style = style::kCaption | style::kSysMenu,
            .rectDlu = {0, 0, 260, 150},
            .items = {
                {0, L"Static", L"部材一覧:", {8, 6, 120, 14}},
                {kList,
                 L"ListView",
                 L"",
                 {8, 16, 160, 96},
                 style::kListViewReport,
                 style::kExClientEdge},
                {kTree,
                 L"TreeView",
                 L"",
                 {166, 16, 252, 96},
                 style::kTreeHasLines | style::kTreeHasButtons | style::kTreeLinesAtRoot,
                 style::kExClientEdge},
                {0, L"Static", L"材質:", {8, 104, 40, 114}},
                {kCombo, L"ComboBox", L"", {42, 102, 160, 160}, style::kComboDropList},
                {kCheck, L"Button", L"保温あり", {166, 102, 252, 114}, style::kButtonAutoCheckBox},
                {kIdOk, L"Button", L"決定", {140, 128, 192, 142}, style::kButtonDefaultPush},
                {kIdCancel, L"Button", L"キャンセル", {200, 128, 252, 142}},
            }};
}

class SampleDialog : public Dialog {
public:
    SampleDialog() : Dialog(SampleTemplate()) {}
    bool OnInit() override
    {
        // The wrapper borrows the dialog's control: Bind attaches it, and Unbind lets go before
        // the local goes out of scope, so the filled control stays with the dialog. The tree and
        // the combo box below are handled the same way.
        ListView list;
        list.Bind(Item(kList));
        list.InsertColumn(0, L"名称", 110);
        list.InsertColumn(1, L"サイズ", 90);
        const wchar_t* rows[][2] = {
            {L"角ダクト", L"400x300"}, {L"丸ダクト", L"φ200"}, {L"エルボ", L"90°"}};
        for (const auto& row : rows) {
            // Inserting at the current count appends, and the returned index places the size text
            // in column 1 of the same row.
            const int i = list.InsertItem(list.Count(), row[0]);
            list.SetItemText(i, 1, row[1]);
        }
        // The state is passed as both value and mask, so the selected bit is set and no other bit
        // is touched. The test samples the colour of this row and of row 2 under it, so at least
        // one unselected row has to follow.
        list.SetItemState(1, kListStateSelected, kListStateSelected);
        list.Unbind();

        TreeView tree;
        tree.Bind(Item(kTree));
        // The returned item is the parent of the next two insertions; the last insertion names no
        // parent and so stands beside this one at the top level.
        const TreeItem duct = tree.InsertItem(L"空調");
        tree.InsertItem(L"給気", duct);
        tree.InsertItem(L"排気", duct);
        tree.InsertItem(L"衛生");
        tree.Expand(duct);
        tree.Unbind();

        ComboBox combo;
        combo.Bind(Item(kCombo));
        combo.AddString(L"亜鉛鉄板");
        combo.AddString(L"ステンレス");
        combo.SetSelection(0);
        combo.Unbind();
        Send(Item(kCheck), msg::kButtonSetCheck, kChecked);
        return Dialog::OnInit();
    }
};

using DialogRenderTest = ControlsTest;

TEST_F(DialogRenderTest, SampleDialogRendersToAPngOfItsSize)
{
    // The picture goes to disk and is decoded from there, so the check covers the written file as
    // well as the drawing.
    SampleDialog dialog;
    ASSERT_TRUE(dialog.CreateModeless());
    const std::filesystem::path png = paint_test::OutputDir() / "sample_dialog.png";
    ASSERT_EQ(RenderWindowToPng(dialog.Handle(), host::PathToText(png)), Status::Ok);

    std::ifstream in(png, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
    // A file that could not be opened gives an empty vector, so this stops the test before an
    // empty buffer reaches the decoder.
    ASSERT_GT(bytes.size(), 1000u);
    const auto image = DecodeImage(std::as_bytes(std::span(bytes)));
    ASSERT_TRUE(image);
    // The picture covers the whole window with caption and frame, so a screen point becomes a
    // picture point by subtracting this rectangle's top left corner.
    const RectPx outer = dialog.Handle().ScreenRect();
    // 260 x 150 dialog units at 6 x 17 is 390 x 318 pixels of client, plus caption and frame.
    EXPECT_EQ(dialog.Handle().ClientRect().Size(), (SizePx{390, 318}));
    EXPECT_EQ(image->Width(), outer.Width());
    EXPECT_EQ(image->Height(), outer.Height());

    // The selected list row is highlighted where the list view's geometry puts it.
    const PointPx client = dialog.Handle().ToScreen({0, 0});
    const WindowHandle list = dialog.Item(kList);
    // The rectangle is input as well as output: left says which part of the row is wanted, and the
    // message then overwrites all four sides with that part's place in the list's client area.
    RectPx row{kListRectLabel, 0, 0, 0};
    ASSERT_EQ(Send(list, msg::kListViewGetItemRect, 1, LParamFromPointer(&row)), 1);
    const PointPx listAt = list.ToScreen({0, 0});
    // The row's offset is added to the list's client origin within the picture; the extra pixel
    // steps off the edge of the label's background.
    const int x = listAt.x - outer.left + row.left + 1;
    const int y = listAt.y - outer.top + row.top + 1;
    EXPECT_EQ(image->ColorAt(x, y), (Rgb{0, 0, 128}));
    // The unselected row below is not.
    EXPECT_NE(image->ColorAt(x, y + row.Height()), (Rgb{0, 0, 128}));
    // The OK button's label left ink inside the button.
    const RectPx ok = dialog.Item(kIdOk).PlacedRect();
    RectPx okInPicture = ok;
    okInPicture.Offset(client.x - outer.left, client.y - outer.top);
    // Border lines differ from the face colour and would count as ink even on a button without a
    // label, so four pixels are cut from each side first. In client pixels the button is {210,
    // 272, 288, 301}, which shrinks to {214, 276, 284, 297}.
    okInPicture.Inflate(-4, -4);
    const RectPx ink = paint_test::InkBounds(*image, classic_color::kFace, &okInPicture);
    EXPECT_FALSE(ink.IsEmpty());
}

}  // namespace
}  // namespace host::test
