// The shell folder tree: filling from the namespace, lazy first expansion, selection and clicks
// that make folders current and tell the associated window, and opening along a path.
#include "kxcomn/ui/shell_tree.h"

#include "kxcomn/data/settings_values.h"

#include "host/base/current_folder.h"
#include "host/base/paths.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/input_messages.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <algorithm>

namespace {

// The wait cursor shown while a folder is read, with the platform's number.
constexpr int kShellTreeWaitCursor = 32514;
// Longer path components are not bound while a root's parent path is followed.
constexpr std::size_t kLongestComponent = 259;

std::wstring WithoutTrailingSeparator(std::wstring path)
{
    while (!path.empty() && path.back() == L'\\')
        path.pop_back();
    return path;
}

// Capture, wait cursor and no redrawing while a folder is read; all undone on every return.
class ReadingScope {
public:
    explicit ReadingScope(host::WindowHandle tree)
        : m_tree(tree), m_cursor(host::SetCursorShape(kShellTreeWaitCursor))
    {
        tree.CaptureMouse();
        host::Send(m_tree, host::msg::kSetRedraw, 0);
    }
    ~ReadingScope()
    {
        host::Send(m_tree, host::msg::kSetRedraw, 1);
        if (host::MouseCaptureWindow() == m_tree)
            host::ReleaseMouse();
        host::SetCursorShape(m_cursor);
    }
    ReadingScope(const ReadingScope&) = delete;
    ReadingScope& operator=(const ReadingScope&) = delete;

private:
    host::WindowHandle m_tree;
    int m_cursor;
};

// No redrawing while the tree changes several items.
class NoRedrawScope {
public:
    explicit NoRedrawScope(host::WindowHandle tree) : m_tree(tree)
    {
        host::Send(m_tree, host::msg::kSetRedraw, 0);
    }
    ~NoRedrawScope()
    {
        host::Send(m_tree, host::msg::kSetRedraw, 1);
        m_tree.Invalidate();
    }
    NoRedrawScope(const NoRedrawScope&) = delete;
    NoRedrawScope& operator=(const NoRedrawScope&) = delete;

private:
    host::WindowHandle m_tree;
};

}  // namespace

CShellTree::CShellTree() = default;

CShellTree::~CShellTree()
{
    // The base destructor destroys a live window without telling this object.
    if (Handle().Exists())
        FreeAllItemData(Root());
}

bool CShellTree::Create(host::WindowSpec spec)
{
    if (spec.className.empty())
        spec.className = std::wstring(host::kTreeViewClass);
    PreCreateWindow(spec);
    return Window::Create(spec);
}

void CShellTree::PreCreateWindow(host::WindowSpec& spec)
{
    spec.style |= host::style::kTreeHasButtons | host::style::kTreeHasLines |
                  host::style::kTreeLinesAtRoot | host::style::kTreeShowSelectionAlways;
}

void CShellTree::AssociateWnd(host::Window* window)
{
    m_associated = window == nullptr ? host::WindowHandle{} : window->Handle();
}

void CShellTree::SetCallFolder(ShellTreeItems callback, int param)
{
    m_folderCallback = std::move(callback);
    m_folderParam = param;
}

ShellTreeItemData* CShellTree::ItemDataOf(host::TreeItem item) const
{
    if (item == 0)
        return nullptr;
    return host::PointerFromParam<ShellTreeItemData>(ItemData(item));
}

int CShellTree::InitSystemImageLists()
{
    const host::ImageList* icons = host::ShellSmallIconList(L"C:\\");
    if (icons == nullptr)
        return 0;
    SetImageList(icons, host::kTreeImageNormal);
    return 1;
}

int CShellTree::TreeViewCompareProc(host::LParam first, host::LParam second, host::LParam)
{
    const auto* a = host::PointerFromParam<const ShellTreeItemData>(first);
    const auto* b = host::PointerFromParam<const ShellTreeItemData>(second);
    if (a == nullptr || b == nullptr || a->parentFolder == nullptr)
        return 0;
    const std::optional<int> order = a->parentFolder->CompareIds(0, a->relative, b->relative);
    if (!order)
        return 0;
    return static_cast<std::int16_t>(static_cast<unsigned>(*order) & 0xFFFFu);
}

void CShellTree::SortTopLevel()
{
    SortChildrenBy(host::kTreeRoot, &CShellTree::TreeViewCompareProc, 0);
}

