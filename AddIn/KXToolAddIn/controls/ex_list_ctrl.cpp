#include "AddIn/KXToolAddIn/controls/ex_list_ctrl.h"

#include "AddIn/KXToolAddIn/controls/list_keys.h"

#include "host/ui/canvas.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/custom_draw.h"
#include "host/ui/edit_box.h"
#include "host/ui/font_object.h"
#include "host/ui/header_bar.h"
#include "host/ui/key_state.h"
#include "host/ui/message.h"
#include "host/ui/windows.h"

#include <algorithm>
#include <cwctype>

namespace {

namespace list_key = kxtool::list_key;

constexpr unsigned kSelectedFocused = host::kListStateSelected | host::kListStateFocused;
constexpr host::Rgb kBlack{0, 0, 0};
constexpr host::Rgb kWhite{255, 255, 255};

bool Matches(int entry, int wanted)
{
    return entry == wanted || entry == -1;
}

bool BeginsWithNoCase(const std::wstring& item, const std::wstring& prefix)
{
    if (prefix.size() > item.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::towlower(item[i]) != std::towlower(prefix[i]))
            return false;
    return true;
}

std::vector<std::wstring> SplitChoices(const std::wstring& joined)
{
    std::vector<std::wstring> choices;
    std::size_t at = 0;
    while (at <= joined.size()) {
        const std::size_t end = std::min(joined.find(L'$', at), joined.size());
        if (end > at)
            choices.push_back(joined.substr(at, end - at));  // empty parts are skipped
        at = end + 1;
    }
    return choices;
}

}  // namespace

CExListCtrl::~CExListCtrl() = default;

void CExListCtrl::OnBound()
{
    BindHeader();
}

void CExListCtrl::BindHeader()
{
    if (!m_header.Handle().IsNull())
        return;
    // The list view makes its header with its first column.
    for (const host::WindowHandle child : Handle().Children())
        if (child.ClassName() == host::kHeaderBarClass) {
            (void)m_header.Bind(child);
            return;
        }
}

int CExListCtrl::InsertColumnEx(int column, const std::wstring& title, int widthPx)
{
    const int at = InsertColumn(column, title, widthPx);
    if (at >= 0) {
        m_header.InsertColumnRecord(at, widthPx);
        BindHeader();
    }
    return at;
}

bool CExListCtrl::DeleteColumnEx(int column)
{
    if (!DeleteColumn(column))
        return false;
    m_header.DeleteColumnRecord(column);
    return true;
}

int CExListCtrl::InsertItemText(int row, int column, const std::wstring& text, host::LParam data,
                                int image)
{
    if (column == 0)
        return InsertItem(row, text, image, data);
    if (!SetItemText(row, column, text))
        return -1;
    if (image != -1)
        (void)SetItemImage(row, image);
    return row;
}

int CExListCtrl::InsertRowText(int row, int column, const std::wstring& text, host::LParam data)
{
    const int at = InsertItemText(row, column, text, data);
    if (column == 0 && at >= 0) {
        for (SColoredRow& entry : m_coloredRows)
            if (entry.row >= at)
                ++entry.row;
        Handle().Invalidate();
    }
    return at;
}

int CExListCtrl::GetSelectedRows(std::vector<int>& rows) const
{
    rows.clear();
    for (int row = Count() - 1; row >= 0; --row)
        if (ItemState(row, host::kListStateSelected) != 0)
            rows.push_back(row);
    return static_cast<int>(rows.size());
}

void CExListCtrl::GetCurrentCell(int& row, int& column) const
{
    row = m_currentRow;
    column = m_currentColumn;
}

bool CExListCtrl::SelectRow(int row)
{
    if (!SetItemState(row, kSelectedFocused, kSelectedFocused))
        return false;
    m_currentRow = row;
    return true;
}

bool CExListCtrl::IsEditCell(int row, int column) const
{
    return std::any_of(m_editableCells.begin(), m_editableCells.end(), [&](const SEditableCell& e) {
        return Matches(e.row, row) && Matches(e.column, column);
    });
}

