// The file finder of the parts library: searches a folder, and optionally its sub-folders depth
// first, for the entries matching one or more masks and an attribute filter, collecting their
// paths. A callback hears of every folder searched and every entry examined, and may refuse an
// entry. Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarvo::ui {

// The attribute bits the filter compares: a folder carries kFolderAttribute, a regular file
// kArchiveAttribute (the platform sets it on every file written).
inline constexpr int kFolderAttribute = 0x10;
inline constexpr int kArchiveAttribute = 0x20;
// The flag that turns the attribute filter on.
inline constexpr int kAttributeFilterFlag = 0x10;

// What a search is asked for; each sub-folder is searched with a copy naming it as the base.
struct FinderOptions {
    std::wstring baseFolder;        // "\" appended when it ends in neither "\" nor "/"
    std::wstring masks = L"*.*";    // one or more masks separated by ";"
    int subFolders = 0;             // non-zero: the sub-folders too
    int flags = 0;                  // kAttributeFilterFlag: the attribute filter is on
    int attributeMask = 0;          // the bits an entry must share with the filter
    int take = 0;                   // set per entry: 1 passed the filter; a callback may clear it
    std::wstring currentEntry;      // full path of the entry examined
};

class CFileFinder;

// The events of a search.
enum class FinderEvent { EntryPassed = 0, EntryFailed = 1, FolderSearched = 2 };
using FinderCallback = void (*)(CFileFinder& finder, FinderEvent event, void* user,
                                FinderOptions& options);

class CFileFinder {
public:
    // Searches as options says, appending to the found paths (not emptied first); the number
    // of paths found so far.
    int FindFiles(FinderOptions options);
    int GetFileCount() const { return static_cast<int>(m_found.size()); }
    // The path at index; empty out of range.
    std::wstring GetFilePath(int index) const;
    // Removes the path at index; nothing out of range.
    void RemoveAt(int index);
    void SetCallback(FinderCallback callback, void* user);
    // Stops the search under way: no further entry is examined.
    void Stop() { m_stop = true; }
    const std::wstring& CurrentFolder() const { return m_currentFolder; }

private:
    void Search(FinderOptions& options);

    std::vector<std::wstring> m_found;
    std::wstring m_currentFolder;
    bool m_stop = false;
    FinderCallback m_callback = nullptr;
    void* m_user = nullptr;
};

// text with "\" (or "/" with slash) appended, unless it is empty or ends with either already.
std::wstring AddTrailingSeparator(std::wstring_view text, bool slash = false);

}  // namespace tarvo::ui