void CShellTree::FillTree(bool desktopMode)
{
    m_desktopMode = desktopMode;
    const auto desktop = host::ShellFolder::Desktop();
    DeleteItem(host::kTreeRoot);
    FillChildren(desktop, desktop->AbsoluteIds(), host::kTreeRoot, nullptr, -1, m_filter);
    SortTopLevel();
    Expand(Root());
}

void CShellTree::PopulateTree(const std::wstring& rootPath, bool keep,
                              const ShellTreeFilter* filter)
{
    const auto desktop = host::ShellFolder::Desktop();
    if (!keep) {
        DeleteItem(host::kTreeRoot);
        m_rootList.clear();
    }
    // "D:\Lib\Parts": the root is named "Parts", its parent path is "D:\Lib\".
    const int cut = host::FindLast(rootPath, L'\\');
    const std::wstring name = rootPath.substr(static_cast<std::size_t>(cut + 1));
    std::wstring parentPath = rootPath.substr(0, static_cast<std::size_t>(std::max(cut, 0)));
    if (parentPath.empty() || parentPath.back() != L'\\')
        parentPath += L'\\';
    m_currentRootPath = parentPath;
    m_rootList.push_back(parentPath);
    const int rootIndex = static_cast<int>(m_rootList.size()) - 1;

    // Down from the desktop, one component (with its separator) at a time, as far as it goes.
    std::shared_ptr<host::ShellFolder> folder = desktop;
    for (const std::wstring& component : host::Split(parentPath, L"\\", /*keepEmpty=*/false)) {
        if (component.size() > kLongestComponent)
            break;
        const auto ids = folder->ParseDisplayName(component + L"\\");
        if (!ids)
            break;
        auto next = folder->BindToFolder(*ids);
        if (next == nullptr)
            break;
        folder = std::move(next);
    }
    const host::ShellIdList folderIds = GetItemIDList(parentPath).value_or(folder->AbsoluteIds());
    FillChildren(folder, folderIds, host::kTreeRoot, name.c_str(), rootIndex,
                 filter != nullptr && *filter ? *filter : m_filter);
    if (!keep) {
        SortTopLevel();
        Expand(Root());
        Select(Root());
    }
}

void CShellTree::FillChildren(const std::shared_ptr<host::ShellFolder>& folder,
                              const host::ShellIdList& folderIds, host::TreeItem parent,
                              const wchar_t* nameFilter, int rootIndex,
                              const ShellTreeFilter& filter)
{
    if (m_fillMode != 0)
        FillTreeViewFile(folder, folderIds, parent, nameFilter, rootIndex, filter);
    else
        FillTreeView(folder, folderIds, parent, nameFilter, rootIndex, filter);
}

void CShellTree::FillTreeView(const std::shared_ptr<host::ShellFolder>& folder,
                              const host::ShellIdList& folderIds, host::TreeItem parent,
                              const wchar_t* nameFilter, int rootIndex,
                              const ShellTreeFilter& filter)
{
    Fill(folder, folderIds, parent, nameFilter, rootIndex, filter, /*fileMode=*/false);
}

void CShellTree::FillTreeViewFile(const std::shared_ptr<host::ShellFolder>& folder,
                                  const host::ShellIdList& folderIds, host::TreeItem parent,
                                  const wchar_t* nameFilter, int rootIndex,
                                  const ShellTreeFilter& filter)
{
    Fill(folder, folderIds, parent, nameFilter, rootIndex, filter, /*fileMode=*/true);
}

host::TreeItem CShellTree::InsertPrepared(TreeInfo& info)
{
    if (info.data == nullptr)
        return 0;
    host::TreeViewInsert insert = info.insert;
    insert.item.param = host::LParamFromPointer(info.data.get());
    const auto item = static_cast<host::TreeItem>(
        host::Send(Handle(), host::msg::kTreeInsertItem, 0, host::LParamFromPointer(&insert)));
    if (item != 0)
        (void)info.data.release();  // the tree owns it now; freed when the item is deleted
    return item;
}

