// Folder listings kept for caseless look-ups (see detail/folder_listings.h).
#include "host/base/detail/folder_listings.h"

#include "host/base/file_cache.h"
#include "host/base/paths.h"
#include "host/base/text.h"

#include <chrono>
#include <cstdint>
#include <cstring>
#include <dirent.h>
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

struct FolderListing {
    FolderStamp stamp;
    std::vector<std::filesystem::path> entries;  // names only
    std::vector<std::wstring> names;             // the same as text
};

// Enough for the folders a session's data lives in; past it the listings start over.
constexpr std::size_t kMostFolders = 512;

std::unordered_map<std::string, FolderListing>& Listings()
{
    static std::unordered_map<std::string, FolderListing> listings;
    return listings;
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

FolderListing Listed(const std::filesystem::path& folder, const FolderStamp& stamp)
{
    FolderListing listing{stamp, {}, {}};
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        listing.entries.push_back(it->path().filename());
        listing.names.push_back(PathToText(listing.entries.back()));
    }
    return listing;
}

std::optional<std::filesystem::path> Find(const FolderListing& listing, std::wstring_view name)
{
    const std::filesystem::path* best = nullptr;
    for (std::size_t i = 0; i < listing.names.size(); ++i) {
        if (EqualCaseless(listing.names[i], name) && (best == nullptr || listing.entries[i] < *best))
            best = &listing.entries[i];
    }
    if (best == nullptr)
        return std::nullopt;
    return *best;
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
    if (auto found = listings.find(key.native()); found != listings.end()) {
        if (found->second.stamp == *stamp)
            return Find(found->second, name);
        listings.erase(found);
    }
    const std::int64_t listedNs = NowNs();
    if (!Settled(*stamp, listedNs))
        return FindWhileReading(where, name);
    FolderListing listing = Listed(where, *stamp);
    std::optional<std::filesystem::path> result = Find(listing, name);
    if (listings.size() >= kMostFolders)
        listings.clear();
    listings.emplace(key.native(), std::move(listing));
    return result;
}

void ForgetFolderListings()
{
    folder_listings_steps::Listings().clear();
}

}  // namespace host::detail
