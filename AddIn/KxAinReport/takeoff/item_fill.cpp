/*
 * Completes a take-off item in two steps: a row of the class's name table supplies the attribute
 * IDs, then the element supplies the value and type for each ID. The ID, value and type of one
 * column share a slot number across the item's parallel arrays. FillPartItem starts from cleared
 * slots and also settles height, mark and length or count, while FillExtraItem overwrites slots
 * from a given position on. Tables are cached in the work record, and most missing data is
 * reported through the error log. Separately, a small interpreter builds names from "&" patterns
 * through a look-up callback.
 */
#include "AddIn/KxAinReport/takeoff/item_fill.h"

#include "AddIn/KxAinReport/app/addin_state.h"
#include "AddIn/KxAinReport/app/strings.h"
#include "AddIn/KxAinReport/area/area_attribute_writer.h"
#include "AddIn/KxAinReport/check/info_texts.h"
#include "AddIn/KxAinReport/takeoff/element_id.h"
#include "AddIn/KxAinReport/takeoff/error_log.h"
#include "AddIn/KxAinReport/takeoff/name_lookups.h"
#include "AddIn/KxAinReport/takeoff/riser_length.h"
#include "AddIn/KxAinReport/takeoff/work_record.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/tables.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <cmath>

namespace kxreport {

// File-local helpers, named so that the unity build keeps them apart from other files'.
namespace item_fill_local {

// The suffix array is shorter than this, so each access to it checks its size first.
constexpr std::size_t kSlots = 10;
constexpr double kLongestLength = 100000000.0;  // above it S304 is taken for a broken value

std::wstring Attribute(host::ObjectId element, const std::wstring& id)
{
    return CAttributeData().GetValueAttID(element, id);
}

bool HasValue(const std::wstring& value)
{
    return !IsMissingAttribute(value);
}

// Converts a type-9 value (a parameter code) to its name; the code stays when none.
void NameParameterCode(const std::wstring& id, std::wstring& value)
{
    // The look-up takes the trimmed code, but a failed one leaves the value untrimmed.
    std::wstring name;
    if (ParameterName(id, host::Trim(value), name) == 0)
        value = name;
    else
        (void)WriteErrorLog(LoadText(res::kNoParameterName), id, value);
}

std::wstring TakeOffTablePath(const std::wstring& tableName)
{
    // An empty folder gives a bare file name. The result is also the cache key of NameTableRow, so
    // another folder means another cached table.
    std::wstring folder = TakeOffWork().takeOffFolder;
    if (!folder.empty() && folder.back() != L'\\' && folder.back() != L'/')
        folder += L'\\';
    return folder + tableName + L".csv";
}

void ClearSlots(TakeOffItem& item)
{
    // Without this, an item filled a second time would keep IDs and texts from columns that the
    // new row does not have.
    for (std::size_t i = 0; i < kSlots; ++i) {
        item.shortTexts[i].clear();
        item.attributeTexts[i].clear();
        item.numbers[i] = 0;
        if (i < item.attributeSuffixes.size())
            item.attributeSuffixes[i].clear();
    }
}

// Stores a slot's type; a type of 9 turns the value's code into its name.
void StoreType(host::ObjectId element, std::size_t slot, const std::wstring& id,
               TakeOffItem& item)
{
    const std::wstring type = GetAttributeType(element, id);
    if (type.empty())
        return;
    // The slot's text must already be stored, because a type of 9 rewrites it in place.
    item.numbers[slot] = host::WtoI(type);
    if (item.numbers[slot] == 9)
        NameParameterCode(id, item.attributeTexts[slot]);
}

// The parts of text between its "x" characters.
std::vector<std::wstring> SplitAtX(const std::wstring& text)
{
    // Starting with one empty part means an empty text gives one empty part, and "20x" gives "20"
    // and an empty part. Only the small "x" separates.
    std::vector<std::wstring> parts(1);
    for (const wchar_t c : text) {
        if (c == L'x')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

std::wstring DigitsAndPoints(const std::wstring& text)
{
    // Drops unit letters and signs: "25A" becomes "25".
    std::wstring kept;
    for (const wchar_t c : text) {
        if ((c >= L'0' && c <= L'9') || c == L'.')
            kept += c;
    }
    return kept;
}

void AddDistinct(std::vector<std::wstring>& list, const std::wstring& value)
{
    // Keeps the order of first appearance, which becomes the order of the sizes in the name.
    if (std::find(list.begin(), list.end(), value) == list.end())
        list.push_back(value);
}

// The parts joined, each followed by suffix, the final character dropped.
std::wstring JoinWithSuffix(const std::vector<std::wstring>& parts, const std::wstring& suffix)
{
    std::wstring text;
    for (const std::wstring& part : parts)
        text += part + suffix;
    // Removes the separator that ends the last suffix: "25" and "20" with "A_" give "25A_20A_",
    // then "25A_20A". The suffix must therefore end in a one-character separator.
    if (!text.empty())
        text.pop_back();
    return text;
}

}  // namespace item_fill_local

bool IsMissingAttribute(const std::wstring& value)
{
    const std::wstring trimmed = host::Trim(value);
    return trimmed.empty() || trimmed == L"-" || trimmed == L"－";
}

std::wstring GetAttributeType(host::ObjectId element, const std::wstring& attributeId)
{
    host::StringList record;
    CAttributeData attributes;
    if (attributes.GetExtensionElementData(element, record) != 0)
        return {};
    // The closing bar makes the ID match whole; without it "S50" would also match an entry of
    // "S501".
    const std::wstring key = attributeId.ends_with(L'|') ? attributeId : attributeId + L"|";
    for (const std::wstring& entry : record) {
        if (!entry.starts_with(key))
            continue;
        // The first entry with this ID decides, even when it has no third field: "S120|25|9" gives
        // "9".
        const host::StringList fields = host::Split(entry, L"|");
        return fields.size() > 2 ? fields[2] : std::wstring();
    }
    return {};
}

int NameTableRow(const std::wstring& tableName, const std::wstring& itemName,
                 host::StringList& row, std::wstring& path)
{
    path = item_fill_local::TakeOffTablePath(tableName);
    auto& tables = TakeOffWork().nameTables;
    auto table = tables.find(path);
    if (table == tables.end()) {
        // The entry is made before reading, so a table that cannot be read stays cached as empty;
        // it is not tried again, and its names return 1.
        table = tables.emplace(path, std::unordered_map<std::wstring, host::StringList>{}).first;
        std::vector<host::StringList*> rows;
        if (KxComn_ReadConfigFile(path.c_str(), rows, 0, nullptr, L"|", 0) == 0) {
            for (const host::StringList* r : rows) {
                // A row without its index column counts as absent; the last row of a name counts.
                if (r != nullptr && r->size() >= 2)
                    table->second[(*r)[0]] = *r;
            }
        }
        // The map holds copies of the rows, so the list that was read can be released here,
        // whether or not reading succeeded.
        KxComn_RemoveAllFree(rows);
    }
    // Names are compared exactly, with no trimming or change of case.
    const auto found = table->second.find(itemName);
    if (found == table->second.end())
        return 1;
    row = found->second;
    return 0;
}

std::wstring ToBSize(const std::wstring& value)
{
    const host::StringList& list = TakeOffWork().bSizeList;
    const std::wstring wanted = host::ToUpperWide(value);
    // Stepping by two with i + 1 checked leaves out an unpaired last entry. The first matching
    // pair wins.
    for (std::size_t i = 0; i + 1 < list.size(); i += 2) {
        if (host::ToUpperWide(list[i]) == wanted)
            return list[i + 1];
    }
    return value;
}

int FillPartItem(host::ObjectId element, const std::wstring& tableName, TakeOffItem& item)
{
    using namespace item_fill_local;
    // Slots are cleared before the first exit, so an item dropped with -1 may already have lost
    // its columns and holds only part of its data.
    ClearSlots(item);
    const std::wstring partName = ElementIdOf(element);
    if (partName.empty())
        return -1;

    // A riser is recognised in two ways, by an etat value of 2 or by its part name. Only the first
    // kind has its height forced to 0 below; the second kind uses S401 if it has one.
    const bool etatRiser = EtatValueOf(element) == 2;
    const bool riser = etatRiser || IsRiserStandName(partName);
    if (riser)
        item.mark = TakeOffMark::VerticalRoute;

    const std::wstring height = Attribute(element, L"S401");
    if (height.empty() && !riser) {
        (void)WriteErrorLog(LoadText(res::kAttributeNotFound), L"S401");
        return -1;
    }
    item.installationHeight = etatRiser ? 0 : host::WtoF(height);

    // Unlike a missing S401 on a part, a missing S315 is only logged and the item is kept.
    item.s315 = Attribute(element, L"S315");
    if (item.s315.empty())
        (void)WriteErrorLog(LoadText(res::kAttributeNotFound), L"S315");

    host::StringList row;
    std::wstring path;
    const bool listed = NameTableRow(tableName, item.name, row, path) == 0;
    if (listed) {
        // Row layout: 0 name, 1 index, 2 unit, 3 onwards attribute IDs. A row "name|5|m|S120|SSP1"
        // gives index 5, unit "m", and S120 and SSP1 in slots 0 and 1. Short rows leave the rest
        // at 0 or empty.
        item.index = row.size() > 1 ? host::WtoI(row[1]) : 0;
        item.unit = row.size() > 2 ? row[2] : std::wstring();
        for (std::size_t i = 0; i < kSlots && i + 3 < row.size(); ++i)
            item.shortTexts[i] = row[i + 3];
    } else {
        (void)WriteErrorLog(LoadText(res::kNameNotInTable), path, item.name);
        // The item is kept although its name is not listed. Its short texts stay empty, so the
        // attribute loop at the end fills nothing.
        item.index = kUnlistedItemIndex;
    }

    // Route pieces and risers are measured by length, everything else by count.
    if (partName.starts_with(L"RT") || riser) {
        item.lengthFlag = 1;
        item.mark = riser ? TakeOffMark::VerticalRoute : TakeOffMark::None;
        if (AddRouteLength(element, item) != 0)
            return -1;
    } else {
        item.lengthFlag = 0;
        item.mark = TakeOffMark::None;
        // The default unit is for unlisted names only; a listed row with an empty unit column
        // keeps it empty.
        if (!listed && item.unit.empty())
            item.unit = LoadText(res::kPieceUnit);
        // For these parts S304 holds a count, while AddRouteLength reads the same attribute as a
        // length.
        if (partName.starts_with(L"KK")) {
            const std::wstring count = Attribute(element, L"S304");
            if (count.empty()) {
                (void)WriteErrorLog(LoadText(res::kAttributeNotFound), L"S304");
                return -1;
            }
            item.count = host::WtoI(count);
        } else {
            item.count = 1;
        }
    }

    // Fittings of pipe routes only; the route pieces keep their sizes.
    int routeKind = 0;
    const bool fitting = RootComn_GetBlockRootKind(element, routeKind) == 0 && routeKind == 1 &&
                         !partName.starts_with(L"RT");
    // With B sizes on, a fitting's S120 column is read from B120, and SSP1 is converted through
    // the B-size list. The short text keeps the table's ID; value, type and title are looked up
    // with the replaced one.
    const bool bSize = AddInState().pipeBSize && fitting;
    for (std::size_t i = 0; i < kSlots; ++i) {
        if (item.shortTexts[i].empty())
            continue;
        std::wstring id = item.shortTexts[i];
        if (bSize && id == L"S120")
            id = L"B120";
        std::wstring value = Attribute(element, id);
        if (bSize && id == L"SSP1")
            value = ToBSize(value);
        // The slot keeps its ID but gets no text, type or suffix.
        if (value.empty())
            continue;
        item.attributeTexts[i] = value;
        const std::wstring type = GetAttributeType(element, id);
        if (!type.empty()) {
            item.numbers[i] = host::WtoI(type);
            // Titles go only to the slots that have a suffix, and only when the attribute has a
            // type. ItemsDiffer compares them joined to the text, so they affect which items
            // merge.
            if (i < item.attributeSuffixes.size()) {
                std::wstring title;
                (void)AttributeTitle(id, title);
                item.attributeSuffixes[i] = title;
            }
            if (item.numbers[i] == 9)
                NameParameterCode(id, item.attributeTexts[i]);
        }
    }
    return 0;
}

int FillExtraItem(host::ObjectId element, TakeOffItem& item, const std::wstring& itemName,
                  const std::wstring& tableName, int firstSlot)
{
    using namespace item_fill_local;
    host::StringList row;
    std::wstring path;
    // A firstSlot of 10 or more is not refused: the loops then do nothing, but the index is still
    // replaced.
    if (firstSlot < 0 || NameTableRow(tableName, itemName, row, path) != 0)
        return -1;
    item.index = row.size() > 1 ? host::WtoI(row[1]) : 0;
    const auto first = static_cast<std::size_t>(firstSlot);
    // The row's IDs always start at column 3 and are shifted to firstSlot: with firstSlot 5,
    // column 3 goes to slot 5.
    for (std::size_t i = first; i < kSlots && (i - first) + 3 < row.size(); ++i)
        item.shortTexts[i] = row[(i - first) + 3];
    // Runs to the last slot, not just to the end of the row, so slots the row did not reach are
    // evaluated again with the IDs they already held.
    for (std::size_t i = first; i < kSlots; ++i) {
        const std::wstring& id = item.shortTexts[i];
        if (id.empty())
            continue;
        // The closing quote is optional. A literal gets no type, so the slot's number stays as it
        // was.
        if (id.front() == L'"') {
            std::wstring literal = id.substr(1);
            if (!literal.empty() && literal.back() == L'"')
                literal.pop_back();
            item.attributeTexts[i] = literal;
            continue;
        }
        item.attributeTexts[i] = Attribute(element, id);
        if (!item.attributeTexts[i].empty())
            StoreType(element, i, id, item);
    }
    return 0;
}

int AddRouteLength(host::ObjectId element, TakeOffItem& item)
{
    using namespace item_fill_local;
    const std::wstring partName = ElementIdOf(element);
    if (partName.empty())
        return -1;
    int routeKind = 0;
    bool riser = false;
    std::wstring length304;
    std::wstring gradient;
    // This kind of riser is treated as route kind 3 without asking the block, and S304 is not
    // read, so its length comes from RiserLength.
    if (EtatValueOf(element) == 2) {
        routeKind = 3;
        riser = true;
    } else {
        if (RootComn_GetBlockRootKind(element, routeKind) != 0 || routeKind < 1)
            return -1;
        riser = IsRiserStandName(partName);
        length304 = Attribute(element, L"S304");
        gradient = Attribute(element, L"S402");
    }

    double length = 0;
    // A riser may lack S304, but any other piece without it is logged and adds nothing.
    if (!riser || HasValue(length304)) {
        if (length304.empty()) {
            (void)WriteErrorLog(LoadText(res::kAttributeItemMissing), L"S304");
            return -1;
        }
        length = std::fabs(host::WtoF(length304));
        // The gradient is rise over run and S304 the horizontal length: 4000 at a gradient of 0.75
        // gives 4000 / 0.8 = 5000. Slopes up to 0.001 count as level.
        const double slope = std::fabs(host::WtoF(gradient));
        if (slope > 0.001)
            length /= std::fabs(std::cos(std::atan(slope)));
    }
    // Covers a riser whose S304 is missing, is a dash or comes to 0.
    if ((riser && !HasValue(length304)) || (riser && length == 0))
        length = RiserLength(element);

    // An implausible length is replaced by the distance between the end points, cut to a whole
    // number, and written back to the element's S304, so this call can change the drawing. If the
    // end points cannot be found, the large value stays.
    if (length > kLongestLength) {
        host::Point3d start;
        host::Point3d end;
        if (RuleComn_rootPoint(element, start, end, false) == 0) {
            const int measured = static_cast<int>(start.DistanceTo(end));
            length = measured;
            (void)WriteAreaAttribute(element, L"S304", host::Format(L"%d", measured));
        }
    }

    item.hasLength = 1;
    // The length is added, not assigned, so repeated calls on one item accumulate.
    if (routeKind == 1 || routeKind == 3 || routeKind == 4) {
        item.length += length;
        return 0;
    }
    // Kind 2 counts only with a known shape, taken from S016 or, when that is empty, from S041.
    // Any other shape returns -1, and FillPartItem then drops the item.
    if (routeKind == 2) {
        std::wstring shape = Attribute(element, L"S016");
        if (shape.empty())
            shape = Attribute(element, L"S041");
        shape = host::ToUpperAscii(shape);
        if (shape == L"KAKU" || shape == L"MARU") {
            item.length += length;
            return 0;
        }
    }
    return -1;
}

int BuildTakeOffNameFrom(const std::function<std::wstring(const std::wstring&)>& value,
                         const std::wstring& pattern, std::wstring& name)
{
    using namespace item_fill_local;
    name.clear();
    if (pattern.empty() || pattern == L"-" || pattern == L"－")
        return -1;
    // A pattern without "&" is already the finished name.
    const std::size_t amp = pattern.find(L'&');
    if (amp == std::wstring::npos) {
        name = pattern;
        return 0;
    }
    // The "&" stays in the name as the mark between head and terms; it is removed only when no
    // terms follow.
    name = pattern.substr(0, amp + 1);
    const std::wstring rest = pattern.substr(amp + 1);
    if (rest.empty()) {
        name.pop_back();
        return 0;
    }
    const host::StringList terms = host::Split(rest, L",");
    for (std::size_t i = 0; i < terms.size(); ++i) {
        const std::wstring& term = terms[i];
        if (term.starts_with(L'"')) {
            name += term.size() >= 2 ? term.substr(1, term.size() - 2) : std::wstring();
            continue;
        }
        // "$120" reads the same attribute as "S120"; the two spellings differ only in what happens
        // after a multiple size.
        const std::wstring id = term.starts_with(L'$') ? L"S" + term.substr(1) : term;
        const std::wstring text = value(id);
        if (term == L"S120" || term == L"$120") {
            // The following term supplies the unit as text, with or without quotes. MM applies
            // when there is no such term or when it ends in "&".
            std::wstring unit = L"MM";
            if (i + 1 < terms.size()) {
                const std::wstring& next = terms[i + 1];
                if (next.ends_with(L'&'))
                    unit = L"MM";
                else if (next.size() >= 2 && next.front() == L'"' && next.back() == L'"')
                    unit = next.substr(1, next.size() - 2);
                else
                    unit = next;
            }
            unit += L"_";
            const std::wstring trimmed = host::Trim(text);
            if (trimmed.find(L'x') != std::wstring::npos) {
                std::wstring size;
                // "25x20" with unit "A" grows to "25A_20A_" and loses its last "_" below.
                for (const std::wstring& part : SplitAtX(trimmed))
                    size += DigitsAndPoints(part) + unit;
                size.pop_back();
                name += size;
                // "$120" ends the name here, while "S120" goes on with the terms after the unit.
                if (term == L"$120")
                    break;
                ++i;  // the unit term is used
                continue;
            }
            name += text;
            // Only the unit term follows; the terms after it are dropped.
            if (i + 1 < terms.size()) {
                // For a single size an unquoted next term is looked up as an attribute ID, not
                // taken as text: size 25 followed by a quoted A gives "25A".
                const std::wstring& next = terms[i + 1];
                if (next.starts_with(L'"'))
                    name += next.size() >= 2 ? next.substr(1, next.size() - 2) : std::wstring();
                else
                    name += value(next.starts_with(L'$') ? L"S" + next.substr(1) : next);
            }
            break;
        }
        if (term == L"SSP1") {
            // Repeated sizes are named once: "25x25x20" gives "25A_20A". Both this form and the
            // one with spaces end the name; a value with neither is appended as it is and the
            // terms go on.
            if (text.find(L'x') != std::wstring::npos) {
                std::vector<std::wstring> parts;
                for (const std::wstring& part : SplitAtX(text))
                    AddDistinct(parts, part);
                name += JoinWithSuffix(parts, L"A_");
                break;
            }
            if (text.find(L' ') != std::wstring::npos) {
                std::vector<std::wstring> parts;
                const host::StringList fields = host::Split(text, L" ");
                std::vector<std::wstring> words;
                for (const std::wstring& f : fields) {
                    if (!f.empty())
                        words.push_back(f);
                }
                // Only every second word is a size: "50 A 50 B 40" takes 50, 50 and 40 and gives
                // "50MM_40MM".
                for (std::size_t w = 0; w < words.size(); w += 2)
                    AddDistinct(parts, words[w]);
                name += JoinWithSuffix(parts, L"MM_");
                break;
            }
        }
        name += text;
    }
    return 0;
}

int BuildTakeOffName(host::ObjectId element, const std::wstring& pattern, std::wstring& name)
{
    return BuildTakeOffNameFrom(
        [element](const std::wstring& id) {
            // An empty term gives an empty text without asking the element.
            return id.empty() ? std::wstring() : item_fill_local::Attribute(element, id);
        },
        pattern, name);
}

bool GetExtraLength(host::ObjectId element, double& length)
{
    if (TakeOffWork().extraLengths == 0)
        return false;
    const std::wstring s225 = item_fill_local::Attribute(element, L"S225");
    if (item_fill_local::HasValue(s225))
        length = host::WtoF(s225) * 1000.0;
    // When S225 is missing the caller's own value decides the result, so length must be set before
    // the call. An S225 of "1.5" gives 1500.
    return length != 0;
}

}  // namespace kxreport
