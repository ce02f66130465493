// The table-file reader and its exports: decoding, line rules, field cutting and column lists.
#include "kxcomn/data/tables.h"

#include "hostutil/files.h"
#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/resources.h"
#include "kxcomn/data/settings.h"

#include "host/base/encoding.h"
#include "host/base/file_cache.h"
#include "host/base/file_open_count.h"
#include "host/base/format.h"
#include "host/base/numbers.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

namespace kxcomn {
namespace {

constexpr std::wstring_view kEndLine = L"END";

int HexValue(wchar_t c)
{
    if (c >= L'0' && c <= L'9')
        return c - L'0';
    if (c >= L'a' && c <= L'f')
        return c - L'a' + 10;
    if (c >= L'A' && c <= L'F')
        return c - L'A' + 10;
    return -1;
}

// The UTF-16 unit of an escape "\U+XXXX" starting at pos, or -1 when none starts there.
int EscapeAt(std::wstring_view line, std::size_t pos)
{
    if (pos + 7 > line.size() || line[pos] != L'\\' ||
        (line[pos + 1] != L'U' && line[pos + 1] != L'u') || line[pos + 2] != L'+')
        return -1;
    int value = 0;
    for (std::size_t i = pos + 3; i < pos + 7; ++i) {
        const int digit = HexValue(line[i]);
        if (digit < 0)
            return -1;
        value = value * 16 + digit;
    }
    return value;
}

bool IsHighSurrogate(int unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(int unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

std::wstring_view TrimTrailingBlanks(std::wstring_view s)
{
    const auto end = s.find_last_not_of(L' ');
    return end == std::wstring_view::npos ? std::wstring_view{} : s.substr(0, end + 1);
}

// Calls onLine(line, lineNumber) for each data line of text after skipLines raw lines, until an
// "END" line; lines are numbered from 1 as the file has them.
template <class OnLine>
void ForEachDataLine(std::wstring_view text, int skipLines, const TableRules& rules, OnLine onLine)
{
    std::size_t pos = 0;
    int lineNumber = 0;
    std::wstring decoded;
    while (pos < text.size()) {
        auto end = text.find(L'\n', pos);
        if (end == std::wstring_view::npos)
            end = text.size();
        std::wstring_view raw = text.substr(pos, end - pos);
        pos = end + 1;
        if (end < text.size() && !raw.empty() && raw.back() == L'\r')
            raw.remove_suffix(1);  // CR LF ends a line as LF does
        if (lineNumber++ < skipLines)
            continue;
        std::wstring_view line = raw;
        if (raw.find(L'\\') != std::wstring_view::npos) {
            decoded = DecodeTableEscapes(raw);
            line = decoded;
        }
        if (rules.endLine && host::EqualCaseless(line, kEndLine))
            break;
        line = TrimTrailingBlanks(line);
        if (line.empty() || (rules.comments && line.front() == L'#'))
            continue;
        onLine(line, lineNumber);
    }
}

// The decoded text of a table file, or why it cannot be read. Tables are read again and again by
// the palettes and readers, so the decoded text comes from the host's file cache. A table that is
// there and cannot be read or decoded (a folder in its place, no access, bytes of no encoding) is
// said, naming it, whoever asked; a missing one is left to the callers, for many are optional.
// The cache's own text is shared, not copied: a table of 50 MB is not copied on every read.
host::Result<std::shared_ptr<const host::DecodedText>> ReadTableText(const host::PathArg& path)
{
    auto decoded = host::ReadTextFileCached(path);
    if (!decoded && decoded.status() == host::Status::ReadFailed)
        WarnDataOnce(decoded.error().message);
    return decoded;
}

// What a parse depends on besides the file.
struct ParsedTableKey {
    std::filesystem::path file;
    int skipLines = 0;
    wchar_t separator = L'\0';
    bool endLine = true;
    bool comments = true;
    auto operator<=>(const ParsedTableKey&) const = default;
};

// The rows parsed from one decoded text. The file cache hands out a new text whenever the file
// changed, so the text kept here tells whether the rows are still the file's.
struct ParsedTableEntry {
    std::shared_ptr<const host::DecodedText> source;
    std::shared_ptr<const std::vector<NumberedRow>> rows;
};

// As many tables as the file cache keeps texts; past it the cache starts over.
constexpr std::size_t kMaxParsedTables = 256;
// The longest table text (in characters) whose parse a reader that takes its own copy keeps for
// later readers: the settings and parts tables are far shorter.
constexpr std::size_t kLargestCopiedTable = std::size_t{1} << 20;

struct ParsedTableCache {
    std::mutex mutex;
    std::map<ParsedTableKey, ParsedTableEntry> entries;
    std::size_t parses = 0;
};

ParsedTableCache& TheParsedTableCache()
{
    static ParsedTableCache cache;
    return cache;
}

std::vector<NumberedRow> ParseNumberedRows(std::wstring_view text, int skipLines,
                                           wchar_t separator, const TableRules& rules)
{
    // Room for a row per line, and below for a field per separator: a table of megabytes is
    // otherwise copied again and again as its lists grow.
    std::vector<NumberedRow> rows;
    rows.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), L'\n')) + 1);
    ForEachDataLine(text, skipLines, rules, [&](std::wstring_view line, int lineNumber) {
        NumberedRow& row = rows.emplace_back();
        row.line = lineNumber;
        AppendFields(line, separator, ColumnSelection(), row.fields);
    });
    return rows;
}

}  // namespace

