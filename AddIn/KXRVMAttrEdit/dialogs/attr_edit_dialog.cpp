#include "AddIn/KXRVMAttrEdit/dialogs/attr_edit_dialog.h"

#include "AddIn/KXRVMAttrEdit/dialogs/attr_edit_template.h"
#include "AddIn/KXRVMAttrEdit/dialogs/control_values.h"
#include "AddIn/KXRVMAttrEdit/dialogs/move_list_dialog.h"

#include "host/base/numbers.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls_ranges.h"
#include "host/ui/dialogs.h"
#include "host/ui/message.h"

#include <algorithm>

namespace kxattredit {

namespace {

namespace ids = edit_ids;

constexpr int kRows = ids::kRowCount;
// The scroll codes of a vertical scroll bar (low word of wParam).
constexpr int kLineUp = 0, kLineDown = 1, kPageUp = 2, kPageDown = 3, kThumbPosition = 4,
              kThumbTrack = 5, kTop = 6, kBottom = 7;
constexpr int kPageRows = 10;

// The four field edits of a row, with the field each holds and its first id.
struct FieldColumn {
    int firstId;
    AttrField field;
};
constexpr FieldColumn kFieldColumns[] = {{ids::kRowType, AttrField::Type},
                                         {ids::kRowInput, AttrField::Input},
                                         {ids::kRowNumber, AttrField::Number},
                                         {ids::kRowDisplay, AttrField::Display}};

// The row's control of a family (first id plus row); -1 when id is not of it.
int RowOf(int id, int firstId)
{
    return id >= firstId && id < firstId + kRows ? id - firstId : -1;
}

}  // namespace

bool IsDigitText(std::wstring_view text)
{
    if (text.empty())
        return true;
    if (text.size() >= 2 && text.front() == L'0')
        return false;
    return std::all_of(text.begin(), text.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; });
}

CAttrEditDlg::CAttrEditDlg(host::ObjectIdList ids, std::wstring mainFile, host::Window* parent)
    : host::Dialog(AttrEditTemplate(), parent),
      m_ids(std::move(ids)),
      m_mainFile(std::move(mainFile))
{
}

CAttrEditDlg::~CAttrEditDlg() = default;

int CAttrEditDlg::Warn(std::wstring_view text, bool question) const
{
    return host::ShowMessageBox(
        Handle(), text, L"",
        question ? host::MessageBoxButtons::OkCancel : host::MessageBoxButtons::Ok,
        question ? host::MessageBoxIcon::Question : host::MessageBoxIcon::Warning);
}

bool CAttrEditDlg::OnInit()
{
    (void)host::Dialog::OnInit();
    // The type, number and spare columns are kept but not shown.
    for (int r = 0; r < kRows; ++r)
        for (int first : {ids::kRowType, ids::kRowNumber, ids::kRowUnused})
            controls::Show(Item(first + r), false);
    for (int id : {ids::kAddType, ids::kAddNumber, ids::kAddUnused})
        controls::Show(Item(id), false);
    (void)host::Send(Item(ids::kScrollBar), host::msg::kScrollBarSetPage, 1);
    m_model.ResolvePaths(m_mainFile);
    if (!m_model.LoadTables())
        (void)Warn(L"属性IDﾀｲﾄﾙ・ﾊﾟﾗﾒｰﾀ情報を正しく読み込めませんでした。　");
    m_model.ReadBlocks(m_ids);
    FillPatternList();
    RefillAddItemList();
    controls::Show(Item(ids::kAddValueList), false);
    UpdateRows(0);
    SetAddMode(false);
    m_ready = true;
    return true;
}

void CAttrEditDlg::FillPatternList()
{
    const host::WindowHandle list = Item(ids::kPatternList);
    controls::ResetList(list);
    controls::AddEntry(list, L"");
    for (const std::wstring& name : m_model.PatternNames())
        controls::AddEntry(list, name);
}

