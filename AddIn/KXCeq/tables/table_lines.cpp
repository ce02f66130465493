#include "AddIn/KXCeq/tables/table_lines.h"

#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/tables.h"

#include "host/base/paths.h"
#include "host/base/status.h"
#include "host/base/text.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <tuple>

namespace kxceq {
namespace {

// Where the text after separator number `after` begins; npos when there are fewer separators.
std::size_t StartAfterBar(std::wstring_view line, int after)
{
    std::size_t start = 0;
    for (int bar = 0; bar < after; ++bar) {
        const std::size_t found = line.find(L'|', start);
        if (found == std::wstring_view::npos)
            return std::wstring_view::npos;
        start = found + 1;
    }
    return start;
}

constexpr std::uintmax_t kMaxExchangeTableBytes = 1024 * 1024;

struct KeptTable {
    std::optional<host::StringList> lines;
    std::vector<int> lineNumbers;
};

// What the live TableReadScope kept: each table's lines by its path and reading, and the
// correspondence tables refused for their size.
struct TableMemo {
    std::map<std::tuple<std::wstring, bool, bool>, KeptTable> tables;
    std::map<std::wstring, bool> oversized;
};

std::unique_ptr<TableMemo>& LiveMemo()
{
    static std::unique_ptr<TableMemo> memo;
    return memo;
}

std::optional<host::StringList> ReadTableLinesFromFile(const std::wstring& path, bool comments,
                                                       bool sayMissing,
                                                       std::vector<int>* lineNumbers);

bool ExchangeTableOversized(const std::wstring& path)
{
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(host::PathArg(path).Resolve(), error);
    if (error || bytes <= kMaxExchangeTableBytes)
        return false;
    kxcomn::WarnDataOnce(host::PathToText(host::NormalizePath(path)) + L": " +
                         std::to_wstring(bytes) + L" bytes, more than the " +
                         std::to_wstring(kMaxExchangeTableBytes) +
                         L" a correspondence table is read to; it is not read");
    return true;
}

}  // namespace

TableReadScope::TableReadScope()
{
    if (!LiveMemo()) {
        LiveMemo() = std::make_unique<TableMemo>();
        m_outermost = true;
    }
}

TableReadScope::~TableReadScope()
{
    if (m_outermost)
        LiveMemo().reset();
}

std::optional<host::StringList> ReadTableLines(const std::wstring& path, bool comments,
                                               bool sayMissing, std::vector<int>* lineNumbers)
{
    TableMemo* memo = LiveMemo().get();
    if (memo == nullptr)
        return ReadTableLinesFromFile(path, comments, sayMissing, lineNumbers);
    const auto key = std::make_tuple(path, comments, sayMissing);
    auto kept = memo->tables.find(key);
    if (kept == memo->tables.end()) {
        KeptTable table;
        table.lines = ReadTableLinesFromFile(path, comments, sayMissing, &table.lineNumbers);
        kept = memo->tables.emplace(key, std::move(table)).first;
    }
    if (lineNumbers != nullptr)
        *lineNumbers = kept->second.lineNumbers;
    return kept->second.lines;
}

namespace {

std::optional<host::StringList> ReadTableLinesFromFile(const std::wstring& path, bool comments,
                                                       bool sayMissing,
                                                       std::vector<int>* lineNumbers)
{
    kxcomn::TableRules rules;
    rules.comments = comments;
    // A separator of L'\0' never cuts: every data line arrives whole as its one field.
    auto rows = kxcomn::ReadNumberedTable(path, 0, L'\0', rules);
    // Said once on the command line with the table: a look-up that finds no row otherwise gives
    // its piece no code without a word. (The reader says a file it cannot read itself.)
    const std::wstring shown = host::PathToText(host::NormalizePath(path));
    if (!rows) {
        if (sayMissing && rows.status() == host::Status::FileNotFound)
            kxcomn::WarnDataOnce(shown + L": not found");
        return std::nullopt;
    }
    if (kxcomn::TableEndsUnfinished(path)) {
        kxcomn::WarnDataOnce(shown + L": the last line has no line end; the file looks cut short");
        return std::nullopt;
    }
    host::StringList lines;
    lines.reserve(rows->size());
    if (lineNumbers != nullptr)
        lineNumbers->clear();
    for (auto& row : *rows) {
        if (row.fields.empty())
            continue;
        lines.push_back(std::move(row.fields.front()));
        if (lineNumbers != nullptr)
            lineNumbers->push_back(row.line);
    }
    if (lines.empty())
        kxcomn::WarnDataOnce(shown + L": no data line");
    return lines;
}

}  // namespace

std::optional<host::StringList> ReadExchangeTable(const std::wstring& path,
                                                  std::vector<int>* lineNumbers)
{
    // Each look-up reads its table whole, once for every piece: one grown past any list of
    // codes (a damaged file) would be read whole a thousand times.
    TableMemo* memo = LiveMemo().get();
    bool oversized = false;
    if (memo == nullptr) {
        oversized = ExchangeTableOversized(path);
    } else {
        auto kept = memo->oversized.find(path);
        if (kept == memo->oversized.end())
            kept = memo->oversized.emplace(path, ExchangeTableOversized(path)).first;
        oversized = kept->second;
    }
    if (oversized)
        return std::nullopt;
    return ReadTableLines(path, true, true, lineNumbers);
}

void SayRefusedRow(const std::wstring& table, int line, const std::wstring& why)
{
    kxcomn::WarnDataOnce(host::PathToText(host::NormalizePath(table)) + L":" +
                         std::to_wstring(line) + L": " + why);
}

bool PartsRelativePath(const std::wstring& table, const std::wstring& key, const std::wstring& path)
{
    // A leading separator names the top of the drive, not the parts folder.
    if (host::StaysBelowRoot(path) && path.find(L':') == std::wstring::npos)
        return true;
    kxcomn::WarnDataOnce(host::PathToText(host::NormalizePath(table)) + L": the row of \"" + key +
                         L"\": \"" + path + L"\" leads out of the parts folder; it is not used");
    return false;
}

std::wstring TrimmedKey(std::wstring_view key)
{
    return host::TrimRight(key, L" \t\r\n");
}

std::wstring FieldAfterBar(std::wstring_view line, int after)
{
    const std::size_t start = StartAfterBar(line, after);
    if (start == std::wstring_view::npos)
        return {};
    const std::size_t end = line.find(L'|', start);
    return std::wstring(line.substr(start, end == std::wstring_view::npos ? line.npos : end - start));
}

std::wstring RestAfterBar(std::wstring_view line, int after)
{
    const std::size_t start = StartAfterBar(line, after);
    return start == std::wstring_view::npos ? std::wstring() : std::wstring(line.substr(start));
}

}  // namespace kxceq
