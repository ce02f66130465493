// A tree control over the shell namespace, for browsing the folders of the parts library: the
// owner adds root folders (PopulateTree), folders are read when first opened, TunnelTree opens
// the tree along a path, and the selected folder's path is asked with GetSelectedFolderPath.
// Selecting or opening an item makes its folder the process's current folder and tells the
// associated window (kShellTreeFolderChanged, kShellTreeItemChosen); an associated combo box
// follows the selected folder. Callbacks may vet or adjust each folder before it goes in, take
// over the insertion of folders and files, and show a context menu.
//
// The tree's parent must be a bound window (host::Window), which hands the tree's notifications
// back to it.
#pragma once

#include "kxcomn/export.h"

#include "host/base/text.h"
#include "host/ui/shell_folders.h"
#include "host/ui/tree_view.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace host {
class ComboBox;
}

namespace kxcomn {

// Sent to the associated window: the current folder changed (wParam 0, lParam the folder path
// as const wchar_t*, without trailing "\"); an item was chosen (wParam 1, or 0 for a selection
// while double clicks choose, lParam the item's full path).
constexpr host::MessageId kShellTreeFolderChanged = 0x1400;
constexpr host::MessageId kShellTreeItemChosen = 0x1402;

// Section and key of the main settings file whose value, when it contains kShellTreeDoubleClick,
// makes a double click (not a selection) choose an item.
inline constexpr wchar_t kShellTreeOptionSection[] = L"ｵﾌﾟｼｮﾝ";
inline constexpr wchar_t kShellTreeOptionKey[] = L"DRAWING_MANAGER";
inline constexpr wchar_t kShellTreeDoubleClick[] = L",DCLK=ON";

}  // namespace kxcomn

// The number every item of the tree carries: where it came from in the namespace.
struct KXCOMN_API ShellTreeItemData {
    int rootIndex = -1;  // into the root list; -1 for trees filled by FillTree
    std::shared_ptr<host::ShellFolder> parentFolder;
    host::ShellIdList relative;  // the item in its parent folder
    host::ShellIdList absolute;  // the item from the desktop
};

// An item prepared for insertion, handed to the folder and file callbacks. The item data stays
// owned here until CShellTree::InsertPrepared takes it into the tree; what no callback inserts
// is freed with the array.
struct KXCOMN_API TreeInfo {
    int param = -1;  // the folder callback parameter (folders only)
    std::wstring displayName;
    std::wstring parsingName;     // the full path
    host::TreeViewInsert insert;  // parent, insert-after, text, images, children flag
    std::unique_ptr<ShellTreeItemData> data;
};

class CShellTree;

// Vets a folder before insertion: true inserts it as insert describes (the callback may change
// it), false drops it.
using ShellTreeFilter =
    std::function<bool(const std::wstring& displayName, const std::wstring& parsingName,
                       ShellTreeItemData* data, host::TreeViewInsert& insert)>;
// Takes over the insertion of the folders (or, in file mode, receives the files) of one
// enumeration; filter is the name filter or null.
using ShellTreeItems = std::function<void(CShellTree& tree, const wchar_t* filter,
                                          host::TreeItem parent, std::vector<TreeInfo>& items)>;
// A right click at point (client coordinates of window).
using ShellTreeContextMenu =
    std::function<void(CShellTree& tree, host::WindowHandle window, host::PointPx point)>;

class KXCOMN_API CShellTree : public host::TreeView {
public:
    CShellTree();
    ~CShellTree() override;

    // Creates the tree window with PreCreateWindow's styles (the tree class when spec names none).
    bool Create(host::WindowSpec spec);
    // Adds has-buttons, has-lines, lines-at-root and show-selection-always.
    virtual void PreCreateWindow(host::WindowSpec& spec);

    void AssociateCombo(host::ComboBox* combo) { m_combo = combo; }
    // The window that receives kShellTreeFolderChanged and kShellTreeItemChosen; null: none.
    void AssociateWnd(host::Window* window);
    // 0: folders only; any other value: folders and files (file mode).
    void FillTreeMode(int mode) { m_fillMode = mode; }
    void SetEnableImage(bool enable) { m_imagesEnabled = enable; }
    void SetCallFolder(ShellTreeItems callback, int param);
    void SetCallback(ShellTreeFilter filter) { m_filter = std::move(filter); }
    void SetCallfile(ShellTreeItems callback) { m_fileCallback = std::move(callback); }
    void SetContMenu(ShellTreeContextMenu callback) { m_contextMenu = std::move(callback); }
    // While off, selection changes are ignored; destroying the window turns handling on again.
    void SetSelectionHandlingOff(bool off) { m_selectionOff = off; }