void CShellTree::Fill(const std::shared_ptr<host::ShellFolder>& folder,
                      const host::ShellIdList& folderIds, host::TreeItem parent,
                      const wchar_t* nameFilter, int rootIndex, const ShellTreeFilter& filter,
                      bool fileMode)
{
    if (folder == nullptr)
        return;
    const ReadingScope reading(Handle());
    const auto items =
        folder->Enumerate(host::shell_enum::kFolders | host::shell_enum::kNonFolders);
    if (!items)
        return;
    const unsigned asked = host::shell_attr::kFolder | host::shell_attr::kHasSubfolder |
                           (fileMode ? host::shell_attr::kFileSystem : 0u);
    std::vector<TreeInfo> folders;
    std::vector<TreeInfo> files;
    host::TreeItem last = host::kTreeLast;
    int given = 0;  // folders (in file mode: items) the enumeration gave
    for (const host::ShellIdList& relative : *items) {
        const unsigned attributes = folder->Attributes(relative, asked);
        const bool isFolder = (attributes & host::shell_attr::kFolder) != 0;
        if (!fileMode) {
            if ((attributes & (host::shell_attr::kFolder | host::shell_attr::kHasSubfolder)) == 0 ||
                !isFolder)
                continue;
        }
        ++given;
        const auto name = folder->DisplayName(relative, host::shell_name::kNormal);
        if (!name)
            break;  // the enumeration ends here; what went in stays
        if (nameFilter != nullptr && !host::EqualCaseless(*name, nameFilter))
            continue;
        TreeInfo info;
        info.displayName = *name;
        info.parsingName =
            folder->DisplayName(relative, host::shell_name::kForParsing).value_or(std::wstring());
        info.data = std::make_unique<ShellTreeItemData>();
        info.data->rootIndex = rootIndex;
        info.data->parentFolder = folder;
        info.data->relative = relative;
        info.data->absolute = host::JoinIdLists(folderIds, relative);
        info.insert.parent = parent;
        info.insert.after = last;
        info.insert.item.text = *name;
        info.insert.item.image = host::ShellSmallIconIndex(info.data->absolute, false);
        info.insert.item.selectedImage = host::ShellSmallIconIndex(info.data->absolute, true);
        info.insert.item.children =
            fileMode ? (isFolder ? 1 : 0)
                     : ((attributes & host::shell_attr::kHasSubfolder) != 0 ? 1 : 0);
        if (fileMode && !isFolder) {
            files.push_back(std::move(info));
            continue;
        }
        if (m_folderCallback) {
            info.param = m_folderParam;
            folders.push_back(std::move(info));
            continue;
        }
        if (filter && !filter(info.displayName, info.parsingName, info.data.get(), info.insert))
            continue;
        if (const host::TreeItem inserted = InsertPrepared(info); inserted != 0)
            last = inserted;
    }
    if (m_folderCallback)
        m_folderCallback(*this, nameFilter, parent, folders);
    if (fileMode && m_fileCallback)
        m_fileCallback(*this, nameFilter, parent, files);
    if (given == 0 && parent != host::kTreeRoot)
        SetChildrenFlag(parent, 0);
}

void CShellTree::SetChildrenFlag(host::TreeItem item, int children)
{
    auto data = Item(item);
    if (!data)
        return;
    data->children = children;
    host::Send(Handle(), host::msg::kTreeSetItem, 0, host::LParamFromPointer(&*data));
}

void CShellTree::OnItemExpanding(const host::TreeViewNotify& n)
{
    if ((n.newItem.state & host::kTreeStateExpandedOnce) != 0)
        return;
    const ShellTreeItemData* data = ItemDataOf(n.newItem.item);
    if (data == nullptr || data->parentFolder == nullptr)
        return;
    const NoRedrawScope noRedraw(Handle());
    const auto folder = data->parentFolder->BindToFolder(data->relative);
    if (folder == nullptr)
        return;
    // Copies: the enumeration may change the item.
    const host::ShellIdList absolute = data->absolute;
    const int rootIndex = data->rootIndex;
    FillChildren(folder, absolute, n.newItem.item, nullptr, rootIndex, m_filter);
}

bool CShellTree::DoubleClickChooses() const
{
    const std::wstring value =
        kxcomn::ReadMainSetting(kxcomn::kShellTreeOptionSection, kxcomn::kShellTreeOptionKey)
            .value_or(std::wstring());
    return value.find(kxcomn::kShellTreeDoubleClick) != std::wstring::npos;
}

void CShellTree::SendToAssociated(host::MessageId id, host::WParam wParam, const std::wstring& text)
{
    if (!m_associated.IsNull())
        host::Send(m_associated, id, wParam, host::LParamFromPointer(text.c_str()));
}

