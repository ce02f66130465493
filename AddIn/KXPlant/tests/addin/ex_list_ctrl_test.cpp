// The facility dialogs' in-place editing list in a test dialog that answers its messages: which
// clicks open which editor, the drop-down's depth and narrowest column, Esc and the edited-cell
// message, the edit box's character filter and paste, and Shift or Ctrl clicks.
#include "AddIn/KXPlant/ui/ex_list_ctrl.h"

#include "AddIn/KXPlant/ui/ex_editors.h"
#include "AddIn/KXPlant/ui/ex_list_messages.h"

#include "host/base/paths.h"
#include "host/ui/clipboard_text.h"
#include "host/ui/controls.h"
#include "host/ui/dialog.h"
#include "host/ui/font_metrics.h"
#include "host/ui/input_messages.h"
#include "host/ui/list_view.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"
#include "host/ui/system_colors.h"
#include "host/ui/transcript.h"
#include "host/ui/window_render.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using kxplant::CExListCtrl;
using kxplant::ExEditors;

constexpr int kListId = 102;
constexpr int kEnterKey = 0x0D;
constexpr int kEscapeKey = 0x1B;

// A dialog that records the list's messages and answers the choices with its own list.
class ListHostDialog : public host::Dialog {
public:
    ListHostDialog()
        : host::Dialog(host::DialogTemplate{
              .id = 102,
              .caption = L"一覧",
              .style = host::style::kPopup | host::style::kCaption,
              .rectDlu = {0, 0, 240, 140},
              .items = {
                  {kListId, L"ListView", L"", {5, 5, 235, 135}, host::style::kListViewReport}}})
    {
    }
    host::LResult OnMessage(host::Message& m) override
    {
        if (m.id == kxplant::kListChoicesMessage) {
            auto* out = host::PointerFromParam<host::StringList>(m.lParam);
            out->insert(out->end(), choices.begin(), choices.end());
            return 0;
        }
        if (m.id == kxplant::kListCellEditedMessage) {
            const auto* record = host::PointerFromParam<const kxplant::ExListEditRecord>(m.lParam);
            edited.push_back(record->text);
            return 0;
        }
        if (m.id == kxplant::kListRowChangedMessage && m.wParam != 0) {
            rowChanges.push_back(static_cast<int>(m.lParam));
            return 0;
        }
        if (m.id == kxplant::kListRowChangedMessage) {
            doubleClicked.push_back(
                host::PointerFromParam<const host::ListViewNotify>(m.lParam)->item);
            return 7;
        }
        return host::Dialog::OnMessage(m);
    }
    host::StringList choices;
    std::vector<std::wstring> edited;
    std::vector<int> rowChanges;
    std::vector<int> doubleClicked;
};

class ExListCtrlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host::Transcript::Get().Clear();
        ASSERT_TRUE(dialog.CreateModeless());
        ASSERT_TRUE(list.Bind(dialog.Item(kListId)));
        (void)list.InsertColumn(0, L"ﾌｧｲﾙ名", host::kListColumnLeft, 150);
        (void)list.InsertColumn(1, L"種類", host::kListColumnCenter, 100);
        (void)list.InsertColumn(2, L"備考", host::kListColumnLeft, 80);
        list.SetReadOnlyColumn(0, true);
        list.SetComboColumn(1, true);
        for (int row = 0; row < 3; ++row) {
            (void)list.InsertListItem(row, 0, L"plan" + std::to_wstring(row) + L".dxf");
            (void)list.InsertListItem(row, 1, L"");
            (void)list.InsertListItem(row, 2, L"12");
        }
    }
    void TearDown() override
    {
        ExEditors::Get().DeleteAll();
        (void)list.Unbind();
        host::PumpUntilIdle();
    }
    host::PointPx CellCentre(int row, int column) const
    {
        int x = 0;
        for (int before = 0; before < column; ++before)
            x += list.ColumnWidth(before);
        return {x + list.ColumnWidth(column) / 2, list.ItemRect(row)->top + 4};
    }
    void Click(int row, int column, host::WParam keys = 0)
    {
        const host::PointPx at = CellCentre(row, column);
        const host::WParam buttons = host::mouse_keys::kLeftButton | keys;
        (void)host::Send(list.Handle(), host::msg::kLeftButtonDown, buttons,
                         host::MakeLParam(at.x, at.y));
        (void)host::Send(list.Handle(), host::msg::kLeftButtonUp, keys,
                         host::MakeLParam(at.x, at.y));
    }
    bool ComboOpen() const
    {
        return ExEditors::Get().Combo() != nullptr && ExEditors::Get().Combo()->Handle().Exists();
    }
    bool EditOpen() const
    {
        return ExEditors::Get().Edit() != nullptr && ExEditors::Get().Edit()->Handle().Exists();
    }
    void EndEditing()
    {
        (void)list.Handle().TakeFocus();
        host::PumpUntilIdle();
    }

    ListHostDialog dialog;
    CExListCtrl list;
};