    // Fills the tree with the desktop's folders; desktopMode treats selected folders as files.
    void FillTree(bool desktopMode);
    // Adds the folder rootPath ("D:\Lib\Parts") as a top-level item. Without keep, the tree and
    // the root list are emptied first and the new root is expanded and selected afterwards.
    // filter: null uses the stored filter callback.
    void PopulateTree(const std::wstring& rootPath, bool keep, const ShellTreeFilter* filter);
    // Enumerates folder (whose absolute list is folderIds) under parent: folders only, or in
    // file mode (FillTreeViewFile) folders and files. nameFilter (null: none) takes only the
    // item of that name, ignoring case.
    void FillTreeView(const std::shared_ptr<host::ShellFolder>& folder,
                      const host::ShellIdList& folderIds, host::TreeItem parent,
                      const wchar_t* nameFilter, int rootIndex, const ShellTreeFilter& filter);
    void FillTreeViewFile(const std::shared_ptr<host::ShellFolder>& folder,
                          const host::ShellIdList& folderIds, host::TreeItem parent,
                          const wchar_t* nameFilter, int rootIndex, const ShellTreeFilter& filter);
    // Inserts a prepared item, the tree taking its data; 0 (the data freed) when it fails.
    host::TreeItem InsertPrepared(TreeInfo& info);

    // Opens the tree along path, relative to a root's parent path ("Parts\A\Deep"): its first
    // component must be a top-level item's text, else nothing happens.
    void TunnelTree(std::wstring path);
    // From first over its following siblings: the first folder with a file-system path whose
    // drive (kind 0) or text (kind 1) equals text in upper case is made visible and selected;
    // 1 then, 0 when none matches.
    int SearchTree(host::TreeItem first, const std::wstring& text, int kind);
    // 1 and the selected folder's path (its root's parent path and GetTreePath, or its own path
    // outside the roots); 0, path unchanged, when the selection is no file-system folder.
    int GetSelectedFolderPath(std::wstring& path);
    // 1 and the item's path when it is a folder with a file-system path; else 0.
    int GetFolderItemPath(host::TreeItem item, std::wstring& path);
    std::wstring GetCurrentTreePath();
    // The absolute list of path (a trailing "\" removed); nullopt when it names nothing.
    std::optional<host::ShellIdList> GetItemIDList(std::wstring path) const;
    // Shows the system's small icons; 0 when the shell gives none.
    int InitSystemImageLists();
    // Orders two items by their parent folder's comparison of their relative lists; a failed
    // comparison counts as equal.
    static int TreeViewCompareProc(host::LParam first, host::LParam second, host::LParam unused);

    // The item's data; null for none.
    ShellTreeItemData* ItemDataOf(host::TreeItem item) const;
    const host::StringList& RootList() const { return m_rootList; }
    const std::wstring& CurrentRootPath() const { return m_currentRootPath; }
    const std::wstring& CurrentFolderText() const { return m_currentFolder; }
    host::TreeItem CurrentItem() const { return m_currentItem; }

    host::LResult OnMessage(host::Message& m) override;
    bool OnReflected(host::Message& m, host::LResult& result) override;

protected:
    // The display texts from item's top-level ancestor down to it, joined by the separator.
    std::wstring GetTreePath(host::TreeItem item);

private:
    void Fill(const std::shared_ptr<host::ShellFolder>& folder, const host::ShellIdList& folderIds,
              host::TreeItem parent, const wchar_t* nameFilter, int rootIndex,
              const ShellTreeFilter& filter, bool fileMode);
    void FillChildren(const std::shared_ptr<host::ShellFolder>& folder,
                      const host::ShellIdList& folderIds, host::TreeItem parent,
                      const wchar_t* nameFilter, int rootIndex, const ShellTreeFilter& filter);
    void SortTopLevel();
    void SetChildrenFlag(host::TreeItem item, int children);
    void OnItemExpanding(const host::TreeViewNotify& n);
    void OnSelChanged(const host::TreeViewNotify& n);
    void OnClick();
    void OnDoubleClick();
    void ChooseItem(host::TreeItem item);
    void MakeFolderCurrent(const std::wstring& folder);
    void SendToAssociated(host::MessageId id, host::WParam wParam, const std::wstring& text);
    bool DoubleClickChooses() const;
    host::TreeItem ItemUnderCursor() const;
    void FreeAllItemData(host::TreeItem first);

    host::ComboBox* m_combo = nullptr;
    host::WindowHandle m_associated;
    bool m_desktopMode = false;
    bool m_selectionOff = false;
    host::TreeItem m_currentItem = 0;
    std::wstring m_currentRootPath;
    host::StringList m_rootList;
    wchar_t m_separator = L'\\';
    int m_folderParam = -1;
    ShellTreeItems m_folderCallback;
    ShellTreeFilter m_filter;
    ShellTreeItems m_fileCallback;
    ShellTreeContextMenu m_contextMenu;
    bool m_imagesEnabled = true;
    int m_fillMode = 0;
    std::wstring m_currentFolder;
};