void CShellTree::MakeFolderCurrent(const std::wstring& folder)
{
    m_currentFolder = folder;
    (void)host::SetCurrentFolder(folder);  // a folder that went away leaves the old one current
    SendToAssociated(kxcomn::kShellTreeFolderChanged, 0, folder);
}

void CShellTree::OnSelChanged(const host::TreeViewNotify& n)
{
    if (m_selectionOff)
        return;
    const host::TreeItem item = n.newItem.item;
    const ShellTreeItemData* data = ItemDataOf(item);
    if (data == nullptr || data->parentFolder == nullptr)
        return;
    const NoRedrawScope noRedraw(Handle());
    const bool doubleClickChooses = DoubleClickChooses();
    const std::wstring fullPath =
        data->parentFolder->DisplayName(data->relative, host::shell_name::kForParsing)
            .value_or(std::wstring());
    const bool isFolder = data->parentFolder->BindToFolder(data->relative) != nullptr;
    if (isFolder && !m_desktopMode) {
        std::wstring folderPath;
        GetSelectedFolderPath(folderPath);
        m_currentItem = item;
        MakeFolderCurrent(folderPath);
        if (!doubleClickChooses && (m_fillMode == 0 || m_fillMode == 2))
            SendToAssociated(kxcomn::kShellTreeItemChosen, 1, fullPath);
        if (m_combo != nullptr && m_combo->Handle().Exists()) {
            if (m_combo->SelectString(-1, folderPath) < 0)
                m_combo->SetSelection(m_combo->AddString(folderPath));
        }
        return;
    }
    if (m_fillMode == 0)
        return;
    const host::PathParts parts = host::SplitPath(fullPath);
    const std::wstring folder = WithoutTrailingSeparator(parts.drive + parts.folder);
    if (folder != m_currentFolder)
        MakeFolderCurrent(folder);
    SendToAssociated(kxcomn::kShellTreeItemChosen, doubleClickChooses ? 0 : 1, fullPath);
}

host::TreeItem CShellTree::ItemUnderCursor() const
{
    return HitTest(Handle().ToClient(host::CursorPos()));
}

void CShellTree::OnClick()
{
    const host::TreeItem item = ItemUnderCursor();
    if (item == 0)
        return;
    const bool wasSelected = item == Selection();
    Select(item);
    if (wasSelected)
        ChooseItem(item);
}

void CShellTree::OnDoubleClick()
{
    const host::TreeItem item = ItemUnderCursor();
    if (item == 0)
        return;
    Select(item);
    ChooseItem(item);
}

// What a double click does to an item: its folder becomes current, and the item is chosen.
void CShellTree::ChooseItem(host::TreeItem item)
{
    const ShellTreeItemData* data = ItemDataOf(item);
    if (data == nullptr || data->parentFolder == nullptr)
        return;
    const std::wstring fullPath =
        data->parentFolder->DisplayName(data->relative, host::shell_name::kForParsing)
            .value_or(std::wstring());
    std::wstring folder = fullPath;
    const auto real = host::FindCaseless(fullPath);
    const bool isDirectory = real && std::filesystem::is_directory(*real);
    if (!isDirectory && host::FileNameDot(fullPath).has_value()) {
        const host::PathParts parts = host::SplitPath(fullPath);
        folder = parts.drive + parts.folder;
    }
    folder = WithoutTrailingSeparator(folder);
    if (folder != m_currentFolder)
        MakeFolderCurrent(folder);
    SendToAssociated(kxcomn::kShellTreeItemChosen, 1, fullPath);
}

void CShellTree::TunnelTree(std::wstring path)
{
    m_desktopMode = false;
    if (path.empty() || path.back() != L'\\')
        path += L'\\';
    const host::PathParts parts = host::SplitPath(path);
    const host::StringList components = host::Split(parts.folder, L"\\", /*keepEmpty=*/false);
    if (components.empty() || SearchTree(Root(), components.front(), 1) == 0)
        return;
    const NoRedrawScope noRedraw(Handle());
    for (std::size_t i = 1; i < components.size(); ++i) {
        const host::TreeItem selected = Selection();
        Expand(selected);
        if (SearchTree(Child(selected), components[i], 1) == 0)
            break;
    }
}

