// Which folders and part tables the design manager's trees show and in which order: the order
// file of each folder ("<folder>\<name>.odr") names its sub-folders in display order and hides
// the others, a sort-order file orders and hides the part tables of a folder, standpipe folders
// ("立管") are hidden and close their route folder, and the current project's route folders
// narrow the pipe-route and duct-route tabs. Main thread only.
#pragma once

#include "kxcomn/ui/shell_tree.h"

#include <optional>
#include <string>
#include <vector>

namespace tarvo::ui {

// Tab kinds the rules tell apart.
inline constexpr int kEquipmentTab = 0;
inline constexpr int kPipeRouteTab = 2;
inline constexpr int kDuctRouteTab = 4;
inline constexpr int kWiringTab = 5;

// The project's route folders, upper case; an empty list narrows nothing. Rebuilt on every
// project change, empty at load.
struct RouteFolderLists {
    std::vector<std::wstring> pipe;
    std::vector<std::wstring> duct;
};
RouteFolderLists& ProjectRouteFolders();
void ResetProjectRouteFolders();

// An entry to insert, in display order: its index among the entries and whether it loses its
// expand button.
struct ShownEntry {
    std::size_t index;
    bool noExpandButton;
};
// The entries of one expanded folder that its tree shows for the tab kind, in display order.
// searchResults: the search-results folder (its entry on an equipment tab has no expand button).
std::vector<ShownEntry> ChooseFolderEntries(const std::vector<TreeInfo>& entries, int kind,
                                            const std::wstring& searchResults);

// The folder callback of every tab's tree (the kind travels in each entry's param): inserts the
// entries ChooseFolderEntries keeps, in its order; false when there are none.
bool FilterTreeFolders(CShellTree& tree, host::TreeItem parent, std::vector<TreeInfo>& entries);
// The order of part tables a folder's sort-order file gives (names without ".csv"); empty when
// the entries hold none or it is empty.
std::vector<std::wstring> PartTableSortOrder(const std::vector<TreeInfo>& entries);
// The file callbacks: part tables in sort-order (kinds 0, 1, 3, 20), part tables as listed
// (kind 5) and drawings (kind 6). Part tables go through the inserter the caller gives.
using PartTableInserter = void (*)(host::TreeItem& previous, CShellTree& tree, TreeInfo& entry,
                                   const std::wstring* nameFilter);
void ListPartTablesSorted(CShellTree& tree, std::vector<TreeInfo>& entries,
                          PartTableInserter insert);
void ListPartTables(CShellTree& tree, std::vector<TreeInfo>& entries, PartTableInserter insert);
void ListDrawings(CShellTree& tree, std::vector<TreeInfo>& entries);

// The extension of an entry: after the last "." of its display name, or of its path when the
// name has none; nullopt when neither has one.
std::optional<std::wstring> EntryExtension(const TreeInfo& entry);

// Whether the order files along path let it show: each folder below the first part whose order
// file exists must name the next part (caseless); an extension of up to ten characters and one
// trailing "\" are ignored.
bool IsPathVisible(std::wstring path);

// Appends the names of the sub-folders of folder ("." and ".." excluded).
void ListSubFolderNames(const std::wstring& folder, std::vector<std::wstring>& names);

}  // namespace tarvo::ui