ColumnSelection::ColumnSelection(const wchar_t* columns)
{
    if (columns == nullptr)
        return;
    std::vector<int> numbers;
    for (const auto& item : host::Split(columns, L","))
        numbers.push_back(host::WtoI(item));
    m_numbers = std::move(numbers);
}

bool ColumnSelection::Selects(int fieldNumber) const
{
    return !m_numbers ||
           std::find(m_numbers->begin(), m_numbers->end(), fieldNumber) != m_numbers->end();
}

void AppendFields(std::wstring_view line, wchar_t separator, const ColumnSelection& columns,
                  host::StringList& out)
{
    if (columns.SelectsAll())
        out.reserve(out.size() + 1 +
                    (separator == L'\0'
                         ? 0
                         : static_cast<std::size_t>(std::count(line.begin(), line.end(), separator))));
    std::size_t start = 0;
    for (int fieldNumber = 1;; ++fieldNumber) {
        const auto cut = separator == L'\0' ? std::wstring_view::npos : line.find(separator, start);
        const auto field =
            line.substr(start, cut == std::wstring_view::npos ? line.npos : cut - start);
        if (columns.Selects(fieldNumber))
            out.emplace_back(TrimTrailingBlanks(field));
        if (cut == std::wstring_view::npos)
            break;
        start = cut + 1;
    }
}

std::wstring DecodeTableEscapes(std::wstring_view line)
{
    std::wstring out;
    out.reserve(line.size());
    for (std::size_t i = 0; i < line.size();) {
        const int unit = EscapeAt(line, i);
        if (unit < 0) {
            out.push_back(line[i++]);
            continue;
        }
        i += 7;
        if (IsHighSurrogate(unit)) {
            const int low = EscapeAt(line, i);
            if (IsLowSurrogate(low)) {
                out.push_back(
                    static_cast<wchar_t>(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00)));
                i += 7;
                continue;
            }
        }
        // wchar_t holds whole code points here, so half a surrogate pair is no character.
        out.push_back(IsHighSurrogate(unit) || IsLowSurrogate(unit) ? L'\uFFFD'
                                                                    : static_cast<wchar_t>(unit));
    }
    return out;
}

std::vector<host::StringList> ParseTable(std::wstring_view text, int skipLines,
                                         const ColumnSelection& columns, wchar_t separator,
                                         TableRules rules)
{
    std::vector<host::StringList> rows;
    rows.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), L'\n')) + 1);
    ForEachDataLine(text, skipLines, rules, [&](std::wstring_view line, int) {
        AppendFields(line, separator, columns, rows.emplace_back());
    });
    return rows;
}