void CAttrEditDlg::ClearRow(int row, bool used)
{
    controls::SetCheck(Item(ids::kRowCheck + row), false);
    for (int first : {ids::kRowOrdinal, ids::kRowTitle, ids::kRowId, ids::kRowValueEdit})
        (void)Item(first + row).SetText(L"");
    for (const FieldColumn& column : kFieldColumns)
        (void)Item(column.firstId + row).SetText(L"");
    controls::ResetList(Item(ids::kRowValueList + row));
    if (used)
        return;
    controls::Show(Item(ids::kRowValueList + row), false);
    controls::Show(Item(ids::kRowValueEdit + row), true);
    for (int first : {ids::kRowCheck, ids::kRowValueEdit, ids::kRowValueList})
        (void)Item(first + row).Enable(false);
    for (const FieldColumn& column : kFieldColumns)
        (void)Item(column.firstId + row).Enable(false);
}

void CAttrEditDlg::DrawRow(int row, const AttrEditItem& item)
{
    for (int first : {ids::kRowCheck, ids::kRowValueEdit, ids::kRowValueList})
        (void)Item(first + row).Enable(true);
    for (const FieldColumn& column : kFieldColumns)
        (void)Item(column.firstId + row).Enable(true);
    const AttrFields& f = item.fields;
    (void)Item(ids::kRowOrdinal + row).SetText(std::to_wstring(item.ordinal));
    (void)Item(ids::kRowId + row).SetText(f.id);
    (void)Item(ids::kRowTitle + row).SetText(m_model.LookupTitle(f.id));
    controls::SetCheck(Item(ids::kRowCheck + row), item.mark);
    // The first block's type decides between a list of choices and free text.
    const bool choice = f.type == L"9";
    const host::WindowHandle list = Item(ids::kRowValueList + row);
    const host::WindowHandle edit = Item(ids::kRowValueEdit + row);
    controls::Show(list, choice);
    controls::Show(edit, !choice);
    if (choice) {
        RefillRowList(row);
        // Differing values show no entry; a value without a choice text the empty entry.
        int entry = -1;
        if (item.Agrees(AttrField::Value)) {
            const host::StringList texts = m_model.ParameterTexts(f.id);
            const auto found =
                std::find(texts.begin(), texts.end(), m_model.TextOfValue(f.id, f.value));
            entry = m_model.TextOfValue(f.id, f.value).empty() || found == texts.end()
                        ? 0
                        : 1 + static_cast<int>(found - texts.begin());
        }
        controls::Select(list, entry);
    } else if (item.Agrees(AttrField::Value)) {
        (void)edit.SetText(f.value);
    }
    for (const FieldColumn& column : kFieldColumns)
        if (item.Agrees(column.field))
            (void)Item(column.firstId + row).SetText(FieldText(f, column.field));
}

void CAttrEditDlg::UpdateRows(int first)
{
    m_ready = false;
    m_model.BuildView();
    const std::vector<const AttrEditItem*> shown = m_model.ShownItems();
    const int count = static_cast<int>(shown.size());
    const bool many = !m_model.Blocks().empty() && m_model.Blocks().front().Count() > kRows;
    (void)host::Send(Item(ids::kScrollBar), host::msg::kScrollBarSetRange, 0,
                     many ? std::max(0, count - kRows) : 0);
    m_first = first;
    for (int r = 0; r < kRows; ++r) {
        const int index = first + r;
        const bool used = index >= 0 && index < count;
        ClearRow(r, used);
        if (used)
            DrawRow(r, *shown[static_cast<std::size_t>(index)]);
    }
    m_ready = true;
}

void CAttrEditDlg::ClampAndUpdate(int position)
{
    m_model.BuildView();
    const int count = static_cast<int>(m_model.ShownItems().size());
    position = std::max(0, std::min(position, count - kRows));
    (void)host::Send(Item(ids::kScrollBar), host::msg::kScrollBarSetPos,
                     static_cast<host::WParam>(position));
    UpdateRows(position);
}

void CAttrEditDlg::OnScroll(int code, int thumb)
{
    const int count = static_cast<int>(m_model.ShownItems().size());
    int position = m_first;
    switch (code) {
        case kLineUp:
            position = m_first - 1;
            break;
        case kLineDown:
            position = m_first + 1;
            break;
        case kPageUp:
            position = m_first - kPageRows;
            break;
        case kPageDown:
            position = m_first + kPageRows;
            break;
        case kTop:
            position = 0;
            break;
        case kBottom:
            position = count - kRows;
            break;
        case kThumbPosition:
        case kThumbTrack:
            position = thumb;
            break;
        default:
            break;
    }
    if (position == -1)
        position = m_first;
    ClampAndUpdate(position);
}