int CShellTree::SearchTree(host::TreeItem first, const std::wstring& text, int kind)
{
    const std::wstring wanted = host::ToUpperWide(text);
    for (host::TreeItem item = first; item != 0; item = NextSibling(item)) {
        std::wstring path;
        if (GetFolderItemPath(item, path) == 0)
            continue;
        const std::wstring candidate = kind == 0 ? host::SplitPath(path).drive : ItemText(item);
        if (host::ToUpperWide(candidate) != wanted)
            continue;
        EnsureVisible(item);
        Select(item);
        return 1;
    }
    return 0;
}

int CShellTree::GetFolderItemPath(host::TreeItem item, std::wstring& path)
{
    const ShellTreeItemData* data = ItemDataOf(item);
    if (data == nullptr || data->parentFolder == nullptr)
        return 0;
    const unsigned attributes = data->parentFolder->Attributes(
        data->relative, host::shell_attr::kFolder | host::shell_attr::kFileSystem);
    if ((attributes & host::shell_attr::kFolder) == 0 ||
        (attributes & host::shell_attr::kFileSystem) == 0)
        return 0;
    const auto parsing =
        data->parentFolder->DisplayName(data->relative, host::shell_name::kForParsing);
    if (!parsing || parsing->empty())
        return 0;
    path = *parsing;
    return 1;
}

int CShellTree::GetSelectedFolderPath(std::wstring& path)
{
    const host::TreeItem item = Selection();
    const ShellTreeItemData* data = ItemDataOf(item);
    if (data == nullptr || data->parentFolder == nullptr ||
        data->parentFolder->BindToFolder(data->relative) == nullptr)
        return 0;
    std::wstring ownPath;
    if (GetFolderItemPath(item, ownPath) == 0)
        return 0;
    if (data->rootIndex >= 0 && data->rootIndex < static_cast<int>(m_rootList.size())) {
        m_currentRootPath = m_rootList[static_cast<std::size_t>(data->rootIndex)];
        path = m_currentRootPath + GetTreePath(item);
    } else {
        path = ownPath;
    }
    return 1;
}

std::wstring CShellTree::GetCurrentTreePath()
{
    return GetTreePath(Selection());
}

std::wstring CShellTree::GetTreePath(host::TreeItem item)
{
    std::wstring path;
    for (host::TreeItem at = item; at != 0; at = Parent(at))
        path = path.empty() ? ItemText(at) : ItemText(at) + m_separator + path;
    return path;
}

std::optional<host::ShellIdList> CShellTree::GetItemIDList(std::wstring path) const
{
    if (!path.empty() && path.back() == L'\\')
        path.pop_back();
    return host::ShellFolder::Desktop()->ParseDisplayName(path);
}

void CShellTree::FreeAllItemData(host::TreeItem first)
{
    for (host::TreeItem item = first; item != 0; item = NextSibling(item)) {
        FreeAllItemData(Child(item));
        delete ItemDataOf(item);
        SetItemData(item, 0);
    }
}

host::LResult CShellTree::OnMessage(host::Message& m)
{
    switch (m.id) {
        case host::msg::kCreate: {
            const host::LResult result = Default(m);
            if (result != -1 && m_imagesEnabled)
                InitSystemImageLists();
            return result;
        }
        case host::msg::kDestroy:
            m_selectionOff = false;
            // The items' data goes here, whoever hears of the deletions that follow.
            FreeAllItemData(Root());
            return Default(m);
        default:
            return TreeView::OnMessage(m);
    }
}

bool CShellTree::OnReflected(host::Message& m, host::LResult& result)
{
    if (m.id != host::msg::kNotify)
        return TreeView::OnReflected(m, result);
    const auto* header = host::PointerFromParam<const host::NotifyHeader>(m.lParam);
    const auto* tree = host::PointerFromParam<const host::TreeViewNotify>(m.lParam);
    result = 0;
    switch (header->code) {
        case host::notify::kClick:
            OnClick();
            return true;
        case host::notify::kDoubleClick:
            OnDoubleClick();
            return true;
        case host::notify::kRightClick:
            if (m_contextMenu)
                m_contextMenu(*this, Handle(), Handle().ToClient(host::CursorPos()));
            return true;
        case host::notify::kTreeDeleteItem:
            delete host::PointerFromParam<ShellTreeItemData>(tree->oldItem.param);
            return true;
        case host::notify::kTreeSelChanged:
            OnSelChanged(*tree);
            return true;
        case host::notify::kTreeItemExpanding:
            OnItemExpanding(*tree);
            return true;
        default:
            return TreeView::OnReflected(m, result);
    }
}
