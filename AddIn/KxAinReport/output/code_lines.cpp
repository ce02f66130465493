/*
 * Turns a take-off item into lines of code output, driven by a table whose rows hold a key and its
 * column definitions. For each key, CollectCodeLines finds the row, fills one column per
 * definition through ColumnValue and joins them. A key with size terms is written as one line per
 * size, differing only in the name column. Keys without a row use the no-code row and go to the
 * errors instead of the lines. FindCodeIndex reads the heading and the place of the quantity from
 * the same kind of table.
 */
#include "AddIn/KxAinReport/output/code_lines.h"

#include "AddIn/KxAinReport/app/strings.h"
#include "AddIn/KxAinReport/output/code_tables.h"
#include "AddIn/KxAinReport/output/quantity_text.h"
#include "AddIn/KxAinReport/takeoff/item_fill.h"

#include "host/base/format.h"
#include "host/base/text.h"

namespace kxreport {

namespace code_lines_local {

constexpr const wchar_t* kIndexKey = L"インデックス";

// Empty or a dash, as the value stands (a blank is a value).
bool IsDashValue(const std::wstring& value)
{
    return value.empty() || value == L"-" || value == L"－" || value == L"―";
}

std::wstring Unquoted(const std::wstring& text)
{
    // A lone quotation mark is too short to be a pair and stays; a pair with nothing between gives
    // empty text.
    return text.size() >= 2 && text.front() == L'"' && text.back() == L'"'
               ? text.substr(1, text.size() - 2) : text;
}

struct Column {
    std::wstring value;
    bool quoted = false;
};

// The value of one definition with its prefixes taken off; sets quoted for "*".
Column ColumnValue(const std::wstring& definition, const CodeEntity& entity,
                   const TakeOffItem& item, const CodeLineSettings& settings,
                   const std::wstring& keyText, const std::wstring& previous)
{
    Column column;
    // A definition in quotation marks is fixed text. It returns before the dash rule below, so a
    // literal dash is written as a dash.
    if (definition.starts_with(L'"')) {
        column.value = definition.size() >= 2 ? definition.substr(1, definition.size() - 2)
                                              : std::wstring();
        return column;
    }
    std::wstring id = definition;
    // The prefixes are taken in this order: first *, then &, then one of # or $. So *&$S501 is
    // quoted, converted and blank when empty.
    if (id.starts_with(L'*')) {
        column.quoted = true;
        id.erase(0, 1);
    }
    bool convert = false;
    if (id.starts_with(L'&')) {
        convert = true;
        id.erase(0, 1);
    }
    // An empty value is written as 0 unless $ asks for a blank; # names the default.
    wchar_t emptyForm = L'0';
    if (id.starts_with(L'#')) {
        id.erase(0, 1);
    } else if (id.starts_with(L'$')) {
        emptyForm = L' ';
        id.erase(0, 1);
    }
    const bool fitting = entity.elementName.starts_with(L"RB");
    std::wstring value;
    // Only elements whose name starts with RB swap to the B size; others keep their S120 even with
    // the option on.
    if (id == L"S120" && settings.bSize && fitting) {
        value = entity.value(L"B120");
    } else if (id == L"SSP1" && settings.bSize && fitting && settings.toBSize) {
        value = settings.toBSize(entity.value(id));
    } else if (id == L"S021" && item.mark == TakeOffMark::ProtectiveConduit) {
        value = L"11";
    } else if (id == L"S304_M2" && entity.routeKind == 2) {
        // Unit 1 writes thousandths cut to a whole number, not rounded: 0.0125 becomes 12.
        value = settings.unit == 1
                    ? host::Format(L"%d", static_cast<int>(settings.ductSheetArea * 1000))
                    : MetreText(settings.ductSheetArea, settings.decimals);
    } else if (id == L"S304") {
        // The order decides: a normal bend counts as one piece even when the item also has a
        // length.
        if (item.normalBend != 0)
            value = L"1";
        else if (item.lengthFlag != 0)
            value = LengthQuantityText(item.length, settings.unit, settings.decimals);
        else
            value = entity.elementName.starts_with(L"RB") ? L"1" : entity.value(id);
    } else if (id == L"SBNM") {
        if (item.normalBend != 0)
            value = LoadText(res::kNormalBend);
        else if (settings.kind == 3 && settings.conduitClass == 1)
            value = LoadText(res::kThickSteelConduit);
        else if (settings.kind == 3 && settings.conduitClass == 2)
            value = LoadText(res::kThinSteelConduit);
        else
            value = entity.value(id);
    } else if (id == L"SNET") {
        // The caller passes the name already built from the key here, or the key itself when it
        // has no size terms.
        value = keyText;
    } else if (id == L"SZZZ") {
        // Repeats the value of the column before it, without that column's quotation marks; the
        // first column has none before it and gives 0.
        value = previous.empty() ? L"0" : previous;
    } else if (id != L"SDMY" && id != L"SSPC") {
        value = entity.value(id);
    }
    // Only parameters of type 9 are replaced by a name. Without a naming function the value
    // becomes empty and the dash rule fills it.
    if (convert && entity.type && entity.type(id) == L"9") {
        value = settings.parameterName ? settings.parameterName(id, host::Trim(value))
                                       : std::wstring();
    } else if (id == L"S501" && settings.workClassCodes != nullptr) {
        // The first row with the same code wins, and a code without a row is written unchanged.
        for (const host::StringList& row : *settings.workClassCodes)
            if (row.size() >= 2 && host::Trim(row[0], L" ") == host::Trim(value)) {
                value = host::Trim(row[1], L" ");
                break;
            }
    }
    // Comes after the conversions, so a conversion that gave nothing is filled as well. A blank is
    // not a dash and passes.
    if (IsDashValue(value))
        value = std::wstring(1, emptyForm);
    // Set after the dash rule, so that no prefix can change these two fixed values.
    if (id == L"SDMY")
        value = L"0";
    if (id == L"SSPC")
        value = L" ";
    column.value = value;
    return column;
}

std::wstring Written(const Column& column)
{
    return column.quoted ? L"\"" + column.value + L"\"" : column.value;
}

std::wstring JoinColumns(const std::vector<Column>& columns, const std::wstring& separator)
{
    std::wstring line;
    for (const Column& column : columns)
        line += Written(column) + separator;
    // Each column brought a separator behind it; the last one is cut off, while those between
    // empty columns stay.
    if (!line.empty())
        line.erase(line.size() - separator.size());
    return line;
}

}  // namespace code_lines_local

namespace code_lines_local {

// The pieces of a size output, each up to the next unit token, the next starting one character
// after it.
std::vector<std::wstring> SizePieces(const std::wstring& sizes, const std::wstring& unit)
{
    std::vector<std::wstring> pieces;
    std::size_t start = 0;
    while (start < sizes.size()) {
        const std::size_t at = unit.empty() ? std::wstring::npos : sizes.find(unit, start);
        if (at == std::wstring::npos) {
            pieces.push_back(sizes.substr(start));
            break;
        }
        pieces.push_back(sizes.substr(start, at - start));
        // The character skipped is the sign joining two sizes: 100MMx50MM with unit MM gives 100
        // and 50, and the start then lies past the end.
        start = at + unit.size() + 1;
    }
    return pieces;
}

}  // namespace code_lines_local

std::vector<std::wstring> SizeExpansionNames(const std::wstring& keyText,
                                             const std::wstring& sizes)
{
    const host::StringList fields = host::Split(keyText, L",");
    std::wstring unit = L"MM";
    int shift = 0;
    // A third field that does not end in & is the unit of the first size, and moves the later name
    // fields on by one.
    if (fields.size() >= 3 && !fields[2].ends_with(L'&')) {
        unit = code_lines_local::Unquoted(fields[2]);
        shift = 1;
    }
    std::vector<std::wstring> names;
    const std::vector<std::wstring> pieces = code_lines_local::SizePieces(sizes, unit);
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        // With A&,S120,"MM",B&,"X" and the sizes 100MMx50MM, the second piece reads field 3 and
        // its unit from field 4, giving A&100MM and B&50X. Sizes beyond the fields fall back to
        // the first name and unit.
        const std::size_t i = 2 * k + static_cast<std::size_t>(shift);
        if (k == 0 || i >= fields.size()) {
            names.push_back(fields[0] + pieces[k] + unit);
            continue;
        }
        const std::wstring after =
            i + 1 < fields.size() ? code_lines_local::Unquoted(fields[i + 1]) : unit;
        names.push_back(fields[i] + pieces[k] + after);
    }
    return names;
}

