// Folder listings kept for caseless look-ups (see detail/folder_listings.h).
#include "host/base/detail/folder_listings.h"

#include "host/base/detail/folder_watches.h"
#include "host/base/file_cache.h"
#include "host/base/paths.h"
#include "host/base/text.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <dirent.h>
#include <map>
#include <string>
#include <sys/stat.h>
#include <unordered_map>
#include <vector>

namespace host::detail {

namespace folder_listings_steps {

struct FolderStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t timeNs = 0;  // modification time, ns since the epoch
    bool operator==(const FolderStamp&) const = default;
};

struct CaselessLess {
    bool operator()(const std::wstring& a, const std::wstring& b) const
    {
        return CompareCaseless(a, b) < 0;
    }
};

// The entries by their names as text, those equal caselessly next to each other.
using CaselessEntries = std::multimap<std::wstring, std::filesystem::path, CaselessLess>;

struct FolderListing {
    FolderStamp stamp;
    CaselessEntries entries;
    // A listing of a folder being written into is kept up to date from its watch's reports and
    // holds while the folder's name leads to the same folder, whatever its time; -1 otherwise.
    int watch = -1;
};

// Enough for the folders a session's data lives in; past it the listings start over.
constexpr std::size_t kMostFolders = 512;
// Folders being written into at once; past it one more is searched as it is read.
constexpr std::size_t kMostWatchedFolders = 32;

std::unordered_map<std::string, FolderListing>& Listings()
{
    static std::unordered_map<std::string, FolderListing> listings;
    return listings;
}

FolderWatches& Watches()
{
    static FolderWatches watches;
    return watches;
}

std::optional<FolderStamp> StampOf(const std::filesystem::path& folder)
{
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return std::nullopt;
    return FolderStamp{static_cast<std::uint64_t>(info.st_dev),
                       static_cast<std::uint64_t>(info.st_ino),
                       static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 +
                           info.st_mtim.tv_nsec};
}

// Whether a change after a listing taken at listedNs would move the folder's time off stamp.
bool Settled(const FolderStamp& stamp, std::int64_t listedNs)
{
    return stamp.timeNs + FileStampSettleTime(stamp.timeNs).count() < listedNs;
}

std::int64_t NowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void Add(CaselessEntries& entries, const std::filesystem::path& name)
{
    std::wstring text = PathToText(name);
    const auto [first, last] = entries.equal_range(text);
    for (auto it = first; it != last; ++it) {
        if (it->second == name)
            return;
    }
    entries.emplace(std::move(text), name);
}

void Remove(CaselessEntries& entries, const std::filesystem::path& name)
{
    const auto [first, last] = entries.equal_range(PathToText(name));
    for (auto it = first; it != last; ++it) {
        if (it->second == name) {
            entries.erase(it);
            return;
        }
    }
}

// The folder's listing; nullopt when it could not be read to its end, which is never kept.
std::optional<FolderListing> Listed(const std::filesystem::path& folder, const FolderStamp& stamp)
{
    FolderListing listing{stamp, {}, -1};
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec))
        Add(listing.entries, it->path().filename());
    if (ec)
        return std::nullopt;
    return listing;
}

std::optional<std::filesystem::path> Find(const FolderListing& listing, std::wstring_view name)
{
    const auto [first, last] = listing.entries.equal_range(std::wstring(name));
    const std::filesystem::path* best = nullptr;
    for (auto it = first; it != last; ++it) {
        if (best == nullptr || it->second < *best)
            best = &it->second;
    }
    if (best == nullptr)
        return std::nullopt;
    return *best;
}

// How many of the listings have the watch (one folder under several names shares one).
std::size_t WatchedBy(const std::unordered_map<std::string, FolderListing>& listings, int watch)
{
    return static_cast<std::size_t>(
        std::count_if(listings.begin(), listings.end(),
                      [watch](const auto& entry) { return entry.second.watch == watch; }));
}

// Drops a listing, and its watch unless another listing (the folder under another name) has it.
void Drop(std::unordered_map<std::string, FolderListing>& listings,
          std::unordered_map<std::string, FolderListing>::iterator listing)
{
    const int watch = listing->second.watch;
    listings.erase(listing);
    if (watch >= 0 && WatchedBy(listings, watch) == 0)
        Watches().Unwatch(watch);
}

void DropAll(std::unordered_map<std::string, FolderListing>& listings)
{
    for (const auto& [key, listing] : listings) {
        if (listing.watch >= 0)
            Watches().Unwatch(listing.watch);
    }
    listings.clear();
}

