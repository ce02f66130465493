// The editable project list on the test dialog: the custom-draw colours, clicks that open the
// drop-down list or the edit box (or nothing), Escape and leaving an editor, the drop-down's
// height by the number of choices, the double-click message and the owner-drawn row's shortening.
#include "AddIn/KXProject/tests/project_controls_dialog.h"
#include "AddIn/KXProject/ui/in_place_editors.h"

#include "host/base/process_state.h"
#include "host/base/text.h"
#include "host/ui/canvas.h"
#include "host/ui/clipboard_text.h"
#include "host/ui/custom_draw.h"
#include "host/ui/draw_op.h"
#include "host/ui/font_object.h"
#include "host/ui/key_state.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"
#include "host/ui/window_render.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

using namespace kxproject::testing;
constexpr int kKeyEscape = 0x1B;

// Opens a fresh dialog for each test and drives its list by messages, as a user would. The helpers
// turn cells into click points and reach the two in-place editors, which are single shared
// instances.
class ComboListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host::ResetProcessState();
        ASSERT_TRUE(dialog.Open());
    }
    void TearDown() override { host::ResetProcessState(); }

    CComboListCtrl& List() { return dialog.list; }
    // The middle of a cell in the list's client coordinates.
    host::PointPx CellPoint(int row, int column)
    {
        // Adds up the widths of the columns before the wanted one, then half its own: with widths
        // 80 and 60, column 1 is hit at left + 80 + 30. The row must exist, since value() is taken
        // unchecked.
        const host::RectPx bounds = List().ItemRect(row).value();
        int left = bounds.left;
        for (int c = 0; c < column; ++c)
            left += List().ColumnWidth(c);
        return {left + List().ColumnWidth(column) / 2, (bounds.top + bounds.bottom) / 2};
    }
    // Send returns after the list has handled the click, so a test can look for an editor on the
    // next line without pumping.
    void Click(int row, int column)
    {
        const host::PointPx p = CellPoint(row, column);
        (void)host::Send(List().Handle(), host::msg::kLeftButtonDown, 0,
                         host::MakeLParam(p.x, p.y));
    }
    // The click focuses the row and edits the cell at once.
    void ClickToEdit(int row, int column) { Click(row, column); }
    // The handle is fetched anew at each call, because the instance outlives its window and a kept
    // handle would not show a later editor.
    host::WindowHandle Combo() { return kxproject::CInPlaceCombo::GetInstance()->Handle(); }
    host::WindowHandle Edit() { return kxproject::CInPlaceEdit::GetInstance()->Handle(); }
    // Plays one custom-draw stage by sending the dialog the notification its list would send. The
    // colours go both ways: the caller's values are put into the record and whatever the handler
    // left there is copied back.
    host::LResult CustomDraw(unsigned stage, int item, int subItem, host::Rgb& text,
                             host::Rgb& back)
    {
        host::NotifyCustomDraw draw;
        draw.header = {List().Handle(), static_cast<std::uintptr_t>(kListId),
                       host::notify::kCustomDraw};
        draw.drawStage = stage;
        draw.item = item;
        draw.subItem = subItem;
        draw.textRgb = text;
        draw.backRgb = back;
        const host::LResult answer = host::Send(dialog.Handle(), host::msg::kNotify, kListId,
                                                host::LParamFromPointer(&draw));
        text = draw.textRgb;
        back = draw.backRgb;
        return answer;
    }

    ProjectControlsDialog dialog;
};

TEST_F(ComboListTest, CustomDrawKeepsDefaultsUntilAnEntryExistsThenTheLastEntryWins)
{
    using namespace host::custom_draw;
    const host::Rgb grey{128, 128, 128}, red{255, 0, 0}, blue{0, 0, 255};
    host::Rgb text = grey, back = grey;
    // The first two stages must ask for item drawing, or the platform would not go on to the
    // single cells, where the colours are set.
    EXPECT_EQ(CustomDraw(kPrePaint, -1, 0, text, back), kNotifyItemDraw);
    EXPECT_EQ(CustomDraw(kItemPrePaint, 0, 0, text, back), kNotifyItemDraw);
    EXPECT_EQ(CustomDraw(kSubItemPrePaint, 0, 0, text, back), kDoDefault);
    EXPECT_EQ(back, grey) << "no entries: the platform's colours";
    List().AddCellColor(1, 1, red, blue);
    // One entry anywhere changes the answer for all cells: (0,0) has none, yet it now gets black
    // on white where it kept the caller's grey before.
    EXPECT_EQ(CustomDraw(kSubItemPrePaint, 0, 0, text, back), kNewFont);
    EXPECT_EQ(text, (host::Rgb{0, 0, 0}));
    EXPECT_EQ(back, (host::Rgb{255, 255, 255})) << "any other cell: black on white";
    List().AddCellColor(1, 1, blue, red);  // the cell had one: the column shifts, then appends
    List().AddCellColor(2, 1, grey, grey);
    EXPECT_EQ(CustomDraw(kSubItemPrePaint, 2, 1, text, back), kNewFont);
    EXPECT_EQ(back, grey) << "the entry moved to row 2 is overridden by the later one";
    host::Rgb kept = grey;
    List().GetCellBackColor(3, 3, kept);
    EXPECT_EQ(kept, grey);
}

