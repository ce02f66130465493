// The symbol maintenance dialog's handlers: opening from the sort-order file, the paired
// selection of rows and previews, moves, removal, the state buttons, saving and closing.
#include "AddIn/WireMark/symbols/maintenance_dialog.h"

#include "AddIn/WireMark/app/strings.h"
#include "AddIn/WireMark/symbols/symbol_library.h"
#include "AddIn/WireMark/symbols/symbol_previews.h"

#include "host/ui/dialogs.h"
#include "host/ui/list_view.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <algorithm>
#include <string>

namespace ids = wiremark::maintenance;
using wiremark::LoadText;
namespace res = wiremark::res;

namespace {

constexpr int kOrderColumn = 0;
constexpr int kNameColumn = 1;
constexpr int kStateColumn = 2;
// Lines from which the list needs its vertical scroll bar.
constexpr int kLinesNeedingScrollBar = 15;
constexpr int kScrollBarPx = 20;
constexpr unsigned kSelectedFocused = host::kListStateSelected | host::kListStateFocused;

std::wstring FlagOf(const std::wstring& state)
{
    return state == LoadText(res::kShown) ? L"1" : L"0";
}

}  // namespace

cMaintenanceDlg::cMaintenanceDlg(host::Window* parent)
    : host::Dialog(ids::MaintenanceDialogTemplate(), parent)
{
}

cMaintenanceDlg::~cMaintenanceDlg() = default;

bool cMaintenanceDlg::OnInit()
{
    host::StringList lines;
    if (!wiremark::ReadSortOrderLines(wiremark::SortOrderFilePath(), lines)) {
        End(host::kIdCancel);
        return true;
    }
    if (!m_rows.Bind(Item(ids::kRows)) || !m_previews.Bind(Item(ids::kPreviews)) ||
        !m_allState.Bind(Item(ids::kAllState)) ||
        !m_selectedState.Bind(Item(ids::kSelectedState))) {
        End(host::kIdCancel);
        return true;
    }
    (void)m_rows.SetExtendedStyle(host::style::kListViewExFullRowSelect |
                                  host::style::kListViewExGridLines);
    (void)m_rows.Handle().ModifyStyle(0, host::style::kListViewEditLabels);
    (void)m_rows.DeleteAllItems();
    int width = m_rows.Handle().ClientRect().Width();
    if (static_cast<int>(lines.size()) >= kLinesNeedingScrollBar)
        width -= kScrollBarPx;
    (void)m_rows.InsertColumn(kOrderColumn, LoadText(res::kOrderColumn), host::kListColumnCenter,
                              width / 4);
    (void)m_rows.InsertColumn(kNameColumn, LoadText(res::kNameColumn), host::kListColumnLeft,
                              width / 2);
    (void)m_rows.InsertColumn(kStateColumn, LoadText(res::kStateColumn), host::kListColumnCenter,
                              width / 4);

    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        host::StringList fields;
        const int count =
            wiremark::SplitSortOrderLine(lines[static_cast<std::size_t>(i)], L"|", fields);
        const std::wstring name = count > 0 ? fields[0] : std::wstring();
        const std::wstring flag = count >= 2 ? fields[1] : std::wstring(L"1");
        (void)m_rows.AddItem(i, kOrderColumn, std::to_wstring(i + 1));
        (void)m_rows.AddItem(i, kNameColumn, name);
        (void)m_rows.AddItem(i, kStateColumn, LoadText(flag == L"1" ? res::kShown : res::kHidden));
        m_kept.emplace_back(name, flag);
    }

    host::StringList paths;
    wiremark::ListSymbolDrawings(false, paths);
    m_previewImages = std::make_unique<host::ImageList>();
    (void)wiremark::BuildSymbolPreviews(paths, m_previews, *m_previewImages, nullptr);

    for (host::ComboBox* combo : {&m_allState, &m_selectedState}) {
        for (const std::wstring& entry :
             {std::wstring(), LoadText(res::kShown), LoadText(res::kHidden)})
            (void)combo->AddString(entry);
        (void)combo->SetSelection(0);
    }
    return true;
}

