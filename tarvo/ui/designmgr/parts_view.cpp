// The drawing list: rows from the folder, the selection shown in the preview, placement, the
// remembered location of each context.
#include "tarvo/ui/designmgr/parts_view.h"

#include "tarvo/ui/designmgr/drawing_pane_host.h"
#include "tarvo/ui/designmgr/gs_preview.h"

#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/ui/controls.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <filesystem>
#include <system_error>

namespace parts_view_local {

constexpr wchar_t kNameHeading[] = L"部品名";
constexpr wchar_t kNameSuffix[] = L"名";
// The extension texts the rows carry (the item data points at one of them).
const std::wstring kDwgExtension = L".dwg";
const std::wstring kDxfExtension = L".dxf";

// The base names of the folder's files with the extension (any case), in the order found.
std::vector<std::wstring> FilesWithExtension(const std::wstring& folder,
                                             const std::wstring& extension)
{
    std::vector<std::wstring> names;
    std::error_code error;
    const std::filesystem::path dir = host::PathArg(folder).Resolve();
    for (std::filesystem::directory_iterator it(dir, error), end; !error && it != end;
         it.increment(error)) {
        if (!it->is_regular_file(error))
            continue;
        const std::wstring file = host::PathToText(it->path().filename());
        const std::size_t dot = file.rfind(L'.');
        if (dot == std::wstring::npos || dot == 0 ||
            !host::EqualCaseless(file.substr(dot), extension))
            continue;
        names.push_back(file.substr(0, dot));
    }
    return names;
}

std::wstring BaseNameOf(const std::wstring& path)
{
    std::wstring name = path.substr(path.find_last_of(L"\\/") == std::wstring::npos
                                        ? 0
                                        : path.find_last_of(L"\\/") + 1);
    if (const std::size_t dot = name.rfind(L'.'); dot != std::wstring::npos)
        name.erase(dot);
    return name;
}

}  // namespace parts_view_local


CMyDropTarget::~CMyDropTarget() = default;

CPartsView::CPartsView() = default;

CPartsView::~CPartsView() = default;

int CPartsView::OnCreate()
{
    if (!m_list.Create({.className = std::wstring(host::kListViewClass),
                        .style = host::style::kChild | host::style::kVisible |
                                 host::style::kClipChildren | host::style::kTabStop |
                                 host::style::kListViewReport | host::style::kListViewSingleSel |
                                 host::style::kListViewShowSelAlways,
                        .rect = Handle().ClientRect(),
                        .parent = Handle(),
                        .id = kListId}))
        return -1;
    (void)m_list.SetExtendedStyle(host::style::kListViewExGridLines);
    (void)m_list.InsertColumn(0, parts_view_local::kNameHeading);  // the heading's width + 20
    (void)m_dropTarget.Register(Handle());
    return 0;
}

void CPartsView::OnSize()
{
    if (!m_list.Handle().Exists())
        return;
    const host::RectPx client = Handle().ClientRect();
    (void)m_list.Handle().Place(client);
    (void)m_list.SetColumnWidth(0, client.Width());
}

void CPartsView::AddRow(const std::wstring& name, const std::wstring* extension)
{
    // Sorted by name; equal names keep the order they came in (".dwg" before ".dxf").
    int at = m_list.Count();
    for (int row = 0; row < m_list.Count(); ++row)
        if (name < m_list.ItemText(row)) {
            at = row;
            break;
        }
    (void)m_list.InsertItem(at, name, -1, host::LParamFromPointer(extension));
}

void CPartsView::SetLocation(const std::wstring& location)
{
    if (m_contextIndex >= 0 && m_contextIndex < static_cast<int>(m_contexts.size()))
        m_contexts[static_cast<std::size_t>(m_contextIndex)].location = location;
}

void CPartsView::ShowFolder(const std::wstring& folder)
{
    (void)m_list.DeleteAllItems();
    m_folder = folder;
    if (!m_folder.empty() && m_folder.back() != L'\\')
        m_folder += L'\\';
    SetLocation(m_folder);
    for (const std::wstring& name : parts_view_local::FilesWithExtension(m_folder, parts_view_local::kDwgExtension))
        AddRow(name, &parts_view_local::kDwgExtension);
    for (const std::wstring& name : parts_view_local::FilesWithExtension(m_folder, parts_view_local::kDxfExtension))
        AddRow(name, &parts_view_local::kDxfExtension);
    if (tarvo::ui::DrawingPaneHost* frame = tarvo::ui::DrawingPaneHostOf(*this)) {
        frame->OnDrawingFolderShown(m_folder);
        if (CGsPreView* preview = frame->DrawingPreview())
            (void)preview->ShowDrawing(L"");
    }
}

