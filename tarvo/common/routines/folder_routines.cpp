// Folder tree removal that stays inside the tree.
#include "tarvo/common/routines/folder_routines.h"

#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Empties the folder; false when a sub-folder stays.
bool EmptyFolder(const fs::path& folder)
{
    std::error_code error;
    std::vector<fs::directory_entry> entries;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        entries.push_back(*it);
    for (const fs::directory_entry& entry : entries) {
        std::error_code ignored;
        // symlink_status: a link to a folder is a link, removed without looking inside.
        const bool isFolder = fs::is_directory(entry.symlink_status(ignored));
        if (isFolder) {
            if (!EmptyFolder(entry.path()) || !fs::remove(entry.path(), ignored))
                return false;
        } else {
            fs::remove(entry.path(), ignored);  // a file that stays keeps its folder, seen below
        }
    }
    return true;
}

}  // namespace

int KxceComn_DeleteFolder(const fs::path& folder)
{
    std::error_code error;
    const fs::file_status status = fs::symlink_status(folder, error);
    if (!fs::exists(status))
        return 1;
    if (fs::is_directory(status) && !EmptyFolder(folder))
        return 0;
    return fs::remove(folder, error) ? 1 : 0;
}