std::vector<int> cMaintenanceDlg::SelectedRows() const
{
    std::vector<int> rows;
    for (int row = m_rows.GetNextItem(-1, host::kListNextSelected); row >= 0;
         row = m_rows.GetNextItem(row, host::kListNextSelected))
        rows.push_back(row);
    return rows;
}

void cMaintenanceDlg::PairSelection(const CListCtrlEx& from, CListCtrlEx& to)
{
    int first = -1;
    for (int i = 0; i < to.Count(); ++i) {
        const bool selected = from.ItemState(i, host::kListStateSelected) != 0;
        if (selected) {
            (void)to.SetItemState(i, kSelectedFocused, kSelectedFocused);
            if (first < 0)
                first = i;
        } else if (to.ItemState(i, host::kListStateSelected) != 0) {
            (void)to.SetItemState(i, 0, host::kListStateSelected);
        }
    }
    if (first >= 0)
        (void)to.EnsureVisible(first);
}

void cMaintenanceDlg::RebuildPreviews()
{
    host::StringList paths;
    for (int row = 0; row < m_rows.Count(); ++row)
        paths.push_back(wiremark::SymbolFolder() + L"\\" + m_rows.ItemText(row, kNameColumn) +
                        L".dxf");
    (void)m_previews.DeleteAllItems();
    auto images = std::make_unique<host::ImageList>();
    (void)wiremark::BuildSymbolPreviews(paths, m_previews, *images, nullptr);
    // The list may still point at the old images until the new ones are set.
    if (m_previews.GetImageList(host::kListImageNormal) == m_previewImages.get())
        (void)m_previews.SetImageList(host::kListImageNormal, images.get());
    m_previewImages = std::move(images);
}

void cMaintenanceDlg::Move(int by)
{
    const std::vector<int> selected = SelectedRows();
    if (selected.size() != 1)
        return;
    const int from = selected.front();
    const int to = from + by;
    if (to < 0 || to >= m_rows.Count())
        return;
    for (int column : {kNameColumn, kStateColumn}) {
        const std::wstring moved = m_rows.ItemText(from, column);
        (void)m_rows.SetItemText(from, column, m_rows.ItemText(to, column));
        (void)m_rows.SetItemText(to, column, moved);
    }
    RebuildPreviews();
    for (CListCtrlEx* list : {static_cast<CListCtrlEx*>(&m_rows), &m_previews}) {
        (void)list->SetItemState(from, 0, kSelectedFocused);
        (void)list->SetItemState(to, kSelectedFocused, kSelectedFocused);
        (void)list->EnsureVisible(to);
    }
}

void cMaintenanceDlg::SetColumnWidths(int widthPx)
{
    (void)m_rows.SetColumnWidth(kOrderColumn, widthPx / 4);
    (void)m_rows.SetColumnWidth(kNameColumn, widthPx / 2);
    (void)m_rows.SetColumnWidth(kStateColumn, widthPx / 4);
}

void cMaintenanceDlg::RemoveSelected()
{
    const std::vector<int> selected = SelectedRows();
    if (selected.empty()) {
        (void)host::ShowMessageBox(Handle(), LoadText(res::kNoSymbolSelected),
                                   LoadText(res::kCaption));
        return;
    }
    std::wstring names;
    for (int row : selected)
        names += (names.empty() ? L"" : L",") + m_rows.ItemText(row, kNameColumn);
    if (host::ShowMessageBox(Handle(), LoadText(res::kRemoveSymbols) + L"\n" + names,
                             LoadText(res::kCaption), host::MessageBoxButtons::YesNo,
                             host::MessageBoxIcon::Question) != host::kIdYes)
        return;
    const int widthBefore = m_rows.Handle().ClientRect().Width();
    for (auto row = selected.rbegin(); row != selected.rend(); ++row)
        (void)m_rows.DeleteItem(*row);
    RebuildPreviews();
    const int shown = std::min(selected.front(), m_rows.Count() - 1);
    if (shown >= 0) {
        (void)m_rows.EnsureVisible(shown);
        (void)m_previews.EnsureVisible(shown);
    }
    const int width = m_rows.Handle().ClientRect().Width();
    SetColumnWidths(width == widthBefore + kScrollBarPx ? width + kScrollBarPx : width);
}

