/*
 * Composes parts list texts from a part's KX_ATTR record and from tables separated by bars.
 * IsoPipe_FormatBuhinText splits a column template into pieces, finds each piece's attribute with
 * RecordFor, and joins values and suffixes, using DisplayText for coded values and
 * IsoPipe_ReplaceBSize for B sizes. IsoPipe_GetPickupUnit is independent of this and looks a part
 * up in a pickup table.
 */
#include "AddIn/KXIsoPipe/sheet/buhin_text.h"

#include "AddIn/KXIsoPipe/settings/iso_files.h"
#include "AddIn/KXIsoPipe/shared/attribute_value.h"
#include "hostutil/xdata.h"
#include "kxcomn/data/tables.h"

namespace kxisopipe {

namespace {

constexpr std::size_t kIdLength = 4;
constexpr std::size_t kLeastFields = 4;

// Strips spaces alone; tabs stay. Text made up of spaces gives an empty result.
std::wstring Trimmed(const std::wstring& text)
{
    const std::size_t first = text.find_first_not_of(L' ');
    if (first == std::wstring::npos)
        return {};
    return text.substr(first, text.find_last_not_of(L' ') - first + 1);
}

// The part's KX_ATTR element for the attribute ID; empty when it has none.
std::wstring RecordFor(const host::StringList& record, const std::wstring& id)
{
    // The search starts at element 1, passing over the record's first. The ID must match exactly
    // up to the bar, or as the whole element when there is none.
    for (std::size_t i = 1; i < record.size(); ++i) {
        const std::wstring element = Trimmed(record[i]);
        const std::size_t bar = element.find(L'|');
        if (element.substr(0, bar) == id)
            return element;
    }
    return {};
}

std::wstring DisplayText(const BarTable& parameters, const std::wstring& id,
                         const std::wstring& value)
{
    // A row reads ID, value, text. The first row matching both wins, and shorter rows are passed
    // over.
    for (const host::StringList& row : parameters)
        if (row.size() >= 3 && host::EqualCaseless(row[0], id) &&
            host::EqualCaseless(row[1], value))
            return row[2];
    return {};
}

}  // namespace

BarTable ReadBarTable(const std::wstring& path)
{
    std::vector<host::StringList*> rows;
    BarTable table;
    // The rows are copied into the table before they are freed, so the result does not depend on
    // them. They are freed after a failed read too, which gives an empty table.
    if (KxComn_ReadConfigFile(path.c_str(), rows, 0, nullptr, L"|", 0) == 0)
        for (const host::StringList* row : rows)
            table.push_back(*row);
    KxComn_RemoveAllFree(rows);
    return table;
}

int IsoPipe_SplitByChar(const std::wstring& text, host::StringList& pieces, wchar_t separator)
{
    pieces.clear();
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = text.find(separator, from);
        // Empty pieces are kept, so field positions hold: "A||B" gives "A", "" and "B", and empty
        // text gives one empty piece.
        pieces.push_back(text.substr(from, at == std::wstring::npos ? at : at - from));
        if (at == std::wstring::npos)
            return 0;
        from = at + 1;
    }
}

std::wstring IsoPipe_FormatBuhinText(host::ObjectId entity, const std::wstring& columnTemplate,
                                     const BarTable& parameters, bool bSizeMode,
                                     const BarTable& bSizes)
{
    host::StringList record;
    if (ApiComn_extractAttributesArrayID(entity, L"KX_ATTR", &record, false) != 0)
        return {};
    host::StringList pieces;
    IsoPipe_SplitByChar(columnTemplate, pieces, L'|');
    std::wstring text;
    for (const std::wstring& piece : pieces) {
        // The first four characters are the ID and the rest is a suffix. "S120x|S130" with the
        // values 50 and 80 gives "50x80".
        std::wstring id = piece.substr(0, kIdLength);
        const std::wstring suffix = piece.size() > kIdLength ? piece.substr(kIdLength) : L"";
        // In B size mode B120 stands in for S120; if the part lacks it, the piece is left out
        // without going back to S120.
        if (bSizeMode && id == L"S120")
            id = L"B120";
        std::wstring element = RecordFor(record, id);
        // The suffix goes with its value, so a missing attribute leaves no stray separator in the
        // text.
        if (element.empty())
            continue;
        // The replacement works on the whole element, so it must come before the split into
        // fields.
        if (bSizeMode && id == L"SSP1")
            IsoPipe_ReplaceBSize(element, bSizes);
        host::StringList fields;
        IsoPipe_SplitByChar(element, fields, L'|');
        if (fields.size() < kLeastFields)
            continue;
        // A third field of "9" marks a value to be shown through the parameters table. Without a
        // matching row just the suffix is added.
        text += fields[2] == L"9" ? DisplayText(parameters, fields[0], fields[1]) : fields[1];
        text += suffix;
    }
    return text;
}

std::wstring IsoPipe_GetPickupUnit(host::ObjectId entity)
{
    const std::wstring folder = IsoSystemFolder();
    if (folder.empty())
        return {};
    const std::wstring name = PartAttribute(entity, L"SNAM");
    const BarTable rows =
        ReadBarTable(folder + L"\\拾い\\" + PartAttribute(entity, L"S502") + L".csv");
    // The first row with the part's name decides, even when it is too short to hold a unit; the
    // result is then empty.
    for (const host::StringList& row : rows)
        if (!row.empty() && host::EqualCaseless(row[0], name))
            return row.size() > 2 ? row[2] : std::wstring();
    return {};
}

void IsoPipe_ReplaceBSize(std::wstring& record, const BarTable& bSizes)
{
    host::StringList fields;
    IsoPipe_SplitByChar(record, fields, L'|');
    // An empty value must stop here: it would be found at the same place again and again, and the
    // loop below would not end.
    if (fields.size() < 2 || fields[1].empty())
        return;
    for (const host::StringList& row : bSizes) {
        if (row.size() < 2 || row[0] != fields[1])
            continue;
        std::wstring replaced;
        std::size_t from = 0;
        // Each occurrence in the record is replaced, not just the second field: with a row "50|2",
        // "SSP1|50|0|50" becomes "SSP1|2|0|2". The search goes on behind the match in the
        // unchanged record, so inserted text is not searched again.
        for (std::size_t at; (at = record.find(fields[1], from)) != std::wstring::npos;
             from = at + fields[1].size())
            replaced += record.substr(from, at - from) + row[1];
        record = replaced + record.substr(from);
        return;
    }
}

}  // namespace kxisopipe