// Brings the watched listings up to date with the changes reported since the last look-up; a
// listing whose folder's watch ended goes, and all watched listings go when reports were lost.
void ApplyReportedChanges(std::unordered_map<std::string, FolderListing>& listings)
{
    std::vector<FolderChange> changes;
    std::vector<int> ended;
    const bool complete = Watches().TakeChanges(changes, ended);
    if (changes.empty() && ended.empty() && complete)
        return;
    for (const FolderChange& change : changes) {
        for (auto& [key, listing] : listings) {
            if (listing.watch != change.watch)
                continue;
            if (change.added)
                Add(listing.entries, change.name);
            else
                Remove(listing.entries, change.name);
        }
    }
    for (auto it = listings.begin(); it != listings.end();) {
        const int watch = it->second.watch;
        const bool gone = watch >= 0 && (!complete || std::find(ended.begin(), ended.end(),
                                                                watch) != ended.end());
        if (gone) {
            // The watch ended or is unsure: its end is reported once, so it is removed here.
            Watches().Unwatch(watch);
            it = listings.erase(it);
        } else {
            ++it;
        }
    }
}

std::size_t WatchedListings(const std::unordered_map<std::string, FolderListing>& listings)
{
    return static_cast<std::size_t>(
        std::count_if(listings.begin(), listings.end(),
                      [](const auto& entry) { return entry.second.watch >= 0; }));
}

// Find over a listing not kept: the names compared as they are read, none stored, so a folder
// written to file after file (each new file changing its time) costs a pass over its entries
// per look-up and no copies of them.
std::optional<std::filesystem::path> FindWhileReading(const std::filesystem::path& folder,
                                                      std::wstring_view name)
{
    DIR* listing = ::opendir(folder.c_str());
    if (listing == nullptr)
        return std::nullopt;
    std::optional<std::string> best;
    std::wstring entryName;
    while (const dirent* entry = ::readdir(listing)) {
        const char* entryText = entry->d_name;
        if (std::strcmp(entryText, ".") == 0 || std::strcmp(entryText, "..") == 0)
            continue;
        FromUtf8Into(entryText, entryName);
        if (EqualCaseless(entryName, name) && (!best || entryText < *best))
            best = entryText;
    }
    ::closedir(listing);
    if (!best)
        return std::nullopt;
    return std::filesystem::path(*best);
}

}  // namespace folder_listings_steps

std::optional<std::filesystem::path> FolderEntryCaseless(const std::filesystem::path& folder,
                                                         std::wstring_view name)
{
    using namespace folder_listings_steps;
    const std::filesystem::path where = folder.empty() ? std::filesystem::path(".") : folder;
    // The key is the folder as named: the current folder's listing is keyed by its full path.
    std::error_code ec;
    const std::filesystem::path key = where.is_absolute() ? where : std::filesystem::absolute(where, ec);
    const auto stamp = StampOf(where);
    if (!stamp)
        return std::nullopt;
    auto& listings = Listings();
    ApplyReportedChanges(listings);
    if (auto found = listings.find(key.native()); found != listings.end()) {
        const FolderListing& listing = found->second;
        const bool sameFolder =
            listing.stamp.device == stamp->device && listing.stamp.inode == stamp->inode;
        if ((listing.watch >= 0 && sameFolder) || listing.stamp == *stamp)
            return Find(listing, name);
        Drop(listings, found);
    }
    if (listings.size() >= kMostFolders)
        DropAll(listings);
    const std::int64_t listedNs = NowNs();
    if (!Settled(*stamp, listedNs)) {
        // A folder being written into (a file after file, each changing its time) is watched
        // and listed once; reports that come in while it is listed repeat what the listing
        // may already hold, which adding and removing by exact name takes as they come.
        const int watch =
            WatchedListings(listings) < kMostWatchedFolders ? Watches().Watch(where) : -1;
        if (watch < 0)
            return FindWhileReading(where, name);
        std::optional<FolderListing> listing = Listed(where, *stamp);
        if (!listing) {
            if (WatchedBy(listings, watch) == 0)
                Watches().Unwatch(watch);
            return FindWhileReading(where, name);
        }
        listing->watch = watch;
        std::optional<std::filesystem::path> result = Find(*listing, name);
        listings.emplace(key.native(), std::move(*listing));
        return result;
    }
    std::optional<FolderListing> listing = Listed(where, *stamp);
    if (!listing)
        return FindWhileReading(where, name);
    std::optional<std::filesystem::path> result = Find(*listing, name);
    listings.emplace(key.native(), std::move(*listing));
    return result;
}

void ForgetFolderListings()
{
    folder_listings_steps::DropAll(folder_listings_steps::Listings());
}

}  // namespace host::detail
