// The file finder: depth-first search of a folder with masks and an attribute filter.
#include "tarvo/ui/designmgr/file_finder.h"

#include "host/base/paths.h"

#include <filesystem>
#include <system_error>

namespace tarvo::ui {
namespace {

// Collects the paths of matching entries, working from the deepest folders up to the base folder.
// FindFiles clears the stop flag and starts Search, which calls itself for each sub-folder before
// it lists its own folder. Every entry passes the attribute filter first and the callback second,
// and what both accept is appended to m_found. The callback can end the search through Stop, which
// the loops check before each entry.
bool FinderIsSeparator(wchar_t c)
{
    return c == L'\\' || c == L'/';
}

// Empty pieces are dropped: "*.csv;;*.dwg" gives two masks, and an empty string gives none, so no
// entry is examined.
std::vector<std::wstring> FinderMasks(std::wstring_view masks)
{
    std::vector<std::wstring> out;
    std::size_t start = 0;
    while (start <= masks.size()) {
        const std::size_t end = std::min(masks.find(L';', start), masks.size());
        if (end > start)
            out.emplace_back(masks.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

bool FinderIsFolder(const std::wstring& path)
{
    // With an error code, a path that is missing or cannot be read counts as no folder instead of
    // throwing.
    std::error_code ec;
    return std::filesystem::is_directory(host::PathArg(path).Resolve(), ec);
}

int FinderAttributes(const std::wstring& path)
{
    return FinderIsFolder(path) ? kFolderAttribute : kArchiveAttribute;
}

}  // namespace

// Empty text stays empty, because a lone separator would turn it into the root folder.
std::wstring AddTrailingSeparator(std::wstring_view text, bool slash)
{
    std::wstring out(text);
    if (!out.empty() && !FinderIsSeparator(out.back()))
        out += slash ? L'/' : L'\\';
    return out;
}

// The options are taken by value, so the caller's copy keeps its base folder and take value while
// the search changes its own.
int CFileFinder::FindFiles(FinderOptions options)
{
    m_stop = false;
    Search(options);
    return GetFileCount();
}

void CFileFinder::Search(FinderOptions& options)
{
    options.baseFolder = AddTrailingSeparator(options.baseFolder);
    const std::wstring& base = options.baseFolder;
    if (options.subFolders != 0) {
        // The masks do not limit which sub-folders are entered; they apply only to the entries
        // listed further down.
        for (const std::wstring& name : host::ListFiles(base, L"*.*", host::ListKind::Folders)) {
            if (m_stop)
                break;
            if (name == L"." || name == L"..")
                continue;
            FinderOptions sub = options;
            sub.baseFolder = base + name;
            Search(sub);
        }
    }
    // Set after the recursion, which has left the name of a sub-folder here.
    m_currentFolder = base;
    if (m_callback != nullptr)
        m_callback(*this, FinderEvent::FolderSearched, m_user, options);
    // An entry that matches two masks is examined and collected once for each.
    for (const std::wstring& mask : FinderMasks(options.masks)) {
        for (const std::wstring& name : host::ListFiles(base, mask, host::ListKind::Both)) {
            if (m_stop)
                return;
            if (name == L"." || name == L"..")
                continue;
            const std::wstring path = base + name;
            const int attributes = FinderAttributes(path);
            int take = 1;
            // One shared bit is enough: a mask of 0x10 passes folders and fails files (0x20), and
            // a mask of 0 passes nothing.
            if ((options.flags & kAttributeFilterFlag) != 0)
                take = (attributes & options.attributeMask) != 0 ? 1 : 0;
            options.take = take;
            if (m_callback != nullptr) {
                options.currentEntry = path;
                m_callback(*this, take == 1 ? FinderEvent::EntryPassed : FinderEvent::EntryFailed,
                           m_user, options);
            }
            // Both values are needed: the callback can refuse an entry that passed the filter but
            // cannot bring back one that failed it.
            if (take == 1 && options.take == 1)
                m_found.push_back((attributes & kFolderAttribute) != 0 ? path + L"\\" : path);
        }
    }
}

std::wstring CFileFinder::GetFilePath(int index) const
{
    if (index < 0 || index >= GetFileCount())
        return {};
    return m_found[static_cast<std::size_t>(index)];
}

// Later paths move down by one, so a loop that removes entries should run from the last index to
// the first.
void CFileFinder::RemoveAt(int index)
{
    if (index >= 0 && index < GetFileCount())
        m_found.erase(m_found.begin() + index);
}

void CFileFinder::SetCallback(FinderCallback callback, void* user)
{
    m_callback = callback;
    m_user = user;
}

}  // namespace tarvo::ui
