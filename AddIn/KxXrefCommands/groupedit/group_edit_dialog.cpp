#include "AddIn/KxXrefCommands/groupedit/group_edit_dialog.h"

#include "AddIn/KxXrefCommands/app/xref_settings.h"
#include "AddIn/KxXrefCommands/groupedit/drawing_layer_names.h"
#include "AddIn/KxXrefCommands/groupedit/group_layer_file.h"
#include "AddIn/KxXrefCommands/layerdialog/ask_name.h"
#include "AddIn/KxXrefCommands/layerdialog/layer_set_opening.h"
#include "AddIn/KxXrefCommands/layerdialog/row_order.h"
#include "AddIn/KxXrefCommands/layersets/sort_by_name.h"
#include "AddIn/KxXrefCommands/ui/chosen_file_path.h"
#include "AddIn/KxXrefCommands/ui/name_input_dialog.h"
#include "AddIn/shared/dialog_item_at.h"

#include "host/base/paths.h"
#include "host/db/database.h"
#include "host/editor/command_line.h"
#include "host/ui/button.h"
#include "host/ui/dialogs.h"
#include "host/ui/edit_box.h"
#include "host/ui/header_bar.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <algorithm>

using kxaddin::DialogItemAt;

namespace edit_ids = kxxref::group_edit_ids;
using kxxref::LayerSetModel;

namespace {

constexpr host::WParam kEnterKey = 0x0D;
constexpr unsigned kRowSelectedFocused = host::kListStateSelected | host::kListStateFocused;

host::DialogTemplate GroupEditTemplate()
{
    using namespace host::style;
    host::DialogTemplate t{.id = edit_ids::kResource,
                           .caption = L"グループ編集",
                           .fontFace = L"MS Shell Dlg",
                           .fontPt = 8,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 200, 222}};
    const unsigned push = kButtonPush | kTabStop;
    t.items = {
        DialogItemAt(edit_ids::kLayers, L"ListView", L"", 7, 7, 186, 150,
                     kBorder | kTabStop | kListViewReport | kListViewShowSelAlways),
        DialogItemAt(edit_ids::kLayerName, L"Edit", L"", 7, 163, 126, 13,
                     kBorder | kTabStop | kEditAutoHScroll),
        DialogItemAt(edit_ids::kAdd, L"Button", L"画層追加", 137, 162, 56, 14, push),
        DialogItemAt(edit_ids::kDelete, L"Button", L"画層削除", 7, 182, 44, 14, push),
        DialogItemAt(edit_ids::kRename, L"Button", L"名称変更", 54, 182, 44, 14, push),
        DialogItemAt(edit_ids::kImport, L"Button", L"取込", 101, 182, 44, 14, push),
        DialogItemAt(edit_ids::kTakeDrawing, L"Button", L"自図面取込", 148, 182, 45, 14, push),
        DialogItemAt(host::kIdOk, L"Button", L"保存", 143, 201, 50, 14, push),
    };
    return t;
}

}  // namespace

CXrefGroupLayerEdit::CXrefGroupLayerEdit(LayerSetModel& owner, host::Window* parent)
    : host::Dialog(GroupEditTemplate(), parent), m_owner(owner)
{
}

CXrefGroupLayerEdit::~CXrefGroupLayerEdit() = default;

void CXrefGroupLayerEdit::SetGroup(std::wstring name, std::wstring setList)
{
    m_group = std::move(name);
    m_setList = std::move(setList);
}

bool CXrefGroupLayerEdit::OnInit()
{
    const bool result = host::Dialog::OnInit();
    (void)Handle().SetText(L"グループ編集(" + m_group + L")");
    m_descending = true;
    m_working.clear();
    for (const XrefLayerEntry& entry : m_owner.entries)
        if (entry.groupName == m_group)
            m_working.push_back(entry);
    (void)m_list.Bind(Item(edit_ids::kLayers));
    (void)m_name.Bind(Item(edit_ids::kLayerName));
    (void)m_list.SetExtendedStyle(host::style::kListViewExGridLines |
                                  host::style::kListViewExCheckBoxes |
                                  host::style::kListViewExFullRowSelect);
    (void)m_list.InsertColumn(0, L"画層", 200);
    RefreshList();
    return result;
}

void CXrefGroupLayerEdit::RefreshList()
{
    (void)m_list.DeleteAllItems();
    for (const XrefLayerEntry& entry : m_working) {
        if (entry.groupName != m_group || entry.deleted == 1)
            continue;
        const int row = m_list.InsertItem(m_list.Count(), entry.layerName);
        (void)m_list.SetCheck(row, entry.displayFlag == 1);
    }
}

void CXrefGroupLayerEdit::AppendTicked(const std::wstring& layer)
{
    const int row = m_list.InsertItem(m_list.Count(), layer);
    (void)m_list.SetCheck(row, true);
    m_working.push_back({.groupName = m_group, .layerName = layer, .displayFlag = 1});
}

bool CXrefGroupLayerEdit::Lists(const std::wstring& layer) const
{
    for (int row = 0; row < m_list.Count(); ++row)
        if (m_list.ItemText(row) == layer)
            return true;
    return false;
}

void CXrefGroupLayerEdit::SelectRow(int row)
{
    (void)m_list.SetItemState(-1, 0, host::kListStateSelected);
    (void)m_list.SetItemState(row, kRowSelectedFocused, kRowSelectedFocused);
}

