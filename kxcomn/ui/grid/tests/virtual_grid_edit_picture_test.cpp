// Pictures of editing on a dialog: a material cell with its pick list dropped down, taken as the
// user sees it (the dialog with its shown pop-ups), every text whole and the list on the dialog.
#include "kxcomn/ui/grid/grid_edit.h"
#include "kxcomn/ui/grid/virtual_grid_ctrl.h"

#include "host/base/paths.h"
#include "host/base/process_state.h"
#include "host/base/text.h"
#include "host/ui/canvas.h"
#include "host/ui/dialog.h"
#include "host/ui/draw_op.h"
#include "host/ui/window_render.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace kxcomn::testing {
namespace {

// A piping list: the fixed row title, the material from a pick list, the size typed in.
class MaterialGridDialog : public host::Dialog {
public:
    MaterialGridDialog() : host::Dialog(Template()) {}

    // Static, because the constructor calls it to feed the base class, before the grid member
    // exists.
    static host::DialogTemplate Template()
    {
        host::DialogTemplate t;
        t.caption = L"配管材料";
        t.fontFace = L"MS UI Gothic";
        t.fontPt = 9;
        t.style = host::style::kPopup | host::style::kCaption;
        t.rectDlu = {0, 0, 220, 130};
        // The id 1001 is the one OnInit looks up; both have to change together.
        t.items = {{1001, L"CVirtualGridCtrl", L"", {6, 6, 214, 124}, 0, 0}};
        return t;
    }

    bool OnInit() override
    {
        // Ties the member to the control that the dialog made from its template. This comes before
        // the columns and rows are set up.
        grid.Bind(Item(1001));
        grid.AddColumn(L"系統", 90, 0);
        grid.AddColumn(L"材質", 110, 0);
        grid.AddColumn(L"呼び径", 70, 1);
        grid.SetFixedColumnCount(1);
        grid.SetRowHeight(20);
        grid.SetRowCount(static_cast<int>(std::size(kRows)));
        grid.SetAllowEdit(true);
        return host::Dialog::OnInit();
    }

    // Plays the grid's owner: the grid asks for texts, edit styles and list entries by
    // notification, and the answers go back in the fields of the notification itself, not in the
    // result.
    host::LResult OnMessage(host::Message& m) override
    {
        if (m.id != host::msg::kNotify)
            return host::Dialog::OnMessage(m);
        auto* r = host::PointerFromParam<NMVIRTUALGRID>(m.lParam);
        // The sender is tested first, so the row is not looked at for a notification from another
        // control. A row outside kRows is left unanswered, which keeps the array reads below in
        // range.
        if (r->hdr.from != grid.Handle() || r->row < 0 || r->row >= static_cast<int>(std::size(kRows)))
            return 0;
        if (r->hdr.code == GVN_GETCELLDATA && r->request == kCellDataText) {
            const wchar_t* texts[] = {kRows[r->row][0], kRows[r->row][1], kRows[r->row][2]};
            // Clamped to the three texts of a row: a column of 3 would read the text of column 2,
            // not memory past the array.
            r->text = texts[std::clamp(r->column, 0, 2)];
        } else if (r->hdr.code == GVN_GETEDITSTYLE && r->column == 1) {
            r->answerE = kGridEditPickList;
        } else if (r->hdr.code == GVN_GETEDITLIST) {
            // No column is tested here, as column 1 is the only one given the pick list style
            // above.
            r->strings = {L"SGP 白", L"STPG370", L"SUS304", L"銅管 M"};
        }
        return 0;
    }

    // One line per grid row, its texts in the order in which OnInit adds the columns. The row
    // count and the bounds check both come from this array's size.
    static constexpr const wchar_t* kRows[][3] = {
        {L"冷温水", L"STPG370", L"65A"},
        {L"給水", L"SGP 白", L"40A"},
        {L"給湯", L"銅管 M", L"25A"},
        {L"排水", L"SGP 白", L"100A"},
    };
    CVirtualGridCtrl grid;
};

// Gathers each text run of the recording as a string of its own. A text that was shortened or
// split over two runs will not match in a search for the full string.
std::vector<std::wstring> PictureTexts(const host::Canvas& canvas)
{
    std::vector<std::wstring> texts;
    for (const host::DrawOp& op : canvas.Recording())
        if (op.kind == host::DrawOpKind::Text)
            for (const host::TextRun& run : op.runs)
                texts.push_back(run.text);
    return texts;
}

TEST(VirtualGridEditPicture, AMaterialCellWithItsPickListDroppedShowsOnTheDialog)
{
    host::ResetProcessState();
    MaterialGridDialog dialog;
    ASSERT_TRUE(dialog.CreateModeless());
    (void)dialog.grid.Handle().TakeFocus();
    // Cell {1, 1} holds "SGP 白", which is also an entry of the list. DropDownEdit then opens the
    // editor and the list in one call, with no ShowEdit before it.
    dialog.grid.SetFocusCell({1, 1}, true, true);
    dialog.grid.DropDownEdit();
    CGridEdit* editor = dialog.grid.GetEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->IsListVisible());
    const host::RectPx list = editor->GetListBox()->Handle().ScreenRect();
    const host::RectPx frame = dialog.Handle().ScreenRect();
    // The intersection equals the list only if no part of the list sticks out of the dialog.
    EXPECT_EQ(host::IntersectionOf(list, frame), list) << "the dropped list lies on the dialog";

    // What the grid, its editor and the dropped list draw (the grid's own painting, before it
    // is copied to the window in one piece).
    std::vector<std::wstring> texts;
    {
        const host::SizePx size = dialog.grid.GetClientArea().Size();
        host::Canvas canvas(size.cx, size.cy);
        dialog.grid.Paint(canvas);
        texts = PictureTexts(canvas);
    }
    // The editor and the list are windows of their own, which the grid's Paint does not draw. Each
    // paints into a canvas of its own size, handed over in the message; Send returns only after
    // the painting, so the local canvas lives long enough.
    for (const host::WindowHandle window : {editor->Handle(), editor->GetListBox()->Handle()}) {
        const host::SizePx size = window.ClientRect().Size();
        host::Canvas canvas(size.cx, size.cy);
        (void)host::Send(window, host::msg::kPaint, host::WParamFromPointer(&canvas));
        // The returned vector lives until the loop ends and is used nowhere else, so its strings
        // can be moved out.
        for (std::wstring& text : PictureTexts(canvas))
            texts.push_back(std::move(text));
    }
    // SUS304 is in no cell, so finding it proves that the list was drawn; 100A stands only in the
    // last row, so finding it proves that the rows are painted to the end.
    for (const wchar_t* text : {L"系統", L"材質", L"呼び径", L"冷温水", L"給湯", L"SGP 白", L"STPG370",
                                L"SUS304", L"銅管 M", L"100A"}) {
        SCOPED_TRACE(host::ToUtf8(text));
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << "drawn whole";
    }
    const std::filesystem::path out = std::filesystem::path(KX_TEST_OUTPUT_DIR) / "virtual_grid";
    // Makes the missing parents too, and is no error if the folder is already there.
    std::filesystem::create_directories(out);
    const std::filesystem::path picture = out / "pick_list_dropped.png";
    EXPECT_EQ(host::RenderWindowWithPopupsToPng(dialog.Handle(), host::PathToText(picture)),
              host::Status::Ok);
    // Only guards against an empty or stunted file. The picture's content is not compared with
    // anything.
    EXPECT_GT(std::filesystem::file_size(picture), 1000u);
    host::ResetProcessState();
}

}  // namespace
}  // namespace kxcomn::testing
