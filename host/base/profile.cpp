// Private-profile calls over IniDocument: locate the file, parse it once while it is unchanged,
// and write it back in its own encoding. The file cache they parse through (file_cache.h) lives
// here too: decoded text and parsed profile share one entry per file.
#include "host/base/profile.h"

#include "host/base/detail/file_cache_ini.h"
#include "host/base/detail/ini_document.h"
#include "host/base/encoding.h"
#include "host/base/file_cache.h"
#include "host/base/numbers.h"
#include "host/base/result.h"

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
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
    std::shared_ptr<const DecodedText> text;
    std::shared_ptr<const detail::IniDocument> ini;  // parsed on first use
};

// Enough for the settings files, a project file and the tables a palette reads; past it the
// cache starts over rather than tracking use.
constexpr std::size_t kMaxEntries = 256;
// How long after its last change a file's stamp is trusted to tell every later change.
constexpr auto kSettleTime = std::chrono::seconds(1);

struct DecodedFileCache {
    std::mutex mutex;
    std::map<std::filesystem::path, CachedFileEntry> entries;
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

// The entry for the file, read again when its stamp changed; called with the mutex held.
Result<CachedFileEntry*> CurrentCachedEntry(DecodedFileCache& cache,
                                            const std::filesystem::path& path)
{
    const auto stamp = CachedFileStampOf(path);
    if (stamp) {
        auto found = cache.entries.find(path);
        if (found != cache.entries.end() && found->second.settled && found->second.stamp == *stamp)
            return &found->second;
    }
    auto decoded = ReadTextFile(path);
    cache.entries.erase(path);
    if (!decoded)
        return decoded.error();
    // A file that changed while it was read is stamped after the read, so that the next call
    // compares with what was decoded at the latest.
    const auto after = CachedFileStampOf(path);
    if (!after)
        return Error{Status::FileNotFound, PathToText(path) + L": gone while read"};
    if (cache.entries.size() >= kMaxEntries)
        cache.entries.clear();
    CachedFileEntry& entry = cache.entries[path];
    entry.stamp = *after;
    const auto nowNs = std::chrono::duration_cast<std::chrono::nanoseconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    entry.settled = after->timeNs + std::chrono::nanoseconds(kSettleTime).count() < nowNs;
    entry.text = std::make_shared<const DecodedText>(std::move(*decoded));
    return &entry;
}

}  // namespace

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

namespace detail {

Result<std::shared_ptr<const IniDocument>> LoadIniCached(const std::filesystem::path& path)
{
    DecodedFileCache& cache = TheDecodedFileCache();
    std::lock_guard lock(cache.mutex);
    auto entry = CurrentCachedEntry(cache, path);
    if (!entry)
        return entry.error();
    if (!(*entry)->ini)
        (*entry)->ini = std::make_shared<const IniDocument>(
            IniDocument::Parse((*entry)->text->text, (*entry)->text->encoding));
    return (*entry)->ini;
}

}  // namespace detail
}  // namespace host

namespace host {

namespace {

using detail::IniDocument;

bool IsBareName(std::wstring_view file)
{
    return !file.empty() && file.find_first_of(L"\\/:") == std::wstring_view::npos;
}

// The document in the file, or why not: FileNotFound when it is missing. Writers tell that apart
// from a file that is there but unreadable, which they must not replace.
Result<IniDocument> Load(const std::filesystem::path& path)
{
    auto decoded = ReadTextFile(path);
    if (!decoded)
        return decoded.error();
    return IniDocument::Parse(decoded->text, decoded->encoding);
}

// The shared parsed document for a reader: null when missing, and logged when unreadable.
std::shared_ptr<const IniDocument> LoadForReading(const PathArg& file)
{
    auto document = detail::LoadIniCached(ProfilePath(file));
    if (!document) {
        if (document.status() != Status::FileNotFound)
            LogLine(document.error().message);
        return nullptr;
    }
    return std::move(*document);
}

std::wstring CutToBuffer(std::wstring text, std::size_t bufferChars)
{
    if (bufferChars == 0)
        return {};
    if (text.size() > bufferChars - 1)
        text.resize(bufferChars - 1);
    return text;
}

}  // namespace

std::filesystem::path ProfilePath(const PathArg& file)
{
    if (IsBareName(file.Text()))
        return NormalizePath(PathToText(WindowsFolder()) + L"/" + file.Text());
    return file.Resolve();
}

std::wstring ReadProfileString(const PathArg& file, std::wstring_view section,
                               std::wstring_view key, std::wstring_view defaultText,
                               std::size_t bufferChars)
{
    std::optional<std::wstring> value;
    if (const auto document = LoadForReading(file))
        value = document->Value(section, key);
    return CutToBuffer(value ? std::move(*value) : TrimRight(defaultText, L" "), bufferChars);
}

std::int32_t ReadProfileInt(const PathArg& file, std::wstring_view section, std::wstring_view key,
                            std::int32_t defaultValue)
{
    const auto document = LoadForReading(file);
    if (!document)
        return defaultValue;
    const auto value = document->Value(section, key);
    return value ? WtoI(*value) : defaultValue;
}

StringList ReadProfileSection(const PathArg& file, std::wstring_view section)
{
    const auto document = LoadForReading(file);
    return document ? document->SectionLines(section) : StringList();
}

StringList ReadProfileSectionNames(const PathArg& file)
{
    const auto document = LoadForReading(file);
    return document ? document->SectionNames() : StringList();
}

StringList ReadProfileKeys(const PathArg& file, std::wstring_view section)
{
    const auto document = LoadForReading(file);
    return document ? document->Keys(section) : StringList();
}

ProfileSnapshot::ProfileSnapshot(const PathArg& file) : m_document(LoadForReading(file)) {}

ProfileSnapshot::~ProfileSnapshot() = default;

std::wstring ProfileSnapshot::ReadString(std::wstring_view section, std::wstring_view key,
                                         std::wstring_view defaultText,
                                         std::size_t bufferChars) const
{
    std::optional<std::wstring> value;
    if (m_document)
        value = m_document->Value(section, key);
    return CutToBuffer(value ? std::move(*value) : TrimRight(defaultText, L" "), bufferChars);
}

bool WriteProfileString(const PathArg& file, std::wstring_view section,
                        std::optional<std::wstring_view> key,
                        std::optional<std::wstring_view> value)
{
    const std::filesystem::path path = ProfilePath(file);
    auto loaded = Load(path);
    const bool isNew = !loaded && loaded.status() == Status::FileNotFound;
    if (!loaded && !isNew) {
        LogLine(loaded.error().message + L" (not rewritten)");
        return false;
    }
    IniDocument document = isNew ? IniDocument() : std::move(*loaded);

    bool changed = false;
    if (!key)
        changed = document.RemoveSection(section);
    else if (!value)
        changed = document.RemoveKey(section, *key);
    else
        changed = document.SetValue(section, *key, *value);
    if (!changed)
        return true;
    return WriteTextFile(path, document.Text(), document.Encoding()) == Status::Ok;
}

}  // namespace host