TEST_F(ComboListTest, AComboCellAsksTheParentAndOpensWithItsTextSelected)
{
    // The choices are not kept in the list control; the dialog hands them over when asked, and
    // choiceRequests notes the column of each request.
    dialog.choices = {L"丸ダクト", L"角ダクト", L"スパイラル"};
    ClickToEdit(0, kComboColumn);
    ASSERT_TRUE(Combo().Exists());
    EXPECT_EQ(dialog.choiceRequests, std::vector<int>{kComboColumn});
    auto* combo = kxproject::CInPlaceCombo::GetInstance();
    ASSERT_EQ(combo->Count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(combo->ItemText(i), dialog.choices[static_cast<std::size_t>(i)]) << "in order";
    EXPECT_EQ(combo->Selection(), 1) << "角ダクト, the cell's text";
    EXPECT_EQ(host::FocusedWindow(), Combo());
    (void)combo->SetSelection(2);
    (void)List().Handle().TakeFocus();
    // Moving the focus away ends the edit, but the editor's window is only expected to be gone
    // after the waiting messages have been handled.
    host::PumpUntilIdle();
    EXPECT_FALSE(Combo().Exists()) << "closed after the edit";
    EXPECT_EQ(List().ItemText(0, kComboColumn), L"スパイラル");
    // Each finished edit is noted as "row,column:text", here row 0, column 1 and the text just
    // chosen.
    EXPECT_EQ(dialog.editsEnded, std::vector<std::wstring>{L"0,1:スパイラル"});
}

TEST_F(ComboListTest, AComboTextNotAmongTheChoicesOpensUnselectedAndLeavingEmptiesTheCell)
{
    dialog.choices = {L"A", L"B", L"C"};
    ClickToEdit(1, kComboColumn);
    ASSERT_TRUE(Combo().Exists());
    // With nothing selected there is no text to write back, so merely opening and leaving such a
    // cell loses its old content.
    EXPECT_EQ(kxproject::CInPlaceCombo::GetInstance()->Selection(), -1);
    (void)List().Handle().TakeFocus();
    host::PumpUntilIdle();
    EXPECT_EQ(List().ItemText(1, kComboColumn), L"");
}

TEST_F(ComboListTest, EscapeInEitherEditorWritesTheStartingTextBackAndStillReports)
{
    dialog.choices = {L"丸ダクト", L"角ダクト"};
    ClickToEdit(2, kComboColumn);
    ASSERT_TRUE(Combo().Exists());
    (void)kxproject::CInPlaceCombo::GetInstance()->SetSelection(0);
    // Escape is handed to PreTranslate by hand, since that is where the editor catches it; the
    // answer true means the key goes no further. Another choice was selected before, so the return
    // to 角ダクト is a real restore.
    host::Message escape{Combo(), host::msg::kKeyDown, kKeyEscape, 0, 0, {}};
    EXPECT_TRUE(kxproject::CInPlaceCombo::GetInstance()->PreTranslate(escape));
    host::PumpUntilIdle();
    EXPECT_EQ(List().ItemText(2, kComboColumn), L"角ダクト");

    ClickToEdit(2, kEditColumn);
    ASSERT_TRUE(Edit().Exists());
    EXPECT_EQ(Edit().Text(), L"外気");
    (void)Edit().SetText(L"変更");
    host::Message editEscape{Edit(), host::msg::kKeyDown, kKeyEscape, 0, 0, {}};
    EXPECT_TRUE(kxproject::CInPlaceEdit::GetInstance()->PreTranslate(editEscape));
    host::PumpUntilIdle();
    EXPECT_FALSE(Edit().Exists());
    EXPECT_EQ(List().ItemText(2, kEditColumn), L"外気");
    // A cancelled edit is reported like a finished one, with the restored text. A parent that acts
    // on the report cannot tell the two apart from it.
    EXPECT_EQ(dialog.editsEnded, (std::vector<std::wstring>{L"2,1:角ダクト", L"2,0:外気"}));
}

TEST_F(ComboListTest, TheDropDownIsElevenPlusChoicesCellsTallUpToTwelve)
{
    struct Case {
        int choices;
        int cellHeights;
    };
    // Few choices add to a base of 11 cells, so 0 gives 11 and 3 gives 14; with 10 or 12 choices
    // the height is 12 cells, less than with 3.
    const Case cases[] = {{0, 11}, {3, 14}, {10, 12}, {12, 12}};
    // Heights are compared in units of a list row, so the test does not depend on the font's pixel
    // size.
    const int cellHeight = List().ItemRect(0).value().Height();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choices);
        dialog.choices.assign(static_cast<std::size_t>(c.choices), L"選択肢");
        ClickToEdit(0, kComboColumn);
        ASSERT_TRUE(Combo().Exists());
        // The window is as high as it was made while its list is dropped.
        kxproject::CInPlaceCombo::GetInstance()->ShowDropDown(true);
        EXPECT_EQ(Combo().PlacedRect().Height(), c.cellHeights * cellHeight);
        (void)List().Handle().TakeFocus();
        // The pump has to come before the cell is refilled: ending the edit empties the cell,
        // because 角ダクト is not among the choices, and would wipe a text set earlier.
        host::PumpUntilIdle();
        (void)List().SetItemText(0, kComboColumn, L"角ダクト");
    }
}