bool BuildKeyName(const std::function<std::wstring(const std::wstring&)>& value,
                  const std::wstring& keyText, std::wstring& name, std::wstring& sizes)
{
    // Set before any test, so a key that cannot be built still has its own text as name.
    name = keyText;
    sizes.clear();
    if (keyText.find(L"&,") == std::wstring::npos || !value)
        return false;
    std::wstring built;
    if (BuildTakeOffNameFrom(value, keyText, built) != 0)
        return false;
    name = built;
    // The place of & in the key is applied to the built name, which works because both begin with
    // the same head: A&100MM for the key A&,S120 leaves 100MM.
    const std::size_t head = keyText.find(L'&') + 1;
    sizes = built.size() > head ? built.substr(head) : std::wstring();
    return !sizes.empty();
}


std::optional<CodeIndex> FindCodeIndex(const TableRows& table, const std::wstring& separator)
{
    using namespace code_lines_local;
    CodeIndex index;
    bool indexMet = false;
    for (const host::StringList& row : table) {
        if (row.empty())
            continue;
        const bool isIndex = host::Trim(row[0], L" ") == kIndexKey;
        int place = 0;
        host::StringList headers;
        for (std::size_t i = 1; i < row.size(); ++i) {
            const std::wstring field = host::Trim(row[i], L" ");
            // Empty fields take no place, so the quantity place counts written columns from 0:
            // with SNET, an empty field and S304 it is 1.
            if (field.empty())
                continue;
            // A search within the field, so that a prefixed *S304 is found too, as is S304_M2.
            if (field.find(L"S304") != std::wstring::npos)
                index.quantityField = place;
            if (isIndex)
                headers.push_back(field);
            ++place;
        }
        if (isIndex && !indexMet) {
            index.line = host::Join(headers, separator);
            indexMet = true;
        }
        // The heading and the quantity may come from different rows in either order; a table
        // lacking one of them gives no index.
        if (indexMet && index.quantityField >= 0)
            return index;
    }
    return std::nullopt;
}