namespace {

// The kept parse of text under key; null when none is kept for that text.
std::shared_ptr<const std::vector<NumberedRow>> TableKeptRows(
    const ParsedTableKey& key, const std::shared_ptr<const host::DecodedText>& text)
{
    ParsedTableCache& cache = TheParsedTableCache();
    std::lock_guard lock(cache.mutex);
    const auto found = cache.entries.find(key);
    if (found != cache.entries.end() && found->second.source == text)
        return found->second.rows;
    return nullptr;
}

// The rows of text (the table file's, read just now) shared through the cache.
std::shared_ptr<const std::vector<NumberedRow>> TableSharedRows(
    ParsedTableKey key, const std::shared_ptr<const host::DecodedText>& text)
{
    if (auto kept = TableKeptRows(key, text))
        return kept;
    // Parsed outside the lock: a large table takes seconds, and other tables need not wait.
    auto rows = std::make_shared<const std::vector<NumberedRow>>(ParseNumberedRows(
        text->text, key.skipLines, key.separator, TableRules{key.endLine, key.comments}));
    ParsedTableCache& cache = TheParsedTableCache();
    std::lock_guard lock(cache.mutex);
    ++cache.parses;
    if (cache.entries.size() >= kMaxParsedTables)
        cache.entries.clear();
    cache.entries[std::move(key)] = ParsedTableEntry{text, rows};
    return rows;
}

// Counts a parse made for one reader and not kept.
void CountUnkeptParse()
{
    ParsedTableCache& cache = TheParsedTableCache();
    std::lock_guard lock(cache.mutex);
    ++cache.parses;
}

}  // namespace

host::Result<std::shared_ptr<const std::vector<NumberedRow>>> ReadSharedTable(
    const host::PathArg& path, int skipLines, wchar_t separator, TableRules rules)
{
    auto text = ReadTableText(path);
    if (!text)
        return text.error();
    return TableSharedRows({path.Resolve(), skipLines, separator, rules.endLine, rules.comments},
                      *text);
}

bool TableEndsUnfinished(const host::PathArg& path)
{
    const auto text = host::ReadTextFileCached(path);
    return text && !(*text)->text.empty() && (*text)->text.back() != L'\n';
}

void ClearTableCache()
{
    ParsedTableCache& cache = TheParsedTableCache();
    std::lock_guard lock(cache.mutex);
    cache.entries.clear();
}

std::size_t TableParseCount()
{
    ParsedTableCache& cache = TheParsedTableCache();
    std::lock_guard lock(cache.mutex);
    return cache.parses;
}

host::Result<std::vector<NumberedRow>> ReadNumberedTable(const host::PathArg& path, int skipLines,
                                                         wchar_t separator, TableRules rules)
{
    auto text = ReadTableText(path);
    if (!text)
        return text.error();
    ParsedTableKey key{path.Resolve(), skipLines, separator, rules.endLine, rules.comments};
    if ((*text)->text.size() <= kLargestCopiedTable)
        return std::vector<NumberedRow>(*TableSharedRows(std::move(key), *text));
    // A large table the caller takes a copy of is parsed straight into that copy, unless its
    // parse is kept already: keeping it too would cost a copy of every row besides the parse,
    // and hold the table twice while the caller has it.
    if (const auto kept = TableKeptRows(key, *text))
        return std::vector<NumberedRow>(*kept);
    auto rows = ParseNumberedRows((*text)->text, skipLines, separator, rules);
    CountUnkeptParse();
    return rows;
}

host::Result<std::vector<host::StringList>> ReadTable(const host::PathArg& path, int skipLines,
                                                      const ColumnSelection& columns,
                                                      wchar_t separator, TableRules rules)
{
    auto text = ReadTableText(path);
    if (!text)
        return text.error();
    ParsedTableKey key{path.Resolve(), skipLines, separator, rules.endLine, rules.comments};
    // As the numbered reader does: a large table is cut straight into the caller's rows unless
    // its parse is kept already. Keeping it would hold every row twice while the caller has its
    // copy, and a copy of every row besides the parse, and keep it after the caller is done.
    auto shared = (*text)->text.size() <= kLargestCopiedTable ? TableSharedRows(std::move(key), *text)
                                                              : TableKeptRows(key, *text);
    if (!shared) {
        auto rows = ParseTable((*text)->text, skipLines, columns, separator, rules);
        CountUnkeptParse();
        return rows;
    }
    std::vector<host::StringList> rows;
    rows.reserve(shared->size());
    for (const NumberedRow& row : *shared) {
        host::StringList& kept = rows.emplace_back();
        for (std::size_t i = 0; i < row.fields.size(); ++i)
            if (columns.Selects(static_cast<int>(i) + 1))
                kept.push_back(row.fields[i]);
    }
    return rows;
}

