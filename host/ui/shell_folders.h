// The shell namespace over the host root, as folder trees browse it. The desktop holds the drives
// the host root has (<root>/drive-d is "D:"); every drive and folder holds its folders and files.
// An item is named by an item-id list: one id per step down from a folder, each id the item's
// name in its folder (a drive's id is "D:"), so an absolute list (from the desktop) is a path.
// Items whose names start with "." are hidden. Also the small system icons of the items.
#pragma once

#include "host/export.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class ImageList;

class HOST_API ShellIdList {
public:
    ShellIdList() = default;
    explicit ShellIdList(std::vector<std::wstring> ids) : m_ids(std::move(ids)) {}

    const std::vector<std::wstring>& Ids() const { return m_ids; }
    // An empty absolute list names the desktop; an empty relative list the folder itself.
    bool IsEmpty() const { return m_ids.empty(); }
    int Count() const { return static_cast<int>(m_ids.size()); }
    // The last id alone (the item relative to its parent); empty for an empty list.
    ShellIdList Last() const;
    friend bool operator==(const ShellIdList&, const ShellIdList&) = default;

private:
    std::vector<std::wstring> m_ids;
};

// first followed by second: an item of second's relative to the folder first names.
HOST_API ShellIdList JoinIdLists(const ShellIdList& first, const ShellIdList& second);

// Attribute bits, with the platform's numbers.
namespace shell_attr {
constexpr unsigned kHidden = 0x00080000;
constexpr unsigned kFolder = 0x20000000;
constexpr unsigned kFileSystem = 0x40000000;
// The folder holds a folder; hidden ones count, so a folder that holds only hidden folders is
// reported with subfolders although an enumeration shows none.
constexpr unsigned kHasSubfolder = 0x80000000;
}  // namespace shell_attr

// Display name kinds: the name shown, and the full path a parser takes back ("D:\Lib\Parts").
namespace shell_name {
constexpr unsigned kNormal = 0;
constexpr unsigned kForParsing = 0x8000;
}  // namespace shell_name

// What an enumeration lists.
namespace shell_enum {
constexpr unsigned kFolders = 0x20;
constexpr unsigned kNonFolders = 0x40;
constexpr unsigned kIncludeHidden = 0x80;
}  // namespace shell_enum

// Indexes into the small system icon list.
namespace shell_icon {
constexpr int kFolder = 0;
constexpr int kOpenFolder = 1;
constexpr int kFile = 2;
}  // namespace shell_icon

// A folder of the namespace, shared by the folder trees that hold it. Each call looks at the
// files as they are now: an item that went away answers "nothing".
class HOST_API ShellFolder {
public:
    // The root of the namespace.
    static std::shared_ptr<ShellFolder> Desktop();

    const ShellIdList& AbsoluteIds() const { return m_absolute; }

    // The relative list of the item that name names below this folder: ids separated by "\" or
    // "/", a trailing separator ignored, each matched to an existing entry ignoring case (the
    // list takes the entries' spelling); at the desktop the first id is a drive ("D:") or, for a
    // relative path, a folder of the current folder. An empty name gives the empty list. nullopt
    // when an id names nothing (or is "." or "..").
    std::optional<ShellIdList> ParseDisplayName(std::wstring_view name) const;
    // The folder relative names below this one; null when it is no folder or names nothing.
    std::shared_ptr<ShellFolder> BindToFolder(const ShellIdList& relative) const;
    // The items of this folder, as one-id relative lists: folders, files or both (flags), in
    // caseless name order, hidden items left out unless asked for. nullopt when the folder is
    // gone.
    std::optional<std::vector<ShellIdList>> Enumerate(unsigned flags) const;
    // Those of the asked shell_attr bits the item has; 0 for an item that names nothing.
    unsigned Attributes(const ShellIdList& relative, unsigned asked) const;
    // The item's name of a shell_name kind: kNormal its last id (the desktop: "Desktop"),
    // kForParsing its full path ("D:\", "D:\Lib\Parts"; the desktop: empty). nullopt for an item
    // that names nothing.
    std::optional<std::wstring> DisplayName(const ShellIdList& relative, unsigned kind) const;
    // Orders two items of this folder for column 0 (name): folders first, then by id ignoring
    // case, id by id. Negative, 0 or positive; nullopt when either names nothing or the column
    // is not 0.
    std::optional<int> CompareIds(int column, const ShellIdList& first,
                                  const ShellIdList& second) const;

    explicit ShellFolder(ShellIdList absolute) : m_absolute(std::move(absolute)) {}

private:
    ShellIdList m_absolute;
};

// The small icon of the item an absolute list names (shell_icon): folders and drives the folder
// or, with open, the open folder; files the file. -1 for an item that names nothing.
HOST_API int ShellSmallIconIndex(const ShellIdList& absolute, bool open);
// The list of small system icons (16 x 16, indexed by shell_icon), as the shell reports it for
// an existing path; null when path names nothing. The list lives as long as the process.
HOST_API const ImageList* ShellSmallIconList(std::wstring_view path);

}  // namespace host