bool CAttrEditDlg::CheckNumbers()
{
    struct Check {
        AttrField field;
        int firstId;
        const wchar_t* message;
    };
    static constexpr Check kChecks[] = {
        {AttrField::Type, ids::kRowType, L"属性ﾊﾟﾗﾒｰﾀは、数値以外入力できません。　"},
        {AttrField::Input, ids::kRowInput, L"入力可ﾌﾗｸﾞは、数値以外入力できません。　"},
        {AttrField::Number, ids::kRowNumber, L"属性ﾊﾟﾗﾒｰﾀは、数値以外入力できません。　"},
        {AttrField::Display, ids::kRowDisplay, L"表示ﾌﾗｸﾞは、数値以外入力できません。　"}};
    m_model.BuildView();
    for (const AttrEditItem* item : m_model.ShownItems()) {
        const AttrFields& f = item->fields;
        for (const Check& check : kChecks) {
            if (IsDigitText(FieldText(f, check.field)))
                continue;
            ClampAndUpdate(item->ordinal - kRows);
            const int row = std::min(item->ordinal - 1 - m_first, kRows - 1);
            (void)Warn(check.message);
            (void)Item(check.firstId + row).TakeFocus();
            return false;
        }
    }
    return true;
}

std::wstring CAttrEditDlg::RowId(int row) const
{
    return Item(ids::kRowId + row).Text();
}

void CAttrEditDlg::RefillRowList(int row)
{
    const host::WindowHandle list = Item(ids::kRowValueList + row);
    const int selected = controls::Selection(list);
    controls::ResetList(list);
    controls::AddEntry(list, L"");
    for (const std::wstring& text : m_model.ParameterTexts(RowId(row)))
        controls::AddEntry(list, text);
    controls::Select(list, selected);
}

bool CAttrEditDlg::OnRowChange(int id, int code)
{
    if (code != host::notify::kComboSelChange && code != host::notify::kComboEditChange &&
        code != host::notify::kEditChange)
        return false;
    int row = RowOf(id, ids::kRowValueEdit);
    if (row >= 0) {
        if (m_model.Blocks().empty() || RowId(row).empty())
            return true;
        m_model.SetField(RowId(row), AttrField::Value, Item(id).Text());
        return true;
    }
    row = RowOf(id, ids::kRowValueList);
    if (row >= 0) {
        const host::WindowHandle list = Item(id);
        const std::wstring text = code == host::notify::kComboSelChange
                                      ? controls::EntryText(list, controls::Selection(list))
                                      : list.Text();
        if (!RowId(row).empty())
            m_model.SetField(RowId(row), AttrField::Value, m_model.ValueOfText(RowId(row), text));
        return true;
    }
    for (const FieldColumn& column : kFieldColumns) {
        row = RowOf(id, column.firstId);
        if (row >= 0) {
            if (!RowId(row).empty())
                m_model.SetField(RowId(row), column.field, Item(id).Text());
            return true;
        }
    }
    return false;
}

void CAttrEditDlg::DeleteItems()
{
    if (m_model.DeleteMarked() == 0) {
        (void)Warn(L"削除したい項目のﾁｪｯｸﾎﾞｯｸｽにﾁｪｯｸを入れてください。　");
        return;
    }
    ClampAndUpdate(m_first);
}

void CAttrEditDlg::MoveMarked()
{
    if (m_model.MarkedCount() != 1) {
        (void)Warn(L"ﾁｪｯｸﾎﾞｯｸｽを1つだけ選択して、項目移動ﾎﾞﾀﾝをｸﾘｯｸしてください。　");
        return;
    }
    m_model.BuildView();
    CMoveList dialog(this);
    for (const AttrEditItem* item : m_model.ShownItems()) {
        dialog.m_ordinals.push_back(item->ordinal);
        dialog.m_ids.push_back(item->fields.id);
        dialog.m_titles.push_back(m_model.LookupTitle(item->fields.id));
    }
    dialog.m_sourceId = m_model.FirstMarked()->fields.id;
    if (dialog.RunModal() != host::kIdOk)
        return;
    if (!m_model.MoveItem(dialog.m_sourceId, dialog.m_targetId)) {
        (void)host::ShowMessageBox(Handle(), L"想定外のｴﾗｰ", L"", host::MessageBoxButtons::Ok,
                                   host::MessageBoxIcon::Error);
        return;
    }
    ClampAndUpdate(m_first);
}