TEST_F(ExListCtrlTest, AClickOpensTheEditorOfItsColumn)
{
    struct Case {
        const char* sentence;
        int column;
        bool combo;
        bool edit;
    };
    const Case cases[] = {
        {"a read-only column selects the row and opens nothing", 0, false, false},
        {"a combo column opens the drop-down", 1, true, false},
        {"another column opens the edit box", 2, false, true},
    };
    dialog.choices = {L"平面図", L"系統図"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sentence);
        Click(1, c.column);
        EXPECT_NE(list.ItemState(1, host::kListStateSelected), 0u);
        EXPECT_EQ(ComboOpen(), c.combo);
        EXPECT_EQ(EditOpen(), c.edit);
        EndEditing();
        EXPECT_FALSE(ComboOpen() || EditOpen()) << "the editor closes once it lost the focus";
    }
    EXPECT_EQ(dialog.rowChanges, std::vector<int>{1}) << "the row changed once";
}

TEST_F(ExListCtrlTest, TheDropDownReachesTenCellsMoreThanItsChoicesAndElevenFromTenOn)
{
    struct Case {
        int choices;
        int rowsBelow;
    };
    for (const Case c : {Case{4, 14}, Case{9, 19}, Case{10, 11}, Case{12, 11}}) {
        SCOPED_TRACE(c.choices);
        dialog.choices.clear();
        for (int i = 0; i < c.choices; ++i)
            dialog.choices.push_back(L"種類" + std::to_wstring(i));
        Click(0, 1);
        ASSERT_TRUE(ComboOpen());
        const host::RectPx cell = *list.ItemRect(0);
        const host::RectPx drop = ExEditors::Get().Combo()->DropRect();
        EXPECT_EQ(drop.bottom - cell.bottom, c.rowsBelow * cell.Height());
        EXPECT_EQ(ExEditors::Get().Combo()->Count(), c.choices);
        EndEditing();
    }
}

TEST_F(ExListCtrlTest, TheDropDownChoosesAndEscapeRestoresTheTextButStillReports)
{
    dialog.choices = {L"平面図", L"系統図", L"詳細図"};
    (void)list.SetItemText(2, 1, L"系統");
    Click(2, 1);
    ASSERT_TRUE(ComboOpen());
    EXPECT_EQ(ExEditors::Get().Combo()->Selection(), 1) << "the first choice the text begins";
    (void)ExEditors::Get().Combo()->SetSelection(2);
    (void)host::Post(ExEditors::Get().Combo()->Handle(), host::msg::kKeyDown, kEscapeKey, 0);
    host::PumpUntilIdle();
    EXPECT_FALSE(ComboOpen());
    EXPECT_EQ(list.ItemText(2, 1), L"系統");
    EXPECT_EQ(dialog.edited, std::vector<std::wstring>{L"系統"}) << "Esc still reports the edit";
    EXPECT_TRUE(dialog.Handle().Exists()) << "Esc never reaches the dialog";

    Click(2, 1);
    ASSERT_TRUE(ComboOpen());
    (void)ExEditors::Get().Combo()->SetSelection(0);
    (void)host::Post(ExEditors::Get().Combo()->Handle(), host::msg::kKeyDown, kEnterKey, 0);
    host::PumpUntilIdle();
    EXPECT_EQ(list.ItemText(2, 1), L"平面図");
    EXPECT_EQ(dialog.edited.back(), L"平面図");
}

TEST_F(ExListCtrlTest, AColumnUnderTenPixelsNeverDropsDown)
{
    dialog.choices = {L"平面図"};
    for (const auto& [widthPx, opens] : {std::pair{9, false}, std::pair{10, true}}) {
        SCOPED_TRACE(widthPx);
        (void)list.SetColumnWidth(1, widthPx);
        Click(0, 1);
        EXPECT_EQ(ComboOpen(), opens);
        EndEditing();
    }
}