std::vector<std::wstring> CodeRowDefinitions(const TableRows& table, const std::wstring& key)
{
    std::vector<std::wstring> definitions;
    for (const host::StringList& row : table) {
        if (row.empty() || host::Trim(row[0], L" ") != key)
            continue;
        for (std::size_t i = 1; i < row.size(); ++i) {
            const std::wstring field = host::Trim(row[i], L" ");
            if (!field.empty())
                definitions.push_back(field);
        }
        // Only the first row of a key counts. A key without a row and a row without fields give
        // the same empty list.
        break;
    }
    return definitions;
}

void CollectCodeLines(const CodeEntity& entity, const TakeOffItem& item,
                      const std::vector<std::wstring>& keys, const CodeLineSettings& settings,
                      std::vector<std::wstring>& lines, std::vector<std::wstring>& errors)
{
    using namespace code_lines_local;
    static const TableRows kNoRows;
    // Without a table every key misses its row, the no-code key included, and nothing is written.
    const TableRows& table = settings.ciNetCodes != nullptr ? *settings.ciNetCodes : kNoRows;
    for (std::wstring keyText : keys) {
        const std::size_t amp = keyText.find(L'&');
        std::wstring lookup = host::Trim(amp == std::wstring::npos ? keyText
                                                                   : keyText.substr(0, amp));
        // Key and look-up change together, so the error line shows the no-code key as its name and
        // has no size terms.
        if (lookup != kNoCodeKey && CodeRowDefinitions(table, lookup).empty()) {
            lookup = kNoCodeKey;
            keyText = kNoCodeKey;
        }
        // Cut only after the look-up was taken, so a row key may itself contain blanks.
        const std::size_t blank = keyText.find(L' ');
        if (blank != std::wstring::npos)
            keyText.erase(blank);
        const std::vector<std::wstring> definitions = CodeRowDefinitions(table, lookup);
        // After the fallback above only the no-code key can arrive here without columns. The
        // remaining keys are then dropped; lines already collected stay.
        if (definitions.empty())
            return;
        // A key "head&,terms" names its sizes through the name expression.
        std::wstring netValue;
        std::wstring sizes;
        (void)BuildKeyName(entity.value, keyText, netValue, sizes);
        std::vector<Column> columns;
        int netColumn = -1;
        for (const std::wstring& definition : definitions) {
            const std::wstring previous = columns.empty() ? std::wstring() : columns.back().value;
            columns.push_back(ColumnValue(definition, entity, item, settings, netValue, previous));
            // The prefixes are taken off once more, since the definition keeps them; the first
            // name column is the one replaced for each size.
            std::wstring id = definition;
            while (!id.empty() && (id[0] == L'*' || id[0] == L'&' || id[0] == L'#' || id[0] == L'$'))
                id.erase(0, 1);
            if (id == L"SNET" && netColumn < 0)
                netColumn = static_cast<int>(columns.size()) - 1;
        }
        const std::wstring line = JoinColumns(columns, settings.separator);
        if (lookup == kNoCodeKey) {
            errors.push_back(line);
            continue;
        }
        // Without sizes, or without a name column to hold them, one line stands for the whole key.
        if (sizes.empty() || netColumn < 0) {
            lines.push_back(line);
            continue;
        }
        // When a conversion has replaced the built name and the sizes are nowhere in the line,
        // this key writes no line.
        if (line.find(sizes) == std::wstring::npos)
            continue;
        for (const std::wstring& name : SizeExpansionNames(keyText, sizes)) {
            // Each size starts from a fresh copy, so quantity, quoting and the other columns are
            // the same in all its lines.
            std::vector<Column> piece = columns;
            piece[static_cast<std::size_t>(netColumn)].value = name;
            lines.push_back(JoinColumns(piece, settings.separator));
        }
    }
}

}  // namespace kxreport