void CAttrEditDlg::Restore()
{
    if (Warn(L"図形を読み込んだ時の状態に戻りますが、よろしいですか？　", true) != host::kIdOk)
        return;
    m_model.RestoreLoaded();
    ClampAndUpdate(0);
    SetAddMode(false);
}

void CAttrEditDlg::ReadChosenPattern()
{
    const host::WindowHandle list = Item(ids::kPatternList);
    const int selected = controls::Selection(list);
    if (selected <= 0) {
        (void)Warn(L"ﾌｧｲﾙを選択してから、読込ﾎﾞﾀﾝをｸﾘｯｸしてください。　");
        return;
    }
    const std::wstring path =
        m_model.PatternFolder() + controls::EntryText(list, selected) + L".csv";
    if (Warn(L"これまでの編集が破棄されますが、よろしいですか？　", true) != host::kIdOk)
        return;
    if (!m_model.ReadPattern(path)) {
        (void)Warn(L"CSVﾌｧｲﾙのﾌｫｰﾏｯﾄが不正です。ﾌｧｲﾙを読み込めませんでした。　");
        return;
    }
    ClampAndUpdate(0);
}

void CAttrEditDlg::Decide()
{
    if (!CheckNumbers())
        return;
    if (Warn(L"図面に反映してもよろしいですか？　", true) != host::kIdOk)
        return;
    (void)m_model.WriteBlocks();
    Quit(host::kIdOk);
}

void CAttrEditDlg::Quit(int result)
{
    m_ids.clear();
    m_model.Clear();
    m_ready = false;
    End(result);
}

void CAttrEditDlg::OnAccept()
{
    Decide();
}

void CAttrEditDlg::OnDismiss()
{
    Quit(host::kIdCancel);
}

void CAttrEditDlg::OnCommandFrom(int id, int code)
{
    if (code == host::notify::kComboDropDown) {
        if (RowOf(id, ids::kRowValueList) >= 0)
            RefillRowList(id - ids::kRowValueList);
        else if (id == ids::kAddItem)
            RefillAddItemList();
        return;
    }
    if (code != host::notify::kButtonClicked) {
        if (!m_ready)
            return;
        if (id == ids::kAddItem && code == host::notify::kComboSelChange)
            OnAddItemChosen();
        else
            (void)OnRowChange(id, code);
        return;
    }
    if (const int row = RowOf(id, ids::kRowCheck); row >= 0) {
        m_model.ToggleMark(RowId(row));
        return;
    }
    switch (id) {
        case ids::kAddMode:
            SetAddMode(controls::IsChecked(Item(ids::kAddMode)));
            break;
        case ids::kDeleteOrAdd:
            if (controls::IsChecked(Item(ids::kAddMode)))
                AddNewItem();
            else
                DeleteItems();
            break;
        case ids::kMove:
            MoveMarked();
            break;
        case ids::kRestore:
            Restore();
            break;
        case ids::kReadPattern:
            ReadChosenPattern();
            break;
        case host::kIdOk:
            Decide();
            break;
        case host::kIdCancel:
            Quit(host::kIdCancel);
            break;
        default:
            break;
    }
}

host::LResult CAttrEditDlg::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kCommand && m.lParam != 0) {
        OnCommandFrom(static_cast<int>(host::LowWord(m.wParam)),
                      static_cast<int>(static_cast<short>(host::HighWord(m.wParam))));
        return 1;
    }
    if (m.id == host::msg::kVScroll && m.lParam == Item(ids::kScrollBar).AsLParam()) {
        OnScroll(static_cast<int>(host::LowWord(m.wParam)),
                 static_cast<int>(static_cast<short>(host::HighWord(m.wParam))));
        return 0;
    }
    return host::Dialog::OnMessage(m);
}

}  // namespace kxattredit