TEST_F(ExListCtrlTest, WithoutAllowedCharactersTypingIsFreeAndPastingDoesNothing)
{
    Click(0, 2);
    ASSERT_TRUE(EditOpen());
    kxplant::CExEdit& edit = *ExEditors::Get().Edit();
    EXPECT_EQ(edit.Handle().Text(), L"12");
    EXPECT_EQ(edit.Selection(), (host::TextSelection{0, 2})) << "the text starts all selected";
    ASSERT_TRUE(host::OpenClipboard(edit.Handle()));
    (void)host::EmptyClipboard();
    (void)host::SetClipboardUnicodeText(L"99");
    host::CloseClipboard();
    for (const wchar_t typed : std::wstring(L"ab"))
        (void)host::Send(edit.Handle(), host::msg::kChar, typed, 0);
    EXPECT_FALSE(edit.PasteAllowed());
    (void)host::Send(edit.Handle(), host::msg::kChar, 0x16, 0);
    EXPECT_EQ(edit.Handle().Text(), L"ab");
    EndEditing();
    EXPECT_EQ(list.ItemText(0, 2), L"ab");
    EXPECT_EQ(dialog.edited, std::vector<std::wstring>{L"ab"});
}

TEST_F(ExListCtrlTest, AllowedCharactersFilterTypingAndPaste)
{
    list.SetAllowedCharacters(L"0123456789");
    struct Case {
        const char* sentence;
        const wchar_t* clipboard;
        const wchar_t* after;
    };
    const Case cases[] = {
        {"a paste of digits goes in", L"34", L"734"},
        {"a paste with a letter is refused whole", L"3a", L"7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sentence);
        host::Transcript::Get().Clear();
        Click(1, 2);
        ASSERT_TRUE(EditOpen());
        kxplant::CExEdit& edit = *ExEditors::Get().Edit();
        (void)host::Send(edit.Handle(), host::msg::kChar, L'7', 0);
        (void)host::Send(edit.Handle(), host::msg::kChar, L'x', 0);
        EXPECT_EQ(host::Transcript::Get().Lines(),
                  std::vector<std::wstring>{L"beep (exclamation)"});
        ASSERT_TRUE(host::OpenClipboard(edit.Handle()));
        (void)host::EmptyClipboard();
        (void)host::SetClipboardUnicodeText(c.clipboard);
        host::CloseClipboard();
        (void)host::Send(edit.Handle(), host::msg::kChar, 0x16, 0);
        EXPECT_EQ(edit.Handle().Text(), c.after);
        EndEditing();
        EXPECT_EQ(list.ItemText(1, 2), c.after);
    }
}

TEST_F(ExListCtrlTest, ShiftAndCtrlClicksChangeTheSelectionOnly)
{
    dialog.choices = {L"平面図"};
    Click(0, 2);
    EndEditing();
    Click(2, 1, host::mouse_keys::kShift);
    EXPECT_FALSE(ComboOpen() || EditOpen());
    Click(1, 1, host::mouse_keys::kControl);
    EXPECT_FALSE(ComboOpen() || EditOpen());
    EXPECT_EQ(list.GetCurrentRow(), 0) << "the current row stays";
    EXPECT_TRUE(dialog.rowChanges == std::vector<int>{0});
    std::vector<int> rows;
    EXPECT_EQ(list.GetSelectedRows(rows), 2);
    EXPECT_EQ(rows, (std::vector<int>{2, 0})) << "Shift added rows 1 and 2, Ctrl took row 1 out";
}

TEST_F(ExListCtrlTest, AClickBesideEveryCellClosesTheEditorsAndIsSwallowed)
{
    Click(0, 2);
    ASSERT_TRUE(EditOpen());
    const int below = list.ItemRect(2)->bottom + 10;
    (void)host::Send(list.Handle(), host::msg::kLeftButtonDown, host::mouse_keys::kLeftButton,
                     host::MakeLParam(20, below));
    EXPECT_EQ(ExEditors::Get().Edit(), nullptr);
    EXPECT_EQ(list.HitCell({20, below}).row, -1);
    EXPECT_EQ(list.HitCell({150, list.ItemRect(0)->top + 2}).column, 1)
        << "a column's right edge belongs to the next one";
}

TEST_F(ExListCtrlTest, ADoubleClickOnARowAsksTheParentAndLabelsOfReadOnlyColumnsStayShut)
{
    host::UserValue second = 1;
    (void)host::Send(list.Handle(), host::msg::kUserDoubleClick, 0,
                     host::LParamFromPointer(&second));
    EXPECT_EQ(dialog.doubleClicked, std::vector<int>{1});
    EXPECT_EQ(dialog.rowChanges, std::vector<int>{1}) << "the row chosen is the current one";

    (void)list.Handle().ModifyStyle(0, host::style::kListViewEditLabels);
    EXPECT_EQ(host::Send(list.Handle(), host::msg::kListViewEditLabel, 0), 0)
        << "column 0 is read-only";
    list.SetReadOnlyColumn(0, false);
    EXPECT_NE(host::Send(list.Handle(), host::msg::kListViewEditLabel, 0), 0);
    (void)host::Send(list.Handle(), host::msg::kListViewCancelEditLabel);
}

TEST_F(ExListCtrlTest, TheOpenDropDownIsPictured)
{
    dialog.choices = {L"平面図", L"系統図", L"詳細図", L"機器表"};
    (void)list.SetItemText(0, 1, L"平面図");
    Click(0, 1);
    ASSERT_TRUE(ComboOpen());
    const std::filesystem::path png =
        std::filesystem::path(KX_TEST_OUTPUT_DIR) / "ex_list_drop_down.png";
    ASSERT_TRUE(host::RenderWindowWithPopupsToPng(dialog.Handle(), host::PathToText(png)) ==
                host::Status::Ok);
    EXPECT_TRUE(std::filesystem::exists(png));
}

}  // namespace