TEST_F(ComboListTest, ClicksThatOpenNoEditor)
{
    // The parent is asked for choices before the width is checked, so a request is noted even
    // though no editor opens.
    ClickToEdit(0, kNarrowColumn);
    EXPECT_FALSE(Combo().Exists()) << "a combo column under 10 pixels";
    EXPECT_EQ(dialog.choiceRequests, std::vector<int>{kNarrowColumn}) << "asked all the same";
    ClickToEdit(0, kReadOnlyColumn);
    EXPECT_FALSE(Edit().Exists()) << "read-only";
    // The simulated key stays down until it is released, so each press is paired with a release;
    // otherwise the following clicks would count as modified too.
    host::PressKey(host::kVirtualKeyShift);
    Click(1, kEditColumn);
    host::ReleaseKey(host::kVirtualKeyShift);
    host::PressKey(host::kVirtualKeyControl);
    Click(1, kEditColumn);
    host::ReleaseKey(host::kVirtualKeyControl);
    EXPECT_FALSE(Edit().Exists()) << "Shift and Control";
    // The modified click still reaches the list's normal handling: row 1 takes the focus although
    // no editor opens.
    EXPECT_NE(List().ItemState(1, host::kListStateFocused), 0u) << "the selection moved";
    (void)host::Send(List().Handle(), host::msg::kLeftButtonDown, 0, host::MakeLParam(5, 180));
    EXPECT_NE(List().ItemState(1, host::kListStateSelected), 0u) << "below the rows: dropped";
}

TEST_F(ComboListTest, AnEditColumnOfAnyWidthIsEdited)
{
    (void)List().SetColumnWidth(kEditColumn, 4);
    // The column is 4 pixels wide here. The 10 pixel minimum that stops a combo cell does not
    // apply to edit cells.
    ClickToEdit(3, kEditColumn);
    EXPECT_TRUE(Edit().Exists());
}

TEST_F(ComboListTest, ADoubleClickTellsTheParentWithWParamZero)
{
    host::ListViewNotify notify;
    notify.header = {List().Handle(), static_cast<std::uintptr_t>(kListId),
                     host::notify::kDoubleClick};
    notify.item = 1;
    EXPECT_EQ(
        host::Send(dialog.Handle(), host::msg::kNotify, kListId, host::LParamFromPointer(&notify)),
        0);
    // Exactly one message arrives, and its WParam is 0 although row 1 was clicked, so the parent
    // cannot take the row from it.
    EXPECT_EQ(dialog.doubleClicks, std::vector<host::WParam>{0});
}