void CXrefGroupLayerEdit::AddTyped()
{
    const std::wstring layer = m_name.Handle().Text();
    if (layer.empty())
        return;
    if (Lists(layer)) {
        kxxref::Inform(this, kxxref::kNameTakenMessage);
        return;
    }
    AppendTicked(layer);
    (void)m_name.Handle().SetText(L"");
    SelectRow(m_list.Count() - 1);
}

void CXrefGroupLayerEdit::TakeDrawingLayers()
{
    const host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return;
    const host::StringList before = kxxref::RowTexts(m_list);
    for (const std::wstring& layer : kxxref::DrawingLayerNames(*db))
        if (std::find(before.begin(), before.end(), layer) == before.end())
            AppendTicked(layer);
    (void)m_name.Handle().SetText(L"");
    if (m_list.Count() > 0)
        SelectRow(m_list.Count() - 1);
}

void CXrefGroupLayerEdit::RenameSelected()
{
    const std::vector<int> rows = kxxref::SelectedRows(m_list);
    if (rows.empty())
        return;
    if (rows.size() > 1) {
        kxxref::Inform(this, kxxref::kSeveralLayersRenameMessage);
        return;
    }
    host::StringList others = kxxref::RowTexts(m_list);
    others.erase(others.begin() + rows.front());
    const std::wstring oldName = m_list.ItemText(rows.front());
    const auto name = kxxref::AskName(this, L"画層名入力", oldName, others);
    // An empty name would be saved as an entry the file reader drops: refused like a cancel.
    if (!name || name->empty())
        return;
    for (XrefLayerEntry& entry : m_working)
        if (entry.layerName == oldName)
            entry.layerName = *name;
    (void)m_list.SetItemText(rows.front(), 0, *name);
}

void CXrefGroupLayerEdit::DeleteSelected()
{
    host::StringList names;
    for (int row : kxxref::SelectedRows(m_list))
        names.push_back(m_list.ItemText(row));
    if (names.empty())
        return;
    const auto named = [&names](const std::wstring& layer) {
        return std::find(names.begin(), names.end(), layer) != names.end();
    };
    for (int row = m_list.Count() - 1; row >= 0; --row)
        if (named(m_list.ItemText(row)))
            (void)m_list.DeleteItem(row);
    for (XrefLayerEntry& entry : m_working)
        if (entry.groupName == m_group && named(entry.layerName))
            entry.deleted = 1;
}

void CXrefGroupLayerEdit::ImportFile()
{
    const auto chosen = host::RunFileDialog(
        {.file = kxxref::ReadXrefSetting(kxxref::kPathSection, kxxref::kLayerFilePathKey),
         .extension = L"csv",
         .filter = L"Data Files(*.csv)|*.csv|",
         .mustExist = true});
    if (!chosen || chosen->empty())
        return;
    const std::wstring path = kxxref::ChosenFilePath(chosen->front());
    if (!kxxref::WriteXrefSetting(kxxref::kPathSection, kxxref::kLayerFilePathKey, path))
        host::Print(kxxref::kOpenPathFailedLine);
    host::StringList names;
    if (!kxxref::ReadGroupLayerFile(host::PathArg(path), names))
        host::Print(kxxref::kReadFailedLine);
    for (const std::wstring& layer : names) {
        // Deleted entries count as held: a deleted layer does not come back.
        const bool held = std::any_of(m_working.begin(), m_working.end(), [&](const auto& e) {
            return e.groupName == m_group && e.layerName == layer;
        });
        if (!held)
            m_working.push_back({.groupName = m_group, .layerName = layer, .displayFlag = 1});
    }
    RefreshList();
}

void CXrefGroupLayerEdit::SortByLayer()
{
    kxxref::SortByName(m_working, m_descending ? 1 : 0);
    m_descending = !m_descending;
    RefreshList();
}

void CXrefGroupLayerEdit::OnAccept()
{
    std::erase_if(m_owner.entries,
                  [this](const XrefLayerEntry& entry) { return entry.groupName == m_group; });
    for (int row = 0; row < m_list.Count(); ++row)
        m_owner.entries.push_back({.groupName = m_group,
                                   .layerName = m_list.ItemText(row),
                                   .displayFlag = m_list.IsChecked(row) ? 1 : 0});
    End(host::kIdOk);
}

host::LResult CXrefGroupLayerEdit::OnMessage(host::Message& m)
{
    switch (m.id) {
        case host::msg::kKeyDown:
            // The layer-name field hands its Enter on: it adds the typed name.
            if (m.wParam == kEnterKey) {
                AddTyped();
                return 0;
            }
            break;
        case host::msg::kNotify: {
            const auto* header = host::PointerFromParam<const host::NotifyHeader>(m.lParam);
            if (header != nullptr && header->from == m_list.Handle() &&
                header->code == host::notify::kListColumnClick) {
                SortByLayer();
                return 0;
            }
            break;
        }
        case host::msg::kCommand:
            if (host::HighWord(m.wParam) != static_cast<unsigned>(host::notify::kButtonClicked))
                break;
            switch (host::LowWord(m.wParam)) {
                case edit_ids::kAdd:
                    AddTyped();
                    return 0;
                case edit_ids::kDelete:
                    DeleteSelected();
                    return 0;
                case edit_ids::kRename:
                    RenameSelected();
                    return 0;
                case edit_ids::kImport:
                    ImportFile();
                    return 0;
                case edit_ids::kTakeDrawing:
                    TakeDrawingLayers();
                    return 0;
                default:
                    break;
            }
            break;
        default:
            break;
    }
    return host::Dialog::OnMessage(m);
}