namespace {

// An owner-drawn list with check boxes whose parent colours row 1 and answers check clicks.
class OwnerDrawnDialog : public host::Dialog {
public:
    OwnerDrawnDialog()
        : host::Dialog(host::DialogTemplate{
              .id = 103,
              .caption = L"色",
              .style = host::style::kPopup | host::style::kCaption,
              .rectDlu = {0, 0, 200, 90},
              .items = {{kListId,
                         L"ListView",
                         L"",
                         {5, 5, 195, 85},
                         host::style::kListViewReport | host::style::kListViewOwnerDrawFixed |
                             host::style::kListViewShowSelAlways}}})
    {
    }
    host::LResult OnMessage(host::Message& m) override
    {
        if (m.id == kxplant::kListRowColorsMessage) {
            const auto* cell = host::PointerFromParam<const kxplant::ExListCellRef>(m.wParam);
            if (cell->row == 1)
                host::PointerFromParam<kxplant::ExListRowColors>(m.lParam)->text = kRed;
            return 0;
        }
        if (m.id == kxplant::kListCheckClickMessage) {
            *host::PointerFromParam<int>(m.lParam) = 1;
            return 0;
        }
        return host::Dialog::OnMessage(m);
    }
    static constexpr host::Rgb kRed{200, 0, 0};
};

TEST(ExListCtrlOwnerDrawn, RowsTakeTheirColoursAndLongTextsEndInDots)
{
    OwnerDrawnDialog dialog;
    ASSERT_TRUE(dialog.CreateModeless());
    CExListCtrl list;
    ASSERT_TRUE(list.Bind(dialog.Item(kListId)));
    (void)list.SetExtendedStyle(host::style::kListViewExCheckBoxes);
    (void)list.InsertColumn(0, L"ﾌｧｲﾙ名", host::kListColumnLeft, 120);
    (void)list.InsertColumn(1, L"種類", host::kListColumnRight, 60);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(list.InsertListItem(row, 0, L"plan_of_the_plant_room_" + std::to_wstring(row),
                                      row == 2),
                  row);
        (void)list.InsertListItem(row, 1, L"平面図");
    }
    EXPECT_FALSE(list.IsChecked(0));
    EXPECT_TRUE(list.IsChecked(2)) << "a row asked checked starts checked";

    (void)list.SetItemState(0, host::kListStateSelected, host::kListStateSelected);
    EXPECT_EQ(list.RowColors(0).back, host::SystemColor(host::sys_color::kHighlight));
    EXPECT_EQ(list.RowColors(2).text, host::SystemColor(host::sys_color::kWindowText));
    EXPECT_EQ(list.RowColors(1).text, host::SystemColor(host::sys_color::kWindowText))
        << "colour queries are off";
    list.EnableColorQuery(true);
    EXPECT_EQ(list.RowColors(1).text, OwnerDrawnDialog::kRed);

    const host::Font font{};
    const std::wstring fitted = CExListCtrl::FittedText(font, L"plan_of_the_plant_room", 60);
    EXPECT_TRUE(fitted.ends_with(L"...")) << host::ToUtf8(fitted);
    EXPECT_LE(host::MeasureTextWidth(font, fitted), 60);
    EXPECT_EQ(CExListCtrl::FittedText(font, L"plan", 0), L"p...") << "one character is kept";
    EXPECT_EQ(CExListCtrl::FittedText(font, L"plan", 200), L"plan");
    EXPECT_EQ(CExListCtrl::FittedText(font, std::wstring(2000, L'x'), 100000).size(), 1023u);

    const std::filesystem::path png =
        std::filesystem::path(KX_TEST_OUTPUT_DIR) / "ex_list_owner_drawn.png";
    EXPECT_EQ(host::RenderWindowToPng(dialog.Handle(), host::PathToText(png)), host::Status::Ok);
    (void)list.Unbind();
}

}  // namespace