const SComboCell* CExListCtrl::FindCombo(int row, int column) const
{
    for (const SComboCell& entry : m_comboCells)
        if (Matches(entry.row, row) && Matches(entry.column, column))
            return &entry;
    return nullptr;
}

const SCustomCell* CExListCtrl::FindCustom(int row, int column, int kind) const
{
    for (const SCustomCell& entry : m_customCells)
        if (Matches(entry.row, row) && Matches(entry.column, column) && Matches(entry.kind, kind))
            return &entry;
    return nullptr;
}

int CExListCtrl::AutoFormatKind(int row, int column) const
{
    for (const SAutoFormatCell& entry : m_autoFormatCells)
        if (entry.row == row && entry.column == column)
            return entry.formatKind;
    return 0;
}

void CExListCtrl::SetComboCell(int row, int column, const std::vector<std::wstring>& choices)
{
    const auto editable = std::find_if(
        m_editableCells.begin(), m_editableCells.end(),
        [&](const SEditableCell& e) { return Matches(e.row, row) && Matches(e.column, column); });
    if (editable != m_editableCells.end()) {
        m_editableCells.erase(editable);
    } else {
        const auto ime = std::find_if(m_imeCells.begin(), m_imeCells.end(), [&](const SImeCell& e) {
            return e.row == row && e.column == column;
        });
        if (ime != m_imeCells.end())
            m_imeCells.erase(ime);
    }
    if (IsComboCell(row, column))
        return;
    std::wstring joined;
    for (const std::wstring& choice : choices)
        joined += (joined.empty() ? L"" : L"$") + choice;
    m_comboCells.push_back({row, column, joined});
}

void CExListCtrl::SetEditCell(int row, int column, int formatKind, bool ime)
{
    const auto combo = std::find_if(
        m_comboCells.begin(), m_comboCells.end(),
        [&](const SComboCell& e) { return Matches(e.row, row) && Matches(e.column, column); });
    if (combo != m_comboCells.end())
        m_comboCells.erase(combo);
    if (!IsEditCell(row, column))
        m_editableCells.push_back({row, column});
    if (m_autoFormat && formatKind != 0) {
        const auto found = std::find_if(
            m_autoFormatCells.begin(), m_autoFormatCells.end(),
            [&](const SAutoFormatCell& e) { return e.row == row && e.column == column; });
        if (found != m_autoFormatCells.end())
            found->formatKind = formatKind;
        else
            m_autoFormatCells.push_back({row, column, formatKind});
    }
    if (m_imeMarking && ime)
        m_imeCells.push_back({row, column});
}

void CExListCtrl::SetCustomCell(int row, int column, int kind)
{
    const auto editable = std::find_if(
        m_editableCells.begin(), m_editableCells.end(),
        [&](const SEditableCell& e) { return Matches(e.row, row) && Matches(e.column, column); });
    if (editable != m_editableCells.end())
        m_editableCells.erase(editable);
    m_customCells.push_back({row, column, kind});
}

void CExListCtrl::SetCellColor(int row, int column, host::Rgb text, host::Rgb background)
{
    const auto found =
        std::find_if(m_coloredCells.begin(), m_coloredCells.end(),
                     [&](const SColoredCell& e) { return e.row == row && e.column == column; });
    if (found != m_coloredCells.end())
        *found = {row, column, text, background};
    else
        m_coloredCells.push_back({row, column, text, background});
    Handle().Invalidate();
}

void CExListCtrl::SetRowColor(int row, host::Rgb text, host::Rgb background)
{
    const auto found = std::find_if(m_coloredRows.begin(), m_coloredRows.end(),
                                    [&](const SColoredRow& e) { return e.row == row; });
    if (found != m_coloredRows.end())
        *found = {row, text, background};
    else
        m_coloredRows.push_back({row, text, background});
    Handle().Invalidate();
}

void CExListCtrl::RemoveAllCellColors()
{
    m_coloredCells.clear();
    Handle().Invalidate();
}