TEST_F(ComboListTest, GetSelectedGivesTheRowsLastToFirst)
{
    // The leftover 7 must be gone from the later result, which shows that the list is replaced and
    // not added to.
    std::vector<int> rows{7};
    EXPECT_EQ(List().GetSelected(rows), 0);
    (void)List().SetItemState(0, host::kListStateSelected, host::kListStateSelected);
    (void)List().SetItemState(2, host::kListStateSelected, host::kListStateSelected);
    EXPECT_EQ(List().GetSelected(rows), 2);
    // Last to first lets a caller delete by index while walking the result: removing row 2 leaves
    // the index of row 0 valid.
    EXPECT_EQ(rows, (std::vector<int>{2, 0}));
}

TEST_F(ComboListTest, ShortStringsEndInAnEllipsis)
{
    host::Canvas canvas(100, 20);
    const std::wstring text = L"亜鉛鉄板スパイラル";
    // The exact width still counts as fitting, so the text comes back whole at full and is cut
    // only below it.
    const int full = canvas.MeasureText(text).cx;
    EXPECT_EQ(List().MakeShortString(canvas, text, full), text);
    EXPECT_EQ(List().MakeShortString(canvas, L"", 0), L"");
    // The first character is kept whatever the width, so for very narrow cells the result can be
    // wider than asked.
    EXPECT_EQ(List().MakeShortString(canvas, text, 1), L"亜...");
    const std::wstring cut = List().MakeShortString(canvas, text, full / 2);
    EXPECT_LE(canvas.MeasureText(cut).cx, full / 2);
    EXPECT_EQ(cut.substr(cut.size() - 3), L"...");
}

TEST_F(ComboListTest, PicturesOfAColouredRowAndAnOpenComboEditor)
{
    for (int column = 0; column < 3; ++column)
        List().AddCellColor(1, column, {0, 0, 0}, {255, 220, 160});
    dialog.choices = {L"丸ダクト", L"角ダクト", L"スパイラル"};
    ClickToEdit(0, kComboColumn);
    kxproject::CInPlaceCombo::GetInstance()->ShowDropDown(true);
    const std::string out = KX_TEST_OUTPUT_DIR;
    std::filesystem::create_directories(out);
    const std::string png = out + "/project_list_combo.png";
    // Renders the popups along with the dialog, since the open drop-down list would otherwise be
    // absent from the picture. The test checks that the file was written, not what it looks like.
    ASSERT_EQ(host::RenderWindowWithPopupsToPng(dialog.Handle(), host::FromUtf8(png)),
              host::Status::Ok);
    EXPECT_TRUE(std::filesystem::exists(png));
}

}  // namespace

namespace {

// The texts an owner-drawn list drew, in order.
std::vector<std::wstring> DrawnTexts(const host::Canvas& canvas)
{
    // Reads the canvas's recording rather than its pixels, so tests can compare the strings as
    // they were passed to the drawing call, after any shortening.
    std::vector<std::wstring> texts;
    for (const host::DrawOp& op : canvas.Recording())
        if (op.kind == host::DrawOpKind::Text)
            texts.push_back(op.text);
    return texts;
}

TEST_F(ComboListTest, OwnerDrawnRowsCutTextsThatDoNotFitWithAnEllipsis)
{
    (void)List().Handle().ModifyStyle(0, host::style::kListViewOwnerDrawFixed);
    (void)List().SetItemText(1, kReadOnlyColumn, L"ステンレス鋼板（SUS304・厚さ0.5）");
    // The paint message gets a canvas of the client area's size through its WParam, and the list
    // draws its rows into that.
    const host::RectPx client = List().Handle().ClientRect();
    host::Canvas list(client.Width(), client.Height());
    (void)host::Send(List().Handle(), host::msg::kPaint, host::WParamFromPointer(&list), 0);
    const std::vector<std::wstring> texts = DrawnTexts(list);
    EXPECT_NE(std::find(texts.begin(), texts.end(), L"排気"), texts.end()) << "fits: whole";
    // Searches by beginning and end because the number of characters that fit depends on the font.
    const auto cut = std::find_if(texts.begin(), texts.end(), [](const std::wstring& t) {
        return t.starts_with(L"ステンレス鋼板") && t.ends_with(L"...");
    });
    ASSERT_NE(cut, texts.end());
    // This canvas is only for measuring, so its size does not matter, but it must use the list's
    // font or the widths would not compare.
    host::Canvas measure(1, 1);
    (void)host::UseWindowFont(List().Handle(), measure);
    // The shortened text has to stay 12 pixels below the column's width, not merely inside the
    // column.
    EXPECT_LE(measure.MeasureText(*cut).cx, List().ColumnWidth(kReadOnlyColumn) - 12);
    const std::string out = KX_TEST_OUTPUT_DIR;
    std::filesystem::create_directories(out);
    EXPECT_EQ(host::RenderWindowToPng(dialog.Handle(),
                                      host::FromUtf8(out + "/project_list_owner_drawn.png")),
              host::Status::Ok);
}

}  // namespace

