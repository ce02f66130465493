#include "AddIn/WireMark/symbols/combo_list_ctrl.h"

#include "AddIn/WireMark/app/strings.h"
#include "AddIn/WireMark/symbols/in_place_list.h"

#include "host/ui/combo_box.h"
#include "host/ui/list_view.h"
#include "host/ui/messages.h"

#include <algorithm>

namespace {

// The editor drops six rows deep from the cell's top.
constexpr int kDropRows = 6;

bool IsReportView(host::WindowHandle list)
{
    return (list.Style() & host::style::kListViewTypeMask) == host::style::kListViewReport;
}

}  // namespace

CComboListCtrl::CComboListCtrl() = default;
CComboListCtrl::~CComboListCtrl() = default;

wiremark::ListCell CComboListCtrl::HitCell(host::PointPx client) const
{
    if (!IsReportView(Handle())) {
        const int row = HitTest(client);
        return row < 0 ? wiremark::ListCell{} : wiremark::ListCell{row, 0};
    }
    const int top = TopIndex();
    const int last = std::min(Count() - 1, top + CountPerPage());
    for (int row = top; row <= last; ++row) {
        const auto bounds = ItemRect(row);
        if (!bounds || !bounds->Contains(client))
            continue;
        int left = bounds->left;
        for (int column = 0; column < ColumnCount(); ++column) {
            const int right = left + ColumnWidth(column);
            if (client.x >= left && client.x <= right)
                return {row, column};
            left = right;
        }
    }
    return {};
}

CInPlaceList* CComboListCtrl::ShowInPlaceList(int row, int column, const host::StringList& choices,
                                              int initialIndex)
{
    if (!EnsureVisible(row, true) || column < 0 || column >= ColumnCount() ||
        ColumnWidth(column) < wiremark::kNarrowestEditedColumnPx)
        return nullptr;
    int offset = 0;
    for (int before = 0; before < column; ++before)
        offset += ColumnWidth(before);
    auto bounds = ItemRect(row);
    if (!bounds)
        return nullptr;
    const int clientWidth = Handle().ClientRect().Width();
    if (offset + bounds->left < 0 || offset + bounds->left > clientWidth) {
        (void)Scroll(offset);
        bounds->left -= offset;
    }
    const int rowHeight = bounds->Height();
    host::RectPx rect;
    rect.left = bounds->left + offset + 4;
    rect.top = bounds->top;
    rect.bottom = bounds->top + kDropRows * rowHeight;
    rect.right = std::min(clientWidth, rect.left + ColumnWidth(column) - 3);

    using namespace host::style;
    CInPlaceList* editor = CInPlaceList::Open(
        Handle(), rect, kVisible | kBorder | kVScroll | kComboDropList | kComboDisableNoScroll,
        wiremark::kInPlaceListId, row, column, choices, initialIndex);
    if (editor == nullptr)
        return nullptr;
    (void)editor->SetItemHeight(-1, rowHeight);
    editor->SetHorizontalExtent(ColumnWidth(column));
    const int current = editor->FindStringExact(-1, ItemText(row, column));
    (void)editor->SetSelection(current < 0 ? -1 : current);
    return editor;
}

void CComboListCtrl::OnLeftButtonDown(host::PointPx at, int focusedBefore)
{
    const wiremark::ListCell cell = HitCell(at);
    if (cell.row < 0)
        return;
    // A row that did not have the focus only becomes the selected, focused one.
    if (cell.row != focusedBefore) {
        const unsigned both = host::kListStateSelected | host::kListStateFocused;
        (void)SetItemState(cell.row, both, both);
        return;
    }
    if (cell.column == wiremark::kStateColumn &&
        (Handle().Style() & host::style::kListViewEditLabels) != 0)
        (void)ShowInPlaceList(
            cell.row, cell.column,
            {wiremark::LoadText(wiremark::res::kShown), wiremark::LoadText(wiremark::res::kHidden)},
            2);
}

host::LResult CComboListCtrl::OnMessage(host::Message& m)
{
    if (m.id != host::msg::kLeftButtonDown)
        return CListCtrlEx::OnMessage(m);
    // The focused row as it was before the list's own handling moves the focus.
    const int focusedBefore = GetNextItem(-1, host::kListNextFocused);
    const host::LResult result = CListCtrlEx::OnMessage(m);
    OnLeftButtonDown(host::PointFromLParam(m.lParam), focusedBefore);
    return result;
}

bool CComboListCtrl::OnReflected(host::Message& m, host::LResult& result)
{
    if (m.id == host::msg::kNotify) {
        const auto* header = host::PointerFromParam<const host::NotifyHeader>(m.lParam);
        if (header->code == host::notify::kListEndLabelEdit &&
            header->id == static_cast<std::uintptr_t>(wiremark::kInPlaceListId)) {
            const auto* edit = host::PointerFromParam<const wiremark::CellEditNotify>(m.lParam);
            if (edit->hasText && edit->subItem == wiremark::kStateColumn)
                (void)SetItemText(edit->item, edit->subItem, edit->text);
            result = 0;
            return true;
        }
    }
    return CListCtrlEx::OnReflected(m, result);
}
