// Watches on folders whose listings are kept while they are being written into
// (folder_listings.cpp). The system reports every entry made, removed or renamed in a watched
// folder, by any process, in order and before the call that made the change returns; a listing
// taken after its watch began and brought up to date from the reports since is the folder's
// listing now. Only on file systems whose every change passes through this machine's kernel:
// on a network or user-space file system nothing is watched. Main thread only.
#pragma once

#include <filesystem>
#include <unordered_set>
#include <vector>

namespace host::detail {

// One reported change of a watched folder's entries.
struct FolderChange {
    int watch = -1;
    bool added = false;  // made or renamed into the folder; otherwise removed or renamed away
    std::filesystem::path name;
};

class FolderWatches {
public:
    FolderWatches() = default;
    ~FolderWatches();
    FolderWatches(const FolderWatches&) = delete;
    FolderWatches& operator=(const FolderWatches&) = delete;

    // A watch on folder; -1 when it cannot be watched (no watches on this system, a file system
    // whose changes may come from elsewhere, a name that is not a folder). The same folder
    // watched twice gives the same watch.
    [[nodiscard]] int Watch(const std::filesystem::path& folder);
    void Unwatch(int watch);
    // The changes reported since the last call, in order, appended to changes; the watches
    // that ended since (their folder removed, moved away or unmounted) appended to ended.
    // False when reports were lost (too many at once): no watched listing can be trusted then.
    [[nodiscard]] bool TakeChanges(std::vector<FolderChange>& changes, std::vector<int>& ended);

private:
    int m_fd = -1;
    bool m_failed = false;  // the system gave no watches: not asked again
    // The watches not yet given back or ended: with none, a look-up asks the system nothing.
    std::unordered_set<int> m_live;
};

}  // namespace host::detail
