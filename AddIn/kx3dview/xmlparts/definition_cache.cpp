#include "AddIn/kx3dview/xmlparts/definition_cache.h"

#include "host/base/atomic_file.h"
#include "host/base/paths.h"
#include "host/base/text.h"

#include <deque>
#include <map>
#include <mutex>

namespace kx3d {

namespace {

// Reads of a few hundred part kinds at most are kept.
constexpr std::size_t kKeptReads = 256;

struct DefinitionCache {
    std::mutex lock;
    std::map<std::string, ReadDefinition> reads;
    std::deque<std::string> order;  // oldest first
};

DefinitionCache& Cache()
{
    static DefinitionCache cache;
    return cache;
}

// The file's bytes; none when it cannot be read.
std::optional<std::string> DefinitionFileText(const std::wstring& file)
{
    auto bytes = host::ReadFileBytes(host::NormalizePath(file));
    if (!bytes)
        return std::nullopt;
    return std::move(*bytes);
}

// True when the sheet may read files of its own, whose texts the key would not hold.
bool SheetReadsOtherFiles(const std::string& sheet)
{
    for (const char* reader : {"document(", "include", "import"}) {
        if (sheet.find(reader) != std::string::npos)
            return true;
    }
    return false;
}

// Each part of the key with its length before it, so no two keys run together.
void AppendKeyPart(std::string& key, std::string_view part)
{
    key += std::to_string(part.size());
    key += ':';
    key += part;
}

}  // namespace

std::optional<std::string> ReadDefinitionKey(const std::wstring& file,
                                             const std::wstring& firstSheet,
                                             const std::wstring& secondSheet,
                                             const PartParameters* parameters)
{
    std::string key;
    for (const std::wstring* path : {&file, &firstSheet, &secondSheet}) {
        const std::optional<std::string> text = DefinitionFileText(*path);
        if (!text || (path != &file && SheetReadsOtherFiles(*text)))
            return std::nullopt;
        AppendKeyPart(key, host::ToUtf8(*path));
        AppendKeyPart(key, *text);
    }
    key += parameters == nullptr ? "defaults" : "given";
    if (parameters != nullptr) {
        for (const auto& [name, value] : *parameters) {
            AppendKeyPart(key, host::ToUtf8(name));
            AppendKeyPart(key, host::ToUtf8(value));
        }
    }
    return key;
}

std::optional<ReadDefinition> FindReadDefinition(const std::string& key)
{
    DefinitionCache& cache = Cache();
    std::lock_guard<std::mutex> hold(cache.lock);
    const auto found = cache.reads.find(key);
    if (found == cache.reads.end())
        return std::nullopt;
    return found->second;
}

void KeepReadDefinition(std::string key, ReadDefinition read)
{
    DefinitionCache& cache = Cache();
    std::lock_guard<std::mutex> hold(cache.lock);
    if (cache.reads.count(key) != 0)
        return;
    if (cache.order.size() == kKeptReads) {
        cache.reads.erase(cache.order.front());
        cache.order.pop_front();
    }
    cache.order.push_back(key);
    cache.reads.emplace(std::move(key), std::move(read));
}

void ResetReadDefinitions()
{
    DefinitionCache& cache = Cache();
    std::lock_guard<std::mutex> hold(cache.lock);
    cache.reads.clear();
    cache.order.clear();
}

}  // namespace kx3d