void CExListCtrl::RemoveAllRowColors()
{
    m_coloredRows.clear();
    Handle().Invalidate();
}

void CExListCtrl::RemoveRowColor(int row)
{
    std::erase_if(m_coloredRows, [&](const SColoredRow& e) { return e.row == row; });
    for (SColoredRow& entry : m_coloredRows)
        if (entry.row > row)
            --entry.row;
    Handle().Invalidate();
}

bool CExListCtrl::IgnoreClicks(bool on)
{
    return std::exchange(m_clicksIgnored, on ? 1 : 0) != 0;
}

void CExListCtrl::ClearColumnText(int column)
{
    for (int row = 0; row < Count(); ++row)
        (void)SetItemText(row, column, L"");
}

void CExListCtrl::MoveRowDown(int row)
{
    if (row < 0 || row + 1 >= Count())
        return;
    for (int column = 0; column < GetColumnCount(); ++column) {
        const std::wstring here = ItemText(row, column);
        (void)SetItemText(row, column, ItemText(row + 1, column));
        (void)SetItemText(row + 1, column, here);
    }
    for (SColoredRow& entry : m_coloredRows) {
        if (entry.row == row)
            entry.row = row + 1;
        else if (entry.row == row + 1)
            entry.row = row;
    }
    Handle().Invalidate();
}

void CExListCtrl::MoveRowUp(int row)
{
    if (row > 0)
        MoveRowDown(row - 1);
}

void CExListCtrl::CloseCellEditor()
{
    if (m_combo != nullptr && m_combo->Handle().IsVisible())
        (void)m_combo->Handle().Show(host::ShowCommand::Hide);
    if (m_edit != nullptr && m_edit->Handle().IsVisible())
        (void)m_edit->Handle().Show(host::ShowCommand::Hide);
}

void CExListCtrl::AutoSizeColumns(int count)
{
    host::Canvas probe(1, 1);
    (void)host::UseWindowFont(Handle(), probe);
    const int last = count < 0 ? GetColumnCount() : std::min(count, GetColumnCount());
    for (int column = 0; column < last; ++column) {
        int widthPx = ColumnWidth(column);
        if (const auto heading = Column(column))
            widthPx = std::max(widthPx, probe.MeasureText(heading->text).cx + 20);
        for (int row = 0; row < Count(); ++row)
            widthPx =
                std::max(widthPx, probe.MeasureText(ItemText(row, column).substr(0, 259)).cx + 20);
        (void)SetColumnWidth(column, widthPx);
    }
}

std::wstring CExListCtrl::CurrentText() const
{
    return m_currentRow < 0 ? std::wstring() : ItemText(m_currentRow, m_currentColumn);
}

void CExListCtrl::WriteCurrentCell(const std::wstring& text)
{
    if (m_currentRow >= 0 && m_currentColumn >= 0)
        (void)SetItemText(m_currentRow, m_currentColumn, text);
}

host::RectPx CExListCtrl::CellRect(int row, int column) const
{
    host::RectPx cell = ItemRect(row, host::kListRectBounds).value_or(host::RectPx{});
    const std::vector<int> order = ColumnOrder();
    const auto it = std::find(order.begin(), order.end(), column);
    host::RectPx item;
    if (it == order.end() || m_header.Handle().IsNull() ||
        host::Send(m_header.Handle(), host::msg::kHeaderGetItemRect,
                   static_cast<host::WParam>(it - order.begin()),
                   host::LParamFromPointer(&item)) == 0)
        return cell;
    const int left = m_header.Handle().PlacedRect().left;
    cell.left = left + item.left;
    cell.right = cell.left + ColumnWidth(column);
    return cell;
}

host::LResult CExListCtrl::SendParent(host::MessageId id, host::WParam wParam,
                                      host::LParam lParam) const
{
    const host::WindowHandle parent = Handle().Parent();
    return parent.IsNull() ? 0 : host::Send(parent, id, wParam, lParam);
}

