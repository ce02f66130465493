// The decoded-file cache of file_cache.h: decoded text and the parsed profile share one entry per
// file, so profile readers and text readers of one file parse it once between them.
#include "host/base/file_cache.h"

#include "host/base/atomic_file.h"
#include "host/base/detail/file_cache_ini.h"
#include "host/base/detail/ini_document.h"
#include "host/base/encoding.h"
#include "host/base/file_check_rounds.h"
#include "host/base/paths.h"
#include "host/base/result.h"

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <system_error>

namespace host {
namespace {

struct CachedFileStamp {
    std::int64_t size = 0;
    std::int64_t timeNs = 0;  // modification time, ns since the epoch
    bool operator==(const CachedFileStamp&) const = default;
};

struct CachedFileEntry {
    CachedFileStamp stamp;
    bool settled = false;  // modified long enough before the read to be trusted by its stamp
    std::uint64_t checkedRound = 0;  // the round of file checks its stamp was last checked in
    std::string bytes;     // as read: a file too recent for its stamp is compared by these
    std::shared_ptr<const DecodedText> text;
    std::shared_ptr<const detail::IniDocument> ini;  // parsed on first use
};

// Enough for the settings files, a project file and the tables a palette reads; past it the
// cache starts over rather than tracking use.
constexpr std::size_t kMaxEntries = 256;

struct DecodedFileCache {
    std::mutex mutex;
    std::map<std::filesystem::path, CachedFileEntry> entries;
    std::size_t reads = 0;                         // files read from disk, under the mutex
    std::set<std::filesystem::path> cutShortSaid;  // profiles said to be cut short, once each
};

DecodedFileCache& TheDecodedFileCache()
{
    static DecodedFileCache cache;
    return cache;
}

// One stat call: a project reader asks for its file's stamp once per call.
std::optional<CachedFileStamp> CachedFileStampOf(const std::filesystem::path& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return std::nullopt;
    return CachedFileStamp{
        static_cast<std::int64_t>(info.st_size),
        static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
}

bool SettledAt(const CachedFileStamp& stamp)
{
    const auto nowNs = std::chrono::duration_cast<std::chrono::nanoseconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    return stamp.timeNs + FileStampSettleTime(stamp.timeNs).count() < nowNs;
}

// The entry for the file, read again when its stamp changed or cannot be trusted yet; called
// with the mutex held. A file read again with the bytes it had keeps its decoded text and parse:
// a folder of settings copied just now is read on every call for a second, not parsed each time.
Result<CachedFileEntry*> CurrentCachedEntry(DecodedFileCache& cache,
                                            const std::filesystem::path& path)
{
    const std::uint64_t round = FileCheckRound();
    auto found = cache.entries.find(path);
    // Checked already in the command under way, with nothing written by the host since.
    if (round != 0 && found != cache.entries.end() && found->second.settled &&
        found->second.checkedRound == round)
        return &found->second;
    const auto stamp = CachedFileStampOf(path);
    if (stamp && found != cache.entries.end() && found->second.settled &&
        found->second.stamp == *stamp) {
        found->second.checkedRound = round;
        return &found->second;
    }
    auto bytes = ReadFileBytes(path);
    ++cache.reads;
    if (!bytes) {
        cache.entries.erase(path);
        return bytes.error();
    }
    // A file that changed while it was read is stamped after the read, so that the next call
    // compares with what was read at the latest.
    const auto after = CachedFileStampOf(path);
    if (!after) {
        cache.entries.erase(path);
        return Error{Status::FileNotFound, PathToText(path) + L": gone while read"};
    }
    if (found != cache.entries.end() && found->second.bytes == *bytes) {
        found->second.stamp = *after;
        found->second.settled = SettledAt(*after);
        found->second.checkedRound = found->second.settled ? round : 0;
        return &found->second;
    }
    auto decoded = Decode(*bytes);
    if (found != cache.entries.end())
        cache.entries.erase(found);
    if (!decoded)
        return Error{decoded.status(), PathToText(path) + L": " + decoded.error().message};
    if (cache.entries.size() >= kMaxEntries)
        cache.entries.clear();
    CachedFileEntry& entry = cache.entries[path];
    entry.stamp = *after;
    entry.settled = SettledAt(*after);
    entry.checkedRound = entry.settled ? round : 0;
    entry.bytes = std::move(*bytes);
    entry.text = std::make_shared<const DecodedText>(std::move(*decoded));
    return &entry;
}

}  // namespace

std::chrono::nanoseconds FileStampSettleTime(std::int64_t modifiedNs)
{
    // A file system that keeps times in whole seconds moves in seconds; one that keeps a
    // fraction of a second (the stamp has one) moves by the kernel's clock tick, a few ms.
    constexpr auto kWholeSeconds = std::chrono::seconds(1);
    constexpr auto kFraction = std::chrono::milliseconds(50);
    return modifiedNs % 1'000'000'000 != 0 ? std::chrono::nanoseconds(kFraction)
                                           : std::chrono::nanoseconds(kWholeSeconds);
}

Result<std::shared_ptr<const DecodedText>> ReadTextFileCached(const PathArg& path)
{
    DecodedFileCache& cache = TheDecodedFileCache();
    std::lock_guard lock(cache.mutex);
    auto entry = CurrentCachedEntry(cache, path.Resolve());
    if (!entry)
        return entry.error();
    return (*entry)->text;
}

void ForgetCachedFile(const std::filesystem::path& path)
{
    DecodedFileCache& cache = TheDecodedFileCache();
    std::lock_guard lock(cache.mutex);
    cache.entries.erase(path);
}

void ClearFileCache()
{
    DecodedFileCache& cache = TheDecodedFileCache();
    std::lock_guard lock(cache.mutex);
    cache.entries.clear();
}

std::size_t CachedFileCount()
{
    DecodedFileCache& cache = TheDecodedFileCache();
    std::lock_guard lock(cache.mutex);
    return cache.entries.size();
}

std::size_t CachedFileReadCount()
{
    DecodedFileCache& cache = TheDecodedFileCache();
    std::lock_guard lock(cache.mutex);
    return cache.reads;
}

namespace detail {

Result<std::shared_ptr<const IniDocument>> LoadIniCached(const std::filesystem::path& path)
{
    DecodedFileCache& cache = TheDecodedFileCache();
    std::lock_guard lock(cache.mutex);
    auto entry = CurrentCachedEntry(cache, path);
    if (!entry)
        return entry.error();
    if (!(*entry)->ini) {
        (*entry)->ini = std::make_shared<const IniDocument>(
            IniDocument::Parse((*entry)->text->text, (*entry)->text->encoding));
        // The platform passes over such a line, and every key after the cut reads as missing:
        // the settings' defaults then stand in silently unless the cut is said.
        const auto cut = (*entry)->ini->CutShortLine();
        if (cut && cache.cutShortSaid.insert(path).second)
            LogLine(PathToText(path) + L":" + std::to_wstring(*cut) + L": \"" +
                    Trim((*entry)->ini->Line(*cut).raw) +
                    L"\" ends the file unfinished; the file looks cut short, and the keys it "
                    L"lacks take their defaults");
    }
    return (*entry)->ini;
}

}  // namespace detail
}  // namespace host
