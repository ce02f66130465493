#include "AddIn/KXTA/settings/ta_tables.h"

#include "AddIn/KXTA/app/strings.h"
#include "AddIn/KXTA/settings/ta_settings.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/data_warnings.h"

#include "host/base/encoding.h"
#include "host/base/file_cache.h"
#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/editor/command_line.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <unordered_set>

namespace kxta {

namespace {

constexpr wchar_t kDuctSleeveTable[] = L"ダクトスリーブサイズ.csv";
constexpr wchar_t kPipeSleeveTable[] = L"配管スリーブサイズ.csv";
constexpr wchar_t kRoundSleeveTable[] = L"丸スリーブサイズ.csv";
constexpr wchar_t kSleeveTemplate[] = L"スリーブ.csv";
constexpr wchar_t kRouteSymbolTable[] = L"経路記号テーブル.csv";
constexpr wchar_t kSleeveSizeTable[] = L"スリーブサイズテーブル.csv";
constexpr wchar_t kMountHeightTable[] = L"スリーブ取付け高さテーブル.csv";
constexpr wchar_t kAttrParameterTable[] = L"属性IDパラメータ.csv";
constexpr wchar_t kMaterialFolder[] = L"材質";
constexpr wchar_t kMaterialSuffix[] = L"-RT.CSV";
constexpr std::size_t kLookupFields = 7;  // the sleeve tables' rows: six columns and the tail
constexpr double kNominalTolerance = 0.00001;

using Fields = std::vector<std::wstring>;

// Said once on the command line with the table (and its line when there is one): a look-up that
// finds no row otherwise only leaves the sleeve without its allowance.
void SayTable(std::wstring_view path, int line, const std::wstring& reason)
{
    const std::wstring shown = host::PathToText(host::NormalizePath(path));
    kxcomn::WarnDataOnce(line > 0 ? shown + L":" + std::to_wstring(line) + L": " + reason
                                  : shown + L": " + reason);
}

// The rows of a look-up table with the line of each: kept lines trimmed, a line now empty or
// starting with "#" or repeating an earlier one left out, the rest split at "|". A table that
// cannot be read, holds no row, no row of minFields fields (the look-ups pass over shorter ones)
// or ends inside a line is said.
struct LookupTable {
    std::wstring path;
    std::vector<Fields> rows;
    std::vector<int> lines;
};

LookupTable ParseLookupRows(std::wstring_view path, const std::wstring& all, std::size_t minFields)
{
    LookupTable table{std::wstring(path), {}, {}};
    int number = 0;
    std::size_t fullRows = 0;
    std::unordered_set<std::wstring> seen;
    for (std::size_t start = 0; start < all.size();) {
        std::size_t end = all.find(L'\n', start);
        if (end == std::wstring::npos)
            end = all.size();
        ++number;
        const std::wstring line = host::Trim(std::wstring_view(all).substr(start, end - start));
        start = end + 1;
        // A line the table repeats adds no row: the look-ups take the first row that fits, and a
        // table grown by repeated lines would make each look-up that finds none walk them all.
        if (line.empty() || line.front() == L'#' || !seen.insert(line).second)
            continue;
        Fields fields;
        (void)SplitFields(line, L"|", fields);
        if (fields.size() >= minFields)
            ++fullRows;
        table.rows.push_back(std::move(fields));
        table.lines.push_back(number);
    }
    if (!all.empty() && all.back() != L'\n')
        SayTable(path, number, L"the last line has no line end; the file looks cut short");
    else if (table.rows.empty())
        SayTable(path, 0, L"no data row");
    else if (fullRows == 0)
        SayTable(path, 0, L"no row of " + std::to_wstring(minFields) + L" fields or more");
    return table;
}

// The table as parsed, shared: a look-up runs for every piece and sleeve, and the file's text
// is kept by the host's file cache while it is unchanged, so its rows are parsed once for that
// text. An empty table stands for a path that names none or a file that cannot be read.
std::shared_ptr<const LookupTable> LookupRows(std::wstring_view path, std::size_t minFields)
{
    struct Parsed {
        std::shared_ptr<const host::DecodedText> text;
        std::size_t minFields;
        std::shared_ptr<const LookupTable> table;
    };
    static std::map<std::wstring, Parsed, std::less<>> parsed;
    if (path.empty())
        return std::make_shared<const LookupTable>();
    auto text = host::ReadTextFileCached(path);
    if (!text) {
        SayTable(path, 0, text.status() == host::Status::FileNotFound ? L"not found"
                                                                        : L"cannot be read");
        return std::make_shared<const LookupTable>(LookupTable{std::wstring(path), {}, {}});
    }
    const auto found = parsed.find(path);
    if (found != parsed.end() && found->second.text == *text &&
        found->second.minFields == minFields)
        return found->second.table;
    auto table = std::make_shared<const LookupTable>(ParseLookupRows(path, (*text)->text, minFields));
    parsed[std::wstring(path)] = {*text, minFields, table};
    return table;
}

// The number in field index (from 0) of a row of the table; a field that is no finite number is
// said, and its integer-style value (0 when none, or when it is not finite) is taken.
double NumberOf(const LookupTable& table, const Fields& row, std::size_t index)
{
    const std::wstring& text = row[index];
    if (const auto number = host::ParseRealStrict(host::Trim(text)); number && std::isfinite(*number))
        return *number;
    const double loose = host::WtoF(text);
    const double taken = std::isfinite(loose) ? loose : 0.0;
    const std::size_t at = static_cast<std::size_t>(&row - table.rows.data());
    SayTable(table.path, at < table.lines.size() ? table.lines[at] : 0,
             L"field " + std::to_wstring(index + 1) + L" \"" + text +
                 L"\" is not a finite number; " + host::Format(L"%g", taken) + L" is taken");
    return taken;
}

// The first row (of rows with at least minFields fields) that one of the passes accepts, in
// pass order; the number of the pass (1 on) or 0.
int FirstPassMatch(const std::vector<Fields>& rows, std::size_t minFields,
                   const std::vector<std::function<bool(const Fields&)>>& passes,
                   const Fields*& found)
{
    for (std::size_t pass = 0; pass < passes.size(); ++pass)
        for (const Fields& row : rows)
            if (row.size() >= minFields && passes[pass](row)) {
                found = &row;
                return static_cast<int>(pass) + 1;
            }
    return 0;
}

// Which pipe row decides, and in which pass.
int PipeRowMatch(std::wstring_view use, std::wstring_view s467, std::wstring_view nominal,
                 const std::vector<Fields>& rows, const Fields*& found)
{
    return FirstPassMatch(
        rows, kLookupFields,
        {[&](const Fields& r) { return r[0] == use && r[1] == nominal && r[2] == s467; },
         [&](const Fields& r) { return IsWildcard(r[0]) && r[2] == s467 && r[1] == nominal; },
         [&](const Fields& r) { return r[0] == L"-" && IsWildcard(r[2]); }},
        found);
}

std::wstring TaFilePath(const wchar_t* name) { return AddInFilePath(GetSystemFolder(), name); }

constexpr std::uintmax_t kMaxTemplateBytes = 64 * 1024;
constexpr int kSaidTemplateRows = 5;
constexpr std::size_t kTemplateFields = 9;  // key, key, ID, value, the five of the tail, ""

// What is wrong with a sleeve template row whose attribute is given: not the nine fields of
// "key|key|ID|value|type|a|b|c|" (the row's last field is lost), a type that is no whole number,
// or a value of a number attribute (type 6) that is no finite number. Empty when nothing is.
std::wstring TemplateRowProblem(const Fields& fields)
{
    if (fields.size() < 3 || fields[2].empty())
        return {};  // a row that gives no attribute
    if (fields.size() != kTemplateFields || !fields.back().empty())
        return std::to_wstring(fields.size()) + L" fields, not " +
               std::to_wstring(kTemplateFields) + L" ending in \"|\"; the attribute is written "
                                                   L"as it stands";
    const auto type = host::ParseIntStrict(host::Trim(fields[4]));
    if (!type)
        return L"type \"" + fields[4] + L"\" is not a whole number";
    const auto value = host::ParseRealStrict(host::Trim(fields[3]));
    if (*type == 6 && !fields[3].empty() && (!value || !std::isfinite(*value)))
        return L"value \"" + fields[3] + L"\" of a number attribute is not a finite number";
    return {};
}

// A dialog table: kept lines split at ",", rows lacking the first two columns left out.
bool ReadDialogTable(const wchar_t* name, unsigned openFailedMessage, std::vector<Fields>& rows)
{
    rows.clear();
    std::vector<std::wstring> lines;
    const std::wstring path = TaFilePath(name);
    if (path.empty() || !ReadTableLines(path, lines)) {
        host::Print(LoadText(openFailedMessage));
        return false;
    }
    for (const std::wstring& line : lines) {
        Fields fields;
        if (SplitFields(line, L",", fields) >= 2)
            rows.push_back(std::move(fields));
    }
    return true;
}

}  // namespace

bool ReadTableLines(std::wstring_view path, std::vector<std::wstring>& lines)
{
    const auto text = host::ReadTextFile(path);
    if (!text)
        return false;
    const std::wstring& all = text->text;
    std::size_t start = 0;
    while (start < all.size()) {
        std::size_t end = all.find(L'\n', start);
        if (end == std::wstring::npos)
            end = all.size();
        std::wstring line = all.substr(start, end - start);
        if (!line.empty() && line.back() == L'\r')
            line.pop_back();
        if (!line.empty() && line.front() != L'#')
            lines.push_back(std::move(line));
        start = end + 1;
    }
    return true;
}

int SplitFields(std::wstring_view line, std::wstring_view separator,
                std::vector<std::wstring>& fields)
{
    fields.clear();
    std::wstring text;
    text.reserve(line.size());
    for (std::size_t i = 0; i < line.size();) {
        if (line[i] == L' ' && i + 1 < line.size() && line[i + 1] == L' ') {
            i += 2;
            continue;
        }
        text.push_back(line[i++]);
    }
    if (separator.empty()) {
        fields.push_back(text);
        return 1;
    }
    std::vector<std::wstring> pieces;
    for (std::size_t start = 0;;) {
        const std::size_t at = text.find(separator, start);
        if (at == std::wstring::npos) {
            pieces.push_back(host::Trim(std::wstring_view(text).substr(start)));
            break;
        }
        pieces.push_back(host::Trim(std::wstring_view(text).substr(start, at - start)));
        start = at + separator.size();
    }
    bool quoteOpen = false;
    for (const std::wstring& piece : pieces) {
        if (quoteOpen) {
            fields.back() += std::wstring(separator) + piece;
            if (!piece.empty() && piece.back() == L'"')
                quoteOpen = false;
            continue;
        }
        fields.push_back(piece);
        quoteOpen = piece.size() > 1 && piece.front() == L'"' && piece.back() != L'"';
    }
    return static_cast<int>(fields.size());
}

bool IsWildcard(std::wstring_view text)
{
    return text == L"-" || text == LoadText(res::kWildcardDash) ||
           text == LoadText(res::kWildcardBar);
}

bool GetAttrParameter(std::wstring_view attributeId, std::wstring_view value,
                      std::wstring& parameter)
{
    const std::wstring folder = GetStandardPartsFolder();
    if (folder.empty())
        return false;
    const auto held = LookupRows(folder + L"\\" + kAttrParameterTable, 3);
    const LookupTable& table = *held;
    for (const Fields& row : table.rows)
        if (row.size() > 2 && row[0] == attributeId && row[1] == value) {
            parameter = row[2];
            return true;
        }
    return false;
}

bool GetDuctSleeveAllowance(std::wstring_view use, std::wstring_view s020,
                            std::wstring_view shape, std::wstring_view s458,
                            SleeveAllowance& allowance)
{
    const auto held = LookupRows(TaFilePath(kDuctSleeveTable), kLookupFields);
    const LookupTable& table = *held;
    const Fields* found = nullptr;
    const int pass = FirstPassMatch(
        table.rows, kLookupFields,
        {[&](const Fields& r) {
             return r[0] == use && r[1] == s020 && r[2] == shape && r[3] == s458;
         },
         [&](const Fields& r) { return IsWildcard(r[0]) && IsWildcard(r[1]) && r[3] == s458; },
         [&](const Fields& r) {
             return IsWildcard(r[0]) && IsWildcard(r[1]) && IsWildcard(r[3]) && r[2] == shape;
         }},
        found);
    if (pass == 0)
        return false;
    allowance.insulation = NumberOf(table, *found, 4);
    allowance.second = NumberOf(table, *found, 5);
    return true;
}

bool GetPipeSleeveAllowance(std::wstring_view use, std::wstring_view s467,
                            std::wstring_view nominal, host::ObjectId piece,
                            SleeveAllowance& allowance)
{
    if (!piece.IsNull()) {
        CAttributeData attributes;
        const double s475 = host::WtoF(attributes.GetValueAttID(piece, L"S475"));
        if (s475 > 0.0) {
            allowance.insulation = s475;
            allowance.second = 0.0;
            return true;
        }
    }
    const auto held = LookupRows(TaFilePath(kPipeSleeveTable), kLookupFields);
    const LookupTable& table = *held;
    const Fields* found = nullptr;
    if (PipeRowMatch(use, s467, nominal, table.rows, found) == 0)
        return false;
    allowance.insulation = NumberOf(table, *found, 3);
    allowance.second = NumberOf(table, *found, 4);
    return true;
}

bool GetPipeSleeveSize(std::wstring_view use, std::wstring_view s467, std::wstring_view nominal,
                       double& value)
{
    const auto held = LookupRows(TaFilePath(kPipeSleeveTable), kLookupFields);
    const LookupTable& table = *held;
    const Fields* found = nullptr;
    const int pass = PipeRowMatch(use, s467, nominal, table.rows, found);
    if (pass == 0) {
        value = 0.0;
        return false;
    }
    if (pass == 3) {
        value = NumberOf(table, *found, 4);
        return false;
    }
    value = NumberOf(table, *found, 5);
    return true;
}

bool RoundUpSleeveSize(double& size)
{
    const auto held = LookupRows(TaFilePath(kRoundSleeveTable), 1);
    const LookupTable& table = *held;
    for (const Fields& row : table.rows) {
        std::size_t used = 0;
        const double standard = host::ParseDouble(row[0], &used);
        if (used == 0)
            continue;  // no number: not a size
        if (standard >= size) {
            size = standard;
            return true;
        }
    }
    return false;
}

bool LoadSleeveTemplate(std::vector<SleeveTemplateRow>& rows)
{
    const std::wstring path = TaFilePath(kSleeveTemplate);
    if (path.empty()) {
        host::Print(LoadText(res::kTemplatePathFailed));
        return false;
    }
    std::vector<std::wstring> lines;
    const std::wstring shown = host::PathToText(host::NormalizePath(path));
    // The template is read for every sleeve: one grown past any list of attributes (a damaged
    // file) would be read whole for each.
    std::error_code error;
    if (const std::uintmax_t bytes = std::filesystem::file_size(host::NormalizePath(path), error);
        !error && bytes > kMaxTemplateBytes) {
        kxcomn::WarnDataOnce(shown + L": " + std::to_wstring(bytes) + L" bytes, more than the " +
                             std::to_wstring(kMaxTemplateBytes) +
                             L" a sleeve template is read to; no sleeve is drawn");
        return false;
    }
    if (!ReadTableLines(path, lines)) {
        host::Print(LoadText(res::kTemplateOpenFailed));
        kxcomn::WarnDataOnce(shown + L": cannot be read; no sleeve is drawn");
        return false;
    }
    // A template of no row, or one cut short, would give sleeves without their attributes.
    if (lines.empty()) {
        kxcomn::WarnDataOnce(shown + L": no data line; no sleeve is drawn");
        return false;
    }
    if (const auto text = host::ReadTextFile(path); text && !text->text.empty() &&
                                                    text->text.back() != L'\n') {
        kxcomn::WarnDataOnce(shown + L": the last line has no line end; the file looks cut "
                                     L"short and no sleeve is drawn");
        return false;
    }
    int said = 0;
    for (const std::wstring& line : lines) {
        Fields fields;
        (void)SplitFields(line, L"|", fields);
        if (said < kSaidTemplateRows) {
            if (const std::wstring problem = TemplateRowProblem(fields); !problem.empty()) {
                ++said;
                kxcomn::WarnDataOnce(shown + L": \"" + host::Left(line, 60) + L"\": " + problem);
            }
        }
        SleeveTemplateRow row;
        row.key = (fields.size() > 0 ? fields[0] : L"") + L"|" +
                  (fields.size() > 1 ? fields[1] : L"");
        if (fields.size() > 2)
            row.attributeId = fields[2];
        if (fields.size() > 3)
            row.value = fields[3];
        for (std::size_t column = 4; column + 1 < fields.size(); ++column)
            row.tail += L"|" + fields[column];
        rows.push_back(std::move(row));
    }
    return true;
}

std::wstring SleeveTemplateItem(const SleeveTemplateRow& row)
{
    return row.attributeId + L"|" + row.value + row.tail;
}

std::wstring MaterialFolder()
{
    const std::wstring folder = GetSystemFolder();
    return folder.empty() ? DefaultSystemFolder() : folder;
}

bool GetMaterialOuterSize(std::wstring_view folder, std::wstring_view material,
                          std::wstring_view nominal, double& outerDiameter)
{
    if (folder.empty() || material.empty())
        return false;
    std::wstring path(folder);
    if (path.back() != L'\\' && path.back() != L'/')
        path += L'\\';
    path += std::wstring(kMaterialFolder) + L"\\" + std::wstring(material) + kMaterialSuffix;
    // The first row of the nominal size; a table that cannot be used, or an outside diameter
    // that is no finite number above 0, is said with the file (and line).
    const auto held = LookupRows(path, 3);
    const LookupTable& table = *held;
    const double wanted = host::WtoF(nominal);
    for (const Fields& row : table.rows) {
        if (row.size() < 3 || std::fabs(host::WtoF(row[0]) - wanted) >= kNominalTolerance)
            continue;  // no outside diameter, or another size
        const double outer = NumberOf(table, row, 2);
        if (!(outer > 0.0))
            return false;
        outerDiameter = outer;
        return true;
    }
    return false;
}

bool ReadRouteSymbolTable(std::vector<RouteSymbolRow>& rows)
{
    rows.clear();
    std::vector<Fields> table;
    if (!ReadDialogTable(kRouteSymbolTable, res::kRouteSymbolOpenFailed, table))
        return false;
    for (const Fields& f : table)
        rows.push_back({f[0], f[1]});
    return true;
}

bool ReadSleeveSizeTable(std::vector<SleeveSizeRow>& rows)
{
    rows.clear();
    std::vector<Fields> table;
    if (!ReadDialogTable(kSleeveSizeTable, res::kSleeveSizeOpenFailed, table))
        return false;
    for (const Fields& f : table)
        rows.push_back({f[0], f[1], f.size() > 2 ? f[2] : std::wstring()});
    return true;
}

bool ReadMountHeightTable(std::vector<MountHeightRow>& rows)
{
    rows.clear();
    std::vector<Fields> table;
    if (!ReadDialogTable(kMountHeightTable, res::kMountHeightOpenFailed, table))
        return false;
    for (const Fields& f : table)
        rows.push_back({f[0], f[1]});
    return true;
}

}  // namespace kxta
