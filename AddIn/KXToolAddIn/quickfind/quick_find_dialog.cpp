#include "AddIn/KXToolAddIn/quickfind/quick_find_dialog.h"

#include "host/ui/button.h"
#include "host/ui/controls.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace {

using namespace host::style;

host::DialogTemplate QuickFindTemplate()
{
    host::DialogTemplate t{.id = kxtool::kQuickFindDialogId,
                           .caption = L"ｸｲｯｸ選択",
                           .style = kPopup | kCaption | kSysMenu,
                           // Wide enough for the three shown columns (540 pixels) whole.
                           .rectDlu = {0, 0, 380, 180}};
    t.items.push_back({kxtool::kQuickFindListId,
                       std::wstring(host::kListViewClass),
                       L"",
                       {4, 4, 376, 156},
                       kBorder | kTabStop | kListViewReport | kListViewShowSelAlways});
    t.items.push_back(
        {host::kIdOk, L"Button", L"検索", {264, 161, 316, 175}, kTabStop | kButtonDefaultPush});
    t.items.push_back({host::kIdCancel, L"Button", L"キャンセル", {322, 161, 374, 175}, kTabStop});
    return t;
}

}  // namespace

CQuickFind::CQuickFind(std::vector<kxtool::FindRow> rows, const kxtool::TableRows& parameters,
                       std::vector<kxtool::FindCondition>& conditions, host::Window* parent)
    : host::Dialog(QuickFindTemplate(), parent),
      m_rows(std::move(rows)),
      m_parameters(parameters),
      m_conditions(conditions)
{
}

CQuickFind::~CQuickFind() = default;

bool CQuickFind::OnInit()
{
    using namespace kxtool;
    if (!m_list.Bind(Item(kQuickFindListId)))
        return true;
    (void)m_list.SetExtendedStyle(m_list.ExtendedStyle() | kListViewExCheckBoxes |
                                  kListViewExGridLines);
    m_list.InsertColumnEx(kFindTitle, L"項目名", 160);
    m_list.InsertColumnEx(kFindValue, L"値", 320);
    m_list.InsertColumnEx(kFindOp, L"条件", 60);
    m_list.InsertColumnEx(kFindId, L"ID", 0);
    m_list.InsertColumnEx(kFindType, L"型", 0);
    (void)m_list.ShowColumn(kFindId, false);
    (void)m_list.ShowColumn(kFindType, false);
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const FindRow& row = m_rows[i];
        const int at = m_list.InsertItemText(static_cast<int>(i), kFindTitle, row.title,
                                             static_cast<host::LParam>(i));
        (void)m_list.InsertItemText(at, kFindValue, row.value);
        (void)m_list.InsertItemText(at, kFindOp, row.op);
        (void)m_list.InsertItemText(at, kFindId, row.id);
        (void)m_list.InsertItemText(at, kFindType, row.type);
    }
    // The area and the colour, the rows every sample has, in red.
    for (int row = 0; row < 2 && row < m_list.Count(); ++row)
        m_list.SetRowColor(row, {255, 0, 0}, {255, 255, 255});
    return true;
}

void CQuickFind::DefineCell(int row, int column)
{
    using namespace kxtool;
    if (row < 0 || row >= m_list.Count())
        return;
    if (column == kFindOp) {
        m_list.SetComboCell(row, column, {L"＝", L"≠", L"＞", L"＜"});
    } else if (column == kFindValue && row >= 1) {
        const std::wstring type = m_list.ItemText(row, kFindType);
        if (type == L"9")
            m_list.SetComboCell(row, column,
                                ChoiceTexts(m_parameters, m_list.ItemText(row, kFindId)));
        else
            m_list.SetEditCell(row, column);
    }
}

void CQuickFind::OnAccept()
{
    using namespace kxtool;
    m_list.CloseCellEditor();
    for (int row = 0; row < m_list.Count(); ++row) {
        if (!m_list.IsChecked(row))
            continue;
        const FindRow shown{m_list.ItemText(row, kFindTitle), m_list.ItemText(row, kFindValue),
                            m_list.ItemText(row, kFindOp), m_list.ItemText(row, kFindId),
                            m_list.ItemText(row, kFindType)};
        m_conditions.push_back(ConditionOf(shown, m_parameters));
    }
    End(host::kIdOk);
}

host::LResult CQuickFind::OnMessage(host::Message& m)
{
    if (m.id == CExListCtrl::kCellMoved) {
        if (const auto* move = host::PointerFromParam<const ExListCellMove>(m.lParam))
            DefineCell(move->newRow, move->newColumn);
        return 0;
    }
    return host::Dialog::OnMessage(m);
}
