// The display rules of the design manager's folder trees.
#include "tarvo/ui/designmgr/folder_order.h"

#include "tarvo/ui/designmgr/file_finder.h"

#include "kxcomn/data/settings.h"
#include "kxcomn/data/tables.h"

#include "host/base/paths.h"
#include "host/base/text.h"

#include <algorithm>
#include <optional>

namespace tarvo::ui {
namespace {

// Follows the folder's own name, so the order file of "D:\parts\pipe" is "D:\parts\pipe\pipe.odr".
constexpr wchar_t kOrderExtension[] = L".odr";
constexpr wchar_t kStandpipeFolder[] = L"立管";
// Spelt in half-width katakana and compared exactly with display names, so a full-width spelling
// would not match.
constexpr wchar_t kCableRackFolder[] = L"ｹｰﾌﾞﾙﾗｯｸ";
// Both file names are compared with a display name whose ASCII letters were lowered, so the
// letters in these constants must stay lower case.
constexpr wchar_t kSortOrderFile[] = L"ソート順定義.csv";
constexpr wchar_t kPartSortOrderFile[] = L"部品ソート順.csv";

// A table that cannot be read comes back as no rows, the same as an empty one. For an existing
// order file that means no entry is named, and for a sort-order file that no order is given.
std::vector<host::StringList> OrderRows(const std::wstring& file)
{
    auto rows = kxcomn::ReadTable(file, 0, kxcomn::ColumnSelection(), L'|');
    return rows ? std::move(*rows) : std::vector<host::StringList>{};
}

std::wstring UpperPath(const std::wstring& path)
{
    return host::ToUpperWide(path);
}

std::wstring WithoutTrailingSeparator(std::wstring path)
{
    if (!path.empty() && (path.back() == L'\\' || path.back() == L'/'))
        path.pop_back();
    return path;
}

// Only path is raised to upper case here, so the list must already hold upper-case paths or
// nothing in it will match.
bool InList(const std::vector<std::wstring>& list, const std::wstring& path)
{
    return std::find(list.begin(), list.end(), UpperPath(path)) != list.end();
}

// "<folder>\<name>.odr" of the folder holding path; nullopt when path has fewer than two parts.
std::optional<std::wstring> OrderFileOfParent(const std::wstring& path)
{
    // For "D:\parts\pipe\A" the folder is "D:\parts\pipe" and the result "D:\parts\pipe\pipe.odr".
    // For "D:\A" the folder is "D:", which has no separator to take a name from, so there is no
    // order file.
    const std::size_t sep = path.rfind(L'\\');
    if (sep == std::wstring::npos || sep == 0)
        return std::nullopt;
    const std::wstring folder = path.substr(0, sep);
    const std::size_t nameSep = folder.rfind(L'\\');
    if (nameSep == std::wstring::npos)
        return std::nullopt;
    return folder + L"\\" + folder.substr(nameSep + 1) + kOrderExtension;
}

bool HasSubFolders(const std::wstring& path)
{
    CFileFinder finder;
    return finder.FindFiles({.baseFolder = path,
                             .masks = L"*.*",
                             .flags = kAttributeFilterFlag,
                             .attributeMask = kFolderAttribute,
                             .take = 0,
                             .currentEntry = {}}) > 0;
}

// Cuts at the last dot only: "a.b.csv" gives "a.b", and a name without a dot is returned whole.
std::wstring NameBeforeDot(const std::wstring& name)
{
    const std::size_t dot = name.rfind(L'.');
    return dot == std::wstring::npos ? name : name.substr(0, dot);
}

}  // namespace

RouteFolderLists& ProjectRouteFolders()
{
    static RouteFolderLists lists;
    return lists;
}

// Empties the lists in place, so references obtained earlier from ProjectRouteFolders stay valid
// and see the empty lists.
void ResetProjectRouteFolders()
{
    ProjectRouteFolders() = {};
}

// Works in two passes: first the order file fixes which indices take part and in what order, then
// the tab's rules drop entries or take away their button. The entries must be siblings, because
// the first one's parent decides the order file for all.
std::vector<ShownEntry> ChooseFolderEntries(const std::vector<TreeInfo>& entries, int kind,
                                            const std::wstring& searchResults)
{
    std::vector<ShownEntry> shown;
    if (entries.empty())
        return shown;
    std::vector<std::size_t> order;
    const std::optional<std::wstring> orderFile = OrderFileOfParent(entries.front().parsingName);
    if (!orderFile || !host::PathExists(*orderFile)) {
        // Without an order file every entry takes part, in the order it was listed.
        for (std::size_t i = 0; i < entries.size(); ++i)
            order.push_back(i);
    } else {
        std::vector<host::StringList> rows = OrderRows(*orderFile);
        // The added row keeps the cable rack folder on the wiring tab even when the order file
        // omits it. It then comes last; if the file names it already, the duplicate check below
        // keeps the earlier place.
        if (kind == kWiringTab)
            rows.push_back({kCableRackFolder, L"0"});
        // A row naming a folder that is not there names no entry and is passed by.
        for (const host::StringList& row : rows) {
            if (row.empty())
                continue;
            // Names must match exactly, including case. With entries A, B, C and rows C, A, C the
            // order becomes 2, 0: the repeated C is ignored and B, never named, stays hidden.
            for (std::size_t i = 0; i < entries.size(); ++i)
                if (entries[i].displayName == row[0]) {
                    if (std::find(order.begin(), order.end(), i) == order.end())
                        order.push_back(i);
                    break;
                }
        }
    }
    const RouteFolderLists& projectFolders = ProjectRouteFolders();
    for (const std::size_t i : order) {
        const TreeInfo& entry = entries[i];
        bool noButton = false;
        if (kind == kPipeRouteTab || kind == kDuctRouteTab) {
            if (entry.displayName == kStandpipeFolder)
                continue;
            // A route folder that holds a standpipe folder is shown as a leaf, since that
            // sub-folder is skipped when listed.
            noButton = host::PathExists(entry.parsingName + L"\\" + kStandpipeFolder);
            const std::vector<std::wstring>& list =
                kind == kPipeRouteTab ? projectFolders.pipe : projectFolders.duct;
            if (!list.empty() && !InList(list, entry.parsingName))
                continue;
        } else if (kind == kEquipmentTab) {
            // Trailing separators are removed on both sides, so "D:\x\" and "D:\x" count as the
            // same folder. An empty searchResults matches no entry.
            noButton = !searchResults.empty() &&
                       host::EqualCaseless(WithoutTrailingSeparator(entry.parsingName),
                                           WithoutTrailingSeparator(searchResults));
        } else if (kind == kWiringTab) {
            if (entry.displayName == kStandpipeFolder)
                continue;
            // Looks on the disk once for each entry kept, so that a folder without sub-folders
            // offers no expansion.
            noButton = !HasSubFolders(entry.parsingName);
        }
        shown.push_back({i, noButton});
    }
    return shown;
}

// All entries must carry the same tab kind, because only the first one's param is read. False is
// returned only for an empty list, before anything is inserted.
bool FilterTreeFolders(CShellTree& tree, host::TreeItem parent, std::vector<TreeInfo>& entries)
{
    if (entries.empty())
        return false;
    std::wstring system;
    (void)KxComn_GetSystemPath(system);
    // If the system path is unknown the result stays empty, which switches the search-results rule
    // off instead of comparing with a bare "\検索結果".
    const std::wstring searchResults = system.empty() ? std::wstring() : system + L"\\検索結果";
    host::TreeItem previous = host::kTreeFirst;
    for (const ShownEntry& shown : ChooseFolderEntries(entries, entries.front().param, searchResults)) {
        TreeInfo& entry = entries[shown.index];
        if (shown.noExpandButton)
            entry.insert.item.children = 0;
        entry.insert.parent = parent;
        entry.insert.after = previous;
        entry.insert.item.text = entry.displayName;
        // Only a successful insertion moves previous on, so after a failure the next entry still
        // goes behind the last item really in the tree.
        if (const host::TreeItem item = tree.InsertPrepared(entry); item != 0)
            previous = item;
    }
    return true;
}

std::optional<std::wstring> EntryExtension(const TreeInfo& entry)
{
    // The path is the fallback for display names shown without their extension: "valve" at
    // "D:\x\valve.dwg" still gives "dwg".
    if (const std::size_t dot = entry.displayName.rfind(L'.'); dot != std::wstring::npos)
        return entry.displayName.substr(dot + 1);
    if (const auto dot = host::FileNameDot(entry.parsingName))
        return entry.parsingName.substr(*dot + 1);
    return std::nullopt;
}

// The first sort-order file among the entries settles the result, even when it yields no names.
// Its rows and fields are flattened into one list, blank fields are skipped and extensions are cut
// off.
std::vector<std::wstring> PartTableSortOrder(const std::vector<TreeInfo>& entries)
{
    for (const TreeInfo& entry : entries) {
        const std::wstring name = host::ToLowerAscii(entry.displayName);
        if (name != kSortOrderFile && name != kPartSortOrderFile)
            continue;
        std::vector<std::wstring> names;
        for (host::StringList& row : OrderRows(entry.parsingName))
            for (std::wstring& field : row)
                if (!field.empty())
                    names.push_back(NameBeforeDot(field));
        return names;
    }
    return {};
}

void ListPartTablesSorted(CShellTree& tree, std::vector<TreeInfo>& entries,
                          PartTableInserter insert)
{
    host::TreeItem previous = host::kTreeFirst;
    const std::vector<std::wstring> order = PartTableSortOrder(entries);
    if (order.empty()) {
        for (TreeInfo& entry : entries)
            insert(previous, tree, entry, nullptr);
        return;
    }
    // The names form the outer loop, so the inserter sees every entry once per name: 3 names and
    // 10 entries make 30 calls. The name pointer tells it which table is wanted, and the shared
    // previous carries the insertion point across all calls.
    for (const std::wstring& name : order)
        for (TreeInfo& entry : entries)
            insert(previous, tree, entry, &name);
}

void ListPartTables(CShellTree& tree, std::vector<TreeInfo>& entries, PartTableInserter insert)
{
    host::TreeItem previous = host::kTreeFirst;
    for (TreeInfo& entry : entries)
        insert(previous, tree, entry, nullptr);
}

void ListDrawings(CShellTree& tree, std::vector<TreeInfo>& entries)
{
    host::TreeItem previous = host::kTreeFirst;
    for (TreeInfo& entry : entries) {
        // Entries that are not drawings are passed over and leave previous untouched, so the
        // drawings follow one another without gaps.
        const std::optional<std::wstring> extension = EntryExtension(entry);
        if (!extension || !host::EqualCaseless(*extension, L"dwg"))
            continue;
        std::wstring name = entry.displayName;
        if (name.find(L'.') == std::wstring::npos)
            name += L"." + *extension;
        entry.insert.after = previous;
        entry.insert.item.text = NameBeforeDot(name);
        if (const host::TreeItem item = tree.InsertPrepared(entry); item != 0)
            previous = item;
    }
}

bool IsPathVisible(std::wstring path)
{
    if (const std::size_t dot = path.rfind(L'.'); dot != std::wstring::npos)
        path.erase(dot, std::min<std::size_t>(10, path.size() - dot));
    path = WithoutTrailingSeparator(std::move(path));
    std::vector<std::wstring> parts;
    kxcomn::AppendFields(path, L'\\', kxcomn::ColumnSelection(), parts);
    std::wstring folder;
    // For "D:\parts\pipe\A", "D:\parts\parts.odr" must name "pipe" and "D:\parts\pipe\pipe.odr"
    // must name "A". The drive has no order file to check, and the last part's own order file is
    // not consulted. A missing order file hides nothing, while one without rows hides everything
    // below it.
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        folder += parts[i] + L"\\";
        if (i == 0)
            continue;
        const std::wstring orderFile = folder + parts[i] + kOrderExtension;
        if (!host::PathExists(orderFile))
            continue;
        const std::vector<host::StringList> rows = OrderRows(orderFile);
        const bool named = std::any_of(rows.begin(), rows.end(), [&](const host::StringList& row) {
            return !row.empty() && host::EqualCaseless(row[0], parts[i + 1]);
        });
        if (!named)
            return false;
    }
    return true;
}

// Adds to names without clearing it, so the caller can collect several folders in one list.
void ListSubFolderNames(const std::wstring& folder, std::vector<std::wstring>& names)
{
    for (std::wstring& name : host::ListFiles(folder, L"*.*", host::ListKind::Folders))
        if (name != L"." && name != L"..")
            names.push_back(NameBeforeDot(name));
}

}  // namespace tarvo::ui