void cMaintenanceDlg::ApplyState(int comboId, bool selectedOnly)
{
    const host::ComboBox& combo = comboId == ids::kAllState ? m_allState : m_selectedState;
    const std::wstring state = combo.ItemText(combo.Selection());
    if (state != LoadText(res::kShown) && state != LoadText(res::kHidden))
        return;
    for (int row = 0; row < m_rows.Count(); ++row)
        if (!selectedOnly || m_rows.ItemState(row, host::kListStateSelected) != 0)
            (void)m_rows.SetItemText(row, kStateColumn, state);
}

bool cMaintenanceDlg::Save()
{
    host::StringList lines;
    std::vector<std::pair<std::wstring, std::wstring>> written;
    for (int row = 0; row < m_rows.Count(); ++row) {
        const std::wstring name = m_rows.ItemText(row, kNameColumn);
        const std::wstring flag = FlagOf(m_rows.ItemText(row, kStateColumn));
        lines.push_back(name + L"|" + flag + L"\n");
        written.emplace_back(name, flag);
    }
    // On failure the writer has said so; the kept state stays, so closing asks again.
    if (!wiremark::WriteSortOrderLines(wiremark::SortOrderFilePath(), lines))
        return false;
    m_kept = std::move(written);
    (void)host::ShowMessageBox(Handle(), LoadText(res::kDataSaved), LoadText(res::kCaption),
                               host::MessageBoxButtons::Ok, host::MessageBoxIcon::Information);
    return true;
}

bool cMaintenanceDlg::RowsEqualKeptState() const
{
    if (m_rows.Count() != static_cast<int>(m_kept.size()))
        return false;
    for (int row = 0; row < m_rows.Count(); ++row) {
        const auto& [name, flag] = m_kept[static_cast<std::size_t>(row)];
        if (m_rows.ItemText(row, kNameColumn) != name ||
            FlagOf(m_rows.ItemText(row, kStateColumn)) != flag)
            return false;
    }
    return true;
}

void cMaintenanceDlg::OnAccept()
{
    (void)Save();
}

void cMaintenanceDlg::OnDismiss()
{
    if (RowsEqualKeptState()) {
        End(host::kIdCancel);
        return;
    }
    switch (host::ShowMessageBox(Handle(), LoadText(res::kSaveChanges), LoadText(res::kCaption),
                                 host::MessageBoxButtons::YesNoCancel,
                                 host::MessageBoxIcon::Question)) {
        case host::kIdYes:
            (void)Save();  // closes whatever the save's outcome
            End(host::kIdCancel);
            return;
        case host::kIdNo:
            End(host::kIdCancel);
            return;
        default:
            return;
    }
}

host::LResult cMaintenanceDlg::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kNotify) {
        const auto* header = host::PointerFromParam<const host::NotifyHeader>(m.lParam);
        if (header->code == host::notify::kClick && header->from == m_rows.Handle())
            PairSelection(m_rows, m_previews);
        else if (header->code == host::notify::kClick && header->from == m_previews.Handle())
            PairSelection(m_previews, m_rows);
    }
    if (m.id == host::msg::kCommand && host::HighWord(m.wParam) == host::notify::kButtonClicked) {
        switch (static_cast<int>(host::LowWord(m.wParam))) {
            case ids::kUp:
                Move(-1);
                return 0;
            case ids::kDown:
                Move(1);
                return 0;
            case ids::kRemove:
                RemoveSelected();
                return 0;
            case ids::kApplyToAll:
                ApplyState(ids::kAllState, false);
                return 0;
            case ids::kApplyToSelected:
                ApplyState(ids::kSelectedState, true);
                return 0;
            default:
                break;
        }
    }
    return host::Dialog::OnMessage(m);
}