namespace {

TEST_F(ComboListTest, TheEditBoxTakesOnlyTheValidCharactersAndTheClipboardKeys)
{
    // The set is given to the list before the click, and the editor opened afterwards follows it.
    List().SetValidEditChars(L"0123456789");
    ClickToEdit(0, kEditColumn);
    auto* edit = kxproject::CInPlaceEdit::GetInstance();
    ASSERT_TRUE(Edit().Exists());
    struct Case {
        wchar_t typed;
        bool accepted;
    };
    // The codes 3, 8, 22 and 24 are how Ctrl+C, Backspace, Ctrl+V and Ctrl+X arrive as characters.
    // They pass although they are not in the set; otherwise a digits-only cell could not be
    // corrected or pasted into.
    const Case cases[] = {{L'7', true}, {L'a', false}, {L'-', false}, {3, true},
                          {8, true},    {22, true},    {24, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.typed));
        EXPECT_EQ(edit->Accepts(c.typed), c.accepted);
    }
    (void)Edit().SetText(L"");
    (void)host::Send(Edit(), host::msg::kChar, L'a');
    (void)host::Send(Edit(), host::msg::kChar, L'5');
    EXPECT_EQ(Edit().Text(), L"5") << "the refused letter is dropped";

    struct Paste {
        const wchar_t* clipboard;
        bool accepted;
    };
    // A paste is taken whole or refused whole: the single letter in "12a" rejects the digits too,
    // and while a set is in force a clipboard without text is refused.
    const Paste pastes[] = {{L"1200", true}, {L"12a", false}, {nullptr, false}};
    for (const Paste& p : pastes) {
        SCOPED_TRACE(p.clipboard != nullptr ? host::ToUtf8(p.clipboard) : "no text");
        // Emptying before each case keeps the previous text from staying behind, which the case
        // without text depends on. The clipboard is closed again before AcceptsPaste is asked.
        ASSERT_TRUE(host::OpenClipboard(Edit()));
        (void)host::EmptyClipboard();
        if (p.clipboard != nullptr)
            (void)host::SetClipboardUnicodeText(p.clipboard);
        host::CloseClipboard();
        EXPECT_EQ(edit->AcceptsPaste(), p.accepted);
    }
    // The limit is lifted and the first editor closed before the next click, so the next editor
    // opens under the new setting.
    List().SetValidEditChars(L"");
    (void)List().Handle().TakeFocus();
    host::PumpUntilIdle();
    ClickToEdit(1, kEditColumn);
    EXPECT_TRUE(kxproject::CInPlaceEdit::GetInstance()->Accepts(L'a')) << "no set: any";
    // The clipboard still holds no text from the last case above, yet the paste is accepted:
    // without a set its content makes no difference.
    EXPECT_TRUE(kxproject::CInPlaceEdit::GetInstance()->AcceptsPaste());
}

}  // namespace

namespace {

TEST_F(ComboListTest, ClosingTheDropDownPartEndsTheComboEdit)
{
    dialog.choices = {L"丸ダクト", L"角ダクト", L"スパイラル"};
    ClickToEdit(3, kComboColumn);
    auto* combo = kxproject::CInPlaceCombo::GetInstance();
    ASSERT_TRUE(Combo().Exists());
    combo->ShowDropDown(true);
    (void)combo->SetSelection(0);
    // Closing the drop-down gives the focus back to the list, and that ends the edit in the same
    // way as leaving the cell, with the choice written.
    combo->ShowDropDown(false);
    EXPECT_EQ(host::FocusedWindow(), List().Handle());
    host::PumpUntilIdle();
    EXPECT_FALSE(Combo().Exists());
    EXPECT_EQ(List().ItemText(3, kComboColumn), L"丸ダクト");
}

}  // namespace
