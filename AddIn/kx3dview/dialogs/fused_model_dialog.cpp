#include "AddIn/kx3dview/dialogs/fused_model_dialog.h"

#include "AddIn/kx3dview/app/main_plugin.h"
#include "AddIn/kx3dview/app/strings.h"
#include "AddIn/kx3dview/fused/floor_drawings.h"
#include "AddIn/kx3dview/fused/overlay_floors.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/profile.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/button.h"
#include "host/ui/dialogs.h"
#include "host/ui/label.h"
#include "host/ui/menu.h"
#include "host/ui/messages.h"

#include <filesystem>

namespace kx3d {

namespace fused_dialog_local {

constexpr int kPathColumn = 0, kHeightColumn = 1, kOriginColumn = 2, kNameColumn = 3,
              kCopiesColumn = 4;

std::wstring OriginText(const host::Point3d& origin)
{
    return host::Format(L"%.15g,%.15g", origin.x, origin.y);
}

// The drawings the user chooses; empty on cancel.
host::StringList ChooseDrawings(bool several)
{
    host::FileDialogSpec spec;
    spec.title = LoadText(res::kChooseFloorsTitle);
    spec.file = L"*.dwg";
    spec.extension = L"DWG";
    spec.filter = L"Drawings (*.dwg;*.dxf)|*.dwg;*.dxf||";
    spec.multiSelect = several;
    return host::RunFileDialog(spec).value_or(host::StringList{});
}

// The floor read from the drawing, added to the list of the overlay.
FusedModelInfo OverlayFloor(const std::wstring& path, int reference)
{
    FusedModelInfo info;
    info.reference = reference;
    info.path = path;
    FloorDrawing floor;
    if (ReadFloorDrawing(path, floor) == 0) {
        info.floorHeight = host::WtoI(floor.heightText);
        info.origin = floor.origin;
    }
    return info;
}

}  // namespace fused_dialog_local

host::DialogTemplate FusedModelDialogTemplate()
{
    using namespace host::style;
    host::DialogTemplate t{.id = fused_dialog::kResource,
                           .caption = kFusedModelCaption,
                           .fontFace = L"MS Shell Dlg",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 340, 176}};
    t.items.push_back({-1, L"Static", L"階低", {7, 7, 40, 16}, 0});
    t.items.push_back({-1, L"Static", L"", {20, 18, 21, 140}, kLabelSunken});
    t.items.push_back({-1, L"Static", L"階高", {7, 143, 40, 152}, 0});
    t.items.push_back(
        {fused_dialog::kList,
         L"ListView",
         L"",
         {30, 18, 333, 140},
         kTabStop | kBorder | kListViewReport | kListViewSingleSel | kListViewShowSelAlways,
         kExStaticEdge});
    t.items.push_back(
        {fused_dialog::kOverlay, L"Button", L"上下３フロア重合せ", {30, 155, 130, 170}, kTabStop});
    t.items.push_back({host::kIdOk,
                       L"Button",
                       L"積層モデル作成",
                       {177, 155, 263, 170},
                       kTabStop | kButtonDefaultPush});
    t.items.push_back({host::kIdCancel, L"Button", L"キャンセル", {270, 155, 333, 170}, kTabStop});
    return t;
}

CFusedModel::CFusedModel(host::Window* owner) : host::Dialog(FusedModelDialogTemplate(), owner) {}

CFusedModel::~CFusedModel() = default;

int CFusedModel::RunModal(std::vector<FusedModelInfo>& floors)
{
    UseFloors(floors);
    return host::Dialog::RunModal();
}