void CExListCtrl::NotifyCustom(int kind)
{
    ExListCell cell{Handle().Id(), m_currentRow, m_currentColumn, kind};
    std::wstring text = CurrentText().substr(0, 255);
    (void)SendParent(kCustomCellClicked, host::WParamFromPointer(&cell),
                     host::LParamFromPointer(text.c_str()));
    (void)SelectRow(m_currentRow);
    (void)SetSelectionMark(m_currentRow);
}

void CExListCtrl::OpenCombo(const host::RectPx& cell)
{
    if (m_combo != nullptr) {
        (void)Handle().TakeFocus();
        m_combo.reset();
    }
    const host::WindowHandle box = host::NewWindow(
        {std::wstring(host::kComboBoxClass),
         L"",
         host::style::kChild | host::style::kVisible | host::style::kVScroll |
             host::style::kHScroll | host::style::kTabStop | host::style::kComboDropList,
         0,
         {cell.left, cell.top - 2, cell.right, cell.bottom + 100},
         Handle(),
         kComboId,
         0});
    if (box.IsNull())
        return;
    m_combo = std::make_unique<CExComboBox>(*this);
    (void)m_combo->Bind(box);
    if (const SComboCell* combo = FindCombo(m_currentRow, m_currentColumn))
        for (const std::wstring& choice : SplitChoices(combo->choices))
            (void)host::Send(box, host::msg::kComboAddString, 0,
                             host::LParamFromPointer(choice.c_str()));
    (void)box.TakeFocus();
    const std::wstring text = CurrentText();
    if (text.empty())
        return;
    // The earlier choice the text begins; a text that begins none becomes a choice of its own.
    const auto count = static_cast<int>(host::Send(box, host::msg::kComboGetCount));
    int chosen = -1;
    for (int index = 0; index < count && chosen < 0; ++index) {
        const auto length =
            host::Send(box, host::msg::kComboGetItemTextLength, static_cast<host::WParam>(index));
        std::wstring item(static_cast<std::size_t>(std::max<host::LResult>(length, 0)) + 1, L'\0');
        (void)host::Send(box, host::msg::kComboGetItemText, static_cast<host::WParam>(index),
                         host::LParamFromPointer(item.data()));
        item.resize(static_cast<std::size_t>(std::max<host::LResult>(length, 0)));
        if (BeginsWithNoCase(item, text))
            chosen = index;
    }
    if (chosen < 0)
        chosen = static_cast<int>(
            host::Send(box, host::msg::kComboAddString, 0, host::LParamFromPointer(text.c_str())));
    (void)host::Send(box, host::msg::kComboSetCurSel, static_cast<host::WParam>(chosen));
}

void CExListCtrl::OpenEdit(const host::RectPx& cell)
{
    m_editing = true;
    if (m_edit != nullptr) {
        (void)Handle().TakeFocus();
        m_edit.reset();
    }
    const int formatKind = m_autoFormat ? AutoFormatKind(m_currentRow, m_currentColumn) : 0;
    const host::WindowHandle box =
        host::NewWindow({std::wstring(host::kEditClass),
                         L"",
                         host::style::kChild | host::style::kVisible | host::style::kTabStop |
                             host::style::kEditAutoHScroll,
                         0,
                         {cell.left, cell.top + 1, cell.right, cell.bottom - 1},
                         Handle(),
                         kEditId,
                         0});
    if (box.IsNull())
        return;
    m_edit = std::make_unique<CExEdit>(*this, formatKind);
    (void)m_edit->Bind(box);
    m_edit->SetEditText(CurrentText().substr(0, 255));
    (void)host::Send(box, host::msg::kEditSetSel, 0, static_cast<host::LParam>(-1));
    (void)box.TakeFocus();
}

void CExListCtrl::StartEditing()
{
    if (m_currentRow < 0)
        return;
    const host::RectPx cell = CellRect(m_currentRow, m_currentColumn);
    if (IsComboCell(m_currentRow, m_currentColumn))
        OpenCombo(cell);
    else if (IsEditCell(m_currentRow, m_currentColumn))
        OpenEdit(cell);
    else if (FindCustom(m_currentRow, m_currentColumn, 1) != nullptr)
        NotifyCustom(1);
    else if (FindCustom(m_currentRow, m_currentColumn, 2) != nullptr)
        NotifyCustom(2);
}