std::wstring CPartsView::RowPath(int row) const
{
    if (row < 0 || row >= m_list.Count())
        return {};
    const auto* extension = host::PointerFromParam<const std::wstring>(m_list.ItemData(row));
    return m_folder + m_list.ItemText(row) + (extension != nullptr ? *extension : L"");
}

void CPartsView::ShowSelected(int row)
{
    const std::wstring path = RowPath(row);
    if (path.empty())
        return;
    if (tarvo::ui::DrawingPaneHost* frame = tarvo::ui::DrawingPaneHostOf(*this))
        if (CGsPreView* preview = frame->DrawingPreview())
            (void)preview->ShowDrawing(path);
    SetLocation(path);
}

void CPartsView::PlaceSelected()
{
    const std::wstring path = RowPath(m_list.GetNextItem(-1, host::kListNextSelected));
    tarvo::ui::DrawingPaneHost* frame = tarvo::ui::DrawingPaneHostOf(*this);
    if (path.empty() || frame == nullptr)
        return;
    if (frame->DrawingHostKind() == tarvo::ui::DrawingPaneHost::Kind::CompositeDrawings) {
        frame->SetChosenDrawing(path);
        tarvo::ui::SendDrawingCommand(L"KX_DWG_DRAW");
    } else {
        (void)tarvo::ui::SendPlaceDrawing(path);
    }
}

bool CPartsView::SelectFile(const std::wstring& path)
{
    const std::wstring name = parts_view_local::BaseNameOf(path);
    if (name.empty())
        return false;
    for (int row = 0; row < m_list.Count(); ++row) {
        if (m_list.ItemText(row) != name)
            continue;
        (void)m_list.SetItemState(row, host::kListStateSelected | host::kListStateFocused,
                                  host::kListStateSelected | host::kListStateFocused);
        (void)m_list.EnsureVisible(row);
        return true;
    }
    return false;
}

std::wstring CPartsView::SwitchContext(const std::wstring& name)
{
    if (m_list.Handle().Exists()) {
        (void)m_list.DeleteColumn(0);
        (void)m_list.InsertColumn(0, name + parts_view_local::kNameSuffix);
        OnSize();
    }
    for (std::size_t i = 0; i < m_contexts.size(); ++i)
        if (m_contexts[i].name == name) {
            m_contextIndex = static_cast<int>(i);
            return m_contexts[i].location;
        }
    m_contexts.push_back({name, L""});
    m_contextIndex = static_cast<int>(m_contexts.size()) - 1;
    return {};
}

host::LResult CPartsView::OnMessage(host::Message& m)
{
    switch (m.id) {
        case host::msg::kCreate:
            if (host::View::OnMessage(m) == -1)
                return -1;
            return OnCreate();
        case host::msg::kSize:
            OnSize();
            break;
        case kShowFolderMessage:
            if (const auto* folder = host::PointerFromParam<const wchar_t>(m.lParam))
                ShowFolder(folder);
            return 0;
        case kSelectFileMessage:
            if (const auto* path = host::PointerFromParam<const wchar_t>(m.lParam))
                if (SelectFile(path) && m.wParam != 0)
                    PlaceSelected();
            return 0;
        case kxcomn::kListDoubleClickMessage:
            PlaceSelected();
            return 0;
        case host::msg::kNotify: {
            const auto* change = host::PointerFromParam<const host::ListViewNotify>(m.lParam);
            if (change != nullptr && change->header.from == m_list.Handle() &&
                change->header.code == host::notify::kListItemChanged &&
                (change->changed & host::kListItemState) != 0 &&
                (change->newState & host::kListStateSelected) != 0 &&
                (change->newState ^ change->oldState) != 0)
                ShowSelected(change->item);
            break;
        }
        case host::msg::kDestroy:
            m_dropTarget.Revoke();
            break;
        default:
            break;
    }
    return host::View::OnMessage(m);
}