bool CFusedModel::OnInit()
{
    (void)host::Dialog::OnInit();
    (void)m_list.Bind(Item(fused_dialog::kList));
    (void)m_list.SetExtendedStyle(host::style::kListViewExFullRowSelect |
                                  host::style::kListViewExCheckBoxes |
                                  host::style::kListViewExGridLines);
    const unsigned columns[] = {res::kFloorPathColumn, res::kFloorHeightColumn,
                                res::kFloorOriginColumn, res::kFloorNameColumn,
                                res::kFloorCopiesColumn};
    for (int c = 0; c < 5; ++c)
        (void)m_list.InsertColumn(c, LoadText(columns[c]), host::kListColumnLeft, -1, c);
    m_list.SetModeFlags(kxcomn::kListDragRows | kxcomn::kListDeleteRows |
                       kxcomn::kListPaintOffScreen);
    std::wstring customer;
    if (const std::optional<std::wstring> settings = MainSettingsFile();
        settings && !settings->empty())
        customer = host::ReadProfileString(*settings, L"CUSTOM", L"CUSTOMNAME", L"");
    (void)Item(fused_dialog::kOverlay)
        .Show(customer == LoadText(res::kOverlayCustomer) ? host::ShowCommand::Show
                                                          : host::ShowCommand::Hide);
    return true;
}

bool CFusedModel::SetRow(int row, const std::wstring& path, bool insert)
{
    FloorDrawing floor;
    if (path.empty() || ReadFloorDrawing(path, floor) != 0)
        return false;
    using namespace fused_dialog_local;
    m_list.SetCell(row, kPathColumn, path, !insert);
    m_list.SetCell(row, kHeightColumn, floor.heightText, true);
    m_list.SetCell(row, kOriginColumn, OriginText(floor.origin), true);
    m_list.SetCell(row, kNameColumn, floor.name, true);
    m_list.SetCell(row, kCopiesColumn, L"1", true);
    return true;
}

void CFusedModel::AddAt(int index, bool firstRows)
{
    const bool wasEmpty = m_list.Count() == 0;
    // Every drawing goes in at the same index: several chosen at once end up reversed.
    for (const std::wstring& path : fused_dialog_local::ChooseDrawings(true))
        (void)SetRow(index, path, true);
    if (firstRows && wasEmpty && m_list.Count() > 0) {
        m_list.SetWidths();
        // The first column's text starts after the row's check box: that much wider, the
        // paths show whole.
        const std::optional<host::RectPx> row = m_list.ItemRect(0);
        const std::optional<host::RectPx> label = m_list.ItemRect(0, host::kListRectLabel);
        if (row && label && label->left > row->left)
            (void)m_list.SetColumnWidth(0, m_list.ColumnWidth(0) + label->left - row->left);
        (void)m_list.SetCheck(0, true);
    }
}

void CFusedModel::AddFloors()
{
    AddAt(m_list.Count(), true);
}

void CFusedModel::InsertFloors()
{
    std::vector<int> selected;
    AddAt(m_list.GetSelected(selected) > 0 ? selected.front() : 0, false);
}

void CFusedModel::EditRow(int row, int column)
{
    if (row < 0 || row >= m_list.Count())
        return;
    if (column == fused_dialog_local::kPathColumn) {
        const host::StringList chosen = fused_dialog_local::ChooseDrawings(false);
        if (!chosen.empty())
            (void)SetRow(row, chosen.front(), false);
        return;
    }
    if (column != fused_dialog_local::kHeightColumn && column != fused_dialog_local::kOriginColumn)
        return;
    (void)m_list.Handle().ModifyStyle(0, host::style::kListViewEditLabels);
    if (m_list.StartCellEditor(row, column) == nullptr)
        (void)m_list.Handle().ModifyStyle(host::style::kListViewEditLabels, 0);
}