void CExListCtrl::LeftButtonDown(host::Message& m)
{
    if (m_clicksIgnored != 0)
        return;
    m_inClick = 1;
    (void)Default(m);
    const host::PointPx point = host::PointFromLParam(m.lParam);
    int column = -1;
    const int row = HitTest(point, &column);
    if (row >= 0) {
        // The parent defines the clicked cell afresh each time.
        RemoveAllComboCells();
        RemoveAllEditCells();
        ExListCellMove move{m_currentRow, row, m_currentColumn, column};
        (void)SendParent(kCellMoved, static_cast<host::WParam>(Handle().Id() & 0xFFFF),
                         host::LParamFromPointer(&move));
        m_currentRow = row;
        m_currentColumn = column;
        const host::RectPx cell = CellRect(row, column);
        if (IsComboCell(row, column))
            OpenCombo(cell);
        else if (IsEditCell(row, column))
            OpenEdit(cell);
        if (FindCustom(row, column, 1) != nullptr)
            NotifyCustom(1);
        else if (FindCustom(row, column, 2) != nullptr)
            NotifyCustom(2);
    } else if (m_currentRow >= 0) {
        (void)SendParent(kClickOutside, static_cast<host::WParam>(Handle().Id()),
                         static_cast<host::LParam>(m_currentRow));
        (void)SetItemState(m_currentRow, 0, kSelectedFocused);
        m_currentRow = -1;
    }
    m_inClick = 0;
}

bool CExListCtrl::TabTo(bool upwards)
{
    CloseCellEditor();
    const int step = upwards ? -1 : 1;
    int next = -1;
    for (int row = m_currentRow + step; row >= 0 && row < Count(); row += step)
        if (IsComboCell(row, m_currentColumn) || IsEditCell(row, m_currentColumn) ||
            FindCustom(row, m_currentColumn, 1) != nullptr ||
            FindCustom(row, m_currentColumn, 2) != nullptr) {
            next = row;
            break;
        }
    if (next < 0)
        return true;  // the last editable row: the key is swallowed
    ExListCellMove move{m_currentRow, next, m_currentColumn, m_currentColumn};
    (void)SendParent(kCellMoved, static_cast<host::WParam>(Handle().Id() & 0xFFFF),
                     host::LParamFromPointer(&move));
    (void)SetItemState(m_currentRow, 0, kSelectedFocused);
    (void)SelectRow(next);
    (void)SetSelectionMark(next);
    StartEditing();
    return true;
}

bool CExListCtrl::PreTranslate(host::Message& m)
{
    // Tab in an open editor moves to the next editable cell of the column.
    if (m.id == host::msg::kKeyDown && m.wParam == list_key::kTab && m.window != Handle() &&
        m_currentRow >= 0)
        return TabTo(host::KeyState(host::kVirtualKeyShift) < 0);
    return false;
}

host::LResult CExListCtrl::CustomDraw(host::LParam lParam) const
{
    auto* draw = host::PointerFromParam<host::NotifyCustomDraw>(lParam);
    if (draw->drawStage == host::custom_draw::kPrePaint)
        return host::custom_draw::kNotifyItemDraw;
    // A selected row keeps the list's highlight, as the platform's list draws it over the
    // colours custom draw sets.
    if ((draw->itemState & host::kListStateSelected) != 0)
        return draw->drawStage == host::custom_draw::kItemPrePaint
                   ? host::custom_draw::kNotifySubItemDraw
                   : host::custom_draw::kDoDefault;
    if (draw->drawStage == host::custom_draw::kItemPrePaint) {
        draw->textRgb = kBlack;
        draw->backRgb = kWhite;
        for (const SColoredRow& entry : m_coloredRows)
            if (entry.row == draw->item) {
                draw->textRgb = entry.text;
                draw->backRgb = entry.background;
            }
        return host::custom_draw::kNotifySubItemDraw;
    }
    if (draw->drawStage == host::custom_draw::kSubItemPrePaint && !m_coloredCells.empty()) {
        // Once any cell has a colour, the cells without one are black on white.
        draw->textRgb = kBlack;
        draw->backRgb = kWhite;
        for (const SColoredCell& entry : m_coloredCells)
            if (entry.row == draw->item && entry.column == draw->subItem) {
                draw->textRgb = entry.text;
                draw->backRgb = entry.background;
            }
    }
    return host::custom_draw::kDoDefault;
}

