// Private-profile calls over IniDocument: locate the file, parse it once while it is unchanged
// (through the file cache of file_cache.h), and write it back in its own encoding.
#include "host/base/profile.h"

#include "host/base/detail/file_cache_ini.h"
#include "host/base/detail/ini_document.h"
#include "host/base/encoding.h"
#include "host/base/file_cache.h"
#include "host/base/numbers.h"
#include "host/base/result.h"

#include <optional>
#include <string>
#include <unordered_map>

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
    if (!IsBareName(file.Text()))
        return file.Resolve();
    // Settings are read by bare name many times a command (each drag sample reads some): the
    // path a name resolves to under the host root is kept once the file is there, so the
    // caseless match of the folder is not made again for every read.
    struct Resolved {
        std::filesystem::path root;
        std::unordered_map<std::wstring, std::filesystem::path> paths;
    };
    thread_local Resolved resolved;
    const std::filesystem::path root = HostRoot();
    if (resolved.root != root) {
        resolved.root = root;
        resolved.paths.clear();
    }
    if (auto found = resolved.paths.find(file.Text()); found != resolved.paths.end())
        return found->second;
    std::filesystem::path path = NormalizePath(PathToText(WindowsFolder()) + L"/" + file.Text());
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec))
        resolved.paths.emplace(file.Text(), path);
    return path;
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

std::optional<Result<double>> ReadProfileReal(const PathArg& file, std::wstring_view section,
                                              std::wstring_view key)
{
    const auto document = LoadForReading(file);
    if (!document)
        return std::nullopt;
    const auto value = document->Value(section, key);
    if (!value)
        return std::nullopt;
    if (const auto number = ParseRealStrict(*value))
        return Result<double>(*number);
    const std::size_t line = document->ValueLine(section, key).value_or(0);
    return Result<double>(Error{Status::InvalidInput,
                                PathToText(ProfilePath(file)) + L":" + std::to_wstring(line) +
                                    L": [" + std::wstring(section) + L"] " + std::wstring(key) +
                                    L": \"" + *value + L"\" is not a number"});
}

std::optional<std::size_t> ReadProfileLine(const PathArg& file, std::wstring_view section,
                                           std::wstring_view key)
{
    const auto document = LoadForReading(file);
    return document ? document->ValueLine(section, key) : std::nullopt;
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