void CFusedModel::OverlayFloors()
{
    host::Document* active = host::DocumentManager::Get().MdiActive();
    const std::wstring path = active != nullptr ? active->FileName() : std::wstring();
    const std::optional<NeighbourFloors> neighbours = NeighbourFloorPaths(path);
    if (!neighbours) {
        (void)host::ShowMessageBox(Handle(), LoadText(res::kBadFloorFileName), L"",
                                   host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
        return;
    }
    std::error_code error;
    if (std::filesystem::exists(host::PathArg(neighbours->below).Resolve(), error))
        m_floors->push_back(fused_dialog_local::OverlayFloor(neighbours->below, 0));
    m_floors->push_back(fused_dialog_local::OverlayFloor(path, 1));
    if (std::filesystem::exists(host::PathArg(neighbours->above).Resolve(), error))
        m_floors->push_back(fused_dialog_local::OverlayFloor(neighbours->above, 0));
    End(host::kIdOk);
}

void CFusedModel::OnAccept()
{
    using namespace fused_dialog_local;
    if (m_floors != nullptr) {
        for (int row = 0; row < m_list.Count(); ++row) {
            const int copies = host::WtoI(m_list.ItemText(row, kCopiesColumn));
            const std::wstring origin = m_list.ItemText(row, kOriginColumn);
            const std::size_t comma = origin.find(L',');
            for (int copy = 1; copy <= copies; ++copy) {
                FusedModelInfo info;
                info.reference = m_list.IsChecked(row) ? 1 : 0;
                info.copyNumber = copy;
                info.floorHeight = host::WtoI(m_list.ItemText(row, kHeightColumn));
                info.path = m_list.ItemText(row, kPathColumn);
                if (comma != std::wstring::npos)
                    info.origin = {host::WtoF(origin.substr(0, comma)),
                                   host::WtoF(origin.substr(comma + 1)), 0};
                m_floors->push_back(std::move(info));
            }
        }
    }
    End(host::kIdOk);
}

void CFusedModel::KeepOneReference(int checked)
{
    for (int row = 0; row < m_list.Count(); ++row)
        if (row != checked && m_list.IsChecked(row))
            (void)m_list.SetCheck(row, false);
}

void CFusedModel::OnContextMenu(host::PointPx screen)
{
    host::Menu menu;
    (void)menu.AddItem(fused_dialog::kAddCommand, LoadText(res::kAddFloors));
    (void)menu.AddItem(fused_dialog::kInsertCommand, LoadText(res::kInsertFloors));
    const int chosen = host::TrackPopup(menu, screen, Handle(),
                                        host::kTrackRightButton | host::kTrackReturnCommand);
    if (chosen == fused_dialog::kAddCommand)
        AddFloors();
    else if (chosen == fused_dialog::kInsertCommand)
        InsertFloors();
}

host::LResult CFusedModel::OnMessage(host::Message& m)
{
    switch (m.id) {
        case host::msg::kContextMenu:
            if (host::WindowHandle::FromValue(static_cast<std::uintptr_t>(m.wParam)) ==
                m_list.Handle()) {
                OnContextMenu(host::PointFromLParam(m.lParam));
                return 0;
            }
            break;
        case kxcomn::kListDoubleClickMessage: {
            const auto* click = host::PointerFromParam<const host::ListViewNotify>(m.lParam);
            if (click == nullptr || click->item < 0)
                AddFloors();
            else
                EditRow(click->item, click->subItem);
            return 0;
        }
        case kxcomn::kListEditEndedMessage:
            (void)m_list.Handle().ModifyStyle(host::style::kListViewEditLabels, 0);
            return 0;
        case kxcomn::kListRowsDeletedMessage:
            return 0;
        case host::msg::kNotify: {
            const auto* header = host::PointerFromParam<const host::NotifyHeader>(m.lParam);
            if (header != nullptr && header->from == m_list.Handle() &&
                header->code == host::notify::kListItemChanged) {
                const auto* change = host::PointerFromParam<const host::ListViewNotify>(m.lParam);
                if ((change->newState & host::kListStateImageMask) == host::ListStateImage(2) &&
                    (change->oldState & host::kListStateImageMask) != host::ListStateImage(2))
                    KeepOneReference(change->item);
            }
            break;
        }
        case host::msg::kCommand:
            if (host::LowWord(m.wParam) == fused_dialog::kOverlay) {
                OverlayFloors();
                return 0;
            }
            break;
        default:
            break;
    }
    return host::Dialog::OnMessage(m);
}

}  // namespace kx3d
