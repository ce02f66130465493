// Reading the cable-rack palette's list files and tables.
#include "tarvo/rack/palette/rack_list_files.h"

#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/table_fields.h"

#include "host/base/encoding.h"
#include "host/base/format.h"
#include "host/base/numbers.h"

#include <algorithm>
#include <utility>

namespace tarvo::rack {
namespace {

// Both ends are listed when step divides the span: 50, 100, 5 gives eleven items from "50" to
// "100". The step must be positive or the loop cannot end, and selected is stored without checking
// that it is among the items.
RackSizeList StepList(int first, int last, int step, std::wstring selected)
{
    RackSizeList list;
    for (int value = first; value <= last; value += step)
        list.items.push_back(std::to_wstring(value));
    list.selected = std::move(selected);
    return list;
}

host::StringList TrimmedFields(std::wstring_view line)
{
    host::StringList fields = host::Split(line, L"|");
    for (std::wstring& field : fields)
        field = host::Trim(field);
    return fields;
}

// The text is compared exactly, case included, and a new one goes to the end, so the list keeps
// the order of first appearance.
void AddOnce(host::StringList& list, const std::wstring& text)
{
    if (std::find(list.begin(), list.end(), text) == list.end())
        list.push_back(text);
}

constexpr std::size_t kRackKindFields = 3;
constexpr wchar_t kRackKindLayout[] = L"kind|material|code";

// The data rows of a rack list file cut at separator (L'\0' cuts nowhere), every field trimmed
// at both ends, lines beginning "#" or ";" left out; a last row cut short is said. nullopt when
// the file cannot be read: not found is said here with what the palette does instead (left), any
// other fault by the table reader.
std::optional<std::vector<kxcomn::NumberedRow>> RackListRows(const std::wstring& path,
                                                             wchar_t separator,
                                                             const std::wstring& left)
{
    auto rows = kxcomn::ReadNumberedTable(path, 0, separator);
    if (!rows) {
        if (rows.status() == host::Status::FileNotFound)
            kxcomn::WarnDataOnce(path + L": not found" + left);
        return std::nullopt;
    }
    (void)kxcomn::SayIfCutShort(kxcomn::TableSite{path, {}}, *rows);
    std::vector<kxcomn::NumberedRow> kept;
    // The line number stays with each kept row, so later messages can still name the line in the
    // file even though comment rows have dropped out.
    for (kxcomn::NumberedRow& row : *rows) {
        for (std::wstring& field : row.fields)
            field = host::Trim(field);
        // Taken after the trimming, so an indented "#" or ";" also marks a comment row.
        const std::wstring& first = row.fields.front();
        // Only a row made of one empty field counts as blank. A row with an empty first field and
        // further fields is kept, and its caller judges it by the number of fields.
        if ((row.fields.size() == 1 && first.empty()) || first.starts_with(L'#') ||
            first.starts_with(L';'))
            continue;
        kept.push_back(std::move(row));
    }
    return kept;
}

// A silent test: it only answers yes or no, so the caller can decide how often a refusal is said.
// For whole numbers the limits are cut to int before the comparison.
bool IsRackListValue(const std::wstring& text, const RackListRule& rule)
{
    return rule.whole ? kxcomn::WholeIn(text, static_cast<int>(rule.low),
                                        static_cast<int>(rule.high))
                            .has_value()
                      : kxcomn::RealIn(text, rule.low, rule.high).has_value();
}

// Says why the row's value is refused, as the checked table fields word it.
void SayRefusedRackListValue(const kxcomn::TableSite& site, const kxcomn::NumberedRow& row,
                             const RackListRule& rule)
{
    // The checked readers are called for their message alone and the value they return is dropped.
    // The branch must follow the same rule.whole as IsRackListValue, so that the reason given fits
    // the test that failed.
    if (rule.whole)
        (void)kxcomn::WholeField(site, row, 1, rule.item, static_cast<int>(rule.low),
                                 static_cast<int>(rule.high));
    else
        (void)kxcomn::RealField(site, row, 1, rule.item, rule.low, rule.high);
}

// The row must have at least three fields, or the start of the range would lie past its end.
// ReadRackKindTable calls it only for rows with more than three.
bool HasTextAfterRackKindFields(const host::StringList& fields)
{
    return std::any_of(fields.begin() + kRackKindFields, fields.end(),
                       [](const std::wstring& field) { return !field.empty(); });
}

}  // namespace

std::optional<host::StringList> ReadRackListLines(const std::wstring& path)
{
    // An empty path gives the same result as an unreadable file. A file that can be read but holds
    // only comments gives an empty list instead, so callers can tell the two apart.
    if (path.empty())
        return std::nullopt;
    const auto text = host::ReadTextFile(path);
    if (!text)
        return std::nullopt;
    host::StringList lines;
    for (const std::wstring& raw : host::Split(text->text, L"\n")) {
        std::wstring line = host::Trim(raw);
        if (line.empty() || line.front() == L'#' || line.front() == L';')
            continue;
        lines.push_back(std::move(line));
    }
    return lines;
}

std::optional<host::StringList> ReadRackSizeLines(const std::wstring& path,
                                                  const RackListRule& rule)
{
    // An empty path is no fault to report: nothing is said, whereas a named file that is missing
    // gets a warning.
    if (path.empty())
        return std::nullopt;
    // This ending goes into both the "not found" message and the "none listed" message, as both
    // lead to the built-in values.
    const std::wstring builtIn = std::wstring(L"; the palette lists its built-in ") + rule.items;
    const auto rows = RackListRows(path, L'\0', builtIn);
    if (!rows)
        return std::nullopt;
    // A damaged file may hold millions of such lines: the first is said, for all of them.
    const kxcomn::TableSite site{path, L"; this and later such lines are passed over"};
    host::StringList lines;
    // Zero means that no value has been accepted yet. Afterwards it holds the line of
    // lines.front(), which the warning about the default names.
    int firstLine = 0;
    bool refusalSaid = false;
    for (const kxcomn::NumberedRow& row : *rows) {
        // The rows were read with no separator, so the first field is the whole trimmed line.
        if (IsRackListValue(row.fields.front(), rule)) {
            lines.push_back(row.fields.front());
            if (firstLine == 0)
                firstLine = row.line;
        } else if (!std::exchange(refusalSaid, true)) {
            // The exchange in the condition returned the old flag and set it, so this runs for the
            // first refused row and is skipped for the later ones.
            SayRefusedRackListValue(site, row, rule);
        }
    }
    // This return also protects what follows: lines.front() and lines.begin() + 1 need at least
    // one entry.
    if (lines.empty()) {
        kxcomn::WarnDataOnce(path + L": no " + rule.item + L" listed" + builtIn);
        return std::nullopt;
    }
    // The default names one of the values listed after it: a file cut short after its default
    // lists it alone, and the values the palette lacks then are the file's.
    const bool defaultListed =
        std::find(lines.begin() + 1, lines.end(), lines.front()) != lines.end();
    // The comparison is by text, so a default "500" followed by "500.0" counts as not listed. The
    // warning changes nothing in the result; the lines are returned as they were read.
    if (rule.defaultFirst && !defaultListed)
        kxcomn::WarnDataOnce(
            host::Format(L"%s:%d: the default %s %s is not listed after it; it "
                         L"stays the first item",
                         path, firstLine, rule.item, lines.front()));
    return lines;
}

RackSizeList SizeListWithDefault(const host::StringList& lines)
{
    RackSizeList list;
    // The empty list leaves here because begin() + 1 below would be invalid for it. The result
    // then has no items and no selection.
    if (lines.empty())
        return list;
    list.selected = lines.front();
    const bool listedLater = std::find(lines.begin() + 1, lines.end(), lines.front()) != lines.end();
    // With "500", "200", "500", "600" the first entry is dropped and 200, 500, 600 remain. With
    // "500", "200", "600" all three stay, in that order. "500" is selected in both cases.
    list.items.assign(listedLater ? lines.begin() + 1 : lines.begin(), lines.end());
    return list;
}

RackSizeList BuiltInWidthList()
{
    return StepList(200, 600, 25, L"500");
}

RackSizeList BuiltInHeightList()
{
    return StepList(50, 100, 5, L"70");
}

RackSizeList BuiltInLevelList()
{
    RackSizeList list = StepList(2000, 4000, 100, L"");
    // "0" lies outside the even steps and is put in front by hand, giving 22 items. As selected is
    // empty, this first item is the one chosen.
    list.items.insert(list.items.begin(), L"0");
    return list;
}

RackKindTable ReadRackKindTable(const std::wstring& path)
{
    const std::wstring noKinds = L"; the palette lists no rack kinds";
    RackKindTable table;
    const auto rows = RackListRows(path, L'|', noKinds);
    if (!rows)
        return table;
    const kxcomn::TableSite site{path, L"; this and later such rows are passed over"};
    // Each kind of bad row has its own flag, so a short row that was reported does not silence the
    // first long one.
    bool shortSaid = false;
    bool longSaid = false;
    for (const kxcomn::NumberedRow& row : *rows) {
        const host::StringList& fields = row.fields;
        // This check comes before fields[0] to fields[2] are read, so those accesses are always
        // within the row.
        if (fields.size() < kRackKindFields) {
            if (!std::exchange(shortSaid, true))
                (void)kxcomn::HasFields(site, row, kRackKindFields, kRackKindLayout);
            continue;
        }
        // A longer row is never taken as a kind, even when its extra fields are empty; the text
        // after the third field only decides whether a warning is given.
        if (fields.size() > kRackKindFields) {
            if (HasTextAfterRackKindFields(fields) && !std::exchange(longSaid, true))
                kxcomn::WarnDataOnce(host::Format(L"%s:%d: %d fields, %d are expected (%s)%s", path,
                                                  row.line, static_cast<int>(fields.size()),
                                                  static_cast<int>(kRackKindFields),
                                                  kRackKindLayout, std::wstring(site.left)));
            continue;
        }
        // The three lists grow together, so one index means the same row in all of them.
        // MaterialsOfKind and PairCodeOf rely on this.
        table.kinds.push_back(fields[0]);
        table.materials.push_back(fields[1]);
        table.codes.push_back(fields[2]);
    }
    if (table.kinds.empty())
        kxcomn::WarnDataOnce(path + L": no row " + kRackKindLayout + noKinds);
    return table;
}

host::StringList DistinctKinds(const RackKindTable& table)
{
    host::StringList kinds;
    for (const std::wstring& kind : table.kinds)
        AddOnce(kinds, kind);
    return kinds;
}

// The kind must match exactly, case included. A kind that is not in the table gives an empty list.
host::StringList MaterialsOfKind(const RackKindTable& table, std::wstring_view kind)
{
    host::StringList materials;
    for (std::size_t row = 0; row < table.kinds.size(); ++row)
        if (table.kinds[row] == kind)
            AddOnce(materials, table.materials[row]);
    return materials;
}

std::wstring PairCodeOf(const RackKindTable& table, std::wstring_view kind,
                        std::wstring_view material)
{
    // When several rows hold the same pair, the first one decides. A row whose own code field is
    // empty gives the same result as no row at all.
    for (std::size_t row = 0; row < table.kinds.size(); ++row)
        if (table.kinds[row] == kind && table.materials[row] == material)
            return table.codes[row];
    return {};
}

RackMaterialPairs ParseS041Pairs(const host::StringList& lines)
{
    RackMaterialPairs pairs;
    for (const std::wstring& line : lines) {
        const std::size_t bar = line.find(L'|');
        if (bar == std::wstring::npos || bar == 0)
            continue;
        if (!host::EqualCaseless(host::Trim(std::wstring_view(line).substr(0, bar)), L"S041"))
            continue;
        // The text after the first bar is cut again, so "S041|10|Steel" leaves "10" and "Steel",
        // which become the value and its text.
        const host::StringList rest = TrimmedFields(std::wstring_view(line).substr(bar + 1));
        // Taking only rows with exactly two fields keeps values and texts equally long, so that an
        // index pairs them.
        if (rest.size() != 2)
            continue;
        pairs.values.push_back(rest[0]);
        pairs.texts.push_back(rest[1]);
    }
    return pairs;
}

std::optional<RouteLayerChoice> FindRouteLayerOfFolder(const std::vector<kxcomn::NumberedRow>& rows,
                                                       std::wstring_view folder)
{
    constexpr std::size_t kFolderColumn = 6;
    std::optional<RouteLayerChoice> best;
    std::size_t bestLength = 0;
    for (const kxcomn::NumberedRow& row : rows) {
        const host::StringList& columns = row.fields;
        // This check also covers columns[0] and columns[1], which are read for the result.
        if (columns.size() <= kFolderColumn)
            continue;
        // Names no longer than the best so far are skipped. For folder "A\B\C", a row naming "A"
        // is replaced by a later one naming "A\B", and a third row naming "a\b" changes nothing
        // because its length, 3, is not greater.
        const std::wstring named = host::Trim(columns[kFolderColumn]);
        // The whole folder first, then ever shorter leading parts: the longest match wins, and
        // of equally long ones the first row.
        if (named.empty() || named.size() > folder.size() || named.size() <= bestLength ||
            !host::EqualCaseless(folder.substr(0, named.size()), named))
            continue;
        bestLength = named.size();
        best = RouteLayerChoice{host::Trim(columns[0]), host::WtoI(columns[1])};
    }
    return best;
}

}  // namespace tarvo::rack