std::optional<wchar_t> DefaultTableSeparator()
{
    const auto value = hostutil::ReadEnvText(KXCE_INIFILE, LoadText(res::kEnvironmentSection),
                                             LoadText(res::kSeparatorKey));
    if (!value)
        return std::nullopt;
    return value->empty() ? L'\0' : value->front();  // an empty setting cuts nowhere
}

host::Result<std::vector<host::StringList>> ReadConfigTable(const host::PathArg& path,
                                                            int skipLines,
                                                            const ColumnSelection& columns,
                                                            std::optional<wchar_t> separator)
{
    if (!separator)
        separator = DefaultTableSeparator();
    if (!separator)
        return host::Error{host::Status::Error, L"no table separator in the main settings file"};
    return ReadTable(path, skipLines, columns, *separator);
}

void AppendOwnedRows(std::vector<host::StringList>&& rows, std::vector<host::StringList*>& owned)
{
    owned.reserve(owned.size() + rows.size());
    for (auto& row : rows)
        owned.push_back(std::make_unique<host::StringList>(std::move(row)).release());
}

void FreeRows(std::vector<host::StringList*>& rows)
{
    for (auto* row : rows)
        delete row;
    rows.clear();
}

bool CanReadFile(const host::PathArg& path)
{
    const auto resolved = path.Resolve();
    std::error_code error;
    if (!std::filesystem::is_regular_file(resolved, error))
        return false;
    host::NoteFileOpen();
    std::FILE* file = std::fopen(resolved.c_str(), "r");
    if (file == nullptr)
        return false;
    std::fclose(file);
    return true;
}

}  // namespace kxcomn

namespace {

// The caller's separator: its first character; none hands the choice to the settings.
std::optional<wchar_t> CallerSeparator(const wchar_t* separator)
{
    return separator != nullptr ? std::optional<wchar_t>(separator[0]) : std::nullopt;
}

}  // namespace

int KxComn_ReadConfigFile(const wchar_t* path, std::vector<host::StringList*>& rows, int skipLines,
                          const wchar_t* columns, const wchar_t* separator, int /*unused*/) noexcept
{
    if (path == nullptr)
        return -1;
    return host::Guarded(-1, [&] {
        auto read = kxcomn::ReadConfigTable(path, skipLines, kxcomn::ColumnSelection(columns),
                                            CallerSeparator(separator));
        if (!read)
            return -1;  // rows stay as they were; the callers decide what to tell
        kxcomn::FreeRows(rows);
        kxcomn::AppendOwnedRows(std::move(*read), rows);
        return rows.empty() ? -1 : 0;
    });
}

int KxComn_ReadConfigFile(const wchar_t* path, host::StringList& fields, int skipLines,
                          const wchar_t* columns, const wchar_t* separator, int /*unused*/) noexcept
{
    if (path == nullptr)
        return -1;
    return host::Guarded(-1, [&] {
        const auto read = kxcomn::ReadConfigTable(path, skipLines, kxcomn::ColumnSelection(columns),
                                                  CallerSeparator(separator));
        if (!read)
            return -1;
        fields.clear();
        for (const host::StringList& row : *read)
            fields.insert(fields.end(), row.begin(), row.end());
        return fields.empty() ? -1 : 0;
    });
}

void KxComn_RemoveAllFree(std::vector<host::StringList*>& rows) noexcept
{
    kxcomn::FreeRows(rows);
}

int KxComn_findFile(const wchar_t* path) noexcept
{
    if (path == nullptr)
        return 0;
    return host::Guarded(0, [&] { return kxcomn::CanReadFile(path) ? 1 : 0; });
}