bool CExListCtrl::OnReflected(host::Message& m, host::LResult& result)
{
    if (m.id != host::msg::kNotify)
        return false;
    const auto* n = host::PointerFromParam<const host::NotifyHeader>(m.lParam);
    if (n == nullptr || n->code != host::notify::kCustomDraw)
        return false;
    result = CustomDraw(m.lParam);
    return true;
}

host::LResult CExListCtrl::OnMessage(host::Message& m)
{
    const host::WParam id = static_cast<host::WParam>(Handle().Id());
    switch (m.id) {
        case host::msg::kLeftButtonDown:
            LeftButtonDown(m);
            return 0;
        case host::msg::kRightButtonDown:
            return 0;  // no selection change
        case host::msg::kKeyDown:
            if (m_currentRow < 0)
                return Default(m);
            if (m.wParam == list_key::kTab) {
                (void)TabTo(host::KeyState(host::kVirtualKeyShift) < 0);
                return 0;
            }
            if (m.wParam == list_key::kEnter) {
                StartEditing();
                return 0;
            }
            if ((m.wParam == list_key::kUp && m_currentRow > 0) ||
                (m.wParam == list_key::kDown && m_currentRow + 1 < Count())) {
                const int next = m_currentRow + (m.wParam == list_key::kUp ? -1 : 1);
                ExListCellMove move{m_currentRow, next, 0, 0};
                (void)SendParent(kCellMoved, id & 0xFFFF, host::LParamFromPointer(&move));
                m_currentRow = next;
            }
            return Default(m);
        case kComboChosen:
        case kEditChanged: {
            ExListCell cell{Handle().Id(), m_currentRow, m_currentColumn, 0};
            (void)SendParent(kCellChanged, id, host::LParamFromPointer(&cell));
            return 0;
        }
        case kEditClosed:
            (void)SendParent(kEditingEnded, id, static_cast<host::LParam>(m_currentRow));
            return 0;
        case kEditEnded:
            m_editing = false;
            return 0;
        case CExHeaderCtrl::kTrackingStarts:
            CloseCellEditor();
            RemoveAllComboCells();
            RemoveAllEditCells();
            return 0;
        case host::msg::kNotify: {
            const auto* n = host::PointerFromParam<const host::HeaderNotify>(m.lParam);
            if (n == nullptr || m_header.Handle().IsNull() || n->header.from != m_header.Handle())
                return Default(m);
            if (n->header.code == host::notify::kHeaderDividerDblClick) {
                const std::vector<int> order = ColumnOrder();
                if (n->item < 0 || n->item >= static_cast<int>(order.size()))
                    return 1;
                const int column =
                    m_header.NearestVisibleColumn(order[static_cast<std::size_t>(n->item)]);
                if (column < 0)
                    return 1;
                host::Canvas probe(1, 1);
                (void)host::UseWindowFont(Handle(), probe);
                int widthPx = 0;
                for (int row = 0; row < Count(); ++row)
                    widthPx = std::max(widthPx, probe.MeasureText(ItemText(row, column)).cx);
                (void)SetColumnWidth(column, widthPx + 12);
                return 1;
            }
            const host::LResult answer = Default(m);
            if (n->header.code == host::notify::kHeaderEndDrag)
                (void)host::Post(m_header.Handle(), CExHeaderCtrl::kReapplyOrder);
            return answer;
        }
        case host::msg::kDestroy:
            m_edit.reset();
            m_combo.reset();
            return Default(m);
        default:
            return Default(m);
    }
}
