#include "AddIn/KXRVMAttrEdit/dialogs/move_list_dialog.h"

#include "host/ui/button.h"
#include "host/ui/dialogs.h"
#include "host/ui/label.h"
#include "host/ui/list_view.h"
#include "host/ui/message.h"

namespace kxattredit {

namespace {

using namespace host::style;

host::WindowHandle ListOf(const host::Dialog& dialog)
{
    return dialog.Item(move_ids::kList);
}

}  // namespace

host::DialogTemplate MoveListTemplate()
{
    host::DialogTemplate t{.id = move_ids::kResource,
                           .caption = L"項目移動",
                           .fontFace = L"MS Shell Dlg",
                           .fontPt = 8,
                           .style = kPopup | kCaption | kSysMenu | kDialogFrame,
                           .rectDlu = {0, 0, 193, 238}};
    t.items.push_back(
        {move_ids::kList,
         L"ListView",
         L"",
         {7, 7, 186, 200},
         kBorder | kTabStop | kListViewReport | kListViewSingleSel | kListViewShowSelAlways});
    t.items.push_back(
        {-1, L"Static", L"選択した項目の直前に移動されます。", {18, 204, 149, 213}, kLabelLeft});
    t.items.push_back(
        {host::kIdOk, L"Button", L"OK", {31, 219, 81, 233}, kTabStop | kButtonDefaultPush});
    t.items.push_back({host::kIdCancel, L"Button", L"キャンセル", {118, 219, 168, 233}, kTabStop});
    return t;
}

CMoveList::CMoveList(host::Window* parent) : host::Dialog(MoveListTemplate(), parent) {}

CMoveList::~CMoveList() = default;

bool CMoveList::OnInit()
{
    (void)host::Dialog::OnInit();
    host::ListView list;
    if (!list.Bind(ListOf(*this)))
        return true;
    const int width = list.Handle().ClientRect().Width();
    (void)list.InsertColumn(0, L"番号", static_cast<int>(width * 1.5 / 10));
    (void)list.InsertColumn(1, L"属性ID", static_cast<int>(width * 2.5 / 10));
    (void)list.InsertColumn(2, L"属性名", static_cast<int>(width * 6.0 / 10));
    for (std::size_t i = 0; i < m_ids.size(); ++i) {
        const int row = list.InsertItem(
            static_cast<int>(i), i < m_ordinals.size() ? std::to_wstring(m_ordinals[i]) : L"");
        (void)list.SetItemText(row, 1, m_ids[i]);
        (void)list.SetItemText(row, 2, i < m_titles.size() ? m_titles[i] : L"");
    }
    const int last = list.InsertItem(static_cast<int>(m_ids.size()), L"");
    (void)list.SetItemText(last, 2, kMoveToEnd);
    (void)list.SetExtendedStyle(kListViewExGridLines | kListViewExFullRowSelect);
    (void)list.Unbind();
    return true;
}

bool CMoveList::Choose()
{
    host::ListView list;
    if (!list.Bind(ListOf(*this)))
        return false;
    const int row = list.GetNextItem(-1, host::kListNextSelected);
    const int count = list.Count();
    (void)list.Unbind();
    if (row < 0) {
        (void)host::ShowMessageBox(Handle(),
                                   L"移動先が選択されていません。\n\r移動先を選択してください。",
                                   L"", host::MessageBoxButtons::Ok, host::MessageBoxIcon::Warning);
        return false;
    }
    std::wstring target;
    if (row != count - 1) {
        target = m_ids[static_cast<std::size_t>(row)];
        if (target == m_sourceId) {
            (void)host::ShowMessageBox(Handle(), L"移動元と同じ項目が選択されています。", L"",
                                       host::MessageBoxButtons::Ok, host::MessageBoxIcon::Warning);
            return false;
        }
    }
    m_targetId = target;
    m_ids.clear();
    m_titles.clear();
    End(host::kIdOk);
    return true;
}

void CMoveList::OnAccept()
{
    (void)Choose();
}

void CMoveList::OnDismiss()
{
    m_ids.clear();
    m_titles.clear();
    End(host::kIdCancel);
}

host::LResult CMoveList::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kNotify) {
        const auto* header = host::PointerFromParam<const host::NotifyHeader>(m.lParam);
        if (header != nullptr && header->from == ListOf(*this) &&
            header->code == host::notify::kDoubleClick) {
            (void)Choose();
            return 0;
        }
    }
    return host::Dialog::OnMessage(m);
}

}  // namespace kxattredit
